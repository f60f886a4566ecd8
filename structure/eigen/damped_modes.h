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
#include <vector>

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

// Rows and columns of a matrix of order n that the listings show: the
// first LISTED_ORDER. A long basis (800 vectors) would put n² numbers a
// matrix and pass into the log, hundreds of megabytes in a run, of which
// no one reads more than the leading block.
inline constexpr int LISTED_ORDER = 48;

// log_matrix_rows  Rows 1..m of an n-column matrix, columns 1..m, twelve
// values to a line in E14.4, m = min(n, LISTED_ORDER); with numbered, the
// row number (I4) before each row's first line and four blanks before its
// continuation lines. When m < n, one line says so: " （行列の次数", n,
// " のうち先頭", m, " 行・列のみ出力）".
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
// hessenberg in     false: T is any square matrix (a basis that began
//                   with vectors carried over), reduced to Hessenberg form
//                   first; S then holds the eigenvectors of T all the same.
void damped_ritz_modes(const DampedMatrices& a, int nc, Mat1<double> T, Mat1<double> S, Vec1<double> wr,
                       Vec1<double> wi, Vec1<double> wr0, Vec1<double> wi0, Mat1<const double> Y,
                       Mat1<double> Phi, Mat1<double> W, Mat1<double> R, Vec1<int> flags, int pass, int nroot2,
                       double epsj, int& hqr_err, int& check, bool hessenberg = true);

// HeldDampedModes  Converged damped modes kept out of the passes that
// follow. A single start vector reaches one direction of each eigenspace of
// the first-order operator A: of an exactly repeated pair (a symmetric
// plan) one member, the other through rounding at best. With u = (φ; λφ)
// and G = diag(K, −M), A is self-adjoint in the form xᵀ G y, so modes of
// different eigenvalues are G-orthogonal and P x = Σ u (uᵀ G x) / (uᵀ G u)
// (each held mode and its conjugate) is the spectral projector onto the
// held modes: A P = P A. Keeping every right vector in the range of I − P
// (every left vector in that of I − Pᵀ) keeps the basis in the invariant
// subspace of the modes not held, where the other member of a pair is a
// mode like any other, and the pass's Ritz vectors there are modes of the
// whole problem. Members of one repeated eigenvalue are made G-orthogonal
// to each other when held.
class HeldDampedModes {
public:
    explicit HeldDampedModes(const DampedMatrices& a);

    // Held pairs.
    int count() const { return static_cast<int>(modes_.size()); }
    void clear() { modes_.clear(); }
    // Holds the mode of the pair at column c of Phi and W (φ, λφ; column
    // c + 1 the imaginary parts when wi ≠ 0) with λ = wr + i wi. A mode
    // with no direction of its own beside those held is not held.
    void add(Mat1<const double> Phi, Mat1<const double> W, double wr, double wi, int c);
    // x := (I − P) x and x := (I − Pᵀ) x; x has 2n terms, the φ half first.
    void deflate(double* x) const;
    void deflate_left(double* x) const;
    // The pass's pairs (columns c = 1, 3, … of Phi, W with λ at c and the
    // convergence flag at c) and the held ones in one list, complex pairs
    // by ascending |Im λ|, then the real ones, written back in place of
    // the pass's as far as nc columns hold; the held ones flagged 1.
    void merge(Mat1<double> Phi, Mat1<double> W, Vec1<double> wr, Vec1<double> wi, Vec1<int> flags, int nc) const;
    // Flags of the held (1) and of the pass's first `pairs` pairs in the
    // ascending order of all of them: the modes' numbers in the run.
    std::vector<int> mode_flags(Vec1<const double> wi, Vec1<const int> flags, int pairs) const;

private:
    struct Mode {
        std::vector<double> ur, ui, gr, gi;   // u and G u, 2n each
        double g_re = 0.0, g_im = 0.0;        // uᵀ G u
        double wr = 0.0, wi = 0.0;
    };
    void g_times(const double* x, double* gx) const;
    const DampedMatrices& a_;
    std::vector<Mode> modes_;
};

// DampedPasses  The pass control both damped Krylov solvers share. After a
// pass that did not converge its wanted pairs, those of them that did are
// held aside and the next start is the sum of the others, with a share of
// every direction when some were held (add_seed). After a pass that did, the held modes join
// the pass's (HeldDampedModes::merge), and the undamped modes below the
// highest wanted |λ|² are counted (undamped_modes_below): a symmetric plan
// with damping alike in its members has its pairs repeated as the
// undamped problem has them, and a count above the pairs found there names
// members no pass reached. Then every mode found is held and the next
// passes, from the seed alone, look for as many as are missing; they end
// when a pass finds none of them.
class DampedPasses {
public:
    enum class Next { Done, Restart, Missed, Failed };
    DampedPasses(const DampedMatrices& a, int nmode, int nc, double epsj);
    // Pairs the next pass's check asks for.
    int wanted() const { return wanted_; }
    // Start columns of the wanted pairs the last pass did not converge.
    const std::vector<int>& open() const { return open_; }
    // For a solver that carries Ritz vectors into the next basis (a thick
    // restart): a pass that did not converge its wanted pairs holds aside
    // only those whose error is well below the tolerance (the deflation by
    // a held mode bounds the others' errors by its own), carries the rest
    // of them, converged or not, and adds no seed to the next start.
    void carry_converged() { carry_ = true; }
    // For a solver that restarts from one vector: a pass that did not
    // converge its wanted pairs holds aside only those whose error is
    // at most 0.3 of the tolerance; the others,
    // converged or not, join the next start.
    void hold_firm_only() { firm_only_ = true; }
    // With carry_converged, the start columns of the pairs the restart
    // carries: the wanted ones not held, then those after the wanted ones,
    // up to half the room left beside them; none when the wanted ones
    // leave no room for a new vector (the basis restarts from one vector).
    std::vector<int> kept() const;
    // What follows the pass whose check gave `check` (0 converged).
    // Done: Phi, W, wr, wi and flags hold the run's modes; Failed: no
    // pass is left; Restart, Missed: another pass, started by the caller
    // (from the open pairs and add_seed, or from seed_start).
    Next after_pass(HeldDampedModes& held, int check, int pass, int n_iteration, Mat1<double> Phi, Mat1<double> W,
                    Vec1<double> wr, Vec1<double> wi, Vec1<int> flags, const std::vector<double>& errors = {});
    // errors: with carry_converged, each pair's error as the check measured
    // it (pair p at p − 1); a pair without one is not held.
    // x := the seed, a fixed pseudo-random state vector of unit length.
    void seed_start(std::vector<double>& x) const;
    // x := x at unit length plus, after a pass that held modes aside,
    // RESTART_SEED_SHARE of the seed (the seed alone when x is zero).
    void add_seed(std::vector<double>& x) const;

private:
    const DampedMatrices& a_;
    int nmode_ = 0, nc_ = 0;
    double epsj_ = 0.0;
    int wanted_ = 0;
    int checked_ = 0;   // pairs the last check that failed asked for
    std::vector<int> open_, carried_;
    std::vector<double> seed_, work_;
    bool held_last_ = false;   // the last pass held modes aside
    bool carry_ = false;       // converged pairs stay in the basis
    bool firm_only_ = false;   // only pairs well below the tolerance are held
    bool looking_ = false;     // the passes look for missed modes
    double looked_below_ = 0.0;
    int found_below_ = 0;
};

// pair_errors  Each pair's error as COMPLEX_ERROR_NORM measures it from the
// residual columns of R (n x nc): pair p at p − 1.
std::vector<double> pair_errors(Mat1<const double> R, int n, int nc);

// undamped_modes_below  The count of undamped modes ω² < shift of the
// damped solvers' K and M: the negative pivots of K − shift M (formed in
// work, n_skyline terms, from the unfactored K). -1 when it is singular.
int undamped_modes_below(const DampedMatrices& a, double shift, std::vector<double>& work);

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
