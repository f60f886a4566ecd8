// The editing modes through Modelwork's own frame on the example case: the
// mode commands routed by number, the presses, moves and releases handed to
// the windows' own mouse handlers, every message answered and recorded by
// the scripted asker.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QComboBox>
#include <QImage>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/editing_fixture.h"
#include "modelwork/app/ui/dialogs/file_output_dialog.h"
#include "modelwork/app/ui/editing/node_panels.h"
#include "platform/ui/commands.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/view_editing.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/editing/pick_handlers.h"
#include "modelwork/store/model_load.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"
#include "modelwork/app/ui/members/tests/cell_list_entries.h"

namespace {

using namespace mw::app;

using mw_test::cell_list;

using mw::app::test::Editing;
using mw::app::test::oks;
using mw::app::test::red_near;

const char* const WHOLE_MODEL = " !! 全部材表示になっています。各階・各フレーム表示に変更して下さい。";
const char* const BEAM_START = " !! はりの登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。";

TEST_F(Editing, ModeCommandsAreRefusedInTheWholeModelAndWhereTheModeForbidsTheOperation)
{
    ui::ScriptedAsker script;
    oks(script, 6);
    run(plan, ID_BEAM);
    EXPECT_EQ(plan->editing().state().edit_armed, 0);
    run(perspective, ID_COLUMN);
    EXPECT_EQ(perspective->editing().state().edit_armed, 0);
    run(plan, ID_STOREY_TOP);
    // The rigid zone takes no band; 99 only the single delete.
    run(plan, ID_EDIT_MODE);   // operation 1
    run(plan, ID_RIGID_ZONE);
    EXPECT_EQ(plan->editing().state().edit_armed, 0);
    run(plan, ID_DELETE_UNCODED);
    EXPECT_EQ(plan->editing().state().edit_armed, 0);
    run(plan, ID_EDIT_MODE);   // operation 2
    run(plan, ID_DELETE_UNCODED);
    EXPECT_EQ(plan->editing().state().edit_armed, 1);
    EXPECT_EQ(plan->editing().state().EditMode, 99);
    // The plan says where a storey is chosen; the perspective, which never
    // takes the mode, names the windows that do.
    const std::string plan_refusal =
        std::string(WHOLE_MODEL) + ui::pick("\n（表示 → 骨組平面表示 → 最下層へ移動 などで階を選んで下さい）",
                                            "\n(View > Plan of the Frame > Lowest Storey, or another storey)");
    const std::string perspective_refusal =
        std::string(WHOLE_MODEL) +
        ui::pick("\n（作成は骨組平面図・立面軸組図（Ｙ面）・立面軸組図（Ｘ面）のウィンドウで、階またはフレームを表示して行って下さい）",
                 "\n(Members are made in the windows 骨組平面図 (plan), 立面軸組図（Ｙ面） and 立面軸組図（Ｘ面） "
                 "(elevations), each showing one storey or frame)");
    const std::vector<std::string> expected = {
        plan_refusal, perspective_refusal, " !! 剛域の集団登録処理はできません",
        " !! 登録した任意部材を消去します\n1点指定の消去のみ有効です。1点指定を選択してください",
        " !! 任意部材の消去を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。",
        // Its picks take real members: grid-node mode off, the nodes shown.
        " 表示モードを変更しました。"};
    EXPECT_EQ(script.messages(), expected);
    // 32774 runs through the four operations and back.
    run(plan, ID_EDIT_MODE);
    run(plan, ID_EDIT_MODE);
    EXPECT_EQ(plan->editing().state().EditOperation, 0);
    // The end command says so and ends the mode; the panel shows its end.
    script.clear();
    oks(script, 1);
    run(plan, ID_END_EDITING);
    EXPECT_EQ(plan->editing().state().edit_armed, 0);
    // The operation is back at single register.
    EXPECT_EQ(script.messages(), std::vector<std::string>{"登録処理を中止します"});
    EXPECT_EQ(program.bars->panel().text(1098), "処理終了");
}

TEST_F(Editing, TwoGridPicksMakeABeamMarkedOnTheWindowCtrlUndoesShiftEnds)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();
    oks(script, 1);
    run(plan, ID_BEAM);
    EXPECT_EQ(plan->editing().state().edit_armed, 1);
    EXPECT_EQ(program.bars->panel().text(1098), "はり登録\n処理実行");
    int a = 0, b = 0;
    ASSERT_TRUE(two_grid_nodes(a, b));
    const ui::Point pa = at(a), pb = at(b);
    // Another window's paint writes its own window points into the same
    // records: each pick refreshes them first.
    (void)elevation->grab();
    const int nodes = program.store->counts.n_node, members = program.store->counts.n_member;
    press(plan, pa.x, pa.y);
    EXPECT_EQ(plan->editing().state().pending_pick, a);
    EXPECT_EQ(program.store->counts.n_member, members);
    press(plan, pb.x, pb.y);
    EXPECT_EQ(plan->editing().state().pending_pick, 0);
    // Three divisions: three members over four nodes, two of them new
    // inside the span (the ends may be nodes already standing there).
    ASSERT_EQ(program.store->counts.n_member, members + 3);
    EXPECT_GE(program.store->counts.n_node, nodes + 2);
    for (int m = members + 1; m <= members + 3; ++m) {
        SCOPED_TRACE(m);
        EXPECT_NE(program.store->member(m).state, -1);
        EXPECT_EQ(program.store->member(m).kind, program.store->member(members + 1).kind);
    }
    const mw::MemberRecord& first = program.store->member(members + 1);
    const mw::MemberRecord& last = program.store->member(members + 3);
    EXPECT_EQ(first.j_node, program.store->member(members + 2).i_node);
    EXPECT_NE(first.i_node, last.j_node);
    EXPECT_EQ(script.messages(), std::vector<std::string>{BEAM_START});
    // The picks are marked in red where the grid nodes stand.
    EXPECT_TRUE(red_near(plan->backing(), pa));
    EXPECT_TRUE(red_near(plan->backing(), pb));

    // Ctrl undoes the beam.
    press(plan, 5, 5, ui::MK_CONTROL);
    for (int m = members + 1; m <= members + 3; ++m) EXPECT_EQ(program.store->member(m).state, -1);
    EXPECT_EQ(plan->editing().state().edit_armed, 1);
    // Shift ends the mode with its message, nothing picked.
    script.clear();
    oks(script, 1);
    press(plan, pa.x, pa.y, ui::MK_SHIFT);
    EXPECT_EQ(plan->editing().state().edit_armed, 0);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"登録処理を中止します"});
    EXPECT_EQ(program.store->counts.n_member, members + 3);
    // A press after the end navigates and edits nothing.
    press(plan, pa.x, pa.y);
    press(plan, pb.x, pb.y);
    EXPECT_EQ(program.store->counts.n_member, members + 3);
}

TEST_F(Editing, BandDeletesOnceAndEndsTheModeUndoBringsTheMembersBack)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();
    int a = 0, b = 0;
    ASSERT_TRUE(two_grid_nodes(a, b));
    oks(script, 1);
    run(plan, ID_BEAM);
    press(plan, at(a).x, at(a).y);
    press(plan, at(b).x, at(b).y);
    const int members = program.store->counts.n_member;
    ASSERT_GE(members, 3);
    const int before = live_members();
    // Group delete: a band over the whole window.
    for (int k = 0; k < 3; ++k) run(plan, ID_EDIT_MODE);
    ASSERT_EQ(plan->editing().state().EditOperation, 3);
    // The delete picks real members: grid-node mode goes off, the nodes show.
    oks(script, 2);
    run(plan, ID_BEAM);
    EXPECT_EQ(script.messages().back(), " 表示モードを変更しました。");
    EXPECT_EQ(program.display.GridNodeMode, 0);
    EXPECT_EQ(plan->settings().ShowNodeSymbols, 1);
    script.clear();
    oks(script, 1);
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    const int after = live_members();
    EXPECT_LT(after, before - 2);
    for (int m = members - 2; m <= members; ++m) EXPECT_EQ(program.store->member(m).state, -1);
    EXPECT_EQ(plan->editing().state().edit_armed, 0);
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back(), "消去処理を中止します");
    // A second drag navigates: nothing more goes.
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    EXPECT_EQ(live_members(), after);
    run(plan, ID_UNDO);
    EXPECT_EQ(live_members(), before);
    // The beam's own creation next, then an empty log does nothing.
    run(plan, ID_UNDO);
    EXPECT_EQ(live_members(), before - 3);
}

TEST_F(Editing, BandIsDrawnByXorAndErasedByTheNextMove)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();
    run(plan, ID_EDIT_MODE);   // group register
    oks(script, 2);            // the start and the nodes the band can take shown
    run(plan, ID_MASS);
    const QImage clean = plan->backing().copy();
    plan->on_mouse({ui::MouseEvent::left_down, 20, 20, ui::MK_LBUTTON, 0});
    plan->on_mouse({ui::MouseEvent::move, 60, 50, ui::MK_LBUTTON, 0});
    EXPECT_NE(plan->backing(), clean);
    // The first rectangle is drawn again (gone) and the new one drawn.
    plan->on_mouse({ui::MouseEvent::move, 80, 70, ui::MK_LBUTTON, 0});
    auto changed_near = [&](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            if (plan->backing().pixel(x + dx, y) != clean.pixel(x + dx, y)) return true;
        return false;
    };
    EXPECT_FALSE(changed_near(59, 35));   // the first band's right edge
    EXPECT_TRUE(changed_near(79, 45));    // the new band's right edge
    const auto band = plan->editing().state().band_rect;
    EXPECT_EQ(band.left, 20);
    EXPECT_EQ(band.right, 80);
    EXPECT_EQ(band.top, 20);
    EXPECT_EQ(band.bottom, 70);
}

TEST_F(Editing, NavigationDragsZoomPanAndTurn)
{
    ui::ScriptedAsker script;
    run(plan, ID_STOREY_TOP);
    // Ten pixels right and ten down: Shift raises the scale by 0.001, Ctrl
    // by 0.004; a plain drag does nothing.
    struct Case { unsigned keys; float change; };
    const Case cases[] = {{ui::MK_SHIFT, 0.001f}, {ui::MK_CONTROL, 0.004f}, {0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const float s0 = plan->settings().DrawScale;
        drag(plan, 100, 100, 110, 110, c.keys);
        EXPECT_NEAR(plan->settings().DrawScale - s0, c.change, 1e-6);
    }
    // A Shift double click pans the plane: u += 10 dx, v -= 10 dy.
    const auto c0 = plan->settings().DrawCentre;
    plan->on_mouse({ui::MouseEvent::left_down, 100, 100, ui::MK_SHIFT | ui::MK_LBUTTON, 0});
    plan->on_mouse({ui::MouseEvent::left_double, 100, 100, ui::MK_SHIFT | ui::MK_LBUTTON, 0});
    plan->on_mouse({ui::MouseEvent::move, 97, 104, ui::MK_SHIFT | ui::MK_LBUTTON, 0});
    plan->on_mouse({ui::MouseEvent::left_up, 97, 104, ui::MK_SHIFT, 0});
    EXPECT_FLOAT_EQ(plan->settings().DrawCentre[0], c0[0] + 30.0f);
    EXPECT_FLOAT_EQ(plan->settings().DrawCentre[1], c0[1] + 40.0f);
    // The scale never goes to zero however far the zoom drags.
    drag(plan, 0, 0, 4000, 4000, ui::MK_CONTROL);
    drag(plan, 4000, 4000, 0, 0, ui::MK_CONTROL);
    drag(plan, 0, 0, -40000, -40000, ui::MK_CONTROL);
    EXPECT_GT(plan->settings().DrawScale, 0.0f);

    // The perspective: a plain drag zooms by 0.002 x the start-up scale per
    // pixel, Ctrl turns by 0.02 a pixel, Shift rolls and tilts by 0.01.
    const float d0 = perspective->settings().PerspectiveScale;
    const float start = program.perspective.perspective_scale;
    drag(perspective, 100, 100, 105, 100);
    EXPECT_NEAR(perspective->settings().PerspectiveScale, d0 + 5 * 0.002f * start, 1e-4);
    const auto a0 = perspective->settings().ViewAngles;
    drag(perspective, 100, 100, 110, 100, ui::MK_CONTROL);
    EXPECT_NEAR(perspective->settings().ViewAngles[2], a0[2] + 10 * 0.02f, 1e-5);
    drag(perspective, 100, 100, 104, 103, ui::MK_SHIFT);
    EXPECT_NEAR(perspective->settings().ViewAngles[0], a0[0] - 4 * 0.01f, 1e-5);
    EXPECT_NEAR(perspective->settings().ViewAngles[1], a0[1] + 3 * 0.01f, 1e-5);
    // An armed mode does not edit through the perspective: it navigates.
    oks(script, 2);
    run(plan, ID_BEAM);
    const int members = program.store->counts.n_member;
    press(perspective, 50, 50);
    press(perspective, 80, 80);
    EXPECT_EQ(program.store->counts.n_member, members);
}

TEST_F(Editing, ContextMenuOpensAsTheRightButtonGoesDownAndOnlyWithoutShiftOrCtrl)
{
    ui::ScriptedAsker script;
    frame->activate(plan);
    plan->on_mouse({ui::MouseEvent::right_up, 20, 20, 0, 0});
    plan->on_mouse({ui::MouseEvent::right_down, 20, 20, ui::MK_RBUTTON | ui::MK_SHIFT, 0});
    plan->on_mouse({ui::MouseEvent::right_down, 20, 20, ui::MK_RBUTTON | ui::MK_CONTROL, 0});
    EXPECT_TRUE(script.popups().empty());
    script.answer_popup(ID_WHOLE_X_ELEVATION);
    plan->on_mouse({ui::MouseEvent::right_down, 20, 20, ui::MK_RBUTTON, 0});
    EXPECT_EQ(script.popups().size(), 1u);
    EXPECT_EQ(plan->window_type(), WINDOW_X_ELEVATION);
}

// Four corner nodes of the plan's storey: the corners of the box of its
// nodes, when nodes stand on all four.
bool storey_corners(const mw::ModelStore& s, int (&c)[4])
{
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int n = 1; n <= s.counts.n_node; ++n) {
        const mw::NodeRecord& r = s.node_array[std::size_t(n - 1)];
        if (r.state < 1) continue;
        x0 = std::min(x0, r.x), x1 = std::max(x1, r.x), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
    }
    const float want[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int k = 0; k < 4; ++k) {
        c[k] = 0;
        for (int n = 1; n <= s.counts.n_node && c[k] == 0; ++n) {
            const mw::NodeRecord& r = s.node_array[std::size_t(n - 1)];
            if (r.state >= 1 && r.x == want[k][0] && r.y == want[k][1]) c[k] = n;
        }
        if (c[k] == 0) return false;
    }
    return true;
}

TEST_F(Editing, FloorRoundOfFourClicksMakesTheBracesOnTheDiagonals)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();   // grid-node mode on: the floor pick turns it off
    oks(script, 2);
    run(plan, ID_FLOOR_BRACE);
    EXPECT_EQ(plan->editing().floor_pick().kind, 1);
    EXPECT_EQ(program.bars->panel().text(1098), "床置換要素設定");
    // The first press turns the display to real nodes and says so.
    plan->on_mouse({ui::MouseEvent::left_down, 1, 1, ui::MK_LBUTTON, 0});
    EXPECT_EQ(program.display.GridNodeMode, 0);
    EXPECT_EQ(plan->settings().ShowNodeSymbols, 1);
    EXPECT_EQ(plan->editing().floor_pick().count, 1);
    // The corners of the storey, clockwise.
    plan->editing().update_screen_coords();
    int c[4];
    ASSERT_TRUE(storey_corners(*program.store, c));
    oks(script, 1);
    run(plan, ID_END_EDITING);   // the stray pick goes with the round
    oks(script, 1);
    run(plan, ID_FLOOR_BRACE);
    const int members = program.store->counts.n_member, floors = program.store->counts.n_floor;
    for (int n : c) {
        const mw::NodeRecord& r = program.store->node_array[std::size_t(n - 1)];
        // Shift and Ctrl do not end a floor pick: every press is a corner.
        press(plan, int(r.window_x), int(r.window_y), n == c[1] ? ui::MK_SHIFT : 0u);
    }
    ASSERT_EQ(program.store->counts.n_member, members + 2);
    EXPECT_EQ(program.store->member(members + 1).i_node, c[0]);
    EXPECT_EQ(program.store->member(members + 1).j_node, c[2]);
    EXPECT_EQ(program.store->member(members + 2).i_node, c[1]);
    EXPECT_EQ(program.store->member(members + 2).j_node, c[3]);
    EXPECT_EQ(program.store->member(members + 1).kind, 8);
    EXPECT_EQ(program.store->counts.n_floor, floors + 1);
    EXPECT_EQ(plan->editing().floor_pick().count, 0);   // the next floor may be picked
    script.clear();
    oks(script, 1);
    run(plan, ID_END_EDITING);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"床ブレース登録処理を中止します"});
    EXPECT_EQ(plan->editing().floor_pick().kind, 0);

    // The search band of the group operation shows the floor members in it
    // in the member panel, then their floor in dialog 286, where a change
    // is written back.
    run(plan, ID_EDIT_MODE);   // group register
    oks(script, 1);
    run(plan, ID_FLOOR_BRACE);
    EXPECT_EQ(plan->editing().state().EditMode, 14);
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 183);
        ui::Grid g = d.grid_view(1098);
        EXPECT_EQ(g.rows(), 3);
        EXPECT_EQ(g.text(1, 0), std::to_string(members + 1));
        EXPECT_EQ(g.text(2, 0), std::to_string(members + 2));
        EXPECT_EQ(g.text(1, 2), "床置換要素");
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 286);
        ui::Grid g = d.grid_view(1524);
        EXPECT_EQ(cell_list(g.widget(), 1, 1), (std::vector<std::string>{"有効", "変更", "削除"}));
        EXPECT_EQ(g.rows(), 2);
        EXPECT_EQ(g.text(1, 0), std::to_string(floors + 1));
        EXPECT_EQ(g.text(1, 4), std::to_string(members + 1));
        EXPECT_EQ(g.text(1, 5), "4");
        for (int k = 0; k < 4; ++k) EXPECT_EQ(g.text(1, 6 + k), std::to_string(c[k]));
        g.set_text(1, 1, "変更");
        g.set_text(1, 2, "20");
        d.press(ui::IDOK);
        return 0;
    });
    script.clear();
    oks(script, 1);
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"登録処理を中止します"});
    const mw::FloorRecord& r = program.store->floor_array[std::size_t(floors)];
    EXPECT_FLOAT_EQ(r.thickness, 20.0f);
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.panel_member, members + 1);

    // A band that holds no floor member opens neither dialog.
    oks(script, 1);
    run(plan, ID_FLOOR_BRACE);
    script.clear();
    oks(script, 2);
    drag(plan, 0, 0, 2, 2);
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{"!! 床ブレースはゼロです。処理をやり直して下さい。", "登録処理を中止します"}));
}

TEST_F(Editing, RegisteringBandOpensTheMemberPanelWhichWritesOnlyWhatWasChanged)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();
    int a = 0, b = 0;
    ASSERT_TRUE(two_grid_nodes(a, b));
    oks(script, 1);
    run(plan, ID_BEAM);
    press(plan, at(a).x, at(a).y);
    press(plan, at(b).x, at(b).y);
    const int m = program.store->counts.n_member;   // the beam's last member
    program.store->member(m).rigid_zone[0] = 12.345678f;
    oks(script, 1);
    run(plan, ID_END_EDITING);
    run(plan, ID_EDIT_MODE);   // group register
    oks(script, 2);
    run(plan, ID_BEAM);
    // A j end of 0 is refused and the panel stays; Cancel then writes nothing.
    script.answer(ui::IDOK);
    script.answer_dialog([&](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1098), e = d.grid_view(1100);
        int row = 0;
        for (int r = 1; r < g.rows(); ++r)
            if (g.text(r, 0) == std::to_string(m)) row = r;
        EXPECT_GT(row, 0);
        EXPECT_EQ(e.text(row, 3), "12.35");
        g.set_text(row, 3, "7");
        e.set_text(row, 2, "0");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        return int(ui::IDCANCEL);
    });
    oks(script, 1);
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    EXPECT_NE(program.store->member(m).group, 7);
    EXPECT_NE(program.store->member(m).j_node, 0);
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages()[script.messages().size() - 2], "!! 1以上の節点番号を入力してください。");
    // Confirmed: the group is written, the rigid zone keeps its precision.
    oks(script, 1);
    run(plan, ID_BEAM);
    script.answer_dialog([&](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1098);
        for (int r = 1; r < g.rows(); ++r)
            if (g.text(r, 0) == std::to_string(m)) g.set_text(r, 3, "7");
        d.press(ui::IDOK);
        return 0;
    });
    oks(script, 1);
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    EXPECT_EQ(program.store->member(m).group, 7);
    EXPECT_FLOAT_EQ(program.store->member(m).rigid_zone[0], 12.345678f);
}

// The panel's listed columns edit through their lists: the elements of the
// armed mode's class (a beam mode: the "G" elements), the analysis kinds and
// the stress output; the kind column is not edited.
TEST_F(Editing, MemberPanelOffersItsChoiceLists)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();
    int a = 0, b = 0;
    ASSERT_TRUE(two_grid_nodes(a, b));
    oks(script, 1);
    run(plan, ID_BEAM);
    press(plan, at(a).x, at(a).y);
    press(plan, at(b).x, at(b).y);
    const int m = program.store->counts.n_member;
    oks(script, 1);
    run(plan, ID_END_EDITING);
    run(plan, ID_EDIT_MODE);   // group register
    oks(script, 2);
    run(plan, ID_BEAM);
    std::vector<std::vector<std::string>> lists;
    bool kind_editable = true;
    script.answer_dialog([&](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1098);
        QTableWidget* w = g.widget();
        int row = 0;
        for (int r = 1; r < g.rows(); ++r)
            if (g.text(r, 0) == std::to_string(m)) row = r;
        EXPECT_GT(row, 0);
        for (int col : {1, 5, 7}) lists.push_back(cell_list(w, row, col));
        kind_editable = (w->item(row, 2)->flags() & Qt::ItemIsEditable) != 0;
        g.set_text(row, 7, "応力出力なし");
        d.press(ui::IDOK);
        return 0;
    });
    oks(script, 1);
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"    0", "    1:G1"}));
    EXPECT_EQ(lists[1], (std::vector<std::string>{"弾性部材", "弾塑性部材"}));
    EXPECT_EQ(lists[2], (std::vector<std::string>{"部材応力出力", "応力出力なし"}));
    EXPECT_FALSE(kind_editable);
    EXPECT_EQ(program.store->member(m).stress_output, 1);
}

TEST_F(Editing, StressOutputModeSwitchesTheMembersOfABand)
{
    ui::ScriptedAsker script;
    code_members();
    for (int m = 1; m <= program.store->counts.n_member; ++m) program.store->member(m).stress_output = 1;
    run(plan, ID_STOREY_LOWEST);
    run(plan, ID_EDIT_MODE);   // group register
    oks(script, 3);
    run(plan, ID_STRESS_OUTPUT_MODE);
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    // The beams of the lowest storey (the columns above it stand on it too).
    int on = 0;
    for (int m = 1; m <= program.store->counts.n_member; ++m) {
        const mw::MemberRecord& r = program.store->member(m);
        int y = 0, x = 0, last = 0, storey = 0, kind = 0;
        dyn::DECODE_MEMBER_CODE(r.code, y, x, last, storey, kind);
        SCOPED_TRACE(m);
        EXPECT_EQ(r.stress_output, storey == plan->settings().PlaneIndex ? 0 : 1);
        on += r.stress_output == 0;
    }
    EXPECT_GT(on, 0);
    // Group delete switches them off again.
    run(plan, ID_EDIT_MODE);
    run(plan, ID_EDIT_MODE);
    oks(script, 2);
    run(plan, ID_STRESS_OUTPUT_MODE);
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    for (int m = 1; m <= program.store->counts.n_member; ++m) EXPECT_EQ(program.store->member(m).stress_output, 1);
}

TEST_F(Editing, NodeBandsOpenTheNodeAndGridNodePanels)
{
    ui::ScriptedAsker script;
    run(plan, ID_STOREY_LOWEST);
    mw::ModelStore& s = *program.store;
    s.node_array[0].y = 0.004f;   // shown "0.00": kept unless typed over
    run(plan, ID_EDIT_MODE);      // group register
    ASSERT_EQ(program.display.GridNodeMode, 0);
    oks(script, 2);
    run(plan, ID_NODE);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), ui::pick("節点情報", "Node Information"));
        ui::Grid g = d.grid_view(NodePanel::grid_id(0));
        EXPECT_EQ(g.rows(), 7);   // six nodes on the lowest level
        EXPECT_EQ(g.text(1, 0), "1");
        EXPECT_EQ(g.text(1, 2), "0.00");
        g.set_text(1, 3, "-10");  // node 1's z
        ui::Grid f = d.grid_view(NodePanel::grid_id(2));
        f.set_text(2, 7, "3");    // node 2's rigid floor
        d.press(ui::IDOK);
        return 0;
    });
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    EXPECT_FLOAT_EQ(s.node_array[0].z, -10.0f);
    EXPECT_FLOAT_EQ(s.node_array[0].y, 0.004f);
    EXPECT_EQ(s.node_array[1].rigid_group, 3);

    // In grid-node mode the grid nodes of the band.
    run(plan, ID_GRID_NODE_MODE);
    oks(script, 2);
    run(plan, ID_NODE);
    script.answer_dialog([](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1095);
        EXPECT_EQ(g.rows(), 7);
        EXPECT_EQ(g.text(0, 3), "x通");
        EXPECT_EQ(g.text(1, 1), "有効");
        EXPECT_EQ(cell_list(g.widget(), 1, 1), (std::vector<std::string>{"有効", "削除"}));
        g.set_text(1, 1, "削除");
        g.set_text(2, 8, "12.5");
        d.press(ui::IDOK);
        return 0;
    });
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    EXPECT_EQ(s.grid_nodes[0].state, -1);
    EXPECT_FLOAT_EQ(s.grid_nodes[1].offset[0], 12.5f);
}

// 32973: the joint solid of each node picked is switched on, or off by the
// single delete.
TEST_F(Editing, JointDisplayModeSetsTheNodesPicked)
{
    ui::ScriptedAsker script;
    run(plan, ID_STOREY_LOWEST);
    oks(script, 2);
    run(plan, ID_JOINT_DISPLAY_EACH);
    EXPECT_EQ(plan->editing().state().EditMode, 18);
    plan->editing().update_screen_coords();
    const mw::NodeRecord& n = program.store->node_array[1];
    press(plan, int(n.window_x), int(n.window_y));
    EXPECT_EQ(program.store->node_array[1].joint_display, 1);
    EXPECT_EQ(program.store->node_array[0].joint_display, 0);
    run(plan, ID_EDIT_MODE);
    run(plan, ID_EDIT_MODE);   // single delete
    oks(script, 1);
    run(plan, ID_JOINT_DISPLAY_EACH);
    press(plan, int(n.window_x), int(n.window_y));
    EXPECT_EQ(program.store->node_array[1].joint_display, 0);
    EXPECT_EQ(script.messages().front(),
              " !! 接合部のソリッド表示の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。");
}

// Mode 22: a press gives the node the panel's sensor kinds; a registering
// band lists the sensor nodes in the member panel's sensor tab.
TEST_F(Editing, SensorModeSetsKindsAndItsBandListsTheSensorNodes)
{
    ui::ScriptedAsker script;
    run(plan, ID_STOREY_LOWEST);
    oks(script, 2);
    run(plan, ID_SENSOR_POSITION);
    program.panel.sensor_kind[0] = 1, program.panel.sensor_kind[2] = 3;
    plan->editing().update_screen_coords();
    const mw::NodeRecord& n = program.store->node_array[2];
    press(plan, int(n.window_x), int(n.window_y));
    EXPECT_EQ(program.store->node_array[2].sensor[0], 1);
    EXPECT_EQ(program.store->node_array[2].sensor[2], 3);
    run(plan, ID_EDIT_MODE);   // group register
    oks(script, 2);
    run(plan, ID_SENSOR_POSITION);
    script.answer_dialog([](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1098);
        EXPECT_EQ(g.rows(), 2);   // node 3 alone has sensors
        EXPECT_EQ(g.text(1, 0), "3");
        EXPECT_EQ(g.text(1, 3), "変位");
        g.set_text(1, 4, "速度");
        d.press(ui::IDOK);
        return 0;
    });
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    EXPECT_EQ(program.store->node_array[2].sensor[1], 2);
}

// A press of the single delete marks the member it deleted, between that
// member's own end nodes, not the node that bears the member's number.
TEST_F(Editing, SingleDeleteMarksTheDeletedMember)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();
    int a = 0, b = 0;
    ASSERT_TRUE(two_grid_nodes(a, b));
    oks(script, 1);
    run(plan, ID_BEAM);
    press(plan, at(a).x, at(a).y);
    press(plan, at(b).x, at(b).y);
    oks(script, 1);
    run(plan, ID_END_EDITING);
    const int m = program.store->counts.n_member - 1;   // the beam's middle member
    run(plan, ID_EDIT_MODE);
    run(plan, ID_EDIT_MODE);   // single delete
    oks(script, 2);            // the start, and the real members shown
    run(plan, ID_BEAM);
    (void)plan->grab();        // the window drawn with its real nodes
    plan->editing().update_screen_coords();
    const mw::NodeRecord& i = program.store->node(program.store->member(m).i_node);
    const mw::NodeRecord& j = program.store->node(program.store->member(m).j_node);
    const ui::Point middle{int((i.window_x + j.window_x) / 2), int((i.window_y + j.window_y) / 2)};
    const mw::NodeRecord& named = program.store->node(m);   // the node numbered like the member
    const ui::Point wrong{int(named.window_x), int(named.window_y)};
    press(plan, middle.x, middle.y);
    EXPECT_EQ(program.store->member(m).state, -1);
    EXPECT_TRUE(red_near(plan->backing(), middle));
    if (std::abs(wrong.x - middle.x) + std::abs(wrong.y - middle.y) > 30) {
        EXPECT_FALSE(red_near(plan->backing(), wrong));
    }
}

// A band of masses shows the real nodes it can take before it is dragged
// and says how many took the weight: the beam's inner nodes count too.
TEST_F(Editing, MassBandShowsTheNodesItTakesAndCountsThem)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();
    ASSERT_EQ(plan->settings().ShowNodeSymbols, 0);
    int a = 0, b = 0;
    ASSERT_TRUE(two_grid_nodes(a, b));
    oks(script, 1);
    run(plan, ID_BEAM);
    press(plan, at(a).x, at(a).y);
    press(plan, at(b).x, at(b).y);   // three members, two inner nodes
    oks(script, 1);
    run(plan, ID_END_EDITING);
    run(plan, ID_EDIT_MODE);   // group register
    program.panel.weights[0] = 50.0f;
    script.clear();
    oks(script, 2);
    run(plan, ID_MASS);
    EXPECT_EQ(script.messages().back(), " 表示モードを変更しました。");
    EXPECT_EQ(program.display.GridNodeMode, 0);
    EXPECT_EQ(plan->settings().ShowNodeSymbols, 1);
    // The band over the whole storey.
    plan->editing().update_screen_coords();
    int shown = 0;
    for (int n = 1; n <= program.store->counts.n_node; ++n) shown += program.store->node(n).state == 1;
    script.clear();
    oks(script, 2);
    drag(plan, 0, 0, plan->width() - 1, plan->height() - 1);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], " !! " + std::to_string(shown) + " 節点に設定しました。");
    int weighted = 0;
    for (int n = 1; n <= program.store->counts.n_node; ++n) weighted += program.store->node(n).mass[0] == 50.0f;
    EXPECT_EQ(weighted, shown);
}

// With no element of the mode's kind the first pick says so and nothing is
// made; a column element chosen, the columns are made with it.
TEST_F(Editing, MembersAreNotMadeWithoutAnElement)
{
    ui::ScriptedAsker script;
    plan_on_a_storey();
    mw::ModelStore& s = *program.store;
    std::snprintf(s.element(2).name, sizeof s.element(2).name, "G2");   // no column element left
    int a = 0, b = 0;
    ASSERT_TRUE(two_grid_nodes(a, b));
    oks(script, 1);
    run(plan, ID_COLUMN);
    EXPECT_EQ(program.panel.element, 0);
    const int members = s.counts.n_member;
    script.clear();
    oks(script, 1);
    press(plan, at(a).x, at(a).y);
    EXPECT_EQ(script.messages(), std::vector<std::string>{mw::no_element_message(0)});
    EXPECT_EQ(plan->editing().state().pending_pick, 0);
    EXPECT_EQ(s.counts.n_member, members);
}

// The rigid-zone mode picks among beams, columns and walls and names them
// when the window holds none, for a set and a delete alike.
TEST_F(Editing, RigidZoneModeNamesTheKindsItLooksForWhenNoneStands)
{
    ui::ScriptedAsker script;
    run(plan, ID_STOREY_LOWEST);
    for (int m = 1; m <= program.store->counts.n_member; ++m) program.store->member(m).state = -1;
    for (int op = 0; op < 2; ++op) {
        if (op == 1) {
            run(plan, ID_EDIT_MODE);
            run(plan, ID_EDIT_MODE);   // single delete
        }
        oks(script, op == 0 ? 3 : 2);   // the start, the display switched once, the miss
        run(plan, ID_RIGID_ZONE);
        ASSERT_EQ(plan->editing().state().EditMode, 15);
        const std::size_t before = script.messages().size();
        press(plan, plan->width() / 2, plan->height() / 2);
        ASSERT_GT(script.messages().size(), before);
        EXPECT_EQ(script.messages().back(), " !! はり、柱、壁部材が存在しません。");
        oks(script, 1);
        run(plan, ID_END_EDITING);
    }
}

}  // namespace

namespace {

// Modelwork on the shipped pushover example, a portal of two storeys on the
// grid its information file lays: X lines 600 apart, one Y line, levels
// 350 apart. Its Y elevation shows the portal.
struct PushoverEditing : mw::app::test::ProgramOnExample {
    PushoverEditing() { example = "pushover"; }
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        frame->show();
        program.open_startup_windows();
        std::vector<ModelworkView*> v;
        for (ui::View* w : frame->views()) v.push_back(static_cast<ModelworkView*>(w));
        for (auto w = v.rbegin(); w != v.rend(); ++w) (void)(*w)->grab();
        for (ModelworkView* w : v)
            if (w->window_type() == WINDOW_Y_ELEVATION) elevation = w;
        ASSERT_NE(elevation, nullptr);
        frame->activate(elevation);
        frame->run_command(ID_Y_FIRST);
        (void)elevation->grab();
        elevation->editing().update_screen_coords();
    }
    void run(int id)
    {
        frame->activate(elevation);
        frame->run_command(id);
    }
    // The grid node at level `level` on X line `x`.
    int grid_node(int level, int x) const
    {
        const mw::ModelStore& s = *program.store;
        for (int g = 1; g <= s.counts.grid_node_state; ++g) {
            const mw::GridNodeRecord& r = s.grid_nodes[std::size_t(g - 1)];
            if (r.level == level && r.x_line == x && r.y_line == 1) return g;
        }
        return 0;
    }
    ui::Point at(int g) const
    {
        const mw::GridNodeRecord& r = program.store->grid_nodes[std::size_t(g - 1)];
        return {int(r.window[0]), int(r.window[1])};
    }
    static void press(ModelworkView* v, ui::Point p)
    {
        v->on_mouse({ui::MouseEvent::left_down, p.x, p.y, ui::MK_LBUTTON, 0});
        v->on_mouse({ui::MouseEvent::left_up, p.x, p.y, 0, 0});
    }
    ModelworkView* elevation = nullptr;
};

// The example comes with its storeys and grid lines: a node is added
// inside its first beam and a foundation beam between the two supports on
// the grid, of the example's beam element, where without the information
// file every press was refused.
TEST_F(PushoverEditing, TheExampleTakesANodeAndAMemberOnItsGrid)
{
    mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.n_storey, 2);
    ASSERT_EQ(s.counts.grid_node_state, 2 * 3);
    EXPECT_STREQ(s.element(1).name, "G1");
    const int g11 = grid_node(1, 1), g12 = grid_node(1, 2);
    ASSERT_TRUE(g11 && g12);
    ui::ScriptedAsker script;

    // A node halfway along the first floor's beam, in real-node mode.
    if (program.display.GridNodeMode != 0) run(ID_GRID_NODE_MODE);
    oks(script, 2);
    run(ID_NODE);
    const int nodes = s.counts.n_node;
    // The window points of the beam's ends, nodes 3 and 4, as this window
    // projects them.
    elevation->editing().update_screen_coords();
    const ui::Point a{int(s.node(3).window_x), int(s.node(3).window_y)};
    const ui::Point b{int(s.node(4).window_x), int(s.node(4).window_y)};
    script.clear();
    press(elevation, {(a.x + b.x) / 2, a.y});
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_EQ(s.counts.n_node, nodes + 1);
    // Under the press, to the window's pixel: the drawing's scale is its
    // pixels per cm.
    const double pixel = 1.0 / elevation->settings().DrawScale;
    EXPECT_NEAR(s.node(nodes + 1).x, 300, 2 * pixel);
    EXPECT_NEAR(s.node(nodes + 1).z, 350, 2 * pixel);

    // A foundation beam on the grid between the supports.
    run(ID_GRID_NODE_MODE);
    ASSERT_EQ(program.display.GridNodeMode, 1);
    oks(script, 1);
    run(ID_BEAM);
    const int members = s.counts.n_member;
    script.clear();
    elevation->editing().update_screen_coords();
    press(elevation, at(g11));
    press(elevation, at(g12));
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_GT(s.counts.n_member, members);
    const mw::MemberRecord& m = s.member(members + 1);
    EXPECT_EQ(m.element, 1);
    EXPECT_FLOAT_EQ(s.node(m.i_node).z, 0);
}

// Without its information file the example has no grid: a press in the
// node mode is refused and says what is missing and where it is made.
TEST(PushoverWithoutGrid, ARefusedNodeSaysTheModelHasNoGrid)
{
    const auto dir = testkit::scratch();
    mw::app::test::example_case(dir, "pushover");
    std::filesystem::remove(dir / "info.dat");
    Program program;
    program.reference_db = (dir / "vardo_db.sqlite").string();
    start_up(program);
    ui::MainFrame frame(frame_spec());
    program.frame = &frame;
    program.wire_frame();
    frame.show();
    program.open_startup_windows();
    ModelworkView* elevation = nullptr;
    for (ui::View* w : frame.views()) {
        auto* v = static_cast<ModelworkView*>(w);
        (void)v->grab();
        if (v->window_type() == WINDOW_Y_ELEVATION) elevation = v;
    }
    ASSERT_NE(elevation, nullptr);
    ui::ScriptedAsker script;
    frame.activate(elevation);
    frame.run_command(ID_Y_FIRST);
    oks(script, 2);
    frame.run_command(ID_NODE);
    script.clear();
    oks(script, 1);
    elevation->on_mouse({ui::MouseEvent::left_down, 50, 50, ui::MK_LBUTTON, 0});
    elevation->on_mouse({ui::MouseEvent::left_up, 50, 50, 0, 0});
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{"!! 実節点の登録に失敗しました。やり直して下さい。\n"
                                       "（このモデルには通り芯がありません。「設定」の「通り芯の設定・変更」で通り芯と階を設定して下さい。）"});
    (void)recio::try_close(76);
}

}  // namespace

// The panel's "静荷", "動荷" and "質量" pressed while a load or mass mode
// runs switch the mode to the page they show: the node picked takes the
// value typed there and keeps what the other pages set, in the store and
// in the files written by Output to Files.
TEST_F(Editing, ThePanelsLoadAndMassButtonsSetTheValuesTheyShow)
{
    namespace fs = std::filesystem;
    mw::ModelStore& s = *program.store;
    ui::ScriptedAsker script;
    run(plan, ID_STOREY_TOP);
    ASSERT_NE(plan->settings().PlaneMode, 0);
    plan->editing().update_screen_coords();
    std::vector<int> weighted;   // nodes of the storey shown that carry a mass
    for (int n = 1; n <= s.counts.n_node; ++n)
        if (s.node(n).state == 1 && s.node(n).mass[0] > 0) weighted.push_back(n);
    ASSERT_GE(weighted.size(), 3u);
    int masses = 0;
    for (int n = 1; n <= s.counts.n_node; ++n) masses += s.node(n).mass[0] > 0;
    struct Row {
        int mode_command, button, mode, row;
        const char* typed;
    };
    const Row rows[] = {
        {ID_MASS, 1017, 11, 2, "7"},          // static No.1:Px under the masses
        {ID_NODAL_LOAD, 1017, 11, 4, "-5"},   // static No.1:Pz under the dynamic loads
        {ID_STATIC_LOAD, 1018, 7, 3, "4"},    // dynamic No.1:Py under the static loads
    };
    std::vector<mw::NodeRecord> before;
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const Row& r = rows[k];
        SCOPED_TRACE(testing::Message() << "row " << k);
        oks(script, 2);
        run(plan, ID_END_EDITING);
        run(plan, r.mode_command);
        oks(script, 1);   // the start of the mode of the page shown
        program.bars->panel().press(r.button);
        EXPECT_EQ(plan->editing().state().EditMode, r.mode);
        program.bars->panel().grid_view(1073).set_text(r.row, 1, r.typed);
        script.clear();
        const int n = weighted[k];
        before.push_back(s.node(n));
        plan->editing().update_screen_coords();
        press(plan, int(s.node(n).window_x), int(s.node(n).window_y));
    }
    // Row 1: static set 1 Px; row 2: static set 1 Pz; row 3: dynamic set 1 Py.
    const int set[] = {0, 0, 2}, component[] = {0, 2, 1};
    const float value[] = {7.0f, -5.0f, 4.0f};
    auto check = [&](const mw::ModelStore& m, const char* where, bool static_loads) {
        SCOPED_TRACE(where);
        int kept = 0;
        for (int n = 1; n <= m.counts.n_node; ++n) kept += m.node(n).mass[0] > 0;
        EXPECT_EQ(kept, masses);
        for (std::size_t k = 0; k < std::size(rows); ++k) {
            const mw::NodeRecord& a = m.node(weighted[k]);
            EXPECT_EQ(a.mass[0], before[k].mass[0]) << k;
            EXPECT_EQ(a.mass[1], before[k].mass[1]) << k;
            if (set[k] != 0 || static_loads) {
                EXPECT_FLOAT_EQ(a.load[set[k]][component[k]], value[k]) << k;
            }
        }
    };
    check(s, "store", true);
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(mw::dialogs::IDC_CHECK_ALL);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    EXPECT_EQ(script.messages().back(), " 正常にファイル出力しました。");
    const fs::path dir = program.model_case.folder;
    EXPECT_EQ(std::stoi(testkit::read_file(dir / "mass.dat")), masses);   // the count heads the file
    // sload1.dat: the count of loaded nodes (I8), then per node its number
    // (I8) and Px..Mz (6E16.8).
    std::istringstream sload(testkit::read_file(dir / "sload1.dat"));
    int loaded = 0;
    sload >> loaded;
    std::map<int, std::array<float, 6>> statics;
    for (int k = 0; k < loaded; ++k) {
        int n = 0;
        std::array<float, 6> p{};
        sload >> n >> p[0] >> p[1] >> p[2] >> p[3] >> p[4] >> p[5];
        statics[n] = p;
    }
    ASSERT_TRUE(sload) << "sload1.dat holds fewer nodes than its count";
    EXPECT_FLOAT_EQ(statics[weighted[0]][0], 7.0f);
    EXPECT_FLOAT_EQ(statics[weighted[1]][2], -5.0f);
    EXPECT_EQ(statics.count(weighted[2]), 0u);   // the dynamic load's node takes no static load
    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(program.model_case.ctl_path, again).ok());
    mw::ModelStore back;
    mw::LoadReport load;
    // The case lists no static load file in use: the masses and dynamic
    // loads come back through the loader, the static loads from the file.
    mw::load_case_model(again, back, load);
    check(back, "files read back", false);
}
