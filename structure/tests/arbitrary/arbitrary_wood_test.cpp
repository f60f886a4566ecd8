// The wood spring element of the arbitrary members: a slip-bilinear spring
// through a cyclic history traced by hand from the rule's table (and the
// negated history giving the negated forces), the springs that keep their
// values or stay elastic, the matrix of springs by direction, the refusal
// of a spring of no direction, and a wood spring in series with an elastic
// segment inside a member.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/hysteresis/fibre_records.h"
#include "structure/casefiles/output_codes.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/arbitrary/arbitrary_wood.h"
#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/members/members_fixture.h"
#include "structure/tests/members/members_section_fixture.h"
#include "structure/tests/arbitrary/spring_series_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"

namespace {

constexpr double SLIP_EPS = 9.999999717180685e-10;  // single-precision 1e-9 widened

// One wood element's records: springs 1..n with their state and long
// history records, the element's block (first state 1).
struct Wood {
    section_fixture::Sections s;
    std::vector<double>& springs = s.fibres;
    std::vector<double>& states = s.states;
    std::vector<double>& history = s.long_h;
    std::array<double, 24> block{};
    std::array<int32_t, 2> range{1, 0};

    // A spring of hysteresis number h, K1, E2 (slot 2), Q1 (slot 4), direction.
    int add(int32_t h, double K1, double E2, double Q1, double direction)
    {
        const int f = s.add(h, K1, 0.0, 0.0, 0.0, direction, int(dyn::FibreHistoryKind::LONG));
        range[1] = f;
        dyn::fibre_slot(s.F(), f, 2) = E2;
        dyn::fibre_slot(s.F(), f, 4) = Q1;
        dyn::set_word_pair(block[0], 1, 0);
        return f;
    }
    int init(std::array<double, 144>& K)
    {
        int status = -1;
        dyn::ElementData e;
        dyn::WOOD_SPRING_INIT(members_fixture::m12(K), e, Vec1<const int32_t>(range.data(), 2),
                              Vec1<const double>(springs.data(), springs.size()), Vec1<double>(block.data(), 24),
                              Vec1<double>(states), Vec1<double>(history), status);
        return status;
    }
    // One step: the j end moves by dj, the i end by di, in direction d.
    std::array<double, 6> step(int32_t IANAL, const dyn::MemberData& m, int d, double di, double dj)
    {
        std::array<double, 12> u{};
        u[static_cast<std::size_t>(d - 1)] = di;
        u[static_cast<std::size_t>(d + 5)] = dj;
        std::array<double, 6> r{};
        dyn::ElementData e;
        dyn::WOOD_SPRING_STATE(IANAL, m, e, Vec1<const int32_t>(range.data(), 2),
                               Vec1<const double>(springs.data(), springs.size()), Vec1<double>(block.data(), 24),
                               Vec1<double>(states), Vec1<double>(history), Vec1<const double>(u.data(), 12),
                               Vec1<double>(r.data(), 6));
        return r;
    }
    double state(int f, int w) { return dyn::state_word(Vec1<double>(states), f, w); }
};

// Slip bilinear (23): K1 100, E2 10, Q1 50, traced row by row on the law.
//   1 elastic; 2 yields (carry-over 50 + 20/100 x 10); 3 on E2; 4 reverses
//   onto K1 at 0.9: 54 - 100 x 0.3; 5 unloads on K1 to zero force at 0.36
//   and slips on to 0.2 at the slip stiffness, force 0; 6 slips to s- = 0;
//   7 leaves the slip there onto K1, reaching -Q1 at -0.5; 8 yields in
//   compression (-50 - 0.6 x 10); 9 reverses onto K1 at -1.1.
TEST(WoodSpring, SlipBilinearCyclicHistoryAndItsMirror)
{
    struct Step { double dx, force, deformation, tangent; };
    const Step steps[] = {
        {0.3, 30.0, 0.3, 100.0},   {0.4, 52.0, 0.7, 10.0},                   {0.2, 54.0, 0.9, 10.0},
        {-0.3, 24.0, 0.6, 100.0},  {-0.4, 0.0, 0.2, 100.0 * SLIP_EPS},      {-0.2, 0.0, 0.0, 100.0 * SLIP_EPS},
        {-0.5, -50.0, -0.5, 100.0}, {-0.6, -56.0, -1.1, 10.0},              {0.5, -6.0, -0.6, 100.0},
    };
    for (const int direction : {1, 5}) {
        for (const double sign : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "direction " << direction << " sign " << sign);
            Wood w;
            w.add(23, 100.0, 10.0, 50.0, direction);
            std::array<double, 144> K{};
            ASSERT_EQ(w.init(K), 0);
            double total = 0.0;
            for (std::size_t s = 0; s < std::size(steps); ++s) {
                SCOPED_TRACE(testing::Message() << "step " << s + 1);
                // The i end moves too: only the difference deforms.
                const double di = 0.125 * double(s);
                const std::array<double, 6> r = w.step(9, dyn::MemberData{}, direction, di, di + sign * steps[s].dx);
                EXPECT_NEAR(r[static_cast<std::size_t>(direction - 1)], sign * steps[s].dx, 1e-12);
                total += sign * steps[s].dx;
                EXPECT_NEAR(w.state(1, 4), sign * steps[s].force, 1e-9);
                EXPECT_NEAR(w.state(1, 1), sign * steps[s].deformation, 1e-9);
                EXPECT_NEAR(w.state(1, 7), steps[s].tangent, 1e-9 * steps[s].tangent);
            }
            // The block accumulates the relative axial and y-rotation values
            // whatever the springs did with them.
            EXPECT_NEAR(w.block[9], direction == 1 ? total : 0.0, 1e-12);
            EXPECT_NEAR(w.block[10], direction == 5 ? total : 0.0, 1e-12);
        }
    }
}

// The slip rules of the wood springs from rest in equal steps of 0.00025,
// 0.0004 and 0.0007 out to a peak, back through the slip and to the peak
// again where the steps add up to, where the rests of the steps past a
// break lie below what a step's shares resolve: each step ends, the
// spring's force on the same rule called directly in sub-steps of 5e-7 at
// most, to 2e-5 of the peak (the fine path's own error, a sub-step's
// difference of tangents at a break, is up to 1e-5 of it, rule 26's of its
// compression stiffness 200).
TEST(WoodSpring, SlipRulesReturningToAPeakInShortStepsEndOnTheirLaws)
{
    using namespace slipfix;
    struct Row {
        int32_t h;
        std::array<double, 11> slots;         // the wood spring's slots 1 .. 10 at [1] .. [10]
        std::function<Spring()> alone;
    };
    // 22 to 25 as the link springs' decades 3, 5, 6 and 4 take the same
    // rules (their places: kSlipSTri, kSlipBi, kSlipTri, kSlipBox); 21, 26
    // and 27 as the spring series' tests call them (E 100, 10, then slip 1,
    // unloading 50, compression 200; Q 10, 20).
    const Places s21 = {0, 100, 10, 1, 10, 0, 50}, s26 = {0, 100, 10, 1, 10, 0, 200, 50},
                s27 = {0, 100, 10, 2, 10, 20, 1, 50, 200};
    const Row rows[] = {
        {21, s21, [&] { return seriesfix::wood_alone(21, s21); }},
        {22, {0, 100, 10, 2, 10, 20, 1, 50, 0, 0, 0}, [] { return slip_decade_alone(3, kSlipSTri); }},
        {23, {0, 100, 10, 0, 10, 0, 0, 0, 0, 0, 0}, [] { return slip_decade_alone(5, kSlipBi); }},
        {24, {0, 100, 10, 2, 10, 20, 0, 0, 0, 0, 0}, [] { return slip_decade_alone(6, kSlipTri); }},
        {25, {0, 100, 10, 50, 10, 20, 50, 0, 0, 5, 100}, [] { return slip_decade_alone(4, kSlipBox); }},
        {26, s26, [&] { return seriesfix::wood_alone(26, s26); }},
        {27, s27, [&] { return seriesfix::wood_alone(27, s27); }},
    };
    for (const Row& row : rows)
        for (const Return& ret : kReturns)
            for (const double h : kShortSteps) {
                SCOPED_TRACE(testing::Message() << "rule " << row.h << ", peak " << ret.P << " back " << ret.back
                                                << ", steps of " << h);
                const StepPath path = return_to_peak(h, ret);
                Wood w;
                const int f = w.add(row.h, row.slots[1], row.slots[2], row.slots[4], 1.0);
                for (std::size_t k = 3; k <= 10; ++k)
                    if (k != 4) dyn::fibre_slot(w.s.F(), f, int(k)) = row.slots[k];
                std::array<double, 144> K{};
                ASSERT_EQ(w.init(K), 0);
                const std::vector<double> law = fine_forces(row.alone(), path.ends, 5e-7);
                double peak = 0.0, apart = 0.0, x = 0.0;
                for (const double F : law) peak = std::max(peak, std::abs(F));
                for (std::size_t i = 0; i < path.ends.size(); ++i) {
                    w.step(9, dyn::MemberData{}, 1, 0.0, path.ends[i] - x);
                    x = path.ends[i];
                    apart = std::max(apart, std::abs(w.state(f, 4) - law[i]));
                    ASSERT_NEAR(w.state(f, 4), law[i], 2e-5 * peak) << "step " << i + 1 << " at " << x;
                }
                std::cout << "rule " << row.h << ", peak " << ret.P << " back " << ret.back << ", steps of " << h
                          << ": apart " << apart / peak << " of the peak\n";
            }
}

// Springs that keep their values, stay elastic, or lose their rule.
TEST(WoodSpring, ElasticAndRuleFreeSprings)
{
    struct Case { const char* what; int32_t IANAL; int32_t h; double E2; int32_t elastic_switch; double force; double deformation; };
    // Two steps of 0.2 and 0.3 with K1 100.
    const Case cases[] = {
        {"elastic analysis", 7, 23, 10.0, 0, 50.0, 0.5},
        {"elastic analysis, any number", 8, 28, 10.0, 0, 50.0, 0.5},
        {"elastic member", 9, 23, 10.0, -1, 50.0, 0.5},
        {"number 28 keeps all", 9, 28, 10.0, 0, 0.0, 0.0},
        {"number 20 keeps all", 9, 20, 10.0, 0, 0.0, 0.0},
        // No second stiffness: the force is the last step's alone.
        {"number 21 without E2", 9, 21, 0.0, 0, 30.0, 0.5},
        {"number 30 without E2", 9, 30, 0.0, 0, 30.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wood w;
        w.add(c.h, 100.0, c.E2, 1.0e6, 1);
        std::array<double, 144> K{};
        ASSERT_EQ(w.init(K), 0);
        dyn::MemberData m;
        m.member_code(5) = c.elastic_switch;
        w.step(c.IANAL, m, 1, 0.0, 0.2);
        w.step(c.IANAL, m, 1, 0.0, 0.3);
        EXPECT_NEAR(w.state(1, 4), c.force, 1e-9);
        EXPECT_NEAR(w.state(1, 1), c.deformation, 1e-12);
        EXPECT_EQ(w.state(1, 7), 100.0);
    }
}

TEST(WoodSpring, MatrixBySpringDirectionsAndRefusals)
{
    Wood w;
    w.add(23, 3.0, 1.0, 1.0, 1);
    w.add(24, 4.0, 1.0, 1.0, 1);
    w.add(23, 5.0, 1.0, 1.0, 5);
    std::array<double, 144> K{};
    ASSERT_EQ(w.init(K), 0);
    std::array<double, 144> R{};
    auto set = [&](int r, int c, double v) { R[static_cast<std::size_t>((r - 1) + 12 * (c - 1))] = v; };
    set(1, 1, 7.0), set(7, 7, 7.0), set(1, 7, -7.0), set(7, 1, -7.0);
    set(5, 5, 5.0), set(11, 11, 5.0), set(5, 11, -5.0), set(11, 5, -5.0);
    EXPECT_EQ(K, R);
    // The set-up cleared the states and marked the rules unstarted.
    for (int f = 1; f <= 3; ++f) {
        int32_t index = 0, second = -1;
        dyn::get_word_pair(dyn::state_word(Vec1<double>(w.states), f, 0), index, second);
        EXPECT_EQ(index, f);
        EXPECT_EQ(second, 0);
        for (int s = 1; s <= 6; ++s) EXPECT_EQ(w.state(f, s), 0.0);
        EXPECT_EQ(w.state(f, 12), w.state(f, 7));
        EXPECT_EQ(dyn::word_int(w.history[16 * std::size_t(f - 1)]), -1);
    }
    for (const double direction : {0.0, 7.0, 2.5}) {
        SCOPED_TRACE(direction);
        Wood bad;
        bad.add(23, 3.0, 1.0, 1.0, direction);
        std::array<double, 144> Kb{};
        const std::array<double, 144> zero{};
        EXPECT_EQ(bad.init(Kb), 1);
        EXPECT_EQ(Kb, zero);
    }
}

// Inside a member: an elastic segment over the flexible length, then a wood
// spring on the axial freedom whose other freedoms are the j end's. The
// member's axial stiffness is the series 1 / (L / EA + 1 / K1), and a pull
// carries that force through the spring.
TEST(WoodSpring, InSeriesWithAnElasticSegment)
{
    using Row = std::array<int32_t, 6>;
    const Row rows[3] = {{-1, -2, -3, -4, -5, -6}, {1, 8, 9, 10, 11, 12}, {-7, -8, -9, -10, -11, -12}};
    std::vector<dyn::SCompModel> models(1);
    dyn::SCompModel& s = models[0];
    s.n_internal = 2;
    s.internal_kind(1) = 1;
    s.internal_kind(2) = dyn::INTERNAL_WOOD_SPRING;
    s.fraction(1) = 1.0;
    for (int j = 0; j <= 2; ++j)
        for (int f = 1; f <= 6; ++f) s.dof_map(f, j) = rows[j][static_cast<std::size_t>(f - 1)];
    Wood w;
    const double K1 = 2.0e3;
    w.add(23, K1, 100.0, 1.0e9, 1);
    std::vector<double> internal(2 * 14, 0.0);
    dyn::set_word_int(internal[14], 1);
    std::vector<double> blocks(w.block.begin(), w.block.end());
    std::vector<dyn::NewElementEntry> entries{{0, 0}, {3, 1}};
    dyn::ControlRecord control;
    dyn::ArbitraryModels tables;
    tables.models = Vec1<dyn::SCompModel>(models);
    tables.internal_states = Vec1<double>(internal);
    tables.sections.new_elements = Vec1<const dyn::NewElementEntry>(entries.data(), 2);
    tables.sections.ranges = Vec1<const int32_t>(w.range.data(), 2);
    tables.sections.records = Vec1<double>(blocks);
    tables.sections.fibres = Vec1<double>(w.springs);
    tables.sections.states = Vec1<double>(w.states);
    tables.sections.histories.LONG = Vec1<double>(w.history);
    tables.sections.control = &control;
    dyn::ElementData e = members_fixture::example_section();
    e.new_element_start() = 1;
    e.new_element_count() = 2;
    dyn::MemberData m = members_fixture::rigid_member(10.0);
    m.element_type = 51;
    m.n_model_type = 1;
    dyn::MemberMatrix K;
    int status = -1;
    dyn::INIT_ELEMENT_T51_70(3, m, e, tables, K, status);
    ASSERT_EQ(status, 0);
    const double EA = e.E * e.A, L = 10.0, k = 1.0 / (L / EA + 1.0 / K1);
    EXPECT_NEAR(K(7, 7), k, 1e-10 * k);
    EXPECT_NEAR(K(1, 7), -k, 1e-10 * k);

    std::array<double, 12> U{}, F{};
    U[6] = 0.01;
    int32_t changed = 0;
    dyn::UPDATE_STATE_T51_70(9, m, e, models[0], dyn::member_internal_states(m, 2, Vec1<double>(internal)),
                             Vec1<double>(U.data(), 12), Vec1<double>(F.data(), 12), changed, status,
                             &tables.sections);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(F[6], k * 0.01, 1e-9 * k * 0.01);
    EXPECT_NEAR(w.state(1, 4), k * 0.01, 1e-9 * k * 0.01);
    EXPECT_NEAR(w.state(1, 1), k * 0.01 / K1, 1e-12);

    // A spring of no direction stops the set-up with its own code.
    dyn::fibre_slot(Vec1<double>(w.springs), 1, 11) = 9.0;
    members_fixture::Log log;
    dyn::INIT_ELEMENT_T51_70(3, m, e, tables, K, status);
    EXPECT_EQ(status, dyn::CODE_ARBITRARY_SECTION);
    EXPECT_EQ(K, dyn::MemberMatrix{});
    EXPECT_NE(log.text().find("木造バネ"), std::string::npos);
}

}  // namespace
