// statsolve/app/ui/graph_window.cpp, namespace statsolve::app
#include "statsolve/app/ui/graph_window.h"

#include <algorithm>
#include <cstdio>

#include "appkit/logic/result_registry.h"
#include "appkit/ui/dialogs/node_dialog.h"
#include "appkit/ui/print_picture.h"
#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/wave_paint.h"
#include "display/graph_scale.h"
#include "statsolve/app/logic/load_graphs.h"
#include "platform/ui/asker.h"
#include "statsolve/app/logic/analysis_texts.h"
#include "statsolve/app/ui/statsolve_view.h"

namespace statsolve::app {

// The node's displacement over the load steps is the kit's node wave with
// a load step for a second: one point per chunk of CHUNK_STEPS steps.
struct GraphWindow::State {
    Kind kind = node_displacement;
    LoadDisplacementGraph load_graph;
    appkit::CDynviewwave graph;
    appkit::RecordTiming timing;
};

GraphWindow::GraphWindow(Program& p, StatsolveView& view) : p_(p), view_(view), s_(std::make_unique<State>()) {}

GraphWindow::~GraphWindow() = default;

void GraphWindow::open(Kind kind)
{
    if (p_.computing()) {
        ui::message_box("現在計算中です。このコマンドは無視します。", ui::MB_OK, "VARDO");
        return;
    }
    // The graphs collect one point per chunk from the first one on, from
    // the displacements a structure window has switched on.
    if (p_.run.displays.shown().disp_on == 0 || p_.run.DRAWN_STEP != 0) {
        ui::message_box("Sorry! Now system cannot excute this option. ", ui::MB_OK, "VARDO");
        return;
    }
    appkit::NodeDialog d;
    if (ui::asker().dialog(d) != ui::IDOK) return;
    const appkit::NodeChoice c = d.choice();
    show(kind, c.node, c.direction);
}

bool GraphWindow::show(Kind kind, int node, int direction)
{
    if (node < 1 || node > p_.node_count()) {
        ui::message_box("Error! Input node data error. ", ui::MB_OK, "VARDO");
        return false;
    }
    if (!prepare(kind, node, direction)) return false;
    if (!view_.take_slot(appkit::KIND_GRAPH)) return false;
    const int selector = kind == load_displacement ? TITLE_LOAD_DISPLACEMENT : TITLE_NODE_DISPLACEMENT;
    view_.show_title(window_title_by_kind(selector));
    view_.show_status(status_text_by_kind(selector, node, direction, 0, {}));
    view_.invalidate();
    return true;
}

namespace {

// The load-displacement graph's caption, frame and, after a step, its S1
// (red) and S2 (blue) curves: displacement across, load factor up.
void paint_load_displacement(appkit::Canvas& c, int width, int height, const LoadDisplacementGraph& g,
                             const LoadFactorSeries& loads, bool curves)
{
    const ui::Font font = appkit::graph_caption_font();
    const ui::Colour ground = appkit::GRAPH_BACKGROUND, black = ui::rgb(0, 0, 0), white = ui::rgb(255, 255, 255);
    c.fill(0, 0, width, height, ground);
    c.text(20, 0, g.caption(), font, black, ground, true);
    const int hw = (width - 50) / 2, hh = (height - 50) / 2;
    if (hw < 1 || hh < 1 || g.capacity() == 0) return;
    const int ox = hw + 25, oy = hh + 25;
    char label[32];
    float top = 0.0f, tick = 0.0f;
    dyn::disp::NICE_SCALE(g.max_displacement(), top, tick);
    const float sx = top > 0.0f ? float(hw) / top : 0.0f;
    c.pen(white, 1);
    for (int k = 1; tick > 0.0f && k <= int(top / tick + 0.01f); ++k) {
        for (int side : {1, -1}) {
            const int x = ox + side * int(float(k) * tick * sx);
            c.line(x, oy - hh, x, oy + hh);
            std::snprintf(label, sizeof label, tick_format(tick), double(side * float(k) * tick));
            c.text(x - 16, oy + 5, label, font, black, ground, true);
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
    c.text(ox - hw + 30, oy + hh - 40, ": S1 - Disp.", font, black, ground, true);
    c.text(ox - hw + 30, oy + hh - 25, ": S2 - Disp.", font, black, ground, true);
    c.pen(black, 1);
    c.line(ox - hw, oy, ox + hw, oy);
    c.line(ox, oy + hh, ox, oy - hh);
    if (!curves) return;
    const std::span<const float> d = g.curve();
    const struct { const std::vector<float>& values; ui::Colour colour; int legend; } series[] = {
        {loads.s1, ui::rgb(255, 0, 0), 35}, {loads.s2, ui::rgb(0, 0, 220), 20}};
    for (const auto& sr : series) {
        c.pen(sr.colour, 1);
        c.line(ox - hw + 10, oy + hh - sr.legend, ox - hw + 20, oy + hh - sr.legend);
        const int n = std::min({g.point_count(), int(d.size()), int(sr.values.size())});
        for (int j = 1; j < n; ++j)
            c.line(ox + int(d[std::size_t(j - 1)] * sx), oy - int(sr.values[std::size_t(j - 1)] * sy),
                   ox + int(d[std::size_t(j)] * sx), oy - int(sr.values[std::size_t(j)] * sy));
    }
}

}  // namespace

bool GraphWindow::prepare(Kind kind, int node, int direction)
{
    const int chunk = std::max(1, p_.run.CHUNK_STEPS);
    const int total = std::max(0, p_.run.TOTAL_LOAD_STEPS);
    s_->kind = kind;
    if (kind == load_displacement) {
        const GraphSteps steps{total, std::max(1, p_.startup.output_interval), chunk};
        if (s_->load_graph.Prepare(steps, p_.startup.output_interval_f, node, direction, p_.load_factors) != 0) {
            ui::message_box(graph_memory_text(), ui::MB_OK, "VARDO");
            return false;
        }
        return true;
    }
    s_->timing = {chunk, float(chunk), total / chunk + 1, chunk};
    const appkit::NodeWaveLayout l = appkit::node_wave_layout(s_->timing);
    if (s_->graph.PrepareNodeWave(l.capacity, l.points, node, direction, l.interval, 0) != 0) {
        ui::message_box(appkit::graph_memory_text(), ui::MB_OK, "VARDO");
        return false;
    }
    return true;
}

void GraphWindow::draw(ui::DC& dc)
{
    if (s_->kind == node_displacement) {
        appkit::paint_wave_buffered(s_->graph, dc);
        return;
    }
    const ui::Size sz = dc.size();
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        paint_load_displacement(c, sz.cx, sz.cy, s_->load_graph, p_.load_factors, s_->load_graph.point_count() > 0);
    });
}

void GraphWindow::redraw()
{
    if (s_->kind == load_displacement) {
        const GraphSteps steps{std::max(0, p_.run.TOTAL_LOAD_STEPS), std::max(1, p_.startup.output_interval),
                               std::max(1, p_.run.CHUNK_STEPS)};
        s_->load_graph.Step(p_.run.DRAWN_STEP_FLOAT, steps, p_.run.displays.shown().disp, p_.run.LOAD_FACTORS[0],
                            p_.run.LOAD_FACTORS[1], p_.load_factors);
        view_.invalidate();
        return;
    }
    const DisplayArrays& a = p_.run.displays.shown();
    appkit::update_wave(s_->graph, *view_.get_dc(), float(p_.run.DRAWN_STEP), a.disp, s_->timing);
}

ui::Bitmap GraphWindow::printed_picture(int width, int height) const
{
    if (s_->kind == load_displacement)
        return appkit::printed_picture_of(width, height, [&](appkit::Canvas& c) {
            paint_load_displacement(c, width, height, s_->load_graph, p_.load_factors, true);
        });
    appkit::CDynviewwave paper = s_->graph;
    return appkit::printed_picture_of(width, height, [&](appkit::Canvas& c) { paper.PaintWave(c, width, height); });
}

}  // namespace statsolve::app
