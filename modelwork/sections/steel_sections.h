// modelwork/sections/steel_sections.h, namespace mw
// Section values of rolled or built-up steel shapes computed from their
// dimensions (cm), with the yield strength sigma_y (kN/cm2) for the
// strengths. The values are those of an element's grid columns.
#pragma once

#include <array>

#include "modelwork/store/model_store.h"

namespace mw {

enum class SteelShape { pipe, box, h_shape, rectangle };

struct SteelSectionValues {
    float area = 0;              // e03
    float torsion = 0;           // e04
    float iy = 0, iz = 0;        // e05, e06: about the strong and the weak axis
    float shear_y = 0, shear_z = 0;   // e07, e08: A / kappa
    float axial_strength = 0;    // e11: sigma_y A
    float mp_y = 0, mp_z = 0;    // e12, e13: plastic moments
};

// The shear factor of a box or H section, kappa(m, n) = (6 + 36m + 75m^2 +
// 45m^3 + 15(m + m^2) n^2) / (5 (1 + 3m)^2).
double steel_shear_factor(double m, double n);

// The plain geometry of a shape in double precision, the one computation
// behind both the grid's float values below and the element pages' values
// (members/steel_section): area a, torsion constant j, second moments iy
// (strong) and iz (weak), shear form factors ky and kz (the shear areas are
// a / k) and plastic moduli zy and zz. Dimensions as for
// steel_section_values.
struct SteelSectionGeometry {
    double a = 0, j = 0, iy = 0, iz = 0, ky = 1, kz = 1, zy = 0, zz = 0;
};
SteelSectionGeometry steel_section_geometry(SteelShape shape, double h, double b, double tw, double tf);

// The values of a shape: a pipe takes its outer diameter as h and the wall
// as tw (b and tf unused); box and H take the depth h, width b, web (or
// side plate) tw and flange tf; the rectangle h and b. The box's torsion
// is Bredt's with the mean wall, the H's the sum of its open plates', the
// solid rectangle's the Saint-Venant series.
SteelSectionValues steel_section_values(SteelShape shape, double h, double b, double tw, double tf, double sigma_y);

// The values a rolled size's catalogue row gives in place of its plates':
// `catalogue` in the catalogue's order A, J, I1, I2, Zp1, Zp2 and the two
// areas the shear form factors divide (a pipe's one I, Zp and area twice),
// the strength and plastic moments sigma_y times its area and plastic
// moduli, the shear areas as the catalogue gives them. False, and `out`
// untouched, when any of A, J, I1, I2, Zp1, Zp2 is missing (not above 0):
// a row without them has no catalogue values to take.
bool catalogue_section_values(const std::array<double, 8>& catalogue, double sigma_y, SteelSectionValues& out);
// What a dialog says when it was to take the catalogue's values of a size
// whose row has none.
const char* no_catalogue_values_text();

// The fibre section of a steel member whose model has special sections:
// its header (words 0..8 and 18..20) and its one parameter record (words
// 0..8 the header's). The fibre counts start at what the creation dialog
// then lets the user change: a pipe of 12 fibres, box and H plates in 4
// and 4, the rectangle in 10 by 10. `param_count` and `part_count` are
// the records and parts registered so far (the section's parameter
// record is the next one). Dimensions as for steel_section_values.
struct SteelFibreSection {
    FiberSectionRecord header;
    SectionParamRecord param;
};
SteelFibreSection steel_fibre_section(SteelShape shape, float h, float b, float tw, float tf, int param_count,
                                      int part_count);

// The fibre section of a steel member of arbitrary-type section `index`
// (0-based): word 1 = 101 + index, the parameter values in words 5..14,
// the origin (y0, z0) in 16 and 17 and its fibre count in word 0, as
// ARB_SECTION_PROPERTIES gives them in `origin`; type 100.
SteelFibreSection arb_steel_fibre_section(int index, const float (&values)[10], const std::array<float, 3>& origin,
                                          int param_count, int part_count);

}  // namespace mw
