// quakegen/app/logic/design_spectrum_input.h, namespace qg::app
// The design spectrum dialog's table and decisions, without windows: up to
// 15 period/ordinate rows with a title, a comment, the quantity and the
// three envelope times, loaded from and written to a target spectrum file.
#pragma once
#include <string>

#include "quakegen/app/logic/quakegen_state.h"

namespace qg::app {

inline constexpr int DESIGN_SPECTRUM_ROWS = 15;

struct DesignSpectrumInput {
    std::string title;                      // at most 30 bytes are written
    std::string comment;                    // at most 150
    int count = 0;                          // 0..15
    float period[DESIGN_SPECTRUM_ROWS]{};   // s
    float ordinate[DESIGN_SPECTRUM_ROWS]{};
    float tb = 0.0f, tc = 0.0f, td = 0.0f;
    int quantityChoice = 0;                 // 0 velocity, 1 acceleration
};

extern const char* const MSG_CANCELLED;     // "処理をキャンセルしました。"
extern const char* const MSG_WRITTEN;       // "正常に出力しました。"
extern const char* const MSG_NOT_WRITTEN;   // "エラー：ファイルに正常出力できませんでした。"

// The table from a file's spectrum: rows 1..15 from its first points (0
// beyond), the count as the file gives it, velocity for code 2 and
// acceleration for any other, the texts without their padding.
void design_spectrum_from_file(DesignSpectrumInput& in, const ArbitrarySpectrum& file);

// The checks of the output: a count of 0, periods not rising strictly.
// nullptr when the table may be written.
const char* design_spectrum_refusal(const DesignSpectrumInput& in);

// Writes rows 1..count to `path` as a target spectrum file; the message to
// show (written, or not written).
const char* write_design_spectrum(const DesignSpectrumInput& in, const std::string& path);

}  // namespace qg::app
