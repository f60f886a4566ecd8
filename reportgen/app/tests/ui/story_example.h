// reportgen/app/tests/ui/story_example.h
// The example frame whose members carry story and grid-line codes, copied
// once per test program and solved as a user solves it (the eigenvalue
// solver, then the time-history solver), for the rounds through the
// reporter's frame. Each test hands the case to the reporter itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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

// A copy of the case whose member results hold no shear forces: every
// stsp_d record cut to its state word and first four reals (N, My, Mz and
// the capacity ratio), as a file of that shorter layout holds them.
inline std::filesystem::path without_shears(const std::filesystem::path& from)
{
    namespace fs = std::filesystem;
    const fs::path copy = testkit::scratch() / "no-shears";
    fs::create_directories(copy);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), copy / e.path().filename(), fs::copy_options::overwrite_existing);
    std::string cut;
    for (const std::string& r : testkit::file_records(from / "stsp_d.out")) {
        const std::int32_t length = 20;
        const std::string head(reinterpret_cast<const char*>(&length), 4);
        cut += head + r.substr(0, 20) + head;
    }
    testkit::write_file(copy / "stsp_d.out", cut);
    hand_to_reporter(copy);
    return copy;
}

}  // namespace rg::app::testing_story
