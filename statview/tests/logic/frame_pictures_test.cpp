// Statview's structure pictures through a recording canvas, on the small
// frame of frame_fixture.h: the backgrounds by window kind, the displaced
// frame following the load step, the colour levels of the axial force, the
// buckling mode's projection and its swing, the searched item, the node
// marks under the window's member mask, and curved members divided as the
// division count says.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "presenter/frame/member_values.h"
#include "presenter/frame/pictures.h"
#include "presenter/frame/projection.h"
#include "statview/frame/pictures.h"
#include "statview/tests/logic/frame_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace statview;
using statview::test::FrameStores;
using statview::test::has_line;

const dynview::FrameRect FRAME{0, 200, 0, 100};
const ui::Colour MEMBER_BLUE = ui::rgb(0, 0, 250);

TEST(FramePictures, BackgroundTellsTheWindowKindsApart)
{
    struct Case { int kind, grey, colours, quantity; ui::Colour colour; };
    const Case cases[] = {
        {0, 0, 0, 0, ui::rgb(200, 200, 220)}, {1, 0, 0, 0, ui::rgb(255, 255, 255)},
        {1, 0, 1, 0, ui::rgb(10, 30, 120)},   {1, 0, 2, 0, ui::rgb(10, 30, 120)},
        {1, 0, 1, 1, ui::rgb(255, 255, 255)}, {2, 0, 1, 0, ui::rgb(220, 220, 240)},
        {3, 0, 0, 0, ui::rgb(30, 140, 80)},   {4, 0, 0, 0, ui::rgb(30, 140, 80)},
        {5, 0, 0, 0, ui::rgb(200, 200, 200)}, {1, 1, 1, 0, ui::rgb(200, 200, 200)},
        {2, 1, 0, 0, ui::rgb(200, 200, 200)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(window_background(k.kind, k.grey, k.colours, k.quantity), k.colour)
            << k.kind << " " << k.grey << " " << k.colours << " " << k.quantity;
}

TEST(FramePictures, LoadStepPictureMovesWithTheStepAndStopsPastTheLoadedSteps)
{
    FrameStores f;
    const StatScene s = f.scene();
    dynview::StationTables tables;
    std::vector<float> xy;
    struct Case { int step; int node2_x; std::size_t lines; };
    // Node 2 moves by 1 at step 2, magnified 10: window x 110.
    const Case cases[] = {{1, 100, 2}, {2, 110, 2}, {3, 0, 0}, {0, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        RecordingCanvas c;
        DrawResponseFrame(c, s, FRAME, k.step, xy, tables);
        ASSERT_FALSE(c.items.empty());
        EXPECT_EQ(c.items.front().kind, Drawn::fill);
        EXPECT_EQ(c.items.front().colour, ui::rgb(255, 255, 255));
        EXPECT_EQ(c.of(Drawn::line).size(), k.lines);
        if (k.lines == 0) continue;
        EXPECT_TRUE(has_line(c, 100, 50, k.node2_x, 20, MEMBER_BLUE, 2));
        EXPECT_TRUE(has_line(c, k.node2_x, 20, 140, 20, MEMBER_BLUE, 2));
    }
}

TEST(FramePictures, AxialForceColoursRunFromRedThroughWhiteToBlue)
{
    // STRESS_COLOUR_LEVEL: 50 + 50 N / Np, held in 0..100.
    struct Level { float value; int level; };
    const Level levels[] = {{-100, 0}, {0, 50}, {100, 100}, {50, 75}, {-250, 0}, {250, 100}};
    for (const Level& k : levels) {
        const std::vector<float> N = {k.value};
        int level = -1;
        dynview::STRESS_COLOUR_LEVEL(level, 0, 1, N, 1, 1, 1, 100.0f);
        EXPECT_EQ(level, k.level) << k.value;
    }
    FrameStores f;
    f.presentation.colouring = 1;
    f.s.spring_values[0][FrameStores::at2(1, 1)] = -100.0f;   // the column at -Np
    f.s.spring_values[0][FrameStores::at2(2, 1)] = 100.0f;    // the beam at +Np
    const StatScene s = f.scene();
    EXPECT_EQ(s.background, ui::rgb(10, 30, 120));
    RecordingCanvas c;
    dynview::StationTables tables;
    std::vector<float> xy;
    DrawResponseFrame(c, s, FRAME, 2, xy, tables);
    EXPECT_TRUE(has_line(c, 100, 50, 110, 20, ui::rgb(255, 5, 5), 1));
    EXPECT_TRUE(has_line(c, 110, 20, 140, 20, ui::rgb(5, 5, 255), 1));
    f.s.spring_values[0][FrameStores::at2(2, 1)] = 0.0f;
    RecordingCanvas white;
    DrawResponseFrame(white, f.scene(), FRAME, 2, xy, tables);
    EXPECT_TRUE(has_line(white, 110, 20, 140, 20, ui::rgb(255, 255, 255), 1));
}

TEST(FramePictures, PlasticHingesMarkOnlyTheStatesThatHaveAMark)
{
    FrameStores f;
    f.presentation.plastic_hinges = 1;
    // The beam (layout 3) at step 2: yielded at its left end, code 4 at the
    // centre, code 13 at the right end; code 14 on the column.
    f.s.spring_code[FrameStores::at2(2, 1)] = 1;
    f.s.spring_code[FrameStores::at2(2, 2)] = 4;
    f.s.spring_code[FrameStores::at2(2, 3)] = 13;
    f.s.spring_code[FrameStores::at2(1, 1)] = 14;
    RecordingCanvas c;
    dynview::StationTables tables;
    std::vector<float> xy;
    DrawResponseFrame(c, f.scene(), FRAME, 2, xy, tables);
    const auto yellow = c.lines_in(ui::YELLOW), red = c.lines_in(ui::RED);
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].width, 2);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].width, 3);
    EXPECT_GT(red[0].x1, yellow[0].x2);   // the right end's mark lies right of the left end's
    EXPECT_EQ(c.of(Drawn::line).size(), 4u);
}

TEST(FramePictures, ModeProjectionMatchesTheClosedForm)
{
    dynview::ViewTransform T{};
    T[0] = {1, 0, 0, 0}, T[2] = {0, 0, 1, 0}, T[3] = {0, 0, 0, 1};
    const std::vector<float> X = {10, 0, 20}, mode = {1, 0, 2};
    std::vector<float> out(2);
    // p = node - target + f mode = (15, 0, 30) - (0, 0, 4); w = 1.
    PROJECT_MODE_NODES(mode, X, 1, T, out, FRAME, 3, -2, 5.0f, {0, 0, 4});
    EXPECT_FLOAT_EQ(out[0], 100 + 3 + 15);
    EXPECT_FLOAT_EQ(out[1], 50 - 2 - 26);
    // On paper the factor is the print scale over w.
    PROJECT_MODE_NODES_PRINT(mode, X, 1, T, out, FRAME, 0, 0, 5.0f, {0, 0, 4}, 2.0f);
    EXPECT_FLOAT_EQ(out[0], 100 + 30);
    EXPECT_FLOAT_EQ(out[1], 50 - 52);
    // Factor 0: the undeformed nodes.
    std::vector<float> still(2);
    PROJECT_MODE_NODES(mode, X, 1, T, out, FRAME, 0, 0, 0.0f, {0, 0, 0});
    dynview::PROJECT_NODES(X, 1, T, still, FRAME, {0, 0, 0});
    EXPECT_EQ(out, still);
    // A node on the eye plane lands far out instead of dividing by zero.
    T[3] = {0, 0, 0, 0};
    PROJECT_MODE_NODES(mode, X, 1, T, out, FRAME, 0, 0, 0.0f, {0, 0, 0});
    EXPECT_FLOAT_EQ(out[0], 100 + 100000.0f * 10);
}

TEST(FramePictures, BucklingModeSwingsWithTheClock)
{
    const double quarter = 5.0 * std::numbers::pi;   // sin(0.1 t) = 1
    struct Case { double t; float factor; };
    // sin(0.1) = 0.0998334.
    const Case cases[] = {
        {0.0, 0.0f}, {quarter, 3.0f}, {2 * quarter, 0.0f}, {3 * quarter, -3.0f}, {1.0, 3.0f * 0.0998334f},
    };
    for (const Case& k : cases) EXPECT_NEAR(BucklingModeFactor(k.t, 3.0f), k.factor, 1e-5) << k.t;

    FrameStores f;
    f.w.picture_kind = 2;
    const StatScene s = f.scene();
    const std::vector<float> shape = {0, 0, 0, 1, 0, 0, 0, 0, 0};
    RecordingCanvas c;
    std::vector<float> xy;
    DrawModeFrame(c, s, FRAME, shape, 10.0f, xy);
    EXPECT_EQ(c.items.front().colour, ui::rgb(220, 220, 240));
    EXPECT_TRUE(has_line(c, 100, 50, 110, 20, MEMBER_BLUE, 2));
    // A shape that does not cover the nodes leaves the frame at rest.
    RecordingCanvas rest;
    DrawModeFrame(rest, s, FRAME, std::vector<float>{1, 0, 0}, 10.0f, xy);
    EXPECT_TRUE(has_line(rest, 100, 50, 100, 20, MEMBER_BLUE, 2));
}

TEST(FramePictures, SearchedItemIsDrawnAlikeOnScreenAndPaper)
{
    FrameStores f;
    f.m.model.element_model_type(2) = 12;
    f.m.model.section_refs(1, 2) = 7, f.m.model.section_refs(2, 2) = 8, f.m.model.section_refs(3, 2) = 7;
    struct Case { int kind, number; bool print; std::vector<std::array<int, 4>> lines; int width; ui::Colour colour; };
    const Case cases[] = {
        {2, 1, false, {{100, 50, 100, 20}}, 2, ui::RED},
        {3, 2, false, {{100, 20, 140, 20}}, 2, ui::RED},
        // Paper marks the element's members, as the screen does.
        {3, 2, true, {{100, 20, 140, 20}}, 4, ui::BLACK},
        // Sections 1 and 3 of the beam (layout 3) carry section 7.
        {4, 7, false, {{104, 20, 108, 20}, {132, 20, 136, 20}}, 3, ui::RED},
        {4, 7, true, {{104, 20, 108, 20}, {132, 20, 136, 20}}, 4, ui::BLACK},
        {4, 9, false, {}, 3, ui::RED},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kind << " " << k.number << " " << k.print);
        f.w.search_kind = k.kind, f.w.search_number = k.number;
        const StatScene s = f.scene();
        dynview::FrameScene p = s.scene(FRAME);
        p.print = k.print;
        std::vector<float> xy(6);
        dynview::PROJECT_NODES(p.model.coordinates, 3, p.view.transform, xy, FRAME, p.view.origin);
        RecordingCanvas c;
        DrawSearchedItem(c, s, p, xy);
        ASSERT_EQ(c.of(Drawn::line).size(), k.lines.size());
        for (const auto& l : k.lines) EXPECT_TRUE(has_line(c, l[0], l[1], l[2], l[3], k.colour, k.width));
    }
    // A point: a circle of radius 5, 5 x the print scale on paper.
    f.w.search_kind = 1, f.w.search_number = 3;
    const StatScene s = f.scene();
    dynview::FrameScene p = s.scene(FRAME);
    p.print = true;
    p.print_scale = 2.0f;
    std::vector<float> xy(6);
    dynview::PROJECT_NODES(p.model.coordinates, 3, p.view.transform, xy, FRAME, p.view.origin);
    RecordingCanvas c;
    DrawSearchedItem(c, s, p, xy);
    ASSERT_EQ(c.of(Drawn::ellipse).size(), 1u);
    EXPECT_EQ(c.of(Drawn::ellipse)[0].x1, 130);
    EXPECT_EQ(c.of(Drawn::ellipse)[0].x2, 150);
}

// The moment diagrams' pens: black, or green (0, 220, 0) on a coloured
// picture; with the group filter the z diagram blue (0, 0, 255) and the y
// diagram green; on paper black (the filtered y diagram thick) or, printed
// in colour, the screen's colours at the other line width. A member the
// window's mask hides has no diagram.
TEST(FramePictures, MomentDiagramPensFollowColourFilterAndPaper)
{
    FrameStores f;
    f.presentation.stress_limit = 0.0f;
    for (int k = 1; k <= 5; ++k) {
        f.s.spring_values[1][FrameStores::at2(2, k)] = 2.0f;   // My of the beam at step 2
        f.s.spring_values[2][FrameStores::at2(2, k)] = 3.0f;   // Mz
    }
    const ui::Colour GREEN_220 = ui::rgb(0, 220, 0), BLUE = ui::rgb(0, 0, 255);
    const std::vector<std::int32_t> filter_on = {1, 1};   // the group filter, group 1 shown
    const std::vector<std::int32_t> groups = {1, 1};      // both members in group 1
    struct Case {
        int kind;   // 7 the z diagram, 6 the y diagram
        int colouring;
        bool filtered, print, colour_print;
        ui::Colour colour;
        int width;   // members line width 3, other 5 on paper
    };
    const Case cases[] = {
        {7, 0, false, false, false, ui::BLACK, 1},  {6, 0, false, false, false, ui::BLACK, 1},
        {7, 1, false, false, false, GREEN_220, 1},  {6, 2, false, false, false, GREEN_220, 1},
        {7, 0, true, false, false, BLUE, 1},        {6, 0, true, false, false, GREEN_220, 1},
        {7, 0, false, true, false, ui::BLACK, 4},   {6, 1, false, true, false, ui::BLACK, 4},
        {7, 0, true, true, false, ui::BLACK, 4},    {6, 0, true, true, false, ui::BLACK, 8},
        {7, 1, false, true, true, GREEN_220, 5},    {6, 0, true, true, true, GREEN_220, 5},
        {7, 0, true, true, true, BLUE, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " colouring " << k.colouring << " filtered "
                                        << k.filtered << " print " << k.print << " colour " << k.colour_print);
        f.presentation.graph_kind = k.kind;
        f.presentation.colouring = k.colouring;
        StatScene s = f.scene();
        s.model.member_groups = groups;
        if (k.filtered) s.settings.groupFilter = filter_on;
        dynview::FrameScene scene = s.scene(FRAME);
        scene.print = k.print;
        scene.print_in_colour = k.colour_print;
        scene.members_line_width = 3;
        scene.other_line_width = 5;
        const std::vector<float> xy = {100, 50, 110, 20, 140, 20};
        RecordingCanvas c;
        dynview::DrawMemberStressDiagrams(c, scene, xy, 2);
        const std::vector<Drawn> lines = c.of(Drawn::line);
        ASSERT_EQ(lines.size(), 4u);   // the beam's polyline; the column carries no moment
        for (const Drawn& d : lines) {
            EXPECT_EQ(d.colour, k.colour);
            EXPECT_EQ(d.width, k.width);
        }
    }
    // A window member mask that hides the beam hides its diagram too.
    const std::vector<std::int32_t> column_only = {1, 0};
    f.w.member_selection = 1;
    f.w.member_shown = column_only;
    f.presentation.graph_kind = 5;
    const StatScene s = f.scene();
    const std::vector<float> xy = {100, 50, 110, 20, 140, 20};
    RecordingCanvas c;
    dynview::DrawMemberStressDiagrams(c, s.scene(FRAME), xy, 2);
    EXPECT_TRUE(c.of(Drawn::line).empty());
}

// A hinge-section member's shear: one rectangle per diagram from the
// record's two shear forces in their order, Qy along the local y axis with
// the Mz diagram (kind 12), Qz along the local z axis with the My diagram
// (kind 11). The beam lies along x in the x-z plane of the view: its local
// z diagram stands up from it, its local y diagram lies along it.
TEST(FramePictures, ShearOfAHingeSectionMemberTakesQyThenQz)
{
    FrameStores f;
    f.w.shear = 2.0f;
    struct Case { int kind; float qy, qz; bool rectangle; std::size_t lines; };
    const Case cases[] = {
        {11, 0.0f, 5.0f, true, 5u},    // Qz 5 x 2 upwards over the beam
        {11, 5.0f, 0.0f, false, 0u},   // Qy is not the local z diagram's
        {12, 5.0f, 0.0f, false, 5u},   // Qy: the local y diagram, seen edge-on
        {12, 0.0f, 5.0f, false, 0u},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " Qy " << k.qy << " Qz " << k.qz);
        f.presentation.graph_kind = k.kind;
        f.s.spring_values[4][FrameStores::at2(2, 1)] = k.qy;   // the beam's hinge station (layout 3)
        f.s.spring_values[5][FrameStores::at2(2, 1)] = k.qz;
        const StatScene s = f.scene();
        const std::vector<float> xy = {100, 50, 110, 20, 140, 20};
        RecordingCanvas c;
        dynview::DrawMemberStressDiagrams(c, s.scene(FRAME), xy, 2);
        EXPECT_EQ(c.lines_in(ui::BLACK).size(), k.lines);
        const std::vector<std::array<int, 4>> rectangle = {
            {110, 20, 110, 10}, {110, 10, 125, 10}, {125, 10, 140, 10}, {140, 10, 140, 20}};
        for (const auto& [x1, y1, x2, y2] : rectangle)
            EXPECT_EQ(has_line(c, x1, y1, x2, y2, ui::BLACK, 1), k.rectangle) << x1 << "," << y1;
    }
}

// The node marks redraw only the members the window's member mask shows;
// the node circles stand whatever the mask hides.
TEST(FramePictures, NodeMarksHonourTheWindowsMemberMask)
{
    FrameStores f;
    struct Case { int selection; std::vector<std::int32_t> shown; bool column, beam; };
    const Case cases[] = {
        {0, {0, 0}, true, true},    // no mask
        {1, {1, 0}, true, false},   // the column only
        {1, {0, 1}, false, true},
        {1, {0, 0}, false, false},  // every member hidden: the circles alone
    };
    const std::vector<float> xy = {100, 50, 100, 20, 140, 20};
    const std::vector<std::int32_t> nodes = {3};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.shown[0] << k.shown[1]);
        f.w.member_selection = k.selection;
        f.w.member_shown = k.shown;
        RecordingCanvas c;
        DrawNodeMarks(c, f.scene(), FRAME, xy, nodes);
        EXPECT_EQ(has_line(c, 100, 50, 100, 20, MEMBER_BLUE, 2), k.column);
        EXPECT_EQ(has_line(c, 100, 20, 140, 20, MEMBER_BLUE, 2), k.beam);
        EXPECT_EQ(c.of(Drawn::line).size(), std::size_t(k.column) + std::size_t(k.beam));
        const std::vector<Drawn> circles = c.of(Drawn::ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].x1, 135);
        EXPECT_EQ(circles[0].y2, 25);
        EXPECT_EQ(circles[0].colour, ui::RED);
    }
}

TEST(FramePictures, CurvedMembersFollowTheDivisionCount)
{
    FrameStores f;
    f.s.step_end_disp.assign(2 * 2 * 12, 0.0f);
    f.s.end_disp_loaded = true;
    f.w.curve_members = 1;
    for (const int n : {4, 10, 30}) {
        SCOPED_TRACE(n);
        f.w.member_divisions = n;
        dynview::StationTables tables;
        dynview::HERMITE_TABLE(n, tables);
        RecordingCanvas c;
        std::vector<float> xy;
        DrawResponseFrame(c, f.scene(), FRAME, 2, xy, tables);
        // Each of the two members: n pieces from end to end.
        EXPECT_EQ(c.lines_in(MEMBER_BLUE).size(), 2u * std::size_t(n));
    }
}

}  // namespace
