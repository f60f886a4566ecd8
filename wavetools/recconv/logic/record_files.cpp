/*
 * Reads a strong-motion record, conditions its values and writes a window of them as a wave file,
 * with the refusals and messages that go with it. Record and wave units are opened and closed
 * within one call, so no file state passes between calls; the caller carries the values, the
 * window S, E and the result code. OUTPUT_CHECK_RC comes first, since WAVE_WINDOW divides by a dt
 * that must be positive. The window is half open: values S + 1 to E in one-based counting, so E -
 * S is the count in the check, the file and the closing message.
 */
#include "wavetools/recconv/logic/record_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "casehub/input_values.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "waves/wave_file.h"

namespace rc {

namespace {

// The file the field names, or empty when the path does not fit its field.
std::string used_path(const std::string& path, int length)
{
    // The length is tested before the cut, so a length past the string's end yields an empty path.
    // A name of blanks also ends empty after the trim, and callers treat empty as a file that
    // cannot be opened.
    if (length < 1 || length > PATH_WIDTH || std::size_t(length) > path.size()) return {};
    return std::string(text::rtrim(std::string_view(path).substr(0, std::size_t(length))));
}

// Leaves RECORD_UNIT open on success; the caller must close it on each way out. Status Old keeps a
// mistyped name from creating a file.
bool open_record(const std::string& path, int length)
{
    const std::string p = used_path(path, length);
    if (p.empty()) return false;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    return recio::try_open(RECORD_UNIT, p, o).ok();
}

}  // namespace

void FILIN_FN_KNET_RC(int& result, const std::string& path, const int& length, HeaderLines& lines)
{
    if (!open_record(path, length)) {
        result = RC_OPEN_FAILED;
        return;
    }
    // Filled apart from lines, which therefore keeps its earlier content when the open fails.
    HeaderLines read;
    for (std::string& l : read) {
        std::string line;
        // A failed read does not end the loop: a record of 5 lines gives 5 texts and 12 blank
        // ones, still with RC_OK.
        if (!recio::try_read_line(RECORD_UNIT, line).ok()) line.clear();
        l = text::fixed(line, HEADER_WIDTH);
    }
    recio::close(RECORD_UNIT);
    lines = read;
    result = RC_OK;
}

void READ_OTHER_RECORD_RC(int& result, const std::string& path, const int& length, Vec1<float> values, const int& N,
                          const float& scale, const int& H, const float& target, const int& zero_mean)
{
    // Must precede the allocation below, where a negative N turned into size_t would ask for an
    // enormous vector.
    if (N < 0 || std::size_t(N) > values.size()) {
        result = RC_BAD_ARGUMENTS;
        return;
    }
    if (!open_record(path, length)) {
        result = RC_OPEN_FAILED;
        return;
    }
    bool ok = true;
    for (int h = 0; h < H && ok; ++h) {
        std::string skipped;
        ok = recio::try_read_line(RECORD_UNIT, skipped).ok();
    }
    // All work is done on this copy, and values is written only after the last failure exit.
    std::vector<float> v(std::size_t(N), 0.0f);
    if (ok && N > 0) ok = recio::try_read(RECORD_UNIT, "*", v).ok();
    recio::close(RECORD_UNIT);
    // A value that is not finite is refused with the same code as a short record, before it could
    // spoil the mean and the maximum.
    if (!ok || !std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); })) {
        result = RC_RECORD_SHORT;
        return;
    }
    if (N >= 1) {
        // The order counts: the target is met by the values after scale and mean. With 1..6000,
        // scale 1, zero_mean 1 and target 250, the mean 3000.5 leaves a peak of 2999.5, so the
        // factor is 250 / 2999.5.
        for (float& x : v) x *= scale;
        if (zero_mean == 1) {
            double sum = 0.0;
            for (float x : v) sum += x;
            const double mean = sum / double(float(N));
            for (float& x : v) x = float(double(x) - mean);
        }
        if (target > 0.0f) {
            float m = 0.0f;
            for (float x : v) m = std::max(m, std::fabs(x));
            // A record of zeros has no factor to reach the target; without this test the division
            // would be by zero.
            if (m > 0.0f) {
                const float factor = target / m;
                for (float& x : v) x *= factor;
            }
        }
    }
    for (int i = 1; i <= N; ++i) values(i) = v[std::size_t(i - 1)];
    result = RC_OK;
}

void WRITE_KNET_WAVE_FILE_RC(int& result, const std::string& path, const int& length, Vec1<const float> values,
                             const float& dt, const std::string& title, const int& S, const int& E)
{
    if (S < 0 || S > E || std::size_t(E) > values.size()) {
        result = RC_BAD_ARGUMENTS;
        return;
    }
    const std::string p = used_path(path, length);
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    // The new file takes the old one's place only when it is complete, so a failure midway keeps
    // the earlier file.
    o.atomic = true;
    if (p.empty() || !recio::try_open(WAVE_UNIT, p, o).ok()) {
        result = RC_OPEN_FAILED;
        return;
    }
    try {
        // The carriage return is written as text here; the record's own end supplies the line
        // feed.
        recio::write(WAVE_UNIT, "(A,A)", TITLE_FIELD(title), "\r");
        recio::write(WAVE_UNIT, "(I8,F12.4,A)", E - S, dt, "\r");
        // first is one-based. S = 1000 and E = 2000 start lines at 1001, 1009 and so on to 1993,
        // 125 lines; the last line takes what remains, and S = E writes none.
        for (int first = S + 1; first <= E; first += 8) {
            const int count = std::min(8, E - first + 1);
            const std::span<const float> line(&values(first), std::size_t(count));
            recio::write(WAVE_UNIT, "(A,A)", recio::format("(8E18.8)", line), "\r");
        }
        // Stands inside the try because closing can fail too, and that must be reported as a
        // failure and not as RC_OK.
        recio::close(WAVE_UNIT);
    } catch (const recio::Error&) {
        (void)recio::try_close(WAVE_UNIT, recio::Dispose::Delete);
        result = RC_OPEN_FAILED;
        return;
    }
    result = RC_OK;
}

void WAVE_WINDOW(const float& start, const float& end, const float& dt, const int& N, int& S, int& E)
{
    // A time beyond the record counts as its end (no overflow of the int).
    const float past = float(N) + 1.0f;
    // The limit is applied before the conversion to int. A start far past N = 6000 becomes 6001,
    // greater than any E, and the last line of the function then sets S to 0.
    S = start > 0.0f ? int(std::min(start / dt, past)) : 0;
    E = end > 0.0f ? int(std::min(end / dt, past)) : N;
    E = std::min(E, N);
    if (S > E) S = 0;
}

const char* const MSG_FIELD_SCALE = "エラー：スケールファクタは数値を入力して下さい";
const char* const MSG_FIELD_COUNT = "エラー：加速度個数は１以上の整数を入力して下さい";
const char* const MSG_FIELD_STEP = "エラー：増分時間は正の数値を入力して下さい";
const char* const MSG_FIELD_HEADER_COUNT = "エラー：入力ファイルのヘッダ行数は０以上の整数を入力して下さい";
const char* const MSG_FIELD_TARGET = "エラー：最大加速度は０以上（gal、０は元データの最大値のまま）を入力して下さい";
const char* const MSG_FIELD_START = "エラー：波形出力時間の開始時刻は０以上（秒）を入力して下さい";
const char* const MSG_FIELD_END = "エラー：波形出力時間の終了時刻は０以上（秒、０は記録の終わりまで）を入力して下さい";

namespace {

std::string seconds(double v) { return text::c_format("%g", v); }

}  // namespace

std::string OUTPUT_REFUSAL_RC(const int& N, const float& dt, const float& target, const float& start,
                              const float& end)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(target >= 0.0f) || !std::isfinite(target)) return MSG_FIELD_TARGET;
    if (double(target) > casehub::kMaxGroundPeak) return PEAK_REFUSAL_RC(target);
    if (!(start >= 0.0f) || !std::isfinite(start)) return MSG_FIELD_START;
    if (!(end >= 0.0f) || !std::isfinite(end)) return MSG_FIELD_END;
    const double length = double(N) * double(dt);
    if (double(start) >= length)
        return "エラー：波形出力時間の開始時刻（" + seconds(start) + " 秒）が記録の長さ（加速度個数×増分時間 " +
               seconds(length) + " 秒）以上です。開始時刻はそれより前にして下さい";
    if (end > 0.0f && start >= end)
        return "エラー：波形出力時間の開始時刻（" + seconds(start) + " 秒）が終了時刻（" + seconds(end) +
               " 秒）以上です。開始時刻は終了時刻より前にして下さい";
    int S = 0, E = 0;
    WAVE_WINDOW(start, end, dt, N, S, E);
    // The window is limited, not N: 140000 values at 0.01 s with an end of 1000 s leave 100000 and
    // pass.
    if (E - S > qg::WAVE_LONGEST)
        return "エラー：出力する加速度の個数 " + std::to_string(E - S) + " 個は、地震波を読むプログラムが扱える " +
               std::to_string(qg::WAVE_LONGEST) + " 個を超えます。波形出力時間の開始時刻と終了時刻で " +
               std::to_string(qg::WAVE_LONGEST) + " 個以内に区切って下さい";
    return {};
}

void SCALE_WINDOW_RC(int& result, Vec1<float> values, const int& S, const int& E, const float& target, float& peak)
{
    if (S < 0 || S > E || std::size_t(E) > values.size()) {
        result = RC_BAD_ARGUMENTS;
        return;
    }
    float m = 0.0f;
    for (int i = S + 1; i <= E; ++i) m = std::max(m, std::fabs(values(i)));
    if (target > 0.0f && m > 0.0f) {
        const float factor = target / m;
        // The peak is measured again on the scaled values, so it reports what rounding left and
        // not the target itself.
        m = 0.0f;
        for (int i = S + 1; i <= E; ++i) {
            values(i) *= factor;
            m = std::max(m, std::fabs(values(i)));
        }
    }
    peak = m;
    result = RC_OK;
}

double HEADER_SAMPLING_FREQUENCY_RC(const HeaderLines& lines)
{
    const std::string& line = lines[10];
    const std::string label = "Sampling Freq";
    const std::size_t at = line.find(label);
    if (at == std::string::npos) return 0.0;
    // The value follows the label and its unit "(Hz)".
    std::size_t from = line.find(')', at + label.size());
    // In "Sampling Freq(Hz)   100Hz" the bracket closes at index 16, so reading starts at 17;
    // strtod skips the blanks and stops at the H, giving 100.
    from = from == std::string::npos ? at + label.size() : from + 1;
    const char* begin = line.c_str() + from;
    char* end = nullptr;
    const double f = std::strtod(begin, &end);
    return end != begin && std::isfinite(f) && f > 0.0 ? f : 0.0;
}

std::string STEP_REFUSAL_RC(const HeaderLines& lines, const float& dt)
{
    const double f = HEADER_SAMPLING_FREQUENCY_RC(lines);
    // The product is compared with 1, which makes the tolerance relative at any frequency. A dt of
    // 0.005 at 100 Hz gives 0.5 and is refused with 0.01 as the step to use.
    if (f == 0.0 || std::fabs(double(dt) * f - 1.0) <= 1.0e-4) return {};
    return "エラー：増分時間（" + seconds(dt) + " 秒）が入力ファイルのヘッダ(11)のサンプリング周波数 " + seconds(f) +
           " Hz と合いません。増分時間は " + seconds(1.0 / f) + " 秒として下さい";
}

std::string WRITTEN_MESSAGE_RC(const int& S, const int& E, const float& dt, const float& peak, const float& scale)
{
    std::string m = "正常に出力しました\n出力した加速度 " + std::to_string(E - S) + " 個（" +
                    seconds(double(S) * double(dt)) + "〜" + seconds(double(E) * double(dt)) + " 秒）、最大加速度 " +
                    seconds(peak) + " gal";
    if (scale < 0.0f)
        m += "\nスケールファクタ（" + seconds(scale) + "）が負のため、加速度の符号を元の記録と逆にして出力しました";
    return m;
}

std::string PEAK_REFUSAL_RC(const float& peak)
{
    // A peak equal to the bound passes.
    if (!(double(peak) > casehub::kMaxGroundPeak)) return {};
    return "エラー：出力する波形の最大加速度（" + seconds(peak) + " gal）が " + seconds(casehub::kMaxGroundPeak) +
           " gal を超えます。地震の記録にこれを超えるものはありません。最大加速度かスケールファクタを確認してください";
}

std::string OUTPUT_CHECK_RC(const int& N, const float& dt, const float& scale, const float& target,
                            const float& start, const float& end)
{
    if (N <= 0) return "エラー：地震波形の個数が設定されていません。";
    if (dt == 0.0f) return "エラー：サンプリング間隔が設定されていません。";
    // A step that was typed but is negative (or no number) is not "not set".
    if (!(dt > 0.0f))
        return "エラー：増分時間（" + seconds(dt) + " 秒）が正ではありません。増分時間は正の値にして下さい";
    // One of the two is enough. A scale of 0 beside a target passes, so the caller must replace
    // that 0 before reading, as the fuzz driver does with 1; otherwise the reader multiplies the
    // whole record to zero.
    if (scale <= 0.0f && target <= 0.0f)
        return "エラー：スケーリングファクターと最大加速度の両者が設定されていません。どちらかを設定してください";
    return OUTPUT_REFUSAL_RC(N, dt, target, start, end);
}

std::string TITLE_FIELD(const std::string& memo)
{
    // Cutting comes before padding, so a character dropped at the border is made up by a blank. A
    // title already in this form passes through unchanged, so callers may hand the writer either
    // form.
    return text::fixed(memo.substr(0, text::cut_length(memo, std::size_t(TITLE_WIDTH))), std::size_t(TITLE_WIDTH));
}

}  // namespace rc
