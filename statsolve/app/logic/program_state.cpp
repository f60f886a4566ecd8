// statsolve/app/logic/program_state.cpp, namespace statsolve::app
#include "statsolve/app/logic/program_state.h"

#include <algorithm>

#include "appkit/logic/wireframe.h"
#include "display/structure_display.h"
#include "platform/recio/recio.h"
#include "statsolve/app/logic/commands.h"
#include "statsolve/core/case/case_access.h"
#include "statsolve/core/control/control_readers.h"
#include "structure/casefiles/case_files.h"

namespace statsolve::app {

void ProgramState::load()
{
    CaseAtStart& c = startup;
    int type = 0, status = 0;
    std::string message;
    dyn::disp::LOAD_CASE_FOR_DISPLAY(c.title, type, c.files, status, message);
    if (status != 0) {
        c.messages.push_back(message);
        return;
    }
    c.title = c.title.substr(0, dyn::disp::CASE_NAME_WIDTH);
    try {
        dyn::READ_HANDOFF_FILE(c.control_path, type);
    } catch (const recio::Error&) {
    }
    c.control_path = c.control_path.substr(0, c.control_path.find_last_not_of(' ') + 1);
    // The static core's case table, which the output and stage readers use.
    std::vector<std::int32_t> flags(100, 0);
    std::string title;
    int mode = 0;
    statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(flags), title, mode);
    run.AnalysisType = type;

    int origin_x = 1, origin_y = 1, origin_z = 1;
    std::array<float, 6> more{};
    dyn::disp::READ_PERSCL(c.files, origin_x, origin_y, origin_z, c.eye, c.target, c.scale, c.magnifications, more);

    // The output interval, 1 when it cannot be read; the stages cut down to
    // multiples of it.
    int err = 0, interval = 1, i1 = 0, i2 = 0, i3 = 0, i4 = 0, zero = 0;
    int j16 = 0, j17 = 0, j18 = 0, j19 = 0, j20 = 0, j21 = 0, j22 = 0, j23 = 0, j24 = 0, j25 = 0, j26 = 0, j27 = 0;
    double real1 = 0.0, real2 = 0.0;
    std::vector<std::int32_t> list(11, 0);
    statsolve::READ_SOUTCL(err, interval, i1, i2, i3, i4, real1, Vec1<std::int32_t>(list), j16, j17, j18, j19, real2,
                           j20, j21, j22, j23, zero, j25, j26, j27, j24);
    if (err != 0 || interval < 1) interval = 1;
    int init_imperfection = 0, k28 = 0, nm_load = 0, nm_disp = 0, k30 = 0, it = 0, roop = 0, method = 0;
    int jikuzero = 0, k53 = 0;
    double amp = 0.0, eps = 0.0, beta = 0.0, alph = 0.0;
    std::vector<double> load_amps(12 * 2, 0.0), disp_amps(10, 0.0);
    std::vector<std::int32_t> load_steps(12, 0), disp_stages(10 * 3, 0);
    statsolve::READ_SCONTL(err, type, init_imperfection, amp, k28, nm_load, Mat1<double>(load_amps, 12, 2),
                           Vec1<std::int32_t>(load_steps), nm_disp, Mat1<std::int32_t>(disp_stages, 10, 3),
                           Vec1<double>(disp_amps), k30, it, eps, roop, method, beta, jikuzero, alph, k53, interval);
    std::int32_t total = 0;
    if (err == 0) {
        for (int k = 0; k < std::clamp(nm_load, 0, 12); ++k) total += load_steps[std::size_t(k)];
        for (int k = 0; k < std::clamp(nm_disp, 0, 10); ++k) total += disp_stages[std::size_t(k)];
    } else {
        init_imperfection = 0;
        amp = 0.0;
    }
    run.CHUNK_STEPS = interval;
    run.TOTAL_LOAD_STEPS = total;
    run.DRAWING_INTERVAL = total;

    dyn::disp::StaticDisplayModel& m = c.model;
    dyn::disp::READ_STRUCT_COUNTS(c.files, m.node_count, m.element_count, m.member_count, m.boundary_count,
                                  m.local_count, m.rotation_count);
    m.allocate();
    const std::array<int, 3> keep{origin_x, origin_y, origin_z};
    dyn::disp::READ_SOLVER_DISPLAY_MODEL(c.files, m, keep, init_imperfection, float(amp));
}

void ProgramState::save_registry()
{
    std::vector<std::int32_t> flags(100, 0);
    std::string title;
    int mode = 2;
    statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(flags), title, mode);
}

dyn::disp::ViewParameters ProgramState::opening_view(int width, int height) const
{
    return appkit::fitted_view(startup.model, startup.eye, startup.target, startup.scale, width, height);
}

void ProgramState::make_analysis()
{
    control.reset();
    driver = std::make_unique<StaticSolverDriver>(startup.control_path, run.displays, [this] {
        if (worker_done) worker_done();
    });
    control = std::make_unique<StaticAnalysisControl>(*driver, *host, run);
}

void ProgramState::command(int id)
{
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
