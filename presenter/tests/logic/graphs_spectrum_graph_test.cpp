// The Fourier spectrum window's picture through a recording canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/graphs/spectrum_graph.h"
#include "presenter/graphs/spectrum_numbers.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

struct Spectrum {
    std::vector<float> values = std::vector<float>(2 * 2048, 0.0f);
    dynview::SpectrumView view(int axis, int window) const
    {
        dynview::SpectrumView v;
        v.spectrum = values;
        v.n_fft = 2048;
        v.dt = 0.01f;
        v.points = dynview::spectrum_points_shown(2048, 0.01f, 12.7f);   // 245
        v.max_amplitude = 2.5f;
        v.window_kind = window;
        v.axis_kind = axis;
        return v;
    }
};

std::vector<std::string> texts_at_x(const RecordingCanvas& c, int x)
{
    std::vector<std::string> out;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.x1 == x) out.push_back(d.text);
    return out;
}

TEST(SpectrumGraph, FrequencyAxisAndAmplitudeLabels)
{
    Spectrum s;
    s.values[10] = 2.5f;
    RecordingCanvas c;
    dynview::DrawSpectrumGraph(c, 630, 430, s.view(1, 0));
    // Amplitude 2.5: top 3 in four steps of 0.75, two decimals above 1.
    // At the window's edge: the axis 15 from it leaves 16 no room.
    EXPECT_EQ(texts_at_x(c, 0), (std::vector<std::string>{"0.75", "1.50", "2.25", "3.00"}));
    std::vector<std::string> freq;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.y1 == 410 && d.x1 > 0) freq.push_back(d.text);
    // 245 points of 1 / 20.48 Hz end near 11.96 Hz: labels every 2 Hz.
    EXPECT_EQ(freq, (std::vector<std::string>{" 2.0", " 4.0", " 6.0", " 8.0", "10.0"}));
    const auto raw = c.lines_in(ui::rgb(255, 255, 255));
    ASSERT_EQ(raw.size(), 244u);
    // The peak at harmonic 10 reaches 2.5 of 3 on a height of 400.
    EXPECT_EQ(raw[9].y2, 76);   // 410 - 333.3, truncated
    EXPECT_TRUE(c.lines_in(ui::rgb(255, 0, 0)).empty());   // no window: no smoothed curve
}

TEST(SpectrumGraph, PeriodAxisStartsAtTheFirstHarmonicInside)
{
    Spectrum s;
    RecordingCanvas c;
    dynview::DrawSpectrumGraph(c, 630, 430, s.view(0, 1));
    std::vector<std::string> periods;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.y1 == 410 && d.x1 > 0) periods.push_back(d.text);
    EXPECT_EQ(periods, (std::vector<std::string>{" 0.1", " 0.5", " 1.0", " 5.0"}));
    const auto raw = c.lines_in(ui::rgb(255, 255, 255));
    ASSERT_FALSE(raw.empty());
    // Harmonics 0..2 (40.96, 20.48, 10.24 s) lie right of 10 s: the curve
    // starts at harmonic 3.
    EXPECT_EQ(raw[0].x1, 15 + static_cast<int>(dynview::PERIOD_POSITION(20.48f, 3) * 600.0f / 2.5f));
    EXPECT_EQ(raw.size(), static_cast<std::size_t>(245 - 4));
    // The 1 s line in red, then the smoothed curve in red too.
    const auto red = c.lines_in(ui::rgb(255, 0, 0));
    ASSERT_EQ(red.size(), 1u + raw.size());
    EXPECT_EQ(red[0].x1, 15 + static_cast<int>(1.5f * 600.0f / 2.5f));
}

TEST(SpectrumGraph, ZeroSpectrumUsesOneAndAShortArrayDrawsNoCurve)
{
    Spectrum s;
    auto v = s.view(1, 0);
    v.max_amplitude = 0.0f;
    RecordingCanvas c;
    dynview::DrawSpectrumGraph(c, 630, 430, v);
    EXPECT_EQ(texts_at_x(c, 0), (std::vector<std::string>{" 0.2", " 0.4", " 0.6", " 0.8", " 1.0", " 1.2"}));
    std::vector<float> shorter(100, 1.0f);
    v.spectrum = shorter;
    RecordingCanvas d;
    dynview::DrawSpectrumGraph(d, 630, 430, v);
    EXPECT_TRUE(d.lines_in(ui::rgb(255, 255, 255)).empty());
}

}  // namespace
