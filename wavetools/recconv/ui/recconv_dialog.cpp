/*
 * Builds the window that turns a strong-motion record into a wave file, and runs its commands. The
 * members hold the input, and exchange carries them to and from the controls: commands that need
 * typed values call update_data(true) first, and those that change what is shown end with
 * update_data(false). Choosing a record leaves its path and header lines behind. Output checks the
 * fields against them, loads the values from that path, scales the time window and writes it, so a
 * record must be chosen first.
 */
#include "wavetools/recconv/ui/recconv_dialog.h"

#include <new>

#include "platform/text/text.h"
#include "platform/ui/asker.h"

namespace rc {

namespace {

int header_control(int line) { return line < 16 ? RC_HEADER_FIRST + line : RC_HEADER_17; }

const char* const FILTER = "Target Spectl files (*.dat)|*.dat|All files|*.*||";
const char* const CANCELLED = "処理をキャンセルしました。";
const char* const RECORD_OPEN = "エラー：K_net用のファイルがオープンできません。処理を中止してください";

}  // namespace

RecconvDialog::RecconvDialog() : ui::Dialog(102, "Recconv")
{
    // The edits are created with empty text; this start value reaches the memo field through
    // exchange.
    memo_ = "地震ファイル名 _NS　****年 Mag.   観測地点:   Max.ACC=***gal ";
    button(RC_INPUT, "K_net用ファイル入力");
    button(RC_OUTPUT, "VARDO用ファイル出力");
    button(ui::IDCANCEL, "終了");
    next_row();
    radio(RC_KIND_KNET, "K_netファイル", true);
    radio(RC_KIND_OTHER, "その他ファイル");
    label("入力ファイルのヘッダ行数");
    edit(RC_HEADER_COUNT, {}, 6);
    next_row();

    span_next(0);
    begin_group("地震ファイルのヘッダ");
    for (int line = 0; line < HEADER_LINES; ++line) {
        label(std::to_string(line + 1) + ":");
        edit(header_control(line), {}, 60, true);
        next_row();
    }
    end_group();
    next_row();

    span_next(0);
    begin_group("VARDO用地震ファイルのヘッダ");
    label("スケールファクタ");
    edit(RC_SCALE, {}, 16);
    label("(14)のスケールファクタを計算してセットしてください");
    next_row();
    label("加速度個数");
    edit(RC_COUNT, {}, 16);
    label("計測時間＊サンプリング周波数");
    next_row();
    label("増分時間");
    edit(RC_STEP, {}, 16);
    label("(11)のサンプリング周波数を参照");
    next_row();
    label("第１行目のメモ");
    span_next(0);
    edit(RC_MEMO, {}, 60);
    end_group();
    next_row();

    span_next(0);
    begin_group("調整パラメータの設定");
    label("最大加速度");
    edit(RC_TARGET, {}, 10);
    label("この値が”０”の場合、元データの最大値がそのまま使用される");
    next_row();
    check(RC_ZERO_MEAN, "波形平均値をゼロにする");
    next_row();
    label("波形出力時間　　開始時刻");
    edit(RC_START, {}, 8);
    label("秒　　終了時刻");
    edit(RC_END, {}, 8);
    label("秒");
    end_group();

    on_button(RC_INPUT, [this] { OnKnetFileInput(); });
    on_button(RC_OUTPUT, [this] { OnWaveFileOutput(); });
    on_button(RC_KIND_KNET, [this] { OnKnetRadio(); });
    on_button(RC_KIND_OTHER, [this] { OnOtherRadio(); });
}

bool RecconvDialog::on_init()
{
    const bool done = ui::Dialog::on_init();
    // kind_ is 0 for K-NET, whose header count is fixed, so the field opens for typing only with
    // kind 1.
    enable(RC_HEADER_COUNT, kind_ == 1);
    return done;
}

// Serves both directions, so a new field needs one line here. The number fields pass the message
// that names them when their text is refused; update_data(true) then returns false and the command
// stops.
void RecconvDialog::exchange(ui::DataExchange& dx)
{
    for (int line = 0; line < HEADER_LINES; ++line) {
        // A trimmed copy is exchanged, so header_ keeps its lines whatever the controls hold.
        std::string shown(text::rtrim(header_[std::size_t(line)]));
        ui::ddx_text(dx, header_control(line), shown);
    }
    ui::ddx_number(dx, RC_SCALE, scale_, MSG_FIELD_SCALE);
    ui::ddx_number(dx, RC_COUNT, count_, MSG_FIELD_COUNT);
    ui::ddx_number(dx, RC_STEP, step_, MSG_FIELD_STEP);
    ui::ddx_text(dx, RC_MEMO, memo_);
    ui::ddx_radio(dx, RC_KIND_KNET, kind_);
    ui::ddx_number(dx, RC_HEADER_COUNT, header_count_, MSG_FIELD_HEADER_COUNT);
    ui::ddx_number(dx, RC_TARGET, target_, MSG_FIELD_TARGET);
    ui::ddx_check(dx, RC_ZERO_MEAN, zero_mean_);
    ui::ddx_number(dx, RC_START, start_, MSG_FIELD_START);
    ui::ddx_number(dx, RC_END, end_, MSG_FIELD_END);
}

// The members are set before update_data(false), which shows them. The scale factor is reset too,
// so one typed for the other kind does not survive the switch.
void RecconvDialog::OnKnetRadio()
{
    enable(RC_HEADER_COUNT, false);
    header_count_ = 17;
    kind_ = 0;
    scale_ = KNET_SCALE;
    update_data(false);
}

void RecconvDialog::OnOtherRadio()
{
    enable(RC_HEADER_COUNT, true);
    kind_ = 1;
    header_count_ = 0;
    scale_ = 1.0;
    update_data(false);
}

bool RecconvDialog::CheckFileName(const std::string& path)
{
    // Only the part after the last separator is tested for blanks: a folder may contain one, while
    // "my record.knt" is refused.
    const std::size_t sep = text::last_separator(path);
    const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
    if (name.empty()) {
        ui::message_box("Error! File-name is blank. Please input file-name ");
        return false;
    }
    if (name.find(' ') != std::string::npos) {
        ui::message_box("Error!! Fail to change CString-file-name to char-file-name.  ");
        return false;
    }
    // The routines take a path of at most 300 characters.
    if (path.size() > std::size_t(PATH_WIDTH)) {
        ui::message_box("エラー：ファイル名（フォルダを含む）が300文字を超えています。");
        return false;
    }
    return true;
}

void RecconvDialog::OnKnetFileInput()
{
    ui::FileRequest r;
    r.name = "****.*";
    r.filter = FILTER;
    const std::optional<std::string> chosen = ui::asker().file(r);
    if (!chosen) {
        ui::message_box(CANCELLED);
        return;
    }
    if (!CheckFileName(*chosen)) return;
    // Takes in what the user has typed, which the update_data(false) at the end would otherwise
    // overwrite with older member values.
    if (!update_data(true)) return;
    if (chosen->empty()) return;
    path_ = *chosen;
    int result = 0;
    // Read into a local first, so header_ changes only when the read succeeds.
    HeaderLines lines;
    FILIN_FN_KNET_RC(result, text::fixed(path_, PATH_WIDTH), int(path_.size()), lines);
    if (result != RC_OK) {
        ui::message_box(RECORD_OPEN);
        return;
    }
    header_ = lines;
    update_data(false);
}

// Runs from the cheapest refusal to the costliest: fields, time step, record, peak, then the file
// name. Each return before the write call leaves no wave file written.
void RecconvDialog::OnWaveFileOutput()
{
    if (!update_data(true)) return;
    const int N = count_;
    const float dt = float(step_);
    float scale = float(scale_);
    const float target = target_;
    const std::string title = TITLE_FIELD(memo_);
    if (const std::string m = OUTPUT_CHECK_RC(N, dt, scale, target, start_, end_); !m.empty()) {
        ui::message_box(m);
        return;
    }
    // Compares the step with the sampling frequency in the header: at 100 Hz, 0.02 s is refused
    // and 0.01 s passes.
    if (const std::string m = STEP_REFUSAL_RC(header_, dt); !m.empty()) {
        ui::message_box(m);
        return;
    }
    // Before the first input command there is no record to read.
    if (path_.empty()) {
        ui::message_box("エラー：入力ファイルが選択されていません。先にK_net用ファイル入力で選択してください");
        return;
    }
    // A factor of 0 counts as 1 for this output only; scale_ keeps what was typed.
    if (scale == 0.0f) scale = 1.0f;
    const int H = kind_ == 0 ? 17 : header_count_;
    int S = 0, E = 0;
    // Turns seconds into the bounds S and E that the scaling, the writing and the closing message
    // share. From 10 to 20 s at 0.01 s, 1000 values are written.
    WAVE_WINDOW(start_, end_, dt, N, S, E);
    const int zero_mean = zero_mean_ == 1 ? 1 : 0;

    values_.clear();
    try {
        values_.assign(std::size_t(N) + 10, 0.0f);
    } catch (const std::bad_alloc&) {
        ui::message_box("エラー：領域が確保できません。アプリケーションを停止して下さい");
        return;
    }
    // The maximum acceleration is that of what is written: the record is
    // read scaled and levelled, then its window scaled to the target.
    int result = 0;
    READ_OTHER_RECORD_RC(result, text::fixed(path_, PATH_WIDTH), int(path_.size()), Vec1<float>(values_), N, scale,
                         H, 0.0f, zero_mean);
    if (result == RC_OPEN_FAILED) {
        ui::message_box(RECORD_OPEN);
        return;
    }
    // A count larger than the record ends here, such as 4000 asked of 3000 values.
    if (result != RC_OK) {
        ui::message_box("エラー：入力ファイルから加速度を読み込めません。ヘッダ行数と加速度個数を確認してください");
        return;
    }
    // The window is scaled before the file is asked for, so that a peak no
    // record has (a scale factor typed a thousandfold) is refused first.
    float peak = 0.0f;
    // Scaling the whole record instead would miss the target: with an amplitude growing to about
    // 10 at 10 s, a window from 2 to 5 s would reach only about half of it.
    SCALE_WINDOW_RC(result, Vec1<float>(values_), S, E, target, peak);
    if (result != RC_OK) {
        ui::message_box("エラー：VARDO用のファイルがオープンできません。処理を中止してください");
        return;
    }
    // Counts up to 5 with a factor of 1e9 peak at 5e9 gal, beyond the limit of 100000 gal.
    if (const std::string m = PEAK_REFUSAL_RC(peak); !m.empty()) {
        ui::message_box(m);
        return;
    }
    ui::FileRequest r;
    r.save = true;
    r.name = "****.dat";
    r.default_ext = "dat";
    r.filter = FILTER;
    const std::optional<std::string> chosen = ui::asker().file(r);
    if (!chosen) {
        ui::message_box(CANCELLED);
        return;
    }
    if (!CheckFileName(*chosen) || chosen->empty()) return;
    WRITE_KNET_WAVE_FILE_RC(result, text::fixed(*chosen, PATH_WIDTH), int(chosen->size()), Vec1<const float>(values_),
                            dt, title, S, E);
    if (result != RC_OK) {
        ui::message_box("エラー：VARDO用のファイルがオープンできません。処理を中止してください");
        return;
    }
    // The factor is passed for its sign: with -1, a target of 300 and a largest count of 5, the
    // values are multiplied by -60, and the message reports the reversal.
    ui::message_box(WRITTEN_MESSAGE_RC(S, E, dt, peak, scale));
}

}  // namespace rc
