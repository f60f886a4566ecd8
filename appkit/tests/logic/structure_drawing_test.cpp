// The wireframe picture of a step and its member result overlays, recorded
// on a canvas: pens by value (circles, colouring, plastic-state marks),
// circle sizes and places on the projected members, diagrams only where a
// value passes the stress limit, nothing before the first chunk.
#include <algorithm>

#include <gtest/gtest.h>

#include "appkit/logic/structure_drawing.h"
#include "appkit/logic/wireframe.h"
#include "appkit/tests/logic/display_models.h"
#include "appkit/tests/logic/recording_canvas.h"

namespace {

using namespace appkit;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

constexpr ui::Colour RED = ui::rgb(255, 0, 0), WHITE = ui::rgb(255, 255, 255), YELLOW = ui::rgb(255, 255, 0);

using appkit::test::l_frame;

DisplaySnapshot step(int drawn)
{
    DisplaySnapshot s;
    s.node_on = s.member_on = true;
    s.node.assign(9, 0.0f);
    s.axial.assign(10, 0.0f);
    s.my.assign(10, 0.0f);
    s.mz.assign(10, 0.0f);
    s.ratio.assign(10, 0.0f);
    s.state.assign(10, 0);
    s.drawn_step = drawn;
    s.analysis_time = 0.25;
    return s;
}

struct Fixture {
    dyn::disp::DisplayModel model = l_frame();
    dyn::disp::ViewParameters view = opening_view({0.0f, 5000.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f);
    DisplaySnapshot data = step(1);
    PresentationSettings settings;
    RecordingCanvas draw()
    {
        StructureScene scene{model, view, 400, 300, data, settings, {}, {1.0f, 1.0f, 1.0f}, {}};
        scene.magnifications.circle = 10.0f;
        RecordingCanvas c;
        DrawStructureWireframe(c, scene);
        return c;
    }
};

TEST(StructureDrawing, PlasticFunctionCirclesRedFromOneAndClippedAtTwo)
{
    Fixture f;
    f.settings.graph_kind = 1;
    // Member 1: 1.0 and 0.999; member 2: 5 (clipped to 2) and -0.5.
    f.data.ratio = {1.0f, 0.999f, 0, 0, 0, 5.0f, -0.5f, 0, 0, 0};
    const auto circles = f.draw().of(Drawn::ellipse);
    ASSERT_EQ(circles.size(), 4u);
    struct Want { ui::Colour pen; int radius; };
    const Want want[] = {{RED, 10}, {WHITE, 9}, {RED, 20}, {WHITE, 5}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(circles[k].colour, want[k].pen);
        EXPECT_EQ((circles[k].x2 - circles[k].x1) / 2, want[k].radius);
    }
    // The beam's first circle stands at 0.3 of the projected beam, on the centre line.
    const auto segments = wireframe_segments(f.model, f.view, 400, 300, {}, 0.0f, 0);
    const float x = segments[1].x1 + 0.3f * (segments[1].x2 - segments[1].x1);
    EXPECT_EQ((circles[2].x1 + circles[2].x2) / 2, int(x));
    EXPECT_EQ((circles[2].y1 + circles[2].y2) / 2, 150);
}

TEST(StructureDrawing, NothingOfTheResultsBeforeTheFirstChunk)
{
    for (int kind : {1, 2, 3, 5, 10}) {
        Fixture f;
        f.data = step(0);
        f.data.ratio.assign(10, 1.5f);
        f.data.my.assign(10, 40.0f);
        f.settings.graph_kind = kind;
        f.settings.arrows = 1;
        f.data.force_on = true;
        f.data.force.assign(9, 1.0f);
        const RecordingCanvas c = f.draw();
        EXPECT_TRUE(c.of(Drawn::ellipse).empty()) << kind;
        EXPECT_EQ(c.of(Drawn::line).size(), 2u) << kind;   // the two members alone
    }
}

TEST(StructureDrawing, ColouringByAxialForceAndByStressLevel)
{
    struct Case { int colouring; float a1, a2; ui::Colour m1, m2; };
    const Case cases[] = {
        // Axial force at position 1: -Np deepest red, +Np deepest blue, 0 white.
        {1, -100.0f, 100.0f, ui::scale_colour(0), ui::scale_colour(100)},
        {1, 0.0f, 0.0f, WHITE, WHITE},
        // Stress level, P(l) 0 and P(h) 1 on the plastic-function values.
        {2, 0.0f, 0.5f, WHITE, COLOURED_MEMBER_BLUE},
        {2, -0.3f, 1.0f, WHITE, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colouring << " " << c.a1 << " " << c.a2);
        Fixture f;
        f.settings.colouring = c.colouring;
        f.data.axial = {c.a1, 0, 0, 0, 0, c.a2, 0, 0, 0, 0};
        f.data.ratio = {c.a1, c.a1, 0, 0, 0, c.a2, 0, 0, 0, 0};
        const RecordingCanvas canvas = f.draw();
        const auto lines = canvas.of(Drawn::line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].colour, c.m1);
        EXPECT_EQ(lines[1].colour, c.m2);
        // A coloured picture stands on the deep blue of the displacement kind.
        EXPECT_EQ(canvas.items.front().colour, ui::rgb(10, 30, 120));
    }
}

TEST(StructureDrawing, PlasticStateMarksByCode)
{
    struct Case { int code; bool drawn; ui::Colour pen; int width; };
    const Case cases[] = {{0, false, 0, 0},  {4, false, 0, 0},  {1, true, YELLOW, 2}, {11, true, YELLOW, 2},
                          {2, true, RED, 2}, {13, true, RED, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Fixture f;
        f.settings.plastic_hinges = 1;
        f.data.state[0] = c.code;   // member 1, position 1
        const auto lines = f.draw().of(Drawn::line);
        ASSERT_EQ(lines.size(), c.drawn ? 3u : 2u);
        if (!c.drawn) continue;
        EXPECT_EQ(lines[2].colour, c.pen);
        EXPECT_EQ(lines[2].width, c.width);
    }
}

TEST(StructureDrawing, MomentDiagramsOnlyWhereAValuePassesTheStressLimit)
{
    struct Case { float limit, my; int lines; };
    // Kind 6 draws the second diagram (My, along z): four segments of five
    // points per member, where |My| passes the limit.
    const Case cases[] = {{0.0f, 0.0f, 0}, {0.0f, 10.0f, 8}, {20.0f, 10.0f, 0}, {5.0f, 10.0f, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.my);
        Fixture f;
        f.settings.graph_kind = 6;
        f.settings.stress_limit = c.limit;
        f.data.my = {c.my, c.my, 0, 0, 0, c.my, c.my, 0, 0, 0};
        const auto lines = f.draw().of(Drawn::line);
        ASSERT_EQ(int(lines.size()), 2 + c.lines);
        for (std::size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(lines[k].colour, ui::rgb(0, 255, 0));
    }
}

TEST(StructureDrawing, GroupDisplayKeepsTheVisibleGroupsOnly)
{
    Fixture f;
    f.settings.group_display = 1;
    f.settings.group_visible = {0, 1};   // group 2: member 2
    const auto lines = f.draw().of(Drawn::line);
    ASSERT_EQ(lines.size(), 1u);
    const auto segments = wireframe_segments(f.model, f.view, 400, 300, {}, 0.0f, 0);
    EXPECT_EQ(lines[0].x2, int(segments[1].x2));
}

}  // namespace

namespace {

// A scene of the L frame seen from far out on +Y: a parallel projection of
// scale 1 with the origin at the centre (200, 150) of a 400 x 300 window.
struct FarScene {
    dyn::disp::DisplayModel model = l_frame();
    dyn::disp::ViewParameters view = opening_view({0.0f, 1e6f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f);
    DisplaySnapshot data = step(0);
    PresentationSettings settings;
    WindowMagnifications magnifications;
    StructureScene scene() { return {model, view, 400, 300, data, settings, magnifications, {1, 1, 1}, {}}; }
};

bool has_line(const std::vector<Drawn>& lines, int x1, int y1, int x2, int y2)
{
    for (const Drawn& d : lines)
        if (std::abs(d.x1 - x1) <= 1 && std::abs(d.y1 - y1) <= 1 && std::abs(d.x2 - x2) <= 1 && std::abs(d.y2 - y2) <= 1)
            return true;
    return false;
}

TEST(StructureDrawing, SupportMarksByCode)
{
    // Node 1 at (200, 150), node 2 at (200, -150), node 3 at (700, 150).
    struct Case { int code; std::size_t red_lines; std::size_t yellow_circles; };
    const Case cases[] = {{0, 0, 0}, {1, 4, 0}, {2, 3, 0}, {3, 4, 0}, {4, 5, 0}, {5, 0, 1}, {6, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FarScene f;
        f.data = step(1);
        f.settings.support_marks = 1;
        f.model.node_support_kind(1) = c.code;
        RecordingCanvas rec;
        auto s = f.scene();
        DrawFrameMembers(rec, s, project_step_nodes(s));
        std::vector<Drawn> red;
        for (const Drawn& d : rec.lines_in(RED))
            if (d.width == 2) red.push_back(d);
        EXPECT_EQ(red.size(), c.red_lines);
        std::size_t yellow = 0;
        for (const Drawn& d : rec.of(Drawn::ellipse))
            if (d.colour == YELLOW && d.width == 2 && d.x1 == 195 && d.y1 == 145 && d.x2 == 205 && d.y2 == 155) ++yellow;
        EXPECT_EQ(yellow, c.yellow_circles);
        if (c.code == 1) {
            EXPECT_TRUE(has_line(red, 195, 145, 205, 145));   // from the top-left corner, clockwise
            EXPECT_TRUE(has_line(red, 205, 145, 205, 155));
        }
        if (c.code >= 2 && c.code <= 4) {
            EXPECT_TRUE(has_line(red, 200, 145, 195, 155));   // the triangle's left side
            EXPECT_TRUE(has_line(red, 195, 155, 205, 155));   // its base
        }
        if (c.code >= 3 && c.code <= 4) {
            EXPECT_TRUE(has_line(red, 195, 158, 205, 158));
        }
        if (c.code == 4) {
            EXPECT_TRUE(has_line(red, 195, 161, 205, 161));
        }
    }
    // Off by default: no marks.
    FarScene f;
    f.model.node_support_kind(1) = 2;
    RecordingCanvas rec;
    auto s = f.scene();
    DrawFrameMembers(rec, s, project_step_nodes(s));
    EXPECT_TRUE(rec.lines_in(RED).empty());
}

TEST(StructureDrawing, MemberAxesPointAlongTheLocalAxes)
{
    FarScene f;
    f.settings.member_axes = 1;
    f.magnifications.arrow = 3.0f;   // arrows 30 long, barbs at 21 and 9 across
    RecordingCanvas rec;
    auto s = f.scene();
    DrawFrameMembers(rec, s, project_step_nodes(s));
    // The beam (local x along X, z along Z) at its midpoint (450, 150).
    const auto red = rec.lines_in(RED), green = rec.lines_in(ui::rgb(0, 255, 0));
    EXPECT_TRUE(has_line(red, 450, 150, 480, 150));    // shaft of local x
    EXPECT_TRUE(has_line(red, 480, 150, 471, 141));    // barb at 0.7 g along x, 0.3 g along z
    EXPECT_TRUE(has_line(red, 480, 150, 471, 159));
    EXPECT_TRUE(has_line(green, 450, 150, 450, 120));  // local z straight up
    // The column (its axes give local x down, z along +X) at (200, 0).
    EXPECT_TRUE(has_line(red, 200, 0, 200, 30));
    EXPECT_TRUE(has_line(green, 200, 0, 230, 0));
    // Three pens, three segments each, per member.
    EXPECT_EQ(red.size(), 6u);
    EXPECT_EQ(green.size(), 6u);
    EXPECT_EQ(rec.lines_in(ui::rgb(0, 0, 255)).size(), 6u);
}

TEST(StructureDrawing, UndeformedBufferedPaintWhiteWithRedDevicesAndNoCaption)
{
    FarScene f;
    // A control device from node 2 to node 3 after the two frame members.
    f.model.display_member_count = 3;
    f.model.member_nodes.assign(2, 3);
    const int ends[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    for (int m = 1; m <= 3; ++m)
        for (int e = 1; e <= 2; ++e) f.model.member_nodes(std::size_t(e), std::size_t(m)) = ends[m - 1][e - 1];
    f.data = step(3);   // even with displacements, the buffered paint is undeformed
    f.data.node = {0, 0, 0, 50, 0, 0, 0, 0, 0};
    RecordingCanvas rec;
    PaintStructureWindowBuffered(rec, f.scene());
    const auto fills = rec.of(Drawn::fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, ui::rgb(20, 20, 22));
    const auto white = rec.lines_in(WHITE), red = rec.lines_in(RED);
    ASSERT_EQ(white.size(), 2u);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(has_line(white, 200, 150, 200, -150));
    EXPECT_TRUE(has_line(red, 200, -150, 700, 150));
    EXPECT_TRUE(rec.of(Drawn::label).empty());
}

TEST(StructureDrawing, PickedMemberOrNodeInRed)
{
    FarScene f;
    auto s = f.scene();
    const auto xy = project_undeformed_nodes(s);
    {
        RecordingCanvas rec;
        DrawPickedMember(rec, s, xy, 2, 3, false);
        EXPECT_EQ(rec.lines_in(MEMBER_BLUE).size(), 2u);
        const auto red = rec.lines_in(RED);
        ASSERT_EQ(red.size(), 1u);
        EXPECT_EQ(red[0].width, 2);
        EXPECT_TRUE(has_line(red, 200, 150, 700, 150));
    }
    {
        RecordingCanvas rec;
        f.settings.colouring = 1;
        f.settings.group_display = 1;
        f.settings.group_visible = {0, 1};
        auto c = f.scene();
        DrawPickedMember(rec, c, xy, 2, 3, true);
        EXPECT_EQ(rec.lines_in(WHITE).size(), 1u);   // the beam alone is visible
        const auto circles = rec.of(Drawn::ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].colour, RED);
        // Radius 5 about node 3 (700, 150); its position truncated, a pixel either way.
        EXPECT_EQ(circles[0].x2 - circles[0].x1, 10);
        EXPECT_EQ(circles[0].y2 - circles[0].y1, 10);
        EXPECT_NEAR(circles[0].x1, 695, 1);
        EXPECT_NEAR(circles[0].y1, 145, 1);
    }
}

}  // namespace
