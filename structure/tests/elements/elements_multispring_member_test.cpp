// Multi-spring members of types 13 and 14: zero-length spring sections in
// series with two elastic halves of the clear length. Axial stiffness and
// torsion in closed form; stiff springs give the elastic beam; a step's end
// forces are the iteration matrix times the end increments.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/elements/multispring_member.h"
#include "structure/casefiles/output_codes.h"
#include "structure/tests/elements/elements_chain_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using chain_fixture::ChainMember;
using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

void init(int type, ChainMember& c, Mat12& K, int& status)
{
    if (type == 13) dyn::INIT_ELEMENT_T13(c.types, c.member, c.element, m12(K), c.sections(), c.words, status);
    else dyn::INIT_ELEMENT_T14(c.types, c.member, c.element, m12(K), c.sections(), c.words, status);
}

void tangent(int type, int IANAL, ChainMember& c, Mat12& K, int& status)
{
    if (type == 13) dyn::ELEMENT_STIFFNESS_T13(IANAL, c.types, c.member, c.element, m12(K), status, c.sections(), c.words);
    else dyn::ELEMENT_STIFFNESS_T14(IANAL, c.types, c.member, c.element, m12(K), status, c.sections(), c.words);
}

void update(int type, int IANAL, ChainMember& c, std::array<double, 12>& du, std::array<double, 12>& dF, int& status)
{
    const dyn::ControlRecord control;
    if (type == 13)
        dyn::UPDATE_STATE_T13(control, IANAL, 1, c.types, c.member, c.element, c.sections(), c.words,
                              Vec1<double>(du.data(), 12), Vec1<double>(dF.data(), 12), status);
    else
        dyn::UPDATE_STATE_T14(control, IANAL, 1, c.types, c.member, c.element, c.sections(), c.words,
                              Vec1<double>(du.data(), 12), Vec1<double>(dF.data(), 12), status);
}

TEST(MultiSpringMember, AxialSeriesAndTorsion)
{
    for (const int type : {13, 14}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        ChainMember c(type);
        Mat12 K{};
        int status = -1;
        init(type, c, K, status);
        ASSERT_EQ(status, 0);
        const double L = c.member.length, E = c.element.E;
        const double kN = E * c.A;   // Σ E A of a spring section (zero length)
        const int sections = type == 13 ? 2 : 3;
        const double axial = 1.0 / (sections / kN + L / (E * c.A));
        EXPECT_NEAR(at(K, 1, 1), axial, 1e-10 * axial);
        EXPECT_NEAR(at(K, 1, 7), -axial, 1e-10 * axial);
        // The sections carry no torsion: it passes through the tied freedoms.
        const double GJ = c.element.G * c.element.RIX;
        EXPECT_NEAR(at(K, 4, 4), GJ / L, 1e-10 * GJ / L);
    }
}

// Springs a million times stiffer than the segments: the beam of the clear
// length.
TEST(MultiSpringMember, StiffSpringsGiveTheElasticBeam)
{
    for (const int type : {13, 14}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        chain_fixture::Law law;
        law.E1 = 2.0e11;
        ChainMember c(type, law);
        c.element.E = 2.0e5;
        Mat12 K{};
        int status = -1;
        init(type, c, K, status);
        ASSERT_EQ(status, 0);
        const double E = c.element.E;
        const Mat12 ref = chain_fixture::beam(c.member.length, E * c.A, c.element.G * c.element.RIX, E * c.Iy, E * c.Iz);
        const double scale = chain_fixture::largest(ref);
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 12; ++i) EXPECT_NEAR(at(K, i, j), at(ref, i, j), 1e-5 * scale) << i << "," << j;
    }
}

// After a step the member's end forces are on its springs' law: the axial
// force its ends carry is each section's Σ σ A (the chain in series
// balances them), in the first step, which yields the springs, as in the
// second, which unloads them; the iteration matrix times the increments
// overshoots the yielding step. Every iteration of the next step forms the
// same matrix.
TEST(MultiSpringMember, StepForcesFollowTheSpringsLaw)
{
    for (const int type : {13, 14}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        chain_fixture::Law law;
        law.fy = 100.0;
        ChainMember c(type, law);
        Mat12 K0{};
        int status = -1;
        init(type, c, K0, status);
        ASSERT_EQ(status, 0);
        const std::array<double, 12> steps[] = {
            {0.0, 1e-4, -2e-4, 1e-5, 3e-4, -1e-4, 6e-3, -1e-4, 2e-4, 0.0, -2e-4, 1e-4},
            {0.0, 2e-4, 1e-4, -1e-5, -1e-4, 2e-4, -2e-3, 1e-4, -1e-4, 1e-5, 2e-4, -1e-4}};
        // The springs' Σ σ A of section slot e.
        auto axial = [&](int e) {
            const int first = c.entries[static_cast<std::size_t>(2 * e - 2)];
            const int n = c.entries[static_cast<std::size_t>(2 * e - 1)];
            double N = 0.0;
            for (int f = first; f < first + n; ++f)
                N += dyn::fibre_slot(c.s.F(), f, 12) * dyn::state_word(c.s.S(), f, 4);
            return N;
        };
        const int sections = type == 13 ? 2 : 3;
        std::array<double, 12> F{};
        bool first = true;
        for (const auto& step : steps) {
            Mat12 K{};
            tangent(type, 9, c, K, status);
            ASSERT_EQ(status, 0);
            Mat12 again{};
            tangent(type, 9, c, again, status);
            EXPECT_EQ(K, again);
            std::array<double, 12> du = step, dF{};
            update(type, 9, c, du, dF, status);
            ASSERT_EQ(status, 0);
            const double scale = chain_fixture::largest(K) * 6e-3;
            for (std::size_t r = 0; r < 12; ++r) F[r] += dF[r];
            for (int e = 1; e <= sections; ++e) EXPECT_NEAR(F[6], axial(e), 1e-9 * scale) << "section " << e;
            EXPECT_NEAR(F[0], -F[6], 1e-9 * scale);
            double tangent_axial = 0.0;
            for (int q = 1; q <= 12; ++q) tangent_axial += at(K, 7, q) * step[static_cast<std::size_t>(q - 1)];
            if (first) {
                EXPECT_GT(std::abs(dF[6] - tangent_axial), 1e-3 * scale);
            }
            // The first step's stretch yields the springs; the second unloads them.
            EXPECT_EQ(c.words.section_state(1) != 0, first);
            first = false;
        }
        // The first sub-element is the i-end section: its axial force is the
        // springs' Σ σ A.
        EXPECT_REAL_NEAR(c.words.seg_axial_force(1), axial(1), 1e-9);
    }
}

TEST(MultiSpringMember, SectionWithoutSpringsRefused)
{
    ChainMember c(14);
    c.entries[5] = 0;   // the centre section has no springs
    Mat12 K{};
    int status = -1;
    members_fixture::Log log;
    init(14, c, K, status);
    EXPECT_EQ(status, dyn::CODE_SECTION_AREA);
    EXPECT_NE(log.text().find("エラー"), std::string::npos);
}

}  // namespace
