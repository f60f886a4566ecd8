// The participation graphs through a recording canvas: which modes get a
// stem (above one per cent of the largest factor, only the directions
// chosen, none past a user maximum) and where the frequency axis ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/graphs/mode_graph.h"
#include "presenter/graphs/print_page.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

// Four modes at 1, 2, 3 and 5 Hz; |beta x| 2, 0.02 (one per cent), 0.0201,
// 1; |beta y| 0.5 for every mode; up-down 0.
dynview::ParticipationTable table()
{
    dynview::ParticipationTable t;
    t.beta[0] = {2.0f, 0.02f, 0.0201f, 1.0f};
    t.beta[1] = {0.5f, 0.5f, 0.5f, 0.5f};
    t.beta[2] = {0.0f, 0.0f, 0.0f, 0.0f};
    t.frequency = {1.0f, 2.0f, 3.0f, 5.0f};
    t.period = {1.0f, 0.5f, 1.0f / 3.0f, 0.2f};
    t.max_beta = 2.0f;
    t.max_frequency = 5.0f;
    t.max_period = 1.0f;
    return t;
}

// The number of stems (circles) drawn in `colour`.
int stems(const RecordingCanvas& c, ui::Colour colour)
{
    int n = 0;
    for (const Drawn& d : c.of(Drawn::ellipse)) n += d.colour == colour ? 1 : 0;
    return n;
}

TEST(ParticipationGraph, StemsByDirectionThresholdAndUserMaximum)
{
    const ui::Colour red = ui::rgb(255, 0, 0), yellow = ui::rgb(255, 255, 0);
    struct Case {
        dynview::ParticipationOptions o;
        int x_stems, y_stems;
        float step_x;   // pixels per mode, per Hz or per second on a 400-wide plot
    } cases[] = {
        {{0, 0, 0, 0.0f}, 3, 4, 400.0f / 4.0f},    // x: 2, 0.0201 and 1 (0.02 is exactly 1 %)
        {{0, 1, 0, 0.0f}, 3, 0, 400.0f / 4.0f},    // X only
        {{0, 2, 0, 0.0f}, 0, 4, 400.0f / 4.0f},    // Y only
        {{1, 0, 0, 0.0f}, 3, 4, 400.0f / 5.0f},    // over 0..5 Hz
        {{1, 0, 1, 4.0f}, 2, 3, 400.0f / 4.0f},    // up to 4 Hz: mode 4 at 5 Hz left out
        {{2, 0, 0, 0.0f}, 3, 4, 400.0f / 1.0f},    // over 0..1 s
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        dynview::ModeGraphGeometry g;
        ASSERT_EQ(dynview::DrawParticipationGraph(c, 440, 340, table(), k.o, g), 1);
        SCOPED_TRACE(k.o.x_axis * 100 + k.o.direction * 10 + k.o.user_max_on);
        EXPECT_EQ(stems(c, red), k.x_stems);
        EXPECT_EQ(stems(c, yellow), k.y_stems);
        EXPECT_FLOAT_EQ(g.step_x, k.step_x);
        // The largest factor 2 takes the axis of 2 to below 3: its top is 3.
        EXPECT_FLOAT_EQ(g.scale_y, 300.0f / 3.0f);
    }
}

TEST(ParticipationGraph, NoRoomNoModesOrAnUnknownAxisDrawsNothing)
{
    RecordingCanvas c;
    dynview::ModeGraphGeometry g;
    EXPECT_EQ(dynview::DrawParticipationGraph(c, 40, 340, table(), {}, g), 0);
    EXPECT_EQ(dynview::DrawParticipationGraph(c, 440, 340, dynview::ParticipationTable{}, {}, g), 0);
    EXPECT_EQ(dynview::DrawParticipationGraph(c, 440, 340, table(), {3, 0, 0, 0.0f}, g), 0);
    EXPECT_TRUE(c.items.empty());
}

// The largest factor 2 gives the scale 0 .. 3 by 0.5 and a seventh tick,
// 3.5, above the plot's top: on the screen and on paper its label is left
// out (it would stand over the head above the plot), the others stay.
TEST(ParticipationGraph, NoValueLabelAboveThePlot)
{
    const auto labels = [](const RecordingCanvas& c) {
        std::vector<std::string> out;
        for (const Drawn& d : c.of(Drawn::label)) out.push_back(d.text);
        return out;
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    dynview::ModeGraphGeometry g;
    RecordingCanvas screen;
    ASSERT_EQ(dynview::DrawParticipationGraph(screen, 440, 340, table(), {}, g), 1);
    const dynview::PrintPageLayout page = dynview::page_geometry(0, 0, 4800, 6800).layout;
    RecordingCanvas paper;
    ASSERT_EQ(dynview::PrintParticipationGraph(paper, page, {600, 4200, 2000, 5000}, table(), {}, g), 1);
    for (const RecordingCanvas* c : {&screen, &paper}) {
        const std::vector<std::string> texts = labels(*c);
        EXPECT_TRUE(has(texts, "0.5"));
        EXPECT_TRUE(has(texts, "3.0"));
        EXPECT_FALSE(has(texts, "3.5"));
    }
}

}  // namespace
