// statsolve/app/logic/analysis_control.h, namespace statsolve::app
// Statsolve's analysis commands as a state machine over the run variables:
// start (the thread count, the preliminary run on the window thread, the
// confirmation with an optional mid-course eigenvalue step), stop, resume,
// finish, the mid-course vibration eigenvalue run, the end of each worker
// run, and the closing guard. The linear buckling case (AnalysisType 5)
// runs the eigenvalue-only driver on a worker instead.
//
// Plain C++: the view hands the commands over and answers the questions
// through StaticAnalysisHost; the driver comes through StaticDriverPort, so
// that the whole cycle runs headless against a scripted driver.
//
// One driver call at a time: a worker runs a chunk or the eigenvalue-only
// run; the set-up, the mid-course eigenvalue run and the finish run on the
// window thread only while no worker runs. A stop lets the running chunk
// complete; until its end has been handled, resume, finish and the
// mid-course eigenvalue run are refused (and shown disabled).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "statsolve/app/logic/run_variables.h"
#include "statsolve/app/logic/solver_driver.h"

namespace statsolve::app {

// What dialogs 232 and 234 return on OK: whether a mid-course vibration
// eigenvalue run is asked for ("解析途中で振動固有値解析を実施") and at which
// load step ("解析ステップ番号").
struct EigenStepChoice {
    bool requested = false;
    std::int32_t step = 0;
};

// The questions and notices of the analysis commands.
class StaticAnalysisHost {
public:
    virtual ~StaticAnalysisHost() = default;
    // A message box with an OK button; `app_caption` true: the application
    // title as caption, else "VARDO".
    virtual void message(const std::string& text, bool app_caption) = 0;
    // Dialog 233 preset with `threads`; the count typed on OK, none otherwise.
    virtual std::optional<std::int32_t> ask_thread_count(std::int32_t threads) = 0;
    // Dialog 232 (check box cleared); none when not confirmed.
    virtual std::optional<EigenStepChoice> confirm_run() = 0;
    // Dialog 234 preset with `step` as its step and as the step it opened
    // with, check box cleared; none when not confirmed.
    virtual std::optional<EigenStepChoice> confirm_resume(std::int32_t step) = 0;
    // Dialog 158 " 計算を中止し、後処理を実行しますか？": OK?
    virtual bool confirm_finish() = 0;
    // Pane 0 of the status bar, redrawn at once.
    virtual void status_text(const std::string& text) = 0;
    // Every registered result window redraws the step shown (WM_RESULT_REDRAW).
    virtual void broadcast_redraw() = 0;
    // A notice in the user interface's language: `english` under an English
    // user interface, `japanese` otherwise (and where the host knows none).
    virtual const char* in_language(const char* japanese, const char* english) const
    {
        (void)english;
        return japanese;
    }
};

class StaticAnalysisControl {
public:
    StaticAnalysisControl(StaticDriverPort& driver, StaticAnalysisHost& host, RunVariables& vars);

    void start();              // 32777
    void stop();               // 32778
    void resume();             // 32779
    void finish();             // 32790
    void midcourse_eigen();    // 32795
    // The end of a worker run (WM_ANALYSIS_DONE), on the window thread.
    void on_done();

    // Whether a command is offered (menu item and button enabled).
    bool enabled(int command) const;
    // Check mark of the start command: set while computing.
    bool start_checked() const { return vars_.ANALYSIS_STATE == STATE_COMPUTING; }
    // Closing the main frame or a result window: allowed only when idle and
    // no worker runs; otherwise the refusal is shown (caption "VARDO") and
    // the window stays.
    bool can_close();

private:
    void start_worker();
    void end_run();
    void finish_run();

    StaticDriverPort& driver_;
    StaticAnalysisHost& host_;
    RunVariables& vars_;
};

}  // namespace statsolve::app
