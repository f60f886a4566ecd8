// The element registration's model kinds that open a dialog of another
// window library, reached from a model window through command 32791: a
// shear model of wood opens the wood shear model dialog (247), of steel
// the shear model dialog (236), a hysteretic damper the damper design
// dialog (510), an arbitrary-type element step 1 (203) and its sheet;
// what each dialog staged reaches the store with the kind's
// model number, 名称 and material code 99. Cancel in a model dialog adds
// nothing. The wood dialog lists the reference database's panel sizes
// and boards.
#include <gtest/gtest.h>

#include <QComboBox>

#include <string>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/app/ui/members/optional_section_dialog.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/members/shear_model.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qtext.h"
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
    // The reference database lists the panel sizes and boards but holds
    // no nails or nailing factors: the skeleton cannot be computed from
    // them, and the cells are typed instead.
    script.answer(ui::IDOK);
    std::vector<std::string> sizes, boards;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 247);
        number = d.text(1386);
        auto items = [&d](int id) {
            std::vector<std::string> out;
            if (auto* box = qobject_cast<QComboBox*>(d.control(id)))
                for (int k = 0; k < box->count(); ++k) out.push_back(ui::from_q(box->itemText(k)).value_or("?"));
            return out;
        };
        sizes = items(1404);
        boards = items(1444);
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
    ASSERT_EQ(sizes.size(), 11u);
    EXPECT_EQ(sizes.front(), "2'×6'版に釘ピッチ15cm");
    EXPECT_EQ(sizes.back(), "板1'×6'に釘2段");
    ASSERT_EQ(boards.size(), 12u);
    EXPECT_EQ(boards[6], "OSB(9.5mm)");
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

// Model 51 of "Scom_M": an analogy element and an RC spring element.
void two_inner_elements(mw::AnyModelTable& t)
{
    mw::AnyModelSlot& a = t.models[0];
    a.defined = 1;
    a.number = 51;
    a.n = 2;
    a.name = "アナロジーとバネ";
    a.kind[0] = 4;
    a.kind[1] = 6;
    a.dof[1] = {1, 0, 0, 0, 0, 1};
    a.dof[2] = {1, 0, 0, 0, 0, -1};
}

TEST_F(RegistrationModels, AnArbitraryTypeRcColumnReachesTheStore)
{
    using namespace mw::members_ui;
    program.any_models = std::make_shared<mw::AnyModelTable>();
    two_inner_elements(*program.any_models);
    mw::ModelStore& st = *program.store;
    st.counts.n_scom_model = 1;   // as the model list's file output leaves it
    const int before = st.counts.n_element, refs = st.counts.n_element_ref;
    const int sections = st.counts.n_fiber_section, params = st.counts.n_section_param;
    ui::ScriptedAsker script;
    registration(script, 1036, 9);   // RC
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 203);
        d.press(IDC_OPT_COLUMN);
        d.set_combo_index(IDC_OPT_MODEL, 0);
        d.set_text(IDC_OPT_LABEL, "1");
        ui::Grid g = d.grid_view(IDC_OPT_GRID);
        g.set_text(1, 2, "1");
        g.set_text(2, 2, "2");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        EXPECT_EQ(sheet.page_count(), 2);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        ElementPage& analogy = sheet.page(0);
        analogy.set_text(IDC_ANAR_EA, "2050000");
        analogy.set_text(IDC_ANAR_EIY, "41000000");
        analogy.set_text(IDC_ANAR_EIZ, "12000000");
        analogy.set_text(IDC_ANAR_LENGTH, "250");
        analogy.press(IDC_ANAR_COMPUTE);
        analogy.set_combo_index(IDC_ANAR_YIELD, 0);
        analogy.press(IDC_ANAR_APPLY);
        EXPECT_TRUE(sheet.select_page(1));
        ElementPage& springs = sheet.page(1);
        ui::Grid g = springs.grid_view(IDC_SPRING_GRID);
        for (int r = 1; r < g.rows(); ++r) {
            g.set_text(r, 1, "31:原点指向型");
            for (int c = 2; c <= 10; ++c) g.set_text(r, c, std::to_string(r * 100 + c));
        }
        springs.press(IDC_SPRING_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(st.counts.n_element, before + 1);
    const mw::ElementRecord& e = st.element(before + 1);
    EXPECT_EQ(e.m_type, 51);
    EXPECT_STREQ(e.name, "C1");
    EXPECT_EQ(e.unit_flag, 2);
    EXPECT_EQ(e.refs[0], refs + 1);   // its references follow the store's
    EXPECT_EQ(e.refs[1], 2);
    ASSERT_EQ(st.counts.n_element_ref, refs + 2);
    EXPECT_EQ(st.element_ref_array[std::size_t(refs)], sections + 1);
    EXPECT_EQ(st.element_ref_array[std::size_t(refs + 1)], sections + 2);
    ASSERT_EQ(st.counts.n_fiber_section, sections + 2);
    ASSERT_EQ(st.counts.n_section_param, params + 1 + 6);
    // The analogy's spring EA·αx/L = 2050000·1000/250 in its one record,
    // then the springs' six records, rule 31 in word 2 of the axial one.
    EXPECT_FLOAT_EQ(st.fiber_section_array[std::size_t(sections)].values[18], float(params + 1));
    EXPECT_FLOAT_EQ(st.section_param_array[std::size_t(params)].values[3], 8.2e6f);
    EXPECT_FLOAT_EQ(st.fiber_section_array[std::size_t(sections + 1)].values[18], float(params + 2));
    EXPECT_FLOAT_EQ(st.section_param_array[std::size_t(params + 1)].values[2], 31.0f);
}

}  // namespace
