// modelwork/app/ui/member_commands.cpp, namespace mw::app
#include "modelwork/app/ui/member_commands.h"

#include <memory>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/members/any_model_dialogs.h"
#include "modelwork/app/ui/members/isolator_dialog.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "platform/ui/asker.h"

namespace mw::app {

// Binds two commands to their member dialogs. Each handler creates its table in Program on first
// use and passes it on with the current model_case. The list and common states are shared pointers
// held by the handlers, so they persist between openings. Program is captured by reference and
// must outlive the handlers.
void wire_member_commands(ModelworkView& view, Program& p)
{
    ui::CommandMap& c = view.commands();
    auto list = std::make_shared<members_ui::AnyModelListState>();
    auto common = std::make_shared<members_ui::IsolatorCommon>();
    c.on(ID_ARB_MEMBER_MODELS, [&p, list] {
        if (!p.any_models) p.any_models = std::make_shared<AnyModelTable>();
        members_ui::run_any_member_models(ui::asker(), p.model_case, *p.any_models, *list);
    });
    c.on(ID_ISOLATOR_DATA, [&p, common] {
        if (!p.isolation) p.isolation = std::make_shared<IsolationTable>();
        members_ui::run_isolator_data(ui::asker(), p.model_case, *p.isolation, *common);
    });
}

}  // namespace mw::app
