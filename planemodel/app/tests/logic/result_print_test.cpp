// The printed result pictures: their titles, the text block's columns line
// by line, where the picture starts below them, and the pictures of a step
// against positions worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "planemodel/app/logic/result_print.h"
#include "planemodel/app/tests/logic/portal_fixture.h"

namespace {

using namespace pm::app;
using appkit::CaptionLine;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

using Lines = std::vector<CaptionLine>;

using pmtest::portal;

std::string field(const std::string& name) { return name + std::string(60 - name.size(), ' '); }

TEST(ResultTitles, ByPictureAndQuantity)
{
    EXPECT_EQ(result_title(ResultPicture::response, 1), "Velocity of Structure");
    EXPECT_EQ(result_title(ResultPicture::maximum, 2), "Maximum Relative Acceleration of Structure");
    EXPECT_EQ(result_title(ResultPicture::decomposition, 3), "Absolute Acceleration  decomposed vibration modes");
    EXPECT_EQ(result_title(ResultPicture::decomposition, 0), "Displacements decomposed vibration modes");
    EXPECT_EQ(result_title(ResultPicture::response, 4), "");
}

TEST(ResultCaptions, LeftColumnOfTheLoadCases)
{
    ResultPage statics;
    statics.time = 1.25;
    statics.files.static_present = {true, false, true};
    statics.files.static_loads = {field("sload1.dat"), "", field("sload3 old.dat")};
    statics.files.structure_present = true;   // never listed here
    statics.files.structure = field("struct.dat");
    // Without waves and initial displacement: the time and the static loads.
    EXPECT_EQ(result_left_lines(ResultPicture::response, statics),
              (Lines{{"Time", ":    1.250 sec."},
                     {"Static load No,1  ", ": sload1.dat "},
                     {"Static load No,3  ", ": sload3 "}}));

    ResultPage waves;
    waves.quantity = 1;
    waves.files.wave_present = {true, false, true};
    waves.files.waves = {field("elcen.dat"), "", field("ud.dat")};
    waves.files.accelerations = {511.5f, 0.0f, 98.25f};
    waves.extremes = {0.0f, 12.5f, 0.0f, 0.0f, 0.0f, -11.25f, 0.0f, 0.0f};
    waves.initialPresent = true;
    waves.initialName = field("inidis.dat");
    waves.initialCoefficient = 0.5f;
    const Lines both_waves{{"Time", ":    0.000 sec."},
                           {"Dynamic load for X direction  ", ": elcen.dat "},
                           {"Maximum acceleration ", ":     511.50 cm/sec2 "},
                           {"Dynamic load for Z direction ", ": ud.dat "},
                           {"Maximum acceleration ", ":      98.25 cm/sec2 "}};
    Lines response = both_waves;
    response.push_back({"Initial displacement(I.D.) ", ": inidis.dat "});
    response.push_back({"Coefficient of I.D. ", ":       0.50"});
    EXPECT_EQ(result_left_lines(ResultPicture::response, waves), response);
    // The maximum picture adds the quantity's range (velocity: extremes 1, 5).
    Lines maximum = both_waves;
    maximum.push_back({" Maximum Velocity ", ":      12.50  -     -11.25 cm/sec "});
    maximum.push_back(response[5]);
    maximum.push_back(response[6]);
    EXPECT_EQ(result_left_lines(ResultPicture::maximum, waves), maximum);
}

TEST(ResultCaptions, RightColumnOfTheDisplaySettings)
{
    ResultPage r;
    r.quantity = 0;
    r.scale = 50.0f;
    r.arrowChoice = 2;
    r.displacementChoice = 1;
    EXPECT_EQ(result_right_lines(ResultPicture::response, r),
              (Lines{{"Displacements for X direction are shown in Fig.", ""},
                     {"Unbalanced force", ""},
                     {"Scale of displacements", ":      50.00"}}));
    // Velocity: no displacement scale; two members in a line of ten places.
    r.quantity = 1;
    r.arrowChoice = 0;
    r.displacementChoice = 4;
    r.lowerLimit = 0.25f;
    r.memberFlag = true;
    r.members = {3, 12};
    EXPECT_EQ(result_right_lines(ResultPicture::response, r),
              (Lines{{"NO displacement is shown in Fig.", ""},
                     {"Lower limit value of stresses shown in Fig.", ":       0.25"},
                     {"Member displacements as follows are shown", ""},
                     {"[    3    12     0     0     0     0     0     0     0     0 ] ", ""}}));
    EXPECT_TRUE(result_right_lines(ResultPicture::maximum, r).empty());
    // The decomposition: the practical displacement and one line per five modes.
    ResultPage d;
    d.quantity = 2;
    d.practical = true;
    d.modes = {1, -2, 3, 4, 5, 6};
    EXPECT_EQ(result_right_lines(ResultPicture::decomposition, d),
              (Lines{{"All displacements are shown in Fig.", ""},
                     {"+ Practical displacement", ""},
                     {"Mode number :", ""},
                     {"Mode number :", ""}}));
    EXPECT_EQ(mode_places(d.modes), (std::vector<std::string>{"+    1", "-    2", "+    3", "+    4", "+    5", "+    6"}));
}

appkit::PrintPageLayout page_layout()
{
    appkit::PrintPageLayout layout;
    layout.print_area = {100, 200, 1100, 1500};
    layout.lineHeight = 20;   // caption step 18
    layout.titlePosition = {200, 150};
    return layout;
}

// A step of the portal: node 3 moved by (2, 0, 1), scale 10. With the
// right column (3 lines) longer than the left (1), the frame starts 0.1 of
// the rest below them: area top 200 + 3 x 18 = 254, frame top 254 +
// 0.1 x (1500 - 254) = 378.
TEST(ResultPictures, ResponseStartsBelowTheLongerColumnAndDrawsTheStep)
{
    const pm::PlaneModel p = portal();
    std::vector<float> moved(4 * 3, 0.0f);
    moved[6] = 2.0f, moved[8] = 1.0f;
    ResultSteps steps;
    steps.step.step = 1, steps.step.nodes = 4, steps.step.displaced = moved;
    ResultPage r;
    r.scale = 10.0f;
    r.arrowChoice = 1;
    RecordingCanvas c;
    appkit::PrintPageLayout layout = page_layout();
    const float s = PrintResultPicture(c, layout, ResultPicture::response, p, r, steps, {}, {}, pmtest::elevation(), 1.0f);
    EXPECT_EQ(layout.print_area[1], 254);
    const std::vector<Drawn> clips = c.of(Drawn::clip);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].y1, 378);
    ASSERT_GT(s, 0.0f);
    // The beam 2-3 ends where node 3 moved to: 20 along x and 10 up, in the
    // picture's model scale.
    const auto [first, last] = c.clip_span(clips[0].x1, clips[0].y1, clips[0].x2, clips[0].y2);
    std::vector<Drawn> members;
    for (std::size_t i = first; i < last; ++i)
        if (c.items[i].kind == Drawn::line) members.push_back(c.items[i]);
    ASSERT_EQ(members.size(), 3u);
    const double unit = pmtest::ELEVATION_SCALE * s;
    EXPECT_NEAR(members[1].x2 - members[1].x1, 620 * unit, 1.0);
    EXPECT_NEAR(members[1].y1 - members[1].y2, 10 * unit, 1.0);
    // The texts: the title, "Time" and its value, the three right lines
    // with the scale's value.
    const std::vector<Drawn> labels = c.of(Drawn::label);
    ASSERT_EQ(labels.size(), 1u + 2u + 4u);
    EXPECT_EQ(labels[0].text, "Displacement of Structure");
    EXPECT_EQ(labels[1].text, "Time");
    EXPECT_EQ(labels[1].y1, 218);
    EXPECT_EQ(labels[3].text, "All displacements are shown in Fig.");
    EXPECT_EQ(labels[3].x1, 600);
    EXPECT_EQ(labels[4].text, "Nodal force");
    EXPECT_EQ(labels[4].y1, 236);
}

TEST(ResultPictures, WithoutAStepResponsePrintsNothingTheOthersTheUndeformedFrame)
{
    const pm::PlaneModel p = portal();
    const ResultSteps none;
    for (const ResultPicture picture : {ResultPicture::response, ResultPicture::maximum, ResultPicture::decomposition}) {
        SCOPED_TRACE(static_cast<int>(picture));
        RecordingCanvas c;
        appkit::PrintPageLayout layout = page_layout();
        const float s = PrintResultPicture(c, layout, picture, p, ResultPage{}, none, {}, {}, pmtest::elevation(), 1.0f);
        if (picture == ResultPicture::response) {
            EXPECT_EQ(s, 0.0f);
            EXPECT_TRUE(c.items.empty());
            continue;
        }
        EXPECT_TRUE(c.of(Drawn::label).empty());
        const Projected paper = on_paper(project(p, pmtest::elevation()), s, c.of(Drawn::clip)[0].x1, c.of(Drawn::clip)[0].y1);
        const std::vector<Drawn> lines = c.of(Drawn::line);
        ASSERT_GE(lines.size(), 3u);
        const Drawn& beam = lines[lines.size() - 2];
        EXPECT_EQ(beam.x1, static_cast<int>(paper.x[1]));
        EXPECT_EQ(beam.x2, static_cast<int>(paper.x[2]));
        EXPECT_EQ(beam.y1, beam.y2);
    }
}

// The maximum picture: node 3's first set of extremes (4, 0, 0), its
// second (-4, 0, 0), the step (1, 0, 0), scale 10: three beams ending at
// x = 640, 560 and 610.
TEST(ResultPictures, MaximumDrawsBothSetsAndTheStep)
{
    const pm::PlaneModel p = portal();
    std::vector<float> maxima(2 * 4 * 3, 0.0f), moved(4 * 3, 0.0f);
    maxima[6] = 4.0f;
    maxima[12 + 6] = -4.0f;
    moved[6] = 1.0f;
    ResultSteps steps;
    steps.step.step = 1, steps.step.nodes = 4, steps.step.displaced = moved;
    steps.maxima = maxima;
    ResultPage r;
    r.scale = 10.0f;
    RecordingCanvas c;
    appkit::PrintPageLayout layout = page_layout();
    const float s = PrintResultPicture(c, layout, ResultPicture::maximum, p, r, steps, {}, {}, pmtest::elevation(), 1.0f);
    const Drawn clip = c.of(Drawn::clip)[0];
    const auto [first, last] = c.clip_span(clip.x1, clip.y1, clip.x2, clip.y2);
    std::vector<Drawn> beams;
    for (std::size_t i = first; i < last; ++i)
        if (c.items[i].kind == Drawn::line && c.items[i].y1 == c.items[i].y2) beams.push_back(c.items[i]);
    ASSERT_EQ(beams.size(), 3u);
    const double unit = pmtest::ELEVATION_SCALE * s;
    const double x2 = beams[0].x1;   // node 2 stays
    EXPECT_NEAR(beams[0].x2 - x2, 640 * unit, 1.0);
    EXPECT_NEAR(beams[1].x2 - x2, 560 * unit, 1.0);
    EXPECT_NEAR(beams[2].x2 - x2, 610 * unit, 1.0);
    // No right column; the range line of the displacement.
    bool range = false;
    for (const Drawn& d : c.of(Drawn::label)) range = range || d.text == " Maximum Displacement ";
    EXPECT_TRUE(range);
}

// The mode places under their "Mode number :" lines, 4 h apart from the
// value column C + 18 h = 600 + 360.
TEST(ResultPictures, DecompositionWritesTheModesFiveToALine)
{
    const pm::PlaneModel p = portal();
    std::vector<float> moved(4 * 3, 0.0f), decomposed(4 * 3, 0.0f);
    ResultSteps steps;
    steps.step.step = 1, steps.step.nodes = 4, steps.step.displaced = moved;
    steps.decomposed = decomposed;
    ResultPage r;
    r.quantity = 1;
    r.modes = {1, -2, 3, 4, 5, 6};
    RecordingCanvas c;
    appkit::PrintPageLayout layout = page_layout();
    PrintResultPicture(c, layout, ResultPicture::decomposition, p, r, steps, {}, {}, pmtest::elevation(), 1.0f);
    std::vector<Drawn> places;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.text.size() == 6 && (d.text[0] == '+' || d.text[0] == '-')) places.push_back(d);
    ASSERT_EQ(places.size(), 6u);
    // Right lines: "All displacements ...", then the two mode lines at 2 and 3.
    EXPECT_EQ(places[0].x1, 960);
    EXPECT_EQ(places[0].y1, 200 + 18 * 2);
    EXPECT_EQ(places[1].text, "-    2");
    EXPECT_EQ(places[4].x1, 960 + 4 * 80);
    EXPECT_EQ(places[5].x1, 960);
    EXPECT_EQ(places[5].y1, 200 + 18 * 3);
}

}  // namespace
