// A window's picture on paper: laid on the page with one scale, 80 percent
// of the limiting direction, centred (pixels of a page image checked where
// that arithmetic puts them).
#include <gtest/gtest.h>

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
