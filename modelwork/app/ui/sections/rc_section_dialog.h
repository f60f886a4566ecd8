// modelwork/app/ui/sections/rc_section_dialog.h, namespace mw::secdlg
// The RC section of an element: dialog 184 (`CDlgRC`, "鉄筋ｺﾝｸﾘｰﾄの材料・断面設定")
// takes the use (beam or column), the shape (rectangle or circle), the
// dimensions, bar sizes and counts, covers, hoops, the concrete of the
// fibres and a shear-wall stiffening of Iy, and on OK stages the element's
// values and, for a model with special sections, its fibre section
// (rc_section_staging). The grades are the material dialog's. The
// concrete curve dialog 250 (`CDlgRireki`, "履歴設定") shows and edits the
// confined and unconfined curves.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/sections/concrete_curve.h"
#include "modelwork/sections/rc_section_records.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::secdlg {

// CDlgRireki (250 "履歴設定"): the confined and unconfined curves, each
// with its nine values (AK1..AK4, Q1..Q5, read-only) and its ratios and
// strains; "DB値" keeps the values given, "入力" lets the ratios and strains
// be typed and "データセット" recompute the curve (compute_concrete_curve).
// Mode 0 shows both concretes, 1 the confined only, 2 the unconfined only.
// OK takes the values shown and sets `set_by_user`.
class CDlgRireki : public ui::Dialog {
public:
    CDlgRireki(int mode, const ConcreteModelParams& confined, const ConcreteModelParams& unconfined);
    void on_ok() override;
    const ConcreteModelParams& confined() const { return sets_[0]; }
    const ConcreteModelParams& unconfined() const { return sets_[1]; }
    bool set_by_user() const { return set_by_user_; }

private:
    void show_values(int which);
    void recompute();
    int mode_;
    ConcreteModelParams sets_[2];
    ConcreteCurve curves_[2];
    bool set_by_user_ = false;
};

// The bars of a rectangle as its bar grid holds them: per face (top,
// bottom, left, right) the layer-1 main and secondary and the layer-2 main
// bars and the distance to the bars' centroid.
struct BarGrid {
    std::array<int, 4> main1{}, secondary1{}, main2{};
    std::array<float, 4> cover{6, 6, 6, 6};
};
// Headers "上", "下", "左", "右" and rows "1段目(主筋)", "1段目(副筋)",
// "2段目(主筋)", "鉄筋重心まで", counts 0 and distances 6.
void build_bar_grid(ui::Grid g);
// Reads the counts; a distance of 0 keeps the one before.
void read_bar_grid(const ui::Grid& g, BarGrid& bars);
// Bars at the top and the bottom stand at the corners of the side faces:
// sides with fewer than two get two.
void corner_bars(ui::Grid g);
// Every fault of the bars at once, each named once, in the order the
// dialogs show them; empty when there is none.
std::string bar_faults(const BarGrid& bars, bool main_size, bool secondary_size, bool shear_size);

// The chosen material's bar grade k (0 main, 1 secondary, 2 shear), the
// names of its bar sizes and the area of size `choice` (0 for none).
RcBarGrade rebar_of(const MaterialCatalogue& c, const MaterialChoice& m, int k);
std::vector<std::string> bar_names(const MaterialCatalogue& c, const MaterialChoice& m, int k);
float bar_area_of(const MaterialCatalogue& c, const MaterialChoice& m, int k, int choice);
// The chosen concrete for the staging: the table's curve (with its fixed
// strains) unless `unconfined` is given by hand.
RcConcreteGrade concrete_of(const MaterialCatalogue& c, const MaterialChoice& m, const ConcreteModelParams* unconfined);
// The confined core of the chosen concrete and hoops (CalcConcreteModel);
// false without grades or when the model refuses the inputs.
bool confine_core(const MaterialCatalogue& c, const MaterialChoice& m, ConfinementInput in, ConcreteModelParams& out);

// The element the section is for: its model, the number shown, and where
// its section and records go.
struct RcTarget {
    int model = 0;
    int number = 0;
    int section_count = 0, param_count = 0, part_count = 0;
};

// CDlgRC (184). Controls: 1055 "No.", 1077 the label with the letter 1300
// "G" or 1301 "C" before it (1125 "符号は必ず入力してください" until OK finds
// it empty); use 1224 "はり", 1225 "柱"; shape 1230 "矩形", 1231 "円形", 1232
// "T型" (never enabled); bar sizes 1240 "主筋", 1241 "副筋", 1242
// "せん断補強筋"; 1260 "幅"/"半径" (labels 1262, 1263) and 1261 "せい"; the
// concrete 1270..1272 with "履歴設定" 1273; hoop types 1280..1284 "タイプ1".."タイプ5" and
// the pitch 1285; the bar grid 1290 ("上", "下", "左", "右" by "1段目(主筋)",
// "1段目(副筋)", "2段目(主筋)", "鉄筋重心まで") or for a circle 1291 (one
// column); "耐震壁付き" 1295 with "Iyの倍率" 1296.
class CDlgRC : public ui::Dialog {
public:
    CDlgRC(ui::Asker& asker, const MaterialCatalogue& catalogue, const MaterialChoice& material,
           const RcDialogState& state, const RcTarget& target, bool preset);
    void on_ok() override;
    // The values staged at OK.
    const RcStaging& staging() const { return staging_; }
    const RcDialogState& state() const { return state_; }

    // Handlers, as the controls run them.
    void OnBeam();
    void OnColumn();
    void OnRectangle();
    void OnCircle();
    void OnShearType(int k);
    void OnConcreteMode(int mode);
    void OnBarGridEdited(int row, int col);
    void OnShearWall();
    void OnHysteresis();

private:
    bool read_controls();
    void read_bar_counts();
    RcStagingInput staging_input() const;
    bool confine(ConcreteModelParams& out) const;
    float bar_area(int list) const;
    bool circle() const { return shape_ == 0; }

    ui::Asker& asker_;
    const MaterialCatalogue& catalogue_;
    const MaterialChoice& material_;
    RcDialogState state_;
    RcTarget target_;
    RcStaging staging_;
    int shape_ = 2;               // 0 circle, 2 rectangle
    int mode_ = 2;
    int shear_type_ = 1;
    int bar_choice_[3] = {-1, -1, -1};
    BarGrid bars_;
    int circle_counts_[3] = {};
    float circle_cover_ = 6;
    bool shear_wall_ = false;
    bool editing_grid_ = false;
};

// The label a section change hands the dialog: its letter gives the use
// ("G" beam, else column), the rest the label, up to 8 characters.
void set_label(RcDialogState& state, const std::string& label);

}  // namespace mw::secdlg
