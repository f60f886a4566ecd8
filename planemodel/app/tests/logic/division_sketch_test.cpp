// The fibre division dialogs' sketches: each shape's outline and the
// dimension names its dialog's fields use.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "appkit/tests/logic/recording_canvas.h"
#include "planemodel/app/logic/division_sketch.h"

namespace {

using namespace pm::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

TEST(DivisionSketch, OutlineAndDimensionNamesByShape)
{
    const ui::Colour black = ui::rgb(0, 0, 0);
    struct Case {
        int shape, id;
        std::set<std::string> names;
        std::size_t outline_lines, ellipses;
    };
    const Case cases[] = {
        {1, 180, {"D", "t"}, 0, 2},              // two circles: the pipe's wall
        {2, 179, {"B", "H", "tf", "tw"}, 8, 0},  // outer and inner box
        {3, 178, {"B", "H", "tf", "tw"}, 12, 0}, // the H outline of twelve sides
        {4, 177, {"B", "H", "b", "h"}, 8, 0},    // the rectangle and its grid
        {7, 0, {}, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shape);
        EXPECT_EQ(sketch_id(k.shape), k.id);
        RecordingCanvas c;
        draw_division_sketch(c, k.shape, SKETCH_WIDTH, SKETCH_HEIGHT);
        ASSERT_FALSE(c.items.empty());
        EXPECT_EQ(c.items[0].kind, Drawn::fill);
        std::set<std::string> names;
        for (const Drawn& d : c.of(Drawn::label)) names.insert(d.text);
        EXPECT_EQ(names, k.names);
        EXPECT_EQ(c.lines_in(black).size(), k.outline_lines);
        const std::vector<Drawn> circles = c.of(Drawn::ellipse);
        ASSERT_EQ(circles.size(), k.ellipses);
        if (k.ellipses == 2) {   // concentric, the inner one inside
            EXPECT_EQ(circles[0].x1 + circles[0].x2, circles[1].x1 + circles[1].x2);
            EXPECT_GT(circles[1].x1, circles[0].x1);
        }
        // Everything stays inside the picture.
        for (const Drawn& d : c.items) {
            if (d.kind == Drawn::fill) continue;
            EXPECT_GE(std::min(d.x1, d.x2), 0);
            EXPECT_LE(std::max(d.x1, d.x2), SKETCH_WIDTH);
            EXPECT_GE(std::min(d.y1, d.y2), 0);
            EXPECT_LE(std::max(d.y1, d.y2), SKETCH_HEIGHT);
        }
    }
}

}  // namespace
