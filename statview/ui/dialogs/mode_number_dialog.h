// statview/ui/dialogs/mode_number_dialog.h, namespace statview
// CCprop, dialog 130: which buckling mode a mode window shows, 1 to 100.
#pragma once

#include "platform/ui/dialog.h"

namespace statview {

inline constexpr int IDC_MODE_NUMBER = 1004;

class CCprop : public ui::Dialog {
public:
    CCprop();
    int mode_number = 1;
};

}  // namespace statview
