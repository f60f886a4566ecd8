// The editing state and its router: arming messages and labels, the press
// routes by operation and keys, the rubber band and its release, bounded
// zoom drags; and a user's round of picks in a plan: arm the beam mode,
// pick two grid nodes, Ctrl undoes, Shift ends.
#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "modelwork/editing/pick_handlers.h"
#include "modelwork/editing/undo.h"
#include "structure/model/member_code.h"

namespace {

using namespace mw;
using mw::test::grid_model;

TEST(EditState, ArmingMessagesAndLabels)
{
    EditState st;
    st.pending_pick = 4;
    EXPECT_EQ(arm_edit_mode(st, 1, 0, 1),
              " !! はりの登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。");
    EXPECT_EQ(st.edit_armed, 1);
    EXPECT_EQ(st.pending_pick, 0);
    EXPECT_EQ(st.label, "はり登録\n処理実行");
    struct Case { int mode, op, grid; const char* start; const char* label; } cases[] = {
        {6, 2, 1, " !! 通り芯節点の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", "節点消去"},
        {6, 2, 0, " !! 節点の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", "節点消去"},
        {11, 1, 0, " !! 節点荷重の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。", "静的荷重設定"},
        {19, 0, 1,
         " !! TMD・MTMD装置の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。\n "
         "最初はTMD・MTMDの支持点を指定すること",
         "TMD部材登録"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edit_start_message(c.mode, c.op, c.grid), c.start) << c.mode;
        EXPECT_EQ(edit_mode_label(c.mode, c.op), c.label) << c.mode;
    }
    st.messages_off = 1;
    EXPECT_EQ(arm_edit_mode(st, 2, 0, 1), "");
}

TEST(EditState, PressRoutes)
{
    struct Case { int armed, op, window; bool shift, ctrl; PressAction action; int drag; const char* message; } cases[] = {
        {1, 0, 2, false, false, PressAction::PickRegister, -1, ""},
        {1, 2, 3, false, false, PressAction::PickDelete, -1, ""},
        {1, 0, 2, true, false, PressAction::EndMode, -1, "登録処理を中止します"},
        {1, 2, 2, true, true, PressAction::EndMode, -1, "１点消去処理を中止します"},
        {1, 3, 4, true, false, PressAction::EndMode, -1, "集団消去処理を中止します"},
        {1, 0, 2, false, true, PressAction::Undo, -1, ""},
        {1, 1, 2, false, true, PressAction::Undo, -1, ""},
        {1, 3, 2, false, false, PressAction::StartBand, 4, ""},
        {1, 0, 1, false, false, PressAction::Navigate, -1, ""},   // a perspective edits nothing
        {0, 0, 2, true, false, PressAction::Navigate, 1, ""},
        {0, 0, 2, true, true, PressAction::Navigate, 2, ""},
        {0, 0, 2, false, false, PressAction::Navigate, 10, ""},
    };
    for (const Case& c : cases) {
        EditState st;
        st.edit_armed = c.armed, st.EditMode = 1, st.EditOperation = c.op;
        const PressRoute r = route_left_press(st, c.window, c.shift, c.ctrl, 5, 6, 0);
        EXPECT_EQ(r.action, c.action) << "op " << c.op << " window " << c.window;
        EXPECT_EQ(st.drag_state, c.drag) << "op " << c.op << " window " << c.window;
        EXPECT_EQ(r.message, c.message) << "op " << c.op;
    }
    EditState st;
    EXPECT_EQ(route_left_press(st, 2, false, false, 1, 1, 2).action, PressAction::FloorPick);
}

TEST(EditState, CtrlDropsAnyPendingPickAndUndoes)
{
    for (int pending : {0, 1, 7}) {
        EditState st;
        arm_edit_mode(st, 1, 0, 1);
        st.pending_pick = pending;
        EXPECT_EQ(route_left_press(st, 2, false, true, 0, 0, 0).action, PressAction::Undo) << pending;
        EXPECT_EQ(st.pending_pick, 0);
        EXPECT_EQ(st.edit_armed, 1);
    }
}

TEST(EditState, BandOfOneRectanglePerArming)
{
    EditState st;
    arm_edit_mode(st, 9, 3, 0);
    float scale = 1, u = 0, v = 0;
    // A release without a move searches the press point, not an old band.
    st.band_rect = PickRect{0, 0, 50, 60};
    route_left_press(st, 2, false, false, 30, 40, 0);
    ReleaseRoute r = route_left_release(st);
    EXPECT_EQ(r.action, ReleaseAction::GroupDelete);
    EXPECT_EQ(r.band.left, 30);
    EXPECT_EQ(r.band.bottom, 40);
    EXPECT_EQ(r.message, "消去処理を中止します");
    EXPECT_EQ(st.edit_armed, 0);
    EXPECT_EQ(st.label, "処理終了");
    // Armed again: the band follows the mouse, normalised.
    arm_edit_mode(st, 9, 1, 0);
    route_left_press(st, 2, false, false, 30, 40, 0);
    EXPECT_FALSE(route_move(st, 10, 70, scale, u, v));
    r = route_left_release(st);
    EXPECT_EQ(r.action, ReleaseAction::GroupRegister);
    EXPECT_EQ(r.band.left, 10);
    EXPECT_EQ(r.band.right, 30);
    EXPECT_EQ(r.band.top, 40);
    EXPECT_EQ(r.band.bottom, 70);
    EXPECT_EQ(r.message, "登録処理を中止します");
    // A second drag navigates.
    EXPECT_EQ(route_left_press(st, 2, false, false, 0, 0, 0).action, PressAction::Navigate);
}

TEST(EditState, ZoomDragsKeepAPositiveScale)
{
    struct Case { bool shift, ctrl; int to_x, to_y; float scale; } cases[] = {
        {true, false, 10, 10, 1.001f},     // 10 right, 10 down: + 20 x 5e-5
        {false, true, 10, 10, 1.004f},
        {false, true, -100000, -100000, MIN_DRAW_SCALE},   // dragged far up-left
    };
    for (const Case& c : cases) {
        EditState st;
        float scale = 1, u = 0, v = 0;
        route_left_press(st, 2, c.shift, c.ctrl, 0, 0, 0);
        EXPECT_TRUE(route_move(st, c.to_x, c.to_y, scale, u, v));
        EXPECT_NEAR(scale, c.scale, 1e-6);
    }
}

// Grid nodes of a 3 x 2 x 2 grid at window points 100 px apart; one
// element registered for the members made.
ModelStore plan_window_model()
{
    ModelStore s = grid_model(3, 2, 2);
    s.counts.n_element = 1;
    s.element_array.resize(2);
    s.undo_log.resize(4);
    s.counts.undo_capacity = 4;
    for (GridNodeRecord& g : s.grid_nodes) {
        g.window[0] = float(g.x_line * 100), g.window[1] = float(g.y_line * 100);
        g.state = g.level == 1 ? 1 : 0;   // the plan shows level 1
    }
    return s;
}

TEST(UserRound, BeamByTwoGridNodesUndoneAndEnded)
{
    ModelStore s = plan_window_model();
    EditContext ctx;
    ctx.settings.element = 1;
    EditState st;
    EXPECT_EQ(arm_edit_mode(st, 1, 0, ctx.creation.grid_node_mode),
              " !! はりの登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。");
    // First pick near X1 Y1, second near X2 Y1.
    ASSERT_EQ(route_left_press(st, 2, false, false, 103, 98, 0).action, PressAction::PickRegister);
    PickOutcome p = pick_register(st, s, ctx, 1, 103, 98);
    EXPECT_EQ(p.marks.point, 1);
    EXPECT_EQ(st.pending_pick, 1);
    EXPECT_FALSE(p.changed);
    ASSERT_EQ(route_left_press(st, 2, false, false, 197, 104, 0).action, PressAction::PickRegister);
    p = pick_register(st, s, ctx, 1, 197, 104);
    EXPECT_TRUE(p.changed);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(p.marks.line_from, 1);
    EXPECT_EQ(p.marks.line_to, 2);
    EXPECT_EQ(st.pending_pick, 0);
    EXPECT_EQ(s.counts.n_member, 3);
    EXPECT_EQ(s.counts.n_node, 4);
    // The same pick twice: refused with the message, nothing made.
    pick_register(st, s, ctx, 1, 300, 100);
    p = pick_register(st, s, ctx, 1, 300, 100);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0], " !! 節点選択エラー");
    EXPECT_EQ(s.counts.n_member, 3);
    // Ctrl undoes the beam.
    ASSERT_EQ(route_left_press(st, 2, false, true, 0, 0, 0).action, PressAction::Undo);
    ASSERT_TRUE(undo_last_edit(s));
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(s.member(m).state, -1);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(s.node(n).state, -1);
    // Shift ends the mode.
    const PressRoute end = route_left_press(st, 2, true, false, 0, 0, 0);
    EXPECT_EQ(end.action, PressAction::EndMode);
    EXPECT_EQ(end.message, "登録処理を中止します");
    EXPECT_EQ(st.edit_armed, 0);
}

TEST(UserRound, SameDisplacementPairAndOneNodeSettings)
{
    ModelStore s = grid_model(1, 1, 1, 3);
    for (int n = 1; n <= 3; ++n) s.node(n).window_x = float(n * 50), s.node(n).window_y = 10;
    EditContext ctx;
    ctx.settings.identification[0] = -1;
    ctx.settings.fixity[2] = -1;
    ctx.settings.boundary_type = 5;
    EditState st;
    arm_edit_mode(st, 12, 0, 0);
    pick_register(st, s, ctx, 1, 50, 10);
    PickOutcome p = pick_register(st, s, ctx, 1, 52, 10);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0], " !! 指定した2節点が同一です。第2節点を再指定して下さい。");
    EXPECT_EQ(st.pending_pick, 1);
    p = pick_register(st, s, ctx, 1, 150, 10);
    EXPECT_TRUE(p.changed);
    EXPECT_EQ(s.node(1).fixity[0], -31);
    arm_edit_mode(st, 9, 0, 0);
    pick_register(st, s, ctx, 1, 100, 12);
    EXPECT_EQ(s.node(2).fixity[2], -1);
    EXPECT_EQ(s.node(2).boundary_flag, 5);
}

TEST(UserRound, DeletesByPressAndBandAreUndone)
{
    ModelStore s = plan_window_model();
    s.undo_index.resize(8);
    s.counts.undo_index_capacity = 8;
    EditContext ctx;
    ctx.creation.beam_divisions = 1;
    ctx.settings.element = 1;
    EditState st;
    arm_edit_mode(st, 1, 0, 1);
    pick_register(st, s, ctx, 1, 100, 100);
    pick_register(st, s, ctx, 1, 200, 100);
    pick_register(st, s, ctx, 1, 200, 100);
    pick_register(st, s, ctx, 1, 300, 100);
    ASSERT_EQ(s.counts.n_member, 2);
    // The window shows the new nodes where their grid nodes are.
    for (int n = 1; n <= 3; ++n) s.node(n).window_x = float(n * 100), s.node(n).window_y = 100, s.node(n).state = 1;

    arm_edit_mode(st, 1, 2, 1);
    PickOutcome p = pick_delete(st, s, ctx, 240, 100);
    // The mark is the deleted member itself, between its end nodes.
    EXPECT_EQ(p.marks.point, 0);
    EXPECT_EQ(p.marks.line_from, s.member(2).i_node);
    EXPECT_EQ(p.marks.line_to, s.member(2).j_node);
    EXPECT_EQ(s.member(2).state, -1);
    arm_edit_mode(st, 2, 2, 1);
    p = pick_delete(st, s, ctx, 240, 100);   // no column anywhere
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0], " !! 柱部材が存在しません。");
    ASSERT_TRUE(undo_last_edit(s));
    EXPECT_EQ(s.member(2).state, 0);
    s.member(2).state = 1;   // the window's refresh before the next pick shows it again

    arm_edit_mode(st, 1, 3, 1);
    GroupOutcome g = group_delete(st, s, ctx, PickRect{0, 400, 0, 200});
    EXPECT_EQ(g.list, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.member(1).state, -1);
    EXPECT_EQ(s.member(2).state, -1);
    g = group_delete(st, s, ctx, PickRect{0, 400, 0, 200});
    ASSERT_EQ(g.messages.size(), 1u);
    EXPECT_EQ(g.messages[0], "!! 検索はりはゼロです。処理をやり直して下さい。");
    ASSERT_TRUE(undo_last_edit(s));
    EXPECT_EQ(s.member(1).state, 0);
    EXPECT_EQ(s.member(2).state, 0);

    // Loads set over a band on nodes 1 and 2, cleared on node 2 by a press.
    ctx.settings.dynamic_load[0][2] = -9.5f;
    arm_edit_mode(st, 7, 1, 1);
    g = group_register(st, s, ctx, PickRect{50, 250, 50, 150});
    EXPECT_EQ(g.list, (std::vector<int>{1, 2}));
    EXPECT_EQ(g.messages, std::vector<std::string>{" !! 2 節点に設定しました。"});   // how many took it
    EXPECT_EQ(s.node(1).load[2][2], -9.5f);
    EXPECT_EQ(s.node(3).load[2][2], 0.0f);
    arm_edit_mode(st, 7, 2, 1);
    pick_delete(st, s, ctx, 205, 100);
    EXPECT_EQ(s.node(2).load[2][2], 0.0f);
    EXPECT_EQ(s.node(1).load[2][2], -9.5f);
    arm_edit_mode(st, 8, 1, 1);
    g = group_register(st, s, ctx, PickRect{900, 950, 900, 950});
    ASSERT_EQ(g.messages.size(), 1u);
    EXPECT_EQ(g.messages[0], "!! 検索質量点はゼロです。処理をやり直して下さい。");
}

TEST(UserRound, WallPickedTopFirstStandsOnItsLowerEnd)
{
    // Nodes: 1 (0,0,350) top left, 2 (0,0,0) bottom left, 3 (600,0,0), 4
    // (600,0,350); window x = model x / 2, y = 200 - z / 2. The wall is
    // picked from the top node down, corners clockwise from the top left.
    ModelStore s = grid_model(1, 1, 1, 4);
    s.undo_log.resize(2);
    s.counts.undo_capacity = 2;
    const float p[4][2] = {{0, 350}, {0, 0}, {600, 0}, {600, 350}};
    for (int n = 1; n <= 4; ++n) {
        s.node(n).x = p[n - 1][0], s.node(n).y = 0, s.node(n).z = p[n - 1][1];
        s.node(n).window_x = p[n - 1][0] / 2, s.node(n).window_y = 200 - p[n - 1][1] / 2;
    }
    s.counts.n_element = 1;
    s.element_array.resize(1);
    EditContext ctx;
    ctx.settings.element = 1;
    EditState st;
    arm_edit_mode(st, 13, 0, 1);
    const int order[6] = {1, 2, 1, 4, 3, 2};
    PickOutcome out;
    for (int k = 0; k < 6; ++k) {
        const NodeRecord& n = s.node(order[k]);
        out = pick_register(st, s, ctx, 2, int(n.window_x), int(n.window_y));
        if (k == 1) {
            ASSERT_EQ(out.messages.size(), 1u);
            EXPECT_EQ(out.messages[0], " !! 4点で時計回りに壁位置を設定してください");
        }
    }
    EXPECT_TRUE(out.changed);
    ASSERT_EQ(s.counts.n_member, 1);
    const MemberRecord& w = s.member(1);
    EXPECT_EQ(w.kind, 7);
    EXPECT_EQ(w.i_node, 2);   // the lower end first
    EXPECT_EQ(w.j_node, 1);
    // The rotation follows the swapped ends: local x points up.
    EXPECT_NEAR(w.direction[6], 1.0f, 1e-5);
    const int corners[4] = {2, 3, 1, 4};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(w.wall_corner[c], corners[c]) << c;
    EXPECT_EQ(st.wall_pick_step, 0);
}

// The marks each pick needs before it picks: procedure A shows the marks of
// the nodes it takes, procedure R real nodes only, as the window is to
// show what a press or a band can take.
TEST(PickMarks, EachOperationSwitchesOnWhatItPicks)
{
    struct Case {
        int mode, operation, grid_mode, symbols, grid_marks;
        bool grid_off, symbols_on, marks_on;
        const char* message;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 0, false, false, true, " 通り芯節点を表示しました。"},
        {1, 0, 0, 0, 1, false, true, false, " 実節点を表示しました。"},
        {1, 0, 1, 0, 1, false, false, false, nullptr},       // what it picks is shown
        {3, 0, 1, 1, 1, true, false, false, " 表示モードを変更しました。"},   // braces: real nodes
        {8, 1, 1, 0, 1, true, true, false, " 表示モードを変更しました。"},    // a mass band
        {8, 1, 0, 1, 1, false, false, false, nullptr},
        {6, 0, 0, 0, 0, false, true, true, " 実節点と通り芯節点を表示しました。"},
        {6, 1, 1, 0, 0, false, false, false, nullptr},        // its band refreshes only
        {6, 2, 1, 0, 0, false, false, true, " 通り芯節点を表示しました。"},
        {6, 3, 0, 0, 1, false, true, false, " 表示モードを変更しました。"},
        {12, 2, 0, 0, 1, false, true, false, nullptr},        // said only for grid-node mode off
        {12, 2, 1, 1, 1, true, false, false, " 表示モードを変更しました。"},
        {1, 2, 1, 1, 1, true, false, false, " 表示モードを変更しました。"},   // a delete picks real members
        {14, 0, 1, 0, 0, false, false, false, nullptr},
        {99, 0, 1, 0, 0, false, false, false, nullptr},
        {22, 0, 1, 0, 0, false, false, true, " 通り芯節点を表示しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " operation " << c.operation << " grid " << c.grid_mode);
        const MarkSwitch w = pick_mark_switch(c.mode, c.operation, c.grid_mode, c.symbols, c.grid_marks);
        EXPECT_EQ(w.grid_mode_off, c.grid_off);
        EXPECT_EQ(w.node_symbols_on, c.symbols_on);
        EXPECT_EQ(w.grid_marks_on, c.marks_on);
        EXPECT_EQ(w.message ? std::string(w.message) : std::string(), c.message ? std::string(c.message) : std::string());
    }
}

// A member made without an element stops every analysis of the model: the
// first pick of a mode that makes such members is refused until an element
// that exists is chosen.
TEST(UserRound, CreationWithoutAnElementIsRefusedAtTheFirstPick)
{
    ModelStore s = plan_window_model();
    s.element_array.resize(3);
    s.counts.n_element = 2;
    s.element(2).state = -1;
    EditContext ctx;
    EditState st;
    for (const int element : {0, 2, 3}) {
        SCOPED_TRACE(element);
        ctx.settings.element = element;
        for (int mode : {1, 2, 4, 5, 13, 19, 20, 21}) {
            arm_edit_mode(st, mode, 0, 1);
            const PickOutcome p = pick_register(st, s, ctx, 1, 103, 98);
            EXPECT_EQ(p.messages, std::vector<std::string>{no_element_message(element)}) << mode;
            EXPECT_EQ(st.pending_pick, 0);
            EXPECT_EQ(st.wall_pick_step, 0);
        }
    }
    EXPECT_EQ(no_element_message(0), " !! 部材に設定する要素がありません（選択要素番号：0）。\n"
                                     "要素データを登録し、部材設定用パネルで要素を選択してから作成して下さい。");
    EXPECT_EQ(s.counts.n_member, 0);
    // Element 1 is taken: the beam is made with it.
    ctx.settings.element = 1;
    arm_edit_mode(st, 1, 0, 1);
    pick_register(st, s, ctx, 1, 103, 98);
    pick_register(st, s, ctx, 1, 197, 104);
    ASSERT_EQ(s.counts.n_member, 3);
    EXPECT_EQ(s.member(1).element, 1);
    // The controllers are devices without an element.
    EXPECT_FALSE(mode_takes_element(23));
}

// Stress output by a press (mode 16), and the deletes of modes 12, 16, 17
// and 22 by press and by band.
TEST(UserRound, StressOutputAndTheDeletesOfSettings)
{
    ModelStore s = grid_model(1, 1, 1, 3);
    for (int n = 1; n <= 3; ++n) s.node(n).window_x = float(n * 100), s.node(n).window_y = 50;
    s.counts.n_member = 2;
    for (int m = 1; m <= 2; ++m) {
        MemberRecord& r = s.member(m);
        r.i_node = m, r.j_node = m + 1, r.state = 1, r.kind = 7, r.stress_output = 1;
        dyn::ENCODE_MEMBER_CODE(r.code, 1, 1, 0, 1, 7);
        r.member_model = 4, r.word7 = 2;
    }
    EditContext ctx;
    EditState st;
    arm_edit_mode(st, 16, 0, 0);
    PickOutcome p = pick_register(st, s, ctx, 1, 140, 50);   // nearest member 1's middle
    EXPECT_EQ(s.member(1).stress_output, 0);
    EXPECT_EQ(s.member(2).stress_output, 1);
    EXPECT_EQ(p.marks.line_from, 1);
    EXPECT_EQ(p.marks.line_to, 2);
    arm_edit_mode(st, 16, 2, 0);
    pick_delete(st, s, ctx, 140, 50);
    EXPECT_EQ(s.member(1).stress_output, 1);
    // Mode 12: a node's same-displacement references released.
    s.node(2).fixity[0] = -31, s.node(2).fixity[3] = -1;
    arm_edit_mode(st, 12, 2, 0);
    p = pick_delete(st, s, ctx, 95, 50);   // node 1 has none
    EXPECT_EQ(p.messages, std::vector<std::string>{" !! 指定した節点は変位同一視した節点ではありません。"});
    p = pick_delete(st, s, ctx, 205, 50);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(s.node(2).fixity[0], 0);
    EXPECT_EQ(s.node(2).fixity[3], -1);
    EXPECT_EQ(p.marks.point, 2);
    arm_edit_mode(st, 12, 3, 0);
    GroupOutcome g = group_delete(st, s, ctx, PickRect{0, 400, 0, 100});
    EXPECT_EQ(g.messages, std::vector<std::string>{"!! 同一視節点はゼロです。処理をやり直して下さい。"});
    // Mode 22's band clears the sensors of every node in it.
    s.node(1).sensor[0] = 1, s.node(3).sensor[2] = 2;
    arm_edit_mode(st, 22, 3, 0);
    g = group_delete(st, s, ctx, PickRect{0, 400, 0, 100});
    EXPECT_EQ(s.node(1).sensor[0], 0);
    EXPECT_EQ(s.node(3).sensor[2], 0);
    g = group_delete(st, s, ctx, PickRect{900, 950, 0, 100});
    EXPECT_EQ(g.messages, std::vector<std::string>{"!! 検索センサー節点はゼロです。処理をやり直して下さい。"});
    arm_edit_mode(st, 22, 2, 0);
    p = pick_delete(st, s, ctx, 100, 50);
    EXPECT_TRUE(p.changed);
    // Mode 17's band takes the walls' openings away with their record.
    arm_edit_mode(st, 17, 3, 0);
    g = group_delete(st, s, ctx, PickRect{0, 400, 0, 100});
    EXPECT_EQ(g.list, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.member(2).member_model, 0);
    EXPECT_EQ(s.member(2).word7, 0);
}

}  // namespace
