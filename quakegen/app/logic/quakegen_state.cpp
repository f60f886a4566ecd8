// quakegen/app/logic/quakegen_state.cpp, namespace qg::app
#include "quakegen/app/logic/quakegen_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <new>

#include "platform/num/array.h"
#include "platform/text/text.h"
#include "quakegen/app/logic/graph_layout.h"
#include "quakegen/core/design_spectra.h"
#include "quakegen/core/input_wave.h"
#include "quakegen/core/record_phases.h"
#include "quakegen/core/response.h"
#include "quakegen/core/target_spectrum_file.h"
#include "quakegen/core/wave_fit.h"
#include "waves/wave_file.h"

namespace qg::app {

// Checks the generator's parameters, generates or reads the base wave and prepares it for output,
// with QuakegenState carrying the results from one step to the next. ApplyParameters must come
// before RunGeneration, because it sizes the arrays the passes write into and resets the earlier
// results; ReadBaseWave fills the same arrays from a file instead. Either way waveReady then opens
// PrepareOutput, which resamples, scales and superposes on a separate vector. Refusals come back
// as messages, and applying parameters or reading a wave works on locals until nothing more can be
// refused.
const char* const MSG_NO_MEMORY = "エラー：領域が確保できません。アプリケーションを停止して下さい";
const char* const MSG_PARAMETERS_FIRST = "エラー：模擬地震波用のパラメータを先に設定してください";
const char* const MSG_WAVE_FIRST = "エラー：模擬地震波の計算を先に行って下さい";
const char* const MSG_SOIL_FIRST = "エラー：地盤の増幅計算を先に行って下さい";
const char* const MSG_ITERATION_LIMIT = "エラー：収束最大回数は１以上を入力して下さい";
const char* const MSG_ARBITRARY_NONE = "エラー：任意スペクトルのファイルを選択して下さい";
const char* const MSG_OPEN_FAILED = "エラー：　ファイルが開けません";
const char* const MSG_SETUP_FAILED = "エラー：解析データ個数または増分時間が正しくありません";
const char* const MSG_NOT_CONVERGED = "未収束";
const char* const MSG_CONVERGED = "収束　";
const char* const MSG_DIVERGED = "エラー：収束計算が発散したため模擬地震波の計算を中止しました。増分時間などのパラメータを見直して下さい";
const char* const MSG_SUPERPOSE_UNREADABLE = "エラー：重ね合わせよう地震波ファイルが開けません";
const char* const MSG_OUTPUT_STEP = "エラー：ファイルの時間刻みは小数点以下4桁で書かれます。4桁で表せる増分時間を入力して下さい";
const char* const MSG_WAVE_NOT_FINITE = "エラー：波形の値が実数の範囲を超えました。パラメータを確認して下さい";

namespace {

const char* const MSG_READ_FAILED = " エラー：ファイルが開けません";
const char* const MSG_EMPTY_PATH = " エラー：ファイル名が入っていません ";
const char* const MSG_BLANK_PATH = " エラー!!. ";
const char* const MSG_OUTPUT_SIZE = "エラー：出力データの個数と増分時間を正しく入力して下さい";

// Clearing the lowest set bit leaves zero only for a power of two: 1024 & 1023 is 0, 1000 & 999 is
// 992. Values below 4, zero and negatives included, fail the first test.
bool power_of_two(int n) { return n >= 4 && (n & (n - 1)) == 0; }

// The work arrays of one wave length, all zeros.
struct WorkArrays {
    std::vector<float> base, source, phases, a, b, fourier, history;
};

// The arrays are filled here and not in the state, so a failed allocation leaves the present wave
// untouched. NF is NN / 2 + 1 at both callers, and the history has one place per permitted pass.
bool allocate(WorkArrays& w, int NN, int NF, int limit)
{
    try {
        w.base.assign(std::size_t(NN), 0.0f);
        w.source.assign(std::size_t(NN), 0.0f);
        w.phases.assign(std::size_t(NN), 0.0f);
        w.a.assign(std::size_t(NF), 0.0f);
        w.b.assign(std::size_t(NF), 0.0f);
        w.fourier.assign(std::size_t(NF), 0.0f);
        w.history.assign(std::size_t(std::max(limit, 1)), 0.0f);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Swapping allocates nothing, so callers use it once their checks are passed. The earlier arrays
// go into w and are freed with it.
void take(QuakegenState& s, WorkArrays& w)
{
    s.BaseWave.swap(w.base);
    s.PhaseSourceWave.swap(w.source);
    s.RecordPhases.swap(w.phases);
    s.FitSpectrumA.swap(w.a);
    s.FitSpectrumB.swap(w.b);
    s.FourierAmplitude.swap(w.fourier);
    s.PassHistory.swap(w.history);
}

}  // namespace

// Reads in two calls: status 0 brings the count and the header, status 1 the values into arrays
// sized by that count. The result is built in a local and moved out last, so a refusal leaves out
// as it was.
const char* ReadTargetSpectrum(ArbitrarySpectrum& out, const std::string& path)
{
    ArbitrarySpectrum a;
    int status = 0, N = 0;
    READ_TARGET_SPECTRUM(status, path, int(path.size()), a.quantity, N, Vec1<float>(), Vec1<float>(), a.firstPeriod,
                         a.lastPeriod, a.comment, a.title, a.times[0], a.times[1], a.times[2]);
    if (status != 0) return MSG_OPEN_FAILED;
    try {
        a.values.assign(std::size_t(N), 0.0f);
        a.periods.assign(std::size_t(N), 0.0f);
    } catch (const std::bad_alloc&) {
        return MSG_NO_MEMORY;
    }
    status = 1;
    READ_TARGET_SPECTRUM(status, path, int(path.size()), a.quantity, N, Vec1<float>(a.values), Vec1<float>(a.periods),
                         a.firstPeriod, a.lastPeriod, a.comment, a.title, a.times[0], a.times[1], a.times[2]);
    if (status != 0) return MSG_OPEN_FAILED;
    out = std::move(a);
    return nullptr;
}

const char* const MSG_FIELD_COUNT = "エラー：解析データ個数は１以上を入力して下さい";
const char* const MSG_FIELD_COUNT_LONGEST =
    "エラー：解析データ個数は１以上131072以下を入力して下さい（地震波を読むプログラムが扱えるのは131072個までです）";
const char* const MSG_FIELD_STEP = "エラー：増分時間は０．０００１秒以上０．１秒以下を入力して下さい";
const char* const MSG_FIELD_MAGNITUDE = "エラー：マグニチュードは４以上９以下を入力して下さい";
const char* const MSG_FIELD_DISTANCE = "エラー：震央から現地点までの距離は０以上を入力して下さい";
const char* const MSG_FIELD_DEPTH = "エラー：震源深さは０以上を入力して下さい";
const char* const MSG_FIELD_DAMPING = "エラー：減衰定数は０以上１００未満（％）を入力して下さい";
const char* const MSG_FIELD_ACTIVITY = "エラー：活動度は正の値を入力して下さい";
const char* const MSG_FIELD_ZONE = "エラー：地域係数Zは正の値を入力して下さい";
const char* const MSG_FIELD_ALPHA1 = "エラー：最小スペクトル比 α1 は０より大きく１以下を入力して下さい";
const char* const MSG_FIELD_ALPHA2 = "エラー：変動係数 α2 は正の値を入力して下さい";
const char* const MSG_FIELD_ALPHA3 = "エラー：平均値の誤差 α3 は正の値を入力して下さい";
const char* const MSG_FIELD_SEED = "エラー：種は整数を入力して下さい";

// Tests only the fields that the chosen kind, size priority and switches use, in a fixed order,
// and returns the first refusal. A magnitude left over from another kind, for example, does not
// block a kind outside the earthquake group.
const char* parameter_refusal(const ParameterInput& in)
{
    const int kind = in.spectrumKind;
    const bool earthquake = kind == SPECTRUM_OSAKI || kind == SPECTRUM_ANNAKA || kind == SPECTRUM_OSAKI_NUCLEAR ||
                            kind == SPECTRUM_ARBITRARY;
    const bool correction = in.dampingCorrection == 1 && kind != SPECTRUM_ANNAKA;
    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    const auto not_negative = [](float v) { return std::isfinite(v) && v >= 0.0f; };
    // A NaN fails the comparisons and so is refused without a test of its own.
    const auto within = [](float v, float lo, float hi) { return v >= lo && v <= hi; };
    if (in.sizePriority != SIZE_STEP_FIRST && in.count < 1) return MSG_FIELD_COUNT;
    // The count first keeps the duration: a count past the cap would be cut
    // to it unsaid (both as entered says it of the duration it cuts).
    if (in.sizePriority == SIZE_COUNT_FIRST && in.count > WAVE_LONGEST) return MSG_FIELD_COUNT_LONGEST;
    if (in.sizePriority != SIZE_COUNT_FIRST && !within(in.dt, PARAMETER_STEP_MIN, PARAMETER_STEP_MAX))
        return MSG_FIELD_STEP;
    if (in.iterationLimit < 1) return MSG_ITERATION_LIMIT;
    if (earthquake && !within(in.magnitude, PARAMETER_MAGNITUDE_MIN, PARAMETER_MAGNITUDE_MAX))
        return MSG_FIELD_MAGNITUDE;
    if (earthquake && !not_negative(in.distance)) return MSG_FIELD_DISTANCE;
    if (kind == SPECTRUM_ANNAKA && !not_negative(in.depth)) return MSG_FIELD_DEPTH;
    if (correction && !(not_negative(in.dampingPercent) && in.dampingPercent < 100.0f)) return MSG_FIELD_DAMPING;
    if (kind == SPECTRUM_BUILDING_CENTER && !positive(in.activity)) return MSG_FIELD_ACTIVITY;
    if (kind == SPECTRUM_BUILDING_STANDARD_LAW && !positive(in.zoneFactor)) return MSG_FIELD_ZONE;
    if (in.alpha1On && !(positive(in.alpha1Min) && in.alpha1Min <= 1.0f)) return MSG_FIELD_ALPHA1;
    if (in.alpha2On && !positive(in.alpha2Max)) return MSG_FIELD_ALPHA2;
    if (in.alpha3On && !positive(in.alpha3Max)) return MSG_FIELD_ALPHA3;
    return nullptr;
}

namespace {

// The wave's length and envelope as the kind's set-up fixes them for the
// parameters, on copies; the refusal of a length no wave may have.
struct LengthSetup {
    std::array<float, ENVELOPE_CAPACITY> envelope{};
    float tb = 0.0f, tc = 0.0f, td = 0.0f, nominal = 0.0f, dt = 0.0f;
    int NN = 0;
    const char* refusal = nullptr;
};

// Runs the kind's set-up and judges its result for both the dialog check and ApplyParameters, so
// the two apply one rule. It also writes into p: an arbitrary spectrum replaces the quantity and
// the point count there. That kind brings its envelope times from the file; for the others they go
// in as 0.
LengthSetup set_up_length(GeneratorParams& p, const ParameterInput& in, const ArbitrarySpectrum& target, int n)
{
    LengthSetup l;
    if (p.spectrumKind == SPECTRUM_ARBITRARY) {
        p.quantity = target.quantity == 2 ? 2 : 1;
        p.arbitraryCount = int(target.periods.size());
        l.tb = target.times[0];
        l.tc = target.times[1];
        l.td = target.times[2];
    }
    l.dt = in.dt;
    l.NN = p.NN;
    TARGET_SPECTRUM_SETUP(p.spectrumKind, p.level, p.limitState, p.magnitude, l.tb, l.tc, l.td, n,
                          Vec1<float>(l.envelope.data(), l.envelope.size()), l.dt, l.NN, p.sizePriority, l.nominal,
                          p.periodMin, p.periodMax);
    // The negated comparison also catches a NaN step, and isfinite an infinite one. Only a length
    // that passes here is tested for a cut duration.
    if (!power_of_two(l.NN) || l.NN > WAVE_LONGEST || !(l.dt > 0.0f) || !std::isfinite(l.dt))
        l.refusal = MSG_SETUP_FAILED;
    else
        l.refusal = duration_cut_refusal(p.sizePriority, l.nominal, in.dt, in.count);
    return l;
}

}  // namespace

const char* parameter_dialog_refusal(const QuakegenState& s, const ParameterInput& in)
{
    if (const char* m = parameter_refusal(in)) return m;
    // The kind's set-up on copies, with the target spectrum read before
    // (kind 5 without one waits for its file after the dialog).
    if (in.spectrumKind == SPECTRUM_ARBITRARY && !s.arbitrary.held()) return nullptr;
    GeneratorParams p = s.params;
    p.spectrumKind = in.spectrumKind;
    p.sizePriority = in.sizePriority;
    p.NN = in.count;
    p.magnitude = in.magnitude;
    p.level = in.level + 1;
    p.limitState = in.limitState + 1;
    return set_up_length(p, in, s.arbitrary, 33).refusal;
}

// What can be refused is done on locals first: parameters, length, arrays and the phase record.
// From the assignment of s.params on, the state is replaced and no return is a refusal. The record
// is read only with phase method 2, and a null spectrum means the one already held.
const char* ApplyParameters(QuakegenState& s, const ParameterInput& in, const std::string& record,
                            const ArbitrarySpectrum* spectrum)
{
    if (const char* m = parameter_refusal(in)) return m;
    const bool arbitrary = in.spectrumKind == SPECTRUM_ARBITRARY;
    const ArbitrarySpectrum& target = spectrum ? *spectrum : s.arbitrary;
    if (arbitrary && !target.held()) return MSG_ARBITRARY_NONE;

    GeneratorParams p = s.params;
    p.spectrumKind = in.spectrumKind;
    // For the arbitrary kind this value is provisional: set_up_length replaces it with the file's
    // own quantity.
    p.quantity = in.spectrumKind == SPECTRUM_BUILDING_STANDARD_LAW ? 1 : 2;
    p.sizePriority = in.sizePriority;
    p.NN = in.count;
    p.magnitude = in.magnitude;
    p.distance = in.distance;
    p.depth = in.depth;
    p.dampingCorrection = in.dampingCorrection;
    p.damping = in.dampingPercent * 0.01f;
    p.phaseMethod = in.phaseMethod;
    p.seedMode = in.seedMode;
    p.seed = in.seed;
    // The input counts its choices from 0 and the parameters from 1, here and for level, region
    // and limit state.
    p.component = in.component + 1;
    p.level = in.level + 1;
    p.region = in.region + 1;
    p.limitState = in.limitState + 1;
    p.activity = in.activity;
    p.zoneFactor = in.zoneFactor;
    p.criteriaMode = in.criteriaMode;
    p.alpha1On = in.alpha1On != 0;
    p.alpha2On = in.alpha2On != 0;
    p.alpha3On = in.alpha3On != 0;
    p.alpha1Min = in.alpha1Min;
    p.alpha2Max = in.alpha2Max;
    p.alpha3Max = in.alpha3Max;

    // The set-up on copies: a refusal leaves the envelope and the step of
    // the earlier parameters in place.
    const int n = 33;
    const LengthSetup l = set_up_length(p, in, target, n);
    if (l.refusal) return l.refusal;
    const std::array<float, ENVELOPE_CAPACITY>& envelope = l.envelope;
    const float tb = l.tb, tc = l.tc, td = l.td, nominal = l.nominal, dt = l.dt;
    const int NN = l.NN;
    p.NN = NN;
    const int NF = NN / 2 + 1;

    WorkArrays w;
    if (!allocate(w, NN, NF, in.iterationLimit)) return MSG_NO_MEMORY;
    if (p.phaseMethod == 2) {
        int status = -1;
        float dtRecord = dt;
        READ_PHASE_WAVE(status, record, int(record.size()), NN, dtRecord, Vec1<float>(w.source));
        if (status != 0) return MSG_OPEN_FAILED;
        RECORD_PHASES(Vec1<float>(w.source), Vec1<float>(w.phases), NN, dt, dtRecord, Vec1<float>(w.fourier));
    }

    s.params = p;
    s.iterationLimit = in.iterationLimit;
    s.envelopeCount = n;
    s.EnvelopeCurve = envelope;
    s.EnvelopeTimes = {tb, tc, td};
    s.NominalDuration = nominal;
    s.PeriodAxisEnd = p.spectrumKind == SPECTRUM_BUILDING_STANDARD_LAW || p.spectrumKind == SPECTRUM_BUILDING_CENTER ? 22 : 20;
    if (arbitrary) {
        if (&target != &s.arbitrary) s.arbitrary = target;
        if (s.arbitrary.lastPeriod > 2.0f) s.PeriodAxisEnd = 22;
    }
    s.NF = NF;
    take(s, w);
    s.display = DisplayFields{};
    s.display.duration = td;
    s.display.dt = dt;
    s.display.count = NN;
    s.maxAcceleration = s.maxVelocity = 0.0f;
    s.FitMeasures = {};
    s.passIndex = s.graphPassIndex = 0;
    // New parameters make the old wave unusable: output is refused until a wave is generated or
    // read, and of the graphs only the envelope, known before any pass, is valid.
    s.waveReady = false;
    s.waveRead = false;
    s.WorkflowStage = STAGE_PARAMETERS_SET;
    s.graphValid = {};
    s.graphValid[2] = 1;
    s.soilPageShown = false;
    return nullptr;
}

// Tells whether the requested length would be cut to the limit. With the step first, 60 s at
// 0.0001 s asks for 600000 samples, while a limit of 131072 holds 13.1072 s, so the message names
// both durations. Count first gets no refusal here, as parameter_refusal has already turned down
// too large a count.
const char* duration_cut_refusal(int sizePriority, float duration, float dt, int count)
{
    // The wanted count as a real: a tiny step gives more than an int holds.
    double wanted = 0.0;
    if (sizePriority == SIZE_STEP_FIRST) wanted = double(duration) / double(dt);
    else if (sizePriority == SIZE_BOTH) wanted = double(count);
    else return nullptr;
    if (!(wanted > double(WAVE_LONGEST))) return nullptr;
    // The caller gets a pointer into this string, so the text lasts until the next cut is reported
    // on the same thread; copy it to keep it longer.
    thread_local std::string message;
    char b[400];
    std::snprintf(b, sizeof b,
                  "エラー：増分時間%g秒では解析データ個数が上限の%dを超え、継続時間%g秒が%g秒に切り詰められます。"
                  "増分時間を大きくするか個数優先として下さい",
                  double(dt), WAVE_LONGEST, sizePriority == SIZE_STEP_FIRST ? double(duration) : wanted * double(dt),
                  double(WAVE_LONGEST) * double(dt));
    message = b;
    return message.c_str();
}

// The seconds since midnight: 13:45:30 gives 49530. Two runs started within the same second, or at
// the same time on different days, therefore get the same seed.
int seed_of_time(int hour, int minute, int second) { return hour * 3600 + minute * 60 + second; }

void RANDOM_SEED_FROM_TIME(int& seed)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    seed = seed_of_time(local.tm_hour, local.tm_min, local.tm_sec);
}

namespace {

// What a fitting pass overwrites in the state.
struct WholePass {
    std::vector<float> wave, response, fourier;
    DisplayFields display;
    float maxAcceleration = 0.0f, maxVelocity = 0.0f;
    std::array<float, 3> measures{};
    void take(const QuakegenState& s)
    {
        wave = s.BaseWave;
        response = s.FitSpectrumA;
        fourier = s.FourierAmplitude;
        display = s.display;
        maxAcceleration = s.maxAcceleration;
        maxVelocity = s.maxVelocity;
        measures = s.FitMeasures;
    }
    void restore(QuakegenState& s) const
    {
        s.BaseWave = wave;
        s.FitSpectrumA = response;
        s.FourierAmplitude = fourier;
        s.display = display;
        s.maxAcceleration = maxAcceleration;
        s.maxVelocity = maxVelocity;
        s.FitMeasures = measures;
    }
};

bool all_finite(const std::vector<float>& v)
{
    return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
}

}  // namespace

// Looks at the arrays as well as the peaks and measures, since one value that is no number inside
// a wave need not show in a maximum. It reads them from s because the pass writes straight into
// the state.
bool pass_diverged(const QuakegenState& s, const WaveFitArguments& a)
{
    for (float x : {a.maxAcceleration, a.maxVelocity, a.alpha1, a.passAlpha2, a.alpha3})
        if (!std::isfinite(x)) return true;
    return !all_finite(s.BaseWave) || !all_finite(s.FitSpectrumA) || !all_finite(s.FourierAmplitude);
}

// Returns the number of passes made, -1 when the fitting had no memory, or -2 when a pass
// diverged. The arguments refer to the state's arrays during the whole loop, so the callbacks must
// not resize or replace them. The fitting is released on each of the three ways out.
int RunGeneration(QuakegenState& s, int seed, const std::function<void()>& after_pass,
                  const std::function<bool()>& stop_requested)
{
    const GeneratorParams& p = s.params;
    WaveFitArguments a;
    a.quantity = p.quantity;
    a.spectrumKind = p.spectrumKind;
    a.level = p.level;
    a.magnitude = p.magnitude;
    a.distance = p.distance;
    a.depth = p.depth;
    a.NN = a.NNcopy = p.NN;
    a.seed = seed;
    a.baseWave = Vec1<float>(s.BaseWave);
    a.dt = s.display.dt;
    a.alpha2Max = p.alpha2Max;
    a.tb = s.EnvelopeTimes[0];
    a.tc = s.EnvelopeTimes[1];
    a.TL = s.EnvelopeTimes[2];
    // The names cross here: the third envelope time goes in as TL, and td receives the nominal
    // duration.
    a.td = s.NominalDuration;
    a.fitSpectrumA = Vec1<float>(s.FitSpectrumA);
    a.fitSpectrumB = Vec1<float>(s.FitSpectrumB);
    a.fourierAmplitude = Vec1<float>(s.FourierAmplitude);
    a.NF = s.NF;
    a.envelopeCurve = Vec1<const float>(s.EnvelopeCurve.data(), s.EnvelopeCurve.size());
    a.envelopeCount = s.envelopeCount;
    a.alpha1On = p.alpha1On;
    a.alpha2On = p.alpha2On;
    a.alpha3On = p.alpha3On;
    a.alpha1Min = p.alpha1Min;
    a.alpha3Max = p.alpha3Max;
    a.criteriaMode = p.criteriaMode;
    a.dampingCorrection = p.dampingCorrection;
    a.phaseMethod = p.phaseMethod;
    a.damping = p.damping;
    a.component = p.component;
    a.region = p.region;
    a.activity = p.activity;
    a.recordPhases = Vec1<const float>(s.RecordPhases);
    a.arbitraryCount = p.spectrumKind == SPECTRUM_ARBITRARY ? int(s.arbitrary.periods.size()) : 0;
    a.arbitraryValues = Vec1<const float>(s.arbitrary.values);
    a.arbitraryPeriods = Vec1<const float>(s.arbitrary.periods);
    a.limitState = p.limitState;
    a.zoneFactor = p.zoneFactor;
    a.periodMin = p.periodMin;
    a.periodMax = p.periodMax;

    // Set-up on the first call, 1 on the later ones. The call writes its outcome back into mode,
    // so the loop sets it to 1 again before the next pass.
    int mode = FIT_SETUP;
    int run = 0;
    // The pass writes into the state's arrays: the last whole pass is kept
    // aside, so that a pass gone astray leaves its predecessor in place.
    WholePass kept;
    kept.take(s);
    for (int i = 0; i < s.iterationLimit; ++i) {
        s.passIndex = s.graphPassIndex = i;
        a.passIndex = i;
        WAVE_FIT_ITERATION(mode, a);
        if (mode == FIT_NO_MEMORY) {
            int release = FIT_RELEASE;
            WAVE_FIT_ITERATION(release, a);
            return -1;
        }
        if (pass_diverged(s, a)) {
            int release = FIT_RELEASE;
            WAVE_FIT_ITERATION(release, a);
            kept.restore(s);
            // run still counts the whole passes. If the third pass diverges, run is 2, the index
            // returns to 1 and the second pass's wave stays usable although -2 is returned; if the
            // first does, no wave is ready.
            s.passIndex = s.graphPassIndex = std::max(run - 1, 0);
            s.waveReady = run > 0;
            s.waveRead = false;
            return -2;
        }
        run = i + 1;
        // The history was sized by the same iteration limit, so i stays within it.
        s.PassHistory[std::size_t(i)] = a.passAlpha2;
        s.display.passCount = run;
        s.maxAcceleration = a.maxAcceleration;
        s.maxVelocity = a.maxVelocity;
        s.display.amax = a.maxAcceleration;
        s.display.vmax = a.maxVelocity;
        s.FitMeasures = {a.alpha1, a.passAlpha2, a.alpha3};
        s.display.status = mode == FIT_CONVERGED ? MSG_CONVERGED : MSG_NOT_CONVERGED;
        for (int g = 0; g <= 4; ++g) s.graphValid[std::size_t(g)] = 1;
        s.WorkflowStage = STAGE_WAVE_EXISTS;
        // Taken after the display and measures are updated and before the callback, so a later
        // restore brings back the pass as it was shown.
        kept.take(s);
        if (after_pass) after_pass();
        if (mode == FIT_CONVERGED) break;
        // A stop is asked for only between passes, so the wave it leaves is a finished one, marked
        // as not converged.
        if (stop_requested && stop_requested()) break;
        mode = 1;
    }
    int release = FIT_RELEASE;
    WAVE_FIT_ITERATION(release, a);
    s.waveReady = run > 0;
    s.waveRead = false;
    return run;
}

// Interpolates linearly between source samples and gives zeros beyond the source's end. With a
// source step of 0.01 and an output step of 0.005, sample 3 has r 1.5 and so lies halfway between
// source[1] and source[2]. The peak is adjusted afterwards, on the resampled values.
void RESAMPLE_WAVE(std::vector<float>& out, const int& outputCount, const float& outputStep,
                   const std::vector<float>& source, const int& sourceCount, const float& sourceStep,
                   const int& adjust, const float& targetPeak)
{
    if (outputCount < 1) return;
    if (out.size() < std::size_t(outputCount)) out.resize(std::size_t(outputCount), 0.0f);
    const int n = std::min<int>(sourceCount, int(source.size()));
    out[0] = n > 0 ? source[0] : 0.0f;
    for (int j = 1; j < outputCount; ++j) {
        const double r = double(j) * double(outputStep) / double(sourceStep);
        const double nearest = std::round(r);
        // Steps stored as floats rarely divide exactly. Without this snap, the last of 1024 source
        // samples could come out at r 1023.00001, take k 1024 and be written as 0.
        if (std::abs(r - nearest) < 1e-3) {
            const int k = int(nearest);
            out[std::size_t(j)] = k < n ? source[std::size_t(k)] : 0.0f;
            continue;
        }
        const int k = int(r) + 1;
        if (k < n) {
            const double f = r - double(k - 1);
            out[std::size_t(j)] = float(source[std::size_t(k - 1)] + (source[std::size_t(k)] - source[std::size_t(k - 1)]) * f);
        } else {
            out[std::size_t(j)] = 0.0f;
        }
    }
    if (adjust != 0 && targetPeak != 0.0f) SCALE_TO_MAX(out, outputCount, targetPeak);
}

void SCALE_TO_MAX(std::vector<float>& values, const int& n, const float& peak)
{
    const std::size_t m = std::min(values.size(), std::size_t(std::max(n, 0)));
    float largest = 0.0f;
    for (std::size_t i = 0; i < m; ++i) largest = std::max(largest, std::abs(values[i]));
    // A wave of zeros has no factor that reaches the peak and is left alone. Otherwise signs are
    // kept: 2 and -5 with peak 100 are multiplied by 20 and become 40 and -100.
    if (largest == 0.0f) return;
    const float f = peak / largest;
    for (std::size_t i = 0; i < m; ++i) values[i] *= f;
}

// mode goes in as 1 to take the values, and otherwise to check the file and get its count and
// step; it comes out as 0, or as -1 for a file that cannot be used. The other outputs are written
// only after the whole read has succeeded.
void READ_SUPERPOSE_WAVE(int& mode, const std::string& name, const int& length, int& n, std::vector<float>& values,
                         float& step, const float& peak)
{
    const int wanted = mode;
    int m = 0, N = 0;
    float dt = 0.0f, maximum = 0.0f;
    READ_WAVE_FILE(m, name, length, N, dt, Vec1<float>(), maximum);
    if (m != 0) {
        mode = -1;
        return;
    }
    std::vector<float> read;
    try {
        read.assign(std::size_t(std::max(N, 0)), 0.0f);
    } catch (const std::bad_alloc&) {
        m = -1;
    }
    // The values are read in both modes, so that a broken file is known
    // before anything is taken from it.
    if (m == 0) {
        m = 1;
        READ_WAVE_FILE(m, name, length, N, dt, Vec1<float>(read), maximum);
    } else {
        int close = 1;
        READ_WAVE_FILE(close, name, length, N, dt, Vec1<float>(), maximum);
    }
    if (m != 0) {
        mode = -1;
        return;
    }
    n = N;
    step = dt;
    if (wanted == 1) {
        SCALE_TO_MAX(read, N, peak);
        values = std::move(read);
    }
    mode = 0;
}

// Adds the other wave from its start time on, scaled so that its largest value among the samples
// that fall within the output equals peak. A start at or beyond the last output sample, or a step
// that is not positive, changes nothing.
void SUPERPOSE_WAVE(std::vector<float>& out, const int& outputCount, const float& outputStep,
                    const std::vector<float>& added, const int& n, const float& addedStep, const float& start,
                    const float& peak)
{
    if (!(outputStep > 0.0f) || !(addedStep > 0.0f) || outputCount < 1) return;
    // b counts samples from 1: a start of 1 s at a step of 0.5 s gives 3, so the first sum goes to
    // out[2], the sample at 1 s.
    const int b = int(start / outputStep) + 1;
    if (b >= outputCount || b < 1) return;
    const int count = std::min(outputCount, int(out.size()));
    const int m = std::min<int>(n, int(added.size()));
    std::vector<float> v(std::size_t(std::max(count - b + 1, 0)), 0.0f);
    float e = 0.0f;
    for (int i = b; i <= count; ++i) {
        // τ from its index, not summed step by step: no drift over a long
        // record.
        const double r = double(i - b + 1) * double(outputStep) / double(addedStep);
        const int k = int(r) + 1;
        float value = 0.0f;
        if (k < m) {
            const double f = r - double(k - 1);
            value = float(added[std::size_t(k - 1)] + (added[std::size_t(k)] - added[std::size_t(k - 1)]) * f);
        }
        v[std::size_t(i - b)] = value;
        e = std::max(e, std::abs(value));
    }
    // READ_SUPERPOSE_WAVE scaled the whole record, but interpolation or a cut end can lose its
    // peak, so the factor is taken anew: 80 found for a peak of 200 gives 2.5.
    const float factor = e != 0.0f ? peak / e : 0.0f;
    for (int i = b; i <= count; ++i) out[std::size_t(i - 1)] += factor * v[std::size_t(i - b)];
}

const char* superpose_refusal(const OutputInput& in)
{
    if (in.superpose != 1) return nullptr;
    if (in.superposePeak <= 0.0f) return "エラー：追加用の地震波の最大加速度が設定されていません。";
    if (in.superposeStart < 0.0f) return "エラー：追加用の地震波の初期時間が負になっています。";
    if (in.superposeStart > float(in.outputCount) * in.outputStep)
        return "エラー：追加用の地震波の初期時間が出力時間より大きくなっています。";
    if (in.superposeShownName.empty()) return "エラー：追加用の地震波のファイル名が設定されていません。";
    return nullptr;
}

namespace {

// The shortest text that reads back to the float.
std::string shortest(float v)
{
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

}  // namespace

// Offers the analysis step and count unless the file's four decimals cannot hold the step. Then
// the held step takes over and the count covers the same duration: 1024 samples at 0.00512 s last
// 5.24288 s, which is 1028 samples at 0.0051 s.
OutputDefaults default_output(const QuakegenState& s)
{
    OutputDefaults d;
    d.step = s.display.dt;
    d.count = s.params.NN;
    const float held = WAVE_FILE_STEP(d.step);
    // A step the file would hold as 0 is offered unchanged; output_step_refusal turns it down
    // later.
    if (held == d.step || !(held > 0.0f)) return d;
    // As many samples of the held step as the wave's duration takes.
    const double duration = double(s.params.NN) * double(s.display.dt);
    d.step = held;
    // The small addition keeps a quotient that rounding left just under a whole number from losing
    // a sample.
    d.count = std::max(1, int(std::floor(duration / double(held) + 1e-6)));
    d.note = "解析の時間刻み " + shortest(s.display.dt) + " 秒はファイル（小数点以下4桁）に書けないため、\n" +
             text::c_format("%.4f", double(held)) + " 秒の " + std::to_string(d.count) + " 個に補間して出力します";
    return d;
}

std::string output_step_refusal(float step)
{
    const float held = WAVE_FILE_STEP(step);
    // A step that is not positive gets no message here, because output_refusal tests it first with
    // a message of its own.
    if (held == step || !(step > 0.0f)) return {};
    // The nearest step the field holds, or its smallest.
    const float choose = held > 0.0f ? held : 0.0001f;
    return "エラー：ファイルの時間刻みは小数点以下4桁で書かれるため、" + shortest(step) +
           " 秒は書けません。\n" + text::c_format("%.4f", double(choose)) +
           " 秒など、小数点以下4桁で表せる増分時間を入力して下さい";
}

// The title has to stay on one line, so a line break becomes blanks, two of them for a CR LF pair.
std::string output_title(const std::string& comment)
{
    std::string t = comment;
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    t.resize(text::cut_length(t, 100));
    return t;
}

const char* const MSG_FIELD_OUTPUT_STEP = "エラー：ファイル出力のための dt は正の値を入力して下さい";
const char* const MSG_FIELD_OUTPUT_COUNT = "エラー：ファイル出力のための NN は１以上１３１０７２以下を入力して下さい";
const char* const MSG_FIELD_OUTPUT_PEAK = "エラー：振幅の調整の最大加速度は正の値を入力して下さい";
const char* const MSG_FIELD_SUPERPOSE_START = "エラー：重ね合わせの開始時刻は数値を入力して下さい";
const char* const MSG_FIELD_SUPERPOSE_PEAK = "エラー：重ね合わせの最大加速度は数値を入力して下さい";

std::string output_refusal(const OutputInput& in)
{
    if (!(in.outputStep > 0.0f) || !std::isfinite(in.outputStep)) return MSG_FIELD_OUTPUT_STEP;
    if (std::string m = output_step_refusal(in.outputStep); !m.empty()) return m;
    if (in.outputCount < 1 || in.outputCount > WAVE_LONGEST) return MSG_FIELD_OUTPUT_COUNT;
    if (in.adjust == 1 && !(in.targetPeak > 0.0f)) return MSG_FIELD_OUTPUT_PEAK;
    if (const char* m = superpose_refusal(in)) return m;
    return {};
}

// Resamples as PrepareOutput does, but without adjustment or superposition, to show what
// interpolation alone does to the peak. 0 stands for no file wave: nothing ready, a step or count
// out of range, or no soil result for the soil choice.
float output_peak(const QuakegenState& s, int waveChoice, float step, int count)
{
    if (!s.waveReady || count < 1 || count > WAVE_LONGEST || !(step > 0.0f) || !std::isfinite(step)) return 0.0f;
    const std::vector<float>& source = waveChoice == 1 ? s.soil.TargetLayerWave : s.BaseWave;
    if (waveChoice == 1 && (!s.soilResultReady || source.size() < std::size_t(s.params.NN))) return 0.0f;
    std::vector<float> wave(std::size_t(count) + 1, 0.0f);
    RESAMPLE_WAVE(wave, count, step, source, s.params.NN, s.display.dt, 0, 0.0f);
    float peak = 0.0f;
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::fabs(wave[std::size_t(i)]));
    return peak;
}

// Differences under 0.05 % stay unsaid: for 400 gal that is less than 0.2 gal.
std::string output_peak_note(float analysisPeak, float filePeak)
{
    // A file peak of 0 is no file wave (a step or count it cannot take),
    // not a wave resampled to nothing.
    if (!(analysisPeak > 0.0f) || !(filePeak > 0.0f) || std::fabs(filePeak - analysisPeak) < 0.0005f * analysisPeak)
        return {};
    return "ファイルの dt・NN への補間で最大加速度は " + text::c_format("%.2f", double(analysisPeak)) + " gal から " +
           text::c_format("%.2f", double(filePeak)) + " gal になります";
}

// Adjustment comes before superposition, so the sum may exceed the target peak. out is replaced
// only on success, but s keeps the requested step and count even when the added file is then
// refused. superpose_name, when given, wins over the path in the input.
const char* PrepareOutput(QuakegenState& s, const OutputInput& in, std::vector<float>& out,
                          const std::string& superpose_name)
{
    if (!s.waveReady) return MSG_WAVE_FIRST;
    if (in.waveChoice == 1 && (!s.soilResultReady || s.soil.TargetLayerWave.size() < std::size_t(s.params.NN)))
        return MSG_SOIL_FIRST;
    if (in.outputCount < 1 || in.outputCount > WAVE_LONGEST || !(in.outputStep > 0.0f)) return MSG_OUTPUT_SIZE;
    if (!output_step_refusal(in.outputStep).empty()) return MSG_OUTPUT_STEP;
    std::vector<float> wave;
    try {
        wave.assign(std::size_t(in.outputCount) + 1, 0.0f);
    } catch (const std::bad_alloc&) {
        return MSG_NO_MEMORY;
    }
    s.params.outputStep = in.outputStep;
    s.outputCount = in.outputCount;
    // The target layer's wave is the site response of the same base wave,
    // at the same step over at least as many samples.
    const std::vector<float>& source = in.waveChoice == 1 ? s.soil.TargetLayerWave : s.BaseWave;
    RESAMPLE_WAVE(wave, in.outputCount, in.outputStep, source, s.params.NN, s.display.dt, in.adjust, in.targetPeak);
    wave.resize(std::size_t(in.outputCount));
    if (in.superpose == 1) {
        const std::string& name = superpose_name.empty() ? in.superposePath : superpose_name;
        if (name.empty()) return MSG_SUPERPOSE_UNREADABLE;
        int mode = 1, n = 0;
        float step = 0.0f;
        std::vector<float> added;
        READ_SUPERPOSE_WAVE(mode, name, int(name.size()), n, added, step, in.superposePeak);
        if (mode != 0) return MSG_SUPERPOSE_UNREADABLE;
        SUPERPOSE_WAVE(wave, in.outputCount, in.outputStep, added, n, step, in.superposeStart, in.superposePeak);
    }
    // Tested last, so that it covers what interpolation, scaling and the added wave produced
    // together.
    if (!std::all_of(wave.begin(), wave.end(), [](float v) { return std::isfinite(v); })) return MSG_WAVE_NOT_FINITE;
    out = std::move(wave);
    return nullptr;
}

const char* chosen_path_refusal(const std::string& path)
{
    if (path.empty()) return MSG_EMPTY_PATH;
    // A blank anywhere is refused, in a folder name as well as in the file's own.
    if (path.find(' ') != std::string::npos) return MSG_BLANK_PATH;
    return nullptr;
}

const char* dialog_file_name_refusal(const std::string& name)
{
    if (name.empty()) return " Error! File-name is blank. Please input file-name ";
    if (name.find(' ') != std::string::npos) return " Error!! Fail to change CString-file-name to char-file-name. ";
    return nullptr;
}

// Puts a recorded wave in the place of a generated one and returns an empty string on success.
// Like ReadTargetSpectrum it reads in two calls, the count first. The refusals come before take,
// so a file that fails leaves the present wave in place.
std::string ReadBaseWave(QuakegenState& s, const std::string& path)
{
    int mode = 0, N = 0;
    float dt = 0.0f, maximum = 0.0f;
    READ_WAVE_FILE(mode, path, int(path.size()), N, dt, Vec1<float>(), maximum);
    if (mode != 0) return WAVE_FILE_MESSAGE(MSG_OPEN_FAILED, path, int(path.size()));
    // A record of no samples is no base wave: refused as a file that holds
    // none, before any array is sized on it; one too short to analyse says
    // how many values it holds.
    if (N < WAVE_SHORTEST) {
        int close = 1;
        READ_WAVE_FILE(close, path, int(path.size()), N, dt, Vec1<float>(), maximum);
        if (N < 1) return WAVE_FILE_MESSAGE(MSG_OPEN_FAILED, path, int(path.size()));
        const std::size_t slash = path.rfind('/');
        return WAVE_TOO_SHORT_MESSAGE(slash == std::string::npos ? path : path.substr(slash + 1), N);
    }
    int NN = N;
    // From here NN is the array length and N the record's own. The view for the values covers N,
    // so NN must not fall below it; samples after N keep the zeros of allocate.
    WAVE_ARRAY_SIZE(NN);
    const int NF = NN / 2 + 1;
    WorkArrays w;
    if (!allocate(w, NN, NF, std::max(s.iterationLimit, 1))) {
        int close = 1;
        READ_WAVE_FILE(close, path, int(path.size()), N, dt, Vec1<float>(), maximum);
        return MSG_NO_MEMORY;
    }
    mode = 1;
    READ_WAVE_FILE(mode, path, int(path.size()), N, dt, Vec1<float>(w.base.data(), std::size_t(N)), maximum);
    if (mode != 0) return WAVE_FILE_MESSAGE(MSG_READ_FAILED, path, int(path.size()));
    INPUT_WAVE_SPECTRUM(Vec1<const float>(w.base), NN, Vec1<float>(w.fourier));
    // The peak velocity of the wave as the generation takes it of its own.
    float vmax = 0.0f, dmax = 0.0f;
    {
        // Only the N recorded values go in, not the padding, whereas the duration shown below
        // counts NN samples.
        std::vector<float> v(static_cast<std::size_t>(N)), d(static_cast<std::size_t>(N));
        GROUND_MOTION_MAXIMA(dt, N, Vec1<const float>(w.base.data(), std::size_t(N)), Vec1<float>(v), Vec1<float>(d),
                             vmax, dmax);
    }
    take(s, w);
    s.params.NN = NN;
    s.NF = NF;
    s.maxAcceleration = maximum;
    s.maxVelocity = vmax;
    s.display.dt = dt;
    s.display.duration = float(NN) * dt;
    s.display.count = NN;
    s.display.amax = maximum;
    s.display.vmax = vmax;
    s.display.passCount = 0;
    s.display.status.clear();
    s.FitMeasures = {};
    s.passIndex = s.graphPassIndex = 0;
    s.waveReady = true;
    s.waveRead = true;
    s.waveTitle = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    // The bedrock wave and its Fourier spectrum come from the file; target, envelope and response
    // belong to a generation, so their graphs are withdrawn.
    s.graphValid[0] = 1;
    for (int g = GRAPH_TARGET; g <= GRAPH_RESPONSE; ++g) s.graphValid[std::size_t(g)] = 0;
    s.graphValid[GRAPH_FOURIER] = 1;
    s.WorkflowStage = STAGE_WAVE_EXISTS;
    return {};
}

}  // namespace qg::app
