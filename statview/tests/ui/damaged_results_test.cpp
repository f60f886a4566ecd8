// Statview on damaged copies of the pushover's results, through its own
// frame and commands: a displacement that is not finite is named once in
// the status line (file, load step, node, value) and left out of the
// pictures; displacements that hold no load step are said to hold none; a
// record whose length mark is broken is named with its file, record and
// mark, not taken for a run that ended early; a damaged buckling mode file
// is named with its line and what it was to hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/view_glue.h"
#include "statview/shell/commands.h"
#include "statview/ui/dialogs/mode_number_dialog.h"
#include "statview/tests/ui/pushover_results.h"

namespace {

using namespace statview;
namespace fs = std::filesystem;

using statview_test::results_copy;

using Damaged = statview_test::ExampleProgram;

TEST_F(Damaged, AnInfiniteDisplacementIsNamedOnceAndLeftOut)
{
    const fs::path dir = results_copy("infinite");
    std::string disp = testkit::read_file(dir / "disp_s.out");
    const int nodes = 6, step = 3, node = 2;
    ASSERT_EQ(disp.size() % (20 * nodes), 0u);
    const float inf = std::numeric_limits<float>::infinity();
    std::memcpy(disp.data() + (std::size_t(step - 1) * nodes + std::size_t(node - 1)) * 20 + 4 + 4, &inf, 4);
    testkit::write_file(dir / "disp_s.out", disp);
    start(dir);

    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(statview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(program.store.step_disp[(std::size_t(step - 1) * nodes + std::size_t(node - 1)) * 3 + 1], 0.0f);
    const std::string said = frame->status_text(dynview::PANE_PROMPT);
    EXPECT_NE(said.find((dir / "disp_s.out").string()), std::string::npos) << said;
    EXPECT_NE(said.find("load step 3, node 2"), std::string::npos) << said;
    EXPECT_NE(said.find("inf"), std::string::npos) << said;
}

TEST_F(Damaged, DisplacementsWithoutALoadStepAreSaidToHoldNone)
{
    const fs::path dir = results_copy("no-step");
    testkit::write_file(dir / "disp_s.out", "");
    start(dir);
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(statview_test::let_it_load);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], dynview::no_step_text((dir / "disp_s.out").string()));
    EXPECT_EQ(v->loaded_steps, 0);
}

// One broken length mark of disp_s (records of 12 bytes framed by marks
// of 12) at record `record`, leading or trailing: the structure window's
// one message, and the steps it keeps.
struct BrokenMark : statview_test::ExampleProgram {
    void open(long record, bool trailing, std::uint32_t mark)
    {
        dir = results_copy("mark-" + std::to_string(record));
        std::string disp = testkit::read_file(dir / "disp_s.out");
        ASSERT_GT(disp.size(), std::size_t(20 * record));
        std::memcpy(disp.data() + (record - 1) * 20 + (trailing ? 16 : 0), &mark, 4);
        testkit::write_file(dir / "disp_s.out", disp);
        start(dir);
        v = open_new_window(program);
        frame->activate(v);
        script.answer_dialog(statview_test::let_it_load);
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        ASSERT_EQ(script.messages().size(), 1u);
    }
    fs::path dir;
    ui::ScriptedAsker script;
    CDynviewView* v = nullptr;
};

// The message names the file, the record and the mark; nothing says that
// the run ended before its first stored step.
TEST_F(BrokenMark, InTheFirstRecordNoStepIsShown)
{
    open(1, false, 13);
    EXPECT_EQ(script.messages()[0], (dir / "disp_s.out").string() +
                                        ", record 1: its leading length mark reads 13 bytes, 12 expected\nThe file "
                                        "is damaged there: it holds no load step that can be shown.");
    EXPECT_EQ(v->loaded_steps, 0);
}

// Record 8 is node 2 of the second stored step (six nodes a step): the
// first stays, named by its solver's load step; nothing says the run
// stopped early.
TEST_F(BrokenMark, LaterTheStepsBeforeItAreShown)
{
    open(8, true, 0x40000000);
    EXPECT_EQ(script.messages()[0], (dir / "disp_s.out").string() +
                                        ", record 8: its trailing length mark reads 1073741824 bytes, 12 expected\nThe "
                                        "file is damaged there: the windows show the 1 load steps before it (up to "
                                        "load step 10).");
    EXPECT_EQ(v->loaded_steps, 1);
}

// The pinned column's modes, damaged one way a test: the buckling-mode
// window names the file and what is wrong, and stays as it was.
struct DamagedModes : statview_test::ExampleProgram {
    // The message of the window asked for mode `mode` of a mode file of
    // `text`; `dir` the copy.
    std::string refused(const std::string& text, int mode)
    {
        dir = results_copy("mode", statview_test::buckling_results(), "buckling.ctl");
        testkit::write_file(dir / "mode_s.out", text);
        start(dir);
        ui::ScriptedAsker script;
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        script.answer_dialog([mode](ui::Dialog& d) {
            d.set_text(IDC_MODE_NUMBER, std::to_string(mode));
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        script.answer(ui::IDOK);
        EXPECT_TRUE(frame->run_command(ID_BUCKLING_MODE_WINDOW));
        EXPECT_EQ(v->kind(), -1);
        return script.messages().size() == 1 ? script.messages()[0] : "";
    }
    std::string heading() const { return " Sorry! System did not open this file.\n" + (dir / "mode_s.out").string(); }
    const std::string good = testkit::read_file(statview_test::buckling_results() / "mode_s.out");
    const std::size_t second = good.find('\n') + 1;   // line 2: node 1 of mode 1
    fs::path dir;
};

TEST_F(DamagedModes, ANodeLineWithALetterIsNamed)
{
    const std::string said = refused(good.substr(0, second) + "    1   x.00000" + good.substr(good.find('\n', second)), 1);
    EXPECT_EQ(said, heading() + ", line 2: node 1 of mode 1: its number (5 columns) and three translations (10 "
                                "columns each) expected");
}

TEST_F(DamagedModes, ALoadFactorThatIsNoNumberIsNamed)
{
    const std::string said = refused("       1             nan\n" + good.substr(second), 1);
    EXPECT_EQ(said, heading() + ", line 1: the mode number and its finite load factor expected");
}

TEST_F(DamagedModes, AModeTheFileDoesNotHoldIsNamed)
{
    const std::string said = refused(good, 99);
    EXPECT_EQ(said.rfind(heading() + ": the file holds ", 0), 0u) << said;
    EXPECT_NE(said.find(" modes; mode 99 was asked for"), std::string::npos) << said;
}

// A fibre section head value of 1e30 in the fibre portal's section file:
// left out of the section tables (0), and named with its file, section and
// value in the status line as the frame starts and as a section window
// opens.
TEST_F(Damaged, AnUnshowableFibreSectionValueIsNamedAndLeftOut)
{
    const fs::path dir = results_copy("fibre-head", statview_test::pushover_fibre_results(), "pushover-fibre.ctl");
    std::string fiberm = testkit::read_file(dir / "fiberm.dat");
    const std::size_t head = fiberm.find('\n') + 1;   // section 1: number, parts, s1 s2 s3 s4 s5 ...
    const std::string was = "1 16 3 1 4 6 40 ";
    ASSERT_EQ(fiberm.compare(head, was.size(), was), 0);
    fiberm.replace(head, was.size(), "1 16 3 1 4 6 1e30 ");
    testkit::write_file(dir / "fiberm.dat", fiberm);
    start(dir);
    const std::string said = dynview::unshowable_text({(dir / "fiberm.dat").string(), "section 1, s5", {}, 1e30});
    EXPECT_EQ(frame->status_text(dynview::PANE_PROMPT), said);
    ASSERT_FALSE(program.model.model.fibre_sections.empty());
    EXPECT_EQ(program.model.model.fibre_sections[0][5], 0.0f);
    EXPECT_EQ(program.model.model.fibre_sections[0][6], 40.0f);   // the rest as it stands

    frame->set_status_text(dynview::PANE_PROMPT, "");
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    ui::ScriptedAsker script;
    ASSERT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
    EXPECT_EQ(v->kind(), KIND_SECTION);
    EXPECT_EQ(frame->status_text(dynview::PANE_PROMPT), said);
}

}  // namespace
