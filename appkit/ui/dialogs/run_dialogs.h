// appkit/ui/dialogs/run_dialogs.h, namespace appkit
// The confirmations of the analysis commands: dialog 232 after the
// preliminary calculation and dialog 234 before a resume, each with the
// optional stop point at which the analysis pauses for a mid-course
// eigenvalue run, and the plain texts of dialogs 233 and 158. A program
// gives its own stop field (a time or a load step) and its own count field
// (the threads of dialog 233) as data; the dialogs are the same.
#pragma once

#include <memory>

#include "platform/ui/dialog.h"

namespace appkit {

// The stop field of a confirmation: a box that opens an edit of the point
// at which the analysis stops, and the message that refuses a point not
// after the one reached. The default is the stop time in seconds.
struct StopField {
    int check_id = 1031;
    const char* check_caption = "解析途中で固有値問題を実施";
    int edit_id = 1032;
    const char* edit_label = "解析中断時刻";
    const char* unit = "秒";   // after the edit; empty for none
    bool whole_steps = false;  // the edit holds a load step number (stop_step)
    const char* refusal = "解析中断時刻が不適切です";
};

// The stop field of a time (dialogs 232 and 234) in the current language.
StopField stop_time_field();

// The stop-point edit is open only while its box is ticked. Dialog 234
// (resume) refuses a ticked stop point not after `lower` (`lower_step`),
// the point already reached, which would stop the analysis at once; it has
// OK only. The times are of the analysis time's single precision, and
// shown as such.
class RunDialog : public ui::Dialog {
public:
    RunDialog(int resource, const char* caption, const char* text, bool with_cancel, const StopField& field = {});
    bool on_init() override;
    void on_ok() override;
    int stop_set = 0;
    float stop_time = 0.0f, lower = 0.0f;
    int stop_step = 0, lower_step = 0;

private:
    StopField field_;
};

// Dialog 234 as the resume command shows it: the time reached as the stop
// time and its lower bound, the box clear.
std::unique_ptr<RunDialog> resume_dialog(double time);

// A whole number the user sets in a confirmation (the parallel threads of
// dialog 233), in edit `id` under the text.
struct CountField {
    int id = 0;
    const char* label = "";
};

// A text in static 1148, an optional count edit (`count`), OK and Cancel.
class TextDialog : public ui::Dialog {
public:
    TextDialog(int resource, const char* caption, const char* text, const CountField* count_field = nullptr);
    int count = 0;
};

// Dialog 158 as the finish command asks it; the English form answers OK
// or NO.
std::unique_ptr<TextDialog> finish_dialog();

}  // namespace appkit
