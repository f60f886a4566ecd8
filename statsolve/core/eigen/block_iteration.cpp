#include "statsolve/core/eigen/block_iteration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/damped_modes.h"
#include "structure/casefiles/message_log.h"
#include "numeric/eigen/block_iteration.h"
#include "numeric/eigen/start_vectors.h"
#include "numeric/supernodal_block.h"
#include "statsolve/core/eigen/projected_jacobi.h"
#include "statsolve/core/eigen/skyline_decomp.h"

namespace statsolve {

namespace {

// Tolerance and sweep limit of every projected solution: 1.0e-12 as the
// single-precision value the tables were made with.
constexpr double JACOBI_RTOL = static_cast<double>(1.0e-12f);
constexpr int JACOBI_SWEEPS = 12;

enum class Form { buckling, vibration };

void blank(int count)
{
    for (int i = 0; i < count; ++i) dyn::log_text("");
}

// Every start column from the second on must excite an equation of its own:
// two equal columns make the projected matrices singular. A column left
// empty, or repeating the unit entry of an earlier column (the ratio scan
// finds nothing new when the remaining ratios are 0 or negative), takes the
// first equation that no earlier column holds.
void distinct_units(Mat1<double> X, int n, int nc)
{
    std::vector<char> used(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 2; j <= nc; ++j) {
        int unit = 0;
        for (int i = 1; i <= n && unit == 0; ++i)
            if (X(i, j) != 0.0) unit = i;
        if (unit != 0 && !used[static_cast<std::size_t>(unit)]) {
            used[static_cast<std::size_t>(unit)] = 1;
            continue;
        }
        if (unit != 0) X(unit, j) = 0.0;
        for (int i = 1; i <= n; ++i)
            if (!used[static_cast<std::size_t>(i)]) {
                used[static_cast<std::size_t>(i)] = 1;
                X(i, j) = 1.0;
                break;
            }
    }
}

// The buckling form's standard start: column 1 the diagonal of B, then unit
// vectors at the largest |B(i,i)| / A(i,i), so that equations of members in
// tension are excited by the size of their geometric terms as well.
void buckling_start(Mat1<double> X, Vec1<double> ratio, Vec1<const double> A, Vec1<const double> B,
                    const dyn::SkylineLayout& maxa, int n, int nc)
{
    std::vector<double> bdiag(static_cast<std::size_t>(n)), adiag(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        bdiag[static_cast<std::size_t>(i) - 1] = std::abs(B(maxa.diagonal(i)));
        adiag[static_cast<std::size_t>(i) - 1] = A(maxa.diagonal(i));
    }
    num::start_mass_and_ratios(X, ratio, Vec1<const double>(bdiag.data(), bdiag.size()),
                               Vec1<const double>(adiag.data(), adiag.size()), n, nc);
    for (int i = 1; i <= n; ++i) X(i, 1) = B(maxa.diagonal(i));
}

// Order of the Ritz values: the vibration form ascending; the buckling form
// positive load factors ascending, then the others by ascending magnitude.
bool comes_before(Form form, double a, double b)
{
    if (form == Form::vibration) return a < b;
    const bool pa = a > 0.0, pb = b > 0.0;
    if (pa != pb) return pa;
    return std::abs(a) < std::abs(b);
}

// The static solver's own part of the shared passes (num::block_iteration):
// JACOBI_STATIC and its codes, the order and lines of each form and the
// final tables. The vibration form's Sturm check is the dynamic solver's
// (dyn::KeptStiffnessHost, over A and its copy in a_copy): the iteration
// converges to the modes its start reaches, and a symmetric frame has
// modes orthogonal to every start vector.
class StaticBlockHost : public dyn::KeptStiffnessHost {
public:
    StaticBlockHost(Form form, Vec1<double> A, Vec1<double> a_copy, Vec1<const double> B,
                    const dyn::SkylineLayout& maxa, Vec1<double> eig_prev, Vec1<double> w, int n, int n_skyline,
                    int nroot, int nnc, double epsj, int b_storage, Vec1<double> rpiv, Vec1<std::int32_t> top_row,
                    Vec1<double> work, int& ierr)
        : KeptStiffnessHost(n, n_skyline, maxa, A, a_copy, b_storage, B, DECOMP_SKY_STATIC, rpiv, top_row, work, ierr,
                            BLOCK_STATIC_MODE_MISSED),
          form_(form), a_copy_(a_copy), B_(B), maxa_(maxa), eig_prev_(eig_prev), w_(w), n_(n),
          n_skyline_(n_skyline), nroot_(nroot), nnc_(nnc), epsj_(epsj), b_storage_(b_storage)
    {
    }
    // A failure of the rotations stops the run: what they left is no
    // eigensolution, and nothing of this pass may pass for a result.
    bool solve_projected(Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> eigv) override
    {
        const int nc = static_cast<int>(Q.cols());
        int jacobi = 0;
        const Vec1<double> vec(Q.data(), Q.size());
        if (form_ == Form::vibration) {
            JACOBI_STATIC(AR, BR, vec, eigv, w_, nc, nnc_, JACOBI_RTOL, JACOBI_SWEEPS, 0, dyn::LOG_UNIT, 0, nc, 0,
                          jacobi);
        } else {
            // BR φ = μ AR φ with AR the metric; λ = 1 / μ. The projected
            // stiffness is positive definite whatever the sign of the axial
            // forces, the projected geometric stiffness need not be.
            JACOBI_STATIC(BR, AR, vec, eigv, w_, nc, nnc_, JACOBI_RTOL, JACOBI_SWEEPS, 0, dyn::LOG_UNIT, 0, nc, 0,
                          jacobi, true);
            for (int i = 1; i <= nc; ++i)
                eigv(i) = eigv(i) != 0.0 ? 1.0 / eigv(i) : std::numeric_limits<double>::infinity();
        }
        if (jacobi == 0) return true;
        code_ = jacobi;
        return false;
    }
    bool before(double a, double b) const override { return comes_before(form_, a, b); }
    double change(double now, double previous) const override { return std::abs(now - previous) / std::abs(now); }
    void converged(int pass) override
    {
        blank(2);
        if (form_ == Form::buckling) {
            dyn::log_format("(A,E16.4)", "   CONVERGENCE REACHED FOR RTOL :", epsj_);
            dyn::log_format("(A,I4)", "   NO. OF ITERATIONS            :", pass);
        } else {
            dyn::log_format("(A,E14.4)", "   CONVERGENCE REACHED FOR RTOL :", epsj_);
            dyn::log_format("(A,I8)", "   NO. OF ITERATIONS            :", pass);
        }
    }
    void gave_up(int) override
    {
        blank(3);
        dyn::log_text(" ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED");
        dyn::log_text(" WE ACCEPT CURRENT ITERATION VALUES ");
        dyn::log_text(" THE STURM SEQUENCE CHECK IS NOT PERFORMED ");
        code_ = 2;
    }
    // The tables give A back from its copy; the vibration form's Sturm
    // check follows a run that converged.
    bool finish(Mat1<double> block, Vec1<const double> eigv, std::vector<double>& spare) override
    {
        dyn::BLOCK_FINAL_TABLES(stiffness_, a_copy_, B_, maxa_, eigv, block, eig_prev_, n_, n_skyline_, nroot_,
                                b_storage_, form_ == Form::vibration, &spare);
        return form_ == Form::vibration && code_ == 0;
    }

private:
    Form form_;
    Vec1<double> a_copy_;
    Vec1<const double> B_;
    const dyn::SkylineLayout& maxa_;
    Vec1<double> eig_prev_, w_;
    int n_, n_skyline_, nroot_, nnc_;
    double epsj_;
    int b_storage_;
};

void block_iteration(Form form, Vec1<double> A, Vec1<const double> B, const dyn::SkylineLayout& maxa,
                     Vec1<double> eigv, Mat1<double> eigvec, Vec1<double> tt, Vec1<double> w, Vec1<double> AR,
                     Vec1<double> BR, Mat1<double> vec, Vec1<double> eig_prev, Vec1<double> rtolv, int n,
                     int n_skyline, int nroot, double epsj, int nc, int nnc, int n_iteration, int method_type,
                     int& ierr, int b_storage, Vec1<double> rpiv, Vec1<std::int32_t> top_row, Vec1<double> work,
                     Vec1<double> /*rhs*/, Vec1<double> a_copy)
{
    const numeric::TeamBlas team_blas;
    ierr = 0;
    // The recombination reads nc values of a row into tt (n long), and a
    // block wider than the problem has no independent columns.
    if (nroot < 1 || nc < nroot || nc > n) {
        blank(3);
        dyn::log_format("(2A,2I4)", " STOP, NC IS LAGER THEN THE NUMBER ", "OF UNKNOWNS ", nc, n);
        ierr = 1;
        return;
    }
    const auto nz = static_cast<std::size_t>(n);
    const auto ncz = static_cast<std::size_t>(nc);
    std::fill_n(eigv.data(), nc, 0.0);
    std::fill_n(eigvec.data(), nz * ncz, 0.0);
    std::fill_n(tt.data(), n, 0.0);
    std::fill_n(w.data(), n, 0.0);
    std::fill_n(AR.data(), nnc, 0.0);
    std::fill_n(BR.data(), nnc, 0.0);
    std::fill_n(vec.data(), ncz * ncz, 0.0);
    std::fill_n(eig_prev.data(), nc, 0.0);
    std::fill_n(rtolv.data(), nc, 0.0);
    std::copy_n(A.data(), n_skyline, a_copy.data());

    if (form == Form::vibration) {
        if (dyn::krylov_too_few_masses(n, B, nc, 0)) {
            ierr = 1;
            return;
        }
        dyn::BLOCK_START_VECTORS(eigvec, w, A, B, maxa, n, nc, method_type, 0);
    } else {
        buckling_start(eigvec, w, A, B, maxa, n, nc);
        blank(3);
        dyn::log_text(" DEGREES OF FREEDOM EXCITED BY UNIT STARTING ITERATION VECTORS ");
    }
    if (form == Form::buckling || (method_type != 0 && method_type != 2)) distinct_units(eigvec, n, nc);
    std::fill_n(w.data(), n, 0.0);

    DECOMP_SKY_STATIC(n_skyline, n, n, maxa, A, rpiv, top_row, work, ierr);
    if (ierr != 0) {
        blank(3);
        dyn::log_text(" 剛性行列の分解エラー ");
        return;
    }
    const num::BlockPassMatrices matrices{
        n, maxa, Vec1<const double>(A.data(), static_cast<std::size_t>(n_skyline)), rpiv, top_row, b_storage, B,
        numeric::block_solution_team()};
    StaticBlockHost host(form, A, a_copy, B, maxa, eig_prev, w, n, n_skyline, nroot, nnc, epsj, b_storage, rpiv,
                         top_row, work, ierr);
    const num::BlockIterationRun run{Mat1<double>(eigvec.data(), nz, ncz), eigv, eig_prev, rtolv, AR, BR,
                                     Mat1<double>(vec.data(), ncz, ncz), nroot, epsj, n_iteration,
                                     form == Form::vibration};
    num::block_iteration(matrices, run, host);
}

}  // namespace

void BUBUN_KUKAN_ITER_BUCKLING_STATIC(Vec1<double> A, Vec1<const double> B, const dyn::SkylineLayout& maxa,
                                      Vec1<double> eigv, Mat1<double> eigvec, Vec1<double> tt, Vec1<double> w,
                                      Vec1<double> AR, Vec1<double> BR, Mat1<double> vec, Vec1<double> eig_prev,
                                      Vec1<double> rtolv, const int& n_unknown, const int& n_skyline,
                                      const int& nroot, const double& epsj, const int& nc, const int& nnc,
                                      const int& n_iteration, const int&, int& ierr, const int& b_storage,
                                      Vec1<double> rpiv, Vec1<std::int32_t> top_row, Vec1<double> work,
                                      Vec1<double> rhs, Vec1<double> a_copy)
{
    block_iteration(Form::buckling, A, B, maxa, eigv, eigvec, tt, w, AR, BR, vec, eig_prev, rtolv, n_unknown,
                    n_skyline, nroot, epsj, nc, nnc, n_iteration, 1, ierr, b_storage, rpiv, top_row, work, rhs,
                    a_copy);
}

void BUBUN_KUKAN_ITER_STATIC(Vec1<double> A, Vec1<const double> B, const dyn::SkylineLayout& maxa,
                             Vec1<double> eigv, Mat1<double> eigvec, Vec1<double> tt, Vec1<double> w,
                             Vec1<double> AR, Vec1<double> BR, Mat1<double> vec, Vec1<double> eig_prev,
                             Vec1<double> rtolv, const int& n_unknown, const int& n_skyline, const int& nroot,
                             const double& epsj, const int& nc, const int& nnc, const int& n_iteration,
                             const int& method_type, int& ierr, const int& b_storage, Vec1<double> rpiv,
                             Vec1<std::int32_t> top_row, Vec1<double> work, Vec1<double> rhs, Vec1<double> a_copy)
{
    block_iteration(Form::vibration, A, B, maxa, eigv, eigvec, tt, w, AR, BR, vec, eig_prev, rtolv, n_unknown,
                    n_skyline, nroot, epsj, nc, nnc, n_iteration, method_type, ierr, b_storage, rpiv, top_row, work,
                    rhs, a_copy);
}

}  // namespace statsolve
