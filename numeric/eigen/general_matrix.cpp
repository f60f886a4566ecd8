/*
 * Dense routines around an eigenvalue computation for a general matrix. balance permutes and
 * scales the matrix and records both in scale, low and igh; balance_back needs those same three
 * values, unchanged, to carry eigenvectors back. complex_divide and solve_dense stand alone and
 * report a zero divisor or a missing pivot through their return value.
 */
#include "numeric/eigen/general_matrix.h"

#include <cmath>
#include <utility>

namespace num {

void balance(int nm, int n, Mat1<double> a, int& low, int& igh, Vec1<double> scale)
{
    (void)nm;
    constexpr double radix = 16.0, b2 = radix * radix;
    int k = 1, l = n;
    // Exchange of positions j and m: columns over rows 1..l, rows over
    // columns k..n; scale(m) records j.
    auto exchange = [&](int j, int m) {
        scale(m) = j;
        if (j == m) return;
        for (int i = 1; i <= l; ++i) std::swap(a(i, j), a(i, m));
        for (int i = k; i <= n; ++i) std::swap(a(j, i), a(m, i));
    };
    if (n < 1) {
        low = 1;
        igh = 0;
        return;
    }
    // Rows isolating an eigenvalue go to the bottom.
    for (bool found = true; found && l >= 1;) {
        found = false;
        for (int j = l; j >= 1; --j) {
            bool zero = true;
            for (int i = 1; i <= l && zero; ++i)
                if (i != j && a(j, i) != 0.0) zero = false;
            if (!zero) continue;
            exchange(j, l);
            if (l == 1) {
                low = k;
                igh = l;
                return;
            }
            // The scan starts again from the new l, since dropping a column can leave further rows
            // with no off-diagonal term. An upper triangular matrix is used up this way and ends
            // with low = igh = 1.
            --l;
            found = true;
            break;
        }
    }
    // Columns isolating an eigenvalue go to the left.
    for (bool found = true; found;) {
        found = false;
        for (int j = k; j <= l; ++j) {
            bool zero = true;
            for (int i = k; i <= l && zero; ++i)
                if (i != j && a(i, j) != 0.0) zero = false;
            if (!zero) continue;
            exchange(j, k);
            ++k;
            found = true;
            break;
        }
    }
    for (int i = k; i <= l; ++i) scale(i) = 1.0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = k; i <= l; ++i) {
            double c = 0.0, r = 0.0;
            for (int j = k; j <= l; ++j) {
                if (j == i) continue;
                c += std::abs(a(j, i));
                r += std::abs(a(i, j));
            }
            // A zero c or r would keep one of the two loops below running for ever.
            if (c == 0.0 || r == 0.0) continue;
            // c becomes the column sum times f squared, so (c + r) / f is the new column sum plus
            // the new row sum. With c = 1 and r = 1024, f = 16 and c = 256, giving 1280 / 16 = 80
            // against 0.95 * 1025, so the scaling is done.
            double g = r / radix, f = 1.0;
            const double s = c + r;
            while (c < g) {
                f *= radix;
                c *= b2;
            }
            g = r * radix;
            while (c >= g) {
                f /= radix;
                c /= b2;
            }
            if ((c + r) / f >= 0.95 * s) continue;
            g = 1.0 / f;
            scale(i) *= f;
            changed = true;
            // The row is scaled out to column n and the column from row 1, beyond the block
            // itself, so that the whole matrix undergoes a similarity transformation. The diagonal
            // term gets both factors and keeps its value.
            for (int j = k; j <= n; ++j) a(i, j) *= g;
            for (int j = 1; j <= l; ++j) a(j, i) *= f;
        }
    }
    low = k;
    igh = l;
}

void balance_back(int nm, int n, int low, int igh, Vec1<const double> scale, int m, Mat1<double> z)
{
    (void)nm;
    if (m == 0) return;
    if (igh != low)
        for (int i = low; i <= igh; ++i)
            for (int j = 1; j <= m; ++j) z(i, j) *= scale(i);
    // Exchanges are undone in the reverse of the order balance made them: low - 1 down to 1, then
    // igh + 1 up to n. With low = 3, ii = 1 and 2 give i = 2 and 1.
    for (int ii = 1; ii <= n; ++ii) {
        int i = ii;
        if (i >= low && i <= igh) continue;
        if (i < low) i = low - ii;
        const int k = static_cast<int>(scale(i));
        if (k == i) continue;
        for (int j = 1; j <= m; ++j) std::swap(z(i, j), z(k, j));
    }
}

bool complex_divide(double ar, double ai, double br, double bi, double& cr, double& ci)
{
    const double s = std::abs(br) + std::abs(bi);
    if (s == 0.0) return false;
    const double ars = ar / s, ais = ai / s, brs = br / s, bis = bi / s;
    // As |brs| + |bis| = 1, d lies between 1/2 and 1. For (1 + 2i) / (3 + 4i), s = 7 and the
    // quotient is 0.44 + 0.08i.
    const double d = brs * brs + bis * bis;
    cr = (ars * brs + ais * bis) / d;
    ci = (ais * brs - ars * bis) / d;
    return true;
}

bool solve_dense(int n, Mat1<double> a, Mat1<double> b, Mat1<double> x, Vec1<int> perm)
{
    for (int i = 1; i <= n; ++i) perm(i) = i;
    for (int i = 1; i <= n; ++i) {
        int pivot_row = i;
        for (int r = i + 1; r <= n; ++r)
            if (std::abs(b(r, i)) > std::abs(b(pivot_row, i))) pivot_row = r;
        // On this return a, b and perm may already be partly changed.
        if (b(pivot_row, i) == 0.0) return false;
        if (pivot_row != i) {
            std::swap(perm(i), perm(pivot_row));
            // Whole rows of b are exchanged, so the multipliers stored left of column i move with
            // their rows.
            for (int k = 1; k <= n; ++k) {
                std::swap(b(i, k), b(pivot_row, k));
                std::swap(a(i, k), a(pivot_row, k));
            }
        }
        const double p = b(i, i);
        for (int k = i + 1; k <= n; ++k) b(i, k) /= p;
        for (int k = 1; k <= n; ++k) a(i, k) /= p;
        // Column i of b is not cleared below the pivot; it stays as the multipliers.
        for (int r = i + 1; r <= n; ++r) {
            const double h = b(r, i);
            if (h == 0.0) continue;
            for (int k = i + 1; k <= n; ++k) b(r, k) -= h * b(i, k);
            for (int k = 1; k <= n; ++k) a(r, k) -= h * a(i, k);
        }
    }
    // The unit diagonal needs no division here, and row exchanges do not reorder the unknowns, so
    // perm is not applied to x. For B with rows (0, 2) and (4, 8) and a right-hand side (2, 12),
    // the reduced side is (3, 1) and x = (3 - 2 * 1, 1) = (1, 1).
    for (int k = 1; k <= n; ++k)
        for (int i = n; i >= 1; --i) {
            double s = a(i, k);
            for (int j = i + 1; j <= n; ++j) s -= b(i, j) * x(j, k);
            x(i, k) = s;
        }
    return true;
}

}  // namespace num
