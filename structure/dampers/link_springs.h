// structure/dampers/link_springs.h, namespace dyn
// Two-node link elements acting between the ends of a member in chosen
// local directions:
//   type 8  a spring whose force follows a hysteresis rule chosen by the
//           decade of its code NM_TYPE = 10 x decade + direction digit;
//   type 7  a spring whose forces follow the member's matrix, with a
//           coupled damping graded over the height of its group;
//   type 9  its axial coupled damping.
// Direction digit of type 8: 1 y, 2 z, 3 y and z, any other digit x. With
// 1 to 3 the axial freedom carries place 6 as a linear spring. The set-up,
// the stiffness, the state update and the forces all act in these
// component(s), so that the rule that moves the force is the one whose
// stiffness the step uses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "structure/hysteresis/spring_records.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// LinkSpringState: one record per type-7 or type-8 member (index: the
// member's n_model_type within its type), written by the set-up, the state
// update and the force pass.
struct LinkSpringState {
    static constexpr int kRuleReals = 12;
    Fixed1<double, 3> force;      // stored Fx, Fy, Fz, tension positive [kN]
    Fixed1<double, 3> force_prev; // the stored forces at the step start (type 7; type 8
                                  // where its rule moves them)
    double k_first = 0.0;         // current stiffness of x or y [kN/cm]
    double k_second = 0.0;        // current stiffness of z
    Fixed1<double, 3> j_force;    // type 7: j-end force accumulators
    // The slip rules' states (decades 3 to 6) of slot 1 and 2: -1 from the
    // set-up until the rule's first step.
    int32_t word25 = 0, word26 = 0;
    // Rule state: quantity q of slot s (1 for x or y, 2 for z), and one
    // integer per slot.
    std::array<double, 2 * kRuleReals> rule_reals{};
    Fixed1<int32_t, 2> rule_code;
    // Type 8: the member's own copy of its element values with the rule
    // defaults of the set-up; the rule reads its parameters here.
    ElementData values;
    // The trilinear (decades 0, 1 and 7 upward) and S-shaped slip (decade 2)
    // rules keep their state, tangent and memory here: the y words serve the
    // x and y components, the z words the z component. The box-type slip
    // rule (decade 4), whose memory outgrows the rule reals, keeps its
    // words 13 to 17 in the memory words of the slot.
    ShearSpringState shear;
    double& rule_real(int q, int slot) { return rule_reals[static_cast<std::size_t>(2 * (q - 1) + (slot - 1))]; }
    void reset() { *this = LinkSpringState{}; }
};

extern Array1<LinkSpringState> Link_spring_state;   // defined in link_springs.cpp

// Component c of a type-8 spring: 1 x, 2 y, 3 z; its state slot is 2 for z
// and 1 otherwise, its stiffness k_second for z and k_first otherwise.
inline int link_slot(int component) { return component == 3 ? 2 : 1; }

// A hysteresis rule step of one spring component, supplied by the spring
// rules' owner: advances the component's force state.force(component), its
// current stiffness (k_first or k_second, by link_slot) and its rule state
// (rule_real(q, slot), rule_code(slot)) by one step.
// decade     in  NM_TYPE / 10: 2 S-shaped slip, 3 S-shaped slip trilinear,
//                4 box-type slip, 5 slip bilinear, 6 slip trilinear, any
//                other the trilinear rule.
// d, dd      in  relative displacement (j end - i end) at the step start and
//                its increment over the step [cm].
using LinkSpringRule = std::function<void(int decade, int component, const ElementData& element,
                                          double d, double dd, LinkSpringState& state)>;

// The direction digit and the decade of a type-8 code.
inline int link_digit(const ElementData& e) { return e.NM_TYPE % 10; }
inline int link_decade(const ElementData& e) { return e.NM_TYPE / 10; }
// The components a type-8 spring acts in: {1}, {2}, {3} or {2, 3}; count
// returned, components in c[0..count-1].
int link_components(const ElementData& element, std::array<int, 2>& c);

// ELEM_T8_INIT  The member's copy of its element values (state.values) with
// the defaults of the rule parameters for decades 0 and 2 (place 3 = place
// 2, place 5 = 100 place 4), state words, stiffness reals = place 1, and the
// member-axes matrix: place 1 in the spring's component freedom(s), place 6
// in freedom 1 for digits 1 to 3. The element record itself is shared by
// its members and stays as read.
void ELEM_T8_INIT(LinkSpringState& state, const ElementData& element, MemberMatrix& matrix);

// ELEM_T8_STIFFNESS  The same pattern with the current stiffness reals.
void ELEM_T8_STIFFNESS(const LinkSpringState& state, const ElementData& element, MemberMatrix& matrix);

// UPDATE_STATE_T8  One rule step for each component of the spring, with the
// relative values of u (end displacements at the step start) and du (their
// increments), member axes, 12 reals each; the rule gets state.values.
void UPDATE_STATE_T8(LinkSpringState& state, Vec1<const double> u, Vec1<const double> du,
                     const LinkSpringRule& rule);

// LINK_SLIP_RULE_T8  One slip-rule step of component c (decades 3 to 6, as
// LINK_SPRING_STATE_T8 below names them and their places), a LinkSpringRule:
// d the relative deformation at the step start, dd its increment. A state
// word of -1 (the set-up's) starts the rule. Every increment, 0 included,
// is a step of the rule; one that changes the branch is taken in pieces
// (STEP_ON_THE_LAW), so that the force ends on the rule's law at d + dd
// whatever the increment's size.
void LINK_SLIP_RULE_T8(int decade, int component, const ElementData& element, double d, double dd,
                       LinkSpringState& state);

// LINK_SPRING_STATE_T8  The step of a type-8 spring under the analysis
// codes that run its rule (9 and 10), with the system's hysteresis rules,
// per component of link_components (x, y, z, or y and z):
//   decade 2           the S-shaped slip rule (SHEAR_RULE_SSLIP_X/Y/Z/YZ);
//   decade 3           the S-shaped slip trilinear rule with places 1, 2, 3,
//                      8, 10 (E1..E5) and 4, 5 (Q1, Q2);
//   decade 4           the box-type slip rule with places 1, 2, 3, 7 (E1..E4),
//                      4, 5, 9 (Q1..Q3) and 8 (the slip ratio);
//   decade 5           the slip bilinear rule with places 1, 2 and 4;
//   decade 6           the slip trilinear rule with places 1 to 5;
//   any other decade   the trilinear rule (SHEAR_RULE_TRILINEAR_X/Y/Z/YZ).
// Each rule leaves the component's force, its current stiffness (k_first,
// k_second) and its memory at the end of the step. Order in the step:
// decades 0 and 1 after ELEM_FORCE_T8 (whose advanced forces the trilinear
// rule corrects), every other decade before it (the rule moves the forces;
// the trilinear rule of decades 7 and above starts from the forces advanced
// by the current stiffness here).
// u, du  in  end displacements at the step start and their increments,
//            member axes, 12 reals each.
void LINK_SPRING_STATE_T8(LinkSpringState& state, Vec1<const double> u, Vec1<const double> du);

// True when the type-8 spring's rule runs after ELEM_FORCE_T8 in a step
// (decades 0 and 1), false when before it.
bool link_rule_after_forces(const ElementData& element);

// ELEM_FORCE_T8  End forces and their increments over a converged step.
// du            in   12 end-displacement increments, member axes.
// rule_active   in   true when the state update runs the rule (the rule
//                    then moves the stored forces); false: the spring keeps
//                    its set-up stiffness and the stored forces grow here by
//                    the increments, whatever the decade.
// end_force     out  stored forces at the step start: +F at 7..9, -F at 1..3
//                    (with the rule active: the forces before the rule,
//                    force_prev, which UPDATE_STATE_T8 and
//                    LINK_SPRING_STATE_T8 keep).
// increment     out  the force increments of the step at 7..9, their
//                    negatives at 1..3: stiffness times dx, dy, dz, or with
//                    the rule active the rule's force change.
void ELEM_FORCE_T8(LinkSpringState& state, const ElementData& element, Vec1<const double> du,
                   const bool& rule_active, Vec1<double> end_force, Vec1<double> increment);

// ELEM_FORCE_T7  The force increment dF of a converged step follows the
// member's global matrix Kg and the global end-displacement increments dg,
// carried to the floor masters and into member axes. With du the member-axes
// increments: energy += Σ (F - dF_i/2)(du_j - du_i) over x, y, z; the stored
// forces decrease by dF_i (force_prev keeps them as they were), the j-end
// accumulators grow by dF_j.
void ELEM_FORCE_T7(LinkSpringState& state, const MemberData& member, const MemberMatrix& Kg,
                   Vec1<const double> dg, Mat1<const double> Li, Mat1<const double> Lj,
                   const Array1<NodeData>& nodes, Vec1<const double> du, double& energy);

// The grading of a type-7 coupled damping over the members of its group.
struct LinkGrading {
    int32_t n = 0;          // members in the group; 0: no grading
    int32_t position = 0;   // this member's position in the group (1..n)
    double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0;
};

// COUPLED_DAMPING_T7  m = place 1 / 980. Graded (n >= 1): with h = position
// - floor((n - 1)/2) - 1 and g = n - 1, the factors are 1 + e2 h/g (x or y)
// and 1 + e4 h/g (z); a group of one member (g = 0) has nothing to grade
// and takes factor 1. Direction 1: x = 2 place3 e1 m (factor); any other:
// y = 2 place3 e1 m (factor), z = 2 place7 e1 m (factor z). Ungraded (n =
// 0): x or y = 2 place3 e1 m, z = 2 place7 e3 m.
void COUPLED_DAMPING_T7(const MemberData& member, const ElementData& element, MemberMatrix& matrix,
                        const LinkGrading& grading);

// COUPLED_DAMPING_T9  place 3 in freedom 1; logs "連結減衰" with it.
void COUPLED_DAMPING_T9(const MemberData& member, const ElementData& element, MemberMatrix& matrix);

}  // namespace dyn
