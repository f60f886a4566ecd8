#include "statsolve/core/eigen/block_iteration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/damped_modes.h"
#include "structure/casefiles/message_log.h"
#include "numeric/eigen/block_products.h"
#include "numeric/eigen/start_vectors.h"
#include "numeric/sparse_symmetric.h"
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
bool before(Form form, double a, double b)
{
    if (form == Form::vibration) return a < b;
    const bool pa = a > 0.0, pb = b > 0.0;
    if (pa != pb) return pa;
    return std::abs(a) < std::abs(b);
}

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

    // A mass or geometric stiffness multiplied in every pass: through its
    // nonzeros alone where its layout holds twice as many terms or more.
    numeric::SparseSymmetric b_terms;
    const bool sparse_b = b_storage != 0 && b_terms.take_nonzeros_where_fewer(n, maxa, B);
    // The solved block, then the block times the Ritz coefficients.
    std::vector<double> product(nz * ncz);
    int pass = 0, iconv = 0;
    for (;;) {
        ++pass;
        num::block_pass_projections(matrices, Mat1<double>(eigvec.data(), nz, ncz), iconv == 0, AR, BR,
                                    Mat1<double>(product, nz, ncz), sparse_b ? &b_terms : nullptr);
        int jacobi = 0;
        if (form == Form::vibration) {
            JACOBI_STATIC(AR, BR, Vec1<double>(vec.data(), ncz * ncz), eigv, w, nc, nnc, JACOBI_RTOL, JACOBI_SWEEPS,
                          0, dyn::LOG_UNIT, 0, nc, 0, jacobi);
        } else {
            // BR φ = μ AR φ with AR the metric; λ = 1 / μ. The projected
            // stiffness is positive definite whatever the sign of the axial
            // forces, the projected geometric stiffness need not be.
            JACOBI_STATIC(BR, AR, Vec1<double>(vec.data(), ncz * ncz), eigv, w, nc, nnc, JACOBI_RTOL, JACOBI_SWEEPS,
                          0, dyn::LOG_UNIT, 0, nc, 0, jacobi, true);
            for (int i = 1; i <= nc; ++i)
                eigv(i) = eigv(i) != 0.0 ? 1.0 / eigv(i) : std::numeric_limits<double>::infinity();
        }
        if (jacobi != 0) {
            // What the rotations left is no eigensolution: nothing of this
            // pass may pass for a result.
            std::copy_n(a_copy.data(), n_skyline, A.data());
            ierr = jacobi;
            return;
        }
        for (bool exchanged = nc > 1; exchanged;) {
            exchanged = false;
            for (int i = 1; i <= nc - 1; ++i) {
                if (!before(form, eigv(i + 1), eigv(i))) continue;
                std::swap(eigv(i), eigv(i + 1));
                for (int r = 1; r <= nc; ++r) std::swap(vec(r, i), vec(r, i + 1));
                exchanged = true;
            }
        }
        // Before convergence the block holds B X̄.
        const Mat1<const double> ritz(vec.data(), ncz, ncz);
        if (iconv == 0)
            num::times_small_massed(matrices, Mat1<double>(eigvec.data(), nz, ncz), ritz, product);
        else
            num::times_small_in_place(Mat1<double>(eigvec.data(), nz, ncz), ritz, product);
        if (iconv != 0) break;

        bool converged = true;
        for (int i = 1; i <= nc; ++i) {
            rtolv(i) = std::abs(eigv(i) - eig_prev(i)) / std::abs(eigv(i));
            // Written as a negation so that 0/0 does not pass.
            if (i <= nroot && !(rtolv(i) <= epsj)) converged = false;
        }
        if (converged) {
            blank(2);
            if (form == Form::buckling) {
                dyn::log_format("(A,E16.4)", "   CONVERGENCE REACHED FOR RTOL :", epsj);
                dyn::log_format("(A,I4)", "   NO. OF ITERATIONS            :", pass);
            } else {
                dyn::log_format("(A,E14.4)", "   CONVERGENCE REACHED FOR RTOL :", epsj);
                dyn::log_format("(A,I8)", "   NO. OF ITERATIONS            :", pass);
            }
            iconv = 1;
            continue;
        }
        if (pass < n_iteration) {
            std::copy_n(eigv.data(), nc, eig_prev.data());
            continue;
        }
        blank(3);
        dyn::log_text(" ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED");
        dyn::log_text(" WE ACCEPT CURRENT ITERATION VALUES ");
        dyn::log_text(" THE STURM SEQUENCE CHECK IS NOT PERFORMED ");
        ierr = 2;
        iconv = 2;
    }
    dyn::BLOCK_FINAL_TABLES(A, a_copy, B, maxa, eigv, eigvec, eig_prev, n, n_skyline, nroot, b_storage,
                            form == Form::vibration);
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
