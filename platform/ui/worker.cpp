// platform/ui/worker.cpp
#include "platform/ui/worker.h"

namespace ui {

Worker::~Worker() { wait(); }

bool Worker::start(std::function<void()> body, Handle notify, int msg, std::uintptr_t wparam)
{
    if (running_.load()) return false;
    // The previous thread has finished its body; joining it is immediate.
    if (thread_.joinable()) thread_.join();
    running_.store(true);
    thread_ = std::thread([this, body = std::move(body), notify, msg, wparam] {
        body();
        running_.store(false);
        if (notify != 0) post_message(notify, msg, wparam, 0);
    });
    return true;
}

void Worker::wait()
{
    if (thread_.joinable()) thread_.join();
}

}  // namespace ui
