// The SRC section dialog (192) driven by the scripted asker: an SRC column
// of a fibre model with an upright H-400x200x8x13 of the catalogue added
// through the registration, its section created and generated (the
// concrete's B D, the steel's plates, the bars), its element's values from
// the catalogue's row or, as chosen, from the plates; the refusals of OK.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/app/ui/sections/src_section_dialog.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::MaterialCatalogue;

MaterialCatalogue catalogue()
{
    MaterialCatalogue c;
    c.steel = {{"SS400", 2.05e4f, 7.9e3f, 23.5f, 205}};
    mw::secdlg::MaterialGrade fc24{"Fc24", 2468.3f, 1028.5f, 2.4f};
    fc24.curve = {2468.3f, 792.69f, -1280, -100.66f, 0.36f, -1.2f, -2.4f, -0.48f, 0.216f};
    fc24.modular_ratio = 15;
    fc24.div_z = fc24.div_y = 12;
    c.concrete = {fc24};
    c.rebar = {{"SD345", 2.05e4f, 7.9e3f, 205, 34.5f, 1}};
    c.deformed = {{"D10", 0.7133f}, {"D13", 1.267f}, {"D22", 3.871f}};
    c.pipes = {{"φ-267.4x6", 26.74f, 0, 0.6f, 0.6f}, {"φ-318.5x6.9", 31.85f, 0, 0.69f, 0.69f}};
    c.h_shapes = {{"H-300x150x6.5x9", 30, 15, 0.65f, 0.9f}, {"H-400x200x8x13", 40, 20, 0.8f, 1.3f}};
    // The catalogue's values of the H as shipped: A, J, Ix, Iy, Zpx, Zpy and
    // the areas the shear form factors divide.
    c.h_shapes[1].values = {"83.37", "35.68", "23460", "1736", "1286", "266", "83.37", "83.37"};
    for (int r = 0; r < 7; ++r) c.models.push_back({"モデル" + std::to_string(r), r == 5 ? 11 : 1});
    return c;
}

// A 60 x 80 column with the bars of the RC beam and the second H of the
// list (the one it opens on), upright (pattern 2) 20 above the bottom; its
// values from the plates ("内部計算値を採用") when `plates`.
void fill_column(ui::Dialog& d, bool plates = false)
{
    if (plates) d.press(1223);
    d.set_text(1210, "1");
    d.press(1202);
    d.set_text(1199, "60");
    d.set_text(1198, "80");
    d.set_combo_index(1211, 2);
    d.set_combo_index(1212, 1);
    d.set_combo_index(1213, 0);
    ui::Grid g = d.grid_view(1197);
    g.set_text(1, 1, "3");
    g.set_text(1, 2, "3");
    g.set_text(2, 3, "2");
    g.set_text(2, 4, "2");
    EXPECT_EQ(d.combo_index(1216), 1);
    d.press(1204);
    d.grid_view(1217).set_text(4, 1, "20");
    d.press(1366);
}

// The registration of one SRC column of fill_column through the dialogs,
// its special section created.
void add_src_column(ui::ScriptedAsker& script, bool plates = true)
{
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(1079);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1037);
        d.set_combo_index(1003, 0);
        d.set_combo_index(1075, 0);
        d.set_combo_index(1079, 5);
        d.press(1261);
        return ui::IDOK;
    });
    script.answer_dialog([plates](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 192);
        fill_column(d, plates);
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
}

TEST(SrcSections, AnSrcColumnIsAddedAndItsFibresMakeItsSection)
{
    mw::ModelStore s;
    storefix::sample_model(s);
    ui::ScriptedAsker script;
    MaterialCatalogue cat = catalogue();
    mw::secdlg::MaterialChoice state;
    const mw::ModelCounts before = s.counts;
    add_src_column(script);
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(s.counts.n_element, before.n_element + 1);
    EXPECT_EQ(s.counts.n_section_param, before.n_section_param + 6);
    const mw::ElementRecord& e = s.element(s.counts.n_element);
    EXPECT_STREQ(e.name, "C1");
    EXPECT_STREQ(e.description, "H-400x200x8x13");
    EXPECT_EQ(e.shape_form, 3);
    EXPECT_EQ(e.section[0], 2468.3f);
    const double bars = 6 * 3.871 + 4 * 1.267, steel = 2 * 20 * 1.3 + (40 - 2 * 1.3) * 0.8;
    EXPECT_NEAR(e.section[2], 4800 + 14 * (bars + steel), 1e-2);
    // The upright H's strong axis adds its plastic moment about the depth.
    const double zp = (40 - 2 * 1.3) * (40 - 2 * 1.3) * 0.8 / 4 + 20 * 1.3 * (40 - 1.3);
    EXPECT_GT(e.section[11], 23.5 * zp);
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(e.refs[0] - 1)];
    EXPECT_EQ(h.values[20], 6.0f);
    const int parts = int(h.values[0]), p0 = int(h.values[19]);
    ASSERT_EQ(parts, 14 * 14 + 14 + 10);
    double concrete = 0, rest = 0, sz = 0;
    for (int k = 0; k < parts; ++k) {
        const float* f = s.fiber_part_array[std::size_t(p0 + k)].values;
        (k < 14 * 14 ? concrete : rest) += f[1];
        sz += double(f[1]) * f[3];
    }
    EXPECT_NEAR(concrete, 4800, 1e-2);
    EXPECT_NEAR(rest, bars + steel, 1e-2);
    // The H's centre 20 + 20 above the bottom face: at the section's centre.
    EXPECT_NEAR(sz, 0, 0.5);
}

// The dialog opens on "DB値を採用": the element takes the catalogue's
// values of the H in place of its plates' (area 83.37 against 81.92 cm2),
// and the steel's fibre record its shear areas; the fibres themselves are
// the plates'.
TEST(SrcSections, TheCatalogueValuesAreTakenUnlessThePlatesAreChosen)
{
    MaterialCatalogue cat = catalogue();
    const double bars = 6 * 3.871 + 4 * 1.267, plates = 2 * 20 * 1.3 + (40 - 2 * 1.3) * 0.8;
    for (const bool from_plates : {false, true}) {
        SCOPED_TRACE(from_plates ? "plates" : "catalogue");
        mw::ModelStore s;
        storefix::sample_model(s);
        ui::ScriptedAsker script;
        mw::secdlg::MaterialChoice state;
        add_src_column(script, from_plates);
        ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
        EXPECT_TRUE(script.messages().empty());
        const mw::ElementRecord& e = s.element(s.counts.n_element);
        EXPECT_NEAR(e.section[2], 4800 + 14 * (bars + (from_plates ? plates : 83.37)), 1e-2);
        const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(e.refs[0] - 1)];
        const mw::SectionParamRecord& steel = s.section_param_array[std::size_t(int(h.values[18]) - 1 + 4)];
        EXPECT_EQ(steel.values[22], from_plates ? 0.0f : 83.37f);
        EXPECT_EQ(steel.values[23], from_plates ? 0.0f : 83.37f);
    }
}

// The steel's fibres are divided as its size in the catalogue says: an
// H of 6 fibres across a flange and 5 down its web, of hysteresis 2, has
// 5 + 2 x 6 + 2 steel fibres where the default 4 and 4 gave 14.
TEST(SrcSections, TheSteelFibresAreDividedAsTheCatalogueSays)
{
    mw::ModelStore s;
    storefix::sample_model(s);
    ui::ScriptedAsker script;
    MaterialCatalogue cat = catalogue();
    cat.h_shapes[1].divisions1 = 6;
    cat.h_shapes[1].divisions2 = 5;
    cat.h_shapes[1].rule = 2;
    mw::secdlg::MaterialChoice state;
    add_src_column(script);
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    const mw::ElementRecord& e = s.element(s.counts.n_element);
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(e.refs[0] - 1)];
    EXPECT_EQ(int(h.values[0]), 14 * 14 + 19 + 10);
    EXPECT_EQ(h.values[2], 2.0f);
    // The steel position record takes the same divisions (an upright H:
    // pattern 2, u1 and u2 in that order).
    const mw::SectionParamRecord& place = s.section_param_array[std::size_t(int(h.values[18]) - 1 + 5)];
    EXPECT_EQ(place.values[2], 6.0f);
    EXPECT_EQ(place.values[3], 5.0f);
}

TEST(SrcSections, OkRefusesWhatCannotMakeASection)
{
    MaterialCatalogue cat = catalogue();
    mw::secdlg::MaterialChoice m;
    m.material_kind = mw::secdlg::SRC;
    struct Case {
        const char* name;
        std::function<void(ui::Dialog&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"no label", [](ui::Dialog& d) { d.set_text(1210, ""); }, "!! 符号は必ず入力してください。"},
        {"no width", [](ui::Dialog& d) { d.set_text(1199, "0"); }, "!! 幅に0以下が入力されています。再度入力し直してください。"},
        {"no depth", [](ui::Dialog& d) { d.set_text(1198, "0"); }, "!! せいに0以下が入力されています。再度入力し直してください。"},
        {"no main bars", [](ui::Dialog& d) { d.set_combo_index(1211, -1); },
         "・主筋径が設定されていません。設定し直して下さい。\n"},
        {"a size without catalogue values", [](ui::Dialog& d) { d.set_combo_index(1216, 0); },
         "!! 鉄骨断面の参照データベースに断面性能の値がありません。「内部計算値を採用」を選択して下さい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedAsker local;
        local.answer(ui::IDOK);
        mw::secdlg::CDlgSRC d(local, cat, m, {}, {11, 1, 0, 0, 0});
        fill_column(d);
        c.spoil(d);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(local.messages(), std::vector<std::string>{c.message});
    }
    // An H needs its pattern: none is chosen when the dialog opens.
    ui::ScriptedAsker local;
    local.answer(ui::IDOK);
    mw::secdlg::CDlgSRC fresh(local, cat, m, {}, {11, 1, 0, 0, 0});
    for (int k = 0; k < 7; ++k) EXPECT_EQ(fresh.checked(1203 + k), 0);
    fresh.set_text(1210, "1");
    fresh.set_text(1199, "60");
    fresh.set_text(1198, "80");
    fresh.set_combo_index(1211, 2);
    fresh.set_combo_index(1213, 0);
    for (int f = 1; f <= 4; ++f) fresh.grid_view(1197).set_text(1, f, "3");
    fresh.press(ui::IDOK);
    EXPECT_FALSE(fresh.ended());
    EXPECT_EQ(local.messages(), std::vector<std::string>{"!! 鉄骨のパターンを選択してください。"});
}

}  // namespace
