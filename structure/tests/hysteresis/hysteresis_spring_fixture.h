// Shared drivers of the spring hysteresis tests: one spring pushed through a
// deformation protocol step by step, the invariants every rule keeps, and
// each rule's driver with the parameters and skeleton its tests use.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "structure/hysteresis/spring_records.h"
#include "structure/hysteresis/rc_degrading.h"
#include "structure/hysteresis/rc_origin.h"
#include "structure/hysteresis/rc_slip.h"
#include "structure/hysteresis/rc_unloading.h"
#include "structure/hysteresis/shear_modified.h"
#include "structure/hysteresis/shear_origin.h"
#include "structure/hysteresis/shear_peak.h"
#include "structure/hysteresis/shear_sslip.h"
#include "structure/hysteresis/shear_sslip3.h"
#include "structure/hysteresis/shear_trilinear.h"
#include "structure/hysteresis/slip_box.h"
#include "structure/hysteresis/slip_wood.h"
#include "platform/testkit/testkit.h"

namespace springs {

// One scalar spring as the tests drive it: step(dx) takes the increment and
// returns the increment the spring's deformation actually moved by (a rule
// may cut or replace it); force() and tangent() read its state.
struct Driven {
    std::function<double(double)> step;
    std::function<double()> force;
    std::function<double()> tangent;
};

struct Point {
    double x, F;
};

// Moves the spring from deformation x toward each target in turn with steps
// of at most h, recording (x, F) after every step. The spring's deformation
// follows the increments it returns; a target counts as reached within 1e-12.
inline std::vector<Point> run(Driven& s, double& x, const std::vector<double>& targets, double h)
{
    std::vector<Point> path{{x, s.force()}};
    for (double t : targets) {
        for (int guard = 0; guard < 100000 && std::abs(t - x) > 1e-12; ++guard) {
            const double want = std::clamp(t - x, -h, h);
            x += s.step(want);
            path.push_back({x, s.force()});
        }
    }
    return path;
}

// Work done on the spring along a path (trapezoids).
inline double work(const std::vector<Point>& p, std::size_t from = 0, std::size_t to = std::size_t(-1))
{
    double w = 0.0;
    to = std::min(to, p.size() - 1);
    for (std::size_t i = from + 1; i <= to; ++i) w += 0.5 * (p[i - 1].F + p[i].F) * (p[i].x - p[i - 1].x);
    return w;
}

// Passivity: the work done on a spring from its relaxed start is never
// negative (it stores what it does not dissipate), and no force is
// infinite or undefined.
inline void expect_passive(const std::vector<Point>& p, double scale)
{
    double w = 0.0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        ASSERT_TRUE(std::isfinite(p[i].F)) << "step " << i;
        w += 0.5 * (p[i - 1].F + p[i].F) * (p[i].x - p[i - 1].x);
        EXPECT_GE(w, -1e-9 * scale) << "step " << i;
    }
}

// Envelope: |F| never exceeds the skeleton at the largest |x| reached so far
// (skeleton(d) for d >= 0, increasing), within `slack`.
inline void expect_inside(const std::vector<Point>& p, const std::function<double(double)>& skeleton,
                          double slack = 1e-12)
{
    double reach = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        reach = std::max(reach, std::abs(p[i].x));
        EXPECT_LE(std::abs(p[i].F), skeleton(reach) * (1.0 + 1e-12) + slack) << "step " << i << " x " << p[i].x;
    }
}

// Trilinear skeleton through (d1, q1) and (d2, q2), slope k3 beyond.
inline double trilinear(double d, double k1, double q1, double k2, double q2, double k3)
{
    const double d1 = q1 / k1, d2 = d1 + (q2 - q1) / k2;
    if (d <= d1) return k1 * d;
    if (d <= d2) return q1 + k2 * (d - d1);
    return q2 + k3 * (d - d2);
}

// A 12-vector of member end values with only the relative component of one
// axis (1 axial, 2 y, 3 z) set, at end j.
inline std::vector<double> ends(int axis, double v)
{
    std::vector<double> e(12, 0.0);
    e[static_cast<std::size_t>(axis + 5)] = v;
    return e;
}

// A shear spring element record with the ten reals given.
inline dyn::ElementData element(std::initializer_list<double> places)
{
    dyn::ElementData e;
    int k = 1;
    for (double v : places) e.place(k++) = v;
    e.M_TYPE = 2;
    return e;
}

}  // namespace springs

namespace springs {

using Form = void (*)(dyn::ShearSpringState&, const dyn::ElementData&, Vec1<const double>, Vec1<const double>);

// A shear spring element driven through one of its rule forms along one
// axis (1 the axial component, 2 y, 3 z). With `predict` the force is first
// advanced by tangent x increment, as the element's end-force routine does
// for the rules that correct it only at a branch change.
struct FormSpring {
    dyn::ShearSpringState s;
    dyn::ElementData el;
    Form form = nullptr;
    int axis = 2;
    bool predict = false;
    double x = 0.0;

    int c() const { return axis == 1 ? 1 : axis - 1; }
    double& F() { return axis == 1 ? s.axial_force : s.force(c()); }
    double step(double dx)
    {
        if (predict) F() += s.tangent(c()) * dx;
        const std::vector<double> du = ends(axis, dx), d = ends(axis, x);
        form(s, el, Vec1<const double>(du), Vec1<const double>(d));
        x += dx;
        return dx;
    }
    Driven driven()
    {
        return {[this](double dx) { return step(dx); }, [this] { return F(); }, [this] { return s.tangent(c()); }};
    }
};

}  // namespace springs

namespace springs {

// Three full cycles between +a and -a from the current deformation, ending
// at +a: the work over each of the last two cycles (a closed loop once the
// rule has settled) is the energy it dissipates, never negative. A rule
// that degrades from cycle to cycle passes settled = false; `slack` admits
// what the trapezoids cannot measure where a rule cuts a step's force.
inline void expect_cycles_dissipate(Driven& s, double& x, double a, double h, bool settled = true,
                                    double slack = 0.0)
{
    run(s, x, {a}, h);
    double last = 0.0;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        const std::vector<Point> p = run(s, x, {-a, a}, h);
        const double w = work(p);
        if (cycle > 1) {
            EXPECT_GE(w, -1e-9 * std::abs(a * p.back().F) - slack) << "cycle " << cycle;
            if (settled && cycle == 3) {
                EXPECT_REAL_NEAR_ABS(w, last, 1e-6, 1e-9) << "cycle " << cycle << " loop not settled";
            }
        }
        last = w;
    }
}

// A small cycle inside the elastic range stays on the initial stiffness.
inline void expect_elastic_cycle(Driven& s, double& x, double a, double k1, double h)
{
    const std::vector<Point> p = run(s, x, {a, -a, a, 0.0}, h);
    for (const Point& q : p) EXPECT_NEAR(q.F, k1 * q.x, 1e-9 * k1 * a) << "x " << q.x;
    EXPECT_NEAR(s.tangent(), k1, 1e-12 * k1);
}

}  // namespace springs

namespace springs {

// One row of a shear spring protocol table: the targets of the y spring,
// and its force, state and tangent at the end.
struct FormCase {
    const char* name;
    std::vector<double> targets;
    double F;
    std::int32_t state;
    double K;
    double h = 0.05;
};

// Runs every row on a fresh spring from `make` and checks the end state;
// `more` adds the checks of the table (for example the spring a form leaves
// alone).
inline void expect_form_cases(const std::function<FormSpring()>& make, const std::vector<FormCase>& cases,
                              const std::function<void(const FormSpring&)>& more = nullptr)
{
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        FormSpring s = make();
        Driven d = s.driven();
        double x = 0.0;
        run(d, x, c.targets, c.h);
        EXPECT_NEAR(s.s.force(1), c.F, 1e-9);
        EXPECT_EQ(s.s.state(1), c.state);
        EXPECT_REAL_NEAR(s.s.tangent(1), c.K, 1e-9);
        if (more) more(s);
    }
}

}  // namespace springs

// The rules as their tests drive them: each rule's driver, parameters and
// skeleton, shared by the rule's own tests and the invariants table.

namespace springs::rc_degrading {

struct Degrading {
    bool asym = false;
    double K1 = 100.0, K2 = 20.0, K3 = 1.0;
    double Qc = 10.0, Qy = 30.0, Qc_d = 10.0, Qy_d = 30.0;   // rule 35: upper Qc, Qy; lower Qc_d, Qy_d
    std::int32_t segment2 = 0;
    double axial = 0.0;
    std::int32_t state = -1;
    double k = 0.0, Q = 0.0, delta = 0.0, h[11] = {}, s8 = 0.0, s9 = 0.0, s10 = 0.0, s11 = 0.0;
    double step(double dx)
    {
        if (asym)
            dyn::DEGRADING_TRILINEAR_ASYM_RULE(k, state, K1, K2, K3, h[1], h[2], h[3], Qc, Q, Qy, Qc_d, Qy_d, h[4],
                                               h[5], h[6], h[7], h[8], s9, h[9], s8, dx, delta, h[10], s11, s10);
        else
            dyn::DEGRADING_TRILINEAR_RULE(k, state, K1, K2, K3, h[1], h[2], h[3], Qc, Q, Qy, h[4], h[5], h[6], h[7],
                                          h[8], s9, h[9], s8, dx, delta, h[10], s11, segment2, axial, s10);
        delta += dx;
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return Q; }, [this] { return k; }}; }
};

inline double skeleton(double d) { return trilinear(d, 100.0, 10.0, 20.0, 30.0, 1.0); }

}  // namespace springs::rc_degrading

namespace springs::rc_origin {

struct Origin {
    double K1 = 100.0, K2 = 20.0, K3 = 5.0, Qc = 10.0, Qy = 30.0, Qu = 40.0;
    int irc = 0;
    double k = 0.0, Q = 0.0, h1 = 0.0, h2 = 0.0, h3 = 0.0, delta = 0.0;
    std::int32_t state = -1;
    int switch_word = 0;
    double step(double dx)
    {
        switch_word = 0;   // the caller clears it before each call
        dyn::ORIGIN_ORIENTED_RULE(k, state, K1, K2, K3, Qc, Q, Qy, Qu, h1, h2, dx, delta, h3, irc, switch_word);
        delta += dx;       // the caller adds the increment as returned
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return Q; }, [this] { return k; }}; }
};

// K1 100 to Qc 10, K2 20 to Qy 30 (at 1.1), K3 5 to Qu 40 (at 3.1), then flat.
inline double skeleton(double d)
{
    return d <= 3.1 ? trilinear(d, 100.0, 10.0, 20.0, 30.0, 5.0) : 40.0 + dyn::RC_PLATEAU_STIFFNESS * (d - 3.1);
}

}  // namespace springs::rc_origin

namespace springs::rc_slip {

struct Slip {
    bool tension;   // rule 39, else 38
    double K1, K2, K3, p4, p5;
    std::int32_t state = -1;
    double k = 0.0, Q = 0.0, delta = 0.0, h[5] = {};
    double step(double dx)
    {
        if (tension)
            dyn::ASYM_TENSION_SLIP_RULE(k, state, K1, K2, K3, p4, p5, dx, Q, delta, h[1], h[2], h[3], h[4]);
        else
            dyn::ASYM_COMP_SLIP_RULE(k, state, K1, K2, K3, p4, p5, dx, Q, delta, h[1], h[2], h[3], h[4]);
        delta += dx;
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return Q; }, [this] { return k; }}; }
};

// 38: slip K1 1 over the clearance 0.5, contact K2 100 to Ny 40, then K3 5.
inline Slip comp(double ny = 40.0) { return Slip{false, 1.0, 100.0, 5.0, 0.5, ny}; }
// 39: elastic K1 100 between -Ny 40 and Nslip 20, slip K3 1, yield K2 5.
inline Slip tension() { return Slip{true, 100.0, 5.0, 1.0, 40.0, 20.0}; }

}  // namespace springs::rc_slip

namespace springs::rc_unloading {

// 36: tension Kt_1 100 to Qt_1 10, then Kt_2 10; compression Kc_1 150 to
// Qc_1 -15 (-1: no compression yielding), then Kc_2 5.
struct Unloading {
    double Qc_1 = -15.0;
    std::int32_t state = -1;
    double k = 0.0, Q = 0.0, delta = 0.0, h[7] = {}, s8 = 0.0, s9 = 0.0;
    double step(double dx)
    {
        dyn::ELASTIC_UNLOADING_RULE(k, state, 100.0, 10.0, 10.0, Qc_1, 150.0, 5.0, h[1], h[2], h[3], s9, h[4], s8, Q,
                                    delta, dx, h[5], h[6]);
        delta += dx;
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return Q; }, [this] { return k; }}; }
};

// 37: K1 100 to Fb 10, then K2 20; crossing K4 30; compression Kc 150;
// first Ka 40.
struct Rule37 {
    std::int32_t state = -1;
    double k = 0.0, Q = 0.0, delta = 0.0, h[5] = {}, Ka = 0.0, s8 = 0.0, s9 = 0.0;
    double step(double dx)
    {
        dyn::RC_SPRING_RULE_37(k, state, 100.0, 20.0, 30.0, 150.0, 10.0, dx, Q, h[1], h[2], h[3], Ka, h[4], delta,
                               s9, s8, 40.0);
        delta += dx;
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return Q; }, [this] { return k; }}; }
};

}  // namespace springs::rc_unloading

namespace springs::shear_modified {

inline constexpr double L = 10.0;

// Model words w0 .. w26 at model(1) .. model(27).
inline dyn::RoModel model(std::initializer_list<std::pair<int, double>> words)
{
    dyn::RoModel m;
    for (const auto& [k, v] : words) m(static_cast<std::size_t>(k + 1)) = v;
    return m;
}

// Modified bilinear: γ1 0.5, S 100, R continuous at γ1; damping law.
inline const double S = 100.0, R = 100.0 * std::pow(0.5, 0.7 - 0.47);
inline const dyn::RoModel BI = model({{0, 0.5}, {3, S}, {4, R}, {9, 0.1}, {10, 0.5}, {11, 1.0}, {15, 0.05},
                                     {16, 0.1}, {17, 0.06}, {18, 0.05}, {21, 0.08}, {22, 0.02}, {23, 0.09}});
// Modified R-O: c1 .. c5, rubber area 2 (the element's ninth real).
inline const double C[6] = {0.0, 10.0, 8.0, 3.0, 0.5, 0.03};
inline const dyn::RoModel RO = model({{3, C[1]}, {4, C[2]}, {5, C[3]}, {6, C[4]}, {7, C[5]}});
inline constexpr double AREA = 2.0;

inline double ro_skeleton(double d)
{
    const double v = std::abs(d) / L;
    const double f = AREA * v * (C[1] - C[2] * v + C[3] * v * v - C[4] * v * v * v + C[5] * v * v * v * v);
    return d < 0.0 ? -f : f;
}

inline double bi_skeleton(double d)
{
    const double g = std::abs(d) / L;
    const double f = g <= 0.5 ? L * S * std::pow(g, 0.699999988079071) : L * R * std::pow(g, 0.4699999988079071);
    return d < 0.0 ? -f : f;
}

// A y spring of the given rule; the end-force routine's prediction runs for
// the modified bilinear rule (its force is carried by the tangent).
struct Modified {
    explicit Modified(bool rule_ro) : ro(rule_ro) {}
    bool ro;
    dyn::ShearSpringState s;
    dyn::ElementData el = element({0, 0, 0, 0, 0, 0, 0, 0, AREA});
    double x = 0.0;
    double step(double dx)
    {
        if (!ro) s.force(1) += s.tangent(1) * dx;
        const std::vector<double> du = ends(2, dx), d = ends(2, x);
        if (ro) dyn::SHEAR_RULE_MOD_RO(s, el, RO, L, Vec1<const double>(du), Vec1<const double>(d));
        else dyn::SHEAR_RULE_MOD_BILINEAR(s, el, BI, L, Vec1<const double>(du), Vec1<const double>(d));
        x += dx;
        return dx;
    }
    Driven driven()
    {
        return {[this](double dx) { return step(dx); }, [this] { return s.force(1); }, [this] { return s.tangent(1); }};
    }
};

}  // namespace springs::shear_modified

namespace springs::shear_origin {

// K1 100 to Q1 10, K2 20 to Q2 30 (at 1.1), K3 5 to Q3 40 (at 3.1), then flat.
inline constexpr double K1 = 100.0, K2 = 20.0, K3 = 5.0, Q1 = 10.0, Q2 = 30.0, Q3 = 40.0;
inline constexpr double KF = dyn::ORIGIN_FLAT_STIFFNESS;

inline double skeleton(double d) { return d <= 3.1 ? trilinear(d, K1, Q1, K2, Q2, K3) : Q3 + KF * (d - 3.1); }

inline FormSpring spring(Form form = dyn::SHEAR_RULE_7_Y, double q3 = Q3)
{
    FormSpring s;
    s.el = element({K1, K2, K3, Q1, Q2, 1000.0, q3});
    s.form = form;
    s.s.state(1) = s.s.state(2) = -1;   // as the element set-up marks model 7
    return s;
}

// The rule's curve in closed form, whatever the steps: where the deformation
// reaches the largest magnitude m reached so far the spring is on the
// point-symmetric skeleton; inside it, on the line through the origin and
// the skeleton's point at m (where the last unloading began, or its mirror
// image, since every unloading starts on the skeleton beyond the one
// before). Force and slope at x, m including x; x off the break points.
// The force alone, for any skeleton of positive deformations.
inline double law_force(double x, double m, const std::function<double(double)>& skeleton)
{
    const double a = std::abs(x);
    if (a < m) return skeleton(m) / m * x;
    return x < 0.0 ? -skeleton(a) : skeleton(a);
}
struct LawPoint {
    double force, slope;
};
inline LawPoint law(double x, double m)
{
    const double a = std::abs(x);
    const double slope = a < m ? skeleton(m) / m : (a < Q1 / K1 ? K1 : (a < 1.1 ? K2 : (a < 3.1 ? K3 : KF)));
    return {law_force(x, m, skeleton), slope};
}

// Deformation paths in coarse steps: the legs' ends and the largest step (0:
// one step a leg). Each step passes breaks, the origin line's ends or both.
struct CoarsePath {
    const char* name;
    std::vector<double> ends;
    double h;
};
inline const std::vector<CoarsePath>& coarse_paths()
{
    static const std::vector<CoarsePath> rows = {
        {"from rest past two breaks", {2.0}, 0.0},
        {"from rest past all three breaks, back past the mirror onto the plateau", {4.0, -4.2}, 0.0},
        {"reversal through the mirror onto the mirrored third slope", {2.0, -2.6}, 0.0},
        {"then back past both of the line's ends onto the plateau", {2.0, -2.6, 3.5}, 0.0},
        {"reversal from the plateau, partial", {3.5, 1.0}, 0.0},
        {"reversal from the plateau, through the origin, onto both plateaus", {3.5, 1.0, -4.0, 4.5}, 0.0},
        {"second slope reversed past the mirror and the mirrored second break", {0.5, -1.5}, 0.0},
        {"partial reversal, reloaded past the unloading point", {2.0, 1.0, 2.5}, 0.0},
        {"cycles of growing amplitude in steps of 0.7", {0.9, -1.7, 2.6, -3.4, 4.0, -1.0, 0.3, -4.4}, 0.7},
    };
    return rows;
}

// The step ends of a path from rest.
inline std::vector<double> step_ends(const CoarsePath& path)
{
    std::vector<double> ends;
    double x = 0.0;
    for (double e : path.ends) {
        const int n = path.h > 0.0 ? std::max(1, static_cast<int>(std::ceil(std::abs(e - x) / path.h))) : 1;
        for (int i = 1; i <= n; ++i) ends.push_back(x + (e - x) * i / n);
        x = e;
    }
    return ends;
}

// Drives a spring of `form` along every path and checks each step's end on
// the closed-form curve: the force to 1e-9 of Q3, the stiffness the spring
// keeps for the next step to 1e-9 of K1 (which tells the flat branches' 1e-4
// from any other slope, not its single- from its double-precision value).
inline void expect_steps_end_on_the_law(Form form)
{
    for (const CoarsePath& path : coarse_paths()) {
        SCOPED_TRACE(path.name);
        FormSpring s = spring(form);
        double m = 0.0;
        for (double x : step_ends(path)) {
            SCOPED_TRACE(x);
            s.step(x - s.x);
            m = std::max(m, std::abs(x));
            const LawPoint p = law(x, m);
            EXPECT_NEAR(s.s.force(1), p.force, 1e-9 * Q3);
            EXPECT_NEAR(s.s.tangent(1), p.slope, 1e-9 * K1);
        }
    }
}

}  // namespace springs::shear_origin

namespace springs::shear_peak {

// K1 100, K2 20, K3 5, Q1 10, Q2 30: Dc = 0.1, Dy = 1.1.
inline constexpr double K1 = 100.0, K2 = 20.0, K3 = 5.0, Q1 = 10.0, Q2 = 30.0;

inline double skeleton(double d) { return trilinear(d, K1, Q1, K2, Q2, K3); }

inline FormSpring spring(Form form, double alfa = 0.0, double q2 = Q2)
{
    FormSpring s;
    s.el = element({K1, K2, K3, Q1, q2, 1000.0, alfa});
    s.form = form;
    s.predict = true;
    s.s.tangent(1) = s.s.tangent(2) = K1;
    return s;
}

}  // namespace springs::shear_peak

namespace springs::shear_sslip3 {

// K1 100 to Q1 10, K2 20 to Q2 30 (at 1.1), K3 5 to Q3 40 (at 3.1), K4 1;
// slip Ks 0.5.
inline constexpr double K1 = 100.0, K2 = 20.0, K3 = 5.0, K4 = 1.0, KS = 0.5;
inline constexpr double Q1 = 10.0, Q2 = 30.0, Q3 = 40.0;

inline double skeleton(double d)
{
    return d <= 3.1 ? trilinear(d, K1, Q1, K2, Q2, K3) : Q3 + K4 * (d - 3.1);
}

inline FormSpring spring(Form form = dyn::SHEAR_RULE_SSLIP3_Y)
{
    FormSpring s;
    s.el = element({K1, K2, K3, Q1, Q2, 1000.0, 0.0, KS, Q3, K4});
    s.form = form;
    return s;
}

}  // namespace springs::shear_sslip3

namespace springs::shear_sslip {

// AK_1 100, AK_2 10, slip AK_3 1, Q_1 10: first peaks (0.1, 10) each side.
inline constexpr double K1 = 100.0, K2 = 10.0, K3 = 1.0, Q1 = 10.0;

inline double skeleton(double d) { return d <= 0.1 ? K1 * d : Q1 + K2 * (d - 0.1); }

inline FormSpring spring(Form form = dyn::SHEAR_RULE_SSLIP_Y, int axis = 2, double k2 = K2)
{
    FormSpring s;
    s.el = element({K1, k2, K3, Q1, Q1, 1000.0});
    s.form = form;
    s.axis = axis;
    return s;
}

}  // namespace springs::shear_sslip

namespace springs::shear_trilinear {

// K1 100, K2 20, K3 5, Q1 10, Q2 30: D1 = 0.1, D2 = 0.1 + 20/20 = 1.1.
inline constexpr double K1 = 100.0, K2 = 20.0, K3 = 5.0, Q1 = 10.0, Q2 = 30.0;

inline double skeleton(double d) { return trilinear(d, K1, Q1, K2, Q2, K3); }

inline FormSpring spring(Form form = dyn::SHEAR_RULE_TRILINEAR_Y, int axis = 2, double q2 = Q2)
{
    FormSpring s;
    s.el = element({K1, K2, K3, Q1, q2, 1000.0});
    s.form = form;
    s.axis = axis;
    s.predict = true;   // the end-force routine advances the force first
    // As the element set-up leaves it: AK_1 in the tangents, states 0.
    s.s.tangent(1) = s.s.tangent(2) = K1;
    return s;
}

}  // namespace springs::shear_trilinear

namespace springs::slip_box {

// 25: E_1 100 to Q_1 10, E_2 10 to Q_2 20 (at 1.1), then E_1 / SP = 1;
// unloading E_3 50 with the break Q_3 5; peak-oriented E_4 50.
struct Box {
    double e3 = 50.0;
    std::int32_t state = -1;
    double K = 0.0, F = 0.0, x = 0.0, R[16] = {}, Xp = 0.0, Xm = 0.0;
    double step(double dx)
    {
        dyn::SLIP_RULE_BOX(K, state, 100.0, 10.0, e3, 50.0, 10.0, 20.0, 5.0, dx, F, R[1], R[2], R[3], R[4], R[5],
                           R[6], R[7], R[8], R[9], R[10], R[11], R[12], R[13], R[14], R[15], x, Xp, Xm, 100.0);
        x += dx;
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return F; }, [this] { return K; }}; }
};

inline double box_skeleton(double d) { return d <= 1.1 ? trilinear(d, 100.0, 10.0, 10.0, 20.0, 1.0) : 20.0 + (d - 1.1); }

// 26: E_1 100 to Q_1 10, then E_2 10; slip E_3 1; compression E_4 (Kc);
// unloading E_5 50. 27: E_1 100, E_2 10 to Q_2 20, E_3 2; slip E_4 1;
// unloading E_5 50; compression E_6 (Kc).
struct CompElastic {
    bool tri;
    double kc;
    std::int32_t state = -1;
    double K = 0.0, F = 0.0, x = 0.0, Pp = 0.0, C = 0.0, Fs = 0.0, Ks = 0.0, code = 0.0, dp = 0.0, c = 0.0;
    double step(double dx)
    {
        if (tri)
            dyn::SLIP_RULE_COMP_ELASTIC_TRI(K, state, 100.0, 10.0, 2.0, 1.0, 50.0, 10.0, 20.0, kc, dx, F, Ks, Pp, C,
                                            Fs, code, x, dp, c);
        else
            dyn::SLIP_RULE_COMP_ELASTIC_BI(K, state, 100.0, 10.0, 1.0, kc, 50.0, 10.0, dx, F, Pp, C, Fs, Ks, code,
                                           x, dp, c);
        x += dx;
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return F; }, [this] { return K; }}; }
};

}  // namespace springs::slip_box

namespace springs::slip_wood {

// One wood spring with its records, as the wood-spring element keeps them.
struct Wood {
    int number;
    double E[7] = {};          // E_1 .. E_6 at E[1] .. E[6]
    double Q_1 = 0.0, Q_2 = 0.0;
    std::int32_t state = -1;   // as the set-up leaves it
    double K = 0.0, F = 0.0, x = 0.0;
    double R[16] = {};         // rule memory R1 .. R15
    double S8 = 0.0, S9 = 0.0, S10 = 0.0;

    double step(double dx)
    {
        switch (number) {
        case 21:
            dyn::SLIP_RULE_S_BILINEAR(K, state, E[1], E[2], E[3], E[4], S10, Q_1, dx, F, R[1], R[2], R[3], R[4], x,
                                      S9, S8);
            break;
        case 22:
            dyn::SLIP_RULE_S_TRILINEAR(K, state, E[1], E[2], E[3], E[4], E[5], S10, Q_1, Q_2, dx, F, R[1], R[2],
                                       R[3], R[4], R[5], R[6], x, S9, S8);
            break;
        case 23:
            dyn::SLIP_RULE_BILINEAR(K, state, E[1], E[2], Q_1, dx, F, R[1], R[2], x, S9, S8);
            break;
        default:
            dyn::SLIP_RULE_TRILINEAR(K, state, E[1], E[2], E[3], Q_1, Q_2, dx, F, R[1], R[2], x, S9, S8);
            break;
        }
        x += dx;   // the element adds the increment the rule returned
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return F; }, [this] { return K; }}; }
};

// 21: E_1 100 to Q_1 10, E_2 10; slip E_3 1; unloading E_4 50.
inline Wood s_bilinear() { Wood w{21}; w.E[1] = 100; w.E[2] = 10; w.E[3] = 1; w.E[4] = 50; w.Q_1 = 10; return w; }
// 22: E_1 100 to 10, E_2 10 to Q_2 20 (at 1.1), E_3 2; slip E_4 1; unloading E_5 50.
inline Wood s_trilinear()
{
    Wood w{22};
    w.E[1] = 100; w.E[2] = 10; w.E[3] = 2; w.E[4] = 1; w.E[5] = 50; w.Q_1 = 10; w.Q_2 = 20;
    return w;
}
// 23: E_1 100 to 10, E_2 10.
inline Wood bilinear() { Wood w{23}; w.E[1] = 100; w.E[2] = 10; w.Q_1 = 10; return w; }
// 24: E_1 100 to 10, E_2 10 to 20 (at 1.1), E_3 2.
inline Wood trilinear_slip() { Wood w{24}; w.E[1] = 100; w.E[2] = 10; w.E[3] = 2; w.Q_1 = 10; w.Q_2 = 20; return w; }

inline double bi_skeleton(double d) { return d <= 0.1 ? 100.0 * d : 10.0 + 10.0 * (d - 0.1); }
inline double tri_skeleton(double d) { return trilinear(d, 100.0, 10.0, 10.0, 20.0, 2.0); }

}  // namespace springs::slip_wood
