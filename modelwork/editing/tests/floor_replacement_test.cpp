// The floor replacement: a 600 x 500 panel picked clockwise from its corner
// at the origin. Braces lie on the diagonals 1-3 and 2-4, shear elements on
// the sides 1->2 and 4->3 (the second running the way of the first), as
// the geometry gives them; the floor records and their corner list are
// checked word by word, refused and half-picked floors leave nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_fixture.h"
#include "modelwork/editing/creation.h"
#include "modelwork/editing/floor_replacement.h"
#include "modelwork/editing/undo.h"

namespace {

using namespace mw;

const char* const CORNER_ERROR = " !! 節点選択エラーです。４節点の指定をやり直してください。";

struct Floor : testing::Test {
    void SetUp() override
    {
        s = test::grid_model(2, 2, 1, 4);
        const float xy[4][2] = {{0, 0}, {600, 0}, {600, 500}, {0, 500}};
        for (int k = 0; k < 4; ++k) {
            NodeRecord& n = s.node_array[std::size_t(k)];
            n.x = xy[k][0], n.y = xy[k][1], n.z = 350;
            n.window_x = 10 + xy[k][0] / 5, n.window_y = 200 - xy[k][1] / 5;
            n.storey = 2, n.x_line = 1 + (k == 1 || k == 2), n.y_line = 1 + (k >= 2);
        }
        s.element_array.resize(1);
        s.element_array[0].section[12] = 12.5f;
        s.counts.n_element = 1;
        s.undo_log.resize(8);
        s.counts.undo_capacity = 8;
        ctx.settings.element = 1;
        ctx.settings.floor_value = 30;
        ctx.creation.grid_node_mode = 0;
    }
    // Presses on the given nodes' window points; whether the last completed four.
    bool pick(std::initializer_list<int> nodes)
    {
        bool complete = false;
        for (int n : nodes) {
            const NodeRecord& r = s.node_array[std::size_t(n - 1)];
            const FloorPickOutcome out = pick_floor_node(f, s, int(r.window_x), int(r.window_y));
            EXPECT_EQ(out.marks.point, n);
            complete = out.complete;
        }
        return complete;
    }
    std::pair<int, int> ends(int m) const
    {
        return {s.member_array[std::size_t(m - 1)].i_node, s.member_array[std::size_t(m - 1)].j_node};
    }
    ModelStore s;
    EditContext ctx;
    FloorPick f;
};

TEST(CreateFloorPair, ListsTwoMembersFromTheFourCorners)
{
    ModelCounts c;
    c.n_node = 8;
    CreationList list;
    int n_new = -1, n_members = -1, status = -1;
    const int corners[4] = {5, 7, 6, 8};
    CREATE_FLOOR_PAIR(corners, c, n_new, n_members, list, status);
    ASSERT_EQ(status, GENERATION_OK);
    EXPECT_EQ(n_new, 0);
    EXPECT_EQ(n_members, 2);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(list.entries[std::size_t(k)].is_new, 0);
        EXPECT_EQ(list.entries[std::size_t(k)].node, corners[k - 1]);
    }
    EXPECT_EQ(list.refs[1].grid_node, 0);
    EXPECT_EQ(list.refs[1].sequence, 1);
    EXPECT_EQ(list.refs[2].grid_node, 5);
    EXPECT_EQ(list.refs[3].sequence, 2);
    EXPECT_EQ(list.refs[4].grid_node, 5);
    const int outside[4] = {5, 7, 6, 9};
    CREATE_FLOOR_PAIR(outside, c, n_new, n_members, list, status);
    EXPECT_EQ(status, GENERATION_NODE_ERROR);
    EXPECT_EQ(n_members, 0);
}

TEST_F(Floor, BracesOnTheDiagonalsAndARecordPerFloor)
{
    FloorOutcome start = floor_command(f, s, ctx, 1, 1);
    ASSERT_EQ(start.messages.size(), 1u);
    EXPECT_EQ(start.messages[0], "床ブレース置換用データの登録処理を実施します。\n時計回りに４節点を指定してください");
    EXPECT_EQ(f.kind, 1);
    ASSERT_GE(s.floor_array.size(), 1u);
    EXPECT_EQ(s.floor_array[0].state, 1);
    EXPECT_EQ(s.floor_array[0].first, 0);
    EXPECT_EQ(s.floor_array[0].panel_member, 1);
    EXPECT_FLOAT_EQ(s.floor_array[0].thickness, 12.5f);
    EXPECT_FLOAT_EQ(s.floor_array[0].offset, 30.0f);

    EXPECT_FALSE(pick({1, 2, 3}));
    EXPECT_TRUE(pick({4}));
    const FloorOutcome done = floor_command(f, s, ctx, 1, 1);
    EXPECT_TRUE(done.changed);
    EXPECT_TRUE(done.messages.empty());
    ASSERT_EQ(s.counts.n_member, 2);
    EXPECT_EQ(ends(1), std::make_pair(1, 3));
    EXPECT_EQ(ends(2), std::make_pair(2, 4));
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(s.member_array[std::size_t(m - 1)].kind, 8);
        EXPECT_EQ(s.member_array[std::size_t(m - 1)].elastic, -1);
        EXPECT_EQ(s.member_array[std::size_t(m - 1)].state, 1);
    }
    EXPECT_EQ(s.counts.n_floor, 1);
    EXPECT_EQ(s.counts.n_floor_node, 4);
    EXPECT_EQ(s.floor_array[0].count, 4);
    EXPECT_EQ(std::vector<int>(s.floor_node_list.begin(), s.floor_node_list.begin() + 4),
              (std::vector<int>{1, 2, 3, 4}));
    // The next floor is ready behind it.
    EXPECT_EQ(s.floor_array[1].first, 4);
    EXPECT_EQ(s.floor_array[1].count, 0);
    EXPECT_EQ(s.floor_array[1].panel_member, 3);
    EXPECT_EQ(f.count, 0);
}

TEST_F(Floor, ShearElementsOnTwoSidesRunningOneWay)
{
    floor_command(f, s, ctx, 2, 1);
    EXPECT_TRUE(pick({1, 2, 3, 4}));
    floor_command(f, s, ctx, 2, 1);
    ASSERT_EQ(s.counts.n_member, 2);
    EXPECT_EQ(ends(1), std::make_pair(1, 2));
    EXPECT_EQ(ends(2), std::make_pair(4, 3));
    // Along members already there too: the same sides once more.
    EXPECT_TRUE(pick({1, 2, 3, 4}));
    floor_command(f, s, ctx, 2, 1);
    EXPECT_EQ(s.counts.n_member, 4);
    EXPECT_EQ(s.counts.n_floor, 2);
}

TEST_F(Floor, ARefusedOrHalfPickedFloorLeavesNothing)
{
    floor_command(f, s, ctx, 1, 1);
    EXPECT_TRUE(pick({1, 1, 2, 3}));
    const FloorOutcome refused = floor_command(f, s, ctx, 1, 1);
    EXPECT_EQ(refused.messages, std::vector<std::string>{CORNER_ERROR});
    EXPECT_EQ(s.counts.n_member, 0);
    EXPECT_EQ(s.counts.n_floor, 0);
    EXPECT_EQ(s.floor_array[0].count, 0);   // the corners were taken back
    EXPECT_EQ(f.count, 0);
    // The next four make the floor in the same record's slots.
    EXPECT_TRUE(pick({1, 2, 3, 4}));
    floor_command(f, s, ctx, 1, 1);
    EXPECT_EQ(s.counts.n_floor, 1);
    EXPECT_EQ(std::vector<int>(s.floor_node_list.begin(), s.floor_node_list.begin() + 4),
              (std::vector<int>{1, 2, 3, 4}));
    // A fifth press after four never runs past the record's four slots.
    EXPECT_TRUE(pick({1, 2, 3, 4}));
    pick({2});
    EXPECT_EQ(f.count, 1);
    EXPECT_EQ(s.floor_array[1].count, 1);
    EXPECT_EQ(s.floor_node_list[4], 2);
    // Ended half picked: not counted.
    EXPECT_EQ(end_floor_pick(f, 0), "床ブレース登録処理を中止します");
    EXPECT_EQ(f.kind, 0);
    EXPECT_EQ(s.counts.n_floor, 1);
    EXPECT_EQ(s.counts.n_floor_node, 4);
    EXPECT_EQ(end_floor_pick(f, 3), "床ブレース消去処理を中止します");
}

// Deleting a floor by mouse: the member picked and its partner go together
// (one undo entry), and the floor's record is marked deleted.
TEST_F(Floor, APressOnEitherMemberDeletesThePairAndItsFloor)
{
    floor_command(f, s, ctx, 2, 1);
    EXPECT_TRUE(pick({1, 2, 3, 4}));
    floor_command(f, s, ctx, 2, 1);
    ASSERT_EQ(s.counts.n_member, 2);   // 1-2 below, 4-3 above
    EditState st;
    st.EditMode = 14;
    // The upper member (the second of the pair) at its window midpoint.
    PickOutcome out = pick_delete(st, s, ctx, 70, 100);
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(s.member_array[0].state, -1);
    EXPECT_EQ(s.member_array[1].state, -1);
    EXPECT_EQ(s.floor_array[0].state, -1);
    ASSERT_TRUE(undo_last_edit(s));
    EXPECT_EQ(s.member_array[0].state, 0);
    EXPECT_EQ(s.member_array[1].state, 0);
    EXPECT_EQ(s.floor_array[0].state, 1);   // the floor comes back with its members
    // Nothing of kind 8 left to pick.
    s.member_array[0].state = s.member_array[1].state = -1;
    out = pick_delete(st, s, ctx, 70, 100);
    EXPECT_EQ(out.messages, std::vector<std::string>{" !! 床ブレース及ぶ床用せん断部材が存在しません。"});
    // A band deletes the members inside it and their floor.
    s.member_array[0].state = s.member_array[1].state = 1;
    s.floor_array[0].state = 1;
    const GroupOutcome band = group_delete(st, s, ctx, PickRect{0, 200, 0, 300});
    EXPECT_EQ(band.list, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.member_array[0].state, -1);
    EXPECT_EQ(s.floor_array[0].state, -1);
    EXPECT_EQ(group_delete(st, s, ctx, PickRect{0, 200, 0, 300}).messages,
              std::vector<std::string>{"!! 検索床ブレースはゼロです。処理をやり直して下さい。"});
    ASSERT_TRUE(undo_last_edit(s));
    EXPECT_EQ(s.member_array[0].state, 0);
    EXPECT_EQ(s.member_array[1].state, 0);
    EXPECT_EQ(s.floor_array[0].state, 1);
    // A floor deleted before (in the floor-data dialog) stays deleted when
    // the deletion of its members is undone.
    s.floor_array[0].state = -1;
    s.member_array[0].state = s.member_array[1].state = 1;
    ASSERT_EQ(group_delete(st, s, ctx, PickRect{0, 200, 0, 300}).list.size(), 2u);
    ASSERT_TRUE(undo_last_edit(s));
    EXPECT_EQ(s.member_array[0].state, 0);
    EXPECT_EQ(s.floor_array[0].state, -1);
}

}  // namespace
