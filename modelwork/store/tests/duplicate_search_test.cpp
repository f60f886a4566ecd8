// The search for coincident nodes and doubled members, its dialog texts,
// and the node attributes the check highlights.
#include <gtest/gtest.h>

#include "modelwork/store/duplicate_search.h"
#include "modelwork/store/tests/store_fixture.h"

namespace {

TEST(DuplicateSearch, NodesWithinAThousandthGroupUnderTheirLowestNumber)
{
    std::vector<std::array<float, 3>> xyz(13, {0, 0, 0});
    for (int n = 0; n < 13; ++n) xyz[std::size_t(n)] = {100.0f * n, 0, 0};
    // Indices are one below node numbers: 4, 8 and 11 are nodes 5, 9 and 12.
    xyz[8] = xyz[11] = xyz[4];                    // nodes 5, 9, 12
    // The two near misses bracket the tolerance: 0.0005 apart still counts as one point, 0.002
    // apart does not.
    xyz[6] = {xyz[1][0] + 0.0005f, 0, 0};         // node 7 beside node 2: the same point
    xyz[10] = {xyz[2][0] + 0.002f, 0, 0};         // node 11 beside node 3: not
    mw::ModelStore s = storefix::with_nodes(xyz);
    int count = -1;
    std::vector<mw::DuplicateGroup> groups;
    mw::FIND_DUPLICATE_NODES(s, count, groups, 10);
    ASSERT_EQ(count, 2);
    // A group is the multiplicity followed by up to ten numbers in ascending order, padded with
    // zeros. Groups come in the order of their lowest number, 2 before 5.
    EXPECT_EQ(groups[0], (mw::DuplicateGroup{2, 2, 7, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(groups[1], (mw::DuplicateGroup{3, 5, 9, 12, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mw::duplicate_heading(false, count), "多重節点数は  2　です");
    EXPECT_EQ(mw::duplicate_row(2, groups[1]),
              " 2:多重度 3 :[   5 :   9 :  12 :   0 :   0 :   0 :   0 :   0 :   0 :   0 ]");
}

TEST(DuplicateSearch, TwelveAtOnePointAndMoreGroupsThanListed)
{
    mw::ModelStore s = storefix::with_nodes(std::vector<std::array<float, 3>>(12, {1, 2, 3}));
    int count = -1;
    std::vector<mw::DuplicateGroup> groups;
    mw::FIND_DUPLICATE_NODES(s, count, groups, 10);
    ASSERT_EQ(count, 2);
    // A group has room for ten numbers. With twelve nodes at one point the first group is full and
    // reports 11, one more than it lists, and the two nodes left over open a second group of their
    // own.
    EXPECT_EQ(groups[0], (mw::DuplicateGroup{11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(groups[1], (mw::DuplicateGroup{2, 11, 12, 0, 0, 0, 0, 0, 0, 0, 0}));

    std::vector<std::array<float, 3>> pairs;
    // Pair k holds nodes 2k + 1 and 2k + 2, so the tenth and last listed group is 19 and 20.
    for (int k = 0; k < 12; ++k) pairs.insert(pairs.end(), {{float(k), 0, 0}, {float(k), 0, 0}});
    mw::ModelStore many = storefix::with_nodes(pairs);
    mw::FIND_DUPLICATE_NODES(many, count, groups, 10);
    // Twelve pairs exist, but the count stops at the limit plus one, 10 + 1 = 11. The heading
    // turns that value into "11 or more".
    EXPECT_EQ(count, 11);
    EXPECT_EQ(groups[9], (mw::DuplicateGroup{2, 19, 20, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mw::duplicate_heading(false, count), "多重節点数は 11　以上です");
    EXPECT_EQ(mw::duplicate_row(10, groups[9]).substr(0, 3), "10:");

    mw::ModelStore one = storefix::with_nodes({{0, 0, 0}});
    mw::FIND_DUPLICATE_NODES(one, count, groups, 10);
    EXPECT_EQ(count, 0);
}

TEST(DuplicateSearch, MembersOnTheSameEndsEitherWay)
{
    // All eight nodes share one point, so the members must be compared by node number; a
    // comparison by coordinates would put all of them into one group.
    mw::ModelStore s = storefix::with_nodes(std::vector<std::array<float, 3>>(8, {0, 0, 0}), 8);
    for (int m = 1; m <= 8; ++m) {
        s.member(m).i_node = m;
        // The members form a closed ring, member 8 running from 8 back to 1, and no two share both
        // ends until members 3 and 8 are changed below.
        s.member(m).j_node = m % 8 + 1;
    }
    s.member(3).i_node = 4, s.member(3).j_node = 7;
    s.member(8).i_node = 7, s.member(8).j_node = 4;
    int count = -1;
    std::vector<mw::DuplicateGroup> groups;
    mw::FIND_DUPLICATE_MEMBERS(s, count, groups, 10);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(groups[0], (mw::DuplicateGroup{2, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mw::duplicate_heading(true, 1), "多重設定部材は  1　です");
    EXPECT_EQ(mw::duplicate_none_message(true), " 多重に設定されている部材はありません。");
}

}  // namespace
