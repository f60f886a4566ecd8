// numeric/supernodal_block.cpp
// The supernodal kernel's solutions and products of many columns at once:
// the block iteration's solutions with its whole subspace and its products
// with K and M, over the factor and pattern of numeric/supernodal.cpp.
#include "numeric/supernodal_block.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <omp.h>

#include "numeric/blas.h"
#include "numeric/team.h"

namespace numeric {

namespace {

using std::ptrdiff_t;
using std::size_t;

// A thread's work arrays of the block solutions, grown to the largest block
// met and kept: a fresh one for every solution of an iteration would cost
// page faults on every pass. The block's rows, a team thread's own rows
// beside them (the calling thread is one of the team), and the sums of the
// groups of subtrees into the shared rows (the calling thread's).
enum class Work { block, team, sums };
std::vector<double>& solve_work(size_t size, Work which = Work::block)
{
    thread_local std::vector<double> s[3];
    std::vector<double>& w = s[static_cast<int>(which)];
    if (w.size() < size) w.resize(size);
    return w;
}

// A supernode of at most this many columns goes through the loops below
// in the block solutions, whatever its height: a frame's separators of 50
// to 130 columns over a few hundred rows take the loops' row-contiguous
// lanes faster than BLAS's products, which pack both operands at every call
// and get so few columns to multiply over (a quarter less time on a
// frame of 6,000 unknowns, no more on one of 20,000). A wider one (a large
// frame's top separators) goes through BLAS's triangular solve and
// products, whose order of the sums the loops do not give: a block
// iteration's convergence test, which lies at the rounding of its
// eigenvalues there, may pass a pass sooner or later in another.
constexpr int LOOP_SOLVE_WIDTH = 128;

}  // namespace

namespace {

// Four or eight doubles of a row of the row-major block, one right-hand
// side each: eight where the core's registers take them (rows of kp
// doubles, kp a multiple of the width, from a 64-byte boundary, so every
// lane is aligned).
typedef double Lane __attribute__((vector_size(32)));
typedef double Lane8 __attribute__((vector_size(64)));

// The row-major block of a block solution: row i (kernel column i) of the
// k right-hand sides at R + i kp, so that a supernode's own rows lie
// together and each row below it is one short contiguous run, instead of
// k terms a column's length apart.
struct RowBlock {
    double* R = nullptr;
    int kp = 0;   // k rounded up to the lane width; the lanes past k hold zeros
    int kb = 0;   // k rounded up to four: the rows of the block BLAS sees
    bool wide = false;   // lanes of eight
    double* T = nullptr;   // kp x tallest: the products of a large supernode
    double* row(int i) const { return R + static_cast<ptrdiff_t>(kp) * i; }
    // Row i where it is one of the supernode's own (never a shared row of a
    // team's top): no test in the loops over its columns.
    double* own(int i) const { return R + static_cast<ptrdiff_t>(kp) * i; }
};

// The block as a thread of a team sees it while it reduces subtrees of the
// elimination tree: what it subtracts from the rows of the shared top of
// the tree (the rows with a slot) goes to rows of
// its own, P, which start at zero and are added to the block when the team
// is done, so that threads never write one row. A type of its own, so that
// one thread's solution pays nothing for the test.
struct TeamBlock : RowBlock {
    const int* slot = nullptr;   // n entries: a shared row's row of P, else -1
    double* P = nullptr;
    // A select rather than a branch: the rows below a subtree's supernode
    // go in and out of the top without a pattern a branch could learn. For
    // a row without a slot the unused address is P's row -1, which the
    // team's work array holds (solve_rows keeps a row spare before P).
    double* row(int i) const
    {
        const int at = slot[i];
        double* const shared = P + static_cast<ptrdiff_t>(kp) * at;
        double* const own_row = RowBlock::row(i);
        return at >= 0 ? shared : own_row;
    }
};

// Row i of the block as lanes of type L.
template <class L, class Block>
[[gnu::always_inline]] inline L* lanes(const Block& b, int i)
{
    return reinterpret_cast<L*>(b.row(i));
}

// Own row i of the supernode being reduced as lanes of type L.
template <class L, class Block>
[[gnu::always_inline]] inline L* own_lanes(const Block& b, int i)
{
    return reinterpret_cast<L*>(b.own(i));
}

// The rows of supernode s, asked from memory while the one before it is
// worked on: they lie anywhere in the block, where the hardware's own
// prefetch does not look, and a small supernode takes less time than their
// loads would.
template <class Block>
void prefetch_rows(const Block& b, const SupernodalPattern& p, int s)
{
    const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
    const int m = p.height(s);
    for (int i = 0; i < m; ++i) {
        const char* r = reinterpret_cast<const char*>(b.row(rows[i]));
        for (int at = 0; at < b.kp * static_cast<int>(sizeof(double)); at += 64) __builtin_prefetch(r + at);
    }
}

template <class L>
constexpr int width = static_cast<int>(sizeof(L) / sizeof(double));

// The loops below take the block's lanes in runs whose sums stay in
// registers: a run of one row's sums is at most RUN doubles (V lanes of
// L), and a sum of many terms runs in two halves, over the even and the
// odd ones, when its run is at most HALVES doubles, so that the additions'
// latency is hidden. Those runs and halves are counted in doubles, not in
// lanes, so that lanes of four and of eight give every right-hand side the
// same sums in the same order: the same result to the bit. The sums of two
// rows at once, one chain each, run four lanes at a time whatever their
// width (eight registers of sums): the order of their additions does not
// depend on the runs.
constexpr int RUN = 32, HALVES = 16;
template <class L>
constexpr int PAIR_RUN = 4 * width<L>;

// The rows below a small supernode (c0, w columns, m rows, block L of
// leading dimension m) from row `from` on, lanes v0 .. v0 + V - 1: each
// row takes the w multipliers in one visit, its V lanes independent sums.
template <class L, int V, class Block>
[[gnu::always_inline]] inline void forward_below(const Block& b, const double* Lf, int m, int end, int w, int c0,
                                                 const int* rows, int from, int v0)
{
    constexpr bool two = V * width<L> <= HALVES;
    for (int i = from; i < end; ++i) {
        L* y = lanes<L>(b, rows[i]) + v0;
        const double* li = Lf + i;
        L t0[V], t1[V];
#pragma GCC unroll 8
        for (int v = 0; v < V; ++v) {
            t0[v] = y[v];
            t1[v] = L{};
        }
        int j = 0;
        if constexpr (two) {
            for (; j + 2 <= w; j += 2) {
                const double l0 = li[static_cast<ptrdiff_t>(m) * j], l1 = li[static_cast<ptrdiff_t>(m) * (j + 1)];
                const L* x0 = own_lanes<L>(b, c0 + j) + v0;
                const L* x1 = own_lanes<L>(b, c0 + j + 1) + v0;
#pragma GCC unroll 8
                for (int v = 0; v < V; ++v) {
                    t0[v] -= l0 * x0[v];
                    t1[v] -= l1 * x1[v];
                }
            }
        }
        for (; j < w; ++j) {
            const double l = li[static_cast<ptrdiff_t>(m) * j];
            const L* x = own_lanes<L>(b, c0 + j) + v0;
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v) t0[v] -= l * x[v];
        }
#pragma GCC unroll 8
        for (int v = 0; v < V; ++v) y[v] = two ? t0[v] + t1[v] : t0[v];
    }
}

// R rows below a small supernode at once, rows[i] .. rows[i + R - 1],
// lanes v0 .. v0 + V - 1: each of the supernode's own rows is read once
// for all R, and each row's sum runs over the columns in order, whatever R.
template <class L, int R, int V, class Block>
[[gnu::always_inline]] inline void forward_below_rows(const Block& b, const double* Lf, int m, int w, int c0,
                                                      const int* rows, int i, int v0)
{
    L* y[R];
    L t[R][V];
#pragma GCC unroll 4
    for (int r = 0; r < R; ++r) {
        y[r] = lanes<L>(b, rows[i + r]) + v0;
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v) t[r][v] = y[r][v];
    }
    const double* li = Lf + i;
    for (int j = 0; j < w; ++j) {
        const double* lij = li + static_cast<ptrdiff_t>(m) * j;
        const L* x = lanes<L>(b, c0 + j) + v0;
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v) {
            const L xv = x[v];
#pragma GCC unroll 4
            for (int r = 0; r < R; ++r) t[r][v] -= lij[r] * xv;
        }
    }
#pragma GCC unroll 4
    for (int r = 0; r < R; ++r)
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v) y[r][v] = t[r][v];
}

// Own row j of a small supernode, lanes v0 .. v0 + V - 1, less its
// multipliers times the rows already solved below it: its own later rows,
// then the rows of the supernodes above.
template <class L, int V, class Block>
[[gnu::always_inline]] inline void backward_row(const Block& b, const double* lj, int m, int j, int c0,
                                                const int* rows, int v0)
{
    constexpr bool two = V * width<L> <= HALVES;
    L* x = lanes<L>(b, c0 + j) + v0;
    L t0[V], t1[V];
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v) {
        t0[v] = x[v];
        t1[v] = L{};
    }
    int i = j + 1;
    if constexpr (two) {
        for (; i + 2 <= m; i += 2) {
            const double l0 = lj[i], l1 = lj[i + 1];
            const L* y0 = lanes<L>(b, rows[i]) + v0;
            const L* y1 = lanes<L>(b, rows[i + 1]) + v0;
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v) {
                t0[v] -= l0 * y0[v];
                t1[v] -= l1 * y1[v];
            }
        }
    }
    for (; i < m; ++i) {
        const double l = lj[i];
        const L* y = lanes<L>(b, rows[i]) + v0;
#pragma GCC unroll 8
        for (int v = 0; v < V; ++v) t0[v] -= l * y[v];
    }
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v) x[v] = two ? t0[v] + t1[v] : t0[v];
}

// Calls f.template operator()<V>(v0) for the q lanes of L in runs of at
// most `doubles` doubles, V lanes from lane v0 each.
template <class L, int doubles, class F>
[[gnu::always_inline]] inline void lane_runs(int q, F&& f)
{
    constexpr int most = doubles / width<L>;
    static_assert(most >= 1 && most <= 8);
    for (int v0 = 0; v0 < q; v0 += most) {
        switch (std::min(most, q - v0)) {
        case 1: f.template operator()<1>(v0); break;
        case 2: if constexpr (most >= 2) f.template operator()<2>(v0); break;
        case 3: if constexpr (most >= 3) f.template operator()<3>(v0); break;
        case 4: if constexpr (most >= 4) f.template operator()<4>(v0); break;
        case 5: if constexpr (most >= 5) f.template operator()<5>(v0); break;
        case 6: if constexpr (most >= 6) f.template operator()<6>(v0); break;
        case 7: if constexpr (most >= 7) f.template operator()<7>(v0); break;
        default: if constexpr (most >= 8) f.template operator()<8>(v0); break;
        }
    }
}

// Own rows j - 1 and j of a small supernode at once, lanes v0 .. v0 + V - 1
// (lj column j, m the leading dimension): both take the rows below row j
// in one visit of each, then row j - 1 takes row j.
template <class L, int V, class Block>
[[gnu::always_inline]] inline void backward_pair(const Block& b, const double* lj, int m, int end, int j, int c0,
                                                 const int* rows, int v0)
{
    const double* lk = lj - m;   // column j - 1
    L* x = lanes<L>(b, c0 + j) + v0;
    L* xk = lanes<L>(b, c0 + j - 1) + v0;
    L t[V], tk[V];
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        t[v] = x[v];
        tk[v] = xk[v];
    }
    for (int i = j + 1; i < end; ++i) {
        const double l = lj[i], lkk = lk[i];
        const L* y = lanes<L>(b, rows[i]) + v0;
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

// Own rows j - 3 .. j of a supernode at once, lanes v0 .. v0 + V - 1 (lj
// column j, m the leading dimension): the four take the rows below row j
// in one visit of each, so that every row loaded serves four sums; then
// row j - 1 takes row j, row j - 2 rows j and j - 1, and row j - 3 rows j,
// j - 1 and j - 2, in that order.
template <class L, int V, class Block>
[[gnu::always_inline]] inline void backward_quad(const Block& b, const double* lj, int m, int end, int j, int c0,
                                                 const int* rows, int v0)
{
    const double* l1 = lj - m;       // column j - 1
    const double* l2 = l1 - m;       // column j - 2
    const double* l3 = l2 - m;       // column j - 3
    L* x0 = lanes<L>(b, c0 + j) + v0;
    L* x1 = lanes<L>(b, c0 + j - 1) + v0;
    L* x2 = lanes<L>(b, c0 + j - 2) + v0;
    L* x3 = lanes<L>(b, c0 + j - 3) + v0;
    L t0[V], t1[V], t2[V], t3[V];
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        t0[v] = x0[v];
        t1[v] = x1[v];
        t2[v] = x2[v];
        t3[v] = x3[v];
    }
    for (int i = j + 1; i < end; ++i) {
        const double a0 = lj[i], a1 = l1[i], a2 = l2[i], a3 = l3[i];
        const L* y = lanes<L>(b, rows[i]) + v0;
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v) {
            const L yv = y[v];
            t0[v] -= a0 * yv;
            t1[v] -= a1 * yv;
            t2[v] -= a2 * yv;
            t3[v] -= a3 * yv;
        }
    }
    const double a10 = l1[j], a20 = l2[j], a21 = l2[j - 1], a30 = l3[j], a31 = l3[j - 1], a32 = l3[j - 2];
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        const L s0 = t0[v];
        const L s1 = t1[v] - a10 * s0;
        const L s2 = (t2[v] - a20 * s0) - a21 * s1;
        x0[v] = s0;
        x1[v] = s1;
        x2[v] = s2;
        x3[v] = ((t3[v] - a30 * s0) - a31 * s1) - a32 * s2;
    }
}

// The runs of four rows at once, in the back substitution and in the
// forward reduction's rows below: sixteen sums in registers of eight
// doubles, eight in registers of four (of which a core without AVX-512 has
// sixteen).
template <class L>
constexpr int QUAD_RUN = width<L> == 8 ? 32 : 8;

// The own rows of a supernode (c0, w columns) in the forward reduction,
// each less its multipliers times the own rows before it, four rows at a
// time, whose sums the registers hold: the four take the rows before the
// first of them in one visit of each, then the later ones of the four the
// earlier ones. Each row's sum runs over the columns in order, as a sweep
// column by column would take it, without storing the row between its
// terms.
template <class L, class Block>
[[gnu::always_inline]] inline void forward_own_rows(const Block& b, const double* Lf, int m, int w, int c0,
                                                    const int* rows)
{
    const int q = b.kp / width<L>;
    int i = 1;
    for (; i + 4 <= w; i += 4) {
        lane_runs<L, PAIR_RUN<L>>(q, [&]<int V>(int v0) [[gnu::always_inline]] {
            forward_below_rows<L, 4, V>(b, Lf, m, i, c0, rows, i, v0);
        });
        for (int r = 1; r < 4; ++r) {
            L* y = own_lanes<L>(b, c0 + i + r);
            for (int j = i; j < i + r; ++j) {
                const double l = Lf[static_cast<ptrdiff_t>(m) * j + i + r];
                const L* x = own_lanes<L>(b, c0 + j);
                for (int v = 0; v < q; ++v) y[v] -= l * x[v];
            }
        }
    }
    for (; i < w; ++i)
        lane_runs<L, PAIR_RUN<L>>(q, [&]<int V>(int v0) [[gnu::always_inline]] {
            forward_below_rows<L, 1, V>(b, Lf, m, i, c0, rows, i, v0);
        });
}

// Forward reduction through a supernode (block Lf of leading dimension
// m): its own rows column by column, then the rows below up to row end - 1
// (end = w: its own rows alone, the rows below left to BLAS).
template <class L, class Block>
[[gnu::always_inline]] inline void forward_rows_of(const Block& b, const double* Lf, int m, int end, int w, int c0,
                                                   const int* rows)
{
    const int q = b.kp / width<L>;
    forward_own_rows<L>(b, Lf, m, w, c0, rows);
    // The rows below four at a time, their sums in registers (runs of
    // QUAD_RUN doubles), then two; an odd last one alone.
    int i = w;
    for (; i + 4 <= end; i += 4)
        lane_runs<L, QUAD_RUN<L>>(q, [&]<int V>(int v0) [[gnu::always_inline]] {
            forward_below_rows<L, 4, V>(b, Lf, m, w, c0, rows, i, v0);
        });
    for (; i + 2 <= end; i += 2)
        lane_runs<L, PAIR_RUN<L>>(q, [&]<int V>(int v0) [[gnu::always_inline]] {
            forward_below_rows<L, 2, V>(b, Lf, m, w, c0, rows, i, v0);
        });
    if (i < end)
        lane_runs<L, RUN>(q, [&]<int V>(int v0) [[gnu::always_inline]] {
            forward_below<L, V>(b, Lf, m, end, w, c0, rows, i, v0);
        });
}

// Back substitution through a supernode from its last column to its first,
// four columns at a time, then two, then one: each own row less its
// multipliers times the rows solved below it, rows j + 1 .. end - 1 of the
// block (its own later rows first; end = w when the rows below were taken
// already).
template <class L>
[[gnu::always_inline]] inline void backward_rows_of(const RowBlock& b, const double* Lf, int m, int end, int w,
                                                    int c0, const int* rows)
{
    const int q = b.kp / width<L>;
    int j = w - 1;
    for (; j >= 3; j -= 4) {
        const double* lj = Lf + static_cast<ptrdiff_t>(m) * j;
        lane_runs<L, QUAD_RUN<L>>(q, [&]<int V>(int v0) [[gnu::always_inline]] {
            backward_quad<L, V>(b, lj, m, end, j, c0, rows, v0);
        });
    }
    for (; j >= 1; j -= 2) {
        const double* lj = Lf + static_cast<ptrdiff_t>(m) * j;
        lane_runs<L, PAIR_RUN<L>>(q, [&]<int V>(int v0) [[gnu::always_inline]] {
            backward_pair<L, V>(b, lj, m, end, j, c0, rows, v0);
        });
    }
    if (j == 0)
        lane_runs<L, RUN>(q, [&]<int V>(int v0) [[gnu::always_inline]] {
            backward_row<L, V>(b, Lf, end, 0, c0, rows, v0);
        });
}

template <class L>
[[gnu::always_inline]] inline void scale_rows_of(const RowBlock& b, int n, const double* rp)
{
    const int q = b.kp / width<L>;
    for (int i = 0; i < n; ++i) {
        L* x = lanes<L>(b, i);
        const double d = rp[i];
        for (int v = 0; v < q; ++v) x[v] *= d;
    }
}

// Each loop in lanes of four for every core and of eight for the AVX-512
// cores; the block says which it was laid out for.
NUMERIC_WIDE_VECTORS
void forward_rows_narrow(const RowBlock& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    forward_rows_of<Lane>(b, L, m, end, w, c0, rows);
}

NUMERIC_WIDE_VECTORS
void forward_rows_narrow(const TeamBlock& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    forward_rows_of<Lane>(b, L, m, end, w, c0, rows);
}

NUMERIC_WIDE_VECTORS
void backward_rows_narrow(const RowBlock& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    backward_rows_of<Lane>(b, L, m, end, w, c0, rows);
}

NUMERIC_WIDE_VECTORS
void scale_rows_narrow(const RowBlock& b, int n, const double* rp)
{
    scale_rows_of<Lane>(b, n, rp);
}

NUMERIC_AVX512_VECTORS
void forward_rows_wide(const RowBlock& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    forward_rows_of<Lane8>(b, L, m, end, w, c0, rows);
}

NUMERIC_AVX512_VECTORS
void forward_rows_wide(const TeamBlock& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    forward_rows_of<Lane8>(b, L, m, end, w, c0, rows);
}

NUMERIC_AVX512_VECTORS
void backward_rows_wide(const RowBlock& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    backward_rows_of<Lane8>(b, L, m, end, w, c0, rows);
}

NUMERIC_AVX512_VECTORS
void scale_rows_wide(const RowBlock& b, int n, const double* rp)
{
    scale_rows_of<Lane8>(b, n, rp);
}

template <class Block>
void forward_rows(const Block& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    if (b.wide)
        forward_rows_wide(b, L, m, end, w, c0, rows);
    else
        forward_rows_narrow(b, L, m, end, w, c0, rows);
}

void backward_rows(const RowBlock& b, const double* L, int m, int end, int w, int c0, const int* rows)
{
    if (b.wide)
        backward_rows_wide(b, L, m, end, w, c0, rows);
    else
        backward_rows_narrow(b, L, m, end, w, c0, rows);
}

void scale_rows(const RowBlock& b, int n, const double* rp)
{
    if (b.wide)
        scale_rows_wide(b, n, rp);
    else
        scale_rows_narrow(b, n, rp);
}

// Where a work array's rows start: its first 64-byte boundary.
double* aligned_rows(std::vector<double>& w)
{
    return w.data() + (8 - (reinterpret_cast<std::uintptr_t>(w.data()) / sizeof(double)) % 8) % 8;
}

// The row block of k columns in the thread's work array: n rows, then the
// products of the large supernodes' rows below (kp x tallest,
// column-major: row-major to the block). Lanes of eight on a core that has
// them, where asked or where the block is wider than four: a block of four
// or fewer fills one lane of four, and lanes of eight would double its
// work.
RowBlock row_block(const SupernodalPattern& p, int k, BlockLanes ask)
{
    const bool wide =
        numeric_avx512_cores() && (ask == BlockLanes::eight || (ask == BlockLanes::automatic && k > 4));
    const int kb = (k + 3) / 4 * 4, kp = wide ? (k + 7) / 8 * 8 : kb;
    std::vector<double>& ws = solve_work((static_cast<size_t>(p.n) + static_cast<size_t>(p.tallest)) * kp + 8);
    RowBlock b;
    b.R = aligned_rows(ws);
    b.kp = kp;
    b.kb = kb;
    b.wide = wide;
    b.T = b.R + static_cast<ptrdiff_t>(p.n) * kp;
    return b;
}

// Forward reduction through supernodes first .. last - 1 in that order.
// A supernode wider than LOOP_SOLVE_WIDTH goes to BLAS, which sees the
// row-major block as its transpose, kb x n column-major (the padding of
// lanes of eight past kb untouched, so that BLAS makes the same calls for
// either width): its own triangle X1 := L11⁻¹ X1 is X1ᵀ := X1ᵀ L11⁻ᵀ, and
// the rows below take X1ᵀ L21ᵀ, X1 its own rows once solved.
template <class Block>
void forward_range(const SupernodalPattern& p, const double* a, const Block& b, int first, int last)
{
    const int kp = b.kp, kb = b.kb;
    for (int s = first; s < last; ++s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s), below = m - w;
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        if (s + 1 < last) prefetch_rows(b, p, s + 1);
        if (w <= LOOP_SOLVE_WIDTH) {
            forward_rows(b, L, m, m, w, c0, rows);
            continue;
        }
        double* X1 = b.R + static_cast<ptrdiff_t>(kp) * c0;
        blas::trsm('R', 'L', 'T', 'U', kb, w, 1.0, L, m, X1, kp);
        if (below <= 0) continue;
        blas::gemm('N', 'T', kb, below, w, 1.0, X1, kp, L + w, m, 0.0, b.T, kp);
        for (int i = 0; i < below; ++i) {
            Lane* y = lanes<Lane>(b, rows[w + i]);
            const Lane* t = reinterpret_cast<const Lane*>(b.T + static_cast<ptrdiff_t>(kp) * i);
            for (int v = 0; v < kb / 4; ++v) y[v] -= t[v];
        }
    }
}

// Back substitution through supernodes last - 1 .. first. A supernode
// wider than LOOP_SOLVE_WIDTH takes the products of the rows below from
// BLAS and its own triangle by the loops, whose sums run across the
// columns: BLAS's triangular solve from the right is slow on so few rows.
void backward_range(const SupernodalPattern& p, const double* a, const RowBlock& b, int first, int last)
{
    const int kp = b.kp, kb = b.kb;
    for (int s = last - 1; s >= first; --s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s), below = m - w;
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        if (s > first) prefetch_rows(b, p, s - 1);
        if (w <= LOOP_SOLVE_WIDTH) {
            backward_rows(b, L, m, m, w, c0, rows);
            continue;
        }
        double* X1 = b.R + static_cast<ptrdiff_t>(kp) * c0;
        if (below > 0) {
            for (int i = 0; i < below; ++i)
                std::copy_n(b.R + static_cast<ptrdiff_t>(kp) * rows[w + i], kp, b.T + static_cast<ptrdiff_t>(kp) * i);
            blas::gemm('N', 'N', kb, w, below, -1.0, b.T, kp, L + w, m, 1.0, X1, kp);
        }
        backward_rows(b, L, m, w, w, c0, rows);
    }
}

// How a team shares out the elimination tree: the top, supernodes that the
// calling thread takes when the team is done (ascending, so that each
// comes after its descendants), and below it whole subtrees, contiguous in
// the postorder, in groups that the threads claim as they come free,
// heaviest first. The top grows from the roots down into the largest
// subtree while that one holds more than a thread's share of the work left
// below the top (the terms, for the multiply-adds), and the subtrees go to
// the groups largest first, each to the group with the least.
struct TreeSplit {
    std::vector<int> top;                                   // supernodes, ascending
    std::vector<std::vector<std::pair<int, int>>> groups;   // a group's subtrees, [first, last)
    std::vector<int> slot;                                  // n: a top column's row among the top's, else -1
    int top_columns = 0, low = 0;                           // the top's columns, the first of them
};

// The top grows no further once it holds this share of the work: beyond
// it the team saves less than the calling thread spends alone.
constexpr double TOP_SHARE = 0.3;

TreeSplit split_tree(const SupernodalPattern& p, int threads, int group_count)
{
    const int ns = p.supernodes;
    std::vector<std::vector<int>> children(static_cast<size_t>(ns) + 1);
    std::vector<int> size(static_cast<size_t>(ns), 1);
    std::vector<double> work(static_cast<size_t>(ns)), own(static_cast<size_t>(ns));
    for (int s = 0; s < ns; ++s) {
        const int up = p.parent[static_cast<size_t>(s)];
        children[static_cast<size_t>(up < 0 ? ns : up)].push_back(s);
        own[static_cast<size_t>(s)] = static_cast<double>(p.value_start[static_cast<size_t>(s) + 1] -
                                                          p.value_start[static_cast<size_t>(s)]);
        work[static_cast<size_t>(s)] += own[static_cast<size_t>(s)];
        if (up >= 0) {
            size[static_cast<size_t>(up)] += size[static_cast<size_t>(s)];
            work[static_cast<size_t>(up)] += work[static_cast<size_t>(s)];
        }
    }
    TreeSplit t;
    std::vector<int> below = children[static_cast<size_t>(ns)];
    double top_work = 0.0, below_work = 0.0;
    for (const int c : below) below_work += work[static_cast<size_t>(c)];
    const double total = below_work;
    for (;;) {
        if (below.empty()) break;
        const auto largest = std::max_element(below.begin(), below.end(), [&](int x, int y) {
            return work[static_cast<size_t>(x)] < work[static_cast<size_t>(y)];
        });
        const int c = *largest;
        if (work[static_cast<size_t>(c)] * threads <= below_work || children[static_cast<size_t>(c)].empty() ||
            top_work > TOP_SHARE * total)
            break;
        below.erase(largest);
        t.top.push_back(c);
        top_work += own[static_cast<size_t>(c)];
        below_work -= own[static_cast<size_t>(c)];
        below.insert(below.end(), children[static_cast<size_t>(c)].begin(), children[static_cast<size_t>(c)].end());
    }
    std::sort(t.top.begin(), t.top.end());
    std::sort(below.begin(), below.end(),
              [&](int x, int y) { return work[static_cast<size_t>(x)] > work[static_cast<size_t>(y)]; });
    t.groups.assign(static_cast<size_t>(group_count), {});
    std::vector<double> load(static_cast<size_t>(group_count), 0.0);
    for (const int c : below) {
        const auto least = static_cast<size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        load[least] += work[static_cast<size_t>(c)];
        t.groups[least].push_back({c - size[static_cast<size_t>(c)] + 1, c + 1});
    }
    for (auto& g : t.groups) std::sort(g.begin(), g.end());
    // The heaviest group first.
    std::vector<int> heavier(static_cast<size_t>(group_count));
    for (int g = 0; g < group_count; ++g) heavier[static_cast<size_t>(g)] = g;
    std::stable_sort(heavier.begin(), heavier.end(),
                     [&](int x, int y) { return load[static_cast<size_t>(x)] > load[static_cast<size_t>(y)]; });
    std::vector<std::vector<std::pair<int, int>>> groups(static_cast<size_t>(group_count));
    for (int g = 0; g < group_count; ++g) groups[static_cast<size_t>(g)] = std::move(t.groups[static_cast<size_t>(heavier[static_cast<size_t>(g)])]);
    t.groups = std::move(groups);
    t.slot.assign(static_cast<size_t>(p.n), -1);
    t.low = p.n;
    for (const int s : t.top) {
        const int c0 = p.first_column[static_cast<size_t>(s)];
        t.low = std::min(t.low, c0);
        for (int c = c0; c < c0 + p.width(s); ++c) t.slot[static_cast<size_t>(c)] = t.top_columns++;
    }
    return t;
}

// Below this many multiply-adds a solution is not shared out: a team's
// start and its sums of the shared rows cost more than it saves.
constexpr double TEAM_WORK = 2.0e6;

// The tree of a solution shared out is split for this many threads, in
// GROUPS groups of subtrees, whatever the team: a team of one takes the
// same groups in turn, so that the solution is the same to the bit on any
// team, and a team one of whose threads runs slow hands its groups on.
constexpr int SPLIT_THREADS = 2;
constexpr int GROUPS = 4;

// The split of the pattern last solved on this thread, with the fields it
// depends on: an iteration solves over one factor's pattern pass after
// pass, and the split and its allocations cost a few per cent of a block
// solution. The
// team reads the calling thread's split while it works on the call.
const TreeSplit& kept_split(const SupernodalPattern& p)
{
    struct Kept {
        int n = -1;
        std::vector<int> first_column, parent;
        std::vector<std::int64_t> value_start;
        TreeSplit split;
    };
    thread_local Kept k;
    if (k.n != p.n || k.parent != p.parent || k.value_start != p.value_start || k.first_column != p.first_column) {
        k.split = split_tree(p, SPLIT_THREADS, GROUPS);
        k.n = p.n;
        k.first_column = p.first_column;
        k.parent = p.parent;
        k.value_start = p.value_start;
    }
    return k.split;
}

// X := A⁻¹ X for the row block b (its padding lanes zero), on a team of up
// to `threads` when the tree splits. The subtrees' sums into the shared
// rows of the top are kept per group and added in the groups' order, and
// every group and top supernode is reduced by the same calls whoever takes
// it: the solution is the same on any team. The team is open (a thread that
// comes too late for the work joins none of it), and every BLAS call runs
// on the thread that makes it: OpenBLAS's own threads wait spinning after
// every call and, on a core another program holds, each call waits for
// them.
void solve_rows(const SupernodalPattern& p, const double* a, const double* rp, const RowBlock& b, int threads)
{
    const int n = p.n, ns = p.supernodes, kp = b.kp;
    const blas::SerialBlas serial;
    static const TreeSplit unsplit;
    threads = std::min(threads, omp_get_thread_limit());
    // The work is counted in k rounded to four for either lane width, so
    // that both share the block out alike.
    const TreeSplit& split = static_cast<double>(p.terms) * b.kb >= TEAM_WORK ? kept_split(p) : unsplit;
    int busy = 0;
    for (const auto& g : split.groups) busy += g.empty() ? 0 : 1;
    if (busy < 2) {
        forward_range(p, a, b, 0, ns);
        scale_rows(b, n, rp);
        backward_range(p, a, b, 0, ns);
        return;
    }
    const auto shared = static_cast<size_t>(split.top_columns) * static_cast<size_t>(kp);
    const int groups = static_cast<int>(split.groups.size());
    // The groups' shared rows after one spare row, so that every group's
    // row -1, which a row select forms and never reads, lies in the array.
    double* sums =
        aligned_rows(solve_work(shared * static_cast<size_t>(groups) + static_cast<size_t>(kp) + 8, Work::sums)) + kp;
    std::atomic<int> next{0};
    run_open_team(threads, [&](const TeamMember&) {
        std::vector<double>& own = solve_work(static_cast<size_t>(p.tallest) * kp + 8, Work::team);
        TeamBlock mine;
        static_cast<RowBlock&>(mine) = b;
        mine.T = aligned_rows(own);
        mine.slot = split.slot.data();
        for (int g = next.fetch_add(1, std::memory_order_relaxed); g < groups;
             g = next.fetch_add(1, std::memory_order_relaxed)) {
            mine.P = sums + shared * static_cast<size_t>(g);
            std::fill_n(mine.P, shared, 0.0);
            for (const auto& [first, last] : split.groups[static_cast<size_t>(g)]) forward_range(p, a, mine, first, last);
        }
    });
    // The shared rows take the groups' sums in the groups' order; then the
    // top, its supernodes in ascending order.
    for (int c = split.low; c < n; ++c) {
        const int at = split.slot[static_cast<size_t>(c)];
        if (at < 0) continue;
        double* r = b.R + static_cast<ptrdiff_t>(kp) * c;
        for (int g = 0; g < groups; ++g) {
            if (split.groups[static_cast<size_t>(g)].empty()) continue;
            const double* sum = sums + shared * static_cast<size_t>(g) + static_cast<size_t>(kp) * static_cast<size_t>(at);
            for (int v = 0; v < kp; ++v) r[v] += sum[v];
        }
    }
    for (const int s : split.top) forward_range(p, a, b, s, s + 1);
    scale_rows(b, n, rp);
    for (auto it = split.top.rbegin(); it != split.top.rend(); ++it) backward_range(p, a, b, *it, *it + 1);
    next.store(0, std::memory_order_relaxed);
    run_open_team(threads, [&](const TeamMember&) {
        std::vector<double>& own = solve_work(static_cast<size_t>(p.tallest) * kp, Work::team);
        RowBlock mine = b;
        mine.T = own.data();
        for (int g = next.fetch_add(1, std::memory_order_relaxed); g < groups;
             g = next.fetch_add(1, std::memory_order_relaxed)) {
            const auto& trees = split.groups[static_cast<size_t>(g)];
            for (auto it = trees.rbegin(); it != trees.rend(); ++it) backward_range(p, a, mine, it->first, it->second);
        }
    });
}

// Four doubles anywhere (8-byte aligned): four terms of a column of B, or
// four of a row of the block.
typedef double Quad __attribute__((vector_size(32), aligned(8)));

// The four doubles at each of from[0 .. 3] into to[0 .. 3] transposed,
// to[d][i] = from[i][d], in registers.
[[gnu::always_inline]] inline void transpose_4x4(const double* const from[4], double* const to[4])
{
    const Quad a0 = *reinterpret_cast<const Quad*>(from[0]), a1 = *reinterpret_cast<const Quad*>(from[1]);
    const Quad a2 = *reinterpret_cast<const Quad*>(from[2]), a3 = *reinterpret_cast<const Quad*>(from[3]);
    const Quad t0 = __builtin_shufflevector(a0, a1, 0, 4, 2, 6), t1 = __builtin_shufflevector(a0, a1, 1, 5, 3, 7);
    const Quad t2 = __builtin_shufflevector(a2, a3, 0, 4, 2, 6), t3 = __builtin_shufflevector(a2, a3, 1, 5, 3, 7);
    *reinterpret_cast<Quad*>(to[0]) = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
    *reinterpret_cast<Quad*>(to[1]) = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
    *reinterpret_cast<Quad*>(to[2]) = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
    *reinterpret_cast<Quad*>(to[3]) = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

// Four unknowns' terms of the k columns of B from bc on (four consecutive
// terms a column, columns ld apart) into the rows r[0 .. 3], four columns
// at a time through a 4 x 4 transpose in registers.
[[gnu::always_inline]] inline void columns_into_rows(const double* bc, size_t ld, double* const r[4], int k)
{
    int c = 0;
    for (; c + 4 <= k; c += 4) {
        const double* col = bc + ld * static_cast<size_t>(c);
        const double* const from[4] = {col, col + ld, col + 2 * ld, col + 3 * ld};
        double* const to[4] = {r[0] + c, r[1] + c, r[2] + c, r[3] + c};
        transpose_4x4(from, to);
    }
    for (; c < k; ++c)
        for (int d = 0; d < 4; ++d) r[d][c] = bc[ld * static_cast<size_t>(c) + static_cast<size_t>(d)];
}

// columns_into_rows the other way: the rows r[0 .. 3] into four
// consecutive terms of each of the k columns from xc on.
[[gnu::always_inline]] inline void rows_into_columns(const double* const r[4], double* xc, size_t ld, int k)
{
    int c = 0;
    for (; c + 4 <= k; c += 4) {
        double* col = xc + ld * static_cast<size_t>(c);
        const double* const from[4] = {r[0] + c, r[1] + c, r[2] + c, r[3] + c};
        double* const to[4] = {col, col + ld, col + 2 * ld, col + 3 * ld};
        transpose_4x4(from, to);
    }
    for (; c < k; ++c)
        for (int d = 0; d < 4; ++d) xc[ld * static_cast<size_t>(c) + static_cast<size_t>(d)] = r[d][c];
}

// The columns of B (n x k, leading dimension ldb, the unknowns' numbering)
// into the rows of the block b (kernel order), the padding lanes zero.
// Four unknowns at a time: each column gives them from one cache line and
// each row takes four columns in one run, where one unknown at a time
// would read every column a line apart per term.
NUMERIC_WIDE_VECTORS
void gather_rows(const SkylineLayout& layout, const RowBlock& b, const double* B, size_t ldb, int n, int k)
{
    int u = 1;
    for (; u + 3 <= n; u += 4) {
        double* r[4];
        for (int d = 0; d < 4; ++d) r[d] = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(u + d) - 1);
        columns_into_rows(B + static_cast<size_t>(u) - 1, ldb, r, k);
        for (int d = 0; d < 4; ++d)
            for (int c = k; c < b.kp; ++c) r[d][c] = 0.0;
    }
    for (; u <= n; ++u) {
        double* r = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(u) - 1);
        for (int c = 0; c < k; ++c) r[c] = B[ldb * static_cast<size_t>(c) + static_cast<size_t>(u) - 1];
        for (int c = k; c < b.kp; ++c) r[c] = 0.0;
    }
}

// The rows of the block b back into the columns of X, as gather_rows.
NUMERIC_WIDE_VECTORS
void scatter_rows(const SkylineLayout& layout, const RowBlock& b, double* X, size_t ldx, int n, int k)
{
    int u = 1;
    for (; u + 3 <= n; u += 4) {
        const double* r[4];
        for (int d = 0; d < 4; ++d) r[d] = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(u + d) - 1);
        rows_into_columns(r, X + static_cast<size_t>(u) - 1, ldx, k);
    }
    for (; u <= n; ++u) {
        const double* r = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(u) - 1);
        for (int c = 0; c < k; ++c) X[ldx * static_cast<size_t>(c) + static_cast<size_t>(u) - 1] = r[c];
    }
}

// The rows of B (rows.size() x k, leading dimension ldb) at the unknowns
// `rows` into the block b, every other row and the padding lanes zero; as
// gather_rows, four of them at a time.
NUMERIC_WIDE_VECTORS
void gather_some_rows(const SkylineLayout& layout, const RowBlock& b, std::span<const int> rows, const double* B,
                      size_t ldb, int n, int k)
{
    const auto count = static_cast<int>(rows.size());
    for (int u = 1, i = 0; u <= n; ++u) {
        if (i < count && rows[static_cast<size_t>(i)] == u - 1) {
            ++i;
            continue;
        }
        std::fill_n(b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(u) - 1), b.kp, 0.0);
    }
    int i = 0;
    for (; i + 3 < count; i += 4) {
        double* r[4];
        for (int d = 0; d < 4; ++d)
            r[d] = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(rows[static_cast<size_t>(i + d)] + 1) - 1);
        columns_into_rows(B + static_cast<size_t>(i), ldb, r, k);
        for (int d = 0; d < 4; ++d)
            for (int c = k; c < b.kp; ++c) r[d][c] = 0.0;
    }
    for (; i < count; ++i) {
        double* r = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(rows[static_cast<size_t>(i)] + 1) - 1);
        for (int c = 0; c < k; ++c) r[c] = B[ldb * static_cast<size_t>(c) + static_cast<size_t>(i)];
        for (int c = k; c < b.kp; ++c) r[c] = 0.0;
    }
}

// The block's rows at the unknowns `rows` into the rows of X, as
// gather_some_rows.
NUMERIC_WIDE_VECTORS
void scatter_some_rows(const SkylineLayout& layout, const RowBlock& b, std::span<const int> rows, double* X,
                       size_t ldx, int k)
{
    const auto count = static_cast<int>(rows.size());
    int i = 0;
    for (; i + 3 < count; i += 4) {
        const double* r[4];
        for (int d = 0; d < 4; ++d)
            r[d] = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(rows[static_cast<size_t>(i + d)] + 1) - 1);
        rows_into_columns(r, X + static_cast<size_t>(i), ldx, k);
    }
    for (; i < count; ++i) {
        const double* r = b.R + static_cast<ptrdiff_t>(b.kp) * (layout.column(rows[static_cast<size_t>(i)] + 1) - 1);
        for (int c = 0; c < k; ++c) X[ldx * static_cast<size_t>(c) + static_cast<size_t>(i)] = r[c];
    }
}

}  // namespace

int block_solution_team() { return std::min({omp_get_max_threads(), omp_get_thread_limit(), 2}); }

TeamBlas::TeamBlas() : blas::BlasThreads(block_solution_team() > 1 ? 1 : std::numeric_limits<int>::max()) {}

void solve_supernodal_block(const SupernodalPattern& p, Vec1<const double> a_in, Vec1<const double> rpiv_in,
                            double* X, int k)
{
    const int n = p.n;
    if (n <= 0 || k <= 0) return;
    if (k == 1) {
        solve_supernodal(p, a_in, rpiv_in, X, nullptr);
        return;
    }
    const RowBlock b = row_block(p, k, BlockLanes::automatic);
    for (int i = 0; i < n; ++i) {
        double* r = b.R + static_cast<ptrdiff_t>(b.kp) * i;
        for (int c = 0; c < k; ++c) r[c] = X[static_cast<ptrdiff_t>(n) * c + i];
        for (int c = k; c < b.kp; ++c) r[c] = 0.0;
    }
    solve_rows(p, a_in.data(), rpiv_in.data(), b, 1);
    for (int c = 0; c < k; ++c) {
        double* xc = X + static_cast<ptrdiff_t>(n) * c;
        for (int i = 0; i < n; ++i) xc[i] = b.R[static_cast<ptrdiff_t>(b.kp) * i + c];
    }
}

void solve_supernodal_block_ordered(const SkylineLayout& layout, Vec1<const double> a_in, Vec1<const double> rpiv_in,
                                    Mat1<const double> B, Mat1<double> X)
{
    solve_supernodal_block_ordered(layout, a_in, rpiv_in, B, X, 1);
}

void solve_supernodal_block_ordered(const SkylineLayout& layout, Vec1<const double> a_in, Vec1<const double> rpiv_in,
                                    Mat1<const double> B, Mat1<double> X, int threads)
{
    solve_supernodal_block_ordered(layout, a_in, rpiv_in, B, X, threads, BlockLanes::automatic);
}

void solve_supernodal_block_ordered(const SkylineLayout& layout, Vec1<const double> a_in, Vec1<const double> rpiv_in,
                                    Mat1<const double> B, Mat1<double> X, int threads, BlockLanes lanes)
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
    const RowBlock b = row_block(p, k, lanes);
    gather_rows(layout, b, B.data(), ldb, n, k);
    solve_rows(p, a_in.data(), rpiv_in.data(), b, threads);
    scatter_rows(layout, b, X.data(), ldx, n, k);
}

void solve_supernodal_block_rows(const SkylineLayout& layout, Vec1<const double> a_in, Vec1<const double> rpiv_in,
                                 std::span<const int> rows, Mat1<const double> B, Mat1<double> X, int threads)
{
    const SupernodalPattern& p = *layout.supernodal();
    const int n = p.n, k = static_cast<int>(B.cols());
    if (n <= 0 || k <= 0 || rows.empty()) return;
    if (k == 1) {
        std::vector<double> x(static_cast<size_t>(n), 0.0);
        for (size_t i = 0; i < rows.size(); ++i) x[static_cast<size_t>(layout.column(rows[i] + 1)) - 1] = B.data()[i];
        solve_supernodal(p, a_in, rpiv_in, x.data(), nullptr);
        for (size_t i = 0; i < rows.size(); ++i) X.data()[i] = x[static_cast<size_t>(layout.column(rows[i] + 1)) - 1];
        return;
    }
    const RowBlock b = row_block(p, k, BlockLanes::automatic);
    gather_some_rows(layout, b, rows, B.data(), B.rows(), n, k);
    solve_rows(p, a_in.data(), rpiv_in.data(), b, threads);
    scatter_some_rows(layout, b, rows, X.data(), X.rows(), k);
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

// A supernode of this many terms or more goes through BLAS in the block
// product, for four columns and more: the loops' sums over its rows wait
// on each other, and already a supernode of a few short columns costs
// more by them than by three calls.
constexpr std::int64_t BLAS_PRODUCT_TERMS = 256;

NUMERIC_WIDE_VECTORS
void supernodal_product_block(const SupernodalPattern& p, Vec1<const double> a_in, const double* X, double* Y,
                              int k)
{
    const int n = p.n;
    if (n <= 0 || k <= 0) return;
    const double* a = a_in.data();
    const auto kk = static_cast<ptrdiff_t>(k);
    std::fill(Y, Y + static_cast<ptrdiff_t>(n) * kk, 0.0);
    std::vector<double> sums(static_cast<size_t>(k)), own, rows_below;
    double* __restrict sum = sums.data();
    const blas::SerialBlas serial;
    for (int s = 0; s < p.supernodes; ++s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s), below = m - w;
        const int* rows = p.rows.data() + p.row_start[static_cast<size_t>(s)];
        const double* L = a + p.value_start[static_cast<size_t>(s)];
        if (static_cast<std::int64_t>(m) * w >= BLAS_PRODUCT_TERMS && k >= 4) {
            // A large supernode through BLAS, the rows of X and Y seen as
            // the columns of k x n matrices: its own rows take X's times
            // the whole symmetric diagonal block (copied out of its lower
            // triangle) and the rows below times the block below it, and
            // the rows below take its own rows times that block.
            const double* Xs = X + c0 * kk;
            double* Ys = Y + c0 * kk;
            own.resize(static_cast<size_t>(w) * static_cast<size_t>(w));
            for (int j = 0; j < w; ++j)
                for (int i = j; i < w; ++i)
                    own[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] =
                        own[static_cast<size_t>(i) * static_cast<size_t>(w) + static_cast<size_t>(j)] =
                            L[static_cast<ptrdiff_t>(m) * j + i];
            blas::gemm('N', 'N', k, w, w, 1.0, Xs, k, own.data(), w, 1.0, Ys, k);
            if (below <= 0) continue;
            rows_below.resize(static_cast<size_t>(below) * static_cast<size_t>(k));
            double* G = rows_below.data();
            for (int i = 0; i < below; ++i) std::copy_n(X + rows[w + i] * kk, k, G + i * kk);
            blas::gemm('N', 'N', k, w, below, 1.0, G, k, L + w, m, 1.0, Ys, k);
            blas::gemm('N', 'T', k, below, w, 1.0, Xs, k, L + w, m, 0.0, G, k);
            for (int i = 0; i < below; ++i) {
                double* __restrict yr = Y + rows[w + i] * kk;
                const double* __restrict t = G + i * kk;
                for (int c = 0; c < k; ++c) yr[c] += t[c];
            }
            continue;
        }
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
