// numeric/sparse_symmetric.cpp
#include "numeric/sparse_symmetric.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "numeric/skyline.h"
#include "numeric/supernodal.h"
#include "platform/sys/large_pages.h"

namespace numeric {

// Collects column lists row by row, then flattens them into start_ and cols_, 0-based and for the
// upper triangle only. With n = 3 and one clique {3, 0, 1}, the 0 couples nothing and the pair 1-3
// lands in row 0, so cols_ becomes 0, 2, 1, 2 and start_ 0, 2, 3, 4. An n below zero counts as
// zero.
void SparseSymmetric::shape(int n, const SkylineCliques& cliques)
{
    n_ = std::max(n, 0);
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(n_));
    // Each row gets its diagonal even when no clique names the unknown. The products read a row's
    // first term without testing that the row has one.
    for (int r = 0; r < n_; ++r) rows[static_cast<std::size_t>(r)].push_back(r);
    const std::size_t count = cliques.size > 0 ? cliques.unknowns.size() / static_cast<std::size_t>(cliques.size) : 0;
    for (std::size_t c = 0; c < count; ++c) {
        const std::int32_t* e = cliques.unknowns.data() + c * static_cast<std::size_t>(cliques.size);
        for (int p = 0; p < cliques.size; ++p) {
            if (e[p] <= 0 || e[p] > n_) continue;
            for (int q = 0; q < cliques.size; ++q)
                if (e[q] > e[p] && e[q] <= n_) rows[static_cast<std::size_t>(e[p] - 1)].push_back(e[q] - 1);
        }
    }
    start_.assign(static_cast<std::size_t>(n_) + 1, 0);
    cols_.clear();
    for (int r = 0; r < n_; ++r) {
        std::vector<int>& row = rows[static_cast<std::size_t>(r)];
        // Cliques that share a pair push it more than once, so duplicates go here. Sorting also
        // puts the diagonal first, as every other column in the row is larger, and gives
        // position() the ascending order it searches.
        std::sort(row.begin(), row.end());
        row.erase(std::unique(row.begin(), row.end()), row.end());
        cols_.insert(cols_.end(), row.begin(), row.end());
        start_[static_cast<std::size_t>(r) + 1] = static_cast<std::int64_t>(cols_.size());
        // Swapping with an empty vector releases the row's memory at once, so the lists shrink
        // while cols_ grows.
        std::vector<int>().swap(row);
    }
    sys::assign_large_page_storage(values_, cols_.size());
}

// Narrows the pattern as well as the values: a dropped pair is no longer found by position(), so
// holds() denies it and add_member() has no place for it. It therefore belongs after the last
// assembly into the wider pattern.
void SparseSymmetric::keep_nonzeros()
{
    std::int64_t to = 0;
    for (int r = 0; r < n_; ++r) {
        // Both bounds are read before start_[r] is overwritten. start_[r + 1] still holds its old
        // value at this point, and since `to` never runs ahead of k, compacting in place
        // overwrites no term still to be read.
        const std::int64_t k0 = start_[static_cast<std::size_t>(r)], k1 = start_[static_cast<std::size_t>(r) + 1];
        start_[static_cast<std::size_t>(r)] = to;
        for (std::int64_t k = k0; k < k1; ++k)
            if (k == k0 || values_[static_cast<std::size_t>(k)] != 0.0) {
                cols_[static_cast<std::size_t>(to)] = cols_[static_cast<std::size_t>(k)];
                values_[static_cast<std::size_t>(to)] = values_[static_cast<std::size_t>(k)];
                ++to;
            }
    }
    start_[static_cast<std::size_t>(n_)] = to;
    cols_.resize(static_cast<std::size_t>(to));
    cols_.shrink_to_fit();
    // The kept terms move to storage of their own size, because resizing values_ alone would hold
    // on to the wide pattern's allocation. Old and new storage exist together until the
    // swapped-out vector is destroyed.
    std::vector<double> kept;
    sys::assign_large_page_storage(kept, static_cast<std::size_t>(to));
    std::copy_n(values_.begin(), to, kept.begin());
    values_.swap(kept);
}

// Works in two passes over the same visitor: the first counts the terms of each row, the second
// places them. Both must skip exactly the same terms, or rows would run into each other. The order
// of the kernel is undone on the way, so the result is in the unknowns' numbering.
void SparseSymmetric::take_nonzeros(int n, const SkylineLayout& layout, Vec1<const double> a_in)
{
    n_ = std::max(n, 0);
    const double* a = a_in.data();
    // Every held term as (kernel row, kernel column, value), 0-based, to
    // the visitor; the diagonal among them.
    auto each_term = [&](auto&& visit) {
        if (const SupernodalPattern* p = layout.supernodal()) {
            // A supernode is a dense block of m rows by w columns, stored column by column.
            // Starting at i = j skips the part above the block's diagonal, so these terms arrive
            // with row >= column, while the skyline branch delivers row <= column.
            for (int s = 0; s < p->supernodes; ++s) {
                const int c0 = p->first_column[static_cast<std::size_t>(s)], w = p->width(s), m = p->height(s);
                const int* rows = p->rows.data() + p->row_start[static_cast<std::size_t>(s)];
                const double* L = a + p->value_start[static_cast<std::size_t>(s)];
                for (int j = 0; j < w; ++j)
                    for (int i = j; i < m; ++i) visit(rows[i], c0 + j, L[static_cast<std::ptrdiff_t>(m) * j + i]);
            }
            return;
        }
        const std::span<const std::int32_t> diag = layout.diag();
        for (int c = 1; c <= n_; ++c) {
            // The gap between two diagonal addresses is the column's height. With diag[4] = 7 and
            // diag[5] = 10, column 5 holds three terms, top is 3, and rows 3 to 5 sit at 0-based
            // places 7 to 9 of a.
            const std::int32_t top = c - (diag[static_cast<std::size_t>(c)] - diag[static_cast<std::size_t>(c) - 1]) + 1;
            for (int r = top; r <= c; ++r) visit(r - 1, c - 1, a[diag[static_cast<std::size_t>(c)] - c + r - 1]);
        }
    };
    // Row r of the upper triangle in the unknowns' numbering: its diagonal,
    // then the nonzeros right of it, ascending.
    std::vector<std::int64_t> count(static_cast<std::size_t>(n_) + 1, 0);
    each_term([&](int r, int c, double v) {
        const int u = layout.unknown(r + 1) - 1, w = layout.unknown(c + 1) - 1;
        // A zero diagonal is still counted, since each row must open with one.
        if (u != w && v == 0.0) return;
        ++count[static_cast<std::size_t>(std::min(u, w)) + 1];
    });
    // Counts were entered one slot late, so the running sum turns them straight into row starts:
    // rows of 3, 1 and 2 terms give 0, 3, 4, 6.
    for (int r = 0; r < n_; ++r) count[static_cast<std::size_t>(r) + 1] += count[static_cast<std::size_t>(r)];
    start_ = count;
    cols_.assign(static_cast<std::size_t>(start_[static_cast<std::size_t>(n_)]), 0);
    sys::assign_large_page_storage(values_, cols_.size());
    std::vector<std::int64_t> next(start_.begin(), start_.end() - 1);
    for (int r = 0; r < n_; ++r) ++next[static_cast<std::size_t>(r)];   // the diagonal's place kept first
    each_term([&](int r, int c, double v) {
        const int u = layout.unknown(r + 1) - 1, w = layout.unknown(c + 1) - 1;
        if (u == w) {
            values_[static_cast<std::size_t>(start_[static_cast<std::size_t>(u)])] = v;
            cols_[static_cast<std::size_t>(start_[static_cast<std::size_t>(u)])] = u;
            return;
        }
        if (v == 0.0) return;
        // The reordering can put either unknown of a pair first, so the smaller one is taken as
        // the row and the larger as the column. Unknowns 7 and 2 meet in row 1, column 6,
        // whichever way the kernel holds them.
        const std::int64_t at = next[static_cast<std::size_t>(std::min(u, w))]++;
        cols_[static_cast<std::size_t>(at)] = std::max(u, w);
        values_[static_cast<std::size_t>(at)] = v;
    });
    // Terms arrive in the kernel's order, so each row is sorted by column behind its diagonal,
    // which already stands in place. position() would miss terms in an unsorted row.
    std::vector<std::pair<int, double>> row;
    for (int r = 0; r < n_; ++r) {
        const std::int64_t k0 = start_[static_cast<std::size_t>(r)] + 1, k1 = start_[static_cast<std::size_t>(r) + 1];
        row.clear();
        for (std::int64_t k = k0; k < k1; ++k)
            row.emplace_back(cols_[static_cast<std::size_t>(k)], values_[static_cast<std::size_t>(k)]);
        std::sort(row.begin(), row.end());
        for (std::size_t i = 0; i < row.size(); ++i) {
            cols_[static_cast<std::size_t>(k0) + i] = row[i].first;
            values_[static_cast<std::size_t>(k0) + i] = row[i].second;
        }
    }
}

// Leaves start_ and cols_ alone, so a matrix of the same pattern can be assembled again without
// another shape().
void SparseSymmetric::clear() { std::fill(values_.begin(), values_.end(), 0.0); }

// Takes 0-based indices with r <= c and searches that row by bisection. The result indexes cols_
// and values_ alike; -1 means the pair is not in the pattern.
std::int64_t SparseSymmetric::position(int r, int c) const
{
    const int* b = cols_.data() + start_[static_cast<std::size_t>(r)];
    const int* e = cols_.data() + start_[static_cast<std::size_t>(r) + 1];
    const int* f = std::lower_bound(b, e, c);
    return f != e && *f == c ? f - cols_.data() : -1;
}

bool SparseSymmetric::holds(int u, int v) const
{
    if (u < 1 || v < 1 || u > n_ || v > n_) return false;
    return position(std::min(u, v) - 1, std::max(u, v) - 1) >= 0;
}

// The tolerance is relative to the largest entry: with a largest of 1e6, mirrored terms may differ
// by up to 1e-6. An all-zero matrix passes, as 0 > 0 is false.
bool SparseSymmetric::symmetric_member(Mat1<const double> G)
{
    double big = 0.0, skew = 0.0;
    for (int p = 1; p <= 12; ++p)
        for (int q = 1; q <= 12; ++q) {
            big = std::max(big, std::abs(G(p, q)));
            skew = std::max(skew, std::abs(G(p, q) - G(q, p)));
        }
    return !(skew > 1e-12 * big);
}

// Reads one term of each mirrored pair of G, the one in the row of the larger unknown, and stores
// it for both. The sum is right only for a symmetric G, which symmetric_member() tests.
void SparseSymmetric::add_member(std::span<const std::int32_t, 12> unknowns, double factor, Mat1<const double> G)
{
    for (int p = 1; p <= 12; ++p) {
        const int up = unknowns[static_cast<std::size_t>(p) - 1];
        if (up <= 0) continue;
        for (int q = 1; q <= 12; ++q) {
            const int uq = unknowns[static_cast<std::size_t>(q) - 1];
            // Equal unknowns pass on purpose. If freedoms 1 and 2 share unknown 5, its diagonal
            // collects G(1,1), G(1,2), G(2,1) and G(2,2), as the coupling requires.
            if (uq <= 0 || uq > up) continue;
            const double v = factor * G(p, q);
            const std::int64_t at = position(uq - 1, up - 1);
            assert(at >= 0);
            values_[static_cast<std::size_t>(at)] += v;
        }
    }
}

// Builds the sparse copy first and then judges it: with 1000 terms held by the kernel, it stays
// only at 500 or fewer. Otherwise the object is left empty, whatever it held before, and the
// caller goes on with the kernel's matrix.
bool SparseSymmetric::take_nonzeros_where_fewer(int n, const SkylineLayout& layout, Vec1<const double> a)
{
    if (n <= 0) {
        *this = SparseSymmetric();
        return false;
    }
    const SupernodalPattern* p = layout.supernodal();
    // Addresses are 1-based, so the last diagonal's address is also the number of terms in the
    // skyline.
    const long long held = p != nullptr ? p->terms : layout.diag()[static_cast<std::size_t>(n)];
    take_nonzeros(n, layout, a);
    if (2 * terms() <= held) return true;
    *this = SparseSymmetric();
    return false;
}

void SparseSymmetric::subtract_product(Vec1<const double> x, Vec1<double> y) const { sweep<true>(x.data(), y.data()); }

// x and y must be separate vectors: y is cleared before x is read, and sweep() goes on writing to
// y while later entries of x are still needed.
void SparseSymmetric::product(Vec1<const double> x, Vec1<double> y) const
{
    std::fill_n(y.data(), n_, 0.0);
    sweep<false>(x.data(), y.data());
}

// Visits each stored term once and uses it twice, gathering into y[r] and scattering its mirror
// into y[c]. For rows (2, 1) and (1, 3) with x = (1, 2), row 0 gives y[0] = 4 and leaves 1 in
// y[1]; row 1 adds 6, making 7.
template <bool Subtract>
void SparseSymmetric::sweep(const double* x, double* y) const
{
    const int* col = cols_.data();
    const double* val = values_.data();
    // Row r's first stored term is its diagonal; the others lie right of it
    // and stand for their mirrors below it too.
    for (int r = 0; r < n_; ++r) {
        const std::int64_t k0 = start_[static_cast<std::size_t>(r)], k1 = start_[static_cast<std::size_t>(r) + 1];
        const double xr = x[r];
        double s0 = val[k0] * xr, s1 = 0.0;
        std::int64_t k = k0 + 1;
        for (; k + 2 <= k1; k += 2) {
            const int c0 = col[k], c1 = col[k + 1];
            s0 += val[k] * x[c0];
            s1 += val[k + 1] * x[c1];
            if constexpr (Subtract) {
                y[c0] -= val[k] * xr;
                y[c1] -= val[k + 1] * xr;
            } else {
                y[c0] += val[k] * xr;
                y[c1] += val[k + 1] * xr;
            }
        }
        // An odd number of terms right of the diagonal leaves one over from the pairs.
        if (k < k1) {
            s0 += val[k] * x[col[k]];
            if constexpr (Subtract)
                y[col[k]] -= val[k] * xr;
            else
                y[col[k]] += val[k] * xr;
        }
        if constexpr (Subtract)
            y[r] -= s0 + s1;
        else
            y[r] += s0 + s1;
    }
}

namespace {

// Y += A X over the rows of the upper triangle, X and Y row by row (k
// values a row).
NUMERIC_WIDE_VECTORS
void add_product_rows(int n, const std::int64_t* start, const int* col, const double* val, const double* X,
                      double* Y, std::size_t k)
{
    for (int r = 0; r < n; ++r) {
        const std::int64_t k0 = start[r], k1 = start[r + 1];
        // The __restrict promises hold because every column after the diagonal is greater than r,
        // so yr and yc are different rows of Y, and X and Y are separate halves of the work array.
        const double* __restrict xr = X + static_cast<std::size_t>(r) * k;
        double* __restrict yr = Y + static_cast<std::size_t>(r) * k;
        const double d = val[k0];
        for (std::size_t c = 0; c < k; ++c) yr[c] += d * xr[c];
        for (std::int64_t e = k0 + 1; e < k1; ++e) {
            const double v = val[e];
            const double* __restrict xc = X + static_cast<std::size_t>(col[e]) * k;
            double* __restrict yc = Y + static_cast<std::size_t>(col[e]) * k;
            for (std::size_t c = 0; c < k; ++c) {
                yr[c] += v * xc[c];
                yc[c] += v * xr[c];
            }
        }
    }
}

}  // namespace

// Copies X into work in full before writing to Y, so unlike product() it can take the same matrix
// for both. The caller owns work and can pass it again to spare the allocation. Rows of Y past n_
// and columns past X's are left as they were.
void SparseSymmetric::product_block(Mat1<const double> X, Mat1<double> Y, std::vector<double>& work) const
{
    const std::size_t k = X.cols(), nz = static_cast<std::size_t>(n_);
    assert(X.rows() >= nz && Y.rows() >= nz && Y.cols() >= k);
    if (nz == 0 || k == 0) return;
    work.resize(2 * nz * k);
    double* xs = work.data();
    double* ys = xs + nz * k;
    // Turned row by row and back a strip of rows at a time, so that the
    // strip's rows stay in the first cache while every column passes.
    constexpr std::size_t STRIP = 32;
    for (std::size_t r0 = 0; r0 < nz; r0 += STRIP) {
        const std::size_t r1 = std::min(nz, r0 + STRIP);
        for (std::size_t c = 0; c < k; ++c) {
            // Columns are spaced by the matrix's own row count, which may exceed n_, while the
            // work copy is packed with k values a row.
            const double* x = X.data() + c * X.rows();
            for (std::size_t r = r0; r < r1; ++r) xs[r * k + c] = x[r];
        }
    }
    std::fill_n(ys, nz * k, 0.0);
    add_product_rows(n_, start_.data(), cols_.data(), values_.data(), xs, ys, k);
    for (std::size_t r0 = 0; r0 < nz; r0 += STRIP) {
        const std::size_t r1 = std::min(nz, r0 + STRIP);
        for (std::size_t c = 0; c < k; ++c) {
            double* y = Y.data() + c * Y.rows();
            for (std::size_t r = r0; r < r1; ++r) y[r] = ys[r * k + c];
        }
    }
}

}  // namespace numeric
