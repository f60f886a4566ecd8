// Stepsolve's time stepping against exact single-degree-of-freedom
// responses, and the response to ground motion whatever the nodes' own axes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "consolesolvers/common/records.h"
#include "consolesolvers/stepsolve/dynamic_load.h"
#include "consolesolvers/stepsolve/newmark.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "consolesolvers/tests/test_support.h"

namespace {

constexpr double PI = std::numbers::pi;

// Exact displacement of k u + c u' + m u'' = P r(t), r a ramp from 0 to 1
// over tr and then held, from rest (superposed ramp responses).
double ramp_hold_response(double t, double P, double k, double w, double zeta, double tr)
{
    const double wd = w * std::sqrt(1.0 - zeta * zeta);
    auto ramp = [&](double s) {
        if (s <= 0.0) return 0.0;
        return P / k *
               (s / tr - 2.0 * zeta / (w * tr) +
                std::exp(-zeta * w * s) * (2.0 * zeta / (w * tr) * std::cos(wd * s) -
                                           (1.0 - 2.0 * zeta * zeta) / (wd * tr) * std::sin(wd * s)));
    };
    return ramp(t) - ramp(t - tr);
}

// One mass on an axial spring along x: node 1 fixed, node 2 free in x only.
struct Oscillator {
    contest::Model base;
    con::DynamicModel model;
    con::StepState state;
    con::NewmarkRecord p;
    con::DynamicLoadRecord record;
};

void make_oscillator(Oscillator& o, double mass, double k, double P, double dt, double beta, double a0, double a1,
                     double seconds)
{
    auto& b = o.base;
    b.parameter.n_point = 2;
    b.parameter.n_element = 1;
    b.parameter.n_member = 1;
    b.nodes.assign(2);
    b.elements.assign(1);
    b.members.assign(1);
    b.nodes(2).x = 100.0;
    b.nodes(1).dof = {-1, -1, -1, -1, -1, -1};
    b.nodes(2).dof = {0, -1, -1, -1, -1, -1};
    b.elements(1).M_TYPE = 2;
    b.elements(1).E = 1.0;    // shear stiffness, restrained here
    b.elements(1).RIZ = k;    // value 6: the axial spring
    b.members(1).node_i = 1;
    b.members(1).node_j = 2;
    b.members(1).element = 1;
    b.members(1).M_TYPE = 2;
    contest::finish(b);
    ASSERT_EQ(b.parameter.n_unknown, 1);

    o.model = contest::dynamic_model(b);
    con::DynamicModel& m = o.model;
    m.node_mass_seg = {0.0, 0.0, mass, mass};
    m.load_pattern = {P, 0.0, 0.0};

    const double t1 = seconds + 1.0;   // all steps in period 1, no ground motion
    con::SET_NEWMARK_P_CON(o.p, t1, 0.0, a0, a1, a0, a1, dt, beta, 0.0, 0, 0.0, 9, 1, 2);
    o.p.n_step_total = static_cast<int>(seconds / dt + 0.5);
    o.record.load_s = {1, 0, 0};
    o.record.n_load_point = o.p.n_step_1;
    o.record.dt_load_point = {dt, 0.0, 0.0};
    m.load_point_curve.assign(3 * static_cast<std::size_t>(o.record.n_load_point), 0.0);
    for (int k2 = 1; k2 <= o.record.n_load_point; ++k2) m.factors(o.record.n_load_point)(1, k2) = 1.0;
    o.state.allocate(1, b.parameter.n_skyline, 2, 1);
}

}  // namespace

TEST(NewmarkBeta, OscillatorUnderRampAndHoldLoadFollowsTheExactResponse)
{
    struct Case { double beta, zeta, dt, tolerance; };
    const Case cases[] = {
        {0.25, 0.0, 0.001, 2e-4},         // average acceleration, undamped
        {0.25, 0.05, 0.001, 2e-4},        // with mass-proportional damping
        {1.0 / 6.0, 0.02, 0.0005, 2e-4},  // linear acceleration
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "beta=" << c.beta << " zeta=" << c.zeta);
        const double mass = 2.0, w = 2.0 * PI, k = mass * w * w, P = 30.0;
        Oscillator o;
        make_oscillator(o, mass, k, P, c.dt, c.beta, 2.0 * c.zeta * w, 0.0, 3.0);
        int status = -1;
        con::BUILD_EFFECTIVE_MATRIX_CON(1, o.model, o.state, o.base.parameter, o.p, o.record, status);
        ASSERT_EQ(status, 0);
        const con::ResultUnits none;
        double worst = 0.0, peak = 0.0, max_disp = 0.0;
        int node = 0;
        for (int i = 1; i <= o.p.n_step_total; ++i) {
            con::NEWMARK_STEP_CON(i, o.model, o.state, o.base.parameter, o.p, o.record, none, 1, max_disp, node,
                                  status);
            ASSERT_EQ(status, 0);
            const double exact = ramp_hold_response(i * c.dt, P, k, w, c.zeta, c.dt);
            worst = std::max(worst, std::abs(o.state.d[0] - exact));
            peak = std::max(peak, std::abs(exact));
        }
        EXPECT_LT(worst, c.tolerance * peak);
        // The maxima table follows the response it has seen.
        EXPECT_NEAR(o.state.node_extremes[24 + 0], peak, 2e-3 * peak);
    }
}

TEST(NewmarkBeta, UndampedAmplitudeDoesNotGrowOverThousandsOfSteps)
{
    const double mass = 1.0, w = 2.0 * PI * 3.0, k = mass * w * w, P = 5.0, dt = 0.01;
    Oscillator o;
    make_oscillator(o, mass, k, P, dt, 0.25, 0.0, 0.0, 60.0);
    int status = -1;
    con::BUILD_EFFECTIVE_MATRIX_CON(1, o.model, o.state, o.base.parameter, o.p, o.record, status);
    ASSERT_EQ(status, 0);
    const con::ResultUnits none;
    double max_disp = 0.0, top = 0.0;
    int node = 0;
    for (int i = 1; i <= o.p.n_step_total; ++i) {
        con::NEWMARK_STEP_CON(i, o.model, o.state, o.base.parameter, o.p, o.record, none, 1, max_disp, node, status);
        ASSERT_EQ(status, 0);
        top = std::max(top, std::abs(o.state.d[0] - P / k));
    }
    EXPECT_LT(top, 1.02 * P / k);   // oscillation about the static deflection, amplitude at most P/k
}

// The absolute acceleration of a state is its relative acceleration plus the
// ground acceleration of the same instant. For an undamped oscillator on
// moving ground the discrete equation of motion holds at every state, so
// the absolute acceleration of the state at t is -ω² d(t) exactly: the
// "absa_d" record of a step and the maxima must show that, not the relative
// acceleration of t plus the ground acceleration one step later.
TEST(NewmarkBeta, AbsoluteAccelerationPairsTheStateWithTheGroundMotionOfItsOwnTime)
{
    const double mass = 2.0, w = 2.0 * PI / 1.5, k = mass * w * w, dt = 0.01;
    const int steps = 200;
    Oscillator o;
    make_oscillator(o, mass, k, 0.0, dt, 0.25, 0.0, 0.0, steps * dt);
    con::SET_NEWMARK_P_CON(o.p, 0.0, steps * dt, 0.0, 0.0, 0.0, 0.0, dt, 0.25, 0.0, 0, 0.0, 9, 1, 2);
    o.record.load_s = {0, 0, 0};
    o.record.load_d = {1, 0, 0};
    o.record.dt_load_dynamic = {dt, 0.0, 0.0};
    o.record.n_load_dynamic = steps;
    o.model.load_dynamic.assign(3 * static_cast<std::size_t>(steps), 0.0);
    for (int j = 1; j <= steps; ++j) o.model.waves(steps)(1, j) = 300.0 * std::sin(2.0 * PI * j * dt / 0.3);
    int status = -1;
    con::BUILD_EFFECTIVE_MATRIX_CON(2, o.model, o.state, o.base.parameter, o.p, o.record, status);
    ASSERT_EQ(status, 0);

    const std::string absa = (testkit::scratch() / "absa_d").string();
    recio::open(23, absa, {recio::Status::Replace, recio::Form::Unformatted, recio::Access::Write, false});
    con::ResultUnits units;
    units.open[12] = 1;
    units.kind[12] = 48;
    units.unit[12] = 23;
    std::vector<double> expected;   // -ω² d of the state each step reaches
    double max_disp = 0.0, top = 0.0, bottom = 0.0;
    int node = 0;
    for (int i = 1; i <= steps; ++i) {
        con::NEWMARK_STEP_CON(i, o.model, o.state, o.base.parameter, o.p, o.record, units, 1, max_disp, node,
                              status);
        ASSERT_EQ(status, 0);
        expected.push_back(-w * w * o.state.d[0]);
        top = std::max(top, expected.back());
        bottom = std::min(bottom, expected.back());
    }
    recio::close(23);
    ASSERT_GT(top, 1.0);   // the ground moves the mass

    recio::open(23, absa, {recio::Status::Old, recio::Form::Unformatted, recio::Access::Read, false});
    for (int i = 1; i <= steps; ++i) {
        std::array<float, 3> fixed{}, moving{};
        recio::read_record(23, fixed);
        recio::read_record(23, moving);
        EXPECT_NEAR(moving[0], expected[static_cast<std::size_t>(i - 1)], 1e-4 * top) << "step " << i;
    }
    recio::close(23);
    EXPECT_NEAR(o.state.node_extremes[24 + 18], top, 1e-9 * top);
    EXPECT_NEAR(o.state.node_extremes[24 + 21], bottom, 1e-9 * top);
}

// Stored step k is the state at k iwstp dt: the oscillator under a load
// that reaches P within the first step and holds swings to 2 P / k at half
// its period (ramp_hold_response, ramp time dt). The run ends on that peak, so the last step is both the last
// record and the largest displacement of the maxima.
TEST(NewmarkBeta, StoredStepKIsTheStateAtKIntervals)
{
    struct Case { int iwstp; int steps; };
    const Case cases[] = {{1, 250}, {5, 250}, {10, 250}};   // 0.5 s at dt = 0.002: T/2 of T = 1 s
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "iwstp=" << c.iwstp);
        const double mass = 1.0, w = 2.0 * PI, k = mass * w * w, P = 40.0, dt = 0.002;
        Oscillator o;
        make_oscillator(o, mass, k, P, dt, 0.25, 0.0, 0.0, c.steps * dt);
        int status = -1;
        con::BUILD_EFFECTIVE_MATRIX_CON(1, o.model, o.state, o.base.parameter, o.p, o.record, status);
        ASSERT_EQ(status, 0);
        const std::string disp = (testkit::scratch() / "disp_d").string();
        recio::open(13, disp, {recio::Status::Replace, recio::Form::Unformatted, recio::Access::Write, false});
        con::ResultUnits units;
        units.open[2] = 1;
        units.kind[2] = 38;
        units.unit[2] = 13;
        double max_disp = 0.0;
        int node = 0;
        for (int i = 1; i <= c.steps; ++i) {
            con::NEWMARK_STEP_CON(i, o.model, o.state, o.base.parameter, o.p, o.record, units, c.iwstp, max_disp,
                                  node, status);
            ASSERT_EQ(status, 0);
        }
        recio::close(13);
        recio::open(13, disp, {recio::Status::Old, recio::Form::Unformatted, recio::Access::Read, false});
        const int records = c.steps / c.iwstp;
        for (int r = 1; r <= records; ++r) {
            std::array<float, 3> fixed{}, moving{};
            recio::read_record(13, fixed);
            recio::read_record(13, moving);
            const double t = r * c.iwstp * dt;
            EXPECT_NEAR(moving[0], ramp_hold_response(t, P, k, w, 0.0, dt), 2e-3 * P / k) << "record " << r << " at t = " << t;
        }
        std::array<float, 3> past{};
        EXPECT_THROW(recio::read_record(13, past), recio::Error);   // no record beyond the last step
        recio::close(13);
        // The peak of the run is its last state: the maxima and the step's
        // largest displacement hold it.
        EXPECT_EQ(o.state.node_extremes[24 + 0], o.state.d[0]);
        EXPECT_EQ(max_disp, o.state.d[0]);
        EXPECT_EQ(node, 2);
        EXPECT_NEAR(o.state.d[0], 2.0 * P / k, 2e-3 * P / k);
    }
}

TEST(NewmarkBeta, NegativeStiffnessIsRefused)
{
    Oscillator o;
    make_oscillator(o, 1.0, -5000.0, 1.0, 0.1, 0.25, 0.0, 0.0, 1.0);   // m + beta dt² k < 0
    int status = -1;
    con::BUILD_EFFECTIVE_MATRIX_CON(1, o.model, o.state, o.base.parameter, o.p, o.record, status);
    EXPECT_NE(status, 0);
}

namespace {

// A frame of test_support set up for Stepsolve: node masses of both periods,
// member masses and stiffness, all steps in period 2 under a ground motion
// along X and Y (a sine of 0.7 s) with damping a0 M + a1 K.
struct GroundRun {
    contest::Model base;
    con::DynamicModel model;
    con::StepState state;
    con::NewmarkRecord p;
    con::DynamicLoadRecord record;
};

void make_ground_run(GroundRun& g, int local_systems, int load_mass, double a0, double a1, int steps)
{
    g.base = contest::frame(1, 1, 2, 1.0, false, local_systems);
    const auto& b = g.base;
    g.model = contest::dynamic_model(b);
    con::DynamicModel& m = g.model;
    const int n = b.parameter.n_unknown;

    const double dt = 0.005;
    con::SET_NEWMARK_P_CON(g.p, 0.0, steps * dt, a0, a1, a0, a1, dt, 0.25, 0.0, 0, 0.0, 9, 1, 2);
    g.record.load_d = {1, 1, 0};
    g.record.dt_load_dynamic = {0.01, 0.01, 0.0};
    g.record.n_load_dynamic = steps;
    g.record.load_mass = load_mass;
    m.load_dynamic.assign(3 * static_cast<std::size_t>(steps), 0.0);
    for (int k = 1; k <= steps; ++k) {
        m.waves(steps)(1, k) = 300.0 * std::sin(2.0 * PI * 0.01 * k / 0.7);
        m.waves(steps)(2, k) = -120.0 * std::sin(2.0 * PI * 0.01 * k / 0.45);
    }
    g.state.allocate(n, b.parameter.n_skyline, b.parameter.n_point, b.parameter.n_member);
}

// The translations of a node in global axes (turned with its R when it has
// axes of its own).
std::array<double, 3> global_translation(const GroundRun& g, int node)
{
    const con::NodeData& nd = g.model.nodes(node);
    double local[3];
    for (int c = 0; c < 3; ++c) {
        const int u = nd.dof[static_cast<std::size_t>(c)];
        local[c] = u > 0 ? g.state.d[static_cast<std::size_t>(u - 1)] : 0.0;
    }
    std::array<double, 3> out{local[0], local[1], local[2]};
    if (g.base.parameter.n_local_coord != 0 && nd.local_coord != 0)
        con::MAT3_VEC_CON(con::mat3(g.model.local_systems, nd.local_coord), local, out.data());
    return out;
}

}  // namespace

// Turning a node's axes renames its unknowns but must not change what the
// structure does: the same frame with and without axes of their own at three
// nodes gives the same displacements in global axes at every step, whatever
// the damping and whether the members carry mass.
TEST(NodeAxes, GroundMotionResponseDoesNotDependOnTheNodesOwnAxes)
{
    struct Case { const char* what; int load_mass; double a0, a1; };
    const Case cases[] = {
        {"undamped", 0, 0.0, 0.0},
        {"mass-proportional damping", 0, 1.2, 0.0},
        {"stiffness-proportional damping", 0, 0.0, 0.004},
        {"Rayleigh damping, member masses", 1, 0.9, 0.002},
        {"mass-proportional damping, member masses with rotary inertia", 2, 1.5, 0.0},
    };
    const int steps = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroundRun plain, turned;
        make_ground_run(plain, 0, c.load_mass, c.a0, c.a1, steps);
        make_ground_run(turned, 3, c.load_mass, c.a0, c.a1, steps);
        ASSERT_EQ(turned.base.parameter.n_unknown, plain.base.parameter.n_unknown);
        for (GroundRun* g : {&plain, &turned}) {
            int status = -1;
            con::BUILD_EFFECTIVE_MATRIX_CON(2, g->model, g->state, g->base.parameter, g->p, g->record, status);
            ASSERT_EQ(status, 0);
        }
        const con::ResultUnits none;
        double peak = 0.0, worst = 0.0;
        for (int i = 1; i <= steps; ++i) {
            double max_disp[2] = {0.0, 0.0};
            int max_node[2] = {0, 0};
            int status = -1;
            for (int r = 0; r < 2; ++r) {
                GroundRun* g = r == 0 ? &plain : &turned;
                con::NEWMARK_STEP_CON(i, g->model, g->state, g->base.parameter, g->p, g->record, none, 1, max_disp[r],
                                      max_node[r], status);
                ASSERT_EQ(status, 0);
            }
            ASSERT_NEAR(max_disp[1], max_disp[0], 1e-9 * max_disp[0] + 1e-300) << "step " << i;
            // Nodes the frame's symmetry moves alike tie for the largest
            // displacement, and rounding may name another of them.
            if (max_node[1] != max_node[0]) {
                double at_other = 0.0;
                for (const double v : global_translation(plain, max_node[1])) at_other = std::max(at_other, std::abs(v));
                ASSERT_NEAR(at_other, max_disp[0], 1e-9 * max_disp[0]) << "step " << i;
            }
            for (int node = 1; node <= plain.base.parameter.n_point; ++node) {
                const auto x = global_translation(plain, node), y = global_translation(turned, node);
                for (int k = 0; k < 3; ++k) {
                    peak = std::max(peak, std::abs(x[static_cast<std::size_t>(k)]));
                    worst = std::max(worst, std::abs(x[static_cast<std::size_t>(k)] - y[static_cast<std::size_t>(k)]));
                }
            }
        }
        EXPECT_GT(peak, 0.1);
        EXPECT_LT(worst, 1e-9 * peak);
        // The tables of maxima (displacement, velocity, relative and absolute
        // acceleration) hold the same global extremes.
        const std::size_t n_point = static_cast<std::size_t>(plain.base.parameter.n_point);
        for (std::size_t group = 0; group < 4; ++group) {
            double largest = 0.0;
            for (std::size_t node = 0; node < n_point; ++node)
                for (std::size_t comp = 0; comp < 6; ++comp)
                    largest = std::max(largest, std::abs(plain.state.node_extremes[24 * node + 6 * group + comp]));
            EXPECT_GT(largest, 0.0) << "group " << group;
            for (std::size_t node = 0; node < n_point; ++node)
                for (std::size_t comp = 0; comp < 6; ++comp) {
                    const std::size_t at = 24 * node + 6 * group + comp;
                    EXPECT_NEAR(turned.state.node_extremes[at], plain.state.node_extremes[at], 1e-9 * largest)
                        << "node " << node + 1 << " group " << group << " value " << comp;
                }
        }
    }
}

// The stiffness rows leave out a member matrix's zero terms; every row of
// the product must still be the full 144-term product's sum to the last
// bit: zeros of either sign, rows of unequal length, whole rows of zeros,
// terms that are no finite number, and members that share a pattern.
TEST(MemberStiffnessRows, ProductIsTheFullProductToTheLastBit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case { const char* what; std::vector<double> terms; };   // term (a, b) at a + 12 b; the rest 0
    auto full = [](double seed) {
        std::vector<double> K(144);
        for (int t = 0; t < 144; ++t) K[static_cast<std::size_t>(t)] = std::sin(seed * (t + 1)) * std::pow(10.0, t % 7 - 3);
        return K;
    };
    auto sparse = [&](double seed) {
        std::vector<double> K = full(seed);
        for (int t = 0; t < 144; ++t)
            if ((t * 7) % 5 != 0) K[static_cast<std::size_t>(t)] = t % 2 ? 0.0 : -0.0;
        return K;
    };
    std::vector<double> with_odd_terms = sparse(0.3);
    with_odd_terms[13] = nan;
    with_odd_terms[40] = inf;
    const Case cases[] = {
        {"no zero term", full(0.7)},
        {"zeros of both signs", sparse(1.1)},
        {"every term zero", std::vector<double>(144, -0.0)},
        {"a NaN and an infinity among zeros", with_odd_terms},
    };
    // Each case twice over, the second time with other values on the same
    // pattern, and a third member of the first case's pattern.
    std::vector<double> stiffness;
    for (const Case& c : cases) {
        stiffness.insert(stiffness.end(), c.terms.begin(), c.terms.end());
        for (double t : c.terms) stiffness.push_back(t == 0.0 || t != t ? t : 3.0 * t);
    }
    stiffness.insert(stiffness.end(), cases[0].terms.begin(), cases[0].terms.end());
    const int members = static_cast<int>(stiffness.size() / 144);
    con::MemberStiffnessRows rows;
    rows.build(stiffness, members);
    ASSERT_TRUE(rows.built);
    EXPECT_EQ(rows.width.size(), 4u);   // one pattern per case
    const double xs[2][12] = {{1.5, -2.25, 1e-300, -0.0, 3e5, 7.0, -1e-7, 0.0, 2.0, -9.5, 1e10, 0.125},
                              {-1.0, 0.0, 0.0, 4.0, -0.0, 1e-3, 5.0, -6.0, 1e-12, 8.0, -2e8, 3.0}};
    for (int k = 1; k <= members; ++k) {
        SCOPED_TRACE(testing::Message() << cases[(k - 1) / 2 % 4].what << ", member " << k);
        const auto K = con::mat12(stiffness, k);
        for (const auto& x : xs) {
            double q[12];
            rows.product(k, x, q);
            for (int a = 1; a <= 12; ++a) {
                double sum = 0.0;
                for (int b = 1; b <= 12; ++b) sum += K(a, b) * x[b - 1];
                if (sum != sum) EXPECT_NE(q[a - 1], q[a - 1]) << "row " << a;
                else EXPECT_EQ(std::memcmp(&q[a - 1], &sum, sizeof sum), 0) << "row " << a << ": " << q[a - 1] << " against " << sum;
            }
        }
    }
}

// Members whose terms, or whose end matrices, are alike to the bit keep one
// copy of them; a member one bit apart from its like keeps its own. Every
// member must still read back its own end matrices and give its own full
// product to the bit. The reference counts the distinct blocks by their
// bytes, member against member.
TEST(MemberStiffnessRows, MembersAlikeToTheBitShareOneCopy)
{
    contest::Model base = contest::frame(2, 1, 2);   // columns, beams along x and skewed beams along y
    const int members = base.parameter.n_member;
    std::vector<double>& K = base.stiffness;
    std::vector<double>& T = base.end_axes;
    K[0] = std::nextafter(K[0], 2.0 * K[0]);   // member 1, a column, one bit off the others
    T[18 + 4] = std::nextafter(T[18 + 4], 2.0);   // member 2's Ti, one bit off
    con::MemberStiffnessRows rows;
    rows.build(K, T, members);
    ASSERT_TRUE(rows.built);

    auto alike = [](const double* a, const double* b, std::size_t n) { return std::memcmp(a, b, n * sizeof(double)) == 0; };
    std::size_t own_terms = 0, own_axes = 0;
    int distinct_matrices = 0;
    for (int k = 1; k <= members; ++k) {
        const std::size_t m = static_cast<std::size_t>(k - 1);
        bool seen_k = false, seen_t = false;
        for (std::size_t e = 0; e < m; ++e) {
            seen_k = seen_k || alike(K.data() + 144 * e, K.data() + 144 * m, 144);
            seen_t = seen_t || alike(T.data() + 18 * e, T.data() + 18 * m, 18);
        }
        if (!seen_k) {
            ++distinct_matrices;
            own_terms += 12u * rows.width[static_cast<std::size_t>(rows.pattern[m])];
        }
        if (!seen_t) own_axes += 18;
        EXPECT_TRUE(alike(rows.end_axes(k), T.data() + 18 * m, 18)) << "member " << k;
    }
    EXPECT_LT(distinct_matrices, members / 2);   // three kinds of member and the one changed
    EXPECT_EQ(rows.values.size(), own_terms);
    EXPECT_EQ(rows.axes.size(), own_axes);
    EXPECT_NE(rows.value_start[0], rows.value_start[1]);   // members 1 and 2: columns, 1 changed

    const double x[12] = {1.5, -2.25, 1e-3, -0.0, 3e-2, 7.0, -1e-7, 0.0, 2.0, -9.5, 1e-1, 0.125};
    for (int k = 1; k <= members; ++k) {
        const auto Kk = con::mat12(K, k);
        double q[12];
        rows.product(k, x, q);
        for (int a = 1; a <= 12; ++a) {
            double sum = 0.0;
            for (int b = 1; b <= 12; ++b) sum += Kk(a, b) * x[b - 1];
            EXPECT_EQ(std::memcmp(&q[a - 1], &sum, sizeof sum), 0) << "member " << k << ", row " << a;
        }
    }
}

// A step's member forces, their "stsp_d" records and their envelope come
// from one pass over the members with the stiffness rows; the same frame
// stepped through the three routines in turn with the full matrices must
// give the same forces, envelope and file to the last bit, with and
// without axes of the nodes' own, member masses and an output interval.
TEST(MemberStiffnessRows, OnePassGivesTheForcesRecordsAndEnvelopeOfTheRoutinesInTurn)
{
    struct Case { const char* what; int local_systems, load_mass, iwstp; };
    const Case cases[] = {
        {"global axes, every step written", 0, 0, 1},
        {"three nodes with axes of their own, member masses", 3, 1, 1},
        {"every third step written", 0, 0, 3},
    };
    const int steps = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroundRun one, turns;
        make_ground_run(one, c.local_systems, c.load_mass, 0.9, 0.002, steps);
        make_ground_run(turns, c.local_systems, c.load_mass, 0.9, 0.002, steps);
        for (GroundRun* g : {&one, &turns}) {
            int status = -1;
            con::BUILD_EFFECTIVE_MATRIX_CON(2, g->model, g->state, g->base.parameter, g->p, g->record, status);
            ASSERT_EQ(status, 0);
        }
        const int n_member = one.base.parameter.n_member;
        ASSERT_TRUE(one.state.stiffness_rows.built);
        // The frame's beams along x lie on the global axes, those along y do not.
        EXPECT_LT(one.state.stiffness_rows.values.size(), 144u * static_cast<std::size_t>(n_member));
        EXPECT_GT(one.state.stiffness_rows.width.size(), 1u);
        turns.state.stiffness_rows = con::MemberStiffnessRows{};

        std::string files[2];
        con::ResultUnits units[2];
        for (int r = 0; r < 2; ++r) {
            files[r] = (testkit::scratch() / ("stsp_d_" + std::to_string(r))).string();
            units[r].open[4] = 1;
            units[r].kind[4] = 40;
            units[r].unit[4] = 15 + r;
            recio::open(15 + r, files[r], {recio::Status::Replace, recio::Form::Unformatted, recio::Access::Write, false});
        }
        for (int i = 1; i <= steps; ++i) {
            for (int r = 0; r < 2; ++r) {
                GroundRun* g = r == 0 ? &one : &turns;
                double max_disp = 0.0;
                int max_node = 0, status = -1;
                con::NEWMARK_STEP_CON(i, g->model, g->state, g->base.parameter, g->p, g->record, units[r], c.iwstp,
                                      max_disp, max_node, status);
                ASSERT_EQ(status, 0);
            }
            for (int k = 1; k <= n_member; ++k)
                ASSERT_EQ(std::memcmp(one.model.members(k).forces.data(), turns.model.members(k).forces.data(),
                                      18 * sizeof(double)), 0)
                    << "step " << i << ", member " << k;
        }
        recio::close(15);
        recio::close(16);
        double largest = 0.0;
        for (double f : one.model.members(1).forces) largest = std::max(largest, std::abs(f));
        EXPECT_GT(largest, 0.0);
        EXPECT_EQ(one.state.member_envelope, turns.state.member_envelope);
        const std::string written = testkit::read_file(files[0]);
        // Two points per member, records of a code and seven reals framed by their lengths.
        EXPECT_EQ(written.size(), static_cast<std::size_t>(steps / c.iwstp) * 2u * 40u * static_cast<std::size_t>(n_member));
        EXPECT_TRUE(written == testkit::read_file(files[1]));
    }
}
