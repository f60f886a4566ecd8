// statsolve/core/members/static_springs.h, namespace statsolve
// The static solver's forms of the shear spring rules that differ from the
// dynamic solver's, the rule dispatch of its type-2 springs, and the set-up
// of the other two-node members (truss, cable, isolator, graded and coupling
// springs) whose element routines the loops share with the dynamic solver.
//
// Every rule here runs once per converged increment of an elasto-plastic
// analysis, per spring, on the spring's own state (dyn::ShearSpringState:
// state words, N, Qy, Qz, ky, kz, memory, its own copy of the parameters),
// and never writes an element record, which several springs share. Each
// rule starts from the state word its set-up leaves, applies the increment
// of the same call, and is point-symmetric: a negated deformation history
// gives negated forces and equal stiffnesses. An increment of exactly 0
// leaves a component as it is (it is no reversal).
//
// Per component c (1 y, 2 z), du and D are the j-end minus i-end translations
// of the increment and of the totals at its start (member axes, places 2
// and 8 for y, 3 and 9 for z).
#pragma once

#include <cstdint>

#include "structure/elements/spring_family.h"
#include "structure/hysteresis/shear_origin.h"
#include "structure/hysteresis/spring_records.h"
#include "structure/model/model_records.h"
#include "structure/model/ro_models.h"
#include "platform/num/array.h"

namespace statsolve {

// Stiffness of the plateaus of rule 7: 1e-4 in single precision where the
// skeleton runs onto its plateau, in double precision where a return from
// the origin line does.
inline constexpr double RULE7_PLATEAU_SINGLE = dyn::ORIGIN_FLAT_STIFFNESS;
inline constexpr double RULE7_PLATEAU_DOUBLE = 1.0e-4;

// ---- rule 7 (codes 7, 27) ---------------------------------------------------
// A trilinear skeleton K1 to Q1, K2 to Q2, K3 to Q3 (values 1 to 5 and 7),
// then a plateau; unloading along the secant to the origin F/D (K1 when D is
// 0) and, past the origin, on toward the mirrored reversal force, where the
// branch that was left (memory: 1, 2 the positive branches, 3, 4 the
// negative ones, 5, 6 the plateaus) takes over. The branches are the
// dynamic solver's (dyn::SHEAR_RULE_7_STEP): every reversal unloads on the
// secant from the increment's start, and an increment that passes a break
// or the origin line's end goes on along the branch it reaches.
// States: 0 elastic, 1/3 second branch +/-, 2/4 third branch +/-, 5/6 origin
// line after unloading from the positive/negative side, 7/8 plateau +/-.
// Memory of component c: memory(1, c) the reversal force Fr, memory(2, c)
// its deformation; word(c) the branch memory.

// SHEAR_RULE_7_INIT_STATIC  State 0, memory 0, stiffness K1, force 0 of
// component index (1 y, 2 z), or of both and N = 0 for index 0.
void SHEAR_RULE_7_INIT_STATIC(const int& index, const dyn::SpringParams& params, dyn::ShearSpringState& spring);

// SHEAR_RULE_7_STEP_STATIC  One increment of component c; a state outside 0
// to 8 is left as it is.
void SHEAR_RULE_7_STEP_STATIC(dyn::ShearSpringState& spring, const int& c, const double& du, const double& D);

// SHEAR_RULE_7_YZ_STATIC, _Y_, _Z_  The forms of both components, y, z.
// The y-and-z form starts both components when both state words are -1 (as
// the type-2 set-up leaves a rule-7 spring); a one-component form starts its
// component when its word is -1. The increment is then applied.
// du, u  in  12 end-displacement increments and 12 totals at the start of
//            the increment, member axes.
void SHEAR_RULE_7_YZ_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                            Vec1<const double> du, Vec1<const double> u);
void SHEAR_RULE_7_Y_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                           Vec1<const double> du, Vec1<const double> u);
void SHEAR_RULE_7_Z_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                           Vec1<const double> du, Vec1<const double> u);

// ---- three-point S-slip (codes 6, 26, 36) -----------------------------------------
// A four-slope skeleton (K0 value 1 to Q1 value 4, K1 value 2 to Q2 value 5,
// K2 value 3 to Q3 value 9, then K3 value 10) per side; unloading with K0 to
// zero force, slip with Ks (value 8), reloading towards the point of the
// side's last reversal (its deformation dP or dN, its force P1, P2 or P3 by
// the branch that was left). Each side keeps its own break forces (P1..P3,
// N1..N3 as magnitudes), reversal deformation and branch memory (0 none,
// 1..3 the branch left, 4 a reversal on the reloading line); a reversal on
// the slip or reloading line runs elastic (state 6) until it is undone.
// States: 10 elastic, 1, 2, 7 the skeleton branches, 3 unloading, 4 slip,
// 5 reloading, 6 elastic after a reversal in 4 or 5. Every transition has
// its mirror on the other side: unloading from any branch moves the force
// by K0 du, and a return from state 6 goes back to the line it left (5 with
// its stiffness when the side's memory says so, else the slip with Ks).
// Memory of component c: memory(1..3, c) P1..P3, (4..6, c) N1..N3, (7, c)
// dP, (8, c) dN, (9, c) mP, (10, c) mN, (11, c) the saved stiffness, (12, c)
// the saved force.

// SHEAR_RULE_INIT_3_STATIC  Index 0 both components, 1 y (z stiffness 0),
// 2 z (y stiffness 0): states 10, stiffness K0, forces 0, P1 = N1 = Q1,
// P2 = N2 = Q2, P3 = N3 = Q3, dP = dN = Q1 / K0, memories 0.
void SHEAR_RULE_INIT_3_STATIC(const int& index, const dyn::SpringParams& params, dyn::ShearSpringState& spring);

// SHEAR_RULE_SSLIP3_STEP_STATIC  One increment of component c; a state
// outside 1 to 7 and 10 is left as it is.
void SHEAR_RULE_SSLIP3_STEP_STATIC(dyn::ShearSpringState& spring, const int& c, const double& du,
                                   const double& D);

// SHEAR_RULE_SSLIP3_YZ_STATIC, _Y_, _Z_  The forms of both components, y,
// z: started (SHEAR_RULE_INIT_3_STATIC with index 0, 1, 2) while both state
// words are still as the set-up leaves them (0, or -1), then the increment
// applied to each component through dyn::STEP_ON_THE_LAW, so that its
// force ends on the rule's law whatever the increment's size.
void SHEAR_RULE_SSLIP3_YZ_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                 Vec1<const double> du, Vec1<const double> u);
void SHEAR_RULE_SSLIP3_Y_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                Vec1<const double> du, Vec1<const double> u);
void SHEAR_RULE_SSLIP3_Z_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                Vec1<const double> du, Vec1<const double> u);
// SHEAR_RULE_SSLIP3_X_STATIC  The y fields driven by the axial deformation
// (places 1 and 7), started with index 1. No rule code selects it.
void SHEAR_RULE_SSLIP3_X_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                Vec1<const double> du, Vec1<const double> u);

// ---- modified bilinear (code 11 and the other decade-1 codes but 12) --------
// SHEAR_RULE_MOD_BILINEAR_STATIC  The dynamic solver's rule
// (dyn::SHEAR_RULE_MOD_BILINEAR: same states, transitions and constants) on
// the spring's own state; its first call only starts it, which the type-2
// set-up makes with no increment, so every converged step moves the spring.
void SHEAR_RULE_MOD_BILINEAR_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                    const dyn::RoModel& model, const double& length, Vec1<const double> du,
                                    Vec1<const double> u);

// ---- modified R-O (code 12) ---------------------------------------------------
// A non-linear elastic law of the shear strain d = |D + du| / L: F = sign(D +
// du) E d P(d), k = (E / L) P'(d), P(d) = A1 - A2 d + A3 d² - A4 d³ + A5 d⁴,
// P'(d) = A1 - 2 A2 d + 3 A3 d² - 4 A4 d³ + 5 A5 d⁴ (the derivative of d
// P(d)), A1..A5 the model record's values 4 to 8, E the element's value 9.
// Loading and unloading follow the same curve. States: 0 or -1 not started
// (the first call sets 100 and goes on), 100 started, ±10 on the curve by
// the direction of the first increment.

// RO_SECANT_FACTOR_STATIC  P(|x|).
double RO_SECANT_FACTOR_STATIC(const dyn::RoModel& model, const double& x);

// SHEAR_RULE_MOD_RO_STATIC  Both components, y then z.
// length  in  the member length L (> 0; the set-up refuses a spring without).
void SHEAR_RULE_MOD_RO_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                              const dyn::RoModel& model, const double& length, Vec1<const double> du,
                              Vec1<const double> u);

// ---- dispatch -------------------------------------------------------------
// UPDATE_STATE_T02_STATIC  The rule of a type-2 spring's code after a
// converged increment: 7 and 27 rule 7 (both, y); 6, 26, 36 the
// three-point S-slip (both, y, z); 12 the modified R-O form above; 37 the
// trilinear z rule (its z-only trilinear code, 31); -1 to -9 the Takeda
// rule of both springs (code 3); every other code the dynamic solver's rule
// of that code (APPLY_SPRING_RULE: trilinear, bilinear, peak-oriented,
// Takeda, S-slip, modified bilinear for 10, 11 and 13 to 19; none from
// decade 4 on and below -9: the spring keeps its force and stiffness). The forces of the non-slip codes come in advanced by the
// end-force routine (start force + tangent x increment).
// model  in  the modified-model record of a decade-1 code (else unread).
void UPDATE_STATE_T02_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                             const dyn::RoModel& model, const double& length, Vec1<const double> du,
                             Vec1<const double> u);

// The set-up state of a type-2 spring of this code, before the zero-
// increment call that starts its rule: 0 for every code but 7 and 27 (-1,
// the rule-7 start).
std::int32_t t02_start_state(std::int32_t code);

// The modified-model record of an element (27 values of two_node.ro_models
// at its ro_index); an empty record when the element names none.
dyn::RoModel ro_model_of_element(const dyn::SpringFamilyStates& two_node, const dyn::ElementData& element);

// ---- set-up of the other two-node members ------------------------------------
// SETUP_TWO_NODE_STATIC  The states of members 1..count of types 3, 4, 5, 7
// and 9 as their set-up leaves them (dyn SETUP_SPRING_FAMILY: truss and
// cable stiffness, isolator springs from the table's spring count), sized by
// member number (isolators by n_model_type), and the checks of the type-2
// springs by the static rule table: a decade-1 code (10 to 19) needs its
// spring model among two_node.ro_models and a member length (its strains);
// the codes of decades 0, 2 and 3 pass CHECK_SPRING_PARAMETERS. The caller
// sets two_node.ro_models and two_node.devices first; the member matrices
// are dyn INIT_SPRING_ELEMENT's and INIT_ELEMENT_T02_STATIC's.
// status  out  0 ready; CODE_SPRING_ELEMENT or CODE_SPRING_PARAMETERS with
//              one log line naming the member (" エラー：ばね要素のデータが
//              不正です。部材:", the member, the reason) or the element when
//              a member's data cannot be used.
void SETUP_TWO_NODE_STATIC(const Array1<dyn::ElementData>& elements, const Array1<dyn::MemberData>& members,
                           const int& count, dyn::ModelTypeTable& model_type_table,
                           dyn::SpringFamilyStates& two_node, std::int32_t& status);

}  // namespace statsolve
