// The joint display of the whole model on a small store.
#include <gtest/gtest.h>

#include <vector>

#include "modelwork/solid/model_kernels.h"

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

}  // namespace
