// The section window's 3-D picture: the prism of each shape as a table of
// counts, and the mesh and its stress arrows of a hand-laid rectangle
// through a projection chosen so that every window point can be worked out
// by hand: (x, h, v) along the member and across the section goes to
// (cx + x + h, cy - v) in a window of 200 x 100, (cx, cy) = (100, 50).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "builderkit/app/logic/section_mesh.h"

namespace {

using namespace sm::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

TEST(SectionMesh, ThePrismOfEveryShape)
{
    struct Case { std::array<float, 20> values; int fibres; int cellPoints, points; std::size_t edges; float half; };
    const Case cases[] = {
        // A pipe of 24 fibres: 24 sectors of 4 cells, rings of 96 points
        // front and back, outer and inner; 4 x 96 ring edges and 2 x 24
        // along the member at the sector boundaries.
        {{1, 1, 50, 5}, 24, 96, 192, 4 * 96 + 2 * 24, 25.0f},
        // Box tube: outer and inner rectangle front and back, 8 joints.
        {{2, 1, 2, 2, 40, 60, 4, 4}, 12, 4, 8, 24, 30.0f},
        // H: the 12-point outline front and back, 12 joints.
        {{3, 1, 2, 2, 20, 40, 2, 3}, 8, 6, 12, 36, 20.0f},
        // Rectangle of 2 x 1 concrete cells and one bar: 4 corners and the
        // bar, front and back, 5 joints.
        {{4, 1, 2, 1, 1, 40, 30}, 3, 2, 5, 13, 15.0f},
        // An unknown shape has no prism.
        {{5, 1, 2, 2, 40, 40, 4, 4}, 8, 0, 0, 0, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.values[0]);
        SectionWindowData w;
        w.values = k.values;
        w.fibreCount = k.fibres;
        w.coordinates.assign(std::size_t(k.fibres), {12.0f, 9.0f});
        BuildFibreCells(w);
        EXPECT_EQ(w.cellPoints, k.cellPoints);
        EXPECT_EQ(w.outlinePoints, k.points);
        EXPECT_EQ(w.edges.size(), k.edges);
        EXPECT_FLOAT_EQ(w.halfLength, k.half);
        for (const appkit::OutlineEdge& e : w.edges) {
            EXPECT_GE(std::min(e.a, e.b), 1);
            EXPECT_LE(std::max(e.a, e.b), 2 * k.points);
        }
    }
}

// The rectangle 40 wide and 30 deep, 2 x 1 cells and a bar at (12, 9);
// fibres at (-10, 0), (10, 0) and the bar, references 100, 100, 200; step
// 0 stresses 10, 0, 0, step 1 stresses 40, -50, 0 and the section values
// (0.5, 0.125, 0.0625), 0.01 s a step. The prism is 15 long, its front
// face at x = 7.5 when undeformed.
SectionWindowData rectangle()
{
    SectionWindowData w;
    w.values = {4, 1, 2, 1, 1, 40, 30};
    w.fibreCount = 3;
    w.coordinates = {{-10.0f, 0.0f}, {10.0f, 0.0f}, {12.0f, 9.0f}};
    w.references = {100.0f, 100.0f, 200.0f};
    w.history = {10.0f, 0.0f, 0.0f, 40.0f, -50.0f, 0.0f};
    w.displacements = {0.0f, 0.0f, 0.0f, 0.5f, 0.125f, 0.0625f};
    w.steps = 2;
    w.inverseDt = 100.0f;
    w.drawable = true;
    BuildFibreCells(w);
    w.view = {};
    w.view[0] = {1.0f, 1.0f, 0.0f, 0.0f};   // window right: along the member plus h
    w.view[2] = {0.0f, 0.0f, 1.0f, 0.0f};   // window up: v
    w.view[3] = {0.0f, 0.0f, 0.0f, 1.0f};   // no perspective
    w.arrowScale = 0.1f;
    w.displacementScale = 8.0f;
    return w;
}

using Segment = std::array<int, 4>;
std::vector<Segment> segments(const std::vector<Drawn>& lines)
{
    std::vector<Segment> out;
    for (const Drawn& d : lines) out.push_back({d.x1, d.y1, d.x2, d.y2});
    return out;
}

const ui::Colour WHITE = ui::rgb(255, 255, 255), CYAN = ui::rgb(0, 100, 100);

TEST(SectionMesh, TheUndeformedPrism)
{
    const SectionWindowData w = rectangle();
    RecordingCanvas c;
    DrawFibreMeshByShape(c, w, 200, 100);
    // The front face: corners (-20, 15) ... at x = 7.5 -> 100 + 7.5 - 20.
    EXPECT_EQ(segments(c.lines_in(WHITE)),
              (std::vector<Segment>{{87, 35, 127, 35}, {127, 35, 127, 65}, {127, 65, 87, 65}, {87, 65, 87, 35}}));
    const std::vector<Segment> back = segments(c.lines_in(CYAN));
    ASSERT_EQ(back.size(), 9u);
    EXPECT_EQ(back[0], (Segment{72, 35, 112, 35}));    // the back face at x = -7.5
    EXPECT_EQ(back[8], (Segment{119, 41, 104, 41}));   // the bar along the member
    EXPECT_TRUE(c.of(Drawn::label).empty());
}

// Step 1 at t = 0.01: the section values times 8 are (4, 1, 0.5), so the
// front face lies at x = 7.5 + 4 - 0.5 h + v; fibre 1 (-10, 0) has its
// base at 16.5 and an arrow of a = 40 x 0.1 = 4: shaft to 16.5 + 20, head
// lines back to 16.5 + 16 at v = -+4, in pen 70 = (155, 155, 255); fibre 2
// (10, 0) has its base at 6.5 and a = -5: shaft to 6.5 + 25, head at the
// base with lines to 6.5 + 5 at v = -+5, in pen 25 = (255, 130, 130);
// fibre 3 carries no stress and gets no arrow.
TEST(SectionMesh, TheArrowsAndTheDeformedPrismAtATime)
{
    const SectionWindowData w = rectangle();
    RecordingCanvas c;
    DrawFibreMeshByShapeAtTime(c, w, 200, 100, 0.01f);
    const std::vector<Segment> front = segments(c.lines_in(WHITE));
    ASSERT_EQ(front.size(), 4u);
    EXPECT_EQ(front[0], (Segment{116, 35, 136, 35}));   // (-20, 15): 36.5 - 20; (20, 15): 16.5 + 20
    EXPECT_EQ(segments(c.lines_in(ui::rgb(155, 155, 255))),
              (std::vector<Segment>{{106, 50, 126, 50}, {126, 50, 122, 46}, {126, 50, 122, 54}}));
    EXPECT_EQ(segments(c.lines_in(ui::rgb(255, 130, 130))),
              (std::vector<Segment>{{116, 50, 141, 50}, {116, 50, 121, 45}, {116, 50, 121, 55}}));
    std::size_t others = 0;
    for (const Drawn& d : c.of(Drawn::line))
        others += d.colour == WHITE || d.colour == CYAN || d.colour == ui::rgb(155, 155, 255) ||
                          d.colour == ui::rgb(255, 130, 130)
                      ? 0
                      : 1;
    EXPECT_EQ(others, 0u);
    const std::vector<Drawn> labels = c.of(Drawn::label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Time:[  0.01]sec.  ");
    EXPECT_EQ((std::array<int, 2>{labels[0].x1, labels[0].y1}), (std::array<int, 2>{20, 80}));
    EXPECT_EQ(labels[0].colour, WHITE);
}

// t = 0 is step 0 (one arrow, undeformed: fibre 1's stress 10 from 7.5);
// a time a step or more before the first draws the prism undeformed and
// no arrows; so does a step past the history.
TEST(SectionMesh, TimesAtAndOutsideTheSteps)
{
    const SectionWindowData w = rectangle();
    struct Case { float t; std::size_t arrow_lines; int front_x; };
    const Case cases[] = {{0.0f, 3, 87}, {-0.01f, 0, 87}, {0.02f, 0, 87}, {0.005f, 3, 87}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.t);
        RecordingCanvas c;
        DrawFibreMeshByShapeAtTime(c, w, 200, 100, k.t);
        const std::vector<Segment> front = segments(c.lines_in(WHITE));
        ASSERT_EQ(front.size(), 4u);
        EXPECT_EQ(front[0][0], k.front_x);
        EXPECT_EQ(c.of(Drawn::line).size(), 13u + k.arrow_lines);
    }
    RecordingCanvas c;
    DrawFibreMeshByShapeAtTime(c, w, 200, 100, 0.0f);
    // Pen trunc(50 + 50 x 10 / 100) = 55, (5 x 45 + 5, ..., 255); a = 1:
    // shaft 7.5 .. 12.5, head lines back to 11.5.
    EXPECT_EQ(segments(c.lines_in(ui::rgb(230, 230, 255))),
              (std::vector<Segment>{{97, 50, 102, 50}, {102, 50, 101, 49}, {102, 50, 101, 51}}));
}

// The window's own view fits the prism: seen along the member (target -
// eye along -x) the rectangle 40 x 30, whose largest extent is its width,
// spans 0.45 of the window's 300 pixels (135) by 30 / 40 of that (101);
// from the default oblique direction every point stays inside the window.
TEST(SectionMesh, TheViewFitsThePrismIntoTheWindow)
{
    SectionWindowData w = rectangle();
    SetSectionView(w, {0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 300);
    RecordingCanvas along;
    DrawFibreMeshByShape(along, w, 300, 300);
    int left = 1000, right = -1000, top = 1000, bottom = -1000;
    for (const Drawn& d : along.lines_in(WHITE)) {
        left = std::min({left, d.x1, d.x2}), right = std::max({right, d.x1, d.x2});
        top = std::min({top, d.y1, d.y2}), bottom = std::max({bottom, d.y1, d.y2});
    }
    const int wide = std::max(right - left, bottom - top), narrow = std::min(right - left, bottom - top);
    EXPECT_NEAR(wide, 135, 1);
    EXPECT_NEAR(narrow, 101, 1);
    EXPECT_NEAR((left + right) / 2, 150, 1);   // about the window's centre
    EXPECT_NEAR((top + bottom) / 2, 150, 1);

    SetSectionView(w, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 300);
    RecordingCanvas oblique;
    DrawFibreMeshByShape(oblique, w, 300, 300);
    ASSERT_EQ(oblique.of(Drawn::line).size(), 13u);
    for (const Drawn& d : oblique.of(Drawn::line))
        for (const int v : {d.x1, d.y1, d.x2, d.y2}) {
            EXPECT_GT(v, 0);
            EXPECT_LT(v, 300);
        }
}

}  // namespace
