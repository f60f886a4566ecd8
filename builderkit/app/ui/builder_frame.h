// builderkit/app/ui/builder_frame.h, namespace sm::app
// Where a builder's main frame opens: its own size, 900 x 760 pixels, kept
// within the screen's room for windows, title bar and window borders
// included, at the room's top left, so that the status bar at its foot
// stays on a laptop's 768-pixel screen.
#pragma once

#include "platform/ui/frame.h"

namespace sm::app {

inline constexpr int FRAME_WIDTH = 900, FRAME_HEIGHT = 760;

void place_builder_frame(ui::MainFrame& frame);

}  // namespace sm::app
