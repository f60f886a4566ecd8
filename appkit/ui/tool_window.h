// appkit/ui/tool_window.h, namespace appkit
// A program's modeless panel (the solvers' control panels) as a tool
// window of its main frame: the window system keeps it in front of the
// frame, and it opens at the right of the frame's client area, below the
// menu and tool bars, wholly on the screen with its title bar.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {
class Dialog;
}

namespace appkit {

// Where the panel's outer frame (title bar included) opens: its top right
// at the top right of `client` (the frame's client area, in screen
// coordinates), moved as little as needed to lie within `screen` (the
// screen's available area); a panel larger than the screen keeps its title
// bar at the screen's top left.
QPoint tool_window_place(const QRect& client, const QSize& outer, const QRect& screen);

// Shows `panel` over `frame` (a widget of the main frame): made a tool
// window of it on its first showing and placed there, shown again where
// the user left it later on, and raised.
void show_tool_window(ui::Dialog& panel, QWidget* frame);

}  // namespace appkit
