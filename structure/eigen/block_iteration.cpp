#include "structure/eigen/block_iteration.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "numeric/eigen/block_products.h"
#include "numeric/eigen/projected_jacobi.h"
#include "numeric/eigen/start_vectors.h"
#include "numeric/eigen/sturm_check.h"
#include "numeric/skyline_order.h"
#include "numeric/supernodal_block.h"

namespace dyn {

namespace {

constexpr int JACOBI_SWEEPS = 12;
constexpr double JACOBI_EIG_TOL = static_cast<double>(1.0e-12f);
constexpr double JACOBI_OFF_TOL = static_cast<double>(1.0e-24f);

void log_blank_lines(int count)
{
    for (int i = 0; i < count; ++i) log_text("");
}

// Times the block iteration goes on with fresh vectors after a Sturm check
// found modes missing, before it gives up.
constexpr int STURM_RETRIES = 3;

// The check's line on missing modes; final: the solution gives up on them.
void log_missing(int missing, double shift, bool final)
{
    log_blank_lines(2);
    log_format("(A,I4,A,E14.6)", " STURM SEQUENCE CHECK:", missing, " EIGENVALUES MISSING BELOW", shift);
    if (final)
        log_text(" 固有モードを取りこぼした。計算モード数を変えて解析し直してください。");
    else
        log_text(" 取りこぼした固有モードを求めるため、新しい反復ベクトルを加えて反復を続ける。");
}

}  // namespace

namespace {

// BLOCK_FINAL_TABLES after K is back: K the undecomposed stiffness, kphi
// work for K Φ (resized to n nroot when smaller). A lumped M multiplies the
// modes term by term in the sums, without storage of its own.
void final_tables(Vec1<const double> K, Vec1<const double> mass_matrix, const SkylineLayout& D,
                  Vec1<const double> lambda, Mat1<double> vectors, Vec1<double> lambda_prev, int n, int nroot,
                  int mass_form, bool modal_table, std::vector<double>& kphi)
{
    for (int j = 1; j <= nroot && modal_table; ++j) {
        double s = 0.0, big = 0.0;
        for (int i = 1; i <= n; ++i)
            if (std::abs(vectors(i, j)) > big) {
                big = std::abs(vectors(i, j));
                s = vectors(i, j);
            }
        if (s != 0.0)
            for (int i = 1; i <= n; ++i) vectors(i, j) /= std::abs(s);
    }

    if (modal_table) {
        log_blank_lines(2);
        log_text("   各次のモード質量とモード剛性 ");
        log_text("  モード番号 　モード質量　　    モード剛性       固有角振動数");
    }
    // K and M times all the modes at once: each matrix read once, not once
    // a mode.
    const auto nz = static_cast<std::size_t>(n), nr = static_cast<std::size_t>(std::max(nroot, 0));
    if (kphi.size() < nz * nr) kphi.resize(nz * nr);
    std::vector<double> mphi;
    if (nroot > 0) {
        const Mat1<const double> modes(vectors.data(), vectors.rows(), nr);
        numeric::skyline_product_block_ordered(n, D, K, modes, Mat1<double>(kphi.data(), nz, nr));
        if (mass_form != 0) {
            mphi.resize(nz * nr);
            numeric::skyline_product_block_ordered(n, D, mass_matrix, modes, Mat1<double>(mphi, nz, nr));
        }
    }
    for (int j = 1; j <= nroot; ++j) {
        Vec1<const double> phi = vectors.col(j);
        const double* kp = kphi.data() + static_cast<std::size_t>(j - 1) * nz;
        const double* mp = mass_form != 0 ? mphi.data() + static_cast<std::size_t>(j - 1) * nz : nullptr;
        double kk = 0.0, k = 0.0, rr = 0.0, m = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double kv = kp[i - 1], mv = mp ? mp[i - 1] : mass_matrix(i) * phi(i), r = kv - lambda(j) * mv;
            kk += kv * kv;
            k += phi(i) * kv;
            rr += r * r;
            m += mv * phi(i);
        }
        if (modal_table) log_format("(I8,3E18.5)", j, m, k, std::sqrt(lambda(j)));
        lambda_prev(j) = kk != 0.0 ? std::sqrt(rr) / std::sqrt(kk) : std::sqrt(rr);
    }
    log_blank_lines(2);
    log_text("   ERROR NORMS ON THE EIGENVALUS ");
    log_blank_lines(1);
    for (int i = 1; i <= nroot; i += 5) {
        const int count = std::min(5, nroot - i + 1);
        log_format("(3X,5E22.14)", Vec1<const double>(lambda_prev.data() + i - 1, static_cast<std::size_t>(count)));
    }
}

}  // namespace

void BLOCK_FINAL_TABLES(Vec1<double> stiffness, Vec1<const double> stiff_copy, Vec1<const double> mass_matrix,
                        const SkylineLayout& D, Vec1<const double> lambda, Mat1<double> vectors,
                        Vec1<double> lambda_prev, const int& n, const int& n_skyline, const int& nroot,
                        const int& mass_form, const bool& modal_table)
{
    std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
    std::vector<double> kphi;
    final_tables(Vec1<const double>(stiffness.data(), stiffness.size()), mass_matrix, D, lambda, vectors, lambda_prev,
                 n, nroot, mass_form, modal_table, kphi);
}

void JACOBI(Vec1<double> A, Vec1<double> B, Mat1<double> X, Vec1<double> E, Vec1<double> P, const int& N,
            int& result_code)
{
    const num::ProjectedJacobiEnd end =
        num::generalized_jacobi_packed(A, B, X, E, P, N, JACOBI_EIG_TOL, JACOBI_OFF_TOL, JACOBI_SWEEPS);
    switch (end.kind) {
    case num::ProjectedJacobiEnd::NotPositiveAtStart:
        log_text(" *** ERROR  SOLUTION STOP ");
        log_text(" MATRICES NOT POSITIVE DEFINITE ");
        log_format("(A,I4,A,E20.12,A,E20.12)", " II= ", end.where, "  A(II)= ", end.a, "  B(II)= ", end.b);
        result_code = BLOCK_NOT_POSITIVE;
        break;
    case num::ProjectedJacobiEnd::NotPositiveAfterSweep:
        log_text(" *** ERROR   SOLUTION STOP ");
        log_text(" MATRIXES NOT POSITIVE DEFINITE ");
        log_format("(A,I4,A,E20.12,A,E20.12)", " II= ", end.where, " A(II)= ", end.a, " B(II)= ", end.b);
        result_code = BLOCK_NOT_POSITIVE;
        break;
    case num::ProjectedJacobiEnd::NegativeDiscriminant:
        log_list(" Error:  Negative discriminant of the projected pair ", end.where, end.a, end.b);
        result_code = BLOCK_NEGATIVE_DISCRIMINANT;
        break;
    default:
        break;
    }
}

void BLOCK_START_VECTORS(Mat1<double> vectors, Vec1<double> ratio, Vec1<const double> stiffness,
                         Vec1<const double> mass_matrix, const SkylineLayout& D, const int& n,
                         const int& nc, const int& NTYPE, const int& consistent_mass)
{
    switch (NTYPE) {
    case 0: num::start_pseudo_random(vectors, n, nc); break;
    case 2: num::start_block_units(vectors, n, nc); break;
    default: {
        std::vector<double> mdiag(static_cast<std::size_t>(n)), kdiag(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            mdiag[i - 1] = consistent_mass == 0 ? mass_matrix(i) : mass_matrix(D.diagonal(i));
            kdiag[i - 1] = stiffness(D.diagonal(i));
        }
        num::start_mass_and_ratios(vectors, ratio, mdiag, kdiag, n, nc);
        break;
    }
    }
}

int STURM_CHECK(Vec1<double> stiffness, Vec1<const double> stiff_copy, Vec1<const double> mass_matrix,
                const SkylineLayout& D, const int& n, const int& n_skyline, const int& consistent_mass,
                Vec1<const double> lambda, const int& found, const int& nroot, const double& tol,
                Vec1<double> pivot_inv, Vec1<int32_t> col_start, Vec1<double> fact_work, const bool& restore)
{
    if (nroot < 1 || n < 1) return 0;
    const double shift = num::sturm_shift(lambda(nroot), tol);
    const int below = num::count_below(lambda, found, shift);
    if (stiff_copy.data() != stiffness.data()) std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
    if (consistent_mass == 0) {
        for (int i = 1; i <= n; ++i) stiffness(D.diagonal(i)) -= shift * mass_matrix(i);
    } else {
        for (int k = 1; k <= n_skyline; ++k) stiffness(k) -= shift * mass_matrix(k);
    }
    int failed = 0, negative = 0;
    Decomp_sky(n_skyline, n, n, D, stiffness, pivot_inv, col_start, fact_work, failed, negative);
    if (restore) std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
    if (failed != 0 || negative <= below) return 0;
    log_missing(negative - below, shift, true);
    return negative - below;
}

void BUBUN_KUKAN_ITER(Vec1<double> stiffness, Vec1<const double> mass_matrix, const SkylineLayout& D,
                      Vec1<double> lambda, Mat1<double> vectors, Vec1<double> work_vec, Vec1<double> ratio,
                      Vec1<double> AR, Vec1<double> BR, Mat1<double> ritz_coef, Vec1<double> lambda_prev,
                      Vec1<double> rel_change, const int& n, const int& n_skyline, const int& nroot,
                      const double& RTOL, const int& nc, const int& nnc, const int& max_iterations,
                      const int& NTYPE, int& result_code, const int& consistent_mass, Vec1<double> pivot_inv,
                      Vec1<int32_t> col_start, Vec1<double> fact_work, Vec1<double> /*rhs_copy*/,
                      Vec1<double> stiff_copy)
{
    const numeric::TeamBlas team_blas;
    result_code = BLOCK_OK;
    const int mass_form = consistent_mass != 0 ? 1 : 0;
    std::fill_n(lambda.data(), nc, 0.0);
    std::fill_n(vectors.data(), static_cast<std::size_t>(n) * nc, 0.0);
    std::fill_n(work_vec.data(), n, 0.0);
    std::fill_n(ratio.data(), n, 0.0);
    std::fill_n(AR.data(), nnc, 0.0);
    std::fill_n(BR.data(), nnc, 0.0);
    std::fill_n(ritz_coef.data(), static_cast<std::size_t>(nc) * nc, 0.0);
    std::fill_n(lambda_prev.data(), nc, 0.0);
    std::fill_n(rel_change.data(), nc, 0.0);
    std::copy_n(stiffness.data(), n_skyline, stiff_copy.data());

    if (mass_form == 0) {
        int count = 0;
        for (int i = 1; i <= n; ++i)
            if (mass_matrix(i) > 0.0) ++count;
        if (nc > count) {
            log_blank_lines(3);
            log_format("(2A,2I4)", " STOP, NC IS LAGER THEN THE NUMBER ", "OF MASS DEGREES OF FREEDOM ", nc, count);
            // The block needs as many independent directions as it has
            // vectors: min(2 NMODE, NMODE + 8) no larger than the masses.
            log_text(" 質量のある自由度が反復ベクトル数より少ない。求めるモード数（deigen の NMODE）を"
                     "減らすか、ヤコビ法（解法 2）で解析してください。");
            result_code = BLOCK_TOO_FEW_MASSES;
            return;
        }
    }
    BLOCK_START_VECTORS(vectors, ratio, stiffness, mass_matrix, D, n, nc, NTYPE, mass_form);

    int failed = 0;
    Decomp_sky(n_skyline, n, n, D, stiffness, pivot_inv, col_start, fact_work, failed);
    if (failed != 0) {
        log_blank_lines(3);
        log_text(" 剛性行列の分解エラー ");
        result_code = failed;
        return;
    }

    int pass = 0, phase = 0;
    const std::size_t nz = static_cast<std::size_t>(n);
    const num::BlockPassMatrices matrices{n, D, stiffness, pivot_inv, col_start, mass_form, mass_matrix,
                                          numeric::block_solution_team()};
    const Mat1<double> block(vectors.data(), nz, static_cast<std::size_t>(nc));
    // Before convergence the passes hold the block on the massed rows
    // (num::BlockPasses); `block` is read through passes.full().
    num::BlockPasses passes(matrices, block);
    // The test takes lambda(1 … want) and the cluster that follows
    // lambda(nroot) within the Sturm check's margin; after the check found
    // modes missing, also retry.reached values below retry.target.
    int want = nroot, retries = 0;
    num::SturmRetry retry;
    for (;;) {
        ++pass;
        passes.project(phase == 0, AR, BR);
        JACOBI(AR, BR, ritz_coef, lambda, ratio, nc, result_code);
        if (result_code == BLOCK_NOT_POSITIVE) {
            passes.full();
            // The projected pair is no eigenproblem: what it left is no
            // result. K is given back for the caller.
            std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
            return;
        }

        for (bool exchanged = nc > 1; exchanged;) {
            exchanged = false;
            for (int i = 1; i <= nc - 1; ++i) {
                if (!(lambda(i + 1) < lambda(i))) continue;
                std::swap(lambda(i), lambda(i + 1));
                for (int r = 1; r <= nc; ++r) std::swap(ritz_coef(r, i), ritz_coef(r, i + 1));
                exchanged = true;
            }
        }
        // In phase 0 the block holds M X̄.
        const Mat1<const double> ritz(ritz_coef.data(), static_cast<std::size_t>(nc), static_cast<std::size_t>(nc));
        if (phase == 0)
            passes.times_massed(ritz);
        else
            passes.times_solved(ritz);
        if (phase != 0) {
            // The tables read K from its copy: the counts below write
            // K − σ M over the factor, and K goes back once at the end.
            final_tables(stiff_copy, mass_matrix, D, lambda, vectors, lambda_prev, n, nroot, mass_form, true,
                         passes.spare());
            if (result_code != BLOCK_OK || nroot < 1) {
                std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
                return;
            }
            // Sturm sequence check (STURM_CHECK says why), at shifts clear
            // of the eigenvalues found. A miss sends fresh vectors into the
            // top columns and the iteration on, until the count is reached.
            // Only the count at the upper shift goes through the log's own
            // factorisation, which names it there. The upper count factors
            // K − σ M written from K's copy over the factor of K; the lower
            // one, which comes only after it, gives K back first and
            // factors the copy itself shifted in place, so that K is
            // written twice for the two counts and not three times.
            bool copy_shifted = false;
            auto count_at = [&](double sigma, bool logged) {
                if (!logged) {
                    std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
                    copy_shifted = true;
                    if (mass_form == 0) {
                        for (int i = 1; i <= n; ++i) stiff_copy(D.diagonal(i)) -= sigma * mass_matrix(i);
                    } else {
                        for (int k = 1; k <= n_skyline; ++k) stiff_copy(k) -= sigma * mass_matrix(k);
                    }
                    const numeric::SkylineFactor f = numeric::factor_skyline_ordered(
                        n, D, stiff_copy, pivot_inv, col_start, numeric::team_blocking());
                    return f.status == numeric::SkylineStatus::factored ? f.negative_pivots : -1;
                }
                if (mass_form == 0) {
                    std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
                    for (int i = 1; i <= n; ++i) stiffness(D.diagonal(i)) -= sigma * mass_matrix(i);
                } else {
                    for (int k = 1; k <= n_skyline; ++k) stiffness(k) = stiff_copy(k) - sigma * mass_matrix(k);
                }
                int singular = 0, negative = 0;
                Decomp_sky(n_skyline, n, n, D, stiffness, pivot_inv, col_start, fact_work, singular, negative);
                return singular != 0 ? -1 : negative;
            };
            const num::SturmMiss miss = num::check_block_sturm(lambda, nc, nroot, RTOL, count_at);
            // K in stiffness again; a retry below reads K's copy as well.
            if (!copy_shifted)
                std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
            else if (miss.missing > 0)
                std::copy_n(stiffness.data(), n_skyline, stiff_copy.data());
            if (miss.missing <= 0) return;
            retry = num::plan_sturm_retry(miss, nc, RTOL);
            const bool final = retries == STURM_RETRIES || !retry.possible;
            log_missing(miss.missing, miss.shift, final);
            if (final) {
                result_code = BLOCK_MODE_MISSED;
                return;
            }
            ++retries;
            want = retry.want;
            int refactored = 0;
            Decomp_sky(n_skyline, n, n, D, stiffness, pivot_inv, col_start, fact_work, refactored);
            // The next pass's right-hand sides: M times the Ritz vectors.
            std::vector<double>& product = passes.spare();
            product.resize(std::max(product.size(), nz * static_cast<std::size_t>(nc)));
            num::mass_product_block(n, D, mass_form, mass_matrix, block,
                                    Mat1<double>(product.data(), nz, static_cast<std::size_t>(nc)));
            std::copy_n(product.data(), nz * static_cast<std::size_t>(nc), vectors.data());
            num::refresh_pseudo_random(block, n, retry.fresh);
            std::copy_n(lambda.data(), nc, lambda_prev.data());
            phase = 0;
            continue;
        }

        for (int i = 1; i <= nc; ++i) rel_change(i) = std::abs(lambda(i) - lambda_prev(i)) / lambda(i);
        const int tested = std::max(want, num::place_sturm_shift(lambda, nc, std::max(nroot, 1), RTOL).cluster_end);
        bool converged = true;
        for (int i = 1; i <= tested && i <= nc; ++i)
            if (!(rel_change(i) <= RTOL)) converged = false;
        if (retry.reached > 0 && num::count_below(lambda, nc, retry.target) < retry.reached) converged = false;
        if (converged) {
            log_blank_lines(2);
            log_format("(A,E14.4)", "   CONVERGENCE REACHED FOR RTOL :", RTOL);
            log_format("(A,I8)", "   NO. OF ITERATIONS            :", pass);
            phase = 1;
            continue;
        }
        if (pass < max_iterations) {
            std::copy_n(lambda.data(), nc, lambda_prev.data());
            continue;
        }
        log_blank_lines(3);
        log_text(" ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED");
        log_text(" WE ACCEPT CURRENT ITERATION VALUES ");
        log_text(" THE STURM SEQUENCE CHECK IS NOT PERFORMED ");
        result_code = BLOCK_NO_CONVERGENCE;
        phase = 2;
    }
}

}  // namespace dyn
