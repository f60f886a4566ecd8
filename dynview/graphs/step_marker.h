// dynview/graphs/step_marker.h, namespace dynview
// The marker a graph moves with the animation: a 5 x 5 square of the red
// 3-pixel pen drawn inverted at the pixel of a value pair, so that drawing
// it a second time at the same place restores the graph under it.
#pragma once

#include <cstdio>
#include <string>

#include "appkit/logic/canvas.h"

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

inline void invert_marker(appkit::Canvas& c, const MarkerPlace& p, float x_value, float y_value)
{
    const int x = static_cast<int>(x_value * p.scale_x + static_cast<float>(p.origin_x));
    const int y = static_cast<int>(static_cast<float>(p.origin_y) - y_value * p.scale_y);
    c.invert_rect(x - 2, y - 2, x + 2, y + 2);
}

}  // namespace dynview
