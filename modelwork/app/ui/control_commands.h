// modelwork/app/ui/control_commands.h, namespace mw::app
// The vibration-control commands on a model window's menu (the controller
// registration, 33002) and the pictures of the design dialogs.
#pragma once

namespace ui {
class MainFrame;
}

namespace mw::app {

class ModelworkView;
struct Program;

void wire_control_commands(ModelworkView& view, Program& p);

// The registration dialog, the velocity damper dialog (a typed-in frame
// swept), the connected damper dialog (typed-in structures designed), the
// AMD code dialog and the TMD dialog as screenshots; the TMD dialog
// designs and draws its responses when the case has the modes and masses.
void add_control_screenshots(Program& p, ui::MainFrame& frame);

}  // namespace mw::app
