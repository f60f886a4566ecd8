// display/geometry_types.h, namespace dyn::disp
// The single-precision values the drawing geometry passes around: points,
// the 4 x 4 view transform of a structure window, rotation matrices stored
// as three rows of four floats, and the drawing rectangle. Window
// coordinates are pixels with y growing downwards.
#pragma once

#include <array>
#include <cstdint>

namespace dyn::disp {

// x, y, z in model units.
using Point3 = std::array<float, 3>;

// ViewTransform: [r][c] is float c of row r. Rows 0..2 hold the rotation R
// (row 0 the window's rightward axis, row 1 the depth axis pointing away
// from the viewer, row 2 the upward axis); [2][3] the scale p; row 3 the
// perspective row (f R[1][0..2], f + 1/p), f = 1/distance.
using ViewTransform = std::array<std::array<float, 4>, 4>;

// A 3 x 3 matrix in the first three floats of three rows of four, the
// layout the rotation builders write; the fourth float of a row is never
// touched by them.
using RowMatrix = std::array<std::array<float, 4>, 3>;

// DrawRect: the drawing rectangle, in the order left, right, top, bottom.
struct DrawRect {
    std::int32_t left = 0, right = 0, top = 0, bottom = 0;
};

// The perspective factor of a denominator whose magnitude is below this is
// FAR_FACTOR, whatever its sign: a point on the eye plane is drawn far out
// instead of dividing by zero.
inline constexpr float NEAR_LIMIT = 1e-5f;
inline constexpr float FAR_FACTOR = 100000.0f;

// The program's own single-precision constants of the view angles.
inline constexpr float HALF_PI_UP = 1.5707964f;     // pi/2 rounded up: the eye angles
inline constexpr float HALF_PI_DOWN = 1.5707963f;   // one unit in the last place below pi/2
inline constexpr float PI_SINGLE = 3.1415927f;

}  // namespace dyn::disp
