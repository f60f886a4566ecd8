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
