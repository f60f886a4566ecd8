// platform/num/quad.cpp
#include "platform/num/quad.h"

#include <quadmath.h>

quad sqrt(quad x)
{
    return sqrtq(x);
}

namespace num {

std::string to_string(quad x, int decimals)
{
    if (isnanq(x)) return "nan";
    if (decimals < 0) decimals = 0;
    if (decimals > 60) decimals = 60;
    char buf[128];
    const int n = quadmath_snprintf(buf, sizeof buf, "%.*Qe", decimals, x);
    if (n < 0) return "nan";
    return std::string(buf, static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : sizeof buf - 1);
}

std::optional<quad> from_string(std::string_view s)
{
    const std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    const std::size_t end = s.find_last_not_of(' ');
    const std::string copy(s.substr(begin, end - begin + 1));
    char* stop = nullptr;
    const quad v = strtoflt128(copy.c_str(), &stop);
    if (stop != copy.c_str() + copy.size()) return std::nullopt;
    return v;
}

quad max_quad()
{
    return FLT128_MAX;
}

quad epsilon_quad()
{
    return FLT128_EPSILON;
}

}  // namespace num
