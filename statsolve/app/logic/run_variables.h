// statsolve/app/logic/run_variables.h, namespace statsolve::app
// The state of a static run that Statsolve's view, control panel, drawings
// and analysis control share. The program owns one object (main hands a
// reference to whatever needs it); the main frame sets the start values
// from the case (TOTAL_LOAD_STEPS, CHUNK_STEPS, AnalysisType), the analysis
// control changes the rest during a run.
//
// Only the window thread reads or writes these: a worker computes into the
// driver adapter's own cells and arrays, and the window thread takes them
// over when it handles the chunk's end (StaticDriverPort::publish). So no
// lock is needed and a drawing never sees half a step.
#pragma once

#include <array>
#include <cstdint>

#include "statsolve/app/logic/display_buffers.h"

namespace statsolve::app {

// ANALYSIS_STATE: 0 idle, 1 computing (a worker or a window-thread driver
// call), 2 stopped, 3 mid-course vibration eigenvalue run.
enum AnalysisState : std::int32_t { STATE_IDLE = 0, STATE_COMPUTING = 1, STATE_STOPPED = 2, STATE_MIDCOURSE = 3 };

// DRIVER_MODE: the mode of the next or last driver call.
enum DriverMode : std::int32_t {
    MODE_PRELIMINARY = 0,
    MODE_CHUNK = 1,
    MODE_EIGEN_ONLY = 2,
    MODE_MIDCOURSE_EIGEN = 98,
    MODE_FINISH = 99,
};

struct RunVariables {
    std::int32_t ANALYSIS_STATE = STATE_IDLE;
    std::int32_t DRIVER_MODE = MODE_PRELIMINARY;
    std::int32_t RESULT_CODE = 0;        // of the last driver call; 0 success
    std::int32_t FINISHED_FLAG = 0;      // 1 once the driver has run its finishing path
    std::int32_t AnalysisType = 0;       // 1 to 4 static, 5 linear buckling (eigenvalue-only run)
    std::int32_t LOAD_STEP = 0;          // load steps completed; 0 after the preliminary run
    std::int32_t CHUNK_STEPS = 0;        // load steps per worker run; read at each worker's start
    std::int32_t START_STEP = 0;         // step of the current stage the next chunk begins with
    std::int32_t TOTAL_LOAD_STEPS = 0;   // load-stage plus displacement-stage steps of the case
    // The load step the result windows show, with its double and float
    // copies (the solid window's label and the graphs read those).
    std::int32_t DRAWN_STEP = 0;
    double DRAWN_STEP_DOUBLE = 0.0;
    float DRAWN_STEP_FLOAT = 0.0f;
    std::int32_t STOP_REQUEST = 0;       // 1 after the stop command, until resume, finish or the run's end
    std::int32_t EIGEN_REQUEST = 0;      // 1 while a mid-course vibration eigenvalue run is requested
    // The step that run is requested at; after a stop the step reached, so
    // that the resume dialog proposes it.
    std::int32_t EIGEN_REQUEST_STEP = 0;
    double MAX_DISPLACEMENT = 0.0;       // largest nodal displacement so far [cm]
    std::int32_t MAX_DISPLACEMENT_NODE = 0;
    std::array<float, 2> LOAD_FACTORS{};   // S1, S2 after the last chunk
    std::int32_t THREAD_COUNT = 4;       // threads of the driver's parallel regions (dialog 233)
    std::int32_t PANEL_OPEN = 0;         // 1 once the control panel window exists
    // The view's drawing-interval field: what the preliminary run leaves in
    // its step-count cell (the case's stage count); TOTAL_LOAD_STEPS before.
    std::int32_t DRAWING_INTERVAL = 0;
    StaticDisplayBuffers displays;

    void reset() { *this = RunVariables{}; }
};

}  // namespace statsolve::app
