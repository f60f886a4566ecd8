// specan/core/command_guards.h, namespace sa
// The state checks of Specan's commands: each command checks the view's
// state in a fixed order and is refused at the first check that fails,
// with one of the messages M1 to M10; the view shows it and does nothing
// else.
#pragma once

#include <string>

namespace sa {

// Command numbers of the view.
enum SpecanCommand : int {
    CMD_FILE_INPUT = 1031, CMD_FILE_OPEN = 32771, CMD_FOURIER_SETTINGS = 1002, CMD_RESPONSE_SETTINGS = 1003,
    CMD_ANALYSIS = 1005, CMD_GRAPH_CHANGE = 1006, CMD_DISPLAY_CHANGE = 1048, CMD_RESULT_CSV = 1029,
    CMD_STM_CSV = 1059, CMD_ANIMATION_START = 1038, CMD_ANIMATION_STOP = 1040, CMD_ANIMATION_RESTART = 1041,
    CMD_EXIT = 1030,
};

// What the checks read of the view.
struct SpecanState {
    bool wave_loaded = false;
    bool fourier_ready = false;
    bool response_ready = false;
    bool animation_running = false;
    bool wave_arrays = false;     // the wave group allocated
    bool analysis_done = false;
    int stm_count = 0;            // stop-motion samples asked for
    int stm_taken = 0;            // samples taken so far
};

// The outcome of the checks: message 0 (allowed) or 1..10; `display_only`
// for an animation start while it runs (it only switches the animation
// display on).
struct Guard {
    int message = 0;
    bool display_only = false;
};

Guard check_command(int command, const SpecanState& s);

// The text of M1..M10 (CP932); empty for any other number.
std::string guard_message(int m);

}  // namespace sa
