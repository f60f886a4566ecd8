// modelwork/app/ui/generators/wizard_pictures.h, namespace mw::app
// The pictures of the new-model wizard: the three structures the first
// page offers (a plane frame, a three-dimensional frame, a lattice roof on
// its lower structure) and the preview of each lattice-roof shape the
// shape page offers, sketched in an oblique view on the kit's canvas.
#pragma once

#include "appkit/logic/canvas.h"

namespace mw::app {

// The structures of the first page, in the order of its pictures 1250,
// 1251, 1252.
enum class StructurePicture { plane_frame, solid_frame, lattice_roof };

// The structure's picture in the box [0, width) x [0, height).
void draw_structure_picture(appkit::Canvas& c, StructurePicture which, int width, int height);

// Whether a roof shape (RoofShape, 0..10) has a preview: the elliptic and
// the two hyperbolic paraboloid shells (5, 6, 7) have none.
bool roof_shape_has_picture(int shape);

// The preview of roof shape `shape` in the box; nothing for a shape
// without one.
void draw_roof_shape_picture(appkit::Canvas& c, int shape, int width, int height);

}  // namespace mw::app
