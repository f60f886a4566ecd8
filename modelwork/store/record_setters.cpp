/*
 * Fills single node, member and grid records in the caller's vectors, and derives the direction
 * code of a beam and the text label of a grid line. Numbers count from 1 and must lie within the
 * vector. Order matters: SET_NODE_RECORD replaces the whole node, so SET_NODE_SUPPORT has to
 * follow it, and SET_MEMBER_RECORD needs the end nodes in place because it computes length and
 * direction from them.
 */
#include "modelwork/store/record_setters.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "modelwork/store/geometry.h"
#include "structure/model/member_code.h"

namespace mw {

void SET_NODE_RECORD(std::vector<NodeRecord>& nodes, const int& n, const float& x, const float& y, const float& z,
                     const int& y_line, const int& x_line, const int& level, const float& w_dyn, const float& w_st1,
                     const float& w_st2, const int& extra)
{
    NodeRecord& r = nodes[std::size_t(n - 1)];
    // The window position is the one thing carried over the reset; all else the node held,
    // supports included, is lost.
    const float window_x = r.window_x, window_y = r.window_y;
    r = NodeRecord{};
    r.window_x = window_x;
    r.window_y = window_y;
    r.x = x;
    r.y = y;
    r.z = z;
    r.mass[0] = w_dyn;
    r.mass[1] = w_dyn;
    // Every weight acts downwards: the second static load too lands in its
    // vertical component, negated like the first.
    r.load[0][2] = -w_st1;
    r.load[1][2] = -w_st2;
    r.load[2][2] = -w_dyn;
    r.storey = level;
    r.y_line = y_line;
    r.x_line = x_line;
    r.state = 1;
    r.joint_display = extra;
}

void SET_MEMBER_RECORD(std::vector<MemberRecord>& members, const std::vector<NodeRecord>& nodes, const int& m,
                       const int& i, const int& j, const int& element, const int& elastic, const int& group,
                       const int& stress, const int& w7, const float& w10, const float& w11, const float& w12,
                       const float& w13, const float& angle, const int& tens, const int& thousands, const int& last,
                       const int& hundred_thousands, const int& kind)
{
    // Unlike a node, the member is not reset, so fields not assigned here, such as initial_stress,
    // keep their values.
    MemberRecord& r = members[std::size_t(m - 1)];
    r.i_node = i;
    r.j_node = j;
    r.element = element;
    r.elastic = elastic;
    r.group = group;
    r.stress_output = stress;
    r.word7 = w7;
    r.state = 1;
    r.kind = kind;
    r.rigid_zone[0] = w10;
    r.rigid_zone[1] = w11;
    r.value12 = w12;
    r.value13 = w13;
    r.rotation = angle;
    dyn::ENCODE_MEMBER_CODE(r.code, tens, thousands, last, hundred_thousands, kind);
    float third = 0, elevation = 0, plan = 0, length = 0;
    // The end nodes must already be in r, since this call finds them through it. Its angles then
    // feed the rotation matrix.
    MEMBER_LENGTH_ANGLES(third, elevation, plan, r, nodes, length);
    r.clear_length[0] = length;
    r.clear_length[1] = length;
    ROTATION_MATRIX(r.rotation, elevation, plan, r.direction);
}

void SET_NODE_SUPPORT(std::vector<NodeRecord>& nodes, const int& n, const int& code, const float& system,
                      const int& group, const int& partner)
{
    NodeRecord& r = nodes[std::size_t(n - 1)];
    const std::int32_t fixed = -1;
    // Each group gets three negative codes, one per direction: group 3 gives -31, -32 and -33.
    const std::int32_t tie[3] = {-(10 * group + 1), -(10 * group + 2), -(10 * group + 3)};
    // Each code's fixities and the boundary type they classify as (2 pin,
    // 3 roller free in X, 4 roller free in Y, -1 arbitrary).
    std::int32_t u = fixed, v = fixed, w = fixed;
    // Codes without a case below keep these defaults: all three translations fixed, classified as
    // a pin.
    int type = 2;
    bool local = false;
    switch (code) {
    case 2: v = 0; type = 4; local = true; break;
    case 3: u = tie[0]; v = tie[1]; w = tie[2]; break;
    case 4: u = tie[0]; v = 0; w = tie[2]; type = 4; local = true; break;
    case 5: u = tie[0]; v = 0; w = 0; type = -1; break;
    case 6: u = 0; type = 3; break;
    case 7: v = 0; type = 4; break;
    default: break;
    }
    r.fixity[0] = u;
    r.fixity[1] = v;
    r.fixity[2] = w;
    r.fixity[3] = r.fixity[4] = r.fixity[5] = 0;
    r.boundary_flag = type;
    if (local) {
        r.local_axis[2] = system;
        r.reserved4 = 1;
        // Only code 4 passes its axis on to a partner, whose fixities are not touched. A partner
        // outside the node list, such as 0, is skipped.
        if (code == 4 && partner >= 1 && partner <= static_cast<int>(nodes.size())) {
            nodes[std::size_t(partner - 1)].local_axis[2] = system;
            nodes[std::size_t(partner - 1)].reserved4 = 1;
        }
    }
}

void SET_GRID_NODE_RECORD(std::vector<GridNodeRecord>& grid, const int& k, const float& x, const float& y,
                          const float& z, const int& y_line, const int& x_line, const int& level, const int& node,
                          const int& a9, const int& a10)
{
    GridNodeRecord& g = grid[std::size_t(k - 1)];
    g.base[0] = x;
    g.base[1] = y;
    g.base[2] = z;
    g.offset[0] = g.offset[1] = g.offset[2] = 0;
    g.level = level;
    g.y_line = y_line;
    g.x_line = x_line;
    g.state = 0;
    g.node = node;
    // The two flags are stored in the reverse of their argument order.
    g.flags[0] = a10;
    g.flags[1] = a9;
}

int BEAM_DIRECTION(const NodeRecord& a, const NodeRecord& b)
{
    // Equal extents give 3, as do two nodes at the same place; differences of 4 in x and 3 in y
    // give 2.
    return std::fabs(a.x - b.x) > std::fabs(a.y - b.y) ? 2 : 3;
}

void GRID_LINE_LABEL(const int& kind, const int& number, char (&label)[5])
{
    std::memset(label, ' ', sizeof label);
    const char letter = kind == 1 ? 'f' : kind == 2 ? 'x' : 'y';
    char digits[16];
    // Three characters hold -99 to 999; other numbers show as asterisks. Kind 2 with number 7
    // gives two blanks, then "7x".
    if (number < -99 || number > 999)
        std::memcpy(digits, "***", 4);
    else
        std::snprintf(digits, sizeof digits, "%3d", number);
    std::memcpy(label, digits, 3);
    label[3] = letter;
    TERMINATE_STRING(label, 5);
}

}  // namespace mw
