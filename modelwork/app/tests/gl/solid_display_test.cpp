// The solid display of a perspective window switched on through the
// window's own command: the solid picture covers the window and renders,
// and switching it off shows the line drawing again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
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
