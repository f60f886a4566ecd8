// The beam matrices of the kernel against references derived another way:
// the stiffness from the flexibility of a cantilever and rigid-body
// kinematics, released ends by Gauss elimination and the propped
// cantilever's closed form, the mass by integrating the cubic shape
// functions numerically.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/beam.h"
#include "platform/testkit/testkit.h"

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

numeric::BeamSection section_of(const Section& s) { return {s.E, s.G, s.A, s.RIX, s.RIY, s.RIZ, s.ASY, s.ASZ}; }

Dense stiffness(const Section& s, double L)
{
    Dense K(144, 99.0);
    numeric::beam_stiffness(section_of(s), L, Mat1<double>(K, 12, 12));
    return K;
}

TEST(BeamStiffness, MatchesCantileverFlexibility)
{
    struct Case { Section s; double L; };
    const Case cases[] = {
        {{2.05e4, 7.9e3, 100, 3000, 8000, 2500, 0, 0}, 400},        // slender
        {{2.05e4, 7.9e3, 100, 3000, 8000, 2500, 60, 0}, 400},       // shear in y only
        {{2.05e4, 7.9e3, 100, 3000, 8000, 2500, 0, 45}, 400},       // shear in z only
        {{2.1e3, 900, 1600, 4e5, 2.1e5, 3.4e5, 1333, 1333}, 300},   // deep, both shear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " ASY=" << c.s.ASY << " ASZ=" << c.s.ASZ);
        EXPECT_ALL_NEAR(stiffness(c.s, c.L), reference_stiffness(c.s, c.L), 1e-12);
    }
}

// Rigid-body motions load nothing: translations, and turns about y and z.
TEST(BeamStiffness, RigidBodyMotionsGiveNoForces)
{
    const Section s{20500.0, 7900.0, 100.0, 3000.0, 20000.0, 8000.0, 40.0, 60.0};
    const double L = 350.0;
    const Dense K = stiffness(s, L);
    double modes[5][12] = {};
    for (int d = 0; d < 3; ++d) modes[d][d] = modes[d][6 + d] = 1.0;
    modes[3][5] = modes[3][11] = 1.0; modes[3][7] = L;    // about z: v = θ x
    modes[4][4] = modes[4][10] = 1.0; modes[4][8] = -L;   // about y: w = -θ x
    for (auto& u : modes)
        for (int i = 0; i < 12; ++i) {
            double f = 0.0;
            for (int j = 0; j < 12; ++j) f += K[i + 12 * j] * u[j];
            EXPECT_NEAR(f, 0.0, 1e-7 * K[i + 12 * i] + 1e-9);
        }
}

TEST(ReleaseBeamEnd, ReleasedEndsAreCondensedOut)
{
    const Section s{2.05e4, 7.9e3, 100, 3000, 8000, 2500, 0, 0};
    const double L = 350;
    const Dense full = reference_stiffness(s, L);
    struct Case { bool release_i, release_j; std::vector<int> released; };
    const Case cases[] = {
        {false, true, {11, 12}}, {true, false, {5, 6}}, {true, true, {5, 6, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "release " << c.release_i << c.release_j);
        Dense ref = condense(full, c.released);
        for (int k = 1; k <= 12; ++k) at(ref, 12, 4, k) = at(ref, 12, k, 4) = at(ref, 12, 10, k) = at(ref, 12, k, 10) = 0.0;
        Dense K = stiffness(s, L);
        if (c.release_i) numeric::release_beam_end(Mat1<double>(K, 12, 12), 1);
        if (c.release_j) numeric::release_beam_end(Mat1<double>(K, 12, 12), 2);
        EXPECT_ALL_NEAR(K, ref, 1e-12);
    }
    // Closed form of the propped cantilever (j end pinned), and a beam pinned
    // at both ends keeps its axial stiffness alone.
    Dense K = stiffness(s, L);
    numeric::release_beam_end(Mat1<double>(K, 12, 12), 2);
    const double EIz = s.E * s.RIZ, EIy = s.E * s.RIY;
    EXPECT_NEAR(at(K, 12, 2, 2), 3 * EIz / (L * L * L), 1e-12 * at(K, 12, 2, 2));
    EXPECT_NEAR(at(K, 12, 2, 6), 3 * EIz / (L * L), 1e-12 * at(K, 12, 2, 6));
    EXPECT_NEAR(at(K, 12, 6, 6), 3 * EIz / L, 1e-12 * at(K, 12, 6, 6));
    EXPECT_NEAR(at(K, 12, 3, 3), 3 * EIy / (L * L * L), 1e-12 * at(K, 12, 3, 3));
    numeric::release_beam_end(Mat1<double>(K, 12, 12), 1);
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) {
            const bool axial = (r == 1 || r == 7) && (c == 1 || c == 7);
            if (!axial) {
                EXPECT_NEAR(at(K, 12, r, c), 0.0, 1e-9 * at(K, 12, 1, 1)) << r << "," << c;
            }
        }
    EXPECT_DOUBLE_EQ(at(K, 12, 1, 7), -s.E * s.A / L);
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

TEST(ConsistentMass, MatchesIntegratedShapeFunctions)
{
    struct Case { double mu, L, A, RIX, RIY, RIZ; numeric::MassFractions f; double rel; };
    // Single-precision fractions agree with the exact ones to 1e-7.
    const numeric::MassFractions single{13.0f / 35.0f, 9.0f / 70.0f, 11.0f / 210.0f, 13.0f / 420.0f};
    const Case cases[] = {
        {0.0785, 400, 100, 3000, 8000, 2500, {}, 1e-13},
        {1.2, 250, 1600, 4e5, 2.1e5, 3.4e5, {}, 1e-13},
        {1.2, 250, 1600, 4e5, 2.1e5, 3.4e5, single, 1e-7},
        {0.5, 300, 1600, 0, 0, 0, {}, 1e-13},   // no rotary inertia
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mu=" << c.mu << " RIX=" << c.RIX << " rel=" << c.rel);
        Dense M(144, 7.0);
        numeric::consistent_mass(c.mu, c.L, c.A, c.RIX, c.RIY, c.RIZ, c.f, Mat1<double>(M, 12, 12));
        EXPECT_ALL_NEAR(M, reference_mass(c.mu, c.L, c.A, c.RIX, c.RIY, c.RIZ), c.rel);
        // A rigid translation carries the whole mass.
        const double Mt = c.mu * c.L;
        for (int d = 1; d <= 3; ++d)
            EXPECT_NEAR(at(M, 12, d, d) + at(M, 12, d, d + 6) + at(M, 12, d + 6, d) + at(M, 12, d + 6, d + 6), Mt,
                        c.rel * 10 * Mt);
    }
    // No mass, or no area to divide the moments by: zeros, not NaN.
    Dense M(144, 7.0);
    numeric::consistent_mass(0.0, 100, 1, 1, 1, 1, {}, Mat1<double>(M, 12, 12));
    for (double v : M) EXPECT_EQ(v, 0.0);
    numeric::consistent_mass(1.0, 100, 0.0, 5, 5, 5, {}, Mat1<double>(M, 12, 12));
    EXPECT_ALL_NEAR(M, reference_mass(1.0, 100, 1.0, 0, 0, 0), 1e-13);
}

}  // namespace
