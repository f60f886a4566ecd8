// modelwork/editing/grid_offsets.h, namespace mw
// The offsets that bend a grid line: one grid node's in-plane offset, or a
// run of grid nodes along a line with offsets interpolated linearly by the
// nodes' own grid coordinate between the run's two ends, in the level or
// frame a window shows or in all of them.
//
//   view plane     first line   second line   frame        a    b
//   1 plan         X line       Y line        level        dx   dy
//   2 Y elevation  X line       level         Y line       dx   dz
//   3 X elevation  Y line       level         X line       dy   dz
//
// The offset normal to the plane is never written. Grid nodes outside the
// array (a grid not computed yet) are passed over.
#pragma once

#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// GRID_NODE_INDEX  ((level - 1) n_y + (y - 1)) n_x + x.
int GRID_NODE_INDEX(const int& x_line, const int& y_line, const int& level, const int& n_x_lines,
                    const int& n_y_lines);
// INTERPOLATE_OFFSET  y1 + (y2 - y1)/(x2 - x1) (x - x1); y1 when x1 = x2.
float INTERPOLATE_OFFSET(const float& x1, const float& y1, const float& x2, const float& y2, const float& x);

// SET_GRID_NODE_OFFSETS  point_mode 0: the node of the start pair gets
// (a_start, b_start); 1: the run from line `start` to `end` on the fixed
// line `position` (end before start exchanges the ends and their offsets in
// the caller's variables). Pairs: (start, position) for direction 1, else
// (position, start). shown_index 0 runs over every frame of the plane.
void SET_GRID_NODE_OFFSETS(std::vector<GridNodeRecord>& grid, const int& point_mode, const int& view_plane,
                           const int& shown_index, int& start, int& end, const int& direction, const int& position,
                           float& a_start, float& a_end, float& b_start, float& b_end, const int& n_storeys,
                           const int& n_x_lines, const int& n_y_lines);

}  // namespace mw
