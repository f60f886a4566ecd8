// The time the reporter prints for a stored step, against the time the
// solver's message log gives the step that stored it: the example frame
// with storey codes run by Dynsolve's elasto-plastic time history (1 s of
// first stage, 4 s of ground motion, dt 0.01, every tenth step stored), its
// floor response and storey shear tables through the reporter's own menu
// and dialogs.
//
// The reference owes nothing to the reporter: DOUTPUT logs every analysis
// step with its number and time; the solver stores a record at the end of
// every tenth step (record k at step 10 k, the first stage's steps
// counted), and the level's largest displacement and its record are read
// from disp_d here.
#include "reportgen/app/ui/program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "reportgen/app/tests/ui/story_example.h"
#include "reportgen/app/ui/story_dialogs.h"

using namespace rg::app;
namespace fs = std::filesystem;

namespace {

constexpr int NODES = 24;
constexpr int INTERVAL = 10;   // doutcl: every tenth analysis step stored

// The times of the log's step lines " Step No,: S    Time： t sec. ...".
std::map<int, double> log_times(const fs::path& log)
{
    std::map<int, double> times;
    std::istringstream in(testkit::read_file(log));
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(" Step No,:");
        const std::size_t sec = line.find("sec.");
        if (at == std::string::npos || sec == std::string::npos) continue;
        const std::size_t number = line.rfind(' ', line.find_last_not_of(' ', sec - 1));
        times[std::atoi(line.c_str() + at + 10)] = std::atof(line.c_str() + number + 1);
    }
    return times;
}

// The example with storey codes, its natural modes by Modesolve and its
// elasto-plastic time history by Dynsolve, run to the end as Dynsolve's
// screenshots run it.
const fs::path& dynsolve_results()
{
    static const testkit::TempDir kept(testkit::reachable_base(), "frame3-story-dyn");
    static const fs::path dir = [] {
        const fs::path d = kept.path() / "frame3-story";
        fs::create_directories(d);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3-story"))
            fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
        testing_story::run_solver(d, VARDO_MODESOLVE, 6);
        fs::create_directories(d / "shots");
        char handoff[600];
        std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 9, (d / "frame3-story.ctl").string().c_str());
        testkit::write_file(d / "vardosys.xxx", handoff);
        const std::string command = "cd '" + d.string() + "' && TMP='" + d.string() + "' TEMP='" + d.string() +
                                    "' QT_QPA_PLATFORM=offscreen VARDO_SCREENSHOTS='" + (d / "shots").string() +
                                    "' VARDO_SCREENSHOTS_ONLY=wave '" VARDO_DYNSOLVE "' > '" +
                                    (d / "solver.log").string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return d;
    }();
    return dir;
}

// Record k (from 1) of level j's largest |X displacement| over the first
// `steps` records of disp_d, and its value.
std::pair<int, float> largest_record_of_level(const fs::path& dir, int j, int steps)
{
    const std::string d = testkit::read_file(dir / "disp_d.out");
    std::pair<int, float> best{0, 0.0f};
    for (int k = 1; k <= steps; ++k)
        for (int n = 6 * j + 1; n <= 6 * j + 6; ++n) {
            float x = 0.0f;
            std::memcpy(&x, d.data() + (std::size_t(k - 1) * NODES + std::size_t(n - 1)) * 20 + 4, 4);
            if (std::fabs(x) > best.second) best = {k, std::fabs(x)};
        }
    return best;
}

std::string text_at(const std::vector<PageText>& page, int x, int y)
{
    for (const PageText& t : page)
        if (t.x == x && t.y == y) return t.text;
    return "<none>";
}

std::string formatted(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

}  // namespace

TEST(StoredStepTime, TablesPrintAStepAtTheTimeTheSolverStoredIt)
{
    const fs::path& dir = dynsolve_results();
    const std::map<int, double> times = log_times(dir / "DOUTPUT");
    ASSERT_GE(times.size(), 500u) << "5 s at 0.01 s";
    testing_story::hand_to_reporter(dir);
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    const int steps = program.report_case().clock.n_out_step;
    ASSERT_GT(steps, 30);

    // The floor response table: each level's largest displacement at the
    // time of the step that stored its record.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_RESPONSE_TABLE);
        return d.result_code();
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    ASSERT_EQ(pages.size(), 1u);
    static constexpr int X[] = {2120, 3410, 4710, 6010, 7310, 8610, 9910};
    for (int j = 3; j >= 1; --j) {
        SCOPED_TRACE(j);
        const auto [k, largest] = largest_record_of_level(dir, j, steps);
        ASSERT_GT(k, 10) << "the level moves in the ground motion, after the first stage";
        const int row = 3 - j;
        EXPECT_EQ(text_at(pages[0], X[5], -(4920 + 360 * row)), formatted("%6.1f", largest));
        EXPECT_EQ(text_at(pages[0], X[6], -(4920 + 360 * row)), formatted("%6.3f", times.at(INTERVAL * k)));
    }

    // The storey shear table: each storey's largest shear at the time of
    // the step that stored the record the reporter found it in.
    pages.clear();
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_SHEAR_TABLE);
        return d.result_code();
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1049);   // columns
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    ASSERT_EQ(pages.size(), 1u);
    const StoryTablePage& shear = view.menu().shear_table().page();
    ASSERT_EQ(shear.q_story_step.size(), 3u);
    for (int s = 3; s >= 1; --s) {
        SCOPED_TRACE(s);
        const int k = int(shear.q_story_step[std::size_t(s - 1)]);
        ASSERT_GT(k, 10);
        EXPECT_GT(shear.q_story_max[std::size_t(s - 1)], 0.0f);
        EXPECT_EQ(text_at(pages[0], 9240, -(4920 + 360 * (3 - s))), formatted("%8.3f", times.at(INTERVAL * k)));
    }
    EXPECT_TRUE(program.finish());
}
