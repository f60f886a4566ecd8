// appkit/ui/dialogs/magnification_dialog.h, namespace appkit
// Dialog 145: the program's magnifications of accelerations, velocities,
// displacements and modes, the window's own for arrows, diagrams, circles
// and sections, and the redraw interval.
#pragma once

#include "platform/ui/dialog.h"

namespace appkit {

struct MagnificationValues {
    float arrow = 0, moment = 0, acceleration = 0, velocity = 0, displacement = 0, mode = 0, circle = 0,
          shear = 0, strain = 0, stress = 0;
    int redraw_interval_ms = 0;
};

class MagnificationDialog : public ui::Dialog {
public:
    explicit MagnificationDialog(const MagnificationValues& start);
    const MagnificationValues& values() const { return v_; }

private:
    MagnificationValues v_;
};

}  // namespace appkit
