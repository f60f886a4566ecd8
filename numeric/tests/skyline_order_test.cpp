// The order of the unknowns for a small profile: profiles against the
// closed forms of paths and grids numbered well, the order as a
// permutation that keeps each node's freedoms together, and the kernel's
// edge (assembly, factor, solutions, products) against the same matrix
// held in the numbered order, whose kernel is checked against LAPACK
// elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "numeric/skyline.h"
#include "numeric/skyline_order.h"
#include "numeric/tests/clique_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using numeric::SkylineOrdering;

using clique_fixture::Assembled;
using clique_fixture::Graph;
using clique_fixture::grid;
using clique_fixture::members_between;

void expect_permutation(const numeric::SkylineOrder& o, int n)
{
    if (o.numbered()) return;
    ASSERT_EQ(o.column.size(), static_cast<std::size_t>(n) + 1);
    ASSERT_EQ(o.unknown.size(), static_cast<std::size_t>(n) + 1);
    std::vector<int> seen(static_cast<std::size_t>(n) + 1, 0);
    for (int u = 1; u <= n; ++u) {
        const int k = o.column[static_cast<std::size_t>(u)];
        ASSERT_GE(k, 1);
        ASSERT_LE(k, n);
        EXPECT_EQ(seen[static_cast<std::size_t>(k)]++, 0);
        EXPECT_EQ(o.unknown[static_cast<std::size_t>(k)], u);
    }
}

TEST(OrderSkyline, ProfilesReachTheWellNumberedClosedForms)
{
    // A path of m nodes numbered from both ends inwards (1, m, 2, m-1, ...):
    // numbered along the path it stores the least, 2m - 1 terms with one
    // freedom a node; with six, every node its upper 6 x 6 block (21 terms)
    // and, after the first, the 36 coupling it to the node before.
    struct Case { const char* name; Graph g; long long well_numbered; };
    std::vector<Case> cases;
    for (const int dofs : {1, 6}) {
        const int m = 40;
        std::vector<int> zig;
        for (int a = 1, b = m; a <= b; ++a, --b) {
            zig.push_back(a);
            if (a != b) zig.push_back(b);
        }
        std::vector<std::pair<int, int>> pairs;
        for (int k = 0; k + 1 < m; ++k) pairs.push_back({zig[static_cast<std::size_t>(k)], zig[static_cast<std::size_t>(k) + 1]});
        const long long block = dofs * (dofs + 1) / 2;
        cases.push_back({dofs == 1 ? "zigzag path, 1 freedom" : "zigzag path, 6 freedoms",
                         members_between(m, dofs, pairs), m * block + (m - 1) * dofs * dofs});
    }
    // A 6 x 30 grid of single freedoms numbered along its long side; well
    // numbered along the short side, every node past the first row reaches
    // back 6 nodes (height 7), the first row back 1 (height 2, the first 1).
    cases.push_back({"grid along its long side", grid(6, 30, 1, true), 11 + 7LL * 6 * 29});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const numeric::SkylineOrder o = numeric::order_skyline(c.g.n, c.g.view(), SkylineOrdering::profile);
        expect_permutation(o, c.g.n);
        EXPECT_EQ(o.numbered_profile, numeric::profile_terms(c.g.n, c.g.view(), {}));
        EXPECT_GT(o.numbered_profile, c.well_numbered);
        EXPECT_LE(o.profile, c.well_numbered);
        EXPECT_EQ(o.profile, std::min(o.rcm_profile, o.sloan_profile));
        EXPECT_EQ(o.profile, numeric::profile_terms(c.g.n, c.g.view(), o.column));
        // A profile no larger than the supernodal factor keeps the skyline
        // in the same order (a path fills nothing in either).
        const numeric::SkylineOrder b = numeric::order_skyline(c.g.n, c.g.view(), SkylineOrdering::best);
        if (c.g.n == 40) {
            EXPECT_FALSE(b.supernodal());
        }
        if (!b.supernodal()) {
            EXPECT_EQ(b.kind, o.kind);
            EXPECT_EQ(b.column, o.column);
            EXPECT_EQ(b.unknown, o.unknown);
            EXPECT_EQ(b.profile, o.profile);
        }
    }
}

TEST(OrderSkyline, CountsTheNumberedProfileOfEveryNumbering)
{
    // The numbered profile of the orders that build the grouped graph,
    // against the count over the cliques: nodes of no member numbered
    // between the others, a node's freedoms numbered apart, a clique that
    // lists an unknown twice or an entry past n.
    struct Case { const char* name; Graph g; };
    std::vector<Case> cases;
    std::vector<std::pair<int, int>> pairs;
    for (int k = 1; k < 20; k += 2) pairs.push_back({k, k + 2});
    for (int k = 1; k < 17; k += 4) pairs.push_back({k, k + 4});
    cases.push_back({"free nodes between the others", members_between(21, 6, pairs)});
    Graph apart;
    const int m = 25;
    apart.n = 3 * m;
    for (int k = 1; k < m; ++k) {
        const std::int32_t a = k, b = k + 1;
        apart.cliques.insert(apart.cliques.end(), {a, a + m, a + 2 * m, 0, 0, 0, b, b + m, b + 2 * m, 0, 0, 0});
    }
    cases.push_back({"a node's freedoms numbered apart", apart});
    Graph repeated = grid(4, 6, 6, true);
    repeated.cliques.insert(repeated.cliques.end(), {3, 3, 40, repeated.n + 5, 0, 0, 0, 0, 0, 0, 0, 0});
    cases.push_back({"a repeated entry and one past n", repeated});
    for (const Case& c : cases)
        for (const SkylineOrdering k : {SkylineOrdering::best, SkylineOrdering::profile, SkylineOrdering::reverse_cuthill_mckee}) {
            SCOPED_TRACE(testing::Message() << c.name << ", order " << static_cast<int>(k));
            const numeric::SkylineOrder o = numeric::order_skyline(c.g.n, c.g.view(), k);
            EXPECT_EQ(o.numbered_profile, numeric::profile_terms(c.g.n, c.g.view(), {}));
            if (!o.supernodal()) {
                EXPECT_EQ(o.profile, numeric::profile_terms(c.g.n, c.g.view(), o.column));
            }
        }
}

TEST(OrderSkyline, KeepsAWellNumberedModelAndAnyRequestedOrdering)
{
    // A path numbered along itself stores the least already: the orderings
    // tie with it, and the numbered order is kept.
    std::vector<std::pair<int, int>> path;
    for (int k = 1; k < 40; ++k) path.push_back({k, k + 1});
    const Graph g = members_between(40, 6, path);
    const numeric::SkylineOrder best = numeric::order_skyline(g.n, g.view(), SkylineOrdering::best);
    EXPECT_TRUE(best.numbered());
    EXPECT_EQ(best.kind, SkylineOrdering::numbered);
    EXPECT_EQ(best.profile, best.numbered_profile);
    // Each ordering on request, whatever its profile.
    for (const SkylineOrdering k : {SkylineOrdering::reverse_cuthill_mckee, SkylineOrdering::sloan}) {
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), k);
        EXPECT_EQ(o.kind, k);
        expect_permutation(o, g.n);
        EXPECT_EQ(o.profile, numeric::profile_terms(g.n, g.view(), o.column));
    }
    // The environment's choice for a test's comparison: the numbered order,
    // one ordering or one kernel, whatever the terms; an unknown word is
    // `best`. An ask for the skyline takes the skyline's words only.
    const Graph bad = grid(5, 20, 6, true);
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER"});
    struct Override { const char* value; SkylineOrdering kind; bool supernodal; };
    const Override overrides[] = {{"numbered", SkylineOrdering::numbered, false},
                                  {"rcm", SkylineOrdering::reverse_cuthill_mckee, false},
                                  {"sloan", SkylineOrdering::sloan, false},
                                  {"profile", SkylineOrdering::profile, false},
                                  {"amd", SkylineOrdering::amd, true},
                                  {"metis", SkylineOrdering::metis, true},
                                  {"supernodal", SkylineOrdering::supernodal, true},
                                  {"fastest", SkylineOrdering::best, false}};
    for (const Override& o : overrides) {
        SCOPED_TRACE(o.value);
        testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string(o.value));
        EXPECT_EQ(numeric::skyline_ordering_override(), o.kind);
        const bool exact = o.kind != SkylineOrdering::best && o.kind != SkylineOrdering::profile &&
                           o.kind != SkylineOrdering::supernodal;
        const numeric::SkylineOrder got = numeric::order_skyline(bad.n, bad.view(), SkylineOrdering::best);
        EXPECT_EQ(got.numbered(), o.kind == SkylineOrdering::numbered);
        if (o.kind != SkylineOrdering::best) {
            EXPECT_EQ(got.supernodal(), o.supernodal);
        }
        if (exact) {
            EXPECT_EQ(got.kind, o.kind);
        }
        const numeric::SkylineOrder skyline = numeric::order_skyline(bad.n, bad.view(), SkylineOrdering::profile);
        EXPECT_FALSE(skyline.supernodal());
        if (exact && !o.supernodal) {
            EXPECT_EQ(skyline.kind, o.kind);
        }
    }
    // The forced ordering of a model it makes worse is still taken.
    testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string("rcm"));
    EXPECT_EQ(numeric::order_skyline(g.n, g.view(), SkylineOrdering::best).kind, SkylineOrdering::reverse_cuthill_mckee);
}

TEST(OrderSkyline, KeepsANodesFreedomsTogetherAndOrdersEveryPart)
{
    // Two grids side by side with no member between them, a restrained
    // node, and two nodes of no member at all (their unknowns last).
    std::vector<std::pair<int, int>> pairs;
    auto link = [&](int base, int p, int q) {
        for (int j = 0; j < q; ++j)
            for (int i = 0; i < p; ++i) {
                const int me = base + 1 + j + q * i;
                if (i + 1 < p) pairs.push_back({me, me + q});
                if (j + 1 < q) pairs.push_back({me, me + 1});
            }
    };
    link(0, 4, 12);
    link(48, 3, 10);
    const Graph g = members_between(80, 6, pairs, {5});
    const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), SkylineOrdering::profile);
    ASSERT_FALSE(o.numbered());
    expect_permutation(o, g.n);
    for (int u = 1; u <= g.n; u += 6)
        for (int d = 1; d < 6; ++d) EXPECT_EQ(o.column[static_cast<std::size_t>(u + d)], o.column[static_cast<std::size_t>(u)] + d);
    // The two free nodes (79, 80; unknowns past the grids') come last.
    for (int u = g.n - 11; u <= g.n; ++u) EXPECT_GT(o.column[static_cast<std::size_t>(u)], g.n - 12);
}

TEST(OrderSkyline, APieceOrdersAsItDoesAloneBesideAnother)
{
    // A grid alone, and the same grid beside a path with no member between
    // them, numbered before or after it: each ordering orders every piece
    // from the pseudo-peripheral pair of its own least vertex (the lowest
    // of the grid's corners, which tie), so the grid's unknowns take the
    // same order in both, shifted by the columns of the path before them.
    // The path's ends have a lower degree than any vertex of the grid.
    struct Case { const char* name; int p, q; bool long_side_first, path_first; };
    const Case cases[] = {
        {"5 x 9 grid, the path after it", 5, 9, true, false},
        {"5 x 9 grid numbered along its short side, the path after it", 5, 9, false, false},
        {"4 x 7 grid, the path before it", 4, 7, true, true},
        {"6 x 6 grid numbered along a side, the path before it", 6, 6, false, true},
    };
    const int path = 7;
    for (const Case& c : cases)
        for (const SkylineOrdering kind : {SkylineOrdering::reverse_cuthill_mckee, SkylineOrdering::sloan}) {
            SCOPED_TRACE(testing::Message() << c.name << ", order " << static_cast<int>(kind));
            const Graph alone = grid(c.p, c.q, 1, c.long_side_first);
            const int nodes = c.p * c.q;
            const int grid_base = c.path_first ? path : 0, path_base = c.path_first ? 0 : nodes;
            std::vector<std::pair<int, int>> pairs;
            for (std::size_t k = 0; k < alone.cliques.size(); k += 12)
                pairs.push_back({grid_base + alone.cliques[k], grid_base + alone.cliques[k + 6]});
            for (int k = 1; k < path; ++k) pairs.push_back({path_base + k, path_base + k + 1});
            const Graph both = members_between(nodes + path, 1, pairs);
            const numeric::SkylineOrder a = numeric::order_skyline(alone.n, alone.view(), kind);
            const numeric::SkylineOrder b = numeric::order_skyline(both.n, both.view(), kind);
            ASSERT_EQ(a.kind, kind);
            ASSERT_EQ(b.kind, kind);
            expect_permutation(a, alone.n);
            expect_permutation(b, both.n);
            auto column = [](const numeric::SkylineOrder& o, int u) { return o.numbered() ? u : o.column[static_cast<std::size_t>(u)]; };
            const int shift = column(b, grid_base + 1) - column(a, 1);
            for (int u = 1; u <= alone.n; ++u) EXPECT_EQ(column(b, grid_base + u), column(a, u) + shift) << "unknown " << u;
            // The grid's columns are one run: before the path's or after them.
            EXPECT_TRUE(shift == 0 || shift == path);
        }
}

// Reverse Cuthill-McKee's order read backwards is a breadth-first search
// from its own first vertex in which every vertex's new neighbours join by
// ascending degree, the lowest vertex first on a tie: checked against such
// a search made here, on a path ending in a hub whose 22 leaves (some with
// tails of one or two nodes, so that degrees tie and differ) join at once,
// more than a short sort takes, on a grid whose rows tie throughout, and
// on a path whose search starts elsewhere than at its least vertex.
TEST(OrderSkyline, ReverseCuthillMcKeeIsABreadthFirstSearchByDegree)
{
    std::vector<std::pair<int, int>> hub_pairs;
    const int path = 12;
    for (int k = 1; k < path; ++k) hub_pairs.push_back({k, k + 1});
    int next = path + 1;
    for (int leaf = 0; leaf < 22; ++leaf) {
        int prev = next++;
        hub_pairs.push_back({path, prev});
        for (int t = 0; t < leaf % 3; ++t) {
            hub_pairs.push_back({prev, next});
            prev = next++;
        }
    }
    const Graph grid_one = grid(5, 8, 1, true);
    std::vector<std::pair<int, int>> grid_pairs;
    for (std::size_t k = 0; k < grid_one.cliques.size(); k += 12) grid_pairs.push_back({grid_one.cliques[k], grid_one.cliques[k + 6]});
    struct Case { const char* name; int nodes; std::vector<std::pair<int, int>> pairs; };
    // A forked stub off a path: its end, the least vertex, is no end of
    // the deepest search, which starts from an end of the path and meets
    // the fork (of a higher degree) and the path's next node at once.
    std::vector<std::pair<int, int>> stub_pairs{{1, 2}, {2, 23}, {2, 8}};
    for (int k = 3; k < 22; ++k) stub_pairs.push_back({k, k + 1});
    const Case cases[] = {{"path into a hub of leaves", next - 1, hub_pairs},
                          {"5 x 8 grid", grid_one.n, grid_pairs},
                          {"forked stub off a path", 23, stub_pairs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Graph g = members_between(c.nodes, 1, c.pairs);
        std::vector<std::vector<int>> adjacent(static_cast<std::size_t>(c.nodes) + 1);
        for (const auto& [a, b] : c.pairs) {
            adjacent[static_cast<std::size_t>(a)].push_back(b);
            adjacent[static_cast<std::size_t>(b)].push_back(a);
        }
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), SkylineOrdering::reverse_cuthill_mckee);
        ASSERT_EQ(o.kind, SkylineOrdering::reverse_cuthill_mckee);
        expect_permutation(o, g.n);
        std::vector<int> taken;
        for (int k = g.n; k >= 1; --k) taken.push_back(o.numbered() ? k : o.unknown[static_cast<std::size_t>(k)]);
        std::vector<int> search{taken.front()};
        std::vector<char> seen(static_cast<std::size_t>(c.nodes) + 1, 0);
        seen[static_cast<std::size_t>(taken.front())] = 1;
        const auto degree = [&](int v) { return adjacent[static_cast<std::size_t>(v)].size(); };
        for (std::size_t head = 0; head < search.size(); ++head) {
            std::vector<int> fresh;
            for (const int w : adjacent[static_cast<std::size_t>(search[head])])
                if (!seen[static_cast<std::size_t>(w)]) {
                    seen[static_cast<std::size_t>(w)] = 1;
                    fresh.push_back(w);
                }
            std::sort(fresh.begin(), fresh.end(), [&](int a, int b) { return std::make_pair(degree(a), a) < std::make_pair(degree(b), b); });
            search.insert(search.end(), fresh.begin(), fresh.end());
        }
        EXPECT_EQ(taken, search);
    }
}

Assembled assembled(const Graph& g, const numeric::SkylineOrder& order, double shift)
{
    Assembled s = clique_fixture::assemble(g, order, shift);
    EXPECT_FALSE(s.a.empty());
    return s;
}

// The kernels' orders the edge tests run in: the skyline's best profile
// and the supernodal factors of both fill-reducing orders.
constexpr SkylineOrdering KERNEL_ORDERS[] = {SkylineOrdering::profile, SkylineOrdering::amd, SkylineOrdering::metis};

TEST(SkylineLayout, TheKernelsEdgeGivesTheNumberedOrdersResults)
{
    const Graph g = grid(4, 15, 6, true);
    const int n = g.n;
    for (const SkylineOrdering kind : KERNEL_ORDERS)
    for (const double shift : {0.0, 25.0}) {
        SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(kind) << " shift " << shift);
        const numeric::SkylineOrder numbered, ordered = numeric::order_skyline(g.n, g.view(), kind);
        ASSERT_FALSE(ordered.numbered());
        EXPECT_EQ(ordered.supernodal(), kind != SkylineOrdering::profile);
        Assembled A = assembled(g, numbered, shift), B = assembled(g, ordered, shift);
        EXPECT_EQ(static_cast<long long>(B.a.size()), ordered.terms());
        const numeric::SkylineLayout la(A.diag, numbered), lb(B.diag, ordered);
        // Same terms at the same unknown pairs before factoring.
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= u; ++v)
                if (la.holds(u, v) && lb.holds(u, v)) {
                    EXPECT_NEAR(A.a[static_cast<std::size_t>(la.address(u, v)) - 1],
                                B.a[static_cast<std::size_t>(lb.address(u, v)) - 1], 1e-12);
                }
        std::vector<double> ma(A.a), mb(B.a);   // kept for the products
        std::vector<double> ra(n), rb(n);
        std::vector<std::int32_t> fa(n), fb(n);
        const numeric::SkylineFactor f1 = numeric::factor_skyline_ordered(n, la, A.a, ra, fa);
        const numeric::SkylineFactor f2 = numeric::factor_skyline_ordered(n, lb, B.a, rb, fb);
        ASSERT_EQ(f1.status, numeric::SkylineStatus::factored);
        ASSERT_EQ(f2.status, numeric::SkylineStatus::factored);
        EXPECT_EQ(f1.negative_pivots, f2.negative_pivots);   // Sylvester: a congruence keeps the inertia
        if (shift > 0.0) {
            EXPECT_GT(f1.negative_pivots, 0);
        }

        std::vector<double> b(n), xa(n), xb(n), ya(n), yb(n);
        for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(i)] = std::sin(0.3 * i + 1.0);
        numeric::solve_skyline_ordered(n, la, A.a, ra, fa, b, ya, xa);
        numeric::solve_skyline_ordered(n, lb, B.a, rb, fb, b, yb, xb);
        double peak = 0.0;
        for (const double x : xa) peak = std::max(peak, std::abs(x));
        for (int i = 0; i < n; ++i) EXPECT_NEAR(xa[static_cast<std::size_t>(i)], xb[static_cast<std::size_t>(i)], 1e-10 * peak);
        // In place, b, y and x one array.
        std::vector<double> inplace = b;
        numeric::solve_skyline_ordered(n, lb, B.a, rb, fb, inplace, inplace, inplace);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(inplace[static_cast<std::size_t>(i)], xa[static_cast<std::size_t>(i)], 1e-10 * peak);

        // Three right-hand sides at once, and the products with the matrix.
        const int k = 3;
        std::vector<double> X(static_cast<std::size_t>(n) * k);
        for (std::size_t i = 0; i < X.size(); ++i) X[i] = std::cos(0.7 * static_cast<double>(i));
        std::vector<double> XA = X, XB = X, PA(X.size()), PB(X.size());
        numeric::solve_skyline_block_ordered(n, la, A.a, ra, fa, Mat1<double>(XA, n, k));
        numeric::solve_skyline_block_ordered(n, lb, B.a, rb, fb, Mat1<double>(XB, n, k));
        numeric::skyline_product_block_ordered(n, la, ma, Mat1<const double>(X.data(), n, k), Mat1<double>(PA, n, k));
        numeric::skyline_product_block_ordered(n, lb, mb, Mat1<const double>(X.data(), n, k), Mat1<double>(PB, n, k));
        double top = 0.0;
        for (const double x : XA) top = std::max(top, std::abs(x));
        for (std::size_t i = 0; i < X.size(); ++i) {
            EXPECT_NEAR(XA[i], XB[i], 1e-10 * top);
            EXPECT_NEAR(PA[i], PB[i], 1e-12 * 20.0);
        }
        std::vector<double> pa(n), pb(n);
        numeric::skyline_product_ordered(n, la, ma, b, pa);
        numeric::skyline_product_ordered(n, lb, mb, b, pb);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(pa[static_cast<std::size_t>(i)], pb[static_cast<std::size_t>(i)], 1e-11);
    }
}

// A factor multiplied out gives back the matrix it was formed from, term
// by term, in every kernel's layout, with negative pivots too (a shifted
// matrix): the places the factor filled in come back as zeros, to rounding.
TEST(SkylineLayout, AFactorMultipliedOutIsItsMatrix)
{
    const Graph g = grid(4, 15, 6, true);
    const int n = g.n;
    for (const SkylineOrdering kind : {SkylineOrdering::numbered, SkylineOrdering::profile, SkylineOrdering::amd,
                                       SkylineOrdering::metis})
    for (const double shift : {0.0, 25.0}) {
        SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(kind) << " shift " << shift);
        const numeric::SkylineOrder order =
            kind == SkylineOrdering::numbered ? numeric::SkylineOrder{} : numeric::order_skyline(n, g.view(), kind);
        EXPECT_EQ(order.supernodal(), kind == SkylineOrdering::amd || kind == SkylineOrdering::metis);
        Assembled A = assembled(g, order, shift);
        const numeric::SkylineLayout layout(A.diag, order);
        const std::vector<double> matrix = A.a;
        std::vector<double> rpiv(n);
        std::vector<std::int32_t> first(n);
        const numeric::SkylineFactor f = numeric::factor_skyline_ordered(n, layout, A.a, rpiv, first);
        ASSERT_EQ(f.status, numeric::SkylineStatus::factored);
        EXPECT_EQ(f.negative_pivots > 0, shift > 0.0);
        std::vector<double> out(A.a.size(), 9.0);
        numeric::skyline_from_factor_ordered(n, layout, A.a, rpiv, first, out);
        double peak = 0.0;
        long long filled = 0;
        for (const double t : matrix) {
            peak = std::max(peak, std::abs(t));
            filled += t == 0.0 ? 1 : 0;
        }
        EXPECT_GT(filled, 0);   // the factor fills in
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= u; ++v)
                if (layout.holds(u, v)) {
                    const auto at = static_cast<std::size_t>(layout.address(u, v)) - 1;
                    ASSERT_NEAR(out[at], matrix[at], 1e-12 * peak) << u << ", " << v;
                }
    }
}

TEST(SkylineLayout, AFailingPivotIsNamedByTheUnknownsOwnNumber)
{
    // An unknown that carries nothing at all has a pivot of exactly zero in
    // any order, and one whose diagonal is no number a non-finite pivot:
    // the failure names the unknown, not the kernel's column it sits in.
    Graph g = grid(4, 15, 6, true);
    for (const SkylineOrdering kind : KERNEL_ORDERS)
    for (const bool nan : {false, true}) {
        SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(kind) << (nan ? " NaN" : " zero"));
        const numeric::SkylineOrder ordered = numeric::order_skyline(g.n, g.view(), kind);
        ASSERT_FALSE(ordered.numbered());
        int u = 40;
        while (ordered.column[static_cast<std::size_t>(u)] == u) ++u;
        Assembled B = assembled(g, ordered, 0.0);
        const numeric::SkylineLayout lb(B.diag, ordered);
        for (int v = 1; v <= g.n; ++v)
            if (lb.holds(u, v)) B.a[static_cast<std::size_t>(lb.address(u, v)) - 1] = nan && v == u ? std::nan("") : 0.0;
        std::vector<double> r(static_cast<std::size_t>(g.n));
        std::vector<std::int32_t> f(static_cast<std::size_t>(g.n));
        const numeric::SkylineFactor out = numeric::factor_skyline_ordered(g.n, lb, B.a, r, f);
        EXPECT_EQ(out.status, nan ? numeric::SkylineStatus::non_finite_pivot : numeric::SkylineStatus::zero_pivot);
        EXPECT_EQ(out.column, u);
        EXPECT_EQ(out.negative_pivots, 0);
    }
}

}  // namespace
