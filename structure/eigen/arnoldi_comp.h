// structure/eigen/arnoldi_comp.h, namespace dyn
// The lowest damped modes of (λ²M + λC + K)φ = 0 by an Arnoldi basis of the
// first-order operator A(v; u) = (u; −K⁻¹(Mv + Cu)), whose eigenvalues μ
// are 1/λ: the largest |μ| are the lowest modes. The orthogonalisation
// (full modified Gram-Schmidt) and the basis norms run in quadruple
// precision, so the basis stays orthogonal without a second pass. A pass
// whose NMODE lowest modes did not all converge holds aside those that
// converged well below the tolerance (the next bases are kept out of them)
// and restarts thick: the Ritz vectors of the other wanted pairs and of a
// margin of the next ones become the first columns of the next basis,
// which goes on from the remainder A leaves of them (when the wanted pairs
// fill the basis, from the sum of the open pairs, real and imaginary
// parts). A run that converged but finds fewer pairs than undamped modes
// below its highest looks for the missing ones (DampedPasses,
// damped_modes.h).
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// ARNOLDI_COMP
// n, n_skyline     in      unknowns; stored terms of K and C.
// mass_length      in      n (lumped M) or n_skyline (consistent M).
// NC               in      basis vectors, even, 2 <= NC <= 2n (the order of
//                          the first-order problem).
// K                in      stiffness, skyline; left factored.
// M, C             in      mass (form of mass_kind) and damping (skyline).
// D                in      skyline addresses.
// lr, li           out     NC: 1..NMODE the λ of the listed modes, the rest
//                          as the last pass sorted them.
// Phi              out     n x NC: the last pass's mode shapes, column pairs.
// nmode2           in      2 × NMODE.
// epsj, n_iteration in     tolerance of the residual check; passes at most.
// mass_kind        in      0 lumped, 1 consistent.
// ierr             out     0 success; 1 NC above twice the masses (lumped),
//                          a zero pivot of K, or no convergence of the
//                          NMODE lowest within n_iteration passes (with the
//                          modes that failed and the advice); hqr2's code
//                          when it failed (each with its log line).
// index            out     NC: 1..NMODE the start column of each listed
//                          mode's pair in Phi; the rest the last flags.
// d_re, d_im       out     NC: 1..NMODE the diagonal terms d_mm of [D].
void ARNOLDI_COMP(const int& n, const int& n_skyline, const int& mass_length, const int& NC, Vec1<double> K,
                  Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D, Vec1<double> lr,
                  Vec1<double> li, Mat1<double> Phi, const int& nmode2, const double& epsj,
                  const int& n_iteration, const int& mass_kind, int& ierr, Vec1<int> index, Vec1<double> d_re,
                  Vec1<double> d_im);

}  // namespace dyn
