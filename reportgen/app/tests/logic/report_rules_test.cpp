// reportgen/app/tests/logic/report_rules_test.cpp
#include "reportgen/app/logic/report_rules.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "casehub/file_kinds.h"

using namespace rg::app;

namespace {

MenuCase case_with(std::initializer_list<std::pair<const char*, int>> flags, int model_kind = 2,
                   int dampers = 0)
{
    MenuCase c;
    for (const auto& [kind, flag] : flags) c.kind_flag[std::size_t(casehub::FileKindTable.find(kind) - 1)] = flag;
    c.model_kind = model_kind;
    c.damper_members = dampers;
    return c;
}

}  // namespace

TEST(ReportMenu, EnablingFollowsTheFilesInUse)
{
    struct Row {
        const char* what;
        MenuCase c;
        int button;
        bool enabled;
    };
    const Row rows[] = {
        {"eigen with omeg_d and info", case_with({{"omeg_d", 1}, {"info", 1}}), BUTTON_EIGEN_TABLE, true},
        {"eigen, omeg_d with *", case_with({{"omeg_d", 0}, {"info", 1}}), BUTTON_EIGEN_TABLE, false},
        {"eigen, omeg_d not listed", case_with({{"info", 1}}), BUTTON_EIGEN_TABLE, false},
        {"table of maxima", case_with({{"max_d", 1}, {"dcalcl", 1}}), BUTTON_RESPONSE_TABLE, true},
        {"table of maxima without dcalcl", case_with({{"max_d", 1}}), BUTTON_RESPONSE_TABLE, false},
        {"shear table", case_with({{"disp_d", 1}, {"stsp_d", 1}, {"mass", 1}}), BUTTON_SHEAR_TABLE, true},
        {"shear table, mass with *", case_with({{"disp_d", 1}, {"stsp_d", 1}, {"mass", 0}}), BUTTON_SHEAR_TABLE,
         false},
        {"drift table", case_with({{"disp_d", 1}, {"stsp_d", 1}}), BUTTON_DRIFT_TABLE, true},
        {"shear mode figure, shear model", case_with({{"mode_d", 1}}, 1), BUTTON_SHEAR_MODE, true},
        {"shear mode figure, frame model", case_with({{"mode_d", 1}}, 2), BUTTON_SHEAR_MODE, false},
        {"frame mode figure, frame model", case_with({{"mode_d", 1}}, 2), BUTTON_FRAME_MODE, true},
        {"frame mode figure, shear model", case_with({{"mode_d", 1}}, 1), BUTTON_FRAME_MODE, false},
        {"q-delta", case_with({{"soutcl", 1}, {"scontl", 1}, {"stsp_s", 1}, {"disp_s", 1}}), BUTTON_QDELTA, true},
        {"q-delta without disp_s", case_with({{"soutcl", 1}, {"scontl", 1}, {"stsp_s", 1}}), BUTTON_QDELTA, false},
        {"graphs", case_with({{"max_d", 1}, {"dcalcl", 1}, {"disp_d", 1}, {"stsp_d", 1}, {"mass", 1}}),
         BUTTON_GRAPHS, true},
        {"spectra", case_with({{"absa_d", 1}}), BUTTON_SPECTRA, true},
        {"spectra, absa_d with *", case_with({{"absa_d", 0}}), BUTTON_SPECTRA, false},
        {"plasticity", case_with({{"dibm_d", 1}}), BUTTON_PLASTICITY, true},
        {"shear plasticity without dibm_d", case_with({}), BUTTON_SHEAR_PLASTICITY, false},
        {"dampers with damper members", case_with({{"stsp_d", 1}}, 2, 3), BUTTON_DAMPER_TABLE, true},
        {"dampers without damper members", case_with({{"stsp_d", 1}}, 2, 0), BUTTON_DAMPER_TABLE, false},
        {"response figure always", case_with({}), BUTTON_RESPONSE_FIGURE, true},
        {"input listing always", case_with({}), BUTTON_INPUT_LISTING, true},
        {"plan and elevation always", case_with({}), BUTTON_PLAN_ELEVATION, true},
        {"the end button is no report", case_with({}), 2, false},
    };
    for (const Row& r : rows) EXPECT_EQ(report_enabled(r.button, r.c), r.enabled) << r.what;
}

TEST(AxisMaxima, GraphAxesAsTheWorkedValues)
{
    // Drift: the running sums, formed here in double and compared within
    // single precision.
    double run1 = 0, run2, run3 = 0;
    for (int k = 0; k <= 8; ++k) run1 += 1.0 / (10000 - 1000 * k);
    run2 = run1;
    for (int k = 0; k <= 3; ++k) run2 += 1.0 / (1000 - 100 * k);   // 1/1000 .. 1/700
    for (int k = 0; k <= 2; ++k) run3 += 1.0 / (100 - 10 * k);     // 1/100 .. 1/80
    struct Row {
        float largest;
        double expected;
    };
    for (const Row& r : {Row{0.0015f, 0.00192897}, Row{0.0015f, run1}, Row{0.0055f, run2},
                         Row{0.03f, run3}, Row{0.03f, 0.0336111}, Row{0.0f, 0.0001}, Row{0.5f, 0.5}})
        EXPECT_NEAR(drift_axis_max(r.largest), r.expected, 2e-7 * std::max(1.0, r.expected * 1e4)) << r.largest;
    // Shear, acceleration, moment.
    for (const Row& r : {Row{0.3f, 1}, Row{9.5f, 10}, Row{2345, 2351}, Row{10, 11}, Row{1, 2}})
        EXPECT_FLOAT_EQ(shear_axis_max(r.largest), float(r.expected)) << r.largest;
    for (const Row& r : {Row{300, 400}, Row{299.9f, 300}, Row{0, 100}, Row{650, 700}})
        EXPECT_FLOAT_EQ(acceleration_axis_max(r.largest), float(r.expected)) << r.largest;
    for (const Row& r : {Row{250, 400}, Row{0.3f, 0.4f}, Row{0, 0.004f}, Row{45, 80}})
        EXPECT_NEAR(moment_axis_max(r.largest), r.expected, 1e-5 * std::max(1.0, r.expected)) << r.largest;
}

// A damaged result file may hold any float: each axis comes back at once,
// finite and not below the value it was given (a float sum stepped one
// hundred at a time never passes 3e9, and never ends at +inf).
TEST(AxisMaxima, AnyFloatGivesAFiniteAxisAtOnce)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Row {
        float largest;
        float drift, shear, acceleration, moment;   // NaN: only "finite and at least the value"
    };
    const Row rows[] = {
        {nan, 0.0001f, 1, 100, 0.004f},           // no number: the axis of nothing
        {-1e30f, 0.0001f, 1, 100, 0.004f},        // below every axis start
        {-inf, 0.0001f, 1, 100, 0.004f},
        {3e9f, nan, nan, nan, nan},               // past 2^24 steps of 100
        {1e30f, nan, nan, nan, nan},
        {inf, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX},
        {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.largest);
        const float got[] = {drift_axis_max(r.largest), shear_axis_max(r.largest), acceleration_axis_max(r.largest),
                             moment_axis_max(r.largest)};
        const float want[] = {r.drift, r.shear, r.acceleration, r.moment};
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(std::isfinite(got[k])) << k;
            if (std::isnan(want[k])) {
                EXPECT_GE(got[k], r.largest) << k;
                EXPECT_LE(got[k], r.largest * 1.0001f) << k;
            } else {
                EXPECT_FLOAT_EQ(got[k], want[k]) << k;
            }
        }
    }
}

TEST(AxisMaxima, NiceScaleOfOneColumn)
{
    struct Row {
        float largest, axis, tick;
    };
    for (const Row& r : {Row{1.3f, 2, 0.5f}, Row{0.5f, 0.6f, 0.3f}, Row{0.61f, 1, 0.5f}, Row{1.5f, 2, 0.5f},
                         Row{11, 12, 4}, Row{12, 12, 4}, Row{12000, 12000, 2400}, Row{0, 0.6f, 0.3f}}) {
        // A table of 4 rows of 5 columns; column 2 holds the values, its
        // largest magnitude negative, the other columns larger.
        std::vector<float> table(20, 1e6f);
        for (int k = 0; k < 4; ++k) table[std::size_t(5 * k + 2)] = r.largest * 0.25f * float(k);
        table[2 + 5 * 3] = -r.largest;
        float m = -1, axis = 0, tick = 0;
        NICE_SCALE_REPORT(table, 4, 5, 2, m, axis, tick);
        EXPECT_FLOAT_EQ(m, r.largest);
        EXPECT_FLOAT_EQ(axis, r.axis) << r.largest;
        EXPECT_FLOAT_EQ(tick, r.tick) << r.largest;
    }
    float m = 7, axis = 0, tick = 0;
    NICE_SCALE_REPORT({}, 0, 5, 0, m, axis, tick);
    EXPECT_EQ(m, 0.0f);
    EXPECT_FLOAT_EQ(axis, 0.6f);
}

TEST(SheetPlans, StoryAndLevelTables)
{
    using W = std::vector<SheetWindow>;
    struct Row {
        const char* what;
        int top, count;
        W sheets;
    };
    const Row rows[] = {
        {"5 stories, story table", 4, 5, W{{4, 0}}},
        {"5 stories, level table", 5, 5, W{{5, 0}}},
        {"12 stories, story table", 11, 12, W{{11, 0}}},
        {"30 stories, story table", 29, 30, W{{29, 0}}},
        {"30 stories, level table: the base stays", 30, 30, W{{30, 0}}},
        {"31 stories, story table: story 0 again", 30, 31, W{{30, 0}, {0, 0}}},
        {"31 stories, level table", 31, 31, W{{31, 1}, {1, 0}}},
        {"61 stories, level table", 61, 61, W{{61, 31}, {31, 1}, {1, 0}}},
    };
    for (const Row& r : rows) EXPECT_EQ(sheet_plan(r.top, r.count), r.sheets) << r.what;
    // Every entry is printed: each sheet but the first begins where the one
    // before ended, and the last ends at 0.
    for (int n = 1; n <= 95; ++n) {
        const W plan = sheet_plan(n, n);
        EXPECT_EQ(plan.front().first, n);
        EXPECT_EQ(plan.back().last, 0) << n;
        for (std::size_t i = 1; i < plan.size(); ++i) EXPECT_EQ(plan[i].first, plan[i - 1].last) << n;
    }
    EXPECT_EQ(sheet_count(0), 1);
    EXPECT_EQ(sheet_count(30), 1);
    EXPECT_EQ(sheet_count(31), 2);
    EXPECT_EQ(upward_sheets(12), (W{{0, 11}}));
    EXPECT_EQ(upward_sheets(45), (W{{0, 29}, {30, 44}}));
}

TEST(HistoryPage, GraphBaselines)
{
    EXPECT_EQ(history_baselines(true), (std::array<int, 5>{-5778, -8121, -9527, -11869, -14211}));
    EXPECT_EQ(history_baselines(false), (std::array<int, 5>{-5778, -8121, -9526, -11869, -14211}));
}

TEST(StepClock, StoredStepsAndTimes)
{
    // 10 s at Δt 0.01 with every fifth step stored: the run's 1000 steps
    // leave 200 records, the last the state at 10 s, as the solvers store
    // them (record k at k intervals).
    const StepClock c = make_step_clock(true, 1000, 5, 0.01f, 0);
    EXPECT_EQ(c.n_calc_step, 200);
    EXPECT_FLOAT_EQ(c.calc_time, 10.0f);
    EXPECT_FLOAT_EQ(c.out_dt, 0.05f);
    EXPECT_EQ(c.n_out_step, 200);
    EXPECT_FLOAT_EQ(c.out_end_time, 10.0f);
    // An interval that does not divide the steps: the steps past the last
    // whole interval are not stored.
    EXPECT_EQ(make_step_clock(true, 1003, 5, 0.01f, 0).n_calc_step, 200);
    EXPECT_FLOAT_EQ(c.time_of(20), 1.0f);
    // Static pre-load stages of 40 stored steps come first: stored step 40
    // is time zero of the earthquake.
    const StepClock p = make_step_clock(true, 1000, 5, 0.01f, 40);
    EXPECT_EQ(p.step_offset, 40);
    EXPECT_EQ(p.n_out_step, 240);
    EXPECT_FLOAT_EQ(p.time_of(40), 0.0f);
    EXPECT_FLOAT_EQ(p.time_of(60), 1.0f);
    const StepClock none = make_step_clock(false, 1000, 5, 0.01f, 40);
    EXPECT_EQ(none.n_out_step, 0);
    EXPECT_EQ(none.step_offset, 0);
}

TEST(TwipsPage, LogicalToDevice)
{
    // An inch is 1440 twips: at 600 dpi, 1440 twips right and down is 600
    // pixels from the origin; y upward, so −1440 is below.
    const TwipsMapping m{600, 300, 10, 20};
    EXPECT_EQ(m.x(0), 10);
    EXPECT_EQ(m.x(1440), 610);
    EXPECT_EQ(m.y(-1440), 320);
    EXPECT_EQ(m.y(0), 20);
    EXPECT_EQ(m.y(-200), 20 + 42);   // 200·300/1440 = 41.7
    EXPECT_EQ(m.length(1), 1);
    EXPECT_EQ(m.length(2880), 600);
    const int heights[] = {0, 320, 240, 200, 140, 180, 140, 0};
    for (int size = 0; size <= 7; ++size) EXPECT_EQ(report_font_height(size), heights[size]) << size;
}
