// The messages of Statview's window commands over a copy of the pushover
// results with a result file taken away: each names the file it could not
// read, and the window stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/statview_view.h"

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

}  // namespace
