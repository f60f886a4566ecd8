// reportgen/app/tests/ui/reportgen_round_test.cpp
// A user's round through the reporter's own frame on the example case after
// the solvers' runs: start, the menu at the first paint, the eigen table to
// the preview and to a PDF file, the menu ended; the case control file is
// written back.
#include "reportgen/app/ui/program.h"
#include "reportgen/app/ui/plan_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPrinterInfo>
#include <QKeySequence>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "casehub/session.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/dc.h"
#include "platform/ui/tests/ui_test_app.h"

using namespace rg::app;
namespace fs = std::filesystem;

namespace {

void run_solver(const fs::path& dir, const char* program, int code)
{
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", code, (dir / "frame3.ctl").string().c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    const std::string command = "cd '" + dir.string() + "' && TMP='" + dir.string() + "' TEMP='" + dir.string() +
                                "' '" + program + "' > '" + (dir / "solver.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << program;
}

// Flag A of a kind in the case control file: ' ' in use, '*' not.
void mark(const fs::path& ctl, const char* kind, char flag)
{
    std::string text = testkit::read_file(ctl);
    const std::size_t at = text.find(kind);
    ASSERT_NE(at, std::string::npos) << kind;
    text[at - 1] = flag;
    testkit::write_file(ctl, text);
}

// The example frame with its natural modes and time history, made once.
const fs::path& example_results()
{
    static const testkit::TempDir kept(testkit::reachable_base(), "frame3");
    static const fs::path dir = [] {
        const fs::path d = kept.path() / "frame3";
        fs::create_directories(d);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
        run_solver(d, VARDO_MODESOLVE, 6);
        run_solver(d, VARDO_STEPSOLVE, 7);
        return d;
    }();
    return dir;
}

// Period and βy of mode `mode` (1-based) as omeg_d's last table lists
// them (the file holds a table per damping stage; the last is the one the
// analysis ran with): row `mode` below its count line and heading.
std::pair<double, double> omeg_row(const fs::path& dir, int mode)
{
    std::ifstream in(dir / "omeg_d.out");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::size_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find('.') == std::string::npos && lines[i].find_first_not_of(' ') != std::string::npos &&
            std::isdigit(static_cast<unsigned char>(lines[i][lines[i].find_first_not_of(' ')])))
            start = i;
    std::istringstream row(lines.at(start + 1 + std::size_t(mode)));
    double number, f, T, h, bx, by;
    row >> number >> f >> T >> h >> bx >> by;
    return {T, by};
}

// Period and βx of mode `mode` of omeg_d's last table.
std::pair<double, double> omeg_x_row(const fs::path& dir, int mode)
{
    std::ifstream in(dir / "omeg_d.out");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::size_t modes = std::size_t(std::stoi(lines.at(0).substr(0, 6)));
    std::istringstream row(lines.at(lines.size() - modes + std::size_t(mode) - 1));
    double number, f, T, h, bx;
    row >> number >> f >> T >> h >> bx;
    return {T, bx};
}

// The case title of a case control file, read from its title record
// ("||T||      ||title ... ||") apart from the case library.
std::string case_title(const fs::path& ctl)
{
    std::ifstream in(ctl);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("||T||", 0) != 0) continue;
        const std::size_t from = line.find("||", 5) + 2, to = line.find("||", from);
        std::string t = line.substr(from, to - from);
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }
    return {};
}

// The start box on the example, whose information file is listed with "*".
std::string info_starred(const fs::path& dir)
{
    return "infoファイルが読み込める状態か確認してください\n" + (dir / "info.dat").string() +
           " はケース制御ファイルで「*」（読み込まない）とされています";
}

bool wrote(const std::vector<PageText>& page, int x, int y, const std::string& text)
{
    for (const PageText& t : page)
        if (t.x == x && t.y == y && t.text == text) return true;
    return false;
}

struct ReportgenRound : testing::Test {
    fs::path dir;
    void SetUp() override
    {
        dir = example_results();
        // Mode 1: the case manager's hand-off to the reporter.
        char handoff[600];
        std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (dir / "frame3.ctl").string().c_str());
        testkit::write_file(dir / "vardosys.xxx", handoff);
        setenv("TMP", dir.string().c_str(), 1);
    }
};

}  // namespace

TEST_F(ReportgenRound, TheExampleAsItStandsOffersTheReportsOfItsFiles)
{
    // The example lists its information file with "*": the reporter says
    // so once, and the eigen table, which names stories, stays disabled.
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ReportgenProgram program;
    EXPECT_EQ(asker.messages(), std::vector<std::string>{info_starred(dir)});
    EXPECT_EQ(program.report_case().n_mode, 6);
    // The first paint opens the menu once, after the paint.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_FALSE(d.enabled(BUTTON_EIGEN_TABLE));
        EXPECT_FALSE(d.enabled(BUTTON_PLASTICITY));   // dibm_d with "*"
        EXPECT_TRUE(d.enabled(ui::IDCANCEL));
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    program.frame().show();
    EXPECT_TRUE(ui_test::pump_until([&] { return !program.frame().isVisible(); }));
    ui_test::pump_for(50);
    EXPECT_TRUE(program.view().menu_shown());
    EXPECT_EQ(asker.shown().size(), 2u);   // the message and the menu, once
    EXPECT_TRUE(program.finish());
}

TEST_F(ReportgenRound, EigenTableToPreviewAndPdfThenTheMenuEnds)
{
    // The information kind in use (its file missing): the message, and the
    // eigen table is offered.
    mark(dir / "frame3.ctl", "||info  ||", ' ');
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);

    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(BUTTON_EIGEN_TABLE));
        EXPECT_FALSE(d.enabled(BUTTON_DAMPER_TABLE));   // no damper in the frame
        d.press(BUTTON_EIGEN_TABLE);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1002), "6");    // the modes of the case
        EXPECT_EQ(d.text(1001), "6");    // at most 10 shown
        d.set_text(1001, "0");           // refused: the range message
        d.press(1003);
        EXPECT_FALSE(d.ended());
        d.set_text(1001, "4");
        d.press(1003);
        return ui::IDCANCEL;
    });
    asker.answer(ui::IDOK);   // the range message
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(view.menu().report_page, PAGE_EIGEN_TABLE);
    EXPECT_EQ(asker.preview_pages(), std::vector<int>{1});
    ASSERT_EQ(pages.size(), 1u);
    // The start box names the information file and why it is not read.
    ASSERT_FALSE(asker.messages().empty());
    EXPECT_EQ(asker.messages()[0],
              "infoファイルが読み込める状態か確認してください\n" + (dir / "info.dat").string() + " がありません");
    // The page: the case title as the control file gives it, the title,
    // four rows; mode 1's period and βy against omeg_d's first row.
    const std::vector<PageText>& page = pages[0];
    EXPECT_TRUE(wrote(page, 880, -200, case_title(dir / "frame3.ctl")));
    EXPECT_FALSE(wrote(page, 880, -200, (dir / "frame3.ctl").string().substr(0, 100)));
    EXPECT_TRUE(wrote(page, 1880, -900, "固有値解析結果"));
    const auto [T1, by1] = omeg_row(dir, 1);
    EXPECT_NEAR(T1, 0.8390, 5e-5);
    char cell[32];
    std::snprintf(cell, sizeof cell, "%8.4f", T1);
    EXPECT_TRUE(wrote(page, 4940, -2580, cell)) << cell;
    std::snprintf(cell, sizeof cell, "%8.4f", by1);
    EXPECT_TRUE(wrote(page, 8220, -2580, cell)) << cell;
    // βx with its sign: mode 2 moves against x.
    const auto [T2, bx2] = omeg_x_row(dir, 2);
    ASSERT_LT(bx2, 0.0);
    std::snprintf(cell, sizeof cell, "%8.4f", bx2);
    EXPECT_TRUE(wrote(page, 6580, -(2580 + 360), cell)) << cell;
    EXPECT_TRUE(wrote(page, 3300, -(2580 + 3 * 360), "  4次"));
    EXPECT_FALSE(wrote(page, 3300, -(2580 + 4 * 360), "  5次"));
    // The frame's sway modes have no participation along z: those cells
    // read 0.0000, whatever sign the rounding left in omeg_d, never -0.0000.
    int z_zeros = 0;
    for (const PageText& t : page) {
        EXPECT_NE(t.text, " -0.0000") << t.x << " " << t.y;
        if (t.x == 9860 && t.text == "  0.0000") ++z_zeros;
    }
    EXPECT_GT(z_zeros, 0);

    // Ctrl+P, the print command, prints the page chosen last: no printer
    // here, so to the PDF file the file dialog names, one A4 page; it asks
    // for nothing else (no screen-figure dialog).
    const fs::path pdf = dir / "eigen.pdf";
    asker.answer_file(pdf.string());
    QAction* print = nullptr;
    for (QAction* a : program.frame().actions())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+P"))) print = a;
    ASSERT_NE(print, nullptr);
    print->trigger();
    ASSERT_FALSE(asker.file_requests().empty());
    EXPECT_EQ(asker.file_requests().back().name, "固有値解析結果.pdf");   // named by the report
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(wrote(pages[1], 1880, -900, "固有値解析結果"));
    const std::string bytes = testkit::read_file(pdf);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes.find("/MediaBox [0 0 595"), std::string::npos);

    // The page painted: the table's top line at depth 1800 twips, from x
    // 2480 to 10680, lies at row 90 of a 72 dpi page, columns 124 to 534.
    const ui::Bitmap bitmap = ui::print_to_bitmap(view.job(), 595, 842);
    auto dark = [&](int x, int y) { return qGray(bitmap.image().pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(300, 90));
    EXPECT_TRUE(dark(130, 90));
    EXPECT_FALSE(dark(100, 90));   // left of the table
    EXPECT_FALSE(dark(300, 80));

    // The menu again, ended with "終了": the program ends and the case
    // control file is written back.
    bool ended = false;
    view.on_end([&] { ended = true; });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_FALSE(view.open_menu());
    EXPECT_TRUE(ended);
    const fs::path ctl = dir / "frame3.ctl";
    const std::string before = testkit::read_file(ctl);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(ctl, old);
    EXPECT_TRUE(program.finish());
    EXPECT_GT(fs::last_write_time(ctl), old);
    EXPECT_EQ(testkit::read_file(ctl), before);
    mark(ctl, "||info  ||", '*');
}

TEST_F(ReportgenRound, TheRightButtonOpensTheMenuAfterItsHandler)
{
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    bool ended = false;
    view.on_end([&] { ended = true; });
    ui::MouseEvent right;
    right.kind = ui::MouseEvent::right_down;
    view.on_mouse(right);
    // Nothing is asked inside the handler itself.
    EXPECT_EQ(asker.shown().size(), 1u);
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_TRUE(ui_test::pump_until([&] { return ended; }));
    EXPECT_EQ(asker.shown().size(), 2u);
    EXPECT_TRUE(program.finish());
}

// A close request while the program starts, before its menu is up, ends
// the program: the menu the first paint asks for never opens, and the frame
// is not shown again.
TEST_F(ReportgenRound, ACloseDuringTheStartEndsItWithoutTheMenu)
{
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the start-up's box about the information file
    ReportgenProgram program;
    ASSERT_EQ(asker.shown().size(), 1u);
    bool ended = false;
    program.view().on_end([&] { ended = true; });
    program.frame().show();
    QImage image(200, 100, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        program.view().on_draw(dc);   // the first paint: the menu is asked for after it
    }
    program.frame().close();
    ASSERT_TRUE(program.frame().closed());
    ui_test::pump_until([] { return false; }, 300);
    EXPECT_EQ(asker.shown().size(), 1u);   // no menu
    EXPECT_FALSE(program.frame().isVisible());
    EXPECT_FALSE(ended);
    EXPECT_TRUE(program.finish());
}

// A report printed where the machine has no printer lands in the case's
// folder: the print command's file dialog starts there, and the print
// preview's own print proposes its PDF file there, not in the home folder.
TEST_F(ReportgenRound, APrintToAPdfFileLandsInTheCaseFolder)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    // The information kind in use (its file missing): the eigen table is offered.
    mark(dir / "frame3.ctl", "||info  ||", ' ');
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the start-up's box about the information file
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    const std::string folder = (dir / "").string();
    EXPECT_EQ(ui::print_folder(), folder);
    EXPECT_EQ(ui::proposed_pdf(ui::app_title()), folder + ui::app_title() + ".pdf");
    // The eigen table chosen in the menu, shown in the preview, then Ctrl+P.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_EIGEN_TABLE);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1003);   // the table's print button
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(view.open_menu());
    const std::string pdf = (dir / "eigen table.pdf").string();
    asker.answer_file(pdf);
    EXPECT_EQ(view.print_page(), 1);
    ASSERT_FALSE(asker.file_requests().empty());
    EXPECT_EQ(asker.file_requests().back().folder, folder);
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(program.finish());
}

// On a case that is not there the reporter says so at its start and, as
// it ends, says nothing of a start mark: a case never read has none.
TEST_F(ReportgenRound, AMissingCaseSaysOnlyThatItIsMissing)
{
    const fs::path elsewhere = testkit::scratch();
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 1, (elsewhere / "gone.ctl").string().c_str());
    testkit::write_file(elsewhere / "vardosys.xxx", handoff);
    testkit::EnvGuard env{"TMP", "TEMP"};
    testkit::EnvGuard::set("TMP", elsewhere.string());
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the case is missing
    {
        ReportgenProgram program;
        EXPECT_FALSE(program.report_case().loaded);
        const std::size_t at_start = asker.messages().size();
        ASSERT_GE(at_start, 1u);
        EXPECT_TRUE(program.release_start());
        EXPECT_EQ(asker.messages().size(), at_start);
        for (const std::string& m : asker.messages())
            EXPECT_EQ(m.find("start mark"), std::string::npos) << m;
    }
    EXPECT_FALSE(fs::exists(elsewhere / "gone.ctl"));
}

// A solver that stamps its results while the reporter is open: the
// reporter's end writes the case back as it stands then, the stamp kept.
TEST_F(ReportgenRound, AStampWrittenWhileTheReportIsOpenStays)
{
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the start-up's box about the information file
    const std::string stamp = "31-DEC-26/23:59:58";
    {
        ReportgenProgram program;
        ASSERT_TRUE(program.report_case().loaded);
        casehub::Session solver;
        ASSERT_TRUE(solver.load((dir / "frame3.ctl").string()).result);
        const std::string before = solver.entry(solver.find("disp_d")).description;
        solver.stamp(solver.find("disp_d"), stamp);
        ASSERT_TRUE(solver.rewrite());
        EXPECT_TRUE(program.finish());
        casehub::Session after;
        ASSERT_TRUE(after.load((dir / "frame3.ctl").string()).result);
        EXPECT_EQ(after.entry(after.find("disp_d")).description.substr(0, 18), stamp);
        // The example's results are shared by the tests: their stamp goes back.
        after.stamp(after.find("disp_d"), before);
        ASSERT_TRUE(after.rewrite());
    }
}

TEST_F(ReportgenRound, EigenSheetsOfManyModes)
{
    // 45 modes asked of a case with 45: two sheets, modes 1 to 30 and 31
    // to 45; asked for more than the case has, no empty sheets.
    ReportCase c;
    c.n_mode = 45;
    c.mode_no.resize(45);
    c.mode_period.assign(45, 0.5f);
    c.mode_beta_x.assign(45, 0.0f);
    c.mode_beta_y.assign(45, 0.0f);
    c.mode_beta_z.assign(45, 0.0f);
    std::vector<std::vector<PageText>> pages;
    ReportJob job(DrawEigenTable(c, 45));
    job.record(&pages);
    EXPECT_EQ(ui::print_to_pdf(job, (dir / "many.pdf").string()), 2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(wrote(pages[0], 3300, -2580, "  1次"));
    EXPECT_TRUE(wrote(pages[0], 4940, -2580, "  0.5000"));
    EXPECT_TRUE(wrote(pages[0], 3300, -(2580 + 29 * 360), " 30次"));
    EXPECT_TRUE(wrote(pages[1], 3300, -2580, " 31次"));
    EXPECT_TRUE(wrote(pages[1], 3300, -(2580 + 14 * 360), " 45次"));
    EXPECT_EQ(ReportJob(DrawEigenTable(c, 100)).sheets(), 2);
}

TEST_F(ReportgenRound, EigenTableFileButtonsWriteTheTableAndOpenTheSpreadsheet)
{
    mark(dir / "frame3.ctl", "||info  ||", ' ');
    // The desktop opener found on PATH: a script that notes its argument.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    testkit::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + (dir / "opened").string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    fs::remove(dir / "opened");
    const fs::path out = dir / "eigen.out", csv = dir / "eigen.csv";
    fs::remove(out);
    fs::remove(csv);

    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the information file's message
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    // Each file button ends the dialog with cancel and the menu stays.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_EIGEN_TABLE);
        EXPECT_FALSE(d.ended());
        d.press(BUTTON_EIGEN_TABLE);
        EXPECT_FALSE(d.ended());
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1001, "3");
        d.press(1004);
        EXPECT_TRUE(d.ended());
        return d.result_code();
    });
    asker.answer_file(out.string());
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1180);
        return d.result_code();
    });
    asker.answer_file(csv.string());
    view.on_end([] {});
    EXPECT_FALSE(view.open_menu());
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(view.menu().report_page, PAGE_EIGEN_TABLE);
    ASSERT_TRUE(fs::exists(out));
    ASSERT_TRUE(fs::exists(csv));
    // Three rows; mode 2's βx with its sign, as omeg_d holds it.
    const std::vector<std::string> rows = testkit::lines_of(testkit::read_file(csv));
    ASSERT_EQ(rows.size(), 4u);
    const auto [T2, bx2] = omeg_x_row(dir, 2);
    char expect[64];
    std::snprintf(expect, sizeof expect, "   2,%8.4f,%8.4f,", T2, bx2);
    EXPECT_EQ(rows[2].substr(0, std::strlen(expect)), expect);
    // The opener runs detached: its note is complete once it holds the path.
    EXPECT_TRUE(ui_test::pump_until(
        [&] { return fs::exists(dir / "opened") && !testkit::read_file(dir / "opened").empty(); }));
    EXPECT_EQ(testkit::read_file(dir / "opened"), csv.string());
    EXPECT_TRUE(program.finish());
    mark(dir / "frame3.ctl", "||info  ||", '*');
}

// Without its information file the case has no stories and no grid
// lines: the plan and elevation dialog's lists stay empty and its print
// button says why instead of drawing every frame over one another; with no
// figure chosen the page is blank as before.
TEST_F(ReportgenRound, PlanAndElevationWithoutTheInformationFileSaysWhy)
{
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the information file's message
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
        struct Row {
            int radio, list;
        };
        for (const Row& r : {Row{1177, 1144}, Row{1178, 1145}, Row{1179, 1146}}) {
            d.press(r.radio);
            EXPECT_EQ(d.combo_index(r.list), -1);
            d.press(1125);   // node numbers on, then off
            d.press(1003);
            EXPECT_FALSE(d.ended()) << r.radio;
            d.press(1125);
        }
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    asker.answer(ui::IDOK);
    asker.answer(ui::IDOK);
    asker.answer(ui::IDOK);
    view.on_end([] {});
    EXPECT_FALSE(view.open_menu());
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{info_starred(dir), PLAN_NO_STORIES, PLAN_NO_LINES,
                                                          PLAN_NO_LINES}));
    EXPECT_NE(view.menu().report_page, PAGE_PLAN_ELEVATION);
    EXPECT_TRUE(pages.empty());
    EXPECT_TRUE(program.finish());
}

TEST_F(ReportgenRound, TheShearModeFigureOfAFrameSaysWhyAndOpensNothing)
{
    // frame3 names no model kind (its information file listed with "*"):
    // the button is offered with the mode file, and says the frame has no
    // shear-type figure; the menu stays.
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // the information file's message
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    view.on_end([] {});
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(BUTTON_SHEAR_MODE));
        d.press(BUTTON_SHEAR_MODE);
        EXPECT_FALSE(d.ended());
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    asker.answer(ui::IDOK);
    EXPECT_FALSE(view.open_menu());
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{info_starred(dir), "フレームモデルは表示できません"}));
    EXPECT_EQ(view.menu().report_page, PAGE_NONE);
    EXPECT_TRUE(program.finish());
}
