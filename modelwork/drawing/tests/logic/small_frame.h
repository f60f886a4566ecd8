// modelwork/drawing/tests/logic/small_frame.h
// A one-bay, one-storey frame on a grid of 2 X lines (span 6), 2 Y lines
// (span 5) and 2 levels (height 3.5): nodes 1-4 at level 1, 5-8 at level 2
// (x fastest, then y), four columns of storey 2's code (kind 1), two X
// beams (kind 2) and two Y beams (kind 3) at level 2. The columns' element
// has a section 0.4 deep (shape 1), so an end-on column is 0.4 wide.
#pragma once

#include <cstring>

#include "modelwork/drawing/plane.h"
#include "modelwork/store/model_store.h"
#include "structure/model/member_code.h"

namespace mw::test {

inline std::int32_t member_code(int kind, int storey, int x_line, int y_line)
{
    std::int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, y_line, x_line, 0, storey, kind);
    return c;
}

inline ModelStore small_frame()
{
    ModelStore s;
    ModelCounts& c = s.counts;
    c.n_level = 2, c.n_y_line = 2, c.n_x_line = 2;
    s.storey_table.resize(2);
    s.grid_x_lines.resize(2);
    s.grid_y_lines.resize(2);
    std::memcpy(s.storey_table[0].level_label, " 1FL", 5);
    std::memcpy(s.storey_table[1].level_label, " RFL", 5);
    s.storey_table[0].height = 3.5f;
    std::memcpy(s.grid_x_lines[0].label, "X1  ", 5);
    std::memcpy(s.grid_x_lines[1].label, "X2  ", 5);
    std::memcpy(s.grid_y_lines[0].label, "Y1  ", 5);
    std::memcpy(s.grid_y_lines[1].label, "Y2  ", 5);
    s.grid_x_lines[0].span = 6.0f;
    s.grid_y_lines[0].span = 5.0f;
    GRID_NODE_COORDS(c, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 1);
    // One rectangular zone over every line.
    GridZoneTable& z = s.grid_zone_table;
    z.words[71] = 1, z.words[81] = 2, z.words[91] = 1, z.words[101] = 2, z.words[111] = 1, z.words[121] = 2;
    z.set_real(141, 6.0f), z.set_real(161, 5.0f), z.set_real(181, 3.5f);

    c.n_node = 8;
    s.node_array.resize(8);
    for (int n = 0; n < 8; ++n) {
        NodeRecord& r = s.node_array[std::size_t(n)];
        r.x = (n % 2) * 6.0f, r.y = ((n / 2) % 2) * 5.0f, r.z = (n / 4) * 3.5f;
        r.x_line = n % 2 + 1, r.y_line = (n / 2) % 2 + 1, r.storey = n / 4 + 1;
    }
    c.n_element = 1;
    s.element_array.resize(1);
    s.element_array[0].m_type = 13;
    s.element_array[0].refs[0] = 1;
    std::memcpy(s.element_array[0].name, "C1", 3);
    c.n_fiber_section = 1;
    s.fiber_section_array.resize(1);
    s.fiber_section_array[0].values[1] = 1.0f;
    s.fiber_section_array[0].values[3] = 0.4f;

    struct M { int i, j, kind, x_line, y_line; };
    const M members[] = {{1, 5, 1, 1, 1}, {2, 6, 1, 2, 1}, {3, 7, 1, 1, 2}, {4, 8, 1, 2, 2},
                         {5, 6, 2, 1, 1}, {7, 8, 2, 1, 2}, {5, 7, 3, 1, 1}, {6, 8, 3, 2, 1}};
    c.n_member = 8;
    s.member_array.resize(8);
    for (int m = 0; m < 8; ++m) {
        MemberRecord& r = s.member_array[std::size_t(m)];
        r.i_node = members[m].i, r.j_node = members[m].j;
        r.kind = members[m].kind;
        r.code = member_code(members[m].kind, 2, members[m].x_line, members[m].y_line);
        r.element = members[m].kind == 1 ? 1 : 0;
        r.group = m + 1;
        r.state = 1;
    }
    return s;
}

}  // namespace mw::test
