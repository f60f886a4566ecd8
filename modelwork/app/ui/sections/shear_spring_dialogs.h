// modelwork/app/ui/sections/shear_spring_dialogs.h, namespace mw::secdlg
// The shear spring of a shear wall (302 `CDlgROSendan`), with its cracking
// strength (333 `CDlgROSendanQc`) and its hysteresis parameters (332
// `CDlgROSendanRireki`, which the RC shear spring strength dialog opens
// too).
#pragma once

#include "modelwork/app/ui/sections/wall_spring_dialogs.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// What the shear spring needs of the wall beside its block: the
// horizontal bars (count, area of one bar, pitch, arrangement 0 single, 1
// staggered, 2 double) and the transformed areas of the applied shape and
// of the other one.
struct WallShearBars {
    int count = 0, arrangement = 0;
    float area = 0, pitch = 0;
    float equivalent_area_own = 0, equivalent_area_other = 0;
};

// The skeleton of a shear spring as its dialogs hand it over.
struct ShearSkeleton {
    double k1 = 0, k2 = 0, k3 = 0, qc = 0, qy = 0, qu = 0;
    double alpha2 = 0.1, alpha3 = -0.05, beta1 = 0.5, beta3 = 0.3;
    double qy_axial = 0, qc_axial = 0;   // Qy', Qc' for the solver
};

// The values the hysteresis parameter dialog (332) hands back into its
// owner's skeleton: stiffnesses, strengths and coefficients; the solver's
// Qy' and Qc' stay the owner's.
void take_hysteresis_values(ShearSkeleton& to, const ShearSkeleton& from);

// CDlgROSendanRireki (332 "せん断ばね履歴パラメータ設定"): the skeleton from
// its coefficients ("係数から算定") or, "最大せん断変形角から算定", K_2 from the
// maximum shear angle γ: K_2 = (Qy - Qc) / (γ h - Qc / K_1). The wall
// height is the owner's override when it gives one.
class CDlgROSendanRireki : public ui::Dialog {
public:
    CDlgROSendanRireki(const ShearSkeleton& s, double wall_height, int section_shape);
    void on_ok() override;
    const ShearSkeleton& skeleton() const { return s_; }
    double gamma() const { return gamma_; }

private:
    void read_fields();
    void show_fields(int except = 0);
    ShearSkeleton s_;
    double h_, gamma_ = 0.004;
    int method_ = 0;
    bool showing_ = false;
};

// CDlgROSendanQc (333 "ひび割れせん断耐力式"): mode 0 or 2 works the
// cracking strength from the concrete, τc = (0.043 pg + 0.051) Fc, Qc =
// τc Aw; mode 1 takes Qc = β1 Qy. OK switches between the two routes
// (0, 2 -> 1; 1 -> 2).
class CDlgROSendanQc : public ui::Dialog {
public:
    CDlgROSendanQc(const WallSectionBlock& wall, double fc, double qy, int mode);
    void on_ok() override;
    double qc() const { return qc_; }
    double beta1() const { return beta1_; }
    int mode() const { return mode_; }

private:
    void read_fields();
    void show_fields(int except = 0);
    void recompute(bool from_tau);
    WallSectionBlock wall_;
    double fc_, qy_, aw_ = 0, at_ = 0, pg_ = 0, tau_ = 0, qc_ = 0, beta1_ = 0.5;
    int mode_;
    bool showing_ = false;
};

// CDlgROSendan (302 "耐震壁　せん断ばねの設定"): the wall's ultimate shear
// strength Qy (wall_shear_strength) with its coefficient (1007 0.068, 1008
// 0.053) and formula set, the strength section "I 型断面" / "矩形断面", the
// shear span ratio bounded to 1..3 unless "制限解除", the axial force from
// the concrete or the transformed area, the shear stiffness of the wall
// part or the whole I section; "計算" checks the inputs and computes K_1 =
// G A / (1.2 h), K_2, K_3, Qc, Qy, Qu; "ソルバーで軸力考慮" hands the
// coefficients β1, β3 and Qy' instead. OK needs a calculation and every
// value.
class CDlgROSendan : public ui::Dialog {
public:
    CDlgROSendan(ui::Asker& asker, const WallSectionBlock& wall, const WallShearBars& bars, const WallMaterials& m);
    bool on_init() override;
    void on_ok() override;
    bool confirmed() const { return confirmed_; }
    bool solver_axial() const { return solver_axial_; }
    const ShearSkeleton& skeleton() const { return s_; }

private:
    void read_fields();
    void show_fields(int except = 0);
    void strength_section(int shape);
    void bound_span(bool recompute);
    void axial_from_stress();
    double axial_area() const;
    void solver_controls();
    void OnCalculate();
    void OnCrackingStrength();
    void OnHysteresisDetail();
    ui::Asker& asker_;
    WallSectionBlock wall_;
    WallShearBars bars_;
    WallMaterials m_;
    ShearSkeleton s_;
    double fc_ = 0, aw_ = 0, x_ = 0, sigma_wh_ = 0, sigma0_ = 0, length_ = 0, d_ = 0, j_ = 0, be_ = 0;
    double m_qd_ = 0, pte_ = 0, pwh_ = 0, n_ = 0;
    int coefficient_ = 1, formula_set_ = 1, axial_basis_ = 0, span_basis_ = 0, strength_section_ = 0,
        stiffness_section_ = 0, qc_mode_ = 0, k2_mode_ = 0;
    bool released_ = false, solver_axial_ = false, calculated_ = false, confirmed_ = false, showing_ = false;
};

}  // namespace mw::secdlg
