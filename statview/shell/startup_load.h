// statview/shell/startup_load.h, namespace statview
// What Statview's main frame loads before its first window, as plain C++:
// the case through the hand-off file, the static control data (output
// interval, fibre output switches, initial imperfection, the load-step
// plan), the arbitrary member models, the structure file into the display
// model with the arbitrary models' lists, the fibre section model and the
// members' places in a fibre-stress record. No result step file is read
// here; the view loads those on demand into the result store.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/static_display_model.h"
#include "platform/num/array.h"
#include "presenter/shell/case_access.h"
#include "presenter/shell/result_values.h"
#include "statview/shell/result_store.h"

namespace statview {

// Arbitrary member models 51..80 (slot = model number - 51); the part
// kinds and lengths of models 51..70 (row = model number - 51, column =
// part number - 1).
inline constexpr int ARB_MODEL_SLOTS = 30;
inline constexpr int ARB_MODEL_ROWS = 20;
inline constexpr int ARB_MODEL_PARTS = 100;
// Words of a fibre section's entry: the fibre count, then H1..H20, one spare.
inline constexpr int FIBER_SECTION_WORDS = 22;

// The model store: what start-up reads once and every window reads after.
struct StatModelStore {
    dyn::disp::StaticDisplayModel model;

    // Perspective control data: per axis x, y, z, 1 keeps the axis as read.
    std::array<std::int32_t, 3> AXIS_KEEP = {0, 0, 0};

    // Arbitrary member models ("Scom_M").
    std::array<std::int32_t, ARB_MODEL_SLOTS> ARB_PATTERN = [] {
        std::array<std::int32_t, ARB_MODEL_SLOTS> a{};
        a.fill(1);
        return a;
    }();
    std::array<std::int32_t, ARB_MODEL_SLOTS> ARB_PICK{};
    std::array<std::array<std::int32_t, ARB_MODEL_PARTS>, ARB_MODEL_ROWS> ARB_PART_KIND{};
    // The length of each part as a fraction of the member (same rows and
    // columns): where the solid pictures place a model's springs and fibre
    // parts along the member.
    std::array<std::array<float, ARB_MODEL_PARTS>, ARB_MODEL_ROWS> arb_part_lengths{};
    // The part kind at each position along the member, the second position
    // moved behind the last (row = model number - 51).
    std::array<std::array<std::int32_t, ARB_MODEL_PARTS>, ARB_MODEL_ROWS> arb_model_positions{};

    // Perspective control data: the four magnifications of the structure
    // window (accelerations, velocities, displacements, buckling modes; 0
    // where the case gives none).
    std::array<float, 4> display_scales{};

    // Static control data.
    std::int32_t output_interval = 1;       // analysis steps per written load step
    std::int32_t concrete_stress_out = 0;   // 1: fibre stresses hold composite sections' concrete
    std::int32_t bane_out = 0;              // 1: spring values are in the fibre stresses
    std::int32_t init_imperfection = 0;     // non-zero: the initial imperfection is drawn
    float amp_imperfection = 0.0f;
    std::int32_t n_load_records = 0;        // load steps of the load-increment stages
    std::int32_t n_disp_records = 0;        // load steps of the displacement-increment stages
    // The node the first displacement-increment stage pushes and its
    // translation (1 X, 2 Y, 3 Z); 0 and 0 when the run pushes none.
    std::int32_t pushed_node = 0, pushed_direction = 0;
    std::int32_t n_result_steps = 0;        // load steps of every result step file
    // The load steps of the run's plan when its files hold fewer (the run
    // stopped early and n_result_steps is what they hold); 0 otherwise.
    std::int32_t n_planned_steps = 0;
    float step_scale = 1.0f;
    float n_load_records_real = 0.0f;
    float n_result_steps_real = 0.0f;       // n_result_steps x step_scale

    // Fibre section model ("fiberm") and the fibre-stress record layout.
    std::int32_t n_fiber_section = 0;
    std::int32_t n_fiber = 0;
    Matrix1<float> FL_fiber_danmen;         // (22, n_fiber_section), word w at row w + 1
    Matrix1<float> FL_fiber_yz;             // (3, n_fiber): F1, F2, F3
    Matrix1<float> FL_fiber_ref;            // (2, n_fiber): tension, compression reference
    // (4, n_member): first value, concrete start, spring start, composite flag.
    Matrix1<std::int32_t> FL_steel_st_1;
    std::int32_t n_fiber_values = 0;        // values per load step of the fibre files
};

// What the load leaves: the case, the model store, the (empty) result store.
struct StatStartup {
    dynview::DynCase c;
    StatModelStore m;
    StaticResultStore results;
    int analysis_type = 0;
    // 0 loaded; 1 the case could not be found (hand-off or case control file
    // missing or unreadable): nothing else was read; 2 an array could not be
    // allocated: the model store holds no model.
    int status = 0;
    // To show in order, each in a message box with the program's title.
    std::vector<std::string> messages;
    // The first value of the fibre section file no picture can show (not
    // finite, or 1e20 and more), left out (0) of the tables: the frame says
    // it once in its status line.
    std::optional<dynview::UnshowableValue> unshowable;
};

// The allocation-failure message of the start-up load.
const char* startup_memory_text();

// Loads the case of the hand-off file `handoff`.
StatStartup load_startup_case(const std::string& handoff);
// Loads the case of the hand-off file of the temporary folder.
StatStartup load_startup_case();

// The exit: frees every array and writes the case control file back.
// status 0 written (or nothing to write: a case that never loaded); else
// the file is as it was and message says why.
void close_startup_case(StatStartup& s, int& status, std::string& message);

}  // namespace statview
