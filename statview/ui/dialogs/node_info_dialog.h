// statview/ui/dialogs/node_info_dialog.h, namespace statview
// CDIG_nodpik, dialog 150 "Information of Node" / "節点情報": the picked
// node's boundary conditions and its displacements, at the current load
// step and at their extremes over the loaded steps, read-only; "EXCEL出力"
// (1205) writes them as a CSV table and opens it in the spreadsheet
// program.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "display/display_model.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "presenter/ui/output_data.h"

namespace statview {

inline constexpr int IDC_INFO_EXCEL = 1205;

using Triple3 = std::array<float, 3>;

struct StaticNodeInfo {
    int node = 0;
    float load_number = 0.0f;
    std::array<std::string, 6> boundary;   // "Free" or "Fix": X, Y, Z, θx, θy, θz
    Triple3 minimum{}, maximum{}, current{};
};

// SetNodeInfo  Node `node` (from 1) of `model` over `steps` loaded steps of
// the displacement step array `disp` ([step][node][3], step 1 first), at
// stored step `step`, which the dialog names `load_number` (the solver's
// load step). A freedom is fixed where its boundary code is -1: a positive
// code is a free freedom and -(10 q + k) one tied to freedom k of node q.
// The extremes start from 0, so the minimum is never above 0 nor the
// maximum below it, and are the solver's values as they stand; outside
// 1..steps the current displacements are 0.
StaticNodeInfo SetNodeInfo(const dyn::disp::DisplayModel& model, std::span<const float> disp, int node, int steps,
                           int step, int load_number);

// Writes the node table at a path; its error flag (0 written).
using InfoTableWriter = std::function<int(const std::string& path)>;

class CDIG_nodpik : public ui::Dialog {
public:
    // case_file: which of the case's files a chosen path names, so that the
    // table never silently takes the place of one (none: no check).
    CDIG_nodpik(const StaticNodeInfo& info, InfoTableWriter write, dynview::CaseFileCheck case_file = {});
    const StaticNodeInfo& info() const { return info_; }

private:
    StaticNodeInfo info_;
};

// The last row of an information dialog: "EXCEL出力" asks for a CSV file
// under `filter`, starting on `name`, a name of the table's own, writes it
// by `write` and opens it, asking first where `case_file` names the path
// as a file of the case; then OK.
void excel_and_ok(ui::Dialog& d, const char* name, const char* filter, InfoTableWriter write,
                  dynview::CaseFileCheck case_file);

}  // namespace statview
