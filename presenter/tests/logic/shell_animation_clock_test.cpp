// The animation clock's ticks, step commands, starts and stops.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "appkit/logic/result_registry.h"
#include "presenter/shell/animation_clock.h"

namespace {

using namespace dynview;

AnimationClock at(float time, int step, int per_tick = 1)
{
    AnimationClock c;
    c.current_time = time;
    c.current_step = step;
    c.steps_per_tick = per_tick;
    return c;
}

TEST(AnimationClock, TickStopsAtTheLastStepAndStaysThere)
{
    // dt 0.01, end 1.0 (step 100): three steps from 0.99 reach 1.02 >
    // 1.001: the tick stops without drawing, and the clock stays on the
    // step the windows show.
    AnimationClock c = at(0.99f, 99, 3);
    EXPECT_FALSE(ClockTick(c, 0.01f, 1.0f));
    EXPECT_EQ(c.current_step, 99);
    EXPECT_FLOAT_EQ(c.current_time, 0.99f);
    c = at(1.0f, 100);
    EXPECT_FALSE(ClockTick(c, 0.01f, 1.0f));
    EXPECT_EQ(c.current_step, 100);
    EXPECT_FLOAT_EQ(c.current_time, 1.0f);
    c = at(0.97f, 97, 3);
    EXPECT_TRUE(ClockTick(c, 0.01f, 1.0f));   // reaches 1.0: drawn
    EXPECT_NEAR(c.current_time, 1.0f, 1e-6);
    EXPECT_EQ(c.current_step, 100);
    // A hundred ticks of 0.1 s end at the hundredth step's time, not at a
    // sum of rounded increments.
    c = at(0.0f, 0);
    int ticks = 0;
    while (ClockTick(c, 0.1f, 10.0f)) ++ticks;
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(c.current_step, 100);
    EXPECT_EQ(c.current_time, 100.0f * 0.1f);
    // Rotations count half turns and never stop by time.
    c = at(100.0f, 0);
    c.mode = CLOCK_ROTATE_ALL;
    EXPECT_TRUE(ClockTick(c, 0.01f, 1.0f));
    EXPECT_FLOAT_EQ(c.current_time, 100.5f);
    EXPECT_EQ(c.current_step, 0);
}

TEST(AnimationClock, StepCommandsRespectTheEnd)
{
    struct Case { float time; int step; int per_tick; bool moved; int step_after; float time_after; };
    const Case cases[] = {
        {0.995f, 99, 1, false, 99, 0.995f},  // 1.005 > 1.0001: refused
        {0.99f, 99, 1, true, 100, 1.0f},     // 1.0 is not above 1.0001
        {0.99f, 99, 3, true, 100, 1.0f},     // three steps asked, one left: clamped at the end
        {0.96f, 96, 3, true, 99, 0.99f},
        {0.0f, 0, 2, true, 2, 0.02f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "time " << k.time << " per tick " << k.per_tick);
        AnimationClock c = at(k.time, k.step, k.per_tick);
        EXPECT_EQ(ClockStepForward(c, 0.01f, 1.0f), k.moved);
        EXPECT_EQ(c.current_step, k.step_after);
        EXPECT_NEAR(c.current_time, k.time_after, 1e-5);
        EXPECT_LE(double(c.current_time), 1.0 + 0.01 * 0.01);
    }
    // Ten steps forward: ten where they fit, else the last step (100 of
    // the 100 at dt 0.01 up to 1.0), nothing at the last one.
    struct Ten { float time; int step; bool moved; int step_after; };
    const Ten tens[] = {
        {0.9f, 90, true, 100},
        {0.91f, 91, true, 100},   // 1.01 passes: the nine steps left
        {0.99f, 99, true, 100},
        {1.0f, 100, false, 100},
        {0.5f, 50, true, 60},
    };
    for (const Ten& k : tens) {
        SCOPED_TRACE(testing::Message() << "ten from step " << k.step);
        AnimationClock t = at(k.time, k.step);
        EXPECT_EQ(ClockTenStepsForward(t, 0.01f, 1.0f), k.moved);
        EXPECT_EQ(t.current_step, k.step_after);
        EXPECT_NEAR(t.current_time, 0.01f * float(k.step_after), 1e-5);
    }
    AnimationClock c = at(0.9f, 90);
    // Nothing moves by hand while a timer runs.
    c = at(0.0f, 0);
    c.running = 1;
    EXPECT_FALSE(ClockStepForward(c, 0.01f, 1.0f));
    EXPECT_FALSE(ClockTenStepsForward(c, 0.01f, 1.0f));
}

TEST(AnimationClock, TenBackwardLandsOnStepOne)
{
    struct Case { int step; float time; bool moved; int step_after; float time_after; };
    const Case cases[] = {
        {1, 0.01f, false, 1, 0.01f},    // at step 1: nothing redrawn
        {5, 0.05f, true, 1, 0.01f},
        {0, 0.0f, true, 1, 0.01f},      // after "Dynamic start", before the first tick
        {25, 0.25f, true, 15, 0.15f},
    };
    for (const Case& k : cases) {
        AnimationClock c = at(k.time, k.step);
        c.mode = CLOCK_ROTATE_ALL;
        EXPECT_EQ(ClockTenStepsBackward(c, 0.01f), k.moved) << k.step;
        EXPECT_EQ(c.mode, CLOCK_TIME);
        EXPECT_EQ(c.current_step, k.step_after);
        EXPECT_NEAR(c.current_time, k.time_after, 1e-6);
    }
    // While a rotation runs the mode still changes, the steps do not.
    AnimationClock c = at(3.0f, 0);
    c.running = 1;
    c.mode = CLOCK_ROTATE_ALL;
    EXPECT_FALSE(ClockTenStepsBackward(c, 0.01f));
    EXPECT_EQ(c.mode, CLOCK_TIME);
    EXPECT_FLOAT_EQ(c.current_time, 3.0f);
}

TEST(AnimationClock, StartsStopsAndAFailedTimer)
{
    AnimationClock c = at(0.5f, 50);
    ASSERT_TRUE(ClockStartTime(c, 7));
    EXPECT_EQ(c.running, 1);
    EXPECT_EQ(c.timer_window, 7u);
    EXPECT_EQ(c.current_step, 0);
    EXPECT_FLOAT_EQ(c.current_time, 0.0f);
    EXPECT_EQ(ClockTimerInstalled(c, TIMER_ANIMATION), nullptr);
    EXPECT_FALSE(ClockStartRotateAll(c, 8));   // no second start while running
    EXPECT_FALSE(ClockStartRotateChosen(c));
    ClockTimerKilled(c, false);
    EXPECT_EQ(c.running, 1);                   // a failed kill keeps it running
    ClockTimerKilled(c, true);
    EXPECT_EQ(c.running, 0);

    c = at(0.5f, 50);
    ASSERT_TRUE(ClockRestart(c, 9));           // from where it stands
    EXPECT_EQ(c.current_step, 50);
    EXPECT_STREQ(ClockTimerInstalled(c, 0), " System cannot install timer!!");
    EXPECT_EQ(c.running, 0);                   // no timer: not running
    ASSERT_TRUE(ClockStartRotateChosen(c));
    EXPECT_EQ(c.mode, CLOCK_ROTATE_CHOSEN);
    EXPECT_EQ(c.timer_window, 9u);             // the chosen rotation's timer is another window's
}

}  // namespace

namespace {

// A run of the time animation to its end: every registered window gets
// every step once and in order, a window closed on the way gets no more,
// and the tick past the end sends nothing.
TEST(AnimationClock, EachWindowGetsEachStepOnceInOrder)
{
    appkit::ResultRegistry registry;
    registry.register_window(0, 1, 11);
    registry.register_window(0, 2, 12);
    registry.register_window(0, 1, 13);
    AnimationClock c;
    ASSERT_TRUE(ClockStartTime(c, 11));
    std::map<int, std::vector<int>> seen;   // slot -> steps received
    int ticks = 0;
    // dt 0.01, end 0.04: steps 1 to 4, the fifth tick passes the end.
    while (ClockTickAndBroadcast(c, 0.01f, 0.04f, registry, [&](int slot) {
        seen[slot].push_back(c.current_step);
        if (slot == 2 && c.current_step == 2) registry.release(12);   // closed while it draws
    }))
        ++ticks;
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(seen[1], (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(seen[2], (std::vector<int>{1, 2}));
    EXPECT_EQ(seen[3], (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
