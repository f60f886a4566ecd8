// appkit/ui/dialogs/node_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/node_dialog.h"

#include "platform/ui/commands.h"

namespace appkit {

NodeDialog::NodeDialog() : ui::Dialog(132, ui::pick("波形描画する節点番号の選択", "Select node number for waves"))
{
    label(ui::pick("節点番号", "Node number"));
    edit(1005, {}, 8);
    next_row();
    begin_group(ui::pick("波形の種類", "Kind of wave"));
    radio(1074, ui::pick("変位", "Displacement"), true);
    end_group();
    next_row();
    begin_group(ui::pick("方向", "Direction"));
    radio(1006, ui::pick("X方向", "X direction"), true);
    radio(1001, ui::pick("Y方向", "Y direction"));
    radio(1007, ui::pick("Z方向", "Z direction"));
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1005, node_);
        ui::ddx_radio(dx, 1074, value_kind_);
        ui::ddx_radio(dx, 1006, direction_);
    });
}

}  // namespace appkit
