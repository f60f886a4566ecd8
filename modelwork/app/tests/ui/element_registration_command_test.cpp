// The element registration reached from a model window through its command
// (32791 "要素データ登録"): the material lists come from the reference
// catalogues, and an element added with OK reaches the model store; the
// bulk replacement (32934) moves the members of one element to another.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

}  // namespace
