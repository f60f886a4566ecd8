// The printed structure window: the picture frame fitted by hand from the
// 90 % / 70 % rule, its border in both colour modes, and a small model
// drawn with every display option, sizes worked out from the print scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "builderkit/app/logic/print_model.h"
#include "builderkit/app/tests/logic/print_fixture.h"
#include "builderkit/app/tests/logic/view_fixture.h"

namespace {

using namespace sm::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using smfix::small_model;

struct FrameCase {
    int W, H, w, h;
    float s;
    PrintFrame frame;
};

TEST(PrintModel, ThePictureKeepsItsAspectInsideNinetyBySeventyPercent)
{
    // Area from x = 100 to 2100, its top moved to 300: centre x 1100, the
    // picture's top 0.1 H + 300.
    const PrintArea area{100, 300, 2100, 1800};
    const FrameCase cases[] = {
        // fx = 1800/800 = 2.25, fy = 1050/600 = 1.75: the height limits.
        {2000, 1500, 800, 600, 1.75f, {400, 1800, 450, 1500}},
        // fx = 1800/1600 = 1.125, fy = 1050/200 = 5.25: the width limits.
        {2000, 1500, 1600, 200, 1.125f, {200, 2000, 450, 675}},
        // No picture: both factors 1, the frame a point at (1100, 450).
        {2000, 1500, 0, 0, 1.0f, {1100, 1100, 450, 450}},
        // A zero width only: fx = 1, fy = 1050/2100 = 0.5.
        {2000, 1500, 0, 2100, 0.5f, {1100, 1100, 450, 1500}},
    };
    for (const FrameCase& c : cases) {
        PrintFrame f;
        EXPECT_FLOAT_EQ(SetPrintFrame(area, c.W, c.H, c.w, c.h, f), c.s) << c.w << "x" << c.h;
        EXPECT_EQ(f.left, c.frame.left) << c.w;
        EXPECT_EQ(f.right, c.frame.right) << c.w;
        EXPECT_EQ(f.top, c.frame.top) << c.w;
        EXPECT_EQ(f.bottom, c.frame.bottom) << c.w;
    }
}

TEST(PrintModel, TheFrameIsFilledWithARedBorderInColourAndOutlinedInBlackOtherwise)
{
    const PrintFrame f{400, 1800, 450, 1500};
    PrintSettings print;
    print.colourMode = 1;
    print.lineHeight = 50;   // border 20 outside
    RecordingCanvas colour;
    DrawPrintFrameFilled(colour, f, print);
    ASSERT_EQ(colour.items.size(), 5u);
    EXPECT_EQ(colour.items[0].kind, Drawn::fill);
    EXPECT_EQ(colour.items[0].colour, ui::rgb(0, 80, 130));
    EXPECT_EQ(colour.items[0].x1, 400);
    EXPECT_EQ(colour.items[0].y2, 1500);
    EXPECT_EQ(colour.items[1].x1, 380);
    EXPECT_EQ(colour.items[1].y1, 430);
    EXPECT_EQ(colour.items[2].x1, 1820);
    EXPECT_EQ(colour.items[2].y2, 1520);
    EXPECT_EQ(colour.items[1].colour, ui::rgb(255, 0, 0));
    EXPECT_EQ(colour.items[1].width, 3);

    print.colourMode = 0;
    RecordingCanvas plain;
    DrawPrintFrameFilled(plain, f, print);
    ASSERT_EQ(plain.items.size(), 4u);
    for (const Drawn& d : plain.items) {
        EXPECT_EQ(d.kind, Drawn::line);
        EXPECT_EQ(d.colour, ui::rgb(0, 0, 0));
        EXPECT_EQ(d.width, 1);
    }
    EXPECT_EQ(plain.items[0].x1, 400);
    EXPECT_EQ(plain.items[0].y1, 450);
    EXPECT_EQ(plain.items[3].y1, 1500);
}

TEST(PrintModel, TheModelIsDrawnWithItsOptionsInTheColourPens)
{
    const sm::BuilderModel m = small_model();
    const std::vector<ScreenPoint> p{{100.7f, 200.2f}, {300.0f, 200.0f}, {300.0f, 400.0f}};
    appkit::OptionSettings o;
    o.group_colouring = 1;
    o.group_number = 2;
    o.boundaries = 1;
    o.mass = 1;
    PrintSettings print;
    print.colourMode = 1;   // L = 3
    RecordingCanvas c;
    DrawStructureModel(c, m, p, o, print, 1.6f);   // r5 = 8, r8 = 12
    std::vector<Drawn> lines, circles;
    for (const Drawn& d : c.items) (d.kind == Drawn::line ? lines : circles).push_back(d);
    // Two members, the square (4 sides), the triangle (3) and its line.
    ASSERT_EQ(lines.size(), 2u + 4u + 3u + 1u);
    EXPECT_EQ(lines[0].colour, ui::rgb(255, 255, 255));   // group 1: the base pen
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_EQ(lines[0].x1, 100);   // truncated toward zero
    EXPECT_EQ(lines[1].colour, ui::rgb(255, 0, 0));       // group 2 highlighted
    EXPECT_EQ(lines[2].x1, 92);
    EXPECT_EQ(lines[2].y1, 192);
    EXPECT_EQ(lines[2].width, 4);                          // red L + 1
    EXPECT_EQ(lines[6].x1, 300);                           // the triangle's apex
    EXPECT_EQ(lines[6].y1, 192);
    EXPECT_EQ(lines[9].y1, 212);                           // the line under it: y + r8
    EXPECT_EQ(lines[9].x1, 292);
    EXPECT_EQ(lines[9].x2, 308);
    // Circles round the nodes whose first mass is not exactly 0: 2 and 3.
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].x1, 292);
    EXPECT_EQ(circles[0].y1, 192);
    EXPECT_EQ(circles[1].y2, 408);
    EXPECT_EQ(circles[0].colour, ui::rgb(255, 0, 0));
}

TEST(PrintModel, BlackAndWhiteWithNoMatchingGroupAndTheSecondMass)
{
    const sm::BuilderModel m = small_model();
    const std::vector<ScreenPoint> p{{100.0f, 200.0f}, {300.0f, 200.0f}, {300.0f, 400.0f}};
    appkit::OptionSettings o;
    o.group_colouring = 1;
    o.group_number = 7;   // no member has it
    o.mass = 2;
    PrintSettings print;
    RecordingCanvas c;
    DrawStructureModel(c, m, p, o, print, 0.19f);   // r5 = trunc(0.95) = 0
    ASSERT_EQ(c.items.size(), 3u);
    EXPECT_EQ(c.items[0].width, 1);
    EXPECT_EQ(c.items[1].width, 1);
    EXPECT_EQ(c.items[1].colour, ui::rgb(0, 0, 0));
    EXPECT_EQ(c.items[2].kind, Drawn::ellipse);   // node 1 has the second mass
    EXPECT_EQ(c.items[2].x1, 100);
    EXPECT_EQ(c.items[2].x2, 100);                 // a point at this scale
    EXPECT_EQ(c.items[2].width, 2);                // the thin black pen
}

}  // namespace

namespace {

// A beam from (-100, 0, 0) to (100, 0, 0) seen along +y at one pixel a
// unit, its midpoint at the window's centre (200, 200), axes 50 long. Its
// local x runs along the beam (tip 50 to the right); unrolled, local z
// stands up (tip 50 up) and local y points at the eye (no length on
// paper); rolled by 90 degrees, local y stands up and z points away from
// the eye. Each axis is its shaft and two head strokes, in the pen of its
// axis: x thin, y thick, z thin (colour: red, red, blue of width L).
std::vector<Drawn> lines_of(const RecordingCanvas& c)
{
    std::vector<Drawn> out;
    for (const Drawn& d : c.items)
        if (d.kind == Drawn::line) out.push_back(d);
    return out;
}

TEST(PrintModel, MemberAxesAtTheMidpointTurnedByTheMembersRoll)
{
    struct Case { float roll; int colour; ui::Point y_tip, z_tip; float length = 50.0f; };
    const Case cases[] = {{0.0f, 0, {200, 200}, {200, 150}}, {90.0f, 0, {200, 150}, {200, 200}},
                          {0.0f, 1, {200, 200}, {200, 150}},
                          // No magnification given: 100 long.
                          {0.0f, 0, {200, 200}, {200, 100}, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.roll << " colour " << k.colour);
        sm::BuilderModel m;
        m.nNodes = 2;
        m.nMembers = 1;
        m.nodeXyz = {{-100.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}};
        m.nodeHasRestraint = {0, 0};
        m.nodeMass = {{0.0f, 0.0f}, {0.0f, 0.0f}};
        m.memberNodes = {{1, 2}};
        m.memberGroup = {1};
        m.memberRotation = {k.roll};
        const StructureView v = smfix::front_view({0.0f, 0.0f, 0.0f}, smfix::Across::x, 1.0f, 400, 400);
        MemberAxesPicture axes;
        axes.xyz = m.nodeXyz;
        axes.paper = window_map(v, 400, 400);
        axes.length = k.length;
        const std::vector<ScreenPoint> points = map_points(axes.paper, m.nodeXyz);
        appkit::OptionSettings o;
        PrintSettings print;
        print.colourMode = k.colour;
        RecordingCanvas off;
        DrawStructureModel(off, m, points, o, print, 1.0f, &axes);
        EXPECT_EQ(lines_of(off).size(), 1u);   // the option off: the member alone
        o.member_axes = 1;
        RecordingCanvas c;
        DrawStructureModel(c, m, points, o, print, 1.0f, &axes);
        const std::vector<Drawn> lines = lines_of(c);
        ASSERT_EQ(lines.size(), 10u);   // the member, then three strokes per axis
        const ui::Point tips[3] = {{k.length > 0.0f ? 250 : 300, 200}, k.y_tip, k.z_tip};
        const ui::Colour pens[3] = {k.colour ? ui::rgb(255, 0, 0) : ui::rgb(0, 0, 0),
                                    k.colour ? ui::rgb(255, 0, 0) : ui::rgb(0, 0, 0),
                                    k.colour ? ui::rgb(0, 0, 255) : ui::rgb(0, 0, 0)};
        const int widths[3] = {k.colour ? print.graphLineWidth : print.thinBlack,
                               k.colour ? print.graphLineWidth : print.thickBlack,
                               k.colour ? print.graphLineWidth : print.thinBlack};
        for (int a = 0; a < 3; ++a) {
            SCOPED_TRACE(a);
            const Drawn& shaft = lines[static_cast<std::size_t>(1 + 3 * a)];
            EXPECT_NEAR(shaft.x1, 200, 1);
            EXPECT_NEAR(shaft.y1, 200, 1);
            EXPECT_NEAR(shaft.x2, tips[a].x, 1);
            EXPECT_NEAR(shaft.y2, tips[a].y, 1);
            EXPECT_EQ(shaft.colour, pens[a]);
            EXPECT_EQ(shaft.width, widths[a]);
            for (int h = 1; h <= 2; ++h) {
                const Drawn& head = lines[static_cast<std::size_t>(1 + 3 * a + h)];
                EXPECT_EQ(head.x1, shaft.x2);
                EXPECT_EQ(head.y1, shaft.y2);
            }
        }
    }
}

}  // namespace
