// The case control file as records: columns, reading, atomic writing,
// paths and stamps.
#include "casehub/case_records.h"

#include "platform/sys/sys.h"
#include "test_util.h"

#include <gtest/gtest.h>

using namespace casehub;
using namespace casehub_test;

namespace {

struct CaseRecords : CaseTest {};

}  // namespace

// Reads every field of one full record, then shows what a line that ends early gives for the
// fields it lacks.
TEST_F(CaseRecords, ColumnsOfARecord)
{
    const std::string r = kind_record("dcontl", "dcontl.dat", '*', ' ', "20261216 /21:30:05XY");
    EXPECT_FALSE(is_title_record(r));
    EXPECT_EQ(record_kind(r), "dcontl");
    // The name comes back untrimmed at its full 50 columns: 10 bytes of name and 40 blanks.
    EXPECT_EQ(record_name(r), "dcontl.dat" + std::string(40, ' '));
    EXPECT_FALSE(record_name_blank(r));
    // The flags read '*' as 0 and a blank as 1, so the two characters passed to kind_record give 0
    // and 1 here.
    EXPECT_EQ(record_flag_a(r), 0);
    EXPECT_EQ(record_flag_b(r), 1);
    EXPECT_EQ(record_description(r), "20261216 /21:30:05XY");

    EXPECT_TRUE(is_title_record(title_record("A case")));
    // The title mark is accepted in either case.
    EXPECT_TRUE(is_title_record(title_record("A case", 't')));
    // A short line reads as padded with blanks.
    EXPECT_EQ(record_flag_b("|| ||mass  ||m.dat"), 1);
    EXPECT_EQ(record_description("|| ||mass  ||m.dat"), std::string(20, ' '));
    // A name with a blank in its first column counts as blank, even though text follows it.
    EXPECT_TRUE(record_name_blank(kind_record("mass", " leading")));
}

// Builds the expected record by hand, column by column, so that a setter writing one byte too many
// or too few shows up in the comparison of the whole record.
TEST_F(CaseRecords, SettingAnEntryChangesOnlyItsColumns)
{
    std::string r = kind_record("damp", "damp.dat", ' ', ' ', "old description   XY");
    // Marks the separator at the start and the tail behind the description, to prove that the
    // setter edits in place and does not build the record anew.
    r.replace(0, 2, "ab");          // columns not named by the format
    r.replace(100, 5, "tail!");
    std::string expected = r;
    set_record_entry(r, "newdamp.dat", 0, 1, "20270101 /08:09:10  ");
    // Offsets count from 0: flag a is at 2, the name at 13 to 62, flag b at 65 and the description
    // from 66.
    expected.replace(13, 50, "newdamp.dat" + std::string(39, ' '));
    expected[2] = '*';
    expected[65] = ' ';
    // Of the 20 bytes passed, 18 are written. The two blanks at the end of the new stamp do not
    // reach offsets 84 and 85, where "XY" stays.
    expected.replace(66, 18, "20270101 /08:09:10");
    EXPECT_EQ(r, expected);

    // An entry that never had a description writes dashes; flag -1 is "*".
    set_record_entry(r, "", -1, -1, "");
    // The dashes fill the same 18 bytes as a stamp would, so "XY" survives this second call too.
    EXPECT_EQ(r.substr(66, 18), std::string(18, '-'));
    EXPECT_EQ(r.substr(84, 2), "XY");
    EXPECT_EQ(r[2], '*');
    EXPECT_EQ(r[65], '*');
    EXPECT_EQ(record_name(r), std::string(50, ' '));
}

TEST_F(CaseRecords, DoubleByteTextGoesBackByteForByte)
{
    // A description whose 18th byte opens a double-byte character: the
    // rewrite writes 18 bytes and column 85 keeps the character's second
    // byte, so an unchanged record is written back unchanged.
    std::string description = "12345678901234567表示";   // 17 bytes, then 4 bytes of CP932
    // Guards the test's own premise: in UTF-8 the two characters would take 6 bytes and the length
    // would be 23, so the cut below would fall elsewhere.
    ASSERT_EQ(description.size(), 21u);
    // The 20 bytes kept are 17 digits, one whole character and the first byte of the next, so the
    // description field itself also ends inside a character.
    std::string r = kind_record("struct", "構造モデル.dat", ' ', ' ', description.substr(0, 20));
    const std::string before = r;
    // Writes the record's own fields back into it. Any trimming, recoding or repair of the half
    // characters in the getters or the setter would make it differ from its copy.
    set_record_entry(r, record_name(r), record_flag_a(r), record_flag_b(r), record_description(r));
    EXPECT_EQ(r, before);
}

TEST_F(CaseRecords, NewRecordsHaveTheStandardLayout)
{
    const std::string k = make_kind_record("A_Rdim", "RdimMd.act");
    // The widths add up to 120: 13 up to the name, 50 for the name, 2 for the separator and 55 for
    // flag b, description and tail.
    EXPECT_EQ(k, "|| ||A_Rdim||RdimMd.act" + std::string(40, ' ') + "||" + std::string(55, ' '));
    const std::string t = make_title_record();
    EXPECT_EQ(t, "||T||      ||" + std::string(50, ' ') + "||" + std::string(55, ' '));
    EXPECT_EQ(k.size(), 120u);
    EXPECT_EQ(t.size(), 120u);
}

// Covers what the reader tolerates in a file: blanks around the count, CRLF and LF endings in one
// file, and lines shorter or longer than a record.
TEST_F(CaseRecords, ReadTakesTheRecordsAsTheyStand)
{
    TempDir dir;
    const std::string path = dir.file("case.ctl");
    std::string odd = kind_record("ABCDEF", "x") + "beyond column 120";   // cut to 120
    write_file(path, "   3  \r\n" + title_record("t1") + "\r\n|| ||mass  ||m.dat\r\n" + odd + "\n");
    std::vector<std::string> records;
    const CaseFileRead r = read_case_control_file(path, records);
    ASSERT_TRUE(r.result) << r.result.message;
    EXPECT_EQ(r.stated_count, 3);
    EXPECT_FALSE(r.short_file);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], title_record("t1"));
    // The line has 18 bytes, so 102 blanks bring it to 120; the carriage return is not kept as
    // part of the record.
    EXPECT_EQ(records[1], "|| ||mass  ||m.dat" + std::string(102, ' '));
    EXPECT_EQ(records[2], kind_record("ABCDEF", "x"));
}

// A bad count refuses the file, while too few or too many records still load, with the difference
// reported in short_file or extra_records.
TEST_F(CaseRecords, BadFilesAreReportedAndGiveNoRecords)
{
    TempDir dir;
    // kept is the number of records the caller ends up with; extra is how many non-blank lines
    // follow the stated count.
    struct Case { const char* what; std::string content; bool ok; int kept; bool short_file; int extra; };
    const std::string two = "       2\n" + title_record("t") + "\n" + kind_record("mass", "m.dat") + "\n";
    // The capacity is 106 records, tried from both sides: a count of 107 is refused and exactly
    // 106 are read.
    const Case cases[] = {
        {"empty", "", false, 0, false, 0},
        {"no count", "abc\n" + title_record("t") + "\n", false, 0, false, 0},
        {"negative count", "      -1\n", false, 0, false, 0},
        {"count above capacity", "     107\n" + title_record("t") + "\n", false, 0, false, 0},
        {"short file", "      10\n" + title_record("t") + "\n" + kind_record("mass", "m.dat") + "\n", true, 2, true, 0},
        {"count 0", "       0\n", true, 0, false, 0},
        {"capacity exactly", control_file(std::vector<std::string>(106, title_record("t"))), true, 106, false, 0},
        // A record written twice: read up to the count, the rest counted.
        {"record repeated", two + kind_record("mass", "m.dat") + "\n", true, 2, false, 1},
        {"blank lines after the count", two + "\n   \r\n", true, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("case.ctl");
        write_file(path, c.content);
        // Starts with a stale entry, so a read that fails without emptying the list is caught by
        // the size check, which expects 0.
        std::vector<std::string> records{"left over"};
        const CaseFileRead r = read_case_control_file(path, records);
        EXPECT_EQ(r.result.ok(), c.ok) << r.result.message;
        if (!c.ok) {
            // A refusal has to name the file, so that the user can tell which case is meant.
            EXPECT_NE(r.result.message.find("case.ctl"), std::string::npos) << r.result.message;
        }
        EXPECT_EQ(static_cast<int>(records.size()), c.kept);
        EXPECT_EQ(r.short_file, c.short_file);
        EXPECT_EQ(r.extra_records, c.extra);
        // The unit must be closed after a refusal as well as after a success; one left open would
        // carry over into the next read.
        EXPECT_FALSE(recio::opened(CASE_FILE_UNIT));
    }
    std::vector<std::string> records;
    EXPECT_FALSE(read_case_control_file(dir.file("missing.ctl"), records).result);
}

TEST_F(CaseRecords, WriteGivesExactBytesAndRefusesAnEmptyList)
{
    TempDir dir;
    const std::string path = dir.file("case.ctl");
    const std::vector<std::string> records = {title_record("T"), "|| ||mass  ||m.dat"};
    ASSERT_TRUE(write_case_control_file(path, records));
    // The count is right-aligned in 8 columns, the short record is padded to 120 bytes and every
    // line ends in a plain LF.
    EXPECT_EQ(read_file(path), "       2\n" + title_record("T") + "\n" + "|| ||mass  ||m.dat" +
                                   std::string(102, ' ') + "\n");

    const std::string before = read_file(path);
    // Refused before the file is touched: the comparison below would catch a file already emptied
    // or left with a count of 0.
    const recio::Result r = write_case_control_file(path, std::vector<std::string>{});
    EXPECT_FALSE(r);
    EXPECT_EQ(read_file(path), before);
}

// A case control file reached by a second name: a symbolic link (to a
// file of the same folder, of another folder, by a relative or a full
// path) or a hard link. The rewrite through that name changes the one file
// both names reach, the link stays a link, the case is not split in two,
// and nothing is left beside either name.
TEST_F(CaseRecords, AWriteThroughASecondNameRewritesTheOneFile)
{
    // relative matters for symbolic links alone; a hard link has no target path.
    struct Case {
        const char* what;
        bool symbolic;
        bool other_folder;
        bool relative;
    };
    const Case cases[] = {
        {"a symbolic link beside the file", true, false, true},
        {"a symbolic link to another folder's file", true, true, false},
        {"a relative symbolic link to another folder", true, true, true},
        {"a hard link", false, false, false},
        {"a hard link from another folder", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new folder, so links and leftovers of one row cannot affect the next.
        TempDir dir;
        const fs::path real_folder = c.other_folder ? dir.path() / "shared" : dir.path();
        fs::create_directories(real_folder);
        fs::create_directories(dir.path() / "case");
        const fs::path real = real_folder / "real.ctl";
        const fs::path named = dir.path() / "case" / "frame.ctl";
        write_file(real, control_file({title_record("old")}));
        // A relative target is worked out from the link's own folder, because that is where the
        // system resolves it: from "case", the shared file is "../shared/real.ctl".
        if (c.symbolic)
            fs::create_symlink(c.relative ? fs::relative(real, named.parent_path()) : real, named);
        else
            fs::create_hard_link(real, named);
        const std::vector<std::string> records = {title_record("new"), "|| ||mass  ||m.dat"};
        ASSERT_TRUE(write_case_control_file(named.string(), records));
        const std::string expected = control_file({title_record("new"), "|| ||mass  ||m.dat" + std::string(102, ' ')});
        // Both names are read, because a rewrite that replaced the name it was given would leave
        // the old title in the real file.
        EXPECT_EQ(read_file(real), expected);
        EXPECT_EQ(read_file(named), expected);
        EXPECT_EQ(fs::is_symlink(named), c.symbolic);
        if (!c.symbolic) {
            // Renaming a new file over one of the names would split the pair and drop this count
            // to 1.
            EXPECT_EQ(fs::hard_link_count(real), 2u);
        }
        EXPECT_TRUE(can_write_case_control_file(named.string()));
        EXPECT_EQ(read_file(real), expected) << "the check changes nothing";
        // Looks for temporary files in both folders. Directories are let through because "case" or
        // "shared" may itself lie in the folder being listed.
        for (const fs::path& folder : {real_folder, dir.path() / "case"})
            for (const auto& e : fs::directory_iterator(folder))
                EXPECT_TRUE(e.path() == real || e.path() == named || fs::is_directory(e.path())) << e.path();
    }
}

// A symbolic link that names no file is refused: a new file in the link's
// place would leave the case it named behind.
TEST_F(CaseRecords, ADanglingLinkIsRefused)
{
    TempDir dir;
    const fs::path named = dir.path() / "frame.ctl";
    // The folder "gone" does not exist either, so the target can be neither opened nor created.
    fs::create_symlink(dir.path() / "gone" / "real.ctl", named);
    const recio::Result r = write_case_control_file(named.string(), std::vector<std::string>{title_record("new")});
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, named.string() + ": the symbolic link names no file that can be rewritten (No such file or directory)");
    // is_symlink looks at the link and not at its target, so it holds for a dangling link and
    // fails if a regular file took its place.
    EXPECT_TRUE(fs::is_symlink(named));
}

TEST_F(CaseRecords, AFailedWriteKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.file("case.ctl");
    write_file(path, control_file({title_record("old")}));
    // Takes write permission from the folder but not from the file: no new file can be made beside
    // it, while writing into the old one would still be possible and would be caught.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root is not bound by permission bits, so the write is tried as an ordinary user. The code
    // tells the failures apart: 1 is a write that claimed success, 2 an old file that changed.
    const int code = as_ordinary_user([&] {
        const recio::Result r = write_case_control_file(path, std::vector<std::string>{title_record("new")});
        if (r) return 1;
        return read_file(path) == control_file({title_record("old")}) ? 0 : 2;
    });
    // 77 means the user could not be changed, which says nothing about the writer, so the test is
    // skipped and not failed.
    if (code == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
    EXPECT_EQ(code, 0);
}

// A relative name is joined to the case folder, a full path is taken as it is, and blanks at the
// end of a name are dropped first.
TEST_F(CaseRecords, PathsOfKinds)
{
    struct Case { std::string folder, name, path; };
    // The name of 49 letters and a colon fills all 50 columns and counts as full, so the colon is
    // found even in the last column.
    const Case cases[] = {
        {"/cases/a/", "mass.dat  ", "/cases/a/mass.dat"},
        {"/cases/a/", "/data/mass.dat", "/data/mass.dat"},     // a full path stands
        {"/cases/a/", "C:\\data\\mass.dat", "C:\\data\\mass.dat"},
        {"/cases/a/", std::string(49, 'x') + ":", std::string(49, 'x') + ":"},
        {"/cases/a/", "   ", ""},                              // never the bare folder
        {"", "mass.dat", "mass.dat"},
        {"/case folder/", "sub/m x.dat", "/case folder/sub/m x.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kind_file_path(c.folder, c.name), c.path);
    }
    // The folder keeps its closing slash, so a name can be appended directly; a bare file name
    // gives an empty folder.
    EXPECT_EQ(case_folder_of("/cases/a b/case.ctl   "), "/cases/a b/");
    EXPECT_EQ(case_folder_of("case.ctl"), "");
    EXPECT_TRUE(is_full_path("/x"));
    // A drive letter and colon are enough for a full path, with no slash after them.
    EXPECT_TRUE(is_full_path("D:x"));
    EXPECT_FALSE(is_full_path("x.dat"));
}

TEST_F(CaseRecords, DateTimeStamp)
{
    sys::DateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 7;
    t.hour = 9;
    t.minute = 5;
    t.second = 4;
    // The highest value shows that milliseconds are dropped: rounding would turn second 04 into
    // 05.
    t.millisecond = 999;
    EXPECT_EQ(date_time_stamp(t), "20260307 /09:05:04  ");
    // The current time cannot be predicted, so just the length and the fixed characters are
    // checked.
    const std::string now = date_time_stamp();
    ASSERT_EQ(now.size(), 20u);
    EXPECT_EQ(now.substr(8, 2), " /");
    EXPECT_EQ(now[12], ':');
    EXPECT_EQ(now[15], ':');
    // The stamp proper has 18 bytes; two blanks fill it up to the 20 bytes of a description.
    EXPECT_EQ(now.substr(18), "  ");
}
