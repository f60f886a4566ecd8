// numeric/supernodal.cpp
// The numeric side of the supernodal kernel: the left-looking
// factorisation (every supernode gathers the updates of the supernodes
// below it in the tree, each one dense product, then factors its own
// block) and the single solution. The solutions and products of many
// columns at once are in numeric/supernodal_block.cpp.
#include "numeric/supernodal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "numeric/blas.h"

namespace numeric {

namespace {

using std::ptrdiff_t;
using std::size_t;

// A thread's work arrays of the factorisation, grown to the largest
// pattern met and kept: fresh arrays for every factorisation of a run
// would cost page faults on every step.
struct FactorWork {
    std::vector<double> product, scaled;
    std::vector<int> map, head, link, next_row, relative;
};
FactorWork& factor_work()
{
    thread_local FactorWork w;
    return w;
}
std::vector<double>& solve_work(size_t size)
{
    thread_local std::vector<double> s;
    if (s.size() < size) s.resize(size);
    return s;
}

// The columns this wide are factored as one block on the diagonal, the
// rest of the supernode by BLAS-3 calls over them.
constexpr int DIAGONAL_BLOCK = 48;

// Dense LDLᵀ of the kb x kb diagonal block at A (leading dimension ld),
// lower triangle, no pivoting: right-looking, column by column. d and
// rp get the pivots and their reciprocals; A's strict lower triangle gets L.
NUMERIC_WIDE_VECTORS
bool factor_diagonal_block(double* A, int ld, int kb, double* rp, int column0, SkylineFactor& out)
{
    for (int j = 0; j < kb; ++j) {
        double* cj = A + static_cast<ptrdiff_t>(ld) * j;
        const double d = cj[j];
        if (pivot_fails(d, column0 + j, out)) return false;
        const double r = 1.0 / d;
        rp[j] = r;
        // Column j's multipliers, then the trailing lower triangle less
        // l d lᵀ, column by column.
        for (int c = j + 1; c < kb; ++c) {
            const double g = cj[c];          // d l(c)
            double* cc = A + static_cast<ptrdiff_t>(ld) * c;
            const double lc = g * r;
            for (int i = c; i < kb; ++i) cc[i] -= cj[i] * lc;
        }
        for (int i = j + 1; i < kb; ++i) cj[i] *= r;
    }
    return true;
}

// The m x w block of one supernode (leading dimension m), every update
// from other supernodes applied: its LDLᵀ, no pivoting. The diagonal
// blocks of DIAGONAL_BLOCK columns are factored on their own; the rows
// below each by a triangular solve; the columns to its right by one
// product with its scaled columns.
bool factor_block(double* A, int m, int w, double* rp, int column0, std::vector<double>& scaled,
                  SkylineFactor& out)
{
    for (int b0 = 0; b0 < w; b0 += DIAGONAL_BLOCK) {
        const int kb = std::min(DIAGONAL_BLOCK, w - b0), b1 = b0 + kb;
        double* D = A + b0 + static_cast<ptrdiff_t>(m) * b0;
        if (!factor_diagonal_block(D, m, kb, rp + b0, column0 + b0, out)) return false;
        const int below = m - b1;
        if (below <= 0) continue;
        double* B = A + b1 + static_cast<ptrdiff_t>(m) * b0;
        // B := B L⁻ᵀ = L21 D.
        blas::trsm('R', 'L', 'T', 'U', below, kb, 1.0, D, m, B, m);
        // The rows of the columns right of the block keep L21 D for the
        // update; B becomes L21.
        const int right = w - b1;
        if (right > 0) {
            scaled.resize(static_cast<size_t>(right) * kb);
            for (int c = 0; c < kb; ++c)
                std::copy_n(B + static_cast<ptrdiff_t>(m) * c, right, scaled.data() + static_cast<ptrdiff_t>(right) * c);
        }
        for (int c = 0; c < kb; ++c) {
            double* bc = B + static_cast<ptrdiff_t>(m) * c;
            const double r = rp[b0 + c];
            for (int i = 0; i < below; ++i) bc[i] *= r;
        }
        if (right > 0)
            blas::gemm('N', 'T', below, right, kb, -1.0, B, m, scaled.data(), right, 1.0,
                       A + b1 + static_cast<ptrdiff_t>(m) * b1, m);
    }
    return true;
}

}  // namespace

SkylineFactor factor_supernodal(const SupernodalPattern& p, Vec1<double> a_in, Vec1<double> rpiv_in, int threads)
{
    SkylineFactor out;
    const int n = p.n, ns = p.supernodes;
    if (n <= 0) return out;
    const blas::BlasThreads team(threads);
    double* a = a_in.data();
    double* rp = rpiv_in.data();
    FactorWork& wk = factor_work();
    wk.map.resize(static_cast<size_t>(n));
    wk.head.assign(static_cast<size_t>(ns), -1);
    wk.link.resize(static_cast<size_t>(ns));
    wk.next_row.resize(static_cast<size_t>(ns));
    wk.relative.resize(static_cast<size_t>(p.tallest));
    int* map = wk.map.data();
    int* head = wk.head.data();
    int* link = wk.link.data();
    int* next_row = wk.next_row.data();

    for (int J = 0; J < ns; ++J) {
        const int c0 = p.first_column[static_cast<size_t>(J)], w = p.width(J), m = p.height(J);
        const int c1 = c0 + w;   // one past J's last column
        const int* rows_J = p.rows.data() + p.row_start[static_cast<size_t>(J)];
        double* LJ = a + p.value_start[static_cast<size_t>(J)];
        for (int i = 0; i < m; ++i) map[rows_J[i]] = i;

        // The updates of every supernode whose next rows fall in J.
        int K = head[J];
        head[J] = -1;
        while (K >= 0) {
            const int next_K = link[K];
            const int wK = p.width(K), mK = p.height(K);
            const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(K)];
            const double* LK = a + p.value_start[static_cast<size_t>(K)];
            const int p1 = next_row[K];
            int p2 = p1;
            while (p2 < mK && rows_K[p2] < c1) ++p2;
            const int q = p2 - p1, r = mK - p1;
            // W = L_K(rows in J) D_K, then C = L_K(rows from J) Wᵀ.
            wk.scaled.resize(static_cast<size_t>(q) * wK);
            double* W = wk.scaled.data();
            for (int k = 0; k < wK; ++k) {
                const double d = LK[static_cast<ptrdiff_t>(mK) * k + k];
                const double* src = LK + static_cast<ptrdiff_t>(mK) * k + p1;
                double* dst = W + static_cast<ptrdiff_t>(q) * k;
                for (int t = 0; t < q; ++t) dst[t] = src[t] * d;
            }
            wk.product.resize(static_cast<size_t>(r) * q);
            double* C = wk.product.data();
            blas::gemm('N', 'T', r, q, wK, 1.0, LK + p1, mK, W, q, 0.0, C, r);
            int* rel = wk.relative.data();
            for (int i = 0; i < r; ++i) rel[i] = map[rows_K[p1 + i]];
            for (int t = 0; t < q; ++t) {
                double* target = LJ + static_cast<ptrdiff_t>(m) * (rows_K[p1 + t] - c0);
                const double* src = C + static_cast<ptrdiff_t>(r) * t;
                for (int i = t; i < r; ++i) target[rel[i]] -= src[i];
            }
            next_row[K] = p2;
            if (p2 < mK) {
                const int target = p.supernode_of[static_cast<size_t>(rows_K[p2])];
                link[K] = head[target];
                head[target] = K;
            }
            K = next_K;
        }

        if (!factor_block(LJ, m, w, rp + c0, c0 + 1, wk.scaled, out)) {
            out.negative_pivots = 0;
            return out;
        }
        if (w < m) {
            next_row[J] = w;
            const int target = p.supernode_of[static_cast<size_t>(rows_J[w])];
            link[J] = head[target];
            head[target] = J;
        }
    }
    out.negative_pivots = 0;
    for (int k = 0; k < n; ++k)
        if (rp[k] <= 0.0) ++out.negative_pivots;
    return out;
}

// A supernode of this many terms or more goes through BLAS's triangular
// solve and matrix-vector product in the solutions; a smaller one costs
// less by the loops below than by the calls.
constexpr std::int64_t BLAS_SOLVE_TERMS = 8192;

namespace {

// z(j+1 .. m) -= L(j+1 .. m, j) z(j) for the w columns of a supernode's
// block (leading dimension m), four columns a pass: the rows below the
// four take all four multipliers at once.
NUMERIC_WIDE_VECTORS
void forward_block(const double* L, int m, int w, double* z)
{
    int j = 0;
    for (; j + 4 <= w; j += 4) {
        const double* l0 = L + static_cast<ptrdiff_t>(m) * j;
        const double* l1 = l0 + m;
        const double* l2 = l1 + m;
        const double* l3 = l2 + m;
        z[j + 1] -= l0[j + 1] * z[j];
        z[j + 2] -= l0[j + 2] * z[j] + l1[j + 2] * z[j + 1];
        z[j + 3] -= l0[j + 3] * z[j] + l1[j + 3] * z[j + 1] + l2[j + 3] * z[j + 2];
        const double z0 = z[j], z1 = z[j + 1], z2 = z[j + 2], z3 = z[j + 3];
        for (int i = j + 4; i < m; ++i) z[i] -= (l0[i] * z0 + l1[i] * z1) + (l2[i] * z2 + l3[i] * z3);
    }
    for (; j < w; ++j) {
        const double* lj = L + static_cast<ptrdiff_t>(m) * j;
        const double zj = z[j];
        for (int i = j + 1; i < m; ++i) z[i] -= lj[i] * zj;
    }
}

// z(j) -= L(j+1 .. m, j)ᵀ z(j+1 .. m) from the last column to the first,
// four columns a pass: their sums over the rows below the four read z
// once for all four.
NUMERIC_WIDE_VECTORS
void backward_block(const double* L, int m, int w, double* z)
{
    int j = w;
    for (; j >= 4; j -= 4) {
        const int g = j - 4;   // columns g .. g + 3
        const double* l0 = L + static_cast<ptrdiff_t>(m) * g;
        const double* l1 = l0 + m;
        const double* l2 = l1 + m;
        const double* l3 = l2 + m;
        double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
        for (int i = j; i < m; ++i) {
            const double zi = z[i];
            s0 += l0[i] * zi;
            s1 += l1[i] * zi;
            s2 += l2[i] * zi;
            s3 += l3[i] * zi;
        }
        z[g + 3] -= s3;
        z[g + 2] -= s2 + l2[g + 3] * z[g + 3];
        z[g + 1] -= s1 + l1[g + 2] * z[g + 2] + l1[g + 3] * z[g + 3];
        z[g] -= s0 + l0[g + 1] * z[g + 1] + l0[g + 2] * z[g + 2] + l0[g + 3] * z[g + 3];
    }
    for (--j; j >= 0; --j) {
        const double* lj = L + static_cast<ptrdiff_t>(m) * j;
        z[j] -= skyline_dot(lj + j + 1, z + j + 1, m - j - 1);
    }
}

}  // namespace

void solve_supernodal(const SupernodalPattern& p, Vec1<const double> a_in, Vec1<const double> rpiv_in, double* x,
                      double* y)
{
    const int n = p.n, ns = p.supernodes;
    if (n <= 0) return;
    const blas::SerialBlas serial;
    const double* a = a_in.data();
    const double* rp = rpiv_in.data();
    std::vector<double>& zs = solve_work(static_cast<size_t>(p.tallest));
    double* z = zs.data();
    // Forward: z = the supernode's own entries, then each column's
    // multipliers carried down its rows; the rows below go back to x.
    for (int s = 0; s < ns; ++s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s);
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        std::copy_n(x + c0, w, z);
        if (static_cast<std::int64_t>(m) * w >= BLAS_SOLVE_TERMS) {
            blas::trsv('L', 'N', 'U', w, L, m, z, 1);
            blas::gemv('N', m - w, w, -1.0, L + w, m, z, 1, 0.0, z + w, 1);
        } else {
            std::fill(z + w, z + m, 0.0);
            forward_block(L, m, w, z);
        }
        std::copy_n(z, w, x + c0);
        for (int i = w; i < m; ++i) x[rows[i]] += z[i];
    }
    if (y != nullptr) std::copy_n(x, n, y);
    for (int k = 0; k < n; ++k) x[k] *= rp[k];
    // Backward: each column less the product of its multipliers with the
    // solved entries below it.
    for (int s = ns - 1; s >= 0; --s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s);
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        std::copy_n(x + c0, w, z);
        for (int i = w; i < m; ++i) z[i] = x[rows[i]];
        if (static_cast<std::int64_t>(m) * w >= BLAS_SOLVE_TERMS) {
            blas::gemv('T', m - w, w, -1.0, L + w, m, z + w, 1, 1.0, z, 1);
            blas::trsv('L', 'T', 'U', w, L, m, z, 1);
        } else {
            backward_block(L, m, w, z);
        }
        std::copy_n(z, w, x + c0);
    }
}

}  // namespace numeric
