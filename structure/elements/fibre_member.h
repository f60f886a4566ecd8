// structure/elements/fibre_member.h, namespace dyn
// Fibre members, element types 11 (fibre sections at both ends) and 12 (at
// both ends and the centre): the set-up, the iteration matrix and the state
// after a converged step of the chain frame (chain_member.h), with the fibre
// sections of members/section_fibre.h and section_state.h.
//
// Common arguments:
//   control           JIKUZERO, G_JIKUZERO_ALPH (axial floor), IRC_NANKA_CL.
//   Model_type_table  segment_count of the member's slot: the chain length.
//   member, element   the member's records.
//   sections          the member's section records (chain_member.h).
//   words             the member's model words: seg_axial_force, chord_dy,
//                     chord_dz and section_state of its sub-elements.
#pragma once

#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/elements/chain_member.h"
#include "structure/members/member_words.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// INIT_ELEMENT_T11, INIT_ELEMENT_T12  The member's initial condensed matrix
// in member axes, rigid zones applied, into K; its fibres unstarted; status
// as chain_setup.
void INIT_ELEMENT_T11(const ControlRecord& control, const ModelTypeTable& Model_type_table, const MemberData& member,
                      const ElementData& element, Mat1<double> K, const ChainSections& sections,
                      MemberModelWords& words, int& status);
void INIT_ELEMENT_T12(const ControlRecord& control, const ModelTypeTable& Model_type_table, const MemberData& member,
                      const ElementData& element, Mat1<double> K, const ChainSections& sections,
                      MemberModelWords& words, int& status);

// ELEMENT_STIFFNESS_T11, ELEMENT_STIFFNESS_T12  The iteration matrix (member
// axes) for the current state. matrix_source 0: the sections' stored sums
// (ELEMENT_STIFFNESS_ALL); 1: summed again from the fibres' update moduli
// (ELEMENT_STIFFNESS_CHANGED). Status as chain_tangent.
void ELEMENT_STIFFNESS_T11(const int& matrix_source, const ControlRecord& control, const int& IANAL,
                           const ModelTypeTable& Model_type_table, const MemberData& member,
                           const ElementData& element, Mat1<double> K, int& status, const ChainSections& sections,
                           const MemberModelWords& words);
void ELEMENT_STIFFNESS_T12(const int& matrix_source, const ControlRecord& control, const int& IANAL,
                           const ModelTypeTable& Model_type_table, const MemberData& member,
                           const ElementData& element, Mat1<double> K, int& status, const ChainSections& sections,
                           const MemberModelWords& words);

// UPDATE_STATE_T11, UPDATE_STATE_T12  The member after a converged step:
// du (in: end increments at the nodes; out: at the faces of the rigid
// zones), dF (out: end-force increments at the nodes), changed (set to 1
// when a concrete fibre switched its stiffness branch), status as
// chain_update (CODE_MEMBER_SINGULAR stops the step). m names the member.
void UPDATE_STATE_T11(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& Model_type_table, const MemberData& member, const ElementData& element,
                      const ChainSections& sections, MemberModelWords& words, Vec1<double> du, Vec1<double> dF,
                      int& changed, int& status);
void UPDATE_STATE_T12(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& Model_type_table, const MemberData& member, const ElementData& element,
                      const ChainSections& sections, MemberModelWords& words, Vec1<double> du, Vec1<double> dF,
                      int& changed, int& status);

// TANGENT_SUBELEMENTS_T11, TANGENT_SUBELEMENTS_T12  K := 0, then by the kind
// of sub-element k: fibre section (counter += 1; FIBRE_SECTIONS_T11 / _T12
// of that section over length k, from its stored sums for source 0, from
// the update moduli otherwise), shear spring (SHEAR_SPRING_MATRIX on the
// counter), 4 to 10 nothing, any other the elastic segment.
void TANGENT_SUBELEMENTS_T11(const ControlRecord& control, const int& k, int& counter, const int32_t& kind,
                             Mat1<double> K, const MemberData& member, Vec1<const double> lengths,
                             const ElementData& element, const ChainSections& sections, const int& source);
void TANGENT_SUBELEMENTS_T12(const ControlRecord& control, const int& k, int& counter, const int32_t& kind,
                             Mat1<double> K, const MemberData& member, Vec1<const double> lengths,
                             const ElementData& element, const ChainSections& sections, const int& source);

}  // namespace dyn
