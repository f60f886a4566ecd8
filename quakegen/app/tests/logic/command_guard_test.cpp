// The workflow guards: every guarded command at every stage, with the
// refusal's message byte for byte.
#include "quakegen/app/logic/command_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "quakegen/app/logic/quakegen_state.h"

using namespace qg::app;

TEST(CommandGuard, StageByCommand)
{
    using A = GuardAction;
    const std::string params = "エラー：模擬地震波用のパラメータを先に設定してください";
    const std::string wave = "エラー：模擬地震波の計算を先に行って下さい";
    struct Case {
        int command;
        int stage;
        bool ready;
        A action;
        std::string message;
    };
    const Case cases[] = {
        // Generation only from stage 1: a finished one (stage 2) needs new parameters.
        {ID_GENERATION_START, 0, false, A::refuse, params},
        {ID_GENERATION_START, 1, false, A::act, ""},
        {ID_GENERATION_START, 2, true, A::refuse, params},
        {ID_GENERATION_START, 5, true, A::refuse, params},
        // Soil data from stage 2 on, silently ignored below.
        {ID_SOIL_DATA, 0, false, A::ignore, ""},
        {ID_SOIL_DATA, 1, false, A::ignore, ""},
        {ID_SOIL_DATA, 2, true, A::act, ""},
        {ID_SOIL_DATA, 5, true, A::act, ""},
        // Soil analysis only at stage 3.
        {ID_SOIL_ANALYSIS, 2, true, A::ignore, ""},
        {ID_SOIL_ANALYSIS, 3, true, A::act, ""},
        {ID_SOIL_ANALYSIS, 5, true, A::ignore, ""},
        // Output needs a wave of the present parameters, whatever the stage.
        {ID_WAVE_OUTPUT, 0, false, A::refuse, wave},
        {ID_WAVE_OUTPUT, 1, false, A::refuse, wave},
        {ID_WAVE_OUTPUT, 2, true, A::act, ""},
        // No guard.
        {ID_PARAMETER_SETTING, 4, false, A::act, ""},
        {ID_WAVE_INPUT, 0, false, A::act, ""},
        {ID_COMMENT, 0, false, A::act, ""},
        {ID_BACK, 3, false, A::act, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << " stage " << c.stage);
        const CommandGuard g = guard_command(c.command, c.stage, c.ready);
        EXPECT_EQ(g.action, c.action);
        EXPECT_EQ(g.message ? std::string(g.message) : std::string(), c.message);
    }
}

TEST(CommandGuard, NewParametersWithdrawTheEarlierWave)
{
    QuakegenState s;
    s.waveReady = true;
    s.WorkflowStage = STAGE_WAVE_EXISTS;
    ParameterInput in;
    in.spectrumKind = 3;
    in.sizePriority = 0;
    in.count = 1024;
    ASSERT_EQ(ApplyParameters(s, in), nullptr);
    EXPECT_EQ(guard_command(ID_WAVE_OUTPUT, s).action, GuardAction::refuse);
    EXPECT_EQ(guard_command(ID_GENERATION_START, s).action, GuardAction::act);
}
