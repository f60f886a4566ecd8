// reportgen/app/tests/ui/story_tables_test.cpp
// The story drift, story shear and floor response pages drawn through the
// reporter's print job: which stories each sheet lists (the sheet rule worked by hand for 12,
// 30 and 31 stories), the cells against formats of values the test sets,
// the times from the step clock worked by hand, the title by scope and the
// weight row's place.
#include "reportgen/app/ui/report_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "reportgen/app/ui/report_case.h"

using namespace rg::app;

namespace {

// A page of n stories "S0".."S<n-1>": story i drifts 0.1·(i + 1) cm at
// step 10 + i, shears 100·(i + 1) kN at step 20 + i.
StoryTablePage stories(int n)
{
    StoryTablePage t;
    for (int i = 0; i < n; ++i) {
        t.story_names.push_back("S" + std::to_string(i));
        t.drift_ratio_r.push_back(350.0f / (0.1f * float(i + 1)));
        t.d_story_max.push_back(0.1f * float(i + 1));
        t.d_story_step.push_back(float(10 + i));
        t.q_story_max.push_back(100.0f * float(i + 1));
        t.q_story_coef.push_back(0.25f);
        t.q_story_step.push_back(float(20 + i));
    }
    t.w_total_above_1f = 12345.678f;
    // Two stored static steps, then 0.02 s a stored step: stored step k is
    // at (k − 2)·0.02 s, the first stage's length counted in k.
    t.clock.step_offset = 2;
    t.clock.out_dt = 0.02f;
    return t;
}

const PageText* find(const std::vector<PageText>& page, int x, int y)
{
    for (const PageText& t : page)
        if (t.x == x && t.y == y) return &t;
    return nullptr;
}

std::string cell(const std::vector<PageText>& page, int x, int row)
{
    const PageText* t = find(page, x, -(4920 + 360 * row));
    return t ? t->text : std::string("<none>");
}

std::vector<std::vector<PageText>> draw(std::vector<SheetDrawer> sheets)
{
    std::vector<std::vector<PageText>> pages;
    ReportJob job(std::move(sheets));
    job.record(&pages);
    testkit::TempDir dir;
    EXPECT_EQ(ui::print_to_pdf(job, dir.file("page.pdf")), job.sheets());
    return pages;
}

}  // namespace

TEST(StoryTablePages, SheetsListTheStoriesTopFirstAndRepeatTheLastOne)
{
    const ReportCase c;
    struct Case { int n; std::vector<std::vector<int>> sheets; };   // first and last story per sheet
    const Case cases[] = {
        {12, {{11, 0}}},
        {30, {{29, 0}}},
        {31, {{30, 0}, {0, 0}}},
        {5, {{4, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        const StoryTablePage t = stories(k.n);
        const auto pages = draw(DrawDriftTable(c, t));
        ASSERT_EQ(pages.size(), k.sheets.size());
        for (std::size_t s = 0; s < pages.size(); ++s) {
            const int first = k.sheets[s][0], last = k.sheets[s][1];
            EXPECT_EQ(cell(pages[s], 2300, 0), "S" + std::to_string(first));
            EXPECT_EQ(cell(pages[s], 2300, first - last), "S" + std::to_string(last));
            EXPECT_EQ(cell(pages[s], 2300, first - last + 1), "<none>");
        }
    }
}

TEST(StoryTablePages, DriftCellsTimesAndTitles)
{
    const ReportCase c;
    StoryTablePage t = stories(3);
    t.drift_ratio_r[0] = 250.4f;
    auto pages = draw(DrawDriftTable(c, t));
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    // Story 0 is the third row: ratio 250.4 → "1/    250"; 0.10 cm; step 10
    // is (10 − 2)·0.02 = 0.16 s.
    EXPECT_EQ(cell(page, 4320, 2), "1/    250");
    EXPECT_EQ(cell(page, 6780, 2), "    0.10");
    EXPECT_EQ(cell(page, 9240, 2), "   0.160");
    // Story 2: 0.3 cm, ratio 350 / 0.3 = 1166.7, step 12: 0.20 s.
    EXPECT_EQ(cell(page, 2300, 0), "S2");
    EXPECT_EQ(cell(page, 4320, 0), "1/   1167");
    EXPECT_EQ(cell(page, 9240, 0), "   0.200");
    EXPECT_EQ(cell(page, 4320, 3), "<none>");
    ASSERT_NE(find(page, 4320, -4560), nullptr);
    EXPECT_EQ(find(page, 4320, -4560)->text, "層間変形角");
    ASSERT_NE(find(page, 1880, -900), nullptr);
    EXPECT_EQ(find(page, 1880, -900)->text, "応答最大層間変形角及び層間変位  全フレーム");

    // One Y grid line: its name in the title; the X list is not read.
    t.per_line = 1;
    t.direction = 1;
    t.line = 2;
    t.x_line_names = {"X1", "X2"};
    t.y_line_names = {"Y1", "Y2", "Y3"};
    pages = draw(DrawDriftTable(c, t));
    ASSERT_NE(find(pages[0], 1880, -900), nullptr);
    EXPECT_EQ(find(pages[0], 1880, -900)->text, "応答最大層間変形角及び層間変位 : Y2  フレーム");
}

TEST(StoryTablePages, ShearTableCarriesTheWeightRowWhereTheWindowHasRoom)
{
    const ReportCase c;
    {
        // 30 stories: one sheet, the weight row the 31st.
        const StoryTablePage t = stories(30);
        const auto pages = draw(DrawStoryShearTable(c, t));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(cell(pages[0], 2300, 29), "S0");
        EXPECT_EQ(cell(pages[0], 4120, 30), "１階床より上の全重量");
        EXPECT_EQ(cell(pages[0], 6520, 30), "  12345.68 kN");
        // Story 29: 3000 kN at step 49, (49 − 2)·0.02 = 0.94 s.
        EXPECT_EQ(cell(pages[0], 4320, 0), " 3000.00");
        EXPECT_EQ(cell(pages[0], 6780, 0), "    0.25");
        EXPECT_EQ(cell(pages[0], 9240, 0), "   0.940");
    }
    {
        // 31 stories: the full first sheet has none; the second repeats
        // story 0 and then shows it.
        const StoryTablePage t = stories(31);
        const auto pages = draw(DrawStoryShearTable(c, t));
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(cell(pages[0], 2300, 30), "S0");
        EXPECT_EQ(cell(pages[0], 4120, 31), "<none>");
        EXPECT_EQ(cell(pages[1], 2300, 0), "S0");
        EXPECT_EQ(cell(pages[1], 4120, 1), "１階床より上の全重量");
        EXPECT_EQ(find(pages[1], 1880, -900)->text, "応答最大層せん断力及び層せん断力係数  全フレーム");
    }
}

// A floor table of n stories: levels "L0" (the base) to "L<n>"; level j
// reaches 10j gal at step j + 3, j kine and 0.1j cm.
FloorTablePage floors(int n)
{
    FloorTablePage t;
    for (int j = 0; j <= n; ++j) {
        t.floor_names.push_back("L" + std::to_string(j));
        t.maxima.acc.push_back(10.0f * float(j));
        t.maxima.vel.push_back(float(j));
        t.maxima.disp.push_back(0.1f * float(j));
        t.maxima.acc_step.push_back(j + 3);
        t.maxima.vel_step.push_back(j);
        t.maxima.disp_step.push_back(0);
    }
    t.clock.step_offset = 2;
    t.clock.out_dt = 0.02f;
    return t;
}

TEST(FloorTablePages, EveryLevelRoofFirstThirtyASheet)
{
    const ReportCase c;
    struct Case { int n; std::vector<std::vector<int>> sheets; };   // first and last level per sheet
    const Case cases[] = {
        {5, {{5, 0}}},
        {29, {{29, 0}}},
        {30, {{30, 1}, {0, 0}}},   // 31 levels: the base gets a sheet of its own
        {31, {{31, 2}, {1, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        const FloorTablePage t = floors(k.n);
        const auto pages = draw(DrawResponseMaxTable(c, t));
        ASSERT_EQ(pages.size(), k.sheets.size());
        for (std::size_t s = 0; s < pages.size(); ++s) {
            const int first = k.sheets[s][0], last = k.sheets[s][1];
            EXPECT_EQ(cell(pages[s], 2120, 0), "L" + std::to_string(first));
            EXPECT_EQ(cell(pages[s], 2120, first - last), "L" + std::to_string(last));
            EXPECT_EQ(cell(pages[s], 2120, first - last + 1), "<none>");
        }
    }
}

TEST(FloorTablePages, CellsAndTimes)
{
    ReportCase c;
    c.case_ctl_path = "/cases/frame3/frame3.ctl";
    c.case_title = "Example three-storey frame";
    const auto pages = draw(DrawResponseMaxTable(c, floors(2)));
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    // The roof, level 2: 20 gal at step 5, (5 − 2)·0.02 = 0.06 s; 2 kine
    // at step 2, 0 s; 0.2 cm at step 0, |−0.04| = 0.04 s.
    EXPECT_EQ(cell(page, 3410, 0), "    20");
    EXPECT_EQ(cell(page, 4710, 0), " 0.060");
    EXPECT_EQ(cell(page, 6010, 0), "     2");
    EXPECT_EQ(cell(page, 7310, 0), " 0.000");
    EXPECT_EQ(cell(page, 8610, 0), "   0.2");
    EXPECT_EQ(cell(page, 9910, 0), " 0.040");
    ASSERT_NE(find(page, 1880, -900), nullptr);
    EXPECT_EQ(find(page, 1880, -900)->text, "応答最大加速度・速度・変位");
    // Headed by the case's title, as the eigen table is, not its file.
    ASSERT_NE(find(page, 880, -200), nullptr);
    EXPECT_EQ(find(page, 880, -200)->text, "Example three-storey frame");
    ASSERT_NE(find(page, 3410, -4590), nullptr);
    EXPECT_EQ(find(page, 3410, -4590)->text, "加速度 (gal)");
}

// A damper table of n stories whose stories `with` (0-based) hold dampers,
// the k-th of them (1-based) 1.5k kine at step k + 2 and 0.1k cm at step k.
DamperTablePage dampers(int n, std::vector<int> with)
{
    DamperTablePage t;
    t.n_story = n;
    for (int j = 0; j <= n; ++j) t.floor_names.push_back("L" + std::to_string(j));
    t.maxima.m_nn_mem_vd2.assign(std::size_t(n) + 1, 0);
    int k = 0;
    for (int s : with) {
        ++k;
        t.maxima.m_nn_mem_vd2[std::size_t(s)] = k;
        t.maxima.vmax_vd.push_back(1.5f * float(k));
        t.maxima.vmax_vd_s.push_back(k + 2);
        t.maxima.dmax_vd.push_back(0.1f * float(k));
        t.maxima.dmax_vd_S.push_back(k);
    }
    t.maxima.D = k;
    t.clock.step_offset = 2;
    t.clock.out_dt = 0.02f;
    return t;
}

TEST(DamperTablePages, LevelsCarryTheDampersOfTheStoryAbove)
{
    const ReportCase c;
    const auto pages = draw(DrawDamperTable(c, dampers(5, {1, 3})));
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    // Rows from the roof (level 5) down: levels 5, 4, 3, 2, 1, 0.
    EXPECT_EQ(cell(page, 2380, 0), "L5");
    EXPECT_EQ(cell(page, 4190, 0), "－");
    EXPECT_EQ(cell(page, 4190, 1), "－");
    // Level 3: the second damper, 3 kine at step 4, (4 − 2)·0.02 = 0.04 s;
    // 0.2 cm at step 2, 0 s.
    EXPECT_EQ(cell(page, 4190, 2), "    3.00");
    EXPECT_EQ(cell(page, 6010, 2), "   0.040");
    EXPECT_EQ(cell(page, 7830, 2), "    0.20");
    EXPECT_EQ(cell(page, 9650, 2), "   0.000");
    EXPECT_EQ(cell(page, 4190, 3), "－");
    EXPECT_EQ(cell(page, 4190, 4), "    1.50");   // level 1, the first damper
    EXPECT_EQ(cell(page, 9650, 4), "   0.020");   // step 1: |−0.02|
    EXPECT_EQ(cell(page, 2380, 5), "L0");
    EXPECT_EQ(cell(page, 4190, 5), "－");
    EXPECT_EQ(cell(page, 2380, 6), "<none>");
    ASSERT_NE(find(page, 1880, -900), nullptr);
    EXPECT_EQ(find(page, 1880, -900)->text, "制振装置応答最大相対速度・変位");

    struct Case { int n; std::vector<std::vector<int>> sheets; };   // first and last level per sheet
    const Case cases[] = {{30, {{30, 0}}}, {31, {{31, 1}, {1, 0}}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        const auto sheets = draw(DrawDamperTable(c, dampers(k.n, {})));
        ASSERT_EQ(sheets.size(), k.sheets.size());
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const int first = k.sheets[s][0], last = k.sheets[s][1];
            EXPECT_EQ(cell(sheets[s], 2380, 0), "L" + std::to_string(first));
            EXPECT_EQ(cell(sheets[s], 2380, first - last), "L" + std::to_string(last));
            EXPECT_EQ(cell(sheets[s], 2380, first - last + 1), "<none>");
        }
    }
}

// A member plasticity page of n columns all listed, member m reaching the
// ratio m / 10 at 0.01·m s.
PlasticityMembersPage columns(int n)
{
    PlasticityMembersPage t;
    t.choice.form = SOSEI_MEMBER_ALL;
    PlasticityWork& w = t.work;
    w.counts.assign(std::size_t(n), 2);
    w.page_int.assign(std::size_t(6 * n), 0);
    w.page_real.assign(std::size_t(3 * n), 0.0f);
    for (int m = 1; m <= n; ++m) {
        const std::size_t k = std::size_t(m - 1);
        w.page_int[6 * k + 0] = 1;
        w.page_int[6 * k + 1] = 2;
        w.page_int[6 * k + 3] = 1;
        w.page_int[6 * k + 5] = 1;   // columns
        w.page_real[3 * k + 0] = 0.1f * float(m);
        w.page_real[3 * k + 1] = 0.01f * float(m);
    }
    return t;
}

std::string at_band(const std::vector<PageText>& page, int x, int band)
{
    const PageText* t = find(page, x, -300 * band - 4920);
    return t ? t->text : std::string("<none>");
}

TEST(PlasticityMemberPages, RowsRunOnToSheetsOfFiftyBands)
{
    const ReportCase c;
    // 60 columns: the caption at band 1, the headings and the first row at
    // band 2, rows down to band 35 (members 1..34); member 35 turns the
    // sheet, whose top line stands at −660 and whose rows start at band −14.
    const auto pages = draw(DrawPlasticityMembers(c, columns(60)));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(at_band(pages[0], 1900, 2), "   1");
    EXPECT_EQ(at_band(pages[0], 1900, 35), "  34");
    EXPECT_EQ(at_band(pages[0], 4500, 35), "    3.40");
    EXPECT_EQ(at_band(pages[0], 5320, 35), "(  0.34 )");
    EXPECT_EQ(at_band(pages[1], 1900, -14), "  35");
    EXPECT_EQ(at_band(pages[1], 1900, 11), "  60");
    EXPECT_EQ(at_band(pages[1], 1900, 12), "<none>");
    ASSERT_NE(find(pages[0], 1880, -900), nullptr);
    EXPECT_EQ(find(pages[0], 1880, -900)->text, "最大累積塑性率（全フレーム)");
    EXPECT_EQ(find(pages[1], 1880, -900), nullptr);   // the title on the first sheet only
    // No member listed: the title and header, no table.
    PlasticityMembersPage none = columns(3);
    none.work.counts.assign(3, 0);
    const auto empty = draw(DrawPlasticityMembers(c, none));
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(find(empty[0], 1150, -300 - 4560), nullptr);
}

TEST(PlasticityStoryPages, FloorsRunOnAfterRowThirtyFive)
{
    const ReportCase c;
    // 40 levels, level f a column maximum of f / 10 at f / 100 s in member f.
    PlasticityMembersPage t;
    t.work.page_real.assign(18 * 40, 0.0f);
    t.work.page_int.assign(39 * 40, 0);
    for (int f = 1; f <= 40; ++f) {
        t.work.page_real[18 * std::size_t(f - 1)] = 0.1f * float(f);
        t.work.page_real[18 * std::size_t(f - 1) + 3] = 0.01f * float(f);
        t.work.page_int[39 * std::size_t(f - 1) + 21] = f;
        t.work.page_int[39 * std::size_t(f - 1) + 24] = 2;
    }
    const auto pages = draw(DrawPlasticityAllFrames(c, t));
    const auto row = [](const std::vector<PageText>& page, int x, int r) {
        const PageText* p = find(page, x, -(300 * r + 4920));
        return p ? p->text : std::string("<none>");
    };
    ASSERT_GE(pages.size(), 2u);
    // Table 1: the roof at row 1, level 6 at row 35, level 5 continues the
    // next sheet at row −14.
    EXPECT_EQ(row(pages[0], 1200, 1), "      Rf");
    EXPECT_EQ(row(pages[0], 2200, 1), "    4.00 (  0.40 )     40  2");
    EXPECT_EQ(row(pages[0], 1200, 35), "      6f");
    EXPECT_EQ(row(pages[1], 1200, -14), "      5f");
    EXPECT_EQ(row(pages[1], 1200, -10), "      1f");
    EXPECT_EQ(row(pages[1], 5600, -10), "<none>");
    EXPECT_EQ(row(pages[1], 6300, -10), "―");   // no beams
    EXPECT_EQ(find(pages[1], 1880, -900), nullptr);
}

TEST(ShearPlasticityPages, StoryRowsMembersAndHistory)
{
    const ReportCase c;
    // Page 16: four levels, a row a story from level 3 down, no roof; level 2
    // a shear member 7 at 1.25 (0.40 s), cumulative 0.5, count 3.
    PlasticityMembersPage t;
    t.choice.shear = true;
    t.choice.direction = 1;
    t.work.page_real.assign(18 * 4, 0.0f);
    t.work.page_int.assign(39 * 4, 0);
    t.work.page_real[18 * 1 + 0] = 1.25f;
    t.work.page_real[18 * 1 + 3] = 0.4f;
    t.work.page_real[18 * 1 + 6] = 0.5f;
    t.work.page_int[39 * 1 + 12] = 3;
    t.work.page_int[39 * 1 + 21] = 7;
    auto pages = draw(DrawShearMemberPlasticity(c, t));
    ASSERT_EQ(pages.size(), 1u);
    const auto row = [&](int x, int r) {
        const PageText* p = find(pages[0], x, -(300 * r + 4920));
        return p ? p->text : std::string("<none>");
    };
    EXPECT_EQ(find(pages[0], 1880, -900)->text, "せん断部材の最大塑性率・最大累積塑性率（全フレーム)");
    EXPECT_EQ(find(pages[0], 7000, -1480)->text, "解析は部材座標系を使用： Ｚ軸方向の解析");
    EXPECT_EQ(find(pages[0], 2160, -4640)->text, "  最大塑性率(生起時刻） 部材 ");
    EXPECT_EQ(row(1200, 1), "      3f");
    EXPECT_EQ(row(3500, 1), "―");
    EXPECT_EQ(row(1200, 2), "      2f");
    EXPECT_EQ(row(2200, 2), "    1.25 (  0.40 )      7 ");
    EXPECT_EQ(row(5000, 2), "           0.50 ");
    EXPECT_EQ(row(7800, 2), "               3 ");
    EXPECT_EQ(row(1200, 3), "      1f");
    EXPECT_EQ(row(1200, 4), "<none>");

    // Page 17: class 6 alone, its caption after one band, no position column.
    PlasticityMembersPage m = columns(3);
    m.choice.shear = true;
    m.work.page_int[6 * 1 + 5] = 6;   // member 2 a shear member
    pages = draw(DrawShearPlasticityMembers(c, m));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(find(pages[0], 1880, -900)->text, "せん断部材の最大累積塑性率（全フレーム)");
    ASSERT_NE(find(pages[0], 1150, -300 - 4560), nullptr);
    EXPECT_EQ(find(pages[0], 1150, -300 - 4560)->text, "(1) せん断部材");
    EXPECT_EQ(at_band(pages[0], 1900, 2), "   2");
    EXPECT_EQ(at_band(pages[0], 2300, 2), "<none>");
    EXPECT_EQ(at_band(pages[0], 1900, 3), "<none>");

    // Page 18: the Z direction's line, Uyp and Uzp of the member's factors
    // (reciprocals 4 and 8: 0.25 and 0.125 cm), four graphs.
    PlasticityMembersPage h;
    h.choice.shear = true;
    h.choice.direction = 1;
    h.choice.member = 2;
    h.dt = 0.1f;
    h.work.reciprocals = {{1.0, 1.0, 1.0}, {1.0, 4.0, 8.0}};
    h.work.page_real.assign(5 * 11, 0.0f);
    pages = draw(DrawShearPlasticityHistory(c, h));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(find(pages[0], 7000, -1480)->text, "部材番号:       2　: Ｚ軸方向の解析");
    EXPECT_EQ(find(pages[0], 7000, -2080)->text, " 塑性変位 Uyp: 0.250000cm");
    EXPECT_EQ(find(pages[0], 7000, -2380)->text, "          Uzp: 0.125000cm");
    int graphs = 0;
    for (const PageText& p : pages[0]) graphs += p.text == "Time(sec.)";
    EXPECT_EQ(graphs, 4);
}

TEST(ShearModeFigure, ScaleMarkersAndLevels)
{
    const ReportCase c;
    struct Case { std::vector<float> phi; const char* A; const char* half; };
    // Values within ±1: the axis 5 with labels 5.0, −5.0, 2.5, −2.5; a
    // largest |φ| of exactly 5: the next multiple, 10.
    const Case cases[] = {{{0.0f, 0.4f, -0.7f, 1.0f}, "   5.0", "   2.5"}, {{0.0f, 2.0f, -5.0f, 3.0f}, "  10.0", "   5.0"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.A);
        ModeFigurePage t;
        t.mode = 2;
        t.floor_names = {"1FL", "2FL", "3FL", "RFL"};
        t.story_height = {400.0f, 300.0f, 300.0f};
        t.D_mode = k.phi;
        const auto pages = draw(DrawShearModeFigure(c, t));
        ASSERT_EQ(pages.size(), 1u);
        const auto& page = pages[0];
        // The roof at depth 3000, the base at 13000 (10000 over 1000 cm):
        // level 1 at 3000 + 600 · 10 = 9000.
        ASSERT_NE(find(page, 2360, -(3000 - 80)), nullptr);
        EXPECT_EQ(find(page, 2360, -(3000 - 80))->text, "RFL");
        ASSERT_NE(find(page, 2360, -(9000 - 80)), nullptr);
        EXPECT_EQ(find(page, 2360, -(9000 - 80))->text, "2FL");
        EXPECT_EQ(find(page, 2360, -(13000 - 80))->text, "1FL");
        EXPECT_EQ(find(page, 8980, -13200)->text, k.A);
        EXPECT_EQ(find(page, 7355, -13200)->text, k.half);
        EXPECT_EQ(find(page, 5730, -13200)->text, "0");
        // "次数：" ends at the centre line, the mode number starts there.
        std::vector<std::string> at_centre;
        for (const PageText& p : page)
            if (p.x == 5730 && p.y == -1780) at_centre.push_back(p.text);
        EXPECT_EQ(at_centre, (std::vector<std::string>{"次数：", "   2次"}));
    }
}
