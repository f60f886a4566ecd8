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
#include "presenter/frame/pictures.h"
#include "presenter/tests/logic/frame_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace dynview;
using dynview::test::Fixture;
using dynview::test::has_line;
using dynview::test::text_at;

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
    EXPECT_TRUE(has_line(d, 110, 20, 140, 20, ui::RED, 1));
    EXPECT_TRUE(has_line(d, 95, 45, 105, 45, ui::RED, 1));
    ASSERT_EQ(d.of(Drawn::ellipse).size(), 1u);
    EXPECT_EQ(d.of(Drawn::ellipse)[0].colour, ui::YELLOW);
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
    HERMITE_TABLE(4, f.tables);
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
    EXPECT_TRUE(has_line(c, 101, 47, 102, 44, ui::RED, 2));
    EXPECT_TRUE(has_line(c, 134, 20, 137, 20, ui::RED, 3));
    EXPECT_EQ(c.lines_in(ui::RED).size(), 2u);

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
    EXPECT_EQ(circles[0].colour, ui::RED);
    EXPECT_EQ(circles[0].x1, 103 - 10);
    EXPECT_EQ(circles[0].y1, 41 - 10);
    EXPECT_EQ(circles[1].colour, ui::WHITE);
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
    const auto red = c.lines_in(ui::RED);
    ASSERT_EQ(red.size(), 6u);
    // Node 3 at (140, 20): tail 10 units back in x, barbs 2 back, 2 up and down.
    EXPECT_TRUE(has_line(c, 140, 20, 130, 20, ui::RED, 1));
    EXPECT_TRUE(has_line(c, 140, 20, 138, 22, ui::RED, 1));
    EXPECT_TRUE(has_line(c, 140, 20, 138, 18, ui::RED, 1));
    // Node 1, half the largest in -z: the shaft mirrored to z + 5.
    EXPECT_TRUE(has_line(c, 100, 50, 100, 45, ui::RED, 1));
}

TEST(FramePictures, ShearDiagramOfAHingeSectionMemberIsARectangle)
{
    Fixture f;
    f.settings.graphKind = 11;   // y shear, along the local z axis
    f.view.shear = 2.0f;
    std::vector<float> qy(20, 0.0f), qz(20, 0.0f);
    qy[(2 + 1) * 5 + 0] = 5.0f;   // step 2, beam, hinge station 1 (layout 3)
    f.results.shear_y = qy, f.results.shear_z = qz;
    RecordingCanvas c;
    std::vector<float> xy;
    DrawResponseFrame(c, f.scene(), 2, xy, f.tables);
    // The beam from (110, 20) to (140, 20); ordinates 5 x 2 upwards.
    const std::vector<std::array<int, 4>> expected = {
        {110, 20, 110, 10}, {110, 10, 125, 10}, {125, 10, 125, 10}, {125, 10, 140, 10}, {140, 10, 140, 20}};
    for (const auto& [x1, y1, x2, y2] : expected) EXPECT_TRUE(has_line(c, x1, y1, x2, y2, ui::BLACK, 1)) << x1 << "," << y1;
    EXPECT_EQ(c.lines_in(ui::BLACK).size(), 5u);   // the column's shear is 0: within the limit, not drawn
}

TEST(FramePictures, ForceArrowsFollowTheDisplacedNodes)
{
    Fixture f;
    f.settings.arrowKind = 1;
    f.view.arrow = 0.01f;
    std::vector<float> forces(18, 0.0f);
    forces[9 + 3] = 40.0f;   // step 2, node 2, x: the largest
    f.results.nodal_forces = forces;
    f.results.nodal_force_max = 40.0f;
    for (int colouring : {0, 1}) {
        f.settings.memberColouring = colouring;
        const ui::Colour pen = colouring ? ui::YELLOW : ui::RED;
        RecordingCanvas c;
        std::vector<float> xy;
        DrawResponseFrame(c, f.scene(), 2, xy, f.tables);
        // Node 2 displaced to (110, 20); shaft 5 x 300 x 0.01 = 15 back in x.
        EXPECT_TRUE(has_line(c, 110, 20, 95, 20, pen, 1)) << colouring;
        EXPECT_TRUE(has_line(c, 110, 20, 107, 23, pen, 1));
        RecordingCanvas none;
        DrawMemberStressDiagrams(none, f.scene(), xy, 0);   // no step: no arrows
        EXPECT_TRUE(none.items.empty());
    }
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

TEST(FramePictures, MaximumStressCirclesOverTheUndeformedFrame)
{
    Fixture f;
    f.settings.displayMode = 3;
    f.view.circle = 10.0f;
    // Axial extremes (max, min) per member; the beam's element has no axial
    // capacity.
    const std::vector<float> axial = {50.0f, -150.0f, 80.0f, -80.0f};
    std::vector<float> moments(40, 0.0f), plastic(8, 0.0f);
    plastic[0] = 1.0f, plastic[1] = 0.45f;   // column, positions 1 and 2
    for (std::size_t k = 5; k < 10; ++k) f.np[k] = 0.0f;
    struct Case { int kind, side; std::vector<std::array<int, 4>> circles; };   // x, y, r, red
    const Case cases[] = {
        {1, 0, {{100, 35, 5, 0}}},                  // 50 / 100 in tension: white, mid-member
        {1, 1, {{100, 35, 15, 1}}},                 // -150 / 100: red, radius of the magnitude
        {0, 1, {{100, 41, 10, 1}, {100, 29, 4, 0}}},   // plastic function at 0.3 and 0.7, red from 1.0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kind << " " << k.side);
        f.settings.maxStressKind = k.kind, f.settings.maxStressSide = k.side;
        FrameScene s = f.scene();
        f.results.axial_extremes = axial, f.results.moment_extremes = moments, f.results.plastic_maxima = plastic;
        std::vector<float> xy(6);
        PROJECT_NODES(f.X, 3, f.view.transform, xy, s.frame, f.view.origin);
        RecordingCanvas c;
        DrawMemberLines(c, s, xy);
        const auto circles = c.of(Drawn::ellipse);
        ASSERT_EQ(circles.size(), k.circles.size());
        for (std::size_t i = 0; i < circles.size(); ++i) {
            const auto [x, y, r, red] = k.circles[i];
            EXPECT_EQ(circles[i].x1, x - r);
            EXPECT_EQ(circles[i].y1, y - r);
            EXPECT_EQ(circles[i].x2, x + r);
            EXPECT_EQ(circles[i].colour, red ? ui::RED : ui::WHITE);
        }
    }
}

TEST(FramePictures, PickAndMemoryMarks)
{
    Fixture f;
    const std::vector<std::int32_t> filter = {1, 0, 1};   // group 1 hidden
    f.settings.groupFilter = filter;
    const FrameScene s = f.scene();
    std::vector<float> xy(6);
    PROJECT_NODES(f.X, 3, f.view.transform, xy, s.frame, f.view.origin);
    struct Case { int member, node, flag; std::size_t blue, red_lines, circles; };
    const Case cases[] = {{2, 0, 0, 1, 1, 0}, {0, 0, 0, 1, 0, 0}, {1, 3, 1, 1, 0, 1}};
    for (const Case& k : cases) {
        RecordingCanvas c;
        DrawPickMark(c, s, xy, k.member, k.node, k.flag);
        EXPECT_EQ(c.lines_in(PLAIN_MEMBER_BLUE).size(), k.blue);   // the column's group is hidden
        EXPECT_EQ(c.lines_in(ui::RED).size(), k.red_lines);
        EXPECT_EQ(c.of(Drawn::ellipse).size(), k.circles);
    }
    RecordingCanvas c;
    const std::vector<std::int32_t> memory = {2, 1};
    DrawMemberMarks(c, s, xy, memory);
    const auto red = c.lines_in(ui::RED);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].x2, 140);   // memory order: the beam first
    EXPECT_EQ(red[0].width, 2);
    RecordingCanvas d;
    DrawNodeMarks(d, s, xy, std::vector<std::int32_t>{3});
    ASSERT_EQ(d.of(Drawn::ellipse).size(), 1u);
    EXPECT_EQ(d.of(Drawn::ellipse)[0].x1, 135);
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
