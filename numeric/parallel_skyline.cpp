// numeric/parallel_skyline.cpp
#include "numeric/parallel_skyline.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstddef>
#include <thread>
#include <utility>
#include <vector>

#include "numeric/skyline.h"

namespace num {

namespace {

inline double dot(const double* x, const double* y, int count) { return numeric::skyline_dot(x, y, count); }

// A pivot that cannot be inverted, or whose inverse would carry an infinity
// or a NaN into every later column.
inline bool usable_pivot(double d) { return d != 0.0 && std::isfinite(d); }

// Addresses of the profile, 0-based into the value array; every address
// formed lies inside the stored column.
struct Profile {
    const std::int32_t* diag;
    const std::int32_t* first;   // first[j - 1] = first(j)
    std::size_t at(int r, int c) const { return static_cast<std::size_t>(diag[c] - c + r - 1); }
    int top(int j) const { return first[j - 1]; }
};

// Rows lo..hi of column j reduced by the factored columns above them: the
// unscaled term g goes to the column's slice (0-based by row - 1), the
// scaled term u = g / d(i) into the matrix, and u g leaves the running
// pivot sum.
NUMERIC_WIDE_VECTORS
void reduce_rows(const Profile& p, double* a, const double* rp, double* slice, int j, int lo, int hi,
                 double& sum)
{
    const int mj = p.top(j);
    for (int i = lo; i <= hi; ++i) {
        const int r0 = std::max(p.top(i), mj);
        const std::size_t ij = p.at(i, j);
        const double s = r0 < i ? dot(a + p.at(r0, i), slice + (r0 - 1), i - r0) : 0.0;
        const double g = a[ij] - s;
        const double u = g * rp[i - 1];
        a[ij] = u;
        slice[i - 1] = g;
        sum -= u * g;
    }
}

// Four columns of 4 lanes at a time: the unit of the row kernels below, the
// same arithmetic on every target.
// Read through an unaligned, aliasing view: the profile gives no alignment.
typedef double Lanes __attribute__((vector_size(32), aligned(8), may_alias));

#define LANES_AT(p) (*reinterpret_cast<const Lanes*>(p))

inline double total(const Lanes& v) { return (v[0] + v[1]) + (v[2] + v[3]); }

// out[s] = Σ_k u_s[k] x[k], k < count, for four columns u_s against one
// vector: x is loaded once for the four, and two sums per column keep the
// multiply-add units busy.
inline void dot4(const double* u0, const double* u1, const double* u2, const double* u3, const double* x,
                 int count, double out[4])
{
    Lanes a0{}, a1{}, a2{}, a3{}, b0{}, b1{}, b2{}, b3{};
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const Lanes x0 = LANES_AT(x + k), x1 = LANES_AT(x + k + 4);
        a0 += LANES_AT(u0 + k) * x0;
        a1 += LANES_AT(u1 + k) * x0;
        a2 += LANES_AT(u2 + k) * x0;
        a3 += LANES_AT(u3 + k) * x0;
        b0 += LANES_AT(u0 + k + 4) * x1;
        b1 += LANES_AT(u1 + k + 4) * x1;
        b2 += LANES_AT(u2 + k + 4) * x1;
        b3 += LANES_AT(u3 + k + 4) * x1;
    }
    a0 += b0;
    a1 += b1;
    a2 += b2;
    a3 += b3;
    double s[4] = {total(a0), total(a1), total(a2), total(a3)};
    for (; k < count; ++k) {
        s[0] += u0[k] * x[k];
        s[1] += u1[k] * x[k];
        s[2] += u2[k] * x[k];
        s[3] += u3[k] * x[k];
    }
    for (int q = 0; q < 4; ++q) out[q] = s[q];
}

// The newest finished block as one thread holds it privately until the
// next meeting: u[k * width + q] = U(first + q, first + k) for q < k, and
// rpiv[k] = 1/d(first + k). Its columns' terms above the block are already
// in the matrix; the terms inside it reach the matrix from their owners,
// which the other threads may read only after the next meeting.
struct FreshBlock {
    int first = INT_MAX;   // no block yet: every row comes from the matrix
    int width = 0;
    const double* u = nullptr;
    const double* rpiv = nullptr;
    double at(int r, int c) const { return u[(c - first) * width + (r - first)]; }
};

// Rows lo..hi (all factored) of a column whose unscaled terms g(r) of rows
// top .. stand at g[r - top], reduced in place in increasing row order: the
// arithmetic of reduce_rows without the scaling. Four rows at a time share
// the loads of g over the rows above all four; the few terms between them,
// and the terms in the fresh block, follow once the earlier rows are done.
NUMERIC_WIDE_VECTORS
void reduce_held(const Profile& p, const double* a, double* g, int top, int lo, int hi, const FreshBlock& fresh)
{
    auto term = [&](int r, int c) { return r < fresh.first ? a[p.at(r, c)] : fresh.at(r, c); };
    auto single = [&](int i) {
        const int r0 = std::max(p.top(i), top);
        const int split = std::min(i, fresh.first);
        double s = r0 < split ? dot(a + p.at(r0, i), g + (r0 - top), split - r0) : 0.0;
        for (int r = std::max(r0, split); r < i; ++r) s += fresh.at(r, i) * g[r - top];
        g[i - top] -= s;
    };
    int i = std::max(lo, top);
    for (; i + 3 <= hi; i += 4) {
        const int split = std::min(i, fresh.first);
        int r0[4], common = top;
        for (int q = 0; q < 4; ++q) {
            r0[q] = std::max(p.top(i + q), top);
            common = std::max(common, r0[q]);
        }
        if (common >= split) {
            for (int q = 0; q < 4; ++q) single(i + q);
            continue;
        }
        double s[4];
        dot4(a + p.at(common, i), a + p.at(common, i + 1), a + p.at(common, i + 2), a + p.at(common, i + 3),
             g + (common - top), split - common, s);
        for (int q = 0; q < 4; ++q) {
            const int row = i + q;
            if (r0[q] < common) s[q] += dot(a + p.at(r0[q], row), g + (r0[q] - top), common - r0[q]);
            for (int r = split; r < row; ++r) s[q] += term(r, row) * g[r - top];
            g[row - top] -= s[q];
        }
    }
    for (; i <= hi; ++i) single(i);
}

// The stages' meeting point, a few microseconds apart on an idle machine:
// a thread spins briefly (the others are due any moment), then yields its
// core, so that on a busy machine the member it waits for gets the
// processor back sooner than from a spinning partner. Long spins cost
// whole time slices there: a team of 8 on 8 busy cores ran 20 times slower
// spinning 100,000 rounds than 100.
class StageBarrier {
public:
    explicit StageBarrier(int count) : count_(count) {}

    // Arrival and waiting apart, so that a thread can do work that needs
    // no one else's between them. arrive returns the ticket to wait on.
    unsigned arrive()
    {
        const unsigned phase = phase_.load(std::memory_order_acquire);
        if (arrived_.fetch_add(1, std::memory_order_acq_rel) == count_ - 1) {
            arrived_.store(0, std::memory_order_relaxed);
            phase_.store(phase + 1, std::memory_order_release);
        }
        return phase;
    }

    void wait(unsigned ticket) const
    {
        for (int spins = 0; phase_.load(std::memory_order_acquire) == ticket; ++spins) {
            if (spins < SPINS) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            } else {
                std::this_thread::yield();
            }
        }
    }

    void arrive_and_wait() { wait(arrive()); }

private:
    static constexpr int SPINS = 200;
    const int count_;
    alignas(64) std::atomic<int> arrived_{0};
    alignas(64) std::atomic<unsigned> phase_{0};
};

// The columns a thread carries ahead of their block. Column j > S belongs
// to thread (j - S - 1) mod team, which is also the thread that finishes it
// in its block; its partly reduced terms wait in that thread's own buffers,
// so no two threads write one cache line and the matrix keeps every column
// beyond the current block as assembled should a pivot fail.
class Lane {
public:
    Lane(const Profile& p, double* a, int n, int serial, int team, int me)
        : p_(p), a_(a), serial_(serial), team_(team), me_(me),
          held_(static_cast<std::size_t>((n - serial) / team + 1))
    {
    }

    // Rows lo..hi into every own column from..to whose top they reach.
    void reduce_ahead(int from, int to, int lo, int hi, const FreshBlock& fresh)
    {
        const int skip = ((me_ - (from - serial_ - 1) % team_) % team_ + team_) % team_;
        for (int j = from + skip; j <= to; j += team_)
            if (p_.top(j) <= hi) {
                std::vector<double>& g = enter(j);
                reduce_held(p_, a_, g.data(), p_.top(j), lo, hi, fresh);
            }
    }

    // Column j of block `stage`: rows lo..hi, then the scaling of reduce_rows
    // over rows top(j)..hi into the matrix, the unscaled terms staying in
    // the buffer. Returns the buffer, g(r) at [r - top(j)] for r <= hi and
    // the assembled terms below, which every thread reads until the meeting
    // after the next.
    const double* finish_outer(const double* rp, const FreshBlock& fresh, int stage, int j, int lo, int hi,
                               double& sum)
    {
        std::vector<double>& g = enter(j);
        const int top = p_.top(j);
        if (top <= hi) {
            reduce_held(p_, a_, g.data(), top, lo, hi, fresh);
            double* col = a_ + p_.at(top, j);
            for (int i = top; i <= hi; ++i) {
                const double gi = g[i - top];
                const double u = gi * (i < fresh.first ? rp[i - 1] : fresh.rpiv[i - fresh.first]);
                col[i - top] = u;
                sum -= u * gi;
            }
        }
        const double* out = g.data();
        retired_.push_back({stage, std::move(g)});
        g = std::vector<double>();
        return out;
    }

    // After the meeting of `stage`: buffers published before the previous
    // meeting are read by no one any more.
    void recycle(int stage)
    {
        std::size_t keep = 0;
        for (std::size_t q = 0; q < retired_.size(); ++q) {
            if (retired_[q].stage <= stage - 1)
                spare_.push_back(std::move(retired_[q].buffer));
            else if (q != keep)
                retired_[keep++] = std::move(retired_[q]);
            else
                ++keep;
        }
        retired_.resize(keep);
    }

private:
    struct Retired {
        int stage;
        std::vector<double> buffer;
    };

    // The buffer of column j, filled from the matrix on first use.
    std::vector<double>& enter(int j)
    {
        std::vector<double>& g = held_[static_cast<std::size_t>((j - serial_ - 1) / team_)];
        if (g.empty()) {
            if (!spare_.empty()) {
                g = std::move(spare_.back());
                spare_.pop_back();
            }
            const double* col = a_ + p_.at(p_.top(j), j);
            g.assign(col, col + (j - p_.top(j)));
        }
        return g;
    }

    const Profile& p_;
    double* a_;
    int serial_, team_, me_;
    std::vector<std::vector<double>> held_, spare_;
    std::vector<Retired> retired_;
};

// Columns of one block of the back substitution (and about one group of
// the forward one): large enough that the threads meet only a few hundred
// times for a frame of 20,000 unknowns, small enough that the part every
// thread repeats on its own copy, the block's rows among themselves, stays
// short.
constexpr int BACK_BLOCK = 128;

// The narrowest stage of the decomposition, in columns. Per stage every
// thread reads each of its held columns once for all the stage's rows, so
// that with one or two rows per stage (two or three threads) the columns'
// loads, not the arithmetic, set the pace; wider stages cost more of the
// part every thread repeats, which grows with the square of the width.
constexpr int MIN_STAGE = 4;

// What the owner of a block column hands the team at the meeting.
struct alignas(64) Post {
    const double* g = nullptr;   // its buffer, see Lane::finish_outer
    double sum = 0.0;            // a(j, j) less the terms above the block
};

// The block c0+1 .. c0+T inside itself, on one thread's own copy: the
// in-block terms u[k T + q] = U(c0+q+1, c0+k+1), their unscaled g alike,
// rpiv[k] = 1/d(c0+k+1). post[k] holds what the owner of column c0+k+1
// handed over. Returns the first failing k (with its place, counted in
// blocks of `block` columns), or T.
NUMERIC_WIDE_VECTORS
int finish_block(const Profile& p, const double* a, const Post* post, int c0, int T, int block, double* u_in,
                 double* g_in, double* rp_in, int& place)
{
    for (int k = 0; k < T; ++k) {
        const int j = c0 + k + 1, tj = p.top(j);
        const double* gj = post[k].g;
        double* gk = g_in + static_cast<std::size_t>(k) * T;
        double* uk = u_in + static_cast<std::size_t>(k) * T;
        double d = post[k].sum;
        // The terms above the block first, four rows against the column's
        // loads at a time: they need nothing from inside the block.
        const int i0 = std::max(tj, c0 + 1);
        int i = i0;
        for (; i + 3 < j; i += 4) {
            int common = tj;
            for (int q = 0; q < 4; ++q) common = std::max(common, p.top(i + q));
            double s[4] = {0.0, 0.0, 0.0, 0.0};
            if (common <= c0)
                dot4(a + p.at(common, i), a + p.at(common, i + 1), a + p.at(common, i + 2), a + p.at(common, i + 3),
                     gj + (common - tj), c0 + 1 - common, s);
            for (int q = 0; q < 4; ++q) {
                const int r0 = std::max(p.top(i + q), tj), stop = std::min(common, c0 + 1);
                if (r0 < stop) s[q] += dot(a + p.at(r0, i + q), gj + (r0 - tj), stop - r0);
                gk[i + q - c0 - 1] = s[q];
            }
        }
        for (; i < j; ++i) {
            const int r0 = std::max(p.top(i), tj);
            gk[i - c0 - 1] = r0 <= c0 ? dot(a + p.at(r0, i), gj + (r0 - tj), c0 + 1 - r0) : 0.0;
        }
        for (i = i0; i < j; ++i) {
            const int q = i - c0 - 1, r0 = std::max(p.top(i), tj);
            const double* ui = u_in + static_cast<std::size_t>(q) * T;
            double s = gk[q];
            for (int r = std::max(r0, c0 + 1); r < i; ++r) s += ui[r - c0 - 1] * gk[r - c0 - 1];
            const double g = gj[i - tj] - s;
            const double u = g * rp_in[q];
            gk[q] = g;
            uk[q] = u;
            d -= u * g;
        }
        if (!usable_pivot(d)) {
            place = k % block == 0 ? 1 : tj == j ? 2 : 3;
            return k;
        }
        rp_in[k] = 1.0 / d;
    }
    return T;
}

// Forward substitution of columns from..to down to row `above` (only rows
// up to it count): out[j - 1] = b(j) - Σ U(r, j) w(r), r = top(j)..above,
// for every `step`-th column from `from`.
NUMERIC_WIDE_VECTORS
void forward_above(const Profile& p, const double* a, const double* b, const double* w, int from, int to, int step,
                   int above, double* out)
{
    for (int j = from; j <= to; j += step) {
        const int top = p.top(j);
        out[j - 1] = b[j - 1] - (top <= above ? dot(a + p.at(top, j), w + (top - 1), above - top + 1) : 0.0);
    }
}

// The rest of columns from..to in order: w(j) = part(j) - Σ U(r, j) w(r),
// r = max(top(j), from)..j-1.
NUMERIC_WIDE_VECTORS
void forward_within(const Profile& p, const double* a, const double* part, double* w, int from, int to)
{
    for (int j = from; j <= to; ++j) {
        const int r0 = std::max(p.top(j), from);
        w[j - 1] = part[j - 1] - (r0 < j ? dot(a + p.at(r0, j), w + (r0 - 1), j - r0) : 0.0);
    }
}

// Back substitution of the block lo..hi: its own rows on a private copy
// (settled[r - lo] = x(r)), then rows from..to above it, columns in
// descending order.
NUMERIC_WIDE_VECTORS
void back_block(const Profile& p, const double* a, const double* x, double* settled, double* xw, int lo, int hi,
                int from, int to)
{
    std::copy(x + (lo - 1), x + hi, settled);
    for (int j = hi; j > lo; --j) {
        const double xj = settled[j - lo];
        const int r0 = std::max(p.top(j), lo);
        const double* u = a + p.at(r0, j);
        double* sr = settled + (r0 - lo);
        for (int r = 0; r < j - r0; ++r) sr[r] -= u[r] * xj;
    }
    for (int j = hi; j >= lo && from <= to; --j) {
        const int r1 = std::max(from, p.top(j));
        if (r1 > to) continue;
        const double xj = settled[j - lo];
        const double* u = a + p.at(r1, j);
        double* xr = xw + (r1 - 1);
        for (int r = 0; r <= to - r1; ++r) xr[r] -= u[r] * xj;
    }
}

}  // namespace

SkylineSplit skyline_split(int n, int threads, int parallel_above)
{
    if (n <= parallel_above || threads < 1 || n - 10 < threads) return {std::max(n, 0), 0};
    return {10 + (n - 10) % threads, (n - 10) / threads};
}

void skyline_first_rows(int n, std::span<const std::int32_t> diag, Vec1<std::int32_t> first)
{
    for (int j = 1; j <= n; ++j) first(j) = j - (diag[j] - diag[j - 1]) + 1;
}

int decompose_skyline_parallel(int n, std::span<const std::int32_t> diag, Vec1<double> A,
                               Vec1<double> RPIV, Vec1<const std::int32_t> FIRST, Vec1<double> WORK,
                               Vec1<double>, int threads, int parallel_above, PivotFailure& failure)
{
    failure = PivotFailure{};
    if (n <= 0) return 0;
    const Profile p{diag.data(), FIRST.data()};
    double* a = A.data();
    double* rp = RPIV.data();
    double* work = WORK.data();
    // One thread gains nothing from blocks of one column but their barriers:
    // a large system goes through the suite's serial kernel, which factors
    // dense stretches of the profile as panels.
    if (threads <= 1 && n > parallel_above) {
        std::vector<std::int32_t> tops(static_cast<std::size_t>(n));
        const numeric::SkylineFactor f = numeric::factor_skyline(n, diag, A, RPIV, tops);
        if (f.status == numeric::SkylineStatus::factored) return 0;
        failure = {f.column, 0};
        return 1;
    }
    const SkylineSplit split = threads > 1 ? skyline_split(n, threads, parallel_above) : SkylineSplit{n, 0};

    for (int j = 1; j <= split.serial; ++j) {
        double d = a[p.at(j, j)];
        if (p.top(j) < j) reduce_rows(p, a, rp, work, j, p.top(j), j - 1, d);
        if (!usable_pivot(d)) {
            failure = {j, 0};
            return 1;
        }
        rp[j - 1] = 1.0 / d;
    }
    if (split.blocks == 0) return 0;

    const int T = threads;
    const int S = split.serial;
    // reach[c]: the last column whose top lies at or above row c, so that
    // rows up to c reduce nothing beyond it.
    std::vector<int> reach(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j) reach[p.top(j)] = std::max(reach[p.top(j)], j);
    for (int c = 1; c <= n; ++c) reach[c] = std::max(reach[c], reach[c - 1]);

    // Per stage the owners finish the stage's columns above the stage and
    // meet, carrying the previous stage's rows into the later columns while
    // the others arrive; then every thread finishes the stage inside itself,
    // the short serial part, on its own copy (all get the same pivots, so
    // all agree on a failure without a second meeting), and each owner
    // writes its own columns, which no thread reads before the factor is
    // done: the rows of the newest stage come from each thread's own copy.
    // A stage is a whole number of blocks, at least MIN_STAGE columns wide
    // (the last one may be narrower).
    const int per_stage = (MIN_STAGE + T - 1) / T;
    const int W = per_stage * T;
    const int stages = (split.blocks + per_stage - 1) / per_stage;
    std::vector<Post> posts(2 * static_cast<std::size_t>(W));
    int failed_column = 0, failed_place = 0;
    StageBarrier* meet = nullptr;
#pragma omp parallel num_threads(T)
    {
        const int team = omp_get_num_threads(), me = omp_get_thread_num();
#pragma omp single
        meet = new StageBarrier(team);
        Lane lane(p, a, n, S, team, me);
        std::vector<double> u_in(static_cast<std::size_t>(W) * W), g_in(static_cast<std::size_t>(W) * W),
            rp_in(static_cast<std::size_t>(W));
        // The assembled terms above the stage of own columns past its first
        // block, put back should a pivot of an earlier block fail.
        std::vector<double> kept;
        std::vector<std::pair<int, std::size_t>> kept_at;
        FreshBlock fresh;
        int failed = W, c0 = S, w = 0;
        for (int b = 0; b < stages; ++b) {
            c0 = S + b * W;
            w = std::min(W, n - c0);
            const int lo = b == 0 ? 1 : c0 - W + 1;
            Post* post = posts.data() + static_cast<std::size_t>(b % 2) * W;
            kept.clear();
            kept_at.clear();
            for (int k = 0; k < w; ++k) {
                const int j = c0 + k + 1;
                if ((j - S - 1) % team != me) continue;
                if (k >= T && p.top(j) <= c0) {
                    kept_at.push_back({j, kept.size()});
                    kept.insert(kept.end(), a + p.at(p.top(j), j), a + p.at(c0, j) + 1);
                }
                double sum = a[p.at(j, j)];
                post[k].g = lane.finish_outer(rp, fresh, b, j, lo, c0, sum);
                post[k].sum = sum;
            }
            // Between arriving and waiting, the rows of the previous stage
            // go into every later column they reach, each in the lane of the
            // thread that will finish it: work that needs only this
            // thread's own copy of that stage.
            const unsigned ticket = meet->arrive();
            lane.reduce_ahead(c0 + w + 1, reach[c0], lo, c0, fresh);
            meet->wait(ticket);
            lane.recycle(b);

            int place = 0;
            failed = finish_block(p, a, post, c0, w, T, u_in.data(), g_in.data(), rp_in.data(), place);
            if (failed < w && me == 0) {
                failed_column = c0 + failed + 1;
                failed_place = place;
            }
            for (int k = 0; k < failed; ++k) {
                const int j = c0 + k + 1;
                if ((j - S - 1) % team != me) continue;
                for (int i = std::max(p.top(j), c0 + 1); i < j; ++i)
                    a[p.at(i, j)] = u_in[static_cast<std::size_t>(k) * w + (i - c0 - 1)];
                rp[j - 1] = rp_in[k];
            }
            if (failed < w) break;
            fresh = FreshBlock{c0 + 1, w, u_in.data(), rp_in.data()};
        }
        // The last stage's buffers and columns are read until every thread
        // is through.
#pragma omp barrier
        if (failed < w) {
            // Only the failing column's block is spoilt; the blocks after it
            // go back to their assembled terms.
            const int keep_from = c0 + (failed / T + 1) * T;
            for (const auto& [j, at] : kept_at)
                if (j > keep_from) {
                    const std::size_t count = static_cast<std::size_t>(c0 - p.top(j) + 1);
                    std::copy(kept.begin() + static_cast<std::ptrdiff_t>(at),
                              kept.begin() + static_cast<std::ptrdiff_t>(at + count), a + p.at(p.top(j), j));
                }
        }
    }
    delete meet;
    if (failed_column == 0) return 0;
    failure = {failed_column, failed_place};
    return 1;
}

int count_negative_pivots(int n, Vec1<const double> RPIV, int threads, int parallel_from)
{
    const double* rp = RPIV.data();
    int count = 0;
#pragma omp parallel for num_threads(std::max(threads, 1)) schedule(static) reduction(+ : count) \
    if (n >= parallel_from)
    for (int j = 0; j < n; ++j)
        if (rp[j] <= 0.0) ++count;
    return count;
}

void solve_skyline_parallel(int n, std::span<const std::int32_t> diag, Vec1<const double> A,
                            Vec1<const double> RPIV, Vec1<const std::int32_t> FIRST, Vec1<double> WORK,
                            Vec1<double>, Vec1<const double> B, Vec1<double> X, int threads)
{
    if (n <= 0) return;
    const int T = std::max(threads, 1);
    if (T == 1) {
        numeric::solve_skyline(n, diag, A, RPIV, FIRST, B, WORK.sub(1, static_cast<std::size_t>(n)), X);
        return;
    }
    const Profile p{diag.data(), FIRST.data()};
    const double* a = A.data();
    const double* rp = RPIV.data();
    const double* b = B.data();
    double* w = WORK.data();
    double* x = X.data();
    const SkylineSplit split = skyline_split(n, T, 10);
    forward_within(p, a, b, w, 1, split.serial);

    // Forward: the blocks go in groups of about BACK_BLOCK columns. The
    // owners of a group's columns take them down to the group and meet;
    // then every thread finishes the group on its own copy of the forward
    // vector (its slice of the work array), so the threads meet once a
    // group and every slice ends holding the whole vector.
    const int group = std::max(1, BACK_BLOCK / T);
    std::vector<double> part(static_cast<std::size_t>(n));
    StageBarrier* meet = nullptr;
#pragma omp parallel num_threads(T)
    {
        const int team = omp_get_num_threads(), me = omp_get_thread_num();
#pragma omp single
        meet = new StageBarrier(team);
        double* own = w + static_cast<std::size_t>(me) * n;
        if (me != 0) std::copy(w, w + split.serial, own);
        for (int k = 0; k < split.blocks; k += group) {
            const int c0 = split.serial + k * T, c1 = split.serial + std::min(k + group, split.blocks) * T;
            forward_above(p, a, b, own, c0 + 1 + me, c1, team, c0, part.data());
            meet->arrive_and_wait();
            forward_within(p, a, part.data(), own, c0 + 1, c1);
        }
#pragma omp for schedule(static)
        for (int i = 0; i < n; ++i) x[i] = own[i] * rp[i];

        // Back substitution in blocks of columns from the bottom. Every
        // thread settles a block's own rows on a private copy, then takes its
        // share of the rows above the block; the block's settled values go
        // to x after the next meeting, when no thread reads them any more.
        // Every x(r) still receives its terms column by column in descending
        // order, as in a serial substitution.
        std::vector<double> settled(static_cast<std::size_t>(BACK_BLOCK));
        int done_lo = 0, done_hi = -1;
        for (int hi = n; hi >= 1;) {
            const int lo = std::max(1, hi - BACK_BLOCK + 1);
            if (me == 0)
                for (int r = done_lo; r <= done_hi; ++r) x[r - 1] = settled[r - done_lo];
            int lowest = lo;
            for (int j = lo; j <= hi; ++j) lowest = std::min(lowest, p.top(j));
            const int rows = lo - lowest;
            const int share = (rows + team - 1) / team;
            const int from = lowest + me * share, to = std::min(lo - 1, from + share - 1);
            back_block(p, a, x, settled.data(), x, lo, hi, from, to);
            meet->arrive_and_wait();
            done_lo = lo;
            done_hi = hi;
            hi = lo - 1;
        }
        if (me == 0)
            for (int r = done_lo; r <= done_hi; ++r) x[r - 1] = settled[r - done_lo];
    }
    delete meet;
}

}  // namespace num
