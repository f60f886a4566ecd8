// appkit/logic/analysis_control.cpp, namespace appkit
#include "appkit/logic/analysis_control.h"

namespace appkit {

namespace {

const char* const MSG_COMPUTING_IGNORED = "現在計算中です。このコマンドは無視します。";
const char* const MSG_MIDCOURSE_RUNNING = "現在計算途中固有値解析計算中です。計算終了後、実行して下さい。";
const char* const MSG_NOT_STARTED = "初期設定してください。このコマンドは無視します。";
const char* const MSG_ERROR_STOP = "エラーがありました。処理を中止します。";
const char* const MSG_LIMITS = "モデルは解析制限を越えていました。処理を中止します。";

}  // namespace

std::string analysis_error_text(int32_t code)
{
    switch (code) {
    case 1: return "  エラー：解析種別が間違っている。解析種別の変更をしてください。";
    case 2: return "  エラー：コントロールファイルが存在しません。";
    case 3: return "  エラー：動的解析ダイアログその１ファイルが存在しません。";
    case 4: return "  エラー：動的解析ダイアログその２ファイルが存在しません。";
    case 5: return "  エラー：解析結果の出力ダイアログファイルが存在しません。";
    case 6: return "  エラー：減衰ダイアログファイルが存在しません。";
    case 10: return "  エラー：構造データファイルが存在しないか、オープンできない。";
    case 11: return "  エラー： タイトル及び制御データにエラー、矛盾がある。";
    case 12: return "  エラー： 節点データ、局所座標データ境界条件にエラーがある。";
    case 13: return "  エラー： 要素データにエラーがある。";
    case 14: return "  エラー： 要素データのモデルタイプにエラーがある。";
    case 15: return "  エラー： 部材データにエラーがある。";
    case 16: return "  エラー： 部材データに矛盾がある。";
    case 17: return "  エラー： 主軸回転データにエラーがある。";
    case 18: return "  エラー： 構造データファイルが不足している。";
    case 19: return "  エラー： 構造データが入力できない。";
    case 20: return "  エラー：制震用セミアクティブダンパーのフィルターが、データに矛盾があって定義できなかった。";
    case 21: return "  エラー：地震加速度ファイルが存在しないか、オープンできない。";
    case 22: return "  エラー：節点荷重ファイルが存在しないか、オープンできない。";
    case 23: return "  エラー：静的荷重履歴のセットに失敗した。。";
    case 24: return "  エラー：初期不整ファイルが存在しないか、オープンできない。";
    case 25: return "  エラー：ファイバー用データファイルが存在しないか、オープンできない。";
    case 26: return "  エラー：ファイバー用データに矛盾あるいはエラーがある。";
    // The driver's mass, Rayleigh-damping and initial-state failures.
    case 28: return "  エラー：質量ファイルが存在しないか、オープンできない。";
    case 29: return "  エラー：質量用データに矛盾あるいはエラーがある。";
    case 30: return "  エラー：レーリー減衰用ファイルが存在しないか、オープンできない。";
    case 32: return "  エラー：レーリー減衰用データに矛盾あるいはエラーがある。";
    case 33: return "  エラー：初期変位用ファイルが存在しないか、オープンできない。";
    case 34: return "  エラー：初期変位用データに矛盾あるいはエラーがある。";
    case 35: return "  エラー：初期応力用ファイルが存在しないか、オープンできない。";
    case 36: return "  エラー：初期応力用データに矛盾あるいはエラーがある。";
    case 299: return "  解析制限を越えていました。処理を中止します。";
    default: return "  重大なエラーが生じました。処理を中止します。";
    }
}

std::string midcourse_result_text(int32_t code)
{
    switch (code) {
    case 0: return "解析途中の固有値解析は正常終了しました。";
    case 1: return "動的固有値解析コントロールデータが設定されていないか、あるいは、読み込みが不可となっています。処理を中止します。";
    case 2: return "質量データファイルが設定されていないか、あるいは、読み込みが不可となっています。処理を中止します。";
    case 3: return "モード数の解析制限を超えていました。処理を中止します。";
    case 4: return "収束エラーがありました。処理を中止します。";
    case 5: return "動的固有値解析コントロールデータが複素固有値解析となっている。処理を中止します。";
    case 10: return "アクティブ制御用ファイルが設定されていないか、あるいは、読み込みが不可となっています。処理を中止します。";
    default: return "";
    }
}

std::string close_refusal_text()
{
    return "現在、計算実行中もしくは停止中です。計算を中止した後ウィンドウを閉じてください。";
}

AnalysisControl::AnalysisControl(AnalysisDriver& driver, AnalysisHost& host, int32_t analysis_type,
                                 bool has_control_devices)
    : driver_(driver), host_(host), analysis_type_(analysis_type), has_control_devices_(has_control_devices)
{
}

void AnalysisControl::start_worker()
{
    mode_ = 1;
    error_code_ = 0;
    // Chunk length and method are handed over by value: the panel may change
    // them while the chunk runs, and they count from the next one on.
    if (!driver_.start_chunk(chunk_steps > 0 ? chunk_steps : 10, implicit_method)) {
        host_.message(MSG_ERROR_STOP, false);
        driver_.finish();
        mode_ = 99;
        state_ = STATE_IDLE;
    }
}

void AnalysisControl::start()
{
    if (state_ == STATE_COMPUTING || driver_.busy()) {
        host_.message(MSG_COMPUTING_IGNORED, true);
        return;
    }
    if (state_ == STATE_STOPPED) {
        host_.message("現在計算停止中です。計算を中止した後、実行して下さい。", true);
        return;
    }
    if (state_ == STATE_MIDCOURSE) {
        host_.message(MSG_MIDCOURSE_RUNNING, true);
        return;
    }
    if (analysis_type_ == 6) {
        const int32_t complex = driver_.complex_eigen_flag();
        host_.message(complex == 0 ? "固有値解析開始" : "複素固有値解析開始", true);
        state_ = STATE_COMPUTING;
        mode_ = 2;
        error_code_ = 0;
        if (!driver_.start_eigen(driver_.complex_eigen_flag())) {
            host_.message(MSG_ERROR_STOP, false);
            state_ = STATE_IDLE;
        }
        return;
    }
    state_ = STATE_COMPUTING;
    mode_ = 0;
    stop_request_ = false;
    if (has_control_devices_) driver_.refresh_limit_file();
    if (!host_.confirm_setup()) {
        state_ = STATE_IDLE;
        return;
    }
    error_code_ = driver_.setup();
    drawn_step_ = 0;
    drawn_time_ = 0.0;
    if (error_code_ != 0) {
        mode_ = 99;
        driver_.finish();
        host_.status_text(analysis_error_text(error_code_));
        host_.message(error_code_ == 299 ? MSG_LIMITS
                                         : "エラーがありました。処理を中止します。エラーの詳細は、表示：動的解析の途中結果の表示を見てください。",
                      false);
        state_ = STATE_IDLE;
        return;
    }
    host_.broadcast_redraw();
    const auto run = host_.confirm_run();
    if (!run) {
        state_ = STATE_IDLE;
        mode_ = 99;
        driver_.finish();
        return;
    }
    stop_time_set_ = false;
    if (run->stop_time_set) {
        stop_time_set_ = true;
        stop_time_ = run->stop_time;
        resume_time_ = run->stop_time;
    }
    start_worker();
}

void AnalysisControl::stop()
{
    if (state_ != STATE_COMPUTING) return;
    stop_request_ = true;
    state_ = STATE_STOPPED;
}

void AnalysisControl::resume()
{
    if (state_ == STATE_IDLE) {
        host_.message(MSG_NOT_STARTED, true);
        return;
    }
    if (state_ == STATE_MIDCOURSE) {
        host_.message(MSG_MIDCOURSE_RUNNING, true);
        return;
    }
    if (state_ == STATE_COMPUTING) return;
    if (driver_.busy()) {
        host_.message(MSG_COMPUTING_IGNORED, true);
        return;
    }
    const auto run = host_.confirm_resume(resume_time_);
    if (!run) return;
    if (run->stop_time_set) {
        stop_time_set_ = true;
        stop_time_ = run->stop_time;
        resume_time_ = run->stop_time;
    }
    stop_request_ = false;
    state_ = STATE_COMPUTING;
    start_worker();
}

void AnalysisControl::finish()
{
    if (state_ == STATE_IDLE) {
        host_.message(MSG_NOT_STARTED, true);
        return;
    }
    if (state_ == STATE_COMPUTING || driver_.busy()) {
        host_.message("計算実行中です。計算を停止した後実行して下さい。", true);
        return;
    }
    if (state_ == STATE_MIDCOURSE) {
        host_.message("現在計算途中固有値解析計算中です。計算を停止した後実行して下さい。", true);
        return;
    }
    if (!host_.confirm_finish()) return;
    stop_request_ = false;
    state_ = STATE_IDLE;
    mode_ = 99;
    driver_.finish();
    host_.message("計算を中止し、後処理を実行しました。", false);
}

void AnalysisControl::midcourse_eigen()
{
    if (drawn_step_ == 0) {
        host_.message("予備計算終了前は、この機能を使用できません。", false);
        return;
    }
    if (state_ == STATE_IDLE) {
        host_.message("計算終了後は、この機能を使用できません。", false);
        return;
    }
    if (state_ == STATE_COMPUTING || driver_.busy()) {
        host_.message(MSG_COMPUTING_IGNORED, false);
        return;
    }
    host_.message("解析途中の接線剛性を用いて、固有値解析開始を実施します", true);
    mode_ = 98;
    error_code_ = 0;
    state_ = STATE_MIDCOURSE;
    error_code_ = driver_.midcourse_eigen();
    const std::string text = midcourse_result_text(error_code_);
    if (!text.empty()) host_.message(text, false);
    state_ = STATE_STOPPED;
}

void AnalysisControl::on_done()
{
    const RunResult r = driver_.result();
    error_code_ = r.error;
    if (mode_ == 2) {
        host_.message(r.error == 0 ? "固有値解析は正常終了しました。" : r.error == 299 ? MSG_LIMITS : MSG_ERROR_STOP,
                      false);
        state_ = STATE_IDLE;
        return;
    }
    shown_iterations_ = r.iterations;
    drawn_step_ = r.drawn_step;
    drawn_time_ = r.drawn_time;
    if (r.error != 0) {
        // The result files are closed and what is complete stamped on this
        // way out too, so that the case stays readable and a new start
        // begins from a closed case.
        host_.status_text(analysis_error_text(r.error));
        if (r.finished == 0) {
            mode_ = 99;
            driver_.finish();
        }
        host_.message(MSG_ERROR_STOP, false);
        stop_request_ = false;
        state_ = STATE_IDLE;
        return;
    }
    if (r.finished != 0) {
        host_.broadcast_redraw();
        host_.message("動的解析は正常終了しました。", false);
        stop_request_ = false;
        state_ = STATE_IDLE;
        return;
    }
    if (stop_time_set_ && stop_time_ != 0.0 && drawn_time_ >= stop_time_) {
        stop_request_ = true;
        stop_time_set_ = false;
        host_.broadcast_redraw();
        host_.message("処理を中断します。固有値解析を実施してください", false);
        stop();
        state_ = STATE_STOPPED;
        return;
    }
    if (stop_request_) {
        host_.broadcast_redraw();
        host_.message("処理を中断します。", false);
        resume_time_ = drawn_time_;
        return;
    }
    start_worker();
    host_.broadcast_redraw();
}

bool AnalysisControl::enabled(int command) const
{
    const bool busy = driver_.busy();
    switch (command) {
    case ID_RESUME_ANALYSIS:
    case ID_FINISH_PROCESSING:
    case ID_MIDCOURSE_EIGEN:
        // Never beside a running worker (computing, or stopped while the
        // chunk in progress still computes); otherwise offered, so that the
        // other states give their refusal texts.
        return !busy && state_ != STATE_MIDCOURSE;
    case ID_ACT_LIMITS:
    case ID_SEMIACT_UPDATE:
    case ID_CLEAR_INFO:
        // They rewrite or erase files the running analysis reads.
        return !busy && state_ != STATE_COMPUTING && state_ != STATE_MIDCOURSE;
    default:
        return true;
    }
}

bool AnalysisControl::can_close()
{
    if (state_ == STATE_IDLE && !driver_.busy()) return true;
    host_.message(close_refusal_text(), false);
    return false;
}

}  // namespace appkit
