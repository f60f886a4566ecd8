// structure/members/condensation.h, namespace dyn
// After a converged step a chain member is brought up to date in the order
//   1. zero E, B, C, F_e and F_i'; assemble every sub-element's current
//      matrix (band.h);
//   2. types 11 to 17: move the end increments U_e to the chain ends
//      through the rigid zones;
//   3. RECOVER_INTERNAL_DISP: X = B⁻¹ (F_i - C U_e), B factored;
//   4. per sub-element the force routine of its type with the matrix
//      assembled in 1 (ASSEMBLE_SUBELEMENT_FORCES for types 11 to 14 and,
//      with its section sums, 18);
//   5. types 11 to 14 keep F_i' as the next step's F_i;
//   6. CONDENSE_MEMBER_FORCES: F_e -= Cᵀ B⁻¹ F_i', on the B of step 3;
//   7. F_e back to the member ends; each sub-element's state from its 12
//      increments gathered through the map.
// When the matrices of 1 are the ones the forces use, F_i' equals F_i and
// F_e equals (E - Cᵀ B⁻¹ C) U_e, the condensed stiffness times U_e.
//
// Blocks and map as in band.h (MB = MU, LDC = N for every caller). The
// binary128 forms serve the arbitrary members (types 51 to 70); their U_e
// stays double and is widened exactly.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "structure/members/member_words.h"
#include "platform/num/array.h"
#include "platform/num/quad.h"

namespace dyn {

// CHECK_DIAGONAL_PIVOTS  The test of a diagonal internal matrix (MU = 0)
// before its terms are inverted, as the band decomposition tests its
// pivots: error 1 and the log line " Stiffness matrix of beams is singular
// at K =" with the row of the first term of magnitude <= 1e-12 (binary128:
// the single-precision 1e-12, the term rounded to double first); else 0.
void CHECK_DIAGONAL_PIVOTS(std::span<const double> B, const int& N, const int& MB, int& error);
void CHECK_DIAGONAL_PIVOTS(std::span<const quad> B, const int& N, const int& MB, int& error);

// RECOVER_INTERNAL_DISP  X = B⁻¹ (F_i - C U_e) for a freshly assembled B.
// MU > 0: BAND_DECOMP with tolerance 1e-12 (X as its work array), then
// BAND_SOLVE. MU = 0 (B diagonal): each B(0, r) is replaced by its
// reciprocal, which CONDENSE_MEMBER_FORCES then uses.
//
// B       in/out  assembled; out: factored (MU > 0) or reciprocal diagonal.
// C, Fi   in      coupling block; N internal-node forces.
// N, LDC, MU, MB  in  sizes; N = 0: code 0 at once, X untouched.
// error   out     0 solved;
//                 1 a pivot of magnitude <= 1e-12, in the band or on the
//                   diagonal alike; the log gets " Stiffness matrix of beams
//                   is singular at K =" and the row; X and B are unusable.
//                   The caller stops the step with CODE_MEMBER_SINGULAR
//                   (log/output_codes.h) before any force or state of the
//                   member is formed from them.
//                 3 sizes invalid for the decomposition (band.h).
// Ue      in      12 end displacement increments at the chain ends.
// X       out     N internal increments.
void RECOVER_INTERNAL_DISP(std::span<double> B, Mat1<const double> C, Vec1<const double> Fi,
                           const int& N, const int& LDC, const int& MU, const int& MB, int& error,
                           Vec1<const double> Ue, Vec1<double> X);
// RECOVER_INTERNAL_DISP_16R  The same in binary128; the pivot tolerance is
// 1e-12 as a single-precision constant (9.999999960041972e-13), the sum
// C U_e is accumulated from 0 in the order 1..12.
void RECOVER_INTERNAL_DISP_16R(std::span<quad> B, Mat1<const quad> C, Vec1<const quad> Fi,
                               const int& N, const int& LDC, const int& MU, const int& MB, int& error,
                               Vec1<const double> Ue, Vec1<quad> X);

// ASSEMBLE_SUBELEMENT_FORCES  d = the sub-element's 12 increments gathered
// through its map entries m (X(m) for m > 0, U_e(-m) for m < 0, 0 for 0);
// row r of S d is added to F_i'(m_r) or F_e(-m_r); rows with m_r = 0 are not
// formed.
//
// S    in      the sub-element's 12 x 12 as assembled.
// m    in      its 12 map entries (two consecutive map rows).
// Ue, X  in    end and internal increments.
// Fe   in/out  12 end-force increments.
// Fi   in/out  N internal-node forces F_i'.
void ASSEMBLE_SUBELEMENT_FORCES(Mat1<const double> S, std::span<const int32_t> m,
                                Vec1<const double> Ue, Vec1<const double> X, Vec1<double> Fe,
                                Vec1<double> Fi);
// The work of ASSEMBLE_SUBELEMENT_FORCES for the callers that also carry a
// section's forces: returns the 12 row sums S d, 0 in rows not formed.
std::array<double, 12> element_forces(Mat1<const double> S, std::span<const int32_t> m,
                                      Vec1<const double> Ue, Vec1<const double> X, Vec1<double> Fe,
                                      Vec1<double> Fi);
// ASSEMBLE_SUBELEMENT_FORCES_T18  The same; a section sub-element (kind 2)
// also adds its rows 5 and 6 (the bending moments at its first node) to
// words.row_moment(1) and (2).
void ASSEMBLE_SUBELEMENT_FORCES_T18(Mat1<const double> S, std::span<const int32_t> m,
                                    Vec1<const double> Ue, Vec1<const double> X, Vec1<double> Fe,
                                    Vec1<double> Fi, MemberModelWords& words, const int32_t& kind);

// ASSEMBLE_SUBELEMENT_FORCES_16R  The same in binary128 for an internal
// element of an arbitrary member: S and U_e widened exactly, d, every
// product and sum, F_e and F_i' binary128; each row sums its 12 products
// from +0 in column order. An analogy hinge (kind 4) also adds its rows 7,
// 11 and 12 (N, My, Mz at its second end) to the component forces, word 4
// of SPRING_STATE_RECORD records s, s + 1, s + 2 (14 words each), rounded
// to double once per row; other kinds touch no record and ignore s.
void ASSEMBLE_SUBELEMENT_FORCES_16R(Mat1<const double> S, std::span<const int32_t> m,
                                    Vec1<const double> Ue, Vec1<const quad> X, Vec1<quad> Fe,
                                    Vec1<quad> Fi, const int32_t& kind,
                                    Vec1<double> SPRING_STATE_RECORD, const int32_t& s);
// ASSEMBLE_SUBELEMENT_FORCES_16R_B  The same without any hinge record.
void ASSEMBLE_SUBELEMENT_FORCES_16R_B(Mat1<const double> S, std::span<const int32_t> m,
                                      Vec1<const double> Ue, Vec1<const quad> X, Vec1<quad> Fe,
                                      Vec1<quad> Fi);
// CONDENSE_MEMBER_FORCES  F_e -= Cᵀ B⁻¹ F_i' on the B left by
// RECOVER_INTERNAL_DISP. MU > 0: F_i' is replaced by B⁻¹ F_i'; MU = 0: the
// reciprocal diagonal is used and F_i' stays. N = 0: nothing.
void CONDENSE_MEMBER_FORCES(std::span<const double> B, Mat1<const double> C, Vec1<double> Fi,
                            Vec1<double> Fe, const int& N, const int& LDC, const int& MU,
                            const int& MB);
// CONDENSE_MEMBER_FORCES_16R  The same in binary128; the caller rounds F_e
// to double afterwards.
void CONDENSE_MEMBER_FORCES_16R(std::span<const quad> B, Mat1<const quad> C, Vec1<quad> Fi,
                                Vec1<quad> Fe, const int& N, const int& LDC, const int& MU,
                                const int& MB);

}  // namespace dyn
