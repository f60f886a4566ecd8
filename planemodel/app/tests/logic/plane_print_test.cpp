// The editor's printed page with its load arrows, the node force arrows of
// a result step and the printed axial-force legend, read back from a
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

// Two steps of the portal; at step 2 node 3 carries a nodal force of -50
// along x (largest 100) and an unbalanced force of 8 along z (largest 16),
// and has moved by 2 along x and 1 along z (scale 10). c = -50 / 100 x 300
// = -150: the arrow ends 10 units on the positive side of the displaced
// node (600 + 20 + 10) and its shaft comes from 5 x 150 further right.
TEST(ForceArrows, EndBeforeTheDisplacedNodeOnTheSideOfTheForce)
{
    const pm::PlaneModel p = portal();
    std::vector<float> moved(2 * 4 * 3, 0.0f), nodal(2 * 4 * 3, 0.0f), unbalanced(2 * 4 * 3, 0.0f);
    const std::size_t node3 = (1 * 4 + 2) * 3;   // step 2, node 3
    moved[node3] = 2.0f, moved[node3 + 2] = 1.0f;
    nodal[node3] = -50.0f;
    unbalanced[node3 + 2] = 8.0f;
    PlaneStep st;
    st.step = 2, st.nodes = 4, st.displaced = moved, st.scale = 10.0f;
    st.nodal = nodal, st.unbalanced = unbalanced, st.nodalMax = 100.0f, st.unbalancedMax = 16.0f;

    struct Case {
        int choice, j;
        std::array<float, 3> tip, tail, barb;
    };
    // Unbalanced: c = 8 / 16 x 300 = 150 upward, ending 10 below the node
    // at z = 300 + 10 - 10; all shown components move the node.
    const Case cases[] = {
        {1, 0, {630.0f, 0.0f, 310.0f}, {630.0f + 750.0f, 0.0f, 310.0f}, {630.0f + 150.0f, 0.0f, 310.0f + 150.0f}},
        {2, 2, {620.0f, 0.0f, 300.0f}, {620.0f, 0.0f, 300.0f - 750.0f}, {620.0f - 150.0f, 0.0f, 300.0f - 150.0f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.choice);
        ArrowPoints a;
        const auto forces = k.choice == 1 ? st.nodal : st.unbalanced;
        const float largest = k.choice == 1 ? st.nodalMax : st.unbalancedMax;
        ASSERT_TRUE(node_force_arrow(p, st, forces, largest, 3, k.j, 1.0f, a));
        for (std::size_t d = 0; d < 3; ++d) {
            EXPECT_FLOAT_EQ(a[0][d], k.tip[d]);
            EXPECT_FLOAT_EQ(a[1][d], k.tail[d]);
            EXPECT_FLOAT_EQ(a[2][d], k.barb[d]);
        }
    }
    // Only the Z displacement shown: the arrow's end stays at x = 600 + 10.
    PlaneStep z_only = st;
    z_only.displacementChoice = 3;
    ArrowPoints a;
    ASSERT_TRUE(node_force_arrow(p, z_only, st.nodal, st.nodalMax, 3, 0, 2.0f, a));
    EXPECT_FLOAT_EQ(a[0][0], 610.0f);
    EXPECT_FLOAT_EQ(a[1][0], 610.0f + 1500.0f);   // twice the arrow size, twice the shaft
    // Nothing at other nodes or components, without a step or a largest value.
    EXPECT_FALSE(node_force_arrow(p, st, st.nodal, st.nodalMax, 3, 1, 1.0f, a));
    EXPECT_FALSE(node_force_arrow(p, st, st.nodal, st.nodalMax, 2, 0, 1.0f, a));
    EXPECT_FALSE(node_force_arrow(p, st, st.nodal, 0.0f, 3, 0, 1.0f, a));
    PlaneStep none = st;
    none.step = 0;
    EXPECT_FALSE(node_force_arrow(p, none, st.nodal, st.nodalMax, 3, 0, 1.0f, a));
    PlaneStep past = st;
    past.step = 3;
    EXPECT_FALSE(node_force_arrow(p, past, st.nodal, st.nodalMax, 3, 0, 1.0f, a));
}

TEST(ForceArrows, PenAndCountByChoice)
{
    const pm::PlaneModel p = portal();
    std::vector<float> nodal(4 * 3, 0.0f), unbalanced(4 * 3, 0.0f);
    nodal[0] = 1.0f, nodal[5] = -2.0f;   // node 1 x, node 2 z
    unbalanced[9] = 3.0f;                // node 4 x
    PlaneStep st;
    st.step = 1, st.nodes = 4, st.nodal = nodal, st.unbalanced = unbalanced;
    st.nodalMax = 2.0f, st.unbalancedMax = 3.0f;
    const Projected w = project(p, pmtest::elevation());
    struct Case { int choice, step; bool stress; std::size_t strokes; ui::Colour pen; int width; };
    const Case cases[] = {
        {1, 1, false, 6, RED, 1}, {1, 1, true, 6, YELLOW, 3}, {2, 1, true, 3, RED, 1},
        {0, 1, false, 0, RED, 1}, {1, 0, false, 0, RED, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.choice << " " << k.step << " " << k.stress);
        PlaneStep at = st;
        at.step = k.step;
        RecordingCanvas c;
        DrawNodeForceArrows(c, p, at, w, k.choice, k.stress, 1.0f, k.width);
        const std::vector<Drawn> lines = c.of(Drawn::line);
        ASSERT_EQ(lines.size(), k.strokes);
        for (const Drawn& d : lines) {
            EXPECT_EQ(d.colour, k.pen);
            EXPECT_EQ(d.width, k.width);
        }
    }
}

// Print area (100, 200)-(1100, 1450), line height 20: w = 500, e = 50,
// y0 = 1450 - 50 - 10 = 1390, y1 = 1385; the positions x1 = 100 + 600 +
// 120, x2 = 100 + 850, y2 = 1390 + 30.
TEST(AxialForceLegend, BarTicksCaptionsAndTextPositions)
{
    appkit::PrintPageLayout layout;
    layout.print_area = {100, 200, 1100, 1450};
    layout.lineHeight = 20;
    layout.printInColour = 1;
    RecordingCanvas c;
    const LegendPositions at = PrintAxialForceLegend(c, layout);
    EXPECT_EQ(at.x1, 820);
    EXPECT_EQ(at.x2, 950);
    EXPECT_EQ(at.y2, 1420);

    const std::vector<Drawn> fills = c.of(Drawn::fill);
    ASSERT_EQ(fills.size(), 103u);
    EXPECT_EQ(fills[0].x1, 100);
    EXPECT_EQ(fills[0].x2, 105);
    EXPECT_EQ(fills[0].y1, 1390);
    EXPECT_EQ(fills[0].y2, 1440);
    EXPECT_EQ(fills[100].x1, 600);
    EXPECT_EQ(fills[0].colour, ui::scale_colour(0));
    EXPECT_EQ(fills[100].colour, ui::scale_colour(100));
    EXPECT_EQ(fills[101].colour, YELLOW);   // the plastic domain's two boxes
    EXPECT_EQ(fills[102].colour, RED);

    struct Text { const char* text; int x, y; };
    const Text texts[] = {
        {"-1.0", 80, 1385},  {"-0.5", 206, 1385}, {" 0.0", 332, 1385}, {" 0.5", 458, 1385}, {" 1.0", 585, 1385},
        {"Axial force(N/Np)", 290, 1340}, {"Plastic domain of section", 540, 1340},
        {"0%<P<80%   80%=<P", 620, 1385},
    };
    const std::vector<Drawn> labels = c.of(Drawn::label);
    ASSERT_EQ(labels.size(), std::size(texts));
    for (std::size_t k = 0; k < labels.size(); ++k) {
        SCOPED_TRACE(texts[k].text);
        EXPECT_EQ(labels[k].text, texts[k].text);
        EXPECT_EQ(labels[k].x1, texts[k].x);
        EXPECT_EQ(labels[k].y1, texts[k].y);
    }
    // The bar's outline reaches 1.01 w; the ticks stand 0.1 e above it.
    bool outline = false;
    int ticks = 0;
    for (const Drawn& d : c.of(Drawn::line)) {
        outline = outline || (d.x1 == 100 && d.y1 == 1390 && d.x2 == 605 && d.y2 == 1390);
        ticks += d.y1 == 1390 && d.y2 == 1385 && d.x1 == d.x2 ? 1 : 0;
    }
    EXPECT_TRUE(outline);
    EXPECT_EQ(ticks, 6);   // the one at L, then five labelled

    // Without colour printing nothing is drawn, the positions are the same.
    layout.printInColour = 0;
    RecordingCanvas plain;
    const LegendPositions same = PrintAxialForceLegend(plain, layout);
    EXPECT_TRUE(plain.items.empty());
    EXPECT_EQ(same.x1, 820);
    EXPECT_EQ(same.x2, 950);
    EXPECT_EQ(same.y2, 1420);
}

}  // namespace
