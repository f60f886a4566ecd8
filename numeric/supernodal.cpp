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
    std::vector<double> product, scaled, panel_scaled, column_work;
    std::vector<int> map, head, link, next_row, relative, run;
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

// C := alpha A Bᵀ + beta C for the lower triangle of the square C
// (n x n, leading dimension ldc: the terms i >= j), A and B n x k: halves
// split until they are no wider than STRIP, each lower half of the square
// one product, so that only the leaves compute terms above the diagonal.
void gemm_triangle(int n, int k, double alpha, const double* A, int lda, const double* B, int ldb, double beta,
                   double* C, int ldc)
{
    if (n <= STRIP) {
        blas::gemm('N', 'T', n, n, k, alpha, A, lda, B, ldb, beta, C, ldc);
        return;
    }
    const int h = n / 2;
    gemm_triangle(h, k, alpha, A, lda, B, ldb, beta, C, ldc);
    blas::gemm('N', 'T', n - h, h, k, alpha, A + h, lda, B, ldb, beta, C + h, ldc);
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
        blas::gemm('N', 'T', rows - cols, cols, k, alpha, A + cols, lda, B, ldb, beta, C + cols, ldc);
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
    if (left > 0) blas::gemm('N', 'T', rows, left, k, alpha, A, lda, B, ldb, beta, C, ldc);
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

// A share of a loop of count items for thread `id` of a team of `size`:
// [begin, end), contiguous, the shares differing by one item at most.
struct Share {
    int begin, end;
};
Share share_of(int count, int id, int size)
{
    const long long b = static_cast<long long>(count) * id / size, e = static_cast<long long>(count) * (id + 1) / size;
    return {static_cast<int>(b), static_cast<int>(e)};
}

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

// What the threads of a team claim and wait on in a supernode's block
// (all 0 between panels): the bands of a panel's update taken, the columns
// of its diagonal block done, the chunks of its rows below taken.
struct PanelCounters {
    std::atomic<int> bands{0}, ready{0}, rows{0};
};

// A team's panel update is shared out in this many bands a thread, claimed
// as the threads come free: a thread slowed for a while takes fewer.
constexpr int BANDS_PER_THREAD = 4;

// The m x w block of one supernode (leading dimension m), every update
// from other supernodes applied: its LDLᵀ, no pivoting, PANEL columns at a
// time, left-looking. Each panel first takes, in one product, the updates
// of every column left of it, L(panel and below, left) D L(panel, left)ᵀ;
// its pw x pw diagonal block is then factored (blocks of DIAGONAL_BLOCK
// columns by the loops, the rest of it by BLAS-3 calls), and the rows
// below by one triangular solve and the scaling by 1 / d. The team shares
// the products and the rows below by rows, the scaled columns by columns;
// the diagonal block is the first thread's. A team solves the rows below
// right-looking, DIAGONAL_BLOCK columns at a time (each block's columns
// solved with its triangle, then taken from the columns right of it,
// which is faster than one triangular solve of the panel's width), in
// chunks of rows claimed as the threads come free: the others from the
// start, while the first factors the diagonal block, each block as soon as
// the first has its multipliers (ready counts its columns done), and the
// first after it, so that a thread slowed for a while takes fewer rows
// instead of holding the others at the panel's end. The chunks' bounds are
// the same in every run, and so is the factor. The panel's update goes out
// the same way, in bands of rows of equal work.
// panel_scaled, failed and counters are the team's, shared (counters null
// on one thread). Every thread returns the outcome (out is the first
// thread's).
bool factor_block(double* A, int m, int w, double* rp, int column0, std::vector<double>& scaled,
                  std::vector<double>& panel_scaled, SkylineFactor& out, const Team& team, int* failed,
                  PanelCounters* counters)
{
    if (w > PANEL) {
        if (team.id == 0 && panel_scaled.size() < static_cast<size_t>(PANEL) * w)
            panel_scaled.resize(static_cast<size_t>(PANEL) * w);
        team.barrier();
    }
    for (int p0 = 0; p0 < w; p0 += PANEL) {
        const int pw = std::min(PANEL, w - p0), below = m - p0 - pw;
        double* P = A + p0 + static_cast<ptrdiff_t>(m) * p0;
        if (p0 > 0) {
            // S = L(panel rows, left) D, pw x p0, the team's columns each.
            double* S = panel_scaled.data();
            const Share left = share_of(p0, team.id, team.size);
            for (int k = left.begin; k < left.end; ++k) {
                const double* lk = A + static_cast<ptrdiff_t>(m) * k;
                const double d = lk[k];
                double* sk = S + static_cast<ptrdiff_t>(pw) * k;
                for (int t = 0; t < pw; ++t) sk[t] = lk[p0 + t] * d;
            }
            team.barrier();
            // The panel and the rows below it, in bands of equal work.
            const int bands = team.size == 1 ? 1 : BANDS_PER_THREAD * team.size;
            for (int k = team.size == 1 ? 0 : counters->bands.fetch_add(1, std::memory_order_relaxed); k < bands;
                 k = team.size == 1 ? bands : counters->bands.fetch_add(1, std::memory_order_relaxed)) {
                const Share rows = band_of(pw + below, pw, k, bands);
                if (rows.end > rows.begin)
                    gemm_band(rows.begin, rows.end - rows.begin, pw, p0, -1.0, A + p0 + rows.begin, m, S, pw, 1.0,
                              P + rows.begin, m);
            }
            team.barrier();
        }
        if (team.id == 0) {
            // The diagonal block, right-looking in blocks of DIAGONAL_BLOCK.
            *failed = 0;
            for (int b0 = 0; b0 < pw; b0 += DIAGONAL_BLOCK) {
                const int kb = std::min(DIAGONAL_BLOCK, pw - b0), b1 = b0 + kb, right = pw - b1;
                double* D = P + b0 + static_cast<ptrdiff_t>(m) * b0;
                if (!factor_diagonal_block(D, m, kb, rp + p0 + b0, column0 + p0 + b0, out)) {
                    *failed = 1;
                    break;
                }
                if (right <= 0) continue;
                // B := B L⁻ᵀ = L21 D, kept scaled for the update, then L21.
                double* B = P + b1 + static_cast<ptrdiff_t>(m) * b0;
                blas::trsm('R', 'L', 'T', 'U', right, kb, 1.0, D, m, B, m);
                grow(scaled, static_cast<size_t>(right) * kb);
                for (int c = 0; c < kb; ++c) {
                    double* bc = B + static_cast<ptrdiff_t>(m) * c;
                    std::copy_n(bc, right, scaled.data() + static_cast<ptrdiff_t>(right) * c);
                    const double r = rp[p0 + b0 + c];
                    for (int i = 0; i < right; ++i) bc[i] *= r;
                }
                if (team.size > 1) team_publish(counters->ready, b1);
                gemm_triangle(right, kb, -1.0, B, m, scaled.data(), right, 1.0, P + b1 + static_cast<ptrdiff_t>(m) * b1, m);
            }
            if (team.size > 1) team_publish(counters->ready, pw);
        }
        // The rows below: L21 = A21 L11⁻ᵀ D⁻¹.
        if (team.size == 1) {
            double* B = P + pw;
            if (!*failed && below > 0) {
                blas::trsm('R', 'L', 'T', 'U', below, pw, 1.0, P, m, B, m);
                for (int c = 0; c < pw; ++c) {
                    double* bc = B + static_cast<ptrdiff_t>(m) * c;
                    const double r = rp[p0 + c];
                    for (int i = 0; i < below; ++i) bc[i] *= r;
                }
            }
        } else if (below > 0) {
            // Chunks of a quarter of a thread's share, no fewer rows than
            // ROW_CHUNK (a product of fewer rows runs well below BLAS's
            // peak), a multiple of 8 (the kernels' tiles).
            const int chunk = (std::max(ROW_CHUNK, (below + 4 * team.size - 1) / (4 * team.size)) + 7) / 8 * 8;
            const int chunks = (below + chunk - 1) / chunk;
            scaled.resize(static_cast<size_t>(chunk) * DIAGONAL_BLOCK);
            // failed is read only once ready says the first thread is past
            // the block: it clears failed at the panel's start.
            bool gave_up = false;
            for (int k = counters->rows.fetch_add(1, std::memory_order_relaxed); k < chunks && !gave_up;
                 k = counters->rows.fetch_add(1, std::memory_order_relaxed)) {
                const int r0 = k * chunk, nr = std::min(chunk, below - r0);
                double* B = P + pw + r0;
                for (int b0 = 0; b0 < pw; b0 += DIAGONAL_BLOCK) {
                    const int kb = std::min(DIAGONAL_BLOCK, pw - b0), b1 = b0 + kb, right = pw - b1;
                    team_wait_for(counters->ready, b1);
                    if (*failed) {
                        gave_up = true;
                        break;
                    }
                    // X := B(block) L(block)⁻ᵀ = L21 D, kept for the columns
                    // right of it, then L21; those columns less X L(right, block)ᵀ.
                    double* Bb = B + static_cast<ptrdiff_t>(m) * b0;
                    blas::trsm('R', 'L', 'T', 'U', nr, kb, 1.0, P + b0 + static_cast<ptrdiff_t>(m) * b0, m, Bb, m);
                    for (int c = 0; c < kb; ++c) {
                        double* bc = Bb + static_cast<ptrdiff_t>(m) * c;
                        std::copy_n(bc, nr, scaled.data() + static_cast<ptrdiff_t>(nr) * c);
                        const double r = rp[p0 + b0 + c];
                        for (int i = 0; i < nr; ++i) bc[i] *= r;
                    }
                    if (right > 0)
                        blas::gemm('N', 'T', nr, right, kb, -1.0, scaled.data(), nr,
                                   P + b1 + static_cast<ptrdiff_t>(m) * b0, m, 1.0, B + static_cast<ptrdiff_t>(m) * b1, m);
                }
            }
        }
        if (team.size > 1) {
            team.barrier();
            if (team.id == 0) {
                counters->bands.store(0, std::memory_order_relaxed);
                counters->ready.store(0, std::memory_order_relaxed);
                counters->rows.store(0, std::memory_order_relaxed);
            }
        }
        team.barrier();
        if (*failed) return false;
    }
    return true;
}

// The update C (r x q, lower trapezoid, leading dimension r) of one
// supernode's rows `rows` into the block LJ (leading dimension m, first
// column c0) of its ancestor: row i of C goes to LJ's row rel[i], column t
// to LJ's column rows[t] - c0. The rows of C fall on runs of consecutive
// rows of LJ (a node's freedoms at least, often whole supernodes' rows):
// each run is one contiguous subtraction instead of a scatter term by term.
// run: r + 1 ints of scratch.
NUMERIC_WIDE_VECTORS
void scatter_update(double* LJ, int m, int c0, const int* rows, const double* C, int r, int q, const int* rel,
                    int* run)
{
    int runs = 0;
    for (int i = 0; i < r; ++i)
        if (i == 0 || rel[i] != rel[i - 1] + 1) run[runs++] = i;
    run[runs] = r;
    int g = 0;
    for (int t = 0; t < q; ++t) {
        while (run[g + 1] <= t) ++g;
        double* target = LJ + static_cast<ptrdiff_t>(m) * (rows[t] - c0);
        const double* src = C + static_cast<ptrdiff_t>(r) * t;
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
// W = L(from .. to - 1) D, C = alpha L(from .. mK - 1) Wᵀ, C subtracted
// from J's block at `target` (the pattern's terms). L is K's m x w block
// at LK, D its pivots d[k * d_step].
void update_into(const SupernodalPattern& p, const double* LK, const double* d, int d_step, int K, int J, int from,
                 int to, double alpha, double* target, FactorWork& wk)
{
    const int q = to - from;
    if (q <= 0) return;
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
    grow(wk.product, static_cast<size_t>(r) * q);
    double* C = wk.product.data();
    gemm_lower(r, q, wK, alpha, LK + from, mK, W, q, 0.0, C, r);
    int* rel = wk.relative.data();
    const int* map = wk.map.data();
    for (int i = 0; i < r; ++i) rel[i] = map[rows_K[from + i]];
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

// Supernode J on the calling thread alone: the updates of its list, its
// block, and J onto the list of its first row below; a supernode whose
// next rows fall in a supernode past `last` is left off that list (for the
// caller to put on, its next_row set). False on a failed pivot (out says
// where).
bool factor_one(const SupernodalPattern& p, int J, double* a, double* rp, const Lists& lists, FactorWork& wk,
                int last, SkylineFactor& out)
{
    const int c0 = p.first_column[static_cast<size_t>(J)], w = p.width(J), m = p.height(J);
    map_rows(p, J, wk.map.data());
    int K = lists.head[J];
    lists.head[J] = -1;
    while (K >= 0) {
        const int next_K = lists.link[K];
        const int from = lists.next_row[K], to = rows_end(p, K, from, c0 + w);
        apply_update(p, a, K, J, from, to, wk);
        lists.next_row[K] = to;
        if (to < p.height(K) && target_of(p, K, to) <= last) lists.push(p, K, to);
        K = next_K;
    }
    int failed = 0;
    if (!factor_block(a + p.value_start[static_cast<size_t>(J)], m, w, rp + c0, c0 + 1, wk.scaled, wk.panel_scaled,
                      out, Team{}, &failed, nullptr))
        return false;
    lists.next_row[J] = w;
    if (w < m && target_of(p, J, w) <= last) lists.push(p, J, w);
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

// Fewer multiply-adds than this stay on the caller's thread: a team costs
// more to wake and meet than it saves.
constexpr double PARALLEL_FLOPS = 2e7;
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
};

// Supernode J of the top of the tree, by the whole team: the updates of
// its list shared out by chunks of J's columns (each chunk takes every
// update to its columns, so no two threads write one term), then its
// block by factor_block's team. The chunks are claimed as the threads come
// free, so a thread whose core runs slower, or is taken by another
// process for a while, takes fewer of them instead of holding the others
// at the barrier; their bounds are the same in every run, and so is the
// factor. updates, bounds (the chunks' columns), claimed (the chunks
// taken; 0 between supernodes), panel_scaled, failed, counters and out
// are the team's, shared.
bool factor_top(const SupernodalPattern& p, int J, double* a, double* rp, const Lists& lists, FactorWork& wk,
                const Team& team, std::vector<TopUpdate>& updates, std::vector<int>& bounds,
                std::atomic<int>* claimed, std::vector<double>& panel_scaled, int* failed, PanelCounters* counters,
                SkylineFactor& out)
{
    const int c0 = p.first_column[static_cast<size_t>(J)], w = p.width(J), m = p.height(J);
    if (team.id == 0) {
        // The list, and the chunks of J's columns: each column's work is
        // the rows below it of every update that reaches it, and STRIP
        // rows more (the squares of the products' triangles and the fixed
        // costs of a column's product and scatter, which weigh most on the
        // short columns at the right), times the update's width, the
        // product's inner dimension. Each chunk holds half a thread's share
        // of the work left, and no less than an eighth of a thread's share
        // of the whole: the first chunks are large, and those the threads
        // finish on small, at little more than one product and scatter an
        // update and thread.
        updates.clear();
        for (int K = lists.head[J]; K >= 0; K = lists.link[K]) {
            const int from = lists.next_row[K];
            updates.push_back({K, from, rows_end(p, K, from, c0 + w)});
        }
        lists.head[J] = -1;
        std::vector<double>& work = wk.column_work;
        work.assign(static_cast<size_t>(w) + 1, 0.0);
        for (const TopUpdate& u : updates) {
            const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(u.K)];
            const int mK = p.height(u.K);
            const double wK = p.width(u.K) + 1.0;   // the scatter's term besides the product's
            for (int at = u.from; at < u.to; ++at)
                work[static_cast<size_t>(rows_K[at] - c0)] += wK * (mK - at + STRIP);
        }
        double total = 0.0;
        for (int j = 0; j < w; ++j) total += work[static_cast<size_t>(j)];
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
    }
    map_rows(p, J, wk.map.data());
    team.barrier();
    const int chunks = static_cast<int>(bounds.size()) - 1;
    for (int c = claimed->fetch_add(1, std::memory_order_relaxed); c < chunks;
         c = claimed->fetch_add(1, std::memory_order_relaxed)) {
        const int j0 = bounds[static_cast<size_t>(c)], j1 = bounds[static_cast<size_t>(c) + 1];
        for (const TopUpdate& u : updates) {
            const int* rows_K = p.rows.data() + p.row_start[static_cast<size_t>(u.K)];
            const int a0 = static_cast<int>(std::lower_bound(rows_K + u.from, rows_K + u.to, c0 + j0) - rows_K);
            const int a1 = static_cast<int>(std::lower_bound(rows_K + a0, rows_K + u.to, c0 + j1) - rows_K);
            apply_update(p, a, u.K, J, a0, a1, wk);
        }
    }
    team.barrier();
    if (team.id == 0) {
        claimed->store(0, std::memory_order_relaxed);
        for (const TopUpdate& u : updates) {
            lists.next_row[u.K] = u.to;
            if (u.to < p.height(u.K)) lists.push(p, u.K, u.to);
        }
    }
    if (!factor_block(a + p.value_start[static_cast<size_t>(J)], m, w, rp + c0, c0 + 1, wk.scaled, panel_scaled, out,
                      team, failed, counters))
        return false;
    if (team.id == 0) {
        lists.next_row[J] = w;
        if (w < m) lists.push(p, J, w);
    }
    team.barrier();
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
    const int team_size = p.flops < PARALLEL_FLOPS ? 1 : std::max(threads, 1);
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
        std::vector<SkylineFactor> outcome(cut.root.size());
        std::vector<TopUpdate> updates;
        std::vector<int> bounds;
        std::atomic<int> claimed{0};
        std::vector<double>& panel_scaled = wk.panel_scaled;
        int failed = 0;
        PanelCounters counters;
        bool stop = false;
        // The subtrees are claimed heaviest first as the threads come free.
        std::atomic<int> next_subtree{0};
        const int subtrees = static_cast<int>(cut.root.size());
        run_team(team_size, [&](const Team& team) {
            for (int k = next_subtree.fetch_add(1, std::memory_order_relaxed); k < subtrees;
                 k = next_subtree.fetch_add(1, std::memory_order_relaxed)) {
                FactorWork& tw = sized_work(p);
                const auto at = static_cast<size_t>(k);
                for (int J = cut.first[at]; J <= cut.root[at]; ++J)
                    if (!factor_one(p, J, a, rp, lists, tw, cut.root[at], outcome[at])) break;
            }
            team.barrier();
            if (team.id == 0) {
                for (const SkylineFactor& o : outcome)
                    if (o.status != SkylineStatus::factored && (!stop || o.column < out.column)) {
                        out = o;
                        stop = true;
                    }
                if (!stop)
                    for (int K = 0; K < ns; ++K)
                        if (!std::binary_search(cut.top.begin(), cut.top.end(), K) && lists.next_row[K] < p.height(K))
                            lists.push(p, K, lists.next_row[K]);
            }
            team.barrier();
            FactorWork& own = sized_work(p);
            if (!stop)
                for (const int J : cut.top)
                    if (!factor_top(p, J, a, rp, lists, own, team, updates, bounds, &claimed, panel_scaled, &failed,
                                    &counters, out))
                        break;
        });
        if (failed) {
            out.negative_pivots = 0;
            return out;
        }
        if (stop) {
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
