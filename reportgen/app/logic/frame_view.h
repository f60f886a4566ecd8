// reportgen/app/logic/frame_view.h, namespace rg::app
// The frame figures' plain side: the perspective the two figures share
// (the eye the set-up dialogs choose, the mouse's turning, zooming and
// panning), the members the mode figure draws, the node maxima of a
// response and the arrow of one node and direction, and the fit of the
// printed figure to its part of the page. No Qt: the view and the dialogs
// call these and draw what they give.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "display/projection.h"
#include "structure/casefiles/result_case.h"

namespace rg::app {

using Point3 = dyn::disp::Point3;

// The projection of the figures, built as the presenter builds its own
// (display/projection.h): the transform from the point looked at towards
// the eye, so that the same perspective data shows the frame from the same
// side in both programs. `view` holds the point looked at (view_target, in
// the field the display's kernels take first), the view angles, the scale,
// the pan offset m_fPan (its `origin`, subtracted from every point and
// drawn at the centre) and the transform.
struct FigureView {
    dyn::disp::ViewParameters view;
    Point3 eye{};           // the eye point, where the perspective data keeps its viewpoint
    Point3 screen{};        // persp_screen, where every eye choice looks again
    Point3 saved_eye{};     // persp_viewpoint_saved: the viewpoint as start-up read it
    float start_scale = 60.0f;   // persp_scale, the zoom's step and every eye choice's scale
    const Point3& target() const { return view.eye; }
};

// The view as it is constructed from the perspective data: the target at
// the screen position, angles 0, the viewpoint saved, the transform built.
// A viewpoint equal to the screen position is saved as the 45-degree eye
// (−1000, −1000, 1000), or (−1000, 0, 0) should that be the screen position.
FigureView make_figure_view(const Point3& screen, const Point3& viewpoint, float scale);

// The eye of a set-up dialog's choice m_nView: 0 the saved viewpoint, 1
// (−1000, 0, 0), 2 (0, −1000, 0), 3 (0, 0, 1000), 4 (−1000, −1000, 1000)
// (another value: the saved viewpoint). The target goes back to the screen
// position, the angles to 0 and the scale to the start-up scale, so that
// earlier turning and zooming are gone; the pan offset stays.
void set_figure_eye(FigureView& v, int m_nView);

// The drag mode of a left press (double: a double-click) with Shift or
// Ctrl held: −1 zoom; Shift 0 rotate (2 pan x, z on a double click); Ctrl
// 1 turn (3 pan y, z), Ctrl winning over Shift.
int figure_drag_mode(bool shift, bool ctrl, bool double_click);

// One mouse move of a drag: dx, dy the previous minus the current position
// in pixels; the transform is rebuilt.
void drag_figure(FigureView& v, int mode, int dx, int dy);

// SELECT_MODE_FRAME  The members the mode figure draws: display kind 0
// ("全体表示") every member; 1 ("X方向通り芯選択") those whose X-frame
// number is `line`; any other those whose Y-frame number is. A plain
// member number decodes to frame numbers 0.
// selection  out  member_count entries (at most its size), 1 drawn, 0 not.
void SELECT_MODE_FRAME(std::span<int32_t> selection, std::span<const int32_t> codes, const int& member_count,
                       const int& display, const int& line);

// PROJECT_POINTS_REPORT  The nodes moved by `scale` times their mode
// translations (all three components), minus the pan offset, into the
// frame about its centre moved by (shift_x, shift_y); the projection of
// every figure (display/projection.h). The member arguments are not used;
// flag is set to 0.
void PROJECT_POINTS_REPORT(std::span<const float> mode, std::span<const float> nodes, const int& node_count,
                           const dyn::disp::ViewTransform& t, std::span<float> out,
                           const dyn::disp::DrawRect& frame, const float& shift_x, const float& shift_y,
                           std::span<const int32_t> end_nodes, const int& member_count,
                           std::span<const int32_t> elements, const float& scale, const Point3& pan, int& flag);

// The response of the maxima figure by the dialog's m_nKind: 0 absolute
// acceleration (absa_d), 1 velocity (vel_d), 2 displacement (disp_d).
struct ResponseKind {
    int code;            // READ_RESPONSE_STEPS_REPORT's kind code
    const char* file;    // the kind's name, as the messages name it
};
ResponseKind response_kind(int m_nKind);

// The largest |value| of every node and direction over the stored steps of
// a response, read a step at a time through one slot.
// maxima  out  3 per node (X, Y, Z), set to 0 first.
// steps        stored steps to read (n_out_step); a file with fewer ends
//              the reading at its end, the maxima those of the steps it has.
// Returns false when the kind is not in the case or its file does not open
// (the maxima then all 0).
bool node_response_maxima(const dyn::ResultCase& c, int m_nKind, int node_count, int steps,
                          std::vector<float>& maxima);

// The arrow of one node and direction (0 X, 1 Y, 2 Z) of length L from
// the node (x, y, z): base, tip and the two head points, 12 floats. The
// heads of X and Z lie a fifth of L from the base towards the tip; those
// of Y a fifth of L on the tip's side of the base, like the others (the
// head drawn where the tip is, not behind the base).
std::array<float, 12> max_value_arrow(const Point3& node, int direction, float L);

// arrow_base_length  The arrow length in model units per unit of response
// at arrow scale 1: the largest of `maxima` drawn a fifth of the model's
// largest extent (over x, y and z of `coords`) long, so that scale 1 shows
// the arrows whatever the response's unit (a displacement of one
// centimetre would otherwise be a centimetre on a frame metres wide).
// Values that are no number (infinite, NaN) are left out; 0 when every
// other maximum is 0.
float arrow_base_length(std::span<const float> coords, std::span<const float> maxima);

// FitPrintFrame  The factor of a picture W x H fitted into an area a x b of
// `page` (left, right, top, bottom): f = min(0.9 a / W, 0.7 b / H), a term
// 1 when W (or H) is 0; `frame` centred on the page's middle, W f wide,
// its top 0.1 b below the page's top and H f high.
float FitPrintFrame(float a, float b, int W, int H, const dyn::disp::DrawRect& page, dyn::disp::DrawRect& frame);

// The printed figure's title: page kind 10 by m_nKind ("最大応答加速度",
// "最大応答速度", "最大応答変位"), 11 by m_nDisplay ("モード図　全体フレーム",
// "モード図 X通り表示", "モード図 Y通り表示").
const char* frame_figure_title(int page, int m_nKind, int m_nDisplay);

}  // namespace rg::app
