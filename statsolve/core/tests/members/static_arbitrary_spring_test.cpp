// An arbitrary member of one wood spring element in the static commit
// passes (tangent, section forces, state update): through a cyclic
// history past yield and through the slip its committed end forces and its
// section forces are the forces of the same spring records driven by the
// wood spring routine alone after every increment, and the work of the
// increments is the trapezoid of the spring's forces over its deformation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "statsolve/core/members/static_member_families.h"
#include "statsolve/core/solver/element_loops.h"
#include "statsolve/core/tests/loops_fixture.h"
#include "structure/tests/arbitrary/arbitrary_fixture.h"

namespace {

// Slip bilinear: K1 100, E2 20, Q1 30.
constexpr double K1 = 100.0, Q1 = 30.0;

struct ArbitrarySpringModel {
    arbitrary_fixture::SectionedMember a = arbitrary_fixture::wood_spring_member(23, 2, {K1, 20.0, 0.0, Q1, 0.0});
    loopfix::Model md{{51}};
    ArbitrarySpringModel()
    {
        dyn::MemberMatrix K0;
        EXPECT_EQ(a.init(K0), 0);
        md.elements(1) = a.element;
        dyn::MemberData& m = md.members(1);
        m.element_type = 51;
        m.n_model_type = 1;
        m.length = a.member.length;
        md.control.type_analysis = 9;
        statsolve::Member_families.arbitrary = &a.tables;
    }
    ~ArbitrarySpringModel() { statsolve::Member_families.reset(); }
};

TEST(StaticArbitrarySpring, WoodSpringMemberCommitsItsSpringsForces)
{
    ArbitrarySpringModel s;
    loopfix::Model& md = s.md;
    arbitrary_fixture::WoodSpringAlone ref(s.a);
    std::vector<double> history;
    for (int i = 0; i < 9; ++i) history.push_back(0.13);
    for (int i = 0; i < 16; ++i) history.push_back(-0.17);
    for (int i = 0; i < 12; ++i) history.push_back(0.19);
    double peak = 0.0, work = 0.0, work_ref = 0.0;
    int overshooting_steps = 0;
    for (std::size_t step = 0; step < history.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "increment " << step + 1);
        int status = -1;
        statsolve::ELEMENT_STIFFNESS_ALL_STATIC(1, md.control, 9, md.nodes, md.parameter, md.K, md.members,
                                                md.elements, Vec1<const double>(md.disp_total), md.axes_view(),
                                                md.links, md.two_node, status);
        ASSERT_EQ(status, 0);
        // Node 2 (equations 1 to 6) moves along y; node 1 is fixed.
        std::fill(md.disp_step.begin(), md.disp_step.end(), 0.0);
        md.disp_step[1] = history[step];
        const double tangent = md.K(1)(8, 8) * history[step];
        double energy = 0.0;
        statsolve::CAL_STRESS_ONE_STATIC(1, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                         Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links,
                                         md.two_node, energy);
        statsolve::UPDATE_ELEMENT_STATES_STATIC(1, md.control, 9, md.nodes, md.members, md.elements,
                                                Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                                md.axes_view(), md.committed(), md.links, md.two_node, &energy);
        ASSERT_EQ(statsolve::Member_families.step_error, 0);
        work += energy;
        for (std::size_t k = 0; k < md.disp_total.size(); ++k) md.disp_total[k] += md.disp_step[k];
        const double before = ref.force();
        const double force = ref.step(9, s.a.member, 2, history[step]);
        if (std::abs(tangent - (force - before)) > 1e-3 * Q1) ++overshooting_steps;
        work_ref += 0.5 * (before + force) * history[step];
        peak = std::max(peak, std::abs(force));
        const double tol = 1e-9 * std::max(peak, Q1);
        EXPECT_NEAR(md.committed()(8, 1), force, tol);
        EXPECT_NEAR(md.committed()(2, 1), -force, tol);
        EXPECT_NEAR(md.members(1).state_block(8), force, tol);
        EXPECT_NEAR(md.members(1).state_block(2), force, tol);
    }
    EXPECT_GT(peak, Q1);
    EXPECT_GT(overshooting_steps, 0);
    EXPECT_NEAR(work, work_ref, 1e-9 * peak * 10.0);
}

}  // namespace
