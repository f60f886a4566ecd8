// dynsolve/app/logic/solver_driver.cpp, namespace dyn::app
#include "dynsolve/app/logic/solver_driver.h"

#include <utility>
#include <vector>

#include "casehub/case_records.h"
#include "dynsolve/app/logic/eigen_texts.h"
#include "dynsolve/core/driver/submain_dynamic.h"
#include "dynsolve/core/eigen/complex_driver.h"
#include "dynsolve/core/eigen/eigen_case.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "dynsolve/core/results/result_files.h"
#include "platform/recio/recio.h"
#include "platform/sys/thread_top.h"
#include "platform/text/text.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/output_codes.h"
#include "structure/casefiles/result_case.h"
#include "structure/output/result_slots.h"

namespace dyn::app {

// Runs the dynamic solver on a worker thread for one chunk of steps or one eigenvalue analysis at
// a time, and in the caller's thread for setup, finish and the midcourse eigenvalues. The solver
// writes into private work buffers; after a chunk they are published to the shared display buffers
// and the outcome is stored under a lock for result(). The busy flag covers a run from launch
// until just before the notification. Setup comes before the first chunk, since it resets the
// counters and takes the first buffer snapshot. The remaining methods turn result files and codes
// into texts.
SolverDriver::SolverDriver(int32_t analysis_type, std::string control_path, int32_t elements,
                           DisplayBuffers& shared, std::function<void()> notify)
    : analysis_type_(analysis_type), control_path_(std::move(control_path)), shared_(shared),
      notify_(std::move(notify)), layout_(std::size_t(elements > 0 ? elements : 0), 0)
{
}

// The worker uses this object's members, so it must have ended before they are destroyed; a
// std::thread destroyed while joinable would also end the program.
SolverDriver::~SolverDriver() { wait(); }

void SolverDriver::wait()
{
    if (thread_.joinable()) thread_.join();
}

// Wraps the work buffers in views for one solver call. The views point into work_ and layout_, so
// neither may be resized until the call returns. Time, step and error are members, which is how
// one chunk carries on from the last.
void SolverDriver::call(int32_t mode, int32_t& chunk)
{
    dyn::DynamicViews views;
    views.node_on = work_.node_on ? 1 : 0;
    views.node = Vec1<float>(work_.node);
    views.force_on = work_.force_on ? 1 : 0;
    views.force = Vec1<float>(work_.force);
    views.member_on = work_.member_on ? 1 : 0;
    views.member.axial = Vec1<float>(work_.axial);
    views.member.my = Vec1<float>(work_.my);
    views.member.mz = Vec1<float>(work_.mz);
    views.member.state = Vec1<int32_t>(work_.state);
    views.member.ratio = Vec1<float>(work_.ratio);
    views.member.layout = Vec1<int32_t>(layout_);
    int32_t m = mode;
    dyn::SUBMAIN_DYNAMIC(analysis_type_, finished_, m, error_, time_, spare_, chunk, start_step_, d_max_v_,
                         max_node_, views, iter_max_, implicit_count_, implicit_on_);
}

int32_t SolverDriver::setup()
{
    // The worker must be done before the counters and buffers it uses are reset.
    wait();
    dyn::SET_PROJECT_FOLDER(text::fixed(control_path_, dyn::PATH_WIDTH));
    finished_ = 0;
    error_ = 0;
    time_ = 0.0;
    implicit_count_ = 0;
    work_ = shared_.snapshot();
    int32_t chunk = 0;
    call(0, chunk);
    return error_;
}

void SolverDriver::finish()
{
    wait();
    int32_t chunk = 0;
    // The closing call also writes error_, so the code of the run is put back afterwards and stays
    // readable.
    const int32_t error = error_;
    call(99, chunk);
    error_ = error;
}

int32_t SolverDriver::midcourse_eigen()
{
    wait();
    // Cleared so that the returned code belongs to this call and not to an earlier chunk.
    error_ = 0;
    int32_t chunk = 0;
    call(98, chunk);
    return error_;
}

bool SolverDriver::launch(std::function<void()> body, int32_t fault_code)
{
    if (busy_.load()) return false;
    // The last worker may have finished without being joined, and assigning a new thread over a
    // joinable one would terminate the program.
    wait();
    // Set before the thread starts, so a second launch is refused at once and the worker's own
    // clearing cannot be overwritten.
    busy_.store(true);
    thread_ = std::thread([this, body = std::move(body), fault_code] {
        // What the driver's own handlers did not take ends this run, not
        // the program: the window hears of it as of any failed run, whose
        // result files never replace the old ones and take no stamp.
        const std::string fault = sys::run_caught(body, "Dynsolve: the analysis run stopped");
        if (!fault.empty()) {
            std::lock_guard<std::mutex> hold(result_lock_);
            result_ = RunResult{};
            result_.error = fault_code;
        }
        // Cleared before the notification, so whoever hears of the end finds the driver free. The
        // notification runs on the worker thread: it must not itself call anything that waits, as
        // the thread would then join itself.
        busy_.store(false);
        if (notify_) notify_();
    });
    return true;
}

bool SolverDriver::start_chunk(int32_t steps, int32_t implicit_method)
{
    // The switches and sizes of the shared buffers as they stand between
    // chunks; the values of the worker's own buffers carry on.
    const DisplaySnapshot now = shared_.snapshot();
    work_.node_on = now.node_on;
    work_.force_on = now.force_on;
    work_.member_on = now.member_on;
    // A buffer is replaced only when its size changed. At equal size the worker's values are kept,
    // so a curve continues over the chunk border.
    if (work_.node.size() != now.node.size()) work_.node = now.node;
    if (work_.force.size() != now.force.size()) work_.force = now.force;
    // The axial buffer's size stands for all five member buffers, which are replaced together.
    if (work_.axial.size() != now.axial.size()) {
        work_.axial = now.axial;
        work_.my = now.my;
        work_.mz = now.mz;
        work_.ratio = now.ratio;
        work_.state = now.state;
    }
    implicit_on_ = implicit_method;
    return launch(
        [this, steps] {
        int32_t chunk = steps;
        error_ = 0;
        call(1, chunk);
        // start_step_ is one past the step drawn: 101 after the call means step 100 is shown.
        work_.drawn_step = start_step_ - 1;
        // Rounded to single precision for the display, while analysis_time keeps the full value.
        work_.drawn_time = double(float(time_));
        work_.analysis_time = time_;
        // Published before the result is stored and before notify_ is called, so a window told of
        // the end finds the new values in the shared buffers.
        shared_.publish(work_);
        std::lock_guard<std::mutex> hold(result_lock_);
        result_ = {error_, finished_, work_.drawn_step, work_.drawn_time, iter_max_};
        },
        dyn::CODE_RECORD_IO);
}

bool SolverDriver::start_eigen(int32_t complex)
{
    // Tested here as well as in launch, because the project folder and eigen_complex_ must not
    // change under a running analysis.
    if (busy_.load()) return false;
    dyn::SET_PROJECT_FOLDER(text::fixed(control_path_, dyn::PATH_WIDTH));
    eigen_complex_ = complex;
    return launch(
        [this, complex] {
        // These are locals of the worker's body; only the result code and finished_ outlive the
        // run.
        int32_t mode = 2, result = 0, code = 6;
        if (complex != 0)
            dyn::SUBMAIN_DYNAMIC_COMP(code, finished_, mode, result);
        else
            dyn::SUBMAIN_DYNAMIC_EIGEN(code, finished_, mode, result);
        std::lock_guard<std::mutex> hold(result_lock_);
        // Started from an empty result, so steps and times of an earlier chunk do not show up
        // beside an eigenvalue outcome.
        result_ = RunResult{};
        result_.error = result;
        result_.finished = finished_;
        },
        dyn::EIGEN_SYSTEM_FAULT);
}

// Returns a copy made under the lock, so it may be called while the worker stores a new outcome.
RunResult SolverDriver::result() const
{
    std::lock_guard<std::mutex> hold(result_lock_);
    return result_;
}

bool SolverDriver::writes_results(int32_t analysis_type, int32_t complex)
{
    // A case control file that cannot be read is the run's own failure to
    // report, with its code.
    if (busy_.load() || !dyn::LOAD_CASE_FILE_TABLE(control_path_)) return true;
    // Kind 0 marks a slot without a file and is not looked up.
    const auto writable = [](int kind) { return kind != 0 && dyn::CaseFileTable.output_flag(kind) == 1; };
    if (analysis_type == 6) return complex != 0 ? writable(dyn::RESULT_C_EIGN)
                                                : writable(dyn::RESULT_MODE_D) || writable(dyn::RESULT_OMEG_D);
    // For other analysis types one writable slot is enough; the T_EIGN slot is passed over, so it
    // alone does not count as a result.
    for (int slot = 1; slot <= dyn::RUN_SLOTS; ++slot)
        if (slot != dyn::SLOT_T_EIGN && writable(dyn::result_slot_spec(slot).kind)) return true;
    return false;
}

std::string SolverDriver::eigen_summary(bool english)
{
    // The damped modes have their own table (C_Eign); omeg_d then holds an
    // earlier real run's.
    if (eigen_complex_ != 0 || !dyn::LOAD_CASE_FILE_TABLE(control_path_)) return {};
    std::string path;
    dyn::KIND_FILE_PATH(path, dyn::RESULT_OMEG_D);
    // The trailing blanks are cut from the path, so a blank one becomes empty and gives an empty
    // summary.
    return eigen_periods_text(std::string(text::rtrim(path)), english);
}

std::string SolverDriver::eigen_error_text(int32_t code, bool english) { return eigen_run_error_text(code, english); }

// An empty second mass set is refused by the time history as by the
// eigenvalue runs: one number, one text.
static_assert(dyn::CODE_NO_MASS_SEGMENT_2 == dyn::EIGEN_NO_MASS_SEGMENT_2);

std::string SolverDriver::setup_error_text(int32_t code, bool english)
{
    if (code == dyn::CODE_NO_MASS_SEGMENT_2) return eigen_run_error_text(code, english);
    // The closer look is only for a control file that exists but was refused; an absent one gets
    // the kit's text.
    if (code != dyn::CODE_CASE_CONTROL || !recio::exists(control_path_))
        return appkit::analysis_error_text(code, english);
    std::vector<std::string> records;
    const casehub::CaseFileRead read = casehub::read_case_control_file(control_path_, records);
    const recio::Result whole = casehub::whole_case_control_file(control_path_, read);
    const std::string heading = english ? "  Error: the case control file cannot be read."
                                        : "  エラー：コントロールファイルが読み取れません。";
    // The reader's own message is added on a second line when the check of the whole file finds a
    // fault, otherwise the heading stands alone.
    return whole.ok() ? heading : heading + "\n" + whole.message;
}

int32_t SolverDriver::complex_eigen_flag()
{
    // Starts at 0, so the flag has a defined value before the call fills it.
    int32_t flag = 0;
    dyn::GET_COMPLEX_EIGEN_FLAG(flag);
    return flag;
}

}  // namespace dyn::app
