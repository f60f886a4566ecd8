// presenter/graphs/graph_prints.cpp, namespace dynview
#include "presenter/graphs/graph_prints.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "presenter/graphs/load_curves.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/graphs/story_shear.h"
#include "presenter/section/axis_range.h"
#include "platform/num/convert.h"

namespace dynview {
namespace {

// Builds the page texts and draws the graphs for printed wave, energy, static-load and story-shear
// graphs, and paints the energy graph and its moving marker on the screen. A drawing function
// turns the frame or window size into an extent, an origin and two scales, stores them in the
// graph object, draws axes and grid, then draws the curves with the same scales. The energy marker
// later finds its place from that stored geometry, so a picture must have been drawn before the
// marker is stepped. marker_time is set to -1 after drawing to say that no marker is on the
// picture yet. Energy on screen and on paper goes through one shared routine, which gets its
// label, legend and pen differences as callbacks.
constexpr ui::Colour PRINT_BLUE = ui::rgb(0, 0, 220);

// The energy curves' pens, the same on the screen and on paper.
constexpr ui::Colour ENERGY_COLOURS[6] = {ui::RED, ui::rgb(0, 100, 255), ui::rgb(0, 0, 255), ui::BLACK, ui::BLACK, ui::RED};
constexpr int ENERGY_WIDTHS[6] = {1, 2, 1, 2, 1, 2};

// Half of a length in whole pixels, mostly used to shift text by half a character or to find the
// middle of an axis: u = 40 gives 20.
int half(int u)
{
    return num::pixel_int32(0.5f * static_cast<float>(u));
}

// Uses whatever pen is current, so the caller must have chosen it first.
void frame_box(appkit::Canvas& c, int l, int t, int r, int b)
{
    c.line(l, t, r, t);
    c.line(r, t, r, b);
    c.line(r, b, l, b);
    c.line(l, b, l, t);
}

// Value labels and grid lines of ±k S up to M about y0 (the negative half
// only when `both`); returns pixels per unit.
float value_axis(appkit::Canvas& c, int x0, int y0, int W, int H, float maximum, bool both,
                 const std::function<void(int y, const std::string&)>& label)
{
    float top = 0.0f, step = 0.0f;
    AXIS_RANGE(maximum, top, step);
    const float scale = static_cast<float>(H) / top;
    const char* f = axis_label_format(step, "%5.0f");
    for (int k = 1, K = axis_tick_count(top, step); k <= K; ++k) {
        // The offset is computed afresh from k instead of adding up a rounded step, so rounding
        // errors do not accumulate. With 33.4 pixels per step the third line lies at 100, not at 3
        // * 33 = 99. The same offset serves the positive and negative lines, which keeps them
        // symmetric about y0.
        const int o = num::pixel_int32(step * scale * static_cast<float>(k));
        label(y0 - o, graph_text(f, double(static_cast<float>(k) * step)));
        c.line(x0, y0 - o, x0 + W, y0 - o);
        if (!both) continue;
        label(y0 + o, graph_text(f, double(-static_cast<float>(k) * step)));
        c.line(x0, y0 + o, x0 + W, y0 + o);
    }
    return scale;
}

// The curve of n points of g's, point i at g.point_x(i, p) from x0.
void polyline(appkit::Canvas& c, const CDynviewwave& g, const float* v, int n, int x0, int y0, float p, float scale)
{
    // Must come before v[0] is read, since an empty curve has no first point.
    if (n < 1) return;
    int px = num::pixel_int32(g.point_x(0, p) + static_cast<float>(x0)), py = y0 - num::pixel_int32(v[0] * scale);
    // A curve that starts at rest gets an extra segment from the origin to its first point;
    // otherwise the line begins at the first point itself.
    if (g.starts_at_rest()) c.line(x0, y0, px, py);
    for (int i = 1; i < n; ++i) {
        const int x = num::pixel_int32(g.point_x(i, p) + static_cast<float>(x0));
        const int y = num::pixel_int32(static_cast<float>(y0) - v[i] * scale);
        c.line(px, py, x, y);
        px = x;
        py = y;
    }
}

// Texts and their placement for one kind of wave, with the offsets counted in character units u.
// The graph's caption starts a units left of the middle of the time axis, and the vertical unit
// text starts b units below the zero line. A null unit means that no unit text is drawn.
struct WaveTitles {
    const char* page;
    const char* graph;
    int a;
    const char* unit;
    int b;
};

WaveTitles wave_titles(const CDynviewwave& g)
{
    // An item_part of -1 marks an earthquake wave rather than a node's wave. It is tested before
    // the switch, where quantity is read as the kind of node response.
    if (g.item_part == -1)
        return g.quantity == 5 ? WaveTitles{"Displacement of Earthquake ", "Displacement of Earthquake", 5,
                                            "Displacement(cm)", 3}
                               : WaveTitles{"Acceleration of Earthquake ", "Acceleration of Earthquake", 6,
                                            "Acceleration(gal)", 4};
    switch (g.quantity) {
    case 0: return {"Displacement of Node", "Displacement Wave of Node", 6, "Displacement(cm)", 4};
    case 1: return {"Velocity of Node", "Velocity Wave of Node", 5, "Velocity(kine)", 3};
    case 2:
        return {"Relative Acceleration of Node", "Relative Acceleration Wave of Node", 9,
                "Relative Acceleration(gal)", 5};
    case 3:
        return {"Absolute Acceleration of Node", "Absolute Acceleration Wave of Node", 9,
                "Absolute Acceleration(gal)", 5};
    // Any other quantity is taken as a mode magnification, which has no unit. The null pointer
    // makes PrintWaveGraph leave out the vertical text, so b is not used.
    default: return {"Mode magnification", "Mode magnification Wave", 6, nullptr, 0};
    }
}

}  // namespace


// ---- waves

std::string WavePrintTitle(const CDynviewwave& g)
{
    return wave_titles(g).page;
}

// Picks the lines by kind in a fixed order: mode magnification first, then earthquake, then node
// response. The first two return early because they have no node or freedom number to show.
PrintLines WavePrintLines(const CDynviewwave& g)
{
    PrintLines lines;
    const double m = g.max_value;
    // For a mode the item is the mode number, and the maximum is printed from max_value, while the
    // other kinds print signed_max().
    if (g.quantity == 4) {
        lines.emplace_back("Mode number", graph_text(": %5d", g.item));
        lines.emplace_back("Maximum Mode magnification", graph_text(": %6.1f", m));
        return lines;
    }
    if (g.item_part == -1) {
        static const char* const d[3] = {": X ", ": Y ", ": Z "};
        // Items 1, 2 and 3 are the directions X, Y and Z. The range test guards the array index;
        // any other item leaves the direction text empty.
        lines.emplace_back("Direction of Earthquake", g.item >= 1 && g.item <= 3 ? d[g.item - 1] : "");
        const double s = g.signed_max();
        if (g.quantity == 5) lines.emplace_back("Maximum Displacement", graph_text(": %6.1f cm ", s));
        else lines.emplace_back("Maximum Acceleration", graph_text(": %6.1f gal", s));
        return lines;
    }
    lines.emplace_back("Node number", graph_text(": %5d", g.item));
    lines.emplace_back("Freedom number", graph_text(": %5d", g.item_part));
    const double s = g.signed_max();
    switch (g.quantity) {
    case 0: lines.emplace_back("Maximum Displacement", graph_text(": %6.1f cm ", s)); break;
    case 1: lines.emplace_back("Maximum Velocity", graph_text(": %6.1f kine ", s)); break;
    case 2: lines.emplace_back("Maximum Relative Acceleration", graph_text(": %6.1f gal ", s)); break;
    default: lines.emplace_back("Maximum Absolute Acceleration", graph_text(": %6.1f gal ", s)); break;
    }
    return lines;
}

// Draws in the order frame, time grid, value grid, captions and curve, so the curve lies on top of
// the grid. Returns marker_on: 1 when the graph was drawn, 0 when the frame has no room or there
// are no points.
int PrintWaveGraph(appkit::Canvas& c, CDynviewwave& g, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    const int u = page.lineHeight;
    const bool colour = page.printInColour == 1;
    const ui::Colour axis_colour = colour ? PRINT_BLUE : ui::BLACK;
    const int axis_width = colour ? 1 : black_print_pen_width(page, 1);
    const ui::Font font = print_text_font(u);
    g.marker_on = 1;
    c.pen(axis_colour, axis_width);
    const int W = frame.right - frame.left;
    const int H = num::pixel_int32(0.5f * static_cast<float>(frame.bottom - frame.top));
    // Takes the smaller of the two counts, so that the curve is not read past its end if it holds
    // fewer values than point_count says.
    const int n = std::min<int>(g.point_count, static_cast<int>(g.curve().size()));
    if (W < 1 || H < 1 || n == 0) {
        g.marker_on = 0;
        return 0;
    }
    const int x0 = frame.left + 2 * u;
    // The zero line lies half the frame height below the top, and the plot reaches H both ways. A
    // frame from 100 to 1100 gives H = 500, y0 = 600 and a plot that again spans 100 to 1100.
    const int y0 = frame.top + num::pixel_int32(0.5f * static_cast<float>(frame.bottom - frame.top));
    g.extent_x = W;
    g.extent_y = H;
    g.origin_x = x0;
    g.origin_y = y0;
    auto text = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, ui::WHITE, false); };
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    frame_box(c, x0, y0 - H, x0 + W, y0 + H);
    // Pixels per point, from which the next step makes pixels per second. With W = 1000,
    // inv_point_count = 0.002 and inv_time_step = 50, p is 2 and scale_x is 100. The curve is
    // placed with p, the time grid with scale_x.
    const float p = static_cast<float>(W) * g.inv_point_count;
    g.scale_x = p * g.inv_time_step;
    time_axis(c, x0, y0, H, H, g.duration, g.scale_x, u / 2,
              [&](int x, const std::string& s) { text(x - u, y0 + half(u), s); });
    const float per_unit =
        value_axis(c, x0, y0, W, H, g.max_value, true, [&](int y, const std::string& s) { text(x0 - 3 * u, y, s); });
    const WaveTitles t = wave_titles(g);
    text(x0 - 2 * u + half(W), y0 + H + num::pixel_int32(1.5f * static_cast<float>(u)), "Time(sec.)");
    text(x0 - t.a * u + half(W), y0 + H + 3 * u, t.graph);
    if (t.unit) c.text(x0 - 5 * u, y0 + t.b * u, t.unit, print_vertical_font(u), ui::BLACK, ui::WHITE, false);
    // The wave's values are fractions of max_value, while value_axis returns pixels per real unit,
    // so the two are multiplied. With 5 pixels per unit and a maximum of 80, scale_y is 400, and a
    // stored 0.5 is drawn 200 pixels up, at the axis value 40.
    g.scale_y = per_unit * g.max_value;
    // In colour the curve is the red curve pen, one wider than the other
    // graphs' line width, so that it stands out from the thin blue grid.
    c.pen(colour ? ui::RED : ui::BLACK, colour ? page.otherLineWidth + 1 : black_print_pen_width(page, 2));
    polyline(c, g, g.curve().data(), n, x0, y0, p, g.scale_y);
    g.marker_time = -1.0f;
    return g.marker_on;
}

// ---- energy

namespace {

// The plot of the energy graph: positive half only or both halves.
struct EnergyPlot {
    int x0, y0, W, H;
    bool positive_only;
    int char_width;   // of the time labels
};

// Axes, grid, labels and the shown curves with their legend; the legend's
// place is the caller's (screen or paper). On paper the curves that share a
// colour (the two red, the two black) are dashed apart.
void energy_graph(appkit::Canvas& c, CDynviewwave& g, const EnergyPlot& e, float p, bool print,
                  const std::function<void(int x, const std::string&)>& time_label,
                  const std::function<void(int y, const std::string&)>& value_label,
                  const std::function<void(int j, int i)>& legend, const std::function<void()>& grid_pen)
{
    // The callers draw the main axes before this call, possibly with a wider pen, so the grid's
    // pen has to be set again here.
    grid_pen();
    time_axis(c, e.x0, e.y0, e.H, e.positive_only ? 0 : e.H, g.duration, g.scale_x, e.char_width, time_label);
    const float scale = value_axis(c, e.x0, e.y0, e.W, e.H, g.max_value, !e.positive_only, value_label);
    // Energy values are stored in real units, so the axis scale is used as it is, without the
    // factor max_value that the wave graph needs.
    g.scale_y = scale;
    // The six curves lie one after another in a single array, and n is both the length and the
    // stride of a curve. With n = 500, the curve i = 2 starts at value 1000.
    const int n = std::min<int>(g.point_count, static_cast<int>(g.curve().size() / 6));
    int j = 0;
    for (int i = 0; i < 6; ++i) {
        // Here j counts the shown curves and i names the curve. If curves 0 and 4 are shown, they
        // take the legend places 0 and 1 but keep the labels 1 and 5, so the legend has no gaps.
        if (g.energy_shown[i] != 1) continue;
        if (print) print_series_pen(c, ENERGY_COLOURS, i, ENERGY_WIDTHS[i]);
        else c.pen(ENERGY_COLOURS[i], ENERGY_WIDTHS[i]);
        // Must follow the choice of pen, because the legend's sample line is drawn with the pen of
        // its curve.
        legend(j, i);
        polyline(c, g, g.curve().data() + static_cast<std::size_t>(i) * n, n, e.x0, e.y0, p, scale);
        ++j;
    }
    g.marker_time = -1.0f;
}

}  // namespace

void DrawEnergyHistory(appkit::Canvas& c, CDynviewwave& g, int width, int height)
{
    c.fill(0, 0, width, height, WAVE_BACKGROUND);
    // Six significant digits, as the results hold them: a four-decimal
    // fixed field would show digits a single-precision energy does not have.
    c.text(20, 0, graph_text(" Maximum energy:[%.6g] ", double(g.max_value)), appkit::graph_caption_font(), ui::BLACK,
           WAVE_BACKGROUND, true);
    g.marker_on = 1;
    c.pen(ui::BLACK, 1);
    const int W = width - 50;
    // Half the height left after the margins, doubled below if only the positive half is shown. A
    // window 460 high gives H = 200 and y0 = 230, a plot from 30 to 430; positive only, it gives H
    // = 400 and y0 = 420, a plot from 20 to 420.
    int H = (height - 60) / 2;
    if (W < 1 || H < 1 || g.point_count == 0 || g.curve().empty()) {
        // With the marker off, StepMarkerEnergy returns at once and does not use geometry that
        // this paint did not set.
        g.marker_on = 0;
        return;
    }
    const ui::Font font = appkit::graph_label_font();
    const bool positive = g.energy_shown[9] == 1;
    if (positive) H *= 2;
    const int x0 = 40, y0 = positive ? 20 + H : 30 + H;
    g.extent_x = W;
    g.extent_y = H;
    g.origin_x = x0;
    g.origin_y = y0;
    const float p = static_cast<float>(W) * g.inv_point_count;
    g.scale_x = p * g.inv_time_step;
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, positive ? y0 : y0 + H, x0, y0 - H);
    auto text = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, WAVE_BACKGROUND, true); };
    energy_graph(
        c, g, {x0, y0, W, H, positive, 8}, p, false, [&](int x, const std::string& s) { text(x - 16, y0 + 2, s); },
        [&](int y, const std::string& s) { text(x0 - 35, y, s); },
        [&](int j, int i) {
            c.line(x0 + 50 * j + 20, 40, x0 + 50 * j + 30, 40);
            text(x0 + 50 * j + 35, 32, graph_text(" :%d", i + 1));
        },
        [&] { c.pen(ui::BLACK, 1); });
}

void StepMarkerEnergy(appkit::Canvas& c, CDynviewwave& g, int width, int height, float t)
{
    (void)width;
    // Nothing to move when the last drawing failed or the marker has already reached the end of
    // the time axis.
    if (g.marker_on == 0) return;
    marker_pen(c);
    const MarkerPlace place{g.origin_x, g.origin_y, g.scale_x, g.scale_y};
    // The old marker is inverted a second time at its stored place to take it off the picture.
    // This has to happen before marker_x and marker_time are overwritten, or the old place would
    // be lost. A marker_time of -1 means there is none to remove.
    if (g.marker_time != -1.0f) invert_marker(c, place, g.marker_time, g.marker_x);
    // Despite its name, marker_x holds the energy value at time t, which is the marker's position
    // along the value axis.
    g.marker_x = g.EnergyValueAtTime(t);
    g.marker_time = t;
    invert_marker(c, place, t, g.marker_x);
    c.text(20, height - 20, graph_text("Time:[%6.2f]sec.  ", double(t)), appkit::graph_caption_font(), ui::BLACK,
           WAVE_BACKGROUND, true);
    // The marker drawn at the end stays on the picture; later calls do nothing until a new drawing
    // turns marker_on on again.
    if (t >= g.duration) g.marker_on = 0;
}

PrintLines EnergyPrintLines(const CDynviewwave& g, bool english)
{
    static const char* const legend[5] = {"1: 運動エネルギー Ｔ", "2: 減衰力の為す仕事　Ｄ", "3: ひずみエネルギー　Ｖ",
                                          "4: 地震力の為す仕事　Ｌ", "5: 静的外力の為す仕事　Ｐ"};
    static const char* const english_legend[5] = {"1: Kinetic energy T", "2: Work of the damping forces D",
                                                   "3: Strain energy V", "4: Work of the earthquake forces L",
                                                   "5: Work of the static external forces P"};
    PrintLines lines;
    // The numbers in these texts match the labels i + 1 that the graph's legend draws, so curves
    // and page lines must keep the same order. The sixth curve is handled separately because it
    // takes a second line for its formula.
    for (int i = 0; i < 5; ++i)
        if (g.energy_shown[i] == 1) lines.emplace_back(english ? english_legend[i] : legend[i], "");
    if (g.energy_shown[5] == 1) {
        lines.emplace_back(english ? "6: Energy balance W" : "6: エネルギー収支　Ｗ", "");
        lines.emplace_back(english ? "  ( W = L + P - D )" : "  （ Ｗ = Ｌ + Ｐ - D ）", "");
    }
    return lines;
}

int PrintEnergyGraph(appkit::Canvas& c, CDynviewwave& g, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    const int u = page.lineHeight;
    const bool colour = page.printInColour == 1;
    const ui::Font font = print_text_font(u);
    g.marker_on = 1;
    c.pen(colour ? PRINT_BLUE : ui::BLACK, colour ? 1 : black_print_pen_width(page, 2));
    const int h = frame.bottom - frame.top;
    const int W = frame.right - frame.left;
    if (W < 1 || num::pixel_int32(0.5f * static_cast<float>(h)) < 1 || g.point_count == 0 || g.curve().empty()) {
        g.marker_on = 0;
        return 0;
    }
    const bool positive = g.energy_shown[9] == 1;
    // One half takes 0.9 of the frame height, two halves take 0.48 each. For a height of 1000 the
    // plot is 900 high, or 960 with both halves, and it starts at the top of the frame in both
    // cases.
    const int H = num::pixel_int32((positive ? 0.9f : 0.48f) * static_cast<float>(h));
    const int x0 = frame.left + 2 * u, y0 = frame.top + H;
    g.extent_x = W;
    g.extent_y = H;
    g.origin_x = x0;
    g.origin_y = y0;
    const float p = static_cast<float>(W) * g.inv_point_count;
    g.scale_x = p * g.inv_time_step;
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, positive ? y0 : y0 + H, x0, y0 - H);
    frame_box(c, x0, y0 - H, x0 + W, positive ? y0 : y0 + H);
    auto text = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, ui::WHITE, false); };
    energy_graph(
        c, g, {x0, y0, W, H, positive, u / 2}, p, true, [&](int x, const std::string& s) { text(x - u, y0 + half(u), s); },
        [&](int y, const std::string& s) { text(x0 - 3 * u, y, s); },
        [&](int j, int i) {
            const int k = j + 1;
            c.line(x0 + 5 * k * u, y0 - H + u, x0 + 5 * k * u + 2 * u, y0 - H + u);
            text(x0 + 5 * k * u + 3 * u, y0 - H + u - half(u), graph_text(" :%d", i + 1));
        },
        [&] { c.pen(colour ? PRINT_BLUE : ui::BLACK, colour ? 1 : black_print_pen_width(page, 1)); });
    return g.marker_on;
}

// ---- static load

PrintLines LoadPrintLines(const CDynviewload& g)
{
    PrintLines lines;
    for (int k = 0; k < 3; ++k)
        lines.emplace_back(graph_text("Maximum static load S%d", k + 1), graph_text(": %5.1f", double(g.curve_max[k])));
    return lines;
}

int PrintLoadGraph(appkit::Canvas& c, CDynviewload& g, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    const int u = page.lineHeight;
    const ui::Font font = print_text_font(u);
    g.marker_on = 1;
    c.pen(ui::BLACK, 1);
    const int W = frame.right - frame.left;
    const int H = num::pixel_int32(static_cast<float>(frame.bottom - frame.top) * 0.5f);
    const int n = g.sample_count;
    // The negated comparison also refuses an end_time that is not a number. A positive end_time is
    // needed for the division that gives scale_x, and three full blocks of n samples are needed by
    // the curve loop.
    if (W < 1 || H < 1 || n == 0 || !(g.end_time > 0.0f) ||
        g.samples().size() < 3 * static_cast<std::size_t>(n)) {
        g.marker_on = 0;
        return 0;
    }
    const int x0 = frame.left + 4 * u, y0 = frame.bottom - H;
    g.extent_x = W;
    g.extent_y = H;
    g.origin_x = x0;
    g.origin_y = y0;
    auto text = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, ui::WHITE, false); };
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    g.scale_x = static_cast<float>(W) / g.end_time;
    const FactorAxis axis = load_factor_axis(g.max_factor, true);
    g.scale_y = static_cast<float>(H) / axis.top;
    // One labelled grid line per second, placed with scale_x. Numbering starts at 1, so the origin
    // gets no time label here.
    for (int i = 1, seconds = time_axis_seconds(g.end_time) + 1; i <= seconds; ++i) {
        const int x = num::pixel_int32(static_cast<float>(i) * g.scale_x + static_cast<float>(x0));
        text(x - 2 * u, y0 + half(u), graph_text("%4.1f", double(i)));
        c.line(x, y0 + H, x, y0 - H);
    }
    // With no load at all, the value labels and the horizontal grid are left out; the time grid
    // and captions are still drawn.
    if (g.max_factor != 0.0f) {
        text(x0 - 3 * u, y0, graph_text("%3.1f", 0.0));
        for (int k = 1; k <= static_cast<int>(axis.top / axis.step); ++k) {
            const float d = static_cast<float>(k) * axis.step * g.scale_y;
            const int y = num::pixel_int32(static_cast<float>(y0) - d), yd = num::pixel_int32(static_cast<float>(y0) + d);
            text(x0 - 3 * u, y, graph_text("%3.1f", double(static_cast<float>(k) * axis.step)));
            text(x0 - 3 * u, yd, graph_text("%3.1f", double(-static_cast<float>(k) * axis.step)));
            c.line(x0, y, x0 + W, y);
            c.line(x0, yd, x0 + W, yd);
        }
    }
    text(x0 - 2 * u + half(W), y0 + H + num::pixel_int32(1.5f * static_cast<float>(u)), "Time(sec.)");
    text(x0 - 2 * u + half(W), y0 + H + 3 * u, "Staic Load");
    c.text(x0 - 5 * u, y0 + 5 * u, "Nondimensional Load Factor", print_vertical_font(u), ui::BLACK, ui::WHITE, false);
    static const char* const legend[3] = {": Load D1", ": Load D2", ": Load D3"};
    const int legend_y[3] = {u, num::pixel_int32(2.5f * static_cast<float>(u)), 4 * u};
    for (int k = 0; k < 3; ++k) text(x0 + W - num::pixel_int32(7.5f * static_cast<float>(u)), y0 - H + legend_y[k], legend[k]);
    const bool colour = page.printInColour == 1;
    const ui::Colour colours[3] = {ui::RED, ui::rgb(0, 0, 200), ui::rgb(0, 255, 0)};
    const ui::Colour blacks[3] = {ui::BLACK, ui::BLACK, ui::BLACK};
    // Used for black printing, where the pens differ in width; in colour the three pens all have
    // width 1.
    const int widths[3] = {5, 4, 3};
    for (int k = 0; k < 3; ++k) {
        print_series_pen(c, colour ? colours : blacks, k, colour ? 1 : black_print_pen_width(page, widths[k]));
        const int y = y0 - H + num::pixel_int32(1.5f * static_cast<float>((k + 1) * u));
        c.line(x0 + W - 10 * u, y + half(u), x0 + W - 9 * u, y + half(u));
        // The samples of the three loads are stored as consecutive blocks of n, so load k starts
        // at k * n.
        const float* s = g.samples().data() + static_cast<std::size_t>(k) * n;
        auto y_of = [&](float v) { return num::pixel_int32(static_cast<float>(y0) - v * g.scale_y); };
        int px = x0, py = y_of(s[0]);
        // Stops before the last sample, which is not placed by j * time_step but at end_time
        // below. With a step of 0.02, an end of 1.01 and 52 samples, sample 50 lies at 1.00 and
        // sample 51 at 1.01, so the curve ends exactly on the end time.
        for (int j = 1; j <= n - 2; ++j) {
            const int x = num::pixel_int32(static_cast<float>(j) * g.time_step * g.scale_x + static_cast<float>(x0));
            c.line(px, py, x, y_of(s[j]));
            px = x;
            py = y_of(s[j]);
        }
        if (n >= 2) c.line(px, py, num::pixel_int32(g.scale_x * g.end_time + static_cast<float>(x0)), y_of(s[n - 1]));
    }
    g.marker_time = -1.0f;
    return g.marker_on;
}

// ---- story shear

PrintLines ShearPrintLines(const CDynviewshear& g)
{
    // The ends are running totals, so a story's member count is the difference from the last end
    // that was not zero. Ends of 4, 0 and 10 give two lines, with 4 and 6 members. At most five
    // entries are listed.
    PrintLines lines;
    int previous = 0;
    for (int k = 0; k < g.listing.listed && k < 5; ++k) {
        if (g.listing.ends[k] == 0) continue;
        char text[96];
        // The ordinal counts from 1, hence the - 1 to index shown_story.
        std::snprintf(text, sizeof text, "Number of Strory : %4d    Number of Members : %4d",
                      g.shown_story[g.listing.ordinal[k] - 1], g.listing.ends[k] - previous);
        previous = g.listing.ends[k];
        lines.emplace_back(text, "");
    }
    return lines;
}

int PrintShearGraph(appkit::Canvas& c, CDynviewshear& g, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    const int u = page.lineHeight;
    const bool colour = page.printInColour == 1;
    const ui::Font font = print_text_font(u);
    g.marker_on = 1;
    if (g.step_count == 0 || g.story_count == 0) return 0;
    // W and H are half the frame here, because both axes run in both directions from a central
    // origin: shear upwards, drift to the right.
    const int W = num::pixel_int32(static_cast<float>(frame.right - frame.left) * 0.5f);
    const int H = num::pixel_int32(static_cast<float>(frame.bottom - frame.top) * 0.5f);
    if (W <= 0 || H <= 0) return 0;
    c.pen(colour ? ui::rgb(0, 0, 255) : ui::BLACK, colour ? page.otherLineWidth : black_print_pen_width(page, 1));
    const int x0 = frame.left + W + 2 * u, y0 = frame.top + H;
    g.extent_x = W;
    g.extent_y = H;
    g.origin_x = x0;
    g.origin_y = y0;
    auto text = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, ui::WHITE, false); };
    float top = 0.0f, step = 0.0f;
    AXIS_RANGE(g.max_shear, top, step);
    // Has to be computed before AXIS_RANGE is called again for the drift, since that call reuses
    // top and step.
    g.scale_y = static_cast<float>(H) / top;
    for (int i = 1, K = axis_tick_count(top, step); i <= K; ++i) {
        const float d = static_cast<float>(i) * step * g.scale_y;
        const int y = num::pixel_int32(static_cast<float>(y0) - d), yd = num::pixel_int32(static_cast<float>(y0) + d);
        text(x0 - 3 * u, y, story_tick_label(static_cast<float>(i) * step, step));
        text(x0 - num::pixel_int32(3.1f * static_cast<float>(u)), yd, story_tick_label(-static_cast<float>(i) * step, step));
        c.line(x0 - W, y, x0 + W, y);
        c.line(x0 - W, yd, x0 + W, yd);
    }
    AXIS_RANGE(g.max_drift, top, step);
    g.scale_x = static_cast<float>(W) / top;
    for (int i = 1, K = axis_tick_count(top, step); i <= K; ++i) {
        const float d = static_cast<float>(i) * step * g.scale_x;
        const int x = num::pixel_int32(static_cast<float>(x0) + d), xd = num::pixel_int32(static_cast<float>(x0) - d);
        text(x - 15, y0, story_tick_label(static_cast<float>(i) * step, step));
        text(xd - 25, y0, story_tick_label(-static_cast<float>(i) * step, step));
        c.line(x, y0 - H, x, y0 + H);
        c.line(xd, y0 - H, xd, y0 + H);
    }
    c.line(x0, y0 - H, x0, y0 + H);
    c.line(x0 + W, y0, x0 - W, y0);
    text(x0 + u, y0 - H + half(u), g.units ? "Qy(kN)" : "Qy");
    // A drift in cm says so (a drift angle has no unit); with its unit the
    // title starts two characters further left.
    const bool cm = g.units && g.selection.drift_angle != 1;
    text(x0 + W - num::pixel_int32((cm ? 3.2f : 1.2f) * static_cast<float>(u)), y0 - u, cm ? "dv(cm)" : "dv");
    // The fifth story's colour: one the first four do not use that shows on
    // white.
    const ui::Colour colours[5] = {ui::RED, ui::rgb(255, 255, 0), ui::rgb(0, 255, 0), ui::rgb(0, 0, 255),
                                   ui::rgb(255, 0, 255)};
    const ui::Colour blacks[5] = {ui::BLACK, ui::BLACK, ui::BLACK, ui::BLACK, ui::BLACK};
    // Pen widths for black printing, where the stories cannot be told apart by colour.
    const int pens[5] = {5, 3, 1, 4, 2};
    const std::size_t n = static_cast<std::size_t>(g.step_count);
    for (int j = 0; j < g.story_count && j < 5; ++j) {
        text(x0 - W + 5 * u, y0 - H + (2 * j + 1) * u, graph_text("%3d story", g.shown_story[j]));
        print_series_pen(c, colour ? colours : blacks, j, colour ? 1 : black_print_pen_width(page, pens[j]));
        // Keeps the sample line beside its story's text, two rows per story. With u = 40 and j =
        // 1, the text is at 120 and the line at 144 below the plot's top.
        const int y = y0 - H + num::pixel_int32((2.0f * static_cast<float>(j) + 1.6f) * static_cast<float>(u));
        c.line(x0 - W + 2 * u, y, x0 - W + 4 * u, y);
        // Story j needs 2 * (j + 1) * n values in the history; with n = 500 the third story needs
        // 3000. If they are not there, its legend stays but its curve is left out.
        if (g.history().size() < 2 * (static_cast<std::size_t>(j) + 1) * n) continue;
        const float* block = g.history().data() + 2 * static_cast<std::size_t>(j) * n;
        // Each step is stored as a pair, shear first and drift second. The drift gives x and the
        // shear gives y, so the line traces the path of the story through time rather than a curve
        // over a time axis.
        auto px_of = [&](std::size_t t) { return num::pixel_int32(block[2 * t + 1] * g.scale_x + static_cast<float>(x0)); };
        auto py_of = [&](std::size_t t) { return num::pixel_int32(static_cast<float>(y0) - block[2 * t] * g.scale_y); };
        for (std::size_t t = 1; t < n; ++t) c.line(px_of(t - 1), py_of(t - 1), px_of(t), py_of(t));
    }
    return g.marker_on;
}

}  // namespace dynview
