// A window's picture on paper: laid on the page with one scale, 80 percent
// of the limiting direction, centred (pixels of a page image checked where
// that arithmetic puts them).
#include <gtest/gtest.h>

#include "appkit/logic/print_palette.h"
#include "appkit/ui/print_picture.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace appkit;

constexpr ui::Colour RED = ui::rgb(255, 0, 0), BLUE = ui::rgb(0, 0, 255), WHITE = ui::rgb(255, 255, 255);

TEST(PrintPicture, PlaceOnThePage)
{
    struct Case { ui::Rect area; int w, h; ui::Rect want; };
    const Case cases[] = {
        // Width limits: 10 page pixels per picture pixel, 800 x 400 centred.
        {{0, 0, 1000, 800}, 100, 50, {100, 200, 900, 600}},
        // Height limits: 4 per pixel, 320 x 160 centred; the area's corner counts.
        {{50, 20, 1050, 220}, 100, 50, {390, 40, 710, 200}},
        // Nothing to place.
        {{0, 0, 1000, 800}, 0, 50, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const ui::Rect r = picture_on_page(c.area, c.w, c.h);
        EXPECT_EQ(r.left, c.want.left) << c.w;
        EXPECT_EQ(r.top, c.want.top) << c.w;
        EXPECT_EQ(r.right, c.want.right) << c.w;
        EXPECT_EQ(r.bottom, c.want.bottom) << c.w;
    }
}

TEST(PrintPicture, PixelsLandWhereTheScalePutsThem)
{
    // A red picture of 100 x 50 with a blue square at (10..20, 10..20).
    ui::Bitmap picture = picture_of(100, 50, [](Canvas& c) {
        c.fill(0, 0, 100, 50, RED);
        c.fill(10, 10, 20, 20, BLUE);
    });
    ui::Bitmap page(1000, 800);
    {
        ui::DC dc(page);
        print_picture(dc, {0, 0, 1000, 800}, picture);
    }
    // Scale 10 x 0.8 = 8 from (100, 200).
    EXPECT_EQ(page.pixel(95, 195), WHITE);
    EXPECT_EQ(page.pixel(105, 205), RED);
    EXPECT_EQ(page.pixel(100 + 8 * 15, 200 + 8 * 15), BLUE);
    EXPECT_EQ(page.pixel(100 + 8 * 25, 200 + 8 * 15), RED);
    EXPECT_EQ(page.pixel(895, 595), RED);
    EXPECT_EQ(page.pixel(905, 605), WHITE);
}

}  // namespace

namespace {

using namespace appkit;

// The print palette: fills go white, texts black on white, pens too light
// for paper darker in their own hue (to a luminance of 110), dark pens stay.
TEST(PrintPalette, PensForPaper)
{
    struct Case { ui::Colour screen, paper; };
    const Case cases[] = {
        {ui::rgb(255, 255, 255), ui::rgb(110, 110, 110)},   // luminance 255
        {ui::rgb(255, 255, 0), ui::rgb(124, 124, 0)},       // 225: x 110 / 225
        {ui::rgb(160, 200, 160), ui::rgb(96, 120, 96)},     // 183
        {ui::rgb(0, 255, 0), ui::rgb(0, 188, 0)},           // 149
        {ui::rgb(0, 0, 200), ui::rgb(0, 0, 200)},           // 22: dark enough
        {ui::rgb(255, 5, 5), ui::rgb(255, 5, 5)},           // 79
        {ui::rgb(0, 0, 0), ui::rgb(0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(print_colour(c.screen), c.paper) << std::hex << c.screen;
}

// A screen picture (a dark block with a white and a dark-blue line and a
// yellow text) drawn for paper and laid on a page: white with dark lines.
TEST(PrintPalette, APrintedPictureIsDarkOnWhite)
{
    const auto draw = [](Canvas& c) {
        c.fill(0, 0, 100, 50, ui::rgb(20, 20, 22));
        c.pen(WHITE, 1);
        c.line(0, 10, 100, 10);
        c.pen(ui::rgb(0, 0, 200), 1);
        c.line(0, 30, 100, 30);
        c.text(2, 34, "AB", ui::Font{}, ui::rgb(255, 255, 0), ui::rgb(20, 20, 22), true);
    };
    const ui::Bitmap screen = picture_of(100, 50, draw);
    EXPECT_EQ(screen.pixel(50, 5), ui::rgb(20, 20, 22));
    ui::Bitmap paper = printed_picture_of(100, 50, draw);
    EXPECT_EQ(paper.pixel(50, 5), WHITE);
    EXPECT_EQ(paper.pixel(50, 10), ui::rgb(110, 110, 110));
    EXPECT_EQ(paper.pixel(50, 30), ui::rgb(0, 0, 200));
    bool black_text = false;
    for (int y = 34; y < 50; ++y)
        for (int x = 2; x < 30; ++x) {
            const ui::Colour p = paper.pixel(x, y);
            black_text = black_text || (ui::red_of(p) < 64 && ui::green_of(p) < 64 && ui::blue_of(p) < 64);
            EXPECT_NE(p, ui::rgb(20, 20, 22));
        }
    EXPECT_TRUE(black_text);

    ui::Bitmap page(1000, 800);
    {
        ui::DC dc(page);
        print_picture(dc, {0, 0, 1000, 800}, paper);
    }
    int white = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1000; ++x) white += page.pixel(x, y) == WHITE;
    EXPECT_GT(white, 1000 * 800 * 9 / 10);
    EXPECT_EQ(page.pixel(500, 200 + 8 * 30), ui::rgb(0, 0, 200));   // scale 8 from (100, 200)
}

}  // namespace
