// modelwork/app/ui/sections/wall_spring_dialogs.h, namespace mw::secdlg
// The springs of a shear wall in an arbitrary-type member model, each set
// in a dialog of its own from the wall last applied on the RC shear-wall
// page and the chosen materials: the axial spring (300 `CDlgROJiku`) and
// the bending spring (301 `CDlgROMage`); the shear spring has its own
// header (shear_spring_dialogs.h).
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "modelwork/sections/wall_springs.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// The chosen materials the wall springs read (kN/cm2): the concrete's
// Young's modulus and (negative) compressive strength, the main bars'
// Young's modulus and yield strength; the concrete's strength Fc and the
// yield strength of the column main bars (the third bar grade).
struct WallMaterials {
    float concrete_ec = 0, concrete_compressive = 0, main_bar_es = 0, main_bar_yield = 0;
    float concrete_fc = 0, column_bar_yield = 0;
    float concrete_g = 0, shear_bar_yield = 0;   // the shear modulus; the horizontal bars' yield strength
};

// CDlgROJiku (300 "耐震壁　軸ばねの設定"): rigid-plastic in tension, elastic
// (Nc_1 = -1) or bilinear in compression. Every opening starts from the
// defaults of wall_axial_spring for the wall's own shape; the factor 1553
// scales both first stiffnesses, α 1588 and β 1589 give the second ones
// from the elastic stiffness; "I 型断面" / "矩形断面" recompute the
// compression side for that shape. The compression break point is the
// elastic field 1550 (radio 1006) or the computed field 1557 (radio 1007).
// OK refuses a missing value with its message and hands back Kt_1, Kt_2,
// Ny, Nc_1 (of the chosen field), Kc_1, Kc_2.
class CDlgROJiku : public ui::Dialog {
public:
    CDlgROJiku(ui::Asker& asker, const WallSectionBlock& wall, const WallMaterials& m);
    bool on_init() override;
    void on_ok() override;
    bool confirmed() const { return confirmed_; }
    const WallAxialSpring& spring() const { return spring_; }

private:
    void read_fields();
    void show_fields(int except = 0);
    void show_section(int shape);
    void compression_enabling();
    ui::Asker& asker_;
    WallSectionBlock wall_;
    WallMaterials m_;
    WallAxialSpring spring_;
    float nc1_computed_ = 0;
    double alpha_ = 0.001, beta_ = 0.001;
    double base_t_ = 0, base_c_ = 0;
    int mode_ = 1, used_section_ = 1;
    bool confirmed_ = false, showing_ = false;
};

// CDlgROMage (301 "耐震壁　曲げばねの設定"): the yield inputs at 1563, its
// count 1564, aw 1565, σwy 1566, σy 1567, Bc 1568, lw 1569, N 1570, Ze
// 1573 and σo 1017 start from the wall (wall_bending_spring's rules); the
// radios "I 型断面" 1011 / "矩形断面" 1010 and "左側付帯柱" 1012 / "右側付帯柱"
// 1013 take the shape and the tension column, 1032 / 1033 Mc from My or
// from the cracking formula, 1014 "ソルバーで軸力考慮" leaves the axial terms
// to the solver. "計算" 1590 checks the inputs and computes K_1..K_3 (1558..
// 1560), Mc 1561, My 1562 and the solver's coefficients Mc', My', My''
// (wall_bending_moments) with the factor 1591, α2 1592, α3 1593; OK needs
// a calculation and every value.
class CDlgROMage : public ui::Dialog {
public:
    CDlgROMage(ui::Asker& asker, const WallSectionBlock& wall, float inertia_own, float inertia_other,
               const WallMaterials& m);
    bool on_init() override;
    void on_ok() override;
    bool confirmed() const { return confirmed_; }
    bool solver_axial() const { return solver_axial_; }
    const WallBendingSpring& spring() const { return spring_; }

private:
    void read_fields();
    void show_fields(int except = 0);
    void show_section(int shape);
    void section_chosen(int shape);
    void tension_column(int side);
    void break_points(int trigger);
    double area() const;
    void OnCalculate();
    ui::Asker& asker_;
    WallSectionBlock wall_;
    float inertia_own_, inertia_other_;
    WallMaterials m_;
    WallBendingSpring spring_;
    double at_ = 0, sigma_y_ = 0, aw_ = 0, sigma_wy_ = 0, bc_ = 0, lw_ = 0, n_ = 0, ze_ = 0, sigma0_ = 0;
    double alpha2_ = 0.2, alpha3_ = 0.001, k_base_ = 0;
    int at_count_ = 0, used_section_ = 1, tension_column_ = 0, crack_mode_ = 0;
    bool solver_axial_ = false, calculated_ = false, confirmed_ = false, showing_ = false;
};

}  // namespace mw::secdlg
