// statview/ui/load_displacement_window.cpp, namespace statview
#include "statview/ui/load_displacement_window.h"

#include <span>
#include <string>

#include "appkit/logic/node_input.h"
#include "platform/ui/asker.h"
#include "statview/shell/commands.h"
#include "statview/shell/tables.h"
#include "statview/shell/text_files.h"
#include "statview/ui/dialogs/node_number_dialog.h"
#include "statview/ui/graph_windows.h"
#include "statview/ui/info_commands.h"
#include "statview/ui/statview_view.h"

namespace statview {

namespace {

// The graph's writers: the relation of load and displacement (mode 0), as
// the window shows it. The displacements and the load factors are kept
// divided by their largest magnitudes; the writer multiplies them back by
// the graph's (a node that does not move writes zeros).
int write_curve(const Program& p, const CDynviewwave& g, bool csv, const std::string& path)
{
    const int n = g.pointCount;
    const std::span<const float> loads(p.store.pd_curve);
    const int k = p.model.output_interval;
    int status = 1;
    if (csv) WRITE_HISTORY_CSV_STATIC(0, path, p.model.step_scale, n, g.curves(), loads, status, g.maxY, g.maxLoad, k);
    else WRITE_HISTORY_OUT_STATIC(0, path, p.model.step_scale, n, g.curves(), loads, status, g.maxY, g.maxLoad, k);
    return status;
}

}  // namespace

bool OpenLoadDisplacementWindow(Program& p, CDynviewView& v)
{
    if (v.handle() == ui::Handle{}) return false;
    CNodedis dlg;
    start_node_dialog(p, dlg);
    if (dlg.do_modal() != ui::IDOK) return false;
    const int node = dlg.node_number(), d = dlg.direction() + 1;
    p.info.load_node = node;
    p.info.load_direction = d;
    const int nodes = p.model.model.node_count;
    if (node < 1 || node > nodes) {
        ui::message_box(appkit::NodeInputErrorText(node, nodes, p.startup.c.files.name(1)));
        return false;
    }
    // The curve is the structure window's displacement steps; without them
    // there is nothing to draw against the factors.
    if (!p.store.disp_loaded) {
        ui::message_box("Error! The displacements of the load steps are not loaded. ");
        return false;
    }
    const int n = p.model.n_result_steps;
    std::string why;
    if (load_pd_curve(p.startup.c, n, p.store, &why) != 0) {
        ui::message_box("Sorry! System cannot open this Load - displacement file.\n" + why);
        return false;
    }
    if (!v.take_slot(KIND_GRAPH, 0)) return false;
    ShowLoadDisplacement(p, v, node, d);
    OutputSource source;
    CDynviewView* view = &v;
    source.write = [&p, view](dynview::OutputRow, bool csv, const std::string& path) {
        const StaticWavePicture* w = wave_picture_of(*view);
        return w ? write_curve(p, w->graph, csv, path) : 1;
    };
    p.output_sources[v.slot()] = source;
    return true;
}

}  // namespace statview
