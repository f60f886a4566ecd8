// statsolve/core/solver/parallel_solver.h, namespace statsolve
// The algebra of the static solver's load steps: the global tangent in
// skyline storage (see numeric/skyline.h for the layout), its
// parallel LDLᵀ and solution, and the vector kernels of an iteration.
// T (n_threads) is the thread count the driver passes last to every kernel
// ending in _PA; loops split into T equal contiguous ranges.
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace statsolve {

// The threads share the factorisation's dense panels above this many
// equations: below it they cost more than they save.
inline constexpr int DECOMP_PARALLEL_ABOVE = 100;
// The vector kernels run their loop on the calling thread below this many
// entries: a vector of a frame's unknowns sits in cache and is updated in a
// few microseconds, less than waking a team costs. Every entry gets the
// same terms in the same order either way.
inline constexpr int VECTOR_PARALLEL_FROM = 1 << 17;

// SET_SKY_ZERO_PA  sky_values(1..terms) = 0 in a parallel loop (from
// VECTOR_PARALLEL_FROM terms); terms <= 0: nothing.
void SET_SKY_ZERO_PA(Vec1<double> sky_values, const int& terms, const int& n_threads);

// DECOMP_SKY_PA  Factors the assembled tangent in place, K = Uᵀ D U (in
// the supernodal kernel K = L D Lᵀ, its dense blocks BLAS calls on a team
// of T, not blocks of T columns).
// terms, n          in      not read (array extents); neq is the order.
// sky_diag          in      the layout: n + 1 addresses from 0, in the
//                           kernel's order of the unknowns.
// sky_values        in/out  the matrix; out: U above the diagonal.
// sky_pivot_inv     out     1/d(j).
// sky_first_row     in/out  first(j); derived when first_ready is 0, left
//                           alone otherwise.
// sky_work          -       n * T reals, not used by the decomposition.
// sky_block_sum     -       T reals, not used by the decomposition.
// error             out     0 factored: the log gets " Unstable number:" and
//                           the count of negative pivots (lost stability is
//                           logged, not refused);
//                           1 a pivot is 0, infinite or NaN: the decomposition
//                           stops there and the log names the column by
//                           its unknown's own number
//                           (" Near singular:"; inside a block of the
//                           skyline's team first the block's own line,
//                           " Near singular :" for its first column,
//                           " Near singular: " for others).
//                           The factor is not valid; the driver ends the run.
// first_ready       in/out  0 after set-up; 1 once sky_first_row is derived.
void DECOMP_SKY_PA(const int& terms, const int& n, const int& neq, const dyn::SkylineLayout& sky_diag,
                   Vec1<double> sky_values, Vec1<double> sky_pivot_inv, Vec1<std::int32_t> sky_first_row,
                   Vec1<double> sky_work, Vec1<double> sky_block_sum, int& error, int& first_ready,
                   const int& n_threads);
// LOG_DECOMPOSITION_PA  The log line of a decomposition that factored:
// " Unstable number:" and its count of negative pivots; for a step that
// solves with the factor it holds, as its decomposition wrote it.
void LOG_DECOMPOSITION_PA(const int& negative_pivots);

// DECOMP_SKY_PAX  The same decomposition under its second name.
void DECOMP_SKY_PAX(const int& terms, const int& n, const int& neq, const dyn::SkylineLayout& sky_diag,
                    Vec1<double> sky_values, Vec1<double> sky_pivot_inv, Vec1<std::int32_t> sky_first_row,
                    Vec1<double> sky_work, Vec1<double> sky_block_sum, int& error, int& first_ready,
                    const int& n_threads);

// SOLVE_SKY_PA  x = K⁻¹ b with the factor of DECOMP_SKY_PA, by the serial
// solution at any thread count (b(2..n) is left holding the
// forward-reduced values; sky_block_sum and n_threads are not read). One
// right-hand side is a pass over the factor with two flops per term read:
// memory-bound, it gains nothing from a team that meets at every block,
// and on a busy machine it waits for the slowest member at each meeting.
void SOLVE_SKY_PA(const int& terms, const int& n, const int& neq, const dyn::SkylineLayout& sky_diag,
                  Vec1<const double> sky_values, Vec1<const double> sky_pivot_inv,
                  Vec1<const std::int32_t> sky_first_row, Vec1<double> sky_work, Vec1<double> sky_block_sum,
                  Vec1<double> b, Vec1<double> x, const int& n_threads);

// DISP_TOTL_PA  target(i) += increment(i), i = 1..n, in parallel (from
// VECTOR_PARALLEL_FROM entries, like every vector kernel here).
void DISP_TOTL_PA(Vec1<double> target, Vec1<const double> increment, const int& n, const int& n_threads);
// ADD_VEC  The same, serial.
void ADD_VEC(Vec1<double> target, Vec1<const double> increment, const int& n);
// ADD_SCALED_VEC  y(i) += a x(i), i = 1..n.
void ADD_SCALED_VEC(Vec1<const double> x, Vec1<double> y, const double& a, const int& n);

// SUBTRACT_ELEMENT_FORCES_ALL_STATIC  vector(e) -= f for every member's
// twelve committed end forces (global axes; column m of
// end_force_committed, 12 rows) at its end equation numbers e > 0. With
// rigid floors (parameter.rigid_floor_flag 1) an end whose node is a floor
// slave first carries its forces to the master (Mz += o1 Fx + o2 Fy) on a
// copy; the committed forces stay as they are.
void SUBTRACT_ELEMENT_FORCES_ALL_STATIC(Vec1<double> vector, const Array1<dyn::MemberData>& members,
                                        Mat1<const double> end_force_committed, const int& count,
                                        const ParameterRecord& parameter, const Array1<dyn::NodeData>& nodes);

// CHECK_CONVERGENCE_STATIC  Relative norm of an iteration's correction:
// Σ|correction| / Σ|disp_total|, or the mean |correction| while the totals
// sum to 0.01 or less (the structure has hardly moved). Logs one line
// " Iteration No.：" with the iteration, norm, tolerance and Σ|disp_total|.
// Returns 0 converged (norm <= tolerance), 1 not (a NaN norm included).
int CHECK_CONVERGENCE_STATIC(const int& iteration, const double& tolerance, Vec1<const double> disp_total,
                             Vec1<const double> correction, const int& n);

// ADD_POINT_LD_PA  v(i) += point_load(3(i-1)+k) lambda_k for each case k
// whose Control.load_point(k) is non-zero, case 1 complete before case 2,
// so every entry gets its terms in one order whatever T.
void ADD_POINT_LD_PA(const double& lambda1, const double& lambda2, const double& lambda3, Vec1<double> v,
                     const int& n, const ControlRecord& control, Vec1<const double> point_load,
                     const int& n_threads);
// CLEAR_VEC_PA  v(1..n) = 0 in parallel.
void CLEAR_VEC_PA(const int& n, Vec1<double> v, const int& n_threads);
// ADD_VEC_PA  a(i) += b(i) in parallel.
void ADD_VEC_PA(const int& n, Vec1<double> a, Vec1<const double> b, const int& n_threads);
// CLEAR_VEC_PA_16R, ADD_VEC_PA_16R  The same in quadruple precision.
void CLEAR_VEC_PA_16R(const int& n, Vec1<__float128> v, const int& n_threads);
void ADD_VEC_PA_16R(const int& n, Vec1<__float128> a, Vec1<const __float128> b, const int& n_threads);

// LIMIT_LOAD_INCREMENT  Bounds a displacement-controlled load-factor
// increment d to c times the previous one p: |d| <= c |p| with the sign of
// d / p; r = d / p; then p = d. A previous increment of 0 gives no scale:
// it counts as 1, as before the first increment, so |d| <= c and r = d.
void LIMIT_LOAD_INCREMENT(double& d, double& p, double& r, const double& c);

}  // namespace statsolve
