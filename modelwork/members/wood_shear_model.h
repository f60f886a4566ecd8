// modelwork/members/wood_shear_model.h, namespace mw
// The nailed sheathing panel of the wood shear model: the skeleton of the
// three-break S-shaped slip model from the panel size, the nailing factors
// and the board and nail values, as the row cells 2..14 of the shear grid.
#pragma once

#include <array>
#include <string>

namespace mw {

struct WoodPanelInput {
    double w = 0, h = 0;                    // panel width and height (cm)
    double ck = 0, cq = 0, cxy = 0;         // nailing stiffness, strength and shape factors
    double p3 = 0, p4 = 0, p5 = 0, p6 = 0, p8 = 0, p10 = 0;   // board and nail values
    // α2..α5 scale the first stiffness, β2, β3 the first break force.
    std::array<float, 6> factors = {0.2f, 0.06667f, 0.01f, 0.0f, 1.25f, 1.5f};
};

struct WoodPanelSkeleton {
    double gs = 0, k = 0, r = 0, q1 = 0;
    std::array<std::string, 15> cells;     // 2..14 set ("%g"), 0 and 1 empty
};

// Gs = 1 / (1/(cK p3) + 1/(p8 p10)), K = W H Gs / H², r from the nail
// slip, Q1 the least of A Gs/(150 H), A cQ p6/H and 0.2 r A Cxy cQ p6/H.
// False, `out` untouched, when W or H is 0, a stiffness term is not
// positive or the root's argument is negative (no skeleton exists).
bool wood_panel_skeleton(const WoodPanelInput& in, WoodPanelSkeleton& out);

}  // namespace mw
