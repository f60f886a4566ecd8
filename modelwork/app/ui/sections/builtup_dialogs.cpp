// modelwork/app/ui/sections/builtup_dialogs.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/builtup_dialogs.h"

#include "platform/ui/asker.h"

namespace mw::secdlg {

BuiltUpSection::BuiltUpSection(int resource, const char* caption, int shape, const SteelDimensions& dims)
    : ui::Dialog(resource, caption), dims_(dims)
{
    const bool pipe = shape == 0, rectangle = shape == 3;
    edit(1601, pipe ? "R (cm)" : "H (cm)", 8);
    if (!pipe) edit(1602, "B (cm)", 8);
    next_row();
    if (!rectangle) edit(1603, pipe ? "t (cm)" : "tw (cm)", 8);
    if (!pipe && !rectangle) edit(1604, "tf (cm)", 8);
    next_row();
    ok_cancel();
    set_exchange([this, pipe, rectangle](ui::DataExchange& dx) {
        ui::ddx_real(dx, 1601, dims_.h);
        if (!pipe) ui::ddx_real(dx, 1602, dims_.b);
        if (!rectangle) ui::ddx_real(dx, 1603, dims_.tw);
        if (!pipe && !rectangle) ui::ddx_real(dx, 1604, dims_.tf);
    });
}

void BuiltUpSection::on_ok()
{
    if (!update_data(true)) return;
    confirmed = 1;
    end(ui::IDOK);
}

}  // namespace mw::secdlg
