// wavetools/recconv/ui/recconv_dialog.h, namespace rc
// Dialog 102, Recconv's whole window: choose a strong-motion record and see
// its 17 header lines, type the count, time step and scale factor the
// header gives, choose the conditioning and the time window, and write an
// earthquake wave file; the record is read again for every file written.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "wavetools/recconv/logic/record_files.h"

namespace rc {

enum RecconvControl : int {
    RC_HEADER_FIRST = 1362,   // 1362..1377 lines 1..16
    RC_HEADER_17 = 1379,
    RC_SCALE = 1378, RC_COUNT = 1380, RC_STEP = 1381, RC_MEMO = 1382,
    RC_KIND_KNET = 1001, RC_KIND_OTHER = 1002, RC_HEADER_COUNT = 1003, RC_TARGET = 1004,
    RC_ZERO_MEAN = 1005, RC_START = 1006, RC_END = 1007,
    RC_INPUT = 1360, RC_OUTPUT = 1361,
};

inline constexpr double KNET_SCALE = 0.000238418;

class RecconvDialog : public ui::Dialog {
public:
    RecconvDialog();
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;

    // The commands.
    void OnKnetFileInput();
    void OnWaveFileOutput();
    void OnKnetRadio();
    void OnOtherRadio();

    const std::string& record_path() const { return path_; }
    const std::vector<float>& values() const { return values_; }
    int header_count() const { return header_count_; }
    double scale() const { return scale_; }

private:
    // Empty names and names with a blank are refused with a message.
    bool CheckFileName(const std::string& path);

    HeaderLines header_;
    double scale_ = KNET_SCALE;
    int count_ = 0;
    double step_ = 0.0;
    std::string memo_;
    int kind_ = 0;
    int header_count_ = 17;
    float target_ = 0.0f;
    int zero_mean_ = 1;
    float start_ = 0.0f, end_ = 0.0f;

    std::string path_;   // the record chosen last; empty before the first
    std::vector<float> values_;
};

}  // namespace rc
