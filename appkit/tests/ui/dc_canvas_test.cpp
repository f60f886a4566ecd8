// The canvas over a device context fills a polygon in its colour, without
// an outline in the current pen, and leaves the context's pen and brush as
// they were; the default of a canvas that cannot fill strokes the outline.
#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "appkit/ui/dc_canvas.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

TEST(DcCanvas, PolygonFilledInItsColourWithoutOutline)
{
    ui::Bitmap image(40, 40);
    ui::DC dc(image);
    dc.fill_rect({0, 0, 40, 40}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    const ui::Pen before = dc.pen();
    {
        appkit::DcCanvas c(dc);
        c.pen(ui::rgb(255, 0, 0), 3);
        // A right triangle with its right angle at (5, 5), legs of 30.
        const ui::Point triangle[] = {{5, 5}, {35, 5}, {5, 35}};
        c.fill_polygon(triangle, ui::rgb(0, 0, 220));
        const ui::Point two[] = {{0, 39}, {39, 39}};
        c.fill_polygon(two, ui::rgb(0, 0, 220));   // no area: nothing
    }
    EXPECT_EQ(image.pixel(10, 10), ui::rgb(0, 0, 220));
    EXPECT_EQ(image.pixel(6, 30), ui::rgb(0, 0, 220));
    EXPECT_EQ(image.pixel(30, 30), ui::rgb(255, 255, 255));   // beyond the hypotenuse
    EXPECT_EQ(image.pixel(20, 39), ui::rgb(255, 255, 255));
    for (int x = 5; x < 35; ++x) ASSERT_NE(image.pixel(x, 5), ui::rgb(255, 0, 0)) << x;   // no red edge
    EXPECT_EQ(dc.pen().colour, before.colour);
    EXPECT_EQ(dc.pen().width, before.width);
}

// A canvas without its own fill shows the shape as its closed outline.
struct LinesOnly : appkit::Canvas {
    void fill(int, int, int, int, ui::Colour) override {}
    void pen(ui::Colour, int) override {}
    void line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2}); }
    void ellipse(int, int, int, int) override {}
    void invert_rect(int, int, int, int) override {}
    void text(int, int, std::string_view, const ui::Font&, ui::Colour, ui::Colour, bool) override {}
    std::vector<std::array<int, 4>> lines;
};

TEST(DcCanvas, DefaultFillDrawsTheClosedOutline)
{
    LinesOnly c;
    const ui::Point quad[] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    c.fill_polygon(quad, 0);
    const std::vector<std::array<int, 4>> expected = {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0}};
    EXPECT_EQ(c.lines, expected);
    appkit::test::RecordingCanvas r;
    r.fill_polygon(quad, ui::rgb(1, 2, 3));
    ASSERT_EQ(r.of(appkit::test::Drawn::polygon).size(), 1u);
    EXPECT_EQ(r.items[0].points.size(), 4u);
    EXPECT_EQ(r.items[0].colour, ui::rgb(1, 2, 3));
}

}  // namespace
