#include "modelwork/control/virtual_node.h"

#include <cmath>

#include "modelwork/control/dense_control.h"

namespace mw {

namespace {

std::vector<double> outer(const std::vector<double>& phi, size_t n)
{
    std::vector<double> R(n * n, 0.0);
    for (size_t a = 0; a < n; ++a)
        for (size_t b = 0; b < n; ++b) {
            double s = 0;
            for (size_t c = 0; c < n; ++c) s += phi[c * n + a] * phi[c * n + b];
            R[b * n + a] = s;
        }
    return R;
}

} // namespace

void MAKE_VIRTUAL_NODE_MODEL(const int& n, std::vector<double>& masses, const std::vector<double>& lambda,
                             const double& beta, std::vector<double>& phi, std::vector<double>& K,
                             std::vector<double>& C, int& result)
{
    result = 1;
    if (n < 1) return;
    const size_t N = static_cast<size_t>(n);
    if (masses.size() != N || lambda.size() != N || phi.size() != N * N) return;
    for (size_t i = 0; i < N; ++i)
        if (!(masses[i] > 0) || !(lambda[i] > 0)) return;
    result = 0;

    // Normalise with the initial masses; hand back the check Phi^T M Phi.
    std::vector<double> P(phi);
    for (size_t c = 0; c < N; ++c) {
        double s = 0;
        for (size_t i = 0; i < N; ++i) s += masses[i] * P[c * N + i] * P[c * N + i];
        if (!(s > 0)) {
            result = 3;
            return;
        }
        for (size_t i = 0; i < N; ++i) P[c * N + i] *= std::sqrt(1 / s);
    }
    for (size_t a = 0; a < N; ++a)
        for (size_t b = 0; b < N; ++b) {
            double s = 0;
            for (size_t i = 0; i < N; ++i) s += P[a * N + i] * masses[i] * P[b * N + i];
            phi[b * N + a] = s;
        }

    const size_t pairs = N * (N - 1) / 2;
    const double tolerance = 1.0000000116860974e-7;
    std::vector<double> R = outer(P, N);
    bool converged = false;
    for (int pass = 1; pass <= 20 && !converged; ++pass) {
        // J: d R(a, b) / d Phi, one row per pair a < b.
        std::vector<double> J(pairs * N * N, 0.0), aug(pairs * (pairs + 1), 0.0);
        size_t q = 0;
        for (size_t a = 0; a < N; ++a)
            for (size_t b = a + 1; b < N; ++b, ++q) {
                for (size_t c = 0; c < N; ++c) {
                    J[(c * N + a) * pairs + q] = P[c * N + b];
                    J[(c * N + b) * pairs + q] = P[c * N + a];
                }
                aug[pairs * pairs + q] = R[b * N + a];
            }
        for (size_t i = 0; i < pairs; ++i)
            for (size_t j = 0; j < pairs; ++j) {
                double s = 0;
                for (size_t v = 0; v < N * N; ++v) s += J[v * pairs + i] * J[v * pairs + j];
                aug[j * pairs + i] = s;
            }
        int status = 0;
        GAUSS_JORDAN_SOLVE(aug, static_cast<int>(pairs), status);
        if (status != 0) {
            result = 3;
            return;
        }
        for (size_t v = 0; v < N * N; ++v) {
            double s = 0;
            for (size_t r = 0; r < pairs; ++r) s += J[v * pairs + r] * aug[pairs * pairs + r];
            P[v] -= s;
        }
        R = outer(P, N);
        for (size_t a = 0; a < N; ++a) masses[a] = 1 / R[a * N + a];
        int off = 0;
        for (size_t a = 0; a < N; ++a)
            for (size_t b = a + 1; b < N; ++b)
                if (std::abs(R[b * N + a]) > tolerance) ++off;
        converged = off == 0;
    }
    if (!converged) {
        result = 2;
        return;
    }

    std::vector<double> M, G(N * N, 0.0), Kf;
    int status = 0;
    INVERT_MATRIX(n, R, M, status);
    if (status != 0) {
        result = 3;
        return;
    }
    for (size_t a = 0; a < N; ++a)
        for (size_t b = 0; b < N; ++b) {
            double s = 0;
            for (size_t c = 0; c < N; ++c) s += P[c * N + a] * P[c * N + b] / lambda[c];
            G[b * N + a] = s;
        }
    INVERT_MATRIX(n, G, Kf, status);
    if (status != 0) {
        result = 3;
        return;
    }
    K.assign(N * N, 0.0);
    C.assign(N * N, 0.0);
    for (size_t i = 0; i < N; ++i) {
        masses[i] = M[i * N + i];
        for (size_t j = 0; j < N; ++j) {
            K[j * N + i] = -Kf[j * N + i] / M[i * N + i];
            C[j * N + i] = -beta * Kf[j * N + i] / M[i * N + i];
        }
    }
}

} // namespace mw
