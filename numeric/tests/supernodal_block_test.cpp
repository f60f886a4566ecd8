// The supernodal kernel's block solutions in the unknowns' numbering on
// grids whose unknowns are no multiple of four (the gather into the rows
// and the scatter back take four unknowns at a time, the rest one by one):
// against LAPACK's dense solution and, to the bit, against the layout's
// own reorder and copy. A team's solution against one thread's, the
// loops' lanes of eight against their lanes of four, and a block given on
// some rows only against the same block given in full. The block product
// of the assembled matrix against the dense one. OpenBLAS's thread count
// while an eigen solver's team works.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <omp.h>

#include "numeric/skyline_order.h"
#include "numeric/supernodal_block.h"
#include "numeric/tests/clique_fixture.h"

extern "C" {
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
            int* info);
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc);
// OpenBLAS's own thread count; absent from a BLAS without threads.
int openblas_get_num_threads() __attribute__((weak));
void openblas_set_num_threads(int) __attribute__((weak));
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

// The fewest and the most terms (height times width) of a supernode.
std::pair<std::int64_t, std::int64_t> supernode_terms(const numeric::SupernodalPattern& p)
{
    std::int64_t smallest = INT64_MAX, largest = 0;
    for (int s = 0; s < p.supernodes; ++s) {
        const std::int64_t terms = static_cast<std::int64_t>(p.height(s)) * p.width(s);
        smallest = std::min(smallest, terms);
        largest = std::max(largest, terms);
    }
    return {smallest, largest};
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

// Whether a supernode of lo .. hi columns has rows below its own.
bool has_supernode(const numeric::SupernodalPattern& p, int lo, int hi)
{
    for (int s = 0; s < p.supernodes; ++s)
        if (p.width(s) >= lo && p.width(s) <= hi && p.height(s) > p.width(s)) return true;
    return false;
}

// Blocks of 1, 7, 28 and 64 right-hand sides over factors of three shapes:
// a chain of single unknowns (supernodes of one column), a slender tower
// frame whose separators of about a hundred columns over twice as many
// rows are solved by the loops whole, and a stouter one whose separators
// of more than 128 columns go through BLAS. Each column against the single solution of the
// same right-hand side, which takes a path of its own through every
// supernode, to rounding; and the residual ‖A X − B‖ against the dense
// matrix small beside ‖A‖ ‖X‖. Lanes of eight give lanes of four's
// solution to the bit where the core has them.
TEST(SolveSupernodalBlockOrdered, EachColumnIsItsSingleSolutionOverNarrowAndWideSupernodes)
{
    std::vector<std::pair<int, int>> chain;
    for (int k = 1; k < 300; ++k) chain.push_back({k, k + 1});
    // Each shape holds a supernode of lo .. hi columns with rows below it.
    struct Shape { const char* name; clique_fixture::Graph g; int lo, hi; };
    const Shape shapes[] = {
        {"chain", clique_fixture::members_between(300, 1, chain), 1, 1},
        {"tower of 96-unknown floors", clique_fixture::members_between(16 * 13, 6, clique_fixture::tower_members(3, 12)),
         65, 128},
        {"tower of 150-unknown floors",
         clique_fixture::members_between(25 * 17, 6, clique_fixture::tower_members(4, 16)), 129, 1 << 30},
    };
    for (const Shape& sh : shapes) {
        SCOPED_TRACE(sh.name);
        const int n = sh.g.n;
        Factored f = factored(sh.g, numeric::SkylineOrdering::metis);
        const numeric::SkylineLayout layout = f.layout();
        ASSERT_TRUE(has_supernode(*layout.supernodal(), sh.lo, sh.hi));
        double norm_a = 0.0;   // ‖A‖∞
        for (int i = 0; i < n; ++i) {
            double row = 0.0;
            for (int j = 0; j < n; ++j) row += std::abs(f.A.dense[static_cast<std::size_t>(i) + static_cast<std::size_t>(n) * j]);
            norm_a = std::max(norm_a, row);
        }
        for (const int k : {1, 7, 28, 64}) {
            SCOPED_TRACE(testing::Message() << k << " columns");
            const std::size_t nk = static_cast<std::size_t>(n) * k;
            std::vector<double> B(nk), X(nk), four(nk);
            for (std::size_t i = 0; i < nk; ++i) B[i] = std::sin(0.23 * static_cast<double>(i) + 0.4) + 0.15;
            numeric::solve_supernodal_block_ordered(layout, f.A.a, f.rpiv, Mat1<const double>(B, n, k),
                                                    Mat1<double>(X, n, k));
            numeric::solve_supernodal_block_ordered(layout, f.A.a, f.rpiv, Mat1<const double>(B, n, k),
                                                    Mat1<double>(four, n, k), 1, numeric::BlockLanes::four);
            EXPECT_EQ(std::memcmp(X.data(), four.data(), nk * sizeof(double)), 0);
            if (numeric::numeric_avx512_cores()) {
                std::vector<double> eight(nk);
                numeric::solve_supernodal_block_ordered(layout, f.A.a, f.rpiv, Mat1<const double>(B, n, k),
                                                        Mat1<double>(eight, n, k), 1, numeric::BlockLanes::eight);
                EXPECT_EQ(std::memcmp(eight.data(), four.data(), nk * sizeof(double)), 0);
            }
            // Column by column through the single solution.
            std::vector<double> y(static_cast<std::size_t>(n)), x(static_cast<std::size_t>(n));
            for (int col = 0; col < k; ++col) {
                const std::size_t at = static_cast<std::size_t>(col) * n;
                numeric::solve_skyline_ordered(n, layout, f.A.a, f.rpiv, f.first,
                                               Vec1<const double>(B.data() + at, static_cast<std::size_t>(n)), y, x);
                double top = 0.0;
                for (const double v : x) top = std::max(top, std::abs(v));
                for (int i = 0; i < n; ++i)
                    ASSERT_NEAR(X[at + static_cast<std::size_t>(i)], x[static_cast<std::size_t>(i)], 1e-12 * top)
                        << "row " << i << ", column " << col;
            }
            // The residual of the whole block.
            std::vector<double> AX(nk);
            const double one = 1.0, zero = 0.0;
            dgemm_("N", "N", &n, &k, &n, &one, f.A.dense.data(), &n, X.data(), &n, &zero, AX.data(), &n);
            for (int col = 0; col < k; ++col) {
                const std::size_t at = static_cast<std::size_t>(col) * n;
                double r = 0.0, xn = 0.0;
                for (int i = 0; i < n; ++i) {
                    r = std::max(r, std::abs(AX[at + static_cast<std::size_t>(i)] - B[at + static_cast<std::size_t>(i)]));
                    xn = std::max(xn, std::abs(X[at + static_cast<std::size_t>(i)]));
                }
                EXPECT_LE(r, 1e-13 * norm_a * xn) << "column " << col;
            }
        }
    }
}

// A team shares out the subtrees below the top of the elimination tree,
// the groups of them claimed as its threads come free: the same solution
// as one thread's to the bit, whatever the team and whoever takes which
// group (a rival thread spinning beside the team changes that), and one
// thread's that of single solutions, which take their own path through
// every supernode, to rounding; in nested dissection's order (METIS) and
// in AMD's.
TEST(SolveSupernodalBlockOrdered, ATeamGivesOneThreadsSolutionToTheBitEveryRun)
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
        // Above the work below which a solution is not shared out (2e6
        // multiply-adds of k rounded to four).
        ASSERT_GT(static_cast<double>(layout.supernodal()->terms) * k, 2e6);
        std::vector<double> B(static_cast<std::size_t>(n) * k), one(B.size());
        for (std::size_t i = 0; i < B.size(); ++i) B[i] = std::cos(0.53 * static_cast<double>(i)) + 0.05;
        numeric::solve_supernodal_block_ordered(layout, a, rpiv, Mat1<const double>(B, n, k), Mat1<double>(one, n, k), 1);
        double top = 0.0;
        for (double v : one) top = std::max(top, std::abs(v));
        for (int c = 0; c < k; ++c) {
            std::vector<double> x(B.begin() + static_cast<std::ptrdiff_t>(n) * c, B.begin() + static_cast<std::ptrdiff_t>(n) * (c + 1));
            std::vector<double> y(x.size());
            numeric::solve_skyline_ordered(n, layout, a, rpiv, f.first, x, y, x);
            for (int i = 0; i < n; ++i)
                ASSERT_NEAR(one[static_cast<std::size_t>(n) * c + i], x[static_cast<std::size_t>(i)], 1e-12 * top)
                    << "row " << i << ", column " << c;
        }
        struct Run {
            int threads;
            bool rival;
        };
        for (const Run run : {Run{2, false}, Run{3, false}, Run{4, false}, Run{2, true}, Run{2, true}}) {
            SCOPED_TRACE(testing::Message() << run.threads << " threads" << (run.rival ? ", a rival spinning" : ""));
            std::atomic<bool> done{false};
            std::thread rival;
            if (run.rival)
                rival = std::thread([&done] {
                    volatile double x = 1.0;
                    while (!done.load(std::memory_order_relaxed)) x = x * 1.0000001 + 1e-9;
                });
            std::vector<double> X(B.size());
            numeric::solve_supernodal_block_ordered(layout, a, rpiv, Mat1<const double>(B, n, k), Mat1<double>(X, n, k),
                                                    run.threads);
            done = true;
            if (rival.joinable()) rival.join();
            EXPECT_EQ(X, one);
        }
    }
}

// A thread keeps the split of the tree it last solved over: solutions over
// three patterns taken in turn on one thread (two orders of one grid, of
// the same unknowns, and a smaller grid), alone and in a team of two, are
// each pattern's own: to the bit the solution a fresh thread gives over
// that pattern first, and one thread's single solutions to rounding.
TEST(SolveSupernodalBlockOrdered, PatternsTakenInTurnOnOneThreadEachGiveTheirOwnSolution)
{
    struct Pattern {
        Factored f;
        std::vector<double> B, fresh;
    };
    const int k = 28;
    const clique_fixture::Graph big = clique_fixture::grid(30, 24, 6, false), small = clique_fixture::grid(24, 20, 6, false);
    std::vector<Pattern> patterns;
    patterns.push_back({factored(big, numeric::SkylineOrdering::metis), {}, {}});
    patterns.push_back({factored(big, numeric::SkylineOrdering::amd), {}, {}});
    patterns.push_back({factored(small, numeric::SkylineOrdering::metis), {}, {}});
    for (std::size_t q = 0; q < patterns.size(); ++q) {
        SCOPED_TRACE(testing::Message() << "pattern " << q);
        Pattern& P = patterns[q];
        const numeric::SkylineLayout layout = P.f.layout();
        const int n = layout.supernodal()->n;
        // Above the work below which a solution is not shared out (2e6
        // multiply-adds of k rounded to four): the split is taken.
        ASSERT_GT(static_cast<double>(layout.supernodal()->terms) * k, 2e6);
        P.B.resize(static_cast<std::size_t>(n) * k);
        for (std::size_t i = 0; i < P.B.size(); ++i) P.B[i] = std::cos(0.41 * static_cast<double>(i) + static_cast<double>(q)) + 0.07;
        P.fresh.resize(P.B.size());
        std::thread([&] {
            numeric::solve_supernodal_block_ordered(layout, P.f.A.a, P.f.rpiv, Mat1<const double>(P.B, n, k),
                                                    Mat1<double>(P.fresh, n, k), 1);
        }).join();
        double top = 0.0;
        for (double v : P.fresh) top = std::max(top, std::abs(v));
        for (int c = 0; c < k; ++c) {
            std::vector<double> x(P.B.begin() + static_cast<std::ptrdiff_t>(n) * c,
                                  P.B.begin() + static_cast<std::ptrdiff_t>(n) * (c + 1));
            std::vector<double> y(x.size());
            numeric::solve_skyline_ordered(n, layout, P.f.A.a, P.f.rpiv, P.f.first, x, y, x);
            for (int i = 0; i < n; ++i)
                ASSERT_NEAR(P.fresh[static_cast<std::size_t>(n) * c + i], x[static_cast<std::size_t>(i)], 1e-12 * top)
                    << "row " << i << ", column " << c;
        }
    }
    // Every pattern after every other, on one thread, alone and in a team.
    std::thread([&] {
        for (const int q : {0, 1, 0, 2, 1, 2, 0, 1})
            for (const int threads : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "pattern " << q << ", " << threads << " threads");
                const Pattern& P = patterns[static_cast<std::size_t>(q)];
                const numeric::SkylineLayout layout = P.f.layout();
                const int n = layout.supernodal()->n;
                std::vector<double> X(P.B.size());
                numeric::solve_supernodal_block_ordered(layout, P.f.A.a, P.f.rpiv, Mat1<const double>(P.B, n, k),
                                                        Mat1<double>(X, n, k), threads);
                EXPECT_EQ(X, P.fresh);
            }
    }).join();
}

// Lanes of eight take the same right-hand sides through the same sums in
// the same order as lanes of four: the same solution to the bit, on one
// thread and on a team of two, for blocks narrower than a lane, of one
// lane, and of lanes partly filled. The grid's supernodes run from a few
// terms to its separators of a hundred columns over as many rows again,
// all through the loops. Four lanes, and the load-time choice, against
// LAPACK's dense solution; eight only where the core has AVX-512.
TEST(SolveSupernodalBlockOrdered, LanesOfEightGiveLanesOfFoursSolutionToTheBit)
{
    const clique_fixture::Graph g = clique_fixture::grid(24, 20, 5, false);   // separators of 100 unknowns
    const int n = g.n;
    Factored f = factored(g, numeric::SkylineOrdering::metis);
    const numeric::SkylineLayout layout = f.layout();
    const std::vector<double>& a = f.A.a;
    const auto [smallest, largest] = supernode_terms(*layout.supernodal());
    // Small supernodes and large ones.
    ASSERT_LT(smallest, 8192);
    ASSERT_GE(largest, 8192);

    const int ks[] = {1, 3, 8, 13, 28};
    struct Run { int k, threads; std::vector<double> B, four; };
    std::vector<Run> runs;
    for (const int k : ks) {
        SCOPED_TRACE(testing::Message() << k << " columns");
        std::vector<double> B(static_cast<std::size_t>(n) * k);
        for (std::size_t i = 0; i < B.size(); ++i) B[i] = std::sin(0.29 * static_cast<double>(i)) + 0.1;
        std::vector<double> ref = B, lu = f.A.dense;
        std::vector<int> ipiv(static_cast<std::size_t>(n));
        int info = 0;
        dgesv_(&n, &k, lu.data(), &n, ipiv.data(), ref.data(), &n, &info);
        ASSERT_EQ(info, 0);
        double top = 0.0;
        for (double v : ref) top = std::max(top, std::abs(v));
        std::vector<double> one;
        for (const int threads : {1, 2}) {
            SCOPED_TRACE(testing::Message() << threads << " threads");
            std::vector<double> four(B.size()), chosen(B.size());
            numeric::solve_supernodal_block_ordered(layout, a, f.rpiv, Mat1<const double>(B, n, k),
                                                    Mat1<double>(four, n, k), threads, numeric::BlockLanes::four);
            numeric::solve_supernodal_block_ordered(layout, a, f.rpiv, Mat1<const double>(B, n, k),
                                                    Mat1<double>(chosen, n, k), threads);
            for (std::size_t i = 0; i < B.size(); ++i) ASSERT_NEAR(four[i], ref[i], 1e-12 * top) << "term " << i;
            EXPECT_EQ(std::memcmp(chosen.data(), four.data(), four.size() * sizeof(double)), 0);
            if (threads == 1) one = four;
            // A team's solution is one thread's to the bit.
            if (threads == 2) {
                EXPECT_EQ(four, one);
            }
            runs.push_back({k, threads, B, four});
        }
    }
    if (!numeric::numeric_avx512_cores()) GTEST_SKIP() << "this core has no AVX-512 (x86-64-v4): no lanes of eight";
    for (const Run& r : runs) {
        SCOPED_TRACE(testing::Message() << r.k << " columns, " << r.threads << " threads");
        std::vector<double> eight(r.B.size());
        numeric::solve_supernodal_block_ordered(layout, a, f.rpiv, Mat1<const double>(r.B, n, r.k),
                                                Mat1<double>(eight, n, r.k), r.threads, numeric::BlockLanes::eight);
        EXPECT_EQ(std::memcmp(eight.data(), r.four.data(), r.four.size() * sizeof(double)), 0);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < eight.size(); ++i) differ += eight[i] != r.four[i] ? 1 : 0;
        EXPECT_EQ(differ, 0u) << "terms unequal";
    }
}

// A block zero outside some unknowns, given and solved on those alone: on
// a frame's pattern (the first three freedoms of each node of six, as its
// translations carry the mass), on a sparse irregular set whose count is
// no multiple of four, on a single unknown and on every one, for one,
// five and 28 columns, on one thread and on a team of two. Against
// LAPACK's dense solution of the zero-filled block, and to the bit against
// the full block's own solution read on the same rows.
TEST(SolveSupernodalBlockRows, TheRowsOfTheZeroFilledBlocksSolution)
{
    const clique_fixture::Graph g = clique_fixture::grid(9, 7, 6, false);
    const int n = g.n;
    Factored f = factored(g, numeric::SkylineOrdering::amd);
    const numeric::SkylineLayout layout = f.layout();
    struct Case { const char* name; int every, below, offset; };
    // Unknown u (0-based) is given when u % every < below, shifted by offset.
    const Case cases[] = {{"translations", 6, 3, 0}, {"irregular", 7, 2, 3}, {"one", n, 1, 5}, {"all", 1, 1, 0}};
    for (const Case& c : cases) {
        std::vector<int> rows;
        for (int u = 0; u < n; ++u)
            if ((u + c.offset) % c.every < c.below) rows.push_back(u);
        const auto mr = rows.size();
        for (const int k : {1, 5, 28})
            for (const int threads : {1, 2}) {
                SCOPED_TRACE(testing::Message() << c.name << ", " << mr << " rows, " << k << " columns, " << threads
                                                << " threads");
                std::vector<double> Bc(mr * static_cast<std::size_t>(k)), Xc(Bc.size(), 0.0);
                std::vector<double> B(static_cast<std::size_t>(n) * k, 0.0), X(B.size()), ref;
                for (int col = 0; col < k; ++col)
                    for (std::size_t i = 0; i < mr; ++i) {
                        const double v = std::cos(0.41 * static_cast<double>(i) + 1.3 * col) + 0.05;
                        Bc[col * mr + i] = v;
                        B[static_cast<std::size_t>(col) * n + static_cast<std::size_t>(rows[i])] = v;
                    }
                ref = B;
                std::vector<double> lu = f.A.dense;
                std::vector<int> ipiv(static_cast<std::size_t>(n));
                int info = 0;
                dgesv_(&n, &k, lu.data(), &n, ipiv.data(), ref.data(), &n, &info);
                ASSERT_EQ(info, 0);
                numeric::solve_supernodal_block_rows(layout, f.A.a, f.rpiv, rows, Mat1<const double>(Bc, mr, k),
                                                     Mat1<double>(Xc, mr, k), threads);
                numeric::solve_supernodal_block_ordered(layout, f.A.a, f.rpiv, Mat1<const double>(B, n, k),
                                                        Mat1<double>(X, n, k), threads);
                double top = 0.0;
                for (double v : ref) top = std::max(top, std::abs(v));
                for (int col = 0; col < k; ++col)
                    for (std::size_t i = 0; i < mr; ++i) {
                        const std::size_t full = static_cast<std::size_t>(col) * n + static_cast<std::size_t>(rows[i]);
                        ASSERT_NEAR(Xc[col * mr + i], ref[full], 1e-12 * top) << "row " << rows[i] << ", column " << col;
                        ASSERT_EQ(std::memcmp(&Xc[col * mr + i], &X[full], sizeof(double)), 0)
                            << "row " << rows[i] << ", column " << col;
                    }
            }
    }
}

// The block product of the assembled matrix against the dense product
// (BLAS's) on grids whose supernodes are some smaller and some larger than
// the 256 terms from which a supernode goes through BLAS for four columns
// and more (below it, and for fewer columns, through the loops): every
// column of blocks narrower than four, of four, of eight and of 28.
TEST(SupernodalProductBlock, EveryWidthGivesTheDenseProduct)
{
    struct Case { int p, q, dofs; };
    const Case cases[] = {{24, 20, 5}, {5, 4, 3}};
    for (const Case& t : cases) {
        const clique_fixture::Graph g = clique_fixture::grid(t.p, t.q, t.dofs, false);
        const int n = g.n;
        const numeric::SkylineOrder order = numeric::order_skyline(n, g.view(), numeric::SkylineOrdering::metis);
        const clique_fixture::Assembled A = clique_fixture::assemble(g, order, 0.0);
        const numeric::SkylineLayout layout(A.diag, order);
        ASSERT_NE(layout.supernodal(), nullptr);
        const auto [smallest, largest] = supernode_terms(*layout.supernodal());
        EXPECT_LT(smallest, 256);
        EXPECT_GE(largest, 256);
        double peak = 0.0;
        for (const double v : A.a) peak = std::max(peak, std::abs(v));
        for (const int k : {1, 3, 4, 8, 28}) {
            SCOPED_TRACE(testing::Message() << n << " unknowns, " << k << " columns");
            std::vector<double> X(static_cast<std::size_t>(n) * k), Y(X.size());
            for (std::size_t i = 0; i < X.size(); ++i) X[i] = std::sin(0.23 * static_cast<double>(i)) + 0.3;
            numeric::skyline_product_block_ordered(n, layout, A.a, Mat1<const double>(X, n, k), Mat1<double>(Y, n, k));
            std::vector<double> dense(X.size());
            const double one = 1.0, zero = 0.0;
            dgemm_("N", "N", &n, &k, &n, &one, A.dense.data(), &n, X.data(), &n, &zero, dense.data(), &n);
            for (std::size_t i = 0; i < Y.size(); ++i)
                ASSERT_NEAR(Y[i], dense[i], 1e-13 * 20.0 * peak) << "row " << i % n << ", column " << i / n;
        }
    }
}

// While an eigen solver's team of two shares its block solutions out,
// OpenBLAS runs on its caller's thread, and gets its own count back after;
// with a team of one it keeps its count throughout.
TEST(TeamBlas, OpenBlasOnTheCallersThreadWhileATeamWorks)
{
    if (!openblas_get_num_threads || !openblas_set_num_threads) GTEST_SKIP() << "a BLAS without threads";
    if (omp_get_thread_limit() < 2) GTEST_SKIP() << "OpenMP's thread limit allows no team";
    const int omp_before = omp_get_max_threads(), blas_before = openblas_get_num_threads();
    struct Case { int team, held; };
    const Case cases[] = {{2, 1}, {3, 1}, {1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "OpenMP's count " << c.team);
        omp_set_num_threads(c.team);
        openblas_set_num_threads(4);
        {
            const numeric::TeamBlas team_blas;
            EXPECT_EQ(openblas_get_num_threads(), c.held);
        }
        EXPECT_EQ(openblas_get_num_threads(), 4);
    }
    omp_set_num_threads(omp_before);
    openblas_set_num_threads(blas_before);
}

}  // namespace
