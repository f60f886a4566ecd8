// The member loops of the linear buckling run on a chain of members along
// global x (member axes = global axes): the end forces of a stretch against
// E A / L, and the geometric slots against the closed-form consistent
// geometric stiffness of the axial force (compression positive definite,
// tension negative), the truss's string terms, and the types that carry none.
#include "statsolve/core/eigen/buckling_loops.h"

#include <gtest/gtest.h>

#include <cmath>

#include "statsolve/core/tests/loops_fixture.h"

namespace {

using loopfix::Model;

TEST(BucklingLoops, EndForcesOfAStretchAreTheAxialForce)
{
    Model model({1, 1});
    model.build_matrices();
    // Node 2 moves 0.01 along x, node 3 0.03: member 1 stretches 0.01,
    // member 2 0.02.
    std::vector<double> u(model.n_eq, 0.0);
    u[0] = 0.01;
    u[6] = 0.03;
    statsolve::ELEMENT_FORCES_ALL_BUCKLING(model.members, model.nodes, model.n_members, model.elements,
                                           Vec1<const double>(u), model.axes_view(), model.K);
    const dyn::ElementData& e = model.elements(1);
    for (int m = 1; m <= 2; ++m) {
        const double N = e.E * e.A / model.members(m).length * 0.01 * m;
        EXPECT_NEAR(model.members(m).end_values(7), N, 1e-9 * N) << m;
        EXPECT_NEAR(model.members(m).end_values(1), -N, 1e-9 * N) << m;
        for (int k : {2, 3, 5, 6, 8, 9, 11, 12}) EXPECT_NEAR(model.members(m).end_values(k), 0.0, 1e-9 * N);
    }
}

TEST(BucklingLoops, GeometricSlotsFollowTheAxialForce)
{
    struct Row { const char* what; int type; double N; double rigid; bool inactive; };
    const Row rows[] = {
        {"beam in compression", 1, -50.0, 0.0, false},
        {"beam in tension", 1, 50.0, 0.0, false},
        {"fibre member", 11, -50.0, 0.0, false},
        {"arbitrary member", 51, -50.0, 0.0, false},
        {"buckling brace: no rigid zones", 18, -50.0, 20.0, false},
        {"beam with rigid zones", 1, -50.0, 20.0, false},
        {"truss", 3, -50.0, 0.0, false},
        {"shear spring", 2, -50.0, 0.0, false},
        {"hinge brace", 19, -50.0, 0.0, false},
        {"inactive beam", 1, -50.0, 0.0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Model model({r.type});
        dyn::MemberData& md = model.members(1);
        md.end_values(7) = r.N;
        md.rigid_i = md.rigid_j = r.rigid;
        md.inactive = r.inactive ? 1 : 0;
        Array1<dyn::MemberMatrix> slots(1);
        slots(1)(1, 1) = 99.0;   // a slot is written whole
        statsolve::GEOM_STIFFNESS_ALL_BUCKLING(model.nodes, model.parameter, model.members, 1, model.elements,
                                               model.axes_view(), slots);
        const dyn::MemberMatrix& W = slots(1);
        const double P = -r.N;   // compression positive
        const double a = md.length - 2 * r.rigid;
        const bool beam = !r.inactive && (r.type == 1 || r.type == 11 || r.type == 51 || r.type == 18);
        const bool truss = !r.inactive && r.type == 3;
        EXPECT_EQ(W(1, 1), 0.0);
        EXPECT_EQ(W(7, 7), 0.0);
        if (beam && (r.rigid == 0.0 || r.type == 18)) {
            EXPECT_NEAR(W(2, 2), 6.0 * P / (5.0 * a), 1e-12);
            EXPECT_NEAR(W(2, 8), -6.0 * P / (5.0 * a), 1e-12);
            EXPECT_NEAR(std::abs(W(2, 6)), std::abs(P) / 10.0, 1e-12);
            EXPECT_NEAR(W(6, 6), 2.0 * P * a / 15.0, 1e-9);
            EXPECT_NEAR(W(6, 12), -P * a / 30.0, 1e-9);
            EXPECT_NEAR(W(3, 3), 6.0 * P / (5.0 * a), 1e-12);
        } else if (beam) {
            // The rigid zones carry the flexible part's terms to the nodes:
            // the translation terms stay, the rotations take the lever arms.
            EXPECT_NEAR(W(2, 2), 6.0 * P / (5.0 * a), 1e-12);
            EXPECT_GT(W(6, 6), 2.0 * P * a / 15.0);
        } else if (truss) {
            EXPECT_NEAR(W(2, 2), P / a, 1e-12);
            EXPECT_NEAR(W(2, 8), -P / a, 1e-12);
            EXPECT_NEAR(W(3, 3), P / a, 1e-12);
            EXPECT_EQ(W(6, 6), 0.0);
        } else {
            for (int j = 1; j <= 12; ++j)
                for (int i = 1; i <= 12; ++i) EXPECT_EQ(W(i, j), 0.0) << i << "," << j;
        }
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 12; ++i) EXPECT_NEAR(W(i, j), W(j, i), 1e-12);
    }
}

}  // namespace
