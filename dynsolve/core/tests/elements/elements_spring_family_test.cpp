// The spring family through the element loops and the driver: one member
// of each kind along a prescribed history against its rule's loop worked
// by hand; a one-storey mass on a bilinear shear spring, and on a bearing of
// 16 bilinear springs, under a resonant sine ground motion against an
// independent integration of the same elasto-plastic oscillator (average-
// acceleration Newmark with Newton iterations on the springs' bounding-line
// form), with the energy balance holding the hysteretic work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "structure/elements/spring_family.h"
#include "structure/model/model_records.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct SpringFamily : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

using namespace drv::spring_storey;

// The sine ground motion: period 1 s (resonant), peak A, `cycles` periods
// of it then rest, sampled at dt.
std::vector<double> sine_wave(double dt, int samples, int cycles)
{
    std::vector<double> a(std::size_t(samples), 0.0);
    for (int k = 1; k <= samples; ++k)
        if (k * dt <= cycles + 1e-12) a[std::size_t(k - 1)] = std::sin(2 * std::numbers::pi * k * dt);
    return a;
}

void write_wave(const fs::path& dir, const std::vector<double>& a, double dt)
{
    std::ostringstream w;
    w.precision(17);
    w << "sine ground motion\n" << a.size() << " " << dt << "\n";
    for (std::size_t k = 0; k < a.size(); ++k) w << a[k] << (k % 8 == 7 ? "\n" : " ");
    w << "\n";
    write_file(dir / "xeathf.dat", w.str());
}

// One bilinear spring as a force bounded by the two lines k2 x ± Qy (1 -
// k2/k1) with elastic slope k1 between them (kinematic hardening, the
// bilinear Masing loop), from its committed point (x, f).
struct BoundedSpring {
    double k1, k2, Qy, x = 0, f = 0;
    double force(double x_new, double& tangent) const
    {
        const double c = Qy * (1 - k2 / k1);
        const double trial = f + k1 * (x_new - x);
        tangent = k1;
        if (trial > k2 * x_new + c) { tangent = k2; return k2 * x_new + c; }
        if (trial < k2 * x_new - c) { tangent = k2; return k2 * x_new - c; }
        return trial;
    }
};

// The oscillator m ü + f(u) = -m a_g integrated on its own: average
// acceleration, Newton on the end-of-step displacement; f = Σ c_i F_i(c_i u)
// over its springs (one spring with c = 1 for the shear spring, the bearing's
// evenly spread springs for the isolator).
struct Oscillator {
    double m;
    std::vector<BoundedSpring> springs;
    std::vector<double> c;
    double u = 0, v = 0, a = 0, f = 0, work = 0;
    double ag_prev = 0;
    // The input as the energy record integrates it (trapezoid of -m a_g v
    // over time) less the work the Newmark step balances (-m times the
    // mean a_g over the step's displacement): the record's quadrature gap.
    double quadrature_gap = 0;
    double force(double x, double& tangent) const
    {
        double F = 0;
        tangent = 0;
        for (std::size_t i = 0; i < springs.size(); ++i) {
            double t = 0;
            F += c[i] * springs[i].force(c[i] * x, t);
            tangent += c[i] * c[i] * t;
        }
        return F;
    }
    void step(double dt, double ag)
    {
        double x = u + dt * v + dt * dt / 4 * a;   // predictor with a_new = a
        for (int it = 0; it < 50; ++it) {
            double kt = 0;
            const double acc = 4 / (dt * dt) * (x - u - dt * v) - a;
            const double R = m * acc + force(x, kt) + m * ag;
            const double dx = -R / (4 * m / (dt * dt) + kt);
            x += dx;
            if (std::abs(dx) < 1e-13) break;
        }
        double kt = 0;
        const double f_new = force(x, kt);
        for (std::size_t i = 0; i < springs.size(); ++i) {
            springs[i].f = springs[i].force(c[i] * x, kt);
            springs[i].x = c[i] * x;
        }
        const double a_new = 4 / (dt * dt) * (x - u - dt * v) - a;
        work += (f + f_new) / 2 * (x - u);
        const double v_new = v + dt / 2 * (a + a_new);
        quadrature_gap += -m * dt / 2 * (ag_prev * v + ag * v_new) + m * (ag_prev + ag) / 2 * (x - u);
        ag_prev = ag;
        v = v_new;
        a = a_new;
        u = x;
        f = f_new;
    }
};

// The reference of each storey: the shear spring itself, or the bearing's
// 16 springs at 2π i / 16, each with k1 / Σcos², k2 / Σcos², Qy / Σ|cos|.
Oscillator reference_of(int type)
{
    Oscillator o{W / 980.0, {}, {}};
    if (type == 2) {
        o.springs.push_back({k1, k3, Qy});
        o.c.push_back(1.0);
        return o;
    }
    const int n = 16;
    double abs_c = 0, c2 = 0;
    for (int i = 0; i < n; ++i) {
        const double c = std::cos(2 * std::numbers::pi * i / n);
        o.c.push_back(c);
        abs_c += std::abs(c);
        c2 += c * c;
    }
    for (int i = 0; i < n; ++i) o.springs.push_back({k1 / c2, k3 / c2, Qy / abs_c});
    return o;
}

// One member along global x (identity axes) with unknowns 1..12, driven by
// a prescribed history of end increments: the iteration matrix of each step
// is the one the family formed after the step before.
struct OneMember {
    Array1<dyn::NodeData> nodes{2};
    Array1<dyn::MemberData> members{1};
    Array1<dyn::ElementData> elements{1};
    dyn::ModelTypeTable types;
    dyn::ParameterC pc;
    dyn::SpringFamilyStates states;
    dyn::MemberMatrix K;
    std::vector<double> axes = std::vector<double>(18, 0.0);
    std::vector<double> total = std::vector<double>(12, 0.0);
    double energy = 0;
    int32_t IANAL = 9;

    OneMember(int32_t type, const dyn::ElementData& e, int springs = 4)
    {
        dyn::MemberData& md = members(1);
        md.element_type = type;
        md.nm_element = 1;
        md.n_model_type = 1;
        md.node_i = 1;
        md.node_j = 2;
        md.length = 100.0;
        for (int k = 1; k <= 12; ++k) md.end_unknown(k) = k;
        elements(1) = e;
        for (int d : {0, 4, 8, 9, 13, 17}) axes[std::size_t(d)] = 1.0;
        pc.memb = 1;
        types.mss_spring_count = springs;
        int32_t status = -1;
        dyn::INIT_SPRING_ELEMENT(md, e, types, K);
        dyn::SETUP_SPRING_FAMILY(elements, members, pc, types, states, status);
        EXPECT_EQ(status, 0);
    }
    // One converged step with the end increments du (j end minus nothing at
    // the i end: the i end stays).
    void step(const std::vector<double>& du)
    {
        dyn::MemberData& md = members(1);
        const Mat1<const double> L(axes.data(), 3, 3);
        dyn::SPRING_FAMILY_STEP(md, 1, elements(1), states, K, Vec1<const double>(du), Vec1<const double>(du),
                                Vec1<const double>(total), L, L, nodes, IANAL, energy);
        for (std::size_t k = 0; k < 12; ++k) total[k] += du[k];
        dyn::MemberMatrix next;
        if (dyn::SPRING_FAMILY_STIFFNESS(md, 1, elements(1), states, IANAL, Vec1<const double>(total), next)) K = next;
    }
    double force(int k) const { return members(1).state_block(k); }
};

std::vector<double> j_end(int freedom, double value)
{
    std::vector<double> du(12, 0.0);
    du[std::size_t(freedom + 5)] = value;
    return du;
}

// A step of the prescribed history: the j-end increment and the force and
// tangent the rule's loop gives by hand.
struct Step { double du, force, tangent; };

TEST(SpringFamilySteps, ShearSpringFollowsTheBilinearLoop)
{
    // Code 4 on k1 10, k3 1, Qy 5: the elastic range 2 Qy wide after a
    // reversal, the branches on the lines u ± 4.5. The rule's first step only
    // starts the loop (its force runs elastically); the reversal step unloads
    // on k1 at once (5.4 - 10 x 0.3), the next passes the elastic range's
    // target (-0.1, -4.6) onto the branch.
    dyn::ElementData e;
    e.E = 10.0;  e.A = 1.0;  e.RIX = 5.0;  e.RIZ = 100.0;  e.NM_TYPE = 4;
    OneMember one(2, e);
    const Step steps[] = {
        {0.3, 3.0, 10.0}, {0.4, 5.2, 1.0}, {0.2, 5.4, 1.0}, {-0.3, 2.4, 10.0}, {-1.2, -5.1, 1.0},
    };
    double work = 0, F = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "du " << s.du << " force " << s.force);
        one.step(j_end(2, s.du));
        EXPECT_NEAR(one.force(2), s.force, 1e-12);
        EXPECT_NEAR(one.force(8), s.force, 1e-12);
        EXPECT_NEAR(one.K(2, 2), s.tangent, 1e-12);
        EXPECT_NEAR(one.K(2, 8), -s.tangent, 1e-12);
        EXPECT_NEAR(one.K(1, 1), 100.0, 0.0);
        work += (F + s.force) / 2 * s.du;
        F = s.force;
    }
    EXPECT_NEAR(one.energy, work, 1e-12);
    // The bilinear setting lives in the member's own copy of the
    // parameters: the element record that other members share is as read.
    EXPECT_EQ(one.elements(1), e);
}

TEST(SpringFamilySteps, BilinearTrussStoresTheForceOfItsRule)
{
    // Code 5: k1 = place 8 = 10 (= E A / L'), k2 = place 9 = 1, Ny = place 6
    // = 5. The reversal step unloads on k1 at once (5.4 - 10 x 0.3); the next
    // passes the band's lower edge 5.4 - 10 = -4.6: -4.6 - 0.3 x 1.
    dyn::ElementData e;
    e.E = 100.0;  e.A = 10.0;  e.ASZ = 10.0;  e.AM1 = 1.0;  e.RIZ = 5.0;  e.NM_TYPE = 5;
    OneMember one(3, e);
    const Step steps[] = {
        {0.3, 3.0, 10.0}, {0.4, 5.2, 1.0}, {0.2, 5.4, 1.0}, {-0.3, 2.4, 10.0}, {-1.0, -4.9, 1.0},
        {0.0, -4.9, 1.0},   // no elongation: no rule call
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "du " << s.du << " force " << s.force);
        one.step(j_end(1, s.du));
        EXPECT_NEAR(one.force(1), s.force, 1e-12);
        EXPECT_NEAR(one.force(7), s.force, 1e-12);
        EXPECT_NEAR(one.K(1, 1), s.tangent, 1e-12);
    }
    // Codes without an axial rule (0, 7 and on) stay elastic, whatever the
    // elongation, as does any code under analysis code 7.
    for (int32_t code : {0, 7, 9}) {
        e.NM_TYPE = code;
        OneMember elastic(3, e);
        for (double du : {0.3, 0.4, 2.0, -5.0}) elastic.step(j_end(1, du));
        EXPECT_NEAR(elastic.force(1), 10.0 * (0.3 + 0.4 + 2.0 - 5.0), 1e-12) << code;
        EXPECT_EQ(elastic.K(1, 1), 10.0) << code;
    }
}

TEST(SpringFamilySteps, CableGoesSlackAndHoldsNoForce)
{
    // k0 = E A / L' = 1000, k2 = E2 A / L' = 10, tension yield 10, slack
    // below 0.
    dyn::ElementData e;
    e.E = 100000.0;  e.G = 1000.0;  e.A = 1.0;  e.RIX = 10.0;  e.RIY = 0.0;  e.NM_TYPE = 1;
    OneMember one(4, e);
    // (increment, force, tangent): elastic, yielding on k2, unloading on the
    // tangent of the step start, slack below zero force (k 1e-6 k0) and held
    // while the elongation stays short of the slack point, taut again there.
    const Step steps[] = {
        {0.005, 5.0, 1000.0}, {0.010, 10.05, 10.0}, {-0.002, 10.03, 1000.0},
        {-0.02, 0.0, 1000.0 * static_cast<double>(1.0e-6f)}, {0.001, 0.0, 1000.0 * static_cast<double>(1.0e-6f)},
        {0.02, 0.0, 1000.0}, {0.001, 1.0, 1000.0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "du " << s.du << " force " << s.force);
        one.step(j_end(1, s.du));
        EXPECT_NEAR(one.force(1), s.force, 1e-9);
        EXPECT_EQ(one.force(7), one.force(1));
        EXPECT_NEAR(one.K(1, 1), s.tangent, 1e-12 * s.tangent);
    }
    // A cable with rule codes 2 to 6 keeps the force its matrix gives.
    e.NM_TYPE = 3;
    OneMember plain(4, e);
    for (double du : {0.005, 0.010, -0.02}) plain.step(j_end(1, du));
    EXPECT_NEAR(plain.force(1), 1000.0 * (0.005 + 0.010 - 0.02), 1e-9);
}

TEST(SpringFamilySteps, IsolatorSpringsFollowTheBilinearLaw)
{
    // Four springs at 0, 90, 180, 270 degrees: GK1 20, GK2 2, QY 10 give per
    // spring k1 10, k2 1, Qy 5; a shear along y works springs 1 and 3 and the
    // bearing carries twice one spring's force. The reversal at 0.9 (5.4 a
    // spring) unloads on k1 to 2.4; the next step crosses the band's lower
    // edge (-4.6 at -0.1) and ends 0.3 beyond it on k2, at -4.9.
    dyn::ElementData e;
    e.E = 1000.0;  e.G = 20.0;  e.A = 10.0;  e.RIX = 2.0;  e.RIY = 10.0;  e.NM_TYPE = 1;
    OneMember one(5, e, 4);
    EXPECT_NEAR(one.K(2, 2), 20.0, 1e-9);
    EXPECT_NEAR(one.K(1, 1), 1000.0 * 10.0 / 100.0, 1e-9);
    const Step steps[] = {
        {0.3, 6.0, 20.0}, {0.4, 10.4, 2.0}, {0.2, 10.8, 2.0}, {-0.3, 4.8, 20.0}, {-1.0, -9.8, 2.0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "du " << s.du << " force " << s.force);
        one.step(j_end(2, s.du));
        // The directions carry the single-precision 2π: 1e-6 relative.
        EXPECT_NEAR(one.force(2), s.force, 1e-5);
        EXPECT_NEAR(one.force(3), 0.0, 1e-5);
        EXPECT_NEAR(one.K(2, 2), s.tangent, 1e-5);
        EXPECT_NEAR(one.K(3, 3), 20.0, 1e-5);   // springs 2 and 4 untouched
    }
}

TEST_F(SpringFamily, BilinearStoreyFollowsAnIndependentIntegrationAndItsEnergyCloses)
{
    for (int type : {2, 5}) {
        SCOPED_TRACE(type == 2 ? "shear spring" : "isolator");
        reset_all();
        const fs::path dir = scratch() / std::to_string(type);
        fs::create_directories(dir);
        Controls c;
        c.analysis = 9;
        c.steps = 640;          // 5 s at dt = 2^-7
        c.ground = 100.0f;      // peak of the sine [gal]
        c.iroop = 10;
        const int cycles = 3;
        const CaseFolder f = write_case(dir, storey(type), c);
        const std::vector<double> wave = sine_wave(c.dt, c.steps, cycles);
        write_wave(dir, wave, c.dt);
        Window w;
        w.setup(f, 9);
        ASSERT_EQ(w.error, 0);
        w.run(128);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(w.finished, 1);

        Oscillator ref = reference_of(type);
        std::vector<double> u_ref;
        for (int s = 1; s <= c.steps; ++s) {
            ref.step(c.dt, c.ground * wave[std::size_t(s - 1)]);
            u_ref.push_back(ref.u);
        }
        const auto disp = records_of(dir / "disp_d.dat");
        ASSERT_EQ(disp.size(), 2u * c.steps);
        std::vector<double> u;
        for (int s = 1; s <= c.steps; ++s) u.push_back(floats_of(disp[2 * (s - 1) + 1])[0]);

        auto peak = [](const std::vector<double>& x) {
            double p = 0;
            for (double v : x) p = std::max(p, std::abs(v));
            return p;
        };
        // Residual drift: the centre of the free vibration after the motion.
        auto residual = [&](const std::vector<double>& x) {
            const auto first = x.begin() + std::ptrdiff_t((cycles + 0.5) / c.dt);
            const auto [lo, hi] = std::minmax_element(first, x.end());
            return (*lo + *hi) / 2;
        };
        const double peak_ref = peak(u_ref);
        ASSERT_GT(peak_ref, 3.0);   // well past the yield displacement of 1 cm
        EXPECT_NEAR(peak(u), peak_ref, 0.01 * peak_ref);
        const double drift_ref = residual(u_ref);
        ASSERT_GT(std::abs(drift_ref), 0.1);
        EXPECT_NEAR(residual(u), drift_ref, 0.01 * std::abs(drift_ref));

        // Energy: kinetic + element work = input, the element work holding the
        // energy the loops dissipated, as the independent oscillator's ∫ f du.
        std::istringstream in(read_file(dir / "engy_d.dat"));
        std::vector<double> last(7);
        int lines = 0;
        double largest_input = 0;
        for (std::string l; std::getline(in, l); ++lines) {
            for (int k = 0; k < 7; ++k) last[std::size_t(k)] = std::stod(l.substr(16 * k, 16));
            largest_input = std::max(largest_input, std::abs(last[4]));
            EXPECT_NEAR(last[6], last[4] + last[5] - last[2], 1e-6 * largest_input + 1e-12);
        }
        // Balance = input - damping against kinetic + element work: they differ
        // by the quadrature of the input and by the step's restoring force
        // lagging one step where the spring turns onto a new branch (the step
        // is solved with the tangent of its start); both stay within 0.5 %.
        EXPECT_NEAR(last[6] - (last[1] + last[3]), ref.quadrature_gap, 5e-3 * largest_input);
        // The element work holds the hysteretic energy: the independent
        // oscillator's ∫ f du, nearly all of it dissipated.
        EXPECT_NEAR(last[3], ref.work, 5e-3 * ref.work);
    }
}

}  // namespace
