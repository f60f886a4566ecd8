// reportgen/core/frame_members.cpp, namespace rg
#include "reportgen/core/frame_members.h"

#include <algorithm>
#include <cmath>

#include "reportgen/core/members.h"

namespace rg {

namespace {

// Adds one member's coordinate to a mark. Each new value is averaged with the mean so far, so
// later members weigh more: 2, 4, 8 gives 2, then 3, then 5.5, and member order matters.
void add_mark(std::span<int32_t> count, std::span<float> position, int slot, int limit, float value)
{
    // The lower bound is tested before the index is formed; a slot of 0, as a plain member number
    // gives, places no mark.
    if (slot < 1 || slot > limit || std::size_t(slot) > count.size() || std::size_t(slot) > position.size()) return;
    int32_t& c = count[std::size_t(slot - 1)];
    float& p = position[std::size_t(slot - 1)];
    // The first value replaces whatever the position held, so only the count has to be 0 for a new
    // mark to start correctly.
    p = ++c == 1 ? value : (p + value) / 2.0f;
}

// Empties the first `limit` marks; slots beyond it keep their old contents. A negative limit is
// raised to 0 before the unsigned cast, which would otherwise turn it into a huge number and clear
// the whole array.
void clear(std::span<int32_t> count, std::span<float> position, int limit)
{
    for (std::size_t k = 0; k < std::min({count.size(), position.size(), std::size_t(std::max(limit, 0))}); ++k) {
        count[k] = 0;
        position[k] = 0.0f;
    }
}

}  // namespace

void SELECT_FRAME_MEMBERS(int& pass_figure, const int& member_count, std::span<const int32_t> codes,
                          std::span<const int32_t> ends, std::span<const float> coords, const int& node_count,
                          const int& n_xline, const int& n_yline, const int& n_story, const int& figure_kind,
                          const int& elevation_direction, const int& story_position, const int& line_position,
                          FrameFigureArrays& out, float& fig_xmin, float& fig_yedge, float& fig_zedge)
{
    // Copied because pass_figure is overwritten with the count at the end; a caller must set it
    // again before each call. Only zero or non-zero matters here: the figure itself is chosen by
    // figure_kind and elevation_direction.
    const int fill = pass_figure;
    const int story = story_position + 1, line = line_position + 1;
    const bool plan = figure_kind == 1, x_frame = figure_kind == 2 && elevation_direction == 1,
               y_frame = figure_kind == 2 && elevation_direction == 2;
    // Limits the loop to members that have both a code and two ends: 7 entries in `ends` cover 3
    // members.
    const int members = std::clamp<int>(member_count, 0, int(std::min(codes.size(), ends.size() / 2)));
    const int nodes = std::clamp<int>(node_count, 0, int(coords.size() / 3));
    if (fill != 0) {
        if (plan) {
            // Start values for a running minimum and maximum; they remain in the outputs if no
            // member has valid end nodes.
            fig_xmin = 1000000.0f;
            fig_yedge = -1000000.0f;
            clear(out.row_count, out.row_position, n_xline);
            clear(out.column_count, out.column_position, n_yline);
        } else if (y_frame) {
            // In this figure fig_yedge is a minimum of y, not a maximum of −y as in the plan, so
            // it starts from the opposite side.
            fig_yedge = 1000000.0f;
            fig_zedge = -1000000.0f;
            clear(out.row_count, out.row_position, n_story);
            clear(out.column_count, out.column_position, n_xline);
        } else if (x_frame) {
            fig_xmin = 1000000.0f;
            fig_zedge = -1000000.0f;
            clear(out.row_count, out.row_position, n_story);
            clear(out.column_count, out.column_position, n_yline);
        }
    }
    int count = 0;
    for (int m = 1; m <= members; ++m) {
        const int a = ends[std::size_t(2 * (m - 1))], b = ends[std::size_t(2 * (m - 1) + 1)];
        if (a < 1 || a > nodes || b < 1 || b > nodes) continue;
        const float* pa = &coords[std::size_t(3 * (a - 1))];
        const float* pb = &coords[std::size_t(3 * (b - 1))];
        int x_grid = 0, y_grid = 0, end_digit = 0, s = 0, kind = 0;
        SPLIT_PACKED_NUMBER_REPORT(codes[std::size_t(m - 1)], x_grid, y_grid, end_digit, s, kind);
        // Taken before the selection, so the extents do not change with the story or line chosen.
        if (fill != 0)
            for (const float* p : {pa, pb}) {
                if (plan || x_frame) fig_xmin = std::min(fig_xmin, p[0]);
                if (plan) fig_yedge = std::max(fig_yedge, -p[1]);
                if (y_frame) fig_yedge = std::min(fig_yedge, p[1]);
                if (x_frame || y_frame) fig_zedge = std::max(fig_zedge, -p[2]);
            }
        const float dx = std::abs(pa[0] - pb[0]), dy = std::abs(pa[1] - pb[1]), dz = std::abs(pa[2] - pb[2]);
        bool selected = false;
        // The comparisons are strict: a level brace with ΔX 4, ΔY 0 and ΔZ 0 is left out, because
        // 0 > 0 fails.
        if (plan) selected = s == story && (kind == 2 || kind == 3 || (kind == 4 && dx > dz && dy > dz));
        else if (x_frame) selected = x_grid == line && kind != 3 && (kind != 4 || dx > dy);
        else if (y_frame) selected = y_grid == line && kind != 2 && (kind != 4 || dy > dx);
        if (!selected) continue;
        // Counted before the fill test, so the counting and filling passes give the same number
        // and the first can size `out.members`.
        ++count;
        if (fill == 0) continue;
        if (std::size_t(count) <= out.members.size()) out.members[std::size_t(count - 1)] = m;
        if (plan) {
            if (kind == 2) add_mark(out.row_count, out.row_position, x_grid, n_xline, -pa[1]);
            if (kind == 3) add_mark(out.column_count, out.column_position, y_grid, n_yline, pa[0]);
        } else {
            if (kind == 1) {
                if (x_frame) add_mark(out.column_count, out.column_position, y_grid, n_yline, pa[0]);
                else add_mark(out.column_count, out.column_position, x_grid, n_xline, pa[1]);
            }
            if (kind != 4) add_mark(out.row_count, out.row_position, s, n_story, -pa[2]);
        }
    }
    pass_figure = count;
}

}  // namespace rg
