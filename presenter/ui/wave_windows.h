// presenter/ui/wave_windows.h, namespace dynview
// The graph windows of the waves: the input earthquake waves and the
// ground's displacement from them, a node's response wave, the static load
// programme, the energy balance and the story shear against the story
// drift. Each is a GraphPicture over its graph object of presenter/graphs;
// each presenter's own commands open them (Dynview's wave_commands.cpp).
#pragma once

#include <memory>
#include <vector>

#include "presenter/graphs/load_graph.h"
#include "presenter/graphs/shear_graph.h"
#include "presenter/graphs/wave_graph.h"
#include "presenter/ui/graph_window.h"
#include "presenter/ui/output_data.h"

namespace dynview {

// A wave: input acceleration, ground displacement, node response. The
// data output writes the wave as its graph holds it (content code = the
// graph's kind).
class WavePicture : public GraphPicture, public DataOutputSource {
public:
    GraphData graph_data() const override;
    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float time) override;
    GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override;
    CDynviewwave graph;
};

// The energy balance; Properties of Window chooses its curves. The data
// output writes all six series.
class EnergyPicture : public GraphPicture, public DataOutputSource {
public:
    GraphData graph_data() const override;
    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float time) override;
    GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override;
    // Dialog 169 over the shown curves; true when they changed.
    bool choose_curves();
    CDynviewwave graph;
};

class LoadPicture : public GraphPicture {
public:
    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float time) override;
    GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override;
    CDynviewload graph;
};

// The story shear against the story drift; the data output writes each
// story's (drift, shear) pairs with its story number.
class ShearPicture : public GraphPicture, public DataOutputSource {
public:
    GraphData graph_data() const override;
    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float time) override;
    GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override;
    CDynviewshear graph;

private:
    // The pairs in the writer's order, (drift, shear), and the stories.
    mutable std::vector<float> pairs_;
    mutable std::vector<int> stories_;
};

// The data a graph of the time histories hands the writers: content code
// its kind, its points, time step, series and maximum.
GraphData wave_graph_data(const CDynviewwave& g);

// The graph window whose energy curves Properties of Window chooses.
class EnergyWindow : public GraphWindow {
public:
    EnergyWindow(std::unique_ptr<GraphHost> host, ui::View& window, std::unique_ptr<EnergyPicture> picture);
    bool properties() override;

private:
    EnergyPicture& energy_;
};

// What a window keeps of the wave dialogs between showings.
struct WaveWindowChoices {
    int node = 1, direction = 2, response = 0;
    bool chosen = false;   // the node wave's dialog was answered once
    StorySelection story;
};

}  // namespace dynview
