// A run that stopped before its plan: the example's results cut after the
// first 30 of their stored steps, as a solver that stopped there leaves
// them. Through Dynview's own frame and commands the structure window's
// load says once in the status line that the files end early, a node wave
// ends at the last written step instead of running on as zeros, and the
// animation run to its end leaves the member information at a step the
// files hold.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dialogs/info_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/structure_scene.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/section/axis_range.h"
#include "presenter/shell/result_loading.h"
#include "presenter/ui/dialogs/wave_dialogs.h"
#include "presenter/ui/view_glue.h"

namespace {

using namespace dynview;
namespace fs = std::filesystem;

constexpr int WRITTEN = 30;
constexpr ui::Colour CURVE = ui::rgb(0, 0, 200);

// The example's step files cut after `written` of their `planned` steps.
// Each holds the same number of bytes per step, so the cut falls between
// two steps as it does when a run stops.
void cut_step_files(const fs::path& dir, int planned, int written)
{
    for (const char* name : {"disp_d.out", "vel_d.out", "acc_d.out", "absa_d.out", "stsp_d.out"}) {
        const fs::path f = dir / name;
        ASSERT_TRUE(fs::exists(f)) << name;
        const auto size = fs::file_size(f);
        ASSERT_EQ(size % std::uintmax_t(planned), 0u) << name;
        fs::resize_file(f, size / std::uintmax_t(planned) * std::uintmax_t(written));
    }
}

struct StoppedRun : testing::Test {
    void SetUp() override
    {
        dir = dynview_test::case_copy("frame3-stopped");
        {
            // The plan of the control data, from a start-up on the whole files.
            dynview_test::CaseProgram whole(dir);
            planned = whole.program.store.stored_step_count;
        }
        ASSERT_GT(planned, WRITTEN);
        cut_step_files(dir, planned, WRITTEN);
        run = std::make_unique<dynview_test::CaseProgram>(dir);
    }
    Program& program() { return run->program; }
    CMainFrame& frame() { return *run->frame; }
    CDynviewView* window()
    {
        CDynviewView* v = open_new_window(program());
        v->resize(650, 440);
        frame().activate(v);
        return v;
    }
    // The structure window of the results, their displacements loaded.
    void open_structure(ui::ScriptedAsker& script)
    {
        window();
        script.answer_dialog(dynview_test::let_it_load);
        ASSERT_TRUE(frame().run_command(ID_STRUCTURE_WINDOW));
        ASSERT_TRUE(program().loaded.displacements);
    }

    fs::path dir;
    int planned = 0;
    std::unique_ptr<dynview_test::CaseProgram> run;
};

TEST_F(StoppedRun, TheStatusLineSaysSoOnceAndTheTimeAxisEndsAtTheLastWrittenStep)
{
    ui::ScriptedAsker script;
    const float interval = program().store.stored_step_interval;
    open_structure(script);
    const DynResultStore& s = program().store;
    EXPECT_EQ(program().store.loaded_step_count, WRITTEN);
    EXPECT_EQ(s.stored_step_count, WRITTEN);
    EXPECT_EQ(s.planned_step_count, planned);
    EXPECT_FLOAT_EQ(s.end_time, float(WRITTEN) * interval);   // the last written step's time
    const std::string said = "The analysis stopped at stored step 30 of " + std::to_string(planned) +
                             ": the windows show the 30 steps written.";
    EXPECT_EQ(frame().status_text(PANE_PROMPT), said);
    // Said in the status line, not in a box, and not again by a second window.
    EXPECT_TRUE(script.messages().empty());
    window();
    ASSERT_TRUE(frame().run_command(ID_STRUCTURE_WINDOW));
    EXPECT_NE(frame().status_text(PANE_PROMPT), said);
    EXPECT_EQ(s.planned_step_count, planned);
}

// The wave of node 19 spans the 30 written steps: stored step k at its
// time, pixel k of a 30-step axis (x0 40, W = w - 50, H = (h - 40) / 2 about
// y0 = H + 20), the last written one at the axis's end, where zeros for the
// steps no file holds would otherwise run flat to the planned end.
TEST_F(StoppedRun, NodeWaveEndsAtTheLastWrittenStep)
{
    ui::ScriptedAsker script;
    open_structure(script);
    CDynviewView* v = window();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_NODE_NUMBER, "19");
        d.press(IDC_NODE_DIRECTION);   // X
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame().run_command(ID_NODE_WAVE));
    ASSERT_EQ(v->title(), "   Displacement Wave of Node");

    const DynResultStore& s = program().store;
    std::vector<float> x(WRITTEN, 0.0f);
    float peak = 0.0f;
    for (int k = 0; k < WRITTEN; ++k) {
        x[std::size_t(k)] = s.node_displacement[std::size_t(k) * s.node_step_size() + 3 * 18];
        peak = std::max(peak, std::fabs(x[std::size_t(k)]));
    }
    ASSERT_GT(peak, 0.0f);
    ASSERT_NE(x[WRITTEN - 1], 0.0f);
    float M = 0.0f, S = 0.0f;
    AXIS_RANGE(peak, M, S);
    const int W = 600, H = 200, x0 = 40, y0 = 220;
    const float p = float(W) / float(WRITTEN);
    {
        auto dc = v->get_dc();
        v->on_draw(*dc);
    }
    const auto at = [v](int px, int py) {
        const QRgb c = v->backing().pixel(px, py);
        return ui::rgb(qRed(c), qGreen(c), qBlue(c));
    };
    int checked = 0;
    for (int k = 1; k + 1 < WRITTEN; k += 4) {
        const int px = x0 + int(float(k + 1) * p), py = y0 - int(x[std::size_t(k)] / peak * (float(H) / M * peak));
        EXPECT_EQ(at(px, py), CURVE) << "step " << k;
        ++checked;
    }
    EXPECT_GE(checked, 7);
    const int last = x0 + int(float(WRITTEN) * p);
    EXPECT_EQ(last, x0 + W);
    int ending = 0;
    for (int py = y0 - H; py <= y0 + H; ++py) ending += at(last - 1, py) == CURVE;
    EXPECT_GT(ending, 0);
    EXPECT_TRUE(script.messages().empty());
}

// "Dynamic start" run to its end stops within the written steps: the
// member information then shows member 14's stresses of a step the member
// file holds, not zeros.
TEST_F(StoppedRun, MemberInformationAfterTheAnimationShowsTheFilesValues)
{
    ui::ScriptedAsker script;
    open_structure(script);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);   // plastic hinges: the member-end results
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(frame().run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program().loaded.is_loaded(OnDemand::member_end));
    EXPECT_EQ(program().loaded.member_end_steps, WRITTEN);

    ASSERT_TRUE(frame().run_command(ID_DYNAMIC_START));
    ASSERT_EQ(program().clock.running, 1);
    for (int k = 0; k < 20000 && program().clock.running == 1; ++k) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(program().clock.running, 0);
    const int step = program().clock.current_step;
    EXPECT_GE(step, WRITTEN - 1);
    EXPECT_LE(step, WRITTEN);

    // Member 14's record of that step as the member file's reader left it.
    const DynResultStore& s = program().store;
    const std::size_t record = (std::size_t(step - 1) * std::size_t(s.member_count) + 13) * 5;
    const auto held = [&](const std::vector<float>& h, float shown) {
        for (std::size_t k = 0; k < 5; ++k)
            if (std::fabs(h[record + k] - shown) <= 1e-5f * std::fabs(h[record + k]) + 1e-6f) return true;
        return false;
    };
    int nonzero = 0;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 151);
        for (int id : {1134, 1141, 1142}) {
            const float shown = std::stof(d.text(id));
            EXPECT_TRUE(held(s.spring_values[0], shown)) << id << " " << d.text(id);
            nonzero += shown != 0.0f;
        }
        for (int id : {1131, 1132, 1133}) {
            const float shown = std::stof(d.text(id));
            EXPECT_TRUE(held(s.spring_values[1], shown)) << id << " " << d.text(id);
            nonzero += shown != 0.0f;
        }
        return ui::IDOK;
    });
    ASSERT_TRUE(ShowMemberInfo(program(), 14, store_member_values(s)));
    EXPECT_GE(nonzero, 2);
}

}  // namespace
