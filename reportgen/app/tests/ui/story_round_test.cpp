// reportgen/app/tests/ui/story_round_test.cpp
// The story drift and story shear tables through the reporter's own frame
// on the example frame whose members carry story codes, after Modesolve
// and Stepsolve: the menu offers them, the dialogs' choices are checked,
// the pages are previewed and the tables written to files. References the
// test makes itself: each story's drift from disp_d's records read here
// (the mean over the story's columns of top minus bottom displacement,
// largest over the stored steps, against 350 cm storeys), the weights
// above the floors from mass.dat and the forces stsp_d holds.
#include "reportgen/app/ui/program.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <array>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "reportgen/app/ui/listing_dialog.h"
#include "reportgen/app/ui/plasticity_dialog.h"
#include "reportgen/app/tests/ui/story_example.h"
#include "reportgen/app/ui/story_dialogs.h"
#include "reportgen/app/ui/wave_dialog.h"

using namespace rg::app;
namespace fs = std::filesystem;

namespace {

constexpr int NODES = 24;
constexpr float STOREY = 350.0f;   // every storey of the example [cm]

using testing_story::example_results;

// A node file read here (disp_d, vel_d, absa_d): records of three 32-bit
// reals framed by their 4-byte lengths, NODES records a stored step.
// [step][node][3].
std::vector<float> node_file(const fs::path& dir, const char* name)
{
    const std::string bytes = testkit::read_file(dir / name);
    std::vector<float> v;
    for (std::size_t at = 0; at + 20 <= bytes.size(); at += 20) {
        std::int32_t length = 0;
        std::memcpy(&length, bytes.data() + at, 4);
        EXPECT_EQ(length, 12);
        for (int k = 0; k < 3; ++k) {
            float x = 0;
            std::memcpy(&x, bytes.data() + at + 4 + 4 * k, 4);
            v.push_back(x);
        }
    }
    return v;
}

// The largest |mean drift| of storey s (1..3) in direction d over the
// first `steps` stored steps: columns stand from node n of level s to node
// n + 6 of level s + 1, n = 6(s − 1) + 1 .. 6s.
float largest_drift(const std::vector<float>& disp, int steps, int s, int d)
{
    float largest = 0.0f;
    for (int k = 0; k < steps; ++k) {
        double sum = 0.0;
        for (int n = 6 * (s - 1) + 1; n <= 6 * s; ++n) {
            const std::size_t base = std::size_t(k) * NODES * 3;
            sum += disp[base + std::size_t(3 * (n + 5) + d)] - disp[base + std::size_t(3 * (n - 1) + d)];
        }
        largest = std::max(largest, float(std::fabs(sum / 6.0)));
    }
    return largest;
}

// The largest |component d| of the nodes of level j (0 the base: nodes
// 6j + 1 .. 6j + 6) over the first `steps` stored steps.
float largest_at_level(const std::vector<float>& v, int steps, int j, int d)
{
    float largest = 0.0f;
    for (int k = 0; k < steps; ++k)
        for (int n = 6 * j + 1; n <= 6 * j + 6; ++n)
            largest = std::max(largest, std::fabs(v[std::size_t(k) * NODES * 3 + std::size_t(3 * (n - 1) + d)]));
    return largest;
}

// The weights of mass.dat [kN] by level (1 the base, 4 the roof): the
// second-stage weights of the nodes of each level, six nodes a level.
std::array<double, 5> level_weights(const fs::path& dir)
{
    std::ifstream mass(dir / "mass.dat");
    int count = 0;
    mass >> count;
    std::array<double, 5> level_weight{};
    for (int k = 0; k < count; ++k) {
        int node = 0;
        double w1 = 0, w2 = 0;
        mass >> node >> w1 >> w2;
        level_weight[std::size_t((node - 1) / 6 + 1)] += w2;
    }
    return level_weight;
}

std::string text_at(const std::vector<PageText>& page, int x, int y)
{
    for (const PageText& t : page)
        if (t.x == x && t.y == y) return t.text;
    return "<none>";
}

std::string cell(const std::vector<PageText>& page, int column, int row)
{
    static constexpr int CENTRES[] = {2300, 4320, 6780, 9240};
    return text_at(page, CENTRES[column], -(4920 + 360 * row));
}

std::string formatted(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

struct StoryRound : testing::Test {
    fs::path dir;
    void SetUp() override
    {
        dir = example_results();
        testing_story::hand_to_reporter(dir);
    }
};

}  // namespace

TEST_F(StoryRound, StartUpReadsTheStoriesAndTheModel)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    const ReportCase& c = program.report_case();
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(c.info.story_name, (std::vector<std::string>{"1F", "2F", "3F"}));
    // The X-direction frames stand on lines Y1 and Y2, the Y-direction
    // frames on X1 to X3.
    EXPECT_EQ(c.info.xline_name, (std::vector<std::string>{"Y1", "Y2"}));
    EXPECT_EQ(c.info.yline_name, (std::vector<std::string>{"X1", "X2", "X3"}));
    EXPECT_EQ(c.model.member_count(), 39);
    EXPECT_EQ(c.model.memb_story[0], 1);    // a ground-storey column
    EXPECT_EQ(c.model.memb_kind[6], 2);     // an X beam
    EXPECT_EQ(c.model.memb_kind[10], 3);    // a Y beam
    // The first stage's 1 s and the earthquake's 4 s at 0.01 s, every
    // tenth step stored: the 50 records the solvers write.
    EXPECT_EQ(c.clock.n_out_step, 50);
    EXPECT_TRUE(program.finish());
}

// A run that ended before its first stored step: its step files are
// stamped and empty. The start-up says so once, naming the displacement
// file; a case with its steps says nothing (above).
TEST(StoryRoundNoStep, StartUpSaysTheResultsHoldNoStoredStep)
{
    const fs::path copy = testkit::scratch() / "frame3-story";
    fs::create_directories(copy);
    for (const auto& e : fs::directory_iterator(example_results()))
        if (e.is_regular_file()) fs::copy_file(e.path(), copy / e.path().filename(), fs::copy_options::overwrite_existing);
    for (const char* name : {"disp_d.out", "vel_d.out", "acc_d.out", "absa_d.out", "stsp_d.out"})
        testkit::write_file(copy / name, "");
    testing_story::hand_to_reporter(copy);
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ReportgenProgram program;
    ASSERT_EQ(asker.messages().size(), 1u);
    const std::string said = asker.messages()[0];
    EXPECT_EQ(said.rfind((copy / "disp_d.out").string(), 0), 0u) << said;
    EXPECT_NE(said.find("no stored step"), std::string::npos) << said;
    EXPECT_TRUE(program.finish());
}

TEST_F(StoryRound, DriftTableAgainstTheDisplacementFile)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(BUTTON_DRIFT_TABLE));
        EXPECT_TRUE(d.enabled(BUTTON_SHEAR_TABLE));
        EXPECT_FALSE(d.enabled(BUTTON_DAMPER_TABLE));
        d.press(BUTTON_DRIFT_TABLE);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "応答最大層間変形角及び層間変位");
        EXPECT_EQ(d.text(1156), "2");
        EXPECT_EQ(d.text(1157), "3");
        EXPECT_FALSE(d.enabled(1039));             // the kinds are fixed
        EXPECT_FALSE(d.enabled(ID_STORY_LINE_LIST));
        d.set_text(1027, "drift comment");
        d.press(1003);
        return ui::IDOK;
    });
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(view.menu().report_page, PAGE_DRIFT_TABLE);
    EXPECT_EQ(asker.preview_pages(), std::vector<int>{1});
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    const std::vector<float> disp = node_file(dir, "disp_d.out");
    ASSERT_GE(disp.size(), std::size_t(41) * NODES * 3);
    for (int s = 3; s >= 1; --s) {
        SCOPED_TRACE(s);
        const int row = 3 - s;
        const float drift = largest_drift(disp, 41, s, 0);
        ASSERT_GT(drift, 0.01f);
        EXPECT_EQ(cell(page, 0, row), std::to_string(s) + "F");
        EXPECT_EQ(cell(page, 1, row), formatted("1/ %6.0f", STOREY / drift));
        EXPECT_EQ(cell(page, 2, row), formatted("%8.2f", drift));
    }
    EXPECT_EQ(text_at(page, 1880, -900), "応答最大層間変形角及び層間変位  全フレーム");

    // One X-direction frame, the second: the frame on line Y2.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_DRIFT_TABLE);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1155);
        EXPECT_TRUE(d.enabled(ID_STORY_LINE_LIST));
        EXPECT_EQ(d.combo_index(ID_STORY_LINE_LIST), 0);
        d.set_combo_index(ID_STORY_LINE_LIST, 1);
        d.press(1003);
        return ui::IDOK;
    });
    ASSERT_TRUE(view.open_menu());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(text_at(pages[1], 1880, -900), "応答最大層間変形角及び層間変位 : Y2  フレーム");
    EXPECT_TRUE(program.finish());
}

TEST_F(StoryRound, ShearTableChoicesPageAndFiles)
{
    dir = testing_story::without_shears(dir);
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    const fs::path out = dir / "shear.out";
    fs::remove(out);
    // Records of N, My, Mz and a capacity ratio, no shear forces (a code
    // and four reals: 20 bytes a record).
    const std::string stsp = testkit::read_file(dir / "stsp_d.out");
    std::int32_t length = 0;
    std::memcpy(&length, stsp.data(), 4);
    ASSERT_EQ(length, 20);
    // The dialog ended with cancel leaves the menu, whose button opens it
    // again for the page.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_SHEAR_TABLE);
        EXPECT_FALSE(d.ended());
        d.press(BUTTON_SHEAR_TABLE);
        return d.ended() ? d.result_code() : ui::IDCANCEL;
    });
    asker.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "応答最大層せん断力及び層せん断力係数");
        // No kind ticked: nothing to sum; the dialog stays.
        d.press(1003);
        EXPECT_FALSE(d.ended());
        d.press(1049);   // columns
        // Without member shears no file of zeros is written: the message
        // says why and the dialog stays.
        d.press(1004);   // the text file
        EXPECT_FALSE(d.ended());
        return ui::IDCANCEL;
    });
    asker.answer(ui::IDOK);   // "選択された部材は存在しません"
    asker.answer(ui::IDOK);   // no member shears (the file)
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1049), 1);   // kept from the last opening
        d.press(1003);
        return ui::IDOK;
    });
    asker.answer(ui::IDOK);   // no member shears (the page)
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(asker.messages(),
              (std::vector<std::string>{"選択された部材は存在しません", STORY_NO_SHEARS, STORY_NO_SHEARS}));
    EXPECT_FALSE(fs::exists(out));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    // The weights of mass.dat: a storey carries the levels above it. They
    // do not need the shears and print as they are.
    const std::array<double, 5> level_weight = level_weights(dir);
    // The shear, coefficient and time cells say there is no value instead
    // of printing zeros, and the page says why under the table.
    double above = 0.0;
    for (int s = 3; s >= 1; --s) {
        SCOPED_TRACE(s);
        above += level_weight[std::size_t(s + 1)];
        const int row = 3 - s;
        EXPECT_EQ(cell(page, 0, row), std::to_string(s) + "F");
        for (int column = 1; column <= 3; ++column) EXPECT_EQ(cell(page, column, row), "－");
    }
    EXPECT_EQ(above, 3960.0);
    EXPECT_EQ(text_at(page, 6520, -(4920 + 360 * 3)), formatted("%10.2f kN", above));
    EXPECT_EQ(text_at(page, 1480, -(4980 + 360 * 4)), STORY_NO_SHEARS_NOTE);
    EXPECT_TRUE(program.finish());
}

// The shear table of the run as Stepsolve writes it, its member records
// holding their shears (a state word and seven reals: N, My, −Mz, the
// capacity ratio, Qy, Qz, Mx; the i end's record first). The reference is
// summed here from those records and disp_d: the columns' axes differ from
// one another by quarter turns only (member 1 is rolled 90°), so a
// column's X shear is the one of its Qy, Qz that follows the storey's X
// drift (a correlation of 0.99 or more over the stored steps; the other
// follows the small Y drift the unequal column axes bring about), signed
// to rise with that drift. A storey's shear at stored step k is the sum
// over its six columns; the table gives the largest |shear| over the
// stored steps, that shear over the weight the storey carries (mass.dat's
// second-stage weights) and the time of the stored step it first reached
// it at, k · 10 · 0.01 s.
TEST_F(StoryRound, ShearTableOfTheRunAgainstTheColumnShearsOfItsMemberRecords)
{
    constexpr int MEMBERS = 39;
    constexpr double STORED_DT = 10 * 0.01;   // doutcl's interval of dcalcl's steps [s]
    const std::vector<std::string> records = testkit::file_records(dir / "stsp_d.out");
    // Two records a member (its ends) at every stored step.
    const int STORED = int(records.size() / (2 * MEMBERS));
    ASSERT_EQ(records.size(), std::size_t(STORED) * MEMBERS * 2);
    ASSERT_GE(STORED, 41);
    ASSERT_EQ(records[0].size(), 32u);
    const std::vector<float> disp = node_file(dir, "disp_d.out");
    ASSERT_EQ(disp.size(), std::size_t(STORED) * NODES * 3);

    const std::array<double, 5> level_weight = level_weights(dir);

    struct Expected { double shear, coefficient; int step; };
    std::array<Expected, 4> expected{};   // by storey 1..3
    double above = 0.0;
    for (int s = 3; s >= 1; --s) {
        SCOPED_TRACE(testing::Message() << "storey " << s);
        above += level_weight[std::size_t(s + 1)];
        // Storey s's columns: members 13(s − 1) + 1 … 13(s − 1) + 6, each
        // from node n of level s − 1 up to node n + 6.
        std::vector<double> drift(STORED), shear(STORED, 0.0);
        for (int k = 0; k < STORED; ++k) {
            double sum = 0.0;
            for (int n = 6 * (s - 1) + 1; n <= 6 * s; ++n) {
                const std::size_t base = std::size_t(k) * NODES * 3;
                sum += disp[base + std::size_t(3 * (n + 5))] - disp[base + std::size_t(3 * (n - 1))];
            }
            drift[std::size_t(k)] = sum / 6.0;
        }
        // How closely a column's force follows the storey's X drift over
        // the stored steps: their correlation.
        auto follows = [&](const std::vector<double>& q) {
            double qd = 0.0, qq = 0.0, dd = 0.0;
            for (int k = 0; k < STORED; ++k) {
                qd += q[std::size_t(k)] * drift[std::size_t(k)];
                qq += q[std::size_t(k)] * q[std::size_t(k)];
                dd += drift[std::size_t(k)] * drift[std::size_t(k)];
            }
            return qd / std::sqrt(qq * dd);
        };
        for (int c = 1; c <= 6; ++c) {
            const int m = 13 * (s - 1) + c;
            SCOPED_TRACE(testing::Message() << "column " << m);
            std::vector<double> qy(STORED), qz(STORED);
            for (int k = 0; k < STORED; ++k) {
                const std::string& i_end = records[std::size_t(k) * MEMBERS * 2 + std::size_t(2 * (m - 1))];
                // The payload: the state word, then N, My, −Mz, the ratio, Qy, Qz, Mx.
                qy[std::size_t(k)] = testkit::real_in(i_end, 5);
                qz[std::size_t(k)] = testkit::real_in(i_end, 6);
            }
            const double along_y = follows(qy), along_z = follows(qz);
            const bool z_is_x = std::abs(along_z) > std::abs(along_y);
            const std::vector<double>& q = z_is_x ? qz : qy;
            const double along = z_is_x ? along_z : along_y;
            EXPECT_GT(std::abs(along), 0.99);
            EXPECT_LT(std::abs(z_is_x ? along_y : along_z), 0.3);
            for (int k = 0; k < STORED; ++k) shear[std::size_t(k)] += along > 0.0 ? q[std::size_t(k)] : -q[std::size_t(k)];
        }
        Expected& e = expected[std::size_t(s)];
        for (int k = 0; k < STORED; ++k)
            if (std::abs(shear[std::size_t(k)]) > e.shear) {
                e.shear = std::abs(shear[std::size_t(k)]);
                e.step = k + 1;
            }
        ASSERT_GT(e.shear, 1.0);   // kN: the storey moves
        e.coefficient = e.shear / above;
    }

    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_SHEAR_TABLE);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "応答最大層せん断力及び層せん断力係数");
        if (d.checked(1049) != 1) d.press(1049);   // the columns
        d.press(ID_STORY_PRINT);
        return ui::IDOK;
    });
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(asker.messages(), std::vector<std::string>{});   // no word of missing shears
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    EXPECT_EQ(text_at(page, 1880, -900), "応答最大層せん断力及び層せん断力係数  全フレーム");
    for (int s = 3; s >= 1; --s) {
        const Expected& e = expected[std::size_t(s)];
        SCOPED_TRACE(testing::Message() << "storey " << s << ", largest at stored step " << e.step);
        const int row = 3 - s;
        EXPECT_EQ(cell(page, 0, row), std::to_string(s) + "F");
        // The page prints two decimals of the reporter's single-precision
        // sums: within half a unit of the last digit and its rounding.
        EXPECT_NEAR(std::strtod(cell(page, 1, row).c_str(), nullptr), e.shear, 0.005 + 1e-5 * e.shear)
            << cell(page, 1, row);
        EXPECT_NEAR(std::strtod(cell(page, 2, row).c_str(), nullptr), e.coefficient, 0.005 + 1e-5)
            << cell(page, 2, row);
        EXPECT_EQ(cell(page, 3, row), formatted("%8.3f", e.step * STORED_DT));
    }
    EXPECT_EQ(text_at(page, 6520, -(4920 + 360 * 3)), formatted("%10.2f kN", above));
    EXPECT_EQ(text_at(page, 1480, -(4980 + 360 * 4)), "<none>");   // no note of missing shears
    EXPECT_TRUE(program.finish());
}

TEST_F(StoryRound, FloorResponseTableAgainstTheNodeFiles)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    const fs::path csv = dir / "floors.csv";
    fs::remove(csv);
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    testkit::write_file(bin / "xdg-open", "#!/bin/sh\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(BUTTON_RESPONSE_TABLE));
        d.press(BUTTON_RESPONSE_TABLE);   // the CSV file: the menu stays
        EXPECT_FALSE(d.ended());
        d.press(BUTTON_RESPONSE_TABLE);
        return d.ended() ? d.result_code() : ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "応答最大加速度・速度・変位（表）");
        d.press(1180);
        return d.result_code();
    });
    asker.answer_file(csv.string());
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(view.menu().report_page, PAGE_RESPONSE_TABLE);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    const std::vector<float> disp = node_file(dir, "disp_d.out"), acc = node_file(dir, "absa_d.out"),
                             vel = node_file(dir, "vel_d.out");
    static constexpr int X[] = {2120, 3410, 4710, 6010, 7310, 8610, 9910};
    const auto at = [&](int column, int row) { return text_at(page, X[column], -(4920 + 360 * row)); };
    const char* const names[] = {"1FL", "2FL", "3FL", "RFL"};
    for (int j = 3; j >= 0; --j) {
        SCOPED_TRACE(j);
        const int row = 3 - j;
        EXPECT_EQ(at(0, row), names[j]);
        EXPECT_EQ(at(1, row), formatted("%6.0f", largest_at_level(acc, 41, j, 0)));
        EXPECT_EQ(at(3, row), formatted("%6.0f", largest_at_level(vel, 41, j, 0)));
        EXPECT_EQ(at(5, row), formatted("%6.1f", largest_at_level(disp, 41, j, 0)));
    }
    EXPECT_GT(largest_at_level(disp, 41, 3, 0), 1.0f);
    EXPECT_EQ(at(5, 3), "   0.0");   // the fixed base
    // The file's base floor: the input wave's largest acceleration (dcalcl,
    // 300 gal in X); the page keeps the computed one.
    const std::vector<std::string> rows = testkit::lines_of(testkit::read_file(csv));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().substr(0, 18), "  1FL,      300.00") << rows.back();
    EXPECT_EQ(view.menu().floor_table().page().maxima.acc[0], largest_at_level(acc, 41, 0, 0));
    EXPECT_TRUE(program.finish());
}

TEST_F(StoryRound, DamperTableOfAFrameWithoutDampers)
{
    // The menu offers no damper table; opened anyway, its buttons say why
    // and ask for no file.
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    EXPECT_FALSE(report_enabled(BUTTON_DAMPER_TABLE, menu_case(program.report_case())));
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "制振装置応答最大相対速度・変位（表）");
        d.set_text(1058, "no dampers");
        d.press(1180);
        d.press(1003);
        EXPECT_FALSE(d.ended());
        return ui::IDCANCEL;
    });
    for (int k = 0; k < 3; ++k) asker.answer(ui::IDOK);   // the messages
    EXPECT_EQ(view.menu().damper_table().do_modal(), ui::IDCANCEL);
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{"選択された制振装置に関する部材は存在しません",
                                                          "選択された制振装置に関する部材は存在しません。excel",
                                                          "選択された制振装置に関する部材は存在しません"}));
    EXPECT_TRUE(asker.file_requests().empty());
    EXPECT_EQ(view.menu().report_page, PAGE_NONE);
    EXPECT_TRUE(program.finish());
}

// The member strain file dibm_d of the example's 39 members, two sections
// each, reciprocal yield strain 100 (εy = 0.01), 41 stored steps: member
// 1's first section goes through the ratios 0.5, 1.5, 2.0, 1.2, 1.8, 0.3
// and then 0 (largest 2.0 at step 3, cumulative 0.5 + 0.5 + 0.6 = 1.6, two
// excursions), every other section stays at 0.5.
void write_strains(const fs::path& path)
{
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Write;
    recio::open(30, path.string(), o);
    for (int m = 0; m < 39; ++m) recio::write_record(30, std::array<float, 4>{2.0f, 100.0f, 0.0f, 0.0f});
    const float first[] = {0.5f, 1.5f, 2.0f, 1.2f, 1.8f, 0.3f};
    for (int s = 0; s < 41; ++s)
        for (int m = 0; m < 39; ++m) {
            const float ratio = m == 0 ? (s < 6 ? first[s] : 0.0f) : 0.5f;
            recio::write_record(30, std::array<float, 3>{ratio / 100.0f, 0.0f, 0.0f});
            recio::write_record(30, std::array<float, 3>{0.005f, 0.0f, 0.0f});
        }
    recio::close(30);
}

TEST_F(StoryRound, MemberPlasticityListAndFiles)
{
    const fs::path ctl = dir / "frame3-story.ctl";
    const std::string before = testkit::read_file(ctl);
    std::string in_use = before;
    in_use.replace(in_use.find("||*||dibm_d||"), 13, "|| ||dibm_d||");
    testkit::write_file(ctl, in_use);
    write_strains(dir / "strn_d.dat");
    const fs::path table = dir / "stories.dat";
    fs::remove(table);

    ui::ScriptedAsker asker;
    {
        ReportgenProgram program;
        ReportgenView& view = program.view();
        view.skip_first_menu();
        std::vector<std::vector<PageText>> pages;
        view.record(&pages);
        // The story tables of every frame, printed.
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(BUTTON_PLASTICITY);
            return d.ended() ? d.result_code() : ui::IDCANCEL;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.caption(), "最大塑性率・累積塑性率");
            d.press(1088);   // |εx/εy|
            d.press(1080);
            EXPECT_TRUE(d.enabled(1172));
            EXPECT_FALSE(d.enabled(1168));
            d.press(1158);
            EXPECT_FALSE(d.enabled(1172));
            d.press(1003);
            return d.result_code();
        });
        ASSERT_TRUE(view.open_menu());
        EXPECT_EQ(view.menu().report_page, PAGE_PLASTICITY_STORIES);
        ASSERT_EQ(pages.size(), 1u);
        {
            const std::vector<PageText>& stories = pages[0];
            EXPECT_EQ(text_at(stories, 1880, -900), "最大塑性率・最大累積塑性率（全フレーム)");
            // Table 1: its title at row 0, the headings and the roof at row
            // 1, the levels down to level 1 at row 4. The roof has beams
            // only (0.5 from the first stored step, 0.1 s), level 1 the
            // ground storey's columns, member 1 the largest.
            const auto row = [&](int x, int r) { return text_at(stories, x, -(300 * r + 4920)); };
            EXPECT_EQ(row(1200, 1), "      Rf");
            EXPECT_EQ(row(3500, 1), "―");
            EXPECT_EQ(row(1200, 4), "      1f");
            EXPECT_EQ(row(2200, 4), "    2.00 (  0.30 )      1  1");
            EXPECT_EQ(row(6300, 4), "―");
            EXPECT_EQ(row(9100, 4), "―");
            // Table 2 (rows 8..11) and table 3 (rows 15..18), level 1.
            EXPECT_EQ(row(2200, 11), "    1.60                1  1");
            EXPECT_EQ(row(2200, 18), "       2                1  1");
        }
        pages.clear();
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_TRUE(d.enabled(BUTTON_PLASTICITY));
            d.press(BUTTON_PLASTICITY);
            return d.ended() ? d.result_code() : ui::IDCANCEL;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.checked(1088), 1);   // kept from the last opening
            // A grid line asked for without a direction: the Y lines' message.
            d.press(1159);
            d.press(1004);
            // The story table of every frame to a text file.
            d.press(1158);
            d.press(1004);
            EXPECT_FALSE(d.ended());
            // The member list of every frame, ratios above 1 only, printed.
            d.press(1163);
            EXPECT_TRUE(d.enabled(1168));
            d.set_text(1168, "1");
            d.set_text(1174, "plastic");
            d.press(1003);
            return d.result_code();
        });
        asker.answer(ui::IDOK);   // "y方向通り芯番号入力エラー"
        asker.answer_file(table.string());
        asker.answer(ui::IDOK);   // "処理開始"
        asker.answer(ui::IDOK);   // "ファイル出力終了"
        ASSERT_TRUE(view.open_menu());
        EXPECT_EQ(asker.messages(),
                  (std::vector<std::string>{"y方向通り芯番号入力エラー", "処理開始", "ファイル出力終了"}));
        EXPECT_EQ(view.menu().report_page, PAGE_PLASTICITY_MEMBERS);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<PageText>& page = pages[0];
        EXPECT_EQ(text_at(page, 1880, -900), "最大累積塑性率（全フレーム)");
        EXPECT_EQ(text_at(page, 7000, -2780), " 表示制限：最大塑性率　＞　  1.00");
        // Band 1 the caption, band 2 the headings and below them member 1
        // alone: the others stay at 0.5, under the limit.
        EXPECT_EQ(text_at(page, 1150, -300 - 4560), "(1) 柱");
        EXPECT_EQ(text_at(page, 3950, -300 * 2 - 4640), "最大塑性率　（生起時刻：秒)");
        const int y = -300 * 2 - 4920;
        EXPECT_EQ(text_at(page, 1900, y), "   1");
        EXPECT_EQ(text_at(page, 2300, y), " 1");
        EXPECT_EQ(text_at(page, 2600, y), "  1");
        EXPECT_EQ(text_at(page, 3000, y), "  1");
        EXPECT_EQ(text_at(page, 4500, y), "    2.00");
        // Step 3 of 0.1 s stored steps.
        EXPECT_EQ(text_at(page, 5320, y), "(  0.30 )");
        EXPECT_EQ(text_at(page, 7780, y), "    1.60");
        EXPECT_EQ(text_at(page, 9240, y), "       2");
        EXPECT_EQ(text_at(page, 1900, -300 * 3 - 4920), "<none>");
        EXPECT_EQ(text_at(page, 1150, -300 * 4 - 4560), "<none>");   // no beam, no brace above 1
        EXPECT_TRUE(fs::exists(table));

        // The time history of member 1's first section, printed: its
        // ratio axis from the largest ratio of the file, 2.0 (step 0.5), on
        // the first graph's baseline −5778, label i at trunc(468.5 i) above
        // it (937 · 2 / 2.0 · 0.5 twips a step); the half-second ticks of the
        // 50 stored steps of 5 s.
        pages.clear();
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(BUTTON_PLASTICITY);
            return d.ended() ? d.result_code() : ui::IDCANCEL;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(1080);
            d.set_text(1172, "1");
            d.set_text(1173, "1");
            d.press(1003);
            return d.result_code();
        });
        ASSERT_TRUE(view.open_menu());
        EXPECT_EQ(view.menu().report_page, PAGE_PLASTICITY_HISTORY);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<PageText>& history = pages[0];
        EXPECT_EQ(text_at(history, 1880, -900), "部材の最大塑性率・最大累積塑性率の時刻歴図");
        EXPECT_EQ(text_at(history, 7000, -1480), "部材番号:       1　位置: 1 ");
        EXPECT_EQ(text_at(history, 7000, -2080), " 塑性ひずみ εp: 0.010000");
        EXPECT_EQ(text_at(history, 7000, -2380), "           Φyp: 0.000000");
        const int label_x = 1575 - 3 * 181;
        EXPECT_EQ(text_at(history, label_x, -5778 + 50), "0.0");
        EXPECT_EQ(text_at(history, label_x, -5778 + 468 + 50), "0.5");
        EXPECT_EQ(text_at(history, label_x, -5778 + 1874 + 50), "2.0");   // trunc(4 · 468.5)
        // The first second's tick: x = trunc(0.5 · (9080 / 50) / 0.1 · 2) + 1575.
        const int tick = int(0.5f * (9080.0f / 50.0f) / 0.1f * 2.0f) + 1575;
        EXPECT_EQ(text_at(history, tick - int(0.7f * 181.0f), -5778 + 200), " 1");
        EXPECT_TRUE(program.finish());
    }
    testkit::write_file(ctl, before);
    fs::remove(dir / "strn_d.dat");
}

// The plasticity dialog laid out by Qt fits a 1280 x 1024 desktop with room
// for the frame and the task bar.
TEST_F(StoryRound, PlasticityDialogFitsTheDesktop)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    int page = 0;
    PlasticityDialog d(program.report_case(), page);
    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.adjustSize();
        EXPECT_LE(dlg.width(), 1260);
        EXPECT_LE(dlg.height(), 990);
        return ui::IDCANCEL;
    });
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
}

TEST_F(StoryRound, ShearMemberPlasticityOfAFrameWithoutThem)
{
    // The frame has columns and beams only: the shear-type members' story
    // table lists its three stories with dashes, the member list file is
    // written all the same.
    const fs::path ctl = dir / "frame3-story.ctl";
    const std::string before = testkit::read_file(ctl);
    std::string in_use = before;
    in_use.replace(in_use.find("||*||dibm_d||"), 13, "|| ||dibm_d||");
    testkit::write_file(ctl, in_use);
    write_strains(dir / "strn_d.dat");
    const fs::path list = dir / "shear_members.dat";
    fs::remove(list);
    ui::ScriptedAsker asker;
    {
        ReportgenProgram program;
        ReportgenView& view = program.view();
        view.skip_first_menu();
        std::vector<std::vector<PageText>> pages;
        view.record(&pages);
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_TRUE(d.enabled(BUTTON_SHEAR_PLASTICITY));
            d.press(BUTTON_SHEAR_PLASTICITY);
            return d.ended() ? d.result_code() : ui::IDCANCEL;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.caption(), "せん断型部材の最大塑性率・累積塑性率");
            EXPECT_FALSE(d.enabled(1168));
            d.press(1159);
            EXPECT_TRUE(d.enabled(1168));
            d.press(1004);
            d.press(1158);
            d.press(1003);
            return d.result_code();
        });
        asker.answer_file(list.string());
        asker.answer(ui::IDOK);   // "処理開始"
        asker.answer(ui::IDOK);   // "ファイル出力終了"
        ASSERT_TRUE(view.open_menu());
        EXPECT_EQ(asker.messages(), (std::vector<std::string>{"処理開始", "ファイル出力終了"}));
        EXPECT_TRUE(fs::exists(list));
        EXPECT_EQ(view.menu().report_page, PAGE_SHEAR_PLASTICITY_STORIES);
        ASSERT_EQ(pages.size(), 1u);
        const auto row = [&](int x, int r) { return text_at(pages[0], x, -(300 * r + 4920)); };
        EXPECT_EQ(row(1200, 1), "      3f");
        EXPECT_EQ(row(3500, 1), "―");
        EXPECT_EQ(row(1200, 3), "      1f");
        EXPECT_EQ(row(1200, 4), "<none>");
        EXPECT_TRUE(program.finish());
    }
    testkit::write_file(ctl, before);
    fs::remove(dir / "strn_d.dat");
}

TEST_F(StoryRound, InputListingOfTheChosenSections)
{
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    testkit::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + (dir / "viewed").string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    fs::remove(dir / "viewed");
    const fs::path first = dir / "listing1.out", second = dir / "listing2.out";

    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ListingDialog& d = program.view().menu().listing();
    // The case has no R-O models, its model no local coordinate systems;
    // the nodes, the rotated member, the masses and load D1 are ticked.
    const auto script = [](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.caption(), "入力データファイル出力");
        EXPECT_FALSE(dlg.enabled(1133));
        EXPECT_FALSE(dlg.enabled(1126));
        EXPECT_TRUE(dlg.enabled(1130));
        EXPECT_FALSE(dlg.enabled(1134));   // sload1 listed with "*"
        for (int id : {1125, 1130, 1131, 1136})
            if (!dlg.checked(id)) dlg.press(id);
        dlg.press(1004);
        return dlg.result_code();
    };
    asker.answer_dialog(script);
    asker.answer_file(first.string());
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
    asker.answer_dialog(script);
    asker.answer_file(second.string());
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);   // the ticks kept, the same listing again
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_TRUE(asker.messages().empty());
    const std::string text = testkit::read_file(first);
    EXPECT_EQ(testkit::read_file(second), text);
    // In the file's order: the counts (always), the nodes, the rotated
    // member, the masses, the dynamic load 1; nothing of the members.
    const std::size_t counts = text.find("節点数＝"), nodes = text.find("Ｘ座標(cm)"),
                      rotated = text.find("部材の主軸の回転角度（度）"), masses = text.find("集中質量を持つ節点数＝"),
                      load = text.find("荷重が作用する節点数＝");
    ASSERT_NE(counts, std::string::npos);
    ASSERT_NE(nodes, std::string::npos);
    ASSERT_NE(rotated, std::string::npos);
    ASSERT_NE(masses, std::string::npos);
    ASSERT_NE(load, std::string::npos);
    EXPECT_LT(counts, nodes);
    EXPECT_LT(nodes, rotated);
    EXPECT_LT(rotated, masses);
    EXPECT_LT(masses, load);
    EXPECT_EQ(text.find("部材グループ"), std::string::npos);   // the member records read over
    EXPECT_EQ(text.find("コメント行数＝"), std::string::npos);
    EXPECT_NE(text.find("      24"), std::string::npos);   // the node count
    EXPECT_TRUE(ui_test::pump_until(
        [&] { return fs::exists(dir / "viewed") && !testkit::read_file(dir / "viewed").empty(); }));
    EXPECT_TRUE(program.finish());
}

TEST_F(StoryRound, ResponseMaximumGraphsAgainstTheResultFiles)
{
    dir = testing_story::without_shears(dir);
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(BUTTON_GRAPHS));
        d.press(BUTTON_GRAPHS);
        return d.ended() ? d.result_code() : ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1003);   // no kind ticked: refused
        EXPECT_FALSE(d.ended());
        d.press(1046);   // columns
        // A negative graph maximum would put the curve outside its box:
        // refused, the dialog stays.
        d.set_text(1103, "-5");
        d.press(1003);
        EXPECT_FALSE(d.ended());
        d.set_text(1103, "0");
        d.press(1003);
        return d.result_code();
    });
    asker.answer(ui::IDOK);   // "選択された部材は存在しません"
    asker.answer(ui::IDOK);   // the negative maximum
    asker.answer(ui::IDOK);   // no member shears
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{"選択された部材は存在しません", GRAPH_MAXIMUM_NEGATIVE,
                                                          STORY_NO_SHEARS}));
    EXPECT_EQ(view.menu().report_page, PAGE_GRAPHS);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    EXPECT_EQ(text_at(page, 1880, -900), "各種図形  全フレーム");
    // The scales under the charts, at 200 below their bases (3900 + 4500).
    // Acceleration: the base drawn with the input wave's 300 gal, the
    // floors their largest of absa_d; the axis the first hundred above.
    const std::vector<float> acc = node_file(dir, "absa_d.out"), disp = node_file(dir, "disp_d.out");
    float a = 300.0f;
    for (int j = 1; j <= 3; ++j) a = std::max(a, largest_at_level(acc, 41, j, 0));
    const float X = 100.0f * (std::floor(a / 100.0f) + 1.0f);
    EXPECT_EQ(text_at(page, 6500 + 4000, -8600), formatted("%6.0f", X));
    EXPECT_EQ(text_at(page, 6500 + 2000, -8600), formatted("%6.0f", X * 2.0f / 4.0f));
    // Drift angle: the largest drift over 350 cm, on the axis the rule picks.
    float theta = 0.0f;
    for (int s = 1; s <= 3; ++s) theta = std::max(theta, largest_drift(disp, 41, s, 0) / STOREY);
    EXPECT_EQ(text_at(page, 1500 + 4000, -8600), formatted("%6.4f", drift_axis_max(theta)));
    EXPECT_EQ(text_at(page, 3500, -8900), "応答最大層間変形角");
    EXPECT_EQ(text_at(page, 6500 + 4000 + 120, -(3900 + 4500)), "(gal)");
    // The copy holds no member shears: the shear and overturning boxes
    // say so in their middles instead of a scale and a curve of zeros.
    EXPECT_EQ(text_at(page, 6500 + 300, -(10000 + 1900)), STORY_NO_SHEARS_NOTE);
    EXPECT_EQ(text_at(page, 1500 + 300, -(10000 + 1900)), STORY_NO_SHEARS_NOTE);
    EXPECT_EQ(text_at(page, 1500 + 300, -(3900 + 1900)), "<none>");
    EXPECT_EQ(text_at(page, 6500 + 4000, -(10000 + 4500 + 200)), "<none>");   // no shear scale
    EXPECT_EQ(text_at(page, 8500, -(10000 + 4500 + 500)), "応答最大せん断力");
    // The computed base acceleration stays as the nodes gave it.
    EXPECT_EQ(view.menu().graphs().graph_page().maxima.floors.acc[0], largest_at_level(acc, 41, 0, 0));
    EXPECT_TRUE(program.finish());
}

TEST_F(StoryRound, PlanAndElevationOfTheChosenLine)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_PLAN_ELEVATION);
        return d.ended() ? d.result_code() : ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "伏図、軸組図の出力");
        EXPECT_FALSE(d.enabled(1144));
        // The plan's radio button fills and enables its story list.
        d.press(1177);
        EXPECT_TRUE(d.enabled(1144));
        EXPECT_EQ(d.combo_index(1144), 0);
        // The elevation of the second X-direction frame, with its numbers.
        d.press(1178);
        EXPECT_FALSE(d.enabled(1144));
        d.set_combo_index(1145, 1);
        d.press(1125);
        d.press(1131);
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(view.menu().report_page, PAGE_PLAN_ELEVATION);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    EXPECT_EQ(text_at(page, 1880, -900), "軸組図");
    // The frame on line Y2: nodes 4 to 6 at its base, 22 to 24 at its top;
    // columns 4 to 6 (storey 1) and the X beams 9 and 10 among its members.
    std::set<std::string> texts;
    for (const PageText& t : page) texts.insert(t.text);
    for (const char* t : {"4", "6", "22", "24", "9", "10", "1F", "3F", "X1", "X3"}) EXPECT_TRUE(texts.count(t)) << t;
    // Nodes 7 and 13 stand on Y1, and no member of Y2 has their numbers.
    EXPECT_FALSE(texts.count("7"));
    EXPECT_FALSE(texts.count("13"));
    EXPECT_TRUE(program.finish());
}

// The plan of a story is the floor it carries, at its top: the beams of
// that level, which the example codes with the level's number (the base is
// level 1, the floor above the ground storey level 2, the roof level 4).
TEST_F(StoryRound, PlanOfAStoryIsTheFloorAtItsTop)
{
    struct Row {
        int story;                 // list position
        const char* name;
        int first_node, last_node;   // the level's nodes
    };
    for (const Row& r : {Row{0, "1F", 7, 12}, Row{2, "3F", 19, 24}}) {
        SCOPED_TRACE(r.name);
        ui::ScriptedAsker asker;
        ReportgenProgram program;
        ReportgenView& view = program.view();
        view.skip_first_menu();
        std::vector<std::vector<PageText>> pages;
        view.record(&pages);
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(BUTTON_PLAN_ELEVATION);
            return d.ended() ? d.result_code() : ui::IDCANCEL;
        });
        asker.answer_dialog([&](ui::Dialog& d) {
            d.press(1177);
            d.set_combo_index(1144, r.story);
            d.press(1125);   // node numbers
            d.press(1003);
            return d.result_code();
        });
        ASSERT_TRUE(view.open_menu());
        EXPECT_TRUE(asker.messages().empty());
        ASSERT_EQ(pages.size(), 1u);
        std::set<std::string> texts;
        for (const PageText& t : pages[0]) texts.insert(t.text);
        EXPECT_TRUE(texts.count("伏図"));
        EXPECT_TRUE(texts.count(r.name));   // the header names the story
        // Every node of the level, none of the levels below or above.
        for (int n = 1; n <= NODES; ++n)
            EXPECT_EQ(texts.count(std::to_string(n)), n >= r.first_node && n <= r.last_node ? 1u : 0u) << n;
        EXPECT_TRUE(program.finish());
    }
}

namespace {

// The example's input wave as its file holds it: the title, the count and
// step line, then the values, eight a line.
std::vector<double> wave_file(const fs::path& path, double& dt)
{
    std::ifstream in(path);
    std::string title;
    std::getline(in, title);
    int n = 0;
    in >> n >> dt;
    std::vector<double> v(static_cast<std::size_t>(n));
    for (double& x : v) in >> x;
    return v;
}

// The largest |x| at the samples of the relative displacement of a damped
// oscillator (period T, damping h) under the ground acceleration a (dt
// apart, linear between the samples), by the average-acceleration method
// on 50 substeps a sample.
double largest_displacement(const std::vector<double>& a, double dt, double T, double h)
{
    const double w = 2.0 * M_PI / T, k = w * w, c = 2.0 * h * w;
    constexpr int SUB = 50;
    const double d = dt / SUB;
    double x = 0.0, v = 0.0, acc = -a[0], largest = 0.0;
    for (std::size_t j = 1; j < a.size(); ++j)
        for (int q = 1; q <= SUB; ++q) {
            const double g = -(a[j - 1] + (a[j] - a[j - 1]) * q / SUB);
            // (1 + c·d/2 + k·d²/4)·acc' = g − c·(v + d/2·acc) − k·(x + d·v + d²/4·acc)
            const double next = (g - c * (v + 0.5 * d * acc) - k * (x + d * v + 0.25 * d * d * acc)) /
                                (1.0 + 0.5 * c * d + 0.25 * k * d * d);
            x += d * v + 0.25 * d * d * (acc + next);
            v += 0.5 * d * (acc + next);
            acc = next;
            if (q == SUB) largest = std::max(largest, std::fabs(x));
        }
    return largest;
}

bool dark(const ui::Bitmap& b, int x, int y) { return qGray(b.image().pixel(x, y)) < 128; }

// Dark pixels in the columns x0..x1 and rows y0..y1.
int ink(const ui::Bitmap& b, int x0, int x1, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += dark(b, x, y) ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(StoryRound, InputWaveAndItsResponseSpectrum)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    const fs::path out = dir / "wave.out";
    fs::remove(out);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(BUTTON_SPECTRA));
        d.press(BUTTON_SPECTRA);   // the text file: the menu stays
        EXPECT_FALSE(d.ended());
        d.press(BUTTON_SPECTRA);
        return d.ended() ? d.result_code() : ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "解析波形とスペクトル");
        EXPECT_EQ(d.text(1081), "groundx.wav");
        // Fourier mode first: no node named, refused.
        EXPECT_TRUE(d.enabled(1080));
        EXPECT_FALSE(d.enabled(1083));
        d.press(1003);
        EXPECT_FALSE(d.ended());
        d.press(1080);
        EXPECT_TRUE(d.enabled(1083));
        EXPECT_FALSE(d.enabled(1061));
        // Periods that span nothing are refused.
        d.set_text(1084, "10");
        d.press(1003);
        EXPECT_FALSE(d.ended());
        d.set_text(1084, "0.1");
        d.press(1089);   // the displacement spectrum
        d.press(1004);
        EXPECT_TRUE(d.ended());
        return d.result_code();
    });
    asker.answer(ui::IDOK);   // "節点番号が入力されていません"
    asker.answer(ui::IDOK);   // the periods
    asker.answer_file(out.string());
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1089), 1);   // kept from the last opening
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    ASSERT_EQ(asker.messages().size(), 2u);
    EXPECT_EQ(asker.messages()[0], "節点番号が入力されていません");
    EXPECT_EQ(view.menu().report_page, PAGE_WAVE_SPECTRA);
    EXPECT_TRUE(fs::exists(out));
    EXPECT_GT(fs::file_size(out), 0u);

    // The wave: the file's values scaled to the analysis's 300 gal.
    double dt = 0.0;
    const std::vector<double> file = wave_file(dir / "groundx.wav", dt);
    double peak = 0.0;
    for (double v : file) peak = std::max(peak, std::fabs(v));
    const WaveSpectrumReport& r = view.menu().wave_spectra().report();
    ASSERT_EQ(r.N, int(file.size()));
    EXPECT_FLOAT_EQ(r.dt, float(dt));
    EXPECT_EQ(r.curve_max[0], 300.0f);
    for (std::size_t j = 0; j < file.size(); ++j) EXPECT_NEAR(r.wave[j], file[j] * 300.0 / peak, 1e-3) << j;
    // 201 periods from 0.1 to 10 s; Sd against the oscillator integrated here.
    ASSERT_EQ(r.T.size(), 201u);
    EXPECT_NEAR(r.T[0], 0.1, 1e-9);
    EXPECT_NEAR(r.T[200], 10.0, 1e-9);
    std::vector<double> scaled = file;
    for (double& v : scaled) v *= 300.0 / peak;
    for (std::size_t i : {0u, 20u, 100u}) {
        const double sd = largest_displacement(scaled, dt, r.T[i], 0.05);
        EXPECT_NEAR(r.Sd[i], sd, 0.005 * sd) << r.T[i];
    }

    // The page: the wave axis ±310 over 402 points, 4.0 s; the spectrum axis
    // the ten above the largest Sd.
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    EXPECT_EQ(text_at(page, 1880, -900), "解析波形とスペクトル");
    EXPECT_EQ(text_at(page, 880, -3000), formatted("%10.0f", 310.0));
    EXPECT_EQ(text_at(page, 880, -4500), formatted("%10.0f", -310.0));
    EXPECT_EQ(text_at(page, 6000, -4600), "   4.0");
    EXPECT_EQ(text_at(page, 1000, -2800), "(gal)");
    EXPECT_EQ(text_at(page, 7000, -2800), "(cm)");
    double sd_max = 0.0;
    for (double v : r.Sd) sd_max = std::max(sd_max, std::fabs(v));
    EXPECT_EQ(text_at(page, 6880, -3000), formatted("%5.0f", 10.0 * (std::floor(sd_max / 10.0) + 1.0)));
    EXPECT_EQ(text_at(page, 7000, -4620), "   0.1");
    // Every bottom mark is labelled with the axis' value there: the wave's
    // 402 points at its step, the spectrum's periods from 0.1 to 10 s.
    for (int q = 1; q <= 3; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(text_at(page, 1000 + q * 5000 / 4, -4600), formatted("%6.2f", 402.0 * double(r.dt) * q / 4.0));
        EXPECT_EQ(text_at(page, 7000 + q * 3000 / 4, -4600), formatted("%6.2f", 0.1 + 9.9 * q / 4.0));
    }

    // Drawn at 72 dpi (20 twips a pixel): the wave's ink on both sides of
    // its zero line (row 187.5) inside the box of columns 50..300 and rows
    // 150..225, the spectrum's inside columns 350..500, nothing below them.
    ui::Bitmap sheet(595, 842);
    {
        ui::DC dc(sheet);
        dc.fill_rect({0, 0, 595, 842}, ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
        ReportPainter p(dc, {0, 0, 595, 842}, 72, nullptr);
        DrawWaveSpectra(program.report_case(), r)[0](p);
    }
    EXPECT_TRUE(dark(sheet, 175, 150));   // the top border
    EXPECT_TRUE(dark(sheet, 50, 200));    // the left border
    EXPECT_GT(ink(sheet, 60, 290, 152, 184), 20);
    EXPECT_GT(ink(sheet, 60, 290, 191, 223), 20);
    EXPECT_GT(ink(sheet, 355, 495, 152, 222), 20);
    EXPECT_EQ(ink(sheet, 0, 594, 300, 841), 0);
    EXPECT_TRUE(program.finish());
}

TEST_F(StoryRound, NodeHistoriesAndTheirFourierSpectra)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    asker.answer_dialog([](ui::Dialog& d) {
        // Nodes 0, −3 and one above the 24 are skipped: 12 and 7 remain.
        for (int k = 0; k < 6; ++k) d.set_text(1061 + k, std::to_string(std::array{0, -3, 12, 25, 0, 7}[k]));
        d.press(1186);         // absolute acceleration
        d.set_text(1072, "0");   // no smoothing
        d.press(1003);
        return d.result_code();
    });
    EXPECT_EQ(view.menu().wave_spectra().do_modal(), ui::IDOK);
    EXPECT_TRUE(asker.messages().empty());
    const WaveSpectrumReport& r = view.menu().wave_spectra().report();
    ASSERT_EQ(r.K, 2);
    EXPECT_EQ(r.nodes[0], 12);
    EXPECT_EQ(r.nodes[1], 7);
    const std::vector<float> acc = node_file(dir, "absa_d.out");
    const int steps = program.report_case().clock.n_calc_step;
    ASSERT_GT(steps, 1);
    ASSERT_GE(acc.size(), std::size_t(steps) * NODES * 3);
    const double dt = program.report_case().clock.out_dt;
    int n = 1;
    while (n < 2 * steps) n *= 2;
    EXPECT_EQ(r.M, n / 2);
    EXPECT_NEAR(r.df, 1.0 / (n * dt), 1e-9);
    for (int i = 0; i < 2; ++i) {
        const int node = r.nodes[std::size_t(i)];
        float largest = 0.0f;
        for (int k = 0; k < steps; ++k)
            largest = std::max(largest, std::fabs(acc[std::size_t(k) * NODES * 3 + std::size_t(3 * (node - 1))]));
        EXPECT_EQ(r.curve_max[std::size_t(i)], largest);
        // Lines 1 and 5 against the transform summed here.
        for (int line : {1, 5}) {
            double re = 0.0, im = 0.0;
            for (int k = 0; k < steps; ++k) {
                const double x = acc[std::size_t(k) * NODES * 3 + std::size_t(3 * (node - 1))];
                re += x * std::cos(2.0 * M_PI * k * line / n);
                im -= x * std::sin(2.0 * M_PI * k * line / n);
            }
            const double expected = std::hypot(re, im) * dt;
            EXPECT_NEAR(r.spectra[std::size_t(i * r.M + line)], expected, 1e-6 * (1.0 + expected)) << node;
        }
    }
    // The page: a row a node, its largest value and number over the graphs.
    ReportJob job = view.make_job(PAGE_WAVE_SPECTRA);
    job.record(&pages);
    ui::print_preview(job, "Reportgen");
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    EXPECT_EQ(text_at(page, 5500, -2900), "   12");
    EXPECT_EQ(text_at(page, 5500, -4900), "    7");
    EXPECT_EQ(text_at(page, 1500, -4900), formatted("最大絶対加速度: %6.1f gal", r.curve_max[1]));
    EXPECT_EQ(text_at(page, 4500, -6900), "<none>");   // no third row

    // The CSV table of the same choice, opened in the desktop's program;
    // the dialog ends with cancel and the menu's page stays.
    const fs::path csv = dir / "fourier.csv";
    fs::remove(csv);
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    testkit::write_file(bin / "xdg-open", "#!/bin/sh\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1063), "12");   // kept from the last opening
        d.press(1180);
        return d.result_code();
    });
    asker.answer_file(csv.string());
    EXPECT_EQ(view.menu().wave_spectra().do_modal(), ui::IDCANCEL);
    setenv("PATH", old_path.c_str(), 1);
    std::istringstream table(testkit::read_file(csv));
    std::string line;
    std::getline(table, line);
    EXPECT_EQ(line.rfind(" 節点加速度波形フーリエスペクトル  節点数: ,   2", 0), 0u) << line;
    std::getline(table, line);
    EXPECT_NE(line.find(",,節点:  12,,節点:   7"), std::string::npos) << line;
    EXPECT_TRUE(program.finish());
}

// The horizontal incidence angle of dcalcl (its twelfth real) reaches the
// page headers, which print it beside the X wave's largest acceleration.
TEST_F(StoryRound, PageHeadersCarryTheIncidenceAngleOfTheCalculationData)
{
    const testkit::TempDir tmp(testkit::reachable_base(), "angle");
    const fs::path d = tmp.path();
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3-story"))
        fs::copy_file(e.path(), d / e.path().filename());
    std::string calc = testkit::read_file(d / "dcalcl.dat");
    const std::size_t last = calc.rfind("0.000000E+00");
    ASSERT_NE(last, std::string::npos);
    calc.replace(last, 12, "0.300000E+02");
    testkit::write_file(d / "dcalcl.dat", calc);
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (d / "frame3-story.ctl").string().c_str());
    testkit::write_file(d / "vardosys.xxx", handoff);
    setenv("TMP", d.string().c_str(), 1);
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the unsolved case has no modes
    ReportgenProgram program;
    EXPECT_FLOAT_EQ(program.report_case().incidence_angle, 30.0f);
    // The damper table's header (one direction's wave, its angle below).
    DamperTablePage t;
    t.n_story = 1;
    t.floor_names = {"1FL", "RFL"};
    std::vector<std::vector<PageText>> pages;
    ReportJob job(DrawDamperTable(program.report_case(), t));
    job.record(&pages);
    const testkit::TempDir out;
    EXPECT_EQ(ui::print_to_pdf(job, out.file("page.pdf")), job.sheets());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text_at(pages[0], 9240, -(1780 + 420)), " 30.00 度");
    program.finish();
    testing_story::hand_to_reporter(dir);
}

// A wave file that opens but that the response spectrum cannot take is
// named with what it holds, not as a file that does not open.
TEST_F(StoryRound, InputWaveTheSpectrumCannotTakeSaysWhy)
{
    struct Case { const char* header; const char* why; };
    const Case cases[] = {
        {"131073 0.010", "groundx.wav: 131073 values, more than the 131072 the response spectrum takes"},
        {"400 0.0", "groundx.wav: the time step 0 s is not positive"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.header);
        const testkit::TempDir tmp(testkit::reachable_base(), "longwave");
        const fs::path d = tmp.path();
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3-story"))
            fs::copy_file(e.path(), d / e.path().filename());
        testkit::write_file(d / "groundx.wav", std::string("Refused record\n") + k.header + "\n1.0 2.0 3.0\n");
        char handoff[600];
        std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (d / "frame3-story.ctl").string().c_str());
        testkit::write_file(d / "vardosys.xxx", handoff);
        setenv("TMP", d.string().c_str(), 1);
        ui::ScriptedAsker asker;
        asker.answer(ui::IDOK);   // the unsolved case has no modes
        asker.answer(ui::IDOK);   // the wave
        ReportgenProgram program;
        const std::string expected = std::string("Sorry! System cannot open this X direction earthquake file.\n") + k.why;
        const std::vector<std::string> said = asker.messages();
        EXPECT_EQ(std::count(said.begin(), said.end(), expected), 1);
        asker.answer_dialog([](ui::Dialog& dialog) {
            EXPECT_FALSE(dialog.enabled(1080));
            return ui::IDCANCEL;
        });
        EXPECT_EQ(program.view().menu().wave_spectra().do_modal(), ui::IDCANCEL);
        program.finish();
    }
    testing_story::hand_to_reporter(dir);
}

TEST_F(StoryRound, CaseWithoutAnInputWaveHasTheFourierModeOnly)
{
    // The example with its X wave not in use ("*"), unsolved.
    const testkit::TempDir tmp(testkit::reachable_base(), "nowave");
    const fs::path d = tmp.path();
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3-story"))
        fs::copy_file(e.path(), d / e.path().filename());
    std::string ctl = testkit::read_file(d / "frame3-story.ctl");
    const std::size_t at = ctl.find("|| ||xeathf||");
    ASSERT_NE(at, std::string::npos);
    ctl[at + 2] = '*';
    testkit::write_file(d / "frame3-story.ctl", ctl);
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (d / "frame3-story.ctl").string().c_str());
    testkit::write_file(d / "vardosys.xxx", handoff);
    setenv("TMP", d.string().c_str(), 1);
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the unsolved case has no modes
    ReportgenProgram program;
    asker.answer_dialog([](ui::Dialog& dialog) {
        EXPECT_FALSE(dialog.enabled(1080));
        EXPECT_EQ(dialog.checked(1079), 1);
        EXPECT_EQ(dialog.text(1081), "");
        EXPECT_TRUE(dialog.enabled(1061));
        return ui::IDCANCEL;
    });
    EXPECT_EQ(program.view().menu().wave_spectra().do_modal(), ui::IDCANCEL);
    for (const std::string& m : asker.messages()) EXPECT_EQ(m.find("earthquake"), std::string::npos) << m;
    program.finish();
}
