// dynview/tests/ui/example_results.h
// The example frame after its eigenvalue and time-history runs, made once
// per test program as scripts/run-example makes it, and a fixture that
// loads it into Dynview's own Program and main frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "dynview/shell/case_step_files.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "platform/testkit/testkit.h"

namespace dynview_test {

using namespace dynview;
namespace fs = std::filesystem;

// Runs a solver of the suite on the case of `dir` for analysis `code`, as
// scripts/run-example does: the hand-off file in the case folder, which is
// the solver's working folder and TMP.
inline void run_solver(const fs::path& dir, const char* program, int code)
{
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", code, (dir / "frame3.ctl").string().c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    const std::string command = "cd '" + dir.string() + "' && TMP='" + dir.string() + "' TEMP='" + dir.string() +
                                "' '" + program + "' > '" + (dir / "solver.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << program;
}

// The step result files marked readable in the case control file (a blank
// in column 3), as the user does in the case manager before presenting
// them: the example marks them not to be read.
inline void let_results_be_read(const fs::path& ctl)
{
    std::ifstream in(ctl, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    for (const char* kind : {"||disp_d||", "||vel_d ||", "||acc_d ||", "||absa_d||", "||stsp_d||"}) {
        const std::size_t at = text.find(kind);
        if (at != std::string::npos && at >= 3) text[at - 1] = ' ';
    }
    testkit::write_file(ctl, text);
}

// The example case with its eigenvalue and time-history results in the
// running test's scratch folder (the solvers take well under a second).
inline fs::path example_results()
{
    const fs::path d = testkit::scratch() / "frame3";
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
        fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    run_solver(d, VARDO_MODESOLVE, 6);
    run_solver(d, VARDO_STEPSOLVE, 7);
    let_results_be_read(d / "frame3.ctl");
    return d;
}

struct ExampleCase : testing::Test {
    void SetUp() override
    {
        dir = example_results();
        ASSERT_TRUE(fs::exists(dir / "disp_d.out")) << "the time-history run wrote no displacements";
        setenv("TMP", dir.string().c_str(), 1);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0) << (program.startup.messages.empty() ? "" : program.startup.messages[0]);
        program.files = case_step_files(program.startup);
        frame = std::make_unique<CMainFrame>(program);
    }
    void TearDown() override
    {
        frame.reset();
        int status = 0;
        std::string message;
        close_startup_case(program.startup, status, message);
    }

    fs::path dir;
    Program program;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace dynview_test
