// The curves of the time-history windows from small result arrays written
// in the test: node waves, the energy file, and member histories.
#include <gtest/gtest.h>

#include <vector>

#include "display/display_case.h"
#include "platform/testkit/testkit.h"
#include "presenter/graphs/history_curves.h"

namespace {

TEST(HistoryCurves, NodeWaveNormalisedWithItsMaximum)
{
    // Two nodes, three steps: node 2's Y displacement is 1, -4, 2.
    const std::vector<float> h{0, 0, 0, 5, 1, 0, 0, 0, 0, 5, -4, 0, 0, 0, 0, 5, 2, 0};
    std::vector<float> curve(3, 9.0f);
    float m = -1.0f;
    dynview::NODE_WAVE_CURVE(curve, h, 3, 2, 2, 2, m);
    EXPECT_FLOAT_EQ(m, 4.0f);
    EXPECT_FLOAT_EQ(curve[0], 0.25f);
    EXPECT_FLOAT_EQ(curve[1], -1.0f);
    EXPECT_FLOAT_EQ(curve[2], 0.5f);

    dynview::NODE_WAVE_CURVE(curve, h, 3, 2, 1, 3, m);   // a node that never moves
    EXPECT_EQ(m, 0.0f);
    for (float v : curve) EXPECT_EQ(v, 0.0f);
    dynview::NODE_WAVE_CURVE(curve, h, 3, 2, 3, 1, m);   // no such node
    EXPECT_EQ(m, 0.0f);
}

TEST(HistoryCurves, EnergyFileShorterThanTheAxisLeavesZeros)
{
    testkit::TempDir dir;
    testkit::write_file(dir.path() / "engy.dat", "0.01 1 -2 3 4 5 6\n0.02 2 2 2 2 2 -9.5\n");
    dyn::disp::DisplayCase c;
    c.folder = dir.folder();
    c.names[dynview::ENERGY_KIND - 1] = std::string("engy.dat") + std::string(42, ' ');
    c.input_flags[dynview::ENERGY_KIND - 1] = 1;
    const int n = 3;
    std::vector<float> curves(6 * n, 7.0f);
    int status = 9;
    float m = -1.0f;
    dynview::READ_ENERGY_HISTORY(c, curves, n, status, m);
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(m, 9.5f);
    EXPECT_FLOAT_EQ(curves[0], 1.0f);           // curve 0, record 0
    EXPECT_FLOAT_EQ(curves[n + 0], -2.0f);      // curve 1, record 0
    EXPECT_FLOAT_EQ(curves[5 * n + 1], -9.5f);  // curve 5, record 1
    for (int k = 0; k < 6; ++k) EXPECT_EQ(curves[k * n + 2], 0.0f);

    const std::vector<int> shown{1, 1, 0, 0, 0, 0};
    dynview::ENERGY_MAX(curves, n, m, shown);
    EXPECT_FLOAT_EQ(m, 2.0f);
    const std::vector<int> none(6, 0);
    dynview::ENERGY_MAX(curves, n, m, none);
    EXPECT_EQ(m, 0.0f);

    c.input_flags[dynview::ENERGY_KIND - 1] = 0;
    dynview::READ_ENERGY_HISTORY(c, curves, n, status, m);
    EXPECT_EQ(status, -1);
    c.input_flags[dynview::ENERGY_KIND - 1] = 1;
    c.names[dynview::ENERGY_KIND - 1] = std::string("gone.dat") + std::string(42, ' ');
    dynview::READ_ENERGY_HISTORY(c, curves, n, status, m);
    EXPECT_EQ(status, -1);
}

TEST(HistoryCurves, KindsAndSlotsOfAPosition)
{
    EXPECT_EQ(dynview::history_kind(1).kind, 3);
    EXPECT_EQ(dynview::history_kind(8).kind, 10);
    EXPECT_EQ(dynview::history_kind(20).kind, 4);
    EXPECT_EQ(dynview::history_kind(20).spring_form, 1);
    EXPECT_EQ(dynview::history_kind(30).kind, 5);
    EXPECT_EQ(dynview::history_kind(0).kind, 2);
    struct Case { int layout, position, slot; };
    const Case cases[] = {
        {1, 0, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 3},
        {3, 0, 3}, {3, 1, 1}, {3, 2, 3},   // end j: the reader's section 3, not 4
        {4, 0, 2}, {4, 1, 3}, {4, 2, 3},
        {5, 0, 5}, {0, 1, 1}, {3, 4, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dynview::history_slot(c.layout, c.position), c.slot) << c.layout << "/" << c.position;
}

// One member of two loaded steps between node 1 and node 2 along X, local
// axis 2 along Y and 3 along Z.
struct OneMember {
    std::vector<float> f[7];
    std::vector<float> disp{0, 0, 0, 0, 0.3f, 0.1f, 0, 0, 0, 0, -0.6f, 0.2f};
    std::vector<float> axes{1, 0, 0, 0, 1, 0, 0, 0, 1};
    OneMember()
    {
        for (auto& a : f) a.assign(2 * 5, 0.0f);
        // step 0 and step 1, slot 2 (index 1) and slot 1 (index 0)
        f[0][1] = 100.0f; f[0][6] = -300.0f;   // Nx
        f[1][1] = 20.0f;  f[1][6] = 10.0f;     // My
        f[2][1] = -5.0f;  f[2][6] = 40.0f;     // Mz
        f[3][1] = 0.5f;   f[3][6] = 1.25f;     // plastic function
        f[1][0] = 8.0f;   f[1][5] = -16.0f;    // My at slot 1 for the shear loop
        f[3][0] = 0.002f; f[3][5] = -0.004f;   // device force
    }
    dynview::MemberHistoryData data(int slot) const
    {
        dynview::MemberHistoryData d;
        d.loaded = 2;
        d.member_count = 1;
        d.member = 1;
        d.slot = slot;
        d.yield[0] = 200.0f;
        d.yield[1] = 40.0f;
        d.yield[2] = 80.0f;
        for (int k = 0; k < 7; ++k) d.f[k] = f[k];
        d.node_count = 2;
        d.displacement = disp;
        d.end_i = 1;
        d.end_j = 2;
        d.direction = axes;
        return d;
    }
};

TEST(HistoryCurves, StressWavesDividedByTheYieldValues)
{
    const OneMember m;
    auto d = m.data(2);
    d.nondimensional = true;
    std::vector<float> c(8);
    dynview::HistoryMaxima out;
    dynview::MEMBER_STRESS_CURVES(c, 3, d, out);
    const float expected[8] = {0.5f, 1.25f, 0.5f, -1.5f, 0.5f, 0.25f, -0.0625f, 0.5f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(c[i], expected[i]) << i;
    EXPECT_FLOAT_EQ(out.curve_max[0], 1.5f);    // Nx/Np
    EXPECT_FLOAT_EQ(out.curve_max[3], 1.25f);   // plastic function, undivided
    EXPECT_FLOAT_EQ(out.second_max, 0.5f);
    EXPECT_FLOAT_EQ(out.max_value, 1.5f);

    d.nondimensional = false;
    dynview::MEMBER_STRESS_CURVES(c, 2, d, out);
    EXPECT_FLOAT_EQ(c[3], -300.0f);
    EXPECT_FLOAT_EQ(out.max_value, 0.0f);
}

// A window prepared for more steps than the member results hold: each
// curve keeps its whole room, the loaded points first and zeros after, so
// that the graph, which reads a curve at its room, finds Nx where Nx is.
TEST(HistoryCurves, CurvesKeepTheirRoomWhenFewerStepsAreLoaded)
{
    const OneMember m;
    auto d = m.data(2);
    std::vector<float> c(4 * 5, -7.0f);   // room for 5 points a curve, 2 loaded
    dynview::HistoryMaxima out;
    dynview::MEMBER_STRESS_CURVES(c, 2, d, out);
    const float expected[20] = {0.5f, 1.25f, 0, 0, 0, 100.0f, -300.0f, 0, 0, 0,
                                20.0f, 10.0f, 0, 0, 0, -5.0f, 40.0f, 0, 0, 0};
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(c[std::size_t(i)], expected[i]) << i;
    EXPECT_FLOAT_EQ(out.curve_max[0], 300.0f);   // Nx
    EXPECT_FLOAT_EQ(out.second_max, 40.0f);      // the larger moment

    dynview::MEMBER_LOOP_CURVES(c, 9, 0, d, out);
    EXPECT_FLOAT_EQ(c[5], 1.0f / 3.0f);          // Nx at slot 1 over its largest, in curve 1's room
    EXPECT_FLOAT_EQ(c[7], 0.0f);
}

TEST(HistoryCurves, LoopsAndDeviceHistories)
{
    const OneMember m;
    auto d = m.data(1);
    d.nondimensional = true;
    std::vector<float> c(8);
    dynview::HistoryMaxima out;
    // Shear loop: My / Myp against the Y deformation j - i.
    dynview::MEMBER_LOOP_CURVES(c, 4, 0, d, out);
    EXPECT_FLOAT_EQ(c[2], 0.2f);
    EXPECT_FLOAT_EQ(c[3], -0.4f);
    EXPECT_FLOAT_EQ(c[4], 0.3f);
    EXPECT_FLOAT_EQ(c[5], -0.6f);
    EXPECT_FLOAT_EQ(out.max_value, 0.4f);
    EXPECT_FLOAT_EQ(out.second_max, 0.6f);

    // Maxwell device: C0..C2 share one maximum, C3 its own.
    d.device_direction = 3;
    dynview::MEMBER_LOOP_CURVES(c, 10, 0, d, out);
    EXPECT_FLOAT_EQ(out.max_value, 4.0f);       // 1000 * 0.004
    EXPECT_FLOAT_EQ(out.second_max, 300.0f);    // |Nx| of step 1 leads C0..C2
    EXPECT_FLOAT_EQ(c[0], 100.0f / 300.0f);
    EXPECT_FLOAT_EQ(c[2], 20.0f / 300.0f);
    EXPECT_FLOAT_EQ(c[4], 0.1f / 300.0f);       // C2: the Z deformation
    EXPECT_FLOAT_EQ(c[6], 0.5f);                // C3 = 2 / 4
    EXPECT_FLOAT_EQ(c[7], -1.0f);
}

}  // namespace
