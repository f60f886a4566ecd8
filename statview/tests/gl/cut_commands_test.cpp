// The perspective cut and the division count of Statview's solid picture
// under an X display (xvfb-run), through the program's own frame, view,
// command tables and the scripted asker, on the pushover example as its
// static run leaves it: 32851 cycles the cut through the first and second
// grid directions and the levels and off, 32850 and 32849 step the line or
// level with wrap-around, and the solid picture keeps only the members on
// the cut; 32853 asks in dialog 159 for 4 to 30 divisions and redraws the
// structure windows with the new count.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>

#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/glview.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/tests/ui/member_divisions_script.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/solid_window.h"
#include "statview/ui/structure_picture.h"

namespace {

using namespace statview;

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

struct SolidCut : statview_test::PushoverProgram {
    void SetUp() override
    {
        if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
        PushoverProgram::SetUp();
        if (HasFatalFailure()) return;
        frame->resize(900, 640);
        frame->show();
        v = open_new_window(program);
        frame->activate(v);
        ui::ScriptedAsker script;
        script.answer_dialog(statview_test::let_it_load);
        ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        ASSERT_EQ(v->kind(), KIND_STRUCTURE);
        program.clock.current_step = 1;
        ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
        ASSERT_NE(solid_window_of(*v), nullptr);
        settle();
    }
    int paints() const { return solid_window_of(*v)->paints(); }
    void settle()
    {
        const int before = paints();
        v->invalidate();
        ui_test::pump_until([&] { return paints() > before; }, 2000);
        ui_test::pump_for(30);
    }
    int drawn() { return ui_test::drawn_pixels(v->surface()->read_frame()).count; }
    ui::CommandUI state(int id) { return ui::query_command(frame->chain(), id); }

    CDynviewView* v = nullptr;
};

TEST_F(SolidCut, CutShowsOneGridLineOrLevelAndSteps)
{
    // Packed codes: level (code mod 10^7) / 10^5, second-direction line
    // (code mod 10^5) / 1000, first-direction line (code mod 1000) / 10.
    // The four columns stand on first-direction lines 1 and 2 of levels 1
    // and 2, all on second-direction line 1; the two beams carry plain
    // numbers and lie on no cut.
    auto& codes = program.model.model.member_code;
    ASSERT_EQ(program.model.model.member_count, 6);
    ASSERT_EQ(codes.size(), 6u);
    const std::array<std::int32_t, 6> packed = {100000 + 1000 + 10, 100000 + 1000 + 20, 200000 + 1000 + 10,
                                                200000 + 1000 + 20, 5, 6};
    for (std::size_t m = 0; m < 6; ++m) codes.data()[m] = packed[m];

    ui::ScriptedAsker script;
    // Before the cut is on, a step says which button comes first.
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_CUT_FORWARD));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "エラー：先に、「C」チップを押してください。");
    EXPECT_EQ(script.shown()[0].caption, "VARDO");
    EXPECT_EQ(state(ID_PERSPECTIVE_CUT).check, 0);
    const int whole = drawn();

    struct Step {
        int command;
        int direction;
        std::array<int, 3> index;
        std::vector<std::int32_t> on;   // members 1..6 on the cut
    };
    const Step steps[] = {
        {ID_PERSPECTIVE_CUT, 1, {1, 1, 1}, {1, 0, 1, 0, 0, 0}},
        {ID_CUT_FORWARD, 1, {2, 1, 1}, {0, 1, 0, 1, 0, 0}},
        {ID_CUT_FORWARD, 1, {1, 1, 1}, {1, 0, 1, 0, 0, 0}},   // past the last line: the first
        {ID_CUT_BACK, 1, {2, 1, 1}, {0, 1, 0, 1, 0, 0}},      // before the first: the last
        {ID_PERSPECTIVE_CUT, 2, {2, 1, 1}, {1, 1, 1, 1, 0, 0}},
        {ID_CUT_BACK, 2, {2, 1, 1}, {1, 1, 1, 1, 0, 0}},      // one line only: it stays
        {ID_PERSPECTIVE_CUT, 3, {2, 1, 1}, {1, 1, 0, 0, 0, 0}},   // levels, level 1
        {ID_CUT_FORWARD, 3, {2, 1, 2}, {0, 0, 1, 1, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "command " << s.command << " direction " << s.direction);
        EXPECT_TRUE(frame->run_command(s.command));
        EXPECT_EQ(v->cut.cut_on, 1);
        EXPECT_EQ(v->cut.cut_direction, s.direction);
        EXPECT_EQ(v->cut.cut_index, s.index);
        EXPECT_EQ(v->cut.cut, s.on);
        EXPECT_EQ(state(ID_PERSPECTIVE_CUT).check, 1);
    }
    // The picture holds the two upper columns only.
    settle();
    EXPECT_EQ(solid_window_of(*v)->frame().members().size(), 2u);
    const int cut = drawn();
    EXPECT_GT(cut, 50);
    EXPECT_LT(2 * cut, whole);

    // The fourth press switches the cut off: every member again.
    EXPECT_TRUE(frame->run_command(ID_PERSPECTIVE_CUT));
    EXPECT_EQ(v->cut.cut_on, 0);
    EXPECT_TRUE(v->cut.cut.empty());
    EXPECT_EQ(state(ID_PERSPECTIVE_CUT).check, 0);
    settle();
    EXPECT_EQ(solid_window_of(*v)->frame().members().size(), 6u);
    EXPECT_EQ(drawn(), whole);
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_CUT_BACK));
    EXPECT_EQ(script.messages().back(), "エラー：先に、「C」チップを押してください。");
}

TEST_F(SolidCut, MemberDivisionsTakeFourToThirtyAndRedraw)
{
    ui::ScriptedAsker script;
    const int before = paints();
    dynview::test::expect_divisions_four_to_thirty(
        script, 159, [&] { return frame->run_command(ID_MEMBER_DIVISIONS); }, program.solid.member_divisions,
        program.solid.tables);
    // The structure window is drawn again, wire and solid with the new count.
    ui_test::pump_until([&] { return paints() > before; }, 2000);
    EXPECT_GT(paints(), before);
    EXPECT_EQ(solid_state_of(program, *v).divisions, 4);
    EXPECT_EQ(window_choice(program, *v).member_divisions, 4);
}

}  // namespace
