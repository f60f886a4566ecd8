// modelwork/members/steel_section.h, namespace mw
// Elastic section values of a built-up steel section (pipe, box, H or solid
// rectangle) as the steel page takes them: area, torsion constant, second
// moments, shear areas and plastic moduli, in double precision. Lengths in
// cm. The formulas are the sections library's (steel_section_geometry);
// this file only maps the page's dimensions onto them.
#pragma once

#include <functional>

#include "modelwork/sections/steel_sections.h"

namespace mw {

struct SteelDimensions {
    // Pipe: d, t. Box and H: h, b, t1 (web), t2 (flange). Rectangle: d (depth), b.
    double d = 0, t = 0, h = 0, b = 0, t1 = 0, t2 = 0;
};

// i1, zp1 about the strong axis, i2, zp2 about the weak one; as1, as2 the
// shear areas a / kappa.
struct SteelPageValues {
    double a = 0, j = 0, i1 = 0, i2 = 0, as1 = 0, as2 = 0, zp1 = 0, zp2 = 0;
};

// The torsion constant of a solid rectangle is taken from the caller
// (short, long side -> J), the page passing the series routine; without it
// J of a rectangle stays 0 rather than a thin-strip estimate.
using RectTorsion = std::function<double(double, double)>;

SteelPageValues steel_page_values(SteelShape shape, const SteelDimensions& dim, const RectTorsion& rect_torsion = {});

}  // namespace mw
