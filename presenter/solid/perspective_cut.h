// presenter/solid/perspective_cut.h, namespace dynview
// The perspective cut of a structure window's solids: one grid line of the
// first or the second grid direction, or one level, at a time, taken from
// the members' packed codes (level, second-direction and first-direction
// grid line; a plain member number lies on no cut). One button cycles the
// cut off -> first direction -> second direction -> levels -> off, two
// more step the current line or level forward and back, wrapping at the
// last line or level of the building's grid. Both presenters keep the
// state per window.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace dynview {

struct PerspectiveCut {
    int cut_on = 0;
    // 1, 2 the grid directions, 3 levels; 4 after it went off.
    int cut_direction = 0;
    // The current first-direction line, second-direction line and level.
    std::array<int, 3> cut_index{1, 1, 1};
    // One entry per member (member m at [m - 1]), 1 on the cut; empty off.
    std::vector<std::int32_t> cut;
};

// The message of a step asked for while the cut is off, with its caption.
const char* cut_first_text();
const char* cut_first_caption();

// The largest first-direction grid line, second-direction grid line and
// level of the members' packed codes (1 where no member names one).
std::array<int, 3> cut_extents(std::span<const std::int32_t> codes);

// The cut button: on at direction 1, lines (1, 1, 1); on, the next
// direction; after levels, off with the table freed.
void press_cut(PerspectiveCut& c, std::span<const std::int32_t> codes);

// The lines and levels a cut steps through: the building grid's counts
// (the grid lines of the first and second directions and the levels; 0
// where the model gives none), or the largest the codes name where that is
// more.
std::array<int, 3> cut_limits(const std::array<int, 3>& grid, std::span<const std::int32_t> codes);

// A step of `by` (+1 forward, -1 back) along the current direction,
// wrapping past the last line to the first and before the first to the
// last (the limits of cut_limits for `grid`; the codes' alone when grid is
// all 0). False, nothing changed, while the cut is off.
bool step_cut(PerspectiveCut& c, std::span<const std::int32_t> codes, int by, const std::array<int, 3>& grid = {});

// The table of the current direction and line or level, one entry per code.
void recompute_cut(PerspectiveCut& c, std::span<const std::int32_t> codes);

}  // namespace dynview
