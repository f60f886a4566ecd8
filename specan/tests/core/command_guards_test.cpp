// The command checks of Specan's view: for each command, the state that
// refuses it first and the message it gets, and the states that pass.
#include <gtest/gtest.h>

#include "specan/core/command_guards.h"

namespace {

// A state in which every command passes.
sa::SpecanState ready()
{
    // animation_running is not set here and keeps its default, so cases that need a running
    // animation switch it on themselves.
    sa::SpecanState s;
    s.wave_loaded = s.fourier_ready = s.response_ready = s.wave_arrays = s.analysis_done = true;
    // Equal counts mean that the frames asked for have all been taken; 2 of 3 gives message 9, and
    // a count of 0 gives message 8.
    s.stm_count = s.stm_taken = 3;
    return s;
}

}  // namespace

TEST(CommandGuards, Table)
{
    using S = sa::SpecanState;
    // Rows that break two conditions fix which one is tested first. Fourier settings with no
    // record while running give 1, not 3, so the record comes before the animation; a graph change
    // while running and not analysed gives 3, not 4.
    struct Case {
        const char* name;
        int command;
        // A plain function pointer, so the lambdas below must capture nothing.
        void (*change)(S&);
        int message;
    } cases[] = {
        {"file input, running", sa::CMD_FILE_INPUT, [](S& s) { s.animation_running = true; }, 3},
        {"file open, no record", sa::CMD_FILE_OPEN, [](S& s) { s.wave_loaded = false; }, 0},
        {"fourier, no record and running", sa::CMD_FOURIER_SETTINGS, [](S& s) { s.wave_loaded = false; s.animation_running = true; }, 1},
        {"response, running", sa::CMD_RESPONSE_SETTINGS, [](S& s) { s.animation_running = true; }, 3},
        {"response, no settings", sa::CMD_RESPONSE_SETTINGS, [](S& s) { s.fourier_ready = false; }, 0},
        {"analysis, no fourier", sa::CMD_ANALYSIS, [](S& s) { s.fourier_ready = false; s.animation_running = true; }, 2},
        {"analysis, not done", sa::CMD_ANALYSIS, [](S& s) { s.analysis_done = false; }, 0},
        {"graph, not done", sa::CMD_GRAPH_CHANGE, [](S& s) { s.analysis_done = false; }, 4},
        {"graph, running", sa::CMD_GRAPH_CHANGE, [](S& s) { s.animation_running = true; s.analysis_done = false; }, 3},
        {"display, not done", sa::CMD_DISPLAY_CHANGE, [](S& s) { s.analysis_done = false; }, 0},
        {"display, no response", sa::CMD_DISPLAY_CHANGE, [](S& s) { s.response_ready = false; }, 2},
        {"csv, no arrays", sa::CMD_RESULT_CSV, [](S& s) { s.wave_arrays = false; s.analysis_done = false; }, 6},
        {"csv, not done", sa::CMD_RESULT_CSV, [](S& s) { s.analysis_done = false; }, 7},
        {"stm, none asked", sa::CMD_STM_CSV, [](S& s) { s.stm_count = 0; s.stm_taken = 0; }, 8},
        {"stm, not all taken", sa::CMD_STM_CSV, [](S& s) { s.stm_taken = 2; }, 9},
        {"start, no record", sa::CMD_ANIMATION_START, [](S& s) { s.wave_loaded = false; }, 1},
        {"start, no response", sa::CMD_ANIMATION_START, [](S& s) { s.response_ready = false; s.analysis_done = false; }, 5},
        {"start, fourier missing passes", sa::CMD_ANIMATION_START, [](S& s) { s.fourier_ready = false; }, 0},
        {"start, not done", sa::CMD_ANIMATION_START, [](S& s) { s.analysis_done = false; }, 4},
        {"restart, not done", sa::CMD_ANIMATION_RESTART, [](S& s) { s.analysis_done = false; s.wave_loaded = false; }, 10},
        {"stop, nothing", sa::CMD_ANIMATION_STOP, [](S& s) { s = S{}; }, 0},
        {"exit, nothing", sa::CMD_EXIT, [](S& s) { s = S{}; s.animation_running = true; }, 0},
    };
    for (const Case& c : cases) {
        // A fresh state for each row keeps changes from piling up, and the check before the change
        // shows that the message comes from the change alone.
        S s = ready();
        EXPECT_EQ(sa::check_command(c.command, s).message, 0) << c.name;
        c.change(s);
        EXPECT_EQ(sa::check_command(c.command, s).message, c.message) << c.name;
    }
    // A start while the animation is running passes even without a record, although the same gap
    // gives message 1 when it is not running; display_only marks this kind of pass.
    S s = ready();
    s.animation_running = true;
    s.wave_loaded = false;
    const sa::Guard g = sa::check_command(sa::CMD_ANIMATION_START, s);
    EXPECT_EQ(g.message, 0);
    EXPECT_TRUE(g.display_only);
}

TEST(CommandGuards, Messages)
{
    EXPECT_EQ(sa::guard_message(1), "最初に、地震波形を入力して下さい");
    EXPECT_EQ(sa::guard_message(9), "サンプルデータが取得できていません。\n最後までアニメーションを実行してください");
    // Messages run from 1 to 10; 0, the code of a command that passes, and 11, just past the end,
    // give empty text.
    for (int m = 1; m <= 10; ++m) EXPECT_FALSE(sa::guard_message(m).empty()) << m;
    EXPECT_TRUE(sa::guard_message(0).empty());
    EXPECT_TRUE(sa::guard_message(11).empty());
}
