// modelwork/editing/registration.h, namespace mw
// Registration writes a creation list into the model: new nodes filled
// from the current edit settings, new members with their element, group,
// composite member code, rotation matrix and length. The caller has grown
// the arrays for the counts the creator reported; a routine that finds no
// room registers nothing past the arrays' capacity.
#pragma once

#include <vector>

#include "modelwork/editing/creation.h"
#include "modelwork/editing/settings.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/model_tables.h"

namespace mw {

// The same-node and same-member switches of the program (1 on).
struct RegistrationChecks {
    int duplicate_nodes = 1;
    int duplicate_members = 1;
    // The arbitrary models' consecutive numbers that beams and columns of
    // such an element follow (none: every new member keeps the element).
    const ConsecutiveNumbers* consecutive = nullptr;
};

// FIND_NODE_AT  The first node in use within 0.001 in each coordinate; 0 none.
void FIND_NODE_AT(const ModelCounts& counts, const std::vector<NodeRecord>& nodes, int& found, const float point[3]);
// FIND_MEMBER  The first member with state > 0 joining a and b either way; 0 none.
void FIND_MEMBER(const ModelCounts& counts, const std::vector<MemberRecord>& members, int& found, const int& a,
                 const int& b);

// REGISTER_CHAIN_NODES  The n_members + 1 entries of a chain: existing
// nodes brought back into use, new ones made (or an existing node at the
// same point reused), each with its storey, Y-line and X-line index. A grid
// node the creator bound to a new entry is bound to the node the entry
// actually got, also when a reused node shifts the numbers that follow.
// status 1 when the node array has no room (nothing written).
void REGISTER_CHAIN_NODES(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                          std::vector<GridNodeRecord>& grid, std::vector<NodeRecord>& nodes, const int& n_members,
                          CreationList& list, const int& display_plane, int& status, const int& pick1,
                          const int& pick2, const int& beam_flag, const RegistrationChecks& checks);

// REGISTER_CHAIN_MEMBERS  Member k joins entries k and k + 1 of the chain.
// result: the members left out as repeating one in use (check on). Devices
// pass their part element offsets: member k's element is the settings'
// element plus offset k (members past the eleventh take no offset).
// result -1 when the member array has no room (nothing written).
void REGISTER_CHAIN_MEMBERS(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                            const std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes,
                            std::vector<MemberRecord>& members, const int& n_members, const CreationList& list,
                            const int& display_plane, const int& kind, int& result, const int& pick1,
                            const int& pick2, const RegistrationChecks& checks, bool part_offsets = false);

// REGISTER_BRACE_NODES  The new division points of a brace's pairs list,
// with their imperfection words; the entries naming a point by its expected
// number take its final one.
void REGISTER_BRACE_NODES(ModelCounts& counts, const EditSettings& settings, std::vector<NodeRecord>& nodes,
                          const int& n_members, CreationList& list, int& status, const int& pick1, const int& pick2,
                          const RegistrationChecks& checks);
// REGISTER_BRACE_MEMBERS  Member k joins entries 2k - 1 and 2k; kind 4,
// labelled by its end nodes.
void REGISTER_BRACE_MEMBERS(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                            const std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members,
                            const int& n_members, const CreationList& list, const int& display_plane, int& result,
                            const RegistrationChecks& checks);

// REGISTER_FLOOR_MEMBERS  The members that replace a floor (kind 8): in
// real-node mode a pairs list, member k joining entries 2k - 1 and 2k and
// labelled by entry 2k - 1's reference, its word 5 -1; in grid-node mode a
// chain with roll angle 0.
void REGISTER_FLOOR_MEMBERS(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                            const std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes,
                            std::vector<MemberRecord>& members, const int& n_members, const CreationList& list,
                            const int& display_plane, const int& kind, int& result, const RegistrationChecks& checks);

// REGISTER_PLAN_COLUMN_MEMBERS  Plan columns: n_entries entries in groups
// of column_divisions + 1 (2 when fewer than 2 parts); the pairs inside a
// group are members, the pair from one group to the next is none. The Y
// line of the code takes no step.
void REGISTER_PLAN_COLUMN_MEMBERS(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                                  const std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes,
                                  std::vector<MemberRecord>& members, const int& n_entries, const CreationList& list,
                                  int& result, const RegistrationChecks& checks);

// ASSIGN_CONSECUTIVE_ELEMENTS  The last m members of the array (1..n_member)
// were just made with one element E. When E is an arbitrary model (type 51
// to 70) whose consecutive number c is not 0, the members take the next
// elements in turn: upwards for c = 1, downwards (each member that takes a
// new element turned end for end, the first one too) for c >= 2, as long as
// the next element's model carries a consecutive number past the current
// one's; otherwise the member keeps the element given last. Members reached
// after the elements run out keep E. Nothing for m < 2 or E outside
// 1..n_element. Ends swapped here leave the geometry to the caller.
void ASSIGN_CONSECUTIVE_ELEMENTS(const int& m, std::vector<MemberRecord>& members,
                                 const std::vector<ElementRecord>& elements, const ConsecutiveNumbers& consecutive,
                                 const int& n_member, const int& n_element);

}  // namespace mw
