// statview/graphs/static_panel.h, namespace statview
// The parameters of the static analysis that every printed graph page of
// Statview writes at the left of its head: the input files of the case
// (structure, static loads S1 and S2, the initial displacement and its
// coefficient), the load-incremental stages (step, ratio of S1, ratio of
// S2; three to a line) and the displacement-incremental stages (the
// pattern, then step, node, freedom and ratio; two to a line).
//
// The stages are read by the static core's own reader of "scontl"
// (READ_SCONTL), so the page numbers its items as the solver does.
#pragma once

#include <array>
#include <string>

#include "appkit/logic/canvas.h"
#include "presenter/frame/print_frame.h"
#include "presenter/shell/case_access.h"

namespace statview {

struct StaticPanelData {
    // Presence of the structure file, S1, S2 and the initial displacement
    // (kinds 1, 3, 4 and 16 listed for input; the last also needs the
    // switch) and their 50-byte names.
    std::array<bool, 4> present{};
    std::array<std::string, 4> names{};
    float coefficient = 0.0f;
    int load_rows = 0;
    std::array<int, 12> load_step{};
    std::array<float, 12> ratio_s1{}, ratio_s2{};
    int disp_rows = 0;
    int pattern = 0;   // 0 S1, 1 S2, 2 S1 + S2
    std::array<int, 10> disp_step{}, disp_node{}, disp_freedom{};
    std::array<float, 10> disp_ratio{};
};

// READ_SCONTL_DETAILS  The panel's data of the case: the presence flags and
// names from the case control file; the stages from "scontl", or those of
// the last successful read when it cannot be read now (none before the
// first).
void READ_SCONTL_DETAILS(const dynview::DynCase& c, StaticPanelData& d);

// PrintStaticPanel  The panel at the page area's left edge from its top
// down, a line every int(0.9 u); returns the lines written.
int PrintStaticPanel(appkit::Canvas& c, const dynview::PrintPageLayout& page, const StaticPanelData& d);

}  // namespace statview
