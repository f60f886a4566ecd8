// modelwork/editing/undo.h, namespace mw
// The undo log of creations and deletions of nodes, grid nodes and
// members. A creation entry {1, node count, element count, member count}
// is written before a creation step grows any array; a deletion entry {2,
// kind, floors, 0, first index, count} lists the deleted records (0-based)
// in the index array, followed by the `floors` floor records deleted with
// floor members (0 for any other deletion). Undoing marks what a creation made deleted (records
// stay in their arrays and the counts are not reduced) or brings deleted
// records back (state 0), one entry at a time, the last first.
#pragma once

#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// Record kinds of a deletion entry.
enum UndoKind : int { UNDO_NODE = 1, UNDO_ELEMENT = 2, UNDO_MEMBER = 3, UNDO_GRID_NODE = 4 };

// LogCreation  Grows the log when full. Result 0; 1 when the log cannot
// take the entry (nothing written).
int LogCreation(ModelStore& s, int node_count, int element_count, int member_count);
// LogDeletions  Nothing for count <= 0. Result as LogCreation.
int LogDeletions(ModelStore& s, int kind, int count, const std::vector<int>& records);
int LogDeletion(ModelStore& s, int kind, int record);
// DeleteFloorMembers  The floor-replacement members `members` (1-based)
// marked deleted in one undo entry with the floors they stand for
// (MARK_FLOOR_BRACE_DELETED): the entry's word 2 counts the floor records
// (0-based) listed after the members, so that its undo brings those floors
// back with their members, and only those that were in use. Result as
// LogDeletions; with 1 nothing is deleted.
int DeleteFloorMembers(ModelStore& s, const std::vector<int>& members);

// Undoes the last entry: a creation marks the nodes, elements and members
// numbered above its counts deleted (a count of 0 included: what was made
// in an empty model is undone too) and frees the grid nodes bound to the
// undone nodes; a deletion sets the listed records' state to 0 and its
// floors' to 1 (in use). false when the log is empty.
bool undo_last_edit(ModelStore& s);

}  // namespace mw
