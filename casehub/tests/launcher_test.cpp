// The launcher: decisions with a fake starter, the marks it sets and
// releases, and a whole round with a real program started by name.
#include "casehub/launcher.h"

#include "casehub/checks.h"
#include "casehub/handoff.h"
#include "casehub/registry.h"
#include "platform/text/text.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <regex>
#include <unistd.h>

using namespace casehub;
using namespace casehub_test;

namespace {

// One message as it reached the message callback. Both parts are kept because some refusals carry
// a caption and others an empty one.
struct Shown { std::string text, caption; };
struct Call { std::string program; std::vector<std::string> args; };

// The fixture stands in for the process starter and the message box and records what reaches them,
// while the case itself is a real control file in a temporary folder. Keep dir declared before
// ctl: members are initialised in declaration order and ctl takes its path from dir.
struct Launcher : CaseTest {
    EnvGuard env{"TMP", "TEMP", "PATH"};
    TempDir dir;
    std::string ctl = dir.file("case.ctl");
    std::vector<Shown> shown;
    std::vector<Call> calls;
    // Programs the fake starter finds; every other start fails.
    std::vector<std::string> present;

    // TMP must name the folder in which handoff() looks for vardosys.xxx. A test that points TMP
    // elsewhere has to read the hand-off file there itself.
    void SetUp() override
    {
        CaseTest::SetUp();
        EnvGuard::set("TMP", dir.path().string());
        EnvGuard::set("TEMP", std::nullopt);
    }

    // A new case, held by this Casehub, programs allowed.
    void create_case()
    {
        // The registry call fills a 50-byte title and 100 flags owned by the caller, and returns
        // its result through mode, which is why mode is set again before the second call. Mode -1
        // writes the new table to ctl; mode 2 then leaves the case held with its start mark clear,
        // the "* " that marks() shows.
        std::string title(50, ' ');
        std::vector<int> flags(100);
        int mode = -1;
        CTL_REGISTRY_LOAD(mode, ctl, static_cast<int>(ctl.size()), title, flags, 100);
        ASSERT_EQ(mode, REGISTRY_NEW_TABLE);
        mode = 2;
        CTL_REGISTRY_LOAD(mode, ctl, static_cast<int>(ctl.size()), title, flags, 100);
        ASSERT_EQ(mode, 2);
    }

    // A state of 1 stands for an open case, -1 for none. The callbacks capture this, so a context
    // must not outlive the fixture.
    LaunchContext context(int case_state = 1)
    {
        LaunchContext c;
        c.case_state = case_state;
        c.ctl_path = ctl;
        c.install_folder = "/opt/vardo";
        c.start = [this](const std::string& program, const std::vector<std::string>& args) {
            // The attempt is recorded before it is judged, so calls also counts failed starts.
            // That is how the tests see a second attempt in the install folder.
            calls.push_back({program, args});
            for (const std::string& p : present)
                if (p == program) return StartAttempt{true, ""};
            return StartAttempt{false, "not found"};
        };
        c.message = [this](const std::string& text, const std::string& caption) {
            shown.push_back({text, caption});
        };
        return c;
    }

    std::string marks() { return std::string(1, lines_of(read_file(ctl))[100][2]) + lines_of(read_file(ctl))[100][65]; }
    std::string handoff() { return read_file(dir.file("vardosys.xxx")); }
};

}  // namespace

// Command ids, analysis types and exclusion flags are fixed here for a sample of rows; the size
// check further down catches a row added or dropped elsewhere in the table.
TEST_F(Launcher, StartTableIsCompleteAndConsistent)
{
    struct Case { int id, type; const char* program; bool exclusion; };
    const Case cases[] = {
        {32773, 1, "Statsolve", true}, {32799, 5, "Statsolve", true}, {32838, 2, "Statiter", false},
        {32802, 9, "Dynsolve", true}, {32845, 7, "Dynsolve", true}, {32906, 6, "Dynactive", true},
        {32858, 14, "Tooljett", false}, {32777, 1, "Statview", true}, {32860, 1, "Modelwork", true},
        {32804, 1, "Shearmodel", true}, {32805, 1, "Planemodel", true}, {32827, 1, "Toolcove", false}, {32846, 0, "Sinegen", false},
        {32876, 0, "Sinegenalt", false}, {32824, 0, "Specan", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The lookup gives a null pointer for an id outside the table, as for 32809 below, so the
        // fatal assertion has to come before the members are read.
        const StartCommand* command = find_start_command(c.id);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->analysis_type, c.type);
        EXPECT_STREQ(command->program, c.program);
        EXPECT_EQ(command->exclusion, c.exclusion);
    }
    EXPECT_EQ(start_commands().size(), 42u);
    EXPECT_EQ(find_start_command(32809), nullptr);
    EXPECT_EQ(module_missing_message("Reporter"),
              "Sorry! This module [ Reporter ] can not use for no integratiatin in the system.");
}

TEST_F(Launcher, StartAndRefusalMarkTheCase)
{
    create_case();
    present = {"Dynsolve", "Statview", "Statiter"};
    EXPECT_EQ(marks(), "* ");

    EXPECT_EQ(run_start_command(32802, context()), LaunchResult::Started);
    // The first record is the analysis type right-aligned in 8 columns. Command 32802 has type 9,
    // so the 9 bytes compared are seven blanks, the digit and the newline.
    EXPECT_EQ(handoff().substr(0, 9), "       9\n");
    EXPECT_EQ(marks(), "**");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, "Dynsolve");
    EXPECT_TRUE(calls[0].args.empty());
    EXPECT_TRUE(shown.empty());

    // A second exclusion-checked start is refused and leaves the hand-off
    // file of the first start as it was.
    EXPECT_EQ(run_start_command(32777, context()), LaunchResult::ExclusionRefused);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, MSG_MODULE_EXCLUSION);
    EXPECT_EQ(shown[0].caption, "");
    // Still one call: the refusal came before the starter was asked. Had Statview's hand-off been
    // written, the file would now begin with its type 1 instead of 9.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(handoff().substr(0, 9), "       9\n");

    // Statiter has no exclusion test: it starts, the marks stay.
    EXPECT_EQ(run_start_command(32838, context()), LaunchResult::Started);
    // A start without the exclusion test still replaces the hand-off file: type 2 stands where 9
    // was, although the case keeps the first program's mark.
    EXPECT_EQ(handoff().substr(0, 9), "       2\n");
    EXPECT_EQ(marks(), "**");

    // Restore (operation 0, then 4) frees the case.
    std::string title(50, ' ');
    // Operation 0 answers -1 on a marked case, and that result is deliberately left unchecked,
    // since operation 4 clears both marks regardless. The variable is set again because each call
    // writes its result into it.
    std::vector<int> flags(100);
    int op = 0;
    CTL_REGISTRY_OP(op, ctl, static_cast<int>(ctl.size()), title, flags, 100);
    op = 4;
    CTL_REGISTRY_OP(op, ctl, static_cast<int>(ctl.size()), title, flags, 100);
    EXPECT_EQ(marks(), "  ");
    EXPECT_EQ(run_start_command(32777, context()), LaunchResult::Started);
}

// The starter finds nothing here, so each start tries the bare name, then the install folder, and
// must then take back the mark it set before trying.
TEST_F(Launcher, AFailedStartReleasesTheMarkItSet)
{
    create_case();
    EXPECT_EQ(run_start_command(32805, context()), LaunchResult::StartFailed);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].program, "Planemodel");
    EXPECT_EQ(calls[1].program, "/opt/vardo/Planemodel");
    ASSERT_EQ(shown.size(), 1u);
    // The message carries the module's display name, not the program name Planemodel that was
    // tried.
    EXPECT_EQ(shown[0].text, "Sorry! This module [ Modification of Model ] can not use for no integratiatin in the system.");

    shown.clear();
    // StartFailed rather than ExclusionRefused is itself a check: had the failed Planemodel start
    // kept its mark, this exclusion-checked command would have been refused before any attempt.
    EXPECT_EQ(run_start_command(32802, context()), LaunchResult::StartFailed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, module_missing_message("Dynamic Analysis"));
    EXPECT_EQ(marks(), "* ");   // held, free to start again
    present = {"Dynsolve"};
    EXPECT_EQ(run_start_command(32802, context()), LaunchResult::Started);
    EXPECT_EQ(marks(), "**");
}

TEST_F(Launcher, SecondAttemptsInTheInstallFolder)
{
    create_case();
    // Neither bare name is listed, so both first attempts fail. The two programs differ in their
    // second place: Modelwork is looked for in the ia32 subfolder, Shearmodel directly in the
    // install folder.
    present = {"/opt/vardo/Shearmodel", "/opt/vardo/ia32/Modelwork"};
    EXPECT_EQ(run_start_command(32804, context()), LaunchResult::Started);
    // Shearmodel and Modelwork are both exclusion-checked, so without this release the second
    // start would be refused.
    ASSERT_EQ(release_start_mark(ctl), 0);   // Shearmodel ended
    EXPECT_EQ(run_start_command(32860, context()), LaunchResult::Started);
    // Two attempts for each program make four, and index 3 is Modelwork's second.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].program, "/opt/vardo/ia32/Modelwork");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(handoff().substr(0, 9), "       1\n");

    // Without an install folder there is no second attempt.
    ASSERT_EQ(release_start_mark(ctl), 0);
    calls.clear();
    LaunchContext c = context();
    c.install_folder.clear();
    EXPECT_EQ(run_start_command(32804, c), LaunchResult::StartFailed);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Launcher, TheFibreModellerGetsTheFileNameAsOneArgument)
{
    create_case();
    // The length counts the blank: "fiber 1.dat" has 11 bytes. The name is set in the table in
    // memory and no rewrite follows, so the launcher has to take it from there.
    int mode = 1, a = 1, b = 1, length = 11;
    std::string name = "fiber 1.dat", description;
    CTL_KIND_ENTRY(mode, KIND_FIBERM, a, name, length, b, description);
    present = {"Toolcove"};
    EXPECT_EQ(run_start_command(32827, context()), LaunchResult::Started);
    ASSERT_EQ(calls.size(), 1u);
    // One element with the blank inside it. Split at the blank, the program would receive two
    // arguments and no usable file name.
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"fiber 1.dat"});
}

TEST_F(Launcher, CommandsWithoutACase)
{
    // Each row gives the result, the number of start attempts and the message, where a null text
    // means that nothing is shown. Command 32881 fails with no attempt at all, and the unknown
    // 32809 is refused silently.
    struct Case { int id; int case_state; LaunchResult result; std::size_t calls; const char* text; const char* caption; };
    const Case cases[] = {
        {32846, -1, LaunchResult::Started, 1, nullptr, nullptr},
        {32855, -1, LaunchResult::NoCase, 0, MSG_NO_CONTROL_FILE, "VARDO"},
        {32802, -1, LaunchResult::NoCase, 0, MSG_NO_CONTROL_FILE, "VARDO"},
        {32881, 1, LaunchResult::StartFailed, 0,
         "Sorry! This module [ 非定常パワースぺクトルの解析 ] can not use for no integratiatin in the system.", ""},
        {32809, 1, LaunchResult::UnknownCommand, 0, nullptr, nullptr},
    };
    present = {"Sinegen"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        shown.clear();
        EXPECT_EQ(run_start_command(c.id, context(c.case_state)), c.result);
        EXPECT_EQ(calls.size(), c.calls);
        if (c.text) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, c.text);
            EXPECT_EQ(shown[0].caption, c.caption);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        // This holds for the Sinegen row as well: its type is 0, and it starts without a hand-off
        // file.
        EXPECT_FALSE(fs::exists(dir.file("vardosys.xxx")));
    }
}

// The start mark is set before the hand-off is written, so a failed write must clear it again, or
// the case would stay blocked by a program that was not started.
TEST_F(Launcher, AHandOffThatCannotBeWrittenStartsNothing)
{
    create_case();
    present = {"Dynsolve"};
    EnvGuard::set("TMP", dir.file("missing folder"));
    EXPECT_EQ(run_start_command(32802, context()), LaunchResult::HandoffFailed);
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("hand-off"), std::string::npos);
    EXPECT_EQ(marks(), "* ");   // released again

    // A case path too long for the hand-off file is never handed over.
    shown.clear();
    LaunchContext c = context();
    // The path has 601 bytes, while the hand-off record holds 550. Statiter is used because it has
    // no exclusion test, so the missing control file at this path does not stop the command
    // earlier.
    c.ctl_path = "/" + std::string(600, 'c');
    EnvGuard::set("TMP", dir.path().string());
    EXPECT_EQ(run_start_command(32838, c), LaunchResult::HandoffFailed);
    EXPECT_TRUE(calls.empty());
}

// A control file that cannot be read cannot be marked, so the start ends before the starter is
// asked, and the file keeps its bytes.
TEST_F(Launcher, AnUnreadableCaseFileRefusesTheStart)
{
    write_file(ctl, "not a case control file\n");
    present = {"Dynsolve"};
    EXPECT_EQ(run_start_command(32802, context()), LaunchResult::MarkFailed);
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(read_file(ctl), "not a case control file\n");
}

// The whole round: a case folder with its control file, the hand-off file
// in TMP, a program started by name that reads both through the library and
// writes a file of a kind back, and the stamp in the case control file.
TEST_F(Launcher, AWholeRound)
{
    const fs::path case_folder = dir.path() / "case";
    const fs::path tmp = dir.path() / "tmp";
    const fs::path programs = dir.path() / "programs";
    fs::create_directories(case_folder);
    fs::create_directories(tmp);
    fs::create_directories(programs);
    // The probe is copied under the program's name because the launcher starts Dynsolve by name
    // and finds it through PATH.
    fs::copy_file(CASEHUB_ROUND_PROBE, programs / "Dynsolve");
    const char* old_path = std::getenv("PATH");
    EnvGuard::set("PATH", programs.string() + ":" + (old_path ? old_path : "/usr/bin:/bin"));
    EnvGuard::set("TMP", tmp.string());

    // ctl has to change before create_case(), since the helpers context() and marks() all work on
    // this member.
    ctl = (case_folder / "portal.ctl").string();
    create_case();
    int mode = 1, a = 0, b = 0, length = 12;
    std::string name = "Portal frame", description;
    CTL_KIND_ENTRY(mode, 0, a, name, length, b, description);
    // The user lets the run write its displacements (kind 38, "disp_d").
    mode = 1, a = 1, b = 1, length = 10, name = "disp_d.dat";
    CTL_KIND_ENTRY(mode, 38, a, name, length, b, description);
    // Mode 1 writes the table to the file. The started program is a separate process and sees the
    // title and the permission for kind 38 only through that file.
    mode = 1;
    std::string title(50, ' ');
    std::vector<int> flags(100);
    CTL_REGISTRY_LOAD(mode, ctl, static_cast<int>(ctl.size()), title, flags, 100);
    ASSERT_EQ(mode, 1);

    LaunchContext c = context();
    c.start = nullptr;   // the real process start
    ASSERT_EQ(run_start_command(32802, c), LaunchResult::Started) << (shown.empty() ? "" : shown[0].text);
    EXPECT_EQ(read_file((tmp / "vardosys.xxx").string()), "       9\n" + ctl + std::string(550 - ctl.size(), ' ') + "\n");

    const fs::path done = case_folder / "probe.done";
    // Polls up to 400 times at 50 ms, about 20 seconds, because the launcher returns without
    // waiting for the program to end.
    for (int i = 0; i < 400 && !fs::exists(done); ++i) usleep(50000);
    ASSERT_TRUE(fs::exists(done)) << "the started program did not finish";
    EXPECT_EQ(read_file(done.string()), "  9 Portal frame\n");
    EXPECT_EQ(read_file((case_folder / "disp_d.dat").string()), "analysis type  9\n");

    const std::vector<std::string> lines = lines_of(read_file(ctl));
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(record_kind(lines[38]), "disp_d");
    EXPECT_TRUE(std::regex_match(lines[38].substr(66, 20), std::regex(R"(\d{8} /\d\d:\d\d:\d\d  )")))
        << lines[38].substr(66, 20);
    EXPECT_EQ(record_kind(lines[37]), "hing_d");
    EXPECT_EQ(lines[37].substr(66, 18), std::string(18, '-'));   // not written, not stamped
    EXPECT_EQ(lines[1].substr(13, 12), "Portal frame");
    EXPECT_EQ(marks(), "**");                                    // the program's start mark survives

    // The case is marked: the next exclusion-checked start is refused.
    EXPECT_EQ(run_start_command(32777, c), LaunchResult::ExclusionRefused);
}
