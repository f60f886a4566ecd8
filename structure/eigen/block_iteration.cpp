/*
 * Solves for the lowest modes of Kφ = λMφ on skyline matrices by iterating on a block of vectors.
 * BUBUN_KUKAN_ITER keeps a copy of K, builds the start block, decomposes K in place and then runs
 * num::block_iteration, which calls back into a DynamicBlockHost for the projected eigenproblem,
 * the log and the final tables. The stiffness array is shared by these steps and holds K, its
 * factor or a shifted factor in turn, so whatever needs K itself must run before the decomposition
 * or read the copy. STURM_CHECK and BLOCK_FINAL_TABLES give the eigenvalue count and the tables to
 * callers outside the iteration.
 */
#include "structure/eigen/block_iteration.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "numeric/eigen/block_iteration.h"
#include "numeric/eigen/block_products.h"
#include "numeric/eigen/projected_jacobi.h"
#include "numeric/eigen/start_vectors.h"
#include "numeric/eigen/sturm_check.h"
#include "numeric/skyline_order.h"
#include "numeric/supernodal_block.h"

namespace dyn {

namespace {

constexpr int JACOBI_SWEEPS = 12;
// The tolerances are float literals widened to double, so they hold the nearest single-precision
// values. Writing them as plain double literals would shift the thresholds slightly and could
// change the sweep at which a borderline pair stops.
constexpr double JACOBI_EIG_TOL = static_cast<double>(1.0e-12f);
constexpr double JACOBI_OFF_TOL = static_cast<double>(1.0e-24f);

void log_blank_lines(int count)
{
    for (int i = 0; i < count; ++i) log_text("");
}

}  // namespace

// Writes log lines only. The result code is left to the caller: KeptStiffnessHost::missing sets
// it, while STURM_CHECK returns the count.
void BLOCK_STURM_MISSING(const int& missing, const double& shift, const bool& final)
{
    log_blank_lines(2);
    log_format("(A,I4,A,E14.6)", " STURM SEQUENCE CHECK:", missing, " EIGENVALUES MISSING BELOW", shift);
    if (final)
        log_text(" 固有モードを取りこぼした。計算モード数を変えて解析し直してください。");
    else
        log_text(" 取りこぼした固有モードを求めるため、新しい反復ベクトルを加えて反復を続ける。");
}

// The callback given to kept_ captures this and goes through factor, which reads decompose_,
// rpiv_, first_ and work_. It may therefore run only once those members are initialised, and the
// host must stay at the same address while kept_ can call it.
KeptStiffnessHost::KeptStiffnessHost(int n, int n_skyline, const SkylineLayout& D, Vec1<double> stiffness,
                                     Vec1<double> stiff_copy, int mass_form, Vec1<const double> mass,
                                     SkylineDecomposition decompose, Vec1<double> rpiv, Vec1<int32_t> first,
                                     Vec1<double> work, int& code, int missed_code)
    : stiffness_(stiffness), code_(code),
      kept_(n, n_skyline, D, stiffness, stiff_copy, mass_form, mass, rpiv, first,
            [this](Vec1<double> a) { return factor(a); }),
      n_(n), n_skyline_(n_skyline), D_(D), decompose_(decompose), rpiv_(rpiv), first_(first), work_(work),
      missed_code_(missed_code)
{
}

// Decomposes a in place and folds two results into one number: -1 for a failed decomposition,
// otherwise the count of negative pivots. For a = K − σM that count is the number of eigenvalues
// below σ, so 3 means three modes lie under the shift. A caller has to test for -1 before using it
// as a count. The pivot, column-start and work arrays are overwritten too.
int KeptStiffnessHost::factor(Vec1<double> a)
{
    int failed = 0, negative = 0;
    decompose_(n_skyline_, n_, n_, D_, a, rpiv_, first_, work_, failed, negative);
    return failed != 0 ? -1 : negative;
}

void KeptStiffnessHost::missing(const num::SturmMiss& miss, bool final)
{
    BLOCK_STURM_MISSING(miss.missing, miss.shift, final);
    // A miss that is not final leaves the code alone, because the iteration goes on and may still
    // find the modes.
    if (final) code_ = missed_code_;
}

namespace {

// BLOCK_FINAL_TABLES after K is back: K the undecomposed stiffness, kphi
// work for K Φ (resized to n nroot when smaller). A lumped M multiplies the
// modes term by term in the sums, without storage of its own.
void final_tables(Vec1<const double> K, Vec1<const double> mass_matrix, const SkylineLayout& D,
                  Vec1<const double> lambda, Mat1<double> vectors, Vec1<double> lambda_prev, int n, int nroot,
                  int mass_form, bool modal_table, std::vector<double>& kphi)
{
    // Scales each mode in place so that its largest component has magnitude 1 and keeps its sign:
    // (1, -4, 2) becomes (0.25, -1, 0.5). This comes before the sums, so the modal masses and
    // stiffnesses in the table belong to the scaled shapes. Without the modal table the loop does
    // not run and the vectors stay as they came.
    for (int j = 1; j <= nroot && modal_table; ++j) {
        double s = 0.0, big = 0.0;
        for (int i = 1; i <= n; ++i)
            if (std::abs(vectors(i, j)) > big) {
                big = std::abs(vectors(i, j));
                s = vectors(i, j);
            }
        // A column of zeros has no largest component to divide by and is left as it is.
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
    std::vector<num::ModeSums> sums;
    // The view covers just the first nroot columns, since the block may carry more vectors than
    // the modes asked for. The max keeps a negative nroot from turning into a huge unsigned column
    // count.
    num::mode_sums(n, D, K, mass_form, mass_matrix,
                   Mat1<const double>(vectors.data(), vectors.rows(), static_cast<std::size_t>(std::max(nroot, 0))),
                   lambda, sums, kphi);
    for (int j = 1; j <= nroot; ++j) {
        const num::ModeSums& m = sums[static_cast<std::size_t>(j - 1)];
        if (modal_table) log_format("(I8,3E18.5)", j, m.mass, m.stiffness, std::sqrt(lambda(j)));
        // From here lambda_prev holds the error norms; the eigenvalues of the previous pass are
        // lost.
        lambda_prev(j) = m.error;
    }
    log_blank_lines(2);
    log_text("   ERROR NORMS ON THE EIGENVALUS ");
    log_blank_lines(1);
    // Five norms to a line: nroot = 12 gives lines starting at 1, 6 and 11 with 5, 5 and 2 values.
    for (int i = 1; i <= nroot; i += 5) {
        const int count = std::min(5, nroot - i + 1);
        log_format("(3X,5E22.14)", Vec1<const double>(lambda_prev.data() + i - 1, static_cast<std::size_t>(count)));
    }
}

}  // namespace

void BLOCK_FINAL_TABLES(Vec1<double> stiffness, Vec1<const double> stiff_copy, Vec1<const double> mass_matrix,
                        const SkylineLayout& D, Vec1<const double> lambda, Mat1<double> vectors,
                        Vec1<double> lambda_prev, const int& n, const int& n_skyline, const int& nroot,
                        const int& mass_form, const bool& modal_table, std::vector<double>* work)
{
    // The array may still hold a factor, so K is copied back before the tables multiply by it. The
    // caller gets the undecomposed K back as well.
    std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
    std::vector<double> own;
    // A caller's work vector is used for K Φ when given, which saves an allocation; otherwise a
    // local one lives for this call.
    final_tables(Vec1<const double>(stiffness.data(), stiffness.size()), mass_matrix, D, lambda, vectors, lambda_prev,
                 n, nroot, mass_form, modal_table, work != nullptr ? *work : own);
}

// Turns the way the sweeps ended into log lines and a code. Endings other than the three listed
// leave result_code untouched, so the caller must set it beforehand.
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
    // This ending has a code of its own, which lets solve_projected tell it from a pair that is
    // not positive definite.
    case num::ProjectedJacobiEnd::NegativeDiscriminant:
        log_list(" Error:  Negative discriminant of the projected pair ", end.where, end.a, end.b);
        result_code = BLOCK_NEGATIVE_DISCRIMINANT;
        break;
    default:
        break;
    }
}

// Needs K before its decomposition, because the default choice reads the stiffness diagonal. The
// ratio array is passed on in that case only; the other two types build the block from n and nc
// alone.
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
            // A lumped M is stored by freedom, one value each, while a consistent M shares the
            // skyline of K and its diagonal is reached through D.
            mdiag[i - 1] = consistent_mass == 0 ? mass_matrix(i) : mass_matrix(D.diagonal(i));
            kdiag[i - 1] = stiffness(D.diagonal(i));
        }
        num::start_mass_and_ratios(vectors, ratio, mdiag, kdiag, n, nc);
        break;
    }
    }
}

// Compares the eigenvalues found below a shift near lambda(nroot) with the number that exist
// there, and returns how many are missing. With 8 found below the shift and 9 negative pivots it
// returns 1. A zero means either that nothing is missing or that no count was possible, as after a
// failed decomposition.
int STURM_CHECK(Vec1<double> stiffness, Vec1<const double> stiff_copy, Vec1<const double> mass_matrix,
                const SkylineLayout& D, const int& n, const int& n_skyline, const int& consistent_mass,
                Vec1<const double> lambda, const int& found, const int& nroot, const double& tol,
                Vec1<double> pivot_inv, Vec1<int32_t> col_start, Vec1<double> fact_work, const bool& restore)
{
    if (nroot < 1 || n < 1) return 0;
    const double shift = num::sturm_shift(lambda(nroot), tol);
    const int below = num::count_below(lambda, found, shift);
    // The two arguments may be the same array, in which case K is already in place and must not be
    // copied onto itself.
    if (stiff_copy.data() != stiffness.data()) std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
    if (consistent_mass == 0) {
        // A lumped M is diagonal, so σM touches the diagonal terms alone; the consistent form
        // below subtracts over the whole skyline.
        for (int i = 1; i <= n; ++i) stiffness(D.diagonal(i)) -= shift * mass_matrix(i);
    } else {
        for (int k = 1; k <= n_skyline; ++k) stiffness(k) -= shift * mass_matrix(k);
    }
    int failed = 0, negative = 0;
    Decomp_sky(n_skyline, n, n, D, stiffness, pivot_inv, col_start, fact_work, failed, negative);
    // Giving K back relies on stiff_copy having storage of its own, since the shift and the
    // decomposition have overwritten stiffness.
    if (restore) std::copy_n(stiff_copy.data(), n_skyline, stiffness.data());
    if (failed != 0 || negative <= below) return 0;
    // Reported as final because no iteration follows here that could pick up the missing modes.
    BLOCK_STURM_MISSING(negative - below, shift, true);
    return negative - below;
}

namespace {

// The block iteration's own part of the shared passes (num::block_iteration):
// JACOBI's messages and codes, the log's lines and the final tables.
class DynamicBlockHost : public KeptStiffnessHost {
public:
    // The host owns none of the arrays: it works on the caller's storage and keeps D by reference,
    // so all of them must outlive it. A final miss is recorded as BLOCK_MODE_MISSED.
    DynamicBlockHost(Vec1<double> stiffness, Vec1<double> stiff_copy, Vec1<const double> mass_matrix,
                     const SkylineLayout& D, Vec1<double> lambda_prev, int n, int n_skyline, int nroot, double RTOL,
                     int mass_form, Vec1<double> ratio, Vec1<double> pivot_inv, Vec1<int32_t> col_start,
                     Vec1<double> fact_work, int& result_code)
        : KeptStiffnessHost(n, n_skyline, D, stiffness, stiff_copy, mass_form, mass_matrix, Decomp_sky, pivot_inv,
                            col_start, fact_work, result_code, BLOCK_MODE_MISSED),
          stiff_copy_(stiff_copy), mass_(mass_matrix), D_(D), lambda_prev_(lambda_prev), n_(n), nroot_(nroot),
          RTOL_(RTOL), mass_form_(mass_form), ratio_(ratio)
    {
    }
    // A pair that is no eigenproblem stops the run: what it left is no
    // result, and K is given back for the caller.
    bool solve_projected(Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> lambda) override
    {
        // ratio_ can serve as JACOBI's P array here because the start vectors, its earlier user,
        // are already built.
        JACOBI(AR, BR, Q, lambda, ratio_, static_cast<int>(Q.cols()), code_);
        // A negative discriminant still returns true; its code stays in code_, and finish looks at
        // it.
        return code_ != BLOCK_NOT_POSITIVE;
    }
    // Relative to the new value: 102 followed by 100 gives 0.02.
    double change(double now, double before) const override { return std::abs(now - before) / now; }
    void converged(int pass) override
    {
        log_blank_lines(2);
        log_format("(A,E14.4)", "   CONVERGENCE REACHED FOR RTOL :", RTOL_);
        log_format("(A,I8)", "   NO. OF ITERATIONS            :", pass);
    }
    void gave_up(int) override
    {
        log_blank_lines(3);
        log_text(" ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED");
        log_text(" WE ACCEPT CURRENT ITERATION VALUES ");
        log_text(" THE STURM SEQUENCE CHECK IS NOT PERFORMED ");
        // With this code set, finish still writes the tables but then restores K and returns
        // false.
        code_ = BLOCK_NO_CONVERGENCE;
    }
    // The tables read K from its copy: the counts write K − σ M over the
    // factor, and K goes back once at the end.
    bool finish(Mat1<double> block, Vec1<const double> lambda, std::vector<double>& spare) override
    {
        // Reads stiff_copy_ because the stiffness array holds a factor at this point.
        final_tables(stiff_copy_, mass_, D_, lambda, block, lambda_prev_, n_, nroot_, mass_form_, true, spare);
        // K is restored here only on the false return. On true it is still overwritten, and giving
        // it back is left until after the counts.
        if (code_ != BLOCK_OK || nroot_ < 1) {
            kept_.restore();
            return false;
        }
        return true;
    }

private:
    Vec1<double> stiff_copy_;
    Vec1<const double> mass_;
    const SkylineLayout& D_;
    Vec1<double> lambda_prev_;
    int n_, nroot_;
    double RTOL_;
    int mass_form_;
    Vec1<double> ratio_;
};

}  // namespace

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
    // Any non-zero flag becomes 1, the one value the later calls see for a consistent mass.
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
    // Must come before the decomposition below, which overwrites stiffness; the tables and the
    // later restoring of K depend on this copy.
    std::copy_n(stiffness.data(), n_skyline, stiff_copy.data());

    if (mass_form == 0) {
        int count = 0;
        for (int i = 1; i <= n; ++i)
            if (mass_matrix(i) > 0.0) ++count;
        // A lumped M with 8 masses has rank 8, so a block of 10 vectors would project to a
        // singular mass matrix. Equal numbers pass. K has not been altered yet on this return.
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
    // Placed before the decomposition because the start vectors may need the diagonal of K itself.
    BLOCK_START_VECTORS(vectors, ratio, stiffness, mass_matrix, D, n, nc, NTYPE, mass_form);

    int failed = 0;
    Decomp_sky(n_skyline, n, n, D, stiffness, pivot_inv, col_start, fact_work, failed);
    if (failed != 0) {
        log_blank_lines(3);
        log_text(" 剛性行列の分解エラー ");
        // Passes on the decomposition's own failure value rather than one of the named codes.
        result_code = failed;
        return;
    }

    const std::size_t nz = static_cast<std::size_t>(n), ncz = static_cast<std::size_t>(nc);
    // From here stiffness, pivot_inv and col_start together are the factor of K. The host below is
    // given the same arrays, so a decomposition made through it replaces the factor that these
    // matrices refer to.
    const num::BlockPassMatrices matrices{n, D, stiffness, pivot_inv, col_start, mass_form, mass_matrix,
                                          numeric::block_solution_team()};
    DynamicBlockHost host(stiffness, stiff_copy, mass_matrix, D, lambda_prev, n, n_skyline, nroot, RTOL, mass_form,
                          ratio, pivot_inv, col_start, fact_work, result_code);
    const num::BlockIterationRun run{Mat1<double>(vectors.data(), nz, ncz), lambda, lambda_prev, rel_change, AR, BR,
                                     Mat1<double>(ritz_coef.data(), ncz, ncz), nroot, RTOL, max_iterations, true};
    // The outcome comes back through result_code, which the host was given by reference; it stays
    // BLOCK_OK unless a callback changes it.
    num::block_iteration(matrices, run, host);
}

}  // namespace dyn
