// The structure window's picture and picks on a recording canvas: nodes
// where the elevation puts them, dampers beside their springs, a pick in
// an empty model picks nothing.
#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "shearmodel/app/logic/structure_picture.h"
#include "shearmodel/tests/shear_fixture.h"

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

}  // namespace
