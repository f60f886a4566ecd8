// modelwork/app/ui/sections/beam_spring_pictures.h, namespace mw::secdlg
// The pictures of the beam bending spring dialog, drawn on the kit's
// canvas: the beam's section with its floor slab and its walls, and the
// formula of the yield moment My that the RC page gave the beam.
#pragma once

#include "appkit/logic/canvas.h"

namespace mw::secdlg {

// The section: slab kind 2 a rectangle, any other a T beam whose slab
// stands to the right (section kind 0), the left (1) or both sides (2);
// walls 0 none, 1 a spandrel wall (腰壁) above the beam, 2 a hanging wall
// (垂れ壁) below it, 3 both; a wall flush with the beam's left face
// (variant 1), centred (2) or flush with its right face (3). In the box
// [0, width) x [0, height).
void draw_beam_section(appkit::Canvas& c, int slab_kind, int wall_kind, int section_kind, int variant, int width,
                       int height);

// The yield-moment formulas, by the dialog's My picture: 2021 a T beam
// without walls, 2023 a rectangle without walls, 2024 a beam with walls;
// the cracking moment Mc = My / 3 below them. Nothing for another number.
void draw_beam_formula(appkit::Canvas& c, int picture, int width, int height);

}  // namespace mw::secdlg
