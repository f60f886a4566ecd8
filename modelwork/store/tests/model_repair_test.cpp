// Link repairs and renumbering: free nodes, merged coincident nodes, and a
// renumbering in grid order after which every member keeps its end
// coordinates and every reference (ends, wall corners, equal-displacement
// links, floor records and their nodes) stays in range and on its record.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "modelwork/store/model_repair.h"
#include "modelwork/store/tests/store_fixture.h"
#include "structure/model/member_code.h"

namespace {

void set_member(mw::ModelStore& s, int m, int i, int j, std::int32_t code = 0)
{
    s.member(m).i_node = i;
    s.member(m).j_node = j;
    s.member(m).code = code;
}

std::int32_t code(int kind, int storey, int x, int y, int last = 0)
{
    std::int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, y, x, last, storey, kind);
    return c;
}

TEST(ModelRepair, FreeNodesAreFlaggedAndNothingMoves)
{
    mw::ModelStore s = storefix::with_nodes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 2);
    set_member(s, 1, 1, 2);
    set_member(s, 2, 3, 9);          // an end outside the nodes marks nothing
    s.member(2).state = -1;          // and a deleted member keeps nothing
    mw::DELETE_FREE_NODES(s);
    EXPECT_EQ(s.node(1).state, 0);
    EXPECT_EQ(s.node(2).state, 0);
    EXPECT_EQ(s.node(3).state, -1);
    EXPECT_EQ(s.node(4).state, -1);
    EXPECT_EQ(s.counts.n_node, 4);
}

TEST(ModelRepair, CoincidentNodesMergeIntoTheLowestNumber)
{
    std::vector<std::array<float, 3>> xyz(12, {0, 0, 0});
    for (int n = 0; n < 12; ++n) xyz[std::size_t(n)] = {float(n), 0, 0};
    xyz[8] = xyz[11] = xyz[3];       // nodes 4, 9 and 12 at one point
    mw::ModelStore s = storefix::with_nodes(xyz, 4);
    set_member(s, 1, 1, 9);
    set_member(s, 2, 12, 2);
    set_member(s, 3, 4, 4);          // zero length: deleted
    set_member(s, 4, 9, 5);
    s.member(4).state = -1;          // a deleted member follows the merge too
    mw::REPAIR_MEMBERS_AND_NODES(s);
    EXPECT_EQ(s.node(9).state, -1);
    EXPECT_EQ(s.node(12).state, -1);
    EXPECT_EQ(s.node(4).state, 0);
    EXPECT_EQ(s.member(1).j_node, 4);
    EXPECT_EQ(s.member(2).i_node, 4);
    EXPECT_EQ(s.member(3).state, -1);
    EXPECT_EQ(s.member(4).i_node, 4);
    EXPECT_EQ(s.member(4).j_node, 5);
}

// A one-storey frame on 2 x 2 grid lines, numbered out of order, with a
// wall, a floor member and its floor record, a deleted member, a free node,
// a deleted node and an equal-displacement link.
struct Frame {
    mw::ModelStore s;
    Frame()
    {
        // Nodes: feet and heads of four columns, shuffled, then a free node
        // and a deleted node linked to by node 1's restraint.
        const float feet[4][2] = {{600, 500}, {0, 0}, {600, 0}, {0, 500}};
        const int lines[4][2] = {{2, 2}, {1, 1}, {2, 1}, {1, 2}};   // X line, Y line
        std::vector<std::array<float, 3>> xyz;
        for (int k = 0; k < 4; ++k) xyz.push_back({feet[k][0], feet[k][1], 350});
        for (int k = 0; k < 4; ++k) xyz.push_back({feet[k][0], feet[k][1], 0});
        xyz.push_back({900, 900, 0});
        xyz.push_back({5, 5, 5});
        s = storefix::with_nodes(xyz, 9);
        s.counts.n_storey = 1;
        s.counts.n_level = 2;
        s.counts.n_x_line = 2;
        s.counts.n_y_line = 2;
        for (int k = 0; k < 4; ++k) {
            for (int n : {k + 1, k + 5}) {
                s.node(n).x_line = lines[k][0];
                s.node(n).y_line = lines[k][1];
            }
            s.node(k + 1).storey = 2;
            s.node(k + 5).storey = 1;
            set_member(s, k + 1, k + 5, k + 1, code(1, 1, lines[k][0], lines[k][1]));
        }
        s.node(9).storey = s.node(9).x_line = s.node(9).y_line = 1;
        s.node(10).state = -1;
        s.node(10).storey = s.node(10).x_line = s.node(10).y_line = 1;
        s.node(1).fixity[0] = -(10 * 3 + 1);      // u of node 1 tied to u of node 3
        s.node(2).fixity[1] = -(10 * 10 + 2);     // tied to the deleted node: released
        set_member(s, 5, 1, 3, code(3, 2, 2, 1));   // Y beam on X line 2
        set_member(s, 6, 2, 3, code(2, 2, 1, 1));   // X beam on Y line 1
        set_member(s, 7, 4, 1, code(2, 2, 1, 2));   // X beam on Y line 2
        set_member(s, 8, 2, 4, code(7, 2, 1, 1));   // a wall with its panel corners
        s.member(8).wall_corner[0] = 2;
        s.member(8).wall_corner[1] = 4;
        s.member(8).wall_corner[2] = 8;
        s.member(8).wall_corner[3] = 6;
        set_member(s, 9, 2, 1, code(8, 2, 1, 1));   // floor member of the roof panel
        s.counts.n_member = 10;
        set_member(s, 10, 5, 6, code(4, 1, 1, 1));  // a deleted brace
        s.member(10).state = -1;
        // The roof floor record after the deleted brace's would-be panel.
        s.counts.n_floor = 2;
        s.counts.n_floor_node = 4;
        s.floor_array[0] = {0, 4, 1, 9, 12.0f, 0.0f};
        s.floor_array[1] = {0, 0, -1, 10, 0.0f, 0.0f};
        const std::int32_t corners[4] = {2, 3, 1, 4};
        std::copy(std::begin(corners), std::end(corners), s.floor_node_list.begin());
    }
};

std::array<float, 3> at(const mw::ModelStore& s, int n) { return {s.node(n).x, s.node(n).y, s.node(n).z}; }

TEST(RenumberModel, EveryReferenceFollowsItsRecord)
{
    Frame f;
    mw::ModelStore& s = f.s;
    // What each member stands on, by its code, before.
    std::map<std::int32_t, std::array<std::array<float, 3>, 2>> ends;
    for (int m = 1; m <= 9; ++m) ends[s.member(m).code] = {at(s, s.member(m).i_node), at(s, s.member(m).j_node)};
    std::vector<std::array<float, 3>> wall_before, floor_before;
    for (std::int32_t w : s.member(8).wall_corner) wall_before.push_back(at(s, w));
    for (int k = 0; k < 4; ++k) floor_before.push_back(at(s, s.floor_node_list[std::size_t(k)]));
    const auto tied_to = at(s, 3);

    const mw::RenumberOptions options{0, 1, 1, 1, 1, 1, 0, 0};
    int status = -1;
    mw::RENUMBER_MODEL(s, options, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(s.counts.n_member, 9);
    ASSERT_EQ(s.counts.n_node, 8);   // the free node and the deleted node are gone

    // Nodes in grid order: X line fastest, then Y line, then storey.
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s.node(n).storey, (n - 1) / 4 + 1);
        EXPECT_EQ(s.node(n).y_line, ((n - 1) / 2) % 2 + 1);
        EXPECT_EQ(s.node(n).x_line, (n - 1) % 2 + 1);
    }
    // Members: X beams, Y beams, columns, then the rest.
    const int kinds[9] = {2, 2, 3, 1, 1, 1, 1, 7, 8};
    for (int m = 1; m <= 9; ++m) {
        SCOPED_TRACE(m);
        const mw::MemberRecord& r = s.member(m);
        EXPECT_EQ(dyn::decode_member_code(r.code).kind, kinds[m - 1]);
        ASSERT_TRUE(r.i_node >= 1 && r.i_node <= 8 && r.j_node >= 1 && r.j_node <= 8);
        const auto& e = ends.at(r.code);
        EXPECT_EQ(at(s, r.i_node), e[0]);
        EXPECT_EQ(at(s, r.j_node), e[1]);
    }
    const mw::MemberRecord& wall = s.member(8);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(at(s, wall.wall_corner[k]), wall_before[std::size_t(k)]);
    EXPECT_EQ(s.floor_array[0].panel_member, 9);
    EXPECT_EQ(dyn::decode_member_code(s.member(s.floor_array[0].panel_member).code).kind, 8);
    EXPECT_EQ(s.floor_array[1].panel_member, 0);          // its member was removed
    for (int k = 0; k < 4; ++k) EXPECT_EQ(at(s, s.floor_node_list[std::size_t(k)]), floor_before[std::size_t(k)]);
    // Node 1 (a head) is now node 8 on X2 Y2; its link names node 3's new number.
    int head = 0;
    for (int n = 1; n <= 8; ++n)
        if (s.node(n).fixity[0] < -10) head = n;
    ASSERT_NE(head, 0);
    const int tied = -s.node(head).fixity[0] / 10;
    EXPECT_EQ(-s.node(head).fixity[0] % 10, 1);
    EXPECT_EQ(at(s, tied), tied_to);
    for (int n = 1; n <= 8; ++n) EXPECT_GE(s.node(n).fixity[1], -10) << n;   // the link to the dropped node is freed
}

TEST(RenumberModel, ColumnsFirstAndOtherGridOrders)
{
    Frame f;
    mw::ModelStore& s = f.s;
    const mw::RenumberOptions options{2, 1, 1, 1, 1, 1, 1, 0};
    int status = -1;
    mw::RENUMBER_MODEL(s, options, status);
    ASSERT_EQ(status, 0);
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(dyn::decode_member_code(s.member(m).code).kind, 1) << m;
    // Storey fastest, then X line, then Y line.
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s.node(n).storey, (n - 1) % 2 + 1);
        EXPECT_EQ(s.node(n).x_line, ((n - 1) / 2) % 2 + 1);
        EXPECT_EQ(s.node(n).y_line, (n - 1) / 4 + 1);
    }
}

TEST(RenumberModel, OffTheGridRefusesBeforeAnyChange)
{
    struct Case { const char* what; void (*spoil)(mw::ModelStore&); mw::RenumberOptions options; };
    const Case cases[] = {
        {"node without a storey", [](mw::ModelStore& s) { s.node(3).storey = 0; }, {0, 1, 1, 1, 0, 1, 0, 0}},
        {"node past the lines", [](mw::ModelStore& s) { s.node(3).x_line = 3; }, {0, 1, 1, 1, 0, 1, 0, 0}},
        {"member with a plain number", [](mw::ModelStore& s) { s.member(2).code = 77; }, {0, 1, 1, 1, 1, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Frame f;
        k.spoil(f.s);
        const int members = f.s.counts.n_member, nodes = f.s.counts.n_node;
        const mw::NodeRecord first = f.s.node(1);
        int status = -1;
        mw::RENUMBER_MODEL(f.s, k.options, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(f.s.counts.n_member, members);
        EXPECT_EQ(f.s.counts.n_node, nodes);
        EXPECT_EQ(f.s.node(1).x, first.x);
        EXPECT_EQ(f.s.node(10).state, -1);
    }
    // Without a sort the same model renumbers: nothing needs the grid.
    Frame f;
    f.s.node(3).storey = 0;
    int status = -1;
    mw::RENUMBER_MODEL(f.s, {0, 1, 1, 1, 0, 0, 0, 0}, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(f.s.counts.n_node, 8);
}

TEST(RenumberModel, ADeletedNodeADeletedMemberStillUsesIsKept)
{
    Frame f;
    f.s.node(5).state = -1;          // foot of column 1, and an end of the deleted brace
    f.s.member(1).state = -1;
    int status = -1;
    mw::RENUMBER_MODEL(f.s, {0, 1, 0, 0, 0, 0, 0, 0}, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(f.s.counts.n_node, 9);   // only node 10 is dropped
    EXPECT_EQ(f.s.node(5).state, 0);
}

}  // namespace
