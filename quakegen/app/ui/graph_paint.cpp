// quakegen/app/ui/graph_paint.cpp, namespace qg::app
#include "quakegen/app/ui/graph_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "quakegen/app/logic/quakegen_state.h"
#include "waves/graph_scales.h"

namespace qg::app {

namespace {

// Draws the generator's graphs, either into panels on the screen or onto a printed page, from the
// state held in s_, which the drawing reads and does not change. PaintGraph and PrintGraph are the
// two ways in: each gets the graph's rectangle, picks the drawing by graph number and adds the
// title. A drawing first finds its largest value, turns it into axis ticks, and scales the curves
// by the last tick T. Plots have their origin at the lower left (x0, y0) with y growing downwards,
// so heights are subtracted from y0. Whatever is selected into a DC is put back, since later
// drawing shares it.
const char* const MINCHO = "ＭＳ　明朝";

// The escapement counts tenths of a degree, so the 900 passed for the vertical axis titles turns
// the text to read upwards.
ui::Font mincho(int height, int escapement = 0)
{
    ui::Font f;
    f.height = height;
    f.escapement = escapement;
    f.charset = 128;
    f.pitch_family = 48;
    f.face = MINCHO;
    return f;
}

ui::Pen pen(ui::Colour c, int width = 1) { return {ui::PenStyle::solid, width, c}; }

// Leaves the current position at (x2, y2). ClearGraphPanel and PrintWaveGraph rely on this when
// they go on with line_to from the end of the line.
void line(ui::DC& dc, int x1, int y1, int x2, int y2)
{
    dc.move_to(x1, y1);
    dc.line_to(x2, y2);
}

std::string format(const char* f, double v)
{
    char buffer[64];
    // The format must take exactly one double. A longer result is cut to 63 characters and still
    // ends in a zero.
    std::snprintf(buffer, sizeof buffer, f, v);
    return buffer;
}

// One horizontal line across the plot at the height of every tick.
void DrawBars(ui::DC& dc, const AxisDivision& d, float T, const PlotFrame& f)
{
    for (int i = 0; i < d.count; ++i) {
        // The value T stands at the top of the plot: with T = 200 and H = 300 a tick of 50 lies 75
        // above y0. T divides here, so callers replace a zero scale by 1 first.
        const int y = int(f.y0 - d.ticks[std::size_t(i)] / T * f.H);
        line(dc, f.x0, y, f.x0 + f.W, y);
    }
}

void DrawValueLabels(ui::DC& dc, const AxisDivision& d, float T, const PlotFrame& f, int x)
{
    const char* fmt = value_label_format(d.decade, d.aboveOne);
    // Without a format for this decade the axis stays without numbers; DrawBars still draws its
    // lines.
    if (!fmt) return;
    for (int i = 0; i < d.count; ++i) {
        const float t = d.ticks[std::size_t(i)];
        dc.text_out(int(x - 10), int(f.y0 - t / T * f.H - 10), format(fmt, double(t)));
    }
}

// On the screen the panel leaves 15 pixels left of the axis, too few for a
// label: each stands just inside the plot, above its bar, whole.
void DrawValueLabelsInside(ui::DC& dc, const AxisDivision& d, float T, const PlotFrame& f, int x)
{
    const char* fmt = value_label_format(d.decade, d.aboveOne);
    if (!fmt) return;
    for (int i = 0; i < d.count; ++i) {
        const float t = d.ticks[std::size_t(i)];
        std::string text = format(fmt, double(t));
        // The formats pad with spaces on the left. The label is placed by its left edge, so the
        // padding would push the number away from the axis. A text of nothing but spaces becomes
        // empty.
        text.erase(0, text.find_first_not_of(' '));
        const int h = dc.text_extent(text).cy;
        const int y = int(f.y0 - t / T * f.H);
        // The top bar is the plot's edge: its label goes below it.
        dc.text_out(x + 3, i == d.count - 1 ? y + 1 : y - h - 1, text);
    }
}

}  // namespace

GraphRect GraphPainter::screen_rect(int graph, ui::Size client)
{
    GraphRect r;
    screen_graph_rect(graph, 0, 0, client.cx, client.cy, r);
    return r;
}

// The position of the period axis's right end, by which the grid, the labels and the curves
// divide. All three must use this same value to stay in line. The clamp keeps the index inside the
// table and off entry 0.
float GraphPainter::period_end() const
{
    const int end = std::clamp(s_.PeriodAxisEnd, 1, PERIOD_ENTRIES - 1);
    return period_table().P[std::size_t(end)];
}

// Draws the panel off screen and copies it in one piece, so that the window does not show the
// cleared panel before the curve. With content 0 the panel is left empty but still gets its title.
void GraphPainter::PaintGraph(ui::DC& window, int graph, int content, ui::Size client) const
{
    GraphRect r;
    if (!screen_graph_rect(graph, 0, 0, client.cx, client.cy, r)) return;
    if (r.right <= r.left || r.bottom <= r.top) return;
    // As large as the whole client area, so that the drawing uses the same coordinates as the
    // window and needs no shift when copied. The bitmap is at least 1 by 1.
    ui::Bitmap mem(std::max(client.cx, 1), std::max(client.cy, 1));
    {
        ui::DC m(mem);
        ClearGraphPanel(m, r);
        if (content != 0) {
            if (graph == GRAPH_BASE_WAVE) DrawWaveGraph(m, r);
            else if (graph == 5) DrawWaveGraph(m, r, 5);
            else DrawGraph(m, graph, r);
        }
        // Just the panel's rectangle is copied, which leaves the neighbouring panels in the window
        // alone.
        window.bit_blt(r.left, r.top, r.right - r.left, r.bottom - r.top, m, r.left, r.top, ui::SRCCOPY);
    }
    // The title stands below r.bottom, outside the copied rectangle, so it goes straight to the
    // window.
    DrawGraphTitle(window, graph, r);
}

void GraphPainter::ClearGraphPanel(ui::DC& dc, const GraphRect& r) const
{
    dc.fill_rect({r.left, r.top, r.right, r.bottom}, {ui::BrushStyle::solid, PANEL_NAVY});
    // Dark lines on the left and top and white ones on the right and bottom make the panel look
    // sunken. They lie at right - 1 and bottom - 1, inside the rectangle, because PaintGraph
    // copies nothing beyond it.
    const ui::Pen before = dc.select(pen(ui::rgb(50, 50, 50)));
    line(dc, r.left, r.bottom - 1, r.left, r.top);
    dc.line_to(r.right - 1, r.top);
    dc.select(pen(ui::WHITE));
    line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    dc.line_to(r.left, r.bottom - 1);
    dc.select(before);
}

void GraphPainter::DrawGraph(ui::DC& dc, int graph, const GraphRect& r) const
{
    // The font, colours, background mode and pen set here hold for every drawing in the switch,
    // and those drawings count on them: the OPAQUE second pass of DrawSpectrum, for one, fills
    // with the navy background set here.
    const PlotFrame f = plot_frame(r);
    const ui::Font font = dc.select(mincho(narrow_ ? 10 : 14));
    const ui::Colour text = dc.set_text_colour(PANEL_TEXT);
    const ui::Colour bk = dc.set_bk_colour(PANEL_NAVY);
    const int mode = dc.set_bk_mode(ui::TRANSPARENT);
    const ui::Pen before = dc.select(pen(PANEL_TEAL));
    switch (graph) {
    case GRAPH_CONVERGENCE: DrawConvergence(dc, f); break;
    case GRAPH_TARGET:
    case GRAPH_RESPONSE:
    case GRAPH_FOURIER: DrawSpectrum(dc, graph, f, false, 0.0f); break;
    case GRAPH_ENVELOPE: DrawEnvelope(dc, f, false, 0.0f); break;
    case 6: DrawSoilProperties(dc, f); break;
    case 7: DrawStrainGraph(dc, f); break;
    case 8:
    case 9: DrawSoilSpectrum(dc, graph, f); break;
    default: break;
    }
    dc.select(before);
    dc.set_bk_mode(mode);
    dc.set_bk_colour(bk);
    dc.set_text_colour(text);
    dc.select(font);
}

// Draws both axes and one upright line for each table entry between the origin and the end of the
// axis. In print it keeps the pen the caller selected; on the screen it picks its own colours and
// puts the caller's pen back.
void GraphPainter::DrawPeriodGrid(ui::DC& dc, const PlotFrame& f, bool print) const
{
    const PeriodTable& t = period_table();
    const float end = period_end();
    line(dc, f.x0, f.y0, f.x0 + f.W, f.y0);
    line(dc, f.x0, f.y0, f.x0, f.y0 - f.H);
    const ui::Pen before = dc.pen();
    // Stops before PeriodAxisEnd itself, so no line is drawn at the right edge.
    for (int k = 1; k < s_.PeriodAxisEnd && k < PERIOD_ENTRIES; ++k) {
        const int x = int(f.x0 + t.P[std::size_t(k)] * f.W / end);
        const bool full = k == 1 || k == 2 || k == 3 || k == 7 || k == 12 || k == 16 || k == 21;
        // The chosen entries cross the whole plot, the others are short marks of a twentieth of
        // the height: 15 for H = 300.
        const int len = full ? f.H : int(0.05 * f.H);
        if (!print) dc.select(pen(k == 12 ? ui::RED : PANEL_TEAL));
        line(dc, x, f.y0, x, f.y0 - len);
    }
    dc.select(before);
}

void GraphPainter::DrawPeriodLabels(ui::DC& dc, const PlotFrame& f, int y, bool print, float u) const
{
    // The table gives two numbers for each entry: T is the period that is written, P its place
    // along the axis. With P = 1, an end of 2 and W = 400 the label belongs 200 right of x0.
    const PeriodTable& t = period_table();
    const float end = period_end();
    // Far to the left of any label. It also makes the unit fall back to the end of the axis when
    // no label is written.
    int last_right = -1000000;
    for (int k = 0; k < s_.PeriodAxisEnd && k < PERIOD_ENTRIES; ++k) {
        if (!t.label[std::size_t(k)]) continue;
        const float T = t.T[std::size_t(k)];
        std::string text = format(period_label_format(T), double(T));
        if (print) text.erase(0, text.find_first_not_of(' '));   // centred: the padding would shift it
        const double x = f.x0 + t.P[std::size_t(k)] * f.W / end;
        // In print each label is centred on its line, so that 5.0 and 10.0
        // stay apart on a narrow graph.
        const int width = dc.text_extent(text).cx;
        const int at = print ? int(x) - width / 2 : int(x - 10);
        // A label that would run into the one before it is left out.
        if (k > 0 && at < last_right + 2) continue;
        dc.text_out(at, y, text);
        last_right = at + width;
    }
    if (print) {
        dc.text_out(int(0.5 * f.W + f.x0 - 2 * u), int(y + u), "周期(S)");
    } else {
        // The unit stands above the axis at its right end, clear of the
        // last period label below it.
        const ui::Size sz = dc.text_extent("sec");
        // Right-aligned with the axis, then pushed right past the last label, but ending at most
        // 12 beyond the axis. With the axis end at 400, a unit 24 wide and a last label up to 380
        // it starts at 382, between 376 and the limit of 388.
        const int x = std::max(f.x0 + f.W - sz.cx, last_right + 2);
        dc.text_out(std::min(x, f.x0 + f.W + 12 - sz.cx), f.y0 - sz.cy - 2, "sec");
    }
}

// The target, response and Fourier spectra for screen and paper. The labels come first, then the
// grid, the bars and the curve, so that the curve lies on top of the lines. u is the character
// size in print and is 0 on the screen.
void GraphPainter::DrawSpectrum(ui::DC& dc, int graph, const PlotFrame& f, bool print, float u) const
{
    const std::vector<float>& v = graph == GRAPH_TARGET ? s_.FitSpectrumB
                                  : graph == GRAPH_RESPONSE ? s_.FitSpectrumA
                                                            : s_.FourierAmplitude;
    // The count in the state may be larger than the vector, for instance while it is still empty,
    // so the shorter of the two rules.
    const int NF = std::min<int>(s_.NF, int(v.size()));
    float M = 0.0f;
    for (int j = 0; j < NF; ++j) M = std::max(M, v[std::size_t(j)]);
    // An empty or all-zero spectrum still gets a scale, because the values are divided by it.
    if (M == 0.0f) M = 1.0f;
    AxisDivision d;
    VALUE_AXIS_TICKS(M, d, M);
    // The last tick is the value at the top of the plot, and both the bars and the curve are
    // measured by it. A tick that is not positive gives 1, as T is a divisor.
    const float T = d.ticks[std::size_t(std::max(d.count - 1, 0))] > 0 ? d.ticks[std::size_t(d.count - 1)] : 1.0f;
    if (print) {
        DrawPeriodLabels(dc, f, f.y0 + int(u), true, u);
        DrawValueLabels(dc, d, T, f, f.x0 - int(3 * u));
    } else {
        DrawPeriodLabels(dc, f, f.y0 + 5, false, 0.0f);
        DrawValueLabelsInside(dc, d, T, f, f.x0);
    }
    DrawPeriodGrid(dc, f, print);
    DrawBars(dc, d, T, f);
    const ui::Pen before = dc.select(print ? pen(ui::BLACK, 4) : pen(ui::WHITE));
    SpectrumCurve(dc, v, NF, T, f, graph == GRAPH_TARGET);
    dc.select(before);
    if (!print) {
        // The value labels and the unit stand inside the plot, where the
        // curve passes: written again over it on the panel's ground, so that
        // the curve runs through no number and not through "sec".
        const int mode = dc.set_bk_mode(ui::OPAQUE);
        DrawValueLabelsInside(dc, d, T, f, f.x0);
        DrawPeriodLabels(dc, f, f.y0 + 5, false, 0.0f);
        dc.set_bk_mode(mode);
    }
}

// Joins neighbouring values by straight pieces on the period axis. Values are not clipped in
// height, so T must come from a maximum that covers v, as the callers see to by including each
// curve they draw in their M.
void GraphPainter::SpectrumCurve(ui::DC& dc, const std::vector<float>& v, int NF, float T, const PlotFrame& f,
                                 bool skip_zero) const
{
    // Limited again here because the soil graphs pass the count from their control record without
    // comparing it with the vector.
    NF = std::min<int>(NF, int(v.size()));
    const float end = period_end();
    // The record's length in seconds, from the number of samples and the time step. Together with
    // the index j it decides where a value falls on the axis.
    const float L = float(s_.params.NN) * s_.display.dt;
    float pa = 0.0f, pb = 0.0f;
    for (int j = 1; j < NF; ++j) {
        const float va = v[std::size_t(j - 1)], vb = v[std::size_t(j)];
        // A zero in the target leaves a gap; drawn, it would pull the curve down to the axis and
        // up again.
        if (skip_zero && (va == 0.0f || vb == 0.0f)) continue;
        const float a = LOG_PERIOD_POSITION(pa, L, j - 1) * f.W / end;
        const float b = LOG_PERIOD_POSITION(pb, L, j) * f.W / end;
        // A piece with either end off the plot is left out whole and not cut at the edge, so a
        // curve may stop a little short of it.
        if (a < 0 || a > f.W || b < 0 || b > f.W) continue;
        line(dc, int(f.x0 + a), int(f.y0 - va / T * f.H), int(f.x0 + b), int(f.y0 - vb / T * f.H));
    }
}

// The soil graphs and the wave of the site response take their colours from here. Choosing another
// method for the next run therefore does not recolour the results still shown.
int GraphPainter::shown_method() const
{
    // While a run is under way its own method, afterwards the last run's.
    return s_.WorkflowStage == STAGE_SOIL_RUNNING ? s_.soil.control.method : s_.soil.lastMethod;
}

void GraphPainter::DrawLinearAxis(ui::DC& dc, const AxisDivision& d, float T, const PlotFrame& f, int y) const
{
    // Labels at the odd ticks but the last, the grid line full height at
    // the odd ticks and short at the even ones.
    static const char* const plain[] = {"%4.1f", "%4.2f", "%4.3f", "%5.4f", "%6.5f", "%7.6f"};
    static const char* const large[] = {"%4.2f", "%4.1f", "%4.0f", "%5.0f", "%6.0f", "%7.0f"};
    // With 5 ticks the labels stand at indices 1 and 3; with 4 ticks at 1 alone, because 3 is then
    // the last.
    for (int i = 1; i < d.count - 1; i += 2) {
        // The format tables have six entries, indexed by decade - 1. Outside 1 to 6 no label is
        // written, while the lines below are still drawn.
        if (d.decade < 1 || d.decade > 6) break;
        const char* fmt = d.aboveOne ? large[d.decade - 1] : plain[d.decade - 1];
        const int dx = d.decade == 6 && d.aboveOne ? 40 : 10;
        dc.text_out(int(d.ticks[std::size_t(i)] / T * f.W + f.x0 - dx), y, format(fmt, d.ticks[std::size_t(i)]));
    }
    for (int i = 0; i < d.count; ++i) {
        const int x = int(d.ticks[std::size_t(i)] / T * f.W + f.x0);
        line(dc, x, f.y0, x, i % 2 ? f.y0 - f.H : f.y0 - 15);
    }
}

// D is the whole depth drawn and b the pixels for each metre. `taken` holds the rectangles of
// texts already on the plot; DrawStrainGraph passes none, so there every depth is written.
void GraphPainter::DrawDepthAxis(ui::DC& dc, float D, float b, const PlotFrame& f,
                                 const std::vector<ui::Rect>& taken) const
{
    const SoilRecords& r = s_.soil;
    const int n = std::clamp(r.layerCount, 1, SOIL_MAX_LAYERS);
    // `last` is the top of the lowest layer, not its bottom: numbers and ticks end there.
    const float z0 = r.topDepth[0], last = r.topDepth[std::size_t(n - 1)];
    const int ytop = f.y0 - f.H;
    // B is the step between written depths and C the step between ticks. A depth of 40 gives a
    // number every 10 and a tick every 2.5; a depth of 250 gives 50 and 12.5. The tests run from
    // the deepest down, so the first that holds decides. PrintDepthAxis has the same table and
    // must change with it.
    float B = 2, C = 1;
    if (D > 200) B = D / 5, C = D / 20;
    else if (D > 100) B = 50, C = 10;
    else if (D > 50) B = 10, C = 5;
    else if (D > 30) B = 10, C = 2.5f;
    else if (D > 20) B = 6, C = 2;
    else if (D > 10) B = 5, C = 1;
    // The bound of 100 ends the loop even if the step is tiny against the depth.
    for (int k = 0; k < 100 && z0 + float(k) * B <= last; ++k) {
        // Inside the plot, right of the axis: the panel leaves no room left
        // of it. A depth that would run into a layer's label is left out:
        // the layer's value is read nowhere else, the depth at the next tick.
        const std::string t = format("%4.1f", z0 + float(k) * B);
        const int x = f.x0 + 3, y = int(b * float(k) * B + float(ytop)) + 1;
        const ui::Size e = dc.text_extent(t);
        // Rectangles that merely touch do not count as overlapping, since all four comparisons are
        // strict.
        const bool clear = std::none_of(taken.begin(), taken.end(), [&](const ui::Rect& o) {
            return x < o.right && o.left < x + e.cx && y < o.bottom && o.top < y + e.cy;
        });
        if (clear) dc.text_out(x, y, t);
    }
    line(dc, f.x0, f.y0, f.x0, ytop);
    for (int k = 0; k < 100 && z0 + float(k) * C <= last; ++k) {
        const int y = int(b * float(k) * C + float(ytop));
        line(dc, f.x0, y, f.x0 - 30, y);
    }
    // A red line across the plot at the top of every layer, at its true depth and not at a round
    // one.
    const ui::Pen before = dc.select(pen(ui::rgb(255, 0, 0)));
    for (int i = 0; i < n; ++i) {
        const int y = int(b * (r.topDepth[std::size_t(i)] - z0) + float(ytop));
        line(dc, f.x0, y, f.W + f.x0, y);
    }
    dc.select(before);
    dc.text_out(f.x0 + 3, f.y0 - 16, "m");
}

void GraphPainter::DrawSoilProperties(ui::DC& dc, const PlotFrame& f) const
{
    const SoilRecords& r = s_.soil;
    const int n = std::clamp(r.layerCount, 1, SOIL_MAX_LAYERS);
    // topDepth has one entry more than there are layers in use: entry n is the bottom of layer n -
    // 1. Depths are counted from entry 0, which need not be zero.
    float D = r.topDepth[std::size_t(n)] - r.topDepth[0];
    if (D == 0.0f) D = 1.0f;
    const float b = float(f.H) / D;
    // The height on the plot of a point part of the way down layer k. In a layer from 4 to 10 the
    // fraction 0.3 is the depth 5.8; with the top at 0 and 10 pixels a metre that is 58 below the
    // plot's upper edge.
    const auto Yf = [&](int k, float frac) {
        const float z = r.topDepth[std::size_t(k)] + frac * (r.topDepth[std::size_t(k + 1)] - r.topDepth[std::size_t(k)]);
        return int(float(f.y0 - f.H) + (z - r.topDepth[0]) * b);
    };
    // Returns 1 when no layer has a positive value, so that the division by it holds.
    const auto largest = [&](const std::array<float, SOIL_MAX_LAYERS>& v) {
        float m = 0.0f;
        for (int k = 0; k < n; ++k) m = std::max(m, v[std::size_t(k)]);
        return m == 0.0f ? 1.0f : m;
    };
    dc.text_out(f.x0 + f.W - 40, f.y0 - 16, "m/sec");
    // A null brush leaves the circles hollow, so that lines already drawn show through them.
    const ui::Brush brush = dc.select(ui::Brush{ui::BrushStyle::null, ui::WHITE});
    std::vector<ui::Rect> taken;
    // `width` is the share of the plot's width that the series' largest value reaches, `at` the
    // fraction of the layer's height where its circles stand, and `dx` how far left of the circle
    // its text begins.
    struct Series {
        const std::array<float, SOIL_MAX_LAYERS>* v;
        ui::Colour colour;
        float width, at;
        const char* fmt;
        int dx;
    };
    // Each series has its own scale and its own height in the layer, so that the three numbers of
    // one layer stand below one another. For W = 400 and x0 = 20 the largest α falls at 260 and
    // the largest β at 140.
    const Series series[] = {{&r.unitWeight, ui::rgb(255, 0, 0), 1.0f, 0.3f, "w=%3.1f", 50},
                             {&r.alpha, ui::rgb(0, 0, 255), 0.6f, 0.6f, "α=%3.2f", 40},
                             {&r.beta, ui::rgb(0, 255, 0), 0.3f, 0.9f, "β=%3.2f", 40}};
    for (const Series& c : series) {
        const float M = largest(*c.v);
        const ui::Pen p = dc.select(pen(c.colour));
        for (int k = 0; k < n; ++k) {
            // The largest value's circle whole inside the plot.
            const int x = std::min(int((*c.v)[std::size_t(k)] / M * c.width * f.W + f.x0), f.x0 + f.W - 4);
            const int y = Yf(k, c.at);
            const std::string t = format(c.fmt, (*c.v)[std::size_t(k)]);
            const ui::Size e = dc.text_extent(t);
            dc.text_out(x - c.dx, y - 20, t);
            // The rectangle must match the text_out above it in position and size, because
            // DrawDepthAxis skips its depths by it. The loop therefore has to run before that
            // call.
            taken.push_back({x - c.dx, y - 20, x - c.dx + e.cx, y - 20 + e.cy});
            dc.ellipse(x - 3, y - 3, x + 3, y + 3);
        }
        dc.select(p);
    }
    dc.select(brush);
    // Vs alone has a numbered axis, so it is scaled by the last tick and not by its own largest
    // value.
    float Mv = largest(r.Vs);
    AxisDivision d;
    VALUE_AXIS_TICKS(Mv, d, Mv);
    const float T = d.ticks[std::size_t(std::max(d.count - 1, 0))] > 0 ? d.ticks[std::size_t(d.count - 1)] : 1.0f;
    DrawLinearAxis(dc, d, T, f, f.y0 + 5);
    DrawDepthAxis(dc, D, b, f, taken);
    const ui::Pen before = dc.select(pen(ui::WHITE));
    // One upright line for each layer from its top to its bottom, drawn last so that it lies over
    // the red layer lines. The steps between layers are not joined here, unlike in print.
    for (int k = 0; k < n; ++k) {
        const int x = int(r.Vs[std::size_t(k)] / T * f.W + f.x0);
        line(dc, x, Yf(k, 0.0f), x, Yf(k, 1.0f));
    }
    dc.select(before);
}

// Linear strains in red, equivalent linear ones in the colour of the method that produced them,
// both on one scale so that they can be compared.
void GraphPainter::DrawStrainGraph(ui::DC& dc, const PlotFrame& f) const
{
    const SoilRecords& r = s_.soil;
    const int n = std::clamp(r.layerCount, 1, SOIL_MAX_LAYERS);
    const bool eq = r.control.method != SOIL_LINEAR;
    const auto& g1 = r.LinearMaxStrain;
    const auto& g2 = r.EqlinMaxStrain;
    // The base does not set the scale.
    float M = 0.0f;
    // The loop ends before layer n - 1. With a single layer no strain counts at all and the scale
    // becomes 1.
    for (int k = 0; k < n - 1; ++k) M = std::max({M, g1[std::size_t(k)], eq ? g2[std::size_t(k)] : 0.0f});
    if (M == 0.0f) M = 1.0f;
    float D = r.topDepth[std::size_t(n)] - r.topDepth[0];
    if (D == 0.0f) D = 1.0f;
    const float b = float(f.H) / D;
    const auto Y = [&](float z) { return float(f.y0 - f.H) + (z - r.topDepth[0]) * b; };
    const auto Yf = [&](int k, float frac) {
        return Y(r.topDepth[std::size_t(k)] + frac * (r.topDepth[std::size_t(k + 1)] - r.topDepth[std::size_t(k)]));
    };
    dc.text_out(f.x0 + f.W - 20, f.y0 - 16, "(%)");
    AxisDivision d;
    VALUE_AXIS_TICKS(M, d, M);
    const float T = d.ticks[std::size_t(std::max(d.count - 1, 0))] > 0 ? d.ticks[std::size_t(d.count - 1)] : 1.0f;
    DrawLinearAxis(dc, d, T, f, f.y0 + 5);
    DrawDepthAxis(dc, D, b, f);
    // Draws all n layers, the base included, although the base had no say in the scale; its line
    // can therefore fall to the right of the plot.
    const auto profile = [&](const std::array<float, SOIL_MAX_LAYERS>& g) {
        for (int k = 0; k < n; ++k) {
            const int x = int(g[std::size_t(k)] / T * f.W + f.x0);
            line(dc, x, int(Y(r.topDepth[std::size_t(k)])), x, int(Y(r.topDepth[std::size_t(k + 1)])));
        }
    };
    const auto circles = [&](const std::array<float, SOIL_MAX_LAYERS>& g) {
        for (int k = 0; k < n; ++k) {
            const int x = int(g[std::size_t(k)] / T * f.W + f.x0), y = int(Yf(k, 0.5f));
            dc.ellipse(x - 5, y - 5, x + 5, y + 5);
        }
    };
    const ui::Pen before = dc.select(pen(ui::rgb(255, 0, 0)));
    const ui::Brush brush = dc.select(ui::Brush{ui::BrushStyle::null, ui::WHITE});
    profile(g1);
    const int m = shown_method();
    // Both tests are needed. If the last run was linear and an equivalent linear method has since
    // been chosen, eq is true but m is still SOIL_LINEAR, and the second profile stays out.
    if (eq && m != SOIL_LINEAR) {
        dc.select(pen(m == SOIL_SHAKE ? ui::rgb(0, 255, 255) : ui::rgb(255, 255, 0)));
        profile(g2);
        circles(g2);
    }
    // The pen may still have the other method's colour. The linear circles come last and so lie on
    // top where the two coincide.
    dc.select(pen(ui::rgb(255, 0, 0)));
    circles(g1);
    dc.select(brush);
    dc.select(before);
}

// Graph 8 shows spectra, with that of the base motion beside them; graph 9 shows the response
// functions. Both use the period axis of DrawSpectrum.
void GraphPainter::DrawSoilSpectrum(ui::DC& dc, int graph, const PlotFrame& f) const
{
    const SoilRecords& r = s_.soil;
    const bool eq = r.control.method != SOIL_LINEAR;
    const int NF = r.control.NF;
    const std::vector<float>& lin = graph == 8 ? r.LinearSpecAmp : r.LinearTfAmp;
    const std::vector<float>& eql = graph == 8 ? r.EqlinSpecAmp : r.EqlinTfAmp;
    float M = 0.0f;
    // The base spectrum has its own count, s_.NF, and the soil results have control.NF, so the
    // count is passed with each vector. One maximum over all the curves keeps them comparable.
    const auto take = [&](const std::vector<float>& v, int n) {
        for (int j = 0; j < std::min<int>(n, int(v.size())); ++j) M = std::max(M, v[std::size_t(j)]);
    };
    if (graph == 8) take(s_.FourierAmplitude, s_.NF);
    take(lin, NF);
    if (eq) take(eql, NF);
    if (M == 0.0f) M = 1.0f;
    AxisDivision d;
    VALUE_AXIS_TICKS(M, d, M);
    const float T = d.ticks[std::size_t(std::max(d.count - 1, 0))] > 0 ? d.ticks[std::size_t(d.count - 1)] : 1.0f;
    DrawPeriodLabels(dc, f, f.y0 + 5, false, 0.0f);
    DrawValueLabelsInside(dc, d, T, f, f.x0);
    DrawPeriodGrid(dc, f, false);
    DrawBars(dc, d, T, f);
    const ui::Colour red = ui::rgb(255, 0, 0);
    const ui::Pen before = dc.select(pen(red));
    SpectrumCurve(dc, lin, NF, T, f, false);
    // The first legend row stands 0.944 of the height above the axis, about 283 for H = 300. The
    // sample line runs from 75 to 82 percent of the width, with the text just right of it.
    const int yL = int(f.y0 - 0.8 * f.H * 1.18), xa = int(0.75 * f.W + f.x0), xb = int(0.82 * f.W + f.x0),
              xt = int(0.825 * f.W + f.x0);
    // DrawGraph has set this colour already; the call is here for the value it returns, which is
    // put back after the legend has changed the colour.
    const ui::Colour text = dc.set_text_colour(PANEL_TEXT);
    // Puts its pen back but leaves the text in the legend's colour, so a curve drawn after it must
    // select its own pen, as the white one below does.
    const auto legend = [&](ui::Colour c, int y, const char* t) {
        const ui::Pen p = dc.select(pen(c));
        line(dc, xa, y, xb, y);
        dc.select(p);
        dc.set_text_colour(c);
        dc.text_out(xt, y - 5 - dc.text_extent(t).cy / 2, t);
    };
    const int m = shown_method();
    const ui::Colour eq_colour = m == SOIL_SHAKE ? ui::rgb(0, 255, 255) : ui::rgb(255, 255, 0);
    // The row for the equivalent linear entry, moved down by 20 for each row above it: yL + 40 on
    // graph 8, yL + 20 on graph 9. A linear response function alone gets no legend.
    int next = yL;
    if (graph == 8) {
        legend(ui::WHITE, yL, "(基準層)");
        legend(red, yL + 20, "(線形解析)");
        next = yL + 40;
        dc.select(pen(ui::WHITE));
        SpectrumCurve(dc, s_.FourierAmplitude, s_.NF, T, f, false);
    } else if (eq) {
        legend(red, yL, "(線形解析)");
        next = yL + 20;
    }
    if (eq && m != SOIL_LINEAR) {
        dc.select(pen(eq_colour));
        SpectrumCurve(dc, eql, NF, T, f, false);
        legend(eq_colour, next, "(等価線形)");
    }
    dc.set_text_colour(text);
    dc.select(before);
}

// The three times are the end of the rise, the end of the level part and the end of the record.
// The samples are taken to be spread evenly from 0 to td over the whole width.
void GraphPainter::DrawEnvelope(ui::DC& dc, const PlotFrame& f, bool print, float u) const
{
    const int n = std::min<int>(s_.envelopeCount, int(s_.EnvelopeCurve.size()));
    const float tb = s_.EnvelopeTimes[0], tc = s_.EnvelopeTimes[1], td = s_.EnvelopeTimes[2];
    float M = 0.0f;
    for (int k = 0; k < n; ++k) M = std::max(M, s_.EnvelopeCurve[std::size_t(k)]);
    if (M == 0.0f || n < 1) M = 1.0f;
    // The lowest fifth of the plot is kept for the time labels, and the curve's peak stands 0.6 of
    // the height above the base line. For H = 300 the base line lies 60 above y0 and the peak 180
    // above that.
    const double r = 0.2 * f.H, A = 0.6 * f.H;
    const double yb = f.y0 - r;
    // Axes.
    line(dc, f.x0, int(yb), int(f.W + f.x0), int(yb));
    line(dc, f.x0, int(yb), f.x0, int(yb - A - 10));
    // Without a positive end time there is nothing to divide by: the axes and units are drawn, but
    // neither the time marks here nor the curve below.
    if (td > 0.0f) {
        // With tb = 5, td = 20 and W = 400 the first mark stands 100 right of the axis.
        const double xb = tb / td * f.W + f.x0, xc = tc / td * f.W + f.x0;
        line(dc, int(xb), int(yb), int(xb), int(yb - A));
        line(dc, int(xc), int(yb), int(xc), int(yb - A));
        const double dx = print ? u : 20;
        const int ly = print ? int(yb + u) : int(yb + 5);
        dc.text_out(int(xb - dx), ly, format("%4.1f", tb));
        dc.text_out(int(xc - dx), ly, format("%4.1f", tc));
        // The end's label ends where the axis does, however long the record.
        const std::string end = format("%4.1f", td);
        dc.text_out(std::min(int(f.W + f.x0 - dx), f.x0 + f.W - dc.text_extent(end).cx), ly, end);
    }
    if (print) {
        dc.text_out(int(0.5 * f.W + f.x0 - 2 * u), int(f.y0 - u), "時間(S)");
        line(dc, f.x0, int(yb - A), int(f.x0 + u), int(yb - A));
        line(dc, f.x0, int(yb - 0.5 * A), int(f.x0 + u), int(yb - 0.5 * A));
        dc.text_out(int(f.x0 - 2 * u), int(yb - A), "1.0");
        dc.text_out(int(f.x0 - 2 * u), int(yb - 0.5 * A), "0.5");
        dc.text_out(int(f.x0 - 2 * u), int(yb), "0.0");
        // The letters run upwards from the given point, so it is set 2 * u below the middle of the
        // curve's height.
        const ui::Font was = dc.select(mincho(int(u), 900));
        dc.text_out(int(f.x0 - 4 * u), int(yb - 0.5 * A + 2 * u), "E(t)");
        dc.select(was);
    } else {
        const ui::Size sz = dc.text_extent("sec");
        dc.text_out(int(f.W + f.x0 - sz.cx), int(yb - sz.cy - 2), "sec");
    }
    // The spacing below divides by n - 1, so one sample is not enough for a curve.
    if (n < 2 || td <= 0.0f) return;
    const double s = double(f.W) / (n - 1);
    auto y = [&](int k) { return int(yb - s_.EnvelopeCurve[std::size_t(k)] / M * A); };
    const ui::Pen before = dc.select(print ? pen(ui::BLACK, 4) : pen(ui::WHITE));
    const int xb = int(tb / td * f.W), xc = int(tc / td * f.W);
    // 0 while the curve rises, 1 on the level part, 2 after it. A corner usually falls between two
    // samples, so an extra point is put exactly on its mark; joining the samples alone would slope
    // past it.
    int state = 0;
    dc.move_to(f.x0, y(0));
    for (int k = 1; k < n; ++k) {
        if (state == 0 && k * s >= xb) {
            // The rise ends at the height of the first sample at or past the mark. With samples 10
            // apart and xb = 25 the point at 25 takes the height of sample 3, at 30, so the level
            // part starts on the mark.
            dc.line_to(f.x0 + xb, y(k));
            state = 1;
            // One step may pass both marks. The second corner has to be set in the same turn,
            // since the branch below is not tried again until the next sample.
            if (k * s >= xc) {
                dc.line_to(f.x0 + xc, y(k - 1));
                state = 2;
            }
        } else if (state == 1 && k * s >= xc) {
            // Here the height is that of the sample before the mark, so the level is held up to
            // it. With samples 10 apart and xc = 57 that is sample 5, at 50.
            dc.line_to(f.x0 + xc, y(k - 1));
            state = 2;
        }
        dc.line_to(int(f.x0 + k * s), y(k));
    }
    dc.select(print ? pen(ui::BLACK) : pen(PANEL_TEAL));
    // Starts from the last point of the curve, so no other move may come between. It closes the
    // figure down to the base line in the axis colour.
    dc.line_to(int(f.x0 + (n - 1) * s), int(yb));
    dc.select(before);
}

void GraphPainter::DrawConvergence(ui::DC& dc, const PlotFrame& f) const
{
    // The last pass to show, or -1 when the history is empty. In that case no curve is drawn and
    // the α2 row shows zero.
    const int i = std::min<int>(s_.graphPassIndex, int(s_.PassHistory.size()) - 1);
    const float c = s_.params.alpha2Max;
    // Starting from the limit c keeps the limit's own line on the plot even when all the passes
    // are below it.
    float M = c;
    // From the fifth pass on, the first two no longer set the scale, so that large early values do
    // not flatten the rest. Their points are still drawn and may then lie above the usual height.
    for (int k = i > 3 ? 2 : 0; k <= i; ++k) M = std::max(M, s_.PassHistory[std::size_t(k)]);
    if (M == 0.0f) M = 1.0f;
    const double h = 0.8 * f.H;
    // The measures stand in a column at the left, the history beside them
    // from their right: neither runs over the other.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "IT:%5i", s_.display.passCount);
    // The texts are made before anything is drawn, because their widths decide where the history
    // begins.
    const std::string rows[4] = {buffer, format("α1:%5.3f", s_.FitMeasures[0]),
                                 format("α2:%5.3f", i >= 0 ? s_.PassHistory[std::size_t(i)] : 0.0f),
                                 format("α3:%5.3f", s_.FitMeasures[2])};
    int column = 0, row_height = 0;
    for (const std::string& t : rows) {
        const ui::Size e = dc.text_extent(t);
        column = std::max(column, e.cx);
        row_height = std::max(row_height, e.cy);
    }
    // The history starts 6 right of the column, but at the middle of the plot at the latest. With
    // x0 = 20, a column 70 wide and W = 400 it starts at 100 and has 320 left.
    const int xh = std::min(f.x0 + 4 + column + 6, f.x0 + f.W / 2), wh = f.x0 + f.W - xh;
    const int yc = f.y0 - int(c / M * h);
    const std::string limit = format("%4.2f", c);
    dc.text_out(f.x0 + f.W - dc.text_extent(limit).cx, yc - 16, limit);
    line(dc, f.x0, f.y0, f.x0, f.y0 - int(1.2 * h));
    line(dc, f.x0, f.y0, f.x0 + f.W, f.y0);
    const ui::Pen before = dc.select(pen(ui::RED));
    line(dc, xh, yc, f.x0 + f.W, yc);
    // A line needs two passes, and the step divides by the iteration limit.
    if (i >= 1 && s_.iterationLimit > 0) {
        dc.select(pen(ui::WHITE));
        dc.move_to(xh, f.y0 - int(s_.PassHistory[0] / M * h));
        // The full number of allowed passes fills the width, so the curve's length shows how much
        // of the limit is used up. With 320 and a limit of 20 a pass takes 16, and pass 5 stands
        // 80 from the start.
        const double step = double(wh) / s_.iterationLimit;
        for (int k = 1; k <= i; ++k) dc.line_to(xh + int(k * step), f.y0 - int(s_.PassHistory[std::size_t(k)] / M * h));
    }
    dc.select(before);
    // The rows are stacked up from the axis: row 0 stands four row heights above it, row 3 one.
    for (int k = 0; k < 4; ++k) dc.text_out(f.x0 + 4, f.y0 - 2 - (4 - k) * row_height, rows[k]);
}

void GraphPainter::DrawWaveGraph(ui::DC& dc, const GraphRect& r, int which) const
{
    // Which 0 is the base motion; any other value, such as the 5 PaintGraph passes, is the wave at
    // the chosen soil layer. The peak in the note and the colour below follow the same test.
    const std::vector<float>& wave = which == 0 ? s_.BaseWave : s_.soil.TargetLayerWave;
    const ui::Font font = dc.select(mincho(narrow_ ? 12 : 16));
    const ui::Colour text = dc.set_text_colour(PANEL_TEXT);
    const int mode = dc.set_bk_mode(ui::TRANSPARENT);
    const ui::Pen before = dc.select(pen(PANEL_TEAL));
    const int x0 = r.left + 20, W = r.right - r.left - 30;
    // The time labels stand in a row of their own along the panel's foot,
    // under the trace, which fills the height above it.
    const ui::Size digit = dc.text_extent("0");
    const int label_y = r.bottom - digit.cy - 2;
    // The middle and half height of the space between 4 below the panel's top and 2 above the
    // labels. In a panel from 0 to 120 with digits 16 high the labels start at 102, the zero line
    // is 52 and A is 48. A is kept at 1 or more in a very low panel.
    const int yZ = (r.top + 4 + label_y - 2) / 2;
    const int A = std::max((label_y - 2 - (r.top + 4)) / 2, 1);
    line(dc, x0, yZ, x0 + W, yZ);
    line(dc, x0, yZ - A, x0, yZ + A);
    const int NN = std::min<int>(s_.params.NN, int(wave.size()));
    // A time step that is not yet set would make the divisions below fail; 1 second stands in for
    // it.
    const float dt = s_.display.dt > 0.0f ? s_.display.dt : 1.0f;
    const std::string amax = format("Amax = %6.2f gal", which == 0 ? s_.maxAcceleration : s_.surfacePeak);
    // The peak's note stands in the panel's top left corner, where a record
    // is still small, and "sec." in its top right corner, both written over
    // the trace: the row of time labels along the foot keeps every label.
    const ui::Rect amax_box{x0 - 16, r.top + 2, x0 - 16 + dc.text_extent(amax).cx, r.top + 2 + digit.cy};
    if (NN >= 1) {
        // With 2000 samples of 0.01 s on W = 400 a sample takes 0.2 and a second 20, so many
        // samples share one column.
        const float pxSample = float(W) / float(NN), pxSecond = float(W) / (float(NN) * dt);
        const int D = int(float(NN) * dt);
        // Records shorter than 2 seconds get no ticks or labels, and no "sec." either: the same
        // test stands at the foot of the method.
        if (D >= 2) {
            const TimeAxisSteps st = TIME_AXIS_STEPS(float(NN) * dt, float(W), 3.0f,
                                                     float(dc.text_extent(std::to_string(D)).cx), float(digit.cx));
            // The loops advance by st.tick and st.label and the colour test divides by st.mark, so
            // all three steps have to be at least 1.
            for (int sec = st.tick; sec <= D; sec += st.tick) {
                dc.select(pen(sec % st.mark == 0 ? ui::RED : PANEL_TEAL));
                const int x = x0 + int(float(sec) * pxSecond);
                line(dc, x, yZ - int(0.3 * A), x, yZ + int(0.3 * A));
            }
            for (int sec = st.label; sec <= D; sec += st.label) {
                const std::string t = std::to_string(sec);
                const int w = dc.text_extent(t).cx, x = x0 + int(float(sec) * pxSecond) - w / 2;
                // Cut by the panel's edge: left out.
                if (x < r.left + 1 || x + w > r.right - 1) continue;
                dc.text_out(x, label_y, t);
            }
        }
        float m = 1.0f;
        // The trace is scaled by its own m and not by a rounded tick, so its size on the screen
        // says nothing about the acceleration; the Amax note gives that.
        MAX_ABS_VALUE(NN, wave.data(), m);
        // The site response in the colour of its method.
        const int method = shown_method();
        dc.select(pen(which == 0 ? ui::WHITE
                      : method == SOIL_LINEAR ? ui::rgb(255, 0, 0)
                      : method == SOIL_SHAKE ? ui::rgb(0, 255, 255)
                      : method == SOIL_FDEL ? ui::rgb(255, 255, 0)
                                            : ui::WHITE));
        std::vector<ui::Point> pts;
        pts.reserve(std::size_t(NN) + 1);
        pts.push_back({x0, yZ});
        // Sample i is drawn at the end of its interval, so the last one falls on x0 + W. The extra
        // first point puts the start of the trace on the zero line at time 0.
        for (int i = 1; i <= NN; ++i) pts.push_back({int(i * pxSample + x0), int(yZ - wave[std::size_t(i - 1)] / m * A)});
        dc.polyline(pts);
    }
    dc.set_bk_colour(PANEL_NAVY);
    // Opaque from here on, so that the notes blot out the trace beneath them. They must come after
    // the polyline for that.
    dc.set_bk_mode(ui::OPAQUE);
    if (NN >= 1 && int(float(NN) * dt) >= 2) dc.text_out(x0 + W - 30, r.top + 2, "sec.");
    dc.text_out(amax_box.left, amax_box.top, amax);
    dc.set_bk_mode(ui::TRANSPARENT);
    dc.select(before);
    dc.set_bk_mode(mode);
    dc.set_text_colour(text);
    dc.select(font);
}

void GraphPainter::DrawGraphTitle(ui::DC& dc, int graph, const GraphRect& r) const
{
    std::string title;
    // A fixed shift from the centre to the left, used below if the width of the title comes out as
    // 0.
    int offset = 0;
    switch (graph) {
    case GRAPH_CONVERGENCE: title = "収束状況"; offset = 60; break;
    case GRAPH_BASE_WAVE: title = "基盤模擬地震動 (gal)"; offset = 100; break;
    case GRAPH_TARGET: {
        static const char* const names[] = {"大崎スペクトル(一般建築用)", "安中スペクトル", "大崎スペクトル(原子力用)",
                                            "建築基準法によるスペクトル", "建築センターによるスペクトル", ""};
        static const int offsets[] = {130, 70, 120, 130, 140, 130};
        const int k = std::clamp(s_.params.spectrumKind, 0, 5);
        // An arbitrary spectrum goes by its file's title; a panel without a
        // target (a read wave's) names none.
        if (s_.graphValid[std::size_t(GRAPH_TARGET)] == 0) return;
        // Trailing spaces are cut off so that they do not spoil the centring. For a title of
        // spaces alone find_last_not_of gives npos, and npos + 1 is 0, which leaves an empty
        // string.
        title = k == 5 ? std::string(s_.arbitrary.title.substr(0, s_.arbitrary.title.find_last_not_of(' ') + 1))
                       : names[k];
        offset = offsets[k];
        break;
    }
    case GRAPH_ENVELOPE: title = "包絡曲線"; offset = 40; break;
    case GRAPH_RESPONSE:
        title = s_.params.quantity == 1 ? "加速度応答スペクトル (gal)" : "速度応答スペクトル (kine)";
        offset = 120;
        break;
    case GRAPH_FOURIER: title = "フーリエ振幅スペクトル"; offset = 100; break;
    case 5: {
        const int t = s_.soil.control.targetLayer;
        char b[80];
        // Layer 1 has its top at the ground surface and is named so; deeper layers are given by
        // number, with a field of one digit up to 9 and of two from 10.
        if (t <= 1) std::snprintf(b, sizeof b, "地表模擬地震動");
        else std::snprintf(b, sizeof b, t <= 9 ? "第 %1d 層上端面波形（内部境界）" : "第 %2d 層上端面波形（内部境界）", t);
        title = b;
        offset = t <= 1 ? 80 : t <= 9 ? 130 : 140;
        break;
    }
    case 6: title = "地盤特性"; offset = 40; break;
    case 7: title = "最大ひずみ"; offset = 50; break;
    case 8: title = "フーリエ振幅スペクトル"; offset = 100; break;
    case 9:
        title = s_.soil.control.baseBoundary == 0 ? "周波数応答関数（基準層：解放境界）" : "周波数応答関数（基準層：内部境界）";
        offset = 140;
        break;
    default: return;
    }
    const ui::Font font = dc.select(mincho(18));
    const ui::Colour text = dc.set_text_colour(PANEL_TEXT);
    const ui::Colour bk = dc.set_bk_colour(PANEL_NAVY);
    // The window is not cleared here; the opaque mode gives the letters the panel colour as their
    // ground.
    const int mode = dc.set_bk_mode(ui::OPAQUE);
    // Centred under the panel by the text's own width, so that no title
    // reaches past its panel.
    const int width = dc.text_extent(title).cx;
    const int centre = r.left + (r.right - r.left) / 2;
    dc.text_out(width > 0 ? centre - width / 2 : centre - offset, r.bottom + 3, title);
    dc.set_bk_mode(mode);
    dc.set_bk_colour(bk);
    dc.set_text_colour(text);
    dc.select(font);
}

// The counterpart of PaintGraph for paper. u is the character height, and nearly all distances are
// multiples of it, so the layout grows with the printer's resolution. The title is printed even
// when content is 0.
void GraphPainter::PrintGraph(ui::DC& dc, int graph, int content, const GraphRect& area, float u) const
{
    GraphRect r;
    if (!print_graph_rect(graph, area.left, area.top, area.right, area.bottom, u, r)) return;
    if (content != 0) {
        // Number 10 prints the same base motion as GRAPH_BASE_WAVE, with the same title.
        if (graph == GRAPH_BASE_WAVE || graph == 10) {
            PrintWaveGraph(dc, r, u);
        } else if (graph == 5) {
            PrintWaveGraph(dc, r, u, 5);
        } else {
            const ui::Font font = dc.select(mincho(int(u)));
            const ui::Pen before = dc.select(pen(ui::BLACK));
            const ui::Colour text = dc.set_text_colour(ui::BLACK);
            const int mode = dc.set_bk_mode(ui::TRANSPARENT);
            const PlotFrame f = plot_frame(r);
            // The envelope is tested before the range below, which would otherwise take it for a
            // spectrum if its number lies between the two ends.
            if (graph == GRAPH_ENVELOPE) DrawEnvelope(dc, f, true, u);
            else if (graph >= GRAPH_TARGET && graph <= GRAPH_FOURIER) DrawSpectrum(dc, graph, f, true, u);
            else if (graph == 6) PrintSoilProperties(dc, f, r.top, u);
            else if (graph == 7) PrintStrainGraph(dc, f, r.top, u);
            else if (graph == 8 || graph == 9) PrintSoilSpectrum(dc, graph, f, u);
            dc.set_bk_mode(mode);
            dc.set_text_colour(text);
            dc.select(before);
            dc.select(font);
        }
    }
    PrintGraphTitle(dc, graph, r, u);
}

void GraphPainter::PrintWaveGraph(ui::DC& dc, const GraphRect& r, float u, int which) const
{
    const std::vector<float>& wave = which == 0 ? s_.BaseWave : s_.soil.TargetLayerWave;
    const ui::Font font = dc.select(mincho(int(u)));
    const ui::Pen before = dc.select(pen(ui::BLACK));
    const int L = r.left, R = r.right, W = R - L;
    const int A = int(0.5 * (r.bottom - r.top));
    const int yZ = r.top + int(0.5 * (r.bottom - r.top) - 5);
    // The left side is drawn downwards and the next three calls go on from its end along the
    // bottom, the right and the top, which closes the frame.
    line(dc, L, yZ - A, L, yZ + A);
    dc.line_to(R, yZ + A);
    dc.line_to(R, yZ - A);
    dc.line_to(L, yZ - A);
    line(dc, L, yZ, R, yZ);
    const int NN = std::min<int>(s_.params.NN, int(wave.size()));
    const float dt = s_.display.dt > 0.0f ? s_.display.dt : 1.0f;
    if (NN >= 1) {
        const float pxSample = float(W) / float(NN), pxSecond = float(W) / (float(NN) * dt);
        const int D = int(float(NN) * dt);
        // Ticks a third of a character apart at least, labels clear of the
        // next by a character, under the frame.
        const TimeAxisSteps st = TIME_AXIS_STEPS(float(NN) * dt, float(W), u / 3.0f,
                                                 float(dc.text_extent(std::to_string(D)).cx), u);
        for (int sec = st.tick; sec <= D; sec += st.tick) {
            // Each st.mark seconds the tick is twice as long. The ticks rise from the bottom of
            // the frame into it.
            const double fr = sec % st.mark == 0 ? 0.2 : 0.1;
            const int x = int(sec * pxSecond + L);
            line(dc, x, yZ + A - int(fr * A), x, yZ + A);
        }
        for (int sec = st.label; sec <= D; sec += st.label) {
            const std::string t = std::to_string(sec);
            const int w = dc.text_extent(t).cx;
            dc.text_out(int(sec * pxSecond + L) - w / 2, int(yZ + A + 0.2 * u), t);
        }
        dc.text_out(int(L + W / 2 - 2 * u), int(yZ + A + 1.5 * u), "時間(S)");
        float m = 1.0f;
        MAX_ABS_VALUE(NN, wave.data(), m);
        WaveDivision d;
        GRAPH_AXIS_TICKS(m, d, m);
        // A peak below 1 has no leading value and so no ticks: the wave is
        // then scaled to its own peak.
        const float S = d.count >= 1 ? d.ticks[std::size_t(d.count - 1)] : m;
        const char* fmt = d.count >= 1 ? wave_label_format(d.decade, d.aboveOne) : nullptr;
        const double xL = L - 2.5 * u;
        // Every tick is used twice, above and below the zero line, with the sign changed in the
        // label. Zero itself is written once after the loop.
        for (int j = 0; j < d.count; ++j) {
            const float t = d.ticks[std::size_t(j)];
            if (fmt) {
                dc.text_out(int(xL - 16), int(yZ - t / S * A - 10), format(fmt, double(t)));
                dc.text_out(int(xL - 16), int(yZ + t / S * A - 10), format(fmt, double(-t)));
            }
            line(dc, L, int(yZ - t / S * A), int(L + u), int(yZ - t / S * A));
            line(dc, L, int(yZ + t / S * A), int(L + u), int(yZ + t / S * A));
        }
        dc.text_out(int(xL - 16), int(yZ - 10), format("%4.0f", 0.0));
        dc.select(pen(ui::BLACK, 2));
        std::vector<ui::Point> pts;
        pts.push_back({L, yZ});
        for (int i = 1; i <= NN; ++i) pts.push_back({int(i * pxSample + L), int(yZ - wave[std::size_t(i - 1)] / S * A)});
        dc.polyline(pts);
    }
    dc.text_out(int(R - 10 * u), int(yZ - A + 1.2 * u), format("Amax = %6.2f gal", which == 0 ? s_.maxAcceleration : s_.surfacePeak));
    dc.select(before);
    dc.select(font);
}

// The titles are not measured: each is moved left of the centre by a multiple of a chosen to suit
// its text. A changed wording needs a new multiple.
void GraphPainter::PrintGraphTitle(ui::DC& dc, int graph, const GraphRect& r, float u) const
{
    const int a = int(1.5 * u);
    const int centre = r.left + (r.right - r.left) / 2;
    // Three characters below the plot leaves room for the axis numbers and the caption of the time
    // or period axis, which lie within that distance.
    const int yl = r.bottom + int(3 * u), ym = r.top + (r.bottom - r.top) / 2;
    // Vertical text runs upwards from its starting point, so the axis titles start below ym, the
    // middle of the graph.
    const ui::Font large = mincho(int(1.2 * u)), normal = mincho(int(u)), vertical = mincho(int(u), 900);
    // The cases select other fonts as they go; the single select at the end puts back the one
    // saved here.
    const ui::Font before = dc.select(large);
    const bool accel = s_.params.quantity == 1;
    switch (graph) {
    case GRAPH_BASE_WAVE:
    case 10:
        dc.text_out(centre - 3 * a, yl, "基盤模擬地震動 (gal)");
        dc.select(vertical);
        dc.text_out(r.left - 3 * a, ym + int(1.5 * a), "加速度(gal)");
        break;
    case GRAPH_TARGET: {
        static const char* const names[] = {"大崎スペクトル（一般建築用）", "安中スペクトル", "大崎スペクトル（原子力用）",
                                            "建築基準法によるスペクトル", "建築センターによるスペクトル",
                                            "データ入力によるスペクトル"};
        dc.select(normal);
        // Just the name of the spectrum depends on a valid target; the title and the axis text are
        // printed in any case.
        if (s_.graphValid[std::size_t(GRAPH_TARGET)] != 0)
            dc.text_out(r.left + a / 2, r.top + a / 2, names[std::clamp(s_.params.spectrumKind, 0, 5)]);
        dc.select(large);
        dc.text_out(centre - 3 * a, yl, accel ? "目標加速度応答スペクトル" : "目標速度応答スペクトル");
        dc.select(vertical);
        dc.text_out(r.left - 3 * a, ym + 2 * a, accel ? "応答加速度(gal)" : "応答速度(kine)");
        break;
    }
    case GRAPH_ENVELOPE: dc.text_out(centre - 2 * a, yl, "包絡曲線"); break;
    case GRAPH_RESPONSE:
        dc.text_out(centre - 4 * a, yl, accel ? "収束加速度応答スペクトル (gal)" : "収束速度応答スペクトル (kine)");
        dc.select(normal);
        dc.text_out(r.left + int(1.5 * a), r.top + a, "h = 5%");
        dc.select(vertical);
        dc.text_out(r.left - 3 * a, ym + 2 * a, accel ? "応答加速度(gal)" : "応答速度(kine)");
        break;
    case GRAPH_FOURIER:
        dc.text_out(centre - 3 * a, yl, "フーリエ振幅スペクトル");
        dc.select(vertical);
        dc.text_out(r.left - 3 * a, ym + 4 * a, "フーリエ振幅スペクトル(gal)");
        break;
    case 5: {
        static const char* const surface[] = {"地表模擬地震動（線形解析）", "地表模擬地震動（SHAKE型等価線形化解析）",
                                              "地表模擬地震動（周波数依存型等価ひずみによる等価線形化解析）"};
        static const char* const within[] = {"第 %1d 層上端面波形（線形解析・内部境界）",
                                             "第 %1d 層上端面波形（SHAKE型等価線形化解析・内部境界）",
                                             "第 %1d 層上端面波形（周波数依存型等価ひずみによる等価線形化解析・内部境界）"};
        static const char* const deep[] = {"第 %2d 層上端面波形（線形解析・内部境界）",
                                           "第 %2d 層上端面波形（SHAKE型等価線形化解析・内部境界）",
                                           "第 %2d 層上端面波形（周波数依存型等価ひずみによる等価線形化解析・内部境界）"};
        static const int k_surface[] = {3, 6, 6}, k_within[] = {8, 11, 11}, k_deep[] = {9, 12, 12};
        // The method picks the text and its shift from tables of three, so it is held to 0 to 2.
        // The order in the tables is linear, SHAKE type, frequency dependent.
        const int m = std::clamp(s_.soil.control.method, 0, 2), t = s_.soil.control.targetLayer;
        char b[200];
        int k = 0;
        if (t <= 1) {
            std::snprintf(b, sizeof b, "%s", surface[m]);
            k = k_surface[m];
        } else {
            // The surface texts have no place for a number, whereas these two tables are formats
            // that take the layer.
            std::snprintf(b, sizeof b, t <= 9 ? within[m] : deep[m], t);
            k = t <= 9 ? k_within[m] : k_deep[m];
        }
        dc.text_out(centre - k * a, yl, b);
        dc.select(vertical);
        dc.text_out(r.left - 3 * a, ym + int(1.5 * a), "加速度(gal)");
        break;
    }
    case 6:
    case 7: {
        // These two graphs have their value axis along the top, so the title goes above the plot
        // instead of below it.
        const int ya = r.top - int(3 * u);
        dc.text_out(centre - 2 * a, ya, graph == 6 ? "Ｓ波速度(m/s)" : "最大ひずみ(％)");
        dc.select(vertical);
        dc.text_out(r.left - int(2.7 * a), ym + int(1.5 * a), "深度(ｍ)");
        break;
    }
    case 8:
        dc.text_out(centre - 5 * a, yl, "フーリエ振幅スペクトル");
        dc.select(vertical);
        dc.text_out(r.left - 3 * a, ym + int(3.5 * a), "フーリエ振幅スペクトル(gal)");
        break;
    case 9:
        dc.text_out(centre - 3 * a, yl, "周波数応答関数");
        dc.select(vertical);
        dc.text_out(r.left - 3 * a, ym + a, "増幅率");
        break;
    default: break;
    }
    dc.select(before);
}

// The printed counterpart of DrawLinearAxis, with the numbers along the top of the plot. Here the
// last tick is labelled too if its index is odd: with 4 ticks both 1 and 3 get a number.
void GraphPainter::PrintLinearAxis(ui::DC& dc, const AxisDivision& d, float T, const PlotFrame& f, int y, float u) const
{
    static const char* const plain[] = {"%4.2f", "%5.3f", "%6.4f", "%7.5f", "%8.6f", "%9.7f"};
    static const char* const large[] = {"%4.2f", "%4.1f", "%4.0f", "%5.0f", "%6.0f", "%7.0f"};
    // How many characters a label is moved left of its tick, more for the longer formats: in
    // decade 4 with u = 40 it is 60.
    static const float shift[] = {1.0f, 1.0f, 1.0f, 1.5f, 2.0f, 2.0f};
    dc.text_out(int(f.x0 - u), y, " 0.0");
    if (d.decade >= 1 && d.decade <= 6) {
        const char* fmt = d.aboveOne ? large[d.decade - 1] : plain[d.decade - 1];
        for (int i = 1; i < d.count; i += 2)
            dc.text_out(int(d.ticks[std::size_t(i)] / T * f.W + f.x0 - shift[d.decade - 1] * u), y,
                        format(fmt, d.ticks[std::size_t(i)]));
    }
    for (int i = 0; i < d.count; ++i) {
        const int x = int(d.ticks[std::size_t(i)] / T * f.W + f.x0);
        // Odd ticks, the ones with numbers, cross the plot; even ones hang down from its upper
        // edge by one character.
        if (i % 2) line(dc, x, f.y0, x, f.y0 - f.H);
        else line(dc, x, f.y0 - f.H, x, int(f.y0 - f.H + u));
    }
}

// Takes the same steps as DrawDepthAxis, but the numbers stand left of the axis, where the page
// has room. They cannot meet the layers' labels inside the plot, so no test for overlap is needed.
void GraphPainter::PrintDepthAxis(ui::DC& dc, float D, float b, const PlotFrame& f, float u) const
{
    const SoilRecords& r = s_.soil;
    const int n = std::clamp(r.layerCount, 1, SOIL_MAX_LAYERS);
    const float z0 = r.topDepth[0], last = r.topDepth[std::size_t(n - 1)];
    const int ytop = f.y0 - f.H;
    const ui::Pen before = dc.select(pen(ui::BLACK));
    float B = 2, C = 1;
    if (D > 200) B = D / 5, C = D / 20;
    else if (D > 100) B = 50, C = 10;
    else if (D > 50) B = 10, C = 5;
    else if (D > 30) B = 10, C = 2.5f;
    else if (D > 20) B = 6, C = 2;
    else if (D > 10) B = 5, C = 1;
    for (int k = 0; k < 100 && z0 + float(k) * B <= last; ++k)
        dc.text_out(int(f.x0 - 3 * u), int(b * float(k) * B + float(ytop)), format("%4.1f", z0 + float(k) * B));
    line(dc, f.x0, f.y0, f.x0, ytop);
    for (int k = 0; k < 100 && z0 + float(k) * C <= last; ++k) {
        const int y = int(b * float(k) * C + float(ytop));
        line(dc, f.x0, y, int(f.x0 - u), y);
    }
    for (int i = 0; i < n; ++i) {
        const int y = int(b * (r.topDepth[std::size_t(i)] - z0) + float(ytop));
        line(dc, f.x0, y, f.W + f.x0, y);
    }
    dc.select(before);
}

// Prints unit weight and Vs; α and β appear on the screen alone. `top` is the upper edge of the
// graph's rectangle, from which the height of the axis numbers is taken.
void GraphPainter::PrintSoilProperties(ui::DC& dc, const PlotFrame& f, int top, float u) const
{
    const SoilRecords& r = s_.soil;
    const int n = std::clamp(r.layerCount, 1, SOIL_MAX_LAYERS);
    float D = r.topDepth[std::size_t(n)] - r.topDepth[0];
    if (D == 0.0f) D = 1.0f;
    const float b = float(f.H) / D;
    const auto Y = [&](float z) { return int(float(f.y0 - f.H) + (z - r.topDepth[0]) * b); };
    const auto largest = [&](const std::array<float, SOIL_MAX_LAYERS>& v) {
        float m = 0.0f;
        for (int k = 0; k < n; ++k) m = std::max(m, v[std::size_t(k)]);
        return m == 0.0f ? 1.0f : m;
    };
    const ui::Pen before = dc.select(pen(ui::BLACK, 4));
    const ui::Brush brush = dc.select(ui::Brush{ui::BrushStyle::null, ui::WHITE});
    const float Mw = largest(r.unitWeight);
    for (int k = 0; k < n; ++k) {
        // The unit weights use the whole width for their largest value, apart from the Vs axis, so
        // each circle has its value written to the left.
        const float x = r.unitWeight[std::size_t(k)] / Mw * f.W + f.x0;
        const float y = float(Y(r.topDepth[std::size_t(k)] + 0.5f * (r.topDepth[std::size_t(k + 1)] - r.topDepth[std::size_t(k)])));
        dc.text_out(int(x - 4 * u), int(y - 0.5 * u), format("w=%4.2f", r.unitWeight[std::size_t(k)]));
        const int c = int(0.3 * u);
        dc.ellipse(int(x) - c, int(y) - c, int(x) + c, int(y) + c);
    }
    dc.select(brush);
    dc.select(pen(ui::BLACK));
    float Mv = largest(r.Vs);
    AxisDivision d;
    VALUE_AXIS_TICKS(Mv, d, Mv);
    const float T = d.ticks[std::size_t(std::max(d.count - 1, 0))] > 0 ? d.ticks[std::size_t(d.count - 1)] : 1.0f;
    PrintLinearAxis(dc, d, T, f, top + 10 - int(u), u);
    PrintDepthAxis(dc, D, b, f, u);
    dc.select(pen(ui::BLACK, 4));
    const auto x = [&](int k) { return int(r.Vs[std::size_t(k)] / T * f.W + f.x0); };
    for (int k = 0; k < n; ++k) {
        line(dc, x(k), Y(r.topDepth[std::size_t(k)]), x(k), Y(r.topDepth[std::size_t(k + 1)]));
        // Joins the line of this layer to the next one at their common boundary, which makes one
        // stepped profile. The lowest layer has no next one.
        if (k < n - 1) line(dc, x(k), Y(r.topDepth[std::size_t(k + 1)]), x(k + 1), Y(r.topDepth[std::size_t(k + 1)]));
    }
    dc.select(before);
}

void GraphPainter::PrintStrainGraph(ui::DC& dc, const PlotFrame& f, int top, float u) const
{
    const SoilRecords& r = s_.soil;
    const int n = std::clamp(r.layerCount, 1, SOIL_MAX_LAYERS);
    const bool eq = r.control.method != SOIL_LINEAR;
    // On paper one profile is printed, the equivalent linear one if that method is chosen. The
    // scale below still counts the linear strains as well, so the printed curve can stay well
    // inside the plot.
    const auto& g = eq ? r.EqlinMaxStrain : r.LinearMaxStrain;
    float M = 0.0f;
    for (int k = 0; k < n - 1; ++k)
        M = std::max({M, r.LinearMaxStrain[std::size_t(k)], eq ? r.EqlinMaxStrain[std::size_t(k)] : 0.0f});
    if (M == 0.0f) M = 1.0f;
    float D = r.topDepth[std::size_t(n)] - r.topDepth[0];
    if (D == 0.0f) D = 1.0f;
    const float b = float(f.H) / D;
    const auto Y = [&](float z) { return int(float(f.y0 - f.H) + (z - r.topDepth[0]) * b); };
    AxisDivision d;
    VALUE_AXIS_TICKS(M, d, M);
    const float T = d.ticks[std::size_t(std::max(d.count - 1, 0))] > 0 ? d.ticks[std::size_t(d.count - 1)] : 1.0f;
    const ui::Pen before = dc.select(pen(ui::BLACK));
    PrintLinearAxis(dc, d, T, f, top + 10 - int(u), u);
    PrintDepthAxis(dc, D, b, f, u);
    // The base is a half-space: its strain is not drawn.
    dc.select(pen(ui::BLACK, 4));
    const auto x = [&](int k) { return int(g[std::size_t(k)] / T * f.W + f.x0); };
    // With 5 layers, 0 to 3 are drawn and joined after 0, 1 and 2. The join stops one earlier than
    // the lines, because layer n - 1 is not drawn.
    for (int k = 0; k < n - 1; ++k) {
        line(dc, x(k), Y(r.topDepth[std::size_t(k)]), x(k), Y(r.topDepth[std::size_t(k + 1)]));
        if (k < n - 2) line(dc, x(k), Y(r.topDepth[std::size_t(k + 1)]), x(k + 1), Y(r.topDepth[std::size_t(k + 1)]));
    }
    dc.select(before);
}

// Prints one soil curve, the equivalent linear one if that method is chosen. The linear values
// still count for the scale, which is thus found in the same way as on the screen.
void GraphPainter::PrintSoilSpectrum(ui::DC& dc, int graph, const PlotFrame& f, float u) const
{
    const SoilRecords& r = s_.soil;
    const bool eq = r.control.method != SOIL_LINEAR;
    const int NF = r.control.NF;
    const std::vector<float>& lin = graph == 8 ? r.LinearSpecAmp : r.LinearTfAmp;
    const std::vector<float>& eql = graph == 8 ? r.EqlinSpecAmp : r.EqlinTfAmp;
    float M = 0.0f;
    const auto take = [&](const std::vector<float>& v, int n) {
        for (int j = 0; j < std::min<int>(n, int(v.size())); ++j) M = std::max(M, v[std::size_t(j)]);
    };
    if (graph == 8) take(s_.FourierAmplitude, s_.NF);
    take(lin, NF);
    if (eq) take(eql, NF);
    if (M == 0.0f) M = 1.0f;
    AxisDivision d;
    VALUE_AXIS_TICKS(M, d, M);
    const float T = d.ticks[std::size_t(std::max(d.count - 1, 0))] > 0 ? d.ticks[std::size_t(d.count - 1)] : 1.0f;
    DrawPeriodLabels(dc, f, f.y0 + int(u), true, u);
    DrawValueLabels(dc, d, T, f, f.x0 - int(3 * u));
    DrawPeriodGrid(dc, f, true);
    DrawBars(dc, d, T, f);
    const ui::Pen before = dc.select(pen(ui::BLACK, 4));
    SpectrumCurve(dc, eq ? eql : lin, NF, T, f, false);
    if (graph == 8) {
        // All the curves are black on paper, so the base spectrum is told apart by its thinner
        // line, 2 against 4.
        dc.select(pen(ui::BLACK, 2));
        SpectrumCurve(dc, s_.FourierAmplitude, s_.NF, T, f, false);
    }
    dc.select(before);
}

}  // namespace qg::app
