// The elastic beam's stiffness and the consistent mass against references
// derived another way: the stiffness from the flexibility of a cantilever
// and rigid-body kinematics, the mass by integrating the cubic shape
// functions numerically; the geometric terms of the iteration matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dynsolve/core/elements/elastic_beam.h"

namespace {

using Dense = std::vector<double>;   // column-major, n x n

Dense zeros(int n) { return Dense(static_cast<std::size_t>(n) * n, 0.0); }
double& at(Dense& m, int n, int r, int c) { return m[(r - 1) + n * (c - 1)]; }

struct Section { double E, G, A, RIX, RIY, RIZ, ASY, ASZ; };

// K = Bᵀ Kd B: B maps the 12 end displacements to the deformations of the
// j end relative to the i end clamped; Kd inverts the cantilever's tip
// flexibility (bending plus shear) in each plane.
Dense reference_stiffness(const Section& s, double L)
{
    // Deformations: 1 axial, 2 torsion, 3-4 x-y plane (v, θz), 5-6 x-z (w, θy).
    Dense B(6 * 12, 0.0);
    auto b = [&](int r, int c) -> double& { return B[(r - 1) + 6 * (c - 1)]; };
    b(1, 7) = 1; b(1, 1) = -1;
    b(2, 10) = 1; b(2, 4) = -1;
    b(3, 8) = 1; b(3, 2) = -1; b(3, 6) = -L;     // rigid turn θz moves v by θz x
    b(4, 12) = 1; b(4, 6) = -1;
    b(5, 9) = 1; b(5, 3) = -1; b(5, 5) = L;      // rigid turn θy moves w by -θy x
    b(6, 11) = 1; b(6, 5) = -1;
    Dense Kd(36, 0.0);
    auto kd = [&](int r, int c) -> double& { return Kd[(r - 1) + 6 * (c - 1)]; };
    kd(1, 1) = s.E * s.A / L;
    kd(2, 2) = s.G * s.RIX / L;
    auto plane = [&](int o, double I, double As, double sign) {
        const double f11 = L * L * L / (3 * s.E * I) + (As != 0 ? L / (s.G * As) : 0.0);
        const double f12 = sign * L * L / (2 * s.E * I), f22 = L / (s.E * I);
        const double det = f11 * f22 - f12 * f12;
        kd(o, o) = f22 / det;
        kd(o + 1, o + 1) = f11 / det;
        kd(o, o + 1) = kd(o + 1, o) = -f12 / det;
    };
    plane(3, s.RIZ, s.ASY, 1.0);
    plane(5, s.RIY, s.ASZ, -1.0);
    Dense K = zeros(12);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            double sum = 0.0;
            for (int p = 1; p <= 6; ++p)
                for (int q = 1; q <= 6; ++q) sum += b(p, i) * kd(p, q) * b(q, j);
            at(K, 12, i, j) = sum;
        }
    return K;
}

// Static condensation of freedoms `out` from K, by Gauss elimination.
Dense condense(Dense K, const std::vector<int>& out)
{
    for (int d : out) {
        const double p = at(K, 12, d, d);
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j)
                if (i != d && j != d) at(K, 12, i, j) -= at(K, 12, i, d) * at(K, 12, d, j) / p;
        for (int k = 1; k <= 12; ++k) at(K, 12, d, k) = at(K, 12, k, d) = 0.0;
    }
    return K;
}

void expect_matrix_near(const dyn::MemberMatrix& got, const Dense& ref, double rel)
{
    double scale = 0.0;
    for (double v : ref) scale = std::max(scale, std::abs(v));
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r)
            EXPECT_NEAR(got(r, c), ref[(r - 1) + 12 * (c - 1)], rel * scale) << "(" << r << "," << c << ")";
}

dyn::ElementData element_of(const Section& s)
{
    dyn::ElementData e;
    e.E = s.E; e.G = s.G; e.A = s.A; e.RIX = s.RIX; e.RIY = s.RIY; e.RIZ = s.RIZ;
    e.ASY = s.ASY; e.ASZ = s.ASZ;
    return e;
}

TEST(ElasticBeam, StiffnessMatchesCantileverFlexibility)
{
    struct Case { Section s; double L, ri, rj; };
    const Case cases[] = {
        {{2.05e4, 7.9e3, 100, 3000, 8000, 2500, 0, 0}, 400, 0, 0},        // slender
        {{2.05e4, 7.9e3, 100, 3000, 8000, 2500, 60, 0}, 400, 0, 0},       // shear in y only
        {{2.1e3, 900, 1600, 4e5, 2.1e5, 3.4e5, 1333, 1333}, 300, 0, 0},   // deep, both shear
        {{2.1e3, 900, 1600, 4e5, 2.1e5, 3.4e5, 1333, 1333}, 300, 25, 40}, // clear length 235
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " ASY=" << c.s.ASY);
        dyn::MemberData m;
        m.length = c.L;
        m.rigid_i = c.ri;
        m.rigid_j = c.rj;
        dyn::MemberMatrix K;
        K.a.fill(99.0);
        dyn::INIT_ELEMENT_T01(m, element_of(c.s), K);
        expect_matrix_near(K, reference_stiffness(c.s, c.L - c.ri - c.rj), 1e-12);
    }
}

TEST(ElasticBeam, ReleasedEndsAreCondensedOut)
{
    const Section s{2.05e4, 7.9e3, 100, 3000, 8000, 2500, 0, 0};
    const double L = 350;
    const Dense full = reference_stiffness(s, L);
    struct Case { int fix_i, fix_j; std::vector<int> released; };
    const Case cases[] = {
        {1, 0, {11, 12}}, {0, 1, {5, 6}}, {0, 0, {5, 6, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fix " << c.fix_i << c.fix_j);
        Dense ref = condense(full, c.released);
        for (int k = 1; k <= 12; ++k) at(ref, 12, 4, k) = at(ref, 12, k, 4) = at(ref, 12, 10, k) = at(ref, 12, k, 10) = 0.0;
        dyn::MemberData m;
        m.length = L;
        dyn::MemberMatrix K;
        dyn::INIT_ELEMENT_T01(m, element_of(s), K, c.fix_i, c.fix_j);
        expect_matrix_near(K, ref, 1e-12);
    }
    // Closed form of the propped cantilever (j end pinned), and a beam pinned
    // at both ends keeps its axial stiffness alone.
    dyn::MemberData m;
    m.length = L;
    dyn::MemberMatrix K;
    dyn::INIT_ELEMENT_T01(m, element_of(s), K, 1, 0);
    const double EI = s.E * s.RIZ;
    EXPECT_NEAR(K(2, 2), 3 * EI / (L * L * L), 1e-12 * K(2, 2));
    EXPECT_NEAR(K(2, 6), 3 * EI / (L * L), 1e-12 * K(2, 6));
    EXPECT_NEAR(K(6, 6), 3 * EI / L, 1e-12 * K(6, 6));
    dyn::INIT_ELEMENT_T01(m, element_of(s), K, 0, 0);
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) {
            const bool axial = (r == 1 || r == 7) && (c == 1 || c == 7);
            if (!axial) {
                EXPECT_NEAR(K(r, c), 0.0, 1e-9 * K(1, 1)) << r << "," << c;
            }
        }
    EXPECT_DOUBLE_EQ(K(1, 7), -s.E * s.A / L);
}

// M = ∫ μ (NᵀN + (I/A) N'ᵀN') dx with the cubic Hermite functions of each
// bending plane, linear functions for axial and torsion (polar term RIX/A),
// integrated by 5-point Gauss quadrature (exact for these degrees).
Dense reference_mass(double mu, double L, double A, double RIX, double RIY, double RIZ)
{
    const double gx[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
    const double gw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665, 0.2369268850561891};
    Dense M = zeros(12);
    for (int g = 0; g < 5; ++g) {
        const double xi = 0.5 * (gx[g] + 1.0), w = 0.5 * gw[g] * L, x = xi * L;
        const double lin[2] = {1 - xi, xi};
        const double H[4] = {1 - 3 * xi * xi + 2 * xi * xi * xi, x * (1 - xi) * (1 - xi),
                             3 * xi * xi - 2 * xi * xi * xi, x * (xi * xi - xi)};
        const double dH[4] = {(-6 * xi + 6 * xi * xi) / L, 1 - 4 * xi + 3 * xi * xi,
                              (6 * xi - 6 * xi * xi) / L, 3 * xi * xi - 2 * xi};
        auto add = [&](const int* f, const double* N, const double* dN, int n, double k0, double k1) {
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    at(M, 12, f[i], f[j]) += w * mu * (k0 * N[i] * N[j] + (dN ? k1 * dN[i] * dN[j] : 0.0));
        };
        const int ax[2] = {1, 7}, tor[2] = {4, 10};
        add(ax, lin, nullptr, 2, 1.0, 0.0);
        add(tor, lin, nullptr, 2, RIX / A, 0.0);
        const int xy[4] = {2, 6, 8, 12};
        add(xy, H, dH, 4, 1.0, RIZ / A);
        // x-z plane: w' = -θy, so the rotation functions change sign.
        const double Hz[4] = {H[0], -H[1], H[2], -H[3]};
        const double dHz[4] = {dH[0], -dH[1], dH[2], -dH[3]};
        const int xz[4] = {3, 5, 9, 11};
        add(xz, Hz, dHz, 4, 1.0, RIY / A);
    }
    return M;
}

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

TEST(ConsistentMass, MatchesIntegratedShapeFunctions)
{
    struct Case { double mu, L, A, RIX, RIY, RIZ; };
    const Case cases[] = {
        {0.0785, 400, 100, 3000, 8000, 2500},
        {1.2, 250, 1600, 4e5, 2.1e5, 3.4e5},
    };
    for (const Case& c : cases) {
        dyn::MemberData m;
        m.length = c.L;
        dyn::ElementData e;
        e.A = c.A; e.RIX = c.RIX; e.RIY = c.RIY; e.RIZ = c.RIZ;
        dyn::MemberMatrix M;
        M.a.fill(7.0);
        dyn::CONSISTENT_MASS_MATRIX(c.mu, m, e, M);
        expect_matrix_near(M, reference_mass(c.mu, c.L, c.A, c.RIX, c.RIY, c.RIZ), 1e-13);
        const double Mt = c.mu * c.L;
        EXPECT_NEAR(M(2, 2) + M(2, 8), Mt / 2, 1e-12 * Mt);
        EXPECT_NEAR(M(1, 1) + M(1, 7), Mt / 2, 1e-12 * Mt);
    }
    dyn::MemberData m;
    m.length = 100;
    dyn::ElementData e;
    e.A = 1;
    dyn::MemberMatrix M;
    M.a.fill(7.0);
    dyn::CONSISTENT_MASS_MATRIX(0.0, m, e, M);
    for (double v : M.a) EXPECT_EQ(v, 0.0);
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
