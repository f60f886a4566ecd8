// structure/members/hinge_members.h, namespace dyn
// Plastic-hinge members of types 16 (hinges at the i and j ends) and 17
// (i end, centre, j end): each hinge a zero-length spring of N, My, Mz
// between elastic segments of the member's chain, with the yield functions
// and state machine of hinge_yield.h.
//
// A hinge section: its element table entry (first hinge record m of three,
// FIBRE_RECORDs N, My, Mz: word 1 stiffness K, word 2 lower limit F of the
// tangent, word 4 full-plastic value), three state records s.. (s in the
// first integer of its slot), and its HINGE_SECTION_SLOT of 11 words in the
// member's SECTION_STATE_RECORD: slot k at words 11(k - 1) + 1 .. 11k;
// slot(1) s, slot(2..4) the flow gradient gN, gMy, gMz, slot(9..11) the
// accumulated elongation and rotations about y and z.
//
// Section numbers in chain order: type 16 1 i end (entry, slot, state code
// 1), 2 j end (2); type 17 1 i end (1), 2 centre (3), 3 j end (2). The state
// code words are MemberModelWords::section_state.
#pragma once

#include <cstdint>
#include <span>

#include "structure/members/member_words.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

inline constexpr int HINGE_SLOT_WORDS = 11;
inline constexpr double HINGE_COUPLING_FACTOR = 1.0000100135803223;   // 1.00001 (single)

// Slot k of a hinge member's SECTION_STATE_RECORD.
Vec1<double> hinge_slot(Vec1<double> record, int k);
// Entry (= slot = state code word) of a section number; 0 for a number the
// type does not have.
int hinge_entry_t16(int section);
int hinge_entry_t17(int section);

// HINGE_SPRING_MATRIX  The 3 x 3 hinge stiffness k over (N, My, Mz) spread
// onto DOFs (1, 5, 6) and (7, 11, 12): k on both diagonal blocks, -k on the
// cross blocks. Plastic (state not 0) with D = Σ K g² not 0: k = K - w wᵀ/D
// (w = K g), diagonal terms at least F, couplings 1.00001 times larger in
// magnitude; otherwise the elastic diagonal K only.
void HINGE_SPRING_MATRIX(Mat1<double> K, const double (&stiff)[3], const double (&floor)[3],
                         const double (&g)[3], const int32_t& state);

// The check and gradient of YIELD_FUNCTION_CODE 12 or 13 on the hinge of
// state record s and material record m, with the slot's gradient (words 2
// to 4) read and rewritten and the new state into out; false, with nothing
// done, for any other code (function 11, whose form each member chooses).
bool hinge_check_12_13(const int32_t& code, Vec1<double> mat, const int& m, Vec1<double> st, const int& s,
                       int32_t& out, Vec1<double> slot);

// The deformation increments of a hinge spring from its 12 end increments
// d: elongation d7 - d1 and rotations d11 - d5, d12 - d6 (plane code 1
// drops the z rotation, 2 the y rotation) into word 1 of state records
// s, s+1, s+2 and onto the slot's accumulators (words 9 to 11).
void take_hinge_increments(Vec1<double> slot, Vec1<double> st, const int& s, const MemberData& member,
                           Vec1<const double> d);

// HINGE_SECTIONS_T16_INIT, HINGE_SECTIONS_T17_INIT  Set-up of one hinge
// section: section 1 first clears the internal-node force vector (the
// record's last 30 / 36 reals); the section's state records get state 0 and
// zero increment, force and stored f; the slot's gradient and accumulated
// deformations := 0; K receives the elastic hinge spring (12 terms).
void HINGE_SECTIONS_T16_INIT(const int& section, Mat1<double> K, const int& unused, const ElementData& element,
                             Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                             Vec1<double> st);
void HINGE_SECTIONS_T17_INIT(const int& section, Mat1<double> K, const int& unused, const ElementData& element,
                             Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                             Vec1<double> st);

// HINGE_SECTIONS_T16, HINGE_SECTIONS_T17  The hinge spring of the section
// for its current PLASTIC_STATE `state` and the slot's gradient; m is the
// section's first hinge record.
void HINGE_SECTIONS_T16(const int& section, const int32_t& state, Mat1<double> K, const MemberData& member,
                        const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> mat,
                        Vec1<double> record, Vec1<const double> st, const int& m);
void HINGE_SECTIONS_T17(const int& section, const int32_t& state, Mat1<double> K, const MemberData& member,
                        const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> mat,
                        Vec1<double> record, Vec1<const double> st, const int& m);

// TANGENT_SUBELEMENTS_T16, TANGENT_SUBELEMENTS_T17  K := 0, then by kind:
// hinge (counter += 1, the hinge spring of that section), shear spring
// (SHEAR_SPRING_MATRIX on the counter), 4 to 10 nothing, any other the
// elastic segment over the length of sub-element k. Type 16 takes any
// counter above 1 as the j end; type 17 any counter but 1 and 3 as the
// centre.
void TANGENT_SUBELEMENTS_T16(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int& unused,
                             const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> mat,
                             Vec1<double> record, Vec1<double> st);
void TANGENT_SUBELEMENTS_T17(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int& unused,
                             const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> mat,
                             Vec1<double> record, Vec1<double> st);

// ASSEMBLE_SUBELEMENT_FORCES_HINGE  ASSEMBLE_SUBELEMENT_FORCES, and for a
// hinge (kind 2) the step's forces at its second node carried into the
// hinge: N (record s) += f7, My (s+1) += f11, Mz (s+2) += f12.
void ASSEMBLE_SUBELEMENT_FORCES_HINGE(Mat1<const double> S, std::span<const int32_t> map, Vec1<const double> Ue,
                                      Vec1<const double> X, Vec1<double> Fe, Vec1<double> Fi,
                                      const int32_t& kind, const int& unused, Vec1<double> st, const int& s);

// HINGE_STATE_T16, HINGE_STATE_T17  One hinge after a converged step, from
// its spring's 12 end increments d: increments (plane code 1 drops the z
// rotation, 2 the y rotation) into word 1 of s.. and onto the slot's
// accumulators; in analyses 9 and 10 of a member that may yield, the check
// of its YIELD_FUNCTION_CODE (12, 13, any other 11) with the section's state
// code word as output, then the new gradient into the slot.
void HINGE_STATE_T16(const int& IANAL, const int& unused1, const int& section, const int& unused2,
                     const MemberData& member, MemberModelWords& words, Vec1<const int32_t> entries,
                     Vec1<double> mat, Vec1<double> record, Vec1<double> st, Vec1<const double> d);
void HINGE_STATE_T17(const int& IANAL, const int& unused1, const int& section, const int& unused2,
                     const MemberData& member, MemberModelWords& words, Vec1<const int32_t> entries,
                     Vec1<double> mat, Vec1<double> record, Vec1<double> st, Vec1<const double> d);

}  // namespace dyn
