// Statsolve's solid window under an X display (xvfb-run): the program's
// own frame, view and commands on the example pushover. The OpenGL picture
// covers the structure window, the toggle's check follows it, and the
// printed page lays the solids on white.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/glview.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statsolve/app/ui/program.h"
#include "statsolve/app/ui/resources.h"
#include "statsolve/app/ui/statsolve_view.h"

namespace fs = std::filesystem;

namespace {

using namespace statsolve::app;

// An unset DISPLAY and an empty one both count as no display, so the test is skipped rather than
// failing when Qt opens its first window.
bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

TEST(StatsolveSolidWindow, CoversTheStructureWindowAndPrintsOnWhite)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    // The case is copied into a scratch directory, so whatever the program writes beside its
    // control file leaves the example as it was.
    const fs::path dir = testkit::scratch();
    for (const auto& f : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "pushover"))
        fs::copy_file(f.path(), dir / f.path().filename());
    std::ostringstream handoff;
    // The width holds for the next output only: 3 becomes seven blanks and the digit, and the path
    // on the second line is written unpadded.
    handoff.width(8);
    handoff << 3;
    testkit::write_file(dir / "vardosys.xxx", handoff.str() + "\n" + (dir / "pushover.ctl").string() + "\n");
    setenv("TMP", dir.string().c_str(), 1);

    {
        // The inner block destroys the view, frame and program before unit 76 is closed and TMP is
        // removed.
        Program program;
        program.load();
        ASSERT_TRUE(program.startup.messages.empty());
        ui::MainFrame frame(frame_spec());
        program.frame = &frame;
        program.start();
        frame.resize(900, 640);
        frame.show();
        ui::ScriptedAsker script;
        auto* v = static_cast<StatsolveView*>(frame.add_child(new StatsolveView(program)));
        v->commands().run(ID_STRUCTURE_WINDOW);
        v->commands().run(ID_TOGGLE_SOLID);
        ui_test::pump_for(200);
        // An ASSERT, because the size checks below dereference the surface.
        ASSERT_NE(v->surface(), nullptr);
        EXPECT_TRUE(v->surface_shown());
        EXPECT_EQ(v->structure().solid_mode(), 1);
        EXPECT_EQ(v->surface()->width(), v->client_size().cx);
        EXPECT_EQ(v->surface()->height(), v->client_size().cy);

        // The page is asked for at the client size, so its pixels correspond to those of the
        // window. Pixel (2, 2) lies just inside the top left corner, where background is expected
        // and not a solid.
        const ui::Bitmap paper = v->structure().printed_picture(v->client_size().cx, v->client_size().cy);
        const QImage image = paper.image();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 255));

        // The same command switches back: the mode returns from 1 to 0 and the surface must no
        // longer be shown.
        v->commands().run(ID_TOGGLE_SOLID);
        EXPECT_EQ(v->structure().solid_mode(), 0);
        EXPECT_FALSE(v->surface_shown());
    }
    (void)recio::try_close(76);
    unsetenv("TMP");
}

}  // namespace
