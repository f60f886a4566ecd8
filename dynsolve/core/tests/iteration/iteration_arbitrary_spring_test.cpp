// An arbitrary member of one wood spring element through the time-history
// element loops: after every step its own end forces and its nodal forces
// are the forces of the same spring records driven by the wood spring
// routine alone, and its work is the trapezoid of the spring's forces; and
// an analogy hinge in series with an elastic segment through the same loops
// in coarse steps, on the elastic-perfectly-plastic law of the series.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "structure/elements/spring_family.h"
#include "structure/iteration/element_loops.h"
#include "structure/tests/arbitrary/arbitrary_fixture.h"

namespace {

// Slip bilinear: K1 100, E2 20, Q1 30.
constexpr double K1 = 100.0, Q1 = 30.0;

// One arbitrary member between nodes 1 and 2 along global x, its end
// unknowns 1 to 12, and the element loops a time-history step runs on it:
// matrix, forces pass, state update.
struct Loops {
    Array1<dyn::NodeData> nodes{2};
    Array1<dyn::MemberData> members{1};
    Array1<dyn::ElementData> elements{1};
    Array1<dyn::MemberMatrix> K{1};
    std::vector<double> axes = std::vector<double>(18, 0.0), disp = std::vector<double>(12, 0.0),
                        zero = std::vector<double>(12, 0.0);
    const dyn::ControlRecord control;
    const dyn::ModelTypeTable types;
    const dyn::ParameterC parameter;
    dyn::SpringFamilyStates springs;
    double work = 0.0;

    Loops(const arbitrary_fixture::SectionedMember& a, const dyn::MemberMatrix& K0)
    {
        for (int n = 1; n <= 2; ++n)
            for (int k = 1; k <= 6; ++k) nodes(n).dof(k) = 6 * (n - 1) + k;
        dyn::MemberData& md = members(1);
        md = a.member;
        md.nm_element = 1;
        md.node_i = 1;
        md.node_j = 2;
        for (int k = 1; k <= 12; ++k) md.end_unknown(k) = k;
        elements(1) = a.element;
        K(1) = K0;
        for (int e = 0; e < 2; ++e)
            for (int q = 0; q < 3; ++q) axes[std::size_t(9 * e + 4 * q)] = 1.0;
    }
    dyn::MemberData& member() { return members(1); }
    // One step of the global increments du under IANAL.
    void step(int32_t IANAL, dyn::ArbitraryModels& tables, const std::vector<double>& du)
    {
        dyn::ELEMENT_STIFFNESS_ALL(control, IANAL, nodes, parameter, K, members, 1, types, elements,
                                   Vec1<const double>(disp), Vec1<const double>(axes), springs, nullptr, nullptr,
                                   &tables);
        dyn::ELEMENT_FORCES_ALL(members, nodes, 1, types, elements, Vec1<const double>(disp), Vec1<const double>(zero),
                                Vec1<const double>(du), Vec1<const double>(axes), K, control, work, springs);
        dyn::UPDATE_ELEMENT_STATES(control, IANAL, nodes, K, members, 1, types, elements, Vec1<const double>(disp),
                                   Vec1<const double>(du), Vec1<const double>(axes), springs, nullptr, nullptr,
                                   &tables, &work);
        for (std::size_t k = 0; k < 12; ++k) disp[k] += du[k];
    }
};

// The wood spring member through the time-history loops (matrix, forces
// pass, state update), along global x with the spring on v: after every
// step its own end forces and its nodal forces are the spring's force, and
// the element work of the history is the trapezoid of the spring's forces
// over its deformation, summed independently here.
TEST(ArbitrarySpringLoops, WoodSpringMemberInTheTimeHistoryLoops)
{
    arbitrary_fixture::SectionedMember a = arbitrary_fixture::wood_spring_member(23, 2, {K1, 20.0, 0.0, Q1, 0.0});
    dyn::MemberMatrix K0;
    ASSERT_EQ(a.init(K0), 0);
    arbitrary_fixture::WoodSpringAlone ref(a);
    Loops loops(a, K0);
    dyn::MemberData& md = loops.member();
    double work_ref = 0.0, force_before = 0.0, peak = 0.0;
    const int32_t IANAL = 9;
    // Out past yield, back through zero past it the other way, and out again.
    std::vector<double> history;
    for (int i = 0; i < 9; ++i) history.push_back(0.13);
    for (int i = 0; i < 16; ++i) history.push_back(-0.17);
    for (int i = 0; i < 22; ++i) history.push_back(0.19);
    for (const double dx : history) {
        std::vector<double> du(12, 0.0);
        du[1] = 0.05;
        du[7] = 0.05 + dx;
        loops.step(IANAL, a.tables, du);
        ASSERT_EQ(a.tables.failure, 0);
        const double force = ref.step(IANAL, a.member, 2, dx);
        work_ref += 0.5 * (force_before + force) * dx;
        force_before = force;
        peak = std::max(peak, std::abs(force));
        const double tol = 1e-9 * std::max(peak, Q1);
        EXPECT_NEAR(md.state_block(2), force, tol);
        EXPECT_NEAR(md.state_block(8), force, tol);
        EXPECT_NEAR(md.end_values(2), -force, tol);
        EXPECT_NEAR(md.end_values(8), force, tol);
    }
    EXPECT_GT(peak, Q1);
    EXPECT_NEAR(loops.work, work_ref, 1e-9 * peak * 10.0);
}

// The hinge bar of the fixture (a hinge of Np 50 in series with an elastic
// segment) pushed along global x through +3, -3, +1.5 times the series'
// yield elongation in steps of 0.7 of it through the loops the time-history
// steps run: its end forces follow the closed form of an elastic-perfectly-
// plastic spring of the series stiffness and Np at every step (a step that
// crosses yield or reverses from the plastic branch ends on the law).
TEST(ArbitrarySpringLoops, HingeBarFollowsItsSeriesLawInTheTimeHistoryLoops)
{
    const double L = 100.0, kN = 2800.0, Np = 50.0;
    arbitrary_fixture::SectionedMember a = arbitrary_fixture::hinge_bar_member(12, L, kN, Np);
    dyn::MemberMatrix K0;
    ASSERT_EQ(a.init(K0), 0);
    Loops loops(a, K0);
    dyn::MemberData& md = loops.member();
    const int32_t IANAL = 9;
    const double ke = 1.0 / (1.0 / kN + L / (a.element.E * a.element.A)), uy = Np / ke;
    double u = 0.0, exact = 0.0;
    int step = 0;
    for (const double target : {3.0 * uy, -3.0 * uy, 1.5 * uy}) {
        const double sign = target > u ? 1.0 : -1.0;
        while (sign * (target - u) > 1e-12 * uy) {
            const double dx = sign * std::min(0.7 * uy, sign * (target - u));
            u += dx;
            exact = std::clamp(exact + ke * dx, -Np, Np);
            ++step;
            std::vector<double> du(12, 0.0);
            du[6] = dx;
            loops.step(IANAL, a.tables, du);
            ASSERT_EQ(a.tables.failure, 0);
            EXPECT_NEAR(md.end_values(7), exact, 1e-9 * Np) << "step " << step;
            EXPECT_NEAR(md.end_values(1), -exact, 1e-9 * Np) << "step " << step;
        }
    }
    EXPECT_GT(step, 10);
}

}  // namespace
