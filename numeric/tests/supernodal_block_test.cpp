// The supernodal kernel's block solutions in the unknowns' numbering on
// grids whose unknowns are no multiple of four (the gather into the rows
// and the scatter back take four unknowns at a time, the rest one by one):
// against LAPACK's dense solution and, to the bit, against the layout's
// own reorder and copy. A team's solution against one thread's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numeric/skyline_order.h"
#include "numeric/supernodal_block.h"
#include "numeric/tests/clique_fixture.h"

extern "C" {
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
            int* info);
}

namespace {

// The grid's matrix in a fill-reducing order, factored in the supernodal
// kernel, with its dense form beside it.
struct Factored {
    clique_fixture::Assembled A;
    numeric::SkylineOrder order;
    std::vector<double> rpiv;
    std::vector<std::int32_t> first;
    numeric::SkylineLayout layout() const { return numeric::SkylineLayout(A.diag, order); }
};

Factored factored(const clique_fixture::Graph& g, numeric::SkylineOrdering kind)
{
    Factored f;
    f.order = numeric::order_skyline(g.n, g.view(), kind);
    f.A = clique_fixture::assemble(g, f.order, 0.0);
    f.rpiv.resize(static_cast<std::size_t>(g.n));
    f.first.resize(static_cast<std::size_t>(g.n));
    EXPECT_NE(f.layout().supernodal(), nullptr);
    EXPECT_EQ(numeric::factor_skyline_ordered(g.n, f.layout(), f.A.a, f.rpiv, f.first).status,
              numeric::SkylineStatus::factored);
    return f;
}

TEST(SolveSupernodalBlockOrdered, EveryRemainderOfFourUnknownsGivesLapacksSolution)
{
    struct Case { int p, q, dofs; };
    const Case cases[] = {{7, 5, 3}, {6, 5, 3}, {7, 7, 3}, {8, 6, 2}};   // 105, 90, 147, 96 unknowns
    for (const Case& c : cases) {
        const clique_fixture::Graph g = clique_fixture::grid(c.p, c.q, c.dofs, false);
        const int n = g.n;
        SCOPED_TRACE(testing::Message() << n << " unknowns");
        Factored f = factored(g, numeric::SkylineOrdering::amd);
        const numeric::SkylineLayout layout = f.layout();
        const std::vector<double>& a = f.A.a;
        for (const int k : {2, 5, 28}) {
            SCOPED_TRACE(testing::Message() << k << " columns");
            std::vector<double> B(static_cast<std::size_t>(n) * k), X(B.size(), 0.0);
            for (std::size_t i = 0; i < B.size(); ++i) B[i] = std::sin(0.37 * static_cast<double>(i)) - 0.2;
            std::vector<double> reordered = B, ref = B, lu = f.A.dense;
            std::vector<int> ipiv(static_cast<std::size_t>(n));
            int info = 0;
            dgesv_(&n, &k, lu.data(), &n, ipiv.data(), ref.data(), &n, &info);
            ASSERT_EQ(info, 0);
            numeric::solve_skyline_block_ordered(n, layout, a, f.rpiv, f.first, Mat1<double>(reordered, n, k));
            numeric::solve_supernodal_block_ordered(layout, a, f.rpiv, Mat1<const double>(B, n, k), Mat1<double>(X, n, k));
            EXPECT_EQ(X, reordered);
            double top = 0.0;
            for (double v : ref) top = std::max(top, std::abs(v));
            for (std::size_t i = 0; i < X.size(); ++i) ASSERT_NEAR(X[i], ref[i], 1e-12 * top) << "term " << i;
        }
    }
}

// A team shares out the subtrees below the top of the elimination tree:
// the same solution as one thread's to rounding, and the same on every
// run; in nested dissection's order (METIS) and in AMD's.
TEST(SolveSupernodalBlockOrdered, ATeamGivesOneThreadsSolutionToRoundingAndTheSameEveryRun)
{
    const clique_fixture::Graph g = clique_fixture::grid(30, 24, 6, false);
    const int n = g.n;
    for (const numeric::SkylineOrdering kind : {numeric::SkylineOrdering::metis, numeric::SkylineOrdering::amd}) {
        SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(kind));
        Factored f = factored(g, kind);
        const numeric::SkylineLayout layout = f.layout();
        const std::vector<double>& a = f.A.a;
        const std::vector<double>& rpiv = f.rpiv;
        const int k = 28;
        std::vector<double> B(static_cast<std::size_t>(n) * k), one(B.size());
        for (std::size_t i = 0; i < B.size(); ++i) B[i] = std::cos(0.53 * static_cast<double>(i)) + 0.05;
        numeric::solve_supernodal_block_ordered(layout, a, rpiv, Mat1<const double>(B, n, k), Mat1<double>(one, n, k), 1);
        double top = 0.0;
        for (double v : one) top = std::max(top, std::abs(v));
        for (const int threads : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << threads << " threads");
            std::vector<double> X(B.size()), again(B.size());
            numeric::solve_supernodal_block_ordered(layout, a, rpiv, Mat1<const double>(B, n, k), Mat1<double>(X, n, k),
                                                    threads);
            numeric::solve_supernodal_block_ordered(layout, a, rpiv, Mat1<const double>(B, n, k),
                                                    Mat1<double>(again, n, k), threads);
            EXPECT_EQ(X, again);
            bool differs = false;
            for (std::size_t i = 0; i < X.size(); ++i) {
                ASSERT_NEAR(X[i], one[i], 1e-12 * top) << "term " << i;
                differs = differs || X[i] != one[i];
            }
            // The team's sums of the shared rows run in another order: a
            // solution equal to the bit would say that no team ran.
            EXPECT_TRUE(differs);
        }
    }
}

}  // namespace
