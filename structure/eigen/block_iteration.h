// structure/eigen/block_iteration.h, namespace dyn
// Lowest nroot eigenpairs of K φ = λ M φ by simultaneous iteration of a
// block of nc vectors with a Ritz projection in every pass: start vectors,
// one factorisation of K, projections AR = X̄ᵀ K X̄ and BR = X̄ᵀ M X̄ of the
// solved block X̄ = K⁻¹ M X, the generalized Jacobi solution of the
// projected pair, ascending order, the new block, and after convergence one
// final pass, the mode scaling, the modal table, the error norms and a
// Sturm sequence check at shifts clear of the eigenvalues found
// (num::check_block_sturm); when it finds modes missing, fresh vectors go
// into the top columns and the iteration goes on, up to three times, with
// its tables again at its end. Every line goes to the message log. A pass solves
// and projects the whole block at once, before convergence on a lumped
// mass's massed rows alone (num::BlockPasses); the passes, the test and the
// check are the ones every solver's block iteration runs
// (num::block_iteration).
//
// Packed matrices (AR, BR): upper triangle row by row, term (i, j), i <= j,
// at num::packed_index(i, j, nc). Blocks column after column.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "structure/skyline/skyline.h"
#include "numeric/eigen/block_iteration.h"
#include "platform/num/array.h"

namespace dyn {

// Result codes of the block iteration; every one but 0 is a failure for
// the callers.
enum BlockIterationCode : int {
    BLOCK_OK = 0,
    BLOCK_TOO_FEW_MASSES = 1,      // lumped mass with fewer positive terms than nc; also a zero pivot of K
    BLOCK_NO_CONVERGENCE = 2,      // max_iterations passes; the final pass's results are delivered
    BLOCK_NOT_POSITIVE = 3,        // a projected matrix lost its positive diagonal
    BLOCK_MODE_MISSED = 4,         // the Sturm check still found eigenvalues skipped after three retries
    BLOCK_NEGATIVE_DISCRIMINANT = 32,
};

// BUBUN_KUKAN_ITER
// stiffness        in/out  K (n_skyline). Factored in place during the run;
//                          holds K again on every return after the passes
//                          (codes 0, 2, 3, 4, 32); partly factored after a
//                          zero pivot (code 1 from the factorisation).
// mass_matrix      in      lumped (n) or skyline M (n_skyline).
// diag_addr        in      the layout: n + 1 addresses, diag_addr[0] = 0, in the
//                          kernel's order of the unknowns.
// lambda           out     nc eigenvalues, ascending.
// vectors          out     n x nc; columns 1 … nroot the eigenvectors scaled
//                          to a largest |entry| of 1, the rest M-orthonormal
//                          Ritz vectors of the last pass.
// work_vec, ratio  work    n each.
// AR, BR           work    nnc each.
// ritz_coef        work    nc x nc eigenvectors of the projected pair.
// lambda_prev      out     nc; on return the error norms ‖Kφ − λMφ‖ / ‖Kφ‖
//                          of modes 1 … nroot.
// rel_change       out     nc relative changes at the last test.
// n_unknown, n_skyline, nroot, RTOL, nc, nnc, max_iterations
//                  in      1 <= nroot <= nc; RTOL the relative change at
//                          which modes 1 … nroot count as converged.
// NTYPE            in      start vectors: 0 pseudo-random, 2 block units,
//                          any other mass vector and largest mass-to-
//                          stiffness ratios.
// result_code      out     BlockIterationCode.
// consistent_mass  in      0 lumped, otherwise skyline M.
// pivot_inv, col_start, fact_work  work  n each (the factorisation).
// rhs_copy         -       not read (kept for the callers' argument list:
//                          the passes solve the block as a whole in
//                          storage of their own, n x nc).
// stiff_copy       work    n_skyline: K as it came in during the passes;
//                          the Sturm check may leave a shifted factor in it.
void BUBUN_KUKAN_ITER(Vec1<double> stiffness, Vec1<const double> mass_matrix, const SkylineLayout& diag_addr,
                      Vec1<double> lambda, Mat1<double> vectors, Vec1<double> work_vec, Vec1<double> ratio,
                      Vec1<double> AR, Vec1<double> BR, Mat1<double> ritz_coef, Vec1<double> lambda_prev,
                      Vec1<double> rel_change, const int& n_unknown, const int& n_skyline, const int& nroot,
                      const double& RTOL, const int& nc, const int& nnc, const int& max_iterations,
                      const int& NTYPE, int& result_code, const int& consistent_mass, Vec1<double> pivot_inv,
                      Vec1<int32_t> col_start, Vec1<double> fact_work, Vec1<double> rhs_copy,
                      Vec1<double> stiff_copy);

// BLOCK_FINAL_TABLES  The end of a block iteration after its final pass:
// with modal_table, modes 1 … nroot scaled to a largest |entry| of 1 (sign
// kept) and the table "各次のモード質量とモード剛性" (mode, φᵀMφ, φᵀKφ, √λ);
// then K restored from stiff_copy and the error norms ‖Kφ − λMφ‖ / ‖Kφ‖ of
// modes 1 … nroot into lambda_prev (K and M read once for all of them),
// listed five to a line. The static
// solver's buckling form passes its geometric stiffness as the skyline
// "mass" (mass_form 1) and asks for no modal table. K Φ takes the storage
// `work` (resized to n nroot when smaller; null: storage of its own), M Φ
// of a skyline M storage of its own (a lumped one multiplies the modes
// term by term).
void BLOCK_FINAL_TABLES(Vec1<double> stiffness, Vec1<const double> stiff_copy, Vec1<const double> mass_matrix,
                        const SkylineLayout& D, Vec1<const double> lambda, Mat1<double> vectors,
                        Vec1<double> lambda_prev, const int& n, const int& n_skyline, const int& nroot,
                        const int& mass_form, const bool& modal_table, std::vector<double>* work = nullptr);

// KeptStiffnessHost  The part of a block iteration's host
// (num::block_iteration) that the solvers share whose K waits in a copy in
// memory while its factor lies in K's place (num::KeptStiffness): the
// Sturm counts, the lines on missed modes (BLOCK_STURM_MISSING) and
// `missed_code` in `code` when the iteration gives up on them, the
// factorisation again for a retry, and K given back when the projected
// solver stops the run. `decompose` is the solver's own factorisation in
// place (Decomp_sky's arguments), which logs its count; rpiv, first and
// work are its arrays.
using SkylineDecomposition = void (*)(const int&, const int&, const int&, const SkylineLayout&, Vec1<double>,
                                      Vec1<double>, Vec1<int32_t>, Vec1<double>, int&, int&);
class KeptStiffnessHost : public num::BlockIterationHost {
public:
    KeptStiffnessHost(int n, int n_skyline, const SkylineLayout& D, Vec1<double> stiffness, Vec1<double> stiff_copy,
                      int mass_form, Vec1<const double> mass, SkylineDecomposition decompose, Vec1<double> rpiv,
                      Vec1<int32_t> first, Vec1<double> work, int& code, int missed_code);
    void stopped() override { kept_.restore(); }
    int count_below(double shift, bool upper) override { return kept_.count_below(shift, upper); }
    void counted(const num::SturmMiss& miss) override { kept_.restore_after(miss); }
    void missing(const num::SturmMiss& miss, bool final) override;
    void refactor() override { (void)factor(stiffness_); }

protected:
    // `decompose` on a: its negative pivots, −1 when a pivot is zero.
    int factor(Vec1<double> a);
    Vec1<double> stiffness_;
    int& code_;
    num::KeptStiffness kept_;

private:
    int n_, n_skyline_;
    const SkylineLayout& D_;
    SkylineDecomposition decompose_;
    Vec1<double> rpiv_;
    Vec1<int32_t> first_;
    Vec1<double> work_;
    int missed_code_;
};

// BLOCK_STURM_MISSING  The Sturm check's lines on modes found missing below
// `shift`; final: the solution gives up on them, otherwise it goes on with
// fresh vectors.
void BLOCK_STURM_MISSING(const int& missing, const double& shift, const bool& final);

// JACOBI  The projected pair AR q = λ BR q by generalized Jacobi rotations
// (sweep limit 12, tolerances 1e-12 on the eigenvalues and 1e-24 on the
// couplings, both single-precision values). X gets the eigenvectors scaled
// to qᵀ BR q = 1, E the eigenvalues in column order (unsorted), P is work.
// result_code  out  3 when a diagonal term of AR or BR is not positive (at
//                   the start or after a sweep), 32 on a negative
//                   discriminant; otherwise unchanged. The log says which.
void JACOBI(Vec1<double> A, Vec1<double> B, Mat1<double> X, Vec1<double> E, Vec1<double> P, const int& N,
            int& result_code);

// The start block (vectors zero on entry) by NTYPE; ratio is work.
void BLOCK_START_VECTORS(Mat1<double> vectors, Vec1<double> ratio, Vec1<const double> stiffness,
                         Vec1<const double> mass_matrix, const SkylineLayout& diag_addr, const int& n_unknown,
                         const int& nc, const int& NTYPE, const int& consistent_mass);

// Sturm sequence check shared by the iterative solvers of the dynamic
// solver: factors K − σ M in `stiffness` (σ = num::sturm_shift(lambda(nroot),
// tol)), counts its negative pivots against the eigenvalues found below σ
// among lambda(1 … found), restores stiffness from stiff_copy (restore
// false: stiffness is work of the caller's, left as the factor; stiff_copy
// may then be stiffness itself, K − σ M formed in its place). Returns
// the number of missed modes (0 when none, or when the shifted matrix is
// singular and nothing can be said), and logs them.
int STURM_CHECK(Vec1<double> stiffness, Vec1<const double> stiff_copy, Vec1<const double> mass_matrix,
                const SkylineLayout& diag_addr, const int& n_unknown, const int& n_skyline,
                const int& consistent_mass, Vec1<const double> lambda, const int& found, const int& nroot,
                const double& tol, Vec1<double> pivot_inv, Vec1<int32_t> col_start, Vec1<double> fact_work,
                const bool& restore = true);

}  // namespace dyn
