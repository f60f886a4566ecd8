// The elastic beam's forces from its matrix in member axes
// (BEAM_LOCAL_MATRIX, ELEMENT_FORCES_T01_LOCAL through ELEMENT_FORCES_ALL),
// and its end forces in global axes refreshed with them, against the path
// on its matrix in node axes (member_force_increment, the end forces of
// UPDATE_ELEMENT_STATES) on a small frame of every orientation the beams
// take: a column, a beam along y, an oblique member turned about its axis,
// members with rigid zones, a member on restrained unknowns; and the
// members that keep the node-axes path (an end on a rigid floor, end axes
// that are not orthonormal, another element type, an inactive member, a
// matrix a straight beam cannot have).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/beams/condensed_forces.h"
#include "structure/iteration/element_loops.h"
#include "structure/tests/setup/setup_model_fixture.h"

namespace {

using namespace dyn;

// A frame of six members over five nodes, node 1 fixed.
dyn_test::Model frame()
{
    dyn_test::Model f;
    const int n1 = f.node(0, 0, 0, {-1, -1, -1, -1, -1, -1});
    const int n2 = f.node(0, 0, 350);
    const int n3 = f.node(0, 600, 350);
    const int n4 = f.node(420, 170, 610);
    const int n5 = f.node(-300, 500, 90);
    const int e1 = f.element(20500, 7880, 200, 50000, 60000, 60000);
    const int e2 = f.element(20500, 7880, 120, 20000, 80000, 30000, 50, 60);
    f.member(n1, n2, e1);                     // column
    f.member(n2, n3, e2);                     // beam along y
    f.member(n3, n4, e2, 30.0);               // oblique, turned 30 degrees
    const int rz = f.member(n2, n4, e1, -15.0);   // oblique with rigid zones
    f.members(rz).rigid_i = 20.0;
    f.members(rz).rigid_j = 35.0;
    const int one = f.member(n4, n5, e2);     // rigid zone at one end
    f.members(one).rigid_i = 40.0;
    f.member(n1, n5, e1, 60.0);               // from the restrained node
    return f;
}

// A displacement increment of every unknown, of both signs and scales.
std::vector<double> increment(int n)
{
    std::vector<double> d(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) d[static_cast<std::size_t>(i)] = (i % 6 < 3 ? 0.01 : 1e-4) * std::sin(1.7 * i + 0.3);
    return d;
}

Array1<BeamLocalMatrix> local_matrices(const dyn_test::Model& f)
{
    Array1<BeamLocalMatrix> local(f.members.size());
    for (int m = 1; m <= f.P.memb; ++m)
        BEAM_LOCAL_MATRIX(f.members(m), m, f.K(m), Vec1<const double>(f.end_axes), f.nodes, local(m));
    return local;
}

TEST(BeamLocalForces, AgreeWithTheNodeAxesPathOnEveryBeam)
{
    dyn_test::Model f = frame();
    ASSERT_EQ(f.set_up(), 0);
    const Array1<BeamLocalMatrix> local = local_matrices(f);
    for (int m = 1; m <= f.P.memb; ++m) EXPECT_TRUE(local(m).usable) << "member " << m;

    const std::vector<double> zero(static_cast<std::size_t>(f.P.n_unknown), 0.0);
    const std::vector<double> du = increment(f.P.n_unknown);
    ControlRecord control;
    SpringFamilyStates springs;
    // Two steps from forces already there, by each path.
    Array1<MemberData> by_node = f.members, by_member = f.members;
    for (int m = 1; m <= f.P.memb; ++m)
        for (int k = 1; k <= 12; ++k) by_node(m).state_block(k) = by_member(m).state_block(k) = 10.0 * k - 3.0 * m;
    double work_node = 0.0, work_member = 0.0;
    for (int step = 0; step < 2; ++step) {
        ELEMENT_FORCES_ALL(by_node, f.nodes, f.P.memb, f.types, f.elements, Vec1<const double>(zero),
                           Vec1<const double>(zero), Vec1<const double>(du), Vec1<const double>(f.end_axes), f.K,
                           control, work_node, springs);
        ELEMENT_FORCES_ALL(by_member, f.nodes, f.P.memb, f.types, f.elements, Vec1<const double>(zero),
                           Vec1<const double>(zero), Vec1<const double>(du), Vec1<const double>(f.end_axes), f.K,
                           control, work_member, springs, &local);
    }
    // The end forces in global axes: refreshed by the states' pass on the
    // one path, with the forces on the other (the states' pass leaves them).
    UPDATE_ELEMENT_STATES(control, 7, f.nodes, f.K, by_node, f.P.memb, f.types, f.elements, Vec1<const double>(zero),
                          Vec1<const double>(du), Vec1<const double>(f.end_axes), springs);
    for (int m = 1; m <= f.P.memb; ++m) by_member(m).end_values(1) = 1e30;
    ELEMENT_FORCES_ALL(by_member, f.nodes, f.P.memb, f.types, f.elements, Vec1<const double>(zero),
                       Vec1<const double>(zero), Vec1<const double>(zero), Vec1<const double>(f.end_axes), f.K,
                       control, work_member, springs, &local);
    const Array1<MemberData> after_forces = by_member;
    UPDATE_ELEMENT_STATES(control, 7, f.nodes, f.K, by_member, f.P.memb, f.types, f.elements,
                          Vec1<const double>(zero), Vec1<const double>(du), Vec1<const double>(f.end_axes), springs,
                          nullptr, nullptr, nullptr, nullptr, &local);
    for (int m = 1; m <= f.P.memb; ++m) {
        SCOPED_TRACE(m);
        double largest = 0.0;
        for (int k = 1; k <= 12; ++k) largest = std::max(largest, std::abs(by_node(m).state_block(k)));
        ASSERT_GT(largest, 1.0);
        for (int k = 1; k <= 18; ++k)
            EXPECT_NEAR(by_member(m).state_block(k), by_node(m).state_block(k), 1e-12 * largest) << "force " << k;
        for (int k = 1; k <= 12; ++k) {
            EXPECT_NEAR(after_forces(m).end_values(k), by_node(m).end_values(k), 1e-12 * largest) << "end value " << k;
            EXPECT_NEAR(by_member(m).end_values(k), by_node(m).end_values(k), 1e-12 * largest) << "end value " << k;
        }
    }
    ASSERT_GT(std::abs(work_node), 0.0);
    EXPECT_NEAR(work_member, work_node, 1e-12 * std::abs(work_node));
}

TEST(BeamLocalForces, MembersThatKeepTheNodeAxesPath)
{
    struct Case {
        const char* what;
        void (*change)(dyn_test::Model&);
    };
    const Case cases[] = {
        {"an end on a rigid floor", [](dyn_test::Model& f) { f.nodes(f.members(3).node_j).floor_group = 1; }},
        {"end axes not orthonormal", [](dyn_test::Model& f) { f.end_axes[18 * 2 + 9] *= 1.0 + 1e-9; }},
        {"another element type", [](dyn_test::Model& f) { f.members(3).element_type = 11; }},
        {"an inactive member", [](dyn_test::Model& f) { f.members(3).inactive = 1; }},
        {"a term outside the beam's groups", [](dyn_test::Model& f) { f.K(3)(1, 2) += 1e-6 * f.K(3)(1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dyn_test::Model f = frame();
        ASSERT_EQ(f.set_up(), 0);
        c.change(f);
        const Array1<BeamLocalMatrix> local = local_matrices(f);
        EXPECT_FALSE(local(3).usable);
        // The others keep their form.
        EXPECT_TRUE(local(2).usable);
        EXPECT_TRUE(local(6).usable);
    }
}

}  // namespace
