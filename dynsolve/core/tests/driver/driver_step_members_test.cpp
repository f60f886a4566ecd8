// The trial of an equilibrium iteration on the members' laws, through the
// driver's own set-up and steps: a mass held by a fibre bar, a trilinear
// link spring and a trilinear shear spring, run until all three have
// yielded. A trial at a displacement far beyond the step's moves their
// forces off their tangents (the iteration's right-hand side takes that
// defect) and leaves every state the members keep exactly as it found it.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/driver/step_members.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "structure/dampers/link_springs.h"
#include "structure/elements/chain_member.h"
#include "structure/elements/spring_family.h"
#include "structure/model/model_globals.h"

namespace {

using namespace drv;

using DriverStepMembers = DriverTest;

// Node 2 (980 kN, X only) on a fibre bar of four bilinear fibres from node
// 1, 500 cm to its left, a type-8 trilinear spring (decade 1) from node 3
// and a type-2 trilinear shear spring (code 1) from node 4 below it.
Frame three_laws()
{
    std::ostringstream s;
    s << "1\nthree laws\n4 3 3 4 0 0\n";
    s << "1 -500 0 0 0\n2 0 0 0 0\n3 -200 0 0 0\n4 0 0 -300 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n3 -1 -1 -1 -1 -1 -1\n4 -1 -1 -1 -1 -1 -1\n";
    s << "11 20000 7692.3 1 1 1 1 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
    s << "8 20 4 1 20 30 0 0 0 0 0 0 0 0 10\n";
    s << "2 20 4 1 20 30 1000 0 0 0 0 0 0 0 1\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n2 3 2 2 0 0 0 0 0 0 0 0 0\n3 4 2 3 0 0 0 0 0 0 0 0 0\n";
    return {s.str(), "1\n2 980 980\n"};
}

std::string bar_section()
{
    std::ostringstream f;
    f << "1\n1 4 1";
    for (int k = 2; k <= 20; ++k) f << " 0";
    f << "\n";
    int n = 0;
    for (const char* y : {"-1", "1"})
        for (const char* z : {"-1", "1"}) f << ++n << " 1 0.25 " << y << " " << z << " 20000 200 50 7692.3 0 0\n";
    return f.str();
}

// What the members keep between steps, as plain values.
struct Kept {
    std::vector<dyn::MemberData> members;
    std::vector<std::vector<double>> tables;
    std::vector<double> springs;

    static Kept now()
    {
        Kept k;
        k.members = dyn::Member_data.vector();
        const dyn::ChainMemberTables& c = dyn::Chain_tables;
        for (const auto& w : c.sections.work) k.tables.push_back(w);
        k.tables.push_back(c.sections.FIBRE_STATE_TABLE);
        k.tables.push_back(c.history_short);
        k.tables.push_back(c.history_medium);
        k.tables.push_back(c.history_long);
        for (const dyn::MemberModelWords& w : c.words.vector()) {
            k.tables.push_back({});
            for (std::size_t i = 1; i <= 10; ++i) {
                k.tables.back().push_back(w.seg_axial_force(i));
                k.tables.back().push_back(w.chord_dy(i));
                k.tables.back().push_back(w.chord_dz(i));
            }
            for (std::size_t i = 1; i <= 5; ++i) k.tables.back().push_back(w.section_state(i));
        }
        const dyn::LinkSpringState& l = dyn::Link_spring_state(1);
        for (int q = 1; q <= 3; ++q) k.springs.push_back(l.force(q));
        k.springs.insert(k.springs.end(), l.rule_reals.begin(), l.rule_reals.end());
        const dyn::ShearSpringState* rules[2] = {&l.shear, &dyn::Spring_family_states.member(3).spring};
        for (const dyn::ShearSpringState* h : rules) {
            for (int q = 1; q <= 2; ++q) {
                k.springs.push_back(h->state(q));
                k.springs.push_back(h->force(q));
                k.springs.push_back(h->tangent(q));
            }
            k.springs.insert(k.springs.end(), h->memory_words.begin(), h->memory_words.end());
        }
        k.springs.push_back(l.k_first);
        return k;
    }
};

TEST_F(DriverStepMembers, TrialMovesTheForcesOffTheirTangentsAndLeavesNoTrace)
{
    const fs::path dir = scratch() / "three";
    fs::create_directories(dir);
    Controls c;
    c.analysis = 9;
    c.steps = 400;
    c.dt = 0.01f;
    c.iroop = 50;
    c.eps_v = 1e-8f;
    const CaseFolder f = write_case(dir, three_laws(), c, false, bar_section());
    sine_ground_wave(f, c, 600.0, 1.0);
    Window w;
    w.setup(f, c.analysis);
    ASSERT_EQ(w.error, 0);
    // The first 1.2 s (the sine's first peak and its reversal), in one
    // chunk that leaves the run's records in place.
    w.chunk = 120;
    w.call(1);
    ASSERT_EQ(w.error, 0);
    ASSERT_EQ(w.finished, 0);
    // Every member has left its first branch: the bar's fibres yielded (the
    // upper edge of a fibre's elastic band, h1 of its history, moved off
    // its first place at fy = 50), the springs passed their first strength
    // of 20 kN (a rule state other than the elastic ±10).
    EXPECT_NE(dyn::Chain_tables.history_short[1], 50.0);
    auto left_first_branch = [](const dyn::ShearSpringState& h) {
        return std::abs(h.state(1)) != 10 || std::abs(h.state(2)) != 10;
    };
    EXPECT_TRUE(left_first_branch(dyn::Link_spring_state(1).shear));
    EXPECT_TRUE(left_first_branch(dyn::Spring_family_states.member(3).spring));

    const Kept before = Kept::now();
    ASSERT_TRUE(dyn::law_iteration_begin(9));
    const std::size_t n = std::size_t(dyn::Parameter_C.n_unknown);
    std::vector<double> rhs(n, 0.0);
    dyn::RunArrays& run = dyn::Run;
    // 6 cm at the mass: every member far along a new branch.
    for (std::size_t i = 0; i < n; ++i) {
        run.ddisp[i] = 6.0;
        run.vel_trial[i] = 0.0;
    }
    for (int trial = 0; trial < 2; ++trial) {
        std::fill(rhs.begin(), rhs.end(), 0.0);
        ASSERT_EQ(dyn::law_iteration_trial(Vec1<double>(rhs)), 0);
        // The members' forces left the tangents' line: the defect is a
        // good part of the tangent's force (3 springs of tens of kN/cm).
        EXPECT_GT(std::abs(rhs[0]), 10.0) << "trial " << trial;
        const Kept after = Kept::now();
        EXPECT_EQ(after.members, before.members);
        EXPECT_EQ(after.tables, before.tables);
        EXPECT_EQ(after.springs, before.springs);
    }
}

}  // namespace
