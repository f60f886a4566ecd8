// The printed fitting report's lines: the block of each kind, a criterion
// switched off printed as 0, the damping line naming the correction the
// set-up computes, a long comment kept whole over its three lines.
#include "quakegen/app/logic/report_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "quakegen/app/logic/quakegen_state.h"

using namespace qg::app;

namespace {

std::string line_of(const std::vector<ReportLine>& lines, int k)
{
    for (const ReportLine& l : lines)
        if (l.line == k && !l.indented) return l.text;
    return {};
}

}  // namespace

TEST(ReportLines, CodeSpectrumBlock)
{
    QuakegenState s;
    s.params.spectrumKind = 3;
    s.params.limitState = 1;
    s.params.zoneFactor = 1.0f;
    s.params.NN = 4096;
    s.display.dt = 0.0146484f;
    s.display.status = "収束　";
    s.display.passCount = 12;
    s.iterationLimit = 40;
    s.params.alpha1On = 1;
    s.params.alpha2On = 0;
    s.params.alpha2Max = 0.1f;
    s.FitMeasures = {0.855f, 0.088f, 0.077f};
    s.params.dampingCorrection = 1;
    s.params.damping = 0.03f;
    s.EnvelopeTimes = {5.0f, 25.0f, 60.0f};
    s.printComment = "first\r\nsecond\nthird\nfourth";
    const std::vector<ReportLine> lines = fitting_report_lines(s);
    EXPECT_EQ(line_of(lines, 1), "・スペクトル名　建築基準法によるスペクトル(擬似速度応答スペクトル)");
    EXPECT_EQ(line_of(lines, 6), "  損傷限界　地域係数：   1.0");
    EXPECT_EQ(line_of(lines, 8), "  位相設定方法：乱数使用　　解析データ個数：  4096　　増分時間：0.0146秒");
    EXPECT_EQ(line_of(lines, 9), "  収束条件：OR  [収束　]  収束回数      12　(    40)　  ");
    // α2 not checked: reached value and bound both 0.
    EXPECT_EQ(line_of(lines, 10),
              "  判定条件：最小スペクトル比α1：  0.855 (  0.850)　変動係数α2：  0.000 (  0.000)　平均値の誤差α3：  0.000 (  0.000)");
    EXPECT_EQ(line_of(lines, 11), "  設計用加速度スペクトルの補正　減衰定数h: 0.030 建研式補正( 1.5/(1+10h) )");
    EXPECT_EQ(line_of(lines, 14), "・最大加速度      0.00 gal  最大速度      0.00 kine");
    int comment = 0;
    for (const ReportLine& l : lines) comment += l.indented;
    EXPECT_EQ(comment, 3);   // the box holds three lines
}

TEST(ReportLines, BuildingCenterNamesItsCorrection)
{
    QuakegenState s;
    s.params.spectrumKind = 4;
    s.params.component = 2;
    s.params.level = 2;
    s.params.region = 3;
    s.params.activity = 1.5f;
    s.params.dampingCorrection = 1;
    s.params.damping = 0.02f;
    s.printComment = std::string(600, 'c');   // longer than any fixed buffer
    const std::vector<ReportLine> lines = fitting_report_lines(s);
    EXPECT_EQ(line_of(lines, 6), "  上下地震動　　レベル：2　地域：3　活動度：   1.5");
    // The Center's factor is 1 + (15.5h − 0.77)/(33h + 1)·d(T).
    EXPECT_EQ(line_of(lines, 10), "  設計用速度スペクトルの補正　減衰定数h: 0.020 建築センター式補正( 1.+(15.5h-0.77)/(33h+1)*d(T) )");
    bool whole = false;
    for (const ReportLine& l : lines) whole |= l.indented && l.text.size() == 600;
    EXPECT_TRUE(whole);
}
