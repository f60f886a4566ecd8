// The control force of a step: delays against hand-made delay tables (the
// force of step s is the command of step s - N), limits and power loss
// against their rule, the load vector against the actuator geometry, and
// the output records read back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/control_step.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

// One controller, one actuator with gain 1 on the displacement of sensor 1
// at unknown 1: the command of step s is the displacement given in step s.
// Returns the forces of steps 1..steps for commands s (s = 1, 2, ...).
std::vector<double> delayed(int32_t model, int32_t type, int32_t N, int steps)
{
    dyn::ActiveControlCounts n;
    dyn::ActiveControlTables t;
    actfix::make_controllers(n, t, 1, 1, 1, 1, model, N);
    t.controllers(1).delay_type = type;
    t.controllers(1).delay_steps = N;
    t.SensorMap(2, 1, 1) = 1;
    t.DispGain(1, 1, 1) = 1.0;
    dyn::RESET_CONTROL_STATE(n, t);
    std::vector<double> disp(1), vel(1, 0.0), load(1), out;
    for (int s = 1; s <= steps; ++s) {
        disp[0] = s;
        load[0] = 0.0;
        dyn::ACTIVE_CONTROL_FORCES(n, t, Vec1<const double>(disp), Vec1<const double>(vel), Vec1<double>(load),
                                   0.01 * s, s);
        out.push_back(t.ControlForce(1, 1));
    }
    return out;
}

TEST(ControlStep, DelaySlotsRunOneToN)
{
    struct Case { int32_t type, N; std::vector<int32_t> slots; };
    const Case cases[] = {
        {1, 3, {1, 2, 3, 1, 2, 3, 1}},
        {2, 3, {1, 2, 3, 1, 2, 3, 1}},
        {1, 1, {1, 1, 1}},
        {2, 0, {1, 1, 1}},
        {0, 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " N " << c.N);
        int32_t slot = 0;
        for (int32_t expected : c.slots) EXPECT_EQ(dyn::ADVANCE_DELAY_SLOT(c.type, c.N, slot), expected);
    }
}

// Both reduced-order models delay alike: continuous delay, the command of
// N steps earlier in every step; step delay, the command of N steps earlier
// taken in the steps whose slot is 1 (1, N + 1, 2N + 1, ...) and held.
TEST(ControlStep, DelayIsNStepsForBothModels)
{
    struct Case { int32_t type, N; std::vector<double> force; };
    const Case cases[] = {
        {0, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {1, 3, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {2, 3, {0, 0, 0, 1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10, 13, 13, 13, 16, 16, 16, 19}},
        {1, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {2, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 11, 11}},
        {1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {2, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
    };
    for (int32_t model : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "model " << model << " type " << c.type << " N " << c.N);
            const std::vector<double> f = delayed(model, c.type, c.N, int(c.force.size()));
            for (std::size_t s = 0; s < f.size(); ++s) EXPECT_DOUBLE_EQ(f[s], c.force[s]) << "step " << s + 1;
        }
    }
}

TEST(ControlStep, LimitsAndPowerLoss)
{
    struct Case { double F, limit, loss, t, out; };
    const Case cases[] = {
        {-150.0, 100.0, 0.0, 1.0, -100.0},
        {80.0, 100.0, 0.0, 1.0, 80.0},
        {100.5, 100.0, 0.0, 1.0, 100.0},
        {100.0, 100.0, 0.0, 1.0, 100.0},   // equal to the limit: kept
        {-1e6, 0.0, 0.0, 1.0, -1e6},       // limit 0: none
        {50.0, 0.0, 2.0, 2.0, 50.0},       // up to and including the power-loss time
        {50.0, 0.0, 2.0, 2.01, 0.0},
        {-150.0, 100.0, 2.0, 2.01, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.F << " limit " << c.limit << " t " << c.t);
        EXPECT_DOUBLE_EQ(dyn::LIMIT_CONTROL_FORCE(c.F, c.limit, c.loss, c.t), c.out);
    }
}

// Power loss at 2.0 s with dt = 0.01 s through the step: steps 1..200 act.
TEST(ControlStep, PowerLossSwitchesTheControllerOffAfterItsTime)
{
    dyn::ActiveControlCounts n;
    dyn::ActiveControlTables t;
    actfix::make_controllers(n, t, 1, 1, 1);
    t.SensorMap(2, 1, 1) = 1;
    t.DispGain(1, 1, 1) = 1.0;
    t.PowerLossTime[0] = 2.0;
    t.ActuatorMap(2, 1, 1) = 1;
    t.ActuatorDirection(1, 1, 1) = 1.0;
    std::vector<double> disp{3.0}, vel{0.0}, load{0.0};
    for (int s = 1; s <= 202; ++s) {
        load[0] = 0.0;
        dyn::ACTIVE_CONTROL_FORCES(n, t, Vec1<const double>(disp), Vec1<const double>(vel), Vec1<double>(load),
                                   s * 0.01, s);
        EXPECT_DOUBLE_EQ(load[0], s <= 200 ? 3.0 : 0.0) << "step " << s;
    }
}

// Actuator from node i (unknowns 1, 2, 0) to node j (unknowns 3, 0, 4),
// direction (0.6, 0, 0.8), force 10: +F d at the i end, -F d at the j end,
// nothing where an end has no unknown.
TEST(ControlStep, ForcesLoadBothEndsAlongTheDirection)
{
    dyn::ActiveControlCounts n;
    dyn::ActiveControlTables t;
    actfix::make_controllers(n, t, 1, 1, 1);
    t.SensorMap(3, 1, 1) = 5;   // a velocity sensor at unknown 5
    t.VelGain(1, 1, 1) = 2.0;
    const int32_t map[8] = {1, 1, 2, 0, 2, 3, 0, 4};
    for (int i = 1; i <= 8; ++i) t.ActuatorMap(i, 1, 1) = map[i - 1];
    t.ActuatorDirection(1, 1, 1) = 0.6;
    t.ActuatorDirection(3, 1, 1) = 0.8;
    std::vector<double> disp(5, 0.0), vel{0, 0, 0, 0, 5.0}, load(5, 1.0);
    dyn::ACTIVE_CONTROL_FORCES(n, t, Vec1<const double>(disp), Vec1<const double>(vel), Vec1<double>(load), 0.01, 1);
    const double expected[5] = {1.0 + 6.0, 1.0, 1.0 - 6.0, 1.0 - 8.0, 1.0};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(load[std::size_t(i)], expected[i], 1e-12) << "unknown " << i + 1;
    EXPECT_DOUBLE_EQ(t.SensorVel(1, 1), 5.0);
    EXPECT_DOUBLE_EQ(t.SensorDisp(1, 1), 0.0);   // no displacement unknown: reads nothing
}

TEST(ControlStep, ModelTypeWithoutRoutineDeliversNothing)
{
    dyn::ActiveControlCounts n;
    dyn::ActiveControlTables t;
    actfix::make_controllers(n, t, 1, 1, 1, 1, 3);
    t.SensorMap(2, 1, 1) = 1;
    t.DispGain(1, 1, 1) = 1.0;
    t.ActuatorMap(2, 1, 1) = 1;
    t.ActuatorDirection(1, 1, 1) = 1.0;
    std::vector<double> disp{3.0}, vel{0.0}, load{0.0};
    dyn::ACTIVE_CONTROL_FORCES(n, t, Vec1<const double>(disp), Vec1<const double>(vel), Vec1<double>(load), 0.01, 1);
    EXPECT_EQ(load[0], 0.0);
    EXPECT_EQ(t.ControlForce(1, 1), 0.0);
}

std::vector<float> floats(const std::string& bytes, std::size_t& at)
{
    uint32_t len = 0;
    std::memcpy(&len, bytes.data() + at, 4);
    std::vector<float> v(len / 4);
    std::memcpy(v.data(), bytes.data() + at + 4, len);
    at += 8 + len;
    return v;
}

// Two controllers of 2 and 3 actuators: one record of 5 reals per file, the
// first controller first; the elongation (uj - ui) . d with a fixed i end.
TEST(ControlStep, OutputRecordsHoldEveryActuatorInOrder)
{
    namespace fs = std::filesystem;
    const fs::path dir = testkit::scratch();
    dyn::ActiveControlCounts n;
    dyn::ActiveControlTables t;
    actfix::make_controllers(n, t, 2, 3, 1);
    t.controllers(1).n_m = 2;
    for (int c = 1; c <= 2; ++c)
        for (int k = 1; k <= t.controllers(c).n_m; ++k) {
            t.ControlForce(k, c) = 10.0 * c + k + 0.25;
            t.ActuatorDirection(1, k, c) = 0.6;
            t.ActuatorDirection(2, k, c) = 0.8;
            t.ActuatorMap(6, k, c) = 1;   // j end x, y at unknowns 1, 2; i end fixed
            t.ActuatorMap(7, k, c) = 2;
        }
    t.ActuatorMap(2, 1, 2) = 3;   // controller 2, actuator 1: i end x at unknown 3
    std::vector<double> disp{1.0, 2.0, 0.5};
    recio::OpenOptions o{recio::Status::Replace, recio::Form::Unformatted, recio::Access::Write};
    recio::open(40, (dir / "a1").string(), o);
    recio::open(41, (dir / "a2").string(), o);
    dyn::WRITE_CONTROL_OUTPUT(n, t, Vec1<const double>(disp), 1, 40, 1, 41, 0);
    dyn::WRITE_CONTROL_OUTPUT(n, t, Vec1<const double>(disp), 1, 40, 1, 41, 5);   // failed step: nothing
    recio::close(40);
    recio::close(41);
    const std::string f1 = testkit::read_file(dir / "a1"), f2 = testkit::read_file(dir / "a2");
    std::size_t at = 0;
    const std::vector<float> forces = floats(f1, at);
    EXPECT_EQ(at, f1.size());
    ASSERT_EQ(forces.size(), 5u);
    const float expected_forces[5] = {11.25f, 12.25f, 21.25f, 22.25f, 23.25f};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(forces[std::size_t(i)], expected_forces[i]);
    at = 0;
    const std::vector<float> elong = floats(f2, at);
    EXPECT_EQ(at, f2.size());
    ASSERT_EQ(elong.size(), 5u);
    const double e = 0.6 * 1.0 + 0.8 * 2.0;
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(elong[std::size_t(i)], float(i == 2 ? e - 0.6 * 0.5 : e));
}

}  // namespace
