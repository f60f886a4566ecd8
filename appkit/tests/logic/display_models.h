// appkit/tests/logic/display_models.h
// Small display models the window tests draw.
#pragma once

#include "display/display_model.h"

namespace appkit::test {

// An L frame: nodes 1 (0, 0, 0), 2 (0, 0, 300), 3 (500, 0, 0); member 1
// the column 1-2 (group 1), member 2 the beam 1-3 (group 2), both of
// element 1: layout kind 1 (two positions), Np 100, Mpy and Mpz 50, axes
// with local x along the member, clear lengths 100.
inline dyn::disp::DisplayModel l_frame()
{
    dyn::disp::DisplayModel m;
    m.node_count = 3;
    m.element_count = 1;
    m.member_count = 2;
    m.display_member_count = 2;
    m.allocate();
    m.node_xyz(3, 2) = 300.0f;
    m.node_xyz(1, 3) = 500.0f;
    m.member_nodes(1, 1) = 1;
    m.member_nodes(2, 1) = 2;
    m.member_nodes(1, 2) = 1;
    m.member_nodes(2, 2) = 3;
    const float column_axes[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    const float beam_axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 1; k <= 2; ++k) {
        m.member_element(k) = 1;
        m.member_group(k) = k;
        for (int r = 1; r <= 9; ++r) m.member_axis_matrix(r, k) = k == 1 ? column_axes[r - 1] : beam_axes[r - 1];
        m.member_clear_length(1, k) = 100.0f;
        m.member_clear_length(2, k) = 100.0f;
    }
    m.member_group_max = 2;
    m.element_layout_kind(1) = 1;
    m.element_class(1) = 1;
    for (int p = 1; p <= 5; ++p) {
        m.element_np(p, 1) = 100.0f;
        m.element_mpy(p, 1) = 50.0f;
        m.element_mpz(p, 1) = 50.0f;
    }
    return m;
}

// One column of element 1 from (0, 0, 0) to (0, 0, 300), joints flagged at
// both nodes; element 1 of member model `model_type` (above 10 a real
// section) and section 1 of shape `shape_code`, every dimension `size`.
inline dyn::disp::DisplayModel column(int shape_code, int model_type = 11, float size = 10.0f)
{
    dyn::disp::DisplayModel m;
    m.node_count = 2;
    m.element_count = 1;
    m.member_count = 1;
    m.display_member_count = 1;
    m.allocate();
    m.node_xyz(3, 2) = 300.0f;
    m.member_nodes(1, 1) = 1;
    m.member_nodes(2, 1) = 2;
    m.member_element(1) = 1;
    const float axes[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    for (int r = 1; r <= 9; ++r) m.member_axis_matrix(r, 1) = axes[r - 1];
    m.element_model_type(1) = model_type;
    m.element_section_no(1) = 1;
    m.element_layout_kind(1) = 1;
    dyn::disp::FibreSectionDisplay f{};
    f[1] = float(shape_code);
    for (int k = 2; k < 22; ++k) f[std::size_t(k)] = size;
    m.fibre_sections.push_back(f);
    return m;
}

}  // namespace appkit::test
