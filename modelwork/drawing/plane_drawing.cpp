// The plan and elevation drawings: node symbols, members with their
// end-on symbols and labels, the grid lines of the zone of the shown plane
// and the grid nodes. Screen and paper both come through here.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "modelwork/drawing/drawing_parts.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/drawing/view_steps.h"
#include "structure/model/member_code.h"

namespace mw::parts {

namespace {

constexpr ui::Colour BLACK = ui::rgb(0, 0, 0), RED = ui::rgb(255, 0, 0), MEMBER_BLUE = ui::rgb(0, 0, 200),
                     GREEN = ui::rgb(0, 100, 0), NODE_INK = ui::rgb(0, 0, 50), LINKED_RED = ui::rgb(250, 0, 0),
                     NUMBER_RED = ui::rgb(200, 0, 0), GRID_GREY = ui::rgb(150, 150, 150),
                     GRID_NODE_GREY = ui::rgb(100, 100, 100), GRID_TEXT = ui::rgb(200, 50, 50),
                     LABEL_BACK = ui::rgb(250, 250, 200);

int trunc(float v) { return pixel(v); }

int view_kind_of(const ModelView& v) { return v.ViewKind == 2 || v.ViewKind == 3 ? v.ViewKind : 1; }

void diamond(appkit::Canvas& c, int x, int y, int size)
{
    c.line(x, y + size, x + size, y);
    c.line(x + size, y, x, y - size);
    c.line(x, y - size, x - size, y);
    c.line(x - size, y, x, y + size);
}

// Symbol size of nodes and grid nodes: 50 model units, at most 5 pixels.
int symbol_size(float scale)
{
    const double s = 50.0 * double(scale);
    return s >= 5.0 ? 5 : pixel(float(s));
}

void node_number(PlanePass& p, int x, int y, int size, int number, bool red)
{
    p.canvas.text(x + trunc(1.2f * float(size)), y + trunc(0.9f * float(size)), label_number(number), p.label,
                  red ? NUMBER_RED : BLACK, LABEL_BACK, false);
}

// The section dimension that sizes a member's end-on symbol (50 without one).
float end_on_dimension(const ModelStore& s, const MemberRecord& m)
{
    const ModelCounts& c = s.counts;
    if (m.element < 1 || m.element > c.n_element || std::size_t(m.element) > s.element_array.size()) return 50.0f;
    const ElementRecord& e = s.element(m.element);
    const auto section_ok = [&](int n) {
        return n >= 1 && n <= c.n_fiber_section && std::size_t(n) <= s.fiber_section_array.size();
    };
    const auto shape = [&](int n) { return s.fiber_section_array[std::size_t(n - 1)].values[1]; };
    int section = 0;
    const int t = e.m_type;
    if (t == 11 || t == 15 || t == 21 || t == 31) section = e.refs[1];
    else if (t == 12 || t == 22 || t == 32) section = e.refs[2];
    else if (t == 13 || t == 33) section = e.refs[0];
    else if (t >= 51 && t <= 70) {
        int last = 0;
        for (int k = 0; k < e.refs[1]; ++k) {
            const long long at = (long long)e.refs[0] - 1 + k;
            if (at < 0 || at >= c.n_element_ref || std::size_t(at) >= s.element_ref_array.size()) break;
            const int n = s.element_ref_array[std::size_t(at)];
            if (n == 0) continue;
            last = n;
            if (section_ok(n) && shape(n) >= 1.0f && shape(n) <= 6.0f) {
                section = n;
                break;
            }
        }
        if (section == 0) section = last;
    } else {
        return 50.0f;
    }
    if (!section_ok(section)) return 50.0f;
    const FiberSectionRecord& f = s.fiber_section_array[std::size_t(section - 1)];
    if (!(f.values[1] >= 0.0f && f.values[1] <= 1000.0f)) return 50.0f;   // no shape code
    const int code = static_cast<int>(f.values[1]);
    if (f.values[1] != float(code)) return 50.0f;
    switch (code) {
    case 1: return f.values[3];
    case 2: case 3: case 5: return f.values[6];
    case 4: case 6: case 100: return f.values[7];
    default: return 50.0f;
    }
}

// DrawMemberLabel: a member number (slot 0) or element label (slot 1) near
// a member's midpoint; mode 0 nothing, 1 the number, else the element name
// ("AC" without an element).
void member_label(PlanePass& p, int mode, int x1, int y1, int x2, int y2, int size, int value, ui::Colour colour,
                  int slot)
{
    if (mode == 0) return;
    const int ax = trunc(0.5f * float(x1 + x2)), ay = trunc(0.5f * float(y1 + y2));
    int dx = 0, dy = 0;
    if (size != 0) dx = slot == 0 ? -20 : 10, dy = slot == 0 ? -20 : size;
    else if (x1 == x2) dx = slot == 0 ? -20 : 10, dy = -5;
    else dx = -5, dy = slot == 0 ? -20 : 10;
    std::string text;
    if (mode == 1) {
        text = label_number(value);
    } else if (value == 0) {
        text = "AC";
    } else if (value >= 1 && value <= p.store.counts.n_element && std::size_t(value) <= p.store.element_array.size()) {
        text = std::string(field_text(p.store.element(value).name, sizeof(ElementRecord::name)));
    } else {
        return;   // an element number past the table names nothing
    }
    p.canvas.text(ax + dx, ay + dy, text, p.label, colour, LABEL_BACK, false);
}

// Accumulated offsets of parallel grid lines: each step adds a span in
// pixels and drops the fraction.
struct Shift {
    int value = 0;
    void add(float span, float scale) { value = trunc(float(value) + span * scale); }
};

float span_of(const std::vector<GridLineRecord>& t, int line)
{
    return line >= 1 && std::size_t(line) <= t.size() ? t[std::size_t(line - 1)].span : 0.0f;
}
float height_of(const std::vector<StoreyRecord>& t, int storey)
{
    return storey >= 1 && std::size_t(storey) <= t.size() ? t[std::size_t(storey - 1)].height : 0.0f;
}
std::string_view line_label(const std::vector<GridLineRecord>& t, int line)
{
    if (line < 1 || std::size_t(line) > t.size()) return {};
    return field_text(t[std::size_t(line - 1)].label, 4);
}
std::string_view level_label(const std::vector<StoreyRecord>& t, int storey)
{
    if (storey < 1 || std::size_t(storey) > t.size()) return {};
    return field_text(t[std::size_t(storey - 1)].level_label, 4);
}

struct Point { float x = 0, y = 0; };

Point plane_point(const PlanePass& p, float u, float v, float k)
{
    Point q;
    PLANE_POINT_OBLIQUE(p.view.ViewKind, q.x, q.y, u, v, k, p.view.DrawScale, p.view.DrawCentre, p.cx, p.cy,
                        p.view.ObliqueFactor);
    return q;
}

void grid_text(PlanePass& p, float x, float y, std::string_view text)
{
    p.canvas.text(trunc(x), trunc(y), text, p.label, GRID_TEXT, LABEL_BACK, false);
}

// The label of a straight grid line, slid along its line into the window
// where it would stand past the window's edge: the lines of a grid fitted
// to the window run close to its sides, and a level label 30 pixels left of
// the first vertical line lost its digits off the left edge. A label moves
// only along its own line (a level label sideways, an X-line label up), so
// the label of a line outside the window stays outside with it. The left
// edge keeps a tenth of the font height clear: a glyph such as "Y" inks a
// pixel left of where its text starts.
void line_text(PlanePass& p, float x, float y, std::string_view text, bool vertical_line)
{
    int left = trunc(x), top = trunc(y);
    const ui::Rect& b = p.bounds;
    if (b.right > b.left && b.bottom > b.top) {
        const ui::Rect box = label_box(p.label, left, top, text);
        const int clear = (std::abs(p.label.height) + 9) / 10;
        if (vertical_line) top = std::max(std::min(top, b.bottom - box.height()), b.top);
        else left = std::max(std::min(left, b.right - box.width()), b.left + clear);
    }
    p.canvas.text(left, top, text, p.label, GRID_TEXT, LABEL_BACK, false);
}

// The label of a horizontal grid line (a level, a Y line of the plan) at
// window height `line_y`: as line_text, and while its line lies in the
// window the label stands below the window's heading: the top level of a
// fitted grid runs a few pixels under the heading, and its label, written
// above the line, crossed the heading's texts.
void level_text(PlanePass& p, float x, float y, float line_y, std::string_view text)
{
    const ui::Rect& b = p.bounds;
    if (b.right > b.left && b.bottom > b.top && trunc(line_y) >= b.top && trunc(line_y) < b.bottom)
        y = std::max(y, float(p.heading_foot));
    line_text(p, x, y, text, false);
}

// One family of parallel lines from a to b, each moved by the shift of the
// spans before it: `across` moves right (vertical lines), else up.
template <class Span, class Label>
void line_family(PlanePass& p, Point a, Point b, int first, int last, bool across, const Span& span,
                 const Label& label)
{
    const float s = p.view.TextScale;
    Shift shift;
    for (int k = first; k <= last; ++k) {
        if (k > first) shift.add(span(k - 1), p.view.DrawScale);
        const int d = shift.value;
        if (across) {
            p.canvas.line(trunc(a.x) + d, trunc(a.y), trunc(b.x) + d, trunc(b.y));
            line_text(p, a.x + float(d) - 5 * s, a.y + 10 * s, label(k), true);
        } else {
            p.canvas.line(trunc(a.x), trunc(a.y) - d, trunc(b.x), trunc(b.y) - d);
            level_text(p, a.x - 30 * s, a.y - float(d) - 5 * s, a.y - float(d), label(k));
        }
    }
}

// The depth of the shown plane within its zone: the spans from the zone's
// first line up to the line below the plane (0 for the whole model).
template <class Span> float plane_depth(int first, int plane_index, const Span& span)
{
    float depth = 0.0f;
    for (int k = first; k < plane_index; ++k) depth += span(k);
    return depth;
}

void grid_rect(PlanePass& p, int zone)
{
    const ModelStore& s = p.store;
    const ZoneAxis ax = zone_axis(s, zone, 1), ay = zone_axis(s, zone, 2), az = zone_axis(s, zone, 3);
    const auto xs = [&s](int k) { return span_of(s.grid_x_lines, k); };
    const auto ys = [&s](int k) { return span_of(s.grid_y_lines, k); };
    const auto hs = [&s](int k) { return height_of(s.storey_table, k); };
    const auto xl = [&s](int k) { return line_label(s.grid_x_lines, k); };
    const auto yl = [&s](int k) { return line_label(s.grid_y_lines, k); };
    const auto ll = [&s](int k) { return level_label(s.storey_table, k); };
    const int plane = p.view.PlaneIndex;
    switch (view_kind_of(p.view)) {
    case 1: {
        const float z = plane_depth(az.first, plane, hs);
        const Point a = plane_point(p, 0, 0, z);
        line_family(p, a, plane_point(p, ax.total, 0, z), ay.first, ay.last, false, ys, yl);
        line_family(p, a, plane_point(p, 0, ay.total, z), ax.first, ax.last, true, xs, xl);
        break;
    }
    case 2: {
        const float y = plane_depth(ay.first, plane, ys);
        const Point a = plane_point(p, 0, 0, y);
        line_family(p, a, plane_point(p, ax.total, 0, y), az.first, az.last, false, hs, ll);
        line_family(p, a, plane_point(p, 0, az.total, y), ax.first, ax.last, true, xs, xl);
        break;
    }
    default: {
        const float x = ax.offset + plane_depth(ax.first, plane, xs);
        const Point a = plane_point(p, 0, 0, x);
        line_family(p, a, plane_point(p, ay.total, 0, x), az.first, az.last, false, hs, ll);
        line_family(p, a, plane_point(p, 0, az.total, x), ay.first, ay.last, true, ys, yl);
        break;
    }
    }
}

constexpr float DEGREE = 0.017453292f;

// The polar plan: rings about the origin (an axis cross under the oblique
// offset) and the radial lines from the inner to the outer radius.
void grid_polar_plan(PlanePass& p, const ZoneAxis& ax, const ZoneAxis& ay, const ZoneAxis& az)
{
    const ModelStore& s = p.store;
    const float g = p.view.DrawScale, ts = p.view.TextScale;
    const float r0 = ay.offset != 0.0f ? ay.offset : ay.total;
    // The rings stand at r0 and then one span further each.
    float ro = r0, ri = std::min(0.6f * r0, r0), r = r0;
    for (int k = ay.first; k < ay.last; ++k) {
        r += span_of(s.grid_y_lines, k);
        ro = std::max(ro, r), ri = std::min(ri, r);
    }
    float z = az.offset;
    for (int k = az.first; k < p.view.PlaneIndex; ++k) z += height_of(s.storey_table, k);
    const float z1 = z + height_of(s.storey_table, std::max(p.view.PlaneIndex, 1));
    if (p.view.ObliqueFactor == 0.0f) {
        Point c;
        PLANE_POINT_TO_WINDOW(c.x, c.y, 0, 0, g, p.view.DrawCentre, p.cx, p.cy);
        float R = r0 * g;
        for (int k = ay.first; k <= ay.last; ++k) {
            if (k > ay.first) R += span_of(s.grid_y_lines, k - 1) * g;
            p.canvas.ellipse(trunc(c.x - R), trunc(c.y - R), trunc(c.x + R), trunc(c.y + R));
            grid_text(p, c.x + 30 * ts, c.y - R - 20 * ts, line_label(s.grid_y_lines, k));
        }
    } else {
        const Point a = plane_point(p, 0, 0, z), b = plane_point(p, 0, 0, z1);
        p.canvas.line(trunc(a.x), trunc(a.y), trunc(b.x), trunc(b.y));
        p.canvas.line(trunc(a.x - 300 * g), trunc(a.y), trunc(a.x + 300 * g), trunc(a.y));
        p.canvas.line(trunc(a.x), trunc(a.y - 150 * g), trunc(a.x), trunc(a.y + 150 * g));
    }
    float t = -90.0f;
    for (int k = ax.first; k <= ax.last; ++k) {
        if (k > ax.first) t += span_of(s.grid_x_lines, k - 1);
        const float c = std::cos(t * DEGREE), sn = std::sin(t * DEGREE);
        const Point inner = plane_point(p, ri * c, -ri * sn, z), outer = plane_point(p, ro * c, -ro * sn, z);
        p.canvas.line(trunc(inner.x), trunc(inner.y), trunc(outer.x), trunc(outer.y));
        grid_text(p, outer.x, outer.y, line_label(s.grid_x_lines, k));
    }
}

// The radius of the first ring: the Y offset, or the Y total span when
// the offset is 0.
float first_ring(const ZoneAxis& ay) { return ay.offset != 0.0f ? ay.offset : ay.total; }

// The ring elevation (Y elevation of a polar zone): the radial lines seen
// on the shown ring as verticals, the levels across them.
void grid_polar_ring(PlanePass& p, const ZoneAxis& ax, const ZoneAxis& ay, const ZoneAxis& az)
{
    const ModelStore& s = p.store;
    const ModelView& v = p.view;
    const float ts = v.TextScale, g = v.DrawScale;
    float R = first_ring(ay);
    for (int k = ay.first; k < v.PlaneIndex; ++k) R += span_of(s.grid_y_lines, k);
    const float turn = v.ObliqueTurn >= 2 && v.ObliqueTurn <= 4 ? 90.0f * float(v.ObliqueTurn - 1) : 0.0f;
    float xmin = 10000000.0f, xmax = -10000000.0f;
    if (ax.last > ax.first) {
        float t = -90.0f;
        for (int k = ax.first; k <= ax.last; ++k) {
            if (k > ax.first) t += span_of(s.grid_x_lines, k - 1);
            const float a = (t + turn) * DEGREE;
            const float u = R * std::cos(a), depth = -R * std::sin(a);
            const Point bottom = plane_point(p, u, 0, depth), top = plane_point(p, u, az.total, depth);
            p.canvas.line(trunc(bottom.x), trunc(bottom.y), trunc(top.x), trunc(top.y));
            grid_text(p, bottom.x - 5 * ts, bottom.y + 10 * ts, line_label(s.grid_x_lines, k));
            xmin = std::min(xmin, bottom.x), xmax = std::max(xmax, bottom.x);
        }
    }
    Point o;
    PLANE_POINT_TO_WINDOW(o.x, o.y, 0, 0, g, v.DrawCentre, p.cx, p.cy);
    if (v.ObliqueFactor != 0.0f)
        p.canvas.line(trunc(o.x), trunc(o.y), trunc(o.x), trunc(o.y - az.total * g));
    Shift shift;
    for (int k = az.first; k <= az.last + 1; ++k) {
        if (k > az.first) shift.add(height_of(s.storey_table, k - 1), g);
        const float y = o.y - float(shift.value);
        if (v.ObliqueFactor == 0.0f) {
            p.canvas.line(trunc(xmin), trunc(y), trunc(xmax), trunc(y));
        } else {
            p.canvas.line(trunc(o.x - 30 * ts), trunc(y), trunc(o.x + 30 * ts), trunc(y));
            p.canvas.line(trunc(o.x - 15 * ts), trunc(y + 15 * ts), trunc(o.x + 15 * ts), trunc(y - 15 * ts));
        }
        level_text(p, o.x - 30 * ts, y - 20 * ts, y, level_label(s.storey_table, k));
    }
}

// The elevation along one radial line (X elevation of a polar zone).
void grid_polar_radial(PlanePass& p, const ZoneAxis& ax, const ZoneAxis& ay, const ZoneAxis& az)
{
    const ModelStore& s = p.store;
    const ModelView& v = p.view;
    const float ts = v.TextScale;
    float t = -90.0f;
    for (int k = ax.first; k < v.PlaneIndex; ++k) t += span_of(s.grid_x_lines, k);
    const float c = std::cos(t * DEGREE), sn = std::sin(t * DEGREE);
    const float r0 = first_ring(ay);
    float ro = r0, ri = std::min(0.6f * r0, r0), r = r0;
    for (int k = ay.first; k < ay.last; ++k) {
        r += span_of(s.grid_y_lines, k);
        ro = std::max(ro, r), ri = std::min(ri, r);
    }
    const auto line = [&p](const Point& a, const Point& b) {
        p.canvas.line(trunc(a.x), trunc(a.y), trunc(b.x), trunc(b.y));
    };
    // In an X elevation u is the model y and the depth the model x.
    if (az.last >= az.first) line(plane_point(p, 0, 0, 0), plane_point(p, 0, az.total, 0));
    float level = 0.0f;
    for (int k = az.first; k <= az.last + 1; ++k) {
        if (k > az.first) level += height_of(s.storey_table, k - 1);
        line(plane_point(p, -ri * sn, level, ri * c), plane_point(p, -ro * sn, level, ro * c));
        line(plane_point(p, -500, level, 0), plane_point(p, 500, level, 0));
        line(plane_point(p, 0, level, -500), plane_point(p, 0, level, 500));
        const Point at = plane_point(p, 0, level, -500);
        grid_text(p, at.x - 30 * ts, at.y - 10 * ts, level_label(s.storey_table, k));
    }
    if (v.PlaneIndex > 0) {
        const Point at = plane_point(p, 0, level, -500);
        grid_text(p, at.x + 30 * ts, at.y, line_label(s.grid_x_lines, v.PlaneIndex));
    }
    r = r0;
    for (int k = ay.first; k <= ay.last; ++k) {
        if (k > ay.first) r += span_of(s.grid_y_lines, k - 1);
        const Point bottom = plane_point(p, -r * sn, 0, r * c);
        line(bottom, plane_point(p, -r * sn, az.total, r * c));
        grid_text(p, bottom.x - 20, bottom.y + 10 * ts, line_label(s.grid_y_lines, k));
    }
}

}  // namespace

std::string label_number(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, n < 100 ? "%2d" : n < 1000 ? "%3d" : "%5d", n);
    return buf;
}

std::string_view field_text(const char* field, std::size_t width)
{
    // As the window layer takes texts: up to the NUL, without trailing blanks.
    std::size_t n = strnlen(field, width);
    while (n > 0 && field[n - 1] == ' ') --n;
    return std::string_view(field, n);
}

void mark_members(ModelStore& s, const ModelView& v, const DisplaySettings& d, bool linked)
{
    if (linked)
        MARK_VISIBLE_MEMBERS_LINKED(v.ViewKind, d.LinkedViewKind, v.PlaneMode, v.PlaneIndex, d.LinkedPlaneIndex,
                                    s.counts.n_member, s.member_array, d.NumberingMode, d.SelectedNumber,
                                    v.MemberKindShown);
    else
        MARK_VISIBLE_MEMBERS(v.PlaneMode, v.PlaneIndex, s.counts.n_member, s.member_array, d.NumberingMode,
                             d.SelectedNumber, v.MemberKindShown);
}

ui::Font jis_font(const char* face, int height)
{
    ui::Font f;
    f.height = height;
    f.weight = 400;
    f.charset = 128;   // Shift-JIS
    f.pitch_family = 0x30;
    f.face = face;
    return f;
}

void mark_and_project_plane(PlanePass& p, bool linked)
{
    ModelStore& s = p.store;
    const ModelView& v = p.view;
    mark_members(s, v, p.display, linked);
    PLANE_PROJECT_NODES(v.ViewKind, v.DrawScale, v.DrawCentre, p.cx, p.cy, s.counts.n_node, s.node_array,
                        s.member_array, v.ObliqueFactor, v.ObliqueTurn);
}

void draw_grid_lines(PlanePass& p)
{
    if (p.display.GridDefined == 0 || p.view.GridLineDisplay == 0) return;
    const int kind = view_kind_of(p.view);
    const int axis = kind == 1 ? 3 : kind == 2 ? 2 : 1;
    int zone = 0, zone_kind = 0;
    GetDisplayedLine(p.store.grid_zone_table, axis, p.view.PlaneIndex, zone, zone_kind);
    if (zone_kind == 1 || zone_kind == 2) return;
    p.canvas.pen(GRID_GREY, 1);
    if (zone_kind != 3) {
        grid_rect(p, zone);
        return;
    }
    const ZoneAxis ax = zone_axis(p.store, zone, 1), ay = zone_axis(p.store, zone, 2),
                   az = zone_axis(p.store, zone, 3);
    if (kind == 1) grid_polar_plan(p, ax, ay, az);
    else if (kind == 2) grid_polar_ring(p, ax, ay, az);
    else grid_polar_radial(p, ax, ay, az);
}

void draw_grid_nodes(PlanePass& p)
{
    if (p.display.GridDefined == 0 || p.view.ShowGridNodes == 0) return;
    ModelStore& s = p.store;
    const ModelView& v = p.view;
    PLANE_PROJECT_GRID_NODES(s.counts, s.grid_nodes, v.ViewKind, v.PlaneMode, v.PlaneIndex, v.DrawScale,
                             v.DrawCentre, p.cx, p.cy, v.ObliqueFactor, v.ObliqueTurn);
    p.canvas.pen(GRID_NODE_GREY, 1);
    const int size = symbol_size(v.DrawScale);
    const int n = std::min<int>(s.counts.grid_node_state, static_cast<int>(s.grid_nodes.size()));
    for (int i = 0; i < n; ++i) {
        const GridNodeRecord& g = s.grid_nodes[std::size_t(i)];
        if (g.state == 1) diamond(p.canvas, trunc(g.window[0]), trunc(g.window[1]), size);
    }
}

void draw_node_symbols(PlanePass& p, bool linked)
{
    const ModelView& v = p.view;
    if (linked ? v.ShowNodeSymbols == 0 : v.ShowNodeSymbols != 1) return;
    ModelStore& s = p.store;
    const int size = symbol_size(v.DrawScale);
    if (linked)
        MARK_PLANE_NODES_LINKED(s.counts, s.node_array, v.ViewKind, v.PlaneMode, v.PlaneIndex,
                                p.display.LinkedViewKind, p.display.LinkedPlaneIndex);
    else
        MARK_PLANE_NODES(s.counts, s.node_array, v.ViewKind, v.PlaneMode, v.PlaneIndex);
    const int n = std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size()));
    for (int i = 0; i < n; ++i) {
        const NodeRecord& node = s.node_array[std::size_t(i)];
        const int x = trunc(node.window_x), y = trunc(node.window_y);
        int at = size;
        bool red_number = false;
        if (linked) {
            if (node.state != 1 && node.state != 2) continue;
            red_number = node.state == 2;
            p.canvas.pen(red_number ? LINKED_RED : NODE_INK, 2);
        } else {
            if (node.state != 1) continue;
            if (node_carries_check_item(node, p.display.NodeCheckItem)) {
                p.canvas.pen(RED, 2);
                at = size + 3;
            } else {
                p.canvas.pen(NODE_INK, s.counts.SymbolLineWidth);
            }
        }
        diamond(p.canvas, x, y, at);
        if (v.ShowNodeNumbers) node_number(p, x, y, at, i + 1, red_number);
    }
}

void draw_plane_members(PlanePass& p)
{
    const ModelView& v = p.view;
    if (v.ShowFigures == 0) return;
    const ModelStore& s = p.store;
    const int kind = view_kind_of(v);
    // The member seen end-on, its model test and the window tolerance.
    const int end_on_kind = kind == 1 ? 1 : kind == 2 ? 3 : 2;
    const float tolerance = kind == 1 ? 0.01f : 0.000001f;
    const int n = std::min<int>(s.counts.n_member, static_cast<int>(s.member_array.size()));
    const int n_node = std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size()));
    for (int m = 0; m < n; ++m) {
        const MemberRecord& r = s.member_array[std::size_t(m)];
        const int style = r.state;
        if (style < 1 || style > 3) continue;
        if (r.i_node < 1 || r.i_node > n_node || r.j_node < 1 || r.j_node > n_node) continue;
        const NodeRecord& a = s.node(r.i_node);
        const NodeRecord& b = s.node(r.j_node);
        const bool model_end_on = kind == 1   ? a.x == b.x && a.y == b.y
                                  : kind == 2 ? a.z == b.z && a.x == b.x
                                              : a.z == b.z && a.y == b.y;
        const bool end_on = r.kind == end_on_kind && model_end_on &&
                            std::fabs(a.window_x - b.window_x) < tolerance &&
                            std::fabs(a.window_y - b.window_y) < tolerance;
        const int x1 = trunc(a.window_x), y1 = trunc(a.window_y), x2 = trunc(b.window_x), y2 = trunc(b.window_y);
        int size = 0;
        if (end_on) {
            size = trunc(end_on_dimension(s, r) * v.DrawScale);
            if (style == 1) p.canvas.pen(MEMBER_BLUE, s.counts.SymbolLineWidth);
            else p.canvas.pen(RED, style == 2 ? 2 : 3);
            if (kind == 1) {
                const int h = trunc(0.5f * float(size));
                p.canvas.line(x1 + h, y1 + h, x1 + h, y1 - h);
                p.canvas.line(x1 + h, y1 - h, x1 - h, y1 - h);
                p.canvas.line(x1 - h, y1 - h, x1 - h, y1 + h);
                p.canvas.line(x1 - h, y1 + h, x1 + h, y1 + h);
            } else {
                const int w = trunc(0.3f * float(size));
                p.canvas.line(x1 + w, y1 + size, x1 + w, y1);
                p.canvas.line(x1 + w, y1, x1 - w, y1);
                p.canvas.line(x1 - w, y1, x1 - w, y1 + size);
                p.canvas.line(x1 - w, y1 + size, x1 + w, y1 + size);
            }
        } else {
            if (style == 1) p.canvas.pen(MEMBER_BLUE, s.counts.MemberLineWidth);
            else p.canvas.pen(RED, style == 2 ? 1 : 3);
            p.canvas.line(x1, y1, x2, y2);
        }
        const ui::Colour number_colour = style != 1 ? RED : end_on && kind == 1 ? BLACK : MEMBER_BLUE;
        const ui::Colour element_colour = style != 1 ? RED : GREEN;
        member_label(p, v.ShowMemberNumbers, x1, y1, x2, y2, size, m + 1, number_colour, 0);
        member_label(p, v.ElementLabelMode, x1, y1, x2, y2, size, r.element, element_colour, 1);
    }
}

}  // namespace mw::parts
