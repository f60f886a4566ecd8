// Statsolve's own wiring on the example pushover: the main frame of the
// program's own tables, the one Program its views share, commands run by
// number on a view, every question answered by the scripted asker, the
// chunks run by the real driver on its worker thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>
#include <QWindow>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statsolve/app/ui/program.h"
#include "statsolve/app/ui/resources.h"
#include "statsolve/app/ui/statsolve_view.h"
#include "statsolve/core/driver/load_stages.h"
#include "statsolve/core/driver/static_console.h"

namespace fs = std::filesystem;

namespace {

using namespace statsolve::app;

const fs::path EXAMPLE = fs::path(VARDO_EXAMPLES) / "pushover";

// A copy of an example with the hand-off file of `analysis_type` for its
// case control file `ctl` in its folder, which is the temporary folder.
fs::path example_copy(const fs::path& example, const char* ctl, int analysis_type)
{
    const fs::path dir = testkit::scratch();
    for (const auto& f : fs::directory_iterator(example)) fs::copy_file(f.path(), dir / f.path().filename());
    std::ostringstream handoff;
    handoff.width(8);
    handoff << analysis_type;
    testkit::write_file(dir / "vardosys.xxx", handoff.str() + "\n" + (dir / ctl).string() + "\n");
    setenv("TMP", dir.string().c_str(), 1);
    return dir;
}

// The pushover with the hand-off file of a static elasto-plastic run
// (AnalysisType 3).
fs::path pushover_copy() { return example_copy(EXAMPLE, "pushover.ctl", 3); }

// A damaged copy of the example: a start without its case says what is
// missing and which file; no model is loaded and no log written.
TEST(StatsolveStart, WithoutItsCaseItSaysWhatIsMissingAndWhichFile)
{
    struct Row {
        const char* what;
        std::string heading;
        std::function<std::string(const fs::path& dir)> damage;   // gives what the message names
    };
    const Row rows[] = {
        {"an empty hand-off file", "The hand-off file cannot be read:\n",
         [](const fs::path& dir) {
             testkit::write_file(dir / "vardosys.xxx", "");
             return (dir / "vardosys.xxx").string() + ": the hand-off file is empty";
         }},
        {"no case control file", " エラー：コントロールファイルが存在しません。\n",
         [](const fs::path& dir) {
             fs::remove(dir / "pushover.ctl");
             return (dir / "pushover.ctl").string();
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const fs::path dir = pushover_copy();
        const std::string names = r.damage(dir);
        Program program;
        program.load();
        ASSERT_EQ(program.startup.messages.size(), 1u);
        EXPECT_EQ(program.startup.messages[0].rfind(r.heading, 0), 0u) << program.startup.messages[0];
        EXPECT_NE(program.startup.messages[0].find(names), std::string::npos) << program.startup.messages[0];
        EXPECT_EQ(program.node_count(), 0);
        EXPECT_FALSE(fs::exists(dir / "SOUTPUT"));
        (void)recio::try_close(76);
        unsetenv("TMP");
    }
}

struct StatsolveProgram : testing::Test {
    // The case the program starts on.
    virtual fs::path copy_case() { return pushover_copy(); }
    void SetUp() override
    {
        dir = copy_case();
        program = std::make_unique<Program>();
        program->load();
        ASSERT_TRUE(program->startup.messages.empty());
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program->frame = frame.get();
        program->start();
        frame->set_view_factory([this] { return new StatsolveView(*program); });
    }
    void TearDown() override
    {
        frame.reset();
        program.reset();
        (void)recio::try_close(76);
        unsetenv("TMP");
    }
    StatsolveView* new_view()
    {
        return static_cast<StatsolveView*>(frame->add_child(new StatsolveView(*program), " New Window"));
    }
    bool idle() const { return program->run.ANALYSIS_STATE == STATE_IDLE && !program->driver->busy(); }
    // The structure file cut after the first `lines` whole lines of `good`,
    // then the start command on `view` run to its end with the answers of
    // `script`, which shows `boxes` message boxes: the lines of the last.
    std::vector<std::string> start_on_cut_structure(StatsolveView* view, const std::string& good, int lines,
                                                    ui::ScriptedAsker& script, std::size_t boxes)
    {
        std::size_t end = 0;
        for (int k = 0; k < lines; ++k) end = good.find('\n', end) + 1;
        testkit::write_file(dir / "struct.dat", good.substr(0, end));
        view->commands().run(ID_START_ANALYSIS);
        EXPECT_TRUE(ui_test::pump_until([&] { return idle() && script.messages().size() >= boxes; }, 60000));
        EXPECT_EQ(script.messages().size(), boxes);
        return script.messages().size() == boxes ? testkit::lines_of(script.messages().back())
                                                 : std::vector<std::string>{};
    }

    fs::path dir;
    std::unique_ptr<Program> program;
    std::unique_ptr<ui::MainFrame> frame;
};

// Dialog 233 answered with `threads`, dialog 232 with OK and no eigenvalue
// step.
void answer_start(ui::ScriptedAsker& script, const char* threads)
{
    script.answer_dialog([threads](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 233);
        d.set_text(1001, threads);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 232);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
}

// Properties of Window on a structure window: dialog 134 opens with a
// choice in every row of "Origin of the drawing" and names each graph on
// the members apart (the moments as circles and as graphs).
TEST_F(StatsolveProgram, PropertiesOfWindowOpensOnAChoiceForEveryAxisAndNamesEachGraph)
{
    StatsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    const ui::Language saved = ui::language();
    for (const ui::Language language : {ui::Language::japanese, ui::Language::english}) {
        SCOPED_TRACE(language == ui::Language::english ? "English" : "Japanese");
        ui::set_language(language);
        ui::ScriptedAsker script;
        std::vector<std::string> graphs;
        script.answer_dialog([&graphs](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 134);
            const int rows[3][3] = {{1060, 1017, 1061}, {1063, 1018, 1064}, {1066, 1019, 1067}};
            for (const auto& row : rows) {
                int chosen = 0;
                for (int id : row) chosen += d.checked(id);
                EXPECT_EQ(chosen, 1) << row[0];
                EXPECT_EQ(d.checked(row[0]), 1) << row[0];   // "Not moved", as the window draws
            }
            for (int id : {1023, 1056, 1069, 1070, 1071, 1101, 1102, 1103, 1168, 1169, 1170, 1171, 1172})
                graphs.push_back(d.text(id));
            d.press(ui::IDCANCEL);
            return ui::IDCANCEL;
        });
        structure->commands().run(ID_WINDOW_PROPERTIES);
        ASSERT_EQ(script.shown().size(), 1u);
        std::vector<std::string> sorted = graphs;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a graph caption twice";
    }
    ui::set_language(saved);
}

// A damaged static or output control file stops the start with the
// static file's own text, its path and what is wrong with it, never a
// dynamic control file's; the run writes nothing.
TEST_F(StatsolveProgram, DamagedStaticControlFilesAreNamedWithWhatIsWrong)
{
    struct Row {
        const char* what;
        const char* file;
        std::string content;   // empty: the file removed
        const char *text, *why;
    };
    const char* const scontl = "  エラー：静的解析の制御データファイル（scontl）が存在しないか、内容に誤りがある。";
    const char* const soutcl = "  エラー：解析結果の出力制御データファイル（soutcl）が存在しないか、内容に誤りがある。";
    const std::string good_scontl = testkit::read_file(dir / "scontl.dat");
    const std::string good_soutcl = testkit::read_file(dir / "soutcl.dat");
    const Row rows[] = {
        {"a scontl record that is no number", "scontl.dat",
         good_scontl.substr(0, good_scontl.find('\n') + 1) + "  abc\n" +
             good_scontl.substr(good_scontl.find('\n', good_scontl.find('\n') + 1) + 1),
         scontl, "record 2"},
        {"no soutcl", "soutcl.dat", "", soutcl, "the file does not exist or cannot be opened"},
        {"an output interval of 0", "soutcl.dat",
         good_soutcl.substr(0, good_soutcl.find('\n') + 1) + "       0" +
             good_soutcl.substr(good_soutcl.find('\n') + 9),
         soutcl, "its output step interval (integer 1) is 0; 1 or more expected"},
    };
    StatsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.content.empty()) fs::remove(dir / r.file);
        else testkit::write_file(dir / r.file, r.content);
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& d) {
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        script.answer(ui::IDOK);
        structure->commands().run(ID_START_ANALYSIS);
        ASSERT_TRUE(ui_test::pump_until([this] { return idle(); }, 60000));
        ASSERT_EQ(script.messages().size(), 1u);
        const std::string shown = script.messages()[0];
        EXPECT_NE(shown.find(std::string(r.text).substr(2)), std::string::npos) << shown;
        EXPECT_EQ(shown.find("動的解析"), std::string::npos) << shown;
        EXPECT_NE(shown.find((dir / r.file).string()), std::string::npos) << shown;
        EXPECT_NE(shown.find(r.why), std::string::npos) << shown;
        EXPECT_FALSE(fs::exists(dir / "disp_s.out"));
        testkit::write_file(dir / "scontl.dat", good_scontl);
        testkit::write_file(dir / "soutcl.dat", good_soutcl);
    }
}

// A structure file cut short stops the start with the program's own text
// first, then the file, the record where the cut falls and what should
// stand there, in the words Statrun prints; the run writes nothing.
TEST_F(StatsolveProgram, ACutStructureFileIsNamedWithTheRecordWhereItEnds)
{
    struct Row {
        int lines;         // whole lines kept
        const char* why;   // after "<path>, record "
    };
    // The example's file: a title count, one title, the counts line
    // (6 nodes, 3 elements, 6 members, 2 restrained nodes), then the nodes.
    const Row rows[] = {
        {2, "3: the file ends where the counts line (nodes, elements, members, restrained nodes, local axes, "
            "rotated members) should stand"},
        {5, "6: the file ends where node entry 3 of the 6 the counts line announces should stand"},
        {10, "11: the file ends where restrained node entry 2 of the 2 the counts line announces should stand"},
        {11, "12: the file ends where element entry 1 of the 3 the counts line announces should stand"},
    };
    const std::string good = testkit::read_file(dir / "struct.dat");
    StatsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lines);
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& d) {
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        script.answer(ui::IDOK);
        const std::vector<std::string> lines = start_on_cut_structure(structure, good, r.lines, script, 1);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "エラー： タイトル及び制御データにエラー、矛盾がある。");
        EXPECT_EQ(lines[2], (dir / "struct.dat").string() + ", record " + r.why);
        // The log has the same line.
        EXPECT_NE(testkit::read_file(dir / "SOUTPUT").find(lines[2]), std::string::npos);
        EXPECT_FALSE(fs::exists(dir / "disp_s.out"));
    }
    testkit::write_file(dir / "struct.dat", good);
}

// The example pinned column for its linear-buckling run (AnalysisType 5),
// which the program runs as an eigenvalue-only analysis.
struct StatsolveBuckling : StatsolveProgram {
    fs::path copy_case() override { return example_copy(fs::path(VARDO_EXAMPLES) / "buckling", "buckling.ctl", 5); }
};

// The buckling run refuses a cut structure file as the static run does:
// the program's own text of the code, then the file, the record where the
// cut falls and what should stand there; the run writes no modes.
TEST_F(StatsolveBuckling, ACutStructureFileIsNamedWithTheRecordWhereItEnds)
{
    struct Row {
        int lines;         // whole lines kept
        const char* why;   // after "<path>, record "
    };
    // The column's file: a title count, one title, the counts line (9
    // nodes, 1 element, 8 members, 2 restrained nodes), then the nodes.
    const Row rows[] = {
        {2, "3: the file ends where the counts line (nodes, elements, members, restrained nodes, local axes, "
            "rotated members) should stand"},
        {5, "6: the file ends where node entry 3 of the 9 the counts line announces should stand"},
        {13, "14: the file ends where restrained node entry 2 of the 2 the counts line announces should stand"},
        {14, "15: the file ends where element entry 1 of the 1 the counts line announces should stand"},
    };
    const std::string good = testkit::read_file(dir / "struct.dat");
    StatsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lines);
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);   // the start notice
        script.answer(ui::IDOK);
        const std::vector<std::string> lines = start_on_cut_structure(structure, good, r.lines, script, 2);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "エラー：構造データファイルが存在しないか、読み込めない。");
        EXPECT_EQ(lines[2], (dir / "struct.dat").string() + ", record " + r.why);
        // The log has the same line.
        EXPECT_NE(testkit::read_file(dir / "SEOUTPUT").find(lines[2]), std::string::npos);
        EXPECT_FALSE(fs::exists(dir / "mode_s.out"));
    }
    testkit::write_file(dir / "struct.dat", good);
}

// A case control file's text with the date-time stamp of each record
// (columns 67 to 86 of a record that holds one) blanked.
std::string without_stamps(const std::string& text)
{
    std::string out;
    for (std::string line : testkit::lines_of(text)) {
        if (line.size() >= 86) line.replace(66, 20, 20, ' ');
        out += line + "\n";
    }
    return out;
}

// Help > About through the frame's own routing: the about box, dialog 100.
TEST_F(StatsolveProgram, AboutOpensTheAboutBox)
{
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("バージョン情報", "About Statsolve"));
}

// A run that stops before its loading ends says what stopped it: loads a
// hundred times the example's pass the 20 cm bound of soutcl in the first
// steps (the steps done are stamped); a first load increment of 1e16, set
// once the preliminary calculation has built the model, leaves the first
// step's iteration no solution (nothing written, no stamp).
TEST_F(StatsolveProgram, ARunStoppedBeforeItsLoadingEndsSaysWhatStoppedIt)
{
    struct Row {
        const char* what;
        bool bound;   // the loads raised; else the increment once the model is built
        const char* text;
        bool written;
    };
    const Row rows[] = {
        {"the displacement bound", true, "The static analysis stopped: the largest displacement passed its bound.",
         true},
        {"a diverged step", false,
         "An error occurred: the analysis ends.\nエラー：荷重ステップの反復が発散した。解析を中止しました。", false},
    };
    StatsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    const std::string loads = testkit::read_file(dir / "sload1.dat");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.bound) testkit::replace_in(dir / "sload1.dat", "5 10.0 ", "5 1000.0 ");
        fs::remove(dir / "disp_s.out");
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 233);
            d.set_text(1001, "1");
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        // Dialog 232 comes once the preliminary calculation has built the model.
        script.answer_dialog([&r](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 232);
            if (!r.bound) statsolve::Static_load.stage(1).amp_load_static(1) = 1.0e16;
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        script.answer(ui::IDOK);
        structure->commands().run(ID_START_ANALYSIS);
        ASSERT_TRUE(ui_test::pump_until([this] { return idle(); }, 60000));
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0], r.text);
        EXPECT_EQ(fs::exists(dir / "disp_s.out"), r.written);
        testkit::write_file(dir / "sload1.dat", loads);
    }
}

// The user's round: a structure window and a load-displacement graph of
// the pushed roof node, the start with four threads, the chunks on the
// worker with the windows following each, the end; the result files and
// the case control file equal those of the console run of the same case.
TEST_F(StatsolveProgram, PushoverRunsToItsEndAsTheConsoleRunDoes)
{
    ui::ScriptedAsker script;
    StatsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    EXPECT_EQ(structure->title(), "  Structure Window");
    StatsolveView* graph = new_view();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1005, "5");
        d.press(1006);   // X: the roof is pushed along X
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    graph->commands().run(ID_LOAD_DISPLACEMENT_WINDOW);
    ASSERT_GT(graph->slot(), 0);
    EXPECT_EQ(graph->title(), "  Relationship of Load and Displacement");

    answer_start(script, "4");
    script.answer(ui::IDOK);   // "The static analysis ended normally."
    structure->commands().run(ID_START_ANALYSIS);
    ASSERT_TRUE(ui_test::pump_until([this] { return idle(); }, 120000));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "The static analysis ended normally.");
    EXPECT_EQ(program->run.THREAD_COUNT, 4);
    EXPECT_EQ(program->run.DRAWN_STEP, 80);   // 20 load steps, 60 displacement steps

    // The frame closes: the case registry is written back.
    EXPECT_TRUE(program->may_close());
    program->save_registry();

    // The console run of a second copy.
    const fs::path reference = pushover_copy();
    const statsolve::ConsoleRunResult r = statsolve::RUN_STATIC_CASE(4);
    ASSERT_EQ(r.code, 0);
    frame.reset();
    program.reset();
    std::vector<std::string> compared;
    for (const auto& f : fs::directory_iterator(reference)) {
        const std::string name = f.path().filename().string();
        if (name.ends_with(".out") || name == "pushover.ctl") {
            SCOPED_TRACE(name);
            compared.push_back(name);
            ASSERT_TRUE(fs::exists(dir / name));
            std::string mine = testkit::read_file(dir / name), theirs = testkit::read_file(f.path());
            // Each run stamps what it wrote with its own time: the case
            // control file's records compare with their stamps apart.
            if (name == "pushover.ctl") mine = without_stamps(mine), theirs = without_stamps(theirs);
            EXPECT_TRUE(mine == theirs);
        }
    }
    // The case control file, the load factors and the step records at least.
    EXPECT_GE(compared.size(), 4u);
    for (const char* name : {"pushover.ctl", "pd_s.out", "disp_s.out"})
        EXPECT_NE(std::find(compared.begin(), compared.end(), name), compared.end()) << name;
}

// The relative luminance of a pixel (sRGB), and the contrast of two.
double luminance(QRgb c)
{
    const auto lin = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// After the run the structure window shows the deformed frame of the last
// step with the presentation the window opens with: measured on the
// picture the user sees, its member lines stand out from the ground.
TEST_F(StatsolveProgram, DeformedFrameStandsOutFromTheGround)
{
    ui::ScriptedAsker script;
    StatsolveView* structure = new_view();
    structure->resize(600, 400);
    structure->commands().run(ID_STRUCTURE_WINDOW);
    answer_start(script, "2");
    script.answer(ui::IDOK);
    structure->commands().run(ID_START_ANALYSIS);
    ASSERT_TRUE(ui_test::pump_until([this] { return idle(); }, 120000));
    ASSERT_GT(program->run.DRAWN_STEP, 0);

    const QImage picture = structure->grab().toImage();
    ASSERT_GT(picture.width(), 100);
    ASSERT_GT(picture.height(), 100);
    const QRgb ground = picture.pixel(picture.width() - 2, picture.height() - 2);
    // The frame's pixels: all that differ from the ground below the
    // caption's line.
    int frame_pixels = 0, readable = 0;
    for (int y = 40; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if ((c & 0xffffff) == (ground & 0xffffff)) continue;
            ++frame_pixels;
            if (contrast(c, ground) >= 4.5) ++readable;
        }
    EXPECT_GT(frame_pixels, 100);
    EXPECT_GT(readable, frame_pixels * 9 / 10) << readable << " of " << frame_pixels;
}

// Dialog 145's redraw interval starts at 4 milliseconds; the Japanese form
// shows it disabled, the English one lets it change, and what is typed
// there is shown again the next time.
TEST_F(StatsolveProgram, MagnificationKeepsTheRedrawInterval)
{
    const ui::Language before = ui::language();
    ui::ScriptedAsker script;
    StatsolveView* v = new_view();
    v->commands().run(ID_STRUCTURE_WINDOW);
    struct Case { ui::Language language; bool enabled; };
    for (const Case c : {Case{ui::Language::japanese, false}, Case{ui::Language::english, true}}) {
        ui::set_language(c.language);
        std::string shown;
        bool enabled = !c.enabled;
        script.answer_dialog([&](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 145);
            shown = d.text(1048);
            enabled = d.enabled(1048);
            if (d.enabled(1048)) d.set_text(1048, "25");
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        v->commands().run(ID_MAGNIFICATION);
        EXPECT_EQ(shown, "4");
        EXPECT_EQ(enabled, c.enabled);
    }
    std::string again;
    script.answer_dialog([&](ui::Dialog& d) {
        again = d.text(1048);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    v->commands().run(ID_MAGNIFICATION);
    EXPECT_EQ(again, "25");
    ui::set_language(before);
}

// The structure page of the run's end, as the print command prints it to
// a PDF file: the page head with the case and the program, and the frame
// drawn whole (on paper the white pen is a grey of 110) across the middle
// of the page.
TEST_F(StatsolveProgram, PrintedStructurePageHasItsHeadAndTheFrameFillsItsBox)
{
    ui::ScriptedAsker script;
    StatsolveView* structure = new_view();
    structure->resize(600, 400);
    structure->commands().run(ID_STRUCTURE_WINDOW);
    answer_start(script, "2");
    script.answer(ui::IDOK);
    structure->commands().run(ID_START_ANALYSIS);
    ASSERT_TRUE(ui_test::pump_until([this] { return idle(); }, 120000));

    // Where the frame stands in the window's picture.
    const QImage shown = structure->grab().toImage();
    ASSERT_EQ(shown.width(), 600);
    ASSERT_EQ(shown.height(), 400);
    const QRgb ground = shown.pixel(599, 399);
    QRect screen;
    for (int y = 40; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xffffff) != (ground & 0xffffff)) screen |= QRect(x, y, 1, 1);
    ASSERT_FALSE(screen.isEmpty());

    ui::PrintableView doc(*structure);
    const std::string pdf = (dir / "page.pdf").string();
    ASSERT_EQ(ui::print_to_pdf(doc, pdf), 1);
    if (std::system("command -v pdftotext > /dev/null && command -v pdftoppm > /dev/null") != 0)
        GTEST_SKIP() << "pdftotext or pdftoppm is not installed";
    const std::string txt = (dir / "page.txt").string();
    ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + txt + "'").c_str()), 0);
    const std::string text = testkit::read_file(txt);
    EXPECT_NE(text.find("Static Analysis of 3-D Frame Structures"), std::string::npos) << text;
    std::string title = program->case_title();
    while (!title.empty() && title.back() == ' ') title.pop_back();
    ASSERT_FALSE(title.empty());
    EXPECT_NE(text.find(title), std::string::npos) << text;
    EXPECT_NE(text.find("Load No. :"), std::string::npos) << text;

    const std::string png = (dir / "page").string();
    ASSERT_EQ(std::system(("pdftoppm -r 60 -aa no -aaVector no -png -singlefile '" + pdf + "' '" + png + "'").c_str()),
              0);
    QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    // The frame's pixels, their extent and how many pieces they make.
    const auto is_frame = [&page](int x, int y) {
        const QRgb c = page.pixel(x, y);
        return std::abs(qRed(c) - 110) < 20 && std::abs(qGreen(c) - 110) < 20 && std::abs(qBlue(c) - 110) < 20;
    };
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    std::vector<char> seen(std::size_t(page.width() * page.height()), 0);
    int pieces = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (!is_frame(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            if (seen[std::size_t(y * page.width() + x)]) continue;
            ++pieces;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[std::size_t(y * page.width() + x)] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int qx = px + dx, qy = py + dy;
                        if (qx < 0 || qy < 0 || qx >= page.width() || qy >= page.height()) continue;
                        char& s = seen[std::size_t(qy * page.width() + qx)];
                        if (s || !is_frame(qx, qy)) continue;
                        s = 1;
                        stack.push_back({qx, qy});
                    }
            }
        }
    ASSERT_GE(right, 0) << "no frame on the page";
    EXPECT_EQ(pieces, 1) << "the frame is drawn in pieces";
    // The picture's box: the black outline nearest the frame on each side.
    const auto black = [&page](int x, int y) {
        const QRgb c = page.pixel(x, y);
        return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
    };
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    int box_left = left, box_right = right, box_top = top, box_bottom = bottom;
    while (box_left > 0 && !black(box_left, cy)) --box_left;
    while (box_right < page.width() - 1 && !black(box_right, cy)) ++box_right;
    while (box_top > 0 && !black(cx, box_top)) --box_top;
    while (box_bottom < page.height() - 1 && !black(cx, box_bottom)) ++box_bottom;
    const double w = page.width(), h = page.height();
    // The box spans the page's body and stands in its middle.
    EXPECT_GT(box_right - box_left, 0.75 * w) << box_left << " " << box_right << " on " << w;
    EXPECT_NEAR(0.5 * (box_top + box_bottom) / h, 0.5, 0.05) << box_top << " " << box_bottom << " on " << h;
    // In it the frame stands where it stands in the window: the picture is
    // the window's, fitted to the box with one scale.
    const double bw = box_right - box_left, bh = box_bottom - box_top;
    EXPECT_NEAR(bw / bh, 600.0 / 400.0, 0.03);
    EXPECT_NEAR((left - box_left) / bw, screen.left() / 600.0, 0.02);
    EXPECT_NEAR((right - box_left) / bw, (screen.right() + 1) / 600.0, 0.02);
    EXPECT_NEAR((top - box_top) / bh, screen.top() / 400.0, 0.02);
    EXPECT_NEAR((bottom - box_top) / bh, (screen.bottom() + 1) / 400.0, 0.02);
}

// Commands 32789 and 32793 work only between the structure window's first
// opening and the first chunk, and only on a node of the model's six.
TEST_F(StatsolveProgram, GraphCommandsNeedAStructureWindowAndANodeOfTheModel)
{
    ui::ScriptedAsker script;
    StatsolveView* v = new_view();
    script.answer(ui::IDOK);
    v->commands().run(ID_NODE_DISPLACEMENT_WAVE);
    ASSERT_EQ(script.shown().size(), 1u);
    // The refusal says to open a structure window first.
    EXPECT_EQ(script.shown()[0].text,
              std::string("Sorry! Now system cannot excute this option. \n") +
                  ui::pick("グラフは解析画面の変位から描きます。先に「解析画面」を開いてください。",
                           "The graph is drawn from the displacements a Structure Window shows: open a Structure "
                           "Window first."));
    EXPECT_EQ(script.shown()[0].caption, "VARDO");

    new_view()->commands().run(ID_STRUCTURE_WINDOW);
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1005, "7");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    v->commands().run(ID_NODE_DISPLACEMENT_WAVE);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "Error! Input node data error. \nnode 7: the structure file struct.dat holds "
                                    "nodes 1 to 6; a node from 1 to 6 was expected");
    EXPECT_EQ(v->slot(), 0);

    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        // It opens on the node the run pushes (node 5, in X), not node 1.
        EXPECT_EQ(d.text(1005), "5");
        EXPECT_EQ(d.checked(1006), 1);
        EXPECT_EQ(d.checked(1007), 0);
        d.set_text(1005, "5");
        d.press(1001);   // Y
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    v->commands().run(ID_NODE_DISPLACEMENT_WAVE);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_GT(v->slot(), 0);
    EXPECT_EQ(program->registry.kind(v->slot()), appkit::KIND_GRAPH);
    EXPECT_EQ(v->title(), "  Node Displacement for Load Steps");

    // A right click on a graph opens the window menu whatever keys are held.
    script.answer_popup(0);
    v->on_mouse({ui::MouseEvent::right_down, 20, 20, ui::MK_SHIFT});
    ASSERT_EQ(script.popups().size(), 1u);
    std::vector<int> offered;
    for (const ui::PopupItem& item : script.popups()[0])
        if (item.kind == ui::MenuKind::item) offered.push_back(item.id);
    EXPECT_EQ(offered, (std::vector<int>{ID_WINDOW_PROPERTIES, ID_STRUCTURE_WINDOW, ID_LOAD_DISPLACEMENT_WINDOW,
                                         ID_NODE_DISPLACEMENT_WAVE, ID_CONTROL_PANEL}));
}

// A stop lets the running chunk complete and is reported after it; while
// stopped no window closes; the resume dialog proposes the step reached
// and refuses it as an eigenvalue step; resumed, the run goes to its end.
TEST_F(StatsolveProgram, StopResumeAndTheClosingGuard)
{
    ui::ScriptedAsker script;
    StatsolveView* v = new_view();
    v->commands().run(ID_STRUCTURE_WINDOW);
    answer_start(script, "2");
    v->commands().run(ID_START_ANALYSIS);
    v->commands().run(ID_STOP_ANALYSIS);
    EXPECT_EQ(program->run.ANALYSIS_STATE, STATE_STOPPED);
    script.answer(ui::IDOK);   // the refusal to close
    EXPECT_FALSE(v->can_close());
    script.answer(ui::IDOK);   // "The analysis is stopped."
    ASSERT_TRUE(ui_test::pump_until([this] { return !program->driver->busy() && program->run.DRAWN_STEP > 0; }));
    ASSERT_TRUE(ui_test::pump_until([&script] { return script.messages().size() == 2; }));
    EXPECT_EQ(script.messages()[0], appkit::close_refusal_text());
    EXPECT_EQ(script.messages()[1], "The analysis is stopped.");
    const int reached = program->run.DRAWN_STEP;
    EXPECT_EQ(reached, 10);   // one chunk of the output interval
    EXPECT_EQ(program->run.EIGEN_REQUEST_STEP, reached);

    script.clear();
    script.answer_dialog([reached](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 234);
        EXPECT_EQ(d.text(1001), std::to_string(reached));
        d.press(1002);          // an eigenvalue run at the step reached: refused
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.press(1002);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);   // "解析中断ステップが不適切です"
    script.answer(ui::IDOK);   // "The static analysis ended normally."
    v->commands().run(ID_RESUME_ANALYSIS);
    ASSERT_TRUE(ui_test::pump_until([this] { return idle(); }, 120000));
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], "解析中断ステップが不適切です");
    EXPECT_EQ(script.messages()[1], "The static analysis ended normally.");
    EXPECT_EQ(program->run.DRAWN_STEP, 80);
    EXPECT_TRUE(v->can_close());
}

// Command 32791 makes one panel and shows it again after OK or Cancel hid
// it; its data set reaches the run.
TEST_F(StatsolveProgram, OneControlPanelOverTheRun)
{
    ui::ScriptedAsker script;
    StatsolveView* v = new_view();
    v->commands().run(ID_CONTROL_PANEL);
    ControlPanel* panel = program->panel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(program->run.PANEL_OPEN, 1);
    EXPECT_EQ(panel->text(1008), "80");
    EXPECT_EQ(panel->text(1014), "10");
    EXPECT_FALSE(panel->enabled(1014));   // the drawing interval is shown, not typed
    // A tool window over the frame: clicking the frame leaves it above.
    // The program owns it, so the frame's end does not delete it.
    EXPECT_EQ(panel->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    ASSERT_NE(panel->windowHandle(), nullptr);
    ASSERT_NE(frame->windowHandle(), nullptr);
    EXPECT_EQ(panel->windowHandle()->transientParent(), frame->windowHandle());
    EXPECT_EQ(panel->parentWidget(), nullptr);
    panel->press(ui::IDCANCEL);
    EXPECT_FALSE(panel->isVisible());
    v->commands().run(ID_CONTROL_PANEL);
    EXPECT_EQ(program->panel.get(), panel);
    EXPECT_TRUE(panel->isVisible());
    panel->press(1006);   // geometrically non-linear elasto-plastic
    panel->press(ui::IDOK);
    EXPECT_EQ(program->run.AnalysisType, 4);
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
