// The static member loops over members of the families (types 11 to 19,
// 51 to 70): one load increment of a fibre member through the tangent,
// force, stress and state passes, against its own tangent and the strain
// energy ½ uᵀK u of a linear step from rest; and a member the tables
// cannot serve ending the step before anything is changed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsolve/core/members/static_member_families.h"
#include "statsolve/core/solver/element_loops.h"
#include "statsolve/core/tests/loops_fixture.h"
#include "statsolve/core/tests/member_families_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

// A one-member model (node 1 fixed, node 2 free) whose member is the chain
// fixture's fibre member, its tables made the run's.
struct FamilyModel {
    famfix::ChainFamily f{11};
    loopfix::Model md{{11}};
    FamilyModel()
    {
        md.elements(1) = f.c.element;
        dyn::MemberData& m = md.members(1);
        m.element_type = 11;
        m.n_model_type = 1;
        m.length = f.c.member.length;
        m.rigid_i = f.c.member.rigid_i;
        m.rigid_j = f.c.member.rigid_j;
        statsolve::Member_families = f.tables;
        md.control.type_analysis = 9;
    }
    ~FamilyModel() { statsolve::Member_families.reset(); }
};

TEST(ElementLoopsFamilies, OneIncrementOfAFibreMember)
{
    FamilyModel s;
    loopfix::Model& md = s.md;
    int status = -1;
    const famfix::Mat12 K = s.f.tangent(0, 9, status);
    ASSERT_EQ(status, 0);

    statsolve::ELEMENT_STIFFNESS_ALL_STATIC(1, md.control, 9, md.nodes, md.parameter, md.K, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), md.axes_view(), md.links, md.two_node, status);
    ASSERT_EQ(status, 0);
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 12; ++i) EXPECT_NEAR(md.K(1)(i, j), famfix::at(K, i, j), 1e-12 * famfix::largest(K));

    // The increment of node 2 (equations 1-6); node 1 is fixed.
    famfix::Vec12 dU{};
    const famfix::Vec12 some = famfix::small_increment(1e-6);
    for (int k = 6; k < 12; ++k) dU[static_cast<std::size_t>(k)] = some[static_cast<std::size_t>(k)];
    for (int k = 0; k < 6; ++k) md.disp_step[static_cast<std::size_t>(k)] = dU[static_cast<std::size_t>(k + 6)];
    const famfix::Vec12 KdU = famfix::times(K, dU);
    double scale = 0.0;
    for (double v : KdU) scale = std::max(scale, std::abs(v));

    std::vector<double> vector(static_cast<std::size_t>(md.n_eq), 0.0);
    statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, 1, md.elements,
                                         Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                         md.axes_view(), Vec1<double>(vector), status);
    ASSERT_EQ(status, 0);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(vector[static_cast<std::size_t>(k)], -KdU[static_cast<std::size_t>(k + 6)], 1e-12 * scale);

    // Strain energy of a linear step from rest: ½ dUᵀ K dU.
    double energy = 0.0, half_uKu = 0.0;
    for (int k = 0; k < 12; ++k) half_uKu += 0.5 * dU[static_cast<std::size_t>(k)] * KdU[static_cast<std::size_t>(k)];
    statsolve::CAL_STRESS_ONE_STATIC(1, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                     Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links, md.two_node, energy);
    EXPECT_REAL_NEAR(energy, half_uKu, 1e-9);

    // The state update recovers the chain on its own; the committed end
    // forces grow by the tangent times the increment.
    statsolve::UPDATE_ELEMENT_STATES_STATIC(1, md.control, 9, md.nodes, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                            md.axes_view(), md.committed(), md.links, md.two_node);
    EXPECT_EQ(statsolve::Member_families.step_error, 0);
    for (int k = 1; k <= 12; ++k)
        EXPECT_NEAR(md.committed()(k, 1), KdU[static_cast<std::size_t>(k - 1)], 1e-7 * scale) << k;
    EXPECT_EQ(md.members(1).stiffness_changed, 0);
}

TEST(ElementLoopsFamilies, AMemberWithoutRecordsEndsTheStepUntouched)
{
    FamilyModel s;
    loopfix::Model& md = s.md;
    statsolve::Member_families.chains = nullptr;
    md.disp_step = loopfix::some_increments(md.n_eq, 1e-4);
    std::vector<double> vector(static_cast<std::size_t>(md.n_eq), 3.0);
    int status = -1;
    statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, 1, md.elements,
                                         Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                         md.axes_view(), Vec1<double>(vector), status);
    EXPECT_EQ(status, statsolve::CODE_MEMBER_FAMILY_RECORDS);
    EXPECT_EQ(vector, std::vector<double>(static_cast<std::size_t>(md.n_eq), 3.0));

    md.K(1).a.fill(4.0);
    const dyn::MemberMatrix slot = md.K(1);
    statsolve::ELEMENT_STIFFNESS_ALL_STATIC(1, md.control, 9, md.nodes, md.parameter, md.K, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), md.axes_view(), md.links, md.two_node, status);
    EXPECT_EQ(status, statsolve::CODE_MEMBER_FAMILY_RECORDS);
    EXPECT_EQ(md.K(1), slot);

    md.committed()(1, 1) = 9.0;
    statsolve::UPDATE_ELEMENT_STATES_STATIC(1, md.control, 9, md.nodes, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                            md.axes_view(), md.committed(), md.links, md.two_node);
    EXPECT_EQ(statsolve::Member_families.step_error, statsolve::CODE_MEMBER_FAMILY_RECORDS);
    EXPECT_EQ(statsolve::Member_families.failed_member, 1);
    EXPECT_EQ(md.committed()(1, 1), 9.0);
}

}  // namespace

namespace {

// The family's iteration force is carried to global axes and to the floor
// master by vector transforms; the slot reaches the same freedoms by the
// matrix transforms. Both routes must agree for a turned member whose j end
// is a rigid-floor slave.
TEST(ElementLoopsFamilies, ForcesReachTheFloorMasterAsTheSlotDoes)
{
    FamilyModel s;
    loopfix::Model& md = s.md;
    // Member axes turned a quarter about Z: x along global y.
    const double turned[9] = {0.0, -1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0};
    for (int k = 0; k < 9; ++k) md.axes[static_cast<std::size_t>(k)] = md.axes[static_cast<std::size_t>(9 + k)] = turned[k];
    md.parameter.rigid_floor_flag = 1;
    md.nodes(2).floor_group = 1;
    md.nodes(2).floor_offset(1) = 0.3;
    md.nodes(2).floor_offset(2) = -0.2;
    int status = -1;
    statsolve::ELEMENT_STIFFNESS_ALL_STATIC(1, md.control, 9, md.nodes, md.parameter, md.K, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), md.axes_view(), md.links, md.two_node, status);
    ASSERT_EQ(status, 0);
    md.disp_step = loopfix::some_increments(md.n_eq, 1e-6);
    std::vector<double> vector(static_cast<std::size_t>(md.n_eq), 0.0);
    statsolve::ELEMENT_FORCES_ALL_STATIC(md.control, md.nodes, md.K, md.members, 1, md.elements,
                                         Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                         md.axes_view(), Vec1<double>(vector), status);
    ASSERT_EQ(status, 0);
    double scale = 0.0;
    std::vector<double> ref(static_cast<std::size_t>(md.n_eq), 0.0);
    for (int r = 7; r <= 12; ++r)
        for (int c = 7; c <= 12; ++c)
            ref[static_cast<std::size_t>(r - 7)] -= md.K(1)(r, c) * md.disp_step[static_cast<std::size_t>(c - 7)];
    for (double v : ref) scale = std::max(scale, std::abs(v));
    ASSERT_GT(scale, 0.0);
    for (int k = 0; k < md.n_eq; ++k) EXPECT_NEAR(vector[static_cast<std::size_t>(k)], ref[static_cast<std::size_t>(k)], 1e-10 * scale) << k;
}

}  // namespace
