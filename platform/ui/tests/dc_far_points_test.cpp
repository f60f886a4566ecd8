// platform/ui/tests/dc_far_points_test.cpp
// Drawings whose positions come from damaged or extreme values: points that
// are not finite, points far beyond the device, points beyond the int
// range. They draw what lies inside the device, at once, and nothing else;
// no position is converted to an int out of range (the sanitizer build
// runs these). Lines and shapes only: no font is needed, so these run
// without an application.
#include "platform/ui/dc.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

const ui::Colour white = ui::rgb(255, 255, 255);
const ui::Colour black = ui::rgb(0, 0, 0);
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

int count_not(const ui::Bitmap& b, ui::Colour c)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) != c ? 1 : 0;
    return n;
}

// The pixels drawn in each row and each column.
struct Spread {
    std::vector<int> rows, columns;
};
Spread spread(const ui::Bitmap& b)
{
    Spread s{std::vector<int>(std::size_t(b.height())), std::vector<int>(std::size_t(b.width()))};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != white) {
                ++s.rows[std::size_t(y)];
                ++s.columns[std::size_t(x)];
            }
    return s;
}

// A line from a visible point towards a far one shows the part of it that
// crosses the device: its pixels lie on the line as the plane has it, from
// the start to the device's edge.
TEST(FarPoints, LinesShowTheirVisiblePart)
{
    constexpr int W = 80, H = 60;
    struct Case {
        const char* name;
        ui::PointF a, b;
        int width;
        int pixels;   // drawn pixels of a one-pixel pen; -1: not counted
    };
    const Case cases[] = {
        {"down to 1e30", {10, 20}, {10, 1e30}, 1, H - 20},
        {"up to -1e30", {30, 50}, {30, -1e30}, 1, 51},
        {"across from -1e30 to 1e30", {-1e30, 25}, {1e30, 25}, 1, W},
        {"across from beyond the int range", {-3e9, 5}, {3e9, 5}, 1, W},
        {"to the largest double", {40, 30}, {40, std::numeric_limits<double>::max()}, 1, H - 30},
        {"diagonal through the device", {-1e7, -1e7}, {1e7, 1e7}, 1, H},
        {"wide, down to 1e30", {10, 20}, {10, 1e30}, 5, -1},
        {"wholly beside the device", {-1e30, -5}, {1e30, -5}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Bitmap b(W, H);
        {
            ui::DC dc(b);
            dc.select(ui::Pen{ui::PenStyle::solid, c.width, black});
            dc.move_to(c.a.x, c.a.y);
            dc.line_to(c.b.x, c.b.y);
        }
        if (c.pixels >= 0) {
            EXPECT_EQ(count_not(b, white), c.pixels);
        }
        // Every drawn pixel lies within the pen's reach of the line.
        const double dx = c.b.x - c.a.x, dy = c.b.y - c.a.y;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (b.pixel(x, y) == white) continue;
                double distance = 0.0;
                if (dx == 0.0) distance = std::fabs(x - c.a.x);
                else if (dy == 0.0) distance = std::fabs(y - c.a.y);
                else distance = std::fabs(double(x - y));   // the diagonal x = y
                EXPECT_LE(distance, c.width / 2.0 + 1.0) << x << "," << y;
            }
    }
    // The wide pen covers its five columns from the start to the bottom.
    ui::Bitmap wide(W, H);
    {
        ui::DC dc(wide);
        dc.select(ui::Pen{ui::PenStyle::solid, 5, black});
        dc.move_to(10, 20);
        dc.line_to(10, 1e30);
    }
    for (int y = 21; y < H; ++y)
        for (int x = 8; x <= 12; ++x) EXPECT_EQ(wide.pixel(x, y), black) << x << "," << y;
}

// A point that is not finite breaks a polyline: the segments to and from it
// are left out, the others drawn as they are.
TEST(FarPoints, PointsThatAreNotFiniteBreakTheLine)
{
    struct Case {
        const char* name;
        std::vector<ui::PointF> points;
        int pixels;
    };
    const Case cases[] = {
        {"NaN in the middle", {{10, 10}, {50, 10}, {nan, 20}, {50, 30}, {10, 30}}, 40 + 40},
        {"infinity in the middle", {{10, 10}, {50, 10}, {inf, inf}, {50, 30}, {10, 30}}, 40 + 40},
        {"NaN first", {{nan, nan}, {10, 10}, {50, 10}}, 40},
        {"only NaN", {{nan, 1}, {2, nan}, {nan, nan}}, 0},
        {"only infinities", {{-inf, 5}, {inf, 5}, {5, -inf}, {5, inf}}, 0},
        {"only far points", {{1e30, 1e30}, {2e30, -1e30}, {-1e30, -1e30}}, 0},
    };
    for (const Case& c : cases)
        for (const int width : {1, 4}) {
            SCOPED_TRACE(testing::Message() << c.name << ", width " << width);
            ui::Bitmap b(60, 40);
            {
                ui::DC dc(b);
                dc.select(ui::Pen{ui::PenStyle::solid, width, black});
                dc.polyline(c.points);
            }
            if (width == 1) {
                EXPECT_EQ(count_not(b, white), c.pixels);
            } else {
                EXPECT_EQ(count_not(b, white) == 0, c.pixels == 0);
            }
            if (c.points.size() == 5 && width == 1) {
                EXPECT_EQ(b.pixel(49, 10), black);
                EXPECT_EQ(b.pixel(50, 20), white);   // nothing towards the broken point
            }
        }
    // A move to a point that is not finite leaves nothing drawn by the next
    // line, and the line after it draws again.
    ui::Bitmap b(60, 40);
    {
        ui::DC dc(b);
        dc.move_to(nan, 5);
        dc.line_to(20, 5);
        dc.line_to(40, 5);
    }
    EXPECT_EQ(count_not(b, white), 20);
    EXPECT_EQ(b.pixel(20, 5), black);
}

// Shapes with positions that are not finite draw nothing; shapes reaching
// far beyond the device show what lies on it.
TEST(FarPoints, ShapesWithDamagedPositions)
{
    constexpr int W = 50, H = 40;
    struct Case {
        const char* name;
        void (*draw)(ui::DC&);
        int pixels;   // -1: the whole device
    };
    const Case cases[] = {
        {"rectangle with NaN", [](ui::DC& dc) { dc.rectangle(nan, 2, 20, 20); }, 0},
        {"rectangle with infinity", [](ui::DC& dc) { dc.rectangle(2, 2, inf, 20); }, 0},
        {"rectangle over all", [](ui::DC& dc) { dc.rectangle(-1e30, -1e30, 1e30, 1e30); }, -1},
        {"rectangle beyond the int range", [](ui::DC& dc) { dc.rectangle(-5e9, -5e9, 5e9, 5e9); }, -1},
        {"ellipse with NaN", [](ui::DC& dc) { dc.ellipse(2, 2, nan, 20); }, 0},
        {"ellipse beyond the limit", [](ui::DC& dc) { dc.ellipse(-1e30, -1e30, 1e30, 1e30); }, 0},
        {"arc with infinity", [](ui::DC& dc) { dc.arc(2, 2, 30, 30, inf, 0, 0, 0); }, 0},
        {"pie with NaN", [](ui::DC& dc) { dc.pie(2, 2, 30, 30, 0, 0, nan, 0); }, 0},
        {"polygon with NaN", [](ui::DC& dc) {
             const ui::PointF p[] = {{1, 1}, {40, 1}, {nan, 30}};
             dc.polygon(p);
         }, 0},
        {"polygon over all from far points", [](ui::DC& dc) {
             // x + y < 1e30 holds everywhere on the device.
             const ui::PointF p[] = {{-10, -10}, {1e30, -10}, {-10, 1e30}};
             dc.polygon(p);
         }, -1},
        {"polygon of int points at the int range", [](ui::DC& dc) {
             constexpr int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
             const ui::Point p[] = {{small, small}, {big, small}, {big, big}, {small, big}};
             dc.polygon(p);
         }, -1},
        {"fill of the int range", [](ui::DC& dc) {
             constexpr int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
             dc.fill_rect({small, small, big, big}, {ui::BrushStyle::solid, black});
         }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Bitmap b(W, H);
        {
            ui::DC dc(b);
            dc.select(ui::Pen{ui::PenStyle::solid, 1, black});
            dc.select(ui::Brush{ui::BrushStyle::solid, black});
            c.draw(dc);
        }
        EXPECT_EQ(count_not(b, white), c.pixels < 0 ? W * H : c.pixels);
    }
}

// A curve a hundred heights of the device tall over a million points (a
// whole record drawn in a panel at its scale of the record's start, still
// at rest): A sin(2 pi k i / N) about the middle with A = 100 H. It shows
// only where it crosses the middle, at x = j W / 2k, as a line down the
// whole height; the rest lies far above and below. Only the visible parts
// are walked: the test ends at once (the time is the benchmark's,
// ui_dc_bench).
TEST(FarPoints, TallCurveOfAMillionPointsShowsWhereItCrosses)
{
    constexpr int W = 400, H = 200, N = 1000000, k = 5;
    constexpr double A = 100.0 * H, pi = 3.14159265358979323846;
    std::vector<ui::PointF> curve(N);
    for (int i = 0; i < N; ++i)
        curve[std::size_t(i)] = {double(i) * W / N, H / 2.0 - A * std::sin(2.0 * pi * k * i / N)};
    for (const int width : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        ui::Bitmap b(W, H);
        {
            ui::DC dc(b);
            dc.select(ui::Pen{ui::PenStyle::solid, width, black});
            dc.polyline(curve);
        }
        const auto crossing_near = [&](int x) {
            for (int j = 0; j <= 2 * k; ++j)
                if (std::fabs(x - double(j) * W / (2 * k)) <= width / 2.0 + 1.5) return true;
            return false;
        };
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y)
                if (b.pixel(x, y) != white) {
                    EXPECT_TRUE(crossing_near(x)) << x << "," << y;
                }
        for (int j = 1; j < 2 * k; ++j) {   // the first starts at x = 0 and goes up only
            const int c = j * W / (2 * k);
            for (int y = 0; y < H; ++y) {
                bool drawn = false;
                for (int x = std::max(0, c - 1); x <= std::min(W - 1, c + 1); ++x) drawn |= b.pixel(x, y) != white;
                EXPECT_TRUE(drawn) << "crossing " << j << ", row " << y;
            }
        }
    }
}

// Points alternating between the middle and 1e30 below, a few to a pixel
// column: the lower half of every column is drawn, the upper half is not.
TEST(FarPoints, PointsAtHugeDistancesAlternatingWithVisibleOnes)
{
    constexpr int W = 100, H = 60, N = 4 * W;
    std::vector<ui::PointF> curve(N);
    for (int i = 0; i < N; ++i) curve[std::size_t(i)] = {double(i) * W / N, i % 2 == 0 ? H / 2.0 : 1e30};
    ui::Bitmap b(W, H);
    {
        ui::DC dc(b);
        dc.polyline(curve);
    }
    const Spread s = spread(b);
    for (int y = 0; y < H; ++y) EXPECT_EQ(s.rows[std::size_t(y)], y < H / 2 ? 0 : W) << y;
}

}  // namespace
