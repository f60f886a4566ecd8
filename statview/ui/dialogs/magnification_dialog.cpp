// statview/ui/dialogs/magnification_dialog.cpp, namespace statview
#include "statview/ui/dialogs/magnification_dialog.h"

namespace statview {

// Overwrites a default-constructed record field by field, so a member not assigned here keeps what
// default construction leaves in it; Cdig_mag can take the result as its start.
appkit::MagnificationValues initial_magnifications()
{
    appkit::MagnificationValues v;
    v.acceleration = v.velocity = v.displacement = v.mode = 1.0f;
    v.arrow = v.moment = v.shear = 1.0f;
    v.stress = 1.0f;
    v.strain = 0.0f;
    v.circle = 0.0f;
    v.redraw_interval_ms = 0;
    v.steps_per_frame = 1;
    return v;
}

}  // namespace statview
