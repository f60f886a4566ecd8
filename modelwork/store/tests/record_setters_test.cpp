/*
 * Runs the record setters on small vectors and checks the fields they write, the old values they
 * clear and the ones they leave alone. Records are named by numbers from 1, so number 2 is index
 * 1. Some fields are filled with stale values before the call to tell clearing from keeping. The
 * member test has to place its nodes first, because length, direction and kind are worked out from
 * the end coordinates.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "modelwork/store/record_setters.h"

namespace {

TEST(SetNodeRecord, WeightsBecomeMassesAndDownwardLoads)
{
    std::vector<mw::NodeRecord> nodes(2);
    // Three stale values: the window position must survive the call, while the fixity and the
    // fourth load case must be reset to zero.
    nodes[1].window_x = 7;
    nodes[1].fixity[2] = -1;
    nodes[1].load[3][0] = 9;
    // The weights 2, 3 and 4 go to different places: the first becomes both masses and load case
    // 2, the second load case 0, the third load case 1. Loads carry a minus sign because they act
    // downwards.
    mw::SET_NODE_RECORD(nodes, 2, 1.f, 2.f, 3.f, 4, 5, 6, 2.f, 3.f, 4.f, 1);
    const mw::NodeRecord& r = nodes[1];
    EXPECT_FLOAT_EQ(r.x, 1);
    EXPECT_FLOAT_EQ(r.z, 3);
    EXPECT_FLOAT_EQ(r.mass[0], 2);
    EXPECT_FLOAT_EQ(r.mass[1], 2);
    EXPECT_FLOAT_EQ(r.load[0][2], -3);
    // The second static weight acts vertically like the first, not sideways.
    EXPECT_FLOAT_EQ(r.load[1][1], 0);
    EXPECT_FLOAT_EQ(r.load[1][2], -4);
    EXPECT_FLOAT_EQ(r.load[2][2], -2);
    EXPECT_FLOAT_EQ(r.load[3][0], 0);
    EXPECT_EQ(r.fixity[2], 0);
    EXPECT_EQ(r.storey, 6);
    EXPECT_EQ(r.y_line, 4);
    EXPECT_EQ(r.x_line, 5);
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.joint_display, 1);
    EXPECT_FLOAT_EQ(r.window_x, 7);
}

TEST(SetNodeSupport, CodesGiveTheirFixitiesAndBoundaryTypes)
{
    struct Case { int code; int u, v, w; int type; };
    // Group 2 ties a translation k as -(20 + k).
    const Case cases[] = {
        {1, -1, -1, -1, 2}, {2, -1, 0, -1, 4}, {3, -21, -22, -23, 2}, {4, -21, 0, -23, 4},
        {5, -21, 0, 0, -1}, {6, 0, -1, -1, 3}, {7, -1, 0, -1, 4}, {9, -1, -1, -1, 2}, {0, -1, -1, -1, 2},
    };
    // Codes 0 and 9 give the same full fixity and type 2 as code 1.
    for (const Case& c : cases) {
        std::vector<mw::NodeRecord> nodes(2);
        nodes[0].fixity[4] = -1;
        mw::SET_NODE_SUPPORT(nodes, 1, c.code, 30.f, 2, 2);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(nodes[0].fixity[0], c.u);
        EXPECT_EQ(nodes[0].fixity[1], c.v);
        EXPECT_EQ(nodes[0].fixity[2], c.w);
        EXPECT_EQ(nodes[0].fixity[4], 0);
        EXPECT_EQ(nodes[0].boundary_flag, c.type);
        const bool local = c.code == 2 || c.code == 4;
        // Code 7 has the same fixities and type as code 2 but leaves this mark at 0, so the mark
        // is what tells them apart. Code 4, which also ties translations, marks the second node
        // too.
        EXPECT_EQ(nodes[0].reserved4, local ? 1 : 0);
        EXPECT_EQ(nodes[1].reserved4, c.code == 4 ? 1 : 0);
    }
}

TEST(SetMemberRecord, LengthDirectionAndCode)
{
    std::vector<mw::NodeRecord> nodes(3);
    mw::SET_NODE_RECORD(nodes, 1, 0.f, 0.f, 0.f, 1, 1, 1, 0.f, 0.f, 0.f, 1);
    mw::SET_NODE_RECORD(nodes, 2, 300.f, 400.f, 0.f, 1, 1, 1, 0.f, 0.f, 0.f, 1);
    mw::SET_NODE_RECORD(nodes, 3, 300.f, 0.f, 0.f, 1, 1, 1, 0.f, 0.f, 0.f, 1);
    std::vector<mw::MemberRecord> members(2);
    // Nodes 1 and 2 lie 300 apart in x and 400 in y, giving the length 500. The larger y extent
    // makes the member kind 3, a Y beam.
    mw::SET_MEMBER_RECORD(members, nodes, 1, 1, 2, 3, 0, 4, 0, 0, 0.f, 0.f, 0.f, 0.f, 0.f, 1, 1, 1, 2, 3);
    const mw::MemberRecord& m = members[0];
    EXPECT_EQ(m.i_node, 1);
    EXPECT_EQ(m.j_node, 2);
    EXPECT_EQ(m.element, 3);
    EXPECT_EQ(m.group, 4);
    EXPECT_EQ(m.kind, 3);
    EXPECT_EQ(m.state, 1);
    // A Y beam's leading digit 2, storey 2, X line 1, Y line 1, last digit 1.
    EXPECT_EQ(m.code, 20201011);
    EXPECT_NEAR(m.clear_length[0], 500.f, 1e-3f);
    EXPECT_NEAR(m.clear_length[1], 500.f, 1e-3f);
    // The local x axis (first column) runs from i to j: (0.6, 0.8, 0).
    EXPECT_NEAR(m.direction[0], 0.6f, 1e-4f);
    // The matrix is stored row by row, so its first column sits at indices 0, 3 and 6.
    EXPECT_NEAR(m.direction[3], 0.8f, 1e-4f);
    EXPECT_NEAR(m.direction[6], 0.f, 1e-4f);
    // A lattice member of kind 5 with the parts 0, 0, 1, 1.
    mw::SET_MEMBER_RECORD(members, nodes, 2, 1, 3, 1, 0, 1, 0, 0, 0.f, 0.f, 0.f, 0.f, 0.f, 0, 0, 1, 1, 5);
    EXPECT_EQ(members[1].code, -100001);
}

TEST(BeamDirection, TheLargerPlanExtentDecidesAndEqualGivesY)
{
    mw::NodeRecord a, b;
    b.x = 3; b.y = 2;
    EXPECT_EQ(mw::BEAM_DIRECTION(a, b), 2);
    // Extents are compared without sign: -3 outweighs 2 and gives 3, where a signed comparison
    // would give 2.
    b.x = 2; b.y = -3;
    EXPECT_EQ(mw::BEAM_DIRECTION(a, b), 3);
    b.x = -2; b.y = 2;
    EXPECT_EQ(mw::BEAM_DIRECTION(a, b), 3);
}

TEST(GridLineLabel, NumberAlignedWithItsLetter)
{
    struct Case { int kind, number; const char* text; };
    // The number is right-aligned in three places before the letter. 999 still fits, while 1000
    // needs a fourth place and becomes asterisks. Kinds 3 and 4 share the letter y.
    const Case cases[] = {{1, 12, " 12f"}, {3, 5, "  5y"}, {2, 7, "  7x"}, {2, 1000, "***x"}, {4, 999, "999y"}};
    for (const Case& c : cases) {
        char label[5];
        mw::GRID_LINE_LABEL(c.kind, c.number, label);
        EXPECT_STREQ(label, c.text);
    }
}

TEST(SetGridNodeRecord, FieldsLandInTheirWords)
{
    std::vector<mw::GridNodeRecord> grid(1);
    grid[0].offset[1] = 5;
    grid[0].window[0] = 8;
    // The last two arguments land in reverse order: 8 in flags[1] and 9 in flags[0]. The stale
    // offset is cleared and the window value kept.
    mw::SET_GRID_NODE_RECORD(grid, 1, 1.f, 2.f, 3.f, 4, 5, 6, 7, 8, 9);
    EXPECT_FLOAT_EQ(grid[0].base[2], 3);
    EXPECT_FLOAT_EQ(grid[0].offset[1], 0);
    EXPECT_EQ(grid[0].y_line, 4);
    EXPECT_EQ(grid[0].x_line, 5);
    EXPECT_EQ(grid[0].level, 6);
    EXPECT_EQ(grid[0].node, 7);
    EXPECT_EQ(grid[0].flags[1], 8);
    EXPECT_EQ(grid[0].flags[0], 9);
    EXPECT_FLOAT_EQ(grid[0].window[0], 8);
}

}  // namespace
