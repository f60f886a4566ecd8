// The update of the model's data: deleted records that nothing uses are
// removed, the kept ones renumbered, and every reference follows them.
#include <gtest/gtest.h>

#include "modelwork/store/model_compaction.h"
#include "structure/model/member_code.h"

namespace {

// Five nodes on a line, four members between them, three elements (two of
// fibre type sharing section 2), three special sections with parts and
// parameters, a floor member with its floor record.
mw::ModelStore model()
{
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    mw::ModelCounts& c = s.counts;
    c.n_node = 5;
    c.n_member = 4;
    c.n_element = 3;
    c.n_fiber_section = 3;
    c.n_fiber_part = 6;
    c.n_section_param = 3;
    mw::alloc_model_arrays(s, 0);
    for (int n = 1; n <= 5; ++n) s.node(n).x = 100.0f * n;
    for (int m = 1; m <= 4; ++m) {
        s.member(m).i_node = m;
        s.member(m).j_node = m + 1;
        s.member(m).element = 1;
    }
    std::int32_t floor = 0;
    dyn::ENCODE_MEMBER_CODE(floor, 1, 1, 0, 1, 8);
    s.member(4).code = floor;
    s.member(4).element = 2;
    s.element(1).m_type = 1;
    s.element(2).m_type = 11;
    s.element(2).refs[0] = 2;
    s.element(2).refs[1] = 3;
    s.element(3).m_type = 11;
    s.element(3).refs[0] = 1;
    s.element(3).refs[1] = 2;
    // Section k: parts at 2(k-1), 2(k-1)+1; parameter k.
    for (int k = 1; k <= 3; ++k) {
        mw::FiberSectionRecord& r = s.fiber_section_array[std::size_t(k - 1)];
        r.values[0] = 2;
        r.values[18] = float(k);
        r.values[19] = float(2 * (k - 1));
        s.section_param_array[std::size_t(k - 1)].values[0] = 10.0f * k;
    }
    for (int p = 0; p < 6; ++p) s.fiber_part_array[std::size_t(p)].values[1] = float(p + 1);
    c.n_floor = 2;
    s.floor_array[0].panel_member = 4;
    s.floor_array[0].state = 1;
    s.floor_array[1].panel_member = 2;
    s.floor_array[1].state = 1;
    return s;
}

TEST(CompactModelData, NothingDeletedKeepsEveryNumber)
{
    mw::ModelStore s = model();
    const mw::ModelStore before = s;
    mw::COMPACT_MODEL_DATA(s);
    EXPECT_EQ(s.counts.n_node, 5);
    EXPECT_EQ(s.counts.n_member, 4);
    EXPECT_EQ(s.counts.n_element, 3);
    EXPECT_EQ(s.counts.n_fiber_section, 3);
    EXPECT_EQ(s.member(4).element, 2);
    EXPECT_EQ(s.floor_array[0].panel_member, 4);
    EXPECT_EQ(s.floor_array[0].state, before.floor_array[0].state);
}

TEST(CompactModelData, DeletedRecordsGoAndEveryReferenceFollows)
{
    mw::ModelStore s = model();
    s.node(1).state = -1;          // still used by member 1: shown again
    s.member(2).state = -1;        // removed; node 3 stays through member 3
    s.node(5).state = -1;          // used only by member 4... which stays
    s.element(1).state = -1;       // used: revived
    s.element(3).state = -1;       // unused: dropped with section 1; section 2 stays (element 2)
    s.node(2).fixity[0] = -(10 * 4 + 1);
    mw::COMPACT_MODEL_DATA(s);
    EXPECT_EQ(s.counts.n_node, 5);
    EXPECT_EQ(s.node(1).state, 0);
    EXPECT_EQ(s.node(5).state, 0);
    ASSERT_EQ(s.counts.n_member, 3);
    EXPECT_EQ(s.member(2).i_node, 3);          // the old member 3
    EXPECT_EQ(s.member(3).element, 2);
    EXPECT_EQ(s.floor_array[0].panel_member, 3);
    EXPECT_EQ(s.floor_array[1].panel_member, 0);   // its member is gone
    ASSERT_EQ(s.counts.n_element, 2);
    EXPECT_EQ(s.element(1).state, 0);
    // Sections 2 and 3 become 1 and 2, their parts and parameters with them.
    ASSERT_EQ(s.counts.n_fiber_section, 2);
    EXPECT_EQ(s.element(2).refs[0], 1);
    EXPECT_EQ(s.element(2).refs[1], 2);
    ASSERT_EQ(s.counts.n_fiber_part, 4);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(s.fiber_part_array[std::size_t(p)].values[1], float(p + 3)) << p;
    EXPECT_EQ(s.fiber_section_array[0].values[19], 0.0f);
    EXPECT_EQ(s.fiber_section_array[1].values[19], 2.0f);
    ASSERT_EQ(s.counts.n_section_param, 2);
    EXPECT_EQ(s.section_param_array[0].values[0], 20.0f);
    EXPECT_EQ(s.fiber_section_array[1].values[18], 2.0f);
    EXPECT_EQ(s.node(2).fixity[0], -(10 * 4 + 1));
}

TEST(CompactModelData, DroppedNodesMoveTheNumbersThatNameThem)
{
    mw::ModelStore s = model();
    s.member(1).state = -1;
    s.node(1).state = -1;          // used only by the deleted member: dropped
    s.node(3).fixity[2] = -(10 * 1 + 3);   // linked to the dropped node: freed
    s.node(2).fixity[0] = -(10 * 5 + 1);
    s.counts.n_floor_node = 2;
    s.floor_array[0].first = 0;
    s.floor_array[0].count = 2;
    s.floor_node_list[0] = 5;
    s.floor_node_list[1] = 2;
    // Grid points standing on nodes 1 (dropped), 3 and 5, and one on none;
    // the grid nodes came from the file.
    s.counts.grid_node_state = 4;
    s.grid_nodes.resize(4);
    const int grid_node_before[4] = {1, 3, 5, 0};
    for (int g = 0; g < 4; ++g) s.grid_nodes[std::size_t(g)].node = grid_node_before[g];
    mw::COMPACT_MODEL_DATA(s);
    ASSERT_EQ(s.counts.n_node, 4);
    EXPECT_EQ(s.node(1).x, 200.0f);
    EXPECT_EQ(s.member(1).i_node, 1);          // old member 2 from old node 2
    EXPECT_EQ(s.node(1).fixity[0], -(10 * 4 + 1));
    EXPECT_EQ(s.node(2).fixity[2], 0);
    EXPECT_EQ(s.floor_node_list[0], 4);
    EXPECT_EQ(s.floor_node_list[1], 1);
    const int grid_node_after[4] = {0, 2, 4, 0};
    for (int g = 0; g < 4; ++g) EXPECT_EQ(s.grid_nodes[std::size_t(g)].node, grid_node_after[g]) << g;
}

}  // namespace
