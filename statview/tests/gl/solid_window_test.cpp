// Statview's solid picture under an X display (xvfb-run), through the
// program's own frame, view, command tables and the scripted asker, on a
// fibre cantilever the static driver runs in the test: 32845 lays the lit
// solids over a structure window at the clock's load step, the free end
// moving down as the load grows; the label names the load step; 32845
// again shows the wireframe; 32920 writes the colour file with Statview's
// version, and a file it cannot write is said, the old file kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/glview.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/ui/solid_window.h"

namespace {

using namespace statview;
using dialogsfix::STEPS;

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

}  // namespace
