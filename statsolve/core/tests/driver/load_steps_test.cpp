// The load steps' factorisations: a step whose members' matrices are the
// ones the held factor was assembled from solves with that factor, and the
// run writes byte for byte what the same run writes when every step
// assembles and factors (VARDO_FACTOR_REUSE=off); a member that yields
// changes its matrix, and the step after it factors again.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "statsolve/core/tests/statdrv_fixture.h"

using namespace drvfix;

namespace {

constexpr double E = 20500.0, A = 100.0, I = 4000.0;   // kN, cm

// A frame of bays x bays x storeys of elastic beams and columns (bays of
// 600 cm, storeys of 350 cm), bases fixed; node (i, j, k) is number
// 1 + i + (bays + 1) (j + (bays + 1) k).
std::string frame(int bays, int storeys)
{
    const int line = bays + 1, floor = line * line, nodes = floor * (storeys + 1);
    auto id = [&](int i, int j, int k) { return 1 + i + line * (j + line * k); };
    std::ostringstream members;
    int m = 0;
    for (int k = 1; k <= storeys; ++k)
        for (int j = 0; j < line; ++j)
            for (int i = 0; i < line; ++i) {
                members << ++m << " " << id(i, j, k - 1) << " " << id(i, j, k) << " 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
                if (i + 1 < line) members << ++m << " " << id(i, j, k) << " " << id(i + 1, j, k) << " 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
                if (j + 1 < line) members << ++m << " " << id(i, j, k) << " " << id(i, j + 1, k) << " 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
            }
    std::ostringstream s;
    s << "1\nframe\n" << nodes << " 1 " << m << " " << floor << " 0 0\n";
    for (int k = 0; k <= storeys; ++k)
        for (int j = 0; j < line; ++j)
            for (int i = 0; i < line; ++i) s << id(i, j, k) << " " << 600 * i << " " << 600 * j << " " << 350 * k << " 0\n";
    for (int n = 1; n <= floor; ++n) s << n << " -1 -1 -1 -1 -1 -1\n";
    s << beam_line(E, A, I) << members.str();
    return s.str();
}

// Loads in x at every roof node.
std::string roof_loads(int bays, int storeys, double p)
{
    const int line = bays + 1, floor = line * line;
    std::ostringstream s;
    s.precision(17);
    s << floor << "\n";
    for (int n = 1; n <= floor; ++n) s << floor * storeys + n << " " << p << " 0 0 0 0 0\n";
    return s.str();
}

// The portal of the driver's tests: columns 1-3 and 2-4 trilinear storey
// springs (k up to Q, k3 after), beam 3-4 elastic.
std::string yielding_portal()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nportal\n4 2 3 2 0 0\n1 0 0 0 0\n2 600 0 0 0\n3 0 0 350 0\n4 600 0 350 0\n"
      << "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n"
      << beam_line(E, A, I) << "8 50 50 5 20 20 100000 0 0 0 0 0 0 0 13\n"
      << "1 1 3 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 2 4 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n3 3 4 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The log's lines that read a clock, which two runs cannot share.
std::string without_clocks(const std::string& log)
{
    std::string out;
    for (const std::string& line : lines_of(log))
        if (line.find("時間") == std::string::npos && line.find("time") == std::string::npos &&
            line.find("Time") == std::string::npos)
            out += line + "\n";
    return out;
}

struct Outcome {
    int code = -1, steps = 0, factorisations = 0;
    std::map<std::string, std::string> files;
};

// The run in the folder `dir`, made afresh (both runs of a case write the
// same folder's name into their logs).
Outcome run_case(const StaticCase& c, int type, const fs::path& dir)
{
    reset_all();
    fs::remove_all(dir);
    fs::create_directories(dir);
    write_static_case(dir, c, type);
    Outcome r;
    Window w(type);
    w.setup();
    r.code = w.error;
    if (r.code != 0) return r;
    // A call a stage; the factorisations are read after each, before the
    // call that finishes releases the run's state: the cases end on an
    // empty stage, whose call takes no step.
    for (int guard = 0; guard < 100 && w.finished == 0 && w.error == 0; ++guard) {
        w.run(100000, 1);
        if (w.finished == 0) r.factorisations = statsolve::Static_run.factorisations;
    }
    r.steps = w.counter;
    r.code = w.error;
    // Every file of the folder but the case control file and the hand-off
    // file, which hold the clock's stamps of the run and the folder.
    for (const auto& f : fs::directory_iterator(dir)) {
        const std::string name = f.path().filename().string();
        if (name == "case.ctl" || name == "vardosys.xxx") continue;
        r.files[name] = name == "SOUTPUT" ? without_clocks(read_file(f.path())) : read_file(f.path());
    }
    statsolve::Static_run.reset();
    return r;
}

struct FactorReuse : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

TEST_F(FactorReuse, UnchangedTangentsSolveWithTheHeldFactorAndWriteTheSameBytes)
{
    // An elastic frame pushed by its roof loads, then by a roof node's
    // displacement: its members' matrices never change, one factorisation
    // serves every step. The portal's springs yield on the way: their
    // matrices change and the steps after refactor, while the steps
    // before and between reuse the factor.
    struct Case { const char* name; StaticCase c; bool elastic; };
    StaticCase tower;
    tower.structure = frame(2, 4);
    tower.sload1 = roof_loads(2, 4, 5.0);
    tower.loads = {{12, 0.1}};
    tower.disps = {{8, 9 * 4 + 5, 1, 0.5}, {0, 9 * 4 + 5, 1, 0.0}};
    StaticCase portal;
    portal.structure = yielding_portal();
    portal.sload1 = point_load(3, 1, 10.0);
    portal.loads = {{10, 0.4}};
    portal.disps = {{30, 3, 1, 0.4}, {0, 3, 1, 0.0}};
    const Case cases[] = {{"elastic frame", tower, true}, {"portal of yielding springs", portal, false}};
    testkit::EnvGuard env({"VARDO_FACTOR_REUSE"});
    const fs::path dir = scratch() / "run";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::EnvGuard::set("VARDO_FACTOR_REUSE", std::string("off"));
        const Outcome every = run_case(c.c, 3, dir);
        testkit::EnvGuard::set("VARDO_FACTOR_REUSE", std::optional<std::string>());
        const Outcome reused = run_case(c.c, 3, dir);
        ASSERT_EQ(every.code, 0);
        ASSERT_EQ(reused.code, 0);
        ASSERT_GT(every.steps, 10);
        EXPECT_EQ(reused.steps, every.steps);
        EXPECT_EQ(every.factorisations, every.steps);
        if (c.elastic) {
            EXPECT_EQ(reused.factorisations, 1);
        } else {
            EXPECT_GT(reused.factorisations, 2);
            EXPECT_LT(reused.factorisations, reused.steps - 10);
        }
        ASSERT_EQ(reused.files.size(), every.files.size());
        for (const auto& [name, bytes] : every.files) {
            SCOPED_TRACE(name);
            ASSERT_EQ(reused.files.count(name), 1u);
            EXPECT_TRUE(reused.files.at(name) == bytes);


        }
    }
}

// The tower of the pushover benchmark (9 x 9 bays, 34 storeys, 20,400
// unknowns), elastic, pushed by its roof loads: in the supernodal kernel
// in AMD's and in METIS's order its displacements after every step are
// the skyline kernel's to 1e-10 of their largest; the sums run in
// another order.
using StaticKernels = FactorReuse;

TEST_F(StaticKernels, TheBenchmarkTowersDisplacementsAgreeInEitherKernel)
{
    StaticCase tower;
    tower.structure = frame(9, 34);
    tower.sload1 = roof_loads(9, 34, 1.0);
    tower.loads = {{4, 0.2}, {0, 0.0}};
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER"});
    const fs::path dir = scratch() / "tower";
    auto totals = [&](const char* kernel, bool supernodal) {
        testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string(kernel));
        reset_all();
        fs::remove_all(dir);
        fs::create_directories(dir);
        write_static_case(dir, tower, 3);
        Window w(3);
        w.setup();
        EXPECT_EQ(w.error, 0);
        EXPECT_EQ(statsolve::Static_run.skyline().supernodal() != nullptr, supernodal) << kernel;
        w.run(1, 4);
        EXPECT_EQ(w.error, 0);
        std::vector<double> out;
        for (const std::vector<double>& t : w.totals) out.insert(out.end(), t.begin(), t.end());
        statsolve::Static_run.reset();
        return out;
    };
    const std::vector<double> ref = totals("profile", false);
    ASSERT_EQ(ref.size(), 4u * 20400);
    double peak = 0.0;
    for (const double v : ref) peak = std::max(peak, std::abs(v));
    ASSERT_GT(peak, 0.0);
    for (const char* kernel : {"amd", "metis"}) {
        SCOPED_TRACE(kernel);
        const std::vector<double> x = totals(kernel, true);
        ASSERT_EQ(x.size(), ref.size());
        double worst = 0.0;
        for (std::size_t k = 0; k < x.size(); ++k) worst = std::max(worst, std::abs(x[k] - ref[k]));
        EXPECT_LE(worst, 1e-10 * peak);
    }
}

}  // namespace
