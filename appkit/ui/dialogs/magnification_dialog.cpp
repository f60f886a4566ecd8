// appkit/ui/dialogs/magnification_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/magnification_dialog.h"

#include <cstring>

#include "platform/ui/commands.h"

namespace appkit {

MagnificationDialog::MagnificationDialog(const MagnificationValues& start)
    : ui::Dialog(145, ui::pick("倍率のﾌﾟﾛﾊﾟﾃｨ", "Magnification of displacements")), v_(start)
{
    edit(1103, ui::pick("矢印", "Arrow"), 8);
    edit(1104, ui::pick("ﾓｰﾒﾝﾄ", "Moment"), 8);
    edit(1105, ui::pick("せん断力", "Shear force"), 8);
    next_row();
    edit(1049, ui::pick("加速度", "Acceleration"), 8);
    edit(1045, ui::pick("速度", "Velocity"), 8);
    edit(1046, ui::pick("変位", "Displacement"), 8);
    next_row();
    edit(1047, ui::pick("ﾓｰﾄﾞ", "Mode"), 8);
    edit(1050, ui::pick("ｸﾞﾗﾌの円", "Circle of graph"), 8);
    next_row();
    edit(1107, ui::pick("歪", "Strain"), 8);
    edit(1106, ui::pick("応力", "Stress"), 8);
    next_row();
    edit(1048, {}, 8);
    span_next(0);
    label(ui::pick("millisec.   再描画の間隔", "millisec.   Interval of redrawing"));
    next_row();
    ok_cancel();
    // The Japanese form shows the redraw interval without letting it change.
    if (std::strcmp(ui::pick("ja", "en"), "ja") == 0) enable(1048, false);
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
        ui::ddx_int(dx, 1048, v_.redraw_interval_ms);
    });
}

}  // namespace appkit
