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

int storeys_of(const DomeInput& in) { return in.lower != 0 ? std::clamp(in.storeys, 0, MAX_DOME_STOREYS) : 0; }
int spans_of(const DomeInput& in) { return in.lower != 0 ? std::clamp(in.spans, 0, MAX_DOME_SPANS) : 0; }
// p': the radial line (0-based) the dome edge stands on.
int edge_line(const DomeInput& in) { return std::clamp(in.position, 0, spans_of(in)); }

void set_label(char (&field)[5], const char* text)
{
    std::fill(std::begin(field), std::end(field), ' ');
    for (int k = 0; k < 4 && text[k] != '\0'; ++k) field[k] = text[k];
    TERMINATE_STRING(field, 5);
}

}  // namespace

DomeCounts DOME_COUNTS(ModelCounts& c, const DomeInput& in)
{
    DomeCounts k;
    k.a = in.ndiv / 2;
    k.ndiv = 2 * k.a;
    k.n = 2 * (in.n / 2);
    const int a = k.a;
    const int g = storeys_of(in);
    switch (in.pattern) {
    case DOME_LAMELLA:
        k.m = k.n;
        k.dome_nodes = a * k.n;
        // A single ring is crown and edge at once: its members once.
        k.dome_members = a == 1 ? k.n : 2 * a * k.n;
        break;
    case DOME_NETWORK:
        k.m = k.n;
        k.dome_nodes = a * k.n;
        k.dome_members = (3 * a - 2) * k.n;
        break;
    default:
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
    c.n_x_span = c.n_x_line = k.m;
    c.n_aux = 0;
    return k;
}

std::vector<double> dome_radial_positions(const DomeInput& in)
{
    const int spans = spans_of(in);
    std::vector<double> y(std::size_t(spans + 1), 0.0);
    for (int i = spans - 1; i >= 0; --i) y[std::size_t(i)] = y[std::size_t(i + 1)] + in.span_lengths[i];
    const double shift = in.D / 2.0 - y[std::size_t(edge_line(in))];
    for (double& v : y) v += shift;
    return y;
}

void DOME_GRID(ModelStore& s, const DomeInput& in, const DomeCounts& k)
{
    const int g = storeys_of(in), spans = spans_of(in);
    const int q = in.lower != 0 ? 1 : 0;
    char text[5];
    for (int i = 1; i <= g; ++i) {
        StoreyRecord& r = s.storey_table.at(std::size_t(i - 1));
        GRID_LINE_LABEL(1, i, text);
        set_label(r.storey_label, text);
        set_label(r.level_label, text);
        r.height = in.heights[i - 1];
        r.extra[0] = 3;
        r.extra[1] = 1;
    }
    StoreyRecord& top = s.storey_table.at(std::size_t(g));
    set_label(top.storey_label, "Rfl");
    set_label(top.level_label, "Rfl");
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
        r.span = i == 1 ? float(y[0]) : -in.span_lengths[i - 2];
        r.extra[0] = 3;
        r.extra[1] = 1;
    }
}

void DOME_GENERATE(ModelStore& s, const DomeInput& in, const DomeCounts& k)
{
    std::vector<NodeRecord>& nodes = s.node_array;
    std::vector<MemberRecord>& members = s.member_array;
    const int a = k.a, g = storeys_of(in), spans = spans_of(in), p = edge_line(in);
    const bool lower = in.lower != 0;
    const int level = g + 1;
    const int code_part = lower ? 0 : 1;
    const double R = double(in.D) * in.D / (8.0 * in.H) + in.H / 2.0;
    const double edge_angle = std::atan2(in.D / 2.0, R - in.H);   // polar angle of the edge ring
    const auto polar = [&](int ring) { return ring * edge_angle / a; };
    const int Nd = k.dome_nodes;

    // ---- the dome's nodes; E edge nodes last, the first at edge_turn ----
    int E = 0;
    double edge_turn = 0;
    const auto dome_node = [&](int id, double rho, double z, double psi, int y_line, int x_line) {
        SET_NODE_RECORD(nodes, id, float(rho * std::sin(psi)), float(rho * std::cos(psi)), float(z), y_line, x_line,
                        level, in.w[0], in.w[1], in.w[2], 1);
    };
    const int ring_line = lower ? 0 : 1;
    if (in.pattern == DOME_PARALLEL_LAMELLA) {
        SET_NODE_RECORD(nodes, 1, 0.f, 0.f, in.H, 0, lower ? 0 : 1, level, in.w[0], in.w[1], in.w[2], 1);
        for (int Q = 1; Q <= a; ++Q) {
            const double rho = R * std::sin(polar(Q)), z = in.H - R + R * std::cos(polar(Q));
            const int first = 3 * Q * (Q - 1) + 2;
            for (int j = 1; j <= 6 * Q; ++j)
                dome_node(first + j - 1, rho, z, (j - 1) * TWO_PI / (6 * Q), ring_line, ring_line);
        }
        E = 6 * a;
    } else {
        const double pitch = TWO_PI / k.n;
        for (int U = 1; U <= a; ++U) {
            const double offset = U % 2 == 1 ? -pitch / 2 : 0.0;
            // The edge ring exactly on the base circle.
            const double rho = U == a ? in.D / 2.0 : R * std::sin(polar(U));
            const double z = U == a ? 0.0 : in.H - R + R * std::cos(polar(U));
            for (int j = 1; j <= k.n; ++j)
                dome_node((U - 1) * k.n + j, rho, z, offset + (j - 1) * pitch, ring_line, ring_line);
            if (U == a) edge_turn = offset;
        }
        E = k.n;
    }
    const int first_edge = Nd - E + 1;

    // Lift: the edge ring to the top of the lower structure (or to 0).
    double Z[MAX_DOME_STOREYS + 1] = {};
    for (int i = 1; i <= g; ++i) Z[i] = Z[i - 1] + in.heights[i - 1];
    const float lift = float(Z[g]) - nodes[std::size_t(Nd - 1)].z;
    for (int id = 1; id <= Nd; ++id) nodes[std::size_t(id - 1)].z += lift;

    // ---- the dome's members ----
    int m = 0;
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
        for (int sct = 0; sct < 6; ++sct)
            for (int Q = 1; Q <= a; ++Q) dome_member(on_ring(Q - 1, sct * (Q - 1)), on_ring(Q, sct * Q), 1, 1);
        for (int Q = 1; Q <= a; ++Q)
            for (int t = 0; t < 6 * Q; ++t) dome_member(on_ring(Q, t), on_ring(Q, t + 1), Q == a ? 2 : 1, 2);
        // Zig-zags between ring Q and Q + 1 in each sector, so that every
        // face is a triangle.
        for (int Q = 1; Q < a; ++Q)
            for (int sct = 0; sct < 6; ++sct)
                for (int t = 0; t < Q; ++t) {
                    const int inner = on_ring(Q, sct * Q + t), next_inner = on_ring(Q, sct * Q + t + 1);
                    const int outer = on_ring(Q + 1, sct * (Q + 1) + t + 1);
                    dome_member(inner, outer, 1, 3);
                    dome_member(outer, next_inner, 1, 3);
                }
    } else {
        const int n = k.n;
        const auto id = [&](int U, int j) { return (U - 1) * n + ((j - 1) % n) + 1; };
        std::vector<int> rings;
        if (in.pattern == DOME_NETWORK)
            for (int U = 1; U <= a; ++U) rings.push_back(U);
        else
            rings = a == 1 ? std::vector<int>{1} : std::vector<int>{1, a};
        for (int U : rings)
            for (int j = 1; j <= n; ++j) dome_member(id(U, j), id(U, j + 1), 1, 1);
        for (int U = 1; U < a; ++U)
            for (int j = 1; j <= n; ++j) {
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
    const auto e = [&](int t) { return first_edge + (t - 1) * stride; };
    // Column lines follow the edge ring, turned or not.
    const auto column_angle = [&](int c) { return edge_turn + (c - 1) * TWO_PI / cols; };
    const auto plan_degrees = [&](int id) {
        const NodeRecord& r = nodes[std::size_t(id - 1)];
        return float(std::atan2(double(r.x), double(r.y)) * DEGREES);
    };
    std::vector<GridNodeRecord>& grid = s.grid_nodes;
    const std::size_t grid_needed =
        lower ? std::size_t(cols) * std::size_t(g + 1) * std::size_t(spans + 1) : std::size_t(E);
    if (grid.size() < grid_needed) {
        grid.resize(grid_needed);
        s.counts.n_grid_node_records = static_cast<std::int32_t>(grid_needed);
    }
    int supports = 0;
    const auto support = [&](int id, int code, float system, int group) {
        SET_NODE_SUPPORT(nodes, id, code, system, group, group);
        ++supports;
    };
    if (!lower) {
        for (int j = 1; j <= E; ++j) {
            const NodeRecord& r = nodes[std::size_t(first_edge + j - 2)];
            SET_GRID_NODE_RECORD(grid, j, r.x, r.y, r.z, 1, j, level, first_edge + j - 1, 1, 3);
        }
        s.counts.grid_node_state = E;
        for (int t = 1; t <= cols; ++t) {
            if (in.support_condition == 0) support(e(t), 1, 0.f, 1);
            if (in.support_condition == 1) support(e(t), 2, -plan_degrees(e(t)), 1);
        }
        s.counts.n_boundary = supports;
        return;
    }

    const std::vector<double> y = dome_radial_positions(in);
    const int lines = spans + 1;
    const auto grid_index = [&](int L, int i, int c) { return ((L - 1) * lines + (i - 1)) * cols + c; };
    const auto v = [&](int L, int c) { return Nd + (g - L) * cols + ((c - 1) % cols) + 1; };
    // The edge nodes name lines only where a column line meets them.
    for (int j = first_edge; j <= Nd; ++j) nodes[std::size_t(j - 1)].y_line = nodes[std::size_t(j - 1)].x_line = 0;
    for (int i = 1; i <= lines; ++i)
        for (int c = 1; c <= cols; ++c) {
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
        const int master = Nd + t;
        if (in.support_condition == 0) support(e(t), 3, 0.f, master);
        if (in.support_condition == 1) support(e(t), 4, -plan_degrees(e(t)), master);
        if (in.support_condition == 2) support(e(t), 5, 0.f, master);
    }
    for (int c = 1; c <= cols; ++c) support(v(1, c), 1, 0.f, 1);
    s.counts.n_boundary = supports;
}

GeneratorResult generate_dome(ModelStore& s, const DomeInput& in)
{
    const int a = in.ndiv / 2;
    const bool rings = in.pattern == DOME_LAMELLA || in.pattern == DOME_NETWORK;
    if (a < 1 || !(in.H > 0) || !(in.D > 0) || (rings && 2 * (in.n / 2) < 4)) return refused(MSG_BAD_BASIC_DATA);
    if (in.lower != 0) {
        if (in.storeys < 1) return refused(MSG_BAD_BASIC_DATA);
        for (int i = 0; i < storeys_of(in); ++i)
            if (!(in.heights[i] > 0)) return refused(MSG_BAD_BASIC_DATA);
        for (int i = 0; i < spans_of(in); ++i)
            if (!(in.span_lengths[i] > 0)) return refused(MSG_BAD_BASIC_DATA);
        // The innermost radial line may reach the axis but not pass it.
        if (dome_radial_positions(in).back() < -1e-3) return refused(MSG_BAD_BASIC_DATA);
    }
    const DomeCounts k = DOME_COUNTS(s.counts, in);
    if (!start_generated_model(s, s.counts.n_node, s.counts.n_member, s.counts.n_boundary) ||
        alloc_grid_arrays(s, 0) != 0)
        return refused(MSG_BAD_BASIC_DATA);
    DOME_GRID(s, in, k);
    DOME_GENERATE(s, in, k);
    return {};
}

}  // namespace mw
