// statview/ui/dialogs/node_number_dialog.h, namespace statview
// CNodedis, dialog 132 "Select of node number for waves": the node and the
// direction of a load-displacement graph. The view keeps one, so that it
// opens with the last node unless the node memory presets it.
#pragma once

#include "appkit/ui/dialogs/node_dialog.h"

namespace statview {

class CNodedis : public appkit::NodeDialog {
public:
    CNodedis();
    int node_number() const { return choice().node; }
    // 0 X, 1 Y, 2 Z.
    int direction() const { return choice().direction - 1; }
};

}  // namespace statview
