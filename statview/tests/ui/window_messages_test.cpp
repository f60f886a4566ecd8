// The messages of Statview's window commands over a copy of the pushover
// results with a result file taken away: each names the file it could not
// read, and the window stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/statview_view.h"
#include "structure/output/maxima_files.h"

namespace {

namespace fs = std::filesystem;
using namespace statview;

// The pushover results copied into a folder of the test's own, changed by
// `change`, and Statview started on the copy.
struct Messages : statview_test::ExampleProgram {
    void start_on_copy(const std::function<void(const fs::path&)>& change)
    {
        dir = std::make_unique<testkit::TempDir>(testkit::reachable_base(), "messages");
        const fs::path d = dir->path();
        for (const auto& e : fs::directory_iterator(statview_test::pushover_results()))
            if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename());
        char handoff[600];
        std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (d / "pushover.ctl").string().c_str());
        testkit::write_file(d / "vardosys.xxx", handoff);
        change(d);
        start(d);
    }
    void TearDown() override
    {
        ExampleProgram::TearDown();
        dir.reset();
    }
    std::unique_ptr<testkit::TempDir> dir;
};

TEST_F(Messages, TheStructureWindowNamesTheDisplacementFileItCouldNotRead)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        std::function<std::string(const fs::path&)> why;
    };
    const Case cases[] = {
        {"file gone", [](const fs::path& d) { fs::remove(d / "disp_s.out"); },
         [](const fs::path& d) { return (d / "disp_s.out").string() + ": the file does not open"; }},
        {"kind not in the case", [](const fs::path& d) { testkit::replace_in(d / "pushover.ctl", "||disp_s||", "||dxsp_s||"); },
         [](const fs::path&) { return std::string("\"disp_s\" is not given to read in this case"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_on_copy(c.change);
        if (HasFatalFailure()) return;
        ui::ScriptedAsker script;
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        EXPECT_EQ(script.messages(),
                  std::vector<std::string>{" Sorry! System did not open this file. " + c.why(dir->path())});
        EXPECT_EQ(v->kind(), -1);
        EXPECT_FALSE(program.store.disp_loaded);
        TearDown();
    }
}

// The member maxima of `members` members as the dynamic solver writes them
// into "beta_d.out" of `d`, value k of member m being 100 m + k, listed in
// the case as kind "beta_d".
void add_member_maxima(const fs::path& d, int members)
{
    std::vector<double> maxima(36 * std::size_t(members));
    for (int m = 1; m <= members; ++m)
        for (int k = 1; k <= 36; ++k) maxima[std::size_t(36 * (m - 1) + k - 1)] = 100.0 * m + k;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(35, (d / "beta_d.out").string(), o);
    dyn::WRITE_BETA_D(Vec1<const double>(maxima.data(), maxima.size()), members, 1, 35);
    recio::close(35);
    std::string ctl = testkit::read_file(d / "pushover.ctl");
    char line[200];
    std::snprintf(line, sizeof line, "|| ||%-6s||%-50s||%-55s\n", "beta_d", "beta_d.out", " Member maxima");
    const std::size_t count_end = ctl.find('\n');
    const int count = std::stoi(ctl.substr(0, count_end));
    char head[16];
    std::snprintf(head, sizeof head, "%8d", count + 1);
    ctl = head + ctl.substr(count_end) + line;
    testkit::write_file(d / "pushover.ctl", ctl);
}

TEST_F(Messages, MaximumStressReadsTheMemberMaximaOnceOrNamesTheirFile)
{
    const int members = 6;   // the pushover's
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        const char* why;   // nullptr: read; else after the file's path
    };
    const Case cases[] = {
        {"listed and whole", [](const fs::path& d) { add_member_maxima(d, 6); }, nullptr},
        {"not in the case", [](const fs::path&) {}, ""},
        {"a member short",
         [](const fs::path& d) { add_member_maxima(d, 5); },
         ": the plastic functions, axial forces and bending moments of members 1 to 6 are not all there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_on_copy(c.change);
        if (HasFatalFailure()) return;
        ui::ScriptedAsker script;
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        if (c.why) script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_MAXIMUM_STRESS));
        // The window is a maximum-stress window either way.
        EXPECT_EQ(v->kind(), KIND_STRUCTURE);
        EXPECT_EQ(v->subkind(), SUB_MAXIMUM_STRESS);
        if (!c.why) {
            EXPECT_TRUE(script.messages().empty());
            EXPECT_EQ(v->picture_kind, SUB_MAXIMUM_STRESS);
            ASSERT_TRUE(program.store.max_stress_loaded);
            ASSERT_EQ(program.store.max_axial.size(), std::size_t(2 * members));
            EXPECT_FLOAT_EQ(program.store.max_axial[2 * 5], 601.0f);        // member 6: largest axial force
            EXPECT_FLOAT_EQ(program.store.max_axial[2 * 5 + 1], 619.0f);    // and its smallest
            EXPECT_FLOAT_EQ(program.store.max_bending[20 * 5 + 3], 624.0f); // group 1's smallest pair
            // Read once: a second window takes them without the file.
            fs::remove(dir->path() / "beta_d.out");
            CDynviewView* w = open_new_window(program);
            frame->activate(w);
            ASSERT_TRUE(frame->run_command(ID_MAXIMUM_STRESS));
            EXPECT_TRUE(script.messages().empty());
            EXPECT_EQ(w->picture_kind, SUB_MAXIMUM_STRESS);
        } else {
            const std::string why = *c.why ? (dir->path() / "beta_d.out").string() + c.why
                                           : std::string("\"beta_d\" is not given to read in this case");
            EXPECT_EQ(script.messages(), std::vector<std::string>{" Sorry! System did not open this file.\n" + why});
            EXPECT_EQ(v->picture_kind, 0);
            EXPECT_FALSE(program.store.max_stress_loaded);
        }
        TearDown();
        program.store.reset();
    }
}

}  // namespace
