// statsolve/app/ui/dialogs/run_dialogs.h, namespace statsolve::app
// The confirmations of Statsolve's analysis commands: dialog 233 before the
// preliminary calculation with the number of parallel threads, dialog 232
// after it and dialog 234 before a resume, each with the optional load step
// at which the analysis pauses for a vibration eigenvalue run.
#pragma once

#include <cstdint>

#include "platform/ui/dialog.h"
#include "statsolve/app/logic/analysis_control.h"

namespace statsolve::app {

// Dialog 233: the thread count in edit 1001, at least 1.
class ThreadCountDialog : public ui::Dialog {
public:
    explicit ThreadCountDialog(int threads);
    int threads = 4;
};

// Dialogs 232 (OK and Cancel) and 234 (OK only): box 1002 and step 1001;
// the step edit is open only while the box is ticked. Dialog 234 refuses a
// ticked step not after the one it opened with, and stays open.
class EigenStepDialog : public ui::Dialog {
public:
    EigenStepDialog(int resource, std::int32_t step);
    bool on_init() override;
    void on_ok() override;
    EigenStepChoice choice() const { return {requested_ != 0, step_}; }
    std::int32_t opened_at = 0;   // set by the view, not shown

private:
    int requested_ = 0, step_ = 0;
};

}  // namespace statsolve::app
