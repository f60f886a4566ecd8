// The editor's printed page with its load arrows, read back from a
// recording canvas against positions worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "planemodel/app/logic/plane_print.h"
#include "planemodel/app/tests/logic/portal_fixture.h"

namespace {

using namespace pm::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour YELLOW = ui::rgb(255, 255, 0);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);

using pmtest::portal;

double length(const Drawn& d) { return std::hypot(d.x2 - d.x1, d.y2 - d.y1); }

// The page of an A4 sheet at 600 dpi. Load case 1 pushes node 3 along x
// by 4 and node 2 along y by 5 (with moments, never drawn): the larger
// extent is 600, so the longest arrow (5) is a fifth of it, 120 model
// units, and node 3's shaft is 4/5 of that, 96 = 0.16 of the beam, however
// the page scales the picture. Its barbs reach back c = 96 / 5 along x and
// c up and down. Node 2's y arrow stands out of the elevation's plane: its
// shaft has no length and its barbs go up and down by c = 24. Printing in
// black and white draws the members in 1-pixel black and the arrows in
// the red print pen.
TEST(PrintedPage, LoadArrowsOfTheChosenCaseOnThePrintedElevation)
{
    pm::PlaneModel p = portal();
    p.m.nodeLoads[0][1] = {0.0f, 5.0f, 0.0f, 7.0f, 7.0f, 7.0f};
    p.m.nodeLoads[0][2] = {4.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    PlanePage page;
    page.options.static_load = 1;
    page.options.boundaries = 1;
    page.window = pmtest::elevation();
    RecordingCanvas c;
    Projected paper;
    const float s = PrintPlanePage(c, 0, 0, 4960, 7016, p, page, sm::app::PrintSettings{}, paper);
    EXPECT_GT(s, 1.0f);

    const std::vector<Drawn> clips = c.of(Drawn::clip);
    ASSERT_EQ(clips.size(), 1u);
    const auto [first, last] = c.clip_span(clips[0].x1, clips[0].y1, clips[0].x2, clips[0].y2);
    std::vector<Drawn> members, arrows;
    for (std::size_t i = first; i < last; ++i) {
        const Drawn& d = c.items[i];
        if (d.kind != Drawn::line) continue;
        if (d.colour == BLACK && d.width == 1) members.push_back(d);
        if (d.colour == RED && d.width == 3) arrows.push_back(d);
    }
    ASSERT_EQ(members.size(), 3u);
    const Drawn& beam = members[1];
    EXPECT_EQ(beam.y1, beam.y2);
    const double span = length(beam);
    ASSERT_GT(span, 1000.0);

    // Node 2's y arrow first (three strokes), then node 3's x arrow.
    ASSERT_EQ(arrows.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(arrows[k].x1, k < 3 ? beam.x1 : beam.x2, 1.0);   // the beam runs from node 2 to 3
        EXPECT_NEAR(arrows[k].y1, beam.y1, 1.0);
    }
    EXPECT_NEAR(length(arrows[0]), 0.0, 1.0);
    EXPECT_NEAR(arrows[1].y2 - arrows[1].y1, 24.0 / 600.0 * span, 2.0);    // z - c, down the page
    EXPECT_NEAR(arrows[2].y2 - arrows[2].y1, -24.0 / 600.0 * span, 2.0);   // z + c
    EXPECT_NEAR(arrows[3].x1 - arrows[3].x2, 0.16 * span, 2.0);
    EXPECT_EQ(arrows[3].y2, arrows[3].y1);
    EXPECT_NEAR(arrows[4].x1 - arrows[4].x2, 0.16 / 5 * span, 2.0);
    EXPECT_NEAR(arrows[4].y2 - arrows[4].y1, 0.16 / 5 * span, 2.0);

    // The supports in the boundary symbols: squares at nodes 1 and 4.
    std::size_t thick = 0;
    for (std::size_t i = first; i < last; ++i)
        thick += c.items[i].kind == Drawn::line && c.items[i].colour == BLACK && c.items[i].width == 4 ? 1 : 0;
    EXPECT_EQ(thick, 8u);
}

TEST(PrintedPage, NoArrowsWithoutACaseOrLoadsAndNoneForADeletedNode)
{
    struct Case { int load_case; bool delete_node_3; };
    const Case cases[] = {{0, false}, {2, false}, {1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.load_case);
        pm::PlaneModel p = portal();
        p.m.nodeLoads[0][2] = {4.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        if (k.delete_node_3) p.nodeState[2] = -1;
        PlanePage page;
        page.options.static_load = k.load_case;
        page.window = pmtest::elevation();
        RecordingCanvas c;
        Projected paper;
        PrintPlanePage(c, 0, 0, 4960, 7016, p, page, sm::app::PrintSettings{}, paper);
        EXPECT_TRUE(c.lines_in(RED).empty());
        // The members on the deleted node are left out with it.
        std::size_t members = 0;
        const auto [first, last] = c.clip_span(c.of(Drawn::clip)[0].x1, c.of(Drawn::clip)[0].y1,
                                               c.of(Drawn::clip)[0].x2, c.of(Drawn::clip)[0].y2);
        for (std::size_t i = first; i < last; ++i) members += c.items[i].kind == Drawn::line ? 1 : 0;
        EXPECT_EQ(members, k.delete_node_3 ? 1u : 3u);
    }
}

}  // namespace
