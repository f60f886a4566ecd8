// presenter/ui/wave_windows.h, namespace dynview
// The graph windows of the waves: the input earthquake waves and the
// ground's displacement from them, a node's response wave, the static load
// programme, the energy balance and the story shear against the story
// drift. Each is a GraphPicture over its graph object of presenter/graphs;
// each presenter's own commands open them (Dynview's wave_commands.cpp).
#pragma once

#include <memory>

#include "presenter/graphs/load_graph.h"
#include "presenter/graphs/shear_graph.h"
#include "presenter/graphs/wave_graph.h"
#include "presenter/ui/graph_window.h"

namespace dynview {

// A wave: input acceleration, ground displacement, node response.
class WavePicture : public GraphPicture {
public:
    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float time) override;
    GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override;
    CDynviewwave graph;
};

// The energy balance; Properties of Window chooses its curves.
class EnergyPicture : public GraphPicture {
public:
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

class ShearPicture : public GraphPicture {
public:
    void draw(appkit::Canvas& c, int width, int height) override;
    void step(appkit::Canvas& c, int width, int height, float time) override;
    GraphPrintHead print_head() const override;
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override;
    CDynviewshear graph;
};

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
    StorySelection story;
};

}  // namespace dynview
