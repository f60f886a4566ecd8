// modelwork/app/ui/members/section_pictures.h, namespace mw::members_ui
// The pictures of an RC member's section ("選択断面図") drawn on the kit's
// canvas, for the RC element page, its wall dialog and the beam bending
// spring dialog: the section with its floor slab and its walls, and which
// of the pages' picture controls stands for a state.
#pragma once

#include <functional>

#include "appkit/logic/canvas.h"

namespace ui {
class Dialog;
}

namespace mw::members_ui {

// The section: slab kind 2 a rectangle, any other a T beam whose slab
// stands to the right (section kind 0), the left (1) or both sides (2);
// walls 0 none, 1 a spandrel wall (腰壁) above the beam, 2 a hanging wall
// (垂れ壁) below it, 3 both; a wall flush with the beam's left face
// (variant 1), centred (2) or flush with its right face (3). In the box
// [0, width) x [0, height).
void draw_beam_section(appkit::Canvas& c, int slab_kind, int wall_kind, int section_kind, int variant, int width,
                       int height);

// The section of the RC element page's state: its shape (kRcCircle, kRcTee,
// kRcRectangle of modelwork/members/rc_page.h; a circle a round column with
// its bars), the T's slab side (0 right, 1 left, 2 both), the walls' kind
// and position (1 left end, 2 centre, 3 right end; none outside 1..3).
void draw_rc_section(appkit::Canvas& c, int shape, int slab_side, int wall_kind, int position, int width, int height);

// The picture control the RC element page shows for that state: circle
// 2029; without walls rectangle 2013, T right 2016, left 2017, both 2015;
// with walls the control of the shape's row, wall kind and position
// (rectangle 1938..1946, T right 1947..1955, T left 1956..1964, T both
// 1929..1937, by kind in threes, the third of each the first position).
int rc_section_picture(int shape, int slab_side, int wall_kind, int position);

// A picture `draw` paints on the kit's canvas, width x height, into the
// label control `id` of `d`.
void put_picture(ui::Dialog& d, int id, int width, int height, const std::function<void(appkit::Canvas&)>& draw);
// The section of the RC element page's state (draw_rc_section) so put.
void put_section_picture(ui::Dialog& d, int id, int width, int height, int shape, int slab_side, int wall_kind,
                         int position);

}  // namespace mw::members_ui
