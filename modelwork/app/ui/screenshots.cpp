// modelwork/app/ui/screenshots.cpp, namespace mw::app
#include "modelwork/app/ui/screenshots.h"

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/modelwork_view.h"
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
}

}  // namespace mw::app
