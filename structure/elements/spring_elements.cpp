// structure/elements/spring_elements.cpp
#include "structure/elements/spring_elements.h"

#include "structure/beams/condensed_forces.h"
#include "structure/hysteresis/cable_rule.h"
#include "structure/hysteresis/fibre_bilinear.h"
#include "structure/hysteresis/spring_dispatch.h"
#include "structure/members/brace.h"

namespace dyn {

namespace {

// Codes whose shear forces the slip-type rules set themselves.
bool slip_code(std::int32_t code)
{
    // The decade form matters: 5, 6 and 7 drive both shear springs, 25 to 27 only y and 35 to 37
    // only z. Codes 15 to 17 also drive both springs but are not listed, so their shears are
    // advanced by ELEMENT_FORCES_T02 in every analysis.
    switch (code) {
    case 5: case 6: case 7: case 25: case 26: case 27: case 35: case 36: case 37: return true;
    default: return false;
    }
}

// The chord term of the elongation in the geometrically non-linear codes:
// the lateral increments times the lateral chord at the step start.
double elongation_increment(Vec1<const double> du, Vec1<const double> D, const int32_t& IANAL, double Lc)
{
    double de = du(7) - du(1);
    // Codes 8 and 10 alone take the chord term, to first order in the increments. With Lc = 400, a
    // lateral chord of 4 and a lateral increment of 0.5, it adds 0.5 * 4 / 400 = 0.005 to the
    // elongation.
    if (IANAL == 8 || IANAL == 10)
        de += ((du(8) - du(2)) * (D(8) - D(2)) + (du(9) - du(3)) * (D(9) - D(3))) / Lc;
    return de;
}

// Both ends take N with the same sign, since place 1 holds a section force and place 7 an end
// force. The shear places 2, 3, 8 and 9 are left as they are.
void set_axial_force(MemberData& member, double N)
{
    member.state_block(1) = N;
    member.state_block(7) = N;
}

// Display state of the brace rules: 2 on the buckled branches, 1 yielding
// in tension.
int32_t brace_display(int32_t rule_state)
{
    if (rule_state == 2 || rule_state == 3) return 2;
    return rule_state == 5 ? 1 : 0;
}

// The axial member matrix k = E A / L' of a truss or cable; returns k.
double axial_member_matrix(const MemberData& member, const ElementData& element, MemberMatrix& K)
{
    // The clear length must not be zero here. A member of length 600 with rigid zones of 30 and 20
    // deforms over 550 only, which makes it stiffer than its full length suggests.
    const double k = element.E * element.A / clear_length(member);
    K.reset();
    add_spring_pattern(K, 1, k);
    return k;
}

}  // namespace

double clear_length(const MemberData& member) { return member.length - member.rigid_i - member.rigid_j; }

// Set-up and state update both branch on this result, so a code moved to another rule here changes
// both together. A rule must find the values that its own set-up branch prepared.
TrussRule truss_rule_of_code(std::int32_t code)
{
    switch (code) {
    case 1: case 2: return TrussRule::brace_1_2;
    case 5: return TrussRule::bilinear;
    case 6: return TrussRule::brace_6;
    // Codes 3, 4, 0, negative codes and 7 on have no axial rule: the set-up
    // gave them no brace values, so the truss stays elastic.
    default: return TrussRule::elastic;
    }
}

// Terms are added to what the matrix already holds, so callers clear it first and can then stack
// directions: f = 1 axial, 2 and 3 lateral. Equal displacements at both ends give no force,
// because each row sums to zero.
void add_spring_pattern(MemberMatrix& K, int f, double k)
{
    K(f, f) += k;
    K(f + 6, f + 6) += k;
    K(f, f + 6) -= k;
    K(f + 6, f) -= k;
}

// ---- type 2 ----------------------------------------------------------------

void INIT_ELEMENT_T02(const MemberData& member, const ElementData& element, SpringElementState& state,
                      MemberMatrix& K)
{
    K.reset();
    add_spring_pattern(K, 1, element.RIZ);
    const std::int32_t code = element.NM_TYPE;
    double b = element.E;
    // With place 1 = 2 and a length of 300, code 11 gives b = 600, code 12 gives 2 / 300, and
    // other codes keep 2. The full member length is used, not the clear length.
    if (code == 11) b = element.E * member.length;
    if (code == 12) b = element.E / member.length;
    ShearSpringState& s = state.spring;
    // Integer division truncates toward zero, so 27 gives 2 and 19 gives 1, while -1 to -9 give 0
    // and fall in the first case.
    switch (code / 10) {
    case 0: case 1:
        add_spring_pattern(K, 2, b);
        add_spring_pattern(K, 3, b);
        s.tangent(1) = s.tangent(2) = b;
        break;
    case 2:
        add_spring_pattern(K, 2, b);
        s.tangent(1) = b;
        // The zero tangent keeps the absent z spring out of later matrices and makes its force
        // increments zero, so no other routine needs to test the decade for it.
        s.tangent(2) = 0.0;
        break;
    case 3:
        add_spring_pattern(K, 3, b);
        s.tangent(1) = 0.0;
        s.tangent(2) = b;
        break;
    default:
        return;
    }
    // The start state goes to both springs even when the code drives only one of them.
    const int32_t start = (code == 7 || code == 27 || code == 37) ? -1 : 0;
    s.state(1) = s.state(2) = start;
}

void ELEMENT_STIFFNESS_T02(const SpringElementState& state, const ElementData& element, MemberMatrix& K)
{
    K.reset();
    add_spring_pattern(K, 1, element.RIZ);
    add_spring_pattern(K, 2, state.spring.tangent(1));
    add_spring_pattern(K, 3, state.spring.tangent(2));
}

// Uses the tangents the step was solved with, so it has to run before UPDATE_STATE_T02 lets the
// rule change them. With N = 100, k_a = 50 and an elongation of 0.2, previous is -100 and +100,
// increment is -10 and +10, and N ends at 110.
void ELEMENT_FORCES_T02(SpringElementState& state, const ElementData& element, Vec1<const double> du,
                        const bool& elasto_plastic, Vec1<double> previous, Vec1<double> increment)
{
    ShearSpringState& s = state.spring;
    for (int k = 1; k <= 12; ++k) previous(k) = increment(k) = 0.0;
    const double dN = element.RIZ * (du(7) - du(1));
    // The previous forces are taken before N is advanced; in the other order the step's increment
    // would be counted twice in previous plus increment.
    previous(1) = -s.axial_force;
    previous(7) = s.axial_force;
    increment(1) = -dN;
    increment(7) = dN;
    s.axial_force += dN;
    // On this exit the shear entries of both vectors stay at the zeros set above, and only the
    // axial part is reported.
    if (elasto_plastic && slip_code(element.NM_TYPE)) return;
    for (int c = 1; c <= 2; ++c) {
        const double dQ = s.tangent(c) * (du(7 + c) - du(1 + c));
        previous(1 + c) = -s.force(c);
        previous(7 + c) = s.force(c);
        increment(1 + c) = -dQ;
        increment(7 + c) = dQ;
        s.force(c) += dQ;
    }
}

void UPDATE_STATE_T02(SpringElementState& state, const ElementData& element, const RoModel& ro_model,
                      const double& member_length, Vec1<const double> du, Vec1<const double> d)
{
    APPLY_SPRING_RULE(element.NM_TYPE, state.spring, element, ro_model, member_length, du, d);
}

// ---- type 3 ----------------------------------------------------------------

void INIT_ELEMENT_T03(const MemberData& member, const ElementData& element, SpringElementState& state,
                      MemberMatrix& K)
{
    const double Lc = clear_length(member);
    const double k = axial_member_matrix(member, element, K);
    state.axial_k = k;
    state.rule_state = 0;
    switch (truss_rule_of_code(element.NM_TYPE)) {
    case TrussRule::brace_1_2: {
        BRACE_BUCKLING_INIT_2(element.NM_TYPE, state.words, element, k, Lc);
        const BraceBlock& w = state.words.brace;
        BraceBucklingRecord& b = state.brace;
        // The record is rebuilt from defaults, so no history from an earlier set-up survives in
        // the fields not assigned below.
        b = BraceBucklingRecord{};
        b.Ny = w.tension_yield;
        b.dy = w.compression_limit;
        b.kappa_e = 1.0;
        b.kappa2 = w.stiffness_ratio;
        b.ny = 1.0;
        b.nb = w.compression_parameter;
        b.m = w.p(1);
        b.l = w.p(2);
        b.s = w.p(7);
        b.r = w.p(9);
        b.c1 = w.p(3);
        b.c2 = w.p(4);
        b.c3 = w.p(5);
        b.c4 = w.p(6);
        b.u_t = b.u_t0 = b.n_t = b.u_r = 1.0;
        // These start at the compression parameter, so b.nb has to be assigned before this line.
        // The group above starts at 1.0, the same value as b.ny.
        b.u_b = b.u_e = b.n_c = b.nb;
        break;
    }
    case TrussRule::brace_6: {
        BRACE_BUCKLING_INIT(state.words, element, k, Lc);
        // In its elastic state the rule reads the tension yield level and
        // the compressive limit from its two band words.
        BraceBlock& w = state.words.brace;
        w.state_d = w.tension_yield;
        w.p(1) = w.compression_limit;
        break;
    }
    case TrussRule::bilinear:
        // The rule starts its own history (U = yield force, k = place 8) at
        // the member's first step.
        state.rule_state = -1;
        break;
    case TrussRule::elastic:
        break;
    }
}

void ELEMENT_STIFFNESS_T03(const SpringElementState& state, MemberMatrix& K)
{
    K.reset();
    add_spring_pattern(K, 1, state.axial_k);
}

// The row b holds the derivatives of the elongation with respect to the relative end
// displacements, with the same chord slopes as elongation_increment. With k = 1000, Lc = 400 and a
// y chord of 4, by = 0.01, so K(1,1) = 1000, K(1,2) = 10 and K(2,2) = 0.1 + N / 400.
void ELEMENT_STIFFNESS_T03_NL(const double& N, Vec1<const double> D, const MemberData& member,
                              const SpringElementState& state, MemberMatrix& K)
{
    const double Lc = clear_length(member);
    const double k = state.axial_k;
    const double b[3] = {1.0, (D(8) - D(2)) / Lc, (D(9) - D(3)) / Lc};
    K.reset();
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            double B = k * b[r - 1] * b[c - 1];
            // Tension stiffens the member sideways and compression softens it. In the example
            // above N = 200 raises K(2,2) to 0.6, while N = -40 brings it to 0.
            if (r == c && r > 1) B += N / Lc;
            K(r, c) = K(r + 6, c + 6) = B;
            K(r, c + 6) = K(r + 6, c) = -B;
        }
    }
}

void ELEMENT_FORCES_T03(MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                        Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                        Vec1<double> previous, Vec1<double> increment)
{
    double df[12];
    member_force_increment(member, Kg, dg, Li, Lj, nodes, Vec1<double>(df, 12));
    for (int k = 1; k <= 12; ++k) previous(k) = increment(k) = 0.0;
    for (int k = 1; k <= 3; ++k) {
        // Read before the update below, so previous holds the forces at the step start. Places 1
        // to 3 change sign because they store section forces, which is also why df is subtracted
        // there: df = -10 and +10 turns N = 100 into 110 at both ends.
        previous(k) = -member.state_block(k);
        previous(k + 6) = member.state_block(k + 6);
        increment(k) = df[k - 1];
        increment(k + 6) = df[k + 5];
        member.state_block(k) -= df[k - 1];
        member.state_block(k + 6) += df[k + 5];
    }
}

void UPDATE_STATE_T03(MemberData& member, const ElementData& element, SpringElementState& state,
                      Vec1<const double> du, Vec1<const double> D, const int32_t& IANAL)
{
    double de = elongation_increment(du, D, IANAL, clear_length(member));
    // Code 8 has the chord term but no rule, 9 a rule but no chord term, and 10 has both. A zero
    // increment leaves rule state, stiffness and display untouched, so a bilinear rule still at -1
    // waits for the first step that deforms the member.
    if (de == 0.0 || IANAL < 9 || member.member_code(5) == -1) {
        state.elongation += de;
        return;
    }
    switch (truss_rule_of_code(element.NM_TYPE)) {
    case TrussRule::elastic:
        state.elongation += de;
        return;
    case TrussRule::bilinear: {
        // The rule moves its own force from the step start; that force is
        // the member's axial force.
        FIBRE_RULE_BILINEAR(state.axial_k, state.rule_state, element.ASZ, element.AM1, element.RIZ, de,
                            state.rule_force, state.rule_limit);
        // Replaces the axial force that ELEMENT_FORCES_T03 advanced with the matrix, so the stored
        // N lies on the rule even when the stiffness changed within the step.
        set_axial_force(member, state.rule_force);
        state.display(3) = state.rule_state == 1 || state.rule_state == 2 ? 2 : 0;
        state.elongation += de;
        return;
    }
    case TrussRule::brace_6: {
        BraceBlock& w = state.words.brace;
        // The brace rules take N from state_block, which already contains this step's matrix
        // increment, whereas the bilinear rule continues from its own rule_force.
        double N = member.state_block(1);
        BRACE_BUCKLING_RULE_2(state.axial_k, state.rule_state, w.initial_stiffness, w.second_stiffness,
                              w.compression_limit, w.tension_yield, de, state.elongation, N, w.state_a,
                              w.stiffness_ratio, w.slenderness, w.slenderness_factor, w.state_c, w.state_d,
                              w.p(1), w.compression_parameter);
        set_axial_force(member, N);
        state.display(3) = brace_display(state.rule_state);
        return;
    }
    case TrussRule::brace_1_2: {
        const double k0 = state.words.brace.initial_stiffness;
        // This rule works with stiffness as a fraction of the initial one, so it is divided out
        // before the call and multiplied back after it: 400 of 1000 enters as 0.4, and a returned
        // 0.25 is stored as 250.
        double kappa = state.axial_k / k0;
        state.brace.N = member.state_block(1);
        // The rule gets the elongation at the step start and de separately, so de may be added to
        // the total only after the call.
        state.brace.D = state.elongation;
        BRACE_BUCKLING_RULE(state.rule_state, kappa, state.brace, de);
        state.axial_k = kappa * k0;
        set_axial_force(member, state.brace.N);
        state.display(3) = brace_display(state.rule_state);
        state.elongation += de;
        return;
    }
    }
}

// ---- type 4 ----------------------------------------------------------------

void INIT_ELEMENT_T04(const MemberData& member, const ElementData& element, SpringElementState& state,
                      MemberMatrix& K)
{
    const double k = axial_member_matrix(member, element, K);
    state.axial_k = state.cable_k1 = k;
    state.cable_k2 = element.G * element.A / clear_length(member);
    state.rule_state = -1;
    state.elongation = 0.0;
}

void ELEMENT_STIFFNESS_T04(const SpringElementState& state, MemberMatrix& K)
{
    K.reset();
    add_spring_pattern(K, 1, state.axial_k);
}

void ELEMENT_FORCES_T04(MemberData& member, const SpringElementState& state, Vec1<const double> du,
                        double& energy)
{
    const double de = du(7) - du(1);
    const double dN = state.axial_k * de;
    // The work uses the mean force of the step and so must precede the force update. With N = 100,
    // dN = 20 and de = 0.1 it adds 110 * 0.1 = 11.
    energy += (member.state_block(1) + dN / 2) * de;
    set_axial_force(member, member.state_block(1) + dN);
}

void UPDATE_STATE_T04(MemberData& member, const ElementData& element, SpringElementState& state,
                      Vec1<const double> du, Vec1<const double> D, const int32_t& IANAL)
{
    double de = elongation_increment(du, D, IANAL, clear_length(member));
    if (de == 0.0) return;
    if (IANAL <= 8 || member.member_code(5) == -1) {
        state.elongation += de;
        return;
    }
    if (element.NM_TYPE >= 2 && element.NM_TYPE <= 6) return;
    CABLE_RULE(state.rule_state, state.axial_k, state.rule_force, state.rule_limit, element.RIX, element.RIY,
               state.cable_k1, state.cable_k2, state.elongation, de);
    // The rule's force takes the place of the linear estimate from ELEMENT_FORCES_T04, so that
    // routine must run first or its increment would be added on top.
    set_axial_force(member, state.rule_force);
    state.elongation += de;
    // Rule and display number these states the other way round: rule state 1 is shown as 2, rule
    // state 2 as 1, and the rest as 0. The cable fills all three display places, the truss only
    // the third.
    const int32_t shown = state.rule_state == 1 ? 2 : (state.rule_state == 2 ? 1 : 0);
    for (int k = 1; k <= 3; ++k) state.display(k) = shown;
}

}  // namespace dyn
