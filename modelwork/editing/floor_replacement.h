// modelwork/editing/floor_replacement.h, namespace mw
// The floor-replacement pick: a floor panel is replaced by two braces on its
// diagonals (kind 1) or two shear elements on two parallel sides (kind 2).
// The user picks its four corners clockwise; every four picks make one
// floor record (the store's FloorRecord at n_floor, its corners in the
// floor node list) and the panel's two members, and the pick goes on with
// the next floor until the mode is ended. A record is counted (n_floor)
// only once its four corners made the members: a floor half picked or
// refused is not, and its corners are taken back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/editing/pick_handlers.h"

namespace mw {

struct FloorPick {
    int kind = 0;                 // 0 none, 1 floor braces, 2 floor shear elements
    int count = 0;                // corners picked, 0..4
    std::array<int, 4> nodes{};   // the corners so far
};

// The next floor record (index n_floor) made ready: its corners start behind
// the previous record's, none yet, valid, its panel member the next member,
// its thickness word 15 of the settings' element (0 without one), its
// offset the settings' floor value. The floor arrays grow (10 records, 40
// corners at a time) when full. false when they cannot.
bool prepare_floor_record(ModelStore& s, const EditSettings& settings);

// The floor command with the single-register operation. Not under way: the
// pick starts as `kind`, the record is prepared, and the start message is
// returned. Under way (four corners picked): the corners are checked and
// paired by the store's FLOOR_BRACE_DIAGONALS (braces) or FLOOR_SHEAR_PAIRS
// (shear elements); on an error the corners are taken back for a new try;
// else the two members are made, the record completed and counted and the
// next one prepared.
struct FloorOutcome {
    bool changed = false;
    std::vector<std::string> messages;
};
FloorOutcome floor_command(FloorPick& f, ModelStore& s, EditContext& ctx, int kind, int display_plane);

// A press of the floor pick: the nearest node (states >= 1) becomes the
// next corner; `complete` when it was the fourth. The window has refreshed
// its window points with the grid-node switch off.
struct FloorPickOutcome {
    PickMarks marks;
    bool complete = false;
    std::vector<std::string> messages;
};
FloorPickOutcome pick_floor_node(FloorPick& f, ModelStore& s, int x, int y);

// The end of the pick: its message by the operation (always shown), the
// pick cleared; the prepared record stays uncounted.
std::string end_floor_pick(FloorPick& f, int operation);

}  // namespace mw
