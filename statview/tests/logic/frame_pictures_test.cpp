// Statview's structure pictures through a recording canvas, on the small
// frame of frame_fixture.h: the backgrounds by window kind, the displaced
// frame following the load step, the colour levels of the axial force, the
// buckling mode's projection and its swing, the searched item, and curved
// members divided as the division count says.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dynview/frame/member_values.h"
#include "dynview/frame/projection.h"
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
    const Case cases[] = {{0.0, 0.0f}, {quarter, 3.0f}, {2 * quarter, 0.0f}, {3 * quarter, -3.0f}, {1.0, 3.0f * 0.0998334f}};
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
