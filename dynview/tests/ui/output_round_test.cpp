// Properties of Window, the magnifications and the print comment through
// Dynview's own frame, view commands and dialogs on the example frame's
// results, every question answered by the scripted asker: what each dialog
// is given, what it changes, the results its choices load once under the
// progress dialog, and what Cancel leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <QWidget>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/properties_window.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/window_texts.h"
#include "presenter/ui/dialogs/comment_dialog.h"
#include "presenter/ui/dialogs/properties_dialogs.h"

namespace {

using namespace dynview;
using dynview_test::let_it_load;

struct OutputRound : dynview_test::ExampleProgram {
    // A structure window with the displacements loaded.
    CDynviewView* structure_window(ui::ScriptedAsker& script)
    {
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        script.answer_dialog(let_it_load);
        EXPECT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        return v;
    }
};

TEST(GroupFilter, ListsMarkGroupsAndRangesWithinTheModel)
{
    struct Case { std::array<int, 10> list; int groups; int result; std::vector<int> marked; };
    const Case cases[] = {
        {{3, -6, 9}, 10, 1, {3, 4, 5, 6, 9}},
        {{-4}, 10, 1, {1, 2, 3, 4}},
        {{5, -2}, 10, 1, {5}},
        {{0, 3, 4}, 10, 0, {}},                // the list is off whatever follows
        {{7}, 5, 1, {5}},                       // clamped to the last group
        {{2, -3, -5}, 6, 1, {2, 3, 4, 5}},      // a range after a range starts after it
        {{1200, -1}, 1500, 1, {1000}},          // the list reaches group 1000 at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list[0] << " " << c.list[1] << " over " << c.groups);
        std::vector<std::int32_t> flags{7};
        ASSERT_EQ(BuildGroupFilter(c.list, c.groups, flags), c.result);
        if (c.result == 0) {
            EXPECT_EQ(flags, std::vector<std::int32_t>{7});
            continue;
        }
        EXPECT_EQ(int(flags.size()), std::min(c.groups, 1000));
        std::vector<int> marked;
        for (std::size_t g = 0; g < flags.size(); ++g)
            if (flags[g] == 1) marked.push_back(int(g) + 1);
        EXPECT_EQ(marked, c.marked);
    }
}

TEST(MaxStressStatus, TakesTheReadersEntryOfKindAndSide)
{
    // The maximum-stress reader's ten extremes: 1, 5 plastic function, 2, 6
    // axial force, 3, 7 and 4, 8 the two bending moments (largest, then
    // second value).
    const std::array<float, 10> e{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case { int kind, side; float value; };
    const Case cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {0, 1, 5}, {1, 1, 6}, {3, 1, 8}, {4, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(MaxStressExtreme(e, c.kind, c.side), c.value) << c.kind << c.side;
}

TEST_F(OutputRound, PresentationLoadsItsChoicesOnceAndKeepsItsOwnValues)
{
    ui::ScriptedAsker script;
    CDynviewView* v = structure_window(script);
    ASSERT_EQ(v->display_mode, 1);
    program.clock.current_step = 12;
    const std::size_t shown_before = script.shown().size();

    // Relative accelerations, plastic hinges, the origin's X at the centre
    // and its Z at a typed value left on "No option", groups 1 to 2.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "Properties of structure presentation");
        d.press(IDC_RESPONSE + 2);
        d.press(1013);
        d.press(2060);
        d.set_text(ORIGIN_VALUES[2], "50");
        d.press(IDC_GROUP_CHECK);
        d.set_text(GROUP_BOXES[0], "-2");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);   // relative accelerations
    script.answer_dialog(let_it_load);   // member-end results
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_EQ(script.shown().size(), shown_before + 3);
    EXPECT_EQ(script.shown()[shown_before + 1].text, "Progress of the file inputting");
    EXPECT_TRUE(program.loaded.is_loaded(OnDemand::relative_acceleration));
    EXPECT_TRUE(program.loaded.is_loaded(OnDemand::member_end));
    EXPECT_EQ(program.clock.current_step, 12);   // the clock stays on the step the window shows
    const ResultChoices& c = v->structure().choices();
    EXPECT_EQ(c.response_kind, 2);
    EXPECT_EQ(c.hinge_display, 1);
    const appkit::PresentationSettings& s = v->structure().settings();
    EXPECT_EQ(s.displacement_kind, 2);
    EXPECT_EQ(s.plastic_hinges, 1);
    // "Center": the middle of the smallest and largest X of the nodes.
    const auto& xyz = program.store.model.node_xyz;
    float lo = xyz(1, 1), hi = xyz(1, 1);
    for (std::size_t j = 1; j <= std::size_t(program.store.model.node_count); ++j) {
        lo = std::min(lo, xyz(1, j));
        hi = std::max(hi, xyz(1, j));
    }
    EXPECT_FLOAT_EQ(s.origin_offsets[0], 0.5f * (lo + hi));
    EXPECT_EQ(s.origin_offsets[2], 0.0f);
    // "-2" over the example's groups: every group up to the second.
    EXPECT_EQ(s.group_display, 1);
    const int groups = program.store.model.member_group_max;
    ASSERT_GE(groups, 1);
    std::vector<std::int32_t> marked(std::size_t(groups), 0);
    for (int g = 1; g <= std::min(groups, 2); ++g) marked[std::size_t(g - 1)] = 1;
    EXPECT_EQ(s.group_visible, marked);

    // Again: what is loaded is not loaded twice, and the dialog shows the
    // window's choices with its own last origin choices and group list.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(IDC_RESPONSE + 2), 1);
        EXPECT_EQ(d.checked(2060), 1);
        EXPECT_EQ(d.checked(IDC_GROUP_CHECK), 1);
        EXPECT_EQ(d.text(GROUP_BOXES[0]), "-2");
        d.press(IDC_RESPONSE + 1);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    program.clock.current_step = 5;
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(script.shown().size(), shown_before + 4);   // Cancel: nothing loaded, nothing changed
    EXPECT_EQ(v->structure().choices().response_kind, 2);
    EXPECT_FALSE(program.loaded.is_loaded(OnDemand::velocity));
    EXPECT_EQ(program.clock.current_step, 5);
}

TEST_F(OutputRound, GroupListOfAModelOverAThousandElementsIsIgnored)
{
    ui::ScriptedAsker script;
    CDynviewView* v = structure_window(script);
    program.store.model.element_count = 1001;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_GROUP_CHECK);
        d.set_text(GROUP_BOXES[0], "1");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(v->structure().settings().group_display, 0);
}

TEST_F(OutputRound, MaximumWindowsShowTheChosenExtremeInTheirStatus)
{
    ui::ScriptedAsker script;
    CDynviewView* v = structure_window(script);

    // A maximum-stress window: the smallest axial force is the reader's
    // sixth extreme.
    v->display_mode = 3;
    program.store.member_extremes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 147);
        d.press(1076);
        d.press(1080);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(v->caption_text(), GetWindowCaption(4));
    EXPECT_EQ(v->status_text(), StatusText(4, {.member = 1, .a = 1, .b = 1, .value = 6.0f}));
    EXPECT_EQ(WindowSettingsOf(*v).max_stress.kind, 1);

    // A maximum-response window: velocities loaded, their largest shown.
    v->display_mode = 4;
    program.store.response_extremes = {0.5f, 7.25f, 3, 4, 5, 6, 7, 8};
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 149);
        EXPECT_EQ(d.checked(1105), 1);   // preset: displacement (maximum kind 1)
        d.press(1106);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_TRUE(program.loaded.is_loaded(OnDemand::velocity));
    EXPECT_EQ(WindowSettingsOf(*v).maximum_kind, 2);
    EXPECT_EQ(v->structure().choices().response_kind, 1);
    EXPECT_EQ(v->caption_text(), GetWindowCaption(3));
    EXPECT_EQ(v->status_text(), StatusText(3, {.member = 1, .a = 1, .b = 1, .value = 7.25f}));
}

TEST_F(OutputRound, GraphAndOtherWindowsWithoutSettingsAreLeftAlone)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    // A window without a kind, a section window: nothing asked.
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(v->take_slot(KIND_SECTION));
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_TRUE(script.shown().empty());
    // A story-shear window has no curve for a spectrum: refused.
    ASSERT_TRUE(v->take_slot(KIND_GRAPH));
    v->display_mode = 2;
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(script.messages(), std::vector<std::string>{" Sorry! System cannot excute this option. "});
}

TEST_F(OutputRound, MagnificationSetsTheTableClockAndWindowButNotWhileRunning)
{
    ui::ScriptedAsker script;
    CDynviewView* v = structure_window(script);
    program.store.display_factors_1 = {1, 2, 3, 4};
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.text(1046), "3");
        EXPECT_EQ(d.text(1048), std::to_string(program.clock.interval));
        d.set_text(1046, "25");
        d.set_text(1050, "2.5");
        d.set_text(1048, "80");
        d.set_text(1253, "8");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_MAGNIFICATION));
    EXPECT_EQ(program.store.display_factors_1, (std::array<float, 4>{1, 2, 25, 4}));
    EXPECT_EQ(program.clock.interval, 80);
    EXPECT_EQ(program.clock.steps_per_tick, 8);
    EXPECT_FLOAT_EQ(WindowSettingsOf(*v).magnifications.circle, 2.5f);
    // Cancel keeps everything; a running animation gets no dialog.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1046, "99");
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_MAGNIFICATION));
    EXPECT_EQ(program.store.display_factors_1[2], 25.0f);
    program.clock.running = 1;
    ASSERT_TRUE(frame->run_command(ID_MAGNIFICATION));
    program.clock.running = 0;
    EXPECT_EQ(script.shown().size(), 3u);
}

TEST_F(OutputRound, CommentsChangePrintSettingsAndPensOnlyOnOk)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    program.print.colour_printing = 1;
    // Cancel after every change: nothing changes, colour printing included.
    script.answer_dialog([](ui::Dialog& d) {
        // Opened in black and white, with its labels.
        EXPECT_EQ(d.checked(IDC_MONOCHROME), 1);
        EXPECT_FALSE(d.control(1331)->isHidden());
        EXPECT_TRUE(d.control(IDC_CHANGE_COLOUR)->isHidden());
        d.press(IDC_COLOUR_PRINT);
        EXPECT_FALSE(d.control(IDC_CHANGE_COLOUR)->isHidden());
        EXPECT_TRUE(d.control(1331)->isHidden());
        d.press(IDC_CHANGE_COLOUR);
        d.set_text(IDC_COMMENT, "case A");
        d.set_text(IDC_MEMBER_WIDTH, "1");
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_colour(ui::rgb(10, 20, 30));
    ASSERT_TRUE(frame->run_command(ID_GRAPH_COMMENTS));
    const PrintSettings before;
    EXPECT_EQ(program.print.colour_printing, 1);
    EXPECT_EQ(program.print.comment, "");
    EXPECT_EQ(program.print.members_line_width, 3);
    EXPECT_EQ(program.print.background, before.background);

    // A comment over 400 characters is refused and the dialog stays; then
    // member width 1, other width 2 in colour with a new background.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_COMMENT, std::string(401, 'x'));
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(IDC_COMMENT, "case A");
        d.press(IDC_COLOUR_PRINT);
        d.press(IDC_CHANGE_COLOUR);
        d.set_text(IDC_MEMBER_WIDTH, "1");
        d.set_text(IDC_OTHER_WIDTH, "2");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    script.answer_colour(ui::rgb(10, 20, 30));
    ASSERT_TRUE(frame->run_command(ID_GRAPH_COMMENTS));
    EXPECT_EQ(program.print.comment, "case A");
    EXPECT_EQ(program.print.colour_printing, 1);
    EXPECT_EQ(program.print.background, ui::rgb(10, 20, 30));
    EXPECT_EQ(program.print.pens.black, (std::array<int, 5>{2, 3, 5, 6, 7}));
    EXPECT_EQ(program.print.pens.colour_scale, 1);
    EXPECT_EQ(program.print.pens.graph[0], 2);    // pen 1: other
    EXPECT_EQ(program.print.pens.graph[8], 3);    // pen 9: other + 1
    EXPECT_EQ(program.print.pens.graph[9], 2);    // pen 10: other
    EXPECT_EQ(program.print.pens.graph[14], 4);   // pen 15: other + 2
    EXPECT_EQ(program.print.pens.graph[16], 2);   // pen 17: other
}

}  // namespace
