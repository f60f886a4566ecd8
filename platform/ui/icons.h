// platform/ui/icons.h, namespace ui
// The pictures of toolbar buttons, drawn in code: each is a main shape
// (a page, a folder, a frame, a monitor, a play triangle...) with, for the
// commands that share a subject, a small sign in the lower right corner
// (a plus for new, a pencil for change, an arrow for static load, a wave
// for dynamic, two chips for parallel, a loop for active control), so that
// related commands look related and still differ.
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/ui/commands.h"

namespace ui {

// The picture at `size` pixels square on a transparent ground (drawn on a
// 22-pixel grid and scaled); an empty image for Icon::none.
QImage icon_image(Icon icon, int size = 22);
// The picture as a button icon (16, 22 and 32 pixels).
QIcon icon_of(Icon icon);

}  // namespace ui
