// statsolve/app/ui/screenshots.h, namespace statsolve::app
// Statsolve's screenshot scenarios: every window the program offers, made
// through the program's own views and dialogs, registered with the window
// layer's screenshot run (platform/ui/screenshot.h), which writes them only
// when VARDO_SCREENSHOTS is set.
#pragma once

#include "statsolve/app/ui/program.h"

namespace statsolve::app {

void add_screenshots(Program& p, ui::MainFrame& frame);

}  // namespace statsolve::app
