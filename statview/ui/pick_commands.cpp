// statview/ui/pick_commands.cpp, namespace statview
#include "statview/ui/pick_commands.h"

#include <array>
#include <string>
#include <vector>

#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "statview/shell/commands.h"
#include "statview/shell/section_labels.h"
#include "statview/ui/dialogs/stress_window_dialog.h"
#include "statview/ui/dynview_view.h"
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
    in.option = structure ? (a.section_method == 3 ? 1 : 0) : (a.stress_strain_method == 2 && strains ? 0 : 1);
    CDIG_D_STRESS dlg(in, list, [&p](int slot) { return p.registry.kind(slot); },
                      structure ? position_items(p, a.member) : std::vector<std::string>{});
    if (dlg.do_modal() != ui::IDOK) return;
    const dynview::StressWindowChoice out = dlg.choice();
    a.index = out.window;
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

const ui::MenuLine PICK_LINES[] = {
    {ui::MenuKind::item, ID_ASSIGN_STRESS_WINDOW, "応力画面割付", nullptr},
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

std::span<const ui::MenuLine> pick_menu_lines() { return PICK_LINES; }

void wire_pick_commands(Program& p, CDynviewView& v)
{
    v.commands().on(ID_ASSIGN_STRESS_WINDOW, [&p, &v] { assign_stress_window(p, v); });
}

void add_pick_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
