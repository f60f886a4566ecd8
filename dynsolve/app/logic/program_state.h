// dynsolve/app/logic/program_state.h, namespace dyn::app
// What Dynsolve's windows share, without a window: the case loaded at
// start, the display buffers the worker publishes into, the registry of
// result windows, the solver driver with the analysis control over it, and
// the display settings the windows keep for the whole program. main owns
// the one object (through the window side's Program) and hands it to what
// needs it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "appkit/logic/analysis_control.h"
#include "appkit/logic/display_buffers.h"
#include "appkit/logic/result_registry.h"
#include "appkit/logic/wave_graph.h"
#include "dynsolve/app/logic/kit.h"
#include "dynsolve/app/logic/solver_driver.h"
#include "dynsolve/app/logic/startup_case.h"

namespace dyn::app {

struct ProgramState {
    StartupCase startup;
    DisplayBuffers buffers;
    ResultRegistry registry;
    std::unique_ptr<SolverDriver> driver;
    std::unique_ptr<AnalysisControl> control;
    int32_t analysis_type = 0;   // CASE_ANALYSIS_TYPE
    // GROUP_LIST of the group display, the redraw interval of dialog 145 and
    // NODE_MASS_BUFFER (2 per node, empty until mass marks are asked for).
    std::array<int, 10> group_list{};
    int redraw_interval_ms = 4;
    std::vector<std::int32_t> mass_flags;
    // The questions of the analysis commands and the report of a worker's
    // end, both given by the window side before the first make_analysis.
    AnalysisHost* host = nullptr;
    std::function<void()> analysis_done;
    // The language of the analysis control's boxes: the English build's.
    bool english = false;

    // The record timing the node waves are laid out by.
    RecordTiming timing() const;
    // The driver and the analysis control for an analysis type, keeping the
    // panel's drawing interval and solution method; made again when the
    // control panel changes the type while no analysis is under way.
    void make_analysis(int32_t type);
    // The control panel's data set (type index 0..4, CASE_ANALYSIS_TYPE - 6):
    // taken only while no chunk computes; a new analysis type only before an
    // analysis has started. Whether it was taken.
    bool take_panel_settings(int32_t type_index, int32_t chunk_steps, int32_t implicit_method);
};

}  // namespace dyn::app
