// The story and floor computations' refusals, in the order the two story
// dialogs check them: the drift table reads its results first, the shear
// table looks at the choice first. A model of two column codes, stories 1
// and 2 on X line 1 and Y line 1, and a case without result files.
#include "reportgen/app/logic/story_maxima.h"

#include <gtest/gtest.h>

#include <string>

using namespace rg::app;

namespace {

rg::ReportModel two_columns()
{
    rg::ReportModel m;
    dyn::disp::StaticDisplayModel& d = m.display;
    d.node_count = 3;
    d.member_count = 2;
    d.element_count = 1;
    d.allocate();
    d.member_code(1) = -10101011;
    d.member_code(2) = -10201011;
    m.memb_kind = {1, 1};
    m.memb_story = {1, 2};
    return m;
}

rg::ReportInfo two_stories(int x_lines, int y_lines)
{
    rg::ReportInfo info;
    info.n_story = 2;
    info.n_xline = x_lines;
    info.n_yline = y_lines;
    info.story_height = {300.0f, 300.0f};
    info.floor_level = {0.0f, 300.0f, 600.0f};
    return info;
}

}  // namespace

TEST(StoryMaxima, RefusalsInTheDialogsOrder)
{
    const dyn::ResultCase none;
    const rg::ReportModel m = two_columns();
    const rg::ReportInfo info = two_stories(3, 2);
    struct Case {
        bool shear;
        StoryChoice choice;
        std::string message;
    };
    StoryChoice whole, line4, line2, y_line3, no_line, no_kind;
    line4.per_line = 1;
    line4.line = 4;             // three X lines
    line2.per_line = 1;
    line2.line = 2;             // no column on X line 2
    y_line3.direction = 1;
    y_line3.per_line = 1;
    y_line3.line = 3;           // two Y lines
    no_line.per_line = 1;       // per grid line, none chosen
    no_kind.columns = no_kind.braces = no_kind.dampers = 0;
    const Case cases[] = {
        {false, whole, " Sorry! System did not open this file.[stsp_d]"},
        {false, line4, " Sorry! System did not open this file.[stsp_d]"},   // results first
        {true, line4, STORY_CHOICE_INCONSISTENT},
        {true, y_line3, STORY_CHOICE_INCONSISTENT},
        {true, no_line, STORY_CHOICE_INCONSISTENT},
        {true, line2, STORY_NO_MEMBERS},
        {true, no_kind, STORY_NO_MEMBERS},
        {true, whole, " Sorry! System did not open this file.[stsp_d]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + (c.shear ? " shear" : " drift"));
        StoryMaxima out;
        out.n_mem_sel = -7;
        const char* why = compute_story_maxima(none, info, m, 10, c.choice, c.shear, out);
        ASSERT_NE(why, nullptr);
        EXPECT_EQ(std::string(why), c.message);
        EXPECT_EQ(out.n_mem_sel, -7);   // untouched
    }
    // A case without stories has no member to sum.
    StoryMaxima out;
    EXPECT_EQ(std::string(compute_story_maxima(none, rg::ReportInfo{}, m, 10, whole, true, out)), STORY_NO_MEMBERS);
}

TEST(StoryMaxima, FloorMaximaNeedTheirFiles)
{
    const dyn::ResultCase none;
    FloorMaxima out;
    EXPECT_EQ(std::string(compute_floor_maxima(none, two_stories(1, 1), two_columns(), 10, 0, out)),
              " Sorry! System did not open this file.[disp_d]");
    EXPECT_EQ(std::string(compute_floor_maxima(none, rg::ReportInfo{}, two_columns(), 10, 0, out)), STORY_NO_MEMBERS);
    EXPECT_TRUE(out.acc.empty());
}
