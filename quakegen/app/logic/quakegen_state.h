// quakegen/app/logic/quakegen_state.h, namespace qg::app
// What one run of the generator program holds: the generation parameters,
// the form's display fields, the workflow stage and the work arrays of the
// fitting pass, and the plain steps of its commands over them — taking the
// parameters (ApplyParameters), generating (RunGeneration), preparing a
// wave for its file (PrepareOutput). No windows: the view asks, these
// decide and compute, and the view shows.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quakegen/core/soil_response.h"

namespace qg {
struct WaveFitArguments;
}

namespace qg::app {

// GeneratorParams: the parameters of the generation, taken from the
// parameter dialog; the set-up derives NN, the period range and the step.
struct GeneratorParams {
    int spectrumKind = 0;          // SpectrumKind 0..5
    int sizePriority = 0;          // SizePriority
    int NN = 0;                    // samples, a power of two
    float outputStep = 0.0f;       // step of the last wave written [s]
    float magnitude = 0.0f, distance = 0.0f, depth = 0.0f;
    int dampingCorrection = 0;
    float damping = 0.05f;         // fraction
    int phaseMethod = 0;           // 0 random, 1 phase difference, 2 record
    int seedMode = 0;              // 0 clock, 1 given
    int seed = 0;
    int component = 1, level = 1;
    float activity = 1.0f;
    int region = 1, limitState = 1;
    float zoneFactor = 1.0f;
    int criteriaMode = 0;          // 0 OR, 1 AND
    int alpha1On = 1, alpha2On = 0, alpha3On = 0;
    float alpha1Min = 0.85f, alpha2Max = 0.1f, alpha3Max = 0.02f;
    int quantity = 2;              // 1 acceleration, 2 velocity spectrum
    int arbitraryCount = 0;
    float periodMin = 0.0f, periodMax = 0.0f;
};

// The form's read-only fields.
struct DisplayFields {
    float duration = 0.0f;         // 継続時間 [s]
    float dt = 0.0f;               // 増分時間 [s], the working step
    int passCount = 0;             // 収束回数
    float amax = 0.0f;             // [gal]
    std::string status;            // "未収束" or "収束　"
    float vmax = 0.0f;             // [kine]
    float surfaceAmax = 0.0f;      // [gal]
    int count = 0;                 // 個数, NN
};

// The members of the parameter dialog, with the values of its first
// opening (the code spectrum at the damage limit, the time step first at
// 0.005 s, random phases), which are also the parameters a generation
// started before any dialog uses; radio groups hold the 0-based index of
// the chosen button. The dialog opens on the values last accepted.
struct ParameterInput {
    float distance = 30.0f;
    float alpha2Max = 0.1f;
    float magnitude = 7.0f;
    int iterationLimit = 20;
    int spectrumKind = 3;
    float depth = 10.0f;
    int count = 4096;
    int alpha1On = 1, alpha2On = 0, alpha3On = 0;
    float alpha1Min = 0.85f;
    float alpha3Max = 0.02f;
    int criteriaMode = 0;
    int dampingCorrection = 0;
    int phaseMethod = 0;
    float dampingPercent = 5.0f;
    int level = 0;
    int component = 0;
    float activity = 1.0f;
    int region = 0;
    int limitState = 0;
    int sizePriority = 1;
    float dt = 0.005f;
    float zoneFactor = 1.0f;
    int seedMode = 0;
    int seed = 0;
};

// The workflow stages.
enum WorkflowStageValue : int {
    STAGE_NOTHING = 0,
    STAGE_PARAMETERS_SET = 1,
    STAGE_WAVE_EXISTS = 2,
    STAGE_SOIL_DATA_SET = 3,
    STAGE_SOIL_RUNNING = 4,
    STAGE_SOIL_DONE = 5,
};

// The generator graphs of GraphKind that have a valid flag.
inline constexpr int GRAPH_COUNT = 10;
inline constexpr int ENVELOPE_CAPACITY = 50;

// The soil records the soil data command fills and the soil analysis
// uses: the column, its control and strain dependence, the strains of the
// linear and equivalent-linear results and the analysis' output arrays.
struct SoilRecords {
    int layerCount = 0;
    // Per layer 1..n at index k−1: top depth, unit weight, Vs, α, β; one
    // more depth entry holds the bottom of the column.
    std::array<float, SOIL_MAX_LAYERS + 1> topDepth{};
    std::array<float, SOIL_MAX_LAYERS> unitWeight{}, Vs{}, alpha{}, beta{};
    SoilAnalysisControl control;
    std::array<SoilLayerRecord, SOIL_MAX_LAYERS> layers{};
    SoilNonlinearModel model;
    std::array<float, SOIL_MAX_LAYERS> LinearMaxStrain{}, EqlinMaxStrain{}, PreviousMaxStrain{};
    int iterationLimit = 20;
    float threshold = 0.0001f;
    // The method and target layer of the last run (0 before any run).
    int lastMethod = 0, lastTarget = 0;
    std::vector<float> TargetLayerWave, LinearTfAmp, LinearSpecAmp, EqlinTfAmp, EqlinSpecAmp;
};

// An arbitrary target spectrum (SpectrumKind 5) as its file gives it.
struct ArbitrarySpectrum {
    int quantity = 2;                        // the file's code
    std::vector<float> values, periods;      // ArbitrarySpectrumValues, ArbitrarySpectrumPeriods
    float firstPeriod = 0.0f, lastPeriod = 0.0f;
    std::string title, comment;              // 30 and 150 bytes
    std::array<float, 3> times{};            // tb, tc, td [s]; td 0: from the magnitude
    bool held() const { return !periods.empty(); }
};

struct QuakegenState {
    int WorkflowStage = STAGE_NOTHING;
    GeneratorParams params;
    DisplayFields display;
    int NF = 0;
    int iterationLimit = 0;
    // The work arrays (NN, NN, NF, NF, NF, iteration limit entries).
    std::vector<float> BaseWave, PhaseSourceWave, RecordPhases, FitSpectrumA, FitSpectrumB, FourierAmplitude,
        PassHistory;
    std::array<float, ENVELOPE_CAPACITY> EnvelopeCurve{};
    int envelopeCount = 33;
    std::array<float, 3> EnvelopeTimes{};   // tb, tc, td [s]
    float NominalDuration = 0.0f;
    float maxAcceleration = 0.0f, maxVelocity = 0.0f;
    int passIndex = 0, graphPassIndex = 0;
    std::array<float, 3> FitMeasures{};     // α1, α2, α3
    float surfacePeak = 0.0f;
    int PeriodAxisEnd = 20;
    // A wave exists for the present parameters (generated or read).
    bool waveReady = false;
    // That wave was read, not generated: it has no passes, measures,
    // target, envelope or fitted spectrum, and they show blank.
    bool waveRead = false;
    bool soilResultReady = false;
    bool soilPageShown = false;
    std::array<int, GRAPH_COUNT> graphValid{};
    std::string printComment;
    int outputCount = 0;
    // The name of the wave read by the wave input (its file's name).
    std::string waveTitle;
    // The arbitrary target spectrum the last parameters of kind 5 used.
    ArbitrarySpectrum arbitrary;
    SoilRecords soil;
};

// The messages of the generator's commands (CP932).
extern const char* const MSG_NO_MEMORY;
extern const char* const MSG_PARAMETERS_FIRST;
extern const char* const MSG_WAVE_FIRST;
extern const char* const MSG_SOIL_FIRST;
extern const char* const MSG_ITERATION_LIMIT;
extern const char* const MSG_ARBITRARY_NONE;
extern const char* const MSG_OPEN_FAILED;
extern const char* const MSG_SETUP_FAILED;
extern const char* const MSG_NOT_CONVERGED;
extern const char* const MSG_CONVERGED;
extern const char* const MSG_WAVE_NOT_FINITE;
extern const char* const MSG_DIVERGED;

// The parameter dialog's refusals, one to a field, each naming the field as
// the dialog labels it and the values it takes; a text that is no number
// is refused with its field's.
extern const char* const MSG_FIELD_COUNT;
extern const char* const MSG_FIELD_STEP;
extern const char* const MSG_FIELD_MAGNITUDE;
extern const char* const MSG_FIELD_DISTANCE;
extern const char* const MSG_FIELD_DEPTH;
extern const char* const MSG_FIELD_DAMPING;
extern const char* const MSG_FIELD_ACTIVITY;
extern const char* const MSG_FIELD_ZONE;
extern const char* const MSG_FIELD_ALPHA1;
extern const char* const MSG_FIELD_ALPHA2;
extern const char* const MSG_FIELD_ALPHA3;
extern const char* const MSG_FIELD_SEED;
extern const char* const MSG_FIELD_COUNT_LONGEST;
// The step a generation may be asked for [s]: the file holds four decimals,
// and above 0.1 s the wave holds no period below 0.2 s of the spectra it
// is fitted to. The magnitudes the earthquake spectra are meant for: their
// tables span M 6 to 8, and their durations (2.9 s at M 4, 75 s at M 9)
// stop being those of a design earthquake beyond these.
inline constexpr float PARAMETER_STEP_MIN = 0.0001f, PARAMETER_STEP_MAX = 0.1f;
inline constexpr float PARAMETER_MAGNITUDE_MIN = 4.0f, PARAMETER_MAGNITUDE_MAX = 9.0f;

// parameter_refusal  The parameter dialog's check of the values its kind
// uses, in the dialog's order: a count below 1 or a step outside 0.0001 to
// 0.1 s where the size priority takes them, a count above WAVE_LONGEST
// where the count comes first (it would be cut to the cap unsaid), an iteration limit below 1, a
// magnitude outside 4 to 9, a negative distance or depth, a damping outside
// 0 to 100 % where the correction is on, an activity or a zone factor not
// positive, a criterion switched on with a limit that cannot hold (α1 not
// in 0 to 1, α2 or α3 not positive). The message names the field as the
// dialog labels it and its range; nullptr when every value may be used.
const char* parameter_refusal(const ParameterInput& in);

// parameter_dialog_refusal  The parameter dialog's check on OK, so that a
// refusal keeps the dialog open with its edits: parameter_refusal, then the
// kind's set-up on copies of the state's parameters (with the target
// spectrum read before, for kind 5), refusing a length no wave may have and
// a step or count the value cap would cut the duration of
// (duration_cut_refusal), as ApplyParameters would refuse them after it.
const char* parameter_dialog_refusal(const QuakegenState& s, const ParameterInput& in);

// ApplyParameters  Takes the dialog's values into the state: the
// parameters, the envelope and wave length of the kind's set-up, new work
// arrays (all zeros), the display cleared, stage 1, the earlier wave
// withdrawn (output waits for a new one) and graph 2 (the envelope) valid.
// record    the wave file of phase method 2 (full path), already chosen.
// spectrum  for kind 5, the target spectrum just read; nullptr keeps the
//           one of the earlier parameters. Its quantity is that of its
//           file (velocity for code 2, acceleration for any other, as the
//           design spectrum dialog shows it), its envelope times go to
//           the set-up, and a last period beyond 2 s extends the period
//           axis to 22.
// Returns 0 and the state taken, or a message (CP932) with the state
// exactly as it was: a value parameter_refusal refuses, kind 5 without
// any target spectrum read, a set-up that gives no usable wave length, a
// step or count the value cap would cut the duration of
// (duration_cut_refusal), a record that cannot be read, no memory.
const char* ApplyParameters(QuakegenState& s, const ParameterInput& in, const std::string& record = {},
                            const ArbitrarySpectrum* spectrum = nullptr);

// duration_cut_refusal  The message (CP932) refusing a time step or count
// that would make the wave longer than WAVE_LONGEST values, so that the cap
// would cut the duration (the step first: `duration` / `dt` values; both as
// entered: `count`); nullptr when the wave fits or the count comes first.
// The text names the step, the cap and both durations; it stays valid
// until the next call on the same thread.
const char* duration_cut_refusal(int sizePriority, float duration, float dt, int count);

// ReadTargetSpectrum  The target spectrum file `path` (full path) into
// `out`. Returns 0, or MSG_OPEN_FAILED with `out` unchanged when the file
// does not open or does not follow its layout.
const char* ReadTargetSpectrum(ArbitrarySpectrum& out, const std::string& path);

// The seed of the clock: the second of the day, 0..86399, so that two
// generations a minute apart differ and "種入力" reproduces the wave.
int seed_of_time(int hour, int minute, int second);
// RANDOM_SEED_FROM_TIME  seed = seed_of_time of the local time of day.
void RANDOM_SEED_FROM_TIME(int& seed);

// RunGeneration  The fitting passes from stage 1 until the criteria hold,
// the iteration limit is reached or stop_requested, asked after each pass
// that has not converged, says true (the pass just run stays, whole, and
// not converged); after_pass runs after each pass (the view repaints there). The first pass moves the state to stage 2; the
// closing call releases the pass's storage; the wave is then ready.
// Returns the passes run, or −1 with the state unchanged but the stage
// when the pass had no memory (message MSG_NO_MEMORY), or −2 when a pass
// diverged (message MSG_DIVERGED): the generation stops there and the wave,
// spectra and display of the last whole pass stay (none after the first:
// the wave is then not ready).
int RunGeneration(QuakegenState& s, int seed, const std::function<void()>& after_pass = {},
                  const std::function<bool()>& stop_requested = {});

// pass_diverged  True when the pass just run left a value that is no
// number (infinite or NaN) in the wave, its spectra or its measures: the
// next pass would only spread it.
bool pass_diverged(const QuakegenState& s, const WaveFitArguments& a);

// RESAMPLE_WAVE  out(0..outputCount−1) from source(0..sourceCount−1) of
// step sourceStep at the times j·outputStep by the straight line between
// the samples around them; 0 beyond the source's end. A time on a sample
// (within a thousandth of a step) takes that sample, the last one
// included. adjust ≠ 0 with targetPeak ≠ 0 scales the values to it.
void RESAMPLE_WAVE(std::vector<float>& out, const int& outputCount, const float& outputStep,
                   const std::vector<float>& source, const int& sourceCount, const float& sourceStep,
                   const int& adjust, const float& targetPeak);
// SCALE_TO_MAX  values(0..n−1) times peak/m, m their largest |value|;
// unchanged when m is 0.
void SCALE_TO_MAX(std::vector<float>& values, const int& n, const float& peak);

// READ_SUPERPOSE_WAVE  The wave to superpose, from an earthquake wave
// file. mode 0: n and step from the file; mode 1: n, step and the n values,
// scaled to peak when their largest |value| is not 0. Out 0, or −1 when the
// file does not open or does not follow the wave file's layout (values,
// n and step then unchanged).
void READ_SUPERPOSE_WAVE(int& mode, const std::string& name, const int& length, int& n, std::vector<float>& values,
                         float& step, const float& peak);
// SUPERPOSE_WAVE  Adds the wave `added` (n values at addedStep, sample k
// at (k−1)·addedStep) to out(1..outputCount) from b = int(start/outputStep)
// + 1 on: output value i takes the added wave at τ = (i − b + 1)·outputStep
// by the straight line between its samples (0 beyond its end), the whole
// scaled so that its largest |value| over the output is peak. Nothing is
// added when b ≥ outputCount.
void SUPERPOSE_WAVE(std::vector<float>& out, const int& outputCount, const float& outputStep,
                    const std::vector<float>& added, const int& n, const float& addedStep, const float& start,
                    const float& peak);

// The output dialog's values.
struct OutputInput {
    float outputStep = 0.0f;
    int outputCount = 0;
    std::string comment;
    int waveChoice = 0;           // 0 bedrock, 1 target layer
    float targetPeak = 0.0f;
    int adjust = 0;               // 0 none, 1 scale to targetPeak
    // A second wave added from its file, from superposeStart [s] on,
    // scaled to superposePeak [gal].
    int superpose = 0;
    std::string superposePath;    // the file (full path)
    std::string superposeShownName;
    float superposeStart = 0.0f, superposePeak = 0.0f;
};

extern const char* const MSG_OUTPUT_STEP;
extern const char* const MSG_SUPERPOSE_UNREADABLE;   // "エラー：重ね合わせよう地震波ファイルが開けません"

// The output dialog's checks of the superposition (when it is chosen), in
// their order: a peak above 0, a start not negative and not beyond the
// file's duration, a file chosen. nullptr when the values may be used.
const char* superpose_refusal(const OutputInput& in);

// The output dialog's step and count as it opens: the working step and NN
// where the file holds that step; else the nearest step the file holds
// (four decimals) and the count that keeps the wave's duration, with a
// note that says so (empty when nothing changes).
struct OutputDefaults {
    float step = 0.0f;
    int count = 0;
    std::string note;
};
OutputDefaults default_output(const QuakegenState& s);

// A step the file cannot hold (WAVE_FILE_STEP): the refusal naming the
// step and what to choose instead; empty when the file holds it.
std::string output_step_refusal(float step);

// The title line of a written wave: the comment's first 100 bytes with
// every line break a blank (the file's first line stays one line), cut
// where no double-byte character splits.
std::string output_title(const std::string& comment);

// The output dialog's refusals of its fields, each naming its field and
// the values it takes.
extern const char* const MSG_FIELD_OUTPUT_STEP;
extern const char* const MSG_FIELD_OUTPUT_COUNT;
extern const char* const MSG_FIELD_OUTPUT_PEAK;
extern const char* const MSG_FIELD_SUPERPOSE_START;
extern const char* const MSG_FIELD_SUPERPOSE_PEAK;
// output_refusal  The output dialog's check, in its order: a file step not
// positive, or one the file cannot hold (output_step_refusal), a count
// outside 1 to WAVE_LONGEST (no reader takes more), a peak to scale to
// that is not positive where scaling is chosen, the superposition's
// checks (superpose_refusal). Empty when the values may be used.
std::string output_refusal(const OutputInput& in);

// output_peak  The largest |value| [gal] of the wave the file would hold:
// the bedrock wave (waveChoice 0) or the target layer's (1) resampled to
// `step` and `count` as PrepareOutput resamples it, before any scaling or
// superposition; 0 when there is no such wave or the file cannot hold it.
float output_peak(const QuakegenState& s, int waveChoice, float step, int count);
// The note that says resampling to the file's step changes the peak from
// the analysis' to the file's (both to 0.01 gal); empty when they agree to
// half a thousandth, and when there is no file wave (filePeak 0).
std::string output_peak_note(float analysisPeak, float filePeak);

// PrepareOutput  The wave of the file: the chosen source resampled to the
// file's step and count, scaled when asked, with the second wave added
// when superposition is chosen (read from `superpose_name`, the file as
// the caller can open it). Returns 0 and `out` (outputCount values), or a
// message with nothing written: no wave for the present parameters, no
// site response for the target-layer wave, a count outside 1 to
// WAVE_LONGEST or a step not positive (MSG_OUTPUT_SIZE), a step the file
// cannot hold (MSG_OUTPUT_STEP), a superposition file that cannot be read,
// a value that is not finite (MSG_WAVE_NOT_FINITE). The state keeps the file's step and count.
const char* PrepareOutput(QuakegenState& s, const OutputInput& in, std::vector<float>& out,
                          const std::string& superpose_name = {});

// The check of a chosen file path: nullptr when usable, else the message
// (empty; a blank anywhere cuts the fixed-width name of the routines).
const char* chosen_path_refusal(const std::string& path);
// The same check as the soil and design-spectrum dialogs apply it, with
// their English messages, to the name they are given.
const char* dialog_file_name_refusal(const std::string& name);

// Wave input: reads an earthquake wave file (full path) as the base wave,
// its count rounded up to the array size, its Fourier amplitudes and its
// peak velocity computed; stage 2, the wave ready; what belongs only to a
// generated wave (the passes, the convergence, the measures, the target,
// envelope and fitted-spectrum graphs) cleared. Returns "" or a message
// with nothing changed; a file that opens but is no wave file says why and
// at which line.
std::string ReadBaseWave(QuakegenState& s, const std::string& path);

}  // namespace qg::app
