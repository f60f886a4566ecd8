// The static structure window's picture of a load step, recorded on a
// canvas. The view is a plain front view (x to the right, z up, one pixel
// per unit, no perspective) of a 400 x 300 window, so that every expected
// pixel is worked by hand from the node coordinates: model (x, z) lands at
// (200 + x, 150 - z).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "display/static_display_model.h"
#include "statsolve/app/logic/structure_picture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace statsolve::app;

constexpr ui::Colour RED = ui::rgb(255, 0, 0), WHITE = ui::rgb(255, 255, 255), YELLOW = ui::rgb(255, 255, 0);
constexpr ui::Colour GREEN_220 = ui::rgb(0, 220, 0), BLUE_255 = ui::rgb(0, 0, 255), BLUE_220 = ui::rgb(0, 0, 220);

// A column and a beam: node 1 (0, 0, 0) at pixel (200, 150), node 2
// (0, 0, 105) at (200, 45), node 3 (212, 0, 105) at (412, 45). Member 1 the
// column 1-2 (group 1, element 1), member 2 the beam 2-3 (group 2, element
// 2), both beam elements with capacities Np 100, Mpy and Mpz 50. The beam's
// local y is global z, so that its diagrams along local y stand in the
// picture; its local z is -y, along the line of sight.
struct Frame {
    dyn::disp::StaticDisplayModel model;
    dyn::disp::ViewParameters view;
    DisplayArrays arrays;
    std::int32_t drawn_step = 1;
    StructureDisplaySettings settings;
    appkit::WindowMagnifications magnifications;
    float displacement_magnification = 1.0f;

    explicit Frame(int column_pattern = 1, int beam_pattern = 3)
    {
        model.node_count = 3;
        model.element_count = 2;
        model.member_count = 2;
        model.display_member_count = 2;
        model.allocate();
        model.node_xyz(3, 2) = 105.0f;
        model.node_xyz(1, 3) = 212.0f;
        model.node_xyz(3, 3) = 105.0f;
        const int ends[2][2] = {{1, 2}, {2, 3}};
        // Row by row, columns local x, y, z.
        const float axes[2][9] = {{0, -1, 0, 0, 0, -1, 1, 0, 0}, {1, 0, 0, 0, 0, -1, 0, 1, 0}};
        for (int m = 1; m <= 2; ++m) {
            model.member_nodes(1, m) = ends[m - 1][0];
            model.member_nodes(2, m) = ends[m - 1][1];
            model.member_element(m) = m;
            model.member_group(m) = m;
            for (int r = 1; r <= 9; ++r) model.member_axis_matrix(r, m) = axes[m - 1][r - 1];
            model.member_clear_length(1, m) = 100.0f;
            model.member_clear_length(2, m) = 100.0f;
            model.element_class(m) = 1;
            for (int p = 1; p <= 5; ++p) {
                model.element_np(p, m) = 100.0f;
                model.element_mpy(p, m) = 50.0f;
                model.element_mpz(p, m) = 50.0f;
            }
        }
        model.member_group_max = 2;
        model.element_layout_kind(1) = column_pattern;
        model.element_layout_kind(2) = beam_pattern;
        view.transform = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
        arrays.disp_on = arrays.force_on = arrays.member_on = 1;
        arrays.disp.assign(9, 0.0f);
        arrays.force.assign(9, 0.0f);
        for (auto* a : {&arrays.n, &arrays.my, &arrays.mz, &arrays.ratio}) a->assign(10, 0.0f);
        arrays.state.assign(10, 0);
        magnifications.circle = 10.0f;
    }
    StructurePicture picture() const
    {
        return {model, view, 400, 300, settings, arrays, drawn_step, displacement_magnification, magnifications};
    }
    RecordingCanvas draw() const
    {
        RecordingCanvas c;
        DrawStructureWireframe(c, picture());
        return c;
    }
    RecordingCanvas graphics() const
    {
        RecordingCanvas c;
        DrawMemberResultGraphics(c, picture(), project_step_nodes(picture()));
        return c;
    }
    // Value of member m (1, 2) at section point p (1..5).
    static float& at(std::vector<float>& a, int m, int p) { return a[std::size_t(5 * (m - 1) + p - 1)]; }
};

struct Line {
    int x1, y1, x2, y2;
    bool operator==(const Line&) const = default;
};

std::vector<Line> lines(const std::vector<Drawn>& items)
{
    std::vector<Line> out;
    for (const Drawn& d : items)
        if (d.kind == Drawn::line) out.push_back({d.x1, d.y1, d.x2, d.y2});
    return out;
}

TEST(StructurePicture, DeformedFrameOfTheStepWithTheMagnification)
{
    // Node 2 moves (3, 5, -2), node 3 (1, 0, 4), magnified 10 times; y is
    // along the line of sight and never shows.
    struct Case { int direction; Line column, beam; };
    const Case cases[] = {
        {0, {200, 150, 230, 65}, {230, 65, 422, 5}},     // (30, 85) and (222, 145)
        {1, {200, 150, 230, 45}, {230, 45, 422, 45}},    // x only
        {2, {200, 150, 200, 45}, {200, 45, 412, 45}},    // y only: nothing shows
        {3, {200, 150, 200, 65}, {200, 65, 412, 5}},     // z only
        {4, {200, 150, 200, 45}, {200, 45, 412, 45}},    // the initial geometry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Frame f;
        f.arrays.disp = {0, 0, 0, 3, 5, -2, 1, 0, 4};
        f.displacement_magnification = 10.0f;
        f.settings.displacement_direction = c.direction;
        f.drawn_step = 7;
        const RecordingCanvas canvas = f.draw();
        EXPECT_EQ(canvas.items.front().kind, Drawn::fill);
        EXPECT_EQ(canvas.items.front().colour, ui::rgb(20, 20, 22));
        const auto members = canvas.lines_in(FRAME_PEN);
        EXPECT_EQ(lines(members), (std::vector<Line>{c.column, c.beam}));
        const auto labels = canvas.of(Drawn::label);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, "Load No. :     7 ");
        EXPECT_EQ(labels[0].x1, 10);
        EXPECT_EQ(labels[0].y1, 10);
    }
}

TEST(StructurePicture, CaptionIsTheStepInFiveCharactersAndABlank)
{
    EXPECT_EQ(load_caption(1), "Load No. :     1 ");
    EXPECT_EQ(load_caption(169), "Load No. :   169 ");
    EXPECT_EQ(load_caption(99999), "Load No. : 99999 ");
    EXPECT_EQ(load_caption(123456), "Load No. : 123456 ");
}

TEST(StructurePicture, BeforeTheFirstStepTheUndeformedFrameWithoutResults)
{
    Frame f;
    f.drawn_step = 0;
    f.arrays.disp = {0, 0, 0, 3, 5, -2, 1, 0, 4};
    f.displacement_magnification = 10.0f;
    f.settings.graph_kind = 1;
    f.settings.arrows = 1;
    f.arrays.ratio.assign(10, 1.5f);
    f.arrays.force.assign(9, 1.0f);
    RecordingCanvas c;
    PaintStructureWindow(c, f.picture());
    EXPECT_EQ(lines(c.lines_in(WHITE)), (std::vector<Line>{{200, 150, 200, 45}, {200, 45, 412, 45}}));
    EXPECT_EQ(c.of(Drawn::line).size(), 2u);
    EXPECT_TRUE(c.of(Drawn::ellipse).empty());
    EXPECT_TRUE(c.of(Drawn::label).empty());
}

TEST(StructurePicture, NoResultGraphicsBeforeLoadStepOne)
{
    for (int mode : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}) {
        SCOPED_TRACE(mode);
        Frame f;
        f.drawn_step = 0;
        f.settings.graph_kind = mode;
        f.settings.arrows = 1;
        f.arrays.ratio.assign(10, 1.5f);
        f.arrays.n.assign(10, 50.0f);
        f.arrays.my.assign(10, 40.0f);
        f.arrays.mz = {10, 20, 30, 0, 0, 10, 20, 30, 0, 0};
        f.arrays.force.assign(9, 1.0f);
        EXPECT_TRUE(f.graphics().items.empty());
        // The same data at step 1 draws.
        f.drawn_step = 1;
        EXPECT_FALSE(f.graphics().items.empty());
    }
}

TEST(StructurePicture, AxialForceColoursByThePenOfTheRatio)
{
    // Pen k of the scale: k < 50 RGB(255, 5k + 5, 5k + 5), 50 white, k > 50
    // RGB(505 - 5k, 505 - 5k, 255); k = trunc(50 + 50 N / Np) held in 0..100.
    // The column (pattern 1) reads N at section point 1, the beam (pattern
    // 4) at point 2.
    struct Case { float column_n, beam_n; ui::Colour column, beam; };
    const Case cases[] = {
        {0.0f, -50.0f, WHITE, ui::rgb(255, 130, 130)},             // pens 50 and 25
        {-100.0f, 100.0f, ui::rgb(255, 5, 5), ui::rgb(5, 5, 255)},  // pens 0 and 100
        {-300.0f, 250.0f, ui::rgb(255, 5, 5), ui::rgb(5, 5, 255)},  // beyond: held
        {99.9f, -1.0f, ui::rgb(10, 10, 255), ui::rgb(255, 250, 250)},   // 99.95 -> 99, 49.5 -> 49
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column_n << " " << c.beam_n);
        Frame f(1, 4);
        f.settings.colouring = 1;
        Frame::at(f.arrays.n, 1, 1) = c.column_n;
        Frame::at(f.arrays.n, 1, 2) = 77.0f;      // not the column's point
        Frame::at(f.arrays.n, 2, 1) = 77.0f;      // not the beam's point
        Frame::at(f.arrays.n, 2, 2) = c.beam_n;
        const RecordingCanvas canvas = f.draw();
        EXPECT_EQ(canvas.items.front().colour, ui::rgb(10, 30, 120));
        const auto members = canvas.of(Drawn::line);
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(members[0].colour, c.column);
        EXPECT_EQ(members[1].colour, c.beam);
    }
}

TEST(StructurePicture, StressGradeWhiteBelowPlRedFromPh)
{
    struct Case { float low, high; std::vector<float> column, beam; ui::Colour c1, c2; };
    const Case cases[] = {
        {0.0f, 1.0f, {0.0f, -0.2f}, {0.2f, 0.5f, 0.1f}, WHITE, BLUE_255},
        {0.0f, 1.0f, {-0.3f, 1.0f}, {0.0f, 0.0f, 2.5f}, RED, RED},      // red wins over white
        {0.3f, 0.8f, {0.3f, 0.1f}, {0.5f, 0.79f, 0.4f}, WHITE, BLUE_255},
    };
    for (const Case& c : cases) {
        Frame f;
        f.settings.colouring = 2;
        f.settings.level_low = c.low;
        f.settings.level_high = c.high;
        for (std::size_t p = 0; p < c.column.size(); ++p) Frame::at(f.arrays.ratio, 1, int(p) + 1) = c.column[p];
        for (std::size_t p = 0; p < c.beam.size(); ++p) Frame::at(f.arrays.ratio, 2, int(p) + 1) = c.beam[p];
        const auto members = f.draw().of(Drawn::line);
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(members[0].colour, c.c1);
        EXPECT_EQ(members[1].colour, c.c2);
    }
}

TEST(StructurePicture, HingeMarksByPlasticStateWhenChosen)
{
    // Marks at fractions of the projected member: pattern 1 points (0.1,
    // 0.2), (0.8, 0.9); pattern 3 (0.1, 0.2), (0.45, 0.55), (0.8, 0.9).
    // States 1 and 11 yellow, 2 and 12 red, two pixels; 0 nothing.
    Frame f;
    f.arrays.state = {0, 11, 0, 0, 0, 12, 1, 0, 0, 0};
    f.settings.plastic_hinges = 1;
    const RecordingCanvas canvas = f.draw();
    std::vector<Drawn> marks;
    for (const Drawn& d : canvas.of(Drawn::line))
        if (d.width == 2) marks.push_back(d);
    // Column (200, 150)-(200, 45): 150 - 84 = 66 to 150 - 94.5 = 55.5.
    // Beam (200, 45)-(412, 45): 221.2 to 242.4 and 295.4 to 316.6.
    EXPECT_EQ(lines(marks), (std::vector<Line>{{200, 66, 200, 55}, {221, 45, 242, 45}, {295, 45, 316, 45}}));
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].colour, YELLOW);
    EXPECT_EQ(marks[1].colour, RED);
    EXPECT_EQ(marks[2].colour, YELLOW);
    f.settings.plastic_hinges = 0;
    EXPECT_EQ(f.draw().of(Drawn::line).size(), 2u);
}

struct Circle {
    int x, y, r;
    ui::Colour pen;
    bool operator==(const Circle&) const = default;
};

std::vector<Circle> circles(const RecordingCanvas& c)
{
    std::vector<Circle> out;
    for (const Drawn& d : c.of(Drawn::ellipse))
        out.push_back({(d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2, std::abs(d.x2 - d.x1) / 2, d.colour});
    return out;
}

TEST(StructurePicture, CirclesOfTruncatedRatioTimesSizeRedFromOne)
{
    // g = 10. Column (two stations at 0.3 and 0.7 of (200, 150)-(200, 45)):
    // y = 150 - 31.5 and 150 - 73.5, truncated. Beam (three stations at 0.2,
    // 0.5 and 0.8 of (200, 45)-(412, 45)): x = 242.4, 306, 369.6 truncated.
    struct Case { int mode; std::vector<float> column, beam; std::vector<Circle> want; };
    const Case cases[] = {
        // Plastic function: red from 1.0, white below; held at 2.
        {1, {1.0f, 0.99f}, {0.5f, 2.5f, -0.3f},
         {{200, 118, 10, RED}, {200, 76, 9, WHITE}, {242, 45, 5, WHITE}, {306, 45, 20, RED}, {369, 45, 3, WHITE}}},
        // Axial force N/Np (Np 100), one circle at the middle: radius from
        // the second station, red when the i side (two stations) or the
        // middle (three) is negative, else RGB(0, 0, 220).
        {2, {-40.0f, 40.0f}, {0.0f, -50.0f, 30.0f}, {{200, 97, 4, RED}, {306, 45, 5, RED}}},
        {2, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {{200, 97, 0, BLUE_220}, {306, 45, 0, BLUE_220}}},
        // My/Mpy (Mpy 50), all red.
        {3, {25.0f, -10.0f}, {5.0f, 50.0f, 150.0f},
         {{200, 118, 5, RED}, {200, 76, 2, RED}, {242, 45, 1, RED}, {306, 45, 10, RED}, {369, 45, 20, RED}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Frame f;
        f.settings.graph_kind = c.mode;
        std::vector<float>& values = c.mode == 1 ? f.arrays.ratio : (c.mode == 2 ? f.arrays.n : f.arrays.my);
        for (std::size_t p = 0; p < c.column.size(); ++p) Frame::at(values, 1, int(p) + 1) = c.column[p];
        for (std::size_t p = 0; p < c.beam.size(); ++p) Frame::at(values, 2, int(p) + 1) = c.beam[p];
        EXPECT_EQ(circles(f.graphics()), c.want);
    }
}

TEST(StructurePicture, MomentCirclesOfSpringsAreZeroAndModesEightNineDrawNothing)
{
    Frame f;
    f.model.element_class(2) = 2;
    f.settings.graph_kind = 4;
    f.arrays.mz.assign(10, 25.0f);
    const auto drawn = circles(f.graphics());
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].r, 5);   // 25 / 50 x 10
    for (std::size_t k = 2; k < 5; ++k) EXPECT_EQ(drawn[k].r, 0) << k;
    for (int mode : {8, 9}) {
        f.settings.graph_kind = mode;
        EXPECT_TRUE(f.graphics().items.empty()) << mode;
    }
}

TEST(StructurePicture, MemberFilterLeavesOutTheGroupsNotListed)
{
    Frame f;
    f.settings.graph_kind = 1;
    f.settings.group_display = 1;
    f.settings.group_visible = {0, 1};
    f.arrays.ratio.assign(10, 0.5f);
    const auto drawn = circles(f.graphics());
    ASSERT_EQ(drawn.size(), 3u);   // the beam's three stations alone
    for (const Circle& c : drawn) EXPECT_EQ(c.y, 45);
    EXPECT_EQ(f.draw().lines_in(FRAME_PEN).size(), 1u);
}

TEST(StructurePicture, ShearIsTheMomentDifferenceOverTheFlexibleLength)
{
    // Graph mode 12: the diagram of the moments about local z, standing
    // along the beam's local y (up in the picture), scaled 0.1 x 50 = 5
    // pixels per unit of shear. Points: end i, end i + Q1, middle + Q1,
    // middle + Q2, end j + Q2, end j.
    struct Case {
        int pattern, element_class;
        std::vector<float> mz;
        float l1, l2;
        ui::Colour pen;
        std::vector<Line> want;
    };
    const Case cases[] = {
        // (500 - 100) / 200 = 2: 10 pixels up, positive: blue.
        {1, 1, {100, 500}, 200, 100, BLUE_255,
         {{200, 45, 200, 35}, {200, 35, 306, 35}, {306, 35, 306, 35}, {306, 35, 412, 35}, {412, 35, 412, 45}}},
        // Three stations: Q1 = (-180 - 0) / 180 = -1, Q2 = (160 + 180) / 170 = 2;
        // the first half not positive: green.
        {3, 1, {0, -180, 160}, 180, 170, GREEN_220,
         {{200, 45, 200, 50}, {200, 50, 306, 50}, {306, 50, 306, 35}, {306, 35, 412, 35}, {412, 35, 412, 45}}},
        // Pattern 2 reads section points 2 and 3: (40 - 20) / 10 = 2.
        {2, 1, {999, 20, 40}, 10, 10, BLUE_255,
         {{200, 45, 200, 35}, {200, 35, 306, 35}, {306, 35, 306, 35}, {306, 35, 412, 35}, {412, 35, 412, 45}}},
        // A spring reports its shear: the first value on the whole member.
        {1, 2, {-3, 7}, 200, 100, GREEN_220,
         {{200, 45, 200, 60}, {200, 60, 306, 60}, {306, 60, 306, 60}, {306, 60, 412, 60}, {412, 60, 412, 45}}},
        // A zero flexible length gives no shear (no division): nothing over
        // the stress limit 0, nothing drawn.
        {1, 1, {100, 500}, 0, 0, BLUE_255, {}},
        {3, 1, {0, -180, 160}, 0, 0, BLUE_255, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " " << c.element_class << " " << c.l1);
        Frame f(1, c.pattern);
        f.model.element_class(2) = c.element_class;
        f.model.member_clear_length(1, 2) = c.l1;
        f.model.member_clear_length(2, 2) = c.l2;
        f.settings.graph_kind = 12;
        f.magnifications.shear = 50.0f;
        for (std::size_t p = 0; p < c.mz.size(); ++p) Frame::at(f.arrays.mz, 2, int(p) + 1) = c.mz[p];
        const RecordingCanvas canvas = f.graphics();
        EXPECT_EQ(lines(canvas.items), c.want);
        for (const Drawn& d : canvas.of(Drawn::line)) EXPECT_EQ(d.colour, c.pen);
    }
}

TEST(StructurePicture, ShearModesChooseTheirDiagrams)
{
    // Moments about local z on the beam only: modes 10 and 12 draw its
    // diagram, mode 11 (the moments about local y) nothing.
    struct Case { int mode; std::size_t lines; };
    for (const Case& c : {Case{10, 5}, Case{11, 0}, Case{12, 5}}) {
        Frame f(1, 1);
        f.settings.graph_kind = c.mode;
        Frame::at(f.arrays.mz, 2, 2) = 50.0f;
        EXPECT_EQ(f.graphics().of(Drawn::line).size(), c.lines) << c.mode;
    }
}

TEST(StructurePicture, MomentDiagramsInGreenOverTheStressLimit)
{
    // Mode 7, scale 0.01 x 1: Mz 1000 and -3000 at the beam's ends give 10
    // pixels up, their mean -1000 10 down at the middle, 30 down at end j.
    Frame f(1, 1);
    f.settings.graph_kind = 7;
    Frame::at(f.arrays.mz, 2, 1) = 1000.0f;
    Frame::at(f.arrays.mz, 2, 2) = -3000.0f;
    const RecordingCanvas canvas = f.graphics();
    EXPECT_EQ(lines(canvas.items),
              (std::vector<Line>{{200, 45, 200, 35}, {200, 35, 306, 55}, {306, 55, 412, 75}, {412, 75, 412, 45}}));
    for (const Drawn& d : canvas.of(Drawn::line)) EXPECT_EQ(d.colour, GREEN_220);
    // Mode 6 draws the moments about local y: none here.
    f.settings.graph_kind = 6;
    EXPECT_TRUE(f.graphics().items.empty());
    // A stress limit of 3000 is not exceeded by |-3000|.
    f.settings.graph_kind = 7;
    f.settings.stress_limit = 3000.0f;
    EXPECT_TRUE(f.graphics().items.empty());
}

TEST(StructurePicture, NodalForceArrowsAtTheStaticLength)
{
    // Fx 0.25 at node 3, arrow size 2: L = 0.25 x 100 x 2 = 50. Head at the
    // node (412, 45), tail 5 L back (162, 45), barbs L back and L up and
    // down: (362, -5) and (362, 95).
    struct Case { int colouring; ui::Colour pen; };
    for (const Case& c : {Case{0, RED}, Case{1, YELLOW}}) {
        Frame f;
        f.settings.arrows = 1;
        f.settings.colouring = c.colouring;
        f.magnifications.arrow = 2.0f;
        f.arrays.force[6] = 0.25f;
        const RecordingCanvas canvas = f.graphics();
        EXPECT_EQ(lines(canvas.items),
                  (std::vector<Line>{{412, 45, 162, 45}, {412, 45, 362, 95}, {412, 45, 362, -5}}));
        for (const Drawn& d : canvas.of(Drawn::line)) EXPECT_EQ(d.colour, c.pen);
    }
}

}  // namespace
