// dynview/ui/screenshots.cpp, namespace dynview
#include "dynview/ui/screenshots.h"

#include "dynview/ui/commands.h"
#include "structure/casefiles/result_case.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/ui/window_parts.h"
#include "platform/ui/screenshot.h"

namespace dynview {

void add_screenshots(Program& p, CMainFrame& frame)
{
    // A structure window halfway through the response: the displacements
    // loaded under the progress dialog, the clock stepped by hand.
    ui::screenshot::add("structure", [&p] {
        CDynviewView* v = open_new_window(p);
        // Only a case that lets its displacements be read shows them (the
        // example marks its result files not to be read).
        if (p.files && p.startup.c.files.input_flag(dyn::RESULT_DISP_D) == 1) v->structure().open();
        for (int k = 0; k < p.store.loaded_step_count / 20; ++k) v->commands().run(ID_TEN_STEPS_FORWARD);
        v->invalidate();
        return static_cast<QWidget*>(v);
    });
    // The loading dialog as it stands at 40 percent of the displacements.
    ui::screenshot::add("progress", [&p, &frame] {
        // Shown over the frame, which owns it from then on.
        auto* dlg = new CProgressDlg(0, p.store.stored_step_count, StepReader{});
        QWidget* w = ui::screenshot::shown(dlg, frame);
        dlg->set_progress(IDC_PROGRESS_BAR, 40);
        return w;
    });
    add_structure_screenshots(p, frame);
    add_solid_screenshots(p, frame);
    add_section_screenshots(p, frame);
    add_wave_screenshots(p, frame);
    add_stress_screenshots(p, frame);
    add_mode_screenshots(p, frame);
    add_output_screenshots(p, frame);
}

}  // namespace dynview
