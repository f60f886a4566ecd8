// dynsolve/app/ui/dialogs/node_dialog.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/node_dialog.h"

#include "platform/ui/commands.h"

namespace dyn::app {

// Asks for the node and direction whose wave is to be drawn. The exchange carries the node number
// as typed and each radio group as an index: direction_ is 0, 1 or 2 for X, Y or Z.
NodeDialog::NodeDialog() : ui::Dialog(132, ui::pick("波形描画する節点番号の選択", "Select node number for waves"))
{
    label(ui::pick("節点番号", "Node number"));
    edit(1005, {}, 8);
    next_row();
    begin_group({});
    radio(1074, "変位", true);
    end_group();
    next_row();
    begin_group({});
    radio(1006, "X方向", true);
    radio(1001, "Y方向");
    radio(1007, "Z方向");
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1005, node_);
        ui::ddx_radio(dx, 1074, value_kind_);
        ui::ddx_radio(dx, 1006, direction_);
    });
}

}  // namespace dyn::app
