// reportgen/app/tests/ui/story_example.h
// The example frame whose members carry story and grid-line codes, copied
// once per test program and solved as a user solves it (the eigenvalue
// solver, then the time-history solver), for the rounds through the
// reporter's frame. Each test hands the case to the reporter itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testkit/testkit.h"

namespace rg::app::testing_story {

inline void run_solver(const std::filesystem::path& dir, const char* program, int code)
{
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", code, (dir / "frame3-story.ctl").string().c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    const std::string command = "cd '" + dir.string() + "' && TMP='" + dir.string() + "' TEMP='" + dir.string() +
                                "' '" + program + "' > '" + (dir / "solver.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << program;
}

inline const std::filesystem::path& example_results()
{
    namespace fs = std::filesystem;
    static const testkit::TempDir kept(testkit::reachable_base(), "frame3-story");
    static const fs::path dir = [] {
        const fs::path d = kept.path() / "frame3-story";
        fs::create_directories(d);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3-story"))
            fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
        run_solver(d, VARDO_MODESOLVE, 6);
        run_solver(d, VARDO_STEPSOLVE, 7);
        return d;
    }();
    return dir;
}

// The hand-off of the case manager to the reporter (mode 1), in TMP.
inline void hand_to_reporter(const std::filesystem::path& dir)
{
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (dir / "frame3-story.ctl").string().c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    setenv("TMP", dir.string().c_str(), 1);
}

}  // namespace rg::app::testing_story
