// numeric/supernodal.cpp
// The numeric side of the supernodal kernel: the left-looking
// factorisation (every supernode gathers the updates of the supernodes
// below it in the tree, each one dense product, then factors its own
// block; a team shares the tree's independent subtrees, then the
// supernodes above them) and the single solution. The solutions and
// products of many columns at once are in numeric/supernodal_block.cpp.
#include "numeric/supernodal.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "numeric/blas.h"
#include "numeric/team.h"

namespace numeric {

namespace {

using std::ptrdiff_t;
using std::size_t;

// A thread's work arrays of the factorisation, grown to the largest
// pattern met and kept: fresh arrays for every factorisation of a run
// would cost page faults on every step.
struct FactorWork {
    // top_scaled: the team's S of the panel open above the subtrees, apart
    // from panel_scaled, which the thread's own subtrees grow and move.
    // top_products, top_places: the products of a top supernode's updates
    // and their rows' places, kept by the team's first member for all.
    std::vector<double> product, scaled, panel_scaled, top_scaled, column_work, top_products;
    std::vector<int> map, head, link, next_row, relative, run, top_places;
};
FactorWork& factor_work()
{
    thread_local FactorWork w;
    return w;
}
// v holds at least `size` reals. Grown, never shrunk: every caller writes
// the terms it then reads, and a vector cut down and grown again would
// clear the regrown part first, as much work again as the product that
// overwrites it.
void grow(std::vector<double>& v, size_t size)
{
    if (v.size() < size) v.resize(size);
}
std::vector<double>& solve_work(size_t size)
{
    thread_local std::vector<double> s;
    grow(s, size);
    return s;
}

// The columns this wide are factored as one block on the diagonal, the
// rest of a panel by BLAS-3 calls over them.
constexpr int DIAGONAL_BLOCK = 48;

// A wide supernode is factored panel by panel, left-looking: each panel of
// this many columns takes the updates of all the columns left of it in one
// product, whose inner dimension grows with the supernode (a product of
// inner dimension DIAGONAL_BLOCK runs far below BLAS's peak).
constexpr int PANEL = 192;
// The lower triangle of a product is computed in halves down to squares of
// this many columns: their upper triangles are all the products compute in
// vain, where one product of the whole square would compute its upper
// triangle as well.
constexpr int STRIP = 32;
// A team's chunks of the rows below a panel hold at least this many rows.
constexpr int ROW_CHUNK = 64;
// A top supernode's updates whose products together hold no more reals
// than this are computed apart, each by one thread, before the chunks of
// columns subtract them: a chunk computing its own pieces of the products
// would read again the rows below its columns of every update that crosses
// into the next chunk, and the small updates of a shell's separators
// cross many.
constexpr size_t PRODUCTS_APART = size_t{1} << 22;

// C := alpha A Bᵀ + beta C for the lower triangle of the square C
// (n x n, leading dimension ldc: the terms i >= j), A and B n x k: halves
// split until they are no wider than STRIP, each lower half of the square
// one product, so that only the leaves compute terms above the diagonal.
void gemm_triangle(int n, int k, double alpha, const double* A, int lda, const double* B, int ldb, double beta,
                   double* C, int ldc)
{
    if (n <= STRIP) {
        blas::chain_gemm('T', n, n, k, alpha, A, lda, B, ldb, beta, C, ldc);
        return;
    }
    // An even split: a product of an odd count of columns takes its last
    // one apart (chain_gemm).
    const int h = n / 2 / 2 * 2;
    gemm_triangle(h, k, alpha, A, lda, B, ldb, beta, C, ldc);
    blas::chain_gemm('T', n - h, h, k, alpha, A + h, lda, B, ldb, beta, C + h, ldc);
    gemm_triangle(n - h, k, alpha, A + h, lda, B + h, ldb, beta, C + h + static_cast<ptrdiff_t>(ldc) * h, ldc);
}

// C := alpha A Bᵀ + beta C for the lower trapezoid of C (rows x cols,
// rows >= cols, leading dimension ldc: the terms i >= j), A rows x k,
// B cols x k: the rows below the square in one product, the square's
// lower triangle by gemm_triangle. Terms above the diagonal near it are
// computed too and must be free to take them.
void gemm_lower(int rows, int cols, int k, double alpha, const double* A, int lda, const double* B, int ldb,
                double beta, double* C, int ldc)
{
    if (rows > cols) {
        blas::chain_gemm('T', rows - cols, cols, k, alpha, A + cols, lda, B, ldb, beta, C + cols, ldc);
    }
    gemm_triangle(cols, k, alpha, A, lda, B, ldb, beta, C, ldc);
}

// Rows lo .. lo + rows - 1 of the lower trapezoid of C := alpha A Bᵀ +
// beta C (q columns: the terms i >= j), A and C given from the band's
// first row (leading dimensions lda, ldc), B q x k: the columns left of the
// band's first row in one product, the rest by gemm_lower. The band of all
// the rows is gemm_lower's.
void gemm_band(int lo, int rows, int q, int k, double alpha, const double* A, int lda, const double* B, int ldb,
               double beta, double* C, int ldc)
{
    const int cols = std::min(q, lo + rows), left = std::min(lo, cols);
    if (left > 0) blas::chain_gemm('T', rows, left, k, alpha, A, lda, B, ldb, beta, C, ldc);
    if (left < cols)
        gemm_lower(rows, cols - left, k, alpha, A, lda, B + left, ldb, beta, C + static_cast<ptrdiff_t>(ldc) * left,
                   ldc);
}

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

// A share [begin, end) of a range.
struct Share {
    int begin, end;
};

// The team a routine below runs on: member `id` of `size` of one
// run_team (size 1: the caller alone, no barriers).
using Team = TeamMember;

// Band `part` of `parts` of the rows of the lower trapezoid of `rows` rows
// and `cols` columns (row i holds min(i + 1, cols) terms): the bands hold
// equal shares of the terms.
Share band_of(int rows, int cols, int part, int parts)
{
    const auto terms = [cols](long long x) {   // in the first x rows
        const long long t = std::min<long long>(x, cols);
        return t * (t + 1) / 2 + (x - t) * cols;
    };
    const auto row_at = [&](int id) {   // the first row past id shares' terms
        if (id <= 0) return 0;
        if (id >= parts) return rows;
        const long long goal = terms(rows) * id / parts;
        int lo = 0, hi = rows;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (terms(mid) < goal) lo = mid + 1;
            else hi = mid;
        }
        return lo;
    };
    return {row_at(part), row_at(part + 1)};
}

// A team's panel update is shared out in this many bands a thread, claimed
// as the threads come free: a thread slowed for a while takes fewer.
constexpr int BANDS_PER_THREAD = 4;

// S = L(panel rows, left) D of a panel of pw columns from column p0 of the
// block A (leading dimension m): the left columns k0 .. k1 - 1 of it,
// into S (pw x p0, leading dimension pw).
void scale_left(const double* A, int m, int p0, int pw, int k0, int k1, double* S)
{
    for (int k = k0; k < k1; ++k) {
        const double* lk = A + static_cast<ptrdiff_t>(m) * k;
        const double d = lk[k];
        double* sk = S + static_cast<ptrdiff_t>(pw) * k;
        for (int t = 0; t < pw; ++t) sk[t] = lk[p0 + t] * d;
    }
}

// The pw x pw diagonal block of the panel at P (leading dimension m, its
// pivots' reciprocals to rp, its first column column0), right-looking in
// blocks of DIAGONAL_BLOCK columns: each block by the loops, the panel's
// columns right of it less its update by BLAS-3 calls. done(b1) is told
// each time the columns before b1 are final (the multipliers of the rows
// below them can then be formed). false at a failed pivot.
template <class Done>
bool factor_panel_diagonal(double* P, int m, int pw, double* rp, int column0, std::vector<double>& scaled,
                           SkylineFactor& out, Done done)
{
    for (int b0 = 0; b0 < pw; b0 += DIAGONAL_BLOCK) {
        const int kb = std::min(DIAGONAL_BLOCK, pw - b0), b1 = b0 + kb, right = pw - b1;
        double* D = P + b0 + static_cast<ptrdiff_t>(m) * b0;
        if (!factor_diagonal_block(D, m, kb, rp + b0, column0 + b0, out)) return false;
        if (right <= 0) continue;
        // B := B L⁻ᵀ = L21 D, kept scaled for the update, then L21.
        double* B = P + b1 + static_cast<ptrdiff_t>(m) * b0;
        blas::trsm('R', 'L', 'T', 'U', right, kb, 1.0, D, m, B, m);
        grow(scaled, static_cast<size_t>(right) * kb);
        for (int c = 0; c < kb; ++c) {
            double* bc = B + static_cast<ptrdiff_t>(m) * c;
            std::copy_n(bc, right, scaled.data() + static_cast<ptrdiff_t>(right) * c);
            const double r = rp[b0 + c];
            for (int i = 0; i < right; ++i) bc[i] *= r;
        }
        done(b1);
        gemm_triangle(right, kb, -1.0, B, m, scaled.data(), right, 1.0, P + b1 + static_cast<ptrdiff_t>(m) * b1, m);
    }
    return true;
}

// The nr rows below a panel's diagonal block, at B (leading dimension m;
// the panel at P, pw columns, its pivots' reciprocals rp): L21 = A21 L11⁻ᵀ
// D⁻¹, right-looking DIAGONAL_BLOCK columns at a time: X := B(block)
// L(block)⁻ᵀ = L21 D, kept for the columns right of it, then L21; those
// columns less X L(right, block)ᵀ. ready(b1) returns once the diagonal
// block's columns before b1 are final, false if it failed (then nothing
// more is done). A team takes the rows in chunks as soon as the blocks are
// final, one thread all of them in one piece: each row's sums are the same
// either way, so the team's factor is one thread's to the bit.
template <class Ready>
void solve_rows_below(const double* P, int m, int pw, double* B, int nr, const double* rp,
                      std::vector<double>& scaled, Ready ready)
{
    if (pw > DIAGONAL_BLOCK) grow(scaled, static_cast<size_t>(nr) * DIAGONAL_BLOCK);
    for (int b0 = 0; b0 < pw; b0 += DIAGONAL_BLOCK) {
        const int kb = std::min(DIAGONAL_BLOCK, pw - b0), b1 = b0 + kb, right = pw - b1;
        if (!ready(b1)) return;
        double* Bb = B + static_cast<ptrdiff_t>(m) * b0;
        blas::trsm('R', 'L', 'T', 'U', nr, kb, 1.0, P + b0 + static_cast<ptrdiff_t>(m) * b0, m, Bb, m);
        // X is kept only for columns right of the block.
        for (int c = 0; c < kb; ++c) {
            double* bc = Bb + static_cast<ptrdiff_t>(m) * c;
            if (right > 0) std::copy_n(bc, nr, scaled.data() + static_cast<ptrdiff_t>(nr) * c);
            const double r = rp[b0 + c];
            for (int i = 0; i < nr; ++i) bc[i] *= r;
        }
        if (right > 0)
            blas::chain_gemm('T', nr, right, kb, -1.0, scaled.data(), nr, P + b1 + static_cast<ptrdiff_t>(m) * b0, m,
                             1.0, B + static_cast<ptrdiff_t>(m) * b1, m);
    }
}

// The m x w block of one supernode (leading dimension m), every update
// from other supernodes applied: its LDLᵀ, no pivoting, PANEL columns at a
// time, left-looking, on the calling thread. Each panel first takes, in
// one product, the updates of every column left of it, L(panel and below,
// left) D L(panel, left)ᵀ; its pw x pw diagonal block is then factored
// (factor_panel_diagonal), and the rows below by one triangular solve and
// the scaling by 1 / d. The team's form is factor_top's.
bool factor_block(double* A, int m, int w, double* rp, int column0, std::vector<double>& scaled,
                  std::vector<double>& panel_scaled, SkylineFactor& out)
{
    if (w > PANEL) grow(panel_scaled, static_cast<size_t>(PANEL) * w);
    for (int p0 = 0; p0 < w; p0 += PANEL) {
        const int pw = std::min(PANEL, w - p0), below = m - p0 - pw;
        double* P = A + p0 + static_cast<ptrdiff_t>(m) * p0;
        if (p0 > 0) {
            double* S = panel_scaled.data();
            scale_left(A, m, p0, pw, 0, p0, S);
            gemm_band(0, pw + below, pw, p0, -1.0, A + p0, m, S, pw, 1.0, P, m);
        }
        if (!factor_panel_diagonal(P, m, pw, rp + p0, column0 + p0, scaled, out, [](int) {})) return false;
        if (below > 0) solve_rows_below(P, m, pw, P + pw, below, rp + p0, scaled, [](int) { return true; });
    }
    return true;
}

// The update C (r x q, lower trapezoid, leading dimension r) of one
// supernode's rows `rows` into the block LJ (leading dimension m, first
// column c0) of its ancestor: row i of C goes to LJ's row rel[i], column t
// to LJ's column rows[t] - c0. The rows of C fall on runs of consecutive
// rows of LJ (a node's freedoms at least, often whole supernodes' rows):
// each run is one contiguous subtraction instead of a scatter term by term.
// C's leading dimension is ldc (r when 0). run: r + 1 ints of scratch.
NUMERIC_WIDE_VECTORS
void scatter_update(double* LJ, int m, int c0, const int* rows, const double* C, int r, int q, const int* rel,
                    int* run, int ldc = 0)
{
    if (ldc == 0) ldc = r;
    int runs = 0;
    for (int i = 0; i < r; ++i)
        if (i == 0 || rel[i] != rel[i - 1] + 1) run[runs++] = i;
    run[runs] = r;
    int g = 0;
    for (int t = 0; t < q; ++t) {
        while (run[g + 1] <= t) ++g;
        double* target = LJ + static_cast<ptrdiff_t>(m) * (rows[t] - c0);
        const double* src = C + static_cast<ptrdiff_t>(ldc) * t;
        for (int h = g; h < runs; ++h) {
            const int a = std::max(run[h], t), b = run[h + 1];
            double* __restrict tg = target + rel[a] - a;
            const double* __restrict sc = src;
            for (int i = a; i < b; ++i) tg[i] -= sc[i];
        }
    }
}

}  // namespace

namespace {

// The supernode of K's row at position at.
int target_of(const SupernodalPattern& p, int K, int at)
{
    return p.supernode_of[static_cast<size_t>(p.rows[static_cast<size_t>(p.row_start[static_cast<size_t>(K)] + at)])];
}

// The lists of the left-looking factorisation, shared by every thread:
// head[J] the first supernode whose next rows fall in J, link[K] the one
// after K, next_row[K] the position of K's first row not yet applied.
struct Lists {
    int* head;
    int* link;
    int* next_row;
    // K goes on the list of the supernode of its row at position at.
    void push(const SupernodalPattern& p, int K, int at) const
    {
        next_row[K] = at;
        const int target = target_of(p, K, at);
        link[K] = head[target];
        head[target] = K;
    }
};

// J's rows in the calling thread's map: map[row] = its position in J.
void map_rows(const SupernodalPattern& p, int J, int* map)
{
    const int* rows_J = p.rows.data() + p.row_start[static_cast<size_t>(J)];
    for (int i = 0, m = p.height(J); i < m; ++i) map[rows_J[i]] = i;
}

// The product of supernode K's rows at positions from .. mK - 1 with its
// rows at from .. to - 1, columns of J (J's rows in the thread's map):
// W = L(from .. to - 1) D, C = alpha L(from .. mK - 1) Wᵀ (r x q, leading
// dimension r = mK - from, its lower trapezoid), and the places of C's rows
// in J's block, rel (r ints). L is K's m x w block at LK, D its pivots
// d[k * d_step].
void update_product(const SupernodalPattern& p, const double* LK, const double* d, int d_step, int K, int from,
                    int to, double alpha, double* C, int* rel, FactorWork& wk)
{
    const int q = to - from;
    const int wK = p.width(K), mK = p.height(K), r = mK - from;
    const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(K)];
    grow(wk.scaled, static_cast<size_t>(q) * wK);
    double* W = wk.scaled.data();
    for (int k = 0; k < wK; ++k) {
        const double dk = d[static_cast<ptrdiff_t>(d_step) * k];
        const double* src = LK + static_cast<ptrdiff_t>(mK) * k + from;
        double* dst = W + static_cast<ptrdiff_t>(q) * k;
        for (int t = 0; t < q; ++t) dst[t] = src[t] * dk;
    }
    gemm_lower(r, q, wK, alpha, LK + from, mK, W, q, 0.0, C, r);
    const int* map = wk.map.data();
    for (int i = 0; i < r; ++i) rel[i] = map[rows_K[from + i]];
}

// update_product, C subtracted from J's block at `target` (the pattern's
// terms).
void update_into(const SupernodalPattern& p, const double* LK, const double* d, int d_step, int K, int J, int from,
                 int to, double alpha, double* target, FactorWork& wk)
{
    const int q = to - from;
    if (q <= 0) return;
    const int r = p.height(K) - from;
    grow(wk.product, static_cast<size_t>(r) * q);
    double* C = wk.product.data();
    int* rel = wk.relative.data();
    update_product(p, LK, d, d_step, K, from, to, alpha, C, rel, wk);
    const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(K)];
    scatter_update(target + p.value_start[static_cast<size_t>(J)], p.height(J), p.first_column[static_cast<size_t>(J)],
                   rows_K + from, C, r, q, rel, wk.run.data());
}

// The update of supernode K into the columns of J that K's rows at
// positions from .. to - 1 are (J's rows in the thread's map):
// W = L_K(from .. to - 1) D_K, C = L_K(from .. mK - 1) Wᵀ, C scattered
// into J. The factor's diagonal holds D.
void apply_update(const SupernodalPattern& p, double* a, int K, int J, int from, int to, FactorWork& wk)
{
    const double* LK = a + p.value_start[static_cast<size_t>(K)];
    update_into(p, LK, LK, p.height(K) + 1, K, J, from, to, 1.0, a, wk);
}

// The end of K's rows in J (columns below c1): the position past them.
int rows_end(const SupernodalPattern& p, int K, int from, int c1)
{
    const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(K)];
    const int mK = p.height(K);
    int to = from;
    while (to < mK && rows_K[to] < c1) ++to;
    return to;
}

// A supernode K left off the list of a supernode past a subtree, while
// the subtree's supernode J was factored.
struct Deferred {
    int J, K;
};

// Supernode J on the calling thread alone: the updates of its list, its
// block, and J onto the list of its first row below; a supernode whose
// next rows fall in a supernode past `last` is left off that list, its
// next_row set, and goes to `deferred` in the order one thread would have
// put it on (for the caller to put on in that order, so that every
// supernode takes its updates in one thread's order). False on a failed
// pivot (out says where).
bool factor_one(const SupernodalPattern& p, int J, double* a, double* rp, const Lists& lists, FactorWork& wk,
                int last, SkylineFactor& out, std::vector<Deferred>* deferred = nullptr)
{
    const auto onward = [&](int K, int at) {
        if (target_of(p, K, at) <= last) lists.push(p, K, at);
        else if (deferred != nullptr) deferred->push_back({J, K});
    };
    const int c0 = p.first_column[static_cast<size_t>(J)], w = p.width(J), m = p.height(J);
    map_rows(p, J, wk.map.data());
    int K = lists.head[J];
    lists.head[J] = -1;
    while (K >= 0) {
        const int next_K = lists.link[K];
        const int from = lists.next_row[K], to = rows_end(p, K, from, c0 + w);
        apply_update(p, a, K, J, from, to, wk);
        lists.next_row[K] = to;
        if (to < p.height(K)) onward(K, to);
        K = next_K;
    }
    if (!factor_block(a + p.value_start[static_cast<size_t>(J)], m, w, rp + c0, c0 + 1, wk.scaled, wk.panel_scaled,
                      out))
        return false;
    lists.next_row[J] = w;
    if (w < m) onward(J, w);
    return true;
}

// The calling thread's work arrays, sized for the pattern.
FactorWork& sized_work(const SupernodalPattern& p)
{
    FactorWork& wk = factor_work();
    wk.map.resize(static_cast<size_t>(p.n));
    wk.relative.resize(static_cast<size_t>(p.tallest));
    wk.run.resize(static_cast<size_t>(p.tallest) + 1);
    return wk;
}

// The subtrees are split until the heaviest holds no more than this share
// of the work per thread. Every split moves a subtree's root to the top,
// where the team gains less than on the subtrees (its supernodes shared by
// columns and rows, the subtrees each on one thread); the tasks are taken
// heaviest first, so the lighter ones still even out a heavy one.
constexpr double SUBTREE_SHARE = 0.8;

// The elimination tree cut for a team: independent subtrees (each a run
// of consecutive supernodes, the tree being postordered), heaviest first,
// and the supernodes above them, factored by the whole team one at a time.
struct TreeCut {
    std::vector<int> first, root;   // subtree k: supernodes first[k] .. root[k]
    std::vector<int> top;           // ascending
};

TreeCut cut_tree(const SupernodalPattern& p, int threads)
{
    const int ns = p.supernodes;
    std::vector<double> work(static_cast<size_t>(ns), 0.0);
    std::vector<int> first(static_cast<size_t>(ns));
    // The children of s: child[s], then sibling[] after each, ascending.
    std::vector<int> child(static_cast<size_t>(ns), -1), sibling(static_cast<size_t>(ns), -1);
    std::vector<int> roots;
    double total = 0.0;
    for (int s = 0; s < ns; ++s) {
        const int w = p.width(s), m = p.height(s);
        for (int j = 0; j < w; ++j) {
            const double below = m - j - 1;
            work[static_cast<size_t>(s)] += below * (below + 3.0) / 2.0;
        }
        first[static_cast<size_t>(s)] = s;
        total += work[static_cast<size_t>(s)];
    }
    for (int s = ns - 1; s >= 0; --s) {
        const int up = p.parent[static_cast<size_t>(s)];
        if (up < 0) continue;
        sibling[static_cast<size_t>(s)] = child[static_cast<size_t>(up)];
        child[static_cast<size_t>(up)] = s;
    }
    for (int s = 0; s < ns; ++s) {
        const int up = p.parent[static_cast<size_t>(s)];
        if (up < 0) {
            roots.push_back(s);
            continue;
        }
        work[static_cast<size_t>(up)] += work[static_cast<size_t>(s)];
        first[static_cast<size_t>(up)] = std::min(first[static_cast<size_t>(up)], first[static_cast<size_t>(s)]);
    }
    // work[s] is now its subtree's. Split the heaviest subtree while it
    // holds more than its share and has children.
    std::vector<int> open = roots;
    auto heavier = [&](int x, int y) { return work[static_cast<size_t>(x)] < work[static_cast<size_t>(y)]; };
    std::make_heap(open.begin(), open.end(), heavier);
    TreeCut cut;
    const double limit = SUBTREE_SHARE * total / threads;
    while (!open.empty()) {
        const int s = open.front();
        if (work[static_cast<size_t>(s)] <= limit || child[static_cast<size_t>(s)] < 0) break;
        std::pop_heap(open.begin(), open.end(), heavier);
        open.pop_back();
        cut.top.push_back(s);
        for (int c = child[static_cast<size_t>(s)]; c >= 0; c = sibling[static_cast<size_t>(c)]) {
            open.push_back(c);
            std::push_heap(open.begin(), open.end(), heavier);
        }
    }
    std::sort_heap(open.begin(), open.end(), heavier);
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        cut.first.push_back(first[static_cast<size_t>(*it)]);
        cut.root.push_back(*it);
    }
    std::sort(cut.top.begin(), cut.top.end());
    return cut;
}

// One update of a top supernode J: supernode K, whose rows at positions
// from .. to - 1 are columns of J.
struct TopUpdate {
    int K, from, to;
    size_t product_at = 0, place_at = 0;   // where its product and its rows' places are kept (products apart)
};

// One step of the team's work above the subtrees, in the order every
// member walks them: the updates of a top supernode (items: chunks of its
// columns), then each panel of its block (items: the bands of the panel's
// update; rows: the chunks of its rows below). The first member opens a
// step once its data is in place and takes its items too; the others claim
// what is left. Each step has counters of its own, never reused within a
// factorisation, so a member that comes late finds every item of a step
// long done taken and moves on without waiting: nobody waits for a member
// that has not claimed work, only for work claimed and not finished.
struct Step {
    std::atomic<int> claimed{0}, done{0};           // items
    std::atomic<int> ready{0}, failed{0};           // the diagonal block's columns final; a failed pivot
    std::atomic<int> rows_claimed{0}, rows_done{0};
    int items = 0, rows = 0;
    bool apart = false;   // an update step whose products are items, its chunks rows (TopTeam)
};

// Takes the items of `count` one at a time as work(k) until none is left,
// counting each done (and waking a waiter), also one that throws: whoever
// waits for the items is not left waiting, and the exception reaches the
// team's caller.
template <class Do>
void claim_items(std::atomic<int>& claimed, std::atomic<int>& done, int count, Do work)
{
    struct Counted {
        std::atomic<int>& done;
        ~Counted()
        {
            done.fetch_add(1, std::memory_order_acq_rel);
            done.notify_all();
        }
    };
    for (int k = claimed.fetch_add(1, std::memory_order_relaxed); k < count;
         k = claimed.fetch_add(1, std::memory_order_relaxed)) {
        const Counted counted{done};
        work(k);
    }
}

// What the team shares above the subtrees. `size` is the team asked for:
// every share's bounds follow from it alone, whoever takes them.
struct TopTeam {
    int size = 1;
    std::unique_ptr<Step[]> steps;
    std::atomic<int> opened{-1};   // the last step the first member opened (INT_MAX: stopped)
    std::vector<TopUpdate> updates;
    std::vector<int> bounds;       // the chunks' columns of the open update step
    double* panel_scaled = nullptr;   // PANEL x the widest top supernode: S of the open panel (the lead's top_scaled)
    // An update step whose products are apart (Step::apart) computes them
    // one item an update, into products and places (at product_at and
    // place_at), and then subtracts them by the chunks of columns (the
    // step's rows).
    double* products = nullptr;
    int* places = nullptr;
    // The subtrees' supernodes left off the top's lists, in one thread's
    // order (ascending J); the lead puts those of every J below a top
    // supernode on before it takes that supernode's list.
    std::vector<Deferred> deferred;
    size_t next_deferred = 0;
};
constexpr int STOPPED = std::numeric_limits<int>::max();

// The steps of the top supernodes: one for the updates and one a panel.
int step_count(const SupernodalPattern& p, const std::vector<int>& top)
{
    int steps = 0;
    for (const int J : top) steps += 1 + (p.width(J) + PANEL - 1) / PANEL;
    return steps;
}

// The rows below a panel in chunks of a quarter of a member's share, no
// fewer rows than ROW_CHUNK (a product of fewer rows runs well below
// BLAS's peak), a multiple of 8 (the kernels' tiles).
int row_chunk(int below, int size)
{
    return (std::max(ROW_CHUNK, (below + 4 * size - 1) / (4 * size)) + 7) / 8 * 8;
}

// Chunk k of the rows below panel P (pw columns, leading dimension m), each
// block of its columns as soon as the diagonal block's columns before its
// end are final (solve_rows_below). Gives up when the diagonal block failed.
void factor_row_chunk(double* P, int m, int pw, int below, int chunk, int k, const double* rp, Step& step,
                      std::vector<double>& scaled)
{
    const int r0 = k * chunk, nr = std::min(chunk, below - r0);
    solve_rows_below(P, m, pw, P + pw + r0, nr, rp, scaled, [&](int b1) {
        team_wait_for(step.ready, b1);
        return step.failed.load(std::memory_order_acquire) == 0;
    });
}

// The top of the tree by the team, supernode by supernode (team.steps in
// step_count's order), walked by every member: the first (lead) builds each
// supernode's list of updates and the chunks of its columns, opens each
// step and takes its items, factors each panel's diagonal block, and waits
// for the items the others claimed; the others take what is left. The
// updates go out by chunks of J's columns (each chunk takes every update
// to its columns in the list's order, so no two threads write one term),
// each update's product first computed whole by one thread where the
// products fit in PRODUCTS_APART; a panel's update by
// bands of rows of equal work; its rows below right-looking in chunks of
// rows, each block of DIAGONAL_BLOCK columns as soon as the lead has its
// multipliers, which is faster than one triangular solve of the panel's
// width and lets the others start while the lead factors. The bounds are
// the same in every run, and every term's sums are one thread's, so the
// factor is one thread's to the bit. false (on the lead) at a
// failed pivot, in out.
bool factor_top_team(const SupernodalPattern& p, const std::vector<int>& top, double* a, double* rp,
                     const Lists& lists, TopTeam& team, bool lead, SkylineFactor& out)
{
    FactorWork& wk = sized_work(p);
    int at = 0;   // the step
    const auto open = [&](int step) { team_publish(team.opened, step); };
    const auto wait_open = [&](int step) {
        team_wait_for(team.opened, step);
        return team.opened.load(std::memory_order_acquire) != STOPPED;
    };
    for (const int J : top) {
        const int c0 = p.first_column[static_cast<size_t>(J)], w = p.width(J), m = p.height(J);
        Step& up = team.steps[static_cast<size_t>(at)];
        if (lead) {
            // The list, and the chunks of J's columns: each column's work is
            // the rows below it of every update that reaches it, and STRIP
            // rows more (the squares of the products' triangles and the
            // fixed costs of a column's product and scatter, which weigh
            // most on the short columns at the right), times the update's
            // width, the product's inner dimension. Each chunk holds half a
            // member's share of the work left, and no less than an eighth
            // of a member's share of the whole: the first chunks are large,
            // and those the threads finish on small.
            for (; team.next_deferred < team.deferred.size() && team.deferred[team.next_deferred].J < J;
                 ++team.next_deferred) {
                const int K = team.deferred[team.next_deferred].K;
                lists.push(p, K, lists.next_row[K]);
            }
            std::vector<TopUpdate>& updates = team.updates;
            updates.clear();
            for (int K = lists.head[J]; K >= 0; K = lists.link[K]) {
                const int from = lists.next_row[K];
                updates.push_back({K, from, rows_end(p, K, from, c0 + w)});
            }
            lists.head[J] = -1;
            size_t held = 0, places = 0;
            for (TopUpdate& u : updates) {
                u.product_at = held;
                u.place_at = places;
                const size_t r = static_cast<size_t>(p.height(u.K) - u.from);
                held += r * static_cast<size_t>(u.to - u.from);
                places += r;
            }
            up.apart = held <= PRODUCTS_APART;
            std::vector<double>& work = wk.column_work;
            work.assign(static_cast<size_t>(w) + 1, 0.0);
            for (const TopUpdate& u : updates) {
                const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(u.K)];
                const int mK = p.height(u.K);
                // The product's dimension and the scatter's term, or the
                // scatter's alone where the products are apart.
                const double wK = up.apart ? 1.0 : p.width(u.K) + 1.0;
                for (int r = u.from; r < u.to; ++r) work[static_cast<size_t>(rows_K[r] - c0)] += wK * (mK - r + STRIP);
            }
            double total = 0.0;
            for (int j = 0; j < w; ++j) total += work[static_cast<size_t>(j)];
            std::vector<int>& bounds = team.bounds;
            bounds.assign(1, 0);
            const double least = total / (8.0 * team.size);
            double done = 0.0, sum = 0.0;
            for (int j = 0; j + 1 < w; ++j) {
                sum += work[static_cast<size_t>(j)];
                if (sum - done >= std::max((total - done) / (2.0 * team.size), least) && sum < total) {
                    bounds.push_back(j + 1);
                    done = sum;
                }
            }
            bounds.push_back(w);
            if (up.apart) {
                if (wk.top_products.size() < held) wk.top_products.resize(held);
                if (wk.top_places.size() < places) wk.top_places.resize(places);
                team.products = wk.top_products.data();
                team.places = wk.top_places.data();
                up.items = static_cast<int>(updates.size());
                up.rows = static_cast<int>(bounds.size()) - 1;
            } else {
                up.items = static_cast<int>(bounds.size()) - 1;
                up.rows = 0;
            }
            open(at);
        } else if (!wait_open(at)) {
            return true;
        }
        bool mapped = false;
        const auto mapped_rows = [&] {
            if (!mapped) map_rows(p, J, wk.map.data());
            mapped = true;
        };
        // Columns j0 .. j1 - 1 of J: update u's rows a0 .. a1 - 1 (positions
        // in u.K).
        const auto columns_of = [&](const TopUpdate& u, int j0, int j1) {
            const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(u.K)];
            const int a0 = static_cast<int>(std::lower_bound(rows_K + u.from, rows_K + u.to, c0 + j0) - rows_K);
            const int a1 = static_cast<int>(std::lower_bound(rows_K + a0, rows_K + u.to, c0 + j1) - rows_K);
            return Share{a0, a1};
        };
        if (up.apart) {
            claim_items(up.claimed, up.done, up.items, [&](int k) {
                mapped_rows();
                const TopUpdate& u = team.updates[static_cast<size_t>(k)];
                const double* LK = a + p.value_start[static_cast<size_t>(u.K)];
                update_product(p, LK, LK, p.height(u.K) + 1, u.K, u.from, u.to, 1.0, team.products + u.product_at,
                               team.places + u.place_at, wk);
            });
            // Every product in place before any chunk subtracts one.
            team_wait_for(up.done, up.items);
            claim_items(up.rows_claimed, up.rows_done, up.rows, [&](int c) {
                const int j0 = team.bounds[static_cast<size_t>(c)], j1 = team.bounds[static_cast<size_t>(c) + 1];
                double* LJ = a + p.value_start[static_cast<size_t>(J)];
                for (const TopUpdate& u : team.updates) {
                    const Share cols = columns_of(u, j0, j1);
                    if (cols.end <= cols.begin) continue;
                    // The product's columns ta .. tb - 1, from their
                    // diagonal row ta down (the trapezoid's terms).
                    const int r = p.height(u.K) - u.from, ta = cols.begin - u.from, tb = cols.end - u.from;
                    const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(u.K)];
                    scatter_update(LJ, m, c0, rows_K + cols.begin,
                                   team.products + u.product_at + ta + static_cast<size_t>(r) * ta, r - ta, tb - ta,
                                   team.places + u.place_at + ta, wk.run.data(), r);
                }
            });
        } else {
            claim_items(up.claimed, up.done, up.items, [&](int c) {
                mapped_rows();
                const int j0 = team.bounds[static_cast<size_t>(c)], j1 = team.bounds[static_cast<size_t>(c) + 1];
                for (const TopUpdate& u : team.updates) {
                    const Share cols = columns_of(u, j0, j1);
                    apply_update(p, a, u.K, J, cols.begin, cols.end, wk);
                }
            });
        }
        ++at;
        if (lead) {
            team_wait_for(up.done, up.items);
            team_wait_for(up.rows_done, up.rows);
            for (const TopUpdate& u : team.updates) {
                lists.next_row[u.K] = u.to;
                if (u.to < p.height(u.K)) lists.push(p, u.K, u.to);
            }
        }
        // J's block, panel by panel.
        double* A = a + p.value_start[static_cast<size_t>(J)];
        for (int p0 = 0; p0 < w; p0 += PANEL, ++at) {
            const int pw = std::min(PANEL, w - p0), below = m - p0 - pw;
            double* P = A + p0 + static_cast<ptrdiff_t>(m) * p0;
            Step& step = team.steps[static_cast<size_t>(at)];
            const int chunk = row_chunk(below, team.size);
            if (lead) {
                if (p0 > 0) scale_left(A, m, p0, pw, 0, p0, team.panel_scaled);
                step.items = p0 > 0 ? BANDS_PER_THREAD * team.size : 0;
                step.rows = below > 0 ? (below + chunk - 1) / chunk : 0;
                open(at);
            } else if (!wait_open(at)) {
                return true;
            }
            const int bands = step.items;
            claim_items(step.claimed, step.done, bands, [&](int k) {
                const Share rows = band_of(pw + below, pw, k, bands);
                if (rows.end > rows.begin)
                    gemm_band(rows.begin, rows.end - rows.begin, pw, p0, -1.0, A + p0 + rows.begin, m,
                              team.panel_scaled, pw, 1.0, P + rows.begin, m);
            });
            if (lead) {
                team_wait_for(step.done, bands);
                const bool ok = factor_panel_diagonal(P, m, pw, rp + c0 + p0, c0 + 1 + p0, wk.scaled, out,
                                                      [&](int b1) { team_publish(step.ready, b1); });
                if (!ok) {
                    step.failed.store(1, std::memory_order_release);
                    team_publish(step.ready, pw);
                    team_publish(team.opened, STOPPED);
                    return false;
                }
                team_publish(step.ready, pw);
            }
            claim_items(step.rows_claimed, step.rows_done, step.rows, [&](int k) {
                factor_row_chunk(P, m, pw, below, chunk, k, rp + c0 + p0, step, wk.scaled);
            });
            if (lead) team_wait_for(step.rows_done, step.rows);
        }
        if (lead) {
            lists.next_row[J] = w;
            if (w < m) lists.push(p, J, w);
        }
    }
    return true;
}

}  // namespace

SkylineFactor factor_supernodal(const SupernodalPattern& p, Vec1<double> a_in, Vec1<double> rpiv_in, int threads)
{
    SkylineFactor out;
    const int n = p.n, ns = p.supernodes;
    if (n <= 0) return out;
    double* a = a_in.data();
    double* rp = rpiv_in.data();
    FactorWork& wk = sized_work(p);
    wk.head.assign(static_cast<size_t>(ns), -1);
    wk.link.resize(static_cast<size_t>(ns));
    wk.next_row.resize(static_cast<size_t>(ns));
    const Lists lists{wk.head.data(), wk.link.data(), wk.next_row.data()};
    const int team_size = p.flops < SUPERNODAL_TEAM_FLOPS ? 1 : std::max(threads, 1);
    // The BLAS on the caller's thread (and on each of the team's): the team
    // shares the large supernodes itself.
    const blas::SerialBlas serial;

    if (team_size == 1) {
        for (int J = 0; J < ns; ++J)
            if (!factor_one(p, J, a, rp, lists, wk, ns, out)) {
                out.negative_pivots = 0;
                return out;
            }
    } else {
        // The subtrees as tasks, each on one thread; a supernode whose next
        // rows fall above its subtree goes on its target's list after them
        // all, in the order of the supernodes. Then the top of the tree, by
        // the whole team. A failed pivot: the first in the order of the
        // supernodes, as one thread would meet it.
        const TreeCut cut = cut_tree(p, team_size);
        const int subtrees = static_cast<int>(cut.root.size());
        std::vector<SkylineFactor> outcome(cut.root.size());
        std::vector<std::vector<Deferred>> deferred(cut.root.size());
        TopTeam top;
        top.size = team_size;
        const int steps = step_count(p, cut.top);
        top.steps = std::make_unique<Step[]>(static_cast<size_t>(steps));
        int widest = 0;
        for (const int J : cut.top) widest = std::max(widest, p.width(J));
        grow(wk.top_scaled, static_cast<size_t>(PANEL) * widest);
        top.panel_scaled = wk.top_scaled.data();
        bool stop = false, failed = false;
        // The subtrees are claimed heaviest first as the threads come free;
        // a member that joins after they are all taken goes straight on to
        // the top, and one that never joins is waited for nowhere.
        std::atomic<int> next_subtree{0}, subtrees_done{0};
        const auto subtree = [&](int k) {
            FactorWork& tw = sized_work(p);
            const auto at = static_cast<size_t>(k);
            for (int J = cut.first[at]; J <= cut.root[at]; ++J)
                if (!factor_one(p, J, a, rp, lists, tw, cut.root[at], outcome[at], &deferred[at])) break;
        };
        run_open_team(team_size, [&](const Team& member) {
            if (member.id != 0) {
                claim_items(next_subtree, subtrees_done, subtrees, subtree);
                factor_top_team(p, cut.top, a, rp, lists, top, false, out);
                return;
            }
            try {
                claim_items(next_subtree, subtrees_done, subtrees, subtree);
                team_wait_for(subtrees_done, subtrees);
                for (const SkylineFactor& o : outcome)
                    if (o.status != SkylineStatus::factored && (!stop || o.column < out.column)) {
                        out = o;
                        stop = true;
                    }
                if (stop) {
                    team_publish(top.opened, STOPPED);
                    return;
                }
                // The subtrees are runs of consecutive supernodes: theirs
                // in the order of their first supernodes are in one
                // thread's order.
                std::vector<int> by_first(cut.root.size());
                for (size_t k = 0; k < by_first.size(); ++k) by_first[k] = static_cast<int>(k);
                std::sort(by_first.begin(), by_first.end(), [&](int x, int y) {
                    return cut.first[static_cast<size_t>(x)] < cut.first[static_cast<size_t>(y)];
                });
                for (const int k : by_first) {
                    const std::vector<Deferred>& d = deferred[static_cast<size_t>(k)];
                    top.deferred.insert(top.deferred.end(), d.begin(), d.end());
                }
                if (!factor_top_team(p, cut.top, a, rp, lists, top, true, out)) failed = true;
            } catch (...) {
                // The others may wait on a step the lead will not finish:
                // every step is given up, and the team ends.
                for (int k = 0; k < steps; ++k) {
                    top.steps[static_cast<size_t>(k)].failed.store(1, std::memory_order_release);
                    team_publish(top.steps[static_cast<size_t>(k)].ready, STOPPED);
                }
                team_publish(top.opened, STOPPED);
                throw;
            }
        });
        if (failed || stop) {
            out.negative_pivots = 0;
            return out;
        }
    }
    out.negative_pivots = 0;
    for (int k = 0; k < n; ++k)
        if (rp[k] <= 0.0) ++out.negative_pivots;
    return out;
}

// The single solution takes every supernode by the loops below: on one core
// they stream the factor faster than BLAS-2 calls.

namespace {

// z(j+1 .. m) -= L(j+1 .. m, j) z(j) for the w columns of a supernode's
// block (leading dimension m), eight columns a pass, then four, then one:
// the rows below a pass take all its multipliers at once, so that z is
// read and written once for eight columns of the factor rather than once
// for four (the factor streams from memory, z from the first cache).
NUMERIC_WIDE_VECTORS
void forward_block(const double* L, int m, int w, double* z)
{
    int j = 0;
    for (; j + 8 <= w; j += 8) {
        const double* l0 = L + static_cast<ptrdiff_t>(m) * j;
        const double *l1 = l0 + m, *l2 = l1 + m, *l3 = l2 + m, *l4 = l3 + m, *l5 = l4 + m, *l6 = l5 + m, *l7 = l6 + m;
        // The pass's own eight as two passes of four: the first four's
        // triangle, their multipliers carried into the second four, the
        // second four's triangle. Short chains of dependent sums, where
        // one triangle of eight would make each of its terms wait on all
        // before it (a small supernode's time is mostly its triangles).
        z[j + 1] -= l0[j + 1] * z[j];
        z[j + 2] -= l0[j + 2] * z[j] + l1[j + 2] * z[j + 1];
        z[j + 3] -= l0[j + 3] * z[j] + l1[j + 3] * z[j + 1] + l2[j + 3] * z[j + 2];
        const double z0 = z[j], z1 = z[j + 1], z2 = z[j + 2], z3 = z[j + 3];
        for (int i = j + 4; i < j + 8; ++i) z[i] -= (l0[i] * z0 + l1[i] * z1) + (l2[i] * z2 + l3[i] * z3);
        z[j + 5] -= l4[j + 5] * z[j + 4];
        z[j + 6] -= l4[j + 6] * z[j + 4] + l5[j + 6] * z[j + 5];
        z[j + 7] -= l4[j + 7] * z[j + 4] + l5[j + 7] * z[j + 5] + l6[j + 7] * z[j + 6];
        const double z4 = z[j + 4], z5 = z[j + 5], z6 = z[j + 6], z7 = z[j + 7];
        for (int i = j + 8; i < m; ++i)
            z[i] -= ((l0[i] * z0 + l1[i] * z1) + (l2[i] * z2 + l3[i] * z3)) +
                    ((l4[i] * z4 + l5[i] * z5) + (l6[i] * z6 + l7[i] * z7));
    }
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

// Four doubles from any 8-byte boundary.
typedef double Quad __attribute__((vector_size(32), aligned(8)));

// z(j) -= L(j+1 .. m, j)ᵀ z(j+1 .. m) from the last column to the first,
// four columns a pass: their sums over the rows below the four read z
// once for all four, each sum in four lanes (independent chains, which a
// sum of one lane would make wait on every addition; the order of the
// additions differs from one running sum only in the last bits).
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
        Quad v0{}, v1{}, v2{}, v3{};
        int i = j;
        for (; i + 4 <= m; i += 4) {
            Quad zi, a0, a1, a2, a3;
            std::memcpy(&zi, z + i, sizeof zi);
            std::memcpy(&a0, l0 + i, sizeof a0);
            std::memcpy(&a1, l1 + i, sizeof a1);
            std::memcpy(&a2, l2 + i, sizeof a2);
            std::memcpy(&a3, l3 + i, sizeof a3);
            v0 += a0 * zi;
            v1 += a1 * zi;
            v2 += a2 * zi;
            v3 += a3 * zi;
        }
        double s0 = (v0[0] + v0[1]) + (v0[2] + v0[3]), s1 = (v1[0] + v1[1]) + (v1[2] + v1[3]);
        double s2 = (v2[0] + v2[1]) + (v2[2] + v2[3]), s3 = (v3[0] + v3[1]) + (v3[2] + v3[3]);
        for (; i < m; ++i) {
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
        std::fill(z + w, z + m, 0.0);
        forward_block(L, m, w, z);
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
        backward_block(L, m, w, z);
        std::copy_n(z, w, x + c0);
    }
}

void supernodal_from_factor(const SupernodalPattern& p, Vec1<const double> a_in, Vec1<double> out_in)
{
    const double* a = a_in.data();
    double* out = out_in.data();
    std::fill_n(out, static_cast<size_t>(p.terms), 0.0);
    FactorWork& wk = sized_work(p);
    // K's block with L's unit diagonal and the zeros above it in place of
    // D, which goes to a list of its own: the block's own columns take
    // L D Lᵀ of its diagonal block as well.
    std::vector<double> unit, d;
    for (int K = 0; K < p.supernodes; ++K) {
        const int wK = p.width(K), mK = p.height(K);
        const double* LK = a + p.value_start[static_cast<size_t>(K)];
        unit.assign(LK, LK + static_cast<ptrdiff_t>(mK) * wK);
        d.resize(static_cast<size_t>(wK));
        for (int k = 0; k < wK; ++k) {
            double* column = unit.data() + static_cast<ptrdiff_t>(mK) * k;
            d[static_cast<size_t>(k)] = column[k];
            std::fill_n(column, k, 0.0);
            column[k] = 1.0;
        }
        for (int from = 0; from < mK;) {
            const int J = target_of(p, K, from);
            const int to = rows_end(p, K, from, p.first_column[static_cast<size_t>(J)] + p.width(J));
            map_rows(p, J, wk.map.data());
            update_into(p, unit.data(), d.data(), 1, K, J, from, to, -1.0, out, wk);
            from = to;
        }
    }
}

}  // namespace numeric
