// presenter/ui/clock_commands.h, namespace dynview
// The animation clock's commands in a presenter's view, as both presenters
// wire them: start, stop and restart, the step commands, the rotations of
// all or chosen structure windows, the update handlers and the timer tick,
// which sends WM_STEP_CHANGED to every registered window in slot order.
// What differs between the presenters comes in `ClockWiring`: the clock
// unit of one step, the end of the clock, what a tick does and the numbers
// of the commands each presenter has of its own.
#pragma once

#include <cstdint>
#include <functional>

namespace appkit {
class ResultRegistry;
}
namespace ui {
class View;
}

namespace dynview {

struct AnimationClock;

struct ClockWiring {
    AnimationClock& clock;
    appkit::ResultRegistry& registry;
    // The view's window of the chosen windows' rotation, when it started it.
    std::uint64_t& rotate_window;
    // The clock units of one step and the clock's end, read at each use.
    std::function<float()> unit;
    std::function<float()> end_time;
    // One tick of the timer with `send` to each window; false stops the clock.
    std::function<bool(const std::function<void(int slot)>& send)> tick;
    int toggle_rotate_all = 0;    // the program's number of the toggle
    int ten_steps_forward = 0;    // 0: the program has no such command
};

void wire_clock_commands(ui::View& v, const ClockWiring& w);

}  // namespace dynview
