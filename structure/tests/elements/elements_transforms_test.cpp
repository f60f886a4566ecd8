// The dynamic solver's member transforms against explicit dense
// congruences (the rigid zones and floors are its own), and the routines it
// passes to the kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/beams/member_transforms.h"

namespace {

using Dense = std::vector<double>;

// Drawing the upper triangle and mirroring it makes the matrix exactly symmetric, and a fixed seed
// gives the same terms on each run, so a failure can be repeated.
dyn::MemberMatrix random_symmetric(unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> v(-1.0, 1.0);
    dyn::MemberMatrix m;
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= c; ++r) m(r, c) = m(c, r) = v(gen);
    return m;
}

// Tᵀ K T with T a dense 12 x 12.
Dense congruence(const dyn::MemberMatrix& K, const Dense& T)
{
    Dense out(144, 0.0);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            // The plain fourfold sum, with terms stored column by column, shares no shortcut with
            // the routines under test and so serves as an independent reference.
            double s = 0.0;
            for (int p = 0; p < 12; ++p)
                for (int q = 0; q < 12; ++q) s += T[p + 12 * i] * K.a[p + 12 * q] * T[q + 12 * j];
            out[i + 12 * j] = s;
        }
    return out;
}

Dense identity12()
{
    Dense T(144, 0.0);
    for (int k = 0; k < 12; ++k) T[k + 12 * k] = 1.0;
    return T;
}

void expect_equal(const dyn::MemberMatrix& got, const Dense& ref)
{
    for (int k = 0; k < 144; ++k) EXPECT_NEAR(got.a[k], ref[k], 1e-12) << "term " << k;
}

TEST(RigidZoneMatrix, EqualsDenseCongruence)
{
    struct Case { double a, b; };
    for (const Case c : {Case{0.0, 0.0}, Case{30.0, 0.0}, Case{0.0, 45.0}, Case{12.5, 20.0}}) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        dyn::MemberMatrix K = random_symmetric(7);
        const dyn::MemberMatrix K0 = K;
        Dense T = identity12();
        // Row 2, column 6: with a = 12.5 and the vector 1..12 used below, d[1] becomes 2 + 12.5 x
        // 6 = 77, while the transpose gives f[5] = 6 + 12.5 x 2 = 31.
        T[1 + 12 * 5] = c.a;  T[2 + 12 * 4] = -c.a;     // Ti(2,6), Ti(3,5)
        T[7 + 12 * 11] = -c.b; T[8 + 12 * 10] = c.b;    // Tj(2,6), Tj(3,5)
        dyn::RIGID_ZONE_MATRIX(dyn::mat12(K), c.a, c.b);
        // Without rigid zones T is the identity, and the matrix must come back bit for bit, not
        // just within the tolerance.
        if (c.a == 0.0 && c.b == 0.0) {
            EXPECT_EQ(K.a, K0.a);
        } else {
            expect_equal(K, congruence(K0, T));
        }
        // The vector forms are T and Tᵀ.
        std::vector<double> d(12), f(12);
        for (int k = 0; k < 12; ++k) d[k] = f[k] = 1.0 + k;
        dyn::RIGID_ZONE_DISP(d, c.a, c.b);
        dyn::RIGID_ZONE_FORCE(f, c.a, c.b);
        for (int i = 0; i < 12; ++i) {
            double td = 0.0, ttf = 0.0;
            for (int k = 0; k < 12; ++k) {
                td += T[i + 12 * k] * (1.0 + k);
                ttf += T[k + 12 * i] * (1.0 + k);
            }
            EXPECT_NEAR(d[i], td, 1e-12);
            EXPECT_NEAR(f[i], ttf, 1e-12);
        }
    }
}

TEST(RigidFloorMatrix, EqualsDenseCongruence)
{
    struct Case { double ai, bi, aj, bj; };
    for (const Case c : {Case{0, 0, 0, 0}, Case{3, -4, 0, 0}, Case{0, 0, 2.5, 1}, Case{1, 2, -3, 4}}) {
        dyn::MemberMatrix G = random_symmetric(11);
        const dyn::MemberMatrix G0 = G;
        Dense F = identity12();
        F[0 + 12 * 5] = c.ai; F[1 + 12 * 5] = c.bi; F[6 + 12 * 11] = c.aj; F[7 + 12 * 11] = c.bj;
        dyn::RIGID_FLOOR_MATRIX(dyn::mat12(G), c.ai, c.bi, c.aj, c.bj);
        expect_equal(G, congruence(G0, F));
    }
    // Force and displacement transfers undo each other.
    std::vector<double> v{1, 2, 3, 4, 5, 6}, w = v;
    // Mode 1 takes a f1 + b f2 off the moment, 6 - (2 - 6) = 10, and mode 2 puts it back. These
    // small whole numbers are exact in double, so the round trip can be compared with EXPECT_EQ.
    dyn::RIGID_FLOOR_FORCE(1, w, 2.0, -3.0);
    EXPECT_DOUBLE_EQ(w[5], 6.0 - (2.0 * 1 - 3.0 * 2));
    dyn::RIGID_FLOOR_FORCE(2, w, 2.0, -3.0);
    EXPECT_EQ(w, v);
    // Starts from the vector restored above. Displacements gain a and b times the rotation, the
    // opposite sign to the forces, which keeps the work unchanged: 13 - 32 + 60 = 41 = 1 + 4 + 36
    // over terms 1, 2 and 6.
    dyn::RIGID_FLOOR_DISP(1, w, 2.0, -3.0);
    EXPECT_DOUBLE_EQ(w[0], 1.0 + 12.0);
    EXPECT_DOUBLE_EQ(w[1], 2.0 - 18.0);
    dyn::RIGID_FLOOR_DISP(2, w, 2.0, -3.0);
    EXPECT_EQ(w, v);
}

TEST(PinEndMatrix, PinnedBeamIsAProppedCantilever)
{
    dyn::MemberData m;
    m.length = 300.0;
    dyn::ElementData e;
    e.E = 2.05e4; e.G = 7.9e3; e.A = 80; e.RIX = 900; e.RIY = 4000; e.RIZ = 1500;
    dyn::MemberMatrix K;
    dyn::INIT_ELEMENT_T01(m, e, K);
    dyn::PIN_END_MATRIX(1, dyn::mat12(K));
    const double L = 300.0, EIz = e.E * e.RIZ, EIy = e.E * e.RIY;
    for (int k = 1; k <= 12; ++k)
        for (int d : {4, 5, 6, 10}) {
            EXPECT_EQ(K(d, k), 0.0);
            EXPECT_EQ(K(k, d), 0.0);
        }
    // Condensing the released rotation turns 12 into 12 - 6 x 6 / 4 = 3, and the far moment term 4
    // into 4 - 2 x 2 / 4 = 3. No shear areas are set, so the closed forms carry no shear term.
    EXPECT_NEAR(K(8, 8), 3 * EIz / (L * L * L), 1e-12 * K(8, 8));
    EXPECT_NEAR(K(12, 12), 3 * EIz / L, 1e-12 * K(12, 12));
    EXPECT_NEAR(K(8, 12), -3 * EIz / (L * L), 1e-12 * K(12, 12));
    EXPECT_NEAR(K(9, 9), 3 * EIy / (L * L * L), 1e-12 * K(9, 9));
}

// The wrapper hands the twelve words and the factor through to the kernel.
TEST(AssembleSkyline, FactorAndWordsReachTheKernel)
{
    const std::vector<int32_t> diag{0, 1, 3};
    std::vector<double> a(3, 0.0);
    dyn::MemberMatrix M;
    // M is deliberately not symmetric: M(12,3) is 312 and M(3,12) is 1203, so the result shows
    // which triangle was read.
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) M(r, c) = r + 100.0 * c;
    dyn::Fixed1<int32_t, 12> dof;
    dof(3) = 1;
    dof(12) = 2;
    dyn::ASSEMBLE_SKYLINE(a, dof, diag, 2.0, M);
    // Column 2 stores its off-diagonal term before its diagonal, giving 606, 624, 2424. The
    // freedoms without an equation number add nothing.
    EXPECT_EQ(a, (std::vector<double>{2.0 * M(3, 3), 2.0 * M(12, 3), 2.0 * M(12, 12)}));
    // Adds to what is already there with factor 1: 624 + 312 = 936, three times M(12,3).
    dyn::ASSEMBLE_SKYLINE_1(a, dof, diag, M);
    EXPECT_EQ(a[1], 3.0 * M(12, 3));
}

}  // namespace
