// quakegen/app/logic/command_guard.cpp, namespace qg::app
#include "quakegen/app/logic/command_guard.h"

#include "quakegen/app/logic/quakegen_state.h"

namespace qg::app {

// Turns a command number into act, refuse with a message, or ignore in silence, judging generation
// and the two soil commands by the workflow stage and wave output by the ready flag.
CommandGuard guard_command(int command, int stage, bool wave_ready)
{
    switch (command) {
    case ID_GENERATION_START:
        // A finished generation leaves stage 2: each one needs its own parameters.
        if (stage != STAGE_PARAMETERS_SET) return {GuardAction::refuse, MSG_PARAMETERS_FIRST};
        return {};
    case ID_SOIL_DATA:
        // Higher stages pass too, so soil data can be entered again, whereas the analysis below
        // wants exactly its own stage.
        if (stage < STAGE_WAVE_EXISTS) return {GuardAction::ignore, nullptr};
        return {};
    case ID_SOIL_ANALYSIS:
        if (stage != STAGE_SOIL_DATA_SET) return {GuardAction::ignore, nullptr};
        return {};
    case ID_WAVE_OUTPUT:
        if (!wave_ready) return {GuardAction::refuse, MSG_WAVE_FIRST};
        return {};
    default:
        return {};
    }
}

CommandGuard guard_command(int command, const QuakegenState& s)
{
    return guard_command(command, s.WorkflowStage, s.waveReady);
}

}  // namespace qg::app
