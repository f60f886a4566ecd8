// Section window parts: the fibre memory's add and remove results, the
// nearest-fibre pick and its far-away default, the markers of one member's
// remembered fibres, a pipe fibre's cell outline (the last closing on the
// rings' first points), the stress arrows and the prism edges' two pens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/frame/projection.h"
#include "presenter/section/section_picture.h"

using namespace dynview;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

TEST(FibreMemoryTest, AddRemoveAndLast)
{
    FibreMemory m;
    EXPECT_EQ(GetLastFibreInMemory(m), 10001);
    EXPECT_EQ(MemorizeFibre(m, 2, 30012), 1);   // empty
    for (std::int32_t k = 1; k <= 50; ++k) EXPECT_EQ(MemorizeFibre(m, 1, 10000 + k), 0);
    EXPECT_EQ(MemorizeFibre(m, 1, 20001), 2);
    EXPECT_EQ(m.count, 50);
    EXPECT_EQ(MemorizeFibre(m, 1, 10007), 2);   // full comes first
    m.reset();
    EXPECT_EQ(MemorizeFibre(m, 1, 30012), 0);
    EXPECT_EQ(MemorizeFibre(m, 1, 40007), 0);
    EXPECT_EQ(MemorizeFibre(m, 1, 30012), 1);
    EXPECT_EQ(GetLastFibreInMemory(m), 40007);
    EXPECT_EQ(MemorizeFibre(m, 2, 30012), 0);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.codes[0], 40007);
    EXPECT_EQ(MemorizeFibre(m, 2, 30012), 1);
    DropLastFibre(m);
    EXPECT_EQ(m.count, 0);
    DropLastFibre(m);
    EXPECT_EQ(m.count, 0);
}

TEST(FibrePicking, NearestAndMarkers)
{
    const std::vector<SectionPoint> fibres = {{0, 0}, {1, 1}, {-1, 2}};
    std::vector<WindowPoint> at;
    for (const SectionPoint& p : fibres) at.push_back(section_window_point(p, 10.0f, 100.0f, 200.0f));
    EXPECT_EQ(at[1].x, 110);
    EXPECT_EQ(at[1].y, 190);
    // The pick of the colour map is the frame's plan kernel over the same
    // fibres.
    const std::vector<float> uv = {0, 0, 1, 1, -1, 2};
    const auto pick = [&](float x, float y, int n) {
        int index = -1;
        std::array<int, 2> pos{};
        PICK_NEAREST_POINT_2D(uv, n, 100, 200, 10.0f, {x, y}, index, pos);
        return index;
    };
    EXPECT_EQ(pick(108.0f, 191.0f, 3), 2);
    EXPECT_EQ(pick(95.0f, 190.0f, 3), 1);   // fibres 1 and 3 tie at 125: the first wins
    EXPECT_EQ(pick(2000.0f, 2000.0f, 3), 1);
    EXPECT_EQ(pick(0.0f, 0.0f, 0), 1);
    // A fibre of a damaged section file lies anywhere: far off the window,
    // within the integers, so that its marker's pixels still make ints.
    for (const SectionPoint& p : {SectionPoint{1e30f, -1e30f}, SectionPoint{INFINITY, NAN}}) {
        const WindowPoint w = section_window_point(p, 10.0f, 100.0f, 200.0f);
        EXPECT_LE(std::abs(std::int64_t(w.x)), std::int64_t(1) << 30);
        EXPECT_LE(std::abs(std::int64_t(w.y)), std::int64_t(1) << 30);
    }

    FibreMemory m;
    MemorizeFibre(m, 1, 40003);
    MemorizeFibre(m, 1, 30002);
    MemorizeFibre(m, 1, 40002);
    RecordingCanvas c;
    mark_memorized_fibres(c, m, 4, at);
    const auto circles = c.of(Drawn::ellipse);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].x1, at[2].x - 5);
    EXPECT_EQ(circles[1].y2, at[1].y + 5);
    EXPECT_EQ(circles[0].colour, ui::rgb(255, 255, 0));
    EXPECT_EQ(circles[0].width, 2);
}

TEST(SectionPaint, RingCellsArrowsEdgesAndBackground)
{
    // Four fibres of three points an arc: fibre 1 runs back from outer 6 to
    // 3, then inner 15 ... 18; the last closes on outer 0 and inner 12.
    EXPECT_EQ(ring_cell_outline(1, 4, 3), (std::vector<std::int32_t>{6, 5, 4, 3, 15, 16, 17, 18}));
    EXPECT_EQ(ring_cell_outline(3, 4, 3), (std::vector<std::int32_t>{0, 11, 10, 9, 21, 22, 23, 12}));
    EXPECT_TRUE(ring_cell_outline(4, 4, 3).empty());

    EXPECT_FALSE(stress_arrow(0.0f, 2.0f, 1, 2, 3).drawn);
    const StressArrow up = stress_arrow(1.0f, 2.0f, 1, 2, 3), down = stress_arrow(-1.0f, 2.0f, 1, 2, 3);
    EXPECT_EQ(up.head, 1);
    EXPECT_EQ(down.head, 0);
    EXPECT_FLOAT_EQ(up.p[1][0], 11.0f);
    EXPECT_FLOAT_EQ(down.p[1][0], 11.0f);   // the same length, the head at the base
    EXPECT_FLOAT_EQ(up.p[2][0], 9.0f);
    EXPECT_FLOAT_EQ(down.p[2][0], 3.0f);
    EXPECT_FLOAT_EQ(down.p[3][2], 1.0f);

    const std::vector<OutlineEdge> edges = {{1, 2}, {2, 3}, {3, 1}, {1, 9}};
    const std::vector<WindowPoint> points = {{0, 0}, {10, 0}, {10, 10}};
    RecordingCanvas c;
    draw_outline_edges(c, edges, 2, points, {5, 7});
    EXPECT_EQ(c.lines_in(ui::rgb(0, 100, 100)).size(), 1u);   // edge (3, 1); (1, 9) has no point 9
    const auto white = c.lines_in(ui::rgb(255, 255, 255));
    ASSERT_EQ(white.size(), 2u);
    EXPECT_EQ(white[0].x2, 15);
    EXPECT_EQ(white[0].y2, 7);
    RecordingCanvas none;
    draw_outline_edges(none, edges, 0, points, {});
    EXPECT_TRUE(none.lines_in(ui::rgb(255, 255, 255)).empty());
    fill_section_background(c, 0, 0, 10, 10, 1);
    EXPECT_EQ(c.of(Drawn::fill).back().colour, ui::rgb(0, 20, 60));
    fill_section_background(c, 0, 0, 10, 10, 0);
    EXPECT_EQ(c.of(Drawn::fill).back().colour, ui::rgb(160, 200, 160));
}

TEST(SectionPaint, PictureFitsItsTighterDirection)
{
    // 450 x 340 client: halves 200 and 150; a 60 x 10 spring fits by width.
    const PictureFit spring = fit_section_picture(0, 0, 450, 340, 60.0f, 10.0f);
    ASSERT_TRUE(spring.shown);
    EXPECT_EQ(spring.half_width, 200);
    EXPECT_EQ(spring.half_height, 150);
    EXPECT_FLOAT_EQ(spring.origin_x, 225.0f);
    EXPECT_FLOAT_EQ(spring.origin_y, 170.0f);
    EXPECT_FLOAT_EQ(spring.scale, 400.0f / 60.0f);
    EXPECT_FLOAT_EQ(fit_section_picture(0, 0, 450, 340, 10.0f, 60.0f).scale, 300.0f / 60.0f);
    EXPECT_FALSE(fit_section_picture(0, 0, 50, 340, 60.0f, 10.0f).shown);   // no plot area
    EXPECT_FALSE(fit_section_picture(0, 0, 450, 340, 0.0f, 10.0f).shown);   // no size: no infinite scale
}
