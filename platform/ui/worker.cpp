// platform/ui/worker.cpp
#include "platform/ui/worker.h"

#include "platform/sys/thread_top.h"

namespace ui {

// Runs one function at a time on a thread, then stores its failure text, marks itself done and
// posts the message, in that order. The join here is needed because destroying a joinable
// std::thread ends the program.
Worker::~Worker() { wait(); }

bool Worker::start(std::function<void()> body, Handle notify, int msg, std::uintptr_t wparam)
{
    if (running_.load()) return false;
    // The previous thread has finished its body; joining it is immediate.
    if (thread_.joinable()) thread_.join();
    // Set before the thread exists, so a short body's false cannot be overwritten by this true.
    running_.store(true);
    {
        const std::lock_guard<std::mutex> hold(failure_lock_);
        failure_.clear();
    }
    thread_ = std::thread([this, body = std::move(body), notify, msg, wparam] {
        std::string fault = sys::run_caught(body, "worker thread stopped");
        {
            const std::lock_guard<std::mutex> hold(failure_lock_);
            failure_ = std::move(fault);
        }
        running_.store(false);
        if (notify != 0) post_message(notify, msg, wparam, 0);
    });
    return true;
}

std::string Worker::failure() const
{
    const std::lock_guard<std::mutex> hold(failure_lock_);
    return failure_;
}

void Worker::wait()
{
    if (thread_.joinable()) thread_.join();
}

}  // namespace ui
