// dynsolve/core/step/damper_terms.h, namespace dyn
// Damper members (nm_damp != 0) carry a 12 x 12 damping matrix of their own
// in node freedoms instead of the stiffness-proportional Rayleigh damping.
#pragma once

#include <cstdint>
#include <span>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// DAMPER_DAMPING_LOAD  rhs minus C_d x (v + (1 - delta) dt a), the damping
// force of the predicted velocity, for every damper member d. Logs
// "部材減衰=" with the damper count at every call, and one trace line per
// loaded freedom of each damper.
// damper_matrices  in  damper_matrix (linear analysis) or
//                      damper_matrix_assembled (iterative method).
// n_damp_total     in  number of damper members; 0: only the count line.
void DAMPER_DAMPING_LOAD(Vec1<double> rhs, const Array1<MemberData>& Member_data, const int& memb,
                         Vec1<const double> vel_n, Vec1<const double> acc_n,
                         const Array1<MemberMatrix>& damper_matrices, const NewmarkRecord& Newmark_P,
                         const int& n_damp_total);

}  // namespace dyn

// ---- The Maxwell-form dampers and the implicit pass --------------------------
// The damper terms below share one damping rule: a Maxwell-form type-6
// member (place 13 rounds to 0) is damped by its current alpha
// (SPRING_DOF_MATRIX of its Damper_state at NM_TYPE, turned into node
// freedoms) plus its history force; every other damper member (the Voigt
// form, types 7, 8 and 9) by its damper_matrix_assembled record. The same
// matrix enters the effective matrix and the right-hand side.
//
// Shared arguments:
//   Damper_state     one record per type-6 member (n_model_type).
//   MEMBER_END_AXES  18 reals per member, the i-end then the j-end axes.

namespace dyn {
struct DamperState;

// implicit_damper_matrix  The damping matrix of damper member m in node
// freedoms by the rule above. Returns true for a Maxwell-form member.
bool implicit_damper_matrix(const MemberData& member, const int& m, const ElementData& element,
                            const Array1<DamperState>& Damper_state,
                            const Array1<MemberMatrix>& damper_matrix_assembled,
                            Vec1<const double> MEMBER_END_AXES, const Array1<NodeData>& Node_data,
                            const ParameterC& Parameter_C, MemberMatrix& out);

// DAMPER_ELEMENT_FORCES  rhs minus the history force of every active
// Maxwell-form type-6 member whose element takes part in coupled damping:
// -h at NM_TYPE and +h at NM_TYPE + 6 in member axes, turned into node
// axes, a slave end's terms carried to its floor master. Other damper
// members have no force of their own here: their damping is their matrix.
void DAMPER_ELEMENT_FORCES(Vec1<double> rhs, const Array1<DamperState>& Damper_state,
                           const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                           const int& memb, Vec1<const double> MEMBER_END_AXES,
                           const Array1<NodeData>& Node_data);

// ASSEMBLE_COUPLED_DAMPING_IMPLICIT  delta dt times each damper member's
// matrix by the rule above into the effective matrix; a Maxwell-form member
// logs " 陰解法による非線形maxwellモデル ii " with its damper index, 0 and
// its direction.
void ASSEMBLE_COUPLED_DAMPING_IMPLICIT(Vec1<double> SKYLINE_MATRIX, const Array1<MemberData>& Member_data,
                                       const Array1<ElementData>& Element_data, const int& memb,
                                       Vec1<const double> MEMBER_END_AXES,
                                       const Array1<MemberMatrix>& damper_matrix_assembled,
                                       const NewmarkRecord& Newmark_P, const SkylineLayout& SKYLINE_DIAG,
                                       const Array1<DamperState>& Damper_state, const Array1<NodeData>& Node_data,
                                       const ParameterC& Parameter_C);

// SUBTRACT_COUPLED_DAMPING_FORCES  rhs minus each damper member's matrix
// (the rule above) times its end values of vel; nothing when
// coupled_count is 0.
void SUBTRACT_COUPLED_DAMPING_FORCES(Vec1<double> rhs, const Array1<MemberData>& Member_data, const int& memb,
                                     const Array1<MemberMatrix>& damper_matrix_assembled,
                                     Vec1<const double> vel, const Array1<ElementData>& Element_data,
                                     Vec1<const double> MEMBER_END_AXES,
                                     const Array1<DamperState>& Damper_state, const int& coupled_count,
                                     const Array1<NodeData>& Node_data, const ParameterC& Parameter_C);

// REFRESH_DAMPER_MATRICES  After the dampers chose their state for the next
// step: the damper_matrix_assembled record of every Maxwell-form member
// takes its current alpha by the rule above, so that the effective matrix
// and the damping load of the iterative method damp with the coefficient
// the damper's own force follows (a relieving damper with C1, not C0).
// changed  out  true when a record changed: the effective matrix that holds
//               the old one must be formed again before the next step.
void REFRESH_DAMPER_MATRICES(Array1<MemberMatrix>& damper_matrix_assembled,
                             const Array1<MemberData>& Member_data, const int& memb,
                             const Array1<ElementData>& Element_data, Vec1<const double> MEMBER_END_AXES,
                             const Array1<DamperState>& Damper_state, const Array1<NodeData>& Node_data,
                             const ParameterC& Parameter_C, bool& changed);

// SUBTRACT_MAXWELL_DAMPER_FORCES  The history forces of the implicit pass:
// the same terms as DAMPER_ELEMENT_FORCES.
void SUBTRACT_MAXWELL_DAMPER_FORCES(Vec1<double> rhs, const Array1<DamperState>& Damper_state,
                                    const Array1<ElementData>& Element_data,
                                    const Array1<MemberData>& Member_data, const int& memb,
                                    Vec1<const double> MEMBER_END_AXES, const Array1<NodeData>& Node_data);

}  // namespace dyn
