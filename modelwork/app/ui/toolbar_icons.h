// modelwork/app/ui/toolbar_icons.h, namespace mw::app
// The pictures of Modelwork's toolbar buttons, painted in code on a
// 22-pixel grid: a small sketch of what the command shows or sets (a
// portal for the elevations, a grid for the plan, a member between two
// nodes for each member kind, arrows for loads), related commands alike in
// shape and told apart by a mark or a letter. The standard commands and
// the magnification, solid and rotation buttons show the window layer's
// own pictures (the frame's table, toolbar_icons() in resources.h).
#pragma once

#include <QImage>

namespace ui { class MainFrame; }

namespace mw::app {

// The picture of command `id` at `size` pixels square on a transparent
// ground; an empty image for a command without one of its own.
QImage toolbar_picture(int id, int size = 22);

// Every button of the frame's toolbars with a picture of Modelwork's own
// gets it (the layer's stay as the frame made them).
void apply_toolbar_pictures(ui::MainFrame& frame);

}  // namespace mw::app
