// Drift-pin joints: the layouts by hand, the pin stiffness against the
// infinite beam on an elastic foundation, and the moment of two pins on a
// circle, which both yield at once across the grain: M = 2·r·(slack)·py.
#include <gtest/gtest.h>

#include <cmath>

#include "modelwork/members/drift_pins.h"

namespace {

mw::DriftPinInput glulam(int arrangement, std::vector<mw::PinLayer> layers)
{
    mw::DriftPinInput in;
    in.ew = 1000;
    in.density_td = 0.3925805448343726 * 1000 + 106.572;
    in.width_b = 12;
    in.plate_t = 0.9;
    in.pin_d = 1.2;
    in.arrangement = arrangement;
    in.layers = std::move(layers);
    return in;
}

TEST(DriftPins, RectangleLaidOutAboutItsCentroid)
{
    const mw::DriftPinResult r = mw::drift_pin_joint(glulam(1, {{20, 10, 3, 2}}));
    ASSERT_EQ(r.message, "");
    ASSERT_EQ(r.pin_count, 6);
    const double x[] = {-5, -5, -5, 5, 5, 5}, y[] = {-10, 0, 10, 10, 0, -10};
    for (int j = 0; j < 6; ++j) {
        EXPECT_NEAR(r.pin_x[j], x[j], 1e-12);
        EXPECT_NEAR(r.pin_y[j], y[j], 1e-12);
    }
    EXPECT_EQ(r.rotation_centre, "5.00, 10.00");

    // A smaller second rectangle shares the centre of the first.
    const mw::DriftPinResult two = mw::drift_pin_joint(glulam(1, {{20, 10, 3, 2}, {10, 4, 2, 2}}));
    ASSERT_EQ(two.pin_count, 10);
    EXPECT_NEAR(two.pin_x[6], -2, 1e-12);
    EXPECT_NEAR(two.pin_y[6], -5, 1e-12);
}

TEST(DriftPins, RingsAreStaggeredByHalfTheInnerPitch)
{
    const mw::DriftPinResult four = mw::drift_pin_joint(glulam(0, {{10, 0, 4, 0}}));
    ASSERT_EQ(four.message, "");
    EXPECT_EQ(four.rotation_centre, "0.00, 0.00");
    EXPECT_EQ(mw::drift_pin_joint(glulam(0, {{10, 0, 2, 0}})).rotation_centre, "-0.00, 0.00");

    const mw::DriftPinResult rings = mw::drift_pin_joint(glulam(0, {{10, 0, 8, 0}, {20, 0, 8, 0}}));
    ASSERT_EQ(rings.pin_count, 16);
    const double half = 0.5 * 6.283184 / 8;
    EXPECT_NEAR(std::atan2(rings.pin_y[8], rings.pin_x[8]), half, 1e-6);
}

TEST(DriftPins, LongPinApproachesInfiniteBeamOnFoundation)
{
    mw::DriftPinInput in = glulam(1, {{20, 10, 3, 2}});
    in.width_b = 400;
    const mw::DriftPinResult r = mw::drift_pin_joint(in);
    ASSERT_EQ(r.message, "");
    // Point load on an infinite beam: P/y = 2·k/β, k = k0·d, β = (k/4EI)^¼.
    const double d = 1.2, inertia = M_PI * std::pow(d, 4) / 64;
    const double k = 1000 / (10.9 * d + 3.16) * d;
    const double beta = std::pow(k / (4 * 20600 * inertia), 0.25);
    EXPECT_NEAR(r.k_par / (2 * k / beta), 1.0, 1e-5);
    const double kp = k / 3.4, bp = std::pow(kp / (4 * 20600 * inertia), 0.25);
    EXPECT_NEAR(r.k_perp / (2 * kp / bp), 1.0, 1e-5);
}

TEST(DriftPins, TwoPinsOnACircleYieldTogether)
{
    const mw::DriftPinResult r = mw::drift_pin_joint(glulam(0, {{10, 0, 2, 0}}));
    ASSERT_EQ(r.message, "");
    ASSERT_GT(r.slack_ratio, 0.9);
    const double expected = 20 * r.slack_ratio * r.py_perp;
    EXPECT_NEAR(r.strength_moment_max / expected, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(r.moment_first_yield, r.strength_moment_max);

    // A slack of 0.95 q halves the secant stiffness, and so the moment.
    mw::DriftPinInput slack = glulam(0, {{10, 0, 2, 0}});
    slack.slack_s = 0.95 * r.py_par / r.k_par;
    const mw::DriftPinResult s = mw::drift_pin_joint(slack);
    ASSERT_EQ(s.message, "");
    EXPECT_DOUBLE_EQ(s.slack_ratio, 0.5);
    EXPECT_NEAR(s.strength_moment_max / (20 * 0.5 * r.py_perp), 1.0, 1e-6);

    // Without axial or shear force the yield moment is the same moment.
    const mw::YieldMomentResult y = mw::drift_pin_yield_moment(r, 0, 0, 0);
    ASSERT_EQ(y.message, "");
    EXPECT_NEAR(y.yield_moment, expected, 0.01);
    EXPECT_GT(y.max_ratio, 0.99);
}

TEST(DriftPins, RefusesLayoutsBeyondItsStorage)
{
    struct Case {
        int arrangement;
        std::vector<mw::PinLayer> layers;
        const char* message;
    };
    const Case cases[] = {
        {0, {{10, 0, 1, 0}}, " !! ピン本数を2本以上にセットしてください。"},
        {1, {{20, 10, 3, 1}}, " !! ピン本数を2本以上にセットしてください。"},
        {0, {{0, 0, 4, 0}}, " !! 配置半径がセットされていません"},
        {0, {{10, 0, 151, 0}}, " !! ピン本数は合計150本までにしてください。"},
        {0, {{10, 0, 100, 0}, {20, 0, 51, 0}}, " !! ピン本数は合計150本までにしてください。"},
        {0, std::vector<mw::PinLayer>(16, mw::PinLayer{10, 0, 2, 0}), " !! ピンの配置は15層までにしてください。"},
    };
    for (const Case& c : cases) {
        const mw::DriftPinResult r = mw::drift_pin_joint(glulam(c.arrangement, c.layers));
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(r.pin_x.empty());
    }
    EXPECT_EQ(mw::drift_pin_joint(glulam(0, {{10, 0, 100, 0}, {20, 0, 50, 0}})).message, "");

    // A slack that leaves no secant stiffness is refused, not passed on as 0.
    mw::DriftPinInput loose = glulam(0, {{10, 0, 2, 0}});
    loose.slack_s = 1000;
    EXPECT_NE(mw::drift_pin_joint(loose).message, "");
}

}  // namespace
