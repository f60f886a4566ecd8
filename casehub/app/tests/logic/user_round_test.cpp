// A user's whole round, headless: a new case, the dynamic control data
// filled through their editors, the file sets checked, a solver started
// through the launcher, and the case control file afterwards.
#include "casehub/app/logic/case_commands.h"
#include "casehub/app/logic/editor_engine.h"
#include "casehub/app/logic/file_sets.h"
#include "casehub/control_data.h"
#include "casehub/handoff.h"
#include "casehub/launcher.h"
#include "casehub/registry.h"
#include "platform/text/text.h"
#include "../../../tests/test_util.h"

#include <gtest/gtest.h>

#include <regex>

using namespace casehub;
using namespace casehub::app;
using namespace casehub_test;

TEST_F(CaseTest, UsersRoundFromNewCaseToASolverStart)
{
    TempDir dir;
    EnvGuard env({"TMP", "TEMP"});
    EnvGuard::set("TMP", dir.path().string());

    CaseView view;
    view.ctl_path = dir.file("round.ctl");
    std::vector<std::string> messages;
    const Sink sink = [&messages](const std::string& m, const std::string&) { messages.push_back(m); };
    CaseSession session;
    session.view = &view;
    ASSERT_TRUE(new_case(session, view.ctl_path, [](const std::string&) { return NewCaseAnswer{}; }, [] {}, sink));
    EXPECT_EQ(messages, std::vector<std::string>{view.ctl_path});
    messages.clear();
    const std::vector<std::string> before = lines_of(read_file(view.ctl_path));

    // The user types one value into each editor and confirms it.
    struct Typed { int kind; int control; double value; bool real; int slot; };
    const Typed typed[] = {
        {11, 1107, 3.0, true, 2},   // duration of the first stage
        {12, 1078, 20.0, true, 1},  // duration of the earthquake response
        {13, 1013, 0.05, true, 1},  // first damping factor
        {14, 1075, 8, false, 1},    // modes
        {15, 1064, 5, false, 1},    // output interval
    };
    for (const Typed& t : typed) {
        EditorHost host;
        host.show = [&t](const EditorSpec&, Form, EditorState& s) {
            s.values[t.control] = t.value;
            return 1;
        };
        host.message = [&messages](const std::string& m, const std::string&) { messages.push_back(m); };
        EditorState state = initial_state(*find_editor(t.kind), Form::menu);
        run_menu_editor(*find_editor(t.kind), view, state, host);

        std::vector<std::int32_t> i(SLOT_INTEGERS + 1);
        std::vector<float> r(SLOT_REALS + 1);
        ASSERT_TRUE(read_control_data(CaseFileTable.file_path(t.kind), i, r).result) << t.kind;
        if (t.real)
            EXPECT_FLOAT_EQ(r[static_cast<std::size_t>(t.slot)], static_cast<float>(t.value)) << t.kind;
        else
            EXPECT_EQ(i[static_cast<std::size_t>(t.slot)], t.value) << t.kind;
    }
    EXPECT_EQ(messages.size(), 4u);   // the new-file notices; none for the output data

    // The dynamic control files, confirmed as shown.
    FileSetState files;
    FileSetHost fhost;
    fhost.show = [](const FileSetForm&, FileSetState& s) {
        EXPECT_EQ(s.rows.at(0).read, 1);
        return 1;
    };
    run_file_set(*find_file_set(139), view, files, fhost);

    // Eigenvalue analysis through the launcher: the start is observed, and
    // the hand-off file names the case with mode 6.
    std::vector<std::string> started;
    LaunchContext context;
    context.case_state = view.ctl_state;
    context.ctl_path = view.ctl_path;
    context.start = [&started](const std::string& program, const std::vector<std::string>& args) {
        started.push_back(program);
        EXPECT_TRUE(args.empty());
        return StartAttempt{true, ""};
    };
    context.message = [&messages](const std::string& m, const std::string&) { messages.push_back(m); };
    messages.clear();
    EXPECT_EQ(run_start_command(32774, context), LaunchResult::Started);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(started, std::vector<std::string>{"Dynsolve"});
    int analysis = 0;
    std::string named;
    ASSERT_TRUE(read_handoff_file(dir.file("vardosys.xxx"), analysis, named));
    EXPECT_EQ(analysis, 6);
    EXPECT_EQ(std::string(text::rtrim(named)), view.ctl_path);

    // The case control file: the records of the five kinds carry the date
    // of their write in columns 67-84, "S_Cont" the program-started mark in
    // column 66, every other byte as the new case had it.
    const std::vector<std::string> after = lines_of(read_file(view.ctl_path));
    ASSERT_EQ(after.size(), before.size());
    const std::regex stamp(R"(\d{8} /\d\d:\d\d:\d\d)");
    for (std::size_t n = 0; n < before.size(); ++n) {
        SCOPED_TRACE(before[n]);
        std::string want = before[n];
        const std::string kind = want.size() >= 13 ? want.substr(5, 6) : "";
        if (kind == "dcontl" || kind == "dcalcl" || kind == "damp  " || kind == "deigen" || kind == "doutcl") {
            ASSERT_GE(after[n].size(), 84u);
            EXPECT_TRUE(std::regex_match(after[n].substr(66, 18), stamp)) << after[n];
            want.replace(66, 18, after[n].substr(66, 18));
        }
        if (kind == "S_Cont") want[65] = '*';
        EXPECT_EQ(after[n], want);
    }
}
