// statsolve/core/eigen/block_iteration.h, namespace statsolve
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace statsolve {

// The vibration form's code when the Sturm check gives up on missed modes.
constexpr int BLOCK_STATIC_MODE_MISSED = 4;

// The lowest nroot eigenpairs of A φ = λ B φ by simultaneous inverse
// iteration of nc vectors with a Ritz projection in every pass, A the
// stiffness in skyline storage (factored once per call, without a shift).
// Two forms of one algorithm:
//   BUBUN_KUKAN_ITER_BUCKLING_STATIC  B the geometric stiffness of the
//     reference load in skyline storage with A's addresses; λ the critical
//     load factor. B is indefinite when members are in tension, so every
//     projected pair is solved with the projected stiffness as the metric
//     (the projected geometric stiffness may then be indefinite) and the
//     load factors come back positive ones ascending first, then the others
//     by ascending magnitude.
//   BUBUN_KUKAN_ITER_STATIC  B the lumped mass, n values; λ = ω². After
//     the final pass a Sturm sequence check, the dynamic solver's
//     (BUBUN_KUKAN_ITER), at shifts clear of the eigenvalues found: the
//     iteration converges to the modes its start block reaches, and a
//     symmetric frame has modes orthogonal to every start vector, which it
//     would skip without a sign. A count that finds modes missing sends
//     fresh vectors into the top columns and the iteration on, up to three
//     times, with its tables again at its end; the convergence test takes
//     besides the wanted values the cluster of close ones that follows
//     them, which the check's shift must keep clear of.
// Both iterate in num::block_iteration, the passes the solvers share.
//
// Arguments, both forms, in order:
// A            in/out  n_skyline: the stiffness; factored during the run and
//                      copied back from a_copy on every return after the
//                      passes began (partly factored after a zero pivot).
// B            in      n_skyline (buckling) or n_unknown (vibration).
// maxa         in      n_unknown + 1 diagonal addresses, maxa[0] = 0.
// eigv         out     nc Ritz values of the last pass in the form's order;
//                      eigv(1 … nroot) the eigenvalues.
// eigvec       out     n_unknown x nc by columns; columns 1 … nroot the
//                      eigenvectors (vibration: scaled to a largest
//                      component of ±1; buckling: φᵀ A φ = 1).
// tt, w        work    n_unknown each.
// rhs          -       not read (the passes solve the whole block at once,
//                      in storage of their own).
// AR, BR       work    nnc: the projected matrices, packed by rows.
// vec          work    nc x nc: the eigenvectors of the projected pair.
// eig_prev     out     nc; on return (codes 0, 2) entries 1 … nroot hold the
//                      error norms ‖Aφ − λBφ‖ / ‖Aφ‖.
// rtolv        out     nc relative changes |Δλ| / |λ| at the last test.
// n_unknown, n_skyline, nroot, nc, nnc  in  1 <= nroot <= nc <= n_unknown,
//                      nnc = nc (nc + 1) / 2.
// epsj         in      convergence: rtolv(1 … nroot) <= epsj (a change that
//                      is no number, 0/0, does not pass).
// n_iteration  in      passes at most before the values are accepted.
// method_type  in      start vectors (vibration form; the buckling form
//                      always uses 1): 0 pseudo-random, 2 block units, any
//                      other the diagonal of B and unit vectors at the
//                      largest ratios |B(i,i)| / A(i,i), each at an
//                      equation of its own (an empty or repeated column
//                      takes the first equation not yet excited).
// ierr         out     0  converged;
//                      1  refused sizes (nroot < 1, nc < nroot, nc >
//                         n_unknown), too few positive masses (vibration),
//                         or a zero pivot of A; nothing iterated;
//                      2  pass limit reached; the last pass's values are
//                         delivered as for 0;
//                      4  vibration form: the Sturm check still found
//                         eigenvalues skipped after three retries (the log
//                         names the count); the values are no result;
//                      31, 32, 33  the projected solver failed in a pass
//                         (its report is in the log); the iteration stops
//                         there, the values are no result, A is restored.
// b_storage    in      1 B in skyline storage, 0 B a vector (MULT_MASS_VEC).
// rpiv, top_row, work  work  n_unknown each (the factorisation).
// a_copy       work    n_skyline: A as it came in; the Sturm check may
//                      leave a shifted factor in it.
void BUBUN_KUKAN_ITER_BUCKLING_STATIC(Vec1<double> A, Vec1<const double> B, const dyn::SkylineLayout& maxa,
                                      Vec1<double> eigv, Mat1<double> eigvec, Vec1<double> tt, Vec1<double> w,
                                      Vec1<double> AR, Vec1<double> BR, Mat1<double> vec, Vec1<double> eig_prev,
                                      Vec1<double> rtolv, const int& n_unknown, const int& n_skyline,
                                      const int& nroot, const double& epsj, const int& nc, const int& nnc,
                                      const int& n_iteration, const int& method_type, int& ierr,
                                      const int& b_storage, Vec1<double> rpiv, Vec1<std::int32_t> top_row,
                                      Vec1<double> work, Vec1<double> rhs, Vec1<double> a_copy);
void BUBUN_KUKAN_ITER_STATIC(Vec1<double> A, Vec1<const double> B, const dyn::SkylineLayout& maxa,
                             Vec1<double> eigv, Mat1<double> eigvec, Vec1<double> tt, Vec1<double> w,
                             Vec1<double> AR, Vec1<double> BR, Mat1<double> vec, Vec1<double> eig_prev,
                             Vec1<double> rtolv, const int& n_unknown, const int& n_skyline, const int& nroot,
                             const double& epsj, const int& nc, const int& nnc, const int& n_iteration,
                             const int& method_type, int& ierr, const int& b_storage, Vec1<double> rpiv,
                             Vec1<std::int32_t> top_row, Vec1<double> work, Vec1<double> rhs,
                             Vec1<double> a_copy);

}  // namespace statsolve
