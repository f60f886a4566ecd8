// The joint display of the whole model and the element replacement of a
// group of members, on small stores with hand-made codes.
#include <gtest/gtest.h>

#include <vector>

#include "modelwork/solid/model_kernels.h"
#include "structure/model/member_code.h"

namespace {

std::vector<int> joints(const std::vector<mw::NodeRecord>& nodes, int n)
{
    std::vector<int> v;
    for (int k = 0; k < n; ++k) v.push_back(nodes[std::size_t(k)].joint_display);
    return v;
}

TEST(SetJointDisplay, ByChoice)
{
    std::vector<mw::NodeRecord> nodes(6);   // room beyond the five nodes
    std::vector<mw::GridNodeRecord> grid(4);
    grid[0].node = 2;
    grid[1].node = 0;    // no node at this grid point
    grid[2].node = 2;    // the same node twice
    grid[3].node = 9;    // outside the nodes
    struct Case { int choice; int grid_nodes; std::vector<int> before, after; };
    const Case cases[] = {
        {0, 4, {1, 1, 0, 1, 1}, {0, 0, 0, 0, 0}},
        {1, 4, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {2, 4, {1, 1, 1, 1, 1}, {0, 1, 0, 0, 0}},
        {2, 0, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},   // no grid nodes: all cleared
        {3, 4, {1, 0, 1, 0, 1}, {1, 0, 1, 0, 1}},   // outside 0..2: untouched
        {-1, 4, {1, 0, 1, 0, 1}, {1, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 5; ++k) nodes[std::size_t(k)].joint_display = c.before[std::size_t(k)];
        nodes[5].joint_display = 7;
        int status = -1;
        mw::SET_JOINT_DISPLAY(c.choice, status, 5, c.grid_nodes, nodes, grid);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(joints(nodes, 5), c.after) << "choice " << c.choice;
        EXPECT_EQ(nodes[5].joint_display, 7);
    }
}

std::int32_t code(int kind, int storey, int x_line, int y_line)
{
    std::int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, y_line, x_line, 0, storey, kind);
    return c;
}

TEST(ReplaceMemberElement, FiltersCountAndReplace)
{
    // Members of element 3: an X beam (kind 2) storey 2, X line 1, Y line 4;
    // a column (kind 1) storey 2, X line 5, Y line 4; a plain number; a
    // deleted X beam; and one X beam of element 4.
    std::vector<mw::MemberRecord> members(6);
    const std::int32_t codes[5] = {code(2, 2, 1, 4), code(1, 2, 5, 4), 123, code(2, 2, 1, 4), code(2, 2, 1, 4)};
    const int elements[5] = {3, 3, 3, 3, 4};
    for (int k = 0; k < 5; ++k) members[std::size_t(k)].code = codes[k], members[std::size_t(k)].element = elements[k];
    members[3].state = -1;
    mw::ModelCounts counts;
    counts.n_member = 5;
    counts.n_element = 4;
    const std::vector<mw::ElementRecord> none;
    struct Case { int kind, part1_filter, part1, part_filter, part; int count; };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 3},   // every live member of element 3
        {1, 0, 0, 0, 0, 1},   // X beams
        {3, 0, 0, 0, 0, 1},   // columns
        {2, 0, 0, 0, 0, 0},   // Y beams
        {0, 1, 2, 0, 0, 2},   // storey 2 (the plain number has parts 0)
        {0, 1, 0, 0, 0, 1},   // storey 0: the plain number
        {0, 0, 0, 1, 4, 2},   // Y line 4
        {0, 0, 0, 2, 5, 1},   // X line 5
        {1, 1, 2, 2, 1, 1},   // all three
    };
    for (const Case& c : cases) {
        int count = -2;
        mw::REPLACE_MEMBER_ELEMENT(counts, members, none, 0, 3, 9, count, c.kind, c.part1_filter, c.part1,
                                   c.part_filter, c.part);
        EXPECT_EQ(count, c.count) << c.kind << " " << c.part1_filter << " " << c.part_filter;
    }
    for (const auto& m : members) EXPECT_NE(m.element, 9);   // counting changes nothing

    int count = 0;
    mw::REPLACE_MEMBER_ELEMENT(counts, members, none, 1, 3, 9, count, 3, 0, 0, 0, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(members[1].element, 9);
    EXPECT_EQ(members[0].element, 3);
    EXPECT_EQ(members[3].element, 3);   // deleted: untouched

    counts.n_member = 0;
    mw::REPLACE_MEMBER_ELEMENT(counts, members, none, 0, 3, 9, count, 0, 0, 0, 0, 0);
    EXPECT_EQ(count, -1);
    counts.n_member = 5;
    counts.n_element = 0;
    mw::REPLACE_MEMBER_ELEMENT(counts, members, none, 0, 3, 9, count, 0, 0, 0, 0, 0);
    EXPECT_EQ(count, -1);
}

}  // namespace
