// The solid window rendered under an X display (xvfb-run): the model lies
// at the centre on the background colour, and a new size keeps the one
// context while the projection follows the aspect.
#include <algorithm>
#include <cstdlib>

#include <QOpenGLContext>
#include <gtest/gtest.h>

#include "dynsolve/app/paint/solid_view.h"
#include "dynsolve/app/views/wireframe.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dyn::app;

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// A square column of solid rectangle section 10 x 10 (section code 4) from
// (0, 0, 0) to (0, 0, 300), with a joint sphere at its top.
dyn::disp::DisplayModel column()
{
    dyn::disp::DisplayModel m;
    m.node_count = 2;
    m.element_count = 1;
    m.member_count = 1;
    m.display_member_count = 1;
    m.allocate();
    m.node_xyz(3, 2) = 300.0f;
    m.member_nodes(1, 1) = 1;
    m.member_nodes(2, 1) = 2;
    m.member_element(1) = 1;
    const float axes[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    for (int r = 1; r <= 9; ++r) m.member_axis_matrix(r, 1) = axes[r - 1];
    m.element_model_type(1) = 11;
    m.element_section_no(1) = 1;
    dyn::disp::FibreSectionDisplay f{};
    f[1] = 4.0f;
    for (int k = 2; k < 22; ++k) f[k] = 30.0f;
    m.fibre_sections.push_back(f);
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

}  // namespace
