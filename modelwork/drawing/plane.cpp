/*
 * Turns model coordinates into window pixels and decides what a plane window shows, writing both
 * results in place into the node, member and grid-node records. A fit over the nodes or grid nodes
 * yields a scale and a centre, which the projections then take as input along with the window
 * centre and the oblique factor. The marking functions rewrite the state words, and the drawing
 * code reads those words and the window coordinates afterwards, so marking and projecting must
 * come before drawing. Grid-node positions have to be built first, because that step sets the
 * count the grid projection loops over.
 */
#include "modelwork/drawing/plane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "modelwork/store/duplicate_search.h"
#include "structure/model/member_code.h"

namespace mw {

namespace {

// Limits a stored count to the records that exist: -3 gives 0, and 12 with 10 records gives 10.
// The clamp runs in long long so that the vector's size is not narrowed to int before the
// comparison.
template <class T> int capped(const int& n, const std::vector<T>& v)
{
    return static_cast<int>(std::clamp<long long>(n, 0, static_cast<long long>(v.size())));
}

// The window's (u, v) axes of a model point, without depth.
void plane_axes(int view_kind, float x, float y, float z, float& u, float& v)
{
    if (view_kind == 1) u = x, v = y;
    else if (view_kind == 2) u = x, v = z;
    else u = y, v = z;
}

// Shared fit for nodes and grid nodes: point_of(i, x, y, z) supplies the i-th point, and n must
// already be capped to the array behind it.
template <class Point>
void extents(int view_kind, float& scale, std::array<float, 2>& centre, const std::array<float, 2>& size, int n,
             const Point& point_of)
{
    float umin = 1e10f, umax = -1e10f, vmin = 1e10f, vmax = -1e10f;
    for (int i = 0; i < n; ++i) {
        float x = 0, y = 0, z = 0, u = 0, v = 0;
        point_of(i, x, y, z);
        plane_axes(view_kind, x, y, z, u, v);
        // The running bound stands first in min and max on purpose: a NaN coordinate compares
        // false, so the bound is kept and one bad point does not spoil the whole fit.
        umin = std::min(umin, u), umax = std::max(umax, u);
        vmin = std::min(vmin, v), vmax = std::max(vmax, v);
    }
    centre = {(umax + umin) / 2.0f, (vmax + vmin) / 2.0f};
    const float du = std::fabs(umax - umin), dv = std::fabs(vmax - vmin);
    // 1e8 marks a direction without extent, so that the min below picks the other one. Example: a
    // window of 800 x 600 over an extent of 8000 x 3000 gives su = 0.085 and sv = 0.17, so the
    // scale is 0.085 and the width decides.
    const float su = du == 0.0f ? 1e8f : size[0] / du * 0.85f;
    const float sv = dv == 0.0f ? 1e8f : size[1] / dv * 0.85f;
    scale = std::min(su, sv);
    // The marker survives the min when both directions have no extent, as with a single node;
    // scale 1 then keeps later pixel arithmetic in a sensible range.
    if (scale == 1e8f) scale = 1.0f;
}

// The part of a member code that names the plane of a window kind (1
// storey, 2 Y line, 3 X line); 0 for any other kind.
int code_part(const dyn::MemberCodeParts& p, int kind)
{
    switch (kind) {
    case 1: return p.storey;
    case 2: return p.y_line;
    case 3: return p.x_line;
    default: return 0;
    }
}

// Kind 11 (connected damper) follows the isolator switch, 12 the wall's.
int shown_slot(int kind)
{
    if (kind == 11) return 5;
    if (kind == 12) return 7;
    return kind;
}

bool kind_switched_on(const std::array<int, 13>& kind_shown, int kind)
{
    // Kinds 11 and 12 are redirected before the lookup, so their own slots are not read. The range
    // test keeps a kind such as -1 from indexing outside the array, and a switch counts as on at
    // exactly 1.
    const int k = shown_slot(kind);
    return k >= 0 && k < 13 && kind_shown[std::size_t(k)] == 1;
}

bool highlighted(const MemberRecord& m, int numbering_mode, int selected)
{
    return (numbering_mode == 1 && m.group == selected) || (numbering_mode == 2 && m.element == selected);
}

// Every member 1..count (at most the array) not marked deleted.
template <class F> void for_live_members(std::vector<MemberRecord>& members, int count, const F& f)
{
    const int n = capped(count, members);
    // The mark is tested before f runs, so f may overwrite the state of the record it is given.
    for (int i = 0; i < n; ++i)
        if (members[std::size_t(i)].state != -1) f(members[std::size_t(i)]);
}

int node_plane_word(const NodeRecord& node, int view_kind)
{
    // Kinds other than 2 and 3 fall back to the storey, so a caller that must reject an unknown
    // kind has to test it beforehand.
    if (view_kind == 2) return node.y_line;
    if (view_kind == 3) return node.x_line;
    return node.storey;
}

int grid_plane_word(const GridNodeRecord& g, int view_kind)
{
    if (view_kind == 2) return g.y_line;
    if (view_kind == 3) return g.x_line;
    return g.level;
}

}  // namespace

void PLANE_EXTENTS_NODES(const int& view_kind, float& scale, std::array<float, 2>& centre,
                         const std::array<float, 2>& size, const int& n, const std::vector<NodeRecord>& nodes)
{
    extents(view_kind, scale, centre, size, capped(n, nodes), [&nodes](int i, float& x, float& y, float& z) {
        const NodeRecord& r = nodes[std::size_t(i)];
        x = r.x, y = r.y, z = r.z;
    });
}

void PLANE_EXTENTS_GRID(const int& view_kind, float& scale, std::array<float, 2>& centre,
                        const std::array<float, 2>& size, const int& n, const std::vector<GridNodeRecord>& grid)
{
    // Offsets are left out of the fit although the projection adds them, so a grid node moved far
    // from its base can land outside the fitted area.
    extents(view_kind, scale, centre, size, capped(n, grid), [&grid](int i, float& x, float& y, float& z) {
        const GridNodeRecord& r = grid[std::size_t(i)];
        x = r.base[0], y = r.base[1], z = r.base[2];
    });
}

// Deleted and hidden nodes are projected too: the member drawing takes its end points from these
// window words without looking at the node's mark.
void PLANE_PROJECT_NODES(const int& view_kind, const float& scale, const std::array<float, 2>& centre,
                         const int& cx, const int& cy, const int& n, std::vector<NodeRecord>& nodes,
                         const std::vector<MemberRecord>& /*members*/, const float& oblique, const int& turn)
{
    const float g = oblique;
    const int count = capped(n, nodes);
    for (int i = 0; i < count; ++i) {
        NodeRecord& r = nodes[std::size_t(i)];
        float u = 0, v = 0;
        // Without an oblique factor the turn has no effect: a Y elevation shows (x, z) even when
        // turn is 2, 3 or 4.
        if (g == 0.0f) {
            plane_axes(view_kind == 1 || view_kind == 2 ? view_kind : 3, r.x, r.y, r.z, u, v);
        } else if (view_kind == 1) {
            u = r.x + g * r.z, v = r.y + g * r.z;
        } else if (view_kind == 2) {
            // Same mapping as GRID_NODE_OBLIQUE_UV, written out per turn; change both together or
            // nodes and grid nodes drift apart. Example for turn 2, G = 0.5 and the point (100,
            // 40, 300): u = 40 - 50 = -10, v = 300 - 50 = 250.
            switch (turn) {
            case 2: u = r.y - g * r.x, v = r.z - g * r.x; break;
            case 3: u = -r.x - g * r.y, v = r.z - g * r.y; break;
            case 4: u = -r.y + g * r.x, v = r.z + g * r.x; break;
            default: u = r.x + g * r.y, v = r.z + g * r.y; break;
            }
        } else {
            // The depth lowers v here, while in the plan it raises v; PLANE_POINT_OBLIQUE keeps
            // the same sign for kind 3, so grid lines and nodes shift alike.
            u = r.y + g * r.x, v = r.z - g * r.x;
        }
        PLANE_POINT_TO_WINDOW(r.window_x, r.window_y, u, v, scale, centre, cx, cy);
    }
}

// Mind the argument order: z comes before y.
void GRID_NODE_OBLIQUE_UV(const int& /*view_kind*/, float& u, float& v, const float& x, const float& z,
                          const float& y, const int& turn, const float& oblique)
{
    if (oblique == 0.0f) {
        u = x, v = z;
        return;
    }
    // The turn first rotates the plan position, giving a across the window and b as the depth; the
    // depth then shifts u and v by the same amount.
    float a = x, b = y;
    switch (turn) {
    case 2: a = y, b = -x; break;
    case 3: a = -x, b = -y; break;
    case 4: a = -y, b = x; break;
    default: break;
    }
    u = a + oblique * b;
    v = z + oblique * b;
}

void PLANE_PROJECT_GRID_NODES(const ModelCounts& counts, std::vector<GridNodeRecord>& grid, const int& view_kind,
                              const int& plane_mode, const int& plane_index, const float& scale,
                              const std::array<float, 2>& centre, const int& cx, const int& cy,
                              const float& oblique, const int& turn)
{
    const int kind = view_kind == 2 || view_kind == 3 ? view_kind : 1;
    const float g = oblique;
    const int count = capped(counts.grid_node_state, grid);
    for (int i = 0; i < count; ++i) {
        GridNodeRecord& r = grid[std::size_t(i)];
        // The marks are rebuilt on each call. A node hidden here skips the projection and keeps
        // its former window position, so its state must be checked before that position is used.
        if (plane_mode != 0) {
            const bool on_plane = grid_plane_word(r, kind) == plane_index;
            if (r.state != -1) {
                r.state = on_plane ? 1 : 0;
                if (!on_plane) continue;
            } else if (!on_plane) {
                // A -1 node off the plane loses its old position, while one on the plane goes on
                // to be projected and still keeps its -1.
                r.window[0] = r.window[1] = 0.0f;
                continue;
            }
        } else if (r.state != -1) {
            r.state = 1;
        }
        const float x = r.base[0] + r.offset[0], y = r.base[1] + r.offset[1], z = r.base[2] + r.offset[2];
        float u = 0, v = 0;
        // For the plan and the X elevation a zero factor reduces these sums to the plain axes. The
        // Y elevation needs the helper, since its turn would otherwise still rotate the point at
        // factor 0.
        if (kind == 1) u = x + g * z, v = y + g * z;
        else if (kind == 3) u = y + g * x, v = z - g * x;
        else GRID_NODE_OBLIQUE_UV(kind, u, v, x, z, y, turn, g);
        PLANE_POINT_TO_WINDOW(r.window[0], r.window[1], u, v, scale, centre, cx, cy);
    }
}

void PLANE_POINT_TO_WINDOW(float& x, float& y, const float& u, const float& v, const float& scale,
                           const std::array<float, 2>& centre, const int& cx, const int& cy)
{
    // Window y grows downward, hence the subtraction for y. Example: u = 1500, v = 700, centre
    // (1000, 200), scale 0.1 and window centre (400, 300) give x = 450, y = 250. x is stored
    // before v is read, so the variable passed as x must not also be passed as v.
    x = (u - centre[0]) * scale + static_cast<float>(cx);
    y = static_cast<float>(cy) - (v - centre[1]) * scale;
}

void PLANE_POINT_OBLIQUE(const int& view_kind, float& x, float& y, const float& u, const float& v, const float& k,
                         const float& scale, const std::array<float, 2>& centre, const int& cx, const int& cy,
                         const float& oblique)
{
    // The depth shift is added in model units before scaling, so it grows and shrinks with the
    // drawing.
    const float b = oblique * k;
    x = (u - centre[0] + b) * scale + static_cast<float>(cx);
    if (view_kind == 3) y = static_cast<float>(cy) - (v - centre[1] - b) * scale;
    else y = static_cast<float>(cy) - (v - centre[1] + b) * scale;
}

void MARK_VISIBLE_MEMBERS(const int& plane_mode, const int& plane_index, const int& member_count,
                          std::vector<MemberRecord>& members, const int& numbering_mode, const int& selected,
                          const std::array<int, 13>& kind_shown)
{
    for_live_members(members, member_count, [&](MemberRecord& m) {
        const int mark = highlighted(m, numbering_mode, selected) ? 3 : 1;
        // Outside modes 1 to 3 all live members are shown, and neither the kind switches nor the
        // member code is consulted.
        if (plane_mode < 1 || plane_mode > 3) {
            m.state = mark;
            return;
        }
        const dyn::MemberCodeParts p = dyn::decode_member_code(m.code);
        // plane_mode itself selects the code part here, so it must hold the plane's kind and not
        // just a nonzero flag; the linked variant takes the kind from view_kind instead.
        const bool on = p.kind != -1 && code_part(p, plane_mode) == plane_index && kind_switched_on(kind_shown, p.kind);
        m.state = on ? mark : 0;
    });
}

void MARK_VISIBLE_MEMBERS_LINKED(const int& view_kind, const int& linked_kind, const int& plane_mode,
                                 const int& plane_index, const int& linked_index, const int& member_count,
                                 std::vector<MemberRecord>& members, const int& numbering_mode, const int& selected,
                                 const std::array<int, 13>& kind_shown)
{
    for_live_members(members, member_count, [&](MemberRecord& m) {
        const dyn::MemberCodeParts p = dyn::decode_member_code(m.code);
        const int linked = highlighted(m, numbering_mode, selected) ? 3 : 2;
        const bool plane_window = view_kind >= 1 && view_kind <= 3;
        if (plane_window) {
            // Leaving without a write keeps the mark of an earlier pass, so the result for these
            // members depends on what was marked before.
            if (p.kind == -1 || !kind_switched_on(kind_shown, p.kind)) return;
            if (plane_mode != 0 && code_part(p, view_kind) != plane_index) {
                m.state = 0;
                return;
            }
        }
        // In a plane window only the two other kinds link; the perspective
        // follows whichever kind the linked plane is of.
        const bool links = linked_kind >= 1 && linked_kind <= 3 && !(plane_window && linked_kind == view_kind);
        m.state = links && code_part(p, linked_kind) == linked_index ? linked : 1;
    });
}

void MARK_PLANE_NODES(const ModelCounts& counts, std::vector<NodeRecord>& nodes, const int& view_kind,
                      const int& plane_mode, const int& plane_index)
{
    const int count = capped(counts.n_node, nodes);
    for (int i = 0; i < count; ++i) {
        NodeRecord& r = nodes[std::size_t(i)];
        if (r.state == -1) continue;
        // Any nonzero plane_mode switches the filter on; which plane word is compared depends on
        // view_kind.
        r.state = plane_mode == 0 || node_plane_word(r, view_kind) == plane_index ? 1 : 0;
    }
}

void MARK_PLANE_NODES_LINKED(const ModelCounts& counts, std::vector<NodeRecord>& nodes, const int& view_kind,
                             const int& plane_mode, const int& plane_index, const int& linked_kind,
                             const int& linked_index)
{
    const int count = capped(counts.n_node, nodes);
    for (int i = 0; i < count; ++i) {
        NodeRecord& r = nodes[std::size_t(i)];
        if (r.state == -1) continue;
        if (plane_mode != 0 && node_plane_word(r, view_kind) != plane_index) {
            r.state = 0;
            continue;
        }
        // These nodes keep whatever mark they already had, be it 0, 1 or 2.
        if (plane_mode == 0 && r.storey == 0) continue;
        // The range test is needed because node_plane_word answers with the storey for an unknown
        // kind: linked_kind 0 with linked_index 2 would otherwise mark the nodes of storey 2 as
        // linked.
        const bool on_linked = linked_kind >= 1 && linked_kind <= 3 && node_plane_word(r, linked_kind) == linked_index;
        r.state = on_linked ? 2 : 1;
    }
}

// mode_flag carries the request in and the outcome out, so set it before each call: a successful
// step leaves 0, which as a request means the largest group.
void STEP_DISPLAY_GROUP(const ModelCounts& counts, const std::vector<MemberRecord>& members, int& number,
                        int& mode_flag)
{
    const int count = capped(counts.n_member, members);
    const int c = number;
    if (mode_flag == 0) {
        int largest = 0;
        for (int i = 0; i < count; ++i) largest = std::max(largest, members[std::size_t(i)].group);
        if (largest > 0) number = largest;
        return;
    }
    if (mode_flag != 1 && mode_flag != 2) return;
    const bool up = mode_flag == 1;
    // Holds the smallest positive distance found so far; the start value doubles as "none found",
    // so a gap of 100000000 or more is not taken. Example with groups 2, 5, 9 and number 5:
    // stepping up finds distance 4 and gives 9, stepping down finds 3 and gives 2.
    long long best = 100000000;
    for (int i = 0; i < count; ++i) {
        // The 64-bit type keeps the difference of two extreme group numbers from overflowing.
        const long long g = members[std::size_t(i)].group;
        const long long d = up ? g - c : c - g;
        if (d > 0 && d < best) best = d;
    }
    if (best == 100000000) {
        mode_flag = 1;
        return;
    }
    mode_flag = 0;
    number = static_cast<int>(up ? c + best : c - best);
}

void MAX_ELEMENT_NUMBER(const ModelCounts& counts, const std::vector<ElementRecord>& /*elements*/, int& number,
                        const int& mode)
{
    // In all other cases number stays as it was, so the caller's starting value is the fallback.
    if (mode == 0 && counts.n_element > 0) number = counts.n_element;
}

void LOAD_CASE_NONZERO(int& flag, const float (&load)[6])
{
    flag = 0;
    // Negative zero equals 0 and does not set the flag.
    for (float v : load)
        if (!(v == 0.0f)) flag = 1;
}

bool node_carries_check_item(const NodeRecord& n, int item)
{
    switch (item) {
    case CHECK_BOUNDARY: return n.boundary_flag != 0;
    case CHECK_RIGID_FLOOR: return n.rigid_group != 0;
    case CHECK_SLOAD1: case CHECK_SLOAD2: case CHECK_DLOAD1: case CHECK_DLOAD2: case CHECK_DLOAD3: {
        int flag = 0;
        // The subtraction turns the item into an index into the load cases, so the five load items
        // must stay consecutive and in the order of n.load.
        LOAD_CASE_NONZERO(flag, n.load[item - CHECK_SLOAD1]);
        return flag != 0;
    }
    case CHECK_MASS1: return !(n.mass[0] == 0.0f);
    case CHECK_MASS2: return !(n.mass[1] == 0.0f);
    case CHECK_EQUAL_DISPLACEMENT:
        // The bound is exclusive: -11 counts, -10 does not.
        return std::any_of(std::begin(n.fixity), std::end(n.fixity), [](std::int32_t f) { return f < -10; });
    default: return false;
    }
}

void GRID_NODE_COORDS(ModelCounts& counts, std::vector<GridNodeRecord>& grid, std::vector<GridLineRecord>& x_lines,
                      std::vector<GridLineRecord>& y_lines, std::vector<StoreyRecord>& storeys, const int& mode)
{
    const int nl = counts.n_level, ny = counts.n_y_line, nx = counts.n_x_line;
    // This test and the size limit below come before the first write, so a refused call leaves the
    // counts and all tables as they were.
    if (nl < 1 || ny < 1 || nx < 1) return;
    // Widening the first factor makes the product 64-bit: 2000 x 2000 x 2000 = 8000000000 would
    // not fit in an int.
    const std::int64_t need = std::int64_t(nl) * ny * nx;
    if (need > MAX_GRID_NODES) return;   // a damaged count, not a grid
    // The array grows but is not shrunk, so records of a larger earlier grid may remain behind the
    // new ones; grid_node_state, not the array's size, tells how many are current. Growing can
    // move the records, so pointers or references into the array do not survive this call.
    if (std::int64_t(grid.size()) < need) {
        grid.resize(std::size_t(need));
        counts.n_grid_node_records = static_cast<std::int32_t>(grid.size());
    }
    for (int i = 0; i < capped(nl, storeys); ++i) storeys[std::size_t(i)].extra[0] = storeys[std::size_t(i)].extra[1] = 0;
    for (int i = 0; i < capped(ny, y_lines); ++i) y_lines[std::size_t(i)].extra[0] = y_lines[std::size_t(i)].extra[1] = 0;
    for (int i = 0; i < capped(nx, x_lines); ++i) x_lines[std::size_t(i)].extra[0] = x_lines[std::size_t(i)].extra[1] = 0;
    // A table shorter than its count has no span past its end.
    const auto span = [](const std::vector<GridLineRecord>& t, int i) {
        return std::size_t(i) < t.size() ? t[std::size_t(i)].span : 0.0f;
    };
    std::size_t g = 0;
    float z = counts.grid_origin[2];
    for (int i = 1; i <= nl; ++i) {
        // y restarts at the origin for each level, and x for each Y line; z alone runs on through
        // the whole loop.
        float y = counts.grid_origin[1];
        for (int j = 1; j <= ny; ++j) {
            float x = counts.grid_origin[0];
            for (int k = 1; k <= nx; ++k) {
                GridNodeRecord& r = grid[g++];
                r.base[0] = x, r.base[1] = y, r.base[2] = z;
                r.level = i, r.y_line = j, r.x_line = k;
                // Mode 2 refreshes positions and line numbers alone, so moved or -1 grid nodes
                // stay so; the other modes overwrite a -1 mark as well.
                if (mode != 2) {
                    r.offset[0] = r.offset[1] = r.offset[2] = 0.0f;
                    r.state = mode == 1 ? 1 : 0;
                    r.node = 0, r.flags[0] = r.flags[1] = 0;
                }
                // A span leads to the next line, so the last line's span is not used: origin 0
                // with spans 6000, 5000 and 4000 puts three lines at 0, 6000 and 11000.
                if (k < nx) x += span(x_lines, k - 1);
            }
            if (j < ny) y += span(y_lines, j - 1);
        }
        if (i < nl && std::size_t(i - 1) < storeys.size()) z += storeys[std::size_t(i - 1)].height;
    }
    // PLANE_PROJECT_GRID_NODES and the grid-node drawing take their loop count from here.
    counts.grid_node_state = static_cast<std::int32_t>(need);
}

}  // namespace mw
