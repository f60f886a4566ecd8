// dynsolve/app/ui/dialogs/control_commands.h, namespace dyn::app
// The commands that edit the vibration-control files beside the analysis:
// the erasing of the analysis information files (32799), the active-control
// limits (32794) and the semi-active isolation controllers (32796). Each is
// offered only while no analysis computes, since the files are the
// analysis's own; a failed write is named in a message.
#pragma once

#include "dynsolve/app/logic/kit.h"
#include "appkit/logic/analysis_control.h"
#include "dynsolve/app/logic/startup_case.h"

namespace dyn::app {

void erase_analysis_info(const AnalysisControl& control);
void active_control_limits(const AnalysisControl& control, const StartupCase& s);
void semiactive_update(const AnalysisControl& control, const StartupCase& s);

}  // namespace dyn::app
