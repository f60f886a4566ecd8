// structure/tests/eigen/eigen_fixture.h
// Small generalized eigenproblems K φ = λ M φ held both in the skyline
// storage of the eigen solvers and dense, with LAPACK's dsygv as the
// independent reference.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "numeric/skyline.h"
#include "numeric/skyline_order.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
                       int* info);

namespace eigen_fixture {

struct Problem {
    int n = 0;
    bool consistent = false;
    std::vector<int32_t> diag{0};   // skyline addresses, diag[0] = 0
    std::vector<double> K, M;       // skyline K; M skyline (consistent) or n diagonal terms
    std::vector<double> Kd, Md;     // dense, column-major
    int n_skyline() const { return diag[n]; }
};

// A band of half width `band`: K(i, j) = −(1 + 0.3 sin(i + 2j)) / |i − j| off
// the diagonal, a diagonal that dominates; M lumped 1 + 0.5 sin(1.7 i), or
// consistent: that diagonal with 0.1 of it coupled to the next unknown.
inline Problem banded(int n, int band, bool consistent)
{
    Problem p;
    p.n = n;
    p.consistent = consistent;
    p.Kd.assign(static_cast<std::size_t>(n) * n, 0.0);
    p.Md.assign(static_cast<std::size_t>(n) * n, 0.0);
    auto at = [n](std::vector<double>& a, int i, int j) -> double& { return a[(j - 1) * n + (i - 1)]; };
    for (int j = 1; j <= n; ++j)
        for (int i = std::max(1, j - band); i < j; ++i) {
            const double v = -(1.0 + 0.3 * std::sin(i + 2.0 * j)) / (j - i);
            at(p.Kd, i, j) = at(p.Kd, j, i) = v;
        }
    for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        for (int j = 1; j <= n; ++j)
            if (j != i) s += std::abs(at(p.Kd, i, j));
        at(p.Kd, i, i) = s + 0.05 + 0.01 * i;
        at(p.Md, i, i) = 1.0 + 0.5 * std::sin(1.7 * i);
    }
    if (consistent)
        for (int i = 1; i < n; ++i) at(p.Md, i, i + 1) = at(p.Md, i + 1, i) = 0.1 * at(p.Md, i, i);
    for (int j = 1; j <= n; ++j) {
        const int top = std::max(1, j - band);
        for (int i = top; i <= j; ++i) {
            p.K.push_back(at(p.Kd, i, j));
            if (consistent) p.M.push_back(at(p.Md, i, j));
        }
        p.diag.push_back(static_cast<int32_t>(p.K.size()));
        if (!consistent) p.M.push_back(at(p.Md, j, j));
    }
    return p;
}

// A plane frame of `lines` column lines and `storeys` storeys, one lateral
// unknown per line and floor (unknown (s − 1) lines + l), unit lumped
// masses: each line a shear chain of storey stiffness k_col on the ground,
// neighbouring lines tied at every floor by beams of stiffness k_beam. A
// soft k_beam splits every chain mode into `lines` close modes.
inline Problem frame_grid(int lines, int storeys, double k_col, double k_beam)
{
    Problem p;
    const int n = lines * storeys;
    p.n = n;
    p.Kd.assign(static_cast<std::size_t>(n) * n, 0.0);
    p.Md.assign(static_cast<std::size_t>(n) * n, 0.0);
    auto at = [n](std::vector<double>& a, int i, int j) -> double& { return a[(j - 1) * n + (i - 1)]; };
    auto spring = [&](int i, int j, double k) {   // j = 0: the ground
        at(p.Kd, i, i) += k;
        if (j == 0) return;
        at(p.Kd, j, j) += k;
        at(p.Kd, i, j) -= k;
        at(p.Kd, j, i) -= k;
    };
    for (int s = 1; s <= storeys; ++s)
        for (int l = 1; l <= lines; ++l) {
            const int i = (s - 1) * lines + l;
            spring(i, s == 1 ? 0 : i - lines, k_col);
            if (l < lines) spring(i, i + 1, k_beam);
            at(p.Md, i, i) = 1.0;
        }
    for (int j = 1; j <= n; ++j) {
        for (int i = std::max(1, j - lines); i <= j; ++i) p.K.push_back(at(p.Kd, i, j));
        p.diag.push_back(static_cast<int32_t>(p.K.size()));
        p.M.push_back(1.0);
    }
    return p;
}

// A building of `storeys` floors on a square plan: each floor a rigid slab
// of mass 1 (side 2, polar inertia 2/3) with unknowns x, y and the
// rotation θ (unknowns 3(s − 1) + 1 … 3), each storey four equal columns at
// the corners (±1, ±1), stiffness k_s = 100 (1 + 0.2 (storeys − s)) in
// either direction. The plan is square, so x and y give the same
// frequencies: every lateral frequency is an exact pair.
inline Problem square_plan(int storeys)
{
    Problem p;
    const int n = 3 * storeys;
    p.n = n;
    p.Kd.assign(static_cast<std::size_t>(n) * n, 0.0);
    p.Md.assign(static_cast<std::size_t>(n) * n, 0.0);
    auto at = [n](std::vector<double>& a, int i, int j) -> double& { return a[(j - 1) * n + (i - 1)]; };
    const double px[4] = {1.0, -1.0, -1.0, 1.0}, py[4] = {1.0, 1.0, -1.0, -1.0};
    for (int s = 1; s <= storeys; ++s) {
        const double k = 100.0 * (1.0 + 0.2 * (storeys - s));
        for (int c = 0; c < 4; ++c)
            // A column's drift in x is x − py θ, in y y + px θ (floor s
            // less floor s − 1; the ground below the first).
            for (int dir = 0; dir < 2; ++dir) {
                const double t[3] = {dir == 0 ? 1.0 : 0.0, dir == 1 ? 1.0 : 0.0, dir == 0 ? -py[c] : px[c]};
                for (int lower = 0; lower <= (s > 1 ? 1 : 0); ++lower)
                    for (int upper = 0; upper <= (s > 1 ? 1 : 0); ++upper) {
                        const int fi = s - lower, fj = s - upper;
                        const double sign = lower == upper ? 1.0 : -1.0;
                        for (int a = 0; a < 3; ++a)
                            for (int b = 0; b < 3; ++b)
                                at(p.Kd, 3 * (fi - 1) + a + 1, 3 * (fj - 1) + b + 1) += sign * k * t[a] * t[b];
                    }
            }
        at(p.Md, 3 * s - 2, 3 * s - 2) = at(p.Md, 3 * s - 1, 3 * s - 1) = 1.0;
        at(p.Md, 3 * s, 3 * s) = 2.0 / 3.0;
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = std::max(1, j - 5); i <= j; ++i) p.K.push_back(at(p.Kd, i, j));
        p.diag.push_back(static_cast<int32_t>(p.K.size()));
        p.M.push_back(at(p.Md, j, j));
    }
    return p;
}

// The closed form of frame_grid, ascending: λ = k_col a_p + k_beam b_q with
// a_p = 2 − 2 cos((2p − 1)π / (2 storeys + 1)) (a chain fixed at its foot)
// and b_q = 2 − 2 cos(qπ / lines), q = 0 … lines − 1 (a free chain).
inline std::vector<double> frame_grid_eigenvalues(int lines, int storeys, double k_col, double k_beam)
{
    std::vector<double> out;
    const double pi = std::acos(-1.0);
    for (int p = 1; p <= storeys; ++p)
        for (int q = 0; q < lines; ++q)
            out.push_back(k_col * (2.0 - 2.0 * std::cos((2 * p - 1) * pi / (2 * storeys + 1))) +
                          k_beam * (2.0 - 2.0 * std::cos(q * pi / lines)));
    std::sort(out.begin(), out.end());
    return out;
}

// All eigenvalues of the dense pair, ascending (LAPACK dsygv), and the
// M-orthonormal eigenvectors when `vectors` is given.
inline std::vector<double> reference(const Problem& p, std::vector<double>* vectors = nullptr)
{
    std::vector<double> a = p.Kd, b = p.Md, w(static_cast<std::size_t>(p.n));
    const int itype = 1, lwork = 64 * p.n;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    int info = 0;
    dsygv_(&itype, vectors ? "V" : "N", "U", &p.n, a.data(), &p.n, b.data(), &p.n, w.data(), work.data(), &lwork,
           &info);
    if (vectors) *vectors = a;
    return info == 0 ? w : std::vector<double>{};
}

// The problem with its unknowns renumbered at random (Pᵀ K P, Pᵀ M P): a
// numbering as poor as a model's can be, whose profile spans nearly the
// whole matrix, for the tests of the solvers' own order of the unknowns.
inline Problem scrambled(const Problem& p, unsigned seed)
{
    std::vector<int> to(static_cast<std::size_t>(p.n));
    std::iota(to.begin(), to.end(), 0);
    std::mt19937 rng(seed);
    std::shuffle(to.begin(), to.end(), rng);
    Problem q;
    q.n = p.n;
    q.consistent = p.consistent;
    q.Kd.assign(p.Kd.size(), 0.0);
    q.Md.assign(p.Md.size(), 0.0);
    for (int j = 0; j < p.n; ++j)
        for (int i = 0; i < p.n; ++i) {
            const std::size_t from = static_cast<std::size_t>(j) * p.n + i;
            const std::size_t into = static_cast<std::size_t>(to[static_cast<std::size_t>(j)]) * p.n + to[static_cast<std::size_t>(i)];
            q.Kd[into] = p.Kd[from];
            q.Md[into] = p.Md[from];
        }
    // The profile of the new numbering, column by column from its first
    // coupled row.
    for (int j = 1; j <= q.n; ++j) {
        int top = j;
        for (int i = 1; i < j; ++i)
            if (q.Kd[static_cast<std::size_t>(j - 1) * q.n + i - 1] != 0.0 || q.Md[static_cast<std::size_t>(j - 1) * q.n + i - 1] != 0.0) {
                top = i;
                break;
            }
        for (int i = top; i <= j; ++i) {
            q.K.push_back(q.Kd[static_cast<std::size_t>(j - 1) * q.n + i - 1]);
            if (q.consistent) q.M.push_back(q.Md[static_cast<std::size_t>(j - 1) * q.n + i - 1]);
        }
        q.diag.push_back(static_cast<int32_t>(q.K.size()));
        if (!q.consistent) q.M.push_back(q.Md[static_cast<std::size_t>(j - 1) * q.n + j - 1]);
    }
    return q;
}

// The problem held in an order of the kernel (`which`, over the pairs the
// dense matrices couple): its layout's addresses and order, K and M (a
// consistent M in the same storage, a lumped one as it is).
struct Ordered {
    Problem p;   // K, M in the kernel's order; diag the kernel's addresses
    numeric::SkylineOrder order;
    numeric::SkylineLayout layout() const { return numeric::SkylineLayout(p.diag, order); }
};

inline Ordered in_order(const Problem& p, numeric::SkylineOrdering which)
{
    Ordered o;
    o.p.n = p.n;
    o.p.consistent = p.consistent;
    o.p.Kd = p.Kd;
    o.p.Md = p.Md;
    std::vector<int32_t> pairs;
    for (int j = 1; j <= p.n; ++j)
        for (int i = 1; i < j; ++i)
            if (p.Kd[static_cast<std::size_t>(j - 1) * p.n + i - 1] != 0.0 || p.Md[static_cast<std::size_t>(j - 1) * p.n + i - 1] != 0.0) {
                pairs.push_back(i);
                pairs.push_back(j);
            }
    o.order = numeric::order_skyline(p.n, numeric::SkylineCliques{pairs, 2}, which);
    o.p.diag.assign(static_cast<std::size_t>(p.n) + 1, 0);
    numeric::layout_addresses(p.n, numeric::SkylineCliques{pairs, 2}, o.order, o.p.diag);
    o.p.K.assign(static_cast<std::size_t>(o.p.diag[static_cast<std::size_t>(p.n)]), 0.0);
    if (p.consistent) o.p.M.assign(o.p.K.size(), 0.0);
    else o.p.M.assign(static_cast<std::size_t>(p.n), 0.0);
    const numeric::SkylineLayout l = o.layout();
    for (int j = 1; j <= p.n; ++j)
        for (int i = 1; i <= j; ++i) {
            if (!l.holds(i, j)) continue;
            o.p.K[static_cast<std::size_t>(l.address(i, j)) - 1] = p.Kd[static_cast<std::size_t>(j - 1) * p.n + i - 1];
            if (p.consistent) o.p.M[static_cast<std::size_t>(l.address(i, j)) - 1] = p.Md[static_cast<std::size_t>(j - 1) * p.n + i - 1];
        }
    if (!p.consistent)
        for (int i = 1; i <= p.n; ++i) o.p.M[static_cast<std::size_t>(i) - 1] = p.Md[static_cast<std::size_t>(i - 1) * p.n + i - 1];
    return o;
}

}  // namespace eigen_fixture
