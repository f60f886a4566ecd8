// statview/ui/load_displacement_window.h, namespace statview
// The load-displacement window: the static load factors S1 and S2 of every
// load step against the displacement of one node in one direction. The
// curve is taken from the displacement steps the structure window loaded
// and the factors from "pd_s", read once for the run.
#pragma once

#include <span>
#include <vector>

#include "platform/ui/dc.h"

namespace statview {

struct Program;
class CDynviewView;

struct LoadDisplacementCurve {
    int node = 0;
    int direction = 1;                  // 1 X, 2 Y, 3 Z
    std::vector<float> displacement;    // per load step, step 1 first
    float largest = 0.0f;               // largest |displacement|
};

// PrepareLoadDisplacement  The displacement of `node` (from 1) in
// `direction` at load steps 1..n of the step array `disp` ([step][node][3]
// of `nodes` nodes); steps the array does not hold give 0.
LoadDisplacementCurve PrepareLoadDisplacement(int n, std::span<const float> disp, int nodes, int node, int direction);

// Paints the graph on a client area of width x height: frame, axes through
// the origin, the S1 curve red and the S2 curve blue (factors up,
// displacement across, each scaled to its largest magnitude).
void paint_load_displacement(ui::DC& dc, int width, int height, const LoadDisplacementCurve& c,
                             std::span<const float> s1, std::span<const float> s2);

// OpenLoadDisplacementWindow  Turns the view's window into the graph of a
// node chosen in dialog 132 (preset with the last remembered node). False,
// and the window as it was, when the dialog is cancelled, the node is not
// in the model, the displacements are not loaded or "pd_s" cannot be read
// (each but the cancel said in a message).
bool OpenLoadDisplacementWindow(Program& p, CDynviewView& v);

}  // namespace statview
