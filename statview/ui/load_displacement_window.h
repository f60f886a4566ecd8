// statview/ui/load_displacement_window.h, namespace statview
// The load-displacement window: the static load factors S1 and S2 of every
// load step against the displacement of one node in one direction. The
// curve is taken from the displacement steps the structure window loaded
// and the factors from "pd_s", read once for the run; the graph is the wave
// graph object's (graph_windows.h).
#pragma once

namespace statview {

struct Program;
class CDynviewView;

// OpenLoadDisplacementWindow  Turns the view's window into the graph of a
// node chosen in dialog 132 (preset with the last remembered node). False,
// and the window as it was, when the dialog is cancelled, the node is not
// in the model, the displacements are not loaded or "pd_s" cannot be read
// (each but the cancel said in a message).
bool OpenLoadDisplacementWindow(Program& p, CDynviewView& v);

}  // namespace statview
