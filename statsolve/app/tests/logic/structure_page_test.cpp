// The structure page: the window's picture fitted into the print area with
// one scale and centred, drawn dark on white with its pens widened for the
// page, under the kit's page head.
#include <gtest/gtest.h>

#include <string>

#include "appkit/logic/print_palette.h"
#include "appkit/tests/logic/recording_canvas.h"
#include "statsolve/app/logic/structure_page.h"

namespace {

using namespace statsolve::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

TEST(StructurePage, PictureFillsTheAreaInTheLimitingDirectionCentred)
{
    struct Case { std::array<int, 4> area; int width, height; ui::Rect expected; };
    const Case cases[] = {
        {{0, 0, 1000, 1000}, 600, 400, {0, 167, 1000, 833}},      // wide: 1000 x 666, 167 above and below
        {{100, 200, 500, 1000}, 600, 400, {100, 467, 500, 733}},  // into a tall area: 400 x 266
        {{0, 0, 1000, 1000}, 100, 400, {375, 0, 625, 1000}},      // tall: 250 x 1000
        {{0, 0, 1000, 500}, 600, 300, {0, 0, 1000, 500}},         // the area's own proportions
        {{10, 20, 30, 40}, 0, 400, {10, 20, 10, 20}},             // no picture
        {{10, 20, 10, 40}, 600, 400, {10, 20, 10, 20}},           // no area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const ui::Rect r = fitted_picture(c.area, c.width, c.height);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

TEST(StructurePage, PenWidthsGrowWithTheScale)
{
    EXPECT_EQ(page_pen_width(1, 1.0f), 1);     // a screen-sized page keeps its pens
    EXPECT_EQ(page_pen_width(0, 1.0f), 1);
    EXPECT_EQ(page_pen_width(1, 16.0f), 12);
    EXPECT_EQ(page_pen_width(2, 16.0f), 24);
    EXPECT_EQ(page_pen_width(3, 0.5f), 3);     // never thinner than on the screen
}

// A 600 x 400 window on a page of 2000 x 2828: the head's texts, then the
// window's diagonal from corner to corner of its box, grey on paper and
// widened, the box's outline around it.
TEST(StructurePage, PageHeadThenThePictureInItsBox)
{
    RecordingCanvas c;
    const appkit::PageTexts texts = structure_page_texts("Two storeys", "2026/12/30");
    const ui::Rect r = PrintStructurePage(c, {0, 0, 2000, 2828}, texts, 600, 400, [](appkit::Canvas& w) {
        w.fill(0, 0, 600, 400, ui::rgb(20, 20, 22));
        w.pen(ui::rgb(255, 255, 255), 1);
        w.line(0, 0, 600, 400);
        w.text(10, 10, "Load No. :    80 ", ui::Font{}, ui::BLACK, ui::WHITE, true);
    });
    const appkit::PageGeometry g = appkit::page_geometry(0, 0, 2000, 2828);
    const ui::Rect box = fitted_picture(g.layout.print_area, 600, 400);
    EXPECT_EQ(r.left, box.left);
    EXPECT_EQ(r.right, box.right);
    EXPECT_EQ(r.left, g.layout.print_area[0]);    // the area's whole width
    EXPECT_EQ(r.right, g.layout.print_area[2]);

    bool case_title = false, program_title = false;
    for (const Drawn& d : c.of(Drawn::label)) {
        case_title |= d.text == "Two storeys";
        program_title |= d.text == "Static Analysis of 3-D Frame Structures";
    }
    EXPECT_TRUE(case_title);
    EXPECT_TRUE(program_title);

    const ui::Colour grey = appkit::print_colour(ui::rgb(255, 255, 255));
    const auto diagonal = c.lines_in(grey);
    ASSERT_EQ(diagonal.size(), 1u);
    EXPECT_NEAR(diagonal[0].x1, r.left, 1);
    EXPECT_NEAR(diagonal[0].y1, r.top, 1);
    EXPECT_NEAR(diagonal[0].x2, r.right, 1);
    EXPECT_NEAR(diagonal[0].y2, r.bottom, 1);
    const float scale = float(r.right - r.left) / 600.0f;
    EXPECT_EQ(diagonal[0].width, page_pen_width(1, scale));
    EXPECT_GT(diagonal[0].width, 1);
    // The ground is paper, and the picture is clipped to its box.
    for (const Drawn& d : c.of(Drawn::fill)) EXPECT_EQ(d.colour, ui::WHITE);
    const auto clips = c.of(Drawn::clip);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.back().x1, r.left);
    EXPECT_EQ(clips.back().y2, r.bottom);
}

}  // namespace
