// Dynview on damaged copies of the example's results, through its own
// frame and commands: a participation factor of 1e30 or -inf, a NaN
// displacement, cut mode and maxima files, and step files that hold no
// step. Each is named once (file, record, value or what was expected), the
// pictures draw what they can show, and nothing not a number reaches the
// screen or a written file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/commands.h"
#include "presenter/ui/dialogs/wave_dialogs.h"
#include "presenter/ui/view_glue.h"

namespace {

using namespace dynview;
using namespace dynview_test;

// The lines of a text file, and back.
std::vector<std::string> lines(const fs::path& p) { return testkit::lines_of(testkit::read_file(p)); }
void write_lines(const fs::path& p, const std::vector<std::string>& l)
{
    std::string text;
    for (const std::string& s : l) text += s + "\n";
    testkit::write_file(p, text);
}

// Field `k` of an omeg_d row replaced (1 the frequency ... 4 to 6 the
// participation factors): the row's fields are a mode number of 5 columns
// and reals of 16 columns.
void set_omeg_field(std::string& row, int k, const std::string& value)
{
    const std::size_t at = 5 + 16 * std::size_t(k - 1);
    std::string padded = std::string(16 - value.size(), ' ') + value;
    row.replace(at, 16, padded);
}

ui::Bitmap picture(CDynviewView& v)
{
    ui::Bitmap b(v.width(), v.height());
    ui::DC dc(b);
    v.on_draw(dc);
    return b;
}

struct Damaged : testing::Test {
    void open(const std::string& name)
    {
        dir = case_copy(name);
        run = std::make_unique<CaseProgram>(dir);
    }
    CDynviewView* window()
    {
        CDynviewView* v = open_new_window(run->program);
        v->resize(600, 400);
        run->frame->activate(v);
        return v;
    }
    std::string status() { return run->frame->status_text(PANE_PROMPT); }
    fs::path dir;
    std::unique_ptr<CaseProgram> run;
};

// The last table of omeg_d (its rows are the file's records 11 to 16)
// with mode 3's X factor 1e30 and mode 5's Y factor -inf: the graph leaves
// both out, scales to the largest of the rest, draws at once, and the status
// line names the first.
TEST_F(Damaged, ParticipationFactorsOf1e30AndMinusInfinityAreLeftOutAndNamedOnce)
{
    const fs::path case_dir = case_copy("omeg-absurd");
    std::vector<std::string> l = lines(case_dir / "omeg_d.out");
    ASSERT_EQ(l.size(), 16u);
    set_omeg_field(l[12], 4, "0.10000000E+31");   // record 13: mode 3, beta x
    set_omeg_field(l[14], 5, "-inf");             // record 15: mode 5, beta y
    write_lines(case_dir / "omeg_d.out", l);
    dir = case_dir;
    run = std::make_unique<CaseProgram>(dir);

    ui::ScriptedAsker script;
    CDynviewView* v = window();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(run->frame->run_command(ID_PARTICIPATION_FACTORS));
    const CDynviewmode& m = v->mode_state.mode;
    ASSERT_TRUE(m.has_table());
    EXPECT_NEAR(m.max[3], 1.6114422f, 1e-6f);   // |beta y| of mode 1, the largest shown
    EXPECT_EQ(m.data[0 * 6 + 2], 0.0f);
    EXPECT_EQ(m.data[1 * 6 + 4], 0.0f);
    const std::string said = status();
    EXPECT_NE(said.find((dir / "omeg_d.out").string()), std::string::npos) << said;
    EXPECT_NE(said.find("mode 3"), std::string::npos) << said;
    EXPECT_NE(said.find("1e+30"), std::string::npos) << said;
    EXPECT_TRUE(script.messages().empty());
    picture(*v);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // The period table of the same file: said no more.
    CDynviewView* w = window();
    ASSERT_TRUE(run->frame->run_command(ID_MODE_FREQUENCIES));
    ASSERT_TRUE(w->mode_state.mode.has_table());
    EXPECT_EQ(status().find("1e+30"), std::string::npos);
}

// A cut or damaged omeg_d and beta_d: the program's own message, then the file,
// the record and what it was to hold.
TEST_F(Damaged, CutModeAndMaximumFilesNameTheRecordAndWhatWasExpected)
{
    open("cut-files");
    std::vector<std::string> omeg = lines(dir / "omeg_d.out");
    omeg.resize(14);   // the last table stops after mode 4
    write_lines(dir / "omeg_d.out", omeg);
    std::vector<std::string> beta = lines(dir / "beta_d.out");
    ASSERT_GT(beta.size(), 6u);
    beta[5] = "    5  zero";   // record 6: member 5's plastic functions
    write_lines(dir / "beta_d.out", beta);

    ui::ScriptedAsker script;
    CDynviewView* v = window();
    script.answer(ui::IDOK);
    ASSERT_TRUE(run->frame->run_command(ID_PARTICIPATION_FACTORS));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], " Sorry! System did not open this file.\n" + (dir / "omeg_d.out").string() +
                                        ": record 15: expected a mode's number, circular frequency, period, damping "
                                        "factor and three participation factors");
    EXPECT_EQ(v->slot(), 0);

    script.answer(ui::IDOK);
    ASSERT_TRUE(run->frame->run_command(ID_MAXIMUM_STRESS));
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[1].rfind(" Sorry! System did not open this file.\n" + (dir / "beta_d.out").string() +
                                             ": record 6: expected a member number from 1 to ",
                                         0),
              0u)
        << script.messages()[1];
}

// A NaN in disp_d (stored step 7, node 19, X): the structure window loads
// the rest, names the value once in the status line, the picture and the
// node's wave take it as 0, and the wave's data output writes no NaN.
TEST_F(Damaged, ANotANumberDisplacementIsNamedOnceAndLeftOutOfPicturesAndExports)
{
    open("nan-displacement");
    std::string disp = testkit::read_file(dir / "disp_d.out");
    const int nodes = 24, step = 7, node = 19;
    const std::size_t at = (std::size_t(step - 1) * nodes + std::size_t(node - 1)) * 20 + 4;
    const float nan = std::nanf("");
    std::memcpy(disp.data() + at, &nan, 4);
    testkit::write_file(dir / "disp_d.out", disp);

    ui::ScriptedAsker script;
    CDynviewView* v = window();
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(run->frame->run_command(ID_STRUCTURE_WINDOW));
    const DynResultStore& s = run->program.store;
    EXPECT_EQ(s.loaded_step_count, s.stored_step_count);
    EXPECT_EQ(s.node_displacement[(std::size_t(step - 1) * nodes + std::size_t(node - 1)) * 3], 0.0f);
    const std::string said = status();
    EXPECT_NE(said.find((dir / "disp_d.out").string()), std::string::npos) << said;
    EXPECT_NE(said.find("stored step 7"), std::string::npos) << said;
    EXPECT_NE(said.find("node 19"), std::string::npos) << said;
    EXPECT_NE(said.find("NaN"), std::string::npos) << said;
    EXPECT_TRUE(script.messages().empty());
    for (int k = 0; k < step; ++k) ASSERT_TRUE(run->frame->run_command(ID_STEP_FORWARD));
    picture(*v);

    CDynviewView* w = window();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_NODE_NUMBER, "19");
        d.press(IDC_NODE_DIRECTION);   // X
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(run->frame->run_command(ID_NODE_WAVE));
    EXPECT_EQ(status().find("NaN"), std::string::npos);   // said once
    const fs::path out = dir / "node 19.out";
    script.answer_file(out.string());
    ASSERT_TRUE(run->frame->run_command(ID_OUTPUT_WAVE_DATA));
    const std::string written = testkit::read_file(out);
    ASSERT_FALSE(written.empty());
    for (const char* bad : {"nan", "NaN", "inf", "*****"}) EXPECT_EQ(written.find(bad), std::string::npos) << bad;
    (void)w;
}

// A run that ended before its first stored step leaves step files without
// a step: the structure window says so, and shows no time of a step.
TEST_F(Damaged, StepFilesWithoutAStepAreSaidToHoldNone)
{
    open("no-step");
    for (const char* name : {"disp_d.out", "vel_d.out", "acc_d.out", "absa_d.out", "stsp_d.out"})
        testkit::write_file(dir / name, "");
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    ASSERT_TRUE(run->frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].find("no stored step"), std::string::npos) << script.messages()[0];
    EXPECT_NE(script.messages()[0].find((dir / "disp_d.out").string()), std::string::npos) << script.messages()[0];
    EXPECT_EQ(v->display_mode, 0);
    EXPECT_EQ(v->structure().loaded_steps(), 0);
    // The status line keeps saying it, and each command that needs the
    // steps gives it as its reason: a node's wave, the story shear, the
    // maximum response window.
    EXPECT_EQ(status(), no_step_text((dir / "disp_d.out").string()));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(run->frame->run_command(ID_NODE_WAVE));
    script.answer(ui::IDOK);
    ASSERT_TRUE(run->frame->run_command(ID_STORY_SHEAR_DRIFT));
    script.answer(ui::IDOK);
    ASSERT_TRUE(run->frame->run_command(ID_MAXIMUM_DISPLACEMENT));
    const std::vector<std::string> said = script.messages();
    ASSERT_EQ(said.size(), 4u);
    for (std::size_t k = 1; k < said.size(); ++k) {
        SCOPED_TRACE(said[k]);
        EXPECT_NE(said[k].find("\n" + no_step_text((dir / "disp_d.out").string())), std::string::npos);
    }
    EXPECT_EQ(v->kind(), -1);   // no command gave the window a kind
}

// A displacement file whose one length mark does not frame its record is
// damage, not a run that stored fewer steps: the structure window names the
// file, the record and the mark, shows the stored steps before it, and a
// command that needs the steps gives that reason, not "no stored step".
TEST_F(Damaged, ABrokenRecordMarkOfTheDisplacementsIsNamed)
{
    struct Case {
        const char* what;
        int step;              // the stored step (from 1) whose first record is broken
        int steps_shown;       // the steps the window holds after the load
    };
    const Case cases[] = {
        {"the first record", 1, 0},
        {"the first record of step 10", 10, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(std::string("broken-mark-") + std::to_string(c.step));
        const int nodes = run->program.store.node_count;
        ASSERT_GT(nodes, 0);
        // Each record: a 4-byte length mark, one node's three floats, the mark again.
        const std::size_t record = 4 + 12 + 4;
        const std::size_t first = std::size_t(c.step - 1) * std::size_t(nodes) * record;
        std::string bytes = testkit::read_file(dir / "disp_d.out");
        ASSERT_GT(bytes.size(), first + record);
        bytes[first] = char(13);   // the leading mark reads 13 bytes, not 12
        testkit::write_file(dir / "disp_d.out", bytes);
        const std::string record_name = "record " + std::to_string(std::size_t(c.step - 1) * std::size_t(nodes) + 1);

        ui::ScriptedAsker script;
        CDynviewView* v = window();
        script.answer_dialog(let_it_load);
        script.answer(ui::IDOK);
        ASSERT_TRUE(run->frame->run_command(ID_STRUCTURE_WINDOW));
        ASSERT_FALSE(script.messages().empty());
        const std::string said = script.messages()[0];
        EXPECT_NE(said.find((dir / "disp_d.out").string()), std::string::npos) << said;
        EXPECT_NE(said.find(record_name), std::string::npos) << said;
        EXPECT_NE(said.find("damaged"), std::string::npos) << said;
        EXPECT_EQ(said.find("ended before its first stored step"), std::string::npos) << said;
        EXPECT_EQ(v->structure().loaded_steps(), c.steps_shown);
        EXPECT_NE(status().find(record_name), std::string::npos) << status();
        if (c.steps_shown > 0) continue;
        // With nothing shown, a command that needs the steps says why.
        script.answer(ui::IDOK);
        ASSERT_TRUE(run->frame->run_command(ID_MAXIMUM_DISPLACEMENT));
        ASSERT_EQ(script.messages().size(), 2u);
        EXPECT_NE(script.messages()[1].find(record_name), std::string::npos) << script.messages()[1];
    }
}

// The run itself: the fibre frame under nodal loads of 4.3e9 collapses
// before its first stored step, and Dynsolve ends normally with its step
// files stamped and empty. Dynview says that they hold no step.
TEST(NoStoredStep, ACollapsedFibreRunIsSaidToHoldNoStep)
{
    const fs::path d = fibre_results("collapsed", [](const fs::path& dir) {
        std::string loads = testkit::read_file(dir / "dload1.dat");
        for (std::size_t at = loads.find(" 10.0 "); at != std::string::npos; at = loads.find(" 10.0 ", at))
            loads.replace(at, 6, " 4.3E9 ");
        testkit::write_file(dir / "dload1.dat", loads);
    });
    ASSERT_TRUE(fs::exists(d / "disp_d.out"));
    ASSERT_EQ(fs::file_size(d / "disp_d.out"), 0u) << "the run stored a step: no collapse to present";
    CaseProgram run(d);
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(run.program);
    run.frame->activate(v);
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    ASSERT_TRUE(run.frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], no_step_text((d / "disp_d.out").string()));
    EXPECT_EQ(run.frame->status_text(PANE_PROMPT), no_step_text((d / "disp_d.out").string()));
}

}  // namespace
