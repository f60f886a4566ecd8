// Type-7 springs graded over their group and the type-9 coupling spring:
// the factors by position, a group of one member, the coupling spring's
// stiffness and force lines and its work.
#include <gtest/gtest.h>

#include <vector>

#include "structure/elements/coupling_elements.h"
#include "structure/tests/casefiles/casefiles_fixture.h"

namespace {

using dyn::ElementData;
using dyn::MemberData;

TEST(Type7Spring, StiffnessesGradedOverTheGroup)
{
    // c0 = 0.001 x 2000, d0 = 0.001 x 3000 (0.001 in single precision),
    // b = 50; grading ratios 0.2 (y or x) and 0.4 (z).
    const double milli = static_cast<double>(0.001f), c0 = milli * 2000.0, d0 = milli * 3000.0;
    struct Case { int32_t code, group, position; double f1, f2; };
    const Case cases[] = {
        {2, 0, 7, 1.0, 1.0},                  // no group: no factors
        {2, 5, 3, 1.0, 1.0},                  // middle of an odd group
        {2, 5, 1, 1.0 - 0.1, 1.0 - 0.2},      // q = -2 of a - 1 = 4
        {2, 5, 5, 1.0 + 0.1, 1.0 + 0.2},
        {2, 4, 1, 1.0 - 0.2 / 3, 1.0 - 0.4 / 3},   // q = -1 of 3 (even group: (a - 1)/2 = 1)
        {2, 4, 4, 1.0 + 0.4 / 3, 1.0 + 0.8 / 3},
        {2, 1, 1, 1.0, 1.0},                  // a group of one has nothing to grade
        {1, 5, 5, 1.1, 1.0},                  // code 1: the axial spring is graded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.position);
        ElementData e;
        e.G = 2000.0;
        e.RIZ = 3000.0;
        e.AM2 = 50.0;
        e.NM_TYPE = c.code;
        e.N_SECTION(1) = c.group;
        e.extra_real(2) = 0.2;
        e.extra_real(4) = 0.4;
        MemberData m;
        m.member_code(5) = c.position;
        dyn::MemberMatrix K;
        dyn::INIT_ELEMENT_T07(m, e, K);
        const double ka = c.code == 1 ? c0 * c.f1 * c.f1 : 50.0;
        const double ky = c.code == 1 ? 50.0 : c0 * c.f1 * c.f1;
        const double kz = c.code == 1 ? 50.0 : d0 * c.f2 * c.f2;
        EXPECT_NEAR(K(1, 1), ka, 1e-12 * ka);
        EXPECT_NEAR(K(7, 1), -ka, 1e-12 * ka);
        EXPECT_NEAR(K(2, 2), ky, 1e-12 * ky);
        EXPECT_NEAR(K(8, 8), ky, 1e-12 * ky);
        EXPECT_NEAR(K(3, 9), -kz, 1e-12 * kz);
        EXPECT_EQ(K(4, 4), 0.0);
        EXPECT_EQ(K(2, 3), 0.0);
    }
}

TEST(CouplingSpring, StiffnessLineForceLineAndWork)
{
    const std::filesystem::path dir = testkit::scratch();
    fixture::LogCapture log(dir);
    ElementData e;
    e.G = 12.5;
    MemberData m;
    dyn::MemberMatrix K;
    dyn::INIT_ELEMENT_T09(m, e, K);
    EXPECT_EQ(K(1, 1), 12.5);
    EXPECT_EQ(K(1, 7), -12.5);
    EXPECT_EQ(K(2, 2), 0.0);
    std::vector<double> du(12, 0.0);
    du[6] = 0.4;
    m.state_block(1) = m.state_block(7) = 2.0;
    double energy = 0.0;
    dyn::ELEMENT_FORCES_T09(m, e, Vec1<const double>(du), energy);
    EXPECT_EQ(m.state_block(1), 7.0);
    EXPECT_EQ(m.state_block(7), 7.0);
    EXPECT_EQ(energy, (2.0 + 2.5) * 0.4);
    for (int k = 1; k <= 12; ++k) m.end_values(k) = k;
    dyn::LOG_COUPLING_FORCE(m);
    const std::string text = log.text();
    EXPECT_EQ(text.substr(0, text.find('\n')), std::string(" 連結制振の剛性") + "    12.5000000");
    EXPECT_NE(text.find(std::string(" 連結force:") + "        1.000000        2.000000"), std::string::npos) << text;
}

}  // namespace
