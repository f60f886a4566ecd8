// Open, copy and rebuild of case control files, with the lock marks of
// the "S_Cont" record at each step.
#include "casehub/app/logic/case_commands.h"

#include "casehub/checks.h"
#include "casehub/registry.h"
#include "../../../tests/test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "casehub/case_lock.h"

using namespace casehub;
using namespace casehub::app;
using namespace casehub_test;

namespace {

struct CaseCommands : CaseTest {
    TempDir dir;
    CaseView view;
    CaseSession session;
    std::vector<std::string> shown;
    Sink sink = [this](const std::string& t, const std::string&) { shown.push_back(t); };

    void SetUp() override
    {
        CaseTest::SetUp();
        session.view = &view;
        for (const char* name : {"a.ctl", "b.ctl"})
            write_file(dir.file(name), control_file({title_record(name), kind_record("disp_s", "disp_s.dat"),
                                                     kind_record("S_Cont", "S_Cont.ctl", ' ', ' ')}));
    }
    // The marks of a case control file: column 3 (held when '*') and
    // column 66 (a program started when '*').
    std::string marks(const std::string& name) const
    {
        for (const std::string& line : lines_of(read_file(dir.file(name))))
            if (line.size() > 65 && line.substr(5, 6) == "S_Cont") return {line[2], line[65]};
        return "none";
    }
};

}  // namespace

TEST_F(CaseCommands, OpenMarksTheCaseAndReleasesTheOneBefore)
{
    ASSERT_TRUE(open_case(session, dir.file("a.ctl"), sink));
    EXPECT_EQ(marks("a.ctl"), "* ");
    EXPECT_EQ(view.ctl_state, 1);
    EXPECT_EQ(session.title, "VARDO Ver.4.10 - a.ctl");
    EXPECT_EQ(session.case_folder, dir.folder());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(0, shown[0].find('\n')), dir.file("a.ctl"));

    // The case this Casehub holds is refused like any held case.
    EXPECT_FALSE(open_case(session, dir.file("a.ctl"), sink));
    EXPECT_EQ(shown.back(), "エラー「" + dir.file("a.ctl") + "」は\n既に使用されています。他のコントロールファイルを指定してください");
    EXPECT_EQ(view.ctl_path, dir.file("a.ctl"));

    ASSERT_TRUE(open_case(session, dir.file("b.ctl"), sink));
    EXPECT_EQ(marks("a.ctl"), "  ");
    EXPECT_EQ(marks("b.ctl"), "* ");
    release_held_case(session);
    EXPECT_EQ(marks("b.ctl"), "  ");
}

TEST_F(CaseCommands, CopyHoldsTheCopyAndReleasesTheSource)
{
    ASSERT_TRUE(open_case(session, dir.file("a.ctl"), sink));
    // A program was started on the source; the copy does not inherit it.
    int op = 2;
    std::string title;
    std::vector<int> flags(100);
    CTL_REGISTRY_OP(op, view.ctl_path, static_cast<int>(view.ctl_path.size()), title, flags, 100);
    ASSERT_EQ(marks("a.ctl"), "**");

    std::string confirmed;
    const bool copied = copy_case(session, {"c.ctl", "copy", ""},
                                  [&](const std::string& q) {
                                      confirmed = q;
                                      return true;
                                  },
                                  sink);
    ASSERT_TRUE(copied);
    EXPECT_EQ(confirmed, dir.file("c.ctl"));
    EXPECT_EQ(marks("c.ctl"), "* ");
    EXPECT_EQ(marks("a.ctl"), "  ");
    EXPECT_EQ(view.ctl_path, dir.file("c.ctl"));
    const std::string copy = read_file(dir.file("c.ctl"));
    EXPECT_NE(copy.find("copy"), std::string::npos);
    // The empty extension: the result file's base name.
    EXPECT_NE(copy.find("disp_s    "), std::string::npos);
    EXPECT_EQ(copy.find("disp_s."), std::string::npos);
    release_held_case(session);
    EXPECT_EQ(marks("c.ctl"), "  ");
}

TEST_F(CaseCommands, CopyRefusals)
{
    struct Case { std::string name; std::vector<std::string> messages; };
    const Case cases[] = {
        {"", {MSG_BLANK_NAME, " Error! Tthe file name is blank."}},
        {"a.ctl", {" Two file names are same. Sorry! The copy cannot do."}},
    };
    ASSERT_TRUE(open_case(session, dir.file("a.ctl"), sink));
    for (const Case& c : cases) {
        shown.clear();
        EXPECT_FALSE(copy_case(session, {c.name, "t", "d01"}, [](const std::string&) { return true; }, sink));
        EXPECT_EQ(shown, c.messages);
    }
    // Declined at the confirmation: nothing written.
    EXPECT_FALSE(copy_case(session, {"d.ctl", "t", "d01"}, [](const std::string&) { return false; }, sink));
    EXPECT_FALSE(std::filesystem::exists(dir.file("d.ctl")));
    view.ctl_state = -1;
    shown.clear();
    EXPECT_FALSE(copy_case(session, {"d.ctl", "t", "d01"}, [](const std::string&) { return true; }, sink));
    EXPECT_EQ(shown, std::vector<std::string>{MSG_NO_CONTROL_FILE});
}

TEST_F(CaseCommands, RebuildReleasesBothMarks)
{
    int op = 0;
    std::string title;
    std::vector<int> flags(100);
    const std::string a = dir.file("a.ctl");
    CTL_REGISTRY_OP(op, a, static_cast<int>(a.size()), title, flags, 100);
    op = 3;
    CTL_REGISTRY_OP(op, a, static_cast<int>(a.size()), title, flags, 100);
    op = 2;
    CTL_REGISTRY_OP(op, a, static_cast<int>(a.size()), title, flags, 100);
    ASSERT_EQ(marks("a.ctl"), "**");
    rebuild_case(a, sink, true);
    EXPECT_EQ(marks("a.ctl"), "  ");
    EXPECT_EQ(shown.back(), "起動再構築が成功しました。\n一旦、VARDOを終了した後、再度立ち上げてください");
}

TEST_F(CaseCommands, NewCaseIsHeldAndTheOneBeforeReleased)
{
    ASSERT_TRUE(open_case(session, dir.file("a.ctl"), sink));
    shown.clear();
    int editors = 0;
    ASSERT_TRUE(new_case(session, dir.file("n.ctl"), [](const std::string&) { return NewCaseAnswer{true, true, ""}; },
                         [&] { ++editors; }, sink));
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(shown, std::vector<std::string>{dir.file("n.ctl")});
    EXPECT_EQ(marks("n.ctl"), "* ");
    EXPECT_EQ(marks("a.ctl"), "  ");
    EXPECT_EQ(session.held_path, dir.file("n.ctl"));

    // An empty name creates nothing; the confirmation declined runs no editor.
    shown.clear();
    EXPECT_FALSE(new_case(session, dir.folder(), [](const std::string&) { return NewCaseAnswer{true, true, ""}; },
                          [&] { ++editors; }, sink));
    EXPECT_EQ(shown, std::vector<std::string>{MSG_BLANK_NAME});
    ASSERT_TRUE(new_case(session, dir.file("m.ctl"), [](const std::string&) { return NewCaseAnswer{true, false, ""}; },
                         [&] { ++editors; }, sink));
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(marks("n.ctl"), "  ");
    EXPECT_EQ(marks("m.ctl"), "* ");
}

// A new lumped-mass case is held as an opened one is, so that its release
// clears the hold mark a program's start sets along with its own; its
// file is born free, without a program-started mark.
TEST_F(CaseCommands, NewLumpedCaseWritesItsDefaultsAndIsHeldUntilReleased)
{
    ASSERT_TRUE(open_case(session, dir.file("a.ctl"), sink));
    int runs = 0;
    std::string marks_in_sequence;
    ASSERT_TRUE(new_lumped_case(session, dir.file("l.ctl"), [&] {
        ++runs;
        marks_in_sequence = marks("l.ctl");
    }, sink));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(view.ctl_state, 1);
    EXPECT_EQ(marks_in_sequence, "* ");
    EXPECT_EQ(marks("a.ctl"), "  ") << "the case held before is released";
    EXPECT_TRUE(session.held);
    EXPECT_EQ(session.held_path, dir.file("l.ctl"));
    EXPECT_TRUE(casehub::case_keeper(dir.file("l.ctl")).self);
    release_held_case(session);
    EXPECT_EQ(marks("l.ctl"), "  ");
    EXPECT_FALSE(casehub::case_keeper(dir.file("l.ctl")).kept);
}

// A hold mark left by a Casehub that ended without clearing it (no process
// keeps the case): the open says so and asks; Yes opens and holds the
// case, No leaves it as it was. A case a running Casehub keeps is refused
// with the in-use message and nothing asked.
TEST_F(CaseCommands, AHoldMarkThatNothingKeepsIsOfferedToBeCleared)
{
    struct Case {
        const char* what;
        bool kept_elsewhere;
        std::optional<bool> answer;   // nothing: no way to ask
        bool opened;
    };
    const Case cases[] = {
        {"kept by a running Casehub", true, true, false},
        {"left", false, false, false},
        {"nobody to ask", false, std::nullopt, false},
        {"cleared", false, true, true},
    };
    const std::string a = dir.file("a.ctl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        release_held_case(session);
        // The mark as a Casehub that crashed left it.
        write_file(a, control_file({title_record("a.ctl"), kind_record("disp_s", "disp_s.dat"),
                                    kind_record("S_Cont", "S_Cont.ctl", '*', ' ')}));
        pid_t keeper = -1;
        int said[2] = {-1, -1};
        if (c.kept_elsewhere) {
            ASSERT_EQ(::pipe(said), 0);
            keeper = ::fork();
            if (keeper == 0) {
                const char k = casehub::keep_case(a) ? 'y' : 'n';
                if (::write(said[1], &k, 1) != 1) ::_exit(1);
                ::pause();
                ::_exit(0);
            }
            char k = 'n';
            ASSERT_EQ(::read(said[0], &k, 1), 1);
            ASSERT_EQ(k, 'y');
        }
        std::vector<std::string> asked;
        session.ask = nullptr;
        if (c.answer)
            session.ask = [&, yes = *c.answer](const std::string& q) {
                asked.push_back(q);
                return yes;
            };
        shown.clear();
        EXPECT_EQ(open_case(session, a, sink, false), c.opened);
        if (keeper > 0) {
            ::kill(keeper, SIGKILL);
            ::waitpid(keeper, nullptr, 0);
            ::close(said[0]);
            ::close(said[1]);
        }
        const std::vector<std::string> question{stale_mark_question(a, true)};
        EXPECT_EQ(asked, c.answer && !c.kept_elsewhere ? question : std::vector<std::string>{});
        EXPECT_EQ(shown, c.kept_elsewhere ? std::vector<std::string>{"エラー「" + a + "」は\n既に使用されています。他のコントロールファイルを指定してください"}
                                          : std::vector<std::string>{});
        EXPECT_EQ(marks("a.ctl"), "* ");
        EXPECT_EQ(session.held, c.opened);
        EXPECT_EQ(casehub::case_keeper(a).self, c.opened);
    }
    release_held_case(session);
    EXPECT_EQ(marks("a.ctl"), "  ");
    EXPECT_EQ(stale_mark_question("/c/a.ctl", false),
              "\"/c/a.ctl\"\nis marked in use, but no program holds it now:\nthe Casehub that held it ended without "
              "giving it back.\nClear the mark and open the case?");
}

// The open command's box: the path, the title, then for the structure data
// and the first result of each analysis its file and when it was written,
// that it lies there without a writer's date, that it is not written yet,
// or that the case does not list it; in either language.
TEST_F(CaseCommands, OpenTellsWhatTheCaseHoldsSoFar)
{
    write_file(dir.file("c.ctl"), control_file({title_record("Portal frame"),
                                                kind_record("struct", "struct.dat", ' ', ' ', "20250102 /03:04:05"),
                                                kind_record("omeg_d", "omeg_d.dat", ' ', ' ', "Natural frequency"),
                                                kind_record("disp_d", "disp_d.dat", ' ', ' ', "20250102 /03:04:06"),
                                                kind_record("S_Cont", "S_Cont.ctl", ' ', ' ')}));
    write_file(dir.file("struct.dat"), "x\n");
    write_file(dir.file("omeg_d.dat"), "x\n");
    struct Case {
        bool japanese;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {true,
         {dir.file("c.ctl"), "タイトル：Portal frame", "構造データ：struct.dat（20250102 /03:04:05）",
          "固有値解析の結果：omeg_d.dat（日付なし）", "動的解析の結果：disp_d.dat（まだありません）",
          "静的解析の結果：ケースにありません"}},
        {false,
         {dir.file("c.ctl"), "Title: Portal frame", "Structure data: struct.dat (written 20250102 /03:04:05)",
          "Eigenvalue results: omeg_d.dat (no date)", "Time-history results: disp_d.dat (not written yet)",
          "Static results: not in the case"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.japanese ? "Japanese" : "English");
        session.japanese = c.japanese;
        shown.clear();
        ASSERT_TRUE(open_case(session, dir.file("c.ctl"), sink));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(lines_of(shown[0]), c.lines);
        release_held_case(session);
    }
    // The start-up open shows nothing when it takes the case.
    shown.clear();
    ASSERT_TRUE(open_case(session, dir.file("c.ctl"), sink, false));
    EXPECT_TRUE(shown.empty());
}

// The open and new dialogs start in the folder of the case open now, else
// of the case remembered from an earlier run, with its name proposed.
TEST_F(CaseCommands, DialogsStartWhereTheCaseIs)
{
    EXPECT_EQ(dialog_start(session, "").folder, "");
    const DialogStart remembered = dialog_start(session, "/data/old/o.ctl");
    EXPECT_EQ(remembered.folder, "/data/old");
    EXPECT_EQ(remembered.name, "o.ctl");
    // The new dialog: the current folder while no case is open in this run,
    // whatever an earlier run opened.
    EXPECT_EQ(new_dialog_folder(session, "/home/user/empty"), "/home/user/empty");
    ASSERT_TRUE(open_case(session, dir.file("b.ctl"), sink));
    const DialogStart open = dialog_start(session, "/data/old/o.ctl");
    EXPECT_EQ(open.folder + "/", dir.folder());
    EXPECT_EQ(open.name, "b.ctl");
    EXPECT_EQ(new_dialog_folder(session, "/home/user/empty") + "/", dir.folder());
}

// The first box of a start on a copy of a case that could not be written
// where it lies names the case and the folder of the copy.
TEST(CopiedCase, TheBoxNamesTheCaseAndWhereItsCopyIs)
{
    struct Case {
        bool japanese;
        const char* text;
    };
    const Case cases[] = {
        {true, "ケース /usr/share/vardo/examples/frame3/frame3.ctl はその場所では書き込まないため、\n"
               "/home/u/VARDO/frame3 にコピーしました。\n開いているのはこのコピーです。"},
        {false, "The case /usr/share/vardo/examples/frame3/frame3.ctl is not written where it lies;\n"
                "it was copied to /home/u/VARDO/frame3,\nand the copy is open."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(copied_case_text("/usr/share/vardo/examples/frame3/frame3.ctl", "/home/u/VARDO/frame3/frame3.ctl",
                                   c.japanese),
                  c.text);
}

// The case a hand-off file names at the start: opened when it is there,
// else a box naming the hand-off file, the case control file and what is
// wrong; nothing at all without a hand-off file.
TEST_F(CaseCommands, TheHandoffsCaseIsOpenedOrTheBoxSaysWhyNot)
{
    const std::string handoff = dir.file("vardosys.xxx");
    const std::string there = dir.file("a.ctl"), gone = dir.file("gone.ctl");
    const std::string broken = dir.file("\x82");   // a lead byte with no trail byte: no character
    const auto record2 = [](const std::string& ctl) {
        std::string r = ctl;
        r.resize(550, ' ');
        return r;
    };
    struct Row {
        const char* what;
        std::optional<std::string> content;   // the hand-off file; none: no file
        std::string open, english, japanese;
    };
    const Row rows[] = {
        {"no hand-off file", std::nullopt, "", "", ""},
        {"the case is there", "       1\n" + record2(there) + "\n", there, "", ""},
        {"the case is gone", "       1\n" + record2(gone) + "\n", "",
         "Error: the case control file that the hand-off file\n\"" + handoff + "\" names\n\"" + gone +
             "\" does not exist.",
         "エラー：引継ぎファイル「" + handoff + "」が指すコントロールファイル\n「" + gone + "」がありません。"},
        {"a folder", "       1\n" + record2(dir.folder()) + "\n", "",
         "Error: the case control file that the hand-off file\n\"" + handoff + "\" names\n\"" + dir.folder() +
             "\" is not a file.",
         "エラー：引継ぎファイル「" + handoff + "」が指すコントロールファイル\n「" + dir.folder() +
             "」はファイルではありません。"},
        {"no character", "       1\n" + record2(broken) + "\n", "",
         "Error: the case control file that the hand-off file\n\"" + handoff + "\" names\nholds bytes that are no character in its name:\n" + broken,
         "エラー：引継ぎファイル「" + handoff + "」が指すコントロールファイルの名前に、文字でないバイトがあります：\n" + broken},
        {"a blank line 2", "       1\n" + record2("") + "\n", "",
         "Error: the hand-off file \"" + handoff + "\"\nnames no case control file (its line 2 is blank).",
         "エラー：引継ぎファイル「" + handoff + "」はコントロールファイルを指していません（2行目が空白です）。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::error_code ec;
        std::filesystem::remove(handoff, ec);
        if (r.content) write_file(handoff, *r.content);
        for (const bool japanese : {false, true}) {
            const HandoffCase got = handoff_case(handoff, japanese);
            EXPECT_EQ(got.ctl_path, r.open);
            EXPECT_EQ(got.message, japanese ? r.japanese : r.english);
        }
    }
    // A hand-off file cut short: the reader's own reason, after the heading.
    write_file(handoff, "       1\n");
    const HandoffCase cut = handoff_case(handoff, false);
    EXPECT_EQ(cut.ctl_path, "");
    EXPECT_EQ(cut.message.rfind("Error: the hand-off file cannot be read.\n" + handoff, 0), 0u) << cut.message;
}
