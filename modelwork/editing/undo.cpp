// modelwork/editing/undo.cpp, namespace mw
#include "modelwork/editing/undo.h"

#include <algorithm>

#include "modelwork/editing/node_edits.h"

namespace mw {

namespace {

// Room for one more entry at undo_top + 1.
bool room_for_entry(ModelStore& s)
{
    if (model_array_full(s, KIND_UNDO_LOG, 1) != 0) grow_model_array(s, KIND_UNDO_LOG, 1);
    // Growing may not have made room, so the actual size decides. undo_top is the index of the
    // newest entry and is below 0 when the log is empty, so the next entry goes to undo_top + 1.
    return s.counts.undo_top + 1 < int(s.undo_log.size());
}

}  // namespace

// The counts must be those from before the creation, because undo marks every record from them
// onward as deleted. With 40 logged and 43 nodes present, indexes 40 to 42, nodes 41 to 43, are
// undone. Returns 1 without logging when there is no room.
int LogCreation(ModelStore& s, int node_count, int element_count, int member_count)
{
    if (!room_for_entry(s)) return 1;
    s.counts.undo_top += 1;
    s.undo_log[std::size_t(s.counts.undo_top)] = UndoRecord{{1, node_count, element_count, member_count, 0, 0}};
    return 0;
}

// Only logs; marking the records as deleted is left to the caller. The numbers in records count
// from 1 and are stored as indexes from 0. An empty list counts as success and leaves no entry.
int LogDeletions(ModelStore& s, int kind, int count, const std::vector<int>& records)
{
    if (count <= 0) return 0;
    count = std::min<int>(count, int(records.size()));
    ModelCounts& c = s.counts;
    if (model_array_full(s, KIND_UNDO_INDEX, count) != 0) grow_model_array(s, KIND_UNDO_INDEX, count);
    // Both arrays are checked before anything is written, so a failure leaves the counters as they
    // were and no half-made entry behind.
    if (c.n_undo_index + count > int(s.undo_index.size()) || !room_for_entry(s)) return 1;
    c.undo_top += 1;
    s.undo_log[std::size_t(c.undo_top)] = UndoRecord{{2, kind, 0, 0, c.n_undo_index, count}};
    for (int k = 0; k < count; ++k) s.undo_index[std::size_t(c.n_undo_index + k)] = records[std::size_t(k)] - 1;
    c.n_undo_index += count;
    return 0;
}

int LogDeletion(ModelStore& s, int kind, int record) { return LogDeletions(s, kind, 1, {record}); }

// Logs the members and their floors as one entry, so that a single undo brings both back, and then
// marks them itself. If there is no room it returns 1 before anything is marked.
int DeleteFloorMembers(ModelStore& s, const std::vector<int>& members)
{
    ModelCounts& c = s.counts;
    // The floors in use that the members stand for (a pair's floor is
    // found through its first member), each once.
    std::vector<int> floors;
    const int n_floor = std::min<int>(c.n_floor, int(s.floor_array.size()));
    for (int m : members)
        for (int f = 0; f < n_floor; ++f)
            if (s.floor_array[std::size_t(f)].panel_member == m) {
                // Floors already deleted are left out, otherwise undo would revive them. This has
                // to be worked out before the marking below changes the states. The search for
                // duplicates covers a member listed twice.
                if (s.floor_array[std::size_t(f)].state != -1 && std::find(floors.begin(), floors.end(), f) == floors.end())
                    floors.push_back(f);
                break;
            }
    const int n = int(members.size()), extra = int(floors.size());
    if (n <= 0) return 0;
    if (model_array_full(s, KIND_UNDO_INDEX, n + extra) != 0) grow_model_array(s, KIND_UNDO_INDEX, n + extra);
    if (c.n_undo_index + n + extra > int(s.undo_index.size()) || !room_for_entry(s)) return 1;
    c.undo_top += 1;
    // Word 2 holds the number of floors and word 5 that of members only. Members 12 and 13 with
    // floor index 4 are stored as 11, 12, 4, with extra = 1 and n = 2; undo finds the floors by
    // skipping the n members.
    s.undo_log[std::size_t(c.undo_top)] = UndoRecord{{2, UNDO_MEMBER, extra, 0, c.n_undo_index, n}};
    for (int k = 0; k < n; ++k) s.undo_index[std::size_t(c.n_undo_index + k)] = members[std::size_t(k)] - 1;
    for (int k = 0; k < extra; ++k) s.undo_index[std::size_t(c.n_undo_index + n + k)] = floors[std::size_t(k)];
    c.n_undo_index += n + extra;
    for (int m : members) {
        if (m >= 1 && m <= int(s.member_array.size())) s.member(m).state = -1;
        MARK_FLOOR_BRACE_DELETED(c.n_floor, m, s.floor_array);
    }
    return 0;
}

// Takes back the newest entry and drops it from the log; returns false when there is none. Undoing
// a creation marks the records as deleted and leaves the counts alone, so record numbers do not
// shift.
bool undo_last_edit(ModelStore& s)
{
    ModelCounts& c = s.counts;
    if (c.undo_top < 0 || c.undo_top >= int(s.undo_log.size())) return false;
    const UndoRecord r = s.undo_log[std::size_t(c.undo_top)];
    if (r.words[0] == 1) {
        const int n_node = std::min(c.n_node, int(s.node_array.size()));
        const int n_member = std::min(c.n_member, int(s.member_array.size()));
        const int n_element = std::min(c.n_element, int(s.element_array.size()));
        for (int k = std::max(r.words[1], 0); k < n_node; ++k) s.node_array[std::size_t(k)].state = -1;
        // Elements are logged 0 by every creation step, which makes none: a
        // count of 0 leaves them alone.
        if (r.words[2] > 0)
            for (int k = r.words[2]; k < n_element; ++k) s.element_array[std::size_t(k)].state = -1;
        for (int k = std::max(r.words[3], 0); k < n_member; ++k) s.member_array[std::size_t(k)].state = -1;
        // A grid node bound to an undone node would bring it back at the
        // next pick of the grid node: free it for a new node instead.
        if (r.words[1] < n_node) {
            const int n_grid = std::min(c.grid_node_state, int(s.grid_nodes.size()));
            for (int g = 0; g < n_grid; ++g) {
                GridNodeRecord& gr = s.grid_nodes[std::size_t(g)];
                // Node numbers count from 1 and the logged count is the last node to keep: with 40
                // logged and 43 present, bindings to 41, 42 and 43 are cleared while one to 40
                // stays.
                if (gr.node > r.words[1] && gr.node <= n_node) gr.node = 0;
            }
        }
    } else if (r.words[0] == 2) {
        // The records come back with state 0, whatever state they had before the deletion, since
        // the log does not keep it; floors come back with state 1.
        const int first = r.words[4], count = r.words[5];
        for (int k = 0; k < count; ++k) {
            const std::size_t at = std::size_t(first + k);
            if (first + k < 0 || at >= s.undo_index.size()) break;
            const int n = s.undo_index[at];
            switch (r.words[1]) {
            case UNDO_NODE:
                if (n >= 0 && n < int(s.node_array.size())) s.node_array[std::size_t(n)].state = 0;
                break;
            case UNDO_ELEMENT:
                if (n >= 0 && n < int(s.element_array.size())) s.element_array[std::size_t(n)].state = 0;
                break;
            case UNDO_MEMBER:
                if (n >= 0 && n < int(s.member_array.size())) s.member_array[std::size_t(n)].state = 0;
                break;
            case UNDO_GRID_NODE:
                if (n >= 0 && n < int(s.grid_nodes.size())) s.grid_nodes[std::size_t(n)].state = 0;
                break;
            default: break;
            }
        }
        // The floors deleted with floor members, listed after them.
        for (int k = 0; k < r.words[2] && r.words[1] == UNDO_MEMBER; ++k) {
            const std::size_t at = std::size_t(first + count + k);
            if (at >= s.undo_index.size()) break;
            const int f = s.undo_index[at];
            if (f >= 0 && f < int(s.floor_array.size())) s.floor_array[std::size_t(f)].state = 1;
        }
    }
    // Lowering the index is all it takes to drop the entry; the next one logged overwrites its
    // slot, so an undone edit cannot be redone from the log.
    c.undo_top -= 1;
    return true;
}

}  // namespace mw
