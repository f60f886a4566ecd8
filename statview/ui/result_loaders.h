// statview/ui/result_loaders.h, namespace statview
// The result files a window asks for, read into the result store under the
// progress dialog: the displacements of every load step and, for
// Properties of Window, the nodal forces, the unbalanced forces and the
// member results. Each sizes its arrays first (no memory: nothing kept),
// opens its file and reads step by step until the end of the file or a
// cancel. The loaded flags are the callers' (window_loading.h).
#pragma once

#include "presenter/shell/result_fit.h"
#include "statview/shell/window_loading.h"

namespace statview {

struct Program;

// Whether the result file of `kind` fits the model (its stamp not older
// than the structure's, its records whole steps of `layout`), asked before
// it is read; a misfit is said in a message box with both files.
bool fits_model(const Program& p, int kind, const dynview::StepLayout& layout);

// The displacements of every load step ("disp_s", progress kind 0); the
// store's loaded step count is the steps read. not opened: `failed`; a
// cancel also `failed`, without a message of its own. A file that does not
// fit the model (presenter/shell/result_fit.h) is refused before anything
// is read, said in a message box: `refused`.
enum class DisplacementLoad { loaded, no_memory, not_opened, cancelled, refused };
DisplacementLoad load_displacements(Program& p);

// A structure window's result for `steps` load steps (member results) or
// every load step (node quantities). A file that does not fit the model is
// refused before anything is read, said in a message box: `refused`.
LoadEnd load_structure_result(Program& p, StructureResult r, int steps);

}  // namespace statview
