/*
 * Gaussian elimination with pivoting, applied as a similarity, clears each column below its
 * subdiagonal and keeps its record in the cleared entries and perm. The accumulation replays that
 * record backwards, so a and perm must reach it unchanged. The pair ordering is separate and
 * refines the result of sort_eigenpairs.
 */
#include "numeric/eigen/hessenberg_reduce.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "numeric/eigen/hessenberg_qr.h"

namespace num {

void reduce_hessenberg(int /*nm*/, int n, int low, int igh, Mat1<double> a, Vec1<int> perm)
{
    for (int m = low + 1; m <= igh - 1; ++m) {
        const int mm1 = m - 1;
        double x = 0.0;
        int i = m;
        for (int j = m; j <= igh; ++j)
            if (std::abs(a(j, mm1)) > std::abs(x)) {
                x = a(j, mm1);
                i = j;
            }
        // Recorded even when the column is already zero; perm(m) is then m, which the accumulation
        // reads as no interchange.
        perm(m) = i;
        if (i != m) {
            // Starting at mm1 leaves the multipliers of earlier columns unswapped, as the backward
            // replay expects.
            for (int j = mm1; j <= n; ++j) std::swap(a(i, j), a(m, j));
            for (int j = 1; j <= igh; ++j) std::swap(a(j, i), a(j, m));
        }
        if (x == 0.0) continue;
        for (int r = m + 1; r <= igh; ++r) {
            double y = a(r, mm1);
            if (y == 0.0) continue;
            y /= x;
            a(r, mm1) = y;
            for (int j = m; j <= n; ++j) a(r, j) -= y * a(m, j);
            // The inverse of the row operation, applied from the right, preserves the eigenvalues.
            for (int j = 1; j <= igh; ++j) a(j, m) += y * a(j, r);
        }
    }
}

void accumulate_hessenberg(int /*nm*/, int n, int low, int igh, Mat1<const double> a, Vec1<const int> perm,
                           Mat1<double> z)
{
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) z(i, j) = i == j ? 1.0 : 0.0;
    // Last step first: row mp is still a unit row here, so copying row i over it completes the
    // interchange. With order 3 and column 1 holding 2, 4 below the diagonal, perm(2) = 3 and the
    // multiplier is 0.5; rows 2 and 3 of z become (0, 0.5, 1) and (0, 1, 0).
    for (int mp = igh - 1; mp >= low + 1; --mp) {
        for (int i = mp + 1; i <= igh; ++i) z(i, mp) = a(i, mp - 1);
        const int i = perm(mp);
        if (i == mp) continue;
        for (int j = mp; j <= igh; ++j) {
            z(mp, j) = z(i, j);
            z(i, j) = 0.0;
        }
        z(i, mp) = 1.0;
    }
}

void sort_eigenpairs_complex(int nm, int n, Vec1<double> wr, Vec1<double> wi, Mat1<double> z, Vec1<int> work)
{
    if (n < 1) return;
    sort_eigenpairs(nm, n, wr, wi, z, work);
    // Complex positions lead; the real tail is re-ordered descending.
    int first_real = n + 1;
    // Same threshold as sort_eigenpairs, so both agree where the real tail begins.
    for (int i = n; i >= 1 && std::abs(wi(i)) < static_cast<double>(1.0e-6f); --i) first_real = i;
    const int nr = n - first_real + 1;
    if (nr < 2) return;
    std::vector<int> order(static_cast<std::size_t>(nr));
    std::iota(order.begin(), order.end(), first_real);
    // The tail stands ascending positives then ascending others; a stable
    // sort by descending wr keeps equal values in that order.
    std::vector<double> wr0(wr.begin() + first_real - 1, wr.begin() + n), wi0(wi.begin() + first_real - 1, wi.begin() + n);
    // For example 1, 3, -2, -1 becomes 3, 1, -1, -2.
    std::stable_sort(order.begin(), order.end(), [&](int p, int q) { return wr0[p - first_real] > wr0[q - first_real]; });
    // Columns are copied first because writing in place would overwrite sources still needed.
    std::vector<double> z0(static_cast<std::size_t>(nr) * n);
    for (int c = 0; c < nr; ++c)
        for (int i = 1; i <= n; ++i) z0[static_cast<std::size_t>(c) * n + i - 1] = z(i, first_real + c);
    for (int c = 0; c < nr; ++c) {
        const int from = order[c] - first_real;
        wr(first_real + c) = wr0[from];
        wi(first_real + c) = wi0[from];
        for (int i = 1; i <= n; ++i) z(i, first_real + c) = z0[static_cast<std::size_t>(from) * n + i - 1];
    }
}

}  // namespace num
