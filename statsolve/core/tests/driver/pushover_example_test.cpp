// The shipped static example end to end: the two-storey portal of
// examples/pushover, copied into a scratch folder and run through the
// driver as the console runner does, chunk by chunk, to its end.
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "structure/tests/control/stat_fixture.h"
#include "statsolve/core/driver/static_console.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/driver/static_state.h"

using namespace statfix;

namespace {

// VARDO_TEST_DATA is statsolve/core/tests/data, which need not exist: the
// source root is found by name, not through it.
const fs::path EXAMPLE =
    fs::path(VARDO_TEST_DATA).parent_path().parent_path().parent_path().parent_path() / "examples" / "pushover";

struct PushoverExample : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// Storey 2 (two springs of Q = 25 kN) carries 10 λ, storey 1 (Q = 40 kN)
// 15 λ: storey 2 forms the mechanism at λ = 2 x 25 / 10 = 5 while storey 1
// stays elastic (15 x 5 = 75 < 80); beyond it only the springs' hardening
// (k3 = k / 1000 over the 6 cm pushed) raises the load, by less than 0.1.
TEST_F(PushoverExample, RunsToItsEndAtTheSoftStoreyMechanism)
{
    const fs::path dir = scratch();
    for (const auto& f : fs::directory_iterator(EXAMPLE)) fs::copy_file(f.path(), dir / f.path().filename());
    setenv("TMP", dir.string().c_str(), 1);
    std::ostringstream handoff;
    handoff.width(8);
    handoff << 3;   // static elasto-plastic analysis
    write_file(dir / "vardosys.xxx", handoff.str() + "\n" + (dir / "pushover.ctl").string() + "\n");

    const statsolve::ConsoleRunResult r = statsolve::RUN_STATIC_CASE(2);
    ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT");
    EXPECT_EQ(r.steps, 80);   // 20 load steps, 60 displacement steps
    EXPECT_GT(r.s1, 5.0);
    EXPECT_LT(r.s1, 5.1);
    EXPECT_EQ(r.max_node, 5);   // the roof node that was pushed
    EXPECT_FALSE(recio::opened(76));

    // Written at the end of every chunk of 10 steps: 8 lines, the last S1.
    const std::vector<std::string> pd = lines_of(read_file(dir / "pd_s.out"));
    ASSERT_EQ(pd.size(), 8u);
    EXPECT_NEAR(std::stod(pd.back().substr(28, 14)), r.s1, 1e-5 * r.s1);
    EXPECT_NEAR(std::stod(pd[1].substr(28, 14)), 4.0, 1e-6);   // end of the load stage
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" Static analysis stop. No error."), std::string::npos);
    // The result kinds the run wrote are stamped in the case control file.
    EXPECT_EQ(read_file(dir / "pushover.ctl").find("Load factors"), std::string::npos);
    EXPECT_GT(fs::file_size(dir / "disp_s.out"), 0u);
    EXPECT_GT(fs::file_size(dir / "stsp_s.out"), 0u);
}

// The strain energy of engy_s against a second reckoning of the same work:
// the work of the lateral loads by the trapezoid rule over the
// load-displacement path. The file's own load-work column is Σ λ P·ΔU with
// the step's closing factor; with a line per step (output interval 1) each
// step's P·ΔU is that column's increment over λ, so the path can be walked
// again without the members. While the portal is elastic the two agree to
// the file's eight digits; the step that passes the mechanism load
// overshoots it (λ 5.13) and the next step's correction of the unbalanced
// force is work the springs never store, which the trapezoid counts once:
// 0.07 of the 321 done by the end.
TEST_F(PushoverExample, StrainEnergyIsTheWorkOfTheLoads)
{
    const fs::path dir = scratch();
    for (const auto& f : fs::directory_iterator(EXAMPLE)) fs::copy_file(f.path(), dir / f.path().filename());
    std::vector<std::string> output = lines_of(read_file(dir / "soutcl.dat"));
    ASSERT_GE(output.size(), 2u);
    ASSERT_EQ(output[1].substr(0, 8), "      10");
    output[1].replace(0, 8, "       1");
    std::string joined;
    for (const std::string& line : output) joined += line + "\n";
    write_file(dir / "soutcl.dat", joined);
    setenv("TMP", dir.string().c_str(), 1);
    std::ostringstream handoff;
    handoff.width(8);
    handoff << 3;
    write_file(dir / "vardosys.xxx", handoff.str() + "\n" + (dir / "pushover.ctl").string() + "\n");

    const statsolve::ConsoleRunResult r = statsolve::RUN_STATIC_CASE(2);
    ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT");
    const std::vector<std::string> lines = lines_of(read_file(dir / "engy_s.out"));
    ASSERT_EQ(lines.size(), 80u);
    double lambda_before = 0.0, load_work_before = 0.0, trapezoid = 0.0, energy = 0.0;
    for (const std::string& line : lines) {
        ASSERT_EQ(line.substr(0, line.find_last_not_of("\r\n") + 1).size(), 96u) << line;
        double v[6];
        for (int i = 0; i < 6; ++i) v[i] = std::stod(line.substr(std::size_t(16 * i), 16));
        SCOPED_TRACE(line);
        const double lambda = v[1];
        EXPECT_EQ(v[2], 0.0);   // no second load case
        EXPECT_EQ(v[5], 0.0);
        trapezoid += 0.5 * (lambda_before + lambda) * (v[4] - load_work_before) / lambda;
        EXPECT_GT(v[3], energy);
        energy = v[3];
        if (v[0] <= 20.0) {
            EXPECT_NEAR(energy, trapezoid, 1e-6 * trapezoid);
        }
        lambda_before = lambda;
        load_work_before = v[4];
    }
    EXPECT_GT(energy, 300.0);
    EXPECT_NEAR(energy, trapezoid, 3e-4 * trapezoid);
}

// Damaged copies of the example: a value no structure has, in the load, the
// structure or the rigid floors, stops the run at its read with the reader's
// code and a log line that says what is wrong; no step runs.
TEST_F(PushoverExample, DamagedCopiesStopAtTheReadWithTheirCode)
{
    struct Case { const char* name; const char* file; const char* from; const char* to; int code; const char* line; };
    const Case cases[] = {
        {"load not a number", "sload1.dat", "5 10.0", "5 NaN", statsolve::SDRV_LOAD_POINTS,
         " エラー：有限でない実数："},
        {"coordinate 1e30 cm", "struct.dat", "3 0.0 0.0 350.0 0", "3 0.0 0.0 1e30 0", 12,
         " エラー：節点座標が大きすぎる。節点：       3"},
        {"spring stiffness 1e30", "struct.dat", "8 80.0 80.0 0.08", "8 80.0 80.0 1e30", 13,
         " エラー：要素データの数値が大きすぎる。要素：       2"},
        {"floor group 2147483647", "struct.dat", "5 0.0 0.0 700.0 0", "5 0.0 0.0 700.0 2147483647", 12,
         " エラー：剛床グループ番号が範囲外。節点：       5"},
        {"boundary code -2147483648", "struct.dat", "2 -1 -1 -1 -1 -1 -1", "2 -2147483648 -1 -1 -1 -1 -1", 12,
         " エラー：境界条件コードが範囲外。節点：       2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        statsolve::Static_run.reset();
        const fs::path dir = scratch();
        for (const auto& f : fs::directory_iterator(EXAMPLE)) fs::copy_file(f.path(), dir / f.path().filename());
        std::string text = read_file(dir / c.file);
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        write_file(dir / c.file, text.replace(at, std::string(c.from).size(), c.to));
        setenv("TMP", dir.string().c_str(), 1);
        std::ostringstream handoff;
        handoff.width(8);
        handoff << 3;
        write_file(dir / "vardosys.xxx", handoff.str() + "\n" + (dir / "pushover.ctl").string() + "\n");

        const statsolve::ConsoleRunResult r = statsolve::RUN_STATIC_CASE(2);
        const std::string log = read_file(dir / "SOUTPUT");
        EXPECT_EQ(r.code, c.code) << log;
        EXPECT_EQ(r.steps, 0);
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(log.find(" Static analysis stop. No error."), std::string::npos);
        EXPECT_FALSE(fs::exists(dir / "disp_s.out"));
    }
}

}  // namespace
