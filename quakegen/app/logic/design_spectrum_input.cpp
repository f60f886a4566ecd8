// quakegen/app/logic/design_spectrum_input.cpp, namespace qg::app
#include "quakegen/app/logic/design_spectrum_input.h"

#include <algorithm>

#include "platform/text/text.h"
#include "quakegen/core/target_spectrum_file.h"

namespace qg::app {

// Moves a design spectrum between a target spectrum file and the fixed 15-row table of the dialog,
// and checks it in between. The count is kept as the file gives it and may exceed the rows, so the
// check and the writer each cap it themselves. The writer does not run the check, so a caller asks
// for the refusal first.
const char* const MSG_CANCELLED = "処理をキャンセルしました。";
const char* const MSG_WRITTEN = "正常に出力しました。";
const char* const MSG_NOT_WRITTEN = "エラー：ファイルに正常出力できませんでした。";

void design_spectrum_from_file(DesignSpectrumInput& in, const ArbitrarySpectrum& file)
{
    const int n = int(file.periods.size());
    in.count = n;
    for (int i = 0; i < DESIGN_SPECTRUM_ROWS; ++i) {
        in.period[i] = i < n ? file.periods[std::size_t(i)] : 0.0f;
        in.ordinate[i] = i < n ? file.values[std::size_t(i)] : 0.0f;
    }
    // Code 2 becomes choice 0 and writing turns it back into 2; any other code is written back as
    // 1.
    in.quantityChoice = file.quantity == 2 ? 0 : 1;
    in.tb = file.times[0];
    in.tc = file.times[1];
    in.td = file.times[2];
    in.title = std::string(text::rtrim(file.title));
    in.comment = std::string(text::rtrim(file.comment));
}

const char* design_spectrum_refusal(const DesignSpectrumInput& in)
{
    if (in.count == 0) return "エラー：スペクトルの個数がゼロになっています。設定してください。";
    for (int i = 1; i < std::min(in.count, DESIGN_SPECTRUM_ROWS); ++i)
        if (in.period[i - 1] >= in.period[i]) return "エラー：スペクトルの時刻の並びが間違っています。";
    return nullptr;
}

const char* write_design_spectrum(const DesignSpectrumInput& in, const std::string& path)
{
    const int n = std::clamp(in.count, 0, DESIGN_SPECTRUM_ROWS);
    int status = -1;
    WRITE_TARGET_SPECTRUM(status, path, int(path.size()), in.quantityChoice == 1 ? 1 : 2, n,
                          Vec1<const float>(in.ordinate, std::size_t(n)), Vec1<const float>(in.period, std::size_t(n)),
                          in.comment, in.title, in.tb, in.tc, in.td);
    return status == 0 ? MSG_WRITTEN : MSG_NOT_WRITTEN;
}

}  // namespace qg::app
