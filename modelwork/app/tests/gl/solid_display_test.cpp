// The solid display of a perspective window switched on through the
// window's own command: the solid picture covers the window and renders,
// and switching it off shows the line drawing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QColor>
#include <QImage>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/drawing/print_page.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

struct SolidDisplay : mw::app::test::ProgramOnExample {};

TEST_F(SolidDisplay, TheCommandPutsTheSolidPictureOverThePerspective)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    frame->resize(800, 600);
    frame->show();
    ModelworkView* v = program.new_view();
    frame->activate(v);
    frame->run_command(ID_PERSPECTIVE);
    frame->run_command(ID_SOLID_OR_OBLIQUE);
    ASSERT_NE(v->solid_window(), nullptr);
    EXPECT_TRUE(v->surface_shown());
    EXPECT_EQ(frame->command_state(ID_SOLID_OR_OBLIQUE).check, 1);
    ASSERT_TRUE(ui_test::pump_until([&] { return v->solid_window()->frames() > 0; }));

    frame->run_command(ID_SOLID_TRANSPARENT);
    EXPECT_TRUE(v->solid().solid_transparent);
    frame->run_command(ID_SOLID_OR_OBLIQUE);
    EXPECT_FALSE(v->surface_shown());
    EXPECT_FALSE(v->solid().solid_display_on);
}

bool background(const QColor& c, const QColor& bg)
{
    return std::abs(c.red() - bg.red()) <= 2 && std::abs(c.green() - bg.green()) <= 2 &&
           std::abs(c.blue() - bg.blue()) <= 2;
}

// frame3's solid picture: the whole model inside the window, every pixel of
// its border the background, and the model no dot (at least a fifth of the
// window both ways).
TEST_F(SolidDisplay, TheExamplesSolidPictureTouchesNoEdge)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    frame->resize(800, 600);
    frame->show();
    ModelworkView* v = program.new_view();
    frame->activate(v);
    frame->run_command(ID_PERSPECTIVE);
    frame->run_command(ID_SOLID_OR_OBLIQUE);
    ASSERT_NE(v->solid_window(), nullptr);
    ASSERT_TRUE(ui_test::pump_until([&] { return v->solid_window()->frames() > 0; }));
    ui_test::pump_for(100);
    const QImage shot = v->solid_window()->read_frame();
    ASSERT_GT(shot.width(), 100);
    ASSERT_GT(shot.height(), 100);
    const QColor bg = shot.pixelColor(0, 0);
    int left = shot.width(), right = -1, top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            if (background(shot.pixelColor(x, y), bg)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << "nothing drawn";
    EXPECT_GT(left, 0);
    EXPECT_GT(top, 0);
    EXPECT_LT(right, shot.width() - 1);
    EXPECT_LT(bottom, shot.height() - 1);
    EXPECT_GE(right - left, shot.width() / 5);
    EXPECT_GE(bottom - top, shot.height() / 5);
}

// Printed with the solid display on, the page carries the solid picture:
// far more of the drawing frame is covered than by the line drawing the
// same window prints with the solid display off.
TEST_F(SolidDisplay, APrintOfTheSolidDisplayCarriesTheSolidPicture)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    frame->resize(800, 600);
    frame->show();
    ModelworkView* v = program.new_view();
    frame->activate(v);
    frame->run_command(ID_PERSPECTIVE);
    auto covered = [&] {
        ui::Bitmap page(1400, 1000);
        {
            ui::DC dc(page);
            dc.fill_rect({0, 0, 1400, 1000}, ui::Brush{});
            ui::PrintInfo info;
            info.draw_rect = {0, 0, 1400, 1000};
            v->on_print(dc, info);
        }
        const QImage shot = page.image();
        const mw::PageLayout p = mw::page_layout({0, 0, 1400, 1000});
        dyn::disp::DrawRect f;
        mw::FitDrawingScale(p.area.width(), p.area.height(), v->width(), v->height(), p.area, f);
        int dark = 0;
        for (int y = f.top + 3; y < f.bottom - 3; ++y)
            for (int x = f.left + 3; x < f.right - 3; ++x)
                if (!background(shot.pixelColor(x, y), QColor(255, 255, 255))) ++dark;
        return dark;
    };
    const int lines = covered();
    frame->run_command(ID_SOLID_OR_OBLIQUE);
    ASSERT_NE(v->solid_window(), nullptr);
    ASSERT_TRUE(ui_test::pump_until([&] { return v->solid_window()->frames() > 0; }));
    ui_test::pump_for(100);
    const int solids = covered();
    EXPECT_GT(solids, 2 * lines) << "lines " << lines << ", solids " << solids;
}

// In a plane window the same command turns the oblique display instead.
TEST_F(SolidDisplay, APlaneWindowTurnsOblique)
{
    ModelworkView* v = program.new_view();
    frame->activate(v);
    frame->run_command(ID_WHOLE_PLAN);
    frame->run_command(ID_SOLID_OR_OBLIQUE);
    EXPECT_EQ(v->settings().ObliqueOn, 1);
    EXPECT_EQ(v->solid_window(), nullptr);
}

}  // namespace
