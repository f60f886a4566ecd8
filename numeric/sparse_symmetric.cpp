// numeric/sparse_symmetric.cpp
#include "numeric/sparse_symmetric.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "numeric/skyline.h"
#include "platform/sys/large_pages.h"

namespace numeric {

void SparseSymmetric::shape(int n, const SkylineCliques& cliques)
{
    n_ = std::max(n, 0);
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(n_));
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
        std::sort(row.begin(), row.end());
        row.erase(std::unique(row.begin(), row.end()), row.end());
        cols_.insert(cols_.end(), row.begin(), row.end());
        start_[static_cast<std::size_t>(r) + 1] = static_cast<std::int64_t>(cols_.size());
        std::vector<int>().swap(row);
    }
    sys::assign_large_page_storage(values_, cols_.size());
}

void SparseSymmetric::keep_nonzeros()
{
    std::int64_t to = 0;
    for (int r = 0; r < n_; ++r) {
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
    std::vector<double> kept;
    sys::assign_large_page_storage(kept, static_cast<std::size_t>(to));
    std::copy_n(values_.begin(), to, kept.begin());
    values_.swap(kept);
}

void SparseSymmetric::clear() { std::fill(values_.begin(), values_.end(), 0.0); }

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

void SparseSymmetric::add_member(std::span<const std::int32_t, 12> unknowns, double factor, Mat1<const double> G)
{
    for (int p = 1; p <= 12; ++p) {
        const int up = unknowns[static_cast<std::size_t>(p) - 1];
        if (up <= 0) continue;
        for (int q = 1; q <= 12; ++q) {
            const int uq = unknowns[static_cast<std::size_t>(q) - 1];
            if (uq <= 0 || uq > up) continue;
            const double v = factor * G(p, q);
            const std::int64_t at = position(uq - 1, up - 1);
            assert(at >= 0);
            values_[static_cast<std::size_t>(at)] += v;
        }
    }
}

void SparseSymmetric::subtract_product(Vec1<const double> x_in, Vec1<double> y_in) const
{
    const double* x = x_in.data();
    double* y = y_in.data();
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
            y[c0] -= val[k] * xr;
            y[c1] -= val[k + 1] * xr;
        }
        if (k < k1) {
            s0 += val[k] * x[col[k]];
            y[col[k]] -= val[k] * xr;
        }
        y[r] -= s0 + s1;
    }
}

}  // namespace numeric
