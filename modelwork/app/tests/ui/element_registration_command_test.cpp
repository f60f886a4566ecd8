// The element registration reached from a model window through its command
// (32791 "要素データ登録"): the material lists come from the reference
// catalogues, and an element added with OK reaches the model store; the
// bulk replacement (32934) moves the members of one element to another;
// an RC beam added, changed and put in place of element 1, one command
// after the other.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

struct ElementCommand : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        // The catalogues as the database would hold them: one steel grade,
        // a model list whose row 10 is the floor brace.
        for (CatalogueTable& t : program.catalogues.tables) {
            if (t.name == "材料　鉄") t.rows = {{"1", "SN400B", "20500", "23.5", "7900", "0.3", "77"}};
            if (t.name == "モデル") {
                t.rows.clear();
                for (int r = 0; r < 12; ++r) t.rows.push_back({std::to_string(r + 1), "モデル", std::to_string(r)});
            }
        }
        view = program.new_view();
        frame->activate(view);
        view->commands().run(ID_WHOLE_PLAN);
    }
    ModelworkView* view = nullptr;
};

TEST_F(ElementCommand, AFloorBraceAddedWithOkReachesTheStore)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "要素データ登録");
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.set_combo_index(1003, 0);
        d.set_combo_index(1079, 10);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1077, "F");
        d.set_text(1658, "300");
        d.set_text(1100, "300");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_STREQ(e.name, "SF");
    const double l = std::sqrt(2.0) * 300;
    EXPECT_NEAR(e.section[2], l * l * l * 15 * 0.1 / (2 * 300 * 300 * 1.2) * 7900 / 20500, 1e-3);
    EXPECT_EQ(e.section[0], 20500.0f);
}

TEST_F(ElementCommand, CancelAddsNothing)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(program.store->counts.n_element, before);
}

TEST_F(ElementCommand, TheBulkReplacementMovesEveryMemberOfTheElement)
{
    mw::ModelStore& st = *program.store;
    ASSERT_GE(st.counts.n_element, 2);
    int users = 0;
    for (int m = 0; m < st.counts.n_member; ++m)
        users += st.member_array[std::size_t(m)].element == 1 && st.member_array[std::size_t(m)].state != -1;
    ASSERT_GT(users, 0);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 275);
        d.set_combo_index(1452, 0);
        d.set_combo_index(1453, 1);
        d.press(1455);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([users](ui::Dialog& d) {
        EXPECT_EQ(d.text(1456), std::to_string(users));
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_GROUP_REPLACEMENT);
    for (int m = 0; m < st.counts.n_member; ++m) {
        if (st.member_array[std::size_t(m)].state != -1) {
            EXPECT_NE(st.member_array[std::size_t(m)].element, 1) << m;
        }
    }
}

// The RC beam of the round: Fc24 with SD345, 40 x 60 with covers 6, three
// D22 on top and bottom, two D13 on each side, D10 hoops at 10 cm; model
// row 0 (an elastic beam: no special sections).
std::function<int(ui::Dialog&)> rc_material()
{
    return [](ui::Dialog& d) {
        d.press(1036);
        d.set_combo_index(1075, 2);
        for (int id : {1076, 1083, 1084}) d.set_combo_index(id, 1);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    };
}

TEST_F(ElementCommand, AnRcBeamIsAddedChangedAndPutInPlaceOfAnother)
{
    mw::ModelStore& st = *program.store;
    const int added = st.counts.n_element + 1;
    for (CatalogueTable& t : program.catalogues.tables)
        if (t.name == "モデル") t.rows[0] = {"1", "弾性部材モデル", "1"};
    {
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& d) {
            d.press(1051);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        script.answer_dialog(rc_material());
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 184);
            d.set_text(1077, "1");
            d.set_text(1260, "40");
            d.set_text(1261, "60");
            d.set_combo_index(1240, 4);
            d.set_combo_index(1241, 1);
            d.set_combo_index(1242, 0);
            ui::Grid g = d.grid_view(1290);
            g.set_text(1, 1, "3");
            g.set_text(1, 2, "3");
            g.set_text(2, 3, "2");
            g.set_text(2, 4, "2");
            d.press(1270);
            d.press(1281);
            d.set_text(1285, "10");
            d.press(ui::IDOK);
            EXPECT_TRUE(d.ended());
            return int(ui::IDOK);
        });
        frame->run_command(ID_ELEMENTS);
        EXPECT_TRUE(script.messages().empty());
    }
    ASSERT_EQ(st.counts.n_element, added);
    EXPECT_STREQ(st.element(added).name, "G1");
    EXPECT_STREQ(st.element(added).description, "□-40X60");
    EXPECT_STREQ(st.element(added).label, "Fc24");
    // The gross area with six D22 and four D13 transformed, n - 1 = 14.
    EXPECT_NEAR(st.element(added).section[2], 2400 + 14 * (6 * 3.871 + 4 * 1.267), 1e-2);

    // Changed in the element change dialog: a new label.
    {
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& d) {
            d.press(4);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        script.answer_dialog(rc_material());
        script.answer_dialog([added](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 226);
            ui::Grid g = d.grid_view(1034);
            EXPECT_EQ(g.text(added, 2), "G1");
            g.set_text(added, 2, "G7");
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        frame->run_command(ID_ELEMENTS);
    }
    EXPECT_STREQ(st.element(added).name, "G7");

    // Every member of element 1 takes the beam.
    std::vector<int> users;
    for (int m = 0; m < st.counts.n_member; ++m)
        if (st.member_array[std::size_t(m)].element == 1 && st.member_array[std::size_t(m)].state != -1) users.push_back(m);
    ASSERT_FALSE(users.empty());
    {
        ui::ScriptedAsker script;
        script.answer_dialog([added](ui::Dialog& d) {
            d.set_combo_index(1452, 0);
            d.set_combo_index(1453, added - 1);
            d.press(1455);
            d.press(ui::IDCANCEL);
            return int(ui::IDCANCEL);
        });
        script.answer_dialog([](ui::Dialog& d) {
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        frame->run_command(ID_GROUP_REPLACEMENT);
    }
    for (int m : users) EXPECT_EQ(st.member_array[std::size_t(m)].element, added) << m;
}

// A value of the element change grid typed as no number is named, its cell
// shown and nothing taken; typed again as a number it is taken.
TEST_F(ElementCommand, TheChangeGridRefusesAValueThatIsNoNumber)
{
    mw::ModelStore& st = *program.store;
    const float area = st.element(1).section[2];
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(4);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog(rc_material());
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 226);
        d.grid_view(1035).set_text(1, 3, "12.5");   // a valid change elsewhere: not taken either
        ui::Grid g = d.grid_view(1034);
        g.set_text(1, 6, "abc");
        script.answer(ui::IDOK);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(script.messages().back(), "!! 要素番号 1 の「断面積 (cm2)」が数値ではありません（abc）。\n" + ui::message_not_number());
        EXPECT_EQ(g.widget()->currentRow(), 1);
        EXPECT_EQ(g.widget()->currentColumn(), 6);
        g.set_text(1, 6, " 150 ");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_NE(area, 150.0f);
    EXPECT_FLOAT_EQ(st.element(1).section[2], 150.0f);
    EXPECT_FLOAT_EQ(st.element(1).end_values[0], 12.5f);
}

}  // namespace
