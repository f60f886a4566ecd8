// The routines of the equilibrium iteration and the element loops against
// hand-worked values: the convergence norm and its logged position, the
// implicit stiffness and damping terms against dense products, the linear
// mass-damping load, the end forces of the elastic beam (a member in
// pure tension, a zero increment, rigid floors), and the dispatch of a
// fibre member's matrix and state, with the stop of a member whose chain
// cannot be condensed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "structure/control/newmark_record.h"
#include "dynsolve/core/driver/energy.h"
#include "structure/beams/condensed_forces.h"
#include "structure/iteration/convergence.h"
#include "structure/iteration/element_loops.h"
#include "structure/iteration/linear_mass_damping.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/section_fibre.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/members/members_section_fixture.h"
#include "structure/tests/setup/setup_model_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace dyn;

// Two nodes, six unknowns each, numbered in order.
Array1<NodeData> two_nodes()
{
    Array1<NodeData> nodes(2);
    for (int n = 1; n <= 2; ++n)
        for (int k = 1; k <= 6; ++k) nodes(n).dof(k) = 6 * (n - 1) + k;
    return nodes;
}

TEST(CheckConvergence, NormPositionAndResult)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> changes;   // unknown, change
        double eps;
        int32_t result;
        int node, freedom;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"all equal", {}, 0.0, 0, 0, 0},
        {"tie keeps the earlier", {{3, 2.0}, {9, -2.0}}, 0.1, 1, 1, 3},
        {"norm equal to eps converges", {{8, 1.5}}, 0.125, 0, 2, 2},
        {"norm above eps", {{8, 1.5}}, 0.124, 1, 2, 2},
        {"not a number never converges", {{1, nan}}, 1e300, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Array1<NodeData> nodes = two_nodes();
        std::vector<double> a(12, 1.0), b(12, 1.0);
        for (auto [u, d] : c.changes) a[u - 1] += d;
        NewmarkRecord nm;
        nm.eps_v = c.eps;
        fixture::LogCapture log(testkit::scratch());
        EXPECT_EQ(CHECK_CONVERGENCE(4, 2, nodes, 12, Vec1<const double>(a), Vec1<const double>(b), nm), c.result);
        const std::string line = log.text();
        const std::string position = recio::format("(2I4)", c.node, c.freedom);
        EXPECT_NE(line.find("Max. Position" ), std::string::npos);
        EXPECT_NE(line.find(position + "   Disp. :"), std::string::npos) << line;
    }
}

// Dense y = M x over the twelve end unknowns of a member numbered 1..12.
std::vector<double> dense_product(const MemberMatrix& M, const std::vector<double>& x)
{
    std::vector<double> y(12, 0.0);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) y[r - 1] += M(r, c) * x[c - 1];
    return y;
}

MemberMatrix pattern(double scale)
{
    MemberMatrix M;
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) M(r, c) = scale * (1.0 + r + c) / (1.0 + std::abs(r - c));
    return M;
}

TEST(ImplicitTerms, StiffnessDampingForcesSkipDamperMembers)
{
    Array1<MemberData> members(2);
    for (int m = 1; m <= 2; ++m)
        for (int k = 1; k <= 12; ++k) members(m).end_unknown(k) = k;
    members(2).nm_damp = 1;
    Array1<MemberMatrix> K(2);
    K(1) = pattern(1.0);
    K(2) = pattern(5.0);
    NewmarkRecord nm;
    nm.alf1_2 = 0.01;
    nm.alf2_2 = 0.03;
    std::vector<double> vel(12), rhs(12, 0.0);
    for (int i = 0; i < 12; ++i) vel[i] = 0.1 * (i + 1);
    SUBTRACT_STIFFNESS_DAMPING_FORCES(2, Vec1<double>(rhs), members, 2, Vec1<const double>(vel), K, nm);
    const std::vector<double> y = dense_product(K(1), vel);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(rhs[i], -0.03 * y[i], 1e-12 * std::abs(y[i]));
}

TEST(ImplicitTerms, TangentMatrixAssemblyMatchesDenseSum)
{
    // One member over unknowns 1..12, full profile: column j holds rows 1..j.
    Array1<MemberData> members(1);
    for (int k = 1; k <= 12; ++k) members(1).end_unknown(k) = k;
    std::vector<int32_t> diag(14, 0);
    for (int j = 1; j <= 12; ++j) diag[j] = diag[j - 1] + j;
    std::vector<double> A(diag[12], 0.0);
    Array1<MemberMatrix> K0(1), Kt(1);
    K0(1) = pattern(1.0);
    Kt(1) = pattern(2.0);
    NewmarkRecord nm;
    nm.delta_dt = 0.005;
    nm.beta_dt2 = 2.5e-5;
    nm.alf1_2 = 0.02;
    ASSEMBLE_TANGENT_IMPLICIT(1, Vec1<double>(A), members, 1, K0, Kt, nm, diag);
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= c; ++r) {
            const double want = 0.005 * 0.02 * K0(1)(r, c) + 2.5e-5 * Kt(1)(r, c);
            EXPECT_NEAR(A[diag[c] - c + r - 1], want, 1e-15 * std::abs(want));
        }
}

TEST(LinearMassDamping, NodalAndMemberTermsAtThePredictedVelocity)
{
    Array1<NodeData> nodes = two_nodes();
    nodes(2).dof(3) = 0;   // a fixed freedom contributes nothing
    ParameterC p;
    p.node = 2;
    NewmarkRecord nm;
    nm.alf1_1 = 0.4;
    nm.one_minus_delta_dt = 0.005;
    std::vector<double> vel(12, 2.0), acc(12, 10.0), mass{3.0, 7.0, 0.0, 1.0}, R(12, 0.0);
    LOAD_NODE_MASS_DAMPING(1, Vec1<double>(R), nodes, 2, Vec1<const double>(vel), Vec1<const double>(acc),
                           Vec1<const double>(mass), nm, p);
    const double u = 0.4 * 2.0 + 0.4 * 0.005 * 10.0;
    EXPECT_DOUBLE_EQ(R[0], -3.0 * u);
    EXPECT_DOUBLE_EQ(R[3], 0.0);   // rotations carry no nodal mass
    EXPECT_DOUBLE_EQ(R[6], 0.0);   // node 2 has no mass in segment 1
    std::fill(R.begin(), R.end(), 0.0);
    nm.alf1_1 = 0.0;
    LOAD_NODE_MASS_DAMPING(1, Vec1<double>(R), nodes, 2, Vec1<const double>(vel), Vec1<const double>(acc),
                           Vec1<const double>(mass), nm, p);
    EXPECT_EQ(R, std::vector<double>(12, 0.0));

    // Member term, element with mass in segment 1 only.
    Array1<MemberData> members(1);
    for (int k = 1; k <= 12; ++k) members(1).end_unknown(k) = k;
    members(1).nm_element = 1;
    Array1<ElementData> elements(1);
    elements(1).AM1 = 1.0;
    Array1<MemberMatrix> M(1);
    M(1) = pattern(0.1);
    nm.alf2_1 = 0.5;
    LOAD_MEMBER_MASS_DAMPING(2, Vec1<double>(R), members, 1, Vec1<const double>(vel), Vec1<const double>(acc), M,
                             nm, elements, 1);
    EXPECT_EQ(R, std::vector<double>(12, 0.0));   // AM2 = 0: nothing in segment 2
    nm.alf1_1 = 0.4;
    LOAD_MEMBER_MASS_DAMPING(1, Vec1<double>(R), members, 1, Vec1<const double>(vel), Vec1<const double>(acc), M,
                             nm, elements, 1);
    const std::vector<double> y = dense_product(M(1), std::vector<double>(12, u));
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(R[i], -y[i], 1e-13 * std::abs(y[i]));
}

// A member along global x: identity end axes.
std::vector<double> identity_axes(int members)
{
    std::vector<double> a(18 * members, 0.0);
    for (int m = 0; m < members; ++m)
        for (int e = 0; e < 2; ++e)
            for (int i = 0; i < 3; ++i) a[18 * m + 9 * e + 4 * i] = 1.0;
    return a;
}

// One member of the given type from node 1 to node 2 of two_nodes, its
// freedoms the unknowns 1 to 12, element record 1.
Array1<MemberData> one_member(int32_t type)
{
    Array1<MemberData> members(1);
    MemberData& md = members(1);
    md.element_type = type;
    md.nm_element = 1;
    md.node_i = 1;
    md.node_j = 2;
    for (int k = 1; k <= 12; ++k) md.end_unknown(k) = k;
    return members;
}

TEST(ElementLoops, BeamInTensionAndItsWork)
{
    Array1<NodeData> nodes = two_nodes();
    Array1<MemberData> members = one_member(1);
    MemberData& md = members(1);
    Array1<ElementData> elements(1);
    Array1<MemberMatrix> K(1);
    const double EA_L = 500.0;
    K(1)(1, 1) = K(1)(7, 7) = EA_L;
    K(1)(1, 7) = K(1)(7, 1) = -EA_L;
    const std::vector<double> axes = identity_axes(1);
    std::vector<double> zero(12, 0.0), du(12, 0.0);
    du[6] = 0.01;   // j end moves 0.01 along the member
    ControlRecord control;
    ModelTypeTable types;
    SpringFamilyStates springs;
    double work = 0.0;
    ELEMENT_FORCES_ALL(members, nodes, 1, types, elements, Vec1<const double>(zero), Vec1<const double>(zero),
                       Vec1<const double>(zero), Vec1<const double>(axes), K, control, work, springs);
    EXPECT_EQ(work, 0.0);   // a zero increment: no force, no work
    EXPECT_EQ(md.state_block(1), 0.0);
    ELEMENT_FORCES_ALL(members, nodes, 1, types, elements, Vec1<const double>(zero), Vec1<const double>(zero),
                       Vec1<const double>(du), Vec1<const double>(axes), K, control, work, springs);
    // Pure tension: entries 1 and 7 equal and positive.
    EXPECT_DOUBLE_EQ(md.state_block(1), 5.0);
    EXPECT_DOUBLE_EQ(md.state_block(7), 5.0);
    EXPECT_DOUBLE_EQ(work, 0.5 * EA_L * 0.01 * 0.01);   // ½ k u²
    UPDATE_ELEMENT_STATES(control, 7, nodes, K, members, 1, types, elements, Vec1<const double>(zero),
                          Vec1<const double>(du), Vec1<const double>(axes), springs);
    EXPECT_DOUBLE_EQ(md.end_values(1), -5.0);   // nodal force at i pulls towards j
    EXPECT_DOUBLE_EQ(md.end_values(7), 5.0);
}

// An arbitrary member (type 51) of one elastic internal element along x:
// the state update adds its end forces, the iteration matrix comes from its
// chain under 9, and a chain whose internal matrix is singular stops the
// loops with CODE_MEMBER_SINGULAR, changing nothing of the member.
TEST(ElementLoops, ArbitraryMemberForcesMatrixAndSingularChain)
{
    struct Case { const char* what; int32_t kind; bool solvable; };
    // Two empty elements leave the internal node without any stiffness.
    const Case cases[] = {{"elastic elements", 1, true}, {"empty elements", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::LogCapture log(testkit::scratch());
        Array1<NodeData> nodes = two_nodes();
        Array1<MemberData> members = one_member(51);
        MemberData& md = members(1);
        md.length = 100.0;
        md.n_model_type = 1;
        md.preset_word(1) = md.preset_word(2) = 1;
        Array1<ElementData> elements(1);
        ElementData& ed = elements(1);
        ed.E = 2.0e4, ed.G = 8.0e3, ed.A = 10.0, ed.RIX = ed.RIY = ed.RIZ = 100.0;
        ed.new_element_count() = 2;
        // Two elements of half the length meeting at an internal node.
        Array1<SCompModel> models(1);
        SCompModel& s = models(1);
        s.n_internal = 2;
        s.internal_kind(1) = s.internal_kind(2) = c.kind;
        s.fraction(1) = s.fraction(2) = 0.5;
        for (int f = 1; f <= 6; ++f) {
            s.dof_map(f, 0) = -f;
            s.dof_map(f, 1) = 1;
            s.dof_map(f, 2) = -(f + 6);
        }
        std::vector<double> records(28, 0.0);
        ArbitraryModels tables{models.view(), Vec1<double>(records), 0, {}, {}};
        Array1<MemberMatrix> K(1);
        K(1).a.fill(3.0);
        const std::vector<double> axes = identity_axes(1);
        std::vector<double> zero(12, 0.0), du(12, 0.0);
        du[6] = 0.01;
        ControlRecord control;
        ModelTypeTable types;
        ParameterC parameter;
        SpringFamilyStates no_springs;
        ELEMENT_STIFFNESS_ALL(control, 7, nodes, parameter, K, members, 1, types, elements, Vec1<const double>(zero),
                              Vec1<const double>(axes), no_springs, nullptr, nullptr,
                              &tables);
        EXPECT_EQ(K(1).a[0], 3.0);   // nothing is re-formed under 7
        ELEMENT_STIFFNESS_ALL(control, 9, nodes, parameter, K, members, 1, types, elements, Vec1<const double>(zero),
                              Vec1<const double>(axes), no_springs, nullptr, nullptr,
                              &tables);
        const double EA_L = 2.0e4 * 10.0 / 100.0;
        if (c.solvable) {
            EXPECT_EQ(tables.failure, 0);
            EXPECT_NEAR(K(1)(1, 1), EA_L, 1e-9 * EA_L);
            EXPECT_NEAR(K(1)(1, 7), -EA_L, 1e-9 * EA_L);
        } else {
            EXPECT_EQ(tables.failure, CODE_MEMBER_SINGULAR);
            EXPECT_EQ(K(1).a[0], 3.0);
        }
        tables.failure = 0;
        UPDATE_ELEMENT_STATES(control, 9, nodes, K, members, 1, types, elements, Vec1<const double>(zero),
                              Vec1<const double>(du), Vec1<const double>(axes), no_springs, nullptr, nullptr,
                              &tables);
        if (c.solvable) {
            EXPECT_EQ(tables.failure, 0);
            EXPECT_NEAR(md.end_values(7), EA_L * 0.01, 1e-9);
            EXPECT_NEAR(md.end_values(1), -EA_L * 0.01, 1e-9);
            EXPECT_NEAR(records[3], EA_L * 0.01, 1e-9);   // element 1's axial force
        } else {
            EXPECT_EQ(tables.failure, CODE_MEMBER_SINGULAR);
            EXPECT_EQ(md.end_values(7), 0.0);
            EXPECT_EQ(records, std::vector<double>(28, 0.0));
            EXPECT_NE(log.text().find(" Stiffness matrix of beams is singular at K ="), std::string::npos);
        }
    }
}

TEST(ElementLoops, RigidFloorEndsAreAdjustedBeforeTheAxes)
{
    // df_g = K d_g; a floor end's moment about Z loses a fx + b fy.
    Array1<NodeData> nodes = two_nodes();
    nodes(2).floor_group = 1;
    nodes(2).floor_offset(1) = 2.0;
    nodes(2).floor_offset(2) = 3.0;
    MemberData md;
    md.node_i = 1;
    md.node_j = 2;
    MemberMatrix K;
    for (int i = 1; i <= 12; ++i) K(i, i) = 1.0;
    std::vector<double> dg(12, 0.0), df(12, 0.0);
    dg[6] = 1.0;   // j end fx = 1
    dg[7] = 1.0;   // j end fy = 1
    const std::vector<double> axes = identity_axes(1);
    ElementData ed;
    ELEMENT_FORCES_T11(md, ed, K, Vec1<const double>(dg), Mat1<const double>(axes.data(), 3, 3),
                       Mat1<const double>(axes.data() + 9, 3, 3), nodes, Vec1<double>(df));
    EXPECT_DOUBLE_EQ(df[11], -(2.0 * 1.0 + 3.0 * 1.0));
    EXPECT_DOUBLE_EQ(md.state_block(12), df[11]);
    EXPECT_DOUBLE_EQ(md.state_block(1), 0.0);
}

TEST(Energy, ElementWorkAndIntegration)
{
    double sum = 0.0;
    std::vector<double> F(12, 0.0), dF(12, 0.0), du(12, 0.0);
    dF[0] = 1.0;
    du[0] = 2.0;
    EXPECT_EQ(ADD_ELEMENT_ENERGY(sum, Vec1<const double>(F), Vec1<const double>(dF), Vec1<const double>(du)), 1.0);
    EXPECT_EQ(sum, 1.0);

    // A node of mass m moving at constant vx under constant ground g:
    // kinetic ½ m vx² at every step, input decreasing by m g vx dt a step.
    std::array<int32_t, 29> flags{}, units{};
    flags[13] = 1;
    units[13] = 24;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    // In a scratch folder: the tests may start where nothing can be written.
    const std::filesystem::path engy = testkit::scratch() / "engy_unit";
    recio::open(24, engy.string(), o);
    EnergyRecord e;
    const double m = 2.0, vx = 3.0, g = 5.0, dt = 0.01;
    Array1<NodeData> nodes(1);
    nodes(1).dof(1) = 1;
    ParameterC p;
    NewmarkRecord nm;
    const std::vector<double> vel{vx}, mass{m, m}, pattern(3, 0.0);
    for (int step = 1; step <= 4; ++step) {
        NODE_ENERGY_RATES(1, e.cur(1), e.cur(2), e.cur(4), e.cur(5), p, Vec1<const double>(vel), nodes, 1,
                          Vec1<const double>(), {g, 0.0, 0.0}, Vec1<const double>(mass), nm, 0.0, 0.0, 0.0,
                          Vec1<const double>(pattern), 1);
        INTEGRATE_ENERGY(step * dt, dt, Vec1<const int32_t>(flags.data(), 29), Vec1<const int32_t>(units.data(), 29),
                         step % 2, e);
        EXPECT_DOUBLE_EQ(e.total(1), 0.5 * m * vx * vx);
        const double expected_input = -m * g * vx * dt * (step - 0.5);   // the first step averages with 0
        EXPECT_NEAR(e.total(4), expected_input, 1e-12);
        EXPECT_EQ(e.total(2), 0.0);
        EXPECT_NEAR(e.total(6), e.total(4), 1e-15);
    }
    recio::close(24);
    std::ifstream in(engy);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) ++lines;
    EXPECT_EQ(lines, 2);   // skip 0 at steps 2 and 4 only
}

// One fibre member (type 11) from a fixed node 1 to node 2 at x = 3, its
// section tables laid out as the section reader leaves them: 2 x 2 fibres
// of 0.01 each per section, the element carrying the same A and I.
struct FibreBar {
    dyn_test::Model md;
    ChainMemberTables chains;
    int status = -1;

    FibreBar()
    {
        section_fixture::Sections s;
        const int F1 = s.rectangle(1, 2.0e4, 8.0e3, 0.2, 0.2, 2, 2);
        const int F2 = s.rectangle(1, 2.0e4, 8.0e3, 0.2, 0.2, 2, 2);
        for (int f = F1; f < F1 + 8; ++f) fibre_slot(s.F(), f, 4) = 1.0e9;   // never yields
        const int a = md.node(0, 0, 0, {-1, -1, -1, -1, -1, -1});
        const int b = md.node(3, 0, 0);
        const int e = md.element(2.0e4, 8.0e3, 0.04, 1.0e-4, 4 * 0.01 * 0.05 * 0.05, 4 * 0.01 * 0.05 * 0.05);
        md.elements(e).model_ordinal = 1;
        const int m = md.member(a, b, e, 0, 11);
        md.members(m).n_model_type = 1;
        md.members(m).preset_word(1) = md.members(m).preset_word(2) = 1;
        md.types.segment_count(11) = 6;
        chains.sections.ranges[0] = {F1, 4, F2, 4};
        chains.sections.work[0].assign(96, 0.0);
        Vec1<double> record(chains.sections.work[0]);
        section_fixture::set_slot_index(section_slot(record, 1), F1);
        section_fixture::set_slot_index(section_slot(record, 2), F2);
        chains.sections.FIBRE_TABLE = s.fibres;
        chains.sections.FIBRE_STATE_TABLE = s.states;
        chains.history_short = s.short_h;
        chains.words.assign(1);
        status = md.set_up(&chains);
    }
};

TEST(ChainMemberLoops, MatrixAndStateOfAFibreMember)
{
    FibreBar bar;
    ASSERT_EQ(bar.status, 0);
    dyn_test::Model& md = bar.md;
    // Axial and torsion terms of the condensed chain: the elastic bar over
    // the chain's body (2 x 0.03 + 2 x 0.47 of the length, single precision).
    const double Lb = 3.0 * (2 * 0.029999999329447746 + 2 * 0.4699999988079071);
    EXPECT_NEAR(md.K(1)(7, 7), 2.0e4 * 0.04 / Lb, 1e-9 * 2.0e4 * 0.04 / Lb);
    EXPECT_NEAR(md.K(1)(10, 10), 8.0e3 * 1.0e-4 / Lb, 1e-9);

    // Under 9, before any step, the iteration matrix is the set-up matrix.
    Array1<MemberMatrix> tangent(1);
    tangent(1).a.fill(-1.0);
    std::vector<double> disp(md.P.n_unknown, 0.0);
    ControlRecord control;
    SpringFamilyStates no_springs;   // no member of the spring family
    int status = -1;
    ELEMENT_STIFFNESS_ALL(control, 9, md.nodes, md.P, tangent, md.members, 1, md.types, md.elements, disp,
                          md.end_axes, no_springs, &bar.chains, &status);
    ASSERT_EQ(status, 0);
    for (int k = 0; k < 144; ++k) EXPECT_NEAR(tangent(1).a[k], md.K(1).a[k], 1e-9 * md.K(1)(7, 7));

    // A stretch of 1e-5: the j end's global force grows by k u, the i end's
    // by -k u; nothing else.
    std::vector<double> ddisp(md.P.n_unknown, 0.0);
    ddisp[0] = 1.0e-5;   // node 2 ux
    UPDATE_ELEMENT_STATES(control, 9, md.nodes, tangent, md.members, 1, md.types, md.elements, disp, ddisp,
                          md.end_axes, no_springs, &bar.chains, &status);
    ASSERT_EQ(status, 0);
    const double f = md.K(1)(7, 7) * 1.0e-5;
    EXPECT_NEAR(md.members(1).end_values(7), f, 1e-9 * f);
    EXPECT_NEAR(md.members(1).end_values(1), -f, 1e-9 * f);
    for (const int k : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) EXPECT_NEAR(md.members(1).end_values(k), 0.0, 1e-9 * f);
    EXPECT_EQ(md.members(1).stiffness_changed, 0);
}

// A chain whose inner nodes lost every stiffness: the loops report it and
// leave the member's matrix and forces as they were, so the step stops.
TEST(ChainMemberLoops, UncondensableMemberStopsTheStep)
{
    FibreBar bar;
    ASSERT_EQ(bar.status, 0);
    dyn_test::Model& md = bar.md;
    md.elements(1).E = 0.0;
    md.elements(1).G = 0.0;
    for (int e = 1; e <= 2; ++e)   // the sections' sums; their state indices stay
        for (int w = 2; w <= 12; ++w) section_slot(Vec1<double>(bar.chains.sections.work[0]), e)(w) = 0.0;
    Array1<MemberMatrix> tangent(1);
    tangent(1).a.fill(-1.0);
    std::vector<double> disp(md.P.n_unknown, 0.0), ddisp(md.P.n_unknown, 1.0e-5);
    ControlRecord control;
    SpringFamilyStates no_springs;   // no member of the spring family
    fixture::LogCapture log(testkit::scratch());
    int status = -1;
    ELEMENT_STIFFNESS_ALL(control, 9, md.nodes, md.P, tangent, md.members, 1, md.types, md.elements, disp,
                          md.end_axes, no_springs, &bar.chains, &status);
    EXPECT_EQ(status, CODE_MEMBER_SINGULAR);
    for (double v : tangent(1).a) EXPECT_EQ(v, -1.0);
    const auto before = md.members(1).end_values;
    status = -1;
    UPDATE_ELEMENT_STATES(control, 9, md.nodes, tangent, md.members, 1, md.types, md.elements, disp, ddisp,
                          md.end_axes, no_springs, &bar.chains, &status);
    EXPECT_EQ(status, CODE_MEMBER_SINGULAR);
    EXPECT_EQ(md.members(1).end_values, before);
    EXPECT_NE(log.text().find(" Stiffness matrix of beams is singular at K ="), std::string::npos);
}

}  // namespace
