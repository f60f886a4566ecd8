#include "consolesolvers/modesolve/full_jacobi.h"

#include <cmath>
#include <utility>

namespace con {

void ADD_NODE_MASS_DIAGONAL_CON(const int& pass, Vec1<double> mass, const Array1<NodeData>& nodes,
                                const int& n_point, Mat1<const double> node_masses)
{
    const std::size_t row = pass == 1 ? 1 : 2;
    for (int i = 1; i <= n_point; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int u = nodes(i).dof[k];
            if (u != 0) mass(u) += node_masses(row, i);
        }
    }
}

void FULL_JACOBI_CON(Mat1<double> A, const int& n, Vec1<double> d, Mat1<double> V,
                     Vec1<double> res, Vec1<double> b, Vec1<double> z, Vec1<double> w)
{
    if (n <= 0) return;
    double norm = 0.0;
    for (int j = 1; j <= n; ++j) {
        double s = 0.0;
        for (int i = 1; i <= n; ++i) s += std::abs(A(i, j));
        norm = std::max(norm, s);
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) V(i, j) = i == j ? 1.0 : 0.0;
        b(i) = d(i) = A(i, i);
        z(i) = 0.0;
    }
    const double tol = norm * 3.52e-15 * std::sqrt(static_cast<double>(n));
    int restarts = 0;
    auto rotate = [](double& x, double& y, double s, double tau) {
        const double g = x, h = y;
        x = g - s * (h + g * tau);
        y = h + s * (g - h * tau);
    };

    bool converged = false;
    auto cycle = [&]() {
        converged = false;
        for (int k = 1; k <= 10; ++k) {
            double sm = 0.0;
            for (int p = 1; p <= n - 1; ++p)
                for (int q = p + 1; q <= n; ++q) sm += std::abs(A(p, q));
            if (sm < 1e-72) {
                converged = true;
                return;
            }
            const double threshold = k <= 3 ? std::max(0.2 * sm / (static_cast<double>(n) * n), 1e-36) : 1e-36;
            for (int p = 1; p <= n - 1; ++p) {
                for (int q = p + 1; q <= n; ++q) {
                    const double g = 100.0 * std::abs(A(p, q));
                    if (k >= 5 && std::abs(d(p)) + g == std::abs(d(p)) && std::abs(d(q)) + g == std::abs(d(q))) {
                        A(p, q) = 0.0;
                        continue;
                    }
                    if (!(std::abs(A(p, q)) > threshold)) continue;
                    double h = d(q) - d(p);
                    double t;
                    if (std::abs(h) + g == std::abs(h)) {
                        t = A(p, q) / h;
                    } else {
                        const double theta = 0.5 * h / A(p, q);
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
                    for (int j = 1; j <= p - 1; ++j) rotate(A(j, p), A(j, q), s, tau);
                    for (int j = p + 1; j <= q - 1; ++j) rotate(A(p, j), A(j, q), s, tau);
                    for (int j = q + 1; j <= n; ++j) rotate(A(p, j), A(q, j), s, tau);
                    for (int j = 1; j <= n; ++j) rotate(V(j, p), V(j, q), s, tau);
                }
            }
            for (int p = 1; p <= n; ++p) {
                b(p) += z(p);
                d(p) = b(p);
                z(p) = 0.0;
            }
        }
        ++restarts;
    };

    cycle();
    // The input is read from the diagonal and the lower triangle, which the
    // rotations never touch.
    auto a0 = [&](int i, int k) { return i >= k ? A(i, k) : A(k, i); };
    for (int j = 1; j <= n; ++j) {
        double s = 0.0;
        for (int i = 1; i <= n; ++i) {
            double wi = -d(j) * V(i, j);
            for (int k = 1; k <= n; ++k) wi += a0(i, k) * V(k, j);
            w(i) = wi;
            s += wi * wi;
        }
        res(j) = std::sqrt(s);
        if (res(j) > tol && !converged && restarts < 5) {
            cycle();
            --j;   // the pair is checked again after the new cycle
        }
    }
    for (int m = 1; m <= n - 1; ++m) {
        int best = m;
        for (int i = m + 1; i <= n; ++i)
            if (d(i) < d(best)) best = i;
        if (best != m) {
            std::swap(d(m), d(best));
            for (int i = 1; i <= n; ++i) std::swap(V(i, m), V(i, best));
        }
    }
}

}  // namespace con
