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

// A dashed pen leaves gaps along its line, a solid one none; a canvas
// that cannot dash (the default) draws the line solid.
TEST(DcCanvas, DashedPenLeavesGapsAlongTheLine)
{
    const auto gaps_along = [](auto draw) {
        ui::Bitmap image(200, 10);
        ui::DC dc(image);
        dc.fill_rect({0, 0, 200, 10}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
        {
            appkit::DcCanvas c(dc);
            draw(c);
            c.line(0, 5, 200, 5);
        }
        int gaps = 0;
        for (int x = 1; x < 199; ++x) gaps += image.pixel(x, 5) == ui::rgb(255, 255, 255) ? 1 : 0;
        return gaps;
    };
    EXPECT_EQ(gaps_along([](appkit::Canvas& c) { c.pen(ui::BLACK, 1); }), 0);
    EXPECT_EQ(gaps_along([](appkit::Canvas& c) { c.dashed_pen(ui::BLACK, 1, ui::PenStyle::solid); }), 0);
    EXPECT_GT(gaps_along([](appkit::Canvas& c) { c.dashed_pen(ui::BLACK, 1, ui::PenStyle::dash); }), 30);
    EXPECT_GT(gaps_along([](appkit::Canvas& c) { c.dashed_pen(ui::BLACK, 1, ui::PenStyle::dot); }), 30);
}

// A canvas without its own fill shows the shape as its closed outline.
struct LinesOnly : appkit::Canvas {
    void fill(int, int, int, int, ui::Colour) override {}
    void pen(ui::Colour, int) override {}
    void line(double x1, double y1, double x2, double y2) override
    {
        lines.push_back({int(x1), int(y1), int(x2), int(y2)});
    }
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

// Pixels darker than mid grey inside [l, r) x [t, b).
int ink(const ui::Bitmap& image, int l, int t, int r, int b)
{
    int n = 0;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) {
            const ui::Colour p = image.pixel(x, y);
            if (ui::red_of(p) + ui::green_of(p) + ui::blue_of(p) < 3 * 128) ++n;
        }
    return n;
}

// A clip keeps every stroke inside its rectangle until it is taken away,
// and the context goes back to its caller unclipped.
TEST(DcCanvas, ClipKeepsStrokesInsideItsRectangle)
{
    ui::Bitmap image(60, 60);
    ui::DC dc(image);
    dc.fill_rect({0, 0, 60, 60}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    {
        appkit::DcCanvas c(dc);
        c.pen(ui::rgb(0, 0, 0), 1);
        c.clip(10, 10, 30, 30);
        c.line(0, 20, 60, 20);     // across the clip: only 10..29 stays
        c.fill(0, 40, 60, 50, ui::rgb(0, 0, 0));   // wholly outside: nothing
        c.clip_none();
        c.line(0, 55, 60, 55);     // unclipped again
        c.clip(0, 0, 5, 5);        // left set: the canvas takes it away when it goes
    }
    EXPECT_EQ(ink(image, 10, 20, 30, 21), 20);
    EXPECT_EQ(ink(image, 0, 20, 10, 21), 0);
    EXPECT_EQ(ink(image, 30, 20, 60, 21), 0);
    EXPECT_EQ(ink(image, 0, 40, 60, 50), 0);
    EXPECT_EQ(ink(image, 0, 55, 60, 56), 60);
    dc.fill_rect({40, 0, 50, 10}, {ui::BrushStyle::solid, ui::rgb(0, 0, 0)});
    EXPECT_EQ(ink(image, 40, 0, 50, 10), 100);
}

// A text longer than its box breaks into lines that stay inside the box:
// several lines of ink, none to the right or below, and an outer clip
// holds around it and after it.
TEST(DcCanvas, TextBoxWrapsInsideItsBox)
{
    struct Case { const char* text; };
    const Case cases[] = {
        {"The frame was shaken by the recorded wave along both axes and the response stayed elastic"},
        {"架構は記録波で両方向に加振され応答は弾性範囲にとどまった。架構は記録波で両方向に加振された。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        ui::Bitmap image(300, 200);
        ui::DC dc(image);
        dc.fill_rect({0, 0, 300, 200}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
        ui::Font font;
        font.height = -14;
        {
            appkit::DcCanvas c(dc);
            c.text_box(20, 20, 160, 120, k.text, font, ui::rgb(0, 0, 0));
        }
        EXPECT_EQ(ink(image, 160, 0, 300, 200), 0);   // right of the box
        EXPECT_EQ(ink(image, 0, 120, 300, 200), 0);   // below it
        EXPECT_EQ(ink(image, 0, 0, 20, 200), 0);
        int rows = 0;                                 // lines of text: bands of rows with ink
        bool in_line = false;
        for (int y = 20; y < 120; ++y) {
            const bool any = ink(image, 20, y, 160, y + 1) > 0;
            if (any && !in_line) ++rows;
            in_line = any;
        }
        EXPECT_GE(rows, 3);
    }
    // Inside an outer clip the box is cut by both, and the outer clip
    // stays for what follows.
    ui::Bitmap image(300, 200);
    ui::DC dc(image);
    dc.fill_rect({0, 0, 300, 200}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    ui::Font font;
    font.height = -14;
    appkit::DcCanvas c(dc);
    c.clip(0, 0, 300, 50);
    c.text_box(20, 20, 160, 120, cases[0].text, font, ui::rgb(0, 0, 0));
    c.fill(0, 60, 300, 70, ui::rgb(0, 0, 0));
    EXPECT_GT(ink(image, 20, 20, 160, 50), 0);
    EXPECT_EQ(ink(image, 0, 50, 300, 200), 0);
}

}  // namespace
