// modelwork/app/ui/view_editing.cpp, namespace mw::app
#include "modelwork/app/ui/view_editing.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/view_settings.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/editing/editing_dialogs.h"
#include "modelwork/app/ui/editing/grid_lines_dialog.h"
#include "modelwork/app/ui/editing/member_panel.h"
#include "modelwork/app/ui/editing/node_panels.h"
#include "modelwork/app/ui/editing/wall_opening_dialog.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/drawing/perspective.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/drawing/view_steps.h"
#include "modelwork/editing/grid_offsets.h"
#include "modelwork/editing/names.h"
#include "modelwork/editing/node_edits.h"
#include "modelwork/editing/stress_output.h"
#include "modelwork/editing/undo.h"
#include "modelwork/store/model_tables.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/screenshot.h"

namespace mw::app {

namespace {

// The panel's 87 fields are the editing settings' 87 words, in one order.
static_assert(sizeof(PanelSettings) == sizeof(EditSettings));
// context() and keep() copy one struct over the other byte for byte. Equal size alone would not
// make that legal: both must also be trivially copyable, so a std::string or std::vector added to
// either one stops the build here.
static_assert(std::is_trivially_copyable_v<PanelSettings> && std::is_trivially_copyable_v<EditSettings>);

// Ties a command to the mode number that arm() puts in st_.EditMode. The same numbers are tested
// as plain literals further down (15 and 17 in left_down(), 6, 12, 14, 17 and 22 in left_up()), so
// renumbering a row means changing those tests too.
struct ModeCommand { int id; int mode; };
// Mode 14, the floor braces and floor shear elements, has no row: its two commands go through
// floor_command(), which keeps a pick state of its own in floor_.
const ModeCommand MODE_COMMANDS[] = {
    {ID_BEAM, 1}, {ID_COLUMN, 2}, {ID_BRACE, 3}, {ID_SHEAR_MEMBER, 4}, {ID_ISOLATOR, 5}, {ID_NODE, 6},
    {ID_NODAL_LOAD, 7}, {ID_MASS, 8}, {ID_BOUNDARY, 9}, {ID_RIGID_FLOOR, 10}, {ID_STATIC_LOAD, 11},
    {ID_SAME_DISPLACEMENT_MODE, 12}, {ID_WALL, 13}, {ID_RIGID_ZONE, 15}, {ID_STRESS_OUTPUT_MODE, 16},
    {ID_WALL_OPENING, 17}, {ID_JOINT_DISPLAY_EACH, 18}, {ID_TMD, 19}, {ID_BRACE_DAMPER, 20},
    {ID_CONNECTING_DAMPER, 21}, {ID_SENSOR_POSITION, 22}, {ID_CONTROLLER_POSITION, 23}, {ID_DELETE_UNCODED, 99},
};

// The refusal of a member mode in a window showing every member, with the
// menu entry that shows one level or frame there.
std::string whole_model_refusal(int window_type)
{
    const MenuHint h = one_frame_hint(window_type);
    return std::string(" !! 全部材表示になっています。各階・各フレーム表示に変更して下さい。") + ui::pick(h.japanese, h.english);
}

// Empty text shows nothing, so callers hand over whatever message a routine returned without
// testing it first.
void say(const std::string& text)
{
    if (!text.empty()) ui::message_box(text, ui::MB_OK, "VARDO");
}

const ui::Pen RED_PEN{ui::PenStyle::solid, 2, ui::rgb(255, 0, 0)};
constexpr int MARK_RADIUS = 5;

void circle(ui::DC& dc, int x, int y)
{
    // The arc starts and ends at the same point, the rightmost one, so it closes into a full
    // circle. For a centre at x = 100 the box runs from 95 to 105.
    dc.arc(x - MARK_RADIUS, y - MARK_RADIUS, x + MARK_RADIUS, y + MARK_RADIUS, x + MARK_RADIUS, y,
           x + MARK_RADIUS, y);
}

// Relies on the plan and the two elevations having consecutive window types. Callers take the type
// less one as the plane number: 1 for the plan, 2 for a Y line's frame, 3 for an X line's.
bool plane_window(int type) { return type >= WINDOW_PLAN && type <= WINDOW_X_ELEVATION; }

}  // namespace

// The handlers registered by wire() hold this object's address, so it must stay in place for as
// long as the view can still run its commands.
ViewEditing::ViewEditing(ModelworkView& view, Program& p) : view_(view), p_(p) { wire(); }

void ViewEditing::wire()
{
    ui::CommandMap& c = view_.commands();
    // The mode is copied into each handler, because the loop variable is gone by the time a
    // command runs.
    for (const ModeCommand& m : MODE_COMMANDS) c.on(m.id, [this, mode = m.mode] { arm(mode); });
    c.on(ID_END_EDITING, [this] { end_mode(); });
    c.on(ID_UNDO, [this] { undo(); });
    c.on(ID_EDIT_MODE, [this] {
        // Steps through the four operations and back to the first: 0 registers by single picks, 1
        // registers by a band, 2 deletes by single picks, 3 deletes by a band.
        st_.EditOperation = (st_.EditOperation + 1) % 4;
        // The view setting named EditMode receives the operation (0 to 3), not the mode number
        // that st_.EditMode holds.
        view_.settings().EditMode = st_.EditOperation;
        view_.invalidate();
    });
    // The button shows as checked for the two deleting operations, 2 and 3.
    c.on_update(ID_EDIT_MODE, [this](ui::CommandUI& u) { u.check = st_.EditOperation >= 2 ? 1 : 0; });
    c.on(ID_GRID_NODE_MODE, [this] { toggle_grid_nodes(); });
    c.on(ID_FLOOR_BRACE, [this] { floor_command(1); });
    c.on(ID_FLOOR_SHEAR, [this] { floor_command(2); });
    wire_dialogs();
    c.on_update(ID_GRID_NODE_MODE, [this](ui::CommandUI& u) { u.check = p_.display.GridNodeMode == 1 ? 1 : 0; });
}

namespace {

std::string field(const char (&f)[5])
{
    // A label may fill all five characters and leave no room for a terminator, so the length is
    // bounded by the array. Trailing blanks are dropped and leading ones stay: " 1FL " becomes "
    // 1FL".
    std::string t(f, strnlen(f, sizeof f));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The names the grid dialogs list: storeys, levels, X and Y lines.
struct GridNames {
    std::vector<std::string> storeys, levels, x_lines, y_lines;
};
// Each loop stops at the model's count or at the table's real size, whichever is smaller, so a
// count ahead of its table reads nothing past the end. Storeys and levels are two labels of the
// same table rows, each with its own count. Entry k here is number k + 1 in the model.
GridNames grid_names(const ModelStore& s)
{
    GridNames g;
    for (int k = 0; k < s.counts.n_storey && k < int(s.storey_table.size()); ++k)
        g.storeys.push_back(field(s.storey_table[std::size_t(k)].storey_label));
    for (int k = 0; k < s.counts.n_level && k < int(s.storey_table.size()); ++k)
        g.levels.push_back(field(s.storey_table[std::size_t(k)].level_label));
    for (int k = 0; k < s.counts.n_x_line && k < int(s.grid_x_lines.size()); ++k)
        g.x_lines.push_back(field(s.grid_x_lines[std::size_t(k)].label));
    for (int k = 0; k < s.counts.n_y_line && k < int(s.grid_y_lines.size()); ++k)
        g.y_lines.push_back(field(s.grid_y_lines[std::size_t(k)].label));
    return g;
}

}  // namespace

void ViewEditing::wire_dialogs()
{
    ui::CommandMap& c = view_.commands();
    c.on(ID_ANY_MEMBER, [this] {
        // The dialog is refused where no single level or frame is shown, since a pick needs one
        // plane to work in.
        if (view_.settings().PlaneMode == 0 || view_.window_type() == WINDOW_PERSPECTIVE)
            return say(" !! 全部材表示かもしくは透視図表示になっています。各階・各フレーム表示に変更して下さい。");
        ModeChoiceDialog d;
        // The dialog counts its ten choices from 0 and the modes count from 1. A mode outside the
        // ten is clamped to the nearest choice: mode 17 opens the dialog on choice 9, and no mode
        // (0) opens it on choice 0.
        d.choice = std::clamp(st_.EditMode - 1, 0, 9);
        d.operation = st_.EditOperation;
        if (d.do_modal() != ui::IDOK) return;
        // The state is set directly here, without the messages and panel code of arm(). Marks that
        // the new mode needs are switched on later, when left_down() or left_up() calls
        // switch_marks().
        st_.edit_armed = 1;
        st_.EditMode = d.choice + 1;
        st_.EditOperation = d.operation;
        // Both pick counters go back to zero so that a pick begun under the former mode is not
        // carried on under the new one.
        st_.pending_pick = 0;
        st_.wall_pick_step = 0;
    });
    c.on(ID_GRID_SETTING, [this] {
        ModelStore& s = *p_.store;
        const int axis = s.counts.plane_frame_flag;
        GridLinesDialog d(s, 1, axis != 0 ? 1 : 2, axis);
        // The dialog's button runs the ordinary command through the view's map, so it meets the
        // same window checks as the menu entry does.
        d.special_shape = [this] { view_.commands().run(ID_GRID_OFFSETS); };
        // OK alone is not enough: the dialog must also report result 1 before the grid nodes are
        // computed again and the views rebuilt.
        if (d.do_modal() != ui::IDOK || d.dialog_result != 1) return;
        // The grid nodes follow the lines; their offsets stay.
        GRID_NODE_COORDS(s.counts, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 2);
        RebuildAllViews(p_.views, p_.sender());
    });
    c.on(ID_GRID_OFFSETS, [this] {
        if (view_.window_type() == WINDOW_PERSPECTIVE) return say(" !! 透視図面では設定出来ません。");
        if (!plane_window(view_.window_type())) return;
        ModelStore& s = *p_.store;
        const int plane = view_.window_type() - 1;
        const ViewSettings& v = view_.settings();
        // Zero stands for every level or line. Otherwise this is the one-based number of the level
        // or line in the window.
        const int shown = v.PlaneMode != 0 ? v.PlaneIndex : 0;
        const GridNames g = grid_names(s);
        // What the window shows: its level or line, or every frame.
        std::string shown_text;
        static const char* const ALL[3] = {"全部材表示　全階で更新", "全部材表示　全Ｙ通りで更新",
                                           "全部材表示　全Ｘ通りで更新"};
        if (shown == 0) {
            shown_text = ALL[plane - 1];
        } else {
            // The plan is named by its level, the elevations by their Y or X line. With plane 1
            // and shown 2 the text begins with levels[1]. A number beyond the list gives an empty
            // name rather than a read out of range.
            const std::vector<std::string>& names = plane == 1 ? g.levels : plane == 2 ? g.y_lines : g.x_lines;
            const std::string name = shown >= 1 && shown <= int(names.size()) ? names[std::size_t(shown - 1)] : "";
            shown_text = name + (plane == 1 ? " 表示 " : " 通り表示 ");
        }
        // The dialog works directly on offsets_, which is read again after OK. Being a member, it
        // also brings the last values back the next time the dialog opens.
        GridOffsetsDialog d(plane, shown_text, g.x_lines, g.y_lines, g.levels, offsets_);
        if (d.do_modal() != ui::IDOK) return;
        int start = d.start + 1, end = d.end + 1;
        const int position = d.position + 1;
        SET_GRID_NODE_OFFSETS(s.grid_nodes, d.point_mode, plane, shown, start, end, d.direction, position,
                              offsets_.a_start, offsets_.a_end, offsets_.b_start, offsets_.b_end, s.counts.n_level,
                              s.counts.n_x_line, s.counts.n_y_line);
        view_.invalidate_all();
        view_.invalidate();
        say(" !! 図芯位置ずれの設定が正常終了しました。");
    });
    c.on(ID_MEMBER_KINDS_SHOWN, [this] {
        MemberKindsDialog d;
        ViewSettings& v = view_.settings();
        // The settings keep the seven kinds in slots 1 to 7 and the dialog in 0 to 6, hence the
        // shift by one. A value other than 1 counts as hidden.
        for (int k = 0; k < 7; ++k) d.shown[std::size_t(k)] = v.MemberKindShown[std::size_t(k + 1)] == 1 ? 1 : 0;
        if (d.do_modal() != ui::IDOK) return;
        store_member_kinds(v.MemberKindShown, d.shown);
        view_.invalidate();
    });
    c.on(ID_STRUCTURE_TITLE, [this] {
        StructureTitleDialog d;
        d.load_title(*p_.store);
        if (d.do_modal() != ui::IDOK) return;
        store_structure_title(*p_.store, std::vector<std::string>(d.lines.begin(), d.lines.end()), d.count);
    });
    c.on(ID_STRESS_OUTPUT_ALL, [this] {
        const GridNames g = grid_names(*p_.store);
        StressOutputDialog d(g.storeys, g.levels, g.x_lines, g.y_lines);
        if (d.do_modal() != ui::IDOK) return;
        // The boxes of the other start count for nothing.
        std::array<int, 4> clear{}, set{};
        // Mode 0 uses both groups of boxes, mode 1 just the clearing ones and mode 2 just the
        // setting ones. A group not in use stays all zero, whatever was ticked in it.
        if (d.mode == 0 || d.mode == 1) clear = d.clear;
        if (d.mode == 0 || d.mode == 2) set = d.set;
        view_.invalidate();
        SET_STRESS_OUTPUT_FLAGS(p_.store->counts.n_member, p_.store->member_array, d.mode, d.selection, clear, set,
                                d.lines, d.storeys);
        RedrawAllViews(p_.views, p_.sender());
    });
}

// Takes the dialog's choices over into this view's settings. The per-number flags are rebuilt from
// the member array just when the structure is drawn with display kind 1 (by group numbers) or 2
// (by element numbers); otherwise they stay as they were.
void ViewEditing::perspective_items()
{
    if (view_.window_type() != WINDOW_PERSPECTIVE) return;
    ViewSettings& v = view_.settings();
    PerspectiveItemsDialog d;
    d.items = v.PerspectiveItems;
    if (d.do_modal() != ui::IDOK) return;
    v.PerspectiveItems = d.items;
    const PerspectiveItemSet& t = v.PerspectiveItems;
    if (t.structure == 1 && (t.display_kind == 1 || t.display_kind == 2))
        rebuild_number_flags(v.NumberFlags, t.display_kind, t.display_kind == 1 ? t.group_numbers : t.element_numbers,
                             p_.store->member_array, p_.store->counts.n_member);
    view_.invalidate();
}

// Finishes a registering band in mode 14: finds the floor members in the band, marks them, shows
// them in the member panel, then opens the floor dialog on the floors that belong to them. An
// empty band ends with a message and changes nothing.
void ViewEditing::register_floor_group(const PickRect& band)
{
    ModelStore& s = *p_.store;
    int count = 0;
    std::vector<int> members;
    // The last argument picks the kind of member searched for: 8 here for floors, where the wall
    // searches pass 7.
    MEMBERS_IN_RECT(1, band, count, 1, members, s.member_array, s.node_array, s.counts.n_member, 8);
    if (members.empty()) return say("!! 床ブレースはゼロです。処理をやり直して下さい。");
    // The members found, marked, are shown in the member panel first (its
    // plain member page: the list holds member numbers).
    for (int m : members) {
        PickMarks marks;
        marks.line_from = s.member(m).i_node, marks.line_to = s.member(m).j_node;
        show_marks(marks);
    }
    {
        MemberPanel panel(s, members, 0);
        panel.do_modal();
    }
    // Floors of members outside the band are held out while the dialog runs.
    const int n = std::min<int>(s.counts.n_floor, int(s.floor_array.size()));
    // The state -2 parks a floor for the length of the dialog. With members {12} found, a floor of
    // member 12 stays at 1, while one of member 30 goes to -2 and comes back to 1 below. Floors in
    // other states are not touched.
    for (int f = 0; f < n; ++f) {
        FloorRecord& r = s.floor_array[std::size_t(f)];
        if (r.state == 1 && std::find(members.begin(), members.end(), r.panel_member) == members.end()) r.state = -2;
    }
    FloorDataDialog d(s);
    // The result is not looked at, because the parked floors must be brought back whether the
    // dialog was accepted or cancelled.
    d.do_modal();
    for (int f = 0; f < n; ++f)
        if (s.floor_array[std::size_t(f)].state == -2) s.floor_array[std::size_t(f)].state = 1;
}

// Arms a mode from its command. The refusals come first and return before st_ is touched, so a
// refused command leaves the mode in force as it was.
void ViewEditing::arm(int mode)
{
    if (view_.settings().PlaneMode == 0) return say(whole_model_refusal(view_.window_type()));
    const int op = st_.EditOperation;
    // Rigid zones are set one member end at a time, so both band operations are turned down.
    if (mode == 15 && (op == 1 || op == 3))
        return say(op == 1 ? " !! 剛域の集団登録処理はできません" : " !! 剛域の集団消去処理はできません");
    // Mode 99 erases what is picked, so it is accepted with operation 2, deletion by single picks,
    // and with no other.
    if (mode == 99 && op != 2)
        return say(" !! 登録した任意部材を消去します\n1点指定の消去のみ有効です。1点指定を選択してください");
    // Set before arm_edit_mode(), which gets the state and composes its message from it.
    st_.messages_off = p_.switches.RegistrationMessageFlag;
    std::string message = arm_edit_mode(st_, mode, op, p_.display.GridNodeMode);
    if (mode == 99 && st_.messages_off == 0)
        message = " !! 任意部材の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。";
    say(message);
    // The panel's code is the mode plus 100 for registering or 300 for deleting: mode 2 gives 102
    // under operation 0 or 1, and 302 under operation 2 or 3.
    if (p_.bars) p_.bars->panel().show_edit_mode(100 * (op >= 2 ? 3 : 1) + mode);
    switch_marks(op);
}

// Makes the kind of node that the mode picks visible. pick_mark_switch() decides and this applies
// the answer, repainting and telling the user if something really changed. It may turn grid-node
// mode off, so callers project the nodes after it, not before.
void ViewEditing::switch_marks(int operation)
{
    ViewSettings& v = view_.settings();
    const MarkSwitch w =
        pick_mark_switch(st_.EditMode, operation, p_.display.GridNodeMode, v.ShowNodeSymbols, v.ShowGridNodes);
    // The display's mode and the creation setting's search flag are two copies of one fact and
    // have to change together, here as in floor_pick_click() and toggle_grid_nodes().
    if (w.grid_mode_off) p_.display.GridNodeMode = 0, p_.creation.search_grid_nodes = 0;
    if (w.node_symbols_on) v.ShowNodeSymbols = 1;
    if (w.grid_marks_on) v.ShowGridNodes = 1;
    if (!w.grid_mode_off && !w.node_symbols_on && !w.grid_marks_on) return;
    if (w.message) say(w.message);
    // Grid-node mode is every window's.
    if (w.grid_mode_off) view_.invalidate_all();
    // Painted at once, so that the circle or line a press draws next lands on the new picture
    // instead of being painted over by it.
    view_.draw_now();
}

// Serves the floor brace (kind 1) and floor shear (kind 2) commands. Under operation 0 it drives
// the node-by-node pick kept in floor_; floor_pick_click() calls it again when the pick is
// complete. Under the other operations it drops that pick and arms mode 14 in the ordinary way.
void ViewEditing::floor_command(int kind)
{
    if (view_.settings().PlaneMode == 0) return say(whole_model_refusal(view_.window_type()));
    const int op = st_.EditOperation;
    if (op != 0) {
        // The group operations search or delete the floors' members.
        floor_ = FloorPick{};
        // Messages are held off while the mode is armed, since the floor's own text is said below,
        // and the user's switch is put back straight after.
        st_.messages_off = 1;
        arm_edit_mode(st_, 14, op, p_.display.GridNodeMode);
        st_.messages_off = p_.switches.RegistrationMessageFlag;
        say(op == 1 ? "床ブレース置換用部材及び床せん断要素を検索します。"
                    : "床ブレース置換用データ及び床せん断要素の消去処理を実施します。");
        // Operation 1 registers (114); operations 2 and 3 both delete (314).
        if (p_.bars) p_.bars->panel().show_edit_mode(op == 1 ? 114 : 314);
        return;
    }
    EditContext ctx = context();
    // The mw:: is needed: without it the name would find this member function instead of the free
    // one. The window type less one is the plane number.
    const FloorOutcome out = mw::floor_command(floor_, *p_.store, ctx, kind, view_.window_type() - 1);
    keep(ctx);
    // edit_armed is not set here. A floor pick is known by floor_.kind being above zero, which
    // left_down() passes to the press routing and end_mode() tests first.
    st_.EditMode = 14;
    st_.pending_pick = 0;
    if (out.changed) {
        view_.invalidate();
        view_.invalidate_all();
    }
    show(out.messages);
    if (p_.bars) p_.bars->panel().show_edit_mode(114);
}

void ViewEditing::floor_pick_click(int x, int y)
{
    update_screen_coords();
    // Floors are picked on real nodes, and the nodes are shown.
    ViewSettings& v = view_.settings();
    // A click made in grid-node mode, or with the node symbols hidden, first puts the display
    // right and then goes on as a pick of the same click.
    if (p_.display.GridNodeMode == 1 || v.ShowNodeSymbols != 1) {
        p_.display.GridNodeMode = 0;
        p_.creation.search_grid_nodes = 0;
        v.ShowNodeSymbols = 1;
        say(" 表示モードを変更しました。");
        // Projected again because the display mode has changed since the first call and the pick
        // below reads the screen coordinates.
        update_screen_coords();
    }
    const FloorPickOutcome out = pick_floor_node(floor_, *p_.store, x, y);
    show_marks(out.marks);
    show(out.messages);
    // The last node of a floor leads back to floor_command() with the same kind, which takes up
    // the nodes gathered in floor_.
    if (out.complete) floor_command(floor_.kind);
}

void ViewEditing::end_mode()
{
    // A floor pick is ended first and apart, because it runs without edit_armed. end_edit_mode()
    // is not called for it, so the capture, arming and drag flags are cleared by hand.
    if (floor_.kind > 0) {
        say(end_floor_pick(floor_, st_.EditOperation));
        view_.invalidate_all();
        view_.invalidate();
        st_.capture_on = 0, st_.edit_armed = 0, st_.drag_delete = 0;
        if (p_.bars) p_.bars->panel().show_edit_mode(199);
        return;
    }
    // Read before end_edit_mode(), which works on the same state. With nothing armed, its message
    // is still said but no window is repainted.
    const bool armed = st_.edit_armed == 1;
    st_.messages_off = p_.switches.RegistrationMessageFlag;
    say(end_edit_mode(st_));
    if (!armed) return;
    view_.invalidate_all();
    view_.invalidate();
    if (p_.bars) p_.bars->panel().show_edit_mode(199);
}

void ViewEditing::undo()
{
    if (undo_last_edit(*p_.store)) view_.invalidate();
}

void ViewEditing::toggle_grid_nodes()
{
    // Any value other than 1 counts as off and turns to 1, so the mode holds 0 or 1 from here on.
    p_.display.GridNodeMode = p_.display.GridNodeMode == 1 ? 0 : 1;
    p_.creation.search_grid_nodes = p_.display.GridNodeMode;
    view_.invalidate_all();
    view_.invalidate();
}

// Gathers what the editing routines need from the program's settings into one context. The panel
// values in it are a copy: a routine that may change them has to be followed by keep(), or the
// changes are lost.
EditContext ViewEditing::context()
{
    // Held in a member because the context keeps a pointer to it. A context is therefore good only
    // while this object lives, and a later call of context() changes the numbers an earlier
    // context sees.
    consecutive_ = p_.any_models ? consecutive_numbers(*p_.any_models) : ConsecutiveNumbers{};
    EditContext ctx;
    // Copied by position, not by name, so the fields of the two structs must stay in the same
    // order; the size check at the top cannot notice two that were swapped.
    std::memcpy(static_cast<void*>(&ctx.settings), &p_.panel, sizeof ctx.settings);
    const app::CreationSettings& c = p_.creation;
    // Two types share the name CreationSettings, one in each namespace, and several fields are
    // named differently (passing_nodes becomes follow_grid_lines), so they are copied one by one.
    mw::CreationSettings& k = ctx.creation;
    k.beam_divisions = c.beam_divisions;
    k.column_divisions = c.column_divisions;
    k.follow_grid_lines = c.passing_nodes;
    // Taken from the display settings, so a context made before switch_marks() could carry a
    // grid-node mode that has since been turned off.
    k.grid_node_mode = p_.display.GridNodeMode;
    k.check_all_nodes = c.check_all_nodes;
    k.brace_divisions = c.brace_divisions;
    k.imperfection_axis = c.imperfection_axis;
    k.imperfection_ratio = c.imperfection_ratio;
    k.division_at_j_end = c.j_end_split;
    k.imperfection_as_data = c.imperfection_method;
    k.device_divisions = c.isolator_divisions;
    k.part_element_offsets = c.isolator_elements;
    k.part_ratios = c.isolator_ratios;
    ctx.checks.duplicate_nodes = p_.switches.CheckSameNode;
    ctx.checks.duplicate_members = p_.switches.CheckSameMember;
    ctx.checks.consecutive = &consecutive_;
    return ctx;
}

// The other half of context(): just the panel settings travel back. The creation settings and the
// checks in the context are input and are not written to the program.
void ViewEditing::keep(const EditContext& ctx) { std::memcpy(static_cast<void*>(&p_.panel), &ctx.settings, sizeof p_.panel); }

void ViewEditing::show(const std::vector<std::string>& messages)
{
    for (const std::string& m : messages) say(m);
}

// Writes this window's pixel coordinates into the nodes of the model store. The store belongs to
// the program, so the coordinates there are those of the last projection, with whichever settings
// it used. Every pick path calls this first; without it a click could be compared with stale
// positions.
void ViewEditing::update_screen_coords()
{
    ModelStore& s = *p_.store;
    const ViewSettings& v = view_.settings();
    // The middle of the window in pixels, given to both projections along with the drawing centre
    // and scale.
    const int cx = view_.width() / 2, cy = view_.height() / 2;
    if (p_.display.GridNodeMode == 1) {
        PLANE_PROJECT_GRID_NODES(s.counts, s.grid_nodes, v.ViewKind, v.PlaneMode, v.PlaneIndex, v.DrawScale,
                                 v.DrawCentre, cx, cy, v.ObliqueFactor, v.ObliqueTurn);
        // Braces and the one-node modes pick real nodes in grid-node mode too.
    }
    MARK_VISIBLE_MEMBERS(v.PlaneMode, v.PlaneIndex, s.counts.n_member, s.member_array, p_.display.NumberingMode,
                         p_.display.SelectedNumber, v.MemberKindShown);
    MARK_PLANE_NODES(s.counts, s.node_array, v.ViewKind, v.PlaneMode, v.PlaneIndex);
    PLANE_PROJECT_NODES(v.ViewKind, v.DrawScale, v.DrawCentre, cx, cy, s.counts.n_node, s.node_array,
                        s.member_array, v.ObliqueFactor, v.ObliqueTurn);
}

void ViewEditing::show_marks(const PickMarks& marks)
{
    // Zero means no mark. Node and grid node numbers count from 1, so zero can never be a real
    // one.
    if (marks.point == 0 && marks.line_from == 0) return;
    const ModelStore& s = *p_.store;
    // Looks up a node's pixel position by its one-based number, in the grid nodes or the real
    // nodes. It returns false for a number outside the table, and the mark is then left out.
    auto at = [&](int n, bool grid, int& x, int& y) {
        x = y = 0;
        if (grid) {
            if (n < 1 || n > int(s.grid_nodes.size())) return false;
            x = int(s.grid_nodes[std::size_t(n - 1)].window[0]), y = int(s.grid_nodes[std::size_t(n - 1)].window[1]);
        } else {
            if (n < 1 || n > int(s.node_array.size())) return false;
            x = int(s.node_array[std::size_t(n - 1)].window_x), y = int(s.node_array[std::size_t(n - 1)].window_y);
        }
        return true;
    };
    // The marks are drawn straight onto the window and are not recorded anywhere, so the next
    // repaint removes them. The positions come from the latest update_screen_coords().
    auto dc = view_.get_dc();
    const ui::Pen old = dc->select(RED_PEN);
    int x = 0, y = 0, x2 = 0, y2 = 0;
    if (marks.point != 0 && at(marks.point, marks.point_is_grid, x, y)) circle(*dc, x, y);
    // One flag serves the point and the line: either all the numbers are grid nodes or none is.
    // The line is drawn when both its ends are found.
    if (marks.line_from != 0 && at(marks.line_from, marks.point_is_grid, x, y) &&
        at(marks.line_to, marks.point_is_grid, x2, y2)) {
        dc->move_to(x, y);
        dc->line_to(x2, y2);
    }
    dc->select(old);
}

void ViewEditing::draw_band(const PickRect& r)
{
    auto dc = view_.get_dc();
    // With a black pen this mode inverts the pixels under the line, so drawing the same rectangle
    // a second time restores the picture. move() depends on that to take the old band away.
    const int old_rop = dc->set_rop2(ui::R2_NOTXORPEN);
    const ui::Pen old_pen = dc->select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(0, 0, 0)});
    // The null brush leaves the inside of the rectangle alone; a filled one would invert
    // everything under the band.
    const ui::Brush old_brush = dc->select(ui::Brush{ui::BrushStyle::null, 0});
    dc->rectangle(r.left, r.top, r.right, r.bottom);
    dc->select(old_brush);
    dc->select(old_pen);
    dc->set_rop2(old_rop);
}

// Sets the rigid zone length at the member end nearest the click, or sets it to zero when
// clearing. left_down() has just refreshed the screen coordinates that the search and the mark
// use.
void ViewEditing::rigid_zone_pick(int x, int y, bool clear)
{
    ModelStore& s = *p_.store;
    // The member stays -1 when the search finds none. The end is 1 for the i node; another value
    // is taken as the j node.
    int member = -1, end = 1;
    NEAREST_MEMBER_END(view_.window_type(), 1, member, s.member_array, s.node_array, s.counts.n_member, x, y, end);
    if (member < 1) return say(" !! はり、柱、壁部材が存在しません。");
    SET_RIGID_ZONE_LENGTH(member, end, s.member_array, clear ? 0.0f : p_.panel.rigid_zone_length);
    const MemberRecord& m = s.member_array[std::size_t(member - 1)];
    const NodeRecord& a = s.node_array[std::size_t(m.i_node - 1)];
    const NodeRecord& b = s.node_array[std::size_t(m.j_node - 1)];
    const int ax = int(a.window_x), ay = int(a.window_y), bx = int(b.window_x), by = int(b.window_y);
    // The mark a fifth of the way along from the end set.
    const int mx = end == 1 ? ax + (bx - ax) / 5 : bx + (ax - bx) / 5;
    // With ay = 300 and by = 200, end 1 puts the mark at 300 - 100 / 5 = 280, the other end at 200
    // + 100 / 5 = 220.
    const int my = end == 1 ? ay + (by - ay) / 5 : by + (ay - by) / 5;
    auto dc = view_.get_dc();
    const ui::Pen old = dc->select(RED_PEN);
    circle(*dc, mx, my);
    dc->select(old);
}

void ViewEditing::wall_opening_pick(int x, int y, bool clear)
{
    ModelStore& s = *p_.store;
    int wall = -1;
    NEAREST_MEMBER(1, wall, s.member_array, s.node_array, s.counts.n_member, 7, x, y);
    if (wall < 1) return say(" !! 耐震壁が存在しません。");
    MemberRecord& m = s.member_array[std::size_t(wall - 1)];
    PickMarks marks;
    marks.line_from = m.i_node, marks.line_to = m.j_node;
    // The wall is marked before the dialog opens, so the user can see which wall the openings will
    // belong to.
    show_marks(marks);
    if (clear) {
        // The wall's openings go with its member-model record.
        m.member_model = 0;
        m.word7 = 0;
        return;
    }
    edit_wall_openings(wall);
}

void ViewEditing::edit_wall_openings(int wall)
{
    ModelStore& s = *p_.store;
    // Just the panel settings of this context are used, to fill the form; nothing is written back
    // to them, so keep() is not called.
    EditContext ctx = context();
    WallOpeningForm form = load_wall_opening_form(s, wall, ctx.settings);
    // The dialog edits the form, not the model. The model changes in store_wall_openings() after
    // OK, so cancelling leaves the wall as it was.
    WallOpeningDialog d(s, form);
    if (d.do_modal() != ui::IDOK) return;
    // Told, not swallowed: the wall keeps what it had.
    if (store_wall_openings(s, wall, form) != 0) say(" !! 開口部データを登録できませんでした。");
}

void ViewEditing::on_mouse(const ui::MouseEvent& e)
{
    // A band runs through three of these: left_down() opens it, move() redraws it while
    // st_.drag_state is 4, and left_up() acts on it. The state in st_ carries the gesture from one
    // event to the next.
    switch (e.kind) {
    case ui::MouseEvent::left_down: left_down(e); break;
    case ui::MouseEvent::left_double: left_double(e); break;
    case ui::MouseEvent::move: move(e); break;
    case ui::MouseEvent::left_up: left_up(); break;
    case ui::MouseEvent::right_down: right_down(e); break;
    default: break;
    }
}

void ViewEditing::left_down(const ui::MouseEvent& e)
{
    const int type = view_.window_type();
    const bool shift = (e.keys & ui::MK_SHIFT) != 0, ctrl = (e.keys & ui::MK_CONTROL) != 0;
    st_.messages_off = p_.switches.RegistrationMessageFlag;
    // The routing decides from the state, the window, the keys and any floor pick in progress what
    // this press means; the cases below just carry it out.
    const PressRoute r = route_left_press(st_, type, shift, ctrl, e.x, e.y, floor_.kind);
    switch (r.action) {
    case PressAction::FloorPick: floor_pick_click(e.x, e.y); break;
    case PressAction::EndMode:
        view_.invalidate_all();
        say(r.message);
        view_.invalidate();
        break;
    case PressAction::Undo: undo(); break;
    case PressAction::PickRegister:
    case PressAction::PickDelete: {
        // The order matters: switch_marks() may leave grid-node mode, the coordinates are then
        // projected for the display as it now stands, and the picks below read them.
        switch_marks(r.action == PressAction::PickRegister ? 0 : 2);
        update_screen_coords();
        // Modes 15 and 17 edit an existing member in functions of their own and leave here before
        // a context is made.
        if (st_.EditMode == 15) {
            rigid_zone_pick(e.x, e.y, r.action == PressAction::PickDelete);
            break;
        }
        if (st_.EditMode == 17) {
            wall_opening_pick(e.x, e.y, r.action == PressAction::PickDelete);
            break;
        }
        EditContext ctx = context();
        const ViewSettings& v = view_.settings();
        // The scale, centre and size of this window, which a registering pick gets besides the
        // pixel position; a deleting pick does without them.
        const WindowFrame frame{v.DrawScale, v.DrawCentre[0], v.DrawCentre[1], view_.width(), view_.height()};
        const PickOutcome out = r.action == PressAction::PickRegister
                                    ? pick_register(st_, *p_.store, ctx, type - 1, e.x, e.y, frame)
                                    : pick_delete(st_, *p_.store, ctx, e.x, e.y);
        keep(ctx);
        show_marks(out.marks);
        show(out.messages);
        break;
    }
    case PressAction::StartBand:
        // No outline is on the window yet, so the first move must not try to erase one.
        band_drawn_ = false;
        break;
    default: break;
    }
}

// Starts a drag of the view. In the perspective a plain double press scales, Shift shifts the
// rotation centre in X and Z, and Ctrl in Y and Z. A plane window needs one of the keys; without
// it no drag starts. move() does the work once capture_on is 1.
void ViewEditing::left_double(const ui::MouseEvent& e)
{
    const int type = view_.window_type();
    const bool shift = (e.keys & ui::MK_SHIFT) != 0, ctrl = (e.keys & ui::MK_CONTROL) != 0;
    st_.drag_state = -1;
    if (type == WINDOW_PERSPECTIVE) {
        st_.press_window_type = type;
        // Ctrl is tested first and wins when both keys are down.
        st_.drag_state = ctrl ? 3 : shift ? 2 : -1;
        st_.capture_on = 1;
    } else if (plane_window(type)) {
        st_.press_window_type = type;
        if (!shift && !ctrl) return;
        st_.drag_state = 3;
        st_.capture_on = 1;
    }
}

void ViewEditing::move(const ui::MouseEvent& e)
{
    if (st_.capture_on != 1) return;
    ViewSettings& v = view_.settings();
    if (st_.drag_state == 4) {
        // The old outline has to be erased before route_move() changes band_rect, as drawing the
        // same rectangle again is what removes it.
        if (band_drawn_) draw_band(st_.band_rect);
        route_move(st_, e.x, e.y, v.DrawScale, v.DrawCentre[0], v.DrawCentre[1]);
        draw_band(st_.band_rect);
        band_drawn_ = true;
        return;
    }
    if (st_.press_window_type == WINDOW_PERSPECTIVE) {
        // The steps are the last position less the new one, so a move to the right is negative:
        // from x = 200 to 210, dx is -10 and case 2 shifts RotationCentre[0] by -100.
        const int dx = st_.drag_last_x - e.x, dy = st_.drag_last_y - e.y, s = dx + dy;
        st_.drag_last_x = e.x, st_.drag_last_y = e.y;
        switch (st_.drag_state) {
        // The step grows with the program's perspective scale: 10 pixels in all change it by 0.02
        // of that scale.
        case -1: SET_VIEW_PARAM(4, float(s) * 0.002f * p_.perspective.perspective_scale, v.ViewAngles,
                                v.PerspectiveScale); break;
        case 0: DRAG_VIEW_PARAM(1, float(dx) * 0.01f, float(dy) * 0.01f, v.ViewAngles); break;
        case 1: DRAG_VIEW_PARAM(2, float(s) * 0.02f, 0.0f, v.ViewAngles); break;
        case 2: v.RotationCentre[0] += float(dx) * 10.0f, v.RotationCentre[2] -= float(dy) * 10.0f; break;
        case 3: v.RotationCentre[1] += float(dx) * 10.0f, v.RotationCentre[2] -= float(dy) * 10.0f; break;
        default: return;
        }
        // The drag has changed just the parameters. The transform must be worked out from them
        // before drawing, or the picture would lag one move behind.
        PERSPECTIVE_SETUP(v.ViewTarget, p_.display.ViewEye, v.PerspectiveScale, v.PerspectiveTransform,
                          v.ViewAngles);
        view_.draw_now();
        return;
    }
    // In a plane window the routing changes the scale and centre itself and reports whether a
    // redraw is needed.
    if (route_move(st_, e.x, e.y, v.DrawScale, v.DrawCentre[0], v.DrawCentre[1])) view_.draw_now();
}

void ViewEditing::left_up()
{
    // Tested before the release is routed, since routing works on this same state. A release that
    // ends no band does no more than that.
    if (st_.drag_state != 4) {
        route_left_release(st_);
        return;
    }
    // The repaint takes away the last outline, which is on the window but in no stored picture.
    view_.invalidate();
    band_drawn_ = false;
    st_.messages_off = p_.switches.RegistrationMessageFlag;
    const ReleaseRoute r = route_left_release(st_);
    // The routed action names the operation, 1 or 3, whatever the operation setting says. A
    // release without an action leaves the display modes alone.
    if (r.action != ReleaseAction::None) switch_marks(r.action == ReleaseAction::GroupRegister ? 1 : 3);
    update_screen_coords();
    // Made after switch_marks(), because it copies the grid-node mode. It is written back in the
    // last branch alone, where an edit routine has received it.
    EditContext ctx = context();
    const bool node_panel = (st_.EditMode == 6 || st_.EditMode == 12) && r.action == ReleaseAction::GroupRegister;
    const bool sensor_panel = st_.EditMode == 22 && r.action == ReleaseAction::GroupRegister;
    if (st_.EditMode == 14 && r.action == ReleaseAction::GroupRegister) {
        register_floor_group(r.band);
    } else if (st_.EditMode == 17 && r.action == ReleaseAction::GroupRegister) {
        // The openings of every wall in the band, one wall after the other.
        ModelStore& s = *p_.store;
        int count = 0;
        std::vector<int> walls;
        MEMBERS_IN_RECT(1, r.band, count, 1, walls, s.member_array, s.node_array, s.counts.n_member, 7);
        if (walls.empty()) say("!! 耐震壁開口部部材はゼロです。処理をやり直して下さい。");
        // Each wall gets its own dialog. Cancelling one leaves that wall unchanged and goes on to
        // the next.
        for (int wall : walls) edit_wall_openings(wall);
    } else if (sensor_panel) {
        // The sensor nodes of the band go to the member panel's sensor list.
        ModelStore& s = *p_.store;
        int count = 0;
        std::vector<int> list;
        NODES_IN_RECT(1, r.band, count, 1, list, s.node_array, s.counts.n_node);
        // Narrows the nodes found to the sensor nodes and sets the count anew. The list is then
        // cut to that count: 5 nodes found with 2 sensors among them leave 2 entries. A negative
        // count is taken as none.
        SELECT_SENSOR_NODES(list, count, s.node_array);
        list.resize(std::size_t(std::max(count, 0)));
        if (list.empty()) {
            say("!! アクティブ用センサー位置節点はゼロです。処理をやり直して下さい。");
        } else {
            MemberPanel panel(s, list, 2);
            panel.do_modal();
        }
    } else if (node_panel) {
        // The nodes of a node band, or its grid nodes in grid-node mode, go
        // to their panel.
        ModelStore& s = *p_.store;
        int count = 0;
        std::vector<int> list;
        // Mode 12 works on real nodes even while grid-node mode is on; just mode 6 turns to the
        // grid nodes.
        const bool grid = st_.EditMode == 6 && p_.display.GridNodeMode == 1;
        if (grid)
            GRID_NODES_IN_RECT_ANY(1, r.band, count, list, s.grid_nodes,
                                   std::min(s.counts.grid_node_state, int(s.grid_nodes.size())));
        else
            NODES_IN_RECT(1, r.band, count, 1, list, s.node_array, s.counts.n_node);
        if (list.empty()) {
            say("!! 検索節点はゼロです。処理をやり直して下さい。");
        } else if (grid) {
            GridNodePanel panel(s, list);
            panel.do_modal();
        } else {
            NodePanel panel(s, list);
            panel.do_modal();
        }
    } else {
        const GroupOutcome out = r.action == ReleaseAction::GroupDelete
                                     ? group_delete(st_, *p_.store, ctx, r.band)
                                     : group_register(st_, *p_.store, ctx, r.band);
        keep(ctx);
        show(out.messages);
        // The members a registering band found go to the member panel.
        const int mode = st_.EditMode;
        // The modes whose band result is a list of members that the panel can edit. Its page
        // depends on the mode: 1 for mode 13, 3 for mode 23, otherwise 0; page 2 is the sensor
        // list used above.
        const bool panel_mode = (mode >= 1 && mode <= 5) || mode == 13 || (mode >= 19 && mode <= 21) || mode == 23;
        if (r.action == ReleaseAction::GroupRegister && out.members && !out.list.empty() && panel_mode) {
            MemberPanel panel(*p_.store, out.list, mode == 13 ? 1 : mode == 23 ? 3 : 0, p_.display.PanelMemberKind);
            panel.do_modal();
        }
    }
    view_.invalidate_all();
    say(r.message);
    if (p_.bars) p_.bars->panel().show_edit_mode(199);
}

void ViewEditing::right_down(const ui::MouseEvent& e)
{
    const bool shift = (e.keys & ui::MK_SHIFT) != 0, ctrl = (e.keys & ui::MK_CONTROL) != 0;
    // Sets what a drag in the perspective will do: Ctrl and Shift turn the view, and no key shifts
    // the rotation centre in X and Z. It takes effect in move() while capture_on is 1.
    st_.drag_state = ctrl ? 1 : shift ? 0 : 2;
    if (shift || ctrl || !p_.frame) return;
    const int id = ui::track_popup_menu(context_menu(), &view_, {e.x, e.y}, p_.frame->chain());
    // Zero means the menu was closed without a choice. The command goes through the frame, so it
    // is handled as if it came from the frame's own menu.
    if (id != 0) p_.frame->run_command(id);
}

// Wires the commands that set the values for later registrations. Each handler loads its dialog
// from p.panel, returns with the panel untouched on cancel, and on OK writes the values back and
// refreshes the matching panel page. The frame must exist before the call, and the program must
// outlive the frame's commands.
void wire_editing_frame_commands(Program& p)
{
    ui::CommandMap& c = p.frame->commands();
    // Does nothing without the bars. Each handler holds its own copy of this function, so it may
    // outlive the call that made it.
    auto refresh = [&p](std::initializer_list<int> pages) {
        if (!p.bars) return;
        for (int page : pages) p.bars->panel().refresh(page);
    };
    c.on(ID_BOUNDARY_PANEL, [&p, refresh] {
        BoundaryDialog d;
        std::copy(std::begin(p.panel.fixity), std::end(p.panel.fixity), d.fixity);
        std::copy(std::begin(p.panel.local_rotation), std::end(p.panel.local_rotation), d.angles);
        if (d.do_modal() != ui::IDOK) return;
        std::copy(std::begin(d.fixity), std::end(d.fixity), p.panel.fixity);
        std::copy(std::begin(d.angles), std::end(d.angles), p.panel.local_rotation);
        p.panel.boundary_type = d.boundary_type;
        refresh({6});
    });
    c.on(ID_LOAD_PANEL, [&p, refresh] {
        LoadDialog d;
        // The dialog keeps all loads in rows of six: the 12 static values fill rows 0 and 1, the
        // 18 dynamic ones rows 2 to 4. Static value 7 is loads[1][1]; dynamic value 13 is
        // loads[4][1].
        for (int k = 0; k < 12; ++k) d.loads[k / 6][k % 6] = p.panel.static_loads[k];
        for (int k = 0; k < 18; ++k) d.loads[2 + k / 6][k % 6] = p.panel.dynamic_loads[k];
        if (d.do_modal() != ui::IDOK) return;
        for (int k = 0; k < 12; ++k) p.panel.static_loads[k] = d.loads[k / 6][k % 6];
        for (int k = 0; k < 18; ++k) p.panel.dynamic_loads[k] = d.loads[2 + k / 6][k % 6];
        refresh({3, 4});
    });
    c.on(ID_RIGID_FLOOR_PANEL, [&p, refresh] {
        RigidFloorGroupDialog d;
        d.group = p.panel.rigid_floor_group;
        if (d.do_modal() != ui::IDOK) return;
        p.panel.rigid_floor_group = d.group;
        refresh({7});
    });
    c.on(ID_BRACE_PANEL, [&p, refresh] {
        BraceTypeDialog d;
        d.type = p.panel.brace_pattern;
        if (d.do_modal() != ui::IDOK) return;
        p.panel.brace_pattern = d.type;
        // The brace pattern is held twice, in the panel and in the model's counts, and both have
        // to change together.
        p.store->counts.brace_pattern = d.type;
        refresh({2});
    });
    c.on(ID_MASS_PANEL, [&p, refresh] {
        MassDialog d;
        d.weights[0] = p.panel.weights[0], d.weights[1] = p.panel.weights[1];
        if (d.do_modal() != ui::IDOK) return;
        p.panel.weights[0] = d.weights[0], p.panel.weights[1] = d.weights[1];
        refresh({5});
    });
    c.on(ID_MEMBER_PANEL, [&p, refresh] {
        MemberSettingsDialog d(p.store->counts.n_element);
        d.element = p.panel.element, d.group = p.panel.member_group, d.rotation = p.panel.rotation;
        d.rigid_zone[0] = p.panel.rigid_zone[0], d.rigid_zone[1] = p.panel.rigid_zone[1];
        d.shear_stiffness[0] = p.panel.shear_stiffness[0], d.shear_stiffness[1] = p.panel.shear_stiffness[1];
        if (d.do_modal() != ui::IDOK) return;
        // The registry of open windows is left as it is: clearing its first
        // slot would take a window that is still open out of every redraw
        // and leave it without its type.
        p.panel.element = d.element, p.panel.member_group = d.group, p.panel.rotation = d.rotation;
        p.panel.rigid_zone[0] = d.rigid_zone[0], p.panel.rigid_zone[1] = d.rigid_zone[1];
        p.panel.shear_stiffness[0] = d.shear_stiffness[0], p.panel.shear_stiffness[1] = d.shear_stiffness[1];
        refresh({1});
    });
}

// Registers each dialog and panel under a name, with a function that builds it when asked. The
// functions keep references to the program and the frame, which must therefore outlive the
// registrations.
void add_editing_screenshots(Program& p, ui::MainFrame& frame)
{
    using ui::screenshot::add;
    using ui::screenshot::shown;
    add("boundary-dialog", [&p, &frame] {
        auto* d = new BoundaryDialog;
        std::copy(std::begin(p.panel.fixity), std::end(p.panel.fixity), d->fixity);
        return shown(d, frame);
    });
    add("load-dialog", [&frame] { return shown(new LoadDialog, frame); });
    add("mass-dialog", [&frame] { return shown(new MassDialog, frame); });
    add("rigid-floor-group-dialog", [&frame] { return shown(new RigidFloorGroupDialog, frame); });
    add("mode-choice-dialog", [&frame] { return shown(new ModeChoiceDialog, frame); });
    add("grid-offsets-dialog", [&frame] {
        // Static because the dialog works on the caller's values in place and is still on screen
        // after this function has returned.
        static GridOffsetValues offsets;
        return shown(new GridOffsetsDialog(1, "全部材表示　全階で更新", {"X1", "X2", "X3"}, {"Y1", "Y2"},
                                           {" 1FL", " 2FL", " 3FL", " RFL"}, offsets),
                     frame);
    });
    add("brace-type-dialog", [&frame] { return shown(new BraceTypeDialog, frame); });
    add("grid-lines-dialog", [&p, &frame] { return shown(new GridLinesDialog(*p.store, 1, 2, 0), frame); });
    add("member-settings-dialog",
        [&p, &frame] { return shown(new MemberSettingsDialog(p.store->counts.n_element), frame); });
    add("member-kinds-dialog", [&frame] {
        auto* d = new MemberKindsDialog;
        // Ticks every kind, so that the picture does not depend on a view's settings.
        d->shown.fill(1);
        return shown(d, frame);
    });
    add("structure-title-dialog", [&p, &frame] {
        auto* d = new StructureTitleDialog;
        d->load_title(*p.store);
        return shown(d, frame);
    });
    add("stress-output-dialog", [&frame] {
        return shown(new StressOutputDialog({"  1F", "  2F", "  3F"}, {" 1FL", " 2FL", " 3FL", " RFL"},
                                            {"X1", "X2", "X3"}, {"Y1", "Y2"}),
                     frame);
    });
    add("perspective-items-dialog", [&frame] { return shown(new PerspectiveItemsDialog, frame); });
    add("floor-data-dialog", [&p, &frame] { return shown(new FloorDataDialog(*p.store), frame); });
    add("wall-opening-dialog", [&p, &frame] {
        static WallOpeningForm form;
        // The form is static so that it outlives this function, and it is reset on each run so
        // that edits from an earlier showing do not remain.
        form = WallOpeningForm{};
        form.wall = 1, form.corner[0] = 1, form.corner[1] = 2, form.corner[2] = 7, form.corner[3] = 8;
        form.base_node = 1, form.clear_width = 540, form.clear_height = 260, form.n_openings = 1;
        form.opening[0][0] = 100, form.opening[0][1] = 50, form.opening[0][2] = 90, form.opening[0][3] = 200;
        return shown(new WallOpeningDialog(*p.store, form), frame);
    });
    add("member-panel", [&p, &frame] {
        std::vector<int> members;
        // Takes up to the first six members, numbered from 1; a model without members gives an
        // empty list. The node and grid node panels below choose theirs in the same way.
        for (int m = 1; m <= std::min(p.store->counts.n_member, 6); ++m) members.push_back(m);
        return shown(new MemberPanel(*p.store, members, 0), frame);
    });
    add("node-panel", [&p, &frame] {
        std::vector<int> nodes;
        for (int n = 1; n <= std::min(p.store->counts.n_node, 6); ++n) nodes.push_back(n);
        return shown(new NodePanel(*p.store, nodes), frame);
    });
    add("grid-node-panel", [&p, &frame] {
        std::vector<int> nodes;
        for (int g = 1; g <= std::min(p.store->counts.grid_node_state, 6); ++g) nodes.push_back(g);
        return shown(new GridNodePanel(*p.store, nodes), frame);
    });
}

}  // namespace mw::app
