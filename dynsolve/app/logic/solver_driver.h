// dynsolve/app/logic/solver_driver.h, namespace dyn::app
// The time-history driver (SUBMAIN_DYNAMIC) and the eigenvalue-only driver
// behind the analysis state machine: modes 0, 98 and 99 on the calling
// thread, each chunk (mode 1) and the eigenvalue-only run on a worker thread
// of their own. The driver's arguments live here, written only by the
// thread that holds the driver; the worker fills buffers of its own and
// publishes them to the shared DisplayBuffers at the end of its chunk, then
// calls `notify` (the window layer posts WM_ANALYSIS_DONE from it).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "appkit/logic/analysis_control.h"
#include "appkit/logic/display_buffers.h"
#include "dynsolve/app/logic/kit.h"

namespace dyn::app {

class SolverDriver : public AnalysisDriver {
public:
    // `control_path`: the case control file (the driver's case folder);
    // `elements`: element records of the model (the member layout codes).
    SolverDriver(int32_t analysis_type, std::string control_path, int32_t elements, DisplayBuffers& shared,
                 std::function<void()> notify);
    // Waits for a running worker: no thread outlives the driver.
    ~SolverDriver() override;

    int32_t setup() override;
    void finish() override;
    int32_t midcourse_eigen() override;
    bool start_chunk(int32_t steps, int32_t implicit_method) override;
    bool start_eigen(int32_t complex) override;
    bool busy() const override { return busy_.load(); }
    RunResult result() const override;
    int32_t complex_eigen_flag() override;
    void refresh_limit_file() override {}
    // From the case control file as it stands: the eigenvalue-only run
    // writes mode_d or omeg_d (C_Eign when complex), a time history any
    // result kind of its slots but the mid-course T_Eign.
    bool writes_results(int32_t analysis_type, int32_t complex) override;
    // The periods in the omeg_d file the real run wrote (eigen_periods_text);
    // "" after a complex run.
    std::string eigen_summary(bool english) override;
    std::string eigen_error_text(int32_t code, bool english) override;
    // A case control file that is there but not whole (cut short, run on
    // past its count) is no missing file: its code's text would say so. An
    // empty second mass set is named as the eigenvalue runs name it.
    std::string setup_error_text(int32_t code, bool english) override;

    // Waits until the running worker has returned.
    void wait();
    double max_displacement() const { return d_max_v_; }
    int32_t max_displacement_node() const { return max_node_; }
    int32_t analysis_finished() const { return finished_; }

private:
    void call(int32_t mode, int32_t& chunk);
    // Runs `body` on the worker; a body stopped by an exception leaves the
    // run's result with `fault_code` (nothing finished).
    bool launch(std::function<void()> body, int32_t fault_code);

    int32_t analysis_type_;
    std::string control_path_;
    DisplayBuffers& shared_;
    std::function<void()> notify_;
    std::vector<int32_t> layout_;

    // The driver's arguments.
    int32_t finished_ = 0, error_ = 0, start_step_ = 1, max_node_ = 0, iter_max_ = 0;
    int32_t implicit_count_ = 0, implicit_on_ = 0;
    int32_t eigen_complex_ = 0;   // the last eigenvalue-only run's switch
    double time_ = 0.0, spare_ = 0.0, d_max_v_ = 0.0;
    DisplaySnapshot work_;

    mutable std::mutex result_lock_;
    RunResult result_;
    std::thread thread_;
    std::atomic<bool> busy_{false};
};

}  // namespace dyn::app
