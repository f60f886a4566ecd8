// An arbitrary member made of one wood spring element carries its spring's
// forces: through a cyclic history past yield and through the slip its end
// forces are the forces of the same spring records driven by the wood
// spring routine alone, not the tangent of the step's start times the step;
// under a linear analysis code they stay on K1. Pulled out past both break
// points the member answers as the type-8 link spring of the same slip rule.
// An inclined RC shear spring's member carries the spring's force on v and
// w by its cosines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "structure/arbitrary/arbitrary_rc_spring.h"
#include "structure/dampers/link_springs.h"
#include "structure/model/model_records.h"
#include "structure/tests/arbitrary/arbitrary_fixture.h"

namespace {

using arbitrary_fixture::END_I;
using arbitrary_fixture::END_J;
using arbitrary_fixture::SectionedMember;
using arbitrary_fixture::WoodSpringAlone;

// The rule's values: K1, the second and third stiffnesses, the two
// strengths (slots and places 1 to 5 alike).
constexpr double K1 = 100.0, E2 = 20.0, E3 = 5.0, Q1 = 30.0, Q2 = 60.0;

// A member of one wood spring of hysteresis number h on the member's
// direction `direction`.
SectionedMember wood_member(int32_t h, int direction)
{
    return arbitrary_fixture::wood_spring_member(h, direction, {K1, E2, E3, Q1, Q2});
}

// The same spring as a member of type 8: decade 5 (slip bilinear) or 6
// (slip trilinear), direction digit 1 (y) or 2 (z).
struct Type8 {
    dyn::LinkSpringState s;
    std::array<double, 12> u{};
    int component = 2;
    Type8(int decade, int digit) : component(digit + 1)
    {
        dyn::ElementData e;
        e.NM_TYPE = 10 * decade + digit;
        const double places[] = {K1, E2, E3, Q1, Q2, 1.0e3};
        for (int k = 1; k <= 6; ++k) e.place(k) = places[k - 1];
        dyn::MemberMatrix K;
        dyn::ELEM_T8_INIT(s, e, K);
    }
    // One converged step as the damper loop takes it; the force after it.
    double step(int32_t IANAL, const std::array<double, 12>& du)
    {
        std::array<double, 12> F{}, dF{};
        const bool rule = IANAL > 8;
        if (rule) dyn::LINK_SPRING_STATE_T8(s, Vec1<const double>(u.data(), 12), Vec1<const double>(du.data(), 12));
        dyn::ELEM_FORCE_T8(s, s.values, Vec1<const double>(du.data(), 12), rule, Vec1<double>(F.data(), 12),
                           Vec1<double>(dF.data(), 12));
        for (std::size_t i = 0; i < 12; ++i) u[i] += du[i];
        return s.force(component);
    }
};

// Relative increments: out past the first break point, back through zero
// past it the other way, and a larger loop past the second; steps that do
// not fall on a break point, so that the crossings lie inside a step.
std::vector<double> cyclic_history()
{
    std::vector<double> h;
    for (int i = 0; i < 9; ++i) h.push_back(0.13);
    for (int i = 0; i < 16; ++i) h.push_back(-0.17);
    for (int i = 0; i < 22; ++i) h.push_back(0.19);
    for (int i = 0; i < 10; ++i) h.push_back(-0.23);
    return h;
}

TEST(SpringMember, WoodSpringMemberCarriesItsSpringsForcesThroughACyclicHistory)
{
    struct Case { int32_t h; int direction; int32_t IANAL; };
    const Case cases[] = {
        // Slip bilinear and slip trilinear, on a translation and a rotation.
        {23, 2, 9}, {23, 6, 9}, {24, 3, 9}, {24, 5, 9},
        // A linear code runs no rule: the member carries K1 times the
        // deformation, past the break points too.
        {24, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "number " << c.h << " direction " << c.direction << " code " << c.IANAL);
        SectionedMember a = wood_member(c.h, c.direction);
        dyn::MemberMatrix K0;
        ASSERT_EQ(a.init(K0), 0);
        EXPECT_EQ(K0(c.direction, c.direction), K1);
        WoodSpringAlone ref(a);
        const std::size_t i = static_cast<std::size_t>(c.direction - 1), j = i + 6;

        const std::vector<double> history = cyclic_history();
        std::array<double, 12> F_total{};
        double x = 0.0, peak = 0.0;
        int overshooting_steps = 0;
        std::vector<double> member_forces, reference_forces;
        for (std::size_t s = 0; s < history.size(); ++s) {
            SCOPED_TRACE(testing::Message() << "step " << s + 1);
            // The i end moves too: only the difference deforms the spring.
            std::array<double, 12> du{};
            du[i] = 0.05;
            du[j] = 0.05 + history[s];
            x += history[s];
            const std::array<double, 144> Kt = a.stiffness(c.IANAL);
            const double tangent = Kt[j + 12 * j] * history[s];
            const double before = ref.force();
            const std::array<double, 12> F = a.step(c.IANAL, du);
            const double force = ref.step(c.IANAL, a.member, c.direction, history[s]);
            if (std::abs(tangent - (force - before)) > 1e-3 * Q1) ++overshooting_steps;
            for (std::size_t k = 0; k < 12; ++k) F_total[k] += F[k];
            member_forces.push_back(F_total[j]);
            reference_forces.push_back(force);
            peak = std::max(peak, std::abs(force));
            // Only the spring's direction carries a force, equal and
            // opposite at the two ends.
            for (std::size_t k = 0; k < 12; ++k) {
                if (k == i || k == j) continue;
                EXPECT_EQ(F_total[k], 0.0) << "row " << k + 1;
            }
            EXPECT_NEAR(F_total[i], -F_total[j], 1e-12 * std::max(1.0, peak));
            if (c.IANAL <= 8) {
                EXPECT_NEAR(F_total[j], K1 * x, 1e-9 * K1 * std::abs(x) + 1e-9);
            }
        }
        for (std::size_t s = 0; s < history.size(); ++s)
            EXPECT_NEAR(member_forces[s], reference_forces[s], 1e-6 * peak) << "step " << s + 1;
        if (c.IANAL > 8) {
            // The history went past the first break point, and the starting
            // tangent would have carried other forces on some steps.
            EXPECT_GT(peak, Q1);
            EXPECT_GT(overshooting_steps, 0);
        } else {
            EXPECT_EQ(overshooting_steps, 0);
        }
    }
}

// Pulled out in steps that straddle both break points (no reversal, where
// the two springs' rules are driven alike), the member's force is the
// type-8 spring's at every step.
TEST(SpringMember, WoodSpringMemberPulledOutAnswersAsTheType8Spring)
{
    struct Case { int32_t h; int decade; int direction; };
    const Case cases[] = {{23, 5, 2}, {24, 6, 2}, {24, 6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "number " << c.h << " direction " << c.direction);
        SectionedMember a = wood_member(c.h, c.direction);
        dyn::MemberMatrix K0;
        ASSERT_EQ(a.init(K0), 0);
        Type8 ref(c.decade, c.direction - 1);
        const std::size_t j = static_cast<std::size_t>(c.direction + 5);
        double member = 0.0, peak = 0.0;
        for (int s = 1; s <= 14; ++s) {
            SCOPED_TRACE(testing::Message() << "step " << s);
            std::array<double, 12> du{};
            du[j] = 0.37;
            member += a.step(9, du)[j];
            const double force = ref.step(9, du);
            peak = std::max(peak, std::abs(force));
            EXPECT_NEAR(member, force, 1e-9 * std::max(peak, Q1));
        }
        // 14 x 0.37 reaches beyond the yield point of the bilinear rule and
        // the second break point of the trilinear one.
        EXPECT_GT(peak, c.h == 24 ? Q2 : Q1);
    }
}

// An RC spring of the inclined shear number 32 (c_y 0.6, c_z 0.8) alone
// between the member ends, driven along its line and across it (which it
// does not feel) through a cyclic history past its strength: the member's
// forces on v and w are the cosines times the force of the same records
// driven by the RC spring routine alone.
TEST(SpringMember, InclinedRcSpringMemberCarriesItsSpringsForceByItsCosines)
{
    constexpr double cy = 0.6, cz = 0.8, Qy = 2.0;
    SectionedMember a({dyn::INTERNAL_RC_SPRING}, {0.0}, {END_I, END_J}, 3.0);
    const int c = a.section(1, 1);
    a.code(c, 32);
    a.slot(c, 1) = 7.0;   // an inclined direction
    const double slots[] = {100, 10, 1, 1, Qy, 3};   // K1, K2, K3, Qc, Qy, Qu
    for (int q = 0; q < 6; ++q) a.slot(c, q + 2) = slots[q];
    a.slot(c, 12) = cz, a.slot(c, 13) = cy;
    a.slot(c, 14) = cz * cz, a.slot(c, 15) = cy * cy, a.slot(c, 16) = cy * cz;
    a.finish();
    dyn::MemberMatrix K0;
    ASSERT_EQ(a.init(K0), 0);
    std::vector<double> springs = a.fibres, states = a.states, longh = a.longh,
                        block(a.blocks.begin(), a.blocks.begin() + 12);
    dyn::RcSpringRecords alone{c, 1, Vec1<const double>(springs), Vec1<double>(block), Vec1<double>(states),
                               Vec1<double>(longh)};

    const double along[] = {0.005, 0.01, 0.05, 0.1, -0.1, -0.2, -0.1, 0.3, 0.1, -0.1, -0.15, -0.2};
    std::array<double, 12> F_total{};
    double peak = 0.0;
    std::array<int32_t, 5> words{};
    for (std::size_t s = 0; s < std::size(along); ++s) {
        SCOPED_TRACE(testing::Message() << "step " << s + 1);
        const double across = s % 2 == 0 ? 0.05 : -0.03;
        std::array<double, 12> du{};
        du[7] = cy * along[s] - cz * across;
        du[8] = cz * along[s] + cy * across;
        const std::array<double, 12> F = a.step(9, du);
        std::array<double, 6> out{};
        int32_t stiffness_switch = 0;
        dyn::RC_SPRING_STATE(0, 9, a.member, alone, Vec1<const double>(du.data(), 12), 0,
                             Vec1<int32_t>(words.data(), 5), 0, stiffness_switch, Vec1<double>(out.data(), 6));
        const double force = states[std::size_t(14 * (c - 1) + 4)];
        peak = std::max(peak, std::abs(force));
        for (std::size_t k = 0; k < 12; ++k) F_total[k] += F[k];
        EXPECT_NEAR(F_total[7], cy * force, 1e-9 * peak);
        EXPECT_NEAR(F_total[8], cz * force, 1e-9 * peak);
        EXPECT_NEAR(F_total[1], -F_total[7], 1e-12 * peak);
        EXPECT_NEAR(F_total[2], -F_total[8], 1e-12 * peak);
    }
    EXPECT_GE(peak, Qy);
}

}  // namespace
