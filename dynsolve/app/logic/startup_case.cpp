// dynsolve/app/logic/startup_case.cpp, namespace dyn::app
#include "dynsolve/app/logic/startup_case.h"

#include <algorithm>
#include <new>

#include "casehub/dcalcl.h"
#include "casehub/session.h"
#include "structure/casefiles/case_files.h"
#include "display/display_log.h"
#include "display/structure_display.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace dyn::app {

const char* startup_memory_text()
{
    return "Sorry! Memory allocation failure. You should stop this application.";
}

namespace {

void load_rest(StartupCase& s)
{
    using namespace dyn::disp;
    OPEN_DISPLAY_LOG(s.files);
    int ox = 1, oy = 1, oz = 1;
    std::array<float, 6> more{};
    READ_PERSCL(s.files, ox, oy, oz, s.eye, s.target, s.scale, s.magnifications, more);

    int status = 0, method = 0, iterations = 0;
    float beta = 0, gamma = 0, bound = 0;
    READ_DCALCL_DISPLAY(s.files, status, s.step_count, s.time_step, s.wave_switches, method, beta, gamma,
                        s.max_accelerations, iterations, bound);
    int interval = 1, drawing = 0;
    float start = 0, disp_bound = 0;
    READ_DOUTCL_DISPLAY(s.files, status, interval, start, disp_bound, drawing);
    if (status == 0 && drawing != 0) s.chunk_steps = drawing;
    s.output_interval = std::max(1, interval);

    // The lead-in time T: the first (static loading) stage of the dynamic
    // control data, R(2), which runs before the ground moves; the waves and
    // the node graphs put it in front of the dynamic stage's records.
    int imperfection = 0;
    float amplitude = 0, first_stage = 0;
    READ_DCONTL_DISPLAY(s.files, status, imperfection, amplitude, first_stage);
    if (status == 0) s.lead_in = std::max(0.0f, first_stage);

    const float dt = s.time_step > 0.0f ? s.time_step : casehub::DEFAULT_TIME_STEP;
    s.record_step = float(s.output_interval) * dt;
    const int lead_in_records = s.record_step > 0.0f ? int(s.lead_in / s.record_step) : 0;
    const int records = int(double(s.step_count) / double(s.output_interval) + 1.0);
    s.plot_record_count = records + std::max(0, lead_in_records);

    int n = -1, e = -1, m = -1, b = -1, l = -1, r = -1;
    READ_STRUCT_COUNTS(s.files, n, e, m, b, l, r);
    DisplayModel& md = s.model;
    md.node_count = n > 0 ? n : 0;
    md.element_count = e > 0 ? e : 0;
    md.member_count = m > 0 ? m : 0;
    md.boundary_count = b > 0 ? b : 0;
    md.local_count = l > 0 ? l : 0;
    md.rotation_count = r > 0 ? r : 0;
    md.display_member_count = md.member_count;
    // The actuators of the controller data file are drawn as members after
    // the structure's own: counted before the model is sized, filled once
    // the nodes they join are read.
    const int32_t M0 = md.member_count;
    int32_t total = M0;
    // The case's file table as the dynamic solver holds it (project folder and
    // the files of every kind), which the controller data file is found by.
    const bool table = dyn::LOAD_CASE_FILE_TABLE(s.control_path);
    if (table && n > 0) {
        int32_t mode = 0, controllers = 0;
        dyn::ADD_ACTUATOR_DISPLAY_MEMBERS(mode, M0, controllers, total, md, s.controllers);
        md.display_member_count = std::max(total, M0);
    }
    try {
        md.allocate();
    } catch (const std::bad_alloc&) {
        // Nothing after this may read a model that is not there.
        md.reset();
        s.status = 2;
        s.message = startup_memory_text();
        return;
    }
    if (n >= 0) READ_STRUCTURE_DISPLAY(s.files, md, {ox, oy, oz}, imperfection, amplitude);
    if (md.display_member_count > M0) {
        int32_t mode = 1, controllers = 0;
        dyn::ADD_ACTUATOR_DISPLAY_MEMBERS(mode, M0, controllers, total, md, s.controllers);
    }
}

}  // namespace

StartupCase load_startup_case(const std::string& handoff_path)
{
    StartupCase s;
    std::string title;
    int status = 0;
    disp::load_case_from_handoff(handoff_path, title, s.analysis_type, s.files, status, s.message);
    s.title = std::string(text::rtrim(title.substr(0, title.find('\0'))));
    if (status != 0) {
        s.status = 1;
        return s;
    }
    casehub::Session handed;
    if (handed.read_handoff(handoff_path).ok()) s.control_path = handed.control_path;
    try {
        load_rest(s);
    } catch (const recio::Error& e) {
        s.status = 1;
        s.message = e.what();
    } catch (const std::bad_alloc&) {
        s.model.reset();
        s.status = 2;
        s.message = startup_memory_text();
    }
    return s;
}

StartupCase load_startup_case()
{
    return load_startup_case(casehub::Session::handoff_path());
}

}  // namespace dyn::app
