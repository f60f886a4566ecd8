// numeric/skyline_order.h, namespace numeric
// The order in which the skyline kernel holds a solver's unknowns. The
// solvers number unknowns node by node, as the engineer numbered the nodes,
// and a profile follows that numbering: a frame numbered column by column,
// or a lattice shell numbered ring by ring, stores many times the terms
// its graph needs, and every factorisation and solution pays for them. So
// at set-up each solver orders its unknowns for a small profile
// (order_skyline), sizes the profile in that order, and from then on holds
// its skyline matrices in the kernel's order while everything else (the
// unknown numbers of nodes and members, the element routines, every vector
// of the run, the logs and the result files) keeps its own numbering. The
// two meet at the edge of the kernel only, through a SkylineLayout:
// assembly scatters through it, a solution or a product takes and returns
// vectors in the unknowns' numbering, a failing pivot is named by the
// unknown's own number. A symmetric permutation leaves the inertia as it is,
// so the count of negative pivots (the Sturm count) is the same in either
// order; sums run in another order, so results agree to rounding.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "numeric/skyline.h"
#include "platform/num/array.h"

namespace numeric {

// Which order order_skyline returns.
enum class SkylineOrdering {
    best = 0,                   // the smallest profile of the three below
    numbered = 1,               // the unknowns' own numbering
    reverse_cuthill_mckee = 2,  // breadth first from a pseudo-peripheral unknown, reversed
    sloan = 3,                  // Sloan's: distance to the far end against the front's growth
};

// SkylineOrder  The kernel's order of n unknowns (1-based both ways).
// column   n + 1 entries, column[0] = 0: column[u] = the kernel's column of
//          unknown u. Empty: the numbered order (column[u] = u).
// unknown  the inverse: unknown[k] = the unknown held in kernel column k.
// kind     which ordering gave it (numbered when column is empty).
// profile  stored terms of the profile in this order, and
// numbered_profile in the numbered order; rcm_profile and sloan_profile
//          those of the two candidates (0 when not tried).
struct SkylineOrder {
    std::vector<std::int32_t> column, unknown;
    SkylineOrdering kind = SkylineOrdering::numbered;
    long long profile = 0, numbered_profile = 0, rcm_profile = 0, sloan_profile = 0;
    bool numbered() const { return column.empty(); }
    bool operator==(const SkylineOrder&) const = default;
};

// SkylineCliques  The graph of a matrix as the sets of unknowns that one
// element couples: count cliques of `size` entries each, one after the
// other in `unknowns`; an entry <= 0 or above n is no unknown (a restrained
// freedom) and couples nothing. These are the pairs the profile holds, as
// couple_skyline widens it.
struct SkylineCliques {
    std::span<const std::int32_t> unknowns;
    int size = 12;
};

// skyline_ordering_override  The ordering the environment variable
// VARDO_SKYLINE_ORDER names, which every order_skyline asked for the `best`
// then returns instead: "numbered" (the order as numbered), "rcm" or
// "sloan" (that ordering, even where it stores more terms). Unset or any
// other value: `best`. Tests and benchmarks run a case in two orders in
// one run with it; no user needs it.
SkylineOrdering skyline_ordering_override();

// order_skyline  An order of the n unknowns for a small profile of the
// matrix whose couplings `cliques` lists. Unknowns that lie in the same
// cliques (a node's six freedoms) are ordered as one and stay together,
// in their own ascending order. Disconnected parts are ordered one after
// another. With `best` the numbered order is kept unless an ordering
// stores fewer terms, so a model already well numbered runs as it did.
// Cost: linear in the cliques' entries plus a heap over the graph of the
// grouped unknowns.
SkylineOrder order_skyline(int n, const SkylineCliques& cliques,
                           SkylineOrdering which = SkylineOrdering::best);

// profile_terms  The stored terms of the profile of `cliques` with unknown
// u in kernel column column[u] (column empty: the numbered order).
long long profile_terms(int n, const SkylineCliques& cliques, std::span<const std::int32_t> column);

// SkylineLayout  A skyline matrix as a solver's unknowns address it: the
// kernel's diagonal addresses (diag, n + 1 entries from 0, in the kernel's
// order) and the order the matrix is held in. A view: the addresses and
// the order outlive it. A layout made from the addresses alone holds the
// numbered order (the solvers' small matrices built by hand, and tests).
class SkylineLayout {
public:
    SkylineLayout() = default;
    SkylineLayout(std::span<const std::int32_t> diag) : diag_(diag) {}
    SkylineLayout(const std::vector<std::int32_t>& diag) : diag_(diag) {}
    SkylineLayout(std::span<const std::int32_t> diag, const SkylineOrder& order)
        : diag_(diag), column_(order.column), unknown_(order.unknown)
    {
    }

    // The kernel's diagonal addresses, for the kernel's own routines.
    std::span<const std::int32_t> diag() const { return diag_; }
    bool numbered() const { return column_.empty(); }
    // The kernel's column of unknown u, 1 <= u <= n.
    std::int32_t column(int u) const { return column_.empty() ? u : column_[static_cast<std::size_t>(u)]; }
    // The unknown held in kernel column k, 1 <= k <= n.
    std::int32_t unknown(int k) const { return unknown_.empty() ? k : unknown_[static_cast<std::size_t>(k)]; }
    // The 1-based address of the diagonal term of unknown u.
    std::int32_t diagonal(int u) const { return diag_[static_cast<std::size_t>(column(u))]; }
    // The 1-based address of the term coupling unknowns u and v (either
    // order); the pair must lie in the profile.
    std::int32_t address(int u, int v) const
    {
        int r = column(u), c = column(v);
        if (r > c) std::swap(r, c);
        return diag_[static_cast<std::size_t>(c)] - c + r;
    }
    // True when the pair lies inside the profile.
    bool holds(int u, int v) const
    {
        int r = column(u), c = column(v);
        if (r > c) std::swap(r, c);
        return c - r < diag_[static_cast<std::size_t>(c)] - diag_[static_cast<std::size_t>(c) - 1];
    }
    // True when u is an unknown the layout holds: 1 <= u and u below the
    // addresses' (numbered) or the order's entries.
    bool reaches(int u) const
    {
        return u >= 1 && static_cast<std::size_t>(u) < (column_.empty() ? diag_.size() : column_.size());
    }
    // The kernel's columns of a member's twelve unknown numbers (0 or
    // below stays as it is: no unknown).
    std::array<std::int32_t, 12> columns(std::span<const std::int32_t, 12> unknowns) const
    {
        std::array<std::int32_t, 12> k{};
        for (std::size_t s = 0; s < 12; ++s) k[s] = unknowns[s] > 0 ? column(unknowns[s]) : unknowns[s];
        return k;
    }
    // Gathers x (numbered, n reals) into xk (kernel order), and back.
    void to_kernel(int n, const double* x, double* xk) const;
    void to_unknowns(int n, const double* xk, double* x) const;

private:
    std::span<const std::int32_t> diag_;
    std::span<const std::int32_t> column_, unknown_;
};

// The kernel's routines of skyline.h in the unknowns' numbering, over a
// layout: each takes and returns vectors as the solver numbers them (b, y,
// x, X may coincide as in the kernel's own) and reorders them at the
// kernel's edge, through a scratch of the calling thread that grows to the
// largest system it has met and is kept. Arguments as in skyline.h.

// factor_skyline_ordered: a failing column comes back as its unknown's own
// number; rpiv and first stay in the kernel's order, for the solutions.
SkylineFactor factor_skyline_ordered(int n, const SkylineLayout& layout, Vec1<double> a, Vec1<double> rpiv,
                                     Vec1<std::int32_t> first, const SkylineBlocking& blocking = {});
// solve_skyline_ordered: y, the forward-reduced vector, comes back in the
// unknowns' numbering too.
void solve_skyline_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                           Vec1<const std::int32_t> first, Vec1<const double> b, Vec1<double> y, Vec1<double> x);
void solve_skyline_block_ordered(int n, const SkylineLayout& layout, Vec1<const double> a,
                                 Vec1<const double> rpiv, Vec1<const std::int32_t> first, Mat1<double> B);
void skyline_product_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> x,
                             Vec1<double> y);
void skyline_product_block_ordered(int n, const SkylineLayout& layout, Vec1<const double> a,
                                   Mat1<const double> X, Mat1<double> Y);
// add_member_skyline_ordered: the member's unknown numbers are the solver's
// own.
void add_member_skyline_ordered(Vec1<double> a, std::span<const std::int32_t, 12> unknowns,
                                const SkylineLayout& layout, double factor, Mat1<const double> G);
// couple_skyline for an order: widens the heights of the kernel's columns
// of the member's unknowns.
void couple_skyline(std::span<std::int32_t> height, std::span<const std::int32_t, 12> unknowns,
                    const SkylineOrder& order);

}  // namespace numeric
