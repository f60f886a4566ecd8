// The element registration's model kinds that open a dialog of another
// window library, reached from a model window through command 32791: a
// shear model of wood opens the wood shear model dialog (247), of steel
// the shear model dialog (236), a hysteretic damper the damper design
// dialog (510), a velocity damper (506), a connecting damper (520), the
// four active devices (516, 517, 519, 518), an arbitrary-type element step
// 1 (203) and its sheet;
// what each dialog staged reaches the store with the kind's
// model number, 名称 and material code 99. Cancel in a model dialog adds
// nothing. The wood dialog lists the reference database's panel sizes
// and boards. Then the truss, cable, rubber bearing and analogy models,
// the velocity-dependent, TMD and connected dampers and the controllers,
// each against values worked by hand; and arbitrary-type steel, RC, SRC
// and isolator elements whose pages take the reference database's tables,
// the registration's built-up and concrete hysteresis dialogs and the
// case's isolator sets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/members/element_model_dialogs.h"
#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/app/ui/members/optional_section_dialog.h"
#include "modelwork/app/ui/members/spandrel_dialog.h"
#include "modelwork/app/ui/members/wood_joint_dialogs.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/members/shear_model.h"
#include "modelwork/members/wood_shear_model.h"
#include "modelwork/sections/arb_section_definitions.h"
#include "modelwork/store/model_tables.h"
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
        // The arbitrary-type models (row 9) are offered once their
        // definition file is read, as the model list's file output leaves it.
        if (choice == 9) program.store->counts.n_scom_model = std::max(program.store->counts.n_scom_model, 1);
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
    // The reference database lists the panel sizes, boards, nails and the
    // nailings' factors, but no slip or strength values of the nails: the
    // skeleton cannot be computed from them, the dialog says which values
    // it lacks and what to type, and the cells are typed instead.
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
    EXPECT_EQ(script.messages(), std::vector<std::string>{mw::wood_panel_values_missing_text()});
    EXPECT_NE(script.messages()[0].find("AK_1～AK_5、Q_1～Q_3"), std::string::npos);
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

// A Voigt damper across the member's z axis: the design row with the
// relief force over the first coefficient (20 / 4), the device type and
// the direction + 1.
TEST_F(RegistrationModels, AVelocityDamperReachesTheStore)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    registration(script, 1035, 12);
    std::string number;
    script.answer_dialog([&number](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 506);
        number = d.text(2228);
        d.set_text(2227, "A");
        d.set_combo_index(2234, 1);
        d.set_combo_index(2096, 2);
        d.set_text(2230, "50");
        d.set_text(2231, "4");
        d.set_text(2232, "0.5");
        d.set_text(2233, "20");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(number, std::to_string(before + 1));
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_EQ(e.m_type, 6);
    EXPECT_EQ(e.unit_flag, 99);
    EXPECT_STREQ(e.name, "VA");
    EXPECT_STREQ(e.description, "速度依存型制振モデル");
    EXPECT_EQ(e.nm_type, 3);
    const float want[13] = {0, 50, 4, 0.5f, 0, 20, 5, 0, 0, 0, 0, 0, 1};
    for (int k = 0; k < 13; ++k) EXPECT_FLOAT_EQ(e.section[k], want[k]) << "e" << k + 1;
}

// Main m1 = 300, k1 = 5000, sub m2 = 100, k2 = 1000 under ground
// acceleration, points P1 and Q1: k0 = k1 (μ - 2)(κ - μ) / (2 (1 + μ)²)
// with μ = 1/3, κ = 1/5, that is 5000 / 16 = 312.5; the element holds k0
// and the c0 the dialog listed.
TEST_F(RegistrationModels, AConnectingDamperReachesTheStore)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    registration(script, 1035, 15);
    std::string c0;
    script.answer_dialog([&c0](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 520);
        d.set_text(1159, "300");
        d.set_text(1157, "5000");
        d.set_text(1161, "100");
        d.set_text(1160, "1000");
        d.press(1670);
        c0 = d.list_view(2383).item_text(5, 1);
        d.set_text(2326, "C1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_EQ(e.m_type, 9);
    EXPECT_EQ(e.unit_flag, 99);
    EXPECT_STREQ(e.name, "RC1");
    EXPECT_STREQ(e.description, "パッシブ連結制振");
    EXPECT_EQ(e.nm_type, 1);
    EXPECT_FLOAT_EQ(e.section[0], 0.0f);
    EXPECT_FLOAT_EQ(e.section[1], 312.5f);
    ASSERT_FALSE(c0.empty());
    EXPECT_GT(e.section[2], 0.0f);
    EXPECT_NEAR(e.section[2], std::stod(c0), 0.0005 + 1e-6 * e.section[2]);
}

// The four active devices: each its dialog, model type and description,
// the element named by its prefix and code; Cancel adds nothing.
TEST_F(RegistrationModels, ActiveDevicesReachTheStore)
{
    struct Case { int choice, resource, code_id, m_type; const char* name; const char* description; };
    const Case cases[] = {{16, 516, 2319, 150, "AT1", " AMD制振"},
                          {17, 517, 2330, 151, "AM1", "セミアクティブ免振モデル"},
                          {18, 519, 2321, 152, "AB1", "アクティブブレース"},
                          {19, 518, 2328, 153, "AR1", "アクティブ連結制振モデル"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.choice);
        const int before = program.store->counts.n_element;
        ui::ScriptedAsker script;
        registration(script, 1035, k.choice);
        script.answer_dialog([&k](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), k.resource);
            d.set_text(k.code_id, "1");
            d.press(ui::IDOK);
            return int(ui::IDCANCEL);
        });
        frame->run_command(ID_ELEMENTS);
        ASSERT_EQ(program.store->counts.n_element, before + 1);
        const mw::ElementRecord& e = program.store->element(before + 1);
        EXPECT_EQ(e.m_type, k.m_type);
        EXPECT_EQ(e.unit_flag, 99);
        EXPECT_STREQ(e.name, k.name);
        EXPECT_STREQ(e.description, k.description);
    }
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    registration(script, 1035, 16, false);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(program.store->counts.n_element, before);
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

// The plates of H-400x200x8x13 (cm) and its values by the plate formulas:
// the area, the strong-axis (y) and weak-axis (z) second moments.
struct HPlates {
    double h = 40, b = 20, tw = 0.8, tf = 1.3;
    double area() const { return b * h - (h - 2 * tf) * (b - tw); }
    double i_strong() const { return (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12; }
    double i_weak() const { return (2 * tf * b * b * b + (h - 2 * tf) * tw * tw * tw) / 12; }
};

// The fibre header words 0..8 of a steel member of these plates as the
// registration makes it: 2·4 + 4 + 2 fibres, an H (3), the steel rule 1, 4
// and 4 divisions of flanges and web, then B, H, tw, tf.
constexpr float kSteelMemberFibres[9] = {14, 3, 1, 4, 4, 20, 40, 0.8f, 1.3f};

// The steel section dialog (191) as a beam "G<code>" of the plates.
void type_h_section(ui::Dialog& d, const char* code)
{
    EXPECT_EQ(d.resource(), 191);
    const HPlates p;
    d.set_text(1077, code);
    d.set_combo_index(1053, 2);
    d.set_text(1601, std::to_string(p.h));
    d.set_text(1602, std::to_string(p.b));
    d.set_text(1603, std::to_string(p.tw));
    d.set_text(1604, std::to_string(p.tf));
    d.press(ui::IDOK);
}

// The registration for the steel grade of the fixture, its second stiffness
// 205 added; `adds` presses of "追加", then OK.
struct SteelModels : RegistrationModels {
    void SetUp() override
    {
        RegistrationModels::SetUp();
        for (CatalogueTable& t : program.catalogues.tables)
            if (t.name == "材料　鉄") t.rows[0].push_back("205");
    }
    void registration_of(ui::ScriptedAsker& script, int choice, int adds = 1)
    {
        script.answer_dialog([adds](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 185);
            for (int k = 0; k < adds; ++k) d.press(1051);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        script.answer_dialog([choice](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 189);
            d.press(1035);
            d.set_combo_index(1003, 0);
            d.set_combo_index(1079, choice);
            d.press(1261);
            return int(ui::IDOK);
        });
    }
};

TEST_F(SteelModels, ATrussTakesTheAxialValuesOfItsSectionAndGrade)
{
    using namespace mw::members_ui;
    const int before = program.store->counts.n_element;
    const HPlates p;
    ui::ScriptedAsker script;
    registration_of(script, 2);
    script.answer_dialog([](ui::Dialog& d) {
        type_h_section(d, "1");
        return int(ui::IDCANCEL);
    });
    std::string number, weak, strong, weak_again;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 238);
        number = d.text(IDC_TRUSS_NUMBER);
        ui::Grid g = d.grid_view(IDC_TRUSS_GRID);
        weak = g.text(1, 4);
        d.press(IDC_TRUSS_STRONG);
        strong = g.text(1, 4);
        d.press(IDC_TRUSS_WEAK);
        weak_again = g.text(1, 4);
        g.set_text(1, 0, "論文から提案されたモデル");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(number, std::to_string(before + 1));
    EXPECT_NEAR(std::stod(weak), p.i_weak(), 1e-5 * p.i_weak());
    EXPECT_NEAR(std::stod(strong), p.i_strong(), 1e-5 * p.i_strong());
    EXPECT_EQ(weak_again, weak);
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_EQ(e.m_type, 3);
    EXPECT_EQ(e.unit_flag, 1);
    EXPECT_EQ(e.nm_type, 2);
    EXPECT_EQ(e.codes2[0], 0);
    EXPECT_STREQ(e.name, "G1");
    EXPECT_STREQ(e.description, "トラスモデル");
    EXPECT_STREQ(e.label, "SN400B");
    EXPECT_EQ(e.section[0], 20500.0f);   // E_1, E_2 and σy of the grade
    EXPECT_EQ(e.section[1], 205.0f);
    EXPECT_NEAR(e.section[2], 81.92, 1e-4);
    EXPECT_NEAR(e.section[3], p.i_weak(), 1e-5 * p.i_weak());
    EXPECT_EQ(e.section[4], 23.5f);
    for (int k = 5; k < 13; ++k) EXPECT_EQ(e.section[k], 0.0f) << k;
}

TEST_F(SteelModels, TwoCablesEachWithItsOwnTypeAndLabel)
{
    using namespace mw::members_ui;
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    registration_of(script, 3, 2);
    auto cable = [&script](const char* code, bool brace, const char* type) {
        script.answer_dialog([=](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 242);
            d.set_text(IDC_CABLE_CODE, code);
            if (brace) d.press(IDC_CABLE_BRACE);
            ui::Grid g = d.grid_view(IDC_CABLE_GRID);
            const char* cells[8] = {type, "20500", "205", "12.5", "100", "-50", "300", "-10"};
            for (int c = 0; c < 8; ++c) g.set_text(1, c, cells[c]);
            d.press(ui::IDOK);
            return int(ui::IDCANCEL);
        });
    };
    cable("1", true, "スリップバイリニア");
    cable("2", false, "バイリニア");
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(program.store->counts.n_element, before + 2);
    const mw::ElementRecord& slip = program.store->element(before + 1);
    const mw::ElementRecord& plain = program.store->element(before + 2);
    EXPECT_STREQ(slip.name, "B1");
    EXPECT_EQ(slip.nm_type, 1);
    EXPECT_STREQ(plain.name, "G2");
    EXPECT_EQ(plain.nm_type, 0);   // not the slip cable's code before it
    for (const mw::ElementRecord* e : {&slip, &plain}) {
        EXPECT_EQ(e->m_type, 4);
        EXPECT_EQ(e->unit_flag, 99);
        EXPECT_STREQ(e->description, "ケーブルモデル");
        EXPECT_STREQ(e->label, "");
        const float want[13] = {20500, 205, 12.5f, 100, -50, 0, 0, 0, 0, 0, 300, -10, 0};
        for (int k = 0; k < 13; ++k) EXPECT_EQ(e->section[k], want[k]) << k;
    }
}

TEST_F(SteelModels, ARubberBearingOfTheWorkedExample)
{
    using namespace mw::members_ui;
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    registration_of(script, 4);
    std::string sets;
    script.answer_dialog([&sets](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 240);
        sets = d.text(IDC_QUAKE_SETS);
        const std::pair<int, const char*> in[] = {{IDC_Q_D, "100"}, {IDC_Q_DI, "0"}, {IDC_Q_TR, "0.5"},
                                                  {IDC_Q_NTR, "20"}, {IDC_Q_H, "30"}, {IDC_Q_P, "0"}};
        for (const auto& [id, text] : in) d.set_text(id, text);
        d.press(IDC_QUAKE_CALC);
        d.press(IDC_QUAKE_APPLY);
        d.grid_view(IDC_QUAKE_GRID).set_text(1, 0, "バイリニア");
        d.set_text(IDC_QUAKE_CODE, "B1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(sets, "変更要素なし　");   // the example has no "mensin"
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_EQ(e.m_type, 5);
    EXPECT_EQ(e.unit_flag, 99);
    EXPECT_EQ(e.nm_type, 1);
    EXPECT_STREQ(e.name, "MB1");
    EXPECT_STREQ(e.description, "免震モデル");
    EXPECT_STREQ(e.label, "");
    // A = π D²/4 of the solid bearing; K1 = K2 = Kh of the worked example.
    EXPECT_NEAR(e.section[2], 3.14159265358979 * 100 * 100 / 4, 0.01);
    EXPECT_NEAR(e.section[1], 15.394, 0.001);
    EXPECT_EQ(e.section[1], e.section[3]);
}

TEST_F(SteelModels, AnAnalogyElementMakesItsOneSection)
{
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element;
    const int sections = st.counts.n_fiber_section, params = st.counts.n_section_param;
    const HPlates p;
    ui::ScriptedAsker script;
    registration_of(script, 7);
    script.answer_dialog([](ui::Dialog& d) {
        type_h_section(d, "2");
        return int(ui::IDCANCEL);
    });
    std::string number;
    script.answer_dialog([&number](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 244);
        number = d.text(1055);
        d.set_text(1268, "250");
        d.press(1300);
        d.set_combo_index(1307, 2);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(number, std::to_string(before + 1));
    ASSERT_EQ(st.counts.n_element, before + 1);
    const mw::ElementRecord& e = st.element(before + 1);
    EXPECT_EQ(e.m_type, 31);
    EXPECT_EQ(e.unit_flag, 1);
    EXPECT_STREQ(e.description, "アナロジーモデル");
    EXPECT_STREQ(e.label, "");
    EXPECT_STREQ(e.name, "G2");
    EXPECT_EQ(e.refs[0], sections + 1);
    EXPECT_EQ(e.refs[1], sections + 1);
    EXPECT_EQ(e.refs[2], 0);
    ASSERT_EQ(st.counts.n_fiber_section, sections + 1);
    ASSERT_EQ(st.counts.n_section_param, params + 1);
    const mw::FiberSectionRecord& h = st.fiber_section_array[std::size_t(sections)];
    EXPECT_EQ(h.values[0], 3.0f);
    EXPECT_EQ(h.values[18], float(params + 1));
    EXPECT_EQ(h.values[20], 11.0f);
    // Springs E·A·αx/L and E·I·α/L with α = 1000, L = 250; Np = σy·A.
    const float* r = st.section_param_array[std::size_t(params)].values;
    const double E = 20500, k = 1000.0 / 250;
    EXPECT_EQ(r[2], 13.0f);
    EXPECT_NEAR(r[3], E * p.area() * k, 1e-5 * E * p.area() * k);
    EXPECT_NEAR(r[4], E * p.i_strong() * k, 1e-5 * E * p.i_strong() * k);
    EXPECT_NEAR(r[5], E * p.i_weak() * k, 1e-5 * E * p.i_weak() * k);
    EXPECT_NEAR(r[6], 23.5 * p.area(), 1e-4 * 23.5 * p.area());
}

TEST_F(SteelModels, AVelocityDamperAConnectedDamperAndTheFourControllers)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1035);
        d.set_combo_index(1079, 12);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 506);
        d.set_text(2227, "1");
        d.set_combo_index(2234, 1);   // Voigt
        d.set_combo_index(2096, 2);   // z
        const std::pair<int, const char*> in[] = {{2230, "100"}, {2231, "50"}, {2232, "5"}, {2233, "200"}};
        for (const auto& [id, text] : in) d.set_text(id, text);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& v = program.store->element(before + 1);
    EXPECT_EQ(v.m_type, 6);
    EXPECT_EQ(v.unit_flag, 99);
    EXPECT_STREQ(v.name, "V1");
    EXPECT_STREQ(v.description, "速度依存型制振モデル");
    EXPECT_EQ(v.nm_type, 3);
    const float want[13] = {0, 100, 50, 5, 0, 200, 4, 0, 0, 0, 0, 0, 1};
    for (int k = 0; k < 13; ++k) EXPECT_EQ(v.section[k], want[k]) << k;

    // The model kind is asked again at the next run.
    const std::tuple<int, int, int> kinds[] = {{15, 520, 2326}, {16, 516, 2319}, {17, 517, 2330}, {18, 519, 2321},
                                               {19, 518, 2328}};
    for (const auto& [choice, resource, code_id] : kinds) {
        script.answer_dialog([](ui::Dialog& d) {
            d.press(1051);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        script.answer_dialog([choice = choice](ui::Dialog& d) {
            d.press(1035);
            d.set_combo_index(1079, choice);
            d.press(1261);
            return int(ui::IDOK);
        });
        script.answer_dialog([resource = resource, code_id = code_id](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), resource);
            d.set_text(code_id, "1");
            d.press(ui::IDOK);
            return int(ui::IDCANCEL);
        });
        frame->run_command(ID_ELEMENTS);
    }
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(program.store->counts.n_element, before + 6);
    const mw::ElementRecord& c = program.store->element(before + 2);
    EXPECT_EQ(c.m_type, 9);
    EXPECT_EQ(c.nm_type, 1);
    EXPECT_STREQ(c.name, "R1");
    EXPECT_STREQ(c.description, "パッシブ連結制振");
    // The four controllers: model, name and description of each.
    const struct { int m_type; const char* name; const char* description; } controllers[4] = {
        {150, "AT1", " AMD制振"}, {151, "AM1", "セミアクティブ免振モデル"}, {152, "AB1", "アクティブブレース"},
        {153, "AR1", "アクティブ連結制振モデル"}};
    for (int k = 0; k < 4; ++k) {
        const mw::ElementRecord& a = program.store->element(before + 3 + k);
        EXPECT_EQ(a.m_type, controllers[k].m_type) << k;
        EXPECT_EQ(a.unit_flag, 99) << k;
        EXPECT_STREQ(a.name, controllers[k].name) << k;
        EXPECT_STREQ(a.description, controllers[k].description) << k;
    }
}

// An MTMD designed over two modes of the example: its rows as typed after
// the design, the axial row's stiffness in kN/m, the target frequency and
// bandwidth in words 17 and 18, the damper count as section number 5.
TEST_F(SteelModels, AnMtmdOverTheExampleModes)
{
    mw::app::test::write_two_modes(program);
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    // The TMD, then "材種設定" for a velocity-dependent damper, added after it.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(1078);
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    auto material = [&script](int choice) {
        script.answer_dialog([choice](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 189);
            d.press(1035);
            d.set_combo_index(1079, choice);
            d.press(1261);
            return int(ui::IDOK);
        });
    };
    material(13);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 508);
        d.set_text(2227, "M");
        d.set_text(2237, "2");
        d.set_combo_index(2240, 1);   // excited through the ground
        d.press(1300);
        d.press(2235);
        d.set_text(2238, "0.002");
        d.set_text(2248, "0.02");
        d.set_text(2267, "0.01");
        d.press(2270);
        d.press(1670);
        const std::pair<int, const char*> rows[] = {{2249, "9.8"}, {2252, "2.5"}, {2255, "0.3"}, {2256, "0.1"},
                                                    {2257, "50"},  {2278, "4"},   {2280, "0.2"}, {2254, "1000"}};
        for (const auto& [id, text] : rows) d.set_text(id, text);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    material(12);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 506);
        d.set_text(2227, "2");
        d.set_text(2230, "100");
        d.set_text(2231, "50");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(program.store->counts.n_element, before + 2);
    // The damper after it has no rigid zones of the TMD's frequencies.
    const mw::ElementRecord& next = program.store->element(before + 2);
    EXPECT_STREQ(next.name, "V2");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(next.end_values[k], 0.0f) << k;
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_EQ(e.m_type, 7);
    EXPECT_EQ(e.unit_flag, 99);
    EXPECT_STREQ(e.name, "TM");
    EXPECT_STREQ(e.description, "TMD・MTMD制振");
    EXPECT_EQ(e.nm_type, 1);   // the axial type
    const float want[13] = {9.8f, 2500, 0.3f, 0.1f, 50, 0, 0, 0, 0, 1000, 0, 0, 0};
    for (int k = 0; k < 13; ++k) EXPECT_FLOAT_EQ(e.section[k], want[k]) << k;
    EXPECT_FLOAT_EQ(e.end_values[0], 4.0f);
    EXPECT_FLOAT_EQ(e.end_values[1], 0.2f);
    EXPECT_EQ(e.refs[4], 11);
}

// An arbitrary-type steel beam of one elastic-and-fibre element: its page
// lists the catalogue's H sections, takes a built-up H through the
// registration's own built-up dialog and computes its values; its fibre
// section is the one a steel member of the same plates gets.
// Model 51 of "Scom_M": one elastic-and-fibre element; step 1 of the
// registration picks it for a beam "G3".
void one_steel_element(mw::app::Program& program, ui::ScriptedAsker& script)
{
    using namespace mw::members_ui;
    program.any_models = std::make_shared<mw::AnyModelTable>();
    program.store->counts.n_scom_model = 1;   // as the model list's file output leaves it
    mw::AnyModelSlot& m = program.any_models->models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.name = "鉄骨";
    m.kind[0] = 20;
    program.store->counts.n_scom_model = 1;   // as the model list's file output leaves it
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 203);
        d.set_combo_index(IDC_OPT_MODEL, 0);
        d.set_text(IDC_OPT_LABEL, "3");
        d.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
}

TEST_F(SteelModels, AnArbitraryTypeSteelBeamOfABuiltUpH)
{
    using namespace mw::members_ui;
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element, sections = st.counts.n_fiber_section;
    const HPlates p;
    ui::ScriptedAsker script;
    registration_of(script, 9);
    one_steel_element(program, script);
    std::vector<std::string> names;
    bool db_enabled = true;
    std::string label;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        EXPECT_EQ(sheet.page_count(), 1);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& steel = sheet.page(0);
        steel.set_combo_index(IDC_STEEL_SHAPE, 2);
        if (auto* box = qobject_cast<QComboBox*>(steel.control(IDC_STEEL_NAME)))
            for (int k = 0; k < box->count(); ++k) names.push_back(ui::from_q(box->itemText(k)).value_or("?"));
        steel.press(IDC_STEEL_BUILD_UP);
        db_enabled = steel.control(IDC_STEEL_DB_VALUES)->isEnabled();
        // Another shape drops the built-up section and offers the
        // catalogue's values again; the H is built up once more.
        steel.set_combo_index(IDC_STEEL_SHAPE, 1);
        EXPECT_TRUE(steel.control(IDC_STEEL_DB_VALUES)->isEnabled());
        EXPECT_EQ(steel.checked(IDC_STEEL_DB_VALUES), 1);
        steel.set_combo_index(IDC_STEEL_SHAPE, 2);
        steel.press(IDC_STEEL_BUILD_UP);
        label = steel.text(IDC_STEEL_BUILT_LABEL);
        steel.press(IDC_STEEL_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    for (int k = 0; k < 2; ++k)
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 259);
            const std::pair<int, const char*> in[] = {{1601, "40"}, {1602, "20"}, {1603, "0.8"}, {1604, "1.3"}};
            for (const auto& [id, text] : in) d.set_text(id, text);
            d.press(ui::IDOK);
            return int(ui::IDCANCEL);
        });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "H-200x100x5.5x8");
    EXPECT_FALSE(db_enabled);
    EXPECT_EQ(label, "Ｈ-400.0X200.0X8.0X13.0");
    ASSERT_EQ(st.counts.n_element, before + 1);
    const mw::ElementRecord& e = st.element(before + 1);
    EXPECT_EQ(e.m_type, 51);
    EXPECT_STREQ(e.name, "G3");
    EXPECT_STREQ(e.description, "Ｈ-400.0X200.0X8.0X13.0");
    EXPECT_EQ(e.shape_form, 3);
    EXPECT_NEAR(e.section[2], p.area(), 1e-4);
    EXPECT_NEAR(e.section[4], p.i_strong(), 1e-5 * p.i_strong());
    EXPECT_NEAR(e.section[5], p.i_weak(), 1e-5 * p.i_weak());
    EXPECT_NEAR(e.section[10], 23.5 * p.area(), 1e-3);
    ASSERT_EQ(st.counts.n_fiber_section, sections + 1);
    const mw::FiberSectionRecord& f = st.fiber_section_array[std::size_t(sections)];
    for (int k = 0; k <= 8; ++k) EXPECT_FLOAT_EQ(f.values[k], kSteelMemberFibres[k]) << k;
}

// The same beam of the catalogue's H-400x200x8x13, its values computed
// from the catalogue's dimensions.
TEST_F(SteelModels, AnArbitraryTypeSteelBeamOfACatalogueH)
{
    using namespace mw::members_ui;
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element, sections = st.counts.n_fiber_section;
    const HPlates p;
    ui::ScriptedAsker script;
    registration_of(script, 9);
    one_steel_element(program, script);
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& steel = sheet.page(0);
        steel.set_combo_index(IDC_STEEL_SHAPE, 2);
        auto* box = qobject_cast<QComboBox*>(steel.control(IDC_STEEL_NAME));
        const int row = box ? box->findText(ui::to_q("H-400x200x8x13")) : -1;
        EXPECT_GE(row, 0);
        steel.set_combo_index(IDC_STEEL_NAME, row);
        steel.press(IDC_STEEL_COMPUTED);
        steel.press(IDC_STEEL_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(st.counts.n_element, before + 1);
    const mw::ElementRecord& e = st.element(before + 1);
    EXPECT_STREQ(e.description, "H-400x200x8x13");
    // Its elastic part takes the grade's moduli and the grade's row as a
    // steel member element does.
    EXPECT_EQ(e.section[0], 20500.0f);
    EXPECT_EQ(e.section[1], 7900.0f);
    EXPECT_EQ(e.codes2[0], 0);
    EXPECT_NEAR(e.section[2], p.area(), 1e-4);
    EXPECT_NEAR(e.section[4], p.i_strong(), 1e-5 * p.i_strong());
    ASSERT_EQ(st.counts.n_fiber_section, sections + 1);
    const mw::FiberSectionRecord& f = st.fiber_section_array[std::size_t(sections)];
    for (int k = 0; k <= 8; ++k) EXPECT_FLOAT_EQ(f.values[k], kSteelMemberFibres[k]) << k;
}

// The page opens on "DB値を採用": applied at once on a catalogue H, the
// element takes the catalogue's values of H-400x200x8x13 (A 83.37, J 35.68,
// Ix 23460, Iy 1736 cm4, Zpx 1286, Zpy 266 cm3, as shipped), the plastic
// moments those moduli times the grade's 23.5 kN/cm2, and as its strong
// shear area the catalogue area over the form factor: the web's share,
// between its clear height's area (40 - 2.6) 0.8 and its whole 40 x 0.8.
TEST_F(SteelModels, TheSteelPagesDefaultTakesTheCatalogueValues)
{
    using namespace mw::members_ui;
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element;
    ui::ScriptedAsker script;
    registration_of(script, 9);
    one_steel_element(program, script);
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& steel = sheet.page(0);
        EXPECT_EQ(steel.checked(IDC_STEEL_DB_VALUES), 1);
        steel.set_combo_index(IDC_STEEL_SHAPE, 2);
        auto* box = qobject_cast<QComboBox*>(steel.control(IDC_STEEL_NAME));
        const int row = box ? box->findText(ui::to_q("H-400x200x8x13")) : -1;
        EXPECT_GE(row, 0);
        steel.set_combo_index(IDC_STEEL_NAME, row);
        steel.press(IDC_STEEL_APPLY);
        EXPECT_EQ(steel.text(IDC_PAGE_STATUS), kPageAppliedText);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(st.counts.n_element, before + 1);
    const mw::ElementRecord& e = st.element(before + 1);
    EXPECT_STREQ(e.description, "H-400x200x8x13");
    EXPECT_FLOAT_EQ(e.section[2], 83.37f);
    EXPECT_FLOAT_EQ(e.section[3], 35.68f);
    EXPECT_FLOAT_EQ(e.section[4], 23460.0f);
    EXPECT_FLOAT_EQ(e.section[5], 1736.0f);
    EXPECT_GT(e.section[6], (40 - 2 * 1.3) * 0.8);
    EXPECT_LT(e.section[6], 40 * 0.8);
    EXPECT_FLOAT_EQ(e.section[10], 23.5f * 83.37f);
    EXPECT_FLOAT_EQ(e.section[11], 23.5f * 1286.0f);
    EXPECT_FLOAT_EQ(e.section[12], 23.5f * 266.0f);
}

// An arbitrary-type RC column of one elastic-and-fibre element on the
// database's Fc18 and D19 bars: 3 + 3 + 2 + 2 bars less the four corners
// are 6 bars of 2.865 cm², with the modular ratio 15 of the grade.
// Model 51 of "Scom_M": one elastic-and-fibre element; step 1 of an RC
// registration picks it for a column "C4".
void one_rc_element(mw::app::Program& program, ui::ScriptedAsker& script)
{
    using namespace mw::members_ui;
    program.any_models = std::make_shared<mw::AnyModelTable>();
    program.store->counts.n_scom_model = 1;   // as the model list's file output leaves it
    mw::AnyModelSlot& m = program.any_models->models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.kind[0] = 20;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_OPT_COLUMN);
        d.set_combo_index(IDC_OPT_MODEL, 0);
        d.set_text(IDC_OPT_LABEL, "4");
        d.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
}

// The page's 40 x 60 section with 3 + 3 + 2 + 2 bars of D19.
void type_rc_section(mw::members_ui::ElementPage& rc)
{
    using namespace mw::members_ui;
    rc.set_text(IDC_R_B, "40");
    rc.set_text(IDC_R_D, "60");
    rc.set_combo_index(IDC_R_MAIN, 3);
    ui::Grid bars = rc.grid_view(IDC_R_BAR_GRID);
    bars.set_text(1, 1, "3");
    bars.set_text(1, 2, "3");
}

TEST_F(RegistrationModels, AnArbitraryTypeRcColumnOfTheDatabaseBars)
{
    using namespace mw::members_ui;
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element, sections = st.counts.n_fiber_section;
    ui::ScriptedAsker script;
    registration(script, 1036, 9);
    one_rc_element(program, script);
    std::string first_bar;
    script.answer_dialog([&first_bar](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& rc = sheet.page(0);
        EXPECT_EQ(rc.caption(), "鉄筋ｺﾝｸﾘｰﾄの材料・断面設定");
        if (auto* box = qobject_cast<QComboBox*>(rc.control(IDC_R_MAIN)); box && box->count() > 0)
            first_bar = ui::from_q(box->itemText(0)).value_or("?");
        type_rc_section(rc);
        rc.press(IDC_R_APPLY);
        EXPECT_EQ(rc.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    EXPECT_EQ(first_bar, "D10");
    ASSERT_EQ(st.counts.n_element, before + 1);
    const mw::ElementRecord& e = st.element(before + 1);
    EXPECT_STREQ(e.name, "C4");
    EXPECT_STREQ(e.description, "□-40X60");
    EXPECT_EQ(e.shape_form, 4);
    EXPECT_NEAR(e.section[2], 2400 + 6 * 2.865 * 14, 1e-2);
    ASSERT_EQ(st.counts.n_fiber_section, sections + 1);
}

// The RC page's "履歴設定" through the registration's hysteresis dialog
// (250): it asks for the hoops first; once the dialog's OK has set the
// concrete sets, a later apply keeps them although the hoop pitch changed,
// where an apply without the dialog follows the pitch.
TEST_F(RegistrationModels, TheRcPageHysteresisSettingFreezesTheConcrete)
{
    using namespace mw::members_ui;
    mw::ModelStore& st = *program.store;
    // The concrete values (12..22) of the element's four records.
    auto concrete = [&st](int element) {
        const mw::ElementRecord& e = st.element(element);
        const int first = int(st.fiber_section_array[std::size_t(e.refs[0] - 1)].values[18]);
        std::vector<float> v;
        for (int k = 0; k < 4; ++k)
            for (int w = 12; w <= 22; ++w) v.push_back(st.section_param_array[std::size_t(first - 1 + k)].values[w]);
        return v;
    };
    // One column at `pitch`; with `dialog` the hysteresis dialog's OK at
    // pitch 10 before the pitch is typed.
    auto column = [this](const char* pitch, bool dialog, std::vector<std::string>* messages) {
        ui::ScriptedAsker script;
        registration(script, 1036, 9);
        one_rc_element(program, script);
        if (dialog) {
            script.answer(ui::IDOK);
            script.answer(ui::IDOK);
        }
        int shown = 0;
        script.answer_dialog([&, pitch, dialog](ui::Dialog& d) {
            auto& sheet = static_cast<CO_Set&>(d);
            if (sheet.page_count() != 1) return int(ui::IDCANCEL);
            ElementPage& rc = sheet.page(0);
            type_rc_section(rc);
            rc.press(IDC_R_BOTH);
            rc.set_text(IDC_R_PITCH, "10");
            if (dialog) {
                rc.press(IDC_R_HYSTERESIS);   // no hoop bar chosen
                rc.set_combo_index(IDC_R_SHEAR, 0);
                rc.press(IDC_R_HYSTERESIS);   // no hoop arrangement chosen
                rc.press(IDC_R_TYPE1 + 1);
                rc.press(IDC_R_HYSTERESIS);
            } else {
                rc.press(IDC_R_TYPE1 + 1);
                rc.set_combo_index(IDC_R_SHEAR, 0);
            }
            rc.set_text(IDC_R_PITCH, pitch);
            rc.press(IDC_R_APPLY);
            d.press(ui::IDOK);
            return int(ui::IDCANCEL);
        });
        if (dialog)
            script.answer_dialog([&shown](ui::Dialog& d) {
                EXPECT_EQ(d.resource(), 250);
                ++shown;
                d.press(ui::IDOK);
                return int(ui::IDCANCEL);
            });
        frame->run_command(ID_ELEMENTS);
        if (messages) *messages = script.messages();
        EXPECT_EQ(shown, dialog ? 1 : 0);
    };
    const int before = st.counts.n_element;
    column("10", false, nullptr);
    std::vector<std::string> messages;
    column("20", true, &messages);
    column("20", false, nullptr);
    ASSERT_EQ(st.counts.n_element, before + 3);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"!! せん断補強筋径が選択されていません。", "!! せん断補強筋を選択して下さい。"}));
    const std::vector<float> at10 = concrete(before + 1), frozen = concrete(before + 2), at20 = concrete(before + 3);
    // The dialog hands back the values as it shows them (to its shown
    // digits); the pitch moves the confined core's curve by far more.
    ASSERT_EQ(frozen.size(), at10.size());
    ASSERT_EQ(at20.size(), at10.size());
    int moved = 0;
    for (std::size_t k = 0; k < at10.size(); ++k) {
        const double tolerance = 5e-3 * std::abs(at10[k]) + 1e-6;
        EXPECT_NEAR(frozen[k], at10[k], tolerance) << k;
        if (std::abs(at20[k] - at10[k]) > 10 * tolerance) ++moved;
    }
    EXPECT_GE(moved, 1);
}

// An arbitrary-type isolator of one shear-spring element over the case's
// two isolator sets of "mensin": the page lists them; the modified
// bilinear rule refuses the Kikuchi set (first division count -1) and
// takes the modified bilinear one, whose number its records carry.
TEST_F(RegistrationModels, AnArbitraryTypeIsolatorOverTheCaseIsolatorSets)
{
    using namespace mw::members_ui;
    mw::ModelCase& c = program.model_case;
    c.flag_a[std::size_t(mw::KIND_MENSIN - 1)] = 1;
    c.flag_b[std::size_t(mw::KIND_MENSIN - 1)] = 1;
    mw::IsolationTable sets;
    sets.n = 2;
    sets.title = "sets";
    const char* names[2] = {"HDR", "LRB"};
    for (int k = 0; k < 2; ++k) {
        mw::IsolationElement& e = sets.element[std::size_t(k)];
        e.rows = 1;
        e.type = k == 0 ? 11 : 21;
        e.subtitle = names[k];
        e.row[0] = {k == 0 ? -1 : 1, {2.5f, 1.0f, 0, 0, 0, 0, 0}};
    }
    int status = -1;
    std::string message;
    mw::WRITE_MENSIN(c, sets, status, message);
    ASSERT_EQ(status, 0) << message;
    program.any_models = std::make_shared<mw::AnyModelTable>();
    program.store->counts.n_scom_model = 1;   // as the model list's file output leaves it
    mw::AnyModelSlot& m = program.any_models->models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.kind[0] = 8;
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element, sections = st.counts.n_fiber_section;
    ui::ScriptedAsker script;
    registration(script, 1035, 9);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_OPT_ISOLATOR);
        d.set_combo_index(IDC_OPT_MODEL, 0);
        d.set_text(IDC_OPT_LABEL, "1");
        d.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);   // the Kikuchi set refused
    std::vector<std::string> listed;
    script.answer_dialog([&listed](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& springs = sheet.page(0);
        if (auto* box = qobject_cast<QComboBox*>(springs.control(IDC_SPRING_SETS)))
            for (int k = 0; k < box->count(); ++k) listed.push_back(ui::from_q(box->itemText(k)).value_or("?"));
        ui::Grid g = springs.grid_view(IDC_SPRING_GRID);
        for (int r = 1; r <= 2; ++r) {
            g.set_text(r, 1, "42:修正バイリニア");
            for (int col = 2; col < g.cols(); ++col) g.set_text(r, col, std::to_string(r * 100 + col));
        }
        springs.set_combo_index(IDC_SPRING_SETS, 0);
        springs.press(IDC_SPRING_APPLY);
        springs.set_combo_index(IDC_SPRING_SETS, 1);
        springs.press(IDC_SPRING_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(listed, (std::vector<std::string>{" 1: HDR", " 2: LRB"}));
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{"!!　選択履歴モデルが免震履歴モデルと適合しません。菊池モデルを選択してください。"});
    ASSERT_EQ(st.counts.n_element, before + 1);
    EXPECT_STREQ(st.element(before + 1).name, "M1");
    ASSERT_EQ(st.counts.n_fiber_section, sections + 1);
    const int first = int(st.fiber_section_array[std::size_t(sections)].values[18]);
    EXPECT_FLOAT_EQ(st.section_param_array[std::size_t(first - 1)].values[16], 2.0f);
}

// An arbitrary-type SRC column of one fibre element around the database's
// second pipe (φ-60.5x3.2) on Fc18, four D19 of SD295A and SN400B: the
// section transformed with n - 1 = 14, the axial capacity with the bars'
// yield strength (the secondary bars' taken 1.1 times).
TEST_F(RegistrationModels, AnArbitraryTypeSrcColumnOfTheDatabaseTables)
{
    using namespace mw::members_ui;
    program.any_models = std::make_shared<mw::AnyModelTable>();
    program.store->counts.n_scom_model = 1;   // as the model list's file output leaves it
    mw::AnyModelSlot& m = program.any_models->models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.kind[0] = 20;
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element;
    ui::ScriptedAsker script;
    registration(script, 1037, 9);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_OPT_COLUMN);
        d.set_combo_index(IDC_OPT_MODEL, 0);
        d.set_text(IDC_OPT_LABEL, "5");
        d.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& src = sheet.page(0);
        EXPECT_EQ(src.caption(), "鉄骨鉄筋コンクリートの材料・断面設定");
        src.set_combo_index(IDC_SRC_SHAPE, 0);
        EXPECT_EQ(src.combo_index(IDC_SRC_X_SIZE), 1);
        src.set_text(IDC_SRC_B, "40");
        src.set_text(IDC_SRC_D, "40");
        src.set_combo_index(IDC_SRC_MAIN, 3);
        src.set_combo_index(IDC_SRC_SHEAR, 0);
        ui::Grid bars = src.grid_view(IDC_SRC_BAR_GRID);
        for (int c = 1; c <= 4; ++c) bars.set_text(1, c, "2");
        src.press(IDC_SRC_APPLY);
        EXPECT_EQ(src.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(st.counts.n_element, before + 1);
    const mw::ElementRecord& e = st.element(before + 1);
    EXPECT_STREQ(e.name, "C5");
    const double pi = 3.14159265358979, r = 6.05 / 2, t = 0.32, a = 2.865;
    const double pipe = pi * (r * r - (r - t) * (r - t));
    EXPECT_NEAR(e.section[2], 1600 + 14 * (4 * a + pipe), 1e-2);
    EXPECT_NEAR(e.section[10], 23.5 * pipe + (1600 - 4 * a) * 1.8 + double(1.1f) * 29.5 * 4 * a, 0.5);
}

// One H-400x200x8x13 of the database gives one set of values: an SRC
// column of the SRC section dialog (192) and one of the arbitrary-type
// SRC page (237), each opening on "DB値を採用", both 60 x 80 on Fc18 with
// three D19 of SD295A on each face, the H upright (pattern 2). The area is
// the concrete's with the bars and the catalogue's 83.37 cm2 of the H
// (not its plates' 81.92) taken n - 1 = 14 times more; the strong-axis
// plastic moment adds 23.5 kN/cm2 times the catalogue's Zpx 1286 cm3.
TEST_F(RegistrationModels, OneCatalogueHGivesOneSetOfValuesOnTheSrcDialogAndPage)
{
    using namespace mw::members_ui;
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element;
    auto bars = [](ui::Grid g) {
        for (int c = 1; c <= 4; ++c) {
            g.set_text(1, c, "3");
            g.set_text(4, c, "6");
        }
    };
    auto pick_h = [](ui::Dialog& d, int shape, int size) {
        d.set_combo_index(shape, 2);
        auto* box = qobject_cast<QComboBox*>(d.control(size));
        const int row = box ? box->findText(ui::to_q("H-400x200x8x13")) : -1;
        ASSERT_GE(row, 0);
        d.set_combo_index(size, row);
    };
    // The member model of the material dialog's first row: elastic (1).
    for (CatalogueTable& t : program.catalogues.tables)
        if (t.name == "モデル") t.rows[0][2] = "1";
    ui::ScriptedAsker script;
    // The SRC section dialog of an elastic SRC column.
    registration(script, 1037, 0);
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 192);
        EXPECT_EQ(d.checked(1222), 1);
        EXPECT_TRUE(d.enabled(1222));
        d.set_text(1210, "1");
        d.press(1202);
        d.set_text(1199, "60");
        d.set_text(1198, "80");
        d.set_combo_index(1211, 3);
        d.set_combo_index(1213, 0);
        bars(d.grid_view(1197));
        pick_h(d, 1214, 1216);
        d.press(1204);
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(st.counts.n_element, before + 1);

    // The arbitrary-type SRC page of one inner element.
    registration(script, 1037, 9);
    one_rc_element(program, script);
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& src = sheet.page(0);
        EXPECT_EQ(src.checked(IDC_SRC_FROM_TABLE), 1);
        src.set_text(IDC_SRC_B, "60");
        src.set_text(IDC_SRC_D, "80");
        src.set_combo_index(IDC_SRC_MAIN, 3);
        src.set_combo_index(IDC_SRC_SHEAR, 0);
        bars(src.grid_view(IDC_SRC_BAR_GRID));
        pick_h(src, IDC_SRC_SHAPE, IDC_SRC_X_SIZE);
        src.press(IDC_SRC_PATTERN1 + 1);
        src.press(IDC_SRC_APPLY);
        EXPECT_EQ(src.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(st.counts.n_element, before + 2);

    const mw::ElementRecord& dialog = st.element(before + 1);
    const mw::ElementRecord& page = st.element(before + 2);
    EXPECT_STREQ(dialog.description, "H-400x200x8x13");
    const double a19 = 2.865, bars_area = 8 * a19;   // 3 a face, the corners counted once
    EXPECT_NEAR(dialog.section[2], 4800 + 14 * (bars_area + 83.37), 1e-2);
    for (int k : {2, 3, 4, 5, 6, 7, 10, 11, 12}) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(page.section[k], dialog.section[k]);
    }
    EXPECT_GT(dialog.section[11], 23.5 * 1286.0);
}

// An arbitrary-type timber beam of the second species at its "1級" as the
// material dialog chose them: the page's blocks take that species'
// modulus less 100 and its grade's strengths.
TEST_F(RegistrationModels, AnArbitraryTypeTimberBeamOfTheChosenSpecies)
{
    using namespace mw::members_ui;
    for (CatalogueTable& t : program.catalogues.tables)
        if (t.name == "木質　樹種") {
            // ID, 名称, E, Fc, Ft, Fb, Fs, 比重, Pt 特級/1級/2級, Pc 特級/1級/2級
            t.rows = {{"1", "べいまつ", "12000", "0", "0", "0", "0", "0", "2.4", "1.8", "1.5", "2.7", "2.1", "1.8"},
                      {"2", "ｿ連からまつ", "10000", "0", "0", "0", "0", "0", "2.0", "1.6", "1.2", "2.5", "1.9", "1.6"}};
        }
    program.any_models = std::make_shared<mw::AnyModelTable>();
    program.store->counts.n_scom_model = 1;   // as the model list's file output leaves it
    mw::AnyModelSlot& m = program.any_models->models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.kind[0] = 2;
    mw::ModelStore& st = *program.store;
    st.counts.n_scom_model = 1;   // as the model list's file output leaves it
    const int before = st.counts.n_element;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        d.press(1039);
        d.set_combo_index(1078, 1);
        d.set_combo_index(1343, 1);
        d.set_combo_index(1079, 9);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.set_combo_index(IDC_OPT_MODEL, 0);
        d.set_text(IDC_OPT_LABEL, "6");
        d.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    std::string modulus, pt, species;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& wood = sheet.page(0);
        wood.set_text(IDC_WOOD_B, "10");
        wood.set_text(IDC_WOOD_D, "30");
        wood.set_text(IDC_WOOD_DIVISIONS, "2");
        wood.set_text(IDC_WOOD_BLOCKS, "2");
        wood.press(IDC_WOOD_DEFINE);
        ui::Grid g = wood.grid_view(IDC_WOOD_GRID);
        species = g.text(1, 1);
        modulus = g.text(1, 3);
        pt = g.text(1, 11);
        wood.press(IDC_WOOD_APPLY);
        EXPECT_EQ(wood.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    EXPECT_EQ(species, "ｿ連からまつ");
    EXPECT_EQ(modulus, "9900");
    EXPECT_EQ(pt, "1.60");
    ASSERT_EQ(st.counts.n_element, before + 1);
    EXPECT_STREQ(st.element(before + 1).description, "□-10X30");
}

}  // namespace

// ---- The spring page's RC spring dialogs ------------------------------------

namespace rc_springs {

using namespace mw::members_ui;

// Model 51: an RC section (a wall page for a wall) and an RC spring whose
// node codes list a y shear and a z bending spring.
void rc_and_spring(mw::app::Program& program)
{
    program.any_models = std::make_shared<mw::AnyModelTable>();
    program.store->counts.n_scom_model = 1;
    mw::AnyModelSlot& m = program.any_models->models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 2;
    m.kind[0] = 20;
    m.kind[1] = 6;
    m.dof[1] = {0, 1, 0, 0, 0, 1};
    m.dof[2] = {0, 1, 0, 0, 0, -1};
}

// The registration's "追加" then OK, the RC material (a wall when `wall`)
// and step 1 of the arbitrary-type element as member `part` (1255 beam,
// 1256 column, 1508 wall).
void rc_member(ui::ScriptedAsker& script, bool wall, int part)
{
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([wall](ui::Dialog& d) {
        d.press(1036);
        if (wall) d.press(1665);
        d.set_combo_index(1079, 9);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([part](ui::Dialog& d) {
        d.press(part);
        d.set_combo_index(IDC_OPT_MODEL, 0);
        d.set_text(IDC_OPT_LABEL, "7");
        ui::Grid g = d.grid_view(IDC_OPT_GRID);
        g.set_text(1, 2, "1");
        g.set_text(2, 2, "2");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
}

// A rectangular wall 20 x 600 x 300 of D10 at 20 cm, no boundary columns.
void type_wall(ElementPage& wall)
{
    wall.set_text(IDC_SW_B, "20");
    wall.set_text(IDC_SW_D, "600");
    wall.set_text(IDC_SW_H, "300");
    wall.set_text(IDC_SW_PITCH, "20");
    wall.set_combo_index(IDC_SW_VERTICAL, 0);
    wall.set_combo_index(IDC_SW_HORIZONTAL, 0);
    wall.press(IDC_SW_NO_LEFT);
    wall.press(IDC_SW_NO_RIGHT);
    wall.set_combo_index(IDC_SW_ARRANGEMENT, 0);
    wall.press(IDC_SW_APPLY);
}

std::vector<std::string> cells(ui::Grid g, int row)
{
    std::vector<std::string> v;
    for (int c = 2; c < mw::kSpringColumns; ++c) v.push_back(g.text(row, c));
    return v;
}

}  // namespace rc_springs

// Which detail buttons the spring page shows: an RC wall its three wall
// springs, a column the shear strength, a beam the shear strength and the
// beam bending spring; the wood joints for none of them.
TEST_F(RegistrationModels, TheSpringPageShowsTheRcSpringsOfItsMember)
{
    using namespace rc_springs;
    struct Case {
        const char* member;
        bool wall;
        int part;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"wall", true, IDC_OPT_WALL, {IDC_SPRING_WALL_AXIAL, IDC_SPRING_WALL_BENDING, IDC_SPRING_WALL_SHEAR}},
        {"column", false, IDC_OPT_COLUMN, {IDC_SPRING_RC_SHEAR}},
        {"beam", false, IDC_OPT_BEAM, {IDC_SPRING_RC_SHEAR, IDC_SPRING_BEAM_BENDING}},
    };
    const int buttons[] = {IDC_SPRING_RC_SHEAR,   IDC_SPRING_WALL_AXIAL, IDC_SPRING_WALL_BENDING, IDC_SPRING_WALL_SHEAR,
                           IDC_SPRING_BEAM_BENDING, IDC_SPRING_PIN,      IDC_SPRING_NAILING,      IDC_SPRING_HOLD_DOWN};
    for (const Case& c : cases) {
        rc_and_spring(program);
        ui::ScriptedAsker script;
        rc_member(script, c.wall, c.part);
        std::vector<int> shown;
        script.answer_dialog([&](ui::Dialog& d) {
            auto& sheet = static_cast<CO_Set&>(d);
            if (sheet.page_count() != 2) return int(ui::IDCANCEL);
            ElementPage& springs = sheet.page(1);
            for (int id : buttons)
                if (springs.control(id)->isVisibleTo(&springs)) shown.push_back(id);
            return int(ui::IDCANCEL);
        });
        frame->run_command(ID_ELEMENTS);
        EXPECT_EQ(shown, c.shown) << c.member;
    }
}

// A timber member's spring page: the drift-pin joint computes from what is
// typed, while the side-plate nailing and the hold-down read tables the
// reference database does not fill: their buttons are disabled and the
// page says which values are missing and what to type instead.
TEST_F(RegistrationModels, TheTimberSpringPageSaysWhatItsJointTablesLack)
{
    using namespace mw::members_ui;
    program.any_models = std::make_shared<mw::AnyModelTable>();
    program.store->counts.n_scom_model = 1;
    mw::AnyModelSlot& m = program.any_models->models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 2;
    m.kind[0] = 2;
    m.kind[1] = 5;
    m.dof[1] = {0, 1, 0, 0, 0, 1};
    m.dof[2] = {0, 1, 0, 0, 0, -1};
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        d.press(1039);
        d.set_combo_index(1079, 9);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_OPT_BEAM);
        d.set_combo_index(IDC_OPT_MODEL, 0);
        d.set_text(IDC_OPT_LABEL, "8");
        ui::Grid g = d.grid_view(IDC_OPT_GRID);
        g.set_text(1, 2, "1");
        g.set_text(2, 2, "2");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    bool seen = false;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        ElementPage& springs = sheet.page(1);
        seen = true;
        EXPECT_TRUE(springs.enabled(IDC_SPRING_PIN));
        EXPECT_FALSE(springs.enabled(IDC_SPRING_NAILING));
        EXPECT_FALSE(springs.enabled(IDC_SPRING_HOLD_DOWN));
        EXPECT_TRUE(springs.control(IDC_SPRING_JOINT_NOTE)->isVisibleTo(&springs));
        const std::string note = springs.text(IDC_SPRING_JOINT_NOTE);
        EXPECT_NE(note.find(side_plate_unavailable({})), std::string::npos) << note;
        EXPECT_NE(note.find(hold_down_unavailable({})), std::string::npos) << note;
        EXPECT_NE(note.find("表に直接入力して下さい"), std::string::npos) << note;
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(seen);
}

// The RC page's "選択断面図" follows its shape, slab side and walls: a T
// beam with its slab on the left, then a spandrel wall at the beam's
// centre confirmed in the wall dialog, whose own picture waits for both
// the walls' kind and position; each state's picture control as the
// page's table gives it, the picture drawn in the page.
TEST_F(RegistrationModels, TheRcPagesPictureFollowsItsShapeSlabAndWalls)
{
    using namespace mw::members_ui;
    using namespace rc_springs;
    rc_and_spring(program);
    ui::ScriptedAsker script;
    rc_member(script, false, IDC_OPT_BEAM);
    std::vector<int> pictures, wall_pictures;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        auto& rc = static_cast<CO_R&>(sheet.page(0));
        auto* shown = qobject_cast<QLabel*>(rc.control(IDC_R_PICTURE));
        EXPECT_TRUE(shown && !shown->pixmap().isNull());
        pictures.push_back(rc.picture());
        const QImage rectangle = shown ? shown->pixmap().toImage() : QImage();
        rc.press(IDC_R_TEE);
        pictures.push_back(rc.picture());
        rc.press(IDC_R_LEFT);
        pictures.push_back(rc.picture());
        EXPECT_NE(shown ? shown->pixmap().toImage() : QImage(), rectangle);
        rc.press(IDC_R_WALLS);
        rc.press(IDC_R_WALL_SETTINGS);
        pictures.push_back(rc.picture());
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        auto& walls = static_cast<CR_KoshiKabe&>(d);
        EXPECT_EQ(d.resource(), 385);
        wall_pictures.push_back(walls.picture());
        d.press(IDC_KK_SPANDREL);
        wall_pictures.push_back(walls.picture());   // no position yet
        d.press(IDC_KK_CENTRE);
        wall_pictures.push_back(walls.picture());
        d.set_combo_index(1550, 0);
        d.set_combo_index(1536, 0);
        d.set_combo_index(1537, 0);
        d.set_combo_index(1538, 0);
        d.set_text(1539, "20");
        d.set_text(1540, "15");
        d.set_text(1542, "100");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    // A rectangle; a T with its slab on both sides, as the page opens; on
    // the left; with the spandrel wall at the centre.
    EXPECT_EQ(pictures, (std::vector<int>{2013, 2015, 2017, 1958}));
    EXPECT_EQ(wall_pictures, (std::vector<int>{2017, 2017, 1958}));
}

// A wall's axial spring: the dialog opens over the wall the wall page
// applied, and after its OK the elastic unloading rule of a row takes its
// Kt_1, Kt_2, Ny (typed: 700), Nc_1, Kc_1, Kc_2 in columns 2..7, then
// zeros; the apply stores them in words 13..18. Cancel leaves the row's
// values as they were.
TEST_F(RegistrationModels, AWallAxialSpringFromItsDialog)
{
    using namespace rc_springs;
    rc_and_spring(program);
    mw::ModelStore& st = *program.store;
    const int params = st.counts.n_section_param;
    ui::ScriptedAsker script;
    rc_member(script, true, IDC_OPT_WALL);
    std::vector<std::string> shown, row, after_cancel, summary;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        type_wall(sheet.page(0));
        EXPECT_TRUE(sheet.select_page(1));
        ElementPage& springs = sheet.page(1);
        springs.press(IDC_SPRING_WALL_AXIAL);
        ui::Grid g = springs.grid_view(IDC_SPRING_GRID);
        g.set_text(1, 1, "36:弾性除荷モデル");
        row = cells(g, 1);
        springs.press(IDC_SPRING_WALL_AXIAL);   // cancelled
        g.set_text(1, 1, "33:Degrading_Tri_linear型");
        g.set_text(1, 1, "36:弾性除荷モデル");
        after_cancel = cells(g, 1);
        g.set_text(2, 1, "33:Degrading_Tri_linear型");
        for (int c = 2; c <= 10; ++c) g.set_text(2, c, "1");
        springs.press(IDC_SPRING_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 300);
        summary = {d.text(1520)};
        d.set_text(1549, "700");
        for (int id : {1547, 1548, 1549, 1550, 1551, 1552}) shown.push_back(d.text(id));
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 300);
        d.set_text(1549, "1");
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    EXPECT_EQ(summary, std::vector<std::string>{"壁厚 b： 20 cm"});
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[2], "700");
    EXPECT_EQ(shown[3], "-1");   // elastic in compression
    std::vector<double> expected;
    for (const std::string& t : shown) expected.push_back(std::stod(t));
    ASSERT_EQ(row.size(), 11u);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(std::stod(row[k]), expected[k], 1e-5 * std::abs(expected[k])) << k;
    for (std::size_t k = 6; k < 11; ++k) EXPECT_EQ(row[k], "0") << k;
    EXPECT_EQ(after_cancel, row);
    // The wall's own four records, then the spring's six: row 1's record.
    ASSERT_GE(st.counts.n_section_param, params + 4 + 6);
    const mw::SectionParamRecord& r = st.section_param_array[std::size_t(params + 4)];
    EXPECT_FLOAT_EQ(r.values[2], 36.0f);
    EXPECT_FLOAT_EQ(r.values[15], 700.0f);
    EXPECT_FLOAT_EQ(r.values[16], -1.0f);
}

// A wall's bending spring: after the dialog's "計算" and OK the degrading
// trilinear rule of the z bending row takes its K_1, K_2, K_3, Mc, My (as
// the dialog shows them, Mc = My / 3 by default) and zeros for the
// solver's terms it did not compute. Each stiffness is its multiplier
// times k = 4 Ec I / h, as the labels say: K_1 = 100 k, K_2 = 0.2 k,
// K_3 = 0.001 k at the defaults, so K_2 is 0.002 K_1, not 0.2 K_1.
TEST_F(RegistrationModels, AWallBendingSpringFromItsDialog)
{
    using namespace rc_springs;
    rc_and_spring(program);
    ui::ScriptedAsker script;
    rc_member(script, true, IDC_OPT_WALL);
    std::vector<std::string> shown, row;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        type_wall(sheet.page(0));
        EXPECT_TRUE(sheet.select_page(1));
        ElementPage& springs = sheet.page(1);
        springs.press(IDC_SPRING_WALL_BENDING);
        ui::Grid g = springs.grid_view(IDC_SPRING_GRID);
        g.set_text(2, 1, "33:Degrading_Tri_linear型");
        row = cells(g, 2);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 301);
        std::vector<std::string> labels;
        for (QLabel* l : d.findChildren<QLabel*>()) labels.push_back(ui::from_q(l->text()).value_or(""));
        for (const char* said : {"k = 4EcI / h（Ec：コンクリートのヤング係数、I：使用断面の断面二次モーメント、h：壁の高さ）",
                                 "第一剛性 K_1 =倍率×k：", "第二剛性 K_2 =α2×k：", "第三剛性 K_3 =α3×k ："})
            EXPECT_NE(std::find(labels.begin(), labels.end(), said), labels.end()) << said;
        for (const char* gone : {"第二剛性 K_2 =α2×K_1：", "第三剛性 K_3=α3×K_1 ："})
            EXPECT_EQ(std::find(labels.begin(), labels.end(), gone), labels.end()) << gone;
        d.press(1590);
        for (int id : {1558, 1559, 1560, 1561, 1562}) shown.push_back(d.text(id));
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(shown.size(), 5u);
    ASSERT_EQ(row.size(), 11u);
    for (std::size_t k = 0; k < 5; ++k) {
        const double v = std::stod(shown[k]);
        EXPECT_NEAR(std::stod(row[k]), v, 1e-5 * std::abs(v)) << k;
    }
    EXPECT_NEAR(std::stod(shown[3]), std::stod(shown[4]) / 3, 1e-4 * std::stod(shown[4]));
    EXPECT_GT(std::stod(shown[4]), 0);
    for (std::size_t k = 8; k < 11; ++k) EXPECT_EQ(row[k], "0") << k;
    const double k = std::stod(shown[0]) / 100;
    EXPECT_NEAR(std::stod(shown[1]), 0.2 * k, 1e-5 * k);
    EXPECT_NEAR(std::stod(shown[2]), 0.001 * k, 1e-5 * k);
}

// A wall's shear spring: after "計算" and OK the origin-oriented rule of
// the y shear row takes K_1 = G b D / (1.2 h) of the wall part (20 x 600,
// h 300, G of the first concrete grade), K_2 = 0.1 K_1, K_3 = -0.05 K_1,
// then Qc, Qy, Qu with Qc = Qy / 2 and Qu = 0.3 Qy.
TEST_F(RegistrationModels, AWallShearSpringFromItsDialog)
{
    using namespace rc_springs;
    rc_and_spring(program);
    ui::ScriptedAsker script;
    rc_member(script, true, IDC_OPT_WALL);
    std::vector<std::string> row;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        type_wall(sheet.page(0));
        EXPECT_TRUE(sheet.select_page(1));
        ElementPage& springs = sheet.page(1);
        springs.press(IDC_SPRING_WALL_SHEAR);
        ui::Grid g = springs.grid_view(IDC_SPRING_GRID);
        g.set_text(1, 1, "31:原点指向型");
        row = cells(g, 1);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 302);
        d.press(1590);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    double g = 0;
    for (const CatalogueTable& t : program.catalogues.tables)
        if (t.name == "材料　コンクリート" && !t.rows.empty())
            for (std::size_t k = 0; k < t.columns.size(); ++k)
                if (t.columns[k] == "G") g = std::stod(t.rows[0][k]);
    ASSERT_EQ(row.size(), 11u);
    const double k1 = g * 20 * 600 / (1.2 * 300);
    EXPECT_NEAR(std::stod(row[0]), k1, 1e-5 * k1);
    EXPECT_NEAR(std::stod(row[1]), 0.1 * k1, 1e-5 * k1);
    EXPECT_NEAR(std::stod(row[2]), -0.05 * k1, 1e-5 * k1);
    const double qy = std::stod(row[4]);
    EXPECT_GT(qy, 0);
    EXPECT_NEAR(std::stod(row[3]), 0.5 * qy, 1e-4 * qy);
    EXPECT_NEAR(std::stod(row[5]), 0.3 * qy, 1e-4 * qy);
    for (std::size_t k = 8; k < 11; ++k) EXPECT_EQ(row[k], "0") << k;
}

// A beam's bending spring: the dialog's recalculation over the beam the RC
// page applied (40 x 60, 3 + 3 D19, Iy = 40·60³/12 + (n - 1)·6·2.865·24²
// with n = 15) at L = 400 and My 300 below, 450 above gives K_1 = 100 ·
// 4 EI / L and Mc = My / 3; the asymmetric rule takes K_1, K_2, K_3, the
// upper Mc, My and the lower Mc, My.
TEST_F(RegistrationModels, ABeamBendingSpringFromItsDialog)
{
    using namespace rc_springs;
    rc_and_spring(program);
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element;
    ui::ScriptedAsker script;
    rc_member(script, false, IDC_OPT_BEAM);
    std::vector<std::string> row, before_dialog;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        ElementPage& rc = sheet.page(0);
        type_rc_section(rc);
        rc.press(IDC_R_APPLY);
        EXPECT_TRUE(sheet.select_page(1));
        ElementPage& springs = sheet.page(1);
        ui::Grid g = springs.grid_view(IDC_SPRING_GRID);
        g.set_text(2, 1, "35:非対称Degrading_Tri_linear型");
        before_dialog = cells(g, 2);
        springs.press(IDC_SPRING_BEAM_BENDING);
        g.set_text(2, 1, "33:Degrading_Tri_linear型");
        g.set_text(2, 1, "35:非対称Degrading_Tri_linear型");
        row = cells(g, 2);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 337);
        d.set_text(1568, "400");
        d.set_text(1672, "300");
        d.set_text(1571, "450");
        d.press(1670);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(st.counts.n_element, before);   // the sheet was cancelled
    EXPECT_EQ(before_dialog, (std::vector<std::string>{"", "", "", "", "", "0", "0", "0", "0", "0", "0"}));
    ASSERT_EQ(row.size(), 11u);
    const double iy = 40.0 * 60 * 60 * 60 / 12 + 14 * 6 * 2.865 * 24 * 24;
    const double ec = std::stod(row[0]) / (100 * 4 * iy / 400);   // the concrete's E the stiffness implies
    EXPECT_NEAR(ec, 2270, 30);   // Fc 24's Young's modulus
    EXPECT_NEAR(std::stod(row[1]) / std::stod(row[0]), 0.1 / 100, 1e-7);
    EXPECT_NEAR(std::stod(row[2]) / std::stod(row[0]), 0.001 / 100, 1e-9);
    EXPECT_NEAR(std::stod(row[3]), 150, 1e-3);
    EXPECT_NEAR(std::stod(row[4]), 450, 1e-3);
    EXPECT_NEAR(std::stod(row[5]), 100, 1e-3);
    EXPECT_NEAR(std::stod(row[6]), 300, 1e-3);
    for (std::size_t k = 7; k < 11; ++k) EXPECT_EQ(row[k], "0") << k;
}

// A column's shear strength: the dialog opens over the section the RC page
// applied; after its calculation and OK the origin-oriented rule of the y-shear row takes the y block, and the apply
// stores the rule as 34 (the dialog's result) with its direction 2.
TEST_F(RegistrationModels, AColumnShearSpringFromItsDialog)
{
    using namespace rc_springs;
    rc_and_spring(program);
    mw::ModelStore& st = *program.store;
    const int before = st.counts.n_element, params = st.counts.n_section_param;
    ui::ScriptedAsker script;
    rc_member(script, false, IDC_OPT_COLUMN);
    std::vector<std::string> row;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        ElementPage& rc = sheet.page(0);
        type_rc_section(rc);
        rc.press(IDC_R_TYPE1 + 1);
        rc.set_combo_index(IDC_R_SHEAR, 0);
        rc.press(IDC_R_APPLY);
        EXPECT_TRUE(sheet.select_page(1));
        ElementPage& springs = sheet.page(1);
        springs.press(IDC_SPRING_RC_SHEAR);
        ui::Grid g = springs.grid_view(IDC_SPRING_GRID);
        g.set_text(1, 1, "31:原点指向型");
        row = cells(g, 1);
        g.set_text(2, 1, "33:Degrading_Tri_linear型");
        for (int c = 2; c <= 10; ++c) g.set_text(2, c, "1");
        springs.press(IDC_SPRING_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 282);
        d.press(1700);   // the weak (y) direction
        d.set_text(1702, "300");
        d.press(1718);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(st.counts.n_element, before + 1);
    ASSERT_EQ(row.size(), 11u);
    // K_1 = G A_t / (1.2 L) over the page's transformed area A_t = 40·60 +
    // (n - 1)·6·2.865 (n = 15) at the clear span L = 300, G that of the
    // first concrete grade (the material dialog's choice); break points
    // rising Qc < Qy.
    for (std::size_t k = 0; k < 11; ++k) EXPECT_FALSE(row[k].empty()) << k;
    const mw::ElementRecord& e = st.element(before + 1);
    const double at = 40 * 60 + 14 * 6 * 2.865;
    EXPECT_NEAR(e.section[2], at, 1e-2);
    double g = 0;
    for (const CatalogueTable& t : program.catalogues.tables)
        if (t.name == "材料　コンクリート" && !t.rows.empty())
            for (std::size_t k = 0; k < t.columns.size(); ++k)
                if (t.columns[k] == "G") g = std::stod(t.rows[0][k]);
    EXPECT_NEAR(std::stod(row[0]), g * at / (1.2 * 300), 1e-4 * std::stod(row[0]));
    EXPECT_GT(std::stod(row[0]), std::stod(row[1]));
    EXPECT_GT(std::stod(row[4]), std::stod(row[3]));
    EXPECT_GT(std::stod(row[4]), 0);
    ASSERT_GE(st.counts.n_section_param, params + 4 + 6);
    const mw::SectionParamRecord& r = st.section_param_array[std::size_t(params + 4)];
    EXPECT_FLOAT_EQ(r.values[2], 34.0f);
    EXPECT_FLOAT_EQ(r.values[3], 2.0f);
    EXPECT_FLOAT_EQ(r.values[13], float(std::stod(row[0])));
    EXPECT_FLOAT_EQ(r.values[6], 40.0f);   // the RC page's beam width
}

// A beam's spandrel and hanging walls, set through the RC page's "壁設定"
// (both walls 15 thick and 90 high, staggered D10 at 20, the first bar
// grade), reach its shear spring: the dialog's equivalent width over the
// beam and its walls, (90 x 15 + 60 x 40 + 90 x 15) / (60 + 90 + 90) =
// 21.25, and the spandrel's bar ratio, two legs of D10 (0.7133 cm2) at 20
// in its 15: 2 x 0.7133 / 300.
TEST_F(RegistrationModels, ABeamsWallsReachItsShearSpring)
{
    using namespace rc_springs;
    rc_and_spring(program);
    ui::ScriptedAsker script;
    rc_member(script, false, IDC_OPT_BEAM);
    std::string shown_thickness, shown_height;
    bool walls_offered = false;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        ElementPage& rc = sheet.page(0);
        walls_offered = rc.enabled(IDC_R_WALLS) && !rc.enabled(IDC_R_WALL_SETTINGS);
        type_rc_section(rc);
        rc.press(IDC_R_WALLS);
        EXPECT_TRUE(rc.enabled(IDC_R_WALL_SETTINGS));
        rc.press(IDC_R_WALL_SETTINGS);
        shown_thickness = rc.text(IDC_R_SPANDREL_T);
        shown_height = rc.text(IDC_R_HANGING_H);
        rc.press(IDC_R_APPLY);
        EXPECT_TRUE(sheet.select_page(1));
        sheet.page(1).press(IDC_SPRING_RC_SHEAR);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 385);
        d.press(1791);   // "腰壁+垂れ壁"
        d.press(1792);   // "中央"
        for (int base : {0, 1}) {
            const int material = base ? 1551 : 1550, vertical = base ? 1543 : 1536, horizontal = base ? 1544 : 1537;
            const int arrangement = base ? 1545 : 1538, pitch = base ? 1546 : 1539, thickness = base ? 1547 : 1540;
            const int height = base ? 1549 : 1542;
            d.set_combo_index(material, 0);
            d.set_combo_index(vertical, 0);
            d.set_combo_index(horizontal, 0);
            d.set_combo_index(arrangement, 1);
            d.set_text(pitch, "20");
            d.set_text(thickness, "15");
            d.set_text(height, "90");
        }
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return int(ui::IDOK);
    });
    std::string be, pwe;
    bool wall_fields = false;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 282);
        wall_fields = d.enabled(1740);
        be = d.text(1740);
        pwe = d.text(1749);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    EXPECT_TRUE(walls_offered);
    EXPECT_EQ(shown_thickness, "15");
    EXPECT_EQ(shown_height, "90");
    EXPECT_TRUE(wall_fields);
    EXPECT_NEAR(std::stod(be), 21.25, 1e-3);
    EXPECT_NEAR(std::stod(pwe), 2 * 0.7133 / 300, 1e-6);
}

namespace {

// A rectangle B x H as an arbitrary-type special section: one
// quadrilateral from the origin, y to B and z down to -H.
void store_rectangle_section(mw::ModelStore& s)
{
    mw::ArbSectionDefinition rect;
    rect.title = "矩形";
    rect.names = {"B", "H"};
    mw::ArbSectionParamRecord q;
    const int ys[4][2] = {{0, 0}, {1, 1}, {1, 1}, {0, 0}}, zs[4][2] = {{0, 0}, {0, 0}, {2, -1}, {2, -1}};
    for (int k = 0; k < 4; ++k) {
        q.words[k] = 1;
        q.words[16 + 3 * k] = ys[k][0] == 0 ? 1 : ys[k][0];
        q.set_real(4 + 3 * k, float(ys[k][1]));
        q.words[28 + k] = 1;
        q.words[44 + 3 * k] = zs[k][0] == 0 ? 2 : zs[k][0];
        q.set_real(32 + 3 * k, float(zs[k][1]));
    }
    q.words[56] = 2;
    q.words[57] = 3;
    rect.quads = {q};
    ASSERT_EQ(mw::store_arb_section(s, mw::open_arb_section_slot(s), true, "断面", rect), 0);
}

// The steel page's "任意型特殊": without a special section the shape is
// refused with its message; with the rectangle 30 x 60 chosen through the
// choice dialog (Cancel first, which leaves the page unchanged) the
// element takes its properties about the origin, A = 1800, Iy = B H³/3,
// Iz = B³ H/3, As = A/1.2, Np = F A, and its fibre header names the
// section (101) with its two parameters.
TEST_F(SteelModels, AnArbitraryTypeSteelBeamOfASpecialSection)
{
    using namespace mw::members_ui;
    mw::ModelStore& st = *program.store;
    {
        ui::ScriptedAsker script;
        registration_of(script, 9);
        one_steel_element(program, script);
        script.answer(ui::IDOK);
        script.answer_dialog([](ui::Dialog& d) {
            auto& sheet = static_cast<CO_Set&>(d);
            if (sheet.page_count() != 1) return int(ui::IDCANCEL);
            sheet.page(0).set_combo_index(IDC_STEEL_SHAPE, 6);
            return int(ui::IDCANCEL);
        });
        frame->run_command(ID_ELEMENTS);
        EXPECT_EQ(script.messages(),
                  std::vector<std::string>{"任意型特殊断面用ファイルが設定されていません。\nここでは、特殊断面は使用できません。"});
    }
    store_rectangle_section(st);
    const int before = st.counts.n_element, sections = st.counts.n_fiber_section;
    ui::ScriptedAsker script;
    registration_of(script, 9);
    one_steel_element(program, script);
    std::string hint, cancelled, label;
    script.answer(ui::IDOK);
    script.answer_dialog([&](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& steel = sheet.page(0);
        steel.set_combo_index(IDC_STEEL_SHAPE, 6);
        hint = steel.text(IDC_STEEL_BUILT_LABEL);
        steel.press(IDC_STEEL_BUILD_UP);   // cancelled
        cancelled = steel.text(IDC_STEEL_BUILT_LABEL);
        steel.press(IDC_STEEL_APPLY);      // nothing chosen yet: refused
        steel.press(IDC_STEEL_BUILD_UP);
        label = steel.text(IDC_STEEL_BUILT_LABEL);
        steel.press(IDC_STEEL_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& t) {
        EXPECT_EQ(t.resource(), 383);
        t.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& t) {
        EXPECT_EQ(t.resource(), 383);
        ui::Grid g = t.grid_view(1578);
        g.set_text(1, 2, "30");
        g.set_text(2, 2, "60");
        t.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"ビルドアップ断面より\n特殊断面形状を決定してください。"});
    EXPECT_EQ(hint, "ビルドアップ断面より\n特殊断面形状を決定してください。");
    EXPECT_EQ(cancelled, hint);
    EXPECT_EQ(label, "TD-300.0×600.0");
    ASSERT_EQ(st.counts.n_element, before + 1);
    const mw::ElementRecord& e = st.element(before + 1);
    EXPECT_STREQ(e.description, "TD-300.0×600.0");
    EXPECT_NEAR(e.section[2], 30 * 60, 1e-3);
    EXPECT_NEAR(e.section[4], 30.0 * 60 * 60 * 60 / 3, 1.0);
    EXPECT_NEAR(e.section[5], 30.0 * 30 * 30 * 60 / 3, 1.0);
    EXPECT_NEAR(e.section[6], 30 * 60 / 1.2, 1e-2);
    EXPECT_NEAR(e.section[10], 23.5 * 1800, 1e-1);
    ASSERT_EQ(st.counts.n_fiber_section, sections + 1);
    const mw::FiberSectionRecord& h = st.fiber_section_array[std::size_t(sections)];
    EXPECT_EQ(h.values[1], 101.0f);
    EXPECT_EQ(h.values[20], 100.0f);
    EXPECT_EQ(h.values[5], 30.0f);
    EXPECT_EQ(h.values[6], 60.0f);
    EXPECT_EQ(h.values[0], 6.0f);   // the origin's fibre count
}

}  // namespace
