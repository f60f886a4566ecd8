// platform/ui/tests/window_test.cpp
#include "platform/ui/window.h"

#include <atomic>
#include <thread>
#include <vector>

#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/ui/tests/ui_test_app.h"

namespace {

// Joins a real widget to the window layer. QWidget is the first base, so it is already constructed
// when its address is passed to ui::Window.
class Probe : public QWidget, public ui::Window {
public:
    Probe() : ui::Window(this) {}
};

constexpr int WM_ANALYSIS_DONE = ui::user_message + 5;   // 1029
constexpr int WM_RESULT_REDRAW = ui::user_message + 6;   // 1030

TEST(PostMessage, FromAWorkerArriveInOrderOnTheWindowThread)
{
    Probe w;
    std::vector<std::uintptr_t> got;
    bool all_on_window_thread = true;
    // Runs on the thread that pumps events, so `got` and the flag need no lock as long as the
    // worker only posts.
    w.on_message(WM_ANALYSIS_DONE, [&](std::uintptr_t wp, std::intptr_t lp) {
        got.push_back(wp);
        all_on_window_thread = all_on_window_thread && QThread::currentThread() == w.thread();
        EXPECT_EQ(lp, -7);
        return 0;
    });
    constexpr int count = 2000;
    // The handle is read before the thread starts, so the worker holds a plain value and never
    // touches the widget. A failed ASSERT leaves only this lambda, and the wait for 2000 messages
    // below then times out.
    std::thread worker([h = w.handle()] {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(ui::post_message(h, WM_ANALYSIS_DONE, i, -7));
    });
    // Joining before any event is pumped puts all 2000 messages in the queue first, which gives
    // the check for an empty `got` its meaning.
    worker.join();
    EXPECT_TRUE(got.empty());   // nothing runs before the window's thread takes its events
    ASSERT_TRUE(ui_test::pump_until([&] { return got.size() == count; }));
    for (int i = 0; i < count; ++i) ASSERT_EQ(got[i], static_cast<std::uintptr_t>(i));
    EXPECT_TRUE(all_on_window_thread);
}

TEST(PostMessage, MessagesOfTwoKindsKeepTheirCommonOrder)
{
    Probe w;
    std::vector<int> got;
    w.on_message(WM_ANALYSIS_DONE, [&](std::uintptr_t, std::intptr_t) { got.push_back(1029); return 0; });
    w.on_message(WM_RESULT_REDRAW, [&](std::uintptr_t, std::intptr_t) { got.push_back(1030); return 0; });
    // The kind registered second is posted first and last, so delivery grouped by kind or sorted
    // by number (1029, 1030, 1030) would fail.
    ui::post_message(w.handle(), WM_RESULT_REDRAW);
    ui::post_message(w.handle(), WM_ANALYSIS_DONE);
    ui::post_message(w.handle(), WM_RESULT_REDRAW);
    ASSERT_TRUE(ui_test::pump_until([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<int>{1030, 1029, 1030}));
}

TEST(PostMessage, ToAWindowThatIsGone)
{
    // Both outlive the window: the handle is tried after its end, and a late handler call would
    // still have a counter to raise.
    ui::Handle h = 0;
    int runs = 0;
    {
        Probe w;
        h = w.handle();
        w.on_message(WM_ANALYSIS_DONE, [&](std::uintptr_t, std::intptr_t) { return ++runs; });
        EXPECT_TRUE(ui::is_window(h));
        EXPECT_TRUE(ui::post_message(h, WM_ANALYSIS_DONE));   // queued, then the window goes
    }
    EXPECT_FALSE(ui::is_window(h));
    EXPECT_FALSE(ui::post_message(h, WM_ANALYSIS_DONE));
    EXPECT_EQ(ui::send_message(h, WM_ANALYSIS_DONE), 0);
    // Gives the message queued before the window went time to show up, if it were still to be
    // delivered.
    ui_test::pump_for(50);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ui::from_handle(h), nullptr);
    EXPECT_FALSE(ui::is_window(0));
}

TEST(PostMessage, HandlesAreNeverReused)
{
    ui::Handle first = 0;
    {
        // Destroyed before `b` exists, so the two are never alive together and `b` may even take
        // the same address.
        Probe a;
        first = a.handle();
    }
    Probe b;
    EXPECT_NE(b.handle(), first);
    EXPECT_EQ(ui::from_handle(b.handle()), static_cast<ui::Window*>(&b));
}

TEST(SendMessage, OnItsOwnThreadAtOnceFromAWorkerItWaits)
{
    Probe w;
    std::atomic<int> handled{0};
    w.on_message(WM_RESULT_REDRAW, [&](std::uintptr_t wp, std::intptr_t) {
        EXPECT_EQ(QThread::currentThread(), w.thread());
        ++handled;
        // The answer depends on the argument, 21 giving 42 and 50 giving 100, so a fixed or lost
        // return value shows.
        return static_cast<std::intptr_t>(wp * 2);
    });
    EXPECT_EQ(ui::send_message(w.handle(), WM_RESULT_REDRAW, 21), 42);
    EXPECT_EQ(handled.load(), 1);
    EXPECT_EQ(ui::send_message(w.handle(), 9999), 0);   // no handler

    std::atomic<std::intptr_t> result{-1};
    std::atomic<bool> back{false};
    std::thread worker([&] {
        result = ui::send_message(w.handle(), WM_RESULT_REDRAW, 50);
        // The handler has run by the time the send returns.
        EXPECT_EQ(handled.load(), 2);
        back = true;
    });
    // The window's thread has to pump before it joins: the worker is blocked in its send until the
    // handler runs here, and joining first would leave each waiting for the other.
    ASSERT_TRUE(ui_test::pump_until([&] { return back.load(); }));
    worker.join();
    EXPECT_EQ(result.load(), 100);
}

TEST(Timer, FiresWithItsIdUntilKilled)
{
    Probe w;
    std::vector<int> fired;
    w.on_timer([&](int id) { fired.push_back(id); });
    w.set_timer(7, 5);
    w.set_timer(8, 5);
    EXPECT_TRUE(w.timer_running(7));
    // Three ticks of each id show that a timer repeats and that both run side by side.
    ASSERT_TRUE(ui_test::pump_until([&] {
        return std::count(fired.begin(), fired.end(), 7) >= 3 && std::count(fired.begin(), fired.end(), 8) >= 3;
    }));
    w.kill_timer(7);
    EXPECT_FALSE(w.timer_running(7));
    EXPECT_TRUE(w.timer_running(8));
    // Drops the ticks from before the kill, so the counts below cover only the 60 ms that follow.
    fired.clear();
    ui_test::pump_for(60);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), 7), 0);
    EXPECT_GT(std::count(fired.begin(), fired.end(), 8), 0);
    w.kill_timer(8);
    w.kill_timer(99);   // never set: nothing
}

TEST(Window, UserDataHoldsTheSlotNumber)
{
    Probe w;
    EXPECT_EQ(w.user_data(), 0);
    w.set_user_data(17);
    EXPECT_EQ(w.user_data(), 17);
}

}  // namespace
