// The perspective wire frame: members by the display kind of the
// perspective items, and on them masses, sensors, control devices, joint
// solids, supports, load arrows, principal axes, floor members, nodes of
// identical displacement, a rigid-floor group and rigid zones; behind them
// the grid system. Screen and paper both come through here.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "modelwork/drawing/drawing_parts.h"
#include "modelwork/drawing/perspective.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/drawing/member_symbols.h"
#include "modelwork/drawing/view_steps.h"
#include "structure/model/member_code.h"

namespace mw::parts {

namespace {

constexpr ui::Colour BLACK = ui::rgb(0, 0, 0), RED = ui::rgb(255, 0, 0), MEMBER_BLUE = ui::rgb(0, 0, 200),
                     YELLOW = ui::rgb(255, 255, 0), BLUE = ui::rgb(0, 0, 255), GRID_GREY = ui::rgb(150, 150, 150),
                     GRID_TEXT = ui::rgb(200, 50, 50), LABEL_BACK = ui::rgb(250, 250, 200);

int trunc(float v) { return pixel(v); }

// The comparisons are strict, so boxes that only share an edge do not overlap: 10 to 20 and 20 to
// 30 stand side by side.
bool overlap(const ui::Rect& a, const ui::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Edges may touch here: a label flush with the border of the frame still counts as inside.
bool inside(const ui::Rect& a, const ui::Rect& in)
{
    return a.left >= in.left && a.top >= in.top && a.right <= in.right && a.bottom <= in.bottom;
}

// What a layer needs to draw: the pass, the projection frame and, for the grid, the list of label
// boxes. It holds a reference and a pointer, so both targets must outlive it.
struct Frame {
    PerspectivePass& p;
    // In the view's own pixels, before ratio, left and top apply; x() and y() bring projected
    // points to the canvas afterwards.
    DrawRect rect;
    // The grid's labels written so far, when the labels keep apart.
    std::vector<ui::Rect>* labels = nullptr;

    // A projected point moved into the drawing frame of the pass.
    int x(float wx) const { return trunc(p.ratio * wx + float(p.left)); }
    int y(float wy) const { return trunc(p.ratio * wy + float(p.top)); }
    // A radius or offset of the screen, scaled for the paper.
    int scaled(int d) const { return p.paper ? trunc(float(d) * p.ratio) : d; }

    // Strokes with the pen the caller has set, and writes the label at the first end, so the order
    // of the two ends decides where the label stands.
    void segment(const float (&ends)[6], std::string_view label = {}) const
    {
        float w[4] = {};
        PROJECT_SEGMENT(ends, w, p.view.PerspectiveTransform, rect, p.view.DrawFrameOffset[0],
                        p.view.DrawFrameOffset[1], p.view.RotationCentre);
        p.canvas.line(x(w[0]), y(w[1]), x(w[2]), y(w[3]));
        if (label.empty()) return;
        int left = x(w[0]), top = y(w[1]);
        // The difference is first end minus second, which points outwards from the segment. With
        // ends at x 100 and 160, dx is -60 and the label moves left, away from the line.
        if (labels) apart(left, top, float(x(w[0]) - x(w[2])), float(y(w[1]) - y(w[3])), label);
        p.canvas.text(left, top, label, p.label, GRID_TEXT, LABEL_BACK, false);
    }

    // A label that would cover one written before moves off the first end of
    // its segment, the least distance that clears it of the others within
    // the frame: along the segment's line beyond that end, else turned off
    // that line by 45 or 90 degrees, never back over its own segment. The
    // first X line, the first Y line and the first level all start at the
    // grid's origin, and their three labels stood there over one another.
    // A label already clear stays at its segment's end; one that finds no
    // place stays there too.
    void apart(int& left, int& top, float dx, float dy, std::string_view label) const
    {
        // Tests a box against each label placed so far; an empty list is clear.
        const auto clear = [this](const ui::Rect& box) {
            return std::none_of(labels->begin(), labels->end(), [&box](const ui::Rect& r) { return overlap(r, box); });
        };
        ui::Rect box = label_box(p.label, left, top, label);
        if (!clear(box)) {
            const float length = std::hypot(dx, dy);
            // A segment seen end on has no direction: the label moves down.
            const float ux = length > 0.0f ? dx / length : 0.0f, uy = length > 0.0f ? dy / length : 1.0f;
            constexpr float half = 0.70710678f;
            // Unit directions in order of preference: straight on, 45 degrees to either side, 90
            // degrees to either side. For u = (1, 0) they are (1, 0), (0.7, 0.7), (0.7, -0.7), (0,
            // 1) and (0, -1); none has a part pointing back along the segment.
            const float turned[5][2] = {{ux, uy},
                                        {half * (ux - uy), half * (ux + uy)},
                                        {half * (ux + uy), half * (uy - ux)},
                                        {-uy, ux},
                                        {uy, -ux}};
            // The visible area goes through the same mapping as the points, so the bound holds on
            // paper as well as on screen.
            const ui::Rect shown{x(0.0f), y(0.0f), x(float(p.width)), y(float(p.height))};
            // Bounds the search, since a crowded frame may have no free place: a box of 40 by 16
            // is tried up to 224 pixels away.
            const int reach = 4 * (box.width() + box.height());
            bool found = false;
            // Distance is the outer loop and direction the inner one, so the nearest free place
            // wins and the order of the directions only settles ties.
            for (int step = 1; step <= reach && !found; ++step)
                for (const auto& u : turned) {
                    // Each try starts from the original left and top, which change only once a
                    // place is found.
                    const int l = left + trunc(u[0] * float(step)), t = top + trunc(u[1] * float(step));
                    const ui::Rect moved = label_box(p.label, l, t, label);
                    if (!clear(moved) || !inside(moved, shown)) continue;
                    left = l, top = t, box = moved, found = true;
                    break;
                }
        }
        // The box is recorded whether the label moved, stayed or found no place, so that later
        // labels avoid it where it really stands.
        labels->push_back(box);
    }
};

// Node numbers are 1-based, so 0 is refused. The count and the array's size are both tested
// because either may be the smaller; callers rely on this before they index a node.
bool node_ok(const ModelStore& s, int n)
{
    return n >= 1 && n <= s.counts.n_node && std::size_t(n) <= s.node_array.size();
}

// The node point: its projected window position (already in the frame).
struct NodePoint { int x, y; };
// The window position is used as it stands: on paper draw_perspective_scene has already applied
// ratio and offset, and passing it through Frame::x again would scale it twice.
NodePoint node_point(const NodeRecord& n) { return {trunc(n.window_x), trunc(n.window_y)}; }

// Draws with the current pen between the stored window positions, so PROJECT_NODES must have run
// for this view. A member with an invalid end node is left out.
void member_line(const Frame& f, const MemberRecord& m)
{
    const ModelStore& s = f.p.store;
    if (!node_ok(s, m.i_node) || !node_ok(s, m.j_node)) return;
    const NodePoint a = node_point(s.node(m.i_node)), b = node_point(s.node(m.j_node));
    f.p.canvas.line(a.x, a.y, b.x, b.y);
}

void circle(appkit::Canvas& c, const NodePoint& n, int r) { c.ellipse(n.x - r, n.y - r, n.x + r, n.y + r); }

// Rings the nodes that pass the test, in the pen set beforehand. The radius is given in screen
// pixels and scaled for paper here.
template <class Test> void circles_at(const Frame& f, int r, const Test& test)
{
    const ModelStore& s = f.p.store;
    const int n = std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size()));
    for (int i = 0; i < n; ++i) {
        const NodeRecord& node = s.node_array[std::size_t(i)];
        // The state is checked first, so a test sees only nodes whose state is not negative and
        // need not check it.
        if (node.state < 0 || !test(node)) continue;
        circle(f.p.canvas, node_point(node), f.scaled(r));
    }
}

// Unlike circles_at, this filters nothing itself: the test receives every record up to the count
// and must reject unwanted states on its own.
template <class Test> void members_where(const Frame& f, const Test& test)
{
    const ModelStore& s = f.p.store;
    const int n = std::min<int>(s.counts.n_member, static_cast<int>(s.member_array.size()));
    for (int i = 0; i < n; ++i) {
        const MemberRecord& m = s.member_array[std::size_t(i)];
        if (test(m)) member_line(f, m);
    }
}

// Written as a negated equality, so that a NaN counts as nonzero while -0.0 counts as zero.
bool nonzero(float v) { return !(v == 0.0f); }

void draw_members(const Frame& f)
{
    PerspectivePass& p = f.p;
    const PerspectiveItemSet& items = p.view.PerspectiveItems;
    const ui::Colour member_pen = MEMBER_BLUE;
    const int width = p.store.counts.MemberLineWidth;
    // The number is itself the index into the flags; the range check keeps 0, negative and
    // four-digit numbers from reaching the array.
    const auto flagged = [&p](int number) {
        return number >= 1 && number <= 999 && p.view.NumberFlags[std::size_t(number)] == 1;
    };
    // The kind chooses the filter: 0 by the member's mark, 1 by flagged group, 2 by flagged
    // element, 3 those whose element is below 1. Any other kind draws no members.
    switch (items.display_kind) {
    case 0:
        // Member by member, each in the pen of its mark.
        members_where(f, [&p, member_pen, width](const MemberRecord& m) {
            if (m.state == 1) p.canvas.pen(member_pen, width);
            else if (m.state == 2 || m.state == 3) p.canvas.pen(RED, m.state == 2 ? 1 : 3);
            return m.state >= 1 && m.state <= 3;
        });
        // A second pass over the finished lines, on screen only: members whose stress_output is 0
        // are overdrawn in thick red. It must follow the first pass to stay visible.
        if (items.stress_output && !p.paper) {
            p.canvas.pen(RED, 3);
            members_where(f, [](const MemberRecord& m) { return m.state != -1 && m.stress_output == 0; });
        }
        break;
    case 1:
        p.canvas.pen(member_pen, width);
        members_where(f, [&](const MemberRecord& m) { return m.state >= 0 && flagged(m.group); });
        break;
    case 2:
        p.canvas.pen(member_pen, width);
        members_where(f, [&](const MemberRecord& m) { return m.state >= 0 && flagged(m.element); });
        break;
    case 3:
        p.canvas.pen(member_pen, width);
        members_where(f, [](const MemberRecord& m) { return m.state != -1 && m.element < 1; });
        break;
    default: break;
    }
}

// Draws each node's support symbol from boundary_flag around its window position; a code without a
// branch below, 0 among them, draws nothing.
void draw_supports(const Frame& f)
{
    PerspectivePass& p = f.p;
    const ModelStore& s = p.store;
    const int d5 = f.scaled(5), d8 = f.scaled(8), d11 = f.scaled(11), d14 = f.scaled(14);
    const int n = std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size()));
    for (int i = 0; i < n; ++i) {
        const NodeRecord& node = s.node_array[std::size_t(i)];
        if (node.state < 0) continue;
        const int code = node.boundary_flag;
        const NodePoint q = node_point(node);
        appkit::Canvas& c = p.canvas;
        // Code 1 is a square centred on the node, 10 pixels a side on screen.
        if (code == 1) {
            c.pen(RED, 1);
            c.line(q.x - d5, q.y - d5, q.x + d5, q.y - d5);
            c.line(q.x + d5, q.y - d5, q.x + d5, q.y + d5);
            c.line(q.x + d5, q.y + d5, q.x - d5, q.y + d5);
            c.line(q.x - d5, q.y + d5, q.x - d5, q.y - d5);
        } else if (code >= 2 && code <= 5) {
            c.pen(RED, 1);
            c.line(q.x, q.y - d5, q.x - d5, q.y + d5);
            c.line(q.x - d5, q.y + d5, q.x + d5, q.y + d5);
            c.line(q.x + d5, q.y + d5, q.x, q.y - d5);
            // Code minus 2 bars are drawn: none for 2, and for 4 two, at 8 and 11 pixels below the
            // node. Code 5 uses all three rows, so a higher code would need a longer array.
            const int rows[3] = {d8, d11, d14};
            for (int k = 0; k < code - 2; ++k) c.line(q.x - d5, q.y + rows[k], q.x + d5, q.y + rows[k]);
        } else if (code == 6 || code == -1) {
            c.pen(YELLOW, 2);
            circle(c, q, d5);
        }
    }
}

void draw_loads(const Frame& f)
{
    PerspectivePass& p = f.p;
    const ModelStore& s = p.store;
    const int n = std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size()));
    for (int c = 0; c < 5; ++c) {
        if (!p.view.PerspectiveItems.loads[std::size_t(c)]) continue;
        // The load is divided by this value below, so a case whose scale is 0 is skipped whole.
        const float reference = p.display.LoadCaseScale[std::size_t(c)];
        if (reference == 0.0f) continue;
        p.canvas.pen(RED, 2);
        for (int i = 0; i < n; ++i) {
            const NodeRecord& node = s.node_array[std::size_t(i)];
            if (node.state < 0) continue;
            for (int k = 0; k < 3; ++k) {
                const float v = node.load[c][k];
                if (v == 0.0f) continue;
                // The arrow ends at the node and points along the load.
                const float L = static_cast<float>(double(v / reference) * 200.0 * double(p.view.LoadArrowScale));
                // e is the unit vector along the load's axis and g one across it, in which the
                // barbs spread: z for loads in x and y, and x for loads in z, where z would
                // coincide with the shaft.
                float e[3] = {}, g[3] = {};
                e[k] = 1.0f;
                g[k == 2 ? 0 : 2] = 1.0f;
                float pts[12];
                const float P[3] = {node.x, node.y, node.z};
                // Four points: the node, the tail 5 L behind it and two barbs L behind and L
                // aside. A load of 5 on a reference of 10 at arrow scale 1 gives L = 100, a shaft
                // of 500 model units. A negative ratio makes L negative and puts the arrow on the
                // other side of the node.
                for (int a = 0; a < 3; ++a) {
                    pts[a] = P[a];
                    pts[3 + a] = P[a] - 5 * L * e[a];
                    pts[6 + a] = P[a] - L * e[a] - L * g[a];
                    pts[9 + a] = P[a] - L * e[a] + L * g[a];
                }
                float w[8] = {};
                PROJECT_QUAD(pts, w, p.view.PerspectiveTransform, f.rect, p.view.DrawFrameOffset[0],
                             p.view.DrawFrameOffset[1], p.view.RotationCentre);
                // All three strokes start at point 0, the node: the shaft to point 1 and the barbs
                // to points 2 and 3.
                for (int t = 1; t < 4; ++t)
                    p.canvas.line(f.x(w[0]), f.y(w[1]), f.x(w[2 * t]), f.y(w[2 * t + 1]));
            }
        }
    }
}

void draw_member_axes(const Frame& f)
{
    PerspectivePass& p = f.p;
    const ModelStore& s = p.store;
    // The length is in model units, so the symbol shrinks with distance like the members do.
    const float L = 100.0f * p.view.AxisArrowScale;
    const int n = std::min<int>(s.counts.n_member, static_cast<int>(s.member_array.size()));
    for (int i = 0; i < n; ++i) {
        const MemberRecord& m = s.member_array[std::size_t(i)];
        // Node numbers are checked here because MEMBER_LOCAL_AXES answers an invalid one with ten
        // points at the origin, which would be drawn as a stray mark.
        if (m.state < 0 || !node_ok(s, m.i_node) || !node_ok(s, m.j_node)) continue;
        float pts[30];
        MEMBER_LOCAL_AXES(m.i_node, m.j_node, s.node_array, pts, std::span<const float, 9>(m.direction, 9), L);
        float w[20] = {};
        PROJECT_POINTS(pts, 10, p.view.PerspectiveTransform, w, f.rect, p.view.DrawFrameOffset[0],
                       p.view.DrawFrameOffset[1], p.view.RotationCentre);
        // The tip is an index into the ten points, with its two barbs right after it and the
        // midpoint at 0. For tip 4 the window position is w[8], w[9] and the barbs are points 5
        // and 6.
        const auto arrow = [&](int tip) {
            p.canvas.line(f.x(w[0]), f.y(w[1]), f.x(w[2 * tip]), f.y(w[2 * tip + 1]));
            for (int barb = tip + 1; barb <= tip + 2; ++barb)
                p.canvas.line(f.x(w[2 * tip]), f.y(w[2 * tip + 1]), f.x(w[2 * barb]), f.y(w[2 * barb + 1]));
        };
        p.canvas.pen(RED, 2);
        arrow(1);
        p.canvas.pen(BLUE, 1);
        arrow(4);
        // The local z arrow appears on paper only and keeps the blue pen of the y arrow.
        if (p.paper) arrow(7);
    }
}

void draw_rigid_zones(const Frame& f)
{
    PerspectivePass& p = f.p;
    const ModelStore& s = p.store;
    p.canvas.pen(RED, 3);
    const int n = std::min<int>(s.counts.n_member, static_cast<int>(s.member_array.size()));
    for (int i = 0; i < n; ++i) {
        const MemberRecord& m = s.member_array[std::size_t(i)];
        if (m.state < 0 || !node_ok(s, m.i_node) || !node_ok(s, m.j_node)) continue;
        for (int end = 1; end <= 2; ++end) {
            // Entry 0 is the zone at node i and entry 1 the one at node j. The negated comparison
            // skips zero and negative lengths and also a NaN.
            const float length = m.rigid_zone[end - 1];
            if (!(length > 0.0f)) continue;
            // A fresh copy for each end, because MEMBER_END_SEGMENT may set its mode to 0 and the
            // loop counter must not change with it.
            int mode = end;
            float seg[6] = {};
            MEMBER_END_SEGMENT(mode, s.node(m.i_node), s.node(m.j_node), length, seg);
            // For coincident nodes nothing was written to seg; drawing it would mark the model's
            // origin.
            if (mode != 0) f.segment(seg);
        }
    }
}

// The frame layers in their order; on paper without the screen-only items.
void draw_frame(const Frame& f)
{
    // Later layers paint over earlier ones, so the order of the blocks decides what stays visible
    // where symbols share a node or member.
    PerspectivePass& p = f.p;
    if (p.view.ShowFigures == 0) return;
    const PerspectiveItemSet& items = p.view.PerspectiveItems;
    appkit::Canvas& c = p.canvas;
    if (items.structure) draw_members(f);
    for (int k = 0; k < 2; ++k) {
        if (!items.masses[std::size_t(k)]) continue;
        c.pen(BLACK, 1);
        // k is captured by value and picks which of the node's two masses is tested. Both use the
        // same radius, so a node with both masses shows one circle.
        circles_at(f, 5, [k](const NodeRecord& n) { return nonzero(n.mass[k]); });
    }
    if (!p.paper) {
        for (int k = 0; k < 3; ++k) {
            if (!items.sensors[std::size_t(k)]) continue;
            const ModelStore& s = p.store;
            const int n = std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size()));
            for (int i = 0; i < n; ++i) {
                const NodeRecord& node = s.node_array[std::size_t(i)];
                // The sensor word chooses the pen: 2 thin black, 3 thick red, any other nonzero
                // value thick black. The pen is therefore set per node and not once for the layer.
                const int word = node.sensor[k];
                if (node.state < 0 || word == 0) continue;
                if (word == 2) c.pen(BLACK, 1);
                else if (word == 3) c.pen(RED, 2);
                else c.pen(BLACK, 2);
                // The radius is left unscaled, as this block runs on screen only.
                circle(c, node_point(node), 5);
            }
        }
        for (int k = 0; k < 4; ++k) {
            if (!items.controllers[std::size_t(k)]) continue;
            c.pen(RED, 2);
            // Controllers are members of group 99 with an element below 1; stress_output then
            // holds the kind, counted from 1, so switch 0 shows those with value 1.
            members_where(f, [k](const MemberRecord& m) {
                return m.state != -1 && m.element < 1 && m.group == 99 && m.stress_output == k + 1;
            });
        }
        if (items.joint_solids) {
            c.pen(BLACK, 1);
            circles_at(f, 6, [](const NodeRecord& n) { return n.joint_display != 0; });
        }
    }
    if (items.boundaries) draw_supports(f);
    // Has no switch of its own here, because draw_loads tests the switch of each load case.
    draw_loads(f);
    if (items.principal_axes) draw_member_axes(f);
    if (items.floor_members) {
        c.pen(RED, 2);
        members_where(f, [](const MemberRecord& m) {
            int cls = 0;
            dyn::MEMBER_CODE_CLASS(m.code, cls);
            return m.state == 1 && cls == 2;
        });
    }
    if (items.same_displacement) {
        c.pen(YELLOW, 2);
        circles_at(f, 5, [](const NodeRecord& n) {
            return std::any_of(std::begin(n.fixity), std::end(n.fixity), [](int v) { return v < -10; });
        });
    }
    // Group 0 is refused even when the layer is on; otherwise every node whose rigid_group is 0
    // would be ringed.
    if (items.rigid_floor_on && items.rigid_floor_group != 0) {
        c.pen(RED, 1);
        const int group = items.rigid_floor_group;
        circles_at(f, 5, [group](const NodeRecord& n) { return n.rigid_group == group; });
    }
    if (items.rigid_zones) draw_rigid_zones(f);
}

// Adds the spans of lines first up to but not including last_exclusive, numbered from 1. Numbers
// outside the table add nothing, so a call with k - 1 and k yields one span or 0.
float sum_spans(const std::vector<GridLineRecord>& t, int first, int last_exclusive)
{
    float s = 0.0f;
    for (int k = first; k < last_exclusive; ++k)
        if (k >= 1 && std::size_t(k) <= t.size()) s += t[std::size_t(k - 1)].span;
    return s;
}

// A number outside the table gives an empty label, which Frame::segment takes as no label at all.
std::string_view label_of(const std::vector<GridLineRecord>& t, int k)
{
    return k >= 1 && std::size_t(k) <= t.size() ? field_text(t[std::size_t(k - 1)].label, 4) : std::string_view{};
}

// Positions of lines 1..n (at most the table's records) from an origin,
// each the one before plus the span (height) of the line before.
template <class Record, class Span>
std::vector<float> positions(const std::vector<Record>& t, int n, float origin, const Span& span)
{
    // From origin 0, spans of 6000, 8000 and 5000 give 0, 6000 and 14000; the last span is added
    // to x but never stored.
    std::vector<float> at;
    const int count = std::clamp<int>(n, 0, static_cast<int>(t.size()));
    float x = origin;
    for (int k = 0; k < count; ++k) {
        at.push_back(x);
        x += span(t[std::size_t(k)]);
    }
    return at;
}

void grid_rect(const Frame& f)
{
    const ModelStore& s = f.p.store;
    const ModelCounts& c = s.counts;
    const float x0 = c.grid_origin[0], y0 = c.grid_origin[1], z0 = c.grid_origin[2];
    const auto line_span = [](const GridLineRecord& r) { return r.span; };
    const std::vector<float> xs = positions(s.grid_x_lines, c.n_x_line, x0, line_span);
    const std::vector<float> ys = positions(s.grid_y_lines, c.n_y_line, y0, line_span);
    const std::vector<float> zs =
        positions(s.storey_table, c.n_level, z0, [](const StoreyRecord& level) { return level.height; });
    // The extents: the last line's position (the last span adds nothing).
    const float X = xs.empty() ? 0.0f : xs.back() - x0, Y = ys.empty() ? 0.0f : ys.back() - y0;
    const float Z = zs.empty() ? 0.0f : zs.back() - z0;
    // The label functions index the tables unchecked, which holds because positions returns no
    // more entries than its table has records.
    const auto x_label = [&s](std::size_t k) { return field_text(s.grid_x_lines[k].label, 4); };
    const auto y_label = [&s](std::size_t j) { return field_text(s.grid_y_lines[j].label, 4); };
    const auto level_label = [&s](std::size_t i) { return field_text(s.storey_table[i].level_label, 4); };
    // Labels claim places in drawing order: Y lines, then X lines, then levels. When they collide
    // at the origin the Y label stays and the later ones move.
    for (std::size_t j = 0; j < ys.size(); ++j) f.segment({x0, ys[j], z0, x0 + X, ys[j], z0}, y_label(j));
    for (std::size_t k = 0; k < xs.size(); ++k) f.segment({xs[k], y0, z0, xs[k], y0 + Y, z0}, x_label(k));
    // The reduced display: the plan grid at the base, one vertical at the origin, and for each
    // level a short labelled tick running 500 units in both x and y.
    if (f.p.view.GridLineDisplay == 1) {
        f.segment({x0, y0, z0, x0, y0, z0 + Z});
        for (std::size_t i = 0; i < zs.size(); ++i)
            f.segment({x0, y0, zs[i], x0 + 500, y0 + 500, zs[i]}, level_label(i));
        return;
    }
    for (std::size_t i = 0; i < zs.size(); ++i) f.segment({x0, y0, zs[i], x0 + X, y0, zs[i]}, level_label(i));
    // Verticals rise only in the two planes through the grid's origin, from the X lines at y0 and
    // the Y lines at x0, so the inside of the frame stays open.
    for (const float x : xs) f.segment({x, y0, z0, x, y0, z0 + Z});
    for (const float y : ys) f.segment({x0, y, z0, x0, y, z0 + Z});
    for (const float z : zs) f.segment({x0, y0, z, x0, y0 + Y, z});
}

void grid_polar(const Frame& f)
{
    const ModelStore& s = f.p.store;
    const ModelCounts& c = s.counts;
    const ZoneAxis ax = zone_axis(s, 0, 1), ay = zone_axis(s, 0, 2), az = zone_axis(s, 0, 3);
    const float ox = ax.offset, oy = ay.offset, oz = az.offset;
    // The inner radius is the Y axis offset where there is one, otherwise that axis's total.
    const float R = ay.offset != 0.0f ? ay.offset : ay.total;
    const float x0 = c.grid_origin[0], y0 = c.grid_origin[1], z0 = c.grid_origin[2];
    f.segment({ox, oy, oz, ox, oy + R, oz});
    float r = oy + R;
    for (int k = ay.first; k <= ay.last; ++k) {
        // The first line stands at the starting radius; each later one adds the span of the line
        // before it.
        if (k > ay.first) r += sum_spans(s.grid_y_lines, k - 1, k);
        f.segment({ox, r + y0, oz, ox + 200, r + y0, oz}, label_of(s.grid_y_lines, k));
    }
    // The X lines' spans are angles in degrees here. With y taken as minus the sine, -90 points
    // along +y, the side of the radial line above; a span of 30 leads to -60, turned towards +x.
    float t = -90.0f;
    const float r1 = oy + R + 200, r2 = oy + R + 400;
    for (int k = ax.first; k <= ax.last; ++k) {
        if (k > ax.first) t += sum_spans(s.grid_x_lines, k - 1, k);
        const float cs = std::cos(t * 0.017453292f), sn = std::sin(t * 0.017453292f);
        // Labelled at the outer end: the segment runs from there inwards.
        f.segment({ox + cs * r2, oy - sn * r2, oz, ox + cs * r1, oy - sn * r1, oz}, label_of(s.grid_x_lines, k));
    }
    const std::vector<float> zs =
        positions(s.storey_table, c.n_level, z0, [](const StoreyRecord& level) { return level.height; });
    // The vertical ends at the last level; without levels it shrinks to a point at z0.
    f.segment({x0, y0, z0, x0, y0, zs.empty() ? z0 : zs.back()});
    for (std::size_t i = 0; i < zs.size(); ++i)
        f.segment({x0, y0, zs[i], x0 + 500, y0, zs[i]}, field_text(s.storey_table[i].level_label, 4));
}

}  // namespace

void draw_perspective_grid(PerspectivePass& p)
{
    if (p.display.GridDefined == 0 || p.view.GridLineDisplay == 0) return;
    int zone = 0, kind = 0;
    // The kind found for the shown plane decides the grid: 1 and 2 draw none, 3 the polar one, and
    // any other value, including the initial 0, the rectangular one.
    GetDisplayedLine(p.store.grid_zone_table, 1, p.view.PlaneIndex, zone, kind);
    if (kind == 1 || kind == 2) return;
    // The grid builds the transform itself, so it does not depend on draw_perspective_scene having
    // run before it.
    PERSPECTIVE_SETUP(p.view.ViewTarget, p.display.ViewEye, p.view.PerspectiveScale, p.view.PerspectiveTransform,
                      p.view.ViewAngles);
    // Lives for one drawing of the grid, so labels keep clear of each other within it and start
    // afresh the next time. It is declared before the Frame that points to it.
    std::vector<ui::Rect> labels;
    const Frame f{p, DrawRect{0, p.width, 0, p.height}, &labels};
    p.canvas.pen(GRID_GREY, 1);
    if (kind == 3) grid_polar(f);
    else grid_rect(f);
}

// The order matters: members are marked, the transform is built, the nodes are projected with it,
// and only then do the layers read marks and window positions.
void draw_perspective_scene(PerspectivePass& p)
{
    ModelStore& s = p.store;
    ModelView& v = p.view;
    const DisplaySettings& d = p.display;
    mark_members(s, v, d, p.linked);
    PERSPECTIVE_SETUP(v.ViewTarget, d.ViewEye, v.PerspectiveScale, v.PerspectiveTransform, v.ViewAngles);
    // No label list is given, as the segments of the scene carry no labels.
    const Frame f{p, DrawRect{0, p.width, 0, p.height}};
    PROJECT_NODES(s.node_array, s.counts.n_node, v.PerspectiveTransform, f.rect, v.DrawFrameOffset[0],
                  v.DrawFrameOffset[1], s.member_array, s.counts.n_member, v.RotationCentre);
    // Moves the stored node positions to paper once, before any layer reads them: with ratio 4 and
    // left 100, x 50 becomes 300. On screen they stay as projected while segments still go through
    // Frame::x, so nodes and segments meet only if the screen pass has ratio 1 and left and top 0.
    if (p.paper) {
        const int n = std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size()));
        for (int i = 0; i < n; ++i) {
            NodeRecord& node = s.node_array[std::size_t(i)];
            node.window_x = p.ratio * node.window_x + float(p.left);
            node.window_y = p.ratio * node.window_y + float(p.top);
        }
    }
    draw_frame(f);
}

}  // namespace mw::parts
