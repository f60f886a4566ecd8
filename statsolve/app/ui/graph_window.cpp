// statsolve/app/ui/graph_window.cpp, namespace statsolve::app
#include "statsolve/app/ui/graph_window.h"

#include "appkit/logic/result_registry.h"
#include "appkit/ui/dialogs/node_dialog.h"
#include "appkit/ui/print_picture.h"
#include "platform/ui/asker.h"
#include "statsolve/app/logic/analysis_texts.h"
#include "statsolve/app/ui/statsolve_view.h"

namespace statsolve::app {

struct GraphWindow::State {};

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

bool GraphWindow::prepare(Kind, int, int)
{
    return true;
}

void GraphWindow::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(160, 200, 160)});
}

void GraphWindow::redraw()
{
    view_.invalidate();
}

ui::Bitmap GraphWindow::printed_picture(int width, int height) const
{
    return appkit::printed_picture_of(width, height, [&](appkit::Canvas& c) { c.fill(0, 0, width, height, 0); });
}

}  // namespace statsolve::app
