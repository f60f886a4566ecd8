// modelwork/sections/wall_springs.h, namespace mw
// The shear wall last applied on the RC shear-wall page, from which the
// wall springs take their defaults, and the default axial spring.
#pragma once

namespace mw {

struct WallSectionBlock {
    float wall_thickness = 0, wall_length = 0, wall_height = 0;   // b, D, h (cm)
    int vertical_bar_count = 0;
    float vertical_bar_area = 0;
    int modular_ratio = 0;
    int section_shape = 1;   // 0 I-shaped with boundary columns, 1 rectangular
    float left_column_width = 0, left_column_depth = 0, right_column_width = 0, right_column_depth = 0;
    int left_bar_count = 0, right_bar_count = 0;
    float left_bar_area = 0, right_bar_area = 0;
};

// The axial spring: rigid-plastic in tension (Kt1 = factor x As Es / h,
// Kt2 = alpha x As Es / h, yield Ny = 1.1 fy As), elastic in compression
// (Kc1 = factor x ((n - 1) As + A) Ec / h, Kc2 = beta x the same) with the
// computed compressive strength (A - As) sigma_B + Ny.
struct WallAxialSpring {
    float factor = 100, alpha = 0.001f, beta = 0.001f;
    float kt1 = 0, kt2 = 0, ny = 0;
    float kc1 = 0, kc2 = 0, nc1 = 0;
};

// The wall's gross area and bar area as `shape` (0 I-shaped, 1
// rectangular) has them: an I-shaped wall adds each boundary column once.
void wall_areas(const WallSectionBlock& w, int shape, double& area, double& steel);

// wall_axial_spring: the defaults for the block's own shape, with Es and
// fy of the main bars, Ec and the (negative) compressive strength of the
// concrete. Refused (false, `out` untouched) for a wall height of 0 or
// less.
bool wall_axial_spring(const WallSectionBlock& w, float es, float fy, float ec, float compressive, WallAxialSpring& out);

}  // namespace mw
