// dynsolve/app/ui/dialogs/run_dialogs.h, namespace dyn::app
// The confirmations of the analysis commands: dialog 232 after the
// preliminary calculation and dialog 234 before a resume, each with the
// optional stop time at which the analysis pauses for a mid-course
// eigenvalue run, and the plain texts of dialogs 233 and 158.
#pragma once

#include <memory>

#include "platform/ui/dialog.h"

namespace dyn::app {

// The stop-time edit is open only while its box is ticked. Dialog 234
// (resume) refuses a ticked stop time not after `lower`, the time already
// reached, which would stop the analysis at once; it has OK only. The
// times are of the analysis time's single precision, and shown as such.
class RunDialog : public ui::Dialog {
public:
    RunDialog(int resource, const char* caption, const char* text, bool with_cancel);
    bool on_init() override;
    void on_ok() override;
    int stop_set = 0;
    float stop_time = 0.0f, lower = 0.0f;
};

// Dialog 234 as the resume command shows it: the time reached as the stop
// time and its lower bound, the box clear.
std::unique_ptr<RunDialog> resume_dialog(double time);

// A text in static 1148 with OK and Cancel.
class TextDialog : public ui::Dialog {
public:
    TextDialog(int resource, const char* caption, const char* text);
};

// Dialog 158 as the finish command asks it; the English form answers OK
// or NO.
std::unique_ptr<TextDialog> finish_dialog();

}  // namespace dyn::app
