// appkit/ui/dialogs/magnification_dialog.h, namespace appkit
// Dialog 145: the program's magnifications of accelerations, velocities,
// displacements and modes, the window's own for arrows, diagrams, circles
// and sections, and the redraw interval. A presenter that animates its
// results adds the animation speed: the steps per frame and the
// synchronised display, which computes interval and steps from a speed
// factor, a frame rate and the time step of the results. The static
// presenter's form numbers the window's magnifications one higher, has the
// steps per frame (Japanese form only) without the synchronised display,
// shows accelerations and velocities, which it has none of, disabled and
// calls its modes buckling modes.
#pragma once

#include "platform/ui/dialog.h"

namespace appkit {

struct MagnificationValues {
    float arrow = 0, moment = 0, acceleration = 0, velocity = 0, displacement = 0, mode = 0, circle = 0,
          shear = 0, strain = 0, stress = 0;
    int redraw_interval_ms = 0;
    int steps_per_frame = 1;
};

// The synchronised display of the animation speed: the dialog's own values.
struct SynchronisedSpeed {
    int on = 0;                      // 1285
    float speed_factor = 1.0f;       // 1287 "倍速表示"
    int frames_per_second = 25;      // 1286 "１秒間表示コマ数"
    float time_per_frame = 0.01f;    // 1291, the results' time step, read-only
};

// SynchronisedTiming  The timer interval and the steps per frame that show
// `speed_factor` times real time at `frames_per_second` frames of results
// `time_per_frame` seconds apart: d = speed / fps seconds a frame, the
// interval d x 1000 ms and d / time_per_frame steps, rounded. False (and
// nothing set) when any of the three is 0.
bool SynchronisedTiming(const SynchronisedSpeed& s, int& interval_ms, int& steps_per_frame);

// The edits of the window's magnifications and of the steps per frame.
struct MagnificationControls {
    int arrow = 1103, moment = 1104, shear = 1105, stress = 1106, strain = 1107;
    int steps_per_frame = 1253;
};

// The label of the mode magnification.
inline constexpr int IDC_MODE_LABEL = 1051;

// The static presenter's form.
struct StepMagnificationForm {
    MagnificationControls controls{1104, 1105, 1106, 1107, 1108, 1185};
};

class MagnificationDialog : public ui::Dialog {
public:
    explicit MagnificationDialog(const MagnificationValues& start);
    MagnificationDialog(const MagnificationValues& start, const StepMagnificationForm& form);
    // With the animation-speed group; `time_step` is the results' time
    // step, shown as the time per frame. The synchronised display starts
    // off at every showing.
    MagnificationDialog(const MagnificationValues& start, float time_step);
    const MagnificationValues& values() const { return v_; }
    const SynchronisedSpeed& synchronised() const { return sync_; }
    bool on_init() override;

private:
    void build(bool animation_speed);
    void build_steps();
    void build_values(const char* mode_label);
    void exchange_values(ui::DataExchange& dx);
    void enable_synchronised();

    MagnificationValues v_;
    SynchronisedSpeed sync_;
    bool animation_speed_ = false;
    MagnificationControls ids_;
    float time_step_ = 0.0f;
};

}  // namespace appkit
