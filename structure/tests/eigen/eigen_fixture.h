// structure/tests/eigen/eigen_fixture.h
// Small generalized eigenproblems K φ = λ M φ held both in the skyline
// storage of the eigen solvers and dense, with LAPACK's dsygv as the
// independent reference.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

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

}  // namespace eigen_fixture
