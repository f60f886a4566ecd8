// dynsolve/core/skyline/skyline.cpp
#include "dynsolve/core/skyline/skyline.h"

#include <algorithm>
#include <vector>

#include "dynsolve/core/log/message_log.h"

namespace dyn {

void CLEAR_VEC(Vec1<double> v, const int& count)
{
    if (count <= 0) return;
    std::fill_n(v.data(), count, 0.0);
}

void CLEAR_VEC_16R(const int& count, Vec1<__float128> v)
{
    if (count <= 0) return;
    std::fill_n(v.data(), count, static_cast<__float128>(0));
}

namespace {

// Dot product of two stretches of columns; the hot loop of the reduction.
inline double dot(const double* a, const double* b, int count)
{
    double s = 0.0;
#pragma omp simd reduction(+ : s)
    for (int k = 0; k < count; ++k) s += a[k] * b[k];
    return s;
}

// Two dot products that share their first operand.
inline void dot2(const double* a, const double* b, const double* c, int count, double& sb, double& sc)
{
    double s1 = 0.0, s2 = 0.0;
#pragma omp simd reduction(+ : s1, s2)
    for (int k = 0; k < count; ++k) {
        s1 += a[k] * b[k];
        s2 += a[k] * c[k];
    }
    sb = s1;
    sc = s2;
}

void near_singular(int column, int& ierr)
{
    ierr = 1;
    log_format("(A,I4)", " -----------Near singular:", column);
}

// Forward reduction, diagonal and back substitution shared by both solvers.
// col(c)[r] is term (r, c) for first(c) <= r <= c.
void solve(int n, std::span<const std::int32_t> diag, const double* a, const double* rpiv,
           const std::int32_t* first, double* work, double* b, bool keep_b, double* x)
{
    if (n <= 0) return;
    auto col = [&](int c) { return a + diag[c] - c - 1; };   // 1-based row index
    // 0-based vectors shifted to read with 1-based indices.
    const double* rp = rpiv - 1;
    const std::int32_t* fi = first - 1;
    double* w = work - 1;
    double* bb = b - 1;
    double* xx = x - 1;
    w[1] = bb[1];
    for (int j = 2; j <= n; ++j) {
        const int f = fi[j];
        const double y = bb[j] - dot(col(j) + f, w + f, j - f);
        if (!keep_b) bb[j] = y;
        w[j] = y;
    }
    for (int j = 1; j <= n; ++j) xx[j] = w[j] * rp[j];
    for (int c = n; c >= 2; --c) {
        const int f = fi[c];
        if (f >= c) continue;
        const double xc = xx[c];
        const double* ac = col(c);
#pragma omp simd
        for (int r = f; r < c; ++r) xx[r] -= ac[r] * xc;
    }
}

}  // namespace

void Decomp_sky(const int&, const int&, const int& neq, std::span<const std::int32_t> diag,
                Vec1<double> A, Vec1<double> RPIV, Vec1<std::int32_t> FIRST, Vec1<double> WORK,
                int& ierr, int& negative_pivots)
{
    ierr = 0;
    negative_pivots = 0;
    const int n = neq;
    if (n <= 0) return;
    double* a = A.data();
    double* rp = RPIV.data() - 1;
    std::int32_t* fi = FIRST.data() - 1;
    double* w = WORK.data() - 1;
    auto col = [&](int c) { return a + diag[c] - c - 1; };

    // Exact zero only: a tiny pivot is a soft structure, not a singular one.
    const double a11 = a[diag[1] - 1];
    if (a11 == 0.0) return near_singular(1, ierr);
    rp[1] = 1.0 / a11;
    for (int j = 1; j <= n; ++j) fi[j] = diag[j - 1] - diag[j] + j + 1;

    // Row m of column j less the product of the factored column m with the
    // rows of column j above m that both hold.
    auto reduce_row = [&](int j, int m) {
        const int r0 = std::max(fi[m], fi[j]);
        if (r0 <= m - 1) col(j)[m] -= dot(col(m) + r0, col(j) + r0, m - r0);
    };
    // Scaling by the reciprocal pivots and the pivot of column j; false for
    // an exact zero pivot.
    auto finish = [&](int j) {
        const int c = fi[j];
        double* cj = col(j);
        if (c == j) {
            const double d = cj[j];
            if (d == 0.0) return false;
            rp[j] = 1.0 / d;
            return true;
        }
        double s = 0.0;
        for (int r = c; r <= j - 1; ++r) {
            const double g = cj[r];
            cj[r] = g * rp[r];
            w[r] = g;
            s += cj[r] * g;
        }
        const double p = cj[j] - s;
        if (p == 0.0) return false;
        rp[j] = 1.0 / p;
        cj[j] = 1.0 / rp[j];
        return true;
    };

    // Columns two at a time: the reduction of j and j + 1 by a factored
    // column m reads column m once for both, which halves the memory traffic
    // of the hot loop. Row j of column j + 1 waits until column j is done.
    // A single unknown never enters the loop: there is no second column.
    int j = 2;
    while (j <= n) {
        if (j == n) {
            for (int m = std::max(fi[j], 2); m <= j - 1; ++m) reduce_row(j, m);
            if (!finish(j)) return near_singular(j, ierr);
            break;
        }
        const int k = j + 1;
        const int c1 = fi[j], c2 = fi[k];
        double* cj = col(j);
        double* ck = col(k);
        for (int m = std::max(std::min(c1, c2), 2); m <= j - 1; ++m) {
            const bool in1 = m >= c1, in2 = m >= c2;
            if (in1 && in2) {
                const double* cm = col(m);
                const int r1 = std::max(fi[m], c1), r2 = std::max(fi[m], c2);
                const int rc = std::max(r1, r2);
                double s1 = r1 < rc ? dot(cm + r1, cj + r1, rc - r1) : 0.0;
                double s2 = r2 < rc ? dot(cm + r2, ck + r2, rc - r2) : 0.0;
                if (rc <= m - 1) {
                    double t1 = 0.0, t2 = 0.0;
                    dot2(cm + rc, cj + rc, ck + rc, m - rc, t1, t2);
                    s1 += t1;
                    s2 += t2;
                }
                if (r1 <= m - 1) cj[m] -= s1;
                if (r2 <= m - 1) ck[m] -= s2;
            } else if (in1) {
                reduce_row(j, m);
            } else if (in2) {
                reduce_row(k, m);
            }
        }
        if (!finish(j)) return near_singular(j, ierr);
        if (j >= c2) reduce_row(k, j);
        if (!finish(k)) return near_singular(k, ierr);
        j += 2;
    }

    for (int q = 1; q <= n; ++q)
        if (rp[q] <= 0.0) ++negative_pivots;   // a NaN is not counted
    log_format("(A,I4)", " -----------Unstable number:", negative_pivots);
}

void Decomp_sky(const int& terms, const int& n, const int& neq, std::span<const std::int32_t> diag,
                Vec1<double> A, Vec1<double> RPIV, Vec1<std::int32_t> FIRST, Vec1<double> WORK,
                int& ierr)
{
    int negative = 0;
    Decomp_sky(terms, n, neq, diag, A, RPIV, FIRST, WORK, ierr, negative);
}

void solve_sky(const int&, const int&, const int& neq, std::span<const std::int32_t> diag,
               Vec1<const double> A, Vec1<const double> RPIV, Vec1<const std::int32_t> FIRST,
               Vec1<double> WORK, Vec1<double> b, Vec1<double> x)
{
    solve(neq, diag, A.data(), RPIV.data(), FIRST.data(), WORK.data(), b.data(), false, x.data());
}

void SOLVE_SKY_TO(const int&, const int& nwork, const int& neq, std::span<const std::int32_t> diag,
                  Vec1<const double> A, Vec1<const double> RPIV, Vec1<const std::int32_t> FIRST,
                  Vec1<const double> b, Vec1<double> x)
{
    if (neq <= 0) return;
    std::vector<double> work(static_cast<std::size_t>(std::max({nwork, neq, 0})));
    solve(neq, diag, A.data(), RPIV.data(), FIRST.data(), work.data(),
          const_cast<double*>(b.data()), true, x.data());
}

}  // namespace dyn
