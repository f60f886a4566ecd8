// dynview/ui/dialogs/presentation_dialog.h, namespace dynview
// CDlg_Pstruct, dialog 135 "Properties of structure presentation": what a
// structure window's time response shows and so which results it needs
// (the response, the displacement direction, plastic hinges, arrows and
// mass marks). Values in and out as one ResultChoices.
#pragma once

#include "dynview/shell/result_loading.h"
#include "platform/ui/dialog.h"

namespace dynview {

// Radio groups of dialog 135, by their first button.
enum PresentationControl : int {
    IDC_RESPONSE = 1072,
    IDC_DIRECTION = 1010,
    IDC_HINGES = 1012,
    IDC_ARROWS = 1108,
    IDC_MASS = 1057,
};

class CDlg_Pstruct : public ui::Dialog {
public:
    CDlg_Pstruct();
    // The window's choices in; after OK the chosen ones.
    ResultChoices choices;
    int displacement_direction = 0;
};

}  // namespace dynview
