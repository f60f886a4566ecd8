// Pick memories, the member chain and the mouse-button modes.
#include <gtest/gtest.h>

#include <vector>

#include "presenter/shell/pick_memory.h"

namespace {

using namespace dynview;

// The second argument stores with 1 and removes with 0. The result is 0 when the memory changed, 1
// when a duplicate or an absent number left it alone, and 2 when it is full.
TEST(PickMemory, MembersOnceNodesTwiceFiftyAtMost)
{
    PickMemory m;
    EXPECT_EQ(MemorizeMember(m, 1, 4), 0);
    EXPECT_EQ(MemorizeMember(m, 1, 4), 1);   // already there
    EXPECT_EQ(MemorizeMember(m, 0, 9), 1);   // not there
    EXPECT_EQ(MemorizeMember(m, 0, 4), 0);
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(MemorizeMember(m, 0, 4), 1);   // empty
    // Fifty stores fit only because the removals above left the memory empty.
    for (int k = 1; k <= 50; ++k) ASSERT_EQ(MemorizeMember(m, 1, k), 0);
    EXPECT_EQ(MemorizeMember(m, 1, 51), 2);  // the 51st
    EXPECT_EQ(m.count, 50);

    PickMemory n;
    EXPECT_EQ(MemorizeNode(n, 1, 7), 0);
    EXPECT_EQ(MemorizeNode(n, 1, 3), 0);
    EXPECT_EQ(MemorizeNode(n, 1, 7), 0);     // a node may be stored twice
    EXPECT_EQ(MemorizeNode(n, 0, 7), 0);     // and goes twice
    // Of the entries 7, 3, 7 both sevens are gone, so the 3 has moved down to index 0.
    ASSERT_EQ(n.count, 1);
    EXPECT_EQ(n.items[0], 3);
}

TEST(MemberChain, DirectionsFromSharedNodes)
{
    // Nodes per member: 1 (1-2), 2 (2-3), 3 (3-2), 4 (4-5), 5 (2-1).
    const std::vector<int32_t> ends = {1, 2, 2, 3, 3, 2, 4, 5, 2, 1};
    // A direction of 1 runs a member from its first node to its second, -1 the other way. In {1,
    // 2, 5} the pair 1, 2 first gives 2 a 1; the pair 2, 5 shares node 2, where both start, so 2
    // turns to -1 and 5 gets 1.
    struct Case { std::vector<int> members; int result; std::vector<int> kept; std::vector<int> dirs; };
    const Case cases[] = {
        {{1, 2}, 0, {1, 2}, {1, 1}},
        {{1, 3}, 0, {1, 3}, {1, -1}},
        {{1, 4}, 0, {1, 4}, {1, 1}},          // no shared node: the last runs +1
        {{3, 0, 99999}, 0, {3}, {1}},         // only valid members stay
        {{2, 1}, 0, {2, 1}, {-1, -1}},        // 2 starts at 2, 1 ends at 2
        {{1, 2, 5}, 0, {1, 2, 5}, {1, -1, 1}},   // the second pair overwrites 2's direction
        {{0, -2}, -1, {}, {}},
        {{}, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chain of " << c.members.size());
        MemberChain chain;
        // The count goes in as the length of the list and comes back as the number of members
        // kept.
        chain.count = int(c.members.size());
        for (std::size_t i = 0; i < c.members.size(); ++i) chain.members[i] = c.members[i];
        // Member k has its nodes at ends[2k - 2] and ends[2k - 1], so numbers outside 1 to 5 must
        // be dropped before any lookup.
        ASSERT_EQ(OrderMemberChain(chain, 5, ends), c.result);
        if (c.result != 0) continue;
        ASSERT_EQ(chain.count, int(c.kept.size()));
        for (std::size_t i = 0; i < c.kept.size(); ++i) {
            EXPECT_EQ(chain.members[i], c.kept[i]);
            EXPECT_EQ(chain.directions[i], c.dirs[i]) << i;
        }
    }
}

TEST(MouseModes, KeysAndMemoryInputChooseTheAction)
{
    EXPECT_EQ(LeftButtonMode(true, true, false), 1);   // Ctrl wins
    EXPECT_EQ(LeftButtonMode(true, false, true), 2);
    EXPECT_EQ(LeftButtonMode(false, true, true), 3);
    EXPECT_EQ(LeftButtonMode(false, false, false), -1);
    // With both keys down and memory 0 the mode is 1, as for Ctrl alone. Shift with memory 1 gives
    // 3, but 100 once fibre and section are both set.
    struct Case { bool shift, ctrl; int memory; bool fibre, section; int mode; };
    const Case cases[] = {
        {false, false, 0, false, false, 2}, {true, false, 0, false, false, 0}, {false, true, 0, false, false, 1},
        {true, false, 1, false, false, 3},  {true, false, 2, false, false, 4}, {true, false, 3, false, false, 8},
        {false, true, 1, false, false, 5},  {false, true, 2, false, false, 6}, {false, true, 3, false, false, 9},
        {false, false, 2, false, false, 7}, {true, false, 1, true, true, 100}, {true, true, 0, false, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RightButtonMode(c.shift, c.ctrl, c.memory, c.fibre, c.section), c.mode)
            << c.shift << c.ctrl << c.memory;
    // The colon is the full-width character; an ASCII one would fail the comparison.
    EXPECT_EQ(EndMemoryInputText(MEMORY_MEMBERS, 3), " Stop memory in. Total members：3 ");
    EXPECT_EQ(EndMemoryInputText(MEMORY_NODES, 0), " Stop memory in. Total points：0 ");
}

}  // namespace
