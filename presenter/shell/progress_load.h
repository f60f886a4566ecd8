// presenter/shell/progress_load.h, namespace dynview
// The loop of the result-loading progress dialog: one reader call per step
// (or ten calls of large chunks for the fibre files), the bar moved and one
// window message let through after each, stopped early by the end of the
// file or by the user. The dialog (presenter/ui/dialogs) supplies the bar,
// the message pump and the cancel flag.
#pragma once

#include <functional>

#include "presenter/shell/step_loading.h"

namespace dynview {

// What the dialog loads: the kinds of result, the command each posts to the
// dialog to start its load, and whether the loaded steps are counted.
struct ProgressKind {
    int kind;
    int command;
    bool counted;   // the steps read become the loaded step count
    bool chunked;   // ten chunks of values instead of steps
};
// The kind's row; nullptr for a kind the dialog does not load.
const ProgressKind* FindProgressKind(int kind);

struct ProgressHooks {
    std::function<void(int percent)> bar;
    std::function<void()> pass_message;   // lets one waiting window message through
    std::function<bool()> cancelled;
};

// The step readers are drive_step_reader's (step_loading.h); the file is
// open already when the dialog starts, so the loop makes no open call.
// A chunk reader: status 1 in; reads the values at positions first to
// first + length (1-based) and leaves 0, or -1 at the end of the file.
// Called with status -1 it closes.
using ChunkReader = std::function<void(int& status, int first, int length)>;

// Reads steps 0 .. n-1 until the end of the file or a cancel: a cancel
// noticed before step k leaves exactly k steps read. Closes the file and
// sets the bar to 100. The number of steps read.
int RunStepLoad(int n, const StepReader& read, const ProgressHooks& hooks);
// Ten chunks of n / 10 + 11 values each: covers n values in ten calls
// unless the file ends first. Closes the file and sets the bar to 100.
void RunChunkLoad(int n, const ChunkReader& read, const ProgressHooks& hooks);

}  // namespace dynview
