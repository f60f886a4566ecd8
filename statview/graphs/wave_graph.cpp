// statview/graphs/wave_graph.cpp, namespace statview
#include "statview/graphs/wave_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/dashed_canvas.h"
#include "platform/recio/recio.h"
#include "presenter/graphs/history_curves.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/graphs/story_shear.h"
#include "presenter/section/axis_range.h"
#include "structure/output/result_layout.h"
#include "statview/shell/step_files.h"

namespace statview {

namespace {

// Prepares, paints and prints three kinds of graph: load against displacement (kind 0), one node's
// displacement over the load steps (kind 1) and three energy curves (kind 11). A Prepare method
// fills the curves, their peak and the step scale and sets graphKind, by which PaintByKind,
// OnStepByKind and PrintByKind choose their path. Displacements and loads are held as fractions of
// maxY and maxLoad and scaled back while drawing; energies are held in their own units. Screen
// drawing leaves its origin and scales in the object, where the step marker reads them, so a graph
// must be prepared, then drawn, before it can be marked. Printing writes the same scale fields.
constexpr int ENERGY_UNIT = 20;
constexpr ui::Colour CURVE_BLUE = ui::rgb(0, 0, 220);
constexpr ui::Colour WORK1_BLUE = ui::rgb(0, 100, 255);
constexpr ui::Colour PURE_BLUE = ui::rgb(0, 0, 255);

using dynview::graph_text;

int trunc_i(double v) { return num::pixel_int32(v); }

// The graded black print pens B2..B6 of the page's line widths.
int black_width(const dynview::PrintPageLayout& page, int k) { return dynview::black_print_pen_width(page, k - 1); }

// The frame of a printed history: B3 (blue in colour printing) for the
// axes from (x0, y0) to x0 + W across and from `low` to `high` up, and for
// the box from x0 to x0 + W between `top` and `bottom`; then B2 (blue) for
// the grid.
void print_history_frame(appkit::Canvas& c, const dynview::PrintPageLayout& page, int x0, int y0, int W, int low,
                         int high, int top, int bottom)
{
    const bool colour = page.printInColour != 0;
    auto pen = [&](int k) { c.pen(colour ? PURE_BLUE : ui::BLACK, colour ? 1 : black_width(page, k)); };
    pen(3);
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, low, x0, high);
    dynview::outline_rect(c, x0, top, x0 + W, bottom);
    // This pen is left on the canvas on purpose: the callers draw their grid lines straight after
    // this call without choosing a pen of their own.
    pen(2);
}

}  // namespace

// Spreads the load steps over whole-pixel ticks. With extent 37 and width 600, per_tick is 3, s
// becomes 12, count 13, spacing 46 and scale 46 / 3 = 15.33 pixels a step, so step 37 lands at
// 567, inside the 598 pixels of grid.
StepTicks load_step_ticks(float extent, int width)
{
    StepTicks t;
    int s = static_cast<int>(extent);
    // Up to 10 steps each step has its tick. Above that the integer division thins them, but not
    // to 10 exactly: 19 steps still give per_tick 1 and 19 ticks, 20 steps give per_tick 2 and 10
    // ticks.
    if (s > 10) {
        t.per_tick = s / 10;
        s /= t.per_tick;
    }
    // The extra tick gives room for the steps lost in the division above and keeps count at 1 or
    // more, so the next line cannot divide by zero even for an empty or negative extent.
    t.count = std::max(s, 0) + 1;
    t.spacing = width / t.count;
    // Derived from the rounded spacing, not from width / extent, so that curve points fall exactly
    // on the grid lines drawn at multiples of spacing.
    t.scale = static_cast<float>(t.spacing) / static_cast<float>(t.per_tick);
    return t;
}

// Joins the origin to point 1 and each point to the next, with row[k] at k + 1 step widths because
// step 0 is not stored. With x0 = 40 and scale_x = 46, row[0] stands at 86. An empty row draws
// nothing.
void history_polyline(appkit::Canvas& c, int x0, int y0, std::span<const float> row, float scale_x, float scale_y)
{
    int px = x0, py = y0;
    for (std::size_t k = 0; k < row.size(); ++k) {
        // Each abscissa is computed afresh from x0 instead of adding a rounded width to the last
        // one, so rounding does not build up along the curve.
        const int x = trunc_i(static_cast<float>(x0) + static_cast<float>(k + 1) * scale_x);
        const int y = trunc_i(static_cast<float>(y0) - row[k] * scale_y);
        c.line(px, py, x, y);
        px = x;
        py = y;
    }
}

// The counterpart of history_polyline for curves whose abscissa is itself a value: it also starts
// at the origin, and it stops at the end of the shorter span.
void pair_polyline(appkit::Canvas& c, int x0, int y0, std::span<const float> xs, std::span<const float> ys,
                   float scale_x, float scale_y)
{
    int px = x0, py = y0;
    for (std::size_t k = 0; k < xs.size() && k < ys.size(); ++k) {
        const int x = trunc_i(static_cast<float>(x0) + xs[k] * scale_x);
        const int y = trunc_i(static_cast<float>(y0) - ys[k] * scale_y);
        c.line(px, py, x, y);
        px = x;
        py = y;
    }
}

// A curve that is zero throughout has no value ticks, whatever range the axis was given.
int value_ticks(float maximum, float top, float step)
{
    return maximum != 0.0f ? dynview::axis_tick_count(top, step) : 0;
}

// The field widens with the number, so short labels stay padded to three places: 7 is written with
// two leading blanks, 1200 in four places, 12000 in six.
std::string step_tick_label(int v)
{
    return graph_text(v < 1000 ? "%3d" : v < 10000 ? "%4d" : "%6d", v);
}

std::string value_tick_label(float value, float step, const char* wide)
{
    // Below a step of 0.01 two decimals would write every label 0.00: the
    // label takes the decimals its step needs.
    if (step < 0.01f) return dynview::story_tick_label(value, step);
    return graph_text(dynview::axis_label_format(step, wide), static_cast<double>(value));
}

// Puts the graph in its empty state before asking for memory. Every Prepare method starts here,
// and since pointCount stays 0 until set_steps runs, a preparation that fails later leaves a graph
// that the drawing methods refuse. The new values are all zero, so points a reader does not reach
// are defined.
bool CDynviewwave::allocate(std::size_t values)
{
    curves_.clear();
    ratios_.clear();
    pointCount = 0;
    maxY = 0.0f;
    graphDrawn = 0;
    try {
        curves_.assign(values, 0.0f);
    } catch (const std::bad_alloc&) {
        curves_.clear();
        return false;
    }
    return true;
}

// Called last by the Prepare methods, as it makes the points visible to the drawing code. For n =
// 20 and interval 0.5 the inverse is 2 and the extent 10. A zero interval gives the inverse 1
// instead of a division by zero, and an extent of 0.
void CDynviewwave::set_steps(int n, float interval)
{
    pointCount = std::max(n, 0);
    inverseStepInterval = interval != 0.0f ? 1.0f / interval : 1.0f;
    stepExtent = static_cast<float>(pointCount) * interval;
}

// Keeps one displacement per step in curves_ and two load ratios per step in ratios_: first the
// whole S1 row, then the whole S2 row. The drawing code multiplies the former by maxY and the
// latter by maxLoad.
int CDynviewwave::PrepareLoadDisplacement(int n, float interval, float max_load, int node, int direction,
                                          std::span<const float> disp, int node_count, std::span<const float> ratios)
{
    const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
    // A graph that cannot be had is left without points: nothing is drawn
    // from counts that describe no curve.
    if (!allocate(count)) return GRAPH_NO_MEMORY;
    try {
        ratios_.assign(2 * count, 0.0f);
    } catch (const std::bad_alloc&) {
        curves_.clear();
        return GRAPH_NO_MEMORY;
    }
    // Bounded by both sizes: if fewer ratios are passed than two full rows, the rest keep the
    // zeros assigned above.
    for (std::size_t k = 0; k < 2 * count && k < ratios.size(); ++k) ratios_[k] = ratios[k];
    dynview::NODE_WAVE_CURVE(curves_, disp, n, node_count, node, direction, maxY);
    graphKind = 0;
    itemNumber = node;
    itemPart = direction;
    maxLoad = max_load;
    set_steps(n, interval);
    return GRAPH_PREPARED;
}

// Fills a single row for one node and direction. The quantity is only recorded here; it has no
// influence on the curve that is fetched.
int CDynviewwave::PrepareNodeWave(int n, int node_count, int node, int direction, float interval, int quantity,
                                  std::span<const float> disp)
{
    if (!allocate(static_cast<std::size_t>(std::max(n, 0)))) return GRAPH_NO_MEMORY;
    // Point k is the displacement after load step k + 1, the last step
    // included, drawn at its own step.
    dynview::NODE_WAVE_CURVE(curves_, disp, n, node_count, node, direction, maxY);
    graphKind = 1;
    waveQuantity = quantity;
    itemNumber = node;
    itemPart = direction;
    set_steps(n, interval);
    return GRAPH_PREPARED;
}

// Reads up to n load steps and keeps the last three of each step's six numbers as three rows of n
// values. With n = 4, the second row's value for step 3 goes to index 1 * 4 + 2 = 6. The status
// stays -1 and largest 0 until the reading has ended without a fault, and once opened the unit is
// closed on both outcomes, which matters because its number is fixed.
void READ_ENGY_S(const dynview::DynCase& c, std::span<float> curves, const int& n, int& status, float& largest,
                 std::string* why)
{
    status = -1;
    largest = 0.0f;
    std::fill(curves.begin(), curves.end(), 0.0f);
    // Explains a failure only to a caller that passed a string. Record 0 stands for a file that
    // could not be opened.
    const auto fault = [&](long record) {
        if (why) *why = kind_file_fault(c, KIND_ENGY_S, record, "six numbers of a load step");
    };
    if (!open_kind_file(c, KIND_ENGY_S, ENERGY_UNIT, false)) return fault(0);
    long damaged_record = 0;
    const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
    float peak = 0.0f;
    bool damaged = false;
    // The size test keeps all three rows inside the caller's span; since it does not depend on k,
    // it either lets the loop run or stops it before the first read.
    for (std::size_t k = 0; k < count && 3 * count <= curves.size(); ++k) {
        std::array<float, 6> v{};
        const int o = statsolve::READ_ENERGY_LINE_STATIC(ENERGY_UNIT, v);
        // This result ends the reading without counting as damage: steps not reached keep the
        // zeros filled in above.
        if (o == -1) break;
        // A value that is not finite counts as damage like an unreadable line, because it would
        // spoil the peak and with it the axis range and every scaled point.
        if (o != 0 || !std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); })) {
            damaged = true;
            // Held at 1 or more so that a damaged line cannot be mistaken for the record 0 of a
            // failed open.
            damaged_record = std::max(recio::record_of(ENERGY_UNIT), 1L);
            break;
        }
        for (std::size_t r = 0; r < 3; ++r) {
            curves[r * count + k] = v[3 + r];
            // The peak is taken over absolute values of all three rows, since the three curves
            // share one axis.
            peak = std::max(peak, std::fabs(v[3 + r]));
        }
    }
    (void)recio::try_close(ENERGY_UNIT);
    if (damaged) {
        // Half a file would draw as a history that ends early: nothing is
        // kept of it.
        std::fill(curves.begin(), curves.end(), 0.0f);
        return fault(damaged_record);
    }
    status = 0;
    largest = peak;
}

// Needs three rows in one block, with the same row length that READ_ENGY_S uses and energy_curves
// later steps by. On a failed read the values are dropped and pointCount is still 0 from allocate;
// graphKind keeps its earlier value, so the caller must go by the returned code.
int CDynviewwave::PrepareEnergyHistory(const dynview::DynCase& c, int n, float interval, std::string* why)
{
    if (!allocate(3 * static_cast<std::size_t>(std::max(n, 0)))) return GRAPH_NO_MEMORY;
    int status = -1;
    float largest = 0.0f;
    READ_ENGY_S(c, curves_, n, status, largest, why);
    if (status != 0) {
        curves_.clear();
        return GRAPH_NOT_READ;
    }
    maxY = largest;
    graphKind = 11;
    itemPart = -1;
    waveQuantity = 0;
    set_steps(n, interval);
    return GRAPH_PREPARED;
}

// Looks up the first row at x, counted from the first point in the units of the step interval.
// With values 0.2 and 0.6, interval 1 and x = 0.25, kind 0 interpolates to 0.3 while the other
// kinds hold 0.2 until the next point. Outside the row the end values are returned, and 0 when
// there are no points. For kinds 0 and 1 the result is a fraction of maxY.
float CDynviewwave::CurveValueAt(float x) const
{
    const int n = std::min<int>(pointCount, static_cast<int>(curves_.size()));
    if (n < 1) return 0.0f;
    const float q = x * inverseStepInterval;
    // Written as a negated comparison so that a NaN ends here as well as a negative position,
    // before the conversion to int.
    if (!(q >= 0.0f)) return curves_[0];
    // From the last point on there is no right-hand neighbour, so this return also keeps the read
    // of element i + 1 below inside the row.
    if (q >= static_cast<float>(n - 1)) return curves_[static_cast<std::size_t>(n - 1)];
    const int i = static_cast<int>(q);
    const float a = curves_[static_cast<std::size_t>(i)];
    if (graphKind != 0) return a;
    return a + (curves_[static_cast<std::size_t>(i) + 1] - a) * (q - static_cast<float>(i));
}

std::string CDynviewwave::Caption() const
{
    if (graphKind == 0)
        return graph_text(" Maximum Load:[%7.2f]  Maximum displacement:[%7.2f]cm ", double(maxLoad), double(maxY));
    if (graphKind == 11) return graph_text(" Maximum energy:[%16.2f] ", double(maxY));
    return graph_text(" Maximum Displacement:[%6.1f]cm ", double(maxY));
}

// Clears the whole area first, as the labels and curves are laid over it. Kind 0 goes to the
// value-against-value graph, any other kind to the history.
int CDynviewwave::DrawWave(appkit::Canvas& c, int width, int height)
{
    c.fill(0, 0, width, height, WAVE_BACKGROUND);
    c.text(20, 0, Caption(), appkit::graph_caption_font(), ui::BLACK, WAVE_BACKGROUND, true);
    return graphKind == 0 ? draw_load_displacement(c, width, height) : draw_node_wave(c, width, height);
}

int CDynviewwave::DrawEnergyHistory(appkit::Canvas& c, int width, int height)
{
    c.fill(0, 0, width, height, WAVE_BACKGROUND);
    c.text(20, 0, Caption(), appkit::graph_caption_font(), ui::BLACK, WAVE_BACKGROUND, true);
    return draw_energy(c, width, height);
}

int CDynviewwave::PaintByKind(appkit::Canvas& c, int width, int height)
{
    if (graphKind == 11) return DrawEnergyHistory(c, width, height);
    return DrawWave(c, width, height);
}

// Draws a signed history about a zero line at mid-height. A client area of 650 x 450 gives W =
// 600, H = 200 and the origin (40, 225). Too small an area or an empty curve returns 0 with
// graphDrawn cleared, after the background and caption have already been painted.
int CDynviewwave::draw_node_wave(appkit::Canvas& c, int width, int height)
{
    graphDrawn = 1;
    c.pen(ui::BLACK, 1);
    plotWidth = width - 50;
    plotHalfHeight = (height - 50) / 2;
    const int n = std::min<int>(pointCount, static_cast<int>(curves_.size()));
    if (plotWidth < 1 || plotHalfHeight < 1 || n == 0) return graphDrawn = 0;
    const ui::Font font = appkit::graph_label_font();
    const int W = plotWidth, H = plotHalfHeight;
    originX = 40;
    originY = H + 25;
    const int x0 = originX, y0 = originY;
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, WAVE_BACKGROUND, true); };
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    // The grid is drawn before the curve so that the curve lies on top of it.
    const StepTicks t = load_step_ticks(stepExtent, W);
    c.pen(ui::WHITE, 1);
    for (int j = 1; j <= t.count; ++j) {
        const int x = x0 + j * t.spacing;
        c.line(x, y0 + H, x, y0 - H);
        label(x - 16, y0 + 2, step_tick_label(load_step_of(j * t.per_tick)));
    }
    scaleX = t.scale;
    float top = 0.0f, step = 0.0f;
    dynview::AXIS_RANGE(maxY, top, step);
    const float per = static_cast<float>(H) / top;
    each_value_tick(maxY, top, step, per, y0, 1, true, [&](float v, int y) {
        // A label that would run into the caption row is left out, while its grid line is still
        // drawn.
        if (!in_caption_row(y, height)) label(x0 - 35, y, value_tick_label(v, step, "%5.0f"));
        c.line(x0, y, x0 + W, y);
    });
    // The ticks needed pixels per centimetre; the curve holds fractions of maxY, so the stored
    // scale takes that factor in. With H = 200, an axis top of 5 and maxY 4, per is 40 and scaleY
    // 160: a value of 0.5 rises 80 pixels, which is 2 cm.
    scaleY = per * maxY;
    c.pen(CURVE_BLUE, 1);
    history_polyline(c, x0, y0, {curves_.data(), static_cast<std::size_t>(n)}, scaleX, scaleY);
    // A new picture carries no marker. Without this reset the next step would invert the old
    // marker's place and so add a mark instead of removing one.
    lastMarkedStep = -1.0f;
    return graphDrawn;
}

// Both quantities can take either sign, so the origin stands in the middle and P and H are half
// extents. The size test on ratios_ ensures that both rows exist before they are read.
int CDynviewwave::draw_load_displacement(appkit::Canvas& c, int width, int height)
{
    graphDrawn = 1;
    c.pen(ui::BLACK, 1);
    plotWidth = trunc_i((width - 50) * 0.5);
    plotHalfHeight = trunc_i((height - 50) * 0.5);
    const int n = std::min<int>(pointCount, static_cast<int>(curves_.size()));
    if (plotWidth <= 0 || plotHalfHeight <= 0 || n == 0 || ratios_.size() < 2 * curves_.size())
        return graphDrawn = 0;
    const ui::Font font = appkit::graph_label_font();
    const int P = plotWidth, H = plotHalfHeight;
    originX = P + 25;
    originY = H + 25;
    const int x0 = originX, y0 = originY;
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, WAVE_BACKGROUND, true); };
    c.pen(ui::WHITE, 1);
    float a = 0.0f, t = 0.0f;
    dynview::AXIS_RANGE(maxY, a, t);
    scaleX = static_cast<float>(P) / a;
    each_value_tick(maxY, a, t, scaleX, x0, -1, true, [&](float v, int x) {
        label(x - 16, y0 + 5, value_tick_label(v, t, "%5.0f"));
        c.line(x, y0 - H, x, y0 + H);
    });
    // Until here scaleX was pixels per centimetre, for the ticks; from here it is pixels per
    // fraction of maxY, for the curves and the marker. The load scale goes through the same change
    // below.
    scaleX = static_cast<float>(P) / a * maxY;
    label(x0 + 10, y0 - H + 4, "S1,S2");
    float b = 0.0f, u = 0.0f;
    dynview::AXIS_RANGE(maxLoad, b, u);
    scaleY = static_cast<float>(H) / b;
    label(x0 - 35, y0, value_tick_label(0.0f, u, "%5.0f"));
    each_value_tick(maxLoad, b, u, scaleY, y0, 1, true, [&](float v, int y) {
        if (!in_caption_row(y, height)) label(x0 - 35, y, value_tick_label(v, u, "%5.0f"));
        c.line(x0 - P, y, x0 + P, y);
    });
    label(x0 + P - 48, y0 - 16, "Disp.");
    scaleY = static_cast<float>(H) / b * maxLoad;
    label(x0 - P + 30, y0 + H - 40, ": S1 - Disp.");
    label(x0 - P + 30, y0 + H - 25, ": S2 - Disp.");
    c.pen(ui::BLACK, 1);
    c.line(x0 - P, y0, x0 + P, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    // The S2 row starts after all stored values, not after the n drawn ones, so the row offset is
    // the size of curves_.
    const std::size_t m = curves_.size();
    for (int r = 0; r < 2; ++r) {
        c.pen(r == 0 ? ui::RED : CURVE_BLUE, 1);
        const int ly = y0 + H - 35 + 15 * r;
        c.line(x0 - P + 10, ly, x0 - P + 20, ly);
        pair_polyline(c, x0, y0, {curves_.data(), static_cast<std::size_t>(n)},
                      {ratios_.data() + static_cast<std::size_t>(r) * m, static_cast<std::size_t>(n)}, scaleX, scaleY);
    }
    lastMarkedStep = -1.0f;
    return graphDrawn;
}

// Shared by screen and page, which differ in label offset, number format and label writer. It also
// sets scaleX and scaleY, so it must run before energy_curves. The value scale is H / a without
// the factor maxY, because energies are stored unscaled.
void CDynviewwave::energy_grid(appkit::Canvas& c, int x0, int y0, int W, int H, int value_x,
                               const char* value_format, const Label& label)
{
    const StepTicks t = load_step_ticks(stepExtent, W);
    for (int j = 1; j <= t.count; ++j) {
        const int x = x0 + j * t.spacing;
        c.line(x, y0, x, y0 - H);
        label(x - 16, y0 + 2, step_tick_label(load_step_of(j * t.per_tick)));
    }
    scaleX = t.scale;
    float a = 0.0f, s = 0.0f;
    dynview::AXIS_RANGE(maxY, a, s);
    scaleY = static_cast<float>(H) / a;
    each_value_tick(maxY, a, s, scaleY, y0, 1, false, [&](float v, int y) {
        label(x0 - value_x, y, value_tick_label(v, s, value_format));
        c.line(x0, y, x0 + W, y);
    });
}

// Draws the three rows with the scales energy_grid left behind. The legend callback runs after the
// pen is chosen, so the caller's sample stroke takes the colour and width of its curve.
void CDynviewwave::energy_curves(appkit::Canvas& c, int x0, int y0, int n, const std::function<void(int)>& legend)
{
    const ui::Colour pens[3] = {ui::RED, WORK1_BLUE, PURE_BLUE};
    const int widths[3] = {1, 2, 1};
    // Rows are pointCount apart as they were stored, even if fewer than that are drawn.
    const std::size_t m = static_cast<std::size_t>(pointCount);
    for (int r = 0; r < 3; ++r) {
        c.pen(pens[r], widths[r]);
        legend(r);
        const float* row = curves_.data() + static_cast<std::size_t>(r) * m;
        // Nothing is stored before the first load step: each curve leaves
        // the origin and point k stands at its own load step k + 1.
        history_polyline(c, x0, y0, {row, static_cast<std::size_t>(n)}, scaleX, scaleY);
    }
}

// The zero line lies at the bottom and the axis only goes up, so plotHalfHeight holds the full
// height here. A height of 461 gives h = 200, H = 400 and originY = 420.
int CDynviewwave::draw_energy(appkit::Canvas& c, int width, int height)
{
    graphDrawn = 1;
    c.pen(ui::BLACK, 1);
    plotWidth = width - 50;
    const int h = (height - 60) / 2;
    const int n = std::min<int>(pointCount, static_cast<int>(curves_.size() / 3));
    if (plotWidth < 1 || h <= 0 || n == 0) return graphDrawn = 0;
    const ui::Font font = appkit::graph_label_font();
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, WAVE_BACKGROUND, true); };
    const int W = plotWidth;
    plotHalfHeight = 2 * h;
    const int H = plotHalfHeight;
    originX = 40;
    originY = 2 * h + 20;
    const int x0 = originX, y0 = originY;
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0, x0, y0 - H);
    energy_grid(c, x0, y0, W, H, 35, "%6.0f", label);
    energy_curves(c, x0, y0, n, [&](int r) {
        c.line(x0 + 50 * r + 20, 40, x0 + 50 * r + 30, 40);
        label(x0 + 50 * r + 35, 32, graph_text(" :%d", r + 1));
    });
    lastMarkedStep = -1.0f;
    return graphDrawn;
}

// Moves the step marker by inverting pixels: inverting the old place again restores the picture,
// so the marker can move without redrawing the curves. This works only while the origin, the
// scales and the marked values are those the old marker was drawn with. Kinds other than 0, 1 and
// 11 are ignored.
void CDynviewwave::OnStepByKind(appkit::Canvas& c, int width, int height, float step, bool repaint)
{
    if (graphKind != 0 && graphKind != 1 && graphKind != 11) return;
    if (!dynview::begin_step(c, graphDrawn, repaint, [&] { PaintByKind(c, width, height); })) return;
    // Taken after begin_step, which is handed the painter and may redraw the graph: earlier the
    // origin and scales could belong to another picture.
    const dynview::MarkerPlace place{originX, originY, scaleX, scaleY};
    const bool pair = graphKind == 0;
    // The old marker is removed only when one is on the canvas; after a repaint or a fresh drawing
    // there is none.
    if (!repaint && lastMarkedStep != -1.0f) {
        if (pair) dynview::invert_marker(c, place, markedValue, markedPairValue);
        else dynview::invert_marker(c, place, lastMarkedStep, markedValue);
    }
    // Load step s is point s - 1: step 5 at interval 1 gives index 4. Steps outside the history go
    // to the nearest end, and the inner max keeps the clamp's bounds in order when there are no
    // points.
    const int i = std::clamp(num::pixel_int32((step - 1.0f) * inverseStepInterval), 0, std::max(pointCount - 1, 0));
    std::string caption;
    if (pair) {
        const std::size_t m = curves_.size();
        markedValue = curves_.empty() ? 0.0f : curves_[static_cast<std::size_t>(i)];
        markedPairValue = ratios_.size() < 2 * m || m == 0 ? 0.0f : ratios_[static_cast<std::size_t>(i)];
        // The marker follows the S1 curve; S2 at the same step is given only in the caption, both
        // turned back into loads by maxLoad.
        dynview::invert_marker(c, place, markedValue, markedPairValue);
        const float s2 = ratios_.size() < 2 * m || m == 0 ? 0.0f : ratios_[m + static_cast<std::size_t>(i)];
        caption = graph_text("Load step:[%6.0f] S1:[%6.3f] S2:[%6.3f] ", double(load_step_of(step)),
                             double(markedPairValue * maxLoad),
                             double(s2 * maxLoad));
    } else {
        // The value of load step s is point s - 1, drawn at abscissa s.
        markedValue = CurveValueAt(step - 1.0f);
        dynview::invert_marker(c, place, step, markedValue);
        caption = graphKind == 11 ? graph_text("Load step:[%5d]  ", load_step_of(num::pixel_int32(step)))
                                  : graph_text("Load step:[%6.0f] ", double(load_step_of(step)));
    }
    lastMarkedStep = step;
    c.text(20, height - 20, caption, appkit::graph_caption_font(), ui::BLACK, WAVE_BACKGROUND, true);
    // Past the last step the picture counts as not drawn, and the next call passes that state to
    // begin_step.
    if (step > stepExtent) graphDrawn = 0;
}

// Prints the paired curves about a centre placed slightly high. In a frame 1000 high, hy is 450
// and the centre lies 460 below the top, so the plot ends at 910 and leaves room for the axis name
// and title. The order is grid, axes, labels, curves, legend, each laid over what came before.
int CDynviewwave::PrintLoadDisplacementCurves(appkit::Canvas& c, const dynview::PrintPageLayout& page,
                                              const appkit::PrintFrame& f)
{
    graphDrawn = 1;
    const int U = page.lineHeight;
    c.pen(ui::BLACK, black_width(page, 2));
    const ui::Font body = dynview::print_text_font(U);
    const int hx = trunc_i(0.45 * (f.right - f.left)), hy = trunc_i(0.45 * (f.bottom - f.top));
    const int n = std::min<int>(pointCount, static_cast<int>(curves_.size()));
    if (hx < 1 || hy < 1 || n == 0 || ratios_.size() < 2 * curves_.size()) return graphDrawn = 0;
    // The labels stand where the grid runs: they are written on white after
    // the grid and the axes, so that no line strikes them through.
    struct PageText {
        int x, y;
        std::string text;
    };
    std::vector<PageText> labels;
    auto label = [&](int x, int y, std::string s) { labels.push_back({x, y, std::move(s)}); };
    auto write = [&](const PageText& l) { c.text(l.x, l.y, l.text, body, ui::BLACK, ui::WHITE, true); };
    const int cx = f.left + trunc_i(0.5 * (f.right - f.left)), cy = f.top + trunc_i(0.46 * (f.bottom - f.top));
    float a = 0.0f, s = 0.0f;
    dynview::AXIS_RANGE(maxY, a, s);
    scaleX = static_cast<float>(hx) / a;
    each_value_tick(maxY, a, s, scaleX, cx, -1, true, [&](float v, int x) {
        label(x - U, cy + trunc_i(0.5 * U), value_tick_label(v, s, "%5.0f"));
        c.line(x, cy - hy, x, cy + hy);
    });
    float a2 = 0.0f, s2 = 0.0f;
    dynview::AXIS_RANGE(maxLoad, a2, s2);
    scaleY = static_cast<float>(hy) / a2;
    label(cx + U, cy, value_tick_label(0.0f, s2, "%5.0f"));
    each_value_tick(maxLoad, a2, s2, scaleY, cy, 1, true, [&](float v, int y) {
        label(cx + U, y, value_tick_label(v, s2, "%5.0f"));
        c.line(cx - hx, y, cx + hx, y);
    });
    label(cx - 4 * U, cy + hy + trunc_i(1.5 * U), "Displacement(cm)");
    label(cx - 10 * U, cy + hy + 3 * U, "Load and Displacement Relationships of Node");
    scaleX = static_cast<float>(hx) / a * maxY;
    scaleY = static_cast<float>(hy) / a2 * maxLoad;
    c.pen(ui::BLACK, black_width(page, 3));
    c.line(cx - hx, cy, cx + hx, cy);
    c.line(cx, cy + hy, cx, cy - hy);
    for (const PageText& l : labels) write(l);
    c.text(cx - hx - 3 * U, cy + 2 * U, "Load ratio", dynview::print_vertical_font(U), ui::BLACK, ui::WHITE, false);
    // The curves keep the widths of their black pens in colour printing as
    // well: a curve is drawn wider than the grid (B2) it lies on. S2 is
    // dashed in both modes, its legend stroke too, so that the two curves
    // read apart on a black-and-white page and where S2 runs along an axis.
    const bool colour = page.printInColour != 0;
    const std::size_t m = curves_.size();
    // Dash and gap grow with the line height, with lower bounds so that they do not vanish on a
    // small page: a line height of 40 gives 10 and 6, one of 8 gives 3 and 2.
    appkit::DashedCanvas dashed(c, std::max(3, U / 4), std::max(2, U / 6));
    // Sets the pen on the underlying canvas in both cases and returns the canvas to draw through,
    // so curve and legend stroke get the same look from one place.
    auto curve_pen = [&](int r) -> appkit::Canvas& {
        if (r == 0) c.pen(colour ? ui::RED : ui::BLACK, black_width(page, 6));
        else c.pen(colour ? CURVE_BLUE : ui::BLACK, black_width(page, 4));
        return r == 0 ? c : dashed;
    };
    for (int r = 0; r < 2; ++r)
        pair_polyline(curve_pen(r), cx, cy, {curves_.data(), static_cast<std::size_t>(n)},
                      {ratios_.data() + static_cast<std::size_t>(r) * m, static_cast<std::size_t>(n)}, scaleX, scaleY);
    // The legend last, on white over the grid and the curves, each stroke
    // in its curve's pen and dashes.
    const PageText legend[2] = {{cx - hx + 3 * U, cy + hy - 4 * U, ": S1 - Disp."},
                             {cx - hx + 3 * U, cy + hy - 2 * U, ": S2 - Disp."}};
    c.fill(cx - hx + trunc_i(0.5 * U), cy + hy - trunc_i(4.5 * U), cx - hx + 10 * U, cy + hy - trunc_i(0.5 * U),
           ui::WHITE);
    for (int r = 0; r < 2; ++r) {
        // Puts each stroke half a line height below the top of its text: with U = 40 the strokes
        // lie 140 and 60 above the plot's bottom edge, the texts start 160 and 80 above it.
        const int ly = cy + hy - trunc_i(U * (3.5 - 2 * r));
        curve_pen(r).line(cx - hx + U, ly, cx - hx + 2 * U, ly);
        write(legend[r]);
    }
    lastMarkedStep = -1.0f;
    return graphDrawn;
}

// Prints the history with the last point on the right edge of the box, unlike the screen, which
// rounds to whole-pixel ticks and leaves a spare one. The zero line is again at mid-height.
int CDynviewwave::PrintNodeWaveCurve(appkit::Canvas& c, const dynview::PrintPageLayout& page,
                                     const appkit::PrintFrame& f)
{
    graphDrawn = 1;
    const int U = page.lineHeight;
    const bool colour = page.printInColour != 0;
    const ui::Font body = dynview::print_text_font(U);
    const int W = f.right - f.left, hy = trunc_i(0.5 * (f.bottom - f.top));
    const int n = std::min<int>(pointCount, static_cast<int>(curves_.size()));
    if (W < 1 || hy < 1 || n == 0) return graphDrawn = 0;
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, body, ui::BLACK, ui::WHITE, false); };
    const int x0 = f.left + 2 * U, y0 = f.top + trunc_i(0.5 * (f.bottom - f.top));
    print_history_frame(c, page, x0, y0, W, y0 + hy, y0 - hy, y0 - hy, y0 + hy);
    const float w = static_cast<float>(W) / static_cast<float>(n);
    // The points advance by w each, but the ticks are placed in units of the step extent, so their
    // scale takes the inverse interval in. At interval 1 the two are equal.
    scaleX = w * inverseStepInterval;
    const int N = static_cast<int>(stepExtent);
    int d = 1, count = N;
    // Later tests override earlier ones, so their order matters. An extent of 12 labels each step,
    // 30 every fifth (6 labels), 80 every tenth (8 labels), and 120 every twelfth (10 labels).
    if (stepExtent > 13.0f && stepExtent < 51.0f) d = 5;
    if (stepExtent > 50.0f) d = 10;
    if (stepExtent > 100.0f) d = static_cast<int>(stepExtent / 10.0f);
    count = N / d;
    for (int j = 1; j <= count; ++j) {
        const int x = trunc_i(static_cast<float>(x0) + static_cast<float>(j * d) * scaleX);
        label(x - U, y0 + trunc_i(0.5 * U), graph_text("%2d", load_step_of(j * d)));
        c.line(x, y0 + hy, x, y0 - hy);
    }
    float a = 0.0f, s = 0.0f;
    dynview::AXIS_RANGE(maxY, a, s);
    scaleY = static_cast<float>(hy) / a;
    each_value_tick(maxY, a, s, scaleY, y0, 1, true, [&](float v, int y) {
        label(x0 - 3 * U, y, value_tick_label(v, s, "%5.0f"));
        c.line(x0, y, x0 + W, y);
    });
    label(x0 - 2 * U + trunc_i(0.5 * W), y0 + hy + trunc_i(1.5 * U), "Load step");
    label(x0 - 6 * U + trunc_i(0.5 * W), y0 + hy + 3 * U, "Displacement Wave of Node");
    c.text(x0 - 5 * U, y0 + 4 * U, "Displacement(cm)", dynview::print_vertical_font(U), ui::BLACK, ui::WHITE, false);
    // As on screen, the factor maxY comes in only after the ticks are placed, since the curve
    // holds fractions of it.
    scaleY = static_cast<float>(hy) / a * maxY;
    c.pen(colour ? ui::RED : ui::BLACK, colour ? 2 : black_width(page, 5));
    history_polyline(c, x0, y0, {curves_.data(), static_cast<std::size_t>(n)}, w, scaleY);
    lastMarkedStep = -1.0f;
    return graphDrawn;
}

// Uses the upper nine tenths of the frame for the plot and keeps the rest for the step labels
// under the zero line. The half height h only serves to refuse a frame without room.
int CDynviewwave::PrintEnergyCurves(appkit::Canvas& c, const dynview::PrintPageLayout& page,
                                    const appkit::PrintFrame& f)
{
    graphDrawn = 1;
    const int U = page.lineHeight;
    const ui::Font body = dynview::print_text_font(U);
    const int W = f.right - f.left, h = trunc_i(0.5 * (f.bottom - f.top));
    const int n = std::min<int>(pointCount, static_cast<int>(curves_.size() / 3));
    if (W < 1 || h < 1 || n == 0) return graphDrawn = 0;
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, body, ui::BLACK, ui::WHITE, false); };
    const int H = trunc_i(0.9 * (f.bottom - f.top));
    const int x0 = f.left + 2 * U, y0 = trunc_i(f.top + 0.9 * (f.bottom - f.top));
    print_history_frame(c, page, x0, y0, W, y0, y0 - H, y0 - H, y0);
    energy_grid(c, x0, y0, W, H, 3 * U, "%5.0f", label);
    energy_curves(c, x0, y0, n, [&](int r) {
        // The legend entries stand five line heights apart: with U = 40 they begin 200, 400 and
        // 600 to the right of the axis.
        const int lx = x0 + 5 * U * (r + 1);
        c.line(lx, y0 - H + U, lx + 2 * U, y0 - H + U);
        label(lx + 3 * U, y0 - H + U - trunc_i(0.5 * U), graph_text(" :%d", r + 1));
    });
    lastMarkedStep = -1.0f;
    return graphDrawn;
}

// Returns 0 for a kind it does not print, leaving the page and the graph's state untouched.
int CDynviewwave::PrintByKind(appkit::Canvas& c, const dynview::PrintPageLayout& page, const appkit::PrintFrame& f)
{
    if (graphKind == 0) return PrintLoadDisplacementCurves(c, page, f);
    if (graphKind == 1) return PrintNodeWaveCurve(c, page, f);
    if (graphKind == 11) return PrintEnergyCurves(c, page, f);
    return 0;
}

}  // namespace statview
