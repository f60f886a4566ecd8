// appkit/ui/dialogs/node_dialog.h, namespace appkit
// Dialog 132: the node, direction and value kind of a node wave window.
// The solvers' form offers the displacement as its one value kind; the
// static presenter's form names the direction's displacement in each radio
// button, has no value-kind group and accepts nodes 1 to 100000 only.
#pragma once

#include "platform/ui/dialog.h"

namespace appkit {

struct NodeChoice {
    int node = 1;
    int direction = 3;    // 1 X, 2 Y, 3 Z
    int value_kind = 0;   // 0 displacement, the only kind offered
};

// The texts and checks that set one program's form of dialog 132 apart.
struct NodeDialogForm {
    const char* caption_japanese = "波形描画する節点番号の選択";
    const char* caption_english = "Select node number for waves";
    const char* directions_japanese[3] = {"X方向", "Y方向", "Z方向"};
    const char* directions_english[3] = {"X direction", "Y direction", "Z direction"};
    bool value_kinds = true;   // the "Kind of wave" group
    int max_node = 0;          // above 0: OK refuses nodes outside 1..max_node
};

class NodeDialog : public ui::Dialog {
public:
    explicit NodeDialog(const NodeDialogForm& form = {});
    NodeChoice choice() const { return {node_, direction_ + 1, value_kind_}; }
    // The node the dialog shows when it opens next.
    void set_node(int node) { node_ = node; }
    // The direction it shows when it opens next: 1 X, 2 Y, 3 Z.
    void set_direction(int direction) { direction_ = direction - 1; }

private:
    int node_ = 1;
    int value_kind_ = 0;
    int direction_ = 2;   // radio index: Z
};

}  // namespace appkit
