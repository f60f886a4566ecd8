// dynsolve/app/ui/dialogs/presentation_dialog.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/presentation_dialog.h"

#include "platform/ui/commands.h"

namespace dyn::app {
namespace {

// The group edits in the order of GROUP_LIST: groups 1 to 3, 4 to 9, then 10.
constexpr int GROUP_EDITS[10] = {1096, 1097, 1098, 1085, 1086, 1087, 1088, 1089, 1090, 1092};

}  // namespace

// Each begin_group and end_group pair encloses one set of radio buttons. The exchange names a set
// by its first button and stores the position of the chosen one, so inserting or reordering
// buttons changes what a stored choice means.
PresentationDialog::PresentationDialog(const PresentationChoice& start)
    : ui::Dialog(134, ui::pick("解析表示選択", "Properties of structure presentation")), c_(start)
{
    begin_group({});
    radio(1014, "非表示", true);
    radio(1015, "軸力表示");
    radio(1016, "応力ﾚﾍﾞﾙ");
    end_group();
    begin_group({});
    radio(1012, "非表示", true);
    radio(1013, "表示");
    end_group();
    begin_group({});
    radio(1010, "全て", true);
    radio(1001, "X方向");
    radio(1007, "Y方向");
    radio(1011, "Z方向");
    radio(1021, "非表示");
    end_group();
    next_row();
    begin_group({});
    // This set runs on over two next_row calls, which break the layout but not the group. Its
    // thirteen buttons give graph_kind the values 0 to 12, for example 1 for 1056 and 5 for 1101.
    radio(1023, "非表示", true);
    radio(1056, "塑性関数");
    radio(1069, "軸力");
    radio(1070, "Y軸回りの曲げﾓｰﾒﾝﾄ");
    radio(1071, "Z軸回りの曲げﾓｰﾒﾝﾄ");
    next_row();
    radio(1101, "Y, Z軸回りの曲げﾓｰﾒﾝﾄ");
    radio(1102, "Y軸回りの曲げﾓｰﾒﾝﾄ");
    radio(1103, "Z軸回りの曲げﾓｰﾒﾝﾄ");
    radio(1168, "Y方向のせん断力");
    radio(1169, "Z方向のせん断力");
    next_row();
    radio(1170, "Y, Z方向のせん断力");
    radio(1171, ui::pick("Z方向のせん断力", "Y axis Shear"));
    radio(1172, ui::pick("Y方向のせん断力", "Z axis Shear"));
    end_group();
    next_row();
    check(1095, "ｸﾞﾙｰﾌﾟ表示を使用");
    for (int id : GROUP_EDITS) edit(id, {}, 3);
    next_row();
    begin_group({});
    // The first of three alike sets, one per element of origin_options and origin_values. Position
    // 2 is the free entry that goes with the edit beside it.
    radio(1060, "移動しない", true);
    radio(1017, "画面中央");
    radio(1061, "任意データ入力");
    edit(1062, {}, 8);
    end_group();
    begin_group({});
    radio(1063, "移動しない", true);
    radio(1018, "画面中央");
    radio(1064, "任意データ入力");
    edit(1065, {}, 8);
    end_group();
    begin_group({});
    radio(1066, "移動しない", true);
    radio(1019, "画面中央");
    radio(1067, "任意データ入力");
    edit(1068, {}, 8);
    end_group();
    next_row();
    edit(1100, "P(l) <", 8);
    edit(1099, "P(h) >", 8);
    label("範囲はー１より１まで");
    next_row();
    begin_group({});
    radio(1108, "非表示", true);
    radio(1109, "荷重・反力");
    end_group();
    begin_group({});
    // A set of one button, so the only position that can be chosen is 0.
    radio(1072, "変位", true);
    end_group();
    edit(1111, {}, 8);
    label("kN*cm: kN");
    begin_group({});
    radio(1024, "非表示", true);
    radio(1025, "表示");
    end_group();
    next_row();
    ok_cancel();
    // The shears of buttons 1168 and 1169 have nothing to draw them.
    enable(1168, false);
    // Disabled buttons keep their places in the set: 1168 and 1169 remain 8 and 9, and 1170 is
    // still 10. Removing them would shift the values of the buttons after them.
    enable(1169, false);
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1014, c_.colouring);
        ui::ddx_radio(dx, 1012, c_.plastic_hinges);
        ui::ddx_radio(dx, 1010, c_.displacement_direction);
        ui::ddx_radio(dx, 1023, c_.graph_kind);
        ui::ddx_check(dx, 1095, c_.group_display);
        // The table ties edit to group, as the ids have gaps: k = 8 is 1090 but k = 9 is 1092. The
        // same table creates the edits, so layout and exchange stay in step.
        for (std::size_t k = 0; k < 10; ++k) ui::ddx_int(dx, GROUP_EDITS[k], c_.groups[k]);
        // The typed origins are exchanged whichever option is chosen, so a value is kept while its
        // option is not the free entry.
        ui::ddx_real(dx, 1062, c_.origin_values[0]);
        ui::ddx_real(dx, 1065, c_.origin_values[1]);
        ui::ddx_real(dx, 1068, c_.origin_values[2]);
        ui::ddx_real(dx, 1100, c_.level_low);
        ui::ddx_real(dx, 1099, c_.level_high);
        ui::ddx_radio(dx, 1060, c_.origin_options[0]);
        ui::ddx_radio(dx, 1063, c_.origin_options[1]);
        ui::ddx_radio(dx, 1066, c_.origin_options[2]);
        ui::ddx_radio(dx, 1108, c_.arrows);
        ui::ddx_radio(dx, 1072, c_.displacement);
        ui::ddx_real(dx, 1111, c_.stress_limit);
        ui::ddx_radio(dx, 1024, c_.mass_marks);
    });
}

}  // namespace dyn::app
