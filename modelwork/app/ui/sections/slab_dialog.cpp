// modelwork/app/ui/sections/slab_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/slab_dialog.h"

#include <string>

#include "modelwork/app/ui/sections/registration_fields.h"
#include "modelwork/sections/floor_elements.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

using namespace registration_fields;


CDlgSlab::CDlgSlab(bool shear, int number, const FloorPanel& panel, const std::string& label_text)
    : ui::Dialog(shear ? 336 : 335, shear ? "床せん断要素置換モデル" : "床ブレース置換モデル"), shear_(shear), panel_(panel),
      label_(label_text)
{
    edit(1055, "NO.", 6, true);
    next_row();
    edit(1077, shear ? "符号 SS" : "符号 S", 8);
    next_row();
    span_next(0);
    label("符号は必ず入力して下さい。", 1125);
    next_row();
    edit(1098, "スラブ厚 t (cm)", 10);
    next_row();
    edit(1658, "Lx(cm)", 10);
    next_row();
    edit(1100, "Ly(cm)", 10);
    next_row();
    edit(1101, "せん断剛性低下率", 10);
    next_row();
    edit(1659, "形状係数", 10);
    next_row();
    edit(1131, "開口による低減率", 10);
    next_row();
    ok_cancel();
    show_control(1125, false);
    set_text(1055, std::to_string(number));
    // The exchange is bound to the members themselves, so values typed by the user reach panel_
    // and label_ even when on_ok then refuses them.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1077, label_);
        ui::ddx_real(dx, 1098, panel_.thickness);
        ui::ddx_real(dx, 1658, panel_.lx);
        ui::ddx_real(dx, 1100, panel_.ly);
        ui::ddx_real(dx, 1101, panel_.reduction);
        ui::ddx_real(dx, 1659, panel_.shape);
        ui::ddx_real(dx, 1131, panel_.opening);
    });
}

void CDlgSlab::on_ok()
{
    if (!update_data(true)) return;
    // The label with its prefix fills the element's 8 characters.
    label_ = limited(label_, shear_ ? 6 : 7);
    // Cleared on each attempt, so a field corrected since the last OK no longer holds the dialog
    // open.
    failed_ = 0;
    if (label_.empty()) {
        show_control(1125, true);
        failed_ = 1077;
    } else {
        // Indexed by the result of check_floor_panel, where 0 means the panel passed; the order
        // must follow that function's codes. A result of 3, for example, puts the focus on 1098,
        // the thickness. The panel is checked only once a label is present.
        static const int fields[] = {0, 1658, 1100, 1098, 1131, 1659, 1101};
        failed_ = fields[check_floor_panel(panel_)];
    }
    if (failed_ != 0) {
        focus(*this, failed_);
        return;
    }
    end(ui::IDOK);
}

// Call after an accepted OK, since only on_ok shortens the label and checks the panel. Section
// indices are zero-based, so e04 is section[3]. Of section[0] and section[2], the one not written
// keeps the caller's value.
void CDlgSlab::fill(ElementRecord& e) const
{
    put_text(e.name, (shear_ ? "SS" : "S") + label_);
    e.section[3] = 0;
    e.section[12] = panel_.thickness;
    if (shear_) e.section[0] = floor_shear_value(panel_);
    else e.section[2] = floor_brace_area(panel_);
}

}  // namespace mw::secdlg
