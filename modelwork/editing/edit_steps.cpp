// modelwork/editing/edit_steps.cpp, namespace mw
#include "modelwork/editing/edit_steps.h"

#include <algorithm>
#include <cstdio>

#include "modelwork/editing/node_edits.h"
#include "modelwork/editing/undo.h"
#include "modelwork/store/geometry.h"

namespace mw {

namespace {

// The messages of a kind's step: no member registered, and members skipped
// as repeating one in use ("%3d").
struct KindMessages {
    // Shown when a step finds no room or its registration fails.
    const char* error;
    // A printf pattern that must hold exactly one int conversion, since format_count passes one
    // int.
    const char* duplicate;
};
constexpr const char* DUPLICATE = "部材数:%3d　が多重設定です。該当部材を無視します。";
constexpr const char* DEVICE_DUPLICATE = "!! 部材数:%3d　が多重設定です。該当部材を無視します。";
constexpr KindMessages BEAM_MESSAGES{"はり設定エラー （登録はり部材がゼロです）", DUPLICATE};
constexpr KindMessages PLAN_COLUMN_MESSAGES{"柱設定エラー（平面図での登録柱部材がゼロです）", DUPLICATE};
constexpr KindMessages COLUMN_MESSAGES{"柱設定エラー（立面図での登録柱部材がゼロです）", DUPLICATE};
constexpr KindMessages BRACE_MESSAGES{"ブレース設定エラー（登録部材がゼロです）", DUPLICATE};
constexpr KindMessages SHEAR_MESSAGES{"!! せん断部材設定エラー（登録部材がゼロです）", DEVICE_DUPLICATE};
constexpr KindMessages TMD_MESSAGES{"!! TMD部材設定エラー（登録部材がゼロです）", DEVICE_DUPLICATE};
constexpr KindMessages FLOOR_MESSAGES{"!! 床ブレース設定エラー（登録部材がゼロです）", DEVICE_DUPLICATE};
constexpr KindMessages WALL_MESSAGES{"!! 耐震壁設定エラー（登録部材がゼロです）", DEVICE_DUPLICATE};

// Kinds 5 and 11 have their own error text; any other kind, 12 included, gets the general damper
// text.
KindMessages device_messages(int kind)
{
    switch (kind) {
    case 5: return {"!! 免震部材設定エラー（登録部材がゼロです）", DEVICE_DUPLICATE};
    case 11: return {"!! 連結制振部材設定エラー（登録部材がゼロです）", DEVICE_DUPLICATE};
    default: return {"!! 制振部材設定エラー（登録部材がゼロです）", DEVICE_DUPLICATE};
    }
}

std::string format_count(const char* pattern, int count)
{
    // snprintf cuts the text at 127 bytes plus the terminator. Japanese characters take three
    // bytes each in UTF-8, so a longer pattern needs its byte length checked, not its character
    // count.
    char text[128];
    std::snprintf(text, sizeof text, pattern, count);
    return text;
}

// No room for what was listed: the kind's error; the undo entry stays.
StepOutcome no_room(StepOutcome out, const KindMessages& m)
{
    // Counts already written to the outcome are kept, so nodes made before the members failed are
    // still reported.
    out.status = STEP_NO_ROOM;
    out.messages.push_back(m.error);
    return out;
}

// Makes sure n more records of a kind fit, growing the array when needed. A kind other than
// KIND_NODES is measured against the member array.
bool room_for(ModelStore& s, int kind, int n)
{
    // Nothing to add always fits, and the array is not grown for it.
    if (n <= 0) return true;
    if (model_array_full(s, kind, n) != 0) grow_model_array(s, kind, n);
    // The size is measured again after growing instead of trusting the growth: with 98 nodes and 3
    // to add, an array of 100 still answers false.
    if (kind == KIND_NODES) return s.counts.n_node + n <= int(s.node_array.size());
    return s.counts.n_member + n <= int(s.member_array.size());
}

// Logs, grows and registers what a creator listed.
StepOutcome register_list(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                          CreationList& list, int n_new, int n_members, int p1, int p2, int display_plane, int kind,
                          int beam_flag, bool part_offsets, const RegistrationChecks& checks,
                          const KindMessages& texts, bool plan_columns = false, bool consecutive = false)
{
    // Plan columns list their entries; their pairs inside the groups are
    // the members, and the nodes are the entries themselves.
    const int chain_members = plan_columns ? n_members - 1 : n_members;
    StepOutcome out;
    // Takes the counts as they stand before anything is added, so it must run ahead of both
    // registrations.
    LogCreation(s, s.counts.n_node, 0, s.counts.n_member);
    const int nodes_before = s.counts.n_node, members_before = s.counts.n_member;
    // Nodes go first because registration writes their final numbers into the list, and the
    // members are then built from those numbers.
    if (n_new > 0) {
        if (!room_for(s, KIND_NODES, n_new)) return no_room(out, texts);
        int status = 0;
        // A chain of n members has n + 1 entries. A plan list of 6 entries is therefore passed as
        // 5 members, so that all 6 entries are covered.
        REGISTER_CHAIN_NODES(s.counts, settings, creation, s.grid_nodes, s.node_array, chain_members, list,
                             display_plane, status, p1, p2, beam_flag, checks);
        if (status != 0) return no_room(out, texts);
    }
    out.nodes_made = s.counts.n_node - nodes_before;
    // A list without members is a finished step, not an error; the nodes made are still reported.
    if (n_members <= 0) return out;
    // For plan columns n_members is the number of entries, which is more than the members needed:
    // two groups of 3 entries make 4 members, but room for 6 is asked.
    if (!room_for(s, KIND_MEMBERS, n_members)) return no_room(out, texts);
    int result = 0;
    if (plan_columns)
        REGISTER_PLAN_COLUMN_MEMBERS(s.counts, settings, creation, s.grid_nodes, s.node_array, s.member_array,
                                     n_members, list, result, checks);
    else
        REGISTER_CHAIN_MEMBERS(s.counts, settings, creation, s.grid_nodes, s.node_array, s.member_array, n_members,
                               list, display_plane, kind, result, p1, p2, checks, part_offsets);
    // A negative result is a failure; zero or more is the number of listed members skipped as
    // duplicates.
    if (result < 0) return no_room(out, texts);
    out.members_made = s.counts.n_member - members_before;
    out.members_skipped = result;
    if (result > 0) out.messages.push_back(format_count(texts.duplicate, result));
    // Consecutive elements are assigned only to a run of at least two new members with none
    // skipped. A run with a skipped member keeps what registration gave it.
    if (consecutive && result == 0 && out.members_made >= 2 && checks.consecutive != nullptr) {
        ASSIGN_CONSECUTIVE_ELEMENTS(out.members_made, s.member_array, s.element_array, *checks.consecutive,
                                    s.counts.n_member, s.counts.n_element);
        // A member turned end for end points the other way.
        for (int m = members_before + 1; m <= s.counts.n_member; ++m)
            UPDATE_MEMBER_ROTATION(m, s.node_array, s.member_array);
    }
    return out;
}

// The common answer when a creator rejects the picks. The callers return it before LogCreation
// runs, so a rejected pick leaves no undo entry.
StepOutcome refused()
{
    StepOutcome out;
    out.status = STEP_NODE_SELECTION_ERROR;
    out.messages.push_back(NODE_SELECTION_ERROR);
    return out;
}

}  // namespace

// Gives other code the same duplicate text that the beam, column and brace steps show.
std::string duplicate_members_message(int count) { return format_count(DUPLICATE, count); }

// Explains a failed grid node pick: one grid node in use is enough to say that this view shows
// none, otherwise the model has no grid at all.
std::string missing_grid_node_reason(const ModelStore& s)
{
    // The smaller of the count and the array size keeps the loop inside the array when the two
    // differ.
    const int n = std::min(s.counts.grid_node_state, int(s.grid_nodes.size()));
    for (int g = 0; g < n; ++g)
        if (s.grid_nodes[std::size_t(g)].state != -1) return "（この図には通り芯節点が表示されていません。通り芯の平面図か立面図で選んで下さい。）";
    return "（このモデルには通り芯がありません。「設定」の「通り芯の設定・変更」で通り芯と階を設定して下さい。）";
}

// The same choice for real nodes: either this view shows none, or the model has none and grid-node
// mode is suggested.
std::string missing_node_reason(const ModelStore& s)
{
    const int n = std::min(s.counts.n_node, int(s.node_array.size()));
    for (int k = 0; k < n; ++k)
        if (s.node_array[std::size_t(k)].state != -1) return "（この図には節点が表示されていません。）";
    return "（このモデルには節点がありません。通り芯の上に作るには、ツールバーの「通り芯節点と実節点の切り替え」で"
           "通り芯節点を選んで下さい。）";
}

// Lists the beams between two picks and registers them. The creator may swap p1 and p2 into
// ascending order, and registration has to receive them in that order, matching the list.
StepOutcome create_beams(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                         int p2, int display_plane, const RegistrationChecks& checks)
{
    // Beams use the larger capacity of 500; a chain that does not fit is refused by the creator.
    CreationList list(BEAM_LIST_CAPACITY);
    int n_new = 0, n_members = 0, kind = 0, status = 0;
    CREATE_BEAM_CHAIN(p1, p2, s.counts, creation, s.grid_nodes, s.node_array, n_new, n_members, list,
                      display_plane, kind, status);
    if (status != GENERATION_OK) return refused();
    // The beam flag is 1 only for this step, and the last argument allows consecutive elements
    // along the new run.
    return register_list(s, settings, creation, list, n_new, n_members, p1, p2, display_plane, kind, 1, false,
                         checks, BEAM_MESSAGES, false, true);
}

// Serves two creators: a plan view lists groups of entries, one per grid node, while the other
// views list one chain.
StepOutcome create_columns(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                           int p2, int display_plane, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, kind = 0, status = 0;
    // From here on this flag also decides how n_members is read: in plan it holds the length of
    // the entry list, otherwise the number of members. register_list must be given the same flag.
    const bool plan = display_plane == 1;
    if (plan)
        CREATE_PLAN_COLUMNS(p1, p2, s.counts, creation, s.grid_nodes, n_new, n_members, list, kind, status);
    else
        CREATE_COLUMN_CHAIN(p1, p2, s.counts, creation, s.grid_nodes, n_new, n_members, list, display_plane, kind,
                            status);
    if (status != GENERATION_OK) return refused();
    return register_list(s, settings, creation, list, n_new, n_members, p1, p2, display_plane, kind, 0, false,
                         checks, plan ? PLAN_COLUMN_MESSAGES : COLUMN_MESSAGES, plan, true);
}

// The first two picks are the wall's own nodes, the other four its corners. The creator puts i and
// j in ascending order, so the sorted values are passed on, not the picks.
StepOutcome create_wall(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                        const int (&picks)[6], int display_plane, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int i = picks[0], j = picks[1], n_new = 0, n_members = 0, status = 0;
    const int corners[4] = {picks[2], picks[3], picks[4], picks[5]};
    CREATE_WALL_MEMBER(i, j, corners, s.counts, n_new, n_members, list, status);
    if (status != GENERATION_OK) return refused();
    // Walls are made between real nodes whatever the grid-node switch says.
    CreationSettings real = creation;
    // Set on a copy, so the caller's settings keep their grid-node switch.
    real.grid_node_mode = 0;
    return register_list(s, settings, real, list, n_new, n_members, i, j, display_plane, 7, 0, false, checks,
                         WALL_MESSAGES);
}

namespace {

// One listed node registered, its creation logged.
StepOutcome register_one_node(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                              CreationList& list, int display_plane, int flag, const RegistrationChecks& checks)
{
    StepOutcome out;
    // Logged even when the listed node already exists, so such a step also leaves an undo entry.
    LogCreation(s, s.counts.n_node, 0, s.counts.n_member);
    // The entry names a node that is already there: the step counts as done with no node made.
    if (list.entries[1].is_new != 1) return out;
    if (!room_for(s, KIND_NODES, 1)) return out.status = STEP_NO_ROOM, out;
    const int before = s.counts.n_node;
    int status = 0;
    // Zero members means a chain of one entry, which is all this list holds. There is no second
    // pick, hence -1.
    REGISTER_CHAIN_NODES(s.counts, settings, creation, s.grid_nodes, s.node_array, 0, list, display_plane, status,
                         list.refs[1].grid_node, -1, flag, checks);
    if (status != 0) return out.status = STEP_NO_ROOM, out;
    out.nodes_made = s.counts.n_node - before;
    return out;
}

}  // namespace

// Makes a real node where the mouse was pressed, or takes the one found at that point. The
// position is worked out from the grid nodes and the window frame, so a failure message says why
// no grid node could serve.
StepOutcome add_node_at_point(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                              int display_plane, int x, int y, const WindowFrame& frame,
                              const RegistrationChecks& checks)
{
    // Capacity 1 still gives slots 0 and 1, because entries count from 1.
    CreationList list(1);
    int count = 0, entry[2] = {}, ref[2] = {};
    float point[3] = {};
    const int n_grid = std::min(s.counts.grid_node_state, int(s.grid_nodes.size()));
    NEW_NODE_POSITION(display_plane, 1, count, s.grid_nodes, n_grid, x, y, s.counts, entry, ref, point, frame);
    // No position was found. This returns before register_one_node, so nothing is logged.
    if (count < 1) {
        StepOutcome out;
        out.status = STEP_NODE_SELECTION_ERROR;
        out.messages.push_back(std::string("!! 実節点の登録に失敗しました。やり直して下さい。\n") +
                               missing_grid_node_reason(s));
        return out;
    }
    list.entries[1] = {entry[0], entry[1]};
    list.refs[1] = {ref[0], ref[1]};
    list.points[1] = {point[0], point[1], point[2]};
    // Only the node mode's own switch decides; the pick was a real-node one.
    CreationSettings real = creation;
    real.grid_node_mode = 0;
    StepOutcome out = register_one_node(s, settings, real, list, display_plane, 1, checks);
    // The window shows the node, new or found at the point, under the press.
    const int node = list.entries[1].node;
    // The range test is needed because the number is used directly to reach the node record.
    if (out.status == STEP_DONE && node >= 1 && node <= s.counts.n_node)
        s.node(node).window_x = float(x), s.node(node).window_y = float(y);
    return out;
}

// Makes the real node that belongs to a picked grid node. Unlike the step at a point, it passes
// the creation settings on unchanged.
StepOutcome add_node_at_grid_node(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                                  int grid_node, int display_plane, const RegistrationChecks& checks)
{
    CreationList list(1);
    int entry[2] = {}, ref[2] = {}, error = 0;
    float point[3] = {};
    // May already bind the grid node to the number expected for the new node, before that node
    // exists.
    GRID_NODE_TO_NODE(grid_node, s.counts, s.grid_nodes, entry, ref, point, error);
    if (error != 0) return refused();
    list.entries[1] = {entry[0], entry[1]};
    list.refs[1] = {ref[0], ref[1]};
    list.points[1] = {point[0], point[1], point[2]};
    StepOutcome out = register_one_node(s, settings, creation, list, display_plane, 0, checks);
    // If the new node could not be made, the binding is dropped again; otherwise the grid node
    // would point to a node that does not exist. An entry that was not new keeps its binding.
    if (out.status != STEP_DONE && entry[0] == 1) s.grid_nodes[std::size_t(grid_node - 1)].node = 0;
    return out;
}

// Does not go through register_list, because braces are listed as pairs, member m joining entries
// 2m - 1 and 2m, and need their own registration of nodes and members.
StepOutcome create_braces(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                          int p2, int display_plane, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, kind = 0, status = 0;
    // Brace type and roll angle come from the edit settings, the divisions from the creation
    // settings.
    CREATE_BRACES(p1, p2, s.counts, creation, s.node_array, n_new, n_members, list, display_plane, kind, status,
                  settings.brace_type, settings.roll_angle);
    if (status != GENERATION_OK) return refused();
    StepOutcome out;
    const KindMessages& texts = BRACE_MESSAGES;
    // From here the order is that of register_list: log, nodes, then members, each with its room
    // checked first.
    LogCreation(s, s.counts.n_node, 0, s.counts.n_member);
    const int nodes_before = s.counts.n_node, members_before = s.counts.n_member;
    if (n_new > 0) {
        if (!room_for(s, KIND_NODES, n_new)) return no_room(out, texts);
        REGISTER_BRACE_NODES(s.counts, settings, s.node_array, n_members, list, status, p1, p2, checks);
        if (status != 0) return no_room(out, texts);
    }
    // Set before the member checks, so a failure there still reports the nodes already made.
    out.nodes_made = s.counts.n_node - nodes_before;
    if (!room_for(s, KIND_MEMBERS, n_members)) return no_room(out, texts);
    int result = 0;
    REGISTER_BRACE_MEMBERS(s.counts, settings, creation, s.node_array, s.member_array, n_members, list,
                           display_plane, result, checks);
    if (result < 0) return no_room(out, texts);
    out.members_made = s.counts.n_member - members_before;
    out.members_skipped = result;
    if (result > 0) out.messages.push_back(format_count(texts.duplicate, result));
    return out;
}

// One member per span without division points, registered as kind 6. The creator may reorder the
// picks.
StepOutcome create_shear_members(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                                 int p1, int p2, int display_plane, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, status = 0;
    CREATE_SHEAR_CHAIN(p1, p2, s.counts, creation, s.grid_nodes, n_new, n_members, list, display_plane, status);
    if (status != GENERATION_OK) return refused();
    return register_list(s, settings, creation, list, n_new, n_members, p1, p2, display_plane, 6, 0, false, checks,
                         SHEAR_MESSAGES);
}

// Registers the member from support to mass with the picks kept in their order, then gives the
// mass node its weight and fixes its rotations.
StepOutcome create_tmd(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1, int p2,
                       int display_plane, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, status = 0;
    CREATE_TMD_CHAIN(p1, p2, s.counts, creation, s.grid_nodes, n_new, n_members, list, display_plane, status);
    if (status != GENERATION_OK) return refused();
    // Taken before registration, so the loop below touches only the new members.
    const int members_before = s.counts.n_member;
    // The part offsets are switched on only in grid-node mode.
    StepOutcome out = register_list(s, settings, creation, list, n_new, n_members, p1, p2, display_plane, 9, 0,
                                    creation.grid_node_mode == 1, checks, TMD_MESSAGES);
    // With a member skipped as a duplicate, the mass node's weight and fixings stay as they were.
    if (out.status != STEP_DONE || out.members_skipped != 0) return out;
    // Members between real nodes have their rigid zones and the two values after them cleared; in
    // grid-node mode they stay as registered.
    if (creation.grid_node_mode != 1)
        for (int m = members_before + 1; m <= s.counts.n_member; ++m) {
            MemberRecord& r = s.member(m);
            r.rigid_zone[0] = r.rigid_zone[1] = r.value12 = r.value13 = 0;
        }
    // The mass node is the chain's last node: the one the second pick
    // really names, also when the pick was a grid node.
    const int mass = list.entries[std::size_t(std::min(n_members + 1, list.capacity))].node;
    const int e = settings.element;
    // Without a valid element there is no weight to set, and the rotations are then left free as
    // well.
    if (e >= 1 && e <= s.counts.n_element && e <= int(s.element_array.size()) && mass >= 1 &&
        mass <= s.counts.n_node) {
        // The weight is the first section value of the current element.
        SET_NODE_WEIGHT_BOTH(mass, s.node_array, s.element(e).section[0]);
        FIX_NODE_ROTATIONS(mass, s.node_array);
    }
    return out;
}

// One step for kinds 5, 11, 12 and the other dampers. The kind selects the messages and the
// changes made to the new members after registration.
StepOutcome create_devices(ModelStore& s, const EditSettings& settings, const CreationSettings& creation, int p1,
                           int p2, int display_plane, int kind, const RegistrationChecks& checks)
{
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, status = 0;
    CREATE_DEVICE_CHAIN(p1, p2, s.counts, creation, s.grid_nodes, n_new, n_members, list, display_plane, status);
    if (status != GENERATION_OK) return refused();
    // Active control members are made also where they repeat a member:
    // the repeats are counted and told, not skipped.
    RegistrationChecks use = checks;
    if (kind == 12) use.duplicate_members = 0;
    // A full copy, because the search below must cover only members that existed before this step;
    // with the current counts each new member could find itself.
    const ModelCounts before = s.counts;
    StepOutcome out = register_list(s, settings, creation, list, n_new, n_members, p1, p2, display_plane, kind, 0,
                                    creation.grid_node_mode == 1, use, device_messages(kind));
    int repeats = 0;
    // Runs over whatever was registered, also when the step ended early with an error; with no new
    // member it does nothing.
    for (int m = before.n_member + 1; m <= s.counts.n_member; ++m) {
        MemberRecord& r = s.member(m);
        if (kind == 11) r.elastic = -1;
        if (kind != 12) continue;
        int found = 0;
        // Searched with the ends as registered, before they may be swapped below.
        FIND_MEMBER(before, s.member_array, found, r.i_node, r.j_node);
        // Reads the caller's switch, not the copy cleared above, so repeats are counted only if
        // duplicate checking was asked for.
        repeats += checks.duplicate_members == 1 && found != 0;
        // Puts the lower end first: with i at z = 3000 and j at z = 0 the two change places. Level
        // ends stay as they are.
        if (s.node(r.i_node).z > s.node(r.j_node).z) std::swap(r.i_node, r.j_node);
        r.element = 0, r.group = 99;
        r.stress_output = settings.controller_kind;
        // Direction 0 is stored as 1; other values are taken as given.
        r.word7 = settings.control_direction != 0 ? settings.control_direction : 1;
        r.rigid_zone[0] = r.rigid_zone[1] = r.value12 = r.value13 = 0;
        r.rotation = settings.control_angle;
        // Comes last because it depends on the final order of the ends and on the angle just
        // stored.
        UPDATE_MEMBER_ROTATION(m, s.node_array, s.member_array);
    }
    if (repeats > 0)
        out.messages.push_back(format_count("!! 部材数:%3d　が多重設定です。アクティブ装置の設定なので登録します。", repeats));
    return out;
}

// Replaces a floor panel by two members between its existing corners. No node is made, so only
// member room is needed and nodes_made keeps its initial value.
StepOutcome create_floor_pair(ModelStore& s, const EditSettings& settings, const CreationSettings& creation,
                              const int (&corners)[4], int floor_kind, int display_plane,
                              const RegistrationChecks& checks)
{
    StepOutcome out;
    CreationList list(LIST_CAPACITY);
    int n_new = 0, n_members = 0, status = 0;
    CREATE_FLOOR_PAIR(corners, s.counts, n_new, n_members, list, status);
    // Only the status goes back here, without the message that refused() adds.
    if (status != GENERATION_OK) return out.status = STEP_NODE_SELECTION_ERROR, out;
    LogCreation(s, s.counts.n_node, 0, s.counts.n_member);
    if (!room_for(s, KIND_MEMBERS, n_members)) return no_room(out, FLOOR_MESSAGES);
    // Two shear elements may lie along members already there.
    RegistrationChecks floor_checks = checks;
    // Only floor kind 2 switches the duplicate check off, and only on the copy; for other kinds a
    // repeated member is skipped and counted.
    if (floor_kind == 2) floor_checks.duplicate_members = 0;
    const int before = s.counts.n_member;
    int result = 0;
    // The pair is not a chain, since p2 and p3 are not joined, so it is registered from the pairs
    // list, as kind 8.
    REGISTER_FLOOR_MEMBERS(s.counts, settings, creation, s.grid_nodes, s.node_array, s.member_array, n_members, list,
                           display_plane, 8, result, floor_checks);
    if (result < 0) return no_room(out, FLOOR_MESSAGES);
    out.members_made = s.counts.n_member - before;
    out.members_skipped = result;
    if (result > 0) out.messages.push_back(format_count(DEVICE_DUPLICATE, result));
    return out;
}

}  // namespace mw
