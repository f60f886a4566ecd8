// dynsolve/core/globals.h, namespace dyn
// reset_globals  Puts every process-wide record of the dynamic solver back to
// its state at program start: the structure model's records
// (reset_structure_globals), the driver's run record Dynamic_run with the
// model arrays it sized, and the active control's counts and tables. Tests
// call it before and after each case.
#pragma once

#include "structure/globals.h"

namespace dyn {

void reset_globals();

}  // namespace dyn
