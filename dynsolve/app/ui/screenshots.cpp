// dynsolve/app/ui/screenshots.cpp, namespace dyn::app
#include "dynsolve/app/ui/screenshots.h"

#include <optional>

#include "appkit/ui/dialogs/magnification_dialog.h"
#include "appkit/ui/dialogs/member_draw_dialog.h"
#include "appkit/ui/dialogs/node_dialog.h"
#include "appkit/ui/dialogs/presentation_dialog.h"
#include "appkit/ui/dialogs/run_dialogs.h"
#include "appkit/ui/dialogs/section_draw_dialog.h"
#include "dynsolve/app/ui/dialogs/about_dialog.h"
#include "dynsolve/app/ui/dialogs/control_limits_dialog.h"
#include "dynsolve/app/ui/dialogs/erase_info_dialog.h"
#include "dynsolve/app/ui/dialogs/semiactive_dialog.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "platform/sys/sys.h"
#include "platform/ui/screenshot.h"

namespace dyn::app {
namespace {

using ui::screenshot::shown;

// A new window of the program, as the new-window command makes it.
DynsolveView* new_view(Program& p, ui::MainFrame& frame)
{
    return static_cast<DynsolveView*>(frame.add_child(new DynsolveView(p)));
}

}  // namespace

void add_screenshots(Program& p, ui::MainFrame& frame)
{
    ui::screenshot::add("structure", [&p, &frame] {
        auto* v = new_view(p, frame);
        v->structure().open();
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("wave", [&p, &frame] {
        // The wave graph of the whole analysis: the drivers run chunk after
        // chunk here, as the worker would, to the run's end, so that the
        // programs shot after this one find the results of every step.
        auto* v = new_view(p, frame);
        v->wave().show_node_wave(dyn::disp::top_corner_node(p.startup.model), 1);
        SolverDriver& d = *p.driver;
        p.buffers.switch_member(true);
        p.buffers.switch_force(true);
        // The time history damps by the frequencies of the eigenvalue run.
        d.start_eigen(0);
        d.wait();
        if (d.result().error == 0 && d.setup() == 0) {
            // A bound on the chunks, should a run never say it finished.
            for (int k = 0; k < 100000 && d.analysis_finished() == 0; ++k) {
                d.start_chunk(p.control->chunk_steps, 0);
                d.wait();
                p.host->broadcast_redraw();
            }
            d.finish();
        }
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("structure-results", [&p, &frame] {
        // The last drawn step of the run above, members coloured by stress
        // level with their plastic-function circles.
        auto* v = new_view(p, frame);
        v->structure().open();
        PresentationSettings settings;
        settings.colouring = 2;
        settings.plastic_hinges = 1;
        settings.graph_kind = 1;
        v->structure().set_presentation(settings);
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("structure-turned", [&p, &frame] {
        // A Shift drag turns the view; the picture follows the mouse.
        auto* v = new_view(p, frame);
        v->structure().open();
        v->on_mouse({ui::MouseEvent::left_down, 100, 100, ui::MK_LBUTTON | ui::MK_SHIFT});
        v->on_mouse({ui::MouseEvent::move, 160, 130, ui::MK_LBUTTON | ui::MK_SHIFT});
        v->on_mouse({ui::MouseEvent::left_up, 160, 130, ui::MK_SHIFT});
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("structure-printed", [&p, &frame] {
        auto* v = new_view(p, frame);
        v->structure().open();
        return ui::screenshot::printed_page(*v);
    });
    ui::screenshot::add("solid", [&p, &frame] {
        auto* v = new_view(p, frame);
        v->structure().open();
        v->structure().toggle_solid();
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("solid-printed", [&p, &frame] {
        auto* v = new_view(p, frame);
        v->structure().open();
        v->structure().toggle_solid();
        return ui::screenshot::printed_page(*v);
    });
    ui::screenshot::add("about-dialog", [&frame] {
        const auto memory = sys::memory_status();
        const auto available = memory ? std::optional<std::uint64_t>(memory->available_bytes) : std::nullopt;
        return shown(new AboutDialog(ABOUT_TEXT, available), frame);
    });
    ui::screenshot::add("node-dialog", [&frame] { return shown(new NodeDialog, frame); });
    ui::screenshot::add("presentation-dialog", [&frame] {
        return shown(new PresentationDialog(presentation_choice(PresentationSettings{}, {})), frame);
    });
    ui::screenshot::add("magnification-dialog", [&p, &frame] {
        const auto& m = p.startup.magnifications;
        return shown(new MagnificationDialog({1, 1, m[0], m[1], m[2], m[3], 1, 1, 1, 1, p.redraw_interval_ms}),
                     frame);
    });
    ui::screenshot::add("control-panel", [&p] {
        open_control_panel(p);
        return static_cast<QWidget*>(p.panel.get());
    });
    ui::screenshot::add("member-draw-dialog", [&frame] {
        return shown(new MemberDrawDialog(default_solid_settings().table, 0, 0, {}), frame);
    });
    ui::screenshot::add("section-draw-dialog", [&frame] {
        auto* d = new SectionDrawDialog;
        d->set_table(default_solid_settings().table.section_draw_settings);
        return shown(d, frame);
    });
    ui::screenshot::add("erase-info-dialog", [&frame] { return shown(new EraseInfoDialog, frame); });
    ui::screenshot::add("control-limits-dialog", [&frame] {
        return shown(new ControlLimitsDialog({{1, 2, 0, 0, 0.0f, 0.0f}, {2, 1, 4, 2, 0.04f, 12.5f}},
                                             {{1, 1, 3, 7, 100.0f}, {1, 2, 4, 8, 0.0f}, {2, 1, 5, 9, 50.0f}},
                                             0.01f),
                     frame);
    });
    ui::screenshot::add("semiactive-dialog", [&frame] {
        SemiActiveRow amd, sa;
        amd.setting = {1, 0, 0, 1};
        sa.setting = {2, 2, 3, 1};
        sa.coefficients = {0.087f, 0, 0.85f, 0.55f, 9.95f, 0, 0.8f, 10000};
        sa.type_code = 2;
        auto* d = new SemiActiveDialog({{1, 2, 0, 0, 0.0f, 0.0f}, {2, 1, 4, 2, 0.04f, 12.5f}}, {amd, sa}, 0.01f);
        d->create(&frame);
        d->choose_row(1);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("resume-dialog", [&frame] {
        // Stopped at 2.3 s of single-precision analysis time.
        return shown(resume_dialog(double(2.3f)).release(), frame);
    });
    ui::screenshot::add("quake-x", [&p, &frame] {
        auto* v = new_view(p, frame);
        v->wave().open_earthquake_wave(1);
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("quake-x-printed", [&p, &frame] {
        auto* v = new_view(p, frame);
        // A window smaller than the page, so the picture is laid on it
        // enlarged, as on a printer's finer raster.
        v->resize(400, 300);
        v->wave().open_earthquake_wave(1);
        return ui::screenshot::printed_page(*v);
    });
}

}  // namespace dyn::app
