// presenter/shell/animation_clock.h, namespace dynview
// The AnimationClock that steps every result window together, through the
// stored response steps (time animation) or a turn of the structure
// pictures (rotation of all windows, or of chosen ones). The arithmetic of
// its ticks and step commands lives here; the timer that drives it belongs
// to a window (presenter/ui and each presenter's view).
#pragma once

#include <cstdint>
#include <functional>

namespace appkit {
class ResultRegistry;
}

namespace dynview {

// mode values.
enum ClockMode : int { CLOCK_ROTATE_ALL = 0, CLOCK_ROTATE_CHOSEN = 1, CLOCK_TIME = 2 };

// Timer ids: the time animation and the rotation of all windows share 1.
inline constexpr int TIMER_ANIMATION = 1;
inline constexpr int TIMER_ROTATION_CHOSEN = 2;
// The rotation counter's increase per tick.
inline constexpr float ROTATION_PER_TICK = 0.5f;

struct AnimationClock {
    int mode = CLOCK_TIME;
    int running = 0;                // 1 while a command's timer runs
    std::uint64_t timer_window = 0; // owns timer 1
    int timer_id = 0;
    int interval = 4;               // milliseconds
    int steps_per_tick = 1;
    float current_time = 0.0f;      // seconds; the rotation counter in modes 0 and 1
    int current_step = 0;           // 1-based; 0 before the first step
    void reset() { *this = AnimationClock{}; }
};

// Timer tick. Mode 2 advances step and time by steps_per_tick; a tick that
// would pass end_time + 0.1 dt answers false (stop the timer, draw
// nothing) and leaves the clock on the step it showed. Step k is at time
// k dt in every command. Modes 0 and 1 turn the counter by 0.5. True:
// broadcast the step.
bool ClockTick(AnimationClock& c, float dt, float end_time);

// "One forward step": mode 2; refused (false) while running or when one dt
// more passes end_time + 0.01 dt. The advance is steps_per_tick, cut to the
// steps left before the end, so the clock never shows a time past the end.
bool ClockStepForward(AnimationClock& c, float dt, float end_time);
// "forward of ten step": mode 2; ten steps, or as many as are left before
// end_time + 0.01 dt (the last step); refused at the last step and while
// running.
bool ClockTenStepsForward(AnimationClock& c, float dt, float end_time);
// "Ten backward step": mode 2 even when refused; refused while running or at
// step 1; below step 1 it lands on step 1 at time dt.
bool ClockTenStepsBackward(AnimationClock& c, float dt);

// Sends the clock's step to every registered window: send(slot) for each
// slot in use with a positive kind, in slot order, the count read again
// after each send (a receiver may open or close windows).
void BroadcastStep(const appkit::ResultRegistry& registry, const std::function<void(int slot)>& send);
// One timer tick and its broadcast; false when the tick passed the end
// (nothing sent: the caller stops the timer).
bool ClockTickAndBroadcast(AnimationClock& c, float dt, float end_time, const appkit::ResultRegistry& registry,
                           const std::function<void(int slot)>& send);

// The start commands: false while running (nothing changes); otherwise the
// clock is marked running with its mode, owner and start values, and the
// caller installs the timer.
bool ClockStartTime(AnimationClock& c, std::uint64_t window);      // "Dynamic start": from time 0
bool ClockRestart(AnimationClock& c, std::uint64_t window);        // "Restart": from where it stands
bool ClockStartRotateAll(AnimationClock& c, std::uint64_t window);
// "Start of Rotation in one window": false when a timer runs already (the
// caller only marks its window as turning); else mode 1 from counter 0.
bool ClockStartRotateChosen(AnimationClock& c);

// The timer installation's result (the id, 0 for a failure). A failure
// leaves the clock idle and returns the message to show; else nullptr.
const char* ClockTimerInstalled(AnimationClock& c, int id);
// After killing the timer: idle only when the kill succeeded.
void ClockTimerKilled(AnimationClock& c, bool killed);

// The text of the time label of a structure window.
const char* TimeLabelFormat();

}  // namespace dynview
