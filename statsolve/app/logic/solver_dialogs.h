// statsolve/app/logic/solver_dialogs.h, namespace statsolve::app
// What Statsolve's control panel (dialog 139) and its resume confirmation
// (dialog 234) decide, apart from their controls: the panel's values from
// the run variables, its data set back into them, its title and load step
// texts, and the check of dialog 234's OK. The dialogs call these and show
// what comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "statsolve/app/logic/run_variables.h"

namespace statsolve::app {

// The panel's title (edit 1023) for an analysis method of radio group
// 1002 (AnalysisType - 1); "" for a value outside 0..4.
std::string panel_title(std::int32_t method);

// The panel's fields as it is made for a view.
struct PanelFields {
    std::string title;
    float max_load_number = 0.0f;        // edit 1008: TOTAL_LOAD_STEPS
    std::string error_text;              // edit 1003
    std::string status_text;             // edit 1012
    std::string load_number_text;        // edit 1009
    std::int32_t drawing_interval = 0;   // edit 1014: CHUNK_STEPS
    std::int32_t method = 0;             // radio group 1002
};
PanelFields panel_fields(const RunVariables& vars);

// The data-set button 1020 with the panel's method and drawing interval:
// CHUNK_STEPS := interval (the next chunk takes it), AnalysisType :=
// method + 1 (the next start takes it). An interval below 1 or a method
// outside 0..4 changes nothing and gives an error text instead.
struct PanelDataSet {
    bool taken = false;
    std::string status_text;   // "data ok" when taken, else unchanged ("")
    std::string error_text;    // why nothing was taken, else ""
    std::string title;         // the title of the method taken
};
PanelDataSet panel_data_set(RunVariables& vars, std::int32_t method, std::int32_t drawing_interval);

// The load step text of the panel (edit 1009): DRAWN_STEP as "%8d".
std::string load_number_text(std::int32_t drawn_step);

// Dialog 234's OK: with the check box set, a requested step not above the
// step the dialog opened with is refused with the message returned (the
// dialog stays open); nothing means the dialog closes with OK.
std::optional<std::string> resume_dialog_refusal(bool eigen_requested, std::int32_t requested_step,
                                                 std::int32_t opened_at);

}  // namespace statsolve::app
