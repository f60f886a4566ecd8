// presenter/shell/result_store.h, namespace dynview
// DynResultStore: everything the presenter knows of its case while it runs.
// The start-up load (startup_load.h) fills the counts, the display model,
// the control data and the time axis once, before the first window; the
// result arrays stay empty until a view command allocates one from the
// counts and a step reader fills it in place. Readers never size an array:
// a reader that meets an array smaller than the counts say refuses it.
//
// Layout of the step arrays: steps are counted from 0, and the values of
// step k start at k x items x values-per-item (node steps: [step][node][3],
// member end displacements: [step][member][12], spring values:
// [step][member][5 section points]).
//
// Written on the window thread only; the windows read it between loads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/static_display_model.h"
#include "platform/num/array.h"
#include "presenter/shell/step_values.h"

namespace dynview {

// SECTION_POINT_KIND: where an element has its section points along its
// members: 1 the two ends, 2 four points, 3 the two ends and the centre,
// 4 five points. The structure file's model type gives it, the arbitrary
// models' description file for types 51..70.
using SECTION_POINT_KIND = std::int32_t;
inline constexpr SECTION_POINT_KIND SECTION_POINT_KIND_MIN = 1;
inline constexpr SECTION_POINT_KIND SECTION_POINT_KIND_MAX = 4;

// SECTION_POINTS_PER_KIND: section points of kinds 1..4 (index 0 unused):
// 2, 4, 3, 5. The display model's table, so that the drawings, the readers
// and the structure reader agree.
inline constexpr const std::array<std::int32_t, 5>& SECTION_POINTS_PER_KIND = dyn::disp::SECTION_POINTS;

// Section points of a kind; 0 for a kind outside 1..4, so that a caller
// indexing with it reads nothing.
inline int section_points_per_kind(SECTION_POINT_KIND kind)
{
    return kind >= SECTION_POINT_KIND_MIN && kind <= SECTION_POINT_KIND_MAX
               ? SECTION_POINTS_PER_KIND[static_cast<std::size_t>(kind)]
               : 0;
}

// The arbitrary models' description tables, slot = M_TYPE - 51 (types 51..70
// use slots 0..19 of 30).
inline constexpr int ARBITRARY_MODEL_SLOTS = 30;

// The fibre section models of the fibre section file, beyond the section
// heads the display model keeps (model.fibre_sections: the part count then
// the 20 section reals; model.fibre_extra: the second block of 20 reals).
// Parts are numbered through all sections in file order.
struct FibreModelTables {
    std::int32_t fibre_section_count = 0;                   // P
    std::int32_t fibre_part_total = 0;                      // Q
    std::array<std::int32_t, 2> fibre_group_max{};          // F1, F2: largest first and second group
    std::vector<std::array<float, 3>> fibre_part_values;    // [Q] q1, q2 (y), q3 (z)
    std::vector<std::array<float, 2>> fibre_part_limits;    // [Q] tension, compression limit
    // Set by the static presenter before the read: its isolator springs
    // (codes 41..50) are coloured against q4, not q6.
    bool isolator_limits_by_q4 = false;
};

// The arbitrary member models of the description file, row = model number
// - 51 (models 51..70), internal elements 0..99.
inline constexpr int ARBITRARY_MODEL_ROWS = 20;
inline constexpr int ARBITRARY_MODEL_ITEMS = 100;
struct ArbitraryModelTables {
    // Internal element kinds (7 stored as 1, 8 as 6).
    std::array<std::array<std::int32_t, ARBITRARY_MODEL_ITEMS>, ARBITRARY_MODEL_ROWS> arbitrary_model_kinds{};
    std::array<std::array<float, ARBITRARY_MODEL_ITEMS>, ARBITRARY_MODEL_ROWS> arbitrary_model_fractions{};
    // Kinds by position along the member, then by output item.
    std::array<std::array<std::int32_t, ARBITRARY_MODEL_ITEMS>, ARBITRARY_MODEL_ROWS> arbitrary_model_layout{};
    std::array<std::array<std::int32_t, 5>, ARBITRARY_MODEL_ROWS> arbitrary_model_outputs{};
    std::array<std::int32_t, ARBITRARY_MODEL_ROWS> arbitrary_model_output_count{};
};

// The time functions of the three dynamic basic loads: nine rows of ten
// values: first ten reals of D1, D2, D3; second ten reals of D1, D2, D3;
// the ten integers of D1, D2, D3.
using LoadTimeFunctions = std::array<std::array<float, 10>, 9>;

struct DynResultStore {
    // --- Counts of the structure file (0 without one).
    std::int32_t node_count = 0;             // N
    std::int32_t element_count = 0;          // E: structure file records plus section file entries
    std::int32_t member_count = 0;           // M
    std::int32_t boundary_count = 0;         // B
    std::int32_t local_system_count = 0;     // L
    std::int32_t rotation_record_count = 0;  // R
    std::int32_t section_entry_count = 0;    // S: entries of the section file, elements E-S+1..E

    // --- The display model, 1-based, every table sized from the counts.
    // Each node, member and element table by its name in the result
    // store, then the display model's field that holds it: node_coords =
    // model.node_xyz (3, N); node_fixity
    // = model.node_restraints (6, N); node_support_kind; member_end_nodes =
    // model.member_nodes (2, M); member_element; member_group (and
    // member_group_max); member_axes = model.member_axis_matrix (9, M);
    // member_rigid_ratio, member_clear_length (2, M); member_panel =
    // model.element_display (6, M); member_length; member_code;
    // member_stress_flag = model.member_output; element_m_type =
    // model.element_model_type; element_family = model.element_class;
    // element_point_kind = model.element_layout_kind; element_nm_type =
    // model.elem_model_no; element_sections = model.section_refs (5, E);
    // element_anp, element_ampy, element_ampz = model.element_np, _mpy,
    // _mpz (5, E); FL_member_danmen = model.member_sections (E + 1); the
    // node flags of the information file = model.node_display_flag; the
    // list of arbitrary-model items = model.arb_list (arbitrary_item_total
    // = model.arb_list_length); the information-file and special-section
    // tables as the display model holds them. model.element_count counts
    // the structure file's element records only; model.element_all_count()
    // is E.
    dyn::disp::StaticDisplayModel model;
    // The last section number of a fibre, MS or hinge model, the extra
    // record's integer of a type 7 element, or the chosen item of an
    // arbitrary model's list; 0 for the others. E entries.
    Array1<std::int32_t> element_main_section;
    // Node window positions of the frame drawings, (2, N).
    Matrix1<std::int32_t> node_window_position;

    // Arbitrary models (the description file "Scom_M"), slot = M_TYPE - 51.
    std::array<std::int32_t, ARBITRARY_MODEL_SLOTS> arbitrary_model_point_kind = [] {
        std::array<std::int32_t, ARBITRARY_MODEL_SLOTS> a{};
        a.fill(1);
        return a;
    }();
    std::array<std::int32_t, ARBITRARY_MODEL_SLOTS> arbitrary_model_first_output{};
    ArbitraryModelTables arbitrary;
    std::int32_t arbitrary_fibre_max = 3;    // largest fibre item count of one model (K), never below 3

    // Fibre models and the members' offsets into the fibre results
    // (FL_steel_st_1: four integers per member, (4, M)).
    FibreModelTables fibre;
    Matrix1<std::int32_t> member_fibre_offset;   // first, second, third offset, split flag
    std::int32_t fibre_result_total = 0;          // length of a fibre result row

    // Scratch sizes of the solid drawing (sizes 1..5, index 0 unused).
    std::array<std::int32_t, 6> solid_buffer_sizes{};

    // --- Control data.
    // Dynamic control data "dcontl".
    std::int32_t initial_displacement_switch = 0;
    float initial_displacement_scale = 0.0f;
    float first_step_time = 0.0f;            // s
    LoadTimeFunctions load_time_functions{};
    // Calculation parameters "dcalcl".
    std::int32_t second_step_count = 0;      // trunc(second-step time / dt)
    float second_step_time = 0.0f;           // s
    float time_step = 0.0f;                  // dt, s (0.005 when the file gives none)
    std::array<std::int32_t, 3> wave_use{};  // X, Y, up-down; 0 unless the wave file is listed
    std::array<float, 3> wave_max_acceleration{};   // gal
    float incidence_angle = 0.0f;            // degrees
    float incidence_cos = 0.0f, incidence_sin = 0.0f;
    // Output control "doutcl".
    std::int32_t output_step_interval = 0;   // analysis steps per stored step
    std::int32_t stress_output_17 = 0, stress_output_18 = 0, stress_output_19 = 0;
    // Perspective control "perscl".
    std::array<std::int32_t, 3> axis_centring_flags = {1, 1, 1};   // 1 keeps the axis as read
    std::array<float, 3> view_point_1{}, view_point_2{};            // screen position, viewpoint
    float picture_scale = 60.0f;
    float picture_scale_copy = 60.0f;
    std::array<float, 4> display_factors_1{};
    std::array<float, 6> display_factors_2{};

    // --- Time axis of the stored results.
    float stored_step_interval = 0.0f;       // output step interval x dt, s
    std::int32_t stored_step_count = 0;      // every step array and reader uses it
    float end_time = 0.0f;                   // the last stored step's time (stored_step_time)
    std::int32_t first_step_stored_steps = 0;
    // The stored steps the control data plan when the run stopped before
    // them (EndTimeAxisAt); 0 while the files hold the whole plan.
    std::int32_t planned_step_count = 0;

    // --- Settings the windows share, at their start values.
    float low_cut = 0.5f;                    // x of the wave-to-displacement conversions
    std::int32_t member_divisions = 10;      // of the solid drawing
    std::int32_t colour_scheme = 0;
    std::int32_t user_background = 0;
    std::int32_t special_point_count = 36;
    std::int32_t memorised_member_count = 0;
    std::int32_t memorised_node_count = 0;
    std::array<std::int32_t, 2> section_selection{};

    // --- Results, filled in place by the readers.
    std::int32_t loaded_step_count = 0;      // steps of the counted kinds loaded
    // [stored steps][N][3]; the displacements are loaded step by step.
    StepValues node_displacement;
    std::vector<float> node_velocity;
    std::vector<float> node_relative_acceleration;
    std::vector<float> node_absolute_acceleration;
    std::vector<float> nodal_force;
    std::vector<float> unbalanced_force;
    float nodal_force_largest = 0.0f;
    float unbalanced_force_largest = 0.0f;
    // [stored steps][M][12]
    std::vector<float> member_end_displacement;
    // [steps][M][5]; values 1..7 in the order of a record's reals.
    std::vector<std::int32_t> spring_state;
    std::array<std::vector<float>, 7> spring_values;
    // Flat, 1-based in the files; [0] holds value 1.
    std::vector<float> fibre_stress;
    std::vector<float> fibre_strain;
    // Maxima: [2][N][3] each, and the eight extremes.
    std::vector<float> max_relative_acceleration;
    std::vector<float> max_absolute_acceleration;
    std::vector<float> max_velocity;
    std::vector<float> max_displacement;
    std::array<float, 8> response_extremes{};
    // Member maxima: [M][5], [M][2], [M][5][4], and the ten extremes.
    std::vector<float> max_plastic_function;
    std::vector<float> max_axial_force;
    std::vector<float> max_bending_moment;
    std::array<float, 10> member_extremes{};
    // Absolute displacements rebuilt from the waves, [stored steps][N][3].
    std::vector<float> node_absolute_displacement;
    // "Allocated" flags of the on-demand arrays.
    bool displacement_allocated = false;
    bool member_end_allocated = false;
    bool fibre_stress_allocated = false;
    bool fibre_strain_allocated = false;
    bool absolute_displacement_allocated = false;

    // Values of one stored step of N nodes or M members.
    std::size_t node_step_size() const { return 3 * static_cast<std::size_t>(node_count > 0 ? node_count : 0); }
    std::size_t member_step_size(std::size_t per_member) const
    {
        return per_member * static_cast<std::size_t>(member_count > 0 ? member_count : 0);
    }
    std::size_t step_count_size() const
    {
        return static_cast<std::size_t>(stored_step_count > 0 ? stored_step_count : 0);
    }

    // Frees every array and returns to the start values.
    void reset() { *this = DynResultStore{}; }
};

}  // namespace dynview
