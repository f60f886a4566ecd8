// structure/members/section_fibre.h, namespace dyn
// Fibre sections: the set-up of a section's fibres before the first step,
// the section stiffness sums formed from the fibres' tangent moduli, the
// floor on the axial stiffness, and the 12 x 12 matrices of the section
// sub-elements of fibre members (types 11, 12, 15, 18) and of the fibre
// internal element of arbitrary members, through FIBRE_SEGMENT_MATRIX.
//
// Records (flat tables of 64-bit words, as READ_FIBERM allocates them):
//   fibres   FIBRE_RECORDs, 24 words each (fibre_slot of fibre_sections.h):
//            0 FIBRE_MATERIAL_CODE, 1 E, 11 G, 12 A, 15 y, 16 z,
//            17..21 A y, A z, A y², A z², A y z (written by the set-up).
//   states   SPRING_STATE_RECORDs, 14 words each (state_word of
//            hinge_yield.h): 0 history index | an integer the set-up clears,
//            1 strain, 4 stress, 7 rule tangent, 12 section tangent.
//   entries  the element's FIBRE_SECTION_TABLE pairs: entries(2e - 1) the
//            first fibre of section e, entries(2e) its fibre count.
//   slot     SECTION_SUMS, 12 words: word 1 holds the first state index of
//            the section's fibres (they use consecutive state records),
//            word k + 1 real k: 1 ΣA, 2 EA, 3 ΣEt A z, 4 ΣEt A y,
//            5 ΣEt A y², 6 ΣEt A z², 7 ΣEt A y z, 8 G = ΣA G / ΣA,
//            9..11 accumulated axial strain and curvatures about y and z.
//   record   the member's SECTION_STATE_RECORD: slot k at words
//            12(k - 1) + 1 .. 12k; the internal-node force vector of the
//            member's chain at its end.
#pragma once

#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/hysteresis/fibre_records.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

inline constexpr int SECTION_SUMS_WORDS = 12;

// The eight section values of a slot (reals 1 to 8), in slot order.
struct SectionValues {
    double A = 0.0, EA = 0.0, ESz = 0.0, ESy = 0.0, EIz = 0.0, EIy = 0.0, EIyz = 0.0, G = 0.0;
};

// Slot k (1-based) of a SECTION_STATE_RECORD.
Vec1<double> section_slot(Vec1<double> record, int k);
// First state index kept in word 1 of a slot.
int32_t slot_state_index(Vec1<const double> slot);

// FIBRE_SECTION_SETUP  Prepares the n fibres F.. of one section: words 17
// to 21 of each fibre; in its state record S + (f - F) the second integer,
// strain and stress := 0, words 7 and 12 := E; the state of its history
// record (in the array of its material code) := -1. A history index outside
// its array is left alone (the record does not exist).
void FIBRE_SECTION_SETUP(Vec1<double> fibres, const int& F, const int& n, Vec1<double> states, const int& S,
                         const FibreHistories& histories);

// FIBRE_SECTION_SUMS  The section values over the n fibres F.. with Et =
// word `tangent_word` (7 or 12) of each state record. G is the area-
// weighted mean; a section of no area has no mean: G := 0 and status 1.
// status  out  0 formed; 1 ΣA = 0.
void FIBRE_SECTION_SUMS(Vec1<const double> fibres, const int& F, const int& n, Vec1<const double> states,
                        const int& S, const int& tangent_word, SectionValues& sums, int& status);

// The same with the tangent of fibre F + i given as tangents(i + 1).
void FIBRE_SECTION_SUMS_OF(Vec1<const double> fibres, const int& F, const int& n, Vec1<const double> tangents,
                           SectionValues& sums, int& status);
// Stores reals 1 to 7 of the values into a slot, and real 8 (G) when
// with_G (the multi-spring sections keep no G).
void store_section(Vec1<double> slot, const SectionValues& v, bool with_G);

// FIBRE_SECTION_INIT  The set-up of one section for every fibre member:
// FIBRE_SECTION_SETUP, then the sums of the fresh tangents stored in the
// slot (reals 1 to 8, no floor) with the accumulators cleared.
// status  out  0 ready; CODE_SECTION_AREA when ΣA = 0 (no shear modulus
//              can be formed), with one log line
//              " エラー：ファイバー断面の面積が０" and the first fibre; the
//              slot then holds G = 0.
void FIBRE_SECTION_INIT(Vec1<double> fibres, const int& F, const int& n, Vec1<double> slot,
                        Vec1<double> states, const FibreHistories& histories, int& status);

// AXIAL_STIFF_FLOOR  JIKUZERO 0: EA unchanged. Otherwise floor = E1 A1 of
// the section's first fibre (times G_JIKUZERO_ALPH unless JIKUZERO is 1);
// |EA| >= floor (or EA not a number) keeps EA; else one log line
// " 軸力剛性" with EA, the floor and the ratio, and EA := ±floor by its sign
// (0 counts as positive). quiet: the same floor without the line, for a
// second look at the sums a matrix was built from.
void AXIAL_STIFF_FLOOR(const ControlRecord& control, double& EA, const double& E1, const double& A1,
                       const bool& quiet = false);
// The floor of the n fibres F.. (fibre words 1 E, 12 A): AXIAL_STIFF_FLOOR
// with the first fibre's E and A, or, when control.JIKUZERO_SECTION_BASIS is
// 1, with the section's initial axial stiffness Σ E A and 1. n <= 0: nothing.
void SECTION_AXIAL_FLOOR(const ControlRecord& control, double& EA, Vec1<const double> fibres, const int& F,
                         const int& n, const bool& quiet = false);

// The sums of a section from the section tangents (word 12), floored.
SectionValues recomputed_section(const ControlRecord& control, Vec1<const double> fibres, const int& F,
                                 const int& n, Vec1<const double> states, const int& S, const bool& quiet = false);
// The stored values of a slot (reals 1 to 8).
SectionValues stored_section(Vec1<const double> slot);
// FIBRE_SEGMENT_MATRIX of the values over length L with the element's J,
// Asy and Asz.
void section_segment_matrix(Mat1<double> K, const double& L, const SectionValues& v, const ElementData& element);

// ---- routines of the member types -------------------------------------
// Section numbers: type 11 1 i end (entry and slot 1), any other the j end
// (2); type 12 1 i end, 3 j end (entry and slot 2), any other the centre
// (entry and slot 3). flag 0: the stored slot; any other: recompute from the
// section tangents with the floor (not stored).
void FIBRE_SECTIONS_T11(const ControlRecord& control, const int& section, Mat1<double> K, const double& L,
                        const MemberData& member, const ElementData& element, Vec1<const int32_t> entries,
                        Vec1<const double> fibres, Vec1<double> record, Vec1<const double> states,
                        const int& flag);
void FIBRE_SECTIONS_T12(const ControlRecord& control, const int& section, Mat1<double> K, const double& L,
                        const MemberData& member, const ElementData& element, Vec1<const int32_t> entries,
                        Vec1<const double> fibres, Vec1<double> record, Vec1<const double> states,
                        const int& flag);
// FIBRE_SECTION_T15  Type 15 over the member length: slot 1 (the mean of
// both sections) for flag 0, entry 1 recomputed otherwise.
void FIBRE_SECTION_T15(const ControlRecord& control, const int& unused, Mat1<double> K, const double& L,
                       const MemberData& member, const ElementData& element, Vec1<const int32_t> entries,
                       Vec1<const double> fibres, Vec1<double> record, Vec1<const double> states,
                       const int& flag);
// FIBRE_SECTION_T18  Type 18 from slot 1 as stored.
void FIBRE_SECTION_T18(const int& unused1, Mat1<double> K, const double& L, const MemberData& member,
                       const ElementData& element, const int& unused2, const int& unused3, Vec1<double> record);
// FIBRE_ELEMENT_MATRIX  Fibre internal element from its own slot and entry
// (entries(1), entries(2)); the recompute path calls AXIAL_STIFF_FLOOR.
void FIBRE_ELEMENT_MATRIX(const ControlRecord& control, Mat1<double> K, const double& L,
                          const MemberData& member, const ElementData& element, Vec1<const int32_t> entry,
                          Vec1<const double> fibres, Vec1<double> slot, Vec1<const double> states,
                          const int& flag);

// Set-ups, each with the status of FIBRE_SECTION_INIT (0 or
// CODE_SECTION_AREA); a refused section leaves K zero.
// FIBRE_SECTIONS_INIT_T12  Section 1 i end (clears the last 36 reals of the
// record first), 2 centre (entry and slot 3), 3 j end (entry and slot 2);
// the initial matrix from the recomputed, floored sums.
void FIBRE_SECTIONS_INIT_T12(const ControlRecord& control, const int& section, Mat1<double> K, const double& L,
                             const MemberData& member, const ElementData& element, Vec1<const int32_t> entries,
                             Vec1<double> fibres, Vec1<double> record, Vec1<double> states,
                             const FibreHistories& histories, int& status);
// FIBRE_SECTION_INIT_T18  Clears the last 25 reals of the record, sets up
// entry 1 in slot 1, K from the stored values; axis 1 when ΣEt A y² >
// ΣEt A z², else 2.
void FIBRE_SECTION_INIT_T18(const ControlRecord& control, int& axis, Mat1<double> K, const double& L,
                            const MemberData& member, const ElementData& element, Vec1<const int32_t> entry,
                            Vec1<double> fibres, Vec1<double> record, Vec1<double> states,
                            const FibreHistories& histories, int& status);
// INIT_MEMBER_T15  Both sections: entry 1 from slot 1's state index, entry
// 2 from the j-end index in record word 13; slot 1 keeps the i-end sums;
// both sections' accumulators (slot 1 reals 9..11, record words 14..16)
// := 0; K is the i-end section (recomputed) over the member length.
void INIT_MEMBER_T15(const ControlRecord& control, const int& unused, Mat1<double> K, const double& L,
                     const MemberData& member, const ElementData& element, Vec1<const int32_t> entries,
                     Vec1<double> fibres, Vec1<double> record, Vec1<double> states,
                     const FibreHistories& histories, int& status);
// FIBRE_ELEMENT_INIT  The fibre internal element: set-up of its entry in its
// slot, K from the stored values.
void FIBRE_ELEMENT_INIT(const ControlRecord& control, Mat1<double> K, const double& L, const MemberData& member,
                        const ElementData& element, Vec1<const int32_t> entry, Vec1<double> fibres,
                        Vec1<double> slot, Vec1<double> states, const FibreHistories& histories, int& status);

// TANGENT_SUBELEMENTS_T18  K := 0, then by kind: section (counter += 1,
// FIBRE_SECTION_T18 with the length of sub-element k), shear spring
// (SHEAR_SPRING_MATRIX on the counter), 4 to 10 nothing, any other the
// elastic segment over the length of sub-element k.
void TANGENT_SUBELEMENTS_T18(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int& unused,
                             const ElementData& element, Vec1<const int32_t> entry, Vec1<const double> fibres,
                             Vec1<double> record, Vec1<const double> states);

}  // namespace dyn
