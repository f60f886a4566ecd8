// presenter/graphs/mode_graph.cpp, namespace dynview
#include "presenter/graphs/mode_graph.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "appkit/logic/label_row.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/graphs/mode_numbers.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/section/axis_range.h"
#include "platform/num/convert.h"

namespace dynview {
namespace {

constexpr ui::Colour AXIS = ui::rgb(0, 0, 200);
constexpr ui::Colour TEXT = ui::rgb(255, 255, 0);
constexpr ui::Colour SERIES[3] = {ui::rgb(255, 0, 0), ui::rgb(255, 255, 0), ui::rgb(255, 255, 255)};
constexpr ui::Colour PRINT_SERIES[3] = {ui::rgb(255, 0, 0), ui::rgb(0, 100, 255), ui::rgb(0, 0, 0)};

std::string format(const char* f, double v)
{
    return graph_text(f, v);
}

// How a graph is put on its surface: the screen's yellow labels on the dark
// ground in pixel offsets, or the paper's black labels in multiples of the
// print character unit u with the page's pens. The graph itself (axes,
// scales, ticks, stems, curves) is one drawing for both.
struct Form {
    bool print = false;
    int u = 0;
    ui::Font font, value_font;
    ui::Colour axis = AXIS, text = TEXT;
    ui::Colour series[3] = {SERIES[0], SERIES[1], SERIES[2]};
    int series_width[3] = {1, 1, 1};
    ui::PenStyle series_dash[3] = {ui::PenStyle::solid, ui::PenStyle::solid, ui::PenStyle::solid};

    void label(appkit::Canvas& c, int x, int y, const std::string& s) const
    {
        c.text(x, y, s, font, text, print ? ui::WHITE : MODE_BACKGROUND, !print);
    }
    int circle() const { return print ? num::pixel_int32(0.3f * static_cast<float>(u)) : 5; }
    // A screen offset of the small axis texts in the form's units: on paper
    // scaled as a 16-pixel screen text line is to u.
    int px(int screen) const { return print ? screen * u / 16 : screen; }
};

Form screen_form()
{
    Form f;
    f.font = f.value_font = appkit::graph_label_font();
    return f;
}

// The print pens: black of widths pen 5, 4 and 3 for the three series, or
// in colour 2-pixel red, blue and black.
Form print_form(const PrintPageLayout& page)
{
    Form f;
    f.print = true;
    f.u = page.lineHeight;
    f.font = print_text_font(f.u);
    f.value_font = print_value_font(f.u);
    f.axis = ui::BLACK;
    f.text = ui::BLACK;
    const bool colour = page.printInColour == 1;
    for (int k = 0; k < 3; ++k) {
        f.series[k] = colour ? PRINT_SERIES[k] : ui::BLACK;
        f.series_width[k] = colour ? 2 : black_print_pen_width(page, 5 - k);
    }
    for (int k = 0; k < 3; ++k) f.series_dash[k] = print_series_dash(f.series, k);
    return f;
}

// The axes and the mode-number ticks with their grid lines and labels;
// the step per mode into g.
void mode_number_axis(appkit::Canvas& c, const Form& f, int n, ModeGraphGeometry& g)
{
    const int x0 = g.origin_x, y0 = g.origin_y, W = g.extent_x, H = g.extent_y;
    c.pen(f.axis, 1);
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0, x0, y0 - H);
    g.step_x = static_cast<float>(W) / static_cast<float>(n);
    const ModeAxisTicks ticks = mode_axis_ticks(n);
    const long long every = ticks.every * tick_stride(ticks.every > 0 ? ticks.last / ticks.every : 0, W);
    for (long long k = every; k <= ticks.last; k += every) {
        const int x = num::pixel_int32(static_cast<float>(k) * g.step_x + static_cast<float>(x0));
        c.line(x, y0, x, y0 - H);
        char text[16];
        std::snprintf(text, sizeof text, ticks.format, int(k));
        if (f.print) f.label(c, x - f.u, y0 + f.u, text);
        else f.label(c, x - 16, y0 + 2, text);
    }
}

// Legend line k: its text (on the screen `text_left` left of the axis's
// end) and its sample in the series pen (on the screen from `sample_left`
// to `sample_right` left of the axis's end).
// On paper the legend takes the band of PRINT_LEGEND_LINES lines above the
// plot (print_plot leaves it), so that no curve runs into it.
constexpr int PRINT_LEGEND_LINES = 5;
int print_legend_top(const ModeGraphGeometry& g, int u) { return g.origin_y - g.extent_y - PRINT_LEGEND_LINES * u; }

void legend_text(appkit::Canvas& c, const Form& f, const ModeGraphGeometry& g, int k, const char* text, int text_left)
{
    const int x0 = g.origin_x, y0 = g.origin_y, W = g.extent_x, H = g.extent_y, u = f.u;
    if (f.print) f.label(c, x0 + W - 11 * u, print_legend_top(g, u) + u * (k + 1), text);
    else f.label(c, x0 + W - text_left, y0 - H + 16 * k, text);
}

void legend_sample(appkit::Canvas& c, const Form& f, const ModeGraphGeometry& g, int k, int sample_left,
                   int sample_right)
{
    const int x0 = g.origin_x, y0 = g.origin_y, W = g.extent_x, H = g.extent_y, u = f.u;
    c.dashed_pen(f.series[k], f.series_width[k], f.series_dash[k]);
    if (f.print) {
        const int y = print_legend_top(g, u) + num::pixel_int32(static_cast<float>(u) * (static_cast<float>(k) + 1.5f));
        c.line(x0 + W - 13 * u, y, x0 + W - 12 * u, y);
    } else {
        c.line(x0 + W - sample_left, y0 - H + 5 + 16 * k, x0 + W - sample_right, y0 - H + 5 + 16 * k);
    }
}

// The printed legend's rows of the series `shown` admits, over a white box
// above the plot's top right, drawn after the curves.
void print_legend(appkit::Canvas& c, const Form& f, const ModeGraphGeometry& g, const char* const names[3],
                  const bool shown[3])
{
    const int x0 = g.origin_x, W = g.extent_x, u = f.u, top = print_legend_top(g, u);
    c.fill(x0 + W - 13 * u - u / 2, top + u / 2, x0 + W - u / 4, top + 4 * u + u / 2, ui::WHITE);
    for (int k = 0; k < 3; ++k) {
        legend_text(c, f, g, k, names[k], 0);
        if (shown[k]) legend_sample(c, f, g, k, 0, 0);
    }
}

// The titles a printed graph writes below itself: the horizontal title a u
// left of the middle, the graph's title and the vertical title.
void print_titles(appkit::Canvas& c, const Form& f, const ModeGraphGeometry& g, const char* horizontal, int a,
                  const char* title, const char* vertical)
{
    const int x0 = g.origin_x, y0 = g.origin_y, W = g.extent_x, H = g.extent_y, u = f.u;
    f.label(c, x0 + num::pixel_int32(0.5f * static_cast<float>(W)) - a * u, y0 + 3 * u, horizontal);
    f.label(c, x0 + num::pixel_int32(0.5f * static_cast<float>(W)) - 10 * u, y0 + 5 * u, title);
    c.text(x0 - 5 * u, y0 + 3 * u - num::pixel_int32(0.5f * static_cast<float>(H)), vertical, print_vertical_font(u),
           ui::BLACK, ui::WHITE, false);
}

int period_graph(appkit::Canvas& c, const Form& f, const PeriodTable& t, ModeGraphGeometry& g)
{
    const int n = t.modes();
    const int x0 = g.origin_x, y0 = g.origin_y, W = g.extent_x, H = g.extent_y, u = f.u;
    mode_number_axis(c, f, n, g);
    const ModeAxis axis = mode_value_axis(t.max_period);
    if (t.max_period != 0.0f) g.scale_y = static_cast<float>(H) / axis.top;
    c.pen(f.axis, 1);
    // On the screen the damping labels stand inside the plot's right end,
    // where the legend's three rows end too: a label beside them would
    // read as part of a legend text and is left out.
    appkit::LabelRow damping_row(y0 - H + 16 * 3, y0 + H);
    const int K = mode_value_ticks(axis, f.print);
    for (long long k = tick_stride(K, H); k <= K; k += tick_stride(K, H)) {
        const int y = num::pixel_int32(static_cast<float>(y0) - axis.step * g.scale_y * static_cast<float>(k));
        c.line(x0, y, x0 + W, y);
        const std::string value = format(mode_value_format(axis.step), double(static_cast<float>(k) * axis.step));
        const std::string damping =
            format("%3.0f", double(static_cast<float>(k) * (axis.step / axis.top) * 0.2f * 100.0f));
        f.label(c, f.print ? x0 - 3 * u : x0 - 25, y, value);
        if (f.print) f.label(c, x0 + W + num::pixel_int32(0.5f * static_cast<float>(u)), y, damping);
        else if (damping_row.take(y, y + f.font.height)) f.label(c, x0 + W - 20, y, damping);
    }
    f.label(c, x0 + W - f.px(90), y0 - f.px(16), "Mode number");
    f.label(c, x0 - f.px(30), y0 - f.px(16), "Sec.");
    f.label(c, x0 + W - f.px(80), y0 - f.px(32), "Damp.F.(%)");
    static const char* const names[3] = {": Natural Frequency", ": Natural Period", ": Damping Factor"};
    // The frequency has an axis of its own, ticked and labelled in Hz just
    // inside the plot's left edge in the frequency's colour, its top a nice
    // value above the largest frequency.
    const ModeAxis hz = mode_value_axis(t.max_frequency);
    const float hz_scale = t.max_frequency != 0.0f ? static_cast<float>(H) / hz.top : 0.0f;
    // In the frequency's colour, so that they read apart from the period's.
    const auto hz_label = [&](int x, int y, const std::string& text) {
        c.text(x, y, text, f.font, f.series[0], f.print ? ui::WHITE : MODE_BACKGROUND, !f.print);
    };
    if (hz_scale != 0.0f) {
        c.pen(f.series[0], 1);
        const int tick = f.px(6);
        const int K_hz = mode_value_ticks(hz, false);
        for (long long k = tick_stride(K_hz, H); k <= K_hz; k += tick_stride(K_hz, H)) {
            const int y = num::pixel_int32(static_cast<float>(y0) - hz.step * hz_scale * static_cast<float>(k));
            c.line(x0, y, x0 + tick, y);
            const double value = double(static_cast<float>(k) * hz.step);
            hz_label(x0 + tick + f.px(2), y, format(mode_value_format(hz.step), value));
        }
        hz_label(x0 + tick + f.px(2), y0 - f.px(16), "Hz");
        c.pen(f.axis, 1);
    }
    const float scales[3] = {hz_scale, g.scale_y, static_cast<float>(H) / 0.2f};
    const std::vector<float>* columns[3] = {&t.frequency, &t.period, &t.damping};
    // On paper a value above its axis (a damping factor past 20 %) stops
    // at the plot's edge.
    if (f.print) c.clip(x0, y0 - H, x0 + W + 1, y0 + 1);
    for (int k = 0; k < 3; ++k) {
        if (!f.print) {
            legend_text(c, f, g, k, names[k], 170);
            legend_sample(c, f, g, k, 200, 180);
        } else {
            c.dashed_pen(f.series[k], f.series_width[k], f.series_dash[k]);
        }
        auto point = [&](int i, int& x, int& y) {
            x = num::pixel_int32(static_cast<float>(x0) + static_cast<float>(i) * g.step_x);
            y = num::pixel_int32(static_cast<float>(y0) - scales[k] * (*columns[k])[static_cast<std::size_t>(i - 1)]);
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
    if (f.print) {
        c.clip_none();
        const bool all[3] = {true, true, true};
        print_legend(c, f, g, names, all);
        print_titles(c, f, g, "Mode number", 2, "Natural Period and Damping Factor of Structure", "Natural Period(sec.)");
        c.text(x0 + W + 3 * u, y0 + 3 * u - num::pixel_int32(0.5f * static_cast<float>(H)), "Damping Factor(%)",
               print_vertical_font(u), ui::BLACK, ui::WHITE, false);
    }
    return 1;
}

// The stem of a mode: a line up from the axis and a circle around its top.
void stem(appkit::Canvas& c, const Form& f, int x, int y0, int y)
{
    const int r = f.circle();
    c.line(x, y0, x, y);
    c.ellipse(x - r, y - r, x + r, y + r);
}

int participation_graph(appkit::Canvas& c, const Form& f, const ParticipationTable& t, const ParticipationOptions& o,
                        ModeGraphGeometry& g)
{
    const int n = t.modes();
    const int x0 = g.origin_x, y0 = g.origin_y, W = g.extent_x, H = g.extent_y, u = f.u;
    float axis_top = 0.0f;
    if (o.x_axis == 0) {
        mode_number_axis(c, f, n, g);
        f.label(c, x0 + W - f.px(90), y0 - f.px(16), "Mode number");
    } else {
        float v = o.x_axis == 1 ? t.max_frequency : t.max_period;
        if (o.user_max_on == 1 && o.user_max > 0.0f) v = o.user_max;
        float M = 0.0f, S = 0.0f;
        AXIS_RANGE(v, M, S);
        axis_top = M;
        g.step_x = M > 0.0f ? static_cast<float>(W) / M : 0.0f;
        const float fine = S > 10.0f ? S / 10.0f : (S > 1.0f ? 1.0f : S);
        c.pen(ui::BLACK, 1);
        if (fine > 0.0f)
            for (int i = 1, last = num::pixel_int32(M / fine + 0.01f); i <= last; ++i) {
                const int x = x0 + num::pixel_int32(fine * g.step_x * static_cast<float>(i));
                c.line(x, y0, x, y0 - H);
            }
        c.pen(f.axis, 1);
        c.line(x0, y0, x0 + W, y0);
        c.line(x0, y0, x0, y0 - H);
        const char* fmt = S < 0.1f ? "%3.2f" : S < 1.0f ? "%3.1f" : S < 100.0f ? "%3.0f" : "%5.0f";
        if (S > 0.0f)
            for (int j = 1, last = num::pixel_int32(M / S + 0.01f); j <= last; ++j) {
                const int b = num::pixel_int32(S * g.step_x * static_cast<float>(j));
                c.line(x0 + b, y0, x0 + b, y0 - H);
                const std::string text = format(fmt, double(static_cast<float>(j) * S));
                if (f.print) f.label(c, x0 + b - u, y0 + u, text);
                else f.label(c, x0 + b - 15, y0 + 5, text);
            }
        if (o.x_axis == 1) f.label(c, x0 + W - f.px(25), y0 - f.px(18), "Hz");
        else f.label(c, x0 + W - f.px(35), y0 - f.px(18), "Sec.");
    }
    static const char* const names[3] = {": X direction", ": Y direction", ": UD direction"};
    if (!f.print)
        for (int k = 0; k < 3; ++k) legend_text(c, f, g, k, names[k], 150);
    const ModeAxis axis = mode_value_axis(t.max_beta);
    if (t.max_beta != 0.0f) g.scale_y = static_cast<float>(H) / axis.top;
    c.pen(f.axis, 1);
    const int K = mode_value_ticks(axis, false);
    for (long long k = tick_stride(K, H); k <= K; k += tick_stride(K, H)) {
        const int y = num::pixel_int32(static_cast<float>(y0) - axis.step * g.scale_y * static_cast<float>(k));
        c.line(x0, y, x0 + W, y);
        // The last tick may lie above the plot's top: its label is left out
        // rather than drawn over the head above it.
        if (y < y0 - H) continue;
        f.label(c, f.print ? x0 - 3 * u : x0 - 25, y,
                format(mode_value_format(axis.step), double(static_cast<float>(k) * axis.step)));
    }
    const float threshold = 0.01f * t.max_beta;
    const std::vector<float>& q = o.x_axis == 1 ? t.frequency : t.period;
    for (int k = 0; k < 3; ++k) {
        if (o.direction != 0 && k != o.direction - 1) continue;
        if (f.print) c.dashed_pen(f.series[k], f.series_width[k], f.series_dash[k]);
        else legend_sample(c, f, g, k, 200, 160);
        for (int i = 1; i <= n; ++i) {
            const float v = t.beta[k][static_cast<std::size_t>(i - 1)];
            if (!(v > threshold)) continue;
            const int y = num::pixel_int32(static_cast<float>(y0) - v * g.scale_y);
            if (o.x_axis == 0) {
                stem(c, f, num::pixel_int32(static_cast<float>(i) * g.step_x + static_cast<float>(x0)), y0, y);
                continue;
            }
            const float x_value = q[static_cast<std::size_t>(i - 1)];
            if (o.user_max_on == 1 && x_value > axis_top) continue;
            const int x = num::pixel_int32(x_value * g.step_x + static_cast<float>(x0));
            char text[16];
            std::snprintf(text, sizeof text, "%3d", i);
            if (f.print)
                c.text(x - u, y - num::pixel_int32(1.5f * static_cast<float>(u)), text, f.value_font, ui::BLACK, ui::WHITE,
                       false);
            else c.text(x - 18, y - 24, text, f.font, TEXT, MODE_BACKGROUND, false);
            stem(c, f, x, y0, y);
        }
    }
    if (f.print) {
        const bool shown[3] = {o.direction == 0 || o.direction == 1, o.direction == 0 || o.direction == 2,
                               o.direction == 0 || o.direction == 3};
        print_legend(c, f, g, names, shown);
        static const struct { const char* horizontal; int a; const char* title; } titles[3] = {
            {"Mode number", 3, "Participation Factor for Mode Number"},
            {"Natural Frequency(Hz)", 5, "Participation Factor for Natural Frequency"},
            {"Natural Period(sec.)", 5, "Participation factor for Natural Period"}};
        const auto& tt = titles[o.x_axis];
        print_titles(c, f, g, tt.horizontal, tt.a, tt.title, "Participation factor");
    }
    return 1;
}

// The screen's plot: W = w - 40 from x0 = 30, H = h - 40 above y0 = H + 20.
bool screen_plot(int width, int height, int n, ModeGraphGeometry& g)
{
    const int W = width - 40, H = height - 40;
    if (W < 1 || H < 1 || n == 0) return false;
    g = ModeGraphGeometry{W, H, 30, H + 20, 0.0f, 0.9f * static_cast<float>(H)};
    return true;
}

// The paper's plot inside the print frame: its axis from 2u right of the
// frame's left on its bottom edge, its right end 5u inside the frame's
// right (the damping labels and their title stand there), its top the
// legend's band below the frame's top.
bool print_plot(const PrintPageLayout& page, const appkit::PrintFrame& frame, int n, ModeGraphGeometry& g)
{
    const int u = page.lineHeight;
    const int W = frame.right - frame.left - 7 * u, H = frame.bottom - frame.top - PRINT_LEGEND_LINES * u;
    if (W <= 0 || H <= 0 || n == 0) return false;
    g = ModeGraphGeometry{W, H, frame.left + 2 * u, frame.bottom, 0.0f, 0.9f * static_cast<float>(H)};
    return true;
}

}  // namespace

int DrawPeriodGraph(appkit::Canvas& c, int width, int height, const PeriodTable& t, ModeGraphGeometry& g)
{
    if (!screen_plot(width, height, t.modes(), g)) return 0;
    return period_graph(c, screen_form(), t, g);
}

int PrintPeriodGraph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame,
                     const PeriodTable& t, ModeGraphGeometry& g)
{
    if (!print_plot(page, frame, t.modes(), g)) return 0;
    return period_graph(c, print_form(page), t, g);
}

int DrawParticipationGraph(appkit::Canvas& c, int width, int height, const ParticipationTable& t,
                           const ParticipationOptions& o, ModeGraphGeometry& g)
{
    if (o.x_axis < 0 || o.x_axis > 2 || !screen_plot(width, height, t.modes(), g)) return 0;
    return participation_graph(c, screen_form(), t, o, g);
}

int PrintParticipationGraph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame,
                            const ParticipationTable& t, const ParticipationOptions& o, ModeGraphGeometry& g)
{
    if (o.x_axis < 0 || o.x_axis > 2 || !print_plot(page, frame, t.modes(), g)) return 0;
    return participation_graph(c, print_form(page), t, o, g);
}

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
