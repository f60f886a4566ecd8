// appkit/logic/wireframe.h, namespace appkit
// The wireframe of a structure window as pixel segments: every member from
// the projected position of its first node to that of its second, the
// nodes moved by the displacements of the drawn step times the window's
// displacement magnification along the chosen direction. The widget only
// strokes the segments, so the geometry is tested without a window.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "display/display_model.h"
#include "display/projection.h"

namespace appkit {

struct Segment {
    int member = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The view a structure window opens with: the start-up eye and scale,
// angles 0, projected towards `target`.
dyn::disp::ViewParameters opening_view(const std::array<float, 3>& eye, const std::array<float, 3>& target,
                                  float scale);

// The view of a case that names no start-up view (eye on the target): an
// oblique eye far out, and a scale that fits the model into `width` x
// `height` pixels. Other cases keep their own view.
dyn::disp::ViewParameters fitted_view(const dyn::disp::DisplayModel& model, const std::array<float, 3>& eye,
                                 const std::array<float, 3>& target, float scale, int width, int height);

// The same fit for the box low..high of a model's points, whatever program
// holds them: with the eye on the target and a box of some size, the eye
// at centre + 20 r (0.6, 0.7, 0.4) (r the largest half side), the target
// and `origin` at the box centre, the scale 0.45 min(width, height) /
// (sqrt 3 r): the box's half diagonal inside 0.45 of the smaller side
// while the eye is that far. Otherwise (a direction named, or a box of a
// single point) opening_view(eye, target, scale).
dyn::disp::ViewParameters box_fitted_view(const std::array<float, 3>& low, const std::array<float, 3>& high,
                                     const std::array<float, 3>& eye, const std::array<float, 3>& target,
                                     float scale, int width, int height);

// A structure window's picture follows the window's size: the scale it was
// fitted or opened with grows and shrinks with the smaller side of the
// client area (the fit keeps the picture within 0.45 of it), so that the
// frame fills a window that is maximised or tiled after it opened. A zoom
// by the user keeps the scale the user chose from then on.
struct WindowFit {
    bool following = true;
    int side = 0;   // the smaller side the scale belongs to; 0 none yet
};
// The view opened (or reset) at width x height: the fit follows from there.
void start_window_fit(WindowFit& fit, int width, int height);
// A resize to width x height: while following, the scale scaled by the
// new smaller side over the old and the projection made again towards
// `target`; true when the view changed.
bool follow_window_size(WindowFit& fit, dyn::disp::ViewParameters& view, const dyn::disp::Point3& target,
                        int width, int height);
// After a drag of the view: one that changed the scale (a zoom) ends the
// following.
void note_view_drag(WindowFit& fit, float scale_before, const dyn::disp::ViewParameters& view);

// Members 1..member_count of `model` under `view` in a client area of
// width x height. `displacements`: 3 per node, or empty for the undeformed
// frame; `direction` as the projection kernels take it (0 all, 1 X, 2 Y, 3
// Z, 4 none).
std::vector<Segment> wireframe_segments(const dyn::disp::DisplayModel& model, const dyn::disp::ViewParameters& view,
                                        int width, int height, std::span<const float> displacements,
                                        float magnification, int direction);

}  // namespace appkit
