// Statview on damaged copies of the pushover's results, through its own
// frame and commands: a displacement that is not finite is named once in
// the status line (file, load step, node, value) and left out of the
// pictures; displacements that hold no load step are said to hold none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/view_glue.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"

namespace {

using namespace statview;
namespace fs = std::filesystem;

// A copy of the pushover's results whose case control and hand-off files
// point at it.
fs::path results_copy(const std::string& name)
{
    const fs::path from = statview_test::pushover_results(), d = testkit::scratch() / name;
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    std::string text = testkit::read_file(d / "pushover.ctl");
    const std::string a = from.string(), b = d.string();
    for (std::size_t at = text.find(a); at != std::string::npos; at = text.find(a, at + b.size())) text.replace(at, a.size(), b);
    testkit::write_file(d / "pushover.ctl", text);
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (d / "pushover.ctl").string().c_str());
    testkit::write_file(d / "vardosys.xxx", handoff);
    return d;
}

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

}  // namespace
