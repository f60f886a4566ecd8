// statsolve/app/ui/program.cpp, namespace statsolve::app
#include "statsolve/app/ui/program.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "statsolve/app/logic/commands.h"
#include "statsolve/app/ui/analysis_host.h"
#include "statsolve/app/ui/dialogs/about_dialog.h"

namespace statsolve::app {

Program::Program() = default;

// The analysis ends before the windows and the host it reports to.
Program::~Program()
{
    // Both pointers belong to the base class, whose members are destroyed after those of Program.
    // Without these resets window_host would go first, while the analysis could still report to
    // it.
    control.reset();
    driver.reset();
}

void Program::start()
{
    // The host must exist before make_analysis(), as host is only a borrowed pointer to it.
    window_host = std::make_unique<WindowHost>(*this);
    host = window_host.get();
    // notify_to is read when a run ends, not here, so the message goes to the view that sent the
    // latest analysis command. It is atomic because the end can be reported from the worker's
    // side.
    worker_done = [this] { ui::post_message(notify_to.load(), WM_ANALYSIS_DONE); };
    make_analysis();
    if (frame) frame->commands().on(ui::ID_APP_ABOUT, [] { show_about(); });
}

bool Program::may_close()
{
    // Before start() has made a control there is nothing to ask, and closing is allowed.
    return !control || control->can_close();
}

void open_control_panel(Program& p)
{
    // The fields are taken from the run only at this first call; later calls reveal the same panel
    // with what it holds. The callback keeps a reference to p, which owns the panel and so
    // outlives it.
    if (!p.panel) {
        p.panel = std::make_unique<ControlPanel>(panel_fields(p.run), [&p](std::int32_t method, std::int32_t interval) {
            return panel_data_set(p.run, method, interval);
        });
        p.run.PANEL_OPEN = 1;
    }
    p.panel->reveal(p.frame);
}

void show_about()
{
    AboutDialog d;
    ui::asker().dialog(d);
}

}  // namespace statsolve::app
