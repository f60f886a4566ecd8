// The arbitrary-type special sections through Modelwork's own frame: the
// command 32950 "任意型特殊断面データ設定" defines a B x H rectangle in the
// parameter dialog, whose corner formulas typed into the grid give the
// closed-form area and moments; reopened, the dialog shows the section as
// stored, refuses an eleventh parameter and a deleted section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/sections/arb_sections.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

struct ArbSectionCommand : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        view = program.new_view();
        frame->activate(view);
    }
    ModelworkView* view = nullptr;
};

// Corner k (1..4) of quadrilateral 1: y = cy p(ny), z = cz p(nz), one term
// each (a coefficient 0 puts the corner on the axis).
void corner(ui::Grid g, int k, int ny, double cy, int nz, double cz)
{
    g.set_text(k, 4, "1");
    g.set_text(k, 5, std::to_string(ny));
    g.set_text(k, 6, std::to_string(cy));
    g.set_text(k, 11, "1");
    g.set_text(k, 12, std::to_string(nz));
    g.set_text(k, 13, std::to_string(cz));
}

TEST_F(ArbSectionCommand, ARectangleDefinedInTheDialogHasItsClosedFormProperties)
{
    ASSERT_EQ(program.store->counts.n_arb_section, 0);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // the box that reports the new section
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "特殊断面用パラメータ設定ダイアログ");
        EXPECT_EQ(d.text(1688), "1");
        EXPECT_FALSE(d.enabled(1683));   // no sections to choose yet
        d.set_text(1679, "角形の断面");
        d.set_text(1684, "矩形");
        d.set_text(1685, "2");
        ui::Grid p = d.grid_view(1578);
        EXPECT_EQ(p.rows(), 3);
        p.set_text(1, 1, "B");
        p.set_text(2, 1, "H");
        d.set_text(1686, "1");
        ui::Grid g = d.grid_view(1678);
        EXPECT_EQ(g.rows(), 5);
        EXPECT_EQ(g.text(1, 2), "0");
        EXPECT_EQ(g.text(3, 6), "0.000000");
        g.set_text(1, 2, "2");
        g.set_text(1, 3, "3");
        // (0, 0), (B, 0), (B, -H), (0, -H), clockwise from the upper left.
        corner(g, 1, 1, 0, 2, 0);
        corner(g, 2, 1, 1, 2, 0);
        corner(g, 3, 1, 1, 2, -1);
        corner(g, 4, 1, 0, 2, -1);
        d.set_text(1690, "-1");
        d.set_text(1691, "-1");
        d.press(1682);
        EXPECT_EQ(d.text(1689), "1");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    view->commands().run(ID_ARB_SECTIONS);
    ASSERT_EQ(script.messages(), std::vector<std::string>{"!! 断面番号「1」の新規・追加データを再設定しました。。"});

    const mw::ModelStore& s = *program.store;
    EXPECT_EQ(s.counts.n_arb_section, 1);
    EXPECT_EQ(s.counts.n_arb_name, 2);
    EXPECT_EQ(s.counts.n_arb_param, 1);
    EXPECT_EQ(s.arb_title, "角形の断面");
    const float b = 30, h = 60;
    float a = 0, iy = 0, iz = 0, j = 0, zpy = 0, zpz = 0;
    std::array<float, 3> origin{};
    mw::ARB_SECTION_PROPERTIES(a, iy, iz, j, zpy, zpz, {b, h}, 0, s.arb_section_array, s.arb_section_names,
                               s.arb_section_params, origin);
    EXPECT_NEAR(a, b * h, 1e-3);
    EXPECT_NEAR(iy, b * h * h * h / 12, 1.0);
    EXPECT_NEAR(iz, b * b * b * h / 12, 1.0);
    EXPECT_NEAR(zpy, b * h * h / 4, 0.1);
    EXPECT_NEAR(origin[0], b / 2, 1e-4);
    EXPECT_NEAR(origin[1], -h / 2, 1e-4);
    EXPECT_EQ(origin[2], 6.0f);   // nd1 x nd2 fibres
}

TEST_F(ArbSectionCommand, ReopenedItShowsTheSectionAndRefusesWhatItCannotTake)
{
    // One section stored by a first run.
    {
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);
        script.answer_dialog([](ui::Dialog& d) {
            d.set_text(1684, "板");
            d.set_text(1685, "1");
            d.grid_view(1578).set_text(1, 1, "t");
            d.set_text(1686, "1");
            ui::Grid g = d.grid_view(1678);
            g.set_text(2, 4, "1");
            g.set_text(2, 5, "1");
            g.set_text(2, 6, "2.5");
            d.press(1682);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        view->commands().run(ID_ARB_SECTIONS);
    }
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // eleven parameters
    script.answer(ui::IDOK);   // the deleted section chosen
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1684), "板");
        EXPECT_EQ(d.text(1685), "1");
        EXPECT_EQ(d.grid_view(1578).text(1, 1), "t");
        const ui::Grid g = d.grid_view(1678);
        EXPECT_EQ(g.rows(), 5);
        EXPECT_EQ(g.text(2, 4), "1");
        EXPECT_EQ(g.text(2, 6), "2.500000");
        d.set_text(1685, "11");
        d.press(1687);
        d.set_combo_index(1683, -1);
        d.set_combo_index(1683, 0);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    view->commands().run(ID_ARB_SECTIONS);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"!! パラメータ数が10を超えています。再入力してください。",
                                                           "この任意型断面は既に消去されています。再選択をしてください。"}));
    EXPECT_EQ(program.store->arb_section_array[0].words[0], -1);
    EXPECT_EQ(program.store->counts.n_arb_section, 1);   // deleting keeps the slot
}

}  // namespace
