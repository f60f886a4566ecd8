// appkit/logic/section_mesh.cpp, namespace appkit
#include "appkit/logic/section_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "display/projection.h"

namespace appkit {

namespace disp = dyn::disp;

// Turns a section outline into the two faces of a prism in window coordinates, and supplies the
// arrows, edge lines, discs and colours drawn with it. Both PROJECT_POINTS entry points run
// through project_section, which takes the centre from frame_centre and sends each point through
// project_point. draw_outline_edges works later on integer window points, so projection and
// rounding must be done before it is called. The functions share no state; results go to the
// caller's buffers, the return value or the canvas.
void frame_centre(const disp::DrawRect& frame, float& cx, float& cy)
{
    disp::rect_centre(frame, 0.0f, 0.0f, cx, cy);
}

void project_point(const disp::ViewTransform& T, const disp::Point3& origin, float x, float y, float z, float cx,
                   float cy, float s, float* out)
{
    const float vx = x - origin[0], vy = y - origin[1], vz = z - origin[2];
    const float w = T[3][0] * vx + T[3][1] * vy + T[3][2] * vz + T[3][3];
    // Only the size of w is tested, so a point with negative w is mirrored through the centre, not
    // dropped. The limit keeps s / w from dividing by zero.
    const float f = std::fabs(w) >= disp::NEAR_LIMIT ? s / w : disp::FAR_FACTOR;
    out[0] = cx + f * (T[0][0] * vx + T[0][1] * vy + T[0][2] * vz);
    // Subtracted because window y grows downwards. Row 1 of T is not needed for the picture.
    out[1] = cy - f * (T[2][0] * vx + T[2][1] * vy + T[2][2] * vz);
}

namespace {

void project_section(std::span<const float> points, int n, const disp::ViewTransform& T, std::span<float> out,
                     const disp::DrawRect& frame, const disp::Point3& plane, float d, float s)
{
    float cx = 0, cy = 0;
    frame_centre(frame, cx, cy);
    const std::size_t wanted = n > 0 ? static_cast<std::size_t>(n) : 0;
    // The back face starts at `count`, not at n: with n = 10 but room for 24 floats, count is 6
    // and the back face begins at point 6.
    const std::size_t count = std::min({wanted, points.size() / 2, out.size() / 4});
    const disp::Point3 none{};
    for (std::size_t i = 0; i < count; ++i) {
        const float u = points[2 * i], v = points[2 * i + 1];
        // The faces stand d apart before deformation. With d = 10, e = 0, ky = 0 and kz = 0.1, a
        // point at u = 2 lands at x = 5 - 0.2 = 4.8, its back twin at -5.
        project_point(T, none, plane[0] + d * 0.5f - plane[2] * u + plane[1] * v, u, v, cx, cy, s, &out[2 * i]);
        project_point(T, none, -d * 0.5f, u, v, cx, cy, s, &out[2 * (count + i)]);
    }
}

}  // namespace

void PROJECT_POINTS(std::span<const float> points, const int& n, const disp::ViewTransform& T, std::span<float> out,
                    const disp::DrawRect& frame, const disp::Point3& plane, const float& d)
{
    project_section(points, n, T, out, frame, plane, d, 1.0f);
}

void PROJECT_POINTS_PRINT(std::span<const float> points, const int& n, const disp::ViewTransform& T,
                          std::span<float> out, const disp::DrawRect& frame, const disp::Point3& plane,
                          const float& d, const float& s)
{
    project_section(points, n, T, out, frame, plane, d, s);
}

float prism_fit_scale(std::span<const SectionPoint> points, float depth, int side)
{
    float extent = depth;
    for (const SectionPoint& p : points) extent = std::max({extent, 2.0f * std::fabs(p.h), 2.0f * std::fabs(p.v)});
    // Written as a negation so that a NaN depth also returns 0.
    if (!(extent > 0.0f) || side <= 0) return 0.0f;
    // For depth 100, largest |h| 150 and side 400 the extent is 300 and the scale 0.45 x 400 / 300
    // = 0.6.
    return 0.45f * static_cast<float>(side) / extent;
}

StressArrow stress_arrow(float stress, float arrow_scale, float x, float y, float z)
{
    StressArrow a;
    if (stress == 0.0f) return a;
    // With x = 0, l = 2 puts P1 at 10 and the head ends at 8; l = -2 keeps P1 at 10 but puts the
    // head ends at 2.
    const float l = stress * arrow_scale;
    a.drawn = true;
    a.p[0] = {x, y, z};
    if (l >= 0.0f) {
        a.p[1] = {x + 5 * l, y, z};
        a.p[2] = {x + 4 * l, y, z + l};
        a.p[3] = {x + 4 * l, y, z - l};
        a.head = 1;
    } else {
        const float m = -l;
        a.p[1] = {x + 5 * m, y, z};
        a.p[2] = {x + m, y, z + m};
        a.p[3] = {x + m, y, z - m};
        a.head = 0;
    }
    return a;
}

void draw_outline_edges(Canvas& c, std::span<const OutlineEdge> edges, std::int32_t first_group,
                        std::span<const WindowPoint> points, WindowPoint offset)
{
    auto point = [&](std::int32_t k, WindowPoint& p) {
        if (k < 1 || static_cast<std::size_t>(k) > points.size()) return false;
        p = points[static_cast<std::size_t>(k - 1)];
        return true;
    };
    auto draw = [&](std::size_t from, std::size_t to, ui::Colour colour) {
        c.pen(colour, 1);
        for (std::size_t e = from; e < to; ++e) {
            WindowPoint a, b;
            if (!point(edges[e].a, a) || !point(edges[e].b, b)) continue;
            c.line(a.x + offset.x, a.y + offset.y, b.x + offset.x, b.y + offset.y);
        }
    };
    // Clamped so both ranges stay inside the list: a negative first_group makes every edge dark
    // cyan, one past the end makes every edge white.
    const std::size_t g = std::min(edges.size(), static_cast<std::size_t>(std::max(first_group, 0)));
    draw(g, edges.size(), ui::rgb(0, 100, 100));
    draw(0, g, ui::rgb(255, 255, 255));
}

void fill_disc(Canvas& c, int x, int y, int r, ui::Colour fill, ui::Colour ring)
{
    std::vector<ui::Point> p;
    for (int k = 0; k < 24; ++k) {
        const double t = 2.0 * std::numbers::pi * k / 24.0;
        // Each vertex is rounded by itself: for r = 10, k = 1 (15 degrees) gives (x + 10, y + 3).
        p.push_back({x + int(std::lround(r * std::cos(t))), y + int(std::lround(r * std::sin(t)))});
    }
    c.fill_polygon(p, fill);
    c.pen(ring, 1);
    c.ellipse(x - r, y - r, x + r, y + r);
}

void fill_section_background(Canvas& c, int left, int top, int right, int bottom, int kind)
{
    c.fill(left, top, right, bottom, kind == 1 ? ui::rgb(0, 20, 60) : ui::rgb(160, 200, 160));
}

std::array<std::int32_t, 3> stress_pen_colour(std::int32_t index)
{
    const std::int32_t i = index < 0 ? 0 : (index > 100 ? 100 : index);
    if (i == 50) return {255, 255, 255};
    if (i < 50) return {255, 5 * i + 5, 5 * i + 5};
    // Counts back from the blue end: index 51 gives k = 49 and (250, 250, 255), index 100 gives
    // (5, 5, 255).
    const std::int32_t k = 100 - i;
    return {5 * k + 5, 5 * k + 5, 255};
}

}  // namespace appkit
