// statsolve/app/ui/graph_window.h, namespace statsolve::app
// The graph of one node in a view: load against displacement (command
// 32789, the S1 and S2 factors against the node's displacement in one
// direction) or the node's displacement over the load steps (command
// 32793). Both grow by one point each time the view redraws after a chunk.
// One per view; it shows only while the view's slot is of kind graph.
#pragma once

#include "platform/ui/dc.h"
#include "statsolve/app/ui/program.h"

namespace statsolve::app {

class StatsolveView;

class GraphWindow {
public:
    enum Kind { load_displacement = 0, node_displacement = 1 };
    GraphWindow(Program& p, StatsolveView& view);
    ~GraphWindow();

    // Commands 32789 and 32793: refused while computing and outside the
    // time between the first structure window and the first chunk; dialog
    // 132 asks for the node and the direction.
    void open(Kind kind);
    // The graph of `node` in `direction` (1 X, 2 Y, 3 vertical) after the
    // dialog; false when the node is outside the model (message shown).
    bool show(Kind kind, int node, int direction);

    void draw(ui::DC& dc);
    // After a chunk: the step's point appended and the graph painted.
    void redraw();
    // The graph of a client area of width x height for paper.
    ui::Bitmap printed_picture(int width, int height) const;

private:
    bool prepare(Kind kind, int node, int direction);

    struct State;
    Program& p_;
    StatsolveView& view_;
    std::unique_ptr<State> s_;
};

}  // namespace statsolve::app
