// numeric/skyline.cpp
#include "numeric/skyline.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "numeric/blas.h"
#include "numeric/team.h"

namespace numeric {

namespace {

using std::ptrdiff_t;

inline double dot(const double* x, const double* y, ptrdiff_t count) { return skyline_dot(x, y, count); }

// Two dot products sharing their first operand: one read of x for both.
inline void dot2(const double* x, const double* y, const double* z, ptrdiff_t count, double& sy,
                 double& sz)
{
    double a0 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0, b0 = 0.0, b1 = 0.0, b2 = 0.0, b3 = 0.0;
    ptrdiff_t k = 0;
    for (; k + 4 <= count; k += 4) {
        a0 += x[k] * y[k];
        a1 += x[k + 1] * y[k + 1];
        a2 += x[k + 2] * y[k + 2];
        a3 += x[k + 3] * y[k + 3];
        b0 += x[k] * z[k];
        b1 += x[k + 1] * z[k + 1];
        b2 += x[k + 2] * z[k + 2];
        b3 += x[k + 3] * z[k + 3];
    }
    for (; k < count; ++k) {
        a0 += x[k] * y[k];
        b0 += x[k] * z[k];
    }
    sy = (a0 + a1) + (a2 + a3);
    sz = (b0 + b1) + (b2 + b3);
}

// The skyline as the algorithms read it: term (r, c) of column c is
// v[off(c) + r], 0-based storage, 1-based rows; first(c) from fi[c - 1].
struct Profile {
    double* v;
    std::span<const std::int32_t> diag;
    std::int32_t* fi;
    double* rp;
    ptrdiff_t off(int c) const { return static_cast<ptrdiff_t>(diag[c]) - c - 1; }
    int first(int c) const { return fi[c - 1]; }
    double& at(int r, int c) const { return v[off(c) + r]; }
    const double* from(int r, int c) const { return v + off(c) + r; }   // r >= first(c)
    double* from(int r, int c) { return v + off(c) + r; }
};

// Columns j0 .. j1 column by column, every column before j0 factored.
// Returns false on a failing pivot (out says which).
NUMERIC_WIDE_VECTORS
bool factor_column_range(Profile& p, int j0, int j1, SkylineFactor& out)
{
    // Row m of column j less the product of the factored column m with the
    // rows of column j above m that both hold.
    auto reduce_row = [&](int j, int m) {
        const int r0 = std::max(p.first(m), p.first(j));
        if (r0 <= m - 1) p.at(m, j) -= dot(p.from(r0, m), p.from(r0, j), m - r0);
    };
    // Scaling by the reciprocal pivots and the pivot of column j.
    auto finish = [&](int j) {
        const int c = p.first(j);
        if (c == j) {
            const double d = p.at(j, j);
            if (pivot_fails(d, j, out)) return false;
            p.rp[j - 1] = 1.0 / d;
            return true;
        }
        double s = 0.0;
        for (int r = c; r <= j - 1; ++r) {
            const double g = p.at(r, j);
            const double u = g * p.rp[r - 1];
            p.at(r, j) = u;
            s += u * g;
        }
        const double d = p.at(j, j) - s;
        if (pivot_fails(d, j, out)) return false;
        p.rp[j - 1] = 1.0 / d;
        p.at(j, j) = 1.0 / p.rp[j - 1];
        return true;
    };

    // Columns two at a time: the reduction of j and j + 1 by a factored
    // column m reads column m once for both. Row j of column j + 1 waits
    // until column j is done.
    int j = j0;
    while (j <= j1) {
        if (j == j1) {
            for (int m = p.first(j); m <= j - 1; ++m) reduce_row(j, m);
            return finish(j);
        }
        const int k = j + 1;
        const int c1 = p.first(j), c2 = p.first(k);
        for (int m = std::min(c1, c2); m <= j - 1; ++m) {
            const bool in1 = m >= c1, in2 = m >= c2;
            if (in1 && in2) {
                const int fm = p.first(m);
                const int r1 = std::max(fm, c1), r2 = std::max(fm, c2);
                const int rc = std::max(r1, r2);
                double s1 = r1 < rc ? dot(p.from(r1, m), p.from(r1, j), rc - r1) : 0.0;
                double s2 = r2 < rc ? dot(p.from(r2, m), p.from(r2, k), rc - r2) : 0.0;
                if (rc <= m - 1) {
                    double t1 = 0.0, t2 = 0.0;
                    dot2(p.from(rc, m), p.from(rc, j), p.from(rc, k), m - rc, t1, t2);
                    s1 += t1;
                    s2 += t2;
                }
                if (r1 <= m - 1) p.at(m, j) -= s1;
                if (r2 <= m - 1) p.at(m, k) -= s2;
            } else if (in1) {
                reduce_row(j, m);
            } else if (in2) {
                reduce_row(k, m);
            }
        }
        if (!finish(j)) return false;
        if (j >= c2) reduce_row(k, j);
        if (!finish(k)) return false;
        j += 2;
    }
    return true;
}

void count_negative(int n, const double* rp, SkylineFactor& out)
{
    out.negative_pivots = 0;
    for (int q = 0; q < n; ++q)
        if (rp[q] <= 0.0) ++out.negative_pivots;
}

// ---- Blocked form -------------------------------------------------------
//
// The columns are cut into panels. A panel of columns j0 .. j1 whose tops
// lie close together is copied into a dense rectangle W, rows t .. j1
// (t = the highest top), zeros above each column's top; those zeros stay
// exactly zero through the factorisation, so the factor keeps the profile.
// With W(k, c) = d(k) U(k, c) for k < c (what the column form holds before
// its scaling), A(r, c) = Σ_{k<r} U(k, r) W(k, c) + W(r, c) gives, earlier
// panel by earlier panel P (left-looking),
//   W(P rows, J) -= U(rows above P, P rows)ᵀ W(rows above P, J)   dgemm
//   W(P rows, J)  = U(P, P)⁻ᵀ W(P rows, J)                        dtrsm
// then the diagonal block W(J, J) -= (D⁻¹ W(above, J))ᵀ W(above, J) and a
// dense column form of the w x w block. A panel that stays dense keeps its
// rectangle of U while a later panel still reaches into its rows. Stretches
// too ragged for a rectangle go column by column; a later dense panel then
// takes their rows with one matrix-vector product per row.

struct Panel {
    int j0 = 0, j1 = 0, top = 0;   // columns and the highest top row
    bool dense = false;
    std::vector<double> u;          // dense panels: U, rows top .. j1, ld = j1 - top + 1
    int last_user = -1;             // last panel index that reads u
    int ld() const { return j1 - top + 1; }
    int width() const { return j1 - j0 + 1; }
};

std::vector<Panel> cut_panels(int n, const std::int32_t* fi, const SkylineBlocking& b)
{
    std::vector<Panel> panels;
    int j = 1;
    while (j <= n) {
        Panel p;
        p.j0 = j;
        int top = fi[j - 1];
        long long terms = j - top + 1;
        int end = j;
        // Widen while the rectangle stays within max_fill of the terms.
        while (end + 1 <= n && end + 1 - j + 1 <= b.panel) {
            const int c = end + 1;
            const int t = std::min(top, fi[c - 1]);
            const long long tm = terms + (c - fi[c - 1] + 1);
            const long long area = static_cast<long long>(c - t + 1) * (c - j + 1);
            if (static_cast<double>(area) > b.max_fill * static_cast<double>(tm)) break;
            top = t;
            terms = tm;
            end = c;
        }
        if (end - j + 1 >= b.min_panel) {
            p.j1 = end;
            p.top = top;
            p.dense = true;
            panels.push_back(std::move(p));
            j = end + 1;
            continue;
        }
        // A ragged stretch: join it to a preceding column-form panel.
        if (!panels.empty() && !panels.back().dense) {
            panels.back().j1 = j;
            panels.back().top = std::min(panels.back().top, fi[j - 1]);
        } else {
            p.j1 = j;
            p.top = fi[j - 1];
            panels.push_back(std::move(p));
        }
        ++j;
    }
    // Which later panel is the last to read a dense panel's rectangle.
    for (std::size_t q = 0; q < panels.size(); ++q) {
        if (!panels[q].dense) continue;
        for (std::size_t i = 0; i < q; ++i)
            if (panels[i].j1 >= panels[q].top) panels[i].last_user = static_cast<int>(q);
    }
    return panels;
}

// Rectangles let go are kept for the next panels: fresh memory for every
// panel would cost more in page faults and clearing than the panel's
// arithmetic.
struct Buffers {
    std::vector<std::vector<double>> spare;
    std::vector<double> take(std::size_t size)
    {
        std::vector<double> v;
        if (!spare.empty()) {
            v = std::move(spare.back());
            spare.pop_back();
        }
        v.resize(size);
        return v;
    }
    void give(std::vector<double>& v)
    {
        if (v.capacity() > 0) spare.push_back(std::move(v));
        v = std::vector<double>();
    }
};

// W(r, c) of the dense panel J's rectangle.
struct PanelView {
    std::vector<double>& W;
    int j0, t, ld;
    double& operator()(int r, int c) const
    {
        return W[static_cast<std::size_t>(r - t) + static_cast<std::size_t>(ld) * (c - j0)];
    }
};
PanelView view_of(Panel& J) { return PanelView{J.u, J.j0, J.top, J.ld()}; }

// Columns c_lo .. c_hi of the dense panel J's rectangle (taken beforehand)
// from the skyline: zeros above each column's top, its terms, zeros below
// its diagonal.
void fill_panel_columns(const Profile& p, Panel& J, int c_lo, int c_hi)
{
    const PanelView wat = view_of(J);
    for (int c = c_lo; c <= c_hi; ++c) {
        const int f = p.first(c);
        std::fill(&wat(J.top, c), &wat(f, c), 0.0);
        std::copy(p.from(f, c), p.from(f, c) + (c - f + 1), &wat(f, c));
        std::fill(&wat(c, c) + 1, &wat(J.top, c) + J.ld(), 0.0);
    }
}

// W(P rows, J cols) -= U(rows above P, P rows)ᵀ W(rows above P, J cols)
// over columns c_lo .. c_hi of J, the product part of the dense panel P's
// update of the later dense panel J, with U above P read from u_above (rows
// from P's top, leading dimension ld_above).
void apply_rows_above(const Panel& P, const double* u_above, int ld_above, Panel& J, int c_lo, int c_hi)
{
    const int t = J.top, w = c_hi - c_lo + 1;
    if (w <= 0 || P.j1 < t) return;
    const int s = std::max(P.j0, t), m = P.j1 - s + 1;
    const int kl = std::max(P.top, t), kk = P.j0 - kl;
    if (kk <= 0) return;
    const PanelView wat = view_of(J);
    blas::gemm('T', 'N', m, w, kk, -1.0, u_above + (kl - P.top) + static_cast<std::size_t>(ld_above) * (s - P.j0),
               ld_above, &wat(kl, c_lo), J.ld(), 1.0, &wat(s, c_lo), J.ld());
}

// W(P rows, J cols) = U(P, P)⁻ᵀ W(P rows, J cols), the rest of the update.
void solve_panel_rows(const Panel& P, Panel& J, int c_lo, int c_hi)
{
    const int t = J.top, w = c_hi - c_lo + 1;
    if (w <= 0 || P.j1 < t) return;
    const int s = std::max(P.j0, t), m = P.j1 - s + 1, ldp = P.ld();
    const PanelView wat = view_of(J);
    blas::trsm('L', 'U', 'T', 'U', m, w, 1.0, P.u.data() + (s - P.top) + static_cast<std::size_t>(ldp) * (s - P.j0),
               ldp, &wat(s, c_lo), J.ld());
}

// The updates of columns c_lo .. c_hi of the dense panel q from the earlier
// panels i_lo .. i_end - 1, in order. Those panels are factored, the dense
// ones among them still hold their rectangles, and the panels before i_lo
// have already been applied to these columns. Nothing here reads another
// column of q, so slices of columns may run on different threads at once.
void apply_panels(const Profile& p, std::vector<Panel>& panels, std::size_t q, std::size_t i_lo,
                  std::size_t i_end, int c_lo, int c_hi)
{
    Panel& J = panels[q];
    const int t = J.top, w = c_hi - c_lo + 1, ld = J.ld();
    if (w <= 0) return;
    const PanelView wat = view_of(J);
    for (std::size_t i = i_lo; i < i_end; ++i) {
        const Panel& P = panels[i];
        if (P.j1 < t) continue;
        if (P.dense) {
            apply_rows_above(P, P.u.data(), P.ld(), J, c_lo, c_hi);
            solve_panel_rows(P, J, c_lo, c_hi);
        } else {
            for (int r = std::max(P.j0, t); r <= P.j1; ++r) {
                const int f = std::max(p.first(r), t);
                if (f >= r) continue;
                blas::gemv('T', r - f, w, -1.0, &wat(f, c_lo), ld, p.from(f, r), 1, 1.0, &wat(r, c_lo), ld);
            }
        }
    }
}

// V = D⁻¹ W over the rows above the dense panel J, every column of J, once
// all its updates are in (V sized (j0 - top) x width).
void scale_rows_above(const Profile& p, Panel& J, std::vector<double>& V)
{
    const int above = J.j0 - J.top, ld = J.ld();
    V.resize(static_cast<std::size_t>(above) * J.width());
    for (int c = 0; c < J.width(); ++c)
        for (int r = 0; r < above; ++r)
            V[static_cast<std::size_t>(r) + static_cast<std::size_t>(above) * c] =
                J.u[static_cast<std::size_t>(r) + static_cast<std::size_t>(ld) * c] * p.rp[J.top + r - 1];
}

// The rectangle of the dense panel J.
void take_dense_panel(std::vector<Panel>& panels, std::size_t q, Buffers& buffers)
{
    Panel& J = panels[q];
    J.u = buffers.take(static_cast<std::size_t>(J.ld()) * J.width());
}

// The dense panel J once every earlier panel is applied to all its columns
// and V = scale_rows_above: the diagonal block from the rows above it (those rows become U), then the
// block column by column, and the panel's terms back into the skyline. On a
// failing pivot, the columns before it and the scaled terms of the failing
// one go back.
bool dense_panel_diagonal(Profile& p, std::vector<Panel>& panels, std::size_t q, std::vector<double>& V,
                          SkylineFactor& out)
{
    Panel& J = panels[q];
    const int j0 = J.j0, j1 = J.j1, w = J.width(), ld = J.ld();
    std::vector<double>& W = J.u;
    const PanelView wat = view_of(J);
    const int above = j0 - J.top;
    if (above > 0) {
        blas::gemm('T', 'N', w, w, above, -1.0, V.data(), above, W.data(), ld, 1.0, &wat(j0, j0), ld);
        for (int c = 0; c < w; ++c)
            std::copy(V.begin() + static_cast<ptrdiff_t>(above) * c,
                      V.begin() + static_cast<ptrdiff_t>(above) * (c + 1),
                      W.begin() + static_cast<ptrdiff_t>(ld) * c);
    }

    auto write_back = [&](int c_last, bool with_diagonal_of_last) {
        for (int c = j0; c <= c_last; ++c) {
            const int f = p.first(c);
            const int rows = c - f + (c < c_last || with_diagonal_of_last ? 1 : 0);
            std::copy(&wat(f, c), &wat(f, c) + rows, p.from(f, c));
        }
    };
    for (int c = j0; c <= j1; ++c) {
        const int fc = std::max(p.first(c), j0);
        double* wc = &wat(j0, c);   // wc[r - j0] = W(r, c)
        for (int r = fc + 1; r <= c - 1; ++r) {
            const int fr = std::max(fc, p.first(r));
            if (fr < r) wc[r - j0] -= dot(&wat(fr, r), wc + (fr - j0), r - fr);
        }
        double d = wc[c - j0];
        for (int r = fc; r <= c - 1; ++r) {
            const double g = wc[r - j0];
            const double u = g * p.rp[r - 1];
            wc[r - j0] = u;
            d -= u * g;
        }
        if (pivot_fails(d, c, out)) {
            write_back(c, false);
            return false;
        }
        p.rp[c - 1] = 1.0 / d;
        wc[c - j0] = p.first(c) == c ? d : 1.0 / p.rp[c - 1];
    }
    write_back(j1, true);
    return true;
}

// Rectangles no later panel than q reads are let go.
void release_panels(std::vector<Panel>& panels, std::size_t q, Buffers& buffers)
{
    for (std::size_t i = 0; i <= q; ++i)
        if (panels[i].last_user <= static_cast<int>(q) && !panels[i].u.empty()) buffers.give(panels[i].u);
}

// Columns a thread of the team takes at a time from a panel's updates: a
// panel's width over the team, within 8 to 16. Narrower slices call the
// BLAS on too thin matrices; wider ones leave too few for a small team to
// share while one of it finishes the previous panel. A member left alone
// takes the whole panel, as the serial form does.
int team_slice(int width, int team) { return team <= 1 ? std::max(width, 1) : std::clamp(width / team, 8, 16); }

// The panels on a team of threads that meets once per panel, with one
// panel of look-ahead. Between two meetings one thread finishes panel q,
// while the others fill the next dense panel q + 1 and apply to it every
// panel before q, in slices of columns taken in turn. Finishing
// a dense panel q is the rest of panel q - 1's update over all its columns
// (the triangular solve with q - 1's diagonal block; a column-form q - 1
// whole), V = D⁻¹ W above it, which the others wait for to apply the
// product part of q's own update to their slices of q + 1, then its
// diagonal block, written back to the skyline; a column-form q is factored
// column by column. The finishing thread joins the others when it is done.
// Every column thus receives the serial form's updates in the same order,
// and the thread that finishes a panel does the least that has to wait for
// the meeting. Whichever thread arrives first finishes the panel, so a
// thread the machine holds back does not hold up the diagonal blocks, and
// a slow thread's slices go to the others; a thread that shares its core
// with another program leaves the team at the next meeting.
void factor_panels_shared(Profile& p, std::vector<Panel>& panels, int threads, SkylineFactor& out)
{
    blas::SerialBlas serial_blas;
    Buffers buffers;
    std::vector<double> V;
    const std::size_t count = panels.size();
    // The stage whose panel failed; a thread reads it after the meeting
    // that closes a stage, when a later stage may already be writing it,
    // so it names the stage rather than being a plain flag.
    std::atomic<std::size_t> failed_at{count};
    // The latest stage whose panel has V ready.
    std::atomic<int> scaled{-1};
    std::vector<std::atomic<int>> next_slice(count), finisher(count);
    for (std::atomic<int>& k : next_slice) k.store(0, std::memory_order_relaxed);
    for (std::atomic<int>& k : finisher) k.store(0, std::memory_order_relaxed);
    for (std::size_t q = 0; q < std::min<std::size_t>(2, count); ++q)
        if (panels[q].dense) take_dense_panel(panels, q, buffers);
    if (panels[0].dense) fill_panel_columns(p, panels[0], panels[0].j0, panels[0].j1);
    run_team(threads, [&](const TeamMember& member) {
        CoreWatch watch;
        std::vector<int> mine;
        for (std::size_t q = 0; q < count; ++q) {
            const int stage = static_cast<int>(q);
            if (finisher[q].exchange(1, std::memory_order_acq_rel) == 0) {
                Panel& J = panels[q];
                if (J.dense) {
                    if (q > 0) {
                        if (panels[q - 1].dense)
                            solve_panel_rows(panels[q - 1], J, J.j0, J.j1);
                        else
                            apply_panels(p, panels, q, q - 1, q, J.j0, J.j1);
                    }
                    scale_rows_above(p, J, V);
                }
                team_publish(scaled, stage);
                const bool ok = J.dense ? dense_panel_diagonal(p, panels, q, V, out)
                                        : factor_column_range(p, J.j0, J.j1, out);
                if (!ok) {
                    failed_at.store(q);
                } else {
                    release_panels(panels, q, buffers);
                    if (q + 2 < count && panels[q + 2].dense) take_dense_panel(panels, q + 2, buffers);
                }
            }
            if (q + 1 < count && panels[q + 1].dense) {
                Panel& K = panels[q + 1];
                const int slice = team_slice(K.width(), member.staying()), slices = (K.width() + slice - 1) / slice;
                mine.clear();
                for (int k = next_slice[q].fetch_add(1); k < slices; k = next_slice[q].fetch_add(1)) {
                    const int c_lo = K.j0 + k * slice, c_hi = std::min(K.j1, c_lo + slice - 1);
                    fill_panel_columns(p, K, c_lo, c_hi);
                    apply_panels(p, panels, q + 1, 0, q, c_lo, c_hi);
                    mine.push_back(k);
                }
                if (panels[q].dense && !mine.empty()) {
                    team_wait_for(scaled, stage);
                    const Panel& P = panels[q];
                    for (const int k : mine) {
                        const int c_lo = K.j0 + k * slice, c_hi = std::min(K.j1, c_lo + slice - 1);
                        apply_rows_above(P, V.data(), P.j0 - P.top, K, c_lo, c_hi);
                    }
                }
            }
            // A member the machine keeps off its core leaves at the meeting:
            // the others would wait for it at every one.
            if (member.barrier_or_leave(watch.kept_off())) return;
            if (failed_at.load() <= q) break;
        }
    });
}

// The panels in order on the calling thread.
void factor_panels_serial(Profile& p, std::vector<Panel>& panels, SkylineFactor& out)
{
    Buffers buffers;
    std::vector<double> V;
    for (std::size_t q = 0; q < panels.size(); ++q) {
        Panel& J = panels[q];
        bool ok = true;
        if (J.dense) {
            take_dense_panel(panels, q, buffers);
            fill_panel_columns(p, J, J.j0, J.j1);
            apply_panels(p, panels, q, 0, q, J.j0, J.j1);
            scale_rows_above(p, J, V);
            ok = dense_panel_diagonal(p, panels, q, V, out);
        } else {
            ok = factor_column_range(p, J.j0, J.j1, out);
        }
        if (!ok) return;
        release_panels(panels, q, buffers);
    }
}

}  // namespace

SkylineBlocking team_blocking()
{
    SkylineBlocking blocking;
    blocking.threads = omp_get_max_threads();
    return blocking;
}

void skyline_column_tops(int n, std::span<const std::int32_t> diag, Vec1<std::int32_t> first)
{
    assert(n <= 0 || (diag.size() > static_cast<std::size_t>(n) && first.size() >= static_cast<std::size_t>(n)));
    for (int j = 1; j <= n; ++j) first(j) = j - (diag[j] - diag[j - 1]) + 1;
}

SkylineFactor factor_skyline_columns(int n, std::span<const std::int32_t> diag, Vec1<double> a,
                                     Vec1<double> rpiv, Vec1<std::int32_t> first)
{
    SkylineFactor out;
    if (n <= 0) return out;
    assert(diag.size() > static_cast<std::size_t>(n) && a.size() >= static_cast<std::size_t>(diag[n]));
    assert(rpiv.size() >= static_cast<std::size_t>(n) && first.size() >= static_cast<std::size_t>(n));
    skyline_column_tops(n, diag, first);
    Profile p{a.data(), diag, first.data(), rpiv.data()};
    if (!factor_column_range(p, 1, n, out)) return out;
    count_negative(n, rpiv.data(), out);
    return out;
}

SkylineFactor factor_skyline(int n, std::span<const std::int32_t> diag, Vec1<double> a,
                             Vec1<double> rpiv, Vec1<std::int32_t> first, const SkylineBlocking& blocking)
{
    if (n <= 0 || diag[n] < blocking.min_terms) return factor_skyline_columns(n, diag, a, rpiv, first);
    SkylineFactor out;
    assert(diag.size() > static_cast<std::size_t>(n) && a.size() >= static_cast<std::size_t>(diag[n]));
    assert(rpiv.size() >= static_cast<std::size_t>(n) && first.size() >= static_cast<std::size_t>(n));
    skyline_column_tops(n, diag, first);
    Profile p{a.data(), diag, first.data(), rpiv.data()};
    std::vector<Panel> panels = cut_panels(n, first.data(), blocking);
    if (blocking.threads > 1)
        factor_panels_shared(p, panels, blocking.threads, out);
    else
        factor_panels_serial(p, panels, out);
    if (out.status != SkylineStatus::factored) return out;
    count_negative(n, rpiv.data(), out);
    return out;
}

namespace {

// A sweep of the solution reads the whole factor once, at rising addresses
// (forward) or falling ones (back), far more than the caches hold; left to
// the hardware's prefetch alone the core waits on memory for a good part of
// every sweep. The sweep asks for the lines a lead of 8 KB ahead of the
// column it reads. The arithmetic is untouched.
constexpr ptrdiff_t SWEEP_LEAD = 8192 / sizeof(double);
constexpr ptrdiff_t LINE_TERMS = 64 / sizeof(double);

// Terms [0, size) of the factor; `next` the first term not yet asked for
// going up, `low` the last asked for going down.
struct SweepPrefetch {
    const double* v;
    ptrdiff_t size;
    ptrdiff_t next = 0;
    ptrdiff_t low;
    // Rising sweep about to read up to term `until` (exclusive).
    void up_to(ptrdiff_t until)
    {
        for (const ptrdiff_t want = std::min(until + SWEEP_LEAD, size); next < want; next += LINE_TERMS)
            __builtin_prefetch(v + next, 0, 3);
    }
    // Falling sweep about to read down to term `from`.
    void down_to(ptrdiff_t from)
    {
        for (const ptrdiff_t want = std::max<ptrdiff_t>(from - SWEEP_LEAD, 0); low > want;) {
            low = std::max<ptrdiff_t>(low - LINE_TERMS, 0);
            __builtin_prefetch(v + low, 0, 3);
        }
    }
};

}  // namespace

NUMERIC_WIDE_VECTORS
void solve_skyline(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                   Vec1<const double> rpiv, Vec1<const std::int32_t> first, Vec1<const double> b,
                   Vec1<double> y, Vec1<double> x)
{
    if (n <= 0) return;
    assert(diag.size() > static_cast<std::size_t>(n) && a.size() >= static_cast<std::size_t>(diag[n]));
    assert(rpiv.size() >= static_cast<std::size_t>(n) && first.size() >= static_cast<std::size_t>(n));
    assert(b.size() >= static_cast<std::size_t>(n) && y.size() >= static_cast<std::size_t>(n) &&
           x.size() >= static_cast<std::size_t>(n));
    const double* v = a.data();
    double* yy = y.data();
    double* xx = x.data();
    auto off = [&](int c) { return static_cast<ptrdiff_t>(diag[c]) - c - 1; };
    SweepPrefetch lead{v, diag[n], 0, diag[n]};
    for (int j = 1; j <= n; ++j) {
        lead.up_to(diag[j]);
        const int f = first(j);
        const double bj = b(j);
        yy[j - 1] = f < j ? bj - dot(v + off(j) + f, yy + (f - 1), j - f) : bj;
    }
    for (int j = 1; j <= n; ++j) xx[j - 1] = yy[j - 1] * rpiv(j);
    // The columns go from the last to the first, and each is walked from
    // its diagonal upwards, so that the factor is read at falling addresses
    // throughout: the hardware's prefetch follows one steady stream instead
    // of a saw-tooth. Every x(r) takes its terms in the same order either
    // way (column by column), so the result is the same to the bit.
    for (int c = n; c >= 2; --c) {
        lead.down_to(diag[c - 1]);
        const int f = first(c);
        if (f >= c) continue;
        const double xc = xx[c - 1];
        const double* u = v + off(c) + f;
        double* xf = xx + (f - 1);
        const int h = c - f;
        for (int r = h - 1; r >= 0; --r) xf[r] -= u[r] * xc;
    }
}

namespace {

// Four or eight doubles of a row of the interleaved block (rows of 4, 8 or
// 16 doubles from a 64-byte boundary, so every lane is aligned); eight only
// where the core has registers that wide.
typedef double Lane __attribute__((vector_size(32)));
typedef double Lane8 __attribute__((vector_size(64)));

// W right-hand sides in V lanes of L, interleaved row by row in T (n x W,
// row i at T + (i - 1) W): every term of the factor is loaded once for the W
// of them, and the updates run across the right-hand sides in V lanes. The
// forward sums run in two halves over the rows so that two chains of
// additions per register hide their latency. Written with explicit vectors:
// left to the loop vectoriser, the sums spill to memory at some
// optimisation levels.
template <typename L, int V, bool PAIRS = false>
[[gnu::always_inline]] inline void solve_interleaved(int n, std::span<const std::int32_t> diag, const double* v,
                                                     Vec1<const double> rpiv, Vec1<const std::int32_t> first,
                                                     double* T)
{
    constexpr int W = V * static_cast<int>(sizeof(L) / sizeof(double));
    auto off = [&](int c) { return static_cast<ptrdiff_t>(diag[c]) - c - 1; };
    auto row = [&](int i) { return reinterpret_cast<L*>(T + static_cast<ptrdiff_t>(i - 1) * W); };
    // s0 := Σ u[r] y(f + r) over the even r < h, s1 over the odd ones.
    auto chains = [&](const double* u, int f, int h, L* s0, L* s1) __attribute__((always_inline)) {
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) s0[c] = s1[c] = L{};
        const L* y = row(f);
        int r = 0;
        for (; r + 2 <= h; r += 2) {
            const double u0 = u[r], u1 = u[r + 1];
#pragma GCC unroll 4
            for (int c = 0; c < V; ++c) {
                s0[c] += u0 * y[r * V + c];
                s1[c] += u1 * y[(r + 1) * V + c];
            }
        }
        if (r < h) {
            const double u0 = u[r];
#pragma GCC unroll 4
            for (int c = 0; c < V; ++c) s0[c] += u0 * y[r * V + c];
        }
    };
    auto forward = [&](int j) {
        const int f = first(j);
        if (f >= j) return;
        L s0[V], s1[V];
        chains(v + off(j) + f, f, j - f, s0, s1);
        L* yj = row(j);
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) yj[c] -= s0[c] + s1[c];
    };
    if constexpr (!PAIRS) {
        for (int j = 2; j <= n; ++j) forward(j);
    } else {
        // Columns j and j + 1 together where both reach above row j: each
        // row they share is loaded once for both sums. Every sum keeps its
        // two chains (rows of even and odd distance from the column's top)
        // and their order, so the results are those of one column at a
        // time to the bit.
        int j = 2;
        while (j <= n) {
            const int fj = first(j), fk = j < n ? first(j + 1) : j;
            if (j == n || fj >= j || fk >= j) {
                forward(j);
                ++j;
                continue;
            }
            const double* uj = v + off(j) + fj;   // U(r, j) at uj[r - fj]
            const double* uk = v + off(j + 1) + fk;
            const int top = std::max(fj, fk);
            // a: column j, b: column j + 1; chain 0 holds row top, chain 1 the next.
            L a0[V], a1[V], b0[V], b1[V];
#pragma GCC unroll 4
            for (int c = 0; c < V; ++c) a0[c] = a1[c] = b0[c] = b1[c] = L{};
            // Rows above top belong to the longer column alone.
            auto above = [&](const double* u, int f, L* c0, L* c1) {
                L p0[V], p1[V];
                const int h = top - f;
                chains(u, f, h, p0, p1);
                const bool odd = (h & 1) != 0;   // row top in the odd chain
#pragma GCC unroll 4
                for (int c = 0; c < V; ++c) {
                    c0[c] = odd ? p1[c] : p0[c];
                    c1[c] = odd ? p0[c] : p1[c];
                }
            };
            if (fj < top) above(uj, fj, a0, a1);
            if (fk < top) above(uk, fk, b0, b1);
            const L* y = row(top);
            const double* wj = uj + (top - fj);
            const double* wk = uk + (top - fk);
            const int m = j - top;
            int r = 0;
            for (; r + 2 <= m; r += 2) {
                const double j0 = wj[r], j1 = wj[r + 1], k0 = wk[r], k1 = wk[r + 1];
#pragma GCC unroll 4
                for (int c = 0; c < V; ++c) {
                    const L y0 = y[r * V + c], y1 = y[(r + 1) * V + c];
                    a0[c] += j0 * y0;
                    a1[c] += j1 * y1;
                    b0[c] += k0 * y0;
                    b1[c] += k1 * y1;
                }
            }
            if (r < m) {
                const double j0 = wj[r], k0 = wk[r];
#pragma GCC unroll 4
                for (int c = 0; c < V; ++c) {
                    a0[c] += j0 * y[r * V + c];
                    b0[c] += k0 * y[r * V + c];
                }
            }
            // The two chains in either order: a sum of two is exact in
            // either order.
            L* yj = row(j);
#pragma GCC unroll 4
            for (int c = 0; c < V; ++c) yj[c] -= a0[c] + a1[c];
            const double kj = wk[m];   // U(j, j + 1), the last row of column j + 1
            L* yk = row(j + 1);
            if ((m & 1) != 0) {
#pragma GCC unroll 4
                for (int c = 0; c < V; ++c) b1[c] += kj * yj[c];
            } else {
#pragma GCC unroll 4
                for (int c = 0; c < V; ++c) b0[c] += kj * yj[c];
            }
#pragma GCC unroll 4
            for (int c = 0; c < V; ++c) yk[c] -= b0[c] + b1[c];
            j += 2;
        }
    }
    for (int i = 1; i <= n; ++i) {
        const double d = rpiv(i);
        L* yi = row(i);
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) yi[c] *= d;
    }
    // Back substitution, column by column from the last. Where four
    // neighbouring columns all reach below themselves, they go together:
    // first among their own rows, then each row below them takes the four
    // updates in one visit, in the order and with the roundings of four
    // separate columns, but loaded and stored once instead of four times.
    auto single = [&](int i) {
        const int f = first(i);
        if (f >= i) return;
        const double* u = v + off(i) + f;
        const int h = i - f;
        L xi[V];
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) xi[c] = row(i)[c];
        L* x = row(f);
        for (int r = 0; r < h; ++r) {
            const double ur = u[r];
#pragma GCC unroll 4
            for (int c = 0; c < V; ++c) x[r * V + c] -= ur * xi[c];
        }
    };
    int i = n;
    while (i >= 5) {
        const int below = i - 4;   // the last row under the group
        const int f0 = first(i), f1 = first(i - 1), f2 = first(i - 2), f3 = first(i - 3);
        if (std::max({f0, f1, f2, f3}) > below) {
            single(i);
            --i;
            continue;
        }
        // U(r, c) of column c = i - g at u[g][r − f_g].
        const double* u0 = v + off(i) + f0;
        const double* u1 = v + off(i - 1) + f1;
        const double* u2 = v + off(i - 2) + f2;
        const double* u3 = v + off(i - 3) + f3;
        // Inside the group: column i on rows i-1 … i-3, column i-1 on rows
        // i-2 and i-3, column i-2 on row i-3.
        L x0[V], x1[V], x2[V], x3[V];
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) x0[c] = row(i)[c];
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) {
            row(i - 1)[c] -= u0[i - 1 - f0] * x0[c];
            row(i - 2)[c] -= u0[i - 2 - f0] * x0[c];
            row(i - 3)[c] -= u0[i - 3 - f0] * x0[c];
        }
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) x1[c] = row(i - 1)[c];
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) {
            row(i - 2)[c] -= u1[i - 2 - f1] * x1[c];
            row(i - 3)[c] -= u1[i - 3 - f1] * x1[c];
        }
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) x2[c] = row(i - 2)[c];
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) row(i - 3)[c] -= u2[i - 3 - f2] * x2[c];
#pragma GCC unroll 4
        for (int c = 0; c < V; ++c) x3[c] = row(i - 3)[c];
        // Rows above the shortest column's top take the longer columns'
        // updates alone, column by column in order.
        const int common = std::max({f0, f1, f2, f3});
        auto part = [&](const double* u, int f, const L* xc) {
            L* x = row(f);
            for (int r = 0; r < common - f; ++r) {
                const double ur = u[r];
#pragma GCC unroll 4
                for (int c = 0; c < V; ++c) x[r * V + c] -= ur * xc[c];
            }
        };
        part(u0, f0, x0);
        part(u1, f1, x1);
        part(u2, f2, x2);
        part(u3, f3, x3);
        L* x = row(common);
        const double* w0 = u0 + (common - f0);
        const double* w1 = u1 + (common - f1);
        const double* w2 = u2 + (common - f2);
        const double* w3 = u3 + (common - f3);
        for (int r = 0; r <= below - common; ++r) {
            const double a0 = w0[r], a1 = w1[r], a2 = w2[r], a3 = w3[r];
#pragma GCC unroll 4
            for (int c = 0; c < V; ++c) {
                L t = x[r * V + c];
                t -= a0 * x0[c];
                t -= a1 * x1[c];
                t -= a2 * x2[c];
                t -= a3 * x3[c];
                x[r * V + c] = t;
            }
        }
        i -= 4;
    }
    for (; i >= 2; --i) single(i);
}

NUMERIC_WIDE_VECTORS
void solve_interleaved_16(int n, std::span<const std::int32_t> diag, const double* v, Vec1<const double> rpiv,
                          Vec1<const std::int32_t> first, double* T)
{
    solve_interleaved<Lane, 4>(n, diag, v, rpiv, first, T);
}

// Sixteen right-hand sides are two registers of eight on the AVX-512
// cores: half the instructions for the same work, and registers enough
// for the sums of two columns at once. The same roundings as above.
NUMERIC_AVX512_VECTORS
void solve_interleaved_16_wide(int n, std::span<const std::int32_t> diag, const double* v, Vec1<const double> rpiv,
                               Vec1<const std::int32_t> first, double* T)
{
    solve_interleaved<Lane8, 2, true>(n, diag, v, rpiv, first, T);
}

NUMERIC_WIDE_VECTORS
void solve_interleaved_8(int n, std::span<const std::int32_t> diag, const double* v, Vec1<const double> rpiv,
                         Vec1<const std::int32_t> first, double* T)
{
    solve_interleaved<Lane, 2>(n, diag, v, rpiv, first, T);
}

NUMERIC_WIDE_VECTORS
void solve_interleaved_4(int n, std::span<const std::int32_t> diag, const double* v, Vec1<const double> rpiv,
                         Vec1<const std::int32_t> first, double* T)
{
    solve_interleaved<Lane, 1>(n, diag, v, rpiv, first, T);
}

}  // namespace

void solve_skyline_block(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                         Vec1<const double> rpiv, Vec1<const std::int32_t> first, Mat1<double> B)
{
    if (n <= 0) return;
    assert(B.rows() >= static_cast<std::size_t>(n));
    const std::size_t k = B.cols(), rows = B.rows(), nz = static_cast<std::size_t>(n);
    double* b0 = B.data();
    // Groups of 16 columns while they last; the rest in one group of 16, 8
    // or 4, padded with zero columns: a wide group with a few empty columns
    // is quicker than narrow ones, which read the factor once more each.
    auto group = [](std::size_t left) -> std::size_t { return left > 8 ? 16 : left > 4 ? 8 : 4; };
    std::vector<double> store(nz * group(k) + 8);
    double* const T = store.data() + (8 - (reinterpret_cast<std::uintptr_t>(store.data()) / sizeof(double)) % 8) % 8;
    for (std::size_t c0 = 0; c0 < k;) {
        const std::size_t width = group(k - c0), used = std::min(width, k - c0);
        // Only a padded group has columns that nothing below writes.
        if (used < width) std::fill_n(T, nz * width, 0.0);
        for (std::size_t c = 0; c < used; ++c) {
            const double* bc = b0 + (c0 + c) * rows;
            for (std::size_t i = 0; i < nz; ++i) T[i * width + c] = bc[i];
        }
        if (width == 16 && numeric_avx512_cores())
            solve_interleaved_16_wide(n, diag, a.data(), rpiv, first, T);
        else if (width == 16)
            solve_interleaved_16(n, diag, a.data(), rpiv, first, T);
        else if (width == 8)
            solve_interleaved_8(n, diag, a.data(), rpiv, first, T);
        else
            solve_interleaved_4(n, diag, a.data(), rpiv, first, T);
        for (std::size_t c = 0; c < used; ++c) {
            double* bc = b0 + (c0 + c) * rows;
            for (std::size_t i = 0; i < nz; ++i) bc[i] = T[i * width + c];
        }
        c0 += used;
    }
}

NUMERIC_WIDE_VECTORS
void skyline_from_factor(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                         Vec1<const double> rpiv, Vec1<const std::int32_t> first, Vec1<double> out)
{
    if (n <= 0) return;
    // Column c of Uᵀ D U: with v(k) = d(k) U(k, c) over c's profile, term
    // (r, c) is U(lo .. r - 1, r) · v(lo .. r - 1) + v(r), lo the lower of
    // the two columns' tops, and the diagonal U(., c) · v + d(c).
    std::vector<double> v;
    for (int c = 1; c <= n; ++c) {
        const int top = first(c), at = diag[static_cast<std::size_t>(c)] - c;   // term (r, c) at a(at + r)
        v.resize(static_cast<std::size_t>(c - top));
        for (int k = top; k < c; ++k) v[static_cast<std::size_t>(k - top)] = a(at + k) / rpiv(k);
        for (int r = top; r < c; ++r) {
            const int lo = std::max(top, first(r));
            const double* u = &a(diag[static_cast<std::size_t>(r)] - r + lo);
            out(at + r) = dot(u, v.data() + (lo - top), r - lo) + v[static_cast<std::size_t>(r - top)];
        }
        out(at + c) = dot(&a(at + top), v.data(), c - top) + 1.0 / rpiv(c);
    }
}

NUMERIC_WIDE_VECTORS
void skyline_product(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                     Vec1<const double> x, Vec1<double> y)
{
    if (n <= 0) return;
    assert(x.size() >= static_cast<std::size_t>(n) && y.size() >= static_cast<std::size_t>(n));
    const double* v = a.data();
    for (int i = 1; i <= n; ++i) y(i) = a(diag[i]) * x(i);
    for (int i = 2; i <= n; ++i) {
        const int h = diag[i] - diag[i - 1];
        if (h <= 1) continue;
        const int f = i - h + 1;
        const double* u = v + (static_cast<ptrdiff_t>(diag[i]) - i - 1) + f;
        const double xi = x(i);
        y(i) += dot(u, x.data() + (f - 1), i - f);
        double* yf = y.data() + (f - 1);
        for (int r = 0; r < i - f; ++r) yf[r] += u[r] * xi;
    }
}

NUMERIC_WIDE_VECTORS
void skyline_product_block(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                           Mat1<const double> X, Mat1<double> Y)
{
    if (n <= 0) return;
    assert(X.rows() >= static_cast<std::size_t>(n) && Y.rows() >= static_cast<std::size_t>(n) &&
           Y.cols() >= X.cols());
    const std::size_t k = X.cols();
    for (std::size_t c = 1; c <= k; ++c) {
        const Vec1<const double> xc = X.col(c);
        const Vec1<double> yc = Y.col(c);
        for (int i = 1; i <= n; ++i) yc(i) = a(diag[i]) * xc(i);
    }
    const double* v = a.data();
    for (int i = 2; i <= n; ++i) {
        const int h = diag[i] - diag[i - 1];
        if (h <= 1) continue;
        const int f = i - h + 1;
        const double* u = v + (static_cast<ptrdiff_t>(diag[i]) - i - 1) + f;
        for (std::size_t c = 1; c <= k; ++c) {
            const double* xc = X.col(c).data();
            double* yc = Y.col(c).data();
            const double xi = xc[i - 1];
            yc[i - 1] += dot(u, xc + (f - 1), i - f);
            double* yf = yc + (f - 1);
            for (int r = 0; r < i - f; ++r) yf[r] += u[r] * xi;
        }
    }
}

void add_member_skyline(Vec1<double> a, std::span<const std::int32_t, 12> unknowns,
                        std::span<const std::int32_t> diag, double factor, Mat1<const double> G)
{
    for (int p = 1; p <= 12; ++p) {
        const int up = unknowns[p - 1];
        if (up <= 0) continue;
        for (int q = 1; q <= 12; ++q) {
            const int uq = unknowns[q - 1];
            if (uq <= 0 || uq > up) continue;
            a(diag[up] - up + uq) += factor * G(p, q);
        }
    }
}

void couple_skyline(std::span<std::int32_t> height, std::span<const std::int32_t, 12> unknowns)
{
    int lowest = INT_MAX;
    for (const std::int32_t u : unknowns)
        if (u > 0) lowest = std::min(lowest, static_cast<int>(u));
    for (const std::int32_t u : unknowns) {
        if (u <= lowest) continue;
        assert(static_cast<std::size_t>(u) < height.size());
        height[u] = std::max(height[u], u - lowest + 1);
    }
}

bool skyline_addresses(int n, std::span<std::int32_t> diag)
{
    diag[0] = 0;
    long long total = 0;
    for (int j = 1; j <= n; ++j) {
        total += diag[j];
        if (total > INT32_MAX) return false;
        diag[j] = static_cast<std::int32_t>(total);
    }
    return true;
}

}  // namespace numeric
