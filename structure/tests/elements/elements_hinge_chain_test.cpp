// The condensation of a member chain to its end freedoms against a dense
// elimination written here, a singular chain refused, the gather of a
// sub-element's increments, and the offset-factor table of type 18.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "structure/elements/hinge_chain.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/band.h"
#include "structure/members/subelement_matrices.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

// A straight chain of `segments` elastic segments between the member ends,
// every inner node with six internal freedoms.
dyn::ChainWork elastic_chain(int segments, double L, const dyn::ElementData& e, Mat12& ends)
{
    dyn::ChainWork w;
    EXPECT_TRUE(w.allocate_chain(segments));
    w.n = segments;
    for (int d = 1; d <= 6; ++d) w.map[static_cast<std::size_t>(d - 1)] = -d;
    int next = 0;
    for (int r = 1; r < segments; ++r)
        for (int d = 1; d <= 6; ++d) w.map[static_cast<std::size_t>(6 * r + d - 1)] = ++next;
    for (int d = 1; d <= 6; ++d) w.map[static_cast<std::size_t>(6 * segments + d - 1)] = -(6 + d);
    w.N = next;
    dyn::MEMBER_DOF_BANDWIDTH(w.map, segments, w.MU);
    EXPECT_TRUE(w.allocate_blocks(false));
    const dyn::MemberData m = members_fixture::rigid_member(L);
    for (int k = 1; k <= segments; ++k) {
        Mat12 S{};
        dyn::ELASTIC_SEGMENT_MATRIX(m, e, m12(S), L / segments);
        dyn::ASSEMBLE_SUBELEMENT_BAND(k, Mat1<const double>(S.data(), 12, 12), w.map, m12(ends), w.band,
                                      w.coupling_view(), w.MU, w.N);
    }
    return w;
}

// Dense Gauss-Jordan on the full matrix [Kii Kie; Kei Kee] rebuilt from the
// blocks: Kee - Kei Kii⁻¹ Kie, the reference the band path must meet.
std::vector<double> dense_condensed(const dyn::ChainWork& w, const Mat12& ends)
{
    const int N = w.N;
    std::vector<double> Kii(static_cast<std::size_t>(N * N), 0.0);
    for (int r = 1; r <= N; ++r)
        for (int j = 0; j <= w.MU && r + j <= N; ++j) {
            const double v = w.band[static_cast<std::size_t>(j + (w.MU + 1) * (r - 1))];
            Kii[static_cast<std::size_t>((r - 1) + N * (r + j - 1))] = v;
            Kii[static_cast<std::size_t>((r + j - 1) + N * (r - 1))] = v;
        }
    // Solve Kii X = C by Gauss-Jordan with partial pivoting.
    std::vector<double> X(w.coupling);
    for (int c = 0; c < N; ++c) {
        int p = c;
        for (int r = c + 1; r < N; ++r)
            if (std::abs(Kii[static_cast<std::size_t>(r + N * c)]) > std::abs(Kii[static_cast<std::size_t>(p + N * c)])) p = r;
        for (int k = 0; k < N; ++k) std::swap(Kii[static_cast<std::size_t>(c + N * k)], Kii[static_cast<std::size_t>(p + N * k)]);
        for (int k = 0; k < 12; ++k) std::swap(X[static_cast<std::size_t>(c + N * k)], X[static_cast<std::size_t>(p + N * k)]);
        const double d = Kii[static_cast<std::size_t>(c + N * c)];
        for (int r = 0; r < N; ++r) {
            if (r == c) continue;
            const double f = Kii[static_cast<std::size_t>(r + N * c)] / d;
            for (int k = 0; k < N; ++k) Kii[static_cast<std::size_t>(r + N * k)] -= f * Kii[static_cast<std::size_t>(c + N * k)];
            for (int k = 0; k < 12; ++k) X[static_cast<std::size_t>(r + N * k)] -= f * X[static_cast<std::size_t>(c + N * k)];
        }
    }
    for (int r = 0; r < N; ++r)
        for (int k = 0; k < 12; ++k) X[static_cast<std::size_t>(r + N * k)] /= Kii[static_cast<std::size_t>(r + N * r)];
    std::vector<double> K(144);
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b) {
            double s = 0.0;
            for (int r = 0; r < N; ++r) s += w.coupling[static_cast<std::size_t>(r + N * (a - 1))] * X[static_cast<std::size_t>(r + N * (b - 1))];
            K[static_cast<std::size_t>((a - 1) + 12 * (b - 1))] = at(ends, a, b) - s;
        }
    return K;
}

TEST(HingeChain, CondensationMeetsTheDenseEliminationAndTheBeam)
{
    dyn::ElementData e = members_fixture::example_section();
    e.ASY = 3.0;   // shear deformation: the segments are not cubic-exact
    for (int segments : {2, 3, 5}) {
        SCOPED_TRACE(segments);
        Mat12 ends{};
        dyn::ChainWork w = elastic_chain(segments, 6.0, e, ends);
        const std::vector<double> ref = dense_condensed(w, ends);
        Mat12 K = ends;
        int status = -1;
        dyn::condense_chain(w, m12(K), 12, status);
        ASSERT_EQ(status, 0);
        double scale = 0.0;
        for (double v : ref) scale = std::max(scale, std::abs(v));
        for (std::size_t i = 0; i < 144; ++i) EXPECT_NEAR(K[i], ref[i], 1e-10 * scale) << i;
        // A chain of elastic segments is the single segment of its length.
        Mat12 B{};
        dyn::ELASTIC_SEGMENT_MATRIX(members_fixture::rigid_member(6.0), e, m12(B), 6.0);
        for (std::size_t i = 0; i < 144; ++i) EXPECT_NEAR(K[i], B[i], 1e-9 * scale) << i;
        // Condensing only the first three freedoms leaves the others alone.
        Mat12 K3 = ends;
        dyn::condense_chain(w, m12(K3), 3, status);
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b) {
                if (a <= 3 && b <= 3) EXPECT_NEAR(at(K3, a, b), at(K, a, b), 1e-10 * scale);
                else EXPECT_EQ(at(K3, a, b), at(ends, a, b));
            }
    }
}

TEST(HingeChain, SingularChainIsRefusedAndLeavesTheMatrix)
{
    // Torsion 0 and no second moments: the inner node's rotations and
    // lateral freedoms have no stiffness.
    dyn::ElementData e = members_fixture::example_section();
    e.RIX = e.RIY = e.RIZ = 0.0;
    Mat12 ends{};
    members_fixture::Log log;
    dyn::ChainWork w = elastic_chain(2, 6.0, e, ends);
    Mat12 K = ends;
    int status = -1;
    dyn::condense_chain(w, m12(K), 12, status);
    EXPECT_EQ(status, dyn::CODE_MEMBER_SINGULAR);
    EXPECT_EQ(K, ends);
}

TEST(HingeChain, GatherTakesInternalEndAndNone)
{
    dyn::ChainWork w;
    ASSERT_TRUE(w.allocate_chain(1));
    w.n = 1;
    w.N = 2;
    const int32_t map[12] = {-1, 2, 0, -12, 1, 0, 0, 0, 0, 0, 0, -7};
    std::copy(map, map + 12, w.map.begin());
    ASSERT_TRUE(w.allocate_blocks(true));
    w.du_int = {10.0, 20.0};
    std::array<double, 12> du{}, d{};
    for (int k = 0; k < 12; ++k) du[static_cast<std::size_t>(k)] = 100.0 + k + 1;
    dyn::gather_chain_disp(w, 1, Vec1<const double>(du.data(), 12), Vec1<double>(d.data(), 12));
    const std::array<double, 12> want{101, 20, 0, 112, 10, 0, 0, 0, 0, 0, 0, 107};
    EXPECT_EQ(d, want);
}

TEST(HingeChain, OffsetFactorT18ByBands)
{
    struct Case { double lambda; float f; };
    const Case cases[] = {
        {0.0, 0.1f},  {19.9, 0.1f},  {20.0, 0.1f},  {69.9, 0.1f},   {70.0, 0.2f},  {85.0, 0.25f},
        {95.0, 0.2f}, {105.0, 0.15f}, {110.0, 0.01f}, {165.0, 0.07f}, {175.0, 0.05f}, {209.9, 0.01f},
        {210.0, 0.0001f}, {HUGE_VAL, 0.0001f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dyn::OFFSET_FACTOR_T18(c.lambda), static_cast<double>(c.f)) << c.lambda;
    // A length of 5 at λ = 95: δ = 0.001 × 5 × 0.2 in single-precision constants.
    EXPECT_EQ(static_cast<double>(0.001f) * 5.0 * dyn::OFFSET_FACTOR_T18(95.0), 0.0010000000623986132);
}

}  // namespace
