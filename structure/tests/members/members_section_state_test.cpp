// Section state after a step: classification tables, and a bilinear fibre
// section bent beyond yield against the closed-form elasto-plastic moment of
// a rectangle, M = My (3/2)(1 - (κy/κ)²/3).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/members/member_words.h"
#include "structure/members/section_fibre.h"
#include "structure/members/section_state.h"
#include "structure/members/subelement_matrices.h"
#include "structure/tests/members/members_fixture.h"
#include "structure/tests/members/members_section_fixture.h"

namespace {

using section_fixture::Sections;

TEST(SectionStateCode, FibreSectionTable)
{
    struct Case { int yielded, n; bool concrete, failed; int32_t before, after; };
    const Case cases[] = {
        {4, 5, false, false, 0, 2},    // exactly 80 %
        {3, 4, false, false, 0, 1},
        {0, 4, false, false, 2, 0},    // set afresh
        {1, 13, false, false, 0, 1},   // one code-15 fibre in state 2 counts once
        {13, 13, false, false, 0, 2},
        {0, 0, false, false, 1, 0},    // a section without fibres records none
        {0, 5, true, true, 0, 12},     // concrete fails
        {1, 5, true, false, 12, 13},   // then steel yields
        {0, 5, true, false, 13, 13},   // final
        {2, 5, true, false, 0, 11},
        {0, 5, true, true, 11, 13},
        {0, 5, true, false, 11, 11},   // nothing new keeps the code
        {3, 5, true, true, 0, 13},
    };
    for (const Case& c : cases) {
        dyn::SectionStep st;
        st.yielded = c.yielded;
        st.concrete = c.concrete;
        st.concrete_failed = c.failed;
        int32_t code = c.before;
        dyn::classify_fibre_section(code, st, c.n);
        EXPECT_EQ(code, c.after) << c.yielded << "/" << c.n << " before " << c.before;
    }
}

TEST(SectionStateCode, SpringSectionTable)
{
    struct Case { int yielded; bool concrete, failed; int32_t before, after; };
    const Case cases[] = {
        {1, true, true, 0, 3},    // a yielded spring and a failed code-3 spring
        {2, true, false, 0, 2},   // two yielded springs alone
        {1, true, false, 0, 1},
        {1, true, false, 1, 1},
        {0, true, true, 1, 3},    // a different combination gives 3
        {0, true, false, 2, 2},
        {5, true, false, 0, 3},   // many yielded springs: the top of the combination
        {7, true, true, 1, 3},
        {4, false, false, 3, 2},  // 4 of 5, no code-3 spring ran
    };
    for (const Case& c : cases) {
        dyn::SectionStep st;
        st.yielded = c.yielded;
        st.concrete = c.concrete;
        st.concrete_failed = c.failed;
        int32_t code = c.before;
        dyn::classify_spring_section(code, st, 5);
        EXPECT_EQ(code, c.after) << c.yielded << " before " << c.before;
    }
}

TEST(SectionStateCode, YieldedFibresByCode)
{
    struct Case { int32_t code, s; double g, p6; bool yielded; };
    const Case cases[] = {
        {1, 0, 0, 0, false}, {1, 2, 0, 0, true}, {12, 1, 0, 0, true}, {2, 3, 0, 0, false}, {2, 4, 0, 0, true},
        {3, 7, 0, 0, false}, {4, 0, -0.01, -0.002, true}, {4, 0, 0.0, -0.002, false}, {4, 3, 0, 0, false},
        {4, 1, 0, 0, true}, {7, 5, 0, 0, true}, {7, 6, 0, 0, false}, {8, 7, 0, 0, true}, {8, 3, 0, 0, false},
        {15, 2, 0, 0, true}, {17, 2, 0, 0, true}, {15, 1, 0, 0, false}, {16, 8, 0, 0, true}, {16, 3, 0, 0, false},
        {9, 2, 0, 0, false}, {20, 1, 0, 0, false}, {44, 1, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dyn::fibre_counts_as_yielded(c.code, c.s, c.g, c.p6), c.yielded) << c.code << " state " << c.s;
}

// A rectangle b x h of bilinear fibres (E, no hardening, fy) in one type-11
// section slot, set up.
struct BentSection {
    Sections s;
    std::vector<int32_t> entries;
    std::vector<double> record = std::vector<double>(96, 0.0);
    dyn::MemberData member = members_fixture::rigid_member(1.0);
    dyn::MemberModelWords words;
    dyn::ControlRecord control;
    static constexpr double E = 200.0, fy = 0.4, b = 0.2, h = 0.5;
    int n = 0;
    explicit BentSection(int ny)
    {
        const int F = s.rectangle(1, E, 80.0, b, h, ny, 1);
        n = ny;
        for (int f = F; f < F + n; ++f) dyn::fibre_slot(s.F(), f, 4) = fy;
        entries = {F, n, F, n};
        Vec1<double> rec(record);
        section_fixture::set_slot_index(dyn::section_slot(rec, 1), F);
        int status = 0;
        dyn::FIBRE_SECTION_INIT(s.F(), F, n, dyn::section_slot(rec, 1), s.S(), s.histories(), status);
    }
    void step(int IANAL, const std::vector<double>& d, double L = 1.0)
    {
        int notify = 0;
        dyn::FIBRE_STATE_T11(control, 1, IANAL, 0, 1, L, member, words, dyn::ElementData{},
                             Vec1<const int32_t>(entries), s.F(), Vec1<double>(record), s.S(), s.histories(),
                             Vec1<const double>(d), 0, notify);
    }
    double moment()
    {
        double M = 0.0;
        for (int f = 1; f <= n; ++f) M -= s.state(f, 4) * dyn::fibre_slot(s.F(), f, 12) * dyn::fibre_slot(s.F(), f, 15);
        return M;
    }
};

TEST(FibreStateUpdate, BentRectangleFollowsTheElastoPlasticMoment)
{
    const double ky = BentSection::fy / BentSection::E / (BentSection::h / 2);   // first yield curvature
    const double My = BentSection::fy * BentSection::b * BentSection::h * BentSection::h / 6;
    struct Case { double ratio; int32_t code; };
    const Case cases[] = {{0.5, 0}, {2.5, 1}, {10.0, 2}};   // yielded share 0, 0.6, 0.9
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        BentSection sec(400);
        // Ten equal steps of rotation about z at end j over L = 1.
        for (int i = 0; i < 10; ++i) {
            std::vector<double> d(12, 0.0);
            d[11] = c.ratio * ky / 10;
            sec.step(9, d);
        }
        const double ref = c.ratio <= 1.0 ? My * c.ratio : My * 1.5 * (1.0 - 1.0 / (3.0 * c.ratio * c.ratio));
        EXPECT_NEAR(sec.moment(), ref, 2e-3 * My);
        EXPECT_EQ(sec.words.section_state(1), c.code);
        EXPECT_NEAR(sec.record[11], c.ratio * ky, 1e-12);   // accumulated curvature about z
        // The stored bending stiffness is that of the elastic core.
        const double core = c.ratio <= 1.0 ? BentSection::h : BentSection::h / c.ratio;
        EXPECT_NEAR(sec.record[5], BentSection::E * BentSection::b * core * core * core / 12,
                    0.01 * BentSection::E * BentSection::b * core * core * core / 12);
    }
}

TEST(FibreStateUpdate, LinearAnalysesAndElasticMembersStayElastic)
{
    const double ky = BentSection::fy / BentSection::E / (BentSection::h / 2);
    struct Case { int IANAL; int32_t marker; };
    const Case cases[] = {{7, 0}, {8, 0}, {9, -1}};
    for (const Case& c : cases) {
        BentSection sec(40);
        sec.member.member_code(5) = c.marker;
        sec.words.section_state(1) = 2;
        std::vector<double> d(12, 0.0);
        d[11] = 3 * ky;
        sec.step(c.IANAL, d);
        const double EI = BentSection::E * BentSection::b * std::pow(BentSection::h, 3) / 12;
        EXPECT_NEAR(sec.moment(), EI * 3 * ky, 3e-3 * EI * 3 * ky);   // discretised I
        EXPECT_EQ(sec.words.section_state(1), 0);
        EXPECT_EQ(dyn::word_int(sec.s.short_h[0]), -1);   // no rule ran
    }
}

TEST(FibreStateUpdate, PlaneSwitchDropsTheOtherCurvature)
{
    BentSection sec(10);
    sec.member.plane_axis = 1;
    std::vector<double> d(12, 0.0);
    d[11] = 0.001;   // rotation about z at end j
    d[6] = 0.0005;   // elongation
    sec.step(9, d);
    EXPECT_EQ(sec.record[11], 0.0);
    EXPECT_DOUBLE_EQ(sec.record[9], 0.0005);
    for (int f = 1; f <= 10; ++f) EXPECT_DOUBLE_EQ(sec.s.state(f, 1), 0.0005);
}

TEST(FibreStateUpdate, TypeFifteenEndCurvaturesOfEqualRotations)
{
    // Equal end rotations θ about y, no transverse displacement: the cubic
    // field gives -6θ/L at end i and +6θ/L at end j.
    Sections s;
    const int F = s.rectangle(9, 100.0, 40.0, 0.1, 0.1, 2, 2);
    s.rectangle(9, 100.0, 40.0, 0.1, 0.1, 2, 2);
    std::vector<int32_t> entries{F, 4, F + 4, 4};
    std::vector<double> record(16, 0.0);
    Vec1<double> rec(record);
    section_fixture::set_slot_index(dyn::section_slot(rec, 1), F);
    dyn::set_word_pair(rec(13), F + 4, 0);
    dyn::ControlRecord control;
    dyn::MemberData member = members_fixture::rigid_member(2.0);
    dyn::MemberModelWords words;
    int status = 0;
    members_fixture::Mat12 K{};
    dyn::INIT_MEMBER_T15(control, 0, members_fixture::m12(K), 2.0, member, dyn::ElementData{},
                         Vec1<const int32_t>(entries), s.F(), rec, s.S(), s.histories(), status);
    ASSERT_EQ(status, 0);
    const double theta = 0.002, L = 2.0;
    std::vector<double> d(12, 0.0);
    d[4] = d[10] = theta;
    int notify = 0;
    dyn::FIBRE_STATE_T15(control, 1, 9, 0, 0, L, member, words, dyn::ElementData{}, Vec1<const int32_t>(entries),
                         s.F(), rec, s.S(), s.histories(), Vec1<const double>(d), 0, notify);
    EXPECT_DOUBLE_EQ(record[10], -6 * theta / L);
    EXPECT_DOUBLE_EQ(record[14], 6 * theta / L);
    // Code 9 has no rule: strains follow the section, stresses stay 0.
    for (int f = F; f < F + 8; ++f) {
        const double z = dyn::fibre_slot(s.F(), f, 16);
        EXPECT_DOUBLE_EQ(s.state(f, 1), (f < F + 4 ? -6 : 6) * theta / L * z);
        EXPECT_EQ(s.state(f, 4), 0.0);
    }
    EXPECT_EQ(words.section_state(1), 0);
    EXPECT_DOUBLE_EQ(record[2], 100.0 * 0.01);   // mean EA of the two ends
}

// The end forces of a section-force field linear between the two ends
// must be the work of that field over the element's strains. A field that
// is an elastic section's response to the element's own strains (D ε at
// each end, with ε from the end curvatures of the cubic field) must then
// give the forces of the element's stiffness matrix built from the same D:
// K d. Four increments of different shapes (sway, end turns, stretch, in
// both planes) and a plane switch each way.
TEST(FibreStateUpdate, TypeFifteenDefectFieldWorksLikeTheMemberMatrix)
{
    const double L = 250.0, EA = 3.0e5, EIy = 4.0e7, EIz = 1.5e7;
    members_fixture::Mat12 k{};
    const Mat1<double> K = members_fixture::m12(k);
    dyn::FIBRE_SEGMENT_MATRIX(K, L, EA, 0.0, 0.0, EIz, EIy, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    const double shapes[4][12] = {
        {0.1, 0.3, -0.2, 0, 0.001, -0.002, 0.4, -0.5, 0.7, 0, 0.003, 0.0015},
        {0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0.01, 0, 0, 0, 0, 0, -0.004, 0},
        {-0.3, 0, 0.6, 0, 0, 0.002, 0.2, 0.1, 0, 0, 0, -0.006},
    };
    for (const int plane : {0, 1, 2}) {
        for (const auto& d : shapes) {
            SCOPED_TRACE(testing::Message() << "plane " << plane << ", shape " << (&d - shapes));
            // The strains of the element's ends, as the fibre update takes
            // them from the cubic bending field.
            const double dv = d[7] - d[1], dw = d[8] - d[2], L2 = L * L;
            const double e0 = (d[6] - d[0]) / L;
            const double ky[2] = {-(6 * dw / L2 + 2 * (2 * d[4] + d[10]) / L),
                                  6 * dw / L2 + 2 * (d[4] + 2 * d[10]) / L};
            const double kz[2] = {6 * dv / L2 - 2 * (2 * d[5] + d[11]) / L,
                                  2 * (d[5] + 2 * d[11]) / L - 6 * dv / L2};
            dyn::SectionForces field[2];
            for (int e = 0; e < 2; ++e) field[e] = {EA * e0, EIy * ky[e], EIz * kz[e]};
            std::array<double, 12> g{};
            dyn::FIBRE_ELEMENT_DEFECT_FORCES(field, L, plane, g);
            std::array<double, 12> f{};
            double scale = 0.0;
            for (int i = 1; i <= 12; ++i) {
                // A plane switch drops the other plane's bending terms.
                const auto dropped = [plane](int r) {
                    const bool z = r == 2 || r == 6 || r == 8 || r == 12, y = r == 3 || r == 5 || r == 9 || r == 11;
                    return (plane == 1 && z) || (plane == 2 && y);
                };
                if (dropped(i)) continue;
                for (int j = 1; j <= 12; ++j)
                    if (!dropped(j)) f[std::size_t(i - 1)] += K(i, j) * d[j - 1];
                scale = std::max(scale, std::abs(f[std::size_t(i - 1)]));
            }
            // A shape the plane drops wholly leaves nothing.
            const double tol = scale > 0.0 ? 1e-12 * scale : 0.0;
            for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(g[i], f[i], tol) << "row " << i + 1;
        }
    }
}

}  // namespace

namespace {

TEST(SpringSectionState, ElasticStepGivesAxialForceAndOutOfRangeSectionsChangeNothing)
{
    // Springs (E, A, y, z) = (100, 2, 0.5, 0.25), (200, 3, 1.5, 1.25); an
    // elongation δ and a rotation difference θz: spring strains δ - θz y,
    // N = Σ A E (δ - θz y).
    Sections s;
    s.add(1, 100.0, 2.0, 0.5, 0.25);
    s.add(1, 200.0, 3.0, 1.5, 1.25);
    std::vector<int32_t> entries{1, 2, 1, 2};
    std::vector<double> record(96, 0.0);
    Vec1<double> rec(record);
    section_fixture::set_slot_index(dyn::section_slot(rec, 1), 1);
    section_fixture::set_slot_index(dyn::section_slot(rec, 2), 1);
    dyn::MemberData member = members_fixture::rigid_member(1.0);
    dyn::MemberModelWords words;
    dyn::ControlRecord control;
    const double delta = 0.01, tz = 0.002;
    std::vector<double> d(12, 0.0);
    d[6] = delta;
    d[11] = tz;
    double N = -1.0;
    const std::vector<double> before = record;
    dyn::SECTION_STATE_T13(control, 9, 3, member, words, dyn::ElementData{}, Vec1<const int32_t>(entries), s.F(),
                           rec, s.S(), s.histories(), Vec1<const double>(d), N);
    EXPECT_EQ(record, before);
    EXPECT_EQ(N, -1.0);
    // Set up, then an elastic-analysis step.
    int status = 0;
    dyn::FIBRE_SECTION_INIT(s.F(), 1, 2, dyn::section_slot(rec, 1), s.S(), s.histories(), status);
    dyn::SECTION_STATE_T13(control, 7, 1, member, words, dyn::ElementData{}, Vec1<const int32_t>(entries), s.F(),
                           rec, s.S(), s.histories(), Vec1<const double>(d), N);
    EXPECT_DOUBLE_EQ(N, 2 * 100 * (delta - tz * 0.5) + 3 * 200 * (delta - tz * 1.5));
    EXPECT_DOUBLE_EQ(record[9], delta);
    EXPECT_DOUBLE_EQ(record[11], tz);
    EXPECT_DOUBLE_EQ(record[2], 800.0);
}

}  // namespace

// A chain's Newton iterations across a leap of its energy's slope: a stiff
// elastic-perfectly-plastic spring (kN, ±Np), at -Np on its plastic branch,
// in series with a soft elastic one (k1); the chain's end moves by u, which
// unloads the stiff spring. The internal increment x starts at u (the stiff
// spring's plastic tangent takes it all), where the stiff spring has
// crossed its elastic range 2 Np / kN to +Np; each Newton step is taken on
// the tangent of the branch x lies on. Along the first step the slope of
// the energy leaps across that range, a sliver of the step for a stiff
// spring, and the root lies in it at the closed form x* = k1 u / (kN + k1).
// Every bracketed step lowers the energy and ends with its slope below its
// share of the start's, and within three steps x is on the elastic spring,
// where the next step ends at x*. Where the range is narrower than the
// step's rounding (kN 1e30), the first step ends at the downhill end next
// to it.
TEST(ChainEnergyStep, BracketedStepsFindTheElasticRangeOfAStiffSpring)
{
    const double k1 = 39.48, Np = 78.96;
    struct Case { double kN, u; };
    const Case cases[] = {{1e4, 0.787}, {1e8, 0.3}, {1e8, 2.5}, {1e10, 0.787}, {1e10, 2.5}, {1e30, 0.787}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kN " << c.kN << " u " << c.u);
        const double range = 2.0 * Np / c.kN;
        auto stiff = [&](const double x) { return std::clamp(-Np + c.kN * x, -Np, Np); };
        auto soft = [&](const double x) { return -Np + k1 * (c.u - x); };
        // The energy from the step's start, up to a constant: the stiff
        // spring's (its force integrated from 0) and the soft one's.
        auto energy = [&](const double x) {
            const double stiff_part = x <= 0.0 ? -Np * x : x <= range ? -Np * x + c.kN * x * x / 2.0 : Np * (x - range);
            return stiff_part + Np * x + k1 * (c.u - x) * (c.u - x) / 2.0;
        };
        std::vector<double> r(1), X{c.u}, trial(1);
        auto evaluate = [&](const std::vector<double>& Y) {
            r[0] = stiff(Y[0]) - soft(Y[0]);
            return std::abs(r[0]);
        };
        const double exact = k1 * c.u / (c.kN + k1);
        evaluate(X);
        int steps = 0;
        for (; steps < 4 && !(X[0] > 0.0 && X[0] < range); ++steps) {
            const std::vector<double> dX{-r[0] / k1};   // the plastic branches' tangent
            const double g0 = r[0] * dX[0];
            double reached = 0.0;
            ASSERT_TRUE(dyn::energy_step(X, dX, trial, r, 1, evaluate, 1e-10 * Np, reached, true));
            EXPECT_EQ(reached, std::abs(stiff(trial[0]) - soft(trial[0])));   // the chain left at the end
            EXPECT_LT(energy(trial[0]), energy(X[0]));
            if (c.kN > 1e20) {
                EXPECT_LT(r[0] * dX[0], 0.0);   // the downhill end
                EXPECT_LE(std::abs(trial[0] - exact), 1e-14 * std::abs(dX[0]));
                break;
            }
            EXPECT_LE(std::abs(r[0] * dX[0]), dyn::ENERGY_STEP_SLOPE_SHARE * std::abs(g0));
            X = trial;
        }
        if (c.kN > 1e20) continue;
        EXPECT_LE(steps, 3);
        ASSERT_GT(X[0], 0.0);
        ASSERT_LT(X[0], range);
        // On the elastic spring the Newton step is exact.
        EXPECT_NEAR(X[0] - r[0] / (c.kN + k1), exact, 1e-9 * range);
    }
}
