// The data output of the active window through Dynview's own frame and
// view commands: which windows may write, the file dialog each gets, what
// is written for a graph window's data, long and unwritable paths, and the
// spreadsheet program started on the CSV (or its failure reported).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/graph_host.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/graphs/graph_export.h"
#include "presenter/ui/graph_window.h"
#include "presenter/ui/output_data.h"
#include "presenter/ui/window_content.h"

namespace {

using namespace dynview;
namespace fs = std::filesystem;

// A graph as a graph window shows it and hands its data over: a member
// history of three values 0.01 s apart, and a spectrum of two rows.
class HistoryGraph : public GraphPicture, public DataOutputSource {
public:
    void draw(appkit::Canvas&, int, int) override {}
    GraphPrintHead print_head() const override { return {}; }
    void print_graph(appkit::Canvas&, const PrintPageLayout&, const appkit::PrintFrame&) override {}
    GraphData graph_data() const override
    {
        GraphData d;
        d.curve_type = 2;
        d.dt = 0.01f;
        d.count = 3;
        d.values = values_;
        d.maximum = 2.0f;
        d.rows = 2;
        d.n_fft = 4;
        d.axis = 1;
        d.spectrum = spectrum_;
        return d;
    }

private:
    std::vector<float> values_{1.5f, -2.0f, 0.25f};
    std::vector<float> spectrum_{1, 2, 3, 4, 0.5f, 1.5f, 2.5f, 3.5f};
};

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
    // A graph window of display mode `mode` showing HistoryGraph.
    void graph_window(int mode)
    {
        ASSERT_TRUE(v->take_slot(KIND_GRAPH));
        v->display_mode = mode;
        v->set_content(
            std::make_unique<GraphWindow>(make_graph_host(program), *v, std::make_unique<HistoryGraph>()));
    }
    // The desktop opener found on PATH: a script that notes its argument,
    // or none at all.
    void desktop_opener(bool present)
    {
        const fs::path bin = dir / (present ? "bin" : "empty");
        fs::create_directories(bin);
        if (present) {
            testkit::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + (dir / "opened").string() +
                                                     ".tmp' && /bin/mv '" + (dir / "opened").string() + ".tmp' '" +
                                                     (dir / "opened").string() + "'\n");
            fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        }
        if (old_path.empty()) old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", bin.string().c_str(), 1);
    }

    Program program;
    std::unique_ptr<CMainFrame> frame;
    CDynviewView* v = nullptr;
    fs::path dir;
    std::string old_path;
};

TEST_F(DataOutput, WaveWindowWritesItsHistoryAtTheChosenPath)
{
    ui::ScriptedAsker script;
    graph_window(0);
    const fs::path out = dir / "member.out";
    script.answer_file(out.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    ASSERT_EQ(script.file_requests().size(), 1u);
    const ui::FileRequest& r = script.file_requests()[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.name, "wave_data.out");   // a name of its own, not a result file's
    EXPECT_EQ(r.default_ext, "out");
    EXPECT_EQ(r.filter, "Output of wave data (*.out)|*.out|All files|*.*||");
    EXPECT_TRUE(script.messages().empty());
    // The window's own data, as its writer lays it out: 1.5 in E16.8.
    const std::string text = read(out);
    EXPECT_NE(text.find("  0.15000000E+01"), std::string::npos) << text;
    const std::vector<float> values{1.5f, -2.0f, 0.25f};
    int error = -1;
    const fs::path reference = dir / "reference.out";
    WRITE_WAVE_OUT(2, reference.string(), int(reference.string().size()), 0.01f, 3, values, error, 2.0f, 0,
                   table_language());
    ASSERT_EQ(error, 0);
    EXPECT_EQ(text, read(reference));
}

// The tables speak the user interface's language: the same numbers under
// a Japanese or an English title and headers.
TEST_F(DataOutput, TablesSpeakTheLanguageOfTheUserInterface)
{
    struct Restore {
        ui::Language language = ui::language();
        ~Restore() { ui::set_language(language); }
    } restore;
    ui::ScriptedAsker script;
    graph_window(0);
    struct Case { ui::Language language; const char* title; const char* header; };
    const Case cases[] = {
        {ui::Language::japanese, "塑性関数など時刻歴の出力", "T(sec),塑性関数,Np,Mpy,Mpz"},
        {ui::Language::english, "Time history of the plastic function and capacities",
         "T(sec),Plastic function,Np,Mpy,Mpz"},
    };
    std::string numbers;
    for (const Case& c : cases) {
        ui::set_language(c.language);
        const fs::path out = dir / (c.language == ui::Language::english ? "english.out" : "japanese.out");
        script.answer_file(out.string());
        ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
        const std::vector<std::string> l = testkit::lines_of(read(out));
        ASSERT_EQ(l.size(), 5u);
        EXPECT_EQ(l[0], c.title);
        EXPECT_EQ(l[1], c.header);
        const std::string rows = l[2] + l[3] + l[4];
        if (numbers.empty()) numbers = rows;
        EXPECT_EQ(rows, numbers);
    }
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(DataOutput, WindowsWithoutDataAreRefusedPerCommand)
{
    ui::ScriptedAsker script;
    // A window without a kind: nothing at all.
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    EXPECT_TRUE(script.shown().empty());
    // A structure window, then a spectrum window for the ".out" command.
    struct Case { int kind, mode, command; const char* message; };
    const Case cases[] = {
        {KIND_STRUCTURE, 1, ID_OUTPUT_WAVE_DATA, "この画面ではデータの出力はできません。"},
        {KIND_STRUCTURE, 1, ID_OUTPUT_TO_SPREADSHEET, "この画面ではEXCELデータの出力はできません。"},
        {KIND_GRAPH, 1, ID_OUTPUT_WAVE_DATA, "この画面ではデータの出力はできません。"},
        {KIND_GRAPH, 3, ID_OUTPUT_WAVE_DATA, "この画面ではデータの出力はできません。"},
    };
    for (const Case& c : cases) {
        ui::ScriptedAsker each;
        ASSERT_TRUE(v->take_slot(c.kind));
        v->display_mode = c.mode;
        v->set_content(
            std::make_unique<GraphWindow>(make_graph_host(program), *v, std::make_unique<HistoryGraph>()));
        each.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(c.command));
        EXPECT_EQ(each.messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(each.file_requests().empty());
    }
}

TEST_F(DataOutput, LongUnwritableAndCancelledPathsWriteNothing)
{
    ui::ScriptedAsker script;
    graph_window(0);
    // Cancelled: nothing; a path over the writers' 550 bytes: refused.
    script.answer_file(std::nullopt);
    const std::string long_path = (dir / std::string(560, 'a')).string();
    script.answer_file(long_path);
    script.answer(ui::IDOK);
    // A folder that does not exist: the writer's failure reported.
    script.answer_file((dir / "missing" / "x.out").string());
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{"Error! The path of this file is too long (550 bytes at most).",
                                        "Error! The system can not output this file."}));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(DataOutput, SpreadsheetOpensTheWrittenSpectrumOrSaysItCouldNot)
{
    ui::ScriptedAsker script;
    graph_window(1);
    const fs::path csv = dir / "spectrum.csv";
    desktop_opener(true);
    script.answer_file(csv.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_TO_SPREADSHEET));
    EXPECT_EQ(script.file_requests().at(0).filter, "Output of shear stresses data (*.csv)|*.csv|All files|*.*||");
    EXPECT_EQ(script.file_requests().at(0).default_ext, "csv");
    EXPECT_TRUE(script.messages().empty());
    ASSERT_TRUE(fs::exists(csv));
    // The opener runs detached: wait until it has noted the file.
    for (int k = 0; k < 500 && !fs::exists(dir / "opened"); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(read(dir / "opened"), csv.string());

    // Without a desktop opener the file is written and the failure said.
    desktop_opener(false);
    const fs::path second = dir / "second.csv";
    script.answer_file(second.string());
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_TO_SPREADSHEET));
    EXPECT_TRUE(fs::exists(second));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].rfind("Error! The system can not start the spreadsheet program.", 0), 0u);
}

}  // namespace
