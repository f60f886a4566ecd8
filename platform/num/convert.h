// platform/num/convert.h, namespace num
// Real to integer as every reader of the suite converts: truncation toward
// zero, as a Fortran INT does, held within the 32-bit integers. A value
// beyond them takes the nearest end and NaN gives 0, because converting an
// out-of-range real is undefined in C++ (and a file or a quotient of the
// file's values can hold any real); the reader then refuses or caps the
// integer as its own rules say.
#pragma once

#include <cstdint>
#include <limits>

namespace num {

constexpr std::int32_t saturating_int32(double x)
{
    if (x != x) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

// A drawing coordinate from a real (a value times a picture's scale): as
// saturating_int32, but held within ±2^30, so that a point far off the
// picture (a damaged file's 1e30, an infinity) stays far off it and the few
// pixels added around it (a marker's half width, a label's offset) still
// make an int. NaN gives 0.
constexpr std::int32_t pixel_int32(double x)
{
    constexpr double far = 1073741824.0;
    if (x != x) return 0;
    if (x >= far) return 1073741824;
    if (x <= -far) return -1073741824;
    return static_cast<std::int32_t>(x);
}

}  // namespace num
