// statsolve/core/members/condensation.cpp
#include "statsolve/core/members/condensation.h"

#include <omp.h>

#include <cmath>

#include "structure/casefiles/message_log.h"
#include "structure/members/band.h"

namespace statsolve {

namespace {

// The diagonal of a diagonal internal matrix (MU = 0) inverted in place,
// after every term has been checked: a zero or non-finite term leaves Kii
// as it was and names its equation.
int invert_diagonal(std::span<double> Kii, const int& N, const int& LDA)
{
    const std::size_t stride = static_cast<std::size_t>(LDA) + 1;
    for (int k = 1; k <= N; ++k) {
        const double d = Kii[stride * static_cast<std::size_t>(k - 1)];
        if (d == 0.0 || !std::isfinite(d)) {
            dyn::log_list(" Stiffness matrix of beams is singular at K =", k);
            return dyn::BAND_SINGULAR;
        }
    }
    for (int k = 1; k <= N; ++k) {
        double& d = Kii[stride * static_cast<std::size_t>(k - 1)];
        d = 1.0 / d;
    }
    return dyn::BAND_OK;
}

// Kee(j, i) -= Σ_k Kie(k, j) d(k) Kie(k, i) for one row j, columns j..M.
void diagonal_row(std::span<const double> Kii, Mat1<const double> Kie, Mat1<double> Kee, int N, int LDA,
                  int M, int j)
{
    const std::size_t stride = static_cast<std::size_t>(LDA) + 1;
    for (int i = j; i <= M; ++i) {
        double s = 0.0;
        for (int k = 1; k <= N; ++k) s += Kie(k, j) * Kii[stride * static_cast<std::size_t>(k - 1)] * Kie(k, i);
        Kee(j, i) -= s;
    }
}

void mirror_upper(Mat1<double> Kee, int M)
{
    for (int j = 1; j <= M; ++j)
        for (int i = j + 1; i <= M; ++i) Kee(i, j) = Kee(j, i);
}

// The banded case over the leading M end freedoms: Kii factored, then one
// band solution per condensed column.
void banded(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee, int N, int MU, int LDA, int M,
            Vec1<double> WORK, int& IERR)
{
    double tolerance = CONDENSATION_PIVOT_TOLERANCE;
    dyn::BAND_DECOMP(Kii, N, LDA, MU, tolerance, WORK, IERR);
    if (IERR != dyn::BAND_OK) return;
    // The pivot test lets a NaN through; a factor holding one is no factor.
    const std::size_t stride = static_cast<std::size_t>(LDA) + 1;
    for (int k = 1; k <= N; ++k)
        if (!std::isfinite(Kii[stride * static_cast<std::size_t>(k - 1)])) {
            dyn::log_list(" Stiffness matrix of beams is singular at K =", k);
            IERR = dyn::BAND_SINGULAR;
            return;
        }
    for (int j = 1; j <= M; ++j) {
        for (int k = 1; k <= N; ++k) WORK(k) = Kie(k, j);
        dyn::BAND_SOLVE(Kii, N, LDA, MU, WORK);
        for (int i = j; i <= M; ++i) {
            double s = 0.0;
            for (int k = 1; k <= N; ++k) s += Kie(k, i) * WORK(k);
            Kee(i, j) -= s;
            Kee(j, i) = Kee(i, j);
        }
    }
}

}  // namespace

void TYPICAL_MEMBER_MODEL_STATIC(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee,
                                 const int& N, const int&, const int& MU, const int& LDA,
                                 Vec1<double> WORK, int& IERR)
{
    IERR = dyn::BAND_OK;
    if (N <= 0) return;
    if (MU != 0) {
        banded(Kii, Kie, Kee, N, MU, LDA, 12, WORK, IERR);
        return;
    }
    IERR = invert_diagonal(Kii, N, LDA);
    if (IERR != dyn::BAND_OK) return;
    for (int j = 1; j <= 12; ++j) diagonal_row(Kii, Kie, Kee, N, LDA, 12, j);
    mirror_upper(Kee, 12);
}

void TYPICAL_MEMBER_MODEL_EX_STATIC(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee,
                                    const int& N, const int&, const int& MU, const int& LDA,
                                    const int& M, Vec1<double> WORK, int& IERR)
{
    IERR = dyn::BAND_OK;
    if (N <= 0) return;
    const int m = M < 0 ? 0 : (M > 12 ? 12 : M);
    if (MU != 0) {
        banded(Kii, Kie, Kee, N, MU, LDA, m, WORK, IERR);
        return;
    }
    IERR = invert_diagonal(Kii, N, LDA);
    if (IERR != dyn::BAND_OK) return;
    const int n = N, lda = LDA;
    // Inside the run's regions, a team of one included, the rows stay on
    // the calling thread: a nested team for at most twelve rows would cost
    // more than the rows and take every core of the machine.
#pragma omp parallel for schedule(static) if (omp_get_level() == 0)
    for (int j = 1; j <= m; ++j) diagonal_row(Kii, Kie, Kee, n, lda, m, j);
    mirror_upper(Kee, m);
}

void BAND_DECOMP_16R_STATIC(std::span<quad> A, const int& N, const int& LDA, const int& MU, quad& TOL,
                            Vec1<quad> WORK, int& IERR)
{
    dyn::BAND_DECOMP_16R(A, N, LDA, MU, TOL, WORK, IERR);
}

}  // namespace statsolve
