// dynview/ui/dialogs/spectrum_dialog.h, namespace dynview
// CDIG_FOUR, dialog 150: the block of a graph's curve that the Fourier
// spectrum window transforms, the spectral window that smooths it, the
// axis it is shown on, and which of a member-stress history's four curves
// it analyses. The curve's step and length are shown, not edited.
#pragma once

#include "platform/ui/dialog.h"

namespace dynview {

enum SpectrumDialogControl : int {
    IDC_BAND = 1007,
    IDC_STEP_SHOWN = 1008,
    IDC_START_TIME = 1005,
    IDC_RANGE = 1006,
    IDC_TOTAL_STEPS = 1009,
    IDC_WINDOW_KIND = 1011,   // 1011, 1001, 1013, 1014
    IDC_AXIS_KIND = 1015,     // 1015, 1016
    IDC_MAX_FREQUENCY = 1018,
    IDC_STRESS_CURVE = 1113,  // 1113 .. 1116
};

struct SpectrumSettings {
    float band = 1.0f;
    float dt = 0.005f;
    float start_time = 0.0f;
    int range = 1024;
    int total_steps = 1024;
    int window_kind = 1;
    int axis_kind = 0;
    float max_frequency = 0.0f;
    int stress_curve = 0;
};

class CDIG_FOUR : public ui::Dialog {
public:
    CDIG_FOUR();
    SpectrumSettings settings;

private:
    bool on_init() override;
};

}  // namespace dynview
