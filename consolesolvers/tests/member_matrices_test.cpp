// Member matrices against their defining properties: rigid-body motions
// load nothing, a rigid translation carries the member's whole mass, the
// turn into node axes is an orthogonal similarity.
#include <gtest/gtest.h>

#include <cmath>

#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/structure.h"

namespace {
// Each test takes this one section, fills a flat 144-value store through a one-based 12 x 12 view
// and checks the entries against closed-form beam theory or an invariant. Rows and columns 1 to 6
// belong to the member's first end and 7 to 12 to its second, translations before rotations. The
// tests share no state, so they run in any order.
con::ElementData section()
{
    con::ElementData e;
    e.M_TYPE = 1;
    e.E = 20500.0; e.G = 7900.0; e.A = 100.0; e.RIX = 3000.0; e.RIY = 20000.0; e.RIZ = 8000.0;
    e.ASY = 40.0; e.ASZ = 60.0;
    return e;
}
}  // namespace

TEST(BeamStiffness, RigidBodyMotionsGiveNoForces)
{
    con::MemberData mb;
    mb.length = 350.0;
    std::vector<double> k(144);
    con::BEAM_STIFFNESS_CON(mb, section(), Mat1<double>(k, 12, 12));
    Mat1<double> K(k, 12, 12);
    const double L = mb.length;
    // translations x, y, z; rotation about z (v = θ x) and about y (w = -θ x).
    double modes[5][12] = {};
    for (int d = 0; d < 3; ++d) modes[d][d] = modes[d][6 + d] = 1.0;
    // A unit turn at both ends moves the far end by L = 350 in y, which is index 7 here and
    // freedom 8 in K.
    modes[3][5] = modes[3][11] = 1.0; modes[3][7] = L;
    modes[4][4] = modes[4][10] = 1.0; modes[4][8] = -L;
    for (auto& u : modes)
        for (int i = 1; i <= 12; ++i) {
            double f = 0.0;
            for (int j = 1; j <= 12; ++j) f += K(i, j) * u[j - 1];
            // The terms cancel only to rounding, so the tolerance grows with the row's diagonal.
            EXPECT_NEAR(f, 0.0, 1e-7 * K(i, i) + 1e-9);
        }
}

TEST(BeamStiffness, EachPlaneUsesItsOwnShearArea)
{
    con::MemberData mb;
    mb.length = 300.0;
    const double L = mb.length;
    struct Case { double ASY, ASZ; };
    // The cases with a single nonzero area would expose a swap of ASY and ASZ.
    for (const Case c : {Case{0.0, 0.0}, Case{40.0, 0.0}, Case{0.0, 60.0}, Case{40.0, 60.0}}) {
        con::ElementData e = section();
        e.ASY = c.ASY;
        e.ASZ = c.ASZ;
        std::vector<double> k(144);
        con::BEAM_STIFFNESS_CON(mb, e, Mat1<double>(k, 12, 12));
        Mat1<double> K(k, 12, 12);
        // Cantilever tip stiffness of each plane: condense the j end of the
        // 2 x 2 block (translation, rotation) and compare with 1/(L³/3EI + L/GAs).
        auto tip = [&](int t, int r, double I, double As) {
            // Eliminating the free end rotation leaves the tip stiffness. Without shear, in units
            // of EI/L³, this is 12 - 6·6/4 = 3.
            const double condensed = K(t, t) - K(t, r) * K(r, t) / K(r, r);
            // A zero shear area means no shear deformation, so its term is dropped instead of
            // dividing by zero.
            const double ref = 1.0 / (L * L * L / (3.0 * e.E * I) + (As != 0.0 ? L / (e.G * As) : 0.0));
            EXPECT_NEAR(condensed, ref, 1e-10 * ref);
        };
        tip(8, 12, e.RIZ, c.ASY);   // y translation, rotation about z
        tip(9, 11, e.RIY, c.ASZ);   // z translation, rotation about y
    }
}

TEST(MemberMass, RigidTranslationCarriesTheWholeMass)
{
    con::MemberData mb;
    mb.length = 420.0;
    const double mu = 0.003;
    for (int rotary : {1, 2}) {
        std::vector<double> mm(144);
        con::MEMBER_MASS_MATRIX_CON(mu, mb, section(), Mat1<double>(mm, 12, 12), rotary);
        Mat1<double> M(mm, 12, 12);
        for (int d = 1; d <= 3; ++d) {
            double total = 0.0;
            // With both ends moved by one, the four entries sum to the member's mass, 0.003 · 420
            // = 1.26.
            for (int i : {d, d + 6})
                for (int j : {d, d + 6}) total += M(i, j);
            EXPECT_NEAR(total, mu * mb.length, 1e-6 * mu * mb.length) << "direction " << d;
        }
        // Option 2 leaves the twist term exactly zero; option 1 gives 1.26 · 3000 / 300 = 12.6.
        if (rotary == 2) EXPECT_EQ(M(4, 4), 0.0);
        else EXPECT_NEAR(M(4, 4), mu * mb.length * 3000.0 / (3.0 * 100.0), 1e-12);
    }
}

TEST(TransformMemberMatrix, OrthogonalTurnKeepsTheSpectrumAndIdentityKeepsTheMatrix)
{
    con::MemberData mb;
    mb.length = 500.0;
    std::vector<double> k(144), r(144), I(9, 0.0), T(9);
    con::BEAM_STIFFNESS_CON(mb, section(), Mat1<double>(k, 12, 12));
    I[0] = I[4] = I[8] = 1.0;
    con::TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double>(k.data(), 12, 12), Mat1<const double>(I.data(), 3, 3),
                                     Mat1<const double>(I.data(), 3, 3), Mat1<double>(r, 12, 12));
    // The absolute part of the tolerance covers entries that are zero.
    for (int i = 0; i < 144; ++i) EXPECT_NEAR(r[i], k[i], 1e-12 * std::abs(k[i]) + 1e-12);
    con::AXES_MATRIX_CON(20.0, -35.0, 60.0, Mat1<double>(T, 3, 3));
    con::TRANSFORM_MEMBER_MATRIX_CON(Mat1<const double>(k.data(), 12, 12), Mat1<const double>(T.data(), 3, 3),
                                     Mat1<const double>(T.data(), 3, 3), Mat1<double>(r, 12, 12));
    double trace_k = 0.0, trace_r = 0.0;
    for (int i = 0; i < 12; ++i) {
        // A step of 13 walks the diagonal of the 12 x 12 store. The trace is the sum of the
        // eigenvalues, which an orthogonal similarity keeps.
        trace_k += k[i * 13];
        trace_r += r[i * 13];
    }
    EXPECT_NEAR(trace_r, trace_k, 1e-9 * trace_k);
    Mat1<double> R(r, 12, 12);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_NEAR(R(i, j), R(j, i), 1e-9 * trace_k);
}
