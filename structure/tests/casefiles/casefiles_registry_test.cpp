// Case access: hand-off file, project folder, load and rewrite of the case
// control file, paths and opening by kind, stamps.
#include "structure/tests/casefiles/casefiles_fixture.h"

#include "casehub/handoff.h"
#include "platform/sys/sys.h"

using namespace fixture;

// An empty TMP counts like an absent one: in the third case "" falls through to TEMP. Each result
// is also compared with casehub::handoff_file_path, because the program that writes the file and
// the one that reads it must arrive at the same place.
TEST_F(CaseFiles, HandoffPathFollowsTmpThenTempThenCurrentFolder)
{
    struct Case { std::optional<std::string> tmp, temp; std::string path; };
    const Case cases[] = {
        {"/var/tmp/a", "/other", "/var/tmp/a/vardosys.xxx"},
        {std::nullopt, "/temp/b", "/temp/b/vardosys.xxx"},
        {"", "/temp/b", "/temp/b/vardosys.xxx"},
        {std::nullopt, std::nullopt, ""},   // the current folder
        // The case manager writes into the folder named whole, blanks and all.
        {"/tmp/two words", std::nullopt, "/tmp/two words/vardosys.xxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        testkit::EnvGuard env{"TMP", "TEMP"};
        testkit::EnvGuard::set("TMP", c.tmp);
        testkit::EnvGuard::set("TEMP", c.temp);
        std::string path;
        dyn::HANDOFF_FILE_PATH(path);
        // The path comes back blank-padded to its full field width, so it is trimmed before any
        // comparison.
        ASSERT_EQ(path.size(), dyn::PATH_WIDTH);
        const std::string got(text::rtrim(path));
        EXPECT_EQ(got, casehub::handoff_file_path());   // where the case manager writes it
        // The current-folder case has no fixed expected text, since it depends on where the test
        // runs; the folder is compared as a file system object instead.
        if (!c.path.empty()) {
            EXPECT_EQ(got, c.path);
        } else {
            // A bare file name has an empty parent path, which also means the current folder. It
            // is tested first because fs::equivalent fails on an empty path.
            const fs::path folder = fs::path(got).parent_path();
            EXPECT_TRUE(folder.empty() || fs::equivalent(folder, fs::current_path())) << got;
            EXPECT_EQ(fs::path(got).filename(), "vardosys.xxx");
        }
    }
}

// Goes through a good file, a missing one and one with an over-long path. The unit must be closed
// after each, including the two reads that throw, or it would stay connected for the next read.
TEST_F(CaseFiles, ReadHandoffFileGivesTypeAndControlPath)
{
    const fs::path dir = scratch();
    testkit::EnvGuard env{"TMP", "TEMP"};
    testkit::EnvGuard::set("TMP", dir.string());
    testkit::EnvGuard::set("TEMP", std::nullopt);
    write_file(dir / "vardosys.xxx", "       9\n/cases/portal/portal.ctl\n");
    // The old value shows that the path is replaced whole and padded, not appended to or left
    // partly in place.
    std::string path = "stale";
    int type = 0;
    dyn::READ_HANDOFF_FILE(path, type);
    EXPECT_EQ(type, 9);
    EXPECT_EQ(path, text::fixed("/cases/portal/portal.ctl", dyn::PATH_WIDTH));
    EXPECT_FALSE(recio::opened(dyn::HANDOFF_UNIT));

    fs::remove(dir / "vardosys.xxx");
    try {
        dyn::READ_HANDOFF_FILE(path, type);
        // Reached when nothing was thrown; the failure is recorded and the test goes on to its
        // later checks.
        ADD_FAILURE() << "a missing hand-off file was read";
    } catch (const recio::Error& e) {
        // The unit, the file and the record are named once.
        const std::string what = e.what();
        // Equal first and last positions mean the text does not occur twice. They would also be
        // equal if it were absent, which the next check rules out.
        EXPECT_EQ(what.find("unit 12"), what.rfind("unit 12")) << what;
        // Searching backwards from position 0 can match only at the start, so this is a test of
        // the message's prefix.
        EXPECT_EQ(what.rfind("unit 12, file " + (dir / "vardosys.xxx").string() + ", record 0: expected ", 0), 0u)
            << what;
    }
    EXPECT_FALSE(recio::opened(dyn::HANDOFF_UNIT));

    // A path longer than its field is refused, never cut to another file.
    write_file(dir / "vardosys.xxx", "       9\n/" + std::string(600, 'p') + "\n");
    try {
        dyn::READ_HANDOFF_FILE(path, type);
        ADD_FAILURE() << "a path of 601 bytes was taken";
    } catch (const recio::Error& e) {
        EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(recio::opened(dyn::HANDOFF_UNIT));
}

// The folder keeps its closing slash, so a file name can be appended directly. A path that gives
// no usable folder leaves the previous one in force and logs the path.
TEST_F(CaseFiles, ProjectFolderEndsAtLastSlashOrStaysUnchanged)
{
    const fs::path dir = scratch();
    // The last slash of "/a/bc/case.ctl" is its sixth character, hence the length 6 below.
    dyn::SET_PROJECT_FOLDER(text::fixed("/a/bc/case.ctl", dyn::PATH_WIDTH));
    EXPECT_EQ(dyn::CaseFileTable.folder_length, 6);
    EXPECT_EQ(dyn::CaseFileTable.project_folder, text::fixed("/a/bc/", dyn::FOLDER_WIDTH));

    LogCapture log(dir);
    const std::string no_slash = text::fixed("case.ctl", dyn::PATH_WIDTH);
    dyn::SET_PROJECT_FOLDER(no_slash);
    // A folder beyond the 500-byte field cannot be held either.
    dyn::SET_PROJECT_FOLDER(std::string(501, 'x') + "/c.ctl");
    // Still the folder of the first call: neither the path without a slash nor the 501-byte folder
    // has replaced it.
    EXPECT_EQ(dyn::CaseFileTable.folder_length, 6);
    EXPECT_EQ(dyn::CaseFileTable.project_folder, text::fixed("/a/bc/", dyn::FOLDER_WIDTH));
    EXPECT_EQ(log.text(), list_line("エラー ", no_slash) +
                              list_line("エラー ", text::fixed(std::string(501, 'x') + "/c.ctl", dyn::PATH_WIDTH)));
}

// Loading is mode 0. It fills the global table and also hands the title and the input flags back
// through its arguments, and the two results must agree.
TEST_F(CaseFiles, LoadFillsTheTableByKind)
{
    const fs::path dir = case_copy();
    const std::string path = text::fixed((dir / "case1.ctl").string(), dyn::PATH_WIDTH);
    dyn::SET_PROJECT_FOLDER(path);
    int mode = 0;
    // The title and the flags of 7 start with values the file would not give, so an output the
    // load leaves untouched shows up.
    std::string title = "unchanged";
    std::vector<std::int32_t> flags(dyn::KIND_COUNT, 7);
    dyn::CTL_REGISTRY_IO(mode, path, title, Vec1<std::int32_t>(flags), dyn::KIND_COUNT);
    ASSERT_EQ(mode, 0);

    const auto& t = dyn::CaseFileTable;
    EXPECT_EQ(title, text::fixed("試験ケース　ダンパー付き", 50));
    EXPECT_EQ(t.title, title);
    EXPECT_EQ(t.title_length, 50);
    EXPECT_EQ(t.record_count, 23);
    ASSERT_EQ(t.stored_records.size(), 23u);
    for (const auto& r : t.stored_records) EXPECT_EQ(r.size(), 120u);

    struct Entry { int kind; const char* name; int in, out; };
    // A flag of 1 permits, 0 refuses and -1 marks a kind without an entry. Input and output are
    // separate: kind 42 may be read but not written, kind 58 the reverse.
    const Entry entries[] = {
        {1, "struct.dat", 1, 1}, {11, "dcontl.dat", 1, 1}, {42, "mode_d.dat", 1, 0},
        {58, "yeathf.dat", 0, 1}, {37, "unbf_d.dat", 0, 0}, {54, "fiberm.dat", 0, 1},
        {61, "second.dat", 1, 1},  // "dmm   " twice: both land in kind 61, the second wins
        {16, "", -1, -1},          // a known kind with a blank name stays absent
        {62, "", -1, -1}, {59, "", -1, -1}, {100, "", -1, -1},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kind);
        EXPECT_EQ(t.file_name(e.kind), text::fixed(e.name, 50));
        EXPECT_EQ(t.input_flag(e.kind), e.in);
        EXPECT_EQ(t.output_flag(e.kind), e.out);
        // Kinds count from 1 and the vector from 0, so kind 58 is found at flags[57].
        EXPECT_EQ(flags[e.kind - 1], e.in);
    }
    // This is the width of the name field, not the 10 characters of "struct.dat".
    EXPECT_EQ(t.name_length(1), 50);
    EXPECT_EQ(t.description(36), text::fixed("old-nofc", 20));
    EXPECT_EQ(t.description(1), text::fixed("構造データ", 20));
}

// A failed load leaves the table half old: flags and names are cleared, while the 23 stored
// records and the descriptions remain. A rewrite from that state would blank the case's entries,
// so it must return -1 and leave the file byte for byte as it was.
TEST_F(CaseFiles, FailedLoadClearsEntriesKeepsStoreAndRefusesRewrite)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    const std::string before = read_file(dir / "case1.ctl");
    const std::string missing = text::fixed((dir / "gone.ctl").string(), dyn::PATH_WIDTH);

    LogCapture log(dir);
    int mode = 0;
    std::string title(50, ' ');
    std::vector<std::int32_t> flags(dyn::KIND_COUNT, 0);
    dyn::CTL_REGISTRY_IO(mode, missing, title, Vec1<std::int32_t>(flags), dyn::KIND_COUNT);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(dyn::CaseFileTable.input_flag(1), -1);
    EXPECT_EQ(dyn::CaseFileTable.file_name(1), std::string(50, ' '));
    EXPECT_EQ(dyn::CaseFileTable.stored_records.size(), 23u);
    EXPECT_EQ(dyn::CaseFileTable.record_count, 23);
    EXPECT_EQ(dyn::CaseFileTable.description(36), text::fixed("old-nofc", 20));

    // The cleared table must never be written over the case's entries.
    mode = 1;
    const std::string path = text::fixed((dir / "case1.ctl").string(), dyn::PATH_WIDTH);
    dyn::CTL_REGISTRY_IO(mode, path, title, Vec1<std::int32_t>(flags), dyn::KIND_COUNT);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(read_file(dir / "case1.ctl"), before);
    EXPECT_EQ(log.text(), " エラー：コントロールファイルが存在しません。\n"
                          " エラー：コントロールファイルがオープンできません\n");
}

// The file holds a single record, so 500 and 2 promise more than is there, "abc" is no number and
// -2 is no count. Each must fail the load, log the reason and close the unit.
TEST_F(CaseFiles, UnreadableCountLineFailsTheLoad)
{
    const fs::path dir = scratch();
    // "2": the count line says more records than the file holds (kinds lost).
    for (const std::string count : {"abc", "500", "-2", "2"}) {
        SCOPED_TRACE(count);
        write_file(dir / "bad.ctl", count + "\n" + text::fixed("|| ||struct||s.dat", 120) + "\n");
        // Opened anew in each pass with status Replace, so the first log line belongs to the
        // present count.
        LogCapture log(dir);
        EXPECT_EQ(load_case(dir, "bad.ctl"), -1);
        EXPECT_EQ(dyn::CaseFileTable.input_flag(1), -1);
        EXPECT_EQ(lines_of(log.text()).at(0), " エラー：コントロールファイルが読み取れません。");
        EXPECT_FALSE(recio::opened(dyn::CONTROL_UNIT));
    }
}

// A rewrite (mode 1) puts the table's entries back into the records read at load. Each record is
// compared with its original outside the columns the table owns, so text the program does not
// interpret must survive.
TEST_F(CaseFiles, RewriteChangesOnlyTheNamedColumns)
{
    const fs::path dir = case_copy();
    // Read before the load and the rewrite, as the rewrite replaces this same file.
    const std::vector<std::string> original = lines_of(read_file(dir / "case1.ctl"));
    ASSERT_EQ(load_case(dir), 0);
    auto& t = dyn::CaseFileTable;
    t.input_flag(1) = 0;                                   // struct: "*" in column 3
    t.description(36) = "20261216 /21:30:05  ";            // nofc_d stamped
    t.description(38) = "abcdefghijklmnopqrst";            // 19-20 must not reach the file
    int mode = 1;
    std::string title(50, ' ');
    std::vector<std::int32_t> flags(dyn::KIND_COUNT, 0);
    const std::string path = text::fixed((dir / "case1.ctl").string(), dyn::PATH_WIDTH);
    dyn::CTL_REGISTRY_IO(mode, path, title, Vec1<std::int32_t>(flags), dyn::KIND_COUNT);
    ASSERT_EQ(mode, 1);

    const std::vector<std::string> lines = lines_of(read_file(dir / "case1.ctl"));
    ASSERT_EQ(lines.size(), original.size());
    EXPECT_EQ(lines[0], "      23");
    // Blanks out the columns a rewrite may change: 3 the input flag, 14 to 63 the name, 66 the
    // output flag, 67 to 84 the description. Columns count from 1, hence c - 1. The record is
    // taken by value, so the caller's line stays intact.
    auto outside_named_columns = [](std::string r) {
        for (std::size_t c : {3u, 66u}) r[c - 1] = '#';
        for (std::size_t c = 14; c <= 63; ++c) r[c - 1] = '#';
        for (std::size_t c = 67; c <= 84; ++c) r[c - 1] = '#';
        return r;
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(original[i]);
        // Fatal on a wrong length, because the masking below indexes up to column 84 without a
        // check.
        ASSERT_EQ(lines[i].size(), 120u);
        EXPECT_EQ(outside_named_columns(lines[i]), outside_named_columns(original[i]));
    }
    auto line_of = [&](const char* kind) {
        // The kind stands in columns 6 to 11. The length test passes over the 8-byte count line,
        // and the first matching record is returned.
        for (const std::string& l : lines)
            if (l.size() >= 11 && l.substr(5, 6) == text::fixed(kind, 6)) return l;
        return std::string();
    };
    EXPECT_EQ(line_of("struct")[2], '*');
    EXPECT_EQ(line_of("struct").substr(13, 50), text::fixed("struct.dat", 50));
    EXPECT_EQ(line_of("nofc_d").substr(66, 18), "20261216 /21:30:05");
    // Only 18 bytes of a description are written; columns 85-86 keep what was read.
    ASSERT_EQ(original[16].substr(5, 6), "disp_d");
    // The 20 bytes from column 67 are the first 18 letters of the new description and the two old
    // bytes of columns 85 and 86. Index 16 is the sixteenth record, as index 0 holds the count
    // line.
    EXPECT_EQ(line_of("disp_d").substr(66, 20), "abcdefghijklmnopqr" + original[16].substr(84, 2));
    // A known kind passed over at load comes back blank and refused.
    EXPECT_EQ(line_of("inidis")[2], '*');
    EXPECT_EQ(line_of("inidis")[65], '*');
    // Unknown kinds and records of the shared "dmm   " kind stay as read.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string kind = original[i].substr(5, 6);
        if (kind == "zzzzzz" || kind == "dmm   " || original[i][2] == 'T') {
            EXPECT_EQ(lines[i], original[i]);
        }
    }
}

// Three records share the kind struct. The last one with a name, b.dat, supplies the entry, and a
// later change of that entry must go back to that record alone.
TEST_F(CaseFiles, RewriteGivesEachEntryBackToItsOwnRecord)
{
    const fs::path dir = scratch();
    auto record = [](char flag, const std::string& kind, const std::string& name) {
        // The pieces put the flag in column 3, the kind in 6 to 11, the name in 14 to 63, a blank
        // output flag in 66 and the note from 67: 86 bytes, then padded to 120.
        std::string r = "||" + std::string(1, flag) + "||" + text::fixed(kind, 6) + "||" + text::fixed(name, 50) +
                        "|| " + text::fixed("note", 20);
        return text::fixed(r, 120);
    };
    const std::vector<std::string> records = {
        record('T', "", "first title"), record(' ', "struct", "a.dat"), record('T', "", "second title"),
        record(' ', "struct", "b.dat"), record(' ', "struct", ""),
    };
    std::string file = "       5\n";
    for (const auto& r : records) file += r + "\n";
    write_file(dir / "two.ctl", file);
    ASSERT_EQ(load_case(dir, "two.ctl"), 0);
    // The fifth record also names struct but has a blank file name, and it does not displace
    // b.dat.
    EXPECT_EQ(dyn::CaseFileTable.file_name(1), text::fixed("b.dat", 50));
    EXPECT_EQ(dyn::CaseFileTable.title, text::fixed("second title", 50));
    dyn::CaseFileTable.input_flag(1) = 0;

    int mode = 1;
    std::string title(50, ' ');
    std::vector<std::int32_t> flags(dyn::KIND_COUNT, 0);
    dyn::CTL_REGISTRY_IO(mode, text::fixed((dir / "two.ctl").string(), dyn::PATH_WIDTH), title,
                         Vec1<std::int32_t>(flags), dyn::KIND_COUNT);
    ASSERT_EQ(mode, 1);
    const std::vector<std::string> lines = lines_of(read_file(dir / "two.ctl"));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], records[0]);
    EXPECT_EQ(lines[2], records[1]);   // keeps a.dat, not the entry of b.dat
    EXPECT_EQ(lines[3], records[2]);
    // The refusal set above through input_flag(1) appears here, in the fourth record, and not in
    // the second.
    EXPECT_EQ(lines[4].substr(0, 3), "||*");
    EXPECT_EQ(lines[4].substr(13, 50), text::fixed("b.dat", 50));
    // The blank record stays blank; b.dat is not copied into it although the kind has an entry.
    EXPECT_EQ(lines[5], records[4]);
}

// The load succeeds first, so the refusal comes from the file that cannot be opened and not from a
// cleared table. The missing folder must not be created on the way.
TEST_F(CaseFiles, RewriteThatCannotWriteKeepsTheFile)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    LogCapture log(dir);
    int mode = 1;
    std::string title(50, ' ');
    std::vector<std::int32_t> flags(dyn::KIND_COUNT, 0);
    const std::string path = text::fixed((dir / "no-such-folder" / "case1.ctl").string(), dyn::PATH_WIDTH);
    dyn::CTL_REGISTRY_IO(mode, path, title, Vec1<std::int32_t>(flags), dyn::KIND_COUNT);
    EXPECT_EQ(mode, -1);
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
    EXPECT_EQ(log.text(), " エラー：コントロールファイルがオープンできません\n");
}

// A name is normally appended to the project folder. One that starts with a slash, or has a colon
// in column 50, is taken as a full path and the folder is left out. Kinds 0 and 101 lie outside
// the table and give a blank path.
TEST_F(CaseFiles, KindPathJoinsFolderOrTakesFullPath)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    const std::string folder = dir.string() + "/";
    struct Case { int kind; std::string path; };
    const Case cases[] = {
        {1, folder + "struct.dat"},
        {65, "/nonexistent/abs/Scom_M.dat"},
        {53, std::string("romodl.dat") + std::string(39, ' ') + ":"},  // ':' in column 50
        {16, ""},   // absent kind: no path, never the bare folder
        {70, folder + "T_Eign.dat"},
        {0, ""}, {101, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string path;
        dyn::KIND_FILE_PATH(path, c.kind);
        EXPECT_EQ(path, text::fixed(c.path, dyn::PATH_WIDTH));
    }
    // A folder of 8 bytes: the name follows from column 9.
    dyn::SET_PROJECT_FOLDER(text::fixed("/abcdef/x.ctl", dyn::PATH_WIDTH));
    std::string path;
    dyn::KIND_FILE_PATH(path, 1);
    // The folder was changed without a new load, so the path is built from the present folder and
    // the names already in the table.
    EXPECT_EQ(path, text::fixed("/abcdef/struct.dat", dyn::PATH_WIDTH));
}

// The outcomes are 0 for opened, 1 for input not permitted and 2 for permitted but missing.
// Permission comes first: kind 16, which has no entry, reports 1 until its flag is set to 1, and
// then 2.
TEST_F(CaseFiles, OpenKindFileReportsEachOutcomeWithItsLogLines)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    write_file(dir / "struct.dat", "1\n");
    const std::string dashes = list_line(std::string(50, '-'));
    auto name = [](int k) { return dyn::CaseFileTable.file_name(k); };

    struct Case { int kind; int error; std::string log; };
    const std::vector<Case> cases = {
        {1, 0, "\n\n ファイルをオープンします。\n" + list_line(name(1), "--  Now this file was opened.")},
        {54, 1, dashes + name(54) + " ファイルが入力許可されていない。--\n" + dashes},
        {16, 1, dashes + name(16) + " ファイルが入力許可されていない。--\n" + dashes},
        {2, 2, dashes + list_line(name(2), "--  エラー：ファイルが存在しない。--") + dashes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LogCapture log(dir);
        // Starts at a value that is none of the outcomes, so a call that leaves it unset cannot
        // pass.
        int error = -1;
        dyn::OPEN_KIND_FILE(c.kind, dyn::MODEL_UNIT, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(recio::opened(dyn::MODEL_UNIT), c.error == 0);
        // Closed after each case, so the next check of the unit does not see the file of an
        // earlier one.
        recio::close(dyn::MODEL_UNIT);
        EXPECT_EQ(log.text(), c.log);
    }

    // Permitted but without a name: missing, and the folder is not opened.
    dyn::CaseFileTable.input_flag(16) = 1;
    LogCapture log(dir);
    int error = -1;
    dyn::OPEN_KIND_FILE(16, dyn::MODEL_UNIT, error);
    EXPECT_EQ(error, 2);
    EXPECT_FALSE(recio::opened(dyn::MODEL_UNIT));
    EXPECT_EQ(log.text(), dashes + list_line(name(16), "--  エラー：ファイルが存在しない。--") + dashes);
}

TEST_F(CaseFiles, DateTimeStampHasTheFixedLayout)
{
    // The date is taken before and after the stamp, and either may match, so a run that crosses
    // midnight still passes.
    const std::string before = sys::date8(sys::now());
    std::string stamp;
    dyn::DATE_TIME_STAMP(stamp);
    const std::string after = sys::date8(sys::now());
    // Eight digits of date, a blank and a slash, eight characters of time and two blanks make 20
    // bytes, the width of a description. The 18 bytes a rewrite keeps drop just the blanks.
    EXPECT_TRUE(is_stamp(stamp)) << stamp;
    EXPECT_TRUE(stamp.substr(0, 8) == before || stamp.substr(0, 8) == after);
}

// Kind names are six bytes, blank-padded and case-sensitive: "mass  " is kind 2, while "MASS  "
// gives 0, the answer for an unknown name.
TEST_F(CaseFiles, KindTableIsDynsolvesVersion)
{
    EXPECT_EQ(dyn::file_kind_text(60), "dllelt");
    EXPECT_EQ(dyn::file_kind_text(20), "DMMM  ");
    EXPECT_EQ(dyn::file_kind_text(100), "dmm   ");
    EXPECT_EQ(dyn::file_kind_text(1), "struct");
    // Kinds 61 and 100 are both marked as shared, and a search for this text gives 61, although
    // kind 100 carries it too.
    EXPECT_EQ(dyn::find_file_kind("dmm   "), 61);
    EXPECT_EQ(dyn::find_file_kind("mass  "), 2);
    EXPECT_EQ(dyn::find_file_kind("MASS  "), 0);
    EXPECT_TRUE(dyn::file_kind_shared(61));
    EXPECT_TRUE(dyn::file_kind_shared(100));
    EXPECT_FALSE(dyn::file_kind_shared(60));
}
