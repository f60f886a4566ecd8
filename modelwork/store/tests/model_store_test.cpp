// The store's arrays: capacities from the counts, the fullness test, growth
// by steps, the section type classes, and the member kinds and node grid
// positions derived from the member codes.
#include <gtest/gtest.h>

#include <vector>

#include "modelwork/store/model_store.h"
#include "structure/model/member_code.h"

namespace {

mw::ModelStore fresh(int nodes = 0, int fibre_parts = 0)
{
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    s.counts.n_node = nodes;
    s.counts.n_fiber_part = fibre_parts;
    EXPECT_EQ(mw::alloc_model_arrays(s, 0), 0);
    return s;
}

TEST(ModelStore, CapacitiesFollowTheCounts)
{
    const mw::ModelStore empty = fresh();
    const auto& cap = empty.counts.capacity;
    EXPECT_EQ(cap[mw::SLOT_NODE], 200);
    EXPECT_EQ(cap[mw::SLOT_ELEMENT], 200);
    EXPECT_EQ(cap[mw::SLOT_MEMBER], 200);
    EXPECT_EQ(cap[mw::SLOT_RO_MODEL], 200);
    EXPECT_EQ(cap[mw::SLOT_FIBER_SECTION], 200);
    EXPECT_EQ(cap[mw::SLOT_ELEMENT_REF], 200);
    EXPECT_EQ(cap[mw::SLOT_FIBER_PART], 1000);
    EXPECT_EQ(cap[mw::SLOT_MEMBER_MODEL], 100);
    EXPECT_EQ(empty.counts.aux_capacity, 40);
    EXPECT_EQ(cap[mw::SLOT_ARB_SECTION], 20);
    EXPECT_EQ(cap[mw::SLOT_ARB_PARAM], 160);
    EXPECT_EQ(cap[mw::SLOT_ARB_NAME], 200);
    EXPECT_EQ(empty.counts.undo_top, -1);
    EXPECT_EQ(empty.element_label_array.size(), empty.element_array.size());

    struct Case { int nodes, node_cap, parts, part_cap; };
    const Case cases[] = {{99, 200, 0, 1000}, {100, 300, 1000, 6000}, {250, 400, 99, 1000}};
    for (const Case& c : cases) {
        const mw::ModelStore s = fresh(c.nodes, c.parts);
        EXPECT_EQ(s.counts.capacity[mw::SLOT_NODE], c.node_cap) << c.nodes;
        EXPECT_EQ(s.node_array.size(), std::size_t(c.node_cap));
        EXPECT_EQ(s.counts.capacity[mw::SLOT_FIBER_PART], c.part_cap) << c.parts;
    }
}

TEST(ModelStore, FullnessAndGrowth)
{
    mw::ModelStore s = fresh();
    s.counts.n_node = 199;
    EXPECT_EQ(mw::model_array_full(s, mw::KIND_NODES, 1), 1);   // count + n reaches the capacity
    EXPECT_EQ(mw::model_array_full(s, mw::KIND_NODES, 0), 0);
    for (int kind : {9, 10, 11, 18, -1}) EXPECT_EQ(mw::model_array_full(s, kind, 0), 1) << kind;
    EXPECT_EQ(mw::model_array_full(s, mw::KIND_ELEMENT_REFS_ALONE, 200), 1);
    EXPECT_EQ(mw::model_array_full(s, mw::KIND_ELEMENT_REFS_ALONE, 199), 0);

    s.node_array[198].x = 7.0f;
    ASSERT_EQ(mw::grow_model_array(s, mw::KIND_NODES, 1), 1);
    EXPECT_EQ(s.counts.capacity[mw::SLOT_NODE], 400);            // by the step, 200
    EXPECT_EQ(s.node_array.size(), 400u);
    EXPECT_EQ(s.node_array[198].x, 7.0f);                        // contents kept
    ASSERT_EQ(mw::grow_model_array(s, mw::KIND_NODES, 500), 1);
    EXPECT_EQ(s.counts.capacity[mw::SLOT_NODE], 900);            // by n when above the step
    ASSERT_EQ(mw::grow_model_array(s, mw::KIND_ELEMENTS, 1), 1);
    EXPECT_EQ(s.element_label_array.size(), s.element_array.size());
    EXPECT_EQ(s.counts.capacity[mw::SLOT_ELEMENT], 300);
    ASSERT_EQ(mw::grow_model_array(s, mw::KIND_UNDO_LOG, 1), 1);
    EXPECT_EQ(s.counts.undo_capacity, 300);
    EXPECT_EQ(mw::grow_model_array(s, mw::KIND_AUX, 1), 0);      // names no array here
    EXPECT_EQ(mw::grow_model_array(s, mw::KIND_NODES, -5), 0);

    // Mode 1 grows what its count passed, and nothing else.
    const auto before = s.counts.capacity;
    EXPECT_EQ(mw::alloc_model_arrays(s, 1), 0);
    EXPECT_EQ(s.counts.capacity, before);
    s.counts.n_member = 450;
    EXPECT_EQ(mw::alloc_model_arrays(s, 1), 0);
    EXPECT_EQ(s.counts.capacity[mw::SLOT_MEMBER], 550);
    EXPECT_EQ(s.member_array.size(), 550u);

    EXPECT_EQ(mw::alloc_model_arrays(s, -1), 0);
    EXPECT_EQ(s.counts.n_node, 0);
    EXPECT_EQ(s.counts.n_member, 0);
    EXPECT_TRUE(s.node_array.empty());
    EXPECT_EQ(s.counts.growth_step[mw::SLOT_NODE], 200);         // the steps stay
}

TEST(ModelStore, SectionTypeClasses)
{
    struct Case { int code, cls; };
    const Case cases[] = {{11, 2}, {21, 2}, {31, 2}, {12, 3}, {22, 3}, {32, 3},
                          {51, 1}, {70, 1}, {50, 0}, {71, 0}, {13, 0}, {1, 0}};
    for (const Case& c : cases) EXPECT_EQ(mw::section_type_class(c.code), c.cls) << c.code;
}

std::int32_t code(int kind, int storey, int x, int y, int last = 0)
{
    std::int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, y, x, last, storey, kind);
    return c;
}

TEST(ModelStore, MemberKindsAndNodeGridPositions)
{
    mw::ModelStore s = fresh(6);
    s.counts.n_member = 5;
    const std::vector<mw::MemberRecord> members = [] {
        std::vector<mw::MemberRecord> m(5);
        m[0].i_node = 1, m[0].j_node = 2, m[0].code = code(1, 1, 2, 3);    // column storey 1, X2 Y3
        m[1].i_node = 2, m[1].j_node = 3, m[1].code = code(2, 2, 4, 5);    // X beam storey 2
        m[2].i_node = 4, m[2].j_node = 5, m[2].code = code(3, 3, 6, 7);    // Y beam only
        m[3].i_node = 5, m[3].j_node = 6, m[3].code = 1234;                // plain number
        m[4].i_node = 6, m[4].j_node = 99, m[4].code = code(1, 4, 1, 1);   // an end outside the nodes
        return m;
    }();
    std::copy(members.begin(), members.end(), s.member_array.begin());
    mw::SET_MEMBER_KINDS(s.counts.n_member, s.member_array);
    EXPECT_EQ(s.member(1).kind, 1);
    EXPECT_EQ(s.member(2).kind, 2);
    EXPECT_EQ(s.member(3).kind, 3);
    EXPECT_EQ(s.member(4).kind, -1);
    mw::SET_NODE_GRID_INDICES(s.counts.n_member, s.counts.n_node, s.member_array, s.node_array);
    struct Want { int node, storey, y, x, on_grid; };
    const Want want[] = {
        {1, 1, 3, 2, 1},   // column foot: lines from the column, storey from its i end
        {2, 2, 3, 2, 1},   // column head on a beam: storey from the beam
        {3, 2, 0, 0, 0},   // beam's j end: storey only
        {4, 3, 7, 6, 1},   // beam's i end: lines from the beam
        {5, 3, 0, 0, 0},
        {6, 4, 1, 1, 1},   // foot of the column whose other end is outside
    };
    for (const Want& w : want) {
        SCOPED_TRACE(w.node);
        EXPECT_EQ(s.node(w.node).storey, w.storey);
        EXPECT_EQ(s.node(w.node).y_line, w.y);
        EXPECT_EQ(s.node(w.node).x_line, w.x);
        EXPECT_EQ(s.node(w.node).state, w.on_grid);
    }
}

}  // namespace
