// The store's arrays: capacities from the counts, the fullness test, growth
// by steps, the section type classes, and the member kinds and node grid
// positions derived from the member codes.
#include <gtest/gtest.h>

#include <array>
#include <span>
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

TEST(ModelStore, GridTablesAndTheirLabels)
{
    mw::ModelStore s = fresh();
    s.counts.n_storey = 3;
    s.counts.n_level = 4;
    s.counts.n_x_line = 2;
    s.counts.n_y_line = 12;
    s.counts.n_x_span = 1;
    s.counts.n_y_span = 11;
    ASSERT_EQ(mw::alloc_grid_arrays(s, 0), 0);
    EXPECT_EQ(s.counts.storey_capacity, 11);
    EXPECT_EQ(s.counts.y_line_capacity, 21);
    EXPECT_EQ(s.counts.n_grid_node_records, 11 * 11 * 21);
    EXPECT_STREQ(s.storey_table[0].storey_label, "  1F");
    EXPECT_STREQ(s.storey_table[2].level_label, " 3FL");
    EXPECT_STREQ(s.storey_table[3].storey_label, "    ");   // above the last storey
    EXPECT_STREQ(s.storey_table[3].level_label, " RFL");
    EXPECT_STREQ(s.grid_y_lines[11].label, "Y12 ");

    // More storeys than levels: the table still holds every storey.
    s.counts.n_storey = 30;
    s.counts.n_level = 3;
    ASSERT_EQ(mw::alloc_grid_arrays(s, 0), 0);
    EXPECT_GE(s.counts.storey_capacity, 31);
    EXPECT_STREQ(s.storey_table[29].storey_label, " 30F");
    // A grid no memory should be asked for is refused.
    s.counts.n_x_line = s.counts.n_y_line = s.counts.n_level = 9000;
    EXPECT_EQ(mw::alloc_grid_arrays(s, 0), 1);
    EXPECT_EQ(mw::alloc_grid_arrays(s, 1), 1);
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

TEST(ModelStore, ElementSectionsFollowTheRenumbering)
{
    mw::ModelStore s = fresh();
    s.counts.n_fiber_section = 8;
    ASSERT_EQ(mw::alloc_model_arrays(s, 1), 0);
    const mw::SectionChangeTable table{{{1, 3}, {2, 5}, {4, 3}, {3000, 8}}};
    struct Case { int m_type; std::int32_t in[3], out[3]; };
    const Case cases[] = {
        {12, {3, 5, 7}, {1, 2, 7}},     // the first change of 3 holds; 7 has none
        {11, {0, -3, 3}, {0, -3, 1}},   // only positive numbers are sections
        {55, {3, 5, 8}, {3, 5, 8}},     // an arbitrary model keeps its list entries
        {50, {8, 0, 0}, {3000, 0, 0}},  // a new number past the records: renumbered, unmarked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_type);
        for (auto& r : s.fiber_section_array) r.state = 0;
        std::int32_t words[3] = {c.in[0], c.in[1], c.in[2]};
        mw::REMAP_ELEMENT_SECTIONS(c.m_type, std::span<std::int32_t, 3>(words), table, s.fiber_section_array);
        EXPECT_EQ(std::vector<std::int32_t>(words, words + 3), std::vector<std::int32_t>(c.out, c.out + 3));
    }
    // The marks of the first case: new sections remember their old number,
    // the old ones are given up.
    for (auto& r : s.fiber_section_array) r.state = 0;
    std::int32_t words[3] = {3, 5, 7};
    mw::REMAP_ELEMENT_SECTIONS(12, std::span<std::int32_t, 3>(words), table, s.fiber_section_array);
    const std::int32_t marks[8] = {3, 5, -2, 0, -2, 0, 0, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s.fiber_section_array[std::size_t(k)].state, marks[k]) << k + 1;
    // An arbitrary model marks nothing.
    for (auto& r : s.fiber_section_array) r.state = 0;
    std::int32_t list[3] = {3, 5, 8};
    mw::REMAP_ELEMENT_SECTIONS(60, std::span<std::int32_t, 3>(list), table, s.fiber_section_array);
    for (const auto& r : s.fiber_section_array) EXPECT_EQ(r.state, 0);
}

TEST(ModelStore, FloorPanelCornersPairUp)
{
    // A 6 x 4 panel at level 3, nodes 1-4 around it.
    mw::ModelStore s = fresh(4);
    const float xyz[4][3] = {{0, 0, 3}, {6, 0, 3}, {6, 4, 3}, {0, 4, 3}};
    for (int n = 1; n <= 4; ++n) {
        s.node(n).x = xyz[n - 1][0];
        s.node(n).y = xyz[n - 1][1];
        s.node(n).z = xyz[n - 1][2];
    }
    using Pairing = void (*)(int&, int&, int&, int&, int&, const std::array<int, 4>&,
                             const std::vector<mw::NodeRecord>&);
    struct Case {
        Pairing pairing;
        std::array<int, 4> picked;
        int error;
        std::array<int, 4> abcd;
    };
    const Pairing braces = mw::FLOOR_BRACE_DIAGONALS, shears = mw::FLOOR_SHEAR_PAIRS;
    const int past = static_cast<int>(s.node_array.size()) + 1;
    const Case cases[] = {
        // Picked around the panel (p1, p3 opposite): braces 1-3 and 2-4,
        // shear members 1->2 and 4->3, both along +x.
        {braces, {1, 2, 3, 4}, 0, {1, 3, 2, 4}},
        {shears, {1, 2, 3, 4}, 0, {1, 2, 4, 3}},
        {braces, {2, 3, 4, 1}, 0, {2, 4, 3, 1}},
        {shears, {2, 3, 4, 1}, 0, {2, 3, 1, 4}},   // 2->3 and 1->4 along +y
        // p3 beside p1 along an axis: braces from the opposite pick p2,
        // shear members from the neighbour p2.
        {braces, {1, 3, 2, 4}, 0, {1, 3, 2, 4}},
        {shears, {1, 4, 2, 3}, 0, {1, 4, 2, 3}},   // 1->4 and 2->3 along +y
        // A node picked twice, or one that is not there: pick again.
        {braces, {1, 2, 1, 4}, 1, {0, 0, 0, 0}},
        {shears, {1, 2, 3, 3}, 1, {0, 0, 0, 0}},
        {braces, {1, 2, 3, past}, 1, {0, 0, 0, 0}},
        {shears, {0, 2, 3, 4}, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pairing == braces ? "braces " : "shears ") << c.picked[0]
                                        << c.picked[1] << c.picked[2] << c.picked[3]);
        int error = -1;
        std::array<int, 4> got{};
        c.pairing(error, got[0], got[1], got[2], got[3], c.picked, s.node_array);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(got, c.abcd);
    }
}
