// The case table: load, new table, rewrite, entries, lock marks.
#include "casehub/registry.h"

#include "casehub/checks.h"
#include "platform/text/text.h"
#include "test_util.h"

#include <gtest/gtest.h>

using namespace casehub;
using namespace casehub_test;

namespace {

// The title of question marks and the flags of 9 are values no load produces, so a test can tell
// whether a call wrote to the caller's buffers or left them alone.
struct Registry : CaseTest {
    TempDir dir;
    std::string path = dir.file("case.ctl");
    std::string title = std::string(50, '?');
    std::vector<int> flags = std::vector<int>(100, 9);

    // The entry point takes mode by reference and puts its result there, so the helper works on
    // its own copy and returns it. In these tests 0 reads, 1 rewrites the file from the table, -1
    // makes a new case and 2 holds a created one.
    int load(int mode = 0)
    {
        CTL_REGISTRY_LOAD(mode, path, static_cast<int>(path.size()), title, flags, 100);
        return mode;
    }
    // The other loader with the same arguments. It differs in taking records with a blank name, in
    // not completing default kinds, and in the flags a new table starts with.
    int load_c(int mode = 0)
    {
        CTL_REGISTRY_LOAD_C(mode, path, static_cast<int>(path.size()), title, flags, 100);
        return mode;
    }
    // Lock operations: 0 tests for opening, 3 holds, 10 tests for a start, 2 marks a start and 4
    // clears both marks. Success returns the operation number, or 0 for the two tests; -1 is a
    // refusal.
    int op(int operation)
    {
        CTL_REGISTRY_OP(operation, path, static_cast<int>(path.size()), title, flags, 100);
        return operation;
    }
    // Reads the file again on each call, so expectations on it concern what was written, not what
    // the table holds in memory.
    std::vector<std::string> file_lines() { return lines_of(read_file(path)); }
};

// The standard layout: the title, kinds 1-19, then kind k at position k,
// each with its default name, both flags permitted and a stamp; `replace`
// puts other records at given positions (1-based).
std::vector<std::string> standard_file(const std::string& case_title,
                                       const std::vector<std::pair<int, std::string>>& replace = {})
{
    // The title takes position 1, so kinds 1 to 19 stand one place later than their number.
    // Leaving out kind 20 makes up for that: kind 21 is the 21st record, and kind 100 the 100th.
    std::vector<std::string> records{title_record(case_title)};
    for (int k = 1; k <= 100; ++k) {
        if (k == 20) continue;
        records.push_back(kind_record(std::string(FileKindTable.kind(k)),
                                      std::string(FileKindTable.default_name(k)), ' ', ' ', "20260101 /00:00:00  "));
    }
    for (const auto& [position, record] : replace) records[static_cast<std::size_t>(position - 1)] = record;
    return records;
}

}  // namespace

TEST_F(Registry, NewCaseFileWithModeMinusOne)
{
    EXPECT_EQ(load(-1), REGISTRY_NEW_TABLE);
    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 101u);
    // The count is right-aligned in 8 columns and covers the title and 99 kinds, which with its
    // own line gives the 101 lines.
    EXPECT_EQ(lines[0], "     100");
    EXPECT_EQ(lines[1], "||T||      ||" + std::string(50, ' ') + "||" + std::string(55, ' '));
    const std::string dashes(18, '-'), rest(36, ' ');
    // The record adds up to 120 bytes: 13 up to the name, 50 for the name, 2 bars, the flag in
    // column 66, 18 of description and 36 blanks.
    EXPECT_EQ(lines[2], "|| ||struct||struct.dat" + std::string(40, ' ') + "|| " + dashes + rest);
    EXPECT_EQ(lines[17], "||*||inidis||inidis.dat" + std::string(40, ' ') + "||*" + dashes + rest);
    EXPECT_EQ(lines[19], "|| ||windcl||outfle.dat" + std::string(40, ' ') + "|| " + dashes + rest);
    EXPECT_EQ(lines[20], "|| ||info  ||info.dat" + std::string(42, ' ') + "|| " + dashes + rest);
    EXPECT_EQ(lines[21], "|| ||nofc_s||nofc_s.dat" + std::string(40, ' ') + "|| " + dashes + rest);
    EXPECT_EQ(lines[61], "||*||dmm   ||" + std::string(50, ' ') + "||*" + dashes + rest);
    // Made with mode -1, kind 100 starts with both marks set; load(2) is what later opens the case
    // to programs.
    EXPECT_EQ(lines[100], "||*||S_Cont||S_Cont.ctl" + std::string(40, ' ') + "||*" + dashes + rest);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), 120u) << i;
        EXPECT_NE(lines[i].substr(5, 6), "DMMM  ") << i;   // 99 kinds: all but DMMM
    }
    // A new table leaves the caller's flags alone.
    EXPECT_EQ(flags[0], 9);
    // In the table a blank column is 1 and a '*' is 0, so kind 1 may be read and kind 16 may not
    // be written.
    EXPECT_EQ(CaseFileTable.entry(1).flag_a, 1);
    EXPECT_EQ(CaseFileTable.entry(16).flag_b, 0);
}

// A new frame case runs as it comes: its analyses write their results, and
// it reads no second static load and no dynamic load file it does not have
// (columns 3 and 66 of each kind's record: blank read/written, '*' not).
TEST_F(Registry, NewFrameCaseWritesItsResultsAndReadsNoMissingLoadFile)
{
    // The presence of this file decides column 3 of kind 6 alone: kinds 5 and 7 keep their '*'
    // because their files are not in the folder.
    write_file(dir.file("dload2.dat"), "0\n");   // the one load file the folder holds
    EXPECT_EQ(load(-1), REGISTRY_NEW_TABLE);
    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 101u);
    struct Case {
        int kind;
        const char* columns;   // columns 3 and 66
    };
    const Case cases[] = {
        {1, "  "},  {2, "  "},  {3, "  "},  {4, "* "},                // model, S1; no sload2 here
        {5, "* "},  {6, "  "},  {7, "* "},                           // dynamic loads: only dload2 lies there
        {8, "  "},  {15, "  "}, {16, "**"}, {17, "  "}, {19, "  "},  // control data, inidis unread
        {21, "  "}, {22, "  "}, {25, "  "}, {26, "**"}, {27, "  "}, {31, "  "}, {32, "**"}, {35, "**"},
        {36, "  "}, {38, "  "}, {41, "**"}, {42, "  "}, {43, "  "}, {47, "  "}, {51, "  "},
        {52, "**"}, {57, "**"}, {67, "**"}, {69, "**"}, {70, "**"}, {100, "**"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string& record = lines[std::size_t(c.kind < 20 ? c.kind + 1 : c.kind)];
        EXPECT_EQ(record.substr(5, 6), FileKindTable.kind_field(c.kind));
        const std::string columns{record[2], record[65]};
        EXPECT_EQ(columns, c.columns);
    }
}

TEST_F(Registry, LoadOfAShortFileCompletesDefaultsInTheTableOnly)
{
    const std::string content = control_file({title_record("Portal frame"), kind_record("struct", "struct.dat"),
                                              kind_record("mass", "mass.dat", '*', ' ')});
    write_file(path, content);
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(title, "Portal frame" + std::string(38, ' '));
    EXPECT_EQ(CaseFileTable.title_length, 12);
    // The three values a flag can take: 1 for the blank column of struct, 0 for the '*' of mass,
    // and -1 for kind 3, which has no record.
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], -1);
    for (int k : {74, 75, 83, 50, 66, 70}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(flags[static_cast<std::size_t>(k - 1)], 0);
        // Completion supplies the default name but no permission: both flags are 0, so such a kind
        // is known without being read or written.
        EXPECT_EQ(text::rtrim(CaseFileTable.entry(k).name), FileKindTable.default_name(k));
        EXPECT_EQ(CaseFileTable.entry(k).flag_b, 0);
    }
    EXPECT_EQ(CaseFileTable.entry(100).flag_a, -1);   // only the lock operations complete it

    // The completed kinds do not appear: the file is shorter than their
    // numbers. Descriptions read as blanks go back as blanks.
    EXPECT_EQ(load(1), 1);
    // Byte for byte the same file, although the table now knows more kinds than it has records.
    EXPECT_EQ(read_file(path), content);
}

TEST_F(Registry, RoundTripKeepsEverythingButTheNamedColumns)
{
    // A kind outside the table, with flag characters that are neither blank nor '*' and text
    // beyond the description. The rewrite has no entry for it and must carry the whole record over
    // as it stands.
    std::string unknown = kind_record("ABCDEF", "whatever.dat", 'x', 'y', "some text of its own");
    unknown.replace(90, 10, "0123456789");
    std::string with_tail = kind_record("damp", "damp.dat", ' ', '*', "20261216 /21:30:05XY");
    // Other bytes in place of the bars, and a tail in the last 10 of the 120 bytes, show that a
    // rewrite lays fields into the old record and does not build a new one.
    with_tail.replace(0, 2, "ab");
    with_tail.replace(3, 2, "cd");
    with_tail.replace(110, 10, "tail bytes");
    const std::string content = control_file({title_record("Case t", 't'), unknown, with_tail,
                                              kind_record("dmm", "", '*', '*', std::string(18, '-'))});
    write_file(path, content);
    ASSERT_EQ(load(), 0);
    ASSERT_EQ(load(1), 1);
    EXPECT_EQ(read_file(path), content);

    // A stamp replaces columns 67-84 only; 85-86 keep what the file had.
    CaseFileTable.entry(13).description = "20270102 /03:04:05  ";
    ASSERT_EQ(load(1), 1);
    std::string stamped = with_tail;
    // Offsets 66 to 83 take the 18 bytes of the stamp. The "XY" after it survives, although the
    // 20-byte description set above ends in two blanks.
    stamped.replace(66, 18, "20270102 /03:04:05");
    EXPECT_EQ(file_lines()[3], stamped);
    EXPECT_EQ(file_lines()[2], unknown);
}

TEST_F(Registry, TitleWithLowerCaseMarkIsWrittenBack)
{
    // The title is the second record here and has the mark 't'. Both its place and its mark have
    // to come back, so it may not be assumed to stand first.
    write_file(path, control_file({kind_record("struct", "s.dat"), title_record("old title", 't')}));
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(text::rtrim(title), "old title");
    // Kind 0 addresses the title through the same entry point as the file kinds; length 9 is that
    // of "new title".
    int mode = 1, kind = 0, a = 0, b = 0, length = 9;
    std::string name = "new title", description;
    CTL_KIND_ENTRY(mode, kind, a, name, length, b, description);
    ASSERT_EQ(mode, 1);
    ASSERT_EQ(load(1), 1);
    EXPECT_EQ(file_lines()[2], title_record("new title", 't'));
}

TEST_F(Registry, PlaceholdersInTheStandardLayoutAreCompletedInPlace)
{
    std::vector<std::pair<int, std::string>> replace;
    // Turns positions 74 to 83 into placeholders with a blank name, the only kind of record that
    // completion may replace.
    for (int position = 74; position <= 83; ++position)
        replace.push_back({position, kind_record("dmm", "", '*', '*', std::string(18, '-'))});
    write_file(path, control_file(standard_file("Std", replace)));
    ASSERT_EQ(load(), 0);
    ASSERT_EQ(load(1), 1);
    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[74], "||*||A_Rdim||RdimMd.act" + std::string(40, ' ') + "||*" + std::string(18, '-') +
                             std::string(36, ' '));
    EXPECT_EQ(lines[83].substr(0, 23), "||*||Act_mn||Act_mn.dat");
    EXPECT_EQ(lines[73].substr(0, 13), "||*||dmm   ||");   // position 73 is no default kind
}

TEST_F(Registry, CompletionNeverOverwritesAnotherKindsRecord)
{
    // A non-standard file whose position 74 holds the structure file.
    std::vector<std::pair<int, std::string>> replace{{74, kind_record("struct", "other.dat")}};
    write_file(path, control_file(standard_file("Odd", replace)));
    ASSERT_EQ(load(), 0);
    // The table still gets its default for kind 74, but the record at that position belongs to
    // struct. Written by position alone, the default would wipe out the structure file's name.
    EXPECT_EQ(text::rtrim(CaseFileTable.entry(74).name), "RdimMd.act");
    ASSERT_EQ(load(1), 1);
    EXPECT_EQ(record_name(file_lines()[74]), record_name(kind_record("struct", "other.dat")));
}

// A record that is there but has no name counts as missing for one loader (-1) and as a kind with
// its flag off (0) for the other. Kind 11 is element 10 of the flags.
TEST_F(Registry, BlankNameRecordIsAbsentForLoadButTakenByLoadC)
{
    write_file(path, control_file({title_record("x"), kind_record("dcontl", "", '*', '*')}));
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(flags[10], -1);
    ASSERT_EQ(load_c(), 0);
    EXPECT_EQ(flags[10], 0);
    EXPECT_EQ(CaseFileTable.entry(11).name, std::string(50, ' '));
    EXPECT_EQ(flags[73], -1);   // no completion
}

TEST_F(Registry, TheLaterOfTwoRecordsOfAKindWins)
{
    write_file(path, control_file({title_record("x"), kind_record("mass", "first.dat", ' ', ' '),
                                   kind_record("mass", "second.dat", '*', ' ')}));
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(text::rtrim(CaseFileTable.entry(2).name), "second.dat");
    EXPECT_EQ(CaseFileTable.entry(2).length, 10);
    ASSERT_EQ(load(1), 1);
    const std::vector<std::string> lines = file_lines();
    // Both records are rewritten from the one table entry, so the first now shows the second's
    // name and flag, and first.dat is gone from the file.
    EXPECT_EQ(lines[2].substr(0, 23), "||*||mass  ||second.dat");
    EXPECT_EQ(lines[3].substr(0, 23), "||*||mass  ||second.dat");
}

TEST_F(Registry, NewTableOfLoadCTakesInitialFlagsAndLeavesWavesUnnamed)
{
    // There is no file at path, so this builds and writes a new table. Unlike mode -1, it does not
    // look for load files: dload1 is permitted below although the folder has none.
    EXPECT_EQ(load_c(), REGISTRY_NEW_TABLE);
    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[57].substr(0, 13 + 50 + 3), "|| ||xeathf||" + std::string(50, ' ') + "||*");
    EXPECT_EQ(lines[6].substr(0, 5), "|| ||");          // dload1: 1 1
    EXPECT_EQ(lines[7].substr(0, 5), "||*||");          // dload2: 0 0
    // A new case is free: neither held (column 3) nor marked as running a
    // program (column 66), which no program's end would clear.
    EXPECT_EQ(lines[100].substr(0, 23), "|| ||S_Cont||S_Cont.ctl");
    EXPECT_EQ(lines[100].substr(63, 3), "|| ");
}

TEST_F(Registry, FallbackTemplateIsReadAndNeverWritten)
{
    const std::string fallback = FALLBACK_CASE_FILE;
    const std::string content = control_file({title_record("Template"), kind_record("struct", "s.dat")});
    write_file(fallback, content);
    // The case file itself is missing, so the load takes the template and reports 0, as for an
    // ordinary case. The rewrite then creates the file at path.
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(text::rtrim(title), "Template");
    EXPECT_EQ(load(1), 1);
    EXPECT_EQ(read_file(fallback), content);
    EXPECT_EQ(file_lines()[1], title_record("Template"));
    // As long as the template exists, loading a missing case file finds it instead of starting a
    // new table.
    fs::remove(fallback);
}

TEST_F(Registry, BadFilesAreNeverOverwritten)
{
    struct Case { const char* what; std::string content; };
    const Case cases[] = {
        {"no count", "case title\n" + title_record("x") + "\n"},
        {"empty", ""},
        {"count above capacity", "     107\n" + title_record("x") + "\n"},
        // A record written twice after the counted ones: a rewrite would drop it.
        {"a record after the count", "       2\n" + title_record("x") + "\n" + kind_record("mass", "m.dat") + "\n" +
                                         kind_record("mass", "m.dat") + "\n"},
        // Cut before its count: written back under the count of what is
        // left, the kinds of the lost records would be gone for good.
        {"a file cut before its count", "      30\n" + title_record("x") + "\n" + kind_record("mass", "m.dat") + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row left, so that the rewrite below fails because this load
        // gave nothing, not because of an earlier state.
        CaseFileTable.reset();
        write_file(path, c.content);
        EXPECT_EQ(load(), REGISTRY_UNREADABLE);
        EXPECT_FALSE(CaseFileTable.error.empty());
        // The refusal must last beyond the load: a rewrite or a hold after it would otherwise
        // replace the user's file with an empty or partial table.
        EXPECT_EQ(load(1), REGISTRY_WRITE_FAILED);   // nothing loaded, nothing written
        EXPECT_EQ(op(3), REGISTRY_WRITE_FAILED);
        EXPECT_EQ(load_c(), REGISTRY_UNREADABLE);
        EXPECT_EQ(read_file(path), c.content);
    }
}

TEST_F(Registry, RewriteWithoutALoadWritesNothing)
{
    EXPECT_EQ(load(1), REGISTRY_WRITE_FAILED);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_NE(CaseFileTable.error.find("nothing to write"), std::string::npos);
}

TEST_F(Registry, AFailedRewriteKeepsTheFileAndTheTable)
{
    const std::string content = control_file(standard_file("Keep"));
    write_file(path, content);
    // Write permission is taken from the folder, not from the file, so the load works and the
    // rewrite fails when it needs to create something beside the case file.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Permission bits do not bind the superuser, hence the ordinary user. Each step returns its
    // own number, so the code compared at the end tells which one failed.
    const int code = as_ordinary_user([&] {
        if (load() != 0) return 1;
        if (op(3) != REGISTRY_WRITE_FAILED) return 2;
        // Operation 3 turns column 3 into '*', flag 0. After the failed write the flag must be 1
        // again, or memory would claim a hold the file does not show.
        if (CaseFileTable.entry(100).flag_a != 1) return 3;   // the marks in memory went back
        if (CaseFileTable.error.empty()) return 4;
        return read_file(path) == content ? 0 : 5;
    });
    if (code == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
    EXPECT_EQ(code, 0);
}

TEST_F(Registry, KindEntryGetAndSet)
{
    write_file(path, control_file({title_record("x"), kind_record("damp", "damp.dat", ' ', '*', "20260101 /00:00:00  ")}));
    ASSERT_EQ(load(), 0);
    // The flags start at 7, a value the table does not use, so a get that leaves them alone is
    // noticed.
    int mode = 0, a = 7, b = 7, length = 0;
    std::string name, description;
    CTL_KIND_ENTRY(mode, 13, a, name, length, b, description);
    EXPECT_EQ(name, "damp.dat" + std::string(42, ' '));
    EXPECT_EQ(length, 8);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(description, "20260101 /00:00:00  ");

    struct Case { int kind; std::string name; int length; int result; };
    // Length rules, not the string: 11 of "newdamp.dat and more" stores "newdamp.dat", 50 fills
    // the field, and 51 is refused rather than cut. Kind 101 and a negative length are refused as
    // well.
    const Case cases[] = {
        {13, "newdamp.dat and more", 11, 1},
        {13, std::string(50, 'n'), 50, 1},
        {13, std::string(51, 'n'), 51, -1},                 // over the 50-byte field
        {13, "構造データ用の減衰ファイル名前をとても長くした.dat", 50, 1},   // 50 bytes of CP932
        {101, "x", 1, -1},
        {13, "x", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The call takes its arguments by reference, so each row works on copies and the table of
        // cases stays as written.
        int m = 1, fa = 1, fb = 1, len = c.length;
        std::string n = c.name, d = "untouched";
        const std::string before = CaseFileTable.entry(13).name;
        CTL_KIND_ENTRY(m, c.kind, fa, n, len, fb, d);
        EXPECT_EQ(m, c.result);
        if (c.result == 1 && c.kind == 13) {
            std::string expected = c.name.substr(0, static_cast<std::size_t>(c.length));
            expected.resize(50, ' ');
            EXPECT_EQ(CaseFileTable.entry(13).name, expected);
            // Setting an entry ignores the description passed in: "untouched" must not replace the
            // stamp from the file.
            EXPECT_EQ(CaseFileTable.entry(13).description, "20260101 /00:00:00  ");
        } else if (c.kind == 13) {
            EXPECT_EQ(CaseFileTable.entry(13).name, before);
        }
    }
}

TEST_F(Registry, OutputExtension)
{
    write_file(path, control_file({title_record("x"), kind_record("linr_s", "strf_s.dat"),
                                   kind_record("disp_s", "disp_s"), kind_record("stsp_s", "stsp_s.dat5"),
                                   kind_record("nofc_s", std::string(50, 'x')), kind_record("struct", "struct.dat")}));
    ASSERT_EQ(load(), 0);
    int mode = 1, a = 1, b = 1, length = 0;
    std::string name = " ", description;
    CTL_KIND_ENTRY(mode, 55, a, name, length, b, description);
    // Forces a blank name with a length of 4, a state in which the two disagree. The result must
    // be length 0 and still no name.
    CaseFileTable.entry(55).length = 4;
    CTL_SET_OUTPUT_EXTENSION("d01");
    struct Case { int kind; std::string name; int length; };
    // The three letters after the dot are exchanged, so "stsp_s.dat5" becomes "stsp_s.d015" with
    // length 10, its last digit lying past the length. A name without a dot gains one, a full
    // 50-byte name has no room and stays, and struct, an input, is left alone.
    const Case cases[] = {{30, "strf_s.d01", 10}, {22, "disp_s.d01", 10}, {25, "stsp_s.d015", 10},
                          {21, std::string(50, 'x'), 50}, {55, "", 0}, {1, "struct.dat", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(text::rtrim(CaseFileTable.entry(c.kind).name), c.name);
        EXPECT_EQ(CaseFileTable.entry(c.kind).length, c.length);
    }
    // A renamed output loses its stamp, as it now names a file not yet written; the input keeps
    // its description.
    EXPECT_EQ(CaseFileTable.entry(30).description, std::string(20, '-'));
    EXPECT_EQ(CaseFileTable.entry(1).description, std::string(20, ' '));

    // An empty extension: the base names, no dot and no blanks after it.
    for (const std::string& ext : {std::string(), std::string("   ")}) {
        // Loads again because the names in the table already carry the previous round's extension.
        ASSERT_EQ(load(), 0);
        CTL_SET_OUTPUT_EXTENSION(ext);
        const Case bare[] = {{30, "strf_s", 6}, {22, "disp_s", 6}, {25, "stsp_s", 6}, {1, "struct.dat", 10}};
        for (const Case& c : bare) {
            SCOPED_TRACE(c.kind);
            EXPECT_EQ(text::rtrim(CaseFileTable.entry(c.kind).name), c.name);
            EXPECT_EQ(CaseFileTable.entry(c.kind).length, c.length);
        }
    }
}

TEST_F(Registry, KindFileNameAndCaseFolder)
{
    write_file(path, control_file({title_record("x"), kind_record("fiberm", "fiber 1.dat"),
                                   kind_record("struct", "構造.dat")}));
    ASSERT_EQ(load(), 0);
    std::string buffer;
    // The second argument is the size of the receiving buffer with its terminator: 51 takes a full
    // 50-byte name, and 5 leaves room for "fibe".
    CTL_KIND_FILE_NAME(buffer, 51, 54);
    EXPECT_EQ(buffer, "fiber 1.dat");
    CTL_KIND_FILE_NAME(buffer, 5, 54);
    EXPECT_EQ(buffer, "fibe");
    CTL_KIND_FILE_NAME(buffer, 4, 1);     // room for 3 bytes: never half a character
    EXPECT_EQ(buffer, "構");
    CTL_KIND_FILE_NAME(buffer, 51, 0);
    EXPECT_EQ(buffer, "");

    // The length cuts the path after its last slash: the first 11 bytes are "/cases/a b/". The
    // second call below passes a folder without that slash and gets one added.
    CTL_SET_CASE_FOLDER("/cases/a b/case.ctl", 11);
    EXPECT_EQ(CaseFileTable.folder(), "/cases/a b/");
    EXPECT_EQ(CaseFileTable.case_folder.size(), 500u);
    EXPECT_EQ(CaseFileTable.file_path(54), "/cases/a b/fiber 1.dat");
    CTL_SET_CASE_FOLDER("/cases/c", 8);
    EXPECT_EQ(CaseFileTable.folder(), "/cases/c/");
}

// The lock marks through a whole life of a case: each step's result and the
// marks the file then carries in columns 3 and 66 of its kind-100 record.
TEST_F(Registry, LockMarkTransitions)
{
    // The file is written once and carried through the steps, so each row starts from the marks
    // the row before left, and their order matters.
    write_file(path, control_file(standard_file("Marks")));
    struct Step { const char* what; int operation; int result; char col3; char col66; };
    // The two tests look at different columns: a hold refuses another opening (operation 0) but
    // not a start (operation 10), which is refused by column 66. A refusal leaves both marks as
    // they were.
    const Step steps[] = {
        {"open: test", 0, 0, ' ', ' '},
        {"open: hold", 3, 3, '*', ' '},
        {"start: test", 10, 0, '*', ' '},
        {"start: mark", 2, 2, '*', '*'},
        {"second start refused", 10, -1, '*', '*'},
        {"second Casehub refused", 0, -1, '*', '*'},
        {"restore", 4, 4, ' ', ' '},
        {"free again", 10, 0, ' ', ' '},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(op(s.operation), s.result);
        const std::string record = file_lines()[100];
        EXPECT_EQ(record_kind(record), "S_Cont");
        EXPECT_EQ(record[2], s.col3);
        EXPECT_EQ(record[65], s.col66);
    }
}

TEST_F(Registry, CreatedCaseIsHeldWithProgramsAllowed)
{
    ASSERT_EQ(load(-1), REGISTRY_NEW_TABLE);
    // Mode 2 turns the two marks of the new file into a hold without a start mark, which is why
    // operation 10 passes below while operation 0 does not.
    ASSERT_EQ(load(2), 2);
    EXPECT_EQ(file_lines()[100].substr(0, 3), "||*");
    EXPECT_EQ(file_lines()[100][65], ' ');
    EXPECT_EQ(op(0), -1);    // held: the reload's -1 is expected
    EXPECT_EQ(op(10), 0);    // but programs may start
}

TEST_F(Registry, MissingKind100IsCompleted)
{
    // 100 records, position 100 a placeholder: completed in place.
    write_file(path, control_file(standard_file("M", {{100, kind_record("dmm", "", '*', '*')}})));
    EXPECT_EQ(op(0), 0);
    // The flag is 0 because the entry was completed, not because someone holds the case, and
    // operation 0 accordingly reports it free.
    EXPECT_EQ(flags[99], 0);
    EXPECT_EQ(op(3), 3);
    EXPECT_EQ(file_lines()[100].substr(0, 66), "||*||S_Cont||S_Cont.ctl" + std::string(40, ' ') + "|| ");

    // 99 records: the marks live in memory only.
    std::vector<std::string> short_file = standard_file("M");
    // Drops the record at position 100, leaving 99 records and the count line. With no place for
    // kind 100, the hold below succeeds but leaves no trace in the file.
    short_file.pop_back();
    write_file(path, control_file(short_file));
    EXPECT_EQ(op(0), 0);
    EXPECT_EQ(op(3), 3);
    const std::vector<std::string> lines = file_lines();
    EXPECT_EQ(lines.size(), 100u);
    for (const std::string& l : lines) EXPECT_NE(record_kind(l), "S_Cont");
}

TEST_F(Registry, MissingFileIsANewTableInMemoryForTheOperations)
{
    // Unlike load_c() on a missing file, the lock operations create nothing on disk and leave the
    // caller's flags at 9.
    EXPECT_EQ(op(0), REGISTRY_NEW_TABLE);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(flags[0], 9);
}

TEST_F(Registry, ReleasingTheStartMarkKeepsTheHold)
{
    write_file(path, control_file(standard_file("R")));
    ASSERT_EQ(op(0), 0);
    ASSERT_EQ(op(3), 3);
    ASSERT_EQ(op(10), 0);
    ASSERT_EQ(op(2), 2);
    // Needs just the path, not the caller's title and flags, and clears column 66 alone. With
    // operation 4 in its place the hold in column 3 would be lost too.
    EXPECT_EQ(release_start_mark(path), 0);
    EXPECT_EQ(file_lines()[100][2], '*');
    EXPECT_EQ(file_lines()[100][65], ' ');
    EXPECT_EQ(op(10), 0);
}

TEST_F(Registry, ARecordWithoutADescriptionGetsDashes)
{
    std::string unknown = kind_record("ABCDEF", "x.dat");
    // A zero byte at offset 66, the start of the description, marks it as unset. The rewrite puts
    // 18 dashes there, even for a kind it does not know, and keeps the rest of the record.
    unknown[66] = '\0';   // a description never written
    write_file(path, control_file({title_record("x"), unknown}));
    ASSERT_EQ(load(), 0);
    ASSERT_EQ(load(1), 1);
    std::string expected = unknown;
    expected.replace(66, 18, std::string(18, '-'));
    EXPECT_EQ(file_lines()[2], expected);
}

// Uses no fixture, so the table is spoilt and restored by the test itself. The comparison is with
// a freshly built CaseTable, so the reset has to bring back the initial values of the type.
TEST(Globals, ResetRestoresTheCaseTable)
{
    casehub::CaseFileTable.title = "spoilt";
    casehub::CaseFileTable.folder_length = 4;
    casehub::reset_globals();
    EXPECT_TRUE(casehub::CaseFileTable == casehub::CaseTable{});
}
