// modelwork/editing/creation.h, namespace mw
// The creators: what two picks stand for, as a creation list of the nodes
// the new members join, which of them are new, where new ones lie and from
// which grid node each comes. A creator writes no node and no member; the
// only model data it changes is the bound node of a grid node that is to
// get a new node. Registration (registration.h) then writes the records.
//
// Every list has a capacity (500 entries for beams, 300 for the other
// kinds): a request that does not fit is refused with status 1 before
// anything is listed past it, and a chain that does not end at the second
// pick is refused rather than counted with a member whose second entry was
// never written.
#pragma once

#include <array>
#include <vector>

#include "modelwork/editing/settings.h"
#include "modelwork/store/model_store.h"

namespace mw {

struct ChainEntry {
    int is_new = 0;   // 1 the node is to be created
    int node = 0;     // its number (a new node's as expected; registration writes the final one)
};
struct ChainRef {
    int grid_node = 0;   // grid node (real-node mode: node) that labels the entry; 0 none
    int sequence = 0;    // 1 at a grid node or end, k + 1 at the k-th division point
};

inline constexpr int BEAM_LIST_CAPACITY = 500;
inline constexpr int LIST_CAPACITY = 300;
inline constexpr int IMPERFECTION_CAPACITY = 500;

// CreationList: entries, points and references indexed from 1 (slot 0 unused
// so that entry k is entries[k]); the brace mode adds imperfections.
struct CreationList {
    explicit CreationList(int capacity = LIST_CAPACITY);
    int capacity;
    std::vector<ChainEntry> entries;
    std::vector<std::array<float, 3>> points;
    std::vector<ChainRef> refs;
    std::vector<std::array<float, 3>> imperfections;
};

enum GenerationStatus : int { GENERATION_OK = 0, GENERATION_NODE_ERROR = 1 };

// The view's display plane: 0 perspective, 1 plan, 2 Y elevation, 3 X elevation.

// CREATE_BEAM_CHAIN  Beams from two picks (put in ascending order). Kind 2
// (X beam) or 3 (Y beam). See the implementation for the forms.
void CREATE_BEAM_CHAIN(int& p1, int& p2, const ModelCounts& counts, const CreationSettings& settings,
                       std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes, int& n_new_nodes,
                       int& n_members, CreationList& list, const int& display_plane, int& kind, int& status);

// CREATE_COLUMN_CHAIN  Columns picked in an elevation: a straight span, or
// a walk storey by storey up one grid line. Kind 1.
void CREATE_COLUMN_CHAIN(int& p1, int& p2, const ModelCounts& counts, const CreationSettings& settings,
                         std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                         const int& display_plane, int& kind, int& status);

// CREATE_PLAN_COLUMNS  Columns picked in a plan: one grid node, or a row of
// grid nodes, each a group of column_divisions + 1 entries (2 when fewer
// than 2 parts) up to the grid node one level above. n_entries is the
// whole list's length. Kind 1.
void CREATE_PLAN_COLUMNS(int& p1, int& p2, const ModelCounts& counts, const CreationSettings& settings,
                         std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_entries, CreationList& list,
                         int& kind, int& status);

// CREATE_DEVICE_CHAIN  Isolators, dampers, connecting dampers and active
// devices: one member from i to j (ascending), in `device_divisions` parts
// of the part ratios, walking up a vertical grid line storey by storey.
void CREATE_DEVICE_CHAIN(int& i, int& j, const ModelCounts& counts, const CreationSettings& settings,
                         std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                         const int& display_plane, int& status);

// CREATE_TMD_CHAIN  As the device chain, the picks kept in their order: the
// member runs from the first pick (the support) to the second (the mass),
// and a vertical walk needs the first pick below the second.
void CREATE_TMD_CHAIN(const int& i, const int& j, const ModelCounts& counts, const CreationSettings& settings,
                      std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                      const int& display_plane, int& status);

// CREATE_SHEAR_CHAIN  As the device chain without division points: one
// member per span.
void CREATE_SHEAR_CHAIN(int& i, int& j, const ModelCounts& counts, const CreationSettings& settings,
                        std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                        const int& display_plane, int& status);

// CREATE_BRACES  A diagonal, X, V or inverted-V brace between two real
// nodes, the other corners found on the window, each brace member divided
// in `brace_divisions` parts, with the initial imperfection of the
// settings. Kind 4. Pairs list: member m joins entries 2m - 1 and 2m.
void CREATE_BRACES(const int& i, const int& j, const ModelCounts& counts, const CreationSettings& settings,
                   const std::vector<NodeRecord>& nodes, int& n_new_nodes, int& n_members, CreationList& list,
                   const int& display_plane, int& kind, int& status, const int& brace_type, const float& roll_angle);

// CREATE_WALL_MEMBER  A wall between real nodes i and j (ascending), its
// four corner nodes carried in entries 3 and 4 as (corner 1, corner 2),
// (corner 3, corner 4). Every node must be in the model.
void CREATE_WALL_MEMBER(int& i, int& j, const int (&corners)[4], const ModelCounts& counts, int& n_new_nodes,
                        int& n_members, CreationList& list, int& status);

// CREATE_FLOOR_PAIR  The two members that replace a floor panel, from its
// four corners in replacement order (p1..p4, as the pairing of the store's
// FLOOR_BRACE_DIAGONALS or FLOOR_SHEAR_PAIRS gives them): members p1-p2 and
// p3-p4 as a pairs list, entries (0, p1), (0, p2), (0, p3), (0, p4),
// references (0, 1), (p1, 1), (0, 2), (p1, 2); no new node. Status 1 (and
// nothing listed) when a corner lies outside 1..n_node.
void CREATE_FLOOR_PAIR(const int (&corners)[4], const ModelCounts& counts, int& n_new_nodes, int& n_members,
                       CreationList& list, int& status);

// The part ratios of a device: the first n (1..11), each above 0, summed
// in single precision, must lie within 0.99999 and 1.0000001 (ten ratios
// of 0.1 sum to 1.0000001192 and are refused; 0.3, 0.3, 0.4 pass).
bool part_ratios_valid(const std::array<float, MAX_DEVICE_PARTS>& ratios, int n);

}  // namespace mw
