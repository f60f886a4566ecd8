// appkit/ui/dialogs/node_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/node_dialog.h"

#include "platform/ui/commands.h"

namespace appkit {

// Builds the node and direction form from the caller's texts and, when it closes with OK, leaves
// the entries in members that choice() returns with the direction counted from 1.
NodeDialog::NodeDialog(const NodeDialogForm& form)
    : ui::Dialog(132, ui::pick(form.caption_japanese, form.caption_english))
{
    label(ui::pick("節点番号", "Node number"));
    edit(1005, {}, 8);
    next_row();
    if (form.value_kinds) {
        begin_group(ui::pick("波形の種類", "Kind of wave"));
        radio(1074, ui::pick("変位", "Displacement"), true);
        end_group();
        next_row();
    }
    begin_group(ui::pick("方向", "Direction"));
    // The button ids are not in sequence, so the index follows the order of creation: the third
    // button gives 2, and choice() returns 3 for Z.
    radio(1006, ui::pick(form.directions_japanese[0], form.directions_english[0]), true);
    radio(1001, ui::pick(form.directions_japanese[1], form.directions_english[1]));
    radio(1007, ui::pick(form.directions_japanese[2], form.directions_english[2]));
    end_group();
    next_row();
    ok_cancel();
    const bool kinds = form.value_kinds;
    const int max_node = form.max_node;
    set_exchange([this, kinds, max_node](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1005, node_);
        // The check needs node_ already filled by the line above. A max_node of 0 leaves the node
        // unchecked.
        if (max_node > 0) ui::ddv_range(dx, node_, 1, max_node);
        if (kinds) ui::ddx_radio(dx, 1074, value_kind_);
        ui::ddx_radio(dx, 1006, direction_);
    });
}

}  // namespace appkit
