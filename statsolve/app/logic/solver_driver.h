// statsolve/app/logic/solver_driver.h, namespace statsolve::app
// The static drivers behind the analysis state machine: SUBMAIN_STATIC_PA
// (set-up, mid-course eigenvalues and finish on the calling thread, each
// chunk on a worker thread) and SUBMAIN_EIGEN_STATIC (the linear buckling
// run, on a worker thread). The driver's cells (step counter, start step,
// finished flag, result code, largest displacement, load factors) and its
// display arrays are the adapter's own, written only by the thread that
// holds the driver; the window thread takes them over into the program's
// RunVariables with publish() when the driver has returned, so that a
// paint never reads what a worker writes.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "appkit/logic/analysis_control.h"
#include "statsolve/app/logic/run_variables.h"

namespace statsolve::app {

// What Statsolve's analysis control needs of a driver beyond the window
// programs' common one. RunResult::drawn_step is the step counter after a
// chunk (LOAD_STEP); drawn_time and iterations are not used.
class StaticDriverPort : public appkit::AnalysisDriver {
public:
    // The analysis type and thread count of the next set-up or
    // eigenvalue-only run. The driver keeps the set-up's thread count for
    // the whole run.
    virtual void prepare(std::int32_t analysis_type, std::int32_t thread_count) = 0;
    // What the last set-up left in its step-count cell (the view's drawing
    // interval).
    virtual std::int32_t setup_steps() const = 0;
    // The code of the last finishing call (mode 99): 0, or the
    // StaticDriverCode of a finish that could not write or stamp the results.
    virtual std::int32_t finish_code() const = 0;
    // On the window thread, no worker running: LOAD_STEP, START_STEP,
    // FINISHED_FLAG, MAX_DISPLACEMENT (and node), LOAD_FACTORS and the
    // display arrays of the last driver call into `vars`.
    virtual void publish(RunVariables& vars) = 0;
};

class StaticSolverDriver : public StaticDriverPort {
public:
    // `control_path`: the case control file (its folder is the case
    // folder); `displays`: the program's display buffers; `notify`: called
    // on the worker thread when a worker's driver call has returned (the
    // window layer posts WM_ANALYSIS_DONE from it).
    StaticSolverDriver(std::string control_path, StaticDisplayBuffers& displays, std::function<void()> notify);
    // Waits for a running worker: no thread outlives the driver.
    ~StaticSolverDriver() override;
    StaticSolverDriver(const StaticSolverDriver&) = delete;
    StaticSolverDriver& operator=(const StaticSolverDriver&) = delete;

    // appkit::AnalysisDriver
    std::int32_t setup() override;                                  // mode 0
    void finish() override;                                         // mode 99
    std::int32_t midcourse_eigen() override;                        // mode 98
    bool start_chunk(std::int32_t steps, std::int32_t implicit_method) override;   // mode 1
    bool start_eigen(std::int32_t complex) override;                // SUBMAIN_EIGEN_STATIC, mode 2
    bool busy() const override { return busy_.load(); }
    appkit::RunResult result() const override;
    std::int32_t complex_eigen_flag() override { return 0; }        // the static program has none
    void refresh_limit_file() override {}                           // no control devices

    // StaticDriverPort
    void prepare(std::int32_t analysis_type, std::int32_t thread_count) override;
    std::int32_t setup_steps() const override { return setup_steps_; }
    std::int32_t finish_code() const override { return finish_code_; }
    void publish(RunVariables& vars) override;

    // Waits until the running worker has returned.
    void wait();

private:
    void call(std::int32_t mode, std::int32_t& steps);
    // Runs `body` on the worker; a body stopped by an exception leaves the
    // run's result with `fault_code` (nothing finished).
    bool launch(std::function<void()> body, std::int32_t fault_code);

    std::string control_path_;
    StaticDisplayBuffers& shared_;
    std::function<void()> notify_;

    // The driver's arguments, owned by whichever thread holds the driver.
    std::int32_t analysis_type_ = 0, threads_ = 1;
    std::int32_t finished_ = 0, error_ = 0, step_counter_ = 0, max_node_ = 0;
    std::int32_t setup_steps_ = 0, finish_code_ = 0;
    Fixed1<std::int32_t, 2> start_step_;
    double max_disp_ = 0.0;
    std::array<float, 2> load_factors_{};
    DisplayArrays work_;

    mutable std::mutex result_lock_;
    appkit::RunResult result_;
    std::thread thread_;
    std::atomic<bool> busy_{false};
};

}  // namespace statsolve::app
