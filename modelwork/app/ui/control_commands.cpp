// modelwork/app/ui/control_commands.cpp, namespace mw::app
#include "modelwork/app/ui/control_commands.h"

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/control/controller_registration.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "platform/ui/asker.h"

namespace mw::app {

void wire_control_commands(ModelworkView& view, Program& p)
{
    view.commands().on(ID_CONTROLLER_INTEGRATION,
                       [&p] { control_ui::run_controller_integration(ui::asker(), p.model_case); });
}

}  // namespace mw::app
