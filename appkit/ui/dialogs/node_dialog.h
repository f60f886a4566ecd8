// appkit/ui/dialogs/node_dialog.h, namespace appkit
// Dialog 132: the node, direction and value kind of a node wave window.
#pragma once

#include "platform/ui/dialog.h"

namespace appkit {

struct NodeChoice {
    int node = 1;
    int direction = 3;    // 1 X, 2 Y, 3 Z
    int value_kind = 0;   // 0 displacement, the only kind offered
};

class NodeDialog : public ui::Dialog {
public:
    NodeDialog();
    NodeChoice choice() const { return {node_, direction_ + 1, value_kind_}; }

private:
    int node_ = 1;
    int value_kind_ = 0;
    int direction_ = 2;   // radio index: Z
};

}  // namespace appkit
