// appkit/logic/plot.h, namespace appkit
// A plot on a Canvas for presenters and wave tools: two axes with their
// titles, units and ticks (a chosen step of 1, 2 or 5 times a power of
// ten, or the caller's), several series of (x, y) points drawn as lines cut
// at the plot's frame, a legend of the series' names and colours, and a
// marker that is drawn inverted, so that drawing it again takes it away.
//
// Layout in a client area of width w and height h, for labels of
// char_width x char_height pixels a character:
//   top    = char_height + 8          (the value axis's title above)
//   bottom = h - 2 char_height - 8    (tick labels, then the time axis's title)
//   left   = 8 + char_width * (widest value label)
//   right  = w - 12
// Values grow upwards; a point maps by the axes' ranges onto that frame.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"

namespace appkit {

// The ticks of an axis: `count` values first, first + step, ...
struct Ticks {
    double first = 0.0, step = 0.0;
    int count = 0;
    int decimals = 0;
    double at(int k) const { return first + step * k; }
};

// Ticks of [lo, hi] with at most max_ticks steps across the range: the
// smallest step of 1, 2 or 5 times a power of ten that keeps the count
// within it, the first tick the lowest multiple of the step not below lo.
// A range of no width (or a max_ticks below 1) gets the one tick lo.
Ticks choose_ticks(double lo, double hi, int max_ticks);
// Ticks of [lo, hi] every `step` from the lowest multiple of it (a step
// of 0 or less: choose_ticks with 8).
Ticks ticks_every(double lo, double hi, double step);

// The decimals a label of ticks `step` apart needs, so that no two read
// alike and none of a non-zero tick reads 0: as many as the step's size
// asks (0.5 one, 0.05 two) or `at_least`, and more while the step has
// digits further right (0.25 two); at most 6.
int tick_decimals(double step, int at_least = 0);
// The label of a tick: the value with `decimals` decimals, no "-0".
std::string tick_label(double value, int decimals);

// The part of segment (x1, y1)-(x2, y2) inside [left, right] x [bottom,
// top] in the same units; false when no part of it is.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double left, double bottom, double right,
                  double top);

struct PlotAxis {
    std::string title;      // CP932
    std::string unit;       // shown as "title (unit)"; empty: the title alone
    double lo = 0.0, hi = 1.0;
    double step = 0.0;      // 0: chosen with choose_ticks
    int max_ticks = 8;
    Ticks ticks() const;
    std::string caption() const;
};

struct PlotSeries {
    std::string name;       // CP932, shown in the legend
    ui::Colour colour = ui::rgb(0, 0, 220);
    int width = 1;
    std::vector<double> x, y;   // points in order; the shorter length counts
};

struct PlotMarker {
    double x = 0.0, y = 0.0;
    ui::Colour colour = ui::rgb(255, 0, 0);
    int half = 2;           // the square reaches half pixels either side
    int width = 3;
};

// The frame of the plotted area in pixels: [left, right] x [top, bottom].
struct PlotFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Plot {
public:
    PlotAxis x_axis, y_axis;
    std::vector<PlotSeries> series;
    bool legend = true;
    ui::Colour background = ui::rgb(255, 255, 255);
    ui::Colour axis_colour = ui::rgb(0, 0, 0);
    ui::Colour grid_colour = ui::rgb(200, 200, 200);
    ui::Colour text_colour = ui::rgb(0, 0, 0);
    ui::Font font;
    int char_width = 8, char_height = 16;

    // The plotted area of a client area of width x height (see the top).
    PlotFrame frame(int width, int height) const;
    // Pixel of a value on the frame (the axes' ranges end at its edges).
    int to_x(const PlotFrame& f, double x) const;
    int to_y(const PlotFrame& f, double y) const;

    // Background, grid and axes with their labels, the series, the legend.
    void draw(Canvas& c, int width, int height) const;
    // The marker at its place, inverted (a second call takes it away);
    // nothing when the point lies outside the axes' ranges.
    void draw_marker(Canvas& c, int width, int height, const PlotMarker& m) const;
    // The legend's box in the frame's upper right corner, one row a series.
    PlotFrame legend_box(const PlotFrame& f) const;
};

}  // namespace appkit
