// statview/ui/animation.cpp, namespace statview
#include "statview/ui/animation.h"

#include "platform/ui/window.h"
#include "presenter/shell/animation_clock.h"
#include "presenter/ui/clock_commands.h"
#include "statview/frame/pictures.h"
#include "statview/shell/commands.h"
#include "statview/shell/window_dispatch.h"
#include "statview/ui/statview_view.h"

namespace statview {

namespace {

// One clock unit is one load step; the clock ends at the last load step.
// A linear buckling run has no load steps, only its modes: while a mode is
// read the clock runs through one whole swing of it and starts again, so
// that Dynamic start and the step commands move the mode.
float unit(const Program& p) { return p.model.step_scale > 0.0f ? p.model.step_scale : 1.0f; }
float end_time(const Program& p)
{
    if (p.model.n_result_steps < 1 && !p.store.mode_shape.empty()) return BUCKLING_MODE_SWING;
    return float(p.model.n_result_steps) * unit(p);
}

}  // namespace

void broadcast_step(Program& p)
{
    dynview::BroadcastStep(p.registry,
                           [&p](int n) { ui::send_message(p.registry.handle(n), WM_STEP_CHANGED, 0, n); });
}

void wire_animation(Program& p, CDynviewView& v)
{
    const dynview::ClockWiring w{
        .clock = p.clock,
        .registry = p.registry,
        .rotate_window = v.rotate_window,
        .unit = [&p] { return unit(p); },
        .end_time = [&p] { return end_time(p); },
        // Past the last load step the clock starts again from step 0.
        .tick = [&p](const std::function<void(int)>& send) {
            TickLoadSteps(p.clock, unit(p), end_time(p), p.registry, send);
            return true;
        },
        .toggle_rotate_all = ID_TOGGLE_ROTATE_ALL,
        .ten_steps_forward = 0,
    };
    dynview::wire_clock_commands(v, w);
    v.commands().on_update(ID_EMPTY_COMMAND, [](ui::CommandUI& u) { u.enabled = true; });
}

}  // namespace statview
