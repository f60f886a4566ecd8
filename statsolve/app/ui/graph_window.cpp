// statsolve/app/ui/graph_window.cpp, namespace statsolve::app
#include "statsolve/app/ui/graph_window.h"

#include <algorithm>

#include "appkit/logic/node_input.h"
#include "appkit/logic/result_registry.h"
#include "appkit/ui/dialogs/node_dialog.h"
#include "appkit/ui/print_picture.h"
#include "appkit/ui/dc_canvas.h"
#include "statsolve/app/logic/graph_painters.h"
#include "statsolve/app/logic/load_graphs.h"
#include "platform/ui/asker.h"
#include "statsolve/app/logic/analysis_texts.h"
#include "statsolve/app/ui/statsolve_view.h"

namespace statsolve::app {

// The header only declares this type, which keeps the graph classes out of it. A fresh state is an
// empty node graph, so draw() has a kind to go by before prepare() has run.
struct GraphWindow::State {
    Kind kind = node_displacement;
    LoadDisplacementGraph load_graph;
    NodeStepGraph node_graph;
    float step = 0.0f;   // the step the node graph reached
};

GraphWindow::GraphWindow(Program& p, StatsolveView& view) : p_(p), view_(view), s_(std::make_unique<State>()) {}

// Defined here because the unique_ptr can delete State only where that type is complete; an inline
// default in the header would not compile for its users.
GraphWindow::~GraphWindow() = default;

void GraphWindow::open(Kind kind)
{
    if (p_.computing()) {
        ui::message_box("現在計算中です。このコマンドは無視します。", ui::MB_OK, "VARDO");
        return;
    }
    // The graphs collect one point per chunk from the first one on, from
    // the displacements a structure window has switched on.
    if (const GraphRefusal r = refuse_graph(p_.run.displays.shown().disp_on != 0, p_.run.DRAWN_STEP); !r.act) {
        ui::message_box(std::string(r.heading) + "\n" + ui::pick(r.japanese, r.english), ui::MB_OK, "VARDO");
        return;
    }
    // The dialog opens on the startup node only if the model has it. A graph_node of 0, or one
    // above node_count(), leaves the dialog's own preset in place.
    appkit::NodeDialog d;
    // The node a displacement-controlled run pushes, in its direction.
    if (p_.startup.graph_node >= 1 && p_.startup.graph_node <= p_.node_count()) {
        d.set_node(p_.startup.graph_node);
        d.set_direction(p_.startup.graph_direction);
    }
    // Anything but OK leaves the view, its slot and its present graph as they were.
    if (ui::asker().dialog(d) != ui::IDOK) return;
    const appkit::NodeChoice c = d.choice();
    show(kind, c.node, c.direction);
}

// Carries out the choice without asking, so a caller that already knows the node can skip open()
// with its dialog and its refusals. The steps run from what can fail to what is visible: node
// range, graph storage, slot, and only then title, status line and repaint.
bool GraphWindow::show(Kind kind, int node, int direction)
{
    if (node < 1 || node > p_.node_count()) {
        ui::message_box(appkit::NodeInputErrorText(node, p_.node_count(), p_.startup.files.name(1)), ui::MB_OK,
                        "VARDO");
        return false;
    }
    // Storage comes before the slot, so a view without a slot does not take one for a graph that
    // could not be prepared.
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
    // Chunk and output interval are raised to at least 1 and the total to at least 0, so a run
    // whose values are still 0 gives the graphs {0, 1, 1}. redraw() applies the same limits, and
    // the two must stay alike because both describe the same stored points.
    const int chunk = std::max(1, p_.run.CHUNK_STEPS);
    const int total = std::max(0, p_.run.TOTAL_LOAD_STEPS);
    s_->kind = kind;
    if (kind == load_displacement) {
        const GraphSteps steps{total, std::max(1, p_.startup.output_interval), chunk};
        // A nonzero result means that the storage could not be had; the user is told here, so
        // callers need no message of their own.
        if (s_->load_graph.Prepare(steps, p_.startup.output_interval_f, node, direction, p_.load_factors) != 0) {
            ui::message_box(graph_memory_text(), ui::MB_OK, "VARDO");
            return false;
        }
        return true;
    }
    // A new node graph starts before the first step; otherwise draw() would paint it up to the
    // step of the graph shown before.
    s_->step = 0.0f;
    if (s_->node_graph.Prepare(GraphSteps{total, std::max(1, p_.startup.output_interval), chunk}, node, direction) !=
        0) {
        ui::message_box(graph_memory_text(), ui::MB_OK, "VARDO");
        return false;
    }
    return true;
}

// Paints only what prepare() and redraw() have stored, so it can run any number of times between
// two chunks without adding a point.
void GraphWindow::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    if (s_->kind == node_displacement) {
        appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
            paint_node_steps(c, sz.cx, sz.cy, s_->node_graph, s_->step, std::max(1, p_.run.CHUNK_STEPS));
        });
        return;
    }
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        // The last argument is true once at least one point has been collected; the paper version
        // passes true in any case.
        paint_load_displacement(c, sz.cx, sz.cy, s_->load_graph, p_.load_factors, s_->load_graph.point_count() > 0);
    });
}

void GraphWindow::redraw()
{
    const GraphSteps steps{std::max(0, p_.run.TOTAL_LOAD_STEPS), std::max(1, p_.startup.output_interval),
                           std::max(1, p_.run.CHUNK_STEPS)};
    // Only the graph of the current kind takes the new point. The load graph also needs the two
    // current load factors, the node graph just the displacements.
    if (s_->kind == load_displacement) {
        s_->load_graph.Step(p_.run.DRAWN_STEP_FLOAT, steps, p_.run.displays.shown().disp, p_.run.LOAD_FACTORS[0],
                            p_.run.LOAD_FACTORS[1], p_.load_factors);
    } else {
        // The step is kept because draw() and printed_picture() run later and need to know how far
        // the curve reaches.
        s_->step = p_.run.DRAWN_STEP_FLOAT;
        s_->node_graph.Step(s_->step, steps, p_.run.displays.shown().disp);
    }
    view_.invalidate();
}

// Uses the painters of draw() with the size given by the caller, so paper and screen show the same
// stored points. It changes no state and can be called during a run.
ui::Bitmap GraphWindow::printed_picture(int width, int height) const
{
    if (s_->kind == load_displacement)
        return appkit::printed_picture_of(width, height, [&](appkit::Canvas& c) {
            paint_load_displacement(c, width, height, s_->load_graph, p_.load_factors, true);
        });
    return appkit::printed_picture_of(width, height, [&](appkit::Canvas& c) {
        paint_node_steps(c, width, height, s_->node_graph, s_->step, std::max(1, p_.run.CHUNK_STEPS));
    });
}

}  // namespace statsolve::app
