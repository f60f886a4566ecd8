// wavetools/sinegen/ui/sinegen_dialog.h, namespace sg
// Dialog 130, Sinegen's whole window: the parameters of a variable-period
// sine acceleration, "保存" that tests them, asks for a file and writes the
// wave, and "終了".
#pragma once

#include "platform/ui/dialog.h"
#include "wavetools/sinegen/logic/sine_wave.h"

namespace sg {

// Control numbers of dialog 130.
enum SinegenControl : int {
    SG_AMPLITUDE = 1004, SG_PERIOD = 1007, SG_STEP = 1009, SG_TITLE = 1017,
    SG_TYPE_CONSTANT = 1003, SG_TYPE_EXP = 1000, SG_TYPE_LINEAR = 1002, SG_TYPE_SQUARE = 1005, SG_TYPE_CUBE = 1006,
    SG_RAMP_END = 1010, SG_LENGTH = 1011, SG_PERIOD_STEP = 1008, SG_INTERVAL = 1018, SG_CYCLES = 1013,
    SG_BY_INTERVAL = 1015, SG_BY_CYCLES = 1016, SG_SAVE = 1014,
};

class SinegenDialog : public ui::Dialog {
public:
    SinegenDialog();
    void exchange(ui::DataExchange& dx) override;
    void on_cancel() override;

    // The "保存" command.
    void OnSave();

    const SineParameters& parameters() const { return p_; }
    const SineWave& wave() const { return wave_; }
    const std::string& path() const { return path_; }

private:
    SineParameters p_;
    SineWave wave_;
    std::string path_;
};

}  // namespace sg
