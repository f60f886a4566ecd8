// modelwork/sections/steel_sections.h, namespace mw
// Section values of rolled or built-up steel shapes computed from their
// dimensions (cm), with the yield strength sigma_y (kN/cm2) for the
// strengths. The values are those of an element's grid columns.
#pragma once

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

// The values of a shape: a pipe takes its outer diameter as h and the wall
// as tw (b and tf unused); box and H take the depth h, width b, web (or
// side plate) tw and flange tf; the rectangle h and b. The box's torsion
// is Bredt's with the mean wall, the H's the sum of its open plates', the
// solid rectangle's the Saint-Venant series.
SteelSectionValues steel_section_values(SteelShape shape, double h, double b, double tw, double tf, double sigma_y);

}  // namespace mw
