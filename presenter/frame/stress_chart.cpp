// presenter/frame/stress_chart.cpp
#include "presenter/frame/stress_chart.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "appkit/logic/plot.h"
#include "platform/num/convert.h"
#include "presenter/frame/member_values.h"
#include "presenter/frame/pictures.h"

namespace dynview {

namespace {

// Draws a chain's stress ratios as a chart, one equal cell per member, on a canvas for screen or
// print. chart_geometry fixes the box first, and every later position derives from it: cell_x maps
// a cell number plus fraction to x, height maps a ratio to y. Labels, numbers and axes come first;
// results follow only when a step is loaded. For each member the element number leads to a layout,
// which decides how many section values are joined. The small helpers turn negative indices into 0
// and reads past an array's end into a zero value.
std::size_t z(int v) { return v > 0 ? static_cast<std::size_t>(v) : 0; }

// Lets short or empty result arrays be read without a check at each call: a missing hinge state
// reads as 0 and so draws no hinge.
template <class T>
T at(std::span<const T> a, std::size_t i)
{
    return i < a.size() ? a[i] : T{};
}

struct Pen {
    ui::Colour colour;
    int width;
};

// f must take exactly one int. The longest text used here, "(%5d) -" with an eleven-character int,
// needs 15 characters, well within the buffer.
std::string format_int(const char* f, int v)
{
    char text[32];
    std::snprintf(text, sizeof text, f, v);
    return text;
}

}  // namespace

// On the screen the origin is fixed and only the size follows the window: right 800 and bottom 570
// give W = 740, H = 250, y0 = 280, so the chart spans y 30 to 530 and leaves 40 units below for
// two rows of node numbers.
ChartGeometry chart_geometry(const FrameScene& s, int n)
{
    ChartGeometry g;
    const FrameRect& f = s.frame;
    if (s.print) {
        // The frame holds the chart with its labels: the vertical title
        // 5 units and the scale 3 units left of the chart, the last end
        // node reaching a unit past its right end.
        const int u = s.line_height;
        // With left 100, right 2000 and u 20, x0 is 220 and W is 1760, so the right edge falls at
        // 1980, one line height inside the frame.
        g.x0 = f.left + 6 * u;
        g.W = f.right - g.x0 - u;
        g.H = static_cast<int>((f.bottom - f.top) * 0.5);
        g.y0 = f.top + g.H;
    } else {
        g.W = f.right - 60;
        g.H = static_cast<int>((f.bottom - 70) * 0.5);
        g.y0 = g.H + 30;
        g.x0 = 40;
    }
    // An empty chain gets width 0 instead of a division by zero.
    g.e = n > 0 ? static_cast<float>(g.W) / static_cast<float>(n) : 0.0f;
    return g;
}

// The background must be filled before the chart, which draws only lines and text over it.
void PaintMemberStressChart(appkit::Canvas& c, const FrameScene& s, const ChainSpans& chain, int step)
{
    FillDarkBackground(c, s);
    DrawNondimStressChart(c, s, chain, step);
}

void DrawNondimStressChart(appkit::Canvas& c, const FrameScene& s, const ChainSpans& chain, int step)
{
    const int n = static_cast<int>(chain.members.size());
    const ChartGeometry g = chart_geometry(s, n);
    if (g.W < 1 || g.H < 1 || n < 1) return;
    const int u = s.line_height;
    const bool colour = s.colour_printing;
    // Pens of the axes and the four components.
    Pen axes{ui::WHITE, 1};
    Pen comp[4] = {{ui::WHITE, 2}, {AZURE, 2}, {ui::YELLOW, 2}, {ui::RED, 1}};
    ui::Colour text_colour = ui::YELLOW;
    ui::Font font;
    font.height = 16;
    font.pitch_family = 0x30;
    font.face = "ＭＳ　ゴシック";
    if (s.print) {
        const int m = s.members_line_width, o = s.other_line_width;
        if (colour) {
            axes = {ui::WHITE, o};
            comp[0] = {ui::WHITE, o + 1}, comp[1] = {AZURE, o + 1}, comp[2] = {ui::YELLOW, o + 1}, comp[3] = {ui::RED, o};
        } else {
            // Without colour the curves are told apart by pen width alone: with o = 1 and m = 1
            // the widths are 6, 5, 4 and 3.
            axes = {ui::BLACK, m + 1};
            comp[0] = {ui::BLACK, o + 5}, comp[1] = {ui::BLACK, o + 4}, comp[2] = {ui::BLACK, o + 3}, comp[3] = {ui::BLACK, m + 2};
        }
        text_colour = colour ? ui::YELLOW : ui::BLACK;
        font = ui::Font{};
        font.height = static_cast<int>(0.8 * u);
        font.face = "Times New Roman";
    }
    auto write = [&](int x, int y, const std::string& t) { c.text(x, y, t, font, text_colour, DARK_BACKGROUND, !s.print); };
    // Each x is computed from x0 rather than from the previous cell, so truncation does not add
    // up: W = 740 with 3 cells puts the second boundary at 40 + 493 = 533.
    auto cell_x = [&](float f) { return g.x0 + static_cast<int>(f * g.e); };
    // y grows downward, so a positive ratio is subtracted: with H = 250, 1.0 lands on the top edge
    // and -0.5 lands 125 below the zero line.
    auto height = [&](float v) { return g.y0 - num::pixel_int32(double(v) * g.H); };

    // 1. Scale labels.
    const int half = static_cast<int>(0.5 * g.H);
    const struct { const char* text; int y; bool negative; } labels[5] = {
        {"1.0", g.y0 - g.H, false}, {"-1.0", g.y0 + g.H, true}, {"0.5", g.y0 - half, false},
        {"-0.5", g.y0 + half, true}, {"0.0", g.y0, false}};
    // On the screen negative labels start 8 units further left, the width of the minus sign, so
    // the digits line up.
    for (const auto& l : labels) write(s.print ? g.x0 - 3 * u : (l.negative ? 7 : 15), l.y, l.text);
    // 2. Member and end-node numbers, cell ticks.
    c.pen(axes.colour, axes.width);
    auto member_number = [&](int j) {
        const int m = chain.members[z(j)];
        // The widths are minimums, so no digit is lost: 1000 still prints in full through "%3d".
        write(cell_x(static_cast<float>(j) + 0.5f), g.y0 + 5, format_int(m < 100 ? "%2d" : (m > 1000 ? "%5d" : "%3d"), m));
    };
    for (int j = 0; j < n; ++j) {
        const int m = chain.members[z(j)];
        // Ends are stored in pairs by member number, not chain position: member 3 reads entries 4
        // and 5.
        const int ni = at(s.model.member_ends, 2 * z(m - 1)), nj = at(s.model.member_ends, 2 * z(m - 1) + 1);
        // In print the member numbers wait until the step check has passed, so a print without a
        // loaded step has none.
        if (!s.print) member_number(j);
        write(cell_x(static_cast<float>(j)), s.print ? g.y0 + g.H + static_cast<int>(0.5 * u) : 2 * g.H + 32,
              format_int("(%5d) -", ni));
        // On the screen the last member's end node stays inside the window
        // (the label font is of fixed pitch, half its height a byte wide).
        const std::string end_node = format_int("(%5d)", nj);
        // For example, "(   12)" has 7 characters of 8 units, so with the window's right at 800 it
        // starts no further right than 744.
        const int end_x = s.print ? cell_x(static_cast<float>(j + 1)) - 2 * u
                                  : std::min(cell_x(static_cast<float>(j + 1)) - s.settings.chartEndNodeInset,
                                             s.frame.right - static_cast<int>(end_node.size()) * font.height / 2);
        write(end_x, s.print ? g.y0 + g.H + 2 * u : 2 * g.H + 50, end_node);
        c.line(cell_x(static_cast<float>(j + 1)), g.y0 + 10, cell_x(static_cast<float>(j + 1)), g.y0 - 10);
    }
    // 3. Axes.
    c.line(g.x0, g.y0, g.x0 + g.W, g.y0);
    c.line(g.x0, g.y0 - g.H, g.x0 + g.W, g.y0 - g.H);
    c.line(g.x0 + g.W, g.y0 - g.H, g.x0 + g.W, g.y0 + g.H);
    c.line(g.x0 + g.W, g.y0 + g.H, g.x0, g.y0 + g.H);
    c.line(g.x0, g.y0 + g.H, g.x0, g.y0 - g.H);
    c.line(g.x0, g.y0 - half, g.x0 + g.W, g.y0 - half);
    c.line(g.x0, g.y0 + half, g.x0 + g.W, g.y0 + half);
    // 4. Nothing more before the first step.
    step = std::min(step, s.results.loaded_steps);
    if (step < 1) return;
    if (s.print) {
        ui::Font title;
        title.height = u;
        title.charset = 128;
        title.pitch_family = 0x30;
        title.face = "ＭＳ　明朝";
        c.text(g.x0 - 4 * u + g.W / 2, g.y0 + g.H + static_cast<int>(3.5 * u), "Member number", title, text_colour,
               DARK_BACKGROUND, false);
        c.text(g.x0 - 14 * u + g.W / 2, g.y0 + g.H + 5 * u, "Nondimensional Stress and plastic function of Member",
               title, text_colour, DARK_BACKGROUND, false);
        ui::Font vertical = title;
        vertical.escapement = 900;
        c.text(g.x0 - 5 * u, g.y0 + 5 * u, "Nondimensional coefficient", vertical, text_colour, DARK_BACKGROUND, false);
        for (int j = 0; j < n; ++j) member_number(j);
    }
    // 5. Component captions; 6. the polylines.
    const char* captions[4] = {": Nx/Np", ": My/Myp", ": Mz/Mzp", ": Plastic function"};
    for (int i = 0; i < 4; ++i) {
        if (s.print)
            write(g.x0 + (3 + 7 * i) * u, g.y0 - g.H + u, captions[i]);
        else
            write(60 + 100 * i, 10, captions[i]);
    }
    const MemberResultArrays& v = s.results.member_values;
    // A ratio above 1 (a member past its capacity) would run its line over
    // the captions and the printed head: each is cut at the chart's frame.
    auto chart_line = [&](int xa, int ya, int xb, int yb) {
        double x1 = xa, y1 = ya, x2 = xb, y2 = yb;
        // The end points are cut in place, and a segment wholly outside is not drawn. With H = 250
        // a ratio of 1.2 lies 300 above the zero line, so its line stops at 250.
        if (appkit::clip_segment(x1, y1, x2, y2, g.x0, g.y0 - g.H, g.x0 + g.W, g.y0 + g.H))
            c.line(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
    };
    for (int i = 0; i < 4; ++i) {
        c.pen(comp[i].colour, comp[i].width);
        if (s.print) {
            const int y = g.y0 - g.H + static_cast<int>(1.5 * u);
            // The sample stroke takes the line height just left of its caption, which starts at 3
            // + 7i; both must keep the same spacing of 7.
            c.line(g.x0 + (7 * i + 1) * u, y, g.x0 + (7 * i + 2) * u, y);
        } else {
            c.line(100 * i + 40, 20, 100 * i + 50, 20);
        }
        for (int j = 0; j < n; ++j) {
            const int m = chain.members[z(j)], d = at(chain.directions, z(j));
            const int el = at(s.model.member_elements, z(m - 1));
            const int L = el >= 1 ? at(s.model.element_layouts, z(el - 1)) : 0;
            auto cap = [&](std::span<const float> a) {
                // Capacities come five per element: element 2 takes entries 5 to 9 and needs at
                // least 10 in the array, otherwise an empty span is passed.
                return el >= 1 && 5 * z(el) <= a.size() ? a.subspan(5 * z(el - 1), 5) : std::span<const float>{};
            };
            // Reset for each member, so no value carries over from the previous cell.
            float a = 0, b = 0, e3 = 0;
            const float jf = static_cast<float>(j);
            // Layouts 1 and 2 yield two values joined by one line across the cell; the rest yield
            // three, with a bend at mid-cell.
            if (L == 1 || L == 2) {
                NONDIM_STRESS_PAIR(i, L, a, b, d, step, m, s.model.members, v, cap(s.model.np), cap(s.model.myp),
                                   cap(s.model.mzp));
                chart_line(cell_x(jf), height(a), cell_x(jf + 1.0f), height(b));
            } else {
                NONDIM_STRESS_TRIPLE(i, L, a, b, e3, d, step, m, s.model.members, v, cap(s.model.np),
                                     cap(s.model.myp), cap(s.model.mzp));
                chart_line(cell_x(jf), height(a), cell_x(jf + 0.5f), height(b));
                chart_line(cell_x(jf + 0.5f), height(b), cell_x(jf + 1.0f), height(e3));
            }
        }
    }
    // 7. Plastic hinges on the zero line.
    for (int j = 0; j < n; ++j) {
        const int m = chain.members[z(j)], d = at(chain.directions, z(j));
        const int el = at(s.model.member_elements, z(m - 1));
        const int L = el >= 1 ? at(s.model.element_layouts, z(el - 1)) : 0;
        // Keeps the layout within the range used to index SECTION_POSITION_COUNT and skips members
        // without an element.
        if (L < 1 || L > 4) continue;
        const int count = SECTION_POSITION_COUNT[L];
        for (int k = 0; k < count; ++k) {
            // States are stored five per member, member after member, step after step: with 10
            // members, step 2, member 3 and k = 1 read entry (10 + 2) * 5 + 1 = 61.
            const int state = at(s.results.plastic_states, (z(step - 1) * z(s.model.members) + z(m - 1)) * 5 + z(k));
            // States ten apart share a pen; any other state leaves the zero line as it is.
            if (state == 1 || state == 11)
                c.pen(ui::YELLOW, 2);
            else if (state == 2 || state == 12)
                c.pen(ui::RED, 2);
            else if (state == 3 || state == 13)
                c.pen(ui::RED, 3);
            else
                continue;
            float xa = 0, xb = 0;
            // xa and xb are fractions of the cell, so adding j places the stretch within this
            // member's cell.
            STATION_PAIR(k, L, d, xa, xb, count);
            c.line(cell_x(static_cast<float>(j) + xa), g.y0, cell_x(static_cast<float>(j) + xb), g.y0);
        }
    }
}

}  // namespace dynview
