// presenter/graphs/graph_prints.h, namespace dynview
// The paper forms of the wave, energy, static-load and story-shear graphs,
// and the energy graph's screen picture and marker. Each paper form comes
// in two parts: the texts of its page head (title and the lines beside the
// load conditions, print_page.h lays them out) and the graph drawn into the
// print frame the head left, in printer units with the print character unit
// u = page.lineHeight. A paper graph stores its geometry in the graph object
// as the screen paint does; the window repaints before its next marker.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/frame/print_frame.h"
#include "presenter/graphs/load_graph.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/shear_graph.h"
#include "presenter/graphs/wave_graph.h"

namespace dynview {

using PrintLines = std::vector<std::pair<std::string, std::string>>;


// Waves (kinds 0 and 1): title, right column (R 2 or 3) and graph.
std::string WavePrintTitle(const CDynviewwave& g);
PrintLines WavePrintLines(const CDynviewwave& g);
int PrintWaveGraph(appkit::Canvas& c, CDynviewwave& g, const PrintPageLayout& page, const appkit::PrintFrame& frame);

// Energy (kind 11). The screen picture: background, the maximum's caption
// and the graph of the shown curves, on both halves of the value axis or
// (energy_shown[9] = 1) on the positive half only; 1 drawn, 0 no room or no
// points.
void DrawEnergyHistory(appkit::Canvas& c, CDynviewwave& g, int width, int height);
// The marker on the first shown curve (time label below the plot); off at
// the end of the axis.
void StepMarkerEnergy(appkit::Canvas& c, CDynviewwave& g, int width, int height, float t);
inline const char* energy_print_title() { return "Energy of Structure"; }
// The printed legend of the shown energy curves, in Japanese or (english)
// in English, as the user interface speaks.
PrintLines EnergyPrintLines(const CDynviewwave& g, bool english = false);
int PrintEnergyGraph(appkit::Canvas& c, CDynviewwave& g, const PrintPageLayout& page,
                     const appkit::PrintFrame& frame);

// Static load: the page title is the load window's own text.
inline const char* load_print_title() { return "Nondimensional Stresses of Member"; }
PrintLines LoadPrintLines(const CDynviewload& g);
int PrintLoadGraph(appkit::Canvas& c, CDynviewload& g, const PrintPageLayout& page, const appkit::PrintFrame& frame);

// Story shear: one line per story with members (its member count).
inline const char* shear_print_title() { return "Relationships of Shear force and displacements"; }
PrintLines ShearPrintLines(const CDynviewshear& g);
int PrintShearGraph(appkit::Canvas& c, CDynviewshear& g, const PrintPageLayout& page,
                    const appkit::PrintFrame& frame);

}  // namespace dynview
