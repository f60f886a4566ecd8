// The creation steps through registration and undo: the records a beam of
// three divisions writes (nodes, members, codes, lengths), reused nodes and
// the grid nodes bound to them, duplicate members and their message, a
// device walk registered with its part elements, and undo cutting the model
// back to what it was.
#include <cmath>

#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "modelwork/editing/edit_steps.h"
#include "modelwork/editing/undo.h"
#include "structure/model/member_code.h"

namespace {

using namespace mw;
using mw::test::grid_model;

// The live records of a store, to compare before and after.
struct Live {
    std::vector<int> nodes, members, bound;
    bool operator==(const Live&) const = default;
};
Live live(const ModelStore& s)
{
    Live l;
    for (int k = 0; k < s.counts.n_node; ++k)
        if (s.node_array[std::size_t(k)].state != -1) l.nodes.push_back(k + 1);
    for (int k = 0; k < s.counts.n_member; ++k)
        if (s.member_array[std::size_t(k)].state != -1) l.members.push_back(k + 1);
    for (const GridNodeRecord& g : s.grid_nodes) l.bound.push_back(g.node);
    return l;
}

ModelStore with_undo(ModelStore s)
{
    s.undo_log.resize(2);
    s.counts.undo_capacity = 2;
    s.undo_index.resize(4);
    s.counts.undo_index_capacity = 4;
    return s;
}

TEST(BeamStep, ThreeDivisionsWriteFourNodesAndThreeMembers)
{
    ModelStore s = with_undo(grid_model(4, 2, 2, 3));
    EditSettings es;
    es.element = 7, es.group = 2, es.weight[1] = 12.5f;
    CreationSettings cs;
    const StepOutcome out = create_beams(s, es, cs, 2, 3, 1, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.nodes_made, 4);
    EXPECT_EQ(out.members_made, 3);
    EXPECT_EQ(s.counts.n_node, 7);
    EXPECT_EQ(s.counts.n_member, 3);
    for (int m = 1; m <= 3; ++m) {
        const MemberRecord& r = s.member(m);
        EXPECT_EQ(r.i_node, 3 + m);
        EXPECT_EQ(r.j_node, 4 + m);
        EXPECT_EQ(r.element, 7);
        EXPECT_EQ(r.group, 2);
        EXPECT_EQ(r.state, 1);
        EXPECT_EQ(r.kind, 2);
        EXPECT_FLOAT_EQ(r.clear_length[0], 200);   // 600 / 3
        const dyn::MemberCodeParts p = dyn::decode_member_code(r.code);
        EXPECT_EQ(p.kind, 2);
        EXPECT_EQ(p.storey, 1);
        EXPECT_EQ(p.x_line, 2);
        EXPECT_EQ(p.y_line, 1);
        EXPECT_EQ(p.last_digit, m);
    }
    EXPECT_FLOAT_EQ(s.node(5).x, 800);
    EXPECT_FLOAT_EQ(s.node(5).mass[1], 12.5f);
    EXPECT_EQ(s.node(4).x_line, 2);
    EXPECT_EQ(s.grid_nodes[1].node, 4);
    EXPECT_EQ(s.grid_nodes[2].node, 7);
    EXPECT_EQ(s.counts.undo_top, 0);
    EXPECT_EQ(s.undo_log[0].words[1], 3);
    EXPECT_EQ(s.undo_log[0].words[3], 0);
}

TEST(BeamStep, RefusedPicksChangeNothing)
{
    ModelStore s = with_undo(grid_model(4, 2, 2, 3));
    const Live before = live(s);
    const StepOutcome out = create_beams(s, EditSettings{}, CreationSettings{}, 2, 2, 1, RegistrationChecks{});
    EXPECT_EQ(out.status, STEP_NODE_SELECTION_ERROR);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], " !! 節点選択エラー");
    EXPECT_EQ(s.counts.undo_top, -1);
    EXPECT_TRUE(live(s) == before);
}

TEST(BeamStep, ReusedNodeKeepsTheGridNodesOnTheRealNumbers)
{
    // A node in use stands at grid node 2's point: the first entry reuses
    // it, the next new nodes are numbered without a gap, and grid node 3
    // is bound to the node it really got.
    ModelStore s = with_undo(grid_model(4, 2, 2, 3));
    s.node(2).x = 600, s.node(2).y = 0, s.node(2).z = 0;
    const StepOutcome out = create_beams(s, EditSettings{}, CreationSettings{}, 2, 3, 1, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_EQ(out.nodes_made, 3);
    EXPECT_EQ(s.counts.n_node, 6);
    EXPECT_EQ(s.grid_nodes[1].node, 2);
    EXPECT_EQ(s.grid_nodes[2].node, 6);
    EXPECT_FLOAT_EQ(s.node(6).x, 1200);
    EXPECT_EQ(s.member(1).i_node, 2);
    EXPECT_EQ(s.member(3).j_node, 6);
}

TEST(BeamStep, DuplicateMemberSkippedWithItsMessage)
{
    ModelStore s = with_undo(grid_model(4, 2, 2, 0));
    CreationSettings cs;
    cs.beam_divisions = 1;
    ASSERT_EQ(create_beams(s, EditSettings{}, cs, 1, 2, 1, RegistrationChecks{}).status, STEP_DONE);
    const StepOutcome again = create_beams(s, EditSettings{}, cs, 2, 1, 1, RegistrationChecks{});
    EXPECT_EQ(again.members_skipped, 1);
    ASSERT_EQ(again.messages.size(), 1u);
    EXPECT_EQ(again.messages[0], "部材数:  1　が多重設定です。該当部材を無視します。");
    EXPECT_EQ(s.counts.n_member, 1);
    RegistrationChecks off;
    off.duplicate_members = 0;
    EXPECT_EQ(create_beams(s, EditSettings{}, cs, 1, 2, 1, off).members_made, 1);
}

TEST(DeviceStep, WalkOverThreeLevelsWithPartElements)
{
    ModelStore s = with_undo(grid_model(2, 1, 3));
    EditSettings es;
    es.element = 10;
    CreationSettings cs;
    cs.device_divisions = 2;
    cs.part_ratios[0] = 0.3f, cs.part_ratios[1] = 0.7f;
    cs.part_element_offsets[1] = 1;
    const StepOutcome out = create_devices(s, es, cs, 1, 5, 2, 5, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_EQ(out.members_made, 4);
    // The offsets go by the member's place in the whole chain.
    const int elements[] = {10, 11, 10, 10};
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(s.member(m).element, elements[m - 1]) << m;
        EXPECT_EQ(s.member(m).kind, 5);
    }
    EXPECT_FLOAT_EQ(s.member(1).clear_length[0], 0.3f * 350);
    EXPECT_NEAR(s.member(2).clear_length[0], 0.7f * 350, 1e-3);
}

TEST(Undo, CutsBackToTheStateBefore)
{
    struct Case { int n_node; const char* what; } cases[] = {{3, "model with nodes"}, {0, "empty model"}};
    for (const Case& c : cases) {
        ModelStore s = with_undo(grid_model(4, 2, 2, c.n_node));
        const Live before = live(s);
        ASSERT_EQ(create_beams(s, EditSettings{}, CreationSettings{}, 1, 2, 1, RegistrationChecks{}).status,
                  STEP_DONE);
        const Live after_first = live(s);
        ASSERT_EQ(create_beams(s, EditSettings{}, CreationSettings{}, 2, 3, 1, RegistrationChecks{}).status,
                  STEP_DONE);
        EXPECT_EQ(s.counts.undo_top, 1);
        ASSERT_TRUE(undo_last_edit(s));
        EXPECT_TRUE(live(s) == after_first) << c.what;
        ASSERT_TRUE(undo_last_edit(s));
        EXPECT_TRUE(live(s) == before) << c.what;
        EXPECT_FALSE(undo_last_edit(s));   // an empty log changes nothing
        EXPECT_TRUE(live(s) == before) << c.what;
        // A pick of the freed grid node makes a new node again.
        ASSERT_EQ(create_beams(s, EditSettings{}, CreationSettings{}, 1, 2, 1, RegistrationChecks{}).status,
                  STEP_DONE);
        EXPECT_EQ(s.grid_nodes[0].node, c.n_node + 8);
    }
}

TEST(Undo, DeletionsComeBackAndTheLogGrows)
{
    ModelStore s = with_undo(grid_model(2, 1, 1, 6));
    for (int n : {2, 5}) s.node(n).state = -1;
    ASSERT_EQ(LogDeletions(s, UNDO_NODE, 2, {2, 5}), 0);
    s.grid_nodes[1].state = -1;
    ASSERT_EQ(LogDeletion(s, UNDO_GRID_NODE, 2), 0);
    ASSERT_EQ(LogDeletions(s, UNDO_NODE, 0, {}), 0);   // nothing logged
    ASSERT_EQ(LogCreation(s, 6, 0, 0), 0);            // past the capacity of 2: grown
    EXPECT_EQ(s.counts.undo_top, 2);
    EXPECT_GE(s.counts.undo_capacity, 3);
    EXPECT_TRUE(undo_last_edit(s));
    EXPECT_TRUE(undo_last_edit(s));
    EXPECT_EQ(s.grid_nodes[1].state, 0);
    EXPECT_EQ(s.node(2).state, -1);
    EXPECT_TRUE(undo_last_edit(s));
    EXPECT_EQ(s.node(2).state, 0);
    EXPECT_EQ(s.node(5).state, 0);
}

TEST(ColumnStep, PlanColumnsAlongARowSkipAMissingTop)
{
    // A plan of level 1 of a 3 x 1 x 2 grid, picks X1 and X3, two parts per
    // column; the grid node above X2 is deleted: two columns of two members.
    ModelStore s = with_undo(grid_model(3, 1, 2));
    s.grid_nodes[4].state = -1;
    CreationSettings cs;
    cs.column_divisions = 2;
    const StepOutcome out = create_columns(s, EditSettings{}, cs, 3, 1, 1, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_EQ(out.members_made, 4);
    EXPECT_EQ(out.nodes_made, 6);
    const int ends[4][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}};
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(s.member(m).i_node, ends[m - 1][0]) << m;
        EXPECT_EQ(s.member(m).j_node, ends[m - 1][1]) << m;
        EXPECT_EQ(s.member(m).kind, 1);
        EXPECT_FLOAT_EQ(s.member(m).clear_length[0], 175);
    }
    EXPECT_FLOAT_EQ(s.node(4).x, 1200);
    // One pick on the top level: nothing above it.
    EXPECT_EQ(create_columns(s, EditSettings{}, cs, 4, 4, 1, RegistrationChecks{}).status, STEP_NODE_SELECTION_ERROR);
}

TEST(ColumnStep, ElevationWalkUpOneLine)
{
    // Y elevation of a 2 x 1 x 3 grid, X2 from level 1 to 3, one part per storey.
    ModelStore s = with_undo(grid_model(2, 1, 3));
    const StepOutcome out = create_columns(s, EditSettings{}, CreationSettings{}, 6, 2, 2, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_EQ(out.members_made, 2);
    for (int m = 1; m <= 2; ++m) {
        const dyn::MemberCodeParts p = dyn::decode_member_code(s.member(m).code);
        EXPECT_EQ(p.kind, 1);
        EXPECT_EQ(p.storey, m);
        EXPECT_EQ(p.x_line, 2);
    }
    // In a plan window the elevation creator is not used; one in an X
    // elevation across Y lines of a single-line grid is a diagonal.
    EXPECT_EQ(create_columns(s, EditSettings{}, CreationSettings{}, 1, 1, 3, RegistrationChecks{}).status,
              STEP_NODE_SELECTION_ERROR);
}

TEST(BraceStep, DividedDiagonalWithItsImperfection)
{
    // A horizontal diagonal from (0,0,0) to (300,400,0), length 500, in two
    // parts at the j end, the imperfection of ratio 250 kept as data.
    ModelStore s = with_undo(grid_model(1, 1, 1, 2));
    s.node(1).z = 0;
    s.node(2).x = 300, s.node(2).y = 400, s.node(2).z = 0;
    s.node(1).storey = s.node(2).storey = 2;
    CreationSettings cs;
    cs.brace_divisions = 2, cs.imperfection_axis = 1, cs.imperfection_ratio = 250, cs.imperfection_as_data = 1;
    const StepOutcome out = create_braces(s, EditSettings{}, cs, 1, 2, 1, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_EQ(out.nodes_made, 1);
    EXPECT_EQ(out.members_made, 2);
    EXPECT_EQ(s.member(1).i_node, 1);
    EXPECT_EQ(s.member(1).j_node, 3);
    EXPECT_EQ(s.member(2).i_node, 2);
    EXPECT_EQ(s.member(2).j_node, 3);
    EXPECT_FLOAT_EQ(s.node(3).x, 150);
    EXPECT_FLOAT_EQ(s.node(3).y, 200);
    EXPECT_EQ(s.node(3).storey, 2);
    const float* d = s.node(3).initial_disp;
    EXPECT_NEAR(std::hypot(d[0], d[1], d[2]), 2.0, 1e-4);
    EXPECT_NEAR(d[0] * 300 + d[1] * 400 + d[2] * 0, 0.0, 1e-2);   // across the member
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(s.member(m).kind, 4);
        EXPECT_EQ(dyn::decode_member_code(s.member(m).code).kind, 4);
        EXPECT_FLOAT_EQ(s.member(m).clear_length[0], 250);
    }
    // The same pick twice.
    EXPECT_EQ(create_braces(s, EditSettings{}, cs, 1, 1, 1, RegistrationChecks{}).status, STEP_NODE_SELECTION_ERROR);
}

TEST(NodeStep, UnderThePressOrAtAGridNode)
{
    // A plan 200 x 100 px at 2 px per cm around (50, 10): a press at (120,
    // 30) is the point (60, 20); z from the nearest grid node (level 2).
    ModelStore s = with_undo(grid_model(2, 1, 2, 1));
    s.undo_log.resize(8);
    s.counts.undo_capacity = 8;
    for (GridNodeRecord& g : s.grid_nodes) g.window[0] = 500, g.window[1] = 500;
    s.grid_nodes[2].window[0] = 118, s.grid_nodes[2].window[1] = 30;
    const WindowFrame frame{2.0f, 50.0f, 10.0f, 200, 100};
    StepOutcome out = add_node_at_point(s, EditSettings{}, CreationSettings{}, 1, 120, 30, frame, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_EQ(out.nodes_made, 1);
    ASSERT_EQ(s.counts.n_node, 2);
    EXPECT_FLOAT_EQ(s.node(2).x, 60);
    EXPECT_FLOAT_EQ(s.node(2).y, 20);
    EXPECT_FLOAT_EQ(s.node(2).z, 350);
    EXPECT_EQ(s.node(2).storey, 2);
    EXPECT_FLOAT_EQ(s.node(2).window_x, 120);
    // The same point again: the node there is reused and it is the one
    // placed under the press, not the last node of the array.
    s.node(2).window_x = 0;
    out = add_node_at_point(s, EditSettings{}, CreationSettings{}, 1, 120, 30, frame, RegistrationChecks{});
    EXPECT_EQ(out.nodes_made, 0);
    EXPECT_EQ(s.counts.n_node, 2);
    EXPECT_FLOAT_EQ(s.node(2).window_x, 120);
    // No grid node at all: refused, and the refusal says what is missing
    // and where it is made; grid nodes none of which stands in the window
    // are told apart.
    ModelStore bare = with_undo(grid_model(1, 1, 1, 0));
    bare.counts.grid_node_state = 0;
    out = add_node_at_point(bare, EditSettings{}, CreationSettings{}, 1, 1, 1, frame, RegistrationChecks{});
    EXPECT_EQ(out.status, STEP_NODE_SELECTION_ERROR);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "!! 実節点の登録に失敗しました。やり直して下さい。\n"
                               "（このモデルには通り芯がありません。「設定」の「通り芯の設定・変更」で通り芯と階を設定して下さい。）");
    ModelStore hidden = with_undo(grid_model(1, 1, 1, 0));
    for (GridNodeRecord& g : hidden.grid_nodes) g.state = 0;
    out = add_node_at_point(hidden, EditSettings{}, CreationSettings{}, 1, 1, 1, frame, RegistrationChecks{});
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "!! 実節点の登録に失敗しました。やり直して下さい。\n"
                               "（この図には通り芯節点が表示されていません。通り芯の平面図か立面図で選んで下さい。）");

    // At grid node 2: a new node bound to it; a second time the same node.
    out = add_node_at_grid_node(s, EditSettings{}, CreationSettings{}, 2, 1, RegistrationChecks{});
    EXPECT_EQ(out.nodes_made, 1);
    EXPECT_EQ(s.grid_nodes[1].node, 3);
    EXPECT_FLOAT_EQ(s.node(3).x, 600);
    out = add_node_at_grid_node(s, EditSettings{}, CreationSettings{}, 2, 1, RegistrationChecks{});
    EXPECT_EQ(out.nodes_made, 0);
    EXPECT_EQ(s.counts.n_node, 3);
    EXPECT_EQ(add_node_at_grid_node(s, EditSettings{}, CreationSettings{}, 99, 1, RegistrationChecks{}).status,
              STEP_NODE_SELECTION_ERROR);
}

TEST(TmdStep, SupportBelowMassAndTheMassNode)
{
    // Y elevation of a 2 x 1 x 2 grid: X1 at level 1 is grid node 1, at
    // level 2 grid node 3. The chosen element's first section value is 8.
    ModelStore s = with_undo(grid_model(2, 1, 2));
    s.counts.n_element = 1;
    s.element_array.resize(1);
    s.element_array[0].section[0] = 8.0f;
    EditSettings es;
    es.element = 1;
    const StepOutcome out = create_tmd(s, es, CreationSettings{}, 1, 3, 2, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    ASSERT_EQ(s.counts.n_member, 1);
    EXPECT_EQ(s.member(1).kind, 9);
    const NodeRecord& mass = s.node(s.member(1).j_node);
    EXPECT_FLOAT_EQ(mass.z, 350);
    EXPECT_FLOAT_EQ(mass.mass[0], 8);
    EXPECT_FLOAT_EQ(mass.mass[1], 8);
    EXPECT_EQ(mass.fixity[3], -1);
    EXPECT_EQ(mass.fixity[5], -1);
    EXPECT_FLOAT_EQ(s.node(s.member(1).i_node).mass[0], 0);
    // Mass picked first, below the support: a vertical walk cannot go down.
    ModelStore t = with_undo(grid_model(2, 1, 2));
    EXPECT_EQ(create_tmd(t, es, CreationSettings{}, 3, 1, 2, RegistrationChecks{}).status, STEP_NODE_SELECTION_ERROR);
    // The isolator mode takes the same picks in either order.
    EXPECT_EQ(create_devices(t, es, CreationSettings{}, 3, 1, 2, 5, RegistrationChecks{}).status, STEP_DONE);
}

TEST(ShearStep, OneMemberPerStoreyUpALine)
{
    ModelStore s = with_undo(grid_model(2, 1, 3));
    CreationSettings cs;
    cs.device_divisions = 3;   // not used by shear members
    const StepOutcome out = create_shear_members(s, EditSettings{}, cs, 5, 1, 2, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_EQ(out.members_made, 2);
    EXPECT_EQ(out.nodes_made, 3);
    EXPECT_EQ(s.member(1).kind, 6);
    EXPECT_FLOAT_EQ(s.member(2).clear_length[0], 350);
}

TEST(DeviceStep, ActiveMembersAreMadeOverRepeatsAndLinksAreMarked)
{
    // Real nodes 1 (z 350) and 2 (z 0): an active member picked top first
    // stands on node 2; made a second time, it is made and the repeat told.
    ModelStore s = with_undo(grid_model(1, 1, 1, 2));
    s.node(1).z = 350, s.node(2).z = 0;
    s.undo_log.resize(6);
    s.counts.undo_capacity = 6;
    CreationSettings real;
    real.grid_node_mode = 0;
    EditSettings es;
    es.element = 4, es.controller_kind = 1, es.control_angle = 30;
    StepOutcome out = create_devices(s, es, real, 1, 2, 2, 12, RegistrationChecks{});
    ASSERT_EQ(out.status, STEP_DONE);
    EXPECT_TRUE(out.messages.empty());
    const MemberRecord& a = s.member(1);
    EXPECT_EQ(a.i_node, 2);
    EXPECT_EQ(a.element, 0);
    EXPECT_EQ(a.group, 99);
    EXPECT_EQ(a.stress_output, 1);
    EXPECT_EQ(a.word7, 1);
    EXPECT_FLOAT_EQ(a.rotation, 30);
    EXPECT_TRUE(is_actuator(a));
    out = create_devices(s, es, real, 2, 1, 2, 12, RegistrationChecks{});
    EXPECT_EQ(out.members_made, 1);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "!! 部材数:  1　が多重設定です。アクティブ装置の設定なので登録します。");
    out = create_devices(s, es, real, 1, 2, 2, 11, RegistrationChecks{});
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "!! 部材数:  1　が多重設定です。該当部材を無視します。");
    RegistrationChecks off;
    off.duplicate_members = 0;
    out = create_devices(s, es, real, 1, 2, 2, 11, off);
    ASSERT_EQ(out.members_made, 1);
    EXPECT_EQ(s.member(s.counts.n_member).elastic, -1);
    EXPECT_EQ(s.member(s.counts.n_member).element, 4);
}

}  // namespace
