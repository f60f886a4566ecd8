// modelwork/sections/wall_springs.cpp, namespace mw
#include "modelwork/sections/wall_springs.h"

namespace mw {

void wall_areas(const WallSectionBlock& w, int shape, double& area, double& steel)
{
    area = double(w.wall_length) * w.wall_thickness;
    steel = double(w.vertical_bar_count) * w.vertical_bar_area;
    if (shape == 0) {
        // Each boundary column once: its own width by its own depth.
        area += double(w.left_column_width) * w.left_column_depth + double(w.right_column_width) * w.right_column_depth;
        steel += double(w.left_bar_count) * w.left_bar_area + double(w.right_bar_count) * w.right_bar_area;
    }
}

bool wall_axial_spring(const WallSectionBlock& w, float es, float fy, float ec, float compressive, WallAxialSpring& out)
{
    if (!(w.wall_height > 0)) return false;
    double area = 0, steel = 0;
    wall_areas(w, w.section_shape, area, steel);
    WallAxialSpring s;
    const double tension = steel * es / w.wall_height;
    s.kt1 = float(s.factor * tension);
    s.kt2 = float(double(s.alpha) * tension);
    s.ny = float(1.1 * fy * steel);
    const double compression = (double(w.modular_ratio - 1) * steel + area) * ec / w.wall_height;
    s.kc1 = float(s.factor * compression);
    s.kc2 = float(double(s.beta) * compression);
    s.nc1 = float((area - steel) * -double(compressive) + s.ny);
    out = s;
    return true;
}

}  // namespace mw
