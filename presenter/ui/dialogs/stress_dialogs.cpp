// presenter/ui/dialogs/stress_dialogs.cpp, namespace dynview
#include "presenter/ui/dialogs/stress_dialogs.h"

#include <cstdio>
#include <string>

#include "platform/ui/commands.h"

namespace dynview {
namespace {

// Asks for the members whose stresses are to be drawn, confirms a chart of the members in memory,
// or asks for one member's history with its position and graph. The constructors lay out the
// controls and bind them to public fields, which the caller reads after OK. What the exchange does
// not carry, the memory text and the non-dimensional box, is put on the controls by the on_init
// overrides, after the base class has run its own.
bool japanese() { return ui::language() == ui::Language::japanese; }

// The buttons after the first of a radio group: numbers of their own, apart
// from every control of the dialogs.
constexpr int POSITION_BUTTONS = 1520;
// Added to k from 1 upwards, because button 0 has the dialog's own number: positions take 1521 to
// 1524 and graphs 1531 to 1538. The position group must stay below eleven buttons or the two
// ranges meet.
constexpr int GRAPH_BUTTONS = 1530;

}  // namespace

// The numbers run on without a gap, so box 4 is 1027. There is no check of k: a caller must stay
// within 1 to 10, as 0 would give 1023, which is not a member's box.
int member_box(int k)
{
    if (k == 1) return 1024;
    if (k == 10) return 1033;
    return 1023 + k;
}

CDig_prop_mem::CDig_prop_mem() : ui::Dialog(138, japanese() ? "部材の選択" : "Select of member")
{
    edit(IDC_CHOSEN_COUNT, japanese() ? ": 選択部材数" : ": Number of members", 8);
    next_row();
    for (int k = 1; k <= 10; ++k) {
        edit(member_box(k), std::to_string(k) + ":", 8);
        if (k == 5) next_row();
    }
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_CHOSEN_COUNT, count);
        // The check directly follows the exchange of count, so it tests the value just read. The
        // ten member numbers have no range of their own; a box left alone stays at 0.
        ui::ddv_range(dx, count, 1, 100000);
        for (int k = 1; k <= 10; ++k) ui::ddx_int(dx, member_box(k), members[std::size_t(k - 1)]);
    });
}

CDigme_spring::CDigme_spring(int memory_count)
    : ui::Dialog(139, japanese() ? "部材応力" : "Member stress"), memory_count_(memory_count)
{
    span_next(0);
    label("", IDC_MEMORY_TEXT);
    next_row();
    ok_cancel();
}

// The label was made empty in the constructor and gets its text here. The longest int takes 11
// characters, which makes 36 with the closing null, well within the buffer.
bool CDigme_spring::on_init()
{
    const bool ok = ui::Dialog::on_init();
    char text[50];
    std::snprintf(text, sizeof text, "Members in memory are %d. ", memory_count_);
    set_text(IDC_MEMORY_TEXT, text);
    return ok;
}

CDlgstress_sp::CDlgstress_sp() : ui::Dialog(137, japanese() ? "一般部材断面力の履歴" : "Stress of spring")
{
    const bool j = japanese();
    edit(IDC_HISTORY_MEMBER, j ? "部材番号" : "Member", 8);
    next_row();
    begin_group(j ? "断面の位置" : "Position");
    static const char* const ja_positions[5] = {"左", "中央", "右", "左接合部", "右接合部"};
    static const char* const en_positions[5] = {"Left", "Center", "Right", "Left Joint", "Right Joint"};
    for (int k = 0; k < 5; ++k)
        radio(k == 0 ? IDC_HISTORY_POSITION : POSITION_BUTTONS + k, j ? ja_positions[k] : en_positions[k], k == 0);
    end_group();
    next_row();
    begin_group(j ? "ｸﾞﾗﾌの選択" : "Graph");
    static const char* const graphs[9] = {"時刻歴",       "Nx - My: My - Mz", "Qy - dy",      "Qz - dz",     "Nx - disp.",
                                          "Nx - disp.(Damper)", "Nx - vel.",   "制震装置速度", "制震装置変位"};
    // Graphs 2 and 3 belong to shear members, isolators and hysteretic
    // dampers, 4 to trusses and cables, 5 to 8 to velocity-dependent dampers.
    static const char* const subgroups[3] = {"せん断部材と免震要素、履歴型制振装置の履歴", "ﾄﾗｽ材、ｹｰﾌﾞﾙ材の履歴",
                                             "速度依存型制震装置の履歴"};
    // Graphs 0 and 1 stand directly in the outer group. Number 2 opens the first subgroup; 4 and 5
    // each close the one before and open the next. After the loop one end_group closes the last
    // subgroup and the other the outer group. All nine buttons still give one value, 0 to 8,
    // through the first button's number.
    for (int k = 0; k < 9; ++k) {
        if (k == 2 || k == 4 || k == 5) {
            if (k != 2) end_group();
            next_row();
            begin_group(subgroups[k == 2 ? 0 : k == 4 ? 1 : 2]);
        }
        radio(k == 0 ? IDC_HISTORY_GRAPH : GRAPH_BUTTONS + k, graphs[k], k == 0);
    }
    end_group();
    end_group();
    next_row();
    check(IDC_NONDIMENSIONAL, "Np,Mpによる無次元表示");
    // The field turns over at the click and not at OK, so Cancel does not undo it. Box and field
    // must start out equal, which on_init sees to; otherwise the box would show the opposite of
    // the field.
    on_button(IDC_NONDIMENSIONAL, [this] { nondimensional = !nondimensional; });
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_HISTORY_MEMBER, member);
        ui::ddx_radio(dx, IDC_HISTORY_POSITION, position);
        ui::ddx_radio(dx, IDC_HISTORY_GRAPH, graph);
    });
}

bool CDlgstress_sp::on_init()
{
    const bool ok = ui::Dialog::on_init();
    set_check(IDC_NONDIMENSIONAL, nondimensional ? 1 : 0);
    return ok;
}

}  // namespace dynview
