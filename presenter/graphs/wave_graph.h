// presenter/graphs/wave_graph.h, namespace dynview
// CDynviewwave: the graph object of every time-history window of the
// presenter: input earthquake waves (kind 0), node response waves and mode
// time histories (1), member stress histories (2), stress-relationship
// loops (3..8), damper and Maxwell histories (9, 10) and the energy
// balance (11). It keeps the curves its preparers built, the geometry of
// the last paint, and the marker that follows the animation, drawn inverted
// so that drawing it again restores the graph.
//
// Curve k of the object lies at curve()[k n .. k n + n - 1]; point i belongs
// to time (i + 1) dt (first_point 1): an input wave's point L + k - 1, its
// sample k after the L zeros of the first stage, to t1 + k dt, the time
// the solvers drive the structure with it (the ground rises from 0 at t1
// to the first sample at t1 + dt); a run's stored step i + 1 to (i + 1) dt,
// the time the solver stored it. Kinds 0 and 1 hold one curve of peak 1 with the physical
// maximum in max_value. The input waves are read by the kit's graph object
// (the wave file's reader and its lead-in of zeros live there once).
//
// Screen layout of a wave (kinds 0, 1) in a client area w x h: W = w - 50
// from x0 = 40, H = (h - 40) / 2 above and below y0 = H + 20; of the stress
// waves (kind 2) H = (h - 50) / 2. Window thread only.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/graphs/history_curves.h"

namespace dyn::disp {
struct DisplayCase;
}

namespace dynview {

inline constexpr ui::Colour WAVE_BACKGROUND = ui::rgb(160, 200, 160);
inline constexpr ui::Colour STRESS_BACKGROUND = ui::rgb(20, 120, 250);
inline constexpr ui::Colour DEVICE_BACKGROUND = ui::rgb(160, 200, 210);

// Results of the preparers.
enum PrepareResult : int { PREPARED = 0, PREPARE_NO_MEMORY = 1, PREPARE_NOT_READ = 2 };

class CDynviewwave {
public:
    // PrepareInputWave  count = N + L points of the direction's wave (1 X,
    // 2 Y, 3 up-down) after L zeros, its time step the file's; `maximum` the
    // maximum acceleration (gal). A wave file that cannot be read whole
    // leaves the graph without points: PREPARE_NOT_READ.
    int PrepareInputWave(const dyn::disp::DisplayCase& files, int count, int direction, int lead, float maximum);
    // PrepareGroundDisplacement  The same wave turned into the ground's
    // displacement (quantity 5): the points after the lead-in integrated in
    // the frequency domain with the low cut `low_cut` (ground_motion.h),
    // scaled to peak 1 with the largest displacement (cm) in max_value.
    int PrepareGroundDisplacement(const dyn::disp::DisplayCase& files, int count, int direction, int lead,
                                  float maximum, float low_cut);
    // PrepareNodeWave  Quantity 0..3 from the node's [step][node][3]
    // history (displacement, velocity, relative and absolute
    // acceleration), n points of dt; quantity 4 (a mode's time history) is
    // filled by set_mode_history afterwards.
    int PrepareNodeWave(int n, int node_count, int node, int component, float dt, int quantity,
                        std::span<const float> history);
    void set_mode_history(std::span<const float> normalised, float maximum, int mode);
    // PrepareStressHistory  The member history of `history_type` at the
    // position: data.slot is chosen here from the layout code.
    int PrepareStressHistory(int n, MemberHistoryData data, int layout, int position, int history_type, float dt);
    // The same for a kind (2..10) and form the caller chose, data.slot its
    // own: the static presenter maps its graph codes and member parts
    // otherwise.
    int PrepareStressHistoryOfKind(int n, MemberHistoryData data, HistoryKind kind, int position, float dt);
    // PrepareEnergyHistory  PREPARED, or PREPARE_NOT_READ when the energy
    // file is not listed or does not open (no graph then). A file of fewer
    // than n records (a run that stopped early) gives a graph of the
    // records it holds, not zeros after them.
    int PrepareEnergyHistory(const dyn::disp::DisplayCase& files, int n, float dt);
    // After the user changed the shown energy curves.
    void UpdateEnergyMax();

    // ValueAtTime  The plotted curve at time t: point int(t / dt) - first_point, held at
    // the first and last points; linear between points on input waves,
    // which rise from 0 at time 0 to their first point;
    // curve 0 of a member history in the non-dimensional form, else curve 1.
    float ValueAtTime(float t) const;
    // EnergyValueAtTime  The first shown energy curve (curve 0 when none).
    float EnergyValueAtTime(float t) const;

    // DrawWave  Background, caption and graph of kinds 0 and 1 in a client
    // area of width x height; 1 drawn, 0 no room or no points (caption only).
    int DrawWave(appkit::Canvas& c, int width, int height);
    std::string WaveCaption() const;
    // DrawStressWaves  Kind 2 on a client area already cleared: in the
    // non-dimensional form the four curves on a range of +-1, +-2 or +-4
    // chosen by the plastic function's maximum; otherwise Nx on the left
    // axis and My, Mz on a bracketed second axis.
    int DrawStressWaves(appkit::Canvas& c, int width, int height);
    // StepMarkerTime  The time marker of kinds 0, 1, 2: nothing while the
    // marker is off; restart repaints first; the old marker inverted away,
    // the new one inverted in, the time label below the plot; switched off
    // once t reaches the end of the axis.
    void StepMarkerTime(appkit::Canvas& c, int width, int height, float t, bool restart);

    // The non-dimensional range of the stress waves for a plastic-function
    // maximum: 1 below 1, 2 below 2, else 4.
    static int StressRange(float plastic_max);

    // The static presenter's graphs run over load steps: a marker's value
    // is the load step s (its point s - 1) and its caption names the step.
    bool load_steps = false;
    // With load_steps, the solver's load steps per stored step: a caption
    // names stored step s by load step s times it.
    int load_step_interval = 1;
    // The time of point 0 in steps of dt: 1 for an input wave and the
    // stored steps of a run (set by every preparer), 0 for load steps.
    int first_point = 0;
    // The abscissa of point i at p pixels a point.
    float point_x(int i, float p) const { return static_cast<float>(i + first_point) * p; }
    // An input wave's ground rises from 0 at time 0 to its first point:
    // its curve starts at the origin.
    bool starts_at_rest() const { return graph_kind == 0; }
    // The prepared data and the last paint's geometry.
    int graph_kind = -1, quantity = 0, item = 0, item_part = -1;
    int spring_form = 0, nondimensional = 0;
    int point_count = 0;
    float time_step = 0.0f, duration = 0.0f, inv_point_count = 0.0f, inv_time_step = 0.0f;
    float max_value = 0.0f, second_max = 0.0f;
    // The largest magnitude with the sign it has in the curve (a node
    // wave's -85.06 where max_value is 85.06): what the captions name.
    float signed_max() const;
    float curve_max[4] = {};
    int energy_shown[10] = {};
    int marker_on = 0;
    float marker_time = -1.0f, marker_x = 0.0f, marker_y = 0.0f;
    int extent_x = 0, extent_y = 0, origin_x = 0, origin_y = 0;
    float scale_x = 0.0f, scale_y = 0.0f, scale_y2 = 0.0f;
    std::span<const float> curve() const { return curve_; }

private:
    bool allocate(std::size_t count);
    void finish_timing(float dt);
    int draw_wave_graph(appkit::Canvas& c, int width, int height);
    int paint_by_kind(appkit::Canvas& c, int width, int height);

    std::vector<float> curve_;
    appkit::CDynviewwave kit_;
};

}  // namespace dynview
