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
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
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
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1035);
        d.set_combo_index(1003, 0);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    });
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
    EXPECT_NEAR(e.section[2], 2 * 20 * 1.3 + (40 - 2 * 1.3) * 0.8, 1e-3);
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
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1035);
        d.set_combo_index(1003, 0);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([=](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 190);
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
