// statview/ui/dialogs/presentation_dialog.cpp, namespace statview
#include "statview/ui/dialogs/presentation_dialog.h"

#include "platform/ui/commands.h"

namespace statview {

using ui::pick;

// Builds the form that chooses what a result window draws and ties its controls to one record,
// fields. The constructor sets defaults, lays out the controls and registers a single exchange
// that serves them all; the origin and member-group parts are laid out and exchanged by the
// presenters' shared helpers. Each radio choice is stored as the button's place in its group, so
// the order of the radio calls fixes the meaning of the stored numbers. A caller that wants other
// starting values must set fields after construction and before the dialog is shown.
CDlg_Pstruct::CDlg_Pstruct() : ui::Dialog(135, pick("解析結果表示ﾌﾟﾛﾊﾟﾃｨ", "Properties of structure presentation"))
{
    const char* invisible = pick("非表示", "Invisible");
    // Every choice starts at its first button.
    fields.colouring = 0;
    fields.plastic_hinges = 0;
    fields.displacement_direction = 0;
    fields.graph_kind = 0;
    fields.displacement = 0;
    fields.arrows = 0;
    fields.origin_options = {0, 0, 0};
    fields.level_high = 1.0f;
    fields.level_low = 0.0f;

    begin_group(pick("表示の種類", "Response"));
    // The flag true starts a radio group. This one has a single button, so its only choice is 0.
    radio(IDC_SHOWN_QUANTITY, pick("変位", "Displacement"), true);
    end_group();
    begin_group(pick("方向", "Displacements"));
    radio(IDC_SHOWN_DIRECTION, pick("全て", "All"), true);
    radio(1201, pick("X方向", "X direction"));
    radio(1202, pick("Y方向", "Y direction"));
    radio(1203, pick("Z方向", "Z direction"));
    // Last in its group, so here invisible is 4, while in the hinge, arrow, colour and graph
    // groups it comes first and is 0.
    radio(1204, invisible);
    end_group();
    next_row();
    begin_group(pick("塑性ﾋﾝｼﾞ", "Plastic hinges"));
    radio(IDC_SHOWN_HINGES, invisible, true);
    radio(1013, pick("表示", "Visible"));
    end_group();
    begin_group(pick("矢印", "Arrow"));
    radio(IDC_SHOWN_ARROWS, invisible, true);
    radio(1074, pick("荷重・反力", "Nodal force"));
    radio(1075, pick("不釣合力", "Unbalanced force"));
    end_group();
    next_row();
    begin_group(pick("色", "Color"));
    radio(IDC_SHOWN_COLOURING, invisible, true);
    radio(1015, pick("軸力表示", "Axial force"));
    radio(1016, pick("塑性関数ﾚﾍﾞﾙ", "Stress Grade"));
    next_row();
    edit(IDC_SHOWN_GRADE_UPPER, pick("ｆ(N,M) >", "P(h) >"), 8);
    edit(IDC_SHOWN_GRADE_LOWER, pick("f(N,M)<", "P(l) <"), 8);
    // The note on the range, above 0 up to 1 with red for highly stressed members and white for
    // lightly stressed ones, exists in Japanese only; other languages get no extra row.
    if (ui::language() == ui::Language::japanese) {
        next_row();
        span_next(0);
        label("範囲は０より１まで  (赤：応力大の部材）（白：応力小の部材）");
    }
    end_group();
    next_row();
    // Buttons 0 to 4 draw circles on the members, 5 to 12 diagrams along
    // them; one radio group over both boxes.
    begin_group(pick("ｸﾞﾗﾌ（円）", "Graph(Circle)"));
    radio(IDC_SHOWN_GRAPH, invisible, true);
    radio(1056, pick("塑性関数", "Plastic function"));
    radio(1069, pick("軸力", "Axial force"));
    radio(1070, pick("Y軸回りの曲げﾓｰﾒﾝﾄ", "Y_Bending Moment"));
    radio(1071, pick("Z軸回りの曲げﾓｰﾒﾝﾄ", "Z_Bending Moment"));
    end_group();
    next_row();
    begin_group(pick("グラフ", "Graph"));
    // No flag true here, so the numbering runs on from the circle box: 1071 is 4, 1101 is 5 and
    // 1172 is 12. A flag would start a new group and break the single graph_kind.
    radio(1101, pick("Y, Z軸回りの曲げﾓｰﾒﾝﾄ", "Y, Z axis Moments"));
    radio(1102, pick("Y軸回りの曲げﾓｰﾒﾝﾄ", "Y axis Moment"));
    radio(1103, pick("Z軸回りの曲げﾓｰﾒﾝﾄ", "Z axis Moment"));
    radio(1168, pick("Y方向のせん断力", "Y_Shear Force"));
    next_row();
    radio(1169, pick("Z方向のせん断力", "Z_Shear Force"));
    radio(1170, pick("Y, Z方向のせん断力", "Y, Z axis Shear"));
    radio(1171, pick("Z方向のせん断力", "Y axis Shear"));
    radio(1172, pick("Y方向のせん断力", "Z axis Shear"));
    next_row();
    edit(IDC_SHOWN_STRESS_LIMIT, pick("表示応力の制限値", "Limit value of stress"), 8);
    label("kN*cm: kN");
    end_group();
    next_row();
    // The origin and the member groups as the presenters share them.
    dynview::origin_group(*this);
    next_row();
    dynview::group_list(*this, "ｸﾞﾙｰﾌﾟ表示を使用");
    next_row();
    ok_cancel();
    // Buttons 8 and 9, the shears of one direction, have no picture.
    enable(1168, false);
    // Disabling the two buttons rather than leaving them out keeps the places of those after them,
    // so 1170 is still 10.
    enable(1169, false);
    // The radio exchanges name only the first button of each group; the others follow from the
    // layout above.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, IDC_SHOWN_COLOURING, fields.colouring);
        ui::ddx_radio(dx, IDC_SHOWN_DIRECTION, fields.displacement_direction);
        ui::ddx_radio(dx, IDC_SHOWN_HINGES, fields.plastic_hinges);
        dynview::exchange_origin(dx, fields.origin_options, fields.origin_values);
        ui::ddx_radio(dx, IDC_SHOWN_GRAPH, fields.graph_kind);
        ui::ddx_radio(dx, IDC_SHOWN_QUANTITY, fields.displacement);
        dynview::exchange_groups(dx, fields.group_display, fields.groups);
        // The levels are single precision, so they are shown with float digits; more would bring
        // out the rounding of a value such as 0.1.
        ui::ddx_real(dx, IDC_SHOWN_GRADE_UPPER, fields.level_high, ui::FLOAT_DIGITS);
        ui::ddx_real(dx, IDC_SHOWN_GRADE_LOWER, fields.level_low, ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, IDC_SHOWN_ARROWS, fields.arrows);
        ui::ddx_real(dx, IDC_SHOWN_STRESS_LIMIT, fields.stress_limit, ui::FLOAT_DIGITS);
    });
}

// The base constructor has finished by the time this body runs, so the text set here replaces what
// it left in control 1084.
CDIG_stmax::CDIG_stmax()
{
    // The first output form: every member.
    set_text(1084, pick("全て", "All"));
}

}  // namespace statview
