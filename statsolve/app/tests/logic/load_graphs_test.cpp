// The node graphs' data growing chunk by chunk, their reset by a step of 0,
// the arrays widening when the chunk is lowered mid-run, and the axis rules.
#include "statsolve/app/logic/load_graphs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace statsolve::app;

namespace {

// Displacements of three nodes, three values each: node k moves (k, 2k, 3k) x step.
std::vector<float> displacements_at(float step)
{
    std::vector<float> d;
    for (int k = 1; k <= 3; ++k)
        for (int c = 1; c <= 3; ++c) d.push_back(static_cast<float>(k * c) * step);
    return d;
}

}  // namespace

TEST(LoadDisplacementGraph, GrowsOnePointPerChunk)
{
    const GraphSteps steps{170, 10, 10};   // 170 steps in chunks of 10: t = 1, capacity 169 + 2
    LoadFactorSeries loads;
    LoadDisplacementGraph g;
    ASSERT_EQ(g.Prepare(steps, 10.0f, 2, 3, loads), 0);
    EXPECT_EQ(g.capacity(), 170);
    EXPECT_EQ(g.curve().size(), 180u);   // 170 + 10
    EXPECT_EQ(loads.s1.size(), 180u);

    ASSERT_TRUE(g.Step(0.0f, steps, displacements_at(0), 0, 0, loads));
    EXPECT_EQ(g.capacity(), 171);
    EXPECT_EQ(g.point_count(), 1);
    for (int chunk = 1; chunk <= 17; ++chunk) {
        const float s = 10.0f * chunk;
        ASSERT_TRUE(g.Step(s, steps, displacements_at(s), 0.01f * s, -0.02f * s, loads));
        EXPECT_EQ(g.point_count(), chunk + 1);
    }
    // Node 2, direction 3 (z): 6 x step; point i is step 10 i.
    EXPECT_FLOAT_EQ(g.curve()[5], 300.0f);
    EXPECT_FLOAT_EQ(loads.s1[17], 1.7f);
    EXPECT_FLOAT_EQ(loads.s2[17], -3.4f);
    EXPECT_FLOAT_EQ(g.max_displacement(), 1020.0f);
    EXPECT_FLOAT_EQ(g.max_load(), 3.4f);   // the larger of |S1| and |S2|
    EXPECT_EQ(g.caption(), " Maximum Load:[   3.40]  Maximum displacement:[1020.00]cm ");

    // A step of 0 starts afresh; the load series keeps its size.
    ASSERT_TRUE(g.Step(0.0f, steps, displacements_at(50), 9, 9, loads));
    EXPECT_EQ(g.point_count(), 1);
    EXPECT_EQ(g.curve()[0], 0.0f);         // no displacement at step 0
    EXPECT_EQ(g.curve()[5], 0.0f);
    EXPECT_EQ(g.max_s2(), 9.0f);

    // Opening again prepares a new curve and keeps the load series' values.
    LoadDisplacementGraph again;
    ASSERT_EQ(again.Prepare(steps, 10.0f, 1, 1, loads), 0);
    EXPECT_EQ(loads.s1[0], 9.0f);
}

TEST(LoadDisplacementGraph, LoweredChunkWidensTheArrays)
{
    // 100 steps written every 10, run in chunks of 1: t = 10, capacity 99 x 10 + 2.
    const GraphSteps steps{100, 10, 1};
    LoadFactorSeries loads;
    LoadDisplacementGraph g;
    ASSERT_EQ(g.Prepare(steps, 10.0f, 1, 1, loads), 0);
    ASSERT_TRUE(g.Step(0.0f, steps, {}, 0, 0, loads));
    EXPECT_EQ(g.capacity(), 992);
    EXPECT_GE(g.curve().size(), 992u);
    EXPECT_GE(loads.s2.size(), 992u);
    ASSERT_TRUE(g.Step(991.0f, steps, displacements_at(1), 1, 2, loads));
    EXPECT_EQ(g.point_count(), 992);
    EXPECT_EQ(g.curve()[991], 1.0f);
    // A step beyond even that capacity widens it rather than writing past.
    ASSERT_TRUE(g.Step(1500.0f, steps, displacements_at(1), 1, 2, loads));
    EXPECT_EQ(g.capacity(), 1501);
    EXPECT_EQ(g.curve().size(), 1501u);
    EXPECT_EQ(loads.s1[1500], 1.0f);
}

TEST(NodeStepGraph, AppendsEveryCallAndResets)
{
    const GraphSteps steps{14, 1, 1};
    NodeStepGraph g;
    ASSERT_EQ(g.Prepare(steps, 3, 1), 0);
    EXPECT_EQ(g.curve().size(), 15u);
    ASSERT_TRUE(g.Step(0.0f, steps, displacements_at(0)));
    EXPECT_EQ(g.capacity(), 14);            // 13 x 1 + 1
    EXPECT_EQ(g.range(), 14);
    for (int s = 1; s <= 13; ++s) ASSERT_TRUE(g.Step(static_cast<float>(s), steps, displacements_at(-1.0f * s)));
    EXPECT_EQ(g.point_count(), 14);
    EXPECT_FLOAT_EQ(g.curve()[13], -39.0f);   // node 3, x: 3 x step
    EXPECT_FLOAT_EQ(g.maximum(), 39.0f);
    // More calls than the capacity (the chunk lowered): the curve grows.
    ASSERT_TRUE(g.Step(14.0f, steps, displacements_at(1)));
    ASSERT_TRUE(g.Step(15.0f, steps, displacements_at(1)));
    EXPECT_EQ(g.point_count(), 16);
    EXPECT_GE(g.curve().size(), 16u);
    ASSERT_TRUE(g.Step(-1.0f, steps, displacements_at(0)));
    EXPECT_EQ(g.point_count(), 1);
    EXPECT_EQ(g.maximum(), 0.0f);
    EXPECT_EQ(NodeStepGraph::step_text(12.7f), "Load No.:[    12]");
    // A node outside the array reads 0.
    EXPECT_EQ(node_displacement(displacements_at(1), 4, 1), 0.0f);
    EXPECT_EQ(node_displacement(displacements_at(1), 1, 4), 0.0f);
}

TEST(GraphAxes, ScalesFormatsAndLabelIntervals)
{
    float top = 0, tick = 0;
    load_axis_scale(0.4f, top, tick);   // below 1: drawn 0 to 1 with ticks of 0.2
    EXPECT_EQ(top, 1.0f);
    EXPECT_EQ(tick, 0.2f);
    load_axis_scale(0.0f, top, tick);
    EXPECT_EQ(top, 1.0f);
    load_axis_scale(37.0f, top, tick);
    EXPECT_GE(top, 37.0f);
    EXPECT_GT(tick, 0.0f);

    struct Format { float tick; const char* format; };
    for (const Format& f : {Format{0.05f, "%3.2f"}, Format{0.1f, "%3.1f"}, Format{0.5f, "%3.1f"},
                            Format{1.0f, "%3.0f"}, Format{50.0f, "%3.0f"}, Format{100.0f, "%5.0f"}})
        EXPECT_STREQ(tick_format(f.tick), f.format) << f.tick;

    struct Interval { int range, interval; };
    for (const Interval& i : {Interval{13, 1}, Interval{14, 5}, Interval{50, 5}, Interval{51, 10},
                              Interval{99, 10}, Interval{100, 1}, Interval{101, 50}, Interval{300, 1},
                              Interval{301, 100}})
        EXPECT_EQ(step_label_interval(i.range), i.interval) << i.range;
}

// The graph commands say what they wait for: a structure window's
// displacements, then the run's first step.
TEST(GraphCommands, RefusalsNameWhatToDoFirst)
{
    const char* const heading = "Sorry! Now system cannot excute this option. ";
    const char* const window_ja = "グラフは解析画面の変位から描きます。先に「解析画面」を開いてください。";
    const char* const window_en =
        "The graph is drawn from the displacements a Structure Window shows: open a Structure Window first.";
    struct Case { bool shown; int drawn; bool act; const char *japanese, *english; };
    const Case cases[] = {
        {false, 0, false, window_ja, window_en},
        {false, 20, false, window_ja, window_en},
        {true, 20, false, "グラフは解析の最初のステップから点を集めます。「静的解析開始」の前に開いてください。",
         "The graph collects its points from the first step of the run: open it before Start Static Analysis."},
        {true, 0, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " " << c.drawn);
        const GraphRefusal r = refuse_graph(c.shown, c.drawn);
        EXPECT_EQ(r.act, c.act);
        EXPECT_STREQ(r.heading, c.act ? "" : heading);
        EXPECT_STREQ(r.japanese, c.japanese);
        EXPECT_STREQ(r.english, c.english);
    }
}
