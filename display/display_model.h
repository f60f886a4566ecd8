// display/display_model.h, namespace dyn::disp
// DisplayModel: the case loaded a second time for display, in single
// precision, 1-based, apart from the analysis's double-precision records.
// The loaders fill it at start-up (structure_display.h, display_files.h);
// the drawing, projection, picking and graph code reads it afterwards.
// Apart from the control-device members (appended after member M), the
// layout kinds (which the time-history driver may rewrite for arbitrary
// models) and the records of the information file, nothing writes it after
// start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/solid_points.h"
#include "platform/num/array.h"

namespace dyn::disp {

// Support marks of NODE_SUPPORT_KIND.
enum SupportKind : std::int32_t {
    SUPPORT_NONE = 0, SUPPORT_FIXED = 1, SUPPORT_PINNED = 2, SUPPORT_ROLLER_X = 3, SUPPORT_ROLLER = 4,
    SUPPORT_PARTIAL = 5,
};

// FibreSectionDisplay: [0] the part count as a real, [1..20] the header
// values of the fibre section file, [21] not set by the reader. Words 1 and
// up are the section record the outline routines read (word 1 the shape
// code).
using FibreSectionDisplay = std::array<float, 22>;

// FL_member_danmen: one member section of the information file.
struct MemberSection {
    std::int32_t shape = 0;                  // word 0, SECTION_SHAPE_CODE (1..6, else 0 after parsing)
    std::int32_t unit = 0;                   // word 1: 1 = millimetres
    std::string name = std::string(26, ' '); // words 2..8
    std::array<float, 8> dims{};             // words 9..16
    float word(int k) const { return k >= 9 && k <= 16 ? dims[static_cast<std::size_t>(k - 9)] : 0.0f; }
};

// FloorRecord: a floor slab over an outline of nodes of the floor node list.
struct FloorRecord {
    std::int32_t first = 0;      // first position in the floor node list, from 0
    std::int32_t count = 0;      // outline nodes
    std::int32_t drawn = 1;      // -1: not drawn
    std::int32_t element = 0;
    float thickness = 0.0f;
    float level = 0.0f;          // level offset
};

// PanelRecord: the openings of one wall.
struct PanelRecord {
    std::array<std::int32_t, 3> ints{};   // first PanelGeometry (from 1), opening count, reference node
    std::array<float, 4> reals{};         // L1, L2, cos and sin of the wall's plan angle
};

// PanelGeometry: an opening's rectangle (xi0, eta0, width, height) and its
// four corner points relative to the reference node.
using PanelGeometry = std::array<float, 16>;

// DisplayModelCounts: the counts of the information and special-section
// files that the painters share.
struct DisplayModelCounts {
    // The building grid of the information file: the grid lines of the
    // first and second directions of the member codes and the levels
    // (0 without an information file).
    std::int32_t first_line_count = 0, second_line_count = 0, level_count = 0;
    std::int32_t floor_count = 0;
    std::int32_t floor_node_count = 0;
    std::int32_t panel_count = 0;
    std::int32_t panel_geometry_count = 0;
    std::int32_t special_buffer_size = 36;   // largest point buffer a special section needs
    std::int32_t special_count = 0;
    std::int32_t special_part_count = 0;
    std::int32_t special_text_count = 0;
    std::string special_title = std::string(60, ' ');
};

struct DisplayModel {
    // Counts of the structure file; D = members plus control-device members.
    std::int32_t node_count = 0, element_count = 0, member_count = 0;
    std::int32_t boundary_count = 0, local_count = 0, rotation_count = 0;
    std::int32_t display_member_count = 0;

    Matrix1<float> node_xyz;               // (3, N) after centring, with the imperfection
    Matrix1<std::int32_t> node_restraints; // (6, N)
    Array1<std::int32_t> node_support_kind;// N, SupportKind
    Matrix1<std::int32_t> member_nodes;    // (2, D) i and j node
    Array1<std::int32_t> member_element;   // D
    Array1<std::int32_t> member_group;     // D, 1 or more
    std::int32_t member_group_max = 0;
    Matrix1<float> member_axis_matrix;     // (9, D) row by row; columns local x, y, z
    Matrix1<float> member_rigid_ratio;     // (2, D) rigid zones over the member length
    Matrix1<float> member_clear_length;    // (2, D) flexible lengths of the diagrams
    Matrix1<std::int32_t> element_display; // (6, D) ElementDisplayRecord
    Array1<float> member_device_kind;      // D, controller kind + 0.5 of a control-device member, else 0
    Array1<std::int32_t> member_device_code;   // D, actuator code of a control-device member, else 0
    Array1<std::int32_t> element_model_type;   // E, M_TYPE
    Array1<std::int32_t> element_layout_kind;  // E, 1..4
    Array1<std::int32_t> element_class;        // E, 2 springs, isolators, dampers; else 1
    Array1<std::int32_t> element_section_no;   // E, 0 when the type has none
    Matrix1<float> element_np, element_mpy, element_mpz;   // (5, E)
    // E, 1 when the structure file gives the element's Np, Myp and Mzp (each
    // > 0), 0 when one of them stands at its default of 1.0: ratios to it
    // are then the force itself, which a picture must say.
    Array1<std::int32_t> element_capacities_given;

    // Optional files (display_files.h).
    DisplayModelCounts counts;
    std::vector<FibreSectionDisplay> fibre_sections;          // 1-based in the file: [k - 1]
    std::vector<std::array<float, 20>> fibre_extra;           // second header line, zeros if none
    Array1<std::int32_t> node_display_flag;                   // N, 1 unless the info file says
    std::vector<MemberSection> member_sections;               // FL_member_danmen, [k - 1]
    std::vector<FloorRecord> floors;
    std::vector<std::int32_t> floor_nodes;                    // FloorNodeList, from 0
    std::vector<PanelRecord> panels;
    std::vector<PanelGeometry> panel_geometry;
    std::vector<SpecialSectionHeader> special_headers;        // S_ns_t_danmen
    std::vector<std::string> special_texts;                   // S_ns_tp_danmen, 30 bytes
    std::vector<SpecialSectionPart> special_parts;            // S_ns_ts_danmen

    // Sizes every structure array from the counts (and D, at least M), zeroed;
    // node display flags 1.
    void allocate();
    void reset() { *this = DisplayModel{}; }
};

// The node with the largest coordinate sum x + y + z (the top corner of a
// frame; the first such node on a tie); 1 for a model without nodes.
int top_corner_node(const DisplayModel& m);

}  // namespace dyn::disp
