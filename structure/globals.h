// structure/globals.h, namespace dyn
// reset_structure_globals  Puts every process-wide record of the structure
// model back to its state at program start: the case file table, the control
// images and records, the model records, the isolation and filter records,
// the member tables and the error code. Tests call it before and after each
// case; a program never needs it (a process analyses one case). The records
// of the drivers above are theirs to reset; units of the record I/O layer are
// not records of this library and stay as they are.
#pragma once

#include "structure/model/model_globals.h"

namespace dyn {

void reset_structure_globals();

}  // namespace dyn
