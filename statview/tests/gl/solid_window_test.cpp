// Statview's solid picture under an X display (xvfb-run), through the
// program's own frame, view, command tables and the scripted asker, on a
// fibre cantilever the static driver runs in the test: 32845 lays the lit
// solids over a structure window at the clock's load step, the free end
// moving down as the load grows; the label names the load step; 32845
// again shows the wireframe; dialog 230 changes what it draws, live while
// open, kept on OK, not on Cancel; 32920 writes the colour file with
// Statview's version, and a file it cannot write is said, the old file
// kept. On the buckling example run by Statrun, the mode window's solids
// stand still before the clock's first step and swing with sin(0.1 t)
// after it. Under the fibre-stress setting a pick in the solids steps the
// section windows' member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/glview.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/dialogs/mode_number_dialog.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/page_print.h"
#include "statview/ui/section_window.h"
#include "statview/ui/solid_window.h"

namespace {

using namespace statview;
using dialogsfix::STEPS;
namespace fs = std::filesystem;

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

using Drawn = ui_test::DrawnPixels;
Drawn drawn(const QImage& img) { return ui_test::drawn_pixels(img); }

struct SolidWindow : dialogsfix::CantileverWindow {
    void SetUp() override
    {
        if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
        CantileverWindow::SetUp();
        open({"disp_s"});
        if (HasFatalFailure()) return;
        frame->resize(900, 640);
        frame->show();
        // A magnification that makes the tip's deflection plain to see, and
        // a pipe of 30 (the section file gives its fibres, not its sizes).
        program.info.magnification.displacement = 200.0f;
        ASSERT_EQ(program.model.model.fibre_sections.size(), 1u);
        program.model.model.fibre_sections[0][4] = 30.0f;
        ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        ASSERT_EQ(v->kind(), KIND_STRUCTURE);
        ASSERT_EQ(v->loaded_steps, STEPS);
    }
    int paints() const { return solid_window_of(*v) ? solid_window_of(*v)->paints() : 0; }
    void settle()
    {
        const int before = paints();
        v->invalidate();
        ui_test::pump_until([&] { return paints() > before; }, 2000);
        ui_test::pump_for(30);
    }
    QImage at_step(int step)
    {
        program.clock.current_step = step;
        program.clock.current_time = float(step);
        settle();
        return v->surface()->read_frame();
    }
};

TEST_F(SolidWindow, SolidsFollowTheLoadStep)
{
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    ASSERT_TRUE(v->solid);
    ASSERT_NE(solid_window_of(*v), nullptr);
    EXPECT_EQ(ui::query_command(frame->chain(), ID_WIRE_TO_SOLID).check, 1);

    const QImage first = at_step(1);
    const Drawn d1 = drawn(first);
    EXPECT_GT(d1.count, 200);
    EXPECT_EQ(solid_window_of(*v)->caption(), "Load No.:     1 ");
    EXPECT_EQ(solid_window_of(*v)->frame().scene().step, 1);

    // The last load step: the tip is lower, so the solid's mean row too.
    const Drawn d4 = drawn(at_step(STEPS));
    EXPECT_GT(d4.count, 200);
    EXPECT_GT(d4.mean_y, d1.mean_y + 1.0);
    EXPECT_EQ(solid_window_of(*v)->caption(), "Load No.:     4 ");

    // Past the loaded steps: the undeformed frame, without a label.
    const Drawn rest = drawn(at_step(STEPS + 1));
    EXPECT_LT(rest.mean_y, d1.mean_y);
    EXPECT_EQ(solid_window_of(*v)->caption(), "");

    // Again: the wireframe, the surface hidden.
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    EXPECT_FALSE(v->solid);
    EXPECT_FALSE(v->surface_shown());
}

// The printed solids stand under the page head and the title of the load
// step's page, as the wireframe pages do, not as a bare picture.
TEST_F(SolidWindow, PrintedSolidsStandUnderThePageHead)
{
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    ASSERT_TRUE(v->solid);
    at_step(STEPS);
    ui::PrintableView doc(*v);
    const std::string pdf = (dir / "solids.pdf").string();
    ASSERT_EQ(ui::print_to_pdf(doc, pdf), 1);
    if (std::system("command -v pdftotext > /dev/null && command -v pdftoppm > /dev/null") != 0)
        GTEST_SKIP() << "pdftotext or pdftoppm is not installed";
    const std::string txt = (dir / "solids.txt").string();
    ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + txt + "'").c_str()), 0);
    const std::string text = testkit::read_file(txt);
    EXPECT_NE(text.find(STATIC_PRINT_TITLE), std::string::npos) << text;
    EXPECT_NE(text.find("Displacements of Structure"), std::string::npos) << text;
    const std::string png = (dir / "solids").string();
    ASSERT_EQ(std::system(("pdftoppm -r 60 -png -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    // The solids below the head: coloured pixels, none of them in the band
    // at the top tenth of the page.
    int coloured = 0, in_band = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor px = page.pixelColor(x, y);
            const int hi = std::max({px.red(), px.green(), px.blue()}), lo = std::min({px.red(), px.green(), px.blue()});
            if (hi - lo < 60) continue;
            ++coloured;
            if (y < page.height() / 10) ++in_band;
        }
    EXPECT_GT(coloured, 100);
    EXPECT_EQ(in_band, 0);
}

TEST_F(SolidWindow, ColourFileIsWrittenAs997AndAFailureIsSaid)
{
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    const std::string path = (dir / "saved.rgb").string();
    {
        ui::ScriptedAsker script;
        script.answer_file(path);
        ASSERT_TRUE(frame->run_command(ID_SAVE_GL_COLOURS));
        EXPECT_TRUE(script.messages().empty());
    }
    std::vector<std::string> lines = testkit::lines_of(testkit::read_file(path));
    for (std::string& l : lines) l = l.substr(0, l.find('\r'));
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_EQ(lines.back(), "   997");

    // A folder that is not there: nothing written, and the user is told.
    const std::string nowhere = (dir / "missing" / "saved.rgb").string();
    ui::ScriptedAsker script;
    script.answer_file(nowhere);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_SAVE_GL_COLOURS));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].find(nowhere), std::string::npos);
}

// Dialog 230 on the solid picture edits what the solid window draws: a red
// background set in the dialog shows at once while it is open, OK keeps it,
// Cancel puts the window's own back.
TEST_F(SolidWindow, Dialog230OkChangesTheSolidPictureAndCancelDoesNot)
{
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    StaticSolidWindow* w = solid_window_of(*v);
    ASSERT_NE(w, nullptr);
    const auto corner = [](const QImage& img) { return img.pixelColor(img.width() - 3, img.height() - 3); };
    const auto is_red = [](const QColor& colour) {
        return colour.red() > 240 && colour.green() < 16 && colour.blue() < 16;
    };
    const QColor before = corner(at_step(1));
    ASSERT_FALSE(is_red(before));

    const auto red_background = [&](int answer) {
        return [&, answer](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 230);
            d.press(1021);   // the background
            d.set_slider(1130, 255);
            d.set_slider(1132, 0);
            d.set_slider(1133, 0);
            EXPECT_TRUE(is_red(corner(at_step(1)))) << "drawn live while the dialog is open";
            d.press(answer);
            return answer;
        };
    };
    {
        ui::ScriptedAsker script;
        script.answer_dialog(red_background(ui::IDCANCEL));
        ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    }
    EXPECT_EQ(w->live, nullptr);
    EXPECT_EQ(corner(at_step(1)), before);
    {
        ui::ScriptedAsker script;
        script.answer_dialog(red_background(ui::IDOK));
        ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    }
    EXPECT_EQ(w->live, nullptr);
    EXPECT_TRUE(is_red(corner(at_step(1))));
}

// The buckling example with the modes Statrun finds, in a folder of the
// test's own, its mode file marked readable, Statview's hand-off written.
// Dialog 230 offers the joint spheres' radius 20.0 before the user sets
// one, through its section settings (dialog 231); OK keeps the radius the
// user gives, and 20.0 again when the user gives none.
TEST_F(SolidWindow, Dialog230StartsTheJointRadiusAt20)
{
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    StaticSolidWindow* w = solid_window_of(*v);
    ASSERT_NE(w, nullptr);
    const auto radius = [&](const char* typed) {
        return [typed](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 231);
            d.press(1256);   // joints drawn as spheres
            EXPECT_EQ(d.text(1131), "20");
            d.set_text(1131, typed);
            d.press(1281);   // into the table
            d.press(ui::IDOK);
            return ui::IDOK;
        };
    };
    const auto sections = [](ui::Dialog& d) {
        d.press(1170);
        d.press(ui::IDOK);
        return ui::IDOK;
    };
    for (const auto& [typed, kept] : {std::pair{"35", 35.0f}, std::pair{"0", 20.0f}}) {
        SCOPED_TRACE(typed);
        ui::ScriptedAsker script;
        script.answer_dialog(sections);
        script.answer_dialog(radius(typed));
        w->stored.table.section_draw_settings[10][1] = 0.0f;
        ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
        EXPECT_EQ(w->stored.table.section_draw_settings[10][1], kept);
    }
}

struct SolidStep : dialogsfix::CantileverWindow {
    void SetUp() override
    {
        if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
        CantileverWindow::SetUp();
        open({"disp_s", "linr_s", "sry_s"});
        if (HasFatalFailure()) return;
        frame->resize(900, 640);
        frame->show();
        ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        ui::ScriptedAsker script;
        script.answer_dialog(statview_test::let_it_load);
        script.answer_dialog(statview_test::let_it_load);
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
        ASSERT_TRUE(v->fibre_stress_setting);
        section = open_new_window(program);
        frame->activate(section);
        ASSERT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
        frame->activate(v);
        ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
        ASSERT_TRUE(v->solid);
    }
    void pick(unsigned keys) { v->on_mouse(statview_test::mouse(ui::MouseEvent::right_down, 10, 10, keys)); }
    CDynviewView* section = nullptr;
};

// Under the fibre-stress setting a Shift or Ctrl pick in the solid
// picture steps the section windows' member forward or back, here round
// the cantilever's one member, and sends it to the section display
// window; with the member left out of the stress output there is none to
// step to, and the window says so.
TEST_F(SolidStep, APickInTheSolidsStepsTheSectionMember)
{
    EXPECT_EQ(v->assignment.member, 0);
    pick(ui::MK_SHIFT);
    EXPECT_EQ(v->assignment.member, 1);
    EXPECT_EQ(v->assignment.index, 0);
    ASSERT_NE(static_section_of(*section), nullptr);
    EXPECT_EQ(static_section_of(*section)->content.subkind, dynview::SECTION_COLOUR_MAP);
    EXPECT_EQ(section->section.member, 1);
    section->section.member = 0;
    pick(ui::MK_CONTROL);
    EXPECT_EQ(v->assignment.member, 1);
    EXPECT_EQ(section->section.member, 1);

    program.model.model.member_output(1) = 1;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    pick(ui::MK_SHIFT);
    EXPECT_EQ(script.messages(), std::vector<std::string>{
                                     "エラー：この画面では表示用部材が存在しません。\n他の通りまたは層に移動してください。"});
    EXPECT_EQ(v->assignment.member, 1);
}

fs::path buckling_results(const fs::path& base)
{
    const fs::path d = base / "buckling";
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "buckling"))
        fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    const auto handoff = [&](int type) {
        char text[600];
        std::snprintf(text, sizeof text, "%8d\n%-550s\n", type, (d / "buckling.ctl").string().c_str());
        testkit::write_file(d / "vardosys.xxx", text);
    };
    handoff(5);
    const std::string command = "cd '" + d.string() + "' && TMP='" + d.string() + "' TEMP='" + d.string() + "' '" +
                                VARDO_STATRUN + "' > solver.log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "Statrun";
    datafix::let_results_be_read(d / "buckling.ctl", {"mode_s"});
    handoff(1);
    return d;
}

struct SolidMode : testing::Test {
    void SetUp() override
    {
        if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
        dir = buckling_results(base.path());
        ASSERT_FALSE(HasFailure());
        env.set("TMP", dir.string());
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0);
        frame = std::make_unique<CMainFrame>(program);
        frame->resize(900, 640);
        frame->show();
    }
    void TearDown() override
    {
        frame.reset();
        int status = 0;
        std::string message;
        if (program.startup.status == 0) close_startup_case(program.startup, status, message);
    }
    QImage at(CDynviewView* v, int step, float time)
    {
        program.clock.current_step = step;
        program.clock.current_time = time;
        StaticSolidWindow* w = solid_window_of(*v);
        const int before = w->paints();
        v->invalidate();
        ui_test::pump_until([&] { return w->paints() > before; }, 2000);
        ui_test::pump_for(30);
        return v->surface()->read_frame();
    }
    testkit::TempDir base;
    testkit::EnvGuard env{"TMP"};
    fs::path dir;
    Program program;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(SolidMode, TheBucklingModeSwingsWithTheClock)
{
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    {
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog&) { return ui::IDOK; });
        ASSERT_TRUE(frame->run_command(ID_BUCKLING_MODE_WINDOW));
    }
    ASSERT_EQ(v->subkind(), SUB_BUCKLING_MODE);
    ASSERT_FALSE(program.store.mode_shape.empty());
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    ASSERT_NE(solid_window_of(*v), nullptr);
    program.info.magnification.mode = 300.0f;

    const Drawn still = drawn(at(v, 0, 15.70796f));     // before the first step
    const Drawn zero = drawn(at(v, 1, 0.0f));           // sin 0: undeformed
    const Drawn swung = drawn(at(v, 1, 15.70796f));     // a quarter period: the full mode
    const Drawn back = drawn(at(v, 1, 47.12389f));      // three quarters: the other way
    ASSERT_GT(still.count, 100);
    EXPECT_NEAR(zero.mean_x, still.mean_x, 0.5);
    EXPECT_GT(std::abs(swung.mean_x - still.mean_x), 2.0);
    // The swing turns over: the other side of the undeformed column.
    EXPECT_LT((swung.mean_x - still.mean_x) * (back.mean_x - still.mean_x), 0.0);
}

}  // namespace
