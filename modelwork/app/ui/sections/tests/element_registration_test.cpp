// The element registration driven by the scripted asker through its
// command entry: floor braces and floor shear elements against the panel
// formulas scaled by the material's moduli, a steel H against the textbook
// section formulas, the refusals that keep a dialog open, and Cancel,
// which leaves the store as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QWidget>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"
#include "modelwork/app/ui/members/tests/cell_list_entries.h"

namespace {

using mw_test::cell_list;

using mw::secdlg::MaterialCatalogue;

MaterialCatalogue catalogue()
{
    MaterialCatalogue c;
    c.steel = {{"SS400", 2.05e4f, 7.9e3f, 23.5f}, {"SN490B", 2.05e4f, 7.9e3f, 32.5f}};
    c.concrete = {{"Fc21", 2.18e3f, 0.91e3f, 2.1f}, {"Fc24", 2.27e3f, 0.95e3f, 2.4f}};
    // Rows 0..19: row 0 a beam-column, 1 the shear model, 10 the floor
    // brace, 11 the floor shear element, 12 on the dampers and controllers.
    for (int r = 0; r < 20; ++r) c.models.push_back({"モデル" + std::to_string(r), r == 0 ? 1 : 90 + r});
    return c;
}

// The material dialog's answer: kind radio, grade and model row.
std::function<int(ui::Dialog&)> material(int kind_radio, int grade, int model_row)
{
    return [=](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        d.press(kind_radio);
        d.set_combo_index(kind_radio == 1035 ? 1003 : 1075, grade);
        d.set_combo_index(1079, model_row);
        d.press(1261);
        return ui::IDOK;
    };
}

std::function<int(ui::Dialog&)> floor_panel(const char* label, const char* lx, const char* ly)
{
    return [=](ui::Dialog& d) {
        d.set_text(1077, label);
        d.set_text(1658, lx);
        d.set_text(1100, ly);
        d.press(ui::IDOK);
        return ui::IDOK;
    };
}

// The registration dialog presses "追加" `adds` times, then OK (or Cancel).
std::function<int(ui::Dialog&)> registration(int adds, int end = ui::IDOK)
{
    return [=](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 185);
        for (int k = 0; k < adds; ++k) d.press(1051);
        d.press(end);
        return end;
    };
}

struct Fixture : testing::Test {
    mw::ModelStore s;
    ui::ScriptedAsker script;
    MaterialCatalogue cat = catalogue();
    mw::secdlg::MaterialChoice state;
    void SetUp() override { storefix::sample_model(s); }
    const mw::ElementRecord& added(int k = 1) const { return s.element(3 + k); }
};

using ElementRegistration = Fixture;

// The material dialog by kind: RC hides the steel grade and shows the
// usage radios; SRC shows the steel grade again with the concrete and bars.
TEST_F(ElementRegistration, MaterialDialogShowsTheListsOfItsKind)
{
    mw::secdlg::MaterialChoice m;
    mw::secdlg::CDlgMate d(cat, m);
    struct Case { int radio; bool steel_shown, steel_on, concrete_on, usage_shown; } cases[] = {
        {1035, true, true, false, false}, {1036, false, false, true, true}, {1037, true, true, true, false},
        {1039, true, false, false, false}};
    for (const Case& c : cases) {
        d.press(c.radio);
        SCOPED_TRACE(c.radio);
        EXPECT_EQ(!d.control(1003)->isHidden(), c.steel_shown);
        EXPECT_EQ(!d.control(1080)->isHidden(), c.steel_shown);
        EXPECT_EQ(d.enabled(1003), c.steel_on);
        EXPECT_EQ(d.enabled(1075), c.concrete_on);
        EXPECT_EQ(!d.control(1664)->isHidden(), c.usage_shown);
    }
}

TEST_F(ElementRegistration, AFloorBraceTakesThePanelsDiagonalScaledByGOverE)
{
    script.answer_dialog(registration(1));
    script.answer_dialog(material(1035, 0, 10));
    script.answer_dialog(floor_panel("1", "300", "400"));
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    ASSERT_EQ(s.counts.n_element, 4);
    const mw::ElementRecord& e = added();
    // L^3 t rho beta / (2 Lx Ly kappa) with the defaults t 15, rho 1,
    // beta 0.1, kappa 1.2, times G / E of the steel.
    const double l = 500, area = l * l * l * 15 * 1.0 * 0.1 / (2 * 300 * 400 * 1.2);
    EXPECT_NEAR(e.section[2], area * 7.9e3 / 2.05e4, 1e-3);
    EXPECT_EQ(e.section[0], 2.05e4f);
    EXPECT_EQ(e.section[1], 0.0f);
    EXPECT_EQ(e.section[12], 15.0f);
    EXPECT_EQ(e.m_type, 3);
    EXPECT_EQ(e.class_value, 2.0f);
    EXPECT_STREQ(e.name, "S1");
    EXPECT_STREQ(e.description, "床ブレース");
    EXPECT_STREQ(e.label, "SS400");
    EXPECT_EQ(e.unit_flag, 1);
}

TEST_F(ElementRegistration, AFloorShearElementIsTheConcretesG)
{
    script.answer_dialog(registration(1));
    script.answer_dialog(material(1036, 1, 11));
    script.answer_dialog(floor_panel("F1", "400", "200"));
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    const mw::ElementRecord& e = added();
    // 15 x 400 x 1.0 x 0.1 / (2 x 200 x 1.2) = 1.25, times G.
    EXPECT_NEAR(e.section[0], 1.25 * 0.95e3, 1e-3);
    for (int k = 1; k < 12; ++k) EXPECT_EQ(e.section[k], 0.0f) << k;
    EXPECT_EQ(e.nm_type, 21);
    EXPECT_EQ(e.m_type, 2);
    EXPECT_STREQ(e.name, "SSF1");
    EXPECT_EQ(e.codes2[0], 1);
    EXPECT_EQ(e.unit_flag, 2);
    // The grades chosen are kept for the next run, the model kind is not.
    EXPECT_EQ(state.concrete_grade, 1);
    EXPECT_EQ(state.model_kind_choice, -1);
}

TEST_F(ElementRegistration, AnHSectionAgainstTheTextbookFormulas)
{
    // Two adds with one material choice: the material dialog is shown once.
    script.answer_dialog(registration(2));
    script.answer_dialog(material(1035, 0, 0));
    std::vector<std::vector<bool>> letters;   // "G", "C", "B" shown before the code
    auto note_letters = [&letters](const ui::Dialog& d) {
        std::vector<bool> v;
        for (int id : {1230, 1227, 1226}) v.push_back(d.has_control(id) && !d.control(id)->isHidden());
        letters.push_back(v);
    };
    std::vector<std::string> codes;   // the code field as each opening shows it
    for (int k = 0; k < 2; ++k)
        script.answer_dialog([&note_letters, &codes](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 191);
            EXPECT_EQ(d.caption(), "鉄骨の材料断面・設定");
            note_letters(d);
            codes.push_back(d.text(1077));
            d.set_text(1077, "1");
            d.press(1225);   // column
            note_letters(d);
            d.set_combo_index(1053, 2);
            d.set_text(1601, "40");
            d.set_text(1602, "20");
            d.set_text(1603, "0.8");
            d.set_text(1604, "1.3");
            d.press(ui::IDOK);
            return ui::IDOK;
        });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    ASSERT_EQ(s.counts.n_element, 5);
    int materials = 0;
    for (const auto& shown : script.shown()) materials += shown.text == "使用材料の設定";
    EXPECT_EQ(materials, 1);
    const mw::ElementRecord& e = added(2);
    const double h = 40, b = 20, tw = 0.8, tf = 1.3, hw = h - 2 * tf, fy = 23.5;
    const double area = 2 * b * tf + hw * tw;
    const double iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12;
    const double iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12;
    const double zp_y = b * tf * (h - tf) + tw * hw * hw / 4;
    const double j = (2 * b * tf * tf * tf + hw * tw * tw * tw) / 3;
    EXPECT_NEAR(e.section[2], area, 1e-4);
    EXPECT_NEAR(e.section[3], j, 1e-3);
    EXPECT_NEAR(e.section[4], iy, 1e-2);
    EXPECT_NEAR(e.section[5], iz, 1e-3);
    EXPECT_NEAR(e.section[10], fy * area, 1e-2);
    EXPECT_NEAR(e.section[11], fy * zp_y, 0.5);
    EXPECT_GT(e.section[6], 0.0f);
    EXPECT_LT(e.section[6], area);
    EXPECT_EQ(e.section[0], 2.05e4f);
    EXPECT_EQ(e.section[1], 7.9e3f);
    EXPECT_STREQ(e.description, "Ｈ-400.0X200.0X8.0X13.0");
    EXPECT_STREQ(e.name, "C1");
    EXPECT_EQ(e.shape_form, 3);
    EXPECT_EQ(e.m_type, 1);
    // The letter of the use stands alone before the code, once: a beam's
    // "G" on each opening of a new element, then the column's "C" chosen.
    const std::vector<std::vector<bool>> expected = {
        {true, false, false}, {false, true, false}, {true, false, false}, {false, true, false}};
    EXPECT_EQ(letters, expected);
    // A new element's code starts empty: the first element's "1" is not
    // left for the second's code to be typed behind.
    EXPECT_EQ(codes, (std::vector<std::string>{"", ""}));
}

// A new element's dialog opens on the default shape's first size, whatever
// the previous element took.
TEST_F(ElementRegistration, ANewSteelElementOpensOnTheFirstSizeNotThePreviousOne)
{
    cat.h_shapes = {{"H-200x100x5.5x8", 20, 10, 0.55f, 0.8f}, {"H-400x200x8x13", 40, 20, 0.8f, 1.3f}};
    script.answer_dialog(registration(2));
    script.answer_dialog(material(1035, 0, 0));
    struct Opening { std::string code; int shape, size; std::string h; };
    std::vector<Opening> seen;
    const auto answer = [&seen](const char* code, int use_radio, int size) {
        return [&seen, code, use_radio, size](ui::Dialog& d) {
            seen.push_back({d.text(1077), d.combo_index(1053), d.combo_index(1054), d.text(1601)});
            d.set_text(1077, code);
            d.press(use_radio);
            d.set_combo_index(1054, size);
            d.press(1127);   // computed values: the fixture's sizes give dimensions only
            d.press(ui::IDOK);
            return int(ui::IDOK);
        };
    };
    script.answer_dialog(answer("1", 1224, 1));   // G1 on the second H size
    script.answer_dialog(answer("1", 1225, 0));   // C1 on the first
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    ASSERT_EQ(seen.size(), 2u);
    for (const Opening& o : seen) {
        EXPECT_EQ(o.code, "");
        EXPECT_EQ(o.shape, 2);    // H, the default shape
        EXPECT_EQ(o.size, 0);     // the catalogue's first H size
        EXPECT_EQ(std::stof(o.h), 20.0f);   // its depth, 200 mm
    }
    EXPECT_STREQ(added(1).name, "G1");
    EXPECT_NEAR(added(1).section[2], 2 * 20.0 * 1.3 + (40.0 - 2 * 1.3) * 0.8, 1e-4);   // the second size's H area
    EXPECT_STREQ(added(2).name, "C1");
    EXPECT_NEAR(added(2).section[2], 2 * 10.0 * 0.8 + (20.0 - 2 * 0.8) * 0.55, 1e-4);   // the first size's
}

TEST_F(ElementRegistration, ASecondFloorOfOneRunStartsFromTheFirstsValues)
{
    script.answer_dialog(registration(2));
    script.answer_dialog(material(1035, 0, 10));
    script.answer_dialog(floor_panel("1", "300", "400"));
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1077), "1");
        EXPECT_EQ(std::stof(d.text(1658)), 300.0f);
        EXPECT_EQ(d.text(1055), "5");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    ASSERT_EQ(s.counts.n_element, 5);
    EXPECT_EQ(s.element(5).section[2], s.element(4).section[2]);
}

TEST_F(ElementRegistration, OnlyTheLabelIsEditedInTheGrid)
{
    const float area = s.element(1).section[2];
    s.element(1).unit_flag = 1, s.element(1).shape_form = 3;   // a steel H
    s.element(2).unit_flag = 99, s.element(2).shape_form = 0;  // a model element
    script.answer_dialog([](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1033);
        // The material and shape columns name the codes; none for a model.
        EXPECT_EQ(g.text(1, 4), "鉄骨");
        EXPECT_EQ(g.text(1, 6), "Ｈ形鋼");
        EXPECT_EQ(g.text(2, 4), "");
        EXPECT_EQ(g.text(2, 6), "");
        g.set_text(1, 2, "LONGLABEL");
        EXPECT_EQ(g.text(1, 2), "LONGLAB");
        g.set_text(1, 16, "999");   // e03: undone
        EXPECT_NE(g.text(1, 16), "999");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_STREQ(s.element(1).name, "LONGLAB");
    EXPECT_EQ(s.element(1).section[2], area);
}

TEST_F(ElementRegistration, CancelLeavesTheStoreByteForByte)
{
    const std::vector<mw::ElementRecord> before = s.element_array;
    const mw::ModelCounts counts = s.counts;
    script.answer_dialog(registration(1, ui::IDCANCEL));
    script.answer_dialog(material(1035, 0, 10));
    script.answer_dialog(floor_panel("1", "300", "300"));
    EXPECT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDCANCEL);
    ASSERT_EQ(s.element_array.size(), before.size());
    EXPECT_EQ(std::memcmp(s.element_array.data(), before.data(), before.size() * sizeof(mw::ElementRecord)), 0);
    EXPECT_EQ(std::memcmp(&s.counts, &counts, sizeof counts), 0);
    // The next run asks for the model kind again.
    EXPECT_EQ(state.model_kind_choice, -1);
}

TEST_F(ElementRegistration, APanelThatCannotBeReplacedKeepsItsDialogOpen)
{
    struct Case { const char* label; const char* lx; const char* t; int field; bool hint; };
    for (const Case c : {Case{"", "300", "15", 1077, true}, Case{"1", "0", "15", 1658, false},
                         Case{"1", "300", "0", 1098, false}}) {
        mw::secdlg::CDlgSlab d(false, 4, {}, "");
        d.begin_modal();
        d.set_text(1077, c.label);
        d.set_text(1658, c.lx);
        d.set_text(1100, "300");
        d.set_text(1098, c.t);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended()) << c.field;
        EXPECT_EQ(d.failed_field(), c.field);
        EXPECT_EQ(!d.control(1125)->isHidden(), c.hint) << c.field;
        d.end(ui::IDCANCEL);
    }
}

TEST_F(ElementRegistration, DampersWithoutACaseAreSaidAndAddNothing)
{
    // The velocity-dependent, TMD and connected-structure dampers design
    // over the case's eigen results; a registration without a case has none.
    for (int kind : {12, 13, 15}) {
        ui::ScriptedAsker asker;
        asker.answer_dialog(registration(2));
        asker.answer_dialog(material(1035, 0, kind));
        asker.answer(ui::IDOK);
        asker.answer(ui::IDOK);
        ASSERT_EQ(mw::secdlg::run_element_registration(asker, s, cat, state), ui::IDOK) << kind;
        EXPECT_EQ(s.counts.n_element, 3) << kind;
        ASSERT_EQ(asker.messages().size(), 2u) << kind;
        EXPECT_EQ(asker.messages()[0], "!! 現在この機能は使用できません") << kind;
        EXPECT_EQ(asker.shown().back().caption, "VARDO") << kind;
    }
}

TEST_F(ElementRegistration, CancelInTheShearModelDialogAddsNothing)
{
    script.answer_dialog(registration(1));
    script.answer_dialog(material(1035, 0, 1));   // the shear model of steel
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "3次元せん断弾塑性モデル設定");
        EXPECT_EQ(d.text(1271), "4");   // the element after the three registered
        return int(ui::IDCANCEL);
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_EQ(s.counts.n_element, 3);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(ElementRegistration, AGradeWithoutYoungsModulusRegistersNoBrace)
{
    cat.steel[0].e = 0;
    script.answer_dialog(registration(1));
    script.answer_dialog(material(1035, 0, 10));
    script.answer_dialog(floor_panel("1", "300", "300"));
    script.answer(ui::IDOK);
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_EQ(s.counts.n_element, 3);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.shown().back().caption, "VARDO");
}

TEST_F(ElementRegistration, AnElementArrayThatMustGrowGrows)
{
    s.element_array.resize(3);   // full
    const std::vector<mw::ElementRecord> before = s.element_array;
    script.answer_dialog(registration(1));
    script.answer_dialog(material(1035, 0, 10));
    script.answer_dialog(floor_panel("1", "300", "300"));
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    ASSERT_GE(s.element_array.size(), 4u);
    EXPECT_STREQ(s.element(4).name, "S1");
    EXPECT_EQ(std::memcmp(s.element_array.data(), before.data(), 3 * sizeof(mw::ElementRecord)), 0);
}

// The registration dialog presses "変更・削除・復帰", then OK or Cancel.
std::function<int(ui::Dialog&)> change_then(int end)
{
    return [=](ui::Dialog& d) {
        d.press(4);
        d.press(end);
        return end;
    };
}

struct ElementChange : Fixture {
    void SetUp() override
    {
        Fixture::SetUp();
        // Element 3 an arbitrary-type model with 12 references from 1 on.
        s.element(3).m_type = 51;
        s.element(3).refs[0] = 1;
        s.element(3).refs[1] = 12;
        s.element_ref_array.assign(12, 0);
        for (int k = 0; k < 12; ++k) s.element_ref_array[std::size_t(k)] = 100 + k;
        s.counts.n_element_ref = 12;
    }
};

TEST_F(ElementChange, EditsReachTheStoreOnlyWithBothOks)
{
    for (int end : {ui::IDCANCEL, ui::IDOK}) {
        SCOPED_TRACE(end);
        const std::vector<mw::ElementRecord> elements = s.element_array;
        const std::vector<std::int32_t> refs = s.element_ref_array;
        script.answer_dialog(change_then(end));
        script.answer_dialog(material(1035, 0, 0));
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 226);
            ui::Grid eg = d.grid_view(1034), mg = d.grid_view(1035);
            EXPECT_EQ(eg.rows(), 4);
            // Only the first 10 references show.
            EXPECT_EQ(mg.text(3, 5), "100");
            EXPECT_EQ(mg.text(3, 14), "109");
            // Both status columns offer the three statuses.
            for (ui::Grid* g : {&eg, &mg})
                EXPECT_EQ(cell_list(g->widget(), 1, 1), (std::vector<std::string>{"有効", "断面変更", "削除"}));
            eg.set_text(1, 2, "G9");
            eg.set_text(1, 6, "123.5");
            eg.set_text(2, 1, "削除");
            EXPECT_EQ(mg.text(2, 1), "削除");
            mg.set_text(3, 5, "7");
            mg.set_text(3, 3, "25");
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        const int result = mw::secdlg::run_element_registration(script, s, cat, state);
        EXPECT_EQ(result, end);
        if (end == ui::IDCANCEL) {
            // The references too: the change dialog worked on a copy.
            EXPECT_EQ(std::memcmp(s.element_array.data(), elements.data(), elements.size() * sizeof(mw::ElementRecord)), 0);
            EXPECT_EQ(s.element_ref_array, refs);
            continue;
        }
        EXPECT_STREQ(s.element(1).name, "G9");
        EXPECT_EQ(s.element(1).section[2], 123.5f);
        EXPECT_EQ(s.element(2).state, -1);
        EXPECT_EQ(s.element(1).state, 0);
        EXPECT_EQ(s.element_ref_array[0], 7);
        EXPECT_EQ(s.element_ref_array[11], 111);
        EXPECT_EQ(s.element(3).end_values[0], 25.0f);
        EXPECT_EQ(s.element(3).refs[0], 1);   // the reference run itself stays
    }
}

TEST_F(ElementChange, ReferencesOutsideTheArrayAreNeitherShownNorWritten)
{
    s.element(3).refs[0] = 5;   // 5..16 runs past the 12 references
    const std::vector<std::int32_t> refs = s.element_ref_array;
    script.answer_dialog(change_then(ui::IDOK));
    script.answer_dialog(material(1035, 0, 0));
    script.answer_dialog([](ui::Dialog& d) {
        ui::Grid mg = d.grid_view(1035);
        EXPECT_EQ(mg.text(3, 5), "");
        mg.set_text(3, 5, "9");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_EQ(s.element_ref_array, refs);
}

TEST_F(ElementChange, RefusedAfterAnAdd)
{
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(4);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog(material(1035, 0, 10));
    script.answer_dialog(floor_panel("1", "300", "300"));
    script.answer(ui::IDOK);
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "!! 要素追加処理を実施しています。\n このダイアログを閉じ、再度要素変更処理を行って下さい");
    EXPECT_EQ(s.counts.n_element, 4);
}

}  // namespace
