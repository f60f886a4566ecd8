// presenter/shell/animation_clock.cpp, namespace dynview
#include "presenter/shell/animation_clock.h"

#include "appkit/logic/result_registry.h"

namespace dynview {

namespace {

// Whether `ahead` more seconds pass the end with margin `margin` dt,
// compared in double precision as the end test of every command is.
bool passes_end(float time, double ahead, float dt, float end_time, double margin)
{
    return double(time) + ahead > double(end_time) + margin * double(dt);
}

// The time follows the step (step k at k dt), so that no sum of rounded
// increments lets the two drift apart.
void advance(AnimationClock& c, int steps, float dt)
{
    c.current_step += steps;
    c.current_time = float(c.current_step) * dt;
}

}  // namespace

bool ClockTick(AnimationClock& c, float dt, float end_time)
{
    if (c.mode == CLOCK_TIME) {
        // A tick that would pass the end stops without moving, so that the
        // clock stays on the step the windows show.
        const int steps = c.steps_per_tick < 1 ? 1 : c.steps_per_tick;
        if (passes_end(c.current_time, double(steps) * double(dt), dt, end_time, 0.1)) return false;
        advance(c, steps, dt);
        return true;
    }
    c.current_time += ROTATION_PER_TICK;
    return true;
}

void BroadcastStep(const appkit::ResultRegistry& registry, const std::function<void(int slot)>& send)
{
    registry.broadcast(send);
}

bool ClockTickAndBroadcast(AnimationClock& c, float dt, float end_time, const appkit::ResultRegistry& registry,
                           const std::function<void(int slot)>& send)
{
    if (!ClockTick(c, dt, end_time)) return false;
    BroadcastStep(registry, send);
    return true;
}

bool ClockStepForward(AnimationClock& c, float dt, float end_time)
{
    if (c.running == 1) return false;
    c.mode = CLOCK_TIME;
    if (passes_end(c.current_time, double(dt), dt, end_time, 0.01)) return false;
    int steps = c.steps_per_tick < 1 ? 1 : c.steps_per_tick;
    while (steps > 1 && passes_end(c.current_time, double(steps) * double(dt), dt, end_time, 0.01)) --steps;
    advance(c, steps, dt);
    return true;
}

bool ClockTenStepsForward(AnimationClock& c, float dt, float end_time)
{
    if (c.running == 1) return false;
    c.mode = CLOCK_TIME;
    // Fewer than ten steps left: the last one, rather than nothing.
    int steps = 10;
    while (steps > 0 && passes_end(c.current_time, double(steps) * double(dt), dt, end_time, 0.01)) --steps;
    if (steps == 0) return false;
    advance(c, steps, dt);
    return true;
}

bool ClockTenStepsBackward(AnimationClock& c, float dt)
{
    c.mode = CLOCK_TIME;
    if (c.running == 1 || c.current_step == 1) return false;
    advance(c, -10, dt);
    if (c.current_step < 1) advance(c, 1 - c.current_step, dt);
    return true;
}

bool ClockStartTime(AnimationClock& c, std::uint64_t window)
{
    if (!ClockRestart(c, window)) return false;
    c.current_step = 0;
    c.current_time = 0.0f;
    return true;
}

bool ClockRestart(AnimationClock& c, std::uint64_t window)
{
    if (c.running == 1) return false;
    c.running = 1;
    c.timer_window = window;
    c.mode = CLOCK_TIME;
    return true;
}

bool ClockStartRotateAll(AnimationClock& c, std::uint64_t window)
{
    if (c.running == 1) return false;
    c.running = 1;
    c.timer_window = window;
    c.mode = CLOCK_ROTATE_ALL;
    c.current_time = 0.0f;
    return true;
}

bool ClockStartRotateChosen(AnimationClock& c)
{
    if (c.running != 0) return false;
    c.running = 1;
    c.mode = CLOCK_ROTATE_CHOSEN;
    c.current_time = 0.0f;
    return true;
}

const char* ClockTimerInstalled(AnimationClock& c, int id)
{
    c.timer_id = id;
    if (id != 0) return nullptr;
    // No timer runs, so nothing would ever stop the clock again.
    c.running = 0;
    return " System cannot install timer!!";
}

void ClockTimerKilled(AnimationClock& c, bool killed)
{
    if (killed) c.running = 0;
}

const char* TimeLabelFormat() { return "Time : %8.3f sec."; }

}  // namespace dynview
