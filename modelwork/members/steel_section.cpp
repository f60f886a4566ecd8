// modelwork/members/steel_section.cpp, namespace mw
#include "modelwork/members/steel_section.h"

#include <algorithm>

namespace mw {

SteelPageValues steel_page_values(SteelShape shape, const SteelDimensions& dim, const RectTorsion& rect_torsion)
{
    // The page names a pipe's diameter and a rectangle's depth d, the
    // plates of a box or H t1 (web) and t2 (flange).
    const bool solid_or_pipe = shape == SteelShape::pipe || shape == SteelShape::rectangle;
    const double h = solid_or_pipe ? dim.d : dim.h;
    const double tw = shape == SteelShape::pipe ? dim.t : dim.t1;
    const SteelSectionGeometry g = steel_section_geometry(shape, h, dim.b, tw, dim.t2);
    SteelPageValues v{g.a, g.j, g.iy, g.iz, g.a / g.ky, g.a / g.kz, g.zy, g.zz};
    if (shape == SteelShape::rectangle)
        v.j = rect_torsion ? rect_torsion(std::min(dim.d, dim.b), std::max(dim.d, dim.b)) : 0.0;
    return v;
}

}  // namespace mw
