// The furniture of a printed page: the logo drawn in its square, the
// comment broken into lines inside its box and never past it, on the
// recording canvas and on paper.
#include <gtest/gtest.h>

#include <string>

#include "appkit/tests/logic/recording_canvas.h"
#include "appkit/ui/dc_canvas.h"
#include "appkit/logic/print_page.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace appkit;

// A4 at 600 dpi, (0, 0, 4800, 6800): b = 340, u = 74, outer frame
// (360, 170, 4680, 6630), W = 4320, m = W / 60 = 72.
TEST(PrintPageFrame, LogoInItsSquareAndCommentInItsBox)
{
    for (bool colour : {false, true}) {
        SCOPED_TRACE(colour);
        RecordingCanvas c;
        const std::string comment(300, 'x');
        const PrintPageLayout layout = DrawPageFurniture(c, 0, 0, 4800, 6800, {"Case", "2026/12/18", comment}, colour);
        EXPECT_EQ(layout.print_area, (std::array<int, 4>{600, 510, 4440, 5950}));
        // The comment box's inside: (L + m, B - 2b + trunc(0.2 m), R - m, B - trunc(0.2 m)).
        const auto boxes = c.of(Drawn::box_text);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, comment);
        EXPECT_EQ(boxes[0].x1, 360 + 72);
        EXPECT_EQ(boxes[0].y1, 6630 - 680 + 14);
        EXPECT_EQ(boxes[0].x2, 4680 - 72);
        EXPECT_EQ(boxes[0].y2, 6630 - 14);
        // The logo: a square of side b - trunc(0.6 u) = 296 at
        // (trunc(L + 0.3 u), trunc(T + 0.3 u)) = (382, 192); every stroke
        // of the mark inside it, some in red when the page is in colour.
        int in_square = 0, red = 0;
        for (const Drawn& d : c.of(Drawn::line)) {
            const bool inside = d.x1 >= 382 && d.x2 >= 382 && d.x1 <= 382 + 296 && d.x2 <= 382 + 296 && d.y1 >= 192 &&
                                d.y2 >= 192 && d.y1 <= 192 + 296 && d.y2 <= 192 + 296;
            if (!inside) continue;
            ++in_square;
            if (d.colour == ui::rgb(255, 0, 0)) ++red;
        }
        EXPECT_GE(in_square, 7);
        EXPECT_EQ(red > 0, colour);
    }
    // No comment, no box.
    RecordingCanvas c;
    DrawPageFurniture(c, 0, 0, 4800, 6800, {"Case", "2026/12/18", ""}, false);
    EXPECT_TRUE(c.of(Drawn::box_text).empty());
}

// Darker than mid grey.
bool dark(const ui::Bitmap& b, int x, int y)
{
    const ui::Colour p = b.pixel(x, y);
    return ui::red_of(p) + ui::green_of(p) + ui::blue_of(p) < 3 * 128;
}

// On paper the longest comment (400 bytes, words and Japanese text) runs
// over several lines, all between the box's margins, and nothing of it
// reaches the box's right side or falls below the page's frame.
TEST(PrintPageFrame, LongCommentWrapsInsideTheBoxOnPaper)
{
    std::string comment;
    while (comment.size() < 360) comment += "Response of the frame to the recorded wave ";
    comment += "架構の応答は弾性範囲";
    comment.resize(400);
    // A page of 1200 x 1700: b = 85, L = 90, R = 1170, B = 1658 (h = 42),
    // W = 1080, m = 18; the box's inside (108, 1491, 1152, 1655).
    ui::Bitmap page(1200, 1700);
    {
        ui::DC dc(page);
        dc.set_printing(true);
        appkit::DcCanvas c(dc);
        DrawPageFurniture(c, 0, 0, 1200, 1700, {"Case", "2026/12/18", comment}, false);
    }
    const int L = 90, R = 1170, B = 1658, b = 85, m = 18;
    const int top = B - 2 * b, left = L + m, right = R - m;
    int rows = 0;
    bool in_line = false;
    for (int y = top + 2; y < B - 2; ++y) {
        bool any = false;
        for (int x = left; x < right; ++x) any = any || dark(page, x, y);
        if (any && !in_line) ++rows;
        in_line = any;
        // Between the text's right margin and the box's side: paper.
        for (int x = right; x < R - 1; ++x) ASSERT_FALSE(dark(page, x, y)) << x << ", " << y;
        for (int x = L + 2; x < left; ++x) ASSERT_FALSE(dark(page, x, y)) << x << ", " << y;
    }
    EXPECT_GE(rows, 3);
    for (int y = B + 2; y < 1700; ++y)
        for (int x = 0; x < 1200; ++x) ASSERT_FALSE(dark(page, x, y)) << x << ", " << y;
}

}  // namespace
