// The dynamic solver's beam routines over the shared kernel: the clear
// length, the end fixity and the exact mass fractions reach it. The
// matrices themselves are tested against independent references with the
// kernel.
#include <gtest/gtest.h>

#include <vector>

#include "structure/members/elastic_beam.h"
#include "numeric/beam.h"

namespace {

TEST(ElasticBeam, ClearLengthAndEndFixityReachTheKernel)
{
    dyn::ElementData e;
    e.E = 2.1e3; e.G = 900; e.A = 1600; e.RIX = 4e5; e.RIY = 2.1e5; e.RIZ = 3.4e5; e.ASY = 1333; e.ASZ = 1000;
    struct Case { double length, ri, rj; int32_t fix_i, fix_j; };
    const Case cases[] = {
        {300, 0, 0, dyn::END_RIGID, dyn::END_RIGID},
        {300, 25, 40, dyn::END_RIGID, dyn::END_RIGID},      // clear length 235
        {300, 25, 0, dyn::END_RELEASED, dyn::END_RIGID},
        {300, 0, 40, dyn::END_RIGID, dyn::END_RELEASED},
        {300, 0, 0, dyn::END_RELEASED, dyn::END_RELEASED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rigid " << c.ri << "/" << c.rj << " fix " << c.fix_i << c.fix_j);
        dyn::MemberData m;
        m.length = c.length;
        m.rigid_i = c.ri;
        m.rigid_j = c.rj;
        dyn::MemberMatrix K;
        K.a.fill(99.0);
        dyn::INIT_ELEMENT_T01(m, e, K, c.fix_i, c.fix_j);
        std::vector<double> ref(144);
        const Mat1<double> R(ref, 12, 12);
        numeric::beam_stiffness({e.E, e.G, e.A, e.RIX, e.RIY, e.RIZ, e.ASY, e.ASZ}, c.length - c.ri - c.rj, R);
        if (c.fix_i == dyn::END_RELEASED) numeric::release_beam_end(R, 1);
        if (c.fix_j == dyn::END_RELEASED) numeric::release_beam_end(R, 2);
        for (int k = 0; k < 144; ++k) EXPECT_EQ(K.a[k], ref[k]) << "term " << k;
    }
}

TEST(ConsistentMass, ExactFractionsAndRotaryInertiaReachTheKernel)
{
    dyn::MemberData m;
    m.length = 250;
    dyn::ElementData e;
    e.A = 1600; e.RIX = 4e5; e.RIY = 2.1e5; e.RIZ = 3.4e5;
    dyn::MemberMatrix M;
    M.a.fill(7.0);
    dyn::CONSISTENT_MASS_MATRIX(1.2, m, e, M);
    std::vector<double> ref(144);
    numeric::consistent_mass(1.2, 250, e.A, e.RIX, e.RIY, e.RIZ, numeric::MassFractions{}, Mat1<double>(ref, 12, 12));
    for (int k = 0; k < 144; ++k) EXPECT_EQ(M.a[k], ref[k]) << "term " << k;
    EXPECT_DOUBLE_EQ(M(2, 2), 1.2 * 250 * (13.0 / 35.0 + 6.0 * (3.4e5 / 1600) / (5.0 * 250 * 250)));
}

TEST(EccentricMass, PointMassOnFloorOffsets)
{
    double m6[36];
    dyn::ECCENTRIC_MASS_MATRIX(2.0, Mat1<double>(m6, 6, 6), 3.0, 4.0);
    Mat1<double> M(m6, 6, 6);
    EXPECT_EQ(M(1, 1), 2.0);
    EXPECT_EQ(M(3, 3), 2.0);
    EXPECT_EQ(M(4, 4), 0.0);
    EXPECT_EQ(M(1, 6), 6.0);
    EXPECT_EQ(M(6, 2), 8.0);
    EXPECT_EQ(M(6, 6), 50.0);
}

}  // namespace

// The iteration matrix of a geometrically non-linear run: the geometric
// terms of the axial force over the clear length and of the chord rotation
// over the full length, against the closed-form coefficients.
TEST(ElasticBeam, IterationMatrixAddsGeometricTermsOverTheClearLength)
{
    dyn::ElementData e;
    e.E = 2.0e4, e.G = 8.0e3, e.A = 7.0, e.RIX = 11.0, e.RIY = 13.0, e.RIZ = 17.0;
    dyn::MemberData m;
    m.length = 25.0, m.rigid_i = 2.0, m.rigid_j = 4.0;   // clear length 19
    dyn::MemberMatrix elastic, K;
    dyn::INIT_ELEMENT_T01(m, e, elastic);
    // No force and no chord: the set-up matrix itself.
    dyn::ELEMENT_STIFFNESS_T01(m, e, 0.0, 0.0, 0.0, K);
    EXPECT_EQ(K.a, elastic.a);
    // Compression over the clear length Lc, chord over the full length L.
    const double N = -300.0, cy = 0.5, cz = -0.2, Lc = 19.0, L = 25.0, EA = 1.4e5;
    dyn::ELEMENT_STIFFNESS_T01(m, e, N, cy, cz, K);
    auto d = [&](int r, int c) { return K(r, c) - elastic(r, c); };
    EXPECT_NEAR(d(2, 2), 6 * N / (5 * Lc) + EA * cy * cy / (L * L * L), 1e-9);
    EXPECT_NEAR(d(3, 3), 6 * N / (5 * Lc) + EA * cz * cz / (L * L * L), 1e-9);
    EXPECT_NEAR(d(2, 6), N / 10, 1e-9);
    EXPECT_NEAR(d(6, 6), 2 * N * Lc / 15, 1e-9);
    EXPECT_NEAR(d(5, 11), -N * Lc / 30, 1e-9);
    EXPECT_NEAR(d(1, 2), EA * cy / (L * L), 1e-9);
    EXPECT_NEAR(d(2, 3), EA * cy * cz / (L * L * L), 1e-9);
    EXPECT_EQ(d(1, 1), 0.0);
    EXPECT_EQ(d(4, 4), 0.0);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(K(r, c), K(c, r));
}
