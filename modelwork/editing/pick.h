// modelwork/editing/pick.h, namespace mw
// The pickers of the plan and elevation windows: press points and
// rubber-band rectangles in window pixels turned into node, grid-node and
// member numbers. They read only the window coordinates the last screen
// refresh stored in the records (node words 47, 48; grid-node words 9, 10),
// never world coordinates, and take no pixel tolerance: the nearest
// candidate is picked however far away it is. Distances are Manhattan
// (|dx| + |dy|); on a tie the lower record number wins. A record with state
// -1 is deleted and never picked; the modes pass 1 as min state, which also
// leaves out what lies off the window's storey or frame (state 0).
// Results are 1-based numbers, -1 for none. Counts are capped at the
// arrays' sizes: nothing is read past them.
#pragma once

#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// Window types of the view slots: 1 perspective, 2 plan, 3 Y elevation,
// 4 X elevation.

// NEAREST_NODE  The node nearest to (x, y) among those with state >= min.
void NEAREST_NODE(const int& min_state, int& result, const std::vector<NodeRecord>& nodes, const int& n_node,
                  const int& x, const int& y);
// NEAREST_GRID_NODE  The same over the grid nodes (state word 11).
void NEAREST_GRID_NODE(const int& min_state, int& result, const std::vector<GridNodeRecord>& grid,
                       const int& n_grid, const int& x, const int& y);
// NEAREST_GRID_NODE_AND_NODE  The nearest grid node, then the node (any
// state but -1) nearest to that grid node's window point truncated to
// whole pixels. Both -1 when no grid node qualifies.
void NEAREST_GRID_NODE_AND_NODE(const int& min_state, int& node_result, int& grid_result,
                                const std::vector<GridNodeRecord>& grid, const int& n_grid, const int& x,
                                const int& y, const std::vector<NodeRecord>& nodes, const int& n_node);
// NEAREST_NODE_ANY  The nearest node whose state is above 0.
void NEAREST_NODE_ANY(int& result, const std::vector<NodeRecord>& nodes, const int& n_node, const int& x,
                      const int& y);
// NEAREST_MEMBER  The member of `kind` whose window midpoint is nearest:
// kind 2 takes X and Y beams (2, 3), 99 every member; the kind is decoded
// from the member code.
void NEAREST_MEMBER(const int& min_state, int& result, const std::vector<MemberRecord>& members,
                    const std::vector<NodeRecord>& nodes, const int& n_member, const int& kind, const int& x,
                    const int& y);
// NEAREST_MEMBER_END  The nearest member among the kinds a rigid zone may be
// set on in the window type (plan 2, 3, 4; Y elevation 1, 2, 4, 7; X
// elevation 1, 3, 4, 7; none in a perspective) and its nearer end: 2 when
// the press is strictly nearer the j end, else 1.
void NEAREST_MEMBER_END(const int& window_type, const int& min_state, int& result,
                        const std::vector<MemberRecord>& members, const std::vector<NodeRecord>& nodes,
                        const int& n_member, const int& x, const int& y, int& end_result);

// A rectangle in window pixels, inclusive bounds.
struct PickRect {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The rectangle searches: with fill 0 only `count` is set; with fill != 0
// the numbers of the records inside go to `list` (resized to the count) in
// ascending order.
void NODES_IN_RECT(const int& fill, const PickRect& rect, int& count, const int& min_state, std::vector<int>& list,
                   const std::vector<NodeRecord>& nodes, const int& n_node);
// GRID_NODES_IN_RECT  Grid nodes not deleted and of state >= min (deletion).
void GRID_NODES_IN_RECT(const int& fill, const PickRect& rect, int& count, const int& min_state,
                        std::vector<int>& list, const std::vector<GridNodeRecord>& grid, const int& n_grid);
// GRID_NODES_IN_RECT_ANY  Every grid node whose state is not 0, deleted ones
// included (group registration brings them back).
void GRID_NODES_IN_RECT_ANY(const int& fill, const PickRect& rect, int& count, std::vector<int>& list,
                            const std::vector<GridNodeRecord>& grid, const int& n_grid);
// MEMBERS_IN_RECT  Members of `kind` (as NEAREST_MEMBER) with both ends inside.
void MEMBERS_IN_RECT(const int& fill, const PickRect& rect, int& count, const int& min_state, std::vector<int>& list,
                     const std::vector<MemberRecord>& members, const std::vector<NodeRecord>& nodes,
                     const int& n_member, const int& kind);

// The window's drawing frame, as the view holds it: scale s, origin
// (ox, oy) and the client size.
struct WindowFrame {
    float scale = 1, origin_x = 0, origin_y = 0;
    int width = 0, height = 0;
};

// NEW_NODE_POSITION  The node that a press at (x, y) adds in real-node
// mode: count 1, entry {1, n_node + 1}, reference {g, 1} with g the nearest
// grid node, and the point under the press in the window's plane (display
// plane 1 plan, 2 Y elevation, 3 X elevation): a = (x - w/2)/s + ox,
// b = (h/2 - y)/s + oy; the missing coordinate is g's point (base + offset).
// Count 0 when no grid node qualifies.
void NEW_NODE_POSITION(const int& display_plane, const int& min_state, int& count,
                       const std::vector<GridNodeRecord>& grid, const int& n_grid, const int& x, const int& y,
                       const ModelCounts& counts, int entry[2], int reference[2], float point[3],
                       const WindowFrame& frame);

}  // namespace mw
