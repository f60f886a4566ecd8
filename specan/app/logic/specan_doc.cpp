// specan/app/logic/specan_doc.cpp, namespace sa::app
#include "specan/app/logic/specan_doc.h"

#include <array>
#include <cstdint>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "platform/text/text.h"

#include "casehub/dcalcl.h"
#include "specan/core/fourier.h"
#include "specan/core/wave_input.h"
#include "waves/wave_file.h"

namespace sa::app {

namespace {

const char* const MSG_NOT_FINITE = "エラー：　解析結果が実数の範囲を超えました";

// Bounds T0 to T10 and the intervals between them. A zero leaves its range out, so eight ranges
// take part: seven of 20 periods, then 6.4 to 10 at 0.32 with 11, which makes 152 periods with T0
// itself.
const std::array<float, 11> DEFAULT_BOUNDS{0.05f, 0.1f, 0.2f, 0.4f, 0.8f, 1.6f, 3.2f, 6.4f, 10.0f, 0.0f, 0.0f};
const std::array<float, 10> DEFAULT_STEPS{0.0025f, 0.005f, 0.01f, 0.02f, 0.04f, 0.08f, 0.16f, 0.32f, 0.0f, 0.0f};

// Sizes a vector, false when the memory is not there.
bool sized(std::vector<float>& v, std::size_t n)
{
    // The vector comes back zero-filled. The stop-motion sums in capture_stop_motion build on
    // those zeros.
    try {
        v.assign(n, 0.0f);
        return true;
    } catch (const std::bad_alloc&) {
        // A failed vector gives back what it held before, so the caller finds it empty and not at
        // an old size.
        v.clear();
        v.shrink_to_fit();
        return false;
    }
}

bool allocate_wave(WaveArrays& w, int n)
{
    // The old arrays are released before the new ones are requested, so both sets never have to
    // fit in memory at once. The first failure stops the chain, and `allocated` stays false.
    w = {};
    const std::size_t c = std::size_t(std::max(n, 0));
    w.allocated = sized(w.acc, c) && sized(w.dispTd, c) && sized(w.velTd, c);
    return w.allocated;
}

// The range from bound k − 1 to k takes part.
bool range_in(const std::array<float, 12>& b, const std::array<float, 12>& s, int k)
{
    // The interval of range k is stored under its lower bound, hence k - 1. Zero is compared
    // exactly because it marks an unused entry and is not a measured value.
    return b[std::size_t(k)] != 0.0f && s[std::size_t(k - 1)] != 0.0f;
}

int range_points(const std::array<float, 12>& b, const std::array<float, 12>& s, int r)
{
    // Rounds to the nearest whole number, so a single-precision quotient just under 20 still
    // counts 20 periods. From 6.4 to 10 at 0.32 the quotient is 11.25 and counts 11.
    const float q = (b[std::size_t(r + 1)] - b[std::size_t(r)]) / s[std::size_t(r)];
    return int(double(q) + 0.5);
}

AnimationWork work_of(AnimationArrays& a)
{
    // The eight work vectors go over in index order, so the order here has to match the members of
    // AnimationWork.
    auto v = [&](int k) { return Vec1<float>(a.work[std::size_t(k)]); };
    return AnimationWork{v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7)};
}

int call_anim(SpecanDoc& d, int step)
{
    // Step 0 is the initialising call of animation_start, and the ticks pass 1 and up. The axis,
    // tick, WaveMax and wave arrays are the ones the response spectra use, so both calculations
    // share one period axis.
    int status = 0;
    RESPON_ANIM(d.animDamping, Vec1<const float>(d.response.periods), d.periodCount, Vec1<const float>(d.wave.acc),
                d.timeStep, d.pointCount, Vec1<float>(d.anim.disp), Vec1<float>(d.anim.vel), Vec1<float>(d.anim.acc),
                Vec1<float>(d.anim.energy), Vec1<float>(d.response.axis), Vec1<float>(d.tickPositions.data(), PERIOD_TICKS),
                Vec1<int>(d.tickLabels.data(), PERIOD_TICKS), Vec1<float>(d.tickValues.data(), PERIOD_TICKS),
                Vec1<float>(d.WaveMax.data(), 3), Vec1<float>(d.wave.dispTd), Vec1<float>(d.wave.velTd), step,
                work_of(d.anim), d.linearPeriodAxis, status);
    return status;
}

}  // namespace

ResponseInput::ResponseInput() { load_period_table(*this, 0); }

void load_period_table(ResponseInput& in, int long_period)
{
    // Both tables start from the defaults, so switching back from the long one leaves nothing of
    // it behind. The long table keeps the first three ranges, refines the others to 0.01 s and
    // opens a ninth up to 12 s, which gives 1221 periods.
    in.bounds = DEFAULT_BOUNDS;
    in.steps = DEFAULT_STEPS;
    if (long_period) {
        in.bounds[9] = 12.0f;
        for (int k = 3; k <= 8; ++k) in.steps[std::size_t(k)] = 0.01f;
    }
}

PeriodTable build_period_table(const std::array<float, 12>& b, const std::array<float, 12>& s)
{
    // Works in two passes: the first counts the periods and checks that the ranges join up, the
    // second writes the list. The count starts at 1 for the first bound, which belongs to no
    // range.
    PeriodTable t;
    double count = 1;
    int last_in = 0;
    for (int k = 1; k <= 11; ++k) {
        // A range left out does not move last_in, so the next range in use no longer follows it
        // and clears `closed`. Unused ranges at the end do no harm.
        if (!range_in(b, s, k)) continue;
        ++t.ranges;
        const int m = range_points(b, s, k - 1);
        count += m;
        // The list takes the ranges from the first on; a range after a gap,
        // or one that counts no period, would make it disagree with the count.
        if (k != last_in + 1 || m < 1) t.closed = false;
        last_in = k;
    }
    t.count = int(count);
    // The list stays empty here although count is set, so callers have to look at `closed` before
    // they use either.
    if (!t.closed) return t;
    t.periods.push_back(b[0]);
    for (int r = 0; r < t.ranges; ++r) {
        const int m = range_points(b, s, r);
        // Each period is worked out from the range's lower bound and not from the period before
        // it, so rounding errors do not add up. The upper bound is not forced in: the last default
        // range ends at 6.4 + 11 × 0.32 = 9.92, not 10.
        for (int j = 1; j <= m; ++j) t.periods.push_back(float(j) * s[std::size_t(r)] + b[std::size_t(r)]);
    }
    return t;
}

int damping_count_of(const std::array<float, 6>& dampings)
{
    // One place is counted for the undamped spectrum. The dialog's 0, 2, 5, 10, 0, 0 holds three
    // non-zero values and gives 4, so the first four entries are calculated.
    const int nonzero = int(std::count_if(dampings.begin(), dampings.end(), [](float h) { return h != 0.0f; }));
    // Six non-zero values would count seven: there are six.
    return std::min(1 + nonzero, 6);
}

int shown_spectrum_count(int nfft, float dt, int frequency_axis, float max_frequency)
{
    const int half = int(float(nfft) * 0.5f);
    // The period form, and a maximum frequency of 0, show the whole half.
    if (frequency_axis != 1 || max_frequency == 0.0f) return half;
    // Spectrum entries lie 1 / (nfft × dt) apart, so this is the number up to max_frequency: 4096
    // × 0.01 × 10 = 409.6 gives 409. A maximum above the half-length limit falls back to the half.
    const int n = int(float(nfft) * dt * max_frequency);
    return float(n) > float(nfft) * 0.5f ? half : n;
}

// A weight of 1 marks a stop-motion sample still open; capture_stop_motion sets it to 0 when the
// sample is complete.
SpecanDoc::SpecanDoc() { stmAverageCount.fill(1.0f); }

SpecanState SpecanDoc::guard_state() const
{
    SpecanState s;
    s.wave_loaded = waveLoaded;
    s.fourier_ready = fourierReady;
    s.response_ready = responseReady;
    s.animation_running = animState == 1;
    s.wave_arrays = wave.allocated;
    s.analysis_done = AnalysisDone;
    s.stm_count = stmCount;
    // Samples of an animation sized for other counts were not taken for these.
    s.stm_taken = animation_current() ? stmTaken : -1;
    return s;
}

bool SpecanDoc::animation_current() const
{
    return anim.allocated && anim.periodCount == periodCount && anim.sampleCount == stmCount;
}

bool load_startup(SpecanDoc& d)
{
    std::string path, label;
    int n = 0, code = 0;
    float dt = 0.0f, target = 0.0f;
    int status = 0;
    // The reader works in two steps chosen by status: 0 opens the file and returns its size and
    // step, 1 reads the values. The open step has no values to store, so it gets an empty array.
    std::vector<float> none;
    READ_SYSDAT(status, path, n, dt, Vec1<float>(none), label, target, code);
    if (status != 0) return false;
    // A start-up record too short to analyse is no record to start with
    // (the values step closes its file).
    if (n < qg::WAVE_SHORTEST) {
        status = 1;
        float unused = 0.0f;
        READ_SYSDAT(status, path, n, dt, Vec1<float>(none), label, unused, code);
        return false;
    }
    d.startupLabel = label;
    d.startupTargetMax = target;
    d.startupCode = code;
    // The highest frequency the sampling can represent: 0.01 s gives 50 Hz. A zero step leaves the
    // setting as it was.
    if (dt != 0.0f) d.maxFrequency = 1.0f / (2.0f * dt);
    if (!allocate_wave(d.wave, n)) return false;
    status = 1;
    // The same argument brings the target maximum out of the open step and the record's maximum
    // out of the values step, so the second read gets a variable of its own.
    float record_max = 0.0f;
    READ_SYSDAT(status, path, n, dt, Vec1<float>(d.wave.acc), label, record_max, code);
    if (status != 0) return false;
    d.startupRecordMax = record_max;
    d.pointCount = n;
    d.timeStep = dt;
    // Set after the values are in, so a failure on the way here does not mark a record as loaded.
    d.startupLoaded = d.waveLoaded = true;
    d.fourierReady = d.responseReady = false;
    d.recordDuration = float(n) * dt;
    d.panelReady[0] = 1;
    // The first 50 characters of the path, after their last non-blank one.
    std::string shown = path.substr(0, std::min<std::size_t>(path.size(), 50));
    const std::size_t last = shown.find_last_not_of(' ');
    // A name of blanks alone keeps one blank, and an empty one stays empty.
    shown = last == std::string::npos ? shown.substr(0, std::min<std::size_t>(shown.size(), 1)) : shown.substr(0, last + 1);
    d.waveFileName = shown;
    return true;
}

std::string load_wave(SpecanDoc& d, const std::string& chosen, const std::string& name)
{
    // The reader takes names of at most 100 characters: a longer path is
    // read from its own folder, which becomes the current one.
    std::string path = chosen;
    if (path.size() > std::size_t(SA_PATH_WIDTH)) {
        // Without a folder to cut off, or with a file name that is too long by itself, changing
        // folder would not shorten the name enough.
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos || path.size() - slash - 1 > std::size_t(SA_PATH_WIDTH))
            return "エラー：　ファイルの名前が長すぎます";
        std::error_code error;
        // A slash in first place leaves an empty folder part, so the root is named outright. The
        // folder changes for the whole process, and relative paths resolve from it afterwards; the
        // error code form reports failure without throwing.
        std::filesystem::current_path(text::os_path(slash == 0 ? std::string("/") : path.substr(0, slash)), error);
        if (error) return "エラー：　ファイルが開けません";
        path = path.substr(slash + 1);
    }
    int status = 0, n = 0;
    float dt = 0.0f;
    std::vector<float> none;
    READ_WAVE_FILE_SA(status, path, int(path.size()), n, dt, Vec1<float>(none));
    if (status != 0 || n < 1 || dt <= 0.0f) {
        // The open step leaves the file open on N = 0: the values step closes it.
        if (status == 0) {
            status = 1;
            READ_WAVE_FILE_SA(status, path, int(path.size()), n, dt, Vec1<float>(none));
        }
        return qg::WAVE_FILE_MESSAGE("エラー：　ファイルが開けません", path, int(path.size()));
    }
    if (n < qg::WAVE_SHORTEST) {
        status = 1;
        READ_WAVE_FILE_SA(status, path, int(path.size()), n, dt, Vec1<float>(none));
        return qg::WAVE_TOO_SHORT_MESSAGE(name, n);
    }
    // Read into arrays of their own first: a failed read leaves the record
    // that was loaded, with the arrays it was read into.
    WaveArrays next;
    if (!allocate_wave(next, n)) return MSG_NO_MEMORY;
    status = 1;
    READ_WAVE_FILE_SA(status, path, int(path.size()), n, dt, Vec1<float>(next.acc));
    if (status != 0) return qg::WAVE_FILE_MESSAGE(" エラー：ファイルが開けません", path, int(path.size()));
    // No refusal follows this point, so the document passes from the old record to the new one as
    // a whole.
    d.wave = std::move(next);
    d.waveFileName = name;
    d.pointCount = n;
    d.timeStep = dt;
    d.waveLoaded = true;
    // The Fourier and response settings were sized for the old record, so both have to be
    // confirmed again before an analysis.
    d.fourierReady = d.responseReady = d.startupLoaded = d.AnalysisDone = false;
    d.recordDuration = float(n) * dt;
    d.panelReady = {1, 0, 0, 0, 0};
    // The same interval as steps and as seconds, 0.1 s at a step of 0.01 s. animation_tick counts
    // by drawInterval.
    d.drawIntervalSteps = 10;
    d.drawIntervalSeconds = 10.0f * dt;
    d.drawInterval = 10;
    d.animationView = false;
    // Arrays of the old record's counts are not drawn or written again.
    d.fourier = {};
    d.response = {};
    d.anim = {};
    return {};
}

const char* const MSG_FIELD_POINTS = "エラー：　解析範囲のデータ数は１以上、全ステップ数以下として下さい";
const char* const MSG_FIELD_BAND_WIDTH =
    "エラー：スペクトルウインドウのバンド幅は０以上（Hz、０はウインドウなし）を入力して下さい";
const char* const MSG_FIELD_START_TIME = "エラー：STEP from（SEC.）は０以上、記録の長さ未満を入力して下さい";

namespace {

// %g drops trailing zeros, so the messages show 0.01 and not 0.010000.
std::string seconds(double v) { return text::c_format("%g", v); }

}  // namespace

std::string fourier_refusal(const FourierInput& in)
{
    // The comparisons here are written as negations so that a NaN, which fails every comparison,
    // is refused as well. Infinity passes the comparison and needs its own test.
    if (!(in.timeStep > 0.0f) || !std::isfinite(in.timeStep))
        return "エラー：増分時間が正の値ではありません。正しい地震波を読み込んで下さい";
    // A record longer than the longest transform can still be used in part, and the message gives
    // the smaller of the two limits.
    const int most = std::min(in.totalSteps, FFT_LONGEST_SA);
    if (in.points < 1 || in.points > most)
        return std::string(MSG_FIELD_POINTS) + "（１〜" + std::to_string(most) + "）";
    const double length = double(in.totalSteps) * double(in.timeStep);
    if (!(in.startTime >= 0.0f) || !(double(in.startTime) < length))
        return std::string(MSG_FIELD_START_TIME) + "（０〜" + seconds(length) + " 秒）";
    // Checked in samples, since the start time and the count can each be valid while their sum is
    // not. With 5000 samples at 0.01 s, a start at 40 s skips 4000 and leaves 1000, so 2048 is
    // refused and 1000 is accepted. The 64-bit sum cannot overflow.
    const int skipped = fourier_window_start(in.startTime, in.timeStep);
    if (std::int64_t(skipped) + in.points > in.totalSteps)
        return "エラー：STEP from " + seconds(in.startTime) + " 秒からの解析範囲 " + std::to_string(in.points) +
               " 個が記録の終わりを越えます。全ステップ数 " + std::to_string(in.totalSteps) + " のうち、" +
               std::to_string(skipped) + " 個より後は " + std::to_string(in.totalSteps - skipped) +
               " 個です。解析範囲のデータ数かSTEP fromを小さくして下さい";
    if (!(in.bandWidth >= 0.0f) || !std::isfinite(in.bandWidth)) return MSG_FIELD_BAND_WIDTH;
    return {};
}

int fourier_window_start(float startTime, float timeStep)
{
    // Also keeps a zero step from reaching the division into steps.
    if (!(startTime > 0.0f) || !(timeStep > 0.0f)) return 0;
    return casehub::run_step_count(0.0, double(startTime), double(timeStep));
}

FourierInput fourier_dialog_input(const SpecanDoc& d, const FourierInput& kept)
{
    FourierInput in = kept;
    in.timeStep = d.timeStep;
    in.totalSteps = d.pointCount;
    in.points = d.pointCount;
    // load_wave clears fourierReady, so a new record opens on its full length. Band width, window
    // and filter come from the kept values either way.
    if (d.fourierReady) {
        in.points = d.fourierPointCount;
        in.startTime = d.fourierStartTime;
    }
    return in;
}

std::string apply_fourier(SpecanDoc& d, const FourierInput& in)
{
    // More samples than the record holds, or than the longest transform.
    if (in.points < 1 || in.points > d.pointCount || in.points > FFT_LONGEST_SA)
        return "エラー：　解析範囲のデータ数は１以上、全ステップ数以下として下さい";
    // The record's own length and step replace those in the input, so the check holds for the
    // record loaded now even if the dialog's values came from another.
    FourierInput against = in;
    against.totalSteps = d.pointCount;
    against.timeStep = d.timeStep;
    if (const std::string m = fourier_refusal(against); !m.empty()) return m;
    d.fourierStartTime = in.startTime;
    d.fourierPointCount = in.points;
    d.parzenWindow = in.window;
    d.kurataFilter = in.filter;
    d.bandWidth = in.bandWidth;
    // A band width of 0 means no smoothing, whatever window the dialog chose.
    if (d.bandWidth == 0.0f) d.parzenWindow = 0;
    FFT_LENGTH_SA(d.fourierPointCount, d.fftLength);
    // Back to the frequency form with the whole half shown; a maximum frequency takes effect again
    // at the next apply_graph.
    d.ShownSpectrumCount = int(float(d.fftLength) * 0.5f);
    d.frequencyAxis = 1;
    FourierArrays f;
    const std::size_t n = std::size_t(d.fftLength);
    // raw and smooth take three values per transform point, dispFd and velFd one.
    f.allocated = sized(f.raw, 3 * n) && sized(f.dispFd, n) && sized(f.velFd, n) && sized(f.smooth, 3 * n);
    // Moved in even when an allocation failed: fftLength has already changed, and spectra of the
    // old length must not stay beside it.
    d.fourier = std::move(f);
    if (!d.fourier.allocated) {
        d.fourierReady = false;
        return MSG_NO_MEMORY;
    }
    d.AnalysisDone = false;
    d.fourierReady = true;
    return {};
}

namespace {

// At 100 % the damping is critical and an oscillator no longer swings, so the top is excluded
// while 0 is allowed.
bool damping_possible(float percent) { return std::isfinite(percent) && percent >= 0.0f && percent < 100.0f; }

}  // namespace

const char* const MSG_FIELD_DAMPING = "!! 減衰係数は 0 以上 100 未満（%）で入力して下さい。";

const char* damping_refusal(const std::array<float, 6>& percent)
{
    for (float p : percent)
        if (!damping_possible(p)) return MSG_FIELD_DAMPING;
    return nullptr;
}

const char* animation_damping_refusal(float percent)
{
    return damping_possible(percent) ? nullptr : "!! 減衰定数は 0 以上 100 未満（%）で入力して下さい。";
}

std::string response_table_refusal(const ResponseInput& in)
{
    const auto name = [](int k) { return "T" + std::to_string(k); };
    // Names the interval by its two bounds, so interval(0) reads T0〜T1.
    const auto interval = [&](int k) { return "間隔（秒）" + name(k) + "〜" + name(k + 1); };
    for (int k = 0; k < 11; ++k) {
        const float b = in.bounds[std::size_t(k)];
        if (!(b >= 0.0f) || !(b <= PERIOD_BOUND_MAX))
            return "エラー：周期分解幅 " + name(k) + " は０以上" + seconds(PERIOD_BOUND_MAX) + "秒以下を入力して下さい";
    }
    for (int k = 0; k < 10; ++k) {
        const float s = in.steps[std::size_t(k)];
        if (!(s >= 0.0f) || !std::isfinite(s)) return "エラー：" + interval(k) + " は０以上を入力して下さい";
    }
    // Every later period is built upwards from T0, so a positive T0 keeps the whole list above
    // zero.
    if (!(in.bounds[0] > 0.0f)) return "エラー：周期分解幅 T0 は０より大きく設定して下さい";
    // Follows the counting of build_period_table range by range, but stops at the first fault so
    // that the message can name the bound or interval concerned.
    int last_in = 0;
    double count = 1;
    for (int k = 1; k <= 10; ++k) {
        const float lower = in.bounds[std::size_t(k - 1)], upper = in.bounds[std::size_t(k)];
        const float s = in.steps[std::size_t(k - 1)];
        if (upper == 0.0f || s == 0.0f) continue;   // a range left out
        if (k != last_in + 1)
            return "エラー：　周期分解幅は上から続けて設定して下さい（" + name(k - 1) + "〜" + name(k) + " の上が空いています）";
        last_in = k;
        if (!(upper > lower))
            return "エラー：周期分解幅 " + name(k) + " は " + name(k - 1) + "（" + seconds(lower) + " 秒）より大きく設定して下さい";
        // Uses the rounding rule of range_points: a range has to hold at least half an interval or
        // it counts no period. A width of 0.04 s at an interval of 0.1 s gives 0.4 + 0.5 = 0.9 and
        // is refused.
        const double points = (double(upper) - double(lower)) / double(s);
        if (!(points + 0.5 >= 1.0))
            return "エラー：" + interval(k - 1) + " は " + seconds(double(upper) - double(lower)) + " 秒以下を入力して下さい";
        // Added up unrounded, so the total can differ slightly from the final count: 152.25 for
        // the default table against 152 periods.
        count += points;
        if (count > double(PERIOD_COUNT_MAX))
            return "エラー：周期の個数が " + std::to_string(PERIOD_COUNT_MAX) + " を超えます。" + interval(k - 1) +
                   " を大きくして下さい";
    }
    return {};
}

std::string apply_response(SpecanDoc& d, const ResponseInput& in)
{
    if (const char* m = damping_refusal(in.dampingPercent)) return m;
    // The dialog has 11 bounds and 10 intervals, the table 12 places each. The places left over
    // stay zero and so count as ranges left out.
    std::array<float, 12> bounds{}, steps{};
    std::copy(in.bounds.begin(), in.bounds.end(), bounds.begin());
    std::copy(in.steps.begin(), in.steps.end(), steps.begin());
    const PeriodTable t = build_period_table(bounds, steps);
    if (!t.closed) return "エラー：　周期分解幅は上から続けて設定して下さい";
    for (float p : t.periods)
        if (!(p > 0.0f)) return "エラー：　周期は０より大きく設定して下さい";
    std::array<float, 6> dampings{};
    for (std::size_t k = 0; k < 6; ++k) dampings[k] = in.dampingPercent[k] * 0.01f;
    const int count = damping_count_of(dampings);
    ResponseArrays r;
    // Spectra are stored as one row of np values per damping, and vel has one row more. With 152
    // periods and 4 dampings, disp and acc take 608 values and vel 760.
    const std::size_t np = std::size_t(t.count), nd = std::size_t(count);
    r.allocated = sized(r.periods, np + 2) && sized(r.axis, np + 2) && sized(r.disp, np * nd) &&
                  sized(r.vel, np * (nd + 1)) && sized(r.acc, np * nd);
    if (!r.allocated) {
        // The settings in force are not touched yet, but the old spectra are dropped and the
        // response settings have to be confirmed again.
        d.response = {};
        d.responseReady = false;
        return MSG_NO_MEMORY;
    }
    // The list holds exactly count periods because the table is closed; the two extra places
    // behind it stay zero.
    std::copy(t.periods.begin(), t.periods.end(), r.periods.begin());
    d.response = std::move(r);
    d.periodBounds = bounds;
    d.periodSteps = steps;
    d.dampings = dampings;
    d.dampingCount = count;
    if (in.stopMotion) {
        d.stmSmoothing = in.smoothing;
        d.stmCount = in.acceptedCount;
        d.stmTimes = in.acceptedTimes;
        d.stmColours = in.acceptedColours;
    } else {
        // The old times and colours may stay, as a count of 0 keeps the capture from reading them.
        d.stmCount = 0;
    }
    d.periodRangeCount = t.ranges;
    d.periodCount = t.count;
    d.responseReady = true;
    d.AnalysisDone = false;
    // The animation's arrays belong to the counts of its start.
    if (!d.animation_current()) d.animationView = false;
    return {};
}

namespace {

// The Parzen window of a long record asks for more lags than the weight
// table or the work arrays hold: the message names the band, the lags it
// asks for, their limit and the widest band this record takes.
std::string fourier_width_refusal(const SpecanDoc& d)
{
    // Called for the lag count it writes; that the band does not fit is already known from the
    // status of FOURIER_SPECTRUM.
    int lags = 0, limit = 0;
    PARZEN_BAND_FITS(d.bandWidth, d.timeStep, d.fftLength, lags);
    const float widest = PARZEN_WIDEST_BAND(d.timeStep, d.fftLength, limit);
    char line[320];
    std::snprintf(line, sizeof line,
                  "スペクトルウインドウのバンド幅 %g Hz は、変換長 %d × %g 秒 = %g 秒にラグ %d 個を要し、上限 %d 個を"
                  "超えます。バンド幅を %g Hz 以下として下さい",
                  double(d.bandWidth), d.fftLength, double(d.timeStep), double(float(d.fftLength) * d.timeStep), lags,
                  limit, double(widest));
    return std::string("エラー：　フーリエスペクトルを計算できません\n") + line;
}

}  // namespace

std::string run_analysis(SpecanDoc& d)
{
    int status = 0;
    // The row number passed to RESPON starts at 1, while the damping array starts at 0. Row 0 is
    // the call apply_graph makes for the axis alone.
    for (int i = 1; i <= d.dampingCount; ++i) {
        RESPON(d.dampings[std::size_t(i - 1)], Vec1<const float>(d.response.periods), d.periodCount,
               Vec1<const float>(d.wave.acc), d.timeStep, d.pointCount, Vec1<float>(d.response.disp),
               Vec1<float>(d.response.vel), Vec1<float>(d.response.acc), i, Vec1<float>(d.response.axis),
               Vec1<float>(d.tickPositions.data(), PERIOD_TICKS), Vec1<int>(d.tickLabels.data(), PERIOD_TICKS),
               Vec1<float>(d.tickValues.data(), PERIOD_TICKS), Vec1<float>(d.WaveMax.data(), 3),
               Vec1<float>(d.wave.dispTd), Vec1<float>(d.wave.velTd), d.linearPeriodAxis, d.periodAxisEnd,
               d.dampingCount, status);
        if (status != 0) return "エラー：　応答スペクトルを計算できません";
    }
    // Set before the Fourier step, so the response panels stay available when that step is
    // refused, for example for its band width.
    d.panelReady[2] = d.panelReady[3] = d.panelReady[4] = 1;
    // The window of the Fourier settings: from its start time on, within
    // the record (the settings refused any other).
    const int start = fourier_window_start(d.fourierStartTime, d.timeStep);
    if (std::size_t(start) + std::size_t(std::max(d.fourierPointCount, 0)) > d.wave.acc.size())
        return "エラー：　フーリエスペクトルを計算できません（解析範囲が記録の終わりを越えます）";
    std::array<float, 3> window_peaks{};
    float* peaks = start == 0 ? d.WaveMax.data() : window_peaks.data();
    FOURIER_SPECTRUM(d.timeStep, d.fourierPointCount, Vec1<float>(d.FourierMax.data(), 3), d.fftLength,
                     Vec1<const float>(d.wave.acc.data() + start, d.wave.acc.size() - std::size_t(start)),
                     Vec1<float>(d.fourier.raw), Vec1<float>(d.fourier.smooth), d.parzenWindow, d.bandWidth,
                     Vec1<float>(d.fourier.dispFd), Vec1<float>(d.fourier.velFd), d.kurataFilter,
                     Vec1<float>(peaks, 3), status);
    if (status == FOURIER_BAD_WIDTH) return fourier_width_refusal(d);
    if (status != 0) return "エラー：　フーリエスペクトルを計算できません";
    // A record whose spectra leave the reals (values of 1e30 gal) gives no
    // result to show or write.
    const auto finite = [](const std::vector<float>& v) {
        return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
    };
    if (!finite(d.response.acc) || !finite(d.response.vel) || !finite(d.response.disp)) {
        d.panelReady[2] = d.panelReady[3] = d.panelReady[4] = 0;
        return MSG_NOT_FINITE;
    }
    // The analysis counts as one result, so a Fourier spectrum out of range withdraws the response
    // panels too.
    if (!finite(d.fourier.raw) || !finite(d.fourier.smooth) || !finite(d.fourier.dispFd) || !finite(d.fourier.velFd)) {
        d.panelReady[2] = d.panelReady[3] = d.panelReady[4] = 0;
        return MSG_NOT_FINITE;
    }
    d.panelReady[1] = d.panelReady[0] = 1;
    // Set last, after every check has passed.
    d.AnalysisDone = true;
    return {};
}

std::string apply_graph(SpecanDoc& d, const GraphInput& in)
{
    // Places 1 to 4 follow the numbers of the spectrum panels; place 0 is not set here.
    for (std::size_t k = 0; k < 4; ++k) d.UserAxisMax[k + 1] = in.axisMax[k];
    d.NormaliseAcc = in.normaliseAcc ? 1 : 0;
    d.NormaliseVel = in.normaliseVel ? 1 : 0;
    d.NormaliseDisp = in.normaliseDisp ? 1 : 0;
    // waveKind later picks one of the three values in FourierMax, so it is held to 0 to 2.
    d.waveKind = std::clamp(in.waveKind, 0, 2);
    d.frequencyAxis = in.fourierAxis;
    d.maxFrequency = in.maxFrequency;
    // Has to follow the new axis kind and maximum frequency, which it reads.
    d.ShownSpectrumCount = shown_spectrum_count(d.fftLength, d.timeStep, d.frequencyAxis, d.maxFrequency);
    std::string message;
    if (in.responseAxis != d.linearPeriodAxis) {
        d.linearPeriodAxis = in.responseAxis;
        int status = 0;
        RESPON(d.dampings[0], Vec1<const float>(d.response.periods), d.periodCount, Vec1<const float>(d.wave.acc),
               d.timeStep, d.pointCount, Vec1<float>(d.response.disp), Vec1<float>(d.response.vel),
               Vec1<float>(d.response.acc), 0, Vec1<float>(d.response.axis),
               Vec1<float>(d.tickPositions.data(), PERIOD_TICKS), Vec1<int>(d.tickLabels.data(), PERIOD_TICKS),
               Vec1<float>(d.tickValues.data(), PERIOD_TICKS), Vec1<float>(d.WaveMax.data(), 3),
               Vec1<float>(d.wave.dispTd), Vec1<float>(d.wave.velTd), d.linearPeriodAxis, d.periodAxisEnd,
               d.dampingCount, status);
        // The message is kept and not returned at once, so the animation view is switched off in
        // either case.
        if (status != 0) message = "エラー：　応答スペクトルを計算できません";
    }
    d.animationView = false;
    return message;
}

std::string animation_start(SpecanDoc& d)
{
    d.animCurveCount = 3;
    d.animDamping = d.animDampingPercent * 0.01f;
    d.animState = 1;
    AnimationArrays a;
    // k is the number of stop-motion samples. With none, the stop arrays stay empty.
    const std::size_t np = std::size_t(d.periodCount), k = std::size_t(d.stmCount);
    bool ok = true;
    for (auto& w : a.work) ok = ok && sized(w, np);
    // Three rows of np values for each quantity, one per animated curve; row 1 is the
    // instantaneous spectrum that the capture reads.
    ok = ok && sized(a.disp, 3 * np) && sized(a.vel, 3 * np) && sized(a.acc, 3 * np) && sized(a.energy, 3 * np);
    if (ok && k > 0)
        ok = sized(a.stopDisp, k * np + 10) && sized(a.stopVel, k * np + 10) && sized(a.stopAcc, k * np + 10) &&
             sized(a.stopEnergy, k * np + 10);
    if (!ok) {
        d.anim = {};
        // The timer never starts: the animation does not count as running.
        d.animState = 0;
        return MSG_NO_MEMORY;
    }
    a.allocated = true;
    // These counts are what animation_current() compares, so a later change of the table or the
    // samples makes the arrays out of date.
    a.periodCount = d.periodCount;
    a.sampleCount = d.stmCount;
    d.anim = std::move(a);
    d.stmAverageCount.fill(1.0f);
    d.animTime = 0.0;
    d.animStep = 0;
    d.markerStep = -1;
    // Starting at 1 puts the first frame at step 10 when the interval is 10: the counter reaches 0
    // after nine ticks, the tenth draws, and then every tenth after it.
    d.drawCounter = 1;
    d.stmTaken = 0;
    // The arrays and the damping ratio have to be in the document first, since call_anim takes
    // them from there.
    if (call_anim(d, 0) != 0) {
        d.anim = {};
        d.animState = 0;
        return "エラー：　応答スペクトルを計算できません";
    }
    d.animationView = true;
    return {};
}

Tick animation_tick(SpecanDoc& d)
{
    Tick t;
    // The end is judged by the step count: a time summed in single precision
    // let one step past the record through.
    if (d.animStep + 1 >= d.pointCount || !d.animation_current()) {
        // With 1000 samples the last calculated step is 999, and the tick after it ends the
        // animation. A change of counts while it runs also ends it, before the calculation could
        // use arrays of another size.
        t.ended = true;
        return t;
    }
    ++d.animStep;
    // Multiplied out from the step and not summed, so the time does not drift over a long record.
    d.animTime = double(d.animStep) * double(d.timeStep);
    call_anim(d, d.animStep);
    // The record's last sample is always a frame: what its last steps did
    // shows before the animation ends.
    t.draw = d.drawCounter == 0 || d.animStep + 1 >= d.pointCount;
    d.drawCounter = d.drawCounter + 1 >= d.drawInterval ? 0 : d.drawCounter + 1;
    return t;
}

float spectrum_data_max(const SpecanDoc& d, int panel, bool animation)
{
    if (panel == 1 && !animation) {
        const float m = d.FourierMax[std::size_t(std::clamp(d.waveKind, 0, 2))];
        return m != 0.0f ? m : 1.0f;
    }
    const std::vector<float>& rows = animation ? (panel == 1   ? d.anim.energy
                                                  : panel == 2 ? d.anim.acc
                                                  : panel == 3 ? d.anim.vel
                                                               : d.anim.disp)
                                               : (panel == 2 ? d.response.acc : panel == 3 ? d.response.vel : d.response.disp);
    const std::size_t np = std::size_t(std::max(d.periodCount, 0));
    // Arrays that do not hold even one row, such as released ones, give the neutral top of 1.
    if (rows.size() < np) return 1.0f;
    // The rows lie one after another, so taking the first one or three of them is a single run
    // from the start. Outside the animation that is the first damping.
    const std::size_t drawn = animation ? std::size_t(std::clamp(d.animCurveCount, 1, 3)) : 1;
    const std::size_t n = std::min(rows.size(), drawn * np);
    // With no periods there is no element to read, so the search is skipped.
    const float m = n > 0 ? *std::max_element(rows.begin(), rows.begin() + std::ptrdiff_t(n)) : 0.0f;
    return m > 0.0f ? m : 1.0f;
}

void capture_stop_motion(SpecanDoc& d)
{
    const int K = std::min(d.stmCount, d.anim.sampleCount);
    if (K <= 0 || !d.animation_current()) return;
    const std::size_t np = std::size_t(d.periodCount);
    // Brought to single precision, the type of the sample times it is compared with.
    const float t = float(d.animTime), s = d.stmSmoothing;
    struct Pair {
        std::vector<float>* from;
        std::vector<float>* to;
    };
    const Pair pairs[] = {{&d.anim.energy, &d.anim.stopEnergy},
                          {&d.anim.acc, &d.anim.stopAcc},
                          {&d.anim.vel, &d.anim.stopVel},
                          {&d.anim.disp, &d.anim.stopDisp}};
    // Row 1 (the instantaneous spectrum) of each table into row j.
    auto add_row = [&](int j) {
        // Adds to the target row and does not overwrite it, which lets the smoothing below sum
        // several frames.
        for (const Pair& p : pairs)
            for (std::size_t i = 0; i < np; ++i) (*p.to)[std::size_t(j) * np + i] += (*p.from)[np + i];
    };
    if (s <= 0.0f) {
        // Without smoothing, stmTaken is also the index of the next sample. At most one is taken
        // per frame, in table order, so two samples due together fall on successive frames.
        const int j = d.stmTaken;
        if (j < K && d.stmTimes[std::size_t(j)] <= t) {
            add_row(j);
            ++d.stmTaken;
        }
        return;
    }
    for (int j = 0; j < K; ++j) {
        float& weight = d.stmAverageCount[std::size_t(j)];
        const float tj = d.stmTimes[std::size_t(j)];
        // A weight of 0 means the sample is complete; a time still ahead has not begun.
        if (weight == 0.0f || tj > t) continue;
        weight += 1.0f;
        add_row(j);
        if (tj + s <= t) {
            // The weight began at 1 and not 0, so one is taken off to get the number of frames.
            // Three frames in the window bring it from 1 to 4, and the sum is divided by 3.
            if (weight > 1.0f) weight -= 1.0f;
            for (const Pair& p : pairs)
                for (std::size_t i = 0; i < np; ++i) (*p.to)[std::size_t(j) * np + i] /= weight;
            weight = 0.0f;
            // Here stmTaken counts completed averages, and windows that overlap can finish in the
            // same frame.
            ++d.stmTaken;
        }
    }
}

void toggle_display(SpecanDoc& d)
{
    // Switching off always works; switching on needs arrays that fit the counts in force,
    // otherwise the view stays off.
    if (d.animationView) d.animationView = false;
    else d.animationView = d.animation_current();
}

}  // namespace sa::app
