// platform/text/numbers.cpp
#include "platform/text/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/text/text.h"

namespace text {

std::optional<long long> parse_integer(const std::string& t)
{
    const std::string_view v = trim(t);
    if (v.empty()) return std::nullopt;
    // strtoll needs a terminated string, and the trimmed view ends before any trailing blanks.
    const std::string s(v);
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(s.c_str(), &end, 10);
    // With "12x" end stops at the x, with "2.5" at the point.
    if (errno != 0 || *end != '\0') return std::nullopt;
    return n;
}

std::optional<double> parse_real(const std::string& t)
{
    const std::string_view v = trim(t);
    if (v.empty()) return std::nullopt;
    const std::string s(v);
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(s.c_str(), &end);
    // ERANGE also reports underflow: 1e999 gives a huge value and is refused, a tiny result passes
    // as a number.
    if (errno == ERANGE && std::fabs(d) > 1.0) return std::nullopt;
    if (*end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace text
