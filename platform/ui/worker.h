// platform/ui/worker.h, namespace ui
// A worker thread of a window program: it runs one function to its end and
// tells its window by a posted message, never by touching the window. The
// object waits for its thread when it goes, so a program never leaves a
// thread running past its window.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ui/window.h"

namespace ui {

class Worker {
public:
    Worker() = default;
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Starts `body` on a new thread; false (nothing started) while the
    // previous body still runs. When `notify` is a window, message `msg`
    // (with `wparam`) is posted to it after the body has returned and the
    // worker counts as done, so the handler may start the next body at once.
    // A body stopped by an exception is caught at the thread's top (it
    // would end the program) and counts as returned; failure() says why.
    bool start(std::function<void()> body, Handle notify = 0, int msg = 0, std::uintptr_t wparam = 0);
    // True from start until the body has returned.
    bool running() const { return running_.load(); }
    // What stopped the last body ("" when it returned normally); read it
    // once running() is false (in the handler of the posted message).
    std::string failure() const;
    // Waits for the body to return (at once when none runs).
    void wait();

private:
    std::thread thread_;
    std::atomic<bool> running_{false};
    mutable std::mutex failure_lock_;
    std::string failure_;
};

}  // namespace ui
