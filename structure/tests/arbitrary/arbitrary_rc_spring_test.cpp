// The RC spring internal element: opening factors, set-up strengths of the
// worked examples, the matrix by direction, and the state update (elastic
// accumulation, springs driven by their own direction, plastic-state marks,
// the re-set under tension and under compression).
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "structure/hysteresis/fibre_records.h"
#include "structure/arbitrary/arbitrary_rc_spring.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/arbitrary/spring_series_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using members_fixture::Mat12;
using members_fixture::at;
using members_fixture::m12;

// An element of n springs: spring j's records are number j + 1 of each
// table, its history record too.
struct Element {
    std::vector<double> springs, states, histories, block = std::vector<double>(12, 0.0);
    dyn::RcSpringRecords r;
    explicit Element(int n)
        : springs(std::size_t(24 * n), 0.0), states(std::size_t(14 * n), 0.0), histories(std::size_t(16 * n), 0.0)
    {
        dyn::set_word_int(block[0], 1);
        for (int j = 0; j < n; ++j) dyn::set_word_int(states[std::size_t(14 * j)], j + 1);
        r = {1, n, Vec1<const double>(springs), Vec1<double>(block), Vec1<double>(states), Vec1<double>(histories)};
    }
    double& R(int j, int slot) { return springs[std::size_t(24 * j + slot)]; }
    double& S(int j, int slot) { return states[std::size_t(14 * j + slot)]; }
    void spring(int j, int32_t number, double direction, std::vector<double> slots)
    {
        dyn::set_word_int(R(j, 0), number);
        R(j, 1) = direction;
        for (std::size_t k = 0; k < slots.size(); ++k) R(j, int(k) + 2) = slots[k];
    }
};

TEST(OpeningReductionFactors, PolynomialAndItsSinglePrecisionInterval)
{
    const double f = static_cast<double>(0.8f);
    // r(a) worked by hand: r(0.5) = 0.3671875, r(0.4) = 0.516672,
    // r(0.8) = 0.059968.
    struct Case { double a, c, r, D; };
    const Case cases[] = {
        {0.5, 0.2, 0.3671875 * f, 0.75}, {0.0, 0.2, 1.0, 0.75},
        {0.4, 0.0, 0.516672, 1.0},         // 0.4 lies below the widened bound
        {0.8, 0.4, 0.059968 * f, 0.5},     // 0.8 lies below the widened 0.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        double r = -1, D = -1;
        dyn::OPENING_REDUCTION_FACTORS(r, c.a, D, c.c);
        EXPECT_NEAR(r, c.r, 1e-15);
        EXPECT_NEAR(D, c.D, 1e-15);
    }
    double r = 0, D = 0;
    dyn::OPENING_REDUCTION_FACTORS(r, 0.5, D, 0.2);
    EXPECT_NEAR(r, 0.2937500043772161, 1e-16);
}

TEST(DegradingTrilinearInit, WorkedExamplesOfWallAndColumn)
{
    members_fixture::Log log;
    dyn::MemberData m = members_fixture::rigid_member(3.0);
    m.member_real(3) = 0.5;
    m.member_real(4) = 0.2;
    Element e(2);
    e.spring(0, 31, 1.0, {100, 0, 0, 3, 20, 10, 0, 0, 0});
    e.spring(1, 34, 2.0, {100, -50, 0, 0.4, 20, 0, 0, 0.1, 0});
    e.S(0, 4) = 9.0;   // left over from before
    Mat12 K{};
    dyn::DEGRADING_TRILINEAR_INIT(m12(K), m, e.r);
    const double mo = 0.2937500043772161;
    EXPECT_NEAR(e.S(0, 2), 3 * mo, 1e-14);   // Qc 0.88125…
    EXPECT_NEAR(e.S(0, 3), 20 * mo, 1e-13);  // Qy 5.875…
    EXPECT_NEAR(e.S(0, 5), 10 * mo, 1e-13);  // Qu 2.9375…
    EXPECT_EQ(e.S(0, 13), 75.0);
    EXPECT_EQ(e.S(0, 7), 100.0);
    EXPECT_EQ(e.S(0, 4), 0.0);
    // Column: Qc = 0.4 x 20, K2 = K1 (Qy - Qc) / (Qy / β - Qc), Qy / β = 50.
    EXPECT_DOUBLE_EQ(e.S(1, 2), 8.0);
    EXPECT_DOUBLE_EQ(e.S(1, 3), 20.0);
    EXPECT_NEAR(e.S(1, 10), 100.0 * 12.0 / 42.0, 1e-12);
    EXPECT_EQ(dyn::word_int(e.histories[0]), -1);
    EXPECT_EQ(dyn::word_int(e.histories[16]), -1);
    // The matrix of the tangents: 100 on u and on v.
    EXPECT_EQ(at(K, 1, 1), 100.0);
    EXPECT_EQ(at(K, 1, 7), -100.0);
    EXPECT_EQ(at(K, 8, 8), 100.0);
    const std::string text = log.text();
    EXPECT_NE(text.find("壁 原点指向型初期設定"), std::string::npos);
    EXPECT_NE(text.find("柱 原点指向型初期設定"), std::string::npos);
}

TEST(RcSpringMatrix, DirectionsAddUpAndTheInclinedSpringCouplesVAndW)
{
    Element e(3);
    e.spring(0, 33, 2.0, {});
    e.spring(1, 33, 2.0, {});
    e.spring(2, 32, 7.0, {});
    e.R(2, 13) = 0.6, e.R(2, 12) = 0.8;               // c_y, c_z
    e.R(2, 15) = 0.36, e.R(2, 16) = 0.48, e.R(2, 14) = 0.64;
    e.S(0, 7) = 10, e.S(1, 7) = 5, e.S(2, 7) = 100;
    e.S(0, 12) = 1, e.S(1, 12) = 2, e.S(2, 12) = 3;
    Mat12 K{};
    dyn::RC_SPRING_MATRIX(m12(K), e.r, 0);
    EXPECT_DOUBLE_EQ(at(K, 2, 2), 15 + 36.0);
    EXPECT_DOUBLE_EQ(at(K, 2, 8), -15 - 36.0);
    EXPECT_DOUBLE_EQ(at(K, 3, 3), 64.0);
    EXPECT_DOUBLE_EQ(at(K, 2, 3), 48.0);
    EXPECT_DOUBLE_EQ(at(K, 3, 8), -48.0);
    EXPECT_DOUBLE_EQ(at(K, 9, 9), 64.0);
    Mat12 R{};
    dyn::RC_SPRING_MATRIX(m12(R), e.r, 1);
    EXPECT_DOUBLE_EQ(at(R, 2, 2), 3 + 3 * 0.36);
}

struct Step {
    std::array<double, 12> u{};
    std::array<double, 6> out{};
    std::array<int32_t, 5> words{};
    int32_t switch_word = 0;
    int run(Element& e, const dyn::MemberData& m, int IANAL, int32_t segment2 = 0, int q = 1,
            const double* axial_before = nullptr)
    {
        return dyn::RC_SPRING_STATE(segment2, IANAL, m, e.r, Vec1<const double>(u.data(), 12), q,
                                    Vec1<int32_t>(words.data(), 5), 0, switch_word, Vec1<double>(out.data(), 6),
                                    axial_before);
    }
};

TEST(RcSpringState, ElasticAnalysisAccumulatesEverySpring)
{
    const dyn::MemberData m = members_fixture::rigid_member(3.0);
    Element e(2);
    e.spring(0, 20, 1.0, {});
    e.spring(1, 38, 3.0, {});
    e.S(0, 7) = 10, e.S(1, 7) = 4;
    Step s;
    s.u[6] = 0.5, s.u[8] = -0.25, s.u[2] = 0.25;
    s.run(e, m, 7);
    EXPECT_EQ(s.out[0], 0.5);
    EXPECT_EQ(s.out[2], -0.5);
    EXPECT_EQ(e.S(0, 1), 0.5);
    EXPECT_EQ(e.S(0, 4), 5.0);
    EXPECT_EQ(e.S(1, 1), -0.5);   // its own direction, w
    EXPECT_EQ(e.S(1, 4), -2.0);
    EXPECT_EQ(e.block[9], 0.5);   // slot 9: the accumulated axial deformation
}

// A slip spring (38) in direction 3 follows w; a column spring in the same
// element that yields keeps its mark although the slip spring restarts
// the element's word every step.
TEST(RcSpringState, SpringsFollowTheirOwnDirectionAndKeepTheirMarks)
{
    const dyn::MemberData m = members_fixture::rigid_member(3.0);
    Element e(2);
    // Rule 38: K1 1, K2 100, K3 5, Uslip 0.5, Ny 40.
    e.spring(0, 38, 3.0, {1, 100, 5, 0.5, 40});
    // Column spring on u: K1 100, K2 10, K3 1, Qc 1, Qy 2, Qu 3.
    e.spring(1, 34, 1.0, {100, 10, 1, 1, 2, 3, 0, 0, 0});
    Mat12 K{};
    dyn::DEGRADING_TRILINEAR_INIT(m12(K), m, e.r);
    Step s;
    s.words[0] = 2;
    s.u[6] = 0.005;   // u: 0.5 on the column spring, below its Qc
    s.u[8] = -0.2;    // w: slip in compression, clearance 0.5 not yet closed
    s.run(e, m, 9);
    EXPECT_DOUBLE_EQ(e.S(0, 1), -0.2);   // the slip spring moved with w
    EXPECT_EQ(s.words[0], 0);            // slip state 0 clears the element's word
    s.u = {};
    s.u[6] = 0.1;     // the column spring passes Qc and Qy
    s.run(e, m, 9);
    EXPECT_GE(s.words[0], 1);            // its mark survives the slip spring
    EXPECT_NEAR(e.S(0, 1), -0.2, 1e-15); // no w increment: the slip spring stays
}

// The RC springs' rules from rest in equal steps of 0.00025, 0.0004 and
// 0.0007 out to a peak, back and to the peak again where the steps add up
// to, where the rests of the steps past a break lie below what a step's
// shares resolve (rule 33 among the rules):
// every step ends, the spring's force on the same rule called directly in
// sub-steps of 5e-7 at most, to 2e-5 of the peak (the fine path's own
// error is a sub-step's difference of tangents at a break, 5e-6 of it).
TEST(RcSpringState, RulesReturningToAPeakInShortStepsEndOnTheirLaws)
{
    using namespace slipfix;
    struct Row {
        int32_t rule;
        Places p;   // slots 2 .. 8, as the spring series' tests take them
    };
    const Row rows[] = {
        {33, {0, 0, 100, 20, 2, 10, 30}},          // K 100, 20, 2; Qc 10, Qy 30
        {34, {0, 0, 100, 20, 2, 10, 30, 33}},      // origin-oriented, Qu 33
        {35, {0, 0, 100, 20, 2, 10, 30, 15, 25}},  // asymmetric: below Qc 15, Qy 25
        {36, {0, 0, 100, 10, 10, -5, 150, 5}},     // elastic unloading
        {37, {0, 0, 100, 20, 30, 20, 10, 40}},
        {38, {0, 0, 1, 100, 5, 0.5, 40}},          // compression slip
        {39, {0, 0, 100, 5, 1, 40, 20}},           // tension slip
    };
    const dyn::MemberData m = members_fixture::rigid_member(3.0);
    for (const Row& row : rows)
        for (const Return& ret : kReturns)
            for (const double h : kShortSteps) {
                SCOPED_TRACE(testing::Message() << "rule " << row.rule << ", peak " << ret.P << " back " << ret.back
                                                << ", steps of " << h);
                const StepPath path = return_to_peak(h, ret);
                Element e(1);
                e.spring(0, row.rule, 1.0, std::vector<double>(row.p.begin() + 2, row.p.begin() + 9));
                Mat12 K{};
                dyn::DEGRADING_TRILINEAR_INIT(m12(K), m, e.r);
                const std::vector<double> law = fine_forces(seriesfix::rc_alone(row.rule, row.p), path.ends, 5e-7);
                double peak = 0.0, apart = 0.0, x = 0.0;
                for (const double F : law) peak = std::max(peak, std::abs(F));
                for (std::size_t i = 0; i < path.ends.size(); ++i) {
                    Step s;
                    s.u[6] = path.ends[i] - x;
                    x = path.ends[i];
                    s.run(e, m, 9);
                    apart = std::max(apart, std::abs(e.S(0, 4) - law[i]));
                    ASSERT_NEAR(e.S(0, 4), law[i], 2e-5 * peak) << "step " << i + 1 << " at " << x;
                }
                std::cout << "rule " << row.rule << ", peak " << ret.P << " back " << ret.back << ", steps of " << h
                          << ": apart " << apart / peak << " of the peak\n";
            }
}

TEST(RcSpringState, ReSetUnderTensionBeyondTheTensionTermLeavesNoCrackingStrength)
{
    members_fixture::Log log;
    dyn::MemberData m = members_fixture::rigid_member(3.0);
    m.state_block(1) = 5.0;   // i-end axial force 5 in tension: N = -5
    Element e(1);
    // Wall spring 31 with axial coefficient 0.1 and tension term 2.
    e.spring(0, 31, 1.0, {100, 10, 1, 0.5, 20, 2, 0, 0.1, 2});
    Mat12 K{};
    dyn::DEGRADING_TRILINEAR_INIT(m12(K), m, e.r);
    Step s;
    s.run(e, m, 9, 1);
    EXPECT_EQ(e.S(0, 2), 0.0);
    EXPECT_DOUBLE_EQ(e.S(0, 3), 0.1 * -5 + 20);
    EXPECT_EQ(e.S(0, 6), -5.0);
    EXPECT_NE(log.text().find("壁用モデル原点指向型再設定"), std::string::npos);
}

// The re-set under a compression N = 30 (the member's i-end force -30,
// tension positive), worked by hand: √(s10 (N + s10)) = √(2 x 32) = 8.
TEST(RcSpringState, ReSetUnderCompressionByHand)
{
    const double mo = 0.2937500043772161;   // the opening factor of a = 0.5
    struct Case {
        const char* what;
        int32_t number;
        double a;
        std::vector<double> slots;
        double Qc, Qy, Qu;
    };
    const Case cases[] = {
        {"column, tension term 2", 34, 0.0, {100, 10, 1, 0.5, 20, 1.5, 0, 0.1, 2}, 0.5 * 8, 23, 1.5 * 23},
        {"column, no tension term", 34, 0.0, {100, 10, 1, 0.5, 20, 1.5, 0, 0.1, 0}, 0.5 * 23, 23, 1.5 * 23},
        {"wall, opening a = 0.5", 31, 0.5, {100, 10, 1, 0.5, 20, 1.5, 0, 0.1, 2}, mo * 0.5 * 8, mo * 23,
         1.5 * mo * 23},
        // Qy = s9 N (1 - s10 N) + s6 = 3 x 0.97 + 20; Qc = s7 N + s5.
        {"degrading trilinear", 33, 0.0, {100, 10, 1, 2, 20, 0.05, 0, 0.1, 0.001}, 0.05 * 30 + 2, 22.91, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        members_fixture::Log log;
        dyn::MemberData m = members_fixture::rigid_member(3.0);
        m.member_real(3) = c.a;
        m.state_block(1) = -30.0;
        Element e(1);
        e.spring(0, c.number, 2.0, c.slots);
        Mat12 K{};
        dyn::DEGRADING_TRILINEAR_INIT(m12(K), m, e.r);
        Step s;
        s.run(e, m, 9, 1);
        EXPECT_EQ(e.S(0, 6), 30.0);
        EXPECT_NEAR(e.S(0, 2), c.Qc, 1e-13);
        EXPECT_NEAR(e.S(0, 3), c.Qy, 1e-13);
        if (c.number != 33) {
            EXPECT_NEAR(e.S(0, 5), c.Qu, 1e-13);
            EXPECT_EQ(e.S(0, 10), 10.0);   // a positive K2 is kept
        }
    }
}

// The step that opens the second segment has already advanced the
// member's force by its own prediction (here to 45 in compression); the
// re-set takes the 30 the first segment ended with, as the case above.
TEST(RcSpringState, ReSetTakesTheForceTheLastStepEndedWith)
{
    members_fixture::Log log;
    dyn::MemberData m = members_fixture::rigid_member(3.0);
    m.state_block(1) = -45.0;
    const double before = -30.0;
    Element e(1);
    e.spring(0, 34, 2.0, {100, 10, 1, 0.5, 20, 1.5, 0, 0.1, 2});
    Mat12 K{};
    dyn::DEGRADING_TRILINEAR_INIT(m12(K), m, e.r);
    Step s;
    s.run(e, m, 9, 1, 1, &before);
    EXPECT_EQ(e.S(0, 6), 30.0);
    EXPECT_NEAR(e.S(0, 2), 0.5 * 8, 1e-13);   // √(2 x 32) = 8
    EXPECT_NEAR(e.S(0, 3), 23.0, 1e-13);      // 0.1 x 30 + 20
}

TEST(RcSpringRecords, RecordsOutsideTheirTablesAreFound)
{
    Element e(2);
    EXPECT_TRUE(dyn::rc_spring_records_valid(e.r));
    Element late(2);
    dyn::set_word_int(late.states[14], 3);   // a history record beyond the table
    EXPECT_FALSE(dyn::rc_spring_records_valid(late.r));
    Element short_block(1);
    short_block.r.block = Vec1<double>(short_block.block.data(), 4);
    EXPECT_FALSE(dyn::rc_spring_records_valid(short_block.r));
}

}  // namespace
