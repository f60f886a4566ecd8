// dynsolve/app/ui/wave_window.h, namespace dyn::app
// The time-history graph of a view: the input earthquake wave of a
// direction with the marker that follows the analysis, or the displacement
// wave of a node collected chunk by chunk. One per view; it shows only
// while the view's slot is of kind graph. A graph asked for in a structure
// window opens in a new window of its own, so that the structure stays in
// view.
#pragma once

#include <string>

#include "dynsolve/app/ui/program.h"
#include "platform/ui/dc.h"

namespace dyn::app {

class DynsolveView;

class WaveWindow {
public:
    WaveWindow(Program& p, DynsolveView& view) : p_(p), view_(view) {}

    // Command 32793: the displacement wave of a node, collected chunk by
    // chunk from the node displacements, so only between the first
    // structure window and the first chunk.
    void open_node_wave();
    void show_node_wave(int node, int direction);
    // Commands 32777, 32789, 32790: the input wave of a direction after the
    // lead-in.
    void open_earthquake_wave(int direction);

    void draw(ui::DC& dc);
    // After a chunk: the marker moves, or the node's value is appended.
    void redraw();
    // The graph of a client area of width x height for paper, in the print
    // palette; the window's own graph (its marker) is left as it is.
    ui::Bitmap printed_picture(int width, int height) const;
    const CDynviewwave& graph() const { return graph_; }

private:
    // This window's graph, or a new window's when this one shows the
    // structure.
    WaveWindow& graph_window();
    void show_earthquake_wave(int direction, int n, float dt, const std::string& title);

    Program& p_;
    DynsolveView& view_;
    CDynviewwave graph_;
};

}  // namespace dyn::app
