// reportgen/app/logic/frame_figure.h, namespace rg::app
// What the plan and elevation dialog selects when its print button is
// pressed: the members of the plan of one story or of the elevation of one
// X- or Y-direction frame line, the marks of its grid lines and stories and
// the model's extents, through the core's frame member selection. Plain
// code; the dialog shows the message it returns.
#pragma once

#include <vector>

#include "reportgen/core/report_model.h"

namespace rg::app {

// The figures: 0 the plan, 1 an X-direction frame, 2 a Y-direction frame
// (−1 none chosen).
enum FrameFigureKind : int { FIGURE_NONE = -1, FIGURE_PLAN = 0, FIGURE_X_FRAME = 1, FIGURE_Y_FRAME = 2 };

struct FrameFigure {
    int kind = FIGURE_NONE;
    int position = -1;   // the chosen story or line, its list position (0 the first, −1 none)
    std::vector<int32_t> members;
    std::vector<int32_t> row_count, column_count;
    std::vector<float> row_position, column_position;
    float fig_xmin = 0.0f, fig_yedge = 0.0f, fig_zedge = 0.0f;
};

// select_frame_figure  The figure `kind` of the story or line at `position`;
// the plan of story s (position s − 1) holds the members coded with the
// floor level at its top, s + 1 (the base is level 1).
// Returns nullptr when members were selected (or no figure is chosen: an
// empty page); else "選択された層に部材は存在しません" (plan) or
// "選択された通りに部材は存在しません" (elevations), `out` then untouched.
const char* select_frame_figure(const rg::ReportModel& m, const rg::ReportInfo& info, int kind, int position,
                                FrameFigure& out);

}  // namespace rg::app
