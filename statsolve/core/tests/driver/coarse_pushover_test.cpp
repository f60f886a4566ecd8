// A two-bay, two-storey portal of storey springs pushed to and fro at its
// roof in coarse steps (1 cm, each storey's increment beyond its springs'
// yield deformation), with bilinear and with trilinear springs: every
// step converges within the case's iterations and ends on the springs'
// laws, against the portal worked by Newton on the laws.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/testkit/ordinary_user.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/tests/law_fixture.h"
#include "statsolve/core/tests/statdrv_fixture.h"

using namespace statfix;

namespace {

struct CoarsePushover : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// One storey's spring: K1 to Q1, K2 to Q2, K3 beyond (Q2 = Q1: bilinear).
struct Spring { double K1, K2, K3, Q1, Q2; };

// Nodes 1-3 on the ground at x 0, 600, 1200; 4-6 the floor at 350; 7-9 the
// roof at 700. Columns 1-4, 2-5, 3-6 are storey 1's springs, 4-7, 5-8,
// 6-9 storey 2's; the beams 4-5, 5-6, 7-8, 8-9 are elastic. The floor
// carries 5 λ at node 4, the roof 10 λ at node 7.
constexpr double E = 20500.0, A = 150.0, W = 600.0;

std::string spring_line(const Spring& s)
{
    std::ostringstream o;
    o.precision(17);
    o << "8 " << s.K1 << " " << s.K2 << " " << s.K3 << " " << s.Q1 << " " << s.Q2
      << " 100000.0 0 0 0 0 0 0 0 13\n";
    return o.str();
}

std::string structure(const Spring& lower, const Spring& upper)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\ntwo-bay portal of storey springs\n9 3 10 3 0 0\n";
    for (int n = 0; n < 9; ++n) s << n + 1 << " " << W * (n % 3) << " 0.0 " << 350.0 * (n / 3) << " 0\n";
    for (int n = 1; n <= 3; ++n) s << n << " -1 -1 -1 -1 -1 -1\n";
    s << "1 " << E << " 7884.6 " << A << " 20000.0 40000.0 40000.0 0 0 0 0 0 0 0 0\n"
      << spring_line(lower) << spring_line(upper);
    const int members[10][3] = {{1, 4, 2}, {2, 5, 2}, {3, 6, 2}, {4, 7, 3}, {5, 8, 3},
                                {6, 9, 3}, {4, 5, 1}, {5, 6, 1}, {7, 8, 1}, {8, 9, 1}};
    for (int m = 0; m < 10; ++m)
        s << m + 1 << " " << members[m][0] << " " << members[m][1] << " " << members[m][2]
          << " 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The portal along x, as an independent reference: its six free
// translations (floor u4..u6, roof u7..u9), the springs in the parallel
// form of the law fixture, the beams' axial stiffness E A / W; the roof's
// u7 is pushed.
lawfix::SpringFrame reference(const Spring& lower, const Spring& upper)
{
    lawfix::SpringFrame f{{}, {{-1, 0}, {-1, 1}, {-1, 2}, {0, 3}, {1, 4}, {2, 5}}, {{0, 1}, {1, 2}, {3, 4}, {4, 5}},
                          E * A / W, {5.0, 0.0, 0.0, 10.0, 0.0, 0.0}, 3};
    for (int s = 0; s < 6; ++s) {
        const Spring& p = s < 3 ? lower : upper;
        f.springs.emplace_back(p.K1, p.K2, p.K3, p.Q1, p.Q2);
    }
    return f;
}

// The loading: λ to 4 in 4 steps, then the roof (node 7) pushed in x by
// 1 cm steps out to +7, back to -5, out to +5 and back to -3: 41 steps,
// two partial reversals among them.
const std::vector<drvfix::LoadStage> LOADS = {{4, 2.0}};
const std::vector<drvfix::DispStage> PUSHES = {{7, 7, 1, 1.0}, {12, 7, 1, -1.0}, {10, 7, 1, 1.0}, {8, 7, 1, -1.0}};

// The portal's case folder below the test's scratch folder: the loading
// above, n_roop iterations a step, r_eps 1e-6.
fs::path portal_case(const char* name, const Spring& lower, const Spring& upper, int n_roop)
{
    const fs::path dir = scratch() / name;
    fs::create_directories(dir);
    drvfix::StaticCase c;
    c.structure = structure(lower, upper);
    c.sload1 = "2\n4 5.0 0.0 0.0 0.0 0.0 0.0\n7 10.0 0.0 0.0 0.0 0.0 0.0\n";
    c.loads = LOADS;
    c.disps = PUSHES;
    c.plane = 1;
    c.n_roop = n_roop;
    drvfix::write_static_case(dir, c, 3);
    return dir;
}

// The lines of the log that begin with `text`.
std::size_t count_lines(const std::string& log, const std::string& text)
{
    std::size_t n = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

// Pushed in 1 cm steps, the storey that yields takes 1.4 to 1.7 times its
// springs' yield deformation in a step (storey 2 0.6 cm, storey 1 0.75 cm).
// The step-start tangent leads the iterations of the steps that yield
// storey 2 or turn back from it on the wrong branches: the first iterate
// yields both storeys, the tangent of one factor then walks storey 1 back
// by a fraction of a per cent an iteration, and the yielded tangent of the
// first iterate swings the roof between two states. Every step converges
// within the case's 20 iterations on the laws, its load factor and every
// spring's force those of the portal worked by Newton on the laws (the
// iterations' r_eps 1e-6 of the displacements: about 1e-5 of the peak), and
// each storey's spring shears in equilibrium with the loads above it.
TEST_F(CoarsePushover, EveryStepConvergesOnTheLaws)
{
    struct Row { const char* name; Spring lower, upper; double peak; };
    const Row rows[] = {
        // Storey 1 yields at 0.75 cm, storey 2 at 0.6 cm: the mechanism of
        // storey 2 at λ = 3 x 36 / 10 = 10.8, storey 1 then at 162 of 180.
        {"bilinear", {80, 80, 0.08, 60, 60}, {60, 60, 0.06, 36, 36}, 10.92},
        // The same first stiffnesses, the first breaks a sixth lower.
        {"trilinear", {80, 40, 0.08, 50, 64}, {60, 30, 0.06, 30, 40}, 12.11},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path dir = portal_case(row.name, row.lower, row.upper, 20);
        drvfix::Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        lawfix::SpringFrame ref = reference(row.lower, row.upper);
        const double Q = row.lower.Q2;   // the lower storey's springs' strength, for the scale of the forces
        double worst_lambda = 0.0, worst_force = 0.0, worst_shear = 0.0;
        int step = 0;
        for (int k = 1; k <= LOADS[0].steps; ++k) {
            ++step;
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            ref.load_step(LOADS[0].s1 * k);
        }
        for (const drvfix::DispStage& st : PUSHES)
            for (int k = 0; k < st.steps; ++k) {
                ++step;
                SCOPED_TRACE(testing::Message() << "step " << step);
                w.run(1, 1);
                ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
                ref.pushed_step(ref.u[3] + st.amp);
                const double lambda = w.s1.back();
                worst_lambda = std::max(worst_lambda, std::abs(lambda - ref.lambda) / row.peak);
                EXPECT_NEAR(lambda, ref.lambda, 3e-5 * row.peak);
                if (w.finished != 0) break;
                // The springs' shear is their z component (local z is -X
                // for a vertical member).
                double storey[2] = {0.0, 0.0};
                for (int s = 0; s < 6; ++s) {
                    const double f = -statsolve::Static_run.link_state(std::size_t(s + 1)).force(3);
                    worst_force = std::max(worst_force, std::abs(f - ref.spring_force(s)) / Q);
                    EXPECT_NEAR(f, ref.spring_force(s), 1e-4 * Q) << "spring " << s + 1;
                    storey[s / 3] += f;
                }
                // Storey 1 carries the floor's 5 λ and the roof's 10 λ.
                for (int k2 = 0; k2 < 2; ++k2) {
                    const double shear = (k2 == 0 ? 15.0 : 10.0) * lambda;
                    worst_shear = std::max(worst_shear, std::abs(storey[k2] - shear) / Q);
                    EXPECT_NEAR(storey[k2], shear, 1e-4 * Q) << "storey " << k2 + 1;
                }
            }
        EXPECT_EQ(step, 41);
        RecordProperty(std::string(row.name) + "_worst_load_factor_error_of_peak", std::to_string(worst_lambda));
        RecordProperty(std::string(row.name) + "_worst_spring_force_error_of_strength", std::to_string(worst_force));
        RecordProperty(std::string(row.name) + "_worst_storey_unbalance_of_strength", std::to_string(worst_shear));
        w.finish();
        const std::string log = read_file(dir / "SOUTPUT");
        EXPECT_EQ(count_lines(log, " 収束しないステップ："), 0u);
        EXPECT_EQ(log.find(" 収束せず不釣り合い力を繰り越したステップ数："), std::string::npos);
        // The steps that yield storey 2 first in each direction are solved on.
        EXPECT_GE(count_lines(log, " 収束しないため各反復の解の状態の接線剛性で解き直すステップ："), 1u);
    }
}

// With 5 iterations a pass, some Newton passes start too far off (the
// pass before has not yet walked storey 1 back below its yield) and run
// out too: such a step ends at the kept iterate of the passes before, as a
// step that does not converge does, and the log names, for every step so
// carried, the Newton pass before it.
TEST_F(CoarsePushover, ANewtonPassThatRunsOutLeavesTheKeptIterate)
{
    const Spring lower{80, 80, 0.08, 60, 60}, upper{60, 60, 0.06, 36, 36};
    const fs::path dir = portal_case("bilinear", lower, upper, 5);
    drvfix::Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1);
    // The unbalance the carried step leaves throws the next stage's first
    // step so far that even its best correction is larger than the whole
    // displacement: that step is a divergence, and the run stops there.
    ASSERT_EQ(w.error, statsolve::SDRV_DIVERGED) << read_file(dir / "SOUTPUT");
    const std::string log = read_file(dir / "SOUTPUT");
    const std::string carried = " 収束しないステップ：", newton = " 収束しないため各反復の解の状態の接線剛性で解き直すステップ：";
    std::size_t steps = 0;
    for (std::size_t at = log.find(carried); at != std::string::npos; at = log.find(carried, at + 1)) {
        ++steps;
        const std::string number = log.substr(at + carried.size(), 6);
        const std::size_t pass = log.rfind(newton, at);
        ASSERT_NE(pass, std::string::npos);
        EXPECT_EQ(log.substr(pass + newton.size(), 6), number);
    }
    EXPECT_GE(steps, 1u);
}

// The same portal run by the program as the user starts it: the carried
// step's unbalance throws the next stage's first step so far that even its
// best correction is larger than the whole displacement. Statrun says so on
// the terminal, on standard error, in its log and in its exit status, and
// the diverged step is neither written nor stamped.
TEST_F(CoarsePushover, ADivergedStepEndsTheProgramOnceWithItsReason)
{
    const Spring lower{80, 80, 0.08, 60, 60}, upper{60, 60, 0.06, 36, 36};
    const fs::path dir = portal_case("program", lower, upper, 5);
    const std::string ctl = read_file(dir / "case.ctl");
    const testkit::ProgramRun r = testkit::run_in_case(fs::path(VARDO_BIN_DIR) / "Statrun", "Statrun", dir, false,
                                                       {{"OMP_WAIT_POLICY", "passive"}});
    ASSERT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("code 37 (a step's iteration diverged; the run stopped before writing it) after 6 load "
                         "steps (2 of them unconverged)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.err.find("the iteration of load step 6 diverged"), std::string::npos) << r.err;
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" エラー：反復が発散したため解析を中止します。ステップ：     6"), std::string::npos);
    // The five steps before stay on file as what they are, a part of the
    // run: no result kind keeps a stamp or its old description, the model's
    // files keep theirs.
    const std::string after = read_file(dir / "case.ctl");
    EXPECT_NE(after.find("desc-struct"), std::string::npos) << after;
    for (const char* kind : {"pd_s", "disp_s", "engy_s", "stsp_s"}) {
        SCOPED_TRACE(kind);
        EXPECT_NE(ctl.find(std::string("desc-") + kind), std::string::npos);
        EXPECT_EQ(after.find(std::string("desc-") + kind), std::string::npos) << after;
    }
}

}  // namespace
