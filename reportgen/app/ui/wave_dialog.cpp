// reportgen/app/ui/wave_dialog.cpp
#include "reportgen/app/ui/wave_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/app/ui/table_output.h"
#include "reportgen/core/response_steps.h"
#include "reportgen/core/spectra.h"
#include "reportgen/core/wave_tables.h"
#include "reportgen/core/waves.h"

namespace rg::app {

namespace {

// Collects the choices for the report, computes it and hands it to the table writers. The
// constructor probes the wave headers and wires the buttons, and exchange carries values between
// controls and members. The print and file buttons go through compute, which refreshes the
// members, fills a new report by the spectrum or the Fourier path and stores it only on success.
// The file buttons call write after that, so it works on the report just computed. The page number
// is shared by reference with the caller.
constexpr int ID_FFT_MODE = 1079, ID_SPECTRUM_MODE = 1080;
constexpr int SPECTRUM_POINTS = rg::REPORT_SPECTRUM_POINTS;
constexpr const char* NO_NODE = "節点番号が入力されていません";

const char* wave_open_message(int direction)
{
    return direction == 1   ? "Sorry! System cannot open this X direction earthquake file."
           : direction == 2 ? "Sorry! System cannot open this Y direction earthquake file."
                            : "Sorry! System cannot open this UD direction earthquake file.";
}

// The message of a wave header the report refuses: the file opened, so the
// second line names the file and what it holds that the spectrum cannot
// take (status 2 of the header reader); the open message alone otherwise.
std::string wave_refusal(int direction, int status, const std::string& name, int N, float dt)
{
    std::string m = wave_open_message(direction);
    if (status != 2) return m;
    // snprintf cuts the line at 199 bytes, so a long file name shortens the message instead of
    // overrunning the buffer.
    char why[200];
    // The negated comparison also catches a NaN time step, which would otherwise be reported as
    // too many values.
    if (!(dt > 0.0f))
        std::snprintf(why, sizeof why,
                      ui::pick("%s：時間刻み %g 秒が正ではありません", "%s: the time step %g s is not positive"),
                      name.c_str(), double(dt));
    else
        std::snprintf(why, sizeof why,
                      ui::pick("%s：%d 個の値は応答スペクトルで扱える %d 個を超えています",
                               "%s: %d values, more than the %d the response spectrum takes"),
                      name.c_str(), N, rg::MAX_WAVE_POINTS);
    return m + "\n" + why;
}

// The controls each mode uses; the other mode's are disabled.
constexpr int SPECTRUM_GROUP[] = {1081, 1083, 1084, 1085, 1087, 1088, 1089};
// Ids 1183 to 1186, the choice of wave, stand in neither list, so switching the mode leaves them
// as they are.
constexpr int FFT_GROUP[] = {1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1071, 1072};

}  // namespace

WaveSpectrumDialog::WaveSpectrumDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(140, "解析波形とスペクトル"), case_(c), report_page_(report_page)
{
    // The last switched-on direction whose wave reads names the input wave.
    for (int d = 1; d <= 3; ++d) {
        // A direction that is switched off or has no input file is passed over silently; only a
        // wave that should be there and cannot be read brings up a message.
        if (c.wave_use[std::size_t(d - 1)] == 0 || c.files.input_flag(rg::report_wave_kind(d)) != 1) continue;
        int N = 0, status = 1;
        float dt = 0.0f;
        std::string name;
        rg::READ_INPUT_WAVE_HEADER_REPORT(c.files, d, N, dt, c.wave_use, status, name);
        if (status != 0) {
            ui::message_box(wave_refusal(d, status, name, N, dt));
            continue;
        }
        // Stays -1 when no header could be read, which on_init takes as the sign to lock the
        // spectrum mode.
        wave_direction_ = d;
        m_strInputWave = name;
    }

    begin_group("波形、スペクトル");
    radio(ID_FFT_MODE, "FFT", true);
    next_row();
    radio(ID_SPECTRUM_MODE, "応答スペクトル（入力波のみ）");
    end_group();
    begin_group("波形の選択");
    radio(1183, "変位", true);
    radio(1184, "速度");
    next_row();
    radio(1185, "相対加速度");
    radio(1186, "絶対加速度");
    end_group();
    next_row();
    begin_group("節点番号");
    // The six edits take the ids 1061 to 1066 in two rows of three. exchange uses the same 1061 +
    // k to reach m_nNode[k], so the two loops must change together.
    for (int k = 0; k < 6; ++k) {
        edit(1061 + k, {}, 6);
        if (k == 2) next_row();
    }
    end_group();
    begin_group("解析に使用した入力波");
    edit(1081, {}, 24, true);
    end_group();
    next_row();
    begin_group("解析方向");
    radio(1067, "X方向", true);
    radio(1068, "Ｙ方向");
    radio(1069, "Ｚ方向");
    end_group();
    begin_group("応答スペクトル");
    edit(1083, "減衰", 8);
    next_row();
    edit(1084, "計算開始周期(sec)", 8);
    next_row();
    edit(1085, "計算終了周期(sec)", 8);
    end_group();
    next_row();
    begin_group("FFT");
    edit(1071, "最大周波数(Hz)", 8);
    next_row();
    edit(1072, "平滑化ウインドウ幅(Hz)", 8);
    end_group();
    begin_group("スペクトルの種類");
    radio(1087, "加速度応答スペクトル", true);
    next_row();
    radio(1088, "速度応答スペクトル");
    next_row();
    radio(1089, "変位応答スペクトル");
    end_group();
    next_row();
    button(1003, "印刷");
    button(1004, "ファイル出力");
    button(1180, "EXCELファイル");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");

    on_button(ID_FFT_MODE, [this] { show_mode(0); });
    on_button(ID_SPECTRUM_MODE, [this] { show_mode(1); });
    // A refused computation skips end, so the user can correct the values in the open dialog.
    on_button(1003, [this] {
        if (compute()) end(ui::IDOK);
    });
    // The file buttons end with cancel, also when the file dialog was
    // cancelled: the menu stays open.
    for (const bool csv : {false, true})
        on_button(csv ? 1180 : 1004, [this, csv] {
            if (!compute()) return;
            // The callback runs before save_report_table returns, while the dialog still exists,
            // so capturing this is enough.
            save_report_table(csv, [this, csv](const std::string& path) { return write(path, csv); });
            end(ui::IDCANCEL);
        });
}

// The mode is settled before the base class sets up the dialog, and the controls are enabled or
// disabled only afterwards, when they exist. The closing show_mode brings both control groups in
// line with m_nMode.
bool WaveSpectrumDialog::on_init()
{
    // A case without a readable input wave has the Fourier mode only.
    if (wave_direction_ == -1) m_nMode = 0;
    const bool r = ui::Dialog::on_init();
    enable(ID_SPECTRUM_MODE, wave_direction_ != -1);
    show_mode(m_nMode);
    return r;
}

void WaveSpectrumDialog::show_mode(int mode)
{
    // Fetches what the user has typed before the members are written back below; without it the
    // second update would put older values over the edits. It can also change m_nMode through
    // exchange, which is why the new mode is assigned after it.
    update_data(true);
    m_nMode = mode;
    for (int id : SPECTRUM_GROUP) enable(id, mode == 1);
    for (int id : FFT_GROUP) enable(id, mode == 0);
    update_data(false);
}

// Serves both directions of the transfer, controls to members and back. Each range check directly
// follows the transfer of its own value. A radio group is named by its first id, and the member
// holds the position in the group: with 1068 chosen, m_nAnalysisDirection is 1.
void WaveSpectrumDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_radio(dx, 1067, m_nAnalysisDirection);
    ui::ddx_real(dx, 1071, m_dMaxFrequency);
    ui::ddv_range(dx, m_dMaxFrequency, 1.0e-6, 1.0e6);
    ui::ddx_real(dx, 1072, m_dWindowWidth);
    ui::ddv_range(dx, m_dWindowWidth, 0.0, 1.0e6);
    for (int k = 0; k < 6; ++k) ui::ddx_int(dx, 1061 + k, m_nNode[std::size_t(k)]);
    ui::ddx_real(dx, 1083, m_dDamping);
    // The spectrum's oscillator takes damping ratios below 1 only.
    ui::ddv_range(dx, m_dDamping, 0.0, 0.999);
    ui::ddx_real(dx, 1085, m_dEndPeriod);
    // The two periods are checked one by one here; that the end lies above the start is tested in
    // compute_spectrum, since it matters in that mode only.
    ui::ddv_range(dx, m_dEndPeriod, 1.0e-6, 1.0e6);
    ui::ddx_text(dx, 1081, m_strInputWave);
    ui::ddx_real(dx, 1084, m_dStartPeriod);
    ui::ddv_range(dx, m_dStartPeriod, 1.0e-6, 1.0e6);
    ui::ddx_radio(dx, 1087, m_nSpectrumKind);
    ui::ddx_radio(dx, ID_FFT_MODE, m_nMode);
    ui::ddx_radio(dx, 1183, m_nWaveKind);
}

// Works on a local report and moves it into report_ as the last step, so an early return or an
// exception in the middle of a read leaves the earlier report whole. The page number changes
// together with it and never points to a report that was not finished.
bool WaveSpectrumDialog::compute(bool quiet)
{
    if (!update_data(true)) return false;
    quiet_ = quiet;
    WaveSpectrumReport r;
    r.mode = m_nMode;
    r.wave_kind = m_nWaveKind;
    r.component = m_nAnalysisDirection;
    r.spectrum_kind = m_nSpectrumKind;
    r.max_frequency = m_dMaxFrequency;
    r.damping = m_dDamping;
    r.start_period = m_dStartPeriod;
    r.end_period = m_dEndPeriod;
    // The case's node count and stored-step clock go in before either path runs, because
    // compute_fourier sizes its arrays from them.
    r.P = case_.model.node_count();
    r.N_s = case_.clock.n_calc_step;
    r.dt_out = case_.clock.out_dt;
    bool done = false;
    try {
        done = m_nMode == 1 ? compute_spectrum(r) : compute_fourier(r);
    } catch (const std::bad_alloc&) {
        say("Sorry! Memory allocation failure.");
        return false;
    }
    if (!done) return false;
    report_ = std::move(r);
    report_page_ = PAGE_WAVE_SPECTRA;
    return true;
}

// Reads the header first because its N sizes the sample buffer, then reads the samples, scales
// them and computes the spectrum. Any nonzero status on the way ends it with a message, and the
// half-filled r is dropped by compute.
bool WaveSpectrumDialog::compute_spectrum(WaveSpectrumReport& r)
{
    // The first direction switched on takes part in the analysis.
    int d = 0;
    for (int k = 1; k <= 3 && d == 0; ++k)
        if (case_.wave_use[std::size_t(k - 1)] == 1) d = k;
    if (d == 0) {
        say("解析に使用した入力波がありません");
        return false;
    }
    // Periods that span nothing would draw and list one point at infinity.
    if (!(m_dEndPeriod > m_dStartPeriod)) {
        say("計算終了周期は計算開始周期より大きくしてください");
        return false;
    }
    const float A_max = case_.wave_max_acc[std::size_t(d - 1)];
    int status = 1;
    std::string name;
    rg::READ_INPUT_WAVE_HEADER_REPORT(case_.files, d, r.N, r.dt, case_.wave_use, status, name);
    if (status != 0) {
        say(wave_refusal(d, status, name, r.N, r.dt));
        return false;
    }
    r.wave_direction = d;
    r.wave.assign(std::size_t(r.N), 0.0);
    int code = 0;
    rg::READ_INPUT_WAVE_REPORT(case_.files, status, d, r.wave, 0, r.dt, code);
    if (status != 0) {
        say(wave_open_message(d));
        return false;
    }
    // Scales the stored samples by the case's largest acceleration: with 200, a stored 0.5 becomes
    // 100. The same figure is used below as the curve's maximum without a search through the
    // samples.
    for (double& a : r.wave) a *= double(A_max);
    r.K = 1;
    r.curve_max[0] = A_max;
    rg::REPORT_RESPONSE_SPECTRUM(m_dDamping, r.wave, r.dt, r.N, m_dStartPeriod, m_dEndPeriod, r.T, r.f, r.Sa, r.Sv,
                                 r.Sd, status);
    if (status != 0) {
        say("応答スペクトルを計算できません");
        return false;
    }
    // Finds the peaks of all three spectra, though one is shown, because the page picks the peak
    // by spectrum_kind when it sets its vertical axis.
    for (std::size_t i = 0; i < std::size_t(SPECTRUM_POINTS); ++i) {
        r.spectrum_max[0] = std::max(r.spectrum_max[0], float(std::fabs(r.Sa[i])));
        r.spectrum_max[1] = std::max(r.spectrum_max[1], float(std::fabs(r.Sv[i])));
        r.spectrum_max[2] = std::max(r.spectrum_max[2], float(std::fabs(r.Sd[i])));
    }
    r.M = SPECTRUM_POINTS;
    r.df = r.f[1] - r.f[0];
    return true;
}

// Reads the chosen response of every node into F_acc, then cuts out one history per chosen node
// and transforms it. The whole array stays in the report, since the page and the table writers
// take their histories from it.
bool WaveSpectrumDialog::compute_fourier(WaveSpectrumReport& r)
{
    // Keeps the valid numbers in the order entered and drops the rest without a message; a
    // repeated number gives two curves. With 176 nodes, the entries 5, 0, 200, 5 leave nodes 5 and
    // 5 and K = 2. Six entries can never overfill the six places.
    for (int node : m_nNode)
        if (node > 0 && node <= r.P) r.nodes[std::size_t(r.K++)] = node;
    if (r.K == 0) {
        say(NO_NODE);
        return false;
    }
    static constexpr const char* KIND_NAMES[] = {"disp_d", "vel_d", "acc_d", "absa_d"};
    const int kind = std::clamp(m_nWaveKind, 0, 3);
    const int code = kind + 1;
    const int S = case_.clock.step_offset;
    // Laid out as step, node, component; 1000 steps of 176 nodes take 528,000 floats. At least one
    // step is allotted even when N_s is 0.
    r.F_acc.assign(std::size_t(std::max(r.N_s, 1)) * std::size_t(r.P) * 3, 0.0f);
    // status carries the request in and the outcome out: 0 opens the file, 1 reads a record into
    // the given slot, and -1 finishes. The reader itself returns -1 at the end of the file, and
    // then the finishing call below is left out.
    int status = 0, count = r.N_s;
    // Without the stored steps' clock no history can be timed or transformed.
    if (r.N_s > 0 && r.dt_out > 0.0f)
        rg::READ_RESPONSE_STEPS_REPORT(case_.results, code, r.F_acc, status, 0, r.P, count);
    else
        status = 1;
    if (status != 0) {
        say(std::string(" Sorry! System did not open this file.[") + KIND_NAMES[kind] + "]");
        return false;
    }
    // The records up to the offset's all fall on slot 0, each replacing the
    // one before; reading stops where the file ends.
    for (int rec = 0; rec < case_.clock.n_out_step; ++rec) {
        status = 1;
        // With an offset of 3, records 0 to 3 go to slot 0, record 4 to slot 1 and record 10 to
        // slot 7.
        rg::READ_RESPONSE_STEPS_REPORT(case_.results, code, r.F_acc, status, std::max(rec - S, 0), r.P, count);
        if (status == -1) break;
    }
    if (status != -1) {
        status = -1;
        rg::READ_RESPONSE_STEPS_REPORT(case_.results, code, r.F_acc, status, 0, r.P, count);
    }
    std::vector<double> samples(std::size_t(std::max(r.N_s, 0)));
    for (int k = 0; k < r.K; ++k) {
        // Node numbers count from 1, array places from 0.
        const std::size_t node = std::size_t(r.nodes[std::size_t(k)] - 1);
        float largest = 0.0f;
        for (std::size_t j = 0; j < samples.size(); ++j) {
            // With 176 nodes, step index 2, node number 5 and the Y component, the place is (2 *
            // 176 + 4) * 3 + 1 = 1069.
            const float v = r.F_acc[(j * std::size_t(r.P) + node) * 3 + std::size_t(r.component)];
            samples[j] = v;
            largest = std::max(largest, std::fabs(v));
        }
        r.curve_max[std::size_t(k)] = largest;
        std::vector<double> amplitudes;
        double df = 0.0, peak = 0.0;
        if (!rg::fourier_amplitude_spectrum(samples, double(r.dt_out), m_dWindowWidth, amplitudes, df, peak)) {
            say("Sorry! Memory allocation failure.[fft1]");
            return false;
        }
        // Appends the blocks in curve order, so that the page finds curve k at k * M. This needs
        // blocks of equal length; each pass uses the same sample count, time step and window
        // width.
        r.spectra.insert(r.spectra.end(), amplitudes.begin(), amplitudes.end());
        r.spectrum_max[std::size_t(k)] = float(peak);
        r.M = int(amplitudes.size());
        r.df = df;
    }
    return true;
}

void WaveSpectrumDialog::say(const std::string& message) const
{
    if (!quiet_) ui::message_box(message);
}

// Takes everything from report_ and nothing from the controls. status starts at 1, so a writer
// that leaves it untouched counts as failed.
int WaveSpectrumDialog::write(const std::string& path, bool csv) const
{
    const WaveSpectrumReport& r = report_;
    const int length = int(path.size());
    int status = 1;
    if (r.mode == 0) {
        // The report counts components from 0, while the Fourier writers are given them from 1: X
        // goes out as 1, Z as 3.
        const int component = r.component + 1;
        const auto writer = csv ? rg::WRITE_FFT_SPC_CSV : rg::WRITE_FFT_SPC_OUT;
        writer(path, length, r.dt_out, r.N_s, r.F_acc, status, component, std::span<const int32_t>(r.nodes), r.K,
               r.df, r.spectra, r.M, r.P, r.max_frequency, r.wave_kind);
    } else {
        const auto writer = csv ? rg::WRITE_WAVE_SPC_CSV : rg::WRITE_WAVE_SPC_OUT;
        writer(path, length, r.wave, r.dt, r.N, r.spectrum(), r.T, SPECTRUM_POINTS, r.spectrum_kind, status);
    }
    return status;
}

}  // namespace rg::app
