// The RC section dialog (184) driven by the scripted asker: an RC beam of a
// fibre model added through the registration, its section created and
// generated (the concrete's fibres give B D, the bars their count and
// area), then its section changed to a wider one; the refusals of OK as a
// table; the hysteresis button's hand-over of the table's and the confined
// concrete; a column opened for a section change shows "C".
#include <gtest/gtest.h>

#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/app/ui/sections/rc_section_dialog.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::MaterialCatalogue;

// Fc24 with the database's unconfined curve, n = 15 and 12 x 12 divisions;
// SD345 bars; row 5 of the models a fibre beam with two sections (11).
MaterialCatalogue catalogue()
{
    MaterialCatalogue c;
    c.steel = {{"SS400", 2.05e4f, 7.9e3f, 23.5f}};
    mw::secdlg::MaterialGrade fc24{"Fc24", 2468.3f, 1028.5f, 2.4f};
    fc24.curve = {2468.3f, 792.69f, -1280, -100.66f, 0.36f, -1.2f, -2.4f, -0.48f, 0.216f};
    fc24.modular_ratio = 15;
    fc24.div_z = fc24.div_y = 12;
    c.concrete = {fc24};
    c.rebar = {{"SD345", 2.05e4f, 7.9e3f, 205, 34.5f, 1}};
    c.deformed = {{"D10", 0.7133f}, {"D13", 1.267f}, {"D22", 3.871f}};
    for (int r = 0; r < 7; ++r) c.models.push_back({"モデル" + std::to_string(r), r == 5 ? 11 : 1});
    return c;
}

std::function<int(ui::Dialog&)> rc_material(int model_row)
{
    return [=](ui::Dialog& d) {
        d.press(1036);
        d.set_combo_index(1075, 0);
        d.set_combo_index(1076, 0);
        d.set_combo_index(1079, model_row);
        d.press(1261);
        return ui::IDOK;
    };
}

// A B x 60 beam, covers 6: D22 three on top and bottom (the sides take
// their corner bars), two D13 on each side; D10 hoops of type 2 at 10, the
// confined core.
void fill_beam(ui::Dialog& d, const char* width)
{
    d.set_text(1077, "1");
    d.set_text(1260, width);
    d.set_text(1261, "60");
    d.set_combo_index(1240, 2);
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
}

struct Fixture : testing::Test {
    mw::ModelStore s;
    ui::ScriptedAsker script;
    MaterialCatalogue cat = catalogue();
    mw::secdlg::MaterialChoice state;
    void SetUp() override { storefix::sample_model(s); }
};

using RcSections = Fixture;

// Registers the beam of `width` with its section created.
void register_beam(ui::ScriptedAsker& script, mw::ModelStore& s, const MaterialCatalogue& cat,
                   mw::secdlg::MaterialChoice& state)
{
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(1079);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(rc_material(5));
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 184);
        EXPECT_FALSE(d.control(1300)->isHidden());   // "G"
        EXPECT_TRUE(d.control(1301)->isHidden());
        // Three on top and bottom: the side faces get their two corner bars.
        fill_beam(d, "40");
        EXPECT_EQ(d.grid_view(1290).text(1, 3), "2");
        EXPECT_EQ(d.grid_view(1290).text(1, 4), "2");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 156);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
}

TEST_F(RcSections, AnRcBeamIsAddedAndItsFibresMakeItsSection)
{
    const mw::ModelCounts before = s.counts;
    register_beam(script, s, cat, state);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(s.counts.n_element, before.n_element + 1);
    ASSERT_EQ(s.counts.n_fiber_section, before.n_fiber_section + 1);
    EXPECT_EQ(s.counts.n_section_param, before.n_section_param + 4);
    const mw::ElementRecord& e = s.element(s.counts.n_element);
    EXPECT_EQ(e.m_type, 11);
    EXPECT_STREQ(e.name, "G1");
    EXPECT_STREQ(e.description, "□-40X60");
    EXPECT_STREQ(e.label, "Fc24");
    EXPECT_EQ(e.section[0], 2468.3f);
    EXPECT_EQ(e.section[1], 1028.5f);
    EXPECT_EQ(e.refs[0], s.counts.n_fiber_section);
    EXPECT_EQ(e.refs[1], s.counts.n_fiber_section);
    // Six D22 and four D13 transformed with n - 1 = 14.
    EXPECT_NEAR(e.section[2], 2400 + 14 * (6 * 3.871 + 4 * 1.267), 1e-2);
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(e.refs[0] - 1)];
    EXPECT_EQ(h.values[20], 5.0f);
    EXPECT_EQ(h.values[5], 10.0f);
    const int parts = int(h.values[0]), p0 = int(h.values[19]);
    ASSERT_EQ(parts, 14 * 14 + 10);
    double concrete = 0, steel = 0;
    for (int k = 0; k < parts; ++k) (k < 14 * 14 ? concrete : steel) += s.fiber_part_array[std::size_t(p0 + k)].values[1];
    EXPECT_NEAR(concrete, 2400, 1e-2);
    EXPECT_NEAR(steel, 6 * 3.871 + 4 * 1.267, 1e-3);
    // The cover keeps the table's concrete, the hoops confine the core.
    const int c = int(h.values[18]);
    const float* cover = s.section_param_array[std::size_t(c - 1)].values;
    const float* core = s.section_param_array[std::size_t(c + 2)].values;
    EXPECT_EQ(cover[19], -2.4f);
    EXPECT_LT(core[19], -2.4f);
    EXPECT_EQ(core[6], 1.0f);    // type 2
    EXPECT_EQ(core[7], 0.7133f);
    // The element's label for the drawings: a rectangle of 40 x 60 cm.
    const mw::ElementLabelRecord& label = s.element_label_array[std::size_t(s.counts.n_element - 1)];
    EXPECT_EQ(label.form, 4);
    EXPECT_EQ(label.dimensions[3], 40.0f);   // word 12
    EXPECT_EQ(label.dimensions[4], 60.0f);   // word 13
}

TEST_F(RcSections, TheSectionOfAnRcBeamIsChangedToAWiderOne)
{
    register_beam(script, s, cat, state);
    const mw::ModelCounts before = s.counts;
    const int row = s.counts.n_element;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(4);
        d.press(1079);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(rc_material(5));
    script.answer_dialog([&](ui::Dialog& d) {
        d.grid_view(1034).set_text(row, 1, "断面変更");
        d.press(3);
        EXPECT_EQ(d.grid_view(1035).text(row, 5), std::to_string(-(before.n_fiber_section + 1)));
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1447);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        // Opened for the element's label: "G1" a beam with label "1".
        EXPECT_EQ(d.text(1077), "1");
        EXPECT_EQ(d.checked(1224), 1);
        fill_beam(d, "50");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(s.counts.n_fiber_section, before.n_fiber_section);
    EXPECT_EQ(s.counts.n_section_param, before.n_section_param);
    const mw::ElementRecord& e = s.element(row);
    EXPECT_STREQ(e.description, "□-50X60");
    EXPECT_NEAR(e.section[2], 3000 + 14 * (6 * 3.871 + 4 * 1.267), 1e-2);
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(e.refs[0] - 1)];
    EXPECT_EQ(e.refs[1], e.refs[0]);
    EXPECT_EQ(h.values[6], 50.0f);
    const int p0 = int(h.values[19]);
    double concrete = 0;
    for (int k = 0; k < 14 * 14; ++k) concrete += s.fiber_part_array[std::size_t(p0 + k)].values[1];
    EXPECT_NEAR(concrete, 3000, 1e-2);
}

// OK refused, each row one fault; the dialog stays open.
TEST_F(RcSections, OkRefusesWhatCannotMakeASection)
{
    mw::secdlg::MaterialChoice m;
    m.material_kind = mw::secdlg::RC;
    const std::string faces = "・主筋径が設定されていません。設定し直して下さい。\n・かぶり厚が設定されていません。設定し直して下さい。";
    struct Case {
        const char* name;
        std::function<void(ui::Dialog&)> spoil;
        std::string message;   // empty: no message box
    };
    const Case cases[] = {
        {"no label", [](ui::Dialog& d) { d.set_text(1077, ""); }, ""},
        {"no width", [](ui::Dialog& d) { d.set_text(1260, "0"); }, "!! 幅に0以下が入力されています。\n 再度入力し直して下さい。"},
        {"no depth", [](ui::Dialog& d) { d.set_text(1261, "-1"); }, "!! せいに0以下が入力されています。\n 再度入力し直して下さい。"},
        {"no radius",
         [](ui::Dialog& d) {
             d.press(1231);
             d.set_text(1260, "0");
         },
         "!! 半径に0以下が入力されています。\n 再度入力し直して下さい。"},
        {"no hoop type", [](ui::Dialog& d) { d.set_check(1281, 0); }, "!! せん断補強筋を選択して下さい。"},
        {"no pitch", [](ui::Dialog& d) { d.set_text(1285, "0"); }, "!! 補強筋ピッチを入力して下さい。"},
        {"no factor",
         [](ui::Dialog& d) {
             d.press(1295);
             EXPECT_EQ(d.text(1296), "1000");
             d.set_text(1296, "0");
         },
         "!! 倍率が入力されていません。入力してください。"},
        {"no main bar size and no cover",
         [](ui::Dialog& d) {
             d.set_combo_index(1240, -1);
             d.grid_view(1290).set_text(4, 2, "0.001");
         },
         faces},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedAsker local;
        if (!c.message.empty()) local.answer(ui::IDOK);
        mw::secdlg::CDlgRC d(local, cat, m, {}, {11, 1, 0, 0, 0}, false);
        fill_beam(d, "40");
        c.spoil(d);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(local.messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(d.control(1125)->isHidden(), !c.message.empty());
    }
}

// "履歴設定" hands the table's unconfined concrete and the confined core to
// the curve dialog; its OK makes them the ones the section takes.
TEST_F(RcSections, TheHysteresisDialogGetsTheTablesAndTheCoresConcrete)
{
    mw::secdlg::MaterialChoice m;
    m.material_kind = mw::secdlg::RC;
    ui::ScriptedAsker local;
    mw::secdlg::CDlgRC d(local, cat, m, {}, {11, 1, 0, 0, 0}, false);
    fill_beam(d, "40");
    std::string unconfined_q3, confined_q3;
    local.answer_dialog([&](ui::Dialog& r) {
        EXPECT_EQ(r.resource(), 250);
        unconfined_q3 = r.text(1394 + 6);
        confined_q3 = r.text(1358 + 6);
        EXPECT_FALSE(r.enabled(1354));   // "DB値": nothing to recompute
        r.set_text(1358 + 6, "-3.000");
        r.press(ui::IDOK);
        return ui::IDOK;
    });
    d.press(1273);
    EXPECT_EQ(unconfined_q3, "-2.400");
    EXPECT_LT(std::stod(confined_q3), -2.4);
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    const mw::RcStaging& st = d.staging();
    EXPECT_EQ(st.params[3].values[19], -3.0f);   // the core's Q3 as set
    EXPECT_EQ(st.params[0].values[19], -2.4f);
    EXPECT_EQ(st.params[0].values[18], 0.0f);    // a set from the dialog carries nothing
}

// The material dialog's RC use: walls name their bars as a wall's and
// are refused for a model other than the arbitrary-type ones.
TEST_F(RcSections, WallsAreForTheArbitraryTypeModelsOnly)
{
    mw::secdlg::MaterialChoice m;
    ui::ScriptedAsker local;
    local.answer(ui::IDOK);
    mw::secdlg::CDlgMate d(cat, m);
    d.begin_modal();   // opened as the asker opens it
    EXPECT_TRUE(d.control(1665)->isHidden());
    d.press(1036);
    EXPECT_FALSE(d.control(1665)->isHidden());
    EXPECT_EQ(d.text(1082), "鉄筋(主筋)");
    d.press(1665);
    EXPECT_EQ(d.text(1082), "鉄筋(縦筋)");
    EXPECT_EQ(d.text(1085), "鉄筋(横筋)");
    EXPECT_EQ(d.text(1086), "鉄筋(付帯柱主筋)");
    d.set_combo_index(1079, 5);
    d.press(1261);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(local.messages(), std::vector<std::string>{" !!　特殊モデル以外では壁は選択できません。"});
    d.press(1664);
    EXPECT_EQ(d.text(1082), "鉄筋(主筋)");
    d.press(1261);
    EXPECT_TRUE(d.ended());
}

// The arbitrary-type member model (row 9) needs its definitions: without
// a "Scom_M" read (count -1) it is refused, with none yet (0) or some it
// is taken; a wall is accepted for it.
TEST_F(RcSections, TheArbitraryTypeModelNeedsItsDefinitionFile)
{
    while (cat.models.size() < 10) cat.models.push_back({"任意型", 51});
    const struct { int count; bool taken; } cases[] = {{-1, false}, {0, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        mw::secdlg::MaterialChoice m;
        ui::ScriptedAsker local;
        if (!c.taken) local.answer(ui::IDOK);
        mw::secdlg::CDlgMate d(cat, m, c.count);
        d.begin_modal();
        d.press(1036);
        d.press(1665);
        d.set_combo_index(1079, 9);
        d.press(1261);
        EXPECT_EQ(d.ended(), c.taken);
        if (!c.taken)
            EXPECT_EQ(local.messages(),
                      std::vector<std::string>{" !!　静的縮合モデル設定ファイルが存在しません。他のモデルを選択して下さい。"});
        else
            EXPECT_EQ(d.choice().model_code, 51);
    }
}

// The curve dialog: "DB値" offers nothing to recompute; "入力" lets
// "データセット" work the curve from the standard ratios (Q3 = -2.4: Q1
// 0.360, Q2 -1.200, Q4 -0.480, Q5 0.216); mode 1 shows the confined
// concrete only; OK marks the sets as set by hand, Cancel does not.
TEST_F(RcSections, TheCurveDialogRecomputesFromItsRatios)
{
    mw::ConcreteModelParams table{2468.3f, 0, 0, 0, 0, 0, -2.4f, 0, 0};
    mw::secdlg::CDlgRireki d(2, table, table);
    d.begin_modal();
    EXPECT_FALSE(d.enabled(1354));
    EXPECT_TRUE(d.control(1358)->isHidden());   // mode 2: no confined concrete
    d.press(1353);
    EXPECT_TRUE(d.enabled(1354));
    d.press(1354);
    EXPECT_EQ(d.text(1394 + 4), "0.360");
    EXPECT_EQ(d.text(1394 + 5), "-1.200");
    EXPECT_EQ(d.text(1394 + 7), "-0.480");
    EXPECT_EQ(d.text(1394 + 8), "0.216");
    // AK2 from (Q2 / AK1, Q2) to the peak at -0.2 %.
    const double ak2 = (-1.2 + 2.4) / (-1.2 / 2468.3 + 0.002);
    EXPECT_NEAR(std::stod(d.text(1394 + 1)), ak2, 0.006);
    d.press(ui::IDOK);
    EXPECT_TRUE(d.set_by_user());
    EXPECT_FLOAT_EQ(d.unconfined().q1, 0.36f);

    mw::secdlg::CDlgRireki confined(1, table, table);
    confined.begin_modal();
    EXPECT_FALSE(confined.control(1358)->isHidden());
    EXPECT_TRUE(confined.control(1394)->isHidden());
    confined.press(ui::IDCANCEL);
    EXPECT_FALSE(confined.set_by_user());
}

// Opened for a column's section change: "C", column use, no shear wall.
TEST_F(RcSections, AColumnOpensAsAColumn)
{
    mw::secdlg::MaterialChoice m;
    m.material_kind = mw::secdlg::RC;
    mw::secdlg::RcDialogState st;
    mw::secdlg::set_label(st, "C12");
    EXPECT_TRUE(st.column);
    EXPECT_EQ(st.label, "12");
    mw::secdlg::CDlgRC d(script, cat, m, st, {11, 3, 0, 0, 0}, true);
    EXPECT_EQ(d.text(1055), "3");
    EXPECT_EQ(d.checked(1225), 1);
    EXPECT_TRUE(d.control(1300)->isHidden());
    EXPECT_FALSE(d.control(1301)->isHidden());
    EXPECT_FALSE(d.enabled(1295));
    // A circle offers type 5 only.
    d.press(1231);
    EXPECT_FALSE(d.enabled(1280));
    EXPECT_TRUE(d.enabled(1284));
    EXPECT_FALSE(d.enabled(1261));
}

}  // namespace
