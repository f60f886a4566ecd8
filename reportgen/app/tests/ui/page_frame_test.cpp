// reportgen/app/tests/ui/page_frame_test.cpp
// The page frame's title and header block, read back from the texts the
// painter wrote (twips, y upward) and from the pixels of the page.
#include "reportgen/app/ui/page_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/tests/ui_test_app.h"
#include "reportgen/app/ui/report_case.h"

using namespace rg::app;

namespace {

// A case with an X wave only.
ReportCase x_wave_case()
{
    ReportCase c;
    c.case_ctl_path = "/cases/frame3/frame3.ctl";
    c.wave_title_text = {"EL CENTRO NS", "", ""};
    c.wave_acc_text = {"341.7 gal", "", ""};
    c.incidence_angle = 30.0f;
    return c;
}

std::vector<PageText> header(const ReportCase& c, int index, const std::string& comment, int kind)
{
    ui::Bitmap page(595, 842);
    ui::DC dc(page);
    std::vector<PageText> texts;
    ReportPainter p(dc, {0, 0, 595, 842}, 72, &texts);
    DrawPageHeader(p, c, index, comment, kind);
    return texts;
}

bool has(const std::vector<PageText>& texts, int x, int y, const std::string& text)
{
    for (const PageText& t : texts)
        if (t.x == x && t.y == y && t.text == text) return true;
    return false;
}

bool has_at(const std::vector<PageText>& texts, int x, int y)
{
    for (const PageText& t : texts)
        if (t.x == x && t.y == y) return true;
    return false;
}

}  // namespace

TEST(PageHeader, LayoutsByKind)
{
    const ReportCase c = x_wave_case();
    const std::string angle = " 30.00 度";
    // Kind 101: three waves, the angle only on the lines with a wave, the
    // response direction, the comment.
    auto t = header(c, 1, "memo", HEADER_RESPONSE);
    EXPECT_TRUE(has(t, 2100, -1780, "EL CENTRO NS"));
    EXPECT_TRUE(has(t, 4000, -1780, "341.7 gal"));
    EXPECT_TRUE(has(t, 6000, -1780, angle));
    EXPECT_FALSE(has_at(t, 6000, -2000));
    EXPECT_TRUE(has(t, 1500, -2420, "全体座標系におけるY方向の応答"));
    EXPECT_TRUE(has(t, 2700, -2900, "memo"));
    // Kind 101 with a direction outside 0..2: no direction line.
    EXPECT_FALSE(has_at(header(c, 3, "", HEADER_RESPONSE), 1500, -2420));
    // Kind 100: the legend of the function; index −1 none; an empty
    // comment writes the label only.
    t = header(c, 3, "", HEADER_PLASTICITY);
    EXPECT_TRUE(has(t, 1500, -2420, "評価関数：４型 |εx/εp|"));
    EXPECT_TRUE(has(t, 1500, -2900, "コメント："));
    EXPECT_FALSE(has_at(t, 2700, -2900));
    EXPECT_FALSE(has_at(header(c, -1, "", HEADER_PLASTICITY), 1500, -2420));
    // Kind 1 of the Y direction, which has no wave: the angle stands only
    // when the X wave is there, whatever direction is shown.
    t = header(c, 1, "note", HEADER_WAVE_COMMENT);
    EXPECT_TRUE(has(t, 9640, -1780, "Ｙ方向"));
    EXPECT_FALSE(has_at(t, 2700, -1780));   // no Y wave name
    EXPECT_TRUE(has(t, 9240, -2200, angle));
    EXPECT_TRUE(has(t, 2700, -2620, "note"));
    ReportCase no_x = c;
    no_x.wave_acc_text[0].clear();
    EXPECT_FALSE(has_at(header(no_x, 0, "", HEADER_WAVE), 9240, -2200));
    // Kind 2 has no comment; kind 11 names the spectrum and its damping.
    EXPECT_FALSE(has_at(header(c, 0, "x", HEADER_WAVE), 1500, -2620));
    t = header(c, 0, "", HEADER_VEL_SPECTRUM);
    EXPECT_TRUE(has(t, 1500, -2620, "速度応答スペクトル"));
    EXPECT_TRUE(has(t, 7460, -2620, "  5.0 ％"));
    // Kind 0 stands 800 twips higher.
    t = header(c, 0, "q", HEADER_DIRECTION);
    EXPECT_TRUE(has(t, 1500, -980, "方向："));
    EXPECT_TRUE(has(t, 2220, -980, "Ｘ方向"));
    EXPECT_TRUE(has(t, 2700, -1400, "q"));
}

// Every page is headed by the case's title, by its control file where the
// case has no title.
TEST(PageHeader, APageIsHeadedByTheCaseTitle)
{
    struct Row { const char* title; const char* heading; };
    const Row rows[] = {{"Example three-storey frame", "Example three-storey frame"}, {"", "/cases/frame3/frame3.ctl"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.heading);
        ReportCase c = x_wave_case();
        c.case_title = r.title;
        ui::Bitmap page(595, 842);
        std::vector<PageText> texts;
        {
            ui::DC dc(page);
            ReportPainter p(dc, {0, 0, 595, 842}, 72, &texts);
            DrawPageTitle(p, c, "応答最大加速度・速度・変位");
        }
        EXPECT_TRUE(has(texts, 880, -200, r.heading));
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const PageText& t) { return t.y == -200; }), 1);
    }
}

TEST(PageHeader, TitleAndBoxOnThePage)
{
    const ReportCase c = x_wave_case();
    ui::Bitmap page(595, 842);
    std::vector<PageText> texts;
    {
        ui::DC dc(page);
        dc.fill_rect({0, 0, 595, 842}, ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
        ReportPainter p(dc, {0, 0, 595, 842}, 72, &texts);
        DrawPageTitle(p, c, "応答最大加速度・速度・変位");
        DrawPageHeader(p, c, 0, "", HEADER_RESPONSE);
    }
    EXPECT_TRUE(has(texts, 880, -200, "/cases/frame3/frame3.ctl"));
    EXPECT_TRUE(has(texts, 1880, -900, "応答最大加速度・速度・変位"));
    // The box of kind 101 from (1300, −1480) to (7700, −2660): at 72 dpi
    // its top edge is row 74, its left edge column 65, its right edge 385.
    auto dark = [&](int x, int y) { return qGray(page.image().pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(200, 74));
    EXPECT_TRUE(dark(65, 100));
    EXPECT_TRUE(dark(385, 100));
    EXPECT_FALSE(dark(200, 70));
    EXPECT_FALSE(dark(395, 100));
}
