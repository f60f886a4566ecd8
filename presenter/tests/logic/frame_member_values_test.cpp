// Member value kernels: stretches by layout and chain direction, colour
// levels of the axial force, nondimensional values with their limits and
// guards, one node's magnified step vector and the member-axis symbol.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "presenter/frame/member_values.h"

namespace {

TEST(FrameMemberValues, StationPairCountsFromTheOtherEndWhenReversed)
{
    struct Case { int k, L, d; float a, b; };
    const Case cases[] = {
        {0, 2, 1, 0.0f, 0.08f}, {0, 2, -1, 0.92f, 1.0f}, {3, 2, 0, 0.0f, 0.08f},
        {1, 3, 1, 0.45f, 0.55f}, {0, 1, -1, 0.8f, 0.9f}, {4, 4, 1, 0.92f, 1.0f}, {2, 1, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float a = -1, b = -1;
        dynview::STATION_PAIR(c.k, c.L, c.d, a, b, dynview::SECTION_POSITION_COUNT[c.L]);
        EXPECT_FLOAT_EQ(a, c.a) << c.k << " " << c.L << " " << c.d;
        EXPECT_FLOAT_EQ(b, c.b);
    }
}

TEST(FrameMemberValues, ColourLevelOfTheAxialForce)
{
    const float scale = 250.0f;
    struct Case { float v; int level; };
    const Case cases[] = {{scale, 100}, {-scale, 0}, {0, 50}, {-0.01f * scale, 49}, {0.01f * scale, 50},
                          {3 * scale, 100}, {-3 * scale, 0}};
    for (const Case& c : cases) {
        // Two members, two steps; member 1 (from 0), position 2, step 2.
        std::vector<float> values(20, 999.0f);
        values[(1 * 2 + 1) * 5 + 1] = c.v;
        int level = -1;
        dynview::STRESS_COLOUR_LEVEL(level, 1, 2, values, 2, 2, 2, scale);
        EXPECT_EQ(level, c.level) << c.v;
    }
    int level = -1;
    std::vector<float> values(5, 10.0f);
    dynview::STRESS_COLOUR_LEVEL(level, 0, 1, values, 1, 1, 1, 0.0f);
    EXPECT_EQ(level, 0);   // no capacity
}

TEST(FrameMemberValues, NondimensionalValuesByLayoutDirectionAndLimit)
{
    // One member, one step; values at positions 1..5.
    dynview::MemberResultArrays a;
    const std::vector<float> N = {100, 200, -350, 50, 999}, My = {1, 2, 3, 4, 5}, Mz = {0, 0, 0, 0, 0},
                             pf = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    a.N = N, a.My = My, a.Mz = Mz, a.plastic = pf;
    const std::vector<float> Np = {100, 100, 100, 100, 0}, Myp = {1, 1, 0, 2, 1}, Mzp(5, 1.0f);
    struct Pair { int c, L, d; float a, b; };
    const Pair pairs[] = {
        {0, 1, 1, 1.0f, 2.0f},     // positions 1, 2
        {0, 2, 1, 2.0f, -2.0f},    // positions 2, 3; -3.5 held at -2; the ends are not read
        {0, 2, -1, -2.0f, 2.0f},   // reversed
        {1, 2, 1, 2.0f, 0.0f},     // zero capacity at position 3: 0
        {3, 1, 1, 0.1f, 0.2f},     // plastic function as it is
    };
    for (const Pair& p : pairs) {
        float o1 = -9, o2 = -9;
        dynview::NONDIM_STRESS_PAIR(p.c, p.L, o1, o2, p.d, 1, 1, 1, a, Np, Myp, Mzp);
        EXPECT_FLOAT_EQ(o1, p.a) << p.c << " " << p.L << " " << p.d;
        EXPECT_FLOAT_EQ(o2, p.b);
    }
    float o1 = -9, o2 = -9, o3 = -9;
    dynview::NONDIM_STRESS_TRIPLE(3, 4, o1, o2, o3, 1, 1, 1, 1, a, Np, Myp, Mzp);
    EXPECT_FLOAT_EQ(o1, 0.2f);
    EXPECT_FLOAT_EQ(o2, 0.3f);
    EXPECT_FLOAT_EQ(o3, 0.4f);
    dynview::NONDIM_STRESS_TRIPLE(3, 4, o1, o2, o3, -1, 1, 1, 1, a, Np, Myp, Mzp);
    EXPECT_FLOAT_EQ(o1, 0.4f);
    EXPECT_FLOAT_EQ(o2, 0.3f);
    EXPECT_FLOAT_EQ(o3, 0.2f);
    dynview::NONDIM_STRESS_TRIPLE(0, 3, o1, o2, o3, 1, 1, 1, 1, a, Np, Myp, Mzp);
    EXPECT_FLOAT_EQ(o1, 1.0f);
    EXPECT_FLOAT_EQ(o3, -2.0f);
}

TEST(FrameMemberValues, ScaledNodeDisplacementReadsItsStepAndNode)
{
    std::vector<float> steps(60);
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = static_cast<float>(i);
    struct Case { int sel, i, k; dynview::Point3 out; };
    const Case cases[] = {
        {0, 0, 1, {0, 2, 4}}, {0, 2, 3, {72, 74, 76}},   // n = 5: floats 36..38 of step 3
        {2, 2, 3, {0, 74, 0}}, {4, 2, 3, {0, 0, 0}}, {7, 0, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        dynview::Point3 out{-1, -1, -1};
        dynview::SCALED_NODE_DISPLACEMENT(2.0f, c.sel, steps, out, c.i, 5, c.k);
        EXPECT_EQ(out, c.out) << c.sel << " " << c.i << " " << c.k;
    }
}

TEST(FrameMemberValues, AxisSymbolOfAnIdentityMember)
{
    const std::vector<float> X = {0, 0, 0, 4, 2, 6};
    const std::vector<float> axes = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::array<float, 30> p{};
    dynview::MEMBER_AXIS_SYMBOL(1, 2, X, p, 1, axes, 10.0f);
    const std::array<float, 30> expected = {2, 1, 3,  12, 1, 3, 9, 1, 6, 9, 1, 0,  2, 11, 3, 5, 8, 3, -1, 8, 3,
                                            2, 1, 13, 5, 1, 10, -1, 1, 10};
    for (std::size_t i = 0; i < 30; ++i) EXPECT_NEAR(p[i], expected[i], 1e-5) << i;
    dynview::MEMBER_AXIS_SYMBOL(1, 2, X, p, 1, axes, 0.0f);
    for (std::size_t i = 0; i < 30; ++i) EXPECT_FLOAT_EQ(p[i], (std::array<float, 3>{2, 1, 3})[i % 3]);
}

}  // namespace

// The solid display's hinge zones: stretch k of the layout's table laid on
// the clear span between the rigid zones, on the displaced chord
// (straight) or as the two stations of the deflected curve (curved).
TEST(FrameMemberValues, SegmentEndsAndStationShapesLieOnTheClearSpan)
{
    struct Row { int k, L; float ri, rj; double t0, t1; };
    const Row rows[] = {
        {0, 1, 0.1f, 0.2f, 0.10, 0.15},     // straight: (0.1, 0.15)
        {1, 3, 0.0f, 0.0f, 0.475, 0.525},
        {3, 2, 0.05f, 0.05f, 0.95, 1.0},
        {4, 4, 0.0f, 0.1f, 0.92, 1.0},
    };
    const dynview::Point3 Xi{0, 0, 0}, Xj{100, 0, 50}, ui{0, 0, 0}, uj{0, 10, 0};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "layout " << r.L << " stretch " << r.k);
        dynview::Point3 start{}, end{};
        dynview::MEMBER_SEGMENT_ENDS(r.k, r.L, ui, uj, 2.0f, Xi, Xj, start, end, r.ri, r.rj);
        const double clear = 1.0 - r.ri - r.rj;
        const double x0 = r.ri + r.t0 * clear, x1 = r.ri + r.t1 * clear;
        // A = (0, 0, 0), B = (100, 20, 50) with the j end moved 2 x 10 in y.
        EXPECT_NEAR(start[0], 100.0 * x0, 1e-4);
        EXPECT_NEAR(start[1], 20.0 * x0, 1e-4);
        EXPECT_NEAR(start[2], 50.0 * x0, 1e-4);
        EXPECT_NEAR(end[0], 100.0 * x1, 1e-4);
        EXPECT_NEAR(end[1], 20.0 * x1, 1e-4);
    }
    // Curved: the stations nearer the ends, (0.9, 0.95) of layout 1 and
    // (0.05, 0.1) of layout 3, written after the table's ten places.
    struct Curve { int k, L; float ri, rj; double t0, t1; };
    const Curve curves[] = {{1, 1, 0.1f, 0.2f, 0.9, 0.95}, {0, 3, 0.0f, 0.0f, 0.05, 0.1}, {2, 4, 0.0f, 0.0f, 0.45, 0.55}};
    for (const Curve& c : curves) {
        SCOPED_TRACE(testing::Message() << "curved layout " << c.L << " stretch " << c.k);
        dynview::StationTables t;
        dynview::MEMBER_STATION_SHAPE(c.k, c.L, 10, 0, c.ri, c.rj, t);
        const double clear = 1.0 - c.ri - c.rj;
        const double xi[2] = {c.ri + c.t0 * clear, c.ri + c.t1 * clear};
        for (int p = 0; p < 2; ++p) {
            const double x = xi[p];
            EXPECT_NEAR(t.at(1, 11 + p), 1.0 - x, 1e-6);
            EXPECT_NEAR(t.at(2, 11 + p), x, 1e-6);
            EXPECT_NEAR(t.at(3, 11 + p), 1.0 - 3.0 * x * x + 2.0 * x * x * x, 1e-6);
            EXPECT_NEAR(t.at(6, 11 + p), x * x * x - x * x, 1e-6);
        }
        EXPECT_EQ(t.at(2, 10), 0.0f);   // the table's own places stay
    }
}
