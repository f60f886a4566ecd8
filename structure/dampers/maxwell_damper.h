// structure/dampers/maxwell_damper.h, namespace dyn
// Element type 6 ("３次元制振Maxwellモデル"): a two-node damper in one local
// freedom of its member. The Maxwell form (element place 13 rounds to 0) is
// a spring AK in series with a dashpot whose coefficient switches between
// C0, C1 (after the relief valve opens) and C2 (semi-active low damping,
// reached through a ramp of LT seconds); the Voigt form (place 13 non-zero)
// is a linear spring AK beside a linear dashpot C0.
//
// The Maxwell force follows the trapezoidal rule over each step: with the
// current coefficient set (alpha, gamma, alpha_d) of coefficient c,
//   F(n+1) = alpha (v(n) + v(n+1)) + gamma F(n) + 2 alpha_d offset,
// so that inside a step the damper is a dashpot alpha on the end-of-step
// relative velocity plus a known history force h. The step adds alpha to the
// effective matrix (SPRING_DOF_MATRIX or the coupled-damping matrix) and
// subtracts h (DAMPER_HISTORY_FORCE) from the load; after a converged step
// UPDATE_MAXWELL_FORCE forms F(n+1) and UPDATE_DAMPER_STATES chooses the
// coefficient set of the next step.
//
// Element values (ElementData places): 1 DAMP kind (0 passive, 1 semi-active,
// 2 active), 2 AK [kN/cm], 3 C0, 4 C1, 5 C2 [kN/kine], 6 F0 relief force
// [kN], 7 UDMAX relief velocity [kine], 8 F0X [kN], 9 FT filter use, 10 LT
// lag [s], 11-12 display values, 13 form; NM_TYPE the direction code.
//
// Direction code. Maxwell form: the local freedom a = 1..6 (1 x axial, 2 y,
// 3 z, 4-6 the rotations), i end at a, j end at a + 6. Voigt form: 1, 2, 3
// the translations x, y, z, 4 y and z together, 5 and 6 the rotations about
// y and z; its spring and its dashpot act in the same freedoms. Codes
// outside 1..6 name no freedom and are refused at set-up
// (check_damper_data).
#pragma once

#include <array>
#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"
#include "structure/vibration/iir_filter.h"
#include "platform/num/array.h"

namespace dyn {

// Trapezoidal coefficients of a dashpot c in series with the spring k over
// dt: alpha = c k dt / (2c + k dt), gamma = (2c - k dt) / (2c + k dt),
// alpha_d = k dt / (k dt + 2c) (only the C1 set keeps a non-zero alpha_d).
struct DamperCoefficients {
    double alpha = 0.0, gamma = 0.0, alpha_d = 0.0;
};

// Damper_state: one record per type-6 member (index: the member's
// n_model_type), written by the set-up, the force update and the state
// transition, for the whole run.
struct DamperState {
    DamperCoefficients set_c0, set_c1, set_c2, set_ramp;
    double F00 = 0.0;            // relief offset (1 - C1/C0) F0 [kN]
    // Current set.
    double alpha = 0.0, gamma = 0.0;
    double prev_offset = 0.0;    // offset term of the previous step
    double offset = 0.0;         // +F00, -F00 or 0
    double alpha_d = 0.0;
    double c = 0.0;              // current damping coefficient [kN/kine]
    double F = 0.0;              // damper force, tension positive [kN]
    double dashpot_deformation = 0.0, spring_deformation = 0.0;   // [cm]
    double indicator = 0.0;      // dashpot velocity [kine]
    double v_prev = 0.0;         // relative velocity of the last step (unfiltered)
    double v_filtered = 0.0, v_filtered_prev = 0.0;
    int32_t kind = 0;            // rounded DAMP
    int32_t state_code = 0;      // DAMPER_STATE_CODE 0..8
    double ramp_step = 0.0;      // w = (C0 - C2) / nlag
    int32_t nlag = 0;            // LT in whole steps
    int32_t ramp_count = 0;      // n
    std::array<double, IIR_DELAY_LENGTH> delay{};   // filter delay line
    void reset() { *this = DamperState{}; }
};
extern Array1<DamperState> Damper_state;   // defined in maxwell_damper.cpp

// Rounds a real element value to the nearest integer (add 0.5, truncate),
// as the kind, the form and the switches are read.
int32_t round_value(const double& x);
// True for the Maxwell form (place 13 rounds to 0).
bool maxwell_form(const ElementData& element);
// True when the filter acts on this damper's velocity: a filter is designed
// and its FT value (rounded) asks for it.
bool damper_filter_used(const ElementData& element, const int32_t& filter_ready);

// DAMPER_COEFFICIENTS  The trapezoidal set of coefficient c with spring k
// over dt; alpha_d only when keep_d is true.
DamperCoefficients DAMPER_COEFFICIENTS(const double& c, const double& k, const double& dt, bool keep_d);

// check_damper_data  Set-up check of every active type-6 member: its
// direction code names a freedom (1..6, both forms), and a Maxwell-form
// damper has AK > 0 and C0 > 0 (its coefficients divide by them: the relief
// offset by C0, the spring deformation by AK). Writes one log line naming
// the first member refused.
// status  out  0 every damper valid; 1 a member refused.
void check_damper_data(const Array1<MemberData>& members, const int32_t& memb,
                             const Array1<ElementData>& elements, int32_t& status);

// SETUP_MAXWELL_DAMPER  Coefficient sets, lag, kind and the starting state
// (code 0, C0 set) of a Maxwell-form damper, echoed to the message log; its
// filter delay line is cleared when a filter is designed. Nothing for the
// Voigt form. The element's FT is left as read: the kind is kept in the
// state record.
void SETUP_MAXWELL_DAMPER(const ElementData& element, const NewmarkRecord& Newmark_P, DamperState& state,
                          const int32_t& filter_ready);

// ELEM_T6_INIT  The 12 x 12 member matrix in member axes: zero for the
// Maxwell form (the damper adds no stiffness), AK in the Voigt freedoms.
void ELEM_T6_INIT(MemberData& member, const ElementData& element, MemberMatrix& matrix);

// COUPLED_DAMPING_T6  The member's damping matrix in member axes: C0 in the
// Voigt freedoms, alpha of the C0 set at freedom a for the Maxwell form;
// zero for a direction code <= 0.
void COUPLED_DAMPING_T6(const MemberData& member, const ElementData& element, const DamperState& state,
                        MemberMatrix& matrix, const int32_t& direction);

// SPRING_DOF_MATRIX  The current alpha at (a, a) and (a+6, a+6), -alpha at
// (a, a+6) and (a+6, a), zeros elsewhere.
void SPRING_DOF_MATRIX(const DamperState& state, MemberMatrix& matrix, const int32_t& a);

// DAMPER_HISTORY_FORCE  h = gamma F + alpha v_prev + 2 alpha_d offset: -h at
// freedom a and +h at a+6 of out (12 reals, member axes), zeros elsewhere.
void DAMPER_HISTORY_FORCE(const DamperState& state, Vec1<double> out, const int32_t& a);
// DAMPER_HISTORY_FORCE_CHECKED  The same for the Maxwell form, flag 1; the
// Voigt form has no history: flag 0, out untouched.
void DAMPER_HISTORY_FORCE_CHECKED(const ElementData& element, const DamperState& state, Vec1<double> out,
                                  const int32_t& a, int32_t& flag);

// UPDATE_MAXWELL_FORCE  The force at the end of a converged step.
// u, v           in   12 end displacements and velocities, member axes.
// member         out  state_block(a) and state_block(a + 6) = F, the
//                     section force of the damper at both ends.
// end_force      out  12 reals: -F(n) at a, +F(n) at a + 6 (the step start).
// increment      out  12 reals: F(n) - F(n+1) at a, F(n+1) - F(n) at a + 6.
// The filtered velocity runs through the designed filter on the damper's
// own delay line when damper_filter_used, else it is the velocity itself.
void UPDATE_MAXWELL_FORCE(Vec1<const double> u, Vec1<const double> v, DamperState& state,
                          const ElementData& element, const int32_t& a, MemberData& member,
                          const int32_t& filter_ready, Vec1<double> end_force, Vec1<double> increment);

// DAMPER_STATE_STEP  The transition of one Maxwell-form damper after its
// force update: relief (codes 1, 2) for every kind, and for the semi-active
// kind 1 the low-damping codes 3, 4 on a velocity reversal with |F| > 1 kN
// and the ramps 5 to 8 of nlag steps. Loads the current set of a new code.
void DAMPER_STATE_STEP(DamperState& state, const ElementData& element, const NewmarkRecord& Newmark_P);

// UPDATE_DAMPER_STATES  DAMPER_STATE_STEP for every Maxwell-form type-6
// member (its Damper_state(n_model_type)), only when IANAL >= 9: linear and
// geometrically non-linear analyses keep every damper at code 0 and C0.
void UPDATE_DAMPER_STATES(const Array1<MemberData>& members, const int32_t& memb,
                          const ControlRecord& Control, const Array1<ElementData>& elements,
                          Array1<DamperState>& states, const NewmarkRecord& Newmark_P);

// RAMP_DAMPER_COEFFICIENTS  c = C0 - n w, and the ramp set of c (alpha_d 0).
void RAMP_DAMPER_COEFFICIENTS(const ElementData& element, const NewmarkRecord& Newmark_P, DamperState& state,
                              double& c);

// ELEM_FORCE_T6  End forces of a Voigt-form damper's spring over a converged
// step: the member's global matrix times the global end-displacement
// increments dg, carried to the floor masters and into member axes (df);
// state_block 1-12 advance as the section forces of every matrix member.
void ELEM_FORCE_T6(MemberData& member, const ElementData& element, const MemberMatrix& Kg,
                   Vec1<const double> dg, Mat1<const double> Li, Mat1<const double> Lj,
                   const Array1<NodeData>& nodes, Vec1<double> df);

}  // namespace dyn
