// Section geometry of the standard shapes and of general fibre tables: the
// cells of each shape tile its cross-section (their areas add up to the
// closed-form area), the solid display's quads are the same cells, the
// worked counts, orders and edge lists, and short buffers refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "presenter/section/general_section.h"
#include "presenter/section/section_geometry.h"

using namespace dynview;

namespace {

// Height is top minus bottom, so v points up and a cell with swapped edges would subtract. The sum
// alone cannot tell a gap from an equal overlap, hence the separate corner checks.
double cell_area(std::span<const SectionCell> cells)
{
    double a = 0;
    for (const SectionCell& c : cells) a += double(c.right - c.left) * double(c.top - c.bottom);
    return a;
}

// Shoelace area of a quad of (y, z) corners, counter-clockwise positive.
double shoelace(const std::array<SectionPoint, 4>& q)
{
    // Sums the cross product of each corner with the next; the modulo closes the loop from corner
    // 4 to corner 1. The sign is kept, so a quad listed clockwise comes out negative.
    double a = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const SectionPoint& p = q[i];
        const SectionPoint& n = q[(i + 1) % 4];
        a += double(p.h) * n.v - double(n.h) * p.v;
    }
    return 0.5 * a;
}

// Quads of the solid display as (y, z) corner quads.
std::vector<std::array<SectionPoint, 4>> as_quads(std::span<const float> q, std::int32_t count)
{
    std::vector<std::array<SectionPoint, 4>> out(static_cast<std::size_t>(count));
    // A quad is 12 floats, four corners of (x, y, z), and x is skipped. Corner 2 of quad 1, both
    // 0-based, is read from 12 + 6 + 1 = 19 and 20.
    for (std::size_t c = 0; c < out.size(); ++c)
        for (std::size_t k = 0; k < 4; ++k) out[c][k] = {q[12 * c + 3 * k + 1], q[12 * c + 3 * k + 2]};
    return out;
}

// The quads must be the cells, corner by corner (top-left, top-right,
// bottom-right, bottom-left), in the same order.
void expect_same_cells(std::span<const SectionCell> cells, std::span<const float> quads, std::int32_t count)
{
    // Must come before as_quads: a refusal count of -1 turns into a huge size here, fails the
    // comparison and leaves the helper before anything is allocated. It ends only this helper, and
    // the calling test runs on.
    ASSERT_EQ(static_cast<std::size_t>(count), cells.size());
    const auto q = as_quads(quads, count);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const SectionCell& s = cells[c];
        const SectionPoint want[4] = {{s.left, s.top}, {s.right, s.top}, {s.right, s.bottom}, {s.left, s.bottom}};
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(q[c][k].h, want[k].h) << "cell " << c << " corner " << k;
            EXPECT_FLOAT_EQ(q[c][k].v, want[k].v) << "cell " << c << " corner " << k;
        }
    }
}

}  // namespace

TEST(SectionCells, AreasAddUpToTheSectionAndQuadsAreTheCells)
{
    // Both buffers are reused by every shape below and are larger than needed, so only the first n
    // entries belong to the latest call. That is why each check cuts the span to the expected
    // count.
    std::vector<SectionCell> cells(400);
    std::vector<float> quads(400 * QUAD_FLOATS);
    std::int32_t n = 0;
    // Box tube B 20, H 30, walls 2 (sides) and 3 (top, bottom).
    BOX_TUBE_CELLS(30, 20, 3, 2, 3, 2, cells, n);
    // 14 = 2 x 3 + 2 x 2 divisions along the walls + 4 corners. Cell 0 is the top left corner, 2
    // wide and 3 high, as thick as the two walls that meet there.
    EXPECT_EQ(n, 14);
    EXPECT_FLOAT_EQ(cells[0].left, -10);
    EXPECT_FLOAT_EQ(cells[0].top, 15);
    EXPECT_FLOAT_EQ(cells[0].right, -8);
    EXPECT_FLOAT_EQ(cells[0].bottom, 12);
    EXPECT_NEAR(cell_area({cells.data(), 14}), 20.0 * 30 - 16.0 * 24, 1e-3);
    // The span looks at the vector's own storage, so the helper sees the quads written by the call
    // in the last argument, whichever argument is evaluated first.
    expect_same_cells({cells.data(), 14}, quads, BOX_TUBE_FACE_QUADS(30, 20, 3, 2, 3, 2, quads));

    // H 300 x 200, flanges 12, web 8: 2 B tf + (H - 2 tf) tw for even mf.
    H_SHAPE_CELLS(300, 200, 12, 8, 6, 4, cells, n);
    EXPECT_EQ(n, 16);
    EXPECT_NEAR(cell_area({cells.data(), 16}), 2.0 * 200 * 12 + 276.0 * 8, 1e-2);
    expect_same_cells({cells.data(), 16}, quads, H_SHAPE_FACE_QUADS(300, 200, 12, 8, 6, 4, quads));
    // An odd flange count leaves a strip of (B - tw) / (2 mf) per part.
    H_SHAPE_CELLS(300, 200, 12, 8, 6, 5, cells, n);
    // Five divisions give as many cells as four, since only two whole ones fit on each side of the
    // web. Half a flange is 96 wide and a cell 192 / 5 = 38.4, so two cover 76.8 and leave 19.2;
    // four such strips, 12 thick, are the 921.6 taken off below.
    EXPECT_EQ(n, 16);
    EXPECT_NEAR(cell_area({cells.data(), 16}), 2.0 * 200 * 12 + 276.0 * 8 - 4.0 * 12 * 192 / 10, 1e-2);

    // Rectangle 40 x 60 in 3 by 4, plain and with covers 5 (0 takes the top).
    GRID_SECTION_CELLS(60, 40, 3, 4, cells, n);
    EXPECT_EQ(n, 12);
    EXPECT_NEAR(cell_area({cells.data(), 12}), 2400.0, 1e-3);
    expect_same_cells({cells.data(), 12}, quads, GRID_SECTION_FACE_QUADS(60, 40, 3, 4, 0.0f, quads));
    float ct = 5, cb = 0, cl = 0, cr = 0;
    // Runs before COVERED_SECTION_CELLS, which writes the filled-in covers back to its arguments.
    // In the other order this call would receive four covers of 5 and no longer show that it
    // replaces the zeros itself.
    const std::int32_t q = COVERED_SECTION_FACE_QUADS(60, 40, ct, cb, cl, cr, 3, 4, 0.0f, quads);
    EXPECT_EQ(cb, 0.0f);   // the quad routine leaves the caller's covers
    COVERED_SECTION_CELLS(60, 40, ct, cb, cl, cr, 3, 4, cells, n);
    // (3 + 2) x (4 + 2) = 30: the 12 core cells come first, then 18 in the covers, 14 along the
    // sides and 4 at the corners.
    EXPECT_EQ(n, 30);
    EXPECT_EQ(cb, 5.0f);
    EXPECT_EQ(cl, 5.0f);
    EXPECT_EQ(cr, 5.0f);
    EXPECT_NEAR(cell_area({cells.data(), 30}), 2400.0, 1e-3);
    expect_same_cells({cells.data(), 30}, quads, q);
    // The core's first cell sits inside the covers.
    EXPECT_FLOAT_EQ(cells[0].left, -15);
    EXPECT_FLOAT_EQ(cells[0].top, 25);
}

TEST(SectionCells, PipeQuadsAreChordTrapezoids)
{
    // n trapezoids between chords: n sin(2 pi / n) (R^2 - Ri^2) / 2.
    std::vector<float> quads(24 * QUAD_FLOATS);
    // The first argument is the outer diameter, so 2.0 with a wall of 0.5 means radii of 1 and
    // 0.5.
    const std::int32_t n = PIPE_FACE_QUADS(2.0f, 0.5f, 24, quads);
    ASSERT_EQ(n, 24);
    double area = 0;
    for (const auto& q : as_quads(quads, n)) area += shoelace(q);
    // About 2.329 against 2.356 for the true ring, because chords cut inside the arcs. The signed
    // areas also require these quads to run counter-clockwise.
    EXPECT_NEAR(area, 12.0 * std::sin(2 * std::numbers::pi / 24) * (1.0 - 0.25), 1e-5);
    // Quad 1 spans -135 to -45 degrees for n = 4.
    PIPE_FACE_QUADS(2.0f, 0.5f, 4, quads);
    EXPECT_NEAR(quads[1], std::cos(-0.75 * std::numbers::pi), 1e-6);
    EXPECT_NEAR(quads[2], std::sin(-0.75 * std::numbers::pi), 1e-6);
    EXPECT_NEAR(quads[4], std::cos(-0.25 * std::numbers::pi), 1e-6);
}

TEST(SectionOutlines, PipeRingAndItsEdges)
{
    std::vector<SectionPoint> points(64);
    std::int32_t size = 0;
    RING_SECTION_POINTS(2.0f, 0.5f, 4, points, size, 4);
    // 16 points per circle, 4 fibres of 4 steps each. The outer circle comes first and the inner
    // one follows from index 16, both starting at -45 degrees and stepping 22.5.
    ASSERT_EQ(size, 16);
    for (std::int32_t k = 0; k < 16; ++k) {
        const double a = -0.25 * std::numbers::pi + k * std::numbers::pi / 8;
        EXPECT_NEAR(points[k].h, std::cos(a), 1e-5) << k;
        EXPECT_NEAR(points[16 + k].v, 0.5 * std::sin(a), 1e-5) << k;
    }
    std::vector<OutlineEdge> edges(100);
    std::int32_t count = 0;
    RING_EDGE_PAIRS(edges, size, count, 4);
    // 72 = 4 circles of 16 edges (outer and inner at both ends) + 4 outer and 4 inner lines along
    // the member. Point numbers are 1-based, and the far end repeats the 32 near points, so 1
    // joins 33 and 29 joins 61.
    ASSERT_EQ(count, 72);
    EXPECT_EQ(edges[15].a, 16);
    EXPECT_EQ(edges[15].b, 1);
    const std::int32_t outer[4][2] = {{1, 33}, {5, 37}, {9, 41}, {13, 45}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(edges[64 + k].a, outer[k][0]);
        EXPECT_EQ(edges[64 + k].b, outer[k][1]);
    }
    EXPECT_EQ(edges[68].a, 17);
    EXPECT_EQ(edges[71].b, 61);
}

TEST(SectionOutlines, PrismCounts)
{
    // Each fibre carries its own 0-based index as h, so a copied point tells which fibre it was
    // taken from.
    std::vector<SectionPoint> points(200), fibres(30);
    for (std::size_t k = 0; k < fibres.size(); ++k) fibres[k] = {float(k), -float(k)};
    std::vector<OutlineEdge> edges(400);
    std::int32_t first = 0, count = 0, p = 0;
    GRID_OUTLINE_POINTS(2, 3, 3, 2, 4, edges, first, count, points, p, fibres);
    EXPECT_EQ(p, 8);
    EXPECT_EQ(count, 16);
    EXPECT_EQ(first, 2);
    EXPECT_FLOAT_EQ(points[4].h, 6.0f);   // fibre position 7 (1-based)
    // The bars follow the cells in the fibre list. The plain grid has 2 x 3 = 6 cells, so its
    // first bar is position 7; covers make it (2 + 2) x (3 + 2) = 20, so here it is 21.
    COVERED_OUTLINE_POINTS(2, 3, 0, 3, 2, 4, edges, first, count, points, p, fibres);
    EXPECT_FLOAT_EQ(points[4].h, 20.0f);  // position 21
    EXPECT_EQ(edges[8].a, 1);
    EXPECT_EQ(edges[8].b, 9);
    CIRCLE_OUTLINE_POINTS(0, 1.0f, points, edges, first, count, 0, p, fibres);
    // 72 points lie 5 degrees apart, which puts index 18 at 90 degrees. The 216 edges are 72
    // around each end and 72 along; the box (3 x 8 = 24) and the H (3 x 12 = 36) follow the same
    // rule.
    EXPECT_EQ(p, 72);
    EXPECT_EQ(count, 216);
    EXPECT_EQ(first, 36);
    EXPECT_NEAR(points[18].h, 0.0f, 1e-6);
    EXPECT_NEAR(points[18].v, 1.0f, 1e-6);
    BOX_TUBE_PRISM_POINTS(30, 20, 3, 2, edges, first, count, points, p);
    EXPECT_EQ(count, 24);
    EXPECT_FLOAT_EQ(points[6].h, 8.0f);
    EXPECT_FLOAT_EQ(points[6].v, -12.0f);
    H_SHAPE_PRISM_POINTS(30, 20, 3, 2, edges, first, count, points);
    EXPECT_EQ(count, 36);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(edges[35].a, 12);
    EXPECT_EQ(edges[35].b, 24);
}

TEST(CircleMeshes, EqualAreaRingsAndPlainRings)
{
    std::vector<Spoke> spokes(200);
    std::vector<OutlineEdge> edges(200);
    std::int32_t s = 0, e = 0;
    // Ring 1 of 8 sectors: 3 times the disk's area, 24 spokes; ring 2: 40.
    CIRCLE_FIBRE_MESH(3.0f, 0.0f, 3, 8, 0, edges, spokes, s, e);
    // 8 + 24 + 40 spokes: rings one unit wide have areas in the ratio 1 : 3 : 5, and the sector
    // count grows with them to keep the cells equal. Spoke 8 is therefore the first of ring 1.
    ASSERT_EQ(s, 72);
    EXPECT_EQ(e, 72);
    EXPECT_FLOAT_EQ(spokes[8].inner_h, 0.98f);
    EXPECT_FLOAT_EQ(spokes[8].outer_h, 2.0f);
    EXPECT_EQ(edges[31].a, 32);
    EXPECT_EQ(edges[31].b, 9);   // ring 1 closes on its first spoke
    // Rounds up, but forgives a small excess: 24.05 stays at 24 while 24.2 needs 25. Rounding
    // noise in an area ratio thus does not add a cell.
    EXPECT_EQ(mesh_cell_count(23.95f), 24);
    EXPECT_EQ(mesh_cell_count(24.05f), 24);
    EXPECT_EQ(mesh_cell_count(24.2f), 25);
    // Here each ring keeps the same 6 sectors, so ring 1 owns spokes 7 to 12 and its last edge
    // closes on 7.
    CIRCLE_RING_MESH(2.0f, 2, 6, edges, spokes, s, e);
    EXPECT_EQ(s, 12);
    EXPECT_FLOAT_EQ(spokes[6].inner_h, 1.0f);
    EXPECT_EQ(edges[11].a, 12);
    EXPECT_EQ(edges[11].b, 7);
}

TEST(SectionBuffers, ShortBuffersAreRefusedWhole)
{
    // One cell short of the 14 this tube needs. The fill value 7 shows whether anything was
    // written before the refusal, and n starts at -1 so that the 0 must come from the call.
    std::vector<SectionCell> cells(13, SectionCell{7, 7, 7, 7});
    std::int32_t n = -1;
    BOX_TUBE_CELLS(30, 20, 3, 2, 3, 2, cells, n);
    EXPECT_EQ(n, 0);
    EXPECT_FLOAT_EQ(cells[0].left, 7.0f);
    std::vector<float> quads(13 * QUAD_FLOATS - 1, 7.0f);
    EXPECT_EQ(GRID_SECTION_FACE_QUADS(1, 1, 13, 1, 0.0f, quads), -1);
    EXPECT_EQ(quads[1], 7.0f);
    // One short of the 72 spokes of this mesh, with ample room for edges, so the spokes alone
    // cause the refusal.
    std::vector<Spoke> spokes(71);
    std::vector<OutlineEdge> edges(200);
    std::int32_t s = -1, e = -1;
    CIRCLE_FIBRE_MESH(3.0f, 0.0f, 3, 8, 0, edges, spokes, s, e);
    EXPECT_EQ(s, 0);
}

namespace {

using dyn::disp::SpecialSectionHeader;
using dyn::disp::SpecialSectionPart;

// A zone whose corners are one-term sums of coefficient 1 (or 0 terms).
SpecialSectionPart zone(std::array<std::int32_t, 4> h, std::array<std::int32_t, 4> v, std::int32_t nu, std::int32_t nv)
{
    SpecialSectionPart z;
    // Each corner has room for three terms, hence the stride of 3. Index 0 means the coordinate
    // zero: its term count is 0, so the sum is empty.
    for (std::size_t c = 0; c < 4; ++c) {
        z.count_y[c] = h[c] ? 1 : 0;
        z.coeff_y[3 * c] = 1.0f;
        z.index_y[3 * c] = h[c];
        z.count_z[c] = v[c] ? 1 : 0;
        z.coeff_z[3 * c] = 1.0f;
        z.index_z[3 * c] = v[c];
    }
    z.head = {nu, nv};
    return z;
}

SpecialSectionHeader header(std::int32_t zones, std::int32_t first)
{
    // Word 2 is the number of zones and word 3 the 0-based position of the first, so header(1, 2)
    // selects zones[2] alone.
    SpecialSectionHeader h;
    h.words[2] = zones;
    h.words[3] = first;
    return h;
}

}  // namespace

TEST(GeneralSection, CellsTileTheZonesAndOutlineEdges)
{
    // Zone tables number the parameters from 1, so P1 is p[0] = 20 and P4 is p[3] = 30. The record
    // at zones[0] has no area and is never selected, which exposes a first position that is
    // ignored.
    TableParameters p{};
    p[0] = 20, p[1] = 10, p[2] = 6, p[3] = 30;
    // Zone 1: the rectangle (0,0) (P1,0) (P1,P2) (0,P2); zone 2 a trapezoid
    // (P3, 0) (P4, 0) (P4, P1) (0, P2) in 3 by 4 cells.
    const std::vector<SpecialSectionPart> zones = {zone({0, 0, 0, 0}, {0, 0, 0, 0}, 1, 1),
                                                   zone({0, 1, 1, 0}, {0, 0, 2, 2}, 2, 1),
                                                   zone({3, 4, 4, 0}, {0, 0, 1, 2}, 3, 4)};
    std::vector<SectionQuad> cells(20);
    float width = 0, height = 0;
    std::int32_t n = 0;
    // The point (10, 5) is subtracted from every corner and centres the 20 x 10 rectangle. Cell 0
    // of two then spans -10 to 0, with its corners running counter-clockwise from the bottom left.
    ASSERT_TRUE(TABLE_SECTION_CELLS(cells, p, SectionPoint{10, 5}, width, height, header(1, 1), 0, zones, n));
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(cells[0][0].h, -10);
    EXPECT_FLOAT_EQ(cells[0][0].v, -5);
    EXPECT_FLOAT_EQ(cells[0][1].h, 0);
    EXPECT_FLOAT_EQ(cells[0][2].v, 5);
    EXPECT_FLOAT_EQ(width, 20);
    EXPECT_FLOAT_EQ(height, 10);

    ASSERT_TRUE(TABLE_SECTION_CELLS(cells, p, SectionPoint{}, width, height, header(1, 2), 0, zones, n));
    ASSERT_EQ(n, 12);
    double area = 0;
    for (std::int32_t c = 0; c < n; ++c) area += shoelace(cells[static_cast<std::size_t>(c)]);
    // The corners worked out by hand from P1 to P4, with an area of 420. Edges shared by
    // neighbouring cells cancel in the signed sum, so the 12 cells must add up to the same figure.
    const std::array<SectionPoint, 4> trapezoid{SectionPoint{6, 0}, {30, 0}, {30, 20}, {0, 10}};
    EXPECT_NEAR(area, shoelace(trapezoid), 1e-3);

    std::vector<SectionPoint> points(8);
    std::vector<OutlineEdge> edges(12);
    std::int32_t first = 0, count = 0;
    ASSERT_TRUE(TABLE_OUTLINE_POINTS(points, p, SectionPoint{10, 5}, width, height, header(1, 1), 0, zones, first,
                                     count, edges));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(count, 12);
    // The near outline, the far outline with numbers raised by 4, then the four lines joining
    // them. Points and edges are sized to exactly these 8 and 12.
    const std::int32_t want[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                      {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(edges[k].a, want[k][0]);
        EXPECT_EQ(edges[k].b, want[k][1]);
    }
}

TEST(GeneralSection, EmptyTablesAndBadTermsAreHandled)
{
    TableParameters p{};
    float width = 0, height = 0;
    std::int32_t n = -1;
    std::vector<SectionQuad> cells(4);
    const std::vector<SpecialSectionPart> none;
    // A table without zones is a valid, empty section: the call succeeds with no cells and sets
    // both extents to NO_ZONE_EXTENT.
    ASSERT_TRUE(TABLE_SECTION_CELLS(cells, p, SectionPoint{}, width, height, header(0, 0), 0, none, n));
    EXPECT_EQ(n, 0);
    EXPECT_FLOAT_EQ(width, NO_ZONE_EXTENT);
    EXPECT_FLOAT_EQ(height, NO_ZONE_EXTENT);
    // A parameter 11, a table past the zone records, and too many cells.
    const std::vector<SpecialSectionPart> bad = {zone({11, 1, 1, 0}, {0, 0, 2, 2}, 1, 1)};
    EXPECT_FALSE(TABLE_SECTION_CELLS(cells, p, SectionPoint{}, width, height, header(1, 0), 0, bad, n));
    EXPECT_EQ(n, 0);
    const std::vector<SpecialSectionPart> good = {zone({0, 1, 1, 0}, {0, 0, 2, 2}, 5, 1)};
    // The table holds one record, so position 1 lies past its end. The next call finds that record
    // at position 0 and fails on its 5 x 1 cells, one more than the buffer holds.
    EXPECT_FALSE(TABLE_SECTION_CELLS(cells, p, SectionPoint{}, width, height, header(1, 1), 0, good, n));
    EXPECT_FALSE(TABLE_SECTION_CELLS(cells, p, SectionPoint{}, width, height, header(1, 0), 0, good, n));
}
