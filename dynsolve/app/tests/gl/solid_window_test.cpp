// The solid window of the program under an X display (xvfb-run): the
// program's own frame, view and commands on the example case. The OpenGL
// picture covers the view at every size, and the view prints it on white.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "dynsolve/app/tests/example_case.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "dynsolve/app/ui/program.h"
#include "dynsolve/app/ui/resources.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/glview.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dyn::app;

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

struct SolidWindow : testing::Test {
    void SetUp() override
    {
        if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
        const auto dir = testkit::scratch();
        dyn::app::test::example_case(dir, 7);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0) << program.startup.message;
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.start();
        frame->set_view_factory([this] { return new DynsolveView(program); });
        frame->resize(900, 640);
        frame->show();
    }
    void TearDown() override
    {
        frame.reset();
        (void)recio::try_close(76);
    }
    // A structure window switched to solids, drawn once.
    DynsolveView* solid_window()
    {
        auto* v = static_cast<DynsolveView*>(frame->add_child(new DynsolveView(program), " New Window"));
        v->commands().run(ID_STRUCTURE_WINDOW);
        v->commands().run(ID_TOGGLE_SOLID);
        if (!v->surface()) return nullptr;
        ui_test::pump_for(200);
        return v;
    }

    Program program;
    std::unique_ptr<ui::MainFrame> frame;
};

TEST_F(SolidWindow, ThePictureCoversTheViewAfterTileAndCascade)
{
    ui::ScriptedAsker script;
    DynsolveView* a = solid_window();
    ASSERT_NE(a, nullptr);
    DynsolveView* b = static_cast<DynsolveView*>(frame->add_child(new DynsolveView(program), " New Window"));
    for (auto arrange : {&ui::MainFrame::tile, &ui::MainFrame::cascade, &ui::MainFrame::tile}) {
        (frame.get()->*arrange)();
        ui_test::pump_for(50);
        EXPECT_EQ(a->surface()->geometry(), a->rect());
        EXPECT_FALSE(a->surface()->isHidden());
    }
    EXPECT_EQ(a->height(), b->height());   // tiled beside the second window
    // Back to the wireframe: the view's own drawing shows again.
    a->commands().run(ID_TOGGLE_SOLID);
    EXPECT_FALSE(a->surface_shown());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(SolidWindow, PrintsDarkOnWhiteWhileTheScreenKeepsItsBackground)
{
    ui::ScriptedAsker script;
    DynsolveView* v = solid_window();
    ASSERT_NE(v, nullptr);
    const QColor screen_ground = v->surface()->read_frame().pixelColor(2, 2);
    ui::PrintableView doc(*v);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 595, 842);
    const double all = double(page.width()) * page.height();
    double white = 0, drawn = 0;
    bool screen_colour = false;
    const ui::Colour ground = ui::rgb(screen_ground.red(), screen_ground.green(), screen_ground.blue());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const ui::Colour p = page.pixel(x, y);
            white += p == ui::rgb(255, 255, 255) ? 1.0 / all : 0.0;
            const int l = (299 * ui::red_of(p) + 587 * ui::green_of(p) + 114 * ui::blue_of(p)) / 1000;
            drawn += l < 200 ? 1.0 / all : 0.0;
            screen_colour = screen_colour || p == ground;
        }
    EXPECT_GT(white, 0.8);        // paper, not a block of the screen's ground
    EXPECT_GT(drawn, 0.0005);     // the frame is on it
    EXPECT_FALSE(screen_colour);  // none of the screen's background
    // The screen keeps its colours.
    ui_test::pump_for(100);
    EXPECT_EQ(v->surface()->read_frame().pixelColor(2, 2), screen_ground);
    EXPECT_NE(screen_ground, QColor(255, 255, 255));
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
