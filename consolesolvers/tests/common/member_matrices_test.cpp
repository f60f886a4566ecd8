// The console solvers' member mass over the shared kernel: the rotary
// switch and the single-precision fractions, against the defining property
// that a rigid translation carries the member's whole mass. The matrices
// themselves are tested with the kernel.
#include <gtest/gtest.h>

#include <cmath>

#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/structure.h"

namespace {
con::ElementData section()
{
    con::ElementData e;
    e.M_TYPE = 1;
    e.E = 20500.0; e.G = 7900.0; e.A = 100.0; e.RIX = 3000.0; e.RIY = 20000.0; e.RIZ = 8000.0;
    e.ASY = 40.0; e.ASZ = 60.0;
    return e;
}
}  // namespace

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
            for (int i : {d, d + 6})
                for (int j : {d, d + 6}) total += M(i, j);
            EXPECT_NEAR(total, mu * mb.length, 1e-6 * mu * mb.length) << "direction " << d;
        }
        if (rotary == 2) EXPECT_EQ(M(4, 4), 0.0);
        else EXPECT_NEAR(M(4, 4), mu * mb.length * 3000.0 / (3.0 * 100.0), 1e-12);
    }
}

// The beam's shear deformation pairs each bending plane with its own shear
// area: bending in x-y (RIZ) with the shear area along y (ASY), bending in
// x-z (RIY) with ASZ. The tip deflection of a cantilever under a tip load P
// is Timoshenko's P L³/(3 E I) + P L/(G As) of that plane, a closed form that
// owes nothing to the matrix; with RIY, RIZ and the two areas all
// different, the other pairing (RIY's parameter dividing the RIZ terms)
// misses it by tens of percent.
TEST(BeamStiffness, EachBendingPlaneTakesTheShearAreaOfItsOwnDirection)
{
    con::MemberData mb;
    const con::ElementData e = section();   // RIY 20000, RIZ 8000, ASY 40, ASZ 60
    struct Case { double L; };
    for (const Case c : {Case{60.0}, Case{120.0}}) {   // short members, where shear shows
        SCOPED_TRACE(testing::Message() << "L = " << c.L);
        mb.length = c.L;
        std::vector<double> k(144);
        con::BEAM_STIFFNESS_CON(mb, e, Mat1<double>(k, 12, 12));
        Mat1<double> K(k, 12, 12);
        // End i held, a unit load at end j along y (freedoms 8 with its
        // rotation 12) or along z (9 with 11): the 2 x 2 system of the end.
        const auto tip = [&](int u, int r) { return K(r, r) / (K(u, u) * K(r, r) - K(u, r) * K(r, u)); };
        const double L3 = c.L * c.L * c.L;
        const double along_y = L3 / (3.0 * e.E * e.RIZ) + c.L / (e.G * e.ASY);
        const double along_z = L3 / (3.0 * e.E * e.RIY) + c.L / (e.G * e.ASZ);
        EXPECT_NEAR(tip(8, 12), along_y, 1e-9 * along_y);
        EXPECT_NEAR(tip(9, 11), along_z, 1e-9 * along_z);
        const double crossed_y = L3 / (3.0 * e.E * e.RIZ) + e.RIY / e.RIZ * c.L / (e.G * e.ASY);
        EXPECT_GT(std::abs(along_y - crossed_y), 0.1 * along_y);   // the pairing shows
    }
}
