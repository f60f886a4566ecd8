// The display commands' decisions: plane moves with their wrap-around, the
// group and element stepping with its messages, the label switches, the
// pen widths, the rotation and the perspective group flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/view_registry.h"
#include "modelwork/app/logic/view_settings.h"

namespace {

using namespace mw::app;

// Turns a null message into an empty string, because building a std::string from a null pointer is
// undefined; a step without a message then compares as "".
std::string text(const char* s) { return s ? s : ""; }

// Three levels, two Y lines and four X lines.
mw::ModelCounts grid()
{
    // Unequal counts keep the three directions apart: a wrap that used the wrong count would land
    // on another index. The counts suffice, as the plane moves take no member or node data.
    mw::ModelCounts c;
    c.n_level = 3;
    c.n_y_line = 2;
    c.n_x_line = 4;
    return c;
}

TEST(PlaneMoves, WrapAroundTheStoreysAndFrames)
{
    // The table's window is the window type the outcome reports, mode and to are what the view
    // must hold afterwards. From index 0, where no plane is chosen yet, stepping down gives the
    // top storey, 3, just as it does from 1.
    struct Case {
        int command, from, to, mode, window;
    };
    const Case cases[] = {
        {ID_STOREY_UP, 3, 1, 1, 2},    {ID_STOREY_UP, 1, 2, 1, 2},    {ID_STOREY_DOWN, 1, 3, 1, 2},
        {ID_STOREY_DOWN, 0, 3, 1, 2},  {ID_STOREY_LOWEST, 2, 1, 1, 2}, {ID_STOREY_TOP, 1, 3, 1, 2},
        {ID_Y_NEXT, 2, 1, 2, 3},       {ID_Y_PREVIOUS, 1, 2, 2, 3},   {ID_Y_FIRST, 2, 1, 2, 3},
        {ID_Y_LAST, 1, 2, 2, 3},       {ID_X_NEXT, 4, 1, 3, 4},       {ID_X_PREVIOUS, 1, 4, 3, 4},
        {ID_X_FIRST, 3, 1, 3, 4},      {ID_X_LAST, 1, 4, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ViewSettings v;
        // Just the index is seeded. The mode stays at its default, so the mode expected below must
        // come from the command itself.
        v.PlaneIndex = c.from;
        const DisplayOutcome out = move_plane(v, c.command, grid());
        EXPECT_TRUE(out.changed);
        EXPECT_EQ(out.window_type, c.window);
        EXPECT_EQ(v.PlaneIndex, c.to);
        EXPECT_EQ(v.PlaneMode, c.mode);
    }
    // A command that moves no plane reports no change.
    ViewSettings v;
    EXPECT_FALSE(move_plane(v, ID_REPAINT, grid()).changed);
}

// A window showing every member is given one level or frame: a plan its
// first floor (its base when the model has one level), an elevation its
// first frame; the member modes' refusal names the menu entry of the same.
TEST(PlaneMoves, OneFrameOfEachWindowKind)
{
    mw::ModelCounts c;
    c.n_x_line = 3, c.n_y_line = 2, c.n_level = 4;
    struct Case {
        // The moves are listed in the order they must run. With four levels the lowest-storey
        // command gives 1 and the step up gives 2; the other way round the view would end on 1.
        // With one level the step up is left out.
        int window, levels;
        std::vector<int> moves;
        int mode, index;
        bool hint;
    } cases[] = {
        {WINDOW_PLAN, 4, {ID_STOREY_LOWEST, ID_STOREY_UP}, 1, 2, true},
        {WINDOW_PLAN, 1, {ID_STOREY_LOWEST}, 1, 1, true},
        {WINDOW_Y_ELEVATION, 4, {ID_Y_FIRST}, 2, 1, true},
        {WINDOW_X_ELEVATION, 4, {ID_X_FIRST}, 3, 1, true},
        {WINDOW_PERSPECTIVE, 4, {}, 0, 0, true},   // its hint names the plan and elevations
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.window);
        c.n_level = k.levels;
        EXPECT_EQ(one_frame_moves(k.window, c), k.moves);
        ViewSettings v;
        // The moves run on a fresh view, so the resulting plane depends on the returned commands
        // and not on an earlier case. The perspective returns none and keeps mode 0 and index 0.
        for (int id : one_frame_moves(k.window, c)) move_plane(v, id, c);
        EXPECT_EQ(v.PlaneMode, k.mode);
        EXPECT_EQ(v.PlaneIndex, k.index);
        const MenuHint h = one_frame_hint(k.window);
        EXPECT_EQ(std::string(h.japanese).empty(), !k.hint);
        EXPECT_EQ(std::string(h.english).empty(), !k.hint);
    }
    EXPECT_STREQ(one_frame_hint(WINDOW_Y_ELEVATION).english,
                 "\n(View > Elevation of the Frame (Y) > Front Frame, or another frame)");
    // The windows a member mode is given in, by the titles they show.
    for (int window : {WINDOW_PERSPECTIVE, WINDOW_NONE}) {
        // The English hint is searched for the same Japanese titles, so it has to quote them
        // untranslated.
        const MenuHint h = one_frame_hint(window);
        for (const char* title : {"骨組平面図", "立面軸組図（Ｙ面）", "立面軸組図（Ｘ面）"}) {
            EXPECT_NE(std::string(h.japanese).find(title), std::string::npos) << title;
            EXPECT_NE(std::string(h.english).find(title), std::string::npos) << title;
        }
    }
}

TEST(PlaneMoves, LinkedPlaneIsPublishedOnlyWhileLinked)
{
    DisplaySettings d;
    ViewSettings v;
    v.ViewKind = 2;
    v.PlaneMode = 2;
    v.PlaneIndex = 2;
    // A leftover index shows that publishing while unlinked does more than return false: it also
    // clears the linked plane to 0.
    d.LinkedPlaneIndex = 5;
    EXPECT_FALSE(publish_linked_plane(d, v));
    EXPECT_EQ(d.LinkedPlaneIndex, 0);
    EXPECT_EQ(text(toggle_linked_display(d)), " ウインドウの連動を開始します。");
    EXPECT_TRUE(publish_linked_plane(d, v));
    EXPECT_EQ(d.LinkedViewKind, 2);
    EXPECT_EQ(d.LinkedPlaneMode, 2);
    EXPECT_EQ(d.LinkedPlaneIndex, 2);
    // From the perspective window the linked plane itself steps.
    EXPECT_TRUE(step_linked_plane(d, ID_PLANE_NEARER, grid()));
    EXPECT_EQ(d.LinkedPlaneIndex, 1);
    EXPECT_TRUE(step_linked_plane(d, ID_PLANE_FURTHER, grid()));
    EXPECT_EQ(d.LinkedPlaneIndex, 2);
    EXPECT_EQ(text(toggle_linked_display(d)), " ウインドウの連動を中止します。");
    EXPECT_FALSE(step_linked_plane(d, ID_PLANE_NEARER, grid()));
}

TEST(PlaneMoves, NearerAndFurtherFollowTheWindowKind)
{
    struct Case {
        int kind, nearer, further;
    };
    // Nearer is the next higher number in every plane window, and the perspective, kind 0, has no
    // command of its own.
    const Case cases[] = {{0, 0, 0},
                          {1, ID_STOREY_UP, ID_STOREY_DOWN},
                          {2, ID_Y_NEXT, ID_Y_PREVIOUS},
                          {3, ID_X_NEXT, ID_X_PREVIOUS}};
    for (const Case& c : cases) {
        ViewSettings v;
        v.ViewKind = c.kind;
        EXPECT_EQ(nearer_further_command(v, ID_PLANE_NEARER), c.nearer);
        EXPECT_EQ(nearer_further_command(v, ID_PLANE_FURTHER), c.further);
    }
}

// Members with groups 2, 5, 5 and 9; three elements.
mw::ModelStore grouped()
{
    mw::ModelStore s;
    // The gaps between the groups and the repeated 5 matter: stepping has to skip unused numbers
    // and stop once at 5.
    for (int g : {2, 5, 5, 9}) {
        mw::MemberRecord m;
        m.group = g;
        m.element = g == 9 ? 3 : 1;
        s.member_array.push_back(m);
    }
    // The counts are set by hand, as adding to the array leaves them alone. No element records
    // exist, so the limit of 3 expected for elements cannot come from the length of an element
    // array.
    s.counts.n_member = 4;
    s.counts.n_element = 3;
    return s;
}

TEST(NumberStepping, GroupsStepThroughTheNumbersMembersHave)
{
    const mw::ModelStore s = grouped();
    DisplaySettings d;
    ViewSettings v;
    v.ViewKind = 1;
    // Before a numbering is chosen both directions are refused. The two texts differ in their
    // leading spaces, and the comparison is exact.
    EXPECT_EQ(text(step_number(d, v, ID_NUMBER_UP, s).message), " !! グループもしくは要素選択になっていません。");
    EXPECT_EQ(text(step_number(d, v, ID_NUMBER_DOWN, s).message), "  !! グループもしくは要素選択になっていません。");
    // A null result means the numbering was accepted; otherwise the result is the message to show.
    // The limit is the highest group in use, 9, not the count of groups.
    EXPECT_EQ(choose_numbering(d, 1, s), nullptr);
    EXPECT_EQ(d.MaxSelectableNumber, 9);
    for (int want : {2, 5, 9}) {
        const DisplayOutcome out = step_number(d, v, ID_NUMBER_UP, s);
        EXPECT_TRUE(out.changed);
        EXPECT_EQ(out.window_type, WINDOW_PLAN);
        EXPECT_EQ(d.SelectedNumber, want);
    }
    EXPECT_EQ(text(step_number(d, v, ID_NUMBER_UP, s).message), " !! 既に最大グループ番号に達しています。");
    EXPECT_EQ(d.SelectedNumber, 9);
    // Two steps lead from 9 over 5 to 2. The lowest group in use is the floor here, so the next
    // step down is refused at 2 and does not go on to 0.
    step_number(d, v, ID_NUMBER_DOWN, s);
    step_number(d, v, ID_NUMBER_DOWN, s);
    EXPECT_EQ(d.SelectedNumber, 2);
    EXPECT_EQ(text(step_number(d, v, ID_NUMBER_DOWN, s).message), " !! 既に最小グループ番号に達しています。");
    // The perspective window ignores the stepping.
    v.ViewKind = 0;
    const DisplayOutcome none = step_number(d, v, ID_NUMBER_UP, s);
    EXPECT_FALSE(none.changed);
    EXPECT_EQ(none.message, nullptr);
}

TEST(NumberStepping, ElementsStopAtZeroAndAtTheirCount)
{
    const mw::ModelStore s = grouped();
    DisplaySettings d;
    ViewSettings v;
    v.ViewKind = 3;
    EXPECT_EQ(choose_numbering(d, 2, s), nullptr);
    EXPECT_EQ(d.MaxSelectableNumber, 3);
    // Elements start from 0, which is their floor, so stepping down at once is refused.
    EXPECT_EQ(text(step_number(d, v, ID_NUMBER_DOWN, s).message), " !! 既に最小要素番号に達しています。");
    for (int k = 0; k < 3; ++k) step_number(d, v, ID_NUMBER_UP, s);
    EXPECT_EQ(d.SelectedNumber, 3);
    EXPECT_EQ(text(step_number(d, v, ID_NUMBER_UP, s).message), " !! 既に最大要素番号に達しています。");

    // The settings still hold number 3 from the steps above, which makes the reset to 0 by a
    // refused choice visible.
    const mw::ModelStore empty;
    EXPECT_EQ(text(choose_numbering(d, 1, empty)), " !! グループ情報がセットされていません。");
    EXPECT_EQ(d.SelectedNumber, 0);
    EXPECT_EQ(text(choose_numbering(d, 2, empty)), " !! 部材要素データがセットされていません。");
}

TEST(LabelSwitches, ToggleAndCycle)
{
    ViewSettings v;
    for (int want : {1, 2, 0}) {
        switch_label(v, ID_ELEMENT_LABELS);
        EXPECT_EQ(v.ElementLabelMode, want);
    }
    // The window kind decides the length of the cycle, so it is set before switching. The
    // perspective's cycle ends at 0, and the plan's two-state cycle starts from there.
    v.ViewKind = 0;   // the perspective has a second grid display
    for (int want : {1, 2, 0}) {
        switch_label(v, ID_GRID_LINES);
        EXPECT_EQ(v.GridLineDisplay, want);
    }
    v.ViewKind = 1;
    for (int want : {1, 0}) {
        switch_label(v, ID_GRID_LINES);
        EXPECT_EQ(v.GridLineDisplay, want);
    }
    // Figures are shown by default, so one switch hides them. The four switches after it start
    // off, and their sum of 4 means that one switch turned on each of them.
    switch_label(v, ID_FIGURES);
    EXPECT_EQ(v.ShowFigures, 0);
    switch_label(v, ID_NODE_NUMBERS);
    switch_label(v, ID_MEMBER_NUMBERS);
    switch_label(v, ID_GRID_NODES);
    switch_label(v, ID_NODE_SYMBOLS);
    EXPECT_EQ(v.ShowNodeNumbers + v.ShowMemberNumbers + v.ShowGridNodes + v.ShowNodeSymbols, 4);
    EXPECT_FALSE(switch_label(v, ID_REPAINT));
}

TEST(Background, LineWidthChoiceSetsBothPens)
{
    struct Case {
        int choice, member, symbol;
    };
    // Choices 1 and 2 thin or thicken the member pen from 2 to 1 or 3; choice 3 leaves it at 2 and
    // doubles the symbol pen to 4.
    const Case cases[] = {{0, 2, 2}, {1, 1, 2}, {2, 3, 2}, {3, 2, 4}};
    for (const Case& c : cases) {
        DisplaySettings d;
        // The choice is stored in the display settings but the resulting widths in the model
        // counts, so both objects are checked.
        mw::ModelCounts counts;
        apply_background(d, counts, 1, c.choice);
        EXPECT_EQ(d.BackgroundScheme, 1);
        EXPECT_EQ(d.LineWidthChoice, c.choice);
        EXPECT_EQ(counts.MemberLineWidth, c.member);
        EXPECT_EQ(counts.SymbolLineWidth, c.symbol);
    }
}

TEST(Oblique, OnTakesTheDefaultFactorAndTheFirstTurn)
{
    ViewSettings v;
    // A turn left from earlier use must not survive switching on, which goes back to turn 1.
    // Switching off clears the factor to 0.
    v.ObliqueTurn = 3;
    toggle_oblique(v);
    EXPECT_EQ(v.ObliqueOn, 1);
    EXPECT_FLOAT_EQ(v.ObliqueFactor, 0.2f);
    EXPECT_EQ(v.ObliqueTurn, 1);
    toggle_oblique(v);
    EXPECT_EQ(v.ObliqueOn, 0);
    EXPECT_EQ(v.ObliqueFactor, 0.0f);
}

TEST(Rotation, StepsAHundredthOfTheAnglesAndWrapsPastATurn)
{
    ViewSettings v;
    // The result is the new state, true for on. A tick adds a hundredth of the angle itself, so an
    // angle of 0 has a step of 0.
    EXPECT_TRUE(toggle_rotation(v));
    rotation_tick(v);
    EXPECT_EQ(v.ViewAngles, (std::array<float, 3>{}));   // all angles 0: nothing turns
    EXPECT_FALSE(toggle_rotation(v));
    v.ViewAngles = {1.0f, -2.0f, 6.28f};
    toggle_rotation(v);
    rotation_tick(v);
    EXPECT_FLOAT_EQ(v.ViewAngles[0], 1.01f);
    EXPECT_FLOAT_EQ(v.ViewAngles[1], -2.02f);
    // An angle past a full turn restarts at 0 and does not keep the remainder of about 0.06.
    EXPECT_EQ(v.ViewAngles[2], 0.0f);                    // 6.3428 is past 2 pi
}

}  // namespace

namespace {

// A model without grid nodes is fitted to its nodes even while the
// whole-model displays fit the grid: 85 % of a 200 x 100 window over a
// 1000-wide plan gives 0.17 pixels a unit (0.85 x min(200/1000, 100/400)).
TEST(WholePlaneFit, WithoutGridNodesTheNodesAreFitted)
{
    mw::ModelStore s;
    s.node_array.resize(2);
    s.node_array[0].x = 0.0f;
    s.node_array[1].x = 1000.0f;
    s.node_array[1].y = 400.0f;
    s.counts.n_node = 2;
    ProgramState p;
    p.store = &s;
    // The test depends on the grid fit being on by default; with it off, the nodes would be fitted
    // anyway and the fallback would go untested.
    ASSERT_EQ(p.display.FitToGridNodes, 1);
    ViewSettings v;
    v.ViewKind = 1;
    fit_whole_plane(v, p, 200, 100);
    EXPECT_NEAR(v.DrawScale, 0.17f, 1e-6f);
    // The centre is the middle of the nodes' extent: (0 + 1000) / 2 and (0 + 400) / 2.
    EXPECT_FLOAT_EQ(v.DrawCentre[0], 500.0f);
    EXPECT_FLOAT_EQ(v.DrawCentre[1], 200.0f);
}

}  // namespace
