// modelwork/store/model_repair.h, namespace mw
// Repairs of the links of a model and its renumbering: free nodes flagged
// deleted, zero-length members dropped and coincident nodes merged (the
// buttons of the structure check's result), and the renumbering that
// removes deleted records and numbers members and nodes in grid order. Every
// node and member number held elsewhere in the store (member ends, wall
// corners, equal-displacement links, floor records and their node lists)
// follows the records to their new numbers; a floor record whose panel
// member was removed names none.
#pragma once

#include <array>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// DELETE_FREE_NODES: every node that no live member names as an end gets
// word 55 = -1; nothing moves.
void DELETE_FREE_NODES(ModelStore& s);

// REPAIR_MEMBERS_AND_NODES: live members whose ends stand at one point are
// marked deleted; then each group of live nodes at exactly one point merges
// into its lowest-numbered node: the others are marked deleted and every
// member end (live or deleted) naming them names it.
void REPAIR_MEMBERS_AND_NODES(ModelStore& s);

// RenumberOptions, slots 1..8 at index 0..7: node order 0..3; remove
// deleted nodes; remove free nodes; remove deleted members; sort members;
// sort nodes; kind class order (0 beams, columns, the rest; else columns,
// beams, the rest); member order 0..3. Orders: 0 X line fastest, then Y
// line, then storey; 1 Y, X, storey; 2 storey, X, Y; 3 storey, Y, X.
using RenumberOptions = std::array<int, 8>;

// RENUMBER_MODEL: removes deleted members, flags and removes free and
// deleted nodes, sorts members and nodes, as the options ask, and rewrites
// every reference. status 0 done; 1 a sort was asked for and a node or
// member to be sorted lies off the grid (storey outside 1..n_level, a line
// outside 1..n_x_line or 1..n_y_line, or a member code that is a plain
// number): refused before anything changed.
void RENUMBER_MODEL(ModelStore& s, const RenumberOptions& options, int& status);

// The member order of one option: new_number[m - 1] for members 1..count,
// each of 1..count once; members of one cell keep their order. Members off
// the grid are placed after the others of their kind class.
void member_grid_order(const ModelStore& s, int option, int class_order, std::vector<int>& new_number);

}  // namespace mw
