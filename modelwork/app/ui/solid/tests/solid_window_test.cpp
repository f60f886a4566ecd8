// The solid window's fit and the frame it hands the passes, without a
// display: the fit from the start-up centre, its edge cases, and a drag of
// the perspective scale between fits.
#include <gtest/gtest.h>

#include "modelwork/app/ui/solid/solid_window.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

struct Fixture {
    mw::ModelStore store;
    mw::SolidViewState state;
    mw::SolidCamera camera;
    mw::SolidWindowInputs inputs()
    {
        mw::SolidWindowInputs in;
        in.store = &store;
        in.state = &state;
        in.camera = [this] { return camera; };
        return in;
    }
    void node(float x, float y, float z)
    {
        store.node_array.push_back({});
        store.node_array.back().x = x, store.node_array.back().y = y, store.node_array.back().z = z;
        store.counts.n_node = int(store.node_array.size());
    }
};

TEST(SolidWindowFit, LargestOffsetFromTheStartUpCentreIsOneSceneUnit)
{
    Fixture f;
    f.camera.perspective_scale = 50.0f;
    f.camera.startup_centre = {100, 0, 0};
    mw::SolidWindow w(f.inputs());
    w.refit();
    // A square window (no resize yet): the kit's margin is 0.4 of the unit fit.
    constexpr float MARGIN = 0.4f;
    EXPECT_FLOAT_EQ(f.state.solid_scale, MARGIN * 0.003f);   // no nodes, no grid nodes
    f.node(100, 0, 0);
    w.refit();
    EXPECT_FLOAT_EQ(f.state.solid_scale, 0.0f);     // every point at the centre
    f.node(100, 0, -300);
    f.node(300, 0, 0);
    w.refit();
    EXPECT_FLOAT_EQ(f.state.solid_scale, MARGIN * (1.0f / 50.0f) / 300.0f);

    // s = solid_scale x PerspectiveScale: 0.4 / d right after the fit, twice
    // that when a drag doubles the scale before the next fit.
    const mw::SolidDrawSettings settings = mw::default_solid_draw_settings();
    EXPECT_FLOAT_EQ(mw::SolidWindow::frame_of(f.inputs(), settings, f.camera).scale, MARGIN / 300.0f);
    f.camera.perspective_scale = 100.0f;
    EXPECT_FLOAT_EQ(mw::SolidWindow::frame_of(f.inputs(), settings, f.camera).scale, 2.0f * MARGIN / 300.0f);
    w.refit();
    EXPECT_FLOAT_EQ(mw::SolidWindow::frame_of(f.inputs(), settings, f.camera).scale, MARGIN / 300.0f);
}

TEST(SolidWindowFit, FrameCarriesTheViewsSwitchesAndTheScaleInForce)
{
    Fixture f;
    f.state.member_draw_type = 1;
    f.state.solid_transparent = true;
    f.state.joint_drawing = 1;
    f.camera.linked_display = true;
    f.camera.rotation_centre = {1, 2, 3};
    mw::SolidDrawSettings live = f.state.settings;
    live.section_draw_scale = 3.0f;
    live.colours.section_draw_settings[0][3] = 77.0f;   // the table is the view's
    const mw::SolidDrawSettings in_force = mw::SolidWindow::settings_in_force(f.state.settings, &live);
    const mw::SolidFrame frame = mw::SolidWindow::frame_of(f.inputs(), in_force, f.camera);
    EXPECT_EQ(frame.member_draw_type, 1);
    EXPECT_TRUE(frame.transparent);
    EXPECT_EQ(frame.joint_drawing, 1);
    EXPECT_TRUE(frame.linked_display);
    EXPECT_EQ(frame.centre, (dyn::disp::Point3{1, 2, 3}));
    EXPECT_FLOAT_EQ(frame.section_scale, 3.0f);
    EXPECT_EQ((*frame.shapes)[0][3], 20.0f);
}

}  // namespace
