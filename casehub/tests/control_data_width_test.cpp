// Control-data values that do not fit their 8 columns: a write that would
// fill the field with asterisks (a file no read takes back) is refused and
// the old file stays.
#include "casehub/control_data.h"

#include "casehub/registry.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <limits>

using namespace casehub;
using namespace casehub_test;

namespace {

struct ControlDataWidth : CaseTest {
    TempDir dir;
};

}  // namespace

TEST_F(ControlDataWidth, IntegersOutsideEightColumnsAreRefused)
{
    struct Case { std::int32_t value; bool fits; };
    // Eight digits fill the field, and a minus sign takes one of the columns, so the range is
    // -9999999 to 99999999. The lowest 32-bit value is written as a subtraction because 2147483648
    // alone does not fit an int.
    const Case cases[] = {
        {99999999, true}, {-9999999, true}, {0, true},
        {100000000, false}, {-10000000, false}, {2147483647, false}, {-2147483647 - 1, false},
    };
    const std::string path = dir.file("dcalcl.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each round first writes a file that fits, so a refusal has an old file to preserve.
        const std::vector<std::int32_t> good = {2, 1, 2};
        const std::vector<float> reals = {1.1f, 0.5f};
        ASSERT_TRUE(write_control_data(path, good, reals));
        const std::string before = read_file(path);

        // The value under test is the last one, behind a 7 that fits, so looking at the first
        // value alone would not be enough.
        const std::vector<std::int32_t> ints = {2, 7, c.value};
        const recio::Result r = write_control_data(path, ints, reals);
        EXPECT_EQ(r.ok(), c.fits) << r.message;
        if (!c.fits) {
            EXPECT_EQ(read_file(path), before);
            // The message has to quote the value, so that the user can find it in the data.
            EXPECT_NE(r.message.find(std::to_string(c.value)), std::string::npos) << r.message;
            continue;
        }
        std::vector<std::int32_t> back(3, -1);
        std::vector<float> back_reals(2, 0.0f);
        ASSERT_TRUE(read_control_data(path, back, back_reals).result);
        EXPECT_EQ(back[2], c.value);
    }
}

TEST_F(ControlDataWidth, TheRoutineReportsTheRefusalAndStampsNothing)
{
    CTL_SET_CASE_FOLDER(dir.folder(), static_cast<int>(dir.folder().size()));
    // e refers to the entry in the table, not to a copy, so the check of e.description after the
    // call sees what the routine left there.
    CaseFileEntry& e = CaseFileTable.entry(12);
    e.name = "dcalcl.dat";
    e.name.resize(NAME_WIDTH, ' ');
    e.length = 10;
    e.flag_a = e.flag_b = 1;
    e.description = std::string(DESCRIPTION_WIDTH, '-');

    // Six of the seven integers fit and only the last, with nine digits, does not. A single bad
    // value stops the whole file.
    std::vector<std::int32_t> ints = {7, 1, 2, 3, 4, 5, 6, 123456789};
    std::vector<float> reals(13, 0.0f);
    reals[0] = 12.1f;
    int mode = 1;
    CTL_DATA_FILE_IO_CH(mode, 12, ints, reals);
    EXPECT_EQ(mode, -4);
    EXPECT_FALSE(fs::exists(dir.file("dcalcl.dat")));
    EXPECT_EQ(e.description, std::string(DESCRIPTION_WIDTH, '-'));
    EXPECT_FALSE(CaseFileTable.error.empty());
}

TEST_F(ControlDataWidth, ARealCountThatIsNoNumberIsRefused)
{
    const std::string path = dir.file("damp.dat");
    const std::vector<std::int32_t> ints = {1, 3};
    // None of these can be a count: NaN and the infinities have no whole number, 3.0e9 lies above
    // the 32-bit limit of 2147483647, and -5 is negative. C++ leaves the conversion of an
    // out-of-range float to int undefined, so the range has to be tested before converting.
    for (const float r0 : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), 3.0e9f, -5.0f}) {
        SCOPED_TRACE(r0);
        EXPECT_EQ(real_count(r0), -1);
        const std::vector<float> reals = {r0, 0.5f};
        EXPECT_FALSE(write_control_data(path, ints, reals).ok());
        // The refusal must come before any file is created, so not even an empty one is left.
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_EQ(real_count(2.5f), 2);   // the half left by a read rounds down
    EXPECT_EQ(real_count(2.1f), 2);
}
