// casehub/stamp_order.cpp, namespace casehub
#include "casehub/stamp_order.h"

#include <array>

#include "platform/text/text.h"

namespace casehub {

namespace {

// The number of `n` digits at `at`; -1 when one of them is no digit.
int digits(std::string_view s, std::size_t at, std::size_t n)
{
    // Testing the length first keeps the loop inside the string, and a field cut short gives the
    // same -1 as a bad digit.
    if (at + n > s.size()) return -1;
    int v = 0;
    for (std::size_t k = at; k < at + n; ++k) {
        if (s[k] < '0' || s[k] > '9') return -1;
        v = 10 * v + (s[k] - '0');
    }
    return v;
}

// hh:mm:ss at `at`, as seconds of the day; -1 when it is none.
long long clock_at(std::string_view s, std::size_t at)
{
    // The length test must come first: it stops the chain before s[at + 2] or s[at + 5] could be
    // read past the end.
    if (at + 8 > s.size() || s[at + 2] != ':' || s[at + 5] != ':') return -1;
    const int h = digits(s, at, 2), m = digits(s, at + 3, 2), sec = digits(s, at + 6, 2);
    if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 60) return -1;
    // Packs the fields as decimal hhmmss, so 21:30:05 gives 213005, which fits the six low digits
    // that moment leaves free.
    return 10000LL * h + 100LL * m + sec;
}

std::optional<long long> moment(int year, int month, int day, long long clock)
{
    // A failed clock_at arrives here as a clock of -1, so callers need not test it themselves.
    if (month < 1 || month > 12 || day < 1 || day > 31 || clock < 0) return std::nullopt;
    // 2026, 12, 16 and 213005 give 20261216213005. The LL factors matter, since fourteen digits
    // overflow a 32-bit int.
    return ((year * 100LL + month) * 100LL + day) * 1000000LL + clock;
}

}  // namespace

std::optional<long long> STAMP_MOMENT(std::string_view d)
{
    // "YYYYMMDD /hh:mm:ss"
    if (d.size() >= 18 && d[8] == ' ' && d[9] == '/') {
        const int y = digits(d, 0, 4), mo = digits(d, 4, 2), day = digits(d, 6, 2);
        if (y >= 0 && mo >= 0 && day >= 0) return moment(y, mo, day, clock_at(d, 10));
        return std::nullopt;
    }
    // "DD-MON-YY/hh:mm:ss"
    if (d.size() >= 18 && d[2] == '-' && d[6] == '-' && d[9] == '/') {
        static constexpr std::array<const char*, 12> MONTHS = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        // Stays 0 when no name matches; the comparison is exact, so "Dec" is refused.
        int month = 0;
        for (std::size_t k = 0; k < MONTHS.size(); ++k)
            if (d.substr(3, 3) == MONTHS[k]) month = static_cast<int>(k) + 1;
        const int day = digits(d, 0, 2), y = digits(d, 7, 2);
        if (month == 0 || day < 0 || y < 0) return std::nullopt;
        // In both forms the slash is at index 9, so the clock starts at 10.
        return moment(2000 + y, month, day, clock_at(d, 10));
    }
    return std::nullopt;
}

bool STAMPED_BEFORE(std::string_view earlier, std::string_view later)
{
    const std::optional<long long> a = STAMP_MOMENT(earlier), b = STAMP_MOMENT(later);
    // A missing stamp on either side gives false, as do equal seconds.
    return a && b && *a < *b;
}

std::string OLDER_RESULT_NOTICE(std::string_view result_name, std::string_view result_description,
                                std::string_view input_name, std::string_view input_description)
{
    // Passing this test also proves that both descriptions have at least 18 bytes, which the
    // stamps cut out below rely on.
    if (!STAMPED_BEFORE(result_description, input_description)) return {};
    const auto stamp = [](std::string_view d) { return std::string(d.substr(0, 18)); };
    return " 注意：" + std::string(text::trim(result_name)) + "（" + stamp(result_description) + "）は " +
           std::string(text::trim(input_name)) + "（" + stamp(input_description) +
           "）より前に書かれている。その後の変更を含まない結果をこの解析で使う。";
}

}  // namespace casehub
