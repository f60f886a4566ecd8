// dynview/graphs/mode_graph.cpp, namespace dynview
#include "dynview/graphs/mode_graph.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "appkit/logic/wave_graph.h"
#include "dynview/graphs/mode_numbers.h"
#include "dynview/graphs/step_marker.h"
#include "dynview/section/axis_range.h"

namespace dynview {
namespace {

constexpr ui::Colour AXIS = ui::rgb(0, 0, 200);
constexpr ui::Colour TEXT = ui::rgb(255, 255, 0);
// Indexed by the curve number: frequency, period, damping in the period graph and X, Y, UD in the
// participation graph.
constexpr ui::Colour SERIES[3] = {ui::rgb(255, 0, 0), ui::rgb(255, 255, 0), ui::rgb(255, 255, 255)};

std::string format(const char* f, double v)
{
    return graph_text(f, v);
}

}  // namespace

// All three curves share the horizontal scale but each has its own vertical one. A return of 0
// comes before g is assigned, so the caller's geometry then keeps its earlier values.
int DrawPeriodGraph(appkit::Canvas& c, int width, int height, const PeriodTable& t, ModeGraphGeometry& g)
{
    const int n = t.modes();
    const int W = width - 40, H = height - 40;
    if (W < 1 || H < 1 || n == 0) return 0;
    const ui::Font font = appkit::graph_label_font();
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, TEXT, MODE_BACKGROUND, true); };
    const int x0 = 30, y0 = H + 20;
    // Mode i sits i steps right of the origin, so mode n falls on the right edge and nothing is
    // plotted on the left axis. With W = 400 and 10 modes the step is 40: mode 1 is at x = 70,
    // mode 10 at x = 430. The 0.9 H stays as the vertical scale only when the largest period is
    // zero.
    g = ModeGraphGeometry{W, H, x0, y0, static_cast<float>(W) / static_cast<float>(n), 0.9f * static_cast<float>(H)};
    c.pen(AXIS, 1);
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0, x0, y0 - H);
    const ModeAxisTicks ticks = mode_axis_ticks(n);
    // The loop advances by ticks.every, which therefore has to be positive.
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
        // The damping scale reuses the period's grid lines, with 20 % at axis.top. For a step of
        // 0.5 and a top of 2.0 the first line reads 0.25 * 0.2 * 100 = 5 %.
        label(x0 + W - 20, y, format("%3.0f", double(static_cast<float>(k) * (axis.step / axis.top) * 0.2f * 100.0f)));
    }
    label(x0 + W - 90, y0 - 16, "Mode number");
    label(x0 - 30, y0 - 16, "Sec.");
    label(x0 + W - 80, y0 - 32, "Damp.F.(%)");
    static const char* const legend[3] = {": Natural Frequency", ": Natural Period", ": Damping Factor"};
    // Pixels per unit for each curve, in the order of columns and legend. Only the period scale
    // comes from the rounded axis. Damping is fixed at 0.2 for the full height: with H = 400 a
    // ratio of 0.05 rises 100 pixels, and a ratio over 0.2 goes above the plot.
    const float scales[3] = {t.max_frequency != 0.0f ? 0.9f * static_cast<float>(H) / t.max_frequency : 0.0f,
                             g.scale_y, static_cast<float>(H) / 0.2f};
    const std::vector<float>* columns[3] = {&t.frequency, &t.period, &t.damping};
    for (int k = 0; k < 3; ++k) {
        label(x0 + W - 170, y0 - H + 16 * k, legend[k]);
        c.pen(SERIES[k], 1);
        c.line(x0 + W - 200, y0 - H + 5 + 16 * k, x0 + W - 180, y0 - H + 5 + 16 * k);
        // Takes the mode number counted from 1, while the columns count from 0.
        auto point = [&](int i, int& x, int& y) {
            x = static_cast<int>(static_cast<float>(x0) + static_cast<float>(i) * g.step_x);
            y = static_cast<int>(static_cast<float>(y0) - scales[k] * (*columns[k])[static_cast<std::size_t>(i - 1)]);
        };
        // The first point only starts the polyline, so a table with a single mode shows axes and
        // legend but no curve segment.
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

namespace {

// The stem of a mode: a line up from the axis and a circle of radius 5.
void stem(appkit::Canvas& c, int x, int y0, int y)
{
    c.line(x, y0, x, y);
    c.ellipse(x - 5, y - 5, x + 5, y + 5);
}

}  // namespace

// Draws one stem per mode and direction. The horizontal axis is the mode number for x_axis 0,
// frequency for 1 and period for 2; other values return 0 with g untouched. g.step_x accordingly
// means pixels per mode, per Hz or per second, so a reader of g must know which axis was drawn.
int DrawParticipationGraph(appkit::Canvas& c, int width, int height, const ParticipationTable& t,
                           const ParticipationOptions& o, ModeGraphGeometry& g)
{
    const int n = t.modes();
    const int W = width - 40, H = height - 40;
    if (W < 1 || H < 1 || n == 0 || o.x_axis < 0 || o.x_axis > 2) return 0;
    const ui::Font font = appkit::graph_label_font();
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, TEXT, MODE_BACKGROUND, true); };
    const int x0 = 30, y0 = H + 20;
    g = ModeGraphGeometry{W, H, x0, y0, 0.0f, 0.9f * static_cast<float>(H)};
    float axis_top = 0.0f;
    if (o.x_axis == 0) {
        c.pen(AXIS, 1);
        c.line(x0, y0, x0 + W, y0);
        c.line(x0, y0, x0, y0 - H);
        g.step_x = static_cast<float>(W) / static_cast<float>(n);
        const ModeAxisTicks ticks = mode_axis_ticks(n);
        for (int k = ticks.every; k <= ticks.last; k += ticks.every) {
            const int x = static_cast<int>(static_cast<float>(k) * g.step_x + static_cast<float>(x0));
            c.line(x, y0, x, y0 - H);
            char text[16];
            std::snprintf(text, sizeof text, ticks.format, k);
            label(x - 16, y0 + 2, text);
        }
        label(x0 + W - 90, y0 - 16, "Mode number");
    } else {
        float v = o.x_axis == 1 ? t.max_frequency : t.max_period;
        // A user maximum that is zero or negative is ignored and the table's largest value stays
        // in force.
        if (o.user_max_on == 1 && o.user_max > 0.0f) v = o.user_max;
        float M = 0.0f, S = 0.0f;
        AXIS_RANGE(v, M, S);
        axis_top = M;
        g.step_x = M > 0.0f ? static_cast<float>(W) / M : 0.0f;
        // Spacing of the fine lines: a main step of 20 gives 2, a step of 5 gives 1, and a step of
        // 0.5 keeps 0.5, where the fine and main lines coincide.
        const float fine = S > 10.0f ? S / 10.0f : (S > 1.0f ? 1.0f : S);
        // The black fine lines go first so that the main lines and axes are drawn over them.
        c.pen(ui::rgb(0, 0, 0), 1);
        // The test keeps a zero step out of the division. The added 0.01 saves the last line when
        // rounding leaves the quotient just under a whole number, such as 2.9999 for 3.
        if (fine > 0.0f)
            for (int i = 1, last = static_cast<int>(M / fine + 0.01f); i <= last; ++i) {
                const int x = x0 + static_cast<int>(fine * g.step_x * static_cast<float>(i));
                c.line(x, y0, x, y0 - H);
            }
        c.pen(AXIS, 1);
        c.line(x0, y0, x0 + W, y0);
        c.line(x0, y0, x0, y0 - H);
        const char* f = S < 0.1f ? "%3.2f" : S < 1.0f ? "%3.1f" : S < 100.0f ? "%3.0f" : "%5.0f";
        if (S > 0.0f)
            for (int j = 1, last = static_cast<int>(M / S + 0.01f); j <= last; ++j) {
                const int b = static_cast<int>(S * g.step_x * static_cast<float>(j));
                c.line(x0 + b, y0, x0 + b, y0 - H);
                label(x0 + b - 15, y0 + 5, format(f, double(static_cast<float>(j) * S)));
            }
        if (o.x_axis == 1) label(x0 + W - 25, y0 - 18, "Hz");
        else label(x0 + W - 35, y0 - 18, "Sec.");
    }
    static const char* const legend[3] = {": X direction", ": Y direction", ": UD direction"};
    for (int k = 0; k < 3; ++k) label(x0 + W - 150, y0 - H + 16 * k, legend[k]);
    const ModeAxis axis = mode_value_axis(t.max_beta);
    // With a zero maximum the scale keeps the 0.9 H set above instead of being fitted to the axis.
    if (t.max_beta != 0.0f) g.scale_y = static_cast<float>(H) / axis.top;
    c.pen(AXIS, 1);
    for (int k = 1, K = mode_value_ticks(axis, false); k <= K; ++k) {
        const int y = static_cast<int>(static_cast<float>(y0) - axis.step * g.scale_y * static_cast<float>(k));
        c.line(x0, y, x0 + W, y);
        label(x0 - 25, y, format(mode_value_format(axis.step), double(static_cast<float>(k) * axis.step)));
    }
    // Modes at or below one hundredth of the largest factor get no stem: for a maximum of 2.0 the
    // limit is 0.02. If the maximum is zero, zero factors are dropped too, because the comparison
    // is strict.
    const float threshold = 0.01f * t.max_beta;
    const std::vector<float>& q = o.x_axis == 1 ? t.frequency : t.period;
    for (int k = 0; k < 3; ++k) {
        // Direction 0 draws all three series, 1 to 3 just one. The legend texts are already
        // written for all three, so the coloured sample line below shows which are really drawn.
        if (o.direction != 0 && k != o.direction - 1) continue;
        c.pen(SERIES[k], 1);
        c.line(x0 + W - 200, y0 - H + 5 + 16 * k, x0 + W - 160, y0 - H + 5 + 16 * k);
        for (int i = 1; i <= n; ++i) {
            const float v = t.beta[k][static_cast<std::size_t>(i - 1)];
            if (!(v > threshold)) continue;
            const int y = static_cast<int>(static_cast<float>(y0) - v * g.scale_y);
            if (o.x_axis == 0) {
                stem(c, static_cast<int>(static_cast<float>(i) * g.step_x + static_cast<float>(x0)), y0, y);
                continue;
            }
            const float x_value = q[static_cast<std::size_t>(i - 1)];
            // The limit is the end of the rounded axis, not the user's number, so a mode between
            // the two is still drawn.
            if (o.user_max_on == 1 && x_value > axis_top) continue;
            const int x = static_cast<int>(x_value * g.step_x + static_cast<float>(x0));
            char text[16];
            std::snprintf(text, sizeof text, "%3d", i);
            // The mode number is written at the top of the stem because the horizontal position
            // here no longer tells it.
            c.text(x - 18, y - 24, text, font, TEXT, MODE_BACKGROUND, false);
            stem(c, x, y0, y);
        }
    }
    return 1;
}

// Fills the whole given area before writing, so it has to come before anything else meant to stay
// visible there.
void DrawModeCaption(appkit::Canvas& c, int width, int height, const std::string& text)
{
    c.fill(0, 0, width, height, MODE_BACKGROUND);
    ui::Font font;
    font.height = 18;
    font.face = "Times New Roman";
    c.text(20, 0, text, font, TEXT, MODE_BACKGROUND, true);
}

std::string period_caption(float max_period)
{
    return graph_text(" Maximum natural period :[%6.3f]sec", double(max_period));
}

std::string participation_caption(float max_beta)
{
    return graph_text(" Maximum Participation factor :[%6.3f]", double(max_beta));
}

}  // namespace dynview
