// presenter/graphs/spectrum_graph.cpp, namespace dynview
#include "presenter/graphs/spectrum_graph.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "appkit/logic/wave_graph.h"
#include "presenter/graphs/axis_ticks.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/spectrum_numbers.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/section/axis_range.h"

namespace dynview {
namespace {

// One routine, spectrum_graph, draws the spectrum for both screen and paper. The two entry points
// differ in the Form they fill with origin, extents, font and pens, and in the background, which
// the screen one fills first. The amplitude ticks are worked out before anything is drawn, because
// the last tick sets the vertical scale of labels, grid and curves alike. The horizontal axis
// follows, then the grid, and the curves come last so that they lie on top. No state is kept
// between calls.
constexpr ui::Colour TEXT = ui::rgb(255, 255, 0);
// Periods drawn as short ticks (5 % of the height) on the period axis.
bool short_period_tick(float p)
{
    // The comparison is exact, so a period counts as short only if it is the very float of one of
    // these literals; a value that differs by rounding gets a full-height line.
    for (float s : {0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f})
        if (p == s) return true;
    return false;
}

}  // namespace

namespace {

constexpr ui::Colour PRINT_BLUE = ui::rgb(0, 100, 255);

// Where the graph goes and how it looks: the screen's green axes and
// yellow labels on the dark ground, or the paper's black pens and labels
// in multiples of the print character unit u.
struct Form {
    // The defaults are the screen's look: DrawSpectrumGraph sets only the font and geometry, while
    // PrintSpectrumGraph replaces colours and widths too. On the screen u stays 0, and the offsets
    // built on it are used in the print branches alone.
    bool print = false;
    int u = 0;
    int x0 = 0, y0 = 0, W = 0, H = 0;
    ui::Font font;
    ui::Colour axis = ui::GREEN, one_second = ui::RED, text = TEXT;
    int axis_width = 1;
    // In both arrays index 0 is the raw curve and index 1 the smoothed one.
    ui::Colour curve[2] = {ui::WHITE, ui::RED};
    int curve_width[2] = {1, 1};
    void label(appkit::Canvas& c, int x, int y, const std::string& t) const
    {
        c.text(x, y, t, font, text, print ? ui::WHITE : SPECTRUM_BACKGROUND, !print);
    }
};

void spectrum_graph(appkit::Canvas& c, const Form& f, const SpectrumView& s)
{
    auto text_of = [](const char* fmt, double v) { return graph_text(fmt, v); };
    const int x0 = f.x0, y0 = f.y0, W = f.W, H = f.H, u = f.u;
    const float fW = static_cast<float>(W), fH = static_cast<float>(H);
    std::vector<float> ticks(AXIS_TICKS_MAX, 0.0f);
    int count = 0, size_class = 0, decade = 0;
    const float fallback = s.max_amplitude != 0.0f ? s.max_amplitude : 1.0f;
    AXIS_TICKS(fallback, Vec1<float>(ticks), count, s.max_amplitude, size_class, decade);
    // Values are scaled by the last tick rather than by the largest amplitude, which puts that
    // tick exactly H above the origin. This needs a count of at least 1 from AXIS_TICKS; a last
    // tick of 0 becomes 1 so that y_of can divide by it.
    const float top = ticks[static_cast<std::size_t>(count - 1)] != 0.0f ? ticks[static_cast<std::size_t>(count - 1)] : 1.0f;
    auto y_of = [&](float v) { return graph_pixel(static_cast<float>(y0) - v / top * fH); };
    // Without a format the labels are left out, but the grid lines further down are still drawn.
    if (const char* fmt = amplitude_label_format(size_class, decade))
        for (int k = 0; k < count; ++k) {
            const float v = ticks[static_cast<std::size_t>(k)];
            if (f.print) f.label(c, x0 - 4 * u, y_of(v), text_of(fmt, v));
            // On the screen the label starts at the window's edge at the
            // least, so that none is cut by it.
            else f.label(c, std::max(0, x0 - 16), std::max(0, y_of(v) - 10), text_of(fmt, v));
        }
    c.pen(f.axis, f.axis_width);
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0, x0, y0 - H);
    auto tick_label = [&](int x, const std::string& t) {
        if (f.print) f.label(c, x - u, y0 + u, t);
        else f.label(c, x - 20, y0, t);
    };
    const float record = static_cast<float>(s.n_fft) * s.dt;
    // For example, 256 points of a 1024-point transform at 0.01 s end the axis at 25 Hz. The step
    // is then 3 Hz, so the loop stops after eight lines, at 24 Hz, and with W = 600 the first
    // stands 72 pixels from the origin. The end > 0 test comes before the division in the body, so
    // an empty transform gets no ticks.
    if (s.axis_kind == 1) {
        const float end = spectrum_axis_end(s.points, s.n_fft, s.dt);
        const float step = spectrum_frequency_step(end);
        for (int i = 1; i <= 10 && end > 0.0f && static_cast<float>(i) * step <= end; ++i) {
            const int x = x0 + graph_pixel(static_cast<float>(i) * step * fW / end);
            tick_label(x, text_of("%4.1f", double(static_cast<float>(i) * step)));
            c.line(x, y0, x, y0 - H);
        }
        if (!f.print) f.label(c, x0 + W - 30, y0 - 16, "Hz");
    } else {
        std::array<float, 27> pos{}, values{};
        std::array<std::int32_t, 27> labelled{};
        std::int32_t end = 0;
        LOG_PERIOD_AXIS_TABLE(pos, labelled, values, end);
        // The table's end is an inclusive index; the second bound keeps the loop within the 27
        // entries.
        for (int i = 0; i <= end && i < 27; ++i) {
            const int x = x0 + static_cast<int>(pos[static_cast<std::size_t>(i)] * fW / 2.5f);
            const float p = values[static_cast<std::size_t>(i)];
            const int length = short_period_tick(p) ? static_cast<int>(0.05f * fH) : H;
            c.pen(p == 1.0f ? f.one_second : f.axis, f.axis_width);
            c.line(x, y0, x, y0 - length);
            // The label at 10 s and beyond is dropped, though its line is drawn.
            if (labelled[static_cast<std::size_t>(i)] == 1 && p < 10.0f) tick_label(x, text_of("%4.1f", p));
        }
        if (!f.print) f.label(c, x0 + W - 30, y0 - 16, "sec");
    }
    // The period loop changes pens for the 1 s line, so the axis pen is selected again before the
    // grid.
    c.pen(f.axis, f.axis_width);
    for (int k = 0; k < count; ++k) {
        const int y = y_of(ticks[static_cast<std::size_t>(k)]);
        c.line(x0, y, x0 + W, y);
    }
    if (f.print) {
        const int mid = x0 + static_cast<int>(0.5f * fW);
        if (s.axis_kind == 1) f.label(c, mid - 3 * u, y0 + static_cast<int>(2.5f * static_cast<float>(u)), "Frequency(Hz)");
        else f.label(c, mid - 5 * u, y0 + static_cast<int>(2.5f * static_cast<float>(u)), "Natural period(sec.)");
        f.label(c, mid - 4 * u, y0 + 4 * u, "Fourier Spectrum");
        c.text(x0 - 6 * u, y0 - static_cast<int>(0.5f * fH) + 3 * u, "Fourier coefficient", print_vertical_font(u), ui::BLACK,
               ui::WHITE, false);
    }
    // Both halves must be there: a shorter array draws no curve.
    const bool whole = s.n_fft > 0 && s.spectrum.size() >= 2 * static_cast<std::size_t>(s.n_fft);
    // Capping at n_fft keeps the raw curve out of the smoothed half and the smoothed curve inside
    // the array. With F = 0 neither curve has a segment.
    const int F = whole ? std::min(s.points, s.n_fft) : 0;
    // On the period axis the leading harmonics, whose periods exceed 10 s, are skipped; they would
    // fall right of the axis end.
    const int first = s.axis_kind == 1 ? 0 : spectrum_first_period_point(record, F);
    auto x_of = [&](int j) {
        // Harmonic j lies at j / (N dt) Hz and the axis ends at points / (N dt) Hz, so j * W / F
        // agrees with the tick positions while points does not exceed n_fft. The division by F is
        // reached only from the curve loop, where F is at least 2.
        if (s.axis_kind == 1) return x0 + graph_pixel(static_cast<float>(j) * fW / static_cast<float>(F));
        // The period shrinks as j grows, so this curve runs from right to left. A period of 1 s
        // has position 1.5 and stands at 0.6 W.
        return x0 + graph_pixel(PERIOD_POSITION(record, j) * fW / 2.5f);
    };
    for (int curve = 0; curve < (s.window_kind != 0 ? 2 : 1); ++curve) {
        if (f.print) print_series_pen(c, f.curve, curve, f.curve_width[curve]);
        else c.pen(f.curve[curve], f.curve_width[curve]);
        const std::size_t base = curve == 0 ? 0 : static_cast<std::size_t>(s.n_fft);
        // Each pass joins a point to the one before it, so a single visible point draws nothing.
        for (int j = first + 1; j < F; ++j)
            c.line(x_of(j - 1), y_of(s.spectrum[base + static_cast<std::size_t>(j - 1)]), x_of(j),
                   y_of(s.spectrum[base + static_cast<std::size_t>(j)]));
    }
}

}  // namespace

void DrawSpectrumGraph(appkit::Canvas& c, int width, int height, const SpectrumView& s)
{
    c.fill(0, 0, width, height, SPECTRUM_BACKGROUND);
    Form f;
    f.font = appkit::graph_label_font();
    // In an 800 x 600 window the origin is (15, 580), W is 770 and H is 570. The top tick is then
    // at y = 10, and 20 pixels remain under the axis for the tick labels.
    f.x0 = 15, f.y0 = height - 20, f.W = width - 30, f.H = height - 30;
    spectrum_graph(c, f, s);
}

void PrintSpectrumGraph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame,
                        const SpectrumView& s)
{
    Form f;
    f.print = true;
    // The font and the print offsets are multiples of this unit, so it is set before them.
    f.u = page.lineHeight;
    f.font = print_text_font(f.u);
    f.x0 = frame.left + 2 * f.u, f.y0 = frame.bottom;
    f.W = frame.right - frame.left, f.H = frame.bottom - frame.top;
    f.axis = f.one_second = f.text = ui::BLACK;
    f.axis_width = black_print_pen_width(page, 1);
    const bool colour = page.printInColour == 1;
    f.curve[0] = colour ? PRINT_BLUE : ui::BLACK;
    f.curve[1] = colour ? ui::RED : ui::BLACK;
    f.curve_width[0] = colour ? 2 : black_print_pen_width(page, 3);
    f.curve_width[1] = colour ? 2 : black_print_pen_width(page, 5);
    spectrum_graph(c, f, s);
}

}  // namespace dynview
