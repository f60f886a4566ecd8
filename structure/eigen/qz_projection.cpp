/*
 * Solves the real pair A z = λ B z by running the four QZ stages in turn on the same A, B and Z,
 * each stage taking over what the one before left there. The wrappers pass their arguments
 * straight to the numeric library, and COMPLEX_PROJECTION fixes their order and lists the matrices
 * between them. It then turns (α, β) into λ, sorts values and vectors together, scales the vectors
 * and prints the mode table.
 */
#include "structure/eigen/qz_projection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/lanczos.h"
#include "structure/casefiles/message_log.h"
#include "numeric/eigen/hessenberg_reduce.h"
#include "numeric/eigen/qz.h"

namespace dyn {

namespace {

// About 1.3e-6 below 2π, so a listed T is short by some 2 parts in 10 million. f is taken as 1/T
// and carries the same constant, which keeps f·T at 1.
constexpr double TWO_PI_SINGLE = 6.283184051513672;   // 2π as the listings have always used it

// Rows 1..n of M, one record each (the descriptor's reversion continues a
// long row on further lines).
void log_rows(const char* fmt, Mat1<const double> M, int n)
{
    // The clamp matters for a negative n, which would otherwise become a huge size in the cast;
    // the loops then do not run.
    std::vector<double> row(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        // Storage is column by column, so a row is not contiguous and has to be gathered before it
        // can be logged as one record.
        for (int j = 1; j <= n; ++j) row[j - 1] = M(i, j);
        log_format(fmt, row);
    }
}

void log_values(Vec1<const double> v, int n)
{
    log_format("(12E11.4)", std::vector<double>(v.data(), v.data() + std::max(n, 0)));
}

// ω, f, T, h of λ; a zero λ (no period, no damping ratio) lists zeros, so
// that the log holds numbers only.
struct ModeFigures {
    double omega = 0.0, f = 0.0, T = 0.0, h = 0.0;
};
// Example: λ = −3 + 4i gives ω = 5, T = 1.2566, f = 0.7958 and h = 0.6. A decaying motion
// (negative real part) has positive h, a growing one negative; a real λ gives h = ±1.
ModeFigures figures(double lr, double li)
{
    ModeFigures m;
    m.omega = std::sqrt(lr * lr + li * li);
    if (m.omega == 0.0) return m;
    m.T = TWO_PI_SINGLE / m.omega;
    m.f = 1.0 / m.T;
    m.h = -lr / m.omega;
    return m;
}

}  // namespace

void REDUCE_HESSENBERG_TRIANGULAR(const int& nm, const int& n, Mat1<double> a, Mat1<double> b,
                                  const bool& matz, Mat1<double> z)
{
    num::qz_reduce(nm, n, a, b, matz, z);
}

void QZ_ITERATION(const int& nm, const int& n, Mat1<double> a, Mat1<double> b, const double& eps1,
                  const bool& matz, Mat1<double> z, int& ierr)
{
    num::qz_iterate(nm, n, a, b, eps1, matz, z, ierr);
}

void QZ_EIGENVALUES(const int& nm, const int& n, Mat1<double> a, Mat1<double> b, Vec1<double> alfr,
                    Vec1<double> alfi, Vec1<double> beta, const bool& matz, Mat1<double> z)
{
    num::qz_values(nm, n, a, b, alfr, alfi, beta, matz, z);
}

void QZ_EIGENVECTORS(const int& nm, const int& n, Mat1<const double> a, Mat1<double> b, Vec1<const double> alfr,
                     Vec1<const double> alfi, Vec1<const double> beta, Mat1<double> z)
{
    num::qz_vectors(nm, n, a, b, alfr, alfi, beta, z);
}

void SORT_COMPLEX_EIGENPAIRS(const int& nm, const int& n, Vec1<double> wr, Vec1<double> wi, Mat1<double> Z,
                             Vec1<int> index)
{
    num::sort_eigenpairs_complex(nm, n, wr, wi, Z, index);
}

// s is cleared before the sum, so it must not refer to an element of x or y.
void DOT_VEC(const int& n, Vec1<const double> x, Vec1<const double> y, double& s)
{
    s = 0.0;
    for (int i = 1; i <= n; ++i) s += x(i) * y(i);
}

void COMPLEX_PROJECTION(const int& nm, const int& n, Mat1<double> A, Mat1<double> B, Mat1<double> Z,
                        Vec1<double> alfr, Vec1<double> alfi, Vec1<double> beta, int& ierr, const double& eps1,
                        const int& /*print_switch*/, Vec1<int> index)
{
    ierr = 0;
    const bool vectors = true;
    log_format("(/,A)", "0: PROJECTION OF A (MATRIX AR) ");
    log_rows("(12E11.4)", A, n);
    log_format("(A)", "0: PROJECTION OF B (MATRIX BR) ");
    log_rows("(12E11.4)", B, n);

    REDUCE_HESSENBERG_TRIANGULAR(nm, n, A, B, vectors, Z);
    log_format("(/,A)", "1: PROJECTION OF G (MATRIX AR) ");
    log_rows("(12E11.4)", A, n);
    log_format("(A)", "1: PROJECTION OF D (MATRIX BR) ");
    log_rows("(12E11.4)", B, n);
    log_format("(A)", "1: Eigen Vector ");
    log_rows("(12E11.4)", Z, n);

    QZ_ITERATION(nm, n, A, B, eps1, vectors, Z, ierr);
    log_rows("(12E11.4)", A, n);
    log_format("(A)", "2: PROJECTION OF D (MATRIX BR) ");
    log_rows("(12E11.4)", B, n);
    log_format("(A)", "2: Eigen Vector ");
    log_rows("(12E11.4)", Z, n);

    QZ_EIGENVALUES(nm, n, A, B, alfr, alfi, beta, vectors, Z);
    log_format("(/,A)", "3:Eigen Value (実部) ");
    log_values(alfr, n);
    log_format("(A)", "3: Eigen Value (虚部) ");
    log_values(alfi, n);
    log_format("(A)", "3: beta ");
    log_values(beta, n);
    log_format("(/,A)", "3:Eigen Value");
    for (int j = 1; j <= n; ++j) {
        if (beta(j) == 0.0) continue;
        // The quotients stay local here: QZ_EIGENVECTORS below still needs α and β undivided.
        // Example: α = −6 + 8i with β = 2 lists λ = −3 + 4i.
        const double lr = alfr(j) / beta(j), li = alfi(j) / beta(j);
        const ModeFigures m = figures(lr, li);
        log_format("(I10,12E12.4)", j, lr, li, m.omega, m.h, m.T);
    }
    log_format("(A)", "3: Eigen Vector ");
    log_rows("(12E11.4)", Z, n);

    // Has to come before the division and the sort, while alfr, alfi and beta still match the
    // positions in A and B.
    QZ_EIGENVECTORS(nm, n, A, B, alfr, alfi, beta, Z);
    // An infinite eigenvalue (β = 0) keeps its α: it sorts among the others
    // by that value, as the listing shows it.
    for (int j = 1; j <= n; ++j) {
        if (beta(j) == 0.0) continue;
        // Dividing must precede the sort: beta is not reordered with the rest, so afterwards
        // beta(j) need not belong to alfr(j).
        alfr(j) /= beta(j);
        alfi(j) /= beta(j);
    }
    SORT_COMPLEX_EIGENPAIRS(nm, n, alfr, alfi, Z, index);
    NORMALIZE_COMPLEX_VECTORS(nm, n, alfr, alfi, Z);

    log_format("(/,A)", "複素固有ベクトル");
    log_rows("(12E14.4)", Z, n);
    log_format("(/,A,I8,/,A,A,A)", "モード数：", n, "モード番号        固有値(実)　      固有値(虚)",
               "    　固有角振動数(ω)    ", "固有振動数(f)      固有周期(秒)       減衰定数(h)");
    for (int j = 1; j <= n; ++j) {
        // j is now the sorted position and can differ from the number the same eigenvalue had in
        // the stage 3 list. Entries with β = 0, left out there, do appear here, with figures
        // worked from their bare α.
        const ModeFigures m = figures(alfr(j), alfi(j));
        log_format("(I10,2E18.4,4F18.4)", j, alfr(j), alfi(j), m.omega, m.f, m.T, m.h);
    }
}

}  // namespace dyn
