/*
 * Turns a builder's model points into window or paper coordinates, and finds and marks the node or
 * member nearest the mouse. StructureView keeps what the window opened with beside the current
 * view, which drags and the graph origin change. A PictureMap copies the projection out of that
 * view, so it has to be made again after either change. The points from map_points then feed both
 * the pick and the drawing, which keeps a pick in line with what is on screen. Node and member
 * numbers start at 1, their indices at 0.
 */
#include "builderkit/app/logic/structure_view.h"

#include <algorithm>
#include <cstdio>

#include "appkit/logic/result_registry.h"
#include "appkit/logic/wireframe.h"

namespace sm::app {

StructureView open_structure_view(std::span<const ModelPoint> nodes, const std::array<float, 3>& eye,
                                  const std::array<float, 3>& target, float angle, int width, int height)
{
    std::array<float, 3> low{}, high{};
    // The first node seeds both corners, so the box takes in the model origin only if the nodes
    // span it. Without nodes both corners stay at zero.
    for (std::size_t k = 0; k < nodes.size(); ++k)
        for (std::size_t d = 0; d < 3; ++d) {
            low[d] = k == 0 ? nodes[k][d] : std::min(low[d], nodes[k][d]);
            high[d] = k == 0 ? nodes[k][d] : std::max(high[d], nodes[k][d]);
        }
    StructureView v;
    v.view = appkit::box_fitted_view(low, high, eye, target, angle, std::max(width, 1), std::max(height, 1));
    // Scale and origin are copied after the fit because later drags and origin choices overwrite
    // them in `view`. With eye on target the case gives no direction to look in, so the fitted
    // origin becomes the target.
    v.reference = v.view.scale;
    v.centre = v.view.origin;
    v.target = eye != target ? dyn::disp::Point3{target[0], target[1], target[2]} : v.view.origin;
    return v;
}

// Reads the stored centre, not the current origin, so repeated calls do not build up and a choice
// set back to 0 restores its axis. With centre (10, 20, 30), choices (1, 0, 0) and offsets (50,
// 60, 70) the origin becomes (50, 20, 30).
void set_graph_origin(StructureView& v, const std::array<int, 3>& choices, const std::array<float, 3>& offsets)
{
    for (std::size_t d = 0; d < 3; ++d) v.view.origin[d] = choices[d] != 0 ? offsets[d] : v.centre[d];
}

void begin_view_drag(StructureView& v, unsigned keys, int x, int y)
{
    appkit::begin_structure_drag(v.drag, appkit::KIND_STRUCTURE, false, keys, x, y);
}

bool drag_view_to(StructureView& v, int x, int y)
{
    return appkit::drag_structure(v.drag, v.view, x, y, v.reference, v.target);
}

// True only for a release that ended a drag; a second release returns false.
bool end_view_drag(StructureView& v)
{
    const bool was = v.drag.dragging;
    v.drag.dragging = false;
    return was;
}

std::string cursor_text(int x, int y)
{
    char text[48];
    std::snprintf(text, sizeof text, "x = %d  y = %d", x, y);
    return text;
}

ScreenPoint PictureMap::at(const ModelPoint& p) const
{
    // The projection runs at the window's size even for paper; scale and offset come afterwards,
    // as in map_points.
    std::array<float, 2> xy{};
    dyn::disp::PROJECT_NODES_RECT(1, p, transform, origin, {0, width, 0, height}, 0.0f, 0.0f, xy);
    return {left + xy[0] * scale, top + xy[1] * scale};
}

PictureMap window_map(const StructureView& v, int width, int height)
{
    PictureMap m;
    m.transform = v.view.transform;
    m.origin = v.view.origin;
    m.width = width;
    m.height = height;
    return m;
}

// Composes the two mappings, so a window point x lands at left + s x. With s = 1.75 and left =
// 400, x = 100 becomes 575.
PictureMap paper_map(const PictureMap& window, float s, int left, int top)
{
    PictureMap m = window;
    m.scale = window.scale * s;
    m.left = static_cast<float>(left) + window.left * s;
    m.top = static_cast<float>(top) + window.top * s;
    return m;
}

std::vector<ScreenPoint> map_points(const PictureMap& map, std::span<const ModelPoint> nodes)
{
    std::vector<float> xy(2 * nodes.size(), 0.0f);
    // The nodes lie one after another, so one call projects them all as 3n floats; front() needs
    // at least one node.
    if (!nodes.empty())
        dyn::disp::PROJECT_NODES_RECT(static_cast<int>(nodes.size()),
                                      std::span<const float>(nodes.front().data(), 3 * nodes.size()), map.transform,
                                      map.origin, {0, map.width, 0, map.height}, 0.0f, 0.0f, xy);
    std::vector<ScreenPoint> out(nodes.size());
    for (std::size_t k = 0; k < nodes.size(); ++k)
        out[k] = {map.left + xy[2 * k] * map.scale, map.top + xy[2 * k + 1] * map.scale};
    return out;
}

NodeMemberPick PICK_NEAREST_NODE_MEMBER(std::span<const ScreenPoint> points,
                                        std::span<const std::array<std::int32_t, 2>> member_nodes, int x, int y,
                                        const std::function<bool(int)>& node_shown,
                                        const std::function<float(int)>& shift_x)
{
    const int n = static_cast<int>(points.size());
    // The range test comes before the callback, so node_shown never sees a number outside the
    // points, and member ends that pass can be used as indices.
    const auto shown = [&](int k) { return k >= 1 && k <= n && (!node_shown || node_shown(k)); };
    const float mx = static_cast<float>(x), my = static_cast<float>(y);
    const auto squared = [&](float px, float py) { return (px - mx) * (px - mx) + (py - my) * (py - my); };
    constexpr float FAR = 1e6f;
    NodeMemberPick out;
    float nearest = FAR;
    int first = 0;
    for (int k = 1; k <= n; ++k) {
        if (!shown(k)) continue;
        if (first == 0) first = k;
        const ScreenPoint& p = points[static_cast<std::size_t>(k - 1)];
        if (const float d = squared(p.x, p.y); d < nearest) nearest = d, out.node = k;
    }
    // A lone node 1200 pixels away has squared distance 1.44e6, over the limit, and is picked
    // here.
    if (out.node == 0) out.node = first;
    nearest = FAR;
    first = 0;
    for (int k = 1; k <= static_cast<int>(member_nodes.size()); ++k) {
        const auto& ends = member_nodes[static_cast<std::size_t>(k - 1)];
        if (!shown(ends[0]) || !shown(ends[1])) continue;
        if (first == 0) first = k;
        const ScreenPoint& a = points[static_cast<std::size_t>(ends[0] - 1)];
        const ScreenPoint& b = points[static_cast<std::size_t>(ends[1] - 1)];
        // Two members joining the same nodes share a mid-point, so without different shifts the
        // lower number would win each time.
        const float cx = (a.x + b.x) * 0.5f + (shift_x ? shift_x(k) : 0.0f), cy = (a.y + b.y) * 0.5f;
        if (const float d = squared(cx, cy); d < nearest) nearest = d, out.member = k;
    }
    if (out.member == 0) out.member = first;
    return out;
}

namespace {
// On false, `a` and `b` keep their values. Whether the end nodes are shown is left to the caller.
bool ends_of(std::span<const ScreenPoint> points, std::span<const std::array<std::int32_t, 2>> member_nodes, int k,
             ScreenPoint& a, ScreenPoint& b)
{
    if (k < 1 || k > static_cast<int>(member_nodes.size())) return false;
    const auto& ends = member_nodes[static_cast<std::size_t>(k - 1)];
    const int n = static_cast<int>(points.size());
    if (ends[0] < 1 || ends[0] > n || ends[1] < 1 || ends[1] > n) return false;
    a = points[static_cast<std::size_t>(ends[0] - 1)];
    b = points[static_cast<std::size_t>(ends[1] - 1)];
    return true;
}
}  // namespace

void draw_pick_mark(appkit::Canvas& c, std::span<const ScreenPoint> points,
                    std::span<const std::array<std::int32_t, 2>> member_nodes, int picked, bool node_wanted,
                    const std::function<float(int)>& shift_x)
{
    c.pen(ui::rgb(255, 0, 0), 2);
    if (node_wanted) {
        if (picked < 1 || picked > static_cast<int>(points.size())) return;
        const ScreenPoint q = points[static_cast<std::size_t>(picked - 1)];
        const int x = static_cast<int>(q.x), y = static_cast<int>(q.y);
        c.ellipse(x - 5, y - 5, x + 5, y + 5);
        return;
    }
    ScreenPoint a, b;
    if (!ends_of(points, member_nodes, picked, a, b)) return;
    const float dx = shift_x ? shift_x(picked) : 0.0f;
    c.line(a.x + dx, a.y, b.x + dx, b.y);
}

void DrawHighlightedMember(appkit::Canvas& c, std::span<const ScreenPoint> points,
                           std::span<const std::array<std::int32_t, 2>> member_nodes, int picked, bool node_wanted,
                           const std::function<bool(int)>& node_shown, bool stress_colour)
{
    c.pen(stress_colour ? ui::rgb(255, 255, 255) : ui::rgb(0, 0, 200), 1);
    for (int k = 1; k <= static_cast<int>(member_nodes.size()); ++k) {
        ScreenPoint a, b;
        if (!ends_of(points, member_nodes, k, a, b)) continue;
        const auto& ends = member_nodes[static_cast<std::size_t>(k - 1)];
        // Tested after ends_of, so the callback gets only node numbers within the points.
        if (node_shown && (!node_shown(ends[0]) || !node_shown(ends[1]))) continue;
        c.line(a.x, a.y, b.x, b.y);
    }
    // Drawn last so that no member line covers it. The mark ignores node_shown, so a hidden picked
    // node is still circled.
    draw_pick_mark(c, points, member_nodes, picked, node_wanted);
}

}  // namespace sm::app
