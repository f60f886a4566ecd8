// dynview/ui/dialogs/section_choice_dialog.cpp, namespace dynview
#include "dynview/ui/dialogs/section_choice_dialog.h"

namespace dynview {

namespace {

// The member rows' boxes and their choice buttons, rows 1 ... 10.
constexpr int MEMBER_BOX[10] = {1227, 1228, 1229, 1230, 1231, 1232, 1233, 1234, 1235, 1253};
// The two tables run in parallel: index k pairs a member box with the button of the same row. The
// last ids break the run (row 10 is box 1253 and button 1254), so neither can be computed from the
// first id.
constexpr int ROW_BUTTON[10] = {1239, 1240, 1241, 1242, 1243, 1244, 1245, 1246, 1247, 1254};

}  // namespace

// The dialog works on its own copy of the choice. The exchange at the end binds every field to c_,
// so the caller's struct stays as it was and the result is read back through choice().
CDig_sec::CDig_sec(const SectionChoice& in) : ui::Dialog(165, "断面応力表示の選択"), c_(in)
{
    begin_group("部材選択");
    for (int k = 0; k < 10; ++k) {
        radio(ROW_BUTTON[k], std::to_string(k + 1), k == 0);
        edit(MEMBER_BOX[k], "部材番号", 8, true);
        next_row();
    }
    end_group();
    next_row();
    begin_group("表示位置選択");
    radio(1236, "I 端位置", true);
    radio(1237, "J 端位置");
    radio(1238, "中央位置");
    radio(1255, "位置指定");
    edit(1082, {}, 4);
    end_group();
    next_row();
    edit(1251, "ファイバー番号", 6);
    next_row();
    begin_group("表示選択");
    radio(1248, "断面応力", true);
    radio(1249, "ファイバー履歴");
    radio(1250, "ファイバー応力ー歪");
    radio(1252, "断面応力（立体）");
    radio(1256, "ばね要素");
    end_group();
    next_row();
    begin_group("特殊モデル：バネ要素");
    edit(1257, "バネ番号", 6);
    end_group();
    next_row();
    begin_group("表示種別選択");
    radio(1295, "通常応力描画", true);
    radio(1296, "断面表示画面設定");
    radio(1297, "応力ー歪表示画面設定");
    end_group();
    next_row();
    ok_cancel();
    // The position number is typed only while "位置指定" is chosen.
    for (const int id : {1236, 1237, 1238}) on_button(id, [this] { enable(1082, false); });
    on_button(1255, [this] { enable(1082, true); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1236, c_.position);
        for (int k = 0; k < 10; ++k) ui::ddx_int(dx, MEMBER_BOX[k], c_.members[std::size_t(k)]);
        ui::ddx_radio(dx, 1239, c_.row);
        ui::ddx_int(dx, 1251, c_.fibre);
        // The value is the button's place in its group, not its id minus the first id: the spring
        // button 1256 is fifth after 1248, 1249, 1250 and 1252, so it gives 4.
        ui::ddx_radio(dx, 1248, c_.display);
        ui::ddx_int(dx, 1082, c_.position_number);
        ui::ddx_int(dx, 1257, c_.spring);
        ui::ddx_radio(dx, 1295, c_.window);
    });
}

bool CDig_sec::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The button handlers act only on a click, so the opening state has to be set from the stored
    // position; 3 is the fourth button, 1255.
    enable(1082, c_.position == 3);
    return ok;
}

}  // namespace dynview
