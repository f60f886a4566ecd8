// Member matrix transforms against explicit dense congruences, and the
// skyline assembly of a member with tied freedoms.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "dynsolve/core/elements/elastic_beam.h"
#include "dynsolve/core/elements/member_transforms.h"

namespace {

using Dense = std::vector<double>;

// Only the upper triangle is drawn; the chained assignment mirrors each term, so the result is
// exactly symmetric. The fixed seed repeats the same matrix within a build, and no test depends on
// its actual values.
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
            // Both factors are column-major, with term (p, q) at p + 12 * q. The triple product is
            // written out in full, without using symmetry or the zeros of T, so it shares no
            // shortcut with the routines it checks.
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

// The tolerance is absolute, which suits matrix terms of order one. Stiffness terms in the
// thousands would need one scaled to their size.
void expect_equal(const dyn::MemberMatrix& got, const Dense& ref)
{
    for (int k = 0; k < 144; ++k) EXPECT_NEAR(got.a[k], ref[k], 1e-12) << "term " << k;
}

// A proper rotation from three angles.
void rotation(double a, double b, double c, double* R)
{
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    // Each group of three numbers is a column, not a row. The result is R = X Y Z, stored the same
    // way.
    const double X[9] = {1, 0, 0, 0, ca, sa, 0, -sa, ca};
    const double Y[9] = {cb, 0, -sb, 0, 1, 0, sb, 0, cb};
    const double Z[9] = {cc, sc, 0, -sc, cc, 0, 0, 0, 1};
    double XY[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            XY[i + 3 * j] = 0;
            for (int k = 0; k < 3; ++k) XY[i + 3 * j] += X[i + 3 * k] * Y[k + 3 * j];
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i + 3 * j] = 0;
            for (int k = 0; k < 3; ++k) R[i + 3 * j] += XY[i + 3 * k] * Z[k + 3 * j];
        }
}

TEST(RigidZoneMatrix, EqualsDenseCongruence)
{
    struct Case { double a, b; };
    for (const Case c : {Case{0.0, 0.0}, Case{30.0, 0.0}, Case{0.0, 45.0}, Case{12.5, 20.0}}) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        dyn::MemberMatrix K = random_symmetric(7);
        const dyn::MemberMatrix K0 = K;
        Dense T = identity12();
        // A turn at the i node moves the point a distance a along the member: with a = 30, θz =
        // 0.01 adds 0.3 to v, while θy lowers w. The j offsets run back towards the i end, so
        // their signs are reversed.
        T[1 + 12 * 5] = c.a;  T[2 + 12 * 4] = -c.a;     // Ti(2,6), Ti(3,5)
        T[7 + 12 * 11] = -c.b; T[8 + 12 * 10] = c.b;    // Tj(2,6), Tj(3,5)
        dyn::RIGID_ZONE_MATRIX(dyn::mat12(K), c.a, c.b);
        if (c.a == 0.0 && c.b == 0.0) {
            // With no rigid zones the matrix must come back unchanged to the last bit, hence no
            // tolerance.
            EXPECT_EQ(K.a, K0.a);
        } else {
            expect_equal(K, congruence(K0, T));
        }
        // The vector forms are T and Tᵀ.
        std::vector<double> d(12), f(12);
        // Distinct entries 1 to 12 expose a swapped index. For a = 12.5, d(2) becomes 2 + 12.5 * 6
        // = 77 and f(6) becomes 6 + 12.5 * 2 = 31. Both vectors are overwritten in place, so the
        // reference sums below rebuild the inputs as 1 + k.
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

TEST(TransformMemberMatrix, EqualsDenseCongruenceForArbitraryAxes)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        double Li[9], Lj[9];
        // The two ends get different axes, so using Li where Lj belongs would show.
        rotation(0.3 * seed, -0.7 * seed, 1.1 * seed, Li);
        rotation(-0.2 * seed, 0.5, 2.0 * seed, Lj);
        const dyn::MemberMatrix K = random_symmetric(seed);
        Dense T(144, 0.0);
        // The four diagonal blocks are the translations and rotations of the i end, then those of
        // the j end.
        for (int blk = 0; blk < 4; ++blk)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) T[(3 * blk + r) + 12 * (3 * blk + c)] = (blk < 2 ? Li : Lj)[r + 3 * c];
        dyn::MemberMatrix G;
        dyn::TRANSFORM_MEMBER_MATRIX(dyn::mat12(K), Mat1<const double>(Li, 3, 3), Mat1<const double>(Lj, 3, 3),
                                     dyn::mat12(G));
        expect_equal(G, congruence(K, T));
    }
}

TEST(RigidFloorMatrix, EqualsDenseCongruence)
{
    struct Case { double ai, bi, aj, bj; };
    for (const Case c : {Case{0, 0, 0, 0}, Case{3, -4, 0, 0}, Case{0, 0, 2.5, 1}, Case{1, 2, -3, 4}}) {
        dyn::MemberMatrix G = random_symmetric(11);
        const dyn::MemberMatrix G0 = G;
        Dense F = identity12();
        // The floor rotation, freedom 6, shifts X by the first offset and Y by the second.
        F[0 + 12 * 5] = c.ai; F[1 + 12 * 5] = c.bi; F[6 + 12 * 11] = c.aj; F[7 + 12 * 11] = c.bj;
        dyn::RIGID_FLOOR_MATRIX(dyn::mat12(G), c.ai, c.bi, c.aj, c.bj);
        expect_equal(G, congruence(G0, F));
    }
    // Force and displacement transfers undo each other.
    std::vector<double> v{1, 2, 3, 4, 5, 6}, w = v;
    // Mode 1 takes the moment of the shear forces off: 6 - (2 - 6) = 10. It is the inverse
    // transpose of the mode 1 displacement transfer below, so force times displacement is
    // preserved. Mode 2 must restore w before the displacement checks reuse it.
    dyn::RIGID_FLOOR_FORCE(1, w, 2.0, -3.0);
    EXPECT_DOUBLE_EQ(w[5], 6.0 - (2.0 * 1 - 3.0 * 2));
    dyn::RIGID_FLOOR_FORCE(2, w, 2.0, -3.0);
    EXPECT_EQ(w, v);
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
    EXPECT_NEAR(K(8, 8), 3 * EIz / (L * L * L), 1e-12 * K(8, 8));
    EXPECT_NEAR(K(12, 12), 3 * EIz / L, 1e-12 * K(12, 12));
    // K(8, 12) is negative, about -1025, and would give a negative tolerance, so K(12, 12) =
    // 307500 sets the scale.
    EXPECT_NEAR(K(8, 12), -3 * EIz / (L * L), 1e-12 * K(12, 12));
    EXPECT_NEAR(K(9, 9), 3 * EIy / (L * L * L), 1e-12 * K(9, 9));
}

TEST(AssembleSkyline, TiedFreedomsAndFixedOnes)
{
    // Three unknowns, full profile: diag 1, 3, 6.
    const std::vector<int32_t> diag{0, 1, 3, 6};
    std::vector<double> a(6, 0.0);
    dyn::MemberMatrix M;
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) M(r, c) = r + 100.0 * c;   // not symmetric: shows which term lands
    dyn::Fixed1<int32_t, 12> dof;
    dof(1) = 2;    // i-end X and j-end X on one unknown
    dof(7) = 2;
    dof(2) = 1;
    dof(8) = 3;
    dyn::ASSEMBLE_SKYLINE(a, dof, diag, 2.0, M);
    // Column c ends at its diagonal, and diag counts from 1: term (1, 3) is at 6 - 3 + 1 - 1 = 3
    // in the array.
    auto term = [&](int r, int c) { return a[diag[c] - c + r - 1]; };
    // Freedoms 1 and 7 share unknown 2, so all four of their terms add up on one diagonal: 2 *
    // (101 + 701 + 107 + 707) = 3232. Dropping the cross terms would lose half of it.
    EXPECT_EQ(term(2, 2), 2.0 * (M(1, 1) + M(1, 7) + M(7, 1) + M(7, 7)));
    EXPECT_EQ(term(1, 1), 2.0 * M(2, 2));
    // The member term taken has the larger unknown as its row: M(1, 2) = 201, not M(2, 1) = 102. A
    // symmetric matrix would hide that choice.
    EXPECT_EQ(term(1, 2), 2.0 * (M(1, 2) + M(7, 2)));   // row 1 < column 2
    EXPECT_EQ(term(2, 3), 2.0 * (M(8, 1) + M(8, 7)));
    EXPECT_EQ(term(1, 3), 2.0 * M(8, 2));
    EXPECT_EQ(term(3, 3), 2.0 * M(8, 8));
    std::vector<double> b(6, 0.0);
    // A member with no unknowns and a zero factor must each leave the profile untouched; one array
    // passes through both calls.
    dyn::ASSEMBLE_SKYLINE(b, dyn::Fixed1<int32_t, 12>{}, diag, 1.0, M);
    dyn::ASSEMBLE_SKYLINE(b, dof, diag, 0.0, M);
    for (double v : b) EXPECT_EQ(v, 0.0);
}

}  // namespace
