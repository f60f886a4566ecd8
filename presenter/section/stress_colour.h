// presenter/section/stress_colour.h, namespace dynview
// The stress colour scale of the section window and of the stress-coloured
// fibre cells of the solid display: white at zero, towards blue up to the
// fibre's positive limit and towards red down to its negative limit (the
// sides swapped while the stress colours are reversed). The 101 pens of the
// stress arrows are indexed 0 (deepest red) ... 50 (white) ... 100 (deepest
// blue); the cell brushes take the same colours between the limits and turn
// dark beyond them.
#pragma once

#include <array>
#include <cstdint>

#include "appkit/logic/section_mesh.h"

namespace dynview {

// Limits of one fibre: [0] for a stress of zero or above, [1] for a negative
// stress; both taken by absolute value.
using StressLimits = std::array<float, 2>;

// STRESS_COLOUR_INDEX  Pen index of a stress: c = trunc(50 + 50 r) with
// r = stress / |limit of its sign| (negated when `reversed` is not 0),
// clamped to 0 ... 100.
// A limit of 0 cannot scale its side: a stress of that sign counts as beyond
// the limit (r = +-1), zero stays white; a stress that is not a number is
// drawn white, so that a bad value never picks a pen outside the palette.
void STRESS_COLOUR_INDEX(std::int32_t& index, const StressLimits& limits, const float& stress, const float& reversed);

// STRESS_COLOUR_RGB  Brush colour of a stress, each channel 0 ... 255:
// r <= -1 dark red (100, 0, 0); r >= 1 dark blue (0, 0, 100); c = 50 white;
// c < 50 (255, 5c + 5, 5c + 5); c > 50 (505 - 5c, 505 - 5c, 255). The same
// guards as the index.
void STRESS_COLOUR_RGB(std::int32_t& red, std::int32_t& green, std::int32_t& blue, const StressLimits& limits,
                       const float& stress, const float& reversed);

// The pen colour of palette index i (0 ... 100, clamped), as red, green,
// blue: the view's 101 stress pens, the kit's.
using appkit::stress_pen_colour;

}  // namespace dynview
