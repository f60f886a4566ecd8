// presenter/graphs/stress_graph.h, namespace dynview
// The member-stress window of a time-history graph object (kinds 2 to 10):
// the blue background with the maxima caption, the graph of the kind (the
// stress waves, the relationship loops of kinds 3 to 8, the damper and
// Maxwell device histories of kinds 9 and 10), the marker of the current
// time, and the paper form (the page head's texts and the graph).
//
// Loops (kinds 3..8): a frame symmetric about the origin, each axis scaled
// on its own by AXIS_RANGE of its range value (vertical: the maximum value,
// Nx's maximum for kind 3 in the force form; horizontal: the second
// maximum), ticks at +-k s, every point of the history joined in order.
// Device histories: curves 0..2 on the scale of the second maximum (a
// normalised 1 lands at v / M of the half height, labels +-M, +-M/2, 0),
// the damper force (curve 3) at 1.1 times that scale on screen and on its
// own right-hand scale in print.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/canvas.h"
#include "presenter/frame/print_frame.h"
#include "presenter/graphs/wave_graph.h"

namespace dynview {

// The caption of the window: the maxima of the kind, in its form.
std::string StressCaption(const CDynviewwave& w);

// DrawStressHistory  The whole window of width x height: background
// RGB(20, 120, 250), the caption at (20, 0), the graph of the kind.
// Returns the graph's result: 1 drawn, 0 no points or no room.
int DrawStressHistory(appkit::Canvas& c, CDynviewwave& w, int width, int height);
// The graphs alone, on a window already cleared and captioned.
int DrawStressRelation(appkit::Canvas& c, CDynviewwave& w, int width, int height);
int DrawDeviceHistory(appkit::Canvas& c, CDynviewwave& w, int width, int height);

// StepMarkerStress  The marker of time t on the last drawing: kinds 2, 9
// and 10 on the plotted curve at t (the kit's time marker); kinds 3..8 at
// point int(t / dt) of the loop (curve 2 across, curve 1 up), with the
// time label. Nothing while the marker is off; off once t reaches the end.
void StepMarkerStress(appkit::Canvas& c, CDynviewwave& w, int width, int height, float t);

// The paper form: the lines of the page head beside the load conditions
// ("Number of Member", then the part of the member, or the damper's maxima
// for the device histories) and the graph drawn into the print frame the
// head left, in the page's pens and colour choice. Returns the graph's
// result.
std::vector<std::pair<std::string, std::string>> StressPrintLines(const CDynviewwave& w);
int PrintStressGraph(appkit::Canvas& c, CDynviewwave& w, const PrintPageLayout& page, const appkit::PrintFrame& frame);

// The print title of the window's kind and form.
const char* StressPrintTitle(const CDynviewwave& w);

}  // namespace dynview
