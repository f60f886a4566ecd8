// Casehub's own wiring on a copy of the example case: the view of the
// program with its command table, every question answered by the scripted
// asker, the files on disk checked afterwards.
#include "casehub/app/ui/casehub_view.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "casehub/app/logic/shell_tables.h"
#include "casehub/app/ui/new_case_dialog.h"
#include "casehub/app/ui/rename_dialog.h"
#include "casehub/control_data.h"
#include "casehub/launcher.h"
#include "casehub/registry.h"
#include "casehub/session.h"
#include "casehub/wave_registration.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/ui_test_app.h"

#include <sys/resource.h>

using namespace casehub::app;
namespace fs = std::filesystem;

namespace {

constexpr int PERSCL = 17;
constexpr int DCALCL_COMMAND = 32791;        // dynamic calculation control data
constexpr int PRESENTATION_COMMAND = 32787;  // presentation control files
constexpr int DYNAMIC_FILES_COMMAND = 32785; // dynamic control files
constexpr int SECOND_STAGE_TIME = 1078;

// The record of `kind` in a case control file ("" when it has none).
std::string record_of(const fs::path& ctl, const std::string& kind)
{
    for (const std::string& line : testkit::lines_of(testkit::read_file(ctl)))
        if (line.size() >= 11 && line.compare(5, 6, kind) == 0) return line;
    return {};
}

// Column c (1-based) of a record, or '\0' past its end.
char column(const std::string& record, std::size_t c) { return record.size() >= c ? record[c - 1] : '\0'; }

struct CasehubProgram : testing::Test {
    // A fresh copy of the example and a fresh program on it.
    void start()
    {
        finish();
        dir = testkit::scratch();
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), dir / e.path().filename());
        ctl = dir / "frame3.ctl";
        ui::FrameSpec spec;
        spec.title = INITIAL_TITLE;
        spec.status_bar = false;
        frame = std::make_unique<ui::MainFrame>(spec);
        view = new ui::View;
        frame->set_view(view);
        hub = std::make_unique<CasehubView>(*frame);
        hub->route(view->commands());
    }
    void TearDown() override { finish(); }
    void finish()
    {
        if (hub) hub->release_held();
        hub.reset();
        frame.reset();
        casehub::reset_globals();
    }
    void open()
    {
        ui::ScriptedAsker quiet;
        ASSERT_TRUE(hub->open_case(ctl.string(), false));
        ASSERT_TRUE(quiet.shown().empty());
    }
    // The write flag of `kind` off in the case control file (column 66 "*").
    void protect(const std::string& kind)
    {
        std::string bytes = testkit::read_file(ctl);
        const std::size_t at = bytes.find("||" + kind);
        ASSERT_NE(at, std::string::npos);
        const std::size_t start = bytes.rfind('\n', at) + 1;
        bytes[start + 65] = '*';
        testkit::write_file(ctl, bytes);
    }

    fs::path dir, ctl;
    std::unique_ptr<ui::MainFrame> frame;
    ui::View* view = nullptr;
    std::unique_ptr<CasehubView> hub;
};

// An edit of a control-data file whose write flag is off goes through the
// rename prompt of the view: a new name writes the data under it and the
// case control file names it, writable; Cancel and a blank name write
// nothing.
TEST_F(CasehubProgram, ProtectedControlFileIsWrittenUnderTheNameTheUserGives)
{
    struct Case {
        const char* what;
        int button;               // of the rename dialog
        const char* new_name;
        const char* message;      // shown after the rename dialog, nullptr: none
        bool written;
    };
    const Case cases[] = {
        {"renamed", ui::IDOK, "dcalcl2.dat", nullptr, true},
        {"cancelled", ui::IDCANCEL, "dcalcl2.dat", nullptr, false},
        {"blank name", ui::IDOK, "", " Error!!. file name is blank.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        protect("dcalcl");
        open();
        const std::string before = testkit::read_file(dir / "dcalcl.dat");

        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.text(SECOND_STAGE_TIME), "4");
            d.set_text(SECOND_STAGE_TIME, "6");
            d.press(ui::IDOK);
            return 99;
        });
        script.answer_dialog([&](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), RENAME_DIALOG);
            EXPECT_EQ(d.text(RENAME_OLD), "dcalcl.dat");
            EXPECT_EQ(d.text(RENAME_NEW), "dcalcl.dat");
            d.set_text(RENAME_NEW, c.new_name);
            d.press(c.button);
            return c.button;
        });
        if (c.message) script.answer(ui::IDOK);
        view->commands().run(DCALCL_COMMAND);

        ASSERT_EQ(script.shown().size(), c.message ? 3u : 2u);
        EXPECT_EQ(script.shown()[1].text, ui::pick("ﾌｧｲﾙ名の変更", "Rename of file "));
        if (c.message) {
            EXPECT_EQ(script.shown()[2].text, c.message);
        }
        EXPECT_EQ(testkit::read_file(dir / "dcalcl.dat"), before);   // the protected file stays
        const std::string record = record_of(ctl, "dcalcl");
        if (c.written) {
            const std::string renamed = testkit::read_file(dir / "dcalcl2.dat");
            ASSERT_FALSE(renamed.empty());
            EXPECT_NE(renamed.find("0.600000E+01"), std::string::npos) << renamed;
            EXPECT_EQ(record.substr(13, 11), "dcalcl2.dat");
            EXPECT_EQ(column(record, 66), ' ');   // writable from now on
        } else {
            EXPECT_FALSE(fs::exists(dir / "dcalcl2.dat"));
            EXPECT_EQ(record.substr(13, 11), "dcalcl.dat ");
            EXPECT_EQ(column(record, 66), '*');
        }
    }
}

// A name typed into the row of a kind that has no record in the case
// control file is refused with a message and shown again, never dropped;
// a case of the full layout takes it.
TEST_F(CasehubProgram, NameWithoutARecordIsRefusedNotDropped)
{
    start();
    // A case control file of the title and the struct record only.
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(ctl));
    testkit::write_file(ctl, "       2\n" + lines[1] + "\n" + record_of(ctl, "struct") + "\n");
    open();
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1066, "perscl.dat");   // the perscl row's name
        d.press(ui::IDOK);
        return 99;
    });
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1066), "perscl.dat");   // what was typed is still there
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    view->commands().run(PRESENTATION_COMMAND);
    ASSERT_EQ(script.shown().size(), 3u);
    EXPECT_EQ(script.shown()[1].text, no_record_message(PERSCL, "perscl.dat"));
    EXPECT_EQ(script.shown()[1].text,
              " Sorry! The case control file has no line for the file kind \"perscl\".\n"
              "The file name \"perscl.dat\" can not be kept.");
    EXPECT_EQ(testkit::lines_of(testkit::read_file(ctl)).size(), 3u);
}

// A case control file that is not whole is refused at the open with the
// case reader's message, and nothing is written to it: no hold mark, no
// count of its own. A record after the counted ones (one written twice)
// would be dropped by a rewrite; a file cut after 54 of its 100 records
// has lost its ground motion (xeathf, record 57), and rewritten under the
// count 54 it would run without it.
TEST_F(CasehubProgram, CaseFileNotWholeIsRefusedAtTheOpen)
{
    struct Case {
        const char* what;
        int kept;      // records kept after the count line
        bool repeat;   // the last record written twice after them
        const char* says;
    };
    const Case cases[] = {
        {"a record after the counted ones", 100, true, ": the count line says 100 records, the file holds 1 more after them"},
        {"cut after 54 records", 54, false,
         ": the count line says 100 records, the file holds 54: records 55 to 100 are missing"},
        {"its last record lost", 99, false,
         ": the count line says 100 records, the file holds 99: record 100 is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(ctl));
        ASSERT_EQ(lines.size(), 101u);
        std::string bytes;
        for (int i = 0; i <= c.kept; ++i) bytes += lines[std::size_t(i)] + "\n";
        if (c.repeat) bytes += lines.back() + "\n";
        testkit::write_file(ctl, bytes);
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);
        EXPECT_FALSE(hub->open_case(ctl.string()));
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].text, ctl.string() + c.says);
        EXPECT_EQ(testkit::read_file(ctl), bytes);
    }
}

// A program killed while it replaced the case control file or a file of
// the case (a save of the model) left its hidden replacement beside it;
// the next open of the case removes those of the case's own files, by
// their exact name, and nothing else.
TEST_F(CasehubProgram, StaleReplacementsOfTheCaseGoAtTheOpen)
{
    start();
    const char* stale[] = {".frame3.ctl.0123456789ab", ".struct.dat.a1b2c3d4e5f6", ".groundx.wav.00000000ffff"};
    const char* kept[] = {
        ".notes.txt.0123456789ab",     // no file of the case
        ".frame3.ctl.0123456789AB",    // not the hex digits a replacement takes
        ".struct.dat.0123456789",      // too short
        "struct.dat.0123456789ab",     // not hidden
        ".struct.dat.0123456789abc",   // too long
    };
    for (const char* name : stale) testkit::write_file(dir / name, "left by a killed write\n");
    for (const char* name : kept) testkit::write_file(dir / name, "someone else's\n");
    open();
    for (const char* name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const char* name : kept) EXPECT_EQ(testkit::read_file(dir / name), "someone else's\n") << name;
}

// The example carries a record for every kind, a perscl file among them,
// and a write of Casehub dates its record with nothing left over from the
// description before.
TEST_F(CasehubProgram, ExampleTakesEveryKindAndDatesAWriteCleanly)
{
    start();
    // The records of a new case, kind by kind, as Casehub writes them.
    const std::string fresh = (testkit::scratch() / "new.ctl").string();
    std::string title;
    std::vector<int> flags(100);
    int mode = -1;
    casehub::CTL_REGISTRY_LOAD(mode, fresh, static_cast<int>(fresh.size()), title, flags, 100);
    ASSERT_EQ(mode, casehub::REGISTRY_NEW_TABLE);
    const std::vector<std::string> made = testkit::lines_of(testkit::read_file(fresh));
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(ctl));
    ASSERT_EQ(lines.size(), made.size());
    EXPECT_EQ(lines[0], made[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(lines[i].substr(0, 11), made[i].substr(0, 3) == "||T" ? made[i].substr(0, 11)
                                                                          : lines[i].substr(0, 5) + made[i].substr(5, 6));
        EXPECT_EQ(lines[i].size(), 120u);
        EXPECT_EQ(lines[i].substr(84, 2), "  ");   // a stamp's two blanks
    }
    EXPECT_EQ(record_of(ctl, "perscl").substr(13, 10), "perscl.dat");
    ASSERT_TRUE(fs::exists(dir / "perscl.dat"));

    open();
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(SECOND_STAGE_TIME, "6");
        d.press(ui::IDOK);
        return 99;
    });
    view->commands().run(DCALCL_COMMAND);   // writable: no rename prompt
    ASSERT_EQ(script.shown().size(), 1u);

    std::string date;
    script.answer_dialog([&](ui::Dialog& d) {
        date = d.text(1062);   // the dcalcl row's date
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    view->commands().run(DYNAMIC_FILES_COMMAND);
    EXPECT_TRUE(std::regex_match(date, std::regex("[0-9]{8} /[0-9]{2}:[0-9]{2}:[0-9]{2}  "))) << '"' << date << '"';
}

// A wave registered by another program (Quakegen's registration) while
// Casehub's dialog that shows the case's waves is open and OK'd as it was
// shown: the case keeps the registered wave.
TEST_F(CasehubProgram, AWaveRegisteredWhileADialogIsOpenStays)
{
    struct Case {
        const char* what;
        int command;
    };
    const Case cases[] = {{"dynamic control files", DYNAMIC_FILES_COMMAND},
                          {"calculation control data", DCALCL_COMMAND}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        open();
        ui::ScriptedAsker script;
        script.answer_dialog([&](ui::Dialog& d) {
            const casehub::WaveRegistration r =
                casehub::register_wave(ctl.string(), casehub::WAVE_KIND_Y, (dir / "wave_y.dat").string());
            EXPECT_TRUE(r.result) << r.result.message;
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        view->commands().run(c.command);
        EXPECT_EQ(script.messages(), std::vector<std::string>{});
        const std::string y = record_of(ctl, "yeathf");
        EXPECT_EQ(y.substr(0, 24), "|| ||yeathf||wave_y.dat ") << y;
    }
}

// A wave named in Casehub's own calculation control data, on a plane frame
// (its information file says the X-Z plane) whose data say a
// three-dimensional analysis: the run follows the wave as it follows one
// Quakegen registers, its second stage as long as the wave (2048 samples
// of 0.02 s: 40.96 s) and the analysis in the model's plane, and a box
// says so; a stage the user typed in the same dialog stands, and a box
// says so when the wave outlasts it.
TEST_F(CasehubProgram, AWaveNamedInTheCalculationDataSetsTheStageAndThePlane)
{
    struct Case {
        const char* what;
        const char* typed_stage;   // typed in the dialog; nullptr left as shown
        float stage;
        const char* note_ja;
        const char* note_en;
    };
    const Case cases[] = {
        {"left as shown", nullptr, 40.96f,
         "第２段階の解析時間を地震波の長さ 40.96 秒としました。\n平面フレームのモデルのため、解析種別を２次元解析（X-Z平面）としました。",
         "The second stage now lasts 40.96 s, the length of the wave.\nThe model is a plane frame, so the analysis "
         "type is now \"2 dimentions x - z plan\"."},
        {"a shorter stage typed", "5", 5.0f,
         "平面フレームのモデルのため、解析種別を２次元解析（X-Z平面）としました。\n"
         "第２段階の解析時間は入力された 5 秒のままです。地震波の長さ 40.96 秒より短いため、地震波の 5 秒より後は解析されません。",
         "The model is a plane frame, so the analysis type is now \"2 dimentions x - z plan\".\n"
         "The second stage stays at the 5 s typed, shorter than the wave's 40.96 s: the wave after 5 s is not analysed."},
        {"a longer stage typed", "60", 60.0f, "平面フレームのモデルのため、解析種別を２次元解析（X-Z平面）としました。",
         "The model is a plane frame, so the analysis type is now \"2 dimentions x - z plan\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        std::string bytes = testkit::read_file(ctl);
        const std::size_t info = bytes.find("||info  ");
        ASSERT_NE(info, std::string::npos);
        bytes[info - 1] = ' ';   // the information file read
        testkit::write_file(ctl, bytes);
        testkit::write_file(dir / "info.dat", "2 2 1 2 0 0 3 1 0\n");   // grid lines in X only: the X-Z plane
        std::string wave = "Registered wave\n2048 0.020\n";
        for (int k = 0; k < 2048; ++k) wave += (k % 8 == 7) ? "     0.000\n" : "     0.000";
        testkit::write_file(dir / "quake.dat", wave);
        open();
        ui::ScriptedAsker script;
        script.answer_dialog([&](ui::Dialog& d) {
            EXPECT_EQ(d.checked(1288), 1) << "shown as a three-dimensional analysis";
            d.set_check(1087, 1);   // the Y wave read
            d.set_text(1090, "quake.dat");
            if (c.typed_stage) d.set_text(SECOND_STAGE_TIME, c.typed_stage);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
        script.answer(ui::IDOK);   // what the run follows
        view->commands().run(DCALCL_COMMAND);
        EXPECT_EQ(script.messages(),
                  std::vector<std::string>{ui::language() == ui::Language::japanese ? c.note_ja : c.note_en});
        std::array<std::int32_t, 8> I{};
        std::array<float, 13> R{};
        ASSERT_TRUE(casehub::read_control_data((dir / "dcalcl.dat").string(), I, R).result);
        EXPECT_EQ(I[2], 1);   // the Y wave's input
        EXPECT_EQ(I[7], 1);   // the X-Z plane
        EXPECT_FLOAT_EQ(R[1], c.stage);
        EXPECT_EQ(record_of(ctl, "yeathf").substr(0, 22), "|| ||yeathf||quake.dat");
    }
}

}  // namespace

namespace {

// The frame dynamic data sequence on the example: its silent perscl step
// finds the file, so the first thing shown is the first step's dialog, and
// "OK" there ends the sequence with every file written back unasked.
TEST_F(CasehubProgram, DynamicDataSequenceOpensOnItsFirstDialog)
{
    start();
    open();
    const std::string perscl = testkit::read_file(dir / "perscl.dat");
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1290);   // "OK"
        return 99;
    });
    view->commands().run(ID_FRAME_DYNAMIC_SEQUENCE);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].kind, ui::ScriptedAsker::Kind::dialog);
    EXPECT_EQ(testkit::read_file(dir / "perscl.dat"), perscl);   // the same values written back
}

}  // namespace

namespace {

// Help > About through the program's own command table: the about box,
// dialog 100.
TEST_F(CasehubProgram, AboutOpensTheAboutBox)
{
    start();
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("VARDO について", "About VARDO"));
}

}  // namespace

// The open command through the view: its dialog starts at the case
// remembered from an earlier run, then at the case open now; the case it
// takes goes to the program's hook (which makes its folder the current
// one and keeps it for the next run) and its box tells what the case holds.
TEST_F(CasehubProgram, OpenStartsWhereTheCaseIsAndTellsWhatItHolds)
{
    start();
    std::vector<std::string> taken;
    hub->set_case_taken([&taken](const std::string& path) { taken.push_back(path); });
    hub->set_remembered_case("/elsewhere/old.ctl");
    {
        ui::ScriptedAsker script;
        script.answer_file(ctl.string());
        script.answer(ui::IDOK);
        view->commands().run(ui::ID_FILE_OPEN);
        ASSERT_EQ(script.file_requests().size(), 1u);
        EXPECT_EQ(script.file_requests()[0].folder, "/elsewhere");
        EXPECT_EQ(script.file_requests()[0].name, "old.ctl");
        ASSERT_EQ(script.messages().size(), 1u);
        const std::vector<std::string> lines = testkit::lines_of(script.messages()[0]);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], ctl.string());
        EXPECT_EQ(lines[2].rfind(ui::pick("構造データ：struct.dat", "Structure data: struct.dat"), 0), 0u) << lines[2];
    }
    EXPECT_EQ(taken, std::vector<std::string>{ctl.string()});
    {
        ui::ScriptedAsker script;
        script.answer_file(std::nullopt);
        view->commands().run(ui::ID_FILE_OPEN);
        ASSERT_EQ(script.file_requests().size(), 1u);
        EXPECT_EQ(script.file_requests()[0].folder, dir.string());
        EXPECT_EQ(script.file_requests()[0].name, "frame3.ctl");
    }
    EXPECT_EQ(taken.size(), 1u);
}

// The hold mark of a Casehub that crashed on the case: the open command
// asks, in a Yes/No box, whether to clear it; Yes opens the case.
TEST_F(CasehubProgram, AHoldMarkThatNothingKeepsIsClearedOnYes)
{
    start();
    std::string bytes = testkit::read_file(ctl);
    const std::size_t at = bytes.find("||S_Cont");
    ASSERT_NE(at, std::string::npos);
    bytes[at - 1] = '*';   // column 3 of the record
    testkit::write_file(ctl, bytes);
    ui::ScriptedAsker script;
    script.answer_file(ctl.string());
    script.answer(ui::IDYES);
    script.answer(ui::IDOK);   // what the case holds
    view->commands().run(ui::ID_FILE_OPEN);
    ASSERT_EQ(script.shown().size(), 3u);
    EXPECT_EQ(script.shown()[1].text, stale_mark_question(ctl.string(), ui::language() == ui::Language::japanese));
    EXPECT_EQ(script.shown()[1].flags & 0xF, unsigned(ui::MB_YESNO));
    EXPECT_EQ(hub->view().ctl_path, ctl.string());
    EXPECT_EQ(column(record_of(ctl, "S_Cont"), 3), '*');
}

// The frame closed where the case control file cannot be written (a disk
// as full as a file limit of 64 bytes makes it): the box names the file and
// why, the in-use mark stays in the file, and the next open asks to clear
// it, as the box says.
TEST_F(CasehubProgram, AClosedCaseWhoseMarkCannotBeClearedSaysSo)
{
    start();
    open();
    ASSERT_EQ(column(record_of(ctl, "S_Cont"), 3), '*');   // the in-use mark
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    frame->close();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    const bool japanese = ui::language() == ui::Language::japanese;
    ASSERT_EQ(script.messages().size(), 1u);
    const std::string said = script.messages()[0];
    const std::string head = japanese ? "「" + ctl.string() + "」の使用中の印を消せませんでした。\n"
                                      : "The in-use mark of \"" + ctl.string() + "\" could not be cleared:\n";
    EXPECT_EQ(said.rfind(head, 0), 0u) << said;
    EXPECT_NE(said.find(std::strerror(EFBIG)), std::string::npos) << said;
    EXPECT_EQ(said, mark_not_cleared_message(ctl.string(), said.substr(head.size(), said.rfind('\n') - head.size()),
                                             japanese));
    EXPECT_EQ(column(record_of(ctl, "S_Cont"), 3), '*');
    EXPECT_FALSE(hub->view().ctl_path.empty());

    // A new Casehub on the case as it was left: the question the box
    // announced.
    const std::string left = testkit::read_file(ctl);
    start();
    testkit::write_file(ctl, left);
    ui::ScriptedAsker again;
    again.answer_file(ctl.string());
    again.answer(ui::IDYES);
    again.answer(ui::IDOK);   // what the case holds
    view->commands().run(ui::ID_FILE_OPEN);
    ASSERT_GE(again.shown().size(), 2u);
    EXPECT_EQ(again.shown()[1].text, stale_mark_question(ctl.string(), japanese));
}

// "表示 > 固有値解析の結果" where no program can show the log: the desktop's
// opener ends with its status 3, and the box says so.
TEST_F(CasehubProgram, AListThatNoViewerShowsIsReported)
{
    start();
    open();
    testkit::write_file(dir / "EOUTPUT", "log\n");
    const fs::path bin = testkit::scratch();
    testkit::write_file(bin / "xdg-open", "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    testkit::EnvGuard env{"PATH"};
    testkit::EnvGuard::set("PATH", bin.string() + ":" + (path ? path : ""));
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    view->commands().run(32820);
    ASSERT_TRUE(ui_test::pump_until([&script] { return !script.messages().empty(); }, 10000));
    EXPECT_EQ(script.messages()[0],
              viewer_failure_text((dir / "EOUTPUT").string(), 3, ui::language() == ui::Language::japanese));
}

// The boxes of a held case, of the start-mark rebuild and of the copy speak
// the build's language: a second Casehub's open of the case this one
// holds, the rebuild command's prompt and end, the copy's confirmation.
TEST_F(CasehubProgram, HeldRebuildAndCopyBoxesSpeakTheBuildsLanguage)
{
    const ui::Language before = ui::language();
    for (ui::Language language : {ui::Language::japanese, ui::Language::english}) {
        ui::set_language(language);
        const bool japanese = language == ui::Language::japanese;
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        start();
        open();
        {
            ui::ScriptedAsker script;
            script.answer(ui::IDOK);
            CasehubView second(*frame);
            EXPECT_FALSE(second.open_case(ctl.string(), false));
            ASSERT_EQ(script.messages().size(), 1u);
            EXPECT_EQ(script.messages()[0],
                      japanese ? "エラー「" + ctl.string() + "」は\n既に使用されています。他のコントロールファイルを指定してください"
                               : "Error: \"" + ctl.string() + "\"\nis in use already. Choose another control file.");
        }
        {
            ui::ScriptedAsker script;
            script.answer(ui::IDOK);
            script.answer_file(ctl.string());
            script.answer(ui::IDOK);
            view->commands().run(32902);
            ASSERT_EQ(script.messages().size(), 2u);
            EXPECT_EQ(script.messages()[0], japanese ? "起動再構築を行います。構築するコントロールファイルを入力してください"
                                                     : "The start marks of a case are rebuilt. Choose its control file.");
            EXPECT_EQ(script.messages()[1], japanese ? "起動再構築が成功しました。\n一旦、VARDOを終了した後、再度立ち上げてください"
                                                     : "The start marks were rebuilt.\nEnd VARDO once and start it again.");
        }
        open();
        {
            ui::ScriptedAsker script;
            script.answer_dialog([](ui::Dialog& d) {
                d.set_text(1190, "copy.ctl");
                d.press(ui::IDOK);
                return int(ui::IDOK);
            });
            script.answer(ui::IDCANCEL);   // the confirmation: no copy
            view->commands().run(32809);
            ASSERT_EQ(script.shown().size(), 2u);
            EXPECT_EQ(script.shown()[1].caption, japanese ? "確認ﾀﾞｲｱﾛｸﾞ" : "Are you OK?");
            EXPECT_EQ(script.shown()[1].text, (dir / "copy.ctl").string());
        }
        EXPECT_FALSE(fs::exists(dir / "copy.ctl"));
    }
    ui::set_language(before);
}

// The new-case command of a Casehub on no case yet: its file dialog starts
// in the current folder, not beside the case of an earlier run; its box
// asks the case's title and starts with the generation of the control
// files ticked; the title typed is the case's, and the nine editors run,
// each file written.
TEST_F(CasehubProgram, ANewCaseAsksItsTitleAndGeneratesItsControlFiles)
{
    start();
    const fs::path empty = testkit::scratch();
    const fs::path ctl_new = empty / "new.ctl";
    ui::ScriptedAsker script;
    script.answer_file(ctl_new.string());
    script.answer(ui::IDOK);   // the path
    int ticked = -1;
    std::string title_shown = "?";
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 183);
        ticked = d.checked(1352);
        title_shown = d.text(NEW_CASE_TITLE);
        d.set_text(NEW_CASE_TITLE, "Frame A");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    std::vector<int> editors;
    for (int k = 0; k < 9; ++k)
        script.answer_dialog([&](ui::Dialog& d) {
            editors.push_back(d.resource());
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
    for (int k = 0; k < 8; ++k) script.answer(ui::IDOK);   // each file is new
    hub->set_remembered_case((dir / "frame3.ctl").string());   // the case of an earlier run
    view->commands().run(ui::ID_FILE_NEW);
    ASSERT_FALSE(script.file_requests().empty());
    EXPECT_EQ(script.file_requests()[0].folder, fs::current_path().string()) << "no case is open in this run";
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(title_shown, "");
    EXPECT_EQ(editors, (std::vector<int>{157, 153, 151, 156, 131, 155, 154, 150, 158}));
    const std::string title = record_of(ctl_new, "      ").substr(0, 63);
    EXPECT_EQ(title, "||T||      ||Frame A" + std::string(43, ' ')) << title;
    for (const char* kind : {"scontl", "dcontl", "dcalcl", "damp  ", "deigen"}) {
        const std::string r = record_of(ctl_new, kind);
        ASSERT_FALSE(r.empty()) << kind;
        std::string name = r.substr(13, 50);
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_TRUE(fs::exists(empty / name)) << kind;
    }
}

// One builder at a time on a case: with Modelwork, Shearmodel or
// Planemodel started from the view's menus, the start of any builder is
// refused with the exclusion message and starts nothing; the builder's end
// clears the mark (as each one does when its frame closes), and the next
// builder starts.
TEST_F(CasehubProgram, ASecondBuilderOnTheCaseIsRefusedUntilTheFirstEnds)
{
    struct Builder { int command; const char* program; };
    const Builder builders[] = {{32860, "Modelwork"}, {32804, "Shearmodel"}, {32805, "Planemodel"}};
    testkit::EnvGuard env{"TMP"};
    for (const Builder& first : builders)
        for (const Builder& second : builders) {
            SCOPED_TRACE(testing::Message() << first.program << " then " << second.program);
            start();
            // The hand-off file each start writes goes to the test's own folder.
            testkit::EnvGuard::set("TMP", dir.string());
            open();
            std::vector<std::string> started;
            hub->set_starter([&started](const std::string& program, const std::vector<std::string>&) {
                started.push_back(program);
                return casehub::StartAttempt{true, ""};
            });
            ui::ScriptedAsker script;
            view->commands().run(first.command);
            EXPECT_EQ(started, std::vector<std::string>{first.program});
            EXPECT_EQ(column(record_of(ctl, "S_Cont"), 66), '*');
            script.answer(ui::IDOK);
            view->commands().run(second.command);
            EXPECT_EQ(started.size(), 1u);
            EXPECT_EQ(script.messages(), std::vector<std::string>{casehub::MSG_MODULE_EXCLUSION});
            ASSERT_TRUE(casehub::release_program_start(ctl.string(), first.program));
            EXPECT_EQ(column(record_of(ctl, "S_Cont"), 66), ' ');
            view->commands().run(second.command);
            EXPECT_EQ(started, (std::vector<std::string>{first.program, second.program}));
        }
}
