// dynsolve/app/ui/wave_window.cpp, namespace dyn::app
#include "dynsolve/app/ui/wave_window.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "appkit/ui/dialogs/node_dialog.h"
#include "appkit/ui/print_picture.h"
#include "appkit/ui/wave_paint.h"
#include "display/wave_input.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace dyn::app {

// Prepares and paints the time-history graph of a view, either an input wave read from the case or
// a node displacement that grows as chunks are drawn. Both opening commands check their input
// first, then ask graph_window which WaveWindow to use; that window takes a graph slot and fills
// its own graph_. After a chunk, redraw hands the newest snapshot to the graph. A node wave is
// collected and not read back, so it has to be prepared before the first chunk.
void WaveWindow::open_node_wave()
{
    if (p_.control->state() == 1) {
        ui::message_box(ui::pick("現在計算中です。このコマンドは無視します。",
                                 "The analysis is computing: this command is ignored."),
                        ui::MB_OK, "VARDO");
        return;
    }
    if (!p_.buffers.snapshot().node_on || p_.buffers.snapshot().drawn_step != 0) {
        ui::message_box("Sorry! Now system cannot excute this option. ", ui::MB_OK, "VARDO");
        return;
    }
    NodeDialog d;
    if (ui::asker().dialog(d) != ui::IDOK) return;
    const NodeChoice choice = d.choice();
    if (choice.node < 1 || choice.node > p_.startup.model.node_count) {
        ui::message_box("Error! Input node data error. ", ui::MB_OK, "VARDO");
        return;
    }
    show_node_wave(choice.node, choice.direction);
}

// A view that shows the structure is left alone: a new DynsolveView is added to the frame and its
// WaveWindow returned. With another kind of slot, or without a frame, the result is this object.
WaveWindow& WaveWindow::graph_window()
{
    if (p_.registry.kind(view_.slot()) != KIND_STRUCTURE || !p_.frame) return *this;
    auto* v = static_cast<DynsolveView*>(p_.frame->add_child(new DynsolveView(p_), " New Window"));
    return v->wave();
}

void WaveWindow::show_node_wave(int node, int direction)
{
    WaveWindow& w = graph_window();
    // The call is handed on once: in the new view graph_window finds no structure slot and returns
    // that window itself, which ends the recursion.
    if (&w != this) return w.show_node_wave(node, direction);
    if (!view_.take_slot(KIND_GRAPH)) return;
    const NodeWaveLayout l = node_wave_layout(p_.timing());
    if (graph_.PrepareNodeWave(l.capacity, l.points, node, direction, l.interval, 0) != 0)
        ui::message_box(graph_memory_text(), ui::MB_OK, "VARDO");
    view_.set_title("  Displacement Wave of Node");
    static const char* const axes[] = {"X", "Y", "Z"};
    char text[96];
    std::snprintf(text, sizeof text, " Displacement wave (Point No. %d  : %s direction)", node,
                  axes[std::clamp(direction, 1, 3) - 1]);
    view_.show_status(text);
    view_.invalidate();
}

void WaveWindow::open_earthquake_wave(int direction)
{
    const StartupCase& s = p_.startup;
    int n = 0, status = 1;
    float dt = 0.0f;
    std::string title;
    disp::READ_WAVE_HEADER(s.files, direction, n, dt, s.wave_switches, status, title);
    // The header is read before a window is chosen, so an unreadable file opens no empty window.
    // dt must be positive because the lead-in is divided by it.
    if (status != 0 || dt <= 0.0f) {
        static const char* const texts[] = {"Sorry! System cannot open this X direction earthquake file.",
                                            "Sorry! System cannot open this Y direction earthquake file.",
                                            "Sorry! System cannot open this UD direction earthquake file."};
        ui::message_box(texts[std::clamp(direction, 1, 3) - 1], ui::MB_OK, "VARDO");
        return;
    }
    WaveWindow& w = graph_window();
    if (&w != this) return w.show_earthquake_wave(direction, n, dt, title);
    show_earthquake_wave(direction, n, dt, title);
}

void WaveWindow::show_earthquake_wave(int direction, int n, float dt, const std::string& title)
{
    const StartupCase& s = p_.startup;
    if (!view_.take_slot(KIND_GRAPH)) return;
    // Sample k of the wave drives the structure at lead-in + k dt, the
    // ground rising from 0 at the end of the lead-in: the zeros run up to
    // that end, point q, and sample k is point q + k.
    const int q = int(s.lead_in / dt) + 1;
    // With a lead-in of 1.0 s and dt of 0.25 s, q is 5; 200 samples then make 205 points, and
    // sample 1 is point 6.
    const int r = graph_.PrepareEarthquakeWave(s.files, q + n, direction, q,
                                               s.max_accelerations[std::size_t(direction - 1)]);
    if (r == 1) ui::message_box(graph_memory_text(), ui::MB_OK, "VARDO");
    static const char* const names[] = {"  Earthquake Wave of X Direction", "  Earthquake Wave of Y Direction",
                                        "  Earthquake Wave of UD Direction"};
    // direction must be 1 to 3 by now, as it indexes the names and the accelerations directly.
    view_.set_title(names[direction - 1]);
    view_.show_status(title);
    view_.invalidate();
}

void WaveWindow::draw(ui::DC& dc)
{
    paint_wave_buffered(graph_, dc);
}

void WaveWindow::redraw()
{
    const DisplaySnapshot s = p_.buffers.snapshot();
    update_wave(graph_, *view_.get_dc(), float(s.drawn_time), s.node, p_.timing());
}

ui::Bitmap WaveWindow::printed_picture(int width, int height) const
{
    CDynviewwave paper = graph_;
    return printed_picture_of(width, height, [&](Canvas& c) { paper.PaintWave(c, width, height); });
}

}  // namespace dyn::app
