/*
 * Rotates the strict upper triangle of a symmetric matrix to zero while the lower triangle keeps
 * the input, so the eigenpairs can be tested against the matrix they came from. cyclic_jacobi
 * starts d at the diagonal and V at the identity; pass updates both and, when called again, goes
 * on from where it stopped. The residuals decide whether another pass follows an unconverged one,
 * and sorting comes last.
 */
#include "numeric/eigen/dense_jacobi.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace num {

namespace {

constexpr double RESIDUAL_SCALE = 3.52e-15;
constexpr int SWEEPS_PER_PASS = 10;
constexpr int PASS_LIMIT = 5;

// Since s tau = 1 - c, the results are c x - s y and s x + c y, written as corrections to the old
// values. Both old values are copied first because each result needs the two.
inline void rotate(double& x, double& y, double s, double tau)
{
    const double g = x, h = y;
    x = g - s * (h + g * tau);
    y = h + s * (g - h * tau);
}

// One pass of up to ten sweeps; true when the off-diagonal sum vanished.
bool pass(Mat1<double> A, int n, Vec1<double> d, Mat1<double> V, Vec1<double> b, Vec1<double> z)
{
    // The sum is tested only at the start of a sweep, so a tenth sweep that finishes the work
    // still returns false and leaves the decision to the residuals.
    for (int m = 1; m <= SWEEPS_PER_PASS; ++m) {
        double sm = 0.0;
        for (int q = 2; q <= n; ++q)
            for (int p = 1; p < q; ++p) sm += std::abs(A(p, q));
        if (sm < 1e-72) return true;
        // The first three sweeps leave small terms for later: with n = 2 and A(1, 2) = 0.5 the
        // threshold is 0.2 * 0.5 / 4 = 0.025.
        const double threshold = m < 4 ? std::max(0.2 * sm / (static_cast<double>(n) * n), 1e-36) : 1e-36;
        for (int p = 1; p <= n - 1; ++p) {
            for (int q = p + 1; q <= n; ++q) {
                const double g = 100.0 * std::abs(A(p, q));
                // From the fifth sweep on, a term is dropped without a rotation when even 100
                // times its size changes neither diagonal value in double precision.
                if (m > 4 && std::abs(d(p)) + g == std::abs(d(p)) && std::abs(d(q)) + g == std::abs(d(q))) {
                    A(p, q) = 0.0;
                    continue;
                }
                if (!(std::abs(A(p, q)) > threshold)) continue;
                double h = d(q) - d(p);
                double t;
                // For a term this small beside h, theta squared could overflow; A / h is the limit
                // of the formula below.
                if (std::abs(h) + g == std::abs(h)) {
                    t = A(p, q) / h;
                } else {
                    // The smaller root keeps |t| <= 1. With d(p) = d(q) = 1 and A(p, q) = 0.5,
                    // theta = 0 and t = 1, so h = 0.5 and the diagonal becomes 0.5 and 1.5.
                    const double theta = h / (2.0 * A(p, q));
                    t = 1.0 / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
                    if (theta < 0.0) t = -t;
                }
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                const double tau = s / (1.0 + c);
                h = t * A(p, q);
                z(p) -= h;
                z(q) += h;
                d(p) -= h;
                d(q) += h;
                A(p, q) = 0.0;
                // The three ranges of j reach the terms of rows and columns p and q through the
                // upper triangle alone, hence the changing index order.
                for (int j = 1; j <= p - 1; ++j) rotate(A(j, p), A(j, q), s, tau);
                for (int j = p + 1; j <= q - 1; ++j) rotate(A(p, j), A(j, q), s, tau);
                for (int j = q + 1; j <= n; ++j) rotate(A(p, j), A(q, j), s, tau);
                for (int j = 1; j <= n; ++j) rotate(V(j, p), V(j, q), s, tau);
            }
        }
        // b takes the sweep's summed changes in one addition, and d is reset from it, which sheds
        // rounding gathered by the single updates.
        for (int p = 1; p <= n; ++p) {
            b(p) += z(p);
            d(p) = b(p);
            z(p) = 0.0;
        }
    }
    return false;
}

}  // namespace

bool cyclic_jacobi(Mat1<double> A, int n, Vec1<double> d, Mat1<double> V, Vec1<double> r,
                   Vec1<double> b, Vec1<double> z, Vec1<double> w)
{
    if (n < 1) return true;
    double norm = 0.0;
    // The norm has to be taken before the first pass, which overwrites the upper triangle.
    for (int j = 1; j <= n; ++j) {
        double s = 0.0;
        for (int i = 1; i <= n; ++i) s += std::abs(A(i, j));
        norm = std::max(norm, s);
    }
    const double bound = std::sqrt(static_cast<double>(n)) * RESIDUAL_SCALE * norm;
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i <= n; ++i) V(i, j) = i == j ? 1.0 : 0.0;
        b(j) = d(j) = A(j, j);
        z(j) = 0.0;
    }

    // The input is read from the diagonal and the lower triangle, which the
    // rotations never touch.
    auto input = [&](int i, int k) { return i >= k ? A(i, k) : A(k, i); };
    int unconverged_passes = 0;
    bool converged = false, within = false;
    for (;;) {
        converged = pass(A, n, d, V, b, z);
        if (!converged) ++unconverged_passes;
        within = true;
        bool again = false;
        for (int l = 1; l <= n; ++l) {
            double s = 0.0;
            for (int i = 1; i <= n; ++i) {
                double wi = -d(l) * V(i, l);
                for (int k = 1; k <= n; ++k) wi += input(i, k) * V(k, l);
                w(i) = wi;
                s += wi * wi;
            }
            r(l) = std::sqrt(s);
            // Written as a negation so that a NaN residual counts as too large.
            if (!(r(l) <= bound)) {
                within = false;
                if (!converged && unconverged_passes < PASS_LIMIT) {
                    again = true;
                    // The residuals after l are left stale here; the test after the next pass
                    // forms them again.
                    break;
                }
            }
        }
        if (!again) break;
    }
    for (int k = 1; k <= n - 1; ++k) {
        int best = k;
        for (int i = k + 1; i <= n; ++i)
            if (d(i) < d(best)) best = i;
        if (best != k) {
            std::swap(d(k), d(best));
            for (int i = 1; i <= n; ++i) std::swap(V(i, k), V(i, best));
        }
    }
    return converged || within;
}

}  // namespace num
