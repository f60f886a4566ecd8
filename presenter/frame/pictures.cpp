// presenter/frame/pictures.cpp
#include "presenter/frame/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "display/force_diagrams.h"
#include "display/graph_scale.h"
#include "platform/num/array.h"
#include "platform/num/convert.h"

namespace dynview {

namespace {

using appkit::Canvas;

// A projected point as a pixel: a node or a response of any size (a
// damaged file's 1e30 times the magnification) stays within the integers.
int px(double v) { return num::pixel_int32(v); }

// Selects a pen only when it differs from the one the loop selected last:
// a device context makes a new pen object on every selection, which would
// cost more than the line itself on a frame of thousands of members.
class PenMemo {
public:
    explicit PenMemo(Canvas& c) : c_(c) {}
    void use(ui::Colour colour, int width)
    {
        // set_ is needed because the first request could equal the initial colour 0 and width 0.
        // The memo knows only the selections made through it: a direct c.pen between two calls of
        // use would leave it believing in a pen that is no longer selected.
        if (set_ && colour == colour_ && width == width_) return;
        c_.pen(colour, width);
        set_ = true, colour_ = colour, width_ = width;
    }

private:
    Canvas& c_;
    bool set_ = false;
    ui::Colour colour_ = 0;
    int width_ = 0;
};

// A negative number becomes 0 instead of wrapping to a huge index. The result is then a valid
// first index, so z does not mark bad input by itself; where that matters the sign has to be
// tested before.
std::size_t z(int v) { return v > 0 ? static_cast<std::size_t>(v) : 0; }

// A pen as a plain value: a layer can weigh several choices and select the final one through use
// or PenMemo.
struct PenChoice {
    ui::Colour colour;
    int width;
};

// The print pens of the page: the black pens A to E by the member and
// other line widths, the coloured pens by the other line width; a layer
// that offers two takes the black one unless the page prints in colour.
PenChoice black_a(const FrameScene& s) { return {ui::rgb(0, 0, 0), s.members_line_width + 1}; }
PenChoice black_c(const FrameScene& s) { return {ui::rgb(0, 0, 0), s.other_line_width + 3}; }
PenChoice print_black(const FrameScene& s) { return {ui::rgb(0, 0, 0), s.other_line_width}; }
PenChoice print_red(const FrameScene& s) { return {ui::rgb(255, 0, 0), s.other_line_width}; }
PenChoice print_red_wide(const FrameScene& s) { return {ui::rgb(255, 0, 0), s.other_line_width + 1}; }
PenChoice print_yellow(const FrameScene& s) { return {ui::rgb(255, 255, 0), s.other_line_width + 1}; }
PenChoice print_yellow_narrow(const FrameScene& s) { return {ui::rgb(255, 255, 0), s.other_line_width}; }
PenChoice print_white(const FrameScene& s) { return {ui::rgb(255, 255, 255), s.other_line_width}; }
// Both arguments are evaluated at the call, which costs nothing on the canvas because they are
// values and not selected pens.
PenChoice either(const FrameScene& s, PenChoice black, PenChoice colour) { return s.print_in_colour ? colour : black; }

template <class T>
T at(std::span<const T> a, std::size_t i, T fallback = T{})
{
    // Model and result arrays may be shorter than the counts suggest; a missing entry reads as the
    // fallback, zero unless the caller gives another.
    return i < a.size() ? a[i] : fallback;
}

// The end nodes i and j count from 1 as in the model. The coordinates hold projected values only
// when ok is true.
struct Ends {
    bool ok = false;
    int i = 0, j = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Ends member_ends(const FrameScene& s, std::span<const float> xy, int p)
{
    Ends e;
    // Member p counts from 0 and owns entries 2p and 2p + 1. A pair the array does not hold reads
    // as node 0 and is rejected below.
    e.i = at(s.model.member_ends, 2 * z(p));
    e.j = at(s.model.member_ends, 2 * z(p) + 1);
    // Node i occupies floats 2(i - 1) and 2(i - 1) + 1, so 2i <= size is the full test: node 4
    // needs 8 floats.
    if (e.i < 1 || e.j < 1 || 2 * z(e.i) > xy.size() || 2 * z(e.j) > xy.size()) return e;
    e.x1 = xy[2 * z(e.i - 1)], e.y1 = xy[2 * z(e.i - 1) + 1];
    e.x2 = xy[2 * z(e.j - 1)], e.y2 = xy[2 * z(e.j - 1) + 1];
    e.ok = true;
    return e;
}

void line(Canvas& c, float x1, float y1, float x2, float y2)
{
    c.line(px(x1), px(y1), px(x2), px(y2));
}

void circle(Canvas& c, int x, int y, int r)
{
    // The box corners are formed in double, because x - r or x + r could overflow an int when the
    // centre already lies at the limit px allows.
    c.ellipse(px(double(x) - r), px(double(y) - r), px(double(x) + r), px(double(y) + r));
}

// Element numbers count from 1, so 0 means that the member has no known element. The same holds
// for layout 0 from layout_of, which matches no row of the stretch tables.
int element_of(const FrameScene& s, int p) { return at(s.model.member_elements, z(p)); }
int layout_of(const FrameScene& s, int e) { return e >= 1 ? at(s.model.element_layouts, z(e - 1)) : 0; }

std::span<const float> capacities(std::span<const float> a, int e)
{
    // Five floats per element: element 3 owns floats 10 to 14. An incomplete block gives an empty
    // span, whose entries read as zero capacity in the value functions.
    if (e < 1 || 5 * z(e) > a.size()) return {};
    return a.subspan(5 * z(e - 1), 5);
}

std::span<const float, 9> axes_of(const FrameScene& s, int p)
{
    // Static, because the returned span refers to it after the function has ended. A member
    // without stored axes is treated as lying along the global axes.
    static const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (9 * z(p + 1) > s.model.member_axes.size()) return std::span<const float, 9>(identity, 9);
    return std::span<const float, 9>(s.model.member_axes.data() + 9 * z(p), 9);
}

bool curved(const FrameScene& s, int p)
{
    // Both the setting and the flag of the member's element must ask for a curve. A member without
    // a known element stays straight.
    const int e = element_of(s, p);
    return s.settings.curvedMembers != 0 && e >= 1 && at(s.model.element_curve_flags, z(e - 1)) == 1;
}

MemberCurveInput curve_input(const FrameScene& s)
{
    // The spans view the scene's arrays without copying them, so the result is for use while those
    // arrays exist.
    return {s.results.end_steps, s.model.coordinates, s.model.member_ends, s.model.members};
}

// The member's line from end i to end j, through the deflected stations
// when it is drawn curved.
void member_line(Canvas& c, const FrameScene& s, std::span<const float> xy, int p, int step, bool may_curve,
                 StationTables* tables)
{
    const Ends e = member_ends(s, xy, p);
    if (!e.ok) return;
    // The straight line is also the fallback for callers that have no station tables; they pass
    // nullptr.
    if (!may_curve || tables == nullptr || !curved(s, p)) return line(c, e.x1, e.y1, e.x2, e.y2);
    // pts has room for the 29 interior points of 30 divisions, so the setting is held in range
    // before it is used as a count. The tables must have been filled for this same n, since their
    // stations are read as k / n.
    const int n = std::clamp(s.settings.memberDivisions, MEMBER_DIVISIONS_MIN, MEMBER_DIVISIONS_MAX);
    std::array<float, 2 * (MEMBER_DIVISIONS_MAX - 1)> pts{};
    // The curve takes the magnification of response kind 0, whichever kind is shown, while the two
    // ends come from xy as the caller projected it.
    const float m = response_magnification(s, 0);
    const float L = at(s.model.member_lengths, z(p));
    if (s.print)
        PROJECT_DEFLECTED_MEMBERS_PRINT(step, curve_input(s), s.view.transform, pts, s.frame, m, s.view.origin,
                                        s.settings.displacementDirection, p, n, *tables, L, axes_of(s, p),
                                        s.print_scale);
    else
        PROJECT_DEFLECTED_MEMBERS(step, curve_input(s), s.view.transform, pts, s.frame, m, s.view.origin,
                                  s.settings.displacementDirection, p, n, *tables, L, axes_of(s, p));
    // The polyline starts and finishes at the projected nodes, so members sharing a node meet
    // there exactly. With n = 10 there are 9 interior points and 10 strokes, the last one drawn
    // after the loop.
    float x = e.x1, y = e.y1;
    for (int k = 0; k < n - 1; ++k) {
        line(c, x, y, pts[2 * z(k)], pts[2 * z(k) + 1]);
        x = pts[2 * z(k)], y = pts[2 * z(k) + 1];
    }
    line(c, x, y, e.x2, e.y2);
}

// The flags lie in rows of one entry per node: with 10 nodes, row 1 starts at flag 10. The circles
// use the pen the caller has selected.
void node_circles(Canvas& c, const FrameScene& s, std::span<const float> xy, int row, int r = 5)
{
    const std::size_t n = z(s.model.nodes);
    for (std::size_t k = 0; k < n && 2 * k + 1 < xy.size(); ++k)
        if (at(s.model.mass_flags, z(row) * n + k) != 0)
            circle(c, px(xy[2 * k]), px(xy[2 * k + 1]), r);
}

// Selects at once and unknown to any PenMemo, so it does not belong inside a loop whose pens go
// through a memo.
void use(Canvas& c, PenChoice p) { c.pen(p.colour, p.width); }

// trunc(x) of the print scale; 1 on screen.
int print_unit(const FrameScene& s) { return s.print ? static_cast<int>(s.print_scale) : 1; }

// The strokes of a support symbol with the pen selected.
void draw_support_strokes(Canvas& c, int code, int x, int y, int t)
{
    // t scales the whole symbol. On screen t = 1 and the outline reaches 5 pixels each way from
    // the node.
    const int a = 5 * t;
    auto triangle = [&] {
        c.line(x, y - a, x - a, y + a);
        c.line(x - a, y + a, x + a, y + a);
        c.line(x + a, y + a, x, y - a);
    };
    // Code 1 is a square, 2 a triangle, 3 and 4 the triangle with one or two lines beyond its
    // base, 5 a circle. The lines at 8t and 11t clear the base at 5t. Another code draws nothing.
    switch (code) {
    case 1:
        c.line(x - a, y - a, x + a, y - a);
        c.line(x + a, y - a, x + a, y + a);
        c.line(x + a, y + a, x - a, y + a);
        c.line(x - a, y + a, x - a, y - a);
        break;
    case 2: triangle(); break;
    case 3:
        triangle();
        c.line(x - a, y + 8 * t, x + a, y + 8 * t);
        break;
    case 4:
        triangle();
        c.line(x - a, y + 8 * t, x + a, y + 8 * t);
        c.line(x - a, y + 11 * t, x + a, y + 11 * t);
        break;
    case 5: circle(c, x, y, a); break;
    default: break;
    }
}

// Both halves of the maxima of maximumKind, each as the frame displaced by
// it times the kind's magnification, in black.
void maximum_envelope(Canvas& c, const FrameScene& s, std::vector<float>& xy)
{
    const FrameModel& md = s.model;
    // Clamped because kind - 1 indexes the maxima arrays.
    const int kind = std::clamp(s.settings.maximumKind, 1, 4);
    const std::span<const float> maxima = s.results.maxima[z(kind - 1)];
    // kind - 1 is a response kind, not a magnification index: kinds 1, 2, 3, 4 take magnifications
    // 2, 1, 0, 0.
    const float mag = response_magnification(s, kind - 1);
    c.pen(ui::BLACK, 1);
    for (std::size_t half = 0; half < 2; ++half) {
        // The second half follows the first after three floats per node: with 10 nodes it starts
        // at float 30.
        const std::size_t offset = half * 3 * z(md.nodes);
        const std::span<const float> v = offset <= maxima.size() ? maxima.subspan(offset) : std::span<const float>{};
        // Both halves are projected into the same xy, so the members of one half must be drawn
        // before the next projection. Afterwards xy holds the second half, and a caller that needs
        // other positions has to project again.
        PROJECT_VECTOR_NODES(v, md.coordinates, md.nodes, s.view.transform, xy, s.frame, mag, s.view.origin,
                             s.settings.displacementDirection);
        for (int p = 0; p < md.members; ++p)
            if (member_selected(s, p)) member_line(c, s, xy, p, 0, false, nullptr);
    }
}

// Steps 1 to 9 of the member-line layers; may_curve for the displaced form
// (its print form differs from the straight one's in pens and mark sizes).
void member_lines(Canvas& c, const FrameScene& s, std::span<const float> xy, int step, bool may_curve,
                  StationTables* tables)
{
    const int t = print_unit(s);
    // The screen pens; the print branch below replaces both.
    PenChoice pen{plain_member_pen(s.settings), s.settings.plainMemberWidth}, highlight{ui::RED, 1};
    bool every_member_highlighted = false;
    if (s.print) {
        const int width = may_curve ? s.members_line_width : s.other_line_width;
        pen = s.print_in_colour ? PenChoice{ui::WHITE, width} : PenChoice{ui::BLACK, 1};
        highlight = may_curve ? either(s, print_black(s), print_red(s)) : either(s, black_c(s), print_red(s));
        // On a printed displaced frame without group colouring every member takes the highlight
        // pen, so the plain pen chosen above is not used there.
        every_member_highlighted = may_curve && s.settings.optionGroupColouring == 0;
        // Comes after the other print choices because it overrides them: both pens are replaced,
        // and the highlight goes back to the chosen group alone.
        if (s.settings.uniformPrintMembers) {
            pen = either(s, {ui::BLACK, 1}, {ui::WHITE, s.other_line_width});
            highlight = either(s, {ui::BLACK, 4}, print_red(s));
            every_member_highlighted = false;
        }
    }
    // The mass circles are drawn before the members, so the member lines lie on top of them.
    if (s.settings.massVisible == 1) {
        if (s.print) {
            use(c, either(s, may_curve ? black_a(s) : black_c(s), print_yellow_narrow(s)));
            // The two forms round differently: at a print scale of 2.5 the displaced form has
            // radius 5 * 2 = 10, the straight one trunc(12.5) = 12.
            node_circles(c, s, xy, 1, may_curve ? 5 * t : static_cast<int>(5 * s.print_scale));
        } else {
            c.pen(ui::BLACK, 1);
            node_circles(c, s, xy, 1);
        }
    }
    // Made after the mass layer has selected its pen. A new memo has nothing recorded, so the
    // first member drawn selects its pen in any case.
    PenMemo memo(c);
    for (int p = 0; p < s.model.members; ++p) {
        if (!member_selected(s, p)) continue;
        // Group colouring picks out one group by number; the other members keep the plain pen but
        // are still drawn.
        const bool lit = every_member_highlighted ||
                         (s.settings.optionGroupColouring == 1 &&
                          at(s.model.member_groups, z(p)) == s.settings.optionGroupNumber);
        const PenChoice chosen = lit ? highlight : pen;
        memo.use(chosen.colour, chosen.width);
        member_line(c, s, xy, p, step, may_curve, tables);
    }
    if (s.settings.displayMode == 3) DrawMaxStressCircles(c, s, xy);
    if (s.settings.displayMode == 4 && !s.print) {
        // The envelope gets positions of its own, because the support symbols and mass circles
        // below still read xy.
        std::vector<float> envelope(xy.size());
        maximum_envelope(c, s, envelope);
    }
    if (s.settings.optionBoundaries == 1) {
        for (int k = 0; k < s.model.nodes && 2 * z(k) + 1 < xy.size(); ++k) {
            const int code = at(s.model.support_codes, z(k));
            if (code < 1 || code > 5) continue;
            const int x = px(xy[2 * z(k)]), y = px(xy[2 * z(k) + 1]);
            // DrawSupportSymbol brings the screen pens with it. On paper the pen depends on code
            // and colour, so it is chosen here and only the strokes are shared.
            if (!s.print) {
                DrawSupportSymbol(c, code, x, y, t);
                continue;
            }
            // On a black-and-white page the square of code 1 gets the pen based on the other line
            // width and the rest the member-width pen; in colour code 5 is yellow and the others
            // red.
            use(c, code == 1 ? either(s, black_c(s), print_red_wide(s))
                             : (code == 5 ? either(s, black_a(s), print_yellow(s))
                                          : either(s, black_a(s), print_red_wide(s))));
            draw_support_strokes(c, code, x, y, t);
        }
    }
    // The arrow functions select no pen, so one selection before the loop serves all nodes and
    // directions. A component of zero leaves no mark.
    if (s.settings.optionStaticLoad >= 1 && s.settings.optionStaticLoad <= 3) {
        if (s.print)
            use(c, either(s, black_a(s), print_red(s)));
        else
            c.pen(ui::RED, 1);
        for (int k = 0; k < s.model.nodes; ++k)
            for (int d = 0; d < 3; ++d) DrawStaticLoadArrow(c, s, k, d, s.settings.optionStaticLoad);
    }
    // On screen each member gets its axes; on paper an active cutting leaves out those whose
    // filter entry is 0. The group filter plays no part.
    if (s.settings.optionMemberAxes != 0)
        for (int p = 0; p < s.model.members; ++p)
            if (!s.print || s.settings.cuttingOn == 0 || at(s.settings.cuttingFilter, z(p)) != 0) DrawMemberAxes(c, s, p);
    // Option 1 circles the nodes of flag row 0 and option 2 those of row 1, the row that
    // massVisible also uses.
    if (s.settings.optionMass == 1 || s.settings.optionMass == 2) {
        if (s.print)
            use(c, either(s, black_a(s), s.settings.optionMass == 1 ? print_red(s) : print_black(s)));
        else
            c.pen(s.settings.optionMass == 1 ? ui::RED : ui::BLACK, 1);
        node_circles(c, s, xy, s.settings.optionMass - 1, 5 * t);
    }
}

// xy must already hold two floats per node. step counts from 1 and steps is the whole array of all
// steps, not the part of one step.
void project_displaced(const FrameScene& s, int step, std::span<const float> steps, float m, std::span<float> xy)
{
    const FrameModel& md = s.model;
    if (s.print)
        PROJECT_DISPLACED_NODES_PRINT(step, steps, md.coordinates, md.nodes, s.view.transform, xy, s.frame, m,
                                      s.view.origin, s.settings.displacementDirection, s.print_scale);
    else
        PROJECT_DISPLACED_NODES(step, steps, md.coordinates, md.nodes, s.view.transform, xy, s.frame, m,
                                s.view.origin, s.settings.displacementDirection);
}

// Arrow of value v against reference R with its tip at `tip`.
void node_arrow(Canvas& c, const FrameScene& s, const Point3& tip, int d, float v, float R, float factor)
{
    // A zero value has no arrow, and a zero reference would make the ratio meaningless.
    if (v == 0.0f || R == 0.0f || d < 0 || d > 2) return;
    // u is signed, so a negative value puts the shaft on the other side of the tip and turns the
    // arrow round. v = 50 against R = 100 with factor 200 and view.arrow = 1 gives u = 100: a
    // shaft of 500 and barbs reaching 100 back.
    const float u = v / R * factor * s.view.arrow;
    const auto [x, y, zz] = tip;
    // Four points of three floats: the tip, the tail, then the two barb ends. The branches fill
    // the last three.
    std::array<float, 12> q{x, y, zz};
    // The barbs spread in z for arrows along x and y. An arrow along z spreads them in x, since a
    // spread along its own axis would fold them onto the shaft.
    if (d == 0) {
        const float p[9] = {x - 5 * u, y, zz, x - u, y, zz - u, x - u, y, zz + u};
        std::copy(p, p + 9, q.begin() + 3);
    } else if (d == 1) {
        const float p[9] = {x, y - 5 * u, zz, x, y - u, zz - u, x, y - u, zz + u};
        std::copy(p, p + 9, q.begin() + 3);
    } else {
        const float p[9] = {x, y, zz - 5 * u, x - u, y, zz - u, x + u, y, zz - u};
        std::copy(p, p + 9, q.begin() + 3);
    }
    std::array<float, 8> w{};
    if (s.print)
        PROJECT_QUAD_PRINT(q, w, s.view.transform, s.frame, s.view.origin, s.print_scale);
    else
        PROJECT_QUAD(q, w, s.view.transform, s.frame, s.view.origin);
    // All three strokes start at point 0, the tip.
    for (std::size_t k = 1; k <= 3; ++k) line(c, w[0], w[1], w[2 * k], w[2 * k + 1]);
}

Point3 node_point(const FrameScene& s, int i)
{
    const std::size_t b = 3 * z(i);
    return {at(s.model.coordinates, b), at(s.model.coordinates, b + 1), at(s.model.coordinates, b + 2)};
}

void force_arrow(Canvas& c, const FrameScene& s, int i, int d, int step, std::span<const float> forces, float R)
{
    // Tested before the index below, because z would turn a negative node or step into the first
    // entry.
    if (i < 0 || i >= s.model.nodes || step < 1) return;
    // Three floats per node, one block of nodes per step: with 10 nodes, step 2, i = 3 and d = 1
    // give (10 + 3) * 3 + 1 = 40.
    const float v = at(forces, (z(step - 1) * z(s.model.nodes) + z(i)) * 3 + z(d));
    Point3 moved{};
    // The tip is moved by the shown response with the magnification and direction setting that
    // DrawResponseLayers uses for the nodes, so there the arrow points at the node as drawn.
    SCALED_NODE_DISPLACEMENT(response_magnification(s, s.settings.responseKind), s.settings.displacementDirection,
                             response_array(s, s.settings.responseKind), moved, i, s.model.nodes, step);
    Point3 tip = node_point(s, i);
    for (std::size_t k = 0; k < 3; ++k) tip[k] += moved[k];
    node_arrow(c, s, tip, d, v, R, 300.0f);
}

}  // namespace

int response_array_index(int response_kind)
{
    // An unknown kind falls back to array 0, which keeps the index within the five arrays.
    return response_kind >= 0 && response_kind <= 4 ? response_kind : 0;
}

int response_magnification_index(int response_kind)
{
    // Kinds 2 and 3 share magnification 0, and kind 1 has its own. Kinds 0 and 4, like unknown
    // ones, take magnification 2.
    switch (response_kind) {
    case 1: return 1;
    case 2:
    case 3: return 0;
    default: return 2;
    }
}

std::span<const float> response_array(const FrameScene& s, int response_kind)
{
    return s.results.response[std::size_t(response_array_index(response_kind))];
}

float response_magnification(const FrameScene& s, int response_kind)
{
    return s.view.magnifications[std::size_t(response_magnification_index(response_kind))];
}

bool member_selected(const FrameScene& s, int p)
{
    // A member must pass both filters. The cutting filter is indexed by member from 0; a member
    // beyond its end reads 0 and is hidden while cutting is on.
    if (s.settings.cuttingOn != 0 && at(s.settings.cuttingFilter, z(p)) == 0) return false;
    // Entry 0 of groupFilter is the switch and entry g the state of group g, counted from 1. A
    // group number below 1 is refused first, since z would send it to the switch itself.
    if (at(s.settings.groupFilter, 0) == 1) {
        const int g = at(s.model.member_groups, z(p));
        if (g < 1 || at(s.settings.groupFilter, z(g)) != 1) return false;
    }
    return true;
}

ui::Colour window_background(const FrameSettings& st)
{
    // The grey setting outranks the display mode.
    if (st.greyBackground == 1) return ui::rgb(200, 200, 200);
    switch (st.displayMode) {
    case 1:
        // In mode 1 the background depends on colouring: white for plain members, otherwise a blue
        // that gets brighter from response kind 1 to 3. Kinds 0 and 4 share the darkest.
        if (st.memberColouring == 0) return ui::WHITE;
        switch (st.responseKind) {
        case 0:
        case 4: return ui::rgb(10, 30, 120);
        case 1: return ui::rgb(10, 30, 140);
        case 2: return ui::rgb(10, 30, 160);
        case 3: return ui::rgb(10, 30, 180);
        default: return ui::WHITE;
        }
    case 2: return ui::rgb(220, 220, 240);
    case 3: return ui::rgb(30, 140, 140);
    case 4: return ui::rgb(30, 140, 190);
    default: return ui::rgb(200, 200, 200);
    }
}

void FillWindowBackground(Canvas& c, const FrameScene& s)
{
    c.fill(s.frame.left, s.frame.top, s.frame.right, s.frame.bottom, window_background(s.settings));
}

void FillDarkBackground(Canvas& c, const FrameScene& s)
{
    c.fill(s.frame.left, s.frame.top, s.frame.right, s.frame.bottom, DARK_BACKGROUND);
}

ui::Colour plain_member_pen(const FrameSettings& settings)
{
    // With colouring on, the window background in mode 1 is dark blue for the known response
    // kinds, and the plain lines turn white to match.
    return settings.memberColouring != 0 ? ui::WHITE : settings.plainMemberColour;
}

void DrawMemberLines(Canvas& c, const FrameScene& s, std::span<const float> xy)
{
    // Step 0 and no tables: straight lines between the given nodes, whatever the curve setting
    // says.
    member_lines(c, s, xy, 0, false, nullptr);
}

void DrawDisplacedMembers(Canvas& c, const FrameScene& s, std::span<const float> xy, int step,
                          StationTables& tables)
{
    member_lines(c, s, xy, step, true, &tables);
}

void DrawModeMembers(Canvas& c, const FrameScene& s, std::span<const float> xy)
{
    // Selected ahead of the loop for the mass circles; in the loop each member selects its own
    // pen.
    c.pen(PLAIN_MEMBER_BLUE, 1);
    if (s.settings.massVisible == 1) node_circles(c, s, xy, 1);
    for (int p = 0; p < s.model.members; ++p) {
        if (!member_selected(s, p)) continue;
        const bool highlight = s.settings.optionGroupColouring == 1 &&
                               at(s.model.member_groups, z(p)) == s.settings.optionGroupNumber;
        c.pen(highlight ? ui::RED : PLAIN_MEMBER_BLUE, 1);
        member_line(c, s, xy, p, 0, false, nullptr);
    }
}

void DrawColouredMembers(Canvas& c, const FrameScene& s, std::span<const float> xy, int step,
                         StationTables& tables)
{
    if (s.settings.massVisible == 1) {
        if (s.print) {
            use(c, either(s, black_a(s), print_yellow_narrow(s)));
            node_circles(c, s, xy, 1, 5 * print_unit(s));
        } else {
            c.pen(ui::YELLOW, 1);
            node_circles(c, s, xy, 1);
        }
    }
    // The pen of a member that neither colouring below changes: a colouring other than 1 and 2, or
    // a member lying between the two grades.
    const PenChoice base = !s.print ? PenChoice{COLOURED_BASE_BLUE, 1}
                                    : (s.print_in_colour ? PenChoice{COLOURED_BASE_BLUE, s.other_line_width}
                                                         : PenChoice{ui::BLACK, 1});
    const MemberResultArrays& v = s.results.member_values;
    PenMemo memo(c);
    for (int p = 0; p < s.model.members; ++p) {
        if (!member_selected(s, p)) continue;
        const int e = element_of(s, p), L = layout_of(s, e);
        PenChoice pen = base;
        if (s.settings.memberColouring == 1) {
            // The axial force is read at position 2 of layouts 2 and 4 and at position 1 of the
            // others, and its capacity at the same position. This is also the station
            // shear_diagram reads for a hinge section.
            const int q = (L == 2 || L == 4) ? 2 : 1;
            int level = 50;
            // Full tension at capacity gives level 100, none 50 and full compression 0. An element
            // without capacities has scale 0 and therefore level 0.
            STRESS_COLOUR_LEVEL(level, p, step, v.N, q, s.model.members, s.results.loaded_steps,
                                at(capacities(s.model.np, e), z(q - 1)));
            pen = !s.print ? PenChoice{ui::scale_colour(level), 1}
                           : (s.print_in_colour ? PenChoice{ui::scale_colour(level), s.members_line_width}
                                                : print_black(s));
        } else if (s.settings.memberColouring == 2) {
            // Component 3 is the plastic function, for which the capacities passed along are not
            // used. Layouts 1 and 2 fill two values and the rest three; count keeps the unused
            // third out of the test.
            float a[3] = {0, 0, 0};
            int count = 2;
            if (L == 1 || L == 2)
                NONDIM_STRESS_PAIR(3, L, a[0], a[1], 1, step, p + 1, s.model.members, v, capacities(s.model.np, e),
                                   capacities(s.model.myp, e), capacities(s.model.mzp, e));
            else
                NONDIM_STRESS_TRIPLE(3, L, a[0], a[1], a[2], 1, step, p + 1, s.model.members, v,
                                     capacities(s.model.np, e), capacities(s.model.myp, e),
                                     capacities(s.model.mzp, e)),
                    count = 3;
            // One position at the upper grade is enough for high, but low needs every position at
            // or below the lower grade. With grades 1.0 and 0.5, values 0.3 and 1.1 are high, 0.3
            // and 0.4 low, and 0.3 and 0.7 keep the base pen.
            bool high = false, low = true;
            for (int k = 0; k < count; ++k) {
                high = high || a[k] >= s.settings.gradeUpper;
                low = low && a[k] <= s.settings.gradeLower;
            }
            // high is tested first, so it wins where overlapping grades make both true.
            if (high) pen = s.print ? either(s, print_black(s), print_red(s)) : PenChoice{ui::RED, 1};
            else if (low) pen = s.print ? either(s, print_black(s), print_white(s)) : PenChoice{ui::WHITE, 1};
        }
        memo.use(pen.colour, pen.width);
        member_line(c, s, xy, p, step, true, &tables);
    }
}

void DrawHingeMarks(Canvas& c, const FrameScene& s, std::span<const float> xy, int step, StationTables& tables)
{
    // The state index uses step - 1, so step 0, a frame without results, has no marks.
    if (step < 1) return;
    // The same clamp as in member_line. PROJECT_MEMBER_SEGMENT writes its two stations at places n
    // + 1 and n + 2, at most 31 and 32, and so leaves the curve's places 1 to n - 1 alone.
    const int n = std::clamp(s.settings.memberDivisions, MEMBER_DIVISIONS_MIN, MEMBER_DIVISIONS_MAX);
    PenMemo memo(c);
    for (int p = 0; p < s.model.members; ++p) {
        if (!member_selected(s, p)) continue;
        const int e = element_of(s, p), L = layout_of(s, e);
        // L indexes the position count and the stretch tables next, so other layouts have to stop
        // here.
        if (L < 1 || L > 4) continue;
        const Ends ends = member_ends(s, xy, p);
        if (!ends.ok) continue;
        for (int k = 0; k < SECTION_POSITION_COUNT[L]; ++k) {
            // Five states per member and step; k counts from 0, so no 1 is taken off as in the
            // value functions.
            const int state = at(s.results.plastic_states, (z(step - 1) * z(s.model.members) + z(p)) * 5 + z(k));
            switch (state) {
            case 1:
            case 11:
                if (!s.print) memo.use(ui::YELLOW, 2);
                else if (s.print_in_colour) memo.use(ui::YELLOW, s.members_line_width + 1);
                else memo.use(ui::BLACK, s.other_line_width + 8);
                break;
            case 2:
            case 12:
            case 3:
            case 13:
                if (!s.print) memo.use(ui::RED, state == 3 || state == 13 ? 3 : 2);
                else if (s.print_in_colour) memo.use(ui::RED, s.members_line_width + 1);
                else memo.use(ui::BLACK, s.other_line_width + 15);
                break;
            // continue acts on the loop over k: a state without a mark goes on to the next
            // position and selects no pen.
            default: continue;
            }
            float ax = 0, ay = 0, bx = 0, by = 0;
            // A mark has to lie on the line as drawn. On a curved member its ends are evaluated on
            // the deflected shape; on a straight one they are found between the two projected
            // nodes.
            if (curved(s, p)) {
                const float m = response_magnification(s, 0);
                const float len = at(s.model.member_lengths, z(p));
                if (s.print)
                    PROJECT_MEMBER_SEGMENT_PRINT(L, k, step, curve_input(s), s.view.transform, ax, ay, bx, by, s.frame,
                                                 m, s.view.origin, s.settings.displacementDirection, p, n, tables,
                                                 len, axes_of(s, p), s.print_scale);
                else
                    PROJECT_MEMBER_SEGMENT(L, k, step, curve_input(s), s.view.transform, ax, ay, bx, by, s.frame, m,
                                           s.view.origin, s.settings.displacementDirection, p, n, tables, len,
                                           axes_of(s, p));
            } else {
                dyn::disp::MEMBER_MARK_POINTS(k, L, ends.x1, ends.y1, ends.x2, ends.y2, ax, ay, bx, by);
            }
            line(c, ax, ay, bx, by);
        }
    }
}

namespace {

// The group half of member_selected on its own, for views that show members in spite of an active
// cutting.
bool in_shown_group(const FrameScene& s, int p)
{
    if (at(s.settings.groupFilter, 0) != 1) return true;
    const int g = at(s.model.member_groups, z(p));
    return g >= 1 && at(s.settings.groupFilter, z(g)) == 1;
}

void plain_members(Canvas& c, const FrameScene& s, std::span<const float> xy, bool with_cutting)
{
    c.pen(plain_member_pen(s.settings), s.settings.plainMemberWidth);
    for (int p = 0; p < s.model.members; ++p) {
        const bool shown = with_cutting ? member_selected(s, p) : in_shown_group(s, p);
        if (shown) member_line(c, s, xy, p, 0, false, nullptr);
    }
}

void node_mark(Canvas& c, std::span<const float> xy, int node)
{
    // Nodes count from 1. A number outside xy is skipped, so callers may pass lists they have not
    // checked.
    if (node < 1 || 2 * z(node) > xy.size()) return;
    circle(c, px(xy[2 * z(node - 1)]), px(xy[2 * z(node - 1) + 1]), 5);
}

}  // namespace

void DrawPickMark(Canvas& c, const FrameScene& s, std::span<const float> xy, int member, int node, int node_flag)
{
    // The plain frame comes first: it selects its own pen, and the red mark must end up on top of
    // it.
    plain_members(c, s, xy, true);
    c.pen(ui::RED, 2);
    // node_flag decides which number counts, and the other is ignored. Member numbers count from 1
    // here while member_line counts from 0, hence member - 1.
    if (node_flag != 0)
        node_mark(c, xy, node);
    else if (member >= 1 && member <= s.model.members)
        member_line(c, s, xy, member - 1, 0, false, nullptr);
}

void DrawMarkedMembers(Canvas& c, const FrameScene& s, std::span<const float> xy,
                       std::span<const std::int32_t> members)
{
    // Adds marks to a frame already drawn. Neither filter is asked, so a listed member is marked
    // even where its plain line is hidden.
    c.pen(ui::RED, 2);
    for (const std::int32_t m : members)
        if (m >= 1 && m <= s.model.members) member_line(c, s, xy, m - 1, 0, false, nullptr);
}

void DrawMarkedNodes(Canvas& c, const FrameScene& s, std::span<const float> xy, std::span<const std::int32_t> nodes)
{
    c.pen(ui::RED, 2);
    for (const std::int32_t n : nodes)
        if (n >= 1 && n <= s.model.nodes) node_mark(c, xy, n);
}

void DrawMemberMarks(Canvas& c, const FrameScene& s, std::span<const float> xy, std::span<const std::int32_t> members)
{
    // Cutting is passed as false, so members that are cut away still appear behind the marks; the
    // group filter still holds.
    plain_members(c, s, xy, false);
    DrawMarkedMembers(c, s, xy, members);
}

void DrawNodeMarks(Canvas& c, const FrameScene& s, std::span<const float> xy, std::span<const std::int32_t> nodes,
                   bool with_cutting)
{
    plain_members(c, s, xy, with_cutting);
    // After plain_members, which leaves its own pen selected.
    c.pen(ui::RED, 2);
    for (const std::int32_t n : nodes) node_mark(c, xy, n);
}

void DrawSupportSymbol(Canvas& c, int code, int x, int y, int t)
{
    c.pen(code == 5 ? ui::YELLOW : ui::RED, 1);
    draw_support_strokes(c, code, x, y, t);
}

void DrawMemberAxes(Canvas& c, const FrameScene& s, int p)
{
    std::array<float, 30> pts{};
    // The symbol takes the member from 1, so p + 1. The length is in model units and goes through
    // the projection, so it scales with the frame.
    MEMBER_AXIS_SYMBOL(at(s.model.member_ends, 2 * z(p)), at(s.model.member_ends, 2 * z(p) + 1),
                       s.model.coordinates, pts, p + 1, s.model.member_axes, 100.0f * s.settings.arrowMagnification);
    std::array<float, 20> w{};
    if (s.print)
        PROJECT_POLYLINE_PRINT(pts, 10, s.view.transform, w, s.frame, s.view.origin, s.print_scale);
    else
        PROJECT_POLYLINE(pts, 10, s.view.transform, w, s.frame, s.view.origin);
    const ui::Colour pens[3] = {ui::RED, COLOURED_BASE_BLUE, ui::GREEN};
    for (std::size_t a = 0; a < 3; ++a) {
        // Point 0 is the midpoint, and each axis follows with its tip and two barbs. Axis a = 1
        // has its tip at point 4, floats 8 and 9, and its barbs at points 5 and 6.
        const std::size_t tip = 1 + 3 * a;
        c.pen(pens[a], 1);
        line(c, w[0], w[1], w[2 * tip], w[2 * tip + 1]);
        line(c, w[2 * tip], w[2 * tip + 1], w[2 * tip + 2], w[2 * tip + 3]);
        line(c, w[2 * tip], w[2 * tip + 1], w[2 * tip + 4], w[2 * tip + 5]);
    }
}

void DrawStaticLoadArrow(Canvas& c, const FrameScene& s, int i, int d, int load_case)
{
    // load_case selects one of three load arrays and its reference, so it is tested before it
    // becomes an index. The arrow stands at the undisplaced node and uses the caller's pen.
    if (load_case < 1 || load_case > 3 || i < 0 || i >= s.model.nodes) return;
    const std::size_t lc = z(load_case - 1);
    node_arrow(c, s, node_point(s, i), d, at(s.results.static_loads[lc], 3 * z(i) + z(d)),
               s.results.static_load_max[lc], 200.0f);
}

void DrawNodalForceArrow(Canvas& c, const FrameScene& s, int i, int d, int step)
{
    // Measured against the reference of its own array, as the unbalanced forces are against
    // theirs, so arrow lengths compare within one kind and not between the two.
    force_arrow(c, s, i, d, step, s.results.nodal_forces, s.results.nodal_force_max);
}

void DrawUnbalancedForceArrow(Canvas& c, const FrameScene& s, int i, int d, int step)
{
    force_arrow(c, s, i, d, step, s.results.unbalanced_forces, s.results.unbalanced_force_max);
}

namespace {

int radius(float v, float mag, float print_scale)
{
    // The sign is shown by the pen, so the radius drops it: -0.5 at a magnification of 20 on
    // screen gives 10 pixels.
    return std::abs(px(v * mag * print_scale));
}

void member_circles(Canvas& c, const FrameScene& s, const Ends& e, int p, int step)
{
    const int kind = s.settings.graphKind;
    const int el = element_of(s, p), L = layout_of(s, el);
    const bool two = L == 1 || L == 2;
    const MemberResultArrays& v = s.results.member_values;
    const auto np = capacities(s.model.np, el), my = capacities(s.model.myp, el), mz = capacities(s.model.mzp, el);
    const float scale = s.print ? s.print_scale : 1.0f;
    // The centres lie on the straight line between the projected ends, also for a member drawn
    // curved.
    auto at_fraction = [&](float f, int r) {
        circle(c, px(e.x1 + f * (e.x2 - e.x1)), px(e.y1 + f * (e.y2 - e.y1)), r);
    };
    float a[3] = {0, 0, 0};
    // Graph kinds 1 to 4 become components 3, 0, 1 and 2: the plastic function, N, My and Mz.
    const int comp = kind == 1 ? 3 : (kind == 2 ? 0 : (kind == 3 ? 1 : 2));
    if (two)
        NONDIM_STRESS_PAIR(comp, L, a[0], a[1], 1, step, p + 1, s.model.members, v, np, my, mz);
    else
        NONDIM_STRESS_TRIPLE(comp, L, a[0], a[1], a[2], 1, step, p + 1, s.model.members, v, np, my, mz);
    // The axial force gets one circle at mid-length, from the middle value of a triple or the
    // first of a pair. Its sign chooses blue or red.
    if (kind == 2) {
        const float value = two ? a[0] : a[1];
        c.pen(value >= 0.0f ? AXIAL_TENSION_BLUE : ui::RED, 1);
        at_fraction(0.5f, radius(value, s.view.circle, scale));
        return;
    }
    // The moment circles are limited to elements with model flag 1; the plastic function is shown
    // for the others too.
    if (kind != 1 && at(s.model.element_model_flags, z(el - 1)) != 1) return;
    // Drawing places that spread the circles along the member, not the stations where the values
    // were taken.
    const float two_f[2] = {0.3f, 0.7f}, three_f[3] = {0.2f, 0.5f, 0.8f};
    for (int k = 0; k < (two ? 2 : 3); ++k) {
        // A plastic value turns red from 1.0 upwards, and the moments are red at any value.
        c.pen(kind == 1 && a[k] < 1.0f ? ui::WHITE : ui::RED, 1);
        at_fraction(two ? two_f[k] : three_f[k], radius(a[k], s.view.circle, scale));
    }
}

// The pen of moment diagram d (0 the z diagram, 1 the y diagram). On
// paper: black, the filtered y diagram thick, or in colour green and the
// filtered z diagram blue, so that a black-and-white page shows no pale
// green line.
PenChoice moment_pen(const FrameScene& s, bool group_filter, std::size_t d)
{
    const FrameSettings& st = s.settings;
    if (s.print) {
        const PenChoice green{ui::rgb(0, 220, 0), s.other_line_width};
        if (!group_filter) return either(s, black_a(s), green);
        return d == 0 ? either(s, black_a(s), {COLOURED_BASE_BLUE, s.other_line_width}) : either(s, black_c(s), green);
    }
    // On screen the filtered z diagram turns blue only when filteredMomentsApart is set; otherwise
    // both diagrams are green.
    if (group_filter) return {d == 0 && st.filteredMomentsApart ? COLOURED_BASE_BLUE : st.diagramGreen, 1};
    return {st.memberColouring != 0 ? st.diagramGreen : ui::BLACK, 1};
}

void moment_diagram(Canvas& c, const FrameScene& s, int p, int step)
{
    const int el = element_of(s, p), L = layout_of(s, el);
    if (el < 1 || at(s.model.element_model_flags, z(el - 1)) != 1 || L < 1 || L > 4) return;
    // Floats before this step, with 5 values per member. DrawMemberStressDiagrams lets no step
    // below 1 through. part cuts the arrays there, so that member p + 1 is counted from the step's
    // first member, and gives an empty span when the array ends earlier.
    const std::size_t block = z(step - 1) * z(s.model.members) * 5;
    auto part = [&](std::span<const float> a) { return block < a.size() ? a.subspan(block) : std::span<const float>{}; };
    const std::size_t nb = z(step - 1) * 3 * z(s.model.nodes);
    const std::span<const float> resp = response_array(s, s.settings.responseKind);
    dyn::disp::NodeVectorSets sets;
    // Just this step's displacements are handed over, together with the magnification and
    // direction setting of the shown response.
    sets.v1 = nb < resp.size() ? resp.subspan(nb) : std::span<const float>{};
    std::array<float, 30> offsets{}, base{};
    std::array<std::int32_t, 2> exceed{};
    const Mat1<const float> xyz(s.model.coordinates.data(), 3, s.model.coordinates.size() / 3);
    const Mat1<const float> axes(s.model.member_axes.data(), 9, s.model.member_axes.size() / 9);
    dyn::disp::MOMENT_DIAGRAM_GEOMETRY(L, at(s.model.member_ends, 2 * z(p)), at(s.model.member_ends, 2 * z(p) + 1), xyz,
                                       offsets, base, p + 1, part(s.results.member_values.My),
                                       part(s.results.member_values.Mz), axes, 0,
                                       response_magnification(s, s.settings.responseKind), sets, exceed,
                                       s.settings.stressLowerLimit, s.settings.displacementDirection);
    std::array<float, 20> w{};
    const float scale = 0.1f * s.view.moment;
    if (s.print)
        PROJECT_STRESS_DIAGRAM_PRINT(offsets, base, 10, s.view.transform, w, s.frame, scale, s.view.origin,
                                     s.print_scale);
    else
        PROJECT_STRESS_DIAGRAM(offsets, base, 10, s.view.transform, w, s.frame, scale, s.view.origin);
    const int kind = s.settings.graphKind;
    // Kind 5 asks for both diagrams, 6 for y and 7 for z. A diagram also needs its exceed flag,
    // entry 0 for z and 1 for y, which the geometry call sets.
    const bool z_diagram = (kind == 5 || kind == 7) && exceed[0] == 1;
    const bool y_diagram = (kind == 5 || kind == 6) && exceed[1] == 1;
    const bool group_filter = at(s.settings.groupFilter, 0) == 1;
    for (std::size_t d = 0; d < 2; ++d) {
        if ((d == 0 && !z_diagram) || (d == 1 && !y_diagram)) continue;
        use(c, moment_pen(s, group_filter, d));
        for (std::size_t k = 0; k < 4; ++k) {
            // Each diagram has five points joined by four strokes. The y diagram begins at point
            // 5, float 10.
            const std::size_t a = 2 * (5 * d + k);
            line(c, w[a], w[a + 1], w[a + 2], w[a + 3]);
        }
    }
}

void shear_diagram(Canvas& c, const FrameScene& s, int p, int step)
{
    const int el = element_of(s, p), L = layout_of(s, el);
    if (el < 1 || L < 1 || L > 4) return;
    const std::size_t block = z(step - 1) * z(s.model.members) * 5;
    auto part = [&](std::span<const float> a) { return block < a.size() ? a.subspan(block) : std::span<const float>{}; };
    const bool hinge_section = at(s.model.element_model_flags, z(el - 1)) == 1;
    // A hinge-section member's shear is one value per axis at its hinge
    // station, drawn over the whole member: a record whose first two
    // positions hold it gives that rectangle.
    std::array<float, 5> ry{}, rz{};
    std::span<const float> my = part(s.results.member_values.My), mz = part(s.results.member_values.Mz);
    int layout = L, member = p + 1;
    if (hinge_section) {
        // The result array has five places per member; the hinge station is place 2 for layouts 2
        // and 4 and place 1 otherwise.
        const int station = (L == 2 || L == 4) ? 2 : 1;
        const std::size_t i = block + z(p) * 5 + z(station - 1);
        ry[0] = ry[1] = at(s.results.shear_y, i);
        rz[0] = rz[1] = at(s.results.shear_z, i);
        // From here the data describe a single member of layout 1, so member becomes 1 and the
        // step's block no longer applies. my and mz now view the local arrays ry and rz, which
        // last until the end of the function.
        my = ry, mz = rz, layout = 1, member = 1;
    }
    const std::size_t nb = z(step - 1) * 3 * z(s.model.nodes);
    const std::span<const float> resp = response_array(s, s.settings.responseKind);
    dyn::disp::NodeVectorSets sets;
    sets.v1 = nb < resp.size() ? resp.subspan(nb) : std::span<const float>{};
    // Twelve points of three floats, six for each of the two diagrams.
    std::array<float, 36> offsets{}, base{};
    std::array<std::int32_t, 2> exceed{};
    int sign_of_z = 0, sign_of_y = 0;   // the z and the y diagram's first value is not positive
    const Mat1<const float> xyz(s.model.coordinates.data(), 3, s.model.coordinates.size() / 3);
    const Mat1<const float> axes(s.model.member_axes.data(), 9, s.model.member_axes.size() / 9);
    if (hinge_section) {
        // The member's own axes, its displaced ends: a one-member view.
        std::array<float, 9> own{};
        // As member is 1 here, the axes must come first in their matrix too, so this member's nine
        // values are copied into a matrix of one column. The end nodes keep their real numbers,
        // because xyz still holds all nodes.
        const std::span<const float, 9> a = axes_of(s, p);
        std::copy(a.begin(), a.end(), own.begin());
        const Mat1<const float> one(own.data(), 9, 1);
        dyn::disp::SHEAR_DIAGRAM_FROM_VALUES(layout, at(s.model.member_ends, 2 * z(p)), at(s.model.member_ends, 2 * z(p) + 1),
                                             xyz, offsets, base, member, my, mz, one, 0,
                                             response_magnification(s, s.settings.responseKind), sets, exceed,
                                             s.settings.stressLowerLimit, s.settings.displacementDirection, 0.0f,
                                             0.0f, sign_of_y, sign_of_z);
    } else {
        dyn::disp::SHEAR_DIAGRAM_FROM_VALUES(layout, at(s.model.member_ends, 2 * z(p)), at(s.model.member_ends, 2 * z(p) + 1),
                                             xyz, offsets, base, member, my, mz, axes, 0,
                                             response_magnification(s, s.settings.responseKind), sets, exceed,
                                             s.settings.stressLowerLimit, s.settings.displacementDirection, 0.0f,
                                             0.0f, sign_of_y, sign_of_z);
    }
    std::array<float, 24> w{};
    if (s.print)
        PROJECT_STRESS_DIAGRAM_PRINT(offsets, base, 12, s.view.transform, w, s.frame, s.view.shear, s.view.origin,
                                     s.print_scale);
    else
        PROJECT_STRESS_DIAGRAM(offsets, base, 12, s.view.transform, w, s.frame, s.view.shear, s.view.origin);
    const int kind = s.settings.graphKind;
    const bool group_filter = at(s.settings.groupFilter, 0) == 1;
    for (std::size_t d = 0; d < 2; ++d) {
        // Kind 10 asks for both diagrams, 11 for y and 12 for z; d = 0 is the z diagram.
        const bool wanted = d == 0 ? (kind == 10 || kind == 12) : (kind == 10 || kind == 11);
        if (!wanted || exceed[d] != 1) continue;
        const bool sign = (d == 0 ? sign_of_z : sign_of_y) != 0;
        const ui::Colour green = s.settings.diagramGreen;
        PenChoice pen{s.settings.memberColouring != 0 ? green : ui::BLACK, 1};
        // Under a group filter the colour on screen tells the sign of the diagram's first value:
        // green for not positive, blue for positive. Without the filter both signs look the same.
        if (group_filter) pen = {sign ? green : COLOURED_BASE_BLUE, 1};
        // On paper the sign shows without a filter too: by colour, or on a black page by a wider
        // line for a first value that is not positive.
        if (s.print) {
            const PenChoice thin{ui::BLACK, s.members_line_width + 1};
            if (s.print_in_colour)
                pen = group_filter ? PenChoice{sign ? ui::rgb(0, 220, 0) : COLOURED_BASE_BLUE, s.other_line_width}
                                   : PenChoice{sign ? ui::RED : ui::rgb(0, 220, 0), s.other_line_width};
            else
                pen = !sign ? thin
                            : PenChoice{ui::BLACK, group_filter ? s.other_line_width + 3 : s.members_line_width + 2};
        }
        use(c, pen);
        for (std::size_t k = 0; k < 5; ++k) {
            // Six points and five strokes per diagram, so the y diagram begins at float 12.
            const std::size_t a = 2 * (6 * d + k);
            line(c, w[a], w[a + 1], w[a + 2], w[a + 3]);
        }
    }
}

}  // namespace

void DrawMaxStressCircles(Canvas& c, const FrameScene& s, std::span<const float> xy)
{
    const FrameSettings& st = s.settings;
    // Kinds 1, 2 and 3 become codes 0, 1 and 2; any other kind is code 3, the plastic function.
    const int code = st.maxStressKind == 1 ? 0 : (st.maxStressKind == 2 ? 1 : (st.maxStressKind == 3 ? 2 : 3));
    const int side = st.maxStressSide == 0 ? 0 : 1;
    const float scale = s.print ? s.print_scale : 1.0f;
    const PenChoice white = !s.print ? PenChoice{ui::WHITE, 1}
                                     : (s.print_in_colour ? PenChoice{ui::WHITE, s.other_line_width + 1}
                                                          : PenChoice{ui::BLACK, s.members_line_width + 1});
    // On a black-and-white page both pens are black and differ in width alone.
    const PenChoice red = !s.print ? PenChoice{ui::RED, 1}
                                   : (s.print_in_colour ? PenChoice{ui::RED, s.other_line_width}
                                                        : PenChoice{ui::BLACK, s.other_line_width + 3});
    const FrameResults& r = s.results;
    for (int p = 0; p < s.model.members; ++p) {
        const Ends e = member_ends(s, xy, p);
        const int el = element_of(s, p), L = layout_of(s, el);
        if (!e.ok || el < 1) continue;
        const auto np = capacities(s.model.np, el), my = capacities(s.model.myp, el), mz = capacities(s.model.mzp, el);
        const bool two = L == 1 || L == 2;
        float v[3] = {0, 0, 0};
        if (two)
            dyn::disp::MEMBER_END_RATIO2(code, L, v[0], v[1], side, p + 1, r.axial_extremes, r.moment_extremes,
                                         r.plastic_maxima, np, my, mz);
        else
            dyn::disp::MEMBER_END_RATIO3(code, L, v[0], v[1], v[2], st.stressLimitLow, st.stressLimitHigh,
                                         st.stressLimitMode, 0, side, p + 1, r.axial_extremes, r.moment_extremes,
                                         r.plastic_maxima, np, my, mz);
        auto draw = [&](float f, float value, PenChoice pen) {
            if (!std::isfinite(value)) return;   // no capacity: nothing to compare with
            const int radius = std::abs(px(value * s.view.circle * scale));
            // A value too small for one pixel draws nothing and selects no pen.
            if (radius == 0) return;
            use(c, pen);
            circle(c, px(e.x1 + f * (e.x2 - e.x1)), px(e.y1 + f * (e.y2 - e.y1)), radius);
        };
        // Code 0 has one value, drawn at mid-length: white when positive, red otherwise. The
        // circles at the stations below are for the other codes.
        if (code == 0) {
            draw(0.5f, v[0], v[0] > 0.0f ? white : red);
            continue;
        }
        const float two_f[2] = {0.3f, 0.7f}, three_f[3] = {0.2f, 0.5f, 0.8f};
        for (int k = 0; k < (two ? 2 : 3); ++k) {
            // The plastic function turns red on reaching 1, whereas the other codes use red for a
            // positive value and white for the rest.
            const PenChoice pen = code == 3 ? (v[k] >= 1.0f ? red : white) : (v[k] > 0.0f ? red : white);
            draw(two ? two_f[k] : three_f[k], v[k], pen);
        }
    }
}

void DrawMemberStressDiagrams(Canvas& c, const FrameScene& s, std::span<const float> xy, int step)
{
    // Steps after the last loaded one show the results of that last step. With no loaded step the
    // limit is 0 and nothing is drawn.
    step = std::min(step, s.results.loaded_steps);
    if (step < 1) return;
    const int kind = s.settings.graphKind;
    for (int p = 0; p < s.model.members; ++p) {
        // Kind 0 ends the member loop but not the function, since the arrows below have a setting
        // of their own.
        if (kind == 0) break;
        if (!member_selected(s, p)) continue;
        const Ends e = member_ends(s, xy, p);
        if (!e.ok) continue;
        // Kinds 8 and 9, like those above 12, match no branch and leave the member without a
        // diagram.
        if (kind >= 1 && kind <= 4)
            member_circles(c, s, e, p, step);
        else if (kind >= 5 && kind <= 7)
            moment_diagram(c, s, p, step);
        else if (kind >= 10 && kind <= 12)
            shear_diagram(c, s, p, step);
    }
    // The pen is selected once for all arrows, because the arrow functions select none. The
    // diagrams above change pens, so this has to follow them.
    if (s.settings.arrowKind == 1) {
        c.pen(s.settings.memberColouring != 0 ? ui::YELLOW : ui::RED, 1);
        for (int i = 0; i < s.model.nodes; ++i)
            for (int d = 0; d < 3; ++d) DrawNodalForceArrow(c, s, i, d, step);
    } else if (s.settings.arrowKind == 2) {
        c.pen(ui::RED, 1);
        for (int i = 0; i < s.model.nodes; ++i)
            for (int d = 0; d < 3; ++d) DrawUnbalancedForceArrow(c, s, i, d, step);
    }
}

void DrawResponseLayers(Canvas& c, const FrameScene& s, int step, std::vector<float>& xy, StationTables& tables)
{
    // The caller's vector is resized and reused, so repeated frames of one model need no new
    // allocation.
    xy.resize(2 * z(s.model.nodes));
    const int kind = s.settings.responseKind;
    // Has to come before the layers, which all take their node positions from xy.
    project_displaced(s, step, response_array(s, kind), response_magnification(s, kind), xy);
    if (s.settings.memberColouring == 0)
        DrawDisplacedMembers(c, s, xy, step, tables);
    else
        DrawColouredMembers(c, s, xy, step, tables);
    // After the members, so that the marks lie on top of the lines.
    if (s.settings.hingeDisplay == 1) DrawHingeMarks(c, s, xy, step, tables);
    if (s.settings.graphKind != 0 || s.settings.arrowKind != 0) DrawMemberStressDiagrams(c, s, xy, step);
}

void DrawResponseFrame(Canvas& c, const FrameScene& s, int step, std::vector<float>& xy, StationTables& tables)
{
    FillWindowBackground(c, s);
    DrawResponseLayers(c, s, step, xy, tables);
}

float SinFactor(double omega, double t, float a)
{
    // The sine is taken in double and narrowed afterwards, which keeps the phase accurate when
    // omega * t is large.
    return static_cast<float>(std::sin(omega * t)) * a;
}

float DampedCosFactor(double omega, double h, double t, float a)
{
    // At t = 0 the factor is a. With omega = 2, h = 0.05 and t = 1 it is e^-0.1 * cos 2, about
    // -0.377 a. The damped frequency is not reduced: omega serves in both terms.
    return static_cast<float>(std::exp(-h * omega * t) * std::cos(omega * t)) * a;
}

float DampedSinFactor(double omega, double h, double t, float a)
{
    // The same decay with the sine, so the factor starts from 0 at t = 0.
    return static_cast<float>(std::exp(-h * omega * t) * std::sin(omega * t)) * a;
}

void DrawModeFrame(Canvas& c, const FrameScene& s, const ModeShape& mode, std::vector<float>& xy)
{
    FillWindowBackground(c, s);
    xy.resize(2 * z(s.model.nodes));
    const FrameModel& md = s.model;
    const int dir = s.settings.displacementDirection;
    // A damped mode combines two vectors, each with its own factor. An undamped one uses first and
    // f1, and second and f2 are not read.
    if (mode.damped)
        PROJECT_COMPLEX_MODE_NODES(mode.first, mode.second, md.coordinates, md.nodes, s.view.transform, xy, s.frame,
                                   mode.f1, mode.f2, s.view.origin, dir);
    else
        PROJECT_VECTOR_NODES(mode.first, md.coordinates, md.nodes, s.view.transform, xy, s.frame, mode.f1,
                             s.view.origin, dir);
    DrawModeMembers(c, s, xy);
}

void DrawMaxDisplacementFrame(Canvas& c, const FrameScene& s, int step, std::vector<float>& xy)
{
    FillWindowBackground(c, s);
    xy.resize(2 * z(s.model.nodes));
    const FrameModel& md = s.model;
    // The envelope uses xy as its working array and leaves the second half of the maxima in it, so
    // the step's own positions are projected after it. The step's members then lie over the black
    // envelope.
    maximum_envelope(c, s, xy);
    const int rk = s.settings.responseKind;
    project_displaced(s, step, response_array(s, rk), response_magnification(s, rk), xy);
    for (int p = 0; p < md.members; ++p) {
        if (!member_selected(s, p)) continue;
        const bool highlight = s.settings.optionGroupColouring == 1 &&
                               at(md.member_groups, z(p)) == s.settings.optionGroupNumber;
        // With colouring off each member is red, so the chosen group stands out only against the
        // white lines of a coloured frame.
        c.pen(highlight ? ui::RED : (s.settings.memberColouring != 0 ? ui::WHITE : ui::RED), 1);
        member_line(c, s, xy, p, step, false, nullptr);
    }
}

void DrawDecompositionLayers(Canvas& c, const FrameScene& s, int step, const DecompositionSet& set,
                             std::vector<float>& xy, StationTables& tables)
{
    xy.resize(2 * z(s.model.nodes));
    const FrameModel& md = s.model;
    // Array 0 with magnification 2 is the pair belonging to response kind 0; the responseKind
    // setting is not consulted here.
    const std::span<const float> u = s.results.response[0];
    const float mag = s.view.magnifications[2];
    // The overlay and the diagrams change one setting each for their call.
    FrameSettings st = s.settings;
    const FrameScene held{s.model, s.results, st, s.view, s.frame, s.print_scale, s.print, s.print_in_colour,
                          s.members_line_width, s.other_line_width};
    // With force arrows on, the full, undecomposed frame is drawn as well, and first: xy is filled
    // with its positions here and overwritten by the decomposed ones further down.
    if (s.settings.arrowKind != 0) {
        project_displaced(s, step, u, mag, xy);
        st.memberColouring = 0;
        DrawMemberLines(c, held, xy);
        // Put back because held is used again for the diagrams, whose pens depend on the
        // colouring.
        st.memberColouring = s.settings.memberColouring;
    }
    if (s.print)
        PROJECT_DECOMPOSED_NODES_PRINT(step, u, md.coordinates, md.nodes, s.view.transform, xy, s.frame, mag,
                                       s.view.origin, s.settings.displacementDirection, set.shapes, set.factors,
                                       set.modes, set.selection, s.print_scale);
    else
        PROJECT_DECOMPOSED_NODES(step, u, md.coordinates, md.nodes, s.view.transform, xy, s.frame, mag, s.view.origin,
                                 s.settings.displacementDirection, set.shapes, set.factors, set.modes, set.selection);
    if (s.settings.memberColouring == 0)
        DrawDisplacedMembers(c, s, xy, step, tables);
    else
        DrawColouredMembers(c, s, xy, step, tables);
    if (s.settings.hingeDisplay == 1) DrawHingeMarks(c, s, xy, step, tables);
    if (s.settings.graphKind != 0) {
        // Makes DrawMemberStressDiagrams draw the diagrams without its arrow layer, so no force
        // arrows appear on the decomposed frame.
        st.arrowKind = 0;
        DrawMemberStressDiagrams(c, held, xy, step);
    }
}

void DrawModeDecompositionFrame(Canvas& c, const FrameScene& s, int step, const DecompositionSet& set,
                                std::vector<float>& xy, StationTables& tables)
{
    FillWindowBackground(c, s);
    DrawDecompositionLayers(c, s, step, set, xy, tables);
}

}  // namespace dynview
