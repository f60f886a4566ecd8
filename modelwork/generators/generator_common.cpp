/*
 * Sets the counts and one-level grid of a generated roof, moves its nodes to the origin or onto a
 * lower structure, and computes circular arcs. The counts are set first; write_single_roof_grid
 * then indexes tables that must already hold their entries. lower_structure_base_point supplies
 * the base that place_on_lower_structure adds to the offset.
 */
#include "modelwork/generators/generator_common.h"

#include <algorithm>
#include <cmath>

#include "modelwork/store/geometry.h"
#include "modelwork/store/record_setters.h"

namespace mw {

bool start_generated_model(ModelStore& s, int n_node, int n_member, int n_boundary)
{
    // The counts go in before the allocation, which is handed no sizes of its own, and they stay
    // changed when this returns false.
    ModelCounts& c = s.counts;
    c.n_node = n_node;
    c.n_member = n_member;
    c.n_boundary = n_boundary;
    return alloc_model_arrays(s, 0) == 0 && static_cast<int>(s.node_array.size()) >= n_node &&
           static_cast<int>(s.member_array.size()) >= n_member;
}

void set_single_roof_grid_counts(ModelCounts& c)
{
    c.n_storey = 0;
    c.n_x_span = 1;
    c.n_y_span = 1;
    c.n_level = 1;
    c.n_x_line = 2;
    c.n_y_line = 2;
}

void set_grid_label(char (&field)[5], const char* text)
{
    std::fill(std::begin(field), std::end(field), ' ');
    for (int k = 0; k < 4 && text[k] != '\0'; ++k) field[k] = text[k];
    TERMINATE_STRING(field, 5);
}

void write_single_roof_grid(ModelStore& s, float level_height, float x_span, float y_span)
{
    StoreyRecord& level = s.storey_table.at(0);
    set_grid_label(level.storey_label, "Rfl");
    set_grid_label(level.level_label, "Rfl");
    level.height = level_height;
    level.extra[0] = 3;
    level.extra[1] = 0;
    const float xs[2] = {x_span, 0}, ys[2] = {y_span, 0};
    for (int k = 0; k < 2; ++k) {
        GridLineRecord& x = s.grid_x_lines.at(std::size_t(k));
        GRID_LINE_LABEL(2, k + 1, x.label);
        x.span = xs[k];
        x.extra[0] = 3;
        x.extra[1] = 0;
        GridLineRecord& y = s.grid_y_lines.at(std::size_t(k));
        GRID_LINE_LABEL(3, k + 1, y.label);
        y.span = ys[k];
        y.extra[0] = 3;
        y.extra[1] = 1;
    }
}

bool lower_structure_base_point(const ModelStore& s, const RoofPlacement& p, float base[3])
{
    const ModelCounts& c = s.counts;
    const int count = std::min<int>(c.grid_node_state, static_cast<int>(s.grid_nodes.size()));
    if (count <= 0) return false;
    long long index = (static_cast<long long>(p.floor - 1) * c.n_y_line + (p.y_line - 1)) * c.n_x_line + (p.x_line - 1);
    if (index >= count || index < 0) index = count - 1;
    const GridNodeRecord& g = s.grid_nodes[std::size_t(index)];
    for (int k = 0; k < 3; ++k) base[k] = g.base[k] + g.offset[k];
    return true;
}

void place_on_lower_structure(std::vector<NodeRecord>& nodes, int n, int ref, const RoofPlacement& p,
                              const float base[3])
{
    const NodeRecord r = nodes[std::size_t(ref - 1)];
    const float dx = p.offset[0] + base[0] - r.x;
    const float dy = p.offset[1] + base[1] - r.y;
    const float dz = p.offset[2] + base[2] - r.z;
    for (int k = 0; k < n; ++k) {
        NodeRecord& q = nodes[std::size_t(k)];
        if (p.orientation == 1) {
            const float x = q.x;
            q.x = q.y + dy;
            q.y = x + dx;
        } else {
            q.x += dx;
            q.y += dy;
        }
        q.z += dz;
    }
}

void move_to_origin(std::vector<NodeRecord>& nodes, int n, int ref)
{
    // This must be a copy: once node ref itself has moved, a reference would read zero and the
    // later nodes would stay put.
    const NodeRecord r = nodes[std::size_t(ref - 1)];
    for (int k = 0; k < n; ++k) {
        nodes[std::size_t(k)].x -= r.x;
        nodes[std::size_t(k)].y -= r.y;
        nodes[std::size_t(k)].z -= r.z;
    }
}

int support_code(int condition) { return condition == 1 ? 6 : condition == 2 ? 7 : 1; }

Arc arc_through(double span, double rise)
{
    Arc a;
    a.radius = span * span / (8.0 * rise) + rise / 2.0;
    // Span 10 and rise 8 give radius 5.5625, so the second argument is -2.4375 and atan2 returns
    // more than a quarter turn, where a plain arctangent of the quotient would turn negative. The
    // rise must not be zero.
    a.half_angle = std::atan2(span / 2.0, a.radius - rise);
    return a;
}

}  // namespace mw
