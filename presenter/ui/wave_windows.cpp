// presenter/ui/wave_windows.cpp, namespace dynview
#include "presenter/ui/wave_windows.h"

#include <algorithm>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "presenter/graphs/graph_prints.h"
#include "presenter/ui/dialogs/wave_dialogs.h"

namespace dynview {

// Adapts the wave, energy, load and shear graphs to one picture interface for drawing, stepping,
// printing and data output. Each picture mostly forwards to its own graph, so the graph holds the
// state that drawing and output share. Wave and energy export one curve through wave_graph_data,
// while shear rebuilds its pairs first. EnergyWindow adds a properties dialog that changes the
// graph's flags and then repaints.
GraphData wave_graph_data(const CDynviewwave& g)
{
    GraphData d;
    d.curve_type = g.graph_kind;
    d.quantity = g.quantity;
    d.dt = g.time_step;
    d.count = g.point_count;
    d.first_step = g.first_point;
    d.values = g.curve();
    d.maximum = g.max_value;
    return d;
}

GraphData WavePicture::graph_data() const { return wave_graph_data(graph); }

GraphData EnergyPicture::graph_data() const { return wave_graph_data(graph); }

GraphData ShearPicture::graph_data() const
{
    // The graph keeps (shear, drift) pairs; the writers take (drift, shear),
    // so that each column holds what its header names.
    const std::vector<float>& h = graph.history();
    // A history of 10, 0.2, 12, 0.3 becomes 0.2, 10, 0.3, 12. The swap goes into a buffer of its
    // own, so the graph's history keeps the order its drawing uses. The bound k + 1 keeps the loop
    // from reading past the end when the length is odd or zero.
    pairs_.resize(h.size());
    for (std::size_t k = 0; k + 1 < h.size(); k += 2) {
        pairs_[k] = h[k + 1];
        pairs_[k + 1] = h[k];
    }
    // The story numbers are copied into a member because d.stories is a span that must outlive
    // this call. The next call refills the same buffer, so use the returned data before asking
    // again.
    stories_.assign(graph.shown_story, graph.shown_story + 5);
    GraphData d;
    d.curves = graph.story_count;
    d.count = graph.step_count;
    d.dt = graph.time_step;
    d.pairs = pairs_;
    // The span covers as many stories as there are curves, held between 0 and the five copied: 3
    // curves give 3 entries, 7 give 5, and a negative count gives none.
    d.stories = std::span<const int>(stories_.data(), std::min<std::size_t>(stories_.size(),
                                                                            std::size_t(std::max(d.curves, 0))));
    d.drift_angle = graph.selection.drift_angle;
    return d;
}

void WavePicture::draw(appkit::Canvas& c, int width, int height) { graph.DrawWave(c, width, height); }

void WavePicture::step(appkit::Canvas& c, int width, int height, float time)
{
    graph.StepMarkerTime(c, width, height, time, false);
}

GraphPrintHead WavePicture::print_head() const { return {WavePrintTitle(graph), WavePrintLines(graph)}; }

void WavePicture::print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    PrintWaveGraph(c, graph, page, frame);
}

void EnergyPicture::draw(appkit::Canvas& c, int width, int height) { DrawEnergyHistory(c, graph, width, height); }

void EnergyPicture::step(appkit::Canvas& c, int width, int height, float time)
{
    StepMarkerEnergy(c, graph, width, height, time);
}

GraphPrintHead EnergyPicture::print_head() const
{
    return {energy_print_title(), EnergyPrintLines(graph, ui::language() == ui::Language::english)};
}

void EnergyPicture::print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    PrintEnergyGraph(c, graph, page, frame);
}

bool EnergyPicture::choose_curves()
{
    Cdig_check_energy dlg;
    for (int i = 0; i < 6; ++i) dlg.curve[i] = graph.energy_shown[i] == 1 ? 1 : 0;
    // Entry 9 works the other way round from the dialog's box: 0 in the graph ticks the box and a
    // ticked box writes 0 back. Both conversions must stay inverted together.
    dlg.negative = graph.energy_shown[9] == 0 ? 1 : 0;
    // The dialog works on its own copies, so leaving it without OK changes nothing in the graph.
    if (dlg.do_modal() != ui::IDOK) return false;
    for (int i = 0; i < 6; ++i) graph.energy_shown[i] = dlg.curve[i];
    graph.energy_shown[9] = dlg.negative == 1 ? 0 : 1;
    // Comes after all the flags are written, so the maximum is worked out from the new choice
    // rather than the old one.
    graph.UpdateEnergyMax();
    return true;
}

void LoadPicture::draw(appkit::Canvas& c, int width, int height) { graph.Draw(c, width, height); }

void LoadPicture::step(appkit::Canvas& c, int width, int height, float time)
{
    graph.OnStep(c, width, height, time, false);
}

GraphPrintHead LoadPicture::print_head() const { return {load_print_title(), LoadPrintLines(graph)}; }

void LoadPicture::print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    PrintLoadGraph(c, graph, page, frame);
}

void ShearPicture::draw(appkit::Canvas& c, int width, int height) { graph.Draw(c, width, height); }

void ShearPicture::step(appkit::Canvas& c, int width, int height, float time)
{
    graph.OnStep(c, width, height, time, false);
}

GraphPrintHead ShearPicture::print_head() const { return {shear_print_title(), ShearPrintLines(graph)}; }

void ShearPicture::print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    PrintShearGraph(c, graph, page, frame);
}

// The picture is moved into the base first, and energy_ then refers to that same object through
// graph(). The cast holds because this constructor accepts nothing but an EnergyPicture; the
// reference is good only while the base keeps that picture.
EnergyWindow::EnergyWindow(std::unique_ptr<GraphHost> host, ui::View& window, std::unique_ptr<EnergyPicture> picture)
    : GraphWindow(std::move(host), window, std::move(picture)), energy_(static_cast<EnergyPicture&>(graph()))
{
}

// Returns true after a cancel as well; only an accepted choice asks for a repaint.
bool EnergyWindow::properties()
{
    if (energy_.choose_curves()) window().invalidate();
    return true;
}

}  // namespace dynview
