// builderkit/app/logic/section_colours.h, namespace sm::app
// The builder's own rules for its section window: the colours of a fibre
// stress against the fibre's single reference value, and the ring points of
// a pipe section's fibre cells. The builder's scale differs from the
// presenter's (one reference for both signs, no reversal, and the blue side
// runs 506 - 5a so that the first step off white is (251, 251, 255)); it is
// kept here rather than bent into the presenter's routine.
#pragma once

#include <cstdint>
#include <vector>

namespace sm::app {

// STRESS_COLOUR_RGB  Brush colour of the ratio x = q / p, 8-bit channels:
// x <= -1 (100, 0, 0); x >= 1 (0, 0, 100); otherwise a = trunc(50 + 50x):
// a = 50 white, a < 50 (255, 5a + 5, 5a + 5), a > 50 (506 - 5a, 506 - 5a, 255).
// A reference of 0 (or a ratio that is not a number) cannot scale the value:
// a positive value counts as beyond the reference, a negative one likewise,
// zero and NaN stay white, so that no channel leaves 0 ... 255.
void STRESS_COLOUR_RGB(std::int32_t& red, std::int32_t& green, std::int32_t& blue, const float& p,
                       const float& q);

// STRESS_COLOUR_INDEX_SM  Pen index of q against p: trunc(50 + 50 q / p),
// 100 above 100, 0 below 1. The same guards as the colour (white, 50, for a
// ratio that is not a number).
void STRESS_COLOUR_INDEX_SM(std::int32_t& index, const float& p, const float& q);

// PIPE_FIBRE_CELLS_SM  Ring points of a pipe of diameter D and wall t cut
// into n sectors of m cells: angle (i - 1.5) 2pi/n + j 2pi/(nm) for sector
// i = 1..n, j = 0..m-1 (sector 1 starts half a sector below the x axis);
// the outer ring (radius D/2 + t/2) first at index (i-1)m + j, then the
// inner ring (D/2 - t/2) at nm + (i-1)m + j.
// points    out  x, y per point: 2 · 2nm reals (cleared when n < 1 or m < 1).
// per_ring  out  nm, 0 when n < 1 or m < 1.
void PIPE_FIBRE_CELLS_SM(const float& D, const float& t, const int& n, std::vector<float>& points, int& per_ring,
                         const int& m);

}  // namespace sm::app
