// dynview/tests/ui/example_results.h
// The example frame with its eigenvalue and time-history results, made
// once per test program by running Modesolve and Stepsolve on a copy, as
// scripts/run-example does; a test program that includes it gets
// VARDO_MODESOLVE and VARDO_STEPSOLVE from the build.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "presenter/shell/case_step_files.h"

namespace dynview_test {

using namespace dynview;
namespace fs = std::filesystem;

// Runs a program of the suite on the case of `dir` (its case control file
// `ctl`) for analysis `code`, as scripts/run-example does: the hand-off file
// in the case folder, which is the program's working folder and TMP;
// `settings` (NAME=value words) go into its environment.
inline void run_solver(const fs::path& dir, const char* program, int code, const char* ctl = "frame3.ctl",
                       const std::string& settings = {})
{
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", code, (dir / ctl).string().c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    const std::string command = "cd '" + dir.string() + "' && TMP='" + dir.string() + "' TEMP='" + dir.string() +
                                "' " + settings + " '" + program + "' > '" + (dir / "solver.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << program;
}

// Result kinds marked readable in the case control file (a blank in
// column 3), as the user does in the case manager before presenting them;
// by default the step results, which the example marks not to be read.
inline void let_results_be_read(const fs::path& ctl,
                                std::initializer_list<const char*> kinds = {"||disp_d||", "||vel_d ||", "||acc_d ||",
                                                                            "||absa_d||", "||stsp_d||"})
{
    std::string text = testkit::read_file(ctl);
    for (const char* kind : kinds) {
        const std::size_t at = text.find(kind);
        if (at != std::string::npos && at >= 3) text[at - 1] = ' ';
    }
    testkit::write_file(ctl, text);
}

// The example case with its eigenvalue and time-history results, made once
// for the tests of this program and kept until it ends.
inline const fs::path& example_results()
{
    static const testkit::TempDir kept(testkit::reachable_base(), "frame3");
    static const fs::path dir = [] {
        const fs::path d = kept.path() / "frame3";
        fs::create_directories(d);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
        run_solver(d, VARDO_MODESOLVE, 6);
        run_solver(d, VARDO_STEPSOLVE, 7);
        let_results_be_read(d / "frame3.ctl");
        return d;
    }();
    return dir;
}

// A program over the example case and its results, with its main frame.
struct ExampleProgram : testing::Test {
    void SetUp() override
    {
        const fs::path& dir = example_results();
        ASSERT_TRUE(fs::exists(dir / "disp_d.out")) << "the time-history run wrote no displacements";
        setenv("TMP", dir.string().c_str(), 1);
        program.startup = dynview::load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0) << (program.startup.messages.empty() ? "" : program.startup.messages[0]);
        program.files = dynview::case_step_files(program.startup);
        frame = std::make_unique<dynview::CMainFrame>(program);
    }
    void TearDown() override
    {
        frame.reset();
        int status = 0;
        std::string message;
        dynview::close_startup_case(program.startup, status, message);
    }

    dynview::Program program;
    std::unique_ptr<dynview::CMainFrame> frame;
};

// The numbers of each line of a written table after its first `heads`
// text lines; the items are separated by "," (CSV) or blanks (".out").
inline std::vector<std::vector<double>> table_rows(const fs::path& path, int heads)
{
    std::istringstream in(testkit::read_file(path));
    std::string line;
    std::vector<std::vector<double>> rows;
    for (int k = 0; k < heads && std::getline(in, line); ++k) {
    }
    while (std::getline(in, line)) {
        for (char& c : line)
            if (c == ',' || c == '\r') c = ' ';
        std::istringstream items(line);
        std::vector<double> row;
        double v = 0.0;
        while (items >> v) row.push_back(v);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// The progress dialog of a load, let run to its end.
inline int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

// A copy of the example's results under `name` in the running test's
// scratch folder, its case control and hand-off files pointing at it, for
// tests that change the case (a load file, hand-made complex modes, files
// taken away) and must not leave it so to the next.
inline fs::path case_copy(const std::string& name)
{
    const fs::path d = testkit::scratch() / name;
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(example_results()))
        if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    std::string text = testkit::read_file(d / "frame3.ctl");
    const std::string from = example_results().string(), to = d.string();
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

// A program over its own copy of the example's results (case_copy), with
// its main frame.
struct ExampleCase : testing::Test {
    void SetUp() override
    {
        dir = case_copy("frame3");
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

#ifdef VARDO_DYNSOLVE
// The example fibre frame copied to `name`, changed by `edit`, and run as
// the screenshots run it: natural modes, then Dynsolve's wave screenshot,
// which runs the time history to its end; the hand-off file then names
// the time history for Dynview.
template <class Edit>
inline fs::path fibre_results(const std::string& name, Edit edit)
{
    const fs::path d = testkit::scratch() / name;
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3-fibre"))
        fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    edit(d);
    run_solver(d, VARDO_MODESOLVE, 6, "frame3-fibre.ctl");
    fs::create_directories(d / "shots");
    run_solver(d, VARDO_DYNSOLVE, 9, "frame3-fibre.ctl",
               "QT_QPA_PLATFORM=offscreen VARDO_SCREENSHOTS='" + (d / "shots").string() + "' VARDO_SCREENSHOTS_ONLY=wave");
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 9, (d / "frame3-fibre.ctl").string().c_str());
    testkit::write_file(d / "vardosys.xxx", handoff);
    return d;
}

#endif

}  // namespace dynview_test
