// The console runner as a user starts it: the program itself, in a copy of
// a shipped example or a case the test writes, its hand-off file beside the
// case.
#include <cstdlib>
#include <cstdio>
#include <cmath>
#include <algorithm>
#include <numbers>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "structure/output/result_layout.h"
#include "statsolve/core/tests/statdrv_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"

using namespace drvfix;

namespace {

const fs::path EXAMPLES =
    fs::path(VARDO_TEST_DATA).parent_path().parent_path().parent_path().parent_path() / "examples";
const fs::path STATRUN = fs::path(VARDO_BIN_DIR) / "Statrun";

struct RunOutcome {
    int code = -1;
    std::string err;   // standard error
    std::string out;   // standard output
};

// Runs Statrun in `dir`, which holds a case and its hand-off file (TMP and
// TEMP unset: the hand-off file is looked for in the current folder).
// wait_policy: OMP_WAIT_POLICY of the run, unset when empty. OpenMP lists
// its settings on standard error at start.
RunOutcome run_statrun(const fs::path& dir, const std::optional<std::string>& wait_policy = std::nullopt)
{
    const fs::path err = dir / "stderr.txt", out = dir / "stdout.txt";
    RunOutcome r;
    r.code = testkit::in_child([&] {
        if (chdir(dir.c_str()) != 0 || std::freopen(err.c_str(), "w", stderr) == nullptr) return 126;
        if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 126;
        unsetenv("TMP");
        unsetenv("TEMP");
        if (wait_policy) setenv("OMP_WAIT_POLICY", wait_policy->c_str(), 1);
        else unsetenv("OMP_WAIT_POLICY");
        setenv("OMP_DISPLAY_ENV", "verbose", 1);
        execl(STATRUN.c_str(), "Statrun", static_cast<char*>(nullptr));
        return 127;
    });
    r.err = read_file(err);
    r.out = read_file(out);
    return r;
}

// Copies examples/<name> into a scratch folder, writes the hand-off file
// there for `analysis_type` and the case control file `ctl`, and runs
// Statrun in it.
RunOutcome run_example(const std::string& name, const std::string& ctl, int analysis_type, fs::path& dir,
                       const std::optional<std::string>& wait_policy = std::nullopt)
{
    dir = scratch();
    for (const auto& f : fs::directory_iterator(EXAMPLES / name)) fs::copy_file(f.path(), dir / f.path().filename());
    char head[16];
    std::snprintf(head, sizeof head, "%8d", analysis_type);
    write_file(dir / "vardosys.xxx", std::string(head) + "\n" + (dir / ctl).string() + "\n");
    return run_statrun(dir, wait_policy);
}

// The load factors of mode_s: the "(I8,F16.8)" head record of each mode.
std::vector<double> factors_of(const fs::path& mode_s)
{
    std::vector<double> out;
    for (const std::string& line : lines_of(read_file(mode_s)))
        if (line.size() == 24) out.push_back(std::stod(line.substr(8)));
    return out;
}

// examples/buckling: a pinned column of 400 cm, E = 20500 kN/cm², I = 2000
// cm⁴ about its weak axis and 4000 about the other, 10 kN at its top. Its
// buckling loads are n² π² E I / L² about each axis: load factors 252.9
// (weak, one half wave), 505.8 (strong, one) and 1011.6 (weak, two). The
// column's 8 cubic beams lie above them by about 3e-5 for one half wave and
// 5e-4 for two (four beams to a half wave).
TEST(Statrun, BucklingExampleGivesTheEulerLoads)
{
    fs::path dir;
    const RunOutcome r = run_example("buckling", "buckling.ctl", 5, dir);
    ASSERT_EQ(r.code, 0) << read_file(dir / "SEOUTPUT") << r.err;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    const double E = 20500.0, L = 400.0, I = 2000.0, P = 10.0;
    const double weak = pi2 * E * I / (L * L) / P;
    const std::vector<double> f = factors_of(dir / "mode_s.out");
    ASSERT_EQ(f.size(), 3u);
    const double want[] = {weak, 2.0 * weak, 4.0 * weak};
    const double tolerance[] = {1e-4, 1e-4, 1e-3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_GT(f[k], want[k]);
        EXPECT_NEAR(f[k], want[k], tolerance[k] * want[k]);
    }
    // The buckling modes are stamped in the case control file.
    EXPECT_EQ(read_file(dir / "buckling.ctl").find("Buckling modes"), std::string::npos);
}

// The example's linear run asked for member deformations too (a record
// for dibm_s added to its case control file): a linear run produces none,
// so the kind is neither written nor stamped and an older file of it stays
// as it was, while the displacements are written and stamped.
TEST(Statrun, ALinearRunWritesAndStampsNoMemberDeformations)
{
    for (const bool old_file : {false, true}) {
        SCOPED_TRACE(old_file ? "an older strn_s.out" : "no strn_s.out");
        const fs::path dir = scratch() / (old_file ? "old" : "none");
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(EXAMPLES / "frame3-static"))
            fs::copy_file(f.path(), dir / f.path().filename());
        std::string ctl = read_file(dir / "frame3-static.ctl");
        const std::string disp = "|| ||disp_s||disp_s.out", head = "      12";
        ASSERT_EQ(ctl.rfind(head, 0), 0u);
        const std::size_t at = ctl.find(disp);
        ASSERT_NE(at, std::string::npos);
        std::string record = ctl.substr(at, ctl.find('\n', at) - at + 1);
        record.replace(record.find("disp_s||disp_s.out"), 18, "dibm_s||strn_s.out");
        record.replace(record.find("Displacements"), 13, "Deformations ");
        ctl.insert(ctl.find('\n', at) + 1, record);
        ctl.replace(0, head.size(), "      13");
        write_file(dir / "frame3-static.ctl", ctl);
        if (old_file) write_file(dir / "strn_s.out", "an older run's deformations\n");
        char handoff[16];
        std::snprintf(handoff, sizeof handoff, "%8d", 1);
        write_file(dir / "vardosys.xxx", std::string(handoff) + "\n" + (dir / "frame3-static.ctl").string() + "\n");
        const RunOutcome r = run_statrun(dir);
        ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT") << r.err;
        EXPECT_EQ(fs::exists(dir / "strn_s.out"), old_file);
        if (old_file) {
            EXPECT_EQ(read_file(dir / "strn_s.out"), "an older run's deformations\n");
        }
        EXPECT_GT(fs::file_size(dir / "disp_s.out"), 0u);
        const std::string after = read_file(dir / "frame3-static.ctl");
        EXPECT_NE(after.find("strn_s.out                                        || Deformations "), std::string::npos);
        EXPECT_EQ(after.find("|| Displacements"), std::string::npos);   // stamped
    }
}

// A linear-buckling run that fails says why: the code with its meaning on
// standard output, the reason and the log that has the details on standard
// error; a case whose folder is gone is named as such, and no log.
TEST(Statrun, AFailedBucklingRunNamesItsReasonAndItsLog)
{
    struct Case { const char* what; const char* damaged; int code; const char* meaning, *reason; bool log; };
    const Case cases[] = {
        {"seigen unreadable", "seigen.dat", 4, "(the eigenvalue or output control data (seigen, soutcl) cannot be read)",
         "cannot be read; the log ", true},
        {"the structure file unreadable", "struct.dat", 10, "(the structure file cannot be opened or read",
         "; the log ", true},
        {"the case folder removed", nullptr, 11, ", linear buckling", "does not exist", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = scratch(), folder = dir / "case";
        fs::create_directories(folder);
        for (const auto& f : fs::directory_iterator(EXAMPLES / "buckling"))
            fs::copy_file(f.path(), folder / f.path().filename());
        char head[16];
        std::snprintf(head, sizeof head, "%8d", 5);
        write_file(dir / "vardosys.xxx", std::string(head) + "\n" + (folder / "buckling.ctl").string() + "\n");
        if (c.damaged) write_file(folder / c.damaged, "not a record\n");
        else fs::remove_all(folder);
        const RunOutcome r = run_statrun(dir);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.out.find("Statrun: code " + std::to_string(c.code) + " "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.meaning), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("linear buckling"), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find((folder / "SEOUTPUT").string()) != std::string::npos, c.log) << r.err;
        if (c.log) {
            EXPECT_TRUE(fs::exists(folder / "SEOUTPUT"));
        }
    }
}

// A structure file cut short: standard error names the file, the record
// where the cut falls and what should stand there, as the log does, in the
// static run and in the linear-buckling run alike.
TEST(Statrun, ACutStructureFileIsNamedWithTheRecordWhereItEnds)
{
    struct Row {
        const char* example;
        const char* control;
        int analysis_type;
        const char* code;   // Statrun's code line
        const char* log;
        const char* why;    // after "<path>, record "
    };
    // Five whole lines are kept: the title count, the title, the counts
    // line (the pushover's 6 nodes, the column's 9) and two nodes.
    const Row rows[] = {
        {"pushover", "pushover.ctl", 3, "Statrun: code 11 ", "SOUTPUT",
         "6: the file ends where node entry 3 of the 6 the counts line announces should stand"},
        {"buckling", "buckling.ctl", 5, "Statrun: code 10 ", "SEOUTPUT",
         "6: the file ends where node entry 3 of the 9 the counts line announces should stand"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.example);
        const fs::path dir = scratch();
        for (const auto& f : fs::directory_iterator(EXAMPLES / row.example))
            fs::copy_file(f.path(), dir / f.path().filename());
        const std::string good = read_file(dir / "struct.dat");
        std::size_t end = 0;
        for (int k = 0; k < 5; ++k) end = good.find('\n', end) + 1;
        write_file(dir / "struct.dat", good.substr(0, end));
        char head[16];
        std::snprintf(head, sizeof head, "%8d", row.analysis_type);
        write_file(dir / "vardosys.xxx", std::string(head) + "\n" + (dir / row.control).string() + "\n");
        const RunOutcome r = run_statrun(dir);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.out.find(row.code), std::string::npos) << r.out;
        const std::string why = (dir / "struct.dat").string() + ", record " + row.why;
        EXPECT_NE(r.err.find("Statrun: " + why + "; the log "), std::string::npos) << r.err;
        EXPECT_NE(read_file(dir / row.log).find(why), std::string::npos);
    }
}

// A value no structure or material has, typed into a shipped example: the
// run is refused as the model is read, standard error and the log name the
// file, the record and the value, and the case control file is left as it
// was (nothing stamped).
TEST(Statrun, AbsurdYieldingInputsAreRefusedNamingFileRecordAndValue)
{
    // A hinge section of three components of yield function 12 (K 1e10,
    // least tangent 0.01), whose bending capacity is `mp`, for the fibre
    // portal's columns made plastic-hinge members (model type 31).
    const auto hinge_section = [](const std::string& mp) {
        return "1\n1 3 3 1 4 6 40 40 1.3 2.1 0 0 0 0 0 0 0 0 0 0 0 0\n"
               "1 12 1e10 0.01 0 1e9 0 0 0 0 0\n"
               "2 12 1e10 0.01 0 " + mp + " 0 0 0 0 0\n"
               "3 12 1e10 0.01 0 1e7 0 0 0 0 0\n";
    };
    struct Row {
        const char* example;
        const char* control;
        const char* file;
        int line;              // 1-based; 0: the file is `to` whole
        std::string from, to;  // the first `from` of the line becomes `to`
        const char* code;      // Statrun's code line
        std::string why;       // after the file's path
    };
    const auto joined = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        return text;
    };
    const Row rows[] = {
        {"pushover", "pushover.ctl", "scontl.dat", 8, "0.200000E+00", "1.000000E+30", "Statrun: code 3 ",
         ": record 8: the load increment of load stage 1 on S1 (real 2), 1.0000E+30, is beyond 1E+09"},
        {"pushover-fibre", "pushover-fibre.ctl", "fiberm.dat", 3, " 205 ", " 1e30 ", "Statrun: code 25 ",
         ", record 3: section 1, line of part 1 (code 1): its modulus (value 7 of the line) 1.0000E+30 is beyond"},
        {"pushover-fibre", "pushover-fibre.ctl", "fiberm.dat", 4, " 23.5 ", " 0 ", "Statrun: code 25 ",
         ", record 4: section 1, line of part 2 (code 1): its yield stress (value 8 of the line) 0.0000E+00 is not"},
        {"pushover-fibre", "pushover-fibre.ctl", "fiberm.dat", 5, " 23.5 ", " 1e-30 ", "Statrun: code 25 ",
         ", record 5: section 1, line of part 3 (code 1): its yield stress (value 8 of the line) 1.0000E-30 is not"},
        {"pushover-fibre", "pushover-fibre.ctl", "fiberm.dat", 0, "", hinge_section("1e-30"), "Statrun: code 25 ",
         ", record 4: section 1, line of part 2 (code 12): its full-plastic capacity (value 6 of the line) "
         "1.0000E-30 is neither 0 nor"},
        {"pushover-fibre", "pushover-fibre.ctl", "fiberm.dat", 0, "", hinge_section("-1"), "Statrun: code 25 ",
         ", record 4: section 1, line of part 2 (code 12): its full-plastic capacity (value 6 of the line) "
         "-1.0000E+00 is neither 0 nor"},
        {"pushover", "pushover.ctl", "struct.dat", 13, " 13", " 99", "Statrun: code 11 ",
         ", record 13: element 2 (a spring, model type 8): its rule code (the last value) 99 names no rule"},
        {"pushover", "pushover.ctl", "struct.dat", 13, " 13", " 14", "Statrun: code 11 ",
         ", record 13: element 2 (a spring, model type 8): its rule code (the last value) 14 names no rule"},
        {"pushover", "pushover.ctl", "struct.dat", 14, " 13", " -3", "Statrun: code 11 ",
         ", record 14: element 3 (a spring, model type 8): its rule code (the last value) -3 names no rule"},
        {"pushover", "pushover.ctl", "struct.dat", 13, "8 80.0", "8 1e-30", "Statrun: code 11 ",
         ", record 13: element 2 (a spring, model type 8): its stiffness (value 1) 1.0000E-30 is not 1.0E-09"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " line " + std::to_string(row.line) + ": " + row.to);
        const fs::path dir = scratch();
        for (const auto& f : fs::directory_iterator(EXAMPLES / row.example))
            fs::copy_file(f.path(), dir / f.path().filename());
        if (row.line == 0) {
            write_file(dir / row.file, row.to);
            // The columns' element record (the second) as hinge members.
            std::vector<std::string> lines = lines_of(read_file(dir / "struct.dat"));
            ASSERT_EQ(lines[12].rfind("11 ", 0), 0u);
            lines[12].replace(0, 2, "31");
            write_file(dir / "struct.dat", joined(lines));
        } else {
            std::vector<std::string> lines = lines_of(read_file(dir / row.file));
            ASSERT_GE(lines.size(), std::size_t(row.line));
            std::string& l = lines[std::size_t(row.line - 1)];
            const std::size_t at = l.find(row.from);
            ASSERT_NE(at, std::string::npos) << l;
            l.replace(at, row.from.size(), row.to);
            write_file(dir / row.file, joined(lines));
        }
        char head[16];
        std::snprintf(head, sizeof head, "%8d", 3);
        write_file(dir / "vardosys.xxx", std::string(head) + "\n" + (dir / row.control).string() + "\n");
        const std::string control = read_file(dir / row.control);
        const RunOutcome r = run_statrun(dir);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.out.find(row.code), std::string::npos) << r.out;
        const std::string why = (dir / row.file).string() + row.why;
        EXPECT_NE(r.err.find("Statrun: " + why), std::string::npos) << r.err;
        EXPECT_NE(read_file(dir / "SOUTPUT").find(why), std::string::npos);
        EXPECT_EQ(read_file(dir / row.control), control) << "nothing is stamped";
    }
}

// The runner sleeps its threads at the barriers unless the user chose
// otherwise: started without OMP_WAIT_POLICY it starts again with the
// passive policy (OpenMP reads it only as it loads, and then spins for 0
// rounds); a policy the user set stands, and the program starts once.
TEST(Statrun, SetsThePassiveWaitPolicyUnlessTheUserChoseOne)
{
    struct Row { std::optional<std::string> policy; std::vector<std::string> listed; std::string spin; };
    const Row rows[] = {
        {std::nullopt, {"PASSIVE", "PASSIVE"}, "0"},   // libgomp lists an unset policy as passive
        {"active", {"ACTIVE"}, "30000000000"},
        {"passive", {"PASSIVE"}, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.policy.value_or("unset"));
        fs::path dir;
        const RunOutcome r = run_example("pushover", "pushover.ctl", 3, dir, row.policy);
        ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT") << r.err;
        EXPECT_EQ(testkit::omp_listed(r.err, "OMP_WAIT_POLICY"), row.listed);
        const std::vector<std::string> spin = testkit::omp_listed(r.err, "GOMP_SPINCOUNT");
        ASSERT_FALSE(spin.empty());
        EXPECT_EQ(spin.back(), row.spin);
    }
}

// A type-5 bearing of the bilinear law alone in a plane frame, so that it
// has four shear springs (at 0, 45, 90 and 135 degrees: Σcos² = 2,
// Σ|cos| = 1 + √2), driven past yield. Each spring has k1 = GK1 / Σcos²,
// k2 = GK2 / Σcos², Qy = QY / Σ|cos| and yields at dy = Qy / k1 of its own
// deformation x |cos|. The bearing gives GK1 x until the first spring
// yields (x = dy = 1.24 cm); once every spring that x loads has yielded
// (x = dy √2 = 1.76 cm) each gives Qy + k2 (x |cos| - dy), which sums to
// QY + GK2 (x - QY / GK1): the second stiffness from the yield point.
TEST(Statrun, BearingPastYieldFollowsItsSecondStiffness)
{
    using namespace bearing;
    reset_all();
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = alone();
    c.sload1 = point_load(2, 1, 1.0);
    c.plane = 1;
    c.disps = {{16, 2, 1, 0.25}};
    write_static_case(dir, c, 3);
    const RunOutcome r = run_statrun(dir);
    ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT") << r.err;
    const std::vector<double> F = written_s1(dir / "pd_s.dat");
    ASSERT_EQ(F.size(), 16u);
    const double dy = QY * 2.0 / (GK1 * (1.0 + std::sqrt(2.0)));
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        const double x = 0.25 * k;
        if (x < dy) {
            EXPECT_NEAR(F[std::size_t(k - 1)], GK1 * x, 1e-5 * QY);
        } else if (x > dy * std::sqrt(2.0)) {
            EXPECT_NEAR(F[std::size_t(k - 1)], QY + GK2 * (x - QY / GK1), 1e-5 * QY);
        }
    }
}

// The two-bearing case of each device law run by Statrun: it reads the
// isolation file, runs the 80 steps of the history to its end, and until
// the first spring yields (x below 1.18 cm) the load factor is the two
// bearings' 2 GK1 x.
TEST(Statrun, IsolatorElementBesideTheBearingRunsToItsEnd)
{
    for (const int code : {42, 43}) {
        SCOPED_TRACE(testing::Message() << "law code " << code);
        reset_all();
        const fs::path dir = scratch();
        bearing::write_two_bearing_case(dir, code);
        const RunOutcome r = run_statrun(dir);
        ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT") << r.err;
        const std::vector<double> F = written_s1(dir / "pd_s.dat");
        ASSERT_EQ(F.size(), 80u);
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(F[std::size_t(k - 1)], 2.0 * bearing::GK1 * 0.25 * k, 1e-4 * bearing::QY);
    }
}

// The wall panel in its frame, run by Statrun in an elasto-plastic run
// with the wall's top driven 0.004 cm a step: the load at the driven node
// is the frame's two columns and the wall side by side, the wall with the
// force its spring's rule gives from its first call on, which reduces the
// spring's stiffness for the openings to D K0 (the hand values of the
// driver's test of the same frame): at the first step the iterations take
// the wall on that law, not on the initial stiffness K0 of the step's
// matrix.
TEST(Statrun, WallPanelInAFrameRunsToItsEnd)
{
    using namespace wall_frame;
    reset_all();
    const fs::path dir = scratch();
    const double step = 0.004, kr = 1.0e9;
    write_case(dir, 3, kr, false, step);
    const RunOutcome r = run_statrun(dir);
    ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT") << r.err;
    const std::vector<double> F = written_s1(dir / "pd_s.dat");
    ASSERT_EQ(F.size(), 2u);
    const double frame = 2.0 * 12.0 * E * Ic / (h * h * h);
    const double wall = wall_stiffness(opening_stiffness_factor() * K0, kr);
    const double F1 = (frame + wall) * step;
    const double F2 = (frame + wall) * 2.0 * step;
    EXPECT_NEAR(F[0], F1, 1e-4 * F1);
    EXPECT_NEAR(F[1], F2, 1e-4 * F2);
}

// The pre-stressed bar of the driver's tests run by the program: beams 1-2
// (k1 = E A1 / L1) and 2-3 (k2 = E A2 / L2) along x, node 2 free in x only,
// beam 1 starting with the tension N0 of the initial-stress file and P
// pulling node 2 in 4 steps. Statrun reads the file through the case and the
// iterating run balances P - N1 + N2 = 0: node 2 ends at u = (P - N0) /
// (k1 + k2), which disp_s holds for the last step.
TEST(Statrun, InitialStressIsTheBarsStartingForce)
{
    constexpr double E = 20500.0, I = 4000.0, L1 = 200.0, L2 = 400.0, A1 = 10.0, A2 = 30.0;
    constexpr double N0 = 100.0, Pull = 50.0;
    const double k1 = E * A1 / L1, k2 = E * A2 / L2;
    std::ostringstream s;
    s.precision(17);
    s << "1\npre-stressed bar\n3 2 2 3 0 0\n1 0 0 0 0\n2 " << L1 << " 0 0 0\n3 " << L1 + L2
      << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n3 -1 -1 -1 -1 -1 -1\n"
      << beam_line(E, A1, I) << beam_line(E, A2, I)
      << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 2 3 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    reset_all();
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = s.str();
    c.sload1 = point_load(2, 1, Pull);
    c.loads = {{4, 0.25}};
    write_file(dir / "inistr.dat", "1\n1 " + std::to_string(N0) + " 0 0 0 0 0 0 0 0 0 0 0\n");
    c.extra = {{"inistr", "inistr.dat"}};
    write_static_case(dir, c, 3);
    const RunOutcome r = run_statrun(dir);
    ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT") << r.err;

    // disp_s: one group of the three nodes' (x, y, z) a step.
    open_unit(12, dir / "disp_s.dat", false);
    std::vector<float> step(9), last(9);
    int steps = 0;
    while (statsolve::READ_REAL_GROUP_STATIC(12, Vec1<float>(step), 3) == 0) {
        last = step;
        ++steps;
    }
    recio::close(12);
    EXPECT_EQ(steps, 4);
    const double u = (Pull - N0) / (k1 + k2);
    EXPECT_NEAR(last[3], u, 1e-5 * std::abs(u));
    for (int k : {0, 1, 2, 4, 5, 6, 7, 8}) EXPECT_EQ(last[std::size_t(k)], 0.0f) << k;
}

}  // namespace

// An S-shaped slip shear spring (code 25: K1 100, K2 10, K3 1, Q1 10)
// under displacement control, from rest in equal steps of 0.00025, 0.0004
// and 0.0007 cm out to a peak, back through the slip and to the peak again,
// run by the program: the rest of the step that comes back to a peak lies
// below what the step's shares resolve.
// The run ends by itself, and the load factor of every step, the spring's
// force, is the rule's own driven in sub-steps of 5e-7 at most to 1e-5 of
// the peak (the written factors round to 1e-6 of it).
TEST(Statrun, SlipSpringBroughtBackToItsPeaksInShortStepsEndsOnItsLaw)
{
    using namespace slipfix;
    for (const Return& ret : kReturns)
        for (const double h : kShortSteps) {
            SCOPED_TRACE(testing::Message() << "peak " << ret.P << " back " << ret.back << ", steps of " << h);
            reset_all();
            const fs::path dir = scratch();
            StaticCase c;
            c.structure = spring_structure(2, 25, kSslip);
            c.sload1 = point_load(2, 2, 1.0);
            // The case holds its step in single precision.
            const StepPath path = return_to_peak(static_cast<float>(h), ret);
            for (std::size_t l = 0; l < path.legs.size(); ++l) c.disps.push_back({path.legs[l], 2, 2, path.signs[l] * h});
            write_static_case(dir, c, 3);
            const RunOutcome r = run_statrun(dir);
            ASSERT_EQ(r.code, 0) << read_file(dir / "SOUTPUT") << r.err;
            const std::vector<double> F = written_s1(dir / "pd_s.dat");
            ASSERT_EQ(F.size(), path.ends.size());
            const std::vector<double> law = fine_forces(s_slip_alone(100, 10, 1, 10), path.ends, 5e-7);
            double peak = 0.0;
            for (const double f : law) peak = std::max(peak, std::abs(f));
            for (std::size_t i = 0; i < path.ends.size(); ++i)
                ASSERT_NEAR(F[i], law[i], 1e-5 * peak) << "step " << i + 1 << " at " << path.ends[i];
        }
}
