// The solid window rendered under an X display (xvfb-run): a portal of two
// box columns and a pipe beam, fitted from the start-up centre, drawn on the
// background; the member viewer's working settings while it draws live.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QColor>
#include <QImage>

#include "modelwork/app/ui/solid/solid_window.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

constexpr float UPRIGHT[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
constexpr float ALONG_X[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Columns at x = -100 and 100 from z = -100 to 100, a beam along the top,
// and a free node 160 from the centre that sets the fit: with the kit's
// margin of 0.4 in a window wider than high, one scene unit is 160 / 0.4 =
// 400 model units, so the portal spans +-0.25 about the origin.
mw::ModelStore portal()
{
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    mw::alloc_model_arrays(s, 0);
    const float xyz[5][3] = {{-100, 0, -100}, {-100, 0, 100}, {100, 0, 100}, {100, 0, -100}, {160, 0, 0}};
    for (int k = 0; k < 5; ++k) s.node_array[std::size_t(k)].x = xyz[k][0], s.node_array[std::size_t(k)].y = xyz[k][1],
                                s.node_array[std::size_t(k)].z = xyz[k][2];
    s.counts.n_node = 5;
    s.fiber_section_array[0].values[1] = 4.0f;   // box 20 x 20
    s.fiber_section_array[0].values[6] = 20.0f;
    s.fiber_section_array[0].values[7] = 20.0f;
    s.fiber_section_array[1].values[1] = 1.0f;   // pipe of diameter 20
    s.fiber_section_array[1].values[3] = 20.0f;
    s.counts.n_fiber_section = 2;
    s.element_array[0].m_type = 13, s.element_array[0].refs[0] = 1;
    s.element_array[1].m_type = 13, s.element_array[1].refs[0] = 2;
    s.counts.n_element = 2;
    const int ends[3][3] = {{1, 2, 1}, {4, 3, 1}, {2, 3, 2}};
    for (int m = 0; m < 3; ++m) {
        mw::MemberRecord& r = s.member_array[std::size_t(m)];
        r.i_node = ends[m][0], r.j_node = ends[m][1], r.element = ends[m][2], r.state = 1;
        const float* dir = m < 2 ? UPRIGHT : ALONG_X;
        std::copy(dir, dir + 9, r.direction);
    }
    s.counts.n_member = 3;
    return s;
}

bool background(const QColor& c, const QColor& bg)
{
    return std::abs(c.red() - bg.red()) <= 2 && std::abs(c.green() - bg.green()) <= 2 && std::abs(c.blue() - bg.blue()) <= 2;
}

TEST(SolidWindow, PortalAtTheKernelsPixelsOnTheBackground)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    const mw::ModelStore store = portal();
    mw::SolidViewState state;
    state.solid_display_on = true;
    state.member_draw_type = 2;
    mw::SolidWindowInputs in;
    in.store = &store;
    in.state = &state;
    in.camera = [] {
        mw::SolidCamera c;
        c.perspective_scale = 60.0f;
        for (int k = 0; k < 3; ++k) c.rotation[std::size_t(k)][std::size_t(k)] = 1.0f;
        return c;
    };
    int marked = 0;
    in.before_frame = [&marked] { ++marked; };
    mw::SolidWindow w(in);
    w.resize(200, 160);
    w.show();
    ASSERT_TRUE(ui_test::pump_until([&] { return w.frames() > 0; }));
    ui_test::pump_for(100);
    EXPECT_FLOAT_EQ(state.solid_scale, (1.0f / 60.0f) / 400.0f);
    EXPECT_EQ(marked, w.frames());
    const QImage frame = w.read_frame();
    ASSERT_EQ(frame.width(), 200);
    // Background (0.52, 0.62, 0.62).
    const QColor bg = frame.pixelColor(2, 2);
    EXPECT_NEAR(bg.red(), 133, 1);
    EXPECT_NEAR(bg.green(), 158, 1);
    EXPECT_NEAR(bg.blue(), 158, 1);
    // Scene x = +-0.25 at distance 2 under a 40-degree field: x_ndc =
    // 0.25 / (2 tan 20 x 1.25) = 0.275, 27 pixels either side of the centre;
    // the beam at z = 0.25 lies 0.343 x 80 = 27 pixels above it.
    EXPECT_FALSE(background(frame.pixelColor(100 - 27, 80), bg)) << "left column";
    EXPECT_FALSE(background(frame.pixelColor(100 + 27, 80), bg)) << "right column";
    EXPECT_FALSE(background(frame.pixelColor(100, 80 - 27), bg)) << "beam";
    EXPECT_TRUE(background(frame.pixelColor(100, 80), bg)) << "inside the portal";
    EXPECT_TRUE(background(frame.pixelColor(100, 80 + 27), bg)) << "below the portal";
    EXPECT_TRUE(background(frame.pixelColor(100 + 50, 80), bg)) << "beside it";

    // The member viewer drawing live: its background, the view's kept.
    mw::SolidDrawSettings live = state.settings;
    live.colours.background_colour = {1.0f, 0.0f, 0.0f, 1.0f};
    w.set_live([&live] { return &live; });
    w.repaint();
    ui_test::pump_for(50);
    const QColor red = w.read_frame().pixelColor(2, 2);
    EXPECT_EQ(red.red(), 255);
    EXPECT_EQ(red.green(), 0);
    w.set_live({});
    w.repaint();
    ui_test::pump_for(50);
    EXPECT_NEAR(w.read_frame().pixelColor(2, 2).red(), 133, 1);
    EXPECT_FLOAT_EQ(state.settings.colours.background_colour[0], 0.52f);
}

}  // namespace
