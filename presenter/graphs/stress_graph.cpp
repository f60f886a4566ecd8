// presenter/graphs/stress_graph.cpp, namespace dynview
#include "presenter/graphs/stress_graph.h"

#include <algorithm>
#include <cstdio>

#include "appkit/logic/label_row.h"
#include "appkit/logic/plot.h"
#include "presenter/graphs/graph_prints.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/section/axis_range.h"
#include "platform/num/convert.h"

namespace dynview {
namespace {

// Pens for the blue curves on the screen and on paper. PRINT_GREEN stands in on paper for the
// yellow that the third history curve has on the screen, while the relation graph keeps yellow in
// both.
constexpr ui::Colour SCREEN_BLUE = ui::rgb(0, 0, 200);
constexpr ui::Colour PRINT_BLUE = ui::rgb(0, 100, 255);
constexpr ui::Colour PRINT_GREEN = ui::rgb(0, 255, 150);
constexpr ui::Colour LABEL_BACKGROUND = ui::rgb(160, 200, 220);

// Where and how a graph draws: the screen (the client area from (0, 0)) or
// the print frame of a page with its unit u and pens.
struct Form {
    // Selects the branch at each place where screen and paper differ. On the screen u stays 0 and
    // page stays null, so code that scales by u or calls black_pen must sit behind this flag.
    bool print = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    // The page's line height in device units. Print margins, label offsets and legend rows are
    // multiples of it, so the printed layout grows with the page resolution, while screen offsets
    // are plain pixels.
    int u = 0;
    // Borrowed from the caller of PrintStressGraph and not owned. The Form lives no longer than
    // that one call, so the pointer must not be stored beyond it.
    const PrintPageLayout* page = nullptr;
    bool colour = false;
    ui::Font font, vertical;
};

// The client area starts at (0, 0), so width and height serve directly as the right and bottom
// edges. The vertical font is left unset because put_vertical is called for print forms only.
Form screen_form(int width, int height)
{
    Form f;
    f.right = width;
    f.bottom = height;
    f.font = appkit::graph_label_font();
    return f;
}

Form print_form(const appkit::PrintFrame& frame, const PrintPageLayout& page)
{
    const int u = page.lineHeight;
    Form f;
    f.print = true;
    f.left = frame.left;
    f.right = frame.right;
    f.top = frame.top;
    f.bottom = frame.bottom;
    f.u = u;
    f.page = &page;
    f.colour = page.printInColour == 1;
    f.font = print_text_font(u);
    f.vertical = print_vertical_font(u);
    return f;
}

// The print pen k (1..5, thinnest first) of the black set; the curve of
// series `series` (from 0) of several dashed its own way.
void black_pen(appkit::Canvas& c, const Form& f, int k, int series = 0)
{
    // The five entries are equal on purpose of the call below: with no colour to tell the curves
    // apart, the series index is what picks the dash. The width comes from the page, so a print
    // form is required here.
    static constexpr ui::Colour BLACKS[5] = {ui::BLACK, ui::BLACK, ui::BLACK, ui::BLACK, ui::BLACK};
    c.dashed_pen(ui::BLACK, black_print_pen_width(*f.page, std::clamp(k, 1, 5)), print_series_dash(BLACKS, series));
}

// A label at its place; on the screen one whose characters would leave the
// client area is left out rather than cut by its edge (the label font is
// of fixed pitch, half its height wide a byte).
void put(appkit::Canvas& c, const Form& f, int x, int y, const std::string& text)
{
    // A byte counts as half the font height wide: with a font 16 high, a label of 6 characters
    // takes 48 by 16 pixels from (x, y). On paper the test is skipped, since labels are placed
    // outside the plot frame there.
    const appkit::LabelBox box = appkit::label_box(x, y, text, f.font.height / 2, f.font.height);
    if (!f.print && !box.inside(f.left, f.top, f.right, f.bottom)) return;
    c.text(x, y, text, f.font, ui::BLACK, LABEL_BACKGROUND, false);
}

void put_vertical(appkit::Canvas& c, const Form& f, int x, int y, const std::string& text)
{
    c.text(x, y, text, f.vertical, ui::BLACK, LABEL_BACKGROUND, false);
}

std::string text_of(const char* format, double v)
{
    return graph_text(format, v);
}

// One symmetric axis: the range of AXIS_RANGE, the device units per unit
// over the half extent E, the ticks int(M / s + 0.01).
struct Axis {
    float top = 0.0f, step = 0.0f, scale = 0.0f;
    int ticks = 0;
    // Device position of tick k. The sign is the device direction, not the sign of the value: on a
    // vertical axis -1 goes up to the positive values, because pixel rows grow downwards. With
    // origin 220, step 10 and scale 4, tick 2 with sign -1 lands on row 220 - 80 = 140.
    int at(int origin, int k, int sign) const
    {
        return num::pixel_int32(static_cast<float>(origin) + static_cast<float>(sign) * step * scale *
                                                                 static_cast<float>(k));
    }
};

// Scales a value range to half the plot, so that the axis top falls exactly on the frame: an
// extent of 200 and a top of 50 give 4 device units per unit. A top of 0 gives scale 0 instead of
// a division by zero, and the curve then lies flat on the axis.
Axis axis_of(float value, int extent)
{
    Axis a;
    AXIS_RANGE(value, a.top, a.step);
    a.scale = a.top != 0.0f ? static_cast<float>(extent) / a.top : 0.0f;
    a.ticks = axis_tick_count(a.top, a.step);
    return a;
}

// The buffer holds four curves back to back, so a quarter of its size bounds the usable points.
// Taking the smaller of that and point_count keeps reads of curves 0 to 3 inside the buffer even
// when the two disagree.
int points_of(const CDynviewwave& w)
{
    return std::min<int>(w.point_count, static_cast<int>(w.curve().size() / 4));
}

// Start of curve r, with points_of as the stride: at 100 points curve 2 begins at value 200. r is
// not checked and must be 0..3. In the member stress graphs curve 0 is the plastic function, 1 is
// Nx, 2 is My and 3 is Mz.
const float* curve_of(const CDynviewwave& w, int r)
{
    return w.curve().data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(points_of(w));
}

// The polyline of a loop: x from curve a, y from curve b, cut at the plot's
// frame (the extents either side of the origin), so that a loop whose
// values pass the axis's top leaves no line over the labels and legend.
void loop(appkit::Canvas& c, const CDynviewwave& w, int a, int b, float sx, float sy)
{
    // The origin and extents are read from the window, so relation must have stored them before it
    // calls this. A history of one point draws nothing, as each line needs a point before it.
    const int n = points_of(w);
    const float* x = curve_of(w, a);
    const float* y = curve_of(w, b);
    // The points as the window has always placed them (in single
    // precision), then cut.
    auto px = [&](int j) { return double(static_cast<float>(w.origin_x) + x[j] * sx); };
    auto py = [&](int j) { return double(static_cast<float>(w.origin_y) - y[j] * sy); };
    const double left = w.origin_x - w.extent_x, right = w.origin_x + w.extent_x;
    const double top = w.origin_y - w.extent_y, bottom = w.origin_y + w.extent_y;
    for (int j = 1; j < n; ++j) {
        double x1 = px(j - 1), y1 = py(j - 1), x2 = px(j), y2 = py(j);
        // Pixel rows grow downwards: the frame's "bottom" edge in the
        // clip's terms is its upper pixel row.
        if (!appkit::clip_segment(x1, y1, x2, y2, left, top, right, bottom)) continue;
        c.line(num::pixel_int32(x1), num::pixel_int32(y1), num::pixel_int32(x2), num::pixel_int32(y2));
    }
}

// Draws one force against another or against a deformation, for screen and paper alike. It works
// out the plot's geometry and scales and leaves them in the window, where loop and later
// StepMarkerStress read them. The order is grid, labels, axes, curves, so that the curves end up
// on top. Returns marker_on: 1 when there is a graph for a marker to run on, else 0.
int relation(appkit::Canvas& c, CDynviewwave& w, const Form& f)
{
    w.marker_on = 1;
    const int n = points_of(w);
    const int width = f.right - f.left, height = f.bottom - f.top;
    if (f.print) {
        w.extent_x = num::pixel_int32(static_cast<float>(width) * 0.5f);
        w.extent_y = num::pixel_int32(static_cast<float>(height) * 0.5f);
    } else {
        // The screen margins are 20 pixels left, right and above and 40 below, where the
        // horizontal title-free strip leaves room for the step caption. A client area of 440 by
        // 360 gives extents 200 and 150 and the origin (220, 170), so the plot covers columns
        // 20..420 and rows 20..320.
        w.extent_x = num::pixel_int32(static_cast<float>(width - 40) * 0.5f);
        w.extent_y = num::pixel_int32(static_cast<float>(height - 60) * 0.5f);
    }
    const int ex = w.extent_x, ey = w.extent_y;
    // A window too small for a plot, or a window without points, draws nothing. Clearing marker_on
    // makes StepMarkerStress return early, so it never uses an origin or scales that were not set
    // in this call.
    if (ex < 1 || ey < 1 || n == 0) {
        w.marker_on = 0;
        return 0;
    }
    const int u = f.u;
    const int ox = f.print ? f.left + num::pixel_int32(0.5f * static_cast<float>(width)) : f.left + 20 + ex;
    const int oy = f.print ? f.top + num::pixel_int32(0.5f * static_cast<float>(height)) : f.top + 20 + ey;
    w.origin_x = ox;
    w.origin_y = oy;
    const bool nd = w.nondimensional == 1;
    const int kind = w.graph_kind;
    const int fifth = num::pixel_int32(0.2f * static_cast<float>(u));
    const int half = num::pixel_int32(0.5f * static_cast<float>(u));
    auto grid_pen = [&] { f.print ? black_pen(c, f, 1) : c.pen(ui::BLACK, 1); };
    grid_pen();

    // The vertical axis: labels, then the grid across the whole plot.
    const Axis ay = axis_of(kind == 3 && !nd ? w.curve_max[0] : w.max_value, ey);
    // Kept in the window because the step marker is placed with it later. In the force form of
    // kind 3 this scale fits Nx, the first entry of curve_max, and My gets scale_y2 further down.
    w.scale_y = ay.scale;
    const char* vf = axis_label_format(ay.step, f.print || !nd ? "%6.0f" : "%5.0f");
    // Steps of 100 or more give longer numbers, so the force-form labels beside the vertical axis
    // start further left.
    const int wide = ay.step >= 100.0f ? 1 : 0;
    // Below the origin the screen's labels end above the axis title the
    // relation of two forces puts at the foot of the vertical axis.
    const int foot = kind == 3 ? oy + ey - (nd ? 16 : 20) : oy + ey + f.font.height;
    appkit::LabelRow below(oy, foot);
    for (int k = 1; k <= ay.ticks; ++k) {
        // yu lies above the origin and carries the positive label, yl lies the same distance below
        // it and carries the negative one.
        const int yu = ay.at(oy, k, -1), yl = ay.at(oy, k, 1);
        const std::string plus = text_of(vf, double(static_cast<float>(k) * ay.step));
        const std::string minus = text_of(vf, double(-static_cast<float>(k) * ay.step));
        if (f.print && nd) {
            put(c, f, ox + half, yu + fifth, plus);
            put(c, f, ox + half, yl + fifth, minus);
        } else if (f.print) {
            const float cw = wide ? 2.0f : 1.0f;
            put(c, f, ox - num::pixel_int32(1.5f * cw * static_cast<float>(u) + 10.0f), yu + fifth, plus);
            put(c, f, ox - num::pixel_int32(2.0f * cw * static_cast<float>(u) + 10.0f), yl + fifth, minus);
        } else if (nd) {
            put(c, f, ox - 35, yu, plus);
            // Ticks run outwards from the origin, and a negative label is drawn only if the row
            // below still grants its place down to foot. A refused label costs just its text: the
            // grid line for that tick is drawn all the same.
            if (below.take(yl, yl + f.font.height)) put(c, f, ox - 45, yl, minus);
        } else {
            put(c, f, ox - 35 - 30 * wide, yu, plus);
            if (below.take(yl, yl + f.font.height)) put(c, f, ox - 45 - 3 * wide, yl, minus);
        }
        c.line(ox - ex, yu, ox + ex, yu);
        c.line(ox - ex, yl, ox + ex, yl);
    }

    // The horizontal axis.
    const Axis ax = axis_of(w.second_max, ex);
    // One horizontal scale serves every loop of the graph. For kind 3 this means that My and Mz
    // share it when they are drawn along x.
    w.scale_x = ax.scale;
    const char* hf = axis_label_format(ax.step, nd ? "%5.0f" : "%6.0f");
    for (int k = 1; k <= ax.ticks; ++k) {
        const int xr = ax.at(ox, k, 1), xl = ax.at(ox, k, -1);
        const std::string plus = text_of(hf, double(static_cast<float>(k) * ax.step));
        const std::string minus = text_of(hf, double(-static_cast<float>(k) * ax.step));
        if (f.print) {
            put(c, f, xr - u, oy + half, plus);
            put(c, f, xl - u, oy + half, minus);
        } else {
            put(c, f, xr - 15, oy, plus);
            put(c, f, xl - 25, oy, minus);
        }
        c.line(xr, oy - ey, xr, oy + ey);
        c.line(xl, oy - ey, xl, oy + ey);
    }

    // Kind 3 in the force form: My on a bracketed scale of its own.
    if (kind == 3 && !nd) {
        // Moments and axial force differ in unit, so in the force form My cannot share the Nx
        // grid. Its ticks are short strokes to the right of the axis, with bracketed labels, and
        // the full-width grid lines stay with Nx.
        const Axis a2 = axis_of(w.curve_max[1], ey);
        w.scale_y2 = a2.scale;
        const char* bf = axis_bracket_format(a2.step);
        for (int k = 1; k <= a2.ticks; ++k) {
            for (int sign : {-1, 1}) {
                const int y = a2.at(oy, k, sign);
                // The value has the opposite sign of the device direction. For k = 2 and a step of
                // 50, sign -1 gives the row above the origin and the label 100, and sign 1 gives
                // the row below it and -100.
                const std::string t = text_of(bf, double(-static_cast<float>(sign * k) * a2.step));
                if (f.print) put(c, f, ox + 10, y + fifth, t);
                else put(c, f, ox + 15, y, t);
                c.line(ox, y, ox + (f.print ? 20 : 10), y);
            }
        }
    }

    // Titles and legend texts.
    if (kind == 3) {
        static const char* const nd_legend[3] = {": My/Myp - Nx/Np", ": Mz/Mzp - Nx/Np", ": Mz/Mzp - My/Myp"};
        static const char* const force_legend[3] = {": My - Nx", ": Mz - Nx", ": Mz - My"};
        for (int i = 0; i < 3; ++i) {
            const char* t = nd ? nd_legend[i] : force_legend[i];
            if (f.print) put(c, f, ox - ex + 4 * u, oy - ey + 2 * (i + 1) * u, t);
            else put(c, f, ox - ex + 50, oy - ey + 16 * i, t);
        }
        if (f.print) {
            const int yt = oy - ey - num::pixel_int32(1.5f * static_cast<float>(u));
            put(c, f, nd ? ox - 2 * u : ox - u, yt, nd ? "Nx/Np (My/Myp)" : "Nx (My)");
            put(c, f, nd ? ox + ex - 8 * u : ox + ex - 4 * u, oy - num::pixel_int32(1.5f * static_cast<float>(u)),
                nd ? "My/Myp (Mz/Mzp)" : "My (Mz)");
            put(c, f, nd ? ox - 10 * u : ox - 8 * u, oy + ey + 3 * u,
                nd ? "Relationships of Nx/Np and My/Myp, Mz/Mzp" : "Relationships of Nx and My, Mz");
        } else {
            if (nd) put(c, f, ox - 30, oy + ey - 16, "Nx/Np(My/Myp)");
            else put(c, f, ox - 18, oy + ey - 20, "Nx(My)");
            put(c, f, nd ? ox + ex - 90 : ox + ex - 50, oy - 20, nd ? "My/Myp(Mz/Mzp)" : "My(Mz)");
        }
    } else {
        // Texts for one kind of force-deformation graph. The two integers place the printed titles
        // in units of u: f is how far left of the origin the bottom title starts, g how far below
        // the origin's row the vertical title starts. A longer title therefore needs a larger f to
        // stay centred.
        struct Titles {
            const char *nd_y, *force_y, *x, *print_x, *print_title;
            int f;
            const char* print_y;
            int g;
        };
        static const Titles titles[5] = {
            {"Qy/Qyp", "Qy", "dv", "Displacement dv(cm)", "Relationships Qy and dv", 5, "Stress Qy(kN)", 3},
            {"Qz/Qzp", "Qz", "dw", "Displacement dw(cm)", "Relationships Qz and dw", 5, "Stress Qz(kN)", 5},
            {"Nx/Np", "Nx", "du", "Displacement du(cm)",
             "Relationships of Stress and Maxwell Device  Displacement", 13, "Stress N(kN)", 5},
            {"Nx/Np", "Nx", "du", "Displacement du(cm)", "Relationships of Stress and Damper Displacement", 11,
             "Stress N(kN)", 5},
            {"Nx/Np", "Nx", "vel.", "Velocity (cm/sec.)", "Relationships Stress and Damper Velocity", 11,
             "Stress N(kN)", 5},
        };
        // The static presenter's kind 6 is a truss member's axial force
        // against its axial deformation, not a device's; its results hold
        // kN, as the dynamic ones do.
        static const Titles static_axial = {"Nx", "Nx", "Disp.", "Displacement du(cm)", "Relationship Nx and du", 5,
                                            "Stress N(kN)", 5};
        // load_steps marks the static presenter. Its axial form has one set of texts and ignores
        // nondimensional in the titles, and it places the screen titles by its own offsets because
        // its x title is longer.
        const bool axial = w.load_steps && kind == 6;
        // The table starts at kind 4, so kind 6 takes entry 2. The clamp keeps the index inside
        // the five entries when DrawStressRelation is called directly with a kind that
        // DrawStressHistory would have sent elsewhere.
        const Titles& t = axial ? static_axial : titles[std::clamp(kind, 4, 8) - 4];
        if (f.print) {
            put(c, f, ox - 4 * u, oy + ey + num::pixel_int32(1.5f * static_cast<float>(u)), t.print_x);
            put(c, f, ox - t.f * u, oy + ey + 3 * u, t.print_title);
            put_vertical(c, f, ox - ex - 3 * u, oy + t.g * u, t.print_y);
        } else if (axial) {
            put(c, f, ox - 5, oy - ey - 20, t.force_y);
            put(c, f, ox + ex - 40, oy - 20, t.x);
        } else {
            put(c, f, ox - 30, oy - ey - 20, nd ? t.nd_y : t.force_y);
            put(c, f, ox + ex - 20, oy - 20, t.x);
        }
    }

    // Axes, then the loops over them.
    f.print ? black_pen(c, f, 2) : c.pen(ui::BLACK, 1);
    c.line(ox - ex, oy, ox + ex, oy);
    c.line(ox, oy + ey, ox, oy - ey);
    if (kind == 3) {
        // On the static presenter's screen the three loops are red, navy
        // and yellow.
        const ui::Colour dynamic_screen[3] = {ui::WHITE, SCREEN_BLUE, ui::YELLOW};
        const ui::Colour static_screen[3] = {ui::RED, ui::rgb(0, 0, 100), ui::YELLOW};
        const ui::Colour* screen = w.load_steps ? static_screen : dynamic_screen;
        const ui::Colour colour[3] = {ui::RED, PRINT_BLUE, ui::YELLOW};
        const int black[3] = {5, 3, 1};
        // Curve numbers for the x and y of the three loops, in legend order: My against Nx is x =
        // 2, y = 1, then Mz against Nx is 3 and 1, and Mz against My is 3 and 2. A change here
        // must be matched in the legend texts and, for the first loop, in StepMarkerStress.
        const int xs[3] = {2, 3, 3}, ys[3] = {1, 1, 2};
        for (int i = 2; i <= 4; ++i) {
            const int z = i - 2;
            if (!f.print) c.pen(screen[z], 1);
            else if (f.colour) c.pen(colour[z], 2);
            else black_pen(c, f, black[z], z);
            // Row of the legend's sample line, level with its text. On the screen i = 2, 3, 4 give
            // offsets 5, 21 and 37, which is 5 pixels below the text tops at 0, 16 and 32. On
            // paper they are 2.5u, 4.5u and 6.5u, half a unit below the texts.
            const int y = f.print ? oy - ey + num::pixel_int32(static_cast<float>(u) * (2.0f * float(i) - 1.5f))
                                  : oy - ey + 16 * i - 27;
            if (f.print) c.line(ox - ex + u, y, ox - ex + 2 * u, y);
            else c.line(ox - ex + 20, y, ox - ex + 40, y);
            // The third loop is the one with My on the vertical axis, so in the force form it
            // needs the bracketed scale. In the nondimensional form all three share scale_y.
            loop(c, w, xs[z], ys[z], w.scale_x, i == 4 && !nd ? w.scale_y2 : w.scale_y);
        }
    } else {
        if (!f.print) c.pen(ui::WHITE, 1);
        else if (f.colour) c.pen(ui::RED, 2);
        else black_pen(c, f, 5);
        loop(c, w, 2, 1, w.scale_x, w.scale_y);
    }
    // -1 means that no marker is on the graph. The fresh drawing has covered the old one, so
    // StepMarkerStress must not invert it again: that would leave a stray mark instead of removing
    // one.
    w.marker_time = -1.0f;
    return w.marker_on;
}

// The five labels of a normalised scale standing for `value`: +-M, +-M/2
// and 0 at the top, half, zero, half and bottom lines.
void scale_labels(appkit::Canvas& c, const Form& f, int x_upper, int x_lower, int oy, int ey, float top)
{
    // Half the extent, for the lines at plus and minus M/2. The lower labels have an x of their
    // own so that a minus sign can start further left.
    const int h = num::pixel_int32(0.5f * static_cast<float>(ey));
    put(c, f, x_upper, oy - ey, text_of("%6.1f", double(top)));
    put(c, f, x_upper, oy - h, text_of("%6.1f", double(0.5f * top)));
    put(c, f, x_upper, oy, text_of("%6.1f", 0.0));
    put(c, f, x_lower, oy + h, text_of("%6.1f", double(-0.5f * top)));
    put(c, f, x_lower, oy + ey, text_of("%6.1f", double(-top)));
}

// Draws four time histories on one time axis: three velocities or displacements on the left scale
// and the damper stress as the fourth curve. Geometry and scales go into the window as in
// relation, but the origin is at the left edge, so extent_x is the full plot width and not half of
// it.
int device(appkit::Canvas& c, CDynviewwave& w, const Form& f)
{
    w.marker_on = 1;
    const int n = points_of(w);
    if (n == 0) {
        w.marker_on = 0;
        return 0;
    }
    const int width = f.right - f.left, height = f.bottom - f.top;
    w.extent_x = f.print ? width : width - 50;
    // On the screen 20 rows stay free above the plot and about 30 below. A height of 350 gives an
    // extent of 150, the origin on row 170 and the plot's foot on row 320.
    w.extent_y = f.print ? num::pixel_int32(static_cast<float>(height) * 0.5f) : (height - 50) / 2;
    const int ex = w.extent_x, ey = w.extent_y;
    if (ex < 1 || ey < 1) {
        w.marker_on = 0;
        return 0;
    }
    const int u = f.u;
    const int ox = f.print ? f.left + 2 * u : f.left + 40;
    const int oy = f.print ? f.top + num::pixel_int32(0.5f * static_cast<float>(height)) : f.top + 20 + ey;
    w.origin_x = ox;
    w.origin_y = oy;
    // d is the width of one point and scale_x the width of one second. With ex = 400,
    // inv_point_count = 0.005 and inv_time_step = 50, a point takes 2 pixels and a second 100, so
    // the line for second 3 stands at ox + 300.
    const float d = static_cast<float>(ex) * w.inv_point_count;
    w.scale_x = d * w.inv_time_step;
    const bool velocities = w.graph_kind == 9;

    f.print ? black_pen(c, f, 1) : c.pen(ui::WHITE, 1);
    const int seconds = time_axis_seconds(w.duration) + (f.print ? 1 : 0);
    for (int t = 1; t <= seconds; ++t) {
        const int x = num::pixel_int32(static_cast<float>(t) * w.scale_x + static_cast<float>(ox));
        c.line(x, oy + ey, x, oy - ey);
        put(c, f, x - 16, oy + 2, text_of("%2.0f", t));
    }
    static const char* const velocity_legend[4] = {": Filter output Velocity", ": Maxwell device Velocity",
                                                   ": Damper Velocity", ": Damper stress"};
    static const char* const screen_disp[4] = {": Damper Disp.", ": Spring Disp.", ": Member Disp.", ": Damper stress"};
    static const char* const print_disp[4] = {": Damper Displacement", ": Spring Displacement",
                                              ": Member Displacement", ": Damper stress"};
    const char* const* legend = velocities ? velocity_legend : f.print ? print_disp : screen_disp;
    for (int r = 0; r < 4; ++r) {
        if (f.print) put(c, f, ox + num::pixel_int32(4.5f * static_cast<float>(u)), oy - ey + (r + 1) * u, legend[r]);
        else put(c, f, ox + 50, oy - ey + 16 * r, legend[r]);
    }
    const int h = num::pixel_int32(0.5f * static_cast<float>(ey));
    for (int y : {oy + ey, oy - ey, oy + h, oy - h}) c.line(ox, y, ox + ex, y);

    // Used on paper only, where the stress has a labelled scale at the right edge. The screen has
    // no such scale and leaves this at 0.
    float force_scale = 0.0f;
    if (f.print) {
        float m3 = 0.0f, s3 = 0.0f;
        AXIS_RANGE(w.max_value, m3, s3);
        force_scale = m3 != 0.0f ? static_cast<float>(ey) * w.max_value / m3 : 0.0f;
        scale_labels(c, f, ox + ex, ox + ex, oy, ey, m3);
    }
    float m = 0.0f, s = 0.0f;
    AXIS_RANGE(w.second_max, m, s);
    // The curves are stored relative to their maximum, so the scale multiplies the maximum back in
    // and divides by the axis top. With ey = 150, a maximum of 80 and a top of 100, a stored value
    // of 1 is drawn 120 rows high, which is 0.8 of the extent and reads as 80 on the labels.
    w.scale_y = m != 0.0f ? static_cast<float>(ey) * w.second_max / m : 0.0f;
    if (f.print) scale_labels(c, f, ox - 3 * u, ox - 3 * u, oy, ey, m);
    else scale_labels(c, f, ox - 30, ox - 35, oy, ey, m);
    if (f.print) {
        const int mid = ox + num::pixel_int32(0.5f * static_cast<float>(ex));
        put(c, f, mid - 2 * u, oy + ey + num::pixel_int32(1.5f * static_cast<float>(u)), "Time(sec.)");
        put(c, f, mid - 10 * u, oy + ey + 3 * u,
            velocities ? "Time history of Maxwell Device Velocity" : "Time history of Maxwell Device Displacement");
        put_vertical(c, f, ox - 5 * u, oy + 5 * u, velocities ? "Velocity (kine)" : "Displacement (cm)");
        put_vertical(c, f, ox + ex + 4 * u, oy + 5 * u, "Damper Stress (kN)");
    }

    f.print ? black_pen(c, f, 2) : c.pen(ui::BLACK, 1);
    c.line(ox, oy, ox + ex, oy);
    c.line(ox, oy + ey, ox, oy - ey);
    // Entry r of each table belongs to curve r and to line r of the legend, so the tables must
    // keep one order. On black and white paper the curves differ by pen width, thickest first, and
    // by dash.
    const ui::Colour screen[4] = {ui::RED, SCREEN_BLUE, ui::YELLOW, ui::BLACK};
    const ui::Colour colour[4] = {ui::RED, PRINT_BLUE, PRINT_GREEN, ui::BLACK};
    const int black[4] = {5, 4, 3, 2};
    const float scale_y = w.scale_y;
    for (int r = 0; r < 4; ++r) {
        if (!f.print) c.pen(screen[r], 1);
        else if (f.colour) c.pen(colour[r], 2);
        else black_pen(c, f, black[r], r);
        if (f.print) {
            const int y = oy - ey + num::pixel_int32(static_cast<float>(u) * (static_cast<float>(r) + 1.5f));
            c.line(ox + u, y, ox + 3 * u, y);
        } else {
            const int y = oy - ey + 16 * r + 5;
            c.line(ox + 20, y, ox + 40, y);
        }
        // The first three curves share the left scale. The stress uses its own scale on paper; on
        // the screen it follows the left scale enlarged by a tenth, so there its shape can be read
        // but not its size.
        const float a = r < 3 ? scale_y : f.print ? force_scale : 1.1f * scale_y;
        const float* v = curve_of(w, r);
        auto px = [&](int j) { return ox + num::pixel_int32(w.point_x(j, d)); };
        auto py = [&](int j) { return num::pixel_int32(static_cast<float>(oy) - v[j] * a); };
        for (int j = 1; j < n; ++j) c.line(px(j - 1), py(j - 1), px(j), py(j));
    }
    // After a print scale_y holds the stress scale. This must come after the curves' scale has
    // been copied into the local scale_y above; the next call for the screen sets the field
    // afresh.
    if (f.print) w.scale_y = force_scale;
    w.marker_time = -1.0f;
    return w.marker_on;
}

// The print form of the stress waves (kind 2) in the print frame.
int print_waves(appkit::Canvas& c, CDynviewwave& w, const Form& f)
{
    w.marker_on = 1;
    const int n = points_of(w);
    if (n == 0) {
        w.marker_on = 0;
        return 0;
    }
    const int u = f.u;
    const int W = f.right - f.left;
    const int H = num::pixel_int32(0.5f * static_cast<float>(f.bottom - f.top));
    if (W < 1 || H < 1) {
        w.marker_on = 0;
        return 0;
    }
    // The origin is two units inside the frame at mid-height. Curves 0 to 3 swing up and down from
    // y0 by at most H when they stay within the axis top.
    const int x0 = f.left + 2 * u, y0 = f.top + H;
    w.extent_x = W;
    w.extent_y = H;
    w.origin_x = x0;
    w.origin_y = y0;
    const float p = static_cast<float>(W) * w.inv_point_count;
    w.scale_x = p * w.inv_time_step;
    const bool nd = w.nondimensional == 1;
    black_pen(c, f, 1);
    for (int j = 1, seconds = time_axis_seconds(w.duration) + 1; j <= seconds; ++j) {
        const int x = num::pixel_int32(static_cast<float>(j) * w.scale_x + static_cast<float>(x0));
        c.line(x, y0 + H, x, y0 - H);
        put(c, f, nd ? x - 26 : x - 16, y0 + 2, text_of("%3.0f", j));
    }
    // One scale per curve. The force form leaves entry 0 at zero and starts drawing at curve 1,
    // because the plastic function has no force scale; the nondimensional form draws all four.
    float scales[4] = {};
    int first = 0;
    int title_x = x0 - 5 * u;
    if (nd) {
        static const char* const legend[4] = {": Plastic function", ": Nx/Np", ": My/Myp", ": Mz/Mzp"};
        for (int i = 0; i < 4; ++i)
            put(c, f, x0 + num::pixel_int32(4.5f * static_cast<float>(u)), y0 - H + (i + 1) * u - 10, legend[i]);
        // curve_max is ordered differently from the curves: entry 3 is the maximum of the plastic
        // function, which is curve 0. All four curves share the resulting whole-number range. A
        // range of 2 with H = 300 gives 150 device units per 1.0 and the labels 2, 1, 0, -1 and
        // -2.
        const int o = CDynviewwave::StressRange(w.curve_max[3]);
        w.scale_y = static_cast<float>(H) / static_cast<float>(o);
        const int half = num::pixel_int32(0.5f * static_cast<float>(H));
        for (int y : {y0 + H, y0 - H, y0 + half, y0 - half}) c.line(x0, y, x0 + W, y);
        const int xl = x0 - 3 * u;
        put(c, f, xl, y0 - H, text_of("%2.1f", o));
        put(c, f, xl, y0 - half, text_of("%2.1f", 0.5 * o));
        put(c, f, xl, y0, text_of("%2.1f", 0.0));
        put(c, f, xl, y0 + half, text_of("%2.1f", -0.5 * o));
        put(c, f, xl, y0 + H, text_of("%2.1f", -double(o)));
        for (float& s : scales) s = w.scale_y;
    } else {
        static const char* const legend[3] = {":  Nx", ": (My)", ": (Mz)"};
        for (int i = 1; i <= 3; ++i)
            put(c, f, x0 + num::pixel_int32(9.5f * static_cast<float>(u)), y0 - H + i * u, legend[i - 1]);
        const Axis a1 = axis_of(w.curve_max[0], H);
        w.scale_y = a1.scale;
        const char* f1 = axis_label_format(a1.step, "%6.0f");
        // Doubles the room for labels of steps from 100 up. With u = 10 the lower labels then
        // start 50 left of the axis, so the vertical title moves from x0 - 50 to x0 - 60; with
        // larger units its usual place of five units is already clear of them.
        const float b = a1.step >= 100.0f ? 2.0f : 1.0f;
        // Wide labels below the axis start further left than the vertical
        // title's place: the title steps left of them by a unit.
        title_x = std::min(title_x, x0 - num::pixel_int32(1.5f * b * static_cast<float>(u) + 20.0f) - u);
        const int fifth = num::pixel_int32(0.2f * static_cast<float>(u));
        for (int j = 1; j <= a1.ticks; ++j) {
            const int ym = a1.at(y0, j, -1), yp = a1.at(y0, j, 1);
            put(c, f, x0 - num::pixel_int32(1.5f * b * static_cast<float>(u) + 10.0f), ym + fifth,
                text_of(f1, double(static_cast<float>(j) * a1.step)));
            put(c, f, x0 - num::pixel_int32(1.5f * b * static_cast<float>(u) + 20.0f), yp + fifth,
                text_of(f1, double(-static_cast<float>(j) * a1.step)));
            c.line(x0, ym, x0 + W, ym);
            c.line(x0, yp, x0 + W, yp);
        }
        // My and Mz share this second scale, which is why second_max and not a single curve's
        // maximum sets it. Its ticks are short strokes inside the axis, and the long grid lines
        // belong to Nx.
        const Axis a2 = axis_of(w.second_max, H);
        w.scale_y2 = a2.scale;
        const char* f2 = axis_bracket_format(a2.step);
        for (int j = 1; j <= a2.ticks; ++j) {
            const int ym = a2.at(y0, j, -1), yp = a2.at(y0, j, 1);
            put(c, f, x0 + 10, ym + fifth, text_of(f2, double(static_cast<float>(j) * a2.step)));
            put(c, f, x0 + 10, yp + fifth, text_of(f2, double(-static_cast<float>(j) * a2.step)));
            c.line(x0, ym, x0 + 10, ym);
            c.line(x0, yp, x0 + 10, yp);
        }
        scales[1] = w.scale_y;
        scales[2] = scales[3] = w.scale_y2;
        first = 1;
    }
    const int mid = num::pixel_int32(0.5f * static_cast<float>(W));
    put(c, f, x0 - 2 * u + mid, y0 + H + num::pixel_int32(1.5f * static_cast<float>(u)), "Time(sec.)");
    if (nd) put(c, f, x0 - 10 * u + mid, y0 + H + 3 * u, "Nondimensional Stress Waves of Member");
    else put(c, f, x0 - num::pixel_int32(3.5f * static_cast<float>(u)) + mid, y0 + H + 3 * u, "断面力の時刻歴");
    put_vertical(c, f, title_x, y0 + 5 * u, nd ? "Nondimensional coefficient" : "断面力 Nx My Mz");

    black_pen(c, f, 2);
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    const ui::Colour colour[4] = {ui::RED, PRINT_BLUE, PRINT_GREEN, ui::BLACK};
    const int black[4] = {5, 4, 3, 2};
    for (int k = first; k < 4; ++k) {
        // Pens are indexed by curve number and not by drawing order, so Nx, My and Mz look the
        // same in the force form, which skips curve 0, as in the nondimensional one.
        if (f.colour) c.pen(colour[k], 2);
        else black_pen(c, f, black[k], k);
        if (nd) {
            const int y = y0 - H + num::pixel_int32((static_cast<float>(k) + 1.5f) * static_cast<float>(u));
            c.line(x0 + u, y, x0 + 3 * u, y);
        } else {
            const int y = y0 - H + num::pixel_int32((static_cast<float>(k) + 0.5f) * static_cast<float>(u));
            c.line(x0 + 5 * u, y, x0 + 8 * u, y);
        }
        const float* v = curve_of(w, k);
        for (int i = 1; i < n; ++i)
            c.line(num::pixel_int32(w.point_x(i - 1, p) + static_cast<float>(x0)),
                   num::pixel_int32(static_cast<float>(y0) - scales[k] * v[i - 1]),
                   num::pixel_int32(w.point_x(i, p) + static_cast<float>(x0)),
                   num::pixel_int32(static_cast<float>(y0) - scales[k] * v[i]));
    }
    w.marker_time = -1.0f;
    return w.marker_on;
}

}  // namespace

// Caption line with the maxima of the graph. curve_max holds Nx, My, Mz and the plastic function
// in that order, in whichever form nondimensional selects; kinds 4 to 10 report max_value alone. A
// kind without a case gives an empty caption.
std::string StressCaption(const CDynviewwave& w)
{
    const bool nd = w.nondimensional == 1;
    const float* m = w.curve_max;
    const double v = w.max_value;
    switch (w.graph_kind) {
    case 2:
        return nd ? graph_text(" Maximum Plastic function :[%5.2f] ", double(m[3]))
                  : graph_text(" Maximum Nx :[%12.2f] (My):[%12.2f] (Mz):[%12.2f]", double(m[0]), double(m[1]),
                               double(m[2]));
    case 3:
        return nd ? graph_text(" Maximum  Nx/Np :[%5.2f] My/Myp:[%5.2f] Mz/Mzp:[%5.2f]", double(m[0]), double(m[1]),
                               double(m[2]))
                  : graph_text(" Maximum Nx :[%12.2f] My:[%12.2f] Mz:[%12.2f]", double(m[0]), double(m[1]),
                               double(m[2]));
    case 4: return nd ? graph_text(" Maximum Qy/Qyp :[%5.2f] ", v) : graph_text(" Maximum Qy :[%12.2f] ", v);
    case 5: return nd ? graph_text(" Maximum Qz/Qzp :[%5.2f] ", v) : graph_text(" Maximum Qz :[%12.2f] ", v);
    case 6:
    case 7: return nd ? graph_text(" Maximum Nx/Np :[%5.2f]", v) : graph_text(" Maximum Nx :[%12.2f]", v);
    case 8: return nd ? graph_text(" Maximum Nx/Np :[%5.2f] ", v) : graph_text(" Maximum Nx :[%12.2f] ", v);
    case 9: return graph_text(" Velocity (Damper stress :[%6.1f])", v);
    case 10: return graph_text(" Displacements (Damper stress :[%6.1f])", v);
    default: return {};
    }
}

// Paints neither background nor caption: DrawStressHistory does both before it comes here, and a
// direct caller must do so itself.
int DrawStressRelation(appkit::Canvas& c, CDynviewwave& w, int width, int height)
{
    return relation(c, w, screen_form(width, height));
}

int DrawDeviceHistory(appkit::Canvas& c, CDynviewwave& w, int width, int height)
{
    return device(c, w, screen_form(width, height));
}

// Draws the whole window for the graph kind and returns whether a step marker may run on it. The
// background goes first because it covers everything, the old marker included. Kind 2 is drawn by
// the window itself, 3 to 8 are relations and 9 upwards device histories; lower kinds leave just
// the caption row and switch the marker off.
int DrawStressHistory(appkit::Canvas& c, CDynviewwave& w, int width, int height)
{
    c.fill(0, 0, width, height, STRESS_BACKGROUND);
    c.text(20, 0, StressCaption(w), appkit::graph_caption_font(), ui::BLACK, STRESS_BACKGROUND, false);
    if (w.graph_kind == 2) return w.DrawStressWaves(c, width, height);
    if (w.graph_kind >= 3 && w.graph_kind <= 8) return DrawStressRelation(c, w, width, height);
    if (w.graph_kind >= 9) return DrawDeviceHistory(c, w, width, height);
    w.marker_on = 0;
    return 0;
}

// Moves the marker along the first loop of a relation graph; time histories pass to the window's
// own time marker. It relies on the origin and scales of the last drawing, so a graph must have
// been drawn for this window before.
void StepMarkerStress(appkit::Canvas& c, CDynviewwave& w, int width, int height, float t)
{
    if (w.graph_kind < 3 || w.graph_kind > 8) {
        w.StepMarkerTime(c, width, height, t, false);
        return;
    }
    const int n = points_of(w);
    if (w.marker_on == 0 || n == 0) return;
    marker_pen(c);
    const MarkerPlace place{w.origin_x, w.origin_y, w.scale_x, w.scale_y};
    // The old marker is inverted a second time at its stored values, which takes it away again
    // without redrawing the graph. It must happen before marker_x and marker_y are overwritten, or
    // the old place is lost.
    if (w.marker_time != -1.0f) invert_marker(c, place, w.marker_x, w.marker_y);
    // Load step s is the state after it: point s - 1.
    const float at = w.load_steps ? t - 1.0f : t;
    // Turns the time into a point number and holds it within the curve: with inv_time_step = 50, t
    // = 1.2 is point 60. Times past the end stay on the last point. The clamp needs n to be at
    // least 1, which the early return above sees to.
    const int i = std::clamp(num::pixel_int32(at * w.inv_time_step), 0, n - 1);
    // Curves 2 and 1 are the x and y of the loop drawn first for each relation kind. The values
    // are kept in data units, and the scales in place turn them into pixels.
    w.marker_x = curve_of(w, 2)[i];
    w.marker_y = curve_of(w, 1)[i];
    w.marker_time = t;
    invert_marker(c, place, w.marker_x, w.marker_y);
    // In the static presenter t counts stored steps, and the interval turns it into the load step
    // number: t = 4 with an interval of 5 shows 20. An interval below 1 counts as 1, so the number
    // never drops to zero because of it.
    const std::string caption =
        w.load_steps ? graph_text("Load step:[%6.0f]  ", double(t) * std::max(w.load_step_interval, 1))
                     : graph_text("Time:[%6.2f]sec.", double(t));
    c.text(20, height - 20, caption, appkit::graph_caption_font(), ui::BLACK, STRESS_BACKGROUND, true);
    // At the end of the history the marker stops: later calls return early and it stays on the
    // last point until the graph is drawn again.
    if (t >= w.duration) w.marker_on = 0;
}

// Title for the printed page, separate from the caption and from the titles beside the axes. The
// results are string literals, so the caller may keep the pointer and must not free it. An unknown
// kind gives an empty string, not null.
const char* StressPrintTitle(const CDynviewwave& w)
{
    const bool nd = w.nondimensional == 1;
    switch (w.graph_kind) {
    case 2: return nd ? "Time History of Nondimensional Stresses of Member" : "Time History of Stresses of Member";
    case 3: return nd ? "Relationships of Nx/Np and My/Nyp,Mz/Mzp" : "Relationships of Nx and My,Mz";
    case 4: return "Relationship of Qy and dv";
    case 5: return "Relationship of Qz and dw";
    case 6: return "Relationship of Nx and displacement";
    case 7: return "Relationship of Nx and displacement(Damper)";
    case 8: return "Relationship of Nx and velocity";
    case 9: return "Velocities of Maxwell device";
    case 10: return "Displacements of Maxwell device";
    default: return "";
    }
}

// Label and value pairs for the text block of the printed page. Device graphs give three lines,
// with the second maximum as velocity in kine or displacement in cm; other kinds give the member
// number and the part of the member.
std::vector<std::pair<std::string, std::string>> StressPrintLines(const CDynviewwave& w)
{
    static const char* const parts[5] = {": Left", ": Center", ": Right", ": Left Joint", ": Right Joint"};
    std::vector<std::pair<std::string, std::string>> lines{{"Number of Member", graph_text(": %5d", w.item)}};
    if (w.graph_kind == 9 || w.graph_kind == 10) {
        lines.emplace_back("Maximum Damper Stress ", graph_text(": %10.2f kN ", double(w.max_value)));
        if (w.graph_kind == 9)
            lines.emplace_back("Maximum Damper Velocity ", graph_text(": %10.2f kine ", double(w.second_max)));
        else lines.emplace_back("Maximum Damper Displacement ", graph_text(": %10.2f cm ", double(w.second_max)));
    } else {
        // A part outside the five has no text of its own: the line keeps
        // its label so that the block stays two lines.
        const bool known = w.item_part >= 0 && w.item_part <= 4;
        lines.emplace_back("Part of member", known ? parts[w.item_part] : ": ");
    }
    return lines;
}

// Sends the print to the same relation and device code as the screen, with a print Form, and kind
// 2 to print_waves. The window is changed on the way: origin, extents, scales and marker state are
// those of the page afterwards, so the screen graph must be drawn again before StepMarkerStress
// can place a marker on it.
int PrintStressGraph(appkit::Canvas& c, CDynviewwave& w, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    const Form f = print_form(frame, page);
    if (w.graph_kind == 2) return print_waves(c, w, f);
    if (w.graph_kind >= 3 && w.graph_kind <= 8) return relation(c, w, f);
    if (w.graph_kind >= 9) return device(c, w, f);
    w.marker_on = 0;
    return 0;
}

}  // namespace dynview
