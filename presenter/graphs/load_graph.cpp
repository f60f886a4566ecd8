// presenter/graphs/load_graph.cpp, namespace dynview
#include "presenter/graphs/load_graph.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <span>

#include "appkit/logic/label_row.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/graphs/step_marker.h"
#include "platform/num/convert.h"

namespace dynview {
namespace {

// Samples the load programme once, paints the three factor curves against time and steps a marker
// along the first of them. PrepareLoadCurves has to succeed before more than bare axes can appear,
// as it sets the sample count, step and end time that the other methods use. Draw derives the
// origin and scales from the client size and turns the marker on; OnStep places the marker with
// those stored values, so a new size needs a new Draw first. A marker is removed by inverting it
// again at its stored time and value, and a stored time of -1 means none is on the picture.
constexpr ui::Colour AXIS = ui::rgb(0, 0, 200);
constexpr ui::Colour TEXT = ui::rgb(0, 10, 10);
constexpr ui::Colour CURVES[3] = {ui::rgb(255, 0, 0), ui::rgb(255, 255, 0), ui::rgb(0, 255, 0)};

std::string format(const char* f, double v)
{
    return graph_text(f, v);
}

}  // namespace

int CDynviewload::PrepareLoadCurves(int total, float ts, float rest, float dt, const LoadProgramme& programme)
{
    // The old state goes before the checks, so a refused or failed call leaves no curves and the
    // marker off.
    samples_.clear();
    sample_count = 0;
    max_factor = 0.0f;
    std::fill(std::begin(curve_max), std::end(curve_max), 0.0f);
    first_stage_time = ts;
    time_step = dt;
    end_time = ts + rest;
    marker_on = 0;
    // A total of 66 gives 22 samples per curve; 67 gives 22 as well, with one value unused.
    const int n = static_cast<int>(static_cast<float>(total) / 3.0f);
    if (total < 3 || n < 1 || !(dt > 0.0f) || !(end_time > 0.0f)) return 2;
    try {
        samples_.assign(static_cast<std::size_t>(total), 0.0f);
    } catch (const std::bad_alloc&) {
        samples_.clear();
        return 1;
    }
    // Set only once the memory is there, because draw_graph takes a count of 0 to mean no curves.
    sample_count = n;
    BUILD_LOAD_CURVES(samples_, sample_count, ts, dt, max_factor, curve_max, programme);
    return 0;
}

float CDynviewload::LoadFactorAt(float t) const
{
    // The D1 curve is the first third of the buffer. The smaller of the two sizes keeps the span
    // valid when nothing is prepared.
    return load_factor_at(std::span<const float>(samples_).first(std::min<std::size_t>(samples_.size(), sample_count)),
                          sample_count, time_step, t);
}

int CDynviewload::Draw(appkit::Canvas& c, int width, int height)
{
    c.fill(0, 0, width, height, LOAD_BACKGROUND);
    c.text(20, 0, format("Maximum static load factor:[%6.2f]", max_factor), appkit::graph_caption_font(),
           ui::rgb(0, 0, 0), LOAD_BACKGROUND, true);
    return draw_graph(c, width, height);
}

int CDynviewload::draw_graph(appkit::Canvas& c, int width, int height)
{
    // Set in advance and taken back by the two early returns, so the value returned at the end
    // also says whether OnStep may run.
    marker_on = 1;
    const ui::Font font = appkit::graph_label_font();
    c.pen(AXIS, 1);
    // A client area of 460 by 260 gives W = 400 and H = 100, with the origin at (40, 130) and the
    // vertical axis from 30 to 230.
    const int W = width - 60, H = num::pixel_int32(static_cast<float>(height - 60) * 0.5f);
    if (W < 1 || H < 1) {
        marker_on = 0;
        return 0;
    }
    const int x0 = 40, y0 = 30 + H;
    extent_x = W;
    extent_y = H;
    origin_x = x0;
    origin_y = y0;
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    // The axes are already drawn, so without curves they stay as the whole picture.
    const int n = sample_count;
    if (n == 0 || !(end_time > 0.0f)) {
        marker_on = 0;
        return 0;
    }
    // The end time is known to be above 0 here; 400 pixels over 20 s make 20 pixels per second.
    scale_x = static_cast<float>(W) / end_time;
    const FactorAxis axis = load_factor_axis(max_factor, false);
    // The axis top is at least 1, so this cannot divide by 0. A maximum of 1.2 gives a top of 1.5,
    // and with H = 150 a scale of 100 pixels per unit.
    scale_y = static_cast<float>(H) / axis.top;
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, TEXT, LOAD_BACKGROUND, true); };
    for (int i = 1, seconds = time_axis_seconds(end_time) + 1; i <= seconds; ++i) {
        const int x = num::pixel_int32(static_cast<float>(i) * scale_x + static_cast<float>(x0));
        label(x - 16, y0 + 2, format("%2.0f", i));
        c.line(x, y0 + H, x, y0 - H);
    }
    // When all factors are 0 the value labels and horizontal grid lines are left out, but the
    // curves are still drawn along the axis.
    if (max_factor != 0.0f) {
        label(x0 - 27, y0, format("%3.1f", 0.0));
        // The time caption takes the row at the window's foot, from 20
        // pixels in: a value label below the axis that would reach into it
        // is left out, its grid line kept.
        appkit::LabelRow below(y0, height - 20);
        for (int k = 1; k <= static_cast<int>(axis.top / axis.step); ++k) {
            const float d = static_cast<float>(k) * axis.step * scale_y;
            const int y = num::pixel_int32(static_cast<float>(y0) - d), yd = num::pixel_int32(static_cast<float>(y0) + d);
            label(x0 - 27, y, format("%3.1f", double(static_cast<float>(k) * axis.step)));
            if (below.take(yd, yd + font.height))
                label(x0 - 35, yd, format("%3.1f", double(-static_cast<float>(k) * axis.step)));
            c.line(x0, y, x0 + W, y);
            c.line(x0, yd, x0 + W, yd);
        }
    }
    label(x0 + W - 35, y0 - 16, "Sec.");
    static const char* const legend[3] = {": Load D1", ": Load D2", ": Load D3"};
    for (int k = 0; k < 3; ++k) label(x0 + W - 90, y0 - H + 10 + 16 * k, legend[k]);
    for (int k = 0; k < 3; ++k) {
        c.pen(CURVES[k], 1);
        c.line(x0 + W - 120, y0 - H + 15 + 16 * k, x0 + W - 100, y0 - H + 15 + 16 * k);
        // Curve k starts at k * n, the stride BUILD_LOAD_CURVES used when it filled the buffer.
        const float* s = samples_.data() + static_cast<std::size_t>(k) * n;
        auto y_of = [&](float v) { return num::pixel_int32(static_cast<float>(y0) - v * scale_y); };
        int px = x0, py = y_of(s[0]);
        // Stops before the last sample, which is not drawn at its own step.
        for (int j = 1; j <= n - 2; ++j) {
            const int x = num::pixel_int32(static_cast<float>(j) * time_step * scale_x + static_cast<float>(x0));
            c.line(px, py, x, y_of(s[j]));
            px = x;
            py = y_of(s[j]);
        }
        // The last sample goes at the end time; as it repeats the one before, this is a level line
        // for the factor held after the first stage.
        if (n >= 2) c.line(px, py, num::pixel_int32(scale_x * end_time + static_cast<float>(x0)), y_of(s[n - 1]));
    }
    // The repaint has wiped out the old marker, so inverting it once more would draw it instead of
    // removing it.
    marker_time = -1.0f;
    return marker_on;
}

void CDynviewload::OnStep(appkit::Canvas& c, int width, int height, float t, bool restart)
{
    if (!begin_step(c, marker_on, restart, [&] { Draw(c, width, height); })) return;
    // Built after begin_step, since the Draw handed to it renews the origin and scales.
    const MarkerPlace place{origin_x, origin_y, scale_x, scale_y};
    // The old marker has to go while its time and value are still stored; the next two assignments
    // replace them.
    if (!restart && marker_time != -1.0f) invert_marker(c, place, marker_time, marker_value);
    marker_value = LoadFactorAt(t);
    marker_time = t;
    invert_marker(c, place, t, marker_value);
    c.text(20, height - 20, format("Time:[%6.2f]sec  ", t), appkit::graph_caption_font(), ui::rgb(0, 0, 0),
           LOAD_BACKGROUND, true);
    // Switched off after the drawing, so the last marker stays visible at the end time.
    if (t >= end_time) marker_on = 0;
}

}  // namespace dynview
