// The slip rules of the springs called directly, one call per increment,
// from the state their set-up leaves and at the deformation imposed; and
// the forces of such a rule at the ends of a history's coarse steps when
// it is driven in equal sub-steps of each. Where a rule's one call is exact
// on a branch, the fine path is its law, each break it passes costing it at
// most a sub-step's difference of tangents. The tests of the slip rules'
// steps in both solvers take their reference from here.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "structure/dampers/link_springs.h"
#include "structure/hysteresis/shear_sslip.h"
#include "structure/hysteresis/shear_sslip3.h"
#include "structure/hysteresis/slip_box.h"
#include "structure/hysteresis/slip_wood.h"
#include "structure/hysteresis/spring_dispatch.h"
#include "structure/model/model_records.h"

namespace slipfix {

// One spring along one deformation: a call moves it from x by dx and
// returns its force there. The rules alone below hold their state in the
// function itself, so that a copy is a copy of the state.
using Spring = std::function<double(double x, double dx)>;
using Places = std::array<double, 11>;   // places 1 .. 10 at [1] .. [10]

inline dyn::ElementData element(int code, const Places& p)
{
    dyn::ElementData e;
    for (int k = 1; k <= 10; ++k) e.place(k) = p[static_cast<std::size_t>(k)];
    e.NM_TYPE = code;
    return e;
}

// The S-shaped slip rule of one component from its set-up.
inline Spring s_slip_alone(double K1, double K2, double K3, double Q1)
{
    struct State {
        double K, Ks, F, Qp, Qm, Fs, dp, dm, flag;
        std::int32_t state;
    };
    return [=, s = State{K1, 0.0, 0.0, Q1, Q1, 0.0, Q1 / K1, Q1 / K1, 0.0, 10}](double x, double dx) mutable {
        dyn::SHEAR_RULE_STEP(s.K, s.state, K1, K2, K3, s.Ks, Q1, dx, s.F, s.Qp, s.Qm, s.Fs, s.dp, s.dm, x, s.flag);
        return s.F;
    };
}

// The S-shaped slip rule of three breaks (places as the shear spring's
// element, code 26), its y component, by the step given (the shared rule
// or the static solver's own).
using Sslip3Init = void (*)(dyn::ShearSpringState&, const dyn::ElementData&);
using Sslip3Step = void (*)(dyn::ShearSpringState&, double dx, double x);
inline Spring s_slip3_alone(const Places& p, Sslip3Init init, Sslip3Step step)
{
    dyn::ShearSpringState start;
    init(start, element(26, p));
    return [s = start, step](double x, double dx) mutable {
        step(s, dx, x);
        return s.force(1);
    };
}

// The same rule of the dynamic core alone.
inline Spring s_slip3_dyn_alone(const Places& p)
{
    return s_slip3_alone(
        p, [](dyn::ShearSpringState& s, const dyn::ElementData& e) { dyn::SHEAR_RULE_INIT_3(1, e, s); },
        [](dyn::ShearSpringState& s, double dx, double x) { dyn::SHEAR_RULE_SSLIP3_STEP(s, 1, dx, x); });
}

// The slip rules of the link springs' decades 3 to 6 with their parameters
// from the places the decade names, its state words from -1 as the set-up
// leaves them; after each call its stiffness, force and state word.
struct SlipDecade {
    int decade;
    Places p;
    double k, F = 0.0;
    std::int32_t state = -1;
    std::array<double, 18> r{};   // the rule memory, 1-based

    SlipDecade(int rule_decade, const Places& places) : decade(rule_decade), p(places), k(places[1]) {}
    double operator()(double x, double increment)
    {
        // The rule may cut its increment; the deformation stays the imposed.
        double dx = increment;
        switch (decade) {
        case 3:
            dyn::SLIP_RULE_S_TRILINEAR(k, state, p[1], p[2], p[3], p[8], p[10], r[1], p[4], p[5], dx, F, r[2], r[3],
                                       r[4], r[5], r[6], r[7], x, r[8], r[9]);
            break;
        case 4:
            dyn::SLIP_RULE_BOX(k, state, p[1], p[2], p[3], p[7], p[4], p[5], p[9], dx, F, r[1], r[2], r[3], r[4], r[5],
                               r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14], r[15], x, r[16], r[17], p[8]);
            break;
        case 5: dyn::SLIP_RULE_BILINEAR(k, state, p[1], p[2], p[4], dx, F, r[1], r[2], x, r[3], r[4]); break;
        default:
            dyn::SLIP_RULE_TRILINEAR(k, state, p[1], p[2], p[3], p[4], p[5], dx, F, r[1], r[2], x, r[3], r[4]);
            break;
        }
        return F;
    }
};

inline Spring slip_decade_alone(int decade, const Places& p) { return SlipDecade(decade, p); }

// The element forms the dynamic core runs after a step, their y spring
// deformed: a type-8 spring of the code (unit 1) through its state update,
// a type-2 spring of the code through its rule.
using Vec12 = std::array<double, 12>;
inline Vec1<const double> c12(const Vec12& a) { return Vec1<const double>(a.data(), 12); }

inline Spring link_spring(int code, const Places& p)
{
    auto s = std::make_shared<dyn::LinkSpringState>();
    dyn::MemberMatrix K;
    dyn::ELEM_T8_INIT(*s, element(code, p), K);
    return [s](double x, double dx) {
        Vec12 u{}, du{};
        u[7] = x;
        du[7] = dx;
        dyn::LINK_SPRING_STATE_T8(*s, c12(u), c12(du));
        return s->force(2);
    };
}

inline Spring shear_spring(int code, const Places& p)
{
    auto s = std::make_shared<dyn::ShearSpringState>();
    const dyn::ElementData e = element(code, p);
    return [s, e](double x, double dx) {
        Vec12 u{}, du{};
        u[7] = x;
        du[7] = dx;
        dyn::APPLY_SPRING_RULE(e.NM_TYPE, *s, e, dyn::RoModel{}, 1.0, c12(du), c12(u));
        return s->force(1);
    };
}

// A spring (a Spring or a rule alone above) moved from x to `to` in `sub`
// equal sub-steps; its force there.
template <class S>
double sub_steps(S& spring, double x, double to, int sub)
{
    double f = 0.0;
    for (int i = 0; i < sub; ++i) {
        const double a = x + (to - x) * i / sub, b = i + 1 == sub ? to : x + (to - x) * (i + 1) / sub;
        f = spring(a, b - a);
    }
    return f;
}

// The step ends of a history: from 0 through the targets in equal steps of
// at most h a leg.
inline std::vector<double> path(const std::vector<double>& targets, double h)
{
    std::vector<double> ends;
    double x = 0.0;
    for (double t : targets) {
        const int n = static_cast<int>(std::ceil(std::abs(t - x) / h - 1e-12));
        for (int i = 1; i <= n; ++i) ends.push_back(i == n ? t : x + (t - x) * i / n);
        x = t;
    }
    return ends;
}

// The spring's force at each step end, each step from 0 on in sub-steps of
// at most `width` (and at least 4).
inline std::vector<double> fine_forces(Spring spring, const std::vector<double>& ends, double width = 2e-6)
{
    std::vector<double> F;
    double x = 0.0;
    for (double to : ends) {
        const int sub = std::max(4, static_cast<int>(std::ceil(std::abs(to - x) / width)));
        F.push_back(sub_steps(spring, x, to, sub));
        x = to;
    }
    return F;
}

// A history in legs: to `to` in equal steps of `step`. Accumulated, each
// step adds `step` as a driver under displacement control does, and a leg
// ends where they add up to (a return to a peak lands on it as far as the
// sums do); else each leg's steps end on its shares and the last on `to`.
struct Leg {
    double to, step;
};
inline std::vector<double> legs_path(const std::vector<Leg>& legs, bool accumulate)
{
    std::vector<double> ends;
    double x = 0.0;
    for (const Leg& l : legs) {
        const double start = x;
        const int n = static_cast<int>(std::lround(std::abs(l.to - start) / l.step));
        const double s = l.to > start ? l.step : -l.step;
        for (int i = 1; i <= n; ++i) {
            x = accumulate ? x + s : (i == n ? l.to : start + (l.to - start) * i / n);
            ends.push_back(x);
        }
    }
    return ends;
}

// Short steps of h onto the breaks of K1 100, Q1 10, K2 10, Q2 20 (0.1 and
// 1.1) and back to the peaks of both sides after an unloading by `back`:
// 0.05 stays on the elastic line, 0.3 passes zero force (a slip rule's slip
// and its line back to the peak).
inline constexpr double kBacks[] = {0.05, 0.3};
inline std::vector<Leg> peak_returns(double h, double back)
{
    return {{0.1, 0.1},  {1.1, 0.05},   {1.2, h},          {1.2 - back, h},  {1.2, h},
            {1.25, h},   {-1.25, 0.1},  {-1.25 + back, h}, {-1.25, h},       {-1.3, h}};
}

// From rest in equal steps of `step`, each added to the last as a driver
// under displacement control adds it: to P, back by `back`, to P again
// (where the sums land) and on by 0.02; the steps of each leg and their
// ends. The returns of the rules' tests, whose rests past a break lie
// below what a step's shares resolve, with steps of 0.00025, 0.0004 and
// 0.0007: from the second branch back through the slip (P 0.6, back 0.7),
// from the third through the slip and the other side's skeleton (1.2,
// 1.3), and from far out through the slip (2.0, 0.6).
struct Return {
    double P, back;
};
inline constexpr Return kReturns[] = {{0.6, 0.7}, {1.2, 1.3}, {2.0, 0.6}};
inline constexpr double kShortSteps[] = {0.00025, 0.0004, 0.0007};
struct StepPath {
    std::vector<int> legs;        // the steps of each leg
    std::vector<double> signs;    // the sign of each leg's step
    std::vector<double> ends;
};
inline StepPath return_to_peak(double step, Return r)
{
    StepPath p;
    double x = 0.0;
    for (const double to : {r.P, r.P - r.back, r.P, r.P + 0.02}) {
        const int n = static_cast<int>(std::lround(std::abs(to - x) / step));
        const double s = to > x ? step : -step;
        p.legs.push_back(n);
        p.signs.push_back(s > 0.0 ? 1.0 : -1.0);
        for (int i = 0; i < n; ++i) p.ends.push_back(x += s);
    }
    return p;
}

// The spring's force at each step end, each step from 0 on taken in `sub`
// equal sub-steps (1: the steps as they stand).
inline std::vector<double> forces(Spring spring, const std::vector<double>& ends, int sub)
{
    std::vector<double> F;
    double x = 0.0;
    for (double to : ends) {
        F.push_back(sub_steps(spring, x, to, sub));
        x = to;
    }
    return F;
}

// Breaks at 0.1 (K1 100, Q1 10): out and back beyond the first break, a
// partial reversal on the slipping and reloading lines, then beyond the
// old peaks both ways, in steps of up to 3.5 first-break deformations.
inline const std::vector<double> kTargets = {0.6, -0.45, 1.4, -1.4, 0.2, 2.6, -0.7, 3.0, -3.0, 1.0, 3.2};
inline constexpr double kStep = 0.35;
inline constexpr int kSub = 20000;

// The rules' parameters of the tests (places 1 .. 10).
inline const Places kSslip = {0, 100, 10, 1, 10, 10, 1000};
inline const Places kSslip3 = {0, 100, 20, 5, 10, 30, 1000, 0, 0.5, 40, 1};
// 3: E 100, 10, 2, slip 1 (place 8), unloading 50 (place 10); Q 10, 20.
inline const Places kSlipSTri = {0, 100, 10, 2, 10, 20, 500, 0, 1, 0, 50};
// 4: E 100, 10, unloading 50 (place 3), 50 (place 7); Q 10, 20, 5 (place
// 9); slip ratio 100 (place 8).
inline const Places kSlipBox = {0, 100, 10, 50, 10, 20, 500, 50, 100, 5, 0};
inline const Places kSlipBi = {0, 100, 10, 0, 10, 0, 500};
inline const Places kSlipTri = {0, 100, 10, 2, 10, 20, 500};

// The slip rules of the shear springs (codes 25, 26) and the link springs
// (decades 2 to 6) through the dynamic core's element forms (form) and
// called directly (alone). The type-8 set-up gives decade 2 a third
// stiffness of place 2.
struct SlipRow {
    const char* name;
    std::function<Spring()> form, alone;
};
inline std::vector<SlipRow> slip_rows()
{
    const Places sslip_link = {0, 100, 10, 1, 10, 0, 500};
    return {
        {"shear 25, S-shaped slip", [] { return shear_spring(25, kSslip); }, [] { return s_slip_alone(100, 10, 1, 10); }},
        {"link 21, S-shaped slip", [=] { return link_spring(21, sslip_link); },
         [] { return s_slip_alone(100, 10, 10, 10); }},
        {"shear 26, S-shaped slip of three breaks", [] { return shear_spring(26, kSslip3); },
         [] { return s_slip3_dyn_alone(kSslip3); }},
        {"link 31, S-shaped slip trilinear", [] { return link_spring(31, kSlipSTri); },
         [] { return slip_decade_alone(3, kSlipSTri); }},
        {"link 41, box-type slip", [] { return link_spring(41, kSlipBox); },
         [] { return slip_decade_alone(4, kSlipBox); }},
        {"link 51, slip bilinear", [] { return link_spring(51, kSlipBi); }, [] { return slip_decade_alone(5, kSlipBi); }},
        {"link 61, slip trilinear", [] { return link_spring(61, kSlipTri); },
         [] { return slip_decade_alone(6, kSlipTri); }},
    };
}

}  // namespace slipfix
