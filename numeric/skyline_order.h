// numeric/skyline_order.h, namespace numeric
// The order in which the kernel holds a solver's unknowns, and which of
// the two kernels holds them. The solvers number unknowns node by node, as
// the engineer numbered the nodes, and a profile follows that numbering: a
// frame numbered column by column, or a lattice shell numbered ring by
// ring, stores many times the terms its graph needs, and every
// factorisation and solution pays for them. So at set-up each solver
// orders its unknowns (order_skyline): for a small profile (reverse
// Cuthill-McKee, Sloan), held by the skyline kernel (numeric/skyline.h),
// or for a small factor (AMD, METIS), held by the supernodal kernel
// (numeric/supernodal.h), whichever stores fewer terms. It sizes the
// storage in that order, and from then on holds its symmetric matrices in
// the kernel's order while everything else (the unknown numbers of nodes
// and members, the element routines, every vector of the run, the logs and
// the result files) keeps its own numbering. The two meet at the edge of
// the kernel only, through a SkylineLayout: assembly scatters through it,
// a solution or a product takes and returns vectors in the unknowns'
// numbering, a failing pivot is named by the unknown's own number. A
// symmetric permutation leaves the inertia as it is, so the count of
// negative pivots (the Sturm count) is the same in either order; sums run
// in another order, so results agree to rounding.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "numeric/skyline.h"
#include "platform/num/array.h"

namespace numeric {

// Which order, and so which kernel, order_skyline returns.
enum class SkylineOrdering {
    best = 0,                   // the fewest stored terms: `profile` or `supernodal`
    numbered = 1,               // skyline, the unknowns' own numbering
    reverse_cuthill_mckee = 2,  // skyline, breadth first from a pseudo-peripheral unknown, reversed
    sloan = 3,                  // skyline, Sloan's: distance to the far end against the front's growth
    profile = 4,                // skyline, the smallest profile of the three above
    amd = 5,                    // supernodal, SuiteSparse's approximate minimum degree
    metis = 6,                  // supernodal, METIS's nested dissection
    supernodal = 7,             // supernodal, the smaller factor of the two above
};

struct SupernodalPattern;

// SkylineOrder  The kernel's order of n unknowns (1-based both ways).
// column   n + 1 entries, column[0] = 0: column[u] = the kernel's column of
//          unknown u. Empty: the numbered order (column[u] = u), skyline.
// unknown  the inverse: unknown[k] = the unknown held in kernel column k.
// kind     which ordering gave it (numbered when column is empty).
// pattern  the supernodal kernel's symbolic analysis in this order (kind
//          amd or metis); null: the skyline kernel holds the matrices.
// profile  stored terms of the best profile the skyline orderings tried
//          (the profile in this order when the skyline holds it), and
// numbered_profile in the numbered order; rcm_profile and sloan_profile
//          those of the two candidates, amd_terms and metis_terms the
//          supernodal factors' (0 when not tried): the pattern's terms for
//          the order taken, for an order not taken the count of its factor
//          before the supernodes are formed (FillCandidate's).
struct SkylineOrder {
    std::vector<std::int32_t> column, unknown;
    SkylineOrdering kind = SkylineOrdering::numbered;
    std::shared_ptr<const SupernodalPattern> pattern;
    long long profile = 0, numbered_profile = 0, rcm_profile = 0, sloan_profile = 0;
    long long amd_terms = 0, metis_terms = 0;
    bool numbered() const { return column.empty(); }
    bool supernodal() const { return pattern != nullptr; }
    // The stored terms of a matrix in this order and kernel.
    long long terms() const;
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
// "sloan" (that ordering, even where it stores more terms), "profile" (the
// skyline kernel in its best order), "amd", "metis" or "supernodal" (the
// supernodal kernel in that order or the better of the two). An ask for
// `profile` takes the skyline values only. Unset or any other value:
// `best`. Tests and benchmarks run a case in two kernels or orders in one
// run with it; no user needs it.
SkylineOrdering skyline_ordering_override();

// order_skyline  An order of the n unknowns for a small factor of the
// matrix whose couplings `cliques` lists (a term outside every clique is
// not held, except the diagonal), and the kernel that holds it. Unknowns
// that lie in the same cliques (a node's six freedoms) are ordered as one
// and stay together, in their own ascending order. The skyline orders
// order disconnected parts one after another and keep the numbered order
// unless an ordering stores fewer terms, so a model already well numbered
// runs as it did; `best` keeps the skyline unless the supernodal factor
// holds fewer terms than its profile. `best` decides from the cheaper
// counts first: AMD's order and its factor's count, then the profiles
// (Sloan's only where the profile can compete with that factor), METIS's
// order only where AMD's count says a factorisation costs enough for it to
// be a small part of one; only the supernodes of the order taken are
// formed. `supernodal` tries both fill orders, `profile` every skyline
// ordering. Cost: linear in the cliques' entries plus a heap over the graph
// of the grouped unknowns; the supernodal orders add AMD's and METIS's
// orderings and the symbolic analysis, linear in the factor's supernodes'
// rows.
SkylineOrder order_skyline(int n, const SkylineCliques& cliques,
                           SkylineOrdering which = SkylineOrdering::best);

// layout_addresses  The diagonal addresses of the matrix of `cliques` in
// `order`'s kernel: the profile's (couple_skyline and skyline_addresses)
// or the supernodal pattern's. diag: n + 1 entries or more, diag[0] = 0;
// entries past n untouched. False when a profile holds more terms than a
// 32-bit address reaches (diag unusable).
bool layout_addresses(int n, const SkylineCliques& cliques, const SkylineOrder& order, std::span<std::int32_t> diag);

// supernodal_address  The 1-based address of the term of kernel columns r
// and c (1-based, either order) in the pattern; 0 when it holds none.
std::int64_t supernodal_address(const SupernodalPattern& pattern, int r, int c);

// profile_terms  The stored terms of the profile of `cliques` with unknown
// u in kernel column column[u] (column empty: the numbered order).
long long profile_terms(int n, const SkylineCliques& cliques, std::span<const std::int32_t> column);

// SkylineLayout  A matrix as a solver's unknowns address it: the kernel's
// diagonal addresses (diag, n + 1 entries from 0, in the kernel's order),
// the order the matrix is held in and, for the supernodal kernel, its
// pattern. A view: the addresses and the order outlive it. A layout made
// from the addresses alone holds the numbered order in a skyline (the
// solvers' small matrices built by hand, and tests).
class SkylineLayout {
public:
    SkylineLayout() = default;
    SkylineLayout(std::span<const std::int32_t> diag) : diag_(diag) {}
    SkylineLayout(const std::vector<std::int32_t>& diag) : diag_(diag) {}
    SkylineLayout(std::span<const std::int32_t> diag, const SkylineOrder& order)
        : diag_(diag), column_(order.column), unknown_(order.unknown), pattern_(order.pattern.get())
    {
    }

    // The kernel's diagonal addresses, for the kernel's own routines.
    std::span<const std::int32_t> diag() const { return diag_; }
    bool numbered() const { return column_.empty(); }
    // The supernodal pattern; null: the matrix is a skyline.
    const SupernodalPattern* supernodal() const { return pattern_; }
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
        if (pattern_) return static_cast<std::int32_t>(supernodal_address(*pattern_, r, c));
        if (r > c) std::swap(r, c);
        return diag_[static_cast<std::size_t>(c)] - c + r;
    }
    // True when the pair lies inside the profile (the pattern).
    bool holds(int u, int v) const
    {
        int r = column(u), c = column(v);
        if (pattern_) return supernodal_address(*pattern_, r, c) != 0;
        if (r > c) std::swap(r, c);
        return c - r < diag_[static_cast<std::size_t>(c)] - diag_[static_cast<std::size_t>(c) - 1];
    }
    // True when kernel column k couples to no earlier column: its row of
    // the factor holds the diagonal alone.
    bool lone(int k) const;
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
    const SupernodalPattern* pattern_ = nullptr;
};

// The kernel's routines of skyline.h in the unknowns' numbering, over a
// layout: each takes and returns vectors as the solver numbers them (b, y,
// x, X may coincide as in the kernel's own) and reorders them at the
// kernel's edge, through a scratch of the calling thread that grows to the
// largest system it has met and is kept. Arguments as in skyline.h; over a
// supernodal layout the same routines of supernodal.h run on the same
// arguments (a holds the pattern's terms, first is not read by the
// solutions and gets first(k) = k).

// factor_skyline_ordered: a failing column comes back as its unknown's own
// number; rpiv and first stay in the kernel's order, for the solutions.
// blocking.threads is the team of the skyline's panels, and of the
// supernodal factorisation (factor_supernodal).
SkylineFactor factor_skyline_ordered(int n, const SkylineLayout& layout, Vec1<double> a, Vec1<double> rpiv,
                                     Vec1<std::int32_t> first, const SkylineBlocking& blocking = {});
// solve_skyline_ordered: y, the forward-reduced vector, comes back in the
// unknowns' numbering too.
void solve_skyline_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                           Vec1<const std::int32_t> first, Vec1<const double> b, Vec1<double> y, Vec1<double> x);
void solve_skyline_block_ordered(int n, const SkylineLayout& layout, Vec1<const double> a,
                                 Vec1<const double> rpiv, Vec1<const std::int32_t> first, Mat1<double> B);
// skyline_from_factor_ordered: the matrix in the layout's own storage,
// from the factor of factor_skyline_ordered.
void skyline_from_factor_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                                 Vec1<const std::int32_t> first, Vec1<double> out);
void skyline_product_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> x,
                             Vec1<double> y);
void skyline_product_block_ordered(int n, const SkylineLayout& layout, Vec1<const double> a,
                                   Mat1<const double> X, Mat1<double> Y);
// add_member_skyline_ordered: the member's unknown numbers are the solver's
// own.
void add_member_skyline_ordered(Vec1<double> a, std::span<const std::int32_t, 12> unknowns,
                                const SkylineLayout& layout, double factor, Mat1<const double> G);
// couple_skyline for an order: widens the heights of the kernel's columns
// of the member's unknowns (a skyline order).
void couple_skyline(std::span<std::int32_t> height, std::span<const std::int32_t, 12> unknowns,
                    const SkylineOrder& order);

}  // namespace numeric
