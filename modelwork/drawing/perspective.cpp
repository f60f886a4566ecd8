#include "modelwork/drawing/perspective.h"

#include <algorithm>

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

}  // namespace mw
