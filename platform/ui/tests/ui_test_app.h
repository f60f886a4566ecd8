// platform/ui/tests/ui_test_app.h
// What every window-layer test program shares: one QApplication for the
// whole program (created before the first test), scripted askers whose
// faults fail the running test, and a way to let queued events run until a
// condition holds.
//
// Test sources compile with -fexec-charset=CP932 like the rest. A check
// macro turns its expression into a narrow string, so a character without
// a CP932 form (é, µ) written inside EXPECT_...(...) fails to compile even
// in a u"" literal: build such texts outside the macro, with \u escapes.
#pragma once

#include <algorithm>

#include <cstdlib>
#include <functional>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/asker.h"

namespace ui_test {

class AppEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // Without an X display the tests that need one skip; the others run
        // on the offscreen platform.
        const char* display = std::getenv("DISPLAY");
        if ((!display || !*display) && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!QApplication::instance()) app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    char name_[16] = "ui_test";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

inline const bool registered = (testing::AddGlobalTestEnvironment(new AppEnvironment), true);

// A fault of a scripted asker's script (a question it has no answer for,
// an answer left unused) fails the running test.
inline void fail_running_test(const std::string& what) { ADD_FAILURE() << what; }
inline const bool script_faults_fail = (ui::set_script_fault(&fail_running_test), true);

// Runs queued events until `done` holds or `ms` milliseconds have passed;
// whether it holds.
inline bool pump_until(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The pixels of a picture that differ from its ground (the colour at
// (1, 1)), with their mean column and row.
struct DrawnPixels {
    int count = 0;
    double mean_x = 0, mean_y = 0;
};
inline DrawnPixels drawn_pixels(const QImage& img)
{
    DrawnPixels d;
    const QRgb ground = img.pixel(1, 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != ground) {
                ++d.count;
                d.mean_x += x;
                d.mean_y += y;
            }
    if (d.count > 0) d.mean_x /= d.count, d.mean_y /= d.count;
    return d;
}

// Pixels of exactly `colour` in the box [left, right) x [top, bottom).
inline int pixels_of(const QImage& img, int left, int top, int right, int bottom, QRgb colour)
{
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, img.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, img.width()); ++x) n += img.pixel(x, y) == colour;
    return n;
}

// Runs queued events for `ms` milliseconds, asleep between them until the
// next event or the ticker's next tick.
inline void pump_for(int ms)
{
    QElapsedTimer t;
    t.start();
    QTimer ticker;
    ticker.start(10);
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace ui_test
