// modelwork/drawing/plane.h, namespace mw
// The plane windows' kernels: the fit of the model into a window, the window
// coordinates of nodes, grid nodes and single points (with the oblique
// offset that shows depth), the grid nodes of the grid-line system, and the
// marks that decide before every drawing what a window shows.
//
// ViewKind   window        u  v  depth  node plane word   code part   grid-node word
//   1        plan          x  y  z      52 storey         storey      6 level
//   2        Y elevation   x  z  y      53 Y line         Y line      7 Y line
//   3        X elevation   y  z  x      54 X line         X line      8 X line
//
// Marks: member word 8 and node word 55: -1 deleted (never changed here),
// 0 hidden, 1 shown, 2 shown on the linked plane, 3 (members) selected.
// Grid-node word 11: -1 never drawn (left alone), 0 hidden, 1 shown.
// The window centre (cx, cy) is half the client size, truncated.
// Counts are capped at the arrays' sizes: nothing reads or writes past them.
#pragma once

#include <array>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// PLANE_EXTENTS_NODES  Fits nodes 1..n into a window of `size` (width,
// height): the centre of their extent on the window's axes ((x, y) for kind
// 1, (x, z) for 2, (y, z) otherwise) and scale = 0.85 x the tighter of
// width / extent_u and height / extent_v (a zero extent leaves the other
// direction to decide; both zero give scale 1). No node gives centre (0, 0)
// and a scale of 0.85 min(width, height) / 2e10.
void PLANE_EXTENTS_NODES(const int& view_kind, float& scale, std::array<float, 2>& centre,
                         const std::array<float, 2>& size, const int& n, const std::vector<NodeRecord>& nodes);
// PLANE_EXTENTS_GRID  The same over the grid nodes' base coordinates.
void PLANE_EXTENTS_GRID(const int& view_kind, float& scale, std::array<float, 2>& centre,
                        const std::array<float, 2>& size, const int& n, const std::vector<GridNodeRecord>& grid);

// PLANE_PROJECT_NODES  Window words 47, 48 of nodes 1..n, whatever their
// mark. With G = oblique != 0 the depth k shifts the point: plan (u + Gk,
// v + Gk); X elevation (u + Gk, v - Gk); Y elevation by the quarter turn t
// (model x, y, z): 2 (y - Gx, z - Gx), 3 (-x - Gy, z - Gy), 4 (-y + Gx,
// z + Gx), else (x + Gy, z + Gy). Then x = (u - uc) s + cx, y = cy - (v - vc) s.
// The member array is not read.
void PLANE_PROJECT_NODES(const int& view_kind, const float& scale, const std::array<float, 2>& centre,
                         const int& cx, const int& cy, const int& n, std::vector<NodeRecord>& nodes,
                         const std::vector<MemberRecord>& members, const float& oblique, const int& turn);

// PLANE_PROJECT_GRID_NODES  Marks and projects the grid nodes (count
// counts.grid_node_state); a grid node stands at base + offset. With
// plane_mode != 0 a node whose plane word (6, 7, 8 by kind) is not
// plane_index is marked 0 and skipped (a -1 node off the plane gets window
// (0, 0)); the others are marked 1 (a -1 stays) and projected.
void PLANE_PROJECT_GRID_NODES(const ModelCounts& counts, std::vector<GridNodeRecord>& grid, const int& view_kind,
                              const int& plane_mode, const int& plane_index, const float& scale,
                              const std::array<float, 2>& centre, const int& cx, const int& cy,
                              const float& oblique, const int& turn);

// GRID_NODE_OBLIQUE_UV  (u, v) of the model point (x, y, z) in a Y elevation
// under the quarter turn t: (a, b) = (x, y) for t 1 (and any other value),
// (y, -x) for 2, (-x, -y) for 3, (-y, x) for 4; u = a + G b, v = z + G b.
// With G = 0 the turn does not apply: (x, z).
void GRID_NODE_OBLIQUE_UV(const int& view_kind, float& u, float& v, const float& x, const float& z,
                          const float& y, const int& turn, const float& oblique);

// PLANE_POINT_TO_WINDOW  x = (u - uc) s + cx, y = cy - (v - vc) s.
void PLANE_POINT_TO_WINDOW(float& x, float& y, const float& u, const float& v, const float& scale,
                           const std::array<float, 2>& centre, const int& cx, const int& cy);

// PLANE_POINT_OBLIQUE  One point at depth k with b = G k: x = (u - uc + b) s
// + cx; y = cy - (v - vc - b) s for kind 3, cy - (v - vc + b) s otherwise.
void PLANE_POINT_OBLIQUE(const int& view_kind, float& x, float& y, const float& u, const float& v, const float& k,
                         const float& scale, const std::array<float, 2>& centre, const int& cx, const int& cy,
                         const float& oblique);

// MARK_VISIBLE_MEMBERS  Member marks of an ordinary drawing, members
// 1..member_count not marked -1: 3 when of the selected group (numbering 1)
// or element (numbering 2), else 1; with plane_mode 1..3 only members whose
// storey, Y-line or X-line part is plane_index and whose kind is switched on
// in kind_shown (kind 11 follows 5, 12 follows 7) keep it, the others (and
// plain codes) get 0.
void MARK_VISIBLE_MEMBERS(const int& plane_mode, const int& plane_index, const int& member_count,
                          std::vector<MemberRecord>& members, const int& numbering_mode, const int& selected,
                          const std::array<int, 13>& kind_shown);

// MARK_VISIBLE_MEMBERS_LINKED  Member marks of a linked redraw: a shown
// member on the linked plane (its part of linked_kind equal to
// linked_index) gets 2, or 3 when selected; other shown members 1. In a
// plane window (kind 1..3) plain codes and members of a switched-off kind
// keep their mark, and with plane_mode != 0 members off the window's own
// plane get 0.
void MARK_VISIBLE_MEMBERS_LINKED(const int& view_kind, const int& linked_kind, const int& plane_mode,
                                 const int& plane_index, const int& linked_index, const int& member_count,
                                 std::vector<MemberRecord>& members, const int& numbering_mode, const int& selected,
                                 const std::array<int, 13>& kind_shown);

// MARK_PLANE_NODES  Node marks 0/1: with plane_mode != 0, 1 for the nodes
// whose plane word (52, 53, 54 by kind) is plane_index; with 0 every node.
void MARK_PLANE_NODES(const ModelCounts& counts, std::vector<NodeRecord>& nodes, const int& view_kind,
                      const int& plane_mode, const int& plane_index);
// MARK_PLANE_NODES_LINKED  The same with 2 for the nodes in the plane that
// also lie on the linked plane (word 51 + linked_kind = linked_index); with
// plane_mode 0 only nodes whose storey word is not 0 are marked.
void MARK_PLANE_NODES_LINKED(const ModelCounts& counts, std::vector<NodeRecord>& nodes, const int& view_kind,
                             const int& plane_mode, const int& plane_index, const int& linked_kind,
                             const int& linked_index);

// STEP_DISPLAY_GROUP  Over the members' group numbers: mode 1 the next
// larger than `number`, mode 2 the next smaller (flag 1 and the number kept
// when there is none, else flag 0); mode 0 the largest when it is > 0
// (flag untouched); any other mode nothing.
void STEP_DISPLAY_GROUP(const ModelCounts& counts, const std::vector<MemberRecord>& members, int& number,
                        int& mode_flag);

// MAX_ELEMENT_NUMBER  mode 0 and n_element > 0: number = n_element.
void MAX_ELEMENT_NUMBER(const ModelCounts& counts, const std::vector<ElementRecord>& elements, int& number,
                        const int& mode);

// LOAD_CASE_NONZERO  flag 0 when all six are exactly 0, else 1 (NaN is not 0).
void LOAD_CASE_NONZERO(int& flag, const float (&load)[6]);

// Whether node `n` carries what the node check highlights for `item`, the
// NodeCheckItem the check chose (modelwork/store/duplicate_search.h): a
// boundary flag, a rigid-floor group, a load case with a component not 0
// (LOAD_CASE_NONZERO), a mass of stage 1 or 2 not 0, a fixity code of an
// equal-displacement group (below -10); false for any other item.
bool node_carries_check_item(const NodeRecord& n, int item);

// GRID_NODE_COORDS  The grid nodes, level by level, Y line by Y line, X line
// by X line from the grid origin, each next position adding the span of the
// line (height of the level) before it: words 0-2 position, 6-8 (level, Y
// line, X line). Mode 1 also clears the offsets and words 12-14 and marks
// word 11 with 1; mode 2 keeps offsets and words 11-14; any other mode
// clears them. grid_node_state = the number written. The storey records'
// extra words and the line records' extra words are cleared first. Counts
// below 1 change nothing; a grid array too small for the product is grown.
void GRID_NODE_COORDS(ModelCounts& counts, std::vector<GridNodeRecord>& grid, std::vector<GridLineRecord>& x_lines,
                      std::vector<GridLineRecord>& y_lines, std::vector<StoreyRecord>& storeys, const int& mode);

}  // namespace mw
