// appkit/logic/analysis_control.h, namespace appkit
// The analysis state machine of the window layer: the start, stop, resume,
// finish and mid-course eigenvalue commands, the end of each worker run, and
// the closing guard. Plain C++: the view hands the commands over and supplies
// the driver and the questions to the user through the two interfaces below,
// so that the whole cycle runs headless against a scripted driver.
//
// One driver call at a time: a worker runs a chunk (mode 1) or the
// eigenvalue-only run; modes 0, 98 and 99 run on the window thread and only
// while no worker runs. A command that would call the driver beside a
// running worker (resume, finish, mid-course eigen, the vibration-control
// commands after a stop while the chunk in progress still computes) is
// refused and shown disabled until that chunk's end has been handled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace appkit {

// AnalysisState (ANALYSIS_STATE): 0 idle, 1 computing, 2 stopped, 3
// mid-course eigenvalue analysis running.
enum AnalysisState : int { STATE_IDLE = 0, STATE_COMPUTING = 1, STATE_STOPPED = 2, STATE_MIDCOURSE = 3 };

// Command numbers of the analysis commands.
enum AnalysisCommand : int {
    ID_START_ANALYSIS = 32771,
    ID_STOP_ANALYSIS = 32779,
    ID_RESUME_ANALYSIS = 32781,
    ID_FINISH_PROCESSING = 32782,
    ID_MIDCOURSE_EIGEN = 32792,
    ID_ACT_LIMITS = 32794,
    ID_SEMIACT_UPDATE = 32796,
    ID_CLEAR_INFO = 32799,
};

// What a worker run leaves for the window thread, written by the worker
// before it reports its end.
struct RunResult {
    int32_t error = 0;          // DYN_ERROR_CODE
    int32_t finished = 0;       // ANALYSIS_FINISHED
    int32_t drawn_step = 0;     // CURRENT_STEP - 1 after the chunk
    double drawn_time = 0.0;    // ANALYSIS_TIME after the chunk (single precision)
    int32_t iterations = 0;     // STEP_ITERATIONS of the chunk
};

// The time-history and eigen drivers as the state machine calls them.
class AnalysisDriver {
public:
    virtual ~AnalysisDriver() = default;
    // Mode 0 on the calling thread; the error code (0 success).
    virtual int32_t setup() = 0;
    // Mode 99 on the calling thread: closes the result files, stamps what is
    // complete and rewrites the case control file.
    virtual void finish() = 0;
    // Mode 98 on the calling thread; the result code of the eigen solution.
    virtual int32_t midcourse_eigen() = 0;
    // Starts one chunk of `steps` steps (mode 1) on a worker; the worker
    // reports its end to the window thread, which then calls
    // AnalysisControl::on_done with result(). False: nothing started.
    virtual bool start_chunk(int32_t steps, int32_t implicit_method) = 0;
    // Starts the eigenvalue-only run (`complex` 1: complex) on a worker.
    virtual bool start_eigen(int32_t complex) = 0;
    // True from a start until the worker's body has returned.
    virtual bool busy() const = 0;
    // The outputs of the last worker run.
    virtual RunResult result() const = 0;
    // COMPLEX_EIGEN_FLAG of the case.
    virtual int32_t complex_eigen_flag() = 0;
    // Re-reads the active-control limit file and writes it back when it was
    // read (cases with control devices).
    virtual void refresh_limit_file() = 0;
    // Whether the case lets the run of an analysis type write at least one
    // result file (6: the eigenvalue-only run, complex or not), read
    // from the case control file as it stands now. A run that would write
    // nothing is not started.
    virtual bool writes_results(int32_t /*analysis_type*/, int32_t /*complex*/) { return true; }
    // After an eigenvalue-only run that ended well: the periods it found,
    // one line per mode, as its log lists them; "" when there are none to
    // tell.
    virtual std::string eigen_summary(bool /*english*/) { return {}; }
    // The reason of an eigenvalue-only run's failure code (the status-bar
    // text); "" when the driver has none.
    virtual std::string eigen_error_text(int32_t /*code*/, bool /*english*/) { return {}; }
    // The reason of a failed preliminary calculation: the status-bar text
    // of its code, and where the driver knows more, further lines naming
    // the file and what is wrong with it (the status bar shows the first).
    virtual std::string setup_error_text(int32_t code, bool english);
};

// What the confirmation dialogs 232 and 234 return on OK.
struct StopTimeChoice {
    bool stop_time_set = false;
    double stop_time = 0.0;
};

// The questions and notices of the analysis commands.
class AnalysisHost {
public:
    virtual ~AnalysisHost() = default;
    // A message box; `app_caption` true: the application title as caption,
    // else "VARDO".
    virtual void message(const std::string& text, bool app_caption) = 0;
    virtual bool confirm_setup() = 0;                                   // dialog 233: OK?
    virtual std::optional<StopTimeChoice> confirm_run() = 0;            // dialog 232
    virtual std::optional<StopTimeChoice> confirm_resume(double time) = 0;   // dialog 234
    virtual bool confirm_finish() = 0;                                  // dialog 158: OK?
    // Text of pane 0 of the status bar.
    virtual void status_text(const std::string& text) = 0;
    // Redraws every registered result window (WM_RESULT_REDRAW).
    virtual void broadcast_redraw() = 0;
};

// The status-bar text of a driver code; every text begins with two blanks.
// `english`: the text of the English build.
std::string analysis_error_text(int32_t code, bool english = false);

// The message after a mid-course eigenvalue analysis; "" for codes without one.
std::string midcourse_result_text(int32_t code, bool english = false);

// The text shown when closing the main frame or a window is refused (any
// state but idle).
std::string close_refusal_text(bool english = false);

// A refusal box that names its reason: the box's text, then on a line of
// its own the reason the status bar shows, without its leading blanks (the
// text alone when there is no reason).
std::string with_reason(const std::string& box, const std::string& reason);

// The box shown instead of a run whose case lets it write no result file.
std::string no_result_files_text(bool english = false);

class AnalysisControl {
public:
    AnalysisControl(AnalysisDriver& driver, AnalysisHost& host, int32_t analysis_type,
                    bool has_control_devices);

    void start();
    void stop();
    void resume();
    void finish();
    void midcourse_eigen();
    // The end of a worker run (WM_ANALYSIS_DONE), on the window thread.
    void on_done();

    // Whether a command is offered (the menu item and button enabled).
    bool enabled(int command) const;
    // Check mark of the start command: set while computing.
    bool start_checked() const { return state_ == STATE_COMPUTING; }
    // Closing the main frame or a result window: allowed only when idle;
    // otherwise the refusal is shown (caption "VARDO").
    bool can_close();
    // Whether a display buffer may be allocated or flagged now: never while
    // a worker holds the driver, nor while computing.
    bool buffers_may_change() const { return state_ != STATE_COMPUTING && !driver_.busy(); }

    int state() const { return state_; }
    int32_t mode() const { return mode_; }
    bool stop_request() const { return stop_request_; }
    bool stop_time_set() const { return stop_time_set_; }
    double stop_time() const { return stop_time_; }
    double resume_time() const { return resume_time_; }
    int32_t drawn_step() const { return drawn_step_; }
    double drawn_time() const { return drawn_time_; }
    int32_t error_code() const { return error_code_; }
    int32_t shown_iterations() const { return shown_iterations_; }

    // Settings of the control panel, taken by the next chunk.
    int32_t chunk_steps = 10;
    int32_t implicit_method = 0;
    // The language of the boxes and status texts: the English build's.
    bool english = false;

private:
    void start_worker();

    AnalysisDriver& driver_;
    AnalysisHost& host_;
    int32_t analysis_type_;
    bool has_control_devices_;
    int state_ = STATE_IDLE;
    int32_t mode_ = 0;
    int32_t error_code_ = 0;
    bool stop_request_ = false;
    bool stop_time_set_ = false;
    double stop_time_ = 0.0;
    double resume_time_ = 0.0;
    int32_t drawn_step_ = 0;
    double drawn_time_ = 0.0;
    int32_t shown_iterations_ = 0;
};

}  // namespace appkit
