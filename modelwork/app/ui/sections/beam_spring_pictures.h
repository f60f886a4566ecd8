// modelwork/app/ui/sections/beam_spring_pictures.h, namespace mw::secdlg
// The pictures of the beam bending spring dialog, drawn on the kit's
// canvas: the formula of the yield moment My that the RC page gave the
// beam (its section is members_ui::draw_beam_section's).
#pragma once

#include "appkit/logic/canvas.h"

namespace mw::secdlg {

// The yield-moment formulas, by the dialog's My picture: 2021 a T beam
// without walls, 2023 a rectangle without walls, 2024 a beam with walls;
// the cracking moment Mc = My / 3 below them. Nothing for another number.
void draw_beam_formula(appkit::Canvas& c, int picture, int width, int height);

}  // namespace mw::secdlg
