// modelwork/editing/pick_handlers.cpp, namespace mw
#include "modelwork/editing/pick_handlers.h"

#include <algorithm>
#include <cstdlib>

#include "modelwork/editing/node_edits.h"
#include "modelwork/editing/undo.h"

namespace mw {

namespace {

// Carries out a press or a rubber band for the current edit mode: it finds the records with the
// pickers, edits the store and returns the messages and marks to show. Registering by press can
// take several calls; the picks made so far wait in the edit state until the second, or for a wall
// the sixth, completes the member. Deleting keeps the record and sets its state to -1, after an
// undo entry has been logged. The band functions do the same to a list of records, except that
// registering in a member mode only returns the members found. A search that finds nothing returns
// early with a message and leaves the model as it was.
int device_kind(int mode)
{
    switch (mode) {
    case 5: return 5;
    case 20: return 10;
    case 21: return 11;
    case 23: return 12;
    default: return 0;
    }
}

// A press that found no grid node to pick: the refusal and what is missing.
std::string no_grid_node_message(const ModelStore& s)
{
    return " !! 検索通り芯節点が存在しません。\n" + missing_grid_node_reason(s);
}

void add_messages(PickOutcome& out, const StepOutcome& step)
{
    // The step's messages are passed on whatever its status. Each status but the selection error
    // counts as a change, so the flag does not prove that a member was made.
    out.messages.insert(out.messages.end(), step.messages.begin(), step.messages.end());
    out.changed = step.status != STEP_NODE_SELECTION_ERROR;
}

bool element_live(const ModelStore& s, int e)
{
    // The number is tested against both the count in use and the array's size before the record is
    // read; 0 or a negative number fails at the first test.
    return e >= 1 && e <= s.counts.n_element && e <= int(s.element_array.size()) && s.element(e).state != -1;
}

// Modes whose press picks grid nodes while grid-node mode is on. Mode 3 is left out because
// pick_register makes braces between real nodes in either setting.
bool procedure_a(int mode) { return (mode >= 1 && mode <= 5 && mode != 3) || (mode >= 19 && mode <= 21) || mode == 23; }

// A member picked to be marked: the line between its end nodes.
void mark_member(PickOutcome& out, const ModelStore& s, int m)
{
    out.marks.line_from = s.member(m).i_node;
    out.marks.line_to = s.member(m).j_node;
}

}  // namespace

// Works out which marks have to be shown, or whether grid-node mode has to go off, before a mode
// can pick. It only reports: the caller applies the switches and shows the message. An operation
// outside 0..3 returns the switch as constructed.
MarkSwitch pick_mark_switch(int mode, int operation, int grid_node_mode, int node_symbols, int grid_marks)
{
    MarkSwitch w;
    const bool grid = grid_node_mode == 1;
    // The two flags are read differently: node symbols count as on only at 1, grid marks at any
    // value but 0. A value of 2 is therefore off for the first and on for the second.
    const bool symbols_off = node_symbols != 1, marks_off = grid_marks == 0;
    // Procedure A's branches: the marks of the nodes it picks.
    auto marks_of_pick = [&](const char* grid_text, const char* node_text) {
        // Only the marks of the kind being picked are looked at, and marks already on give neither
        // a switch nor a message.
        if (grid && marks_off) w.grid_marks_on = true, w.message = grid_text;
        if (!grid && symbols_off) w.node_symbols_on = true, w.message = node_text;
    };
    auto procedure_r = [&] {
        // These modes work on real nodes, so grid-node mode is left and the node symbols are
        // shown. With grid mode on and symbols already on, only the first happens, and the message
        // still appears.
        w.grid_mode_off = grid;
        w.node_symbols_on = symbols_off;
        if (w.grid_mode_off || w.node_symbols_on) w.message = " 表示モードを変更しました。";
    };
    switch (operation) {
    case 0:
        // For this operation these two modes change no display setting.
        if (mode == 14 || mode == 99) break;
        if (mode == 6) {
            // Here mode 6 shows both kinds of mark whatever the grid-node mode, while operations 2
            // and 3 turn on only the kind in use.
            if (symbols_off || marks_off) {
                w.node_symbols_on = symbols_off, w.grid_marks_on = marks_off;
                w.message = " 実節点と通り芯節点を表示しました。";
            }
        } else if (procedure_a(mode) || mode == 22) {
            marks_of_pick(" 通り芯節点を表示しました。", " 実節点を表示しました。");
        } else {
            procedure_r();
        }
        break;
    case 2:
        if (mode == 6) {
            marks_of_pick(" 通り芯節点を表示しました。", " 実節点を表示しました。");
        } else {
            procedure_r();
            // Mode 12 says so only when grid-node mode went off.
            if (mode == 12 && !w.grid_mode_off) w.message = nullptr;
        }
        break;
    case 1:
        // For this operation mode 6 leaves the display as it is.
        if (mode != 6) procedure_r();
        break;
    case 3:
        if (mode == 6) marks_of_pick(" 表示モードを変更しました。", " 表示モードを変更しました。");
        else procedure_r();
        break;
    default: break;
    }
    return w;
}

// The modes in which pick_register refuses the first press when the chosen element is not live.
bool mode_takes_element(int mode) { return (mode >= 1 && mode <= 5) || mode == 13 || (mode >= 19 && mode <= 21); }

std::string no_element_message(int element)
{
    return " !! 部材に設定する要素がありません（選択要素番号：" + std::to_string(element) +
           "）。\n要素データを登録し、部材設定用パネルで要素を選択してから作成して下さい。";
}

std::string nodes_set_message(int count) { return " !! " + std::to_string(count) + " 節点に設定しました。"; }

// Modes 6 and 16 finish within their own branches. The others share one node search, whose result
// then goes to the two-press creations, the six-press wall or a setting on a single node. A call
// that only stores a pick returns without reporting a change.
PickOutcome pick_register(EditState& st, ModelStore& s, EditContext& ctx, int display_plane, int x, int y,
                          const WindowFrame& frame)
{
    PickOutcome out;
    const int mode = st.EditMode;
    if (mode == 6) {
        // Adding a node takes one press, so a first pick still waiting from a two-press mode is
        // dropped.
        st.pending_pick = 0;
        if (ctx.creation.grid_node_mode == 1) {
            int g = -1;
            // counts.grid_node_state is passed as the number of grid nodes to search, cut to the
            // array's size.
            NEAREST_GRID_NODE(1, g, s.grid_nodes, std::min(s.counts.grid_node_state, int(s.grid_nodes.size())), x, y);
            if (g < 1) {
                out.messages.push_back(no_grid_node_message(s));
                return out;
            }
            // The mark is set before the node is added, so the grid node that was pressed is
            // marked even when the step refuses.
            out.marks.point = g, out.marks.point_is_grid = true;
            add_messages(out, add_node_at_grid_node(s, ctx.settings, ctx.creation, g, display_plane, ctx.checks));
            return out;
        }
        const StepOutcome step =
            add_node_at_point(s, ctx.settings, ctx.creation, display_plane, x, y, frame, ctx.checks);
        add_messages(out, step);
        // n_node is read after the step, so the mark falls on the last node, and only when the
        // step reports one made.
        if (step.nodes_made > 0) out.marks.point = s.counts.n_node;
        return out;
    }
    if (mode == 16) {
        // The fibre stresses of the member picked are written out.
        int m = -1;
        NEAREST_MEMBER(1, m, s.member_array, s.node_array, s.counts.n_member, 99, x, y);
        if (m < 1) {
            out.messages.push_back(" !! 登録部材が存在しません。");
            return out;
        }
        mark_member(out, s, m);
        // 0 turns the member's output on; the same mode in pick_delete stores 1 to turn it off.
        s.member(m).stress_output = 0;
        out.changed = true;
        return out;
    }
    // device_kind is nonzero for modes 5, 20, 21 and 23, so the two-press modes are 1 to 5, 19,
    // 20, 21 and 23.
    const bool creation = (mode >= 1 && mode <= 4) || mode == 19 || device_kind(mode) != 0;
    // A member made without an element would stop every analysis of the
    // model: the first pick of such a mode is refused until one is chosen.
    const bool first_pick = mode == 13 ? st.wall_pick_step == 0 : st.pending_pick == 0;
    if (mode_takes_element(mode) && first_pick && !element_live(s, ctx.settings.element)) {
        out.messages.push_back(no_element_message(ctx.settings.element));
        return out;
    }
    // Braces are always made between real nodes.
    const bool grid_pick = (creation && mode != 3 && ctx.creation.grid_node_mode == 1) ||
                           (mode == 22 && ctx.creation.grid_node_mode == 1);
    // In a creation mode picked is a grid-node number when grid_pick holds and a real-node number
    // otherwise. In mode 22 it is always a real node, with grid_picked holding the grid node that
    // led to it. The two numberings must not be mixed.
    int picked = -1, grid_picked = -1;
    if (mode == 22 && grid_pick) {
        // The sensor goes to the real node nearest the grid node picked.
        const int n_grid = std::min(s.counts.grid_node_state, int(s.grid_nodes.size()));
        NEAREST_GRID_NODE_AND_NODE(1, picked, grid_picked, s.grid_nodes, n_grid, x, y, s.node_array, s.counts.n_node);
        // This one test covers both failures, as the search leaves the node at -1 when no grid
        // node qualifies and also when no node is left to pair with it.
        if (picked < 1) {
            out.messages.push_back(no_grid_node_message(s));
            return out;
        }
    } else if (grid_pick) {
        const int n_grid = std::min(s.counts.grid_node_state, int(s.grid_nodes.size()));
        NEAREST_GRID_NODE(1, picked, s.grid_nodes, n_grid, x, y);
        if (picked < 1) {
            out.messages.push_back(no_grid_node_message(s));
            return out;
        }
    } else {
        NEAREST_NODE(1, picked, s.node_array, s.counts.n_node, x, y);
        if (picked < 1) {
            out.messages.push_back(std::string(mode == 3    ? " !! 検索実節点が存在しません"
                                               : mode == 12 ? " !! 検索実節点が存在しません。"
                                                            : " !! 検索節点が存在しません。") +
                                   "\n" + missing_node_reason(s));
            return out;
        }
    }
    // The mark goes where the press landed: for a sensor placed through a grid node that is the
    // grid node, not the real node that gets the setting.
    out.marks.point = mode == 22 && grid_pick ? grid_picked : picked;
    out.marks.point_is_grid = grid_pick;
    // The setters take a list; with the count of -1 passed below they use just this one entry.
    const std::vector<int> one{picked};
    if (creation) {
        if (st.pending_pick == 0) {
            // The number is kept without its kind, grid or real, so grid_node_mode must stay the
            // same until the second press.
            st.pending_pick = picked;
            return out;
        }
        out.marks.line_from = st.pending_pick, out.marks.line_to = picked;
        const int first = st.pending_pick;
        // Cleared before the creation runs, so the next press starts a new pair even when this one
        // is refused.
        st.pending_pick = 0;
        // The last arm serves the modes that remain, 5, 20, 21 and 23, which device_kind turns
        // into kinds 5, 10, 11 and 12.
        const StepOutcome step =
            mode == 1   ? create_beams(s, ctx.settings, ctx.creation, first, picked, display_plane, ctx.checks)
            : mode == 2 ? create_columns(s, ctx.settings, ctx.creation, first, picked, display_plane, ctx.checks)
            : mode == 3 ? create_braces(s, ctx.settings, ctx.creation, first, picked, display_plane, ctx.checks)
            : mode == 4 ? create_shear_members(s, ctx.settings, ctx.creation, first, picked, display_plane, ctx.checks)
            : mode == 19 ? create_tmd(s, ctx.settings, ctx.creation, first, picked, display_plane, ctx.checks)
                        : create_devices(s, ctx.settings, ctx.creation, first, picked, display_plane,
                                         device_kind(mode), ctx.checks);
        add_messages(out, step);
        return out;
    }
    if (mode == 13) {
        // Keeps the index below within 0..5 even if the stored step is out of range.
        st.wall_pick_step = std::clamp(st.wall_pick_step, 0, 5);
        // The step is raised after the store: the first pick goes to slot 0 and the sixth to slot
        // 5, which leaves the step at 6 and lets the wall be made.
        st.wall_picks[st.wall_pick_step++] = picked;
        if (st.wall_pick_step == 2) {
            // The first two picks give the line that is marked; the message then asks for the four
            // points that set the wall's place, six picks in all.
            out.marks.line_from = st.wall_picks[0], out.marks.line_to = picked;
            out.messages.push_back(" !! 4点で時計回りに壁位置を設定してください");
        }
        if (st.wall_pick_step < 6) {
            // A nonzero pending pick shows that a wall is under way, but it is the step counter
            // that decides what the next press means.
            st.pending_pick = st.wall_picks[0];
            return out;
        }
        // Both are reset before the wall is made, so a refused wall also begins again at the first
        // pick. The six picks themselves stay in place for the call below.
        st.wall_pick_step = 0;
        st.pending_pick = 0;
        add_messages(out, create_wall(s, ctx.settings, ctx.creation, st.wall_picks, display_plane, ctx.checks));
        return out;
    }
    switch (mode) {
    case 7: SET_DYNAMIC_LOADS(one, -1, s.node_array, ctx.settings); break;
    case 8: SET_NODE_WEIGHTS(one, -1, s.node_array, ctx.settings); break;
    case 11: SET_STATIC_LOADS(one, -1, s.node_array, ctx.settings); break;
    case 18: SET_JOINT_DISPLAY(one, -1, s.node_array); break;
    case 22: SET_SENSOR_KINDS(picked, s.node_array, ctx.settings); break;
    case 9: SET_BOUNDARY(one, -1, s.node_array, ctx.settings.fixity, ctx.settings.boundary_type); break;
    case 10: SET_RIGID_FLOOR_GROUP(one, -1, s.node_array, ctx.settings.rigid_floor_group); break;
    case 12:
        // Mode 12 is not among the creation modes, so it keeps its own first and second press
        // here, using the same pending pick.
        if (st.pending_pick == 0) {
            st.pending_pick = picked;
            return out;
        }
        // A node cannot refer to itself. The first pick is kept, so only the second has to be
        // pressed again.
        if (st.pending_pick == picked) {
            out.messages.push_back(" !! 指定した2節点が同一です。第2節点を再指定して下さい。");
            return out;
        }
        out.marks.line_from = st.pending_pick, out.marks.line_to = picked;
        // The order of the presses matters: the first node gets the new fixities, and the second
        // is the one it follows.
        SET_NODE_IDENTIFICATION(st.pending_pick, picked, s.node_array, ctx.settings);
        st.pending_pick = 0;
        break;
    // A mode without a case, such as 17, ends here with the node marked but nothing stored and no
    // change reported.
    default: return out;
    }
    out.changed = true;
    return out;
}

}  // namespace mw

namespace mw {

namespace {

// Ties an edit mode to the member kind its searches ask for. The two numbers often differ, as with
// mode 4 and kind 6, so a mode must not be passed where a kind is expected.
struct MemberMode {
    int mode, kind;
    const char* none_pick;    // a press found none
    const char* none_group;   // a band found none
};
// Kind 2 in the first row also brings in kind 3 through member_of_kind, so mode 1 covers both beam
// directions. The empty band text of mode 99 is not shown, because both band functions keep that
// mode out of their member branch.
const MemberMode MEMBER_MODES[] = {
    {1, 2, " !! はり部材が存在しません。", "!! 検索はりはゼロです。処理をやり直して下さい。"},
    {2, 1, " !! 柱部材が存在しません。", "!! 検索柱はゼロです。処理をやり直して下さい。"},
    {3, 4, " !! ブレース部材が存在しません。", "!! 検索ブレースはゼロです。処理をやり直して下さい。"},
    {4, 6, " !! せん断部材が存在しません。", "!! 検索せん断部材はゼロです。処理をやり直して下さい。"},
    {5, 5, " !! 免震部材が存在しません。", "!! 検索免震部材はゼロです。処理をやり直して下さい。"},
    {13, 7, " !! 耐震壁が存在しません。", "!! 検索耐震壁はゼロです。処理をやり直して下さい。"},
    {19, 9, " !! TMD・MTMD部材が存在しません。", "!! 検索TMD・MTMD部材はゼロです。処理をやり直して下さい。"},
    {20, 10, " !! 制振部材が存在しません。", "!! 検索制振部材はゼロです。処理をやり直して下さい。"},
    {21, 11, " !! 連結制振部材が存在しません。", "!! 検索連結制振部材はゼロです。処理をやり直して下さい。"},
    {23, 12, " !! アクチュエータが存在しません。", "!! 検索アクティブ制御器はゼロです。処理をやり直して下さい。"},
    {99, 99, " !! 任意部材が存在しません。", ""},
};

// Returns a pointer into the static table, or null for a mode that does not work on members;
// callers use the null to go on to their node branches.
const MemberMode* member_mode(int mode)
{
    for (const MemberMode& m : MEMBER_MODES)
        if (m.mode == mode) return &m;
    return nullptr;
}

// The band messages of the node modes, registering and deleting alike.
const char* node_group_none(int mode)
{
    // Modes 6, 12 and 18 use the default text; mode 22 has its own in group_delete.
    switch (mode) {
    case 7: case 11: return "!! 検索荷重点はゼロです。処理をやり直して下さい。";
    case 8: return "!! 検索質量点はゼロです。処理をやり直して下さい。";
    case 9: return "!! 検索境界点はゼロです。処理をやり直して下さい。";
    case 10: return "!! 検索剛床点はゼロです。処理をやり直して下さい。";
    default: return "!! 検索節点はゼロです。処理をやり直して下さい。";
    }
}

// Clears the setting of a node mode's delete.
void clear_node_setting(int mode, NodeRecord& r)
{
    switch (mode) {
    // Starting at load[2], 3 x 6 = 18 values are cleared: all three dynamic loads go, whatever
    // load case the settings select.
    case 7: std::fill(&r.load[2][0], &r.load[2][0] + 18, 0.0f); break;
    case 8: r.mass[0] = r.mass[1] = 0; break;
    case 9: r.boundary_flag = 0, std::fill(r.fixity, r.fixity + 6, 0); break;
    case 10: r.rigid_group = 0; break;
    // 2 x 6 = 12 values from load[0] cover both static loads and stop just short of the dynamic
    // ones.
    case 11: std::fill(&r.load[0][0], &r.load[0][0] + 12, 0.0f); break;
    case 18: r.joint_display = 0; break;
    case 22: r.sensor[0] = r.sensor[1] = r.sensor[2] = 0; break;
    default: break;
    }
}

// Modes that write or clear one setting on a node, alike for a press and a band. Modes 12 and 22
// are missing, so group_register does nothing for them and the delete functions name them
// separately.
bool node_setting_mode(int mode) { return (mode >= 7 && mode <= 11) || mode == 18; }

// The minimum state of 1 keeps deleted nodes, and nodes off the window's storey or frame, out of
// the band.
std::vector<int> nodes_in(const ModelStore& s, const PickRect& band)
{
    int count = 0;
    std::vector<int> list;
    NODES_IN_RECT(0, band, count, 1, list, s.node_array, s.counts.n_node);
    NODES_IN_RECT(1, band, count, 1, list, s.node_array, s.counts.n_node);
    return list;
}

std::vector<int> members_in(const ModelStore& s, const PickRect& band, int kind)
{
    int count = 0;
    std::vector<int> list;
    MEMBERS_IN_RECT(0, band, count, 1, list, s.member_array, s.node_array, s.counts.n_member, kind);
    MEMBERS_IN_RECT(1, band, count, 1, list, s.member_array, s.node_array, s.counts.n_member, kind);
    return list;
}

// The members of a member mode's kind in the band; false (with the
// message) when there are none.
bool band_members(const ModelStore& s, const PickRect& band, const MemberMode& mm, const char* none,
                  GroupOutcome& out)
{
    out.list = members_in(s, band, mm.kind);
    // Tells the caller that the list holds member numbers; it is set before the test, so it also
    // holds for an empty list.
    out.members = true;
    if (!out.list.empty()) return true;
    out.messages.push_back(none);
    return false;
}

}  // namespace

namespace {

// Mode 14's press: the floor member picked and its partner (the next member
// after the first of a pair, last digit 1 of its code, else the one
// before) deleted with one undo entry, and their floor marked deleted.
PickOutcome delete_floor_pair(ModelStore& s, int x, int y)
{
    PickOutcome out;
    int m = -1;
    NEAREST_MEMBER(1, m, s.member_array, s.node_array, s.counts.n_member, 8, x, y);
    if (m < 1) {
        out.messages.push_back(" !! 床ブレース及ぶ床用せん断部材が存在しません。");
        return out;
    }
    // A picked member 57 with a code ending in 1 has its partner at 58; with another last digit
    // the partner is 56. The remainder of a negative code is negative in C++, as in -21 % 10 = -1,
    // hence the absolute value.
    const int partner = std::abs(s.member(m).code % 10) == 1 ? m + 1 : m - 1;
    std::vector<int> pair{m};
    // The range is tested before the record is read, since the partner of member 1 can come out as
    // 0. A neighbour that is deleted or not of kind 8 is left alone, and only the picked member
    // goes.
    if (partner >= 1 && partner <= s.counts.n_member && s.member(partner).state != -1 && s.member(partner).kind == 8)
        pair.push_back(partner);
    DeleteFloorMembers(s, pair);
    out.marks.line_from = s.member(m).i_node, out.marks.line_to = s.member(m).j_node;
    out.changed = true;
    return out;
}

}  // namespace

// The branches run from special to general: floor pairs, member modes, the stress output, grid
// nodes, then the modes that act on a real node. Only records that are themselves deleted get an
// undo entry; clearing a setting is not logged.
PickOutcome pick_delete(EditState& st, ModelStore& s, EditContext& ctx, int x, int y)
{
    PickOutcome out;
    const int mode = st.EditMode;
    if (mode == 14) return delete_floor_pair(s, x, y);
    if (const MemberMode* mm = member_mode(mode)) {
        int m = -1;
        NEAREST_MEMBER(1, m, s.member_array, s.node_array, s.counts.n_member, mm->kind, x, y);
        if (m < 1) {
            out.messages.push_back(mm->none_pick);
            return out;
        }
        // Logged while the member still has its old state, so this call has to stay ahead of the
        // assignment below.
        LogDeletion(s, UNDO_MEMBER, m);
        s.member(m).state = -1;
        // The end nodes can still be read for the mark, as deletion changes only the state.
        mark_member(out, s, m);
        out.changed = true;
        return out;
    }
    if (mode == 16) {
        int m = -1;
        NEAREST_MEMBER(1, m, s.member_array, s.node_array, s.counts.n_member, 99, x, y);
        if (m < 1) {
            out.messages.push_back(" !! 登録部材が存在しません。");
            return out;
        }
        mark_member(out, s, m);
        s.member(m).stress_output = 1;
        out.changed = true;
        return out;
    }
    if (mode == 6 && ctx.creation.grid_node_mode == 1) {
        int g = -1;
        NEAREST_GRID_NODE(1, g, s.grid_nodes, std::min(s.counts.grid_node_state, int(s.grid_nodes.size())), x, y);
        if (g < 1) {
            out.messages.push_back(no_grid_node_message(s));
            return out;
        }
        LogDeletion(s, UNDO_GRID_NODE, g);
        // With state -1 the grid node drops out of the searches by minimum state, but
        // GRID_NODES_IN_RECT_ANY still finds it. A real node bound to it is not touched.
        s.grid_nodes[std::size_t(g - 1)].state = -1;
        out.marks.point = g, out.marks.point_is_grid = true, out.changed = true;
        return out;
    }
    // Modes that no branch here serves end without a message; mode 17, for one, works by band in
    // group_delete.
    if (mode != 6 && mode != 12 && mode != 22 && !node_setting_mode(mode)) return out;
    int n = -1;
    NEAREST_NODE(1, n, s.node_array, s.counts.n_node, x, y);
    if (n < 1) {
        out.messages.push_back(std::string(mode == 6    ? " !! 節点が存在しません。"
                                           : mode == 22 ? " !! センサー位置を示す節点が存在しません。"
                                           : (mode == 8 || mode == 11 || mode == 12 || mode == 18)
                                               ? " !! 検索節点が存在しません。"
                                               : " !! 検索節点が存在しません") +
                               "\n" + missing_node_reason(s));
        return out;
    }
    if (mode == 12) {
        // The same-displacement references of the node are released.
        bool cleared = false;
        // A reference is stored as -(10 m + k) with m and k at least 1, so it is -11 or lower. A
        // fixity of -123 becomes 0, while -1 and 0 are plain fixities and stay.
        for (std::int32_t& v : s.node(n).fixity)
            if (v < -10) v = 0, cleared = true;
        // Without any reference on the node nothing has been written, so the press is refused and
        // no change is reported.
        if (!cleared) {
            out.messages.push_back(" !! 指定した節点は変位同一視した節点ではありません。");
            return out;
        }
        out.marks.point = n;
        out.changed = true;
        return out;
    }
    out.marks.point = n;
    out.changed = true;
    if (mode == 6) {
        // The undo entry comes before the state is overwritten. The other modes below clear a
        // setting and log nothing.
        LogDeletion(s, UNDO_NODE, n);
        s.node(n).state = -1;
    } else {
        clear_node_setting(mode, s.node(n));
    }
    return out;
}

namespace {

// Mode 16: the fibre stresses of the members in a band written (0) or not (1).
GroupOutcome stress_output_band(ModelStore& s, const PickRect& band, int flag)
{
    GroupOutcome out;
    int count = 0;
    MEMBERS_IN_RECT(1, band, count, 1, out.list, s.member_array, s.node_array, s.counts.n_member, 99);
    if (out.list.empty()) {
        out.messages.push_back("!! 検索部材はゼロです。処理をやり直して下さい。");
        return out;
    }
    // The flag goes to the same field a single press sets: group_register passes 0 and
    // group_delete passes 1.
    for (int m : out.list) s.member(m).stress_output = flag;
    out.changed = true;
    return out;
}

}  // namespace

// In a member mode this only looks the members up and returns their numbers, storing nothing; in a
// node mode it writes the current settings into each node found and reports how many.
GroupOutcome group_register(EditState& st, ModelStore& s, EditContext& ctx, const PickRect& band)
{
    GroupOutcome out;
    const int mode = st.EditMode;
    if (mode == 16) return stress_output_band(s, band, 0);
    // Mode 99 is kept out, and as it is not a node mode either, it returns an empty outcome.
    if (const MemberMode* mm = member_mode(mode); mm != nullptr && mode != 99) {
        band_members(s, band, *mm, mode == 13 ? "!! 壁部材はゼロです。処理をやり直して下さい。" : mm->none_group, out);
        return out;
    }
    if (!node_setting_mode(mode)) return out;
    out.list = nodes_in(s, band);
    if (out.list.empty()) {
        out.messages.push_back(node_group_none(mode));
        return out;
    }
    // Above 0 here, which matters because the setters take a count of 0 or less as a single node.
    const int count = int(out.list.size());
    switch (mode) {
    case 7: SET_DYNAMIC_LOADS(out.list, count, s.node_array, ctx.settings); break;
    case 8: SET_NODE_WEIGHTS(out.list, count, s.node_array, ctx.settings); break;
    case 9: SET_BOUNDARY(out.list, count, s.node_array, ctx.settings.fixity, ctx.settings.boundary_type); break;
    case 10: SET_RIGID_FLOOR_GROUP(out.list, count, s.node_array, ctx.settings.rigid_floor_group); break;
    case 11: SET_STATIC_LOADS(out.list, count, s.node_array, ctx.settings); break;
    // Only mode 18 gets here, as the test above let through just 7 to 11 and 18.
    default: SET_JOINT_DISPLAY(out.list, count, s.node_array); break;
    }
    out.messages.push_back(nodes_set_message(count));
    out.changed = true;
    return out;
}

// The band counterpart of pick_delete, with one more mode: 17, which clears a setting of the
// walls. An empty search returns its message before anything is logged or written.
GroupOutcome group_delete(EditState& st, ModelStore& s, EditContext& ctx, const PickRect& band)
{
    GroupOutcome out;
    const int mode = st.EditMode;
    if (mode == 14) {
        int count = 0;
        MEMBERS_IN_RECT(1, band, count, 1, out.list, s.member_array, s.node_array, s.counts.n_member, 8);
        if (out.list.empty()) {
            out.messages.push_back("!! 検索床ブレースはゼロです。処理をやり直して下さい。");
            return out;
        }
        DeleteFloorMembers(s, out.list);
        out.members = true, out.changed = true;
        return out;
    }
    if (mode == 16) return stress_output_band(s, band, 1);
    if (const MemberMode* mm = member_mode(mode); mm != nullptr && mode != 99) {
        if (!band_members(s, band, *mm, mm->none_group, out)) return out;
        // The whole list is logged in one call, and before the loop below overwrites the states.
        LogDeletions(s, UNDO_MEMBER, int(out.list.size()), out.list);
        for (int m : out.list) s.member(m).state = -1;
        out.changed = true;
        return out;
    }
    if (mode == 6 && ctx.creation.grid_node_mode == 1) {
        int count = 0;
        const int n_grid = std::min(s.counts.grid_node_state, int(s.grid_nodes.size()));
        GRID_NODES_IN_RECT(0, band, count, 1, out.list, s.grid_nodes, n_grid);
        GRID_NODES_IN_RECT(1, band, count, 1, out.list, s.grid_nodes, n_grid);
        // Tells the caller that the numbers in the list are grid nodes and not real ones; it is
        // set before the empty test, so a refused band carries it too.
        out.grid_nodes = true;
        if (out.list.empty()) {
            out.messages.push_back(node_group_none(6));
            return out;
        }
        LogDeletions(s, UNDO_GRID_NODE, int(out.list.size()), out.list);
        for (int g : out.list) s.grid_nodes[std::size_t(g - 1)].state = -1;
        out.changed = true;
        return out;
    }
    if (mode == 17) {
        // The walls' openings go with their member-model record.
        out.list = members_in(s, band, 7);
        out.members = true;
        if (out.list.empty()) {
            out.messages.push_back("!! 検索耐震壁はゼロです。処理をやり直して下さい。");
            return out;
        }
        // The walls themselves stay, as their state is not touched, and no undo entry is logged.
        for (int m : out.list) s.member(m).member_model = 0, s.member(m).word7 = 0;
        out.changed = true;
        return out;
    }
    if (mode != 6 && mode != 12 && mode != 22 && !node_setting_mode(mode)) return out;
    out.list = nodes_in(s, band);
    if (out.list.empty()) {
        out.messages.push_back(mode == 22 ? "!! 検索センサー節点はゼロです。処理をやり直して下さい。" : node_group_none(mode));
        return out;
    }
    if (mode == 12) {
        bool cleared = false;
        // All the nodes are gone through before the test below, so one reference anywhere in the
        // band is enough. The list then still names the nodes that had none.
        for (int n : out.list)
            for (std::int32_t& v : s.node(n).fixity)
                if (v < -10) v = 0, cleared = true;
        if (!cleared) {
            out.messages.push_back("!! 同一視節点はゼロです。処理をやり直して下さい。");
            // Nothing was changed, so the caller gets no nodes to act on.
            out.list.clear();
            return out;
        }
        out.changed = true;
        return out;
    }
    if (mode == 6) {
        // As with a single press, only deleting the nodes is logged, and ahead of the state
        // change; clearing a setting is not.
        LogDeletions(s, UNDO_NODE, int(out.list.size()), out.list);
        for (int n : out.list) s.node(n).state = -1;
    } else {
        for (int n : out.list) clear_node_setting(mode, s.node(n));
    }
    out.changed = true;
    return out;
}

}  // namespace mw
