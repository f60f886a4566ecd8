// statview/graphs/stress_waves.h, namespace statview
// The member-stress graphs of Statview on Dynview's graph object
// (dynview::CDynviewwave, kinds 2 to 6): the curves of one part of one
// member over the load steps, prepared from the static results by the
// presenters' shared builders, and the stress waves (kind 2) against the
// load step on screen and on paper. The relationship graphs (kinds 3 to 6)
// are Dynview's, their marker set to load steps.
//
// Stress waves on screen in a client area w x h: W = w - 50 from x0 = 40,
// H = (h - 50) / 2 about y0 = H + 20; point k (load step k + 1) at
// x0 + (k + 1) step widths, every curve from the origin.
#pragma once

#include <span>
#include <string>

#include "appkit/logic/canvas.h"
#include "presenter/frame/print_frame.h"
#include "presenter/graphs/wave_graph.h"

namespace dyn::disp {
struct StaticDisplayModel;
}

namespace statview {

// The store slot (1..5) of a member part (0 Left .. 4 Right Joint) of an
// element of layout class 1..4; 0 outside the table.
int SLOT_OF_MEMBER_PART(int layout_class, int part);

// The graph of a graph type code of dialog "Stress of spring": 1 the
// interaction (kind 3), 2 axial force against deformation (6), 3 and 30
// Qy against dv (4), 4 and 40 Qz against dw (5), any other the stress
// waves (2); the codes 30 and 40 take a special member's shear values.
dynview::HistoryKind static_history_kind(int code);

// What the preparer reads of the results.
struct StaticStressSource {
    const dyn::disp::StaticDisplayModel* model = nullptr;
    int loaded = 0;                           // load steps the member results hold
    std::span<const float> values[7];         // [step][member][5] of value 1..7
    std::span<const float> displacement;      // [step][node][3]
};

// PrepareStressHistory  n points of member `member`'s part `part` for the
// graph of `code`, divided by the part's capacities when `nondimensional`
// (never for the special members' shear graphs). False when the member,
// its element or the part has no place in the model, or the curves cannot
// be had (the caller shows no such graph).
bool PrepareStressHistory(dynview::CDynviewwave& g, int n, const StaticStressSource& s, int member, int part,
                          int code, bool nondimensional);

// The caption of kinds 2 to 6 in the window's form.
std::string StaticStressCaption(const dynview::CDynviewwave& g);
// The page title of kinds 2 to 6.
const char* StaticStressPrintTitle(const dynview::CDynviewwave& g);

// DrawStressHistory  The whole member-stress window: background, caption,
// the stress waves (kind 2) or Dynview's relationship graph (3..6); 1
// drawn, 0 no room or no points.
int DrawStaticStressHistory(appkit::Canvas& c, dynview::CDynviewwave& g, int width, int height);
int DrawStaticStressWaves(appkit::Canvas& c, dynview::CDynviewwave& g, int width, int height);
// The marker of load step s: on the stress waves the plotted curve's point
// s - 1 at abscissa s; on a relationship its point s - 1.
void MarkStressStep(appkit::Canvas& c, dynview::CDynviewwave& g, int width, int height, float s, bool repaint);
// The printed graph in `frame`.
int PrintStaticStressWaves(appkit::Canvas& c, dynview::CDynviewwave& g, const dynview::PrintPageLayout& page,
                     const appkit::PrintFrame& frame);
int PrintStaticStressGraph(appkit::Canvas& c, dynview::CDynviewwave& g, const dynview::PrintPageLayout& page,
                     const appkit::PrintFrame& frame);

}  // namespace statview
