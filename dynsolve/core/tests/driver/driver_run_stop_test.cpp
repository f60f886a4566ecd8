// How a time history ends that cannot go on: the frame3-fibre example with
// its ground-storey fibres' yield stress set, once the model is built, to
// 0 (a section that yields at once and leaves a member singular) or to 1e30
// (an elastic section whose iteration diverges). Each stop ends the run
// once, with its code, its log line and the step; a further run call
// begins nothing; the finish keeps the steps before it on file and stamps
// none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "structure/casefiles/output_codes.h"
#include "structure/elements/chain_member.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace drv;
namespace fs = std::filesystem;

struct DriverRunStop : DriverTest {};

// The example copied into dir, its modes computed (the damping takes them).
fs::path example_case(const fs::path& dir)
{
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3-fibre"))
        fs::copy_file(e.path(), dir / e.path().filename());
    const fs::path ctl = dir / "frame3-fibre.ctl";
    setenv("TMP", dir.string().c_str(), 1);
    testkit::write_file(dir / "vardosys.xxx", "       9\n" + ctl.string() + "\n");
    dyn::SET_PROJECT_FOLDER(text::fixed(ctl.string(), dyn::PATH_WIDTH));
    int32_t code = 6, finished = 0, mode = 2, result = -1;
    dyn::SUBMAIN_DYNAMIC_EIGEN(code, finished, mode, result);
    EXPECT_EQ(result, 0);
    return ctl;
}

// Every fibre stress limit of the built model's sections (205 in the
// example's section file) set to `yield`; the count set.
int set_yield_stress(double yield)
{
    int set = 0;
    for (double& v : dyn::Chain_tables.sections.FIBRE_TABLE)
        if (v == 205.0) {
            v = yield;
            ++set;
        }
    return set;
}

TEST_F(DriverRunStop, ARefusedStepEndsTheRunOnceAndNothingOfItIsStamped)
{
    struct Row {
        const char* what;
        double yield;
        int32_t code;
        const char* log;
    };
    const Row rows[] = {
        {"a member gone singular", 0.0, dyn::CODE_MEMBER_SINGULAR, "エラー：部材の内部剛性が特異のため解析を中止します。"},
        {"a diverged iteration", 1e30, dyn::CODE_ITERATION_DIVERGED, "エラー：反復が発散したため解析を中止します。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        reset_all();
        const fs::path ctl = example_case(scratch() / std::to_string(row.code));
        Window w;
        w.code = 9;
        w.setup(CaseFolder{ctl.parent_path(), ctl}, 9);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(set_yield_stress(row.yield), 16);   // the section's 16 fibres
        // The window's chunks of 10 steps until a call returns a code; the
        // bound only keeps a fault from hanging the test (500 steps).
        int calls = 0;
        for (; calls < 60 && w.finished == 0; ++calls) {
            w.chunk = 10;
            w.error = 0;
            w.call(1);
            if (w.error != 0) break;
        }
        ASSERT_EQ(w.error, row.code);
        ASSERT_EQ(w.finished, 0);
        const int32_t start = w.start;
        // A further call begins nothing: the same code, no chunk on the log.
        w.error = 0;
        w.call(1);
        EXPECT_EQ(w.error, row.code);
        EXPECT_EQ(w.start, start);
        w.call(99);
        EXPECT_EQ(w.finished, 1);
        const std::string log = testkit::read_file(ctl.parent_path() / "DOUTPUT");
        EXPECT_NE(log.find(row.log), std::string::npos);
        const auto count = [&](const std::string& text, const std::string& what) {
            int n = 0;
            for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
            return n;
        };
        // The chunks begun: those before the failing call, and that one.
        EXPECT_EQ(count(log, " Dynamic analysis start:"), calls + 1);
        EXPECT_EQ(count(log, row.log), 1);
        EXPECT_NE(log.find("で中止しました。結果ファイルには"), std::string::npos);
        // The steps before the stop are on file, unstamped; the case's
        // other records are as they were.
        const std::vector<std::string> disp = records_of(ctl.parent_path() / "disp_d.out");
        EXPECT_GT(disp.size(), 0u);
        const std::string ctl_after = testkit::read_file(ctl);
        for (const char* kind : {"disp_d", "stsp_d", "max_d"}) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(stamp_of(ctl_after, kind), std::string(20, ' '));
        }
        // Nothing non-finite in any file the run left.
        for (const char* file : {"disp_d.out", "vel_d.out", "acc_d.out", "stsp_d.out"}) {
            if (!fs::exists(ctl.parent_path() / file)) continue;
            for (const std::string& rec : records_of(ctl.parent_path() / file))
                for (const float v : floats_of(rec)) ASSERT_TRUE(std::isfinite(v)) << file;
        }
    }
}

}  // namespace
