// quakegen/app/logic/command_guard.h, namespace qg::app
// The workflow guards of the generator's commands as plain decisions: what
// a command does at a stage, and the message of a refusal. Commands not in
// the table (wave input, parameters, comment, printing, back) have no
// guard.
#pragma once

namespace qg::app {

struct QuakegenState;

// The commands of the view, by their numbers.
enum QuakegenCommand : int {
    ID_WAVE_INPUT = 57602,
    ID_PARAMETER_SETTING = 1029,
    ID_GENERATION_START = 1005,
    ID_WAVE_OUTPUT = 57600,
    ID_SOIL_DATA = 1006,
    ID_SOIL_ANALYSIS = 1007,
    ID_DESIGN_SPECTRUM = 1323,
    ID_COMMENT = 1036,
    ID_BACK = 57601,
};

enum class GuardAction { act, refuse, ignore };

struct CommandGuard {
    GuardAction action = GuardAction::act;
    const char* message = nullptr;   // the refusal's message (CP932)
};

// The decision for `command` at `stage`; wave output asks whether a wave
// exists for the present parameters (`wave_ready`).
CommandGuard guard_command(int command, int stage, bool wave_ready);
CommandGuard guard_command(int command, const QuakegenState& s);

}  // namespace qg::app
