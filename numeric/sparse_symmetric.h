// numeric/sparse_symmetric.h, namespace numeric
// A symmetric matrix held by its nonzero pattern alone, for the products
// a step takes with a matrix it never factors: the restoring forces of a
// linear Newmark step are the stiffness times a vector, and summed member
// by member they cost a gather, a 12 x 12 product and a scatter for every
// member, where the assembled matrix costs one read of its terms. And for
// a matrix an eigen solution multiplies in every pass but holds in the
// layout of its factor (a consistent mass), whose fill is mostly zeros.
//
// Storage (n unknowns, 0-based inside, the unknowns' own numbering): row r
// holds r itself and every column c > r that a clique couples to r,
// ascending, in cols[start[r] .. start[r+1]) with their values: the upper
// triangle alone. A product sweeps the matrix once per step between two
// solutions that have pushed it out of cache, so it is bound by the bytes
// it reads; one triangle halves them, at the price of scattering each
// term's mirror into the result.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "numeric/skyline_order.h"
#include "platform/num/array.h"

namespace numeric {

class SparseSymmetric {
public:
    // The pattern of the matrix whose couplings `cliques` lists (entries
    // <= 0 or above n couple nothing) and every diagonal; every term zero.
    void shape(int n, const SkylineCliques& cliques);
    int size() const { return n_; }
    long long terms() const { return static_cast<long long>(values_.size()); }
    // Every term zero, the pattern kept.
    void clear();
    // The term coupling unknowns u and v (1-based, either order); false
    // when the pattern does not hold it.
    bool holds(int u, int v) const;
    // A += factor G over a member's twelve unknown numbers as
    // add_member_skyline adds it: for every pair with 0 < u(q) <= u(p) the
    // term (u(q), u(p)) receives factor G(p, q). Every such pair must lie
    // in the pattern (the member's clique among the pattern's).
    void add_member(std::span<const std::int32_t, 12> unknowns, double factor, Mat1<const double> G);
    // True when the member matrix G (12 x 12) is symmetric to 1e-12 of its
    // largest term, so that the one triangle add_member takes stands for it.
    static bool symmetric_member(Mat1<const double> G);
    // Drops from the pattern every term off the diagonal that holds exactly
    // 0.0 once the members are in: a product needs only the nonzeros, and
    // the members' blocks of a frame hold twice as many exact zeros (the
    // couplings a straight member's axes leave out) as terms. The diagonal
    // stays, zero or not. Afterwards holds() answers for the terms kept and
    // add_member may meet a pair the pattern no longer holds: add nothing
    // after it. The product sums the same terms; those dropped gave 0 (but
    // would have carried a non-finite x into y as NaN).
    void keep_nonzeros();
    // The pattern and values of the nonzero terms of the symmetric matrix
    // `a` that `layout` holds for n unknowns, and every diagonal. Both
    // kernels hold zeros: a profile every term below its envelope, a
    // supernodal pattern the factor's fill, which in a frame's matrix is
    // most of its terms. A matrix multiplied in many passes (a consistent
    // mass in an iteration) is read here once, and each product then reads
    // its nonzeros alone. The products sum the same terms less exact zeros,
    // in another order: they agree with the layout's to rounding.
    void take_nonzeros(int n, const SkylineLayout& layout, Vec1<const double> a);
    // take_nonzeros where the nonzeros are at most half the terms the
    // layout holds; true when taken. A nonzero costs more than a term of
    // the layout (its mirror scattered, where a supernode's block goes
    // through BLAS), so only a layout of many zeros gains. Otherwise the
    // matrix is left empty and false returned: multiply in the layout.
    bool take_nonzeros_where_fewer(int n, const SkylineLayout& layout, Vec1<const double> a);
    // y -= A x, n reals each, 1-based views; x and y must not overlap.
    void subtract_product(Vec1<const double> x, Vec1<double> y) const;
    // y = A x, as subtract_product.
    void product(Vec1<const double> x, Vec1<double> y) const;
    // Y = A X for the n x k block X (1-based views, column after column);
    // X and Y must not overlap. work: resized to 2 n k, where X and A X are
    // held row by row, so that each term meets all k columns in one run.
    void product_block(Mat1<const double> X, Mat1<double> Y, std::vector<double>& work) const;
    bool operator==(const SparseSymmetric&) const = default;

private:
    std::int64_t position(int r, int c) const;   // 0-based r <= c; -1 when absent
    template <bool Subtract>
    void sweep(const double* x, double* y) const;   // y -= A x or y += A x, 0-based
    int n_ = 0;
    std::vector<std::int64_t> start_;
    std::vector<int> cols_;
    std::vector<double> values_;
};

}  // namespace numeric
