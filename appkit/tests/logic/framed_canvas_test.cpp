// A picture of a client area put into a frame: one scale, the frame's top
// left as origin, text heights scaled, pen widths kept.
#include <gtest/gtest.h>

#include "appkit/logic/framed_canvas.h"
#include "appkit/tests/logic/recording_canvas.h"

namespace {

using appkit::test::Drawn;

TEST(FramedCanvas, MapsThePictureWithOneScaleFromTheFramesCorner)
{
    struct Case {
        int width, height;   // the picture
        float scale;         // min(400 / width, 300 / height)
    } cases[] = {{200, 100, 2.0f}, {100, 150, 2.0f}, {800, 300, 0.5f}};
    for (const Case& k : cases) {
        appkit::test::RecordingCanvas paper;
        appkit::FramedCanvas c(paper, 50, 20, 450, 320, k.width, k.height);
        EXPECT_FLOAT_EQ(c.scale(), k.scale);
        c.pen(ui::rgb(1, 2, 3), 2);
        c.line(0, 0, k.width, k.height);
        ui::Font f;
        f.height = 16;
        c.text(10, 20, "T", f, 0, 0, false);
        ASSERT_EQ(paper.items.size(), 2u);
        const Drawn& l = paper.items[0];
        EXPECT_EQ(l.x1, 50);
        EXPECT_EQ(l.y1, 20);
        EXPECT_EQ(l.x2, 50 + int(k.width * k.scale));
        EXPECT_EQ(l.y2, 20 + int(k.height * k.scale));
        EXPECT_EQ(l.width, 2);
        EXPECT_EQ(paper.items[1].x1, 50 + int(10 * k.scale));
        EXPECT_EQ(paper.items[1].y1, 20 + int(20 * k.scale));
        // A clip and a box of text map as the picture does, corner to corner.
        c.clip(0, 0, k.width, k.height);
        c.text_box(10, 20, 60, 80, "T", f, 0);
        c.clip_none();
        ASSERT_EQ(paper.items.size(), 5u);
        const Drawn& clip = paper.items[2];
        EXPECT_EQ(clip.kind, Drawn::clip);
        EXPECT_EQ(clip.x1, 50);
        EXPECT_EQ(clip.y1, 20);
        EXPECT_EQ(clip.x2, 50 + int(k.width * k.scale));
        EXPECT_EQ(clip.y2, 20 + int(k.height * k.scale));
        const Drawn& box = paper.items[3];
        EXPECT_EQ(box.kind, Drawn::box_text);
        EXPECT_EQ(box.x1, 50 + int(10 * k.scale));
        EXPECT_EQ(box.y2, 20 + int(80 * k.scale));
        EXPECT_EQ(paper.items[4].kind, Drawn::unclip);
    }
}

TEST(FramedCanvas, AnEmptyPictureKeepsScaleOne)
{
    appkit::test::RecordingCanvas paper;
    appkit::FramedCanvas c(paper, 5, 5, 100, 100, 0, 10);
    EXPECT_FLOAT_EQ(c.scale(), 1.0f);
}

}  // namespace
