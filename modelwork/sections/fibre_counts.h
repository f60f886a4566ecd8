// modelwork/sections/fibre_counts.h, namespace mw
// The number of fibres a special section needs for the divisions the user
// types in the creation dialog, by the section's shape number.
#pragma once

namespace mw {

// The divisions of one row of the creation dialog: w across the width (or
// sectors per ring), d over the depth (or rings), x the further parts (bars
// or springs), r the radius and t the wall of a ring section.
struct FibreDivisions {
    int w = 0, d = 0, x = 0;
    float r = 0, t = 0;
};

// The fibre count of shape 1 (the count itself, w), 2 (box: 2(w + d) + 4),
// 3 (H: d + 2w + 2), 4 (rectangle: type 9 w d, type 10 w d + x, others
// (w + 2)(d + 2) + x) and 5 (circle: t = 0 w d + x, else the rings of
// equal area of the core, each rounded up from a tenth, and the cover
// ring, rounded up from a hundredth). Shapes 3 and 5 take an even w: the
// caller raises an odd one first. Returns -1 for any other shape and for
// a ring section without rings or sectors, or whose wall is not inside
// its radius; the caller then keeps the count it had.
int SPECIAL_SECTION_FIBRE_COUNT(int shape, int type, const FibreDivisions& v);

}  // namespace mw
