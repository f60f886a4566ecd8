// modelwork/app/ui/screenshots.cpp, namespace mw::app
#include "modelwork/app/ui/screenshots.h"

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/members/member_screenshots.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/setting_dialogs.h"
#include "modelwork/app/ui/solid/solid_screenshots.h"
#include "platform/ui/screenshot.h"

namespace mw::app {

void add_screenshots(Program& p, ui::MainFrame& frame)
{
    struct Scenario {
        const char* name;
        int command;
    };
    static constexpr Scenario scenarios[] = {
        {"perspective", ID_PERSPECTIVE},
        {"plan", ID_WHOLE_PLAN},
        {"y-elevation", ID_WHOLE_Y_ELEVATION},
        {"x-elevation", ID_WHOLE_X_ELEVATION},
    };
    for (const Scenario& s : scenarios)
        ui::screenshot::add(s.name, [&p, &frame, command = s.command] {
            ModelworkView* v = p.new_view();
            frame.activate(v);
            v->commands().run(command);
            return static_cast<QWidget*>(v);
        });
    ui::screenshot::add("solid", [&p, &frame] {
        // The perspective window with its solid display on (32891).
        ModelworkView* v = p.new_view();
        frame.activate(v);
        v->commands().run(ID_PERSPECTIVE);
        v->commands().run(ID_SOLID_OR_OBLIQUE);
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("plan-page", [&p, &frame] {
        ModelworkView* v = p.new_view();
        frame.activate(v);
        v->commands().run(ID_WHOLE_PLAN);
        return ui::screenshot::printed_page(*v);
    });
    using ui::screenshot::shown;
    ui::screenshot::add("numbering-dialog", [&frame] { return shown(new NumberingDialog, frame); });
    ui::screenshot::add("background-dialog", [&frame] { return shown(new BackgroundDialog, frame); });
    ui::screenshot::add("magnifications-dialog", [&frame] { return shown(new MagnificationsDialog, frame); });
    ui::screenshot::add("growth-steps-dialog", [&p, &frame] {
        auto* d = new GrowthStepsDialog;
        d->values = growth_steps_of(p.store->counts);
        return shown(d, frame);
    });
    ui::screenshot::add("creation-settings-dialog", [&p, &frame] {
        auto* d = new CreationSettingsDialog;
        d->values = creation_values_of(p);
        return shown(d, frame);
    });
    ui::screenshot::add("same-displacement-dialog", [&p, &frame] {
        auto* d = new SameDofDialog;
        d->boxes = same_dof_boxes(p.panel);
        return shown(d, frame);
    });
    ui::screenshot::add("section-data-dialog", [&frame] { return shown(new SectionDataDialog, frame); });
    add_solid_dialog_screenshots(frame);
    members_ui::add_member_dialog_screenshots(frame);
}

}  // namespace mw::app
