// consolesolvers/common/skyline.h, namespace con
// Symmetric matrices in skyline (profile) storage, shared by Modesolve's
// stiffness and consistent mass and Stepsolve's effective matrix.
//
// Layout: the upper triangle column by column, each column from its top row
// m(j) down to the diagonal. The diagonal address table D has entries 0..n,
// D(0) = 0 and D(j) = D(j-1) + h(j) with h(j) = j - m(j) + 1; term (i, j),
// m(j) <= i <= j, is at address D(j) - (j - i) of the 1-based skyline array,
// the diagonal at D(j). One table serves every skyline matrix of a run.
//
// Rows and columns are the kernel's: the set-up orders the unknowns for a
// small factor (SKYLINE_HEIGHTS_CON with an order), and D with that order
// is the layout of every skyline matrix of the run (numeric/skyline_order.h).
// Where a fill-reducing order's factor stores fewer terms than the best
// profile, the order's supernodal kernel holds the matrices instead
// (numeric/supernodal.h): D then holds the addresses of its diagonal
// terms, n_skyline its terms, and every routine here works on it alike.
// The routines that take a layout take and return vectors in the unknowns'
// own numbering and name a column by its unknown's number; a layout of D
// alone is the numbered order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "consolesolvers/common/model.h"
#include "consolesolvers/common/records.h"
#include "numeric/skyline_order.h"
#include "platform/num/array.h"

namespace con {

using numeric::SkylineLayout;
using numeric::SkylineOrder;

// ZERO_ARRAY_CON  a(1..n) = 0.
void ZERO_ARRAY_CON(Vec1<double> a, const std::size_t& n);

// member_cliques  The members' unknown numbers as cliques of twelve, members
// 1..n_member as they stand, 0 for a number above n_unknown (nothing is
// numbered there): the couplings the layouts and the sums are shaped by.
std::vector<int32_t> member_cliques(const ParameterRecord& parameter, const Array1<MemberData>& members);

// SKYLINE_HEIGHTS_CON  Sizes the profile from the members' unknown numbers
// and fills D.
// D          out  n_unknown + 1 entries (index 0..n), D(0) = 0.
// parameter  in: n_unknown, n_member; out: n_skyline, n_sky_ave (0 without
//            unknowns); n_skyline -1 (and D unusable) when the profile holds
//            more terms than a 32-bit address reaches (the log says so).
// members    in   end_unknowns of members 1..n_member.
void SKYLINE_HEIGHTS_CON(std::span<int32_t> D, ParameterRecord& parameter,
                         const Array1<MemberData>& members);
// The same in the kernel's order: first the order of the unknowns and the
// kernel over the members' couplings (numeric::order_skyline's best: the
// numbered order when no ordering stores fewer terms), then the storage in
// that order, whose terms n_skyline and n_sky_ave count.
// order  out  the kernel's order (numbered when the profile is unusable).
void SKYLINE_HEIGHTS_CON(std::span<int32_t> D, ParameterRecord& parameter,
                         const Array1<MemberData>& members, SkylineOrder& order);

// ADD_MEMBER_SKYLINE_SCALED_CON  s += c G over the member's unknown numbers,
// upper profile only (row u_q, column u_p, u_q <= u_p). Two positions on one
// unknown both land on its diagonal. Unknown 0 (restrained) is skipped.
void ADD_MEMBER_SKYLINE_SCALED_CON(Vec1<double> s, const std::array<int32_t, 12>& unknowns,
                                   const SkylineLayout& D, const double& c,
                                   Mat1<const double> G);

// ASSEMBLE_DENSE_STIFFNESS_CON  F += every member's global stiffness over its
// unknown numbers, both triangles; F (n x n, column by column) is cleared by
// the caller.
void ASSEMBLE_DENSE_STIFFNESS_CON(Mat1<double> F, const int& n, const Array1<MemberData>& members,
                                  const int& n_member, const std::vector<double>& stiffness);

// decomp_sky  Factors S = Uᵀ diag(d) U in place with the shared kernel
// (numeric/skyline.h; no pivoting: a row exchange would fill the profile),
// on the environment's team of threads (OMP_NUM_THREADS, else the cores;
// the factor agrees with one thread's to rounding, the negative pivots are
// one thread's).
// n         in      order, n >= 0.
// D         in      the layout: diagonal address table (0..n) and order.
// S         in/out  in: the matrix; out (status 0): U above the diagonal and
//                   1/(1/d(j)) on it (a column without off-diagonal terms
//                   keeps its term); status 1: columns before the failing one.
// inv       out     1/d(j), filled up to the column before a failure.
// m         out     column tops m(j) = j - h(j) + 1.
// w         -       not used (kept for the callers' argument list).
// negative  out     pivots d(j) < 0: eigenvalues of S below zero (Sylvester);
//                   the log line " Unstable number:" shows it. Callers that
//                   need a positive definite matrix stop on a non-zero count.
// status    out     0 factored; 1 a pivot is exactly 0 or no finite number
//                   (" Near singular:" and the column's unknown number in
//                   the log).
void decomp_sky(const int& n, const SkylineLayout& D, Vec1<double> S, Vec1<double> inv,
                Vec1<int32_t> m, Vec1<double> w, int& negative, int& status);

// SKYLINE_SOLVE_CON  Solves S x = b with the factor of decomp_sky: forward
// reduction with Uᵀ, scaling by the inverse pivots, back substitution.
// b is overwritten by the forward result y (also returned in y).
void SKYLINE_SOLVE_CON(const int& n, const SkylineLayout& D, Vec1<const double> S,
                       Vec1<const double> inv, Vec1<const int32_t> m, Vec1<double> y,
                       Vec1<double> b, Vec1<double> x);

// MULT_MASS_VEC_CON  y = M x. mode 0: M is a diagonal vector (n values);
// otherwise a skyline matrix with table D, its lower half applied by symmetry.
void MULT_MASS_VEC_CON(const int& mode, Vec1<const double> M, Vec1<const double> x,
                       Vec1<double> y, const SkylineLayout& D, const int& n);

}  // namespace con
