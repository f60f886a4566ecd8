// The spandrel and hanging wall dialog through its controls and the
// scripted asker: a run starts with every input off, a wall kind enables
// its group only, a material fills its bar lists, OK checks and keeps the
// bar areas.
#include <gtest/gtest.h>

#include "modelwork/app/ui/members/spandrel_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::members_ui;

TEST(SpandrelDialog, SpandrelWallDefinedAndChecked)
{
    mw::SpandrelTables t;
    t.materials = {{}, {"", "SD295A", "", "", "", "", "", "", "", "1"}};
    t.bars[0] = {{}, {"", "D10", "", "0.7133"}, {"", "D13", "", "1.267"}};
    CR_KoshiKabe d(t);
    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_FALSE(dlg.enabled(1540));
        dlg.press(ui::IDOK);                          // no wall
        dlg.press(IDC_KK_SPANDREL);
        EXPECT_TRUE(dlg.enabled(1540));
        EXPECT_FALSE(dlg.enabled(1541));              // the length stays the beam's
        EXPECT_FALSE(dlg.enabled(1547));              // the hanging wall's group stays off
        dlg.press(IDC_KK_CENTRE);
        dlg.set_combo_index(1550, 0);
        dlg.set_combo_index(1536, 1);
        dlg.set_combo_index(1537, 0);
        dlg.set_combo_index(1538, 1);
        dlg.set_text(1540, "15");
        dlg.set_text(1542, "90");
        dlg.press(ui::IDOK);                          // no pitch
        dlg.set_text(1539, "20");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], "!! 付帯壁が選択されていません。");
    EXPECT_EQ(script.messages()[1], "!! ピッチに0以下が入力されています。再度入力し直して下さい。");
    EXPECT_EQ(d.walls.kind, 1);
    EXPECT_EQ(d.walls.position, 2);
    EXPECT_EQ(d.walls.wall[0].arrangement, 1);
    EXPECT_FLOAT_EQ(d.wall_bar_areas[0], 1.267f);
    EXPECT_FLOAT_EQ(d.wall_bar_areas[2], 0.7133f);
}

}  // namespace
