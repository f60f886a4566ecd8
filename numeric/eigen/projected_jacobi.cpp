/*
 * Diagonalises a symmetric pair A, B together by cyclic sweeps over the pairs (j, k), each step
 * mixing two rows and columns of both matrices and the same two columns of X. A sweep ends with a
 * check of the diagonals, new quotients in E, the optional callback and a convergence test against
 * P, the quotients of the sweep before. The steps are not normalised, so the diagonal of B changes
 * as they run and X is scaled by it only at the end.
 */
#include "numeric/eigen/projected_jacobi.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace num {

ProjectedJacobiEnd generalized_jacobi_packed(Vec1<double> A, Vec1<double> B, Mat1<double> X, Vec1<double> E,
                                             Vec1<double> P, int N, double eig_tol, double off_tol,
                                             int sweep_limit, bool indefinite_a,
                                             void (*after_sweep)(Vec1<const double> E))
{
    using End = ProjectedJacobiEnd;
    // The rotations work on A and B unpacked into the upper triangles of
    // square row-major arrays, which a row or column of terms reaches by a
    // stride instead of the packed index of each; the same sums in the same
    // order, and the packed terms written back on every return.
    const auto nz = static_cast<std::size_t>(N > 0 ? N : 0);
    std::vector<double> full(2 * nz * nz);
    double* const a_full = full.data();
    double* const b_full = full.data() + nz * nz;
    // Indices are 1-based and only terms with j <= k are filled, so the smaller index must come
    // first; a swapped pair would land in the unused lower triangle.
    auto at = [nz](double* M, int j, int k) -> double& {
        return M[static_cast<std::size_t>(j - 1) * nz + static_cast<std::size_t>(k - 1)];
    };
    for (int j = 1; j <= N; ++j)
        for (int k = j; k <= N; ++k) {
            const int p = packed_index(j, k, N);
            at(a_full, j, k) = A(p);
            at(b_full, j, k) = B(p);
        }
    auto pack = [&] {
        for (int j = 1; j <= N; ++j)
            for (int k = j; k <= N; ++k) {
                const int p = packed_index(j, k, N);
                A(p) = at(a_full, j, k);
                B(p) = at(b_full, j, k);
            }
    };
    // Written as negations at the call sites so that a NaN fails too.
    auto admits = [indefinite_a](double a) { return indefinite_a ? std::isfinite(a) : a > 0.0; };
    // Coupling of a pair against the product of its diagonal terms: the
    // product form keeps a zero diagonal of an indefinite A from 0/0, and an
    // exactly uncoupled pair is always below the threshold.
    auto small_a = [&](double ajk, double ajj, double akk, double threshold) {
        if (!indefinite_a) return ajk * ajk / (ajj * akk) < threshold;
        return ajk == 0.0 || ajk * ajk < threshold * std::abs(ajj * akk);
    };

    for (int i = 1; i <= N; ++i) {
        const int ii = packed_index(i, i, N);
        // Written as a negation so that a NaN fails too.
        if (!(admits(A(ii)) && B(ii) > 0.0)) return End{End::NotPositiveAtStart, ii, A(ii), B(ii)};
        // P gives the first sweep something to compare with: a pair that is diagonal on entry
        // needs no real rotation, keeps E = P and, with a positive off_tol, converges at once. The
        // failing return above needs no pack(), as A and B are still as given.
        E(i) = P(i) = A(ii) / B(ii);
    }
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= N; ++i) X(i, j) = i == j ? 1.0 : 0.0;
    if (N == 1) return End{};

    End end{End::SweepLimit};
    float power = 1.0f;
    for (int sweep = 1; sweep <= sweep_limit; ++sweep) {
        power *= 0.01f;
        // Sweep 1 skips pairs whose squared relative couplings are below 1e-4, sweep 2 below 1e-8,
        // so the early work goes to the strong couplings.
        const double threshold = static_cast<double>(power * power);
        for (int j = 1; j <= N - 1; ++j) {
            for (int k = j + 1; k <= N; ++k) {
                const double ajk = at(a_full, j, k), bjk = at(b_full, j, k);
                const double ajj = at(a_full, j, j), akk = at(a_full, k, k);
                const double bjj = at(b_full, j, j), bkk = at(b_full, k, k);
                if (small_a(ajk, ajj, akk, threshold) && bjk * bjk / (bjj * bkk) < threshold) continue;

                const double a_kk = akk * bjk - bkk * ajk;
                const double a_jj = ajj * bjk - bjj * ajk;
                const double ab = ajj * bkk - akk * bjj;
                const double check = (ab * ab + 4.0 * a_kk * a_jj) * 0.25;
                // The roots are real when the 2 x 2 block of B is positive definite, so beyond
                // rounding a negative value means that B is not.
                if (check < 0.0) {
                    pack();
                    return End{End::NegativeDiscriminant, packed_index(j, k, N), ajk, bjk};
                }
                const double sq = std::sqrt(check);
                const double d1 = ab / 2.0 + sq;
                const double d2 = ab / 2.0 - sq;
                // The root larger in size gives the smaller multipliers. With A = (2 1; 1 2) and B
                // the identity, a_kk = a_jj = -1 and ab = 0, so den = 1, ca = -1, cg = 1; the
                // diagonal of A becomes 6, 2 and that of B 2, 2, giving the eigenvalues 3 and 1.
                const double den = std::abs(d2) > std::abs(d1) ? d2 : d1;
                double ca = 0.0, cg = 0.0;
                // Both roots vanish only when the two blocks are proportional; for a nonzero akk
                // the single multiplier cg then clears the coupling of both.
                if (den == 0.0) {
                    cg = akk != 0.0 ? -ajk / akk : 0.0;
                } else {
                    ca = a_kk / den;
                    cg = -a_jj / den;
                }
                for (double* M : {a_full, b_full}) {
                    // Only the upper triangle is stored, so the partners of j and k lie in two
                    // columns for i < j, in two rows for i > k, and in row j and column k between
                    // them.
                    for (int i = 1; i <= j - 1; ++i) {
                        const double xj = at(M, i, j), xk = at(M, i, k);
                        at(M, i, j) = xj + cg * xk;
                        at(M, i, k) = xk + ca * xj;
                    }
                    for (int i = k + 1; i <= N; ++i) {
                        const double xj = at(M, j, i), xk = at(M, k, i);
                        at(M, j, i) = xj + cg * xk;
                        at(M, k, i) = xk + ca * xj;
                    }
                    for (int i = j + 1; i <= k - 1; ++i) {
                        const double xj = at(M, j, i), xk = at(M, i, k);
                        at(M, j, i) = xj + cg * xk;
                        at(M, i, k) = xk + ca * xj;
                    }
                    const double ak = at(M, k, k);
                    // Term (k, k) must be updated while (j, j) and (j, k) are still old; ak keeps
                    // its own old value for the line after.
                    at(M, k, k) = ak + 2.0 * ca * at(M, j, k) + ca * ca * at(M, j, j);
                    at(M, j, j) = at(M, j, j) + 2.0 * cg * at(M, j, k) + cg * cg * ak;
                    at(M, j, k) = 0.0;
                }
                for (int i = 1; i <= N; ++i) {
                    const double xj = X(i, j), xk = X(i, k);
                    X(i, j) = xj + cg * xk;
                    X(i, k) = xk + ca * xj;
                }
            }
        }
        for (int i = 1; i <= N; ++i) {
            const double aii = at(a_full, i, i), bii = at(b_full, i, i);
            if (!(admits(aii) && bii > 0.0)) {
                pack();
                return End{End::NotPositiveAfterSweep, packed_index(i, i, N), aii, bii};
            }
            E(i) = aii / bii;
        }
        if (after_sweep) after_sweep(Vec1<const double>(E.data(), static_cast<std::size_t>(N)));
        bool converged = true;
        for (int i = 1; i <= N && converged; ++i)
            if (std::abs(E(i) - P(i)) > eig_tol * (indefinite_a ? std::abs(P(i)) : P(i))) converged = false;
        for (int j = 1; j <= N - 1 && converged; ++j) {
            for (int k = j + 1; k <= N; ++k) {
                const double eb = at(b_full, j, k) * at(b_full, j, k) / (at(b_full, j, j) * at(b_full, k, k));
                if (!(small_a(at(a_full, j, k), at(a_full, j, j), at(a_full, k, k), off_tol) && eb < off_tol)) {
                    converged = false;
                    break;
                }
            }
        }
        if (converged) {
            end.kind = End::Converged;
            break;
        }
        for (int i = 1; i <= N; ++i) P(i) = E(i);
    }
    for (int j = 1; j <= N; ++j) {
        // The last diagonal check has shown b(j, j) > 0, so the root is real and the division
        // defined. A and B themselves stay unscaled.
        const double scale = std::sqrt(at(b_full, j, j));
        for (int i = 1; i <= N; ++i) X(i, j) /= scale;
    }
    pack();
    return end;
}

}  // namespace num
