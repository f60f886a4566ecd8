// What a Statview window draws by kind and subkind, and the load-step clock
// that steps the registered windows in slot order.
#include <gtest/gtest.h>

#include <vector>

#include "appkit/logic/result_registry.h"
#include "statview/shell/commands.h"
#include "statview/shell/window_dispatch.h"

namespace {

using statview::ChoosePicture;
using statview::ChooseStepPicture;
using statview::Picture;
using statview::WindowState;

TEST(StatviewDispatch, PaintByKindSubkindAndStep)
{
    struct Case { WindowState w; bool printing; Picture expected; };
    const Case cases[] = {
        // Before the first load step every wireframe subkind is the undeformed structure.
        {{.kind = 1, .subkind = 1, .current_step = 0, .loaded_steps = 4}, false, Picture::undeformed},
        {{.kind = 1, .subkind = 3}, false, Picture::undeformed},
        {{.kind = 1, .subkind = 0}, false, Picture::undeformed},
        // On paper the option window prints its listing, the others the undeformed structure.
        {{.kind = 1, .subkind = 0}, true, Picture::option_listing},
        {{.kind = 1, .subkind = 2}, true, Picture::undeformed},
        {{.kind = 1, .subkind = 0, .current_step = 2}, false, Picture::rotating},
        {{.kind = 1, .subkind = 0, .current_step = 2}, true, Picture::option_listing},
        {{.kind = 1, .subkind = 1, .current_step = 4, .loaded_steps = 4}, false, Picture::load_step},
        {{.kind = 1, .subkind = 1, .current_step = 4, .loaded_steps = 4}, true, Picture::load_step},
        // A step beyond the loaded ones is not drawn.
        {{.kind = 1, .subkind = 1, .current_step = 5, .loaded_steps = 4}, false, Picture::nothing},
        {{.kind = 1, .subkind = 2, .current_step = 3}, false, Picture::buckling_mode},
        {{.kind = 1, .subkind = 3, .current_step = 3}, false, Picture::nothing},
        // Solids by subkind whatever the step; on paper their own print.
        {{.kind = 1, .subkind = 0, .solid = true}, false, Picture::solid_structure},
        {{.kind = 1, .subkind = 1, .solid = true, .current_step = 9}, false, Picture::solid_load_step},
        {{.kind = 1, .subkind = 2, .solid = true}, false, Picture::solid_mode},
        {{.kind = 1, .subkind = 1, .solid = true}, true, Picture::solid_print},
        // Graph windows by what they show; 1 shows nothing.
        {{.kind = 2, .picture_kind = 0}, false, Picture::wave},
        {{.kind = 2, .picture_kind = 1}, false, Picture::nothing},
        {{.kind = 2, .picture_kind = 2}, true, Picture::story_shear},
        {{.kind = 2, .picture_kind = 3}, false, Picture::energy},
        {{.kind = 3}, false, Picture::static_load},
        {{.kind = 4}, true, Picture::stress_chart},
        {{.kind = 5}, false, Picture::mode_table},
        {{.kind = 6}, false, Picture::section},
        // No slot, or a kind Statview does not have.
        {{.kind = -1}, false, Picture::nothing},
        {{.kind = 7}, false, Picture::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.w.kind << " subkind " << c.w.subkind << " picture "
                                        << c.w.picture_kind << " step " << c.w.current_step << " printing "
                                        << c.printing);
        EXPECT_EQ(ChoosePicture(c.w, c.printing), c.expected);
    }
}

TEST(StatviewDispatch, StepPictureByClockMode)
{
    struct Case { WindowState w; int mode; bool rotating; Picture expected; bool label; };
    const Case cases[] = {
        // Load steps: every structure window gets the label, drawn or not,
        // but a buckling mode, which the clock swings without a load step.
        {{.kind = 1, .subkind = 1, .current_step = 3, .loaded_steps = 3}, 2, false, Picture::load_step, true},
        {{.kind = 1, .subkind = 1, .current_step = 4, .loaded_steps = 3}, 2, false, Picture::nothing, true},
        {{.kind = 1, .subkind = 0, .current_step = 1}, 2, false, Picture::rotating, true},
        {{.kind = 1, .subkind = 2, .current_step = 1}, 2, false, Picture::buckling_mode, false},
        {{.kind = 1, .subkind = 1, .solid = true, .current_step = 1}, 2, false, Picture::solid_load_step, true},
        {{.kind = 2, .picture_kind = 3}, 2, false, Picture::energy, false},
        {{.kind = 2, .picture_kind = 1}, 2, false, Picture::nothing, false},
        {{.kind = 3}, 2, false, Picture::static_load, false},
        {{.kind = 4, .current_step = 2, .loaded_steps = 2}, 2, false, Picture::stress_chart, false},
        {{.kind = 4, .current_step = 3, .loaded_steps = 2}, 2, false, Picture::nothing, false},
        {{.kind = 6, .current_step = 3, .loaded_steps = 2}, 2, false, Picture::nothing, false},
        {{.kind = 6, .current_step = 1, .loaded_steps = 2}, 2, false, Picture::section, false},
        {{.kind = 5}, 2, false, Picture::nothing, false},
        // Rotation of all windows turns only structure windows.
        {{.kind = 1, .subkind = 1}, 0, false, Picture::rotating, false},
        {{.kind = 1, .subkind = 2, .solid = true}, 0, false, Picture::solid_structure, false},
        {{.kind = 2}, 0, false, Picture::nothing, false},
        // Rotation of one window: only the windows marked turning.
        {{.kind = 1}, 1, false, Picture::nothing, false},
        {{.kind = 1}, 1, true, Picture::rotating, false},
        {{.kind = 1, .solid = true}, 1, false, Picture::solid_structure, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.w.kind << " subkind " << c.w.subkind << " mode " << c.mode);
        const statview::StepPicture s = ChooseStepPicture(c.w, c.mode, c.rotating);
        EXPECT_EQ(s.picture, c.expected);
        EXPECT_EQ(s.label, c.label);
    }
}

// The structure window's label names the solver's load step of a stored
// step (ten solver steps a stored one when the output interval is 10), the
// stored step beside it where the two differ.
TEST(StatviewDispatch, LoadNumberNamesTheSolversStepAndTheStoredOne)
{
    EXPECT_EQ(statview::LoadNumberLabel(8, 10), "Load No.:    80 (stored step 8)");
    EXPECT_EQ(statview::LoadNumberLabel(8, 1), "Load No.:     8 ");
    EXPECT_EQ(statview::LoadNumberLabel(3, 0), "Load No.:     3 ");   // an interval below 1 counts as 1
}

TEST(StatviewClock, StepsRegisteredWindowsInSlotOrderAndStartsAgainPastTheLastStep)
{
    appkit::ResultRegistry registry;
    // Slots 1 to 4; slot 3 released, so the broadcast skips it.
    registry.register_window(0, statview::KIND_STRUCTURE, 11);
    registry.register_window(0, statview::KIND_SECTION, 12);
    registry.register_window(0, statview::KIND_GRAPH, 13);
    registry.register_window(0, statview::KIND_MEMBER_STRESS_CHART, 14);
    registry.release(13);

    dynview::AnimationClock clock;
    clock.mode = dynview::CLOCK_TIME;
    const float end = 4.0f;   // four load steps of one clock unit each
    std::vector<int> sent;
    std::vector<int> steps;
    for (int tick = 1; tick <= 6; ++tick) {
        const bool sent_step = statview::TickLoadSteps(clock, 1.0f, end, registry, [&](int slot) {
            sent.push_back(slot);
            steps.push_back(clock.current_step);
        });
        SCOPED_TRACE(tick);
        // Ticks 1 to 4 show load steps 1 to 4; the fifth passes the end and
        // starts again at 0 without drawing; the sixth shows step 1.
        EXPECT_EQ(sent_step, tick != 5);
        EXPECT_EQ(clock.current_step, tick <= 4 ? tick : tick - 5);
        EXPECT_FLOAT_EQ(clock.current_time, float(clock.current_step));
    }
    const std::vector<int> order = {1, 2, 4, 1, 2, 4, 1, 2, 4, 1, 2, 4, 1, 2, 4};
    EXPECT_EQ(sent, order);
    const std::vector<int> shown = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1};
    EXPECT_EQ(steps, shown);
}

TEST(StatviewClock, TwoStepsPerTickAndTheRotationCounter)
{
    appkit::ResultRegistry registry;
    registry.register_window(0, statview::KIND_STRUCTURE, 21);
    dynview::AnimationClock clock;
    clock.steps_per_tick = 2;
    int calls = 0;
    const auto send = [&calls](int) { ++calls; };
    EXPECT_TRUE(statview::TickLoadSteps(clock, 1.0f, 3.0f, registry, send));
    EXPECT_EQ(clock.current_step, 2);
    EXPECT_FALSE(statview::TickLoadSteps(clock, 1.0f, 3.0f, registry, send));   // step 4 passes 3.1
    EXPECT_EQ(clock.current_step, 0);
    EXPECT_EQ(calls, 1);

    clock.mode = dynview::CLOCK_ROTATE_ALL;
    clock.current_time = 0.0f;
    EXPECT_TRUE(statview::TickLoadSteps(clock, 1.0f, 3.0f, registry, send));
    EXPECT_FLOAT_EQ(clock.current_time, 0.5f);   // the rotation counter, not a load step
    EXPECT_EQ(calls, 2);
}

}  // namespace
