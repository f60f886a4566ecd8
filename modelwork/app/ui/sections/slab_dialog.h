// modelwork/app/ui/sections/slab_dialog.h, namespace mw::secdlg
#pragma once

#include <string>

#include "modelwork/sections/floor_elements.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace mw::secdlg {

// CDlgSlab (335 "床ブレース置換モデル") and CDlgSlabS (336 "床せん断要素置換モデル"):
// the label (1077), t (1098), Lx (1658), Ly (1100), beta (1101), kappa
// (1659), rho (1131). OK keeps the dialog open with the focus on the first
// field that fails (a missing label also shows the hint 1125), else fills
// the element's label, e04 = 0, e13 = t and e03 (brace area) or e01 (shear
// value) before the moduli.
class CDlgSlab : public ui::Dialog {
public:
    CDlgSlab(bool shear, int number, const FloorPanel& panel, const std::string& label_text);
    void on_ok() override;
    const FloorPanel& panel() const { return panel_; }
    const std::string& label_text() const { return label_; }
    int failed_field() const { return failed_; }   // the control that failed last, 0 none
    void fill(ElementRecord& e) const;

private:
    bool shear_;
    FloorPanel panel_;
    std::string label_;
    int failed_ = 0;
};

}  // namespace mw::secdlg
