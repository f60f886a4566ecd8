#include "numeric/eigen/block_products.h"

#include <algorithm>
#include <cassert>

#include "numeric/blas.h"
#include "numeric/eigen/projected_jacobi.h"
#include "numeric/skyline.h"
#include "numeric/supernodal_block.h"

namespace num {

namespace {

// Columns of one strip of the cross products.
constexpr int CROSS_STRIP = 32;

// The rows (0-based) of a lumped mass that carry mass, when some carry none
// (a frame's rotations): M times a block is zero on the others, and so is
// that block times a small matrix. Empty when every row has mass or the
// mass is a matrix.
std::vector<int> massed_rows(const BlockPassMatrices& m)
{
    std::vector<int> rows;
    if (m.mass_form != 0) return rows;
    for (int i = 0; i < m.n; ++i)
        if (m.mass.data()[i] != 0.0) rows.push_back(i);
    if (static_cast<int>(rows.size()) == m.n) rows.clear();
    return rows;
}

// dst(:, c) := src(rows, c) for the cols columns of src (leading dimension
// ld) into dst (leading dimension rows.size()).
void gather_rows(const double* src, std::size_t ld, const std::vector<int>& rows, std::size_t cols, double* dst)
{
    const std::size_t m = rows.size();
    for (std::size_t c = 0; c < cols; ++c) {
        const double* s = src + c * ld;
        double* d = dst + c * m;
        for (std::size_t i = 0; i < m; ++i) d[i] = s[rows[i]];
    }
}

// dst(rows, c) := src(:, c), gather_rows the other way; dst's other rows
// are left as they are.
void scatter_rows(const double* src, const std::vector<int>& rows, std::size_t cols, double* dst, std::size_t ld)
{
    const std::size_t m = rows.size();
    for (std::size_t c = 0; c < cols; ++c) {
        const double* s = src + c * m;
        double* d = dst + c * ld;
        for (std::size_t i = 0; i < m; ++i) d[rows[i]] = s[i];
    }
}

// Y := X Q, X and Y n x nc (apart), Q nc x nc.
void times_small(int n, int nc, const double* X, Mat1<const double> Q, double* Y)
{
    numeric::blas::gemm('N', 'N', n, nc, nc, 1.0, X, n, Q.data(), static_cast<int>(Q.rows()), 0.0, Y, n);
}

}  // namespace

void times_small_in_place(Mat1<double> X, Mat1<const double> Q, std::vector<double>& work)
{
    const int n = static_cast<int>(X.rows()), nc = static_cast<int>(X.cols());
    if (n == 0 || nc == 0) return;
    work.resize(static_cast<std::size_t>(n) * nc);
    times_small(n, nc, X.data(), Q, work.data());
    std::copy(work.begin(), work.end(), X.data());
}

void packed_cross_products(Mat1<const double> X, Mat1<const double> Y, Vec1<double> P, std::vector<double>& work)
{
    const int n = static_cast<int>(X.rows()), nc = static_cast<int>(X.cols());
    assert(Y.rows() == X.rows() && Y.cols() >= X.cols());
    if (nc == 0) return;
    const auto ncz = static_cast<std::size_t>(nc);
    const int ldx = n, ldy = static_cast<int>(Y.rows());
    // Only the triangle i >= j is wanted: a strip of columns j at a time
    // takes the rows from its first column down, so the products come to
    // little more than half of the whole square's.
    work.assign(ncz * std::min(ncz, static_cast<std::size_t>(CROSS_STRIP)), 0.0);
    for (int j0 = 1; j0 <= nc; j0 += CROSS_STRIP) {
        const int cols = std::min(CROSS_STRIP, nc - j0 + 1), rows = nc - j0 + 1;
        // work(i, j) = x_(j0+i-1)ᵀ y_(j0+j-1), rows x cols, column-major.
        if (n > 0)
            numeric::blas::gemm('T', 'N', rows, cols, n, 1.0, X.data() + static_cast<std::size_t>(j0 - 1) * n, ldx,
                                Y.data() + static_cast<std::size_t>(j0 - 1) * Y.rows(), ldy, 0.0, work.data(), rows);
        else
            std::fill(work.begin(), work.end(), 0.0);
        for (int j = 0; j < cols; ++j)
            for (int i = j; i < rows; ++i)
                P(packed_index(j0 + j, j0 + i, nc)) =
                    work[static_cast<std::size_t>(j) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(i)];
    }
}

void mass_product_block(int n, const numeric::SkylineLayout& diag, int mass_form, Vec1<const double> mass,
                        Mat1<const double> X, Mat1<double> MX)
{
    if (mass_form == 0) {
        for (std::size_t c = 1; c <= X.cols(); ++c)
            for (int i = 1; i <= n; ++i) MX(static_cast<std::size_t>(i), c) = mass(i) * X(static_cast<std::size_t>(i), c);
    } else {
        numeric::skyline_product_block_ordered(n, diag, mass, X, MX);
    }
}

namespace {

// block_pass_projections; leave_solved: a pass that keeps no mass product
// leaves X̄ in solved alone and X holding M X̄. mass_terms: the mass
// matrix's nonzeros to multiply by, or null for the mass as m holds it.
void pass_projections(const BlockPassMatrices& m, Mat1<double> X, bool keep_mass_product, Vec1<double> AR,
                      Vec1<double> BR, Mat1<double> solved, bool leave_solved,
                      const numeric::SparseSymmetric* mass_terms)
{
    const int n = m.n;
    const std::size_t nz = static_cast<std::size_t>(n), ncz = X.cols();
    assert(X.rows() == nz && solved.rows() == nz && solved.cols() == ncz);
    if (ncz == 0) return;
    std::vector<double> small;
    if (m.diag.supernodal()) {
        numeric::solve_supernodal_block_ordered(m.diag, m.factor, m.rpiv, X, solved, m.threads);
    } else {
        std::copy_n(X.data(), nz * ncz, solved.data());
        numeric::solve_skyline_block_ordered(n, m.diag, m.factor, m.rpiv, m.first, solved);
    }
    packed_cross_products(X, solved, AR, small);

    // X is free now: it takes M X̄.
    if (mass_terms != nullptr)
        mass_terms->product_block(solved, X, small);
    else
        mass_product_block(n, m.diag, m.mass_form, m.mass, solved, X);
    packed_cross_products(solved, X, BR, small);
    if (!keep_mass_product && !leave_solved) std::copy_n(solved.data(), nz * ncz, X.data());
}

}  // namespace

void block_pass_projections(const BlockPassMatrices& m, Mat1<double> X, bool keep_mass_product, Vec1<double> AR,
                            Vec1<double> BR, Mat1<double> solved, const numeric::SparseSymmetric* mass_terms)
{
    pass_projections(m, X, keep_mass_product, AR, BR, solved, false, mass_terms);
}

void times_small_massed(const BlockPassMatrices& m, Mat1<double> X, Mat1<const double> Q, std::vector<double>& work)
{
    const std::vector<int> rows = massed_rows(m);
    if (rows.empty()) {
        times_small_in_place(X, Q, work);
        return;
    }
    const std::size_t nz = X.rows(), ncz = X.cols(), mr = rows.size();
    if (nz == 0 || ncz == 0) return;
    const int nc = static_cast<int>(ncz), mi = static_cast<int>(mr);
    // work: the block's rows with mass, then their product.
    work.resize(std::max(work.size(), 2 * mr * ncz));
    double* C = work.data();
    double* P = C + mr * ncz;
    gather_rows(X.data(), nz, rows, ncz, C);
    times_small(mi, nc, C, Q, P);
    scatter_rows(P, rows, ncz, X.data(), nz);
}

BlockPasses::BlockPasses(const BlockPassMatrices& m, Mat1<double> X) : m_(m), X_(X)
{
    if (m.diag.supernodal()) rows_ = massed_rows(m);
    if (m.mass_form != 0) sparse_mass_ = mass_terms_.take_nonzeros_where_fewer(m.n, m.diag, m.mass);
}

bool BlockPasses::zero_off_massed_rows() const
{
    const std::size_t nz = X_.rows(), ncz = X_.cols();
    for (std::size_t c = 0; c < ncz; ++c) {
        const double* x = X_.data() + c * nz;
        std::size_t next = 0;   // the massed row at or after r
        for (std::size_t r = 0; r < nz; ++r) {
            if (next < rows_.size() && static_cast<std::size_t>(rows_[next]) == r) {
                ++next;
                continue;
            }
            if (x[r] != 0.0) return false;
        }
    }
    return true;
}

void BlockPasses::project(bool keep_mass_product, Vec1<double> AR, Vec1<double> BR)
{
    const std::size_t nz = X_.rows(), ncz = X_.cols(), mr = rows_.size();
    if (!solved_in_X_ || (held_ && !keep_mass_product)) full();
    // A block that starts on the massed rows alone (M times vectors, unit
    // vectors at unknowns with mass) is held from the first pass on.
    if (!held_ && keep_mass_product && !rows_.empty() && ncz > 0 && zero_off_massed_rows()) {
        block_.resize(2 * mr * ncz);
        gather_rows(X_.data(), nz, rows_, ncz, block_.data());
        held_ = true;
    }
    if (!held_) {
        // X̄ of a full pass after held ones takes the held block's storage,
        // free now and as large on a frame, rather than fresh pages.
        if (solved_.capacity() < nz * ncz && block_.capacity() >= nz * ncz) solved_.swap(block_);
        solved_.resize(nz * ncz);
        pass_projections(m_, X_, keep_mass_product, AR, BR, Mat1<double>(solved_, nz, ncz), !keep_mass_product,
                         sparse_mass_ ? &mass_terms_ : nullptr);
        solved_in_X_ = keep_mass_product;
        return;
    }
    if (ncz == 0) return;
    // block_: the block, then M X̄, both on the massed rows.
    block_.resize(2 * mr * ncz);
    solved_.resize(mr * ncz);
    const Mat1<double> X(block_.data(), mr, ncz), MX(block_.data() + mr * ncz, mr, ncz), S(solved_, mr, ncz);
    numeric::solve_supernodal_block_rows(m_.diag, m_.factor, m_.rpiv, rows_, X, S, m_.threads);
    for (std::size_t c = 0; c < ncz; ++c)
        for (std::size_t i = 0; i < mr; ++i)
            MX.data()[c * mr + i] = m_.mass.data()[rows_[i]] * S.data()[c * mr + i];
    const int nc = static_cast<int>(ncz), mi = static_cast<int>(mr);
    if (nc > CROSS_STRIP) {
        packed_cross_products(X, S, AR, work_);
        packed_cross_products(S, MX, BR, work_);
        return;
    }
    // A block of one strip: both projections from one product, X̄ᵀ (X, M X̄),
    // which reads X̄ once for the two.
    work_.resize(2 * ncz * ncz);
    numeric::blas::gemm('T', 'N', nc, 2 * nc, mi, 1.0, S.data(), mi, block_.data(), mi, 0.0, work_.data(), nc);
    for (int i = 1; i <= nc; ++i)
        for (int j = 1; j <= i; ++j) {
            const auto at = static_cast<std::size_t>(j - 1), col = static_cast<std::size_t>(i - 1);
            AR(packed_index(j, i, nc)) = work_[col * ncz + at];                  // x_iᵀ x̄_j
            BR(packed_index(j, i, nc)) = work_[(ncz + at) * ncz + col];          // x̄_iᵀ M x̄_j
        }
}

void BlockPasses::times_massed(Mat1<const double> Q)
{
    const std::size_t nz = X_.rows(), ncz = X_.cols(), mr = rows_.size();
    if (rows_.empty()) {
        times_small_massed(m_, X_, Q, work_);
        return;
    }
    if (nz == 0 || ncz == 0) return;
    block_.resize(2 * mr * ncz);
    double* MX = block_.data() + mr * ncz;
    if (!held_) gather_rows(X_.data(), nz, rows_, ncz, MX);
    const int nc = static_cast<int>(ncz), mi = static_cast<int>(mr);
    times_small(mi, nc, MX, Q, block_.data());
    held_ = true;
}

void BlockPasses::times_solved(Mat1<const double> Q)
{
    const std::size_t nz = X_.rows(), ncz = X_.cols();
    if (held_ || solved_in_X_) {
        times_small_in_place(full(), Q, solved_);
        return;
    }
    solved_in_X_ = true;
    if (nz == 0 || ncz == 0) return;
    times_small(static_cast<int>(nz), static_cast<int>(ncz), solved_.data(), Q, X_.data());
}

Mat1<double> BlockPasses::full()
{
    if (!solved_in_X_) {
        std::copy_n(solved_.data(), X_.rows() * X_.cols(), X_.data());
        solved_in_X_ = true;
    }
    if (!held_) return X_;
    const std::size_t nz = X_.rows(), ncz = X_.cols();
    std::fill_n(X_.data(), nz * ncz, 0.0);
    scatter_rows(block_.data(), rows_, ncz, X_.data(), nz);
    held_ = false;
    return X_;
}

}  // namespace num
