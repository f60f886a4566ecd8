// The example case's model in the four windows, painted into bitmaps as
// the windows show it: every shown member passes through the pixels its
// end nodes were projected to, and the whole-model fit keeps every node
// inside the window.
#include <filesystem>

#include <gtest/gtest.h>

#include "appkit/ui/print_picture.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/drawing/window_drawing.h"
#include "modelwork/store/model_load.h"
#include "modelwork/store/view_setup.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw;
namespace fs = std::filesystem;

constexpr int WIDTH = 480, HEIGHT = 360;

struct Example : testing::Test {
    ModelStore store;
    ModelView view;
    DisplaySettings display;

    void SetUp() override
    {
        const fs::path dir = testkit::scratch();
        fs::copy(fs::path(VARDO_SOURCE_DIR) / "examples/frame3", dir, fs::copy_options::recursive);
        ModelCase c;
        ASSERT_TRUE(load_model_case((dir / "frame3.ctl").string(), c).ok());
        LoadReport load;
        load_case_model(c, store, load);
        ASSERT_TRUE(load.ok());
        ASSERT_GT(store.counts.n_member, 0);
    }

    ui::Bitmap paint()
    {
        return appkit::picture_of(WIDTH, HEIGHT, [this](appkit::Canvas& canvas) {
            paint_model_window(canvas, {store, view, display, WIDTH, HEIGHT, false});
        });
    }

    // A shown member's midpoint, between its end nodes' window pixels, is
    // drawn in a member colour (blue, or red when linked or selected).
    int members_missing(const ui::Bitmap& b) const
    {
        int missing = 0, shown = 0;
        for (int m = 1; m <= store.counts.n_member; ++m) {
            const MemberRecord& r = store.member(m);
            if (r.state < 1) continue;
            ++shown;
            const NodeRecord& i = store.node(r.i_node);
            const NodeRecord& j = store.node(r.j_node);
            const int x = int((i.window_x + j.window_x) / 2), y = int((i.window_y + j.window_y) / 2);
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx) {
                    const ui::Colour c = b.pixel(x + dx, y + dy);
                    found = c == ui::rgb(0, 0, 200) || c == ui::rgb(255, 0, 0);
                }
            if (!found) ++missing;
        }
        EXPECT_GT(shown, 0);
        return missing;
    }
};

TEST_F(Example, WholeModelPlanAndElevationsFitAndDrawEveryMember)
{
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        view = ModelView{};
        view.ViewKind = kind;
        PLANE_EXTENTS_NODES(kind, view.DrawScale, view.DrawCentre, {float(WIDTH), float(HEIGHT)}, store.counts.n_node,
                            store.node_array);
        const ui::Bitmap b = paint();
        EXPECT_EQ(members_missing(b), 0);
        for (int n = 1; n <= store.counts.n_node; ++n) {
            EXPECT_GE(store.node(n).window_x, 0.07f * WIDTH - 1);
            EXPECT_LE(store.node(n).window_x, 0.93f * WIDTH + 1);
            EXPECT_GE(store.node(n).window_y, 0.07f * HEIGHT - 1);
            EXPECT_LE(store.node(n).window_y, 0.93f * HEIGHT + 1);
        }
    }
}

TEST_F(Example, PerspectiveDrawsEveryMemberWhereItsNodesProject)
{
    // The model's middle at the window centre, seen from far out on +y.
    std::array<float, 3> centre{};
    MODEL_CENTRE_FROM_NODES(store, {2, 2, 2}, centre);
    view.RotationCentre = centre;
    view.ViewTarget = centre;
    view.PerspectiveScale = 0.2f;
    display.ViewEye = {centre[0] + 300.0f, centre[1] + 1e6f, centre[2] + 200.0f};
    const ui::Bitmap b = paint();
    EXPECT_EQ(members_missing(b), 0);
    EXPECT_EQ(b.pixel(2, HEIGHT - 2), ui::rgb(230, 230, 180));
}

}  // namespace
