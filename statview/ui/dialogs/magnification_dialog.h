// statview/ui/dialogs/magnification_dialog.h, namespace statview
// Cdig_mag, dialog 145: the magnifications of displacements and buckling
// modes, of the window's arrows, diagrams and sections, the redraw interval
// and the load steps per frame, in the static presenter's form of the
// kit's dialog.
#pragma once

#include "appkit/ui/dialogs/magnification_dialog.h"

namespace statview {

// The values the view starts with: every magnification 1 but the graph
// circle and the section strain (0), no redraw interval, one step a frame.
appkit::MagnificationValues initial_magnifications();

class Cdig_mag : public appkit::MagnificationDialog {
public:
    explicit Cdig_mag(const appkit::MagnificationValues& start)
        : appkit::MagnificationDialog(start, appkit::StepMagnificationForm{})
    {
    }
};

}  // namespace statview
