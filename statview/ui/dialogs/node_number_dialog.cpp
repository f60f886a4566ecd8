// statview/ui/dialogs/node_number_dialog.cpp, namespace statview
#include "statview/ui/dialogs/node_number_dialog.h"

namespace statview {

namespace {

// Describes the node dialog in a record that CNodedis passes to the kit's base constructor, adding
// no controls itself. Both languages get the same English caption and direction texts, and
// max_node is set to 100000.
appkit::NodeDialogForm form()
{
    appkit::NodeDialogForm f;
    f.caption_japanese = f.caption_english = "Select of node number for waves";
    const char* const directions[3] = {"X direction displacement of node", "Y direction displacement of node",
                                       "Z direction displacement of node"};
    for (int k = 0; k < 3; ++k) f.directions_japanese[k] = f.directions_english[k] = directions[k];
    f.value_kinds = false;
    f.max_node = 100000;
    return f;
}

}  // namespace

CNodedis::CNodedis() : appkit::NodeDialog(form()) {}

}  // namespace statview
