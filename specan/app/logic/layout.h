// specan/app/logic/layout.h, namespace sa::app
// Where Specan's panels stand: the five screen panels right of the control
// strip (the wave across the top fifth, the four spectra two by two below
// it), the printed page's frame, title band and date, and the five printed
// panels in the graph area; and the table of the 121 pens the drawings
// choose by number. Device units, every division truncating.
#pragma once
#include <array>

namespace sa::app {

struct PanelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PanelRect&) const = default;
};

// The graphs begin this far right of the client area's left edge.
inline constexpr int CONTROL_STRIP = 140;

PanelRect screen_panel_rect(const PanelRect& client, int panel);
// A view window narrower than 801 pixels writes its captions with 6-pixel
// character units instead of 10.
bool narrow_window(int width);

// The printed page on the printable rectangle: the mark at the left edge,
// the frame, the title band, the date and its separator, and the page
// character height.
struct PageFrame {
    int markY = 0, markRight = 0;
    PanelRect frame;
    int band = 0;
    int dateX = 0, separatorX = 0;
    int c = 0;
};
PageFrame page_frame(const PanelRect& printable);
PanelRect print_panel_rect(const PanelRect& area, int c, int panel);

// One pen of the table: colour, width and style (0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot); `created` false for the unused 114..120.
struct GraphPen {
    int r = 0, g = 0, b = 0;
    int width = 1;
    int style = 0;
    bool created = true;
};
GraphPen graph_pen(int index);
inline constexpr int GRAPH_PEN_COUNT = 121;

// The screen and paper curve pens of damping row d (0-based): on paper
// solid (1), then dashed, dotted, dash-dot and dash-dot-dot (11 to 14),
// then the wider solid pens from 2.
int screen_curve_pen(int row);
int paper_curve_pen(int row);
// The pen of a stop-motion colour code 0..5 (-1 for another code).
int stop_motion_pen(int colour);

}  // namespace sa::app
