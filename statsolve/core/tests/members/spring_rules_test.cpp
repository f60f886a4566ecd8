// The link springs' (type 8) and shear springs' (type 2) rules through the
// static member loops, increment after increment: hand-traced trilinear and
// bilinear histories, the slip rules against the same rules called
// directly, antisymmetry (a negated history gives negated forces)
// for every carried rule form, the first increment applied by the first
// call, and a small increment following the assembled tangent.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "structure/hysteresis/slip_box.h"
#include "structure/hysteresis/slip_wood.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"
#include "platform/testkit/testkit.h"
#include "statsolve/core/members/spring_rules.h"
#include "statsolve/core/solver/element_loops.h"
#include "statsolve/core/tests/loops_fixture.h"

namespace {

using loopfix::Model;

// A one-spring model of the element type and code, not yet set up: K1 100,
// K2 10, K3 1, Q1 1, Q2 2, the axial value 6 500.
Model spring_model(int type, int code)
{
    Model md({type});
    dyn::ElementData& e = md.elements(1);
    e.NM_TYPE = code;
    e.place(1) = 100.0; e.place(2) = 10.0; e.place(3) = 1.0; e.place(4) = 1.0; e.place(5) = 2.0;
    e.place(6) = 500.0;
    return md;
}

// A type-8 spring of the given code.
Model spring(int code)
{
    Model md = spring_model(8, code);
    statsolve::ELEM_T8_INIT_STATIC(md.members(1), md.elements(1), md.links(1), md.K(1));
    return md;
}

// One converged increment: j-end translations (dx, dy, dz) added.
void commit_step(Model& md, double dx, double dy, double dz)
{
    md.disp_step = {dx, dy, dz, 0.0, 0.0, 0.0};
    double energy = 0.0;
    statsolve::CAL_STRESS_ONE_STATIC(1, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                     Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links, md.two_node, energy);
    statsolve::UPDATE_ELEMENT_STATES_STATIC(1, md.control, 9, md.nodes, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                            md.axes_view(), md.committed(), md.links, md.two_node);
    for (int k = 0; k < 6; ++k) md.disp_total[k] += md.disp_step[k];
}

void step(Model& md, double dy, double dz) { commit_step(md, 0.0, dy, dz); }

// The tangent the next increment assembles, as the static driver forms it.
void next_tangent(Model& md)
{
    int status = -1;
    statsolve::ELEMENT_STIFFNESS_ALL_STATIC(1, md.control, 9, md.nodes, md.parameter, md.K, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), md.axes_view(), md.links, md.two_node, status);
    EXPECT_EQ(status, 0);
}

// Springs of each code made by make and driven by advance through a mixed
// history and its negation: negated forces, equal stiffnesses, step by step.
void expect_negated_forces(Model (*make)(int), void (*advance)(Model&, double, double),
                           std::initializer_list<int> codes)
{
    fixture::LogCapture log(testkit::scratch());
    const std::vector<double> history = {0.004, 0.02, 0.1, 0.0, -0.05, -0.3, 0.12, 0.0, 0.25, -0.02, -0.4, 0.6};
    for (int code : codes) {
        SCOPED_TRACE(code);
        Model up = make(code), down = make(code);
        for (std::size_t i = 0; i < history.size(); ++i) {
            SCOPED_TRACE(i);
            const double dy = history[i], dz = 0.5 * history[(i + 3) % history.size()];
            advance(up, dy, dz);
            advance(down, -dy, -dz);
            for (int k = 1; k <= 3; ++k)
                EXPECT_NEAR(down.links(1).force(k), -up.links(1).force(k), 1e-9 * (1 + std::abs(up.links(1).force(k))));
            EXPECT_NEAR(down.links(1).k_first, up.links(1).k_first, 1e-9 * (1 + std::abs(up.links(1).k_first)));
            EXPECT_NEAR(down.links(1).k_second, up.links(1).k_second, 1e-9 * (1 + std::abs(up.links(1).k_second)));
        }
    }
}

TEST(SpringRuleDispatchStatic, TrilinearHistoryTracedByHand)
{
    fixture::LogCapture log(testkit::scratch());
    Model md = spring(71);  // y only; decade 7 keeps the element's K3 and Q2
    // δ1 = Q1/K1 = 0.01, δ2 = (Q2 - Q1)/K2 + δ1 = 0.11.
    struct Row { double dy, force, stiffness; int state; };
    const Row rows[] = {
        {0.005, 0.5, 100.0, 10},   // first call: initialised and loaded elastically
        {0.015, 1.1, 10.0, 2},     // past δ1: Q1 + K2 (0.02 - 0.01)
        {0.2, 2.11, 1.0, 3},       // past δ2: Q2 + K3 (0.22 - 0.11)
        {0.0, 2.11, 1.0, 3},       // no increment: nothing moves
        {-0.01, 1.11, 100.0, -13}, // reversal at 0.22: unloads on K1, 2.11 - 100 x 0.01; elastic
                                   // range to (0.20, 0.11)
        {-0.03, -0.09, 10.0, -2},  // past 0.20: 0.11 + K2 (0.18 - 0.20), toward (0.0, -1.89)
        {-0.02, -0.29, 10.0, -2},  // on the second branch
        {-0.2, -1.93, 1.0, -3},    // past 0.0: -1.89 + K3 (-0.04 - 0.0)
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dy);
        step(md, r.dy, 0.0);
        EXPECT_NEAR(md.links(1).force(2), r.force, 1e-12);
        EXPECT_NEAR(md.links(1).k_first, r.stiffness, 1e-12);
        EXPECT_EQ(md.links(1).word25, r.state);
        EXPECT_NEAR(md.committed()(8, 1), r.force, 1e-12);   // end j, y
        EXPECT_NEAR(md.members(1).state_block(2), r.force, 1e-12);
    }
    EXPECT_EQ(md.elements(1).place(2), 10.0);  // the shared element record stays as read
}

TEST(SpringRuleDispatchStatic, NegatedHistoryGivesNegatedForces)
{
    expect_negated_forces(spring, step, {70, 71, 72, 73, 3, 1, 2, 13, 20, 21, 22, 23});
}

TEST(SpringRuleDispatchStatic, ComponentWithoutIncrementKeepsItsBranch)
{
    fixture::LogCapture log(testkit::scratch());
    Model md = spring(73);  // y and z
    step(md, 0.05, 0.0);     // y on its second branch, z untouched
    const int y_state = md.links(1).word25;
    const double y_force = md.links(1).force(2);
    step(md, 0.0, 0.003);    // only z moves
    EXPECT_EQ(md.links(1).word25, y_state);
    EXPECT_EQ(md.links(1).force(2), y_force);
    EXPECT_NEAR(md.links(1).force(3), 0.3, 1e-12);
}

TEST(SpringRuleDispatchStatic, EveryRuleCodeCarriedByTheLoops)
{
    for (int code : {0, 3, 13, 23, 30, 41, 52, 63, 65, 71, -5, -35})
        for (int analysis : {8, 9, 10}) {
            EXPECT_TRUE(statsolve::static_spring_rule_built(code));
            EXPECT_TRUE(statsolve::static_loops_built(8, code, analysis));
        }
}

// The slip rules' parameters by place: K1 40, K2 4, K3 1, Q1 1.5, Q2 2.5,
// the axial value 6 500, place 7 0.2 (the box rule's E4), 8 5 (the
// S-shaped rule's slip stiffness, the box rule's slip ratio), 9 3 (the box
// rule's Q3), 10 30 (the S-shaped rule's unloading stiffness).
constexpr slipfix::Places kSlipPlaces = {0.0, 40.0, 4.0, 1.0, 1.5, 2.5, 500.0, 0.2, 5.0, 3.0, 30.0};

Model slip_spring(int code)
{
    Model md({8});
    dyn::ElementData& e = md.elements(1);
    e.NM_TYPE = code;
    for (int k = 1; k <= 10; ++k) e.place(k) = kSlipPlaces[k];
    statsolve::ELEM_T8_INIT_STATIC(md.members(1), md.elements(1), md.links(1), md.K(1));
    return md;
}

// One converged increment of the j end (dx, dy, dz), then the tangent the
// next increment assembles.
void slip_step(Model& md, double dx, double dy, double dz)
{
    commit_step(md, dx, dy, dz);
    next_tangent(md);
}

// Decades 3 to 6 under each unit: the component(s) of the unit follow the
// rule called directly with the same deformation history, force (to 2e-3,
// 8e-4 of Q2), tangent (to 1e-4 of K1: a secant follows where the fine
// path's slip ended) and state after every increment; the committed end forces and the next
// tangent are the rule's; the axial spring of units 1 to 3 stays linear
// (place 6); components the unit does not name carry nothing. Units 4 to 9
// act in x, as the spring's stiffness and forces do.
TEST(SpringRuleDispatchStatic, SlipDecadesFollowTheirRulesCalledDirectly)
{
    fixture::LogCapture log(testkit::scratch());
    // A cyclic history through slip in each direction; y and z differ.
    const double path[] = {0.02, 0.05, 0.1, 0.2, 0.1, 0.0, -0.1, -0.25, -0.1, 0.05, 0.15, 0.3, 0.1, -0.3, 0.0};
    struct Unit { int unit; bool x, y, z; };
    const Unit units[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true},
                          {3, false, true, true}, {5, true, false, false}};
    for (int decade : {3, 4, 5, 6})
        for (const Unit& u : units) {
            const int code = 10 * decade + u.unit;
            SCOPED_TRACE(code);
            Model md = slip_spring(code);
            EXPECT_EQ(md.links(1).word25, -1);   // the set-up's state words of the slip rules
            EXPECT_EQ(md.links(1).word26, -1);
            // Each component's rule driven alone (slip_alone_fixture.h) from
            // the state the set-up leaves, each increment in 20000 equal
            // sub-steps: its law, each break it passes costing it a
            // sub-step's difference of tangents (below 8e-4 here, a
            // sub-step of 2e-5 times 40).
            slipfix::SlipDecade rx(decade, kSlipPlaces), ry(decade, kSlipPlaces), rz(decade, kSlipPlaces);
            double ux = 0.0, uy = 0.0, uz = 0.0;
            for (std::size_t i = 0; i < std::size(path); ++i) {
                SCOPED_TRACE(i);
                const double nx = 0.8 * path[i], ny = path[i], nz = -0.6 * path[(i + 4) % std::size(path)];
                slip_step(md, nx - ux, ny - uy, nz - uz);
                if (u.x) slipfix::sub_steps(rx, ux, nx, slipfix::kSub);
                if (u.y) slipfix::sub_steps(ry, uy, ny, slipfix::kSub);
                if (u.z) slipfix::sub_steps(rz, uz, nz, slipfix::kSub);
                ux = nx; uy = ny; uz = nz;
                const dyn::LinkSpringState& s = md.links(1);
                const bool axial_linear = u.unit >= 1 && u.unit <= 3;
                const double fx = u.x ? rx.F : (axial_linear ? 500.0 * ux : 0.0);
                const double fy = u.y ? ry.F : 0.0, fz = u.z ? rz.F : 0.0;
                const double tf = 2e-3, tk = 1e-4 * kSlipPlaces[1];
                EXPECT_NEAR(s.force(1), fx, tf);
                EXPECT_NEAR(s.force(2), fy, tf);
                EXPECT_NEAR(s.force(3), fz, tf);
                for (int k = 1; k <= 3; ++k) {
                    const double f = k == 1 ? fx : k == 2 ? fy : fz;
                    // The committed and recorded forces are the spring's own.
                    const double own = s.force(k);
                    EXPECT_NEAR(md.committed()(6 + k, 1), own, 1e-12 * (1.0 + std::abs(f)));
                    EXPECT_NEAR(md.committed()(k, 1), -own, 1e-12 * (1.0 + std::abs(f)));
                    EXPECT_NEAR(md.members(1).state_block(k), own, 1e-12 * (1.0 + std::abs(f)));
                }
                if (u.x) {
                    EXPECT_NEAR(s.k_first, rx.k, tk);
                    EXPECT_EQ(s.word25, rx.state);
                    EXPECT_NEAR(md.K(1)(7, 7), s.k_first, 1e-12);
                }
                if (u.y) {
                    EXPECT_NEAR(s.k_first, ry.k, tk);
                    EXPECT_EQ(s.word25, ry.state);
                    EXPECT_NEAR(md.K(1)(8, 8), s.k_first, 1e-12);
                }
                if (u.z) {
                    EXPECT_NEAR(s.k_second, rz.k, tk);
                    EXPECT_EQ(s.word26, rz.state);
                    EXPECT_NEAR(md.K(1)(9, 9), s.k_second, 1e-12);
                }
                if (axial_linear) {
                    EXPECT_NEAR(md.K(1)(7, 7), 500.0, 1e-12);
                }
                // The slot a single-direction unit does not drive is never started.
                if (u.unit == 1) {
                    EXPECT_EQ(s.word26, -1);
                }
                if (u.unit == 2) {
                    EXPECT_EQ(s.word25, -1);
                }
            }
            EXPECT_NE(u.z && !u.y ? md.links(1).word26 : md.links(1).word25, -1);   // the rule has started
        }
}

TEST(SpringRuleDispatchStatic, SlipDecadesNegatedHistoryGivesNegatedForces)
{
    expect_negated_forces(slip_spring, [](Model& md, double dy, double dz) { slip_step(md, 0.7 * dy, dy, dz); },
                          {30, 31, 32, 33, 40, 41, 43, 50, 51, 52, 53, 60, 61, 62, 63});
}

// A converged increment that deforms nothing moves no force, tangent, state
// or rule memory, whether the rule has started or not.
TEST(SpringRuleDispatchStatic, SlipDecadesStandStillWithoutIncrement)
{
    fixture::LogCapture log(testkit::scratch());
    for (int code : {30, 43, 53, 63, 60}) {
        SCOPED_TRACE(code);
        Model md = slip_spring(code);
        for (double d : {0.0, 0.15, -0.12, 0.2}) {
            SCOPED_TRACE(d);
            if (d != 0.0) slip_step(md, 0.5 * d, d, -d);
            const dyn::LinkSpringState before = md.links(1);
            slip_step(md, 0.0, 0.0, 0.0);
            const dyn::LinkSpringState& s = md.links(1);
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.force(k), before.force(k));
            EXPECT_EQ(s.k_first, before.k_first);
            EXPECT_EQ(s.k_second, before.k_second);
            EXPECT_EQ(s.rule_reals, before.rule_reals);
            EXPECT_EQ(s.shear.memory_words, before.shear.memory_words);
            if (d != 0.0) {   // a started rule keeps its state
                EXPECT_EQ(s.word25, before.word25);
                EXPECT_EQ(s.word26, before.word26);
            }
        }
    }
}

// A type-2 shear spring of the given code, set up, its matrix in node
// freedoms.
Model shear_spring(int code)
{
    Model md = spring_model(2, code);
    statsolve::INIT_ELEMENT_T02_STATIC(md.members(1), md.elements(1), md.links(1), md.K(1));
    dyn::to_node_freedoms(md.K(1), md.members(1), 1, md.axes_view(), md.nodes, md.parameter);
    return md;
}

// A converged increment of the type-2 spring followed by its next tangent,
// as the static driver runs them.
void shear_step(Model& md, double dy, double dz)
{
    step(md, dy, dz);
    next_tangent(md);
}

TEST(ShearSpringStatic, BilinearHistoryTracedByHand)
{
    fixture::LogCapture log(testkit::scratch());
    Model md = shear_spring(4);  // bilinear: K1 up to Q1, then K3; y and z
    // δ1 = Q1/K1 = 0.01; kinematic: unloading is elastic over 2 Q1, then K3.
    struct Row { double dy, force, stiffness; };
    const Row rows[] = {
        {0.005, 0.5, 100.0},   // elastic, from the set-up's state
        {0.015, 1.01, 1.0},    // past δ1: Q1 + K3 (0.02 - 0.01)
        {0.2, 1.21, 1.0},      // on K3: 1 + (0.22 - 0.01)
        {0.0, 1.21, 1.0},      // a zero increment is no reversal: nothing moves
        {-0.01, 0.21, 100.0},  // reversal at (0.22, 1.21): unloads on K1 inside the
                               // elastic band, 1.21 - 100 x 0.01
        {-0.03, -0.81, 1.0},   // K1 trial -1.8 past the band's lower edge through
                               // (0.20, -0.79): back onto it, K3 to 0.18
        {-0.2, -1.01, 1.0},    // on K3 to -0.02
        {0.01, -0.01, 100.0},  // reversal at (-0.02, -1.01): reloads on K1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dy);
        shear_step(md, r.dy, 0.0);
        EXPECT_NEAR(md.links(1).force(2), r.force, 1e-12);
        EXPECT_NEAR(md.members(1).state_block(2), r.force, 1e-12);
        EXPECT_NEAR(md.committed()(8, 1), r.force, 1e-12);   // end j, y
        EXPECT_NEAR(md.committed()(2, 1), -r.force, 1e-12);  // end i, y
        EXPECT_NEAR(md.links(1).k_first, r.stiffness, 1e-12);
        EXPECT_NEAR(md.K(1)(8, 8), r.stiffness, 1e-12);      // the next increment's tangent
        EXPECT_NEAR(md.links(1).force(3), 0.0, 1e-15);       // z never moved
        EXPECT_NEAR(md.K(1)(9, 9), 100.0, 1e-12);
    }
    // The rule ran on the spring's own parameters.
    EXPECT_EQ(md.elements(1).place(2), 10.0);
    EXPECT_EQ(md.elements(1).place(5), 2.0);
}

TEST(ShearSpringStatic, NegatedHistoryGivesNegatedForces)
{
    // The peak-oriented and Takeda codes (2, 3) read further parameters and
    // are left out here.
    expect_negated_forces(shear_spring, shear_step, {1, 4, 5, 6, 7, 21, 24, 25, 26, 27, 31, 34, 35, 36, 37});
}

TEST(ShearSpringStatic, SmallIncrementFollowsTheTangent)
{
    fixture::LogCapture log(testkit::scratch());
    for (int code : {1, 4}) {
        SCOPED_TRACE(code);
        Model md = shear_spring(code);
        shear_step(md, 0.05, -0.03);  // both shear springs past their first break
        // The first step already follows the rule: Q1 + K (D - δ1), K = K2 for
        // the trilinear code 1, K3 for the bilinear code 4.
        const double k = code == 1 ? 10.0 : 1.0;
        EXPECT_NEAR(md.links(1).force(2), 1.0 + k * 0.04, 1e-12);
        EXPECT_NEAR(md.links(1).force(3), -1.0 - k * 0.02, 1e-12);
        const double dy = 1e-4, dz = -2e-4;
        md.disp_step = {0.0, dy, dz, 0.0, 0.0, 0.0};
        std::vector<double> f(12, 0.0);
        ASSERT_TRUE(statsolve::ELEMENT_FORCE_ONE_STATIC(1, md.nodes, md.K, md.members, md.elements,
                                                        Vec1<const double>(md.disp_step), Vec1<double>(f.data(), 12)));
        const double qy = md.links(1).force(2), qz = md.links(1).force(3);
        shear_step(md, dy, dz);
        EXPECT_NEAR(md.links(1).force(2) - qy, f[7], 1e-12);
        EXPECT_NEAR(md.links(1).force(3) - qz, f[8], 1e-12);
        EXPECT_NEAR(f[1], -f[7], 1e-15);
    }
}

TEST(ShearSpringStatic, EveryRuleCodeCarriedByTheLoops)
{
    for (int code : {1, 4, 5, 7, 24, 35, 10, 11, 12, 13, 19, 6, 26, 36, -3, 45})
        for (int analysis : {7, 8, 9, 10}) EXPECT_TRUE(statsolve::static_loops_built(2, code, analysis));
}

}  // namespace
