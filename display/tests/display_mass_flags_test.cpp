// Mass-node flags and the coordinate centre of the window properties.
#include <gtest/gtest.h>

#include <vector>

#include "display/mass_flags.h"
#include "display/tests/display_fixture.h"
#include "platform/testkit/testkit.h"

using namespace dyn::disp;

namespace {

// Writes the mass file before the case that names it, then loads that case; load_case fails the
// running test if the load reports an error. The flag goes into the file's record in the control
// file, where '*' makes the entry inactive.
DisplayCase mass_case(const std::filesystem::path& dir, const std::string& bytes, char flag = ' ')
{
    testkit::write_file(dir / "mass.dat", bytes);
    const std::string handoff = dfix::write_case(dir, "Mass", {{"mass", "mass.dat", flag}});
    return dfix::load_case(handoff);
}

}  // namespace

// Each node has two flags side by side, one for each value of its record, set to 1 when that value
// is not zero. Node 2 with "0.0 5.0" therefore gives 0, 1 in the third and fourth slots. A fourth
// number in a record is ignored.
TEST(ReadMassNodeFlags, Table)
{
    struct Case { const char* file; int status; std::vector<std::int32_t> flags; };
    const Case cases[] = {
        {"0\n", 0, {0, 0, 0, 0, 0, 0}},
        {"2\n2 0.0 5.0\n3 1.0 1.0 9.9\n", 0, {0, 0, 1, 0, 1, 1}},
        {"2\n1 3.0 0.0\n1 0.0 0.0\n", 0, {1, 0, 0, 0, 0, 0}},      // a zero never clears
        {"2\n0 1 1\n4 1 1\n", 0, {0, 0, 0, 0, 0, 0}},                // nodes outside 1..3
        {"3\n1 1.0 0.0\n2 x 1.0\n", 0, {1, 0, 0, 0, 0, 0}},          // stops at the bad record
        {"5\n3 0 2\n", 0, {0, 0, 0, 0, 0, 1}},                        // ends early
    };
    for (const Case& c : cases) {
        const auto dir = testkit::scratch();
        const DisplayCase dc = mass_case(dir, c.file);
        // Starting from 7 shows that the reader clears the whole buffer itself; a slot it skipped
        // would keep the 7.
        std::vector<std::int32_t> flags(6, 7);
        int status = 9;
        READ_MASS_NODE_FLAGS(dc, 3, Vec1<std::int32_t>(flags.data(), flags.size()), status);
        EXPECT_EQ(status, c.status) << c.file;
        EXPECT_EQ(flags, c.flags) << c.file;
    }
}

TEST(ReadMassNodeFlags, InactiveOrMissingLeavesTheBuffer)
{
    const auto dir = testkit::scratch();
    // The file exists and is well formed, so the '*' alone causes the -1 and leaves the buffer
    // untouched.
    const DisplayCase inactive = mass_case(dir, "1\n1 1 1\n", '*');
    std::vector<std::int32_t> flags(2, 7);
    int status = 9;
    READ_MASS_NODE_FLAGS(inactive, 1, Vec1<std::int32_t>(flags.data(), 2), status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(flags, (std::vector<std::int32_t>{7, 7}));
    std::filesystem::remove(dir / "mass.dat");
    const DisplayCase missing = mass_case(dir, "");
    // Removed after the case has been loaded, so the load runs with the file in place and only the
    // read below meets its absence.
    std::filesystem::remove(dir / "mass.dat");
    READ_MASS_NODE_FLAGS(missing, 1, Vec1<std::int32_t>(flags.data(), 2), status);
    EXPECT_EQ(status, -1);
}

// The centre is the midpoint between the smallest and largest coordinate, not the mean of the
// nodes: x values 2, 5 and 11 give (2 + 11) / 2 = 6.5, where the mean would be 6. The first
// argument picks the axis, 1 for x and 3 for z. Without nodes the result is 0.
TEST(NodeCoordCentre, Table)
{
    const std::vector<float> xyz{2, 0, -3, 5, 0, 0, 11, 0, 2e6f};
    float centre = -1;
    NODE_COORD_CENTRE(1, centre, 3, Mat1<const float>(xyz.data(), 3, 3));
    EXPECT_EQ(centre, 6.5f);
    NODE_COORD_CENTRE(3, centre, 3, Mat1<const float>(xyz.data(), 3, 3));
    EXPECT_EQ(centre, (-3.0f + 2e6f) * 0.5f);
    NODE_COORD_CENTRE(1, centre, 0, Mat1<const float>(xyz.data(), 3, 3));
    EXPECT_EQ(centre, 0.0f);
    const std::vector<float> far{0, 0, 5e6f, 0, 0, 6e6f};   // wholly beyond 1e6: pulled to the start value
    NODE_COORD_CENTRE(3, centre, 2, Mat1<const float>(far.data(), 3, 2));
    EXPECT_EQ(centre, (1e6f + 6e6f) * 0.5f);
}
