// modelwork/app/ui/sections/rc_shear_dialog.h, namespace mw::secdlg
// The shear spring of an RC beam or column in an arbitrary-type member
// model: dialog 282 (`CDlgRCShear`, "柱・はりの終局せん断耐力") derives its
// stiffnesses and break points from the ultimate shear strength Qy =
// {k pt^0.23 (Fc + 18) / (M/(Qd) + 0.12) + 0.85 sqrt(pw σwy) + 0.1 σ0} b j
// (N and mm), in the weak (y) or strong (z) direction; a beam in the
// strong direction with spandrel or hanging walls, or a T beam, is taken
// as an equivalent rectangle with an upper and a lower side.
#pragma once

#include <array>

#include "modelwork/app/ui/sections/shear_spring_dialogs.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// The section the RC element page published at its last apply and the
// chosen materials (kN, cm).
struct RcShearInput {
    int member_type = 0;                      // 0 beam, 1 column
    int shape = 2;                            // 0 circle, 1 T beam, 2 rectangle
    float width = 0, depth = 0;               // b_s, D_s
    std::array<float, 4> cover{};             // top, bottom, left, right (a circle: its one cover first)
    std::array<int, 4> count{};               // layer-1 main bars per face (a circle: its main count first)
    float bar_area = 0, shear_bar_area = 0;   // one main bar, one shear bar
    int main_bars = 0, secondary_bars = 0;
    float pitch = 0;                          // of the shear bars
    float transformed_area = 0;               // A_t
    int shear_reinf_type = 0;                 // legs = type + 2
    float fc = 0, g = 0, fyh = 0;             // concrete strength and shear modulus, shear bars' yield
    int modular_ratio = 0;
    int wall_kind = 0;                        // 0 none, 1 "腰壁", 2 "垂れ壁", 3 both
    float h1 = 0, t1 = 0, h2 = 0, t2 = 0;     // spandrel and hanging wall: height, thickness
    float p1 = 0, p2 = 0, a1 = 0, a2 = 0;     // their bar pitches and one bar's area
    int legs1 = 1, legs2 = 1;                 // 2 staggered or double, 1 single
    float a1h = 0, a2h = 0;                   // their horizontal bars' total area
    float wall1_yield = 0, wall2_yield = 0;   // their bar grades' yield strengths
    float ts = 0, slab_length = 0, slab_area = 0, slab_yield = 0, t_centroid = 0;   // a T beam's slab
};

// The result block of a direction: K_1, K_2, K_3, Qc, Qy, Qu, Qy', Qy'_low,
// Qc_low, Qy_low, Qu_low (see the dialog).
using RcShearBlock = std::array<double, 11>;

// CDlgRCShear (282): the weak 1700 / strong 1701 direction, the clear span
// 1702 and shear span ratios 1703 (upper) and 1729 (lower) with "制限解除"
// 1704, the coefficients 1705 (0.068) / 1706 (0.053), the tension bar
// counts 1707 / 1708, the σ0 factor 1709 and N 1711, the member length
// 1730, "ソルバーで軸力考慮" 1717 and "最大せん断変形角入力" 1716, "計算" 1718 and
// "履歴詳細設定" 1719. OK stores the block of the direction shown.
class CDlgRCShear : public ui::Dialog {
public:
    CDlgRCShear(ui::Asker& asker, const RcShearInput& in);
    bool on_init() override;
    void on_ok() override;
    bool confirmed() const { return confirmed_; }
    // Block 0 the weak (y) direction, 1 the strong (z).
    const RcShearBlock& block(int direction) const { return blocks_[std::size_t(direction & 1)]; }

private:
    void read_fields();
    void show_fields(int except = 0);
    void direction(int z);
    void shear_span();
    void reinforcement();
    double clear_height() const;
    void OnCalculate();
    void OnHysteresisDetail();
    ui::Asker& asker_;
    RcShearInput in_;
    ShearSkeleton s_;
    double b_ = 0, d_depth_ = 0, d_ = 0, j_ = 0, pt_ = 0, pt_low_ = 0, n_up_ = 0, n_low_ = 0, pw_ = 0, swy_ = 0;
    double span_ = 0, mqd_ = 0, mqd_low_ = 0, factor_ = 0.1, sigma0_ = 0, n_ = 0, length_ = 200;
    double beta1_low_ = 0, beta3_low_ = 0, qc_low_ = 0, qy_low_ = 0, qu_low_ = 0, qy_axial_low_ = 0;
    double be_ = 0, de_up_ = 0, de_low_ = 0, je_up_ = 0, je_low_ = 0, ate_up_ = 0, ate_low_ = 0, pte_up_ = 0,
           pte_low_ = 0, pwe1_ = 0, pwe2_ = 0, sy1_ = 0, sy2_ = 0;
    double coefficient_ = 0.068;
    int z_ = 1;
    bool released_ = false, solver_axial_ = false, gamma_input_ = false, calculated_ = false, confirmed_ = false,
         showing_ = false;
    std::array<RcShearBlock, 2> blocks_{};
};

}  // namespace mw::secdlg
