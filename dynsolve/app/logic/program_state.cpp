// dynsolve/app/logic/program_state.cpp, namespace dyn::app
#include "dynsolve/app/logic/program_state.h"

namespace dyn::app {

// Builds the solver driver with its analysis control and passes panel settings to them. While a
// control exists its interval counts; before that the startup case's does. The first make_analysis
// must come before take_panel_settings, which uses the control unchecked.
RecordTiming ProgramState::timing() const
{
    return {startup.output_interval, startup.record_step, startup.plot_record_count,
            control ? control->chunk_steps : startup.chunk_steps};
}

void ProgramState::make_analysis(int32_t type)
{
    const StartupCase& s = startup;
    // Read before the reset below, which destroys the control holding them.
    const int32_t steps = control ? control->chunk_steps : s.chunk_steps;
    const int32_t method = control ? control->implicit_method : 0;
    // The control refers to the driver, so it goes first, before the old driver is replaced.
    control.reset();
    driver = std::make_unique<SolverDriver>(type, s.control_path, s.model.element_count, buffers,
                                            [this] { if (analysis_done) analysis_done(); });
    control = std::make_unique<AnalysisControl>(*driver, *host, type,
                                                s.model.display_member_count > s.model.member_count);
    control->chunk_steps = steps;
    control->implicit_method = method;
    control->english = english;
    analysis_type = type;
}

bool ProgramState::take_panel_settings(int32_t type_index, int32_t chunk_steps, int32_t implicit_method)
{
    if (!control->buffers_may_change()) return false;
    // Panel indices 0 to 4 become analysis types 6 to 10.
    const int32_t type = type_index + 6;
    if (type != analysis_type) {
        // Refused before anything is stored, so a rejected type changes no setting.
        if (control->state() != STATE_IDLE || control->drawn_step() != 0) return false;
        make_analysis(type);
    }
    control->chunk_steps = chunk_steps;
    control->implicit_method = implicit_method;
    return true;
}

}  // namespace dyn::app
