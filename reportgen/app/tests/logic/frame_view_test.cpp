// The frame figures' plain side: the eye of each choice seen through the
// projection (what lies on the line of sight lands at the centre, what is
// nearer is drawn larger), the mouse's drags, the members of a frame line,
// the arrows, the print fit against its worked example and the maxima of a
// node file the test writes byte by byte.
#include "reportgen/app/logic/frame_view.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "casehub/file_kinds.h"
#include "platform/testkit/testkit.h"

using namespace rg::app;
namespace fs = std::filesystem;

namespace {

// One point through the figure's projection into a 400 x 300 client area.
std::array<float, 2> screen_of(const FigureView& v, const Point3& p)
{
    std::vector<float> out(2, 0.0f);
    const std::vector<float> in{p[0], p[1], p[2]};
    dyn::disp::PROJECT_NODES_RECT(1, in, v.view.transform, v.view.origin, {0, 400, 0, 300}, 0.0f, 0.0f, out);
    return {out[0], out[1]};
}

float length_on_screen(const FigureView& v, const Point3& a, const Point3& b)
{
    const auto p = screen_of(v, a), q = screen_of(v, b);
    return std::hypot(p[0] - q[0], p[1] - q[1]);
}

}  // namespace

TEST(FrameView, EachChoiceTakesItsEyeAndLooksAtTheScreenPosition)
{
    const Point3 screen{100.0f, 50.0f, 200.0f};
    FigureView v = make_figure_view(screen, {5000.0f, 0.0f, 0.0f}, 2.0f);
    struct Case { int choice; Point3 eye; };
    const Case cases[] = {
        {1, {-1000, 0, 0}}, {2, {0, -1000, 0}}, {3, {0, 0, 1000}}, {4, {-1000, -1000, 1000}},
        {0, {5000, 0, 0}},   // the viewpoint start-up read
        {7, {5000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        set_figure_eye(v, c.choice);
        EXPECT_EQ(v.eye, c.eye);
        EXPECT_EQ(v.target(), screen);
        // The pan offset (0 here) is drawn at the centre.
        const auto o = screen_of(v, {0, 0, 0});
        EXPECT_NEAR(o[0], 200.0f, 0.01f);
        EXPECT_NEAR(o[1], 150.0f, 0.01f);
    }
}

TEST(FrameView, AViewpointOnTheScreenPositionStartsFromTheDiagonalEye)
{
    // Perspective data with both points alike: the frame must not shrink to
    // a dot. The start-up view is the one the 45-degree choice gives.
    const Point3 screen{100.0f, 50.0f, 200.0f};
    FigureView alike = make_figure_view(screen, screen, 2.0f);
    EXPECT_EQ(alike.eye, (Point3{-1000, -1000, 1000}));
    FigureView diagonal = make_figure_view(screen, {5000.0f, 0.0f, 0.0f}, 2.0f);
    set_figure_eye(diagonal, 4);
    // Two points a metre apart across the line of sight stay a metre apart
    // on the screen as the 45-degree view shows them, not on one pixel.
    const Point3 a{100.0f, 150.0f, 200.0f};
    EXPECT_GT(length_on_screen(alike, screen, a), 10.0f);
    EXPECT_NEAR(length_on_screen(alike, screen, a), length_on_screen(diagonal, screen, a), 1e-3f);
    set_figure_eye(alike, 0);   // the saved viewpoint is the diagonal one
    EXPECT_EQ(alike.eye, (Point3{-1000, -1000, 1000}));

    const Point3 corner{-1000, -1000, 1000};
    EXPECT_EQ(make_figure_view(corner, corner, 2.0f).eye, (Point3{-1000, 0, 0}));
}

TEST(FrameView, TheAxisViewsLookAlongTheirAxisWithZUp)
{
    // Looking at the origin: points on the line of sight through the origin
    // stay on the centre, the other two axes are seen at right angles and
    // alike long, z up on the side views; what lies towards the eye of the
    // Y and Z views is drawn larger.
    struct Case { int choice, axis; bool eye_side_larger; };
    const Case cases[] = {{1, 0, false}, {2, 1, true}, {3, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        FigureView v = make_figure_view({0, 0, 0}, {0, 0, 0}, 60.0f);
        set_figure_eye(v, c.choice);
        Point3 along{}, a{}, b{};
        along[std::size_t(c.axis)] = 300.0f;
        a[std::size_t((c.axis + 1) % 3)] = 100.0f;
        b[std::size_t((c.axis + 2) % 3)] = 100.0f;
        const auto s = screen_of(v, along);
        EXPECT_NEAR(s[0], 200.0f, 0.01f);
        EXPECT_NEAR(s[1], 150.0f, 0.01f);
        const auto pa = screen_of(v, a), pb = screen_of(v, b);
        const float dot = (pa[0] - 200.0f) * (pb[0] - 200.0f) + (pa[1] - 150.0f) * (pb[1] - 150.0f);
        EXPECT_NEAR(dot, 0.0f, 1e-2f);
        EXPECT_NEAR(std::hypot(pa[0] - 200.0f, pa[1] - 150.0f), std::hypot(pb[0] - 200.0f, pb[1] - 150.0f), 0.01f);
        if (c.axis != 2) {
            EXPECT_LT(screen_of(v, {0, 0, 100})[1], 150.0f);
        }
        if (!c.eye_side_larger) continue;
        const Point3 eye = v.eye;
        Point3 near{}, far{}, near_end{}, far_end{};
        for (int k = 0; k < 3; ++k) {
            near[k] = 0.25f * eye[k];
            far[k] = -0.25f * eye[k];
            near_end[k] = near[k] + a[k];
            far_end[k] = far[k] + a[k];
        }
        EXPECT_GT(length_on_screen(v, near, near_end), length_on_screen(v, far, far_end));
    }
}

TEST(FrameView, DragsTurnZoomAndPanAndAnEyeChoiceUndoesTheTurn)
{
    struct Case { bool shift, ctrl, twice; int mode; };
    const Case modes[] = {
        {false, false, false, -1}, {true, false, false, 0}, {false, true, false, 1}, {true, true, false, 1},
        {false, false, true, -1},  {true, false, true, 2},  {false, true, true, 3},  {true, true, true, 3},
    };
    for (const Case& c : modes) EXPECT_EQ(figure_drag_mode(c.shift, c.ctrl, c.twice), c.mode);

    FigureView v = make_figure_view({0, 0, 0}, {-2000, -2000, 1000}, 50.0f);
    drag_figure(v, 0, 10, -20);   // rotate: 0.01 dx, −0.01 dy
    EXPECT_FLOAT_EQ(v.view.angles[0], 0.1f);
    EXPECT_FLOAT_EQ(v.view.angles[1], 0.2f);
    drag_figure(v, 1, 5, 5);      // turn: −0.02 (dx + dy)
    EXPECT_FLOAT_EQ(v.view.angles[2], -0.2f);
    drag_figure(v, 2, 3, 4);      // pan x and z: 10 dx, −10 dy
    drag_figure(v, 3, -1, 0);     // pan y and z
    EXPECT_EQ(v.view.origin, (Point3{30.0f, -10.0f, -40.0f}));
    drag_figure(v, -1, 100, 0);   // zoom: scale − 0.002 · 100 · 50
    EXPECT_FLOAT_EQ(v.view.scale, 40.0f);
    drag_figure(v, -1, 1000, 0);  // would fall below zero: kept
    EXPECT_FLOAT_EQ(v.view.scale, 40.0f);

    // The eye choice: angles and scale back, the pan kept.
    set_figure_eye(v, 0);
    EXPECT_EQ(v.view.angles, (std::array<float, 3>{0, 0, 0}));
    EXPECT_FLOAT_EQ(v.view.scale, 50.0f);
    EXPECT_EQ(v.view.origin, (Point3{30.0f, -10.0f, -40.0f}));
    EXPECT_EQ(v.eye, (Point3{-2000, -2000, 1000}));
}

TEST(FrameView, ModeFrameMembersByLine)
{
    // Codes digit by digit: leading part, story, Y-frame (two digits),
    // X-frame (two digits), end digit.
    const int32_t codes[] = {-10102031, 10102011, 20103031, 12345};
    struct Case { int display, line; std::vector<int32_t> drawn; };
    const Case cases[] = {
        {0, 9, {1, 1, 1, 1}},
        {1, 3, {1, 0, 1, 0}},   // X-frame 3
        {1, 0, {0, 0, 0, 1}},   // frame 0: only the plain number
        {2, 2, {1, 1, 0, 0}},   // Y-frame 2
        {2, 3, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> sel(4, -1);
        SELECT_MODE_FRAME(sel, codes, 4, c.display, c.line);
        EXPECT_EQ(sel, c.drawn) << c.display << " " << c.line;
    }
    std::vector<int32_t> two(2, -1);   // fewer places than members: no write past them
    SELECT_MODE_FRAME(two, codes, 4, 0, 0);
    EXPECT_EQ(two, (std::vector<int32_t>{1, 1}));
}

TEST(FrameView, ArrowsRunAlongTheirAxisWithBothHeadsByTheTip)
{
    const Point3 node{10, 20, 30};
    for (const float L : {50.0f, -50.0f})
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(testing::Message() << "d=" << d << " L=" << L);
            const std::array<float, 12> a = max_value_arrow(node, d, L);
            for (int k = 0; k < 3; ++k) {
                EXPECT_FLOAT_EQ(a[std::size_t(k)], node[std::size_t(k)]);
                EXPECT_FLOAT_EQ(a[std::size_t(3 + k)], node[std::size_t(k)] + (k == d ? L : 0.0f));
            }
            // Each head point lies a fifth of L from the base along the
            // arrow, on the tip's side, and a fifth of |L| off the axis.
            for (int h = 2; h <= 3; ++h) {
                const float along = a[std::size_t(3 * h + d)] - node[std::size_t(d)];
                EXPECT_FLOAT_EQ(along, L / 5.0f);
                float off = 0.0f;
                for (int k = 0; k < 3; ++k)
                    if (k != d) off += std::fabs(a[std::size_t(3 * h + k)] - node[std::size_t(k)]);
                EXPECT_FLOAT_EQ(off, std::fabs(L) / 5.0f);
            }
        }
}

TEST(FrameView, PrintFitOfTheWorkedExample)
{
    struct Case { int W, H; float f; dyn::disp::DrawRect frame; };
    const Case cases[] = {
        {1000, 500, 3.6f, {700, 4300, 1400, 3200}},    // min(3.6, 5.6)
        {400, 1000, 2.8f, {1940, 3060, 1400, 4200}},   // min(9, 2.8)
        {0, 400, 1.0f, {2500, 2500, 1400, 1800}},      // min(1, 7): no width
        {0, 0, 1.0f, {2500, 2500, 1400, 1400}},
    };
    for (const Case& c : cases) {
        dyn::disp::DrawRect frame{};
        EXPECT_FLOAT_EQ(FitPrintFrame(4000.0f, 4000.0f, c.W, c.H, {500, 4500, 1000, 5000}, frame), c.f);
        EXPECT_EQ(frame.left, c.frame.left);
        EXPECT_EQ(frame.right, c.frame.right);
        EXPECT_EQ(frame.top, c.frame.top);
        EXPECT_EQ(frame.bottom, c.frame.bottom);
    }
}

TEST(FrameView, TitlesOfThePrintedFigures)
{
    EXPECT_STREQ(frame_figure_title(10, 0, 2), "最大応答加速度");
    EXPECT_STREQ(frame_figure_title(10, 1, 0), "最大応答速度");
    EXPECT_STREQ(frame_figure_title(10, 2, 0), "最大応答変位");
    EXPECT_STREQ(frame_figure_title(11, 2, 0), "モード図　全体フレーム");
    EXPECT_STREQ(frame_figure_title(11, 0, 1), "モード図 X通り表示");
    EXPECT_STREQ(frame_figure_title(11, 0, 2), "モード図 Y通り表示");
}

TEST(FrameView, DisplacedNodesAreTheMovedNodesProjected)
{
    // The mode figure's projection equals projecting node + s·mode − pan
    // as plain points.
    FigureView v = make_figure_view({0, 0, 0}, {-800, -600, 400}, 30.0f);
    v.view.origin = {5, -5, 10};
    const std::vector<float> nodes{0, 0, 0, 100, 50, 300};
    const std::vector<float> mode{1, 0, 0, 0.5f, -2, 1};
    const float s = 40.0f;
    std::vector<float> out(4, 0.0f);
    int flag = 7;
    PROJECT_POINTS_REPORT(mode, nodes, 2, v.view.transform, out, {0, 400, 0, 300}, 0.0f, 0.0f, {}, 0, {}, s,
                          v.view.origin, flag);
    EXPECT_EQ(flag, 0);
    for (int i = 0; i < 2; ++i) {
        const Point3 moved{nodes[std::size_t(3 * i)] + s * mode[std::size_t(3 * i)],
                           nodes[std::size_t(3 * i + 1)] + s * mode[std::size_t(3 * i + 1)],
                           nodes[std::size_t(3 * i + 2)] + s * mode[std::size_t(3 * i + 2)]};
        const auto p = screen_of(v, moved);
        EXPECT_NEAR(out[std::size_t(2 * i)], p[0], 1e-3f);
        EXPECT_NEAR(out[std::size_t(2 * i + 1)], p[1], 1e-3f);
    }
}

TEST(FrameView, NodeMaximaOfAFileWrittenByteByByte)
{
    // Two nodes, three stored steps, records of three 32-bit reals framed
    // by their lengths.
    const testkit::TempDir tmp(testkit::reachable_base(), "frame_view");
    const fs::path path = tmp.path() / "disp_d.out";
    const float steps[3][2][3] = {
        {{1.0f, -2.0f, 0.0f}, {0.5f, 0.0f, 0.0f}},
        {{-3.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -0.25f}},
        {{2.0f, 1.5f, 0.0f}, {-0.75f, 0.0f, 0.0f}},
    };
    {
        std::ofstream out(path, std::ios::binary);
        const int32_t length = 12;
        for (const auto& step : steps)
            for (const auto& node : step) {
                out.write(reinterpret_cast<const char*>(&length), 4);
                out.write(reinterpret_cast<const char*>(node), 12);
                out.write(reinterpret_cast<const char*>(&length), 4);
            }
    }
    dyn::ResultCase c;
    c.set(casehub::FileKindTable.find("disp_d"), path.string());
    std::vector<float> max;
    ASSERT_TRUE(node_response_maxima(c, 2, 2, 3, max));
    EXPECT_EQ(max, (std::vector<float>{3.0f, 2.0f, 0.0f, 0.75f, 0.0f, 0.25f}));
    // Asked for more steps than the file holds: those it holds.
    ASSERT_TRUE(node_response_maxima(c, 2, 2, 100, max));
    EXPECT_EQ(max, (std::vector<float>{3.0f, 2.0f, 0.0f, 0.75f, 0.0f, 0.25f}));
    // The first step only.
    ASSERT_TRUE(node_response_maxima(c, 2, 2, 1, max));
    EXPECT_EQ(max, (std::vector<float>{1.0f, 2.0f, 0.0f, 0.5f, 0.0f, 0.0f}));
    // Velocity and acceleration are not in this case: refused, all 0.
    EXPECT_FALSE(node_response_maxima(c, 1, 2, 3, max));
    EXPECT_EQ(max, std::vector<float>(6, 0.0f));
    EXPECT_FALSE(node_response_maxima(c, 0, 2, 3, max));
    // A model of no nodes (its structure file unread) with no step clock:
    // nothing to read, at once, not two thousand million empty steps.
    ASSERT_TRUE(node_response_maxima(c, 2, 0, INT_MAX, max));
    EXPECT_TRUE(max.empty());
    EXPECT_STREQ(response_kind(0).file, "absa_d");
    EXPECT_STREQ(response_kind(1).file, "vel_d");
    EXPECT_STREQ(response_kind(2).file, "disp_d");
}

// At arrow scale 1 the largest |maximum| is drawn a fifth of the model's
// widest extent: a 600 x 300 x 900 box gives 0.2 · 900 / 4 = 45 units of
// length per unit of response for a largest |value| of 4; nothing moving
// gives 0 (no arrow), whatever the extent.
TEST(ArrowBaseLength, AFifthOfTheWidestExtentForTheLargestValue)
{
    const std::vector<float> box{0, 0, 0, 600, 300, 0, 600, 0, 900, -0.0f, 300, 900};
    struct Row {
        const char* name;
        std::vector<float> maxima;
        float per_unit;
    };
    for (const Row& r : {Row{"largest 4 of a negative", {0.0f, 2.0f, -4.0f}, 45.0f},
                         Row{"largest 0.5", {0.5f, 0.25f, 0.0f, 0.1f}, 360.0f}, Row{"nothing moves", {0, 0, 0}, 0.0f},
                         Row{"an infinity and a NaN beside 4", {INFINITY, 4.0f, std::nanf(""), -INFINITY}, 45.0f},
                         Row{"only values that are no number", {INFINITY, std::nanf("")}, 0.0f},
                         Row{"no maxima", {}, 0.0f}}) {
        SCOPED_TRACE(r.name);
        EXPECT_FLOAT_EQ(rg::app::arrow_base_length(box, r.maxima), r.per_unit);
    }
}
