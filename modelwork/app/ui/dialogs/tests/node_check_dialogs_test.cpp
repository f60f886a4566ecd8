// The load, mass and boundary check (32907) through its command: dialog
// 224 chooses the highlighting or one of the two searches, dialog 225
// lists the groups found; the scripted asker answers both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelwork/app/ui/dialogs/node_check_dialogs.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

// Dialog 224 answered with radio `control` and OK.
std::function<int(ui::Dialog&)> choose(int control)
{
    // The control is captured by value, because the answer runs after choose has returned.
    return [control](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "節点における外力・質量・境界の有無チェック");
        d.press(control);
        d.press(ui::IDOK);
        return ui::IDOK;
    };
}

TEST(NodeCheckDialog, HighlightChoiceIsKeptOnOkAndCancelChangesNothing)
{
    const mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {1, 0, 0}}, 0);
    int item = 4;
    ui::ScriptedAsker script;
    // The dialog opens on the choice in force; Cancel keeps it.
    script.answer_dialog([](ui::Dialog& d) {
        // The radios count up from 1006, so an item of 4 is control 1006 + 4 = 1010.
        EXPECT_TRUE(d.checked(1010) != 0);   // index 4
        d.press(1007);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_FALSE(mw::dialogs::run_node_check(script, s, item));
    EXPECT_EQ(item, 4);
    // Control 1018 stands for index 10, after 1015.
    struct Case { int control, item; };
    // The item left by one run is what the next one opens on. Controls 1007 and 1015 follow the
    // 1006 + index rule and give 1 and 9; 1018 departs from it because 1016 and 1017 are the two
    // searches, which leave 11 and 12.
    for (const Case& c : {Case{1007, 1}, Case{1015, 9}, Case{1018, 10}, Case{1006, 0}}) {
        script.answer_dialog(choose(c.control));
        EXPECT_TRUE(mw::dialogs::run_node_check(script, s, item));
        EXPECT_EQ(item, c.item) << c.control;
    }
    EXPECT_TRUE(script.messages().empty());
}

TEST(NodeCheckDialog, CoincidentNodesAreListedInGroups)
{
    // Nodes 1, 3 and 5 at one point (5 within 0.001), 2 and 4 at another, 6 alone.
    const mw::ModelStore s =
        storefix::with_nodes({{0, 0, 0}, {5, 5, 5}, {0, 0, 0}, {5, 5, 5}, {0.0005f, 0, 0}, {9, 9, 9}}, 0);
    int item = 0;
    ui::ScriptedAsker script;
    // Control 1016 starts the node search, so two answers are queued in the order of their use:
    // the choice first, then the list.
    script.answer_dialog(choose(1016));
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "多重設定情報");
        // The count is of groups, not of nodes: five nodes lie in these two groups.
        EXPECT_EQ(d.text(1099), "多重節点数は  2　です");
        // A row has ten places, and those past the group's last number are filled with 0.
        EXPECT_EQ(d.text(1100), " 1:多重度 3 :[   1 :   3 :   5 :   0 :   0 :   0 :   0 :   0 :   0 :   0 ]");
        EXPECT_EQ(d.text(1101), " 2:多重度 2 :[   2 :   4 :   0 :   0 :   0 :   0 :   0 :   0 :   0 :   0 ]");
        EXPECT_EQ(d.text(1102), " 3:");
        EXPECT_EQ(d.text(1109), "10:");
        return ui::IDOK;
    });
    EXPECT_TRUE(mw::dialogs::run_node_check(script, s, item));
    EXPECT_EQ(item, 11);
}

TEST(NodeCheckDialog, SearchesThatFindNothingSaySo)
{
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 2);
    // The members 1-2 and 2-3 share node 2 but not both ends, so they do not count as duplicates.
    s.member(1).i_node = 1, s.member(1).j_node = 2;
    s.member(2).i_node = 2, s.member(2).j_node = 3;
    int item = 0;
    ui::ScriptedAsker script;
    script.answer_dialog(choose(1016));
    script.answer(ui::IDOK);
    script.answer_dialog(choose(1017));
    script.answer(ui::IDOK);
    EXPECT_TRUE(mw::dialogs::run_node_check(script, s, item));
    EXPECT_TRUE(mw::dialogs::run_node_check(script, s, item));
    EXPECT_EQ(item, 12);
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{" 多重に設定されている節点はありません", " 多重に設定されている部材はありません。"}));
    const auto& shown = script.shown();
    // Both runs show a dialog and then a message, which puts the messages at 1 and 3. The size is
    // asserted first because the indexing below would otherwise read past the end.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].caption, ui::app_title());
    EXPECT_EQ(shown[3].caption, "VARDO");
}

TEST(NodeCheckDialog, MembersOnTheSameEndsInEitherOrderFormOneGroup)
{
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 3);
    // Member 3 runs from 2 to 1, the reverse of member 1, so these two form the group and member 2
    // stays out.
    const int ends[3][2] = {{1, 2}, {2, 3}, {2, 1}};
    for (int m = 1; m <= 3; ++m) s.member(m).i_node = ends[m - 1][0], s.member(m).j_node = ends[m - 1][1];
    int item = 0;
    ui::ScriptedAsker script;
    script.answer_dialog(choose(1017));
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1099), "多重設定部材は  1　です");
        EXPECT_EQ(d.text(1100), " 1:多重度 2 :[   1 :   3 :   0 :   0 :   0 :   0 :   0 :   0 :   0 :   0 ]");
        return ui::IDOK;
    });
    EXPECT_TRUE(mw::dialogs::run_node_check(script, s, item));
}

}  // namespace
