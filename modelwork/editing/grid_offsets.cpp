// modelwork/editing/grid_offsets.cpp, namespace mw
#include "modelwork/editing/grid_offsets.h"

#include <utility>

namespace mw {

// Numbers start at 1, with the x line running fastest, then the y line, then the level. With 4 x
// lines and 3 y lines, x 2, y 3, level 2 gives (1 * 3 + 2) * 4 + 2 = 22.
int GRID_NODE_INDEX(const int& x_line, const int& y_line, const int& level, const int& n_x_lines,
                    const int& n_y_lines)
{
    return ((level - 1) * n_y_lines + (y_line - 1)) * n_x_lines + x_line;
}

// Equal ends return y1, which avoids a division by zero and covers a run of a single line. Values
// of x outside the ends are extrapolated, not clamped.
float INTERPOLATE_OFFSET(const float& x1, const float& y1, const float& x2, const float& y2, const float& x)
{
    if (x1 == x2) return y1;
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

namespace {

// The grid node of a (first, second) line pair in frame f of the plane.
int node_of(int plane, int first, int second, int frame, int nx, int ny)
{
    switch (plane) {
    case 1: return GRID_NODE_INDEX(first, second, frame, nx, ny);
    case 2: return GRID_NODE_INDEX(first, frame, second, nx, ny);
    default: return GRID_NODE_INDEX(frame, first, second, nx, ny);
    }
}

// The run's coordinate: the axis of the line the start and end name.
int run_axis(int plane, int direction)
{
    const bool first = direction == 1;   // the run steps the first line number
    switch (plane) {
    case 1: return first ? 0 : 1;
    case 2: return first ? 0 : 2;
    default: return first ? 1 : 2;
    }
}

// a and b go to the two in-plane axes: 0 and 1 in plane 1, 0 and 2 in plane 2, 1 and 2 in plane 3.
// The offset across the plane keeps its value.
void put(GridNodeRecord& g, int plane, float a, float b)
{
    const int ia = plane == 3 ? 1 : 0, ib = plane == 1 ? 1 : 2;
    g.offset[ia] = a, g.offset[ib] = b;
}

}  // namespace

void SET_GRID_NODE_OFFSETS(std::vector<GridNodeRecord>& grid, const int& point_mode, const int& view_plane,
                           const int& shown_index, int& start, int& end, const int& direction, const int& position,
                           float& a_start, float& a_end, float& b_start, float& b_end, const int& n_storeys,
                           const int& n_x_lines, const int& n_y_lines)
{
    if (view_plane < 1 || view_plane > 3) return;
    // The loop below counts upwards, so a reversed run is turned round together with its end
    // values. These are references, so the caller sees the swap too.
    if (point_mode == 1 && end < start) {
        std::swap(start, end);
        std::swap(a_start, a_end);
        std::swap(b_start, b_end);
    }
    const int n_frames = view_plane == 1 ? n_storeys : view_plane == 2 ? n_y_lines : n_x_lines;
    // Index 0 applies the offsets to every frame, from 1 to n_frames; another index limits them to
    // that frame.
    const int first_frame = shown_index != 0 ? shown_index : 1;
    const int last_frame = shown_index != 0 ? shown_index : n_frames;
    auto pair_node = [&](int line, int frame) {
        return direction == 1 ? node_of(view_plane, line, position, frame, n_x_lines, n_y_lines)
                              : node_of(view_plane, position, line, frame, n_x_lines, n_y_lines);
    };
    auto at = [&](int n) -> GridNodeRecord* {
        return n >= 1 && n <= int(grid.size()) ? &grid[std::size_t(n - 1)] : nullptr;
    };
    const int axis = run_axis(view_plane, direction);
    for (int f = first_frame; f <= last_frame; ++f) {
        // Outside run mode just the start line's node is set, with the start values; end and its
        // values are not read.
        if (point_mode != 1) {
            if (GridNodeRecord* g = at(pair_node(start, f))) put(*g, view_plane, a_start, b_start);
            continue;
        }
        const GridNodeRecord* gs = at(pair_node(start, f));
        const GridNodeRecord* ge = at(pair_node(end, f));
        // Without both end nodes there are no coordinates to interpolate between, so the frame is
        // skipped.
        if (gs == nullptr || ge == nullptr) continue;
        // Interpolation follows base coordinates, not line numbers, so uneven spacing counts:
        // lines at 0, 2000 and 8000 with a from 0 to 40 give the middle one 10, not 20. put
        // changes offsets alone, so the bases stay fixed during the run.
        const float cs = gs->base[axis], ce = ge->base[axis];
        for (int k = start; k <= end; ++k) {
            GridNodeRecord* g = at(pair_node(k, f));
            if (g == nullptr) continue;
            const float c = g->base[axis];
            put(*g, view_plane, INTERPOLATE_OFFSET(cs, a_start, ce, a_end, c),
                INTERPOLATE_OFFSET(cs, b_start, ce, b_end, c));
        }
    }
}

}  // namespace mw
