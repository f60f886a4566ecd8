// platform/num/constants.h, namespace num
// Values the programs compute with in single precision, widened to double
// and used as they stand. Each name says which number it is: two of them
// are near π and differ in the seventh figure, so one name for both would
// change results.
#pragma once

#include <numbers>

namespace num {

// π rounded to single precision: 3.1415927410125732.
inline constexpr double FLOAT_PI = static_cast<double>(static_cast<float>(std::numbers::pi));
// The seven-figure literal 3.1415925 in single precision: 3.141592502593994
// (2.4e-7 below FLOAT_PI).
inline constexpr double FLOAT_3_1415925 = static_cast<double>(3.1415925f);
// The literal 0.0174532 (radians per degree, six figures) in single
// precision: 0.01745319925248623.
inline constexpr double FLOAT_0_0174532 = static_cast<double>(0.0174532f);

}  // namespace num
