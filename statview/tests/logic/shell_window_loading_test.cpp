// The decisions around the results a Statview window loads and the checks
// of the opening dialogs' answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "presenter/graphs/load_graph.h"
#include "statview/shell/window_loading.h"

namespace {

using statview::LoadEnd;
using statview::StaticResultStore;
using statview::StructureResult;

TEST(StatviewLoading, ResultsNeededByThePresentationInOrder)
{
    using R = StructureResult;
    struct Case {
        int arrows, hinges, colouring, graph;
        bool forces_loaded, unbalanced_loaded, members_loaded;
        std::vector<R> needed;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, false, false, {}},
        {1, 0, 0, 0, false, false, false, {R::node_forces}},
        {2, 1, 0, 0, false, false, false, {R::unbalanced_forces, R::member_results}},
        {1, 0, 2, 0, false, false, false, {R::node_forces, R::member_results}},
        {0, 0, 0, 5, false, false, false, {R::member_results}},
        // Loaded once for every window: never asked again.
        {1, 1, 1, 1, true, false, true, {}},
        {2, 0, 0, 0, true, true, false, {}},
    };
    for (const Case& c : cases) {
        appkit::PresentationSettings s;
        s.arrows = c.arrows;
        s.plastic_hinges = c.hinges;
        s.colouring = c.colouring;
        s.graph_kind = c.graph;
        StaticResultStore store;
        store.node_force_loaded = c.forces_loaded;
        store.unbalanced_loaded = c.unbalanced_loaded;
        store.spring_loaded = c.members_loaded;
        EXPECT_EQ(statview::ResultsNeeded(s, store), c.needed) << c.arrows << c.hinges << c.colouring << c.graph;
    }
}

TEST(StatviewLoading, MemberResultsAreSizedForStepsThatExist)
{
    EXPECT_EQ(statview::MemberResultSteps(7, 12), 7);    // the window's loaded steps
    EXPECT_EQ(statview::MemberResultSteps(0, 12), 12);   // a window without displacements: every step
    EXPECT_EQ(statview::MemberResultSteps(0, 0), 0);
}

TEST(StatviewLoading, AfterALoadTheFlagTheMessageAndWhatSurvives)
{
    using R = StructureResult;
    struct Case {
        R result;
        LoadEnd end;
        const char* message;
        bool stop, repaint, flag, hinges_kept, quantity_kept;
    };
    const char* not_opened = " Sorry! System did not open this file.";
    const char* no_memory = "Sorry! Memory allocation failure.";
    const Case cases[] = {
        {R::node_forces, LoadEnd::loaded, nullptr, false, true, true, true, true},
        {R::member_results, LoadEnd::loaded, nullptr, false, true, true, true, true},
        // Forces that did not load: the settings stay, the repaint follows.
        {R::node_forces, LoadEnd::failed, not_opened, false, true, false, true, false},
        {R::unbalanced_forces, LoadEnd::failed, not_opened, false, true, false, true, false},
        // Member results that did not load: no hinges, no repaint.
        {R::member_results, LoadEnd::failed, not_opened, true, false, false, false, true},
        {R::member_results, LoadEnd::no_memory, no_memory, true, false, false, true, true},
        {R::node_forces, LoadEnd::no_memory, no_memory, true, false, false, true, true},
        // A file refused as not fitting the model: the loader said why, so
        // no second box; the rest as for a file that did not load.
        {R::node_forces, LoadEnd::refused, nullptr, false, true, false, true, false},
        {R::member_results, LoadEnd::refused, nullptr, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.result) << " " << int(c.end));
        appkit::PresentationSettings s;
        s.plastic_hinges = 1;
        int quantity = 3;
        StaticResultStore store;
        // A flag left set by an earlier read is cleared by a failure, so the next use reads again.
        store.node_force_loaded = store.unbalanced_loaded = store.spring_loaded = true;
        const statview::LoadVerdict v = statview::AfterStructureLoad(c.result, c.end, s, quantity, store);
        EXPECT_EQ(v.message ? std::string(v.message) : "", c.message ? std::string(c.message) : "");
        EXPECT_EQ(v.stop, c.stop);
        if (v.stop) {
            EXPECT_EQ(v.repaint, c.repaint);
        }
        const bool flag = c.result == R::node_forces       ? store.node_force_loaded
                          : c.result == R::unbalanced_forces ? store.unbalanced_loaded
                                                             : store.spring_loaded;
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(s.plastic_hinges == 1, c.hinges_kept);
        EXPECT_EQ(quantity == 3, c.quantity_kept);
    }
}

TEST(StatviewLoading, WindowOptionsSwitchOffSearchesOutOfRange)
{
    struct Case { int kind, number, colour, group; int kind_after, colour_after; };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0},      // number 0: off
        {1, 9, 0, 0, 1, 0},      // node 9 of 9
        {1, 10, 0, 0, 0, 0},     // above the node count
        {2, 20, 0, 0, 2, 0},     // member 20 of 20
        {4, 21, 0, 0, 0, 0},     // sections count members
        {0, 50, 1, 0, 0, 0},     // group colouring without a group number
        {0, 0, 1, 2, 0, 1},
    };
    for (const Case& c : cases) {
        statview::WindowOptions o;
        o.search_kind = c.kind;
        o.search_number = c.number;
        o.member_colour = c.colour;
        o.group_number = c.group;
        statview::CheckWindowOptions(o, 9, 20);
        EXPECT_EQ(o.search_kind, c.kind_after) << c.kind << " " << c.number;
        EXPECT_EQ(o.member_colour, c.colour_after) << c.colour << " " << c.group;
    }
}

TEST(StatviewLoading, NodeWaveTestsTheRangeBeforeTheDisplacements)
{
    // The refusal's heading, then the node, the file and the range expected;
    // without the displacements, the refusal and where they are loaded.
    EXPECT_EQ(statview::CheckNodeWave(0, 8, false, "struct.dat    "),
              "Error! Input node data error. \nnode 0: the structure file struct.dat holds nodes 1 to 8; a node from "
              "1 to 8 was expected");
    EXPECT_EQ(statview::CheckNodeWave(9, 8, true, ""),
              "Error! Input node data error. \nnode 9: the structure file holds nodes 1 to 8; a node from 1 to 8 was "
              "expected");
    EXPECT_EQ(statview::CheckNodeWave(1, 0, true, "s.dat"),
              "Error! Input node data error. \nnode 1: the structure file s.dat holds no node record");
    EXPECT_EQ(statview::CheckNodeWave(8, 8, false, "s.dat"),
              "Sorry! System cannot excute this option. \nThe displacements of the load steps are not loaded: open a "
              "Structure Window first.");
    EXPECT_EQ(statview::CheckNodeWave(1, 8, true, "s.dat"), "");
}

TEST(StatviewLoading, StressHistoryChecksAndCurveCodes)
{
    const std::string error = "Error! Input member data error. ";
    struct Case { int member, position, graph; bool memory; int layout, m_type; const char* message; int curve; };
    const Case cases[] = {
        {1, 0, 0, false, 1, 1, nullptr, 0},
        {0, 0, 0, false, 1, 1, "Error! Input member data error. ", 0},
        {11, 0, 0, false, 1, 1, "Error! Input member data error. ", 0},   // 10 members
        // Two positions take only the ends; three the ends and the centre; four and five all.
        {1, 1, 0, false, 1, 1, "Error! Input member data error. ", 0},
        {1, 2, 0, false, 1, 1, nullptr, 0},
        {1, 1, 0, false, 3, 1, nullptr, 0},
        {1, 3, 0, false, 3, 1, "Error! Input member data error. ", 0},
        {1, 4, 0, false, 2, 1, nullptr, 0},
        {1, 4, 0, false, 4, 1, nullptr, 0},
        // Graph 1 wants M_TYPE 11 or more.
        {1, 0, 1, false, 1, 10, "Error! Input member data error. ", 0},
        {1, 0, 1, true, 1, 11, nullptr, 1},
        // The memory form refuses a history of M_TYPE 3 to 10.
        {1, 0, 0, true, 1, 5, "Error! Input member data error. ", 0},
        {1, 0, 0, false, 1, 5, nullptr, 0},
        // Graphs 3 and 4: springs keep the code, 50 to 69 take ten times it.
        {1, 0, 3, false, 1, 7, nullptr, 3},
        {1, 0, 3, true, 1, 7, "Error! Input member data error. ", 0},
        {1, 0, 4, false, 1, 55, nullptr, 40},
        {1, 0, 3, true, 1, 55, nullptr, 30},
        {1, 0, 3, false, 1, 1, "Error! Input member data", 0},
        // Graph 2: truss kinds only; the plain form's message has no trailing blank.
        {1, 0, 2, false, 1, 1, "Error! Input member data error.", 0},
        {1, 0, 2, true, 1, 1, "Error! Input member data error. ", 0},
        {1, 0, 2, false, 1, 33, nullptr, 2},
        // The five graphs of a static run: no other answer draws a curve.
        {1, 0, 5, false, 1, 6, "Error! Input member data error. ", 0},
        {1, 0, 8, true, 1, 6, "Error! Input member data error. ", 0},
        {1, 0, -1, false, 1, 1, "Error! Input member data error. ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "member " << c.member << " position " << c.position << " graph " << c.graph
                                        << " memory " << c.memory << " layout " << c.layout << " type " << c.m_type);
        const statview::StressHistoryCheck r = statview::CheckStressHistory(
            {.member = c.member, .position = c.position, .graph = c.graph}, c.memory, 10, c.layout, c.m_type);
        EXPECT_EQ(r.message ? std::string(r.message) : "", c.message ? std::string(c.message) : "");
        if (!c.message) {
            EXPECT_EQ(r.curve, c.curve);
        }
    }
}

// A position a member does not hold: the positions of its layout code, as
// the dialog names them, and the first of them for a dialog that opens on
// the member.
TEST(StatviewLoading, PositionsAMemberHoldsAreNamedAndOpenedOn)
{
    struct Case { int layout, position, opened; const char* said; };
    const Case cases[] = {
        {1, 1, 0, "member 7 holds results at Left and Right only: choose one of them."},
        {3, 1, 1, "member 7 holds results at Left, Center and Right only: choose one of them."},
        {2, 1, 1, "member 7 holds results at Left, Center, Right, Left Joint and Right Joint only: choose one of them."},
        {1, 2, 2, "member 7 holds results at Left and Right only: choose one of them."},
        {0, 1, 1, "member 7 holds no results by section position."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " position " << c.position);
        EXPECT_EQ(statview::StressPositionsText(7, c.layout), c.said);
        EXPECT_EQ(statview::HeldStressPosition(c.layout, c.position), c.opened);
    }
    // The refusal of such a position says which fault it is.
    EXPECT_TRUE(statview::CheckStressHistory({.member = 1, .position = 1, .graph = 0}, false, 10, 1, 8).position_missing);
    EXPECT_FALSE(statview::CheckStressHistory({.member = 1, .position = 0, .graph = 2}, false, 10, 1, 1).position_missing);
    // A spring's shear relation is one force over the member: at the
    // centre, which a storey spring of two ends does not hold, it is shown
    // at the left end; at a position it holds, there.
    struct Spring { int graph, m_type, position, shown; };
    const Spring springs[] = {{4, 8, 1, 0}, {3, 2, 1, 0}, {4, 2, 2, 2}, {3, 5, 1, 0}};
    for (const Spring& k : springs) {
        SCOPED_TRACE(testing::Message() << "graph " << k.graph << " type " << k.m_type << " position " << k.position);
        const statview::StressHistoryCheck r =
            statview::CheckStressHistory({.member = 1, .position = k.position, .graph = k.graph}, false, 10, 1, k.m_type);
        EXPECT_EQ(r.message, nullptr);
        EXPECT_EQ(r.position, k.shown);
    }
}

TEST(StatviewLoading, StressHistoryCaptionAndStatusCodes)
{
    struct Case { int graph; bool ratios, memory; int caption, status; };
    const Case cases[] = {
        {0, true, false, 15, 15}, {1, true, false, 16, 16}, {2, false, false, 17, 17},
        {0, false, false, 43, 15}, {1, false, false, 42, 16},
        {0, true, true, 12, 12}, {0, false, true, 43, 12}, {4, true, true, 16, 16},
    };
    for (const Case& c : cases) {
        const statview::TextCodes t = statview::StressHistoryTexts({.graph = c.graph, .ratios = c.ratios}, c.memory);
        EXPECT_EQ(t.caption, c.caption) << c.graph << c.ratios << c.memory;
        EXPECT_EQ(t.status, c.status) << c.graph << c.ratios << c.memory;
    }
}

TEST(StatviewLoading, SectionRequestTakesTheRowThePositionAndTheItem)
{
    // Three members listed: 11 with 3 sections, 12 with 5, 13 with 2; a
    // fourth number past the header's count.
    const std::vector<std::int32_t> members = {11, 12, 13, 14}, sections = {3, 5, 2, 9};
    struct Case {
        int row, position, number, expression;
        const char* refusal;
        int member, at, item;
    };
    const Case cases[] = {
        {0, 0, 0, 0, nullptr, 11, 1, 7},     // i end: position 1, the fibre
        {1, 2, 0, 1, nullptr, 12, 3, 7},     // centre: position 3
        {1, 3, 5, 4, nullptr, 12, 5, 2},     // a given number within the member; a spring
        {1, 3, 6, 2, "Sorry! No section data. 2", 0, 0, 0},
        {2, 2, 0, 0, "Sorry! No section data. 2", 0, 0, 0},   // centre of a two-section member
        {1, 3, 0, 0, "Sorry! No section data. 2", 0, 0, 0},   // a given number of 0
        {3, 0, 0, 0, "Sorry! No section data. 1", 0, 0, 0},   // beyond the header's count
        {-1, 0, 0, 0, "Sorry! No section data. 1", 0, 0, 0},  // no row chosen
    };
    for (const Case& c : cases) {
        statview::SectionRequest r;
        const char* m = statview::CheckSectionRequest(c.row, c.position, c.number, c.expression, 7, 2, 3, members,
                                                      sections, r);
        ASSERT_EQ(m == nullptr, c.refusal == nullptr) << c.row << " " << c.position;
        if (m) {
            EXPECT_STREQ(m, c.refusal);
            continue;
        }
        EXPECT_EQ(r.ordinal, c.row + 1);
        EXPECT_EQ(r.member, c.member);
        EXPECT_EQ(r.position, c.at);
        EXPECT_EQ(r.expression, c.expression);
        EXPECT_EQ(r.item, c.item);
    }
    EXPECT_STREQ(statview::SectionDataMissingText(0), "Sorry! No section data. 3");
    EXPECT_STREQ(statview::SectionDataMissingText(2), "Sorry! No section data. 4");
    EXPECT_STREQ(statview::SectionDataMissingText(3), "Sorry! No section data. 5");
    EXPECT_EQ(statview::SectionCaptionCode(0), 33);
    EXPECT_EQ(statview::SectionCaptionCode(3), 33);
    EXPECT_EQ(statview::SectionCaptionCode(1), 32);
    EXPECT_EQ(statview::SectionCaptionCode(4), 38);
}

TEST(StatviewLoading, StaticLoadGrowsOverTheLoadStagesAndIsHeldAfter)
{
    // The static-load graph over 4 load-increment and 2 displacement-
    // increment steps, one sample a load step: k / 4 at step k, then 1.
    dynview::CDynviewload g;
    ASSERT_EQ(g.PrepareLoadCurves(3 * (4 + 2), 4.0f, 2.0f, 1.0f, statview::StaticLoadProgramme(4)), 0);
    EXPECT_EQ(g.sample_count, 6);
    EXPECT_FLOAT_EQ(g.end_time, 6.0f);
    const std::vector<float> d1(g.samples().begin(), g.samples().begin() + 6);
    EXPECT_EQ(d1, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    for (float step : {5.0f, 6.0f}) EXPECT_FLOAT_EQ(g.LoadFactorAt(step), 1.0f);
    EXPECT_EQ(std::vector<float>(g.samples().begin() + 6, g.samples().end()), std::vector<float>(12, 0.0f));   // D2, D3
    EXPECT_FLOAT_EQ(g.max_factor, 1.0f);
    // A run of one load step reaches 1 at once.
    ASSERT_EQ(g.PrepareLoadCurves(3 * (1 + 2), 1.0f, 0.0f, 1.0f, statview::StaticLoadProgramme(1)), 0);
    EXPECT_FLOAT_EQ(g.LoadFactorAt(1.0f), 1.0f);
    // No steps at all: no time axis, no curve.
    EXPECT_EQ(g.PrepareLoadCurves(3 * (0 + 2), 0.0f, 0.0f, 1.0f, statview::StaticLoadProgramme(0)), 2);
}

}  // namespace
