// display/static_display_model.h, namespace dyn::disp
// StaticDisplayModel: the display model of the static programs (the static
// solver's window program and the static result viewer). One model, two
// programs' names: the fields both the static and the dynamic programs use
// keep DisplayModel's names, so that the drawing, solid-scene and picking
// code written for DisplayModel runs on it unchanged. In the static
// programs' words:
//   n_point, n_element, n_member      node_count, element_count, member_count
//   n_boundary_p, n_local_coord       boundary_count, local_count
//   n_rot_axis                        rotation_count
//   n_element_all                     element_all_count() (element_count plus
//                                     the section file's entries)
//   node_xyz, fix_flags, support_kind node_xyz, node_restraints, node_support_kind
//   node_shown                        node_display_flag
//   m_type, point_pattern, elem_class element_model_type, element_layout_kind,
//                                     element_class
//   section_no, np_pt, myp_pt, mzp_pt element_section_no, element_np,
//                                     element_mpy, element_mpz
//   end_nodes, member_elem            member_nodes, member_element
//   member_group, max_group           member_group, member_group_max
//   rigid_zone, flex_length           member_rigid_ratio, member_clear_length
//   member_axes                       member_axis_matrix (row by row, columns
//                                     the local axes, as MEMBER_AXIS_MATRICES
//                                     writes them)
//   member_extra                      element_display (six words per member:
//                                     the wall-panel flag, four corner nodes,
//                                     the opening set)
//   FL_member_danmen                  member_sections
//   FL_fiber_danmen                   fibre_sections
// Per-element arrays hold element_all_count() entries; the structure file
// fills 1..element_count, the section-file entries behind them stay cleared.
// Written once at start-up, on the window thread; read-only afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "display/display_model.h"

namespace dyn::disp {

// Section-point pattern of an M_TYPE 1..100 (index 0 unused): 3 (ends and
// centre) for the beams with a centre section, 1 (the two ends) for every
// other type.
inline constexpr std::array<std::int32_t, 101> PATTERN_BY_M_TYPE = [] {
    std::array<std::int32_t, 101> t{};
    for (std::int32_t& p : t) p = 1;
    t[0] = 0;
    for (int m : {12, 13, 22, 32, 33}) t[static_cast<std::size_t>(m)] = 3;
    return t;
}();

// Section points of patterns 1..4 (index 0 unused).
inline constexpr std::array<std::int32_t, 5> SECTION_POINTS = {0, 2, 4, 3, 5};

// The pattern of an M_TYPE; a type outside 1..100 gets pattern 1 (the two
// ends), so that every element draws and nothing indexes past the table.
int point_pattern_of(std::int32_t m_type);

// Section points of a pattern; 0 outside 1..4.
int section_points_of(std::int32_t pattern);

struct StaticDisplayModel : DisplayModel {
    // Entries of the section file (kind 60) counted behind the structure
    // file's elements.
    std::int32_t section_entry_count = 0;

    Array1<std::int32_t> elem_model_no;    // E_all, the closing integer of the element record
    Matrix1<std::int32_t> section_refs;    // (5, E_all) sub-record integers, or the arb_list slice
    Array1<std::int32_t> member_code;      // M, composite member code
    Array1<std::int32_t> member_output;    // M, 0: the member's stresses are output
    Array1<float> member_length;           // M, from the end-node coordinates
    std::int32_t arb_list_length = 0;      // total length of the arbitrary models' lists
    std::vector<std::int32_t> arb_list;    // those lists concatenated in element order
    // The section count of arbitrary model M (M_TYPE 51..80) at M - 51: the
    // largest display position of its internal elements, as its model file
    // gives it; 0 for a model the file does not define. The member-force
    // file holds that many records of each of the model's members.
    std::array<std::int32_t, 30> arbitrary_sections{};

    std::int32_t element_all_count() const { return element_count + section_entry_count; }

    // Sizes every array from the counts, cleared: the per-element arrays and
    // member_sections (element_all_count() + 1 records, shape codes 0) for
    // every element, the per-member arrays for every member. arb_list is
    // sized from arb_list_length. Counts below zero count as zero.
    void allocate();
    void reset() { *this = StaticDisplayModel{}; }
};

}  // namespace dyn::disp
