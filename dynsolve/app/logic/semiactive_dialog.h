// dynsolve/app/logic/semiactive_dialog.h, namespace dyn::app
// What dialog 235 "セミアクティブ免震装置の情報更新" decides, without its
// widgets: the row a double click chooses, the edits it shows, the control
// type's name and parameter fields, the set and the two default resets;
// and the moves between the semi-active isolation file's tables and the
// dialog's rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dynsolve/app/logic/control_limits_dialog.h"

namespace dyn::app {

struct SemiActiveRow {
    // C0, constant 1, a0, constant 2, a1, constant 3, a2, constant 4.
    std::array<float, 8> coefficients{};
    // kind, (not used here), non-linear control sensor number, evaluation flag.
    std::array<int32_t, 4> setting{};
    int32_t type_code = 0;   // the control type number minus 1
};

// Control type names 0..4 ("" for 0 and any other), the label and the
// edits shown for a type (none outside 1..4).
std::string control_type_name(int32_t t);
int control_type_label(int32_t t);
std::vector<int> control_type_edits(int32_t t);

struct SemiActiveState {
    int row = -1;                    // the row last chosen, -1 none
    int32_t controller_number = 0, sensor = 0, type_number = 0;
    std::string message, evaluation, type_name;
    std::array<float, 8> edits{};    // C0, a0, a1, a2, constants 1..4
    int32_t shown_type = -1;         // the type whose fields are shown, -1 none
};

// A double click on row `row`: a semi-active isolation controller is shown
// for editing; any other only says so; a row beside the list changes nothing.
void choose_semiactive(SemiActiveState& s, const std::vector<SemiActiveRow>& rows, int row);
// The edits and the type number into the chosen row (nothing before a row
// has been chosen).
void set_semiactive(SemiActiveState& s, std::vector<SemiActiveRow>& rows);
// A new control type number: false (nothing changed) when it is outside
// -4..4; 0..4 show their name and fields, -4..-1 hide the fields.
bool control_type_changed(SemiActiveState& s);
// The MR damper defaults of the type (a negative type keeps the values);
// the control-type constants of the type's absolute value (outside 0..4
// the fields stay hidden and the constants cleared).
void reset_mr_defaults(SemiActiveState& s);
void reset_control_type_defaults(SemiActiveState& s);

// The file's tables (settings (4, NC), control type numbers, parameters
// (2, 4, NC)) as rows, and back.
std::vector<SemiActiveRow> semiactive_to_rows(const Table2<int32_t>& settings, const std::vector<int32_t>& types,
                                              const Table3<float>& params);
void rows_to_semiactive(const std::vector<SemiActiveRow>& rows, Table2<int32_t>& settings,
                        std::vector<int32_t>& types, Table3<float>& params);

}  // namespace dyn::app
