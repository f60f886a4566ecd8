// statview/ui/pick_commands.cpp, namespace statview
#include "statview/ui/pick_commands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "appkit/logic/structure_mouse.h"
#include "display/projection.h"
#include "presenter/frame/projection.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "presenter/section/section_picture.h"
#include "presenter/shell/pick_memory.h"
#include "statview/section/section_source.h"
#include "statview/shell/commands.h"
#include "statview/shell/section_labels.h"
#include "statview/ui/dialogs/stress_window_dialog.h"
#include "statview/ui/info_commands.h"
#include "statview/ui/section_window.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/structure_picture.h"
#include "statview/ui/window_parts.h"

namespace statview {

namespace {

const char* const NOT_HERE = "エラー、この画面では応力表示の画面割付ダイアログを呼び出しできません。";
const char* const NO_SECTION_WINDOW = "エラー、応力表示用画面が存在しません。\n最初に応力断面ウインドウを作成してください。";
const char* const NO_STRAIN_WINDOW =
    "エラー、応力ー歪表示用画面が存在しません。\n最初に応力ー歪表示ウインドウを作成してください。";
const char* const CANNOT_SEND = "メッセージを送信できません。";

// The section positions of the member, as the dialog lists them.
std::vector<std::string> position_items(const Program& p, int member)
{
    std::vector<std::string> labels, items;
    int count = 0;
    if (member == 0) return items;
    SECTION_POSITION_LABELS_STATIC(labels, member, count, p.model.model, p.model.ARB_PART_KIND, p.model.bane_out);
    for (int k = 0; k < count && std::size_t(k) < labels.size(); ++k) items.push_back(labels[std::size_t(k)]);
    return items;
}

// Sends the two messages to the window of list entry `index`, or says it
// cannot when that window is gone.
void send_pair(Program& p, const dynview::SectionWindowTable& list, int index, std::uintptr_t view_w,
               std::intptr_t view_l, std::uintptr_t member_w, std::intptr_t member_l)
{
    const int slot = index >= 0 && index < list.count ? list.slot[std::size_t(index)] : 0;
    if (slot <= 0 || p.registry.kind(slot) <= 0) {
        ui::message_box(CANNOT_SEND);
        return;
    }
    const ui::Handle target = p.registry.handle(slot);
    ui::send_message(target, WM_SECTION_VIEW, view_w, view_l);
    ui::send_message(target, WM_SECTION_MEMBER, member_w, member_l);
}

// 32857: the window that receives this window's picks.
void assign_stress_window(Program& p, CDynviewView& v)
{
    const int kind = v.kind();
    if (kind == -1) return;
    CDynviewView::StressAssignment& a = v.assignment;
    if (!v.fibre_stress_setting || (kind != KIND_STRUCTURE && kind != KIND_SECTION) || a.index == -1) {
        ui::message_box(NOT_HERE);
        return;
    }
    const bool structure = kind == KIND_STRUCTURE;
    dynview::SectionWindowTable& list = structure ? p.sections.stress : p.sections.strain;
    if (list.count == 0) {
        ui::message_box(structure ? NO_SECTION_WINDOW : NO_STRAIN_WINDOW);
        return;
    }
    const bool strains = p.store.fibre_strain_loaded;
    dynview::StressWindowChoice in;
    in.sort = structure ? 0 : 1;
    in.count_label = structure ? "断面内応力表示用画面数" : "応力ー歪表示用画面数";
    in.member = a.member;
    in.window = a.index;
    in.item = a.position;
    in.point = a.point;
    in.option = structure ? (a.section_method == 3 ? 1 : 0) : (a.stress_strain_method == 2 && strains ? 0 : 1);
    CDIG_D_STRESS dlg(in, list, [&p](int slot) { return p.registry.kind(slot); },
                      structure ? position_items(p, a.member) : std::vector<std::string>{});
    if (dlg.do_modal() != ui::IDOK) return;
    const dynview::StressWindowChoice out = dlg.choice();
    a.index = out.window;
    a.point = out.point;
    if (structure) {
        if (out.item >= 0) a.position = out.item;
        a.section_method = out.option == 1 ? 3 : 0;
    } else if (out.option >= 0) {
        a.stress_strain_method = out.option == 0 && strains ? 2 : 1;
    }
    if (a.index == -1) a.index = dynview::FindFreeSectionSlot(list);
    if (structure)
        send_pair(p, list, a.index, std::uintptr_t(a.section_method), a.position + 10000, std::uintptr_t(a.member),
                  a.position + 1000000);
    else
        send_pair(p, list, a.index, std::uintptr_t(a.stress_strain_method), 0,
                  std::uintptr_t(v.section.point_class + a.member * 10), a.point * 100 + a.position);
}

// The member under (x, y) and its end node nearer to the mouse, on the
// picture on the screen: where its last paint drew the nodes (displaced
// at the step it shows, or swung by the mode), over the members it draws.
// Before any picture, the undeformed structure of the window's view.
// Member 0: none is near enough.
appkit::StructurePick pick_at(const Program& p, const CDynviewView& v, int x, int y)
{
    const auto& model = p.model.model;
    const int nodes = model.node_count;
    if (nodes < 1 || v.shown.xy.size() < 2 * std::size_t(nodes)) {
        const ui::Size size = v.client_size();
        const appkit::DisplaySnapshot none;
        const appkit::StructureScene scene{model, v.view, size.cx, size.cy, none, v.presentation, {},
                                           {1.0f, 1.0f, 1.0f}, {}};
        return appkit::pick_structure(scene, x, y);
    }
    appkit::StructurePick out;
    const int members = std::min<int>(model.member_count, int(model.member_nodes.cols()));
    const std::span<const std::int32_t> ends(model.member_nodes.data(), 2 * std::size_t(std::max(0, members)));
    dynview::NEAREST_PROJECTED_MEMBER(v.shown.xy, nodes, ends, members, {float(x), float(y)}, out.member, out.node,
                                      {}, {}, 0, v.properties.member_selection == 1 ? 1 : 0,
                                      v.properties.member_shown);
    out.xy = v.shown.xy;
    return out;
}

// The member a pick chose for the section windows, sent to the assigned
// section display window (the first free one when none is assigned yet)
// from its first section position, when that window is there and the
// member has section points to show.
void send_section_member(Program& p, CDynviewView& v, int member)
{
    dynview::SectionWindowTable& list = p.sections.stress;
    CDynviewView::StressAssignment& a = v.assignment;
    if (a.index == -1) a.index = dynview::FindFreeSectionSlot(list);
    const int slot = a.index >= 0 && a.index < list.count ? list.slot[std::size_t(a.index)] : 0;
    if (slot <= 0 || p.registry.kind(slot) <= 0) {
        ui::message_box(CANNOT_SEND);
        return;
    }
    a.position = 0;
    a.point = 0;
    std::int32_t count = 2;
    COUNT_SECTION_POINTS_STATIC(member, count, p.model, p.model.bane_out);
    if (count <= 0) {
        ui::message_box("エラー：指定した部材には表示用要素が存在しません。\n他の部材を選択してください。");
        return;
    }
    ui::send_message(p.registry.handle(slot), WM_SECTION_MEMBER, std::uintptr_t(member), 1000000);
}

// A member picked in the wireframe under the fibre-stress setting.
void send_member_to_section_window(Program& p, CDynviewView& v, int member)
{
    if (p.sections.stress.count == 0) {
        ui::message_box(NO_SECTION_WINDOW);
        return;
    }
    v.assignment.member = member;
    send_section_member(p, v, member);
}

// A Shift (`forward`) or Ctrl pick in the solid picture under the
// fibre-stress setting: the section windows' member steps to the next or
// previous member the window shows that has section points.
void step_solid_member(Program& p, CDynviewView& v, bool forward)
{
    if (!v.fibre_stress_setting) return;
    const appkit::PresentationSettings& ps = v.presentation;
    dynview::SectionMemberFilter filter;
    filter.group_filter = ps.group_display;
    filter.group_shown = ps.group_visible;
    filter.shown_only = v.properties.member_selection;
    filter.member_shown = v.properties.member_shown;
    std::int32_t found = 0, member = v.assignment.member, count = 0;
    STEP_SECTION_MEMBER_STATIC(found, forward ? 1 : -1, filter, member, count, p.model);
    if (found == 0) {
        ui::message_box("エラー：この画面では表示用部材が存在しません。\n他の通りまたは層に移動してください。");
        return;
    }
    v.assignment.member = member;
    if (p.sections.stress.count > 0) send_section_member(p, v, member);
    v.invalidate();
}

// The member and node memories of a right click with a memory input on.
void memorise(Program& p, CDynviewView& v, int mode, int x, int y)
{
    const appkit::StructurePick picked = pick_at(p, v, x, y);
    if (picked.member == 0) return;
    switch (mode) {
    case PICK_ADD_MEMBER:
        switch (dynview::MemorizeMember(p.member_memory, 1, picked.member)) {
        case 1: ui::message_box("This point exists in memory. Sorry! No acceptance.  "); break;
        case 2: ui::message_box("Full memory. Memory capacity is 50 members.  "); break;
        default: break;
        }
        break;
    case PICK_ADD_NODE:
        if (dynview::MemorizeNode(p.node_memory, 1, picked.node) == 2)
            ui::message_box("Full memory. Memory capacity is 50 nodes.  ");
        break;
    default: {
        const int r = mode == PICK_REMOVE_MEMBER ? dynview::MemorizeMember(p.member_memory, 0, picked.member)
                                                 : dynview::MemorizeNode(p.node_memory, 0, picked.node);
        if (r == 1) ui::message_box("This point does not exist in the memory. Sorry! System ignore this option. ");
        break;
    }
    }
    // The node memory shows as circles on the wireframe's nodes.
    const bool nodes = mode == PICK_ADD_NODE || mode == PICK_REMOVE_NODE;
    if (nodes && !v.solid) paint_node_marks(p, v);
    else v.invalidate();
}

// A section window whose picture shows the whole section (its colour map
// or the 3-D section), where fibres can be picked.
StaticSection* whole_section(CDynviewView& v)
{
    StaticSection* s = v.kind() == KIND_SECTION ? static_section_of(v) : nullptr;
    if (!s) return nullptr;
    const int k = s->content.subkind;
    return k == dynview::SECTION_COLOUR_MAP || k == dynview::SECTION_ARROWS ? s : nullptr;
}

// 32807 and 32809: right clicks in this structure window fill the member
// or node memory until a plain right click ends the input; 32838 the same
// with the fibres of a section window's whole section.
void memory_input(CDynviewView& v, int mode)
{
    const bool here = mode == dynview::MEMORY_FIBRES ? whole_section(v) != nullptr : v.kind() == KIND_STRUCTURE;
    if (!here) {
        ui::message_box("Sorry! You try again this option after changing focus at structure window. ");
        return;
    }
    v.memory_input = mode;
    v.invalidate();
}

// The count of the memory of `mode`.
int memory_count(const Program& p, int mode)
{
    switch (mode) {
    case dynview::MEMORY_MEMBERS: return p.member_memory.count;
    case dynview::MEMORY_NODES: return p.node_memory.count;
    case dynview::MEMORY_FIBRES: return dynview::fibre_memory().count;
    default: return 0;
    }
}

// 32808, 32810 and 32841: the memory emptied once the user confirms.
void memory_clear(Program& p, CDynviewView& v, int mode)
{
    const char* format = mode == dynview::MEMORY_MEMBERS ? " Now the number of members in memory are：%d. "
                         : mode == dynview::MEMORY_NODES ? " Now the number of nodes in memory are：%d. "
                                                         : " Now the number of fibers in memory are：%d. ";
    char text[100];
    std::snprintf(text, sizeof text, format, memory_count(p, mode));
    if (ui::message_box(text, ui::MB_OKCANCEL) != ui::IDOK) return;
    switch (mode) {
    case dynview::MEMORY_MEMBERS: p.member_memory.count = 0; break;
    case dynview::MEMORY_NODES: p.node_memory.count = 0; break;
    default: dynview::fibre_memory().count = 0; break;
    }
    v.memory_input = dynview::MEMORY_NONE;
    v.invalidate();
}

// The entry after `from` (forward) or before it in a list of `count`,
// wrapping between 0 and count - 1.
int step_entry(int from, int count, bool forward)
{
    int i = forward ? from + 1 : from - 1;
    if (i >= count) i = 0;
    if (i < 0) i = count - 1;
    return i;
}

// The wheel under the fibre-stress setting: Shift steps the assigned window
// through its list (structure windows: the section display windows, with
// two or more of them; section windows: the stress-strain windows), Ctrl
// switches the assigned window's display method.
void wheel(Program& p, CDynviewView& v, const ui::MouseEvent& e)
{
    if (!v.fibre_stress_setting) return;
    const int kind = v.kind();
    const bool forward = e.delta >= 1;
    const bool shift = (e.keys & ui::MK_SHIFT) != 0, ctrl = (e.keys & ui::MK_CONTROL) != 0;
    CDynviewView::StressAssignment& a = v.assignment;
    const auto step_through = [&](dynview::SectionWindowTable& list, const char* none) {
        for (int tries = 0; tries < list.count; ++tries) {
            a.index = step_entry(a.index, list.count, forward);
            if (p.registry.kind(list.slot[std::size_t(a.index)]) > 0) {
                list.flag[std::size_t(a.index)] = 1;
                return;
            }
        }
        ui::message_box(none);
    };
    if (shift && kind == KIND_STRUCTURE && p.sections.stress.count >= 2) {
        step_through(p.sections.stress, " エラー：断面表示画面が存在しません");
        return;
    }
    if (shift && kind == KIND_SECTION) {
        if (p.sections.strain.count == 0) ui::message_box(" エラー：応力ー歪表示画面が存在しません");
        else step_through(p.sections.strain, " エラー：応力ー歪表示画面が存在しません");
        return;
    }
    if (!ctrl || (kind != KIND_STRUCTURE && kind != KIND_SECTION)) return;
    const bool structure = kind == KIND_STRUCTURE;
    dynview::SectionWindowTable& list = structure ? p.sections.stress : p.sections.strain;
    std::intptr_t lparam = 0;
    if (structure) {
        a.section_method = a.section_method == 0 ? 3 : 0;
        lparam = a.section_method;
    } else {
        a.stress_strain_method = a.stress_strain_method == 2 ? 1 : 2;
        lparam = a.stress_strain_method * 100;
    }
    if (a.index == -1) a.index = dynview::FindFreeSectionSlot(list);
    const int slot = a.index >= 0 && a.index < list.count ? list.slot[std::size_t(a.index)] : 0;
    if (slot > 0 && p.registry.kind(slot) > 0)
        ui::send_message(p.registry.handle(slot), WM_SECTION_POSITION, std::uintptr_t(a.position), lparam);
}

// A left drag in a structure window: 0 turns, 1 turns about the line of
// sight, 2 and 3 pan across and along, any other mode scales.
void drag(Program& p, CDynviewView& v, int x, int y)
{
    MouseState& m = p.mouse;
    const int dx = m.last_x - x, dy = m.last_y - y;
    m.last_x = x;
    m.last_y = y;
    if (v.drag_kind == KIND_SECTION) {
        if (StaticSection* s = static_section_of(v)) {
            s->content.DragView(m.drag_mode, dx, dy);
            v.invalidate();
        }
        return;
    }
    if (v.drag_kind != KIND_STRUCTURE) return;
    dyn::disp::ViewParameters& view = v.view;
    if (m.drag_mode == 1) {
        dyn::disp::DRAG_VIEW_PARAM(2, float(dx + dy) * 0.01f, 0.0f, view.angles);
        dyn::disp::SET_PROJECTION(view.eye, view.origin, view.scale, view.transform, view.angles);
    } else {
        const int mode = m.drag_mode == 0 || m.drag_mode == 2 || m.drag_mode == 3 ? m.drag_mode : -1;
        dyn::disp::drag_view(view, mode, dx, dy, default_view(p, v.client_size().cx, v.client_size().cy).scale,
                             view.origin);
    }
    v.invalidate();
}

// A section window showing the section in 3-D, which the left drags turn,
// zoom, pan and scale.
bool three_d_section(CDynviewView& v)
{
    const StaticSection* s = v.kind() == KIND_SECTION ? static_section_of(v) : nullptr;
    return s && s->content.subkind == dynview::SECTION_ARROWS;
}

const ui::MenuLine PICK_LINES[] = {
    {ui::MenuKind::item, ID_ASSIGN_STRESS_WINDOW, "応力画面割付", "Assignment of Stress Window"},
};

}  // namespace

int RightButtonPickMode(bool ctrl, bool shift, bool fibre_stress_setting, int kind, int memory_input)
{
    const int p = ctrl ? PICK_NODE : shift ? PICK_MEMBER : PICK_MENU;
    const bool input = memory_input >= 1 && memory_input <= 3;
    if (shift && !ctrl && fibre_stress_setting && kind == KIND_SECTION) return PICK_SECTION_POINT;
    if (p == PICK_MEMBER && input) return std::array{PICK_ADD_MEMBER, PICK_ADD_NODE, PICK_ADD_FIBRE}[memory_input - 1];
    if (p == PICK_NODE && input)
        return std::array{PICK_REMOVE_MEMBER, PICK_REMOVE_NODE, PICK_REMOVE_FIBRE}[memory_input - 1];
    if (p == PICK_MENU && input) return PICK_STOP_MEMORY;
    return p;
}

int PickInStructureWindow(Program& p, CDynviewView& v, int x, int y, int pick_kind)
{
    if (v.solid) {
        step_solid_member(p, v, pick_kind == PICK_MEMBER);
        return v.assignment.member;
    }
    const appkit::StructurePick picked = pick_at(p, v, x, y);
    if (picked.member == 0) return 0;
    paint_pick_mark(p, v, picked.member, picked.node, pick_kind == PICK_NODE ? 1 : 0);
    if (pick_kind == PICK_NODE) {
        show_node_info(p, v, picked.node);
        return picked.node;
    }
    if (v.fibre_stress_setting) send_member_to_section_window(p, v, picked.member);
    else show_member_info(p, v, picked.member);
    return picked.member;
}

bool view_mouse(Program& p, CDynviewView& v, const ui::MouseEvent& e)
{
    using K = ui::MouseEvent::Kind;
    MouseState& m = p.mouse;
    const bool shift = (e.keys & ui::MK_SHIFT) != 0, ctrl = (e.keys & ui::MK_CONTROL) != 0;
    const int kind = v.kind();
    switch (e.kind) {
    case K::left_down:
    case K::left_double:
        m.drag_mode = -1;
        if (kind != KIND_STRUCTURE && !three_d_section(v)) return false;
        v.drag_kind = kind;
        m.last_slot = v.slot();
        m.last_x = e.x;
        m.last_y = e.y;
        m.drag_mode = ctrl ? 1 : shift ? 0 : -1;
        v.drag = 1;
        return false;
    case K::left_up: v.drag = 0; return false;
    case K::move:
        if (v.drag != 0) drag(p, v, e.x, e.y);
        return false;
    case K::wheel: wheel(p, v, e); return false;
    case K::right_down: break;
    default: return false;
    }
    m.last_slot = v.slot();
    const int mode = RightButtonPickMode(ctrl, shift, v.fibre_stress_setting, kind, v.memory_input);
    m.drag_mode = mode;
    switch (mode) {
    case PICK_MEMBER:
    case PICK_NODE:
        if (kind == KIND_STRUCTURE) PickInStructureWindow(p, v, e.x, e.y, mode);
        return false;
    case PICK_MENU: return true;
    case PICK_ADD_MEMBER:
    case PICK_ADD_NODE:
    case PICK_REMOVE_MEMBER:
    case PICK_REMOVE_NODE: memorise(p, v, mode, e.x, e.y); return false;
    case PICK_STOP_MEMORY:
        ui::message_box(dynview::EndMemoryInputText(v.memory_input, memory_count(p, v.memory_input)));
        v.memory_input = dynview::MEMORY_NONE;
        v.invalidate();
        return false;
    case PICK_ADD_FIBRE:
    case PICK_REMOVE_FIBRE:
        if (StaticSection* s = whole_section(v)) s->pick_fibre_memory(mode == PICK_ADD_FIBRE, e.x, e.y);
        return false;
    case PICK_SECTION_POINT:
        if (StaticSection* s = static_section_of(v)) s->pick_section_point(e.x, e.y);
        return false;
    default: return false;
    }
}

std::span<const ui::MenuLine> pick_menu_lines() { return PICK_LINES; }

void wire_pick_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_ASSIGN_STRESS_WINDOW, [&p, &v] { assign_stress_window(p, v); });
    c.on(ID_MEMORY_MEMBERS, [&v] { memory_input(v, dynview::MEMORY_MEMBERS); });
    c.on(ID_MEMORY_NODES, [&v] { memory_input(v, dynview::MEMORY_NODES); });
    c.on(ID_MEMORY_CLEAR_MEMBERS, [&p, &v] { memory_clear(p, v, dynview::MEMORY_MEMBERS); });
    c.on(ID_MEMORY_CLEAR_NODES, [&p, &v] { memory_clear(p, v, dynview::MEMORY_NODES); });
    c.on(ID_MEMORY_FIBRES, [&v] { memory_input(v, dynview::MEMORY_FIBRES); });
    c.on(ID_MEMORY_CLEAR_FIBRES, [&p, &v] { memory_clear(p, v, dynview::MEMORY_FIBRES); });
}

void add_pick_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
