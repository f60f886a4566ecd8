// structure/hysteresis/shear_peak.cpp
#include "structure/hysteresis/shear_peak.h"

#include <cmath>

namespace dyn {

namespace {

// Moves the y and z shear springs along one of two hysteresis rules over a shared trilinear
// skeleton. The element entry points go through form, which starts the state on the first call and
// then runs the peak or Takeda step for each chosen direction. A step first turns a reversal onto
// its line, then hands over from target to target as far as the end deformation requires, and last
// updates the peaks. Start point, target point, tangent and signed state describe one line between
// them, so a change to one has to keep the others consistent.
enum Word { DB = 1, FB, D0, F0, DMAX, FMAX, DMIN, FMIN, KN, KP };

int magnitude(std::int32_t s) { return s < 0 ? -s : s; }
double side(std::int32_t s) { return s > 0 ? 1.0 : -1.0; }
std::int32_t with_sign(int m, std::int32_t s) { return s > 0 ? m : -m; }

// Skeleton force of branch m (1, 2, 3) at D on the side `sg` (+1, -1).
double skeleton(const SpringParams& p, int m, double sg, double D)
{
    if (m == 1) return p.AK_1 * D;
    // Anchoring each slope at its break point makes the pieces meet. With Q_1 = 10, AK_1 = 10,
    // AK_2 = 5 and Q_2 = 20, ANP is 1 and AQPV is 3, and D = 2 on the positive side gives 10 + 5 *
    // (2 - 1) = 15.
    if (m == 2) return sg * p.Q_1 + p.AK_2 * (D - sg * p.ANP);
    return sg * p.Q_2 + p.AK_3 * (D - sg * p.AQPV);
}

void set_target(ShearSpringState& s, int c, double d, double f)
{
    s.memory(DB, c) = d;
    s.memory(FB, c) = f;
}

// Line of slope K from the start point toward its zero-force point.
void zero_force_target(ShearSpringState& s, int c)
{
    // Start point and tangent must be set beforehand. The target force is an exact 0.0 because the
    // Takeda step tests it to tell a line ending at zero force from one running back to its
    // reversal point. From (-2, -15) at slope 25/3 the target lies at -2 + 1.8 = -0.2.
    set_target(s, c, s.memory(D0, c) - finite_quotient(s.memory(F0, c), s.tangent(c), 0.0), 0.0);
}

// Slope from the start point to the target point. A target on the start's
// deformation has no line; the elastic slope then carries the spring until
// the next step passes the target.
void slope_to_target(ShearSpringState& s, int c)
{
    s.tangent(c) = finite_quotient(s.memory(FB, c) - s.memory(F0, c), s.memory(DB, c) - s.memory(D0, c),
                                   s.params.AK_1);
}

// The comparison is strict: a step ending exactly on the target stays on its branch, and the next
// step in that direction hands over.
bool passed(std::int32_t st, double Dn, double Db) { return st > 0 ? Dn > Db : Dn < Db; }

// The direction of travel picks the side. Force and deformation are stored together, since later
// lines aim at the pair as one point.
void record_peak(ShearSpringState& s, int c, std::int32_t st, double Dn, double V)
{
    if (st > 0 && Dn > s.memory(DMAX, c)) {
        s.memory(DMAX, c) = Dn;
        s.memory(FMAX, c) = V;
    } else if (st <= 0 && Dn < s.memory(DMIN, c)) {
        s.memory(DMIN, c) = Dn;
        s.memory(FMIN, c) = V;
    }
}

void first_call(int flag, ShearSpringState& s, const ElementData& element, bool takeda)
{
    SpringParams& p = s.params;
    if (!s.params_set) {
        p = spring_params(element);
        s.params_set = 1;
    }
    // The repairs run in this order because AK_2 falls back on the repaired AK_1 and both are
    // divisors below. Q_2 = Q_1 gives AQPV = ANP, a second slope of zero length that the step
    // loops pass through.
    if (p.AK_1 <= 0.0) p.AK_1 = 1.0;
    if (p.AK_2 <= 0.0) p.AK_2 = p.AK_1;
    if (p.Q_2 <= p.Q_1) p.Q_2 = p.Q_1;
    p.ANP = p.Q_1 / p.AK_1;
    p.AQPV = p.ANP + (p.Q_2 - p.Q_1) / p.AK_2;
    for (int c = 1; c <= 2; ++c) {
        s.state(c) = 1;
        s.tangent(c) = p.AK_1;
        // Start and target are the two cracking points, so a first step in the negative direction
        // merely swaps them and turns the state to -1.
        set_target(s, c, p.ANP, p.Q_1);
        s.memory(D0, c) = -p.ANP;
        s.memory(F0, c) = -p.Q_1;
        // Peaks begin at the cracking points, which gives the first reversal from the skeleton a
        // point to aim at on the side not yet loaded.
        s.memory(DMAX, c) = p.ANP;
        s.memory(FMAX, c) = p.Q_1;
        s.memory(DMIN, c) = -p.ANP;
        s.memory(FMIN, c) = -p.Q_1;
        if (takeda) {
            s.memory(KN, c) = p.AK_1;
            s.memory(KP, c) = p.AK_1;
        }
    }
    // Only the tangent of the unused direction is cleared. Its state stays 1, which also keeps
    // form from starting the spring again.
    if (flag == 1) s.tangent(2) = 0.0;
    if (flag == 2) s.tangent(1) = 0.0;
}

// Force of the current branch of direction c at Dn.
double branch_value(const ShearSpringState& s, int c, double Dn)
{
    const std::int32_t st = s.state(c);
    const int m = magnitude(st);
    // Skeleton branches are evaluated from the parameters alone; the other states need the start
    // point and tangent of their line to be current.
    if (m <= 3) return skeleton(s.params, m, side(st), Dn);
    return s.memory(F0, c) + s.tangent(c) * (Dn - s.memory(D0, c));
}

void to_skeleton(ShearSpringState& s, int c, int m)
{
    const std::int32_t st = s.state(c);
    const double sg = side(st);
    s.state(c) = with_sign(m, st);
    if (m == 2) {
        s.tangent(c) = s.params.AK_2;
        set_target(s, c, sg * s.params.AQPV, sg * s.params.Q_2);
    } else {
        // The third slope has no end. The old target stays in memory, and the step loops stop at
        // magnitude 3 before comparing with it.
        s.tangent(c) = s.params.AK_3;
    }
}

// Target of the line aiming at the peak of the side of travel, from the
// passed point as its start.
void line_to_peak(ShearSpringState& s, int c)
{
    const bool up = s.state(c) > 0;
    // The start point must already be the passed point, since slope_to_target reads it to form the
    // new tangent.
    set_target(s, c, s.memory(up ? DMAX : DMIN, c), s.memory(up ? FMAX : FMIN, c));
    s.state(c) = with_sign(5, s.state(c));
    slope_to_target(s, c);
}

double takeda_stiffness(const SpringParams& p, double peak)
{
    // Slope of the line from one cracking point to the opposite yield point: (10 + 20) / (1 + 3) =
    // 7.5 for the numbers above. With ALFA = -1, a peak of 6 then gives 7.5 * (6 / 3)^-1 = 3.75.
    const double e = (p.Q_1 + p.Q_2) / (p.ANP + p.AQPV);
    const double k = e * std::pow(std::abs(finite_quotient(peak, p.AQPV, 1.0)), p.ALFA);
    return std::isfinite(k) && k > 0.0 ? k : e;
}

}  // namespace

void SHEAR_RULE_PEAK_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x)
{
    ShearSpringState& s = spring;
    const SpringParams& p = s.params;
    const std::int32_t st = s.state(c);
    const int m = magnitude(st);
    const double Dn = x + dx;

    // A reversal turns onto its line at once: the reversing step's force is
    // the new line's, from the reversal point, and one that passes the
    // line's target goes on as a loading step does.
    bool changed = false;
    // State sign against increment sign marks a reversal; an increment of 0 never does.
    if (static_cast<double>(st) * dx < 0.0) {
        if (m == 1 || m == 4) {
            // The same line is travelled back, so its ends trade places while the tangent holds,
            // and the incoming force needs no correction.
            s.state(c) = -st;
            std::swap(s.memory(DB, c), s.memory(D0, c));
            std::swap(s.memory(FB, c), s.memory(F0, c));
        } else if (m == 2 || m == 3) {
            s.memory(D0, c) = x;
            // The reversal point is taken on the skeleton at the step's start. From x = 2 the
            // start is (2, 15); with the opposite peak still at (-1, -10), the slope becomes 25 /
            // 3.
            s.memory(F0, c) = skeleton(p, m, side(st), x);
            if (st > 0) {
                set_target(s, c, s.memory(DMIN, c), s.memory(FMIN, c));
                s.state(c) = -4;
            } else {
                set_target(s, c, s.memory(DMAX, c), s.memory(FMAX, c));
                s.state(c) = 4;
            }
            slope_to_target(s, c);
            changed = true;
        } else {
            return;
        }
    }
    const int now = magnitude(s.state(c));
    // State 0 or a magnitude foreign to this rule leaves the spring untouched.
    if (now != 1 && now != 2 && now != 3 && now != 4) return;
    // A target passed inside the step hands over to the next branch; a
    // branch of zero length (Q2 = Q1) is passed in the same step.
    for (int pass = 0; pass < 3; ++pass) {
        const int mm = magnitude(s.state(c));
        if (mm == 3 || !passed(s.state(c), Dn, s.memory(DB, c))) break;
        if (mm == 1) to_skeleton(s, c, 2);
        else if (mm == 2) to_skeleton(s, c, 3);
        else to_skeleton(s, c, std::abs(Dn) < std::abs(p.AQPV) ? 2 : 3);
        changed = true;
    }
    const double V = branch_value(s, c, Dn);
    // On an unchanged line the incoming force stands, while V still serves the peak record.
    if (changed) s.force(c) = V;
    record_peak(s, c, s.state(c), Dn, V);
}

void SHEAR_RULE_TAKEDA_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x)
{
    ShearSpringState& s = spring;
    const SpringParams& p = s.params;
    const std::int32_t st = s.state(c);
    const int m = magnitude(st);
    const double Dn = x + dx;

    // A reversal turns onto its unloading line at once: the reversing
    // step's force is the new line's, from the reversal point, and one that
    // passes the line's target goes on as a loading step does.
    bool changed = false;
    if (static_cast<double>(st) * dx < 0.0) {
        auto swap_line = [&] {
            std::swap(s.memory(DB, c), s.memory(D0, c));
            std::swap(s.memory(FB, c), s.memory(F0, c));
        };
        changed = true;
        switch (m) {
        case 1: case 4: case 6: case 8: case 12:
            s.state(c) = -st;
            swap_line();
            changed = false;
            break;
        case 1011:
            // 1011 and 1003 are the two directions of one line: 1011 runs on to the opposite
            // cracking force, 1003 back to the third slope it left.
            swap_line();
            s.state(c) = st < 0 ? 1003 : -1003;
            changed = false;
            break;
        case 1003:
            swap_line();
            s.state(c) = st < 0 ? 1011 : -1011;
            changed = false;
            break;
        case 2: {
            const double f = skeleton(p, 2, side(st), x);
            s.memory(D0, c) = x;
            s.memory(F0, c) = f;
            if (st < 0) {
                // Secant from the reversal point to the opposite cracking point. It replaces the
                // remembered stiffness only when softer and while this side has not reached yield:
                // from (-2, -15) it is 25 / 3, below the initial 10, so KN drops to 8.33.
                const double kc = finite_quotient(p.Q_1 - f, p.ANP - x, s.memory(KN, c));
                if (s.memory(KN, c) <= kc || s.memory(DMIN, c) <= -p.AQPV) {
                    s.tangent(c) = s.memory(KN, c);
                } else {
                    s.tangent(c) = kc;
                    s.memory(KN, c) = kc;
                }
                s.state(c) = 4;
            } else {
                const double kc = finite_quotient(-p.Q_1 - f, -p.ANP - x, s.memory(KP, c));
                if (s.memory(KP, c) <= kc || s.memory(DMAX, c) >= p.AQPV) {
                    s.tangent(c) = s.memory(KP, c);
                } else {
                    s.tangent(c) = kc;
                    s.memory(KP, c) = kc;
                }
                s.state(c) = -4;
            }
            zero_force_target(s, c);
            break;
        }
        case 3: {
            const double f = skeleton(p, 3, side(st), x);
            s.memory(D0, c) = x;
            s.memory(F0, c) = f;
            const double kt = takeda_stiffness(p, st < 0 ? s.memory(DMIN, c) : s.memory(DMAX, c));
            s.tangent(c) = kt;
            s.memory(st < 0 ? KN : KP, c) = kt;
            if (st < 0) {
                // Once the opposite side has passed its cracking point, unloading ends at zero
                // force and then aims at that peak. Otherwise the line runs through zero up to the
                // opposite cracking force.
                if (s.memory(DMAX, c) > p.ANP) {
                    s.state(c) = 8;
                    zero_force_target(s, c);
                } else {
                    s.state(c) = 1011;
                    // Deformation at which the line reaches Q_1. From (-6, -20) with kt = 3.75 it
                    // is -6 + 30 / 3.75 = 2, and state 11 then leads from (2, 10) to the yield
                    // point (3, 20).
                    set_target(s, c, x - (f - p.Q_1) / kt, p.Q_1);
                }
            } else {
                if (std::abs(s.memory(DMIN, c)) > p.ANP) {
                    s.state(c) = -8;
                    zero_force_target(s, c);
                } else {
                    s.state(c) = -1011;
                    set_target(s, c, x - (f + p.Q_1) / kt, -p.Q_1);
                }
            }
            break;
        }
        case 5:
        case 11: {
            // The force must be read off the old line before its start point and tangent are
            // overwritten.
            const double f = s.memory(F0, c) + s.tangent(c) * (x - s.memory(D0, c));
            s.memory(D0, c) = x;
            s.memory(F0, c) = f;
            if (m == 5) {
                s.tangent(c) = s.memory(st < 0 ? KN : KP, c);
                s.state(c) = st < 0 ? 6 : -6;
            } else {
                const double kt = takeda_stiffness(p, st < 0 ? s.memory(DMIN, c) : s.memory(DMAX, c));
                s.tangent(c) = kt;
                s.memory(st < 0 ? KN : KP, c) = kt;
                s.state(c) = st < 0 ? 12 : -12;
            }
            zero_force_target(s, c);
            break;
        }
        default:
            return;
        }
    }

    // The longest chain, zero-force line, peak line, second slope, third slope, takes three
    // handovers.
    for (int pass = 0; pass < 4; ++pass) {
        const std::int32_t cur = s.state(c);
        const int mm = magnitude(cur);
        if (mm == 3 || !passed(cur, Dn, s.memory(DB, c))) break;
        const double db = s.memory(DB, c), fb = s.memory(FB, c);
        // The passed target becomes the next line's start before the switch, because
        // slope_to_target works from it.
        s.memory(D0, c) = db;
        s.memory(F0, c) = fb;
        changed = true;
        switch (mm) {
        case 1: to_skeleton(s, c, 2); break;
        case 2: case 11: case 1003: to_skeleton(s, c, 3); break;
        case 4:
            // A nonzero target force means the line was reversed and has come back to where it
            // left the second slope. State 8 makes the same distinction for the third slope.
            if (fb != 0.0) to_skeleton(s, c, 2);
            else line_to_peak(s, c);
            break;
        case 6: line_to_peak(s, c); break;
        case 8:
            if (fb != 0.0) to_skeleton(s, c, 3);
            else line_to_peak(s, c);
            break;
        case 12:
            // Ending at zero force, the line turns toward the opposite peak; back at its reversal
            // point, it resumes state 11 toward the yield point.
            if (fb == 0.0) {
                line_to_peak(s, c);
                break;
            }
            [[fallthrough]];
        case 1011: {
            const double sg = side(cur);
            s.state(c) = with_sign(11, cur);
            set_target(s, c, sg * p.AQPV, sg * p.Q_2);
            slope_to_target(s, c);
            break;
        }
        // The peak just reached tells which slope it lies on. If the step also passes the yield
        // point, the next pass moves on from 2 to 3.
        case 5: to_skeleton(s, c, std::abs(db) < p.AQPV ? 2 : 3); break;
        default: pass = 4; changed = false; break;
        }
    }
    const double V = branch_value(s, c, Dn);
    if (changed) s.force(c) = V;
    record_peak(s, c, s.state(c), Dn, V);
}

namespace {

using Step = void (*)(ShearSpringState&, const int&, const double&, const double&);

void form(int flag, bool takeda, ShearSpringState& s, const ElementData& element, Vec1<const double> du,
          Vec1<const double> d)
{
    // A history may start at full value: the first call sets the initial
    // state and takes its step from there, as every later call does.
    if (s.state(1) == 0 && s.state(2) == 0) first_call(flag, s, element, takeda);
    const Step step = takeda ? SHEAR_RULE_TAKEDA_STEP : SHEAR_RULE_PEAK_STEP;
    for (int c = 1; c <= 2; ++c) {
        if (flag != 0 && flag != c) continue;
        step(s, c, relative_component(du, c + 1), relative_component(d, c + 1));
    }
}

}  // namespace

void SHEAR_RULE_PEAK_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                        Vec1<const double> d)
{
    form(0, false, spring, element, du, d);
}
void SHEAR_RULE_PEAK_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                       Vec1<const double> d)
{
    form(1, false, spring, element, du, d);
}
void SHEAR_RULE_PEAK_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                       Vec1<const double> d)
{
    form(2, false, spring, element, du, d);
}
// The Takeda first call also fills KN and KP, which the peak forms leave unset, so a spring has to
// stay with the rule that started it.
void SHEAR_RULE_TAKEDA_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                          Vec1<const double> d)
{
    form(0, true, spring, element, du, d);
}
void SHEAR_RULE_TAKEDA_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d)
{
    form(1, true, spring, element, du, d);
}
void SHEAR_RULE_TAKEDA_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d)
{
    form(2, true, spring, element, du, d);
}

}  // namespace dyn
