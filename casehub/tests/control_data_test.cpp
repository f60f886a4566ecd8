// Control-data files: layout, reading back, the routine on the case table.
#include "casehub/control_data.h"

#include "casehub/registry.h"
#include "platform/text/text.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>

using namespace casehub;
using namespace casehub_test;

namespace {

struct ControlData : CaseTest {
    TempDir dir;
};

// Slot 0 holds the count and the values start at slot 1, so the vector is one longer than ni. Each
// value is 993 times its index: 993, 1986 and so on up to 31776 for 32 integers, well inside eight
// columns.
std::vector<std::int32_t> ints_of(int ni)
{
    std::vector<std::int32_t> v(static_cast<std::size_t>(ni) + 1);
    v[0] = ni;
    for (int i = 1; i <= ni; ++i) v[static_cast<std::size_t>(i)] = i * 1000 - 7 * i;
    return v;
}

// Slot 0 holds the count as a real with 0.1 added, so 63 reals give 63.1. The values are multiples
// of 0.25 from -2.75 upwards, which a float holds exactly, and they include negative ones and, at
// index 12, zero.
std::vector<float> reals_of(int nr)
{
    std::vector<float> v(static_cast<std::size_t>(nr) + 1);
    v[0] = static_cast<float>(nr) + 0.1f;
    for (int i = 1; i <= nr; ++i) v[static_cast<std::size_t>(i)] = 0.25f * static_cast<float>(i) - 3.0f;
    return v;
}

// An entry of the case table as a load would leave it.
void set_entry(int kind, const std::string& name, int a, int b)
{
    // The entry is taken by reference, so the assignments below change the shared case table
    // itself.
    CaseFileEntry& e = CaseFileTable.entry(kind);
    e.name = name;
    // Names are kept padded with blanks to 50 bytes, and length holds the part in use: "damp.dat"
    // is stored in 50 bytes with length 8. The resize would cut a longer name while length still
    // counted all of it, so callers must stay within 50.
    e.name.resize(50, ' ');
    e.length = static_cast<int>(text::rtrim(name).size());
    e.flag_a = a;
    e.flag_b = b;
}

}  // namespace

TEST_F(ControlData, LayoutOfCountsIntegersAndReals)
{
    struct Case { int ni, nr; std::size_t int_records, real_records; };
    // Integers go ten to a record and reals five, with a shorter last record for what is left
    // over. A count of zero gives no record at all, not an empty one.
    const Case cases[] = {
        {32, 63, 4, 13},   // dcontl: 3 full + 2, 12 full + 3
        {2, 1, 1, 1},      // seigen
        {10, 5, 1, 1},     // exactly full: no remainder record
        {0, 5, 0, 1},
        {11, 0, 2, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ni << " " << c.nr);
        const std::string path = dir.file("data.dat");
        ASSERT_TRUE(write_control_data(path, ints_of(c.ni), reals_of(c.nr)));
        const std::vector<std::string> lines = lines_of(read_file(path));
        // The 1 is the counts line, which is there even when both counts are zero. With 32
        // integers and 63 reals the file has 1 + 4 + 13 = 18 lines.
        ASSERT_EQ(lines.size(), 1 + c.int_records + c.real_records);
        char head[32];
        std::snprintf(head, sizeof head, "%10d%10d", c.ni, c.nr);
        EXPECT_EQ(lines[0], head);
        for (std::size_t i = 0; i < c.int_records; ++i) {
            // For 32 integers, records 0 to 2 hold ten each and record 3 holds min(10, 32 - 30) =
            // 2. That last line is 16 bytes long, so short records are not padded with blanks.
            const int n = std::min(10, c.ni - static_cast<int>(i) * 10);
            EXPECT_EQ(lines[1 + i].size(), static_cast<std::size_t>(8 * n));
        }
        for (std::size_t i = 0; i < c.real_records; ++i) {
            // For 63 reals, record 12 holds min(5, 63 - 60) = 3 values, which is 48 bytes at 16
            // columns each.
            const int n = std::min(5, c.nr - static_cast<int>(i) * 5);
            EXPECT_EQ(lines[1 + c.int_records + i].size(), static_cast<std::size_t>(16 * n));
        }
    }
}

TEST_F(ControlData, ExactBytesAndTheExponentForm)
{
    const std::string path = dir.file("seigen.dat");
    const std::vector<std::int32_t> ints{3, 12, -5, 1234567};
    // 4.1 in slot 0 is the count of four and appears only in the counts line; the data begin with
    // 1.5.
    const std::vector<float> reals{4.1f, 1.5f, -2.25f, 0.001f, 12345.6f};
    ASSERT_TRUE(write_control_data(path, ints, reals));
    // The mantissa starts with 0 and a nonzero digit after the point, and six digits are kept: 1.5
    // becomes 0.150000E+01 and 0.001 becomes 0.100000E-02. Comparing the whole file also fixes the
    // column widths and the line ends.
    EXPECT_EQ(read_file(path), "         3         4\n"
                               "      12      -5 1234567\n"
                               "    0.150000E+01   -0.225000E+01    0.100000E-02    0.123456E+05\n");
}

TEST_F(ControlData, ReadBackGivesTheValuesAndTheCountsInSlotZero)
{
    const std::string path = dir.file("dcontl.dat");
    const std::vector<std::int32_t> ints = ints_of(32);
    const std::vector<float> reals = reals_of(63);
    ASSERT_TRUE(write_control_data(path, ints, reals));
    // The arrays have exactly one slot more than the counts, the tightest fit a read must accept.
    // The -1 fill makes a slot that was left out show up.
    std::vector<std::int32_t> in(33, -1);
    std::vector<float> rin(64, -1.0f);
    const ControlDataRead r = read_control_data(path, in, rin);
    ASSERT_TRUE(r.result) << r.result.message;
    EXPECT_EQ(in, ints);
    // A read leaves the count plus one half in slot 0, not the 63.1 that was given to the write,
    // so this slot is checked apart and the loop below starts at 1.
    EXPECT_EQ(rin[0], 63.5f);
    for (std::size_t i = 1; i < rin.size(); ++i) EXPECT_FLOAT_EQ(rin[i], reals[i]) << i;
}

TEST_F(ControlData, ArraysFilledByAReadAreWrittenBackWithTheirOwnCounts)
{
    const std::string path = dir.file("damp.dat");
    ASSERT_TRUE(write_control_data(path, ints_of(5), reals_of(10)));
    const std::string before = read_file(path);
    std::vector<std::int32_t> ints(6);
    std::vector<float> reals(11);
    ASSERT_TRUE(read_control_data(path, ints, reals).result);
    // The half must not disturb the next write. 10.5 has to count as 10 again, or the counts line
    // would change and the bytes compared below would differ.
    EXPECT_EQ(reals[0], 10.5f);
    ASSERT_TRUE(write_control_data(path, ints, reals));
    EXPECT_EQ(read_file(path), before);
}

TEST_F(ControlData, FilesThatDoNotFitAreRefusedWithoutTouchingTheArrays)
{
    struct Case { const char* what; std::string content; bool opened; };
    // The rows are read into arrays of 8 and 13 slots, which leaves room for 7 integers and 12
    // reals after slot 0. That is why 40 integers, or 13 reals, are too many.
    const Case cases[] = {
        {"more integers than the array", "        40         1\n", true},
        {"more reals than the array", "         1        13\n       1\n", true},
        {"no counts", "dcalcl\n", true},
        {"negative count", "        -1         0\n", true},
        {"ends early", "         7        12\n       1       2       3       4       5       6       7\n", true},
        {"malformed integer", "         2         0\n       1     abc\n", true},
        {"empty", "", true},
        // The layout fixes every record: a repeated integer line would put
        // integers in the reals' columns (2 read as 2e-6).
        {"repeated integer record",
         "         2         2\n       1       2\n       1       2\n    0.100000E+01    0.500000E-02\n", true},
        {"integers in the reals' place", "         2         2\n       1       2\n       1       2\n", true},
        {"a value past the counts", "         2         0\n       1       2       3\n", true},
        {"a record past the counts", "         1         1\n       1\n    0.100000E+01\n       9\n", true},
        // Blanks read as zeros: without the refusal, a file of blanks would
        // be one of no data, every switch 0.
        {"a file of blanks", "                    \n                    \n", true},
        {"a counts line of blanks", "\n       1\n", true},
        {"the real count blank", "         0          \n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("dcalcl.dat");
        write_file(path, c.content);
        // The fill values make a partial store visible: a read that copied values before it had
        // checked the whole file would leave some of the 77s or 7s overwritten.
        std::vector<std::int32_t> ints(8, 77);
        std::vector<float> reals(13, 7.0f);
        const ControlDataRead r = read_control_data(path, ints, reals);
        EXPECT_FALSE(r.result);
        // opened is kept apart from the result, so a caller can tell a file that is there but
        // unusable from one that is missing; the missing file further down gives false.
        EXPECT_EQ(r.opened, c.opened);
        EXPECT_NE(r.result.message.find("dcalcl.dat"), std::string::npos) << r.result.message;
        EXPECT_EQ(ints, std::vector<std::int32_t>(8, 77));
        EXPECT_EQ(reals, std::vector<float>(13, 7.0f));
        // The unit must be closed on the failing paths as well, not only after a good read.
        EXPECT_FALSE(recio::opened(CASE_FILE_UNIT));
    }
    std::vector<std::int32_t> ints(8);
    std::vector<float> reals(13);
    EXPECT_FALSE(read_control_data(dir.file("missing.dat"), ints, reals).opened);
    // Slot 0 now asks for 9 integers where the 8 slots have room for 7. The write must refuse
    // before it creates the file.
    ints[0] = 9;   // counts larger than the arrays are never written
    EXPECT_FALSE(write_control_data(dir.file("x.dat"), ints, reals));
    EXPECT_FALSE(fs::exists(dir.file("x.dat")));
}

TEST_F(ControlData, ReadResultsOfTheCaseRoutine)
{
    CTL_SET_CASE_FOLDER(dir.folder(), static_cast<int>(dir.folder().size()));
    write_file(dir.file("damp.dat"), "         1         1\n       3\n    0.500000E-01\n");
    write_file(dir.file("big.dat"), "        99         1\n");
    set_entry(13, "damp.dat", 1, 1);
    set_entry(11, "dcontl.dat", -1, -1);
    set_entry(14, "deigen.dat", 0, 1);
    set_entry(15, "", 0, 1);
    set_entry(12, "dcalcl.dat", 1, 1);   // missing file
    set_entry(8, "big.dat", 1, 1);
    struct Case { int kind; int mode; };
    // The expected modes on a read: 0 is done, -1 a missing file, -2 no usable entry (blank name,
    // flags of -1, or a kind outside 1 to 100), -3 an entry whose first flag is 0, and -4 a file
    // that cannot be taken, here 99 integers for 7 places. Kind 15 has both a blank name and a
    // first flag of 0 and gives -2, so the name decides before the flag.
    const Case cases[] = {{13, 0}, {11, -2}, {14, -3}, {15, -2}, {12, -1}, {8, -4}, {0, -2}, {101, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::int32_t> ints(8, 5);
        ints[0] = 7;
        std::vector<float> reals(13, 5.0f);
        reals[0] = 12.1f;
        // mode carries the request in and the result out, 0 asking for a read and 1 for a write,
        // so it must be set again before each call.
        int mode = 0;
        CTL_DATA_FILE_IO_CH(mode, c.kind, ints, reals);
        EXPECT_EQ(mode, c.mode);
        if (c.mode == 0) {
            EXPECT_EQ(ints[0], 1);
            EXPECT_EQ(ints[1], 3);
            EXPECT_EQ(reals[0], 1.5f);
            EXPECT_FLOAT_EQ(reals[1], 0.05f);
            EXPECT_EQ(ints[2], 5);   // beyond the file's count: untouched
        } else if (c.mode == -1) {
            // A missing file clears the values but keeps slot 0, so the caller's own counts of 7
            // and 12.1 survive.
            EXPECT_EQ(ints, (std::vector<std::int32_t>{7, 0, 0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(reals, std::vector<float>({12.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        } else {
            // Every other refusal leaves the caller's values as they were, without the zeroing
            // that a missing file brings.
            EXPECT_EQ(ints[1], 5);
            EXPECT_EQ(reals[1], 5.0f);
        }
    }
}

TEST_F(ControlData, MissingFileZeroesOnlyWhatTheArraysHold)
{
    CTL_SET_CASE_FOLDER(dir.folder(), static_cast<int>(dir.folder().size()));
    set_entry(12, "dcalcl.dat", 1, 1);
    // Slot 0 claims 50 values while the vectors hold two and one. Zeroing by the claimed count
    // would run past their ends, so the size of the array has to limit it.
    std::vector<std::int32_t> ints{50, 1, 1};
    std::vector<float> reals{50.1f, 1.0f};
    int mode = 0;
    CTL_DATA_FILE_IO_CH(mode, 12, ints, reals);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(ints, (std::vector<std::int32_t>{50, 0, 0}));
    EXPECT_EQ(reals, (std::vector<float>{50.1f, 0.0f}));
}

TEST_F(ControlData, WriteStampsTheEntryAndTheStampReachesTheCaseFile)
{
    const std::string ctl = dir.file("case.ctl");
    write_file(ctl, control_file({title_record("x"), kind_record("damp", "damp.dat", ' ', ' ', "old stamp         AB"),
                                  kind_record("deigen", "deigen.dat", ' ', '*'), kind_record("doutcl", "", ' ', ' ')}));
    // Mode 0 loads the control file into the case table, and mode 1 further down writes the table
    // back into it. The load has to come first, since the write of damp.dat stamps the loaded
    // entry.
    int mode = 0;
    std::string title;
    std::vector<int> flags(100);
    CTL_REGISTRY_LOAD(mode, ctl, static_cast<int>(ctl.size()), title, flags, 100);
    ASSERT_EQ(mode, 0);
    CTL_SET_CASE_FOLDER(dir.folder(), static_cast<int>(dir.folder().size()));

    std::vector<std::int32_t> ints = ints_of(5);
    std::vector<float> reals = reals_of(10);
    mode = 1;
    CTL_DATA_FILE_IO_CH(mode, 13, ints, reals);
    ASSERT_EQ(mode, 1) << CaseFileTable.error;
    const std::string stamp = CaseFileTable.entry(13).description;
    // The stamp fills 20 characters: eight digits, a blank, a slash, eight for the time and two
    // blanks.
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{8} /\d\d:\d\d:\d\d  )"))) << stamp;
    EXPECT_EQ(lines_of(read_file(dir.file("damp.dat")))[0], "         5        10");

    mode = 1;
    CTL_REGISTRY_LOAD(mode, ctl, static_cast<int>(ctl.size()), title, flags, 100);
    ASSERT_EQ(mode, 1);
    // Only the first 18 characters of the stamp go into the record. The AB in the last two columns
    // of the old text stays, so those columns must not be overwritten with the stamp's trailing
    // blanks.
    EXPECT_EQ(lines_of(read_file(ctl))[2].substr(66, 20), stamp.substr(0, 18) + "AB");

    // Refusals write nothing and stamp nothing.
    mode = 1;
    // The entry for kind 14 was loaded with the '*' mark. On a write -1 means such an entry is
    // refused, whereas on a read the same number means a missing file.
    CTL_DATA_FILE_IO_CH(mode, 14, ints, reals);
    EXPECT_EQ(mode, -1);
    EXPECT_FALSE(fs::exists(dir.file("deigen.dat")));
    set_entry(15, "", 1, 1);
    mode = 1;
    CTL_DATA_FILE_IO_CH(mode, 15, ints, reals);
    EXPECT_EQ(mode, -2);
    EXPECT_TRUE(fs::is_empty(dir.path()) == false);

    // A failed write: -4, no stamp.
    set_entry(12, "no such folder/dcalcl.dat", 1, 1);
    CaseFileTable.entry(12).description = "before";
    mode = 1;
    CTL_DATA_FILE_IO_CH(mode, 12, ints, reals);
    EXPECT_EQ(mode, -4);
    EXPECT_EQ(CaseFileTable.entry(12).description, "before");
    EXPECT_FALSE(CaseFileTable.error.empty());
}

TEST_F(ControlData, AFailedWriteKeepsTheOldFile)
{
    const std::string path = dir.file("dcalcl.dat");
    ASSERT_TRUE(write_control_data(path, ints_of(7), reals_of(12)));
    const std::string before = read_file(path);
    // Without write permission on the folder no file can be created, renamed or removed in it.
    // Root is not bound by this, so the write is tried as an ordinary user.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int code = as_ordinary_user([&] {
        if (write_control_data(path, ints_of(2), reals_of(2))) return 1;
        // Code 1 means the write claimed success, and code 2 that it failed but did not leave the
        // old contents whole.
        return read_file(path) == before ? 0 : 2;
    });
    if (code == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
    EXPECT_EQ(code, 0);
}

TEST_F(ControlData, AFullPathNameIsUsedAsItStands)
{
    TempDir other("/tmp");   // a full path that fits the 50-byte name field
    CTL_SET_CASE_FOLDER(dir.folder(), static_cast<int>(dir.folder().size()));
    // The case folder still points at dir, so the two checks at the end tell a name used as it
    // stands from one joined to that folder.
    set_entry(17, other.file("perscl.dat"), 1, 1);
    std::vector<std::int32_t> ints = ints_of(3);
    std::vector<float> reals = reals_of(17);
    int mode = 1;
    CTL_DATA_FILE_IO_CH(mode, 17, ints, reals);
    ASSERT_EQ(mode, 1);
    EXPECT_TRUE(fs::exists(other.file("perscl.dat")));
    EXPECT_FALSE(fs::exists(dir.file("perscl.dat")));
}

TEST_F(ControlData, RealCountFromSlotZero)
{
    struct Case { float r0; int count; };
    // The count is the nearest whole number, with an exact half going down. Cutting off the
    // fraction would turn 62.9999 into 62, and rounding halves up would turn the 63.5 left by a
    // read into 64.
    const Case cases[] = {{38.1f, 38}, {63.5f, 63}, {62.9999f, 63}, {63.0f, 63}, {0.1f, 0}, {0.5f, 0}, {2.6f, 3}};
    for (const Case& c : cases) EXPECT_EQ(real_count(c.r0), c.count) << c.r0;
}
