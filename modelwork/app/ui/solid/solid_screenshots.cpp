// modelwork/app/ui/solid/solid_screenshots.cpp, namespace mw
#include "modelwork/app/ui/solid/solid_screenshots.h"

#include "modelwork/app/ui/solid/joint_display_dialog.h"
#include "modelwork/app/ui/solid/member_viewer.h"
#include "platform/ui/screenshot.h"

namespace mw {

// Registers three named pictures, each as a callback that builds its dialog on start values when
// it is run and passes it to the screenshot code with the frame. `frame` is held by reference and
// must outlive the callbacks.
void add_solid_dialog_screenshots(ui::MainFrame& frame)
{
    ui::screenshot::add("solid-member-viewer", [&frame] {
        // Static, so the colours given to the dialog remain valid after the callback returns.
        static const SolidDrawSettings settings = default_solid_draw_settings();
        auto* d = new appkit::MemberDrawDialog(settings.colours, 0, 0, {}, section_settings_form(), nullptr,
                                               member_viewer_form());
        d->set_scales(settings.section_draw_scale, 1.0f);
        return ui::screenshot::shown(d, frame);
    });
    ui::screenshot::add("solid-section-settings", [&frame] {
        auto* d = new appkit::SectionDrawDialog(section_settings_form());
        d->set_table(default_solid_draw_settings().colours.section_draw_settings);
        return ui::screenshot::shown(d, frame);
    });
    ui::screenshot::add("joint-display", [&frame] { return ui::screenshot::shown(new JointDisplayDialog, frame); });
}

}  // namespace mw
