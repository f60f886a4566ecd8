// appkit/logic/structure_drawing.cpp, namespace appkit
#include "appkit/logic/structure_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/force_diagrams.h"
#include "display/graph_scale.h"
#include "display/member_axes.h"

namespace appkit {
namespace {

constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour YELLOW = ui::rgb(255, 255, 0);
constexpr ui::Colour GREEN = ui::rgb(0, 255, 0);
constexpr ui::Colour BLUE = ui::rgb(0, 0, 255);

// A circle mark: centre and radius truncated separately.
void circle(Canvas& c, float x, float y, float r)
{
    // The sign of r is dropped, so a negative value still gives a circle with its corners in
    // order. Truncating before the box is built keeps the circle symmetric about its pixel centre:
    // x 10.9 with r 5.9 spans 5 to 15, not 5 to 16.
    const int xi = int(x), yi = int(y), ri = std::abs(int(r));
    c.ellipse(xi - ri, yi - ri, xi + ri, yi + ri);
}

// A member's projected end points, kept as floats so that callers can interpolate along the member
// and truncate only when they draw. While ok is false the coordinates are meaningless and nothing
// may be drawn from them.
struct Ends {
    bool ok = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Looks up the two end nodes of 1-based member m in xy, which holds two floats per node. A bad
// member number, a node number below 1 or a node beyond xy gives ok = false, so callers may pass
// an unchecked member.
Ends member_ends(const dyn::disp::DisplayModel& model, std::span<const float> xy, int m)
{
    Ends e;
    if (m < 1 || m > int(model.member_nodes.cols())) return e;
    const int i = model.member_nodes(1, m), j = model.member_nodes(2, m);
    // Testing the larger node number covers both ends: node 3 uses indices 4 and 5, so xy needs at
    // least 6 floats.
    if (i < 1 || j < 1 || 2 * std::size_t(std::max(i, j)) > xy.size()) return e;
    e = {true, xy[2 * std::size_t(i - 1)], xy[2 * std::size_t(i - 1) + 1], xy[2 * std::size_t(j - 1)],
         xy[2 * std::size_t(j - 1) + 1]};
    return e;
}

void member_line(Canvas& c, const Ends& e)
{
    if (e.ok) c.line(int(e.x1), int(e.y1), int(e.x2), int(e.y2));
}

// The element of a frame member with its layout kind and capacities.
struct ElementOf {
    // Kind 0 marks a member without a usable element; member_values then returns no values, and
    // the hinge and result drawings skip the member. The spans are views that own nothing, so an
    // ElementOf must not outlive the storage behind them.
    int e = 0, kind = 0, moment_difference = 0;
    std::span<const float> np, mpy, mpz;
};

// Follows member to element, both 1-based, and returns the empty default when either number is out
// of range.
ElementOf element_of(const dyn::disp::DisplayModel& model, int m)
{
    ElementOf out;
    if (m < 1 || m > int(model.member_element.size())) return out;
    const int e = model.member_element(std::size_t(m));
    if (e < 1 || e > int(model.element_layout_kind.size()) || e > int(model.element_np.cols())) return out;
    out.e = e;
    out.kind = model.element_layout_kind(std::size_t(e));
    // Springs, isolators and dampers (class 2) report values, not moments
    // whose differences are shears.
    out.moment_difference = e <= int(model.element_class.size()) && model.element_class(std::size_t(e)) == 1;
    out.np = model.element_np.col(std::size_t(e)).span();
    out.mpy = model.element_mpy.col(std::size_t(e)).span();
    out.mpz = model.element_mpz.col(std::size_t(e)).span();
    return out;
}

// The values of display code `code` at a member's value positions: two for
// layout kinds 1 and 2, three for 3 and 4.
int member_values(const StructureScene& s, const ElementOf& el, int code, int m, float v[3])
{
    // Only the entries counted by the return value are set here, so callers clear v first and loop
    // up to the count. A layout kind outside 1..4 writes nothing and returns 0.
    const DisplaySnapshot& d = s.step;
    const float q = 1.0f;
    if (el.kind == 1 || el.kind == 2) {
        dyn::disp::MEMBER_RATIO_PAIR(code, el.kind, v[0], v[1], q, m, d.axial, d.my, d.mz, d.ratio, el.np, el.mpy,
                                el.mpz);
        return 2;
    }
    if (el.kind == 3 || el.kind == 4) {
        dyn::disp::MEMBER_RATIO_TRIPLE(code, el.kind, v[0], v[1], v[2], q, m, d.axial, d.my, d.mz, d.ratio, el.np,
                                  el.mpy, el.mpz);
        return 3;
    }
    return 0;
}

// Frame members are numbered 1 to this count. Taking the smaller of the two sizes lets the drawing
// loops read member_nodes even when it has fewer columns than the model's member count.
int frame_member_count(const dyn::disp::DisplayModel& model)
{
    return std::min<int>(model.member_count, int(model.member_nodes.cols()));
}

// The per-node vectors and magnification of the displacement kind; only the
// displacements are ever filled.
dyn::disp::NodeVectorSets node_vectors(const StructureScene& s)
{
    dyn::disp::NodeVectorSets v;
    if (s.step.node_on) v.v1 = s.step.node;
    return v;
}

float kind_magnification(const StructureScene& s)
{
    // The magnifications are stored in reverse order of the kind: kind 0 takes entry 2, kind 1
    // entry 1, and every other kind entry 0.
    const int k = s.settings.displacement_kind;
    return k == 0 ? s.program_magnifications[2] : (k == 1 ? s.program_magnifications[1] : s.program_magnifications[0]);
}

}  // namespace

// The group filter for frame members. Group display 0 passes all of them, 1 passes those whose
// group flag is 1, and any other value passes none. Control devices are numbered above
// member_count, so they fail here and are drawn without this test.
bool member_considered(const dyn::disp::DisplayModel& model, const PresentationSettings& s, int member)
{
    if (member < 1 || member > model.member_count) return false;
    if (s.group_display == 0) return true;
    if (s.group_display != 1 || member > int(model.member_group.size())) return false;
    const int g = model.member_group(std::size_t(member));
    // Groups count from 1 but the flags from 0: a member of group 3 reads group_visible[2]. A
    // group number without a flag counts as hidden.
    return g >= 1 && g <= int(s.group_visible.size()) && s.group_visible[std::size_t(g - 1)] == 1;
}

// Projects the nodes to window coordinates, two floats per node, for the drawing calls that take
// xy. If the coordinates don't have three rows the result keeps its size but is all zeros.
std::vector<float> project_step_nodes(const StructureScene& s)
{
    const dyn::disp::DisplayModel& model = s.model;
    const int n = std::min<int>(model.node_count, int(model.node_xyz.cols()));
    std::vector<float> xy(2 * std::size_t(std::max(0, n)), 0.0f);
    if (n <= 0 || model.node_xyz.rows() != 3) return xy;
    // The node coordinates are read as one flat run of x, y, z triples, which is why the three-row
    // check has to come first.
    std::span<const float> nodes(model.node_xyz.data(), 3 * std::size_t(n));
    const dyn::disp::DrawRect rect{0, s.width, 0, s.height};
    // Nodes are displaced only for displacement kind 0, after the first step, and when the step
    // holds a full vector for all n nodes. In every other case the undeformed shape is projected.
    const bool moved = s.settings.displacement_kind == 0 && s.step.drawn_step > 0 &&
                       s.step.node.size() >= 3 * std::size_t(n);
    if (moved)
        dyn::disp::PROJECT_DISPLACED_NODES(n, nodes, s.step.node, s.program_magnifications[2],
                                      s.settings.displacement_direction, s.view.transform, s.view.origin, rect,
                                      0.0f, 0.0f, xy);
    else
        dyn::disp::PROJECT_NODES_RECT(n, nodes, s.view.transform, s.view.origin, rect, 0.0f, 0.0f, xy);
    return xy;
}

void FillStructureBackground(Canvas& c, const StructureScene& s)
{
    // This near-black is kept when colouring is off, and also for a displacement kind outside
    // 0..4.
    ui::Colour colour = ui::rgb(20, 20, 22);
    if (s.settings.colouring != 0) {
        switch (s.settings.displacement_kind) {
        case 0:
        case 4: colour = ui::rgb(10, 30, 120); break;
        case 1: colour = ui::rgb(10, 30, 140); break;
        case 2: colour = ui::rgb(10, 30, 160); break;
        case 3: colour = ui::rgb(10, 30, 180); break;
        default: break;
        }
    }
    c.fill(0, 0, s.width, s.height, colour);
}

namespace {

// Steps 2 and 3 of both member drawings: mass marks and control devices.
void draw_marks_and_devices(Canvas& c, const StructureScene& s, std::span<const float> xy)
{
    if (s.settings.mass_marks != 0) {
        c.pen(YELLOW, 1);
        // The flags run over nodes from 0, so flag k belongs to the point at xy[2k] and xy[2k +
        // 1]. The loop ends at whichever of the two arrays runs out first.
        for (std::size_t k = 0; k < s.mass_flags.size() && 2 * k + 1 < xy.size(); ++k)
            if (s.mass_flags[k] != 0) circle(c, xy[2 * k], xy[2 * k + 1], 5.0f);
    }
    c.pen(RED, 1);
    // Devices take the member numbers after the frame members, up to display_member_count. They
    // are drawn whatever the group filter says.
    const int last = std::min<int>(s.model.display_member_count, int(s.model.member_nodes.cols()));
    for (int m = s.model.member_count + 1; m <= last; ++m) member_line(c, member_ends(s.model, xy, m));
}

}  // namespace

// The order sets what lies on top: marks and devices first, then members, supports and axes. The
// xy passed in must come from the same scene, or the lines won't meet the axes that DrawMemberAxes
// projects itself.
void DrawFrameMembers(Canvas& c, const StructureScene& s, std::span<const float> xy)
{
    draw_marks_and_devices(c, s, xy);
    // The pen has to be set again here because the devices leave it red.
    c.pen(MEMBER_BLUE, 1);
    for (int m = 1; m <= frame_member_count(s.model); ++m)
        if (member_considered(s.model, s.settings, m)) member_line(c, member_ends(s.model, xy, m));
    if (s.settings.support_marks == 1) DrawSupports(c, s, xy);
    // DrawMemberAxes takes a 0-based index and adds 1 itself, so this loop starts at 0 unlike the
    // others.
    if (s.settings.member_axes != 0)
        for (int m = 0; m < frame_member_count(s.model); ++m) DrawMemberAxes(c, s, m);
}

// Draws a symbol at each supported node: 1 a square, 2 a triangle, 3 a triangle with one bar, 4 a
// triangle with two bars, 5 a yellow circle. Other codes leave the node unmarked.
void DrawSupports(Canvas& c, const StructureScene& s, std::span<const float> xy)
{
    const int n = std::min<int>(s.model.node_count, int(s.model.node_support_kind.size()));
    for (int k = 1; k <= n && 2 * std::size_t(k) <= xy.size(); ++k) {
        const int code = s.model.node_support_kind(std::size_t(k));
        if (code < 1 || code > 5) continue;
        const int x = int(xy[2 * std::size_t(k - 1)]), y = int(xy[2 * std::size_t(k - 1) + 1]);
        if (code == 5) {
            c.pen(YELLOW, 2);
            circle(c, float(x), float(y), 5.0f);
            continue;
        }
        c.pen(RED, 2);
        if (code == 1) {
            c.line(x - 5, y - 5, x + 5, y - 5);
            c.line(x + 5, y - 5, x + 5, y + 5);
            c.line(x + 5, y + 5, x - 5, y + 5);
            c.line(x - 5, y + 5, x - 5, y - 5);
            continue;
        }
        c.line(x, y - 5, x - 5, y + 5);
        c.line(x - 5, y + 5, x + 5, y + 5);
        c.line(x + 5, y + 5, x, y - 5);
        // The bars build up: code 3 gets the one at y + 8, and code 4 gets that one and another at
        // y + 11.
        if (code >= 3) c.line(x - 5, y + 8, x + 5, y + 8);
        if (code == 4) c.line(x - 5, y + 11, x + 5, y + 11);
    }
}

// Draws the three local axes of the member with 0-based index i as arrows in red, blue and green.
// They are built from the model's node coordinates, so they stay on the undeformed position even
// when the frame is drawn displaced.
void DrawMemberAxes(Canvas& c, const StructureScene& s, int i)
{
    const dyn::disp::DisplayModel& model = s.model;
    const int m = i + 1;
    if (m < 1 || m > int(model.member_nodes.cols()) || m > int(model.member_axis_matrix.cols()) ||
        model.member_axis_matrix.rows() != 9 || model.node_xyz.rows() != 3)
        return;
    // Ten points of three coordinates: one shared origin, then a tip and two barb ends for each
    // axis.
    std::array<float, 30> arrows{};
    const float g = 10.0f * s.magnifications.arrow;
    dyn::disp::MEMBER_AXIS_ARROWS(model.member_nodes(1, m), model.member_nodes(2, m), model.node_xyz, arrows, m,
                             model.member_axis_matrix, g);
    std::array<float, 20> p{};
    dyn::disp::PROJECT_NODES_RECT(10, arrows, s.view.transform, s.view.origin, {0, s.width, 0, s.height}, 0.0f, 0.0f, p);
    // Point k (1..10) of the arrows at p[2 (k - 1)].
    const auto seg = [&](int a, int b) {
        c.line(int(p[2 * std::size_t(a - 1)]), int(p[2 * std::size_t(a - 1) + 1]), int(p[2 * std::size_t(b - 1)]),
               int(p[2 * std::size_t(b - 1) + 1]));
    };
    const ui::Colour colours[3] = {RED, BLUE, GREEN};
    for (int axis = 0; axis < 3; ++axis) {
        // The tips are points 2, 5 and 8, each followed by its two barb ends. For the second axis
        // the segments are 1-5, 5-6 and 5-7.
        const int tip = 2 + 3 * axis;
        c.pen(colours[axis], 1);
        seg(1, tip);
        seg(tip, tip + 1);
        seg(tip, tip + 2);
    }
}

// Gives the same layout as project_step_nodes, including the zeros for unusable coordinates, but
// ignores the step and the displacement settings.
std::vector<float> project_undeformed_nodes(const StructureScene& s)
{
    const dyn::disp::DisplayModel& model = s.model;
    const int n = std::min<int>(model.node_count, int(model.node_xyz.cols()));
    std::vector<float> xy(2 * std::size_t(std::max(0, n)), 0.0f);
    if (n <= 0 || model.node_xyz.rows() != 3) return xy;
    dyn::disp::PROJECT_NODES_RECT(n, std::span<const float>(model.node_xyz.data(), 3 * std::size_t(n)), s.view.transform,
                             s.view.origin, {0, s.width, 0, s.height}, 0.0f, 0.0f, xy);
    return xy;
}

void DrawPlainFrame(Canvas& c, const StructureScene& s, std::span<const float> xy)
{
    c.pen(WHITE, 1);
    const int last = std::min<int>(s.model.display_member_count, int(s.model.member_nodes.cols()));
    for (int m = 1; m <= last; ++m) {
        // Devices follow the frame members without a gap, so one pen change is enough. With 10
        // frame members and 12 in all, 1 to 10 are white and 11 and 12 red. No group filter
        // applies.
        if (m == s.model.member_count + 1) c.pen(RED, 1);
        member_line(c, member_ends(s.model, xy, m));
    }
}

void PaintStructureWindowBuffered(Canvas& c, const StructureScene& s)
{
    FillStructureBackground(c, s);
    DrawPlainFrame(c, s, project_undeformed_nodes(s));
}

// Redraws the visible frame in one colour and then the picked node or member in red, last, so that
// it lies on top. The background is not filled here.
void DrawPickedMember(Canvas& c, const StructureScene& s, std::span<const float> xy, int member, int node,
                      bool node_wanted)
{
    c.pen(s.settings.colouring != 0 ? WHITE : MEMBER_BLUE, 1);
    // Unlike member_considered, this applies the group flags for any group display other than 0,
    // not only for 1.
    const auto visible = [&s](int m) {
        if (s.settings.group_display == 0) return true;
        if (m > int(s.model.member_group.size())) return false;
        const int g = s.model.member_group(std::size_t(m));
        return g >= 1 && g <= int(s.settings.group_visible.size()) && s.settings.group_visible[std::size_t(g - 1)] == 1;
    };
    for (int m = 1; m <= frame_member_count(s.model); ++m)
        if (visible(m)) member_line(c, member_ends(s.model, xy, m));
    c.pen(RED, 2);
    if (node_wanted) {
        if (node >= 1 && 2 * std::size_t(node) <= xy.size())
            circle(c, xy[2 * std::size_t(node - 1)], xy[2 * std::size_t(node - 1) + 1], 5.0f);
    } else {
        // The picked member skips the group filter, so it shows even when its group is hidden. A
        // number out of range draws nothing, because member_ends reports it as not ok.
        member_line(c, member_ends(s.model, xy, member));
    }
}

// Colours each member by its results: colouring 1 uses a scale of axial force against capacity,
// colouring 2 compares the member's values with two levels, and any other value keeps the plain
// blue.
void DrawColouredMembers(Canvas& c, const StructureScene& s, std::span<const float> xy)
{
    draw_marks_and_devices(c, s, xy);
    for (int m = 1; m <= frame_member_count(s.model); ++m) {
        if (!member_considered(s.model, s.settings, m)) continue;
        const ElementOf el = element_of(s.model, m);
        ui::Colour pen = COLOURED_MEMBER_BLUE;
        if (s.settings.colouring == 1) {
            // Layout kinds 2 and 4 use the second axial capacity and the others the first. A
            // missing entry is passed on as 0.
            const int p = (el.kind == 2 || el.kind == 4) ? 2 : 1;
            const float np = el.np.size() >= std::size_t(p) ? el.np[std::size_t(p - 1)] : 0.0f;
            int k = 50;
            dyn::disp::RATIO_TO_PERCENT(k, m - 1, s.step.axial, p, np);
            pen = ui::scale_colour(k);
        } else if (s.settings.colouring == 2) {
            float v[3] = {0, 0, 0};
            const int count = member_values(s, el, 3, m, v);
            // White needs every value at or below level_low, while red needs just one at or above
            // level_high. With levels 0.5 and 1.0, the values 0.3 and 0.4 give white, 0.3 and 0.7
            // stay blue, and 0.3 and 1.2 give red. With no values at all, low stays true and the
            // member is white.
            bool low = true, high = false;
            for (int k = 0; k < count; ++k) {
                low = low && s.settings.level_low >= v[k];
                high = high || v[k] >= s.settings.level_high;
            }
            if (low) pen = WHITE;
            // Tested after low, so red wins when both conditions hold.
            if (high) pen = RED;
        }
        c.pen(pen, 1);
        member_line(c, member_ends(s.model, xy, m));
    }
}

// Draws a short line at each section position whose state code calls for a mark. Callers draw this
// after the members, with the same xy, so that the marks lie on them.
void DrawHingeMarks(Canvas& c, const StructureScene& s, std::span<const float> xy)
{
    for (int m = 1; m <= frame_member_count(s.model); ++m) {
        if (!member_considered(s.model, s.settings, m)) continue;
        const ElementOf el = element_of(s.model, m);
        const Ends e = member_ends(s.model, xy, m);
        // The kind must be within 1..4 before it is used as an index into SECTION_POSITION_COUNT.
        if (!e.ok || el.kind < 1 || el.kind > 4) continue;
        for (int mark = 0; mark < dyn::disp::SECTION_POSITION_COUNT[el.kind]; ++mark) {
            // Each member owns five consecutive state codes, whatever its number of positions:
            // member 3, mark 1 is at index 11. A position beyond the stored states reads as 0 and
            // gets no mark.
            const std::size_t at = 5 * std::size_t(m - 1) + std::size_t(mark);
            const int code = at < s.step.state.size() ? s.step.state[at] : 0;
            switch (code) {
            case 1:
            case 11: c.pen(YELLOW, 2); break;
            case 2:
            case 12: c.pen(RED, 2); break;
            case 3:
            case 13: c.pen(RED, 3); break;
            // This continue acts on the loop over the marks, so an unlisted code skips the drawing
            // below.
            default: continue;
            }
            float ax = 0, ay = 0, bx = 0, by = 0;
            dyn::disp::MEMBER_MARK_POINTS(mark, el.kind, e.x1, e.y1, e.x2, e.y2, ax, ay, bx, by);
            c.line(int(ax), int(ay), int(bx), int(by));
        }
    }
}

namespace {

// Draws one member's results as circles along its projected line, with the radius proportional to
// the value. The graph kind selects the value code, the colour and the number of circles.
void draw_circles(Canvas& c, const StructureScene& s, int m, const ElementOf& el, const Ends& e)
{
    const int kind = s.settings.graph_kind;
    const float scale = s.magnifications.circle;
    // The position f runs from 0 at the first end to 1 at the second: with x from 100 to 200, a
    // pair lands at 130 and 170.
    auto at = [&](float f, float r) { circle(c, e.x1 + f * (e.x2 - e.x1), e.y1 + f * (e.y2 - e.y1), r); };
    float v[3] = {0, 0, 0};
    int count = 0;
    if (kind == 2) {
        count = member_values(s, el, 0, m, v);
        if (count == 0) return;
        // Pair: the sign of the first value, the radius of the second;
        // triple: both from the middle value.
        const float sign = count == 2 ? v[0] : v[1], r = v[1];
        c.pen(sign >= 0.0f ? GRAPH_CIRCLE_BLUE : RED, 1);
        at(0.5f, r * scale);
        return;
    }
    if (kind == 1) count = member_values(s, el, 3, m, v);
    if (kind == 3 || kind == 4 || kind == 8 || kind == 9) {
        count = member_values(s, el, (kind == 3 || kind == 8) ? 1 : 2, m, v);
        // Members whose values are not moments have no shear to derive, so kinds 3 and 4 shrink
        // their circles to radius 0. Kinds 8 and 9 show the same codes unchanged.
        if ((kind == 3 || kind == 4) && el.moment_difference != 1) std::fill(v, v + 3, 0.0f);
    }
    static constexpr float PAIR[2] = {0.3f, 0.7f}, TRIPLE[3] = {0.2f, 0.5f, 0.8f};
    for (int k = 0; k < count; ++k) {
        // In kind 1 a value below 1 is white and one of 1 or more is red; the other kinds that
        // reach this loop are always red.
        c.pen(kind == 1 && v[k] < 1.0f ? WHITE : RED, 1);
        at(count == 2 ? PAIR[k] : TRIPLE[k], v[k] * scale);
    }
}

// The polyline through projected points first..last (1-based), 2 floats each.
void diagram(Canvas& c, std::span<const float> p, int first, int last)
{
    // Each pass joins point k to the next one, so points 1 to 5 give four segments, and last
    // itself must be a valid point.
    for (int k = first; k < last; ++k)
        c.line(int(p[2 * std::size_t(k - 1)]), int(p[2 * std::size_t(k - 1) + 1]), int(p[2 * std::size_t(k)]),
               int(p[2 * std::size_t(k) + 1]));
}

// Draws one member's moment diagram (kinds 5 to 7) or shear diagram (10 to 12). The geometry
// routines supply base points and offsets in space, which are then projected together and drawn as
// polylines. The caller must have checked the member's ends and layout kind, since the node
// numbers are read here without a test.
void draw_diagrams(Canvas& c, const StructureScene& s, int m, const ElementOf& el)
{
    const dyn::disp::DisplayModel& model = s.model;
    const int kind = s.settings.graph_kind;
    const bool moments = kind >= 5 && kind <= 7;
    const int i = model.member_nodes(1, m), j = model.member_nodes(2, m);
    // Sized for the larger case, the shear diagram with 12 points of three coordinates; moments
    // fill only 10.
    std::array<float, 36> offsets{}, base{};
    // A diagram is drawn only if its flag comes back as 1. In a moment graph, a member whose
    // element has no moment differences skips the geometry call, so both flags stay 0 and nothing
    // appears.
    std::array<std::int32_t, 2> exceed{0, 0};
    const dyn::disp::NodeVectorSets vectors = node_vectors(s);
    const float f = kind_magnification(s);
    const int set = s.settings.displacement_kind;
    const int points = moments ? 10 : 12;
    int sign_z = 0, sign_y = 0;
    if (moments) {
        c.pen(RED, 1);
        if (el.moment_difference == 1)
            dyn::disp::MOMENT_DIAGRAM_GEOMETRY(el.kind, i, j, model.node_xyz, offsets, base, m, s.step.my, s.step.mz,
                                          model.member_axis_matrix, set, f, vectors, exceed,
                                          s.settings.stress_limit, s.settings.displacement_direction);
    } else {
        // Members without clear lengths pass 0 for both ends.
        const bool lengths = m <= int(model.member_clear_length.cols());
        const float l1 = lengths ? model.member_clear_length(1, m) : 0.0f;
        const float l2 = lengths ? model.member_clear_length(2, m) : 0.0f;
        // Shears come from differences of end moments for ordinary elements. For the others the
        // stored values are already what is to be plotted.
        if (el.moment_difference == 1)
            dyn::disp::SHEAR_DIAGRAM_FROM_MOMENTS(el.kind, i, j, model.node_xyz, offsets, base, m, s.step.my, s.step.mz,
                                             model.member_axis_matrix, set, f, vectors, exceed,
                                             s.settings.stress_limit, s.settings.displacement_direction, l1, l2,
                                             sign_z, sign_y);
        else
            dyn::disp::SHEAR_DIAGRAM_FROM_VALUES(el.kind, i, j, model.node_xyz, offsets, base, m, s.step.my, s.step.mz,
                                            model.member_axis_matrix, set, f, vectors, exceed,
                                            s.settings.stress_limit, s.settings.displacement_direction, l1, l2,
                                            sign_z, sign_y);
    }
    std::array<float, 24> projected{};
    const float factor = moments ? 0.01f * s.magnifications.moment : 0.1f * s.magnifications.shear;
    dyn::disp::PROJECT_STRESS_DIAGRAM(points, std::span<const float>(base.data(), 3 * std::size_t(points)),
                                 std::span<const float>(offsets.data(), 3 * std::size_t(points)), factor,
                                 s.view.transform, s.view.origin, {0, s.width, 0, s.height}, 0.0f, 0.0f,
                                 projected);
    // The points hold two diagrams one after the other: 1-5 and 6-10 for moments, 1-6 and 7-12 for
    // shears.
    const int half = points / 2;
    // 5 and 10 draw both diagrams, 6 and 11 the second, 7 and 12 the first.
    const bool first = kind == 5 || kind == 7 || kind == 10 || kind == 12;
    const bool second = kind == 5 || kind == 6 || kind == 10 || kind == 11;
    if (first && exceed[0] == 1) {
        // Moments are always green, while shears are blue or green by their sign flag. The first
        // diagram pairs exceed[0] with sign_y, and the second pairs exceed[1] with sign_z.
        c.pen(moments ? GREEN : (sign_y == 0 ? BLUE : GREEN), 1);
        diagram(c, projected, 1, half);
    }
    if (second && exceed[1] == 1) {
        c.pen(moments ? GREEN : (sign_z == 0 ? BLUE : GREEN), 1);
        diagram(c, projected, half + 1, points);
    }
}

}  // namespace

// Adds the results of the drawn step over the members: circles or diagrams for each considered
// member, then the force arrows. Nothing is drawn before the first step.
void DrawMemberResults(Canvas& c, const StructureScene& s, std::span<const float> xy)
{
    if (s.step.drawn_step <= 0) return;
    const int kind = s.settings.graph_kind;
    // Graph kind 0 skips the whole member loop but still lets the arrows below be drawn.
    for (int m = 1; m <= frame_member_count(s.model) && kind != 0; ++m) {
        if (!member_considered(s.model, s.settings, m)) continue;
        const ElementOf el = element_of(s.model, m);
        const Ends e = member_ends(s.model, xy, m);
        if (!e.ok || el.kind < 1 || el.kind > 4) continue;
        if ((kind >= 1 && kind <= 4) || kind == 8 || kind == 9) draw_circles(c, s, m, el, e);
        else if (kind >= 5 && kind <= 7) draw_diagrams(c, s, m, el);
        else if (kind >= 10 && kind <= 12) draw_diagrams(c, s, m, el);
    }
    if (s.settings.arrows == 1) {
        c.pen(s.settings.colouring != 0 ? YELLOW : RED, 1);
        for (int a = 0; a < s.model.node_count; ++a)
            for (int t = 0; t < 3; ++t) DrawNodeForceArrow(c, s, a, t);
    }
}

// Draws the force on 0-based node a along axis t (0..2) as an arrow with its head at the node.
// Missing or zero forces give no arrow.
void DrawNodeForceArrow(Canvas& c, const StructureScene& s, int a, int t)
{
    const std::size_t at = 3 * std::size_t(a) + std::size_t(t);
    if (a < 0 || t < 0 || t > 2 || !s.step.force_on || at >= s.step.force.size()) return;
    if (a >= s.model.node_count || a >= int(s.model.node_xyz.cols())) return;
    const float v = s.step.force[at];
    if (v == 0.0f) return;
    // The length keeps the sign of the force, so a negative one puts the tail on the other side
    // and turns the arrow round.
    const float length = v * 10.0f * s.magnifications.arrow;
    dyn::disp::Point3 moved{};
    // The arrow has to follow the node when the frame is drawn displaced; otherwise the shift
    // stays zero.
    if (s.settings.displacement_kind == 0 && s.step.node_on)
        dyn::disp::DISP_BY_DIRECTION(s.program_magnifications[2], s.settings.displacement_direction, s.step.node,
                                moved, a, s.model.node_count, 0);
    dyn::disp::Point3 p0{};
    for (int d = 0; d < 3; ++d) p0[std::size_t(d)] = s.model.node_xyz(std::size_t(d + 1), std::size_t(a + 1)) + moved[std::size_t(d)];
    dyn::disp::Point3 e{}, z{0, 0, 1}, x{1, 0, 0};
    e[std::size_t(t)] = 1.0f;
    // Four points: the head at the node, the tail five lengths back and two barb ends one length
    // back. For t = 0, a force of 2 and an arrow magnification of 1, the length is 20, so the tail
    // is at x - 100 and the barbs at x - 20, z ± 20.
    std::array<float, 12> quad{};
    for (int d = 0; d < 3; ++d) {
        const std::size_t k = std::size_t(d);
        quad[k] = p0[k];
        quad[3 + k] = p0[k] - 5.0f * length * e[k];
        // The barbs must spread across the arrow's own axis: along z for the first two axes, and
        // along x for the third, where z is the arrow itself.
        if (t < 2) {
            quad[6 + k] = p0[k] - length * e[k] - length * z[k];
            quad[9 + k] = p0[k] - length * e[k] + length * z[k];
        } else {
            quad[6 + k] = p0[k] - length * z[k] - length * x[k];
            quad[9 + k] = p0[k] - length * z[k] + length * x[k];
        }
    }
    std::array<float, 8> xy{};
    dyn::disp::PROJECT_QUAD(quad, s.view.transform, s.view.origin, {0, s.width, 0, s.height}, 0.0f, 0.0f, xy);
    // All three lines start at the head: one to the tail and one to each barb end.
    for (int k = 1; k <= 3; ++k) c.line(int(xy[0]), int(xy[1]), int(xy[2 * std::size_t(k)]), int(xy[2 * std::size_t(k) + 1]));
}

// Paints the complete wireframe view. The background must come first because it covers the window,
// and the time label comes last so that nothing hides it.
void DrawStructureWireframe(Canvas& c, const StructureScene& s)
{
    FillStructureBackground(c, s);
    // Projected once and shared by the members, hinge marks and results, so that they all line up
    // on the same displaced or undeformed shape.
    const std::vector<float> xy = project_step_nodes(s);
    if (s.settings.colouring == 0) DrawFrameMembers(c, s, xy);
    else DrawColouredMembers(c, s, xy);
    if (s.settings.plastic_hinges == 1) DrawHingeMarks(c, s, xy);
    if (s.settings.graph_kind != 0 || s.settings.arrows != 0) DrawMemberResults(c, s, xy);
    char text[64];
    std::snprintf(text, sizeof text, "Time : %8.3f sec.", s.step.analysis_time);
    c.text(10, 10, text, ui::Font{}, ui::rgb(0, 0, 0), WHITE, true);
}

}  // namespace appkit
