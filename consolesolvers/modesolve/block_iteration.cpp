#include "consolesolvers/modesolve/block_iteration.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "consolesolvers/common/log.h"
#include "consolesolvers/common/skyline.h"
#include "numeric/eigen/block_products.h"
#include "numeric/eigen/projected_jacobi.h"
#include "numeric/eigen/start_vectors.h"
#include "numeric/eigen/sturm_check.h"
#include "numeric/skyline_order.h"
#include "numeric/supernodal_block.h"

namespace con {

namespace {

// Projected-problem tolerance: 1.0e-12 as a single-precision literal.
constexpr double PROJECTED_TOLERANCE = static_cast<double>(1.0e-12f);
constexpr int PROJECTED_SWEEPS = 12;

// The message of the check on entry and, worded a little differently, of the
// check after a sweep.
void not_positive_definite(int ii, double a, double b, bool after_sweep)
{
    if (after_sweep) {
        log("(A)", " *** ERROR   SOLUTION STOP ");
        log("(A)", " MATRIXES NOT POSITIVE DEFINITE ");
        log("(A,I4,A,E20.12,A,E20.12)", " II= ", ii, " A(II)= ", a, " B(II)= ", b);
    } else {
        log("(A)", " *** ERROR  SOLUTION STOP ");
        log("(A)", " MATRICES NOT POSITIVE DEFINITE ");
        log("(A,I4,A,E20.12,A,E20.12)", " II= ", ii, "  A(II)= ", a, "  B(II)= ", b);
    }
}

// Iterations over which the advice after a run without convergence
// measures how fast the relative changes shrink.
constexpr int RATE_SPAN = 5;

// Times the iteration goes on with fresh vectors after a Sturm check found
// modes missing, before it gives up.
constexpr int STURM_RETRIES = 3;
constexpr double RATE_MARGIN = 1.25;

// The advice after n_iteration passes without convergence: which wanted
// mode changed most in the last pass, how many passes more the rate of the
// last RATE_SPAN would take to bring it within epsj, and what else a case
// can change. A symmetric structure (a dome) has groups of equal and close
// frequencies, and the iteration takes each mode's change down by about
// (λ_i / λ_nc+1)² a pass: near 1 for the last wanted ones when the group
// reaches past the block.
void advise_without_convergence(Vec1<const double> rho, const std::vector<std::vector<double>>& history,
                                Vec1<const double> lambda, int nroot, int nc, double epsj, int nite)
{
    int worst = 1;
    for (int i = 2; i <= nroot; ++i)
        if (rho(i) > rho(worst)) worst = i;
    const double now = rho(worst);
    double rate = 0.0;
    if (history.size() == static_cast<std::size_t>(RATE_SPAN)) {
        const double before = history.front()[static_cast<std::size_t>(worst - 1)];
        if (before > 0.0 && now > 0.0 && now < before) rate = std::pow(now / before, 1.0 / RATE_SPAN);
    }
    // The slower of the rate seen and (λ_nroot / λ_nc)², the bound of the
    // block's last Ritz value (above λ_nc, below λ_nc+1 the iteration
    // converges with): a count that is no promise falls short.
    if (lambda(nc) > 0.0) {
        const double q = lambda(worst) / lambda(nc);
        if (q * q < 1.0) rate = std::max(rate, q * q);
    }
    log_blank(1);
    log("(A,I4,A,E12.4)", " 固有値の変化が最も大きいモード：", worst, "  相対変化：", now);
    if (rate > 0.0 && rate < 1.0 && now > epsj) {
        // The count asked for leaves a quarter more: the rate is measured,
        // not known, and a count just short fails the run again.
        const int more = static_cast<int>(std::ceil(std::log(epsj / now) / std::log(rate)));
        const int ask = nite + static_cast<int>(std::ceil(RATE_MARGIN * more));
        log("(A,I8,A,I8,A)", " この収束の速さでは、あと約", more, " 回の反復が要る。deigen の反復回数を", ask,
            " 以上にしてください。");
    } else {
        log_text(" 固有値が収束に向かっていない。");
    }
    log_text(" または求めるモード数（NMODE）を増やして反復ベクトルを増やす（ベクトル数は 2×NMODE と NMODE + 8 の"
             "小さい方）か、Dynsolve のランチョス法（deigen の解法 1）で解析してください。");
}

}  // namespace

void GEN_JACOBI_CON(Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> lambda,
                    Vec1<double> p, const int& nc, const int& /*nnc*/, const double& tolerance,
                    const int& sweep_limit, int& status)
{
    const num::ProjectedJacobiEnd end = num::generalized_jacobi_packed(
        AR, BR, Q, lambda, p, nc, tolerance, tolerance * tolerance, sweep_limit);
    switch (end.kind) {
    case num::ProjectedJacobiEnd::NotPositiveAtStart:
    case num::ProjectedJacobiEnd::NotPositiveAfterSweep:
        not_positive_definite(end.where, end.a, end.b, end.kind == num::ProjectedJacobiEnd::NotPositiveAfterSweep);
        status = 3;
        break;
    case num::ProjectedJacobiEnd::NegativeDiscriminant:
        log("*", " Error:  The member have a zero length ", end.where, end.a, end.b);
        status = 32;
        break;
    default:
        break;
    }
}

void BLOCK_ITERATION_CON(Vec1<double> K, Vec1<const double> M, const SkylineLayout& D,
                         Vec1<double> lambda, Mat1<double> R, Vec1<double> t, Vec1<double> r,
                         Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> Dv,
                         Vec1<double> rho, Vec1<double> rw, const int& n, const int& n_skyline,
                         const int& /*mass_length*/, const int& nroot, const double& epsj,
                         const int& nc, const int& nnc, const int& n_iteration,
                         const int& /*method_type*/, int& status, const int& load_memb_mass,
                         int& scratch_unit, Vec1<double> inv, Vec1<int32_t> mtop,
                         Vec1<double> work, Vec1<double> /*b*/, Mat1<double> X)
{
    const numeric::TeamBlas team_blas;
    status = 0;
    scratch_unit = SCRATCH_UNIT;
    const int mass_mode = load_memb_mass != 0 ? 1 : 0;
    std::fill(lambda.begin(), lambda.end(), 0.0);
    std::fill(R.data(), R.data() + R.size(), 0.0);
    std::fill(t.begin(), t.end(), 0.0);
    std::fill(r.begin(), r.end(), 0.0);
    std::fill(AR.begin(), AR.end(), 0.0);
    std::fill(BR.begin(), BR.end(), 0.0);
    std::fill(Q.data(), Q.data() + Q.size(), 0.0);
    std::fill(Dv.begin(), Dv.end(), 0.0);
    std::fill(rho.begin(), rho.end(), 0.0);
    std::fill(rw.begin(), rw.end(), 0.0);

    // The undecomposed K waits in the scratch file for the error norms.
    recio::open(SCRATCH_UNIT, "", {recio::Status::Scratch, recio::Form::Unformatted,
                                   recio::Access::ReadWrite, false});
    recio::write_record(SCRATCH_UNIT, Vec1<const double>(K.data(), static_cast<std::size_t>(n_skyline)));

    auto mass_diagonal = [&](int i) { return mass_mode == 0 ? M(i) : M(D.diagonal(i)); };
    if (mass_mode == 0) {
        int count = 0;
        for (int i = 1; i <= n; ++i)
            if (M(i) > 0.0) ++count;
        if (count < nc) {
            log_blank(3);
            log_text(" STOP, NC IS LAGER THEN THE NUMBER ");
            log_blank(3);
            log_text("OF MASS DEGREES OF FREEDOM ");
            status = 1;
            return;
        }
    }

    // Start vectors: the mass diagonal, then unit vectors at the unknowns of
    // largest mass-to-stiffness ratio.
    {
        std::vector<double> mdiag(static_cast<std::size_t>(n)), kdiag(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            mdiag[i - 1] = mass_diagonal(i);
            kdiag[i - 1] = K(D.diagonal(i));
        }
        num::start_mass_and_ratios(R, r, mdiag, kdiag, n, nc);
    }
    log_blank(3);
    log_text(" DEGREES OF FREEDOM EXCITED ");
    log_blank(3);
    log_text("BY UNIT STARTING ITERATION VECTORS ");

    int negative = 0, decomposed = 0;
    decomp_sky(n, D, K, inv, mtop, work, negative, decomposed);
    if (decomposed != 0 || negative != 0) {
        log_blank(3);
        log_text(" 剛性行列の分解エラー ");
        status = 1;
        return;
    }

    int nite = 0, iconv = 0;
    std::vector<std::vector<double>> history;   // rho of the last RATE_SPAN passes, oldest first
    const std::size_t nz = static_cast<std::size_t>(n);
    const num::BlockPassMatrices matrices{n, D, K, inv, mtop, mass_mode, M, numeric::block_solution_team()};
    const Mat1<double> block(R.data(), nz, static_cast<std::size_t>(nc));
    // Before convergence the passes hold the block on the massed rows
    // (num::BlockPasses); R is read through passes.full().
    num::BlockPasses passes(matrices, block);
    // The test takes lambda(1 … want) and the cluster that follows
    // lambda(nroot) within the Sturm check's margin; after the check found
    // modes missing, also target_count values below target_shift.
    int want = nroot, target_count = 0, retries = 0;
    double target_shift = 0.0;
    for (;;) {
        for (;;) {
            ++nite;
            // K X̄ = M X for the whole block, AR = Xᵀ X̄, BR = X̄ᵀ M X̄.
            passes.project(iconv == 0, AR, BR);
            GEN_JACOBI_CON(AR, BR, Q, lambda, r, nc, nnc, PROJECTED_TOLERANCE, PROJECTED_SWEEPS, status);
            if (status == 3) {
                passes.full();
                return;
            }

            for (bool exchanged = true; exchanged;) {
                exchanged = false;
                for (int i = 1; i <= nc - 1; ++i) {
                    if (!(lambda(i + 1) < lambda(i))) continue;
                    std::swap(lambda(i), lambda(i + 1));
                    std::swap(BR(packed(i, i, nc)), BR(packed(i + 1, i + 1, nc)));
                    for (int k = 1; k <= nc; ++k) std::swap(Q(k, i), Q(k, i + 1));
                    exchanged = true;
                }
            }
            // Before convergence the block holds M X̄.
            const Mat1<const double> ritz(Q.data(), Q.rows(), static_cast<std::size_t>(nc));
            if (iconv == 0)
                passes.times_massed(ritz);
            else
                passes.times_solved(ritz);
            if (iconv > 0) break;

            for (int i = 1; i <= nc; ++i) {
                const double change = std::abs(lambda(i) - Dv(i));
                rho(i) = lambda(i) != 0.0 ? change / std::abs(lambda(i)) : change;
            }
            const int tested = std::max(want, nroot >= 1 ? num::place_sturm_shift(lambda, nc, nroot, epsj).cluster_end : 0);
            bool converged = true;
            for (int i = 1; i <= tested; ++i)
                if (rho(i) > epsj) converged = false;
            if (target_count > 0 && num::count_below(lambda, nc, target_shift) < target_count) converged = false;
            if (converged) {
                log_blank(2);
                log("(A,E10.4)", "   CONVERGENCE REACHED FOR RTOL :", epsj);
                log("(A,I4)", "   NO. OF ITERATIONS            :", nite);
                iconv = 1;
                continue;
            }
            if (nite >= n_iteration) {
                log_blank(3);
                log_text(" ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED");
                log_text(" WE ACCEPT CURRENT ITERATION VALUES ");
                log_text(" THE STURM SEQUENCE CHECK IS NOT PERFORMED ");
                advise_without_convergence(rho, history, lambda, nroot, nc, epsj, nite);
                status = 2;
                iconv = 2;
                continue;
            }
            if (history.size() == static_cast<std::size_t>(RATE_SPAN)) history.erase(history.begin());
            history.emplace_back(rho.data(), rho.data() + nc);
            for (int i = 1; i <= nc; ++i) Dv(i) = lambda(i);
        }

        // Error norms with the undecomposed K from the scratch file. K and M
        // multiply all the wanted modes in one read each; K R goes to the
        // block's storage, free once the iteration has ended.
        recio::rewind(SCRATCH_UNIT);
        Vec1<double> Kfull(K.data(), static_cast<std::size_t>(n_skyline));
        recio::read_record(SCRATCH_UNIT, Kfull);
        if (nroot >= 1) {
            const auto wanted = static_cast<std::size_t>(nroot);
            const Mat1<const double> modes(R.data(), nz, wanted);
            const Mat1<double> KR(X.data(), nz, wanted);
            std::vector<double> mr(nz * wanted);
            const Mat1<double> MR(mr, nz, wanted);
            // The products through the layout, in the unknowns' numbering.
            numeric::skyline_product_block_ordered(n, D, K, modes, KR);
            num::mass_product_block(n, D, mass_mode, M, modes, MR);
            for (int i = 1; i <= nroot; ++i) {
                const auto c = static_cast<std::size_t>(i);
                double v = 0.0;
                for (int k = 1; k <= n; ++k) v += KR(k, c) * KR(k, c);
                v = std::sqrt(v);
                double e = 0.0;
                for (int k = 1; k <= n; ++k) {
                    const double residual = KR(k, c) - lambda(i) * MR(k, c);
                    e += residual * residual;
                }
                Dv(i) = v != 0.0 ? std::sqrt(e) / v : std::sqrt(e);
            }
        }
        log_blank(2);
        log_text("   ERROR NORMS ON THE EIGENVALUS ");
        log_blank(1);
        for (int i = 1; i <= nroot; i += 5) {
            const int count = std::min(5, nroot - i + 1);
            log("(3X,5E22.14)", Vec1<const double>(Dv.data() + i - 1, static_cast<std::size_t>(count)));
        }

        // Sturm sequence check. The iteration converges to the subspace its
        // start vectors reach: a mode they miss (a symmetric structure can
        // have one orthogonal to all of them) is skipped without a sign, and
        // the next one takes its place. The number of negative pivots of
        // K - σ M is the number of eigenvalues below σ; the Ritz values are
        // upper bounds of the eigenvalues in order, so with σ just above the
        // last wanted one no fewer of them may lie below σ than that count.
        if (status != 0 || nroot < 1) return;
        // The eigenvalues below σ: the negative pivots of K − σ M, K read
        // back from the scratch file (−1 when K − σ M is singular, and
        // nothing can be said). K holds that factor afterwards. Only the
        // factorisations of the log's own (logged) name their count there.
        auto count_below_shift = [&](double sigma, bool logged) {
            recio::rewind(SCRATCH_UNIT);
            recio::read_record(SCRATCH_UNIT, Kfull);
            if (mass_mode == 0) {
                for (int i = 1; i <= n; ++i) K(D.diagonal(i)) -= sigma * M(i);
            } else {
                for (int k = 1; k <= n_skyline; ++k) K(k) -= sigma * M(k);
            }
            if (!logged) {
                const numeric::SkylineFactor f =
                    numeric::factor_skyline_ordered(n, D, K, inv, mtop, numeric::team_blocking());
                return f.status == numeric::SkylineStatus::factored ? f.negative_pivots : -1;
            }
            int sturm = 0, factored = 0;
            decomp_sky(n, D, K, inv, mtop, work, sturm, factored);
            return factored == 0 ? sturm : -1;
        };
        const num::SturmMiss miss = num::check_block_sturm(lambda, nc, nroot, epsj, count_below_shift);
        if (miss.missing <= 0) return;
        log_blank(2);
        log("(A,I4,A,E14.6)", " STURM SEQUENCE CHECK:", miss.missing, " EIGENVALUES MISSING BELOW", miss.shift);
        const num::SturmRetry retry = num::plan_sturm_retry(miss, nc, epsj);
        if (retries == STURM_RETRIES || !retry.possible) {
            log_text(" 固有モードを取りこぼした。計算モード数を変えて解析し直してください。");
            status = 4;
            return;
        }
        ++retries;
        log_text(" 取りこぼした固有モードを求めるため、新しい反復ベクトルを加えて反復を続ける。");
        want = retry.want;
        target_shift = retry.target;
        target_count = retry.reached;
        count_below_shift(0.0, true);
        // The next pass's right-hand sides: M times the Ritz vectors.
        num::mass_product_block(n, D, mass_mode, M, Mat1<const double>(R.data(), nz, static_cast<std::size_t>(nc)),
                                Mat1<double>(X.data(), nz, static_cast<std::size_t>(nc)));
        std::copy_n(X.data(), nz * static_cast<std::size_t>(nc), R.data());
        num::refresh_pseudo_random(block, n, retry.fresh);
        for (int i = 1; i <= nc; ++i) Dv(i) = lambda(i);
        history.clear();
        iconv = 0;
    }
}

}  // namespace con
