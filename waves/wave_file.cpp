/*
 * Writes and reads earthquake wave files and words the messages shown when one cannot be used.
 * Writing and reading go through recio on the one unit WAVE_FILE_UNIT; reading takes two calls,
 * the first leaving the unit open after the header so that the caller can size its array before
 * the second fetches the values. The fault check is separate: it parses the file again through its
 * own stream, line by line, so that it can name the line and entry at fault. Writer and reader
 * both work on checked data first, so a refused wave replaces no file and a failed read leaves the
 * caller's values alone.
 */
#include "waves/wave_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace qg {

namespace {

std::string used_name(const std::string& name, int length)
{
    // A negative length counts as 0, and one beyond the string is cut to its size, so substr stays
    // in range.
    const std::size_t n = std::min(name.size(), std::size_t(std::max(length, 0)));
    std::string s = name.substr(0, n);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// An entry as the message shows it: the file's own bytes (CP932) in the
// message's text, cut where a garbled line would run on.
std::string shown_entry(const std::string& token)
{
    const std::string t = token.size() > 20 ? token.substr(0, 20) + "…" : token;
    return "「" + t + "」";
}

// True only if the entire entry is one integer: "12x" stops strtoll early and fails. errno is
// cleared first because strtoll sets it on overflow but never resets it.
bool whole_integer(const std::string& t, long long& v)
{
    char* end = nullptr;
    errno = 0;
    v = std::strtoll(t.c_str(), &end, 10);
    return !t.empty() && end == t.c_str() + t.size() && errno == 0;
}

// A real as the list-directed reader takes it, the Fortran D exponent too.
bool whole_real(std::string t, double& v)
{
    // strtod does not know the D exponent: "1.5D3" becomes "1.5E3" and gives 1500.
    for (char& c : t)
        if (c == 'd' || c == 'D') c = 'E';
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return !t.empty() && end == t.c_str() + t.size();
}

// The entries of one line, separated by blanks, tabs or commas.
std::vector<std::string> entries(const std::string& line)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        // The stream is opened in binary, so a Windows line end leaves a '\r' on the line; as a
        // separator it never sticks to the last entry.
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace

std::string WAVE_FILE_FAULT(const std::string& name, const int& length)
{
    const std::string path = used_name(name, length);
    std::ifstream in(text::os_path(path), std::ios::binary);
    // A file that cannot be opened also gives the empty string, so the message then carries no
    // reason.
    if (!in) return "";
    std::string line;
    int number = 0;
    if (!std::getline(in, line)) return "ファイルが空です";
    ++number;
    // N and dt: the first two entries after the title, on as many lines as
    // they take; the values begin on the line after dt.
    std::string header[2];
    int headerLine[2] = {0, 0};
    int got = 0;
    while (got < 2 && std::getline(in, line)) {
        ++number;
        for (const std::string& e : entries(line)) {
            // Whatever follows dt on its line is dropped, so "3 0.01 written by another tool" is a
            // good header.
            if (got == 2) break;
            headerLine[got] = number;
            header[got++] = e;
        }
    }
    if (got == 0) return "ファイルが短すぎます：" + std::to_string(number) + "行目で終わり、データ数と時間刻みがありません";
    long long n = 0;
    if (!whole_integer(header[0], n))
        return std::to_string(headerLine[0]) + "行目：データ数" + shown_entry(header[0]) + "が整数ではありません";
    if (n < 1 || n > WAVE_LONGEST)
        return std::to_string(headerLine[0]) + "行目：データ数 " + std::to_string(n) + " は 1～" +
               std::to_string(WAVE_LONGEST) + " の外です";
    if (got == 1) return "ファイルが短すぎます：" + std::to_string(number) + "行目で終わり、時間刻みがありません";
    double step = 0.0;
    if (!whole_real(header[1], step))
        return std::to_string(headerLine[1]) + "行目：時間刻み" + shown_entry(header[1]) + "が数値ではありません";
    // Written as a negation so that a NaN fails too; finiteness is judged as a float, the type the
    // reader delivers.
    if (!(step > 0.0) || !std::isfinite(float(step)))
        return std::to_string(headerLine[1]) + "行目：時間刻み " + header[1] + " は正の数ではありません";
    long long count = 0;
    while (count < n && std::getline(in, line)) {
        ++number;
        for (const std::string& e : entries(line)) {
            // Entries past the n-th are not examined, even on the same line.
            if (count == n) break;
            double v = 0.0;
            if (!whole_real(e, v) || !std::isfinite(float(v)))
                return std::to_string(number) + "行目：" + std::to_string(count + 1) + "番目の加速度" + shown_entry(e) +
                       "が数値ではありません";
            ++count;
        }
    }
    if (count < n)
        return "ファイルが短すぎます：" + std::to_string(number) + "行目で終わり、加速度は " + std::to_string(n) +
               " 個のうち " + std::to_string(count) + " 個です";
    return "";
}

// Adds the reason on a second line after the bare file name; with no reason found, head is
// returned unchanged.
std::string WAVE_FILE_MESSAGE(const std::string& head, const std::string& name, const int& length)
{
    const std::string reason = WAVE_FILE_FAULT(name, length);
    if (reason.empty()) return head;
    const std::string path = used_name(name, length);
    const std::size_t slash = path.rfind('/');
    return head + "\n" + (slash == std::string::npos ? path : path.substr(slash + 1)) + "　" + reason;
}

// Sends dt through the writer's own F10.4 field and back: 0.006076314 comes back as 0.0061. 123456
// needs 11 characters with its four decimals, so the field fills with asterisks and the result is
// NaN.
float WAVE_FILE_STEP(const float& dt)
{
    if (!std::isfinite(dt)) return std::nanf("");
    const std::string field = recio::format("(F10.4)", dt);
    char* end = nullptr;
    const float held = std::strtof(field.c_str(), &end);
    return end != field.c_str() && field.find('*') == std::string::npos ? held : std::nanf("");
}

// All checks come before the open, since opening with Replace already concerns the earlier file.
// The step must survive its field unchanged; a NaN from WAVE_FILE_STEP equals nothing and is
// refused by the same comparison.
void WRITE_WAVE_FILE(const std::string& name, const int& length, const int& N, const float& dt,
                     Vec1<const float> values, const std::string& title)
{
    const std::string path = used_name(name, length);
    if (path.empty() || N < 0 || std::size_t(N) > values.size()) return;
    // A wave that is no record (a NaN, an infinity, a step the file would
    // change) replaces no file.
    if (!(WAVE_FILE_STEP(dt) == dt)) return;
    for (int i = 1; i <= N; ++i)
        if (!std::isfinite(values(i))) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(WAVE_FILE_UNIT, path, o).ok()) return;
    try {
        recio::write(WAVE_FILE_UNIT, "(A,A)", text::fixed(title, WAVE_TITLE_WIDTH), "\r");
        recio::write(WAVE_FILE_UNIT, "(I8,F10.4,A)", N, dt, "\r");
        // Five values to a line, the last taking the rest: for N = 7 the counts are 5 and 2.
        for (int first = 1; first <= N; first += 5) {
            const int count = std::min(5, N - first + 1);
            const std::span<const float> line(&values(first), std::size_t(count));
            recio::write(WAVE_FILE_UNIT, "(A,A)", recio::format("(5E15.7)", line), "\r");
        }
        // Closed inside the try, so that an error raised while closing also leads to the deleting
        // close below.
        recio::close(WAVE_FILE_UNIT);
    } catch (const recio::Error&) {
        (void)recio::try_close(WAVE_FILE_UNIT, recio::Dispose::Delete);
    }
}

// Mode 0 reads the header, any other mode the values; mode returns 0 on success and -1 on failure.
// N must still hold the first call's count at the second, which closes the unit whatever the
// outcome.
void READ_WAVE_FILE(int& mode, const std::string& name, const int& length, int& N, float& dt,
                    Vec1<float> values, float& maximum)
{
    if (mode == 0) {
        const std::string path = used_name(name, length);
        recio::OpenOptions o;
        o.status = recio::Status::Old;
        o.access = recio::Access::Read;
        if (path.empty() || path.size() > std::size_t(WAVE_NAME_WIDTH) ||
            !recio::try_open(WAVE_FILE_UNIT, path, o).ok()) {
            mode = -1;
            return;
        }
        std::string title;
        std::int32_t n = 0;
        float step = 0.0f;
        // Read into locals, so N and dt keep the caller's values if any part of the header is
        // refused.
        if (!recio::try_read_line(WAVE_FILE_UNIT, title).ok() || !recio::try_read(WAVE_FILE_UNIT, "*", n, step).ok() ||
            n < 0 || n > WAVE_LONGEST || !(step > 0.0f) || !std::isfinite(step)) {
            recio::close(WAVE_FILE_UNIT);
            mode = -1;
            return;
        }
        N = n;
        dt = step;
        mode = 0;
        return;
    }
    if (!recio::opened(WAVE_FILE_UNIT)) {
        mode = -1;
        return;
    }
    if (N < 0 || std::size_t(N) > values.size()) {
        recio::close(WAVE_FILE_UNIT);
        mode = -1;
        return;
    }
    // The values land here first and are copied only once all are present and finite. With N = 0
    // nothing is read and maximum becomes 0.
    std::vector<float> read(std::size_t(N), 0.0f);
    const bool ok = N == 0 || recio::try_read(WAVE_FILE_UNIT, "*", read).ok();
    recio::close(WAVE_FILE_UNIT);
    if (!ok || !std::all_of(read.begin(), read.end(), [](float v) { return std::isfinite(v); })) {
        mode = -1;
        return;
    }
    float peak = 0.0f;
    for (int i = 1; i <= N; ++i) {
        values(i) = read[std::size_t(i - 1)];
        peak = std::max(peak, std::fabs(values(i)));
    }
    maximum = peak;
    mode = 0;
}

// Only words the message; comparing count with WAVE_SHORTEST is left to the caller.
std::string WAVE_TOO_SHORT_MESSAGE(const std::string& name, int count)
{
    return "エラー：地震波ファイル " + name + " の値は " + std::to_string(count) + " 個です。解析には " +
           std::to_string(WAVE_SHORTEST) + " 個以上の値が要ります";
}

}  // namespace qg
