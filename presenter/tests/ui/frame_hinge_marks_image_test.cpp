// The hinge marks of the structure pictures drawn into an image through the
// kit's canvas: the window layer keeps the pixels of its short wide strokes
// and writes them straight into the image, so the picture is checked pixel
// for pixel against the same picture on an image the painter draws itself.
#include <gtest/gtest.h>

#include <vector>

#include <QImage>

#include "appkit/ui/dc_canvas.h"
#include "platform/ui/dc.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/frame/pictures.h"
#include "presenter/tests/logic/frame_fixture.h"

namespace {

using namespace dynview;
using dynview::test::Fixture;

constexpr int W = 400, H = 300;

QImage hinge_picture(const FrameScene& s, QImage::Format format)
{
    QImage image(W, H, format);
    image.fill(Qt::white);
    ui::DC dc(&image);
    appkit::DcCanvas canvas(dc);
    std::vector<float> xy;
    Fixture tables;
    DrawResponseFrame(canvas, s, 2, xy, tables.tables);
    return image.convertToFormat(QImage::Format_RGB32);
}

int count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return n;
}

TEST(HingeMarksImage, SamePixelsAsThePaintersOwnStrokes)
{
    Fixture f;
    // The fixture's frame three times as large, in a larger window, so that
    // the stretches are strokes of some length: a column 90 high, a beam 120
    // wide, each position of both members marked.
    for (float& x : f.X) x *= 3.0f;
    for (float& l : f.lengths) l *= 3.0f;
    const int states[] = {1, 2, 3, 11, 12, 13, 2, 1, 3};
    int k = 0;
    for (int member = 1; member <= 2; ++member)
        for (int position = 1; position <= 5; ++position) f.states[f.at2(member, position)] = states[k++ % 9];
    f.settings.hingeDisplay = 1;
    struct Case {
        const char* name;
        int curved;
        bool print, colour;
    };
    const Case cases[] = {
        {"straight members", 0, false, false},
        {"curved members", 1, false, false},
        {"page pens in colour", 0, true, true},    // members' width + 1
        {"page pens in black", 1, true, false},   // other width + 8 and + 15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.settings.curvedMembers = c.curved;
        FrameScene s = f.scene();
        s.frame = {0, W, 0, H};
        s.print = c.print;
        s.print_in_colour = c.colour;
        const QImage kept = hinge_picture(s, QImage::Format_RGB32);
        const QImage painted = hinge_picture(s, QImage::Format_RGB888);
        EXPECT_EQ(kept, painted);
        const QRgb mark = c.print && !c.colour ? qRgb(0, 0, 0) : qRgb(255, 0, 0);
        EXPECT_GT(count(kept, mark), 40);   // the marks are there to compare
    }
}

}  // namespace
