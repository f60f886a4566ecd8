// presenter/shell/step_loading.h, namespace dynview
// The loop a progress dialog runs over a step reader: one open call, one
// call per stored step while the reader goes on and the user has not
// cancelled, one close call. Plain, so that the dialog, the loaders on demand
// and the benchmarks drive the readers the same way.
#pragma once

#include <functional>

namespace dynview {

// A step reader bound to its arguments: status in/out as the readers take
// it (0 open, -1 close, 1 read), step the stored step to read.
using StepReader = std::function<void(int& status, int step)>;

// The outcome of one load.
struct StepLoad {
    int opened = 0;   // the open call's status (0 opened)
    int loaded = 0;   // steps read whole: 0 .. step_count
    bool ended = false;       // the reader met the end of its file (or refused a step)
    bool cancelled = false;   // the user stopped the load
};

// drive_step_reader  Opens, reads steps 0 .. step_count − 1 and closes.
// cancelled(k) is asked before step k; a cancel at step k leaves k steps
// loaded. A reader that reports the end at step k leaves k. Nothing is read
// when the open fails (opened then holds its status, and no close is made).
StepLoad drive_step_reader(const StepReader& read, int step_count, const std::function<bool(int)>& cancelled);

}  // namespace dynview
