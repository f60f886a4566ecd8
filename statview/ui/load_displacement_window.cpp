// statview/ui/load_displacement_window.cpp, namespace statview
#include "statview/ui/load_displacement_window.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "dynview/ui/window_content.h"
#include "platform/ui/asker.h"
#include "statview/shell/commands.h"
#include "statview/shell/tables.h"
#include "statview/shell/text_files.h"
#include "statview/ui/dialogs/node_number_dialog.h"
#include "statview/ui/dynview_view.h"

namespace statview {

namespace {

constexpr int LOAD_DISPLACEMENT_TEXT = 3;
constexpr int MARGIN = 40;

// The graph's writers: the relation of load and displacement (mode 0).
int write_curve(const Program& p, const LoadDisplacementCurve& c, bool csv, const std::string& path)
{
    const int n = int(c.displacement.size());
    const std::span<const float> loads(p.store.pd_curve);
    int status = 1;
    const float lmax = 1.0f;   // the factors are stored divided by their peak
    if (csv)
        WRITE_HISTORY_CSV_STATIC(0, path, p.model.step_scale, n, c.displacement, loads, status, c.largest, lmax);
    else
        WRITE_HISTORY_OUT_STATIC(0, path, p.model.step_scale, n, c.displacement, loads, status, c.largest, lmax);
    return status;
}

// The window's picture: the curve of the chosen node against the two
// factor halves of "pd_s".
class LoadDisplacementContent : public dynview::WindowContent {
public:
    LoadDisplacementContent(std::shared_ptr<const LoadDisplacementCurve> curve, std::span<const float> factors)
        : curve_(std::move(curve)), factors_(factors)
    {
    }
    void draw(ui::DC& dc) override
    {
        const ui::Size sz = dc.size();
        const std::size_t half = factors_.size() / 2;
        paint_load_displacement(dc, sz.cx, sz.cy, *curve_, factors_.subspan(0, half), factors_.subspan(half));
    }

private:
    std::shared_ptr<const LoadDisplacementCurve> curve_;
    std::span<const float> factors_;
};

}  // namespace

LoadDisplacementCurve PrepareLoadDisplacement(int n, std::span<const float> disp, int nodes, int node, int direction)
{
    LoadDisplacementCurve c;
    c.node = node;
    c.direction = direction;
    c.displacement.assign(std::size_t(std::max(n, 0)), 0.0f);
    if (node < 1 || node > nodes || direction < 1 || direction > 3) return c;
    for (int s = 1; s <= n; ++s) {
        const std::size_t i =
            (std::size_t(s - 1) * std::size_t(nodes) + std::size_t(node - 1)) * 3 + std::size_t(direction - 1);
        const float d = i < disp.size() ? disp[i] : 0.0f;
        c.displacement[std::size_t(s - 1)] = d;
        c.largest = std::max(c.largest, std::fabs(d));
    }
    return c;
}

void paint_load_displacement(ui::DC& dc, int width, int height, const LoadDisplacementCurve& c,
                             std::span<const float> s1, std::span<const float> s2)
{
    const int w = width - 2 * MARGIN, h = height - 2 * MARGIN;
    if (w <= 0 || h <= 0) return;
    const int x0 = MARGIN + w / 2, y0 = MARGIN + h / 2;
    dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(0, 0, 0)});
    dc.select(ui::Brush{ui::BrushStyle::null, 0});
    dc.rectangle(MARGIN, MARGIN, MARGIN + w, MARGIN + h);
    dc.move_to(MARGIN, y0);
    dc.line_to(MARGIN + w, y0);
    dc.move_to(x0, MARGIN);
    dc.line_to(x0, MARGIN + h);
    const float dscale = c.largest > 0.0f ? 0.5f * float(w) / c.largest : 0.0f;
    const float lscale = 0.5f * float(h);   // the factors lie in -1..1
    const auto curve = [&](std::span<const float> loads, ui::Colour colour) {
        std::vector<ui::Point> points;
        const std::size_t n = std::min(loads.size(), c.displacement.size());
        for (std::size_t k = 0; k < n; ++k)
            points.push_back({x0 + int(c.displacement[k] * dscale), y0 - int(loads[k] * lscale)});
        if (points.size() < 2) return;
        dc.select(ui::Pen{ui::PenStyle::solid, 2, colour});
        dc.polyline(points);
    };
    curve(s1, ui::rgb(255, 0, 0));
    curve(s2, ui::rgb(0, 0, 255));
}

bool OpenLoadDisplacementWindow(Program& p, CDynviewView& v)
{
    if (v.handle() == ui::Handle{}) return false;
    CNodedis dlg;
    dlg.set_node(p.info.load_node);
    dlg.set_direction(p.info.load_direction);
    if (p.node_memory.count > 0) dlg.set_node(p.node_memory.items[std::size_t(p.node_memory.count - 1)]);
    if (dlg.do_modal() != ui::IDOK) return false;
    const int node = dlg.node_number(), d = dlg.direction() + 1;
    p.info.load_node = node;
    p.info.load_direction = d;
    const int nodes = p.model.model.node_count;
    if (node < 1 || node > nodes) {
        ui::message_box("Error! Input node data error. ");
        return false;
    }
    // The curve is the structure window's displacement steps; without them
    // there is nothing to draw against the factors.
    if (!p.store.disp_loaded) {
        ui::message_box("Error! The displacements of the load steps are not loaded. ");
        return false;
    }
    const int n = p.model.n_result_steps;
    if (load_pd_curve(p.startup.c, n, p.store) != 0) {
        ui::message_box("Sorry! System cannot open this Load - displacement file.");
        return false;
    }
    if (!v.take_slot(KIND_GRAPH, 0)) return false;
    v.picture_kind = GRAPH_WAVE;
    auto curve = std::make_shared<const LoadDisplacementCurve>(PrepareLoadDisplacement(n, p.store.step_disp, nodes, node, d));
    v.set_content(std::make_unique<LoadDisplacementContent>(curve, std::span<const float>(p.store.pd_curve)));
    OutputSource source;
    source.write = [&p, curve](dynview::OutputRow, bool csv, const std::string& path) {
        return write_curve(p, *curve, csv, path);
    };
    p.output_sources[v.slot()] = source;
    v.set_caption(LOAD_DISPLACEMENT_TEXT);
    v.set_status(LOAD_DISPLACEMENT_TEXT, {node, d, 3, 0.0f, {}});
    return true;
}

}  // namespace statview
