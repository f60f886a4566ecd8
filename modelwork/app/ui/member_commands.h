// modelwork/app/ui/member_commands.h, namespace mw::app
// The member model commands on a model window's menu: the arbitrary-type
// member models (32935) and the isolator modified-bilinear data (32970),
// each over the store's table, the list's rows and the isolator dialog's
// common values kept per window.
#pragma once

namespace mw::app {

class ModelworkView;
struct Program;

void wire_member_commands(ModelworkView& view, Program& p);

}  // namespace mw::app
