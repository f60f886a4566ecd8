// structure/elements/multispring_member.h, namespace dyn
// Multi-spring members, element types 13 (spring sections at both ends) and
// 14 (at both ends and the centre): the chain frame of chain_member.h with
// the zero-length spring sections of members/multispring_section.h. Unlike
// the fibre members the section matrices always come from the stored sums,
// geometric terms go on the elastic segments only, and no change of the
// stiffness branch is reported. Arguments as in fibre_member.h; control only
// hands IRC_NANKA_CL to the concrete springs' rule.
#pragma once

#include "structure/control/control_record.h"
#include "structure/elements/chain_member.h"
#include "structure/members/member_words.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// INIT_ELEMENT_T13, INIT_ELEMENT_T14  Status as chain_setup (a section
// without springs is refused with CODE_SECTION_AREA).
void INIT_ELEMENT_T13(const ModelTypeTable& Model_type_table, const MemberData& member, const ElementData& element,
                      Mat1<double> K, const ChainSections& sections, MemberModelWords& words, int& status);
void INIT_ELEMENT_T14(const ModelTypeTable& Model_type_table, const MemberData& member, const ElementData& element,
                      Mat1<double> K, const ChainSections& sections, MemberModelWords& words, int& status);

// ELEMENT_STIFFNESS_T13, ELEMENT_STIFFNESS_T14  Status as chain_tangent.
void ELEMENT_STIFFNESS_T13(const int& IANAL, const ModelTypeTable& Model_type_table, const MemberData& member,
                           const ElementData& element, Mat1<double> K, int& status, const ChainSections& sections,
                           const MemberModelWords& words);
void ELEMENT_STIFFNESS_T14(const int& IANAL, const ModelTypeTable& Model_type_table, const MemberData& member,
                           const ElementData& element, Mat1<double> K, int& status, const ChainSections& sections,
                           const MemberModelWords& words);

// UPDATE_STATE_T13, UPDATE_STATE_T14  du, dF and status as UPDATE_STATE_T11.
void UPDATE_STATE_T13(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& Model_type_table, const MemberData& member, const ElementData& element,
                      const ChainSections& sections, MemberModelWords& words, Vec1<double> du, Vec1<double> dF,
                      int& status);
void UPDATE_STATE_T14(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& Model_type_table, const MemberData& member, const ElementData& element,
                      const ChainSections& sections, MemberModelWords& words, Vec1<double> du, Vec1<double> dF,
                      int& status);

}  // namespace dyn
