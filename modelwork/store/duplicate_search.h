// modelwork/store/duplicate_search.h, namespace mw
// The load, mass and boundary check: which nodes carry a chosen attribute
// (the plan and elevation windows highlight them), and the search for
// nodes at one point and members on the same two end nodes, listed in
// groups for the result dialog. Nothing in the model changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// The choices of the check, the value of NodeCheckItem; the plan and
// elevation drawing highlights the nodes that carry the one chosen
// (node_carries_check_item, modelwork/drawing/plane.h).
enum NodeCheckItem : int {
    CHECK_NONE = 0, CHECK_BOUNDARY, CHECK_RIGID_FLOOR, CHECK_SLOAD1, CHECK_SLOAD2, CHECK_DLOAD1, CHECK_DLOAD2,
    CHECK_DLOAD3, CHECK_MASS1, CHECK_MASS2, CHECK_EQUAL_DISPLACEMENT, CHECK_SAME_NODES, CHECK_SAME_MEMBERS
};

// A group: multiplicity (2..11), then up to ten numbers, lowest first.
using DuplicateGroup = std::array<int, 11>;

// FIND_DUPLICATE_NODES: nodes within 0.001 in each coordinate, over every
// node record. FIND_DUPLICATE_MEMBERS: members on the same two end nodes in
// either order. groups gets at most max_groups groups; count comes back as
// the groups found, max_groups + 1 when there were more.
void FIND_DUPLICATE_NODES(const ModelStore& s, int& count, std::vector<DuplicateGroup>& groups, const int& max_groups);
void FIND_DUPLICATE_MEMBERS(const ModelStore& s, int& count, std::vector<DuplicateGroup>& groups, const int& max_groups);

// The texts of the result dialog, CP932: the heading for `count` groups of
// nodes or members, and row k (1..10) of a group; the message when nothing
// was found.
std::string duplicate_heading(bool members, int count);
std::string duplicate_row(int row, const DuplicateGroup& g);
std::string duplicate_none_message(bool members);

}  // namespace mw
