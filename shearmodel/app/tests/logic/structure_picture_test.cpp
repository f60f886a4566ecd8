// The structure window's picture and picks on a recording canvas: nodes
// where the window's view puts them, dampers beside their springs, a pick
// in an empty model picks nothing.
#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "builderkit/app/tests/logic/view_fixture.h"
#include "builderkit/tests/shear_fixture.h"
#include "shearmodel/app/logic/structure_picture.h"

namespace {

using namespace sm::app;

// The golden building (frames at y = -150 and +150, floors at 0, 300, 650)
// in front elevation about (0, 0, 325) at 1 pixel per cm in 700 x 730
// pixels: the frames stand at x = 350 -+ 150, the base at y = 690 and the
// roof at y = 40.
PictureMap golden_elevation()
{
    return window_map(smfix::front_view({0.0f, 0.0f, 325.0f}, smfix::Across::y, 1.0f, 700, 730), 700, 730);
}

TEST(StructurePicture, TheViewPutsTheNodes)
{
    const smfix::Building b = smfix::golden_building();
    const PictureMap map = golden_elevation();
    const std::vector<ScreenPoint> p = project_nodes(b.model, map);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_NEAR(p[0].x, 200.0f, 1e-3f);
    EXPECT_NEAR(p[0].y, 690.0f, 1e-3f);
    EXPECT_NEAR(p[2].y, 40.0f, 1e-3f);
    EXPECT_NEAR(p[5].x, 500.0f, 1e-3f);
    appkit::test::RecordingCanvas c;
    draw_structure(c, b.model, b.in, map);
    int blue = 0, red = 0;
    for (const auto& d : c.items) {
        if (d.kind != appkit::test::Drawn::line) continue;
        if (d.colour == SPRING_BLUE) ++blue;
        if (d.colour == DAMPER_RED) {
            ++red;
            EXPECT_EQ(d.x1, 200 + DAMPER_OFFSET);
        }
    }
    EXPECT_EQ(blue, 4);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(pick(b.model, map, 499, 40, 1), 6);
    EXPECT_EQ(pick(b.model, map, 207, 600, 0), 5);   // the damper beside member 1
    EXPECT_EQ(pick(b.model, map, 198, 600, 0), 1);
    EXPECT_EQ(pick(sm::BuilderModel{}, map, 10, 10, 1), 0);
}

// A model that names no view opens on the oblique view fitted to it: the
// two frames of the golden building stand apart, so that a click on each
// node picks that node.
TEST(StructurePicture, TheOpeningViewSetsTheFramesApart)
{
    const smfix::Building b = smfix::golden_building();
    const PictureMap map = window_map(shear_view(b.model, {}, {}, 60.0f, 700, 730), 700, 730);
    const std::vector<ScreenPoint> p = project_nodes(b.model, map);
    for (int n = 1; n <= 6; ++n) {
        const ScreenPoint q = p[std::size_t(n - 1)];
        EXPECT_GT(q.x, 0.0f);
        EXPECT_LT(q.x, 700.0f);
        EXPECT_EQ(pick(b.model, map, int(q.x), int(q.y), 1), n);
    }
}

// Ties: two nodes at one window point pick the lower number; two members
// with one mid-point the first. Nodes 1 and 2 coincide at the base, 3 and
// 4 at the top; members 1 (1-3) and 2 (2-4) share their mid-point, member
// 3 (1-4) too.
TEST(StructurePicture, TiesPickTheLowerNumber)
{
    sm::BuilderModel m;
    m.nNodes = 4;
    m.nodeXyz = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 300.0f}};
    m.nMembers = 3;
    m.memberNodes = {{1, 3}, {2, 4}, {1, 4}};
    m.memberElement = {1, 1, 1};
    m.elemModelType = {3};
    const PictureMap map = window_map(smfix::front_view({0.0f, 0.0f, 150.0f}, smfix::Across::y, 1.0f, 200, 400), 200, 400);
    const std::vector<ScreenPoint> p = project_nodes(m, map);
    struct Case { int x, y, mode, picked; };
    const Case cases[] = {
        {int(p[0].x), int(p[0].y), 1, 1},
        {int(p[2].x), int(p[2].y), 1, 3},
        {int(p[0].x) + 5, int((p[0].y + p[2].y) / 2), 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(pick(m, map, c.x, c.y, c.mode), c.picked) << c.mode << " " << c.y;
}

}  // namespace
