// modelwork/app/ui/sections/tests/wall_fixture.h
// The shear wall the spring dialog tests share.
#pragma once

#include <string>

#include "modelwork/sections/wall_springs.h"
#include "platform/ui/dialog.h"

namespace wallfix {

// A rectangular wall 20 x 300 cm, 350 cm high, 20 D13 (1.267 cm2), n = 15,
// with boundary columns 50 x 50 carrying 8 D22 (3.871 cm2) each.
inline mw::WallSectionBlock wall(int shape)
{
    mw::WallSectionBlock w;
    w.wall_thickness = 20;
    w.wall_length = 300;
    w.wall_height = 350;
    w.vertical_bar_count = 20;
    w.vertical_bar_area = 1.267f;
    w.modular_ratio = 15;
    w.section_shape = shape;
    w.left_column_width = w.right_column_width = 50;
    w.left_column_depth = w.right_column_depth = 50;
    w.left_bar_count = w.right_bar_count = 8;
    w.left_bar_area = w.right_bar_area = 3.871f;
    return w;
}

inline double value(const ui::Dialog& d, int id) { return std::stod(d.text(id)); }

}  // namespace wallfix
