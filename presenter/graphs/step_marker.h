// presenter/graphs/step_marker.h, namespace dynview
// The marker a graph moves with the animation: a 5 x 5 square of the red
// 3-pixel pen drawn inverted at the pixel of a value pair, so that drawing
// it a second time at the same place restores the graph under it.
#pragma once

#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "appkit/logic/canvas.h"
#include "appkit/logic/label_row.h"
#include "appkit/logic/wave_graph.h"
#include "platform/num/convert.h"

namespace dynview {

// Where the last paint put value (0, 0) and its pixels per unit.
struct MarkerPlace {
    int origin_x = 0, origin_y = 0;
    float scale_x = 0.0f, scale_y = 0.0f;
};

inline void marker_pen(appkit::Canvas& c)
{
    c.pen(ui::rgb(255, 0, 0), 3);
}

// The start of a step update: false while the marker is off; a restart
// repaints the whole graph first (a paint without room switches it off),
// then the marker pen is selected.
template <class Repaint> bool begin_step(appkit::Canvas& c, const int& marker_on, bool restart, Repaint repaint)
{
    if (marker_on == 0) return false;
    if (restart) {
        repaint();
        if (marker_on == 0) return false;
    }
    marker_pen(c);
    return true;
}

// A label of the graphs, formatted as their printf formats say.
template <class... T> std::string graph_text(const char* format, T... values)
{
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The label format of a value-axis step: two decimals below 0.1, one
// below 1, none below 100, `wide` from 100 on.
inline const char* axis_label_format(float step, const char* wide)
{
    if (step < 0.1f) return "%3.2f";
    if (step < 1.0f) return "%3.1f";
    if (step < 100.0f) return "%3.0f";
    return wide;
}

// The same in brackets, for a second value axis (the moments beside Nx).
inline const char* axis_bracket_format(float step)
{
    if (step < 0.1f) return "(%3.2f)";
    if (step < 1.0f) return "(%3.1f)";
    if (step < 100.0f) return "(%3.0f)";
    return "(%6.0f)";
}

// The ticks on one side of an axis of end `top` every `step`:
// int(top / step + 0.01), none without a step (or for a NaN), at most 10,000.
inline int axis_tick_count(float top, float step)
{
    if (!(step > 0.0f)) return 0;
    const float q = top / step + 0.01f;
    if (!(q >= 0.0f)) return 0;
    return q >= 1.0e4f ? 10000 : static_cast<int>(q);
}

// The closest two ticks of a graph axis stand [pixels]. An axis that would
// put them closer takes every second, fifth, tenth, twentieth ... of them,
// so that a graph's ticks are bounded by its pixels whatever the value it
// is given (a damaged result file's 1e30 among them).
inline constexpr int TICK_SPACING = 4;

// The stride (1, 2, 5, 10, 20, 50, ...) through `count` ticks that keeps
// them TICK_SPACING pixels apart over `pixels`; 1 for no room (no count or
// no pixels), when there is nothing to thin.
inline long long tick_stride(long long count, int pixels)
{
    if (count <= 0 || pixels <= 0) return 1;
    const long long room = pixels / TICK_SPACING > 0 ? pixels / TICK_SPACING : 1;
    constexpr long long LEADING[3] = {1, 2, 5};
    long long stride = 1, decade = 1;
    for (int k = 1; count / stride > room && decade < 1000000000000000000LL / 10; ++k) {
        if (k % 3 == 0) decade *= 10;
        stride = LEADING[k % 3] * decade;
    }
    return stride;
}

// A graph position in pixels from a real one (num::pixel_int32).
inline int graph_pixel(double v) { return num::pixel_int32(v); }

inline void invert_marker(appkit::Canvas& c, const MarkerPlace& p, float x_value, float y_value)
{
    const int x = graph_pixel(x_value * p.scale_x + static_cast<float>(p.origin_x));
    const int y = graph_pixel(static_cast<float>(p.origin_y) - y_value * p.scale_y);
    c.invert_rect(x - 2, y - 2, x + 2, y + 2);
}

// The longest time axis the graphs label [s]: ten thousand ticks of ten
// seconds. A longer one (a damaged time step) is labelled up to it.
inline constexpr float LONGEST_TIME_AXIS = 1.0e5f;

// The whole seconds of a time axis of `duration` seconds that get a tick:
// none for a NaN or a negative duration, at most LONGEST_TIME_AXIS.
inline int time_axis_seconds(float duration)
{
    if (!(duration >= 1.0f)) return 0;
    return static_cast<int>(duration < LONGEST_TIME_AXIS ? duration : LONGEST_TIME_AXIS);
}

// Time ticks, labels and grid lines of a time axis from x0 over `duration`
// seconds at scale_x; grid lines from y0 + below to y0 - above. Each label
// stands at its tick as `label` puts it; one that would reach the label
// kept before it (labels of `char_width`-pixel characters, a character's
// blank between them) is left out, its tick and grid line kept, so that a
// long record's labels never run together.
inline void time_axis(appkit::Canvas& c, int x0, int y0, int above, int below, float duration, float scale_x,
                      int char_width, const std::function<void(int x, const std::string&)>& label)
{
    if (!(duration <= LONGEST_TIME_AXIS)) duration = duration != duration ? 0.0f : LONGEST_TIME_AXIS;
    const appkit::TimeLabels labels = appkit::time_labels(duration);
    if (labels.second_ticks)
        for (int i = 1; i <= static_cast<int>(duration); ++i) {
            const int x = x0 + graph_pixel(static_cast<float>(i) * scale_x);
            c.line(x, y0 + 10, x, y0 - 10);
        }
    appkit::LabelRow row(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), char_width);
    for (int t = 1; t <= labels.count; ++t) {
        const int x = x0 + graph_pixel(static_cast<float>(t * labels.step) * scale_x);
        c.line(x, y0 + below, x, y0 - above);
        const std::string s = graph_text("%2d", t * labels.step);
        if (row.take(x, x + static_cast<int>(s.size()) * char_width)) label(x, s);
    }
}

}  // namespace dynview
