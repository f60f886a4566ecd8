// numeric/supernodal.cpp
// The numeric side of the supernodal kernel: the left-looking
// factorisation (every supernode gathers the updates of the supernodes
// below it in the tree, each one dense product, then factors its own
// block), the solutions and the products.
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

namespace {

// Four doubles of a row of the row-major block (rows of kp doubles, kp a
// multiple of four, from a 32-byte boundary, so every lane is aligned).
typedef double Lane __attribute__((vector_size(32)));

// The row-major block of a block solution: row i (kernel column i) of the
// k right-hand sides at R + i kp, so that a supernode's own rows lie
// together and each row below it is one short contiguous run, instead of
// k terms a column's length apart.
struct RowBlock {
    double* R = nullptr;
    int kp = 0;   // k rounded up to four; the lanes past k hold zeros
    Lane* row(int i) const { return reinterpret_cast<Lane*>(R + static_cast<ptrdiff_t>(kp) * i); }
};

// The rows of supernode s, asked from memory while the one before it is
// worked on: they lie anywhere in the block, where the hardware's own
// prefetch does not look, and a small supernode takes less time than their
// loads would.
void prefetch_rows(const RowBlock& b, const SupernodalPattern& p, int s)
{
    const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
    const int m = p.height(s);
    for (int i = 0; i < m; ++i) {
        const char* r = reinterpret_cast<const char*>(b.row(rows[i]));
        for (int at = 0; at < b.kp * static_cast<int>(sizeof(double)); at += 64) __builtin_prefetch(r + at);
    }
}

// The rows below a small supernode (c0, w columns, m rows, block L of
// leading dimension m) from row `from` on, lanes v0 .. v0 + V - 1: each
// row takes the w multipliers in one visit, its V lanes independent sums
// (two over the even and odd columns when V is small, so that the
// additions' latency is hidden).
template <int V>
[[gnu::always_inline]] inline void forward_below(const RowBlock& b, const double* L, int m, int w, int c0,
                                                 const int* rows, int from, int v0)
{
    constexpr bool two = V <= 4;
    for (int i = from; i < m; ++i) {
        Lane* y = b.row(rows[i]) + v0;
        const double* li = L + i;
        Lane t0[V], t1[V];
#pragma GCC unroll 8
        for (int v = 0; v < V; ++v) {
            t0[v] = y[v];
            t1[v] = Lane{};
        }
        int j = 0;
        if constexpr (two) {
            for (; j + 2 <= w; j += 2) {
                const double l0 = li[static_cast<ptrdiff_t>(m) * j], l1 = li[static_cast<ptrdiff_t>(m) * (j + 1)];
                const Lane* x0 = b.row(c0 + j) + v0;
                const Lane* x1 = b.row(c0 + j + 1) + v0;
#pragma GCC unroll 8
                for (int v = 0; v < V; ++v) {
                    t0[v] -= l0 * x0[v];
                    t1[v] -= l1 * x1[v];
                }
            }
        }
        for (; j < w; ++j) {
            const double l = li[static_cast<ptrdiff_t>(m) * j];
            const Lane* x = b.row(c0 + j) + v0;
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v) t0[v] -= l * x[v];
        }
#pragma GCC unroll 8
        for (int v = 0; v < V; ++v) y[v] = two ? t0[v] + t1[v] : t0[v];
    }
}

// Two rows below a small supernode at once, rows[i] and rows[i + 1], lanes
// v0 .. v0 + V - 1: each of the supernode's own rows is read once for both.
template <int V>
[[gnu::always_inline]] inline void forward_below_pair(const RowBlock& b, const double* L, int m, int w, int c0,
                                                      const int* rows, int i, int v0)
{
    Lane* y0 = b.row(rows[i]) + v0;
    Lane* y1 = b.row(rows[i + 1]) + v0;
    const double* li = L + i;
    Lane t0[V], t1[V];
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        t0[v] = y0[v];
        t1[v] = y1[v];
    }
    for (int j = 0; j < w; ++j) {
        const double l0 = li[static_cast<ptrdiff_t>(m) * j], l1 = li[static_cast<ptrdiff_t>(m) * j + 1];
        const Lane* x = b.row(c0 + j) + v0;
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v) {
            t0[v] -= l0 * x[v];
            t1[v] -= l1 * x[v];
        }
    }
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        y0[v] = t0[v];
        y1[v] = t1[v];
    }
}

// Own row j of a small supernode, lanes v0 .. v0 + V - 1, less its
// multipliers times the rows already solved below it: its own later rows,
// then the rows of the supernodes above.
template <int V>
[[gnu::always_inline]] inline void backward_row(const RowBlock& b, const double* lj, int m, int j, int c0,
                                                const int* rows, int v0)
{
    constexpr bool two = V <= 4;
    Lane* x = b.row(c0 + j) + v0;
    Lane t0[V], t1[V];
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v) {
        t0[v] = x[v];
        t1[v] = Lane{};
    }
    int i = j + 1;
    if constexpr (two) {
        for (; i + 2 <= m; i += 2) {
            const double l0 = lj[i], l1 = lj[i + 1];
            const Lane* y0 = b.row(rows[i]) + v0;
            const Lane* y1 = b.row(rows[i + 1]) + v0;
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v) {
                t0[v] -= l0 * y0[v];
                t1[v] -= l1 * y1[v];
            }
        }
    }
    for (; i < m; ++i) {
        const double l = lj[i];
        const Lane* y = b.row(rows[i]) + v0;
#pragma GCC unroll 8
        for (int v = 0; v < V; ++v) t0[v] -= l * y[v];
    }
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v) x[v] = two ? t0[v] + t1[v] : t0[v];
}

// Calls f.template operator()<V>(v0) for the lanes in runs of at most
// eight: the sums of a run stay in registers.
template <class F>
[[gnu::always_inline]] inline void lane_runs(int q, F&& f)
{
    for (int v0 = 0; v0 < q; v0 += 8) {
        switch (std::min(8, q - v0)) {
        case 1: f.template operator()<1>(v0); break;
        case 2: f.template operator()<2>(v0); break;
        case 3: f.template operator()<3>(v0); break;
        case 4: f.template operator()<4>(v0); break;
        case 5: f.template operator()<5>(v0); break;
        case 6: f.template operator()<6>(v0); break;
        case 7: f.template operator()<7>(v0); break;
        default: f.template operator()<8>(v0); break;
        }
    }
}

// The same in runs of at most four, for sums of two rows at once.
template <class F>
[[gnu::always_inline]] inline void lane_runs_of_four(int q, F&& f)
{
    for (int v0 = 0; v0 < q; v0 += 4) {
        switch (std::min(4, q - v0)) {
        case 1: f.template operator()<1>(v0); break;
        case 2: f.template operator()<2>(v0); break;
        case 3: f.template operator()<3>(v0); break;
        default: f.template operator()<4>(v0); break;
        }
    }
}

// Own rows j - 1 and j of a small supernode at once, lanes v0 .. v0 + V - 1
// (lj column j, m the leading dimension): both take the rows below row j
// in one visit of each, then row j - 1 takes row j.
template <int V>
[[gnu::always_inline]] inline void backward_pair(const RowBlock& b, const double* lj, int m, int end, int j, int c0,
                                                 const int* rows, int v0)
{
    const double* lk = lj - m;   // column j - 1
    Lane* x = b.row(c0 + j) + v0;
    Lane* xk = b.row(c0 + j - 1) + v0;
    Lane t[V], tk[V];
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        t[v] = x[v];
        tk[v] = xk[v];
    }
    for (int i = j + 1; i < end; ++i) {
        const double l = lj[i], lkk = lk[i];
        const Lane* y = b.row(rows[i]) + v0;
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v) {
            t[v] -= l * y[v];
            tk[v] -= lkk * y[v];
        }
    }
    const double ljk = lk[j];
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        x[v] = t[v];
        xk[v] = tk[v] - ljk * t[v];
    }
}

// Forward reduction through a small supernode: its own rows column by
// column, then the rows below.
NUMERIC_WIDE_VECTORS
void forward_rows(const RowBlock& b, const double* L, int m, int w, int c0, const int* rows)
{
    const int q = b.kp / 4;
    for (int j = 0; j < w; ++j) {
        const Lane* xj = b.row(c0 + j);
        for (int i = j + 1; i < w; ++i) {
            const double l = L[static_cast<ptrdiff_t>(m) * j + i];
            Lane* y = b.row(c0 + i);
            for (int v = 0; v < q; ++v) y[v] -= l * xj[v];
        }
    }
    // The rows below two at a time; an odd last one alone.
    int i = w;
    for (; i + 2 <= m; i += 2)
        lane_runs_of_four(q, [&]<int V>(int v0) { forward_below_pair<V>(b, L, m, w, c0, rows, i, v0); });
    if (i < m) lane_runs(q, [&]<int V>(int v0) { forward_below<V>(b, L, m, w, c0, rows, i, v0); });
}

// Back substitution through a supernode from its last column to its first,
// two columns at a time: each own row less its multipliers times the rows
// solved below it, rows j + 1 .. end - 1 of the block (its own later rows
// first; end = w when the rows below were taken already).
NUMERIC_WIDE_VECTORS
void backward_rows(const RowBlock& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    const int q = b.kp / 4;
    int j = w - 1;
    for (; j >= 1; j -= 2) {
        const double* lj = L + static_cast<ptrdiff_t>(m) * j;
        lane_runs_of_four(q, [&]<int V>(int v0) { backward_pair<V>(b, lj, m, end, j, c0, rows, v0); });
    }
    if (j == 0) lane_runs(q, [&]<int V>(int v0) { backward_row<V>(b, L, end, 0, c0, rows, v0); });
}

NUMERIC_WIDE_VECTORS
void scale_rows(const RowBlock& b, int n, const double* rp)
{
    const int q = b.kp / 4;
    for (int i = 0; i < n; ++i) {
        Lane* x = b.row(i);
        const double d = rp[i];
        for (int v = 0; v < q; ++v) x[v] *= d;
    }
}

// The row block of k columns, kp = k rounded up to four, in the thread's
// work array: n rows, then the products of the large supernodes' rows
// below (kp x tallest, column-major: row-major to the block).
RowBlock row_block(const SupernodalPattern& p, int k)
{
    const int kp = (k + 3) / 4 * 4;
    std::vector<double>& ws = solve_work((static_cast<size_t>(p.n) + static_cast<size_t>(p.tallest)) * kp + 4);
    return RowBlock{ws.data() + (4 - (reinterpret_cast<std::uintptr_t>(ws.data()) / sizeof(double)) % 4) % 4, kp};
}

// X := A⁻¹ X for the row block b (its padding lanes zero).
void solve_rows(const SupernodalPattern& p, const double* a, const double* rp, const RowBlock& b)
{
    const int n = p.n, ns = p.supernodes, kp = b.kp;
    const blas::SerialBlas serial;
    double* T = b.R + static_cast<ptrdiff_t>(n) * kp;
    // A large supernode goes to BLAS, which sees the row-major block as its
    // transpose, kp x n column-major: X1 := L11⁻¹ X1 is X1ᵀ := X1ᵀ L11⁻ᵀ,
    // and the rows below take X1ᵀ L21ᵀ. Back, its rows take the products of
    // the rows below from BLAS and its own triangle by the loops, whose
    // sums run across the columns: BLAS's triangular solve from the right
    // is slow on so few rows.
    for (int s = 0; s < ns; ++s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s), below = m - w;
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        if (s + 1 < ns) prefetch_rows(b, p, s + 1);
        if (static_cast<std::int64_t>(m) * w < BLAS_SOLVE_TERMS) {
            forward_rows(b, L, m, w, c0, rows);
            continue;
        }
        double* X1 = b.R + static_cast<ptrdiff_t>(kp) * c0;
        blas::trsm('R', 'L', 'T', 'U', kp, w, 1.0, L, m, X1, kp);
        if (below <= 0) continue;
        blas::gemm('N', 'T', kp, below, w, 1.0, X1, kp, L + w, m, 0.0, T, kp);
        for (int i = 0; i < below; ++i) {
            Lane* y = b.row(rows[w + i]);
            const Lane* t = reinterpret_cast<const Lane*>(T + static_cast<ptrdiff_t>(kp) * i);
            for (int v = 0; v < kp / 4; ++v) y[v] -= t[v];
        }
    }
    scale_rows(b, n, rp);
    for (int s = ns - 1; s >= 0; --s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s), below = m - w;
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        if (s > 0) prefetch_rows(b, p, s - 1);
        if (static_cast<std::int64_t>(m) * w < BLAS_SOLVE_TERMS) {
            backward_rows(b, L, m, m, w, c0, rows);
            continue;
        }
        double* X1 = b.R + static_cast<ptrdiff_t>(kp) * c0;
        if (below > 0) {
            for (int i = 0; i < below; ++i)
                std::copy_n(b.R + static_cast<ptrdiff_t>(kp) * rows[w + i], kp, T + static_cast<ptrdiff_t>(kp) * i);
            blas::gemm('N', 'N', kp, w, below, -1.0, T, kp, L + w, m, 1.0, X1, kp);
        }
        backward_rows(b, L, m, w, w, c0, rows);
    }
}

}  // namespace

void solve_supernodal_block(const SupernodalPattern& p, Vec1<const double> a_in, Vec1<const double> rpiv_in,
                            double* X, int k)
{
    const int n = p.n;
    if (n <= 0 || k <= 0) return;
    if (k == 1) {
        solve_supernodal(p, a_in, rpiv_in, X, nullptr);
        return;
    }
    const RowBlock b = row_block(p, k);
    for (int i = 0; i < n; ++i) {
        double* r = b.R + static_cast<ptrdiff_t>(b.kp) * i;
        for (int c = 0; c < k; ++c) r[c] = X[static_cast<ptrdiff_t>(n) * c + i];
        for (int c = k; c < b.kp; ++c) r[c] = 0.0;
    }
    solve_rows(p, a_in.data(), rpiv_in.data(), b);
    for (int c = 0; c < k; ++c) {
        double* xc = X + static_cast<ptrdiff_t>(n) * c;
        for (int i = 0; i < n; ++i) xc[i] = b.R[static_cast<ptrdiff_t>(b.kp) * i + c];
    }
}

void solve_supernodal_block_ordered(const SkylineLayout& layout, Vec1<const double> a_in, Vec1<const double> rpiv_in,
                                    Mat1<const double> B, Mat1<double> X)
{
    const SupernodalPattern& p = *layout.supernodal();
    const int n = p.n, k = static_cast<int>(B.cols());
    if (n <= 0 || k <= 0) return;
    const size_t ldb = B.rows(), ldx = X.rows();
    if (k == 1) {
        std::vector<double> x(static_cast<size_t>(n));
        for (int u = 1; u <= n; ++u) x[static_cast<size_t>(layout.column(u)) - 1] = B.data()[u - 1];
        solve_supernodal(p, a_in, rpiv_in, x.data(), nullptr);
        for (int u = 1; u <= n; ++u) X.data()[u - 1] = x[static_cast<size_t>(layout.column(u)) - 1];
        return;
    }
    const RowBlock b = row_block(p, k);
    for (int u = 1; u <= n; ++u) {
        double* r = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(u) - 1);
        for (int c = 0; c < k; ++c) r[c] = B.data()[ldb * static_cast<size_t>(c) + static_cast<size_t>(u) - 1];
        for (int c = k; c < b.kp; ++c) r[c] = 0.0;
    }
    solve_rows(p, a_in.data(), rpiv_in.data(), b);
    for (int u = 1; u <= n; ++u) {
        const double* r = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(u) - 1);
        for (int c = 0; c < k; ++c) X.data()[ldx * static_cast<size_t>(c) + static_cast<size_t>(u) - 1] = r[c];
    }
}

NUMERIC_WIDE_VECTORS
void supernodal_product(const SupernodalPattern& p, Vec1<const double> a_in, const double* x, double* y)
{
    const int n = p.n;
    if (n <= 0) return;
    const double* a = a_in.data();
    std::fill(y, y + n, 0.0);
    for (int s = 0; s < p.supernodes; ++s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s);
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        for (int j = 0; j < w; ++j) {
            const double* lj = L + static_cast<ptrdiff_t>(m) * j;
            const double xj = x[c0 + j];
            double sum = lj[j] * xj;
            for (int i = j + 1; i < w; ++i) {
                y[c0 + i] += lj[i] * xj;
                sum += lj[i] * x[c0 + i];
            }
            for (int i = w; i < m; ++i) {
                const int r = rows[i];
                y[r] += lj[i] * xj;
                sum += lj[i] * x[r];
            }
            y[c0 + j] += sum;
        }
    }
}

NUMERIC_WIDE_VECTORS
void supernodal_product_block(const SupernodalPattern& p, Vec1<const double> a_in, const double* X, double* Y,
                              int k)
{
    const int n = p.n;
    if (n <= 0 || k <= 0) return;
    const double* a = a_in.data();
    const auto kk = static_cast<ptrdiff_t>(k);
    std::fill(Y, Y + static_cast<ptrdiff_t>(n) * kk, 0.0);
    std::vector<double> sums(static_cast<size_t>(k));
    double* __restrict sum = sums.data();
    for (int s = 0; s < p.supernodes; ++s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s);
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        for (int j = 0; j < w; ++j) {
            const double* lj = L + static_cast<ptrdiff_t>(m) * j;
            const double* __restrict xj = X + (c0 + j) * kk;
            for (int c = 0; c < k; ++c) sum[c] = lj[j] * xj[c];
            for (int i = j + 1; i < m; ++i) {
                const int r = rows[i];
                const double l = lj[i];
                const double* __restrict xr = X + r * kk;
                double* __restrict yr = Y + r * kk;
                for (int c = 0; c < k; ++c) {
                    yr[c] += l * xj[c];
                    sum[c] += l * xr[c];
                }
            }
            double* __restrict yj = Y + (c0 + j) * kk;
            for (int c = 0; c < k; ++c) yj[c] += sum[c];
        }
    }
}

}  // namespace numeric
