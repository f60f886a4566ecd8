// Modelwork on a case folder without a reference database: the program
// makes the database, and the material dialog of the element registration
// (32791 "要素データ登録") offers its steel and concrete grades, so that a
// steel H can be registered from a catalogue row with the grade's values.
#include <gtest/gtest.h>

#include <QComboBox>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/members/wood_calc.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qtext.h"
#include "modelwork/app/tests/ui/registration_answers.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

std::vector<std::string> items(const ui::Dialog& d, int id)
{
    std::vector<std::string> out;
    const auto* box = qobject_cast<const QComboBox*>(d.control(id));
    if (!box) return out;
    for (int k = 0; k < box->count(); ++k) out.push_back(box->itemText(k).toStdString());
    return out;
}

// The value in `column` of the catalogue row named `name`, as a number.
double cell(const Catalogues& c, const char* table, const char* name, const char* column)
{
    const CatalogueTable* t = c.find(table);
    if (!t) return 0;
    for (const auto& r : t->rows) {
        if (r.size() < 2 || r[1] != name) continue;
        for (std::size_t k = 0; k < t->columns.size() && k < r.size(); ++k)
            if (t->columns[k] == column) return std::strtod(r[k].c_str(), nullptr);
    }
    return 0;
}

struct FreshCase : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        // The model list is the program's own list, not standard data: one
        // beam-column row (model code 1) here.
        for (CatalogueTable& t : program.catalogues.tables)
            if (t.name == "モデル") t.rows = {{"1", "モデル", "1"}};
        view = program.new_view();
        frame->activate(view);
        view->commands().run(ID_WHOLE_PLAN);
    }
    ModelworkView* view = nullptr;
};

TEST_F(FreshCase, TheDatabaseIsMadeAndTheMaterialDialogListsItsGrades)
{
    EXPECT_TRUE(std::filesystem::exists(program.reference_db));
    EXPECT_EQ(program.catalogues.source, program.reference_db);
    std::vector<std::string> steel, concrete;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 185);
        d.press(1051);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        EXPECT_EQ(d.caption(), "使用材料の設定");
        steel = items(d, 1003);
        concrete = items(d, 1075);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    ASSERT_FALSE(steel.empty());
    ASSERT_FALSE(concrete.empty());
    EXPECT_EQ(steel.front(), "SS400");
    EXPECT_NE(std::find(concrete.begin(), concrete.end(), "Fc24"), concrete.end());
    EXPECT_EQ(steel.size(), 7u);
    EXPECT_EQ(concrete.size(), 7u);
}

// On a fresh case as it comes, with the database's own model list: the
// material dialog lists the model kinds, offers the bar grades for RC, and
// "次へ" closes it and opens the section dialog of the kind chosen.
struct ShippedCase : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        view = program.new_view();
        frame->activate(view);
        view->commands().run(ID_WHOLE_PLAN);
    }
    ModelworkView* view = nullptr;
};

TEST_F(ShippedCase, TheMaterialDialogClosesWithTheShippedModelKinds)
{
    std::vector<std::string> models, bars;
    bool closed = false;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        models = items(d, 1079);
        bars = items(d, 1076);
        d.press(1036);
        d.set_combo_index(1079, 5);
        d.press(1261);
        closed = d.ended();
        return d.result_code();
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 184);   // the RC section dialog
        EXPECT_EQ(d.caption(), "鉄筋ｺﾝｸﾘｰﾄの材料・断面設定");
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(closed);
    ASSERT_EQ(models.size(), 20u);
    EXPECT_EQ(models[0], text::to_utf8("弾性部材モデル"));   // the list shows the texts as Qt holds them
    EXPECT_EQ(models[5], text::to_utf8("ファイバーモデル（2断面）"));
    EXPECT_EQ(bars, (std::vector<std::string>{"SD295A", "SD345", "SD390", "SR235"}));
}

// The steel dialog lists the catalogue's sizes of its shape: choosing the
// H shape takes its second size, choosing H-400x200x8x13 fills its
// dimensions, and the element gets them; a pipe lists the pipes.
TEST_F(FreshCase, TheSteelDialogTakesASizeOfTheCatalogue)
{
    const int before = program.store->counts.n_element;
    std::vector<std::string> h_sizes, pipes;
    ui::ScriptedAsker script;
    script.answer_dialog(mw::app::test::registration_adds(1));
    script.answer_dialog(mw::app::test::steel_material());
    script.answer_dialog([&](ui::Dialog& d) {
        d.set_text(1077, "1");
        d.set_combo_index(1053, 0);
        pipes = items(d, 1054);
        EXPECT_EQ(d.combo_index(1054), 1);
        EXPECT_EQ(d.text(1601), "6.05");   // the second pipe, 60.5 mm
        d.set_combo_index(1053, 2);
        h_sizes = items(d, 1054);
        const auto it = std::find(h_sizes.begin(), h_sizes.end(), "H-400x200x8x13");
        EXPECT_NE(it, h_sizes.end());
        d.set_combo_index(1054, int(it - h_sizes.begin()));
        EXPECT_EQ(d.text(1601), "40");
        EXPECT_EQ(d.text(1602), "20");
        EXPECT_EQ(d.text(1603), "0.8");
        EXPECT_EQ(d.text(1604), "1.3");
        EXPECT_FALSE(d.enabled(1245));
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(pipes.size(), 12u);
    EXPECT_EQ(h_sizes.size(), 13u);
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_STREQ(e.description, "Ｈ-400.0X200.0X8.0X13.0");
    EXPECT_NEAR(e.section[2], 83.37, 1e-3);   // the catalogue's area, its fillets included
}

// The shear form factor of a box or an H, kappa(m, n) = (6 + 36m + 75m^2 +
// 45m^3 + 15(m + m^2) n^2) / (5 (1 + 3m)^2).
double kappa(double m, double n)
{
    return (6 + 36 * m + 75 * m * m + 45 * m * m * m + 15 * (m + m * m) * n * n) / (5 * (1 + 3 * m) * (1 + 3 * m));
}

// A rolled size chosen from the shipped catalogue takes the catalogue's
// published values by default ("DB値を採用"): H-400x200x8x13 A 83.37 cm2,
// Ix 23,460 cm4; the square tube 300x300x12 A 134.5, Ix 18,330; the pipe
// 48.6x2.3 A 3.345, I 8.987; its shear areas are the catalogue's areas
// divided by the shape's form factor (2 for a pipe). "内部計算値を採用"
// gives the plates' values (the H 81.92 and 22,965, the tube 138.24 and
// 19,143, without fillets or corner radii); plates typed over a size
// offer no catalogue values and are computed.
TEST_F(FreshCase, ARolledSizeTakesTheCatalogueValuesUnlessComputedIsChosen)
{
    const double kh1 = kappa(2 * 20 * 1.3 / (40 * 0.8), 20.0 / 40), kh2 = kappa(40 * 0.8 / (20 * 1.3), 40.0 / 20);
    const double h_plates = 20 * 1.3 * 2 + (40 - 2 * 1.3) * 0.8;
    const double h_iy = (20 * 40. * 40 * 40 - 19.2 * 37.4 * 37.4 * 37.4) / 12;
    const double box_plates = 30 * 30 - 27.6 * 27.6, box_iy = (30. * 30 * 30 * 30 - 27.6 * 27.6 * 27.6 * 27.6) / 12;
    const double box_h = 41 * 20 - (41 - 2 * 1.3) * (20 - 0.8);   // H 41 cm typed over the H-400's plates
    struct Case {
        int shape;
        const char* size;
        int press;            // 0 the default source, else the radio pressed
        const char* typed_h;  // a depth typed over the size's, or nullptr
        double area, iy, shear_y, shear_z;
        bool catalogue_offered;
        const char* tw;       // the web (a pipe's wall) as the dialog shows it
    } cases[] = {
        {2, "H-400x200x8x13", 0, nullptr, 83.37, 23460, 83.37 / kh1, 83.37 / kh2, true, "0.8"},
        {2, "H-400x200x8x13", 1127, nullptr, h_plates, h_iy, h_plates / kh1, h_plates / kh2, true, "0.8"},
        {1, "□-300x300x12", 0, nullptr, 134.5, 18330, 134.5 / 2.4, 134.5 / 2.4, true, "1.2"},   // kappa(1, 1) = 2.4
        {1, "□-300x300x12", 1127, nullptr, box_plates, box_iy, box_plates / 2.4, box_plates / 2.4, true, "1.2"},
        {0, "φ-48.6x2.3", 0, nullptr, 3.345, 8.987, 3.345 / 2, 3.345 / 2, true, "0.23"},
        {2, "H-400x200x8x13", 0, "41", box_h, 0, 0, 0, false, "0.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " press " << c.press << " typed " << (c.typed_h ? c.typed_h : "-"));
        const int before = program.store->counts.n_element;
        bool offered = false;
        std::string tw;
        ui::ScriptedAsker script;
        script.answer_dialog(mw::app::test::registration_adds(1));
        script.answer_dialog(mw::app::test::steel_material());
        script.answer_dialog([&](ui::Dialog& d) {
            d.set_text(1077, "1");
            d.set_combo_index(1053, c.shape);
            const auto* box = qobject_cast<const QComboBox*>(d.control(1054));
            const int k = box ? box->findText(ui::to_q(c.size)) : -1;
            EXPECT_GE(k, 0);
            d.set_combo_index(1054, k);
            EXPECT_EQ(d.checked(1126), 1);   // a size chosen starts on the catalogue's values
            if (c.typed_h) d.set_text(1601, c.typed_h);
            if (c.press) d.press(c.press);
            offered = d.enabled(1126);
            tw = d.text(1603);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        frame->run_command(ID_ELEMENTS);
        ASSERT_EQ(program.store->counts.n_element, before + 1);
        const mw::ElementRecord& e = program.store->element(before + 1);
        EXPECT_EQ(offered, c.catalogue_offered);
        EXPECT_EQ(tw, c.tw);
        EXPECT_NEAR(e.section[2], c.area, 1e-4 * c.area);
        if (c.iy > 0) {
            EXPECT_NEAR(e.section[4], c.iy, 1e-4 * c.iy);
            EXPECT_NEAR(e.section[6], c.shear_y, 1e-4 * c.shear_y);
            EXPECT_NEAR(e.section[7], c.shear_z, 1e-4 * c.shear_z);
        }
        EXPECT_NEAR(e.section[10], 23.5 * c.area, 1e-4 * 23.5 * c.area);   // SS400's yield force
    }
}

// The second element of one registration opens on the catalogue's first
// H size, not on the size the first chose: its fields are that size's
// dimensions, read back from its name in mm, and its values the
// catalogue's; the plates typed over the first element's size are not the
// second's.
TEST_F(FreshCase, ANewElementsDialogShowsTheDimensionsOfTheSizeItLists)
{
    std::vector<std::string> second;
    std::string second_size, first_listed, code;
    ui::ScriptedAsker script;
    script.answer_dialog(mw::app::test::registration_adds(2));
    script.answer_dialog(mw::app::test::steel_material());
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1077, "1");
        d.set_combo_index(1053, 2);
        const auto* box = qobject_cast<const QComboBox*>(d.control(1054));
        d.set_combo_index(1054, box ? box->findText("H-400x200x8x13") : -1);
        d.set_text(1601, "41");
        d.set_text(1603, "0.9");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        for (int id = 1601; id <= 1604; ++id) second.push_back(d.text(id));
        if (const auto* box = qobject_cast<const QComboBox*>(d.control(1054))) {
            second_size = box->currentText().toStdString();
            first_listed = box->itemText(0).toStdString();
        }
        second.push_back(std::to_string(d.checked(1126)));
        code = d.text(1077);
        d.set_text(1077, "2");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_EQ(code, "");   // a new element's code starts empty
    ASSERT_EQ(first_listed.rfind("H-", 0), 0u) << first_listed;
    EXPECT_EQ(second_size, first_listed);
    // "H-HxBxtwxtf" in mm: the fields in cm.
    std::vector<double> mm;
    for (std::size_t at = 2; at < first_listed.size();) {
        const std::size_t x = first_listed.find('x', at);
        mm.push_back(std::stod(first_listed.substr(at, x == std::string::npos ? std::string::npos : x - at)));
        at = x == std::string::npos ? first_listed.size() : x + 1;
    }
    ASSERT_EQ(mm.size(), 4u);
    ASSERT_EQ(second.size(), 5u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(std::stod(second[k]), mm[k] / 10, 1e-6) << k;
    EXPECT_EQ(second[4], "1");   // the catalogue's values
    const int n = program.store->counts.n_element;
    EXPECT_NEAR(program.store->element(n - 1).section[2], 41 * 20 - (41 - 2 * 1.3) * (20 - 0.9), 1e-3);
    EXPECT_STREQ(program.store->element(n).name, "G2");
}

// A rolled size whose catalogue row holds no section values is refused
// while "DB値を採用" is chosen, with what to choose instead, and taken
// computed once "内部計算値を採用" is.
TEST_F(FreshCase, ASizeWithoutCatalogueValuesIsRefusedUntilComputedIsChosen)
{
    for (CatalogueTable& t : program.catalogues.tables)
        if (t.name == "断面　Ｈ形鋼")
            for (auto& row : t.rows)
                for (std::size_t k = 0; k < t.columns.size() && k < row.size(); ++k)
                    if (t.columns[k] == "Ix") row[k].clear();
    const int before = program.store->counts.n_element;
    std::vector<std::string> shown;
    ui::ScriptedAsker script;
    script.answer_dialog(mw::app::test::registration_adds(1));
    script.answer_dialog(mw::app::test::steel_material());
    script.answer_dialog([&](ui::Dialog& d) {
        d.set_text(1077, "1");
        d.set_combo_index(1053, 2);
        script.answer(ui::IDOK);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());   // still open
        d.press(1127);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    int refusals = 0;
    for (const auto& m : script.shown()) refusals += m.text.find("内部計算値を採用") != std::string::npos;
    EXPECT_EQ(refusals, 1);
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    EXPECT_GT(program.store->element(before + 1).section[4], 0.0f);
}

// H-400x200x8x13 of the catalogue typed into the steel dialog as SS400:
// the dialog takes no fillet radius, so the stored area is the plates'
// 2 B t2 + (H - 2 t2) t1; with the catalogue's four fillets (4 - pi) r^2
// added it is the published 83.37 cm2. E, G and the yield force come from
// the SS400 row.
TEST_F(FreshCase, AnHSectionFromTheCatalogueIsRegisteredWithTheGradesValues)
{
    const Catalogues& c = program.catalogues;
    const char* h_name = "H-400x200x8x13";
    const double h = cell(c, "断面　Ｈ形鋼", h_name, "H") / 10, b = cell(c, "断面　Ｈ形鋼", h_name, "B") / 10;
    const double t1 = cell(c, "断面　Ｈ形鋼", h_name, "t1") / 10, t2 = cell(c, "断面　Ｈ形鋼", h_name, "t2") / 10;
    const double r = cell(c, "断面　Ｈ形鋼", h_name, "r") / 10;
    ASSERT_GT(h, 0);
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 185);
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog(mw::app::test::steel_material());
    script.answer_dialog([=](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 191);
        d.set_text(1077, "1");
        d.press(1225);
        d.set_combo_index(1053, 2);
        d.set_text(1601, std::to_string(h));
        d.set_text(1602, std::to_string(b));
        d.set_text(1603, std::to_string(t1));
        d.set_text(1604, std::to_string(t2));
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_NEAR(e.section[2], 2 * 20 * 1.3 + (40 - 2 * 1.3) * 0.8, 1e-3);   // 81.92
    EXPECT_NEAR(e.section[2] + (4 - std::numbers::pi) * r * r, 83.37, 0.005 * 83.37);
    EXPECT_NEAR(cell(c, "断面　Ｈ形鋼", h_name, "A"), 83.37, 0.005 * 83.37);
    EXPECT_EQ(e.section[0], 20500.0f);
    EXPECT_EQ(e.section[1], 7900.0f);
    EXPECT_NEAR(e.section[10], 23.5 * e.section[2], 1e-2);
    EXPECT_STREQ(e.label, "SS400");
    EXPECT_STREQ(e.description, "Ｈ-400.0X200.0X8.0X13.0");
    EXPECT_EQ(e.m_type, 1);
}

}  // namespace

namespace {

// A timber beam on a new case's database: べいまつ of the top grade, one
// block, takes the species' modulus (1000 kN/cm2 of its group); a
// species the database lists without values is refused at the blocks.
TEST_F(FreshCase, ATimberBeamOfTheShippedSpeciesIsRegistered)
{
    const int before = program.store->counts.n_element;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 185);
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    std::vector<std::string> species;
    script.answer_dialog([&species](ui::Dialog& d) {
        d.press(1039);   // timber
        species = items(d, 1078);
        d.set_combo_index(1078, 0);
        d.set_combo_index(1343, 0);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 194);
        d.set_text(1330, "1");
        d.set_text(1328, "12");
        d.set_text(1329, "30");
        d.set_text(1334, "4");
        d.set_text(1347, "1");
        d.press(1337);
        EXPECT_EQ(d.grid_view(1344).text(1, 3), "1000");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 245);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_ELEMENTS);
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(species.size(), 34u);
    EXPECT_EQ(species[0], ui::to_q("べいまつ").toStdString());   // the list's texts in UTF-8
    ASSERT_EQ(program.store->counts.n_element, before + 1);
    const mw::ElementRecord& e = program.store->element(before + 1);
    EXPECT_STREQ(e.label, "べいまつ");
    EXPECT_EQ(e.section[0], 1000.0f);
    EXPECT_NEAR(e.section[2], 12 * 30, 1e-3);

    // ｿ連からまつ (species 2) has no values in the database.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1039);
        d.set_combo_index(1078, 1);
        d.set_combo_index(1343, 0);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1347, "1");
        d.press(1337);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_ELEMENTS);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], " !! 木種が木質データにありません。使用材料の設定で木種を選択してください。");
    EXPECT_EQ(program.store->counts.n_element, before + 1);
}

// The nailing tables' factors are those of the own-nailing computation of
// the wood shear dialog for the layouts the catalogue's source names: 3
// lines on a panel of its size (1 shaku 30.3 cm), 1 cm from the edges,
// the edge lines at the size's pitch, the centre line at twice it, the
// bottom and top lines at the pitch as nearly as the lines allow; a
// board across 5 studs with 2 nails each, a quarter of its height in.
TEST(ReferenceCatalogue, NailingFactorsAreTheOwnNailingsOfTheirLayouts)
{
    Catalogues c;
    std::string message;
    ASSERT_EQ(read_catalogues((testkit::scratch() / "vardo_db.sqlite").string(), c, message), 0) << message;
    const double shaku = 30.3;
    struct Size { const char* table; double w, h, pitch; int edge, inner, chord; };
    const Size sizes[] = {
        {"木造PA", 2, 6, 15, 13, 7, 5},   {"木造PB", 2, 6, 7.5, 25, 13, 9}, {"木造PC", 3, 2, 15, 5, 3, 7},
        {"木造PD", 3, 2, 7.5, 9, 5, 13},  {"木造PE", 3, 3, 15, 7, 4, 7},    {"木造PF", 3, 3, 7.5, 13, 7, 13},
        {"木造PG", 3, 6, 15, 13, 7, 7},   {"木造PH", 3, 6, 7.5, 25, 13, 13},
    };
    auto check = [&](const CatalogueTable& t, std::size_t row, const mw::NailGroupInput& in) {
        const mw::NailGroupResult r = mw::nail_group(in);
        ASSERT_EQ(r.message, "");
        const std::vector<std::string>& cells = t.rows[row];
        EXPECT_NEAR(std::stod(cells[2]), r.ck, 1e-5 * r.ck) << t.name << " " << row;
        EXPECT_NEAR(std::stod(cells[3]), r.cq, 1e-5 * r.cq) << t.name << " " << row;
        EXPECT_NEAR(std::stod(cells[4]), r.cxy, 1e-5 * r.cxy) << t.name << " " << row;
    };
    for (const Size& z : sizes) {
        const CatalogueTable* t = c.find(z.table);
        ASSERT_NE(t, nullptr) << z.table;
        ASSERT_EQ(t->rows.size(), 3u) << z.table;
        const mw::NailPattern patterns[3] = {mw::NailPattern::Lines, mw::NailPattern::Bottom, mw::NailPattern::BottomTop};
        for (std::size_t k = 0; k < 3; ++k) {
            mw::NailGroupInput in;
            in.w = z.w * shaku;
            in.h = z.h * shaku;
            in.pattern = patterns[k];
            in.lines = 3;
            in.edge_nails = z.edge;
            in.inner_nails = z.inner;
            in.chord_nails = z.chord;
            in.ex = in.ey = 1.0;
            check(*t, k, in);
            // Its pitch as the name says: the edge line's nails at the size's.
            EXPECT_NEAR((in.h - 2) / (z.edge - 1), z.pitch, 0.05 * z.pitch) << z.table;
        }
    }
    for (const auto& [table, h] : {std::pair{"木造P板I", 0.4}, std::pair{"木造P板J", 0.6}, std::pair{"木造P板K", 1.0}}) {
        const CatalogueTable* t = c.find(table);
        ASSERT_NE(t, nullptr) << table;
        ASSERT_EQ(t->rows.size(), 1u) << table;
        mw::NailGroupInput in;
        in.w = 6 * shaku;
        in.h = h * shaku;
        in.lines = 5;
        in.edge_nails = in.inner_nails = 2;
        in.ex = 1.0;
        in.ey = in.h / 4;
        check(*t, 0, in);
    }
}

}  // namespace
