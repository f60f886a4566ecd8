// statsolve/app/logic/analysis_control.cpp, namespace statsolve::app
#include "statsolve/app/logic/analysis_control.h"

#include <algorithm>
#include <string>

#include "appkit/logic/analysis_control.h"
#include "statsolve/app/logic/analysis_texts.h"
#include "statsolve/app/logic/commands.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/eigen/eigen_run.h"

namespace statsolve::app {

namespace {

const char* const MSG_COMPUTING_IGNORED = "現在計算中です。このコマンドは無視します。";
const char* const MSG_MIDCOURSE_RUNNING = "現在計算途中固有値解析計算中です。計算終了後、実行して下さい。";
const char* const MSG_NOT_STARTED = "初期設定してください。このコマンドは無視します。";
const char* const MSG_RUNNING_FINISH = "計算実行中です。計算を停止した後実行して下さい。";

// The end of a run that failed, in the host's language, with the reason
// (a status-bar text) on a line of its own when there is one.
std::string error_stop(const StaticAnalysisHost& host, const std::string& reason = {})
{
    return appkit::with_reason(host.in_language("エラーがありました。処理を中止します。", "An error occurred: the analysis ends."),
                               reason);
}

}  // namespace

StaticAnalysisControl::StaticAnalysisControl(StaticDriverPort& driver, StaticAnalysisHost& host, RunVariables& vars)
    : driver_(driver), host_(host), vars_(vars)
{
}

void StaticAnalysisControl::end_run()
{
    vars_.ANALYSIS_STATE = STATE_IDLE;
    vars_.STOP_REQUEST = 0;
}

void StaticAnalysisControl::finish_run()
{
    vars_.DRIVER_MODE = MODE_FINISH;
    driver_.finish();
    driver_.publish(vars_);
    // A finish that could not put the results in place or stamp them says
    // so; the run's own code stays the one reported.
    if (driver_.finish_code() != 0) host_.status_text(analysis_error_text(driver_.finish_code()));
}

void StaticAnalysisControl::start_worker()
{
    vars_.DRIVER_MODE = MODE_CHUNK;
    vars_.RESULT_CODE = 0;
    // The chunk length is taken here, so that the panel's value counts from
    // the next chunk on.
    if (!driver_.start_chunk(std::max(vars_.CHUNK_STEPS, 1), 0)) {
        host_.message(error_stop(host_), false);
        finish_run();
        end_run();
    }
}

void StaticAnalysisControl::start()
{
    switch (vars_.ANALYSIS_STATE) {
    case STATE_COMPUTING: host_.message(MSG_COMPUTING_IGNORED, false); return;
    case STATE_STOPPED: host_.message("現在計算停止中です。計算を中止した後、実行して下さい。", false); return;
    case STATE_MIDCOURSE: host_.message(MSG_MIDCOURSE_RUNNING, true); return;
    default: break;
    }
    if (driver_.busy()) {
        host_.message(MSG_COMPUTING_IGNORED, false);
        return;
    }
    if (vars_.AnalysisType == statsolve::BUCKLING_ANALYSIS) {
        host_.message(host_.in_language("固有値解析を開始します。", "The eigenvalue analysis starts."), false);
        vars_.ANALYSIS_STATE = STATE_COMPUTING;
        vars_.DRIVER_MODE = MODE_EIGEN_ONLY;
        vars_.RESULT_CODE = 0;
        vars_.STOP_REQUEST = 0;
        driver_.prepare(vars_.AnalysisType, vars_.THREAD_COUNT);
        if (!driver_.start_eigen(0)) {
            host_.message(error_stop(host_), false);
            end_run();
        }
        return;
    }
    vars_.DRAWN_STEP_DOUBLE = 0.0;
    vars_.DRIVER_MODE = MODE_PRELIMINARY;
    vars_.ANALYSIS_STATE = STATE_COMPUTING;
    const std::optional<std::int32_t> threads = host_.ask_thread_count(vars_.THREAD_COUNT);
    if (!threads) {
        vars_.ANALYSIS_STATE = STATE_IDLE;
        return;
    }
    vars_.THREAD_COUNT = *threads;
    // A stop or an eigenvalue request of an earlier run does not reach
    // into this one.
    vars_.STOP_REQUEST = 0;
    vars_.EIGEN_REQUEST = 0;
    driver_.prepare(vars_.AnalysisType, vars_.THREAD_COUNT);
    vars_.RESULT_CODE = driver_.setup();
    driver_.publish(vars_);
    vars_.DRAWING_INTERVAL = driver_.setup_steps();
    vars_.DRAWN_STEP = 0;
    if (vars_.RESULT_CODE != 0) {
        const std::int32_t code = vars_.RESULT_CODE;
        finish_run();
        vars_.DRAWN_STEP_DOUBLE = vars_.LOAD_STEP;
        const std::string reason = analysis_error_text(code);
        const std::string detail = analysis_error_detail(code);
        host_.status_text(reason);
        host_.message(code == statsolve::SDRV_SYSTEM_FAULT ? host_.in_language("解析制限を超えていました。処理を中止します。",
                                                                              "The analysis went past the program's limits: it ends.")
                                                          : error_stop(host_, detail.empty() ? reason : reason + "\n" + detail),
                      false);
        end_run();
        return;
    }
    vars_.DRAWN_STEP_FLOAT = 0.0f;
    host_.broadcast_redraw();
    vars_.LOAD_STEP = 0;
    const std::optional<EigenStepChoice> run = host_.confirm_run();
    if (!run) {
        end_run();
        finish_run();
        return;
    }
    if (run->requested) {
        vars_.EIGEN_REQUEST = 1;
        vars_.EIGEN_REQUEST_STEP = run->step;
    }
    start_worker();
}

void StaticAnalysisControl::on_done()
{
    driver_.publish(vars_);
    const appkit::RunResult r = driver_.result();
    vars_.RESULT_CODE = r.error;
    if (vars_.DRIVER_MODE == MODE_EIGEN_ONLY) {
        if (r.error == 0) {
            host_.message(host_.in_language("固有値解析は正常終了しました。", "The eigenvalue analysis ended normally."), false);
        } else {
            const std::string reason = eigen_error_text(r.error);
            const std::string detail = eigen_error_detail(r.error);
            host_.status_text(reason);
            host_.message(r.error == statsolve::SEIGEN_SYSTEM_FAULT
                              ? host_.in_language("固有値解析の制限条件を超えていました。処理を中止します。",
                                                 "The eigenvalue analysis went past its limits: it ends.")
                              : error_stop(host_, detail.empty() ? reason : reason + "\n" + detail),
                          false);
        }
        end_run();
        return;
    }
    vars_.DRAWN_STEP = vars_.LOAD_STEP;
    vars_.DRAWN_STEP_DOUBLE = vars_.LOAD_STEP;
    vars_.DRAWN_STEP_FLOAT = float(vars_.LOAD_STEP);
    // The displacement bound ends the run before its loading: its steps
    // are in place and stamped, and the window says what ended it.
    if (r.error == SDRV_DISPLACEMENT_BOUND && vars_.FINISHED_FLAG != 0) {
        host_.broadcast_redraw();
        host_.message(host_.in_language("最大変位が制限値を超えたため静的解析を終了しました。",
                                        "The static analysis stopped: the largest displacement passed its bound."),
                      false);
        end_run();
        return;
    }
    if (r.error != 0) {
        // A run call that returns a code has not finished: its result files
        // are closed and put in place here, so that the case stays readable
        // and a new start begins from a closed case.
        const std::string reason = analysis_error_text(r.error);
        host_.status_text(reason);
        if (vars_.FINISHED_FLAG == 0) finish_run();
        host_.message(error_stop(host_, reason), false);
        end_run();
        return;
    }
    // A run that ended by itself ends here, whatever was requested: the
    // driver has closed it, so neither an eigenvalue run nor a resume could
    // follow.
    if (vars_.FINISHED_FLAG != 0) {
        host_.broadcast_redraw();
        host_.message(host_.in_language("静的解析は正常終了しました。", "The static analysis ended normally."), false);
        end_run();
        return;
    }
    if (vars_.EIGEN_REQUEST == 1 && vars_.EIGEN_REQUEST_STEP != 0
        && vars_.DRAWN_STEP >= vars_.EIGEN_REQUEST_STEP - 1) {
        vars_.STOP_REQUEST = 1;
        vars_.EIGEN_REQUEST = 0;
        host_.broadcast_redraw();
        host_.message(host_.in_language("処理を中断します。振動用固有値解析を実施してください",
                               "The analysis stops here. Run the vibration eigenvalue analysis now."),
                      false);
        vars_.ANALYSIS_STATE = STATE_STOPPED;
        // The resume dialog proposes the step reached.
        vars_.EIGEN_REQUEST_STEP = vars_.DRAWN_STEP;
        return;
    }
    if (vars_.TOTAL_LOAD_STEPS > 0 && vars_.DRAWN_STEP >= vars_.TOTAL_LOAD_STEPS) {
        host_.message(host_.in_language("静的解析は終了しました。", "The static analysis ended."), false);
        // The driver has not closed the run: its files are put in place.
        finish_run();
        end_run();
        return;
    }
    if (vars_.STOP_REQUEST == 1) {
        host_.broadcast_redraw();
        host_.message(host_.in_language("処理を中断します。", "The analysis is stopped."), false);
        vars_.EIGEN_REQUEST_STEP = vars_.DRAWN_STEP;
        return;
    }
    // The windows draw the arrays just taken over while the next chunk
    // computes into the driver's own.
    start_worker();
    host_.broadcast_redraw();
}

void StaticAnalysisControl::stop()
{
    if (vars_.ANALYSIS_STATE != STATE_COMPUTING) return;
    vars_.STOP_REQUEST = 1;
    vars_.ANALYSIS_STATE = STATE_STOPPED;
}

void StaticAnalysisControl::resume()
{
    switch (vars_.ANALYSIS_STATE) {
    case STATE_IDLE: host_.message(MSG_NOT_STARTED, false); return;
    case STATE_MIDCOURSE: host_.message(MSG_MIDCOURSE_RUNNING, true); return;
    case STATE_COMPUTING: return;
    default: break;
    }
    if (driver_.busy()) {
        host_.message(MSG_COMPUTING_IGNORED, false);
        return;
    }
    const std::optional<EigenStepChoice> run = host_.confirm_resume(vars_.EIGEN_REQUEST_STEP);
    if (!run) return;
    if (run->requested) {
        vars_.EIGEN_REQUEST = 1;
        vars_.EIGEN_REQUEST_STEP = run->step;
    }
    vars_.STOP_REQUEST = 0;
    vars_.ANALYSIS_STATE = STATE_COMPUTING;
    start_worker();
}

void StaticAnalysisControl::finish()
{
    switch (vars_.ANALYSIS_STATE) {
    case STATE_IDLE: host_.message(MSG_NOT_STARTED, false); return;
    case STATE_COMPUTING: host_.message(MSG_RUNNING_FINISH, false); return;
    case STATE_MIDCOURSE:
        host_.message("現在計算途中固有値解析計算中です。計算を停止した後実行して下さい。", false);
        return;
    default: break;
    }
    if (driver_.busy()) {
        host_.message(MSG_RUNNING_FINISH, false);
        return;
    }
    if (!host_.confirm_finish()) return;
    vars_.STOP_REQUEST = 0;
    vars_.ANALYSIS_STATE = STATE_IDLE;
    finish_run();
    vars_.DRAWN_STEP_DOUBLE = vars_.LOAD_STEP;
    host_.message(driver_.finish_code() == 0
                      ? host_.in_language("計算を中止し、後処理を実行しました。", "The calculation was ended and its results written.")
                      : error_stop(host_, analysis_error_text(driver_.finish_code())),
                  false);
}

void StaticAnalysisControl::midcourse_eigen()
{
    if (vars_.LOAD_STEP == 0) {
        host_.message("予備計算終了前は、この機能を使用できません。", false);
        return;
    }
    // An idle program has no run to compute on: it has ended or been
    // finished.
    if (vars_.ANALYSIS_STATE == STATE_IDLE
        || (vars_.TOTAL_LOAD_STEPS > 0 && vars_.DRAWN_STEP >= vars_.TOTAL_LOAD_STEPS)) {
        host_.message("計算終了後は、この機能を使用できません。", false);
        return;
    }
    if (vars_.ANALYSIS_STATE == STATE_COMPUTING || driver_.busy()) {
        host_.message(MSG_COMPUTING_IGNORED, false);
        return;
    }
    host_.message("解析途中の接線剛性を用いて、固有値解析開始を実施します", true);
    vars_.DRIVER_MODE = MODE_MIDCOURSE_EIGEN;
    vars_.RESULT_CODE = 0;
    vars_.ANALYSIS_STATE = STATE_MIDCOURSE;
    vars_.RESULT_CODE = driver_.midcourse_eigen();
    // Codes 0 to 5 are the eigen solution's; the driver's own refusals
    // (not ready, a fault) get their status text.
    const std::string text = vars_.RESULT_CODE <= 5 ? appkit::midcourse_result_text(vars_.RESULT_CODE) : "";
    if (!text.empty()) {
        host_.message(text, false);
    } else {
        const std::string reason = analysis_error_text(vars_.RESULT_CODE);
        host_.status_text(reason);
        host_.message(error_stop(host_, reason), false);
    }
    vars_.ANALYSIS_STATE = STATE_STOPPED;
}

bool StaticAnalysisControl::enabled(int command) const
{
    switch (command) {
    case ID_RESUME_ANALYSIS:
    case ID_FINISH_PROCESSING:
    case ID_MIDCOURSE_EIGEN:
        // Never beside a running worker (computing, or stopped while the
        // chunk in progress still computes); otherwise offered, so that the
        // other states give their refusal texts.
        return !driver_.busy() && vars_.ANALYSIS_STATE != STATE_MIDCOURSE;
    default:
        return true;
    }
}

bool StaticAnalysisControl::can_close()
{
    if (vars_.ANALYSIS_STATE == STATE_IDLE && !driver_.busy()) return true;
    host_.message(appkit::close_refusal_text(), false);
    return false;
}

}  // namespace statsolve::app
