// dynsolve/app/ui/program.cpp, namespace dyn::app
#include "dynsolve/app/ui/program.h"

#include "appkit/ui/tool_window.h"
#include "dynsolve/app/logic/commands.h"
#include "dynsolve/app/ui/analysis_host.h"
#include "dynsolve/app/ui/dialogs/about_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace dyn::app {

// Prepares the shared state for a loaded case and opens the control panel. start needs startup
// filled in: it sizes the buffers from the model, sets the host and the end-of-run callback, and
// only then makes the analysis, after which control can take its chunk size. open_control_panel
// reads that control, so it belongs after start, and values taken in the panel return through
// take_panel_settings.
void Program::start()
{
    buffers.resize(startup.model.node_count, startup.model.member_count);
    window_host = std::make_unique<WindowHost>(*this);
    host = window_host.get();
    analysis_done = [this] { ui::post_message(notify_to.load(), WM_ANALYSIS_DONE); };
    control.reset();
    english = ui::language() == ui::Language::english;
    make_analysis(startup.analysis_type);
    control->chunk_steps = startup.chunk_steps;
    if (frame) frame->commands().on(ui::ID_APP_ABOUT, [] { show_about(); });
}

void open_control_panel(Program& p)
{
    if (p.panel) return;
    const StartupCase& s = p.startup;
    PanelValues v;
    // PLOT_DURATION = (PLOT_RECORD_COUNT + 1) p dt, rounded to single
    // precision once, so that 52 records of 10 steps of 0.01 s read 5.2.
    v.analysis_time =
        float(double(s.plot_record_count + 1) * double(s.output_interval) * double(s.time_step));
    // The panel's numbering lies 6 below the program's: an eigenvalue case, type 6, becomes 0. The
    // kind name is looked up by the shifted number.
    v.analysis_type = p.analysis_type - 6;
    v.kind_name = analysis_kind_name(v.analysis_type);
    v.time_increment = s.time_step;
    v.drawing_interval = p.control->chunk_steps;
    v.solution_method = p.control->implicit_method;
    // The callback holds p by reference, which works because p owns the panel.
    p.panel = std::make_unique<ControlPanel>(v, [&p](const PanelValues& taken) {
        return p.take_panel_settings(taken.analysis_type, taken.drawing_interval, taken.solution_method);
    });
    appkit::show_tool_window(*p.panel, p.frame);
}

void show_about() { appkit::show_about(ABOUT_TEXT); }

}  // namespace dyn::app
