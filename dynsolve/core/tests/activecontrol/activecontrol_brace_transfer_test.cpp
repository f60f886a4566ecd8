// Active-brace layers: the transfer lists from the groups, serial numbers
// and control order, and the commands passed on to the next layer, against
// hand-worked shares (half the command of each brace of a two-brace layer,
// times the direction cosine).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dynsolve/core/activecontrol/brace_transfer.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"

namespace {

// One group, layers a (a1, a2: serial 1) and b (b1, b2: serial 2), control
// order a1, a2, b1, b2; layer b at `angle` degrees to layer a in the X-Z plane.
void two_layers(dyn::ActiveControlCounts& n, dyn::ActiveControlTables& t, double angle, int32_t method = 1)
{
    actfix::make_controllers(n, t, 1, 4, 1, 3, 1);
    t.controllers(1).method = method;
    const double a = angle * std::numbers::pi / 180.0;
    for (int32_t k = 1; k <= 4; ++k) {
        t.BraceGroups(1, k, 1) = k;
        t.BraceGroups(2, k, 1) = 1;
        t.BraceGroups(3, k, 1) = k <= 2 ? 1 : 2;
        t.BraceGroups(4, k, 1) = 2;
        t.ActuatorDirection(1, k, 1) = k <= 2 ? 1.0 : std::cos(a);
        t.ActuatorDirection(3, k, 1) = k <= 2 ? 0.0 : std::sin(a);
    }
}

TEST(BraceTransfer, NextLayerReceivesItsShareByDirectionCosine)
{
    struct Case { double angle; int32_t method; double b; int32_t count; };
    const Case cases[] = {
        {0.0, 1, 15.0, 2},    // (10 + 20) / 2 each, cosine 1
        {60.0, 1, 7.5, 2},    // cosine 0.5
        {0.0, 0, 0.0, 0},     // force-dependent method: no lists, no transfer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " method " << c.method);
        dyn::ActiveControlCounts n;
        dyn::ActiveControlTables t;
        two_layers(n, t, c.angle, c.method);
        int32_t status = -1;
        dyn::SETUP_BRACE_GROUPS(0, n, t, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(n.maxsame, 2);
        t.allocate_brace_lists(n);
        dyn::SETUP_BRACE_GROUPS(1, n, t, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(t.BraceGroups(5, 1, 1), c.count);
        EXPECT_EQ(t.BraceGroups(5, 2, 1), c.count);
        EXPECT_EQ(t.BraceGroups(5, 3, 1), 0);
        EXPECT_EQ(t.BraceGroups(5, 4, 1), 0);
        std::vector<double> u{10.0, 20.0, 0.0, 0.0};
        if (c.method == 1) dyn::BRACE_FORCE_TRANSFER(1, 4, t, Vec1<double>(u));
        EXPECT_DOUBLE_EQ(u[0], 10.0);
        EXPECT_DOUBLE_EQ(u[1], 20.0);
        EXPECT_NEAR(u[2], c.b, 1e-12);
        EXPECT_NEAR(u[3], c.b, 1e-12);
    }
}

TEST(BraceTransfer, AnotherGroupNextInOrderStopsTheTransfer)
{
    dyn::ActiveControlCounts n;
    dyn::ActiveControlTables t;
    two_layers(n, t, 0.0);
    // Order a1, b1(group 2), a2, b2: a1's follower is in another group.
    t.BraceGroups(2, 3, 1) = 2;
    t.BraceGroups(4, 3, 1) = 1;
    t.BraceGroups(4, 4, 1) = 1;
    t.BraceGroups(1, 2, 1) = 3;
    t.BraceGroups(1, 3, 1) = 2;
    int32_t status = -1;
    dyn::SETUP_BRACE_GROUPS(0, n, t, status);
    t.allocate_brace_lists(n);
    dyn::SETUP_BRACE_GROUPS(1, n, t, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(t.BraceGroups(5, 1, 1), 0);
    EXPECT_EQ(t.BraceGroups(5, 2, 1), 1);   // a2 -> b2, the one brace of its layer
    EXPECT_EQ(t.BraceLayerList(2, 1, 1), 4);
}

TEST(BraceTransfer, LayerCountsThatDoNotMatchTheLayersAreRefused)
{
    struct Case { const char* what; int32_t actuator; int32_t count; int32_t mode; };
    const Case cases[] = {
        {"layer of two stated as one", 1, 1, 1},   // the list would overrun maxsame
        {"layer of two stated as three", 3, 3, 1},
        {"negative count", 2, -1, 0},
        {"count above the actuators", 2, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dyn::ActiveControlCounts n;
        dyn::ActiveControlTables t;
        two_layers(n, t, 0.0);
        t.BraceGroups(4, c.actuator, 1) = c.count;
        int32_t status = -1;
        dyn::SETUP_BRACE_GROUPS(0, n, t, status);
        if (c.mode == 0) {
            EXPECT_EQ(status, 1);
            continue;
        }
        ASSERT_EQ(status, 0);
        t.allocate_brace_lists(n);
        dyn::SETUP_BRACE_GROUPS(1, n, t, status);
        EXPECT_EQ(status, 1);
    }
}

}  // namespace
