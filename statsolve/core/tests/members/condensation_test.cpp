// Member condensation against a dense Schur complement by LAPACK and against
// the closed-form beam: two elastic halves condensed equal the whole beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/testkit/testkit.h"
#include "statsolve/core/members/condensation.h"

// Compares the condensation of internal freedoms out of a 12 x 12 member end block with results
// obtained by other routes. Random positive definite blocks are stored both dense and banded: the
// dense copy goes through LAPACK's Cholesky solve, the banded one through the routines under test.
// A second reference is physical, two beam halves joined at a node against one whole beam. The
// remaining tests cover the refusals, with their status codes, log texts and untouched end block,
// and the quadruple-precision band factorization by itself.
extern "C" void dposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                       const int* ldb, int* info);

namespace {

// A symmetric positive definite internal matrix of half band width mu (0:
// diagonal), its coupling block and a symmetric end block.
struct Blocks {
    int N = 0, MU = 0;
    std::vector<double> dense;  // N x N
    // Upper triangle row by row: entry (MU + 1) r is the diagonal of row r and the next MU entries
    // are the terms to its right. With MU = 2, term (3, 4) counted from 0 sits at 1 + 3 * 3 = 10.
    // Slots that would lie past the last column stay zero.
    std::vector<double> band;   // (MU + 1) N
    std::vector<double> Kie;    // N x 12
    std::vector<double> Kee;    // 12 x 12
};

Blocks random_blocks(int N, int mu, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Blocks b;
    b.N = N; b.MU = mu;
    b.dense.assign(N * N, 0.0);
    // One draw fills both mirror terms, so the matrix is exactly symmetric; terms further than mu
    // from the diagonal stay zero, as the band form cannot hold them.
    for (int r = 0; r < N; ++r)
        for (int c = r + 1; c <= std::min(N - 1, r + mu); ++c) b.dense[r + N * c] = b.dense[c + N * r] = u(gen);
    // A row has at most 2 mu off-diagonal terms below 1 in size, and the diagonal is at least 2 mu
    // + 0.5, so the matrix is positive definite for any seed. With mu = 0 the diagonal still stays
    // at 0.5 or more, clear of a zero pivot.
    for (int r = 0; r < N; ++r) b.dense[r + N * r] = 2.0 * mu + 1.5 + u(gen);  // diagonally dominant
    b.band.assign((mu + 1) * N, 0.0);
    for (int r = 0; r < N; ++r)
        for (int j = 0; j <= mu && r + j < N; ++j) b.band[j + (mu + 1) * r] = b.dense[r + N * (r + j)];
    b.Kie.resize(N * 12);
    for (double& x : b.Kie) x = u(gen);
    b.Kee.assign(144, 0.0);
    for (int r = 0; r < 12; ++r)
        for (int c = r; c < 12; ++c) b.Kee[r + 12 * c] = b.Kee[c + 12 * r] = u(gen) + (r == c ? 20.0 : 0.0);
    return b;
}

// Kee - Kieᵀ Kii⁻¹ Kie with LAPACK's Cholesky solve.
std::vector<double> schur(const Blocks& b)
{
    // dposv overwrites its matrix with the factor and its right-hand sides with the solution, so
    // both are copies and b keeps the values needed for the product below.
    std::vector<double> A = b.dense, X = b.Kie, S = b.Kee;
    const int n = b.N, nrhs = 12;
    int info = 0;
    dposv_("L", &n, &nrhs, A.data(), &n, X.data(), &n, &info);
    EXPECT_EQ(info, 0);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            for (int k = 0; k < n; ++k) S[i + 12 * j] -= b.Kie[k + n * i] * X[k + n * j];
    return S;
}

TEST(TypicalMemberModelStatic, EqualsDenseSchurComplement)
{
    struct Case { int N, MU, M; bool ex; };
    // The band widths run from diagonal (MU = 0) to full (N = 6, MU = 5), with N = 1 as the
    // smallest system. M below 12 limits the condensation to the leading M x M block.
    const Case cases[] = {{8, 2, 12, false}, {6, 5, 12, false}, {9, 0, 12, false},
                          {8, 3, 3, true}, {7, 0, 3, true}, {7, 0, 12, true}, {1, 0, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.N << " MU=" << c.MU << " M=" << c.M);
        Blocks b = random_blocks(c.N, c.MU, 17u + c.N + 3u * c.MU);
        // Both are taken before the call, which writes the condensed block over b.Kee.
        const std::vector<double> ref = schur(b), before = b.Kee;
        std::vector<double> work(c.N);
        int ierr = -1;
        Mat1<const double> kie(b.Kie.data(), c.N, 12);
        Mat1<double> kee(b.Kee.data(), 12, 12);
        if (c.ex)
            statsolve::TYPICAL_MEMBER_MODEL_EX_STATIC(b.band, kie, kee, c.N, c.N, c.MU, c.MU, c.M, Vec1<double>(work), ierr);
        else
            statsolve::TYPICAL_MEMBER_MODEL_STATIC(b.band, kie, kee, c.N, c.N, c.MU, c.MU, Vec1<double>(work), ierr);
        ASSERT_EQ(ierr, 0);
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) {
                if (i <= c.M && j <= c.M) {
                    EXPECT_NEAR(kee(i, j), ref[(i - 1) + 12 * (j - 1)], 1e-12 * 50);
                    // Exact equality: the two triangles must agree to the last bit, not just
                    // within the tolerance.
                    EXPECT_EQ(kee(i, j), kee(j, i));
                } else {
                    EXPECT_EQ(kee(i, j), before[(i - 1) + 12 * (j - 1)]);  // outside the block: as given
                }
            }
    }
}

TEST(TypicalMemberModelStatic, FailuresLeaveTheEndBlockUnchanged)
{
    // Has to exist before the calls, since their messages are looked for in it at the end.
    fixture::LogCapture log(testkit::scratch());
    struct Case { int N, MU; double pivot; int ierr; };
    const Case cases[] = {
        {0, 0, 1.0, 0},        // nothing to condense
        {6, 2, 1.0e-13, 1},    // a band pivot below the tolerance
        {6, 2, std::nan(""), 1},
        {5, 0, 0.0, 1},        // a zero term of a diagonal internal matrix
        {5, 0, INFINITY, 1},
        {6, 6, 1.0, 3},        // MU >= N
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.N << " MU=" << c.MU << " pivot=" << c.pivot);
        // For N = 0 the blocks are built at size 1 to give the views real storage, and the width
        // is clamped to N - 1 so that the MU = N case can be generated at all.
        Blocks b = random_blocks(std::max(c.N, 1), std::min(c.MU, std::max(c.N - 1, 0)), 5u);
        b.MU = c.MU;
        if (c.N > 0) {
            // The band is rebuilt as 4 times the identity with only the first pivot replaced, so a
            // refusal can come from that pivot alone. In the MU = 6 case the pivot is a sound 1.0,
            // leaving the width as the only cause.
            b.band.assign((c.MU + 1) * c.N, 0.0);
            for (int r = 0; r < c.N; ++r) b.band[(c.MU + 1) * r] = 4.0;
            b.band[0] = c.pivot;
        }
        const std::vector<double> before = b.Kee;
        std::vector<double> work(std::max(c.N, 1));
        int ierr = -1;
        statsolve::TYPICAL_MEMBER_MODEL_STATIC(b.band, Mat1<const double>(b.Kie.data(), std::max(c.N, 1), 12),
                                               Mat1<double>(b.Kee.data(), 12, 12), c.N, c.N, c.MU, c.MU,
                                               Vec1<double>(work), ierr);
        EXPECT_EQ(ierr, c.ierr);
        // Compared exactly, so a NaN leaking from the bad pivot would fail here too.
        EXPECT_EQ(b.Kee, before);
    }
    const std::string text = log.text();
    EXPECT_NE(text.find(" Stiffness matrix of beams is singular at K ="), std::string::npos);
    EXPECT_NE(text.find("  INVALID ARGUMENT.  MU, N ="), std::string::npos);
}

// Two elastic halves joined at an internal node (its six freedoms the
// internal equations): condensing the node gives the beam of full length.
TEST(TypicalMemberModelStatic, ElasticChainEqualsTheBeamMatrix)
{
    const double E = 2.05e3, G = 790.0, A = 12.0, J = 30.0, Iy = 400.0, Iz = 150.0, L = 240.0;
    for (const double as : {0.0, 6.0}) {
        SCOPED_TRACE(as);
        std::vector<double> half(144), whole(144);
        dyn::elastic_beam_matrix(E, G, A, J, Iy, Iz, as, as, L / 2, dyn::END_RIGID, dyn::END_RIGID,
                                 Mat1<double>(half.data(), 12, 12));
        dyn::elastic_beam_matrix(E, G, A, J, Iy, Iz, as, as, L, dyn::END_RIGID, dyn::END_RIGID,
                                 Mat1<double>(whole.data(), 12, 12));
        auto h = [&](int r, int c) { return half[(r - 1) + 12 * (c - 1)]; };
        const int N = 6, MU = 5;
        std::vector<double> band((MU + 1) * N, 0.0), Kie(N * 12, 0.0), Kee(144, 0.0);
        // Internal node = j end of the first half and i end of the second.
        for (int r = 1; r <= 6; ++r)
            for (int j = 0; r + j <= 6; ++j) band[j + (MU + 1) * (r - 1)] = h(r + 6, r + j + 6) + h(r, r + j);
        for (int k = 1; k <= 6; ++k)
            for (int e = 1; e <= 6; ++e) {
                Kie[(k - 1) + N * (e - 1)] = h(k + 6, e);      // with member end i
                Kie[(k - 1) + N * (e + 5)] = h(k, e + 6);      // with member end j
            }
        // The two member ends share no element, so their cross blocks start at zero and are filled
        // by the condensation alone. Axially each half has EA / 120 = 205: the internal pivot is
        // 410, the end term becomes 205 - 205² / 410 = 102.5 and the cross term -102.5, which is
        // EA / 240 of the whole beam.
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c) {
                Kee[(r - 1) + 12 * (c - 1)] = h(r, c);
                Kee[(r + 5) + 12 * (c + 5)] = h(r + 6, c + 6);
            }
        std::vector<double> work(N);
        int ierr = -1;
        statsolve::TYPICAL_MEMBER_MODEL_STATIC(band, Mat1<const double>(Kie.data(), N, 12),
                                               Mat1<double>(Kee.data(), 12, 12), N, N, MU, MU, Vec1<double>(work), ierr);
        ASSERT_EQ(ierr, 0);
        const double scale = *std::max_element(whole.begin(), whole.end());
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(Kee[k], whole[k], 1e-9 * scale) << k;
    }
}

TEST(BandDecomp16RStatic, FactorsAndRefusesLikeTheSharedBinary128Kernel)
{
    fixture::LogCapture log(testkit::scratch());
    // Tridiagonal (-1, 2, -1), N = 5: pivots (k + 1) / k, so the determinant is 6.
    const int N = 5, MU = 1;
    std::vector<quad> A((MU + 1) * N), work(N);
    for (int r = 0; r < N; ++r) { A[2 * r] = 2; A[2 * r + 1] = -1; }
    quad tol = -1;
    int ierr = -1;
    statsolve::BAND_DECOMP_16R_STATIC(A, N, MU, MU, tol, Vec1<quad>(work), ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(static_cast<double>(tol), 3.52e-15);  // a negative tolerance takes the default
    quad det = 1;
    // After the factorization the diagonal slots hold the pivots 2, 3/2, 4/3, 5/4 and 6/5, whose
    // product is 6.
    for (int r = 0; r < N; ++r) det *= A[2 * r];
    // The tolerance is finer than the spacing of doubles near 6, so the product must round to
    // exactly 6.
    EXPECT_NEAR(static_cast<double>(det), 6.0, 1e-25);
    std::vector<quad> S((MU + 1) * 3, 0);
    S[0] = quad(1.0e-13);
    // Set again because the first call replaced the negative value with its default.
    tol = quad(statsolve::CONDENSATION_PIVOT_TOLERANCE);
    statsolve::BAND_DECOMP_16R_STATIC(S, 3, MU, MU, tol, Vec1<quad>(work), ierr);
    EXPECT_EQ(ierr, 1);
    // S holds 6 values where a band of MU = 3 would take 12, so this call relies on the arguments
    // being checked before the matrix is read.
    statsolve::BAND_DECOMP_16R_STATIC(S, 3, 3, 3, tol, Vec1<quad>(work), ierr);
    EXPECT_EQ(ierr, 3);
}

}  // namespace
