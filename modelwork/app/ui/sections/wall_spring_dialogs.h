// modelwork/app/ui/sections/wall_spring_dialogs.h, namespace mw::secdlg
// The springs of a shear wall in an arbitrary-type member model, each set
// in a dialog of its own from the wall last applied on the RC shear-wall
// page and the chosen materials: the axial spring (300 `CDlgROJiku`).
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
// Young's modulus and yield strength.
struct WallMaterials {
    float concrete_ec = 0, concrete_compressive = 0, main_bar_es = 0, main_bar_yield = 0;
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

}  // namespace mw::secdlg
