// The print forms of Statview's pictures through a recording canvas: the
// print frame's fit, the text block's lines and the area it takes, the
// load-step page, the legend marks, and the page's colour state left as it
// was by the option and section pages.
#include <gtest/gtest.h>

#include <vector>

#include "statview/frame/print_pictures.h"
#include "statview/tests/logic/frame_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace statview;
using statview::test::FrameStores;
using statview::test::has_line;
using statview::test::text_at;

dynview::PrintPageLayout page(int u = 20)
{
    dynview::PrintPageLayout l;
    l.print_area = {100, 200, 1100, 1600};
    l.lineHeight = u;
    l.titlePosition = {210, 50};
    l.otherLineWidth = 2;
    return l;
}

TEST(FramePrint, PrintFrameFitsThePictureBelowTheSevenPercentLine)
{
    struct Case { int W, H, w, h; float s; int left, right, top, bottom; };
    const Case cases[] = {
        // 1.1 x 1000 / 800 = 1.375 against 0.9 x 1400 / 600 = 2.1.
        {1000, 1400, 800, 600, 1.375f, -50, 1050, 98, 923},
        // No picture: scale 1, a frame of no width on the centre line.
        {1000, 1400, 0, 0, 1.0f, 500, 500, 98, 98},
        // Height limits: 0.9 x 1000 / 600 = 1.5.
        {1000, 1000, 400, 600, 1.5f, 200, 800, 70, 970},
    };
    for (const Case& k : cases) {
        dynview::PrintPageLayout l;
        l.print_area = {0, 0, 1000, k.H};
        dynview::FrameRect f{};
        EXPECT_FLOAT_EQ(dynview::SetPrintFrame(l, k.W, k.H, k.w, k.h, f), k.s);
        EXPECT_EQ(f.left, k.left);
        EXPECT_EQ(f.right, k.right);
        EXPECT_EQ(f.top, k.top);
        EXPECT_EQ(f.bottom, k.bottom);
    }
}

TEST(FramePrint, TextBlockListsStagesThreeAndPointsTwoToALine)
{
    ScontlDetails d;
    d.load_stage_count = 7;
    for (int i = 0; i < 7; ++i) d.stage_steps[std::size_t(i)] = 10 * (i + 1), d.stage_ratios[std::size_t(i)] = 0.5f;
    d.displacement_point_count = 3;
    d.point_rows[0] = {20, 5, 1};
    d.point_ratios[0] = 1.25f;
    d.incremental_pattern = 2;
    d.sload1_present = 1;
    d.sload1_name = "sload1.dat  with a blank" + std::string(26, ' ');
    const std::vector<TextLine> l = load_block(d, true, false, STEP_POINT_ROW);
    // Load, S1, two heads and three row lines, three heads and two row lines.
    ASSERT_EQ(l.size(), 1u + 1u + 5u + 5u);
    EXPECT_EQ(l[0][1].text, ": S1 :    0.000 S2:    0.000");
    EXPECT_EQ(l[1][1].text, ": sload1.dat ");
    EXPECT_EQ(l[3].size(), 3u);
    EXPECT_EQ(l[4][2].column, 18);
    EXPECT_EQ(l[4][0].text, " 10    0.500  0.000 ");
    EXPECT_EQ(l[6].size(), 1u);   // the seventh stage alone
    EXPECT_EQ(l[8][0].text, "Incrimental Pattern [S1 + S2]");
    EXPECT_EQ(l[10][0].text, " 20   5   1  1.25 ");
    EXPECT_EQ(l[10][1].column, 12);
    EXPECT_EQ(l[11].size(), 1u);
    // The panels' form of a point row.
    EXPECT_EQ(load_block(d, false, false, PANEL_POINT_ROW)[9][0].text, " 20       5   1     1.25 ");

    // Written: the area's top moves down by the longer column, L = 18.
    dynview::PrintPageLayout l2 = page();
    RecordingCanvas c;
    dynview::FrameRect f{};
    write_text_block(c, l2, "Title", l, {{{0, "right"}}}, 600, 400, f);
    EXPECT_EQ(l2.print_area[1], 200 + 18 * 12);
    const Drawn* pattern = text_at(c, "Incrimental Pattern [S1 + S2]");
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->x1, 100);
    EXPECT_EQ(pattern->y1, 200 + 18 * 9);
    const Drawn* right = text_at(c, "right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->x1, 100 + 500);
    // An empty block leaves the area where it was.
    dynview::PrintPageLayout l3 = page();
    write_text_block(c, l3, "Title", {}, {}, 600, 400, f);
    EXPECT_EQ(l3.print_area[1], 200);
}

TEST(FramePrint, LoadStepPageWritesItsSettingsAndDrawsTheFrameInside)
{
    FrameStores f;
    f.presentation.displacement_direction = 4;
    f.presentation.graph_kind = 8;
    const StatScene s = f.scene();
    dynview::PrintPageLayout l = page();
    PrintInputs in;
    in.client_width = 200, in.client_height = 100;
    in.member_list_on = 1;
    in.member_list = {3, 0, 0, 0, 0, 0, 0, 0, 0, 12};
    RecordingCanvas c;
    std::vector<float> xy;
    dynview::StationTables tables;
    const float scale = PrintResponseFrame(c, s, l, in, 2, xy, tables);
    EXPECT_NE(text_at(c, "Displacements of Structure"), nullptr);
    EXPECT_NE(text_at(c, "NO displacement is shown"), nullptr);
    EXPECT_NE(text_at(c, ":      10.00"), nullptr);
    EXPECT_NE(text_at(c, "[    3     0     0     0     0     0     0     0     0    12 ] "), nullptr);
    // Kind 8 has no line: direction, scale, the list's two lines.
    EXPECT_EQ(l.print_area[1], 200 + 18 * 4);
    ASSERT_EQ(c.of(Drawn::clip).size(), 1u);
    const Drawn clip = c.of(Drawn::clip)[0];
    // Undeformed (direction 4): the column's line from node 1 to node 2 in
    // the 1-pixel black pen, 30 x the scale long.
    const int cx = (clip.x1 + clip.x2) / 2, cy = (clip.y1 + clip.y2) / 2;
    bool column = false;
    for (const Drawn& d : c.lines_in(ui::BLACK))
        column = column || (d.width == 1 && std::abs(d.x1 - cx) <= 1 && std::abs(d.y1 - d.y2 - int(30 * scale)) <= 1 &&
                            std::abs(d.y1 - cy) <= 1);
    EXPECT_TRUE(column);

}

TEST(FramePrint, LegendMarksAreCirclesOrShortLines)
{
    const dynview::LegendAnchor a{300, 500, 900, 0};
    RecordingCanvas circles;
    DrawGraphLegendMarks(circles, page(), 1, a, 20.0f);
    const auto e = circles.of(Drawn::ellipse);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].x1, 280);
    EXPECT_EQ(e[0].x2, 320);
    EXPECT_EQ(e[1].x1, 490);
    EXPECT_EQ(e[1].width, 2);
    RecordingCanvas lines;
    DrawGraphLegendMarks(lines, page(), 11, a, 20.0f);
    EXPECT_TRUE(has_line(lines, 300, 900, 340, 900, ui::BLACK, 4));
    EXPECT_TRUE(has_line(lines, 500, 900, 540, 900, ui::BLACK, 2));
    RecordingCanvas none;
    DrawGraphLegendMarks(none, page(), 0, a, 20.0f);
    EXPECT_TRUE(none.items.empty());
}

TEST(FramePrint, OptionAndSectionPagesLeaveThePageColourAsTheyFoundIt)
{
    FrameStores f;
    f.w.picture_kind = 0;
    f.w.boundaries = 1;
    const StatScene s = f.scene();
    PrintInputs in;
    in.client_width = 200, in.client_height = 100;
    std::vector<float> xy;
    dynview::PrintPageLayout l = page();
    l.colourPrinting = 1;
    RecordingCanvas c;
    PrintOptionFrame(c, s, l, in, xy);
    EXPECT_EQ(l.printInColour, 0);
    EXPECT_NE(text_at(c, "Boundary positions"), nullptr);
    EXPECT_FALSE(c.lines_in(ui::RED).empty());   // printed in colour all the same

    dynview::PrintPageLayout l2 = page();
    l2.colourPrinting = 1;
    bool printed = false;
    SectionPanel section{4, 3, 0, 0, [&](appkit::Canvas&, const dynview::FrameRect&, float) { printed = true; }};
    RecordingCanvas c2;
    PrintSectionStressStrain(c2, l2, in, section);
    EXPECT_TRUE(printed);
    EXPECT_EQ(l2.printInColour, 0);
    EXPECT_NE(text_at(c2, "The position of section  is  center of member "), nullptr);
    EXPECT_NE(text_at(c2, "Axial force(Nx/Np)"), nullptr);   // the colour scale
    // Springs: no fibre line, two lines on the right.
    dynview::PrintPageLayout l3 = page();
    section.expression = 4;
    RecordingCanvas c3;
    PrintSectionStressStrain(c3, l3, in, section);
    EXPECT_EQ(l3.print_area[1], 200 + 18 * 2);
}

}  // namespace
