// modelwork/app/ui/sections/src_section_dialog.h, namespace mw::secdlg
// The SRC section of an element: dialog 192 (`CDlgSRC`,
// "鉄骨鉄筋コンクリートの材料・断面設定") takes a B x D concrete rectangle with
// its bars and hoops like the RC dialog, and the encased steel: a rolled
// pipe or H (one, or two in patterns 3 to 7) of the catalogue with its
// place. On OK it stages the element's values and, for a model with
// special sections, the fibre section of type 6 (src_section_staging).
// The steel's values are the catalogue's (area, torsion constant, second
// moments, plastic moduli and shear areas of the size) or, as the user
// chooses, those its plates give.
#pragma once

#include <string>

#include "modelwork/app/ui/sections/rc_section_dialog.h"

namespace mw::secdlg {

// CDlgSRC (192). Controls: 1200 "No.", 1210 the label with 1219 "G" / 1220
// "C" (1221 the hint), use 1201 "はり" / 1202 "柱", 1199 "幅", 1198 "せい",
// bar sizes 1211..1213, the bar grid 1197, the steel shape 1214 ("鋼管",
// "角形鋼管", "Ｈ形鋼"), the x-direction size 1216 and the y-direction H
// 1224, the value source 1222 "DB値を採用" / 1223
// "内部計算値を採用", patterns 1203..1209, the steel's place grid 1217 (ex,
// cx, ey, cy), the concrete 1385..1387 with "履歴設定" 1014, hoop types
// 1365..1368 and the pitch 1364.
class CDlgSRC : public ui::Dialog {
public:
    CDlgSRC(ui::Asker& asker, const MaterialCatalogue& catalogue, const MaterialChoice& material,
            const RcDialogState& state, const RcTarget& target);
    void on_ok() override;
    const RcStaging& staging() const { return staging_; }
    const RcDialogState& state() const { return state_; }
    void OnShapeChange();
    void OnPattern(int pattern);
    void OnConcreteMode(int mode);
    void OnHysteresis();

private:
    const std::vector<SteelSize>& sizes() const;
    bool read_controls();
    ui::Asker& asker_;
    const MaterialCatalogue& catalogue_;
    const MaterialChoice& material_;
    RcDialogState state_;
    RcTarget target_;
    RcStaging staging_;
    BarGrid bars_;
    int shape_ = 2, listed_shape_ = -1;   // 0 pipe, 1 box, 2 H; the shape the size list shows
    int pattern_ = 0, mode_ = 0, shear_type_ = 0;
    int value_source_ = 0;   // 0 the catalogue's values, 1 the plates'
    int bar_choice_[3] = {-1, -1, -1};
    bool editing_grid_ = false;
};

}  // namespace mw::secdlg
