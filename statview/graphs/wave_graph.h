// statview/graphs/wave_graph.h, namespace statview
// CDynviewwave (Statview form): the graph object of a wave window of the
// static presenter, every graph against the load step. Graph kinds: 0 the
// load-displacement relationship of a node (its displacement across, the
// load ratios of S1 and S2 up), 1 the displacement of a node against the
// load step, 11 the strain energy and the work of the static loads S1 and
// S2 against the load step.
//
// Every curve holds point k for load step k + 1 and is drawn there: a
// history starts at the origin (load step 0, nothing loaded) and runs
// through the points at abscissae 1 .. n, the last step included; the
// marker of load step s stands on point s - 1, at abscissa s.
//
// Kinds 0 and 1 keep one row of n points divided by max_y (the largest
// |displacement|, cm); kind 0 also the two rows of load ratios (S1, then
// S2) divided by max_load. Kind 11 keeps three rows undivided, max_y their
// largest |value|.
//
// Screen layouts in a client area w x h (device units, y down):
//  node wave     W = w - 50 from x0 = 40, H = (h - 50) / 2 about y0 = H + 25;
//  load-disp.    half sizes P = (w - 50) / 2, H = (h - 50) / 2 about
//                (P + 25, H + 25);
//  energy        W = w - 50 from x0 = 40, h2 = 2 ((h - 60) / 2) above
//                y0 = h2 + 20 (no negative part).
// Window thread only.
#pragma once

#include <algorithm>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/frame/print_frame.h"
#include "presenter/graphs/wave_graph.h"
#include "presenter/shell/case_access.h"

namespace statview {

using dynview::WAVE_BACKGROUND;

// The ticks of a load-step axis of `extent` load steps over `width` units:
// per_tick = extent / 10 load steps a tick above 10 steps (else 1), count =
// extent / per_tick + 1 ticks (the last one beyond the last step) labelled
// j * per_tick, spacing = width / (count) units, scale = spacing / per_tick
// units a load step.
struct StepTicks {
    int count = 0, per_tick = 1, spacing = 0;
    float scale = 0.0f;
};
StepTicks load_step_ticks(float extent, int width);
// A history from the origin (x0, y0): point k at load step k + 1, x0 +
// (k + 1) scale_x across, row[k] scale_y up.
void history_polyline(appkit::Canvas& c, int x0, int y0, std::span<const float> row, float scale_x, float scale_y);
// A relationship from the origin: point k at (xs[k], ys[k]) scaled.
void pair_polyline(appkit::Canvas& c, int x0, int y0, std::span<const float> xs, std::span<const float> ys,
                   float scale_x, float scale_y);
// The labelled ticks of a value axis of end `top` every `step` for a
// largest magnitude `maximum`: none for a graph of zeros, whose axis
// range has nothing to scale (every label would read 0.00).
int value_ticks(float maximum, float top, float step);
// Each tick ±i step (i = 1 .. value_ticks) of a value axis of `per` units
// a value from `origin`: at(value, position), the positive one first; a
// row axis (sign 1) runs upwards, a column axis (sign -1) to the right;
// `both` false leaves out the negative side.
template <class At>
void each_value_tick(float maximum, float top, float step, float per, int origin, int sign, bool both, At at)
{
    for (int i = 1, K = value_ticks(maximum, top, step); i <= K; ++i) {
        const float v = static_cast<float>(i) * step, d = v * per * static_cast<float>(sign);
        at(v, static_cast<int>(static_cast<float>(origin) - d));
        if (both) at(-v, static_cast<int>(static_cast<float>(origin) + d));
    }
}
// True when a value label of the graph label font written from y reaches
// into the foot row of a window `height` tall, where the load-step caption
// stands (from height - 20): such a label is left out, its tick and grid
// line stay.
inline bool in_caption_row(int y, int height) { return y + 16 > height - 20; }
// The label of step tick value v: "%3d" below 1000, "%4d" below 10000,
// "%6d" above.
std::string step_tick_label(int v);
// The label of a value-axis tick of step t: "%3.2f" below 0.1, "%3.1f"
// below 1, "%3.0f" below 100, `wide` from 100; below 0.01 the decimals the
// step needs (a label of 0.00 at every tick reads nothing).
std::string value_tick_label(float value, float step, const char* wide);

// Results of the preparers.
enum PrepareStatus : int { GRAPH_PREPARED = 0, GRAPH_NOT_READ = -1, GRAPH_NO_MEMORY = -2 };

class CDynviewwave {
public:
    // PrepareLoadDisplacement  n points of the node's displacement in
    // `direction` (1 X, 2 Y, 3 Z) from `disp` ([step][node][3] of
    // node_count nodes; steps it does not hold read 0) against `ratios`
    // (2 n values: S1 then S2, divided by max_load).
    int PrepareLoadDisplacement(int n, float interval, float max_load, int node, int direction,
                                std::span<const float> disp, int node_count, std::span<const float> ratios);
    // PrepareNodeWave  The node's displacement in `direction` against the
    // load step (quantity 0, the only one Statview shows).
    int PrepareNodeWave(int n, int node_count, int node, int direction, float interval, int quantity,
                        std::span<const float> disp);
    // PrepareEnergyHistory  READ_ENGY_S over n steps. GRAPH_NOT_READ when
    // the case does not list "engy_s", it does not open or a line is
    // damaged (`why`, when given, says which file and line); the graph is
    // then left empty (nothing drawn).
    int PrepareEnergyHistory(const dynview::DynCase& c, int n, float interval, std::string* why = nullptr);

    // CurveValueAt  Row 0 at abscissa x: point trunc(x / interval), held at
    // the first and the last points; kind 0 interpolates towards the next.
    float CurveValueAt(float x) const;
    float GetMaxValue() const { return maxY; }

    // The screen pictures (caption and graph): 1 drawn, 0 only the caption
    // (no room or no points; no marker follows then).
    int DrawWave(appkit::Canvas& c, int width, int height);           // kinds 0, 1
    int DrawEnergyHistory(appkit::Canvas& c, int width, int height);  // kind 11
    int PaintByKind(appkit::Canvas& c, int width, int height);
    std::string Caption() const;

    // OnStepByKind  The marker of load step `step` on the picture the last
    // paint left: a repaint first when `repaint`; the old box inverted
    // away, the new one inverted in, the step's caption below the plot;
    // nothing more once the step passes the axis.
    void OnStepByKind(appkit::Canvas& c, int width, int height, float step, bool repaint);

    // The printed graphs in `frame` (page units, u = page.lineHeight).
    int PrintLoadDisplacementCurves(appkit::Canvas& c, const dynview::PrintPageLayout& page,
                                    const appkit::PrintFrame& frame);
    int PrintNodeWaveCurve(appkit::Canvas& c, const dynview::PrintPageLayout& page, const appkit::PrintFrame& frame);
    int PrintEnergyCurves(appkit::Canvas& c, const dynview::PrintPageLayout& page, const appkit::PrintFrame& frame);
    int PrintByKind(appkit::Canvas& c, const dynview::PrintPageLayout& page, const appkit::PrintFrame& frame);

    std::span<const float> curves() const { return curves_; }
    std::span<const float> ratios() const { return ratios_; }

    int graphKind = -1, waveQuantity = 0, pointCount = 0;
    int itemNumber = 0, itemPart = 0;
    float maxY = 0.0f, maxLoad = 0.0f, stepExtent = 0.0f, inverseStepInterval = 1.0f;
    // The solver's load steps per stored step (the run's output interval):
    // the ticks and captions name stored step s by load step s times it.
    int loadStepInterval = 1;
    int load_step_of(int s) const { return s * std::max(loadStepInterval, 1); }
    float load_step_of(float s) const { return s * static_cast<float>(std::max(loadStepInterval, 1)); }
    // Written by the painters and the markers.
    int graphDrawn = 0, plotWidth = 0, plotHalfHeight = 0, originX = 0, originY = 0;
    float scaleX = 0.0f, scaleY = 0.0f;
    float lastMarkedStep = -1.0f, markedValue = 0.0f, markedPairValue = 0.0f;

private:
    bool allocate(std::size_t values);
    void set_steps(int n, float interval);
    int draw_node_wave(appkit::Canvas& c, int width, int height);
    int draw_load_displacement(appkit::Canvas& c, int width, int height);
    int draw_energy(appkit::Canvas& c, int width, int height);
    // The energy graph's grid, on screen and on paper alike: at every
    // load-step tick a vertical line and its label, at every value tick a
    // horizontal line and its label `value_x` left of the axis; sets the
    // scales. Then the three curves, each in its pen after its legend mark.
    using Label = std::function<void(int, int, const std::string&)>;
    void energy_grid(appkit::Canvas& c, int x0, int y0, int W, int H, int value_x, const char* value_format,
                     const Label& label);
    void energy_curves(appkit::Canvas& c, int x0, int y0, int n, const std::function<void(int)>& legend);

    std::vector<float> curves_;
    std::vector<float> ratios_;
};

// READ_ENGY_S  The energy rows of "engy_s" (kind 28): per line the step,
// the two load ratios (dropped) and the strain energy, the work of S1 and
// of S2 into point k of rows 0, 1, 2 (line k, load step k + 1), up to n
// lines; points after the file's last line stay 0.
// curves   out  3 n values, zeroed first.
// status   out  0 read; -1 the kind is not listed, the file does not open
//               or a line is not six finite numbers (the rows then left as
//               zeros).
// largest  out  the largest |value| read.
// why      out  when given and status is -1: the file and the line at
//               fault (kind_file_fault).
void READ_ENGY_S(const dynview::DynCase& c, std::span<float> curves, const int& n, int& status, float& largest,
                 std::string* why = nullptr);

}  // namespace statview
