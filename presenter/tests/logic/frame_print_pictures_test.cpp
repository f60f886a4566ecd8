// The print forms on an A4 page (print area (600, 510, 4440, 5950), line
// height 74, caption step 66) with the small frame of a 200 x 100 window:
// the captions where the layout puts them, the top lowered by the longer
// column, the picture fitted with SetPrintFrame and drawn with the page's
// pens through the print twins.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/frame/print_pictures.h"
#include "presenter/tests/logic/frame_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace dynview;
using dynview::test::Fixture;
using dynview::test::has_line;
using dynview::test::text_at;

// The name is held in a fixed width of 60 characters, padded with blanks, and resize would also
// cut a longer name at 60. The caption checks look for the name followed by a single blank, as in
// ": dload1.dat ".
std::string field(const std::string& name)
{
    std::string f = name;
    f.resize(60, ' ');
    return f;
}

// Names and flags do not share indices. Wave X has its flag and its 300 gal at index 3 but its
// file name at index 4; the initial displacement used further down has flag 6 and name 3. Static
// load 1 is index 0 in both.
PrintContext context()
{
    PrintContext in;
    in.time = 1.5;
    // The window size feeds the fit of the picture. A width of 200 gives the factor 1.1 x 3840 /
    // 200 = 21.12 that the expected coordinates in these tests are worked from.
    in.client_width = 200, in.client_height = 100;
    // Fill each slot with a blank name first, so that the unused entries also have the full 60
    // characters.
    in.loads.names.fill(field(""));
    in.loads.names[0] = field("dload1.dat");
    in.loads.names[4] = field("groundx.wav");
    in.loads.flags = {1, 0, 0, 1, 0, 0, 0};
    in.loads.values = {0, 0, 0, 300, 0, 0, 0};
    return in;
}

TEST(FramePrintPictures, ResponsePrintCaptionsFitAndPens)
{
    for (int colour : {0, 1}) {
        SCOPED_TRACE(colour);
        Fixture f;
        // A fresh layout is needed for each pass, because printing lowers print_area[1] by the
        // caption lines and a reused one would start too far down.
        PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
        layout.printInColour = colour;
        RecordingCanvas c;
        std::vector<float> xy;
        LegendAnchor anchor;
        const float s = PrintResponseFrame(c, f.scene(), layout, context(), 2, xy, f.tables, anchor);
        // Left: Time, static load 1, wave X and its acceleration (4 lines);
        // right: the direction and the scale (2 lines).
        EXPECT_EQ(layout.print_area[1], 510 + 4 * 66);
        const Drawn* title = text_at(c, "Displacement of Structure");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x1, 835);
        EXPECT_EQ(title->y1, 207);
        const Drawn* time = text_at(c, ":    1.500 sec.");
        ASSERT_NE(time, nullptr);
        // Values on the left stand 12 line heights from the area's left edge. Caption line n sits
        // at 510 + 66 n, so the time is at 576, the load at 642 and the acceleration, fourth, at
        // 774.
        EXPECT_EQ(time->x1, 600 + 12 * 74);
        EXPECT_EQ(time->y1, 576);
        ASSERT_NE(text_at(c, ": dload1.dat "), nullptr);
        EXPECT_EQ(text_at(c, ": dload1.dat ")->y1, 642);
        EXPECT_EQ(text_at(c, ":     300.00 gal ")->y1, 774);
        const Drawn* scale = text_at(c, ":      10.00");
        ASSERT_NE(scale, nullptr);
        // The right column starts at half the area's width, 600 + 1920 = 2520, and its values
        // stand 18 line heights further in.
        EXPECT_EQ(scale->x1, 2520 + 18 * 74);
        EXPECT_EQ(text_at(c, "All displacements are shown in Fig.")->x1, 2520);
        // sx = 1.1 x 3840 / 200 = 21.12 < sy = 0.9 x 5176 / 100.
        EXPECT_NEAR(s, 21.12f, 1e-4);
        // Frame (408, 4632, 1136, 3248), centre (2520, 2192); node 2 at
        // step 2 is (10, 0, 30): (2520 + 211.2, 2192 - 633.6).
        const ui::Colour member = colour ? ui::rgb(255, 0, 0) : ui::rgb(0, 0, 0);
        // Projected coordinates are cut to whole units: 2731.2 becomes 2731 and 1558.4 becomes
        // 1558. The pen is 3 wide in both print modes; only its colour changes.
        EXPECT_TRUE(has_line(c, 2520, 2192, 2731, 1558, member, 3));
        if (colour == 0) {
            EXPECT_TRUE(has_line(c, 408, 1136, 4632, 1136, ui::rgb(0, 0, 0), 1));
        } else {
            // In colour the first fill is the background of the print frame, so it starts at the
            // frame's left edge, 2520 - 2112 = 408.
            EXPECT_EQ(c.of(Drawn::fill).front().x1, 408);
        }
    }
}

TEST(FramePrintPictures, PrintTwinAtScaleOneDrawsTheScreenPicture)
{
    Fixture f;
    f.settings.hingeDisplay = 1;
    // Five positions per member and two members per step: the offset (2 + 1) * 5 passes step 1 and
    // the column of step 2, and + 2 picks the beam's third position.
    f.states[(2 + 1) * 5 + 2] = 2;
    RecordingCanvas screen;
    std::vector<float> xy;
    DrawResponseFrame(screen, f.scene(), 2, xy, f.tables);
    FrameScene p = f.scene();
    p.print = true;
    // With a scale of 1 the paper coordinates must equal the window's, so the two pictures can be
    // compared number for number.
    p.print_scale = 1.0f;
    p.print_in_colour = true;
    RecordingCanvas paper;
    std::vector<float> pxy(6);
    // The last argument is the print scale. The result has to match the coordinates
    // DrawResponseFrame left in xy, otherwise the marks below would start from different nodes.
    PROJECT_DISPLACED_NODES_PRINT(2, f.disp, f.X, 3, f.view.transform, pxy, p.frame, 10.0f, f.view.origin, 0, 1.0f);
    EXPECT_EQ(pxy, xy);
    // Only the marks are drawn on the paper canvas, not the members, so its single line is the
    // hinge stretch itself.
    DrawHingeMarks(paper, p, pxy, 2, f.tables);
    // The screen canvas already holds the whole response picture. Drawing the marks once more puts
    // the hinge stretch last, which is why b.back() is the line to compare.
    DrawHingeMarks(screen, f.scene(), xy, 2, f.tables);
    const auto a = paper.of(Drawn::line), b = screen.lines_in(ui::rgb(255, 0, 0));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].x1, b.back().x1);
    EXPECT_EQ(a[0].y2, b.back().y2);
    EXPECT_EQ(a[0].width, 3 + 1);   // the page's red hinge pen
}

TEST(FramePrintPictures, DecompositionPrintListsTheModesFiveToALine)
{
    Fixture f;
    PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
    RecordingCanvas c;
    // Shapes and factors are all zero, so the selected modes appear in the captions but move no
    // node. That lets the node position at the end be compared with the plain response print.
    std::vector<float> xy, shapes(6 * 9, 0.0f), factors(12, 0.0f);
    // Entry 0 selects the practical displacement and entry k the mode numbers[k - 1]; 1 prints a
    // plus, 2 a minus and 0 leaves the mode out. Here 11, 12, 13, 15 and 16 fill the first line,
    // 14 is skipped, and 17 opens the second.
    const std::vector<std::int32_t> selection = {1, 1, 2, 1, 0, 1, 1, 1};
    std::array<int, 20> numbers{};
    for (int k = 0; k < 20; ++k) numbers[static_cast<std::size_t>(k)] = 11 + k;
    PrintModeDecompositionFrame(c, f.scene(), layout, context(), 2, {7, shapes, factors, selection}, numbers, xy,
                                f.tables);
    ASSERT_NE(text_at(c, "Displacements decomposed vibration modes"), nullptr);
    // Right: direction, scale, practical displacement, two mode lines.
    EXPECT_EQ(text_at(c, "+ Practical displacement")->y1, 510 + 3 * 66);
    const Drawn* first = text_at(c, "+   11");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, 2520 + 6 * 74);
    EXPECT_EQ(first->y1, 510 + 4 * 66);
    // Entries on a mode line are 4 line heights apart, from 6 to 10 here, and the second line
    // starts again at 6.
    EXPECT_EQ(text_at(c, "-   12")->x1, 2520 + 10 * 74);
    const Drawn* sixth = text_at(c, "+   17");   // slot 5 is unused: the sixth entry is slot 7
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(sixth->x1, 2520 + 6 * 74);
    EXPECT_EQ(sixth->y1, 510 + 5 * 66);
    // The longer column decides: five lines on the right against four on the left, so the top
    // moves to 510 + 330 = 840.
    EXPECT_EQ(layout.print_area[1], 510 + 5 * 66);
    // The actual displacement alone: the print's member sits where the
    // response print puts it.
    EXPECT_FLOAT_EQ(xy[2], 2520.0f + 21.12f * 10.0f);
}

TEST(FramePrintPictures, MaxStressPrintCaptionsAndCircles)
{
    struct Case { int mode, side, kind; std::vector<std::string> right; };
    const Case cases[] = {
        {0, 0, 1, {" Maximum Axial Force      :   Compresson"}},
        {2, 1, 2, {" Maximum Bending Moment   :   =Bendinng with Y axis", "Upper limit value of stresses shown in Fig."}},
        {3, 1, 0, {" Maximum Plastic Functions", "Lower limit value of stresses shown in Fig.",
                   "Upper limit value of stresses shown in Fig."}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.settings.displayMode = 3;
        // The limit mode selects the extra captions: none for 0, the upper limit for 2, and the
        // lower followed by the upper for 3.
        f.settings.stressLimitMode = k.mode, f.settings.maxStressSide = k.side, f.settings.maxStressKind = k.kind;
        f.settings.stressLimitLow = 0.25f, f.settings.stressLimitHigh = 0.75f;
        // Pairs of maximum and minimum per member. The column's 50 against a capacity of 100 is
        // the 0.5 behind the circle checked at the end.
        const std::vector<float> axial = {50, -150, 80, -80};
        f.results.axial_extremes = axial;
        PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
        layout.colourPrinting = 1;
        RecordingCanvas c;
        std::vector<float> xy;
        PrintContext in = context();
        const float s = PrintMaxStressFrame(c, f.scene(), layout, in, xy);
        // Only colourPrinting was set above; the print form itself has to leave printInColour at
        // 1, so the layout is an output as well as an input.
        EXPECT_EQ(layout.printInColour, 1);
        // Left: static load 1, wave X and its acceleration, no time line.
        EXPECT_EQ(text_at(c, "Time"), nullptr);
        // The left column has three lines in these cases and the right one, two or three, so the
        // top comes to 708 each time.
        EXPECT_EQ(layout.print_area[1], 510 + static_cast<int>(std::max<std::size_t>(3, k.right.size())) * 66);
        for (std::size_t i = 0; i < k.right.size(); ++i) {
            const Drawn* t = text_at(c, k.right[i]);
            ASSERT_NE(t, nullptr) << k.right[i];
            EXPECT_EQ(t->y1, 510 + 66 * static_cast<int>(i + 1));
        }
        if (k.kind == 1) {
            // The column's 0.5 in tension at mid-member, radius trunc(0.5 x 1 x s), in the white role.
            const auto circles = c.of(Drawn::ellipse);
            ASSERT_FALSE(circles.empty());
            // The radius is cut to a whole number before it is doubled: 0.5 x 21.12 = 10.56 gives
            // 10 and a circle 20 wide, not 21.
            const int r = static_cast<int>(0.5f * s);
            EXPECT_EQ(circles[0].x2 - circles[0].x1, 2 * r);
            EXPECT_EQ(circles[0].colour, ui::rgb(255, 255, 255));
        }
    }
}

TEST(FramePrintPictures, MaxDisplacementPrintRangeLineEnvelopesAndFrame)
{
    Fixture f;
    f.settings.displayMode = 4;
    std::vector<float> maxima(18, 0.0f);
    maxima[3] = 2.0f;       // first half: node 2 by 2 in x
    maxima[9 + 3] = -1.0f;  // second half: node 2 by -1 in x
    f.results.maxima[0] = maxima;
    // Two groups of four values; the first of each group, 1.5 and -2.25, are the two ends printed
    // in the range line.
    const std::array<float, 8> extremes = {1.5f, 0, 0, 0, -2.25f, 0, 0, 0};
    PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
    PrintContext in = context();
    // Switching on the initial displacement adds two caption lines, the file and its coefficient,
    // which brings the left column to seven.
    in.loads.flags[6] = 1;
    in.loads.names[3] = field("inidis.dat");
    RecordingCanvas c;
    std::vector<float> xy;
    const float s = PrintMaxDisplacementFrame(c, f.scene(), layout, in, 2, extremes, xy);
    ASSERT_NE(text_at(c, "Maximum Displacement of Structure"), nullptr);
    // Left: time, static load, wave and acceleration, range, I.D. and coefficient.
    const Drawn* range = text_at(c, ":       1.50  -      -2.25 cm ");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->y1, 510 + 5 * 66);
    EXPECT_EQ(text_at(c, "Initial displacement(I.D.) ")->y1, 510 + 6 * 66);
    EXPECT_EQ(layout.print_area[1], 510 + 7 * 66);
    // Envelopes: node 2 at x = 10 x 2 and 10 x -1 model units in a thin
    // line; the current step's frame at 10 x 1 in the members' line width,
    // so that the paper tells it from the envelopes.
    const float cx = 2520.0f;
    const auto lines = c.of(Drawn::line);
    std::vector<int> node2_x, widths;
    // Node 1 projects to the centre x, so this keeps the column's line in each of the three
    // pictures. The colour and the unequal y values leave out horizontal strokes such as the beam
    // and the frame's top and bottom.
    for (const Drawn& d : lines)
        if (d.x1 == static_cast<int>(cx) && d.colour == ui::rgb(0, 0, 0) && d.y1 != d.y2) {
            node2_x.push_back(d.x2);
            widths.push_back(d.width);
        }
    ASSERT_EQ(node2_x.size(), 3u);
    // The order is part of the check: the first half's envelope at 2942, the second half's at
    // 2308, then the current step at 2731.
    EXPECT_EQ(node2_x[0], static_cast<int>(cx + s * 20.0f));
    EXPECT_EQ(node2_x[1], static_cast<int>(cx - s * 10.0f));
    EXPECT_EQ(node2_x[2], static_cast<int>(cx + s * 10.0f));
    EXPECT_EQ(widths, (std::vector<int>{1, 1, f.scene().members_line_width}));
    // Without this lower bound the widths above could all be 1 and still match, and the current
    // frame would look like an envelope.
    EXPECT_GE(f.scene().members_line_width, 2);
}

TEST(FramePrintPictures, ModePrintCaptionBlockIsAtLeastFourLines)
{
    Fixture f;
    // Direction 4 stands for no displacement shown, which selects the caption looked up below.
    f.settings.displacementDirection = 4;
    PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
    RecordingCanvas c;
    std::vector<float> xy, mode(9, 1.0f);
    // The second shape is empty and the last flag false, so one vector is drawn. The 3 is the
    // printed mode number, and the 0.0 after it is the frequency, whose period must print as 0.000
    // instead of coming from a division by zero.
    PrintModeFrame(c, f.scene(), layout, context(), {mode, {}, 5.0f, 0.0f, false}, 3, 0.0, xy);
    EXPECT_EQ(layout.print_area[1], 510 + 4 * 66);
    ASSERT_NE(text_at(c, "NO displacement are shown in Fig."), nullptr);
    ASSERT_NE(text_at(c, ":    0.000 sec. "), nullptr);   // the period of a zero frequency
    ASSERT_NE(text_at(c, ":    3 "), nullptr);
}

}  // namespace

namespace {

TEST(FramePrintPictures, OptionPrintListsTheCaseFilesAndTheMarksAskedFor)
{
    Fixture f;
    f.settings.displayMode = 0;
    struct Case {
        bool files, options;
        std::vector<std::string> left, right;
    };
    // The two extremes: no captions, where the area's top must stay at 510, and four lines in both
    // columns, where it moves to 774.
    const Case cases[] = {
        {false, false, {}, {}},
        {true, true,
         {"Structure File", "Static load No,1  ", "Dynamic load for X direction  ", "Maximum acceleration "},
         {"Boundary positions", "Staic loads ( S2 )", " Position of first mass", "Coodinate directions of members"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.left.size());
        OptionFiles files;
        if (k.files) {
            files.structure_present = true;
            files.structure = field("struct.dat");
            files.static_present = {true, false, false};
            files.static_loads[0] = field("dload1.dat");
            files.wave_present = {true, false, false};
            files.waves[0] = field("groundx.wav");
            files.accelerations = {300.0f, 0.0f, 0.0f};
        }
        f.settings.optionBoundaries = k.options ? 1 : 0;
        // The value is the number of the load case, not just a switch: 2 yields the caption with
        // S2.
        f.settings.optionStaticLoad = k.options ? 2 : 0;
        f.settings.optionMass = k.options ? 1 : 0;
        f.settings.optionMemberAxes = k.options ? 1 : 0;
        PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
        RecordingCanvas c;
        std::vector<float> xy;
        const float s = PrintOptionFrame(c, f.scene(), layout, context(), files, xy);
        const int lines = static_cast<int>(std::max(k.left.size(), k.right.size()));
        EXPECT_EQ(layout.print_area[1], 510 + 66 * lines);
        for (std::size_t i = 0; i < k.left.size(); ++i) {
            const Drawn* t = text_at(c, k.left[i]);
            ASSERT_NE(t, nullptr) << k.left[i];
            EXPECT_EQ(t->x1, 600);
            EXPECT_EQ(t->y1, 510 + 66 * static_cast<int>(i + 1));
        }
        for (std::size_t i = 0; i < k.right.size(); ++i) {
            const Drawn* t = text_at(c, k.right[i]);
            ASSERT_NE(t, nullptr) << k.right[i];
            EXPECT_EQ(t->x1, 600 + 3840 / 2);
            EXPECT_EQ(t->y1, 510 + 66 * static_cast<int>(i + 1));
        }
        if (k.files) {
            const Drawn* v = text_at(c, ": struct.dat ");
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->x1, 600 + 12 * 74);
            EXPECT_NE(text_at(c, ":     300.00 gal "), nullptr);
        }
        // The picture fitted below the captions: s = min(0.9 b / 100, 1.1 x 3840 / 200).
        const int b = 5950 - layout.print_area[1];
        // The width limits both cases. The heights left are 5440 and 5176, which would allow 48.96
        // and 46.58, well above 21.12.
        EXPECT_FLOAT_EQ(s, std::min(0.9f * static_cast<float>(b) / 100.0f, 1.1f * 3840.0f / 200.0f));
        // Black outline of the frame, the top 0.07 b below the area's top.
        const int top = layout.print_area[1] + static_cast<int>(0.07 * b);
        bool outline = false;
        // One thin black horizontal stroke at the frame's top is enough. With captions that height
        // is 774 + trunc(362.32) = 1136.
        for (const Drawn& d : c.of(Drawn::line))
            outline = outline || (d.y1 == top && d.y2 == top && d.colour == ui::rgb(0, 0, 0) && d.width == 1);
        EXPECT_TRUE(outline);
    }
}

}  // namespace

namespace {

// Every print form draws its picture clipped to the print frame: one clip
// of the frame's rectangle after the captions, the picture's strokes
// inside it, and the clip taken away at the end of the picture. The frame
// of a 200 x 100 window on the A4 area: s = 21.12 (the width limits), so
// left/right 2520 -+ 2112 and top/bottom T + trunc(0.07 (5950 - T)) and
// T + trunc(2112 + 0.07 (5950 - T)), T the top the captions left.
TEST(FramePrintPictures, PictureClippedToThePrintFrame)
{
    Fixture f;
    std::vector<float> shapes(6 * 9, 0.0f), factors(12, 0.0f), mode(9, 1.0f);
    const std::vector<std::int32_t> selection = {1, 1};
    std::array<int, 20> numbers{};
    const std::array<float, 8> extremes{};
    std::vector<float> maxima(18, 1.0f);
    f.results.maxima[0] = maxima;
    struct Case {
        const char* form;
        int display_mode;
        // A common signature lets the six forms, which take different arguments, go through the
        // same check.
        std::function<void(RecordingCanvas&, PrintPageLayout&, std::vector<float>&)> print;
    };
    const Case cases[] = {
        {"response", 1,
         [&](RecordingCanvas& c, PrintPageLayout& l, std::vector<float>& xy) {
             LegendAnchor anchor;
             PrintResponseFrame(c, f.scene(), l, context(), 2, xy, f.tables, anchor);
         }},
        {"decomposition", 1,
         [&](RecordingCanvas& c, PrintPageLayout& l, std::vector<float>& xy) {
             PrintModeDecompositionFrame(c, f.scene(), l, context(), 2, {7, shapes, factors, selection}, numbers, xy,
                                         f.tables);
         }},
        {"mode", 1,
         [&](RecordingCanvas& c, PrintPageLayout& l, std::vector<float>& xy) {
             PrintModeFrame(c, f.scene(), l, context(), {mode, {}, 5.0f, 0.0f, false}, 3, 6.283185, xy);
         }},
        {"maximum stress", 3,
         [&](RecordingCanvas& c, PrintPageLayout& l, std::vector<float>& xy) {
             PrintMaxStressFrame(c, f.scene(), l, context(), xy);
         }},
        {"maximum displacement", 4,
         [&](RecordingCanvas& c, PrintPageLayout& l, std::vector<float>& xy) {
             PrintMaxDisplacementFrame(c, f.scene(), l, context(), 2, extremes, xy);
         }},
        {"option", 0,
         [&](RecordingCanvas& c, PrintPageLayout& l, std::vector<float>& xy) {
             PrintOptionFrame(c, f.scene(), l, context(), OptionFiles{}, xy);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.form);
        // The callbacks hold the fixture by reference and build the scene when they run, so the
        // mode has to be set before print is called.
        f.settings.displayMode = k.display_mode;
        PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
        RecordingCanvas c;
        std::vector<float> xy;
        k.print(c, layout, xy);
        // Read the top only after printing, since the captions have just moved it and the frame is
        // placed from the new value.
        const int T = layout.print_area[1];
        // The item count serves as "not found" for both indices. A second clip then fails the
        // check in the loop, because clip no longer equals the count, while unclip keeps the last
        // one seen.
        std::size_t clip = c.items.size(), unclip = c.items.size();
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            if (c.items[i].kind == Drawn::clip) {
                ASSERT_EQ(clip, c.items.size()) << "one clip a page";
                clip = i;
            }
            if (c.items[i].kind == Drawn::unclip) unclip = i;
        }
        ASSERT_LT(clip, c.items.size());
        ASSERT_LT(unclip, c.items.size());
        ASSERT_LT(clip, unclip);
        const Drawn& r = c.items[clip];
        EXPECT_EQ(r.x1, 408);
        EXPECT_EQ(r.x2, 4632);
        EXPECT_EQ(r.y1, T + static_cast<int>(0.07 * (5950 - T)));
        // The frame's height is the window's 100 x 21.12 = 2112, below a gap of 7 % of the height
        // left under the captions.
        EXPECT_EQ(r.y2, T + static_cast<int>(2112 + 0.07 * (5950 - T)));
        int strokes = 0;
        for (std::size_t i = clip + 1; i < unclip; ++i) {
            EXPECT_NE(c.items[i].kind, Drawn::label) << c.items[i].text;   // captions stay outside the clip
            if (c.items[i].kind == Drawn::line) ++strokes;
        }
        // An empty clip would pass the loop above unnoticed, so at least one line must lie inside
        // it.
        EXPECT_GT(strokes, 0);
        // Only lines are ruled out after the clip is removed; other kinds of item are not checked
        // there.
        for (std::size_t i = unclip + 1; i < c.items.size(); ++i) EXPECT_NE(c.items[i].kind, Drawn::line);
    }
}

}  // namespace
