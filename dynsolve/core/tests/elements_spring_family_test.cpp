// The spring family through the element loops and the driver: a one-storey
// mass on a bilinear shear spring under a resonant sine ground motion
// against an independent integration of the same elasto-plastic oscillator
// (average-acceleration Newmark with Newton iterations on the spring's
// bounding-line form), and its energy balance with the hysteretic work; one
// step of SPRING_FAMILY_STEP whose rule ends a branch inside the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "dynsolve/core/elements/spring_family.h"
#include "dynsolve/core/tests/driver_fixture.h"

namespace {

using namespace drv;

struct SpringFamily : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// The storey: m = 1 (980 kN), k1 = 4π² (T = 1 s elastic), yield at 1 cm,
// post-yield stiffness 10 % of k1; the spring member stands vertical under
// the mass, which moves in X only.
constexpr double W = 980.0, H = 300.0;
const double k1 = 4.0 * std::numbers::pi * std::numbers::pi, k3 = 0.1 * k1, Qy = k1 * 1.0;

// The model: element type 2 (M_TYPE 2) with rule code 4, bilinear on both
// shear springs (places 1 k1, 3 k3, 4 Qy; place 6 the axial spring).
Frame storey(int code)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nbilinear storey\n2 1 1 2 0 0\n1 0 0 0 0\n2 0 0 " << H << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    s << "2 " << k1 << " 0 " << k3 << " " << Qy << " 0 1000 0 0 0 0 0 0 0 " << code << "\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    return {s.str(), "1\n2 980 980\n"};
}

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

// The oscillator m ü + f(u) = -m a_g integrated on its own: average
// acceleration, Newton on the end-of-step displacement, the spring as a
// force bounded by the two lines k3 u ± Qy (1 - k3/k1) with elastic slope k1
// between them (kinematic hardening, the bilinear Masing loop).
struct Oscillator {
    double m, u = 0, v = 0, a = 0, f = 0, work = 0;
    double ag_prev = 0;
    // The input as the energy record integrates it (trapezoid of -m a_g v
    // over time) less the work the Newmark step balances (-m times the
    // mean a_g over the step's displacement): the record's quadrature gap.
    double quadrature_gap = 0;
    double force(double u_new, double& tangent) const
    {
        const double c = Qy * (1 - k3 / k1);
        const double trial = f + k1 * (u_new - u);
        tangent = k1;
        if (trial > k3 * u_new + c) { tangent = k3; return k3 * u_new + c; }
        if (trial < k3 * u_new - c) { tangent = k3; return k3 * u_new - c; }
        return trial;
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

TEST_F(SpringFamily, BilinearStoreyFollowsAnIndependentIntegrationAndItsEnergyCloses)
{
    const fs::path dir = scratch();
    Controls c;
    c.analysis = 9;
    c.steps = 640;          // 5 s at dt = 2^-7
    c.ground = 100.0f;      // peak of the sine [gal]
    c.iroop = 10;
    const int cycles = 3;
    const CaseFolder f = write_case(dir, storey(4), c);
    const std::vector<double> wave = sine_wave(c.dt, c.steps, cycles);
    write_wave(dir, wave, c.dt);
    Window w;
    w.setup(f, 9);
    ASSERT_EQ(w.error, 0);
    w.run(128);
    ASSERT_EQ(w.error, 0);
    ASSERT_EQ(w.finished, 1);

    Oscillator ref{W / 980.0};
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

}  // namespace
