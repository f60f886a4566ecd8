// modelwork/editing/settings.h, namespace mw
// The current values the editing modes write into the model (EditSettings,
// set by the setting dialogs and the setting panel) and the settings of
// member creation (CreationSettings, set by the creation settings command).
// The fields keep the order of the words the program has always used.
#pragma once

#include <array>
#include <cstdint>

namespace mw {

struct EditSettings {
    float weight[2] = {};                   // 0-1 pseudo-static and dynamic node weights, kN
    std::int32_t load_case = 0;             // 2   0 all cases, n only case n
    float static_load[2][6] = {};           // 3-14 Px Py Pz kN, Mx My Mz kNcm
    float dynamic_load[3][6] = {};          // 15-32
    std::int32_t fixity[6] = {};            // 33-38 0 free, -1 fixed
    std::int32_t boundary_type = 0;         // 39
    std::int32_t word40 = 0;                // 40
    float local_axis[3] = {};               // 41-43 degrees
    std::int32_t rigid_floor_group = 0;     // 44
    std::int32_t group = 0;                 // 45
    std::int32_t brace_type = 0;            // 46  0 diagonal, 1 X, 2 V, 3 inverted V
    std::int32_t element = 0;               // 47
    std::int32_t elastic = 0;               // 48
    float rigid_zone[2] = {};               // 49-50 at the i and j ends
    float rigid_zone_length = 0;            // 51  of the rigid-zone mode
    float shear_stiffness[2] = {};          // 52-53
    float roll_angle = 0;                   // 54  degrees
    std::int32_t identification[6] = {};    // 55-60 0, or -k for degree of freedom k
    float floor_value = 0;                  // 61
    std::int32_t n_openings = 0;            // 62
    float clear_width = 0, clear_height = 0;   // 63-64
    float openings[4][4] = {};              // 65-80 x, z, l, h of each opening, cm
    std::int32_t sensor_kind[3] = {};       // 81-83 0 none, 1 displacement, 2 velocity, 3 both
    std::int32_t controller_kind = 0;       // 84
    std::int32_t control_direction = 0;     // 85
    float control_angle = 0;                // 86
};

inline constexpr int MAX_DEVICE_PARTS = 11;

struct CreationSettings {
    std::int32_t beam_divisions = 3;        // 0
    std::int32_t column_divisions = 1;      // 1
    std::int32_t follow_grid_lines = 1;     // 2
    std::int32_t grid_node_mode = 1;        // 3
    std::int32_t check_all_nodes = 0;       // 4
    std::int32_t brace_divisions = 1;       // 5
    std::int32_t imperfection_axis = 0;     // 6  0 none, 1 weak, 2 strong axis
    float imperfection_ratio = 0;           // 7  amount = length / ratio
    std::int32_t division_at_j_end = 1;     // 8
    std::int32_t imperfection_as_data = 0;  // 9
    std::int32_t device_divisions = 1;      // 10 1..11
    std::array<std::int32_t, MAX_DEVICE_PARTS> part_element_offsets{};   // 11-21
    std::array<float, MAX_DEVICE_PARTS> part_ratios{};                   // 22-32
};

}  // namespace mw
