// specan/app/logic/layout.cpp, namespace sa::app
#include "specan/app/logic/layout.h"

namespace sa::app {

PanelRect screen_panel_rect(const PanelRect& client, int panel)
{
    // The vertical unit. A client 820 high from top 0 gives 80: the top panel covers 10 to 145,
    // the middle row 175 to 465 and the bottom row 495 to 785.
    const int g = int(0.1 * double(client.bottom - client.top - 20));
    const int x0 = client.left + CONTROL_STRIP;
    const int W = (client.right - 10) - x0;
    const double xm = x0 + 0.5 * W;
    const int T = client.top;
    switch (panel) {
    case 0: return {x0, T + 10, client.right - 15, T + 2 * g - 15};
    case 1: return {x0, T + 2 * g + 15, int(xm - 5), T + 6 * g - 15};
    case 2: return {int(xm + 5), T + 2 * g + 15, client.right - 15, T + 6 * g - 15};
    case 3: return {x0, T + 6 * g + 15, int(xm - 5), client.bottom - 35};
    // The bottom row is measured from the client's bottom, so what the truncation of the unit
    // loses ends up in its height.
    default: return {int(xm + 5), T + 6 * g + 15, client.right - 15, client.bottom - 35};
    }
}

bool narrow_window(int width) { return width < 801; }

PageFrame page_frame(const PanelRect& p)
{
    PageFrame f;
    const int w = p.right - p.left;
    f.markY = (p.top + p.bottom) / 2;
    f.markRight = p.left + w / 40;
    f.band = (p.bottom - p.top) / 40;
    // Needs band from the line above, and must itself be set before the values below, which use
    // its width. A page 2400 by 3200 at 0, 0 gives the frame 180, 80, 2340, 3120 and c = 36.
    f.frame = {p.left + w / 40 + w / 20, p.top + f.band, p.right - w / 40, p.bottom - f.band};
    f.dateX = int(0.95 * double(f.frame.width()));
    f.separatorX = int(0.94 * double(f.frame.width()));
    f.c = f.frame.width() / 60;
    return f;
}

// Rows are placed in units of 8 % of the height, the lowest ending at 11 units, or 88 %. With the
// frame 180, 80, 2340, 3120 and c = 36, half is 1008: the left column ends at 1080 and the right
// one starts at 1404, a gap of 9 * c.
PanelRect print_panel_rect(const PanelRect& a, int c, int panel)
{
    const int v = int(0.08 * double(a.bottom - a.top));
    const int wp = (a.right - 2 * c) - (a.left + 2 * c);
    const int half = int(0.5 * wp);
    const int top1 = a.top + int(3.5 * v), bottom1 = a.top + int(6.5 * v);
    // The left column ends 4 characters short of the half, so that the
    // right column's value labels (the acceleration's "6000( 6.12)") and
    // its vertical caption stand between the columns, clear of both frames.
    const int right1 = a.left - 3 * c + half;
    switch (panel) {
    case 0: return {a.left + 5 * c, a.top, a.right - 2 * c, a.top + 2 * v};
    case 1: return {a.left + 5 * c, top1, right1, bottom1};
    case 2: return {a.left + 6 * c + half, top1, a.right - 2 * c, bottom1};
    case 3: return {a.left + 5 * c, a.top + 8 * v, right1, a.top + 11 * v};
    default: return {a.left + 6 * c + half, a.top + 8 * v, a.right - 2 * c, a.top + 11 * v};
    }
}

GraphPen graph_pen(int i)
{
    // Larger k is paler: 0 gives 255, 5, 5 and 49 gives 255, 250, 250, so the components stay
    // within 255 for the numbers passed here.
    auto red = [](int k) { const int a = 5 + 5 * k; return GraphPen{255, a, a}; };
    if (i == 0 || (i >= 7 && i <= 10) || (i >= 17 && i <= 49)) return red(i);
    if (i >= 1 && i <= 6) return GraphPen{0, 0, 0, i};
    if (i >= 11 && i <= 14) return GraphPen{0, 0, 0, 1, i - 10};
    if (i == 15 || i == 16) return GraphPen{0, 0, 0, i - 10};
    if (i == 50 || i == 101) return GraphPen{255, 255, 255};
    if (i >= 51 && i <= 100) {
        // Runs the other way from the reds: 51 is the palest blue, 250, and 100 the fullest, 5.
        const int a = 5 + 5 * (100 - i);
        return GraphPen{a, a, 255};
    }
    switch (i) {
    case 102: return {0, 100, 255, 2};
    case 103: return {255, 255, 0, 2};
    case 104: return {255, 255, 255, 2};
    case 105: return {255, 0, 0, 2};
    case 106: return {255, 0, 0};
    case 107: return {255, 255, 0};
    case 108: return {0, 255, 0};
    case 109: return {0, 255, 255};
    case 110: return {220, 0, 220};
    case 111: return {255, 0, 0, 3};
    case 112: return {0, 0, 255};
    case 113: return {0, 150, 150};
    // A number outside the table gets a black pen whose last member is false.
    default: return GraphPen{0, 0, 0, 1, 0, false};
    }
}

// Row 0 is white and rows 1 to 8 take the coloured pens 106 to 113; from row 9 on the number lies
// outside graph_pen's table.
int screen_curve_pen(int row) { return row == 0 ? 50 : 105 + row; }
int paper_curve_pen(int row)
{
    // Solid, then the four dashed pens of the table (11 to 14), then wider
    // solid ones: the curves of up to five dampings read apart on paper.
    if (row <= 0) return 1;
    if (row <= 4) return 10 + row;
    // Row 5 gives pen 2 and row 6 pen 3, because pen 1 already belongs to row 0.
    return row - 3;
}

int stop_motion_pen(int colour)
{
    static const int pens[6] = {107, 103, 106, 105, 109, 102};
    // Passed on to graph_pen, -1 ends in its default case.
    return colour >= 0 && colour < 6 ? pens[colour] : -1;
}

}  // namespace sa::app
