// The solid window rendered under an X display (xvfb-run): the model lies
// at the centre on the background colour, and a new size keeps the one
// context while the projection follows the aspect.
#include <algorithm>
#include <cstdlib>

#include <QOpenGLContext>
#include <gtest/gtest.h>

#include "appkit/logic/result_registry.h"
#include "appkit/logic/structure_mouse.h"
#include "appkit/logic/wireframe.h"
#include "appkit/tests/logic/display_models.h"
#include "appkit/ui/solid_view.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace appkit;

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// A square column of solid rectangle section 30 x 30 (section code 4),
// 300 high, with a joint sphere at its top only.
dyn::disp::DisplayModel column()
{
    auto m = test::column(4, 11, 30.0f);
    m.node_display_flag(1) = 0;
    return m;
}

TEST(SolidView, TheModelAtTheCentreOnTheBackground)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    const auto model = column();
    SolidSettings settings = default_solid_settings();
    settings.draw_joints = 1;
    const auto view = fitted_view(model, {0, 0, 0}, {0, 0, 0}, 60.0f, 200, 200);
    SolidInputs in;
    in.model = &model;
    in.settings = &settings;
    in.view = &view;
    in.target = view.origin;
    in.snapshot = [] { return DisplaySnapshot{}; };
    SolidView w(in);
    w.resize(200, 160);
    w.show();
    ASSERT_TRUE(ui_test::pump_until([&] { return w.resizes() > 0; }));
    ui_test::pump_for(100);
    const QImage frame = w.read_frame();
    ASSERT_EQ(frame.width(), 200);
    // Background (0.52, 0.62, 0.62) in the corners.
    const QColor corner = frame.pixelColor(2, 2);
    EXPECT_NEAR(corner.red(), 133, 1);
    EXPECT_NEAR(corner.green(), 158, 1);
    EXPECT_NEAR(corner.blue(), 158, 1);
    // The column stands in the middle of the picture, whole.
    int left = 200, right = -1, top = 160, bottom = -1;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x)
            if (frame.pixelColor(x, y) != corner) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "nothing drawn";
    EXPECT_GT(left, 0);
    EXPECT_LT(right, 199);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, 159);
    EXPECT_NEAR((left + right) / 2.0, 100.0, 12.0);
    EXPECT_NEAR((top + bottom) / 2.0, 80.0, 12.0);
    EXPECT_GT(bottom - top, 40);   // a column, not a dot
    EXPECT_NEAR(w.aspect(), 200.0 / 160.0, 1e-9);

    // A new size: the same context, the projection of the new aspect.
    QOpenGLContext* before = w.context();
    w.resize(160, 200);
    ASSERT_TRUE(ui_test::pump_until([&] { return w.resizes() > 1; }));
    EXPECT_EQ(w.context(), before);
    EXPECT_NEAR(w.aspect(), 160.0 / 200.0, 1e-9);
}

// The box of the pixels that differ from the corner's colour.
struct Box {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
Box drawn_box(const QImage& frame)
{
    Box b;
    const QColor corner = frame.pixelColor(2, 2);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixelColor(x, y) != corner) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(SolidView, AShiftDragTurnsTheColumnOnItsSide)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    const auto model = column();
    SolidSettings settings = default_solid_settings();
    auto view = fitted_view(model, {0, 0, 0}, {0, 0, 0}, 60.0f, 200, 200);
    const dyn::disp::Point3 target = view.origin;
    SolidInputs in;
    in.model = &model;
    in.settings = &settings;
    in.view = &view;
    in.target = target;
    in.snapshot = [] { return DisplaySnapshot{}; };
    SolidView w(in);
    w.resize(200, 200);
    w.show();
    ASSERT_TRUE(ui_test::pump_until([&] { return w.resizes() > 0; }));
    ui_test::pump_for(100);
    const Box upright = drawn_box(w.read_frame());
    ASSERT_GE(upright.right, 0) << "nothing drawn";
    EXPECT_GT(upright.bottom - upright.top, 2 * (upright.right - upright.left));

    // 157 pixels of Shift drag turn the view by 1.57 rad about its depth axis
    // before the eye's tilt: the column comes to lie across the picture.
    StructureDrag drag;
    ASSERT_TRUE(begin_structure_drag(drag, KIND_STRUCTURE, false, MOUSE_SHIFT, 200, 50));
    ASSERT_TRUE(drag_structure(drag, view, 43, 50, view.scale, target));
    w.update();
    ui_test::pump_for(200);
    const Box turned = drawn_box(w.read_frame());
    ASSERT_GE(turned.right, 0) << "nothing drawn";
    EXPECT_GT(turned.right - turned.left, 2 * (turned.bottom - turned.top));

    // The time of a redraw stands over the picture.
    w.set_caption("Time :    1.230 sec.");
    EXPECT_EQ(w.caption(), "Time :    1.230 sec.");
    w.set_caption("");
    EXPECT_EQ(w.caption(), "");
}

}  // namespace
