// The member-stress graphs of Statview: the store slot of a member part,
// the graph of a dialog code, and the stress waves against the load step
// (ticks one load step apart up to ten steps, each point at its own load
// step from the origin, the marker of load step s on point s - 1).
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
    explicit OneMember(int steps) : n(steps)
    {
        for (auto& v : f) v.assign(std::size_t(n) * 5, 0.0f);
        for (int k = 1; k <= n; ++k) {
            const std::size_t at = std::size_t(k - 1) * 5;
            f[0][at] = 10.0f * float(k);
            f[1][at] = -20.0f * float(k);
            f[2][at] = 5.0f * float(k);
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
    struct Row {
        int n, ticks, first_label;
    };
    for (const Row r : {Row{8, 9, 1}, Row{10, 11, 1}, Row{11, 12, 1}, Row{25, 13, 2}}) {
        SCOPED_TRACE(r.n);
        const OneMember m(r.n);
        dynview::CDynviewwave g = m.graph();
        RecordingCanvas c;
        ASSERT_EQ(statview::DrawStaticStressHistory(c, g, 690, 450), 1);
        const int W = 690 - 50, H = (450 - 50) / 2;
        EXPECT_EQ(g.origin_x, 40);
        EXPECT_EQ(g.origin_y, H + 20);
        const std::vector<std::string> ticks = tick_labels(c, g.origin_y + 2);
        ASSERT_EQ(int(ticks.size()), r.ticks);
        EXPECT_EQ(std::stoi(ticks.front()), r.first_label);
        EXPECT_EQ(std::stoi(ticks.back()), r.ticks * r.first_label);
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
        EXPECT_EQ(c.of(Drawn::label).back().text, "Load step:[     3] ");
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

}  // namespace
