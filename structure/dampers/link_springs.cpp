/*
 * Gives the type 7, 8 and 9 links their member matrices and moves the forces stored in
 * LinkSpringState from step to step. For type 8, link_components maps the code digit to the
 * freedoms, and set-up, matrix, rule and force pass share that map. A rule run before the force
 * pass leaves the step-start forces in force_prev and the new ones in force, and ELEM_FORCE_T8
 * reports the difference. For decades 0 and 1 the force pass advances the forces first and the
 * trilinear rule then corrects them.
 */
#include "structure/dampers/link_springs.h"

#include "structure/dampers/link_patterns.h"
#include "structure/beams/condensed_forces.h"
#include "structure/hysteresis/law_step.h"
#include "structure/hysteresis/shear_sslip.h"
#include "structure/hysteresis/shear_trilinear.h"
#include "structure/hysteresis/slip_box.h"
#include "structure/hysteresis/slip_wood.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

Array1<LinkSpringState> Link_spring_state;

namespace {

// Stiffness real of a component.
double& stiffness(LinkSpringState& s, int c) { return c == 3 ? s.k_second : s.k_first; }
double stiffness(const LinkSpringState& s, int c) { return c == 3 ? s.k_second : s.k_first; }

bool axial_spring(int digit) { return digit >= 1 && digit <= 3; }

// A code 43 has digit 3: place 6 goes into freedom 1, k_first into 2 and k_second into 3. A digit
// outside 1 to 3 puts k_first alone into freedom 1.
void spring_matrix(const LinkSpringState& s, const ElementData& e, MemberMatrix& matrix)
{
    matrix.reset();
    std::array<int, 2> c{};
    const int n = link_components(e, c);
    if (axial_spring(link_digit(e))) add_link_pattern(matrix, 1, e.place(6));
    for (int q = 0; q < n; ++q) add_link_pattern(matrix, c[q], stiffness(s, c[q]));
}

bool slip_decade(int decade) { return decade >= 3 && decade <= 6; }

}  // namespace

namespace {

// One call of the slip rule of the decade on component c.
void slip_rule_once(int decade, int c, const ElementData& e, double d, double dd, LinkSpringState& s)
{
    const int slot = link_slot(c);
    // Quantities 1 to 12 live in rule_reals, the rest in the shear memory of the same slot: q = 13
    // goes to memory word 1, q = 17 to word 5.
    auto r = [&](int q) -> double& { return q <= 12 ? s.rule_real(q, slot) : s.shear.memory(q - 12, slot); };
    auto p = [&](int k) { return e.place(k); };
    int32_t& state = slot == 1 ? s.word25 : s.word26;
    double& K = stiffness(s, c);
    double& F = s.force(c);
    double dx = dd;
    switch (decade) {
    case 3:
        SLIP_RULE_S_TRILINEAR(K, state, p(1), p(2), p(3), p(8), p(10), r(1), p(4), p(5), dx, F, r(2), r(3), r(4),
                              r(5), r(6), r(7), d, r(8), r(9));
        break;
    case 4:
        SLIP_RULE_BOX(K, state, p(1), p(2), p(3), p(7), p(4), p(5), p(9), dx, F, r(1), r(2), r(3), r(4), r(5), r(6),
                      r(7), r(8), r(9), r(10), r(11), r(12), r(13), r(14), r(15), d, r(16), r(17), p(8));
        break;
    case 5: SLIP_RULE_BILINEAR(K, state, p(1), p(2), p(4), dx, F, r(1), r(2), d, r(3), r(4)); break;
    default: SLIP_RULE_TRILINEAR(K, state, p(1), p(2), p(3), p(4), p(5), dx, F, r(1), r(2), d, r(3), r(4)); break;
    }
}

}  // namespace

void LINK_SLIP_RULE_T8(int decade, int c, const ElementData& e, double d, double dd, LinkSpringState& s)
{
    const int slot = link_slot(c);
    // Two states share a branch when the state word and the stiffness of this component agree
    // exactly. The other component of a y and z spring has its own word and stiffness and is left
    // out, so its changes cannot split this step.
    const auto same_branch = [&](const LinkSpringState& a, const LinkSpringState& b) {
        return (slot == 1 ? a.word25 == b.word25 : a.word26 == b.word26) && stiffness(a, c) == stiffness(b, c);
    };
    STEP_ON_THE_LAW(s, d, dd, same_branch, [&](LinkSpringState& t, double at, double part) {
        slip_rule_once(decade, c, e, at, part, t);
    });
}

namespace {

// The trilinear and S-shaped slip rules through their element forms: the
// stored forces go into the form's slots and come back with its tangents.
void shear_rule(LinkSpringState& s, Vec1<const double> u, Vec1<const double> du)
{
    const ElementData& e = s.values;
    const int decade = link_decade(e);
    ShearSpringState& h = s.shear;
    const int digit = link_digit(e);
    const bool x = digit < 1 || digit > 3;
    if (x) h.axial_force = s.force(1);
    // The form counts y and z as 1 and 2 where s.force counts x, y, z as 1 to 3, hence the shift
    // by one here and in c[q] - 1 below.
    h.force(1) = s.force(2);
    h.force(2) = s.force(3);
    // The trilinear rule corrects a force the step has advanced; where it
    // runs before the force pass it advances the forces here.
    if (decade > 2) {
        std::array<int, 2> c{};
        const int n = link_components(e, c);
        for (int q = 0; q < n; ++q) {
            // Uses the stiffness as it stood before this step, since the rule's tangents replace
            // it further down. With a stiffness of 200 and a relative increment of 0.01 the force
            // grows by 2 before the rule sees it.
            const double inc = stiffness(s, c[q]) * (du(c[q] + 6) - du(c[q]));
            if (c[q] == 1) h.axial_force += inc;
            else h.force(c[q] - 1) += inc;
        }
    }
    if (decade == 2) {
        if (x) SHEAR_RULE_SSLIP_X(h, e, du, u);
        else if (digit == 1) SHEAR_RULE_SSLIP_Y(h, e, du, u);
        else if (digit == 2) SHEAR_RULE_SSLIP_Z(h, e, du, u);
        else SHEAR_RULE_SSLIP_YZ(h, e, du, u);
    } else {
        if (x) SHEAR_RULE_TRILINEAR_X(h, e, du, u);
        else if (digit == 1) SHEAR_RULE_TRILINEAR_Y(h, e, du, u);
        else if (digit == 2) SHEAR_RULE_TRILINEAR_Z(h, e, du, u);
        else SHEAR_RULE_TRILINEAR_YZ(h, e, du, u);
    }
    if (x) {
        s.force(1) = h.axial_force;
        s.k_first = h.tangent(1);
        return;
    }
    // Only the components the digit names are copied back: digit 1 leaves force(3) and k_second
    // alone, digit 2 leaves force(2) and k_first, digit 3 takes both.
    if (digit != 2) {
        s.force(2) = h.force(1);
        s.k_first = h.tangent(1);
    }
    if (digit != 1) {
        s.force(3) = h.force(2);
        s.k_second = h.tangent(2);
    }
}

}  // namespace

bool link_rule_after_forces(const ElementData& element)
{
    const int decade = link_decade(element);
    return decade == 0 || decade == 1;
}

void LINK_SPRING_STATE_T8(LinkSpringState& s, Vec1<const double> u, Vec1<const double> du)
{
    if (slip_decade(link_decade(s.values))) {
        UPDATE_STATE_T8(s, u, du, LINK_SLIP_RULE_T8);
        return;
    }
    // For decades 0 and 1 ELEM_FORCE_T8 has already advanced the forces, so a copy taken here
    // would not be the step-start value. The slip decades returned above because UPDATE_STATE_T8
    // makes its own copy.
    if (!link_rule_after_forces(s.values)) s.force_prev = s.force;
    shear_rule(s, u, du);
}

int link_components(const ElementData& e, std::array<int, 2>& c)
{
    switch (link_digit(e)) {
    case 1: c = {2, 0}; return 1;
    case 2: c = {3, 0}; return 1;
    case 3: c = {2, 3}; return 2;
    default: c = {1, 0}; return 1;
    }
}

void ELEM_T8_INIT(LinkSpringState& s, const ElementData& element, MemberMatrix& matrix)
{
    s.values = element;
    ElementData& e = s.values;
    const int decade = link_decade(e);
    if (decade == 0 || decade == 2) {
        e.place(3) = e.place(2);
        e.place(5) = 100.0 * e.place(4);
    }
    s.word25 = s.word26 = (decade >= 3 && decade <= 6) ? -1 : 0;
    s.k_first = s.k_second = e.place(1);
    spring_matrix(s, e, matrix);
}

void ELEM_T8_STIFFNESS(const LinkSpringState& s, const ElementData& e, MemberMatrix& matrix)
{
    spring_matrix(s, e, matrix);
}

void UPDATE_STATE_T8(LinkSpringState& s, Vec1<const double> u, Vec1<const double> du, const LinkSpringRule& rule)
{
    const ElementData& e = s.values;
    // Has to come before the loop: the rule overwrites force, and ELEM_FORCE_T8 takes the step's
    // force change as force minus force_prev.
    s.force_prev = s.force;
    std::array<int, 2> c{};
    const int n = link_components(e, c);
    for (int q = 0; q < n; ++q) {
        const int f = c[q];
        rule(link_decade(e), f, e, u(f + 6) - u(f), du(f + 6) - du(f), s);
    }
}

void ELEM_FORCE_T8(LinkSpringState& s, const ElementData& e, Vec1<const double> du, const bool& rule_active,
                   Vec1<double> end_force, Vec1<double> increment)
{
    const int digit = link_digit(e);
    std::array<double, 3> d{};
    std::array<int, 2> c{};
    const int n = link_components(e, c);
    if (axial_spring(digit)) d[0] = (du(7) - du(1)) * e.place(6);
    for (int q = 0; q < n; ++q) d[c[q] - 1] = (du(c[q] + 6) - du(c[q])) * stiffness(s, c[q]);
    // Where the rule runs it has already moved the stored forces over the
    // step; elsewhere they move here.
    const bool ruled = rule_active && link_decade(e) >= 2;
    for (int k = 1; k <= 12; ++k) end_force(k) = increment(k) = 0.0;
    for (int k = 1; k <= 3; ++k) {
        // A rule that has run moved the force from force_prev to force: the
        // step's work is the trapezoid of the two, whatever the stiffness
        // the rule ended on.
        const double F = ruled ? s.force_prev(k) : s.force(k);
        const double dF = ruled ? s.force(k) - s.force_prev(k) : d[k - 1];
        end_force(k + 6) = F;
        end_force(k) = -F;
        increment(k + 6) = dF;
        increment(k) = -dF;
        // Comes last so that F above is still the step-start value: a stored force of 10 with d =
        // 2 reports 10 and an increment of 2, and leaves 12 stored.
        if (!ruled) s.force(k) += d[k - 1];
    }
}

void ELEM_FORCE_T7(LinkSpringState& s, const MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                   Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                   Vec1<const double> du, double& energy)
{
    double df[12];
    member_force_increment(member, Kg, dg, Li, Lj, nodes, Vec1<double>(df, 12));
    for (int k = 1; k <= 3; ++k) {
        const double d = du(k + 6) - du(k);
        // The stored force ends at F - dF_i, so F - dF_i / 2 is its mean over the step and has to
        // be taken before the update below. With F = 10, dF_i = -4 and d = 0.5 the mean is 12 and
        // the energy grows by 6.
        energy += (s.force(k) - df[k - 1] / 2.0) * d;
        s.force_prev(k) = s.force(k);
        s.force(k) -= df[k - 1];
        s.j_force(k) += df[k + 5];
    }
}

void COUPLED_DAMPING_T7(const MemberData&, const ElementData& e, MemberMatrix& matrix, const LinkGrading& g)
{
    matrix.reset();
    const double m = e.place(1) / 980.0;
    const int32_t direction = e.NM_TYPE;
    double first = 0.0, z = 0.0;
    if (g.n != 0) {
        // (n - 1) / 2 is an integer division. For n = 5, h runs from -2 to 2, so with e2 = 0.4 the
        // factor goes from 0.8 to 1.2; for n = 4, h runs from -1 to 2 and is not centred.
        const double h = g.position - (g.n - 1) / 2 - 1, span = g.n - 1;
        const double grade_first = span != 0.0 ? 1.0 + g.e2 * h / span : 1.0;
        const double grade_z = span != 0.0 ? 1.0 + g.e4 * h / span : 1.0;
        first = 2.0 * e.place(3) * g.e1 * m * grade_first;
        z = 2.0 * e.place(7) * g.e1 * m * grade_z;
    } else {
        first = 2.0 * e.place(3) * g.e1 * m;
        z = 2.0 * e.place(7) * g.e3 * m;
    }
    if (direction == 1) {
        add_link_pattern(matrix, 1, first);
    } else {
        add_link_pattern(matrix, 2, first);
        add_link_pattern(matrix, 3, z);
    }
}

void COUPLED_DAMPING_T9(const MemberData&, const ElementData& e, MemberMatrix& matrix)
{
    log_format("(A,F12.4)", "連結減衰", e.place(3));
    matrix.reset();
    add_link_pattern(matrix, 1, e.place(3));
}

}  // namespace dyn
