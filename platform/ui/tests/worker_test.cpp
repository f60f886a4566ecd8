// platform/ui/tests/worker_test.cpp
#include "platform/ui/worker.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QWidget>
#include <gtest/gtest.h>

#include "platform/ui/tests/ui_test_app.h"

namespace {

class Probe : public QWidget, public ui::Window {
public:
    Probe() : ui::Window(this) {}
};

constexpr int WM_ANALYSIS_DONE = ui::user_message + 5;

// The analysis loop of a solver window: a worker computes one chunk, its
// completion message lets the window redraw and start the next chunk, until
// the last one.
TEST(Worker, ChunksRunOneAfterAnotherThroughTheCompletionMessage)
{
    Probe view;
    ui::Worker worker;
    std::atomic<int> computed{0};
    std::vector<int> redrawn;
    constexpr int chunks = 6;
    auto chunk = [&] { ++computed; };
    view.on_message(WM_ANALYSIS_DONE, [&](std::uintptr_t n, std::intptr_t) {
        redrawn.push_back(static_cast<int>(n));
        EXPECT_FALSE(worker.running());
        if (n < chunks) {
            EXPECT_TRUE(worker.start(chunk, view.handle(), WM_ANALYSIS_DONE, n + 1));
        }
        return 0;
    });
    ASSERT_TRUE(worker.start(chunk, view.handle(), WM_ANALYSIS_DONE, 1));
    ASSERT_TRUE(ui_test::pump_until([&] { return redrawn.size() == chunks; }));
    EXPECT_EQ(computed.load(), chunks);
    EXPECT_EQ(redrawn, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// A body stopped by an exception would end the program from its thread:
// it is caught at the top, the window still hears of the end, the failure
// says what stopped it, and the next body starts clean.
TEST(Worker, AFailingBodyEndsItsRunNotTheProgram)
{
    Probe view;
    ui::Worker worker;
    std::vector<std::string> failures;
    view.on_message(WM_ANALYSIS_DONE, [&](std::uintptr_t, std::intptr_t) {
        failures.push_back(worker.failure());
        return 0;
    });
    testing::internal::CaptureStderr();
    ASSERT_TRUE(worker.start([] { throw std::runtime_error("room to write (No space left on device)"); },
                             view.handle(), WM_ANALYSIS_DONE));
    ASSERT_TRUE(ui_test::pump_until([&] { return failures.size() == 1; }));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failures[0], "room to write (No space left on device)");
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(worker.start([] { throw 42; }, view.handle(), WM_ANALYSIS_DONE));
    ASSERT_TRUE(ui_test::pump_until([&] { return failures.size() == 2; }));
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(failures[1], "an exception of no standard type");
    ASSERT_TRUE(worker.start([] {}, view.handle(), WM_ANALYSIS_DONE));
    ASSERT_TRUE(ui_test::pump_until([&] { return failures.size() == 3; }));
    EXPECT_EQ(failures[2], "");
}

TEST(Worker, SecondStartRefusedWhileRunning)
{
    ui::Worker worker;
    std::atomic<bool> release{false};
    ASSERT_TRUE(worker.start([&] {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }));
    EXPECT_TRUE(worker.running());
    EXPECT_FALSE(worker.start([] {}));
    release = true;
    worker.wait();
    EXPECT_FALSE(worker.running());
    EXPECT_TRUE(worker.start([] {}));
}

TEST(Worker, NotifiesNoWindowThatIsGone)
{
    ui::Worker worker;
    ui::Handle h = 0;
    {
        Probe gone;
        h = gone.handle();
    }
    ASSERT_TRUE(worker.start([] {}, h, WM_ANALYSIS_DONE));
    worker.wait();
    ui_test::pump_for(20);
    SUCCEED();
}

}  // namespace
