/*
 * Turns joints, walls and floor slabs into spheres and faces for the emitter. Each drawer first
 * filters the node values by direction, then computes view points from node coordinates, using the
 * deformed routines when there are values and the plain ones when there are none. Vertices pass
 * through one buffer in PanelWork, so a shape has to reach its painter before the next is
 * computed. A material stays in force until the next is set, which is why it is chosen before each
 * kind of object.
 */
#include "presenter/solid/panels.h"

#include "display/solid_points.h"
#include "display/wall_floor_points.h"
#include "platform/num/array.h"
#include "presenter/solid/solid_settings.h"

namespace dynview {

namespace {

// An incomplete triple at the end does not count: 7 floats make 2 nodes.
std::size_t node_total(const PanelSceneInput& in) { return in.node_xyz.size() / 3; }

// The lower bound is tested on the signed number, before the cast would turn a negative one into a
// huge index.
bool known(const PanelSceneInput& in, std::int32_t node)
{
    return node >= 1 && static_cast<std::size_t>(node) <= node_total(in);
}

// Nodes count from 1, so node 3 reads elements 6 to 8. A node beyond the end of the array gives
// zeros, which for node values means that it does not move.
Point3 node_at(std::span<const float> a, std::int32_t node)
{
    const std::size_t k = 3 * static_cast<std::size_t>(node - 1);
    if (k + 3 > a.size()) return {};
    return {a[k], a[k + 1], a[k + 2]};
}

// The node values with the direction filter applied, once per drawer.
std::span<const float> filtered_values(const PanelSceneInput& in, PanelWork& work)
{
    // Without a filter the caller's own span is returned and nothing is copied. Empty values stay
    // empty, and the drawers rely on that to choose the undeformed routines.
    if (in.node_values.empty() || in.direction == 0) return in.node_values;
    work.values.assign(in.node_values.begin(), in.node_values.end());
    for (std::size_t k = 0; k + 2 < work.values.size(); k += 3) {
        const Point3 v = filter_direction({work.values[k], work.values[k + 1], work.values[k + 2]}, in.direction);
        work.values[k] = v[0], work.values[k + 1] = v[1], work.values[k + 2] = v[2];
    }
    // This view lies in work.values and lasts until the next filtering. With direction 4 it holds
    // zeros but is not empty, so the deformed routines still run, with no movement.
    return work.values;
}

// Growing may move the storage, so a span obtained earlier must not be used after a larger
// request.
std::span<float> point_buffer(PanelWork& work, std::size_t points)
{
    if (work.points.size() < 3 * points) work.points.resize(3 * points);
    return work.points;
}

// Overwrites the shared points. The reference node must be a known one; the caller tests it.
void draw_opening(appkit::SolidEmitter& e, const PanelSceneInput& in, const WallInput& w, const OpeningGroup& g,
                  const Opening& o, std::span<const float> values, const std::array<Point3, 4>& corner_values,
                  std::span<float> points)
{
    using namespace dyn::disp;
    float cx = 0, cy = 0;
    MEMBER_DIR_XY(node_at(in.node_xyz, w.corners[0]), node_at(in.node_xyz, w.corners[1]), cx, cy);
    int n = 0;
    PANEL_OUTLINE(n, points, in.section_scale, 0.0f, cx, cy);
    const Point3 reference = node_at(in.node_xyz, g.reference_node);
    if (values.empty()) {
        PANEL2_POINTS(n, points, w.axes, in.centre, o.corners[0], o.corners[1], o.corners[2], o.corners[3], in.scale,
                      in.view, 0, reference);
    } else {
        // An opening has no nodes of its own at its corners, so their movements are derived from
        // the four wall corners' values and the opening's rectangle within the group's width and
        // height.
        std::array<Point3, 4> q{};
        PANEL2_CORNER_DISP(0, corner_values[0], corner_values[1], corner_values[2], corner_values[3], q[0], q[1], q[2],
                           q[3], g.width, g.height, o.rectangle, g.cosine, g.sine);
        PANEL2_POINTS_DISP(q[0], q[1], q[2], q[3], in.magnification, n, points, w.axes, in.centre, o.corners[0],
                           o.corners[1], o.corners[2], o.corners[3], in.scale, in.view, 0, reference);
    }
    appkit::DrawPanelQuadTriangle(e, points);
}

void draw_marks(appkit::SolidEmitter& e, const PanelSceneInput& in, const WallInput& w,
                const std::array<Point3, 4>& c, const std::array<Point3, 4>& u, std::span<float> points)
{
    using namespace dyn::disp;
    const int positions = hinge_position_count(w.hinge_class);
    // Stops at the shorter of the class's positions and the states given: three positions with two
    // states mark only positions 0 and 1.
    for (int k = 0; k < positions && static_cast<std::size_t>(k) < w.hinge_states.size(); ++k) {
        const int kind = hinge_state_kind(w.hinge_states[static_cast<std::size_t>(k)]);
        // A negative kind means no mark at this position; any other kind serves directly as the
        // material number.
        if (kind < 0) continue;
        e.material(kind);
        int n = 0;
        if (k == 1) {
            WALL_MID_MARK_POINTS(u[0], u[1], u[2], u[3], in.magnification, n, points, 0, in.centre, c[0], c[1], c[2],
                                 c[3], in.scale, in.view);
            appkit::DrawPanelQuadPair(e, points);
        } else {
            WALL_END_MARK_POINTS(k, node_at(in.node_xyz, w.end_i), node_at(in.node_xyz, w.end_j), u[0], u[1], u[2],
                                 u[3], in.magnification, n, points, 0, in.centre, c[0], c[1], c[2], c[3], in.scale,
                                 in.view);
            appkit::DrawPanelTrianglePair(e, points);
        }
    }
}

}  // namespace

Point3 filter_direction(const Point3& v, int direction)
{
    // Codes outside 1 to 4, 0 among them, leave the triple as it is.
    switch (direction) {
    case 1: return {v[0], 0.0f, 0.0f};
    case 2: return {0.0f, v[1], 0.0f};
    case 3: return {0.0f, 0.0f, v[2]};
    case 4: return {};
    default: return v;
    }
}

void DrawSolidJoints(appkit::SolidEmitter& e, const PanelSceneInput& in, PanelWork& work)
{
    const std::span<const float> values = filtered_values(in, work);
    // A radius of 0 stands for 20 model units: at scale 0.5 the sphere gets radius 10.
    const float radius = in.scale * (in.joint_radius == 0.0f ? 20.0f : in.joint_radius);
    e.material(DRAW_KIND_JOINT);
    for (std::int32_t node = 1; static_cast<std::size_t>(node) <= node_total(in); ++node) {
        // An empty table shows every node, but in a table that is too short the nodes past its end
        // are hidden: with 8 entries for 10 nodes, 9 and 10 are not drawn.
        if (!in.node_shown.empty() &&
            (static_cast<std::size_t>(node) > in.node_shown.size() || in.node_shown[static_cast<std::size_t>(node - 1)] != 1))
            continue;
        std::array<float, 3> q{};
        dyn::disp::VIEW_POINT_DISP(values.empty() ? Point3{} : node_at(values, node), in.magnification, 1, q, in.centre,
                                   node_at(in.node_xyz, node), in.scale, in.view);
        e.sphere(q, radius);
    }
}

void DrawSolidWalls(appkit::SolidEmitter& e, const PanelSceneInput& in, PanelWork& work)
{
    using namespace dyn::disp;
    const std::span<const float> values = filtered_values(in, work);
    // Sixteen points are reserved once for all walls; nothing in the loop grows the buffer, so the
    // span stays valid throughout.
    const std::span<float> points = point_buffer(work, 16);
    for (const WallInput& w : in.walls) {
        bool corners_known = true;
        std::array<Point3, 4> c{}, u{};
        for (std::size_t k = 0; k < 4; ++k) {
            corners_known = corners_known && known(in, w.corners[k]);
            c[k] = node_at(in.node_xyz, w.corners[k]);
            if (!values.empty()) u[k] = node_at(values, w.corners[k]);
        }
        if (!corners_known) continue;
        if (w.opening_group >= 1 && static_cast<std::size_t>(w.opening_group) <= in.groups.size()) {
            const OpeningGroup& g = in.groups[static_cast<std::size_t>(w.opening_group - 1)];
            e.material(DRAW_KIND_WALL_OPENING);
            for (std::int32_t j = 0; j < g.count; ++j) {
                // Both numbers start from 1 in the tables but j from 0: first 5 and j 2 give index
                // 6. The 64-bit type keeps the sum from overflowing.
                const std::int64_t o = static_cast<std::int64_t>(g.first) - 1 + j;
                // Ends this group's openings, not the wall, whose panel is still drawn below.
                if (o < 0 || o >= static_cast<std::int64_t>(in.openings.size()) || !known(in, g.reference_node))
                    break;
                draw_opening(e, in, w, g, in.openings[static_cast<std::size_t>(o)], values, u, points);
            }
        }
        // Set again for each wall, since the openings and the marks of the previous wall leave
        // other materials behind.
        e.material(DRAW_KIND_WALL);
        float cx = 0, cy = 0;
        MEMBER_DIR_XY(c[0], c[1], cx, cy);
        int n = 0;
        PANEL_OUTLINE(n, points, in.section_scale, 10.0f, cx, cy);
        if (values.empty())
            PANEL_POINTS(n, points, w.axes, in.centre, c[0], c[1], c[2], c[3], in.scale, in.view, in.draw_type);
        else
            PANEL_POINTS_DISP(u[0], u[1], u[2], u[3], in.magnification, n, points, w.axes, in.centre, c[0], c[1], c[2],
                              c[3], in.scale, in.view, in.draw_type);
        appkit::DrawPanelQuadPairStrip(e, points);
        // Marks reuse the points buffer and change the material, so they come after the panel has
        // gone out.
        if (in.show_plastic && !values.empty()) draw_marks(e, in, w, c, u, points);
    }
}

void DrawSolidFloors(appkit::SolidEmitter& e, const PanelSceneInput& in, PanelWork& work)
{
    using namespace dyn::disp;
    const std::span<const float> values = filtered_values(in, work);
    const Mat1<const float> xyz(in.node_xyz.data(), 3, node_total(in));
    for (const SlabInput& s : in.slabs) {
        // A count below 1 is dropped before it is cast to an unsigned size for the buffer.
        if (s.state == -1 || s.count < 1) continue;
        // Two points for each slab node, so 4 nodes need 8 points or 24 floats. The span is
        // fetched anew for each slab because a larger one may move the buffer.
        const std::span<float> points = point_buffer(work, 2 * static_cast<std::size_t>(s.count));
        int n = 0;
        if (values.empty())
            FLOOR_POINTS(n, points, in.centre, xyz, in.floor_nodes, s.first, s.count, s.level, s.thickness, in.scale,
                         in.view);
        else
            FLOOR_POINTS_DISP(n, points, in.centre, xyz, values, in.floor_nodes, s.first, s.count, s.level,
                              s.thickness, in.scale, in.view, 0, in.magnification);
        // No points came back, so neither material nor faces are sent for this slab.
        if (n < 1) continue;
        e.material(DRAW_KIND_FLOOR);
        appkit::DrawFloorSlab(e, n, points);
    }
}

}  // namespace dynview
