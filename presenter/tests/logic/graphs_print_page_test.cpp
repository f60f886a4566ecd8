// The head of a printed graph page: the load-condition block's lines, the
// running top moved below the longer column, and the frame fitted to the
// window's proportions (worked by hand).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/graphs/print_page.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

std::string field(const std::string& name)
{
    return name + std::string(60 - name.size(), ' ');
}

dynview::PrintPageLayout page()
{
    dynview::PrintPageLayout p;
    p.print_area = {100, 200, 1260, 1800};
    p.lineHeight = 20;   // u; the line step d is 18
    return p;
}

TEST(PrintPage, AllSevenEntriesMakeElevenLines)
{
    dynview::LoadCaseSummary s;
    s.flags = {1, 1, 1, 1, 1, 1, 1};
    s.names = {field("d1.dat"), field("d2.dat"), field("d3.dat"), field("inidis.dat"),
               field("x wave.dat"), field("y.dat"), field(std::string(60, 'z'))};
    s.values = {0, 0, 0, 300.0f, 250.5f, 100.0f, 0.5f};
    RecordingCanvas c;
    const dynview::PrintPageLayout p = page();
    EXPECT_EQ(dynview::PrintLoadConditions(c, p, s), 11);
    const auto texts = c.of(Drawn::label);
    ASSERT_EQ(texts.size(), 22u);
    EXPECT_EQ(texts[0].text, "Static load No,1  ");
    EXPECT_EQ(texts[1].text, ": d1.dat");
    EXPECT_EQ(texts[1].x1, 100 + 12 * 20);
    EXPECT_EQ(texts[0].y1, 200 + 18);
    EXPECT_EQ(texts[6].text, "Dynamic load for X direction  ");
    EXPECT_EQ(texts[7].text, ": x");                 // cut at the first blank
    EXPECT_EQ(texts[9].text, ":     300.00 gal ");
    EXPECT_EQ(texts[15].text, ": " + std::string(60, 'z'));   // no blank: the whole name
    EXPECT_EQ(texts[18].text, "Initial displacement(I.D.) ");
    EXPECT_EQ(texts[19].text, ": inidis.dat");
    EXPECT_EQ(texts[21].text, ":       0.50");
    EXPECT_EQ(texts[21].y1, 200 + 11 * 18);

    dynview::PrintPageLayout moved = p;
    appkit::PrintFrame f;
    dynview::FitBelowHead(moved, 11, 3, 580, 400, f);
    EXPECT_EQ(moved.print_area[1], 200 + 11 * 18);
}

TEST(PrintPage, OnlyTheYWaveIsTwoLines)
{
    dynview::LoadCaseSummary s;
    s.flags = {0, 0, 0, 0, 1, 0, 0};
    s.names[5] = field("ywave.dat");
    s.values[4] = 98.5f;
    RecordingCanvas c;
    EXPECT_EQ(dynview::PrintLoadConditions(c, page(), s), 2);
    const auto texts = c.of(Drawn::label);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Dynamic load for Y direction ");
    EXPECT_EQ(texts[1].text, ": ywave.dat");
    EXPECT_EQ(texts[2].text, "Maximum acceleration ");
    EXPECT_EQ(texts[3].text, ":      98.50 gal ");
}

TEST(PrintPage, FrameKeepsTheWindowsProportions)
{
    // A free area of 1160 x 1600 below the top: a window of 580 x 400 is
    // limited by the width (sx 2 < sy 4): scale 2, margin 0.1 * 400 * 2.
    dynview::PrintPageLayout p = page();
    appkit::PrintFrame f;
    EXPECT_FLOAT_EQ(dynview::FitBelowHead(p, 0, 0, 580, 400, f), 2.0f);
    EXPECT_EQ(f.left, 100 + 80);
    EXPECT_EQ(f.top, 200 + 80);
    // Nine tenths of the scaled picture, truncated after a single-precision sum.
    EXPECT_NEAR(f.right, 100 + 1044, 1);
    EXPECT_NEAR(f.bottom, 200 + 720, 1);
    // A tall window: sy 1600 / 1000 = 1.6 below sx: margin 0.1 * 200 * 1.6.
    p = page();
    EXPECT_FLOAT_EQ(dynview::FitBelowHead(p, 0, 0, 200, 1000, f), 1.6f);
    EXPECT_EQ(f.left, 100 + 32);
    EXPECT_NEAR(f.bottom, 200 + 1440, 1);
    // A window of no width counts sx as 1.
    p = page();
    dynview::FitBelowHead(p, 0, 2, 0, 400, f);
    EXPECT_EQ(p.print_area[1], 236);
    EXPECT_EQ(f.right, 100);
}

TEST(PrintPage, RightColumnStandsInTheMiddle)
{
    RecordingCanvas c;
    EXPECT_EQ(dynview::PrintRightColumn(c, page(), {{"The number of N", ": 2048"}, {"dt", ""}}), 2);
    const auto texts = c.of(Drawn::label);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].x1, 100 + 580);
    EXPECT_EQ(texts[1].x1, 100 + 580 + 240);
    EXPECT_EQ(texts[2].y1, 200 + 36);
}

// Each printed series of a graph has a pen of its own: in black every
// series its own dashes, in colour the first of a colour solid and a later
// one of the same colour dashed.
TEST(PrintPage, SeriesSharingAColourAreDashedApart)
{
    using S = ui::PenStyle;
    const ui::Colour black[6] = {ui::BLACK, ui::BLACK, ui::BLACK, ui::BLACK, ui::BLACK, ui::BLACK};
    const ui::Colour energy[6] = {ui::RED, ui::rgb(0, 100, 255), ui::rgb(0, 0, 255), ui::BLACK, ui::BLACK, ui::RED};
    struct Case {
        const ui::Colour* colours;
        std::vector<S> dashes;
    };
    for (const Case& k : {Case{black, {S::solid, S::dash, S::dot, S::dash_dot, S::dash_dot_dot, S::solid}},
                          Case{energy, {S::solid, S::solid, S::solid, S::solid, S::dash, S::dash}}})
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dynview::print_series_dash(std::span<const ui::Colour>(k.colours, 6), i), k.dashes[std::size_t(i)])
                << i;
    EXPECT_EQ(dynview::print_series_dash(std::span<const ui::Colour>(black, 6), 6), S::solid);   // no such series

    RecordingCanvas c;
    dynview::print_series_pen(c, std::span<const ui::Colour>(energy, 6), 5, 2);
    c.line(0, 0, 10, 0);
    const auto lines = c.of(Drawn::line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, ui::RED);
    EXPECT_EQ(lines[0].width, 2);
    EXPECT_EQ(lines[0].style, S::dash);
}

}  // namespace
