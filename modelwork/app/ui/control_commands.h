// modelwork/app/ui/control_commands.h, namespace mw::app
// The vibration-control commands on a model window's menu: the controller
// registration (33002).
#pragma once

namespace mw::app {

class ModelworkView;
struct Program;

void wire_control_commands(ModelworkView& view, Program& p);

}  // namespace mw::app
