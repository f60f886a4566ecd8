// presenter/shell/case_step_files.h, namespace dynview
// The step files of the loaded case, read into the store by the readers
// beside their writers.
#pragma once

#include <memory>

#include "presenter/shell/startup_load.h"
#include "presenter/shell/step_files.h"

namespace dynview {

// The step files of `s`'s case into `s.store`; `s` outlives them.
std::unique_ptr<StepFiles> case_step_files(DynStartup& s);

}  // namespace dynview
