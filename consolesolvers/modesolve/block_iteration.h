// consolesolvers/modesolve/block_iteration.h, namespace con
// Lowest natural modes of K φ = λ M φ by block (subspace) iteration with a
// Ritz projection: each iteration solves K X̄ = M X for a block of nc
// vectors, projects K and M onto X̄, solves the projected nc x nc pair with
// the generalized Jacobi method and takes the Ritz vectors as the next block.
// The passes, the test and the Sturm check after them are the ones the
// solvers share (num::block_iteration); this routine keeps its start, its
// copy of the undecomposed K, its lines and its codes.
#pragma once

#include <cstdint>
#include <span>

#include "numeric/eigen/projected_jacobi.h"
#include "consolesolvers/common/skyline.h"
#include "platform/num/array.h"

namespace con {

// Packed position of term (j, k), j <= k, of an nc x nc symmetric matrix
// stored upper triangle row by row.
inline int packed(int j, int k, int nc) { return num::packed_index(j, k, nc); }

// BLOCK_ITERATION_CON
// K            in/out  stiffness, skyline (n_skyline terms); out: overwritten
//                      (a factor of the Sturm check, or K again after it).
// M            in      mass: skyline with table D when load_memb_mass != 0,
//                      else a diagonal vector of n.
// D            in      diagonal address table (0..n).
// lambda       out     nc eigenvalue estimates, ascending; the first nroot are
//                      the result.
// R            out     n x nc; columns 1..nroot the M-orthonormal mode shapes.
// t, r         work    n each.
// AR, BR       work    nnc each: the projections of K and M (packed).
// Q            work    nc x nc eigenvectors of the projected pair.
// Dv           out     nc; the first nroot hold the error norms
//                      ‖K φ − λ M φ‖ / ‖K φ‖ on return.
// rho          work    nc relative changes of the eigenvalues.
// rw           work    nc (a row of R times Q).
// n, n_skyline, mass_length, nroot, epsj, nc, nnc, n_iteration, method_type
//              in      sizes and controls; nc = min(2 nroot, nroot + 8), epsj
//                      the relative tolerance, n_iteration the limit.
// status       out     0 success;
//                      1 fewer unknowns with positive mass than nc (diagonal
//                        mass), or K is singular or not positive definite
//                        (its decomposition found a zero or negative pivot);
//                      2 no convergence within n_iteration iterations;
//                      3 a projected matrix is not positive definite;
//                      4 the Sturm sequence check still found eigenvalues
//                        below the last wanted one missing after the
//                        iteration went on three times with fresh vectors
//                        in the top columns of the block (each time the log
//                        names the count; the wanted ones and a cluster of
//                        close eigenvalues after them converge again);
//                      32 negative discriminant in the projected solution.
// load_memb_mass in    mass kind switch.
// scratch_unit out     77, the unit the callers close with Delete: the
//                      undecomposed K waits in a copy in memory instead, and
//                      no file is opened on it.
// inv, mtop, work, b  work  n each (decomposition and solution).
// X            -       not read (kept for the callers' argument list: the
//                      passes solve the block as a whole, and the error
//                      norms multiply the modes, in storage of their own).
void BLOCK_ITERATION_CON(Vec1<double> K, Vec1<const double> M, const SkylineLayout& D,
                         Vec1<double> lambda, Mat1<double> R, Vec1<double> t, Vec1<double> r,
                         Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> Dv,
                         Vec1<double> rho, Vec1<double> rw, const int& n, const int& n_skyline,
                         const int& mass_length, const int& nroot, const double& epsj,
                         const int& nc, const int& nnc, const int& n_iteration,
                         const int& method_type, int& status, const int& load_memb_mass,
                         int& scratch_unit, Vec1<double> inv, Vec1<int32_t> mtop,
                         Vec1<double> work, Vec1<double> b, Mat1<double> X);

// GEN_JACOBI_CON  Solves the projected pair AR q = λ BR q by generalized
// Jacobi rotations; on return Q is BR-orthonormal (columns scaled by
// 1/sqrt(BR(ii))) and λ(i) = AR(ii)/BR(ii), not sorted.
// p          work  nc eigenvalues of the previous sweep.
// tolerance  in    convergence tolerance; sweep_limit the sweep count.
// status     out   set to 3 when a diagonal term of AR or BR is not positive
//                  (the pair is not positive definite; " *** ERROR
//                  SOLUTION STOP " in the log), to 32 on a negative
//                  discriminant; otherwise left as it was.
void GEN_JACOBI_CON(Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> lambda,
                    Vec1<double> p, const int& nc, const int& nnc, const double& tolerance,
                    const int& sweep_limit, int& status);

}  // namespace con
