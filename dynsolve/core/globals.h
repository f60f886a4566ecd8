// dynsolve/core/globals.h, namespace dyn
// reset_globals  Puts every process-wide record of the dynamic solver's core
// back to its state at program start: the case file table, the control
// images and records, the model records, the isolation and filter records,
// the driver's state, energies and run arrays, the result slots and the
// error code. Tests call it before and after each case; the program never
// needs it (a process analyses one case). Units of the record I/O layer are
// not records of this library and stay as they are.
#pragma once

namespace dyn {

void reset_globals();

}  // namespace dyn
