// platform/ui/form_layout.h, namespace ui
// Layout touches that the grid of a dialog cannot say while it is built:
// a control moved to a cell of its own span (several labels of which one
// shows at a time, standing beside a column of edits), and a dialog that
// scrolls, its buttons fixed, when it would not fit on the screen.
#pragma once

#include <QSize>

class QScreen;
class QScrollArea;

namespace ui {

class Dialog;

// Moves control `id` to cell (row, col) of the grid it stands in, spanning
// `row_span` rows and `col_span` columns. Controls may share a cell when
// only one of them is shown at a time. Nothing happens for an unknown id.
void place_control(Dialog& d, int id, int row, int col, int row_span = 1, int col_span = 1);

// Gives the grids of the dialog's group boxes the same column widths, so
// that rows split over several groups line up under one set of headings.
void align_group_columns(Dialog& d);

// Fits the dialog into `max_width` x `max_height` pixels. A dialog that
// fits keeps its plain layout and opens at its size hint, however much of
// the screen that takes. A larger one keeps its button rows fixed and
// in view: the rows at the top and at the bottom of its grid that hold only
// push buttons (OK and Cancel, the dialog's own row of commands) stand
// above and below a scroll area that shows everything else, and a group of
// nothing but push buttons with OK or Cancel among them (a column of
// commands beside the fields) stands beside it, so that every
// control can be reached and the buttons that end the dialog never scroll
// away. Called again, it sizes the scroll area for the new room. Every
// dialog is fitted to the screen it appears on as it is shown.
void scroll_when_larger(Dialog& d, int max_width, int max_height);

// The scroll area of a dialog that scroll_when_larger made scroll; nullptr
// while the dialog keeps its plain layout.
QScrollArea* dialog_body(const Dialog& d);

// What the window frame (title bar, borders) and a task bar take of a
// screen, and so the largest dialog that fits on a 1024 x 768 screen.
inline constexpr int FRAME_ALLOWANCE_WIDTH = 24, FRAME_ALLOWANCE_HEIGHT = 68;
inline constexpr int SCREEN_FIT_WIDTH = 1024 - FRAME_ALLOWANCE_WIDTH, SCREEN_FIT_HEIGHT = 768 - FRAME_ALLOWANCE_HEIGHT;

// The room of a dialog on a screen: its available area less the frame
// allowance.
QSize dialog_room(const QScreen* screen);

}  // namespace ui
