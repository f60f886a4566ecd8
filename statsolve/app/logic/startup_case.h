// statsolve/app/logic/startup_case.h, namespace statsolve::app
// Everything the main frame loads before its first window, as plain C++:
// the case session (hand-off file, case folder, registry), the message log,
// the perspective control data, the output interval and step totals, the
// structure for display with the section file's entries, the fibre
// sections, the information file, the section names and sizes and the
// special sections. The result holds the display model, the start values of
// the run variables and the messages the frame shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/display_case.h"
#include "display/static_display_model.h"

namespace statsolve::app {

struct StartupCase {
    dyn::disp::DisplayCase files;          // the case as the display readers reach it
    dyn::disp::StaticDisplayModel model;
    std::string title;                     // the case title, 50 bytes
    int analysis_type = 0;                 // AnalysisType of the hand-off file; 0 when it is missing
    std::string control_path;              // the case control file it named; "" when it is missing

    // Run variables at start-up.
    int output_interval = 1;               // never below 1
    float output_interval_f = 1.0f;
    int chunk_steps = 1;                   // CHUNK_STEPS = output_interval
    int load_total = 0, displacement_total = 0;
    int total_load_steps = 0;              // TOTAL_LOAD_STEPS = load + displacement total
    float last_step_f = -1.0f;             // TOTAL_LOAD_STEPS - 1.0
    int init_imperfection = 0;
    float amp_imperfection = 0.0f;
    // Where the node graphs' dialog opens: the node and direction (1 X,
    // 2 Y, 3 Z) a displacement-controlled run pushes (its first
    // displacement point), 0 when the case has none.
    int graph_node = 0, graph_direction = 0;

    // The perspective control data: 1 keeps an axis as read (not centred).
    std::array<int, 3> axis_keep{};
    std::array<float, 3> eye{}, target{};
    float view_parameter = 60.0f, view_parameter_copy = 60.0f;   // the drawing scale, and the mouse's copy
    std::array<float, 4> magnifications{};                      // of the structure window (dialog 145)
    // The redraw interval of dialog 145 ("millisec."): the program redraws
    // after each chunk and times nothing by it, but what the English form
    // lets the user type is kept and shown again.
    int redraw_interval_ms = 4;
    std::array<float, 6> view_settings{};                        // taken over by the view

    std::array<int, 5> section_points = {0, 2, 4, 3, 5};        // SECTION_POINTS, patterns 1..4
    int section_entries = 0;               // counted by the section file's header
    int fibre_section_count = 0;
    int info_element_records = 0;

    // 0 loaded; 1 the case could not be found, or a file broke off the
    // load (the message says which and where); 2 the model could not be
    // held in memory: loading stopped there, the model is empty and
    // nothing later may read it.
    int status = 0;
    // To show in order, each with caption "VARDO" and an OK button.
    std::vector<std::string> messages;
};

// The allocation-failure message of the start-up load.
const char* startup_memory_text();

// Loads the case of the hand-off file in the temporary folder (TMP, else
// TEMP, else the current folder). A hand-off file or case control file
// that is missing or cannot be read loads nothing: status 1 and the
// message (what is missing, then the file and what was expected; appkit's
// CaseStartFailure). A missing file of the case leaves its part at the
// start values: no output control data gives interval 1; no static control
// data 0 steps (last step -1.0); no structure file an empty model.
StartupCase load_startup_case();

}  // namespace statsolve::app
