// The control panel's values and data set, its load step text, and the
// check of the resume dialog's OK.
#include <gtest/gtest.h>

#include "statsolve/app/logic/solver_dialogs.h"

namespace {

using namespace statsolve::app;

TEST(ControlPanel, TitleByMethod)
{
    const struct { int method; const char* title; } rows[] = {
        {0, "線形解析"}, {1, "幾何学的非線形弾性解析"}, {2, "弾塑性解析"},
        {3, "幾何学的非線形弾塑性解析"}, {4, "固有値解析"}, {5, ""}, {-1, ""},
    };
    for (const auto& row : rows) EXPECT_EQ(panel_title(row.method), row.title) << row.method;
}

TEST(ControlPanel, MadeFromTheRunVariables)
{
    RunVariables vars;
    vars.TOTAL_LOAD_STEPS = 170;   // stages of 100 and 55 plus 20 at interval 10
    vars.AnalysisType = 3;
    vars.CHUNK_STEPS = 10;
    const PanelFields f = panel_fields(vars);
    EXPECT_EQ(f.max_load_number, 170.0f);
    EXPECT_EQ(f.method, 2);
    EXPECT_EQ(f.drawing_interval, 10);
    EXPECT_EQ(f.title, "弾塑性解析");
    EXPECT_EQ(f.status_text, "");
}

TEST(ControlPanel, DataSetTakesTheIntervalAndTheMethod)
{
    RunVariables vars;
    vars.AnalysisType = 3;
    vars.CHUNK_STEPS = 10;
    // "線形座屈解析" chosen: the buckling run from the next start.
    PanelDataSet d = panel_data_set(vars, 4, 5);
    EXPECT_TRUE(d.taken);
    EXPECT_EQ(vars.AnalysisType, 5);
    EXPECT_EQ(vars.CHUNK_STEPS, 5);
    EXPECT_EQ(d.status_text, "data ok");
    EXPECT_EQ(d.title, "固有値解析");
    EXPECT_EQ(d.error_text, "");

    // A chunk of no steps would never reach the end: refused, nothing taken.
    d = panel_data_set(vars, 0, 0);
    EXPECT_FALSE(d.taken);
    EXPECT_EQ(vars.AnalysisType, 5);
    EXPECT_EQ(vars.CHUNK_STEPS, 5);
    EXPECT_EQ(d.status_text, "");
    EXPECT_EQ(d.error_text, "描画間隔は１以上にしてください。");
    EXPECT_EQ(d.title, "固有値解析");
}

TEST(ControlPanel, LoadNumberInEightColumns)
{
    EXPECT_EQ(load_number_text(0), "       0");
    EXPECT_EQ(load_number_text(170), "     170");
    EXPECT_EQ(load_number_text(123456789), "123456789");
}

TEST(ResumeDialog, RefusesAStepNotAfterTheOneItOpenedWith)
{
    const struct { bool checked; int step; bool refused; } rows[] = {
        {true, 40, true}, {true, 39, true}, {true, 0, true}, {true, 41, false},
        {false, 40, false}, {false, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.checked << " " << row.step);
        const auto refusal = resume_dialog_refusal(row.checked, row.step, 40);   // opened at step 40
        EXPECT_EQ(refusal.has_value(), row.refused);
        EXPECT_EQ(refusal.value_or(""), row.refused ? "解析中断ステップが不適切です" : "");
    }
}

}  // namespace
