// modelwork/app/ui/control/controller_set_dialog.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/controller_set_dialog.h"

#include "platform/ui/asker.h"

namespace mw::control_ui {

// The set is kept by reference and read again by the exchange and by on_ok, so it must outlive the
// dialog.
ControllerSetDialog::ControllerSetDialog(ui::Asker& asker, const ControllerSet& set, int element_number)
    : ui::Dialog(set.resource, set.caption), asker_(asker), set_(set), element_number_(element_number)
{
    edit(set.number_id, "No.", 5, true);
    edit(set.code_id, set.code_label, 10);
    next_row();
    span_next(0);
    label(set.hint);
    next_row();
    button(ui::IDOK, "OK");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, set_.number_id, element_number_);
        ui::ddx_text(dx, set_.code_id, code_);
    });
}

bool ControllerSetDialog::on_init()
{
    code_.clear();
    name_.clear();
    update_data(false);
    return true;
}

// Builds the name in a local and stores it only on status 0, so name() stays empty after a refusal
// or a cancel. A refused code leaves the dialog open with the focus back on its field. Status 1
// means that no code was entered; another nonzero status is reported as a code that is too long.
void ControllerSetDialog::on_ok()
{
    if (!update_data(true)) return;
    int status = 0;
    std::string name;
    CONTROLLER_ELEMENT_NAME(set_, code_, name, status);
    if (status != 0) {
        if (QWidget* w = control(set_.code_id)) w->setFocus();
        // The name holds 8 characters: a longer code is refused, not cut.
        asker_.message(status == 1 ? " !! 符号は必ず記入してください。" : " !! 符号は６文字以内にしてください。",
                       "VARDO", ui::MB_OK);
        return;
    }
    name_ = name;
    update_data(false);
    end(ui::IDOK);
}

}  // namespace mw::control_ui
