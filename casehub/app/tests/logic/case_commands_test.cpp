// Open, copy and rebuild of case control files, with the lock marks of
// the "S_Cont" record at each step.
#include "casehub/app/logic/case_commands.h"

#include "casehub/checks.h"
#include "casehub/registry.h"
#include "../../../tests/test_util.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(session.title, "VARUVuzi Ver.4.10 - a.ctl");
    EXPECT_EQ(session.case_folder, dir.folder());
    EXPECT_EQ(shown, std::vector<std::string>{dir.file("a.ctl")});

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
    rebuild_case(a, sink);
    EXPECT_EQ(marks("a.ctl"), "  ");
    EXPECT_EQ(shown.back(), "起動再構築が成功しました。\n一旦、VARUVuziを終了した後、再度立ち上げてください");
}

TEST_F(CaseCommands, NewCaseIsHeldAndTheOneBeforeReleased)
{
    ASSERT_TRUE(open_case(session, dir.file("a.ctl"), sink));
    shown.clear();
    int editors = 0;
    ASSERT_TRUE(new_case(session, dir.file("n.ctl"), [] { return true; }, [&] { ++editors; }, sink));
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(shown, std::vector<std::string>{dir.file("n.ctl")});
    EXPECT_EQ(marks("n.ctl"), "* ");
    EXPECT_EQ(marks("a.ctl"), "  ");
    EXPECT_EQ(session.held_path, dir.file("n.ctl"));

    // An empty name creates nothing; the confirmation declined runs no editor.
    shown.clear();
    EXPECT_FALSE(new_case(session, dir.folder(), [] { return true; }, [&] { ++editors; }, sink));
    EXPECT_EQ(shown, std::vector<std::string>{MSG_BLANK_NAME});
    ASSERT_TRUE(new_case(session, dir.file("m.ctl"), [] { return false; }, [&] { ++editors; }, sink));
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(marks("n.ctl"), "  ");
    EXPECT_EQ(marks("m.ctl"), "* ");
}

TEST_F(CaseCommands, NewLumpedCaseWritesItsDefaultsAndIsNotHeld)
{
    int runs = 0;
    ASSERT_TRUE(new_lumped_case(session, dir.file("l.ctl"), [&] { ++runs; }, sink));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(view.ctl_state, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("l.ctl")));
    EXPECT_FALSE(session.held);
}
