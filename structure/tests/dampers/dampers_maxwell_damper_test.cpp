// The Maxwell and oil damper element against independent references: the
// closed-form steady state of a spring and dashpot in series under harmonic
// motion and its energy per cycle, the bilinear law of a relief-valve oil
// damper under steady velocity, the Voigt form as k + c d/dt, the state
// machine as a table, and the filtered velocity against the same filter run
// here.
#include "structure/dampers/maxwell_damper.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/vibration/iir_filter.h"
#include "platform/testkit/testkit.h"

namespace {

using Vec12 = std::array<double, 12>;
Vec1<double> v12(Vec12& a) { return Vec1<double>(a.data(), 12); }
Vec1<const double> c12(const Vec12& a) { return Vec1<const double>(a.data(), 12); }

struct Damper : testing::Test {
    fixture::LogCapture log{testkit::scratch()};
    dyn::NewmarkRecord nm;
    void SetUp() override { dyn::IIR_filter.reset(); }
};

// An element of the Maxwell form with passive relief.
dyn::ElementData oil_damper(double AK, double C0, double C1, double F0, int direction, double kind = 0.0)
{
    dyn::ElementData e;
    e.place(1) = kind;
    e.place(2) = AK;
    e.place(3) = C0;
    e.place(4) = C1;
    e.place(5) = 0.2 * C0;     // C2
    e.place(6) = F0;
    e.place(7) = F0 / C0;      // relief velocity: where C0 reaches F0
    e.place(8) = 0.3 * F0;     // F0X
    e.NM_TYPE = direction;
    return e;
}

// Drives one damper with the relative motion u(t), v(t) of its j end along
// freedom a (i end fixed) for n steps; returns the force history and the
// work of the damper summed from its end forces and increments.
struct Drive {
    std::vector<double> F;
    double work = 0.0;
};
template <class U, class V>
Drive drive(dyn::DamperState& s, const dyn::ElementData& e, int a, const dyn::NewmarkRecord& nm, int n, U u_of,
            V v_of, const dyn::ControlRecord* control = nullptr, int first_work_step = 1)
{
    Drive d;
    dyn::MemberData md;
    double u_prev = u_of(0.0);
    for (int k = 1; k <= n; ++k) {
        const double t = k * nm.dt;
        Vec12 u{}, v{}, F{}, dF{};
        u[a + 5] = u_of(t);
        v[a + 5] = v_of(t);
        dyn::UPDATE_MAXWELL_FORCE(c12(u), c12(v), s, e, a, md, 0, v12(F), v12(dF));
        if (control) {
            Array1<dyn::MemberData> members(1);
            members(1).element_type = 6;
            members(1).nm_element = 1;
            members(1).n_model_type = 1;
            Array1<dyn::ElementData> elements(1, e);
            Array1<dyn::DamperState> states(1, s);
            dyn::UPDATE_DAMPER_STATES(members, 1, *control, elements, states, nm);
            s = states(1);
        }
        if (k >= first_work_step) {
            const double du = u[a + 5] - u_prev;
            d.work += (F[a + 5] + 0.5 * dF[a + 5]) * du;
        }
        u_prev = u[a + 5];
        d.F.push_back(s.F);
        EXPECT_EQ(md.state_block(a), s.F);
        EXPECT_EQ(md.state_block(a + 6), s.F);
    }
    return d;
}

TEST_F(Damper, HarmonicSteadyStateMatchesComplexStiffness)
{
    // k iωc / (k + iωc): the series spring and dashpot. Three ratios of
    // ωc/k around 1, where the damper dissipates most.
    struct Case { double k, c, T; int a; };
    const Case cases[] = {{100.0, 50.0, 0.5, 1}, {200.0, 10.0, 0.2, 2}, {50.0, 40.0, 1.0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k=" << c.k << " c=" << c.c << " T=" << c.T);
        const double w = 2.0 * std::numbers::pi / c.T, U = 2.0;
        const int per_cycle = 4000;
        nm.dt = c.T / per_cycle;
        dyn::ElementData e = oil_damper(c.k, c.c, c.c, 1e9, c.a);
        dyn::DamperState s;
        dyn::SETUP_MAXWELL_DAMPER(e, nm, s, 0);
        const std::complex<double> iwc(0.0, w * c.c), K = c.k * iwc / (c.k + iwc);
        // Ten cycles let the start transient (time constant c/k) die out.
        const int cycles = 12, n = cycles * per_cycle;
        Drive d = drive(s, e, c.a, nm, n, [&](double t) { return U * std::sin(w * t); },
                        [&](double t) { return U * w * std::cos(w * t); }, nullptr, n - per_cycle + 1);
        const double amplitude = std::abs(K) * U;
        for (int k = n - per_cycle + 1; k <= n; k += 97) {
            const double t = k * nm.dt;
            const double ref = std::imag(K * U * std::exp(std::complex<double>(0.0, w * t)));
            EXPECT_NEAR(d.F[k - 1], ref, 2e-5 * amplitude) << "t=" << t;
        }
        // Energy per cycle: π U² Im K.
        const double E = std::numbers::pi * U * U * std::imag(K);
        EXPECT_NEAR(d.work, E, 1e-5 * E);
    }
}

TEST_F(Damper, ReliefValveFollowsBilinearLawUnderSteadyVelocity)
{
    // Once the spring has settled, the dashpot carries the whole velocity:
    // F = C0 v below the relief velocity F0/C0, F0 + C1 (v - F0/C0) above it,
    // in both directions.
    dyn::ControlRecord control;
    control.IANAL = 9;
    nm.dt = 0.002;
    struct Case { double v; };
    const double AK = 500.0, C0 = 20.0, C1 = 2.0, F0 = 100.0;
    for (double v : {1.0, 4.0, 6.0, 12.0, -7.5, -3.0}) {
        SCOPED_TRACE(testing::Message() << "v=" << v);
        dyn::ElementData e = oil_damper(AK, C0, C1, F0, 1);
        dyn::DamperState s;
        dyn::SETUP_MAXWELL_DAMPER(e, nm, s, 0);
        Drive d = drive(s, e, 1, nm, 2000, [&](double t) { return v * t; }, [&](double) { return v; }, &control);
        const double vr = F0 / C0;
        const double ref = std::abs(v) <= vr ? C0 * v : std::copysign(F0 + C1 * (std::abs(v) - vr), v);
        EXPECT_REAL_NEAR(d.F.back(), ref, 1e-6);
        EXPECT_EQ(s.state_code, std::abs(v) <= vr ? 0 : (v > 0 ? 1 : 2));
    }
}

TEST_F(Damper, StateTransitionTable)
{
    // One transition per row: code before, indicator d, filtered velocities
    // (now, before), force, lag -> code after, ramp counter after, current
    // coefficient. V = F0/C0 = 5 kine, F0 = 100 kN, F0X = 30 kN.
    nm.dt = 0.01;
    const double C0 = 20.0, C1 = 2.0, C2 = 4.0;
    struct Row { int kind, from; double d, vf, vf_prev, F; double LT; int n_before; int to, n_after; double c; };
    const Row rows[] = {
        // passive relief (kind 0, and kind 2 which also follows it)
        {0, 0, 5.0, 1, 1, 50, 0, 0, 1, 0, C1},
        {0, 0, -5.0, 1, 1, 50, 0, 0, 2, 0, C1},
        {0, 0, 4.9, 1, -1, 50, 0, 0, 0, 0, C0},     // reversal is no event for a passive damper
        {0, 1, 5.0, 1, 1, 50, 0, 0, 1, 0, C1},
        {0, 1, 4.9, 1, 1, 50, 0, 0, 0, 0, C0},
        {0, 2, -4.9, 1, 1, 50, 0, 0, 0, 0, C0},
        {2, 2, -5.0, 1, 1, 50, 0, 0, 2, 0, C1},
        // semi-active (kind 1)
        {1, 0, 6.0, 1, -1, 50, 0, 0, 1, 0, C1},     // relief before reversal
        {1, 0, 1.0, 1, -1, 50, 0, 0, 3, 0, C2},     // reversal, no lag
        {1, 0, 1.0, -1, 1, -50, 0, 0, 4, 0, C2},
        {1, 0, 1.0, 1, -1, 0.5, 0, 0, 0, 0, C0},    // |F| <= 1 kN: no reversal
        {1, 0, 1.0, 1, -1, 50, 0.035, 0, 5, 1, C0 - 1 * (C0 - C2) / 3},   // LT 3.5 steps: nlag 3
        {1, 0, 1.0, 0, 0, -50, 0.035, 0, 6, 1, C0 - 1 * (C0 - C2) / 3},   // p = 0 counts
        {1, 0, 1.0, 1, -1, 50, 0.005, 0, 3, 0, C2}, // LT below dt: nlag 0
        {1, 1, 6.0, 1, -1, 50, 0, 0, 3, 0, C2},
        {1, 1, 5.0, 1, 1, 50, 0, 0, 0, 0, C0},      // d <= V leaves relief
        {1, 1, 5.1, 1, 1, 50, 0, 0, 1, 0, C1},
        {1, 2, -5.0, 1, 1, 50, 0, 0, 2, 0, C1},     // d > -V needed to leave
        {1, 2, -4.9, 1, 1, 50, 0, 0, 0, 0, C0},
        {1, 3, 0.0, 1, -1, 50, 0.035, 0, 7, 2, C0 - 2 * (C0 - C2) / 3},
        {1, 3, 0.0, 1, 1, 30, 0.035, 0, 0, 0, C0},  // F <= F0X
        {1, 3, 0.0, 1, 1, 31, 0.035, 0, 3, 0, C2},
        {1, 4, 0.0, 1, 1, -30, 0, 0, 0, 0, C0},
        {1, 5, 0.0, 1, 1, 50, 0.035, 1, 5, 2, C0 - 2 * (C0 - C2) / 3},
        {1, 5, 0.0, 1, 1, 50, 0.035, 2, 3, 3, C2},
        {1, 6, 0.0, 1, 1, -50, 0.035, 2, 4, 3, C2},
        {1, 7, 0.0, 1, 1, 50, 0.035, 2, 7, 1, C0 - 1 * (C0 - C2) / 3},
        {1, 7, 0.0, 1, 1, 150, 0.035, 1, 1, 0, C1}, // back above F0: relief
        {1, 7, 0.0, 1, 1, 50, 0.035, 1, 0, 0, C0},
        {1, 8, 0.0, 1, 1, -150, 0.035, 1, 2, 0, C1},
        {1, 7, 0.0, 1, 1, 50, 0.015, 0, 0, -1, C0}, // nlag 1: counter from 0 leaves at once
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " from " << r.from << " d " << r.d << " F " << r.F);
        dyn::ElementData e = oil_damper(1000.0, C0, C1, 100.0, 1, r.kind);
        e.place(5) = C2;
        e.place(10) = r.LT;
        dyn::DamperState s;
        dyn::SETUP_MAXWELL_DAMPER(e, nm, s, 0);
        s.state_code = r.from;
        s.indicator = r.d;
        s.v_filtered = r.vf;
        s.v_filtered_prev = r.vf_prev;
        s.F = r.F;
        s.ramp_count = r.n_before;
        // The current set of the code before; a ramp's is refreshed anyway.
        const dyn::DamperCoefficients before = r.from == 0 ? s.set_c0 : r.from <= 2 ? s.set_c1 : s.set_c2;
        s.alpha = before.alpha;
        s.gamma = before.gamma;
        s.alpha_d = before.alpha_d;
        s.c = r.from == 0 ? C0 : r.from <= 2 ? C1 : r.from <= 4 ? C2 : -1.0;
        s.offset = r.from == 1 ? s.F00 : r.from == 2 ? -s.F00 : 0.0;
        dyn::DAMPER_STATE_STEP(s, e, nm);
        EXPECT_EQ(s.state_code, r.to);
        EXPECT_EQ(s.ramp_count, r.n_after);
        EXPECT_NEAR(s.c, r.c, 1e-12);
        const dyn::DamperCoefficients ref = dyn::DAMPER_COEFFICIENTS(r.c, 1000.0, nm.dt, r.to == 1 || r.to == 2);
        EXPECT_NEAR(s.alpha, ref.alpha, 1e-12);
        EXPECT_NEAR(s.gamma, ref.gamma, 1e-12);
        EXPECT_NEAR(s.alpha_d, ref.alpha_d, 1e-12);
        const double F00 = (1.0 - C1 / C0) * 100.0;
        EXPECT_EQ(s.offset, r.to == 1 ? F00 : r.to == 2 ? -F00 : 0.0);
    }
}

TEST_F(Damper, LinearAnalysisKeepsTheFirstCoefficient)
{
    dyn::ControlRecord control;
    control.IANAL = 8;
    nm.dt = 0.002;
    dyn::ElementData e = oil_damper(500.0, 20.0, 2.0, 100.0, 1);
    dyn::DamperState s;
    dyn::SETUP_MAXWELL_DAMPER(e, nm, s, 0);
    Drive d = drive(s, e, 1, nm, 2000, [](double t) { return 12.0 * t; }, [](double) { return 12.0; }, &control);
    EXPECT_EQ(s.state_code, 0);
    EXPECT_NEAR(d.F.back(), 20.0 * 12.0, 1e-6 * 240.0);
}

TEST_F(Damper, HistoryForceCompletesTheRecurrence)
{
    // Inside a step the damper is alpha times the end-of-step velocity plus
    // the history force: their sum is the force the update then forms.
    nm.dt = 0.01;
    dyn::ElementData e = oil_damper(300.0, 15.0, 3.0, 40.0, 3);
    dyn::DamperState s;
    dyn::SETUP_MAXWELL_DAMPER(e, nm, s, 0);
    s.F = 12.0;
    s.v_prev = 1.5;
    s.state_code = 1;
    s.alpha = s.set_c1.alpha;
    s.gamma = s.set_c1.gamma;
    s.alpha_d = s.set_c1.alpha_d;
    s.offset = s.F00;
    s.c = 3.0;
    Vec12 h{};
    int flag = -1;
    dyn::DAMPER_HISTORY_FORCE_CHECKED(e, s, v12(h), 3, flag);
    EXPECT_EQ(flag, 1);
    for (int k = 1; k <= 12; ++k) {
        if (k != 3 && k != 9) { EXPECT_EQ(h[k - 1], 0.0); }
    }
    EXPECT_EQ(h[2], -h[8]);
    const double v_new = 2.25;
    Vec12 u{}, v{}, F{}, dF{};
    v[8] = v_new;
    dyn::MemberData md;
    const double predicted = s.alpha * v_new + h[8];
    dyn::UPDATE_MAXWELL_FORCE(c12(u), c12(v), s, e, 3, md, 0, v12(F), v12(dF));
    EXPECT_NEAR(s.F, predicted, 1e-12);
    dyn::MemberMatrix A;
    dyn::SPRING_DOF_MATRIX(s, A, 3);
    EXPECT_EQ(A(3, 3), s.alpha);
    EXPECT_EQ(A(9, 3), -s.alpha);

    dyn::ElementData voigt = e;
    voigt.place(13) = 1.0;
    h.fill(7.0);
    dyn::DAMPER_HISTORY_FORCE_CHECKED(voigt, s, v12(h), 3, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(h[2], 7.0);
}

TEST_F(Damper, VoigtFormIsSpringPlusDashpotInTheSameFreedoms)
{
    // For every direction code the member force K u + C v equals k Δu + c Δv
    // in the code's freedoms and nothing elsewhere.
    struct Row { int code; std::vector<int> freedoms; };
    const Row rows[] = {{1, {1}}, {2, {2}}, {3, {3}}, {4, {2, 3}}, {5, {5}}, {6, {6}}};
    const double k = 80.0, c = 6.0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code);
        dyn::ElementData e = oil_damper(k, c, c, 10.0, r.code);
        e.place(13) = 1.0;
        dyn::MemberData md;
        dyn::MemberMatrix K, C;
        dyn::DamperState s;
        dyn::SETUP_MAXWELL_DAMPER(e, nm, s, 0);
        dyn::ELEM_T6_INIT(md, e, K);
        dyn::COUPLED_DAMPING_T6(md, e, s, C, e.NM_TYPE);
        Vec12 u{}, v{};
        for (int i = 0; i < 12; ++i) {
            u[i] = std::sin(1.0 + 2.3 * i);
            v[i] = std::cos(0.4 + 1.7 * i);
        }
        for (int i = 1; i <= 12; ++i) {
            double f = 0.0;
            for (int j = 1; j <= 12; ++j) f += K(i, j) * u[j - 1] + C(i, j) * v[j - 1];
            const int dof = i <= 6 ? i : i - 6;
            double ref = 0.0;
            for (int q : r.freedoms)
                if (q == dof) {
                    const double du = u[q + 5] - u[q - 1], dv = v[q + 5] - v[q - 1];
                    ref = (i <= 6 ? -1.0 : 1.0) * (k * du + c * dv);
                }
            EXPECT_NEAR(f, ref, 1e-12) << "row " << i;
        }
    }
}

TEST_F(Damper, MaxwellMatricesActInTheDampersFreedom)
{
    nm.dt = 0.01;
    for (int a = 1; a <= 6; ++a) {
        dyn::ElementData e = oil_damper(100.0, 10.0, 1.0, 50.0, a);
        dyn::DamperState s;
        dyn::SETUP_MAXWELL_DAMPER(e, nm, s, 0);
        dyn::MemberData md;
        dyn::MemberMatrix K, C, A;
        dyn::ELEM_T6_INIT(md, e, K);
        dyn::COUPLED_DAMPING_T6(md, e, s, C, a);
        dyn::SPRING_DOF_MATRIX(s, A, a);
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) {
                EXPECT_EQ(K(i, j), 0.0);
                EXPECT_EQ(C(i, j), A(i, j)) << a << ": " << i << "," << j;
            }
        EXPECT_NEAR(A(a, a), 10.0 * 100.0 * 0.01 / (20.0 + 1.0), 1e-12);
    }
}

TEST_F(Damper, DampersWithoutAFreedomOrACoefficientAreRefused)
{
    // direction, AK, C0, form -> refused
    struct Row { int code; double AK, C0, form; int status; };
    const Row rows[] = {
        {0, 100, 10, 0, 1}, {7, 100, 10, 0, 1}, {-1, 100, 10, 1, 1}, {12, 100, 10, 1, 1},
        {1, 0, 10, 0, 1}, {1, 100, 0, 0, 1}, {6, -5, 10, 0, 1},
        {1, 100, 10, 0, 0}, {6, 100, 10, 0, 0}, {4, 0, 0, 1, 0},   // a Voigt form may be a plain spring or dashpot
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " AK " << r.AK << " C0 " << r.C0 << " form " << r.form);
        Array1<dyn::MemberData> members(2);
        Array1<dyn::ElementData> elements(2);
        members(1).element_type = 6;
        members(1).nm_element = 1;
        elements(1) = oil_damper(100.0, 10.0, 1.0, 50.0, 2);
        members(2).element_type = 6;
        members(2).nm_element = 2;
        elements(2) = oil_damper(r.AK, r.C0, 1.0, 50.0, r.code);
        elements(2).place(13) = r.form;
        int32_t status = -1;
        dyn::check_damper_data(members, 2, elements, status);
        EXPECT_EQ(status, r.status);
        members(2).inactive = 1;
        dyn::check_damper_data(members, 2, elements, status);
        EXPECT_EQ(status, 0);
    }
}

TEST_F(Damper, FilteredVelocityIsTheDesignedFilterRunOnTheDamper)
{
    nm.dt = 0.01;
    int order = 0, sections = 0, error = -1;
    dyn::DESIGN_IIR_FILTER(0, 0.5, 1.0 / nm.dt, 0.0, 5.0, 7.0, 40.0, order, sections, error, 1);
    ASSERT_EQ(error, 0);
    for (double FT : {1.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "FT=" << FT);
        dyn::ElementData e = oil_damper(100.0, 10.0, 1.0, 50.0, 2, 1.0);
        e.place(9) = FT;
        dyn::DamperState s;
        s.delay.fill(3.0);   // the set-up clears the line
        dyn::SETUP_MAXWELL_DAMPER(e, nm, s, 1);
        EXPECT_EQ(e.place(9), FT);   // the filter-use value stays as read
        EXPECT_EQ(s.kind, 1);
        std::array<double, dyn::IIR_DELAY_LENGTH> line{};
        double prev = 0.0;
        for (int k = 1; k <= 300; ++k) {
            const double vel = std::sin(0.3 * k) + 0.5 * std::sin(2.9 * k);
            Vec12 u{}, v{}, F{}, dF{};
            v[7] = vel;
            dyn::MemberData md;
            dyn::UPDATE_MAXWELL_FORCE(c12(u), c12(v), s, e, 2, md, 1, v12(F), v12(dF));
            double y = vel;
            if (FT != 0.0) dyn::APPLY_IIR_FILTER(2, vel, y, Vec1<double>(line.data(), line.size()));
            EXPECT_EQ(s.v_filtered, y) << k;
            EXPECT_EQ(s.v_filtered_prev, prev) << k;
            prev = y;
        }
    }
}

}  // namespace
