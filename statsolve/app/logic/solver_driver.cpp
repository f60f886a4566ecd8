// statsolve/app/logic/solver_driver.cpp, namespace statsolve::app
#include "statsolve/app/logic/solver_driver.h"

#include <utility>

#include "platform/sys/thread_top.h"
#include "platform/text/text.h"
#include "statsolve/core/case/case_access.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/eigen/eigen_run.h"
#include "structure/casefiles/case_files.h"

namespace statsolve::app {

StaticSolverDriver::StaticSolverDriver(std::string control_path, StaticDisplayBuffers& displays,
                                       std::function<void()> notify)
    : control_path_(std::move(control_path)), shared_(displays), notify_(std::move(notify))
{
}

StaticSolverDriver::~StaticSolverDriver() { wait(); }

void StaticSolverDriver::wait()
{
    if (thread_.joinable()) thread_.join();
}

void StaticSolverDriver::prepare(std::int32_t analysis_type, std::int32_t thread_count)
{
    analysis_type_ = analysis_type;
    threads_ = thread_count;
}

void StaticSolverDriver::call(std::int32_t mode, std::int32_t& steps)
{
    statsolve::StaticDisplays views = work_.view();
    views.load_factor(1) = load_factors_[0];
    views.load_factor(2) = load_factors_[1];
    std::int32_t m = mode;
    statsolve::SUBMAIN_STATIC_PA(analysis_type_, finished_, m, error_, step_counter_, steps, start_step_, max_disp_,
                                 max_node_, views, threads_);
    load_factors_ = {views.load_factor(1), views.load_factor(2)};
}

std::int32_t StaticSolverDriver::setup()
{
    wait();
    // The driver opens its message log in the case folder before it reads
    // the hand-off file.
    statsolve::SET_PROJECT_FOLDER_STATIC(text::fixed(control_path_, dyn::PATH_WIDTH));
    shared_.arm(work_);
    finished_ = 0;
    error_ = 0;
    step_counter_ = 0;
    std::int32_t steps = 0;
    call(MODE_PRELIMINARY, steps);
    setup_steps_ = steps;
    return error_;
}

void StaticSolverDriver::finish()
{
    wait();
    std::int32_t steps = 0, kept = error_;
    error_ = 0;
    call(MODE_FINISH, steps);
    finish_code_ = error_;
    error_ = kept;
}

std::int32_t StaticSolverDriver::midcourse_eigen()
{
    wait();
    error_ = 0;
    std::int32_t steps = 0;
    call(MODE_MIDCOURSE_EIGEN, steps);
    return error_;
}

bool StaticSolverDriver::launch(std::function<void()> body, std::int32_t fault_code)
{
    if (busy_.load()) return false;
    wait();
    busy_.store(true);
    try {
        thread_ = std::thread([this, body = std::move(body), fault_code] {
            // What the driver's own handlers did not take ends this run, not
            // the program: the window hears of it as of any failed run, whose
            // result files never replace the old ones and take no stamp.
            const std::string fault = sys::run_caught(body, "Statsolve: the analysis run stopped");
            if (!fault.empty()) {
                std::lock_guard<std::mutex> hold(result_lock_);
                result_ = appkit::RunResult{};
                result_.error = fault_code;
            }
            busy_.store(false);
            if (notify_) notify_();
        });
    } catch (const std::system_error&) {
        busy_.store(false);
        return false;
    }
    return true;
}

bool StaticSolverDriver::start_chunk(std::int32_t steps, std::int32_t)
{
    if (busy_.load()) return false;
    wait();
    // Arrays the windows switched on since the last call join from this
    // chunk on; the chunk length is taken by value, so that the panel's
    // next value counts from the next chunk.
    shared_.arm(work_);
    return launch([this, steps] {
        std::int32_t chunk = steps;
        error_ = 0;
        call(MODE_CHUNK, chunk);
        std::lock_guard<std::mutex> hold(result_lock_);
        result_ = appkit::RunResult{};
        result_.error = error_;
        result_.finished = finished_;
        result_.drawn_step = step_counter_;
    }, SDRV_SYSTEM_FAULT);
}

bool StaticSolverDriver::start_eigen(std::int32_t)
{
    if (busy_.load()) return false;
    wait();
    statsolve::SET_PROJECT_FOLDER_STATIC(text::fixed(control_path_, dyn::PATH_WIDTH));
    return launch([this] {
        std::int32_t type = analysis_type_, mode = MODE_EIGEN_ONLY, result = 0, finished = finished_;
        statsolve::SUBMAIN_EIGEN_STATIC(type, finished, mode, result);
        std::lock_guard<std::mutex> hold(result_lock_);
        result_ = appkit::RunResult{};
        result_.error = result;
        result_.finished = finished;
    }, SEIGEN_SYSTEM_FAULT);
}

appkit::RunResult StaticSolverDriver::result() const
{
    std::lock_guard<std::mutex> hold(result_lock_);
    return result_;
}

void StaticSolverDriver::publish(RunVariables& vars)
{
    wait();
    vars.LOAD_STEP = step_counter_;
    vars.START_STEP = start_step_(1);
    vars.FINISHED_FLAG = finished_;
    vars.MAX_DISPLACEMENT = max_disp_;
    vars.MAX_DISPLACEMENT_NODE = max_node_;
    vars.LOAD_FACTORS = load_factors_;
    shared_.take_over(work_);
}

}  // namespace statsolve::app
