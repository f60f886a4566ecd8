#include "wavetools/sinegen/logic/sine_wave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "casehub/dcalcl.h"
#include "casehub/input_values.h"
#include "platform/num/convert.h"
#include "platform/text/text.h"
#include "waves/wave_file.h"

namespace sg {

namespace {

std::string log_entry(const char* format, int k, double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, k, v);
    return buffer;
}

// N: the ceiling of T2 / dt (0 when the quotient is not positive).
int value_count(const SineParameters& p)
{
    const double q = p.T2 / p.dt;
    if (!(q > 0.0) || q > 2.0e9) return 0;
    const double whole = std::trunc(q);
    return int(whole) + (q > whole ? 1 : 0);
}

double period_of(const SineParameters& p, int k) { return p.T0 + k * p.dT; }

// The whole steps of `step` in `duration`, counted as the solvers count a
// run's steps: a quotient a rounding short of a whole number (0.9 s at
// 0.01 s divides to 89.99999999999999) is that number, so that a segment of
// whole cycles keeps its last sample and the next starts at phase zero.
// 0 when the quotient is not positive.
int whole_steps(double duration, double step) { return casehub::run_step_count(0.0, duration, step); }

// The share of a step by which the summed time may fall short of T1 and
// still be T1's step: far above the rounding of 10^6 additions, far below
// a step.
constexpr double RAMP_END_TOLERANCE = 1e-6;

}  // namespace

double AmplitudeFunction(const SineParameters& p, double t)
{
    switch (p.type) {
    case 1: return p.c * std::exp(t);
    case 2: return p.c * t;
    case 3: return p.c * t * t;
    case 4: return p.c * t * t * t;
    default: return p.c;
    }
}

namespace {

// The tests that need no wave, in the order of ValidateInput.
int field_checks(const SineParameters& p)
{
    if (!(p.c > 0.0)) return SINE_BAD_AMPLITUDE;
    if (p.type < 0 || p.type > 4) return SINE_BAD_TYPE;
    if (!(p.T0 > 0.0)) return SINE_BAD_PERIOD;
    // A negative step is a wrong step, whatever T1 and T2 are: naming their
    // relation would send the user to the wrong field.
    if (!(p.dt > 0.0)) return SINE_BAD_TIME;
    if (p.T2 == 0.0) return SINE_BAD_TIME;
    if (p.T1 > p.T2) return SINE_BAD_STEP;
    const double values = std::ceil(p.T2 / p.dt);
    if (!(values >= 1.0)) return SINE_BAD_TIME;
    if (values > double(qg::WAVE_LONGEST)) return SINE_TOO_MANY_VALUES;
    if (p.T0 < 2.0 * std::fabs(p.dt)) return SINE_PERIOD_BELOW_STEPS;
    if (p.mode == 0 ? !(p.interval / p.T0 >= 1.0) || p.interval / p.T0 > 1.0e9 : p.cycles < 1) return SINE_BAD_STEPPING;
    return 0;
}

int build_wave(const SineParameters& p, SineWave& wave);

}  // namespace

int ValidateInput(const SineParameters& p)
{
    if (const int code = field_checks(p); code != 0) return code;
    // What only the wave shows (a period that shrinks to zero, a peak no
    // earthquake has) is found by making it once: at most WAVE_LONGEST
    // values, so the save can refuse before it asks for a file.
    try {
        SineWave scratch;
        return build_wave(p, scratch);
    } catch (const std::bad_alloc&) {
        return SINE_NO_STORAGE;
    }
}

std::string ErrorMessage(int code)
{
    switch (code) {
    case SINE_BAD_AMPLITUDE: return "振幅が不正です。";
    case SINE_BAD_TYPE: return "振幅関数のタイプが不正です。";
    case SINE_BAD_PERIOD: return "周期が不正です。";
    case SINE_BAD_TIME: return "増分時間(or秒数)が不正です。";
    case SINE_BAD_STEP: return "T1とT2の関係が不正です。";
    case SINE_BAD_STEPPING: return "周期の増分（増分時間間隔またはサイクル回数）が不正です。";
    case SINE_TOO_MANY_VALUES:
        return "値の個数（T2 ÷ 増分時間）が多すぎます。地震波を読むプログラムが扱えるのは " +
               std::to_string(qg::WAVE_LONGEST) + " 個までです。";
    case SINE_PERIOD_VANISHES:
        return "増分周期ΔTが不正です。周期が加速度を作成する区間T2の終わりまでに0以下になります。";
    case SINE_PEAK_BEYOND_RECORDS:
        return "振幅が大きすぎます。波形の最大値が " + general_grouped(casehub::kMaxGroundPeak) +
               " gal を超えます（地震の記録にこれを超えるものはありません）。振幅係数cを小さくして下さい。";
    case SINE_PERIOD_BELOW_STEPS: return "周期が増分時間の2倍より短く、波形を表せません。周期は増分時間の2倍以上にして下さい。";
    case SINE_NO_STORAGE: return "波形データの生成に失敗しました。";
    case SINE_FILE_OPEN: return "ファイルオープンに失敗しました。  ";
    default: return {};
    }
}

int GenerateSineWave(const SineParameters& p, SineWave& wave)
{
    wave = SineWave{};
    if (const int code = field_checks(p); code != 0) return code;
    return build_wave(p, wave);
}

namespace {

// Makes the wave of parameters that passed field_checks; `wave` stays empty
// on a code.
int build_wave(const SineParameters& p, SineWave& wave)
{
    const double two_pi = 8.0 * std::atan(1.0);
    double omega = two_pi / p.T0;
    double A = p.c;
    double t = 0.0;

    SineWave w;
    w.N = value_count(p);
    if (p.mode == 0) {
        // The period changes at most once a value, so a table longer than
        // the record is never read past N + 1 entries: a tiny interval asks
        // for no more than that (and for no count beyond the integers).
        const double steps = p.interval > 0.0 ? p.T2 / p.interval + 1.0 : 0.0;
        w.K = num::saturating_int32(std::min(steps, double(w.N) + 1.0));
    } else {
        double sum = 0.0;
        for (int k = 1; k <= w.N; ++k) {
            sum += period_of(p, k - 1) * p.cycles;
            if (sum > p.T2) {
                w.K = k;
                break;
            }
        }
    }
    // No k makes the segments outlast the record.
    if (w.K < 1) return SINE_BAD_STEPPING;
    try {
        w.values.assign(std::size_t(w.N), 0.0);
        w.table.assign(std::size_t(w.K), 0);
    } catch (const std::bad_alloc&) {
        return SINE_NO_STORAGE;
    }
    w.M = p.mode == 0 ? whole_steps(p.interval, p.T0) : p.cycles;
    // The running step counts, summed as reals: past the integers an entry
    // only has to stay beyond every step of the record, so it holds there.
    double sum = 0.0;
    for (int k = 0; k < w.K; ++k) {
        sum += double(whole_steps(period_of(p, k) * w.M, p.dt));
        w.table[std::size_t(k)] = num::saturating_int32(sum);
    }
    w.period_log = log_entry(" st(%d)=%.3f; ", 0, p.T0);
    w.time_log = log_entry(" st(%d)=%.3f; ", 0, 0.0);

    // t grows by repeated addition and falls a few roundings short of the
    // step's own time: the step whose time is T1 is the first after the
    // ramp (phase zero), not the last of it, so that no sample is written
    // twice and the sine after the ramp keeps its time.
    const double ramp_end = p.T1 - RAMP_END_TOLERANCE * std::fabs(p.dt);
    int k = 0, R = 0;
    double tau = 0.0;
    for (int i = 0; i < w.N; ++i) {
        if (t < ramp_end) {
            A = AmplitudeFunction(p, t);
            w.values[std::size_t(i)] = std::sin(omega * t) * A;
            R = i;
        } else {
            if (w.table[std::size_t(k)] < i - R) {
                // The table ends, or the period would vanish, before the record.
                if (k + 1 >= w.K) return SINE_BAD_STEPPING;
                if (!(period_of(p, k + 1) > 0.0)) return SINE_PERIOD_VANISHES;
                ++k;
                const double Tk = period_of(p, k);
                omega = two_pi / Tk;
                w.period_log += log_entry(" ss(%d)=%.3f; ", k, Tk);
                w.time_log += log_entry(" tt(%d)=%.3f; ", k, t);
                tau = 0.0;
            }
            w.values[std::size_t(i)] = std::sin(omega * tau) * A;
            tau += p.dt;
        }
        t += p.dt;
    }
    w.time_log += log_entry(" st(%d)=%.3f; ", k, t);
    // An amplitude function that outgrows the reals (c e^t over a long
    // ramp) gives no wave: a file of infinities is no record.
    double peak = 0.0;
    for (double v : w.values) {
        if (!std::isfinite(v)) return SINE_BAD_AMPLITUDE;
        peak = std::max(peak, std::fabs(v));
    }
    if (peak > casehub::kMaxGroundPeak) return SINE_PEAK_BEYOND_RECORDS;
    wave = std::move(w);
    return 0;
}

}  // namespace

std::string general_grouped(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    std::string s = buffer;
    if (s.find_first_of("eEn") != std::string::npos) return s;   // exponent form, inf, nan
    const std::size_t begin = (s[0] == '-') ? 1 : 0;
    std::size_t end = s.find('.');
    if (end == std::string::npos) end = s.size();
    for (std::size_t at = end; at > begin + 3; at -= 3) s.insert(at - 3, 1, ',');
    return s;
}

std::string SineWaveFileText(const SineParameters& p, const SineWave& wave)
{
    std::string out = p.title + ",振幅係数:" + general_grouped(p.c) + ",振幅関数タイプ:" + general_grouped(p.type) +
                      ",周期: " + general_grouped(p.T0) + ",T1:" + general_grouped(p.T1) +
                      ",T2:" + general_grouped(p.T2) + wave.time_log + wave.period_log + "\r\n";
    out += text::c_format("%d  ", wave.N) + " " + general_grouped(p.dt) + "\r\n";
    char buffer[32];
    for (int i = 0; i < wave.N; ++i) {
        std::snprintf(buffer, sizeof buffer, "%.6e ", wave.values[std::size_t(i)]);
        out += buffer;
        if (i >= 1 && (i - 1) % 5 == 0) out += "\r\n";
    }
    return out;
}

int WriteSineWaveFile(const SineParameters& p, const std::string& path, SineWave& wave)
{
    std::string contents;
    // A long record at a fine step makes a text of gigabytes: a memory that
    // cannot hold its values or its text is a failed generation, not the
    // end of the program.
    try {
        if (const int code = GenerateSineWave(p, wave); code != 0) return code;
        contents = SineWaveFileText(p, wave);
    } catch (const std::bad_alloc&) {
        wave = SineWave{};
        return SINE_NO_STORAGE;
    }
    // Written beside the file and moved over it, so an earlier file stays
    // whole when the disk fills.
    const std::filesystem::path target(text::os_path(path));
    std::filesystem::path scratch = target;
    scratch += ".tmp";
    {
        std::ofstream f(scratch, std::ios::binary | std::ios::trunc);
        if (!f) return SINE_FILE_OPEN;
        f.write(contents.data(), std::streamsize(contents.size()));
        f.close();
        if (!f) {
            std::error_code ec;
            std::filesystem::remove(scratch, ec);
            return SINE_FILE_OPEN;
        }
    }
    std::error_code ec;
    std::filesystem::rename(scratch, target, ec);
    if (ec) {
        std::filesystem::remove(scratch, ec);
        return SINE_FILE_OPEN;
    }
    return 0;
}

}  // namespace sg
