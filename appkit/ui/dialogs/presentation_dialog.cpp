// appkit/ui/dialogs/presentation_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/presentation_dialog.h"

#include "platform/ui/commands.h"

namespace appkit {
namespace {

// The group edits in the order of GROUP_LIST: groups 1 to 3, 4 to 9, then 10.
constexpr int GROUP_EDITS[10] = {1096, 1097, 1098, 1085, 1086, 1087, 1088, 1089, 1090, 1092};

}  // namespace

// Builds the form for the contents of a structure window, working on c_, a copy of the caller's
// choice. The exchange moves c_ to the controls and back, and choice() hands out the result, so
// the caller's own object stays untouched. Radio members are indexes in order of creation,
// whatever the ids are; a button inserted in the middle of a set would shift the meaning of the
// numbers after it.
PresentationDialog::PresentationDialog(const PresentationChoice& start)
    : ui::Dialog(134, ui::pick("解析表示選択", "Properties of structure presentation")), c_(start)
{
    using ui::pick;
    const char* hidden = pick("非表示", "Hide");
    const char* shown = pick("表示", "Show");
    // The small choices stand one per row, each after its caption.
    begin_group(pick("表示の選択", "Presentation"));
    label(pick("色分け表示", "Colouring"));
    // Several independent radio sets share this one frame. The true flag on a first button
    // separates them; without it the buttons would run on into the set before.
    radio(1014, hidden, true);
    radio(1015, pick("軸力表示", "Axial force"));
    radio(1016, pick("応力ﾚﾍﾞﾙ", "Stress level"));
    next_row();
    label(pick("塑性ヒンジ", "Plastic hinges"));
    radio(1012, hidden, true);
    radio(1013, shown);
    next_row();
    label(pick("変位の方向", "Displacements"));
    // Here the hidden choice comes last, not first: 0 is all directions, 1 to 3 are X, Y and Z,
    // and 4 hides the displacements.
    radio(1010, pick("全て", "All"), true);
    radio(1001, pick("X方向", "X direction"));
    radio(1007, pick("Y方向", "Y direction"));
    radio(1011, pick("Z方向", "Z direction"));
    radio(1021, hidden);
    next_row();
    label(pick("節点の値", "Values of nodes"));
    // A set of one button, so its index 0 is the one kind of value on offer.
    radio(1072, pick("変位", "Displacement"), true);
    next_row();
    label(pick("矢印", "Arrows"));
    radio(1108, hidden, true);
    radio(1109, pick("荷重・反力", "Loads and reactions"));
    next_row();
    label(pick("質量の位置", "Positions of masses"));
    radio(1024, hidden, true);
    radio(1025, shown);
    end_group();
    begin_group(pick("部材のグラフ表示", "Graphs on members"));
    // One set runs through to button 1172, across the row breaks, which are layout alone. Its
    // index is graph_kind: 0 hidden, 1 plastic function, 2 axial force, 3 and 4 the moment
    // circles, 5 to 7 the moment graphs, 8 and 9 the shear circles, 10 to 12 the shear graphs.
    radio(1023, hidden, true);
    radio(1056, pick("塑性関数", "Plastic function"));
    radio(1069, pick("軸力", "Axial force"));
    // The moments and shears drawn as circles at the ends (1070, 1071,
    // 1168, 1169) and as graphs along the members (1101 to 1103, 1170 to
    // 1172), named apart as the pictures' captions name them.
    radio(1070, pick("Y軸回りの曲げﾓｰﾒﾝﾄ（円）", "Y axis Moment (Circle)"));
    next_row();
    radio(1071, pick("Z軸回りの曲げﾓｰﾒﾝﾄ（円）", "Z axis Moment (Circle)"));
    radio(1101, pick("Y, Z軸回りの曲げﾓｰﾒﾝﾄ（グラフ）", "Y, Z axis Moment (Graph)"));
    radio(1102, pick("Y軸回りの曲げﾓｰﾒﾝﾄ（グラフ）", "Y axis Moment (Graph)"));
    radio(1103, pick("Z軸回りの曲げﾓｰﾒﾝﾄ（グラフ）", "Z axis Moment (Graph)"));
    next_row();
    radio(1168, pick("Y方向のせん断力（円）", "Y direction Shear (Circle)"));
    radio(1169, pick("Z方向のせん断力（円）", "Z direction Shear (Circle)"));
    radio(1170, pick("Y, Z方向のせん断力（グラフ）", "Y, Z axis Shear (Graph)"));
    next_row();
    radio(1171, pick("Z方向のせん断力（グラフ）", "Y axis Shear (Graph)"));
    radio(1172, pick("Y方向のせん断力（グラフ）", "Z axis Shear (Graph)"));
    end_group();
    begin_group(pick("グループ表示", "Groups"));
    span_next(0);
    check(1095, pick("ｸﾞﾙｰﾌﾟ表示を使用", "Draw the groups below only"));
    next_row();
    static const char* const numbers[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int k = 0; k < 10; ++k) {
        // Breaks the ten boxes into two rows of five.
        if (k == 5) next_row();
        edit(GROUP_EDITS[k], numbers[k], 3);
    }
    end_group();
    begin_group(pick("原点の移動", "Origin of the drawing"));
    // Each row holds the three radio ids of an axis and then its value box; Y is 1063, 1018, 1064
    // and box 1065. The first and last columns are repeated as plain numbers in the exchange
    // below, so both places must change together.
    const int origins[3][4] = {{1060, 1017, 1061, 1062}, {1063, 1018, 1064, 1065}, {1066, 1019, 1067, 1068}};
    const char* const axes[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        label(axes[a]);
        radio(origins[a][0], pick("移動しない", "Not moved"), true);
        radio(origins[a][1], pick("画面中央", "Centre of window"));
        radio(origins[a][2], pick("任意データ入力", "Given value"));
        edit(origins[a][3], {}, 8);
        next_row();
    }
    end_group();
    begin_group(pick("表示レベル", "Levels"));
    edit(1100, "P(l) <", 8);
    edit(1099, "P(h) >", 8);
    span_next(0);
    label(pick("範囲はー１より１まで", "from -1 to 1"));
    next_row();
    edit(1111, pick("応力の制限値", "Stress limit"), 8);
    label("kN*cm: kN");
    end_group();
    ok_cancel();
    // The shears of buttons 1168 and 1169 have nothing to draw them.
    enable(1168, false);
    // The two buttons are disabled but still created, because they hold indexes 8 and 9. Leaving
    // them out would turn the Y, Z shear graph from 10 into 8.
    enable(1169, false);
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1014, c_.colouring);
        ui::ddx_radio(dx, 1012, c_.plastic_hinges);
        ui::ddx_radio(dx, 1010, c_.displacement_direction);
        ui::ddx_radio(dx, 1023, c_.graph_kind);
        ui::ddx_check(dx, 1095, c_.group_display);
        // Box k goes to groups[k] through the id table: the fourth box, 1085, fills groups[3].
        for (std::size_t k = 0; k < 10; ++k) ui::ddx_int(dx, GROUP_EDITS[k], c_.groups[k]);
        ui::ddx_real(dx, 1062, c_.origin_values[0], ui::FLOAT_DIGITS);
        ui::ddx_real(dx, 1065, c_.origin_values[1], ui::FLOAT_DIGITS);
        ui::ddx_real(dx, 1068, c_.origin_values[2], ui::FLOAT_DIGITS);
        ui::ddx_real(dx, 1100, c_.level_low, ui::FLOAT_DIGITS);
        ui::ddx_real(dx, 1099, c_.level_high, ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, 1060, c_.origin_options[0]);
        ui::ddx_radio(dx, 1063, c_.origin_options[1]);
        ui::ddx_radio(dx, 1066, c_.origin_options[2]);
        ui::ddx_radio(dx, 1108, c_.arrows);
        ui::ddx_radio(dx, 1072, c_.displacement);
        ui::ddx_real(dx, 1111, c_.stress_limit, ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, 1024, c_.mass_marks);
    });
}

}  // namespace appkit
