// The data-entry walker: which steps run, in which order, and when the
// completion and closing runs happen.
#include "casehub/app/logic/sequence.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using casehub::app::Series;
using casehub::app::walk_series;

namespace {

// A series of n steps whose shown runs answer from a script, recording
// "k" for a shown step k, "c" for a completion run and "x" for a closing
// run (silent runs record once per run, by their first step).
std::string walk(int n, std::deque<int> answers)
{
    std::string log;
    Series s;
    for (int k = 1; k <= n; ++k) {
        s.steps.push_back([&log, &answers, k](bool silent) {
            EXPECT_FALSE(silent);
            log += std::to_string(k);
            if (answers.empty()) return 1;
            const int r = answers.front();
            answers.pop_front();
            return r;
        });
    }
    s.completion = {[&log](bool silent) {
                        EXPECT_TRUE(silent);
                        log += "c";
                        return -5;
                    },
                    [](bool) { return -5; }};
    s.closing = {[&log](bool silent) {
        EXPECT_TRUE(silent);
        log += "x";
        return -5;
    }};
    walk_series(s);
    return log;
}

}  // namespace

TEST(Sequence, WalkTable)
{
    struct Case { const char* what; int n; std::deque<int> answers; const char* log; };
    const Case cases[] = {
        {"OK on step 1 ends and closes", 4, {0}, "1x"},
        {"<< on step 1 leaves and closes", 4, {-1}, "1x"},
        {">> through all: completion once, no closing", 4, {1, 1, 1, 1}, "12c34"},
        {"Esc on step 1 moves to step 3", 4, {2, 1, 1}, "134x"},
        {"Esc then back to step 2", 4, {2, -1, 1, 1, 1}, "132c34"},
        {"back from 3 to 2 repeats the completion", 4, {1, 1, -1, 1, 1, 1}, "12c32c34"},
        {"-2 ends on the spot", 4, {1, -2}, "12c"},
        {"-2 on step 1 ends and closes", 4, {-2}, "1x"},
        {"a failing step is passed forward at the start", 4, {-3, 1, 1}, "1"
                                                                        "2c34"},
        {"a failing step is passed in the direction of travel", 4, {1, 1, 1, -1, -4, -1, -1}, "12c3432c1"},
        {"silent result counts as a move onward", 3, {1, -5, 1}, "12c3"},
        {"OK on the last step", 3, {1, 1, 0}, "12c3"},
        {">> on the last step of one", 1, {1}, "1x"},
    };
    for (const Case& c : cases) EXPECT_EQ(walk(c.n, c.answers), c.log) << c.what;
}
