// builderkit/app/ui/builder_frame.h, namespace sm::app
// Where a builder's main frame opens: its own size, 900 x 760 pixels, kept
// within the screen's room for windows, title bar and window borders
// included, at the room's top left, so that the status bar at its foot
// stays on a laptop's 768-pixel screen; and a left-button drag over a
// builder's view, as the screenshots of a turned or zoomed picture make it.
#pragma once

#include <functional>

#include "platform/ui/frame.h"

namespace sm::app {

inline constexpr int FRAME_WIDTH = 900, FRAME_HEIGHT = 760;

void place_builder_frame(ui::MainFrame& frame);

// The close box and Exit of a builder's frame: while `unsaved` says the
// model holds edits its files do not, the frame asks first
// (appkit::close_after_question): Save runs the frame's Save and ends once
// everything is written, Don't save ends without writing, Cancel, the
// default, keeps the program and its model.
void ask_before_closing(ui::MainFrame& frame, std::function<bool()> unsaved);
inline constexpr const char* ASK_UNSAVED_EXIT = " !! モデルの変更がファイルに出力されていません。\n出力せずに終了しますか？";

// The view's mouse events of a left-button drag with `keys` (MK_SHIFT,
// MK_CONTROL or none) from (x0, y0) to (x1, y1) in ten moves.
void drag_with_mouse(ui::View& view, unsigned keys, int x0, int y0, int x1, int y1);

}  // namespace sm::app
