// structure/elements/spring_elements.h, namespace dyn
// Two-node elements whose stiffness acts on the end translations only:
//   type 2  shear spring: an elastic axial spring k_a (place 6) and two
//           shear springs in member y and z that follow the hysteresis rule
//           of their SPRING_RULE_CODE (NM_TYPE);
//   type 3  truss: E A / L' with an optional axial rule, and the geometric
//           stiffness of its chord in the geometrically non-linear codes;
//   type 4  cable: E A / L' with the cable rule (elastic, yielding, slack).
// L' = length - rigid_i - rigid_j. Every matrix term of a rotation is 0.
//
// Forces in member axes, kept in state_block as for every member: 1-3 the
// i-end section forces (the negative of the element end force there), 7-9
// the j-end element end forces, so that N is positive in tension at both
// ends. Type 2 keeps N, Qy and Qz in its ShearSpringState (the rules write
// them) and mirrors them into state_block.
//
// Set-up once per member; after every converged step the end forces, then
// the state (the rules), then the iteration matrix of the next step from
// the state just written.
#pragma once

#include <cstdint>

#include "structure/hysteresis/brace_rules.h"
#include "structure/hysteresis/spring_records.h"
#include "structure/members/member_words.h"
#include "structure/model/model_records.h"
#include "structure/model/ro_models.h"
#include "platform/num/array.h"

namespace dyn {

// SpringElementState: the element state of one member of types 2, 3, 4,
// indexed by member number, written by the set-up and the state updates.
struct SpringElementState {
    ShearSpringState spring;      // type 2: rule states, N, Qy, Qz, ky, kz
    int32_t rule_state = 0;       // type 3: axial rule state; type 4: cable rule state
    double axial_k = 0.0;         // types 3, 4: current axial stiffness [kN/cm]
    double elongation = 0.0;      // types 3, 4: accumulated elongation [cm]
    double rule_force = 0.0;      // type 3 code 5, type 4: force kept by the rule [kN]
    double rule_limit = 0.0;      // type 3 code 5: upper band edge; type 4: yield force / slack point
    double cable_k1 = 0.0, cable_k2 = 0.0;  // type 4: E A / L', E2 A / L'
    Fixed1<int32_t, 3> display;   // section display states 1-3 (2 yielding, 1 slack or buckled)
    MemberModelWords words;       // type 3 codes 1, 2, 6: the brace block of the set-up
    BraceBucklingRecord brace;    // type 3 codes 1, 2: the rule's values, from the brace block
    void reset() { *this = SpringElementState{}; }
};

// Clear length L' of a member between its rigid zones.
double clear_length(const MemberData& member);

// Axial rule of a truss member under the elasto-plastic codes: what
// UPDATE_STATE_T03 runs for its NM_TYPE.
enum class TrussRule { elastic, bilinear, brace_6, brace_1_2 };
TrussRule truss_rule_of_code(std::int32_t code);

// ---- type 2 ----------------------------------------------------------------
// INIT_ELEMENT_T02  Axial terms with k_a (place 6); b = k_s (place 1), k_s L
// for code 11, k_s / L for code 12; by the decade of the code: 0 and 1 both
// shear springs b, 2 y only, 3 z only, any other decade no shear terms and
// the stiffness words as they are. Rule states -1 for codes 7, 27 and 37
// (the rule-7 set-up), else 0.
void INIT_ELEMENT_T02(const MemberData& member, const ElementData& element, SpringElementState& state,
                      MemberMatrix& matrix);
// ELEMENT_STIFFNESS_T02  Axial k_a, y with the current ky, z with kz.
void ELEMENT_STIFFNESS_T02(const SpringElementState& state, const ElementData& element, MemberMatrix& matrix);
// ELEMENT_FORCES_T02  Advances N by k_a (du7 - du1) and Qy, Qz by the
// current ky, kz times the shear increments; previous (-N, -Qy, -Qz at 1-3,
// +N, +Qy, +Qz at 7-9) and increment vectors as the element end forces.
// elasto_plastic  true from code 9 on (the _EP form): the slip-type codes
// (5, 6, 7, 25, 26, 27, 35, 36, 37) leave Qy, Qz to their rule.
void ELEMENT_FORCES_T02(SpringElementState& state, const ElementData& element, Vec1<const double> du,
                        const bool& elasto_plastic, Vec1<double> previous, Vec1<double> increment);
// UPDATE_STATE_T02  The rule of the code (APPLY_SPRING_RULE) on the spring
// state, with the increments du and the displacements d at the step start
// (member axes); the bilinear codes 4, 24, 34 work on the member's own copy
// of the parameters, never on the shared element record.
void UPDATE_STATE_T02(SpringElementState& state, const ElementData& element, const RoModel& ro_model,
                      const double& member_length, Vec1<const double> du, Vec1<const double> d);

// ---- type 3 ----------------------------------------------------------------
// INIT_ELEMENT_T03  k = E A / L' on the axial terms, axial_k = k; the brace
// block of code 6 (BRACE_BUCKLING_INIT). Code 5 starts its bilinear rule
// from the element's places 8, 9, 6 (stiffness, second stiffness, yield
// force) at its first step.
void INIT_ELEMENT_T03(const MemberData& member, const ElementData& element, SpringElementState& state,
                      MemberMatrix& matrix);
// ELEMENT_STIFFNESS_T03  Axial terms with axial_k (code 9).
void ELEMENT_STIFFNESS_T03(const SpringElementState& state, MemberMatrix& matrix);
// ELEMENT_STIFFNESS_T03_NL  Codes 8 and 10: with by = (D8 - D2) / L', bz =
// (D9 - D3) / L' of the total displacements D (member axes) and N the axial
// force: B = k [1 by bz]ᵀ[1 by bz] + N / L' on the two transverse diagonal
// terms; +B on both end blocks, -B between them.
void ELEMENT_STIFFNESS_T03_NL(const double& N, Vec1<const double> D, const MemberData& member,
                              const SpringElementState& state, MemberMatrix& matrix);
// ELEMENT_FORCES_T03  df = Kg dg carried to the floor masters and into
// member axes (member_force_increment); state_block 1-3 decrease by df 1-3,
// 7-9 increase by df 7-9. previous and increment as the element end forces.
void ELEMENT_FORCES_T03(MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                        Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                        Vec1<double> previous, Vec1<double> increment);
// UPDATE_STATE_T03  Elongation increment de = du7 - du1 (plus the chord
// term under 8 and 10); below code 9, with elastic_switch -1 or a zero de
// only the elongation grows. From 9 on the code's rule (truss_rule_of_code)
// moves the axial force, which becomes N of both ends.
void UPDATE_STATE_T03(MemberData& member, const ElementData& element, SpringElementState& state,
                      Vec1<const double> du, Vec1<const double> D, const int32_t& IANAL);

// ---- type 4 ----------------------------------------------------------------
// INIT_ELEMENT_T04  k = E A / L' on the axial terms; axial_k = cable_k1 =
// k, cable_k2 = E2 A / L' (E2 place 2); rule state -1; elongation 0.
void INIT_ELEMENT_T04(const MemberData& member, const ElementData& element, SpringElementState& state,
                      MemberMatrix& matrix);
// ELEMENT_STIFFNESS_T04  Axial terms with axial_k.
void ELEMENT_STIFFNESS_T04(const SpringElementState& state, MemberMatrix& matrix);
// ELEMENT_FORCES_T04  de = du7 - du1, dN = axial_k de; energy += (N + dN/2)
// de; N (state_block 1 and 7) += dN.
void ELEMENT_FORCES_T04(MemberData& member, const SpringElementState& state, Vec1<const double> du,
                        double& energy);
// UPDATE_STATE_T04  de as the truss. Nothing for de = 0; below code 9 or
// with elastic_switch -1 only the elongation grows; codes 2 to 6 nothing;
// every other code CABLE_RULE (Ty place 4, Nc place 5 of the element: the
// tension yield force and the lower force limit), N :=
// the rule's force, display states 2 yielding, 1 slack.
void UPDATE_STATE_T04(MemberData& member, const ElementData& element, SpringElementState& state,
                      Vec1<const double> du, Vec1<const double> D, const int32_t& IANAL);

// Translation-only spring pattern: +k at (f, f) and (f+6, f+6), -k between.
void add_spring_pattern(MemberMatrix& matrix, int f, double k);

}  // namespace dyn
