// The element registration's model kinds that open a dialog of another
// window library, reached from a model window through command 32791: a
// shear model of wood opens the wood shear model dialog (247), of steel
// the shear model dialog (236), a hysteretic damper the damper design
// dialog (510); what each dialog staged reaches the store with the kind's
// model number, 名称 and material code 99. Cancel in a model dialog adds
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/members/shear_model.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

struct RegistrationModels : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        for (CatalogueTable& t : program.catalogues.tables) {
            if (t.name == "材料　鉄") t.rows = {{"1", "SN400B", "20500", "23.5", "7900", "0.3", "77"}};
            if (t.name == "モデル") {
                t.rows.clear();
                for (int r = 0; r < 20; ++r) t.rows.push_back({std::to_string(r + 1), "モデル", std::to_string(r)});
            }
        }
        view = program.new_view();
        frame->activate(view);
        view->commands().run(ID_WHOLE_PLAN);
    }
    // The registration presses "追加" and, when `ok`, OK; the material
    // dialog chooses the material radio and model row `choice`.
    void registration(ui::ScriptedAsker& script, int material_radio, int choice, bool ok = true)
    {
        script.answer_dialog([ok](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 185);
            d.press(1051);
            d.press(ok ? ui::IDOK : ui::IDCANCEL);
            return int(ok ? ui::IDOK : ui::IDCANCEL);
        });
        script.answer_dialog([material_radio, choice](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 189);
            d.press(material_radio);
            d.set_combo_index(1079, choice);
            d.press(1261);
            return int(ui::IDOK);
        });
    }
    ModelworkView* view = nullptr;
};

TEST_F(RegistrationModels, AWoodShearPanelReachesTheStore)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    registration(script, 1039, 1);
    std::string number;
    // The example's reference database has no panel tables: the skeleton
    // cannot be computed from them, and the cells are typed instead.
    script.answer(ui::IDOK);
    script.answer_dialog([&number](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 247);
        number = d.text(1386);
        d.press(1390);   // a nailed panel
        d.set_text(1391, "100");
        d.set_text(1392, "100");
        d.set_text(1399, "1");
        ui::Grid g = d.grid_view(1396);
        g.set_text(1, 1, "y軸方向");
        g.set_text(1, 0, "3点折れ点のS字型スリップモデル");
        for (int c = 2; c < g.cols(); ++c)
            if (g.text(1, c).empty()) g.set_text(1, c, std::to_string(c));
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(number, std::to_string(before + 1));
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{"!! パネルの履歴特性を計算できません。パネル寸法と釘配列を確認して下さい。"});
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_EQ(e.m_type, 2);
    EXPECT_EQ(e.unit_flag, 99);
    EXPECT_STREQ(e.name, "P1");
    EXPECT_STREQ(e.description, "せん断モデル");
    EXPECT_STREQ(e.label, "");
    EXPECT_EQ(e.nm_type, mw::spring_rule_code(6, 1));
    EXPECT_FLOAT_EQ(e.section[0], 2.0f);
}

TEST_F(RegistrationModels, CancelInTheWoodShearDialogAddsNothing)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    registration(script, 1039, 1, false);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 247);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(program.store->counts.n_element, before);
}

TEST_F(RegistrationModels, AHystereticDamperReachesTheStore)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    registration(script, 1035, 14);
    std::string number;
    script.answer_dialog([&number](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 510);
        number = d.text(2271);
        d.set_combo_index(2243, 1);
        ui::Grid grid = d.grid_view(1257);
        grid.set_text(1, 0, "S字型スリップトリリニア");
        for (int col = 2; col <= 14; ++col)
            if (col != 9 && col != 11) grid.set_text(1, col, std::to_string(col));
        d.set_text(2272, "H1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(number, std::to_string(before + 1));
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_EQ(e.m_type, 8);
    EXPECT_EQ(e.unit_flag, 99);
    EXPECT_STREQ(e.name, "VH1");
    EXPECT_STREQ(e.description, "履歴減衰型制振モデル");
    EXPECT_EQ(e.nm_type, 31);   // y shear (1) + 10 x (type 4 - 1)
    EXPECT_EQ(e.shape_form, 0);
    EXPECT_FLOAT_EQ(e.section[0], 2.0f);   // AK_1 from column 2
    EXPECT_FLOAT_EQ(e.section[7], 5.0f);   // AK_4
    EXPECT_FLOAT_EQ(e.section[9], 6.0f);   // AK_5
}

}  // namespace
