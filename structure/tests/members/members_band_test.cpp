// Member band matrix: assembly routes, half band, LDLᵀ against LAPACK's
// Cholesky factor and dense solution, the binary128 path against systems
// with an exact integer solution, and the failure codes with their log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "structure/members/band.h"
#include "structure/tests/members/members_fixture.h"

extern "C" {
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
void dposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
            const int* ldb, int* info);
}

namespace {

using members_fixture::Mat12;
using members_fixture::c12;

// A symmetric band matrix held both dense (column-major, n x n) and in the
// member band storage with MB = MU.
template <class T>
struct Band {
    int n, mu;
    std::vector<double> dense;
    std::vector<T> b;
    Band(int n_, int mu_) : n(n_), mu(mu_), dense(std::size_t(n_) * n_, 0.0), b(std::size_t(mu_ + 1) * n_, T(0)) {}
    void set(int r, int c, double v)   // r <= c <= r + mu
    {
        dense[(r - 1) + std::size_t(n) * (c - 1)] = dense[(c - 1) + std::size_t(n) * (r - 1)] = v;
        b[std::size_t(c - r) + std::size_t(mu + 1) * (r - 1)] = T(v);
    }
    T& band(int j, int r) { return b[std::size_t(j) + std::size_t(mu + 1) * (r - 1)]; }
};

// Random symmetric positive definite band: off-diagonal terms in (-1, 1),
// diagonal large enough to dominate.
Band<double> random_spd(int n, int mu, std::mt19937& rng)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Band<double> a(n, mu);
    for (int r = 1; r <= n; ++r)
        for (int c = r + 1; c <= std::min(n, r + mu); ++c) a.set(r, c, u(rng));
    for (int r = 1; r <= n; ++r) a.set(r, r, 2.0 * mu + 1.0 + u(rng));
    return a;
}

TEST(BandDecomp, FactorEqualsCholeskyOfLapackAndSolvesLikeDposv)
{
    struct Case { int n, mu; };
    const Case cases[] = {{2, 1}, {5, 1}, {7, 3}, {12, 11}, {30, 9}, {40, 39}};   // mu = n-1: full
    std::mt19937 rng(18);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << k.n << " mu=" << k.mu);
        Band<double> a = random_spd(k.n, k.mu, rng);
        std::vector<double> chol = a.dense;
        int info = 0;
        dpotrf_("U", &k.n, chol.data(), &k.n, &info);
        ASSERT_EQ(info, 0);

        std::vector<double> work(k.n, 0.0);
        double tol = dyn::BAND_PIVOT_TOLERANCE;
        int error = -1;
        dyn::BAND_DECOMP(a.b, k.n, k.mu, k.mu, tol, Vec1<double>(work), error);
        ASSERT_EQ(error, 0);
        // A = RᵀR: pivot d_k = R(k,k)², unscaled row B(j, k) = R(k,k) R(k, k+j).
        for (int r = 1; r <= k.n; ++r) {
            const double rkk = chol[(r - 1) + std::size_t(k.n) * (r - 1)];
            EXPECT_NEAR(a.band(0, r), rkk * rkk, 1e-12 * rkk * rkk);
            for (int j = 1; j <= std::min(k.mu, k.n - r); ++j) {
                const double ref = rkk * chol[(r - 1) + std::size_t(k.n) * (r + j - 1)];
                EXPECT_NEAR(a.band(j, r), ref, 1e-12 * (2.0 * k.mu + 2.0));
            }
        }
        // Two right-hand sides against one factor.
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        for (int rhs = 0; rhs < 2; ++rhs) {
            std::vector<double> x(k.n), ref(k.n);
            for (int r = 0; r < k.n; ++r) x[r] = ref[r] = u(rng);
            std::vector<double> dense = a.dense;
            const int one = 1;
            dposv_("U", &k.n, &one, dense.data(), &k.n, ref.data(), &k.n, &info);
            ASSERT_EQ(info, 0);
            dyn::BAND_SOLVE(a.b, k.n, k.mu, k.mu, Vec1<double>(x));
            for (int r = 0; r < k.n; ++r) EXPECT_NEAR(x[r], ref[r], 1e-13);
        }
    }
}

TEST(BandDecomp, StorageWiderThanTheBandIsReadWithItsStride)
{
    // MB = 3 > MU = 1: rows 2 and 3 of each column are never read or written.
    const int n = 4, mb = 3, mu = 1;
    std::vector<double> b(std::size_t(mb + 1) * n, 99.0);
    for (int r = 1; r <= n; ++r) {
        b[std::size_t(mb + 1) * (r - 1)] = 2.0;
        b[std::size_t(mb + 1) * (r - 1) + 1] = -1.0;
    }
    std::vector<double> work(n), x = {1.0, 0.0, 0.0, 1.0};   // tridiag(-1, 2, -1) x = e1 + e4
    double tol = 1e-12;
    int error = -1;
    dyn::BAND_DECOMP(b, n, mb, mu, tol, Vec1<double>(work), error);
    ASSERT_EQ(error, 0);
    dyn::BAND_SOLVE(b, n, mb, mu, Vec1<double>(x));
    for (double v : x) EXPECT_NEAR(v, 1.0, 1e-15);
    for (int r = 1; r <= n; ++r) EXPECT_EQ(b[std::size_t(mb + 1) * (r - 1) + 2], 99.0);
}

TEST(BandDecomp, FailuresReportTheirCodeLogLineAndLeaveTheTolerance)
{
    struct Case { int n, mu; double tol_in, d1, d_last; int error, k; double tol_out; };
    const double def = dyn::BAND_DEFAULT_TOLERANCE;
    const Case cases[] = {
        {3, 0, -1.0, 2.0, 2.0, 3, 0, def},    // MU = 0
        {3, 3, 1e-12, 2.0, 2.0, 3, 0, 1e-12}, // MU = N
        {0, 1, -5.0, 2.0, 2.0, 3, 0, def},    // N = 0
        {3, 1, 0.5, 0.5, 2.0, 1, 1, 0.5},     // first pivot equal to the tolerance
        {3, 1, -1.0, 0.0, 2.0, 1, 1, def},    // exact zero against the default
        {3, 1, 1e-12, 2.0, 1.5, 1, 3, 1e-12}, // the last pivot is tested too: d3 = 1.5 - 1.5²/1.5 = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " mu=" << c.mu << " d1=" << c.d1);
        members_fixture::Log log;
        const int n = std::max(c.n, 3);
        std::vector<double> b(std::size_t(c.mu + 1) * n + 4, 0.0);
        for (int r = 1; r <= n; ++r) b[std::size_t(c.mu + 1) * (r - 1)] = 2.0;
        b[0] = c.d1;
        if (c.mu == 1) {
            b[1] = 1.0;   // couplings (1,2) and (2,3)
            b[3] = 1.5;
            b[std::size_t(2) * (n - 1)] = c.d_last;
        }
        const std::vector<double> before = b;
        std::vector<double> work(n);
        double tol = c.tol_in;
        int error = -1;
        dyn::BAND_DECOMP(b, c.n, c.mu, c.mu, tol, Vec1<double>(work), error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(tol, c.tol_out);
        const std::string text = log.text();
        if (c.error == 3) {
            EXPECT_EQ(b, before);
            EXPECT_EQ(text, fixture::list_line("  INVALID ARGUMENT.  MU, N =", c.mu, c.n));
        } else {
            EXPECT_EQ(text, fixture::list_line(" Stiffness matrix of beams is singular at K =", c.k));
        }
    }
}

// A = DᵀD with D = tridiag(-1, 2, -1) of order n: a pentadiagonal integer
// matrix of condition about (4n²/π²)². With an integer solution x the right
// side A x is exact in both precisions, so x itself is the reference.
template <class T>
Band<T> squared_second_difference(int n)
{
    std::vector<double> d(std::size_t(n) * n, 0.0);
    auto D = [&](int r, int c) -> double& { return d[(r - 1) + std::size_t(n) * (c - 1)]; };
    for (int r = 1; r <= n; ++r) {
        D(r, r) = 2.0;
        if (r > 1) D(r, r - 1) = D(r - 1, r) = -1.0;
    }
    Band<T> a(n, 2);
    for (int r = 1; r <= n; ++r)
        for (int c = r; c <= std::min(n, r + 2); ++c) {
            double s = 0.0;
            for (int k = 1; k <= n; ++k) s += D(k, r) * D(k, c);
            a.set(r, c, s);
        }
    return a;
}

TEST(BandDecomp16R, IllConditionedSystemSolvedToBinary128Accuracy)
{
    const int n = 100;
    std::vector<double> x_exact(n);
    for (int r = 0; r < n; ++r) x_exact[r] = double((r * 37) % 23) - 11.0;
    Band<quad> a = squared_second_difference<quad>(n);
    std::vector<quad> x(n);
    for (int r = 1; r <= n; ++r) {
        double s = 0.0;   // integers below 2^53: exact
        for (int c = 1; c <= n; ++c) s += a.dense[(r - 1) + std::size_t(n) * (c - 1)] * x_exact[c - 1];
        x[r - 1] = s;
    }
    std::vector<double> xd(x.begin(), x.end());
    Band<double> ad = squared_second_difference<double>(n);

    std::vector<quad> work(n);
    quad tol = dyn::BAND_PIVOT_TOLERANCE_16R;
    int error = -1;
    dyn::BAND_DECOMP_16R(a.b, n, 2, 2, tol, Vec1<quad>(work), error);
    ASSERT_EQ(error, 0);
    dyn::BAND_SOLVE_16R(a.b, n, 2, 2, Vec1<quad>(x));
    double worst = 0.0;
    for (int r = 0; r < n; ++r) worst = std::max(worst, num::to_double(fabs(x[r] - quad(x_exact[r]))));
    EXPECT_LT(worst, 1e-22);   // condition ~1.7e7 times 2^-113

    // The same system in double misses by far more: the test tells the paths apart.
    std::vector<double> wd(n);
    double told = 1e-12;
    dyn::BAND_DECOMP(ad.b, n, 2, 2, told, Vec1<double>(wd), error);
    ASSERT_EQ(error, 0);
    dyn::BAND_SOLVE(ad.b, n, 2, 2, Vec1<double>(xd));
    double worst_d = 0.0;
    for (int r = 0; r < n; ++r) worst_d = std::max(worst_d, std::fabs(xd[r] - x_exact[r]));
    EXPECT_GT(worst_d, 1e-12);
}

TEST(BandDecomp16R, PivotRoundedToDoubleBeforeTheTest)
{
    struct Case { quad d1; int error; };
    const quad tol = dyn::BAND_PIVOT_TOLERANCE_16R;
    const Case cases[] = {
        {tol + quad(1e-40), 1},                // rounds to the tolerance: singular
        {quad(std::nextafter(num::to_double(tol), 1.0)), 0},
        {quad(-2.0) * tol, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(num::to_string(c.d1, 20));
        members_fixture::Log log;
        std::vector<quad> b = {c.d1, quad(0), quad(1), quad(0)};
        std::vector<quad> work(2);
        quad t = tol;
        int error = -1;
        dyn::BAND_DECOMP_16R(b, 2, 1, 1, t, Vec1<quad>(work), error);
        EXPECT_EQ(error, c.error);
    }
    quad t = -1;
    int error = -1;
    std::vector<quad> b(4), work(2);
    dyn::BAND_DECOMP_16R(b, 2, 0, 0, t, Vec1<quad>(work), error);
    EXPECT_EQ(error, 3);
    EXPECT_TRUE(t == quad(3.52e-15));   // the double default widened
}

// Assembly: what each pair of map entries routes where.
TEST(AssembleSubelementBand, RoutesTermsByTheSignsOfTheirMapEntries)
{
    // A non-symmetric S: term (r, c) = 100 r + c tells where it went.
    Mat12 S{};
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) S[(r - 1) + 12 * (c - 1)] = 100.0 * r + c;
    // Sub-element 2 of a map whose rows 1 and 2 it joins.
    std::vector<int32_t> map(18, 0);
    const int32_t row1[6] = {1, -2, 0, 2, 2, -7};   // unknown 2 twice: tied
    const int32_t row2[6] = {3, -8, 0, 0, -12, 1};
    for (int k = 0; k < 6; ++k) map[6 + k] = row1[k], map[12 + k] = row2[k];

    const int N = 3, MB = 2, LDC = 3;
    std::vector<double> E(144, 0.0), B(std::size_t(MB + 1) * N, 0.0), C(std::size_t(LDC) * 12, 0.0);
    dyn::ASSEMBLE_SUBELEMENT_BAND(2, c12(S), map, Mat1<double>(E, 12, 12), B, Mat1<double>(C, LDC, 12), MB, LDC);
    auto s = [](int r, int c) { return 100.0 * r + c; };
    auto b = [&](int j, int r) { return B[std::size_t(j) + (MB + 1) * (r - 1)]; };
    // Local rows: 1 u1 (unknown 1), 4 and 5 (unknown 2), 7 (unknown 3), 12 (unknown 1).
    EXPECT_EQ(b(0, 1), s(1, 1) + s(1, 12) + s(12, 1) + s(12, 12));
    EXPECT_EQ(b(0, 2), s(4, 4) + s(4, 5) + s(5, 4) + s(5, 5));   // tied rows both on the diagonal
    EXPECT_EQ(b(1, 1), s(1, 4) + s(1, 5) + s(12, 4) + s(12, 5));  // only m_c >= m_r is read
    EXPECT_EQ(b(2, 1), s(1, 7) + s(12, 7));
    EXPECT_EQ(b(1, 2), s(4, 7) + s(5, 7));
    EXPECT_EQ(b(0, 3), s(7, 7));
    // Coupling from the internal rows only: C(1, 2) from rows 1 and 12, column 2.
    EXPECT_EQ(C[0 + LDC * 1], s(1, 2) + s(12, 2));
    EXPECT_EQ(C[2 + LDC * 11], s(7, 11));
    // End block, both triangles: end 2 (local 2), 7 (local 6), 8 (local 8), 12 (local 11).
    EXPECT_EQ(E[(2 - 1) + 12 * (7 - 1)], s(2, 6));
    EXPECT_EQ(E[(7 - 1) + 12 * (2 - 1)], s(6, 2));
    EXPECT_EQ(E[(12 - 1) + 12 * (12 - 1)], s(11, 11));
    // Nothing from local 3 or 9 (entry 0); count the touched terms.
    int nonzero = 0;
    for (double v : E) nonzero += v != 0.0;
    EXPECT_EQ(nonzero, 16);   // 4 end freedoms squared
    nonzero = 0;
    for (double v : C) nonzero += v != 0.0;
    EXPECT_EQ(nonzero, 3 * 4);

    // A second sub-element on the same node adds to what is there; the
    // binary128 form widens the same terms exactly.
    std::vector<quad> Eq(144), Bq(B.size()), Cq(C.size());
    dyn::ASSEMBLE_SUBELEMENT_BAND(2, c12(S), map, Mat1<double>(E, 12, 12), B, Mat1<double>(C, LDC, 12), MB, LDC);
    S[0] = 0.1;
    dyn::ASSEMBLE_SUBELEMENT_BAND_16R(2, c12(S), map, Mat1<quad>(Eq.data(), 12, 12), Bq,
                                      Mat1<quad>(Cq.data(), LDC, 12), MB, LDC);
    EXPECT_EQ(b(0, 3), 2 * s(7, 7));
    EXPECT_TRUE(Bq[0] == quad(0.1) + quad(s(1, 12) + s(12, 1) + s(12, 12)));
}

TEST(MemberDofBandwidth, LargestSpreadOfUnknownsOverTheSubelements)
{
    struct Case { std::vector<int32_t> map; int nsub, mu; };
    const Case cases[] = {
        {{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12}, 1, 0},   // no unknowns
        {{-1, -2, -3, -4, -5, -6, 5, 5, 0, 0, -1, 5}, 1, 0},           // one distinct unknown
        {{1, 2, -3, 0, 0, 0, 3, 9, 4, 0, 0, 0}, 1, 8},
        {{-1, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 3, 4, 0, 0, 0, 7, -7, 0, 0, 0, 0, 0}, 3, 6},
    };
    for (const Case& c : cases) {
        int mu = -1;
        dyn::MEMBER_DOF_BANDWIDTH(c.map, c.nsub, mu);
        EXPECT_EQ(mu, c.mu) << c.nsub;
    }
}

}  // namespace
