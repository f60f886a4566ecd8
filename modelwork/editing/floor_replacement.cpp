// modelwork/editing/floor_replacement.cpp, namespace mw
#include "modelwork/editing/floor_replacement.h"

#include <algorithm>

namespace mw {

namespace {

constexpr int FLOOR_RECORD_STEP = 10, FLOOR_NODE_STEP = 40;

// Sizes are checked against the counts, and the record being picked sits uncounted at n_floor,
// hence the + 1: with n_floor 10 and 10 slots, 11 > 10 and the array becomes 20. A resize can move
// the elements, so a FloorRecord reference must not be used after a call that grows floor_array.
bool room_for_floor(ModelStore& s, int corners)
{
    ModelCounts& c = s.counts;
    if (c.n_floor < 0 || c.n_floor_node < 0) return false;
    if (c.n_floor + 1 > int(s.floor_array.size())) {
        s.floor_array.resize(std::size_t(c.n_floor + FLOOR_RECORD_STEP));
        c.capacity[SLOT_FLOOR] = int(s.floor_array.size());
    }
    if (c.n_floor_node + corners > int(s.floor_node_list.size())) {
        s.floor_node_list.resize(std::size_t(c.n_floor_node + corners + FLOOR_NODE_STEP));
        c.capacity[SLOT_FLOOR_NODE] = int(s.floor_node_list.size());
    }
    return true;
}

FloorRecord& current(ModelStore& s) { return s.floor_array[std::size_t(s.counts.n_floor)]; }

// Keeps f.kind, so the pick stays under way and the next press is the first corner again. Old
// entries in the node list may stay, because new corners overwrite the same places.
void take_corners_back(FloorPick& f, ModelStore& s)
{
    f.count = 0;
    f.nodes = {};
    if (s.counts.n_floor >= 0 && s.counts.n_floor < int(s.floor_array.size())) current(s).count = 0;
}

const char* const START_BRACES = "床ブレース置換用データの登録処理を実施します。\n時計回りに４節点を指定してください";
const char* const START_SHEARS =
    "床せん断要素用データの登録処理を実施します。\n時計回りに４節点を指定してください。\n ----------注意---------\n"
    "最初の２節点でひとつ、最後の２節点で２つ目の\nせん断要素が設定されます。\n注意して節点を指定してください。";
const char* const CORNER_ERROR = " !! 節点選択エラーです。４節点の指定をやり直してください。";

}  // namespace

bool prepare_floor_record(ModelStore& s, const EditSettings& settings)
{
    if (!room_for_floor(s, 4)) return false;
    const ModelCounts& c = s.counts;
    FloorRecord r;
    if (c.n_floor > 0) {
        const FloorRecord& p = s.floor_array[std::size_t(c.n_floor - 1)];
        // The corners of successive floors lie end to end: a previous record with first 4 and
        // count 4 puts this one at 8.
        r.first = p.first + p.count;
    }
    r.count = 0;
    r.state = 1;
    r.panel_member = c.n_member + 1;
    // Element numbers start at 1, so e must lie within both the count and the array before e - 1
    // is used.
    const int e = settings.element;
    r.thickness = e >= 1 && e <= c.n_element && e <= int(s.element_array.size())
                      ? s.element_array[std::size_t(e - 1)].section[12]
                      : 0.0f;
    r.offset = settings.floor_value;
    current(s) = r;
    return room_for_floor(s, r.first + 4 - c.n_floor_node);
}

FloorOutcome floor_command(FloorPick& f, ModelStore& s, EditContext& ctx, int kind, int display_plane)
{
    FloorOutcome out;
    if (f.kind == 0) {
        f.kind = kind == 2 ? 2 : 1;
        take_corners_back(f, s);
        prepare_floor_record(s, ctx.settings);
        out.messages.push_back(f.kind == 1 ? START_BRACES : START_SHEARS);
        return out;
    }
    // The preset error sends a command given with fewer than four corners down the same path as a
    // failed pairing.
    int error = 1, a = 0, b = 0, c = 0, d = 0;
    if (f.count == 4) {
        if (f.kind == 1)
            FLOOR_BRACE_DIAGONALS(error, a, b, c, d, f.nodes, s.node_array);
        else
            FLOOR_SHEAR_PAIRS(error, a, b, c, d, f.nodes, s.node_array);
    }
    if (error != 0) {
        take_corners_back(f, s);
        out.messages.push_back(CORNER_ERROR);
        return out;
    }
    const int corners[4] = {a, b, c, d};
    // Taken before the pair is created, because creation may raise n_member; afterwards this is
    // the number of the first new member.
    const int panel_member = s.counts.n_member + 1;
    CreationSettings real = ctx.creation;
    // The corners are node numbers, so the grid-node switch is turned off, in a copy that leaves
    // the context's own settings alone.
    real.grid_node_mode = 0;
    const StepOutcome step = create_floor_pair(s, ctx.settings, real, corners, f.kind, display_plane, ctx.checks);
    out.messages = step.messages;
    // One new member is enough to count the floor. With none made, the record stays uncounted and
    // its corners are picked again.
    if (step.status != STEP_DONE || step.members_made == 0) {
        take_corners_back(f, s);
        return out;
    }
    FloorRecord& r = current(s);
    r.panel_member = panel_member;
    const int e = ctx.settings.element;
    // The settings may have changed since the record was prepared, so they are read again; an
    // element out of range keeps the prepared thickness.
    if (e >= 1 && e <= s.counts.n_element && e <= int(s.element_array.size()))
        r.thickness = s.element_array[std::size_t(e - 1)].section[12];
    r.offset = ctx.settings.floor_value;
    // Must come before the next preparation, which sizes the node list from this count. current()
    // follows n_floor, so r is fetched before the increment.
    s.counts.n_floor_node = r.first + r.count;
    ++s.counts.n_floor;
    f.count = 0;
    f.nodes = {};
    prepare_floor_record(s, ctx.settings);
    out.changed = true;
    return out;
}

FloorPickOutcome pick_floor_node(FloorPick& f, ModelStore& s, int x, int y)
{
    FloorPickOutcome out;
    if (f.kind == 0) return out;
    int node = -1;
    NEAREST_NODE(1, node, s.node_array, s.counts.n_node, x, y);
    if (node < 1) {
        out.messages.push_back(" !! 検索節点が存在しません。");
        return out;
    }
    out.marks.point = node;
    // A fifth press before the four were taken starts the floor again.
    if (f.count >= 4) take_corners_back(f, s);
    if (!room_for_floor(s, 4) || s.counts.n_floor >= int(s.floor_array.size())) return out;
    FloorRecord& r = current(s);
    // Index from 0 into the shared list: first 8 with two corners taken gives 10.
    const int at = r.first + f.count;
    // The argument is relative to n_floor_node, so the test becomes at + 1 against the list size.
    // r stays valid here, as the earlier call already made its slot and floor_array does not grow
    // again.
    if (at < 0 || !room_for_floor(s, at + 1 - s.counts.n_floor_node)) return out;
    s.floor_node_list[std::size_t(at)] = node;
    f.nodes[std::size_t(f.count++)] = node;
    r.count = f.count;
    out.complete = f.count == 4;
    return out;
}

std::string end_floor_pick(FloorPick& f, int operation)
{
    f = FloorPick{};
    return operation <= 1 ? "床ブレース登録処理を中止します" : "床ブレース消去処理を中止します";
}

}  // namespace mw
