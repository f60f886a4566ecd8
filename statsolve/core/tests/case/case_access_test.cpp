/*
 * Runs the static solver's case-control reader, write-back and hand-off reader on small files made
 * in scratch folders. Control files become entries of the global dyn::CaseFileTable, indexed by
 * kind number from 1, and the write-back depends on an earlier read of the file. The hand-off
 * file, found through TMP, leads to a control file and supplies the analysis type. Results come
 * back through in/out arguments, so the tests preset them with marker values to tell written from
 * untouched.
 */
#include "statsolve/core/case/case_access.h"

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

struct CaseAccess : StatTest {};

TEST_F(CaseAccess, ReadSetsFlagsByColumnAndLeavesUnlistedKindsAbsent)
{
    const fs::path dir = scratch();
    const fs::path ctl = write_case_control(dir, {{"struct", "s.dat"}, {"mass", "m.dat", false, true},
                                                  {"soutcl", "o.dat", true, false}});
    ASSERT_EQ(load_case(ctl), 0);
    const auto& t = dyn::CaseFileTable;
    struct Row { int kind, a, b; const char* name; };
    // Kind 2 is listed as output only and gives 0/1, kind 10 as input only and gives 1/0. Kind 3
    // is not in the file: its -1 keeps absent apart from listed with flag 0.
    const Row rows[] = {{1, 1, 1, "s.dat"}, {2, 0, 1, "m.dat"}, {10, 1, 0, "o.dat"}, {3, -1, -1, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(t.input_flag(r.kind), r.a);
        EXPECT_EQ(t.output_flag(r.kind), r.b);
        EXPECT_EQ(text::rtrim(t.file_name(r.kind)), r.name);
    }
    EXPECT_EQ(text::rtrim(t.title), "static test case");
}

TEST_F(CaseAccess, MissingFileGivesMinusOneAndTheFolderComesFromTheLastSlash)
{
    const fs::path dir = scratch();
    const std::string path = field(dir / "none.ctl");
    statsolve::SET_PROJECT_FOLDER_STATIC(path);
    // The folder is set from the path text alone, as none.ctl does not exist, and its length
    // counts the closing slash.
    EXPECT_EQ(dyn::CaseFileTable.folder_length, static_cast<int>((dir.string() + "/").size()));
    int op = 0;
    // The x's show that a failed read still blanks the title, while the flags keep their 7.
    std::string title(50, 'x');
    std::vector<std::int32_t> flags(100, 7);
    statsolve::CTL_REGISTRY_IO_STATIC(op, path, title, Vec1<std::int32_t>(flags), 100);
    EXPECT_EQ(op, -1);
    EXPECT_EQ(flags[0], 7);   // untouched on failure
    EXPECT_EQ(text::rtrim(title), "");

    // A path without any '/' leaves the folder as it was.
    statsolve::SET_PROJECT_FOLDER_STATIC(text::fixed("case.ctl", 550));
    EXPECT_EQ(dyn::CaseFileTable.folder_length, static_cast<int>((dir.string() + "/").size()));
}

TEST_F(CaseAccess, WriteBackWithoutAReadLeavesTheFileAlone)
{
    const fs::path dir = scratch();
    const fs::path ctl = write_case_control(dir, {{"struct", "s.dat"}});
    const std::string before = read_file(ctl);
    // op is in/out: 1 asks for a write-back, and it returns as -1 when no read came before.
    int op = 1;
    std::string title(50, ' ');
    std::vector<std::int32_t> flags(100, 0);
    statsolve::CTL_REGISTRY_IO_STATIC(op, field(ctl), title, Vec1<std::int32_t>(flags), 100);
    EXPECT_EQ(op, -1);
    EXPECT_EQ(read_file(ctl), before);
}

TEST_F(CaseAccess, TwoRecordsOfOneKindTextKeepTheirOwnNamesOnWriteBack)
{
    const fs::path dir = scratch();
    const fs::path ctl = write_case_control(dir, {{"dmm", "first.dat"}, {"dmm", "second.dat"}, {"oldkd", "x.dat"}});
    ASSERT_EQ(load_case(ctl), 0);
    // Both register under kind 61, the first kind the table lists as "dmm";
    // the later record wins the entry.
    EXPECT_EQ(text::rtrim(dyn::CaseFileTable.file_name(61)), "second.dat");
    int op = 1;
    std::string title(50, ' ');
    std::vector<std::int32_t> flags(100, 0);
    statsolve::CTL_REGISTRY_IO_STATIC(op, field(ctl), title, Vec1<std::int32_t>(flags), 100);
    EXPECT_EQ(op, 1);
    const auto lines = lines_of(read_file(ctl));
    ASSERT_EQ(lines.size(), 5u);
    // The count covers the lines after it: one line ahead of the records plus three records make
    // 4, five lines in all.
    EXPECT_EQ(text::rtrim(lines[0]), "       4");
    // The table holds only second.dat for kind 61, so names written from it would turn both
    // records into second.dat. Each record must keep its own name and its place in the file.
    EXPECT_EQ(casehub::record_name(lines[2]).substr(0, 9), "first.dat");
    EXPECT_EQ(casehub::record_name(lines[3]).substr(0, 10), "second.dat");
    EXPECT_EQ(casehub::record_kind(lines[4]), "oldkd ");
}

TEST_F(CaseAccess, SystemFileReadsTheHandoffAndReturnsItsAnalysisType)
{
    const fs::path tmp = scratch();
    testkit::EnvGuard env({"TMP", "TEMP"});
    testkit::EnvGuard::set("TMP", tmp.string());
    const fs::path dir = scratch();
    const fs::path ctl = write_case_control(dir, {{"struct", "s.dat"}, {"mass", "m.dat", false, true}}, "Title A");
    // The hand-off holds the analysis type on its first line and the control file's path on its
    // second.
    write_file(tmp / "vardosys.xxx", "       5\n" + ctl.string() + "\n");

    std::vector<std::int32_t> flags(100, 9);
    std::string title;
    int mode = 0;
    statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(flags), title, mode);
    EXPECT_EQ(mode, 5);
    // flags[k - 1] is the input flag of kind k: struct 1, mass 0 as output only, kind 3 absent.
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], -1);
    // The title comes back as 50 characters of text and six NULs, whatever its length at the call.
    ASSERT_EQ(title.size(), 56u);
    EXPECT_EQ(text::rtrim(title.substr(0, 50)), "Title A");
    EXPECT_EQ(title.substr(50), std::string(6, '\0'));

    // Shut-down: the file is read and written straight back.
    mode = 2;
    statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(flags), title, mode);
    EXPECT_EQ(mode, 5);
    EXPECT_EQ(lines_of(read_file(ctl)).size(), 4u);
}

TEST_F(CaseAccess, SystemFileWithoutHandoffReadsNothing)
{
    const fs::path tmp = scratch();
    testkit::EnvGuard env({"TMP", "TEMP"});
    testkit::EnvGuard::set("TMP", tmp.string());
    std::vector<std::int32_t> flags(100, 9);
    std::string title;
    int mode = 2;
    statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(flags), title, mode);
    // The 2 passed in must not survive, or a caller would take it for an analysis type; 0 reports
    // that no hand-off was found.
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(flags[0], 9);
}

TEST_F(CaseAccess, HandoffPathIsEchoedToTheLog)
{
    const fs::path tmp = scratch();
    testkit::EnvGuard env({"TMP", "TEMP"});
    testkit::EnvGuard::set("TMP", tmp.string());
    write_file(tmp / "vardosys.xxx", "       3\n/some/case.ctl\n");
    LogCapture log(scratch());
    std::string path;
    int type = 0;
    statsolve::READ_HANDOFF_FILE_STATIC(path, type);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(path.size(), 550u);
    // The log line keeps the path's padding to 550 characters, so the comparison is against the
    // full-width field.
    EXPECT_EQ(log.text(), text::fixed("/some/case.ctl", 550) + "\n");
}
