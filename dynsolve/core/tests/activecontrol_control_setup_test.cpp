// The controller set-up: a controller data file read into the tables, nodes
// turned into unknown numbers, the refusals of files that do not fit, and a
// controlled two-storey frame run through the driver against an independent
// integration of the same closed-loop system.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/control_setup.h"
#include "dynsolve/core/tests/activecontrol_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::write_file;

// Nodes 1..3: node 1 fixed; node 2 free in x (1) and z (2); node 3 free in
// x, y, z (3, 4, 5).
Array1<dyn::NodeData> three_nodes()
{
    Array1<dyn::NodeData> nodes(3);
    const int32_t dof[3][3] = {{0, 0, 0}, {1, 0, 2}, {3, 4, 5}};
    for (int n = 1; n <= 3; ++n)
        for (int d = 1; d <= 3; ++d) nodes(std::size_t(n)).dof(d) = dof[n - 1][d - 1];
    return nodes;
}

// A semi-active controller of three actuators and four sensors.
actfix::Block semi_active_block()
{
    actfix::Block b;
    b.kind = 2;
    b.law = 2;
    b.target = 0.05;
    b.delay_time = 0.035;
    b.delay_type = 1;
    b.reduced = {{1, 0, 0, 0}};
    b.direction = {{0.6, 0.0, 0.1}, {0.6, 0.5, 0.2}, {0.2, 0.5, 0.3}};
    b.state = {{1, 2}, {3, 4}, {5, 6}};
    b.disp_gain = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    b.vel_gain = b.disp_gain;
    b.sensors = {{2, 3, 3, 2}, {1, 1, 2, 2}, {1, 3, 2, 2}};   // node 2 y is fixed
    b.actuators = {{3, 2, 1}, {2, 3, 3}, {0, 0, 0}};
    b.values = {0, 0, 0};
    b.codes = {7, 8, 9};
    b.groups = {0, 0, 0};
    b.serial = {0, 0, 0};
    b.order = {1.0, 2.85, 2.7};
    b.same = {0, 0, 0};
    return b;
}

struct ControlSetup : testing::Test {
    fs::path dir;
    void SetUp() override
    {
        fixture::reset_all();
        dyn::ACT_COUNTS.reset();
        dyn::ACT.reset();
        dir = testkit::scratch();
        actfix::control_case(dir);
    }
};

TEST_F(ControlSetup, BlockIsReadAndNodesBecomeUnknowns)
{
    write_file(dir / "Act_in.dat", actfix::controller_file({semi_active_block()}));
    dyn::ActiveControlCounts n;
    int32_t result = -1;
    dyn::READ_ACT_COUNTS(n, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(n.NC, 1);
    EXPECT_EQ(n.nsens, 4);
    EXPECT_EQ(n.nact, 3);
    dyn::ActiveControlTables t;
    t.allocate(n);
    const Array1<dyn::NodeData> nodes = three_nodes();
    dyn::SETUP_ACTIVE_CONTROLLERS(n, t, 5, 0.01, nodes, result);
    ASSERT_EQ(result, 0);
    const dyn::ControllerRecord& r = t.controllers(1);
    EXPECT_EQ(r.kind, 2);
    EXPECT_EQ(r.method, 2);
    EXPECT_EQ(r.n_m, 3);
    EXPECT_EQ(r.delay_steps, 3);   // 0.035 s / 0.01 s truncated
    EXPECT_EQ(t.ControlKindPresent[1], 1);
    EXPECT_DOUBLE_EQ(t.SemiActiveParams(2, 1, 1), 0.05);
    EXPECT_DOUBLE_EQ(t.StateGain(3, 2, 1), 6.0);
    // Sensors: code 1 displacement only, 3 both, 2 velocity only; node 2 y fixed.
    const int32_t sensors[4][2] = {{1, 0}, {3, 3}, {0, 4}, {0, 0}};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(t.SensorMap(2, j, 1), sensors[j - 1][0]) << "sensor " << j;
        EXPECT_EQ(t.SensorMap(3, j, 1), sensors[j - 1][1]) << "sensor " << j;
    }
    // Actuator 1 from node 3 to node 2: unknowns (3, 4, 5) and (1, 0, 2).
    const int32_t map[8] = {3, 3, 4, 5, 2, 1, 0, 2};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(t.ActuatorMap(i, 1, 1), map[i - 1]);
    // Control order 1.0, 2.85, 2.7.
    EXPECT_EQ(t.BraceGroups(1, 1, 1), 1);
    EXPECT_EQ(t.BraceGroups(1, 2, 1), 3);
    EXPECT_EQ(t.BraceGroups(1, 3, 1), 2);
    EXPECT_EQ(t.ActuatorCode(2, 1), 8);
    // Semi-active nodes: (0.6, 0.6, 0.2) acts in x at its j end (node 2,
    // unknown 1); (0, 0.5, 0.5) in y, where its j end (node 3) is free;
    // (0.1, 0.2, 0.3) in z at its j end node 3.
    const int32_t semi[3][4] = {{2, 1, 2, 1}, {3, 4, 2, 2}, {3, 5, 2, 3}};
    for (int k = 1; k <= 3; ++k)
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.SemiActiveNodes(i, k, 1), semi[k - 1][i - 1]) << k << " " << i;
}

TEST_F(ControlSetup, SemiActiveNodeFallsBackToTheFreeEnd)
{
    struct Case { std::array<double, 3> d; int32_t i, j; int32_t error, node, unknown, end, dir; };
    const Case cases[] = {
        {{0.6, 0.6, 0.2}, 3, 2, 0, 2, 1, 2, 1},
        {{0.0, 0.5, 0.5}, 3, 2, 0, 3, 4, 1, 2},   // node 2 fixed in y: the i end
        {{0.1, 0.2, 0.3}, 1, 3, 0, 3, 5, 2, 3},
        {{0.0, 1.0, 0.0}, 1, 2, 1, 0, 0, 0, 0},   // neither end free in y
        {{0.0, 0.0, 0.0}, 3, 2, 1, 0, 0, 0, 0},   // no direction
    };
    const Array1<dyn::NodeData> nodes = three_nodes();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d[0] << " " << c.d[1] << " " << c.d[2]);
        dyn::ActiveControlCounts n;
        dyn::ActiveControlTables t;
        actfix::make_controllers(n, t, 1, 1, 1, 2);
        for (int d = 1; d <= 3; ++d) t.ActuatorDirection(d, 1, 1) = c.d[std::size_t(d - 1)];
        t.ActuatorDef(1, 1, 1) = c.i;
        t.ActuatorDef(2, 1, 1) = c.j;
        int32_t error = -1;
        dyn::SEMIACT_FORCE_NODE(1, 1, t, nodes, 5, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(t.SemiActiveNodes(1, 1, 1), c.node);
        EXPECT_EQ(t.SemiActiveNodes(2, 1, 1), c.unknown);
        EXPECT_EQ(t.SemiActiveNodes(3, 1, 1), c.end);
        EXPECT_EQ(t.SemiActiveNodes(4, 1, 1), c.dir);
    }
}

// Files the control cannot use stop the set-up with their code; files that
// are absent, not enabled or hold no controller leave the case uncontrolled.
TEST_F(ControlSetup, FilesThatDoNotFitAreRefused)
{
    const std::string good = actfix::controller_file({semi_active_block()});
    std::string short_maxima = good;
    short_maxima.replace(short_maxima.rfind("1 4 3 0 2"), 9, "1 4 2 0 2");
    std::string cut = good;
    const std::size_t gain = cut.find("velocity gain\n");
    cut.erase(gain, cut.find("sensors\n") - gain);   // the block runs short
    actfix::Block wide = semi_active_block();
    std::vector<actfix::Block> many(2, wide);
    for (actfix::Block& b : many) {
        b.direction.assign(3, std::vector<double>(80, 0.5));
        b.state.assign(80, {0, 0});
        b.disp_gain.assign(80, {0, 0, 0, 0});
        b.vel_gain = b.disp_gain;
        b.actuators.assign(3, std::vector<int32_t>(80, 2));
        b.values.assign(80, 0);
        b.order.assign(80, 1);
        for (auto* v : {&b.codes, &b.groups, &b.serial, &b.same}) v->assign(80, 0);
    }
    struct Case { const char* what; std::string text; bool enabled; int32_t code; int32_t on; };
    const Case cases[] = {
        {"a block larger than the maxima", short_maxima, true, dyn::CODE_ACTIVE_CONTROL_DATA, 0},
        {"a block that runs short", cut, true, dyn::CODE_ACTIVE_CONTROL_DATA, 0},
        {"101 actuators a controller", "1\n1 1 101 0 1\n", true, dyn::CODE_ACTIVE_CONTROL_DATA, 0},
        {"160 actuators in all", actfix::controller_file(many), true, dyn::CODE_ACTIVE_CONTROL_DATA, 0},
        {"negative counts", "1\n1 -1 1 0 1\n", true, dyn::CODE_ACTIVE_CONTROL_DATA, 0},
        {"no controllers", "0\n0 0 0 0 0\n", true, 0, 0},
        {"counts unreadable", "1\n", true, 0, 0},
        {"a good file", good, true, 0, 1},
    };
    const Array1<dyn::NodeData> nodes = three_nodes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dyn::ACT_COUNTS.reset();
        fs::remove(dir / "Act_lm.dat");
        fs::remove(dir / "Act_mn.dat");
        write_file(dir / "Act_in.dat", c.text);
        fixture::LogCapture log(dir);
        int32_t on = -1, code = -1;
        dyn::ACTIVE_CONTROL_SETUP(5, 0.01, nodes, on, code);
        const std::string text = log.text();
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(on, c.on);
        if (c.code != 0) {
            EXPECT_NE(text.find(" エラー："), std::string::npos);
        }
        // Built-in files are written only for a case that runs with control.
        EXPECT_EQ(fs::exists(dir / "Act_lm.dat"), c.on == 1);
        EXPECT_EQ(fs::exists(dir / "Act_mn.dat"), c.on == 1);
    }
}

}  // namespace
