// modelwork/members/steel_section.h, namespace mw
// Elastic section values of a built-up steel section (pipe, box, H or solid
// rectangle) as the steel page computes them: area, torsion constant,
// second moments, shear areas and plastic moduli. Lengths in cm.
#pragma once

#include <functional>

namespace mw {

enum class SteelShape { Pipe, Box, H, Rectangle };

struct SteelDimensions {
    // Pipe: d, t. Box and H: h, b, t1 (web), t2 (flange). Rectangle: d (depth), b.
    double d = 0, t = 0, h = 0, b = 0, t1 = 0, t2 = 0;
};

struct SteelSectionValues {
    double a = 0, j = 0, i1 = 0, i2 = 0, as1 = 0, as2 = 0, zp1 = 0, zp2 = 0;
};

// Shear form factor of a thin-walled box or H, m the flange-to-web ratio
// and n the side ratio; 1.2, the solid rectangle's, at m = 0.
double shear_form_factor(double m, double n);

// The torsion constant of a solid rectangle comes from the sections
// library's series routine: the page passes it in (short, long side -> J).
// Without it J of a rectangle stays 0 rather than the thin-strip estimate.
using RectTorsion = std::function<double(double, double)>;

SteelSectionValues steel_section_values(SteelShape shape, const SteelDimensions& dim,
                                        const RectTorsion& rect_torsion = {});

}  // namespace mw
