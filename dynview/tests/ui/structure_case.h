// dynview/tests/ui/structure_case.h
// The example frame after its eigenvalue and time-history runs
// (example_results.h runs the solvers), made once per test program in a
// folder that lives as long as the program (the solvers run as
// scripts/run-example runs them), and a program over a copy of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <QCoreApplication>

#include "dynview/shell/case_step_files.h"
#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"

namespace dynview::test {

namespace fs = std::filesystem;

inline const fs::path& shared_example_results()
{
    static const testkit::TempDir run_folder(testkit::reachable_base(), "frame3_run");
    static const fs::path dir = [] {
        const fs::path d = run_folder.path() / "frame3";
        fs::create_directories(d);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
        dynview_test::run_solver(d, VARDO_MODESOLVE, 6);
        dynview_test::run_solver(d, VARDO_STEPSOLVE, 7);
        dynview_test::let_results_be_read(d / "frame3.ctl");
        return d;
    }();
    return dir;
}

// A copy of the run case under `name`, its hand-off file pointing at it.
inline fs::path case_copy(const std::string& name)
{
    const fs::path d = testkit::scratch() / name;
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(shared_example_results()))
        if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    std::ifstream in(d / "frame3.ctl", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string from = shared_example_results().string(), to = d.string();
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    testkit::write_file(d / "frame3.ctl", text);
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 7, (d / "frame3.ctl").string().c_str());
    testkit::write_file(d / "vardosys.xxx", handoff);
    return d;
}

// The program of Dynview over the case of `dir`, with its main frame.
struct CaseProgram {
    explicit CaseProgram(const fs::path& dir)
    {
        setenv("TMP", dir.string().c_str(), 1);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        EXPECT_EQ(program.startup.status, 0) << (program.startup.messages.empty() ? "" : program.startup.messages[0]);
        program.files = case_step_files(program.startup);
        frame = std::make_unique<CMainFrame>(program);
    }
    ~CaseProgram()
    {
        frame.reset();
        int status = 0;
        std::string message;
        close_startup_case(program.startup, status, message);
    }
    Program program;
    std::unique_ptr<CMainFrame> frame;
};

// The progress dialog left to read its file to the end.
inline int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

}  // namespace dynview::test
