// The plasticity dialog's checks and refusals: the grid line of the line
// forms by direction, and a case without its strain file.
#include "reportgen/app/logic/plasticity_report.h"

#include <gtest/gtest.h>

#include <string>

using namespace rg::app;

TEST(PlasticityReport, GridLineOfTheLineForms)
{
    rg::ReportInfo info;
    info.n_xline = 3;
    info.n_yline = 2;
    struct Case { int form, direction, line; const char* message; };
    const Case cases[] = {
        {SOSEI_STORY_ALL, -1, 0, nullptr},          // no line taken
        {SOSEI_MEMBER_ALL, 0, 9, nullptr},
        {SOSEI_HISTORY, -1, 0, nullptr},
        {SOSEI_STORY_LINE, 0, 3, nullptr},          // the last X line
        {SOSEI_STORY_LINE, 0, 4, "x方向通り芯番号入力エラー"},
        {SOSEI_MEMBER_LINE, 0, 0, "x方向通り芯番号入力エラー"},
        {SOSEI_MEMBER_LINE, 1, 2, nullptr},
        {SOSEI_MEMBER_LINE, 1, 3, "y方向通り芯番号入力エラー"},
        {SOSEI_STORY_LINE, -1, 0, "y方向通り芯番号入力エラー"},   // no direction chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " " << c.direction << " " << c.line);
        PlasticityChoice ch;
        ch.form = c.form;
        ch.direction = c.direction;
        ch.line = c.line;
        const char* why = check_plasticity_line(ch, info);
        EXPECT_EQ(why ? std::string(why) : "", c.message ? std::string(c.message) : "");
    }
}

TEST(PlasticityReport, WithoutTheStrainFile)
{
    const dyn::ResultCase none;
    rg::ReportInfo info;
    info.n_story = 1;
    const rg::ReportModel m;
    for (int form : {SOSEI_STORY_ALL, SOSEI_MEMBER_ALL}) {
        PlasticityChoice ch;
        ch.form = form;
        PlasticityWork w;
        int page = -1;
        EXPECT_EQ(std::string(run_plasticity(none, info, m, 10, 0.1f, ch, "", false, w, page)), "最大塑性率は入力失敗");
        EXPECT_EQ(page, -1);
    }
    // The history reads the file itself: its table cannot be written.
    PlasticityChoice ch;
    ch.form = SOSEI_HISTORY;
    PlasticityWork w;
    int page = -1;
    EXPECT_EQ(std::string(run_plasticity(none, info, m, 10, 0.1f, ch, "/nonexistent/h.dat", false, w, page)),
              "Error! The system can not output this file.");
}
