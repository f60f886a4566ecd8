// presenter/ui/clock_commands.cpp, namespace dynview
#include "presenter/ui/clock_commands.h"

#include "appkit/logic/result_registry.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/window.h"
#include "presenter/shell/animation_clock.h"
#include "presenter/shell/commands.h"

namespace dynview {

namespace {

// Installs timer `id` on `v`; the id, 0 when the timer did not start.
int install_timer(AnimationClock& clock, ui::View& v, int id)
{
    // An interval of 0 or less is replaced by 1, so the timer is not asked for with such a value.
    v.set_timer(id, clock.interval > 0 ? clock.interval : 1);
    // Whether the timer started is asked of the view afterwards. The clock is told the outcome in
    // both cases, with 0 for a failure, and a text it gives back is shown to the user.
    const int got = v.timer_running(id) ? id : 0;
    if (const char* m = ClockTimerInstalled(clock, got)) ui::message_box(m);
    return got;
}

// Kills the clock's timer on the window that owns it; whether it was there.
bool kill_timer(const AnimationClock& clock, std::uint64_t owner)
{
    // The owner may be another window than the one whose command runs. A handle that gives no
    // window, or a window without this timer, counts as nothing killed.
    auto* w = ui::from_handle(owner);
    if (!w || !w->timer_running(clock.timer_id)) return false;
    w->kill_timer(clock.timer_id);
    return true;
}

// The timer is killed first, as the argument, and the clock then learns whether there was one to
// kill.
void stop(AnimationClock& clock) { ClockTimerKilled(clock, kill_timer(clock, clock.timer_window)); }

}  // namespace

// The handlers outlive this call, so they take the wiring `w` by copy where they need its
// functions. The clock, the registry, `rotate_window` and the view are held by reference and must
// live as long as the handlers can run.
void wire_clock_commands(ui::View& v, const ClockWiring& w)
{
    AnimationClock& clock = w.clock;
    appkit::ResultRegistry& registry = w.registry;
    std::uint64_t& rotate_window = w.rotate_window;
    const auto send = [&registry](int n) { ui::send_message(registry.handle(n), WM_STEP_CHANGED, 0, n); };
    // A step the clock did not take sends nothing, so the windows are not told of an unchanged
    // step.
    const auto step = [&registry, send](bool moved) {
        if (moved) BroadcastStep(registry, send);
    };
    // The timer is installed only when the clock accepts the start; a refused start leaves the
    // view's timers as they are.
    const auto start_time = [&clock, &v](bool from_zero) {
        const bool started = from_zero ? ClockStartTime(clock, v.handle()) : ClockRestart(clock, v.handle());
        if (started) install_timer(clock, v, TIMER_ANIMATION);
    };
    const auto start_rotate_all = [&clock, &v] {
        if (ClockStartRotateAll(clock, v.handle())) install_timer(clock, v, TIMER_ANIMATION);
    };
    auto& c = v.commands();
    c.on(ID_DYNAMIC_START, [start_time] { start_time(true); });
    c.on(ID_RESTART, [start_time] { start_time(false); });
    c.on(ID_DYNAMIC_STOP, [&clock] { stop(clock); });
    c.on(ID_STOP_ROTATE_ALL, [&clock] { stop(clock); });
    c.on(ID_ROTATE_ALL, start_rotate_all);
    // The toggle looks at clock.running alone and not at the kind of run, so with the value at 1
    // it stops whatever the clock is doing.
    c.on(w.toggle_rotate_all, [&clock, start_rotate_all] {
        if (clock.running == 1) stop(clock);
        else start_rotate_all();
    });
    // The window is entered for rotation before the clock is asked, so it stays entered even when
    // the clock refuses a new start. Only a start that is accepted records this view in
    // `rotate_window`, where the stop command later looks for the timer.
    c.on(ID_ROTATE_ONE, [&clock, &registry, &rotate_window, &v] {
        registry.set_rotation(-1, 1, v.handle());
        if (!ClockStartRotateChosen(clock)) return;
        rotate_window = v.handle();
        install_timer(clock, v, TIMER_ROTATION_CHOSEN);
    });
    // When the recorded window's timer could be killed, the whole run ends: the running flag, the
    // recorded window and the rotation entries are reset. Otherwise only this view's entry is
    // changed and the clock goes on as it was.
    c.on(ID_STOP_ROTATE_ONE, [&clock, &registry, &rotate_window, &v] {
        const bool killed = rotate_window != 0 && kill_timer(clock, rotate_window);
        if (killed) {
            clock.running = 0;
            rotate_window = 0;
            registry.set_rotation(0, 0, 0);
        } else {
            registry.set_rotation(-1, 0, v.handle());
        }
    });
    c.on(ID_STEP_FORWARD, [&clock, w, step] { step(ClockStepForward(clock, w.unit(), w.end_time())); });
    if (w.ten_steps_forward != 0)
        c.on(w.ten_steps_forward, [&clock, w, step] { step(ClockTenStepsForward(clock, w.unit(), w.end_time())); });
    c.on(ID_TEN_STEPS_BACKWARD, [&clock, w, step] { step(ClockTenStepsBackward(clock, w.unit())); });
    const auto checked = [&clock](ui::CommandUI& u) { u.check = clock.running == 1 ? 1 : 0; };
    c.on_update(ID_DYNAMIC_START, checked);
    c.on_update(w.toggle_rotate_all, checked);
    // The timer's id is ignored, so the animation timer and the timer of the chosen windows lead
    // to the same tick.
    v.on_timer([&clock, w, send](int) {
        if (!w.tick(send)) stop(clock);
    });
}

}  // namespace dynview
