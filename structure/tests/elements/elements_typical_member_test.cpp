// Condensation of a chain to its end freedoms, against the Schur complement
// formed by LAPACK on the dense matrix, the closed form of one internal
// freedom and the exactness of condensation for a linear chain.
#include <gtest/gtest.h>

#include <omp.h>

#include <algorithm>
#include <random>
#include <vector>

#include "structure/elements/typical_member.h"
#include "structure/members/band.h"
#include "structure/members/subelement_matrices.h"
#include "structure/tests/members/members_fixture.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
                       const int* ldb, int* info);

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

// A symmetric matrix of 12 end and N internal freedoms whose internal part
// has half band width MU (0: diagonal), diagonally dominant, in the three
// blocks the routines take and as one dense matrix (ends first).
struct Blocks {
    int N = 0, MU = 0;
    std::vector<double> dense, band, coupling;
    Mat12 ends{};
    double& D(int r, int c) { return dense[static_cast<std::size_t>((r - 1) + (12 + N) * (c - 1))]; }
};

Blocks random_blocks(int N, int MU, unsigned seed)
{
    Blocks b;
    b.N = N;
    b.MU = MU;
    const int n = 12 + N;
    b.dense.assign(static_cast<std::size_t>(n * n), 0.0);
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int c = 1; c <= n; ++c)
        for (int r = c; r <= n; ++r) {
            const bool internal_pair = r > 12 && c > 12;
            if (internal_pair && r - c > MU) continue;
            const double v = r == c ? 20.0 + 5.0 * u(gen) : u(gen);
            b.D(r, c) = b.D(c, r) = v;
        }
    b.band.assign(static_cast<std::size_t>((MU + 1) * std::max(N, 1)), 0.0);
    b.coupling.assign(static_cast<std::size_t>(std::max(N, 1) * 12), 0.0);
    for (int r = 1; r <= N; ++r)
        for (int j = 0; j <= MU && r + j <= N; ++j)
            b.band[static_cast<std::size_t>(j + (MU + 1) * (r - 1))] = b.D(12 + r, 12 + r + j);
    for (int e = 1; e <= 12; ++e) {
        for (int r = 1; r <= N; ++r) b.coupling[static_cast<std::size_t>((r - 1) + N * (e - 1))] = b.D(12 + r, e);
        for (int f = 1; f <= 12; ++f) b.ends[static_cast<std::size_t>((f - 1) + 12 * (e - 1))] = b.D(f, e);
    }
    return b;
}

// Kee - Kei Kii⁻¹ Kie by LAPACK's general solver on the dense blocks.
Mat12 schur(Blocks b)
{
    const int N = b.N, nrhs = 12;
    std::vector<double> Kii(static_cast<std::size_t>(N * N)), X(static_cast<std::size_t>(N * 12));
    for (int c = 1; c <= N; ++c)
        for (int r = 1; r <= N; ++r) Kii[static_cast<std::size_t>((r - 1) + N * (c - 1))] = b.D(12 + r, 12 + c);
    for (int e = 1; e <= 12; ++e)
        for (int r = 1; r <= N; ++r) X[static_cast<std::size_t>((r - 1) + N * (e - 1))] = b.D(12 + r, e);
    std::vector<int> ipiv(static_cast<std::size_t>(N));
    int info = 0;
    dgesv_(&N, &nrhs, Kii.data(), &N, ipiv.data(), X.data(), &N, &info);
    EXPECT_EQ(info, 0);
    Mat12 S{};
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 12; ++i) {
            double sum = 0.0;
            for (int k = 1; k <= N; ++k) sum += b.D(12 + k, i) * X[static_cast<std::size_t>((k - 1) + N * (j - 1))];
            S[static_cast<std::size_t>((i - 1) + 12 * (j - 1))] = b.D(i, j) - sum;
        }
    return S;
}

void condense(Blocks& b, int& ierr)
{
    std::vector<double> work(static_cast<std::size_t>(std::max(b.N, 1)));
    dyn::TYPICAL_MEMBER_MODEL(b.band, Mat1<const double>(b.coupling.data(), static_cast<std::size_t>(std::max(b.N, 1)), 12),
                              m12(b.ends), b.N, b.N, b.MU, b.MU, Vec1<double>(work), ierr);
}

void condense_ex(Blocks& b, int NE, int& ierr)
{
    std::vector<double> work(static_cast<std::size_t>(std::max(b.N, 1)));
    dyn::TYPICAL_MEMBER_MODEL_EX(b.band,
                                 Mat1<const double>(b.coupling.data(), static_cast<std::size_t>(std::max(b.N, 1)), 12),
                                 m12(b.ends), b.N, b.N, b.MU, b.MU, NE, Vec1<double>(work), ierr);
}

TEST(TypicalMemberModel, MatchesTheSchurComplementOfLapack)
{
    struct Case { int N, MU; };
    const Case cases[] = {{1, 0}, {7, 0}, {18, 11}, {24, 11}, {12, 8}, {5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.N << " MU=" << c.MU);
        Blocks b = random_blocks(c.N, c.MU, 7u + static_cast<unsigned>(c.N));
        const Mat12 ref = schur(b);
        int ierr = -1;
        condense(b, ierr);
        ASSERT_EQ(ierr, 0);
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 12; ++i) {
                EXPECT_NEAR(at(b.ends, i, j), at(ref, i, j), 1e-12 * 20.0) << i << "," << j;
                EXPECT_EQ(at(b.ends, i, j), at(b.ends, j, i));
            }
    }
}

TEST(TypicalMemberModel, NoInternalFreedomsLeavesTheEndBlock)
{
    Blocks b = random_blocks(0, 0, 3u);
    const Mat12 before = b.ends;
    int ierr = -1;
    condense(b, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(b.ends, before);
}

// The uncoupled case reads the upper triangle of Kee, the banded case the
// lower: a stale other triangle never reaches the result.
TEST(TypicalMemberModel, ReadsOneTriangleOnly)
{
    for (const int MU : {0, 3}) {
        Blocks b = random_blocks(6, MU, 11u);
        const Mat12 ref = schur(b);
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 12; ++i) {
                const bool unread = MU == 0 ? i > j : i < j;
                if (unread) b.ends[static_cast<std::size_t>((i - 1) + 12 * (j - 1))] = 1.0e6;
            }
        int ierr = -1;
        condense(b, ierr);
        ASSERT_EQ(ierr, 0);
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 12; ++i) EXPECT_NEAR(at(b.ends, i, j), at(ref, i, j), 1e-10) << MU;
    }
}

// A zero internal term is a mechanism: refused with the band solver's line,
// whether the chain is banded or not, and the end block stays as assembled.
TEST(TypicalMemberModel, SingularInternalMatrixRefused)
{
    for (const int MU : {0, 2}) {
        Blocks b = random_blocks(5, MU, 5u);
        for (int j = 0; j <= MU; ++j) b.band[static_cast<std::size_t>(j + (MU + 1) * 2)] = 0.0;  // row 3
        if (MU > 0) b.band[static_cast<std::size_t>(1 + (MU + 1) * 1)] = 0.0;                   // (2, 3)
        if (MU > 0) b.band[static_cast<std::size_t>(2 + (MU + 1) * 0)] = 0.0;                   // (1, 3)
        const Mat12 before = b.ends;
        members_fixture::Log log;
        int ierr = -1;
        condense(b, ierr);
        EXPECT_EQ(ierr, 1) << MU;
        EXPECT_EQ(b.ends, before);
        EXPECT_NE(log.text().find(" Stiffness matrix of beams is singular at K ="), std::string::npos);
    }
}

// Two elastic segments joined at an inner node whose six freedoms are
// internal condense exactly to one segment of their total length.
TEST(TypicalMemberModel, TwoSegmentsCondenseToOneBeam)
{
    dyn::ElementData e = members_fixture::example_section();
    e.ASY = 5.0;
    e.ASZ = 6.0;
    const dyn::MemberData m = members_fixture::rigid_member(5.0);
    std::vector<int32_t> map{-1, -2, -3, -4, -5, -6, 1, 2, 3, 4, 5, 6, -7, -8, -9, -10, -11, -12};
    int MU = -1;
    dyn::MEMBER_DOF_BANDWIDTH(map, 2, MU);
    ASSERT_EQ(MU, 5);
    const int N = 6;
    std::vector<double> band(static_cast<std::size_t>((MU + 1) * N), 0.0), coupling(N * 12, 0.0), work(N);
    Mat12 K{};
    for (int s = 1; s <= 2; ++s) {
        Mat12 S{};
        dyn::ELASTIC_SEGMENT_MATRIX(m, e, m12(S), s == 1 ? 1.5 : 3.5);
        dyn::ASSEMBLE_SUBELEMENT_BAND(s, members_fixture::c12(S), map, m12(K), band,
                                      Mat1<double>(coupling.data(), N, 12), MU, N);
    }
    int ierr = -1;
    dyn::TYPICAL_MEMBER_MODEL(band, Mat1<const double>(coupling.data(), N, 12), m12(K), N, N, MU, MU,
                              Vec1<double>(work), ierr);
    ASSERT_EQ(ierr, 0);
    Mat12 ref{};
    dyn::ELASTIC_SEGMENT_MATRIX(m, e, m12(ref), 5.0);
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 12; ++i) EXPECT_NEAR(at(K, i, j), at(ref, i, j), 1e-9 * std::max(1.0, std::abs(at(ref, 1, 1))));
}

// _EX condenses the leading block only; the rest keeps its assembled values
// (mirrored from the lower triangle in the banded case).
TEST(TypicalMemberModelEx, LeadingBlockOnly)
{
    for (const int MU : {0, 4}) {
        Blocks b = random_blocks(9, MU, 17u);
        const Mat12 ref = schur(b), before = b.ends;
        int ierr = -1;
        condense_ex(b, 3, ierr);
        ASSERT_EQ(ierr, 0);
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 12; ++i) {
                SCOPED_TRACE(testing::Message() << "MU=" << MU << " (" << i << "," << j << ")");
                if (i <= 3 && j <= 3) EXPECT_NEAR(at(b.ends, i, j), at(ref, i, j), 1e-11);
                else EXPECT_EQ(at(b.ends, i, j), at(before, i, j));
            }
    }
}

TEST(TypicalMemberModelEx, SameBitsForAnyThreadCount)
{
    const int saved = omp_get_max_threads();
    std::vector<Mat12> results;
    for (const int threads : {1, 2, 4}) {
        omp_set_num_threads(threads);
        Blocks b = random_blocks(30, 0, 23u);
        int ierr = -1;
        condense_ex(b, 12, ierr);
        ASSERT_EQ(ierr, 0);
        results.push_back(b.ends);
    }
    omp_set_num_threads(saved);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
    // And the full block equals the serial routine's.
    Blocks b = random_blocks(30, 0, 23u);
    int ierr = -1;
    condense(b, ierr);
    EXPECT_EQ(b.ends, results[0]);
}

}  // namespace
