// presenter/shell/result_fit_text.h, namespace dynview
// The words the presenters give a result file that does not fit the model
// they draw (presenter/shell/result_fit.h), in Japanese or English as the
// user interface shows them: which file is older than which, with both stamps, or how many
// records the file holds against the records a stored step of the model
// holds; and that nothing is shown from it.
#pragma once

#include <string>

#include "presenter/shell/result_fit.h"

namespace dynview {

// "" for a file that fits.
std::string result_misfit_text(const ResultMisfit& m, bool japanese);

}  // namespace dynview
