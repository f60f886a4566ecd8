// Consecutive elements: members made together over an arbitrary-model
// element step through the next elements while the models' consecutive
// numbers rise (or fall, turning each member), worked out by hand.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "modelwork/editing/registration.h"
#include "modelwork/store/model_tables.h"

namespace {

using namespace mw;

TEST(AssignConsecutiveElements, StepsAgainstHandValues)
{
    // Elements 1..5: models 51, 52, 53, an ordinary type 10, model 54.
    std::vector<ElementRecord> elements(5);
    const int types[] = {51, 52, 53, 10, 54};
    for (int k = 0; k < 5; ++k) elements[std::size_t(k)].m_type = types[k];
    struct Case {
        const char* what;
        std::vector<int> numbers;   // consecutive numbers of models 51.. (index 0 = 51)
        int element, members;
        std::vector<int> expected;
        std::vector<bool> turned;
    };
    const Case cases[] = {
        {"rising", {1, 2, 3}, 1, 3, {1, 2, 3}, {false, false, false}},
        {"rising into an ordinary element keeps the last", {1, 2, 3}, 1, 5, {1, 2, 3, 3, 3}, {}},
        {"falling turns every member that steps", {1, 2, 3}, 3, 4, {3, 2, 1, 3}, {true, true, true, false}},
        {"not rising keeps the element", {1, 1, 3}, 1, 3, {1, 1, 1}, {}},
        {"no consecutive number", {0, 2, 3}, 1, 3, {1, 1, 1}, {}},
        {"an ordinary element", {1, 2, 3}, 4, 3, {4, 4, 4}, {}},
        {"one member", {1, 2, 3}, 1, 1, {1}, {}},
        {"an element past the count", {1, 2, 3}, 9, 3, {9, 9, 9}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConsecutiveNumbers table{};
        for (std::size_t k = 0; k < c.numbers.size(); ++k) table[k + 1] = c.numbers[k];
        // Two members already there, then the new ones, all of element E.
        std::vector<MemberRecord> members(std::size_t(2 + c.members));
        for (std::size_t k = 0; k < members.size(); ++k) {
            members[k].i_node = int(10 * k + 1), members[k].j_node = int(10 * k + 2);
            members[k].element = k < 2 ? 77 : c.element;
        }
        const int n_member = int(members.size());
        ASSIGN_CONSECUTIVE_ELEMENTS(c.members, members, elements, table, n_member, 5);
        EXPECT_EQ(members[0].element, 77);
        EXPECT_EQ(members[1].element, 77);
        for (int k = 0; k < c.members; ++k) {
            SCOPED_TRACE(k);
            const MemberRecord& m = members[std::size_t(2 + k)];
            EXPECT_EQ(m.element, c.expected[std::size_t(k)]);
            const bool turned = !c.turned.empty() && c.turned[std::size_t(k)];
            const int base = 10 * (2 + k);
            EXPECT_EQ(m.i_node, turned ? base + 2 : base + 1);
            EXPECT_EQ(m.j_node, turned ? base + 1 : base + 2);
        }
    }
}

}  // namespace
