// Dynview on the example frame after its time history, through its own
// frame, command tables, mouse picks and dialogs: the clock after a full
// animation is one state (the last stored step, shown, named and picked
// alike), and the commands that need results load them instead of being
// refused or answering with a bare number, a pick keeping the picture.
//
// The references are the result files read here: disp_d's and stsp_d's
// records (a node record of three reals; a member record of a state word and
// seven reals, N and My first, two ends a member).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/result_loading.h"
#include "presenter/shell/startup_load.h"

namespace {

using namespace dynview;
using namespace dynview_test;

using AnimationEnd = ExampleCase;

// Real r of record `index` (from 0) of an unformatted file whose records
// are all `length` bytes.
float real_of(const std::string& file, int length, int index, int r, int lead = 0)
{
    float v = 0.0f;
    std::memcpy(&v, file.data() + std::size_t(index) * std::size_t(length + 8) + 4 + std::size_t(lead + 4 * r), 4);
    return v;
}

void run_to_the_end(CMainFrame& frame, Program& p)
{
    ASSERT_TRUE(frame.run_command(ID_DYNAMIC_START));
    ASSERT_EQ(p.clock.running, 1);
    for (int k = 0; k < 20000 && p.clock.running == 1; ++k) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(p.clock.running, 0);
}

double shown(const ui::Dialog& d, int id) { return std::atof(d.text(id).c_str()); }

TEST_F(AnimationEnd, InformationAndStepCommandsAtTheLastStepAfterAFullAnimation)
{
    ui::ScriptedAsker script;
    const DynResultStore& s = program.store;
    CDynviewView* v = open_new_window(program);
    v->resize(600, 400);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    const int last = s.stored_step_count;
    ASSERT_GT(last, 20);

    // The animation ends on the last stored step, at its time, and stays
    // there once the timer has stopped.
    run_to_the_end(*frame, program);
    EXPECT_EQ(program.clock.current_step, last);
    EXPECT_FLOAT_EQ(program.clock.current_time, stored_step_time(s, last));
    EXPECT_FLOAT_EQ(program.clock.current_time, s.end_time);

    // Properties of Window loads the member results; the clock stays on
    // the step the window shows.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);   // plastic hinges: the member-end results
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program.loaded.is_loaded(OnDemand::member_end));
    EXPECT_EQ(program.clock.current_step, last);
    EXPECT_FLOAT_EQ(program.clock.current_time, s.end_time);

    // A member's pick: the last record of stsp_d for the member at both
    // ends, at the last step's time.
    const std::string stsp = testkit::read_file(dir / "stsp_d.out");
    const int members = s.member_count;
    ASSERT_EQ(stsp.size(), std::size_t(last) * std::size_t(members) * 2 * 40);
    int member = 0;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 151);
        member = std::atoi(d.text(1106).c_str());
        EXPECT_NEAR(shown(d, 1167), s.end_time, 1e-4);
        if (member < 1 || member > members) return ui::IDOK;
        const int i_end = ((last - 1) * members + member - 1) * 2;
        const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-4 * std::fabs(b) + 1e-3; };
        EXPECT_TRUE(near(shown(d, 1134), real_of(stsp, 32, i_end, 0, 4))) << d.text(1134);       // N, left
        EXPECT_TRUE(near(shown(d, 1142), real_of(stsp, 32, i_end + 1, 0, 4))) << d.text(1142);   // N, right
        EXPECT_TRUE(near(shown(d, 1131), real_of(stsp, 32, i_end, 1, 4))) << d.text(1131);       // My, left
        EXPECT_TRUE(near(shown(d, 1133), real_of(stsp, 32, i_end + 1, 1, 4))) << d.text(1133);   // My, right
        EXPECT_TRUE(shown(d, 1134) != 0.0 || shown(d, 1131) != 0.0);
        return ui::IDOK;
    });
    v->on_mouse({ui::MouseEvent::right_down, 300, 200, ui::MK_SHIFT, 0});
    ASSERT_GE(member, 1);

    // A node's pick: disp_d's last record of the node.
    const std::string disp = testkit::read_file(dir / "disp_d.out");
    int node = 0;
    // The velocities and accelerations load for the node's dialog.
    for (int k = 0; k < 3; ++k) script.answer_dialog(dynview_test::let_it_load);
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 152);
        node = std::atoi(d.text(1114).c_str());
        EXPECT_NEAR(shown(d, 1167), s.end_time, 1e-4);
        if (node < 1 || node > s.node_count) return ui::IDOK;
        const int record = (last - 1) * s.node_count + node - 1;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(shown(d, 1150 + c), real_of(disp, 12, record, c), 1e-4 + 1e-4 * std::fabs(real_of(disp, 12, record, c)));
        return ui::IDOK;
    });
    v->on_mouse({ui::MouseEvent::right_down, 300, 200, ui::MK_CONTROL, 0});
    ASSERT_GE(node, 1);
    EXPECT_TRUE(script.messages().empty()) << script.messages()[0];

    // The step commands at the last step: forward and ten forward are
    // refused, ten back lands ten steps earlier at that step's time.
    ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    EXPECT_EQ(program.clock.current_step, last);
    ASSERT_TRUE(frame->run_command(ID_TEN_STEPS_FORWARD));
    EXPECT_EQ(program.clock.current_step, last);
    ASSERT_TRUE(frame->run_command(ID_TEN_STEPS_BACKWARD));
    EXPECT_EQ(program.clock.current_step, last - 10);
    EXPECT_FLOAT_EQ(program.clock.current_time, stored_step_time(s, last - 10));
}

// The commands that need the member results load them, under the progress
// dialog, where they were refused before: the story shear window and a
// member's pick. The pick keeps the window's picture: apart from the red
// mark, nothing of it changes.
TEST_F(AnimationEnd, CommandsThatNeedMemberResultsLoadThemAndAPickKeepsThePicture)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    v->resize(600, 400);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(frame->run_command(ID_TEN_STEPS_FORWARD));
    const QImage before = v->backing().copy();

    ASSERT_FALSE(program.loaded.is_loaded(OnDemand::member_end));
    const std::size_t shown_before = script.shown().size();
    script.answer_dialog(let_it_load);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 151);
        return ui::IDOK;
    });
    v->on_mouse({ui::MouseEvent::right_down, 300, 200, ui::MK_SHIFT, 0});
    ASSERT_TRUE(program.loaded.is_loaded(OnDemand::member_end));
    ASSERT_EQ(script.shown().size(), shown_before + 2);
    EXPECT_EQ(script.shown()[shown_before].text, "Progress of the file inputting");
    EXPECT_TRUE(script.messages().empty());
    const QImage after = v->backing();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0, red = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y)) continue;
            ++changed;
            red += after.pixel(x, y) == qRgb(255, 0, 0);
        }
    EXPECT_GT(red, 0);
    EXPECT_EQ(changed, red) << "the pick redrew the picture";

    // The story shear window of a new window, with the member results
    // loaded by the pick: its dialog opens at once.
    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    script.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR_DRIFT));
    EXPECT_TRUE(script.messages().empty()) << script.messages()[0];
}

// Without the member results loaded the story shear window loads them
// itself, and says which results are missing where it cannot.
TEST_F(AnimationEnd, StoryShearLoadsTheMemberResultsOrSaysWhatIsMissing)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    // No displacements yet: the message names the window that loads them.
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR_DRIFT));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].find("Structure Window"), std::string::npos) << script.messages()[0];
    EXPECT_FALSE(program.loaded.is_loaded(OnDemand::member_end));

    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    const std::size_t shown_before = script.shown().size();
    script.answer_dialog(let_it_load);
    script.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR_DRIFT));
    EXPECT_TRUE(program.loaded.is_loaded(OnDemand::member_end));
    ASSERT_EQ(script.shown().size(), shown_before + 2);
    EXPECT_EQ(script.shown()[shown_before].text, "Progress of the file inputting");
    EXPECT_EQ(script.messages().size(), 1u);
}

}  // namespace
