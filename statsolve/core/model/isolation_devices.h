// statsolve/core/model/isolation_devices.h, namespace statsolve
// The isolation-device file (kind 68 "mensin") of a static run: the same
// file and record as the dynamic solver's, read when the fibre section
// reader met a spring that needs it.
#pragma once

#include "structure/model/isolation_file.h"

namespace statsolve {

// IsolationDeviceSet: at most 20 devices of at most 15 items, each item an
// integer and seven reals; per device the list of active items (1, then
// every further item whose integer is not 0) with its length.
using IsolationDeviceSet = dyn::IsolationRecord;
extern IsolationDeviceSet Isolation_devices;

// READ_MENSIN_STATIC  Reads kind 68 on unit 5, opened here through
// OPEN_KIND_FILE_STATIC and closed after the records.
// err  in/out  pass 0; non-zero on entry: count 0, nothing read. Out: 0
//              read; 1 the kind may not be read; 2 the file cannot be
//              opened; 3 malformed or short; 4 more than 20 devices, more
//              than 15 items or a negative count. The record holds count 0
//              after any failure.
void READ_MENSIN_STATIC(IsolationDeviceSet& devices, int& err);

}  // namespace statsolve
