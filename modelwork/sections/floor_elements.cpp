// modelwork/sections/floor_elements.cpp, namespace mw
#include "modelwork/sections/floor_elements.h"

#include <cmath>

namespace mw {

// The negated tests also refuse NaN. Passing them keeps the divisors lx, ly and shape of both
// formulas below above zero.
FloorPanelField check_floor_panel(const FloorPanel& p)
{
    if (!(p.lx > 0)) return PANEL_LX;
    if (!(p.ly > 0)) return PANEL_LY;
    if (!(p.thickness > 0)) return PANEL_THICKNESS;
    if (!(p.opening > 0)) return PANEL_OPENING;
    if (!(p.shape > 0)) return PANEL_SHAPE;
    if (!(p.reduction > 0)) return PANEL_REDUCTION;
    return PANEL_OK;
}

float floor_brace_area(const FloorPanel& p)
{
    const float d = p.lx * p.lx + p.ly * p.ly;
    const double l = std::sqrt(double(d));
    // l * d is the diagonal cubed: 300 x 400 with the default factors gives 500 * 250000 * 1.5 /
    // 288000, about 651.
    return float(l * d * p.thickness * p.opening * p.reduction / (2.0 * p.lx * p.ly * p.shape));
}

float floor_shear_value(const FloorPanel& p)
{
    const float numerator = p.thickness * p.lx * p.opening * p.reduction;
    // The same panel gives 450 / 960, about 0.47.
    return float(double(numerator) / (2.0 * double(p.ly) * double(p.shape)));
}

}  // namespace mw
