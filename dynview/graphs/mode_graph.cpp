// dynview/graphs/mode_graph.cpp, namespace dynview
#include "dynview/graphs/mode_graph.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "appkit/logic/wave_graph.h"
#include "dynview/graphs/mode_numbers.h"
#include "dynview/graphs/step_marker.h"

namespace dynview {
namespace {

constexpr ui::Colour AXIS = ui::rgb(0, 0, 200);
constexpr ui::Colour TEXT = ui::rgb(255, 255, 0);
constexpr ui::Colour SERIES[3] = {ui::rgb(255, 0, 0), ui::rgb(255, 255, 0), ui::rgb(255, 255, 255)};

std::string format(const char* f, double v)
{
    return graph_text(f, v);
}

}  // namespace

int DrawPeriodGraph(appkit::Canvas& c, int width, int height, const PeriodTable& t, ModeGraphGeometry& g)
{
    const int n = t.modes();
    const int W = width - 40, H = height - 40;
    if (W < 1 || H < 1 || n == 0) return 0;
    const ui::Font font = appkit::graph_label_font();
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, TEXT, MODE_BACKGROUND, true); };
    const int x0 = 30, y0 = H + 20;
    g = ModeGraphGeometry{W, H, x0, y0, static_cast<float>(W) / static_cast<float>(n), 0.9f * static_cast<float>(H)};
    c.pen(AXIS, 1);
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0, x0, y0 - H);
    const ModeAxisTicks ticks = mode_axis_ticks(n);
    for (int k = ticks.every; k <= ticks.last; k += ticks.every) {
        const int x = static_cast<int>(static_cast<float>(k) * g.step_x + static_cast<float>(x0));
        c.line(x, y0, x, y0 - H);
        char text[16];
        std::snprintf(text, sizeof text, ticks.format, k);
        label(x - 16, y0 + 2, text);
    }
    const ModeAxis axis = mode_value_axis(t.max_period);
    if (t.max_period != 0.0f) g.scale_y = static_cast<float>(H) / axis.top;
    for (int k = 1, K = mode_value_ticks(axis, false); k <= K; ++k) {
        const int y = static_cast<int>(static_cast<float>(y0) - axis.step * g.scale_y * static_cast<float>(k));
        c.line(x0, y, x0 + W, y);
        label(x0 - 25, y, format(mode_value_format(axis.step), double(static_cast<float>(k) * axis.step)));
        label(x0 + W - 20, y, format("%3.0f", double(static_cast<float>(k) * (axis.step / axis.top) * 0.2f * 100.0f)));
    }
    label(x0 + W - 90, y0 - 16, "Mode number");
    label(x0 - 30, y0 - 16, "Sec.");
    label(x0 + W - 80, y0 - 32, "Damp.F.(%)");
    static const char* const legend[3] = {": Natural Frequency", ": Natural Period", ": Damping Factor"};
    const float scales[3] = {t.max_frequency != 0.0f ? 0.9f * static_cast<float>(H) / t.max_frequency : 0.0f,
                             g.scale_y, static_cast<float>(H) / 0.2f};
    const std::vector<float>* columns[3] = {&t.frequency, &t.period, &t.damping};
    for (int k = 0; k < 3; ++k) {
        label(x0 + W - 170, y0 - H + 16 * k, legend[k]);
        c.pen(SERIES[k], 1);
        c.line(x0 + W - 200, y0 - H + 5 + 16 * k, x0 + W - 180, y0 - H + 5 + 16 * k);
        auto point = [&](int i, int& x, int& y) {
            x = static_cast<int>(static_cast<float>(x0) + static_cast<float>(i) * g.step_x);
            y = static_cast<int>(static_cast<float>(y0) - scales[k] * (*columns[k])[static_cast<std::size_t>(i - 1)]);
        };
        int px = 0, py = 0;
        point(1, px, py);
        for (int i = 2; i <= n; ++i) {
            int x = 0, y = 0;
            point(i, x, y);
            c.line(px, py, x, y);
            px = x;
            py = y;
        }
    }
    return 1;
}

}  // namespace dynview
