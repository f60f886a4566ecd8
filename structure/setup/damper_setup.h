// structure/setup/damper_setup.h, namespace dyn
// The damper and link members in the element set-up: the Maxwell-form
// dampers' coefficients and starting state (SETUP_DAMPER_MEMBERS), the
// member matrices of element types 6 and 8 (INIT_LINK_ELEMENTS, beside
// INIT_ELEMENTS, which leaves these two types to it), and the damping
// matrices of the damper members in member axes (SETUP_COUPLED_DAMPERS,
// followed by COUPLED_MATRICES_TO_GLOBAL). Order in the time-history set-up:
// SETUP_DAMPER_MEMBERS after the damper filter design, INIT_ELEMENTS,
// INIT_LINK_ELEMENTS, INITIAL_STIFFNESS, then SETUP_COUPLED_DAMPERS and
// COUPLED_MATRICES_TO_GLOBAL when the model has damper members.
#pragma once

#include <cstdint>

#include "structure/control/newmark_record.h"
#include "structure/dampers/link_springs.h"
#include "structure/dampers/maxwell_damper.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// state_count  The number of per-member state records element type t needs:
// the largest n_model_type among its members (0 when it has none).
int32_t state_count(const Array1<MemberData>& Member_data, const int32_t& memb, const int32_t& t);

// SETUP_DAMPER_MEMBERS  SETUP_MAXWELL_DAMPER for every active type-6 member
// with its Damper_state(n_model_type) and the filter_ready flag of the
// model type table. Other types and inactive members are passed over.
void SETUP_DAMPER_MEMBERS(const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                          const ParameterC& Parameter_C, const NewmarkRecord& Newmark_P,
                          Array1<DamperState>& Damper_state, const ModelTypeTable& Model_type_table);

// INIT_LINK_ELEMENTS  The member-axes matrix of every active member of type
// 6 (ELEM_T6_INIT) and 8 (ELEM_T8_INIT with its Link_spring_state
// (n_model_type)); inactive members of these types get a zero matrix.
void INIT_LINK_ELEMENTS(const Array1<ElementData>& Element_data, Array1<MemberData>& Member_data,
                        const ParameterC& Parameter_C, Array1<MemberMatrix>& Member_matrix,
                        Array1<LinkSpringState>& Link_spring_state);

// SETUP_COUPLED_DAMPERS  damper_matrix(nm_damp) in member axes for every
// active damper member whose element takes part in coupled damping: type 6
// COUPLED_DAMPING_T6, type 7 COUPLED_DAMPING_T7 (with grading), type 9
// COUPLED_DAMPING_T9. Every other member's record is left zero.
// grading  in  the type-7 grading of each member (indexed by member); an
//              empty array means no grading.
void SETUP_COUPLED_DAMPERS(const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                           const ParameterC& Parameter_C, Array1<MemberMatrix>& damper_matrix,
                           const Array1<DamperState>& Damper_state, const Array1<LinkGrading>& grading);

}  // namespace dyn
