// presenter/ui/dialogs/properties_dialogs.cpp, namespace dynview
#include "presenter/ui/dialogs/properties_dialogs.h"

#include "platform/ui/commands.h"

namespace dynview {

using ui::pick;

// The group list of dialogs 135 and 149: its switch, then "1:" to "10:".
void group_list(ui::Dialog& d, const char* japanese_switch)
{
    d.begin_group(pick("グループ表示", "Group"));
    d.span_next(0);
    // Only the Japanese text differs between the two dialogs; the English one is the same for
    // both.
    d.check(IDC_GROUP_CHECK, pick(japanese_switch, "Check of using the options"));
    d.next_row();
    static const char* const labels[10] = {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "10:"};
    // Boxes and labels go by the same index, so GROUP_BOXES may not grow beyond the ten labels.
    // The break at k = 5 puts "1:" to "5:" in the first row and "6:" to "10:" in the second.
    for (std::size_t k = 0; k < GROUP_BOXES.size(); ++k) {
        if (k == 5) d.next_row();
        d.edit(GROUP_BOXES[k], labels[k], 4);
    }
    d.end_group();
}

// The counterpart of group_list(), over the same boxes in the same order: the box labelled "1:"
// goes with groups[0], "10:" with groups[9]. A dialog that uses one needs the other.
void exchange_groups(ui::DataExchange& dx, int& check, std::array<int, 10>& groups)
{
    ui::ddx_check(dx, IDC_GROUP_CHECK, check);
    for (std::size_t k = 0; k < GROUP_BOXES.size(); ++k) ui::ddx_int(dx, GROUP_BOXES[k], groups[k]);
}

void origin_group(ui::Dialog& d)
{
    d.begin_group(pick("図形原点の移動設定", "The origin of a graph"));
    const char* const axes[3] = {"X", "Y", "Z"};
    // Each axis is a radio group of its own, begun by the button with `true`. The other two ids
    // lie 1000 and 1001 above the first, so a new entry in ORIGIN_RADIOS must keep those two free
    // as well.
    for (std::size_t a = 0; a < 3; ++a) {
        d.label(axes[a]);
        d.radio(ORIGIN_RADIOS[a], pick("移動しない", "No option"), true);
        d.radio(ORIGIN_RADIOS[a] + 1000, pick("画面中央", "Center"));
        d.radio(ORIGIN_RADIOS[a] + 1001, pick("任意データ入力", "Value"));
        d.edit(ORIGIN_VALUES[a], {}, 8);
        d.next_row();
    }
    d.end_group();
}

// Each option is the place of the chosen button in its axis group: 0 not moved, 1 centre, 2 the
// typed value. The value edit is exchanged whichever option is chosen.
void exchange_origin(ui::DataExchange& dx, std::array<int, 3>& options, std::array<float, 3>& values)
{
    for (std::size_t a = 0; a < 3; ++a) {
        ui::ddx_real(dx, ORIGIN_VALUES[a], values[a], ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, ORIGIN_RADIOS[a], options[a]);
    }
}

// The radios are kept as places within their groups, counted from 0 in the order they are created
// here, and not as ids. Adding, removing or moving a button therefore changes the meaning of the
// numbers after it, for every user of `fields`.
CDlg_Pstruct::CDlg_Pstruct() : ui::Dialog(135, pick("解析結果表示ﾌﾟﾛﾊﾟﾃｨ", "Properties of structure presentation"))
{
    const char* invisible = pick("非表示", "Invisible");
    const char* visible = pick("表示", "Visible");
    // Every radio starts with none chosen but the mass radio.
    fields.colouring = -1;
    fields.plastic_hinges = -1;
    fields.displacement_direction = -1;
    fields.graph_kind = -1;
    fields.displacement = -1;
    fields.arrows = -1;
    // 0 is the first button of the mass group, "Invisible".
    fields.mass_marks = 0;
    fields.origin_options = {-1, -1, -1};
    fields.level_low = 0.0f;
    fields.level_high = 0.0f;

    // This group goes into fields.displacement, which thus holds the kind of response: 0
    // displacement, 1 velocity, up to 4 for the absolute displacement. The direction has its own
    // field, displacement_direction.
    begin_group(pick("表示の種類", "Response"));
    radio(IDC_RESPONSE, pick("変位", "Displacement"), true);
    radio(IDC_RESPONSE + 1, pick("速度", "Velocity"));
    radio(IDC_RESPONSE + 2, pick("相対加速度", "Relative Acceleration"));
    radio(IDC_RESPONSE + 3, pick("絶対加速度", "Absolute Acceleration"));
    // The absolute displacements rebuilt from the waves.
    radio(IDC_RESPONSE + 4, pick("絶対変位", "Absolute Displacement"));
    end_group();
    begin_group(pick("方向", "Displacement"));
    radio(IDC_DIRECTION, pick("全て", "All"), true);
    radio(1201, pick("X方向", "X direction"));
    radio(1202, pick("Y方向", "Y direction"));
    radio(1203, pick("Z方向", "Z direction"));
    // Invisible comes last here, as number 4, while in the hinge, arrow, mass, colour and graph
    // groups it is number 0.
    radio(1204, invisible);
    end_group();
    next_row();
    begin_group(pick("塑性ﾋﾝｼﾞ", "Plastic hinges"));
    radio(IDC_HINGES, invisible, true);
    radio(1013, visible);
    end_group();
    begin_group(pick("矢印", "Arrow"));
    radio(IDC_ARROWS, invisible, true);
    radio(1109, pick("荷重・反力", "Nodal force"));
    radio(1110, pick("不釣合力", "Unbalanced force"));
    end_group();
    begin_group(pick("質量位置", "Mass"));
    radio(IDC_MASS, invisible, true);
    radio(1058, visible);
    end_group();
    next_row();
    begin_group(pick("色", "Color"));
    radio(IDC_COLOURING, invisible, true);
    radio(1015, pick("軸力表示", "Axial force"));
    radio(1016, pick("塑性関数ﾚﾍﾞﾙ", "Stress grade"));
    next_row();
    // The upper edit is exchanged with fields.level_high, the lower one with fields.level_low.
    edit(IDC_GRADE_UPPER, pick("ｆ(N,M) >", "P(h) >"), 8);
    edit(IDC_GRADE_LOWER, pick("f(N,M)<", "P(l) <"), 8);
    next_row();
    span_next(0);
    label(pick("範囲は０より１まで  (赤：応力大の部材）（白：応力小の部材）",
               "Range from 0 to 1  (red: members of large stress) (white: members of small stress)"));
    end_group();
    next_row();
    // Buttons 0 to 4 draw circles at the member ends, 5 to 12 diagrams
    // along the members; one radio group over both boxes.
    begin_group(pick("ｸﾞﾗﾌ（円）", "Graph(Circle)"));
    // The only `true` of the graph buttons stands here. The second box begins without one, so its
    // first button, 1101, goes on counting as number 5 and one field, graph_kind, covers both
    // boxes.
    radio(IDC_GRAPH, invisible, true);
    radio(1056, pick("塑性関数", "Plastic function"));
    radio(1069, pick("軸力", "Axial force"));
    radio(1070, pick("Y軸回りの曲げﾓｰﾒﾝﾄ", "Y axis Moment"));
    radio(1071, pick("Z軸回りの曲げﾓｰﾒﾝﾄ", "Z axis Moment"));
    end_group();
    next_row();
    begin_group(pick("グラフ", "Graph"));
    radio(1101, pick("Y, Z軸回りの曲げﾓｰﾒﾝﾄ", "Y, Z axis Moment"));
    radio(1102, pick("Y軸回りの曲げﾓｰﾒﾝﾄ", "Y axis Moment"));
    radio(1103, pick("Z軸回りの曲げﾓｰﾒﾝﾄ", "Z axis Moment"));
    radio(1168, pick("Y方向のせん断力", "Y direction Shear"));
    next_row();
    radio(1169, pick("Z方向のせん断力", "Z direction Shear"));
    radio(1170, pick("Y, Z方向のせん断力", "Y, Z axis Shear"));
    // In Japanese this button reads the same as 1169, and 1172 the same as 1168; the id and the
    // place tell them apart. These two are numbers 11 and 12 and stay enabled.
    radio(1171, pick("Z方向のせん断力", "Y axis Shear"));
    radio(1172, pick("Y方向のせん断力", "Z axis Shear"));
    next_row();
    edit(IDC_STRESS_LIMIT, pick("表示応力の制限値", "Limit value of Stress"), 8);
    label("kN*cm: kN");
    end_group();
    next_row();
    origin_group(*this);
    next_row();
    group_list(*this, "ｸﾞﾙｰﾌﾟ表示を使用");
    next_row();
    ok_cancel();
    // Buttons 8 and 9, the shears of one direction, have no picture.
    enable(1168, false);
    // The disabled buttons still count in the group, so 1170, 1171 and 1172 keep the numbers 10,
    // 11 and 12.
    enable(1169, false);
    // Each radio group is named by the id of its first button, the one created with `true`; the
    // ids of the others do not appear here. A control added above needs its own line here to reach
    // `fields`.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, IDC_COLOURING, fields.colouring);
        ui::ddx_radio(dx, IDC_DIRECTION, fields.displacement_direction);
        ui::ddx_radio(dx, IDC_HINGES, fields.plastic_hinges);
        exchange_origin(dx, fields.origin_options, fields.origin_values);
        ui::ddx_radio(dx, IDC_GRAPH, fields.graph_kind);
        ui::ddx_radio(dx, IDC_RESPONSE, fields.displacement);
        exchange_groups(dx, fields.group_display, fields.groups);
        ui::ddx_real(dx, IDC_GRADE_UPPER, fields.level_high, ui::FLOAT_DIGITS);
        ui::ddx_real(dx, IDC_GRADE_LOWER, fields.level_low, ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, IDC_ARROWS, fields.arrows);
        ui::ddx_real(dx, IDC_STRESS_LIMIT, fields.stress_limit, ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, IDC_MASS, fields.mass_marks);
    });
}

CDIG_stmax::CDIG_stmax() : ui::Dialog(147, pick("応力等の最大値", "Maximum Stress"))
{
    begin_group(pick("表示選択項目", "Item"));
    radio(1075, pick("塑性関数", "Plastic Function"), true);
    radio(1076, pick("軸力", "Axial Force"));
    next_row();
    radio(1077, pick("Y軸回りの曲げモーメント", "Bending Moment with Y axis"));
    radio(1078, pick("Z軸回りの曲げモーメント", "Bending Moment with Z axis"));
    end_group();
    next_row();
    begin_group(pick("最大値・最小値", "Values"));
    radio(1079, pick("最大値", "Maximum Values"), true);
    radio(1080, pick("最小値", "Minimum Values"));
    end_group();
    next_row();
    begin_group(pick("出力形式", "Type"));
    // The place of the button becomes fields.limit_mode: 0 for all, 1 above rr1, 2 below rr1, 3
    // between rr1 and rr2.
    radio(1084, "All", true);
    radio(1091, "> rr1");
    radio(1093, "< rr1");
    radio(1094, "> rr1   and  < rr2");
    next_row();
    edit(1082, "rr1 :", 8);
    edit(1083, "rr2 :", 8);
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        // rr1 goes into `low` and rr2 into `high`. In the mode "< rr1" the field `low` is
        // therefore the upper bound, and `high` has a part only in the mode with both limits.
        ui::ddx_real(dx, 1082, fields.low, ui::FLOAT_DIGITS);
        ui::ddx_real(dx, 1083, fields.high, ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, 1084, fields.limit_mode);
        ui::ddx_radio(dx, 1075, fields.kind);
        ui::ddx_radio(dx, 1079, fields.side);
    });
}

CDig_max::CDig_max() : ui::Dialog(149, pick("ﾚｽﾎﾟﾝｽの最大値", "Max Values of Response"))
{
    begin_group(pick("表示項目の選択", "Response"));
    radio(1105, pick("変位", "Displacement"), true);
    radio(1106, pick("速度", "Velocity"));
    radio(1107, pick("相対加速度", "Relative Acceleration"));
    // The ids skip 1108, yet this button is number 3 in fields.response, since places count and
    // not ids. 1109 is also an arrow button in dialog 135; the two belong to different dialogs and
    // do not meet.
    radio(1109, pick("絶対加速度", "Absolute Acceleration"));
    end_group();
    next_row();
    group_list(*this, "ｵﾌﾟｼｮﾝを使用する");
    next_row();
    ok_cancel();
    // The ten boxes and their switch go through the same helper as in dialog 135, here into
    // group_check and groups.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1105, fields.response);
        exchange_groups(dx, fields.group_check, fields.groups);
    });
}

}  // namespace dynview
