// statview/ui/animation.cpp, namespace statview
#include "statview/ui/animation.h"

#include "dynview/shell/animation_clock.h"
#include "platform/ui/asker.h"
#include "platform/ui/window.h"
#include "statview/shell/commands.h"
#include "statview/shell/window_dispatch.h"
#include "statview/ui/dynview_view.h"

namespace statview {

namespace {

using namespace dynview;

// One clock unit is one load step; the clock ends at the last load step.
float unit(const Program& p) { return p.model.step_scale > 0.0f ? p.model.step_scale : 1.0f; }
float end_time(const Program& p) { return float(p.model.n_result_steps) * unit(p); }

int install_timer(Program& p, CDynviewView& v, int id)
{
    v.set_timer(id, p.clock.interval > 0 ? p.clock.interval : 1);
    const int got = v.timer_running(id) ? id : 0;
    if (const char* m = ClockTimerInstalled(p.clock, got)) ui::message_box(m);
    return got;
}

bool kill_timer(Program& p, std::uint64_t owner)
{
    auto* w = ui::from_handle(owner);
    if (!w || !w->timer_running(p.clock.timer_id)) return false;
    w->kill_timer(p.clock.timer_id);
    return true;
}

void stop(Program& p) { ClockTimerKilled(p.clock, kill_timer(p, p.clock.timer_window)); }

void start_time(Program& p, CDynviewView& v, bool from_zero)
{
    const bool started = from_zero ? ClockStartTime(p.clock, v.handle()) : ClockRestart(p.clock, v.handle());
    if (started) install_timer(p, v, TIMER_ANIMATION);
}

void start_rotate_all(Program& p, CDynviewView& v)
{
    if (ClockStartRotateAll(p.clock, v.handle())) install_timer(p, v, TIMER_ANIMATION);
}

void rotate_one(Program& p, CDynviewView& v)
{
    p.registry.set_rotation(-1, 1, v.handle());
    if (!ClockStartRotateChosen(p.clock)) return;
    v.rotate_window = v.handle();
    install_timer(p, v, TIMER_ROTATION_CHOSEN);
}

void stop_rotate_one(Program& p, CDynviewView& v)
{
    const bool killed = v.rotate_window != 0 && kill_timer(p, v.rotate_window);
    if (killed) {
        p.clock.running = 0;
        v.rotate_window = 0;
        p.registry.set_rotation(0, 0, 0);
    } else {
        p.registry.set_rotation(-1, 0, v.handle());
    }
}

}  // namespace

void broadcast_step(Program& p)
{
    BroadcastStep(p.registry, [&p](int n) { ui::send_message(p.registry.handle(n), WM_STEP_CHANGED, 0, n); });
}

void clock_tick(Program& p)
{
    const auto send = [&p](int n) { ui::send_message(p.registry.handle(n), WM_STEP_CHANGED, 0, n); };
    TickLoadSteps(p.clock, unit(p), end_time(p), p.registry, send);
}

void wire_animation(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    const auto step = [&p](bool moved) {
        if (moved) broadcast_step(p);
    };
    c.on(ID_DYNAMIC_START, [&p, &v] { start_time(p, v, true); });
    c.on(ID_RESTART, [&p, &v] { start_time(p, v, false); });
    c.on(ID_DYNAMIC_STOP, [&p] { stop(p); });
    c.on(ID_STOP_ROTATE_ALL, [&p] { stop(p); });
    c.on(ID_ROTATE_ALL, [&p, &v] { start_rotate_all(p, v); });
    c.on(ID_TOGGLE_ROTATE_ALL, [&p, &v] {
        if (p.clock.running == 1) stop(p);
        else start_rotate_all(p, v);
    });
    c.on(ID_ROTATE_ONE, [&p, &v] { rotate_one(p, v); });
    c.on(ID_STOP_ROTATE_ONE, [&p, &v] { stop_rotate_one(p, v); });
    c.on(ID_STEP_FORWARD, [&p, step] { step(ClockStepForward(p.clock, unit(p), end_time(p))); });
    c.on(ID_TEN_STEPS_BACKWARD, [&p, step] { step(ClockTenStepsBackward(p.clock, unit(p))); });
    const auto checked = [&p](ui::CommandUI& u) { u.check = p.clock.running == 1 ? 1 : 0; };
    c.on_update(ID_DYNAMIC_START, checked);
    c.on_update(ID_TOGGLE_ROTATE_ALL, checked);
    c.on_update(ID_EMPTY_COMMAND, [](ui::CommandUI& u) { u.enabled = true; });
    v.on_timer([&p](int) { clock_tick(p); });
}

}  // namespace statview
