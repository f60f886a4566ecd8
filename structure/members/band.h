// structure/members/band.h, namespace dyn
// The matrix of a member made of a chain of sub-elements, in three blocks
// over its internal unknowns (1..N) and its twelve end freedoms:
//   MEMBER_BAND_MATRIX     B(0:MB, 1:N), column-major, column length MB + 1:
//                          column r holds row r of the symmetric internal
//                          matrix from its diagonal rightwards,
//                          B(j, r) = K_ii(r, r + j), j = 0..MU, at position
//                          j + (MB + 1)(r - 1) of the span (from 0). Terms
//                          with r + j > N are never used.
//   MEMBER_COUPLING_BLOCK  C(1:LDC, 1:12), C(r, e) = K(internal r, end e).
//   MEMBER_END_BLOCK       E(1:12, 1:12), both triangles.
// MEMBER_DOF_MAP: rows 0..NSUB of six 32-bit integers (axial, y, z, torsion,
// rotation about y, about z), row after row; sub-element s (1..NSUB) joins
// rows s - 1 and s, so its 12 entries start at 6(s - 1) in the span. An entry
// k > 0 is internal unknown k, -k is member end freedom k (1..12), 0 drops
// the freedom. Two entries with one unknown are tied: their terms add up.
//
// The arbitrary members (types 51 to 70) assemble, factor and solve in
// binary128 (`quad`): doubles widen exactly, every product and sum is
// rounded on its own (this file group is built without floating-point
// contraction), results go back to double by rounding to nearest.
#pragma once

#include <cstdint>
#include <span>

#include "platform/num/array.h"
#include "platform/num/quad.h"

namespace dyn {

// Tolerances of the pivot test every caller passes: 1e-12 in double, and
// 1e-12 as a single-precision constant widened for the binary128 solver.
inline constexpr double BAND_PIVOT_TOLERANCE = 1.0e-12;
inline constexpr double BAND_PIVOT_TOLERANCE_16R = static_cast<double>(1.0e-12f);
// The tolerance a negative argument is replaced by.
inline constexpr double BAND_DEFAULT_TOLERANCE = 3.52e-15;

// Error codes of BAND_DECOMP and of the recovery after a step.
inline constexpr int BAND_OK = 0;
inline constexpr int BAND_SINGULAR = 1;
inline constexpr int BAND_INVALID_SIZE = 3;

// ASSEMBLE_SUBELEMENT_BAND  Adds one sub-element's 12 x 12 matrix into the
// three blocks through its 12 map entries m(1..12). S is taken as
// symmetric: of an internal pair only the term with m_c >= m_r is read (it
// lands in the upper band; two rows on one unknown land both on the
// diagonal), of an internal row and an end column C(m_r, -m_c) is read, of
// two end freedoms E(-m_r, -m_c); nothing of an end row with an internal
// column or of an entry 0. No band test: MU must come from
// MEMBER_DOF_BANDWIDTH over the same map.
//
// s    in      sub-element, 1..NSUB.
// S    in      12 x 12, rows and columns in the order of its map entries.
// map  in      MEMBER_DOF_MAP, at least 6(s + 1) entries.
// E    in/out  12 x 12.
// B    in/out  (MB + 1) N terms.
// C    in/out  LDC x 12 (C.rows() == LDC).
void ASSEMBLE_SUBELEMENT_BAND(const int& s, Mat1<const double> S, std::span<const int32_t> map,
                              Mat1<double> E, std::span<double> B, Mat1<double> C, const int& MB,
                              const int& LDC);
// ASSEMBLE_SUBELEMENT_BAND_16R  The same into binary128 blocks; each term of
// S is widened exactly before it is added.
void ASSEMBLE_SUBELEMENT_BAND_16R(const int& s, Mat1<const double> S, std::span<const int32_t> map,
                                  Mat1<quad> E, std::span<quad> B, Mat1<quad> C, const int& MB,
                                  const int& LDC);

// MEMBER_DOF_BANDWIDTH  MU = the largest, over sub-elements 1..NSUB, of
// (largest minus smallest positive entry among its 12 map entries); 0 when
// no sub-element has two distinct unknowns.
void MEMBER_DOF_BANDWIDTH(std::span<const int32_t> map, const int& NSUB, int& MU);

// BAND_DECOMP  Factors B in place by Gaussian elimination without pivoting:
// A = Uᵀ D⁻¹ U. Out, code 0: B(0, k) = d_k, B(j, k) = d_k l(k + j, k), the
// unscaled row of U (BAND_SOLVE divides by the pivot as it goes).
// No pivoting: the internal matrix of a sound member is positive definite,
// and a pivot at or below the tolerance means a mechanism inside it.
//
// B          in/out  band storage, see above.
// N, MB, MU  in      sizes; valid when N >= 2, 1 <= MU < N, MB >= MU.
// tolerance  in/out  pivot threshold; a negative value is replaced by
//                    BAND_DEFAULT_TOLERANCE, written back before any test.
// work       out     N terms of scratch (copies of the pivot rows).
// error      out     0 factored;
//                    1 |d_k| <= tolerance (equality singular; a NaN passes);
//                      the log gets " Stiffness matrix of beams is singular
//                      at K =" and k; columns 1..k-1 factored, the rest
//                      partly reduced: reassemble before another try.
//                    3 N <= 0, MU <= 0 or MU >= N; the log gets
//                      "  INVALID ARGUMENT.  MU, N =" with MU and N; B
//                      untouched.
void BAND_DECOMP(std::span<double> B, const int& N, const int& MB, const int& MU, double& tolerance,
                 Vec1<double> work, int& error);
// BAND_DECOMP_16R  The same in binary128; the pivot is rounded to double
// before its magnitude is compared with the tolerance, so a pivot that
// rounds to the tolerance is singular.
void BAND_DECOMP_16R(std::span<quad> B, const int& N, const int& MB, const int& MU, quad& tolerance,
                     Vec1<quad> work, int& error);

// BAND_SOLVE  Replaces X by the solution of A x = X with the factor of a
// successful BAND_DECOMP (read only: any number of solves may follow one
// factorisation). N < 1: nothing. No pivot is tested here.
void BAND_SOLVE(std::span<const double> B, const int& N, const int& MB, const int& MU, Vec1<double> X);
// BAND_SOLVE_16R  The same in binary128.
void BAND_SOLVE_16R(std::span<const quad> B, const int& N, const int& MB, const int& MU, Vec1<quad> X);

}  // namespace dyn
