// The structure window's picture and picks on a recording canvas: nodes
// where the elevation puts them, dampers beside their springs, a pick in
// an empty model picks nothing.
#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "builderkit/tests/shear_fixture.h"
#include "shearmodel/app/logic/structure_picture.h"

namespace {

using namespace sm::app;

// The golden building (frames at y = -150 and +150, floors at 0, 300, 650)
// in 700 x 730 pixels: 620 x 650 inside the margins, scale 650/650 = 1, so
// the frames stand at x = 350 -+ 150 and the roof at y = 40.
TEST(StructurePicture, TheElevationFitsTheWindow)
{
    const smfix::Building b = smfix::golden_building();
    const std::vector<ScreenPoint> p = project_nodes(b.model, 0, 700, 730);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_FLOAT_EQ(p[0].x, 200.0f);
    EXPECT_FLOAT_EQ(p[0].y, 690.0f);
    EXPECT_FLOAT_EQ(p[2].y, 40.0f);
    EXPECT_FLOAT_EQ(p[5].x, 500.0f);
    appkit::test::RecordingCanvas c;
    draw_structure(c, b.model, b.in, 700, 730);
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
    EXPECT_EQ(pick(b.model, 0, 700, 730, 499, 40, 1), 6);
    EXPECT_EQ(pick(b.model, 0, 700, 730, 207, 600, 0), 5);   // the damper beside member 1
    EXPECT_EQ(pick(b.model, 0, 700, 730, 198, 600, 0), 1);
    EXPECT_EQ(pick(sm::BuilderModel{}, 0, 700, 730, 10, 10, 1), 0);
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
    const std::vector<ScreenPoint> p = project_nodes(m, 0, 200, 400);
    struct Case { int x, y, mode, picked; };
    const Case cases[] = {
        {int(p[0].x), int(p[0].y), 1, 1},
        {int(p[2].x), int(p[2].y), 1, 3},
        {int(p[0].x) + 5, int((p[0].y + p[2].y) / 2), 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(pick(m, 0, 200, 400, c.x, c.y, c.mode), c.picked) << c.mode << " " << c.y;
}

}  // namespace
