// appkit/ui/dialogs/option_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/option_dialog.h"

#include "platform/ui/commands.h"

namespace appkit {

using ui::pick;

// Lays out the display options of a window and ties each control to a member of the public fields.
// The caller fills fields before the dialog opens and reads them back afterwards. Radio sets are
// exchanged as an index counted from their first button, so the order in which the buttons are
// added decides what a stored number stands for.
Cprop_win::Cprop_win() : ui::Dialog(144, pick("形状ﾌﾟﾛﾊﾟﾃｨ", "Properties of window"))
{
    const char* none = pick("非表示", "No option");
    begin_group(pick("グループ部材の検索", "Color of members"));
    // The true flag marks the first button of a set, and the exchange below names that same
    // button. A further button belongs after it, without the flag.
    radio(IDC_OPTION_GROUP_COLOURING, pick("検索しない", "No option"), true);
    radio(2039, pick("検索する", "Group number of members"));
    edit(IDC_OPTION_GROUP_NUMBER, pick(": 部材のグループ番号", ":"), 6);
    end_group();
    next_row();
    begin_group(pick("境界条件", "Boundary"));
    radio(IDC_OPTION_BOUNDARIES, none, true);
    radio(2041, pick("表示", "Boundary positions"));
    end_group();
    begin_group(pick("部材の主軸", "Coordinate directions of members"));
    radio(IDC_OPTION_MEMBER_AXES, none, true);
    radio(2058, pick("表示", "Member directions"));
    next_row();
    span_next(0);
    label(pick("赤：ｘ方向\n青：ｙ方向\n緑：ｚ方向", "Red: x direction\nBlue: y direction\nGreen: z direction"));
    end_group();
    next_row();
    begin_group(pick("静的荷重", "Static load"));
    radio(IDC_OPTION_STATIC_LOAD, none, true);
    // D1, D2 and D3 follow the empty choice, so static_load holds the case number itself: 2 is D2,
    // 0 is no load.
    radio(2043, pick("静的荷重 ( D1 )", "Staic loads ( D1 )"));
    next_row();
    radio(2044, pick("静的荷重 ( D2 )", "Staic loads ( D2 )"));
    radio(2045, pick("静的荷重 ( D3 )", "Staic loads ( D3 )"));
    end_group();
    next_row();
    begin_group(pick("質量", "Mass"));
    radio(IDC_OPTION_MASS, none, true);
    radio(2057, pick("第１段階の質量", "Position of first mass"));
    // This id skips 2058, which the member axes' second button already uses; ids must stay unique
    // within the dialog.
    radio(2059, pick("第２段階の質量", "Position of second mass"));
    end_group();
    next_row();
    edit(IDC_OPTION_ARROW, pick("矢印の大きさ", "Magnitude of Arrow"), 8);
    next_row();
    begin_group(pick("グラフ原点", "The origin of a graph"));
    const char* const axes[3] = {"X", "Y", "Z"};
    for (std::size_t a = 0; a < 3; ++a) {
        label(axes[a]);
        // For Y (a = 1) the set is 1063, 2063 and 2064, with the value in box 1065.
        radio(OPTION_ORIGIN_RADIOS[a], pick("移動しない", "No option"), true);
        radio(OPTION_ORIGIN_RADIOS[a] + 1000, pick("画面中央", "Center"));
        radio(OPTION_ORIGIN_RADIOS[a] + 1001, pick("原点位置入力", "Value"));
        edit(OPTION_ORIGIN_VALUES[a], {}, 8);
        next_row();
    }
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_OPTION_GROUP_NUMBER, fields.group_number);
        ui::ddx_radio(dx, IDC_OPTION_BOUNDARIES, fields.boundaries);
        ui::ddx_radio(dx, IDC_OPTION_GROUP_COLOURING, fields.group_colouring);
        ui::ddx_radio(dx, IDC_OPTION_STATIC_LOAD, fields.static_load);
        ui::ddx_radio(dx, IDC_OPTION_MEMBER_AXES, fields.member_axes);
        ui::ddx_radio(dx, IDC_OPTION_MASS, fields.mass);
        for (std::size_t a = 0; a < 3; ++a) {
            // The value is exchanged whichever origin button is chosen, so a typed number is kept
            // even while its option is off.
            ui::ddx_real(dx, OPTION_ORIGIN_VALUES[a], fields.origin_values[a], ui::FLOAT_DIGITS);
            ui::ddx_radio(dx, OPTION_ORIGIN_RADIOS[a], fields.origin_options[a]);
        }
        ui::ddx_real(dx, IDC_OPTION_ARROW, fields.arrow, ui::FLOAT_DIGITS);
    });
}

}  // namespace appkit
