// numeric/parallel_skyline.cpp
#include "numeric/parallel_skyline.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace num {

namespace {

inline double dot(const double* p, const double* q, int count)
{
    double s = 0.0;
#pragma omp simd reduction(+ : s)
    for (int k = 0; k < count; ++k) s += p[k] * q[k];
    return s;
}

// A pivot that cannot be inverted, or whose inverse would carry an infinity
// or a NaN into every later column.
inline bool usable_pivot(double d) { return d != 0.0 && std::isfinite(d); }

// Addresses of the profile, 0-based into the value array; every address
// formed lies inside the stored column.
struct Profile {
    const std::int32_t* diag;
    const std::int32_t* first;   // first[j - 1] = first(j)
    std::size_t at(int r, int c) const { return static_cast<std::size_t>(diag[c] - c + r - 1); }
    int top(int j) const { return first[j - 1]; }
};

// Rows lo..hi of column j reduced by the factored columns above them: the
// unscaled term g goes to the column's slice (0-based by row - 1), the
// scaled term u = g / d(i) into the matrix, and u g leaves the running
// pivot sum.
void reduce_rows(const Profile& p, double* a, const double* rp, double* slice, int j, int lo, int hi,
                 double& sum)
{
    const int mj = p.top(j);
    for (int i = lo; i <= hi; ++i) {
        const int r0 = std::max(p.top(i), mj);
        const std::size_t ij = p.at(i, j);
        const double s = r0 < i ? dot(a + p.at(r0, i), slice + (r0 - 1), i - r0) : 0.0;
        const double g = a[ij] - s;
        const double u = g * rp[i - 1];
        a[ij] = u;
        slice[i - 1] = g;
        sum -= u * g;
    }
}

}  // namespace

SkylineSplit skyline_split(int n, int threads, int parallel_above)
{
    if (n <= parallel_above || threads < 1 || n - 10 < threads) return {std::max(n, 0), 0};
    return {10 + (n - 10) % threads, (n - 10) / threads};
}

void skyline_first_rows(int n, std::span<const std::int32_t> diag, Vec1<std::int32_t> first)
{
    for (int j = 1; j <= n; ++j) first(j) = j - (diag[j] - diag[j - 1]) + 1;
}

int decompose_skyline_parallel(int n, std::span<const std::int32_t> diag, Vec1<double> A,
                               Vec1<double> RPIV, Vec1<const std::int32_t> FIRST, Vec1<double> WORK,
                               Vec1<double> BLOCK, int threads, int parallel_above, PivotFailure& failure)
{
    failure = PivotFailure{};
    if (n <= 0) return 0;
    const Profile p{diag.data(), FIRST.data()};
    double* a = A.data();
    double* rp = RPIV.data();
    double* work = WORK.data();
    double* block = BLOCK.data();
    // One thread gains nothing from blocks of one column but their barriers.
    const SkylineSplit split = threads > 1 ? skyline_split(n, threads, parallel_above) : SkylineSplit{n, 0};

    for (int j = 1; j <= split.serial; ++j) {
        double d = a[p.at(j, j)];
        if (p.top(j) < j) reduce_rows(p, a, rp, work, j, p.top(j), j - 1, d);
        if (!usable_pivot(d)) {
            failure = {j, 0};
            return 1;
        }
        rp[j - 1] = 1.0 / d;
    }
    if (split.blocks == 0) return 0;

    const int T = threads;
    bool stop = false;
#pragma omp parallel num_threads(T)
    for (int b = 0; b < split.blocks; ++b) {
        const int c0 = split.serial + b * T;
        // Each block column reads only columns up to c0 and writes only
        // itself, its slice and its block entry.
#pragma omp for schedule(static)
        for (int k = 0; k < T; ++k) {
            const int j = c0 + k + 1;
            double sum = a[p.at(j, j)];
            if (p.top(j) <= c0)
                reduce_rows(p, a, rp, work + static_cast<std::size_t>(k) * n, j, p.top(j), c0, sum);
            block[k] = sum;
        }
#pragma omp single
        for (int k = 0; k < T; ++k) {
            const int j = c0 + k + 1;
            double d = block[k];
            if (k > 0 && p.top(j) < j)
                reduce_rows(p, a, rp, work + static_cast<std::size_t>(k) * n, j, std::max(p.top(j), c0 + 1),
                            j - 1, d);
            if (!usable_pivot(d)) {
                failure = {j, k == 0 ? 1 : p.top(j) == j ? 2 : 3};
                stop = true;
                break;
            }
            rp[j - 1] = 1.0 / d;
        }
        // The barrier closing the single makes stop the same for all.
        if (stop) break;
    }
    return stop ? 1 : 0;
}

int count_negative_pivots(int n, Vec1<const double> RPIV, int threads, int parallel_from)
{
    const double* rp = RPIV.data();
    int count = 0;
#pragma omp parallel for num_threads(std::max(threads, 1)) schedule(static) reduction(+ : count) \
    if (n >= parallel_from)
    for (int j = 0; j < n; ++j)
        if (rp[j] <= 0.0) ++count;
    return count;
}

void solve_skyline_parallel(int n, std::span<const std::int32_t> diag, Vec1<const double> A,
                            Vec1<const double> RPIV, Vec1<const std::int32_t> FIRST, Vec1<double> WORK,
                            Vec1<double> BLOCK, Vec1<const double> B, Vec1<double> X, int threads)
{
    if (n <= 0) return;
    const Profile p{diag.data(), FIRST.data()};
    const double* a = A.data();
    const double* rp = RPIV.data();
    const double* b = B.data();
    double* w = WORK.data();
    double* block = BLOCK.data();
    double* x = X.data();
    const int T = std::max(threads, 1);
    const SkylineSplit split = T > 1 ? skyline_split(n, T, 10) : SkylineSplit{n, 0};
    // Rows lo..hi of column j times w.
    auto column_dot = [&](int j, int lo, int hi, const double* v) {
        return lo <= hi ? dot(a + p.at(lo, j), v + (lo - 1), hi - lo + 1) : 0.0;
    };

    for (int j = 1; j <= split.serial; ++j) w[j - 1] = b[j - 1] - column_dot(j, p.top(j), j - 1, w);
#pragma omp parallel num_threads(T)
    {
        for (int k = 0; k < split.blocks; ++k) {
            const int c0 = split.serial + k * T;
#pragma omp for schedule(static)
            for (int c = 0; c < T; ++c) {
                const int j = c0 + c + 1;
                block[c] = b[j - 1] - column_dot(j, p.top(j), c0, w);
            }
#pragma omp single
            for (int c = 0; c < T; ++c) {
                const int j = c0 + c + 1;
                w[j - 1] = block[c] - column_dot(j, std::max(p.top(j), c0 + 1), j - 1, w);
            }
        }
#pragma omp for schedule(static)
        for (int i = 0; i < n; ++i) x[i] = w[i] * rp[i];

        // Back substitution block by block from the bottom. Every x(r)
        // receives its terms in the order of a column-by-column serial
        // substitution (columns descending), whatever the split.
        const int nth = omp_get_num_threads(), tid = omp_get_thread_num();
        for (int k = split.blocks - 1; k >= 0; --k) {
            const int c0 = split.serial + k * T;
#pragma omp single
            for (int j = c0 + T; j >= c0 + 2; --j) {
                const double xj = x[j - 1];
                for (int r = std::max(p.top(j), c0 + 1); r < j; ++r) x[r - 1] -= a[p.at(r, j)] * xj;
            }
            int lowest = c0 + 1;
            for (int j = c0 + 1; j <= c0 + T; ++j) lowest = std::min(lowest, p.top(j));
            const int rows = c0 - lowest + 1;
            if (rows > 0) {
                const int share = (rows + nth - 1) / nth;
                const int lo = lowest + tid * share, hi = std::min(c0, lo + share - 1);
                for (int j = c0 + T; j >= c0 + 1; --j) {
                    const double xj = x[j - 1];
                    const int r1 = std::max(lo, p.top(j));
                    if (r1 > hi) continue;
                    const double* u = a + p.at(r1, j);
                    double* xr = x + (r1 - 1);
#pragma omp simd
                    for (int r = 0; r <= hi - r1; ++r) xr[r] -= u[r] * xj;
                }
            }
#pragma omp barrier
        }
    }
    for (int j = split.serial; j >= 2; --j) {
        const double xj = x[j - 1];
        for (int r = p.top(j); r < j; ++r) x[r - 1] -= a[p.at(r, j)] * xj;
    }
}

}  // namespace num
