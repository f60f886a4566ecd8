/*
 * Passes the perspective window's projection work to the display model's kernels, putting
 * arguments in their order and packing node coordinates into flat arrays. A transform comes from
 * PERSPECTIVE_SETUP first; the projecting functions then only read it. Projected nodes go back
 * into their own records, other points into the caller's spans. The fit at the end replaces eye,
 * target, rotation centre and scale together and then rebuilds the transform, so that the view's
 * values and its matrix agree.
 */
#include "modelwork/drawing/perspective.h"

#include <algorithm>

#include "appkit/logic/wireframe.h"

namespace mw {

void PERSPECTIVE_SETUP(const Point3& target, const Point3& eye, const float& D, ViewTransform& t,
                       const std::array<float, 3>& angles)
{
    // The display's builder takes the angles of its second point minus its
    // first: target first gives those of eye - target.
    dyn::disp::SET_PROJECTION(target, eye, D, t, angles);
}

void PROJECT_NODES(std::vector<NodeRecord>& nodes, const int& n, const ViewTransform& t, const DrawRect& frame,
                   const float& ox, const float& oy, const std::vector<MemberRecord>& /*members*/,
                   const int& /*member_count*/, const Point3& centre)
{
    // The display's kernel over packed coordinates, through buffers kept
    // between calls: a redraw during a drag allocates nothing.
    thread_local std::vector<float> packed, window;
    // A negative n gives 0 and an n past the array gives its size: 10 asked of 8 nodes projects 8.
    // The clamp runs in long long so that the size is not narrowed before it is compared.
    const int count = std::clamp<long long>(n, 0, static_cast<long long>(nodes.size()));
    packed.resize(3 * std::size_t(count));
    window.resize(2 * std::size_t(count));
    for (std::size_t i = 0; i < std::size_t(count); ++i) {
        packed[3 * i] = nodes[i].x, packed[3 * i + 1] = nodes[i].y, packed[3 * i + 2] = nodes[i].z;
    }
    dyn::disp::PROJECT_NODES_RECT(count, packed, t, centre, frame, ox, oy, window);
    for (std::size_t i = 0; i < std::size_t(count); ++i) {
        nodes[i].window_x = window[2 * i];
        nodes[i].window_y = window[2 * i + 1];
    }
}

void PROJECT_SEGMENT(std::span<const float, 6> ends, std::span<float, 4> out, const ViewTransform& t,
                     const DrawRect& frame, const float& ox, const float& oy, const Point3& centre)
{
    // A segment is a list of two points, so the point kernel serves with a count of 2.
    dyn::disp::PROJECT_NODES_RECT(2, ends, t, centre, frame, ox, oy, out);
}

void PROJECT_QUAD(std::span<const float, 12> points, std::span<float, 8> out, const ViewTransform& t,
                  const DrawRect& frame, const float& ox, const float& oy, const Point3& centre)
{
    dyn::disp::PROJECT_QUAD(points, t, centre, frame, ox, oy, out);
}

void PROJECT_POINTS(std::span<const float> points, const int& n, const ViewTransform& t, std::span<float> out,
                    const DrawRect& frame, const float& ox, const float& oy, const Point3& centre)
{
    dyn::disp::PROJECT_NODES_RECT(n, points, t, centre, frame, ox, oy, out);
}

void VIEW_ROTATION_GL(const Point3& target, const Point3& eye, const float& unused, RowMatrix& rotation,
                      const std::array<float, 3>& angles)
{
    dyn::disp::SOLID_VIEW_MATRIX(target, eye, unused, rotation, angles);
}

bool fit_perspective_on_target(ModelView& view, Point3& eye, const ModelStore& s, int width, int height)
{
    // The comparison is exact: an eye off its target by any amount names a direction and keeps the
    // user's view.
    if (eye != view.ViewTarget) return false;
    std::array<float, 3> low{}, high{};
    bool any = false;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t n = std::min<std::size_t>(std::size_t(std::max(0, s.counts.n_node)), s.node_array.size());
    // The first point sets both corners. Starting from the zeros of low and high instead would
    // pull the origin into the box: nodes at x 5000 to 8000 would give 0 to 8000.
    const auto take = [&](const float (&xyz)[3]) {
        for (int d = 0; d < 3; ++d) {
            low[std::size_t(d)] = any ? std::min(low[std::size_t(d)], xyz[d]) : xyz[d];
            high[std::size_t(d)] = any ? std::max(high[std::size_t(d)], xyz[d]) : xyz[d];
        }
        any = true;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const NodeRecord& node = s.node_array[i];
        if (node.state == -1) continue;
        take({node.x, node.y, node.z});
    }
    // The grid of a new model stands before its first member does.
    const std::size_t g = std::min<std::size_t>(std::size_t(std::max(0, s.counts.grid_node_state)), s.grid_nodes.size());
    for (std::size_t i = 0; i < g; ++i) {
        const GridNodeRecord& r = s.grid_nodes[i];
        if (r.state != 1) continue;
        take({r.base[0] + r.offset[0], r.base[1] + r.offset[1], r.base[2] + r.offset[2]});
    }
    // The corners must agree on all three axes to stop the fit; a flat or straight model still has
    // an extent and is fitted.
    if (!any || low == high) return false;
    const dyn::disp::ViewParameters fit = appkit::box_fitted_view(low, high, eye, view.ViewTarget,
                                                                  view.PerspectiveScale, width, height);
    eye = fit.eye;
    view.ViewTarget = fit.origin;
    view.RotationCentre = fit.origin;
    view.PerspectiveScale = fit.scale;
    // Comes after the assignments, since it reads the new target, eye and scale.
    PERSPECTIVE_SETUP(view.ViewTarget, eye, view.PerspectiveScale, view.PerspectiveTransform, view.ViewAngles);
    return true;
}

}  // namespace mw
