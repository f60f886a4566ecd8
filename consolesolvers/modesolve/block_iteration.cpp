#include "consolesolvers/modesolve/block_iteration.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "consolesolvers/common/log.h"
#include "consolesolvers/common/skyline.h"
#include "numeric/eigen/block_iteration.h"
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

namespace {

// Modesolve's own part of the shared passes (num::block_iteration):
// GEN_JACOBI_CON's messages and codes, the log's lines and the advice after
// a run without convergence, the error norms, and K, whose undecomposed
// terms wait in a copy in memory (num::KeptStiffness), which the norms read
// and every Sturm count shifts.
class ModesolveBlockHost : public num::BlockIterationHost {
public:
    ModesolveBlockHost(Vec1<double> K, Vec1<double> kept, Vec1<const double> M, const SkylineLayout& D,
                       Vec1<double> BR, Vec1<double> Dv, Vec1<double> r, int n, int nroot, int nc, int nnc,
                       double epsj, int mass_mode, Vec1<double> inv, Vec1<int32_t> mtop, Vec1<double> work,
                       int& status)
        : K_(K), M_(M), D_(D), BR_(BR), Dv_(Dv), r_(r), n_(n), nroot_(nroot), nc_(nc), nnc_(nnc), epsj_(epsj),
          mass_mode_(mass_mode), inv_(inv), mtop_(mtop), work_(work), status_(status), kept_(kept),
          stiffness_(n, static_cast<int>(kept.size()), D, K, kept, mass_mode, M, inv, mtop,
                     [this](Vec1<double> a) { return decomposed(a); })
    {
    }
    bool solve_projected(Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> lambda) override
    {
        GEN_JACOBI_CON(AR, BR, Q, lambda, r_, nc_, nnc_, PROJECTED_TOLERANCE, PROJECTED_SWEEPS, status_);
        return status_ != 3;
    }
    // The diagonal terms of BR go with their eigenvalues.
    void exchanged(int i) override { std::swap(BR_(packed(i, i, nc_)), BR_(packed(i + 1, i + 1, nc_))); }
    double change(double now, double before) const override
    {
        const double change = std::abs(now - before);
        return now != 0.0 ? change / std::abs(now) : change;
    }
    bool settled(double change, double tol) const override { return !(change > tol); }
    void converged(int pass) override
    {
        log_blank(2);
        log("(A,E10.4)", "   CONVERGENCE REACHED FOR RTOL :", epsj_);
        log("(A,I4)", "   NO. OF ITERATIONS            :", pass);
    }
    void unconverged(int, Vec1<const double> changes) override
    {
        if (history_.size() == static_cast<std::size_t>(RATE_SPAN)) history_.erase(history_.begin());
        history_.emplace_back(changes.data(), changes.data() + nc_);
    }
    void gave_up(int pass) override
    {
        log_blank(3);
        log_text(" ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED");
        log_text(" WE ACCEPT CURRENT ITERATION VALUES ");
        log_text(" THE STURM SEQUENCE CHECK IS NOT PERFORMED ");
        advise_without_convergence(rho_, history_, lambda_, nroot_, nc_, epsj_, pass);
        status_ = 2;
    }
    // Error norms with the undecomposed K of the copy: K and M multiply all
    // the wanted modes in one read each, K Φ in the passes' storage, free
    // once they have ended.
    bool finish(Mat1<double> block, Vec1<const double> lambda, std::vector<double>& spare) override
    {
        std::vector<num::ModeSums> sums;
        num::mode_sums(n_, D_, kept_, mass_mode_, M_,
                       Mat1<const double>(block.data(), block.rows(), static_cast<std::size_t>(nroot_)), lambda, sums,
                       spare);
        for (int i = 1; i <= nroot_; ++i) Dv_(i) = sums[static_cast<std::size_t>(i - 1)].error;
        log_blank(2);
        log_text("   ERROR NORMS ON THE EIGENVALUS ");
        log_blank(1);
        for (int i = 1; i <= nroot_; i += 5) {
            const int count = std::min(5, nroot_ - i + 1);
            log("(3X,5E22.14)", Vec1<const double>(Dv_.data() + i - 1, static_cast<std::size_t>(count)));
        }
        return status_ == 0 && nroot_ >= 1;
    }
    // The eigenvalues below σ: the negative pivots of K − σ M, formed from
    // the copy (−1 when K − σ M is singular, and nothing can be said). Only
    // the factorisation of the log's own at the upper shift names its
    // count there; the one below it factors the copy itself, unlogged.
    int count_below(double shift, bool upper) override { return stiffness_.count_below(shift, upper); }
    void counted(const num::SturmMiss& miss) override { stiffness_.restore_after(miss); }
    void missing(const num::SturmMiss& miss, bool final) override
    {
        log_blank(2);
        log("(A,I4,A,E14.6)", " STURM SEQUENCE CHECK:", miss.missing, " EIGENVALUES MISSING BELOW", miss.shift);
        if (final) {
            log_text(" 固有モードを取りこぼした。計算モード数を変えて解析し直してください。");
            status_ = 4;
        } else {
            log_text(" 取りこぼした固有モードを求めるため、新しい反復ベクトルを加えて反復を続ける。");
        }
    }
    void refactor() override
    {
        stiffness_.restore();
        (void)decomposed(K_);
    }
    void retrying() override { history_.clear(); }
    // The advice reads the changes and values of the last test.
    void watch(Vec1<const double> rho, Vec1<const double> lambda)
    {
        rho_ = rho;
        lambda_ = lambda;
    }

private:
    // The log's own factorisation of a in place: its negative pivots, or −1
    // when a pivot is zero.
    int decomposed(Vec1<double> a)
    {
        int negative = 0, factored = 0;
        decomp_sky(n_, D_, a, inv_, mtop_, work_, negative, factored);
        return factored == 0 ? negative : -1;
    }

    Vec1<double> K_;
    Vec1<const double> M_;
    const SkylineLayout& D_;
    Vec1<double> BR_, Dv_, r_;
    int n_, nroot_, nc_, nnc_;
    double epsj_;
    int mass_mode_;
    Vec1<double> inv_;
    Vec1<int32_t> mtop_;
    Vec1<double> work_;
    int& status_;
    Vec1<const double> rho_, lambda_;
    std::vector<std::vector<double>> history_;   // rho of the last RATE_SPAN passes, oldest first
    Vec1<double> kept_;   // the undecomposed K while its factor lies in K's place
    num::KeptStiffness stiffness_;
};

}  // namespace

void BLOCK_ITERATION_CON(Vec1<double> K, Vec1<const double> M, const SkylineLayout& D,
                         Vec1<double> lambda, Mat1<double> R, Vec1<double> t, Vec1<double> r,
                         Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> Dv,
                         Vec1<double> rho, Vec1<double> rw, const int& n, const int& n_skyline,
                         const int& /*mass_length*/, const int& nroot, const double& epsj,
                         const int& nc, const int& nnc, const int& n_iteration,
                         const int& /*method_type*/, int& status, const int& load_memb_mass,
                         int& scratch_unit, Vec1<double> inv, Vec1<int32_t> mtop,
                         Vec1<double> work, Vec1<double> /*b*/, Mat1<double> /*X*/)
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

    auto mass_diagonal = [&](int i) { return mass_mode == 0 ? M(i) : M(D.diagonal(i)); };
    if (mass_mode == 0) {
        int count = 0;
        for (int i = 1; i <= n; ++i)
            if (M(i) > 0.0) ++count;
        if (count < nc) {
            log_blank(3);
            log_text(" STOP, NC IS LAGER THEN THE NUMBER ");
            log_blank(3);
            log("(A,2I4)", "OF MASS DEGREES OF FREEDOM ", nc, count);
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

    // The undecomposed K waits in a copy in memory for the error norms and
    // the Sturm counts: a scratch file would cost its write and a read back
    // for each, megabytes through the kernel, where the copy costs one.
    std::vector<double> kept(K.data(), K.data() + n_skyline);
    int negative = 0, decomposed = 0;
    decomp_sky(n, D, K, inv, mtop, work, negative, decomposed);
    if (decomposed != 0 || negative != 0) {
        log_blank(3);
        log_text(" 剛性行列の分解エラー ");
        status = 1;
        return;
    }

    const std::size_t nz = static_cast<std::size_t>(n), ncz = static_cast<std::size_t>(nc);
    const num::BlockPassMatrices matrices{n, D, K, inv, mtop, mass_mode, M, numeric::block_solution_team()};
    ModesolveBlockHost host(K, kept, M, D, BR, Dv, r, n, nroot, nc, nnc, epsj, mass_mode, inv, mtop, work, status);
    host.watch(rho, lambda);
    const num::BlockIterationRun run{Mat1<double>(R.data(), nz, ncz), lambda, Dv, rho, AR, BR,
                                     Mat1<double>(Q.data(), Q.rows(), ncz), nroot, epsj, n_iteration, true};
    num::block_iteration(matrices, run, host);
}

}  // namespace con
