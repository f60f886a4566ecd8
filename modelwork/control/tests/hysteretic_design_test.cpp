// The hysteretic damper calculator against hand values: the typed frame's
// worked example (T' = T / sqrt(Ktot / K)), the mode road with the
// distributed devices, the refusals in their order; the equivalent mass of
// a three-node shape summed by hand; the element record by type.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/hysteretic_design.h"

namespace {

using namespace mw;

// Baseline that passes every typed-frame check, so a test can change one input and trace the
// result. The derived values are omega = 2 pi, M = 100 / (2 pi)² or about 2.533, Ktot = 100 + 50
// and yield displacement 10 / 50 = 0.2.
HystereticFrame worked()
{
    HystereticFrame f;
    f.K = 100;
    f.T = 1;
    f.alpha_u = 1;
    f.Kd = 50;
    f.Qy = 10;
    f.rho = 1;
    return f;
}

// Each result follows from the baseline by hand. The tolerances are loose where pi enters because
// the frame stores floats, while the reference is computed in double.
TEST(HystereticDesign, TypedFrameWorkedExample)
{
    for (int concentrated : {1, 0}) {   // 0 devices count as one
        HystereticFrame f = worked();
        f.concentrated = concentrated;
        ASSERT_FALSE(hysteretic_typed_frame(f));
        const double w = 2 * 3.14159265358979 / 1.0;
        EXPECT_NEAR(f.omega, w, 1e-5);
        EXPECT_NEAR(f.M, 100 / (w * w), 1e-5);
        EXPECT_FLOAT_EQ(f.alpha_p, 1.0f);
        EXPECT_FLOAT_EQ(f.Ktot, 150.0f);
        // Stiffness 1.5 times the frame's at the same mass.
        EXPECT_NEAR(f.T_with, 1 / std::sqrt(1.5), 1e-6);
        EXPECT_NEAR(f.omega_with, w * std::sqrt(1.5), 1e-4);
        // Stiffness ratio of one device to the frame, 50 / 100.
        EXPECT_FLOAT_EQ(f.beta, 0.5f);
        EXPECT_FLOAT_EQ(f.dy, 0.2f);
        // The frame displacement at device yield is the device's 0.2 divided by alpha_u, so at
        // alpha_u = 1 the two agree.
        EXPECT_FLOAT_EQ(f.dm, 0.2f);
        EXPECT_FLOAT_EQ(f.J, 0.0f);
    }
}

// J is Kd / Ka = 50 / 100, and stays 0 when Ka is 0 rather than dividing by it. xi_u is filled in
// only when three things hold together: Ka is set, xi_u is still 0 and alpha_u is below 0.5. Each
// of the other rows breaks one of them.
TEST(HystereticDesign, ExtraDampingFactorsOnlyWithAnAddedStiffness)
{
    struct Case { float Ka, alpha_u, xi_u, want_xi_u, want_J; };
    const Case cases[] = {
        {0, 0.2f, 1, 1, 0},         // no added stiffness: kept
        {100, 0.2f, 0, 1.5f, 0.5f}, // (0.5 - 0.2) / 0.6 + 1
        {100, 0.2f, 1, 1, 0.5f},    // a value set stays
        {100, 0.6f, 0, 0, 0.5f},    // alpha-u of 0.5 or more: kept
    };
    for (const Case& c : cases) {
        HystereticFrame f = worked();
        f.Ka = c.Ka;
        f.alpha_u = c.alpha_u;
        f.xi_u = c.xi_u;
        ASSERT_FALSE(hysteretic_typed_frame(f));
        EXPECT_NEAR(f.xi_u, c.want_xi_u, 1e-6) << c.Ka << " " << c.xi_u;
        EXPECT_FLOAT_EQ(f.J, c.want_J);
        // This holds with or without Ka: alpha_u = 0.2 gives 1.0, and 0.6 gives about 0.333.
        EXPECT_NEAR(f.dm, 0.2 / c.alpha_u, 1e-6);
    }
}

// A row that spoils two inputs expects the focus of the one checked first, which fixes the order
// K, T, alpha_u and then Qy before rho. A zero Kd is reported at a different focus when it is to
// come from the ratio.
TEST(HystereticDesign, TypedFrameRefusalsInOrder)
{
    struct Case { void (*spoil)(HystereticFrame&); int focus; };
    const Case cases[] = {
        {[](HystereticFrame& f) { f.K = 0; f.T = 0; }, 2276},
        {[](HystereticFrame& f) { f.T = 0; f.alpha_u = 0; }, 1137},
        {[](HystereticFrame& f) { f.alpha_u = 0; f.Qy = 0; }, 2097},
        {[](HystereticFrame& f) { f.use_ratio = true; f.Kd = 0; }, 2297},
        {[](HystereticFrame& f) { f.Kd = 0; }, 1157},
        {[](HystereticFrame& f) { f.Qy = 0; f.rho = 0; }, 2233},
        {[](HystereticFrame& f) { f.rho = 0; }, 2098},
        {[](HystereticFrame& f) { f.Kd = -300; }, 1157},   // Ktot = -200: no real period
    };
    for (const Case& c : cases) {
        HystereticFrame f = worked();
        c.spoil(f);
        const HystereticRefusal r = hysteretic_typed_frame(f);
        ASSERT_TRUE(r) << c.focus;
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(f.T_with, 0.0f);   // nothing of the devices stored
    }
}

// Three nodes; masses 1, 2, 3; x 0, 0.5, 1.0 and y 0, 0.2, 0.4.
std::vector<double> three_node_shape() { return {0, 0, 0, 0.5, 0.2, 0, 1.0, 0.4, 0}; }

TEST(HystereticDesign, ModalMassAtDeviceByHand)
{
    const std::vector<double> mass = {1, 2, 3};
    std::vector<double> shape = three_node_shape();
    int status = -1;
    double M = 0, ratio = 0;
    // Drift across nodes 2-3 in x is 0.5; two devices scale the shape by 4:
    // y becomes 0, 0.8, 1.6, M = 2 (0.8)² + 3 (1.6)² = 8.96, ratio 1 / 1.6.
    MODAL_MASS_AT_DEVICE(status, shape, 3, mass, M, 2, 3, 1, 3, 2, ratio, 2.0);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(M, 8.96, 1e-12);
    EXPECT_NEAR(ratio, 0.625, 1e-12);
    EXPECT_NEAR(shape[6], 4.0, 1e-12);

    // Status 1 covers a zero drift and a node number outside 1..3, including display node 0 in the
    // last row. Status 2 means the display node has no motion in the direction asked for, so its
    // reciprocal does not exist.
    struct Case { int i, j, e, display, d, status; };
    const Case refused[] = {
        {2, 2, 1, 3, 2, 1},   // no drift across one node
        {1, 2, 3, 3, 2, 1},   // nothing moves in z
        {2, 4, 1, 3, 2, 1},   // a node beyond the shape
        {2, 3, 1, 1, 2, 2},   // the display node stands still: 1/0
        {2, 3, 1, 3, 3, 2},   // nor in z
        {2, 3, 1, 0, 2, 1},
    };
    // The shape is rebuilt for each row because a successful call rescales it. The -1 values show
    // that a refusal leaves shape, mass and ratio untouched.
    for (const Case& c : refused) {
        std::vector<double> s = three_node_shape();
        double m = -1, r = -1;
        MODAL_MASS_AT_DEVICE(status, s, 3, mass, m, c.i, c.j, c.e, c.display, c.d, r, 1.0);
        EXPECT_EQ(status, c.status) << c.i << c.j << c.e << c.display << c.d;
        EXPECT_EQ(s, three_node_shape());
        EXPECT_EQ(m, -1);
        EXPECT_EQ(r, -1);
    }
}

// The mode supplies what the typed road asks for: T = 2 pi / 10 and K = 10² x 2 = 200. Kd then
// follows as 200 x 0.5 = 100.
TEST(HystereticDesign, ModeRoad)
{
    HystereticFrame f;
    f.installation = 0;
    f.frame_direction = 0;
    f.device_direction = 0;
    f.display_node = 3;
    f.i_node = 2;
    f.j_node = 3;
    f.use_ratio = true;
    f.stiffness_ratio = 0.5f;
    f.Kd = 999;           // replaced by K x ratio
    f.rho = 0.8f;         // typed: kept
    f.concentrated = 2;
    f.several = true;
    f.distributed = 3;
    f.Qy = 20;
    ASSERT_FALSE(hysteretic_mode_checks(f));
    ASSERT_FALSE(hysteretic_mode_frame(f, 10.0f, 2.0f, 0.5f));
    EXPECT_NEAR(f.T, 0.6283185, 1e-6);
    EXPECT_FLOAT_EQ(f.K, 200.0f);
    EXPECT_FLOAT_EQ(f.Kd, 100.0f);
    EXPECT_FLOAT_EQ(f.rho, 0.8f);
    EXPECT_FLOAT_EQ(f.alpha_u, 1.0f);   // no added stiffness
    EXPECT_NEAR(f.M, 2.0, 1e-5);
    // Five devices of 100 beside 200: 3.5 times the stiffness.
    EXPECT_NEAR(f.T_with, 0.6283185 / std::sqrt(3.5), 1e-6);
    // Still the ratio of a single device, 100 / 200, although T_with counts all five.
    EXPECT_FLOAT_EQ(f.beta, 0.5f);
    EXPECT_FLOAT_EQ(f.dy, 0.2f);

    // The copy carries the results of the first run. Clearing rho lets the mode's 0.5 through, and
    // the added stiffness makes alpha_u be derived instead of staying at 1.
    HystereticFrame g = f;
    g.rho = 0;
    g.Ka = 100;
    g.alpha_u = 0;
    ASSERT_FALSE(hysteretic_mode_frame(g, 10.0f, 2.0f, 0.5f));
    EXPECT_FLOAT_EQ(g.rho, 0.5f);
    EXPECT_FLOAT_EQ(g.alpha_u, 0.5f);   // 1 / (100 / 100 + 1)
    EXPECT_FLOAT_EQ(g.J, 1.0f);
    EXPECT_TRUE(hysteretic_mode_frame(g, 10.0f, 0.0f, 0.5f));   // no modal mass
}

// Each row satisfies the checks that stopped the rows before it, so the expected focus moves one
// check further on. Reordering the checks would change which input the user is sent to. The last
// row gives both ends the same node and still gets as far as the stiffness refusal, so equal nodes
// are not stopped earlier.
TEST(HystereticDesign, ModeRoadChecksInOrder)
{
    struct Case { void (*set)(HystereticFrame&); int focus; bool title; };
    const Case cases[] = {
        {[](HystereticFrame&) {}, 2243, false},
        {[](HystereticFrame& f) { f.installation = 1; f.display_node = -1; }, 2299, false},
        {[](HystereticFrame& f) { f.installation = 1; }, 2288, false},
        {[](HystereticFrame& f) { f.installation = 1; f.frame_direction = 0; }, 2293, false},
        {[](HystereticFrame& f) { f.installation = 1; f.frame_direction = f.device_direction = 0; f.several = true; }, 2294, true},
        {[](HystereticFrame& f) { f.installation = 1; f.frame_direction = f.device_direction = 0; f.concentrated = 0; }, 2291, false},
        {[](HystereticFrame& f) { f.installation = 1; f.frame_direction = f.device_direction = 0; }, 2289, false},
        {[](HystereticFrame& f) { f.installation = 1; f.frame_direction = f.device_direction = 0; f.i_node = 1; }, 2290, false},
        {[](HystereticFrame& f) { f.installation = 1; f.frame_direction = f.device_direction = 0; f.i_node = f.j_node = 1; }, 1157, false},
    };
    for (const Case& c : cases) {
        HystereticFrame f;
        c.set(f);
        const HystereticRefusal r = hysteretic_mode_checks(f);
        ASSERT_TRUE(r) << c.focus;
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(r.title, c.title);
    }
}

TEST(HystereticDesign, ElementByType)
{
    // Columns 2..14 hold 2, 3, ... 14: AK_1 = 2, AK_4 = 5, AK_5 = 6, Q_3 = 9.
    std::array<float, HYSTERESIS_COLUMNS> cells{};
    // Each cell holds its own column number, so an expected property names the column it came from
    // and 0 marks a slot that the type leaves empty.
    for (int c = 2; c < HYSTERESIS_COLUMNS; ++c) cells[std::size_t(c)] = float(c);
    struct Case { int type, installation, code; std::array<float, 13> props; };
    // The model code is 10 (type - 1) + installation, for example 10 x 4 + 2 = 42 for type 5. Type
    // 0 is the exception: code 0 and no properties, whatever the installation.
    const Case cases[] = {
        {1, 0, 0, {2, 3, 4, 7, 8, 10, 0, 0, 0, 0, 12, 13, 14}},
        {4, 1, 31, {2, 3, 4, 7, 8, 10, 0, 5, 0, 6, 12, 13, 14}},
        {5, 2, 42, {2, 3, 4, 7, 8, 10, 5, 6, 9, 0, 12, 13, 14}},
        {6, 0, 50, {2, 3, 0, 7, 0, 10, 0, 0, 0, 0, 12, 13, 14}},
        {7, 1, 61, {2, 3, 4, 7, 8, 10, 0, 0, 0, 0, 12, 13, 14}},
        {0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        const HystereticElement e = hysteretic_element("D1", c.type, c.installation, cells);
        EXPECT_EQ(e.label, "VD1");
        EXPECT_EQ(e.model_code, c.code) << c.type;
        EXPECT_EQ(e.props, c.props) << c.type;
    }
    // A recognised name gives its own type and ignores the second argument; the next name has no
    // type of its own, so the second argument comes back.
    EXPECT_EQ(hysteresis_type_of("ボックス型スリップモデル", 0), 5);
    EXPECT_EQ(hysteresis_type_of("なし", 3), 3);
    EXPECT_EQ(std::vector<int>(hysteresis_zero_columns(2).begin(), hysteresis_zero_columns(2).end()),
              (std::vector<int>{5, 6, 9, 11}));
}

}  // namespace
