// modelwork/app/ui/sections/material_dialog.h, namespace mw::secdlg
#pragma once

#include "modelwork/app/ui/sections/material_catalogue.h"
#include "platform/ui/dialog.h"

namespace mw::secdlg {

// CDlgMate (189 "使用材料の設定"): material kind radios 1035..1039
// (aluminium disabled), steel grade 1003 (steel and SRC), concrete grade
// 1075 and the main, secondary and shear bar grades 1076, 1083, 1084 (RC
// and SRC), the wood species 1078 and grade 1343 (wood), model list 1079;
// "次へ" (1261) accepts. A model list without
// rows cannot be accepted, nor a truss model of another material than
// steel; the RC use 1664 "はり、柱" / 1665 "壁" (walls only for the
// arbitrary-type models, row 9) names the bars of a wall "鉄筋(縦筋)",
// "鉄筋(横筋)", "鉄筋(付帯柱主筋)". The arbitrary-type member model (row
// 9) is refused while the model has no such definitions
// (`any_model_count` below 0: no "Scom_M" file was read).
class CDlgMate : public ui::Dialog {
public:
    CDlgMate(const MaterialCatalogue& catalogue, const MaterialChoice& choice, int any_model_count = 0);
    const MaterialChoice& choice() const { return choice_; }
    void on_ok() override;

private:
    const MaterialCatalogue& catalogue_;
    MaterialChoice choice_;
    int any_model_count_ = 0;
    int kind_index_ = 0;
    void material_rule();
    void species_chosen();
    void bar_labels();
};

}  // namespace mw::secdlg
