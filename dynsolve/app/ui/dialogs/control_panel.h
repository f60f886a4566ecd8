// dynsolve/app/ui/dialogs/control_panel.h, namespace dyn::app
// Dialog 139, the modeless control panel: the analysis type, time
// increment, drawing interval and solution method, and the progress of the
// running analysis. Its data set hands the settings to the program, which
// takes them only while no chunk computes.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/dialog.h"

namespace dyn::app {

// The name of an analysis type index 0..4 (CASE_ANALYSIS_TYPE - 6) in the
// current language; "" for others.
const char* analysis_kind_name(int index);

struct PanelValues {
    std::string kind_name, error_text, message;
    float analysis_time = 0.0f;     // PLOT_DURATION, shown only
    int analysis_type = 0;          // CASE_ANALYSIS_TYPE - 6
    float time_increment = 0.0f;    // shown only
    int drawing_interval = 10;      // CHUNK_STEPS
    std::string current_time;       // DRAWN_TIME "%8.3f"
    int iterations = 0, implicit_passes = 0;
    int solution_method = 0;        // 0 iterative, 1 implicit
};

class ControlPanel : public ui::Dialog {
public:
    // `data_set` gets the values of a data set and says whether the
    // program took them (false: a chunk is computing; nothing changed).
    ControlPanel(const PanelValues& start, std::function<bool(const PanelValues&)> data_set);
    const PanelValues& values() const { return v_; }
    // After a chunk: the time, iterations and passes shown anew.
    void refresh(double drawn_time, int iterations, int implicit_passes);

    // Enter and Escape keep the panel open; it lives as long as its view.
    void on_ok() override;
    void on_cancel() override {}

private:
    PanelValues v_;
    std::function<bool(const PanelValues&)> data_set_;
};

}  // namespace dyn::app
