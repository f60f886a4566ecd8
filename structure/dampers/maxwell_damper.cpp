/*
 * Models damper members in two forms chosen by place 13: a Voigt form, spring and dashpot side by
 * side, and a Maxwell form, both in series, integrated step by step in DamperState. The Maxwell
 * set-up prepares one coefficient set per dashpot constant. In a step the history force is read
 * first, then UPDATE_MAXWELL_FORCE replaces the force and velocity it was built from, and then
 * DAMPER_STATE_STEP picks the state code and loads the set for the next step.
 */
#include "structure/dampers/maxwell_damper.h"

#include <cmath>

#include "structure/dampers/link_patterns.h"
#include "structure/beams/condensed_forces.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

Array1<DamperState> Damper_state;

namespace {

double AK(const ElementData& e) { return e.place(2); }
double C0(const ElementData& e) { return e.place(3); }
double C1(const ElementData& e) { return e.place(4); }
double C2(const ElementData& e) { return e.place(5); }
double F0(const ElementData& e) { return e.place(6); }
double UDMAX(const ElementData& e) { return e.place(7); }
double F0X(const ElementData& e) { return e.place(8); }
double FT(const ElementData& e) { return e.place(9); }
double LT(const ElementData& e) { return e.place(10); }

// The Voigt form's freedoms: 1..3 the translations, 4 y and z, 5 and 6 the
// rotations about y and z.
template <class F> void voigt_freedoms(int32_t d, F&& each)
{
    if (d == 4) {
        each(2);
        each(3);
    } else if (d >= 1 && d <= 6) {
        each(d == 5 ? 5 : d == 6 ? 6 : d);
    }
}

void load_set(DamperState& s, const DamperCoefficients& k, double c)
{
    s.alpha = k.alpha;
    s.gamma = k.gamma;
    s.alpha_d = k.alpha_d;
    s.c = c;
}

// Loads the current set of a newly stored code (also a stay in 5..8).
void enter_code(DamperState& s, const ElementData& e, const NewmarkRecord& nm, int32_t code)
{
    s.state_code = code;
    if (code == 0) {
        s.prev_offset = s.offset;
        s.offset = 0.0;
    } else {
        s.prev_offset = 0.0;
    }
    switch (code) {
    case 0: load_set(s, s.set_c0, C0(e)); break;
    case 1: load_set(s, s.set_c1, C1(e)); s.offset = s.F00; break;
    case 2: load_set(s, s.set_c1, C1(e)); s.offset = -s.F00; break;
    case 3:
    case 4: load_set(s, s.set_c2, C2(e)); s.offset = 0.0; break;
    default: {
        double c = 0.0;
        RAMP_DAMPER_COEFFICIENTS(e, nm, s, c);
        load_set(s, s.set_ramp, c);
        s.offset = 0.0;
    }
    }
}

}  // namespace

int32_t round_value(const double& x) { return static_cast<int32_t>(x + 0.5); }

bool maxwell_form(const ElementData& element) { return round_value(element.place(13)) == 0; }

bool damper_filter_used(const ElementData& element, const int32_t& filter_ready)
{
    return filter_ready == 1 && round_value(FT(element)) != 0;
}

// Trapezoidal rule over one step for F' / k + (F - offset) / c = v. The new force is alpha (v_old
// + v_new) + gamma F_old + 2 alpha_d offset. With c = 10, k = 1000 and dt = 0.01, kdt = 10 and den
// = 30, so alpha = 3.33 and gamma = 0.33; at a steady v the force settles at c v. keep_d is false
// for the sets that run with offset 0.
DamperCoefficients DAMPER_COEFFICIENTS(const double& c, const double& k, const double& dt, bool keep_d)
{
    DamperCoefficients r;
    const double kdt = k * dt, den = 2.0 * c + kdt;
    r.alpha = c * kdt / den;
    r.gamma = (2.0 * c - kdt) / den;
    r.alpha_d = keep_d ? kdt / den : 0.0;
    return r;
}

void check_damper_data(const Array1<MemberData>& members, const int32_t& memb,
                             const Array1<ElementData>& elements, int32_t& status)
{
    status = 0;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        if (md.inactive != 0 || md.element_type != 6) continue;
        const ElementData& e = elements(md.nm_element);
        const int32_t d = e.NM_TYPE;
        if (d < 1 || d > 6) {
            log_format("(A,I8,A,I6)", " エラー：ダンパーの方向が正しくない。部材:", m, "  方向:", d);
            status = 1;
            return;
        }
        // Both values are divisors later: AK in the spring deformation, C0 in F00 and the
        // indicator. The negated test refuses a NaN as well.
        if (maxwell_form(e) && !(AK(e) > 0.0 && C0(e) > 0.0)) {
            log_format("(A,I8,A,2E12.4)", " エラー：ダンパーの剛性または減衰係数が正でない。部材:", m,
                       "  AK,C0:", AK(e), C0(e));
            status = 1;
            return;
        }
    }
}

void SETUP_MAXWELL_DAMPER(const ElementData& e, const NewmarkRecord& nm, DamperState& s,
                          const int32_t& filter_ready)
{
    if (!maxwell_form(e)) return;
    const double k = AK(e), dt = nm.dt;
    s.set_c0 = DAMPER_COEFFICIENTS(C0(e), k, dt, false);
    s.set_c1 = DAMPER_COEFFICIENTS(C1(e), k, dt, true);
    s.set_c2 = DAMPER_COEFFICIENTS(C2(e), k, dt, false);
    // Makes the line F00 + C1 v meet the line C0 v at force F0. With C0 = 10, C1 = 2 and F0 = 100,
    // F00 is 80 and both lines give 100 at v = 10.
    s.F00 = (1.0 - C1(e) / C0(e)) * F0(e);
    // The quotient is cut to whole steps: LT = 0.07 with dt = 0.02 gives 3. A positive lag shorter
    // than one step gives 0, so the next line tests nlag, not LT, before it divides.
    s.nlag = LT(e) != 0.0 ? static_cast<int32_t>(LT(e) / dt) : 0;
    s.ramp_step = s.nlag != 0 ? (C0(e) - C2(e)) / s.nlag : 0.0;
    s.kind = round_value(e.place(1));
    load_set(s, s.set_c0, C0(e));
    s.prev_offset = s.offset = 0.0;
    s.alpha_d = 0.0;
    s.state_code = 0;
    s.ramp_count = 0;
    s.F = s.dashpot_deformation = s.spring_deformation = s.indicator = 0.0;
    s.v_prev = s.v_filtered = s.v_filtered_prev = 0.0;

    log_text(" Maxwell member ");
    log_text("        c         alph      gumma      alph_d      f0    f00");
    log_format("(A,4F10.3)", " c0", C0(e), s.set_c0.alpha, s.set_c0.gamma, 0.0);
    log_format("(A,6F10.3)", " c1", C1(e), s.set_c1.alpha, s.set_c1.gamma, s.set_c1.alpha_d, F0(e), s.F00);
    log_format("(A,4F10.3)", " c2", C2(e), s.set_c2.alpha, s.set_c2.gamma, 0.0);
    log_format("(A,I4,3E12.4)", " lag", s.nlag, LT(e), s.ramp_step, dt);
    log_format("(A,2F10.3)", "Q udmax", F0(e), UDMAX(e));

    if (filter_ready == 1) {
        const int reset = 1;
        double unused = 0.0;
        APPLY_IIR_FILTER(reset, 0.0, unused, Vec1<double>(s.delay.data(), s.delay.size()));
    }
}

void ELEM_T6_INIT(MemberData&, const ElementData& e, MemberMatrix& matrix)
{
    matrix.reset();
    // A dashpot in series leaves no static stiffness, so the Maxwell form enters through alpha, a
    // factor on velocity, and through the history force.
    if (maxwell_form(e)) return;
    voigt_freedoms(e.NM_TYPE, [&](int f) { add_link_pattern(matrix, f, AK(e)); });
}

void COUPLED_DAMPING_T6(const MemberData&, const ElementData& e, const DamperState& s, MemberMatrix& matrix,
                        const int32_t& direction)
{
    matrix.reset();
    if (direction <= 0) return;
    if (!maxwell_form(e)) {
        voigt_freedoms(direction, [&](int f) { add_link_pattern(matrix, f, C0(e)); });
        return;
    }
    if (direction <= 6) add_link_pattern(matrix, direction, s.set_c0.alpha);
}

void SPRING_DOF_MATRIX(const DamperState& s, MemberMatrix& matrix, const int32_t& a)
{
    matrix.reset();
    add_link_pattern(matrix, a, s.alpha);
}

void DAMPER_HISTORY_FORCE(const DamperState& s, Vec1<double> out, const int32_t& a)
{
    for (int k = 1; k <= 12; ++k) out(k) = 0.0;
    // The part of the new force known before the step's velocity: the formula of
    // UPDATE_MAXWELL_FORCE without alpha times the new velocity. The two must stay alike, and this
    // one must be read before that update overwrites F and v_prev.
    const double h = s.gamma * s.F + s.alpha * s.v_prev + 2.0 * s.alpha_d * s.offset;
    out(a) = -h;
    out(a + 6) = h;
}

void DAMPER_HISTORY_FORCE_CHECKED(const ElementData& e, const DamperState& s, Vec1<double> out,
                                  const int32_t& a, int32_t& flag)
{
    flag = 0;
    if (!maxwell_form(e)) return;
    DAMPER_HISTORY_FORCE(s, out, a);
    flag = 1;
}

void UPDATE_MAXWELL_FORCE(Vec1<const double> u, Vec1<const double> v, DamperState& s, const ElementData& e,
                          const int32_t& a, MemberData& member, const int32_t& filter_ready,
                          Vec1<double> end_force, Vec1<double> increment)
{
    for (int k = 1; k <= 12; ++k) end_force(k) = increment(k) = 0.0;
    const double vr = v(a + 6) - v(a), du = u(a + 6) - u(a);
    const double F_old = s.F;
    const double F_new = s.alpha * (s.v_prev + vr) + s.gamma * F_old + 2.0 * s.offset * s.alpha_d;
    s.spring_deformation = F_new / AK(e);
    s.dashpot_deformation = du - s.spring_deformation;
    // Once the force in code 1 or 2 is back under F0, the dashpot velocity is read from the C0
    // line: with C0 = 10, F0 = 100 and F_new = 90 it is 9. Otherwise the loaded offset and c
    // apply.
    if ((s.state_code == 1 || s.state_code == 2) && std::abs(F_new) < F0(e))
        s.indicator = F_new / C0(e);
    else
        s.indicator = (F_new - s.offset) / s.c;
    s.v_prev = vr;
    s.F = F_new;
    member.state_block(a) = F_new;
    member.state_block(a + 6) = F_new;
    s.prev_offset = s.offset;
    end_force(a) = -F_old;
    end_force(a + 6) = F_old;
    increment(a) = F_old - F_new;
    increment(a + 6) = F_new - F_old;

    // Shifted before the new value is stored. The state step multiplies the two to detect a
    // reversal, so this update must run once per step.
    s.v_filtered_prev = s.v_filtered;
    if (damper_filter_used(e, filter_ready)) {
        const int step = 2;
        APPLY_IIR_FILTER(step, vr, s.v_filtered, Vec1<double>(s.delay.data(), s.delay.size()));
    } else {
        s.v_filtered = vr;
    }
}

void DAMPER_STATE_STEP(DamperState& s, const ElementData& e, const NewmarkRecord& nm)
{
    const double d = s.indicator, V = UDMAX(e), F = s.F;
    const double p = s.v_filtered * s.v_filtered_prev;
    const int32_t from = s.state_code;
    int32_t to = from;
    // Without the reversal logic only codes 0, 1 and 2 are entered, and 1 and 2 are left through
    // 0: from code 1 a d below -V gives 0, and code 2 can follow a step later.
    if (s.kind != 1) {
        if (from == 1) to = d >= V ? 1 : 0;
        else if (from == 2) to = d <= -V ? 2 : 0;
        else if (d >= V) to = 1;
        else if (d <= -V) to = 2;
    } else {
        // p is 0 or less when the velocity changed sign or is zero; reversals at forces up to 1.0
        // in size are ignored.
        const bool reversal = p <= 0.0 && std::abs(F) > 1.0;
        switch (from) {
        case 1: to = reversal ? 3 : d <= V ? 0 : 1; break;
        case 2: to = reversal ? 4 : d > -V ? 0 : 2; break;
        case 3:
            // Starts the way back one ramp step short of C2. With C0 = 10, C2 = 4 and nlag = 3,
            // ramp_step is 2, so count 2 gives c = 6, then count 1 gives 8, and count 0 ends code
            // 7.
            if (p <= 0.0) { s.ramp_count = s.nlag - 1; to = 7; }
            else if (F <= F0X(e)) to = 0;
            break;
        case 4:
            if (p <= 0.0) { s.ramp_count = s.nlag - 1; to = 8; }
            else if (F >= -F0X(e)) to = 0;
            break;
        case 5:
        case 6:
            // The way out was entered with count 1: in the same example c is 8, then 6, and at
            // count 3 code 3 or 4 loads C2.
            ++s.ramp_count;
            to = s.ramp_count >= s.nlag ? (from == 5 ? 3 : 4) : from;
            break;
        case 7:
        case 8:
            --s.ramp_count;
            if (s.ramp_count <= 0) to = from == 7 ? (F > F0(e) ? 1 : 0) : (F < -F0(e) ? 2 : 0);
            break;
        default:   // 0, and any code above 8
            if (d >= V) to = 1;
            else if (d <= -V) to = 2;
            else if (reversal) {
                // With no lag the ramp codes are skipped. A positive force takes the odd codes,
                // any other the even ones.
                if (s.nlag == 0) to = F > 0.0 ? 3 : 4;
                else { s.ramp_count = 1; to = F > 0.0 ? 5 : 6; }
            }
        }
    }
    // Codes 0..4 that stay keep their set; a stay in a ramp refreshes it.
    if (to != from || to >= 5) enter_code(s, e, nm, to);
}

void UPDATE_DAMPER_STATES(const Array1<MemberData>& members, const int32_t& memb, const ControlRecord& control,
                          const Array1<ElementData>& elements, Array1<DamperState>& states,
                          const NewmarkRecord& Newmark_P)
{
    if (control.IANAL < 9) return;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        if (md.element_type != 6) continue;
        const ElementData& e = elements(md.nm_element);
        if (!maxwell_form(e)) continue;
        // Meant for one call per step, since each call moves a running ramp on by one count.
        DAMPER_STATE_STEP(states(md.n_model_type), e, Newmark_P);
    }
}

void RAMP_DAMPER_COEFFICIENTS(const ElementData& e, const NewmarkRecord& nm, DamperState& s, double& c)
{
    c = C0(e) - s.ramp_count * s.ramp_step;
    s.set_ramp = DAMPER_COEFFICIENTS(c, AK(e), nm.dt, false);
}

void ELEM_FORCE_T6(MemberData& member, const ElementData& element, const MemberMatrix& Kg, Vec1<const double> dg,
                   Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes, Vec1<double> df)
{
    ELEMENT_FORCES_T01(member, element, Kg, dg, Li, Lj, nodes, df);
}

}  // namespace dyn
