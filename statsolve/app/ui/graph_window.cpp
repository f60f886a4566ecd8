// statsolve/app/ui/graph_window.cpp, namespace statsolve::app
#include "statsolve/app/ui/graph_window.h"

#include <algorithm>

#include "appkit/logic/result_registry.h"
#include "appkit/ui/dialogs/node_dialog.h"
#include "appkit/ui/print_picture.h"
#include "appkit/ui/wave_paint.h"
#include "platform/ui/asker.h"
#include "statsolve/app/logic/analysis_texts.h"
#include "statsolve/app/ui/statsolve_view.h"

namespace statsolve::app {

// The node's displacement over the load steps is the kit's node wave with
// a load step for a second: one point per chunk of CHUNK_STEPS steps.
struct GraphWindow::State {
    Kind kind = node_displacement;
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

bool GraphWindow::prepare(Kind kind, int node, int direction)
{
    const int chunk = std::max(1, p_.run.CHUNK_STEPS);
    const int total = std::max(0, p_.run.TOTAL_LOAD_STEPS);
    s_->kind = kind;
    s_->timing = {chunk, float(chunk), total / chunk + 1, chunk};
    const appkit::NodeWaveLayout l = appkit::node_wave_layout(s_->timing);
    if (s_->graph.PrepareNodeWave(l.capacity, l.points, node, direction, l.interval, 0) != 0) {
        ui::message_box(appkit::graph_memory_text(), ui::MB_OK, "VARDO");
        return false;
    }
    return true;
}

// The load-displacement picture is the display model's graph, which this
// window does not draw yet: it shows the graph's ground only.
void GraphWindow::draw(ui::DC& dc)
{
    if (s_->kind == node_displacement) {
        appkit::paint_wave_buffered(s_->graph, dc);
        return;
    }
    const ui::Size sz = dc.size();
    dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, appkit::GRAPH_BACKGROUND});
}

void GraphWindow::redraw()
{
    if (s_->kind != node_displacement) return;
    const DisplayArrays& a = p_.run.displays.shown();
    appkit::update_wave(s_->graph, *view_.get_dc(), float(p_.run.DRAWN_STEP), a.disp, s_->timing);
}

ui::Bitmap GraphWindow::printed_picture(int width, int height) const
{
    appkit::CDynviewwave paper = s_->graph;
    return appkit::printed_picture_of(width, height, [&](appkit::Canvas& c) { paper.PaintWave(c, width, height); });
}

}  // namespace statsolve::app
