// appkit/logic/analysis_control.cpp, namespace appkit
#include "appkit/logic/analysis_control.h"

namespace appkit {

namespace {

// A text of the running build's language.
const char* say(bool english, const char* japanese, const char* english_text)
{
    return english ? english_text : japanese;
}

// Both members point at string literals, so a table row can be copied or returned without owning
// any text.
struct Texts {
    const char* japanese;
    const char* english;
};

const Texts COMPUTING_IGNORED = {"現在計算中です。このコマンドは無視します。",
                                 "The analysis is computing. This command is ignored."};
const Texts MIDCOURSE_RUNNING = {"現在計算途中固有値解析計算中です。計算終了後、実行して下さい。",
                                 "A mid-course eigenvalue analysis is computing. Run this after it has ended."};
const Texts NOT_STARTED = {"初期設定してください。このコマンドは無視します。",
                           "Start the analysis first. This command is ignored."};
const Texts ERROR_STOP = {"エラーがありました。処理を中止します。", "An error occurred. The processing stops."};
const Texts LIMITS = {"モデルは解析制限を越えていました。処理を中止します。",
                      "The model exceeds the limits of the analysis. The processing stops."};

// Overload for the pairs above, so that a call site names one constant and both languages stay
// together.
const char* say(bool english, const Texts& t) { return say(english, t.japanese, t.english); }

}  // namespace

// Turns a driver code into its status text by scanning the table. Both a failed setup (through the
// default setup_error_text) and a failed chunk in on_done get their reason here.
std::string analysis_error_text(int32_t code, bool english)
{
    struct Row {
        int32_t code;
        Texts text;
    };
    // Built once, on the first call. The scan compares codes, so gaps in the numbering are
    // harmless and the row order matters only to the reader; a code entered twice would show its
    // first row.
    static const Row rows[] = {
        {1, {"  エラー：解析種別が間違っている。解析種別の変更をしてください。",
             "  Error: the analysis type is wrong. Change the analysis type."}},
        {2, {"  エラー：コントロールファイルが存在しません。", "  Error: the case control file does not exist."}},
        {3, {"  エラー：動的解析ダイアログその１ファイルが存在しません。",
             "  Error: the dynamic analysis control file (dcontl) does not exist."}},
        {4, {"  エラー：動的解析ダイアログその２ファイルが存在しません。",
             "  Error: the dynamic calculation control file (dcalcl) does not exist."}},
        {5, {"  エラー：解析結果の出力ダイアログファイルが存在しません。",
             "  Error: the output control file (doutcl) does not exist."}},
        {6, {"  エラー：減衰ダイアログファイルが存在しません。", "  Error: the damping file (damp) does not exist."}},
        {10, {"  エラー：構造データファイルが存在しないか、オープンできない。",
              "  Error: the structure data file does not exist or cannot be opened."}},
        {11, {"  エラー： タイトル及び制御データにエラー、矛盾がある。",
              "  Error: the title or the control data of the structure data are wrong or contradict each other."}},
        {12, {"  エラー： 節点データ、局所座標データ境界条件にエラーがある。",
              "  Error: the node, local axis or boundary data are wrong."}},
        {13, {"  エラー： 要素データにエラーがある。", "  Error: the element data are wrong."}},
        {14, {"  エラー： 要素データのモデルタイプにエラーがある。", "  Error: a model type of the element data is wrong."}},
        {15, {"  エラー： 部材データにエラーがある。", "  Error: the member data are wrong."}},
        {16, {"  エラー： 部材データに矛盾がある。", "  Error: the member data contradict each other."}},
        {17, {"  エラー： 主軸回転データにエラーがある。", "  Error: the principal axis rotation data are wrong."}},
        {18, {"  エラー： 構造データファイルが不足している。", "  Error: the structure data file is incomplete."}},
        {19, {"  エラー： 構造データが入力できない。", "  Error: the structure data cannot be read."}},
        {20, {"  エラー：制震用セミアクティブダンパーのフィルターが、データに矛盾があって定義できなかった。",
              "  Error: the filter of a semi-active damper cannot be defined: its data contradict each other."}},
        {21, {"  エラー：地震加速度ファイルが存在しないか、オープンできない。",
              "  Error: an earthquake acceleration file does not exist or cannot be opened."}},
        {22, {"  エラー：節点荷重ファイルが存在しないか、オープンできない。",
              "  Error: a node load file does not exist or cannot be opened."}},
        {23, {"  エラー：静的荷重履歴のセットに失敗した。。", "  Error: the static load history could not be set."}},
        {24, {"  エラー：初期不整ファイルが存在しないか、オープンできない。",
              "  Error: the initial imperfection file does not exist or cannot be opened."}},
        {25, {"  エラー：ファイバー用データファイルが存在しないか、オープンできない。",
              "  Error: the fibre data file does not exist or cannot be opened."}},
        {26, {"  エラー：ファイバー用データに矛盾あるいはエラーがある。",
              "  Error: the fibre data are wrong or contradict each other."}},
        // The driver's mass, Rayleigh-damping and initial-state failures.
        {28, {"  エラー：質量ファイルが存在しないか、オープンできない。",
              "  Error: the mass file does not exist or cannot be opened."}},
        {29, {"  エラー：質量用データに矛盾あるいはエラーがある。",
              "  Error: the mass data are wrong or contradict each other."}},
        {30, {"  エラー：レーリー減衰用ファイルが存在しないか、オープンできない。",
              "  Error: the file Rayleigh damping needs (the natural frequencies) does not exist or cannot be opened."}},
        {32, {"  エラー：レーリー減衰用データに矛盾あるいはエラーがある。",
              "  Error: the Rayleigh damping data are wrong or contradict each other."}},
        {33, {"  エラー：初期変位用ファイルが存在しないか、オープンできない。",
              "  Error: the initial displacement file does not exist or cannot be opened."}},
        {34, {"  エラー：初期変位用データに矛盾あるいはエラーがある。",
              "  Error: the initial displacement data are wrong or contradict each other."}},
        {35, {"  エラー：初期応力用ファイルが存在しないか、オープンできない。",
              "  Error: the initial stress file does not exist or cannot be opened."}},
        {36, {"  エラー：初期応力用データに矛盾あるいはエラーがある。",
              "  Error: the initial stress data are wrong or contradict each other."}},
        {102, {"  エラー：部材の内部剛性が特異になった。解析を中止しました。",
               "  Error: a member's internal stiffness became singular. The analysis stopped."}},
        {104, {"  エラー：ステップの反復が発散した。解析を中止しました。",
               "  Error: a step's iteration diverged. The analysis stopped."}},
        {299, {"  解析制限を越えていました。処理を中止します。",
               "  The limits of the analysis were exceeded. The processing stops."}},
    };
    for (const Row& r : rows)
        if (r.code == code) return say(english, r.text);
    // Reached by every code without a row, for example 27 or 31, and also by 0, so callers test
    // for success before they ask for a text.
    return say(english, "  重大なエラーが生じました。処理を中止します。", "  A serious error occurred. The processing stops.");
}

std::string midcourse_result_text(int32_t code, bool english)
{
    // These codes are numbered separately from those of analysis_error_text: 1 means missing
    // eigenvalue control data here but a wrong analysis type there, so the two functions cannot
    // stand in for each other.
    switch (code) {
    case 0: return say(english, "解析途中の固有値解析は正常終了しました。", "The mid-course eigenvalue analysis ended normally.");
    case 1:
        return say(english,
                   "動的固有値解析コントロールデータが設定されていないか、あるいは、読み込みが不可となっています。処理を中止します。",
                   "The eigenvalue control data are not set or may not be read. The processing stops.");
    case 2:
        return say(english,
                   "質量データファイルが設定されていないか、あるいは、読み込みが不可となっています。処理を中止します。",
                   "The mass data file is not set or may not be read. The processing stops.");
    case 3:
        return say(english, "モード数の解析制限を超えていました。処理を中止します。",
                   "The number of modes exceeds the limit of the analysis. The processing stops.");
    case 4: return say(english, "収束エラーがありました。処理を中止します。", "The iteration did not converge. The processing stops.");
    case 5:
        return say(english, "動的固有値解析コントロールデータが複素固有値解析となっている。処理を中止します。",
                   "The eigenvalue control data ask for a complex eigenvalue analysis. The processing stops.");
    case 10:
        return say(english,
                   "アクティブ制御用ファイルが設定されていないか、あるいは、読み込みが不可となっています。処理を中止します。",
                   "The active control files are not set or may not be read. The processing stops.");
    // An empty text tells midcourse_eigen to show no box at all.
    default: return "";
    }
}

std::string close_refusal_text(bool english)
{
    return say(english, "現在、計算実行中もしくは停止中です。計算を中止した後ウィンドウを閉じてください。",
               "The analysis is computing or stopped. Finish the analysis before closing the window.");
}

// Joins a box text and a status text. "An error occurred." with "  Error: the damping file (damp)
// does not exist." gives two lines, the second starting at "Error:".
std::string with_reason(const std::string& box, const std::string& reason)
{
    // The search finds nothing both for an empty reason and for one made up of blanks, so neither
    // leaves a dangling line break behind the box text.
    const std::size_t first = reason.find_first_not_of(' ');
    if (first == std::string::npos) return box;
    return box + "\n" + reason.substr(first);
}

std::string no_result_files_text(bool english)
{
    return say(english,
               "書き込み可能な結果ファイルがありません。解析を開始しません。\n"
               "I/Oﾃﾞｰﾀ：ﾌｧｲﾙの入出力チェックで、結果ファイルを書き込み可能にしてください。",
               "No result file of this analysis may be written. The analysis is not started.\n"
               "Make its result files writable under I/O_Data > Checking of Files.");
}

// Default for drivers that know nothing beyond the code: a single line, which start() then shows
// whole in the status bar.
std::string AnalysisDriver::setup_error_text(int32_t code, bool english)
{
    return analysis_error_text(code, english);
}

// The driver and the host are held by reference, so both must outlive this object. The analysis
// type and the device flag stay fixed for its lifetime.
AnalysisControl::AnalysisControl(AnalysisDriver& driver, AnalysisHost& host, int32_t analysis_type,
                                 bool has_control_devices)
    : driver_(driver), host_(host), analysis_type_(analysis_type), has_control_devices_(has_control_devices)
{
}

// Starts the next chunk for start(), resume() and on_done(). The callers have already set
// STATE_COMPUTING; this method changes the state only when the driver could not start, and then
// closes the run itself, so callers need no check of their own.
void AnalysisControl::start_worker()
{
    // Mode 1 is set before the worker exists, because on_done() uses the mode to tell a
    // time-history chunk from an eigenvalue-only run (mode 2).
    mode_ = 1;
    error_code_ = 0;
    // Chunk length and method are handed over by value: the panel may change
    // them while the chunk runs, and they count from the next one on.
    if (!driver_.start_chunk(chunk_steps > 0 ? chunk_steps : 10, implicit_method)) {
        // The state still reads computing while this box is shown, so a start command arriving
        // meanwhile is refused; the run becomes idle after finish() has closed its files.
        host_.message(say(english, ERROR_STOP), false);
        driver_.finish();
        mode_ = 99;
        state_ = STATE_IDLE;
    }
}

// Gets past its guards only from the idle state with no worker running. An eigenvalue-only case
// goes straight to its worker; other cases pass through a dialog, the preliminary calculation, a
// second dialog and then the first chunk.
void AnalysisControl::start()
{
    // busy() is tested beside the state because a stopped analysis may still have its last chunk
    // computing. In that case the user reads that it is computing, not that it is stopped.
    if (state_ == STATE_COMPUTING || driver_.busy()) {
        host_.message(say(english, COMPUTING_IGNORED), true);
        return;
    }
    if (state_ == STATE_STOPPED) {
        host_.message(say(english, "現在計算停止中です。計算を中止した後、実行して下さい。",
                          "The analysis is stopped. Finish it before starting again."),
                      true);
        return;
    }
    if (state_ == STATE_MIDCOURSE) {
        host_.message(say(english, MIDCOURSE_RUNNING), true);
        return;
    }
    // Type 6 is the eigenvalue-only run: no setup(), no dialogs and no stop time, just one worker
    // run whose end on_done() handles.
    if (analysis_type_ == 6) {
        const int32_t complex = driver_.complex_eigen_flag();
        if (!driver_.writes_results(analysis_type_, complex)) {
            host_.message(no_result_files_text(english), true);
            return;
        }
        host_.message(complex == 0 ? say(english, "固有値解析開始", "The eigenvalue analysis starts.")
                                   : say(english, "複素固有値解析開始", "The complex eigenvalue analysis starts."),
                      true);
        state_ = STATE_COMPUTING;
        // Mode 2 sends the end of this run into the eigenvalue branch of on_done(); with another
        // mode its result would be treated as a time-history chunk.
        mode_ = 2;
        error_code_ = 0;
        if (!driver_.start_eigen(driver_.complex_eigen_flag())) {
            host_.message(say(english, ERROR_STOP), false);
            state_ = STATE_IDLE;
        }
        return;
    }
    // Asked before any member changes, so a refusal leaves the object as it was.
    if (!driver_.writes_results(analysis_type_, 0)) {
        host_.message(no_result_files_text(english), true);
        return;
    }
    // Set before the dialogs open, so a second start is refused while they are up. From here on
    // each early return has to put the state back to idle.
    state_ = STATE_COMPUTING;
    mode_ = 0;
    stop_request_ = false;
    if (has_control_devices_) driver_.refresh_limit_file();
    // Cancelling here needs no finish(), since setup() has not run yet.
    if (!host_.confirm_setup()) {
        state_ = STATE_IDLE;
        return;
    }
    error_code_ = driver_.setup();
    // A drawn step of 0 marks a run without a handled chunk; midcourse_eigen() refuses to work
    // until on_done() has stored a later step.
    drawn_step_ = 0;
    drawn_time_ = 0.0;
    if (error_code_ != 0) {
        mode_ = 99;
        driver_.finish();
        const std::string reason = driver_.setup_error_text(error_code_, english);
        // The driver may return several lines and the pane takes the first. Without a line break
        // find() yields npos, and substr() then returns the whole text.
        host_.status_text(reason.substr(0, reason.find('\n')));
        // Code 299 has a box text that already names the cause, so no reason is appended to it.
        host_.message(error_code_ == 299
                          ? std::string(say(english, LIMITS))
                          : with_reason(say(english,
                                            "エラーがありました。処理を中止します。エラーの詳細は、表示：動的解析の途中結果の表示を見てください。",
                                            "An error occurred. The processing stops. The details are in View > View "
                                            "of dynamic analysis."),
                                        reason),
                      false);
        state_ = STATE_IDLE;
        return;
    }
    host_.broadcast_redraw();
    // By now setup() has succeeded, so unlike the first dialog a cancel here must go through
    // finish() to close what was opened.
    const auto run = host_.confirm_run();
    if (!run) {
        state_ = STATE_IDLE;
        mode_ = 99;
        driver_.finish();
        return;
    }
    // Drops a stop time left over from an earlier run, which would otherwise pause this one.
    stop_time_set_ = false;
    if (run->stop_time_set) {
        stop_time_set_ = true;
        stop_time_ = run->stop_time;
        // Kept as the time that confirm_resume() is given after the pause.
        resume_time_ = run->stop_time;
    }
    start_worker();
}

// Does not interrupt the worker: the flag is read in on_done() at the end of the chunk. With
// chunks of 10 steps, a stop during step 3 still lets the remaining 7 run. The state changes at
// once, while busy() keeps resume and finish refused until the worker has returned.
void AnalysisControl::stop()
{
    if (state_ != STATE_COMPUTING) return;
    stop_request_ = true;
    state_ = STATE_STOPPED;
}

// Continues a stopped run with a new chunk, without another setup(). While computing it returns
// silently; in the idle and mid-course states it explains why it cannot run.
void AnalysisControl::resume()
{
    if (state_ == STATE_IDLE) {
        host_.message(say(english, NOT_STARTED), true);
        return;
    }
    if (state_ == STATE_MIDCOURSE) {
        host_.message(say(english, MIDCOURSE_RUNNING), true);
        return;
    }
    if (state_ == STATE_COMPUTING) return;
    if (driver_.busy()) {
        host_.message(say(english, COMPUTING_IGNORED), true);
        return;
    }
    const auto run = host_.confirm_resume(resume_time_);
    // A cancelled dialog leaves the run stopped, so it can still be resumed or finished later.
    if (!run) return;
    // Without a new stop time an earlier one that has not been reached stays in force: after a
    // manual stop at 3 s, a stop time of 5 s still pauses the run.
    if (run->stop_time_set) {
        stop_time_set_ = true;
        stop_time_ = run->stop_time;
        resume_time_ = run->stop_time;
    }
    // Cleared before the worker starts, otherwise the next on_done() would pause again after a
    // single chunk.
    stop_request_ = false;
    state_ = STATE_COMPUTING;
    start_worker();
}

// Ends a stopped run for good. The driver writes and closes files on the calling thread, so this
// is refused while a worker still computes, even if the state already reads stopped.
void AnalysisControl::finish()
{
    if (state_ == STATE_IDLE) {
        host_.message(say(english, NOT_STARTED), true);
        return;
    }
    if (state_ == STATE_COMPUTING || driver_.busy()) {
        host_.message(say(english, "計算実行中です。計算を停止した後実行して下さい。",
                          "The analysis is computing. Stop it before running this."),
                      true);
        return;
    }
    if (state_ == STATE_MIDCOURSE) {
        host_.message(say(english, "現在計算途中固有値解析計算中です。計算を停止した後実行して下さい。",
                          "A mid-course eigenvalue analysis is computing. Stop it before running this."),
                      true);
        return;
    }
    if (!host_.confirm_finish()) return;
    stop_request_ = false;
    state_ = STATE_IDLE;
    mode_ = 99;
    driver_.finish();
    host_.message(say(english, "計算を中止し、後処理を実行しました。",
                      "The calculation was ended and its results written."),
                  false);
}

void AnalysisControl::midcourse_eigen()
{
    // Tested before the idle state so that each refusal fits its case: the step is 0 before the
    // first chunk has been handled, but keeps its last value after a run has ended, which the next
    // test then catches.
    if (drawn_step_ == 0) {
        host_.message(say(english, "予備計算終了前は、この機能を使用できません。",
                          "This is not available before the preliminary calculation has ended."),
                      false);
        return;
    }
    if (state_ == STATE_IDLE) {
        host_.message(say(english, "計算終了後は、この機能を使用できません。",
                          "This is not available after the analysis has ended."),
                      false);
        return;
    }
    if (state_ == STATE_COMPUTING || driver_.busy()) {
        host_.message(say(english, COMPUTING_IGNORED), false);
        return;
    }
    host_.message(say(english, "解析途中の接線剛性を用いて、固有値解析開始を実施します",
                      "An eigenvalue analysis with the tangent stiffness of this step starts."),
                  true);
    mode_ = 98;
    error_code_ = 0;
    // Held for the whole call below, which runs on this thread, so that start, resume and finish
    // are refused if they arrive meanwhile.
    state_ = STATE_MIDCOURSE;
    error_code_ = driver_.midcourse_eigen();
    const std::string text = midcourse_result_text(error_code_, english);
    if (!text.empty()) host_.message(text, false);
    // Whatever the result code, the time history is left stopped, so it can be resumed or finished
    // after a failed eigenvalue solution too.
    state_ = STATE_STOPPED;
}

// Decides what follows a worker run. The order of the tests matters: an error outranks a normal
// end, a normal end outranks a pause, and the next chunk starts only when none of them applies.
void AnalysisControl::on_done()
{
    const RunResult r = driver_.result();
    error_code_ = r.error;
    if (mode_ == 2) {
        if (r.error == 0) {
            // The periods are optional; when the driver has none, the box shows the plain closing
            // text without an empty line.
            const std::string periods = driver_.eigen_summary(english);
            const std::string done = say(english, "固有値解析は正常終了しました。", "The eigenvalue analysis ended normally.");
            host_.message(periods.empty() ? done : done + "\n" + periods, false);
        } else if (r.error == 299) {
            host_.message(say(english, LIMITS), false);
        } else {
            const std::string reason = driver_.eigen_error_text(r.error, english);
            if (!reason.empty()) host_.status_text(reason);
            host_.message(with_reason(say(english, ERROR_STOP), reason), false);
        }
        state_ = STATE_IDLE;
        return;
    }
    // Stored before the error test, so the shown step, time and iteration count also follow a
    // chunk that failed.
    shown_iterations_ = r.iterations;
    drawn_step_ = r.drawn_step;
    drawn_time_ = r.drawn_time;
    if (r.error != 0) {
        // The result files are closed and what is complete stamped on this
        // way out too, so that the case stays readable and a new start
        // begins from a closed case.
        const std::string reason = analysis_error_text(r.error, english);
        host_.status_text(reason);
        // finish() is called only if the driver has not already reported the run as finished.
        if (r.finished == 0) {
            mode_ = 99;
            driver_.finish();
        }
        host_.message(with_reason(say(english, ERROR_STOP), reason), false);
        stop_request_ = false;
        state_ = STATE_IDLE;
        return;
    }
    if (r.finished != 0) {
        host_.broadcast_redraw();
        host_.message(say(english, "動的解析は正常終了しました。", "The dynamic analysis ended normally."), false);
        stop_request_ = false;
        state_ = STATE_IDLE;
        return;
    }
    // Checked between chunks, so the pause comes at the first chunk end at or after the stop time:
    // with chunk ends at 1.00 s and 1.10 s, a stop time of 1.05 s pauses at 1.10 s. A stop time of
    // 0 counts as none.
    if (stop_time_set_ && stop_time_ != 0.0 && drawn_time_ >= stop_time_) {
        stop_request_ = true;
        // A stop time works once. Left set, it would pause the resumed run again after its first
        // chunk, since the time reached is already past it.
        stop_time_set_ = false;
        host_.broadcast_redraw();
        host_.message(say(english, "処理を中断します。固有値解析を実施してください",
                          "The analysis pauses. Run the eigenvalue analysis now."),
                      false);
        stop();
        // stop() returns early unless the state is computing, so this assignment makes the result
        // the same when the user had already pressed stop.
        state_ = STATE_STOPPED;
        return;
    }
    // The state is already stopped, set by stop() when the user asked. The time reached becomes
    // the one handed to the resume dialog.
    if (stop_request_) {
        host_.broadcast_redraw();
        host_.message(say(english, "処理を中断します。", "The analysis pauses."), false);
        resume_time_ = drawn_time_;
        return;
    }
    // The next chunk starts before the redraw, so the worker computes while the windows are told
    // to draw the step and time stored above.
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
    // Start and stop stay offered: start() answers in a box when it cannot run, and stop() ignores
    // the call unless computing.
    default:
        return true;
    }
}

// Both conditions are needed: a stopped run still has open work to finish, and a worker may be
// busy whatever the state says.
bool AnalysisControl::can_close()
{
    if (state_ == STATE_IDLE && !driver_.busy()) return true;
    host_.message(close_refusal_text(english), false);
    return false;
}

}  // namespace appkit
