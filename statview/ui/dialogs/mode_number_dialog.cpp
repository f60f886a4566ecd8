// statview/ui/dialogs/mode_number_dialog.cpp, namespace statview
#include "statview/ui/dialogs/mode_number_dialog.h"

#include "platform/ui/commands.h"

namespace statview {

// Builds a one-number form whose exchange moves the edit's number first and checks it second, so 1
// and 100 pass while 0 and 101 are refused.
CCprop::CCprop() : ui::Dialog(130, ui::pick("モード選択", "Dialog for mode window"))
{
    edit(IDC_MODE_NUMBER, ui::pick("モード番号", "Mode number"), 6);
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_MODE_NUMBER, mode_number);
        ui::ddv_range(dx, mode_number, 1, 100);
    });
}

}  // namespace statview
