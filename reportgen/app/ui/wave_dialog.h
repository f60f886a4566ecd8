// reportgen/app/ui/wave_dialog.h, namespace rg::app
// The wave and spectrum report (dialog 140) and its page 9: either the
// input earthquake wave of the case, scaled to the analysis's largest
// input acceleration, with its elastic response spectrum, or up to six
// nodes' response histories with their smoothed Fourier spectra. The print
// button computes the report and ends with OK for the page; the file
// buttons compute it, write the text or CSV table and end with cancel, so
// the menu stays. A refused or failed computation says why, keeps the last
// report and leaves the dialog open.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "reportgen/app/ui/report_pages.h"

namespace rg::app {

struct ReportCase;

// WaveSpectrumReport  The last computation of the dialog, with the choice
// it was computed for, so that the page draws it as often as asked.
struct WaveSpectrumReport {
    int mode = 0;            // 0 Fourier spectra of node responses, 1 the input wave's response spectrum
    int wave_kind = 0;       // 0 displacement, 1 velocity, 2 relative, 3 absolute acceleration
    int component = 0;       // 0 X, 1 Y, 2 Z
    int spectrum_kind = 0;   // 0 Sa, 1 Sv, 2 Sd
    double max_frequency = 10.0, damping = 0.05, start_period = 0.1, end_period = 10.0;
    int K = 0;                               // curves
    std::array<int32_t, 6> nodes{};          // the curves' nodes (Fourier mode)
    std::array<float, 6> curve_max{};        // largest |value| of each curve
    std::array<float, 6> spectrum_max{};     // largest of each spectrum; Sa, Sv, Sd in spectrum mode
    int M = 0;                               // lines of a spectrum
    double df = 0.0;                         // line step [Hz]
    std::vector<double> spectra;             // K blocks of M amplitudes
    std::vector<float> F_acc;                // [step][node][3], N_s steps
    int N_s = 0, P = 0;
    float dt_out = 0.0f;
    int wave_direction = -1;                 // 1 X, 2 Y, 3 UD
    int N = 0;                               // wave points
    float dt = 0.0f;
    std::vector<double> wave;                // [gal]
    std::vector<double> T, f, Sa, Sv, Sd;    // 201 points
    const std::vector<double>& spectrum() const { return spectrum_kind == 1 ? Sv : spectrum_kind == 2 ? Sd : Sa; }
};

// CDlg_fft_spc  Dialog 140 "解析波形とスペクトル".
class WaveSpectrumDialog : public ui::Dialog {
public:
    WaveSpectrumDialog(const ReportCase& c, int& report_page);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;

    int m_nMode = 0;
    int m_nWaveKind = 0;
    std::array<int, 6> m_nNode{};
    std::string m_strInputWave;
    int m_nAnalysisDirection = 0;
    double m_dMaxFrequency = 10.0;
    double m_dWindowWidth = 1.0;
    double m_dDamping = 0.05;
    double m_dStartPeriod = 0.1;
    double m_dEndPeriod = 10.0;
    int m_nSpectrumKind = 0;

    const WaveSpectrumReport& report() const { return report_; }
    // The print button's computation; false when it was refused or failed
    // (the message shown unless `quiet`), the last report kept.
    bool compute(bool quiet = false);

private:
    void show_mode(int mode);
    bool compute_spectrum(WaveSpectrumReport& r);
    bool compute_fourier(WaveSpectrumReport& r);
    int write(const std::string& path, bool csv) const;
    void say(const std::string& message) const;

    const ReportCase& case_;
    int& report_page_;
    int wave_direction_ = -1;
    bool quiet_ = false;
    WaveSpectrumReport report_;
};

// DrawWaveSpectra  Page 9: a row of two graphs a curve, the history or the
// wave on the left, its spectrum on the right, under the title and the
// header of the input wave.
std::vector<SheetDrawer> DrawWaveSpectra(const ReportCase& c, const WaveSpectrumReport& r);

}  // namespace rg::app
