// structure/members/multispring_section.h, namespace dyn
// Multi-spring sections of members of types 13 (i end, j end) and 14 (i end,
// centre, j end): zero-length section springs made of uniaxial springs over
// the cross-section, each a FIBRE_RECORD with its state and history records
// as in section_fibre.h. A section's slot keeps its sums (words 2 to 8:
// ΣA, kN = ΣEt A, kNy = ΣEt A z, kNz = ΣEt A y, kz = ΣEt A y²,
// ky = ΣEt A z², kyz = ΣEt A y z); its matrix is SECTION_STIFF_MATRIX of
// the six stiffnesses. Word 9 (mean G) is not used by these members.
//
// The chain's section counter names the section: type 13 counter 1 the i
// end (entry and slot 1), 2 the j end (2); type 14 1 the i end, 2 the centre
// (entry and slot 3), 3 the j end (entry and slot 2).
#pragma once

#include <cstdint>

#include "structure/hysteresis/fibre_records.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// Entry (and slot) of the section that a counter names.
int multispring_entry_t13(int counter);
int multispring_entry_t14(int counter);

// SECTION_SPRING_MATRIX_T13_INIT, SECTION_SPRING_MATRIX_T14_INIT  Set-up of
// the section the counter names: counter 1 first clears the member's
// internal-node force vector (the record's last 30 reals for type 13, 36 for
// type 14); every spring's state and history are reset as for a fibre; the
// sums of the initial moduli go into words 2 to 8 of the slot, the
// accumulators (10 to 12) := 0; K receives the section-spring matrix (its
// other terms left as the caller set them). A section of no springs has
// zero sums and a zero matrix.
void SECTION_SPRING_MATRIX_T13_INIT(const int& counter, Mat1<double> K, const double& L, const MemberData& member,
                                    const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                                    Vec1<double> record, Vec1<double> states, const FibreHistories& histories);
void SECTION_SPRING_MATRIX_T14_INIT(const int& counter, Mat1<double> K, const double& L, const MemberData& member,
                                    const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                                    Vec1<double> record, Vec1<double> states, const FibreHistories& histories);

// SECTION_SPRING_MATRIX_T13, SECTION_SPRING_MATRIX_T14  The section-spring
// matrix from the stored sums of the counter's slot (36 terms).
void SECTION_SPRING_MATRIX_T13(const int& counter, Mat1<double> K, const double& L, const MemberData& member,
                               const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> fibres,
                               Vec1<double> record);
void SECTION_SPRING_MATRIX_T14(const int& counter, Mat1<double> K, const double& L, const MemberData& member,
                               const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> fibres,
                               Vec1<double> record);

// TANGENT_SUBELEMENTS_T13, TANGENT_SUBELEMENTS_T14  K := 0, then by the kind
// of sub-element k: section spring (counter += 1, the stored section-spring
// matrix), shear spring (SHEAR_SPRING_MATRIX on the counter), 4 to 10
// nothing, any other the elastic segment over the length of sub-element k.
void TANGENT_SUBELEMENTS_T13(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int& unused,
                             const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> fibres,
                             Vec1<double> record);
void TANGENT_SUBELEMENTS_T14(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int& unused,
                             const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> fibres,
                             Vec1<double> record);

}  // namespace dyn
