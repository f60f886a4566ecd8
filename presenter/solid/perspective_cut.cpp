// presenter/solid/perspective_cut.cpp, namespace dynview
#include "presenter/solid/perspective_cut.h"

#include <algorithm>

#include "presenter/graphs/story_shear.h"

namespace dynview {

const char* cut_first_text() { return "エラー：先に、「C」チップを押してください。"; }
const char* cut_first_caption() { return "VARDO"; }

std::array<int, 3> cut_extents(std::span<const std::int32_t> codes)
{
    std::array<int, 3> most{1, 1, 1};
    for (std::int32_t code : codes) {
        const MemberCode c = split_member_code(code);
        // grid_b fills slot 0 and grid_a slot 1; this order must match cut_index, because step_cut
        // uses one index for both arrays.
        most[0] = std::max(most[0], c.grid_b);
        most[1] = std::max(most[1], c.grid_a);
        most[2] = std::max(most[2], c.story);
    }
    return most;
}

// Must run after any change of direction, line or codes, as the table is not updated otherwise.
void recompute_cut(PerspectiveCut& c, std::span<const std::int32_t> codes)
{
    c.cut.assign(codes.size(), 0);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        int on = 0;
        SPLIT_PACKED_NUMBER(codes[i], on, c.cut_direction, c.cut_index[0], c.cut_index[1], c.cut_index[2]);
        c.cut[i] = on;
    }
}

void press_cut(PerspectiveCut& c, std::span<const std::int32_t> codes)
{
    if (c.cut_on == 0) {
        c.cut_on = 1;
        c.cut_direction = 1;
        c.cut_index = {1, 1, 1};
        recompute_cut(c, codes);
        return;
    }
    // Going 1, 2, 3, the press after levels reaches 4 and falls through to switching off.
    c.cut_direction += 1;
    if (c.cut_direction <= 3) {
        recompute_cut(c, codes);
        return;
    }
    c.cut_on = 0;
    c.cut.clear();
}

std::array<int, 3> cut_limits(const std::array<int, 3>& grid, std::span<const std::int32_t> codes)
{
    std::array<int, 3> most = cut_extents(codes);
    // Taken slot by slot: grid {5, 0, 3} and codes reaching {4, 2, 6} give {5, 2, 6}.
    for (std::size_t k = 0; k < 3; ++k) most[k] = std::max(most[k], grid[k]);
    return most;
}

bool step_cut(PerspectiveCut& c, std::span<const std::int32_t> codes, int by, const std::array<int, 3>& grid)
{
    if (c.cut_on == 0 || c.cut_direction <= 0 || c.cut_direction > 3) return false;
    const std::size_t k = std::size_t(c.cut_direction - 1);
    const int most = cut_limits(grid, codes)[k];
    int& at = c.cut_index[k];
    at += by;
    // Wrapping carries no remainder: with 4 lines, a step of 1 from 4 lands on 1, and so does a
    // step of 3 from 3.
    if (at > most) at = 1;
    if (at < 1) at = most;
    recompute_cut(c, codes);
    return true;
}

}  // namespace dynview
