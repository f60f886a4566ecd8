// The printed report's lines: the block of each kind, a criterion switched
// off printing 0 for its bound and the value reached, the damping line naming the correction the set-up
// computes, a long comment kept whole over its three lines; the soil
// page's layer table with the base's thickness as infinity, and the
// surface page's parameters.
#include "quakegen/app/logic/report_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "quakegen/app/logic/quakegen_state.h"

using namespace qg::app;

namespace {

// Gives the text of the first entry at line k that is neither comment text nor a table cell.
// Indented entries and entries with a column of 0 or more can carry the same line number, so both
// are passed over. No match gives an empty string, which fails the comparison instead of ending
// the test.
std::string line_of(const std::vector<ReportLine>& lines, int k)
{
    for (const ReportLine& l : lines)
        if (l.line == k && !l.indented && l.column < 0) return l.text;
    return {};
}

// A cell is found by its line and column together. The "(none)" result keeps a cell that does not
// exist apart from one that exists with empty text, which the checks past the last layer depend
// on.
std::string cell_of(const std::vector<ReportLine>& lines, int k, int column)
{
    for (const ReportLine& l : lines)
        if (l.line == k && l.column == column) return l.text;
    return "(none)";
}

}  // namespace

// The state is filled by hand, with no parameter step or generation run, so the expected texts
// depend only on these fields and on the defaults of the rest.
TEST(ReportLines, CodeSpectrumBlock)
{
    QuakegenState s;
    s.params.spectrumKind = 3;
    s.params.limitState = 1;
    s.params.zoneFactor = 1.0f;
    s.params.NN = 4096;
    // Printed to four decimals: 0.0146484 becomes 0.0146.
    s.display.dt = 0.0146484f;
    s.display.status = "収束　";
    s.display.passCount = 12;
    s.iterationLimit = 40;
    s.params.alpha1On = 1;
    s.params.alpha2On = 0;
    // A bound other than zero, so that the 0.000 printed for α2 can only come from the switch
    // being off.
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
    // α2 and α3 not checked: their bounds print 0, the values reached stand.
    EXPECT_EQ(line_of(lines, 10),
              "  判定条件：最小スペクトル比α1：  0.855 (  0.850)　変動係数α2：  0.088 (  0.000)　平均値の誤差α3：  0.077 (  0.000)");
    EXPECT_EQ(line_of(lines, 11), "  設計用加速度スペクトルの補正　減衰定数h: 0.030 建研式補正( 1.5/(1+10h) )");
    EXPECT_EQ(line_of(lines, 14), "・最大加速度      0.00 gal  最大速度      0.00 kine");
    int comment = 0;
    // The flag counts as 1 or 0, so the sum is the number of comment entries; the four lines of
    // the comment must give three.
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
    // One entry must hold all 600 characters; a comment cut short or split over several entries
    // leaves the flag false.
    for (const ReportLine& l : lines) whole |= l.indented && l.text.size() == 600;
    EXPECT_TRUE(whole);
}

// The line number varies with the kind: 10 for kinds 0 and 1, 11 for kind 5.
TEST(ReportLines, DampingLineOfEachKind)
{
    struct Case {
        int kind;
        int corrected;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, 10, "  設計用速度スペクトルの補正　減衰定数h: 0.030 大崎式補正( 1./sqrt(1+17(h-0.05)exp(-2.5T/Td)) )"},
        {0, 0, 10, "  設計用速度スペクトルの補正なし　減衰定数h:0.05"},
        {1, 1, 10, "  設計用速度スペクトルの減衰定数h: 0.030)"},
        {1, 0, 10, "  設計用速度スペクトルの減衰定数h:0.05"},
        {5, 1, 11, "  設計用速度スペクトルの補正　減衰定数h: 0.030％ 大崎式補正( 1./sqrt(1+17(h-0.05)exp(-2.5T/Td)) )"},
        {5, 0, 11, "  設計用速度スペクトルの補正なし　減衰定数５％"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QuakegenState s;
        s.params.spectrumKind = c.kind;
        s.params.dampingCorrection = c.corrected;
        // Set for the uncorrected cases as well: their lines must still state 0.05 or ５％, so the
        // stored 0.03 may appear only when the correction is on.
        s.params.damping = 0.03f;
        EXPECT_EQ(line_of(fitting_report_lines(s), c.line), c.text);
    }
}

TEST(ReportLines, SoilPageTable)
{
    QuakegenState s;
    // A reference into the state, so the later change of layerCount reaches soil_report_lines(s)
    // without being copied back.
    SoilRecords& r = s.soil;
    // The count includes the base: layer 3 is the base here, and its stored thickness of 1.09 must
    // not be printed.
    r.layerCount = 3;
    const float H[] = {3.8f, 3.2f, 1.09f}, w[] = {15.0f, 16.7f, 19.5f}, vs[] = {88.5f, 130.5f, 501.3f};
    for (int k = 0; k < 3; ++k) {
        r.layers[std::size_t(k)].H = H[k];
        r.unitWeight[std::size_t(k)] = w[k];
        r.Vs[std::size_t(k)] = vs[k];
        r.alpha[std::size_t(k)] = 2.0f;
        r.beta[std::size_t(k)] = 0.02f;
    }
    s.printComment = "column of the site";
    const std::vector<ReportLine> lines = soil_report_lines(s);
    EXPECT_EQ(line_of(lines, 0), "２．重複反射理論に基づく地表面地震動の推定");
    EXPECT_EQ(line_of(lines, 1), "２－１　地盤の物理定数");
    EXPECT_EQ(line_of(lines, 5), "総層数：    3");
    EXPECT_EQ(cell_of(lines, 7, 2), "単位体積重量");
    EXPECT_EQ(cell_of(lines, 8, 4), "定数(1/s)");
    // Layer i at line 6 + 3 + i.
    EXPECT_EQ(cell_of(lines, 10, 0), "  1:");
    EXPECT_EQ(cell_of(lines, 10, 1), "  3.80");
    EXPECT_EQ(cell_of(lines, 11, 2), " 16.70");
    EXPECT_EQ(cell_of(lines, 12, 1), "  ∞ ");   // the base, whatever its stored thickness
    EXPECT_EQ(cell_of(lines, 12, 3), "501.30");
    EXPECT_EQ(cell_of(lines, 12, 4), " 2.00");
    EXPECT_EQ(cell_of(lines, 12, 5), "  0.02");
    EXPECT_EQ(cell_of(lines, 13, 0), "(none)");
    // No layers: the header rows alone.
    r.layerCount = 0;
    EXPECT_EQ(cell_of(soil_report_lines(s), 7, 0), "層");
    EXPECT_EQ(cell_of(soil_report_lines(s), 10, 0), "(none)");
}

TEST(ReportLines, SurfacePage)
{
    QuakegenState s;
    s.params.spectrumKind = 5;
    // The title carries 17 trailing blanks. The expected lines have none of them, so the report
    // must trim the title before the words that follow it.
    s.arbitrary.title = "site spectrum" + std::string(17, ' ');
    s.params.magnitude = 7.0f;
    s.params.distance = 30.0f;
    s.params.depth = 10.0f;
    s.params.NN = 8192;
    s.iterationLimit = 40;
    s.params.alpha2On = 0;
    // Kept as a fraction and printed in percent: 0.1 gives 10.00.
    s.params.alpha2Max = 0.1f;
    s.EnvelopeTimes = {5.0f, 25.0f, 60.0f};
    s.display.amax = 312.5f;
    s.display.vmax = 40.25f;
    std::vector<ReportLine> lines = surface_report_lines(s);
    EXPECT_EQ(line_of(lines, 1), "２－２　地表面の地震動");
    EXPECT_EQ(line_of(lines, 2), "・基盤における地震動：site spectrumにフィッティングさせた模擬地震動");
    EXPECT_EQ(line_of(lines, 4),
              "  マグニチュード：   7.0　　震央距離：  30.0　km　　震源深さ：  10.0　km   解析データ個数： 8192");
    // The surface page states the α2 bound whether it was checked or not.
    EXPECT_EQ(line_of(lines, 5), "  収束条件：最大収束回数      40　　収束誤差： 10.00　％  ");
    EXPECT_EQ(line_of(lines, 6), "・包絡形状　　0  ≦ t ≦  5.0 :  E(t)=(t/ 5.0)^2 :    5.0  ≦ t ≦ 25.0 :  E(t)=1");
    EXPECT_EQ(line_of(lines, 8), "・コメント：");
    EXPECT_EQ(line_of(lines, 11), "・最大加速度    312.50 gal  最大速度     40.25 kine");
    s.params.alpha2On = 1;
    // The lines are built anew, since those from the earlier call do not follow changes of the
    // state.
    lines = surface_report_lines(s);
    EXPECT_EQ(line_of(lines, 5), "  収束条件：最大収束回数      40　　収束誤差： 10.00　％  ");
    // Page 0 names the arbitrary spectrum by its title too.
    EXPECT_EQ(line_of(fitting_report_lines(s), 1), "・スペクトル名　site spectrum");
    // The arbitrary title is still set, so this also shows that the name follows the kind and not
    // a title left in the state.
    s.params.spectrumKind = 3;
    EXPECT_EQ(line_of(surface_report_lines(s), 2),
              "・基盤における地震動：建築基準法によるスペクトルにフィッティングさせた模擬地震動");
}
