// presenter/graphs/load_graph.h, namespace dynview
// CDynviewload: the static-load window's graph object. It samples the
// first-stage load programme of D1, D2 and D3, paints the three load
// factors against time from 0 to the end time Te (the factors held after
// the first stage), and moves a marker along D1 with the animation.
//
// Screen layout in a client area w x h: W = w - 60 from x0 = 40, H =
// int((h - 60) / 2) above and below y0 = 30 + H. Window thread only.
#pragma once

#include <vector>

#include "appkit/logic/canvas.h"
#include "presenter/graphs/load_curves.h"

namespace dynview {

inline constexpr ui::Colour LOAD_BACKGROUND = ui::rgb(160, 160, 200);

class CDynviewload {
public:
    // PrepareLoadCurves  total = load_sample_total(Ts, dt) reals, n a third
    // of them, Te = Ts + rest. Returns 0 prepared; 1 the samples could not
    // be had; 2 refused: no samples, a step of 0 or less, or an end time of
    // 0 or less (a time axis without length). A refusal leaves no curves.
    int PrepareLoadCurves(int total, float ts, float rest, float dt, const LoadProgramme& programme);

    // Draw  Background, the top line and the graph; 1 drawn, 0 no room or
    // no curves (the axes alone, or nothing).
    int Draw(appkit::Canvas& c, int width, int height);
    // LoadFactorAt  The D1 factor at a time (held at both ends).
    float LoadFactorAt(float t) const;
    // OnStep  The marker along D1: nothing while it is off; restart repaints
    // first; the old marker inverted away, the new one in; off at Te.
    void OnStep(appkit::Canvas& c, int width, int height, float t, bool restart);

    int sample_count = 0;
    float max_factor = 0.0f, time_step = 0.0f, end_time = 0.0f, first_stage_time = 0.0f;
    float curve_max[3] = {};
    int marker_on = 0;
    float marker_time = -1.0f, marker_value = 0.0f;
    int extent_x = 0, extent_y = 0, origin_x = 0, origin_y = 0;
    float scale_x = 0.0f, scale_y = 0.0f;
    const std::vector<float>& samples() const { return samples_; }

private:
    int draw_graph(appkit::Canvas& c, int width, int height);
    std::vector<float> samples_;
};

}  // namespace dynview
