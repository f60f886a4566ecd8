// statsolve/app/logic/program_state.cpp, namespace statsolve::app
#include "statsolve/app/logic/program_state.h"

#include "appkit/logic/wireframe.h"
#include "statsolve/app/logic/commands.h"
#include "statsolve/core/case/case_access.h"

namespace statsolve::app {

void ProgramState::load()
{
    // Methods that read startup, such as opening_view and make_analysis, need this done first.
    startup = load_startup_case();
    run.AnalysisType = startup.analysis_type;
    run.CHUNK_STEPS = startup.chunk_steps;
    run.TOTAL_LOAD_STEPS = startup.total_load_steps;
    run.DRAWING_INTERVAL = startup.total_load_steps;
}

void ProgramState::save_registry()
{
    // These locals serve the call alone: nothing it puts in them reaches the program's state.
    std::vector<std::int32_t> flags(100, 0);
    std::string title;
    int mode = 2;
    statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(flags), title, mode);
}

dyn::disp::ViewParameters ProgramState::opening_view(int width, int height) const
{
    return appkit::fitted_view(startup.model, startup.eye, startup.target, startup.view_parameter, width, height);
}

void ProgramState::make_analysis()
{
    // The old control was built on the old driver, so it goes first. host must be set by now,
    // since it is dereferenced below.
    control.reset();
    // The driver takes the case folder from the path it is given.
    driver = std::make_unique<StaticSolverDriver>(startup.files.folder, run.displays, [this] {
        // worker_done is looked up at each callback, so an empty one is skipped. The lambda holds
        // this, so the object must stay in place while the driver can call it.
        if (worker_done) worker_done();
    });
    control = std::make_unique<StaticAnalysisControl>(*driver, *host, run);
}

void ProgramState::command(int id)
{
    // Needs make_analysis to have run, whatever the id; an id not listed below does nothing.
    StaticAnalysisControl& c = *control;
    switch (id) {
    case ID_START_ANALYSIS: c.start(); break;
    case ID_STOP_ANALYSIS: c.stop(); break;
    case ID_RESUME_ANALYSIS: c.resume(); break;
    case ID_FINISH_PROCESSING: c.finish(); break;
    case ID_MIDCOURSE_EIGEN: c.midcourse_eigen(); break;
    default: break;
    }
}

void ProgramState::analysis_done()
{
    control->on_done();
}

appkit::DisplaySnapshot ProgramState::snapshot() const
{
    // Fetched once, so flags and arrays come from the same shown buffer.
    const DisplayArrays& a = run.displays.shown();
    appkit::DisplaySnapshot s;
    s.node_on = a.disp_on != 0;
    s.force_on = a.force_on != 0;
    s.member_on = a.member_on != 0;
    s.node = a.disp;
    s.force = a.force;
    s.axial = a.n;
    s.my = a.my;
    s.mz = a.mz;
    s.ratio = a.ratio;
    s.state = a.state;
    s.drawn_step = run.DRAWN_STEP;
    s.drawn_time = run.DRAWN_STEP_DOUBLE;
    return s;
}

}  // namespace statsolve::app
