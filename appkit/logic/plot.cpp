// appkit/logic/plot.cpp, namespace appkit
#include "appkit/logic/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "appkit/logic/label_row.h"

namespace appkit {

Ticks choose_ticks(double lo, double hi, int max_ticks)
{
    Ticks t;
    // The negated comparison also catches NaN. An empty or reversed range gets a single tick at
    // `lo`.
    if (!(hi > lo) || max_ticks < 1 || !std::isfinite(lo) || !std::isfinite(hi)) {
        t.first = lo;
        t.count = 1;
        return t;
    }
    // `max_ticks` limits the intervals, so there can be one tick more: 0 to 8 with 8 has step 1
    // and nine ticks. For 0 to 10 with 8, the raw step 1.25 is raised to 2, giving six ticks.
    const double raw = (hi - lo) / max_ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10.0 * power;
    // The step is the first of 1, 2 and 5 times the power of ten that reaches the raw step, or
    // else 10 times it. The small tolerance keeps a raw step a rounding above 2 from jumping to 5.
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw * (1.0 - 1e-9)) {
            step = m * power;
            break;
        }
    return ticks_every(lo, hi, step);
}

Ticks ticks_every(double lo, double hi, double step)
{
    if (!(step > 0.0)) return choose_ticks(lo, hi, 8);
    Ticks t;
    t.step = step;
    // A tick a hair's breadth outside the range by rounding still counts.
    const double eps = 1e-9 * step;
    // The first tick is the lowest multiple of the step in the range, not `lo` itself: -3 to 7 by
    // 2 gives -2, 0, 2, 4 and 6.
    t.first = std::ceil((lo - eps) / step) * step;
    // A range lying between two multiples has no tick: 0.1 to 0.4 by 1 puts the first at 1, beyond
    // `hi`, and the count is 0.
    t.count = hi >= t.first - eps ? int(std::floor((hi - t.first + eps) / step)) + 1 : 0;
    t.decimals = tick_decimals(step);
    return t;
}

int tick_decimals(double step, int at_least)
{
    if (!(step > 0.0) || !std::isfinite(step)) return std::max(0, at_least);
    // The first decimal the step reaches (0.05: 2); a step a rounding
    // below a power of ten (a float's 0.01) counts as that power.
    const int size = std::clamp(int(std::ceil(-std::log10(step) - 1e-6)), 0, 6);
    // Decimals are added until the step is whole at that scale: 0.25 starts at 1, where 2.5 is not
    // whole, and ends at 2 with 25. The answer here never exceeds 6, even for a larger `at_least`.
    for (int d = std::max(size, at_least); d <= 6; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-4 * std::max(1.0, scaled)) return d;
    }
    return 6;
}

std::string tick_label(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 12), value);
    std::string s = text;
    // A value that rounds to zero reads 0, not -0.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// The ends are changed only when true is returned. `bottom` is the lower value, as in the units of
// the axes, not the lower pixel row.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double left, double bottom, double right,
                  double top)
{
    // Liang and Barsky: the parameter range of the segment inside each
    // of the four half planes.
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side, so there is nothing to divide by: it is either
        // wholly outside or not limited here. A segment on the edge itself is kept.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p enters the half plane and raises t0; a positive one leaves it and lowers
        // t1. From x = 0 to 10 with sides 2 and 6, t0 becomes 0.2 and t1 0.6.
        if (p[i] < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    // Both new ends are worked out from the old first point before it is overwritten.
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    const double bx = x1 + t1 * dx, by = y1 + t1 * dy;
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
    return true;
}

Ticks PlotAxis::ticks() const { return step > 0.0 ? ticks_every(lo, hi, step) : choose_ticks(lo, hi, max_ticks); }

std::string PlotAxis::caption() const { return unit.empty() ? title : title + " (" + unit + ")"; }

namespace {

// The width counts bytes, which suits a fixed pitch font where a two-byte character is twice as
// wide.
int text_width(const std::string& s, int char_width) { return int(s.size()) * char_width; }

}  // namespace

PlotFrame Plot::frame(int width, int height) const
{
    const Ticks t = y_axis.ticks();
    std::size_t widest = 0;
    for (int k = 0; k < t.count; ++k) widest = std::max(widest, tick_label(t.at(k), t.decimals).size());
    PlotFrame f;
    // The widest y label then starts 4 pixels from the window's edge and ends 4 before the frame,
    // where draw places it. The bottom margin likewise holds the tick labels and the caption;
    // these margins and the offsets in draw belong together.
    f.left = 8 + char_width * int(widest);
    f.top = char_height + 8;
    f.right = width - 12;
    f.bottom = height - 2 * char_height - 8;
    return f;
}

int Plot::to_x(const PlotFrame& f, double x) const
{
    const double span = x_axis.hi - x_axis.lo;
    // An axis without extent puts everything on the frame's edge instead of dividing by zero.
    if (!(span > 0.0)) return f.left;
    return f.left + int(std::lround((x - x_axis.lo) / span * (f.right - f.left)));
}

int Plot::to_y(const PlotFrame& f, double y) const
{
    const double span = y_axis.hi - y_axis.lo;
    if (!(span > 0.0)) return f.bottom;
    // Pixels grow downwards, so the value is taken off the bottom: 2.5 on an axis 0 to 10 between
    // rows 24 and 360 lands at 360 - 84 = 276.
    return f.bottom - int(std::lround((y - y_axis.lo) / span * (f.bottom - f.top)));
}

PlotFrame Plot::legend_box(const PlotFrame& f) const
{
    std::size_t widest = 0;
    for (const PlotSeries& s : series) widest = std::max(widest, s.name.size());
    // The 8, 20 and 6 are the margin, the line sample and the gap before the name; draw uses their
    // sums 28 and 34, so a change here must be made there too.
    const int w = 8 + 20 + 6 + char_width * int(widest) + 8;
    const int h = 4 + int(series.size()) * (char_height + 2) + 2;
    return {f.right - 6 - w, f.top + 6, f.right - 6, f.top + 6 + h};
}

void Plot::draw(Canvas& c, int width, int height) const
{
    c.fill(0, 0, width, height, background);
    const PlotFrame f = frame(width, height);
    // A window too small for a frame gets its background and nothing else.
    if (f.right - f.left < 1 || f.bottom - f.top < 1) return;
    const Ticks xt = x_axis.ticks(), yt = y_axis.ticks();

    c.pen(grid_colour, 1);
    for (int k = 0; k < xt.count; ++k) {
        const int x = to_x(f, xt.at(k));
        c.line(x, f.top, x, f.bottom);
    }
    for (int k = 0; k < yt.count; ++k) {
        const int y = to_y(f, yt.at(k));
        c.line(f.left, y, f.right, y);
    }
    // The border comes after the grid, so it covers the grid lines that fall on the frame's edges.
    c.pen(axis_colour, 1);
    c.line(f.left, f.top, f.right, f.top);
    c.line(f.right, f.top, f.right, f.bottom);
    c.line(f.right, f.bottom, f.left, f.bottom);
    c.line(f.left, f.bottom, f.left, f.top);

    // A tick label that would run into the one before it or leave the
    // window is left out; its tick stays.
    const std::string xc = x_axis.caption(), yc = y_axis.caption();
    // The room is the whole window, not the frame, so a label centred on an end tick may reach
    // past the frame. One character of blank is kept between neighbours.
    LabelRow across(0, width, char_width);
    for (int k = 0; k < xt.count; ++k) {
        const std::string s = tick_label(xt.at(k), xt.decimals);
        const int x = to_x(f, xt.at(k)) - text_width(s, char_width) / 2;
        if (across.take(x, x + text_width(s, char_width)))
            c.text(x, f.bottom + 4, s, font, text_colour, background, false);
    }
    LabelRow up(0, height, 0);
    for (int k = 0; k < yt.count; ++k) {
        const std::string s = tick_label(yt.at(k), yt.decimals);
        const int x = f.left - 4 - text_width(s, char_width), y = to_y(f, yt.at(k)) - char_height / 2;
        if (up.take(y, y + char_height)) c.text(x, y, s, font, text_colour, background, false);
    }
    if (!xc.empty())
        c.text((f.left + f.right - text_width(xc, char_width)) / 2, f.bottom + 6 + char_height, xc, font,
               text_colour, background, false);
    if (!yc.empty()) c.text(4, 4, yc, font, text_colour, background, false);

    for (const PlotSeries& s : series) {
        c.pen(s.colour, s.width);
        // Extra values in the longer list are ignored, and a series of one point draws nothing.
        const std::size_t n = std::min(s.x.size(), s.y.size());
        for (std::size_t i = 1; i < n; ++i) {
            double x1 = s.x[i - 1], y1 = s.y[i - 1], x2 = s.x[i], y2 = s.y[i];
            // A value that is not finite breaks the curve there.
            if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) continue;
            // Clipping is done in axis units before the mapping, so values far outside never reach
            // the conversion to pixels. It works on local copies and leaves the series unchanged.
            if (!clip_segment(x1, y1, x2, y2, x_axis.lo, y_axis.lo, x_axis.hi, y_axis.hi)) continue;
            c.line(to_x(f, x1), to_y(f, y1), to_x(f, x2), to_y(f, y2));
        }
    }

    if (!legend || series.empty()) return;
    const PlotFrame box = legend_box(f);
    // The legend is painted last, and its background hides the curves and grid behind it.
    c.fill(box.left, box.top, box.right, box.bottom, background);
    c.pen(axis_colour, 1);
    c.line(box.left, box.top, box.right, box.top);
    c.line(box.right, box.top, box.right, box.bottom);
    c.line(box.right, box.bottom, box.left, box.bottom);
    c.line(box.left, box.bottom, box.left, box.top);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const int top = box.top + 4 + int(i) * (char_height + 2);
        const int mid = top + char_height / 2;
        c.pen(series[i].colour, series[i].width);
        c.line(box.left + 8, mid, box.left + 28, mid);
        c.text(box.left + 34, top, series[i].name, font, text_colour, background, false);
    }
}

void Plot::draw_marker(Canvas& c, int width, int height, const PlotMarker& m) const
{
    if (!(m.x >= x_axis.lo && m.x <= x_axis.hi && m.y >= y_axis.lo && m.y <= y_axis.hi)) return;   // NaN too
    // The frame is worked out again from the size, so the marker meets the curve only when `width`
    // and `height` are those given to draw.
    const PlotFrame f = frame(width, height);
    const int x = to_x(f, m.x), y = to_y(f, m.y);
    c.pen(m.colour, m.width);
    c.invert_rect(x - m.half, y - m.half, x + m.half, y + m.half);
}

}  // namespace appkit
