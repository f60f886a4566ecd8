// statsolve/app/ui/dialogs/control_panel.h, namespace statsolve::app
// Dialog 139, Statsolve's modeless control panel: the case's number of load
// steps, the load step the result windows show, the drawing interval and
// the analysis method. Its data set hands the method and interval to the
// program; OK applies the fields too and hides the panel, Cancel hides it;
// the control-panel command shows it again.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/dialog.h"

namespace statsolve::app {

// The title of an analysis method 0..4 (AnalysisType - 1); "" for others.
const char* analysis_method_title(int method);

struct PanelFields {
    std::string title, error_text, status_text, load_number;
    float max_load_number = 0.0f;   // TOTAL_LOAD_STEPS, shown only
    int drawing_interval = 1;       // CHUNK_STEPS, shown only
    int analysis_method = 0;        // AnalysisType - 1
};

class ControlPanel : public ui::Dialog {
public:
    // `data_set` gets the fields of a data set and says whether the program
    // took them (false: an analysis is under way; nothing changed).
    ControlPanel(const PanelFields& start, std::function<bool(const PanelFields&)> data_set);
    const PanelFields& fields() const { return f_; }
    // After a redraw: the load step the result windows show, "%8d".
    void show_load_number(int drawn_step);
    // The control-panel command: the panel made once, shown again after OK
    // or Cancel hid it.
    void reveal();

    void on_ok() override;
    void on_cancel() override;

private:
    void apply_data_set();

    PanelFields f_;
    std::function<bool(const PanelFields&)> data_set_;
};

}  // namespace statsolve::app
