// planemodel/app/logic/plane_print.h, namespace pm::app
// The editor's pictures on paper and its node arrows: the structure window
// printed as the builder's page (its listing, then the elevation fitted
// into the print frame with the load arrows of the chosen case), the node
// force arrows of a result step on the window and on paper, and the
// printed colour legend of the axial-force ratio. Printing reads the
// window's settings and never changes them.
#pragma once

#include <span>

#include "appkit/logic/canvas.h"
#include "appkit/logic/option_settings.h"
#include "appkit/logic/print_page.h"
#include "planemodel/app/logic/plane_editing.h"
#include "builderkit/app/logic/print_model.h"

namespace pm::app {

// CDynviewView::PrintNodeMaxValueArrow  The load arrow of component j of
// node n's load vector of case k (node_load_arrow) through the paper's
// mapping, in the pen the caller selected (the red print pen).
void PrintNodeMaxValueArrow(appkit::Canvas& c, const PlaneModel& pm, const Projected& paper, int n, int j, int k,
                            float reference, float arrow_size);

// CDynviewView::DrawStructureModel  The elevation on paper in the builder's
// print form (sm::app::DrawStructureModel: the members, the colour group,
// the boundary symbols by restraint class, the mass circles), the deleted
// nodes and the members on them left out as on the window; then, when the
// options choose a static load case 1..3, its arrows for every live node
// and direction 0..2 in the red pen of the print line width.
void DrawStructureModel(appkit::Canvas& c, const PlaneModel& pm, const Projected& paper,
                        const appkit::OptionSettings& options, const sm::app::PrintSettings& print, float s,
                        float arrow_size);

// What the printed page of the structure window shows besides the model.
struct PlanePage {
    appkit::PageTexts texts;          // case title, date, comment
    appkit::OptionFiles files;        // the listing's left column
    appkit::OptionSettings options;   // the marks (the listing's right column)
    float arrowSize = 1.0f;
    sm::app::PictureMap window;       // the window's view over its client area
};

// The printed page of the printer's drawing rectangle (L0, T0, R0, B0): the
// page's furniture, the listing "Shape of the Frame Structure", then the
// window's picture (its view as the window shows it) fitted below it (SetPrintFrame), its frame and the model
// with its arrows clipped to it. Returns the print scale; `paper` gets the
// mapping of model points onto the page.
float PrintPlanePage(appkit::Canvas& c, int L0, int T0, int R0, int B0, const PlaneModel& pm, const PlanePage& page,
                     sm::app::PrintSettings print, Projected& paper);

// The results of a time step as the node force arrows read them.
// displaced: the displayed quantity, three values per node and step,
// step-major ([step - 1][node - 1][x, y, z]), times `scale`; the nodal and
// unbalanced forces in the same layout with their largest values.
struct PlaneStep {
    int step = 0;   // the current step, 1-based; 0 none
    int nodes = 0;  // nodes per step in the arrays
    std::span<const float> displaced;
    float scale = 1.0f;
    int displacementChoice = 0;   // 0 all, 1 X, 2 Y, 3 Z, 4 none shown
    std::span<const float> nodal, unbalanced;
    float nodalMax = 0.0f, unbalancedMax = 0.0f;
};

// CDynviewView::DrawNodeForceArrow  The force arrow of component j of node
// n from `forces` of the current step: nothing (false) without a current
// step, when the value or `largest` is 0 or the node is outside the
// arrays. With c = v / largest x 300 x arrow size the arrow has the load
// arrow's shape (a shaft of 5c and two barbs of c) and ends 10 units before
// the node displaced by the step (its shown components times the scale),
// on the side the value's sign points from.
bool node_force_arrow(const PlaneModel& pm, const PlaneStep& st, std::span<const float> forces, float largest,
                      int n, int j, float arrow_size, ArrowPoints& points);

// CDynviewView::DrawNodeForceArrows (line width 1) and PrintNodeForceArrows
// (the print line width): with choice 1 the nodal forces in yellow when the
// stress-colour flag is set, else red; with choice 2 the unbalanced forces
// in red; every live node, directions 0..2; nothing without a current step
// or with choice 0. `p` is the window's or the paper's mapping.
void DrawNodeForceArrows(appkit::Canvas& c, const PlaneModel& pm, const PlaneStep& st, const Projected& p,
                         int choice, bool stress_colour, float arrow_size, int line_width = 1);

// The text positions the legend leaves for the later captions.
struct LegendPositions {
    int x1 = 0, x2 = 0, y2 = 0;
};

// CDynviewView::PrintAxialForceLegend  In the print area (L, T, R, B) of
// line height h: w = (R - L) / 2, e = (B - T) / 25, y0 = B - e - 0.5 h.
// With the colour print flag 1 the 103 cells t (x from L + 0.01 t w to
// L + 0.01 (t + 1) w, y from y0 to y0 + e) of DrawLegendBox, the bar's
// outline to L + 1.01 w, ticks at L + 0.25 i x 1.01 w (i 0..4) from y0 up
// to y1 = y0 - 0.1 e labelled "%4.1f" of 0.5 i - 1 at (x - h, y1), and the
// captions "Axial force(N/Np)", "Plastic domain of section" and
// "0%<P<80%   80%=<P"; without it nothing is drawn. Either way the
// positions x1 = L + 0.6 (R - L) + 6 h, x2 = L + 0.85 (R - L),
// y2 = y0 + 1.5 h, truncated.
LegendPositions PrintAxialForceLegend(appkit::Canvas& c, const appkit::PrintPageLayout& layout);

}  // namespace pm::app
