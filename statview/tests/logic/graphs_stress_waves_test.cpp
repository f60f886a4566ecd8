// The member-stress graphs of Statview: the store slot of a member part,
// the graph of a dialog code, and the stress waves against the load step
// (ticks one load step apart up to ten steps, each point at its own load
// step from the origin, the marker of load step s on point s - 1).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/logic/label_row.h"
#include "appkit/logic/print_page.h"
#include "appkit/tests/logic/recording_canvas.h"
#include "statview/graphs/stress_waves.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

TEST(StressGraphs, SlotOfMemberPart)
{
    struct Row {
        int layout, part, slot;
    };
    const Row rows[] = {
        {1, 0, 1}, {1, 2, 2},                         // ends only
        {2, 0, 3}, {2, 1, 1}, {2, 2, 4}, {2, 4, 1},   // a right joint of class 2 reads slot 1
        {3, 1, 2}, {3, 2, 3},
        {4, 0, 2}, {4, 3, 1}, {4, 4, 5},              // the seventeenth entry
        {0, 0, 0}, {5, 0, 0}, {4, 5, 0}, {1, -1, 0},  // outside the table
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.layout << " " << r.part);
        EXPECT_EQ(statview::SLOT_OF_MEMBER_PART(r.layout, r.part), r.slot);
    }
}

TEST(StressGraphs, GraphOfADialogCode)
{
    struct Row {
        int code, kind, special;
    };
    const Row rows[] = {{0, 2, 0}, {1, 3, 0}, {2, 6, 0}, {3, 4, 0}, {4, 5, 0}, {30, 4, 1}, {40, 5, 1}, {7, 2, 0}};
    for (const Row& r : rows) {
        const dynview::HistoryKind k = statview::static_history_kind(r.code);
        EXPECT_EQ(k.kind, r.kind) << r.code;
        EXPECT_EQ(k.spring_form, r.special) << r.code;
    }
}

// One member of n loaded steps: Nx = 10 k, My = -20 k, Mz = 5 k at slot 1
// after load step k.
struct OneMember {
    int n;
    std::vector<float> f[7];
    explicit OneMember(int steps, float unit = 1.0f) : n(steps)
    {
        for (auto& v : f) v.assign(std::size_t(n) * 5, 0.0f);
        for (int k = 1; k <= n; ++k) {
            const std::size_t at = std::size_t(k - 1) * 5;
            f[0][at] = 10.0f * unit * float(k);
            f[1][at] = -20.0f * unit * float(k);
            f[2][at] = 5.0f * unit * float(k);
            f[3][at] = 0.1f * float(k);
        }
    }
    dynview::CDynviewwave graph() const
    {
        dynview::MemberHistoryData d;
        d.loaded = n;
        d.member_count = 1;
        d.member = 1;
        d.slot = 1;
        d.m_type = 11;
        for (int k = 0; k < 7; ++k) d.f[k] = f[k];
        dynview::CDynviewwave g;
        g.load_steps = true;
        g.PrepareStressHistoryOfKind(n, d, statview::static_history_kind(0), 0, 1.0f);
        return g;
    }
};

std::vector<std::string> tick_labels(const RecordingCanvas& c, int y)
{
    std::vector<std::string> out;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.y1 == y) out.push_back(d.text);
    return out;
}

TEST(StressWaves, TicksAndPointsAtTheirLoadSteps)
{
    // `interval`: the solver's load steps per stored step, which the tick
    // labels and the caption name.
    struct Row {
        int n, ticks, first_label, interval;
    };
    for (const Row r : {Row{8, 9, 1, 1}, Row{10, 11, 1, 1}, Row{11, 12, 1, 1}, Row{25, 13, 2, 1}, Row{8, 9, 1, 10}}) {
        SCOPED_TRACE(testing::Message() << r.n << " steps, interval " << r.interval);
        const OneMember m(r.n);
        dynview::CDynviewwave g = m.graph();
        g.load_step_interval = r.interval;
        RecordingCanvas c;
        ASSERT_EQ(statview::DrawStaticStressHistory(c, g, 690, 450), 1);
        const int W = 690 - 50, H = (450 - 50) / 2;
        EXPECT_EQ(g.origin_x, 40);
        EXPECT_EQ(g.origin_y, H + 20);
        const std::vector<std::string> ticks = tick_labels(c, g.origin_y + 2);
        ASSERT_EQ(int(ticks.size()), r.ticks);
        EXPECT_EQ(std::stoi(ticks.front()), r.first_label * r.interval);
        EXPECT_EQ(std::stoi(ticks.back()), r.ticks * r.first_label * r.interval);
        // The Nx curve (navy) from the origin; load step 1 one step width on.
        const std::vector<Drawn> nx = c.lines_in(ui::rgb(0, 0, 100));
        ASSERT_EQ(int(nx.size()), r.n + 1);   // legend stroke and n segments
        EXPECT_EQ(nx[1].x1, g.origin_x);
        EXPECT_EQ(nx[1].y1, g.origin_y);
        const int spacing = W / r.ticks;
        EXPECT_EQ(nx[1].x2, int(float(g.origin_x) + float(spacing) / float(r.first_label)));
        EXPECT_FLOAT_EQ(g.scale_x, float(spacing) / float(r.first_label));

        // The marker of load step 3 on the Nx curve's third point.
        statview::MarkStressStep(c, g, 690, 450, 3.0f, false);
        const std::vector<Drawn> boxes = c.of(Drawn::invert);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].x1 + 2, nx[3].x2);
        EXPECT_EQ(boxes[0].y1 + 2, nx[3].y2);
        EXPECT_EQ(c.of(Drawn::label).back().text,
                  r.interval == 1 ? "Load step:[     3] " : "Load step:[    30] ");
    }
}

TEST(StressWaves, CaptionAndMaximumOfTheForces)
{
    const OneMember m(4);
    dynview::CDynviewwave g = m.graph();
    EXPECT_EQ(statview::StaticStressCaption(g),
              " Maximum Nx :[       40.00] (My):[       80.00] (Mz):[       20.00]");
    EXPECT_STREQ(statview::StaticStressPrintTitle(g), "Stresses Histor of Member");
    RecordingCanvas small;
    EXPECT_EQ(statview::DrawStaticStressHistory(small, g, 50, 150), 0);   // W = 0: the caption only
    EXPECT_TRUE(small.of(Drawn::line).empty());
}

// Forces of 1e-5 a load step: Nx up to 0.0004 and moments up to 0.0008 on
// axes of steps 0.0001 and 0.0002. Every label shows its own value, on
// screen and on paper, and ends before the axis inside the window.
TEST(StressWaves, SmallForcesShowTheirDigits)
{
    const OneMember m(4, 1e-5f);
    struct Form {
        bool print;
        int width, height;
    };
    for (const Form form : {Form{false, 632, 452}, Form{true, 0, 0}}) {
        SCOPED_TRACE(form.print);
        dynview::CDynviewwave g = m.graph();
        RecordingCanvas c;
        dynview::PrintPageLayout page;
        page.lineHeight = 80;
        const int U = page.lineHeight;
        const int drawn = form.print ? statview::PrintStaticStressGraph(c, g, page, {400, 4400, 1500, 4500})
                                     : statview::DrawStaticStressHistory(c, g, form.width, form.height);
        ASSERT_EQ(drawn, 1);
        std::vector<std::string> nx, moments;
        for (const Drawn& d : c.of(Drawn::label)) {
            if (d.text.find_first_not_of(" -0123456789.") == std::string::npos && d.x1 < g.origin_x &&
                d.text.find('.') != std::string::npos) {
                nx.push_back(d.text);
                // The label ends before the axis (screen: 8 pixels a
                // character at most; paper: U / 2) and starts inside.
                const int cw = form.print ? U / 2 : 8;
                const appkit::LabelBox b = appkit::label_box(d.x1, d.y1, d.text, cw, 1);
                EXPECT_LE(b.right, g.origin_x) << d.text;
                if (!form.print) {
                    EXPECT_GE(b.left, 0) << d.text;
                }
            }
            if (d.text.size() > 2 && d.text.front() == '(' && d.text.find('.') != std::string::npos)
                moments.push_back(d.text);
        }
        auto value = [](std::string t) {
            if (t.front() == '(') t = t.substr(1, t.size() - 2);
            return std::stod(t);
        };
        // An axis of 0.0005: each tick ±0.0001 i its own label; on screen
        // the lowest, -0.0005, stands in the load-step caption's row and is
        // left out.
        std::vector<int> ticks;
        for (const std::string& t : nx) ticks.push_back(int(std::lround(value(t) * 1e4)));
        std::sort(ticks.begin(), ticks.end());
        std::vector<int> expected = {-5, -4, -3, -2, -1, 1, 2, 3, 4, 5};
        if (!form.print) expected.erase(expected.begin());
        EXPECT_EQ(ticks, expected);
        for (const std::string& t : nx) EXPECT_NEAR(value(t) * 1e4, std::lround(value(t) * 1e4), 1e-6) << t;
        ASSERT_FALSE(moments.empty());
        for (std::size_t i = 0; i < moments.size(); ++i) EXPECT_NE(value(moments[i]), 0.0) << moments[i];
    }
}

// Statview's relationship graphs in its own words and pens: the axial force
// of a truss member against its deformation (dialog code 2) is titled "Nx"
// and "Disp." on screen and "Relationship Nx and du" on paper, never as a
// device's; the three loops of the interaction (code 1) are red, navy and
// yellow on screen.
TEST(StressRelationships, StatviewsTitlesAndLoopColours)
{
    const int n = 4;
    dynview::MemberHistoryData d;
    d.loaded = n;
    d.member_count = 1;
    d.member = 1;
    d.slot = 1;
    d.m_type = 11;
    std::vector<float> f[7];
    for (int v = 0; v < 7; ++v) {
        f[v].assign(std::size_t(n) * 5, 0.0f);
        for (int k = 1; k <= n; ++k)
            for (int slot = 0; slot < 5; ++slot)
                f[v][std::size_t(k - 1) * 5 + std::size_t(slot)] = float((v + 1) * k) * (v % 2 == 0 ? 1.0f : -1.0f);
        d.f[v] = f[v];
    }
    const auto graph = [&](int code) {
        dynview::CDynviewwave g;
        g.load_steps = true;
        g.PrepareStressHistoryOfKind(n, d, statview::static_history_kind(code), 0, 1.0f);
        return g;
    };
    const auto texts = [](const RecordingCanvas& c) {
        std::vector<std::string> out;
        for (const Drawn& t : c.of(Drawn::label)) out.push_back(t.text);
        return out;
    };
    const auto has = [](const std::vector<std::string>& v, const std::string& t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    {
        dynview::CDynviewwave g = graph(2);
        ASSERT_EQ(g.graph_kind, 6);
        RecordingCanvas screen;
        ASSERT_EQ(statview::DrawStaticStressHistory(screen, g, 632, 452), 1);
        const std::vector<std::string> on_screen = texts(screen);
        EXPECT_TRUE(has(on_screen, "Nx"));
        EXPECT_TRUE(has(on_screen, "Disp."));
        EXPECT_FALSE(has(on_screen, "du"));
        dynview::PrintPageLayout page;
        page.lineHeight = 80;
        RecordingCanvas paper;
        ASSERT_EQ(statview::PrintStaticStressGraph(paper, g, page, {400, 4400, 1500, 4500}), 1);
        const std::vector<std::string> printed = texts(paper);
        EXPECT_TRUE(has(printed, "Relationship Nx and du"));
        EXPECT_TRUE(has(printed, "Stress N(kN)"));
        EXPECT_TRUE(has(printed, "Displacement du(cm)"));
        for (const std::string& t : printed) EXPECT_EQ(t.find("Maxwell"), std::string::npos) << t;
    }
    {
        dynview::CDynviewwave g = graph(1);
        ASSERT_EQ(g.graph_kind, 3);
        RecordingCanvas screen;
        ASSERT_EQ(statview::DrawStaticStressHistory(screen, g, 632, 452), 1);
        for (const ui::Colour colour : {ui::rgb(255, 0, 0), ui::rgb(0, 0, 100), ui::rgb(255, 255, 0)})
            EXPECT_GE(screen.lines_in(colour).size(), std::size_t(n)) << std::hex << colour;
        EXPECT_TRUE(screen.lines_in(ui::rgb(255, 255, 255)).empty());
    }
}

}  // namespace
