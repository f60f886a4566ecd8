// modelwork/app/ui/sections/beam_spring_dialog.h, namespace mw::secdlg
// The trilinear bending spring at the end of an RC beam of an arbitrary-
// type member model, possibly with a spandrel wall, a hanging wall and a T
// slab: dialog 337 (`Dig_r_o_ss_mage`).
#pragma once

#include <utility>

#include "modelwork/sections/beam_spring.h"
#include "platform/ui/dialog.h"

namespace mw::secdlg {

// What the spring page hands the dialog: the beam, its bars and yield
// moments, its walls and slab (kinds: walls 0 none, 1 spandrel "腰壁", 2
// hanging "垂れ壁", 3 both; variant 1..3 the picture; slab 1 a T slab, 2 a
// plain section; section kind 0..2), the walls' bar strengths (column 8 of
// their grades, kN/cm2) and the equivalent-section values the page
// computed; `ei` the beam's bending stiffness (kNcm2).
struct BeamSpringInput {
    float b = 0, d = 0, ts = 0, slab_width = 0;           // B - b
    float at_lower = 1, at_upper = 1, sigma_y = 0, ze = 0;
    int section_kind = 0, wall_kind = 0, wall_variant = 0, slab_kind = 0;
    float spandrel_t = 0, spandrel_h = 0, hanging_t = 0, hanging_h = 0;
    float xn = 0, spandrel_bars = 0, hanging_bars = 0;    // a' of each wall (cm2)
    float spandrel_strength = 0, hanging_strength = 0;    // the walls' bar grades
    float slab_strength = 0, slab_bars = 0;               // the slab page's sigma_y' (1.1 x) and as
    float de_upper = 0, de_lower = 0, xn_upper = 0, xn_lower = 0, ate_upper = 0, ate_lower = 0;
    double ei = 0;
};

// The pictures of the kinds: the My formula picture and the section
// picture (0 for none), the numbers of the two picture controls the dialog
// shows (beam_spring_pictures.h draws them); "はりせい D：" marks the
// plain sections.
std::pair<int, int> beam_spring_pictures(int slab_kind, int wall_kind, int section_kind, int variant);

// Dig_r_o_ss_mage (337 "はりの曲げばね設定"): K_1..K_3 (1558..1560), Mc and My
// of the lower (1671, 1672) and upper side (1570, 1571), the multipliers
// α1 1673, α2 1674, α3 1675 and the average member length 1568, which
// "再計算" (1670) turns into K = α 4 EI / L and Mc = My / 3. The spring
// (its multipliers and length) is the owner's and outlives the openings;
// OK sets the accepted flag.
class Dig_r_o_ss_mage : public ui::Dialog {
public:
    Dig_r_o_ss_mage(const BeamSpringInput& in, const BeamBendingSpring& spring);
    void on_ok() override;
    bool accepted() const { return accepted_; }
    const BeamBendingSpring& spring() const { return s_; }
    std::pair<int, int> pictures() const { return pictures_; }

private:
    void read_fields();
    void show_fields();
    BeamSpringInput in_;
    BeamBendingSpring s_;
    std::pair<int, int> pictures_;
    bool accepted_ = false;
};

}  // namespace mw::secdlg
