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
#include "statsolve/core/tests/law_fixture.h"
#include "statsolve/core/tests/statdrv_fixture.h"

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

// The example's portal along x, as an independent reference: its four
// free translations u3, u4 (floor), u5, u6 (roof); the storey springs, two
// of K1 80, Q 40 and two of K1 60, Q 25, each bilinear with K3 = K1 / 1000
// (the example's second branch has the first's stiffness and end, Q2 =
// Q1), in the parallel form of the law fixture; the beams' axial
// stiffness E A / W between the nodes of a floor; the loads 5 λ at node 3
// and 10 λ at node 5. Load steps solve for the translations at λ, pushed
// steps for u3, u4, u6 and λ at the roof's displacement u5, both by Newton
// on the laws.
struct PortalReference : lawfix::SpringFrame {
    PortalReference()
        : SpringFrame{{{80, 80, 0.08, 40, 40}, {80, 80, 0.08, 40, 40}, {60, 60, 0.06, 25, 25}, {60, 60, 0.06, 25, 25}},
                      {{-1, 0}, {-1, 1}, {0, 2}, {1, 3}},
                      {{0, 1}, {2, 3}},
                      20500.0 * 150.0 / 600.0,
                      {5.0, 0.0, 10.0, 0.0},
                      2}
    {
    }
};

// The example as a case of the driver's tests: its structure and loads,
// its load stage (20 steps of 0.2), then the roof node 5 pushed in x by
// the stages given (steps, cm a step).
fs::path example_case(const std::vector<drvfix::DispStage>& pushes, int n_roop = 20)
{
    const fs::path dir = scratch();
    drvfix::StaticCase c;
    c.structure = read_file(EXAMPLE / "struct.dat");
    c.sload1 = read_file(EXAMPLE / "sload1.dat");
    c.loads = {{20, 0.2}};
    c.disps = pushes;
    c.plane = 1;
    c.n_roop = n_roop;
    drvfix::write_static_case(dir, c, 3);
    return dir;
}

// The cyclic push's stages: the example's 60 steps of 0.1 cm to +6 cm, 120
// of -0.1 cm to -6 cm and 120 of 0.1 cm back to +6 cm.
const std::vector<drvfix::DispStage> CYCLIC = {{60, 5, 1, 0.1}, {120, 5, 1, -0.1}, {120, 5, 1, 0.1}};

// The reference's load factor after each of the cyclic push's 320 steps.
std::vector<double> cyclic_reference()
{
    PortalReference ref;
    std::vector<double> lambda;
    for (int k = 1; k <= 20; ++k) {
        ref.load_step(0.2 * k);
        lambda.push_back(ref.lambda);
    }
    for (const drvfix::DispStage& st : CYCLIC)
        for (int k = 0; k < st.steps; ++k) {
            ref.pushed_step(ref.u[2] + st.amp);
            lambda.push_back(ref.lambda);
        }
    return lambda;
}

// Pushed to +6 cm, back to -6 cm and out to +6 cm again (the example's
// displacement stage, then 120 steps of -0.1 cm and 120 of 0.1 cm), the
// load factor and every storey spring's force stay on the laws at every
// step, the reversals and the steps that pass a yield point included,
// against the portal worked by Newton on the laws, to 1e-4 of the peak:
// each step converges on the laws to the case's r_eps 1e-6 of the
// displacements (the steps whose iterations converge slowest are left a
// few 1e-6 of the peak off), the reversals from the yielded upper storey on
// the tangents their first iterate reached.
TEST_F(PushoverExample, CyclicPushKeepsTheSpringsOnTheirLaws)
{
    const fs::path dir = example_case(CYCLIC);
    drvfix::Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    PortalReference ref;
    const double peak = 5.07;       // the load factor at the roof's 6 cm, for the scale of the errors
    const double F_peak = 40.0;     // the lower storey's spring force at yield
    const int members[4] = {1, 2, 3, 4};
    double worst_lambda = 0.0, worst_force = 0.0;
    int step = 0;
    for (int stage = 0; stage < 4; ++stage) {
        const int steps = stage == 0 ? 20 : stage == 1 ? 60 : 120;
        for (int k = 1; k <= steps; ++k) {
            ++step;
            SCOPED_TRACE(testing::Message() << "step " << step);
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            if (stage == 0) ref.load_step(0.2 * k);
            else ref.pushed_step(ref.u[2] + (stage == 2 ? -0.1 : 0.1));
            const double lambda = w.s1.back();
            worst_lambda = std::max(worst_lambda, std::abs(lambda - ref.lambda) / peak);
            EXPECT_NEAR(lambda, ref.lambda, 1e-4 * peak);
            if (w.finished != 0) break;
            for (int s = 0; s < 4; ++s) {
                // The springs' shear is their z component (local z is -X
                // for a vertical member).
                const double f = -statsolve::Static_run.link_state(std::size_t(members[s])).force(3);
                worst_force = std::max(worst_force, std::abs(f - ref.spring_force(s)) / F_peak);
                EXPECT_NEAR(f, ref.spring_force(s), 1e-4 * F_peak) << "spring " << s + 1;
            }
        }
    }
    EXPECT_EQ(step, 320);
    RecordProperty("worst_load_factor_error_of_peak", std::to_string(worst_lambda));
    RecordProperty("worst_spring_force_error_of_yield", std::to_string(worst_force));
    w.finish();
    // The log names the scheme of each stage and the two steps that were
    // solved again, the first from each yielded upper storey.
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" 解法：荷重増分法、修正ニュートン法（部材の力は各反復で履歴則から）"), std::string::npos);
    EXPECT_NE(log.find(" 解法：変位増分法、修正ニュートン法（部材の力は各反復で履歴則から）"), std::string::npos);
    EXPECT_NE(log.find(" 収束しないため初回の解の状態の接線剛性で解き直すステップ：    81"), std::string::npos);
    EXPECT_NE(log.find(" 収束しないため初回の解の状態の接線剛性で解き直すステップ：   201"), std::string::npos);
    EXPECT_EQ(log.find(" 収束しないステップ："), std::string::npos);
}

// With one iteration a step (n_roop 1) no step can show convergence: each
// ends on its first solution, its springs put on their laws there, and
// what that solution's tangent missed is carried into the next step's
// right-hand side. The cyclic push then keeps to the laws within a step:
// never two steps in a row more than 1 % of the peak off the reference.
// The log names every step so carried and their count.
TEST_F(PushoverExample, CarriedStepsReturnToTheLawsWithinAStep)
{
    const fs::path dir = example_case(CYCLIC, 1);
    drvfix::Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    ASSERT_EQ(w.finished, 1);
    const std::vector<double> ref = cyclic_reference();
    ASSERT_EQ(w.s1.size(), ref.size());
    const double peak = 5.07;
    int in_a_row = 0, longest = 0;
    double worst = 0.0;
    for (std::size_t k = 0; k < ref.size(); ++k) {
        const double error = std::abs(w.s1[k] - ref[k]) / peak;
        worst = std::max(worst, error);
        in_a_row = error > 0.01 ? in_a_row + 1 : 0;
        longest = std::max(longest, in_a_row);
    }
    EXPECT_LE(longest, 1);
    RecordProperty("worst_load_factor_error_of_peak", std::to_string(worst));
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" 収束しないステップ：     1"), std::string::npos);
    EXPECT_NE(log.find(" 収束しないステップ：   320"), std::string::npos);
    EXPECT_NE(log.find(" 収束せず不釣り合い力を繰り越したステップ数：     320"), std::string::npos);
}

// The step that passes the upper storey's yield load (step 22, the second
// pushed step) ends on the mechanism: its load factor is the portal's on
// the laws, 5.0003, not the 5.13 of the tangent it began with.
TEST_F(PushoverExample, TheStepThatYieldsEndsOnTheMechanism)
{
    const fs::path dir = example_case({{60, 5, 1, 0.1}});
    drvfix::Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 22);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    PortalReference ref;
    for (int k = 1; k <= 20; ++k) ref.load_step(0.2 * k);
    ref.pushed_step(ref.u[2] + 0.1);
    ref.pushed_step(ref.u[2] + 0.1);
    EXPECT_NEAR(ref.lambda, 5.0003, 1e-4);   // the mechanism 2 x 25 / 10 and the springs' hardening
    EXPECT_NEAR(w.s1.back(), ref.lambda, 1e-5 * ref.lambda);   // the iterations' r_eps 1e-6, converging slowly
    w.finish();
}

// The strain energy of engy_s against a second reckoning of the same work:
// the work of the lateral loads by the trapezoid rule over the
// load-displacement path. The file's own load-work column is Σ λ P·ΔU with
// the step's closing factor; with a line per step (output interval 1) each
// step's P·ΔU is that column's increment over λ, so the path can be walked
// again without the members. The springs' energy of a step is the work of
// their laws' forces, the mean of the step's first and last force times
// its deformation (not the force increment along the tangent the step
// began with, which passes beyond the yield force in the step that passes
// the mechanism load): with every step ended in equilibrium with the
// loads the two reckonings agree at every step, to the file's eight
// digits, the 321 done by the end included.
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
        EXPECT_NEAR(energy, trapezoid, 1e-6 * trapezoid);
        lambda_before = lambda;
        load_work_before = v[4];
    }
    EXPECT_GT(energy, 300.0);
    EXPECT_NEAR(energy, trapezoid, 1e-7 * trapezoid);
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

// The example's model built, then its first load stage's increment set to
// 1e16, a load no iteration of this portal balances (the iterations stand
// still with a mean correction of 17 cm while nothing has moved): the first
// step has diverged. The run stops there once, with its code and one log
// line; a further run call begins no step; the finish writes nothing of
// the step and leaves the old results.
TEST_F(PushoverExample, ADivergedStepEndsTheRunOnceWithNothingOfItWritten)
{
    const fs::path dir = example_case({});
    write_file(dir / "disp_s.dat", "an older run\n");
    drvfix::Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    statsolve::Static_load.stage(1).amp_load_static(1) = 1.0e16;
    w.run(10);
    EXPECT_EQ(w.error, statsolve::SDRV_DIVERGED);
    EXPECT_EQ(w.finished, 0);
    EXPECT_EQ(w.counter, 1);
    EXPECT_EQ(w.s1.back(), 0.0);   // the load factor of the last written step
    w.run(10, 1);
    EXPECT_EQ(w.error, statsolve::SDRV_DIVERGED);
    EXPECT_EQ(w.counter, 1);
    w.finish();
    EXPECT_EQ(w.finished, 1);
    const std::string log = read_file(dir / "SOUTPUT");
    const std::string line = " エラー：反復が発散したため解析を中止します。ステップ：     1";
    EXPECT_NE(log.find(line), std::string::npos);
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);
    // One run call began: the later one returned before its first step.
    EXPECT_EQ(log.find(" Analysis start "), log.rfind(" Analysis start "));
    EXPECT_EQ(read_file(dir / "disp_s.dat"), "an older run\n");
}

}  // namespace
