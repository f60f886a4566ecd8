// statsolve/app/logic/graph_painters.cpp, namespace statsolve::app
#include "statsolve/app/logic/graph_painters.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "appkit/logic/label_row.h"
#include "appkit/logic/wave_graph.h"
#include "display/graph_scale.h"

namespace statsolve::app {

namespace {

// The caption font's average advance: 18-pixel Times takes some 9 pixels
// a character (figures and capitals a little more, blanks less).
constexpr int CAPTION_CHAR_WIDTH = 9;

// The caption at (20, 0) in the caption font, made smaller (down to 10
// pixels) where the window is too narrow for the whole of it at 18, so
// that a tiled window shows the whole heading rather than its start.
void caption(appkit::Canvas& c, int width, const std::string& text, ui::Colour ink, ui::Colour ground)
{
    ui::Font font = appkit::graph_caption_font();
    const int room = width - 25;
    const int need = int(text.size()) * CAPTION_CHAR_WIDTH;
    if (need > room && need > 0) font.height = std::max(10, font.height * std::max(room, 0) / need);
    c.text(20, 0, text, font, ink, ground, true);
}

// A tick label at (x, y): drawn only where it keeps clear of the last
// one kept in `row`, so that the labels of a narrow plot never run
// together (the grid lines all stay).
void tick_label(appkit::Canvas& c, appkit::LabelRow& row, int x, int y, const char* label, const ui::Font& font,
                ui::Colour ink, ui::Colour ground)
{
    const appkit::LabelBox b = appkit::label_box(x, y, label, CAPTION_CHAR_WIDTH, font.height);
    if (b.left == b.right || row.take(b.left, b.right)) c.text(x, y, label, font, ink, ground, true);
}

}  // namespace

// The load-displacement graph's caption, frame and, after a step, its S1
// (red) and S2 (blue) curves: displacement across, load factor up.
void paint_load_displacement(appkit::Canvas& c, int width, int height, const LoadDisplacementGraph& g,
                             const LoadFactorSeries& loads, bool curves)
{
    const ui::Font font = appkit::graph_caption_font();
    const ui::Colour ground = appkit::GRAPH_BACKGROUND, black = ui::rgb(0, 0, 0), white = ui::rgb(255, 255, 255);
    c.fill(0, 0, width, height, ground);
    caption(c, width, g.caption(), black, ground);
    const int hw = (width - 50) / 2, hh = (height - 50) / 2;
    if (hw < 1 || hh < 1 || g.capacity() == 0) return;
    const int ox = hw + 25, oy = hh + 25;
    char label[32];
    float top = 0.0f, tick = 0.0f;
    dyn::disp::NICE_SCALE(g.max_displacement(), top, tick);
    const float sx = top > 0.0f ? float(hw) / top : 0.0f;
    c.pen(white, 1);
    // Each side's labels outward from the origin, each kept clear of the
    // one before it.
    appkit::LabelRow right(0, width, 4), left(0, width, 4);
    for (int k = 1; tick > 0.0f && k <= int(top / tick + 0.01f); ++k) {
        for (int side : {1, -1}) {
            const int x = ox + side * int(float(k) * tick * sx);
            c.line(x, oy - hh, x, oy + hh);
            std::snprintf(label, sizeof label, tick_format(tick), double(side * float(k) * tick));
            tick_label(c, side > 0 ? right : left, x - 16, oy + 5, label, font, black, ground);
        }
    }
    c.text(ox + 10, oy - hh + 4, "S1,S2", font, black, ground, true);
    load_axis_scale(g.max_load(), top, tick);
    const float sy = float(hh) / top;
    c.text(ox - 35, oy, "0", font, black, ground, true);
    for (int k = 1; k <= int(top / tick + 0.01f); ++k) {
        for (int side : {1, -1}) {
            const int y = oy - side * int(float(k) * tick * sy);
            c.line(ox - hw, y, ox + hw, y);
            std::snprintf(label, sizeof label, tick_format(tick), double(side * float(k) * tick));
            c.text(ox - 35, y, label, font, black, ground, true);
        }
    }
    c.text(ox + hw - 48, oy - 16, "Disp.", font, black, ground, true);
    // The legend's lines stand a caption font's height apart (the font is
    // taller than the 15 pixels between them on the original layout).
    c.text(ox - hw + 30, oy + hh - 45, ": S1 - Disp.", font, black, ground, true);
    c.text(ox - hw + 30, oy + hh - 25, ": S2 - Disp.", font, black, ground, true);
    c.pen(black, 1);
    c.line(ox - hw, oy, ox + hw, oy);
    c.line(ox, oy + hh, ox, oy - hh);
    if (!curves) return;
    const std::span<const float> d = g.curve();
    const struct { const std::vector<float>& values; ui::Colour colour; int legend; } series[] = {
        {loads.s1, ui::rgb(255, 0, 0), 40}, {loads.s2, ui::rgb(0, 0, 220), 20}};
    for (const auto& sr : series) {
        c.pen(sr.colour, 1);
        c.line(ox - hw + 10, oy + hh - sr.legend, ox - hw + 20, oy + hh - sr.legend);
        const int n = std::min({g.point_count(), int(d.size()), int(sr.values.size())});
        for (int j = 1; j < n; ++j)
            c.line(ox + int(d[std::size_t(j - 1)] * sx), oy - int(sr.values[std::size_t(j - 1)] * sy),
                   ox + int(d[std::size_t(j)] * sx), oy - int(sr.values[std::size_t(j)] * sy));
    }
}

// The node displacement graph's caption, frame, step labels and curve:
// load steps across, the node's displacement up. Only the points the run
// has reached are drawn: the steps not yet run have no displacement, and
// a line down to zero would show the node coming back.
void paint_node_steps(appkit::Canvas& c, int width, int height, const NodeStepGraph& g, float step,
                      int chunk_steps)
{
    const ui::Font font = appkit::graph_caption_font();
    const ui::Colour ground = appkit::GRAPH_BACKGROUND, black = ui::rgb(0, 0, 0), white = ui::rgb(255, 255, 255);
    c.fill(0, 0, width, height, ground);
    char label[48];
    std::snprintf(label, sizeof label, " Maximum Displacement:[%6.1f]cm ", double(g.maximum()));
    caption(c, width, label, black, ground);
    const int w = width - 50, hh = (height - 40) / 2;
    if (w < 1 || hh < 1 || g.range() < 1) return;
    const int ox = 40, oy = hh + 20;
    c.pen(black, 1);
    c.line(ox, oy, ox + w, oy);
    c.line(ox, oy + hh, ox, oy - hh);
    const int range = g.range(), interval = step_label_interval(range);
    c.pen(white, 1);
    appkit::LabelRow steps(0, width, 4);
    for (int k = 1; k <= range / interval; ++k) {
        const int x = ox + int(std::int64_t(k) * interval * w / range);
        c.line(x, oy + hh, x, oy - hh);
        std::snprintf(label, sizeof label, "%2d", k * interval);
        tick_label(c, steps, x - 16, oy + 2, label, font, black, ground);
    }
    float top = 0.0f, tick = 0.0f;
    dyn::disp::NICE_SCALE(g.maximum(), top, tick);
    const float sy = top > 0.0f ? float(hh) / top : 0.0f;
    for (int k = 1; tick > 0.0f && k <= int(top / tick + 0.01f); ++k) {
        for (int side : {1, -1}) {
            const int y = oy - side * int(float(k) * tick * sy);
            c.line(ox, y, ox + w, y);
            std::snprintf(label, sizeof label, tick_format(tick), double(side * float(k) * tick));
            c.text(ox - 35, y, label, font, black, ground, true);
        }
    }
    const std::span<const float> d = g.curve();
    const int points = std::min(g.point_count(), int(d.size()));
    c.pen(ui::rgb(0, 0, 220), 1);
    for (int k = 1; k < points; ++k)
        c.line(ox + int(std::int64_t(k - 1) * chunk_steps * w / range), oy - int(d[std::size_t(k - 1)] * sy),
               ox + int(std::int64_t(k) * chunk_steps * w / range), oy - int(d[std::size_t(k)] * sy));
    // Below the plot, right of the level labels, whose lowest one hangs
    // below the plot's foot at the left.
    c.text(ox + 10, oy + hh + 1, NodeStepGraph::step_text(step), font, black, ground, true);
}

}  // namespace statsolve::app
