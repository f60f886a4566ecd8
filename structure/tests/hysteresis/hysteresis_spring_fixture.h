// Shared drivers of the spring hysteresis tests: one spring pushed through a
// deformation protocol step by step, with the invariants every rule keeps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "structure/hysteresis/spring_records.h"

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
                EXPECT_NEAR(w, last, 1e-6 * std::abs(last) + 1e-9) << "cycle " << cycle << " loop not settled";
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
        EXPECT_NEAR(s.s.tangent(1), c.K, 1e-9 * std::abs(c.K));
        if (more) more(s);
    }
}

}  // namespace springs
