// dynview/graphs/spectrum_graph.cpp, namespace dynview
#include "dynview/graphs/spectrum_graph.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "appkit/logic/wave_graph.h"
#include "dynview/graphs/axis_ticks.h"
#include "dynview/graphs/spectrum_numbers.h"
#include "dynview/graphs/step_marker.h"
#include "dynview/section/axis_range.h"

namespace dynview {
namespace {

constexpr ui::Colour TEXT = ui::rgb(255, 255, 0);
// Periods drawn as short ticks (5 % of the height) on the period axis.
bool short_period_tick(float p)
{
    // The match is exact, so a period counts only if it is the same float as one of these
    // literals. 0.5 is not among them and gets a line of full height.
    for (float s : {0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f})
        if (p == s) return true;
    return false;
}

}  // namespace

// Plots amplitude against frequency for axis_kind 1 and against period on a logarithmic axis
// otherwise. The spectrum array holds two runs of n_fft values; the second is drawn in red over
// the first when window_kind is not 0.
void DrawSpectrumGraph(appkit::Canvas& c, int width, int height, const SpectrumView& s)
{
    c.fill(0, 0, width, height, SPECTRUM_BACKGROUND);
    const ui::Font font = appkit::graph_label_font();
    auto label = [&](int x, int y, const std::string& t) { c.text(x, y, t, font, TEXT, SPECTRUM_BACKGROUND, true); };
    auto text_of = [](const char* f, double v) { return graph_text(f, v); };
    const int x0 = 15, y0 = height - 20, W = width - 30, H = height - 30;
    const float fW = static_cast<float>(W), fH = static_cast<float>(H);
    std::vector<float> ticks(AXIS_TICKS_MAX, 0.0f);
    int count = 0, size_class = 0, decade = 0;
    // A spectrum that is zero throughout still gets an axis, built for an amplitude of 1.
    const float fallback = s.max_amplitude != 0.0f ? s.max_amplitude : 1.0f;
    AXIS_TICKS(fallback, Vec1<float>(ticks), count, s.max_amplitude, size_class, decade);
    // The last tick is the top of the axis, which needs count to be at least 1. The fallback of 1
    // keeps y_of from dividing by zero.
    const float top = ticks[static_cast<std::size_t>(count - 1)] != 0.0f ? ticks[static_cast<std::size_t>(count - 1)] : 1.0f;
    // With y0 = 310, a height of 300 and a top of 200, the value 50 lies 75 pixels up, at y = 235.
    auto y_of = [&](float v) { return static_cast<int>(static_cast<float>(y0) - v / top * fH); };
    if (const char* f = amplitude_label_format(size_class, decade))
        for (int k = 0; k < count; ++k) label(x0 - 16, y_of(ticks[static_cast<std::size_t>(k)]) - 10, text_of(f, ticks[static_cast<std::size_t>(k)]));
    c.pen(ui::GREEN, 1);
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0, x0, y0 - H);
    const float record = static_cast<float>(s.n_fft) * s.dt;
    if (s.axis_kind == 1) {
        const float end = spectrum_axis_end(s.points, s.n_fft, s.dt);
        const float step = spectrum_frequency_step(end);
        // At most ten lines are drawn. The test of end comes before the body divides by it; an end
        // of 25 with a step of 5 gives five lines, the last on the right edge.
        for (int i = 1; i <= 10 && end > 0.0f && static_cast<float>(i) * step <= end; ++i) {
            const int x = x0 + static_cast<int>(static_cast<float>(i) * step * fW / end);
            label(x - 20, y0, text_of("%4.1f", double(static_cast<float>(i) * step)));
            c.line(x, y0, x, y0 - H);
        }
        label(x0 + W - 30, y0 - 16, "Hz");
    } else {
        std::array<float, 27> pos{}, values{};
        std::array<std::int32_t, 27> labelled{};
        std::int32_t end = 0;
        LOG_PERIOD_AXIS_TABLE(pos, labelled, values, end);
        // end is the last index, not a count, and the second test keeps it inside the 27 entries.
        for (int i = 0; i <= end && i < 27; ++i) {
            // Table position 2.5 is the full width. x_of divides by the same 2.5, and the two must
            // agree or the curve shifts against the grid.
            const int x = x0 + static_cast<int>(pos[static_cast<std::size_t>(i)] * fW / 2.5f);
            const float p = values[static_cast<std::size_t>(i)];
            const int length = short_period_tick(p) ? static_cast<int>(0.05f * fH) : H;
            c.pen(p == 1.0f ? ui::RED : ui::GREEN, 1);
            c.line(x, y0, x, y0 - length);
            if (labelled[static_cast<std::size_t>(i)] == 1 && p < 10.0f) label(x - 20, y0, text_of("%4.1f", p));
        }
        label(x0 + W - 30, y0 - 16, "sec");
    }
    // The period loop changes the pen for each line, so green is selected again here.
    c.pen(ui::GREEN, 1);
    for (int k = 0; k < count; ++k) {
        const int y = y_of(ticks[static_cast<std::size_t>(k)]);
        c.line(x0, y, x0 + W, y);
    }
    // Both halves must be there: a shorter array draws no curve.
    const bool whole = s.n_fft > 0 && s.spectrum.size() >= 2 * static_cast<std::size_t>(s.n_fft);
    // Capping at n_fft keeps the first curve out of the second half and the second inside 2 *
    // n_fft. F = 0 leaves the curve loop without a pass, so x_of never divides by it.
    const int F = whole ? std::min(s.points, s.n_fft) : 0;
    const int first = s.axis_kind == 1 ? 0 : spectrum_first_period_point(record, F);
    auto x_of = [&](int j) {
        if (s.axis_kind == 1) return x0 + static_cast<int>(static_cast<float>(j) * fW / static_cast<float>(F));
        return x0 + static_cast<int>(PERIOD_POSITION(record, j) * fW / 2.5f);
    };
    for (int curve = 0; curve < (s.window_kind != 0 ? 2 : 1); ++curve) {
        c.pen(curve == 0 ? ui::WHITE : ui::RED, 1);
        const std::size_t base = curve == 0 ? 0 : static_cast<std::size_t>(s.n_fft);
        // Each pass joins point j - 1 to point j, hence the start one past the first point.
        for (int j = first + 1; j < F; ++j)
            c.line(x_of(j - 1), y_of(s.spectrum[base + static_cast<std::size_t>(j - 1)]), x_of(j),
                   y_of(s.spectrum[base + static_cast<std::size_t>(j)]));
    }
}

}  // namespace dynview
