// A one-storey frame with a Maxwell damper brace run through the driver:
// the column top (one unknown in X) with a horizontal damper to a fixed
// point, under a sine ground motion, against an independent fine-step
// Runge-Kutta integration of the two-state system written here
//   m u'' + k u + F = -m a_g(t),   F'/k_d + F/c_d = u',
// the energy balance closed with the damper's work, the implicit pass
// against the linear one, and the damper models the set-up refuses. The
// damper's force reaches the node forces (nofc_d) and the unbalanced forces
// (hing_d) vanish with it, in any direction in plan; two storeys with
// relieving oil dampers follow the dampers' own bilinear law.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;
using namespace drv::column_1s;

using DriverDampers = DriverTest;

const double k_col = 12.0 * E * I / (L * L * L);
// Damper: k_d = 2 k, c_d = k_d / ω (ω c / k = 1 at the column's frequency).
const double k_d = 2.0 * k_col, c_d = k_d / (2.0 * std::numbers::pi);

// The column of the driver tests with a damper member from node 3 (fixed,
// 200 cm away at the top's height) to the top node 2: along X, or at
// plan_angle degrees from X with the top free in X and Y.
Frame damper_frame(const std::string& damper_line, double plan_angle = 0.0)
{
    const double a = plan_angle * std::numbers::pi / 180.0;
    std::ostringstream s;
    s.precision(17);
    s << "1\ndamper frame\n3 2 2 3 0 0\n";
    s << "1 0 0 0 0\n2 0 0 " << L << " 0\n";
    if (plan_angle == 0.0) s << "3 -200 0 " << L << " 0\n";
    else s << "3 " << -200.0 * std::cos(a) << " " << -200.0 * std::sin(a) << " " << L << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n" << (plan_angle == 0.0 ? "2 0 -1" : "2 0 0") << " -1 -1 -1 -1\n";
    s << "3 -1 -1 -1 -1 -1 -1\n";
    s << "1 " << E << " " << E / 2.6 << " 100 0 " << I << " " << I << " 0 0 0 0 0 0 0 0\n";
    s << damper_line << "\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n2 3 2 2 0 0 0 0 0 0 0 0 0\n";
    std::ostringstream m;
    m << "1\n2 " << W << " " << W << "\n";
    return {s.str(), m.str()};
}

// Maxwell form in the member's axial direction, relief far out of reach.
std::string maxwell_line(int direction = 1)
{
    std::ostringstream s;
    s.precision(17);
    s << "6 0 " << k_d << " " << c_d << " " << c_d << " " << c_d << " 1e9 1e9 0 0 0 0 0 0 " << direction;
    return s.str();
}

// A sine ground wave of `period` steps and peak 1 (sample period/4 is the
// peak).
constexpr int kWavePeriod = 96;
void write_sine_wave(const fs::path& dir, float dt, int period = kWavePeriod)
{
    std::ostringstream wave;
    wave.precision(17);
    wave << "sine ground motion\n4000 " << dt << "\n";
    for (int k = 1; k <= 4000; ++k)
        wave << std::sin(2.0 * std::numbers::pi * k / period) << (k % 10 == 0 ? "\n" : " ");
    write_file(dir / "xeathf.dat", wave.str());
}

// Runge-Kutta 4 of y' = f(t, y) from y = 0 over `steps` steps of dt, `sub`
// substeps each: the state at the end of every step.
template <std::size_t N, class F>
std::vector<std::array<double, N>> rk4_steps(F&& f, double dt, int steps, int sub = 200)
{
    using S = std::array<double, N>;
    std::vector<S> out;
    S y{};
    const double h = dt / sub;
    double t = 0.0;
    for (int s = 1; s <= steps; ++s) {
        for (int q = 0; q < sub; ++q) {
            const S k1 = f(t, y);
            S y2, y3, y4;
            for (std::size_t i = 0; i < N; ++i) y2[i] = y[i] + 0.5 * h * k1[i];
            const S k2 = f(t + 0.5 * h, y2);
            for (std::size_t i = 0; i < N; ++i) y3[i] = y[i] + 0.5 * h * k2[i];
            const S k3 = f(t + 0.5 * h, y3);
            for (std::size_t i = 0; i < N; ++i) y4[i] = y[i] + h * k3[i];
            const S k4 = f(t + h, y4);
            for (std::size_t i = 0; i < N; ++i) y[i] += h / 6.0 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
            t += h;
        }
        out.push_back(y);
    }
    return out;
}

struct Reference {
    std::vector<double> u;        // at every step time
    double damper_work = 0.0;     // ∫ F u' dt to the last step
    double u_end = 0.0, v_end = 0.0;
};

// The state (u, v, F) with 200 substeps per step.
Reference integrate(double a_peak, double dt, int steps)
{
    const double m = W / 980.0, wg = 2.0 * std::numbers::pi / (kWavePeriod * dt);
    using S = std::array<double, 4>;   // u, v, F, damper work
    auto f = [&](double t, const S& y) {
        const double ag = a_peak * std::sin(wg * t);
        return S{y[1], (-k_col * y[0] - y[2]) / m - ag, k_d * (y[1] - y[2] / c_d), y[2] * y[1]};
    };
    Reference r;
    const std::vector<S> ys = rk4_steps<4>(f, dt, steps);
    for (const S& y : ys) r.u.push_back(y[0]);
    r.damper_work = ys.back()[3];
    r.u_end = ys.back()[0];
    r.v_end = ys.back()[1];
    return r;
}

// Runs the frame; returns the top's X displacement of every step.
std::vector<double> run_frame(const fs::path& dir, const Frame& frame, const Controls& c, int32_t implicit_on,
                              int32_t* error = nullptr)
{
    reset_all();
    fs::create_directories(dir);
    const CaseFolder f = write_case(dir, frame, c);
    write_sine_wave(dir, c.dt);
    Window w;
    w.setup(f, c.analysis);
    if (error) *error = w.error;
    if (w.error != 0) {
        w.call(99);
        return {};
    }
    w.implicit_on = implicit_on;
    w.run(64);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(w.finished, 1);
    std::vector<double> top;
    const auto disp = records_of(dir / "disp_d.dat");
    for (std::size_t r = 1; r < disp.size(); r += 3) top.push_back(floats_of(disp[r])[0]);
    return top;
}

TEST_F(DriverDampers, MaxwellBraceFollowsTheTwoStateSystem)
{
    Controls c;
    c.steps = 384;   // 3 s at dt = 2^-7
    c.ground = 100.0f;
    const fs::path dir = scratch() / "maxwell";
    const std::vector<double> top = run_frame(dir, damper_frame(maxwell_line()), c, 0);
    ASSERT_EQ(top.size(), std::size_t(c.steps));
    const Reference ref = integrate(c.ground, c.dt, c.steps);
    double peak = 0.0;
    for (double u : ref.u) peak = std::max(peak, std::abs(u));
    ASSERT_GT(peak, 0.5);
    // Average-acceleration Newmark and the trapezoidal damper at ω dt = 0.05
    // against the continuous system: within 1 % of the peak over 3 s.
    for (int s = 1; s <= c.steps; ++s) EXPECT_NEAR(top[s - 1], ref.u[s - 1], 1e-2 * peak) << "step " << s;

    // Energy: balance = kinetic + elements, the damper's work among the
    // elements: ½ k u² of the column plus ∫ F du of the damper.
    std::istringstream in(read_file(dir / "engy_d.dat"));
    std::vector<std::array<double, 7>> lines;
    for (std::string l; std::getline(in, l);) {
        std::array<double, 7> v{};
        for (int k = 0; k < 7; ++k) v[k] = std::stod(l.substr(16 * k, 16));
        lines.push_back(v);
    }
    ASSERT_EQ(lines.size(), std::size_t(c.steps));
    double largest_input = 0.0;
    for (const auto& v : lines) {
        largest_input = std::max(largest_input, std::abs(v[4]));
        EXPECT_NEAR(v[6], v[1] + v[3], 2e-3 * largest_input + 0.5 * std::pow(c.ground * c.dt / 2, 2));
    }
    const auto& last = lines.back();
    EXPECT_EQ(last[2], 0.0);   // no Rayleigh damping, and the damper is no dashpot here
    const double elements_ref = 0.5 * k_col * ref.u_end * ref.u_end + ref.damper_work;
    EXPECT_NEAR(last[3], elements_ref, 0.02 * ref.damper_work);
    EXPECT_GT(ref.damper_work, 0.1 * largest_input);
}

TEST_F(DriverDampers, ImplicitPassMatchesTheLinearPass)
{
    // The same damper frame under analysis 9 solved by the implicit pass at
    // every step, and under the linear analysis 7: one damping rule on both
    // sides of the implicit pass gives the same motion.
    Controls c;
    c.steps = 200;
    c.analysis = 7;
    const fs::path base = scratch();
    const std::vector<double> linear = run_frame(base / "linear", damper_frame(maxwell_line()), c, 0);
    c.analysis = 9;
    const std::vector<double> implicit = run_frame(base / "implicit", damper_frame(maxwell_line()), c, 1);
    ASSERT_EQ(linear.size(), std::size_t(c.steps));
    ASSERT_EQ(implicit.size(), linear.size());
    double peak = 0.0;
    for (double u : linear) peak = std::max(peak, std::abs(u));
    for (std::size_t s = 0; s < linear.size(); ++s) EXPECT_NEAR(implicit[s], linear[s], 1e-5 * peak) << s;
    const std::string log = read_file(base / "implicit" / "DOUTPUT");
    EXPECT_NE(log.find("陰解法による非線形maxwellモデル"), std::string::npos);
}

TEST_F(DriverDampers, VoigtBraceIsADashpotAndSpring)
{
    // The Voigt form with spring k_d and dashpot c_d against the exact
    // damped oscillator m u'' + c u' + (k + k_d) u = -m a_g, integrated here.
    std::ostringstream line;
    line.precision(17);
    line << "6 0 " << k_d << " " << c_d << " 0 0 0 0 0 0 0 0 0 1 1";
    Controls c;
    c.steps = 256;
    const std::vector<double> top = run_frame(scratch() / "voigt", damper_frame(line.str()), c, 0);
    ASSERT_EQ(top.size(), std::size_t(c.steps));
    const double m = W / 980.0, K = k_col + k_d, wg = 2.0 * std::numbers::pi / (kWavePeriod * c.dt);
    double u = 0.0, v = 0.0, t = 0.0, peak = 0.0;
    std::vector<double> ref;
    const int sub = 200;
    const double h = c.dt / sub;
    auto acc = [&](double tt, double uu, double vv) { return (-K * uu - c_d * vv) / m - c.ground * std::sin(wg * tt); };
    for (int s = 1; s <= c.steps; ++s) {
        for (int q = 0; q < sub; ++q) {
            const double a1 = acc(t, u, v);
            const double u2 = u + 0.5 * h * v, v2 = v + 0.5 * h * a1, a2 = acc(t + 0.5 * h, u2, v2);
            const double u3 = u + 0.5 * h * v2, v3 = v + 0.5 * h * a2, a3 = acc(t + 0.5 * h, u3, v3);
            const double u4 = u + h * v3, v4 = v + h * a3, a4 = acc(t + h, u4, v4);
            u += h / 6.0 * (v + 2 * v2 + 2 * v3 + v4);
            v += h / 6.0 * (a1 + 2 * a2 + 2 * a3 + a4);
            t += h;
        }
        ref.push_back(u);
        peak = std::max(peak, std::abs(u));
    }
    for (int s = 1; s <= c.steps; ++s) EXPECT_NEAR(top[s - 1], ref[s - 1], 1e-2 * peak) << "step " << s;
}

TEST_F(DriverDampers, DamperModelsTheSetUpRefuses)
{
    struct Case { const char* what; std::string line; int analysis; int32_t code; };
    const Case cases[] = {
        {"direction 0", maxwell_line(0), 7, dyn::CODE_DAMPER_DATA},
        {"direction 7", maxwell_line(7), 7, dyn::CODE_DAMPER_DATA},
        {"no spring", "6 0 0 10 10 10 1e9 1e9 0 0 0 0 0 0 1", 7, dyn::CODE_DAMPER_DATA},
    };
    const fs::path base = scratch();
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        Controls c;
        c.analysis = cs.analysis;
        int32_t error = -1;
        run_frame(base / cs.what, damper_frame(cs.line), c, 0, &error);
        EXPECT_EQ(error, cs.code);
    }
}

TEST_F(DriverDampers, LinkSpringRunsAsALinearSpring)
{
    // A type-8 spring in X (digit 0) of stiffness k_d under the linear and
    // the geometric analysis (iterative method): the column oscillates at
    // sqrt((k + k_d)/m), undamped, under a constant ground acceleration g
    // from the first step: u = -(g/ω²)(1 - cos ωt), within the Newmark
    // phase error (ω dt = 0.085: 1 % over 1 s). A small ground motion keeps
    // the column's chord rotation, which the geometric analysis follows,
    // below 1e-4.
    std::ostringstream line;
    line.precision(17);
    line << "8 " << k_d << " 0 0 0 0 0 0 0 0 0 0 0 0 0";
    const fs::path base = scratch();
    for (int analysis : {7, 8}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        Controls c;
        c.steps = 128;
        c.analysis = analysis;
        c.ground = 1.0f;
        reset_all();
        const fs::path dir = base / std::to_string(analysis);
        fs::create_directories(dir);
        const CaseFolder f = write_case(dir, damper_frame(line.str()), c);
        Window w;
        w.setup(f, c.analysis);
        ASSERT_EQ(w.error, 0);
        w.run(64);
        ASSERT_EQ(w.finished, 1);
        const double omega = std::sqrt((k_col + k_d) / (W / 980.0)), g = c.ground, dt = c.dt;
        const double u_static = g / (omega * omega);
        const auto disp = records_of(dir / "disp_d.dat");
        ASSERT_EQ(disp.size(), 3u * c.steps);
        for (int s = 1; s <= c.steps; ++s) {
            const double t = s * dt;
            // The ground acceleration ramps from 0 to g over the first step.
            const double exact = -(g / (omega * omega)) *
                                 (1.0 - (std::sin(omega * t) - std::sin(omega * (t - dt))) / (omega * dt));
            EXPECT_NEAR(floats_of(disp[3 * (s - 1) + 1])[0], exact, 1e-2 * u_static) << "step " << s;
        }
    }
}

// The step records of a run, file by file, and one value of them.
struct Records {
    std::vector<std::string> disp, absa, nofc, hing, stsp, vel;
    int members = 0;   // members of the frame
    // Component k (0 x, 1 y, 2 z) of a node file's record of node n at step s.
    static double of(const std::vector<std::string>& file, int count, int s, int n, int k)
    {
        return floats_of(file[std::size_t(count * (s - 1) + n - 1)])[std::size_t(k)];
    }
    // Value k of the first stsp_d record of member mb at step s (two records
    // of a state word and seven reals per member of these frames).
    double member_force(int s, int mb, int k) const { return member_value(s, mb, 1, k); }
    // Value k of stsp_d record `record` (1 or 2) of member mb at step s.
    double member_value(int s, int mb, int record, int k) const
    {
        const std::string& r = stsp[std::size_t(2 * (members * (s - 1) + mb - 1) + record - 1)];
        return floats_of(r.substr(4))[std::size_t(k)];
    }
};

Records run_records(const fs::path& dir, const Frame& frame, const Controls& c, int period, int members)
{
    reset_all();
    fs::create_directories(dir);
    const CaseFolder f = write_case(dir, frame, c);
    write_sine_wave(dir, c.dt, period);
    Window w;
    w.setup(f, c.analysis);
    EXPECT_EQ(w.error, 0);
    if (w.error != 0) {
        w.call(99);
        return {};
    }
    w.run(64);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(w.finished, 1);
    return {records_of(dir / "disp_d.dat"), records_of(dir / "absa_d.dat"), records_of(dir / "nofc_d.dat"),
            records_of(dir / "hing_d.dat"), records_of(dir / "stsp_d.dat"), records_of(dir / "vel_d.dat"),
            members};
}

TEST_F(DriverDampers, MaxwellForceReachesTheNodeForces)
{
    // The top (m = 1) with the damper at angle θ in plan, n = (cos θ, sin θ):
    //   m u'' + k u + F n = -m a_g x̂,   F'/k_d + F/c_d = n·u'.
    // The records against a fine-step integration of it; the node forces
    // against the top's inertia (nofc_d + m a_abs = 0, hing_d = 0) and the
    // anchor's against the damper's own record; and the work of the recorded
    // force over a steady cycle against π ω c_eff X², c_eff the dashpot part
    // of the damper's complex stiffness k_d iωc_d / (k_d + iωc_d).
    struct Case { const char* what; double angle; int analysis; };
    const Case cases[] = {
        {"along X, linear pass", 0.0, 7},
        {"45 degrees in plan, iterative method", 45.0, 9},
    };
    const fs::path base = scratch();
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        Controls c;
        c.analysis = cs.analysis;
        c.steps = 10 * kWavePeriod;   // 7.5 s: the damped motion is steady after 3 s
        const double a = cs.angle * std::numbers::pi / 180.0, nx = std::cos(a), ny = std::sin(a);
        const Records r = run_records(base / cs.what, damper_frame(maxwell_line(), cs.angle), c, kWavePeriod, 2);
        ASSERT_EQ(r.disp.size(), 3u * c.steps);
        ASSERT_EQ(r.nofc.size(), r.disp.size());
        ASSERT_EQ(r.absa.size(), r.disp.size());
        ASSERT_EQ(r.hing.size(), r.disp.size());
        ASSERT_EQ(r.stsp.size(), 4u * c.steps);

        const double m = W / 980.0, wg = 2.0 * std::numbers::pi / (kWavePeriod * c.dt);
        using S = std::array<double, 5>;   // ux, uy, vx, vy, F
        auto f = [&](double t, const S& y) {
            const double ag = c.ground * std::sin(wg * t);
            return S{y[2], y[3], (-k_col * y[0] - y[4] * nx) / m - ag, (-k_col * y[1] - y[4] * ny) / m,
                     k_d * (nx * y[2] + ny * y[3] - y[4] / c_d)};
        };
        const std::vector<S> ref = rk4_steps<5>(f, c.dt, c.steps);
        double u_peak = 0.0, F_peak = 0.0;
        for (const S& y : ref) {
            u_peak = std::max({u_peak, std::abs(y[0]), std::abs(y[1])});
            F_peak = std::max(F_peak, std::abs(y[4]));
        }
        ASSERT_GT(F_peak, 0.2 * k_col * u_peak);
        const double node_peak = peak_of(r.nofc);

        // The damper's force from its anchor's node forces, every step.
        std::vector<double> F(std::size_t(c.steps) + 1, 0.0), e(F.size(), 0.0);
        for (int s = 1; s <= c.steps; ++s) {
            SCOPED_TRACE(testing::Message() << "step " << s);
            const S& y = ref[std::size_t(s - 1)];
            const double ux = Records::of(r.disp, 3, s, 2, 0), uy = Records::of(r.disp, 3, s, 2, 1);
            EXPECT_NEAR(ux, y[0], 2e-2 * u_peak);
            EXPECT_NEAR(uy, y[1], 2e-2 * u_peak);
            const double ax = Records::of(r.nofc, 3, s, 3, 0), ay = Records::of(r.nofc, 3, s, 3, 1);
            F[std::size_t(s)] = -(ax * nx + ay * ny);
            e[std::size_t(s)] = ux * nx + uy * ny;
            EXPECT_NEAR(ax * ny - ay * nx, 0.0, 1e-5 * F_peak);   // no force across the damper
            EXPECT_NEAR(F[std::size_t(s)], y[4], 1e-2 * F_peak);
            EXPECT_NEAR(r.member_force(s, 2, 0), F[std::size_t(s)], 1e-5 * F_peak);
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(Records::of(r.nofc, 3, s, 2, k) + m * Records::of(r.absa, 3, s, 2, k), 0.0,
                            1e-5 * node_peak) << "dir " << k;
                EXPECT_NEAR(Records::of(r.hing, 3, s, 2, k), 0.0, 1e-5 * node_peak) << "dir " << k;
            }
        }

        // The last period of the wave: the work ∮ F de (trapezoidal) and the
        // amplitude X of e (its Fourier component at ω).
        const int first = c.steps - kWavePeriod;
        double work = 0.0, ec = 0.0, es = 0.0;
        for (int s = first + 1; s <= c.steps; ++s) {
            const std::size_t i = std::size_t(s);
            work += 0.5 * (F[i] + F[i - 1]) * (e[i] - e[i - 1]);
            ec += e[i] * std::cos(wg * s * c.dt);
            es += e[i] * std::sin(wg * s * c.dt);
        }
        const double X = 2.0 / kWavePeriod * std::hypot(ec, es);
        const std::complex<double> iwc(0.0, wg * c_d);
        const double c_eff = (k_d * iwc / (k_d + iwc)).imag() / wg;
        const double expected = std::numbers::pi * wg * c_eff * X * X;
        ASSERT_GT(X, 0.1 * u_peak);
        EXPECT_NEAR(work, expected, 1e-2 * expected);
    }
}

// Two storeys of the one-second column (k each, m = 1 at each floor), each
// with a relieving oil damper beside its column: a vertical Maxwell member
// acting in its local z, which for a vertical member is global X.
Frame two_storeys(const std::string& damper_line)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\ntwo storeys with oil dampers\n3 2 4 3 0 0\n";
    s << "1 0 0 0 0\n2 0 0 " << L << " 0\n3 0 0 " << 2 * L << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n3 0 -1 -1 -1 -1 -1\n";
    s << "1 " << E << " " << E / 2.6 << " 100 0 " << I << " " << I << " 0 0 0 0 0 0 0 0\n";
    s << damper_line << "\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n2 2 3 1 0 0 0 0 0 0 0 0 0\n";
    s << "3 1 2 2 0 0 0 0 0 0 0 0 0\n4 2 3 2 0 0 0 0 0 0 0 0 0\n";
    std::ostringstream m;
    m << "2\n2 " << W << " " << W << "\n3 " << W << " " << W << "\n";
    return {s.str(), m.str()};
}

TEST_F(DriverDampers, RelievingOilDampersFollowTheirLaw)
{
    // Each damper: a spring k_d in series with a dashpot whose force is
    // C0 v up to the relief force F0 and F0 + C1 (v - F0/C0) beyond it, so
    // that its dashpot velocity is φ(F) = F/C0 below F0 and
    // F0/C0 + (|F| - F0)/C1 (with the sign of F) above:
    //   F_i' = k_d (d_i' - φ(F_i)),   d_1 = u_1, d_2 = u_2 - u_1,
    //   m u_1'' = -k d_1 + k d_2 - F_1 + F_2 - m a_g,
    //   m u_2'' = -k d_2 - F_2 - m a_g.
    // The structure feels what the damper gives: floor forces in balance
    // with the floors' inertia at every step, and the motion and the damper
    // records on the fine-step integration of these equations.
    const double kd = 4.0 * k_col, C0 = 4.0, C1 = 0.5, F0 = 20.0;
    std::ostringstream line;
    line.precision(17);
    line << "6 0 " << kd << " " << C0 << " " << C1 << " " << C0 << " " << F0 << " " << F0 / C0
         << " 0 0 0 0 0 0 3";
    Controls c;
    c.analysis = 9;           // the dampers' states run from analysis 9 on
    c.dt = 0.00390625f;       // 2^-8 s
    c.steps = 1281;           // 5 s
    const int period = 640;   // 2.5 s, beyond the first mode's 1.6 s
    const Records r = run_records(scratch() / "storeys", two_storeys(line.str()), c, period, 4);
    ASSERT_EQ(r.disp.size(), 3u * c.steps);
    ASSERT_EQ(r.stsp.size(), 8u * c.steps);

    const double m = W / 980.0, wg = 2.0 * std::numbers::pi / (period * c.dt);
    auto phi = [&](double F) {
        const double a = std::abs(F);
        return a <= F0 ? F / C0 : std::copysign(F0 / C0 + (a - F0) / C1, F);
    };
    using S = std::array<double, 6>;   // u1, u2, v1, v2, F1, F2
    auto f = [&](double t, const S& y) {
        const double ag = c.ground * std::sin(wg * t);
        const double d1 = y[0], d2 = y[1] - y[0];
        return S{y[2], y[3], (-k_col * d1 + k_col * d2 - y[4] + y[5]) / m - ag, (-k_col * d2 - y[5]) / m - ag,
                 kd * (y[2] - phi(y[4])), kd * (y[3] - y[2] - phi(y[5]))};
    };
    const std::vector<S> ref = rk4_steps<6>(f, c.dt, c.steps, 100);
    double u_peak = 0.0, F_peak = 0.0;
    for (const S& y : ref) {
        u_peak = std::max({u_peak, std::abs(y[0]), std::abs(y[1])});
        F_peak = std::max({F_peak, std::abs(y[4]), std::abs(y[5])});
    }
    ASSERT_GT(F_peak, 1.4 * F0);   // both ways deep into relief
    const double node_peak = peak_of(r.nofc);
    for (int s = 1; s <= c.steps; ++s) {
        SCOPED_TRACE(testing::Message() << "step " << s);
        const S& y = ref[std::size_t(s - 1)];
        for (int floor = 1; floor <= 2; ++floor) {
            const int node = floor + 1;
            EXPECT_NEAR(Records::of(r.disp, 3, s, node, 0), y[std::size_t(floor - 1)], 1e-2 * u_peak);
            EXPECT_NEAR(Records::of(r.nofc, 3, s, node, 0) + m * Records::of(r.absa, 3, s, node, 0), 0.0,
                        1e-5 * node_peak);
            EXPECT_NEAR(Records::of(r.hing, 3, s, node, 0), 0.0, 1e-5 * node_peak);
            // The damper of storey `floor` is member floor + 2; local z is -X.
            EXPECT_NEAR(-r.member_force(s, floor + 2, 2), y[std::size_t(floor + 3)], 1e-2 * F_peak);
        }
    }
}

TEST_F(DriverDampers, DamperRecordsCarryItsMotion)
{
    // A Maxwell damper's second stsp_d record: dashpot deformation x 1e-5,
    // spring deformation, relative velocity, dashpot velocity x 0.001; its
    // first record F x 0.001 beside the forces. Along the damper's axis n
    // between its ends i and j, from the node files of the same run:
    //   dashpot + spring deformation = n·(u_j - u_i),  velocity = n·(v_j - v_i),
    // the spring deformation F / k_d and the dashpot velocity the dashpot's
    // law at the recorded force (F / C0 below relief, φ(F) above it, see
    // the oil dampers above) away from the steps that cross into or out of
    // relief. One damper with a fixed end, at 45 degrees in
    // plan, and the upper storey's oil damper, whose two ends both move.
    struct Case {
        const char* what;
        Frame frame;
        int analysis, members, member, node_i, node_j, direction;
        std::array<double, 3> n;   // the acting axis in global X, Y, Z
        double kd, C0, C1, F0;     // F0 = 0: no relief
        float dt;
        int steps, period;
    };
    const double r2 = std::sqrt(0.5), kd_oil = 4.0 * k_col, C0 = 4.0, C1 = 0.5, F0 = 20.0;
    std::ostringstream oil;
    oil.precision(17);
    oil << "6 0 " << kd_oil << " " << C0 << " " << C1 << " " << C0 << " " << F0 << " " << F0 / C0
        << " 0 0 0 0 0 0 3";
    const Case cases[] = {
        {"45 degrees in plan", damper_frame(maxwell_line(), 45.0), 9, 2, 2, 3, 2, 1, {r2, r2, 0.0}, k_d, c_d,
         c_d, 0.0, 0.0078125f, 3 * kWavePeriod, kWavePeriod},
        // Local z of a vertical member is -X.
        {"upper oil damper", two_storeys(oil.str()), 9, 4, 4, 2, 3, 3, {-1.0, 0.0, 0.0}, kd_oil, C0, C1, F0,
         0.00390625f, 1281, 640},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        Controls c;
        c.analysis = cs.analysis;
        c.dt = cs.dt;
        c.steps = cs.steps;
        const Records r = run_records(scratch() / cs.what, cs.frame, c, cs.period, cs.members);
        const int nodes = 3;
        ASSERT_EQ(r.disp.size(), std::size_t(nodes * c.steps));
        ASSERT_EQ(r.vel.size(), r.disp.size());
        ASSERT_EQ(r.stsp.size(), std::size_t(2 * cs.members * c.steps));
        auto along = [&](const std::vector<std::string>& file, int s) {
            double x = 0.0;
            for (int k = 0; k < 3; ++k)
                x += cs.n[std::size_t(k)] *
                     (Records::of(file, nodes, s, cs.node_j, k) - Records::of(file, nodes, s, cs.node_i, k));
            return x;
        };
        auto law = [&](double F) {
            const double a = std::abs(F);
            return cs.F0 == 0.0 || a <= cs.F0 ? F / cs.C0 : std::copysign(cs.F0 / cs.C0 + (a - cs.F0) / cs.C1, F);
        };
        // The scales: the largest relative motion in any direction, since the
        // analysis turns member angles through single-precision degrees (a
        // few 1e-6 rad), which mixes that much of the motion across the
        // damper into its own.
        auto across = [&](const std::vector<std::string>& file, int s) {
            double x = 0.0;
            for (int k = 0; k < 3; ++k)
                x += std::pow(Records::of(file, nodes, s, cs.node_j, k) - Records::of(file, nodes, s, cs.node_i, k), 2);
            return std::sqrt(x);
        };
        double u_peak = 0.0, v_peak = 0.0, F_peak = 0.0, spring_peak = 0.0;
        for (int s = 1; s <= c.steps; ++s) {
            u_peak = std::max(u_peak, across(r.disp, s));
            v_peak = std::max(v_peak, across(r.vel, s));
            F_peak = std::max(F_peak, std::abs(r.member_force(s, cs.member, cs.direction - 1)));
        }
        ASSERT_GT(u_peak, 0.1);
        ASSERT_GT(F_peak, 1.0);
        if (cs.F0 != 0.0) {
            ASSERT_GT(F_peak, 1.2 * cs.F0);   // into relief
        }
        for (int s = 1; s <= c.steps; ++s) {
            SCOPED_TRACE(testing::Message() << "step " << s);
            const double F = r.member_force(s, cs.member, cs.direction - 1);
            EXPECT_NEAR(r.member_value(s, cs.member, 1, 3) * 1000.0, F, 1e-5 * F_peak);
            const double dashpot = r.member_value(s, cs.member, 2, 0) * 1.0e5;
            const double spring = r.member_value(s, cs.member, 2, 1);
            spring_peak = std::max(spring_peak, std::abs(spring));
            EXPECT_NEAR(spring, F / cs.kd, 1e-5 * F_peak / cs.kd);
            EXPECT_NEAR(dashpot + spring, along(r.disp, s), 1e-5 * u_peak);
            EXPECT_NEAR(r.member_value(s, cs.member, 2, 2), along(r.vel, s), 1e-5 * v_peak);
            // The damper takes its state for a step from the step before, so
            // a step whose force crosses the relief force runs on the old law.
            const double F_before = s > 1 ? r.member_force(s - 1, cs.member, cs.direction - 1) : 0.0;
            const bool crossing = cs.F0 != 0.0 && (std::abs(F) > cs.F0) != (std::abs(F_before) > cs.F0);
            if (!crossing) {
                EXPECT_NEAR(r.member_value(s, cs.member, 2, 3) * 1000.0, law(F), 1e-4 * v_peak);
            }
            for (int k = 4; k < 7; ++k) EXPECT_EQ(r.member_value(s, cs.member, 2, k), 0.0);
        }
        ASSERT_GT(spring_peak, 0.02 * u_peak);   // the two deformations are told apart
    }
}

}  // namespace
