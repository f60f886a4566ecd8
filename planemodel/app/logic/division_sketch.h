// planemodel/app/logic/division_sketch.h, namespace pm::app
// The pictures of the fibre division dialogs: a sketch of the section
// shape with the dimensions its fields name, so that the user sees which
// value is which. Shape codes as the fibre section heads hold them: 1 pipe
// (D, t), 2 box tube and 3 H-shape (B, H, tf, tw), 4 rectangle (B, H with
// its b x h division).
#pragma once

#include "appkit/logic/canvas.h"

namespace pm::app {

// The picture's size in pixels and its number in the dialog (the control
// that shows it): 180 pipe, 179 box, 178 H-shape, 177 rectangle; 0 for a
// shape without one.
inline constexpr int SKETCH_WIDTH = 200, SKETCH_HEIGHT = 180;
int sketch_id(int shape);

// Draws the sketch of `shape` into (0, 0)-(width, height) on white: the
// outline in black, the dimension lines and their labels in blue. Nothing
// but the white ground for a shape without one.
void draw_division_sketch(appkit::Canvas& c, int shape, int width, int height);

}  // namespace pm::app
