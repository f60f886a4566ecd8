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
#include "platform/testkit/testkit.h"

namespace {

using numeric::SkylineOrdering;

// Members of `dofs` freedoms per node between node pairs; node k holds
// unknowns dofs (k - 1) + 1 .. dofs k, or none when it is restrained. The
// cliques hold 12 entries each, as the solvers' members do (unused
// entries 0).
struct Graph {
    int n = 0;
    std::vector<std::int32_t> cliques;
    numeric::SkylineCliques view() const { return {cliques, 12}; }
};

Graph members_between(int nodes, int dofs, const std::vector<std::pair<int, int>>& pairs,
                      const std::vector<int>& restrained = {})
{
    Graph g;
    std::vector<int> first(static_cast<std::size_t>(nodes) + 1, 0);
    for (int k = 1; k <= nodes; ++k) {
        if (std::find(restrained.begin(), restrained.end(), k) != restrained.end()) continue;
        first[static_cast<std::size_t>(k)] = g.n + 1;
        g.n += dofs;
    }
    for (const auto& [a, b] : pairs) {
        std::array<std::int32_t, 12> c{};
        for (int d = 0; d < dofs; ++d) {
            c[static_cast<std::size_t>(d)] = first[static_cast<std::size_t>(a)] ? first[static_cast<std::size_t>(a)] + d : 0;
            c[static_cast<std::size_t>(6 + d)] = first[static_cast<std::size_t>(b)] ? first[static_cast<std::size_t>(b)] + d : 0;
        }
        g.cliques.insert(g.cliques.end(), c.begin(), c.end());
    }
    return g;
}

// A p x q grid of nodes with members along both directions, node (i, j)
// numbered `along_long` ? i + p j... : the short side first when false.
Graph grid(int p, int q, int dofs, bool long_side_first)
{
    auto node = [&](int i, int j) { return long_side_first ? 1 + j + q * i : 1 + i + p * j; };
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < p; ++i)
        for (int j = 0; j < q; ++j) {
            if (i + 1 < p) pairs.push_back({node(i, j), node(i + 1, j)});
            if (j + 1 < q) pairs.push_back({node(i, j), node(i, j + 1)});
        }
    return members_between(p * q, dofs, pairs);
}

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
        const numeric::SkylineOrder o = numeric::order_skyline(c.g.n, c.g.view());
        expect_permutation(o, c.g.n);
        EXPECT_EQ(o.numbered_profile, numeric::profile_terms(c.g.n, c.g.view(), {}));
        EXPECT_GT(o.numbered_profile, c.well_numbered);
        EXPECT_LE(o.profile, c.well_numbered);
        EXPECT_EQ(o.profile, std::min(o.rcm_profile, o.sloan_profile));
        EXPECT_EQ(o.profile, numeric::profile_terms(c.g.n, c.g.view(), o.column));
    }
}

TEST(OrderSkyline, KeepsAWellNumberedModelAndAnyRequestedOrdering)
{
    // A path numbered along itself stores the least already: the orderings
    // tie with it, and the numbered order is kept.
    std::vector<std::pair<int, int>> path;
    for (int k = 1; k < 40; ++k) path.push_back({k, k + 1});
    const Graph g = members_between(40, 6, path);
    const numeric::SkylineOrder best = numeric::order_skyline(g.n, g.view());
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
    // The environment's choice for a test's comparison: the numbered order
    // or one ordering, whatever the profiles; an unknown word is `best`.
    const Graph bad = grid(5, 20, 6, true);
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER"});
    struct Override { const char* value; SkylineOrdering kind; };
    const Override overrides[] = {{"numbered", SkylineOrdering::numbered},
                                  {"rcm", SkylineOrdering::reverse_cuthill_mckee},
                                  {"sloan", SkylineOrdering::sloan},
                                  {"fastest", SkylineOrdering::best}};
    for (const Override& o : overrides) {
        SCOPED_TRACE(o.value);
        testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string(o.value));
        EXPECT_EQ(numeric::skyline_ordering_override(), o.kind);
        const numeric::SkylineOrder got = numeric::order_skyline(bad.n, bad.view());
        EXPECT_EQ(got.numbered(), o.kind == SkylineOrdering::numbered);
        if (o.kind != SkylineOrdering::best) {
            EXPECT_EQ(got.kind, o.kind);
        }
    }
    // The forced ordering of a model it makes worse is still taken.
    testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string("rcm"));
    EXPECT_EQ(numeric::order_skyline(g.n, g.view()).kind, SkylineOrdering::reverse_cuthill_mckee);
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
    const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view());
    ASSERT_FALSE(o.numbered());
    expect_permutation(o, g.n);
    for (int u = 1; u <= g.n; u += 6)
        for (int d = 1; d < 6; ++d) EXPECT_EQ(o.column[static_cast<std::size_t>(u + d)], o.column[static_cast<std::size_t>(u)] + d);
    // The two free nodes (79, 80; unknowns past the grids') come last.
    for (int u = g.n - 11; u <= g.n; ++u) EXPECT_GT(o.column[static_cast<std::size_t>(u)], g.n - 12);
}

// A symmetric positive definite matrix on the cliques' pattern: random
// 12 x 12 member blocks made definite, plus a diagonal.
struct Assembled {
    std::vector<std::int32_t> diag;
    std::vector<double> a;
};

Assembled assemble(const Graph& g, const numeric::SkylineOrder& order, double shift)
{
    Assembled s;
    s.diag.assign(static_cast<std::size_t>(g.n) + 1, 1);
    const std::size_t count = g.cliques.size() / 12;
    for (std::size_t c = 0; c < count; ++c)
        numeric::couple_skyline(s.diag, std::span<const std::int32_t, 12>(g.cliques.data() + 12 * c, 12), order);
    EXPECT_TRUE(numeric::skyline_addresses(g.n, s.diag));
    s.a.assign(static_cast<std::size_t>(s.diag[static_cast<std::size_t>(g.n)]), 0.0);
    const numeric::SkylineLayout layout(s.diag, order);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> G(144);
    for (std::size_t c = 0; c < count; ++c) {
        for (int p = 1; p <= 12; ++p)
            for (int q = 1; q <= p; ++q) G[(p - 1) + 12 * (q - 1)] = G[(q - 1) + 12 * (p - 1)] = u(rng);
        for (int p = 1; p <= 12; ++p) G[(p - 1) * 13] = 14.0 + u(rng);
        numeric::add_member_skyline_ordered(s.a, std::span<const std::int32_t, 12>(g.cliques.data() + 12 * c, 12), layout,
                                    0.5, Mat1<const double>(G.data(), 12, 12));
    }
    for (int k = 1; k <= g.n; ++k) s.a[static_cast<std::size_t>(layout.diagonal(k)) - 1] -= shift;
    return s;
}

TEST(SkylineLayout, TheKernelsEdgeGivesTheNumberedOrdersResults)
{
    const Graph g = grid(4, 15, 6, true);
    const numeric::SkylineOrder numbered, ordered = numeric::order_skyline(g.n, g.view());
    ASSERT_FALSE(ordered.numbered());
    const int n = g.n;
    for (const double shift : {0.0, 25.0}) {
        SCOPED_TRACE(testing::Message() << "shift " << shift);
        Assembled A = assemble(g, numbered, shift), B = assemble(g, ordered, shift);
        EXPECT_EQ(static_cast<long long>(B.a.size()), ordered.profile);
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

TEST(SkylineLayout, AZeroPivotIsNamedByTheUnknownsOwnNumber)
{
    // Unknown 40 carries nothing at all: its pivot is exactly zero in any
    // order, and the failure names it, not the kernel's column it sits in.
    Graph g = grid(4, 15, 6, true);
    const numeric::SkylineOrder ordered = numeric::order_skyline(g.n, g.view());
    ASSERT_FALSE(ordered.numbered());
    ASSERT_NE(ordered.column[40], 40);
    Assembled B = assemble(g, ordered, 0.0);
    const numeric::SkylineLayout lb(B.diag, ordered);
    for (int v = 1; v <= g.n; ++v)
        if (lb.holds(40, v)) B.a[static_cast<std::size_t>(lb.address(40, v)) - 1] = 0.0;
    std::vector<double> r(static_cast<std::size_t>(g.n));
    std::vector<std::int32_t> f(static_cast<std::size_t>(g.n));
    const numeric::SkylineFactor out = numeric::factor_skyline_ordered(g.n, lb, B.a, r, f);
    EXPECT_EQ(out.status, numeric::SkylineStatus::zero_pivot);
    EXPECT_EQ(out.column, 40);
}

}  // namespace
