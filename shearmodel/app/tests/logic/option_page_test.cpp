// The printed page of Shearmodel's structure window: its listing of the
// case and the picture fitted below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "builderkit/app/tests/logic/print_fixture.h"
#include "shearmodel/app/logic/option_page.h"
#include "shearmodel/app/logic/structure_picture.h"

namespace {

using namespace sm::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using smfix::small_model;

// The whole page of 1160 x 1500 (page frame L = 87, T = 37, R = 1131,
// band 75, u = 18, print area (145, 112, 1073, 1313)): the builder's title
// in the band, the listing of the files with the accelerations in their
// units and the marks, the picture fitted below the listing's three lines
// (trunc(0.9 x 18) = 16 each: top 160), its frame, the model clipped to it.
TEST(PrintModel, TheOptionPageListsTheCaseAndFitsThePictureBelowIt)
{
    sm::BuilderModel m = small_model();
    m.nodeXyz = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 300.0f}, {0.0f, 400.0f, 300.0f}};
    OptionPage page;
    page.texts.case_title = "Case";
    page.texts.date = "2026/12/19";
    page.files.structure_present = true;
    page.files.structure = "struct.dat" + std::string(50, ' ');
    page.files.wave_present = {true, true, false};
    page.files.waves = {"el_ns.dat ", "up.dat ", ""};
    page.files.accelerations = {300.0f, 150.5f, 0.0f};
    page.files.acceleration_units = {ACCELERATION_UNITS[0], ACCELERATION_UNITS[1], ACCELERATION_UNITS[2]};
    page.options.boundaries = 1;
    page.options.mass = 2;
    page.window = window_map(shear_view(m, {}, {}, 60.0f, 400, 300), 400, 300);
    RecordingCanvas c;
    PrintFrame f;
    const float s = PrintOptionPage(c, 0, 0, 1160, 1500, m, page, PrintSettings{}, f);
    std::vector<std::string> texts;
    for (const Drawn& d : c.of(Drawn::label)) texts.push_back(d.text);
    const std::vector<std::string> expected{
        "2026/12/19", "Case", PRINT_TITLE, "Shape of the Frame Structure",
        "Structure File", ": struct.dat ", "Dynamic load for X direction  ", ": el_ns.dat ",
        "Maximum acceleration ", ":     300.00 cm/sec2 ", "Dynamic load for Y direction ", ": up.dat ",
        "Maximum acceleration ", ":     150.50 gal ", "Boundary positions", " Position of second mass"};
    EXPECT_EQ(texts, expected);
    // Five listing lines on the left: the area's top at 112 + 5 x 16 = 192,
    // its height 1121; s = min(0.9 x 928 / 400, 0.7 x 1121 / 300) = 2.088.
    EXPECT_FLOAT_EQ(s, std::min(0.9f * 928.0f / 400.0f, 0.7f * 1121.0f / 300.0f));
    EXPECT_EQ(f.top, static_cast<int>(0.1f * 1121.0f + 192.0f));
    const auto clips = c.of(Drawn::clip);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].x1, f.left);
    EXPECT_EQ(clips[0].y2, f.bottom);
    EXPECT_EQ(c.items.back().kind, Drawn::unclip);
    // The logo's strokes inside its square: side 75 - trunc(0.6 x 18) = 65
    // at (trunc(87 + 5.4), trunc(37 + 5.4)) = (92, 42).
    int in_square = 0;
    for (const Drawn& d : c.of(Drawn::line))
        if (std::min(d.x1, d.x2) >= 92 && std::max(d.x1, d.x2) <= 92 + 65 && std::min(d.y1, d.y2) >= 42 &&
            std::max(d.y1, d.y2) <= 42 + 65)
            ++in_square;
    EXPECT_GE(in_square, 7);
}

}  // namespace
