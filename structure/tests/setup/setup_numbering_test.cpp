// Rigid floors, tied freedoms, the numbering of unknowns and the skyline
// profile on small models whose numbers are counted by hand.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "structure/setup/numbering.h"
#include "structure/tests/setup/setup_model_fixture.h"

namespace {

std::vector<int> dofs(const dyn::NodeData& n) { return {n.dof(1), n.dof(2), n.dof(3), n.dof(4), n.dof(5), n.dof(6)}; }

TEST(NumberNodeUnknowns, FreeFixedAndPlaneCodes)
{
    struct Case { int it; std::vector<int> a, b, c; std::vector<int> na, nb, nc; int n; };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1}, {0, -1, 0, -1, 0, -1},
         {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, {7, 0, 8, 0, 9, 0}, 9},
        {1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1},
         {1, 0, 2, 0, 3, 0}, {4, 0, 5, 0, 6, 0}, {0, 0, 0, 0, 0, 0}, 6},
        {2, {0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1}, {5, 0, 0, 0, 0, 0},
         {0, 1, 2, 3, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 4, 5, 6, 0, 0}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.it);
        dyn_test::Model md;
        md.node(0, 0, 0, c.a);
        md.node(1, 0, 0, c.b);
        md.node(2, 0, 0, c.c);
        md.P.node = 3;
        dyn::NUMBER_NODE_UNKNOWNS(md.P, md.nodes, c.it);
        EXPECT_EQ(md.P.n_unknown, c.n);
        EXPECT_EQ(dofs(md.nodes(1)), c.na);
        EXPECT_EQ(dofs(md.nodes(2)), c.nb);
        EXPECT_EQ(dofs(md.nodes(3)), c.nc);
    }
}

TEST(NumberNodeUnknowns, TiedCodesResolveThroughNumberedTargets)
{
    dyn_test::Model md;
    md.node(0, 0, 0, {0, -21, 0, 0, 0, 0});          // Y tied to a tied freedom of a later node: fixed
    md.node(1, 0, 0, {-11, -12, 0, -14, -1, -31});   // tied to node 1 X, to a fixed Y, rx; rz to a later free X
    md.node(2, 0, 0, {0, 0, 0, 0, 0, -21});          // rz tied to node 2 X, itself tied but earlier
    md.node(3, 0, 0, {-91, -17, 0, 0, 0, 0});        // out-of-range node and freedom: fixed
    md.node(4, 0, 0, {std::numeric_limits<int32_t>::min(), 0, 0, 0, 0, 0});   // no negative: fixed
    md.P.node = 5;
    dyn::NUMBER_NODE_UNKNOWNS(md.P, md.nodes, 0);
    EXPECT_EQ(md.P.n_unknown, 20);
    EXPECT_EQ(dofs(md.nodes(1)), (std::vector<int>{1, 0, 2, 3, 4, 5}));
    EXPECT_EQ(dofs(md.nodes(2)), (std::vector<int>{1, 0, 6, 3, 0, 7}));
    EXPECT_EQ(dofs(md.nodes(3)), (std::vector<int>{7, 8, 9, 10, 11, 1}));
    EXPECT_EQ(dofs(md.nodes(4)), (std::vector<int>{0, 0, 12, 13, 14, 15}));
    EXPECT_EQ(dofs(md.nodes(5)), (std::vector<int>{0, 16, 17, 18, 19, 20}));
}

TEST(SetRigidFloors, CentresOffsetsAndTiedFreedoms)
{
    dyn_test::Model md;
    md.node(0, 0, 3);                 // 1: member of group 3, listed before its centre
    md.node(4, 2, 3);                 // 2: group 2 member (no centre named): first one is centre
    md.node(6, 1, 3);                 // 3: group 2 member
    md.node(1, 5, 3);                 // 4: centre of group 3
    md.node(9, 9, 0, {-1, 0, 0, 0, 0, 0});  // 5: group 3 member with a fixed X
    md.node(7, 7, 3);                 // 6: a second -3: an ordinary member
    md.nodes(1).floor_group = 3;
    md.nodes(2).floor_group = 2;
    md.nodes(3).floor_group = 2;
    md.nodes(4).floor_group = -3;
    md.nodes(5).floor_group = 3;
    md.nodes(6).floor_group = -3;
    md.P.node = 6;
    dyn::SET_RIGID_FLOORS(md.P, md.nodes);
    EXPECT_EQ(md.P.rigid_floor_flag, 1);
    EXPECT_EQ(md.nodes(4).floor_group, 0);
    EXPECT_EQ(md.nodes(2).floor_group, 0);
    EXPECT_EQ(md.nodes(3).floor_group, 2);
    EXPECT_EQ(md.nodes(6).floor_group, 3);
    EXPECT_EQ(dofs(md.nodes(3)), (std::vector<int>{-21, -22, 0, 0, 0, -26}));
    EXPECT_EQ(dofs(md.nodes(5)), (std::vector<int>{-41, -42, 0, 0, 0, -46}));
    EXPECT_EQ(md.nodes(1).floor_offset(1), 5.0);    // y(centre) - y(node)
    EXPECT_EQ(md.nodes(1).floor_offset(2), -1.0);   // x(node) - x(centre)
    EXPECT_EQ(md.nodes(3).floor_offset(1), 1.0);
    EXPECT_EQ(md.nodes(3).floor_offset(2), 2.0);

    dyn::NUMBER_NODE_UNKNOWNS(md.P, md.nodes, 0);
    const std::vector<int> centre = dofs(md.nodes(4));
    const std::vector<int> before = dofs(md.nodes(1));   // listed before its centre
    EXPECT_EQ(before, (std::vector<int>{centre[0], centre[1], 1, 2, 3, centre[5]}));
    const std::vector<int> slave = dofs(md.nodes(5));
    EXPECT_EQ(slave[0], centre[0]);   // its own fixed X gave way to the centre's
    EXPECT_EQ(slave[1], centre[1]);
    EXPECT_EQ(slave[5], centre[5]);
    const std::vector<int> centre2 = dofs(md.nodes(2)), slave2 = dofs(md.nodes(3));
    EXPECT_EQ(slave2[0], centre2[0]);
    EXPECT_EQ(slave2[5], centre2[5]);
    EXPECT_NE(slave2[2], centre2[2]);   // Z is the slave's own
}

TEST(SetRigidFloors, NoFloorWordLeavesTheFlagDown)
{
    dyn_test::Model md;
    md.node(0, 0, 0);
    md.P.node = 1;
    md.P.rigid_floor_flag = 7;
    dyn::SET_RIGID_FLOORS(md.P, md.nodes);
    EXPECT_EQ(md.P.rigid_floor_flag, 0);
}

// Group numbers at the ends of the integer range form no floor and size
// nothing: the freedoms keep their codes.
TEST(SetRigidFloors, GroupsBeyondTheNodesFormNoFloor)
{
    for (const int32_t group : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 3}) {
        SCOPED_TRACE(group);
        dyn_test::Model md;
        md.node(0, 0, 0);
        md.node(100, 0, 0);
        md.nodes(1).floor_group = 1;
        md.nodes(2).floor_group = group;
        md.P.node = 2;
        dyn::SET_RIGID_FLOORS(md.P, md.nodes);
        EXPECT_EQ(md.P.rigid_floor_flag, 0);
        EXPECT_EQ(dofs(md.nodes(2)), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    }
}

TEST(SkylineStatistics, ColumnHeightsFromMemberCoupling)
{
    dyn_test::Model md;
    dyn::MemberData m;
    for (int k = 1; k <= 6; ++k) {
        m.end_unknown(k) = 2 + k;       // 3..8
        m.end_unknown(6 + k) = 14 + k;  // 15..20
    }
    md.members.vector().push_back(m);
    md.P.memb = 1;
    md.P.n_unknown = 21;
    std::vector<int32_t> diag(23, -5);
    dyn::SKYLINE_STATISTICS(diag, md.P, md.members);
    std::vector<int> height(22);
    for (int k = 1; k <= 21; ++k) height[k] = diag[k] - diag[k - 1];
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(height[k], 1);
    for (int k = 4; k <= 8; ++k) EXPECT_EQ(height[k], k - 3 + 1);
    for (int k = 9; k <= 14; ++k) EXPECT_EQ(height[k], 1);
    for (int k = 15; k <= 20; ++k) EXPECT_EQ(height[k], k - 3 + 1);
    EXPECT_EQ(height[21], 1);
    EXPECT_EQ(diag[22], -5);   // the entry past n is not written
    EXPECT_EQ(md.P.n_skyline, diag[21]);
    EXPECT_EQ(md.P.mean_half_band, diag[21] / 21);
}

TEST(SkylineStatistics, EveryFreedomFixedIsAClearError)
{
    dyn_test::Model md;
    const int a = md.node(0, 0, 0, {-1, -1, -1, -1, -1, -1});
    const int b = md.node(3, 0, 0, {-1, -1, -1, -1, -1, -1});
    md.member(a, b, md.element(2e4, 8e3, 10, 10, 10, 10));
    EXPECT_EQ(md.set_up(), dyn::CODE_NO_UNKNOWNS);
    // The statistics alone do not divide by zero either.
    std::vector<int32_t> diag(2, 9);
    md.P.n_unknown = 0;
    dyn::SET_MEMBER_CONSTRAINTS(md.P, md.members, md.nodes);
    dyn::SKYLINE_STATISTICS(diag, md.P, md.members);
    EXPECT_EQ(md.P.n_skyline, 0);
    EXPECT_EQ(md.P.mean_half_band, 0);
}

TEST(InitElements, TypesWithoutSetUpHereAreRefused)
{
    // built: the member's own matrix replaces what was left; otherwise zero.
    struct Case { int type; int inactive; int status; bool built; };
    const Case cases[] = {{1, 0, 0, true}, {2, 0, 0, true}, {3, 0, 0, true}, {5, 0, 0, true}, {9, 0, 0, true},
                          // An arbitrary member without its model definition.
                          {55, 0, dyn::CODE_MEMBER_CHAIN, false},
                          // Section members with no section tables to set them up from.
                          {12, 0, dyn::CODE_FIBERM_DATA, false},
                          // A hinge-family member without its chain (clear length, sections).
                          {15, 0, dyn::CODE_MEMBER_CHAIN, false},
                          {12, 1, 0, false}, {10, 0, 0, false}, {30, 0, 0, false}, {80, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dyn_test::Model md;
        const int a = md.node(0, 0, 0, {-1, -1, -1, -1, -1, -1});
        const int b = md.node(3, 0, 0);
        const int m = md.member(a, b, md.element(2e4, 8e3, 10, 10, 10, 10), 0, c.type);
        md.members(m).inactive = c.inactive;
        md.K.assign(1);
        md.K(1).a.fill(5.0);   // left over from before: must not survive
        md.P.node = 2;
        md.P.memb = 1;
        int status = -1;
        dyn::INIT_ELEMENTS(dyn::ControlRecord{}, md.types, md.elements, md.members, md.P, md.K, status);
        EXPECT_EQ(status, c.status);
        for (double v : md.K(1).a) {
            if (c.built) {
                EXPECT_NE(v, 5.0);
            } else {
                EXPECT_EQ(v, 0.0);
            }
        }
    }
}

}  // namespace
