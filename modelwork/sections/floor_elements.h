// modelwork/sections/floor_elements.h, namespace mw
// A floor slab panel replaced by an equivalent element: a diagonal brace
// or a shear element. The values are those before the element dialog
// scales them by the material's moduli (the brace's area by G / E, the
// shear element's value by G).
#pragma once

namespace mw {

struct FloorPanel {
    float thickness = 15.0f;     // t (cm)
    float lx = 0, ly = 0;        // panel lengths (cm)
    float reduction = 0.1f;      // shear stiffness reduction beta
    float shape = 1.2f;          // shape factor kappa
    float opening = 1.0f;        // reduction for openings rho
};

// The first field of a panel that cannot be replaced, in the order the
// dialog checks them; PANEL_OK when every field is positive.
enum FloorPanelField { PANEL_OK, PANEL_LX, PANEL_LY, PANEL_THICKNESS, PANEL_OPENING, PANEL_SHAPE, PANEL_REDUCTION };
FloorPanelField check_floor_panel(const FloorPanel& p);

// The area of the equivalent diagonal brace, L^3 t rho beta / (2 Lx Ly
// kappa) with L the diagonal (D = Lx^2 + Ly^2 in single precision).
float floor_brace_area(const FloorPanel& p);

// The value of the equivalent shear element, t Lx rho beta / (2 Ly kappa).
float floor_shear_value(const FloorPanel& p);

}  // namespace mw
