// dynsolve/app/ui/dialogs/magnification_dialog.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/magnification_dialog.h"

#include <cstring>

#include "platform/ui/commands.h"

namespace dyn::app {

// Edits the display magnifications and the redraw interval, held in v_ and filled from the start
// values. The constructor lays out the fields and registers one exchange that carries them both
// ways between form and v_.
MagnificationDialog::MagnificationDialog(const MagnificationValues& start)
    : ui::Dialog(145, ui::pick("倍率のﾌﾟﾛﾊﾟﾃｨ", "Magnification of displacements")), v_(start)
{
    edit(1103, "矢印", 8);
    edit(1104, "ﾓｰﾒﾝﾄ", 8);
    edit(1105, "せん断力", 8);
    next_row();
    edit(1049, "加速度", 8);
    edit(1045, "速度", 8);
    edit(1046, "変位", 8);
    next_row();
    edit(1047, "ﾓｰﾄﾞ", 8);
    edit(1050, "ｸﾞﾗﾌの円", 8);
    next_row();
    edit(1107, "歪", 8);
    edit(1106, "応力", 8);
    next_row();
    edit(1048, {}, 8);
    label("millisec.   再描画の間隔");
    next_row();
    ok_cancel();
    // The Japanese form shows the redraw interval without letting it change.
    if (std::strcmp(ui::pick("ja", "en"), "ja") == 0) enable(1048, false);
    // Fields and members are paired by id alone, and the order here differs from the layout: 1105
    // is laid out third but exchanged eighth. A changed id must be changed in both places.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_real(dx, 1103, v_.arrow);
        ui::ddx_real(dx, 1104, v_.moment);
        ui::ddx_real(dx, 1049, v_.acceleration);
        ui::ddx_real(dx, 1045, v_.velocity);
        ui::ddx_real(dx, 1046, v_.displacement);
        ui::ddx_real(dx, 1047, v_.mode);
        ui::ddx_real(dx, 1050, v_.circle);
        ui::ddx_real(dx, 1105, v_.shear);
        ui::ddx_real(dx, 1107, v_.strain);
        ui::ddx_real(dx, 1106, v_.stress);
        // The one whole number among the fields, in milliseconds.
        ui::ddx_int(dx, 1048, v_.redraw_interval_ms);
    });
}

}  // namespace dyn::app
