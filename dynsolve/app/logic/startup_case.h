// dynsolve/app/logic/startup_case.h, namespace dyn::app
// What the main frame loads before its first window: the hand-off file and
// the case control file, the display log, the start-up view, the control
// data (chunk length from the drawing interval) and the structure for
// display. Plain C++ so that the load is tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "casehub/dcalcl.h"
#include "dynsolve/core/activecontrol/actuator_display.h"
#include "display/display_case.h"
#include "display/display_model.h"

namespace dyn::app {

struct StartupCase {
    disp::DisplayCase files;
    disp::DisplayModel model;
    std::string title;                 // CASE_TITLE, 50 bytes without the trailing zeros
    std::string control_path;          // the case control file
    int analysis_type = 0;             // CASE_ANALYSIS_TYPE
    int32_t chunk_steps = 10;          // CHUNK_STEPS
    std::array<float, 3> eye{}, target{};
    float scale = 60.0f;
    std::array<float, 4> magnifications{};    // acceleration, velocity, displacement, mode
    float time_step = casehub::DEFAULT_TIME_STEP;
    int step_count = 0;
    // The earthquake waves: direction switches and maximum accelerations
    // (gal) of the calculation control data, the lead-in time T (s): the
    // first-stage time of the dynamic control data.
    std::array<int, 3> wave_switches{};
    std::array<float, 3> max_accelerations{};
    float lead_in = 0.0f;
    // The controllers of the case's controller data file; their actuators
    // follow the structure's members in the model (display_member_count).
    std::vector<DisplayController> controllers;
    // Record timing: output step interval p, record step r = p dt, and
    // PLOT_RECORD_COUNT = (n / p + 1) + T / r (integer parts).
    int output_interval = 1;
    float record_step = 0.0f;
    int plot_record_count = 0;
    // 0 loaded; 1 the case could not be found (message says why); 2 the
    // model could not be held in memory: loading stopped there, and nothing
    // later may read the model.
    int status = 0;
    std::string message;
};

// The allocation-failure message of the start-up load.
const char* startup_memory_text();

// Loads from the hand-off file in the temporary folder.
StartupCase load_startup_case();
// Loads from a given hand-off file (tests).
StartupCase load_startup_case(const std::string& handoff_path);

}  // namespace dyn::app
