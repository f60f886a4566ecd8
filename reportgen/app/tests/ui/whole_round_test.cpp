// reportgen/app/tests/ui/whole_round_test.cpp
// A user's whole round through the reporter's own frame on the example
// frame with story codes after the solvers' runs, headless through the
// scripted asker: the menu opened by the first paint, every report the
// case offers to its text and CSV files and to the preview, the same pages
// to an A4 PDF file, the input-data listing to its file, both frame figures
// to the screen and to a printed page, the menu ended; the program ends and
// the case control file is written back. Each table's fixed heading line
// is that of the table writers' golden files.
#include "reportgen/app/ui/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "reportgen/app/tests/ui/story_example.h"
#include "reportgen/app/ui/frame_figures.h"
#include "reportgen/app/ui/story_dialogs.h"

using namespace rg::app;
namespace fs = std::filesystem;

namespace {

// Line `index` of a CP932 text file.
std::string line_of(const fs::path& file, std::size_t index)
{
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(file));
    return index < lines.size() ? lines[index] : "<no line>";
}

const fs::path GOLDEN = fs::path(VARDO_EXAMPLES).parent_path() / "reportgen/tests/data/story";

// One report of the round: its menu button, what its dialog is set to
// before each button, the page kind it prints, and for each of its table
// files the golden file whose heading line `heading` it shares (nullptr:
// no file of that kind, or one whose headings follow the choice).
struct Report {
    int button;
    std::function<void(ui::Dialog&)> choose;
    int page;
    const char* golden_out;
    const char* golden_csv;
    std::size_t heading;
    // Its numbers need the member shears, which Stepsolve's results lack:
    // each button says so, the files are not written, the page says why.
    bool without_shears = false;
};

// The desktop opener found first on PATH while this lives: a script that
// notes each file it is asked to open, its arguments one line a call.
struct FakeOpener {
    fs::path log;
    std::string old_path;
    FakeOpener(const fs::path& dir, const std::string& name) : log(dir / (name + "-opened"))
    {
        const fs::path bin = dir / (name + "-bin");
        fs::create_directories(bin);
        testkit::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + log.string() + "'\n");
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        fs::remove(log);
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", old_path.c_str(), 1); }
    std::vector<std::string> opened() const
    {
        return fs::exists(log) ? testkit::lines_of(testkit::read_file(log)) : std::vector<std::string>{};
    }
};

}  // namespace

TEST(WholeRound, EveryReportToItsFilesPreviewAndPdfThenTheMenuEnds)
{
    // Member results without shear forces: the shear reports say so.
    const fs::path dir = testing_story::without_shears(testing_story::example_results());
    testing_story::hand_to_reporter(dir);
    const FakeOpener opener(dir, "round");

    const fs::path ctl = dir / "frame3-story.ctl";
    const std::string control_before = testkit::read_file(ctl);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(ctl, old);

    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    EXPECT_TRUE(asker.messages().empty());
    std::vector<std::vector<PageText>> pages;
    view.record(&pages);
    const int graph_columns = view.menu().graphs().ids().column_check;
    const auto none = [](ui::Dialog&) {};
    const Report reports[] = {
        {BUTTON_EIGEN_TABLE, none, PAGE_EIGEN_TABLE, "koyu.out", "koyu.csv", 0},
        {BUTTON_RESPONSE_TABLE, none, PAGE_RESPONSE_TABLE, nullptr, "kasoku.csv", 1},
        {BUTTON_SHEAR_TABLE, [](ui::Dialog& d) { d.set_check(1049, 1); }, PAGE_SHEAR_TABLE, "sousen.out", nullptr,
         1, true},
        {BUTTON_DRIFT_TABLE, none, PAGE_DRIFT_TABLE, "souhen.out", "souhen.csv", 1},
        {BUTTON_GRAPHS, [graph_columns](ui::Dialog& d) { d.set_check(graph_columns, 1); }, PAGE_GRAPHS, nullptr,
         "graph.csv", 1, true},
        {BUTTON_SPECTRA, [](ui::Dialog& d) { d.press(1080); }, PAGE_WAVE_SPECTRA, nullptr, nullptr, 0},
    };
    int round = 0;
    std::size_t previews = 0;
    for (const Report& r : reports) {
        SCOPED_TRACE(r.button);
        const fs::path out = dir / ("round-" + std::to_string(r.button) + ".out");
        const fs::path csv = dir / ("round-" + std::to_string(r.button) + ".csv");
        fs::remove(out);
        fs::remove(csv);
        // The menu: the text file and the CSV file (each ends its dialog
        // with cancel, the menu stays), then the print.
        asker.answer_dialog([&r](ui::Dialog& d) {
            EXPECT_TRUE(d.enabled(r.button));
            for (int k = 0; k < 3 && !d.ended(); ++k) d.press(r.button);
            return d.ended() ? d.result_code() : ui::IDCANCEL;
        });
        for (const int button : {1004, 1180, 1003}) {
            asker.answer_dialog([&r, button](ui::Dialog& d) -> int {
                r.choose(d);
                d.press(button);
                if (r.without_shears && button != 1003) {
                    EXPECT_FALSE(d.ended()) << button;
                    d.press(ui::IDCANCEL);
                    return ui::IDCANCEL;
                }
                EXPECT_TRUE(d.ended()) << button;
                return d.result_code();
            });
            if (r.without_shears) {
                asker.answer(ui::IDOK);   // no member shears
                continue;
            }
            if (button == 1004) asker.answer_file(out.string());
            if (button == 1180) asker.answer_file(csv.string());
        }
        if (round++ == 0) {
            // The first paint opens the menu, after the paint.
            program.frame().show();
            ASSERT_TRUE(ui_test::pump_until([&] { return asker.preview_pages().size() == 1; }));
        } else {
            ASSERT_TRUE(view.open_menu());
        }
        EXPECT_EQ(view.menu().report_page, r.page);
        ASSERT_EQ(asker.preview_pages().size(), ++previews);
        const int sheets = asker.preview_pages().back();
        EXPECT_GE(sheets, 1);
        const fs::path pdf = dir / ("round-" + std::to_string(r.button) + ".pdf");
        EXPECT_EQ(ui::print_to_pdf(view.job(), pdf.string()), sheets);
        const std::string bytes = testkit::read_file(pdf);
        EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
        EXPECT_NE(bytes.find("/MediaBox [0 0 595"), std::string::npos);   // A4
        if (r.without_shears) {
            EXPECT_FALSE(fs::exists(out));
            EXPECT_FALSE(fs::exists(csv));
            continue;
        }
        for (const fs::path& f : {out, csv}) {
            ASSERT_TRUE(fs::exists(f)) << f;
            EXPECT_FALSE(testkit::read_file(f).empty());
        }
        if (r.golden_out) {
            EXPECT_EQ(line_of(out, r.heading), line_of(GOLDEN / r.golden_out, r.heading));
        }
        if (r.golden_csv) {
            EXPECT_EQ(line_of(csv, r.heading), line_of(GOLDEN / r.golden_csv, r.heading));
        }
    }
    // Three buttons of each of the two reports that need the shears.
    EXPECT_EQ(asker.messages(), std::vector<std::string>(6, STORY_NO_SHEARS));

    // The listing to its file, opened in the desktop's viewer.
    const fs::path listing = dir / "round-listing.txt";
    fs::remove(listing);
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_INPUT_LISTING);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        // The nodes, the rotated member, the masses and load D1.
        for (int id : {1125, 1130, 1131, 1136})
            if (!d.checked(id)) d.press(id);
        d.press(1004);
        return d.result_code();
    });
    asker.answer_file(listing.string());
    view.on_end([] {});
    EXPECT_FALSE(view.open_menu());
    ASSERT_TRUE(fs::exists(listing));
    EXPECT_FALSE(testkit::read_file(listing).empty());

    // The plan and elevation: the elevation of the first X-direction frame.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_PLAN_ELEVATION);
        return d.ended() ? d.result_code() : ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1178);
        d.press(1003);
        return d.result_code();
    });
    ASSERT_TRUE(view.open_menu());
    EXPECT_EQ(view.menu().report_page, PAGE_PLAN_ELEVATION);
    EXPECT_EQ(asker.preview_pages().back(), 1);
    EXPECT_EQ(ui::print_to_pdf(view.job(), (dir / "round-plan.pdf").string()), 1);

    // Both frame figures to the screen and printed as shown.
    for (const int button : {BUTTON_RESPONSE_FIGURE, BUTTON_FRAME_MODE}) {
        SCOPED_TRACE(button);
        asker.answer_dialog([button](ui::Dialog& d) {
            d.press(button);
            return d.ended() ? d.result_code() : ui::IDCANCEL;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(1013);   // 45度方向
            d.press(1003);
            return d.result_code();
        });
        ASSERT_TRUE(view.open_menu());
        const int screen = button == BUTTON_RESPONSE_FIGURE ? PAGE_RESPONSE_FIGURE : PAGE_FRAME_MODE;
        EXPECT_EQ(view.menu().report_page, screen);
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(ui::IDOK);
            return d.result_code();
        });
        const fs::path pdf = dir / ("round-figure-" + std::to_string(button) + ".pdf");
        asker.answer_file(pdf.string());
        EXPECT_TRUE(program.frame().run_command(ID_PRINT_FIGURE));
        EXPECT_TRUE(fs::exists(pdf));
        EXPECT_EQ(view.menu().report_page, screen);
    }
    ui_test::pump_for(30);
    EXPECT_EQ(asker.messages().size(), 6u);   // only those of the shears

    // Every CSV table and the listing went to the desktop's opener, each
    // its path as the one argument.
    std::vector<std::string> expected;
    for (const Report& r : reports)
        if (!r.without_shears) expected.push_back((dir / ("round-" + std::to_string(r.button) + ".csv")).string());
    expected.push_back(listing.string());
    EXPECT_EQ(opener.opened(), expected);

    // The menu ended with "終了": the program ends and writes the case
    // control file back, unchanged.
    view.on_end([&] { program.frame().close(); });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_FALSE(view.open_menu());
    EXPECT_TRUE(ui_test::pump_until([&] { return !program.frame().isVisible(); }));
    EXPECT_TRUE(program.finish());
    EXPECT_GT(fs::last_write_time(ctl), old);
    EXPECT_EQ(testkit::read_file(ctl), control_before);
}

TEST(WholeRound, ATableThatCannotBeWrittenIsSaidAndNothingOpens)
{
    const fs::path dir = testing_story::example_results();
    testing_story::hand_to_reporter(dir);
    const FakeOpener opener(dir, "refused");

    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    const fs::path nowhere = dir / "no-such-folder" / "eigen.csv";
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_EIGEN_TABLE);
        EXPECT_FALSE(d.ended());   // the file button ends its dialog with cancel
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1180);
        return d.result_code();
    });
    asker.answer_file(nowhere.string());
    asker.answer(ui::IDOK);
    view.on_end([] {});
    EXPECT_FALSE(view.open_menu());
    EXPECT_EQ(asker.messages(), std::vector<std::string>{"Error! The system can not output this file."});
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_TRUE(opener.opened().empty());   // no spreadsheet for a table not written
    EXPECT_TRUE(program.finish());
}
