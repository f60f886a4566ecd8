// specan/app/logic/specan_doc.h, namespace sa::app
// What Specan's one window owns, as plain data: the record, the settings of
// its dialogs as the commands took them, the state flags and the four
// groups of work arrays, and the commands' decisions over them (loading,
// the Fourier and response settings, the analysis, the graph change and
// the animation with its stop-motion samples). A command returns the
// message to show (CP932), empty when it went through; the view shows it
// and draws. Nothing here knows a widget.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "specan/core/command_guards.h"
#include "specan/core/response.h"

namespace sa::app {

// Dialog 130's values. The command puts N and dt in before showing it.
struct FourierInput {
    int totalSteps = 0;
    float timeStep = 0.0f;
    int points = 2048;
    float startTime = 0.0f;
    float bandWidth = 1.0f;
    int window = 1;   // 0 none, 1 Parzen
    int filter = 1;   // 0 none, 1 the Kurata filter
};

// Dialog 131's values: the period table, the damping percentages and the
// stop-motion samples, with what its OK accepted.
struct ResponseInput {
    std::array<float, 11> bounds{};
    std::array<float, 10> steps{};
    std::array<float, 6> dampingPercent{0.0f, 2.0f, 5.0f, 10.0f, 0.0f, 0.0f};
    int longPeriod = 0;
    int stopMotion = 0;
    int sampleCount = 0;
    float smoothing = 0.0f;
    std::array<float, 10> times{};
    std::array<int, 10> colours{};
    int acceptedCount = 0;
    std::array<float, 10> acceptedTimes{};
    std::array<int, 10> acceptedColours{};
    ResponseInput();
};

// The default period table (long 0) or the long-period one (long 1).
void load_period_table(ResponseInput& in, int long_period);

// Dialog 133's values.
struct GraphInput {
    int waveKind = 0;
    int fourierAxis = 1;   // 0 period, 1 frequency
    float maxFrequency = 10.0f;
    int responseAxis = 0;  // 0 logarithmic, 1 linear
    std::array<float, 4> axisMax{};
    int normaliseAcc = 0, normaliseVel = 0, normaliseDisp = 0;
};

// The period list of a table: NP, the ranges that take part and the
// periods. `closed` is false when the ranges do not run from the first on
// without a gap or a range counts no period, so that count and list would
// disagree; such a table is refused.
struct PeriodTable {
    int count = 1;
    int ranges = 0;
    bool closed = true;
    std::vector<float> periods;
};
PeriodTable build_period_table(const std::array<float, 12>& bounds, const std::array<float, 12>& steps);

// 1 + the non-zero dampings, at most the six there are.
int damping_count_of(const std::array<float, 6>& dampings);

// The Fourier panel's entries: half of NFFT, or in the frequency form
// those up to max_frequency.
int shown_spectrum_count(int nfft, float dt, int frequency_axis, float max_frequency);

// The work arrays, in their four groups.
struct WaveArrays {
    bool allocated = false;
    std::vector<float> acc, dispTd, velTd;
};
struct FourierArrays {
    bool allocated = false;
    std::vector<float> raw, dispFd, velFd, smooth;
};
struct ResponseArrays {
    bool allocated = false;
    std::vector<float> periods, axis, disp, vel, acc;
};
struct AnimationArrays {
    bool allocated = false;
    int periodCount = 0;   // NP and the samples they were sized for
    int sampleCount = 0;
    std::array<std::vector<float>, 8> work;
    std::vector<float> disp, vel, acc, energy;
    std::vector<float> stopDisp, stopVel, stopAcc, stopEnergy;
};

inline constexpr const char* MSG_NO_MEMORY = "エラー：領域が確保できません。アプリケーションを停止して下さい";
inline constexpr const char* MSG_ANIMATION_END = "応答スペクトルのアニメーションを終了します";
inline constexpr const char* MSG_DAMPING_CHANGE =
    "減衰定数の変更処理は、アニメーション開始ボタンを押して最初から処理を実施してください";

struct SpecanDoc {
    // Record.
    std::string waveFileName;
    int pointCount = 0;
    float timeStep = 0.0f;
    float recordDuration = 0.0f;
    int startupCode = 0;
    float startupTargetMax = 0.0f, startupRecordMax = 0.0f;
    std::string startupLabel;
    // Fourier settings.
    float fourierStartTime = 0.0f;
    int fourierPointCount = 0;
    int fftLength = 0;
    int parzenWindow = 0;
    float bandWidth = 0.0f;
    int kurataFilter = 0;
    // Response settings.
    std::array<float, 12> periodBounds{};
    std::array<float, 12> periodSteps{};
    int periodRangeCount = 12;
    int periodCount = 0;
    std::array<float, 6> dampings{};
    int dampingCount = 6;
    int stmCount = 0;
    std::array<float, 10> stmTimes{};
    std::array<int, 10> stmColours{};
    float stmSmoothing = 0.0f;
    // Graph settings.
    int waveKind = 0;
    int frequencyAxis = 0;
    float maxFrequency = 0.0f;
    int linearPeriodAxis = 0;
    std::array<float, 5> UserAxisMax{};
    int NormaliseAcc = 0, NormaliseVel = 0, NormaliseDisp = 0;
    int ShownSpectrumCount = 0;
    std::array<float, 3> WaveMax{};
    std::array<float, 3> FourierMax{};
    // The period axis (RESPON): tick positions, label flags and values, and
    // the axis end.
    std::array<float, PERIOD_TICKS> tickPositions{};
    std::array<int, PERIOD_TICKS> tickLabels{};
    std::array<float, PERIOD_TICKS> tickValues{};
    float periodAxisEnd = 0.0f;
    // State.
    bool waveLoaded = false, fourierReady = false, responseReady = false, startupLoaded = false;
    bool AnalysisDone = false;
    std::array<int, 5> panelReady{};
    bool animationView = false;
    int animState = -1;   // -1 never started, 0 stopped, 1 running
    // Animation.
    float animDampingPercent = 5.0f;
    float animDamping = 0.05f;
    int drawIntervalSteps = 0;
    float drawIntervalSeconds = 0.0f;
    int drawInterval = 10;
    int drawCounter = 1;
    double animTime = 0.0;
    int animStep = 0;
    int markerStep = -1;
    int animCurveCount = 3;
    int stmTaken = 0;
    std::array<float, 10> stmAverageCount{};
    // Work arrays.
    WaveArrays wave;
    FourierArrays fourier;
    ResponseArrays response;
    AnimationArrays anim;

    SpecanDoc();
    // The state the command checks read.
    SpecanState guard_state() const;
    // The animation arrays fit the counts in force (drawing and the
    // stop-motion file may read them).
    bool animation_current() const;
};

// The start-up load from "sysdat" in the current folder; false leaves the
// document without a record (no message, as a missing file is normal).
bool load_startup(SpecanDoc& d);

// The file command's reading of `path`, after its dialog: the messages of
// its two steps, or empty when the record is in.
std::string load_wave(SpecanDoc& d, const std::string& path, const std::string& name);

// Dialog 130's refusals, each naming its field and the values it takes.
extern const char* const MSG_FIELD_POINTS;
extern const char* const MSG_FIELD_BAND_WIDTH;
extern const char* const MSG_FIELD_START_TIME;
// fourier_refusal  Dialog 130's check on OK, in its order: no positive
// step (a record without one), a number of samples analysed outside 1 to
// N and 131072, a start time ("STEP from") outside 0 to the record's
// length, a window from the start time that runs past the record's end, a
// negative band width (0 applies no window). The message names the field
// and its range; empty when the values may be used.
std::string fourier_refusal(const FourierInput& in);

// fourier_window_start  The samples before the Fourier window: the whole
// steps of `timeStep` in `startTime`, counted as the solvers count a run's
// steps, so that 40 s at 0.01 s skips 4000 samples although the
// single-precision quotient is 3999.9999. 0 for a start of 0 or less.
int fourier_window_start(float startTime, float timeStep);

// fourier_dialog_input  What dialog 130 opens on: the record's step and
// sample count; while the record's Fourier settings stand, the window in
// force (its start time and samples), so that an OK keeps it; else the
// whole record as the samples analysed, the start time as the dialog kept
// it. `kept` is the dialog's values from its last use.
FourierInput fourier_dialog_input(const SpecanDoc& d, const FourierInput& kept);

// The Fourier settings as dialog 130 returned them (a window past the
// record's end is refused here too, nothing changed).
std::string apply_fourier(SpecanDoc& d, const FourierInput& in);
// A damping ratio the oscillators cannot have, 0 to 100 % excluded at its
// top: the refusal naming the field ("減衰係数" of dialog 131, the form's
// "減衰定数" for the animation); nullptr when every value may be used.
extern const char* const MSG_FIELD_DAMPING;
const char* damping_refusal(const std::array<float, 6>& percent);
const char* animation_damping_refusal(float percent);

// The largest period boundary [s] and period count the response table
// takes: beyond them the count no longer fits the arrays it sizes.
inline constexpr float PERIOD_BOUND_MAX = 1000.0f;
inline constexpr int PERIOD_COUNT_MAX = 10000;
// response_table_refusal  Dialog 131's check of its period table on OK: a
// boundary outside 0 to PERIOD_BOUND_MAX s, a negative interval, T0 not
// above 0, a range in use after one left out (a boundary or interval of 0
// leaves its range out), a boundary not above the one before it, an
// interval wider than its range, more than PERIOD_COUNT_MAX periods. The
// message names the boundary or interval (T0..T10, "間隔（秒）Tk〜Tk+1")
// and its range; empty when the table may be used.
std::string response_table_refusal(const ResponseInput& in);

// The response settings as dialog 131 returned them (a damping that
// damping_refusal refuses is refused here too, nothing changed).
std::string apply_response(SpecanDoc& d, const ResponseInput& in);
// The analysis start: response spectra per damping, then the Fourier
// spectrum of the window from fourierStartTime; every panel ready. The
// response spectra are normalised by the peaks of the record they are
// computed from: a window that starts later keeps its own peaks apart. A spectrum that is not finite (a record of
// values too large to square) stops it with a message, no result kept.
std::string run_analysis(SpecanDoc& d);
// The graph change as dialog 133 returned it (the period axis rebuilt when
// its kind changed).
std::string apply_graph(SpecanDoc& d, const GraphInput& in);

// The animation start after the confirmation: arrays, the initialising
// call; the timer is the view's.
std::string animation_start(SpecanDoc& d);
// One timer tick. `ended`: the record is through (the view stops the timer
// and shows the end message); `draw`: this tick draws a frame.
struct Tick {
    bool ended = false;
    bool draw = false;
};
Tick animation_tick(SpecanDoc& d);
// A drawn frame's stop-motion capture (once per frame, before its panels).
void capture_stop_motion(SpecanDoc& d);

// spectrum_data_max  The largest value the spectrum panel `panel` (1..4)
// draws, the automatic top of its value axis before normalisation: the
// Fourier maximum of the wave kind shown (panel 1 outside the animation),
// the first damping's spectrum (panels 2 to 4), and during the animation
// every row it draws (the current, instantaneous and whole-record
// spectra), so that no curve runs off the panel. 1 when not positive.
float spectrum_data_max(const SpecanDoc& d, int panel, bool animation);

// Whether the display change may switch the animation display on.
void toggle_display(SpecanDoc& d);

}  // namespace sa::app
