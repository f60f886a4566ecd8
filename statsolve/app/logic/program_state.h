// statsolve/app/logic/program_state.h, namespace statsolve::app
// What Statsolve's windows share, without a window: the case loaded at
// start, the run variables with the display buffers the driver fills, the
// registry of result windows, and the static driver with the analysis
// control over it. main owns the one object (through the window side's
// Program) and hands it to what needs it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appkit/logic/display_buffers.h"
#include "appkit/logic/result_registry.h"
#include "display/projection.h"
#include "display/static_display_model.h"
#include "statsolve/app/logic/analysis_control.h"
#include "statsolve/app/logic/load_graphs.h"
#include "statsolve/app/logic/run_variables.h"
#include "statsolve/app/logic/solver_driver.h"
#include "statsolve/app/logic/startup_case.h"

namespace statsolve::app {

struct ProgramState {
    StartupCase startup;
    RunVariables run;
    // The load factors the load-displacement graphs collect, kept for the
    // process once a graph has been opened.
    LoadFactorSeries load_factors;
    appkit::ResultRegistry registry;
    std::unique_ptr<StaticSolverDriver> driver;
    std::unique_ptr<StaticAnalysisControl> control;
    // The questions of the analysis commands and the report of a worker's
    // end, both given by the window side before make_analysis.
    StaticAnalysisHost* host = nullptr;
    std::function<void()> worker_done;

    // The main frame's start-up: the case of the hand-off file, the run's
    // start values (AnalysisType, CHUNK_STEPS, TOTAL_LOAD_STEPS) and the
    // model the windows draw.
    void load();
    // At the end of the program: the case registry written back.
    void save_registry();
    // The driver over the case control file and the analysis control over it.
    void make_analysis();
    // An analysis command by number (32777, 32778, 32779, 32790, 32795).
    void command(int id);
    // WM_ANALYSIS_DONE on the window thread.
    void analysis_done();
    bool computing() const { return run.ANALYSIS_STATE == STATE_COMPUTING; }
    std::int32_t drawn_step() const { return run.DRAWN_STEP; }

    std::int32_t node_count() const { return startup.model.node_count; }
    const dyn::disp::StaticDisplayModel& model() const { return startup.model; }
    std::array<float, 4>& magnifications() { return startup.magnifications; }
    const std::array<float, 4>& magnifications() const { return startup.magnifications; }
    const std::string& case_title() const { return startup.title; }
    const std::string& case_folder() const { return startup.files.folder; }
    // The view a structure window opens with in a client area of
    // width x height.
    dyn::disp::ViewParameters opening_view(int width, int height) const;

    // The drawn step as the drawings take it: the shown display arrays and
    // the step they belong to.
    appkit::DisplaySnapshot snapshot() const;
};

}  // namespace statsolve::app
