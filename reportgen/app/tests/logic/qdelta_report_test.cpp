// The static Q-δ dialog's plain rules: which story boxes make rows, the
// automatic axis maxima of its figure (the worked values of the page's
// rules), and the refusal before any file is read.
#include "reportgen/app/logic/qdelta_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace rg::app;

TEST(QDeltaReport, StoryBoxesMakeRowsInBoxOrder)
{
    struct Case { std::vector<int> boxes; int n_story; std::vector<int32_t> rows; };
    const Case cases[] = {
        {{3, 0, 1}, 5, {3, 1}},
        {{5, 2, 7}, 7, {5, 2, 7}},
        {{2, 2}, 3, {2, 2}},            // twice chosen: two rows
        {{4, 9, -1, 0}, 3, {}},         // above the model's stories, negative, none
        {{1, 2, 3}, 0, {}},             // a case without stories
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n_story);
        EXPECT_EQ(chosen_stories(c.boxes, c.n_story), c.rows);
    }
}

TEST(QDeltaReport, AutomaticAxisMaxima)
{
    struct Case { float largest, delta_axis, q_axis; };
    const Case cases[] = {
        {0.0f, 1.0f, 2.0f},      // everything at the origin
        {0.2f, 1.0f, 2.0f},
        {0.5f, 1.0f, 2.0f},
        {2.0f, 3.0f, 12.0f},     // strictly above: 2 gives 12
        {3.0f, 4.0f, 12.0f},
        {7.0f, 8.0f, 12.0f},
        {11.99f, 12.0f, 12.0f},
        {12.0f, 13.0f, 22.0f},
        {360.0f, 361.0f, 362.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        EXPECT_EQ(qdelta_axis_delta(c.largest), c.delta_axis);
        EXPECT_EQ(qdelta_axis_q(c.largest), c.q_axis);
    }
    // A largest value that is no number gives the empty figure's axes.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(qdelta_axis_delta(bad), 1.0f);
        EXPECT_EQ(qdelta_axis_q(bad), 2.0f);
    }
}

TEST(QDeltaReport, NoStoryIsRefusedBeforeAnyFile)
{
    const dyn::ResultCase no_files;
    const rg::ReportModel model;
    QDeltaChoice ch;
    ch.columns = 1;
    QDeltaTable out;
    out.stories = {7};
    EXPECT_EQ(std::string(compute_static_qd(no_files, model, 5, ch, out)), QDELTA_NO_STORY);
    EXPECT_EQ(out.stories, std::vector<int32_t>{7});   // the last curves stay
    ch.stories = {1};
    EXPECT_EQ(std::string(compute_static_qd(no_files, model, 5, ch, out)),
              " Sorry! System did not open this file.[stsp_s]");
    EXPECT_EQ(out.stories, std::vector<int32_t>{7});
}
