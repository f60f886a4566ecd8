// planemodel/app/logic/plane_print.h, namespace pm::app
// The editor's picture on paper: the structure window printed as the
// builder's page (its listing, then the elevation fitted into the print
// frame with the load arrows of the chosen case). Printing reads the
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

}  // namespace pm::app
