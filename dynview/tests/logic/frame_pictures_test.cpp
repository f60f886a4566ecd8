// The structure pictures through a recording canvas, on a small frame seen
// in elevation (window x = 100 + model x, window y = 50 - model z): the
// backgrounds, the members' pens along their projected lines, curves, hinge
// stretches, colour levels, circles, the static load arrows, and the
// decomposition of the actual displacement alone drawing the time-response
// frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "dynview/frame/pictures.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace dynview;

// A column (nodes 1-2, element 1, layout 1) and a beam (nodes 2-3,
// element 2, layout 3), both hinge-section members; two steps.
struct Fixture {
    std::vector<float> X = {0, 0, 0, 0, 0, 30, 40, 0, 30};
    std::vector<std::int32_t> ends = {1, 2, 2, 3}, groups = {1, 2}, elements = {1, 2}, layouts = {1, 3},
                               curve = {1, 1}, model_flags = {1, 1}, supports = {1, 0, 5};
    std::vector<float> lengths = {30, 40};
    // Column: local x along global z; beam: local x along global x.
    std::vector<float> axes = {0, 0, -1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<float> np = std::vector<float>(10, 100.0f), myp = std::vector<float>(10, 10.0f),
                       mzp = std::vector<float>(10, 10.0f);
    std::vector<float> disp = std::vector<float>(18, 0.0f);
    std::vector<float> N = std::vector<float>(20, 0.0f), My = N, Mz = N, pf = N;
    std::vector<std::int32_t> states = std::vector<std::int32_t>(20, 0);
    std::vector<float> end_steps = std::vector<float>(48, 0.0f);
    std::vector<float> load1 = std::vector<float>(9, 0.0f);
    FrameModel model;
    FrameResults results;
    FrameSettings settings;
    FrameView view;
    StationTables tables;

    Fixture()
    {
        disp[9 + 3] = 1.0f;   // step 2: node 2 moves by 1 in x
        view.transform[0] = {1, 0, 0, 0};
        view.transform[1] = {0, 1, 0, 0};
        view.transform[2] = {0, 0, 1, 0};
        view.transform[3] = {0, 0, 0, 1};
        view.magnifications = {1, 1, 10, 1};
        build_station_tables(10, tables);
    }
    FrameScene scene()
    {
        model = {3, 2, X, ends, groups, elements, lengths, axes, layouts, curve, model_flags, np, myp, mzp, supports, {}};
        results.loaded_steps = 2;
        results.response = {disp, {}, {}, {}, {}};
        results.end_steps = end_steps;
        results.plastic_states = states;
        results.member_values = {N, My, Mz, pf};
        results.static_loads = {load1, {}, {}};
        results.static_load_max = {50.0f, 0.0f, 0.0f};
        return FrameScene{model, results, settings, view, {0, 200, 0, 100}};
    }
    // Member 2 (beam) values at step 2, position k (from 1).
    std::size_t at2(int member, int k) const { return static_cast<std::size_t>((2 + member - 1) * 5 + k - 1); }
};

bool has_line(const RecordingCanvas& c, int x1, int y1, int x2, int y2, ui::Colour colour, int width)
{
    for (const Drawn& d : c.of(Drawn::line))
        if (d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2 && d.colour == colour && d.width == width) return true;
    return false;
}

TEST(FramePictures, BackgroundFollowsModeColouringAndResponse)
{
    struct Case { int grey, mode, colouring, response; ui::Colour colour; };
    const Case cases[] = {
        {1, 3, 1, 2, ui::rgb(200, 200, 200)}, {0, 1, 0, 3, ui::rgb(255, 255, 255)},
        {0, 1, 1, 0, ui::rgb(10, 30, 120)},   {0, 1, 1, 4, ui::rgb(10, 30, 120)},
        {0, 1, 2, 1, ui::rgb(10, 30, 140)},   {0, 1, 1, 2, ui::rgb(10, 30, 160)},
        {0, 1, 1, 3, ui::rgb(10, 30, 180)},   {0, 1, 1, 9, ui::rgb(255, 255, 255)},
        {0, 2, 1, 0, ui::rgb(220, 220, 240)}, {0, 3, 0, 0, ui::rgb(30, 140, 140)},
        {0, 4, 0, 0, ui::rgb(30, 140, 190)},  {0, 0, 1, 0, ui::rgb(200, 200, 200)},
    };
    for (const Case& k : cases) {
        FrameSettings s;
        s.greyBackground = k.grey, s.displayMode = k.mode, s.memberColouring = k.colouring, s.responseKind = k.response;
        EXPECT_EQ(window_background(s), k.colour) << k.grey << k.mode << k.colouring << k.response;
    }
}

TEST(FramePictures, ResponseFrameDrawsMembersAlongTheDisplacedLines)
{
    Fixture f;
    RecordingCanvas c;
    std::vector<float> xy;
    DrawResponseFrame(c, f.scene(), 2, xy, f.tables);
    ASSERT_FALSE(c.items.empty());
    const Drawn& bg = c.items.front();
    EXPECT_EQ(bg.kind, Drawn::fill);
    EXPECT_EQ(bg.colour, ui::rgb(255, 255, 255));
    EXPECT_EQ(bg.x2, 200);
    // Node 2 moved by 10 (magnification) along x: window (110, 20).
    EXPECT_TRUE(has_line(c, 100, 50, 110, 20, PLAIN_MEMBER_BLUE, 1));
    EXPECT_TRUE(has_line(c, 110, 20, 140, 20, PLAIN_MEMBER_BLUE, 1));
    EXPECT_EQ(c.of(Drawn::line).size(), 2u);
    EXPECT_FLOAT_EQ(xy[2], 110.0f);   // kept for the picks

    // Supports: a square about node 1, a yellow circle about node 3; the
    // highlighted group in red.
    f.settings.optionBoundaries = 1;
    f.settings.optionGroupColouring = 1, f.settings.optionGroupNumber = 2;
    RecordingCanvas d;
    DrawResponseFrame(d, f.scene(), 2, xy, f.tables);
    EXPECT_TRUE(has_line(d, 110, 20, 140, 20, RED, 1));
    EXPECT_TRUE(has_line(d, 95, 45, 105, 45, RED, 1));
    ASSERT_EQ(d.of(Drawn::ellipse).size(), 1u);
    EXPECT_EQ(d.of(Drawn::ellipse)[0].colour, YELLOW);
    EXPECT_EQ(d.of(Drawn::ellipse)[0].x1, 135);
}

TEST(FramePictures, CurvedMemberRunsThroughItsDeflectedStations)
{
    Fixture f;
    f.settings.curvedMembers = 1;
    f.settings.memberDivisions = 4;
    f.curve = {0, 1};   // only the beam's element is drawn curved
    // Step 2, beam (record 3): end i moved 1 along the beam, turned by
    // thy = -0.01, which lifts the span (w = -L N2 thy).
    f.end_steps[36 + 0] = 1.0f;
    f.end_steps[36 + 4] = -0.01f;
    build_station_tables(4, f.tables);
    std::vector<float> xy;
    RecordingCanvas d;
    DrawResponseFrame(d, f.scene(), 2, xy, f.tables);
    const auto lines = d.of(Drawn::line);
    ASSERT_EQ(lines.size(), 1u + 4u);   // the column unbent, the beam in four parts
    // Mid-span: x = 20 + 10 (1 - 0.5), w = 0.125 L 0.01 = 0.05 times 10
    // upwards: window (125, 19.5).
    EXPECT_EQ(lines[1].x1, 110);
    EXPECT_EQ(lines[2].x2, 125);
    EXPECT_EQ(lines[2].y2, 19);
    EXPECT_EQ(lines[4].x2, 140);
    EXPECT_EQ(lines[4].y2, 20);
}

TEST(FramePictures, HingeMarksColouredMembersAndCircles)
{
    Fixture f;
    f.settings.hingeDisplay = 1;
    f.states[f.at2(1, 1)] = 2;    // column, position 0: red stretch 0.1 .. 0.2
    f.states[f.at2(2, 3)] = 13;   // beam, position 2: thick red 0.8 .. 0.9
    f.states[f.at2(2, 2)] = 7;    // no mark
    RecordingCanvas c;
    std::vector<float> xy;
    DrawResponseFrame(c, f.scene(), 2, xy, f.tables);
    EXPECT_TRUE(has_line(c, 101, 47, 102, 44, RED, 2));
    EXPECT_TRUE(has_line(c, 134, 20, 137, 20, RED, 3));
    EXPECT_EQ(c.lines_in(RED).size(), 2u);

    // Axial force by level: N = Np at the beam's position 1 gives level 100.
    f.settings.hingeDisplay = 0;
    f.settings.memberColouring = 1;
    f.N[f.at2(2, 1)] = 100.0f;
    f.N[f.at2(1, 1)] = -1.0f;     // column: -0.01 Np, level 49
    RecordingCanvas d;
    DrawResponseFrame(d, f.scene(), 2, xy, f.tables);
    EXPECT_EQ(d.items.front().colour, ui::rgb(10, 30, 120));
    EXPECT_TRUE(has_line(d, 110, 20, 140, 20, ui::scale_colour(100), 1));
    EXPECT_TRUE(has_line(d, 100, 50, 110, 20, ui::scale_colour(49), 1));

    // Plastic-function circles: 1.0 red, below white, radius value x 10.
    f.settings.memberColouring = 0;
    f.settings.graphKind = 1;
    f.view.circle = 10.0f;
    f.pf[f.at2(1, 1)] = 1.0f;
    f.pf[f.at2(1, 2)] = 0.55f;
    RecordingCanvas e;
    DrawResponseFrame(e, f.scene(), 2, xy, f.tables);
    const auto circles = e.of(Drawn::ellipse);
    ASSERT_GE(circles.size(), 2u);
    // Column at 0.3: (103, 41); at 0.7: (107, 29).
    EXPECT_EQ(circles[0].colour, RED);
    EXPECT_EQ(circles[0].x1, 103 - 10);
    EXPECT_EQ(circles[0].y1, 41 - 10);
    EXPECT_EQ(circles[1].colour, WHITE);
    EXPECT_EQ(circles[1].x2, 107 + 5);
}

TEST(FramePictures, LargestStaticLoadDrawsAThousandUnitShaftTimesTheMagnification)
{
    Fixture f;
    f.settings.optionStaticLoad = 1;
    f.view.arrow = 0.01f;   // shaft 1000 x 0.01 = 10 units
    f.load1[6] = 50.0f;     // node 3, x: the case's largest
    f.load1[2] = -25.0f;    // node 1, z: half, negative
    RecordingCanvas c;
    std::vector<float> xy;
    DrawResponseFrame(c, f.scene(), 2, xy, f.tables);
    const auto red = c.lines_in(RED);
    ASSERT_EQ(red.size(), 6u);
    // Node 3 at (140, 20): tail 10 units back in x, barbs 2 back, 2 up and down.
    EXPECT_TRUE(has_line(c, 140, 20, 130, 20, RED, 1));
    EXPECT_TRUE(has_line(c, 140, 20, 138, 22, RED, 1));
    EXPECT_TRUE(has_line(c, 140, 20, 138, 18, RED, 1));
    // Node 1, half the largest in -z: the shaft mirrored to z + 5.
    EXPECT_TRUE(has_line(c, 100, 50, 100, 45, RED, 1));
}

TEST(FramePictures, DecompositionOfTheActualDisplacementAloneIsTheResponseFrame)
{
    Fixture f;
    f.settings.hingeDisplay = 1;
    f.states[f.at2(2, 2)] = 1;
    std::vector<float> shape(9, 0.5f), factors = {3.0f, 3.0f};
    const std::vector<std::int32_t> selection = {1, 0};
    RecordingCanvas a, b;
    std::vector<float> xa, xb;
    DrawResponseFrame(a, f.scene(), 2, xa, f.tables);
    DrawModeDecompositionFrame(b, f.scene(), 2, {1, shape, factors, selection}, xb, f.tables);
    ASSERT_EQ(a.items.size(), b.items.size());
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        EXPECT_EQ(a.items[i].kind, b.items[i].kind) << i;
        EXPECT_EQ(a.items[i].x1, b.items[i].x1) << i;
        EXPECT_EQ(a.items[i].y1, b.items[i].y1) << i;
        EXPECT_EQ(a.items[i].x2, b.items[i].x2) << i;
        EXPECT_EQ(a.items[i].y2, b.items[i].y2) << i;
        EXPECT_EQ(a.items[i].colour, b.items[i].colour) << i;
    }
    EXPECT_EQ(xa, xb);
}

TEST(FramePictures, ModeFactorsAtTimeZero)
{
    // A single-vector mode at t = 0 is the undeformed frame; a damped mode
    // shows its first part times the magnification.
    EXPECT_EQ(SinFactor(6.0, 0.0, 50.0f), 0.0f);
    EXPECT_EQ(DampedCosFactor(6.0, 0.05, 0.0, 50.0f), 50.0f);
    EXPECT_EQ(DampedSinFactor(6.0, 0.05, 0.0, 50.0f), 0.0f);
    // Quarter period of w = 2: e^(-h w t) sin(w t) a with t = pi / 4.
    EXPECT_NEAR(DampedSinFactor(2.0, 0.1, 0.7853981633974483, 1.0f), std::exp(-0.1 * 2.0 * 0.7853981633974483), 1e-6);

    Fixture f;
    f.settings.displayMode = 2;
    std::vector<float> first(9, 0.0f), second(9, 0.0f);
    first[3] = 1.0f, second[3] = 4.0f;   // node 2 in x
    RecordingCanvas c;
    std::vector<float> xy;
    DrawModeFrame(c, f.scene(), {first, second, 2.0f, 0.5f, true}, xy);
    EXPECT_EQ(c.items.front().colour, ui::rgb(220, 220, 240));
    // 2 x 1 - 0.5 x 4 = 0: node 2 stays.
    EXPECT_TRUE(has_line(c, 100, 50, 100, 20, PLAIN_MEMBER_BLUE, 1));
}

}  // namespace
