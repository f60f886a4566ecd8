// dynview/ui/animation.cpp, namespace dynview
#include "dynview/ui/animation.h"

#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "platform/ui/window.h"
#include "presenter/shell/animation_clock.h"
#include "presenter/ui/clock_commands.h"

namespace dynview {

void broadcast_step(Program& p)
{
    // The number n both selects the window handle in the registry and travels as the message's
    // last argument, so a receiver can tell which entry it was addressed as.
    BroadcastStep(p.registry, [&p](int n) { ui::send_message(p.registry.handle(n), WM_STEP_CHANGED, 0, n); });
}

// The lambdas capture p by reference, so the Program must outlive whatever handlers keep them.
void wire_animation(Program& p, CDynviewView& v)
{
    // Step interval and end time are passed as callables that read the store at each call, so
    // later edits there take effect without rewiring.
    const ClockWiring w{
        .clock = p.clock,
        .registry = p.registry,
        .rotate_window = v.rotate_window,
        .unit = [&p] { return p.store.stored_step_interval; },
        .end_time = [&p] { return p.store.end_time; },
        // The clock stops at the end of the time.
        .tick = [&p](const std::function<void(int)>& send) {
            return ClockTickAndBroadcast(p.clock, p.store.stored_step_interval, p.store.end_time, p.registry, send);
        },
        .toggle_rotate_all = ID_TOGGLE_ROTATE_ALL,
        .ten_steps_forward = ID_TEN_STEPS_FORWARD,
    };
    wire_clock_commands(v, w);
}

}  // namespace dynview
