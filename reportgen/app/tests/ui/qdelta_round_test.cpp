// reportgen/app/tests/ui/qdelta_round_test.cpp
// The static Q-δ report through the reporter's own frame on the example
// shear frame after the static solver pushed it: the menu offers it only
// with the static results, the dialog's choices are checked, the figure is
// previewed and printed to PDF and the curves are written to files. The
// reference is worked out here without the solver: girders that do not
// bend and columns that do not shorten leave each storey a spring of its
// six columns fixed at both ends, 12 E I / h³ each, carrying the lateral
// loads above it; so Q = λ Σ P above and δ = Q / (72 E I / h³).
// And what the start-up takes of the static control data: nothing of the
// step clock of a time history whose case holds static load stages, the
// initial imperfection of a case without dynamic control.
#include "reportgen/app/ui/program.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "reportgen/app/ui/qdelta_dialog.h"
#include "reportgen/app/tests/ui/report_fixture.h"

using namespace rg::app;
using namespace rgfix;
namespace fs = std::filesystem;

namespace {

// The example: storeys of 350 cm, E 20500 kN/cm², the columns' I per storey
// [cm⁴], the lateral loads of each floor's six nodes [kN] (level 2, 3, roof).
constexpr double E = 20500.0, STOREY = 350.0;
constexpr std::array<double, 3> COLUMN_I = {40000.0, 30000.0, 15000.0};
constexpr std::array<double, 3> NODE_LOAD = {10.0, 20.0, 30.0};
// Ten load steps of 0.1 each, every second one stored: five stored steps.
constexpr int STORED = 5;
constexpr double FACTOR_STEP = 0.2;

// Story s (1..3) at stored step k (0-based): the shear of the loads above
// and the drift of its six columns, the whole direction; one of the two
// X frames carries half the shear at the same drift.
double hand_shear(int s, int k)
{
    double above = 0.0;
    for (int level = s; level <= 3; ++level) above += 6.0 * NODE_LOAD[std::size_t(level - 1)];
    return FACTOR_STEP * (k + 1) * above;
}
double hand_drift(int s, int k)
{
    const double stiffness = 6.0 * 12.0 * E * COLUMN_I[std::size_t(s - 1)] / std::pow(STOREY, 3);
    return hand_shear(s, k) / stiffness;
}

// The example pushed by the static solver as the case manager starts it,
// made once.
const fs::path& example_results()
{
    static const testkit::TempDir kept(testkit::reachable_base(), "frame3-static");
    static const fs::path dir = [] {
        const fs::path d = kept.path() / "frame3-static";
        copy_example("frame3-static", d);
        write_handoff(d / "frame3-static.ctl", 3);
        const std::string command = "cd '" + d.string() + "' && TMP='" + d.string() + "' TEMP='" + d.string() +
                                    "' '" VARDO_STATRUN "' > '" + (d / "solver.log").string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return d;
    }();
    return dir;
}

struct QDeltaRound : testing::Test {
    fs::path dir;
    void SetUp() override
    {
        dir = example_results();
        write_handoff(dir / "frame3-static.ctl", 1);
        setenv("TMP", dir.string().c_str(), 1);
    }
};

}  // namespace

TEST_F(QDeltaRound, TheMenuOffersTheReportOnlyWithTheStaticResults)
{
    {
        ui::ScriptedAsker asker;
        ReportgenProgram program;
        EXPECT_TRUE(asker.messages().empty());
        ReportgenView& view = program.view();
        view.skip_first_menu();
        view.on_end([] {});
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_TRUE(d.enabled(BUTTON_QDELTA));
            EXPECT_FALSE(d.enabled(BUTTON_DRIFT_TABLE));   // no time history
            EXPECT_FALSE(d.enabled(BUTTON_EIGEN_TABLE));
            return ui::IDCANCEL;
        });
        EXPECT_FALSE(view.open_menu());
        EXPECT_TRUE(program.finish());
    }
    // The member forces listed with "*": nothing to draw the shear from.
    mark(dir / "frame3-static.ctl", "||stsp_s||", '*');
    {
        ui::ScriptedAsker asker;
        ReportgenProgram program;
        ReportgenView& view = program.view();
        view.skip_first_menu();
        view.on_end([] {});
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_FALSE(d.enabled(BUTTON_QDELTA));
            return ui::IDCANCEL;
        });
        EXPECT_FALSE(view.open_menu());
        EXPECT_TRUE(program.finish());
    }
    mark(dir / "frame3-static.ctl", "||stsp_s||", ' ');
}

TEST_F(QDeltaRound, CurvesOfTheChosenStoriesAgainstTheStoreySprings)
{
    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_QDELTA);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "Ｑ－δ図（静的）");
        // Three stories: their boxes hold 1 to 3, the others 0, disabled.
        for (std::size_t k = 0; k < QDELTA_STORY_IDS.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(d.text(QDELTA_STORY_IDS[k]), k < 3 ? std::to_string(k + 1) : "0");
            EXPECT_EQ(d.enabled(QDELTA_STORY_IDS[k]), k < 3);
        }
        EXPECT_EQ(d.text(1165), "2");
        EXPECT_EQ(d.text(1166), "3");
        EXPECT_FALSE(d.enabled(ID_QDELTA_LINE_LIST));
        d.press(1003);                      // no member kind ticked
        EXPECT_FALSE(d.ended());
        d.set_check(1047, 1);
        for (int id : {1016, 1017, 1018}) d.set_text(id, "0");
        d.press(1004);                      // no story: no file asked for
        EXPECT_FALSE(d.ended());
        d.set_text(1016, "3");
        d.set_text(1018, "1");
        d.set_text(1057, "pushed in X");
        d.press(1003);
        return d.result_code();
    });
    asker.answer(ui::IDOK);   // "選択された部材は存在しません"
    asker.answer(ui::IDOK);   // "層番号が入力されていません"
    ASSERT_TRUE(view.open_menu());
    ASSERT_EQ(asker.messages().size(), 2u);
    EXPECT_EQ(asker.messages()[0], "選択された部材は存在しません");
    EXPECT_EQ(asker.messages()[1], "層番号が入力されていません");
    EXPECT_TRUE(asker.file_requests().empty());
    EXPECT_EQ(view.menu().report_page, PAGE_QDELTA);

    // Boxes 3, 0, 1: story 3, then story 1, over the five stored steps.
    const QDeltaTable& q = view.menu().qdelta().page().curves;
    ASSERT_EQ(q.stories, (std::vector<int32_t>{3, 1}));
    ASSERT_EQ(q.steps, STORED);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < STORED; ++k) {
            SCOPED_TRACE(testing::Message() << "story " << q.stories[std::size_t(r)] << " step " << k);
            const int s = q.stories[std::size_t(r)];
            EXPECT_NEAR(q.Q(r, k), hand_shear(s, k), 1e-4 * hand_shear(s, k));
            EXPECT_NEAR(q.delta(r, k), hand_drift(s, k), 1e-4 * hand_drift(s, k));
        }
    EXPECT_NEAR(q.q_max_all, 360.0, 0.04);
    EXPECT_NEAR(q.d_max_all, hand_drift(3, STORED - 1), 1e-4 * hand_drift(3, STORED - 1));

    // The page: one quadrant, the shear axis to 362 kN (the first of 2 +
    // 10k above 360), the drift axis to 1 cm; each curve labelled at its
    // last point, x = 2000 + δ·8000 and y = Q·5000/362 − 10000.
    EXPECT_EQ(asker.preview_pages(), std::vector<int>{1});
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageText>& page = pages[0];
    EXPECT_EQ(text_at(page, 1880, -900), "Ｑ－δ図（静的）  全フレーム");
    EXPECT_EQ(text_at(page, 2220, -1780), "Ｘ方向");
    EXPECT_EQ(text_at(page, 1880, -5000), formatted("%10.0f", 362.0));
    EXPECT_EQ(text_at(page, 1880, -6250), formatted("%10.0f", 271.5));
    EXPECT_EQ(text_at(page, 1880, -10000), "0");
    EXPECT_EQ(text_at(page, 10000, -10120), "   1.0");
    EXPECT_EQ(text_at(page, 4000, -10120), formatted("%6.1f", 0.25));
    EXPECT_EQ(text_at(page, 2000, -4500), "(kN)");
    EXPECT_EQ(text_at(page, 10120, -10000), "(cm)");
    for (int s : {3, 1}) {
        SCOPED_TRACE(s);
        const PageText* label = find_text(page, formatted("%3.0f F", s));
        ASSERT_NE(label, nullptr);
        EXPECT_NEAR(label->x, 2000.0 + hand_drift(s, STORED - 1) * 8000.0, 2.0);
        EXPECT_NEAR(label->y, hand_shear(s, STORED - 1) * 5000.0 / 362.0 - 10000.0, 2.0);
    }
    EXPECT_EQ(find_text(page, "  2 F"), nullptr);

    // The same job to a PDF file: one A4 page.
    const fs::path pdf = dir / "qdelta.pdf";
    EXPECT_EQ(ui::print_to_pdf(view.job(), pdf.string()), 1);
    const std::string bytes = testkit::read_file(pdf);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes.find("/MediaBox [0 0 595"), std::string::npos);
    // Painted at 72 dpi (20 twips a pixel): the box from (100, 250) to
    // (500, 500); the story 1 curve through its middle point (δ/2, Q/2) at
    // half the last step, story 3's through its own, a cell of the grid
    // right of the curves white, nothing under the axis labels.
    const ui::Bitmap sheet = ui::print_to_bitmap(view.job(), 595, 842);
    EXPECT_TRUE(dark(sheet, 300, 250));
    EXPECT_TRUE(dark(sheet, 100, 400));
    for (int s : {1, 3}) {
        SCOPED_TRACE(s);
        const double x = (2000.0 + hand_drift(s, STORED - 1) * 4000.0) / 20.0;
        const double y = (10000.0 - hand_shear(s, STORED - 1) * 2500.0 / 362.0) / 20.0;
        EXPECT_GT(ink(sheet, int(x) - 2, int(x) + 2, int(y) - 2, int(y) + 2), 0);
    }
    EXPECT_EQ(ink(sheet, 310, 390, 318, 370), 0);
    EXPECT_EQ(ink(sheet, 0, 594, 540, 841), 0);
    EXPECT_TRUE(program.finish());
}

TEST_F(QDeltaRound, OneGridLineFilesAndAMissingResult)
{
    // The desktop opener found on PATH: a script that notes its argument.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    testkit::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + (dir / "opened").string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    fs::remove(dir / "opened");
    const fs::path out = dir / "qdelta.out", csv = dir / "qdelta.csv";
    fs::remove(out);
    fs::remove(csv);

    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    view.on_end([] {});
    // The frame on grid line Y2, story 2 alone: its three columns carry half
    // the storey's shear at the storey's drift. The text file, then the
    // CSV; each ends the dialog with cancel and the menu stays.
    asker.answer_dialog([](ui::Dialog& d) {
        for (int k = 0; k < 4; ++k) {
            d.press(BUTTON_QDELTA);
            EXPECT_FALSE(d.ended());
        }
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_check(1047, 1);
        d.set_text(1016, "2");
        for (int id : {1017, 1018}) d.set_text(id, "0");
        d.press(1164);
        EXPECT_TRUE(d.enabled(ID_QDELTA_LINE_LIST));
        d.set_combo_index(ID_QDELTA_LINE_LIST, 1);
        d.press(1004);
        EXPECT_TRUE(d.ended());
        return d.result_code();
    });
    asker.answer_file(out.string());
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1016), "2");               // kept from the last opening
        EXPECT_EQ(d.checked(1164), 1);
        EXPECT_FALSE(d.enabled(ID_QDELTA_LINE_LIST));   // empty until a click fills it
        d.press(1164);
        d.set_combo_index(ID_QDELTA_LINE_LIST, 1);
        d.press(1180);
        return d.result_code();
    });
    asker.answer_file(csv.string());
    // A file that cannot be written: said so, and the dialog ends.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1164);
        d.set_combo_index(ID_QDELTA_LINE_LIST, 1);
        d.press(1004);
        EXPECT_TRUE(d.ended());
        return d.result_code();
    });
    asker.answer_file((dir / "no such folder" / "qdelta.out").string());
    asker.answer(ui::IDOK);
    // The member forces gone: the message, the dialog stays open, the
    // curves of the last computation stay.
    asker.answer_dialog([this](ui::Dialog& d) {
        fs::rename(dir / "stsp_s.out", dir / "stsp_s.kept");
        d.press(1164);
        d.set_combo_index(ID_QDELTA_LINE_LIST, 1);
        d.press(1003);
        EXPECT_FALSE(d.ended());
        fs::rename(dir / "stsp_s.kept", dir / "stsp_s.out");
        d.press(ui::IDCANCEL);
        return d.result_code();
    });
    asker.answer(ui::IDOK);
    EXPECT_FALSE(view.open_menu());
    setenv("PATH", old_path.c_str(), 1);
    ASSERT_EQ(asker.messages().size(), 2u);
    EXPECT_EQ(asker.messages()[0], "Error! The system can not output this file.");
    EXPECT_EQ(asker.messages()[1], " Sorry! System did not open this file.[stsp_s]");
    EXPECT_FALSE(fs::exists(dir / "no such folder"));
    EXPECT_EQ(view.menu().report_page, PAGE_QDELTA);
    const QDeltaPage& t = view.menu().qdelta().page();
    EXPECT_EQ(t.per_line, 1);
    EXPECT_EQ(t.line, 2);
    ASSERT_EQ(t.curves.stories, std::vector<int32_t>{2});

    // The text file: the frame line, the story's heading, then δ and Q of
    // each stored step; the CSV the same pairs in exponent form.
    const std::vector<std::string> rows = testkit::lines_of(testkit::read_file(out));
    ASSERT_EQ(rows.size(), std::size_t(3 + STORED));
    EXPECT_EQ(rows[0], "X方向 　通り芯番号　（   2 ) ");
    EXPECT_EQ(rows[1], "  2F");
    EXPECT_EQ(rows[2], "        δ        Ｑ");
    for (int k = 0; k < STORED; ++k) {
        SCOPED_TRACE(k);
        const double Q = t.curves.Q(0, k), d = t.curves.delta(0, k);
        EXPECT_NEAR(Q, hand_shear(2, k) / 2.0, 1e-4 * hand_shear(2, k));
        EXPECT_NEAR(d, hand_drift(2, k), 1e-4 * hand_drift(2, k));
        char line[32];
        std::snprintf(line, sizeof line, "%10.2f%10.2f", d, Q);
        EXPECT_EQ(rows[std::size_t(3 + k)], line);
    }
    const std::vector<std::string> table = testkit::lines_of(testkit::read_file(csv));
    ASSERT_EQ(table.size(), std::size_t(3 + STORED));
    EXPECT_EQ(table[0], "静的解析結果：Ｑ－δ関係");
    EXPECT_EQ(table[2], "荷重ステップ,  2階,  2F Ｑ(kN)-δ(cm)");
    EXPECT_EQ(table[3].substr(0, 10), "         1");
    // The opener runs detached: its note is complete once it holds the path.
    EXPECT_TRUE(ui_test::pump_until(
        [&] { return fs::exists(dir / "opened") && !testkit::read_file(dir / "opened").empty(); }));
    EXPECT_EQ(testkit::read_file(dir / "opened"), csv.string());
    EXPECT_TRUE(program.finish());
}

// frame3-story with the static load stages of frame3-static's control data
// (ten steps stored every second step): the static runs write those steps
// to their own result files, so the time history's are read from their
// first record, as the solvers write them, with or without the stages.
TEST(StepClock, StaticStagesOffsetNoStoredStepOfTheTimeHistory)
{
    const testkit::TempDir tmp(testkit::reachable_base(), "frame3-preload");
    const fs::path dir = tmp.path() / "frame3-story";
    copy_example("frame3-story", dir);
    for (const char* name : {"scontl.dat", "soutcl.dat"})
        fs::copy_file(fs::path(VARDO_EXAMPLES) / "frame3-static" / name, dir / name);
    write_handoff(dir / "frame3-story.ctl", 1);
    setenv("TMP", dir.string().c_str(), 1);
    for (const bool stages : {false, true}) {
        SCOPED_TRACE(stages);
        mark(dir / "frame3-story.ctl", "||scontl||", stages ? ' ' : '*');
        mark(dir / "frame3-story.ctl", "||soutcl||", stages ? ' ' : '*');
        ui::ScriptedAsker asker;
        asker.answer(ui::IDOK);   // no natural periods: the eigenvalue run is not made
        ReportgenProgram program;
        EXPECT_EQ(asker.messages(), std::vector<std::string>{"omeg_dファイルが読み込める状態か確認してください"});
        const StepClock& c = program.report_case().clock;
        // The first stage's 1 s and the earthquake's 4 s at 0.01 s, every
        // tenth step stored: the 50 records the solvers write.
        EXPECT_EQ(c.step_offset, 0);
        EXPECT_EQ(c.n_calc_step, 50);
        EXPECT_EQ(c.n_out_step, 50);
        EXPECT_FLOAT_EQ(c.time_of(10), 1.0f);
        EXPECT_TRUE(program.finish());
    }
}

// The initial imperfection the model is read with: scontl's switch and
// amplitude in a static case, dcontl's where the case has a time history.
TEST(StaticStart, ImperfectionOfTheStaticControlUnlessTheDynamicOneIsThere)
{
    struct Case { const char* example; int use; float amplitude; };
    for (const Case k : {Case{"frame3-static", 1, 0.5f}, Case{"frame3-story", 0, 0.0f}}) {
        SCOPED_TRACE(k.example);
        const testkit::TempDir tmp(testkit::reachable_base(), "imperfection");
        const fs::path dir = tmp.path() / k.example;
        copy_example(k.example, dir);
        // scontl's I(1) = 1 and R(1) = 0.5: the first item of each block.
        std::string scontl = testkit::read_file(fs::path(VARDO_EXAMPLES) / "frame3-static" / "scontl.dat");
        const std::size_t ints = scontl.find('\n') + 1;
        scontl.replace(ints, 8, "       1");
        const std::size_t reals = scontl.find("    0.000000E+00");
        scontl.replace(reals, 16, "    0.500000E+00");
        testkit::write_file(dir / "scontl.dat", scontl);
        const fs::path ctl = dir / (std::string(k.example) + ".ctl");
        const bool dynamic = std::string(k.example) == "frame3-story";
        if (dynamic) mark(ctl, "||scontl||", ' ');
        write_handoff(ctl, 1);
        setenv("TMP", dir.string().c_str(), 1);
        ui::ScriptedAsker asker;
        if (dynamic) asker.answer(ui::IDOK);   // no natural periods: the eigenvalue run is not made
        ReportgenProgram program;
        EXPECT_EQ(program.report_case().init_disp_use, k.use);
        EXPECT_FLOAT_EQ(program.report_case().init_disp_max, k.amplitude);
        EXPECT_TRUE(program.finish());
    }
}
