// SUBMAIN_DYNAMIC end to end on elastic frames written as case folders:
// the single-degree-of-freedom column against its exact response to the
// ground motion, chunked runs against one run, maxima against the
// histories, the energy balance, the lateral stiffness of a compressed
// cantilever in a geometrically non-linear run against its closed form, and
// the failures (singular model, models this build refuses, a response that
// is not a number).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/testkit/address_limit.h"
#include "platform/testkit/ordinary_user.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct DriverRun : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// The column: m = 1 (980 kN), k = 12 E I / L³ with ω = 2π (T = 1 s).
constexpr double E = 20000.0, L = 100.0, W = 980.0;
const double I = 4.0 * std::numbers::pi * std::numbers::pi * L * L * L / (12.0 * E);

// Relative displacement of an undamped oscillator (ω) under the ground
// acceleration that ramps from 0 to g over the first step dt and then
// stays: u = -(g/ω²)[1 - (sin ωt - sin ω(t - dt)) / (ω dt)], t >= dt.
double exact_column(double g, double w, double dt, double t)
{
    return -(g / (w * w)) * (1.0 - (std::sin(w * t) - std::sin(w * (t - dt))) / (w * dt));
}

TEST_F(DriverRun, ColumnFollowsTheExactResponse)
{
    for (int analysis : {7, 9}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        reset_all();
        const fs::path dir = scratch() / std::to_string(analysis);
        fs::create_directories(dir);
        Controls c;
        c.analysis = analysis;
        c.steps = 200;
        const CaseFolder f = write_case(dir, column(E, I, L, W), c);
        Window w;
        w.setup(f, analysis);
        ASSERT_EQ(w.error, 0);
        EXPECT_EQ(w.start, 1);
        EXPECT_EQ(w.chunk, 10);
        w.run(64);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(w.finished, 1);

        const double m = W / 980.0, k = 12.0 * E * I / (L * L * L), omega = std::sqrt(k / m);
        const double dt = c.dt, g = c.ground, u_static = g / (omega * omega);
        const auto disp = records_of(dir / "disp_d.dat");
        const auto acc = records_of(dir / "acc_d.dat");
        const auto absa = records_of(dir / "absa_d.dat");
        ASSERT_EQ(disp.size(), 2u * c.steps);   // two nodes per stored step
        ASSERT_EQ(absa.size(), disp.size());
        // stsp_d: two records per member and step, a state word and seven reals.
        std::vector<std::pair<int32_t, std::vector<float>>> stsp;
        for (const std::string& r : records_of(dir / "stsp_d.dat")) {
            EXPECT_EQ(r.size(), 32u);
            int32_t state = 0;
            std::memcpy(&state, r.data(), 4);
            stsp.emplace_back(state, floats_of(r.substr(4)));
        }
        ASSERT_EQ(stsp.size(), 2u * c.steps);
        for (int s = 1; s <= c.steps; ++s) {
            const auto base = floats_of(disp[2 * (s - 1)]);
            const auto top = floats_of(disp[2 * (s - 1) + 1]);
            ASSERT_EQ(top.size(), 3u);
            EXPECT_EQ(base[0], 0.0f);
            // Average-acceleration Newmark with ω dt = 0.05: the phase error
            // stays below 0.3 % of the static displacement over 1.6 s.
            EXPECT_NEAR(top[0], exact_column(g, omega, dt, s * dt), 3e-3 * u_static) << "step " << s;
            EXPECT_EQ(top[1], 0.0f);
            const float rel = floats_of(acc[2 * (s - 1) + 1])[0];
            EXPECT_NEAR(floats_of(absa[2 * (s - 1) + 1])[0] - rel, g, 1e-4 * g);
            // stsp_d of the column, both ends held against rotation: shear
            // k u and end moments 6 E I u / L² at both ends.
            const auto ends = stsp[2 * (s - 1)], far = stsp[2 * (s - 1) + 1];
            const double shear = std::hypot(ends.second[4], ends.second[5]);
            const double moment = std::hypot(ends.second[1], ends.second[2]);
            EXPECT_NEAR(shear, k * std::abs(top[0]), 1e-5 * k * u_static);
            EXPECT_NEAR(moment, 6 * E * I / (L * L) * std::abs(top[0]), 1e-5 * 6 * E * I / (L * L) * u_static);
            EXPECT_NEAR(std::hypot(far.second[1], far.second[2]), moment, 1e-5 * moment + 1e-9);
            EXPECT_EQ(ends.first, 0);
        }
    }
}

// What the window layer reads after each chunk.
struct Progress {
    int32_t start, max_node;
    double d_max_v, time;
};

// Every result file of the portal frame, run in chunks of `size`.
std::vector<std::pair<std::string, std::string>> portal_results(const fs::path& dir, int32_t size,
                                                                std::vector<int32_t>* starts = nullptr,
                                                                std::vector<Progress>* progress = nullptr)
{
    reset_all();
    fs::create_directories(dir);
    Controls c;
    c.analysis = 9;
    c.steps = 25;
    const CaseFolder f = write_case(dir, portal(), c);
    Window w;
    w.setup(f, 9);
    EXPECT_EQ(w.error, 0);
    while (w.finished == 0) {
        w.chunk = size;
        w.error = 0;
        w.call(1);
        EXPECT_EQ(w.error, 0);
        if (w.error != 0) break;
        EXPECT_GE(w.iter_max, 1);
        if (starts) starts->push_back(w.finished ? -w.start : w.start);
        if (progress) progress->push_back({w.start, w.max_node, w.d_max_v, w.time});
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* name : {"disp_d", "vel_d", "acc_d", "absa_d", "shar_d", "stsp_d", "nofc_d", "hing_d",
                             "dibm_d", "stbm_d", "ave_d", "Stra_D", "engy_d", "max_d", "beta_d"})
        out.emplace_back(name, read_file(dir / (std::string(name) + ".dat")));
    return out;
}

TEST_F(DriverRun, ChunkedRunGivesTheSameResultsAsOneRun)
{
    const fs::path dir = scratch();
    std::vector<int32_t> starts;
    const auto chunked = portal_results(dir / "chunked", 10, &starts);
    // Steps 1-10, 11-20, 21-25; the last call finishes and leaves the start at 21.
    EXPECT_EQ(starts, (std::vector<int32_t>{11, 21, -21}));
    const auto whole = portal_results(dir / "whole", 25);
    ASSERT_EQ(chunked.size(), whole.size());
    // A portal of beams has no member deformations, section or fibre
    // results: their files would hold their headers alone, and are not left.
    const std::set<std::string> unproduced{"dibm_d", "stbm_d", "ave_d", "Stra_D"};
    for (std::size_t i = 0; i < chunked.size(); ++i) {
        SCOPED_TRACE(chunked[i].first);
        EXPECT_EQ(chunked[i].second.empty(), unproduced.count(chunked[i].first) == 1);
        EXPECT_TRUE(chunked[i].second == whole[i].second);
    }
    for (const std::string& kind : unproduced) EXPECT_FALSE(fs::exists(dir / "whole" / (kind + ".dat"))) << kind;
    // The per-step files hold 25 blocks: 6 nodes, 6 members (stsp_d: 2 each).
    EXPECT_EQ(records_of(dir / "whole" / "disp_d.dat").size(), 25u * 6);
    EXPECT_EQ(records_of(dir / "whole" / "shar_d.dat").size(), 25u * 6);
    EXPECT_EQ(records_of(dir / "whole" / "stsp_d.dat").size(), 25u * 12);
}

TEST_F(DriverRun, MaximaMatchTheHistories)
{
    const fs::path dir = scratch();
    std::vector<Progress> progress;
    portal_results(dir, 7, nullptr, &progress);
    const auto disp = records_of(dir / "disp_d.dat");
    const int nodes = 6, steps = 25;
    ASSERT_EQ(disp.size(), std::size_t(nodes * steps));
    // After each chunk: the largest translation of its last step, its node
    // and the step's time (the last call ends at step 25).
    ASSERT_EQ(progress.size(), 4u);
    for (std::size_t c = 0; c < progress.size(); ++c) {
        const int last = c + 1 < progress.size() ? progress[c].start - 1 : steps;
        double largest = 0.0;
        int at = 0;
        for (int n = 0; n < nodes; ++n)
            for (float x : floats_of(disp[(last - 1) * nodes + n]))
                if (std::abs(x) > largest) {
                    largest = std::abs(x);
                    at = n + 1;
                }
        EXPECT_NEAR(progress[c].d_max_v, largest, 1e-6 * largest) << "step " << last;
        // The two top nodes move alike; the records are single precision, so
        // the node is checked by its value.
        ASSERT_GE(progress[c].max_node, 1);
        double at_reported = 0.0;
        for (float x : floats_of(disp[(last - 1) * nodes + progress[c].max_node - 1]))
            at_reported = std::max(at_reported, double(std::abs(x)));
        EXPECT_NEAR(at_reported, largest, 1e-6 * largest) << "step " << last << " node " << at;
        EXPECT_DOUBLE_EQ(progress[c].time, last * 0.0078125);
    }
    std::vector<double> big(3 * nodes, 0.0), small(3 * nodes, 0.0);
    int big_step = 0;
    double top = 0.0;
    for (int s = 0; s < steps; ++s)
        for (int n = 0; n < nodes; ++n) {
            const auto v = floats_of(disp[s * nodes + n]);
            for (int k = 0; k < 3; ++k) {
                big[3 * n + k] = std::max(big[3 * n + k], double(v[k]));
                small[3 * n + k] = std::min(small[3 * n + k], double(v[k]));
                if (n == 4 && k == 0 && std::abs(v[k]) > top) {
                    top = std::abs(v[k]);
                    big_step = s + 1;
                }
            }
        }
    EXPECT_GT(top, 0.0);
    EXPECT_GT(big_step, 1);
    // max_d: block 4 (displacement) holds one line per node after its heading,
    // four significant digits (E12.4).
    std::vector<std::string> lines;
    std::istringstream in(read_file(dir / "max_d.dat"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u * (1 + nodes));
    EXPECT_EQ(lines[3 * (1 + nodes)], "     ***** MAXIMUM DISPLACEMENT *****");
    for (int n = 0; n < nodes; ++n) {
        const std::string& l = lines[3 * (1 + nodes) + 1 + n];
        ASSERT_EQ(l.size(), 8u + 6 * 12);
        for (int k = 0; k < 3; ++k) {
            const double largest = std::stod(l.substr(8 + 12 * k, 12));
            const double smallest = std::stod(l.substr(8 + 12 * (3 + k), 12));
            EXPECT_NEAR(largest, big[3 * n + k], 5e-4 * std::abs(big[3 * n + k]) + 1e-12) << n << k;
            EXPECT_NEAR(smallest, small[3 * n + k], 5e-4 * std::abs(small[3 * n + k]) + 1e-12) << n << k;
        }
    }
}

TEST_F(DriverRun, EnergyBalanceCloses)
{
    // mass: the total translational mass in X, which bounds the offset below.
    struct Case { const char* what; Frame frame; int load_mass, damp_type; float h; double mass; };
    const Case cases[] = {
        {"column, undamped", column(E, I, L, W), 0, 0, 0.0f, W / 980.0},
        {"column, mass-proportional damping", column(E, I, L, W), 0, 1, 0.05f, W / 980.0},
        {"portal, member masses, node axes, Rayleigh damping", portal(0.002, true), 1, 3, 0.05f,
         4 * 490 / 980.0 + 0.002 * 2000},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        reset_all();
        const fs::path dir = scratch() / cs.what;
        fs::create_directories(dir);
        Controls c;
        c.steps = 200;
        c.load_mass = cs.load_mass;
        c.damp_type = cs.damp_type;
        c.damp_ratio = cs.h;
        c.omega = float(2 * std::numbers::pi);
        const CaseFolder f = write_case(dir, cs.frame, c);
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0);
        w.run(50);
        ASSERT_EQ(w.finished, 1);
        std::istringstream in(read_file(dir / "engy_d.dat"));
        int lines = 0;
        double largest_input = 0.0, last_damping = 0.0;
        for (std::string l; std::getline(in, l); ++lines) {
            ASSERT_EQ(l.size(), 7u * 16);
            double v[7];
            for (int k = 0; k < 7; ++k) v[k] = std::stod(l.substr(16 * k, 16));
            EXPECT_NEAR(v[0], (lines + 1) * double(c.dt), 1e-9);
            // Balance (kind 6) = input - damping; it must equal kinetic +
            // strain. The Newmark step conserves energy with the load
            // averaged over the step, the input is the trapezoidal rule of
            // m·a_g·v: the two differ only while the ground motion ramps up
            // in step 1, by at most ½ m (g dt / 2)², and that offset stays;
            // the damping integral adds a trapezoidal error of its own.
            largest_input = std::max(largest_input, std::abs(v[4]));
            const double ramp = 0.5 * cs.mass * std::pow(c.ground * c.dt / 2, 2);
            EXPECT_NEAR(v[6], v[1] + v[3], 1.01 * ramp + 2e-3 * largest_input) << "line " << lines;
            EXPECT_NEAR(v[6], v[4] + v[5] - v[2], 1e-6 * largest_input + 1e-12);
            last_damping = v[2];
        }
        EXPECT_EQ(lines, c.steps);
        EXPECT_GT(largest_input, 0.0);
        if (cs.damp_type == 0) EXPECT_EQ(last_damping, 0.0);
        else EXPECT_GT(last_damping, 0.0);
    }
}

// The column's top displacement of every step of a run.
std::vector<float> column_history(const fs::path& dir, int analysis, int iroop, int32_t implicit_on,
                                  int32_t* implicit_count = nullptr, int32_t* iter_max = nullptr)
{
    reset_all();
    fs::create_directories(dir);
    Controls c;
    c.analysis = analysis;
    c.iroop = iroop;
    const CaseFolder f = write_case(dir, column(E, I, L, W), c);
    Window w;
    w.setup(f, analysis);
    EXPECT_EQ(w.error, 0);
    w.implicit_on = implicit_on;
    w.chunk = c.steps;
    w.call(1);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(w.finished, 1);
    if (implicit_count) *implicit_count = w.implicit_count;
    if (iter_max) *iter_max = w.iter_max;
    std::vector<float> top;
    const auto disp = records_of(dir / "disp_d.dat");
    for (std::size_t r = 1; r < disp.size(); r += 2) top.push_back(floats_of(disp[r])[0]);
    return top;
}

TEST_F(DriverRun, ImplicitPassTakesOverDivergedSteps)
{
    const fs::path dir = scratch();
    const std::vector<float> linear = column_history(dir / "linear", 7, 10, 0);
    int32_t count = -1, iter_max = -1;
    // iroop 0: every step diverges at once and is computed by the implicit pass.
    const std::vector<float> diverged = column_history(dir / "diverged", 9, 0, 0, &count, &iter_max);
    EXPECT_EQ(count, 25);
    EXPECT_EQ(iter_max, 9999);
    const std::string log = read_file(dir / "diverged" / "DOUTPUT");
    EXPECT_NE(log.find("収束エラー発生、陰解法処理開始"), std::string::npos);
    // The user's implicit method: every step implicit, nothing counted.
    const std::vector<float> chosen = column_history(dir / "chosen", 9, 10, 1, &count, &iter_max);
    EXPECT_EQ(count, 0);
    const std::vector<float> iterated = column_history(dir / "iterated", 9, 10, 0, &count, &iter_max);
    EXPECT_EQ(count, 0);
    EXPECT_GE(iter_max, 1);
    ASSERT_EQ(linear.size(), 25u);
    for (const auto* run : {&diverged, &chosen, &iterated}) {
        ASSERT_EQ(run->size(), linear.size());
        for (std::size_t s = 0; s < linear.size(); ++s)
            EXPECT_NEAR((*run)[s], linear[s], 1e-5 * std::abs(linear.back())) << "step " << s + 1;
    }
}

// Runs the console solver Stepsolve of this build in `dir` (its case names
// resolve against the current folder); false when it is not built.
bool run_stepsolve(const fs::path& dir)
{
    const fs::path program = fs::path(VARDO_BIN_DIR) / "Stepsolve";
    if (!fs::exists(program)) return false;
    return testkit::run_in_folder(program, dir) == 0;
}

TEST_F(DriverRun, DisplacementsAgreeWithStepsolve)
{
    struct Case { const char* what; Frame frame; int load_mass; int damp_type; };
    const Case cases[] = {
        {"column", column(E, I, L, W), 0, 0},
        {"portal", portal(), 0, 0},
        {"portal, Rayleigh damping", portal(), 0, 3},
        {"portal, consistent member masses, mass damping", portal(0.002), 1, 1},
        {"portal, a node in axes of its own", portal(0.002, true), 1, 0},
        {"portal, a node in axes of its own, mass damping", portal(0.002, true), 1, 1},
        {"portal, a node in axes of its own, Rayleigh damping", portal(0.002, true), 1, 3},
    };
    const fs::path dir = scratch();
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        reset_all();
        Controls c;
        c.steps = 200;
        c.load_mass = cs.load_mass;
        c.damp_type = cs.damp_type;
        c.damp_ratio = 0.05f;
        const fs::path ours = dir / cs.what / "ours", theirs = dir / cs.what / "theirs";
        fs::create_directories(ours);
        fs::create_directories(theirs);
        write_case(theirs, cs.frame, c);
        if (!run_stepsolve(theirs)) GTEST_SKIP() << "Stepsolve is not built beside the tests";
        const CaseFolder f = write_case(ours, cs.frame, c);
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0);
        w.run(64);
        ASSERT_EQ(w.finished, 1);
        const auto a = records_of(ours / "disp_d.dat"), b = records_of(theirs / "disp_d.dat");
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        const double peak = peak_of(a);
        EXPECT_GT(peak, 0.0);
        // Both solvers' node records of step i hold the state at i dt.
        for (std::size_t r = 0; r < a.size(); ++r) {
            const auto x = floats_of(a[r]), y = floats_of(b[r]);
            ASSERT_EQ(x.size(), y.size());
            for (std::size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(x[k], y[k], 1e-5 * peak) << "record " << r;
        }
    }
}

TEST_F(DriverRun, UnbalancedNodeForcesVanishAndViewsFollowTheChunks)
{
    const fs::path dir = scratch();
    Controls c;
    c.steps = 40;
    const CaseFolder f = write_case(dir, column(E, I, L, W), c);
    Window w;
    std::vector<float> nodes(6, -1.0f), forces(6, -1.0f);
    w.views.node_on = 1;
    w.views.node = Vec1<float>(nodes);
    w.views.force_on = 1;
    w.views.force = Vec1<float>(forces);
    w.setup(f, 7);
    ASSERT_EQ(w.error, 0);
    EXPECT_EQ(nodes, std::vector<float>(6, 0.0f));   // mode 0 clears the view
    w.chunk = 15;
    w.call(1);
    ASSERT_EQ(w.error, 0);
    const std::vector<float> node_view = nodes, force_view = forces;
    std::vector<float> short_view(3, -1.0f);   // sized for one node: left alone
    w.views.node = Vec1<float>(short_view);
    w.run(15);
    EXPECT_EQ(short_view, std::vector<float>(3, -1.0f));
    ASSERT_EQ(w.finished, 1);
    // The views of the first chunk hold its last step (15).
    const auto disp = records_of(dir / "disp_d.dat");
    const auto nofc = records_of(dir / "nofc_d.dat");
    ASSERT_EQ(disp.size(), 2u * c.steps);
    EXPECT_EQ(floats_of(disp[2 * 14 + 1]), std::vector<float>(node_view.begin() + 3, node_view.end()));
    EXPECT_EQ(floats_of(nofc[2 * 14 + 1]), std::vector<float>(force_view.begin() + 3, force_view.end()));

    // No damping, loads, axes or member masses: the restoring force of the
    // top plus its mass times the absolute acceleration is 0 (the equation
    // of motion), while the restoring force itself is k u.
    const auto restoring = records_of(dir / "nofc_d.dat");
    const auto unbalanced = records_of(dir / "hing_d.dat");
    const auto all = records_of(dir / "disp_d.dat");
    ASSERT_EQ(unbalanced.size(), 2u * c.steps);
    const double k = 12.0 * E * I / (L * L * L);
    for (int s = 0; s < c.steps; ++s) {
        const float u = floats_of(all[2 * s + 1])[0];
        const float r = floats_of(restoring[2 * s + 1])[0];
        EXPECT_NEAR(r, k * u, 1e-5 * c.ground);
        EXPECT_NEAR(floats_of(unbalanced[2 * s + 1])[0], 0.0, 1e-5 * c.ground) << "step " << s + 1;
    }
}

TEST_F(DriverRun, NodeAxesChangeTheUnknownsNotTheMotion)
{
    // The same frame with node 5 in axes of its own: a choice of
    // coordinates, so the global motion must be that of the frame without
    // them, while node 5's unknowns are its motion in its own axes.
    const fs::path dir = scratch();
    for (int analysis : {7, 9}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        std::vector<std::vector<std::string>> disp;
        std::vector<double> own;
        for (bool turned : {false, true}) {
            reset_all();
            const fs::path sub = dir / std::to_string(analysis) / (turned ? "turned" : "plain");
            fs::create_directories(sub);
            Controls c;
            c.steps = 60;
            c.load_mass = 1;
            c.damp_type = 3;   // mass- and stiffness-proportional terms both
            c.damp_ratio = 0.05f;
            const CaseFolder f = write_case(sub, portal(0.002, turned), c);
            Window w;
            w.setup(f, analysis);
            ASSERT_EQ(w.error, 0);
            EXPECT_EQ(dyn::Parameter_C.locod, turned ? 1 : 0);
            w.chunk = 30;
            w.call(1);
            ASSERT_EQ(w.error, 0);
            own.push_back(dyn::Run.disp_n[dyn::Node_data(5).dof(1) - 1]);
            w.run(30);
            ASSERT_EQ(w.finished, 1);
            disp.push_back(records_of(sub / "disp_d.dat"));
        }
        ASSERT_EQ(disp[0].size(), disp[1].size());
        const double peak = peak_of(disp[0]);
        for (std::size_t r = 0; r < disp[0].size(); ++r) {
            const auto a = floats_of(disp[0][r]), b = floats_of(disp[1][r]);
            for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-6 * peak) << "record " << r;
        }
        EXPECT_GT(std::abs(own[0] - own[1]), 1e-3 * std::abs(own[0]));
    }
}

TEST_F(DriverRun, RigidRoofMovesItsNodesTogether)
{
    const fs::path dir = scratch();
    for (int analysis : {7, 9}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        reset_all();
        const fs::path sub = dir / std::to_string(analysis);
        fs::create_directories(sub);
        Controls c;
        c.steps = 60;
        c.damp_type = 3;
        c.damp_ratio = 0.05f;
        const CaseFolder f = write_case(sub, portal(0.0, false, true), c);
        Window w;
        w.setup(f, analysis);
        ASSERT_EQ(w.error, 0);
        EXPECT_EQ(dyn::Parameter_C.rigid_floor_flag, 1);
        w.run(25);
        ASSERT_EQ(w.finished, 1);
        const auto disp = records_of(sub / "disp_d.dat");
        ASSERT_EQ(disp.size(), 6u * c.steps);
        double peak = 0.0;
        for (int s = 0; s < c.steps; ++s) {
            const auto a = floats_of(disp[6 * s + 4]), b = floats_of(disp[6 * s + 5]);
            peak = std::max(peak, double(std::abs(a[0])));
            // A floor without rotation of its own: both nodes translate alike.
            EXPECT_NEAR(a[0], b[0], 1e-6 * std::abs(a[0]) + 1e-12) << "step " << s + 1;
            EXPECT_NEAR(a[1], b[1], 1e-6 * std::abs(a[0]) + 1e-12) << "step " << s + 1;
        }
        EXPECT_GT(peak, 0.0);
    }
}

TEST_F(DriverRun, ChunkEdgesAndTheCollapseLimit)
{
    const fs::path dir = scratch();
    const Frame frame = column(E, I, L, W);
    {
        SCOPED_TRACE("chunk of 0 steps");
        reset_all();
        fs::create_directories(dir / "zero");
        const CaseFolder f = write_case(dir / "zero", frame, Controls{});
        Window w;
        w.setup(f, 7);
        w.chunk = 0;
        w.call(1);
        EXPECT_EQ(w.error, 0);
        EXPECT_EQ(w.start, 1);
        EXPECT_EQ(w.finished, 0);
        w.call(99);
        EXPECT_TRUE(records_of(dir / "zero" / "disp_d.dat").empty());
    }
    {
        SCOPED_TRACE("start beyond the last step");
        reset_all();
        fs::create_directories(dir / "beyond");
        const CaseFolder f = write_case(dir / "beyond", frame, Controls{});
        Window w;
        w.setup(f, 7);
        w.start = 40;
        w.chunk = 10;
        w.call(1);
        EXPECT_EQ(w.error, 0);
        EXPECT_EQ(w.finished, 1);
        EXPECT_EQ(w.start, 40);
        EXPECT_EQ(records_of(dir / "beyond" / "disp_d.dat").size(), 2u);   // that one step
    }
    {
        SCOPED_TRACE("collapse limit");
        reset_all();
        fs::create_directories(dir / "collapse");
        Controls c;
        c.collapse = 0.05f;   // |u| passes 0.05 cm within the first steps
        const CaseFolder f = write_case(dir / "collapse", frame, c);
        Window w;
        w.setup(f, 7);
        w.chunk = 25;
        w.call(1);
        EXPECT_EQ(w.error, 0);
        EXPECT_EQ(w.finished, 1);
        EXPECT_EQ(w.start, 1);   // not advanced when the analysis ends in the call
        EXPECT_GT(w.d_max_v, 0.05);
        const auto disp = records_of(dir / "collapse" / "disp_d.dat");
        ASSERT_GE(disp.size(), 4u);
        const std::size_t steps = disp.size() / 2;
        EXPECT_LT(steps, 25u);
        EXPECT_LE(std::abs(floats_of(disp[2 * steps - 3])[0]), 0.05f);   // the step before stayed inside
        EXPECT_GT(std::abs(floats_of(disp[2 * steps - 1])[0]), 0.05f);
        // The timing block names the last step of the run as planned.
        const std::string log = read_file(dir / "collapse" / "DOUTPUT");
        EXPECT_NE(log.find("----------------------------------        25"), std::string::npos);
    }
}

TEST_F(DriverRun, StoredStepsFollowTheOutputInterval)
{
    const fs::path dir = scratch();
    Controls c;
    c.IWSTP = 3;
    const CaseFolder f = write_case(dir, column(E, I, L, W), c);
    Window w;
    w.setup(f, 7);
    ASSERT_EQ(w.error, 0);
    w.run(10);
    ASSERT_EQ(w.finished, 1);
    EXPECT_EQ(records_of(dir / "disp_d.dat").size(), 8u * 2);   // steps 3, 6, ..., 24
    std::istringstream in(read_file(dir / "engy_d.dat"));
    std::string first;
    std::getline(in, first);
    EXPECT_NEAR(std::stod(first.substr(0, 16)), 3 * double(c.dt), 1e-9);
}

TEST_F(DriverRun, FinishingStampsTheResultKindsInTheCaseControlFile)
{
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W), Controls{});
    Window w;
    w.setup(f, 7);
    ASSERT_EQ(w.error, 0);
    w.run(100);
    ASSERT_EQ(w.finished, 1);
    EXPECT_FALSE(recio::opened(76));
    EXPECT_FALSE(recio::opened(13));
    std::istringstream in(read_file(f.ctl));
    int stamped = 0;
    for (std::string l; std::getline(in, l);) {
        if (l.size() < 86 || l.substr(5, 6) != "disp_d") continue;
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(l[66]))) << l;
        ++stamped;
    }
    EXPECT_EQ(stamped, 1);
    EXPECT_EQ(dyn::ALLOC_GROUP_DONE[4], 1);   // flags stay; the arrays are gone
    EXPECT_TRUE(dyn::Run.disp_n.empty());
}

TEST_F(DriverRun, AResultFileThatCannotBeWrittenOutIsLoggedAndNotStamped)
{
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W), Controls{});
    // max_d is written at the finish only, so its records reach the disk at
    // the close; /dev/full refuses them there.
    std::string ctl = read_file(f.ctl);
    const std::size_t at = ctl.find("max_d ");
    ASSERT_NE(at, std::string::npos);
    ctl.replace(at + 8, 50, text::fixed("/dev/full", 50));
    write_file(f.ctl, ctl);

    Window w;
    w.setup(f, 7);
    ASSERT_EQ(w.error, 0);
    w.run(100);
    ASSERT_EQ(w.finished, 1);
    std::istringstream in(read_file(f.ctl));
    for (std::string l; std::getline(in, l);) {
        if (l.size() < 86) continue;
        const std::string kind = l.substr(5, 6);
        if (kind == "max_d ") {
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(l[66]))) << l;
        }
        if (kind == "disp_d") {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(l[66]))) << l;
        }
    }
    const std::string log = read_file(dir / "DOUTPUT");
    EXPECT_NE(log.find("/dev/full"), std::string::npos);
}

// A case without a T_Eign record: the set-up stops with the result-file
// code (not the structure reader's 14) before any result file is opened, so
// an earlier run's results stay whole, and the finishing stamps nothing.
TEST_F(DriverRun, AResultFileThatCannotBeOpenedStopsTheSetUpBeforeAnyIsOpened)
{
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W), Controls{});
    std::string ctl = read_file(f.ctl);
    const std::size_t at = ctl.find("T_Eign");
    ASSERT_NE(at, std::string::npos);
    ctl.replace(at + 8, 50, std::string(50, ' '));   // the record names no file
    write_file(f.ctl, ctl);
    write_file(dir / "disp_d.dat", "earlier results\n");
    write_file(dir / "max_d.dat", "earlier maxima\n");
    const std::string ctl_before = read_file(f.ctl);

    Window w;
    w.setup(f, 7);
    EXPECT_EQ(w.error, dyn::CODE_RESULT_OPEN);
    EXPECT_NE(w.error, 14);
    EXPECT_STRNE(dyn::output_code_text(dyn::CODE_RESULT_OPEN).first, dyn::output_code_text(14).first);
    w.chunk = 10;
    w.call(1);
    EXPECT_EQ(w.error, dyn::CODE_NO_ANALYSIS);   // no step runs on a stopped set-up
    w.call(99);
    EXPECT_EQ(read_file(dir / "disp_d.dat"), "earlier results\n");
    EXPECT_EQ(read_file(dir / "max_d.dat"), "earlier maxima\n");
    EXPECT_EQ(read_file(f.ctl), ctl_before);
    EXPECT_NE(read_file(dir / "DOUTPUT").find("結果ファイルがオープンできない。"), std::string::npos);
}

// A case control file the run could not stamp at its end: refused before
// any result file is opened, so an earlier run's results stay whole. The
// superuser writes read-only files, so the set-up runs as another user.
TEST_F(DriverRun, ACaseFileThatCannotBeRewrittenStopsTheSetUpFirst)
{
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W), Controls{});
    write_file(dir / "disp_d.dat", "earlier results\n");
    fs::permissions(f.ctl, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (!testkit::hand_to_ordinary_user(dir)) GTEST_SKIP();
    const int code = testkit::as_ordinary_user([&] {
        if (access(dir.c_str(), W_OK | X_OK) != 0) return 77;
        Window w;
        w.setup(f, 7);
        recio::close_all();   // the child ends without the normal program end
        return static_cast<int>(w.error);
    });
    if (code == 77) GTEST_SKIP() << "the case folder cannot be reached as an ordinary user";
    EXPECT_EQ(code, dyn::CODE_CASE_CONTROL);
    EXPECT_EQ(read_file(dir / "disp_d.dat"), "earlier results\n");
    EXPECT_NE(read_file(dir / "DOUTPUT").find("cannot be rewritten"), std::string::npos);
}

// A set-up that completed but ran no step writes no results: its emptied
// files are not stamped as written, and keep no earlier description; the
// other records (T_Eign is never stamped) stay as they were.
TEST_F(DriverRun, FinishingWithoutAStepStampsNothing)
{
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W), Controls{});
    const std::string ctl_before = read_file(f.ctl);
    Window w;
    w.setup(f, 7);
    ASSERT_EQ(w.error, 0);
    w.call(99);
    EXPECT_EQ(w.finished, 1);
    std::istringstream before(ctl_before), after(read_file(f.ctl));
    int cleared = 0;
    for (std::string b, a; std::getline(before, b);) {
        ASSERT_TRUE(std::getline(after, a));
        if (b.size() < 86 || b[2] != '*' || b.substr(5, 6) == "T_Eign") {
            EXPECT_EQ(a, b);
            continue;
        }
        EXPECT_EQ(a.substr(0, 66), b.substr(0, 66));
        EXPECT_EQ(a.substr(66, 20), std::string(20, ' ')) << a;
        ++cleared;
    }
    EXPECT_EQ(cleared, 15);
}

// T_Eign waits in every run for a mid-course eigenvalue analysis; at the
// end a run replaces it only where an analysis wrote into it, asked for or
// not: otherwise the earlier run's modes stay as they were, never an empty
// file in their place.
TEST_F(DriverRun, TheModeTableIsReplacedOnlyWhenAMidCourseAnalysisWroteIt)
{
    struct Case { const char* what; bool ticked, midcourse, file, table; };
    const Case cases[] = {
        {"unticked, no mid-course analysis", false, false, true, false},
        {"unticked, a mid-course analysis", false, true, true, true},
        {"ticked, no mid-course analysis", true, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        reset_all();
        const fs::path dir = scratch();
        Controls c;
        c.deigen_ints = {1, 200, 1, 0, 0, 0};   // one mode by Lanczos
        c.deigen_reals = {1.0e-9f, 1.0f};
        const CaseFolder f = write_case(dir, column(E, I, L, W), c);
        if (!k.ticked) {
            std::string ctl = read_file(f.ctl);
            const std::size_t at = ctl.find("||T_Eign||");
            ASSERT_NE(at, std::string::npos);
            ASSERT_EQ(ctl[at + 62], ' ');   // the output flag after the 50-byte name
            ctl[at + 62] = '*';
            write_file(f.ctl, ctl);
        }
        write_file(dir / "T_Eign.dat", "an earlier run's modes\n");
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0);
        if (k.midcourse) {
            // The window layer's mid-course analysis after the first chunk.
            w.call(1);
            ASSERT_EQ(w.error, 0);
            ASSERT_EQ(w.finished, 0);
            w.call(98);
            ASSERT_EQ(w.error, 0);
            ASSERT_EQ(w.finished, 1);
            w.finished = 0;
        }
        w.run(10);   // the last chunk's end finishes the run
        ASSERT_EQ(w.finished, 1);
        ASSERT_EQ(fs::exists(dir / "T_Eign.dat"), k.file);
        if (k.file) {
            EXPECT_EQ(read_file(dir / "T_Eign.dat").find("解析時刻：") != std::string::npos, k.table);
            if (!k.table) {
                EXPECT_EQ(read_file(dir / "T_Eign.dat"), "an earlier run's modes\n");
            }
        }
        EXPECT_TRUE(fs::exists(dir / "disp_d.dat"));
    }
}

// A section record whose capacities are 1e-36 (a slip for 0): the member's
// plasticity value would pass the 4-byte reals of stsp_d. The set-up stops
// with the element data's code, the log names the file, the record and the
// value, and nothing is written or stamped.
TEST_F(DriverRun, ATinyCapacityIsRefusedAtTheSetUp)
{
    const fs::path dir = scratch();
    Frame frame = column(E, I, L, W);
    const std::string plain = " 0 0 0 0 0 0 0 0\n", tiny = " 0 0 0 0 1e-36 1e-36 1e-36 0\n";
    const std::size_t at = frame.structure.find(plain);   // the element record comes first
    ASSERT_NE(at, std::string::npos);
    frame.structure.replace(at, plain.size(), tiny);
    const CaseFolder f = write_case(dir, frame, Controls{});
    const std::string ctl = read_file(f.ctl);
    Window w;
    w.setup(f, 7);
    EXPECT_EQ(w.error, 13);
    w.call(99);   // the window layer's end of a refused set-up
    EXPECT_FALSE(fs::exists(dir / "stsp_d.dat"));
    EXPECT_EQ(read_file(f.ctl), ctl);
    if (recio::opened(76)) recio::close(76);
    EXPECT_NE(read_file(dir / "DOUTPUT").find(" の塑性耐力：0 でない値が 1.0E-09 より小さい：" + (dir / "struct.dat").string()),
              std::string::npos);
}

// A bar along X, two absurd models whose run gives a value beyond the
// largest 4-byte real (3.4e38) of a result file within its steps. An axial
// capacity ANP of 1e-9 (the least the reader takes), stiff (E A / L =
// 2e10) under a heavy mass (1e12 kN) and a ground acceleration of 5e4 gal:
// within a few steps its axial force passes 1.8e10, where the plasticity
// ratio (N / ANP)² passes it in stsp_d. A negative stiffness E A / L of
// -6e7 under a mass of 1e6 kN (|k| dt² / 4 m = 0.9): the average
// acceleration scheme grows its response some forty times a step, so that
// its acceleration (|k| / m = 6e4 times the displacement) passes it in
// acc_d within the steps, finite (the run's displacement bound set just
// below it, so that it does not end the run first). Each run stops at that step with its code
// and a log line naming the file, the step, the member or unknown (node
// 2's x, the only one) and the value, and keeps none of its result files,
// stamping none.
TEST_F(DriverRun, AResultBeyondTheResultRealsStopsTheRunAndKeepsNoResult)
{
    struct Row {
        const char* what;
        double modulus, area, capacity;
        const char* weights;
        float ground, collapse;   // the displacement bound of the run
        int steps;
        const char* line;
    };
    const Row rows[] = {
        {"plasticity ratio", 20000.0, 1.0e8, 1.0e-9, "1\n2 1e12 1e12\n", 5.0e4f, 1.0e6f, 25,
         " エラー：stsp_d.dat に書けない値（4 バイト実数を超える）：ステップ"},
        {"response", -6.0e5, 1.0e4, 0.0, "1\n2 1e6 1e6\n", 5.0e4f, 3.0e38f, 60,
         " エラー：acc_d.dat に書けない値（4 バイト実数を超える）：ステップ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path dir = scratch();
        std::ostringstream s;
        s.precision(17);
        s << "1\nheavy bar\n2 1 1 2 0 0\n1 0 0 0 0\n2 100 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
          << "1 " << row.modulus << " " << row.modulus / 2.6 << " " << row.area << " 2 1 1 0 0 0 0 " << row.capacity
          << " 0 0 0\n1 1 2 1 0 0 0 0 0 0 0 0 0\n";
        Controls c;
        c.ground = row.ground;
        c.steps = row.steps;
        c.collapse = row.collapse;
        const CaseFolder f = write_case(dir, {s.str(), row.weights}, c);
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0) << read_file(dir / "DOUTPUT");
        const std::string control = read_file(f.ctl);
        ASSERT_TRUE(fs::exists(dir / "disp_d.dat"));
        w.chunk = row.steps;
        w.call(1);
        EXPECT_EQ(w.error, dyn::CODE_UNRECORDABLE_RESULT);
        w.call(99);
        EXPECT_EQ(w.finished, 1);
        if (recio::opened(76)) recio::close(76);
        const std::string log = read_file(dir / "DOUTPUT");
        const std::string line = row.line;
        const std::size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << log;
        // The step, the member or unknown (1) and the value, beyond 3.4e38.
        std::istringstream fields(log.substr(at + line.size(), log.find('\n', at) - at - line.size()));
        int step = 0, index = 0;
        std::string word, value;
        fields >> step >> word >> index >> word >> value;
        EXPECT_GE(step, 1);
        EXPECT_LE(step, row.steps);
        EXPECT_EQ(index, 1);
        EXPECT_GT(std::abs(std::stod(value)), double(std::numeric_limits<float>::max()));
        EXPECT_LT(std::abs(std::stod(value)), 1e300);
        for (const char* name : {"disp_d.dat", "stsp_d.dat", "engy_d.dat"})
            EXPECT_FALSE(fs::exists(dir / name)) << name;
        EXPECT_EQ(read_file(f.ctl), control);
    }
}

TEST_F(DriverRun, SingularModelStopsWithCode100AndFinishesLater)
{
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W, true), Controls{});
    Window w;
    w.setup(f, 7);
    ASSERT_EQ(w.error, 0);
    w.chunk = 10;
    w.call(1);
    EXPECT_EQ(w.error, dyn::CODE_DECOMPOSITION);
    EXPECT_EQ(w.start, 1);
    EXPECT_EQ(w.finished, 0);
    EXPECT_TRUE(recio::opened(13));   // the result files stay open until mode 99
    w.call(99);
    EXPECT_EQ(w.finished, 1);
    EXPECT_FALSE(recio::opened(13));
    EXPECT_TRUE(records_of(dir / "disp_d.dat").empty());
    EXPECT_NE(read_file(dir / "DOUTPUT").find(" Decomp_sky err"), std::string::npos);
}

// A run that fails at its first step, after a whole earlier run: the set-up
// empties the result files, so their kinds lose the earlier stamps there and
// then (also for a run killed after it); every other record of the case
// control file stays as it was. A whole run stamps them again.
TEST_F(DriverRun, ARunThatFailsAtItsFirstStepLeavesNoStampOnItsEmptiedFiles)
{
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W), Controls{});
    // Descriptions of kinds the time history does not stamp: an input kind
    // and T_Eign.
    std::string ctl = read_file(f.ctl);
    for (const char* kind : {"omeg_d", "T_Eign"}) {
        const std::size_t at = ctl.find(std::string(kind) + "||");
        ASSERT_NE(at, std::string::npos);
        ctl.replace(at + 61, 20, text::fixed("20240101 /00:00:00", 20));
    }
    write_file(f.ctl, ctl);
    const std::set<std::string> stamped_kinds = {"nofc_d", "hing_d", "disp_d", "dibm_d", "stsp_d",
                                                 "stbm_d", "shar_d", "acc_d ", "vel_d ", "max_d ",
                                                 "absa_d", "engy_d", "ave_d ", "beta_d", "Stra_D"};
    // The column of beams produces no member deformations, section or fibre
    // results: a whole run stamps the other kinds (the set-up clears all).
    const std::set<std::string> unproduced = {"dibm_d", "stbm_d", "ave_d ", "Stra_D"};
    // Per record: the kind text (blank for the count and title) and whether
    // column 67 begins a stamp.
    auto records = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        std::istringstream in(read_file(f.ctl));
        for (std::string l; std::getline(in, l);) out.emplace_back(l.size() >= 86 ? l.substr(5, 6) : "", l);
        return out;
    };
    auto is_stamp = [](const std::string& record) {
        return std::isdigit(static_cast<unsigned char>(record[66])) != 0;
    };

    {
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0);
        w.run(100);
        ASSERT_EQ(w.finished, 1);
    }
    const auto whole = records();
    int stamps = 0;
    for (const auto& [kind, record] : whole)
        if (stamped_kinds.count(kind) != 0) stamps += is_stamp(record) ? 1 : 0;
    ASSERT_EQ(stamps, int(stamped_kinds.size() - unproduced.size()));
    ASSERT_FALSE(records_of(dir / "disp_d.dat").empty());

    // The second run: a freedom with nothing on its diagonal, a zero pivot
    // at step 1.
    reset_all();
    write_file(dir / "struct.dat", column(E, I, L, W, true).structure);
    Window w;
    w.setup(f, 7);
    ASSERT_EQ(w.error, 0);
    auto expect_unstamped = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto now = records();
        ASSERT_EQ(now.size(), whole.size());
        for (std::size_t k = 0; k < now.size(); ++k) {
            const auto& [kind, record] = now[k];
            if (stamped_kinds.count(kind) == 0) {
                EXPECT_EQ(record, whole[k].second);
                continue;
            }
            EXPECT_EQ(record.substr(0, 66), whole[k].second.substr(0, 66));
            EXPECT_EQ(record.substr(66, 20), std::string(20, ' ')) << record;
            EXPECT_EQ(record.substr(86), whole[k].second.substr(86));
        }
    };
    expect_unstamped("after the set-up");
    w.chunk = 10;
    w.call(1);
    EXPECT_EQ(w.error, dyn::CODE_DECOMPOSITION);
    w.call(99);
    EXPECT_EQ(w.finished, 1);
    EXPECT_TRUE(records_of(dir / "disp_d.dat").empty());
    expect_unstamped("after the failed run");

    // A whole run again: its kinds stamped, the rest as before.
    reset_all();
    write_file(dir / "struct.dat", column(E, I, L, W).structure);
    Window again;
    again.setup(f, 7);
    ASSERT_EQ(again.error, 0);
    again.run(100);
    ASSERT_EQ(again.finished, 1);
    const auto restamped = records();
    ASSERT_EQ(restamped.size(), whole.size());
    for (std::size_t k = 0; k < restamped.size(); ++k) {
        const auto& [kind, record] = restamped[k];
        if (stamped_kinds.count(kind) == 0)
            EXPECT_EQ(record, whole[k].second);
        else
            EXPECT_EQ(is_stamp(record), unproduced.count(kind) == 0) << record;
    }
}

TEST_F(DriverRun, ResponseThatIsNotANumberStopsBeforeAnythingIsWritten)
{
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W), Controls{});
    Window w;
    w.setup(f, 7);
    ASSERT_EQ(w.error, 0);
    w.chunk = 3;
    w.call(1);
    ASSERT_EQ(w.error, 0);
    dyn::Run.vel_n[0] = std::nan("");
    w.chunk = 3;
    w.call(1);
    EXPECT_EQ(w.error, dyn::CODE_RESPONSE_NOT_A_NUMBER);
    EXPECT_EQ(w.start, 4);
    w.call(99);
    EXPECT_EQ(records_of(dir / "disp_d.dat").size(), 3u * 2);   // the three good steps only
    for (const auto& r : records_of(dir / "disp_d.dat"))
        for (float x : floats_of(r)) EXPECT_TRUE(std::isfinite(x));
}

// Damaged copies of the column case: a time step that asks for ten million
// steps, and a rigid-floor group number no model of two nodes has. The
// set-up stops at the read with the reader's code and its line, before any
// table is sized or any result file opened. The headline of a refused
// control file says what is wrong with it, not that it is missing.
TEST_F(DriverRun, DamagedCasesStopAtTheirReadBeforeAnythingIsReserved)
{
    struct Case {
        const char* name; float dt; int steps; const char* from; const char* to; int code; const char* line;
        const char* headline;
    };
    const Case cases[] = {
        {"dt of 1e-7 s over 1 s", 1e-7f, 10000001, nullptr, nullptr, dyn::CODE_DCALCL,
         " エラー：ファイル[ dcalcl ]の時間刻みが解析時間に対して小さすぎます。",
         " 動的解析ダイアログその２ファイルの内容に誤りがあります。"},
        {"floor group 2147483647", 0.0078125f, 25, "2 0 0 ", "2 0 0 300 2147483647\n", 12,
         " エラー：剛床グループ番号が範囲外。節点：       2", "構造データファイル中に上記のエラーがある。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        Frame frame = column(E, I, L, W);
        if (c.from) {
            const std::size_t at = frame.structure.find(c.from);
            ASSERT_NE(at, std::string::npos);
            frame.structure.replace(at, frame.structure.find('\n', at) + 1 - at, c.to);
        }
        Controls controls;
        controls.dt = c.dt;
        controls.steps = c.steps;
        const CaseFolder f = write_case(dir, frame, controls);
        Window w;
        w.setup(f, 7);
        EXPECT_EQ(w.error, c.code);
        EXPECT_FALSE(fs::exists(dir / "disp_d.dat"));
        w.call(99);
        const std::string log = read_file(dir / "DOUTPUT");
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_NE(log.find(c.headline), std::string::npos) << log;
        EXPECT_EQ(log.find("ファイルが存在しません。"), std::string::npos) << log;
    }
}

// Memory that cannot be had ends the set-up with its code and its line on
// the log, before any result file is opened: a star of 1500 members from
// one free hub node couples every unknown to the hub's, a profile of
// 18 n² terms (324 MB) with the hub numbered first, with room for 128 MB
// more than the process holds. The solver's own order would number the
// hub last and need a few hundred kB: the numbered order is kept here.
TEST_F(DriverRun, MemoryThatCannotBeHadEndsTheSetUpWithItsCode)
{
    if (!testkit::ADDRESS_LIMIT_WORKS) GTEST_SKIP() << "no address-space limit under the address sanitizer";
    testkit::EnvGuard numbered({"VARDO_SKYLINE_ORDER"});
    testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string("numbered"));
    const int nodes = 1501;
    std::ostringstream s;
    s << "1\nstar\n" << nodes << " 1 " << nodes - 1 << " 0 0 0\n";
    for (int k = 1; k <= nodes; ++k) s << k << " " << 10 * (k - 1) << " " << (k % 7) * 10 << " 100 0\n";
    s << "1 20500 7880 100 0 1000 1000 0 0 0 0 0 0 0 0\n";
    for (int k = 2; k <= nodes; ++k) s << k - 1 << " 1 " << k << " 1 0 0 0 0 0 0 0 0 0\n";
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, Frame{s.str(), "1\n2 490 490\n"}, Controls{});
    const int code = testkit::with_address_room(std::size_t(128) << 20, [&] {
        Window w;
        w.setup(f, 7);
        const int32_t error = w.error;
        w.call(99);
        // The child ends without the process's exit: the log goes to disk here.
        if (recio::opened(76)) recio::close(76);
        return error == dyn::CODE_ALLOCATION ? 0 : 1;
    });
    if (code == 77) GTEST_SKIP() << "no address-space limit can be set here";
    EXPECT_EQ(code, 0);
    EXPECT_NE(read_file(dir / "DOUTPUT").find(" エラー：解析用の配列を確保できない。"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "disp_d.dat"));
}

// A cantilever column of n beams along Z, fixed at its base, its free top
// (weight W) swaying in X with the rotation about Y, every node held in Z.
// The axial area is small (0.01): the axial freedoms are held anyway, and
// the chord rotation of the sway, which stretches the held members, then
// changes their axial force by a trifle.
Frame cantilever_column(double modulus, double inertia, double length, double weight, int n)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\ncantilever column\n" << n + 1 << " 1 " << n << " " << n + 1 << " 0 0\n";
    for (int k = 0; k <= n; ++k) s << k + 1 << " 0 0 " << length * k / n << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n";
    for (int k = 2; k <= n + 1; ++k) s << k << " 0 -1 -1 -1 0 -1\n";
    s << "1 " << modulus << " " << modulus / 2.6 << " 0.01 " << inertia << " " << inertia << " " << inertia << " 0 0 0 0 0 0 0 0\n";
    for (int k = 1; k <= n; ++k) s << k << " " << k << " " << k + 1 << " 1 0 0 0 0 0 0 0 0 0\n";
    std::ostringstream m;
    m << "1\n" << n + 1 << " " << weight << " " << weight << "\n";
    return {s.str(), m.str()};
}

// Memory refused in the middle of a run: a column of 20,000 members whose
// ground motion starts at step 9 (t1 = 8 dt). The step that opens the second
// segment reserves 160 kB by the member count. From step 5 on the address
// space may not grow; every block of 4 kB or more is mapped on its own and
// the heap keeps no spare top, so that no memory freed earlier can serve
// it. The call ends with the allocation code and the reason on the log; the
// finishing then closes and stamps what the run completed, the result file
// holding whole steps, and the case control file keeps every record.
TEST_F(DriverRun, MemoryRefusedDuringAStepEndsTheCallWithItsCode)
{
    if (!testkit::ADDRESS_LIMIT_WORKS) GTEST_SKIP() << "no address-space limit under the address sanitizer";
    const int members = 20000;
    const fs::path dir = scratch();
    Controls controls;
    controls.steps = 40;
    const CaseFolder f = write_case(dir, cantilever_column(E, I, L, W, members), controls);
    std::vector<float> dcontl(63, 0.0f);
    dcontl[1] = 8 * controls.dt;   // t1
    fixture::write_control_data(dir / "dcontl.dat", std::vector<int32_t>(32, 0), dcontl);
    const std::string ctl_before = read_file(f.ctl);

    struct Outcome { int32_t first_error, error, finished; };
    Outcome* out = static_cast<Outcome*>(
        mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(out, MAP_FAILED);
    *out = Outcome{-1, -1, -1};
    const int code = testkit::in_child([&] {
        mallopt(M_MMAP_THRESHOLD, 4096);
        mallopt(M_TOP_PAD, 0);
        Window w;
        w.setup(f, 7);
        w.chunk = 4;
        w.call(1);
        out->first_error = w.error;
        malloc_trim(0);
        if (!testkit::limit_address_room(0)) return 77;
        w.chunk = 10;
        w.call(1);
        testkit::lift_address_limit();
        out->error = w.error;
        w.call(99);
        out->finished = w.finished;
        return 0;
    });
    const Outcome got = *out;
    munmap(out, sizeof(Outcome));
    if (code == 77) GTEST_SKIP() << "no address-space limit can be set here";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(got.first_error, 0);
    EXPECT_EQ(got.error, dyn::CODE_ALLOCATION);
    EXPECT_EQ(got.finished, 1);
    const std::string log = read_file(dir / "DOUTPUT");
    EXPECT_NE(log.find(" エラー：std::bad_alloc"), std::string::npos);

    // Whole steps: every node's record of a step, for 8 or 9 steps (the
    // failing step may have written its displacements before it failed).
    const std::size_t nodes = members + 1;
    const auto disp = records_of(dir / "disp_d.dat");
    EXPECT_EQ(disp.size() % nodes, 0u);
    EXPECT_GE(disp.size() / nodes, 8u);
    EXPECT_LE(disp.size() / nodes, 9u);
    for (const auto& r : disp) EXPECT_EQ(r.size(), disp.front().size());

    // The case control file: the same records, the result kinds written now
    // stamped.
    const std::string ctl = read_file(f.ctl);
    std::istringstream before(ctl_before), after(ctl);
    std::string a, b;
    int records = 0;
    while (std::getline(before, b)) {
        ASSERT_TRUE(std::getline(after, a)) << "record " << records << " lost";
        ++records;
        if (b.size() < 86 || b.substr(5, 6) != "disp_d") {
            EXPECT_EQ(a.substr(0, 66), b.substr(0, 66));
            continue;
        }
        EXPECT_EQ(a.substr(0, 66), b.substr(0, 66));
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(a[66]))) << a;
    }
    EXPECT_FALSE(std::getline(after, a));
}

TEST_F(DriverRun, GeometricStiffnessLowersTheLateralStiffnessTowardsTheEulerLoad)
{
    // The column carries an axial compression P (held by the supports in Z)
    // and sways under a constant ground acceleration a: the undamped
    // response peaks at twice the static displacement m a / k(P), with the
    // lateral stiffness of a cantilever under compression, α = sqrt(P / EI):
    // k(P) = P α / (tan αL - αL), 3 EI / L³ at P = 0 and 0 at the Euler
    // load π² EI / 4L². (Vertical members lean by the single-precision
    // cos 90°, 8.4e-6: P then pushes the top sideways by 8.4e-6 P, below
    // 0.2 % of m a here.)
    const double Ec = 20500.0, Ic = 1000.0, Lc = 300.0, Wc = 100.0;
    const int n = 4;
    const double EI = Ec * Ic, euler = std::numbers::pi * std::numbers::pi * EI / (4.0 * Lc * Lc);
    const double k0 = 3.0 * EI / (Lc * Lc * Lc);
    double previous = 0.0;
    for (double ratio : {0.0, 0.5, 0.8}) {
        SCOPED_TRACE(testing::Message() << "P / Pe = " << ratio);
        reset_all();
        const fs::path dir = scratch() / std::to_string(ratio);
        fs::create_directories(dir);
        Controls c;
        c.analysis = 8;
        c.steps = 400;          // 3.1 s: a period at 0.8 Pe
        c.ground = 20.0f;       // a sway of 1.5 % of L at 0.8 Pe
        const CaseFolder f = write_case(dir, cantilever_column(Ec, Ic, Lc, Wc, n), c);
        Window w;
        w.setup(f, 8);
        ASSERT_EQ(w.error, 0);
        const double P = ratio * euler;
        for (int32_t m = 1; m <= n; ++m) {
            dyn::Member_data(m).state_block(1) = -P;   // compression at both ends
            dyn::Member_data(m).state_block(7) = -P;
        }
        w.run(64);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(w.finished, 1);

        double peak = 0.0;
        const auto disp = records_of(dir / "disp_d.dat");
        ASSERT_EQ(disp.size(), std::size_t(n + 1) * c.steps);
        for (int s = 1; s <= c.steps; ++s)
            peak = std::max(peak, double(std::abs(floats_of(disp[std::size_t(n + 1) * s - 1])[0])));
        const double mass = Wc / 980.0, k_run = 2.0 * mass * c.ground / peak;
        const double alpha = std::sqrt(P / EI), u = alpha * Lc;
        const double k_exact = ratio == 0.0 ? k0 : P * alpha / (std::tan(u) - u);
        EXPECT_NEAR(k_run / k_exact, 1.0, 0.01) << k_run << " " << k_exact;
        if (previous > 0.0) {
            EXPECT_LT(k_run, previous);
        }
        previous = k_run;
        w.call(99);
    }
    // At 0.8 Pe the column keeps a fifth of its lateral stiffness.
    EXPECT_NEAR(previous / k0, 0.20, 0.01);
}

TEST_F(DriverRun, ModelsThisBuildDoesNotRunAreRefusedAtSetup)
{
    // A truss (model type 3) without area: no axial stiffness.
    Frame truss = column(E, I, L, W);
    const std::size_t element = truss.structure.find("\n1 20000") + 1;
    truss.structure.replace(element, 1, "3");
    truss.structure.replace(truss.structure.find(" 100 ", element), 5, " 0 ");
    // The column with its first-stage weight alone: the stage of the ground
    // motion has no mass.
    Frame weightless = column(E, I, L, W);
    weightless.mass = "1\n2 980 0\n";
    struct Case { const char* what; Frame frame; int analysis; bool active; int mode; int32_t code; };
    const Case cases[] = {
        {"truss member without area", truss, 7, false, 0, dyn::CODE_SPRING_ELEMENT},
        {"empty second mass set, linear", weightless, 7, false, 0, dyn::CODE_NO_MASS_SEGMENT_2},
        {"empty second mass set, elasto-plastic", weightless, 9, false, 0, dyn::CODE_NO_MASS_SEGMENT_2},
        {"active control counts beyond their maxima", column(E, I, L, W), 7, true, 0,
         dyn::CODE_ACTIVE_CONTROL_DATA},
        {"analysis code 6", column(E, I, L, W), 6, false, 0, 1},
        {"mid-course eigenvalue analysis without deigen", column(E, I, L, W), 7, false, 98, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = scratch() / c.what;
        fs::create_directories(dir);
        Controls controls;
        controls.analysis = c.analysis;
        const CaseFolder f = write_case(dir, c.frame, controls, c.active);
        Window w;
        w.setup(f, c.analysis);
        if (c.mode == 98) {
            ASSERT_EQ(w.error, 0);
            w.call(1);
            w.error = 0;
            w.call(98);
        }
        EXPECT_EQ(w.error, c.code);
        if (c.mode == 0) {
            EXPECT_FALSE(fs::exists(dir / "disp_d.dat"));   // refused before any result file opens
            // The window layer would not start it; a chunk is refused anyway.
            w.error = 0;
            w.call(1);
            EXPECT_EQ(w.error, dyn::CODE_NO_ANALYSIS);
        }
        w.call(99);
        EXPECT_EQ(w.finished, 1);
        w.error = 0;
        w.call(1);   // nothing is left to run after the finishing work
        EXPECT_EQ(w.error, dyn::CODE_NO_ANALYSIS);
        EXPECT_FALSE(recio::opened(76));
        const std::string log = read_file(dir / "DOUTPUT");
        EXPECT_NE(log.find(c.mode == 0 && c.code == 1 ? "解析種別" : "エラー"), std::string::npos) << log.size();
        if (c.code == dyn::CODE_NO_MASS_SEGMENT_2) {
            EXPECT_NE(log.find(" エラー：第2段階の質量がない。"), std::string::npos);
            EXPECT_NE(log.find("mass.dat"), std::string::npos);   // the file to fill in
        }
    }
}

}  // namespace

// The disk fills while the message log itself is written: the call ends with
// the record I/O code (never an exception out of the driver), and the reason
// goes to standard error since the log cannot take it.
TEST_F(DriverRun, ALogThatCannotBeWrittenEndsTheCallWithItsCode)
{
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path dir = scratch();
    const CaseFolder f = write_case(dir, column(E, I, L, W), Controls{});
    fs::create_symlink("/dev/full", dir / "DOUTPUT");
    Window w;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(w.setup(f, 7));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(w.error, dyn::CODE_RECORD_IO);
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
    w.call(99);
}
