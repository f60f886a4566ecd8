// The builder's section window: its status texts and the check of dialog
// 165's answer as tables, the loads of a section and of a fibre from a case
// with the hand-laid results of section_fixture.h, and the set-up picture
// of each shape on a recording canvas, corners worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "casehub/control_data.h"
#include "platform/testkit/testkit.h"
#include "builderkit/app/logic/section_window.h"
#include "builderkit/app/tests/logic/section_fixture.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

using namespace sm::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

TEST(SectionWindow, StatusTexts)
{
    struct Case { int type, member, position, fibre; const char* text; };
    const Case cases[] = {
        {32, 3, 0, 7, " Number of Member : 3   Fiber No. : 7   i end of member  "},
        {32, 3, 1, 7, " Number of Member : 3   Fiber No. : 7   j end of member  "},
        {32, 3, 2, 7, " Number of Member : 3   Fiber No. : 7   center of member "},
        {33, 12, 0, 7, " Number of Member : 12   i end of member  "},
        {33, 12, 1, 7, " Number of Member : 12   j end of member  "},
        {33, 12, 2, 7, " Number of Member : 12   center of member  "},
        {33, 12, 3, 7, " "},
        {0, 12, 0, 7, " "},
    };
    for (const Case& c : cases) EXPECT_EQ(section_status_text(c.type, c.member, c.position, c.fibre), c.text);
}

TEST(SectionWindow, TheChoiceOfDialog165IsChecked)
{
    sm::BuilderModel m;
    m.memberElement = {2, 1};
    m.elemModelType = {3, 11};
    struct Case { int row, count, position, member; bool refused; };
    const Case cases[] = {
        {-1, 2, 0, 1, true},   // no row chosen
        {2, 2, 0, 1, true},    // past the members read
        {1, 2, 0, 2, false},
        {0, 2, 2, 1, true},    // centre of member 1, whose element 2 is of type 11
        {0, 2, 2, 2, false},   // centre of member 2, element 1 of type 3
        {0, 2, 2, 5, true},    // a member the model does not have
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 100 + c.position * 10 + c.member);
        const char* r = section_choice_refusal(c.row, c.count, c.position, c.member, m);
        EXPECT_EQ(r != nullptr, c.refused);
        if (r) {
            EXPECT_STREQ(r, MSG_NO_SECTION_DATA);
        }
    }
}

// A case with the fixture's results, fibre sections and a run of 4 steps
// of 0.01 s (t2 = 0.04).
struct Loads : testing::Test {
    void SetUp() override
    {
        const auto dir = testkit::scratch();
        handoff = smfix::write_case(
            dir, {{"stbm_d", "stbm_d.dat"}, {"fiberm", "fiberm.dat"}, {"dcalcl", "dcalcl.dat"}});
        smfix::write_stbm(dir / "stbm_d.dat", 3);
        ASSERT_TRUE(smfix::write_fiberm(dir / "fiberm.dat"));
        std::array<std::int32_t, 8> ints{7, 0, 0, 0, 2};
        std::array<float, 13> reals{};
        reals[0] = 12.0f;
        reals[1] = 0.04f;
        reals[2] = 0.01f;
        ASSERT_TRUE(casehub::write_control_data((dir / "dcalcl.dat").string(), ints, reals).ok());
        session = smfix::load_case(handoff);
    }
    std::string handoff;
    casehub::Session session;
};

TEST_F(Loads, ASectionsStressesAndItsFibres)
{
    const ResultTiming t = result_timing(session);
    EXPECT_EQ(t.steps, 4);
    EXPECT_FLOAT_EQ(t.dt, 0.01f);
    SectionWindowData w;
    std::vector<std::string> said;
    const auto say = [&](const std::string& m) { said.push_back(m); };
    // Member 1 at its j end (section 2, fibre section 32, three fibres).
    ASSERT_EQ(LoadSectionStress(session, w, 1, 2, 0, 1, t, say), 0);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(w.position, 2);
    EXPECT_EQ(w.fibreCount, 3);
    EXPECT_EQ(w.values[0], 4.0f);   // the rectangle
    EXPECT_EQ(w.references, (std::vector<float>{30.0f, 30.0f, 345.0f}));
    ASSERT_EQ(w.history.size(), 5u * 3u);   // four steps and the initial state, three fibres
    for (int s = 0; s < 3; ++s)
        for (int q = 1; q <= 3; ++q) EXPECT_EQ(w.history[std::size_t(3 * s + q - 1)], smfix::stress(s, 2, q));
    EXPECT_EQ(w.displacements[3], 2001.0f);
    EXPECT_EQ(w.steps, 3);   // the run stopped after three of its five states
    EXPECT_FLOAT_EQ(w.inverseDt, 100.0f);
    EXPECT_TRUE(w.drawable);
    // Member 2's one section is fibre section 33, which the file does not
    // hold: no data, and the window draws nothing.
    EXPECT_EQ(LoadSectionStress(session, w, 2, 1, 0, 1, t, say), -1);
    EXPECT_FALSE(w.drawable);
}

// The solver writes the section results every I(1) steps of doutcl: with
// 4 steps of 0.01 s written every 2nd, the results are 2 steps of 0.02 s;
// an interval below 2 leaves them as they are.
TEST(SectionTiming, TheOutputIntervalOfTheResults)
{
    struct Case { std::int32_t interval; int steps; float dt; };
    const Case cases[] = {{2, 2, 0.02f}, {1, 4, 0.01f}, {0, 4, 0.01f}, {-3, 4, 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        const auto dir = testkit::scratch();
        const std::string handoff = smfix::write_case(dir, {{"dcalcl", "dcalcl.dat"}, {"doutcl", "doutcl.dat"}});
        std::array<std::int32_t, 8> ints{7, 0, 0, 0, 2};
        std::array<float, 13> reals{};
        reals[0] = 12.0f, reals[1] = 0.04f, reals[2] = 0.01f;
        ASSERT_TRUE(casehub::write_control_data((dir / "dcalcl.dat").string(), ints, reals).ok());
        std::array<std::int32_t, 23> out{22, c.interval};
        std::array<float, 3> out_reals{2};
        ASSERT_TRUE(casehub::write_control_data((dir / "doutcl.dat").string(), out, out_reals).ok());
        const ResultTiming t = result_timing(smfix::load_case(handoff));
        EXPECT_EQ(t.steps, c.steps);
        EXPECT_FLOAT_EQ(t.dt, c.dt);
    }
}

// A run that stopped after three states of five: the colour map at a time
// past them colours no cell (the zeros of the buffer are not results), at
// the last state held it does; a run that wrote every planned state holds
// them all.
TEST_F(Loads, OnlyTheStepsTheResultsHoldAreDrawn)
{
    const ResultTiming t = result_timing(session);
    SectionWindowData w;
    ASSERT_EQ(LoadSectionStress(session, w, 1, 2, 0, 1, t, nullptr), 0);
    ASSERT_EQ(w.steps, 3);
    const auto fills = [&](float time) {
        RecordingCanvas c;
        DrawFibreStressMapAtTime(c, w, 0, 0, 300, 240, time);
        return c.of(Drawn::polygon).size();
    };
    EXPECT_GT(fills(0.02f), 0u);
    EXPECT_EQ(fills(0.03f), 0u);
    EXPECT_EQ(fills(0.04f), 0u);

    smfix::write_stbm(std::filesystem::path(session.folder) / "stbm_d.dat", 5);
    ASSERT_EQ(LoadSectionStress(session, w, 1, 2, 0, 1, t, nullptr), 0);
    EXPECT_EQ(w.steps, 5);
    EXPECT_GT(fills(0.04f), 0u);
    ASSERT_EQ(LoadFibreStress(session, w, 1, 1, 1, 2, t, nullptr), 0);
    EXPECT_EQ(w.steps, 5);
    EXPECT_EQ(w.first[4], smfix::stress(4, 1, 2));
}

TEST_F(Loads, OneFibresHistory)
{
    const ResultTiming t = result_timing(session);
    SectionWindowData w;
    ASSERT_EQ(LoadFibreStress(session, w, 1, 1, 1, 2, t, nullptr), 0);
    ASSERT_EQ(w.first.size(), 5u);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(w.first[std::size_t(s)], smfix::stress(s, 1, 2));
        EXPECT_EQ(w.second[std::size_t(s)], -smfix::stress(s, 1, 2));
    }
    EXPECT_EQ(w.firstLargest, 212.0f);
    EXPECT_EQ(w.steps, 3);                 // the curves end where the results do
    EXPECT_FLOAT_EQ(w.duration, 0.05f);    // the axis keeps the planned run
    EXPECT_EQ(LoadFibreStress(session, w, 1, 1, 1, 3, t, nullptr), -1);   // section 1 has two fibres
}

// Box tube B = H = 40, plates 4, 2 x 2 divisions, in a client of 200 x 140:
// a = 75, b = 50, centre (100, 70), scale 2 x 50 / 40 = 2.5. Its top-left
// corner cell (-20, 20)-(-16, 16) lies at (50, 20)-(60, 30).
TEST(SectionPicture, TheBoxTubesAxesAndCells)
{
    SectionWindowData w;
    w.values = {2, 1, 2, 2, 40, 40, 4, 4};
    w.drawable = true;
    RecordingCanvas c;
    DrawFibreStressMap(c, w, 0, 0, 200, 140);
    const auto lines = c.of(Drawn::line);
    ASSERT_EQ(lines.size(), 2u + 4u * (4u + 2u * 2u + 2u * 2u));
    EXPECT_EQ((std::array<int, 4>{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              (std::array<int, 4>{25, 70, 175, 70}));
    EXPECT_EQ((std::array<int, 4>{lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
              (std::array<int, 4>{100, 120, 100, 20}));
    EXPECT_EQ(lines[1].colour, ui::rgb(0, 0, 0));
    EXPECT_EQ(lines[2].colour, ui::rgb(0, 0, 220));
    EXPECT_EQ((std::array<int, 4>{lines[2].x1, lines[2].y1, lines[2].x2, lines[2].y2}),
              (std::array<int, 4>{50, 20, 60, 20}));
    EXPECT_EQ((std::array<int, 2>{lines[3].x2, lines[3].y2}), (std::array<int, 2>{60, 30}));
    EXPECT_TRUE(w.drawable);
}

TEST(SectionPicture, ShapesAndWindowSizes)
{
    struct Case { std::array<float, 20> values; int fibres, width, height; std::size_t lines, circles; bool drawable; };
    const Case cases[] = {
        // A pipe of 24 fibres: 24 sectors of 4 cells, each outlined by
        // 5 outer and 5 inner points closed: 10 strokes; and the axes.
        {{1, 1, 50, 5}, 24, 200, 140, 2 + 24 * 10, 0, true},
        // A rectangle of 2 x 1 cells and a bar past them.
        {{4, 1, 2, 1, 1, 40, 40}, 3, 200, 140, 2 + 2 * 4, 1, true},
        // An H of 2 flange and 2 web divisions: 2 + 4 + 2 cells.
        {{3, 1, 2, 2, 20, 40, 2, 3}, 8, 200, 140, 2 + 8 * 4, 0, true},
        // Shape 5 draws nothing, nor does a window 50 wide or 41 high.
        {{5, 1, 2, 2, 40, 40, 4, 4}, 8, 200, 140, 0, 0, true},
        {{2, 1, 2, 2, 40, 40, 4, 4}, 12, 50, 140, 0, 0, false},
        {{2, 1, 2, 2, 40, 40, 4, 4}, 12, 200, 41, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.values[0] << " " << k.width << "x" << k.height);
        SectionWindowData w;
        w.values = k.values;
        w.fibreCount = k.fibres;
        w.coordinates.assign(std::size_t(k.fibres), {15.0f, 15.0f});
        w.drawable = true;
        RecordingCanvas c;
        DrawFibreStressMap(c, w, 0, 0, k.width, k.height);
        EXPECT_EQ(c.of(Drawn::line).size(), k.lines);
        EXPECT_EQ(c.of(Drawn::ellipse).size(), k.circles);
        EXPECT_EQ(w.drawable, k.drawable);
    }
}

// One fibre's history as the loads leave it: `steps` values dt apart.
SectionWindowData fibre_history(int subkind, int steps, float dt, const std::vector<float>& first,
                                const std::vector<float>& second)
{
    SectionWindowData w;
    w.subkind = subkind;
    w.first = first;
    w.second = second;
    w.steps = steps;
    w.inverseDt = 1.0f / dt;
    w.inverseSteps = 1.0f / static_cast<float>(steps);
    w.duration = static_cast<float>(steps) * dt;
    for (float v : first) w.firstLargest = std::max(w.firstLargest, std::fabs(v));
    for (float v : second) w.secondLargest = std::max(w.secondLargest, std::fabs(v));
    w.drawable = true;
    return w;
}

bool has_text(const RecordingCanvas& c, const std::string& text, int x, int y)
{
    for (const Drawn& d : c.of(Drawn::label))
        if (d.text == text && d.x1 == x && d.y1 == y) return true;
    return false;
}

// The stress history of a fibre, 30 sin(2 pi t), 201 steps of 0.01 s, in a
// client of 250 x 140: the time axis from x 40 over 200 pixels at y 70, the
// value axis 50 either side; the axis table ends a largest 30 at 30 with a
// tick every 10, so the crest lies on the top (y 20) and the trough on the
// bottom (y 120) at a quarter and three quarters of a period; step j at
// x = 40 + 200 j / 201 and y = 70 - v 50 / 30 (to a pixel).
TEST(SectionHistory, TheStressHistoryOfAFibre)
{
    const int steps = 201;
    std::vector<float> v(steps), e(steps);
    for (int j = 0; j < steps; ++j) v[std::size_t(j)] = 30.0f * float(std::sin(2.0 * std::numbers::pi * j / 100.0));
    RecordingCanvas c;
    DrawFibreHistory(c, fibre_history(1, steps, 0.01f, v, e), 0, 0, 250, 140);
    ASSERT_FALSE(c.of(Drawn::fill).empty());
    EXPECT_EQ(c.of(Drawn::fill).front().colour, ui::rgb(160, 200, 160));
    std::vector<Drawn> curve, black;
    for (const Drawn& d : c.of(Drawn::line)) (d.colour == ui::rgb(255, 0, 0) ? curve : black).push_back(d);
    ASSERT_EQ(curve.size(), std::size_t(steps - 1));
    int top = 1000, bottom = -1000;
    for (int j = 1; j < steps; ++j) {
        const Drawn& d = curve[std::size_t(j - 1)];
        SCOPED_TRACE(j);
        EXPECT_NEAR(d.x2, 40.0 + 200.0 * j / 201.0, 1.0);
        EXPECT_NEAR(d.y2, 70.0 - 30.0 * std::sin(2.0 * std::numbers::pi * j / 100.0) * 50.0 / 30.0, 1.0);
        top = std::min(top, d.y2);
        bottom = std::max(bottom, d.y2);
    }
    EXPECT_NEAR(top, 20, 1);
    EXPECT_NEAR(bottom, 120, 1);
    EXPECT_NEAR(curve[24].x2, 40 + 25 * 200 / 201, 1);   // the crest at step 25
    EXPECT_NEAR(curve[24].y2, 20, 1);
    EXPECT_NEAR(curve[74].x2, 40 + 75 * 200 / 201, 1);   // the trough at step 75
    EXPECT_NEAR(curve[74].y2, 120, 1);
    EXPECT_EQ((std::array<int, 4>{black[0].x1, black[0].y1, black[0].x2, black[0].y2}),
              (std::array<int, 4>{40, 70, 240, 70}));
    EXPECT_EQ((std::array<int, 4>{black[1].x1, black[1].y1, black[1].x2, black[1].y2}),
              (std::array<int, 4>{40, 120, 40, 20}));
    // Seconds 1 and 2 below the time axis (200 / 201 pixels a step, 100
    // steps a second), the values 10 .. 30 either side at the left.
    EXPECT_TRUE(has_text(c, " 1", 139 - 16, 72));
    EXPECT_TRUE(has_text(c, " 2", 239 - 16, 72));
    EXPECT_TRUE(has_text(c, " 10", 5, 70 - 16));
    EXPECT_TRUE(has_text(c, "-10", 5, 70 + 16));
    EXPECT_TRUE(has_text(c, " 30", 5, 20));
    EXPECT_TRUE(has_text(c, "-30", 5, 120));
    EXPECT_EQ(c.of(Drawn::label).size(), 2u + 6u);
}

// The stress-strain loop of a fibre, stress 24 cos and strain 0.6 % sin,
// in a client of 240 x 160: origin (120, 70), half sizes 100 and 50; the
// axis table ends 24 at 30 (ticks of 10) and 0.006 at 0.01 (ticks of
// 0.002), so strain e and stress v lie at (120 + 10000 e, 70 - v 50 / 30).
TEST(SectionHistory, TheStressStrainLoopOfAFibre)
{
    const int steps = 101;
    std::vector<float> v(steps), e(steps);
    for (int j = 0; j < steps; ++j) {
        v[std::size_t(j)] = 24.0f * float(std::cos(2.0 * std::numbers::pi * j / 100.0));
        e[std::size_t(j)] = 0.006f * float(std::sin(2.0 * std::numbers::pi * j / 100.0));
    }
    RecordingCanvas c;
    DrawFibreHistory(c, fibre_history(2, steps, 0.01f, v, e), 0, 0, 240, 160);
    std::vector<Drawn> curve;
    for (const Drawn& d : c.of(Drawn::line))
        if (d.colour == ui::rgb(255, 0, 0)) curve.push_back(d);
    ASSERT_EQ(curve.size(), std::size_t(steps - 1));
    EXPECT_NEAR(curve[0].x1, 120, 1);   // (0, 24)
    EXPECT_NEAR(curve[0].y1, 30, 1);
    for (int j = 1; j < steps; ++j) {
        SCOPED_TRACE(j);
        const double a = 2.0 * std::numbers::pi * j / 100.0;
        EXPECT_NEAR(curve[std::size_t(j - 1)].x2, 120.0 + 60.0 * std::sin(a), 1.0);
        EXPECT_NEAR(curve[std::size_t(j - 1)].y2, 70.0 - 40.0 * std::cos(a), 1.0);
    }
    EXPECT_NEAR(curve[24].x2, 180, 1);   // a quarter: (0.006, 0)
    EXPECT_NEAR(curve[24].y2, 70, 1);
    EXPECT_TRUE(has_text(c, "Sigma_x", 90, 0));
    EXPECT_TRUE(has_text(c, "Epsilon_x", 165, 50));
    EXPECT_TRUE(has_text(c, "    10", 95, 70 - 16));
    EXPECT_TRUE(has_text(c, "   -30", 87, 120));
    EXPECT_TRUE(has_text(c, "0.002", 120 + 20 - 15, 70));
    EXPECT_TRUE(has_text(c, "-0.002", 120 - 20 - 25, 70));
    // Strain labels 20 pixels apart are wider than their step: each side
    // keeps every label clear of the one before it by a character, 0.002
    // and 0.008 on the right, -0.002 and -0.008 on the left; "0.010" moved
    // inside the window would touch 0.008 and is left out.
    EXPECT_TRUE(has_text(c, "0.008", 120 + 80 - 15, 70));
    EXPECT_FALSE(has_text(c, "0.004", 120 + 40 - 15, 70));
    EXPECT_EQ(c.of(Drawn::label).size(), 2u + 3u * 2u + 2u * 2u);
}

// What draws no graph, only the light background.
TEST(SectionHistory, NoGraphWithoutAHistoryOrARoom)
{
    struct Case { const char* what; int subkind, width, height, steps; bool drawable; };
    const Case cases[] = {
        {"the colour map's subkind", 0, 250, 140, 3, true},
        {"the mesh's subkind", 3, 250, 140, 3, true},
        {"a failed load", 1, 250, 140, 3, false},
        {"no steps", 1, 250, 140, 0, true},
        {"a history 50 wide", 1, 50, 140, 3, true},
        {"a history 41 high", 1, 250, 41, 3, true},
        {"a curve 41 wide", 2, 41, 140, 3, true},
        {"a curve 61 high", 2, 250, 61, 3, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SectionWindowData w = fibre_history(k.subkind, 3, 0.01f, {1.0f, 2.0f, 3.0f}, {0.1f, 0.2f, 0.3f});
        w.steps = k.steps;
        w.drawable = k.drawable;
        RecordingCanvas c;
        DrawFibreHistory(c, w, 0, 0, k.width, k.height);
        EXPECT_TRUE(c.of(Drawn::line).empty());
        EXPECT_TRUE(c.of(Drawn::label).empty());
        ASSERT_EQ(c.of(Drawn::fill).size(), 1u);
        EXPECT_EQ(c.of(Drawn::fill).front().colour, ui::rgb(160, 200, 160));
    }
}

// The step of a time: t = k dt is step k for every k (single precision
// rounds 5 x 0.01 to below 0.05), a time between two steps the earlier
// one, a time a whole step before the first -1.
TEST(SectionStep, TheStepOfATime)
{
    for (const float dt : {0.01f, 0.02f, 0.005f, 0.001f}) {
        SCOPED_TRACE(dt);
        int wrong = 0;
        for (int k = 0; k <= 20000; ++k) wrong += step_at_time(float(k) * dt, 1.0f / dt) == k ? 0 : 1;
        EXPECT_EQ(wrong, 0);
    }
    struct Case { float t, inverse_dt; int step; };
    const Case cases[] = {{0.025f, 100.0f, 2}, {0.0299f, 100.0f, 2}, {-0.005f, 100.0f, 0}, {-0.01f, 100.0f, -1},
                          {0.3f, 0.0f, 0}, {1.0e30f, 100.0f, -1}};
    for (const Case& c : cases) EXPECT_EQ(step_at_time(c.t, c.inverse_dt), c.step) << c.t;
}

// A rectangle 40 x 40 of 2 x 2 cells in a client of 200 x 140: centre
// (100, 70), scale 2 x 50 / 40 = 2.5, cells from the top left. References
// 100; at step 1 the stresses -0.1, 1, 3 and 100 are the ratios -0.001,
// 0.01, 0.03 and 1 of the builder's colour examples: (255, 250, 250),
// white, (251, 251, 255) and (0, 0, 100); at step 0 every cell is white.
SectionWindowData four_cells()
{
    SectionWindowData w;
    w.values = {4, 1, 2, 2, 0, 40, 40};
    w.fibreCount = 4;
    w.coordinates.assign(4, {0.0f, 0.0f});
    w.references.assign(4, 100.0f);
    w.history = {0, 0, 0, 0, -0.1f, 1.0f, 3.0f, 100.0f};
    w.steps = 2;
    w.inverseDt = 100.0f;
    w.drawable = true;
    return w;
}

TEST(SectionPicture, TheColourMapAtATime)
{
    const SectionWindowData w = four_cells();
    RecordingCanvas c;
    DrawFibreStressMapAtTime(c, w, 0, 0, 200, 140, 0.01f);
    const std::vector<Drawn> cells = c.of(Drawn::polygon);
    ASSERT_EQ(cells.size(), 4u);
    const ui::Colour colours[] = {ui::rgb(255, 250, 250), ui::rgb(255, 255, 255), ui::rgb(251, 251, 255),
                                  ui::rgb(0, 0, 100)};
    const std::array<int, 4> corners[] = {{50, 20, 100, 70}, {100, 20, 150, 70}, {50, 70, 100, 120}, {100, 70, 150, 120}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cells[k].colour, colours[k]);
        ASSERT_EQ(cells[k].points.size(), 4u);
        EXPECT_EQ((std::array<int, 4>{cells[k].points[0].x, cells[k].points[0].y, cells[k].points[2].x,
                                      cells[k].points[2].y}),
                  corners[k]);
    }
    // The axes, four bordered cells and the 4 edges of the outline.
    EXPECT_EQ(c.lines_in(ui::rgb(0, 0, 0)).size(), 2u);
    EXPECT_EQ(c.lines_in(ui::rgb(0, 0, 220)).size(), 4u * 4u + 4u);
    ASSERT_EQ(c.of(Drawn::label).size(), 1u);
    EXPECT_EQ(c.of(Drawn::label)[0].text, "Time:[  0.01]sec.  ");
    EXPECT_EQ(c.of(Drawn::label)[0].y1, 120);

    RecordingCanvas first;
    DrawFibreStressMapAtTime(first, w, 0, 0, 200, 140, 0.0f);
    for (const Drawn& d : first.of(Drawn::polygon)) EXPECT_EQ(d.colour, ui::rgb(255, 255, 255));
}

// The drawing switch (section value 2) off, a window too small and a time
// past the results: only the time, or the cells without colours.
TEST(SectionPicture, WhatTheColourMapAtATimeLeavesOut)
{
    struct Case { float drawing_switch; int width; float t; std::size_t polygons, cell_lines; };
    const Case cases[] = {
        {0.0f, 200, 0.01f, 0, 0},
        {1.0f, 50, 0.01f, 0, 0},
        {1.0f, 200, 0.02f, 0, 4 * 4 + 4},
        {1.0f, 200, -0.01f, 0, 4 * 4 + 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.t);
        SectionWindowData w = four_cells();
        w.values[1] = k.drawing_switch;
        RecordingCanvas c;
        DrawFibreStressMapAtTime(c, w, 0, 0, k.width, 140, k.t);
        EXPECT_EQ(c.of(Drawn::polygon).size(), k.polygons);
        EXPECT_EQ(c.lines_in(ui::rgb(0, 0, 220)).size(), k.cell_lines);
        EXPECT_EQ(c.of(Drawn::label).size(), 1u);
    }
}

// A window made too small clears the switch that allows drawing; made large
// enough again, it draws its cells again.
TEST(SectionPicture, AWindowLargeEnoughAgainDrawsAgain)
{
    SectionWindowData w = four_cells();
    RecordingCanvas small;
    DrawFibreStressMap(small, w, 0, 0, 50, 140);
    EXPECT_FALSE(w.drawable);
    EXPECT_TRUE(small.of(Drawn::line).empty());
    RecordingCanvas large;
    DrawFibreStressMap(large, w, 0, 0, 200, 140);
    EXPECT_TRUE(w.drawable);
    EXPECT_EQ(large.lines_in(ui::rgb(0, 0, 220)).size(), 4u * 4u);
}

}  // namespace
