// Node-force records of a model with a rigid floor: the floor's horizontal
// forces at its master. Two cantilever columns carry a two-node floor
// (node 2 its master, node 4 a slave 600 cm away along x) under loads in x
// and y; the column shears and the floor's twist follow by hand from the
// cantilever stiffness 3EI/L³ and the torsion stiffness GJ/L.
#include "statsolve/core/results/floor_forces.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "statsolve/core/tests/statdrv_fixture.h"

using namespace drvfix;

namespace {

constexpr double E = 20500.0, I = 4000.0, A = 100.0, H = 300.0, SPAN = 600.0;   // kN, cm
constexpr double PX2 = 6.0, PX4 = 10.0, PY4 = 4.0;                            // kN

std::string floor_frame()
{
    std::ostringstream s;
    s << "1\nfloor\n4 1 2 2 0 0\n1 0 0 0 0\n2 0 0 " << H << " 1\n3 " << SPAN << " 0 0 0\n4 " << SPAN << " 0 "
      << H << " 1\n1 -1 -1 -1 -1 -1 -1\n3 -1 -1 -1 -1 -1 -1\n"
      << beam_line(E, A, I) << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 3 4 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

std::string floor_loads()
{
    std::ostringstream s;
    s << "2\n2 " << PX2 << " 0 0 0 0 0\n4 " << PX4 << " " << PY4 << " 0 0 0 0\n";
    return s.str();
}

struct FloorForces : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// The record of node n (1-based) in the last step group of a file of
// `nodes` nodes.
std::array<double, 3> last_record(const std::vector<float>& v, int nodes, int n)
{
    const std::size_t at = v.size() - 3 * std::size_t(nodes) + 3 * std::size_t(n - 1);
    return {v[at], v[at + 1], v[at + 2]};
}

TEST_F(FloorForces, FloorForcesAreGivenAtTheMasterAndBalanceTheLoads)
{
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = floor_frame();
    c.sload1 = floor_loads();
    c.loads = {{2, 0.5}};
    c.outputs.insert(c.outputs.end(), {"nofc_s", "disp_l"});
    write_static_case(dir, c, 1);
    Window w(1);
    std::vector<float> force(12, -1.0f);
    w.displays.force_on = 1;
    w.displays.force = Vec1<float>(force.data(), force.size());
    w.setup(4);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1);
    ASSERT_EQ(w.finished, 1);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");

    const std::vector<float> nofc = float_records(dir / "nofc_s.dat"), left = float_records(dir / "disp_l.dat");
    ASSERT_EQ(nofc.size(), 2u * 4 * 3);
    ASSERT_EQ(left.size(), nofc.size());

    // By hand: the floor translates by (u, v) and turns by θ about the
    // master; column 1 (under node 2) moves by (u, v), column 2 (under
    // node 4) by (u, v + SPAN θ); both twist by θ.
    const double k = 3.0 * E * I / (H * H * H), kt = (E / 2.6) * (2.0 * I) / H;
    const double Fx = PX2 + PX4, Fy = PY4, Mz = SPAN * PY4;   // loads and their moment about the master
    // k (2v + SPAN θ) = Fy;  SPAN k (v + SPAN θ) + 2 kt θ = Mz
    const double a11 = 2.0 * k, a12 = SPAN * k, a21 = SPAN * k, a22 = SPAN * SPAN * k + 2.0 * kt;
    const double det = a11 * a22 - a12 * a21;
    const double v = (Fy * a22 - a12 * Mz) / det, theta = (a11 * Mz - a21 * Fy) / det;
    const double shear1_y = k * v, shear2_y = k * (v + SPAN * theta);
    ASSERT_NEAR(shear1_y + shear2_y, Fy, 1e-9);

    const double tol = 1e-4 * Fx;
    const auto master = last_record(nofc, 4, 2), slave = last_record(nofc, 4, 4);
    EXPECT_NEAR(master[0], Fx, tol);   // the floor's whole horizontal force
    EXPECT_NEAR(master[1], Fy, tol);
    EXPECT_NEAR(slave[0], 0.0, tol);
    EXPECT_NEAR(slave[1], 0.0, tol);
    EXPECT_NEAR(slave[2], 0.0, tol);   // no axial force in the columns
    // The supports take the column shears: half of Fx each, and in y the
    // shares that balance the floor's moment about the master.
    const auto base1 = last_record(nofc, 4, 1), base3 = last_record(nofc, 4, 3);
    EXPECT_NEAR(base1[0], -Fx / 2.0, tol);
    EXPECT_NEAR(base3[0], -Fx / 2.0, tol);
    EXPECT_NEAR(base1[1], -shear1_y, tol);
    EXPECT_NEAR(base3[1], -shear2_y, tol);
    // Column 2's own top shear differs from node 4's load: uncarried, node 4
    // would show an unbalanced force though the floor is in equilibrium.
    ASSERT_GT(std::abs(shear2_y - PY4), 0.1);
    for (int n : {2, 4}) {
        const auto r = last_record(left, 4, n);
        for (int d = 0; d < 3; ++d) EXPECT_NEAR(r[std::size_t(d)], 0.0, tol) << "node " << n << " dir " << d;
    }
    // The window's node forces are those of nofc_s.
    for (std::size_t i = 0; i < force.size(); ++i) EXPECT_FLOAT_EQ(force[i], nofc[nofc.size() - 12 + i]) << i;
}

// The carry on a hand-built table: slaves of two floors, one with its
// in-plane freedoms restrained, and a node off the floors.
TEST(FloorMasters, EverySlaveFindsItsMasterAndGivesItItsForces)
{
    Array1<dyn::NodeData> nodes(5);
    dyn::ParameterC p;
    p.node = 5;
    p.rigid_floor_flag = 1;
    auto place = [&](int n, double x, double y, std::array<int, 3> eq) {
        nodes(n).x = x;
        nodes(n).y = y;
        nodes(n).dof(1) = eq[0];
        nodes(n).dof(2) = eq[1];
        nodes(n).dof(6) = eq[2];
    };
    place(1, 0, 0, {1, 2, 3});      // master of floor 1
    place(2, 100, 50, {1, 2, 3});   // its slave
    nodes(2).floor_group = 1;
    nodes(2).floor_offset(1) = 0 - 50.0;
    nodes(2).floor_offset(2) = 100 - 0.0;
    place(3, 0, 0, {0, 0, 0});      // master of a restrained floor, same plan position
    place(4, 30, 0, {0, 0, 0});     // its slave
    nodes(4).floor_group = 2;
    nodes(4).floor_offset(1) = 0.0;
    nodes(4).floor_offset(2) = 30.0;
    place(5, 30, 0, {0, 0, 0});     // no floor
    // Node 3 and node 1 stand at one plan position; only node 3 holds
    // node 4's (restrained) equations.
    const std::vector<std::int32_t> masters = statsolve::FLOOR_MASTERS_STATIC(nodes, p.node, p);
    EXPECT_EQ(masters, (std::vector<std::int32_t>{0, 1, 0, 3, 0}));

    std::vector<double> W = {1, 2, 3, 10, 20, 30, 4, 5, 6, 40, 50, 60, 7, 8, 9};
    statsolve::CARRY_FLOOR_FORCES_STATIC(Vec1<double>(W), masters, p.node);
    EXPECT_EQ(W, (std::vector<double>{11, 22, 3, 0, 0, 30, 44, 55, 6, 0, 0, 60, 7, 8, 9}));

    p.rigid_floor_flag = 0;
    EXPECT_EQ(statsolve::FLOOR_MASTERS_STATIC(nodes, p.node, p), std::vector<std::int32_t>(5, 0));
}

}  // namespace
