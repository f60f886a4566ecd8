// appkit/logic/section_mesh.h, namespace appkit
// The section prism of the section windows, shared by the presenters' and
// the builder's: the projection of a section outline as a prism along the
// member axis (front face moved by the section's deformation), the stress
// arrow of a fibre, the prism's edges on the screen, the fit of the prism
// into the window, the windows' backgrounds and the 101 stress pens.
//
// Prism coordinates: x along the member, (y, z) = the section point (h, v)
// of section_geometry.h. Projection: the display's single-precision rule
// (display/projection.h) about the centre of the frame rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "appkit/logic/canvas.h"
#include "appkit/logic/section_geometry.h"
#include "display/geometry_types.h"

namespace appkit {

struct WindowPoint {
    int x = 0, y = 0;
};

// One point (x, y, z) - origin about (cx, cy), the factor multiplied by the
// print scale s (1 on the screen) except for a point in the eye plane, which
// lands FAR_FACTOR out on paper as on the screen. The same sums in the same
// order as the display's screen kernels, so that s = 1 gives their points
// bit for bit. out: x, y.
void project_point(const dyn::disp::ViewTransform& T, const dyn::disp::Point3& origin, float x, float y, float z,
                   float cx, float cy, float s, float* out);
// The centre of a frame rectangle (integer sums halved as floats).
void frame_centre(const dyn::disp::DrawRect& frame, float& cx, float& cy);

// PROJECT_POINTS / _PRINT  A section outline of n points (u, v) (2n floats)
// as a prism of half length d: points 1..n the front face
// (e + d/2 - kz u + ky v, u, v), n+1..2n the back face (-d/2, u, v); no
// origin. plane = (e, ky, kz), the section's deformation (0 undeformed).
// out holds 4n floats; no more points than both spans hold are written.
void PROJECT_POINTS(std::span<const float> points, const int& n, const dyn::disp::ViewTransform& T,
                    std::span<float> out, const dyn::disp::DrawRect& frame, const dyn::disp::Point3& plane,
                    const float& d);
void PROJECT_POINTS_PRINT(std::span<const float> points, const int& n, const dyn::disp::ViewTransform& T,
                          std::span<float> out, const dyn::disp::DrawRect& frame, const dyn::disp::Point3& plane,
                          const float& d, const float& s);

// The projection scale at which the prism of `points` and half length
// `depth` fills 45 % of the window's shorter side `side` (seen from far
// away a model length l spans about l x scale pixels): the start-up scale
// of a case is made for the whole frame, not for one section. 0 when the
// prism or the window has no size.
float prism_fit_scale(std::span<const SectionPoint> points, float depth, int side);

// The stress arrow of the 3-D picture in member axes (first coordinate
// along the member): P0 the base, P1 the far end of the shaft, P2 and P3
// the ends of the head lines, which start at `head`. With l = stress x
// arrow_scale: l >= 0 shaft x .. x + 5l, head at its far end, lines back to
// x + 4l; l < 0 shaft x .. x + 5|l|, head at the base, lines to x + |l|;
// the head lines at z +- |l|. Empty for a zero stress.
struct StressArrow {
    std::array<std::array<float, 3>, 4> p{};
    int head = 1;   // 1: at P1 (positive stress), 0: at P0
    bool drawn = false;
};
StressArrow stress_arrow(float stress, float arrow_scale, float x, float y, float z);

// The prism's outline edges on the screen: edges G ... first dark cyan
// (0, 100, 100), then edges 0 ... G - 1 white, each between window points
// a and b (1-based; an edge naming a point the span lacks is left out),
// moved by `offset`.
void draw_outline_edges(Canvas& c, std::span<const OutlineEdge> edges, std::int32_t first_group,
                        std::span<const WindowPoint> points, WindowPoint offset);

// A bar of the colour map: the disc of radius r about (x, y) filled with
// `fill` (a 24-gon) and ringed in a 1-pixel pen of `ring`.
void fill_disc(Canvas& c, int x, int y, int r, ui::Colour fill, ui::Colour ring);

// The section window's background: kind 1 dark (0, 20, 60) behind the
// colour map and the prism, any other light (160, 200, 160).
void fill_section_background(Canvas& c, int left, int top, int right, int bottom, int kind);

// The pen colour of palette index i (0 ... 100, clamped), as red, green,
// blue: i < 50 (255, 5i + 5, 5i + 5), 50 white, 100 - j (5j + 5, 5j + 5, 255).
std::array<std::int32_t, 3> stress_pen_colour(std::int32_t index);

}  // namespace appkit
