// platform/ui/window.h, namespace ui
// What every window of the layer (views, frames, dialogs, OpenGL windows)
// offers the programs: a handle that outlives the window and can be tested
// for life from any thread, numbered messages posted from any thread or
// sent synchronously, timers by id, and one word of user data (the result-
// window registry keeps its slot number there).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QWidget;
class QTimer;

namespace ui {

// A window's handle: a number given once per window and never reused in the
// process, so a stale handle names no window rather than another one.
// 0 is no window.
using Handle = std::uint64_t;

// The first message number of the programs' own messages; the programs name
// theirs from it (1029 = user_message + 5).
inline constexpr int user_message = 1024;

// A message handler: the two message words in, the result out.
using MessageHandler = std::function<std::intptr_t(std::uintptr_t wparam, std::intptr_t lparam)>;

class Window {
public:
    // `self` is the QWidget that this object is a base of.
    explicit Window(QWidget* self);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Handle handle() const { return handle_; }
    QWidget* widget() const { return self_; }

    // Handler of message `msg`; a message without a handler returns 0.
    void on_message(int msg, MessageHandler h) { messages_[msg] = std::move(h); }
    // Runs the handler of `msg` on the calling thread.
    std::intptr_t dispatch(int msg, std::uintptr_t wparam, std::intptr_t lparam);

    // Timer `id` fires every `ms` milliseconds on the window's thread until
    // killed or the window goes; setting a running id again restarts it with
    // the new interval. The timer handler receives the id.
    void set_timer(int id, int ms);
    void kill_timer(int id);
    bool timer_running(int id) const;
    void on_timer(std::function<void(int id)> h) { timer_handler_ = std::move(h); }

    std::intptr_t user_data() const { return user_data_; }
    void set_user_data(std::intptr_t v) { user_data_ = v; }

private:
    QWidget* self_;
    Handle handle_;
    std::map<int, MessageHandler> messages_;
    std::map<int, QTimer*> timers_;   // owned by self_
    std::function<void(int)> timer_handler_;
    std::intptr_t user_data_ = 0;
};

// True while the window of `h` exists (any thread).
bool is_window(Handle h);

// The window of a handle on the window's own thread; nullptr when gone.
Window* from_handle(Handle h);

// Queues message `msg` to the window of `h`; its handler runs on the
// window's thread in the order of posting. False (nothing queued) when the
// window is gone. Safe from any thread.
bool post_message(Handle h, int msg, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

// Runs the handler of `msg` and returns its result: at once on the window's
// own thread; from another thread the caller waits until the window's
// thread has run it. 0 when the window is gone. A thread must not send to a
// window whose thread is waiting for it.
std::intptr_t send_message(Handle h, int msg, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

}  // namespace ui
