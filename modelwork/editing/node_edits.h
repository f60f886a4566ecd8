// modelwork/editing/node_edits.h, namespace mw
// The small edits the modes make once they have picked nodes or a member:
// the current edit settings copied into the records. None shows a message,
// grows an array or redraws; the modes do that.
//
// Node lists: 1-based numbers; a count of 0 or less means one node, the
// first entry (the single-click modes pass -1). Numbers outside the array
// are passed over rather than written through.
#pragma once

#include <vector>

#include "modelwork/editing/settings.h"
#include "modelwork/store/model_store.h"

namespace mw {

void SET_NODE_WEIGHTS(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                      const EditSettings& settings);
void SET_NODE_WEIGHT_BOTH(const int& node, std::vector<NodeRecord>& nodes, const float& weight);
// Static load 1 for selector 0 or 1, load 2 for 0 or 2.
void SET_STATIC_LOADS(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                      const EditSettings& settings);
// Dynamic load n for selector 0 or n (n = 1..3).
void SET_DYNAMIC_LOADS(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                       const EditSettings& settings);
void SET_BOUNDARY(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                  const std::int32_t (&fixity)[6], const int& type);
void CLEAR_BOUNDARY(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes);
// Fixes the three rotations; the boundary type word stays.
void FIX_NODE_ROTATIONS(const int& node, std::vector<NodeRecord>& nodes);
void SET_RIGID_FLOOR_GROUP(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                           const int& group);
void SET_JOINT_DISPLAY(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes);
// The three sensor kinds; a negative kind is stored as 0.
void SET_SENSOR_KINDS(const int& node, std::vector<NodeRecord>& nodes, const EditSettings& settings);
// Keeps in the list only the nodes with a sensor; count 0 or less untouched.
void SELECT_SENSOR_NODES(std::vector<int>& list, int& count, const std::vector<NodeRecord>& nodes);
// SET_NODE_IDENTIFICATION  For each degree of freedom k whose entry e of
// the settings is not 0, node a's fixity k := e - 10 m, i.e. -(10 m + k):
// node a moves with degree of freedom k of node m.
void SET_NODE_IDENTIFICATION(const int& a, const int& m, std::vector<NodeRecord>& nodes,
                             const EditSettings& settings);
// MARK_FLOOR_BRACE_DELETED  The first of the first `count` floor records
// whose member (word 3) is `member` gets state -1; nothing when none.
void MARK_FLOOR_BRACE_DELETED(const int& count, const int& member, std::vector<FloorRecord>& floors);
void SET_RIGID_ZONE_LENGTH(const int& member, const int& end, std::vector<MemberRecord>& members,
                           const float& length);

// The grid node's real node: (0, bound node) when it has one, else (1,
// n_node + 1), the grid node bound to that number and `point` its point.
// entry and reference as in a creation list; the node count is not changed.
void GRID_NODE_TO_NODE(const int& grid_node, const ModelCounts& counts, std::vector<GridNodeRecord>& grid,
                       int entry[2], int reference[2], float point[3], int& error);

// BOUNDARY_TYPE (the code of six fixities) lives with the store, whose
// structure reader sets it too.
// The names of the codes -1..5 ("%d:%s" lists them, index = code + 1).
const char* boundary_type_name(int type);
// BOUNDARY_PRESET  The fixities of a named code 0..5 (-1 restrained, 0
// free), the inverse of BOUNDARY_TYPE on them: 0 all free, 1 all fixed, 2
// u v w, 3 v w, 4 u w, 5 w, the rotations free but for 1. false for any
// other code ("任意" names no fixities), `fixity` untouched.
bool BOUNDARY_PRESET(const int& type, std::int32_t (&fixity)[6]);

// MEMBER_PLAN_DIRECTION  (xb - xa)/L and (yb - ya)/L with L the 3-D
// distance (1 when 0).
void MEMBER_PLAN_DIRECTION(const NodeRecord& a, const NodeRecord& b, float direction[2]);

}  // namespace mw
