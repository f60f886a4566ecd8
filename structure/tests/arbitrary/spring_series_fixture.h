// The wood and RC spring rules of the arbitrary members' spring elements
// called directly, from the state the element's set-up leaves and at the
// deformation imposed, and an elastic segment in series with such a rule:
// its elongation imposed, the series solved for its force. Driven in fine
// sub-steps (slipfix::forces) they are the reference of the spring
// elements' tests, whether through the member's own update or through the
// solvers' drivers; the model and section files below give the solvers'
// runs such members.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "structure/hysteresis/rc_degrading.h"
#include "structure/hysteresis/rc_origin.h"
#include "structure/hysteresis/rc_slip.h"
#include "structure/hysteresis/rc_unloading.h"
#include "structure/hysteresis/slip_box.h"
#include "structure/hysteresis/slip_wood.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"

namespace seriesfix {

// The spring slots 1 .. 10 of a row (slot 11, the direction, is set apart).
using Slots = slipfix::Places;

// Rules 21, 25, 26 and 27 called directly from the state the element's set-up
// leaves (state word -1, tangent slot 1), their parameters from the slots
// the element reads; a copy of the function is a copy of the state.
inline slipfix::Spring wood_alone(int rule, const Slots& p)
{
    struct State {
        double K, F, S8 = 0, S9 = 0, S10 = 0;
        std::int32_t state = -1;
        std::array<double, 16> h{};
    };
    return [s = State{p[1], 0.0}, rule, p](double x, double increment) mutable {
        double dx = increment;   // the deformation stays the imposed one
        auto& h = s.h;
        switch (rule) {
        case 21:
            dyn::SLIP_RULE_S_BILINEAR(s.K, s.state, p[1], p[2], p[3], p[6], s.S10, p[4], dx, s.F, h[1], h[2], h[3],
                                      h[4], x, s.S9, s.S8);
            break;
        case 25:
            dyn::SLIP_RULE_BOX(s.K, s.state, p[1], p[2], p[3], p[6], p[4], p[5], p[9], dx, s.F, h[1], h[2], h[3], h[4],
                               h[5], h[6], h[7], h[8], h[9], h[10], h[11], h[12], h[13], h[14], h[15], x, s.S9, s.S8,
                               p[10]);
            break;
        case 26:
            dyn::SLIP_RULE_COMP_ELASTIC_BI(s.K, s.state, p[1], p[2], p[3], p[6], p[7], p[4], dx, s.F, h[1], h[2],
                                           h[3], h[4], h[5], x, s.S9, s.S8);
            break;
        default:
            dyn::SLIP_RULE_COMP_ELASTIC_TRI(s.K, s.state, p[1], p[2], p[3], p[6], p[7], p[4], p[5], p[8], dx, s.F,
                                            h[1], h[2], h[3], h[4], h[5], x, s.S9, s.S8);
            break;
        }
        return s.F;
    };
}

// The RC rules called directly from the state the element's set-up
// leaves (rule state -1), their parameters (slots 2 to 8) as the element
// passes them to the rule; the deformation stays the imposed one, so that
// the origin line runs through the origin and the point where the
// unloading began, and a rule's peaks and secants are taken where the
// series put the spring. Rule 33's strengths are its slots 5 and 6, as
// the element's set-up copies them for a spring without axial force.
inline slipfix::Spring rc_alone(int rule, const Slots& p)
{
    struct State {
        double k, Q = 0, h1 = 0, h2 = 0, h3 = 0, h4 = 0;
        std::int32_t state = -1;
        std::array<double, 16> h{};   // the long history's words h1 .. h15
        double s8 = 0, s9 = 0, s10 = 0, s11 = 0;
    };
    return [s = State{p[2]}, rule, p](double x, double increment) mutable {
        double dx = increment, delta = x;
        auto& h = s.h;
        if (rule == 33) {
            dyn::DEGRADING_TRILINEAR_RULE(s.k, s.state, p[2], p[3], p[4], h[1], h[2], h[3], p[5], s.Q, p[6], h[4],
                                          h[5], h[6], h[7], h[8], s.s9, h[9], s.s8, dx, delta, h[10], s.s11, 0, 0.0,
                                          s.s10);
        } else if (rule == 35) {
            dyn::DEGRADING_TRILINEAR_ASYM_RULE(s.k, s.state, p[2], p[3], p[4], h[1], h[2], h[3], p[5], s.Q, p[6],
                                               p[7], p[8], h[4], h[5], h[6], h[7], h[8], s.s9, h[9], s.s8, dx, delta,
                                               h[10], s.s11, s.s10);
        } else if (rule == 36) {
            dyn::ELASTIC_UNLOADING_RULE(s.k, s.state, p[2], p[3], p[4], p[5], p[6], p[7], h[1], h[2], h[3], s.s9, h[4],
                                        s.s8, s.Q, delta, dx, h[5], h[6]);
        } else if (rule == 37) {
            dyn::RC_SPRING_RULE_37(s.k, s.state, p[2], p[3], p[4], p[5], p[6], dx, s.Q, h[1], h[2], h[3], h[5], h[4],
                                   delta, s.s9, s.s8, p[7]);
        } else if (rule == 38) {
            dyn::ASYM_COMP_SLIP_RULE(s.k, s.state, p[2], p[3], p[4], p[5], p[6], dx, s.Q, delta, s.h1, s.h2, s.h3,
                                     s.h4);
        } else if (rule == 39) {
            dyn::ASYM_TENSION_SLIP_RULE(s.k, s.state, p[2], p[3], p[4], p[5], p[6], dx, s.Q, delta, s.h1, s.h2,
                                        s.h3, s.h4);
        } else {
            int switch_word = 0;
            dyn::ORIGIN_ORIENTED_RULE(s.k, s.state, p[2], p[3], p[4], p[5], s.Q, p[6], p[7], s.h1, s.h2, dx, delta,
                                      s.h3, 0, switch_word);
        }
        return s.Q;
    };
}

// The series of a segment of stiffness ke and the spring, its elongation
// u imposed: each sub-step's spring increment dx solves
// spring(x + dx) = ke (u - x - dx), found between 0 and the sub-step (the
// rules' tangents are not negative) by the Illinois rule on trials of a
// copy of the spring.
struct Series {
    slipfix::Spring spring;
    double ke, x = 0.0, u = 0.0, N = 0.0;
    void to(double ub)
    {
        const double du = ub - u;
        const auto g = [&](double dx) {
            slipfix::Spring trial = spring;
            return trial(x, dx) - ke * (ub - x - dx);
        };
        double a = du * 1e-12, b = du, ga = g(a), gb = g(b);
        int side = 0;
        for (int it = 0; it < 200 && std::abs(b - a) > 1e-15 * std::abs(du); ++it) {
            const double c = (a * gb - b * ga) / (gb - ga), gc = g(c);
            if (gc == 0.0) a = b = c;
            else if ((gc > 0.0) == (gb > 0.0)) {
                b = c;
                gb = gc;
                if (side == -1) ga *= 0.5;
                side = -1;
            } else {
                a = c;
                ga = gc;
                if (side == 1) gb *= 0.5;
                side = 1;
            }
            if (std::abs(gc) < 1e-13 * ke * std::abs(du)) a = b = c;
        }
        const double dx = 0.5 * (a + b);
        N = spring(x, dx);
        x += dx;
        u = ub;
    }
};

// The series as one spring of the elongation: a call moves it from u by
// du and returns its force there (a copy is a copy of its state).
inline slipfix::Spring series_spring(const slipfix::Spring& alone, double ke)
{
    return [s = Series{alone, ke}](double u, double du) mutable {
        s.u = u;
        s.to(u + du);
        return s.N;
    };
}

// The model file of model 51 as an elastic segment over the whole length,
// its far node carrying the j end's freedoms but for the elongation (an
// unknown of its own), then a spring element of kind `kind` (wood or RC)
// of no length to the j end.
inline std::string segment_and_spring_model(int kind)
{
    std::ostringstream s;
    s << "1\nelastic segment and spring element\n1 51\nspring bar\n51 2\n1 " << kind << "\n1.0 0.0\n"
      << "-1 -2 -3 -4 -5 -6\n1 8 9 10 11 12\n-7 -8 -9 -10 -11 -12\n1 2\n0 0 0 0 0 0\n";
    return s.str();
}

// The model file of model 51 as a hinge of no length at the i end (its far
// node carrying the i end's transverse and twisting freedoms, its
// elongation and turns unknowns of their own; display position 1), then
// an elastic segment over the whole length to the j end.
inline std::string hinge_and_segment_model()
{
    return "1\nhinge and elastic segment\n1 51\nhinge bar\n51 2\n4 1\n0.0 1.0\n"
           "-1 -2 -3 -4 -5 -6\n1 2 3 4 1 1\n-7 -8 -9 -10 -11 -12\n1 0\n0 0 0 0 0 0\n";
}

// The section file of section 1, the one spring of kind `kind` and rule
// `code` whose component line holds the nine values of `line`.
inline std::string one_spring_section(int kind, int code, const std::array<double, 9>& line)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 1 " << kind;
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n1 " << code;
    for (const double v : line) s << " " << v;
    s << "\n";
    return s.str();
}

}  // namespace seriesfix
