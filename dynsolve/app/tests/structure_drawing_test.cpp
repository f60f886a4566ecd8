// The wireframe picture of a step and its member result overlays, recorded
// on a canvas: pens by value (circles, colouring, plastic-state marks),
// circle sizes and places on the projected members, diagrams only where a
// value passes the stress limit, nothing before the first chunk.
#include <algorithm>

#include <gtest/gtest.h>

#include "dynsolve/app/tests/display_models.h"
#include "dynsolve/app/tests/recording_canvas.h"
#include "dynsolve/app/views/structure_drawing.h"
#include "dynsolve/app/views/wireframe.h"

namespace {

using namespace dyn::app;
using test::Drawn;
using test::RecordingCanvas;

constexpr ui::Colour RED = ui::rgb(255, 0, 0), WHITE = ui::rgb(255, 255, 255), YELLOW = ui::rgb(255, 255, 0);

using test::l_frame;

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
