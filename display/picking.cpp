/*
 * Answers geometric questions about a structure window: which member lies under the mouse, what
 * scale fits the points, and where marks and division points fall. Only the pick needs the
 * projection: it fills the caller's buffer through PROJECT_NODES and then measures in window
 * pixels, while the other routines compute straight from their arguments. Nothing is kept between
 * calls, and node, member and point counts are cut to what the arrays hold.
 */
#include "display/picking.h"

#include <algorithm>
#include <cmath>

#include "display/projection.h"

namespace dyn::disp {

// Indexed [kind - 1][mark][0 = start, 1 = end]. The rows hold 2, 4, 3 and 5 marks, so a mark
// number past its row's count still reads a (0, 0) pair.
const float MARK_LAYOUT[4][5][2] = {
    {{0.1f, 0.15f}, {0.85f, 0.9f}, {0, 0}, {0, 0}, {0, 0}},
    {{0.0f, 0.08f}, {0.1f, 0.2f}, {0.8f, 0.9f}, {0.95f, 1.0f}, {0, 0}},
    {{0.1f, 0.15f}, {0.475f, 0.525f}, {0.85f, 0.9f}, {0, 0}, {0, 0}},
    {{0.0f, 0.08f}, {0.1f, 0.2f}, {0.45f, 0.55f}, {0.8f, 0.9f}, {0.92f, 1.0f}},
};

namespace {

// Squared distances order the same as distances, so no root is taken; a limit compared with them
// must be squared too.
float squared(float ax, float ay, float bx, float by)
{
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

}  // namespace

void PICK_NEAREST_MEMBER(Mat1<const float> xyz, const int& node_count, const ViewTransform& t,
                         std::span<float> projected, std::span<const std::int32_t, 4> extent,
                         const float& offset_x, const float& offset_y,
                         Mat1<const std::int32_t> member_nodes, const int& member_count,
                         const float& mouse_x, const float& mouse_y, int& picked_member,
                         int& picked_node, const Point3& origin, Vec1<const std::int32_t> group_visible,
                         Vec1<const std::int32_t> member_group, const int& visible_only)
{
    const float cx = static_cast<float>(extent[0] + extent[1]) * 0.5f + offset_x;
    const float cy = static_cast<float>(extent[2] + extent[3]) * 0.5f + offset_y;
    const int nodes = std::min<int>(node_count, static_cast<int>(xyz.cols()));
    PROJECT_NODES(nodes, std::span<const float>(xyz.data(), xyz.size()), t, origin, cx, cy, projected);

    // Node numbers count from 1 and the buffer from 0: node 3 sits at floats 4 and 5. The size
    // test rejects nodes that PROJECT_NODES had no room to write.
    const auto projected_node = [&](std::int32_t n, float& x, float& y) {
        if (n < 1 || n > nodes || 2 * static_cast<std::size_t>(n) > projected.size()) return false;
        x = projected[2 * static_cast<std::size_t>(n - 1)];
        y = projected[2 * static_cast<std::size_t>(n - 1) + 1];
        return true;
    };
    const int members = std::min<int>(member_count, static_cast<int>(member_nodes.cols()));
    // Set before the early return, so both outputs are defined without members.
    picked_member = 1;
    picked_node = 0;
    if (members < 1) return;
    // 1000 pixels squared, because d is a squared distance.
    float best = 1000000.0f;
    for (int i = 1; i <= members; ++i) {
        const std::size_t m = static_cast<std::size_t>(i);
        if (visible_only != 0) {
            // A member past the end of member_group gets group 0, which the next test hides.
            const std::int32_t g = m <= member_group.size() ? member_group(m) : 0;
            if (g < 1 || static_cast<std::size_t>(g) > group_visible.size() || group_visible(static_cast<std::size_t>(g)) == 0)
                continue;
        }
        float xi = 0, yi = 0, xj = 0, yj = 0;
        if (!projected_node(member_nodes(1, m), xi, yi) || !projected_node(member_nodes(2, m), xj, yj)) continue;
        // Midpoint of the two window points; under perspective it can differ from the projection
        // of the member's middle in the model.
        const float d = squared(mouse_x, mouse_y, (xi + xj) * 0.5f, (yi + yj) * 0.5f);
        if (d < best) {
            best = d;
            picked_member = i;
        }
    }
    const std::size_t m = static_cast<std::size_t>(picked_member);
    float xi = 0, yi = 0, xj = 0, yj = 0;
    picked_node = member_nodes(1, m);
    // When either end has no projection the distances cannot be compared, and the first node
    // stands.
    if (projected_node(member_nodes(1, m), xi, yi) && projected_node(member_nodes(2, m), xj, yj) &&
        squared(mouse_x, mouse_y, xi, yi) > squared(mouse_x, mouse_y, xj, yj))
        picked_node = member_nodes(2, m);
}

void VIEW_EXTENT(float& scale, const int& count, std::span<const float> points, const Point3& centre,
                 const float& reference)
{
    // The sign is tested before the cast, since a negative count would turn into a huge unsigned
    // one.
    const std::size_t n = count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), points.size() / 3);
    if (n == 0) {
        scale = 0.003f;
        return;
    }
    float largest = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < 3; ++k) largest = std::max(largest, std::fabs(points[3 * i + k] - centre[k]));
    // A largest offset of 5 with reference 100 gives a scale of 20.
    scale = largest == 0.0f ? 0.0f : reference / largest;
}

void MEMBER_ENDS_DISP(const int& e, const int& kind, const Point3& u1, const Point3& u2, const float& m,
                      const Point3& p1, const Point3& p2, Point3& start, Point3& end,
                      const float& rigid_start, const float& rigid_end)
{
    Point3 a{}, b{};
    for (int k = 0; k < 3; ++k) {
        a[k] = p1[k] + m * u1[k];
        b[k] = p2[k] + m * u2[k];
    }
    float u = 0.0f, t = 0.0f;
    if (kind >= 1 && kind <= 4 && e >= 0 && e <= 4) {
        u = MARK_LAYOUT[kind - 1][e][0];
        t = MARK_LAYOUT[kind - 1][e][1];
    }
    const float flexible = 1.0f - rigid_start - rigid_end;
    // Kind 1, mark 0 with rigid parts of 0.1 each: flexible = 0.8, fs = 0.1 * 0.8 + 0.1 = 0.18 and
    // fe = 0.15 * 0.8 + 0.1 = 0.22. An empty (0, 0) slot puts both ends at rigid_start, not at P1.
    const float fs = (kind >= 1 && kind <= 4 && e >= 0 && e <= 4) ? u * flexible + rigid_start : 0.0f;
    const float fe = (kind >= 1 && kind <= 4 && e >= 0 && e <= 4) ? t * flexible + rigid_start : 0.0f;
    for (int k = 0; k < 3; ++k) {
        start[k] = a[k] + fs * (b[k] - a[k]);
        end[k] = a[k] + fe * (b[k] - a[k]);
    }
}

void SEGMENT_POINT(std::span<float, 2> point, std::span<const float, 4> segment, const int& k, const int& n)
{
    if (n == 0) {
        point[0] = segment[0];
        point[1] = segment[1];
        return;
    }
    const float fk = static_cast<float>(k), fn = static_cast<float>(n);
    // k is not limited to 0..n; values outside extend the line. From (0, 0) to (10, 20), n = 4 and
    // k = 1 give (2.5, 5).
    point[0] = segment[0] + (segment[2] - segment[0]) / fn * fk;
    point[1] = segment[1] + fk * ((segment[3] - segment[1]) / fn);
}

}  // namespace dyn::disp
