// Step 1 of an arbitrary-type element through its own dialog, its sheet
// and pages, driven by the scripted asker: a model refused for the part,
// the grid's section checks, and an RC column of an analogy and a spring
// section defined, applied and registered in the store.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTableWidget>
#include <string>

#include "modelwork/app/ui/members/optional_section_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::members_ui;

// Model 51: an analogy element and an RC spring element whose nodes join
// the axial and z bending freedoms (codes 1, 1 and 1, -1). Model 52: an
// isolator shear spring.
mw::AnyModelTable two_models()
{
    // Kinds 4, 6 and 8 are the analogy, RC spring and isolator shear spring elements. The RC
    // spring is the second element, so its joints are entries 1 and 2 of dof, and the page will
    // list two springs.
    mw::AnyModelTable t;
    t.title_1 = "試験モデル";
    mw::AnyModelSlot& a = t.models[0];
    a.defined = 1;
    a.number = 51;
    a.n = 2;
    a.name = "アナロジーとバネ";
    a.kind[0] = 4;
    a.kind[1] = 6;
    a.dof[1] = {1, 0, 0, 0, 0, 1};
    a.dof[2] = {1, 0, 0, 0, 0, -1};
    mw::AnyModelSlot& b = t.models[1];
    b.defined = 1;
    b.number = 52;
    b.n = 1;
    b.kind[0] = 8;
    return t;
}

mw::ModelStore empty_store()
{
    // The arrays are allocated from the store as a whole, counts included, so the growth steps are
    // put into the counts first.
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    mw::alloc_model_arrays(s, 0);
    return s;
}

// Fills and applies an analogy page with round figures: EA·α/L gives 2050000·1000/250 = 8.2e6. It
// overwrites whatever EA the page was offered, so a test that cares about the offered value must
// read it before calling this.
void apply_analogy(ElementPage& page)
{
    page.set_text(IDC_ANAR_EA, "2050000");
    page.set_text(IDC_ANAR_EIY, "41000000");
    page.set_text(IDC_ANAR_EIZ, "12000000");
    page.set_text(IDC_ANAR_LENGTH, "250");
    page.press(IDC_ANAR_COMPUTE);
    page.set_combo_index(IDC_ANAR_YIELD, 0);
    page.press(IDC_ANAR_APPLY);
}

// Gives each spring row the same rule and its own numbers: row 1 gets 102 to 110 and row 2 gets
// 202 to 210. The rule goes in first because choosing one refills the parameter cells of its row.
void apply_springs(ElementPage& page)
{
    ui::Grid g = page.grid_view(IDC_SPRING_GRID);
    for (int r = 1; r < g.rows(); ++r) {
        g.set_text(r, 1, "31:原点指向型");
        for (int c = 2; c <= 10; ++c) g.set_text(r, c, std::to_string(r * 100 + c));
    }
    page.press(IDC_SPRING_APPLY);
}

// Walks step 1 through its refusals in turn and leaves by cancel, so no sheet is created. Each OK
// press but one must produce exactly one message; the press without a label shows a hint in the
// dialog instead.
TEST(OptionalSectionDialog, ModelRefusedForThePartAndGridChecked)
{
    const mw::AnyModelTable models = two_models();
    ElementPageInputs inputs;
    // The dialog is built directly here, without the store. It shows the number after the 4 passed
    // in, hence 5.
    COptionalSection d(models, 2, 0, 4, inputs);
    ui::ScriptedAsker script;
    for (int k = 0; k < 6; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(IDC_OPT_NUMBER), "5");
        EXPECT_EQ(dlg.text(IDC_OPT_SET_TITLE), "試験モデル");
        EXPECT_FALSE(dlg.enabled(IDC_OPT_WALL));
        dlg.set_text(IDC_OPT_LABEL, "1");
        dlg.press(ui::IDOK);                            // no model chosen yet
        EXPECT_FALSE(dlg.ended());
        dlg.set_text(IDC_OPT_LABEL, "");
        // The refusal comes at the moment of choosing, not at OK, and the grid keeps only its
        // heading row so that no sections can be entered for an unsuitable model.
        dlg.set_combo_index(IDC_OPT_MODEL, 1);          // an isolator model for a beam: refused
        EXPECT_EQ(dlg.grid_view(IDC_OPT_GRID).rows(), 1);
        dlg.set_text(IDC_OPT_LABEL, "1");
        dlg.press(ui::IDOK);                            // the refused model is refused again
        dlg.set_text(IDC_OPT_LABEL, "");
        // Changes the part from beam to column; model 51 is then accepted and its two elements
        // fill the grid.
        dlg.press(IDC_OPT_COLUMN);
        dlg.set_combo_index(IDC_OPT_MODEL, 0);
        ui::Grid g = dlg.grid_view(IDC_OPT_GRID);
        EXPECT_EQ(g.rows(), 3);
        EXPECT_EQ(g.text(1, 0), "4");
        EXPECT_EQ(g.text(1, 1), "アナロジー");
        EXPECT_EQ(g.text(2, 1), "RCバネ");
        EXPECT_EQ(dlg.text(IDC_OPT_MODEL_TITLE), "アナロジーとバネ");
        // The kind comes from the model, so its cell must not be editable. Qt keeps this in the
        // item's flags.
        EXPECT_FALSE(g.widget()->item(1, 0)->flags() & Qt::ItemIsEditable);
        dlg.press(ui::IDOK);                            // no label: the hint, no message
        // isVisibleTo reports the hint's own state even when the dialog itself is not on screen.
        EXPECT_TRUE(dlg.control(IDC_OPT_LABEL_REQUIRED)->isVisibleTo(&dlg));
        dlg.set_text(IDC_OPT_LABEL, "1");
        dlg.press(ui::IDOK);                            // no section numbers
        g.set_text(1, 2, "1");
        g.set_text(2, 2, "1");
        // An analogy and a spring element cannot describe the same section, so equal numbers are
        // refused.
        dlg.press(ui::IDOK);                            // analogy and spring on one section
        // Sections 1 and 3 without a 2: numbers have to run without a gap.
        g.set_text(2, 2, "3");
        dlg.press(ui::IDOK);                            // a gap
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
    const std::vector<std::string> shown = script.messages();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], "!! 要素モデル番号を選択して下さい。");
    EXPECT_EQ(shown[1], mw::kModelMismatchMessage);
    EXPECT_EQ(shown[2], mw::kModelMismatchMessage);
    EXPECT_EQ(shown[3], mw::kNoSectionMessage);
    EXPECT_EQ(shown[4], mw::kSharedSectionMessage);
    EXPECT_EQ(shown[5], mw::kGapMessage);
    // Step 2 is only built once step 1 passes.
    EXPECT_EQ(d.sheet(), nullptr);
}

// Registers into a store that already holds sections and records, so every number written must be
// shifted past the existing ones.
TEST(OptionalSectionDialog, RcColumnOfAnalogyAndSpringRegistered)
{
    const mw::AnyModelTable models = two_models();
    mw::ModelStore s = empty_store();
    // Only the counts are raised. New sections must therefore go to array index 2 onwards and new
    // records to index 3 onwards.
    s.counts.n_fiber_section = 2;     // two sections and three records there before
    s.counts.n_section_param = 3;
    ElementPageInputs inputs;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);          // the spring page is left unapplied once
    // The two dialog handlers are used in the order they are queued: this one for step 1, the next
    // for the sheet that step 1 opens.
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(IDC_OPT_COLUMN);
        dlg.set_combo_index(IDC_OPT_MODEL, 0);
        dlg.set_text(IDC_OPT_LABEL, "1");
        ui::Grid g = dlg.grid_view(IDC_OPT_GRID);
        g.set_text(1, 2, "1");
        g.set_text(2, 2, "2");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        EXPECT_EQ(sheet.page_count(), 2);
        // The handler returns early because page(1) does not exist with fewer pages, and an EXPECT
        // does not stop it.
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        apply_analogy(sheet.page(0));
        EXPECT_EQ(sheet.page(0).applied(), 1);
        EXPECT_TRUE(sheet.select_page(1));
        EXPECT_EQ(sheet.page(1).grid_view(IDC_SPRING_GRID).rows(), 3);
        // The analogy page is applied but the current spring page is not, so OK is refused and the
        // sheet stays open for another try.
        d.press(ui::IDOK);              // refused: the spring page is not applied
        EXPECT_FALSE(d.ended());
        apply_springs(sheet.page(1));
        EXPECT_EQ(sheet.page(1).applied(), 1);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(run_optional_section(script, s, models, 2, 0, "コンクリート", inputs), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], mw::kPageNotAppliedMessage);
    ASSERT_EQ(s.counts.n_element, 1);
    const mw::ElementRecord& e = s.element(1);
    // The element's type is the model number.
    EXPECT_EQ(e.m_type, 51);
    // The name is a letter for the part followed by the label: C for a column here, G for a beam
    // and W for a wall in the tests below.
    EXPECT_STREQ(e.name, "C1");
    EXPECT_EQ(e.refs[0], 1);
    EXPECT_EQ(e.refs[1], 2);
    ASSERT_EQ(s.counts.n_element_ref, 2);
    EXPECT_EQ(s.element_ref_array[0], 3);   // after the two sections before
    EXPECT_EQ(s.element_ref_array[1], 4);
    ASSERT_EQ(s.counts.n_fiber_section, 4);
    // Three records from before, one for the analogy and six for the RC spring section, although
    // its grid lists only two springs.
    ASSERT_EQ(s.counts.n_section_param, 3 + 1 + 6);
    // The analogy's spring EA·αx/L = 2050000·1000/250 and its first record 4;
    // the springs' records 5..10, rule 31 in word 2 of the axial one.
    EXPECT_FLOAT_EQ(s.fiber_section_array[2].values[18], 4.0f);
    // Record numbers count from 1 and the array from 0, so first record 4 is index 3. The same
    // shift applies to record 5 and index 4 below.
    EXPECT_FLOAT_EQ(s.section_param_array[3].values[3], 8.2e6f);
    EXPECT_FLOAT_EQ(s.fiber_section_array[3].values[18], 5.0f);
    EXPECT_FLOAT_EQ(s.section_param_array[4].values[2], 31.0f);
}

// An H-400x200x8x13 row of the H catalogue: name 3, fibre code 8,
// A..As2 9..16, division counts 19, 20, B, H, t1, t2 21..24.
std::vector<std::string> h_row()
{
    // Cells not named here stay at the text 0, so they still parse as numbers.
    std::vector<std::string> r(25, "0");
    r[3] = "H-400x200x8x13";
    r[8] = "2";
    r[9] = "83.37";
    r[11] = "23500";
    r[12] = "1740";
    r[19] = "4";
    r[20] = "6";
    r[21] = "20";
    r[22] = "40";
    r[23] = "0.8";
    r[24] = "1.3";
    return r;
}

// An elastic and a fibre element share section 1 and the analogy takes section 2, so three
// elements need only two pages. The test also follows the steel area from the catalogue to the
// next page and into the store.
TEST(OptionalSectionDialog, SteelBeamOfAnHSectionAndAnAnalogyRegistered)
{
    mw::AnyModelTable models;
    // The third slot is used and the first two stay undefined. The model list shows defined models
    // only, so this one is still chosen by index 0.
    mw::AnyModelSlot& m = models.models[2];
    m.defined = 1;
    m.number = 53;
    m.n = 3;
    m.kind[0] = 1;
    m.kind[1] = 2;
    m.kind[2] = 4;
    mw::ModelStore s = empty_store();
    ElementPageInputs inputs;
    inputs.steel_shapes = {"鋼管", "角形鋼管", "Ｈ形鋼", "矩形"};
    // Index 2 matches the H shape in steel_shapes. The first row is a heading, so entry k of the
    // name list is row k + 1.
    inputs.steel_catalogues[2] = {std::vector<std::string>(25, "見出し"), {}, h_row()};
    // The empty second row is filled with a copy and renamed, giving a smaller-sounding section
    // with the same figures; only the name tells which entry was taken.
    inputs.steel_catalogues[2][1] = h_row();
    inputs.steel_catalogues[2][1][3] = "H-200x100x5.5x8";
    inputs.steel_e = 20500;
    inputs.steel_f = 23.5f;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_combo_index(IDC_OPT_MODEL, 0);
        dlg.set_text(IDC_OPT_LABEL, "1");
        ui::Grid g = dlg.grid_view(IDC_OPT_GRID);
        EXPECT_EQ(g.text(1, 2), "1");                   // an elastic element is given section 1
        // Sharing is accepted here: the elastic and the fibre element may both use section 1,
        // unlike an analogy and a spring.
        g.set_text(2, 2, "1");
        g.set_text(3, 2, "2");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        EXPECT_EQ(sheet.page_count(), 2);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        ElementPage& steel = sheet.page(0);
        EXPECT_EQ(steel.caption(), "鉄骨の材料断面・設定");
        EXPECT_EQ(steel.text(IDC_STEEL_KIND), "弾性・ファイバー");
        steel.set_combo_index(IDC_STEEL_SHAPE, 2);
        // Entry 1 is catalogue row 2, the H-400 row whose name becomes the element's description.
        EXPECT_EQ(steel.combo_index(IDC_STEEL_NAME), 1);   // the second entry is offered
        steel.press(IDC_STEEL_APPLY);
        EXPECT_EQ(steel.text(IDC_PAGE_STATUS), "設定を実行しました");
        EXPECT_TRUE(sheet.select_page(1));
        // E·A of the catalogue's A reaches the analogy page.
        EXPECT_EQ(sheet.page(1).text(IDC_ANAR_EA), ui::real_text(20500.0f * 83.37f));
        apply_analogy(sheet.page(1));
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(run_optional_section(script, s, models, 1, 0, "SS400", inputs), ui::IDOK);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(s.counts.n_element, 1);
    const mw::ElementRecord& e = s.element(1);
    EXPECT_EQ(e.m_type, 53);
    EXPECT_STREQ(e.name, "G1");
    EXPECT_STREQ(e.description, "H-400x200x8x13");
    EXPECT_FLOAT_EQ(e.section[2], 83.37f);
    // The yield strength times the area, 23.5·83.37 = 1959.2.
    EXPECT_FLOAT_EQ(e.section[10], 23.5f * 83.37f);
    // The shape is stored as its list index plus one, so index 2 becomes 3.
    EXPECT_EQ(e.shape_form, 3);
    ASSERT_EQ(s.counts.n_element_ref, 3);
    // The elastic element refers to no section, hence 0, though it was given section number 1 in
    // the grid.
    EXPECT_EQ(s.element_ref_array[0], 0);
    EXPECT_EQ(s.element_ref_array[1], 1);
    EXPECT_EQ(s.element_ref_array[2], 2);
    ASSERT_EQ(s.counts.n_fiber_section, 2);
    ASSERT_EQ(s.counts.n_section_param, 2);
    // With the catalogue's division counts of 4 and 6 this makes 16.
    EXPECT_EQ(s.fiber_section_array[0].values[0], 6 + 2 * 4 + 2);
    EXPECT_EQ(s.fiber_section_array[0].values[18], 1);
    // The steel section takes one record, so the analogy's first record is number 2.
    EXPECT_EQ(s.fiber_section_array[1].values[18], 2);
    EXPECT_EQ(s.section_param_array[0].values[1], 3);    // the H's shape code
}

// The RC tables: D10, D19 deformed bars; SD345 for every grade; Fc 2.4
// with n = 15 and divisions 10 (z) and 6 (y).
mw::RcPageTables rc_tables()
{
    // The bar tables start with a heading row, so index 0 of a bar list is D10 and index 1 is D19.
    // The ratio n = 15 is what makes the expected areas below add each bar 14 times.
    mw::RcPageTables t;
    t.bars[0] = {{"", "", "径", "断面積"}, {"", "", "D10", "0.7133"}, {"", "", "D19", "2.865"}};
    t.bars[1] = t.bars[0];
    std::vector<std::string> rebar(10, "0");
    rebar[7] = "20500";
    rebar[8] = "34.5";
    rebar[9] = "1";
    t.rebar = {rebar, rebar, rebar};
    t.concrete = std::vector<std::string>(22, "0");
    t.concrete[6] = "2.4";
    t.concrete[7] = "2300";
    t.concrete[9] = "-200";
    t.concrete[19] = "15";
    t.concrete[20] = "10";
    t.concrete[21] = "6";
    t.rectangle_code = 4;
    return t;
}

// Besides the registration, this checks that an apply which fails after a good one withdraws the
// earlier success.
TEST(OptionalSectionDialog, RcColumnOfAFibreAndASpringSectionRegistered)
{
    mw::AnyModelTable models;
    mw::AnyModelSlot& m = models.models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 2;
    m.kind[0] = 2;
    m.kind[1] = 6;
    m.dof[1] = {1, 0, 0, 0, 0, 1};
    m.dof[2] = {1, 0, 0, 0, 0, -1};
    mw::ModelStore s = empty_store();
    ElementPageInputs inputs;
    inputs.rc = rc_tables();
    ui::ScriptedAsker script;
    // The answers are for an apply with no bars, an apply with zero width and an attempt to leave
    // the page after that.
    for (int k = 0; k < 3; ++k) script.answer(ui::IDOK);   // the bar grid's, the width's, leaving refused
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(IDC_OPT_COLUMN);
        dlg.set_combo_index(IDC_OPT_MODEL, 0);
        dlg.set_text(IDC_OPT_LABEL, "1");
        ui::Grid g = dlg.grid_view(IDC_OPT_GRID);
        g.set_text(1, 2, "1");
        g.set_text(2, 2, "2");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        EXPECT_EQ(sheet.page_count(), 2);
        if (sheet.page_count() != 2) return int(ui::IDCANCEL);
        ElementPage& rc = sheet.page(0);
        EXPECT_EQ(rc.caption(), "鉄筋ｺﾝｸﾘｰﾄの材料・断面設定");
        EXPECT_EQ(rc.text(IDC_R_KIND), "ファイバー");
        EXPECT_TRUE(rc.enabled(IDC_R_CIRCLE));          // a column may be round
        rc.set_text(IDC_R_B, "40");
        rc.set_text(IDC_R_D, "60");
        // The message collects the items still to be set, so the test looks for the main bar's
        // line inside it instead of comparing the whole text.
        rc.press(IDC_R_APPLY);                          // no main bar chosen, no bars
        EXPECT_EQ(rc.applied(), 0);
        rc.set_combo_index(IDC_R_MAIN, 1);
        ui::Grid bars = rc.grid_view(IDC_R_BAR_GRID);
        EXPECT_EQ(bars.text(4, 1), "6");
        // The side bars are filled in by the page only once both top and bottom are above 1.
        bars.set_text(1, 1, "3");
        bars.set_text(1, 2, "3");                       // top and bottom over 1: the sides get 2
        EXPECT_EQ(bars.text(1, 3), "2");
        EXPECT_EQ(bars.text(1, 4), "2");
        rc.press(IDC_R_APPLY);
        EXPECT_EQ(rc.text(IDC_PAGE_STATUS), "設定を実行しました");
        // A failed apply after a good one: the page is no longer applied
        // and cannot be left until it applies again.
        rc.set_text(IDC_R_B, "0");
        rc.press(IDC_R_APPLY);
        EXPECT_EQ(rc.applied(), 0);
        EXPECT_EQ(rc.text(IDC_PAGE_STATUS), "");
        EXPECT_FALSE(sheet.select_page(1));
        // Restoring the width is not enough; only another successful apply lets the page be left.
        rc.set_text(IDC_R_B, "40");
        rc.press(IDC_R_APPLY);
        EXPECT_TRUE(sheet.select_page(1));
        apply_springs(sheet.page(1));
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(run_optional_section(script, s, models, 2, 0, "Fc24", inputs), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 3u);
    EXPECT_NE(script.messages()[0].find("・主筋径が設定されていません。"), std::string::npos);
    EXPECT_EQ(script.messages()[1], "!! 幅に0以下が入力されています。再度入力し直して下さい。");
    EXPECT_EQ(script.messages()[2], mw::kPageNotAppliedMessage);
    ASSERT_EQ(s.counts.n_element, 1);
    const mw::ElementRecord& e = s.element(1);
    EXPECT_STREQ(e.name, "C1");
    EXPECT_STREQ(e.description, "□-40X60");
    // 3 + 3 + 2 + 2 bars less the four corners: 6 bars of D19, (n - 1) = 14.
    EXPECT_NEAR(e.section[2], 2400 + 6 * 2.865 * 14, 1e-2);
    ASSERT_EQ(s.counts.n_fiber_section, 2);
    ASSERT_EQ(s.counts.n_section_param, 4 + 6);
    // Divisions 6 and 10 each gain 2, giving 8·12 = 96 concrete cells, plus one for each of the 6
    // bars: 102.
    EXPECT_EQ(s.fiber_section_array[0].values[0], (6 + 2) * (10 + 2) + 6);
    EXPECT_EQ(s.fiber_section_array[0].values[18], 1);
    // The fibre section uses records 1 to 4, so the springs start at 5, which is array index 4.
    EXPECT_EQ(s.fiber_section_array[1].values[18], 5);
    EXPECT_EQ(s.section_param_array[1].values[3], 3);     // m1 bottom of the main bars' record
    EXPECT_FLOAT_EQ(s.section_param_array[4].values[2], 31.0f);
}

// A steel box inside an RC column: the transformed area, the fibre count and the records must each
// include concrete, bars and steel.
TEST(OptionalSectionDialog, SrcColumnAroundABoxRegistered)
{
    mw::AnyModelTable models;
    mw::AnyModelSlot& m = models.models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.kind[0] = 2;
    mw::ModelStore s = empty_store();
    ElementPageInputs inputs;
    inputs.rc = rc_tables();
    inputs.src.steel[7] = 23.5f;
    inputs.src.rebar[0][7] = 34.5f;   // the main bars' yield strength
    inputs.steel_shapes = {"鋼管", "角形鋼管", "Ｈ形鋼"};
    std::vector<std::string> box(25, "0");
    box[3] = "□-200x200x9x9";
    // Equal figures in both directions, as the box is square.
    box[19] = box[20] = "4";
    box[21] = box[22] = "20";
    box[23] = box[24] = "0.9";
    // The catalogue's values, which the page takes by default: A, J, Ix,
    // Iy, Zpx, Zpy and the two areas of the shear form factors, those of
    // the plates (400 - 18.2², Bredt's J, (20⁴ - 18.2⁴) / 12).
    const char* const values[8] = {"68.76", "6271", "4190", "4190", "492.9", "492.9", "68.76", "68.76"};
    // Fills columns 9 to 16, so A lands in column 9 and the last area in column 16.
    for (int k = 0; k < 8; ++k) box[std::size_t(9 + k)] = values[k];
    // A heading row and two equal rows, so that the page's offer of the second entry has something
    // to pick.
    inputs.steel_catalogues[1] = {std::vector<std::string>(25, ""), box, box};
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(IDC_OPT_COLUMN);
        dlg.set_combo_index(IDC_OPT_MODEL, 0);
        dlg.set_text(IDC_OPT_LABEL, "2");
        dlg.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        EXPECT_EQ(sheet.page_count(), 1);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& src = sheet.page(0);
        EXPECT_EQ(src.caption(), "鉄骨鉄筋コンクリートの材料・断面設定");
        EXPECT_EQ(src.grid_view(IDC_SRC_STEEL_GRID).text(2, 1), "12.5");
        // Choosing the shape also fills the size list and offers its second entry.
        src.set_combo_index(IDC_SRC_SHAPE, 1);
        EXPECT_EQ(src.combo_index(IDC_SRC_X_SIZE), 1);
        src.set_text(IDC_SRC_B, "40");
        src.set_text(IDC_SRC_D, "40");
        src.set_combo_index(IDC_SRC_MAIN, 1);
        src.set_combo_index(IDC_SRC_SHEAR, 0);
        ui::Grid bars = src.grid_view(IDC_SRC_BAR_GRID);
        // Two bars on each side share the corners, so 8 less 4 leaves four bars.
        bars.set_text(1, 1, "2");
        bars.set_text(1, 2, "2");
        bars.set_text(1, 3, "2");
        bars.set_text(1, 4, "2");
        src.press(IDC_SRC_APPLY);
        EXPECT_EQ(src.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(run_optional_section(script, s, models, 3, 0, "SRC", inputs), ui::IDOK);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(s.counts.n_element, 1);
    // 40 x 40 with four D19 and the box's 400 - 18.2² transformed 14 times.
    EXPECT_NEAR(s.element(1).section[2], 1600 + 14 * (4 * 2.865 + 400 - 18.2 * 18.2), 1e-2);
    // The box is index 1 of the shape list, stored as 2.
    EXPECT_EQ(s.element(1).shape_form, 2);
    ASSERT_EQ(s.counts.n_section_param, 6);
    // The same 96 concrete cells as in the RC column, since the divisions come from the same
    // table, then 4 bars and 20 for the steel.
    EXPECT_EQ(s.fiber_section_array[0].values[0], 96 + 4 + 20);
    EXPECT_EQ(s.section_param_array[5].values[0], 2);     // the steel position record of a box
}

// The wood page builds its block grid from the dimensions only when asked, lets the cells be
// edited and writes one record for each block.
TEST(OptionalSectionDialog, WoodBeamOfTwoBlocksRegistered)
{
    mw::AnyModelTable models;
    mw::AnyModelSlot& m = models.models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.kind[0] = 2;
    mw::ModelStore s = empty_store();
    s.counts.n_section_param = 3;
    ElementPageInputs inputs;
    inputs.wood.species.resize(34);
    inputs.wood.names.assign(34, "");
    inputs.wood.log_strength.assign(34, 2.0f);
    inputs.wood.species[0] = {12000, {2.4f, 1.8f, 1.5f}, {2.7f, 2.1f, 1.8f}};
    inputs.wood.names[0] = "べいまつ";
    // The species number counts from 1 and points at entry 0 of the tables.
    inputs.wood_species = 1;
    inputs.wood_grade_index = 1;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);          // the page's own not-applied wording
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_combo_index(IDC_OPT_MODEL, 0);
        dlg.set_text(IDC_OPT_LABEL, "3");
        dlg.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        EXPECT_EQ(sheet.page_count(), 1);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& wood = sheet.page(0);
        EXPECT_EQ(wood.caption(), "木材の材料・断面設定");
        // The wood page supplies its own wording for this refusal instead of the sheet's common
        // message.
        d.press(ui::IDOK);                              // refused: not applied
        wood.set_text(IDC_WOOD_B, "10");
        wood.set_text(IDC_WOOD_D, "30");
        wood.set_text(IDC_WOOD_DIVISIONS, "2");
        wood.set_text(IDC_WOOD_BLOCKS, "2");
        // Pressed after the sizes and the block count, which decide the rows: two blocks and a
        // heading make three.
        wood.press(IDC_WOOD_DEFINE);
        ui::Grid g = wood.grid_view(IDC_WOOD_GRID);
        EXPECT_EQ(g.rows(), 3);
        EXPECT_EQ(g.text(1, 3), "11900");
        g.set_text(1, 8, "1000");                       // Ec_1 edited: Ec_2 follows
        // Ec_2 is set to 0.4 times Ec_1, and the page writes it with six decimals.
        EXPECT_EQ(g.text(1, 9), "400.000000");
        wood.press(IDC_WOOD_APPLY);
        EXPECT_EQ(wood.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(run_optional_section(script, s, models, 5, 0, "木材", inputs), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], mw::kWoodNotAppliedMessage);
    ASSERT_EQ(s.counts.n_element, 1);
    // The grid's 11900 reduced by 0.95, that is 11305. With two equal blocks the average is the
    // same as either one.
    EXPECT_NEAR(s.element(1).section[0], 0.95 * 11900, 1e-2);   // two equal blocks
    EXPECT_STREQ(s.element(1).description, "□-10X30");
    // The wood section takes one record per block after the three before.
    ASSERT_EQ(s.counts.n_section_param, 5);
    // Three records were there before, so the first block is record 4, at index 3.
    EXPECT_EQ(s.fiber_section_array[0].values[18], 4);
    // The edited Ec_1 of the first block reaches its record.
    EXPECT_EQ(s.section_param_array[3].values[14], 1000);
    EXPECT_EQ(s.section_param_array[4].values[5], 0);
}

// The wall stands alone, with both side columns switched off, so the area has to come from the
// panel and its bars only.
TEST(OptionalSectionDialog, ShearWallWithoutColumnsRegistered)
{
    mw::AnyModelTable models;
    mw::AnyModelSlot& m = models.models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.kind[0] = 2;
    mw::ModelStore s = empty_store();
    ElementPageInputs inputs;
    inputs.rc = rc_tables();
    inputs.concrete_e = 2300;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);          // no arrangement chosen
    script.answer_dialog([](ui::Dialog& dlg) {
        // Part code 1 is passed below, which offers the wall and closes the beam; with 0 the wall
        // is the one disabled.
        EXPECT_TRUE(dlg.enabled(IDC_OPT_WALL));
        EXPECT_FALSE(dlg.enabled(IDC_OPT_BEAM));
        dlg.set_combo_index(IDC_OPT_MODEL, 0);
        dlg.set_text(IDC_OPT_LABEL, "1");
        dlg.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        EXPECT_EQ(sheet.page_count(), 1);
        if (sheet.page_count() != 1) return int(ui::IDCANCEL);
        ElementPage& wall = sheet.page(0);
        EXPECT_EQ(wall.caption(), "耐震壁の断面設定");
        wall.set_text(IDC_SW_B, "20");
        wall.set_text(IDC_SW_D, "600");
        wall.set_text(IDC_SW_H, "300");
        wall.set_text(IDC_SW_PITCH, "20");
        wall.set_combo_index(IDC_SW_VERTICAL, 0);
        wall.set_combo_index(IDC_SW_HORIZONTAL, 0);
        // Switching the side columns off also closes their size fields.
        wall.press(IDC_SW_NO_LEFT);
        wall.press(IDC_SW_NO_RIGHT);
        EXPECT_FALSE(wall.enabled(IDC_SW_LEFT_DC));
        // Everything but the arrangement is set, so that is the one item the refusal can name.
        wall.press(IDC_SW_APPLY);                        // no arrangement yet
        wall.set_combo_index(IDC_SW_ARRANGEMENT, 0);
        wall.press(IDC_SW_APPLY);
        EXPECT_EQ(wall.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(run_optional_section(script, s, models, 2, 1, "Fc24", inputs), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "!! 配筋種別が選択されていません。選択してく下さい。");
    ASSERT_EQ(s.counts.n_element, 1);
    EXPECT_STREQ(s.element(1).name, "W1");
    EXPECT_STREQ(s.element(1).description, "W-20:600x300");
    // Thirty D10 bars transformed 14 times beside the 20 x 600 wall.
    EXPECT_NEAR(s.element(1).section[2], 12000 + 14 * 30 * 0.7133, 1e-2);
    ASSERT_EQ(s.counts.n_section_param, 4);
    EXPECT_EQ(s.fiber_section_array[0].values[0], 530);
    EXPECT_EQ(s.section_param_array[1].values[0], 30);
}

// Checks that the slab fields open only for a T section, that the effective slab width is worked
// out from the spans, and that the slab joins the area.
TEST(OptionalSectionDialog, RcTeeBeamWithItsSlabRegistered)
{
    mw::AnyModelTable models;
    mw::AnyModelSlot& m = models.models[0];
    m.defined = 1;
    m.number = 51;
    m.n = 1;
    m.kind[0] = 2;
    mw::ModelStore s = empty_store();
    ElementPageInputs inputs;
    inputs.rc = rc_tables();
    std::vector<std::string> slab(10, "0");
    slab[1] = "SD295A";
    slab[8] = "29.5";
    slab[9] = "1";
    // The empty first row stands for the heading, so grade index 0 is the SD295A row.
    inputs.rc.rebar_grades = {{}, slab};
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_combo_index(IDC_OPT_MODEL, 0);
        dlg.set_text(IDC_OPT_LABEL, "5");
        dlg.grid_view(IDC_OPT_GRID).set_text(1, 2, "1");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        auto& sheet = static_cast<CO_Set&>(d);
        ElementPage& rc = sheet.page(0);
        EXPECT_TRUE(rc.enabled(IDC_R_TEE));             // a beam may carry a slab
        // A beam cannot be round, and the slab thickness stays closed until the T shape is
        // pressed.
        EXPECT_FALSE(rc.enabled(IDC_R_CIRCLE));
        EXPECT_FALSE(rc.enabled(IDC_R_TS));
        rc.press(IDC_R_TEE);
        EXPECT_TRUE(rc.enabled(IDC_R_TS));
        rc.set_text(IDC_R_SPAN, "600");
        rc.set_text(IDC_R_CLEAR, "200");
        rc.press(IDC_R_SIMPLE);
        rc.press(IDC_R_FRAME);
        // The buttons work on the spans already entered, and the frame button pressed last decides
        // the width: (0.5 - 0.2) x 200 = 60.
        EXPECT_EQ(rc.text(IDC_R_W), "60.00");           // (0.5 - 0.6 x 200 / 600) x 200
        rc.set_text(IDC_R_B, "30");
        rc.set_text(IDC_R_D, "60");
        rc.set_text(IDC_R_TS, "12");
        rc.set_text(IDC_R_SLAB_PITCH, "20");
        rc.set_combo_index(IDC_R_SLAB_GRADE, 0);
        rc.set_combo_index(IDC_R_SLAB_BAR, 0);
        rc.set_combo_index(IDC_R_MAIN, 1);
        ui::Grid bars = rc.grid_view(IDC_R_BAR_GRID);
        // Two on each of the four sides, less the four shared corners, leaves four bars.
        for (int c = 1; c <= 4; ++c) bars.set_text(1, c, "2");
        rc.press(IDC_R_APPLY);
        EXPECT_EQ(rc.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(run_optional_section(script, s, models, 2, 0, "Fc24", inputs), ui::IDOK);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(s.counts.n_element, 1);
    EXPECT_STREQ(s.element(1).name, "G5");
    // The web's width and depth, then the slab's thickness and the computed width of 60.
    EXPECT_STREQ(s.element(1).description, "Ｔ-30X60X12X60");
    // Web 1800 and slab 720 with four D19 bars transformed 14 times.
    EXPECT_NEAR(s.element(1).section[2], 2520 + 14 * 4 * 2.865, 1e-2);
    EXPECT_EQ(s.fiber_section_array[0].values[1], 6);
}

}  // namespace
