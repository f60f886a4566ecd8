// Section interiors of the solid display: fibre cells of each shape with
// their fibre numbers, the solid circle's ring cells against the regular
// polygon they tile (closed form), the equal-area rings, the bars' octagons
// of the bar's area, the marker squares of hinges and spring elements, the
// stations of the internal elements, and model data too large for the
// buffers refused.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "presenter/solid/fibre_cells.h"

using namespace dynview;

namespace {

struct Buffers {
    std::vector<float> points = std::vector<float>(3 * 4000, 99.0f);
    std::vector<std::int32_t> numbers = std::vector<std::int32_t>(1000, -1);
    std::vector<std::int32_t> groups = std::vector<std::int32_t>(10, -1);
    std::vector<float> stations = std::vector<float>(30, -1.0f);
    std::vector<std::int32_t> directions = std::vector<std::int32_t>(100, -1);
    InteriorBuffers out() { return {points, numbers, groups, stations, directions}; }
};

// Shoelace area of a cell of p (y, z) points.
double cell_area(std::span<const float> points, std::size_t first, std::size_t p)
{
    double a = 0;
    for (std::size_t i = 0; i < p; ++i) {
        const std::size_t k = first + i, n = first + (i + 1) % p;
        a += double(points[3 * k + 1]) * points[3 * n + 2] - double(points[3 * n + 1]) * points[3 * k + 2];
    }
    return 0.5 * a;
}

SectionRecord pipe(float cells, float first)
{
    SectionRecord r{};
    r[0] = cells, r[1] = 1, r[3] = 0.4f, r[4] = 0.02f, r[19] = first;
    return r;
}

}  // namespace

TEST(FibreCells, FibreMemberSectionsAndNumbers)
{
    std::vector<SectionRecord> sections = {pipe(8, 100), pipe(12, 200)};
    SectionRecord box{};
    box[1] = 2, box[3] = 4, box[4] = 3, box[5] = 0.3f, box[6] = 0.4f, box[7] = 0.02f, box[8] = 0.03f, box[19] = 300;
    SectionRecord rect{};
    rect[1] = 4, rect[3] = 3, rect[4] = 2, rect[6] = 0.3f, rect[7] = 0.5f, rect[8] = 0.5f;
    sections.push_back(box);
    sections.push_back(rect);
    const FibreModel model{sections, {}, {}, {}, {}, {}};
    Buffers b;
    const std::vector<std::int32_t> two_pipes = {1, 2};
    const InteriorCounts c = FIBRE_MEMBER_CELLS(model, two_pipes, 1.0f, 1.0f, 8, b.out());
    EXPECT_EQ(c.points, 80);
    EXPECT_EQ(c.groups, 2);
    EXPECT_EQ(b.groups[0], 32);
    EXPECT_EQ(b.groups[1], 48);
    EXPECT_EQ(b.numbers[7], 107);
    EXPECT_EQ(b.numbers[8], 200);
    EXPECT_EQ(b.numbers[19], 211);
    EXPECT_EQ(b.points[0], 99.0f);   // x is the placement's

    // Box 4 by 3 divisions: 18 cells whose areas add to the tube's.
    const std::vector<std::int32_t> box_list = {3};
    const InteriorCounts cb = FIBRE_MEMBER_CELLS(model, box_list, 2.0f, 1.0f, 8, b.out());
    ASSERT_EQ(cb.cells, 18);
    double area = 0;
    for (std::size_t k = 0; k < 18; ++k) area += cell_area(b.points, 4 * k, 4);
    EXPECT_NEAR(std::fabs(area), 0.6 * 0.8 - 0.52 * 0.68, 1e-5);

    // A rectangle whose cover value is 0.5 counts as no cover: the grid.
    const std::vector<std::int32_t> rect_list = {4};
    EXPECT_EQ(FIBRE_MEMBER_CELLS(model, rect_list, 1.0f, 1.0f, 8, b.out()).cells, 6);

    // An unknown section, or too little room, draws nothing.
    const std::vector<std::int32_t> bad = {1, 7};
    EXPECT_EQ(FIBRE_MEMBER_CELLS(model, bad, 1.0f, 1.0f, 8, b.out()).points, 0);
    std::vector<float> small(3 * 79);
    InteriorBuffers tight = b.out();
    tight.points = small;
    EXPECT_EQ(FIBRE_MEMBER_CELLS(model, two_pipes, 1.0f, 1.0f, 8, tight).points, 0);
}

TEST(FibreCells, CircleCellsTileTheirPolygon)
{
    std::vector<float> points(3 * 8 * 200);
    // 3 rings of 8 sectors, 8 points a cell: a polygon of 8 x 3 sides.
    ASSERT_EQ(CIRCLE_CELL_GRID(2.0f, 3, 8, points, 8), 24);
    double area = 0;
    for (std::size_t c = 0; c < 24; ++c) area += cell_area(points, 8 * c, 8);
    const double n = 24;
    EXPECT_NEAR(std::fabs(area), 0.5 * n * 4.0 * std::sin(2 * std::numbers::pi / n), 1e-4);
    // The first ring's cells have their inner arc at the centre.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(points[3 * k + 1], 0.0f);
        EXPECT_FLOAT_EQ(points[3 * k + 2], 0.0f);
    }
    // Equal areas: ring 1 of 8 sectors holds 24 cells; no cover, no ring.
    ASSERT_EQ(EQUAL_AREA_CIRCLE_CELLS(2.0f, 0.0f, 2, 8, points, 8), 32);
    ASSERT_EQ(EQUAL_AREA_CIRCLE_CELLS(3.0f, 1.0f, 2, 8, points, 8), 32 + 40);
    EXPECT_EQ(CIRCLE_CELL_GRID(2.0f, 3, 8, points, 7), 0);   // odd point counts have no arcs
    std::vector<float> small(3 * 8 * 23);
    EXPECT_EQ(CIRCLE_CELL_GRID(2.0f, 3, 8, small, 8), -1);
}

TEST(FibreCells, BarsItemsAndInternalElements)
{
    // A rectangle of 4 concrete parts and 2 bars, first part 10.
    std::vector<float> parts(3 * 20);
    parts[3 * 14] = 3.1415925f * 0.0001f, parts[3 * 14 + 1] = 0.1f, parts[3 * 14 + 2] = -0.2f;   // part 15
    parts[3 * 15] = 3.1415925f * 0.0004f, parts[3 * 15 + 1] = -0.1f, parts[3 * 15 + 2] = 0.2f;   // part 16
    parts[3 * 16] = 2.0f, parts[3 * 17] = 5.0f, parts[3 * 18] = 9.0f;   // spring directions 2, 5, out of range
    SectionRecord rect{};
    rect[0] = 6, rect[1] = 4, rect[5] = 2, rect[19] = 10;
    SectionRecord spring{};
    spring[0] = 3, spring[19] = 16;
    const std::vector<SectionRecord> sections = {rect, spring};
    std::vector<std::int32_t> kinds(2000, 0);
    std::vector<float> lengths(2000, 0.0f);
    // Model 52: elastic 0.5, fibre 0.2, fibre 0.3 ... then model 53: spring
    // of kind 5 (part directions from the parts) and of kind 4.
    kinds[100] = 1, kinds[101] = 2, kinds[102] = 2;
    lengths[100] = 0.5f, lengths[101] = 0.2f, lengths[102] = 0.3f;
    kinds[200] = 5, kinds[201] = 4, lengths[200] = 0.4f, lengths[201] = 0.6f;
    const std::vector<std::int32_t> internal = {1, 1, 1, 2, 2};
    const FibreModel model{sections, parts, internal, kinds, lengths, {}};
    Buffers b;

    const std::vector<std::int32_t> one = {1};
    InteriorCounts c = REBAR_OUTLINE_POINTS(model, one, 2.0f, 1.5f, b.out());
    ASSERT_EQ(c.points, 16);
    EXPECT_EQ(b.groups[0], 2);
    EXPECT_EQ(b.numbers[0], 14);
    EXPECT_EQ(b.numbers[1], 15);
    // Octagon of the bar's area: radius 0.01 x 1.5 x 2 about (0.2, -0.4).
    EXPECT_NEAR(b.points[1], 0.2f + 0.03f, 1e-6);
    EXPECT_NEAR(b.points[2], -0.4f, 1e-6);
    EXPECT_NEAR(b.points[3 * 2 + 2], -0.4f + 0.03f, 1e-6);
    EXPECT_NEAR(b.points[3 * 8 + 1], -0.2f + 0.06f, 1e-6);

    const std::vector<std::int32_t> arb = {1, 3};
    c = ARB_FIBRE_CELLS(model, 52, arb, 1.0f, 1.0f, 8, b.out());
    EXPECT_EQ(c.groups, 2);
    EXPECT_FLOAT_EQ(b.stations[0], 0.6f);
    EXPECT_FLOAT_EQ(b.stations[3], 0.85f);
    c = ARB_REBAR_OUTLINE_POINTS(model, 52, arb, 1.0f, 1.0f, b.out());
    EXPECT_EQ(c.points, 32);
    EXPECT_FLOAT_EQ(b.stations[0], 0.5f);
    EXPECT_FLOAT_EQ(b.stations[3], 0.7f);
    // Model 51 has only elastic elements: nothing found.
    EXPECT_EQ(ARB_REBAR_OUTLINE_POINTS(model, 51, arb, 1.0f, 1.0f, b.out()).groups, 0);

    const std::vector<std::int32_t> springs = {4, 2};
    c = ARB_ELEMENT_ITEM_POINTS(model, 53, springs, 1.0f, 1.0f, b.out());
    ASSERT_EQ(c.groups, 2);
    ASSERT_EQ(c.points, 24);
    EXPECT_EQ((std::vector<std::int32_t>(b.directions.begin(), b.directions.begin() + 6)),
              (std::vector<std::int32_t>{2, 5, 1, 1, 5, 6}));
    EXPECT_FLOAT_EQ(b.stations[3], 0.4f);
    // Kind 4, part 2: across y (direction 5) at -15 with half diagonal 4.
    EXPECT_FLOAT_EQ(b.points[3 * 16], 4.0f);
    EXPECT_FLOAT_EQ(b.points[3 * 16 + 1], -15.0f);
    // Kind 4, part 1: across x at -30 with half diagonal 2.
    EXPECT_FLOAT_EQ(b.points[3 * 12], -30.0f);
    EXPECT_FLOAT_EQ(b.points[3 * 12 + 1], 2.0f);

    const std::vector<std::int32_t> hinges = {1, 2, 1};
    c = HINGE_ITEM_POINTS(model, hinges, 1.0f, 1.0f, b.out());
    EXPECT_EQ(c.points, 36);
    EXPECT_EQ(c.cells, 9);
    EXPECT_EQ(b.numbers[3], 16);
    EXPECT_FLOAT_EQ(b.points[0], -20.0f);       // square 1 across x
    EXPECT_FLOAT_EQ(b.points[3 * 4 + 2], -10.0f);   // square 2 across z
}

TEST(FibreCells, SpecialSectionPartsOnTheirGrids)
{
    dyn::disp::SpecialSectionHeader h;
    h.words[0] = 2, h.words[2] = 1, h.words[3] = 0;
    dyn::disp::SpecialSectionPart part;
    // Corners (0, 0), (P1, 0), (P1, P2), (0, P2).
    for (std::size_t c = 0; c < 4; ++c) {
        part.count_y[c] = (c == 1 || c == 2) ? 1 : 0;
        part.coeff_y[3 * c] = 1, part.index_y[3 * c] = 1;
        part.count_z[c] = c >= 2 ? 1 : 0;
        part.coeff_z[3 * c] = 1, part.index_z[3 * c] = 2;
    }
    part.head = {3, 2};
    const std::vector<dyn::disp::SpecialSectionHeader> headers = {h};
    std::vector<dyn::disp::SpecialSectionPart> parts = {part};
    SectionRecord r{};
    r[1] = 101, r[5] = 6, r[6] = 4, r[16] = 3, r[17] = 2, r[19] = 50;
    const std::vector<SectionRecord> sections = {r};
    FibreModel model{sections, {}, {}, {}, {}, SpecialSections{headers, parts}};
    Buffers b;
    const std::vector<std::int32_t> list = {1};
    InteriorCounts c = FIBRE_MEMBER_CELLS(model, list, 2.0f, 0.5f, 8, b.out());
    ASSERT_EQ(c.cells, 6);
    EXPECT_EQ(b.numbers[5], 55);
    // 3 across, 2 along: y scaled by 2, z by 2 x 0.5; first point the
    // corner P1 less the origin (3, 2).
    EXPECT_FLOAT_EQ(b.points[1], -6.0f);
    EXPECT_FLOAT_EQ(b.points[2], -2.0f);
    EXPECT_FLOAT_EQ(b.points[3 * 1 + 1], -2.0f);   // P1 + (P2 - P1) / 3
    EXPECT_FLOAT_EQ(b.points[3 * 3 + 2], 0.0f);    // halfway up: (2 - 2) x 1
    double area = 0;
    for (std::size_t k = 0; k < 6; ++k) area += cell_area(b.points, 4 * k, 4);
    EXPECT_NEAR(area, 6.0 * 2 * 4.0 * 1, 1e-4);
    // Swapped counts: y by 2 x 0.5, z by 2.
    parts[0].head = {2, 3};
    model.specials = SpecialSections{headers, parts};
    c = FIBRE_MEMBER_CELLS(model, list, 2.0f, 0.5f, 8, b.out());
    ASSERT_EQ(c.cells, 6);
    EXPECT_FLOAT_EQ(b.points[1], -3.0f);
    EXPECT_FLOAT_EQ(b.points[2], -4.0f);
}
