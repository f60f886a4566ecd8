// The data output commands 32833 and 32863 through Statview's own frame
// and view: which windows may write with which command, the file dialog
// each gets, the window's writer called with the chosen path, its failure
// reported, and the CSV opened by the desktop as one argument.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/output_commands.h"
#include "statview/ui/program.h"
#include "statview/ui/statview_view.h"

namespace {

using namespace statview;
namespace fs = std::filesystem;

std::string read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct DataOutput : testing::Test {
    void SetUp() override
    {
        frame = std::make_unique<CMainFrame>(program);
        dir = testkit::scratch() / "output";
        fs::create_directories(dir);
        v = open_new_window(program);
        frame->activate(v);
    }
    void TearDown() override
    {
        frame.reset();
        if (!old_path.empty()) setenv("PATH", old_path.c_str(), 1);
    }
    // The window as `kind` showing `picture` (graphs), handing over a
    // writer that notes its row and writes "row,csv" at the path (or fails
    // when `fail`).
    void window(int kind, int picture, bool fail = false)
    {
        ASSERT_TRUE(v->take_slot(kind));
        v->picture_kind = picture;
        OutputSource s;
        s.write = [this, fail](dynview::OutputRow row, bool csv, const std::string& path) {
            rows.push_back(row);
            if (fail) return 1;
            std::ofstream(path) << int(row) << ',' << csv;
            return 0;
        };
        program.output_sources[v->slot()] = s;
    }
    // The desktop opener found on PATH: a script that notes its arguments.
    void desktop_opener()
    {
        const fs::path bin = dir / "bin";
        fs::create_directories(bin);
        const std::string noted = (dir / "opened").string();
        testkit::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > '" + noted + ".tmp' && /bin/mv '" +
                                                  noted + ".tmp' '" + noted + "'\n");
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", bin.string().c_str(), 1);
    }

    Program program;
    std::unique_ptr<CMainFrame> frame;
    CDynviewView* v = nullptr;
    fs::path dir;
    std::string old_path;
    std::vector<dynview::OutputRow> rows;
};

TEST_F(DataOutput, EachWindowWritesWithTheCommandsItHasAWriterFor)
{
    using dynview::OutputRow;
    const char* out_refused = "この画面ではデータの出力はできません。";
    const char* csv_refused = "この画面ではEXCELデータの出力はできません。";
    struct Case {
        const char* what;
        int kind, picture, command;
        OutputRow row;               // none: refused
        const char* filter_or_message;
    };
    const Case cases[] = {
        {"wave .out", KIND_GRAPH, GRAPH_WAVE, ID_OUTPUT_WAVE_DATA, OutputRow::wave,
         "Output of wave data (*.out)|*.out|All files|*.*||"},
        {"wave csv", KIND_GRAPH, GRAPH_WAVE, ID_OUTPUT_CSV, OutputRow::wave,
         "Output of wave data (*.csv)|*.csv|All files|*.*||"},
        {"story shear .out", KIND_GRAPH, GRAPH_STORY_SHEAR, ID_OUTPUT_WAVE_DATA, OutputRow::story_shear,
         "Output of shear stresses data (*.out)|*.out|All files|*.*||"},
        {"energy csv", KIND_GRAPH, GRAPH_ENERGY, ID_OUTPUT_CSV, OutputRow::energy,
         "Output of shear stresses data (*.csv)|*.csv|All files|*.*||"},
        {"energy .out", KIND_GRAPH, GRAPH_ENERGY, ID_OUTPUT_WAVE_DATA, OutputRow::none, out_refused},
        // A section window that shows nothing yet: its fibre tables are
        // written through its own content (section_window_test).
        {"section waiting for a member", KIND_SECTION, 0, ID_OUTPUT_WAVE_DATA, OutputRow::none, out_refused},
        {"section waiting, csv", KIND_SECTION, 0, ID_OUTPUT_CSV, OutputRow::none, csv_refused},
        {"structure", KIND_STRUCTURE, SUB_LOAD_STEP, ID_OUTPUT_WAVE_DATA, OutputRow::none, out_refused},
        {"member-stress chart", KIND_MEMBER_STRESS_CHART, 0, ID_OUTPUT_CSV, OutputRow::none, csv_refused},
        {"static load", KIND_STATIC_LOAD, 0, ID_OUTPUT_WAVE_DATA, OutputRow::none, out_refused},
        {"mode table", KIND_MODE_TABLE, 0, ID_OUTPUT_CSV, OutputRow::none, csv_refused},
    };
    desktop_opener();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rows.clear();
        fs::remove(dir / "opened");
        ui::ScriptedAsker script;
        window(c.kind, c.picture);
        const bool csv = c.command == ID_OUTPUT_CSV;
        const fs::path path = dir / (std::string("data of ") + c.what + (csv ? ".csv" : ".out"));
        if (c.row == OutputRow::none)
            script.answer(ui::IDOK);
        else
            script.answer_file(path.string());
        ASSERT_TRUE(frame->run_command(c.command));
        if (c.row == OutputRow::none) {
            EXPECT_EQ(script.messages(), std::vector<std::string>{c.filter_or_message});
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(script.file_requests().size(), 1u);
        const ui::FileRequest& r = script.file_requests()[0];
        EXPECT_TRUE(r.save);
        EXPECT_EQ(r.filter, c.filter_or_message);
        EXPECT_EQ(r.name, dynview::OutputFileName(c.row, csv));   // a name no result file has
        EXPECT_EQ(r.default_ext, csv ? "csv" : "out");
        EXPECT_EQ(rows, std::vector<OutputRow>{c.row});
        EXPECT_EQ(read(path), std::to_string(int(c.row)) + (csv ? ",1" : ",0"));
        EXPECT_TRUE(script.messages().empty());
        if (!csv) continue;
        // The path, blanks and all, reaches the desktop as one argument.
        for (int k = 0; k < 500 && !fs::exists(dir / "opened"); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(read(dir / "opened"), path.string() + "|");
    }
}

TEST_F(DataOutput, AFreeWindowDoesNothingAndAFailedWriterIsReported)
{
    {
        ui::ScriptedAsker script;
        ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
        ASSERT_TRUE(frame->run_command(ID_OUTPUT_CSV));
        EXPECT_TRUE(script.shown().empty());
    }
    ui::ScriptedAsker script;
    window(KIND_GRAPH, GRAPH_WAVE, true);
    script.answer_file(std::nullopt);                     // cancelled: the writer is not called
    script.answer_file((dir / "w.csv").string());
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_CSV));
    EXPECT_TRUE(rows.empty());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_CSV));       // the writer fails
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"Error! The system can not output this file."});
}

TEST_F(DataOutput, AWindowShowingAnotherPictureDoesNotWriteTheDataOfTheLastOne)
{
    ui::ScriptedAsker script;
    window(KIND_GRAPH, GRAPH_WAVE);
    // The window shows another graph that hands over no data of its own:
    // the last graph's writer goes with its picture.
    struct Blank : dynview::WindowContent {
        void draw(ui::DC&) override {}
    };
    v->set_content(std::make_unique<Blank>());
    const fs::path path = dir / "other graph.out";
    script.answer_file(path.string());
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(script.messages(), std::vector<std::string>{"Error! The system can not output this file."});
}

}  // namespace

// A path the user picks that names a file of the case (here its
// displacement file) is written only after a Yes to the question that
// names it; No, the default, leaves the file as it was.
TEST_F(DataOutput, APathOfAFileOfTheCaseIsWrittenOnlyAfterAYes)
{
    program.startup.c.files.folder = dir.string() + "/";
    program.startup.c.files.names[22 - 1] = "disp_s.out";   // kind 22: the static displacement steps
    const fs::path result = dir / "disp_s.out";
    window(KIND_GRAPH, GRAPH_WAVE);
    for (const int answer : {ui::IDNO, ui::IDYES}) {
        SCOPED_TRACE(answer == ui::IDYES ? "yes" : "no");
        testkit::write_file(result, "the solver's steps");
        ui::ScriptedAsker script;
        script.answer_file(result.string());
        script.answer(answer);
        ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_NE(script.messages()[0].find("disp_s"), std::string::npos) << script.messages()[0];
        EXPECT_EQ(read(result), answer == ui::IDYES ? std::to_string(int(dynview::OutputRow::wave)) + ",0"
                                                   : "the solver's steps");
    }
}
