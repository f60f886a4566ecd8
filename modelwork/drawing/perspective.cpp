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
    const int count = std::min<long long>(n, static_cast<long long>(nodes.size()));
    for (int i = 0; i < count; ++i) {
        NodeRecord& node = nodes[std::size_t(i)];
        const float p[3] = {node.x, node.y, node.z};
        float w[2] = {};
        dyn::disp::PROJECT_NODES_RECT(1, p, t, centre, frame, ox, oy, w);
        node.window_x = w[0];
        node.window_y = w[1];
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
