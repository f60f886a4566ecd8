// The symmetric matrix held by its pattern: its products against the dense
// product of the same members' matrices, the terms its pattern holds, and a
// member that puts two freedoms on one unknown; the pattern cut to the
// nonzeros against the full one; the nonzeros of a matrix held in either
// kernel's layout and their block products against its dense twin.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <random>
#include <vector>

#include "numeric/skyline.h"
#include "numeric/skyline_order.h"
#include "numeric/sparse_symmetric.h"
#include "numeric/tests/clique_fixture.h"

namespace {

TEST(SparseSymmetric, ProductsMatchTheDenseProductOfTheMembers)
{
    // A grid of six freedoms with two restrained nodes, and a path whose
    // members put freedoms 1 and 2 of each end on one unknown (a tied
    // freedom): both (p, q) and (q, p) of the pair land on its diagonal.
    struct Case { const char* name; clique_fixture::Graph g; };
    std::vector<Case> cases;
    cases.push_back({"grid 5 x 7, two nodes restrained", clique_fixture::members_between(35, 6, [] {
                         std::vector<std::pair<int, int>> pairs;
                         for (int i = 0; i < 5; ++i)
                             for (int j = 0; j < 7; ++j) {
                                 const int me = 1 + j + 7 * i;
                                 if (i + 1 < 5) pairs.push_back({me, me + 7});
                                 if (j + 1 < 7) pairs.push_back({me, me + 1});
                             }
                         return pairs;
                     }(), {3, 17})});
    clique_fixture::Graph tied = clique_fixture::members_between(8, 6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}});
    for (std::size_t c = 0; c < tied.cliques.size(); c += 6) tied.cliques[c + 1] = tied.cliques[c];
    cases.push_back({"path with tied freedoms", tied});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = c.g.n;
        // The fixture's dense twin is the reference of the members' sum.
        const clique_fixture::Assembled A = clique_fixture::assemble(c.g, numeric::SkylineOrder{}, 0.0);
        numeric::SparseSymmetric S;
        S.shape(n, c.g.view());
        std::mt19937 rng(7);   // the fixture's draws, member by member
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        std::vector<double> G(144);
        const std::size_t count = c.g.cliques.size() / 12;
        for (std::size_t k = 0; k < count; ++k) {
            for (int p = 1; p <= 12; ++p)
                for (int q = 1; q <= p; ++q) G[(p - 1) + 12 * (q - 1)] = G[(q - 1) + 12 * (p - 1)] = u(rng);
            for (int p = 1; p <= 12; ++p) G[(p - 1) * 13] = 14.0 + u(rng);
            S.add_member(std::span<const std::int32_t, 12>(c.g.cliques.data() + 12 * k, 12), 0.5,
                         Mat1<const double>(G.data(), 12, 12));
        }
        // Dense terms of the same members, and of nothing else: where the
        // dense matrix holds a term the pattern holds it.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (A.dense[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(n) * (j - 1)] != 0.0) {
                    EXPECT_TRUE(S.holds(i, j)) << i << ", " << j;
                }
        EXPECT_FALSE(S.holds(0, 1));
        EXPECT_FALSE(S.holds(1, n + 1));
        std::vector<double> x(static_cast<std::size_t>(n)), y(x.size()), ref(x.size());
        for (int i = 0; i < n; ++i) {
            x[static_cast<std::size_t>(i)] = std::sin(0.7 * i + 0.2);
            y[static_cast<std::size_t>(i)] = ref[static_cast<std::size_t>(i)] = std::cos(0.3 * i);
        }
        S.subtract_product(Vec1<const double>(x), Vec1<double>(y));
        // The fixture puts 10 on the diagonal of an unknown no member
        // reaches (the freedoms 2 the tie leaves); no member adds it here.
        std::vector<char> reached(static_cast<std::size_t>(n) + 1, 0);
        for (const std::int32_t e : c.g.cliques)
            if (e > 0) reached[static_cast<std::size_t>(e)] = 1;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                ref[static_cast<std::size_t>(i)] -= A.dense[static_cast<std::size_t>(i) + static_cast<std::size_t>(n) * j] *
                                                    x[static_cast<std::size_t>(j)];
            if (!reached[static_cast<std::size_t>(i) + 1]) ref[static_cast<std::size_t>(i)] += 10.0 * x[static_cast<std::size_t>(i)];
            EXPECT_NEAR(y[static_cast<std::size_t>(i)], ref[static_cast<std::size_t>(i)], 1e-12 * 100.0);
        }
        // Cleared, the pattern stays and the product takes nothing.
        S.clear();
        const std::vector<double> before = y;
        S.subtract_product(Vec1<const double>(x), Vec1<double>(y));
        EXPECT_EQ(y, before);
    }
}

// Straight members along one axis couple only four groups of their
// freedoms (axial, torsion, two bending planes), so their blocks in the
// members' pattern hold exact zeros: the pattern cut to the nonzeros must
// give the full pattern's product (its sums taken over fewer terms, so to
// rounding), hold exactly the couplings of the groups, and keep every
// diagonal, a zero one too.
TEST(SparseSymmetric, NonzerosAloneGiveTheFullPatternsProduct)
{
    struct Case { const char* name; int nodes; std::vector<int> restrained; };
    const Case cases[] = {{"path of 6 members", 7, {}}, {"path with its third node restrained", 7, {3}}};
    const int group[12] = {0, 2, 3, 1, 3, 2, 0, 2, 3, 1, 3, 2};   // freedom -> coupling group
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> pairs;
        for (int k = 1; k < c.nodes; ++k) pairs.push_back({k, k + 1});
        clique_fixture::Graph g = clique_fixture::members_between(c.nodes + 1, 6, pairs, c.restrained);
        const int n = g.n;   // the last node is reached by no member: its diagonals stay zero
        numeric::SparseSymmetric full, kept;
        full.shape(n, g.view());
        kept.shape(n, g.view());
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        std::vector<double> G(144);
        for (std::size_t k = 0; k < g.cliques.size() / 12; ++k) {
            for (int p = 0; p < 12; ++p)
                for (int q = 0; q <= p; ++q)
                    G[static_cast<std::size_t>(p + 12 * q)] = G[static_cast<std::size_t>(q + 12 * p)] =
                        group[p] == group[q] ? u(rng) + (p == q ? 4.0 : 0.0) : 0.0;
            for (numeric::SparseSymmetric* S : {&full, &kept})
                S->add_member(std::span<const std::int32_t, 12>(g.cliques.data() + 12 * k, 12), 1.0,
                              Mat1<const double>(G.data(), 12, 12));
        }
        kept.keep_nonzeros();
        EXPECT_LT(kept.terms(), full.terms() / 2);
        EXPECT_GE(kept.terms(), n);
        // Unknowns 1..6 are the first node's freedoms (it is never restrained):
        // freedoms 2 and 6 bend in one plane, 2 and 3 in two.
        EXPECT_TRUE(kept.holds(2, 6));
        EXPECT_FALSE(kept.holds(2, 3));
        EXPECT_TRUE(full.holds(2, 3));
        EXPECT_TRUE(kept.holds(n, n));
        std::vector<double> x(static_cast<std::size_t>(n)), y_full(x.size()), y_kept(x.size());
        for (int i = 0; i < n; ++i) {
            x[static_cast<std::size_t>(i)] = std::sin(1.3 * i + 0.4);
            y_full[static_cast<std::size_t>(i)] = y_kept[static_cast<std::size_t>(i)] = std::cos(0.9 * i);
        }
        full.subtract_product(Vec1<const double>(x), Vec1<double>(y_full));
        kept.subtract_product(Vec1<const double>(x), Vec1<double>(y_kept));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(y_kept[static_cast<std::size_t>(i)], y_full[static_cast<std::size_t>(i)], 1e-14 * 16.0) << i;
    }
}

// A matrix held in a layout (a profile in the numbered order and in
// Sloan's, the supernodal factor's pattern in AMD's and METIS's orders,
// each holding zeros the graph does not couple, with members whose blocks
// hold exact zeros of their own), taken by its nonzeros: they are exactly
// the dense twin's nonzeros of the upper triangle and the diagonal, and the
// block products of 1, 5 and 28 columns are its dense products, with
// the columns' strides wider than the matrix as a caller's block has them.
TEST(SparseSymmetric, NonzerosOfAHeldMatrixGiveItsDenseProducts)
{
    const int group[12] = {0, 2, 3, 1, 3, 2, 0, 2, 3, 1, 3, 2};   // freedom -> coupling group of a straight member
    const clique_fixture::Graph g = clique_fixture::grid(7, 4, 6, false);
    const int n = g.n;
    const auto nz = static_cast<std::size_t>(n);
    struct Case { const char* name; numeric::SkylineOrdering ordering; bool supernodal; };
    const Case cases[] = {{"numbered profile", numeric::SkylineOrdering::numbered, false},
                          {"Sloan's profile", numeric::SkylineOrdering::sloan, false},
                          {"AMD's factor pattern", numeric::SkylineOrdering::amd, true},
                          {"METIS's factor pattern", numeric::SkylineOrdering::metis, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const numeric::SkylineOrder o = numeric::order_skyline(n, g.view(), c.ordering);
        ASSERT_EQ(o.supernodal(), c.supernodal);
        std::vector<std::int32_t> diag(nz + 1, 0);
        ASSERT_TRUE(numeric::layout_addresses(n, g.view(), o, diag));
        const numeric::SkylineLayout layout(diag, o);
        std::vector<double> a(static_cast<std::size_t>(diag[nz]), 0.0), dense(nz * nz, 0.0), G(144);
        std::mt19937 rng(29);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        for (std::size_t k = 0; k < g.cliques.size() / 12; ++k) {
            for (int p = 0; p < 12; ++p)
                for (int q = 0; q <= p; ++q)
                    G[static_cast<std::size_t>(p + 12 * q)] = G[static_cast<std::size_t>(q + 12 * p)] =
                        group[p] == group[q] ? u(rng) + (p == q ? 4.0 : 0.0) : 0.0;
            const std::span<const std::int32_t, 12> e(g.cliques.data() + 12 * k, 12);
            numeric::add_member_skyline_ordered(a, e, layout, 1.0, Mat1<const double>(G.data(), 12, 12));
            for (int p = 0; p < 12; ++p)
                for (int q = 0; q < 12; ++q)
                    if (e[static_cast<std::size_t>(p)] > 0 && e[static_cast<std::size_t>(q)] > 0)
                        dense[static_cast<std::size_t>(e[static_cast<std::size_t>(p)] - 1) +
                              nz * static_cast<std::size_t>(e[static_cast<std::size_t>(q)] - 1)] +=
                            G[static_cast<std::size_t>(p + 12 * q)];
        }
        numeric::SparseSymmetric S;
        S.take_nonzeros(n, layout, a);
        ASSERT_EQ(S.size(), n);
        long long nonzeros = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j) {
                const bool nonzero = i == j || dense[static_cast<std::size_t>(i - 1) + nz * static_cast<std::size_t>(j - 1)] != 0.0;
                nonzeros += nonzero ? 1 : 0;
                ASSERT_EQ(S.holds(i, j), nonzero) << i << ", " << j;
            }
        EXPECT_EQ(S.terms(), nonzeros);
        EXPECT_LT(2 * S.terms(), static_cast<long long>(a.size()));
        // One vector, y = A x over whatever y held.
        {
            std::vector<double> x(nz), y(nz, 3.0);
            for (std::size_t i = 0; i < nz; ++i) x[i] = std::cos(0.61 * static_cast<double>(i));
            S.product(Vec1<const double>(x), Vec1<double>(y));
            for (std::size_t r = 0; r < nz; ++r) {
                double ref = 0.0;
                for (std::size_t j = 0; j < nz; ++j) ref += dense[r + nz * j] * x[j];
                ASSERT_NEAR(y[r], ref, 1e-13 * 64.0) << "row " << r;
            }
        }
        // Fewer than half the held terms: taken where fewer as well.
        numeric::SparseSymmetric fewer;
        EXPECT_TRUE(fewer.take_nonzeros_where_fewer(n, layout, a));
        EXPECT_EQ(fewer, S);
        std::vector<double> work;
        for (const int k : {1, 5, 28}) {
            SCOPED_TRACE(::testing::Message() << k << " columns");
            const std::size_t ld = nz + 3, kz = static_cast<std::size_t>(k);
            std::vector<double> X(ld * kz), Y(ld * kz, 7.0);
            for (std::size_t i = 0; i < X.size(); ++i) X[i] = std::sin(0.37 * static_cast<double>(i) + 0.1);
            S.product_block(Mat1<const double>(X.data(), ld, kz), Mat1<double>(Y.data(), ld, kz), work);
            for (std::size_t col = 0; col < kz; ++col) {
                for (std::size_t r = 0; r < nz; ++r) {
                    double ref = 0.0;
                    for (std::size_t j = 0; j < nz; ++j) ref += dense[r + nz * j] * X[col * ld + j];
                    ASSERT_NEAR(Y[col * ld + r], ref, 1e-13 * 64.0) << "row " << r << " column " << col;
                }
                for (std::size_t r = nz; r < ld; ++r) ASSERT_EQ(Y[col * ld + r], 7.0) << "row past n " << r;
            }
        }
    }
}

// A profile that holds little but the members' own terms, all nonzero (a
// path of members with full blocks, numbered along it): its nonzeros are
// more than half its terms, and the matrix is not taken where fewer; it is
// left empty, whatever it held before.
TEST(SparseSymmetric, AMatrixOfFewZerosIsNotTakenWhereFewer)
{
    std::vector<std::pair<int, int>> pairs;
    for (int k = 1; k < 9; ++k) pairs.push_back({k, k + 1});
    const clique_fixture::Graph g = clique_fixture::members_between(9, 6, pairs);
    const clique_fixture::Assembled A = clique_fixture::assemble(g, numeric::SkylineOrder{}, 0.0, false);
    const numeric::SkylineLayout layout(A.diag);
    numeric::SparseSymmetric S;
    S.take_nonzeros(g.n, layout, A.a);
    ASSERT_GT(2 * S.terms(), static_cast<long long>(A.a.size()));
    EXPECT_FALSE(S.take_nonzeros_where_fewer(g.n, layout, A.a));
    EXPECT_EQ(S.size(), 0);
    EXPECT_EQ(S.terms(), 0);
}

}  // namespace
