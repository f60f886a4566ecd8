// Fibre members of types 11 and 12: at small amplitude the chain is the
// elastic beam (matrix and step response); past yield its tangent follows
// the fibres' second modulus in series with the elastic segments.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/elements/fibre_member.h"
#include "structure/casefiles/output_codes.h"
#include "structure/tests/elements/elements_chain_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using chain_fixture::ChainMember;
using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

// Body lengths of the chains: the sub-element fractions are single-precision
// constants (0.03, 0.47 / 0.03, 0.455) widened to double.
constexpr double F03 = 0.029999999329447746, F47 = 0.4699999988079071, F455 = 0.45500001311302185;
double body(int type) { return type == 11 ? 2 * F03 + 2 * F47 : 3 * F03 + 2 * F455; }

void init(int type, ChainMember& c, Mat12& K, int& status)
{
    const dyn::ControlRecord control;
    if (type == 11) dyn::INIT_ELEMENT_T11(control, c.types, c.member, c.element, m12(K), c.sections(), c.words, status);
    else dyn::INIT_ELEMENT_T12(control, c.types, c.member, c.element, m12(K), c.sections(), c.words, status);
}

void tangent(int type, int source, int IANAL, ChainMember& c, Mat12& K, int& status)
{
    const dyn::ControlRecord control;
    if (type == 11)
        dyn::ELEMENT_STIFFNESS_T11(source, control, IANAL, c.types, c.member, c.element, m12(K), status, c.sections(),
                                   c.words);
    else
        dyn::ELEMENT_STIFFNESS_T12(source, control, IANAL, c.types, c.member, c.element, m12(K), status, c.sections(),
                                   c.words);
}

void update(int type, int IANAL, ChainMember& c, std::array<double, 12>& du, std::array<double, 12>& dF,
            int& changed, int& status)
{
    dyn::ControlRecord control;
    control.IANAL = IANAL;
    if (type == 11)
        dyn::UPDATE_STATE_T11(control, IANAL, 1, c.types, c.member, c.element, c.sections(), c.words,
                              Vec1<double>(du.data(), 12), Vec1<double>(dF.data(), 12), changed, status);
    else
        dyn::UPDATE_STATE_T12(control, IANAL, 1, c.types, c.member, c.element, c.sections(), c.words,
                              Vec1<double>(du.data(), 12), Vec1<double>(dF.data(), 12), changed, status);
}

TEST(FibreMember, SmallAmplitudeIsTheElasticBeam)
{
    for (const int type : {11, 12}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        ChainMember c(type);
        Mat12 K{};
        int status = -1;
        init(type, c, K, status);
        ASSERT_EQ(status, 0);
        const double Lb = body(type) * c.member.length;
        const Mat12 ref = chain_fixture::beam(Lb, c.element.E * c.A, c.element.G * c.element.RIX,
                                              c.element.E * c.Iy, c.element.E * c.Iz);
        const double scale = chain_fixture::largest(ref);
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 12; ++i) EXPECT_NEAR(at(K, i, j), at(ref, i, j), 1e-9 * scale) << i << "," << j;

        // Before any step the iteration matrix is the set-up matrix.
        Mat12 T{};
        tangent(type, 0, 9, c, T, status);
        ASSERT_EQ(status, 0);
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(T[k], K[k], 1e-12 * scale);

        // Two elastic steps: the end forces follow the beam matrix, the
        // fibres' stresses E0 times their strains, and the chain's inner
        // nodes stay in equilibrium.
        const std::array<double, 12> steps[] = {
            {1e-5, 2e-5, -1e-5, 3e-6, 2e-6, -4e-6, -2e-5, 1e-5, 3e-5, -1e-6, 5e-6, 1e-6},
            {-3e-5, 1e-5, 2e-5, 1e-6, -3e-6, 2e-6, 1e-5, -2e-5, 1e-5, 2e-6, 1e-6, -3e-6}};
        for (const auto& step : steps) {
            std::array<double, 12> du = step, dF{};
            int changed = 0;
            update(type, 9, c, du, dF, changed, status);
            ASSERT_EQ(status, 0);
            EXPECT_EQ(changed, 0);
            for (int r = 1; r <= 12; ++r) {
                double ref_f = 0.0;
                for (int q = 1; q <= 12; ++q) ref_f += at(ref, r, q) * step[static_cast<std::size_t>(q - 1)];
                EXPECT_NEAR(dF[static_cast<std::size_t>(r - 1)], ref_f, 1e-8 * scale * 1e-4) << r;
            }
        }
        const Vec1<double> residual = c.residual(type == 11 ? 30 : 36);
        for (std::size_t r = 1; r <= residual.size(); ++r) EXPECT_NEAR(residual(r), 0.0, 1e-9);
        // Every fibre follows its elastic law.
        const double strain = dyn::state_word(c.s.S(), 1, 1), stress = dyn::state_word(c.s.S(), 1, 4);
        EXPECT_REAL_NEAR_ABS(stress, c.element.E * strain, 1e-9, 1e-12);
        EXPECT_NE(strain, 0.0);
        EXPECT_EQ(c.words.section_state(1), 0);
    }
}

// Pure stretch far past yield: every fibre moves to the second modulus, so
// the sections' axial stiffness is E2 A in series with the elastic segments.
TEST(FibreMember, YieldingColumnLosesTangentStiffness)
{
    for (const int type : {11, 12}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        chain_fixture::Law law;
        law.fy = 200.0;   // yield strain 1e-3
        ChainMember c(type, law);
        Mat12 K0{};
        int status = -1;
        init(type, c, K0, status);
        ASSERT_EQ(status, 0);
        const double L = c.member.length;
        std::array<double, 12> du{}, dF{};
        du[6] = 5.0e-3 * L;   // j end: mean strain 5e-3, five times the yield strain
        int changed = 0;
        update(type, 9, c, du, dF, changed, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(changed, 0);   // code 1 never asks for a new matrix
        for (int f = 1; f <= 24; ++f) EXPECT_DOUBLE_EQ(dyn::state_word(c.s.S(), f, 7), law.E2) << f;
        EXPECT_EQ(c.words.section_state(1), 2);
        EXPECT_EQ(c.words.section_state(2), 2);
        Mat12 K{};
        tangent(type, 0, 9, c, K, status);
        ASSERT_EQ(status, 0);
        const int n_sections = type == 11 ? 2 : 3;
        const double segments = type == 11 ? 2 * F47 : 2 * F455;
        const double flexibility = n_sections * F03 * L / (law.E2 * c.A) + segments * L / (law.E1 * c.A);
        EXPECT_NEAR(at(K, 1, 1), 1.0 / flexibility, 1e-9 / flexibility);
        EXPECT_LT(at(K, 1, 1), 0.5 * at(K0, 1, 1));
        EXPECT_LT(at(K, 2, 2), at(K0, 2, 2));
        EXPECT_LT(at(K, 6, 6), at(K0, 6, 6));
        // From the update moduli (the changed-member path) the same here.
        Mat12 K1{};
        tangent(type, 1, 9, c, K1, status);
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(K1[k], K[k], 1e-9 * std::abs(at(K0, 1, 1)));
    }
}

// Columns swaying through yield in both planes and back, with some
// stretch: each increment takes many fibres across a yield or a reversal,
// so that the chain's internal Newton meets a kink at almost every step.
// The internal nodes must end in balance with what the fibres carry, and
// the end forces be a function of the increment: one ulp more on every
// term moves them by rounding, not by the per cents an iteration stopped
// short of balance leaves (the dynamic core's iteration on the laws
// compares the members' forces from one trial displacement to the next).
TEST(FibreMember, SwayThroughYieldEndsInBalanceWhateverTheRounding)
{
    // Random walks of six steps on a 4 m member: sways of up to 0.2 m and
    // rotations of up to 0.05 per step, far past the fibres' yield strain
    // of 1e-3, and stretch or shortening of up to 0.04 m.
    std::mt19937 draw(2027);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int walk = 0; walk < 60; ++walk) {
        SCOPED_TRACE(testing::Message() << "walk " << walk);
        chain_fixture::Law law;
        law.fy = 200.0;
        ChainMember c(12, law);
        Mat12 K0{};
        int status = -1;
        init(12, c, K0, status);
        ASSERT_EQ(status, 0);
        const double L = c.member.length;
        std::array<double, 12> du{}, dF{};
        int changed = 0;
        for (int step = 0; step < 6; ++step) {
            for (int j = 0; j < 12; ++j) du[static_cast<std::size_t>(j)] = unit(draw) * (j % 6 < 3 ? 0.05 * L : 0.05);
            du[0] = du[3] = du[9] = 0.0;   // no torsion; the stretch at j only
            du[6] = unit(draw) * 0.01 * L;
            if (step == 5) break;
            update(12, 9, c, du, dF, changed, status);
            ASSERT_EQ(status, 0) << step;
        }
        ChainMember nudged = c;
        std::array<double, 12> du_nudged = du, dF_nudged{};
        for (double& x : du_nudged) x = std::nextafter(x, x < 0.0 ? -1.0 : 1.0);
        update(12, 9, c, du, dF, changed, status);
        ASSERT_EQ(status, 0);
        update(12, 9, nudged, du_nudged, dF_nudged, changed, status);
        ASSERT_EQ(status, 0);
        // The scale of the end forces, as the iterations take it.
        double force = 1.0;
        for (const double f : dF) force = std::max(force, std::abs(f));
        // The iterations stop at 1e-10 of that scale or at the
        // rounding of the internal sums (1e-12 of the stiffest term, some
        // 1e6 here, times the largest increment, 0.2), whichever is larger.
        for (ChainMember* m : {&c, &nudged}) {
            const Vec1<double> residual = m->residual(36);
            for (std::size_t r = 1; r <= residual.size(); ++r) ASSERT_LE(std::abs(residual(r)), 1e-6) << r;
        }
        for (std::size_t j = 0; j < 12; ++j) ASSERT_NEAR(dF_nudged[j], dF[j], 1e-9 * force) << j + 1;
    }
}

// Under 7 and 8, or for a member kept elastic, the fibres never yield.
TEST(FibreMember, ElasticRunsKeepTheInitialModulus)
{
    struct Case { int IANAL; int32_t elastic_marker; };
    const Case cases[] = {{7, 0}, {8, 0}, {9, -1}};
    for (const Case& k : cases) {
        chain_fixture::Law law;
        law.fy = 200.0;
        ChainMember c(11, law);
        c.member.member_code(5) = k.elastic_marker;
        Mat12 K0{};
        int status = -1;
        init(11, c, K0, status);
        std::array<double, 12> du{}, dF{};
        du[6] = 5.0e-3 * c.member.length;
        int changed = 0;
        update(11, k.IANAL, c, du, dF, changed, status);
        ASSERT_EQ(status, 0);
        EXPECT_DOUBLE_EQ(dyn::state_word(c.s.S(), 1, 7), law.E1) << k.IANAL;
        EXPECT_EQ(c.words.section_state(1), 0);
    }
}

// A section whose fibres have no area is refused at set-up: its mean shear
// modulus would be 0/0.
TEST(FibreMember, EmptySectionRefused)
{
    ChainMember c(11);
    c.entries[3] = 0;   // no fibres at the j end
    Mat12 K{};
    K.fill(3.0);
    int status = -1;
    members_fixture::Log log;
    init(11, c, K, status);
    EXPECT_EQ(status, dyn::CODE_SECTION_AREA);
    for (double v : K) EXPECT_EQ(v, 0.0);
}

// A chain length the division has no table for is refused, not overrun.
TEST(FibreMember, UntabledChainLengthRefused)
{
    ChainMember c(12);
    c.types.segment_count(12) = 9;
    Mat12 K{};
    int status = -1;
    init(12, c, K, status);
    EXPECT_EQ(status, dyn::CODE_MEMBER_CHAIN);
}

}  // namespace
