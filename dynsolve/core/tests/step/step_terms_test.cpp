// The step's small operations on hand-counted cases: time lookups, the
// incidence angle, trial state and relaxation, the rigid-floor eccentric
// mass, member masses that are never built, damper terms and the complex
// eigenvalue damping services.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/beams/member_transforms.h"
#include "structure/setup/element_setup.h"
#include "dynsolve/core/step/damper_terms.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "dynsolve/core/step/load_terms.h"
#include "dynsolve/core/step/newmark_step.h"

namespace {

TEST(GroundAcceleration, RampInterpolationAndHold)
{
    dyn::DynamicLoadRecord load;
    load.load_d(1) = 1;
    load.dt_load_dynamic(1) = 0.01;
    load.n_load_dynamic = 3;
    Matrix1<double> wave(3, 3);
    wave(1, 1) = 10; wave(1, 2) = 20; wave(1, 3) = 30;
    struct Case { double t, g; };
    for (const Case c : {Case{0.5, 0}, Case{1.0, 0}, Case{1.005, 5}, Case{1.015, 15}, Case{1.025, 25},
                         Case{1.03, 30}, Case{7.0, 30}}) {
        EXPECT_NEAR(dyn::GROUND_ACCELERATION(c.t, 1, wave, load, 1.0), c.g, 1e-9) << c.t;
    }
    EXPECT_EQ(dyn::GROUND_ACCELERATION(1.015, 2, wave, load, 1.0), 0.0);   // switch off
    load.load_d(2) = 1;
    EXPECT_EQ(dyn::GROUND_ACCELERATION(1.015, 2, wave, load, 1.0), 0.0);   // step 0
    // No samples at all: nothing is read.
    load.n_load_dynamic = 0;
    Matrix1<double> none;
    EXPECT_EQ(dyn::GROUND_ACCELERATION(1.5, 1, none, load, 1.0), 0.0);
}

TEST(LoadHistoryValue, StartsAtZeroTime)
{
    dyn::DynamicLoadRecord load;
    load.load_s(2) = 1;
    load.dt_load_point(2) = 0.02;
    load.n_load_point = 2;
    Matrix1<double> h(3, 2);
    h(2, 1) = 1; h(2, 2) = 3;
    struct Case { double t, f; };
    for (const Case c : {Case{0.0, 0}, Case{0.01, 0.5}, Case{0.03, 2}, Case{0.04, 3}, Case{9, 3}})
        EXPECT_NEAR(dyn::LOAD_HISTORY_VALUE(c.t, 2, h, load), c.f, 1e-12) << c.t;
}

TEST(RotateGroundMotion, NinetyDegrees)
{
    double gx = 3, gy = 4;
    dyn::ROTATE_GROUND_MOTION(gx, gy, std::cos(90 * 0.0174532), std::sin(90 * 0.0174532));
    EXPECT_NEAR(gx, -4, 1e-4);
    EXPECT_NEAR(gy, 3, 1e-4);
}

dyn::NewmarkRecord newmark()
{
    dyn::NewmarkRecord nm;
    nm.dt = 0.02; nm.beta = 0.25; nm.delta = 0.5; nm.gumma = 0.5;
    nm.delta_dt = 0.01; nm.beta_dt2 = 1e-4; nm.one_minus_delta_dt = 0.01;
    nm.half_minus_beta_dt2 = 1e-4; nm.half_dt2 = 2e-4;
    return nm;
}

TEST(NewmarkTrialState, FirstStepAndRelaxation)
{
    const dyn::NewmarkRecord nm = newmark();
    std::vector<double> d0{1.0}, v0{2.0}, a0{3.0}, dacc{0.0}, dnew{5.0}, vnew{6.0};
    std::vector<double> dt_{0}, vt{0}, dd{0}, an{0};
    dyn::NEWMARK_TRIAL_STATE(0, 1, dt_, vt, dd, d0, v0, a0, dnew, vnew, dacc, an, nm);
    EXPECT_DOUBLE_EQ(dd[0], 0.02 * 2 + 2e-4 * 3);
    EXPECT_DOUBLE_EQ(an[0], 3.0);
    EXPECT_DOUBLE_EQ(dt_[0], 1.0 + dd[0]);
    EXPECT_DOUBLE_EQ(vt[0], 2.0 + 0.02 * 3);
    const double before = dt_[0], vbefore = vt[0];
    dyn::NEWMARK_TRIAL_STATE(1, 1, dt_, vt, dd, d0, v0, a0, dnew, vnew, dacc, an, nm);
    EXPECT_DOUBLE_EQ(dt_[0], 0.5 * 5.0 + 0.5 * before);
    EXPECT_DOUBLE_EQ(vt[0], 0.5 * 6.0 + 0.5 * vbefore);
    EXPECT_DOUBLE_EQ(dd[0], dt_[0] - 1.0);
}

TEST(AssembleNodeMass, RigidFloorSlaveAddsEccentricMass)
{
    // Unknowns 1..3 = master X, Y, rotation Z; full profile.
    const std::vector<int32_t> diag{0, 1, 3, 6};
    Array1<dyn::NodeData> nodes(1);
    nodes(1).dof(1) = 1; nodes(1).dof(2) = 2; nodes(1).dof(6) = 3;
    nodes(1).floor_group = 1;
    nodes(1).floor_offset(1) = 3; nodes(1).floor_offset(2) = 4;
    const std::vector<double> mass{2.0, 0.0};
    dyn::NewmarkRecord nm;   // alf1_1 = 0: factor exactly 1
    std::vector<double> a(6, 0.0);
    dyn::ASSEMBLE_NODE_MASS(1, a, nodes, 1, mass, nm, diag);
    EXPECT_EQ(a, (std::vector<double>{2, 0, 2, 6, 8, 50}));
    // The floor's rotation fixed: only the translations.
    nodes(1).dof(6) = 0;
    std::vector<double> b(6, 0.0);
    dyn::ASSEMBLE_NODE_MASS(1, b, nodes, 1, mass, nm, diag);
    EXPECT_EQ(b, (std::vector<double>{2, 0, 2, 0, 0, 0}));
}

TEST(GroundLoadNodeMass, SlaveLoadsTheFloorRotation)
{
    Array1<dyn::NodeData> nodes(1);
    nodes(1).dof(1) = 1; nodes(1).dof(2) = 2; nodes(1).dof(6) = 3;
    nodes(1).floor_group = 1;
    nodes(1).floor_offset(1) = 2; nodes(1).floor_offset(2) = -1;
    dyn::ParameterC P;
    P.rigid_floor_flag = 1;
    const std::vector<double> mass{0.5, 0.5};
    std::vector<double> rhs(3, 0.0);
    dyn::GROUND_LOAD_NODE_MASS(1, 100.0, 0.0, 0.0, rhs, nodes, 1, mass, {}, P);
    EXPECT_EQ(rhs, (std::vector<double>{-50.0, 0.0, -100.0}));
}

// A member whose mass record is never built (type 5, or inactive) holds
// zero and is neither assembled nor used by the loads, even when its record
// held a matrix before; a segment without distributed mass clears the record.
TEST(MemberMass, RecordsNeverBuiltContributeNothing)
{
    Array1<dyn::ElementData> elements(1);
    elements(1).A = 10; elements(1).AM1 = 0.01; elements(1).AM2 = 0.0;
    Array1<dyn::MemberData> members(3);
    for (int m = 1; m <= 3; ++m) {
        members(m).nm_element = 1;
        members(m).length = 100;
        members(m).element_type = 1;
        for (int k = 7; k <= 12; ++k) members(m).end_unknown(k) = k - 6;
    }
    members(2).element_type = 5;
    members(3).inactive = 1;
    dyn::ParameterC P;
    P.memb = 3;
    Array1<dyn::MemberMatrix> mass(3);
    for (int m = 1; m <= 3; ++m) mass(m).a.fill(9.0);
    dyn::CONSISTENT_MASS_MATRICES(1, elements, members, P, mass, 1);
    EXPECT_GT(mass(1)(1, 1), 0.0);
    for (int m = 2; m <= 3; ++m)
        for (double v : mass(m).a) EXPECT_EQ(v, 0.0);

    std::vector<int32_t> diag{0};
    for (int k = 1; k <= 6; ++k) diag.push_back(diag.back() + k);
    mass(2).a.fill(9.0);
    mass(3).a.fill(9.0);
    std::vector<double> got(diag.back(), 0.0), ref(diag.back(), 0.0);
    dyn::ASSEMBLE_MEMBER_MASS(1, got, members, 3, mass, dyn::NewmarkRecord{}, diag, elements, 1);
    dyn::ASSEMBLE_SKYLINE(ref, members(1).end_unknown, diag, 1.0, mass(1));
    EXPECT_EQ(got, ref);
    std::vector<double> rhs(6, 0.0), vel(6, 1.0);
    dyn::NewmarkRecord nm;
    nm.alf1_1 = 1.0;
    dyn::MASS_DAMPING_MEMBER(1, rhs, members, 3, vel, mass, nm, elements, 1);
    double sum = 0.0;
    for (int r = 7; r <= 12; ++r)
        for (int c = 7; c <= 12; ++c) sum += mass(1)(r, c);
    double rsum = 0.0;
    for (double v : rhs) rsum += v;
    EXPECT_NEAR(rsum, -sum, 1e-15);

    dyn::CONSISTENT_MASS_MATRICES(2, elements, members, P, mass, 1);
    for (int m = 1; m <= 3; ++m)
        for (double v : mass(m).a) EXPECT_EQ(v, 0.0);
}

TEST(MemberStiffnessLoad, DamperUsesPredictedDisplacementOnly)
{
    Array1<dyn::MemberData> members(1);
    members(1).end_unknown(7) = 1;
    Array1<dyn::MemberMatrix> K(1);
    K(1)(7, 7) = 2.0;
    dyn::NewmarkRecord nm = newmark();
    nm.alf1_2 = 0.1;
    const std::vector<double> d{1.0}, v{2.0}, a{3.0};
    std::vector<double> rhs{0.0};
    dyn::MEMBER_STIFFNESS_LOAD(1, rhs, members, 1, d, v, a, K, nm);
    const double pred = 1.0 + 0.02 * 2.0 + 1e-4 * 3.0;
    EXPECT_DOUBLE_EQ(rhs[0], -2.0 * (pred + 0.1 * (2.0 + 0.01 * 3.0)));
    members(1).nm_damp = 1;
    rhs[0] = 0.0;
    dyn::MEMBER_STIFFNESS_LOAD(1, rhs, members, 1, d, v, a, K, nm);
    EXPECT_DOUBLE_EQ(rhs[0], -2.0 * pred);
}

// The restoring forces by the members' sums against the members' loop, the
// arithmetic the sums replace: a chain of nine members over seven nodes,
// random symmetric matrices, shared and restrained unknowns, some of them
// dampers; and a member matrix that is not symmetric, which leaves the sums
// unbuilt.
TEST(MemberStiffnessLoad, TheSumsGiveTheMembersLoopsForces)
{
    const int n = 36, memb = 9;
    Array1<dyn::MemberData> members(memb);
    Array1<dyn::MemberMatrix> K(memb);
    std::uint32_t seed = 5;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / double(1u << 24) - 0.5;
    };
    for (int m = 1; m <= memb; ++m) {
        const int i = (m - 1) % 7, j = (m + 1) % 7;   // nodes 0..6, node 6 restrained
        for (int k = 1; k <= 6; ++k) {
            members(m).end_unknown(k) = i == 6 ? 0 : 6 * i + k;
            members(m).end_unknown(6 + k) = j == 6 ? 0 : 6 * j + k;
        }
        members(m).nm_damp = m % 4 == 0 ? 1 : 0;
        for (int p = 1; p <= 12; ++p)
            for (int q = 1; q <= p; ++q) K(m)(p, q) = K(m)(q, p) = next();
    }
    dyn::NewmarkRecord nm = newmark();
    nm.alf1_2 = 0.1;
    nm.alf2_2 = 0.03;
    std::vector<double> d(n), v(n), a(n);
    for (int u = 0; u < n; ++u) {
        d[u] = next();
        v[u] = next();
        a[u] = next();
    }
    dyn::MemberStiffnessSum sum;
    dyn::ASSEMBLE_MEMBER_STIFFNESS_SUM(sum, members, memb, n, K);
    ASSERT_TRUE(sum.built);
    EXPECT_TRUE(sum.with_dampers);
    for (const int segment : {1, 2}) {
        SCOPED_TRACE(segment);
        std::vector<double> loop(n, 1.0), sums(n, 1.0);
        dyn::MEMBER_STIFFNESS_LOAD(segment, loop, members, memb, d, v, a, K, nm);
        dyn::MEMBER_STIFFNESS_LOAD(segment, sums, sum, n, d, v, a, nm);
        for (int u = 0; u < n; ++u) EXPECT_NEAR(sums[u], loop[u], 1e-14 * 30.0) << "unknown " << u + 1;
    }
    K(3)(2, 9) += 1e-6;
    dyn::ASSEMBLE_MEMBER_STIFFNESS_SUM(sum, members, memb, n, K);
    EXPECT_FALSE(sum.built);
}

TEST(DamperDampingLoad, PredictedVelocityThroughTheDamperMatrix)
{
    Array1<dyn::MemberData> members(2);
    members(2).nm_damp = 1;
    members(2).end_unknown(1) = 0;   // a fixed end: skipped, its column still read as 0
    members(2).end_unknown(7) = 1;
    members(2).end_unknown(8) = 2;
    Array1<dyn::MemberMatrix> C(1);
    C(1)(7, 7) = 4.0; C(1)(7, 8) = 1.0; C(1)(8, 7) = 1.0; C(1)(8, 8) = 3.0; C(1)(1, 7) = -4.0;
    const dyn::NewmarkRecord nm = newmark();
    const std::vector<double> v{1.0, 2.0}, a{10.0, 20.0};
    std::vector<double> rhs{0.0, 0.0};
    dyn::DAMPER_DAMPING_LOAD(rhs, members, 2, v, a, C, nm, 1);
    const double x1 = 1.0 + 0.01 * 10.0, x2 = 2.0 + 0.01 * 20.0;
    EXPECT_DOUBLE_EQ(rhs[0], -(4.0 * x1 + 1.0 * x2));
    EXPECT_DOUBLE_EQ(rhs[1], -(1.0 * x1 + 3.0 * x2));
    std::vector<double> untouched{0.0, 0.0};
    dyn::DAMPER_DAMPING_LOAD(untouched, members, 2, v, a, C, nm, 0);
    EXPECT_EQ(untouched, (std::vector<double>{0.0, 0.0}));
}

TEST(ComplexDamping, StiffnessShareOfDampersTakenOutAgain)
{
    const std::vector<int32_t> diag{0, 1, 3};
    Array1<dyn::MemberData> members(2);
    members(1).end_unknown(1) = 1; members(1).end_unknown(7) = 2;
    members(2).end_unknown(1) = 1; members(2).end_unknown(7) = 2;
    members(2).nm_damp = 1;
    Array1<dyn::MemberMatrix> K(2);
    for (int m = 1; m <= 2; ++m) {
        K(m)(1, 1) = K(m)(7, 7) = 5.0 * m;
        K(m)(1, 7) = K(m)(7, 1) = -5.0 * m;
    }
    std::vector<double> sky(3, 0.0);
    for (int m = 1; m <= 2; ++m) dyn::ASSEMBLE_SKYLINE_1(sky, members(m).end_unknown, diag, K(m));
    dyn::NewmarkRecord nm;
    nm.alf2_2 = 0.1;
    nm.alf2_1 = 2.0;
    std::vector<double> c(3, 0.0);
    dyn::ADD_STIFFNESS_DAMPING(sky, c, 3, nm, 1, members, 2, K, diag);
    EXPECT_NEAR(c[0], 0.1 * 5.0, 1e-15);
    EXPECT_NEAR(c[1], -0.1 * 5.0, 1e-15);
    EXPECT_NEAR(c[2], 0.1 * 5.0, 1e-15);
    dyn::ParameterC P;
    P.n_unknown = 2;
    const std::vector<double> lumped{1.0, 3.0};
    dyn::ADD_MASS_DAMPING(0, lumped, c, P, 3, nm, diag);
    EXPECT_NEAR(c[0], 0.5 + 2.0, 1e-15);
    EXPECT_NEAR(c[2], 0.5 + 6.0, 1e-15);
}

TEST(MemberEndForces, SlaveEndsMoveToTheMasterAndDampersAreSkipped)
{
    Array1<dyn::NodeData> nodes(2);
    nodes(2).floor_group = 1;
    nodes(2).floor_offset(1) = 2.0;
    nodes(2).floor_offset(2) = -3.0;
    Array1<dyn::MemberData> members(2);
    for (int m = 1; m <= 2; ++m) {
        members(m).node_i = 1;
        members(m).node_j = 2;
        for (int k = 1; k <= 12; ++k) {
            members(m).end_unknown(k) = k;
            members(m).end_values(k) = k;
        }
    }
    members(1).end_unknown(3) = 0;   // a fixed freedom takes nothing
    members(2).element_type = 6;
    dyn::ParameterC P;
    P.rigid_floor_flag = 1;
    std::vector<double> rhs(12, 0.0);
    dyn::SUBTRACT_MEMBER_END_FORCES(rhs, members, 2, P, nodes);
    for (int k = 1; k <= 12; ++k) {
        double f = k;
        if (k == 3) f = 0.0;
        if (k == 12) f = 12.0 + 2.0 * 7.0 - 3.0 * 8.0;
        EXPECT_EQ(rhs[k - 1], -f) << k;
    }
    EXPECT_EQ(members(1).end_values(12), 12.0);   // the stored forces stay
}

TEST(MemberMatrixProduct, SharedUnknownsGatherTwiceAndAddTwice)
{
    Array1<dyn::MemberData> members(1);
    members(1).end_unknown(1) = 1;
    members(1).end_unknown(7) = 1;   // both ends' X on one unknown
    members(1).end_unknown(2) = 2;
    Array1<dyn::MemberMatrix> M(1);
    M(1)(1, 1) = 1.0; M(1)(1, 7) = 2.0; M(1)(7, 1) = 3.0; M(1)(7, 7) = 4.0; M(1)(2, 2) = 5.0; M(1)(2, 7) = 6.0;
    const std::vector<double> x{10.0, 100.0};
    std::vector<double> r{0.5, 0.5};
    dyn::ADD_MEMBER_MATRIX_PRODUCT(r, members, 1, x, M);
    EXPECT_DOUBLE_EQ(r[0], 0.5 + (1 + 2 + 3 + 4) * 10.0);
    EXPECT_DOUBLE_EQ(r[1], 0.5 + 5.0 * 100.0 + 6.0 * 10.0);
    dyn::SUBTRACT_MEMBER_MATRIX_PRODUCT(r, members, 1, x, M);
    EXPECT_DOUBLE_EQ(r[0], 0.5);
    EXPECT_DOUBLE_EQ(r[1], 0.5);
}

TEST(CoupledMatrices, DamperMatricesTurnedToNodeFreedomsIntoBothArrays)
{
    Array1<dyn::NodeData> nodes(2);
    nodes(2).floor_group = 1;
    nodes(2).floor_offset(1) = 1.5;
    nodes(2).floor_offset(2) = 2.5;
    Array1<dyn::MemberData> members(2);
    for (int m = 1; m <= 2; ++m) {
        members(m).node_i = 1;
        members(m).node_j = 2;
    }
    members(2).nm_damp = 1;
    // Member axes: a turn of 90 degrees about Z at both ends.
    std::vector<double> axes(36, 0.0);
    for (int e = 0; e < 4; ++e) {
        axes[9 * e + 1] = -1.0;   // T(2,1)
        axes[9 * e + 3] = 1.0;    // T(1,2)
        axes[9 * e + 8] = 1.0;    // T(3,3)
    }
    Array1<dyn::MemberMatrix> damper(1), assembled(1);
    damper(1)(1, 1) = damper(1)(7, 7) = 3.0;
    damper(1)(1, 7) = damper(1)(7, 1) = -3.0;
    dyn::ParameterC P;
    P.rigid_floor_flag = 1;
    dyn::COUPLED_MATRICES_TO_GLOBAL(2, damper, assembled, axes, members, nodes, P);
    dyn::MemberMatrix ref;
    ref(2, 2) = ref(8, 8) = 3.0;   // member x is global Y
    ref(2, 8) = ref(8, 2) = -3.0;
    dyn::RIGID_FLOOR_MATRIX(dyn::mat12(ref), 0.0, 0.0, 1.5, 2.5);
    for (int k = 0; k < 144; ++k) {
        EXPECT_NEAR(damper(1).a[k], ref.a[k], 1e-15) << k;
        EXPECT_EQ(assembled(1).a[k], damper(1).a[k]);
    }
}

TEST(GroundLoadMemberMass, NothingWithoutConsistentMasses)
{
    Array1<dyn::MemberData> members(1);
    for (int k = 1; k <= 12; ++k) members(1).end_unknown(k) = k;
    Array1<dyn::MemberMatrix> mass(1);
    mass(1).a.fill(1.0);
    dyn::DynamicLoadRecord load;
    std::vector<double> rhs(12, 0.0);
    dyn::GROUND_LOAD_MEMBER_MASS({}, 1.0, 2.0, 3.0, rhs, members, 1, mass, {}, dyn::ParameterC{}, load);
    for (double v : rhs) EXPECT_EQ(v, 0.0);
    load.load_mass = 1;
    dyn::GROUND_LOAD_MEMBER_MASS({}, 1.0, 2.0, 3.0, rhs, members, 1, mass, {}, dyn::ParameterC{}, load);
    for (double v : rhs) EXPECT_EQ(v, -12.0);   // every row of ones times (1,2,3,0,0,0, 1,2,3,0,0,0)
}

}  // namespace

namespace {

// The ground's inertia on a member with consistent mass whose ends lie on a
// rigid floor, both slaves at offsets from the floor's master: under a
// ground translation the floor translates without turning, so the member's
// mass m = μ L is carried with the ground, and the load on the master is
// the inertia of that mass: −m g along the motion and, about the master,
// −g times the first moment of the mass, Σ a dm = m (a_i + a_j)/2 for g
// along x (b for y), the offset coefficients running linearly along the
// member. Worked from the mass and its position, apart from the matrix.
// The member lies along x; its condensed mass acts on the master's x, y,
// θ (unknowns 1, 2, 3) and each end's own z and rotations about x and y.
struct FloorMember {
    Array1<dyn::NodeData> nodes{3};
    Array1<dyn::MemberData> members{1};
    Array1<dyn::ElementData> elements{1};
    Array1<dyn::MemberMatrix> mass{1};
    std::vector<double> end_axes = std::vector<double>(18, 0.0);
    dyn::ParameterC P;
    dyn::DynamicLoadRecord load;
    static constexpr double mu = 0.002, L = 500.0;

    FloorMember(double ai, double bi, double aj, double bj)
    {
        const double offsets[2][2] = {{ai, bi}, {aj, bj}};
        for (int e = 0; e < 2; ++e) {
            dyn::NodeData& n = nodes(2 + e);
            n.floor_group = 1;
            n.floor_offset(1) = offsets[e][0];
            n.floor_offset(2) = offsets[e][1];
            n.dof(1) = 1;
            n.dof(2) = 2;
            n.dof(6) = 3;
            for (int f = 3; f <= 5; ++f) n.dof(f) = 4 + 3 * e + (f - 3);
        }
        dyn::MemberData& mb = members(1);
        mb.node_i = 2;
        mb.node_j = 3;
        mb.nm_element = 1;
        mb.element_type = 1;
        mb.length = L;
        for (int e = 0; e < 2; ++e)
            for (int f = 1; f <= 6; ++f) mb.end_unknown(6 * e + f) = nodes(2 + e).dof(f);
        dyn::ElementData& el = elements(1);
        el.A = 60.0;
        el.RIX = 900.0;
        el.RIY = 5000.0;
        el.RIZ = 3000.0;
        el.AM2 = mu;
        for (int k = 0; k < 2; ++k)
            for (int d = 0; d < 3; ++d) end_axes[std::size_t(9 * k + 4 * d)] = 1.0;   // identity at both ends
        P.rigid_floor_flag = 1;
        P.memb = 1;
        load.load_mass = 1;
        dyn::CONSISTENT_MASS_MATRIX(mu, mb, el, mass(1));
        dyn::MASS_MATRICES_TO_GLOBAL(2, elements, members, 1, mass, end_axes, load.load_mass, nodes, P);
    }
};

}  // namespace

TEST(GroundLoadMemberMass, AMemberOnARigidFloorCarriesItsInertiaToTheMaster)
{
    struct Case { double ai, bi, aj, bj, gx, gy; };
    const Case cases[] = {
        {-300.0, 200.0, -300.0, 700.0, 100.0, 0.0},   // along x: the floor moment a m g
        {-300.0, 200.0, -300.0, 700.0, 0.0, 100.0},   // along y: b, the ends' moments cancelling
        {150.0, -400.0, -250.0, 100.0, 80.0, -60.0},  // both at once, offsets of either sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offsets (" << c.ai << ", " << c.bi << "), (" << c.aj << ", " << c.bj
                                        << "), g (" << c.gx << ", " << c.gy << ")");
        FloorMember f(c.ai, c.bi, c.aj, c.bj);
        std::vector<double> rhs(9, 0.0);
        dyn::GROUND_LOAD_MEMBER_MASS(f.nodes, c.gx, c.gy, 0.0, rhs, f.members, 1, f.mass, {}, f.P, f.load);
        const double m = FloorMember::mu * FloorMember::L;
        const double moment = m * (c.gx * (c.ai + c.aj) + c.gy * (c.bi + c.bj)) / 2.0;
        const double scale = m * 100.0 * 1000.0;
        EXPECT_NEAR(rhs[0], -m * c.gx, 1e-12 * scale);
        EXPECT_NEAR(rhs[1], -m * c.gy, 1e-12 * scale);
        EXPECT_NEAR(rhs[2], -moment, 1e-12 * scale);
        for (std::size_t k = 3; k < 9; ++k) EXPECT_NEAR(rhs[k], 0.0, 1e-12 * scale) << "unknown " << k + 1;
    }
}
