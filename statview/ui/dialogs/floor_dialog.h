// statview/ui/dialogs/floor_dialog.h, namespace statview
// CDIG_floor, dialog 157: the storeys, grid line, shear
// direction, member kinds and vertical axis of the story shear graph, in
// the static presenter's form of the dynamic presenter's dialog; storeys
// and grid line lie in 0..100. Its texts are the user interface's
// language, as the other dialogs' are.
#pragma once

#include "presenter/ui/dialogs/wave_dialogs.h"

namespace statview {

class CDIG_floor : public dynview::CDIG_floor {
public:
    CDIG_floor() : dynview::CDIG_floor(dynview::static_floor_form()) {}
};

}  // namespace statview
