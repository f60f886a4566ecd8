// The timber dialogs (194, 245) driven by the scripted asker: a laminated
// beam of a fibre model added through the registration with two blocks of
// different grades, its effective modulus against the blocks' strips
// integrated by hand, its records and fibres; its section then changed to
// a deeper one; the refusals of both buttons as a table; the grade lists
// of the material dialog by species.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/app/ui/sections/wood_section_dialog.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"
#include "modelwork/app/ui/members/tests/cell_list_entries.h"

namespace {

using mw::secdlg::MaterialCatalogue;

using mw_test::cell_list;

// Species 1 "べいまつ" with modulus class 1000 and strengths by grade, 19
// more, the 20th "すぎ"; row 5 of the models a fibre beam (11).
MaterialCatalogue catalogue()
{
    MaterialCatalogue c;
    c.steel = {{"SS400", 2.05e4f, 7.9e3f, 23.5f}};
    c.wood.push_back({"べいまつ", {1000, {2.04f, 1.38f, 1.08f}, {2.7f, 1.8f, 1.38f}}});
    for (int k = 2; k <= 19; ++k) c.wood.push_back({"樹種" + std::to_string(k), {800, {1, 1, 1}, {1, 1, 1}}});
    c.wood.push_back({"すぎ", {700, {1.62f, 1.38f, 1.32f}, {2.16f, 1.8f, 1.74f}}});
    for (int k = 21; k <= 26; ++k) c.wood.push_back({"樹種" + std::to_string(k), {600, {1, 1, 1}, {1, 1, 1}}});
    c.wood.push_back({"けやき", {900, {1, 1, 1}, {1, 1, 1}}});
    for (int r = 0; r < 7; ++r) c.models.push_back({"モデル" + std::to_string(r), r == 5 ? 11 : 1});
    return c;
}

std::function<int(ui::Dialog&)> wood_material(int model_row)
{
    return [=](ui::Dialog& d) {
        d.press(1039);
        d.set_combo_index(1078, 0);
        d.set_combo_index(1343, 0);
        d.set_combo_index(1079, model_row);
        d.press(1261);
        return ui::IDOK;
    };
}

// 12 x depth, 4 width divisions, two blocks: one lamina of the top grade
// (1000) over three of "1級" (900).
void fill_beam(ui::Dialog& d, const char* depth)
{
    d.set_text(1330, "1");
    d.set_text(1328, "12");
    d.set_text(1329, depth);
    d.set_text(1334, "4");
    d.set_text(1347, "2");
    d.press(1337);
    ui::Grid g = d.grid_view(1344);
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.text(1, 1), "べいまつ");
    EXPECT_EQ(g.text(1, 2), "特級");
    EXPECT_EQ(g.text(1, 3), "1000");
    EXPECT_EQ(g.text(2, 4), "1");
    // Species and grade come from their lists; a species without the top
    // grade ("けやき") narrows the grade list of the column.
    const std::vector<std::string> species = cell_list(g.widget(), 2, 1);
    ASSERT_EQ(species.size(), 27u);
    EXPECT_EQ(species.front(), "べいまつ");
    EXPECT_EQ(species.back(), "けやき");
    EXPECT_EQ(cell_list(g.widget(), 2, 2), (std::vector<std::string>{"特級", "1級", "2級"}));
    g.set_text(2, 1, "けやき");
    EXPECT_EQ(cell_list(g.widget(), 1, 2), (std::vector<std::string>{"1級", "2級"}));
    g.set_text(2, 1, "べいまつ");
    EXPECT_EQ(cell_list(g.widget(), 2, 2), (std::vector<std::string>{"特級", "1級", "2級"}));
    EXPECT_EQ(g.text(2, 3), "1000");
    g.set_text(2, 2, "1級");
    EXPECT_EQ(g.text(2, 3), "900");
    g.set_text(2, 4, "3");
}

// The blocks' moduli and second moments by strips, B (z2^3 - z1^3) / 3
// about the centre: the laminated section's effective modulus.
double effective_modulus(double b, double d)
{
    const double t = d / 4;
    auto strip = [&](double z1, double z2) { return b * (z2 * z2 * z2 - z1 * z1 * z1) / 3; };
    const double ei = 1000 * strip(d / 2 - t, d / 2) + 900 * strip(-d / 2, d / 2 - t);
    return 0.95 * ei / (b * d * d * d / 12);
}

struct Fixture : testing::Test {
    mw::ModelStore s;
    ui::ScriptedAsker script;
    MaterialCatalogue cat = catalogue();
    mw::secdlg::MaterialChoice state;
    void SetUp() override { storefix::sample_model(s); }
};

using WoodSections = Fixture;

void register_beam(ui::ScriptedAsker& script, mw::ModelStore& s, const MaterialCatalogue& cat,
                   mw::secdlg::MaterialChoice& state)
{
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(1079);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(wood_material(5));
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 194);
        fill_beam(d, "30");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 245);
        ui::Grid g = d.grid_view(1336);
        EXPECT_EQ(g.text(2, 1), "900.0");
        EXPECT_EQ(g.text(2, 2), "630");
        EXPECT_EQ(g.text(2, 3), "0.09");
        EXPECT_EQ(g.text(2, 5), "360");
        EXPECT_EQ(g.text(2, 7), "1.38");
        EXPECT_EQ(g.text(2, 8), "2.07");
        EXPECT_EQ(g.text(1, 9), "2.70");
        // A first value typed sets its followers.
        g.set_text(1, 7, "2.00");
        EXPECT_EQ(g.text(1, 8), "3.00");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 156);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
}

TEST_F(WoodSections, ALaminatedBeamIsAddedWithItsEffectiveModulus)
{
    const mw::ModelCounts before = s.counts;
    register_beam(script, s, cat, state);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(s.counts.n_element, before.n_element + 1);
    const mw::ElementRecord& e = s.element(s.counts.n_element);
    EXPECT_STREQ(e.name, "G1");
    EXPECT_STREQ(e.description, "□-12X30");
    EXPECT_STREQ(e.label, "べいまつ");
    EXPECT_EQ(e.m_type, 11);
    const double eff = effective_modulus(12, 30);
    EXPECT_NEAR(e.section[0], eff, 1e-3 * eff);
    EXPECT_NEAR(e.section[1], eff / 15, 1e-3 * eff / 15);
    EXPECT_NEAR(e.section[2], 360, 1e-3);
    EXPECT_NEAR(e.section[4], 30.0 * 30 * 30 * 12 / 12, 1e-1);
    EXPECT_NEAR(e.section[5], 12.0 * 12 * 12 * 30 / 12, 1e-2);
    EXPECT_NEAR(e.section[6], 300, 1e-3);
    // One record per block (not per width division).
    ASSERT_EQ(s.counts.n_fiber_section, before.n_fiber_section + 1);
    EXPECT_EQ(s.counts.n_section_param, before.n_section_param + 2);
    ASSERT_EQ(e.refs[0], s.counts.n_fiber_section);
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(e.refs[0] - 1)];
    EXPECT_EQ(h.values[0], 16.0f);
    EXPECT_EQ(h.values[20], 4.0f);
    const int c = int(h.values[18]);
    const float* top = s.section_param_array[std::size_t(c - 1)].values;
    const float* rest = s.section_param_array[std::size_t(c)].values;
    EXPECT_EQ(top[9], 1.0f);
    EXPECT_EQ(rest[9], 3.0f);
    EXPECT_EQ(top[11], 1000.0f);
    EXPECT_EQ(top[17], 2.0f);    // Pt_1 as typed
    EXPECT_EQ(top[18], 3.0f);
    EXPECT_EQ(rest[11], 900.0f);
    EXPECT_NEAR(rest[21], eff / 15, 1e-3 * eff / 15);
    EXPECT_EQ(rest[22], 22.5f);  // (12 / 4) (30 / 4)
    // The fibres tile the section.
    const int p0 = int(h.values[19]);
    double area = 0;
    for (int k = 0; k < 16; ++k) area += s.fiber_part_array[std::size_t(p0 + k)].values[1];
    EXPECT_NEAR(area, 360, 1e-3);
}

TEST_F(WoodSections, TheSectionOfATimberBeamIsChangedToADeeperOne)
{
    register_beam(script, s, cat, state);
    const mw::ModelCounts before = s.counts;
    const int row = s.counts.n_element;
    const float e01 = s.element(row).section[0];
    script.answer_dialog([](ui::Dialog& d) {
        d.press(4);
        d.press(1079);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(wood_material(5));
    script.answer_dialog([&](ui::Dialog& d) {
        d.grid_view(1034).set_text(row, 1, "断面変更");
        d.press(3);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1447);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1330), "1");
        fill_beam(d, "36");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(s.counts.n_fiber_section, before.n_fiber_section);
    EXPECT_EQ(s.counts.n_section_param, before.n_section_param);
    const mw::ElementRecord& e = s.element(row);
    EXPECT_STREQ(e.description, "□-12X36");
    EXPECT_NEAR(e.section[2], 432, 1e-3);
    EXPECT_EQ(e.section[0], e01);   // the element's moduli stay
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(e.refs[0] - 1)];
    EXPECT_EQ(h.values[7], 36.0f);
}

TEST_F(WoodSections, RefusalsOfTheBlockButtonAndOk)
{
    mw::secdlg::MaterialChoice m;
    m.material_kind = mw::secdlg::WOOD;
    struct Case {
        const char* name;
        std::function<void(ui::Dialog&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"no width", [](ui::Dialog& d) { d.set_text(1328, "0"); }, " !! 断面幅をセットしてください"},
        {"no depth", [](ui::Dialog& d) { d.set_text(1329, "0"); }, " !! 断面せいをセットしてください"},
        {"one width division", [](ui::Dialog& d) { d.set_text(1334, "1"); }, " !! 断面幅の分割数を2以上にセットしてください"},
        {"no label", [](ui::Dialog& d) { d.set_text(1330, ""); }, " !! 符号をセットしてください"},
        {"a block without laminae", [](ui::Dialog& d) { d.grid_view(1344).set_text(1, 4, "0"); },
         " !! ブロック分割数を1以上にセットしてください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedAsker local;
        local.answer(ui::IDOK);
        mw::secdlg::CDlgWood d(local, cat, m, {}, 11, 1, 0);
        fill_beam(d, "30");
        c.spoil(d);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(local.messages(), std::vector<std::string>{c.message});
    }
    // The block count: 51 and 0 refused and the blocks undecided; 50 taken.
    ui::ScriptedAsker local;
    mw::secdlg::CDlgWood d(local, cat, m, {}, 11, 1, 0);
    fill_beam(d, "30");
    for (const char* n : {"51", "0"}) {
        local.answer(ui::IDOK);
        d.set_text(1347, n);
        d.press(1337);
        EXPECT_FALSE(d.state().decided);
    }
    local.answer(ui::IDOK);
    d.press(ui::IDOK);
    EXPECT_FALSE(d.ended());
    d.set_text(1347, "50");
    d.press(1337);
    EXPECT_TRUE(d.state().decided);
    EXPECT_EQ(d.grid_view(1344).rows(), 51);
    d.press(ui::IDOK);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(local.messages(), (std::vector<std::string>{" !! 断面内ブロック数が制限（50）を超えています。変更してください。",
                                                          " !! 断面内ブロック数設定領域に1以上をセットしてください",
                                                          " !! 断面内ブロック内断面特性をセットしてください"}));
}

// The material dialog's grades by species, and the block button's grade
// of a species from 20 on: its first entry "1級" is grade 1, 100 below the
// class, with that grade's strengths.
TEST_F(WoodSections, GradesBySpecies)
{
    mw::secdlg::MaterialChoice m;
    mw::secdlg::CDlgMate d(cat, m);
    d.press(1039);
    auto grades = [&] {
        return qobject_cast<QComboBox*>(d.control(1343))->count();
    };
    d.set_combo_index(1078, 18);
    EXPECT_EQ(grades(), 3);
    d.set_combo_index(1078, 19);
    EXPECT_EQ(grades(), 2);

    m.material_kind = mw::secdlg::WOOD;
    m.wood_species = 19;
    m.wood_grade = 0;
    ui::ScriptedAsker local;
    mw::secdlg::CDlgWood w(local, cat, m, {}, 11, 1, 0);
    w.set_text(1347, "1");
    w.press(1337);
    ui::Grid g = w.grid_view(1344);
    EXPECT_EQ(g.text(1, 1), "すぎ");
    EXPECT_EQ(g.text(1, 2), "1級");
    EXPECT_EQ(g.text(1, 3), "600");
    EXPECT_EQ(w.state().rows[0].pt, 1.38f);
    // "2級" typed keeps the class for a species from 20 on.
    g.set_text(1, 2, "2級");
    EXPECT_EQ(g.text(1, 3), "700");
}

}  // namespace
