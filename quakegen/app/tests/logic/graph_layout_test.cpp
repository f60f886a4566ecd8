// The layout of the graphs and their axes against the worked examples of
// the rules: tick divisions, the 1000 x 700 client, the narrow window, the
// harmonic positions.
#include "quakegen/app/logic/graph_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using namespace qg::app;

TEST(GraphLayout, ValueAxisTicks)
{
    struct Case {
        float a;
        float top;
        int count;
        int above;
        int decade;
    };
    const Case cases[] = {
        {1.0f, 1.2f, 6, 0, 1},     // d = 10: top 1.2, 6 ticks of 0.2
        {30.0f, 40.0f, 5, 1, 2},   // d = 3 of the tens: 5 ticks of 8
        {29.9f, 30.0f, 6, 1, 1},   // d = 29: 6 ticks of 5
        {347.0f, 400.0f, 5, 1, 3},
        {0.347f, 0.4f, 5, 0, 1},
        {2.5f, 3.0f, 4, 1, 1},     // 4 ticks of 0.75
        {50000.0f, 60000.0f, 6, 1, 5},   // class 5: no labels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        AxisDivision d;
        VALUE_AXIS_TICKS(c.a, d, c.a);
        ASSERT_EQ(d.count, c.count);
        EXPECT_NEAR(d.ticks[std::size_t(c.count - 1)], c.top, 1e-5 * c.top);
        EXPECT_NEAR(d.ticks[0], c.top / c.count, 1e-5 * c.top);
        EXPECT_EQ(d.aboveOne, c.above);
        EXPECT_EQ(d.decade, c.decade);
    }
    // The top label of 1.0 reads " 1.2"; class 5 has no labels.
    AxisDivision d;
    VALUE_AXIS_TICKS(1.0f, d, 1.0f);
    char text[16];
    std::snprintf(text, sizeof text, value_label_format(d.decade, d.aboveOne), double(d.ticks[5]));
    EXPECT_EQ(std::string(text), " 1.2");
    EXPECT_EQ(value_label_format(5, 1), nullptr);
    // A zero maximum: one tick at 0.
    VALUE_AXIS_TICKS(0.0f, d, 0.0f);
    EXPECT_EQ(d.count, 1);
    EXPECT_EQ(d.ticks[0], 0.0f);
}

TEST(GraphLayout, AnyMaximumKeepsTheAxisInsideItsTables)
{
    const float inf = std::numeric_limits<float>::infinity();
    // No number: the unit scale of an empty graph (top 1.2 in 6 ticks).
    // Beyond the last decade of the rule: five even ticks up to the maximum.
    struct Case {
        float a;
        float top;
        int count;
        int decade;
    };
    const Case cases[] = {
        {std::nanf(""), 1.2f, 6, 1}, {inf, 1.2f, 6, 1}, {-inf, 1.2f, 6, 1},
        {1e30f, 1e30f, 5, 1},        {3e38f, 3e38f, 5, 1},
        {1e-30f, 1e-30f, 5, 1},      // no leading value within 20 decades
        {-5.0f, -5.0f, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        AxisDivision d;
        VALUE_AXIS_TICKS(c.a, d, c.a);
        ASSERT_EQ(d.count, c.count);
        EXPECT_FLOAT_EQ(d.ticks[std::size_t(c.count - 1)], c.top);
        EXPECT_EQ(d.decade, c.decade);
    }
    const float waves[] = {std::nanf(""), inf, -inf};
    for (float m : waves) {
        WaveDivision d;
        GRAPH_AXIS_TICKS(m, d, m);
        EXPECT_EQ(d.count, 1) << m;
    }
    WaveDivision d;
    GRAPH_AXIS_TICKS(1e30f, d, 1e30f);   // beyond 20 decades: five even ticks
    ASSERT_EQ(d.count, 5);
    EXPECT_FLOAT_EQ(d.ticks[4], 1e30f);
}

TEST(GraphLayout, WaveAxisTicks)
{
    struct Case {
        float m;
        int count;
        float first;
        int decade;
        const char* format;
    };
    const Case cases[] = {
        {350.0f, 2, 200.0f, 3, "%5.0f"},
        {5000.0f, 3, 2000.0f, 4, "%6.0f"},
        {25.0f, 2, 14.0f, 1, "%4.1f"},
        {50000.0f, 3, 20000.0f, 5, nullptr},   // tick marks, no labels
        {0.5f, 0, 0.0f, 1, "%4.1f"},           // leading value 0: no ticks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        WaveDivision d;
        GRAPH_AXIS_TICKS(c.m, d, c.m);
        ASSERT_EQ(d.count, c.count);
        if (c.count > 0) {
            EXPECT_FLOAT_EQ(d.ticks[0], c.first);
        }
        EXPECT_EQ(d.decade, c.decade);
        const char* f = wave_label_format(d.decade, d.aboveOne);
        EXPECT_EQ(f ? std::string(f) : std::string("none"), c.format ? std::string(c.format) : std::string("none"));
    }
}

TEST(GraphLayout, ScreenRectanglesOfAThousandBySevenHundredClient)
{
    // s = int(0.1·(700 − 20)) = 68, o = 1000 − 200 = 800.
    struct Case {
        int graph;
        GraphRect r;
    };
    const Case cases[] = {
        {-1, {10, 185, 560, 650}},
        {0, {190, 985, 10, 121}},
        {1, {190, 585, 151, 393}},
        {2, {595, 985, 151, 393}},
        {3, {190, 585, 423, 665}},
        {4, {595, 985, 423, 665}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        GraphRect r;
        ASSERT_TRUE(screen_graph_rect(c.graph, 0, 0, 1000, 700, r));
        EXPECT_EQ(r.left, c.r.left);
        EXPECT_EQ(r.right, c.r.right);
        EXPECT_EQ(r.top, c.r.top);
        EXPECT_EQ(r.bottom, c.r.bottom);
    }
    GraphRect r{1, 2, 3, 4};
    EXPECT_FALSE(screen_graph_rect(11, 0, 0, 1000, 700, r));
    EXPECT_EQ(r.left, 1);
    const PlotFrame f = plot_frame({190, 585, 151, 393});
    EXPECT_EQ(f.W, 365);
    EXPECT_EQ(f.H, 212);
    EXPECT_EQ(f.x0, 205);
    EXPECT_EQ(f.y0, 373);
}

TEST(GraphLayout, NarrowWindowAndPrintRectangles)
{
    EXPECT_EQ(narrow_layout(800), 1);
    EXPECT_EQ(narrow_layout(801), 0);
    // Page area 0..1000 x 0..2000 with u = 10: al 20, at 20, ar 980, ab 1980,
    // gx 96, gy 196.
    GraphRect r;
    ASSERT_TRUE(print_graph_rect(3, 0, 0, 1000, 2000, 10.0f, r));
    EXPECT_EQ(r.left, 20 + 96);
    EXPECT_EQ(r.right, 20 + 5 * 96);
    EXPECT_EQ(r.top, 20 + 6 * 196);
    EXPECT_EQ(r.bottom, 20 + int(8.5 * 196));
    EXPECT_FALSE(print_graph_rect(-1, 0, 0, 1000, 2000, 10.0f, r));
}

TEST(GraphLayout, PeriodTableAndHarmonicPositions)
{
    PeriodTable t;
    int end = 0;
    INIT_PERIOD_TABLE(end, t);
    EXPECT_EQ(end, 20);
    EXPECT_FLOAT_EQ(t.T[20], 9.0f);
    EXPECT_FLOAT_EQ(t.T[22], 15.0f);
    EXPECT_NEAR(t.P[12], 2.1f, 1e-6);   // 1 s
    EXPECT_EQ(std::string(period_label_format(t.T[3])), "%4.1f");   // 0.1 s reads " 0.1"
    EXPECT_EQ(std::string(period_label_format(t.T[2])), "%4.2f");
    float p = 0;
    EXPECT_NEAR(LOG_PERIOD_POSITION(p, 40.96f, 0), std::log10(81.92) + 2.1, 1e-5);
    EXPECT_NEAR(LOG_PERIOD_POSITION(p, 40.96f, 4096), 0.1, 1e-5);
    EXPECT_EQ(p, LOG_PERIOD_POSITION(p, 40.96f, 4096));
}
