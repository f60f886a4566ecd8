// structure/eigen/damped_modes.h, namespace dyn
// What both Krylov solvers of the damped problem (λ²M + λC + K)φ = 0 do
// after building their small matrix: its eigenpairs turned into modes of
// the structure and checked, and, once enough have passed, the mode table
// with the [D] and [G] forms of the modes (see complex_kernels.h).
//
// Modes are column pairs of n x nc arrays: for the pair that starts at odd
// column c, wr(c) + i wi(c) is its λ, column c the real part and c + 1 the
// imaginary part of its vector.
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// The structure's matrices as the damped solvers hold them.
struct DampedMatrices {
    int n = 0;               // unknowns
    int n_skyline = 0;       // stored terms of K and C
    int mass_length = 0;     // n (lumped M) or n_skyline (consistent M)
    int mass_kind = 0;       // 0 diagonal M, 1 skyline M
    Vec1<const double> K_factor;   // K factored by Decomp_sky
    Vec1<const double> rpiv;       // its reciprocal pivots
    Vec1<const int32_t> first;     // its column tops
    Vec1<const double> K;          // K unfactored
    Vec1<const double> M, C;
    SkylineLayout D;           // skyline layout of K, C (and M)
};

// krylov_too_few_masses  The Krylov solvers' lumped-mass check: with
// mass_kind 0, true (and the " STOP, NC IS LAGER …" line with nc and the
// count) when nc exceeds per_mass times the unknowns with a positive mass,
// since the basis could not be independent: per_mass 1 for K x = λ M x,
// 2 for the first-order damped problem, where each such unknown carries a
// displacement and a velocity. A consistent mass is not checked.
bool krylov_too_few_masses(int n, Vec1<const double> M, int nc, int mass_kind, int per_mass = 1);

// log_matrix_rows  Rows 1..n of an n-column matrix, twelve values to a line
// in E14.4; with numbered, the row number (I4) before each row's first line
// and four blanks before its continuation lines.
void log_matrix_rows(Mat1<const double> A, int n, bool numbered);

// damped_ritz_modes  One pass's extraction and check.
// nc        in      order of T (even).
// T         in      nc x nc Hessenberg matrix; destroyed.
// S         out     nc x nc eigenvectors of T (set to the identity first).
// wr, wi    out     nc: λ = 1/θ of T's eigenvalues θ, complex pairs first
//                   by ascending |Im λ|, then the real ones.
// wr0, wi0  out     nc: θ as hqr2 gave them.
// Y         in      n x nc basis (displacement halves) the modes come from.
// Phi, W    out     n x nc: mode shapes (largest real or imaginary term ±1)
//                   and their velocity halves λφ.
// R         out     n x nc residuals λ K⁻¹(−Cφ − Mλφ) − φ per pair.
// flags     out     nc: 1 at the start column of each converged pair.
// pass, nroot2, epsj  in  listed pass number, 2 × modes wanted, tolerance.
// hqr_err   out     hqr2's code; ≠ 0: nothing after the eigen-solution ran.
// check     out     0 the nroot2 / 2 lowest pairs all passed, 1 not (set
//                   when hqr_err = 0).
void damped_ritz_modes(const DampedMatrices& a, int nc, Mat1<double> T, Mat1<double> S, Vec1<double> wr,
                       Vec1<double> wi, Vec1<double> wr0, Vec1<double> wi0, Mat1<const double> Y,
                       Mat1<double> Phi, Mat1<double> W, Mat1<double> R, Vec1<int> flags, int pass, int nroot2,
                       double epsj, int& hqr_err, int& check);

// damped_mode_report  After a converged pass: the mode table of the first
// nmode converged pairs (in column order), moving each one's λ to slot q
// and its start column to index(q); then the [D], [G] and g/d tables.
// index     in/out  nc: the flags of the check in, start columns out
//                   (terms after nmode keep the flags).
// d_re, d_im, g_re, g_im  out  nmode: the diagonals d_qq and g_qq.
void damped_mode_report(const DampedMatrices& a, int nc, int nmode, Vec1<double> wr, Vec1<double> wi,
                        Mat1<const double> Phi, Mat1<const double> W, Vec1<int> index, Vec1<double> d_re,
                        Vec1<double> d_im, Vec1<double> g_re, Vec1<double> g_im);

}  // namespace dyn
