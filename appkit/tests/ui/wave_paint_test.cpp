// The graph painted into an image: the background, the curve where the
// layout puts it, and the time marker moved by inverting pixels, so that the
// picture under its old place is restored exactly.
#include <gtest/gtest.h>

#include <QImage>

#include "appkit/ui/wave_paint.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using appkit::CDynviewwave;

TEST(WavePaint, CurveAndMarkerAtKnownPixels)
{
    // 650 x 440: x0 = 40, y0 = 220, H = 200; a wave of peak 1 at a maximum
    // of 100 gal lies on the top level, 20 pixels below the caption strip.
    CDynviewwave g;
    g.PrepareEarthquakeValues(std::vector<float>(8, 1.0f), 1, 0.5f, 100.0f);   // 4 s
    ui::Bitmap window(650, 440);
    ui::DC dc(window);
    appkit::paint_wave_buffered(g, dc);
    EXPECT_EQ(window.pixel(645, 100), ui::rgb(160, 200, 160));
    EXPECT_EQ(window.pixel(300, 20), appkit::GRAPH_CURVE);
    EXPECT_EQ(window.pixel(30, 220), ui::rgb(160, 200, 160));
    EXPECT_EQ(window.pixel(300, 220), ui::rgb(0, 0, 0));   // the time axis
    const QImage before = window.image().copy();

    // 150 pixels a second: the marker at 1 s stands at x = 190 on the curve.
    appkit::update_wave(g, dc, 1.0f, {}, {});
    const QImage marked = window.image().copy();
    EXPECT_NE(marked.pixel(192, 18), before.pixel(192, 18));
    // Moving on restores the pixels of the old place.
    appkit::update_wave(g, dc, 2.0f, {}, {});
    for (int y = 14; y <= 26; ++y)
        for (int x = 184; x <= 196; ++x) ASSERT_EQ(window.image().pixel(x, y), before.pixel(x, y)) << x << "," << y;
    EXPECT_NE(window.image().pixel(342, 18), before.pixel(342, 18));
}

TEST(WavePaint, NodeWaveGrowsByOneValuePerUpdate)
{
    CDynviewwave g;
    g.PrepareNodeWave(10, 4, 1, 1, 1.0f, 0);   // 5 points of 1 s: 120 pixels a second
    ui::Bitmap window(650, 440);
    ui::DC dc(window);
    const std::vector<float> u{2.0f, 0.0f, 0.0f};
    appkit::update_wave(g, dc, 1.0f, u, {});
    appkit::update_wave(g, dc, 2.0f, u, {});
    // Two values of 2 cm on a 2 cm top: the first segment on the top level.
    EXPECT_EQ(window.pixel(100, 20), appkit::GRAPH_CURVE);
    EXPECT_EQ(window.pixel(645, 100), ui::rgb(160, 200, 160));
}

}  // namespace
