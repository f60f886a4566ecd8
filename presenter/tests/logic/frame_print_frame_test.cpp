// The printed page's arithmetic worked by hand (an A4 drawing rectangle,
// the fit of a picture under its captions), the print frame's border in
// both print modes, the legend cells, the plastic legend's anchor and the
// marks drawn from it.
#include <gtest/gtest.h>

#include <array>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/frame/print_frame.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace dynview;

TEST(FramePrintFrame, PageGeometryOfA4PortraitAndLandscape)
{
    const PageGeometry g = page_geometry(0, 0, 4800, 6800);
    EXPECT_EQ(g.band, 340);
    EXPECT_EQ(g.half_band, 170);
    EXPECT_EQ(g.w20, 240);
    EXPECT_EQ(g.w40, 120);
    EXPECT_EQ(g.left, 360);
    EXPECT_EQ(g.top, 170);
    EXPECT_EQ(g.right, 4680);
    EXPECT_EQ(g.bottom, 6630);
    EXPECT_EQ(g.layout.lineHeight, 74);
    EXPECT_EQ(g.layout.print_area, (std::array<int, 4>{600, 510, 4440, 5950}));
    EXPECT_FALSE(g.landscape);
    const PageGeometry l = page_geometry(0, 0, 6800, 4800);
    EXPECT_EQ(l.band, 266);
    EXPECT_TRUE(l.landscape);
}

TEST(FramePrintFrame, SetPrintFrameFitsThePictureUnderTheCaptions)
{
    PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
    struct Case { int a, b, c, d; float s; FrameRect frame; };
    const Case cases[] = {
        // sx = 1.1 x 3840 / 800 = 5.28, sy = 0.9 x 4000 / 600 = 6: the width
        // decides, 4224 wide about x0 = 2520, top 510 + 280.
        {3840, 4000, 800, 600, 5.28f, {408, 4632, 790, 3958}},
        // Width 0: the factor counts as 1, s = min(0.9 x 900 / 300, 1).
        {3840, 900, 0, 300, 1.0f, {2520, 2520, 573, 873}},
        {3840, 900, 0, 0, 1.0f, {2520, 2520, 573, 573}},
        {3840, 1000, 400, 600, 1.5f, {2220, 2820, 580, 1480}},
    };
    for (const Case& k : cases) {
        FrameRect f{};
        const float s = SetPrintFrame(layout, k.a, k.b, k.c, k.d, f);
        EXPECT_NEAR(s, k.s, 1e-5) << k.c << "x" << k.d;
        EXPECT_EQ(f.left, k.frame.left);
        EXPECT_EQ(f.right, k.frame.right);
        EXPECT_EQ(f.top, k.frame.top);
        EXPECT_EQ(f.bottom, k.frame.bottom);
    }
}

TEST(FramePrintFrame, BorderInBlackAndWhiteAndInColour)
{
    PrintPageLayout layout;
    layout.lineHeight = 74;
    const FrameRect f{400, 4600, 800, 4000};
    RecordingCanvas bw;
    DrawPrintFrame(bw, layout, f);
    EXPECT_TRUE(bw.of(Drawn::fill).empty());
    const auto lines = bw.of(Drawn::line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].x1, 400);
    EXPECT_EQ(lines[0].y1, 800);
    EXPECT_EQ(lines[0].x2, 4600);
    EXPECT_EQ(lines[1].y2, 4000);
    EXPECT_EQ(lines[0].width, 1);
    EXPECT_EQ(lines[0].colour, ui::rgb(0, 0, 0));

    layout.printInColour = 1;
    RecordingCanvas colour;
    DrawPrintFrame(colour, layout, f);
    ASSERT_EQ(colour.of(Drawn::fill).size(), 1u);
    EXPECT_EQ(colour.items[0].colour, ui::rgb(0, 80, 130));
    const auto border = colour.of(Drawn::line);
    ASSERT_EQ(border.size(), 4u);
    EXPECT_EQ(border[0].x1, 400 - 29);   // trunc(0.4 x 74)
    EXPECT_EQ(border[0].y1, 800 - 29);
    EXPECT_EQ(border[1].y2, 4000 + 29);
    EXPECT_EQ(border[0].width, 3);
    EXPECT_EQ(border[0].colour, ui::rgb(255, 0, 0));
}

TEST(FramePrintFrame, LegendCellsAndThePlasticLegend)
{
    struct Case { int level; bool filled; ui::Colour colour; int left, right; bool outlined; };
    const Case cases[] = {
        {0, true, ui::rgb(255, 5, 5), 100, 110, false},   {49, true, ui::rgb(255, 250, 250), 100, 110, false},
        {50, true, ui::rgb(255, 255, 255), 100, 110, false}, {100, true, ui::rgb(5, 5, 255), 100, 110, false},
        {101, true, ui::rgb(255, 255, 0), 150, 190, true},  {102, true, ui::rgb(255, 0, 0), 230, 270, true},
        {103, false, 0, 0, 0, false},
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        DrawLegendBox(c, 100, 20, 110, 40, k.level, ui::rgb(0, 0, 0));
        const auto fills = c.of(Drawn::fill);
        ASSERT_EQ(fills.size(), k.filled ? 1u : 0u) << k.level;
        if (!k.filled) continue;
        EXPECT_EQ(fills[0].colour, k.colour) << k.level;
        EXPECT_EQ(fills[0].x1, k.left);
        EXPECT_EQ(fills[0].x2, k.right);
        EXPECT_EQ(c.of(Drawn::line).size(), k.outlined ? 4u : 0u);
    }

    PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;   // area (600, 510, 4440, 5950), u 74
    for (int colour : {0, 1}) {
        layout.printInColour = colour;
        RecordingCanvas c;
        LegendAnchor anchor{-1, -1, -1, 7};
        DrawPlasticLegend(c, layout, 5, anchor);
        // W = 1920, h = 217, yb = 5950 - 37, yt = yb - 217.
        EXPECT_EQ(anchor.x1, 600 + 2304 + 6 * 74);
        EXPECT_EQ(anchor.x2, 600 + 3264);
        EXPECT_EQ(anchor.y, 5696 + 111);
        EXPECT_EQ(anchor.style, 1);
        const auto texts = c.of(Drawn::label);
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[texts.size() - 3].text, "Y and Z axis Bending moments");
        EXPECT_EQ(texts.back().text, ": Mz");
        // The colour bar: 101 scale cells and two samples, only in colour.
        EXPECT_EQ(c.of(Drawn::fill).size(), colour == 1 ? 103u : 0u);
        if (colour == 1) {
            EXPECT_EQ(c.of(Drawn::fill)[100].x2, 600 + 1939);   // the bar ends at 1.01 W
            EXPECT_EQ(texts[0].text, "-1.0");
            EXPECT_EQ(texts[7].text, "0%<P<80%   80%=<P");
        }
    }
    RecordingCanvas none;
    LegendAnchor anchor{-1, -1, -1, 7};
    DrawPlasticLegend(none, layout, 8, anchor);
    EXPECT_EQ(anchor.style, 7);   // a disabled choice keeps the style
    EXPECT_EQ(anchor.y, 5696 + 111);
}

// The marks beside the graph caption's two labels, from the anchor the
// plastic legend leaves: two circles of radius trunc(size) and half of it
// for the magnitudes, two lines 2u long for the components, each in the
// pens the diagrams draw with on paper.
TEST(FramePrintFrame, GraphLegendMarksAreCirclesOrLinesAtTheAnchor)
{
    PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;   // u 74
    layout.membersLineWidth = 6;
    layout.otherLineWidth = 4;
    const LegendAnchor circles{1000, 3000, 5800, 0}, lines{1000, 3000, 5800, 1};
    {
        RecordingCanvas c;
        DrawGraphCircleLegend(c, layout, 2, circles, 41.7f);
        const auto e = c.of(Drawn::ellipse);
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ((std::array<int, 4>{e[0].x1, e[0].y1, e[0].x2, e[0].y2}), (std::array<int, 4>{959, 5759, 1041, 5841}));
        EXPECT_EQ((std::array<int, 4>{e[1].x1, e[1].y1, e[1].x2, e[1].y2}), (std::array<int, 4>{2980, 5780, 3020, 5820}));
        for (const auto& k : e) {
            EXPECT_EQ(k.colour, ui::BLACK);
            EXPECT_EQ(k.width, 7);
        }
        EXPECT_TRUE(c.of(Drawn::line).empty());
    }
    struct Case { int colour; ui::Colour first, second; int first_width, second_width; };
    const Case cases[] = {
        {0, ui::BLACK, ui::BLACK, 4 + 3, 6 + 1},
        {1, ui::rgb(0, 220, 0), ui::rgb(0, 0, 255), 4, 4},
    };
    for (const Case& k : cases) {
        layout.printInColour = k.colour;
        RecordingCanvas c;
        DrawGraphCircleLegend(c, layout, 11, lines, 41.7f);
        EXPECT_TRUE(c.of(Drawn::ellipse).empty());
        const auto l = c.of(Drawn::line);
        ASSERT_EQ(l.size(), 2u) << k.colour;
        EXPECT_EQ((std::array<int, 4>{l[0].x1, l[0].y1, l[0].x2, l[0].y2}), (std::array<int, 4>{1000, 5800, 1148, 5800}));
        EXPECT_EQ((std::array<int, 4>{l[1].x1, l[1].y1, l[1].x2, l[1].y2}), (std::array<int, 4>{3000, 5800, 3148, 5800}));
        EXPECT_EQ(l[0].colour, k.first);
        EXPECT_EQ(l[1].colour, k.second);
        EXPECT_EQ(l[0].width, k.first_width);
        EXPECT_EQ(l[1].width, k.second_width);
    }
    // No member graph: no marks, whatever the anchor says.
    RecordingCanvas none;
    DrawGraphCircleLegend(none, layout, 0, circles, 41.7f);
    EXPECT_TRUE(none.items.empty());
}

}  // namespace
