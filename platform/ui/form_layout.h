// platform/ui/form_layout.h, namespace ui
// Layout touches that the grid of a dialog cannot say while it is built:
// a control moved to a cell of its own span (several labels of which one
// shows at a time, standing beside a column of edits), and a dialog that
// scrolls when it would not fit on a small screen.
#pragma once

namespace ui {

class Dialog;

// Moves control `id` to cell (row, col) of the grid it stands in, spanning
// `row_span` rows and `col_span` columns. Controls may share a cell when
// only one of them is shown at a time. Nothing happens for an unknown id.
void place_control(Dialog& d, int id, int row, int col, int row_span = 1, int col_span = 1);

// Gives the grids of the dialog's group boxes the same column widths, so
// that rows split over several groups line up under one set of headings.
void align_group_columns(Dialog& d);

// Puts the dialog's controls into a scroll area when the dialog would be
// wider than `max_width` or taller than `max_height` pixels, so that every
// control, the closing buttons included, can be reached on the screen.
// Call it once, after the last control is built.
void scroll_when_larger(Dialog& d, int max_width, int max_height);

// The largest dialog that fits on a 1024 x 768 screen with the task bar and
// the window frame.
inline constexpr int SCREEN_FIT_WIDTH = 1000, SCREEN_FIT_HEIGHT = 700;

}  // namespace ui
