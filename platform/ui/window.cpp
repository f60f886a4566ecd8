// platform/ui/window.cpp
#include "platform/ui/window.h"

#include <mutex>
#include <unordered_map>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace {

// The live windows by handle. Posting holds the lock while it queues, and a
// window leaves the table (under the lock) before its QObject goes, so a
// post either reaches a live window or finds none; Qt drops the events still
// queued for a destroyed object.
struct Table {
    std::mutex lock;
    std::unordered_map<Handle, Window*> windows;
    Handle next = 1;
};

Table& table()
{
    static Table t;
    return t;
}

}  // namespace

Window::Window(QWidget* self) : self_(self)
{
    Table& t = table();
    const std::lock_guard guard(t.lock);
    handle_ = t.next++;
    t.windows.emplace(handle_, this);
}

Window::~Window()
{
    Table& t = table();
    const std::lock_guard guard(t.lock);
    t.windows.erase(handle_);
}

std::intptr_t Window::dispatch(int msg, std::uintptr_t wparam, std::intptr_t lparam)
{
    const auto it = messages_.find(msg);
    if (it == messages_.end() || !it->second) return 0;
    // A copy: the handler may replace itself or close the window.
    const MessageHandler h = it->second;
    return h(wparam, lparam);
}

void Window::set_timer(int id, int ms)
{
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(self_);
        QObject::connect(timer, &QTimer::timeout, self_, [this, id] {
            if (timer_handler_) timer_handler_(id);
        });
    }
    timer->start(ms < 0 ? 0 : ms);
}

void Window::kill_timer(int id)
{
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

bool Window::timer_running(int id) const
{
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}

bool is_window(Handle h)
{
    Table& t = table();
    const std::lock_guard guard(t.lock);
    return t.windows.count(h) != 0;
}

Window* from_handle(Handle h)
{
    Table& t = table();
    const std::lock_guard guard(t.lock);
    const auto it = t.windows.find(h);
    return it == t.windows.end() ? nullptr : it->second;
}

bool post_message(Handle h, int msg, std::uintptr_t wparam, std::intptr_t lparam)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !is_window(h)) return false;
    // Windows live on the application's thread, so the call is queued to the
    // application object there (never to the widget: from another thread the
    // widget may be going while we queue). It looks the handle up again when
    // it runs, since the window may be gone by then. Calls queued from one
    // thread run in the order of queuing.
    QMetaObject::invokeMethod(
        app, [h, msg, wparam, lparam] {
            if (Window* win = from_handle(h)) win->dispatch(msg, wparam, lparam);
        },
        Qt::QueuedConnection);
    return true;
}

std::intptr_t send_message(Handle h, int msg, std::uintptr_t wparam, std::intptr_t lparam)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return 0;
    if (app->thread() == QThread::currentThread()) {
        Window* win = from_handle(h);
        return win ? win->dispatch(msg, wparam, lparam) : 0;
    }
    if (!is_window(h)) return 0;
    std::intptr_t result = 0;
    QMetaObject::invokeMethod(
        app, [h, msg, wparam, lparam, &result] {
            if (Window* win = from_handle(h)) result = win->dispatch(msg, wparam, lparam);
        },
        Qt::BlockingQueuedConnection);
    return result;
}

}  // namespace ui
