// statsolve/core/tests/eigen_fixture.h
// Buckling problems of the static eigen solvers' tests: a column of cubic
// beam elements (transverse displacement and rotation per node) with its
// bending stiffness K and the geometric stiffness G of given axial forces,
// both in skyline storage and dense; LAPACK's dsygv on the dense pair is the
// independent reference, and Euler's loads the closed form.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "structure/tests/eigen/eigen_fixture.h"

namespace stateig {

using eigen_fixture::Problem;

enum class Support { pinned_pinned, cantilever };

// Column of length L, bending stiffness EI, elements of equal length; the
// axial force of element e is compression(e) (positive: compression, so
// that G is positive semi-definite there; negative: tension). K goes into
// Problem::K / Kd, G into Problem::M / Md (skyline, "consistent").
inline Problem column(Support s, double L, double EI, const std::vector<double>& compression)
{
    const int ne = static_cast<int>(compression.size());
    const double h = L / ne;
    // Equation numbers of (v, θ) per node; 0 restrained.
    std::vector<int> eq(2 * (ne + 1), 0);
    int n = 0;
    for (int node = 0; node <= ne; ++node) {
        const bool v_fixed = s == Support::pinned_pinned ? (node == 0 || node == ne) : node == 0;
        const bool t_fixed = s == Support::cantilever && node == 0;
        if (!v_fixed) eq[2 * node] = ++n;
        if (!t_fixed) eq[2 * node + 1] = ++n;
    }
    Problem p;
    p.n = n;
    p.consistent = true;
    p.Kd.assign(static_cast<std::size_t>(n) * n, 0.0);
    p.Md.assign(static_cast<std::size_t>(n) * n, 0.0);
    std::vector<int> top(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) top[j] = j;
    const double k[4][4] = {{12, 6 * h, -12, 6 * h},
                            {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                            {-12, -6 * h, 12, -6 * h},
                            {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
    const double g[4][4] = {{36, 3 * h, -36, 3 * h},
                            {3 * h, 4 * h * h, -3 * h, -h * h},
                            {-36, -3 * h, 36, -3 * h},
                            {3 * h, -h * h, -3 * h, 4 * h * h}};
    for (int e = 0; e < ne; ++e) {
        const int d[4] = {eq[2 * e], eq[2 * e + 1], eq[2 * e + 2], eq[2 * e + 3]};
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) {
                if (d[a] == 0 || d[b] == 0) continue;
                const std::size_t at = static_cast<std::size_t>(d[b] - 1) * n + (d[a] - 1);
                p.Kd[at] += EI / (h * h * h) * k[a][b];
                p.Md[at] += compression[static_cast<std::size_t>(e)] / (30.0 * h) * g[a][b];
                top[d[b]] = std::min(top[d[b]], d[a]);
            }
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = top[j]; i <= j; ++i) {
            p.K.push_back(p.Kd[static_cast<std::size_t>(j - 1) * n + (i - 1)]);
            p.M.push_back(p.Md[static_cast<std::size_t>(j - 1) * n + (i - 1)]);
        }
        p.diag.push_back(static_cast<int32_t>(p.K.size()));
    }
    return p;
}

// Load factors of K φ = λ G φ by LAPACK: G φ = μ K φ (K positive definite
// the metric), λ = 1 / μ; the positive ones ascending.
inline std::vector<double> positive_load_factors(const Problem& p)
{
    std::vector<double> a = p.Md, b = p.Kd, w(static_cast<std::size_t>(p.n));
    const int itype = 1, lwork = 64 * p.n;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    int info = 0;
    dsygv_(&itype, "N", "U", &p.n, a.data(), &p.n, b.data(), &p.n, w.data(), work.data(), &lwork, &info);
    std::vector<double> out;
    if (info != 0) return out;
    for (double mu : w)
        if (mu > 1e-12) out.push_back(1.0 / mu);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace stateig
