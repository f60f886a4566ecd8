/*
 * Builds a complete dome model in the store from a few dimensions: nodes, members, supports, the
 * polar grid and, if asked for, a ring-shaped lower structure beneath the edge. generate_dome
 * refuses bad input first, then has the sizes counted, the arrays allocated, the grid tables
 * filled and the records written, in that order, because each step relies on the one before. Node
 * numbers are computed by closed formulas rather than looked up, so the counts, the numbering and
 * the member loops must be changed together. Dome nodes come first, and the lower structure's
 * rings follow from the top down. The single-layer patterns share one routine, and the
 * double-layer dome has its own.
 */
#include "modelwork/generators/dome_generators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modelwork/store/geometry.h"
#include "modelwork/store/record_setters.h"

namespace mw {

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr double DEGREES = 180 / std::numbers::pi;

// Clamped to the input arrays' limits, and 0 without a lower structure, so loops over storeys and
// the Z arrays of MAX_DOME_STOREYS + 1 entries stay in bounds.
int storeys_of(const DomeInput& in) { return in.lower != 0 ? std::clamp(in.storeys, 0, MAX_DOME_STOREYS) : 0; }
int spans_of(const DomeInput& in) { return in.lower != 0 ? std::clamp(in.spans, 0, MAX_DOME_SPANS) : 0; }
// p': the radial line (0-based) the dome edge stands on.
int edge_line(const DomeInput& in) { return std::clamp(in.position, 0, spans_of(in)); }

// The grid-node array, grown when the polar grid needs more than the grid
// tables' product gave.
std::vector<GridNodeRecord>& grid_nodes_for(ModelStore& s, std::size_t needed)
{
    // Grows only, never shrinks, and keeps the stored record count equal to the array after
    // growing. The number of grid nodes really used goes to grid_node_state.
    if (s.grid_nodes.size() < needed) {
        s.grid_nodes.resize(needed);
        s.counts.n_grid_node_records = static_cast<std::int32_t>(needed);
    }
    return s.grid_nodes;
}

// The plan angle of a node from +y towards +x, degrees.
float plan_degrees(const NodeRecord& r) { return float(std::atan2(double(r.x), double(r.y)) * DEGREES); }

}  // namespace

// Works out every size before anything is allocated and writes the totals to the model counts. The
// formulas must equal what the generating loops write, since those number their records on from 1.
DomeCounts DOME_COUNTS(ModelCounts& c, const DomeInput& in)
{
    DomeCounts k;
    // Half the division number is the ring count, rounded down: ndiv = 7 gives a = 3 and ndiv 6.
    // The nodes per ring are likewise rounded down to an even number.
    k.a = in.ndiv / 2;
    k.ndiv = 2 * k.a;
    k.n = 2 * (in.n / 2);
    const int a = k.a;
    const int g = storeys_of(in);
    switch (in.pattern) {
    // Two horizontal rings of n members plus 2n zig-zags in each of the a - 1 gaps make 2an: for a
    // = 3, n = 12 that is 24 + 48 = 72.
    case DOME_LAMELLA:
        k.m = k.n;
        k.dome_nodes = a * k.n;
        // A single ring is crown and edge at once: its members once.
        k.dome_members = a == 1 ? k.n : 2 * a * k.n;
        break;
    case DOME_DOUBLE_LAYER:
        // As many column lines as edge nodes, whichever layer they are on.
        k.m = 6 * a;
        k.dome_nodes = 1 + 6 * a * (a + 1);
        // The sum of all member groups in DLDOME_GENERATE. For a = 1: two rings of 6, 6 outer ribs
        // and 18 webs, which is 36.
        k.dome_members = 27 * a * a + 9 * a;
        break;
    case DOME_NETWORK:
        k.m = k.n;
        k.dome_nodes = a * k.n;
        // Here every ring has its n members, with 2n zig-zags in each gap: a = 3, n = 12 gives 36
        // + 48 = 84.
        k.dome_members = (3 * a - 2) * k.n;
        break;
    default:
        // Supports stand at all 6a edge nodes or only at the six sector corners. Members are 6a
        // ribs, 3a(a + 1) ring pieces and 6a(a - 1) zig-zags; a = 2 gives 12 + 18 + 12 = 42
        // members on 19 nodes.
        k.m = in.support_nodes == 1 ? 6 : 6 * a;
        k.dome_nodes = 3 * a * (a + 1) + 1;
        k.dome_members = 9 * a * a + 3 * a;
        break;
    }
    c.n_local_system = 0;
    c.n_boundary = k.m;
    if (in.lower != 0) {
        k.sub_columns = k.m;
        k.sub_nodes = g * k.m;
        // Each of the g levels has a ring of beams, but columns run only between levels, so there
        // are g - 1 rows of them: g = 3 gives 5 rows of m. Condition 2 adds one joint member per
        // column line. Supports count twice, at the dome edge and at the ground.
        k.sub_members = (2 * g - 1) * k.m;
        c.n_boundary = 2 * k.m;
        if (in.support_condition == 1) c.n_local_system = k.m;
        if (in.support_condition == 2) k.sub_members += k.m;
    } else if (in.support_condition == 2) {
        c.n_boundary = 0;
    } else if (in.support_condition == 1) {
        c.n_local_system = k.m;
    }
    c.n_node = k.dome_nodes + k.sub_nodes;
    c.n_member = k.dome_members + k.sub_members;
    c.n_rotation_axis = 0;
    c.n_storey = g;
    c.n_level = g + 1;
    c.n_y_span = spans_of(in);
    c.n_y_line = spans_of(in) + 1;
    // The column lines close into a circle, so there are as many spans as lines, unlike the radial
    // lines, which have one more than their spans.
    c.n_x_span = c.n_x_line = k.m;
    c.n_aux = 0;
    return k;
}

// Radii of the radial lines, outermost first. They are summed outward from the innermost and then
// shifted so that the line under the dome edge lies at D / 2. With D = 6000, spans 1000 and 2000
// and position 1, the sums 3000, 2000, 0 become 4000, 3000, 1000.
std::vector<double> dome_radial_positions(const DomeInput& in)
{
    const int spans = spans_of(in);
    std::vector<double> y(std::size_t(spans + 1), 0.0);
    for (int i = spans - 1; i >= 0; --i) y[std::size_t(i)] = y[std::size_t(i + 1)] + in.span_lengths[i];
    const double shift = in.D / 2.0 - y[std::size_t(edge_line(in))];
    for (double& v : y) v += shift;
    return y;
}

// Fills the label and spacing tables only; grid nodes are written by the generating routines. The
// storey table needs g + 1 rows, the last one for the dome itself with its rise as height.
void DOME_GRID(ModelStore& s, const DomeInput& in, const DomeCounts& k)
{
    const int g = storeys_of(in), spans = spans_of(in);
    const int q = in.lower != 0 ? 1 : 0;
    char text[5];
    for (int i = 1; i <= g; ++i) {
        StoreyRecord& r = s.storey_table.at(std::size_t(i - 1));
        GRID_LINE_LABEL(1, i, text);
        set_grid_label(r.storey_label, text);
        set_grid_label(r.level_label, text);
        r.height = in.heights[i - 1];
        r.extra[0] = 3;
        r.extra[1] = 1;
    }
    StoreyRecord& top = s.storey_table.at(std::size_t(g));
    set_grid_label(top.storey_label, "Rfl");
    set_grid_label(top.level_label, "Rfl");
    top.height = in.H;
    top.extra[0] = in.lower != 0 ? 2 : 3;
    top.extra[1] = 0;
    for (int c = 1; c <= k.m; ++c) {
        GridLineRecord& r = s.grid_x_lines.at(std::size_t(c - 1));
        GRID_LINE_LABEL(2, c, r.label);
        r.span = 360.f / float(k.m);
        r.extra[0] = 3;
        r.extra[1] = q;
    }
    const std::vector<double> y = dome_radial_positions(in);
    for (int i = 1; i <= spans + 1; ++i) {
        GridLineRecord& r = s.grid_y_lines.at(std::size_t(i - 1));
        GRID_LINE_LABEL(3, i, r.label);
        // The first line holds its radius and the others the step inward, hence negative: radii
        // 4000, 3000, 1000 are stored as 4000, -1000, -2000.
        r.span = i == 1 ? float(y[0]) : -in.span_lengths[i - 2];
        r.extra[0] = 3;
        r.extra[1] = 1;
    }
}

namespace {
// Declared ahead because DOME_GENERATE hands the double-layer pattern to it; its body is in the
// unnamed namespace reopened further down.
void DLDOME_GENERATE(ModelStore& s, const DomeInput& in, const DomeCounts& k);
}  // namespace

// Expects k from DOME_COUNTS and arrays already sized to it. Nodes are placed and lifted before
// any member is written, since the member's direction kind is taken from its end nodes.
void DOME_GENERATE(ModelStore& s, const DomeInput& in, const DomeCounts& k)
{
    if (in.pattern == DOME_DOUBLE_LAYER) {
        DLDOME_GENERATE(s, in, k);
        return;
    }
    std::vector<NodeRecord>& nodes = s.node_array;
    std::vector<MemberRecord>& members = s.member_array;
    const int a = k.a, g = storeys_of(in), spans = spans_of(in), p = edge_line(in);
    const bool lower = in.lower != 0;
    const int level = g + 1;
    const int code_part = lower ? 0 : 1;
    // Radius of the sphere through the crown and the base circle: D = 6000 and H = 1500 give 3000
    // + 750 = 3750. The edge angle is then atan2(3000, 2250), about 53.1 degrees. atan2 also holds
    // for a dome higher than its radius, where R - H is negative and the angle passes 90 degrees.
    const double R = double(in.D) * in.D / (8.0 * in.H) + in.H / 2.0;
    const double edge_angle = std::atan2(in.D / 2.0, R - in.H);   // polar angle of the edge ring
    const auto polar = [&](int ring) { return ring * edge_angle / a; };
    const int Nd = k.dome_nodes;

    // ---- the dome's nodes; E edge nodes last, the first at edge_turn ----
    int E = 0;
    double edge_turn = 0;
    // Plan angles start at +y and turn towards +x, so the sine goes with x and the cosine with y;
    // plan_degrees reads them back the same way.
    const auto dome_node = [&](int id, double rho, double z, double psi, int y_line, int x_line) {
        SET_NODE_RECORD(nodes, id, float(rho * std::sin(psi)), float(rho * std::cos(psi)), float(z), y_line, x_line,
                        level, in.w[0], in.w[1], in.w[2], 1);
    };
    const int ring_line = lower ? 0 : 1;
    if (in.pattern == DOME_PARALLEL_LAMELLA) {
        SET_NODE_RECORD(nodes, 1, 0.f, 0.f, in.H, 0, lower ? 0 : 1, level, in.w[0], in.w[1], in.w[2], 1);
        for (int Q = 1; Q <= a; ++Q) {
            const double rho = R * std::sin(polar(Q)), z = in.H - R + R * std::cos(polar(Q));
            // The crown is node 1 and ring Q has 6Q nodes, so the rings begin at 2, 8, 20 and so
            // on.
            const int first = 3 * Q * (Q - 1) + 2;
            for (int j = 1; j <= 6 * Q; ++j)
                dome_node(first + j - 1, rho, z, (j - 1) * TWO_PI / (6 * Q), ring_line, ring_line);
        }
        E = 6 * a;
    } else {
        const double pitch = TWO_PI / k.n;
        for (int U = 1; U <= a; ++U) {
            // Odd rings are turned back by half a pitch, so each node faces the middle of a piece
            // of the next ring. With n = 12 the pitch is 30 degrees and odd rings start at -15.
            // These patterns have no crown node; ring 1 surrounds an open top.
            const double offset = U % 2 == 1 ? -pitch / 2 : 0.0;
            // The edge ring exactly on the base circle.
            const double rho = U == a ? in.D / 2.0 : R * std::sin(polar(U));
            const double z = U == a ? 0.0 : in.H - R + R * std::cos(polar(U));
            for (int j = 1; j <= k.n; ++j)
                dome_node((U - 1) * k.n + j, rho, z, offset + (j - 1) * pitch, ring_line, ring_line);
            // An odd number of rings leaves the edge ring turned. The column lines take over this
            // offset so that they still meet the edge nodes.
            if (U == a) edge_turn = offset;
        }
        E = k.n;
    }
    const int first_edge = Nd - E + 1;

    // Lift: the edge ring to the top of the lower structure (or to 0).
    double Z[MAX_DOME_STOREYS + 1] = {};
    // Z[i] is the height of the top of storey i, with Z[0] = 0 at the ground; heights 3000 and
    // 4000 give 0, 3000, 7000.
    for (int i = 1; i <= g; ++i) Z[i] = Z[i - 1] + in.heights[i - 1];
    // Measured from the last dome node, which is an edge node in these patterns, so the whole dome
    // moves by one amount and its shape is kept.
    const float lift = float(Z[g]) - nodes[std::size_t(Nd - 1)].z;
    for (int id = 1; id <= Nd; ++id) nodes[std::size_t(id - 1)].z += lift;

    // ---- the dome's members ----
    int m = 0;
    // Members are numbered in the order of the calls. Reordering the loops below renumbers the
    // model.
    const auto member = [&](int i, int j, int element, int group, int kind, float angle, int tens, int thousands,
                            int lev) {
        ++m;
        SET_MEMBER_RECORD(members, nodes, m, i, j, element, 0, group, 0, 0, 0.f, 0.f, 0.f, 0.f, angle, tens,
                          thousands, 1, lev, kind);
    };
    const auto dome_member = [&](int i, int j, int element, int group) {
        member(i, j, element, group, BEAM_DIRECTION(nodes[std::size_t(i - 1)], nodes[std::size_t(j - 1)]), 0.f,
               code_part, code_part, level);
    };
    if (in.pattern == DOME_PARALLEL_LAMELLA) {
        const auto F = [](int Q) { return Q == 0 ? 1 : 3 * Q * (Q - 1) + 2; };
        // Node t (0-based, taken round the ring) of ring Q.
        const auto on_ring = [&](int Q, int t) { return Q == 0 ? 1 : F(Q) + ((t % (6 * Q)) + 6 * Q) % (6 * Q); };
        // Ribs join the first node of each sector on successive rings. On ring 0 the lookup gives
        // the crown for every sector, so the first pieces all start at node 1.
        for (int sct = 0; sct < 6; ++sct)
            for (int Q = 1; Q <= a; ++Q) dome_member(on_ring(Q - 1, sct * (Q - 1)), on_ring(Q, sct * Q), 1, 1);
        for (int Q = 1; Q <= a; ++Q)
            for (int t = 0; t < 6 * Q; ++t) dome_member(on_ring(Q, t), on_ring(Q, t + 1), Q == a ? 2 : 1, 2);
        // Zig-zags between ring Q and Q + 1 in each sector, so that every
        // face is a triangle.
        for (int Q = 1; Q < a; ++Q)
            for (int sct = 0; sct < 6; ++sct)
                for (int t = 0; t < Q; ++t) {
                    // The outer ring has one more piece per sector than the inner, so outer node t
                    // + 1 lies between inner nodes t and t + 1. For Q = 1 in the first sector, the
                    // members are 2-9 and 9-3.
                    const int inner = on_ring(Q, sct * Q + t), next_inner = on_ring(Q, sct * Q + t + 1);
                    const int outer = on_ring(Q + 1, sct * (Q + 1) + t + 1);
                    dome_member(inner, outer, 1, 3);
                    dome_member(outer, next_inner, 1, 3);
                }
    } else {
        const int n = k.n;
        const auto id = [&](int U, int j) { return (U - 1) * n + ((j - 1) % n) + 1; };
        // A single-ring lamella dome lists its ring once; {1, a} would write the same members
        // twice and break the count.
        std::vector<int> rings;
        if (in.pattern == DOME_NETWORK)
            for (int U = 1; U <= a; ++U) rings.push_back(U);
        else
            rings = a == 1 ? std::vector<int>{1} : std::vector<int>{1, a};
        for (int U : rings)
            for (int j = 1; j <= n; ++j) dome_member(id(U, j), id(U, j + 1), 1, 1);
        for (int U = 1; U < a; ++U)
            for (int j = 1; j <= n; ++j) {
                // The branch follows the half-pitch turn. From an odd ring, node j of the next
                // ring lies between j and j + 1; from an even ring it is node j + 1. Swapping them
                // would make the diagonals lean to one side.
                if (U % 2 == 1) {
                    dome_member(id(U, j), id(U + 1, j), 2, 2);
                    dome_member(id(U + 1, j), id(U, j + 1), 2, 2);
                } else {
                    dome_member(id(U, j), id(U + 1, j + 1), 2, 2);
                    dome_member(id(U + 1, j + 1), id(U, j + 1), 2, 2);
                }
            }
    }

    // ---- lower structure, supports and grid nodes ----
    const int stride = (in.pattern == DOME_PARALLEL_LAMELLA && in.support_nodes == 1) ? a : 1;
    const int cols = k.m;
    // With six supports the stride is a, which picks the sector corners of the edge ring: for a =
    // 3 they are the 1st, 4th, 7th and so on.
    const auto e = [&](int t) { return first_edge + (t - 1) * stride; };
    // Column lines follow the edge ring, turned or not.
    const auto column_angle = [&](int c) { return edge_turn + (c - 1) * TWO_PI / cols; };
    const auto plan_angle = [&](int id) { return plan_degrees(nodes[std::size_t(id - 1)]); };
    // Without a lower structure the edge nodes are the only grid nodes; with one, there is a grid
    // node at each crossing of level, radial line and column line, whether or not a model node
    // stands there.
    std::vector<GridNodeRecord>& grid = grid_nodes_for(
        s, lower ? std::size_t(cols) * std::size_t(g + 1) * std::size_t(spans + 1) : std::size_t(E));
    int supports = 0;
    const auto support = [&](int id, int code, float system, int group) {
        SET_NODE_SUPPORT(nodes, id, code, system, group, group);
        ++supports;
    };
    // Each edge node gets a grid node, even where only six are supported. Condition 1 passes the
    // negative plan angle as the support's own system, and condition 2 adds no support. The
    // boundary count is replaced by the number actually set.
    if (!lower) {
        for (int j = 1; j <= E; ++j) {
            const NodeRecord& r = nodes[std::size_t(first_edge + j - 2)];
            SET_GRID_NODE_RECORD(grid, j, r.x, r.y, r.z, 1, j, level, first_edge + j - 1, 1, 3);
        }
        s.counts.grid_node_state = E;
        for (int t = 1; t <= cols; ++t) {
            if (in.support_condition == 0) support(e(t), 1, 0.f, 1);
            if (in.support_condition == 1) support(e(t), 2, -plan_angle(e(t)), 1);
        }
        s.counts.n_boundary = supports;
        return;
    }

    const std::vector<double> y = dome_radial_positions(in);
    const int lines = spans + 1;
    // Column lines run fastest, then radial lines, then levels. With 6 columns and 2 radial lines,
    // level 1 takes 1 to 12 and level 2 starts at 13.
    const auto grid_index = [&](int L, int i, int c) { return ((L - 1) * lines + (i - 1)) * cols + c; };
    // Level g follows the dome nodes directly and the ground ring comes last. The remainder closes
    // the ring, so c = cols + 1 is column 1 again; v(g, t) is Nd + t, the number used for the
    // joints and ties below.
    const auto v = [&](int L, int c) { return Nd + (g - L) * cols + ((c - 1) % cols) + 1; };
    // The edge nodes name lines only where a column line meets them.
    for (int j = first_edge; j <= Nd; ++j) nodes[std::size_t(j - 1)].y_line = nodes[std::size_t(j - 1)].x_line = 0;
    for (int i = 1; i <= lines; ++i)
        for (int c = 1; c <= cols; ++c) {
            // The grid's top level lies at the dome edge, so its points on the edge line take
            // existing dome nodes, and those nodes get their line numbers here after being cleared
            // above.
            const double psi = column_angle(c), r = y[std::size_t(i - 1)];
            const int node = i == p + 1 ? e(c) : 0;
            SET_GRID_NODE_RECORD(grid, grid_index(g + 1, i, c), float(r * std::sin(psi)), float(r * std::cos(psi)),
                                 float(Z[g]), i, c, g + 1, node, 1, 3);
            if (node != 0) {
                nodes[std::size_t(node - 1)].y_line = p + 1;
                nodes[std::size_t(node - 1)].x_line = c;
            }
        }
    for (int L = g; L >= 1; --L)
        for (int i = 1; i <= lines; ++i)
            for (int c = 1; c <= cols; ++c) {
                const double psi = column_angle(c), r = y[std::size_t(i - 1)];
                const float x = float(r * std::sin(psi)), yy = float(r * std::cos(psi)), z = float(Z[L - 1]);
                int node = 0;
                // Only the radial line under the dome edge carries model nodes; the other
                // crossings are stored with node 0. Level L lies at Z[L - 1], the foot of its
                // storey, so level 1 is on the ground.
                if (i == p + 1) {
                    node = v(L, c);
                    SET_NODE_RECORD(nodes, node, x, yy, z, p + 1, c, L, in.w[3], in.w[4], in.w[5], 0);
                }
                SET_GRID_NODE_RECORD(grid, grid_index(L, i, c), x, yy, z, i, c, L, node, 1, 3);
            }
    s.counts.grid_node_state = cols * (g + 1) * lines;
    for (int L = g; L >= 1; --L) {
        for (int c = 1; c <= cols; ++c)
            member(v(L, c), v(L, c + 1), 3, 4,
                   BEAM_DIRECTION(nodes[std::size_t(v(L, c) - 1)], nodes[std::size_t(v(L, c + 1) - 1)]), 0.f, p + 1,
                   c, L);
        // Columns go down from level L to L - 1 and are filed under the lower level; level 1 has
        // nothing below it. Their section angle turns with the column: with 6 columns, the second
        // gets 60 + 90 = 150 degrees.
        if (L >= 2)
            for (int c = 1; c <= cols; ++c)
                member(v(L, c), v(L - 1, c), 4, 5, 1, float((c - 1) * 360.0 / cols + 90.0), p + 1, c, L - 1);
    }
    if (in.support_condition == 2)
        for (int t = 1; t <= cols; ++t) {
            const int edge_index = e(t) - first_edge + 1;
            // The joint is a shear member between the dome edge and the
            // lower structure's top ring.
            member(e(t), Nd + t, 5, 6, 6, float((t - 1) * 360.0 / cols + 90.0), (edge_index - 1) / 6 + 1, edge_index,
                   g);
        }
    for (int t = 1; t <= cols; ++t) {
        // The ring node of the same column is passed as the group of the edge support, which ties
        // the two together. The support code is 3, 4 or 5 for conditions 0, 1 and 2.
        const int master = Nd + t;
        if (in.support_condition == 0) support(e(t), 3, 0.f, master);
        if (in.support_condition == 1) support(e(t), 4, -plan_angle(e(t)), master);
        if (in.support_condition == 2) support(e(t), 5, 0.f, master);
    }
    for (int c = 1; c <= cols; ++c) support(v(1, c), 1, 0.f, 1);
    s.counts.n_boundary = supports;
}

// The checks of the input come before the first write to the store, so input they refuse leaves
// the model as it was.
GeneratorResult generate_dome(ModelStore& s, const DomeInput& in)
{
    const int a = in.ndiv / 2;
    const bool rings = in.pattern == DOME_LAMELLA || in.pattern == DOME_NETWORK;
    // The negated comparisons refuse NaN as well as zero and negative sizes. Ring patterns need
    // four nodes after rounding down to even, so n = 5 passes as 4 and n = 3 is refused as 2.
    if (a < 1 || !(in.H > 0) || !(in.D > 0) || (rings && 2 * (in.n / 2) < 4)) return refused(MSG_BAD_BASIC_DATA);
    if (in.pattern == DOME_DOUBLE_LAYER) {
        // The sphere is fitted to the layer that carries the supports, so for the inner layer the
        // rise is less by the chord. A radius above the chord keeps the inner sphere's radius
        // positive when it is found by subtraction.
        const float rise = in.joint_layer == 1 ? in.H - in.chord : in.H;
        if (!(in.chord > 0) || !(rise > 0) || !(arc_through(in.D, rise).radius > in.chord))
            return refused(MSG_BAD_BASIC_DATA);
        if (in.joint_layer == 1 && in.lower != 0) return refused(MSG_INNER_EDGE_ON_LOWER);
    }
    if (in.lower != 0) {
        if (in.storeys < 1) return refused(MSG_BAD_BASIC_DATA);
        for (int i = 0; i < storeys_of(in); ++i)
            if (!(in.heights[i] > 0)) return refused(MSG_BAD_BASIC_DATA);
        for (int i = 0; i < spans_of(in); ++i)
            if (!(in.span_lengths[i] > 0)) return refused(MSG_BAD_BASIC_DATA);
        // The innermost radial line may reach the axis but not pass it.
        if (dome_radial_positions(in).back() < -1e-3) return refused(MSG_BAD_BASIC_DATA);
    }
    // Must precede the allocation, which takes its sizes from the counts written here.
    const DomeCounts k = DOME_COUNTS(s.counts, in);
    if (!start_generated_model(s, s.counts.n_node, s.counts.n_member, s.counts.n_boundary) ||
        alloc_grid_arrays(s, 0) != 0)
        return refused(MSG_BAD_BASIC_DATA);
    DOME_GRID(s, in, k);
    DOME_GENERATE(s, in, k);
    return {};
}

namespace {

// Lays two concentric spheres a chord apart, rings alternating between them, and joins them by
// webs. It has the same preconditions as DOME_GENERATE and builds its own lower structure, which
// is reached only with the outer layer as edge, since generate_dome refuses the other case.
void DLDOME_GENERATE(ModelStore& s, const DomeInput& in, const DomeCounts& k)
{
    std::vector<NodeRecord>& nodes = s.node_array;
    std::vector<MemberRecord>& members = s.member_array;
    const int M = k.a, g = storeys_of(in), spans = spans_of(in), p = edge_line(in);
    const bool lower = in.lower != 0;
    const int level = lower ? g + 1 : 1;
    const int code_part = lower ? 0 : 1;
    double Z[MAX_DOME_STOREYS + 1] = {};
    for (int i = 1; i <= g; ++i) Z[i] = Z[i - 1] + in.heights[i - 1];
    const double zb = Z[g];

    // The two spheres through the base circle of the joint layer.
    const bool outer_edge = in.joint_layer == 0;
    const Arc arc = arc_through(in.D, outer_edge ? in.H : in.H - in.chord);
    const double Ro = outer_edge ? arc.radius : arc.radius + in.chord;
    const double Ri = outer_edge ? arc.radius - in.chord : arc.radius;
    // Inner rings lie at odd multiples of the step and outer rings at even ones, so the layers
    // interlock. With M = 3 and an outer edge, the step is a sixth of the half angle and the last
    // outer ring falls on the edge; with an inner edge it is a fifth and inner ring 3 does.
    const double step = outer_edge ? 2 * arc.half_angle / (4 * M) : 2 * arc.half_angle / (4 * M - 2);

    // After the crown, each ring number has its inner nodes and then its outer ones: 2 to 7 and 8
    // to 13 for ring 1, 14 to 25 and 26 to 37 for ring 2.
    const auto inner_start = [](int a) { return 2 + 6 * a * (a - 1); };
    const auto outer_start = [](int a) { return 2 + 6 * a * (a - 1) + 6 * a; };
    // I(a, j, t): node t (1..a) of sector j on inner ring a; U(a, j, t) the
    // outer ring's node (j - 1) a + t, running on into the next sector.
    const auto I = [&](int a, int j, int t) { return inner_start(a) + (j - 1) * a + (t - 1); };
    const auto U = [&](int a, int j, int t) {
        const int n = 6 * a;
        return outer_start(a) + ((((j - 1) * a + t - 1) % n) + n) % n;
    };
    // The edge ring is the last one of the joint layer. With the inner layer as edge, an outer
    // ring still follows it in the numbering, so the edge is not simply the last 6M dome nodes.
    const int edge_first = outer_edge ? outer_start(M) : inner_start(M);
    const auto on_edge = [&](int id) { return id >= edge_first && id < edge_first + 6 * M; };

    const auto put = [&](int id, double r, double phi, double psi, const float* w) {
        const double rho = r * std::sin(phi);
        // Both spheres share the centre at zb + H - Ro, which puts the outer crown at height H
        // above the base.
        const double z = zb + in.H - Ro + r * std::cos(phi);
        int yl = lower ? 0 : 1, xl = lower ? 0 : 1;
        if (lower && on_edge(id)) {
            yl = p + 1;
            xl = id - edge_first + 1;
        }
        SET_NODE_RECORD(nodes, id, float(rho * std::sin(psi)), float(rho * std::cos(psi)), float(z), yl, xl, level,
                        w[0], w[1], w[2], 1);
    };
    put(1, Ro, 0.0, 0.0, in.w);
    const double rho1 = Ri * std::sin(step);
    for (int a = 1; a <= M; ++a) {
        const double phi_in = (2 * a - 1) * step, rho_a = Ri * std::sin(phi_in);
        // Every sector of an inner ring keeps a gap as wide as a sixth of
        // ring 1 at its boundaries and spreads its nodes over the rest.
        const double gap = TWO_PI * rho1 / (6 * rho_a);
        // Six gaps and 6(a - 1) spreads fill the circle. If ring 2 has three times the radius of
        // ring 1, the gap is 20 degrees and the spread 40, placing nodes at 10 and 50, then 70 and
        // 110. Ring 1 has one node per sector, so its spread is 0 and the division by a - 1 is
        // avoided.
        const double spread = a >= 2 ? (TWO_PI - 6 * gap) / (6 * (a - 1)) : 0.0;
        for (int j = 1; j <= 6; ++j)
            for (int t = 1; t <= a; ++t)
                put(I(a, j, t), Ri, phi_in, gap / 2 + (j - 1) * (gap + (a - 1) * spread) + (t - 1) * spread,
                    in.inner_w);
        for (int t = 1; t <= 6 * a; ++t) put(outer_start(a) + t - 1, Ro, 2 * a * step, (t - 1) * TWO_PI / (6 * a), in.w);
    }
    if (outer_edge) {
        // The base ring exactly on the base circle at the top of the lower
        // structure.
        for (int t = 0; t < 6 * M; ++t) nodes[std::size_t(edge_first - 1 + t)].z = float(zb);
    }

    int m = 0;
    const auto member = [&](int i, int j, int element, int group, int kind, float angle, int tens, int thousands,
                            int lev) {
        ++m;
        SET_MEMBER_RECORD(members, nodes, m, i, j, element, 0, group, 0, 0, 0.f, 0.f, 0.f, 0.f, angle, tens,
                          thousands, 1, lev, kind);
    };
    // Kind 0 asks for the direction to be worked out from the end nodes; the diagonals within a
    // layer pass 4 instead.
    const auto dome = [&](int i, int j, int element, int group, int kind = 0) {
        if (kind == 0) kind = BEAM_DIRECTION(nodes[std::size_t(i - 1)], nodes[std::size_t(j - 1)]);
        member(i, j, element, group, kind, 0.f, code_part, code_part, level);
    };
    // R is the outer node on the rib that opens sector j; F and E are the first and last inner
    // nodes of the sector, on either side of the gap. On ring 1 F and E are the same node.
    const auto R = [&](int a, int j) { return U(a, j, 1); };
    const auto F = [&](int a, int j) { return I(a, j, 1); };
    const auto E = [&](int a, int j) { return I(a, j, a); };
    const auto next = [](int j) { return j % 6 + 1; };
    for (int a = 1; a <= M; ++a) {
        for (int t = 0; t < 6 * a; ++t) dome(inner_start(a) + t, inner_start(a) + (t + 1) % (6 * a), 2, 1);
        for (int t = 0; t < 6 * a; ++t) dome(outer_start(a) + t, outer_start(a) + (t + 1) % (6 * a), 2, 1);
    }
    for (int j = 1; j <= 6; ++j) {
        dome(1, R(1, j), 1, 3);
        for (int a = 1; a < M; ++a) dome(R(a, j), R(a + 1, j), 1, 3);
    }
    for (int j = 1; j <= 6; ++j)
        for (int a = 1; a < M; ++a) {
            dome(F(a, j), F(a + 1, j), 1, 4);
            dome(E(a, j), E(a + 1, j), 1, 4);
        }
    for (int j = 1; j <= 6; ++j)
        for (int a = 1; a < M; ++a)
            for (int t = 1; t <= a; ++t) {
                // Outer node t + 1 of the next ring is joined to both ends of the piece below it.
                // For a = 1 in the first sector these are 8-27 and 9-27.
                dome(U(a, j, t), U(a + 1, j, t + 1), 1, 5, 4);
                dome(U(a, j, t + 1), U(a + 1, j, t + 1), 1, 5, 4);
            }
    for (int j = 1; j <= 6; ++j)
        for (int a = 2; a < M; ++a)
            for (int t = 2; t <= a; ++t) {
                // An inner sector of a nodes has only a - 1 pieces, so t starts at 2 and ring 1
                // has no diagonals of this kind.
                dome(I(a, j, t - 1), I(a + 1, j, t), 1, 6, 4);
                dome(I(a, j, t), I(a + 1, j, t), 1, 6, 4);
            }
    for (int j = 1; j <= 6; ++j) {
        dome(1, F(1, j), 1, 7);
        for (int a = 1; a <= M; ++a) {
            // Webs along the ribs: the nodes on both sides of a gap are tied to the outer rib node
            // between them, on their own ring and on the ring inside. The last node of sector j
            // therefore goes to the rib of the next sector, with 6 followed by 1.
            dome(F(a, j), R(a, j), 1, 7);
            if (a < M) dome(F(a + 1, j), R(a, j), 1, 7);
            dome(E(a, j), R(a, next(j)), 1, 7);
            if (a < M) dome(E(a + 1, j), R(a, next(j)), 1, 7);
        }
    }
    for (int j = 1; j <= 6; ++j)
        for (int a = 2; a <= M; ++a)
            for (int t = 2; t <= a; ++t) {
                dome(I(a, j, t - 1), U(a, j, t), 1, 8);
                // Stops at a - 1 because for t = a the outer node is the next sector's rib, and
                // that web is already among the rib webs above; going on would double it.
                if (t <= a - 1) dome(U(a - 1, j, t), I(a, j, t), 1, 8);
                dome(I(a, j, t), U(a, j, t), 1, 8);
            }

    const int Nd = k.dome_nodes, w = k.m, E6 = 6 * M;
    const auto psi_of = [&](int id) { return plan_degrees(nodes[std::size_t(id - 1)]); };
    const int lines = spans + 1;
    std::vector<GridNodeRecord>& grid =
        grid_nodes_for(s, lower ? std::size_t(w) * std::size_t(g + 1) * std::size_t(lines) : std::size_t(E6));
    int supports = 0;
    const auto support = [&](int id, int code, float system, int group) {
        SET_NODE_SUPPORT(nodes, id, code, system, group, group);
        ++supports;
    };
    if (!lower) {
        for (int t = 1; t <= E6; ++t) {
            const int id = edge_first + t - 1;
            const NodeRecord& r = nodes[std::size_t(id - 1)];
            SET_GRID_NODE_RECORD(grid, t, r.x, r.y, r.z, 1, t, 1, id, 1, 3);
            if (in.support_condition == 0) support(id, 1, 0.f, 1);
            if (in.support_condition == 1) support(id, 2, -psi_of(id), 1);
        }
        s.counts.grid_node_state = E6;
        s.counts.n_boundary = supports;
        return;
    }

    // The lower structure: rings of w nodes under the edge ring, level g
    // first, down to the ground.
    const std::vector<double> y = dome_radial_positions(in);
    const auto v = [&](int L, int c) { return Nd + (g - L) * w + ((c - 1) % w) + 1; };
    // Starts at 0 because the outer edge ring does too; column c therefore lies in plan under edge
    // node c.
    const auto angle = [&](int c) { return (c - 1) * TWO_PI / w; };
    for (int L = g; L >= 1; --L)
        for (int c = 1; c <= w; ++c) {
            const double r = in.D / 2.0;
            SET_NODE_RECORD(nodes, v(L, c), float(r * std::sin(angle(c))), float(r * std::cos(angle(c))),
                            float(Z[L - 1]), p + 1, c, L, in.w[3], in.w[4], in.w[5], 0);
        }
    for (int L = g; L >= 1; --L) {
        for (int c = 1; c <= w; ++c)
            member(v(L, c), v(L, c + 1), 3, 4,
                   BEAM_DIRECTION(nodes[std::size_t(v(L, c) - 1)], nodes[std::size_t(v(L, c + 1) - 1)]), 0.f, p + 1,
                   c, L);
        if (L >= 2)
            for (int c = 1; c <= w; ++c)
                member(v(L, c), v(L - 1, c), 4, 5, 1, float(90.0 + (c - 1) * 360.0 / w), p + 1, c, L - 1);
    }
    if (in.support_condition == 2)
        for (int c = 1; c <= w; ++c)
            member(edge_first + c - 1, v(g, c), 5, 6, 6, float(90.0 + (c - 1) * 360.0 / w), (c - 1) / 6 + 1, c, g);
    // Each edge node is paired with the ring node of the same column at level g. The ground ring
    // is then fixed separately with code 1, so supports are counted for both rings.
    for (int c = 1; c <= w; ++c) {
        const int id = edge_first + c - 1, tied = v(g, c);
        if (in.support_condition == 0) support(id, 3, 0.f, tied);
        if (in.support_condition == 1) support(id, 4, -psi_of(id), tied);
        if (in.support_condition == 2) support(id, 5, 0.f, tied);
    }
    for (int c = 1; c <= w; ++c) support(v(1, c), 1, 0.f, 1);
    for (int id = 1; id <= Nd; ++id) {
        // Edge nodes follow ring_joints and all other dome nodes general_joints; 0 means pinned.
        // The loop ends at Nd, so the lower structure's nodes are not touched.
        const bool pinned = on_edge(id) ? in.ring_joints == 0 : in.general_joints == 0;
        if (!pinned) continue;
        NodeRecord& r = nodes[std::size_t(id - 1)];
        r.fixity[3] = r.fixity[4] = r.fixity[5] = -1;
        r.boundary_flag = PIN_JOINTED_LATTICE_NODE;
    }
    for (int L = 1; L <= g + 1; ++L)
        for (int i = 1; i <= lines; ++i)
            for (int c = 1; c <= w; ++c) {
                const double r = y[std::size_t(i - 1)];
                int node = 0;
                // The top level refers to the dome's edge nodes and the levels below to the ring
                // nodes; off the edge line the grid node has no model node. The index follows the
                // same order as in DOME_GENERATE.
                if (i == p + 1) node = L <= g ? v(L, c) : edge_first + c - 1;
                SET_GRID_NODE_RECORD(grid, ((L - 1) * lines + (i - 1)) * w + c, float(r * std::sin(angle(c))),
                                     float(r * std::cos(angle(c))), float(Z[L - 1]), i, c, L, node, 1, 3);
            }
    s.counts.grid_node_state = w * (g + 1) * lines;
    s.counts.n_boundary = supports;
}

}  // namespace

}  // namespace mw
