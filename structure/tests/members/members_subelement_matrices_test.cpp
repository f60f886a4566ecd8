// Sub-element matrices against the worked segment, closed forms, rigid-body
// modes, Hermite-cubic integrals and the Euler load of a pinned column; the
// bowed segment against the energy of its cubics.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "structure/members/subelement_matrices.h"
#include "structure/tests/members/members_fixture.h"
#include "platform/testkit/testkit.h"

extern "C" {
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
}

namespace {

using members_fixture::Mat12;
using members_fixture::at;
using members_fixture::c12;
using members_fixture::m12;

Mat12 segment(int fi, int fj, double L = 19.0, double asy = 0.0, double asz = 0.0)
{
    dyn::ElementData e = members_fixture::example_section();
    e.ASY = asy;
    e.ASZ = asz;
    dyn::MemberData m = members_fixture::rigid_member();
    m.preset_word(1) = fi;
    m.preset_word(2) = fj;
    Mat12 K{};
    dyn::ELASTIC_SEGMENT_MATRIX(m, e, m12(K), L);
    return K;
}

bool zero_row_and_column(const Mat12& K, int d)
{
    for (int k = 1; k <= 12; ++k)
        if (at(K, d, k) != 0.0 || at(K, k, d) != 0.0) return false;
    return true;
}

TEST(ElasticSegmentMatrix, WorkedSegmentAndItsReleasedEnds)
{
    struct Term { int r, c; double v; };
    struct Case { int fi, fj; std::vector<Term> terms; std::vector<int> zero; };
    const Case cases[] = {
        {1, 1, {{1, 1, 7368.42}, {2, 2, 594.84}, {2, 6, 5650.97}, {6, 6, 71578.95}, {6, 12, 35789.47},
                {3, 3, 454.88}, {3, 5, -4321.33}, {5, 5, 54736.84}, {4, 4, 4631.58}, {1, 7, -7368.42}}, {}},
        // Released ends: 3EI/L³, 3EI/L², 3EI/L in the released plane.
        {1, 0, {{2, 2, 148.71}, {2, 6, 2825.48}, {6, 6, 53684.21}, {3, 5, -2160.66}}, {4, 10, 11, 12}},
        {0, 1, {{2, 2, 148.71}, {2, 12, 2825.48}, {12, 12, 53684.21}}, {4, 5, 6, 10}},
        {1, 2, {{2, 12, 2825.48}}, {4, 5, 6, 10}},   // flags taken literally: (1, 2) releases end i
        {2, 0, {{2, 6, 2825.48}}, {4, 10, 11, 12}},  // (2, 0) end j
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fi=" << c.fi << " fj=" << c.fj);
        const Mat12 K = segment(c.fi, c.fj);
        for (const Term& t : c.terms) {
            EXPECT_NEAR(at(K, t.r, t.c), t.v, 0.006) << t.r << "," << t.c;
            EXPECT_EQ(at(K, t.r, t.c), at(K, t.c, t.r));
        }
        for (int d : c.zero) EXPECT_TRUE(zero_row_and_column(K, d)) << d;
    }
    // Both ends pinned: a two-force bar.
    const Mat12 K = segment(0, 0);
    int nonzero = 0;
    for (double v : K) nonzero += v != 0.0;
    EXPECT_EQ(nonzero, 4);
    EXPECT_NEAR(at(K, 7, 1), -7368.42, 0.006);
}

TEST(ElasticSegmentMatrix, ShearDeformation)
{
    // phi_y = 12 E Iz / (G Asy L²); at L = 5 it exceeds 2 and K(6,12) turns negative.
    for (double L : {19.0, 5.0}) {
        SCOPED_TRACE(L);
        const Mat12 K = segment(1, 1, L, 3.0, 5.0);
        const double EIz = 2e4 * 17, EIy = 2e4 * 13;
        const double py = 12 * EIz / (8e3 * 3 * L * L), pz = 12 * EIy / (8e3 * 5 * L * L);
        EXPECT_NEAR(at(K, 2, 2), 12 * EIz / (L * L * L * (1 + py)), 1e-9 * at(K, 2, 2));
        EXPECT_NEAR(at(K, 6, 12), (2 - py) * EIz / (L * (1 + py)), 1e-9 * std::fabs(at(K, 6, 12)));
        EXPECT_NEAR(at(K, 5, 5), (4 + pz) * EIy / (L * (1 + pz)), 1e-9 * at(K, 5, 5));
        EXPECT_EQ(at(K, 6, 12) < 0.0, py > 2.0);
    }
}

TEST(ElasticSegmentMatrix, NoMatrixWhereItWouldDivideByZero)
{
    struct Case { double L, G, asy; };
    const Case cases[] = {{0.0, 8e3, 0.0}, {-1.0, 8e3, 0.0}, {19.0, 0.0, 3.0}};
    for (const Case& c : cases) {
        dyn::ElementData e = members_fixture::example_section();
        e.G = c.G;
        e.ASY = c.asy;
        const dyn::MemberData m = members_fixture::rigid_member();
        Mat12 K{};
        dyn::ELASTIC_SEGMENT_MATRIX_CALL(m, e, 123.0, m12(K), c.L);
        for (double v : K) EXPECT_EQ(v, 0.0);
    }
}

// The six rigid-body motions of a straight piece of length L along x.
std::array<std::array<double, 12>, 6> rigid_modes(double L)
{
    std::array<std::array<double, 12>, 6> m{};
    for (int t = 0; t < 3; ++t) m[t][t] = m[t][t + 6] = 1.0;   // translations
    m[3][3] = m[3][9] = 1.0;                                   // twist about x
    m[4][4] = m[4][10] = 1.0, m[4][8] = -L;                    // rotation about y: w_j = -θ L
    m[5][5] = m[5][11] = 1.0, m[5][7] = L;                     // rotation about z: v_j = θ L
    return m;
}

TEST(FibreSegmentMatrix, RigidModesCarryNoForceAndCouplingsFollowTheFibreSums)
{
    // One fibre of modulus E and area a at (y, z): its sums.
    const double E = 2e4, a = 3.0, y = 0.7, z = -1.1, L = 4.0;
    Mat12 K{};
    dyn::FIBRE_SEGMENT_MATRIX(m12(K), L, E * a, E * a * z, E * a * y, E * a * y * y, E * a * z * z,
                              E * a * y * z, 8e3, 0.0, 2.0, 0.0, 0.0);
    for (const auto& mode : rigid_modes(L))
        for (int r = 1; r <= 12; ++r) {
            double f = 0.0;
            for (int c = 1; c <= 12; ++c) f += at(K, r, c) * mode[c - 1];
            EXPECT_NEAR(f, 0.0, 1e-9 * E * a);
        }
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(at(K, r, c), at(K, c, r));
    // Constant curvature about z shortens the fibre at y > 0: axial force -E a y κ.
    EXPECT_NEAR(at(K, 7, 12), -E * a * y / L, 1e-12);
    EXPECT_NEAR(at(K, 7, 11), E * a * z / L, 1e-12);
}

TEST(FibreSegmentMatrix, PlainSumsGiveTheFixedElasticSegment)
{
    const dyn::ElementData e = members_fixture::example_section();
    for (double asy : {0.0, 3.0}) {
        Mat12 F{};
        dyn::FIBRE_SEGMENT_MATRIX(m12(F), 19.0, e.E * e.A, 0.0, 0.0, e.E * e.RIZ, e.E * e.RIY, 0.0, e.G,
                                  0.0, e.RIX, asy, 5.0);
        const Mat12 K = segment(1, 1, 19.0, asy, 5.0);
        for (int k = 0; k < 144; ++k) EXPECT_REAL_NEAR(F[k], K[k], 1e-12) << k;
    }
}

TEST(SectionStiffMatrix, SpringOnTheEndDifferences)
{
    Mat12 K{};
    dyn::SECTION_STIFF_MATRIX(m12(K), 0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    // A zero-length spring: equal end motions (a rigid piece of length 0)
    // carry nothing; u_j - u_i = 1 gives N = kN and the couplings kNy, -kNz.
    for (const auto& mode : rigid_modes(0.0))
        for (int r = 1; r <= 12; ++r) {
            double f = 0.0;
            for (int c = 1; c <= 12; ++c) f += at(K, r, c) * mode[c - 1];
            EXPECT_EQ(f, 0.0);
        }
    EXPECT_EQ(at(K, 7, 7), 1.0);
    EXPECT_EQ(at(K, 11, 7), 2.0);
    EXPECT_EQ(at(K, 12, 7), -3.0);
    EXPECT_EQ(at(K, 12, 12), 4.0);
    EXPECT_EQ(at(K, 11, 11), 5.0);
    EXPECT_EQ(at(K, 11, 12), -6.0);
    int nonzero = 0;
    for (double v : K) nonzero += v != 0.0;
    EXPECT_EQ(nonzero, 36);
}

TEST(ShearSpringAndAxialSpring, Matrices)
{
    dyn::MemberData m;
    m.member_real(3) = 11.0;
    m.member_real(4) = 22.0;
    struct Case { int selector; double k; };
    for (const Case& c : {Case{0, 11.0}, Case{-1, 11.0}, Case{1, 22.0}, Case{2, 22.0}}) {
        Mat12 K{};
        dyn::SHEAR_SPRING_MATRIX(c.selector, m12(K), m);
        EXPECT_EQ(at(K, 2, 2), c.k);
        EXPECT_EQ(at(K, 9, 9), c.k);
        EXPECT_EQ(at(K, 8, 2), -c.k);
        EXPECT_EQ(at(K, 3, 9), -c.k);
        int nonzero = 0;
        for (double v : K) nonzero += v != 0.0;
        EXPECT_EQ(nonzero, 8) << c.selector;
    }
    Mat12 K;
    for (int k = 0; k < 144; ++k) K[k] = k + 1.0;
    K[0] = 4.0;
    dyn::AXIAL_SPRING_MATRIX(m12(K));
    EXPECT_EQ(at(K, 1, 1), 2.0);
    EXPECT_EQ(at(K, 7, 7), 2.0);
    EXPECT_EQ(at(K, 1, 7), -2.0);
    EXPECT_EQ(at(K, 7, 1), -2.0);
    int nonzero = 0;
    for (double v : K) nonzero += v != 0.0;
    EXPECT_EQ(nonzero, 4);
}

// Geometric stiffness N ∫ Φa' Φb' dx of the Hermite cubics, by three-point
// Gauss quadrature (exact for the quartic integrand). In the x-z plane the
// slope is -θy, so the rotation shape functions change sign there.
Mat12 hermite_geometric(double N, double L)
{
    const double g[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)}, w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    Mat12 K{};
    for (int q = 0; q < 3; ++q) {
        const double x = L * (1 + g[q]) / 2, s = x / L;
        // Slopes of the four cubics: v_i, θ_i, v_j, θ_j.
        const double d[4] = {(-6 * s + 6 * s * s) / L, 1 - 4 * s + 3 * s * s, (6 * s - 6 * s * s) / L,
                             -2 * s + 3 * s * s};
        std::array<double, 12> b_xy{}, b_xz{};
        b_xy[1] = d[0], b_xy[5] = d[1], b_xy[7] = d[2], b_xy[11] = d[3];
        b_xz[2] = d[0], b_xz[4] = -d[1], b_xz[8] = d[2], b_xz[10] = -d[3];
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c)
                K[r + 12 * c] += N * (b_xy[r] * b_xy[c] + b_xz[r] * b_xz[c]) * w[q] * L / 2;
    }
    return K;
}

TEST(AddGeomStiff, ConsistentTermsOfTheHermiteCubics)
{
    for (double N : {250.0, -40.0}) {
        Mat12 K{};
        const dyn::MemberData m;
        dyn::ADD_GEOM_STIFF(N, m, m12(K), 7.0);
        const Mat12 ref = hermite_geometric(N, 7.0);
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(K[k], ref[k], 1e-12 * std::fabs(N) * 7.0) << k;
        EXPECT_NEAR(at(K, 2, 2), 6.0 / 5.0 * N / 7.0, 1e-12 * std::fabs(N));
        EXPECT_NEAR(at(K, 2, 6), N / 10.0, 1e-12 * std::fabs(N));
        EXPECT_NEAR(at(K, 6, 6), 2.0 / 15.0 * N * 7.0, 1e-12 * std::fabs(N));
        EXPECT_NEAR(at(K, 6, 12), -N * 7.0 / 30.0, 1e-12 * std::fabs(N));
    }
    Mat12 K{};
    K[17] = 3.0;
    const dyn::MemberData m;
    dyn::ADD_GEOM_STIFF(0.0, m, m12(K), 7.0);
    dyn::ADD_GEOM_STIFF(100.0, m, m12(K), 0.0);
    dyn::ADD_GEOM_STIFF(100.0, m, m12(K), -1.0);
    for (int k = 0; k < 144; ++k) EXPECT_EQ(K[k], k == 17 ? 3.0 : 0.0);
}

// The lowest load P at which E + geometric terms of -P stops being positive
// definite, by bisection on LAPACK's Cholesky: the buckling load of a column
// pinned at both ends, made of n elastic segments in the x-y plane.
double pinned_column_buckling(int n, double L)
{
    const dyn::ElementData e = members_fixture::example_section();
    const dyn::MemberData m = members_fixture::rigid_member();
    const double Ls = L / n;
    // Unknowns: θ0, then (v_k, θ_k) of the inner nodes, then θn.
    const int size = 2 * n;
    auto index = [&](int node, int dof) {   // dof 0 v, 1 θ; -1 none
        if (dof == 0) return (node == 0 || node == n) ? -1 : 2 * node - 1;
        return node == 0 ? 0 : node == n ? size - 1 : 2 * node;
    };
    auto definite = [&](double P) {
        std::vector<double> A(std::size_t(size) * size, 0.0);
        Mat12 K{};
        dyn::ELASTIC_SEGMENT_MATRIX(m, e, m12(K), Ls);
        dyn::ADD_GEOM_STIFF(-P, m, m12(K), Ls);
        const int local[4] = {2, 6, 8, 12};
        for (int k = 0; k < n; ++k)
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b) {
                    const int ia = index(k + a / 2, a % 2), ib = index(k + b / 2, b % 2);
                    if (ia < 0 || ib < 0) continue;
                    A[ia + std::size_t(size) * ib] += at(K, local[a], local[b]);
                }
        int info = 0;
        dpotrf_("U", &size, A.data(), &size, &info);
        return info == 0;
    };
    double lo = 0.0, hi = 1.0;
    while (definite(hi)) hi *= 2.0;
    for (int it = 0; it < 200 && hi - lo > 1e-12 * hi; ++it) (definite((lo + hi) / 2) ? lo : hi) = (lo + hi) / 2;
    return lo;
}

TEST(AddGeomStiff, EulerLoadOfAPinnedColumnFromAFewSegments)
{
    const double L = 19.0, EI = 2e4 * 17;
    const double euler = std::numbers::pi * std::numbers::pi * EI / (L * L);
    struct Case { int n; double tol; };
    for (const Case& c : {Case{2, 1e-2}, Case{4, 1e-3}, Case{8, 1e-4}}) {
        const double P = pinned_column_buckling(c.n, L);
        EXPECT_NEAR(P / euler, 1.0, c.tol) << c.n;
        EXPECT_GT(P, euler);   // the cubics are stiffer than the exact sine
    }
}

TEST(AddGeomStiffChord, LinearisedChordStrain)
{
    // ε = Δu / L + (cy Δv + cz Δw) / L²: the chord terms are EA L (b0 b1ᵀ +
    // b1 b0ᵀ + b1 b1ᵀ), b0 the axial and b1 the chord part of dε/dd.
    const double EA = 1.4e5, cy = 0.3, cz = -0.2, L = 6.0;
    std::array<double, 12> b0{}, b1{};
    b0[0] = -1 / L, b0[6] = 1 / L;
    b1[1] = -cy / (L * L), b1[7] = cy / (L * L), b1[2] = -cz / (L * L), b1[8] = cz / (L * L);
    Mat12 K{};
    dyn::ADD_GEOM_STIFF_CHORD(m12(K), cy, cz, EA, L);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            const double ref = EA * L * (b0[r] * b1[c] + b1[r] * b0[c] + b1[r] * b1[c]);
            EXPECT_NEAR(K[r + 12 * c], ref, 1e-10 * EA / L) << r + 1 << "," << c + 1;
        }
    Mat12 Z{};
    dyn::ADD_GEOM_STIFF_CHORD(m12(Z), cy, cz, EA, 0.0);
    for (double v : Z) EXPECT_EQ(v, 0.0);
}

TEST(AddGeomStiffClear, TermsOverTheClearLength)
{
    struct Case { double L, rdi, rdj, N; };
    for (const Case& c : {Case{10, 0, 0, 300}, Case{10, 1.5, 2.5, -80}, Case{10, 6, 4, 50}, Case{10, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.rdi << " " << c.rdj << " " << c.N);
        dyn::MemberData m;
        m.length = c.L;
        m.rigid_i = c.rdi;
        m.rigid_j = c.rdj;
        Mat12 K{}, ref{};
        for (int r = 0; r < 12; ++r)
            for (int col = 0; col < 12; ++col) K[r + 12 * col] = ref[r + 12 * col] = (r + col) % 13;   // symmetric
        dyn::ADD_GEOM_STIFF_CLEAR(c.N, m, m12(K));
        dyn::ADD_GEOM_STIFF(c.N, m, m12(ref), c.L - c.rdi - c.rdj);
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(K[k], ref[k], 1e-12 * (1 + std::fabs(ref[k])));
    }
    // A non-symmetric input: each upper coupling ends equal to its updated lower mirror.
    dyn::MemberData m;
    m.length = 8.0;
    Mat12 K{};
    for (int k = 0; k < 144; ++k) K[k] = k;
    dyn::ADD_GEOM_STIFF_CLEAR(30.0, m, m12(K));
    EXPECT_EQ(at(K, 2, 8), at(K, 8, 2));
    EXPECT_EQ(at(K, 8, 2), 19.0 - 4.5);   // term 7 + 12 of the input, minus 6N / 5L
    EXPECT_EQ(at(K, 2, 6), 17.0 + 3.0);   // the lower term 5 + 12 plus N / 10, not its own 61
    EXPECT_EQ(at(K, 1, 7), 72.0);   // axial terms untouched
}

TEST(MemberForces, AxialForceChordStrainAndMirror)
{
    const Mat12 K = segment(1, 1);
    std::array<double, 12> d{};
    d[6] = 0.01;
    double N = 0.0;
    const double r = dyn::MEMBER_AXIAL_FORCE(c12(K), Vec1<const double>(d.data(), 12), N);
    EXPECT_NEAR(N, 2e4 * 7 * 0.01 / 19.0, 1e-10);
    EXPECT_EQ(r, N);

    std::array<double, 12> u{};
    u[1] = 0.1, u[7] = 0.4, u[2] = -0.2, u[8] = 0.3;
    EXPECT_NEAR(dyn::CHORD_AXIAL_STRAIN(2.0, -1.0, Vec1<const double>(u.data(), 12), 5.0),
                (0.3 * 2.0 + 0.5 * -1.0) / 25.0, 1e-15);

    std::array<double, 12> F{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    dyn::MIRROR_END_FORCES(Vec1<double>(F.data(), 12));
    EXPECT_EQ(F, (std::array<double, 12>{1, 2, 3, 4, 5, 6, -1, -2, -3, 10, 11, 12}));
}

}  // namespace

namespace {

// ∫ (v'² + w'²) dx of the Hermite cubics of a piece of length L through its
// end values d (v, θz in the x-y plane; w, -θy in the x-z plane), by
// three-point Gauss quadrature, exact for the quartic integrand.
double squared_slopes(const std::array<double, 12>& d, double L)
{
    const double xi[3] = {0.5 - 0.5 * std::sqrt(0.6), 0.5, 0.5 + 0.5 * std::sqrt(0.6)};
    const double wt[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    double s = 0.0;
    for (int g = 0; g < 3; ++g) {
        const double x = xi[g];
        // d/dx of the four cubics 1 - 3ξ² + 2ξ³, L(ξ - 2ξ² + ξ³), 3ξ² - 2ξ³, L(ξ³ - ξ²).
        const double n1 = (-6 * x + 6 * x * x) / L, n2 = 1 - 4 * x + 3 * x * x, n3 = (6 * x - 6 * x * x) / L,
                     n4 = 3 * x * x - 2 * x;
        const double v = n1 * d[1] + n2 * d[5] + n3 * d[7] + n4 * d[11];
        const double w = n1 * d[2] - n2 * d[4] + n3 * d[8] - n4 * d[10];
        s += wt[g] * L * (v * v + w * w);
    }
    return s;
}

// The energy ½ eᵀ K e of a bowed elastic piece, its bow from the quadrature.
double bowed_energy(const Mat12& K, const std::array<double, 12>& d, const std::array<double, 12>& d0, double L)
{
    std::array<double, 12> e{};
    for (std::size_t k = 0; k < 12; ++k) e[k] = d[k] - d0[k];
    e[6] += 0.5 * (squared_slopes(d, L) - squared_slopes(d0, L));
    double q = 0.0;
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) q += e[static_cast<std::size_t>(r - 1)] * at(K, r, c) * e[static_cast<std::size_t>(c - 1)];
    return 0.5 * q;
}

// A bowed segment's forces are the gradient of its energy, and its tangent
// the derivative of its forces (central differences of a quadrature of the
// cubics' slopes, which owes nothing to the geometric matrix); over a
// closed path of its ends it takes back all it gave.
TEST(SegmentLargeDeflection, ForcesAreTheGradientOfItsEnergy)
{
    const double L = 120.0;
    const Mat12 K = segment(1, 1, L);
    const std::array<double, 12> d0 = {0, 0.02, 0, 0, 0, 1e-4, 0, 0.05, 0, 0, 0, 2e-4};
    const std::array<double, 12> positions[] = {
        {-0.1, 0.5, 0.3, 0.0, -0.01, 0.02, -0.3, 4.0, -2.0, 0.0, 0.03, 0.01},   // bent both ways, shortened
        {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.0, 0.0, 0.0, 0.0, 0.0},          // straight, pulled
        {0.0, 0.0, 0.0, 0.0, 0.0, 0.1, -1.0, 12.0, 0.0, 0.0, 0.0, 0.1},        // turned as a whole
    };
    for (const auto& d : positions) {
        SCOPED_TRACE(d[7]);
        std::array<double, 12> f{};
        Mat12 T{};
        dyn::segment_large_deflection(c12(K), L, Vec1<const double>(d.data(), 12), Vec1<const double>(d0.data(), 12),
                                      f.data(), T.data());
        double scale = 0.0, tscale = 0.0;
        for (double v : f) scale = std::max(scale, std::abs(v));
        for (double v : T) tscale = std::max(tscale, std::abs(v));
        for (std::size_t k = 0; k < 12; ++k) {
            const double h = 1e-6 * (k == 3 || k == 4 || k == 5 || k >= 9 ? 0.01 : 1.0);
            std::array<double, 12> up = d, down = d;
            up[k] += h;
            down[k] -= h;
            const double g = (bowed_energy(K, up, d0, L) - bowed_energy(K, down, d0, L)) / (2 * h);
            EXPECT_NEAR(f[k], g, 1e-6 * scale + 1e-9) << k;
            std::array<double, 12> fu{}, fd{};
            dyn::segment_large_deflection(c12(K), L, Vec1<const double>(up.data(), 12),
                                          Vec1<const double>(d0.data(), 12), fu.data(), nullptr);
            dyn::segment_large_deflection(c12(K), L, Vec1<const double>(down.data(), 12),
                                          Vec1<const double>(d0.data(), 12), fd.data(), nullptr);
            for (int r = 1; r <= 12; ++r)
                EXPECT_NEAR(at(T, r, static_cast<int>(k) + 1), (fu[static_cast<std::size_t>(r - 1)] - fd[static_cast<std::size_t>(r - 1)]) / (2 * h),
                            1e-6 * tscale)
                    << r << "," << k + 1;
        }
    }
    // Around a loop through the three positions and back: no work left.
    double work = 0.0, gross = 0.0;
    std::array<double, 12> u = d0;
    const int steps = 4000;
    for (int leg = 0; leg <= 3; ++leg) {
        const std::array<double, 12>& to = leg < 3 ? positions[leg] : d0;
        const std::array<double, 12> from = u;
        std::array<double, 12> f0{};
        dyn::segment_large_deflection(c12(K), L, Vec1<const double>(u.data(), 12), Vec1<const double>(d0.data(), 12),
                                      f0.data(), nullptr);
        for (int i = 1; i <= steps; ++i) {
            std::array<double, 12> next{}, f1{};
            for (std::size_t k = 0; k < 12; ++k) next[k] = from[k] + (to[k] - from[k]) * i / steps;
            dyn::segment_large_deflection(c12(K), L, Vec1<const double>(next.data(), 12),
                                          Vec1<const double>(d0.data(), 12), f1.data(), nullptr);
            for (std::size_t k = 0; k < 12; ++k) {
                const double dw = 0.5 * (f0[k] + f1[k]) * (next[k] - u[k]);
                work += dw;
                gross += std::abs(dw);
            }
            u = next;
            f0 = f1;
        }
    }
    EXPECT_NEAR(work, 0.0, 1e-6 * gross);
}

// Straight and pulled by N: the material matrix with the consistent
// geometric terms of N.
TEST(SegmentLargeDeflection, StraightAndTurnedLimits)
{
    const double L = 120.0, EA = at(segment(1, 1, L), 1, 1) * L;
    const Mat12 K = segment(1, 1, L);
    const std::array<double, 12> none{};
    std::array<double, 12> d{};
    d[6] = 0.3;   // stretch: N = EA 0.3 / L
    Mat12 T{};
    const double N = dyn::segment_large_deflection(c12(K), L, Vec1<const double>(d.data(), 12),
                                                   Vec1<const double>(none.data(), 12), nullptr, T.data());
    EXPECT_NEAR(N, EA * 0.3 / L, 1e-12 * EA);
    Mat12 ref = K;
    dyn::ADD_GEOM_STIFF(N, members_fixture::rigid_member(), m12(ref), L);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) EXPECT_NEAR(at(T, r, c), at(ref, r, c), 1e-9 * std::abs(at(K, 1, 1))) << r << "," << c;
}

}  // namespace
