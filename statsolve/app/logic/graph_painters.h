// statsolve/app/logic/graph_painters.h, namespace statsolve::app
// The painters of the two node graphs of a result window (load_graphs.h
// holds their data), on a canvas of width x height: the graph window draws
// them through a bitmap and for paper.
#pragma once

#include "appkit/logic/canvas.h"
#include "statsolve/app/logic/load_graphs.h"

namespace statsolve::app {

// The load-displacement graph: caption, frame with its grid and labels,
// and with `curves` the S1 (red) and S2 (blue) curves and their legend
// strokes: displacement across, load factor up.
void paint_load_displacement(appkit::Canvas& c, int width, int height, const LoadDisplacementGraph& g,
                             const LoadFactorSeries& loads, bool curves);

// The node displacement graph of the step `step` reached, one point per
// chunk of `chunk_steps` load steps: caption, frame with step labels and
// displacement levels, the curve (blue) through the points reached, and
// "Load No.:[%6d]" below the plot.
void paint_node_steps(appkit::Canvas& c, int width, int height, const NodeStepGraph& g, float step,
                      int chunk_steps);

}  // namespace statsolve::app
