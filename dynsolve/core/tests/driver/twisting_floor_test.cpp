// A rigid floor that twists: a node of the floor away from its master
// moves with the floor's rotation, and its inertia and mass-proportional
// damping follow that motion, so the equation of motion still closes for
// the floor in the unbalanced node forces of hing_d, and the energy balance
// closes as on any other frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct TwistingFloor : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// Two columns 300 cm apart in Y under one rigid roof, the one at Y = 0
// four times as stiff in bending as the other: a ground motion in X
// translates and twists the roof. Nodes 3 (the floor's master) and 4 carry
// 490 kN each; every member carries the given distributed mass.
// `node_in_own_axes` gives that node a local coordinate system.
Frame twisting_roof(double am, int node_in_own_axes = 0)
{
    std::ostringstream s;
    s << "1\ntwisting roof\n";
    s << "4 3 3 2 " << (node_in_own_axes != 0 ? 1 : 0) << " 0\n";
    s << "1 0 0 0 0\n2 0 300 0 0\n3 0 0 300 1\n4 0 300 300 1\n";
    if (node_in_own_axes != 0) s << node_in_own_axes << " 30 20 10\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n";
    s << "1 20500 7880 120 30000 20000 20000 0 0 " << am << " " << am << " 5000 30000 30000 0\n";   // stiff column
    s << "1 20500 7880 120 30000 5000 5000 0 0 " << am << " " << am << " 5000 30000 30000 0\n";     // soft column
    s << "1 20500 7880 80 20000 40000 15000 0 0 " << am << " " << am << " 4000 40000 40000 0\n";    // roof beam
    s << "1 1 3 1 0 0 0 0 0 0 0 0 0\n2 2 4 2 0 0 0 0 0 0 0 0 0\n3 3 4 3 0 0 0 0 0 0 0 0 0\n";
    return {s.str(), "2\n3 490 490\n4 490 490\n"};
}

TEST_F(TwistingFloor, UnbalancedForcesVanishOnATwistingFloor)
{
    const fs::path dir = scratch();
    struct Case { int damp_type, load_mass; };
    for (const Case cs : {Case{0, 0}, Case{1, 0}, Case{3, 0}, Case{3, 1}}) {
        SCOPED_TRACE(testing::Message() << "damping type " << cs.damp_type << ", member masses " << cs.load_mass);
        reset_all();
        const fs::path sub = dir / (std::to_string(cs.damp_type) + "_" + std::to_string(cs.load_mass));
        fs::create_directories(sub);
        Controls c;
        c.steps = 40;
        c.damp_type = cs.damp_type;
        c.damp_ratio = cs.damp_type != 0 ? 0.05f : 0.0f;
        c.load_mass = cs.load_mass;
        const CaseFolder f = write_case(sub, twisting_roof(cs.load_mass != 0 ? 0.002 : 0.0), c);
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(dyn::Parameter_C.rigid_floor_flag, 1);
        w.run(40);
        ASSERT_EQ(w.finished, 1);
        const auto disp = records_of(sub / "disp_d.dat");
        const auto restoring = records_of(sub / "nofc_d.dat");
        const auto unbalanced = records_of(sub / "hing_d.dat");
        ASSERT_EQ(disp.size(), 4u * c.steps);
        ASSERT_EQ(unbalanced.size(), disp.size());
        // The roof twists: its two nodes move apart in X.
        double twist = 0.0, peak = 0.0;
        for (int s = 0; s < c.steps; ++s)
            twist = std::max(twist, double(std::abs(floats_of(disp[4 * s + 2])[0] - floats_of(disp[4 * s + 3])[0])));
        for (const auto& r : restoring)
            for (float x : floats_of(r)) peak = std::max(peak, double(std::abs(x)));
        ASSERT_GT(twist, 0.1 * std::abs(floats_of(disp[4 * (c.steps - 1) + 2])[0]));
        ASSERT_GT(peak, 0.0);
        // The floor carries forces between its nodes in its plane, so the
        // equation of motion closes for the floor's resultant in X and Y,
        // and node by node out of its plane.
        for (int s = 0; s < c.steps; ++s) {
            const auto u3 = floats_of(unbalanced[4 * s + 2]), u4 = floats_of(unbalanced[4 * s + 3]);
            EXPECT_NEAR(u3[0] + u4[0], 0.0, 1e-5 * peak) << "step " << s + 1;
            EXPECT_NEAR(u3[1] + u4[1], 0.0, 1e-5 * peak) << "step " << s + 1;
            EXPECT_NEAR(u3[2], 0.0, 1e-5 * peak) << "step " << s + 1;
            EXPECT_NEAR(u4[2], 0.0, 1e-5 * peak) << "step " << s + 1;
        }
    }
}

TEST_F(TwistingFloor, BalanceClosesOnATwistingFloor)
{
    struct Case { int damp_type, load_mass; };
    const fs::path dir = scratch();
    for (const Case cs : {Case{0, 0}, Case{1, 0}, Case{3, 1}}) {
        SCOPED_TRACE(testing::Message() << "damping type " << cs.damp_type << ", member masses " << cs.load_mass);
        reset_all();
        const fs::path sub = dir / (std::to_string(cs.damp_type) + "_" + std::to_string(cs.load_mass));
        fs::create_directories(sub);
        Controls c;
        c.steps = 200;
        c.damp_type = cs.damp_type;
        c.damp_ratio = cs.damp_type != 0 ? 0.05f : 0.0f;
        c.load_mass = cs.load_mass;
        c.omega = float(2 * std::numbers::pi);
        const double am = cs.load_mass != 0 ? 0.002 : 0.0;
        const CaseFolder f = write_case(sub, twisting_roof(am), c);
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(dyn::Parameter_C.rigid_floor_flag, 1);
        w.run(50);
        ASSERT_EQ(w.finished, 1);
        const double mass = 2 * 490 / 980.0 + am * 900;
        std::istringstream in(read_file(sub / "engy_d.dat"));
        int lines = 0;
        double largest_input = 0.0;
        for (std::string l; std::getline(in, l); ++lines) {
            ASSERT_EQ(l.size(), 7u * 16);
            double v[7];
            for (int k = 0; k < 7; ++k) v[k] = std::stod(l.substr(16 * k, 16));
            largest_input = std::max(largest_input, std::abs(v[4]));
            // As on the other frames: the ramp of step 1 leaves an offset of
            // at most ½ m (g dt / 2)², the damping integral a trapezoidal error.
            const double ramp = 0.5 * mass * std::pow(c.ground * c.dt / 2, 2);
            EXPECT_NEAR(v[6], v[1] + v[3], 1.01 * ramp + 2e-3 * largest_input) << "line " << lines;
        }
        EXPECT_EQ(lines, c.steps);
        EXPECT_GT(largest_input, 0.0);
    }
}

TEST_F(TwistingFloor, FloorNodeInAxesOfItsOwnIsRefused)
{
    // The floor moves its nodes through global offsets from its centre's
    // global freedoms: neither the centre (node 3) nor another floor node
    // can count its unknowns in axes of its own.
    const fs::path dir = scratch();
    for (int node : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "node " << node);
        reset_all();
        const fs::path sub = dir / std::to_string(node);
        fs::create_directories(sub);
        Controls c;
        const CaseFolder f = write_case(sub, twisting_roof(0.0, node), c);
        Window w;
        w.setup(f, 7);
        EXPECT_EQ(w.error, 12);
        w.error = 0;
        w.call(1);
        EXPECT_EQ(w.error, dyn::CODE_NO_ANALYSIS);
        w.call(99);
        EXPECT_EQ(w.finished, 1);
        const std::string log = read_file(sub / "DOUTPUT");
        EXPECT_NE(log.find("剛床の節点に局所座標は指定できない"), std::string::npos);
        EXPECT_FALSE(fs::exists(sub / "disp_d.dat") && fs::file_size(sub / "disp_d.dat") > 0);
    }
}

// The roof with a load of direction 1 raised over a static stage of 0.15 s;
// `load` is the line of the load-point file.
std::vector<std::string> loaded_roof_disp(const fs::path& dir, const std::string& load)
{
    reset_all();
    fs::create_directories(dir);
    Controls c;
    c.steps = 40;
    c.damp_type = 3;
    c.damp_ratio = 0.05f;
    const CaseFolder f = write_case(dir, twisting_roof(0.0), c);
    std::vector<int32_t> ints(33, 0);
    ints[0] = 32;
    ints[2] = 1;   // I(2): the first breakpoint of direction 1 is a straight line
    std::vector<float> reals(64, 0.0f);
    reals[0] = 63.1f;
    reals[2] = 20 * c.dt;    // R(2): end of the static loading stage
    reals[3] = 13 * c.dt;    // R(3): time of the first breakpoint
    reals[13] = 1.0f;        // R(13): its value
    EXPECT_TRUE(casehub::write_control_data((dir / "dcontl.dat").string(), ints, reals).ok());
    write_file(dir / "dload1.dat", "1\n" + load + "\n");
    std::string ctl = read_file(f.ctl);
    const std::size_t eol = ctl.find('\n');
    std::ostringstream head;
    head.width(8);
    head << std::stoi(ctl.substr(0, eol)) + 1;
    write_file(f.ctl, head.str() + ctl.substr(eol) + ctl_record("dload1", "dload1.dat", true, false));
    Window w;
    w.setup(f, 7);
    EXPECT_EQ(w.error, 0);
    w.run(30);
    EXPECT_EQ(w.finished, 1);
    return records_of(dir / "disp_d.dat");
}

TEST_F(TwistingFloor, LoadOnAFloorNodeActsOnTheFloor)
{
    // Node 4 lies 300 cm from the floor's centre (node 3) in Y: forces at
    // node 4 are the same forces at node 3 with the moment of their arm.
    const fs::path dir = scratch();
    const auto at_node = loaded_roof_disp(dir / "node4", "4 300 -200 0 0 0 1000");
    const auto at_centre = loaded_roof_disp(dir / "node3", "3 300 -200 0 0 0 -89000");
    ASSERT_EQ(at_node.size(), 4u * 60);
    ASSERT_EQ(at_centre.size(), at_node.size());
    double peak = 0.0, twist = 0.0;
    for (std::size_t r = 0; r < at_node.size(); ++r)
        for (float x : floats_of(at_node[r])) peak = std::max(peak, double(std::abs(x)));
    for (std::size_t r = 0; r < at_node.size(); r += 4)
        twist = std::max(twist, double(std::abs(floats_of(at_node[r + 2])[0] - floats_of(at_node[r + 3])[0])));
    ASSERT_GT(twist, 0.1 * peak);
    for (std::size_t r = 0; r < at_node.size(); ++r) {
        const auto a = floats_of(at_node[r]), b = floats_of(at_centre[r]);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(b[k], a[k], 1e-5 * peak) << "record " << r;
    }
}

}  // namespace
