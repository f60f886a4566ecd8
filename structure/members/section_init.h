// structure/members/section_init.h, namespace dyn
// First matrices of the sub-elements of chain members of types 11 to 18, at
// the analysis set-up: the caller divides the member, sets the section
// counter to 0 and calls the type's dispatcher for sub-elements 1 to n in
// order. Each dispatcher zeroes K, then by kind: section (2) counter += 1
// and the set-up of that section (type 18: the section set-up, which writes
// its weak-axis indicator into the counter argument), shear spring (3)
// SHEAR_SPRING_MATRIX on the counter (ks_i before any section, ks_j after),
// 4 to 10 nothing, any other kind the elastic segment over the length of s.
// The fibre dispatchers report the status of the section set-up (0 or
// CODE_SECTION_AREA, section_fibre.h); the others cannot fail.
#pragma once

#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/hysteresis/fibre_records.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// FIBRE_SECTIONS_INIT_T11  Section 1 (i end; first clears the record's last
// 30 reals) or 2 (j end): the set-up of section_fibre.h in the entry and
// slot of that number, then K from the recomputed, floored sums.
void FIBRE_SECTIONS_INIT_T11(const ControlRecord& control, const int& section, Mat1<double> K, const double& L,
                             const MemberData& member, const ElementData& element, Vec1<const int32_t> entries,
                             Vec1<double> fibres, Vec1<double> record, Vec1<double> states,
                             const FibreHistories& histories, int& status);

void INIT_SUBELEMENTS_T11(const ControlRecord& control, const int& s, int& counter, const int32_t& kind,
                          Mat1<double> K, const MemberData& member, Vec1<const double> lengths, const int& unused,
                          const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                          Vec1<double> record, Vec1<double> states, const FibreHistories& histories, int& status);
void INIT_SUBELEMENTS_T12(const ControlRecord& control, const int& s, int& counter, const int32_t& kind,
                          Mat1<double> K, const MemberData& member, Vec1<const double> lengths, const int& unused,
                          const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                          Vec1<double> record, Vec1<double> states, const FibreHistories& histories, int& status);
void INIT_SUBELEMENTS_T18(const ControlRecord& control, const int& s, int& counter, const int32_t& kind,
                          Mat1<double> K, const MemberData& member, Vec1<const double> lengths, const int& unused,
                          const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                          Vec1<double> record, Vec1<double> states, const FibreHistories& histories, int& status);
void INIT_SUBELEMENTS_T13(const int& s, int& counter, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int& unused, const ElementData& element,
                          Vec1<const int32_t> entries, Vec1<double> fibres, Vec1<double> record,
                          Vec1<double> states, const FibreHistories& histories);
void INIT_SUBELEMENTS_T14(const int& s, int& counter, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int& unused, const ElementData& element,
                          Vec1<const int32_t> entries, Vec1<double> fibres, Vec1<double> record,
                          Vec1<double> states, const FibreHistories& histories);
void INIT_SUBELEMENTS_T16(const int& s, int& counter, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int& unused, const ElementData& element,
                          Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                          Vec1<double> st);
void INIT_SUBELEMENTS_T17(const int& s, int& counter, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int& unused, const ElementData& element,
                          Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                          Vec1<double> st);

}  // namespace dyn
