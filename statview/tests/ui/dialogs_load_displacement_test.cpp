// The load-displacement window on a cantilever the static driver runs in
// the test: dialog 132 through the scripted asker, the curve against beam
// theory and the load factors against the load steps, the refusals, and
// the window's data written by the data output command.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/dialogs/wave_dialogs.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/graph_windows.h"
#include "statview/ui/load_displacement_window.h"

namespace {

using namespace statview;
using namespace datafix;
using dialogsfix::STEPS;
// The free end's deflection under the whole load: P L³ / (3 E I).
const double TIP = CANT_P * CANT_L * CANT_L * CANT_L / (3.0 * CANT_E * CANT_I);

// Dialog 132's answer: node `node` (text), direction button `direction`.
std::function<int(ui::Dialog&)> choose(const std::string& node, int direction = 1007)
{
    return [node, direction](ui::Dialog& d) {
        d.set_text(1005, node);
        d.press(direction);
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    };
}

using LoadDisplacement = dialogsfix::CantileverWindow;

TEST_F(LoadDisplacement, CurveFollowsBeamTheoryAndFactorsTheLoadSteps)
{
    open({"disp_s", "pd_s"});
    if (HasFatalFailure()) return;
    load_displacements();
    ui::ScriptedAsker script;
    script.answer_dialog(choose("2"));
    ASSERT_TRUE(OpenLoadDisplacementWindow(program, *v));
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->picture_kind, GRAPH_WAVE);
    EXPECT_EQ(v->caption_text(), "  Relationship of Load and Displacement");
    ASSERT_TRUE(program.store.pd_loaded);
    ASSERT_EQ(program.store.pd_curve.size(), std::size_t(2 * STEPS));
    const StaticWavePicture* picture = wave_picture_of(*v);
    ASSERT_NE(picture, nullptr);
    const CDynviewwave& curve = picture->graph;
    ASSERT_EQ(curve.graphKind, 0);
    ASSERT_EQ(curve.curves().size(), std::size_t(STEPS));
    for (int k = 1; k <= STEPS; ++k) {
        SCOPED_TRACE(k);
        // Linear elastic: the tip moves by its share k / STEPS of the load
        // (the curve is kept divided by its largest magnitude).
        EXPECT_NEAR(curve.curves()[std::size_t(k - 1)] * curve.maxY, -TIP * k / STEPS, 0.05 * TIP);
        // S1 grows by 1 / STEPS a step; its peak 1 leaves it as it is.
        EXPECT_NEAR(program.store.pd_curve[std::size_t(k - 1)], double(k) / STEPS, 1e-5);
    }
    EXPECT_NEAR(curve.maxY, TIP, 0.05 * TIP);
    EXPECT_FLOAT_EQ(curve.maxLoad, 1.0f);
    EXPECT_TRUE(script.messages().empty());

    // The window's data as a table.
    const fs::path out = dir / "load displacement.out";
    script.answer_file(out.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_GT(fs::file_size(out), 0u);
}

TEST_F(LoadDisplacement, DialogOpensWithTheLastRememberedNode)
{
    open({"disp_s", "pd_s"});
    if (HasFatalFailure()) return;
    load_displacements();
    program.node_memory.count = 2;
    program.node_memory.items[0] = 1;
    program.node_memory.items[1] = 2;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1005), "2");
        EXPECT_EQ(d.checked(1007), 1);   // Z until another direction is chosen
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_FALSE(OpenLoadDisplacementWindow(program, *v));
    EXPECT_EQ(v->kind(), -1);   // cancelled: the window as it was
}

// A damaged "pd_s" opens no window and says which file and line: a blank
// line, a byte that is no character, a line cut short, a factor that is no
// number (each on a copy of the run's own file).
TEST_F(LoadDisplacement, ADamagedFactorFileNamesItsLine)
{
    open({"disp_s", "pd_s"});
    if (HasFatalFailure()) return;
    load_displacements();
    const fs::path pd = dynview::MAKE_FILE_PATH(program.startup.c, KIND_PD_S);
    const std::string good = testkit::read_file(pd);
    const std::size_t second = good.find('\n') + 1;   // line 2 starts here
    ASSERT_GT(good.size(), second + 20);
    struct Case { const char* what; std::string text; int line; };
    const Case cases[] = {
        {"a blank line", good.substr(0, second) + "\n" + good.substr(second), 2},
        {"a byte that is no character", good.substr(0, second + 3) + "\xFF" + good.substr(second + 4), 2},
        {"a line cut short", good.substr(0, second + 20), 2},
        {"a factor that is no number", good.substr(0, second) + "1 0 nan 0\n" + good.substr(second), 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        testkit::write_file(pd, k.text);
        ui::ScriptedAsker script;
        script.answer_dialog(choose("2"));
        script.answer(ui::IDOK);
        EXPECT_FALSE(OpenLoadDisplacementWindow(program, *v));
        EXPECT_EQ(script.messages(), std::vector<std::string>{"Sorry! System cannot open this Load - displacement file.\n" +
                                                              pd.string() + ", line " + std::to_string(k.line) +
                                                              ": the step and the two load factors S1, S2 expected"});
        EXPECT_EQ(v->kind(), -1);
        EXPECT_FALSE(program.store.pd_loaded);
    }
}

TEST_F(LoadDisplacement, RefusalsLeaveTheWindowAsItWas)
{
    open({"disp_s"});   // no pd_s
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    // Node 3 of a two-node model.
    script.answer_dialog(choose("3"));
    script.answer(ui::IDOK);
    EXPECT_FALSE(OpenLoadDisplacementWindow(program, *v));
    // The displacements not loaded yet.
    script.answer_dialog(choose("2"));
    script.answer(ui::IDOK);
    EXPECT_FALSE(OpenLoadDisplacementWindow(program, *v));
    // pd_s not in the case.
    load_displacements();
    script.answer_dialog(choose("2"));
    script.answer(ui::IDOK);
    EXPECT_FALSE(OpenLoadDisplacementWindow(program, *v));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "Error! Input node data error. \nnode 3: the structure file struct.dat holds "
                                     "nodes 1 to 2; a node from 1 to 2 was expected",
                                     "Error! The displacements of the load steps are not loaded. ",
                                     "Sorry! System cannot open this Load - displacement file.\n"
                                     "\"pd_s\" is not given to read in this case",
                                 }));
    EXPECT_EQ(v->kind(), -1);
    EXPECT_FALSE(program.store.pd_loaded);   // a failed read is tried again
}

// The pushover example with its load factors readable, run for this test
// program alone.
struct PushoverLoads : statview_test::ExampleProgram {
    void SetUp() override
    {
        static const testkit::TempDir kept(testkit::reachable_base(), "pushover-pd");
        static const fs::path dir = statview_test::example_results(kept, "pushover", 3, {"||disp_s||", "||pd_s||"});
        case_dir = dir;
        ASSERT_TRUE(fs::exists(dir / "pd_s.out"));
        start(dir);
    }
    fs::path case_dir;
};

// The lines of a text file split into their blank- or comma-separated
// numbers, labels left out.
std::vector<std::vector<double>> numbers_of(const fs::path& file)
{
    std::vector<std::vector<double>> out;
    std::istringstream in(testkit::read_file(file));
    for (std::string line; std::getline(in, line);) {
        for (char& c : line)
            if (c == ',') c = ' ';
        std::istringstream fields(line);
        std::vector<double> row;
        for (std::string f; fields >> f;) {
            char* end = nullptr;
            const double x = std::strtod(f.c_str(), &end);
            if (end && *end == '\0') row.push_back(x);
        }
        out.push_back(row);
    }
    return out;
}

// The load-displacement window's tables on the pushover, through the
// program's commands: the loads the window shows (the file's load factors,
// not divided by their peak), the node's displacements, a row per stored
// step numbered by the solver's load step; the CSV with its title and
// header, the fixed-column table rows only. pd_s and disp_s are read here
// apart from the presenter's readers.
TEST_F(PushoverLoads, TablesWriteTheLoadsTheWindowShowsByLoadStep)
{
    const int steps = program.model.n_result_steps;
    const int interval = program.model.output_interval;
    const int nodes = program.model.model.node_count;
    ASSERT_GT(interval, 1);
    const std::vector<std::vector<double>> pd = numbers_of(case_dir / "pd_s.out");
    ASSERT_EQ(pd.size(), std::size_t(steps));
    // Node 5's X displacement at each stored step, straight from disp_s.
    const std::string bytes = testkit::read_file(case_dir / "disp_s.out");
    ASSERT_EQ(bytes.size(), std::size_t(steps * nodes * 20));   // 4 + 12 + 4 bytes a node
    const auto x_of = [&](int s) {
        float x = 0.0f;
        std::memcpy(&x, bytes.data() + std::size_t(((s - 1) * nodes + 4) * 20 + 4), 4);
        return x;
    };

    ui::ScriptedAsker script;
    CDynviewView* structure = open_new_window(program);
    frame->activate(structure);
    script.answer_dialog(statview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    script.answer_dialog(choose("5", dynview::IDC_NODE_DIRECTION));   // X
    ASSERT_TRUE(frame->run_command(ID_LOAD_DISPLACEMENT));
    ASSERT_EQ(w->kind(), KIND_GRAPH);
    const StaticWavePicture* picture = wave_picture_of(*w);
    ASSERT_NE(picture, nullptr);
    double peak = 0.0;
    for (const auto& row : pd) peak = std::max(peak, std::fabs(row[2]));
    EXPECT_NEAR(picture->graph.maxLoad, peak, 1e-5 * peak);   // the window's load axis

    const fs::path out = testkit::scratch() / "pushover-pd-tables";
    fs::create_directories(out / "bin");
    testkit::write_file(out / "bin" / "xdg-open", "#!/bin/sh\nexit 0\n");
    fs::permissions(out / "bin" / "xdg-open", fs::perms::owner_all);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ((out / "bin").string() + ":" + old_path).c_str(), 1);
    script.answer_file((out / "pushover.csv").string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_CSV));
    script.answer_file((out / "pushover.out").string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_TRUE(script.messages().empty());

    for (const char* name : {"pushover.csv", "pushover.out"}) {
        SCOPED_TRACE(name);
        const bool csv = std::string(name).ends_with(".csv");
        const std::vector<std::vector<double>> rows = numbers_of(out / name);
        const std::size_t head = csv ? 2 : 0;
        ASSERT_EQ(rows.size(), head + std::size_t(steps));
        if (csv) {
            const std::string text = testkit::read_file(out / name);
            EXPECT_EQ(text.rfind("荷重と変位の関係\nN.ステップ,変位(cm),荷重係数:No.1,荷重係数:No.2\n", 0), 0u);
        }
        for (int s = 1; s <= steps; ++s) {
            SCOPED_TRACE(s);
            const std::vector<double>& r = rows[head + std::size_t(s - 1)];
            ASSERT_EQ(r.size(), 4u);
            EXPECT_EQ(r[0], double(s * interval));
            EXPECT_NEAR(r[1], x_of(s), 1e-6 * std::fabs(x_of(s)) + 1e-12);
            const std::vector<double>& f = pd[std::size_t(s - 1)];
            EXPECT_NEAR(r[2], f[2], 1e-6 * std::fabs(f[2]) + 1e-12);
            EXPECT_NEAR(r[3], f[3], 1e-6 * std::fabs(f[3]) + 1e-12);
        }
    }
}

}  // namespace
