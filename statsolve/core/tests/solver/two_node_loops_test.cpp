// The truss (3), cable (4), isolator (5), graded spring (7) and coupling
// spring (9) through the static member loops: tangents against the closed
// forms of an axial spring and a multi-spring bearing, the truss's
// geometric tangent against finite differences of its end force, section
// force increments equal to the tangent times small increments, the energy
// of one linear step against ½ uᵀ K u, zero increments that move nothing,
// and a commit region that gives the same records on 1 and 8 threads.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "structure/elements/spring_elements.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/testkit/testkit.h"
#include "statsolve/core/members/static_springs.h"
#include "statsolve/core/solver/increment_region.h"
#include "statsolve/core/tests/loops_fixture.h"

namespace {

using loopfix::Model;

// EA / L of the fixture's section over its 200 cm members.
constexpr double AXIAL_K = 2.05e3 * 12.0 / 200.0;
// The coupling spring's stiffness and the bearing's shear stiffness GK1: the
// element's place 2.
constexpr double PLACE_2 = 790.0;

// A chain of the given types, set up as the driver's preliminary pass does:
// the two-node states, then every member's initial matrix in its slot.
Model two_node_model(const std::vector<int>& types, int rule_code)
{
    Model md(types);
    md.elements(1).NM_TYPE = rule_code;
    for (int m = 1; m <= md.n_members; ++m)
        if (md.members(m).element_type == 5) md.members(m).n_model_type = 1;
    dyn::ModelTypeTable table;
    table.mss_spring_count = 8;
    std::int32_t status = -1;
    fixture::LogCapture log(testkit::scratch());
    statsolve::SETUP_TWO_NODE_STATIC(md.elements, md.members, md.n_members, table, md.two_node, status);
    EXPECT_EQ(status, 0);
    for (int m = 1; m <= md.n_members; ++m) {
        if (md.members(m).element_type == 1) {
            int s = 0;
            statsolve::ELASTIC_BEAM_STIFF_STATIC(md.members(m), md.elements(1), dyn::mat12(md.K(m)), s);
        } else {
            dyn::INIT_SPRING_ELEMENT(md.members(m), md.elements(1), table, md.K(m));
        }
        dyn::to_node_freedoms(md.K(m), md.members(m), m, md.axes_view(), md.nodes, md.parameter);
    }
    return md;
}

// The rule code each type's cases run with: elastic laws (a cable without
// its rule, a bilinear bearing kept below its yield force).
int elastic_code(int type) { return type == 4 ? 2 : (type == 5 ? 1 : 0); }

void stiffness(Model& md, int analysis)
{
    int status = -1;
    statsolve::ELEMENT_STIFFNESS_ALL_STATIC(1, md.control, analysis, md.nodes, md.parameter, md.K, md.members,
                                            md.elements, Vec1<const double>(md.disp_total), md.axes_view(), md.links,
                                            md.two_node, status);
    EXPECT_EQ(status, 0);
}

TEST(TwoNodeTangent, ClosedFormAxialAndShearTerms)
{
    // kept: the slot is left as it was (marked 7.0 here).
    struct Case { int type, analysis; bool kept; double axial, shear; };
    const Case cases[] = {
        {3, 7, false, AXIAL_K, 0.0},   // a linear analysis keeps its trusses
        {3, 9, false, AXIAL_K, 0.0},
        {3, 10, false, AXIAL_K, 0.0},  // no axial force, no chord: the plain truss
        {4, 9, false, AXIAL_K, 0.0},   {4, 7, false, AXIAL_K, 0.0}, {4, 8, true, 0, 0},
        {5, 9, false, AXIAL_K, PLACE_2},  // Σ k1 cos² = GK1 in every direction
        {5, 8, true, 0, 0},
        {9, 9, false, PLACE_2, 0.0},   {9, 8, true, 0, 0},
        {7, 9, true, 0, 0},            {7, 7, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " analysis " << c.analysis);
        Model md = two_node_model({c.type}, elastic_code(c.type));
        md.K(1).a.fill(7.0);
        stiffness(md, c.analysis);
        const dyn::MemberMatrix& K = md.K(1);  // member axes are global axes
        if (c.kept) {
            EXPECT_EQ(K(1, 1), 7.0);
            continue;
        }
        // Node 1 is fixed, so the slot's j-end block is the member's.
        EXPECT_NEAR(K(7, 7), c.axial, 1e-9 * c.axial);
        EXPECT_NEAR(K(1, 7), -c.axial, 1e-9 * c.axial);
        // The bearing's spring angles come from 2π in single precision.
        EXPECT_NEAR(K(8, 8), c.shear, 1e-6 * (1 + c.shear));
        EXPECT_NEAR(K(9, 9), c.shear, 1e-6 * (1 + c.shear));
        EXPECT_NEAR(K(8, 9), 0.0, 1e-6 * (1 + c.shear));
        for (int r = 1; r <= 12; ++r)
            for (int s = 1; s <= 12; ++s) EXPECT_EQ(K(r, s), K(s, r));
        for (int r : {4, 5, 6, 10, 11, 12}) EXPECT_EQ(K(r, r), 0.0);
    }
}

TEST(TwoNodeTangent, TrussGeometricTermsAreTheDerivativeOfItsEndForce)
{
    // A truss of axial stiffness k and clear length a whose j end has moved
    // by (u, v, w): elongation e = u + (v² + w²) / (2a), force N = N0 + k e
    // along the chord (1, v/a, w/a). Its derivative by finite differences
    // against the tangent at analysis codes 8 and 10.
    const double k = AXIAL_K, a = 200.0, N0 = 40.0;
    const auto force = [&](double u, double v, double w) {
        const double N = N0 + k * (u + (v * v + w * w) / (2 * a));
        return std::array<double, 3>{N, N * v / a, N * w / a};
    };
    const double u = 0.3, v = 2.0, w = -1.5;
    for (int analysis : {8, 10}) {
        SCOPED_TRACE(analysis);
        Model md = two_node_model({3}, 0);
        md.members(1).state_block(1) = force(u, v, w)[0];
        md.disp_total = {u, v, w, 0, 0, 0};
        stiffness(md, analysis);
        const double h = 1e-5;
        for (int c = 0; c < 3; ++c) {
            std::array<double, 3> p{u, v, w}, q{u, v, w};
            p[c] += h;
            q[c] -= h;
            const auto fp = force(p[0], p[1], p[2]), fq = force(q[0], q[1], q[2]);
            for (int r = 0; r < 3; ++r) {
                const double fd = (fp[r] - fq[r]) / (2 * h);
                EXPECT_NEAR(md.K(1)(7 + r, 7 + c), fd, 1e-6 * (1 + std::abs(fd))) << r << " " << c;
            }
        }
    }
}

// One converged increment of member 1 (node 1 fixed): section forces,
// energy and state; returns the energy.
double commit_step(Model& md, int analysis)
{
    double energy = 0.0;
    statsolve::CAL_STRESS_ONE_STATIC(1, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                     Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links, md.two_node,
                                     energy);
    statsolve::UPDATE_ELEMENT_STATES_STATIC(1, md.control, analysis, md.nodes, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                            md.axes_view(), md.committed(), md.links, md.two_node);
    for (int k = 0; k < 6; ++k) md.disp_total[k] += md.disp_step[k];
    return energy;
}

TEST(TwoNodeForces, SmallIncrementFollowsTheTangentWithEnergyOfOneLinearStep)
{
    const std::array<double, 6> du = {2e-3, -1e-3, 1.5e-3, 0.0, 0.0, 0.0};
    for (int type : {3, 4, 5, 7, 9}) {
        for (int analysis : {7, 9}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " analysis " << analysis);
            Model md = two_node_model({type}, elastic_code(type));
            md.disp_step.assign(du.begin(), du.end());
            const dyn::MemberMatrix K = md.K(1);
            // Reference: the j-end force K d and ½ dᵀ K d, from the member's
            // matrix alone.
            std::array<double, 3> f{};
            double half_work = 0.0;
            for (int r = 0; r < 6; ++r) {
                double s = 0.0;
                for (int c = 0; c < 6; ++c) s += K(7 + r, 7 + c) * du[c];
                if (r < 3) f[r] = s;
                half_work += 0.5 * s * du[r];
            }
            const double energy = commit_step(md, analysis);
            EXPECT_NEAR(energy, half_work, 1e-9 * half_work);
            // Section forces at end j are the element end forces there; the
            // committed global end forces follow them (i end the opposite).
            const double axial_only = type == 4 || type == 9;
            for (int r = 0; r < 3; ++r) {
                const double ref = axial_only && r > 0 ? 0.0 : f[r];
                EXPECT_NEAR(md.committed()(7 + r, 1), ref, 1e-9 * (1 + std::abs(f[0])));
                EXPECT_NEAR(md.committed()(1 + r, 1), -ref, 1e-9 * (1 + std::abs(f[0])));
            }
            // A zero increment moves nothing and does no work.
            const std::vector<double> committed = md.end_force;
            const dyn::MemberData before = md.members(1);
            md.disp_step.assign(6, 0.0);
            EXPECT_EQ(commit_step(md, analysis), 0.0);
            EXPECT_EQ(md.end_force, committed);
            for (int k = 1; k <= 12; ++k) EXPECT_EQ(md.members(1).state_block(k), before.state_block(k));
        }
    }
}

TEST(TwoNodeForces, ForceLoopSubtractsTheTangentProductOfEveryType)
{
    for (int type : {3, 4, 5, 7, 9}) {
        SCOPED_TRACE(type);
        Model md = two_node_model({type}, elastic_code(type));
        md.disp_step = {1e-3, 2e-3, -1e-3, 0.0, 0.0, 0.0};
        std::vector<double> v(6, 0.0);
        int status = -1;
        statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, 1, md.elements,
                                             Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                             md.axes_view(), Vec1<double>(v), status);
        ASSERT_EQ(status, 0);
        for (int r = 0; r < 6; ++r) {
            double ref = 0.0;
            for (int c = 0; c < 6; ++c) ref -= md.K(1)(7 + r, 7 + c) * md.disp_step[c];
            EXPECT_NEAR(v[r], ref, 1e-12 * (1 + std::abs(ref)));
        }
        EXPECT_GT(std::abs(v[0]) + std::abs(v[1]) + std::abs(v[2]), 0.0);
    }
}

TEST(TwoNodeForces, CableCarriesOnlyAxialForce)
{
    Model md = two_node_model({4}, elastic_code(4));
    md.disp_step = {1e-2, 0.5, -0.3, 0.0, 0.0, 0.0};
    commit_step(md, 9);
    const double N = AXIAL_K * 1e-2;
    const std::array<double, 12> ref = {-N, 0, 0, 0, 0, 0, N, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 12; ++k) EXPECT_NEAR(md.committed()(k, 1), ref[k - 1], 1e-9 * N) << k;
}

TEST(TwoNodeForces, TrussAndCableKeepTheirElongationWhereTheRecordsReadIt)
{
    // Two increments of a linear analysis: the elongation is the sum of the
    // axial increments.
    struct Case { int type, place; };
    for (const Case& c : {Case{3, 16}, Case{4, 8}}) {
        SCOPED_TRACE(c.type);
        Model md = two_node_model({c.type}, elastic_code(c.type));
        md.disp_step = {1e-2, 0.0, 0.0, 0.0, 0.0, 0.0};
        commit_step(md, 7);
        md.disp_step = {-4e-3, 0.0, 0.0, 0.0, 0.0, 0.0};
        commit_step(md, 7);
        EXPECT_NEAR(md.members(1).state_block(c.place), 6e-3, 1e-15);
    }
}

struct Outcome {
    Model model;
    std::vector<double> disp_total;
    double energy = 0.0;
};

// Three increments of a mixed chain through the commit region.
Outcome run(int threads)
{
    Outcome r{two_node_model({1, 3, 4, 9, 7, 5, 1, 3}, 1), {}, 0.0};
    Model& md = r.model;
    md.control.type_analysis = 10;
    const statsolve::IncrementModel im = loopfix::increment_model(md);
    for (int step = 1; step <= 3; ++step) {
        md.disp_step = loopfix::some_increments(md.n_eq, 0.01 * step);
        double energy = 0.0;
        int status = -1;
        statsolve::COMMIT_INCREMENT_STATIC(im, Vec1<double>(md.disp_total), Vec1<const double>(md.disp_step),
                                           md.n_eq, energy, nullptr, threads, status);
        EXPECT_EQ(status, 0);
        r.energy += energy;
    }
    r.disp_total = md.disp_total;
    return r;
}

TEST(TwoNodeForces, CommitRegionGivesTheSameRecordsOnOneAndEightThreads)
{
    const Outcome one = run(1), eight = run(8);
    EXPECT_EQ(eight.disp_total, one.disp_total);
    EXPECT_EQ(eight.energy, one.energy);
    EXPECT_EQ(eight.model.end_force, one.model.end_force);
    for (int m = 1; m <= one.model.n_members; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(eight.model.K(m).a, one.model.K(m).a);
        EXPECT_EQ(eight.model.members(m), one.model.members(m));
    }
    EXPECT_NE(one.energy, 0.0);
}

}  // namespace

namespace {

// A mixed chain after one increment's stresses, ready for the state pass.
Model mixed_after_stresses()
{
    Model md = two_node_model({1, 3, 4, 9, 7, 5, 1, 3}, 1);
    md.disp_total = loopfix::some_increments(md.n_eq, 0.02);
    md.disp_step = loopfix::some_increments(md.n_eq, 0.005);
    double energy = 0.0;
    for (int m = 1; m <= md.n_members; ++m)
        statsolve::CAL_STRESS_ONE_STATIC(m, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                         Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links,
                                         md.two_node, energy);
    return md;
}

using CheckStress = void (*)(const int&, const statsolve::ControlRecord&, const std::int32_t&,
                             const Array1<dyn::NodeData>&, Array1<dyn::MemberData>&,
                             const Array1<dyn::ElementData>&, Vec1<const double>, Vec1<const double>,
                             Vec1<const double>, Mat1<double>, Array1<dyn::LinkSpringState>&,
                             dyn::SpringFamilyStates&);

TEST(WholeModelForms, CommitAndTangentAsTheDriversPasses)
{
    Model reference = mixed_after_stresses();
    for (int m = 1; m <= reference.n_members; ++m)
        statsolve::UPDATE_ELEMENT_STATES_STATIC(m, reference.control, 10, reference.nodes, reference.members,
                                                reference.elements, Vec1<const double>(reference.disp_total),
                                                Vec1<const double>(reference.disp_step), reference.axes_view(),
                                                reference.committed(), reference.links, reference.two_node);
    for (CheckStress form : {CheckStress(statsolve::CHECK_STRESS_PA), CheckStress(statsolve::CHECK_STRESS_PAXXX),
                             CheckStress(statsolve::CHECK_STRESS_SERIAL_STATIC)}) {
        Model md = mixed_after_stresses();
        form(md.n_members, md.control, 10, md.nodes, md.members, md.elements, Vec1<const double>(md.disp_total),
             Vec1<const double>(md.disp_step), md.axes_view(), md.committed(), md.links, md.two_node);
        EXPECT_EQ(md.end_force, reference.end_force);
        for (int m = 1; m <= md.n_members; ++m) EXPECT_EQ(md.members(m), reference.members(m)) << m;
    }
    // The serial tangent pass: the driver's per-member pass, nothing at 7.
    Model serial = reference;
    for (int m = 1; m <= reference.n_members; ++m) {
        int s = -1;
        statsolve::ELEMENT_STIFFNESS_ALL_STATIC(m, reference.control, 10, reference.nodes, reference.parameter,
                                                reference.K, reference.members, reference.elements,
                                                Vec1<const double>(reference.disp_total), reference.axes_view(),
                                                reference.links, reference.two_node, s);
    }
    int status = -1;
    statsolve::ELEMENT_STIFFNESS_SERIAL_STATIC(serial.control, 7, serial.nodes, serial.parameter, serial.K,
                                               serial.members, serial.n_members, serial.elements,
                                               Vec1<const double>(serial.disp_total), serial.axes_view(), serial.links,
                                               serial.two_node, status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(serial.K(2).a, reference.K(2).a);  // untouched at 7: the truss kept its set-up matrix
    statsolve::ELEMENT_STIFFNESS_SERIAL_STATIC(serial.control, 10, serial.nodes, serial.parameter, serial.K,
                                               serial.members, serial.n_members, serial.elements,
                                               Vec1<const double>(serial.disp_total), serial.axes_view(), serial.links,
                                               serial.two_node, status);
    EXPECT_EQ(status, 0);
    for (int m = 1; m <= serial.n_members; ++m) EXPECT_EQ(serial.K(m).a, reference.K(m).a) << m;
}

TEST(WholeModelForms, DirectForcePassEqualsTheWorkAreaPass)
{
    Model md = two_node_model({1, 3, 4, 9, 7, 5, 1, 3}, 1);
    md.disp_step = loopfix::some_increments(md.n_eq, 0.005);
    std::vector<double> direct(md.n_eq, 0.5), all(md.n_eq, 0.5);
    statsolve::ELEMENT_FORCES_DIRECT_STATIC(md.nodes, md.K, md.members, md.n_members, md.elements,
                                            Vec1<const double>(md.disp_step), Vec1<double>(direct));
    int status = -1;
    statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, md.n_members, md.elements,
                                         Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                         md.axes_view(), Vec1<double>(all), status);
    ASSERT_EQ(status, 0);
    for (int i = 0; i < md.n_eq; ++i) EXPECT_NEAR(direct[i], all[i], 1e-12 * (1 + std::abs(all[i]))) << i;
}

}  // namespace

namespace {

TEST(SetupTwoNodeStatic, ShearSpringsOfEveryDecadeOneCodeNeedTheirSpringModel)
{
    // One 27-value spring model; a code-1x spring naming model 1 is
    // accepted, one naming model 2 (absent) refused with its log line.
    const std::vector<double> models(27, 1.0);
    struct Case { int code, model; std::int32_t status; };
    const Case cases[] = {{11, 1, 0}, {12, 1, 0}, {13, 1, 0}, {10, 1, 0}, {13, 2, dyn::CODE_SPRING_ELEMENT},
                          {11, 0, dyn::CODE_SPRING_ELEMENT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " model " << c.model);
        Model md({3, 2});
        md.elements(1).NM_TYPE = c.code;
        md.elements(1).ro_index() = c.model;
        md.two_node.ro_models = Vec1<const double>(models.data(), models.size());
        dyn::ModelTypeTable table;
        std::int32_t status = -1;
        const auto dir = testkit::scratch();
        fixture::LogCapture log(dir);
        statsolve::SETUP_TWO_NODE_STATIC(md.elements, md.members, md.n_members, table, md.two_node, status);
        EXPECT_EQ(status, c.status);
        const std::string text = log.text();
        EXPECT_EQ(text.find("履歴モデルのデータがない。") != std::string::npos, c.status != 0) << text;
        // The truss beside an accepted spring is set up.
        if (c.status == 0) {
            EXPECT_NEAR(md.two_node.member(1).axial_k, AXIAL_K, 1e-9);
        }
    }
}

}  // namespace

namespace {

TEST(TwoNodeForces, CommitRegionRefusesAModelWithoutItsTwoNodeStates)
{
    Model md = two_node_model({1, 3, 5}, 1);
    Model bare({1, 3, 5});   // no SETUP_TWO_NODE_STATIC
    bare.members(3).n_model_type = 1;
    bare.two_node.member.assign(0);
    bare.two_node.link.assign(0);
    EXPECT_TRUE(statsolve::two_node_states_ready(md.members, md.n_members, md.two_node));
    EXPECT_FALSE(statsolve::two_node_states_ready(bare.members, bare.n_members, bare.two_node));
    bare.disp_step = loopfix::some_increments(bare.n_eq, 0.01);
    const std::vector<double> totals = bare.disp_total;
    const dyn::MemberData before = bare.members(2);
    fixture::LogCapture log(testkit::scratch());
    double energy = -1.0;
    int status = -1;
    statsolve::COMMIT_INCREMENT_STATIC(loopfix::increment_model(bare), Vec1<double>(bare.disp_total),
                                       Vec1<const double>(bare.disp_step), bare.n_eq, energy, nullptr, 8, status);
    EXPECT_EQ(status, statsolve::CODE_TWO_NODE_STATES);
    EXPECT_EQ(bare.disp_total, totals);
    EXPECT_EQ(bare.members(2), before);
    EXPECT_NE(log.text().find("Two-node member states not set up"), std::string::npos);
}

}  // namespace
