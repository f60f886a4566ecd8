// The controller set-up: a controller data file read into the tables, nodes
// turned into unknown numbers, the refusals of files that do not fit, and a
// controlled two-storey frame run through the driver against an independent
// integration of the same closed-loop system.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/control_setup.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"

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
    std::string echo;
    {
        fixture::LogCapture log(dir);
        dyn::SETUP_ACTIVE_CONTROLLERS(n, t, 5, 0.01, nodes, result);
        echo = log.text();
    }
    ASSERT_EQ(result, 0);
    // The log echoes the matrices row by row as read, and the control order
    // as converted: every row below stands on a line of its own.
    const std::vector<std::vector<double>> rows = {
        {1, 0, 0, 0},        // reduced matrix
        {0.6, 0.0, 0.1},     // actuator direction x
        {5, 6},              // state gain, actuator 3
        {0, 0, 1, 0},        // displacement (and velocity) gain, actuator 3
        {2, 3, 3, 2},        // sensor nodes
        {3, 2, 1},           // actuator i-end nodes
        {7, 8, 9},           // actuator codes
        {1, 3, 2},           // control order 1.0, 2.85, 2.7 converted
    };
    for (const std::vector<double>& row : rows) {
        bool found = false;
        std::istringstream lines(echo);
        for (std::string line; !found && std::getline(lines, line);) {
            std::istringstream in(line);
            std::vector<double> got;
            for (double x = 0; in >> x;) got.push_back(x);
            found = in.eof() && got == row;
        }
        EXPECT_TRUE(found) << "row starting " << row[0] << " of " << row.size();
    }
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

namespace {

// Two storeys of one column each (E, I, L), both ends held against
// rotation, floors free in X only: storey stiffness k = 12 E I / L³, floor
// mass W / 980 (1 here). Unknown 1 is floor 1, unknown 2 the roof.
constexpr double E = 20000.0, L = 100.0, W = 980.0;
const double I = 4.0 * std::numbers::pi * std::numbers::pi * L * L * L / (12.0 * E);

drv::Frame two_storeys()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\ntwo storeys\n3 1 2 3 0 0\n";   // nodes, elements, members, boundary records
    s << "1 0 0 0 0\n2 0 0 " << L << " 0\n3 0 0 " << 2 * L << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n3 0 -1 -1 -1 -1 -1\n";
    s << "1 " << E << " " << E / 2.6 << " 100 0 " << I << " " << I << " 0 0 0 0 0 0 0 0\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n2 2 3 1 0 0 0 0 0 0 0 0 0\n";
    std::ostringstream m;
    m << "2\n2 " << W << " " << W << "\n3 " << W << " " << W << "\n";
    return {s.str(), m.str()};
}

// One AMD controller with two actuators in X, velocity feedback of gain g:
// actuator 1 from floor 1 (i) to the base (j), force -g v1; actuator 2 from
// the roof (i) to floor 1 (j), force -g (v2 - v1). Sensors read the floor
// velocities.
actfix::Block velocity_feedback(double g)
{
    actfix::Block b;
    b.reduced = {{1, 0}};
    b.direction = {{1, 1}, {0, 0}, {0, 0}};
    b.state = {{0, 0}, {0, 0}};
    b.disp_gain = {{0, 0}, {0, 0}};
    b.vel_gain = {{-g, 0}, {g, -g}};
    b.sensors = {{2, 3}, {1, 1}, {2, 2}};
    b.actuators = {{2, 3}, {1, 2}, {0, 0}};
    b.values = {0, 0};
    b.codes = {0, 0};
    b.groups = {0, 0};
    b.serial = {0, 0};
    b.order = {1, 2};
    b.same = {1, 1};
    return b;
}

// The same closed loop integrated here: average-acceleration Newmark on
// M a + K u = -M ag + f(v of the previous step), ag 0 at t = 0 and G from
// the first step on, starting at rest. Returns per step (u1, u2, F1, F2).
// With a continuous delay of N steps the force of step s is the command
// formed in step s - N (0 before).
std::vector<std::array<double, 4>> closed_loop(double g, double G, double dt, int steps, int N = 0)
{
    const double k = 12.0 * E * I / (L * L * L), m = W / 980.0, h = dt * dt / 4.0;
    const double K[2][2] = {{2 * k, -k}, {-k, k}};
    const double A[2][2] = {{m + h * K[0][0], h * K[0][1]}, {h * K[1][0], m + h * K[1][1]}};
    const double det = A[0][0] * A[1][1] - A[0][1] * A[1][0];
    std::array<double, 2> u{}, v{}, a{};
    std::vector<std::array<double, 4>> out;
    std::vector<std::array<double, 2>> commands;
    for (int s = 1; s <= steps; ++s) {
        commands.push_back({-g * v[0], -g * (v[1] - v[0])});
        const bool due = s - N >= 1;
        const double F1 = due ? commands[std::size_t(s - N - 1)][0] : 0.0;
        const double F2 = due ? commands[std::size_t(s - N - 1)][1] : 0.0;
        const double p[2] = {-m * G + F1 - F2, -m * G + F2};
        std::array<double, 2> up{}, r{}, an{};
        for (int i = 0; i < 2; ++i) up[std::size_t(i)] = u[std::size_t(i)] + dt * v[std::size_t(i)] + h * a[std::size_t(i)];
        for (int i = 0; i < 2; ++i) r[std::size_t(i)] = p[i] - K[i][0] * up[0] - K[i][1] * up[1];
        an[0] = (A[1][1] * r[0] - A[0][1] * r[1]) / det;
        an[1] = (A[0][0] * r[1] - A[1][0] * r[0]) / det;
        for (std::size_t i = 0; i < 2; ++i) {
            u[i] = up[i] + h * an[i];
            v[i] += dt / 2.0 * (a[i] + an[i]);
            a[i] = an[i];
        }
        out.push_back({u[0], u[1], F1, F2});
    }
    return out;
}

struct ClosedLoop : testing::Test {
    void SetUp() override
    {
        drv::reset_all();
        dyn::ACT_COUNTS.reset();
        dyn::ACT.reset();
    }
    void TearDown() override { drv::reset_all(); }
};

TEST_F(ClosedLoop, ControlledFrameFollowsTheIndependentIntegration)
{
    const double g = 2.0;
    // iroop 0: no equilibrium iteration, so every step falls to the implicit
    // pass after the iterative one; the controllers still advance once.
    struct Run { int analysis, iroop, N; };
    const Run runs[] = {{7, 10, 0}, {9, 10, 0}, {9, 0, 2}, {7, 10, 3}};
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << "analysis " << run.analysis << " iroop " << run.iroop << " N " << run.N);
        drv::reset_all();
        dyn::ACT_COUNTS.reset();
        const fs::path dir = testkit::scratch() /
                             (std::to_string(run.analysis) + "_" + std::to_string(run.iroop) + "_" + std::to_string(run.N));
        fs::create_directories(dir);
        drv::Controls c;
        c.analysis = run.analysis;
        c.iroop = run.iroop;
        c.steps = 300;
        const drv::CaseFolder f = drv::write_case(dir, two_storeys(), c, true);
        write_file(dir / "Act_in.dat", actfix::controller_file({velocity_feedback(g)}));
        if (run.N > 0) {   // continuous delay of N steps
            write_file(dir / "Act_lm.dat", "       1  0.00781250\n       2\n       " + std::to_string(run.N) +
                                               "\n       1\n      0.0000\n   1      0.0000      0.0000\n");
        }
        // The limit-condition file and the control output files in the case
        // control file.
        std::string ctl = read_file(f.ctl);
        ctl += drv::ctl_record("Act_lm", "Act_lm.dat", true, false);
        ctl += drv::ctl_record("A_out1", "A_out1.dat", false, true) + drv::ctl_record("A_out2", "A_out2.dat", false, true);
        const std::size_t records = std::size_t(std::count(ctl.begin(), ctl.end(), '\n')) - 1;
        std::ostringstream head;
        head.width(8);
        head << records;
        ctl.replace(0, 8, head.str());
        write_file(f.ctl, ctl);

        drv::Window w;
        w.setup(f, run.analysis);
        ASSERT_EQ(w.error, 0);
        EXPECT_EQ(dyn::Driver.ACTIVE_CONTROL_ON, 1);
        w.run(64);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(w.finished, 1);

        const auto ref = closed_loop(g, c.ground, c.dt, c.steps, run.N);
        const auto free = closed_loop(0.0, c.ground, c.dt, c.steps);
        const auto disp = drv::records_of(dir / "disp_d.dat");
        const auto forces = drv::records_of(dir / "A_out1.dat");
        const auto elong = drv::records_of(dir / "A_out2.dat");
        ASSERT_EQ(disp.size(), 3u * c.steps);
        ASSERT_EQ(forces.size(), std::size_t(c.steps));
        ASSERT_EQ(elong.size(), std::size_t(c.steps));
        double peak = 0.0, effect = 0.0;
        for (const auto& r : ref) peak = std::max(peak, std::abs(r[1]));
        for (int s = 1; s <= c.steps; ++s) {
            const auto& r = ref[std::size_t(s - 1)];
            const float roof = drv::floats_of(disp[std::size_t(3 * (s - 1) + 2)])[0];
            EXPECT_NEAR(roof, r[1], 1e-4 * peak) << "step " << s;
            effect = std::max(effect, std::abs(free[std::size_t(s - 1)][1] - r[1]));
            const std::vector<float> F = drv::floats_of(forces[std::size_t(s - 1)]);
            const std::vector<float> e = drv::floats_of(elong[std::size_t(s - 1)]);
            ASSERT_EQ(F.size(), 2u);
            ASSERT_EQ(e.size(), 2u);
            const double fscale = g * peak * 10.0;
            EXPECT_NEAR(F[0], r[2], 1e-4 * fscale) << "step " << s;
            EXPECT_NEAR(F[1], r[3], 1e-4 * fscale) << "step " << s;
            EXPECT_NEAR(e[0], -r[0], 1e-4 * peak) << "step " << s;
            EXPECT_NEAR(e[1], r[0] - r[1], 1e-4 * peak) << "step " << s;
        }
        // The control changes the response far beyond the tolerance.
        EXPECT_GT(effect, 0.1 * peak);
        // The missing limit-condition file was created with zeros.
        EXPECT_EQ(read_file(dir / "Act_lm.dat").substr(0, 8), "       1");
    }
}

}  // namespace
