// presenter/shell/result_files.h, namespace dynview
// The presenter's case as the result readers beside the writers take it.
#pragma once

#include "structure/casefiles/result_case.h"

namespace dyn::disp { struct DisplayCase; }

namespace dynview {

// Each kind's input flag (1 readable) and path from the loaded case.
dyn::ResultCase result_case_of(const dyn::disp::DisplayCase& c);

}  // namespace dynview
