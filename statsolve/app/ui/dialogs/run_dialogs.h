// statsolve/app/ui/dialogs/run_dialogs.h, namespace statsolve::app
// The confirmations of Statsolve's analysis commands: dialog 233 before the
// preliminary calculation with the number of parallel threads, dialog 232
// after it and dialog 234 before a resume, each with the optional load step
// at which the analysis pauses for a vibration eigenvalue run.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/dialog.h"

namespace statsolve::app {

// Dialog 233: the thread count in edit 1001, at least 1.
class ThreadCountDialog : public ui::Dialog {
public:
    explicit ThreadCountDialog(int threads);
    int threads = 4;
};

// What dialogs 232 and 234 return on OK: the box 1002 and the step 1001.
struct EigenStepChoice {
    int requested = 0;   // 1: a vibration eigenvalue run at `step`
    int step = 0;
};

// Dialogs 232 (`resource` 232, OK and Cancel) and 234 (OK only). The step
// edit is open only while its box is ticked. On OK `refusal` (when given)
// names what is wrong with the choice, the dialog then shows it and stays
// open; dialog 234 gets the check of the step it opened with.
class EigenStepDialog : public ui::Dialog {
public:
    using Refusal = std::function<std::string(const EigenStepChoice&, int opened_step)>;
    EigenStepDialog(int resource, int opened_step, Refusal refusal);
    bool on_init() override;
    void on_ok() override;
    EigenStepChoice choice;
    int opened_step = 0;   // set by the view, not shown

private:
    Refusal refusal_;
};

}  // namespace statsolve::app
