// The supernodal kernel: its pattern against the fill of a dense symbolic
// elimination in the same order, its factor's inertia against LAPACK's
// eigenvalues, its solutions against LAPACK's dense solver, its block
// solutions and products against the single ones and dense products, and
// the choice of kernel by the terms each stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "numeric/blas.h"
#include "numeric/clique_graph.h"
#include "numeric/skyline_order.h"
#include "numeric/supernodal.h"
#include "numeric/tests/clique_fixture.h"
#include "platform/testkit/testkit.h"

extern "C" {
int amd_order(int n, const int Ap[], const int Ai[], int P[], double Control[], double Info[]);
void amd_defaults(double Control[]);
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w, double* work,
            const int* lwork, int* info);
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
            int* info);
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
}

namespace {

using clique_fixture::Graph;
using numeric::SkylineOrdering;

// While it lives (when `on`), another thread spins beside the team and
// takes turns on its cores: the team's threads come to their work at other
// times than on free cores.
class Rival {
public:
    explicit Rival(bool on)
    {
        if (on)
            spinner_ = std::thread([this] {
                volatile double x = 1.0;
                while (!done_.load(std::memory_order_relaxed)) x = x * 1.0000001 + 1e-9;
            });
    }
    ~Rival()
    {
        done_ = true;
        if (spinner_.joinable()) spinner_.join();
    }
    Rival(const Rival&) = delete;
    Rival& operator=(const Rival&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread spinner_;
};

// Graphs of every shape the analysis meets: a path, grids of one and six
// freedoms (the six with a top separator wider than one diagonal block,
// and with nodes of three and of six unknowns), two parts with a
// restrained node and unknowns of no member, a star whose hub every
// member touches, and every pair of nodes coupled (one dense supernode
// wider than a panel of the factorisation).
struct Shape {
    const char* name;
    Graph g;
};
std::vector<Shape> shapes()
{
    std::vector<Shape> out;
    std::vector<std::pair<int, int>> path;
    for (int k = 1; k < 30; ++k) path.push_back({k, k + 1});
    out.push_back({"path, 6 freedoms", clique_fixture::members_between(30, 6, path)});
    out.push_back({"grid 9 x 11, 1 freedom", clique_fixture::grid(9, 11, 1, true)});
    out.push_back({"grid 12 x 12, 6 freedoms", clique_fixture::grid(12, 12, 6, false)});
    // Every third node's rotations restrained: vertices of three unknowns
    // beside vertices of six, and the restrained rotations in no member.
    Graph pinned = clique_fixture::grid(10, 10, 6, true);
    for (std::int32_t& u : pinned.cliques)
        if (u > 0 && ((u - 1) / 6) % 3 == 0 && (u - 1) % 6 >= 3) u = 0;
    out.push_back({"grid 10 x 10, 6 freedoms, every third node's rotations restrained", pinned});
    std::vector<std::pair<int, int>> parts;
    for (int k = 1; k < 12; ++k) parts.push_back({k, k + 1});
    for (int k = 14; k < 30; ++k) parts.push_back({k, k + 1});
    for (int k = 14; k < 28; k += 3) parts.push_back({k, k + 2});
    out.push_back({"two parts, a restrained node, two free nodes", clique_fixture::members_between(34, 6, parts, {5})});
    std::vector<std::pair<int, int>> star;
    for (int k = 2; k <= 40; ++k) star.push_back({1, k});
    for (int k = 2; k < 40; k += 2) star.push_back({k, k + 1});
    out.push_back({"star, 3 freedoms", clique_fixture::members_between(40, 3, star)});
    std::vector<std::pair<int, int>> every;
    for (int a = 1; a <= 36; ++a)
        for (int b = a + 1; b <= 36; ++b) every.push_back({a, b});
    out.push_back({"every pair of 36 nodes, 6 freedoms", clique_fixture::members_between(36, 6, every)});
    return out;
}

// The structure of L by dense symbolic elimination of the pattern in
// kernel order (lower triangle, below[i][j] for i > j).
std::vector<std::vector<char>> dense_fill(const Graph& g, const numeric::SkylineOrder& o)
{
    const int n = g.n;
    std::vector<std::vector<char>> L(static_cast<std::size_t>(n), std::vector<char>(static_cast<std::size_t>(n), 0));
    for (std::size_t c = 0; c < g.cliques.size() / 12; ++c)
        for (int p = 0; p < 12; ++p)
            for (int q = 0; q < 12; ++q) {
                const int u = g.cliques[12 * c + static_cast<std::size_t>(p)], v = g.cliques[12 * c + static_cast<std::size_t>(q)];
                if (u <= 0 || v <= 0) continue;
                const int i = o.column[static_cast<std::size_t>(u)] - 1, j = o.column[static_cast<std::size_t>(v)] - 1;
                if (i > j) L[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 1;
            }
    for (int k = 0; k < n; ++k) {
        std::vector<int> below;
        for (int i = k + 1; i < n; ++i)
            if (L[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]) below.push_back(i);
        for (const int i : below)
            for (const int j : below)
                if (i > j) L[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 1;
    }
    return L;
}

TEST(SupernodalAnalysis, HoldsTheFillOfADenseEliminationInSupernodes)
{
    // Beside the shapes, a tower tall enough for AMD's chain to be cut at
    // its middle, whose structure is built partly from AMD's own.
    std::vector<Shape> all = shapes();
    std::vector<int> ground;
    for (int k = 1; k <= 16; ++k) ground.push_back(k);
    all.push_back({"tower 3 x 3 bays, 60 storeys, 6 freedoms",
                   clique_fixture::members_between(16 * 61, 6, clique_fixture::tower_members(3, 60), ground)});
    for (const Shape& sh : all)
    for (const SkylineOrdering kind : {SkylineOrdering::amd, SkylineOrdering::metis}) {
        SCOPED_TRACE(testing::Message() << sh.name << ", order " << static_cast<int>(kind));
        const Graph& g = sh.g;
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), kind);
        ASSERT_TRUE(o.supernodal());
        const numeric::SupernodalPattern& p = *o.pattern;
        ASSERT_EQ(p.n, g.n);
        // A permutation that keeps each node's freedoms side by side.
        std::vector<int> seen(static_cast<std::size_t>(g.n) + 1, 0);
        for (int u = 1; u <= g.n; ++u) {
            const int k = o.column[static_cast<std::size_t>(u)];
            ASSERT_GE(k, 1);
            ASSERT_LE(k, g.n);
            EXPECT_EQ(seen[static_cast<std::size_t>(k)]++, 0);
            EXPECT_EQ(o.unknown[static_cast<std::size_t>(k)], u);
        }
        // Supernodes tile the columns; each holds its own columns first,
        // then ascending rows below them; the diagonal addresses rise and
        // the last is the count of terms.
        ASSERT_EQ(p.first_column.front(), 0);
        ASSERT_EQ(p.first_column.back(), g.n);
        for (int s = 0; s < p.supernodes; ++s) {
            const int c0 = p.first_column[static_cast<std::size_t>(s)], w = p.width(s), m = p.height(s);
            ASSERT_GE(w, 1);
            ASSERT_GE(m, w);
            const int* rows = p.rows.data() + p.row_start[static_cast<std::size_t>(s)];
            for (int i = 0; i < w; ++i) EXPECT_EQ(rows[i], c0 + i);
            for (int i = 1; i < m; ++i) EXPECT_LT(rows[i - 1], rows[i]);
            if (m > w) {
                EXPECT_EQ(p.parent[static_cast<std::size_t>(s)], p.supernode_of[static_cast<std::size_t>(rows[w])]);
            }
            EXPECT_EQ(p.value_start[static_cast<std::size_t>(s) + 1] - p.value_start[static_cast<std::size_t>(s)],
                      static_cast<std::int64_t>(m) * w);
        }
        std::vector<std::int32_t> diag(static_cast<std::size_t>(g.n) + 1);
        ASSERT_TRUE(numeric::layout_addresses(g.n, g.view(), o, diag));
        for (int k = 1; k <= g.n; ++k) EXPECT_LT(diag[static_cast<std::size_t>(k) - 1], diag[static_cast<std::size_t>(k)]);
        EXPECT_EQ(diag[static_cast<std::size_t>(g.n)], p.terms);
        EXPECT_EQ(o.terms(), p.terms);
        // Every term the elimination fills in has its place, and the places
        // of distinct terms are distinct.
        const auto L = dense_fill(g, o);
        // The fill order's own count before its supernodes are formed is the
        // elimination's, the diagonal included.
        long long filled = g.n;
        for (int i = 0; i < g.n; ++i)
            for (int j = 0; j < i; ++j) filled += L[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        const numeric::CliqueGraph graph = numeric::group_graph(g.n, g.view());
        const numeric::FillCandidate candidate = numeric::fill_candidate(
            g.n, graph, kind == SkylineOrdering::amd ? numeric::FillOrdering::amd : numeric::FillOrdering::metis);
        EXPECT_EQ(candidate.terms, filled);
        // Its multiply-adds are the elimination's: a column with r rows
        // below its diagonal takes r (r + 3) / 2.
        double eliminated = 0.0;
        for (int j = 0; j < g.n; ++j) {
            double r = 0.0;
            for (int i = j + 1; i < g.n; ++i) r += L[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            eliminated += r * (r + 3.0) / 2.0;
        }
        EXPECT_EQ(candidate.flops, eliminated);
        EXPECT_EQ(numeric::finish_supernodal(g.n, graph, candidate).column, o.column);
        if (kind == SkylineOrdering::amd && graph.vertices > 0) {
            // AMD's order through its checked entry point, each vertex's
            // unknowns side by side: the elimination fills as much.
            double control[5], info[20];
            amd_defaults(control);
            std::vector<int> P(static_cast<std::size_t>(graph.vertices));
            ASSERT_GE(amd_order(graph.vertices, graph.start.data(), graph.adjacent.data(), P.data(), control, info), 0);
            numeric::SkylineOrder checked;
            checked.column.assign(static_cast<std::size_t>(g.n) + 1, 0);
            int k = 0;
            for (const int v : P)
                for (int q = graph.member_start[static_cast<std::size_t>(v)]; q < graph.member_start[static_cast<std::size_t>(v) + 1]; ++q)
                    checked.column[static_cast<std::size_t>(graph.members[static_cast<std::size_t>(q)])] = ++k;
            for (const std::int32_t u : graph.isolated) checked.column[static_cast<std::size_t>(u)] = ++k;
            const auto M = dense_fill(g, checked);
            long long by_amd = g.n;
            for (int i = 0; i < g.n; ++i)
                for (int j = 0; j < i; ++j) by_amd += M[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            EXPECT_EQ(candidate.terms, by_amd);
        }
        std::vector<char> taken(static_cast<std::size_t>(p.terms) + 1, 0);
        // The rows that hold a place left of their diagonal, amalgamated
        // zeros included.
        std::vector<char> left(static_cast<std::size_t>(g.n), 0);
        for (int j = 0; j < g.n; ++j) {
            EXPECT_EQ(numeric::supernodal_address(p, j + 1, j + 1), diag[static_cast<std::size_t>(j) + 1]);
            for (int i = j; i < g.n; ++i) {
                const std::int64_t at = numeric::supernodal_address(p, i + 1, j + 1);
                if (i > j && L[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) {
                    ASSERT_NE(at, 0) << "fill (" << i << ", " << j << ") without a place";
                }
                if (at == 0) continue;
                if (i > j) left[static_cast<std::size_t>(i)] = 1;
                EXPECT_EQ(numeric::supernodal_address(p, j + 1, i + 1), at);
                EXPECT_EQ(taken[static_cast<std::size_t>(at)]++, 0);
            }
        }
        EXPECT_EQ(p.coupled, left);
        // The pattern's multiply-adds count every place below a diagonal,
        // amalgamated zeros included, as a scan of the addresses finds them.
        double scanned = 0.0;
        for (int j = 0; j < g.n; ++j) {
            double r = 0.0;
            for (int i = j + 1; i < g.n; ++i) r += numeric::supernodal_address(p, i + 1, j + 1) != 0;
            scanned += r * (r + 3.0) / 2.0;
        }
        EXPECT_EQ(p.flops, scanned);
    }
}

int negative_eigenvalues(int n, std::vector<double> dense)
{
    std::vector<double> w(static_cast<std::size_t>(n));
    int lwork = -1, info = -1;
    double query = 0.0;
    dsyev_("N", "U", &n, dense.data(), &n, w.data(), &query, &lwork, &info);
    lwork = static_cast<int>(query);
    std::vector<double> work(static_cast<std::size_t>(lwork));
    dsyev_("N", "U", &n, dense.data(), &n, w.data(), work.data(), &lwork, &info);
    EXPECT_EQ(info, 0);
    int below = 0;
    for (const double lambda : w) below += lambda < 0.0;
    return below;
}

// LAPACK's dense solution of A x = b (A column by column, n x n), and the
// largest of its terms.
std::pair<std::vector<double>, double> lapack_solution(std::vector<double> dense, int n, std::vector<double> b)
{
    std::vector<int> ipiv(static_cast<std::size_t>(n));
    int one = 1, info = -1;
    dgesv_(&n, &one, dense.data(), &n, ipiv.data(), b.data(), &n, &info);
    EXPECT_EQ(info, 0);
    double peak = 0.0;
    for (const double v : b) peak = std::max(peak, std::abs(v));
    return {b, peak};
}

TEST(FactorSupernodal, InertiaAndSolutionsMatchLapack)
{
    // LAPACK's references on one thread: a team would wait on a busy machine.
    const numeric::blas::SerialBlas serial;
    // Definite, then shifted into the spectrum (the matrices of shifted
    // eigen runs and of lost stability): the count of negative pivots is
    // LAPACK's count of negative eigenvalues, the solution LAPACK's.
    for (const Shape& sh : shapes())
    for (const SkylineOrdering kind : {SkylineOrdering::amd, SkylineOrdering::metis})
    for (const double shift : {0.0, 9.5, 14.0}) {
        SCOPED_TRACE(testing::Message() << sh.name << ", order " << static_cast<int>(kind) << ", shift " << shift);
        const Graph& g = sh.g;
        const int n = g.n;
        const numeric::SkylineOrder o = numeric::order_skyline(n, g.view(), kind);
        clique_fixture::Assembled A = clique_fixture::assemble(g, o, shift);
        const numeric::SkylineLayout layout(A.diag, o);
        const std::vector<double> matrix = A.a;
        std::vector<double> rpiv(static_cast<std::size_t>(n));
        std::vector<std::int32_t> first(static_cast<std::size_t>(n));
        const numeric::SkylineFactor f = numeric::factor_skyline_ordered(n, layout, A.a, rpiv, first);
        ASSERT_EQ(f.status, numeric::SkylineStatus::factored);
        EXPECT_EQ(f.negative_pivots, negative_eigenvalues(n, A.dense));
        if (shift == 0.0) {
            EXPECT_EQ(f.negative_pivots, 0);
        }

        std::vector<double> b(static_cast<std::size_t>(n)), x(b.size()), y(b.size());
        for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(i)] = std::sin(0.37 * i + 0.5);
        numeric::solve_skyline_ordered(n, layout, A.a, rpiv, first, b, y, x);
        const auto [ref, peak] = lapack_solution(A.dense, n, b);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(x[static_cast<std::size_t>(i)], ref[static_cast<std::size_t>(i)], 1e-9 * peak);

        // Five right-hand sides at once against five single solutions, and
        // the products of the assembled matrix against the dense one.
        const int k = 5;
        std::vector<double> X(static_cast<std::size_t>(n) * k), P(X.size());
        for (std::size_t i = 0; i < X.size(); ++i) X[i] = std::cos(0.71 * static_cast<double>(i));
        std::vector<double> XS = X;
        numeric::solve_skyline_block_ordered(n, layout, A.a, rpiv, first, Mat1<double>(XS, n, k));
        numeric::skyline_product_block_ordered(n, layout, matrix, Mat1<const double>(X.data(), n, k), Mat1<double>(P, n, k));
        for (int c = 0; c < k; ++c) {
            const std::size_t at = static_cast<std::size_t>(n) * c;
            std::vector<double> xc(X.begin() + static_cast<std::ptrdiff_t>(at), X.begin() + static_cast<std::ptrdiff_t>(at + n)),
                sc(xc.size()), pc(xc.size());
            numeric::solve_skyline_ordered(n, layout, A.a, rpiv, first, xc, sc, sc);
            numeric::skyline_product_ordered(n, layout, matrix, xc, pc);
            double top = 0.0;
            for (const double v : sc) top = std::max(top, std::abs(v));
            for (int i = 0; i < n; ++i) {
                EXPECT_NEAR(XS[at + static_cast<std::size_t>(i)], sc[static_cast<std::size_t>(i)], 1e-11 * top);
                double dense = 0.0;
                for (int j = 0; j < n; ++j)
                    dense += A.dense[static_cast<std::size_t>(i) + static_cast<std::size_t>(n) * j] * xc[static_cast<std::size_t>(j)];
                EXPECT_NEAR(pc[static_cast<std::size_t>(i)], dense, 1e-12 * 100.0);
                EXPECT_NEAR(P[at + static_cast<std::size_t>(i)], dense, 1e-12 * 100.0);
            }
        }
    }
}

TEST(OrderSkyline, TakesTheKernelOfFewerTermsAndReusesOneAnalysis)
{
    // A path numbered along itself: its profile is its factor, and the
    // skyline stays. A 24 x 24 grid of six freedoms: the profile of any
    // order reaches a row back from every node, the fill-reducing orders'
    // factors less (the gap grows with the grid). Both factor in little
    // work for the size of their graphs: `best` takes AMD's order and
    // leaves METIS's, whose ordering would cost more than a tenth of a
    // factorisation. Every pair of 130 nodes coupled: one dense block,
    // 36 x 130³ multiply-adds for 130 vertices, where METIS is tried too
    // (and the skyline keeps it: the profile of a dense block is its
    // factor).
    struct Case { const char* name; Graph g; bool supernodal, metis; };
    std::vector<std::pair<int, int>> path, every;
    for (int k = 1; k < 60; ++k) path.push_back({k, k + 1});
    for (int a = 1; a <= 130; ++a)
        for (int b = a + 1; b <= 130; ++b) every.push_back({a, b});
    const Case cases[] = {{"path", clique_fixture::members_between(60, 6, path), false, false},
                          {"grid 24 x 24", clique_fixture::grid(24, 24, 6, false), true, false},
                          {"every pair of 130 nodes", clique_fixture::members_between(130, 6, every), false, true}};
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER"});
    testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string("best"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const numeric::SkylineOrder o = numeric::order_skyline(c.g.n, c.g.view(), SkylineOrdering::best);
        EXPECT_EQ(o.supernodal(), c.supernodal);
        EXPECT_GT(o.amd_terms, 0);
        EXPECT_EQ(o.metis_terms > 0, c.metis);
        if (c.supernodal) {
            EXPECT_LT(o.terms(), o.profile);
            EXPECT_EQ(o.terms(), o.kind == SkylineOrdering::amd ? o.amd_terms : o.metis_terms);
            // The order taken is the whole analysis of its kind.
            const numeric::SkylineOrder alone = numeric::order_skyline(c.g.n, c.g.view(), o.kind);
            EXPECT_EQ(alone.column, o.column);
            EXPECT_EQ(alone.terms(), o.terms());
        } else {
            EXPECT_EQ(o.terms(), o.profile);
            EXPECT_LE(o.profile, o.amd_terms);   // AMD's count is below its pattern's terms
        }
    }
    // One analysis serves every factorisation of the pattern: a second
    // matrix on it, factored twice, gives the same factor bit for bit.
    const Graph& g = cases[1].g;
    const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), SkylineOrdering::metis);
    const numeric::SupernodalPattern* before = o.pattern.get();
    clique_fixture::Assembled A = clique_fixture::assemble(g, o, 3.0), B = A;
    const numeric::SkylineLayout layout(A.diag, o);
    std::vector<double> ra(static_cast<std::size_t>(g.n)), rb(ra.size());
    std::vector<std::int32_t> fa(ra.size()), fb(ra.size());
    numeric::factor_skyline_ordered(g.n, layout, A.a, ra, fa);
    numeric::factor_skyline_ordered(g.n, layout, B.a, rb, fb);
    EXPECT_EQ(o.pattern.get(), before);
    EXPECT_EQ(A.a, B.a);
    EXPECT_EQ(ra, rb);
}

// The single solution carries a supernode's columns eight at a time, then
// four, then one by one: grids whose supernodes have every remainder of
// eight columns, each with rows below its own, against LAPACK's dense
// solution.
TEST(SolveSupernodal, EveryRemainderOfEightColumnsGivesLapacksSolution)
{
    const numeric::blas::SerialBlas serial;
    bool remainder_met[8] = {};
    for (const int dofs : {1, 2, 3, 4, 5, 6})
    for (const SkylineOrdering kind : {SkylineOrdering::amd, SkylineOrdering::metis}) {
        SCOPED_TRACE(testing::Message() << dofs << " freedoms, order " << static_cast<int>(kind));
        const Graph g = clique_fixture::grid(9, 10, dofs, false);
        const int n = g.n;
        const numeric::SkylineOrder o = numeric::order_skyline(n, g.view(), kind);
        clique_fixture::Assembled A = clique_fixture::assemble(g, o, 0.0);
        const numeric::SkylineLayout layout(A.diag, o);
        ASSERT_NE(layout.supernodal(), nullptr);
        const numeric::SupernodalPattern& p = *layout.supernodal();
        for (int s = 0; s < p.supernodes; ++s)
            if (p.width(s) >= 8 && p.height(s) > p.width(s)) remainder_met[p.width(s) % 8] = true;
        std::vector<double> rpiv(static_cast<std::size_t>(n));
        std::vector<std::int32_t> first(static_cast<std::size_t>(n));
        ASSERT_EQ(numeric::factor_skyline_ordered(n, layout, A.a, rpiv, first).status, numeric::SkylineStatus::factored);
        std::vector<double> x(static_cast<std::size_t>(n)), b(x.size());
        for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(i)] = std::sin(0.37 * i + 0.5);
        // The kernel's own order: the factor's columns are the order's.
        for (int u = 1; u <= n; ++u)
            x[static_cast<std::size_t>(o.column[static_cast<std::size_t>(u)] - 1)] = b[static_cast<std::size_t>(u - 1)];
        numeric::solve_supernodal(p, A.a, rpiv, x.data(), nullptr);
        const auto [ref, peak] = lapack_solution(A.dense, n, b);
        for (int u = 1; u <= n; ++u)
            ASSERT_NEAR(x[static_cast<std::size_t>(o.column[static_cast<std::size_t>(u)] - 1)],
                        ref[static_cast<std::size_t>(u - 1)], 1e-11 * peak) << "unknown " << u;
    }
    for (int r = 0; r < 8; ++r) EXPECT_TRUE(remainder_met[r]) << "no supernode of 8 k + " << r << " columns";
}

// Block solutions of every width the row-by-row loops take apart (one to
// seven lanes of four, a run of eight and two more, widths not a multiple
// of four) against as many single solutions, which take their own path
// through every supernode: the small supernodes' loops and the large
// ones' BLAS calls of the block must both agree with it.
TEST(SolveSupernodalBlock, AgreesWithSingleSolutionsAtEveryWidth)
{
    const numeric::blas::SerialBlas serial;
    const Graph g = clique_fixture::grid(16, 16, 6, false);
    const int n = g.n;
    for (const SkylineOrdering kind : {SkylineOrdering::amd, SkylineOrdering::metis}) {
        SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(kind));
        const numeric::SkylineOrder o = numeric::order_skyline(n, g.view(), kind);
        clique_fixture::Assembled A = clique_fixture::assemble(g, o, 0.0);
        const numeric::SkylineLayout layout(A.diag, o);
        ASSERT_NE(layout.supernodal(), nullptr);
        const numeric::SupernodalPattern& p = *layout.supernodal();
        long long smallest = p.terms, largest = 0;
        for (int s = 0; s < p.supernodes; ++s) {
            const long long terms = static_cast<long long>(p.width(s)) * p.height(s);
            smallest = std::min(smallest, terms);
            largest = std::max(largest, terms);
        }
        EXPECT_LT(smallest, 1000);
        EXPECT_GT(largest, 10000);
        std::vector<double> rpiv(static_cast<std::size_t>(n));
        std::vector<std::int32_t> first(static_cast<std::size_t>(n));
        ASSERT_EQ(numeric::factor_skyline_ordered(n, layout, A.a, rpiv, first).status, numeric::SkylineStatus::factored);
        // In the unknowns' numbering, gathered straight into the rows: the
        // same solution to the bit as the layout's reorder and copy, with
        // B and X apart or the same.
        for (const int k : {1, 2, 7, 28}) {
            SCOPED_TRACE(testing::Message() << k << " columns in the unknowns' numbering");
            std::vector<double> B(static_cast<std::size_t>(n) * k), X(B.size(), 0.0);
            for (std::size_t i = 0; i < B.size(); ++i) B[i] = std::sin(0.37 * static_cast<double>(i)) - 0.2;
            std::vector<double> reordered = B, same = B;
            numeric::solve_skyline_block_ordered(n, layout, A.a, rpiv, first, Mat1<double>(reordered, n, k));
            numeric::solve_supernodal_block_ordered(layout, A.a, rpiv, Mat1<const double>(B, n, k), Mat1<double>(X, n, k));
            numeric::solve_supernodal_block_ordered(layout, A.a, rpiv, Mat1<const double>(same, n, k), Mat1<double>(same, n, k));
            EXPECT_EQ(X, reordered);
            EXPECT_EQ(same, reordered);
        }
        for (const int k : {2, 8, 11, 13, 18, 22, 28, 37}) {
            SCOPED_TRACE(testing::Message() << k << " columns");
            std::vector<double> X(static_cast<std::size_t>(n) * k);
            for (std::size_t i = 0; i < X.size(); ++i) X[i] = std::cos(0.71 * static_cast<double>(i)) + 0.1;
            std::vector<double> single = X;
            numeric::solve_supernodal_block(p, A.a, rpiv, X.data(), k);
            for (int c = 0; c < k; ++c) {
                double* sc = single.data() + static_cast<std::size_t>(n) * c;
                numeric::solve_supernodal(p, A.a, rpiv, sc, nullptr);
                double top = 0.0;
                for (int i = 0; i < n; ++i) top = std::max(top, std::abs(sc[i]));
                for (int i = 0; i < n; ++i)
                    ASSERT_NEAR(X[static_cast<std::size_t>(n) * c + i], sc[i], 1e-12 * top) << "row " << i << ", column " << c;
            }
        }
    }
}

// The dense blocks of the large supernodes near the root shared out by a
// team of BLAS threads: the same factor to the rounding of its sums, which
// the team orders otherwise, and the same inertia.
TEST(FactorSupernodal, ATeamGivesTheFactorOfOneThreadToRoundingAndTheSameInertia)
{
    // A grid large enough to be shared out (its subtrees to the threads,
    // its top supernodes by their columns and rows), definite and shifted
    // into the spectrum, and with two pivots spoilt in different subtrees:
    // the team fails where one thread does.
    const Graph g = clique_fixture::grid(40, 40, 6, false);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        SkylineOrdering kind;
        double shift;
        int threads;
        std::vector<int> spoilt;   // unknowns whose diagonal is NaN
    };
    const Row rows[] = {
        {"definite, METIS, 2 threads", SkylineOrdering::metis, 0.0, 2, {}},
        {"definite, AMD, 3 threads", SkylineOrdering::amd, 0.0, 3, {}},
        {"shifted, METIS, 2 threads", SkylineOrdering::metis, 28.0, 2, {}},
        {"shifted, AMD, 4 threads", SkylineOrdering::amd, 28.0, 4, {}},
        {"two spoilt pivots, METIS, 2 threads", SkylineOrdering::metis, 0.0, 2, {1, g.n}},
        {"two spoilt pivots, AMD, 3 threads", SkylineOrdering::amd, 0.0, 3, {g.n - 6 * 39, 6 * 39 + 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), row.kind);
        clique_fixture::Assembled one = clique_fixture::assemble(g, o, row.shift, false);
        const numeric::SkylineLayout layout(one.diag, o);
        ASSERT_NE(layout.supernodal(), nullptr);
        ASSERT_GT(layout.supernodal()->flops, 5e7);   // well above the work a team is woken for
        for (const int u : row.spoilt) one.a[static_cast<std::size_t>(layout.diagonal(u)) - 1] = nan;
        clique_fixture::Assembled team = one;
        std::vector<double> r1(static_cast<std::size_t>(g.n)), rt(r1.size());
        std::vector<std::int32_t> f1(r1.size()), ft(r1.size());
        numeric::SkylineBlocking blocking;
        blocking.threads = 1;
        const numeric::SkylineFactor a = numeric::factor_skyline_ordered(g.n, layout, one.a, r1, f1, blocking);
        blocking.threads = row.threads;
        const numeric::SkylineFactor b = numeric::factor_skyline_ordered(g.n, layout, team.a, rt, ft, blocking);
        ASSERT_EQ(b.status, a.status);
        if (!row.spoilt.empty()) {
            EXPECT_EQ(a.status, numeric::SkylineStatus::non_finite_pivot);
            EXPECT_TRUE(a.column == row.spoilt[0] || a.column == row.spoilt[1]) << a.column;
            EXPECT_EQ(b.column, a.column);
            continue;
        }
        ASSERT_EQ(a.status, numeric::SkylineStatus::factored);
        EXPECT_EQ(b.negative_pivots, a.negative_pivots);
        if (row.shift > 0.0) {
            EXPECT_GT(a.negative_pivots, 0);
        }
        // Within the rounding of the terms, or within the spread a factor's
        // rounding may show where that is more (the shifted factors).
        const double scale = clique_fixture::largest(one.a);
        const clique_fixture::Sensitivity spread = clique_fixture::rounding_sensitivity(g, o, row.shift);
        EXPECT_LE(clique_fixture::pivot_difference(rt, r1), std::max(1e-11 * scale, spread.pivots));
        EXPECT_LE(clique_fixture::factor_difference(*layout.supernodal(), team.a, one.a),
                  std::max(1e-11 * scale, spread.factor));
    }
}

// A team's factor of a lattice of nodes in three directions, whose
// separators are wide enough for the team to share out its subtrees and
// the blocks of its top (the last of them wider than a panel): the
// factor of LAPACK's dense Cholesky of the matrix in the kernel's order,
// L = C diag(C)⁻¹ and d = diag(C)², term by term, and one thread's factor
// to rounding. Three threads as well as two: the top's updates go out in
// chunks of columns to whichever thread comes free, so that any thread
// may apply any chunk, or find none left.
TEST(FactorSupernodal, ATeamsFactorIsLapacksDenseCholeskyInTheKernelsOrder)
{
    constexpr int side = 8;
    const auto node = [](int i, int j, int k) { return 1 + i + side * (j + side * k); };
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            for (int k = 0; k < side; ++k) {
                if (i + 1 < side) pairs.push_back({node(i, j, k), node(i + 1, j, k)});
                if (j + 1 < side) pairs.push_back({node(i, j, k), node(i, j + 1, k)});
                if (k + 1 < side) pairs.push_back({node(i, j, k), node(i, j, k + 1)});
            }
    const Graph g = clique_fixture::members_between(side * side * side, 6, pairs);
    const int n = g.n;
    struct Row {
        SkylineOrdering kind;
        int threads;
    };
    for (const Row row : {Row{SkylineOrdering::metis, 2}, Row{SkylineOrdering::amd, 2}, Row{SkylineOrdering::metis, 3},
                          Row{SkylineOrdering::amd, 3}}) {
        const SkylineOrdering kind = row.kind;
        SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + ", " + std::to_string(row.threads) + " threads");
        const numeric::SkylineOrder o = numeric::order_skyline(n, g.view(), kind);
        clique_fixture::Assembled team = clique_fixture::assemble(g, o, 0.0);
        const numeric::SkylineLayout layout(team.diag, o);
        ASSERT_NE(layout.supernodal(), nullptr);
        const numeric::SupernodalPattern& p = *layout.supernodal();
        ASSERT_GT(p.flops, 4e7);   // well above the work a team is woken for
        ASSERT_GT(p.widest, 192);
        clique_fixture::Assembled one = team;
        std::vector<double> r1(static_cast<std::size_t>(n)), rt(r1.size());
        std::vector<std::int32_t> f1(r1.size()), ft(r1.size());
        numeric::SkylineBlocking blocking;
        blocking.threads = row.threads;
        ASSERT_EQ(numeric::factor_skyline_ordered(n, layout, team.a, rt, ft, blocking).status,
                  numeric::SkylineStatus::factored);
        blocking.threads = 1;
        ASSERT_EQ(numeric::factor_skyline_ordered(n, layout, one.a, r1, f1, blocking).status,
                  numeric::SkylineStatus::factored);

        // The dense matrix in the kernel's order (row r of the pattern is
        // kernel column r + 1), and its Cholesky factor C.
        std::vector<double> C(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
        const auto dense_at = [&](int r, int c) {
            const std::size_t u = static_cast<std::size_t>(o.unknown[static_cast<std::size_t>(r) + 1] - 1);
            const std::size_t v = static_cast<std::size_t>(o.unknown[static_cast<std::size_t>(c) + 1] - 1);
            return team.dense[u + static_cast<std::size_t>(n) * v];
        };
        for (int c = 0; c < n; ++c)
            for (int r = c; r < n; ++r) C[static_cast<std::size_t>(r) + static_cast<std::size_t>(n) * c] = dense_at(r, c);
        int info = -1;
        {
            const numeric::blas::SerialBlas serial;
            dpotrf_("L", &n, C.data(), &n, &info);
        }
        ASSERT_EQ(info, 0);
        const auto chol = [&](int r, int c) { return C[static_cast<std::size_t>(r) + static_cast<std::size_t>(n) * c]; };
        double worst_l = 0.0, worst_d = 0.0;
        for (int s = 0; s < p.supernodes; ++s) {
            const int c0 = p.first_column[static_cast<std::size_t>(s)], m = p.height(s);
            const int* rows = p.rows.data() + p.row_start[static_cast<std::size_t>(s)];
            for (int j = 0; j < p.width(s); ++j) {
                const int c = c0 + j;
                const std::size_t at = static_cast<std::size_t>(p.value_start[static_cast<std::size_t>(s)]) +
                                       static_cast<std::size_t>(m) * static_cast<std::size_t>(j);
                const double cc = chol(c, c);
                worst_d = std::max(worst_d, std::abs(team.a[at + static_cast<std::size_t>(j)] - cc * cc) / (cc * cc));
                worst_d = std::max(worst_d, std::abs(1.0 / rt[static_cast<std::size_t>(c)] - cc * cc) / (cc * cc));
                for (int i = j + 1; i < m; ++i)
                    worst_l = std::max(worst_l, std::abs(team.a[at + static_cast<std::size_t>(i)] - chol(rows[i], c) / cc));
            }
        }
        EXPECT_LE(worst_d, 1e-12);
        EXPECT_LE(worst_l, 1e-12);
        EXPECT_LE(clique_fixture::factor_difference(p, team.a, one.a), 1e-11 * clique_fixture::largest(one.a));
        EXPECT_LE(clique_fixture::pivot_difference(rt, r1), 1e-11 * clique_fixture::largest(one.a));
    }
}

// The work arrays a thread keeps from one factorisation to the next hold
// the terms of the last one: a factor after larger ones on the same thread
// is the factor of a thread that has factored nothing before, bit for bit,
// on every shape and in both orders.
TEST(FactorSupernodal, AFactorAfterLargerOnesOnItsThreadIsAFreshThreadsFactor)
{
    const std::vector<Shape> all = shapes();
    struct Factored {
        std::vector<double> a, rpiv;
        numeric::SkylineStatus status = numeric::SkylineStatus::factored;
    };
    auto factor = [](const Graph& g, SkylineOrdering kind, double shift) {
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), kind);
        clique_fixture::Assembled A = clique_fixture::assemble(g, o, shift, false);
        const numeric::SkylineLayout layout(A.diag, o);
        Factored f{A.a, std::vector<double>(static_cast<std::size_t>(g.n)), {}};
        std::vector<std::int32_t> first(static_cast<std::size_t>(g.n));
        f.status = numeric::factor_skyline_ordered(g.n, layout, f.a, f.rpiv, first).status;
        return f;
    };
    // On a thread of its own: thread-local work arrays that start empty.
    auto on_new_thread = [](auto&& work) {
        std::thread t(work);
        t.join();
    };
    const Graph largest = clique_fixture::grid(24, 24, 6, false);
    for (const Shape& sh : all)
    for (const SkylineOrdering kind : {SkylineOrdering::amd, SkylineOrdering::metis}) {
        SCOPED_TRACE(testing::Message() << sh.name << ", order " << static_cast<int>(kind));
        Factored fresh, after;
        on_new_thread([&] { fresh = factor(sh.g, kind, 9.5); });
        on_new_thread([&] {
            (void)factor(largest, SkylineOrdering::metis, 0.0);
            for (const Shape& other : all) (void)factor(other.g, SkylineOrdering::amd, 14.0);
            after = factor(sh.g, kind, 9.5);
        });
        ASSERT_EQ(fresh.status, numeric::SkylineStatus::factored);
        ASSERT_EQ(after.status, fresh.status);
        EXPECT_EQ(after.a, fresh.a);
        EXPECT_EQ(after.rpiv, fresh.rpiv);
    }
}

// The team's subtrees and chunks are claimed as its threads come free,
// which differs from run to run; what is computed does not: the factor is
// the same to the bit in every run, also while another thread competes
// for the cores and changes who finishes first.
TEST(FactorSupernodal, ATeamsFactorIsTheSameInEveryRun)
{
    const Graph g = clique_fixture::grid(40, 40, 6, false);
    struct Row {
        SkylineOrdering kind;
        int threads;
    };
    for (const Row row : {Row{SkylineOrdering::amd, 2}, Row{SkylineOrdering::metis, 2}, Row{SkylineOrdering::amd, 3}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.kind)) + ", " + std::to_string(row.threads) + " threads");
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), row.kind);
        const clique_fixture::Assembled A = clique_fixture::assemble(g, o, 0.0, false);
        const numeric::SkylineLayout layout(A.diag, o);
        ASSERT_NE(layout.supernodal(), nullptr);
        numeric::SkylineBlocking blocking;
        blocking.threads = row.threads;
        std::vector<double> first_a, first_r;
        for (int run = 0; run < 6; ++run) {
            std::vector<double> a = A.a, r(static_cast<std::size_t>(g.n));
            std::vector<std::int32_t> f(r.size());
            numeric::SkylineFactor out;
            {
                const Rival rival(run % 2 == 1);
                out = numeric::factor_skyline_ordered(g.n, layout, a, r, f, blocking);
            }
            ASSERT_EQ(out.status, numeric::SkylineStatus::factored);
            if (run == 0) {
                first_a = a;
                first_r = r;
                continue;
            }
            ASSERT_EQ(a, first_a) << "run " << run;
            ASSERT_EQ(r, first_r) << "run " << run;
        }
    }
}

// A team's factor and Sturm count are one thread's to the bit, in every
// run, also while another thread holds one of the team's cores (which moves
// the chunks of the top supernodes and the subtrees between the threads):
// a plane frame, a frame lattice in three directions whose top supernodes
// are wider than a panel, a shell-like grid of three freedoms a node, and a
// ragged lattice (five freedoms a node, restrained nodes, braces: widths
// and row counts of every parity), definite and shifted into the spectrum,
// and a lattice whose root's updates the team subtracts without holding
// their products.
TEST(FactorSupernodal, ATeamsFactorAndSturmCountAreOneThreadsToTheBit)
{
    if (!numeric::blas::chained_products())
        GTEST_SKIP() << "the BLAS's kernels sum a product's terms in an order the kernel does not follow";
    constexpr int side = 8;
    // A lattice whose root takes updates too large for the team to hold
    // their products apart (it subtracts them chunk by chunk of columns).
    constexpr int big = 14;
    const Graph lattice = clique_fixture::members_between(side * side * side, 6, clique_fixture::lattice_members(side));
    const Graph large = clique_fixture::members_between(big * big * big, 6, clique_fixture::lattice_members(big));
    std::vector<std::pair<int, int>> ragged;
    // The ragged lattice: 12 x 11 x 9 nodes, braces in some cells, every
    // seventh node restrained.
    constexpr int ri = 12, rj = 11, rk = 9;
    const auto rnode = [](int i, int j, int k) { return 1 + i + ri * (j + rj * k); };
    std::vector<int> restrained;
    for (int k = 0; k < rk; ++k)
        for (int j = 0; j < rj; ++j)
            for (int i = 0; i < ri; ++i) {
                const int at = rnode(i, j, k);
                if (i + 1 < ri) ragged.push_back({at, rnode(i + 1, j, k)});
                if (j + 1 < rj) ragged.push_back({at, rnode(i, j + 1, k)});
                if (k + 1 < rk) ragged.push_back({at, rnode(i, j, k + 1)});
                if (i + 1 < ri && j + 1 < rj && (i * 7 + j * 3 + k) % 5 == 0) ragged.push_back({at, rnode(i + 1, j + 1, k)});
                if (at % 7 == 3) restrained.push_back(at);
            }
    struct Row {
        const char* name;
        Graph g;
        SkylineOrdering kind;
        double shift;
        bool large_root = false;   // the root's updates beyond what the team holds apart
    };
    const Row rows[] = {
        {"plane frame, METIS", clique_fixture::grid(40, 40, 6, false), SkylineOrdering::metis, 0.0},
        {"plane frame shifted, AMD", clique_fixture::grid(40, 40, 6, true), SkylineOrdering::amd, 28.0},
        {"frame lattice, METIS", lattice, SkylineOrdering::metis, 0.0},
        {"frame lattice shifted, AMD", lattice, SkylineOrdering::amd, 28.0},
        {"shell grid, METIS", clique_fixture::grid(80, 80, 3, false), SkylineOrdering::metis, 0.0},
        {"ragged, METIS", clique_fixture::members_between(ri * rj * rk, 5, ragged, restrained), SkylineOrdering::metis,
         0.0},
        {"ragged shifted, AMD", clique_fixture::members_between(ri * rj * rk, 5, ragged, restrained),
         SkylineOrdering::amd, 28.0},
        {"large frame lattice, METIS", large, SkylineOrdering::metis, 0.0, true},
        // AMD's chain cut at its middle: two subtrees and the separator.
        {"tower shifted, AMD", clique_fixture::members_between(16 * 121, 6, clique_fixture::tower_members(3, 120)),
         SkylineOrdering::amd, 28.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Graph& g = row.g;
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), row.kind);
        const clique_fixture::Assembled A = clique_fixture::assemble(g, o, row.shift, false);
        const numeric::SkylineLayout layout(A.diag, o);
        ASSERT_NE(layout.supernodal(), nullptr);
        const numeric::SupernodalPattern& p = *layout.supernodal();
        ASSERT_GT(p.flops, 4e7);   // well above the work a team is woken for
        if (row.large_root) {
            // The reals of the root's updates' products (each r x r: every
            // row of an update from the root's first column on is one of
            // its columns), above the 2^22 the team holds apart.
            double root_products = 0.0;
            for (int K = 0; K + 1 < p.supernodes; ++K) {
                const int* rows_K = p.rows.data() + p.row_start[static_cast<std::size_t>(K)];
                const int mK = p.height(K), c = p.first_column[static_cast<std::size_t>(p.supernodes - 1)];
                const double r = static_cast<double>(mK - (std::lower_bound(rows_K, rows_K + mK, c) - rows_K));
                root_products += r * r;
            }
            ASSERT_GT(root_products, 4194304.0);
        }
        const auto factor = [&](int threads, std::vector<double>& a, std::vector<double>& r) {
            a = A.a;
            r.assign(static_cast<std::size_t>(g.n), 0.0);
            std::vector<std::int32_t> f(r.size());
            numeric::SkylineBlocking blocking;
            blocking.threads = threads;
            return numeric::factor_skyline_ordered(g.n, layout, a, r, f, blocking);
        };
        std::vector<double> one_a, one_r;
        const numeric::SkylineFactor one = factor(1, one_a, one_r);
        ASSERT_EQ(one.status, numeric::SkylineStatus::factored);
        if (row.shift > 0.0) {
            ASSERT_GT(one.negative_pivots, 0);
        }
        for (const int threads : {2, 3})
            for (int run = 0; run < 4; ++run) {
                SCOPED_TRACE(std::to_string(threads) + " threads, run " + std::to_string(run));
                std::vector<double> a, r;
                numeric::SkylineFactor team;
                {
                    const Rival rival(run % 2 == 1);
                    team = factor(threads, a, r);
                }
                ASSERT_EQ(team.status, numeric::SkylineStatus::factored);
                EXPECT_EQ(team.negative_pivots, one.negative_pivots);
                // Every term the kernel reads (above a block's diagonal it
                // reads nothing), and the pivots.
                int differ = 0;
                clique_fixture::each_factor_term(p, [&](std::size_t at) {
                    if (std::memcmp(&a[at], &one_a[at], sizeof(double)) != 0) ++differ;
                });
                EXPECT_EQ(differ, 0) << "terms of the factor differ";
                EXPECT_EQ(std::memcmp(r.data(), one_r.data(), r.size() * sizeof(double)), 0) << "pivots differ";
            }
    }
}

// A tower's elimination by AMD alone is one chain from one end to the
// other; the kernel's order cuts it at a separator near the middle, so
// that two subtrees of about equal work stand beside each other for a
// team. The order still factors the matrix: the count of negative pivots
// is the numbered skyline's (Sylvester's inertia in another kernel and
// order), and a solution gives back its right-hand side through the
// product with the matrix.
TEST(OrderSkyline, ATowersChainIsCutIntoTwoSubtreesOfAboutEqualWork)
{
    struct Row {
        const char* name;
        int bays, storeys;
    };
    const Row rows[] = {{"3 x 3 bays, 120 storeys", 3, 120}, {"4 x 4 bays, 60 storeys", 4, 60}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int line = row.bays + 1;
        // The ground floor's nodes restrained.
        std::vector<int> ground;
        for (int k = 1; k <= line * line; ++k) ground.push_back(k);
        const Graph g = clique_fixture::members_between(line * line * (row.storeys + 1), 6,
                                                        clique_fixture::tower_members(row.bays, row.storeys), ground);
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), SkylineOrdering::amd);
        ASSERT_NE(o.pattern, nullptr);
        const numeric::SupernodalPattern& p = *o.pattern;
        ASSERT_GT(p.flops, numeric::SUPERNODAL_TEAM_FLOPS);   // a factorisation a team is woken for
        // The multiply-adds of every supernode's subtree.
        std::vector<double> work(static_cast<std::size_t>(p.supernodes), 0.0);
        double total = 0.0;
        for (int s = 0; s < p.supernodes; ++s) {
            for (int j = 0; j < p.width(s); ++j) {
                const double below = p.height(s) - j - 1;
                work[static_cast<std::size_t>(s)] += below * (below + 3.0) / 2.0;
            }
            total += work[static_cast<std::size_t>(s)];
        }
        // Children come before their parents: the subtrees' sums, and the
        // two heaviest children of every supernode.
        std::vector<double> first(work.size(), 0.0), second(work.size(), 0.0);
        for (int s = 0; s < p.supernodes; ++s) {
            const int up = p.parent[static_cast<std::size_t>(s)];
            if (up < 0) continue;
            ASSERT_GT(up, s);
            const double w = work[static_cast<std::size_t>(s)];
            work[static_cast<std::size_t>(up)] += w;
            double& f = first[static_cast<std::size_t>(up)];
            double& sc = second[static_cast<std::size_t>(up)];
            if (w > f) {
                sc = f;
                f = w;
            } else if (w > sc) {
                sc = w;
            }
        }
        EXPECT_GT(*std::max_element(second.begin(), second.end()), 0.35 * total)
            << "no two subtrees beside each other hold a third of the work each";

        // The inertia against the numbered skyline's.
        constexpr double shift = 28.0;
        const numeric::SkylineOrder numbered = numeric::order_skyline(g.n, g.view(), SkylineOrdering::numbered);
        const auto negatives = [&](const numeric::SkylineOrder& order) {
            clique_fixture::Assembled A = clique_fixture::assemble(g, order, shift, false);
            const numeric::SkylineLayout layout(A.diag, order);
            std::vector<double> r(static_cast<std::size_t>(g.n));
            std::vector<std::int32_t> f(r.size());
            const numeric::SkylineFactor out = numeric::factor_skyline_ordered(g.n, layout, A.a, r, f);
            EXPECT_EQ(out.status, numeric::SkylineStatus::factored);
            return out.negative_pivots;
        };
        const int cut_negatives = negatives(o);
        EXPECT_GT(cut_negatives, 0);
        EXPECT_EQ(cut_negatives, negatives(numbered));

        // A solution of the unshifted matrix against its product.
        clique_fixture::Assembled A = clique_fixture::assemble(g, o, 0.0, false);
        const numeric::SkylineLayout layout(A.diag, o);
        std::vector<double> factor = A.a, r(static_cast<std::size_t>(g.n)), b(r.size()), x(r.size()), y(r.size());
        std::vector<std::int32_t> f(r.size());
        ASSERT_EQ(numeric::factor_skyline_ordered(g.n, layout, factor, r, f).status, numeric::SkylineStatus::factored);
        for (std::size_t k = 0; k < b.size(); ++k) b[k] = std::sin(0.37 * static_cast<double>(k) + 1.0);
        numeric::solve_skyline_ordered(g.n, layout, factor, r, f, b, y, x);
        numeric::skyline_product_ordered(g.n, layout, A.a, x, y);
        double err = 0.0, size = 0.0;
        for (std::size_t k = 0; k < b.size(); ++k) {
            err = std::max(err, std::abs(y[k] - b[k]));
            size = std::max(size, std::abs(b[k]));
        }
        EXPECT_LT(err, 1e-10 * size);
    }
}

// The analysis reuses what it built for AMD's own order where the cut
// order shares it (the middle's subtree is eliminated first in both), and
// gives AMD and CAMD the elbow room that spares them compressing their
// lists; neither may change the order. Each row's columns, as a 64-bit
// FNV-1a digest of the whole permutation, and its stored terms are those
// the analysis gave when it built every structure from the graph alone:
// a tower whose chain is cut (and one barely tall enough for a cut), the
// benchmark's frame, a cubic lattice and a grid, in each kernel's order,
// with the AMD, CAMD and METIS the suite links (another version of them may
// order otherwise and would need the digests made again).
TEST(OrderSkyline, TheOrdersOfTowersFramesAndLatticesAreTheSameToTheElement)
{
    const auto grounded = [](int bays, int storeys) {
        const int line = bays + 1;
        std::vector<int> ground;
        for (int k = 1; k <= line * line; ++k) ground.push_back(k);
        return clique_fixture::members_between(line * line * (storeys + 1), 6,
                                               clique_fixture::tower_members(bays, storeys), ground);
    };
    struct Row {
        const char* name;
        Graph g;
        SkylineOrdering which;
        std::uint64_t digest;
        long long terms;
    };
    const Graph tower = grounded(4, 199), short_tower = grounded(3, 60), frame = grounded(9, 34);
    const Graph lattice = clique_fixture::members_between(14 * 14 * 14, 6, clique_fixture::lattice_members(14));
    const Graph sheet = clique_fixture::grid(60, 60, 6, true);
    const Row rows[] = {
        {"tower 4 x 4 x 199, best", tower, SkylineOrdering::best, 0xc9820d968201e608ULL, 3254760},
        {"tower 4 x 4 x 199, AMD", tower, SkylineOrdering::amd, 0xc9820d968201e608ULL, 3254760},
        {"tower 3 x 3 x 60, AMD", short_tower, SkylineOrdering::amd, 0x13ad73d8bf400627ULL, 551988},
        {"frame 9 x 9 x 34, best", frame, SkylineOrdering::best, 0x53e629102740be2fULL, 7040412},
        {"frame 9 x 9 x 34, AMD", frame, SkylineOrdering::amd, 0x53e629102740be2fULL, 7040412},
        {"lattice 14^3, best", lattice, SkylineOrdering::best, 0x00553195f9acd557ULL, 5568804},
        {"lattice 14^3, AMD", lattice, SkylineOrdering::amd, 0x20368be53aa5c713ULL, 7248456},
        {"lattice 14^3, METIS", lattice, SkylineOrdering::metis, 0x00553195f9acd557ULL, 5568804},
        {"grid 60 x 60, best", sheet, SkylineOrdering::best, 0x1a5d54f33f07d0ffULL, 2562660},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const numeric::SkylineOrder o = numeric::order_skyline(row.g.n, row.g.view(), row.which);
        std::uint64_t digest = 14695981039346656037ULL;
        for (const std::int32_t k : o.column) {
            digest ^= static_cast<std::uint32_t>(k);
            digest *= 1099511628211ULL;
        }
        EXPECT_EQ(digest, row.digest) << std::hex << "0x" << digest;
        EXPECT_EQ(o.terms(), row.terms);
    }
}

// A spoilt pivot in any of the widest supernodes (the separators: the roots
// of the subtrees the threads take on their own, and the supernodes above
// them the team shares): the team stops at the column one thread stops at.
TEST(FactorSupernodal, ATeamFailsAtOneThreadsColumnInEveryWideSupernode)
{
    const Graph g = clique_fixture::grid(40, 40, 6, false);
    for (const SkylineOrdering kind : {SkylineOrdering::amd, SkylineOrdering::metis}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), kind);
        const clique_fixture::Assembled A = clique_fixture::assemble(g, o, 0.0, false);
        const numeric::SkylineLayout layout(A.diag, o);
        ASSERT_NE(layout.supernodal(), nullptr);
        const numeric::SupernodalPattern& p = *layout.supernodal();
        std::vector<int> widest(static_cast<std::size_t>(p.supernodes));
        for (int s = 0; s < p.supernodes; ++s) widest[static_cast<std::size_t>(s)] = s;
        std::stable_sort(widest.begin(), widest.end(), [&](int x, int y) { return p.width(x) > p.width(y); });
        widest.resize(12);
        for (const int s : widest) {
            // Kernel column c (1-based) holds the unknown o.unknown[c]; its
            // last column, so that the supernode's others are factored first.
            const int c = p.first_column[static_cast<std::size_t>(s) + 1];
            SCOPED_TRACE("supernode " + std::to_string(s) + ", column " + std::to_string(c));
            std::vector<double> a1 = A.a;
            a1[static_cast<std::size_t>(layout.diagonal(o.unknown[static_cast<std::size_t>(c)])) - 1] =
                std::numeric_limits<double>::quiet_NaN();
            std::vector<double> a2 = a1, r(static_cast<std::size_t>(g.n));
            std::vector<std::int32_t> f(r.size());
            numeric::SkylineBlocking blocking;
            blocking.threads = 1;
            const numeric::SkylineFactor one = numeric::factor_skyline_ordered(g.n, layout, a1, r, f, blocking);
            EXPECT_EQ(one.status, numeric::SkylineStatus::non_finite_pivot);
            EXPECT_EQ(one.column, o.unknown[static_cast<std::size_t>(c)]);   // named in the unknowns' numbering
            for (const int threads : {2, 3}) {
                blocking.threads = threads;
                std::vector<double> a = a2;
                const numeric::SkylineFactor team = numeric::factor_skyline_ordered(g.n, layout, a, r, f, blocking);
                EXPECT_EQ(team.status, one.status) << threads << " threads";
                EXPECT_EQ(team.column, one.column) << threads << " threads";
                EXPECT_EQ(team.negative_pivots, 0) << threads << " threads";
            }
        }
    }
}

}  // namespace
