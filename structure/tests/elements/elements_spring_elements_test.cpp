// Set-up and iteration matrices of the shear spring, truss and cable
// elements: the terms each rule code puts where, the stiffness of a
// string under tension, and the plain and elasto-plastic end forces.
#include <gtest/gtest.h>

#include <vector>

#include "structure/elements/spring_elements.h"

namespace {

using dyn::ElementData;
using dyn::MemberData;
using dyn::MemberMatrix;
using dyn::SpringElementState;

MemberData member(double length, double rigid_i = 0.0, double rigid_j = 0.0)
{
    MemberData m;
    m.length = length;
    m.rigid_i = rigid_i;
    m.rigid_j = rigid_j;
    return m;
}

// Every term of K outside the translations of the listed freedoms is 0.
void expect_only_translations(const MemberMatrix& K)
{
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            if ((r - 1) % 6 >= 3 || (c - 1) % 6 >= 3) {
                EXPECT_EQ(K(r, c), 0.0) << r << "," << c;
            }
}

TEST(ShearSpring, SetUpTermsByRuleCode)
{
    // k_s 10 (place 1), k_a 500 (place 6), member length 4.
    struct Case { int32_t code; double ky, kz; int32_t state; bool set; };
    const Case cases[] = {
        {1, 10, 10, 0, true},   {-9, 10, 10, 0, true},  {4, 10, 10, 0, true},
        {11, 40, 40, 0, true},  {12, 2.5, 2.5, 0, true},                      // k_s L, k_s / L
        {21, 10, 0, 0, true},   {34, 0, 10, 0, true},
        {7, 10, 10, -1, true},  {27, 10, 0, -1, true},  {37, 0, 10, -1, true},  // the rule-7 start
        {45, 0, 0, 0, false},   {-10, 0, 0, 0, false},                        // no shear springs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ElementData e;
        e.E = 10.0;
        e.RIZ = 500.0;
        e.NM_TYPE = c.code;
        SpringElementState s;
        s.spring.tangent(1) = s.spring.tangent(2) = 99.0;   // kept where no shear spring is set up
        MemberMatrix K;
        dyn::INIT_ELEMENT_T02(member(4.0), e, s, K);
        EXPECT_EQ(K(1, 1), 500.0);
        EXPECT_EQ(K(1, 7), -500.0);
        EXPECT_EQ(K(2, 2), c.ky);
        EXPECT_EQ(K(8, 2), -c.ky);
        EXPECT_EQ(K(3, 3), c.kz);
        EXPECT_EQ(K(9, 9), c.kz);
        EXPECT_EQ(K(2, 3), 0.0);
        expect_only_translations(K);
        EXPECT_EQ(s.spring.tangent(1), c.set ? c.ky : 99.0);
        EXPECT_EQ(s.spring.tangent(2), c.set ? c.kz : 99.0);
        EXPECT_EQ(s.spring.state(1), c.state);
    }
}

TEST(ShearSpring, PreviousAndIncrementVectorsOfBothForms)
{
    ElementData e;
    e.RIZ = 100.0;
    std::vector<double> du(12, 0.0);
    du[6] = 0.01;   // elongation
    du[7] = 0.2;    // shear y
    du[8] = -0.1;   // shear z
    for (int32_t code : {1, 5, 37}) {
        for (bool plastic : {false, true}) {
            SCOPED_TRACE(testing::Message() << code << " " << plastic);
            e.NM_TYPE = code;
            SpringElementState s;
            s.spring.axial_force = 3.0;
            s.spring.force(1) = 1.0;
            s.spring.force(2) = -2.0;
            s.spring.tangent(1) = 10.0;
            s.spring.tangent(2) = 20.0;
            std::vector<double> P(12), dF(12);
            dyn::ELEMENT_FORCES_T02(s, e, Vec1<const double>(du), plastic, Vec1<double>(P), Vec1<double>(dF));
            EXPECT_EQ(P[0], -3.0);
            EXPECT_EQ(P[6], 3.0);
            EXPECT_EQ(dF[6], 1.0);
            EXPECT_EQ(s.spring.axial_force, 4.0);
            const bool by_rule = plastic && code != 1;   // slip-type codes set their own shear forces
            EXPECT_EQ(P[7], by_rule ? 0.0 : 1.0);
            EXPECT_EQ(dF[7], by_rule ? 0.0 : 2.0);
            EXPECT_EQ(dF[8], by_rule ? 0.0 : -2.0);
            EXPECT_EQ(dF[1], -dF[7]);
            EXPECT_EQ(s.spring.force(1), by_rule ? 1.0 : 3.0);
            EXPECT_EQ(s.spring.force(2), by_rule ? -2.0 : -4.0);
        }
    }
}

TEST(Truss, AxialStiffnessOverTheClearLengthAndItsTensionStiffness)
{
    ElementData e;
    e.E = 2000.0;
    e.A = 5.0;
    SpringElementState s;
    MemberMatrix K;
    const MemberData m = member(120.0, 10.0, 10.0);   // L' = 100
    dyn::INIT_ELEMENT_T03(m, e, s, K);
    EXPECT_EQ(K(1, 1), 100.0);
    EXPECT_EQ(K(7, 1), -100.0);
    expect_only_translations(K);
    EXPECT_EQ(s.axial_k, 100.0);
    // A straight string under tension N: lateral stiffness N / L', axial k.
    std::vector<double> D(12, 0.0);
    dyn::ELEMENT_STIFFNESS_T03_NL(50.0, Vec1<const double>(D), m, s, K);
    EXPECT_EQ(K(1, 1), 100.0);
    EXPECT_EQ(K(2, 2), 0.5);
    EXPECT_EQ(K(3, 9), -0.5);
    EXPECT_EQ(K(1, 2), 0.0);
    // Turned by the chord (by = 0.01): the axial stiffness follows the chord.
    D[7] = 1.0;
    dyn::ELEMENT_STIFFNESS_T03_NL(0.0, Vec1<const double>(D), m, s, K);
    EXPECT_NEAR(K(1, 2), 1.0, 1e-15);
    EXPECT_NEAR(K(2, 2), 0.01, 1e-15);
    EXPECT_NEAR(K(2, 8), -0.01, 1e-15);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(K(r, c), K(c, r));
}

TEST(Truss, ElongationAccumulatesWithoutARuleBelowCode9AndWhenKeptElastic)
{
    ElementData e;
    e.E = 2000.0;
    e.A = 5.0;
    e.NM_TYPE = 5;
    std::vector<double> du(12, 0.0), D(12, 0.0);
    du[6] = 0.02;
    du[7] = 0.5;    // lateral increment, with the chord 2 at the start
    D[7] = 2.0;
    struct Case { int32_t IANAL; int32_t keep; double elongation; };
    const Case cases[] = {{7, 1, 0.02}, {8, 1, 0.02 + 0.5 * 2.0 / 100.0}, {9, -1, 0.02}};
    for (const Case& c : cases) {
        MemberData m = member(100.0);
        m.member_code(5) = c.keep;
        SpringElementState s;
        MemberMatrix K;
        dyn::INIT_ELEMENT_T03(m, e, s, K);
        dyn::UPDATE_STATE_T03(m, e, s, Vec1<const double>(du), Vec1<const double>(D), c.IANAL);
        EXPECT_NEAR(s.elongation, c.elongation, 1e-15) << c.IANAL;
        EXPECT_EQ(s.rule_state, -1);   // the rule never ran
    }
}

TEST(Cable, SetUpAndForces)
{
    ElementData e;
    e.E = 1000.0;
    e.G = 10.0;
    e.A = 2.0;
    SpringElementState s;
    MemberMatrix K;
    MemberData m = member(20.0);
    dyn::INIT_ELEMENT_T04(m, e, s, K);
    EXPECT_EQ(K(1, 1), 100.0);
    EXPECT_EQ(s.cable_k2, 1.0);
    EXPECT_EQ(s.rule_state, -1);
    std::vector<double> du(12, 0.0);
    du[0] = -0.01;
    du[6] = 0.02;
    double energy = 1.0;
    m.state_block(1) = m.state_block(7) = 4.0;
    dyn::ELEMENT_FORCES_T04(m, s, Vec1<const double>(du), energy);
    EXPECT_NEAR(m.state_block(1), 7.0, 1e-14);
    EXPECT_EQ(m.state_block(7), m.state_block(1));
    EXPECT_NEAR(energy, 1.0 + (4.0 + 1.5) * 0.03, 1e-15);
}

}  // namespace
