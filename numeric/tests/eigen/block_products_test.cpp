// The block products of the block iterations against plain loops over a
// dense copy of the matrices: the pass's solution must satisfy K X̄ = X, and
// its projections must be the sums a textbook writes down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "numeric/eigen/block_products.h"
#include "numeric/eigen/projected_jacobi.h"
#include "numeric/skyline.h"
#include "numeric/skyline_order.h"
#include "numeric/sparse_symmetric.h"
#include "numeric/tests/clique_fixture.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
                       int* info);

namespace {

// A symmetric positive definite skyline matrix of random profile, and the
// same matrix dense (column-major, both halves).
struct Profile {
    int n = 0;
    std::vector<std::int32_t> diag{0};
    std::vector<double> a, dense;
};

// like: the diagonal addresses of a profile to copy, or empty for a random
// profile.
Profile random_profile(int n, std::mt19937& rng, double diagonal, const std::vector<std::int32_t>& like = {})
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::uniform_int_distribution<int> height(1, 6);
    Profile p;
    p.n = n;
    p.dense.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int c = 1; c <= n; ++c) {
        const int h = like.empty() ? std::min(c, height(rng)) : like[c] - like[c - 1];
        p.diag.push_back(p.diag.back() + h);
        for (int r = c - h + 1; r <= c; ++r) {
            const double v = r == c ? diagonal + u(rng) : u(rng);
            p.a.push_back(v);
            p.dense[static_cast<std::size_t>(c - 1) * n + (r - 1)] = v;
            p.dense[static_cast<std::size_t>(r - 1) * n + (c - 1)] = v;
        }
    }
    return p;
}

double dense_at(const Profile& p, int r, int c) { return p.dense[static_cast<std::size_t>(c - 1) * p.n + (r - 1)]; }

// One pass over a random block of nc columns: the block as the pass left
// it, as it came in, the solved block and the two projections.
struct PassRun {
    std::vector<double> X, X0, solved, AR, BR;
};
PassRun run_pass(const num::BlockPassMatrices& m, int nc, bool keep_mass_product, std::mt19937& rng)
{
    const int n = m.n;
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    PassRun r;
    r.X.resize(static_cast<std::size_t>(n) * nc);
    for (double& v : r.X) v = u(rng);
    r.X0 = r.X;
    r.solved.resize(r.X.size());
    r.AR.resize(static_cast<std::size_t>(nc) * (nc + 1) / 2);
    r.BR.resize(r.AR.size());
    num::block_pass_projections(m, Mat1<double>(r.X, n, nc), keep_mass_product, r.AR, r.BR,
                                Mat1<double>(r.solved, n, nc));
    return r;
}

TEST(BlockProducts, PackedCrossProductsHoldEveryColumnPair)
{
    // One strip of columns, and several with a short last one.
    struct Case { int n, nc; };
    for (const Case c : {Case{7, 4}, Case{9, 70}}) {
        SCOPED_TRACE(c.nc);
        const int n = c.n, nc = c.nc;
        std::vector<double> X(n * nc), Y(n * nc);
        for (int k = 0; k < n * nc; ++k) {
            X[k] = std::sin(1.0 + k);
            Y[k] = std::cos(0.5 * k);
        }
        std::vector<double> P(nc * (nc + 1) / 2, -1.0), work;
        num::packed_cross_products(Mat1<const double>(X, n, nc), Mat1<const double>(Y, n, nc), P, work);
        for (int j = 1; j <= nc; ++j)
            for (int i = j; i <= nc; ++i) {
                double s = 0.0;
                for (int r = 0; r < n; ++r) s += X[(i - 1) * n + r] * Y[(j - 1) * n + r];
                EXPECT_NEAR(P[num::packed_index(j, i, nc) - 1], s, 1e-14) << j << ' ' << i;
            }
    }
}

TEST(BlockProducts, PassSolvesAndProjectsTheBlock)
{
    struct Case { int n, nc, mass_form; bool keep_mass_product; };
    const Case cases[] = {{40, 6, 0, true}, {40, 6, 1, false}, {25, 1, 0, false}, {60, 9, 1, true}};
    std::mt19937 rng(20261217);
    for (const Case& t : cases) {
        SCOPED_TRACE(::testing::Message() << "n " << t.n << " nc " << t.nc << " mass " << t.mass_form);
        const int n = t.n, nc = t.nc;
        const Profile K = random_profile(n, rng, 12.0);
        // A skyline mass shares the profile of K.
        Profile M = random_profile(n, rng, 8.0, K.diag);
        // A lumped mass reads only the diagonal: the dense copy keeps just that.
        std::vector<double> lumped(n);
        for (int i = 1; i <= n; ++i) lumped[i - 1] = 1.0 + 0.1 * i;
        if (t.mass_form == 0) {
            std::fill(M.dense.begin(), M.dense.end(), 0.0);
            for (int i = 1; i <= n; ++i) M.dense[static_cast<std::size_t>(i - 1) * n + (i - 1)] = lumped[i - 1];
        }

        std::vector<double> factor = K.a, rpiv(n);
        std::vector<std::int32_t> first(n);
        ASSERT_EQ(numeric::factor_skyline(n, K.diag, factor, rpiv, first).status, numeric::SkylineStatus::factored);
        const num::BlockPassMatrices m{n,    K.diag, factor, rpiv, first, t.mass_form,
                                       t.mass_form == 0 ? Vec1<const double>(lumped.data(), lumped.size())
                                                        : Vec1<const double>(M.a.data(), M.a.size())};

        const PassRun run = run_pass(m, nc, t.keep_mass_product, rng);
        const std::vector<double>&X = run.X, &X0 = run.X0, &solved = run.solved, &AR = run.AR, &BR = run.BR;

        auto col = [n](const std::vector<double>& v, int j, int r) { return v[static_cast<std::size_t>(j - 1) * n + r - 1]; };
        // K X̄ = X0, column by column.
        for (int j = 1; j <= nc; ++j)
            for (int r = 1; r <= n; ++r) {
                double s = 0.0;
                for (int c = 1; c <= n; ++c) s += dense_at(K, r, c) * col(solved, j, c);
                EXPECT_NEAR(s, col(X0, j, r), 1e-12);
            }
        // M X̄ and the projections.
        std::vector<double> MX(X.size());
        for (int j = 1; j <= nc; ++j)
            for (int r = 1; r <= n; ++r) {
                double s = 0.0;
                for (int c = 1; c <= n; ++c) s += dense_at(M, r, c) * col(solved, j, c);
                MX[static_cast<std::size_t>(j - 1) * n + r - 1] = s;
            }
        for (int j = 1; j <= nc; ++j)
            for (int i = j; i <= nc; ++i) {
                double a = 0.0, b = 0.0;
                for (int r = 1; r <= n; ++r) {
                    a += col(X0, i, r) * col(solved, j, r);
                    b += col(solved, i, r) * col(MX, j, r);
                }
                EXPECT_NEAR(AR[num::packed_index(j, i, nc) - 1], a, 1e-12 * (1.0 + std::abs(a)));
                EXPECT_NEAR(BR[num::packed_index(j, i, nc) - 1], b, 1e-12 * (1.0 + std::abs(b)));
            }
        const std::vector<double>& expected = t.keep_mass_product ? MX : solved;
        for (std::size_t k = 0; k < X.size(); ++k) EXPECT_NEAR(X[k], expected[k], 1e-12 * (1.0 + std::abs(expected[k])));
    }
}

// Over the supernodal kernel the pass solves in the unknowns' numbering
// straight through the kernel's rows: K X̄ = X against the dense matrix,
// and the projections against the sums of the solved block.
TEST(BlockProducts, PassOverASupernodalLayoutSolvesInTheUnknownsNumbering)
{
    const clique_fixture::Graph g = clique_fixture::grid(8, 8, 6, false);
    const int n = g.n, nc = 7;
    const numeric::SkylineOrder o = numeric::order_skyline(n, g.view(), numeric::SkylineOrdering::amd);
    clique_fixture::Assembled K = clique_fixture::assemble(g, o, 0.0);
    const numeric::SkylineLayout layout(K.diag, o);
    ASSERT_NE(layout.supernodal(), nullptr);
    std::vector<double> rpiv(static_cast<std::size_t>(n)), lumped(static_cast<std::size_t>(n));
    std::vector<std::int32_t> first(static_cast<std::size_t>(n));
    ASSERT_EQ(numeric::factor_skyline_ordered(n, layout, K.a, rpiv, first).status, numeric::SkylineStatus::factored);
    for (int i = 1; i <= n; ++i) lumped[static_cast<std::size_t>(i) - 1] = 1.0 + 0.01 * i;
    const num::BlockPassMatrices m{n, layout, K.a, rpiv, first, 0, Vec1<const double>(lumped.data(), lumped.size())};

    std::mt19937 rng(20261231);
    const PassRun run = run_pass(m, nc, false, rng);
    const std::vector<double>&X = run.X, &X0 = run.X0, &solved = run.solved, &AR = run.AR, &BR = run.BR;

    auto at = [n](const std::vector<double>& v, int j, int r) { return v[static_cast<std::size_t>(j - 1) * n + r - 1]; };
    for (int j = 1; j <= nc; ++j)
        for (int r = 1; r <= n; ++r) {
            double s = 0.0;
            for (int c = 1; c <= n; ++c) s += K.dense[static_cast<std::size_t>(c - 1) * n + (r - 1)] * at(solved, j, c);
            ASSERT_NEAR(s, at(X0, j, r), 1e-11) << "row " << r << ", column " << j;
        }
    for (int j = 1; j <= nc; ++j)
        for (int i = j; i <= nc; ++i) {
            double a = 0.0, b = 0.0;
            for (int r = 1; r <= n; ++r) {
                a += at(X0, i, r) * at(solved, j, r);
                b += at(solved, i, r) * lumped[static_cast<std::size_t>(r) - 1] * at(solved, j, r);
            }
            EXPECT_NEAR(AR[num::packed_index(j, i, nc) - 1], a, 1e-12 * (1.0 + std::abs(a)));
            EXPECT_NEAR(BR[num::packed_index(j, i, nc) - 1], b, 1e-12 * (1.0 + std::abs(b)));
        }
    EXPECT_EQ(X, solved);
}

TEST(BlockProducts, BlockOfMassTimesSmallMatrixFormsTheRowsWithMass)
{
    // X = M Y for a lumped M with every third row massless (a frame's
    // rotations), with mass everywhere, and a skyline M: X Q against the
    // plain sums; the massless rows stay zero.
    struct Case { int n, nc, mass_form, massless_every; };
    const Case cases[] = {{30, 5, 0, 3}, {30, 5, 0, 0}, {12, 1, 0, 2}, {20, 4, 1, 0}};
    std::mt19937 rng(20270101);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const Case& t : cases) {
        SCOPED_TRACE(::testing::Message() << "n " << t.n << " nc " << t.nc << " mass " << t.mass_form << " every "
                                          << t.massless_every);
        const int n = t.n, nc = t.nc;
        const Profile K = random_profile(n, rng, 12.0);
        std::vector<double> mass(n);
        for (int i = 0; i < n; ++i) mass[i] = t.massless_every > 0 && i % t.massless_every == 1 ? 0.0 : 1.0 + 0.1 * i;
        const Profile Ms = random_profile(n, rng, 8.0, K.diag);
        std::vector<double> X(static_cast<std::size_t>(n) * nc), Q(static_cast<std::size_t>(nc) * nc), work;
        for (int c = 0; c < nc; ++c)
            for (int r = 0; r < n; ++r) X[c * n + r] = (t.mass_form == 0 ? mass[r] : 1.0) * u(rng);
        for (double& q : Q) q = u(rng);
        const std::vector<double> X0 = X;
        const std::vector<double> rpiv(n);
        const std::vector<std::int32_t> first(n);
        const num::BlockPassMatrices m{n, K.diag, K.a, rpiv, first, t.mass_form,
                                       t.mass_form == 0 ? Vec1<const double>(mass.data(), mass.size())
                                                        : Vec1<const double>(Ms.a.data(), Ms.a.size())};
        num::times_small_massed(m, Mat1<double>(X, n, nc), Mat1<const double>(Q, nc, nc), work);
        for (int c = 0; c < nc; ++c)
            for (int r = 0; r < n; ++r) {
                double s = 0.0;
                for (int l = 0; l < nc; ++l) s += X0[l * n + r] * Q[c * nc + l];
                if (t.mass_form == 0 && mass[r] == 0.0) EXPECT_EQ(X[c * n + r], 0.0) << r << ' ' << c;
                else EXPECT_NEAR(X[c * n + r], s, 1e-14 * (1.0 + std::abs(s))) << r << ' ' << c;
            }
    }
}

// The passes of an iteration through BlockPasses, four that keep the mass
// product (each followed by the product with a small matrix) and a last
// that keeps none, against the same passes on dense matrices, solved by
// LAPACK: the projections of every pass, the block after the second
// (which full() gives back in X, so that the third starts from X again)
// and the last solved block. A lumped mass without mass on three freedoms of each
// node of six (a frame's rotations) over the supernodal kernel, where the
// block is held on the massed rows, with one strip of the projections and
// with more; mass on every row; the same massless rows over a skyline. A
// start block zero on the massless rows (M times vectors), held from the
// first pass. The last pass's block times a small matrix, formed from the
// passes' own X̄ (times_solved), against the plain sums. A consistent mass
// (members' blocks with a straight member's exact zeros) in the layout of
// K over either kernel, which the passes multiply by its nonzeros alone.
TEST(BlockProducts, PassesOfAnIterationGiveTheDenseSolutionsAndProjections)
{
    struct Case {
        const char* name;
        bool supernodal, massless;
        int nc;
        bool massed_start = false, ritz_last = false, consistent = false;
    };
    const Case cases[] = {{"held", true, true, 7},
                          {"held, wide", true, true, 36},
                          {"mass everywhere", true, false, 5},
                          {"skyline", false, true, 7},
                          {"held from the start", true, true, 7, true, true},
                          {"held from the start, wide", true, true, 36, true, true},
                          {"skyline, Ritz product", false, true, 7, false, true},
                          {"consistent mass", true, false, 7, false, false, true},
                          {"consistent mass, wide, Ritz product", true, false, 36, false, true, true},
                          {"consistent mass, skyline", false, false, 7, false, false, true}};
    const int group[12] = {0, 2, 3, 1, 3, 2, 0, 2, 3, 1, 3, 2};   // freedom -> coupling group of a straight member
    std::mt19937 rng(20270102);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        const clique_fixture::Graph g = clique_fixture::grid(6, 5, 6, false);
        const int n = g.n, nc = t.nc;
        const auto nz = static_cast<std::size_t>(n), ncz = static_cast<std::size_t>(nc);
        const numeric::SkylineOrder o = numeric::order_skyline(
            n, g.view(), t.supernodal ? numeric::SkylineOrdering::amd : numeric::SkylineOrdering::profile);
        clique_fixture::Assembled K = clique_fixture::assemble(g, o, 0.0);
        const numeric::SkylineLayout layout(K.diag, o);
        ASSERT_EQ(layout.supernodal() != nullptr, t.supernodal);
        std::vector<double> rpiv(nz), mass(nz);
        std::vector<std::int32_t> first(nz);
        const std::vector<double> dense = K.dense;
        ASSERT_EQ(numeric::factor_skyline_ordered(n, layout, K.a, rpiv, first).status,
                  numeric::SkylineStatus::factored);
        for (int i = 0; i < n; ++i) mass[i] = t.massless && i % 6 >= 3 ? 0.0 : 1.0 + 0.01 * i;
        // The mass dense (Md) and, when consistent, held in K's layout.
        std::vector<double> Md(nz * nz, 0.0), held;
        if (t.consistent) {
            held.assign(static_cast<std::size_t>(K.diag[nz]), 0.0);
            std::vector<double> G(144);
            for (std::size_t k = 0; k < g.cliques.size() / 12; ++k) {
                for (int p = 0; p < 12; ++p)
                    for (int q = 0; q <= p; ++q)
                        G[static_cast<std::size_t>(p + 12 * q)] = G[static_cast<std::size_t>(q + 12 * p)] =
                            group[p] == group[q] ? 0.1 * u(rng) + (p == q ? 1.0 : 0.0) : 0.0;
                const std::span<const std::int32_t, 12> e(g.cliques.data() + 12 * k, 12);
                numeric::add_member_skyline_ordered(held, e, layout, 1.0, Mat1<const double>(G.data(), 12, 12));
                for (int p = 0; p < 12; ++p)
                    for (int q = 0; q < 12; ++q)
                        Md[static_cast<std::size_t>(e[static_cast<std::size_t>(p)] - 1) +
                           nz * static_cast<std::size_t>(e[static_cast<std::size_t>(q)] - 1)] +=
                            G[static_cast<std::size_t>(p + 12 * q)];
            }
            // The case must reach the product by the nonzeros: they are
            // fewer than half the terms the layout holds.
            numeric::SparseSymmetric nonzeros;
            nonzeros.take_nonzeros(n, layout, held);
            ASSERT_LE(2 * nonzeros.terms(), static_cast<long long>(held.size()));
        } else {
            for (std::size_t r = 0; r < nz; ++r) Md[r * (nz + 1)] = mass[r];
        }
        const num::BlockPassMatrices m{n, layout, K.a, rpiv, first, t.consistent ? 1 : 0,
                                       t.consistent ? Vec1<const double>(held.data(), held.size())
                                                    : Vec1<const double>(mass.data(), mass.size())};
        // M S for the dense n x nc block S.
        auto mass_times = [&](const std::vector<double>& S) {
            std::vector<double> MS(S.size(), 0.0);
            for (std::size_t c = 0; c < ncz; ++c)
                for (std::size_t j = 0; j < nz; ++j)
                    for (std::size_t r = 0; r < nz; ++r) MS[c * nz + r] += Md[r + nz * j] * S[c * nz + j];
            return MS;
        };

        std::vector<double> X(nz * ncz);
        for (std::size_t k = 0; k < X.size(); ++k) X[k] = t.massed_start ? mass[k % nz] * u(rng) : u(rng);
        std::vector<double> ref = X;   // the dense iteration's block
        num::BlockPasses passes(m, Mat1<double>(X, nz, ncz));
        std::vector<double> AR(ncz * (ncz + 1) / 2), BR(AR.size()), Q(ncz * ncz);
        auto largest = [](const std::vector<double>& v) {
            double top = 0.0;
            for (double x : v) top = std::max(top, std::abs(x));
            return top;
        };
        for (int pass = 1; pass <= 5; ++pass) {
            SCOPED_TRACE(::testing::Message() << "pass " << pass);
            const bool keep = pass < 5;
            std::vector<double> S = ref, lu = dense;
            std::vector<int> ipiv(nz);
            int info = 0;
            dgesv_(&n, &nc, lu.data(), &n, ipiv.data(), S.data(), &n, &info);
            ASSERT_EQ(info, 0);
            passes.project(keep, AR, BR);
            const std::vector<double> MS = mass_times(S);
            std::vector<double> ar(AR.size()), br(AR.size());
            for (int j = 1; j <= nc; ++j)
                for (int i = j; i <= nc; ++i) {
                    double a = 0.0, b = 0.0;
                    for (std::size_t r = 0; r < nz; ++r) {
                        a += ref[(i - 1) * nz + r] * S[(j - 1) * nz + r];
                        b += S[(i - 1) * nz + r] * MS[(j - 1) * nz + r];
                    }
                    ar[num::packed_index(j, i, nc) - 1] = a;
                    br[num::packed_index(j, i, nc) - 1] = b;
                }
            const double ta = largest(ar), tb = largest(br);
            for (std::size_t k = 0; k < ar.size(); ++k) {
                ASSERT_NEAR(AR[k], ar[k], 1e-12 * ta) << "AR term " << k;
                ASSERT_NEAR(BR[k], br[k], 1e-12 * tb) << "BR term " << k;
            }
            if (!keep && t.ritz_last) {
                for (double& q : Q) q = u(rng) / std::sqrt(static_cast<double>(nc));
                passes.times_solved(Mat1<const double>(Q, ncz, ncz));
                std::vector<double> SQ(S.size());
                for (std::size_t c = 0; c < ncz; ++c)
                    for (std::size_t r = 0; r < nz; ++r)
                        for (std::size_t l = 0; l < ncz; ++l) SQ[c * nz + r] += S[l * nz + r] * Q[c * ncz + l];
                const Mat1<double> out = passes.full();
                const double top = largest(SQ);
                for (std::size_t k = 0; k < SQ.size(); ++k) ASSERT_NEAR(out.data()[k], SQ[k], 1e-12 * top) << "term " << k;
                break;
            }
            if (!keep) {
                const Mat1<double> out = passes.full();
                const double top = largest(S);
                for (std::size_t k = 0; k < S.size(); ++k) ASSERT_NEAR(out.data()[k], S[k], 1e-12 * top) << "term " << k;
                break;
            }
            // The next block: M X̄ Q.
            for (double& q : Q) q = u(rng) / std::sqrt(static_cast<double>(nc));
            passes.times_massed(Mat1<const double>(Q, ncz, ncz));
            for (std::size_t c = 0; c < ncz; ++c)
                for (std::size_t r = 0; r < nz; ++r) {
                    double v = 0.0;
                    for (std::size_t l = 0; l < ncz; ++l) v += MS[l * nz + r] * Q[c * ncz + l];
                    ref[c * nz + r] = v;
                }
            if (pass != 2) continue;
            const Mat1<double> block = passes.full();
            const double top = largest(ref);
            for (std::size_t k = 0; k < ref.size(); ++k) {
                if (!t.consistent && mass[k % nz] == 0.0) {
                    ASSERT_EQ(block.data()[k], 0.0) << "term " << k;
                }
                ASSERT_NEAR(block.data()[k], ref[k], 1e-12 * top) << "term " << k;
            }
        }
    }
}

}  // namespace
