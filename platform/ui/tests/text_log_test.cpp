// platform/ui/tests/text_log_test.cpp
#include "platform/ui/text_log.h"

#include <gtest/gtest.h>

#include "platform/ui/dc.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

// The record is kept for the test's duration only.
struct Kept : testing::Test {
    void SetUp() override { ui::text_log::start(); }
    void TearDown() override { ui::text_log::stop(); }
};

std::vector<std::string> texts(const ui::Bitmap& b)
{
    std::vector<std::string> out;
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&b.image())) out.push_back(e.text);
    return out;
}

// What a picture shows: texts drawn stay until an opaque fill or an opaque
// text covers them whole; a blit carries them to the window it copies to.
TEST_F(Kept, FollowsWhatThePictureShows)
{
    ui::Bitmap b(200, 100);
    {
        ui::DC dc(b);
        dc.set_bk_mode(ui::TRANSPARENT);
        dc.text_out(10, 10, "  12.5 ");
        dc.text_out(10, 50, "gone");
        dc.fill_rect({0, 40, 200, 80}, {ui::BrushStyle::solid, ui::rgb(0, 0, 0)});
        dc.fill_rect({0, 0, 12, 100}, {ui::BrushStyle::cross, ui::rgb(0, 0, 0)});   // a hatch covers nothing
        dc.text_out(120, 10, "left");
        dc.set_bk_mode(ui::OPAQUE);
        dc.text_out(120, 10, "right");   // its cell covers the one below
    }
    EXPECT_EQ(texts(b), (std::vector<std::string>{"12.5", "right"}));
    const auto e = ui::text_log::texts_on(&b.image());
    ASSERT_EQ(e.size(), 2u);
    // The ink of "12.5" without its blanks: right of x = 10 by the two
    // leading blanks, within its cell's height.
    EXPECT_GT(e[0].ink.left, 10);
    EXPECT_GT(e[0].ink.top, 10);
    EXPECT_LT(e[0].ink.bottom, 10 + 20);
    EXPECT_EQ(e[0].shown.right, 200);

    ui::Bitmap window(400, 200);
    {
        ui::DC to(window), from(b);
        to.bit_blt(100, 50, 200, 100, from, 0, 0);
    }
    const auto copied = ui::text_log::texts_on(&window.image());
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0].ink.left, e[0].ink.left + 100);
    EXPECT_EQ(copied[0].ink.top, e[0].ink.top + 50);
    EXPECT_TRUE(ui::text_log::faults(copied).empty());
}

// A bitmap that goes takes its texts with it; a new one at the same place
// starts empty.
TEST_F(Kept, ABitmapGoneTakesItsTexts)
{
    const QImage* where = nullptr;
    {
        ui::Bitmap b(50, 50);
        ui::DC dc(b);
        dc.text_out(2, 2, "x");
        where = &b.image();
        EXPECT_EQ(ui::text_log::texts_on(where).size(), 1u);
    }
    EXPECT_TRUE(ui::text_log::texts_on(where).empty());
}

// Faults: labels whose ink overlaps, a label cut by the device's edge or by
// the clip; labels side by side and one drawn twice at its place are none.
TEST_F(Kept, FaultsAreOverlapsAndCuts)
{
    struct Case {
        const char* name;
        void (*draw)(ui::DC&);
        std::size_t faults;
    };
    const Case cases[] = {
        {"side by side", [](ui::DC& dc) {
             dc.text_out(10, 10, "100");
             dc.text_out(10 + dc.text_extent("100 ").cx, 10, "200");
         }, 0},
        {"drawn twice", [](ui::DC& dc) {
             dc.text_out(10, 10, "100");
             dc.text_out(10, 10, "100");
         }, 0},
        {"run together", [](ui::DC& dc) {
             dc.text_out(10, 10, "95");
             dc.text_out(10 + dc.text_extent("9").cx, 10, "100");
         }, 1},
        {"cut at the right edge", [](ui::DC& dc) { dc.text_out(190, 10, "0.0005"); }, 1},
        {"cut at the top", [](ui::DC& dc) { dc.text_out(20, -6, "6000"); }, 1},
        {"cut by the clip", [](ui::DC& dc) {
             dc.select_clip(ui::Region::rect({0, 0, 30, 100}));
             dc.text_out(20, 10, "6000");
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Bitmap b(200, 100);
        {
            ui::DC dc(b);
            dc.set_bk_mode(ui::TRANSPARENT);
            c.draw(dc);
        }
        const auto f = ui::text_log::faults(ui::text_log::texts_on(&b.image()));
        EXPECT_EQ(f.size(), c.faults);
        for (const auto& fault : f) EXPECT_FALSE(fault.what().empty());
    }
}

// Off, nothing is kept.
TEST(TextLog, OffKeepsNothing)
{
    ui::Bitmap b(50, 50);
    {
        ui::DC dc(b);
        dc.text_out(2, 2, "x");
    }
    EXPECT_FALSE(ui::text_log::on());
    EXPECT_TRUE(ui::text_log::texts_on(&b.image()).empty());
}

}  // namespace
