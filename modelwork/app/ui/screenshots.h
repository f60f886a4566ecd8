// modelwork/app/ui/screenshots.h, namespace mw::app
// The screenshot scenarios of Modelwork: each model window kind opened
// through the program's own view and display commands.
#pragma once

#include "modelwork/app/ui/program.h"

namespace mw::app {

void add_screenshots(Program& p, ui::MainFrame& frame);

}  // namespace mw::app
