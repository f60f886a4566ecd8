// statsolve/app/ui/screenshots.cpp, namespace statsolve::app
#include "statsolve/app/ui/screenshots.h"

#include <memory>

#include "appkit/logic/member_draw_settings.h"
#include "appkit/logic/solid_scene.h"
#include "appkit/logic/window_properties.h"
#include "appkit/ui/dialogs/magnification_dialog.h"
#include "appkit/ui/dialogs/member_draw_dialog.h"
#include "appkit/ui/dialogs/node_dialog.h"
#include "appkit/ui/dialogs/presentation_dialog.h"
#include "appkit/ui/dialogs/run_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "statsolve/app/logic/commands.h"
#include "statsolve/app/logic/solid_scene.h"
#include "statsolve/app/ui/analysis_host.h"
#include "statsolve/app/ui/dialogs/about_dialog.h"
#include "statsolve/app/ui/statsolve_view.h"

namespace statsolve::app {
namespace {

using ui::screenshot::shown;

// The cast relies on add_child handing back the child it was given, which is a StatsolveView here.
StatsolveView* new_view(Program& p, ui::MainFrame& frame)
{
    return static_cast<StatsolveView*>(frame.add_child(new StatsolveView(p)));
}

// The analysis run as the user runs it, up to `chunks` chunks: the start
// with its dialogs answered, then each chunk's end handled as the window
// thread handles it, so that every registered window follows.
void run_chunks(Program& p, int chunks)
{
    // Only an idle run that has drawn nothing is started, so a second call, or one after a run has
    // begun, does nothing.
    if (p.run.ANALYSIS_STATE != STATE_IDLE || p.run.DRAWN_STEP != 0) return;
    // The answers must be queued before the start command, because the dialogs come up inside it.
    // They are used in order: two dialogs, then one message. Pressing OK in each dialog sends it
    // through its own OK handling instead of just returning a result.
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    // The one message of the run's end or stop.
    script.answer(ui::IDOK);
    p.command(ID_START_ANALYSIS);
    // With chunks 4, the passes for k 0, 1 and 2 wait for the worker and handle the chunk's end;
    // the pass for k 3 gives the stop command between the two, so the stop is already requested
    // when that end is handled. A run that leaves the computing state sooner ends the loop early.
    for (int k = 0; k < chunks && p.run.ANALYSIS_STATE == STATE_COMPUTING; ++k) {
        p.driver->wait();
        if (k + 1 == chunks) p.command(ID_STOP_ANALYSIS);
        p.analysis_done();
    }
    // No worker may still be busy when the pictures are taken. Clearing the script drops answers
    // that were not used, so they cannot reply to a later question.
    p.driver->wait();
    script.clear();
}

}  // namespace

// Only registers the scenarios; their lambdas run later and hold p and frame by reference, so both
// must outlive the screenshot run. The order of registration matters for the graph scenarios,
// which share one analysis run.
void add_screenshots(Program& p, ui::MainFrame& frame)
{
    ui::screenshot::add("structure", [&p, &frame] {
        auto* v = new_view(p, frame);
        v->structure().open();
        return static_cast<QWidget*>(v);
    });
    // Both graphs of the roof node and a structure window with its member
    // results (hinges and plastic-function circles on the frame as the
    // window draws it from its opening, the displacements drawn twenty
    // times) follow four chunks of the run, which is then stopped.
    auto node_graph = std::make_shared<StatsolveView*>(nullptr);
    // These shared cells hold null until the scenario below fills them. The two scenarios that
    // return them must therefore come after it; being shared, the cells live as long as one of the
    // lambdas does.
    auto results = std::make_shared<StatsolveView*>(nullptr);
    ui::screenshot::add("graph-load-displacement", [&p, &frame, node_graph, results] {
        auto* v = new_view(p, frame);
        // Calls show() and not open(), so no node dialog comes up and the displacement check does
        // not apply, although no structure window is open yet. Direction 1 is X.
        v->graph().show(GraphWindow::load_displacement, dyn::disp::top_corner_node(p.model()), 1);
        *node_graph = new_view(p, frame);
        (*node_graph)->graph().show(GraphWindow::node_displacement, dyn::disp::top_corner_node(p.model()), 1);
        *results = new_view(p, frame);
        (*results)->structure().open();
        appkit::PresentationSettings s;
        s.plastic_hinges = 1;
        s.graph_kind = 1;
        (*results)->structure().set_presentation(s);
        // This changes the program's shared magnifications, not a copy for this scenario; the
        // magnification dialog below is filled from the same array.
        p.magnifications()[2] = 20.0f;
        // The run comes last: the views register in show() and open(), and only registered windows
        // follow the chunks.
        run_chunks(p, 4);
        return static_cast<QWidget*>(v);
    });
    // The cell is read when the scenario runs, not when it is registered, at which time it is
    // still null.
    ui::screenshot::add("graph-node-displacement", [node_graph] { return static_cast<QWidget*>(*node_graph); });
    ui::screenshot::add("structure-results", [results] { return static_cast<QWidget*>(*results); });
    ui::screenshot::add("structure-printed", [&p, &frame] {
        auto* v = new_view(p, frame);
        v->structure().open();
        return ui::screenshot::printed_page(*v);
    });
    ui::screenshot::add("solid", [&p, &frame] {
        auto* v = new_view(p, frame);
        v->structure().open();
        // The window is opened first, so that the switch to solids acts on a view that already
        // shows the structure.
        v->structure().toggle_solid();
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("control-panel", [&p] {
        // The program keeps owning the panel; the scenario only lends out its pointer.
        open_control_panel(p);
        return static_cast<QWidget*>(p.panel.get());
    });
    ui::screenshot::add("about-dialog", [&frame] { return shown(new AboutDialog, frame); });
    ui::screenshot::add("node-dialog", [&frame] { return shown(new appkit::NodeDialog, frame); });
    ui::screenshot::add("presentation-dialog", [&frame] {
        return shown(new appkit::PresentationDialog(appkit::presentation_choice(appkit::PresentationSettings{}, {})),
                     frame);
    });
    ui::screenshot::add("magnification-dialog", [&p, &frame] {
        const auto& m = p.magnifications();
        return shown(
            new appkit::MagnificationDialog({1, 1, m[0], m[1], m[2], m[3], 1, 1, 1, 1, p.startup.redraw_interval_ms}),
            frame);
    });
    ui::screenshot::add("member-draw-dialog", [&frame] {
        return shown(new appkit::MemberDrawDialog(appkit::default_solid_settings().table, 0, 0, {}, section_form()),
                     frame);
    });
    // The factories return a unique_ptr, and release() passes the bare dialog on. With get()
    // instead, the temporary would delete the dialog at the end of the statement.
    ui::screenshot::add("thread-dialog", [&frame] { return shown(thread_dialog(4).release(), frame); });
    ui::screenshot::add("run-dialog", [&frame] { return shown(run_dialog(232, 0).release(), frame); });
    // Opened at step 40, so a ticked box would need a step of 41 or more to be accepted.
    ui::screenshot::add("resume-dialog", [&frame] { return shown(run_dialog(234, 40).release(), frame); });
    ui::screenshot::add("finish-dialog", [&frame] { return shown(appkit::finish_dialog().release(), frame); });
}

}  // namespace statsolve::app
