// modelwork/drawing/member_symbols.h, namespace mw
// The points of the symbols the perspective drawing puts on a member: its
// local-axis arrows ("主軸方向") and the rigid zone at either end ("部材剛域
// 表示"), in model coordinates; the drawing projects and strokes them.
#pragma once

#include <span>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// MEMBER_LOCAL_AXES  The ten points of a member's axis symbol: with M the
// midpoint of its end nodes and R its local-axis matrix, M and then M + R v
// for v = (L, 0, 0), (0.7 L, 0, 0.3 L), (0.7 L, 0, -0.3 L) (the local x
// arrow's tip and barbs), (0, L, 0), (0.3 L, 0.7 L, 0), (-0.3 L, 0.7 L, 0)
// (y), (0, 0, L), (0.3 L, 0, 0.7 L), (-0.3 L, 0, 0.7 L) (z). The display
// model's arrows (dyn::disp::MEMBER_AXIS_ARROWS) compute them.
// i_node, j_node  in   1-based end nodes; one outside the array gives ten
//                      points at the origin.
// nodes           in   the node array.
// points          out  30 floats, x y z per point.
// matrix          in   the member's words 17-25: R row by row, whose
//                      columns are local x (along the member), y and z.
// L               in   the arrows' length in model units.
void MEMBER_LOCAL_AXES(const int& i_node, const int& j_node, const std::vector<NodeRecord>& nodes,
                       std::span<float, 30> points, std::span<const float, 9> matrix, const float& L);

// MEMBER_END_SEGMENT  The rigid zone of length L at one end of the member
// i-j, as a segment along it: mode 1 from node i to i + L d, any other
// mode from j - L d to node j, d the unit vector from i to j (its 3-D
// length taken in double precision), so that a zone on a diagonal member
// is as long as on a straight one.
// mode     in/out  the end; 0 when the nodes coincide (no direction), and
//                  then nothing is written.
// segment  out     (x1, y1, z1, x2, y2, z2).
void MEMBER_END_SEGMENT(int& mode, const NodeRecord& i_node, const NodeRecord& j_node, const float& L,
                        std::span<float, 6> segment);

}  // namespace mw
