// Wave input of the wave windows: the head and the normalised values of a
// direction's file.
#include <gtest/gtest.h>

#include <vector>

#include "display/wave_input.h"
#include "display/tests/display_fixture.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

using namespace dyn::disp;

namespace {

// Writes one file per direction, each for its own branch: x.dat is well formed with a spare value,
// y.dat has a good head but a non-numeric third value, and z.dat has a 90-character title, a comma
// between count and step, and only zeros.
DisplayCase wave_case(const std::filesystem::path& dir)
{
    testkit::write_file(dir / "z.dat", std::string(90, 'T') + "\n4, 0.005\n0 0\n0 0\n");
    testkit::write_file(dir / "x.dat", "short title\n3 0.02\n4.0 -8.0\n2.0 99.0\n");   // values after the N-th not read
    testkit::write_file(dir / "y.dat", "broken\n4 0.01\n1.0 2.0 x 4.0\n");
    const std::string handoff = dfix::write_case(dir, "Waves", {{"xeathf", "x.dat"}, {"yeathf", "y.dat"}, {"zeathf", "z.dat"}});
    return dfix::load_case(handoff);
}

}  // namespace

TEST(ReadWaveHeader, FlagsDirectionsAndTitle)
{
    const auto dir = testkit::scratch();
    const DisplayCase c = wave_case(dir);
    struct Case { int direction; std::array<std::int32_t, 3> flags; int status, n; };
    // Directions 5 and 0 come with all three flags set, so only the range check can refuse them.
    // Direction 1 with flags {0, 1, 1} is in range and fails on its own flag.
    const Case cases[] = {
        {1, {1, 0, 0}, 0, 3}, {1, {0, 1, 1}, 1, 0}, {3, {0, 0, 1}, 0, 4}, {5, {1, 1, 1}, 1, 0}, {0, {1, 1, 1}, 1, 0},
    };
    for (const Case& cs : cases) {
        // The starting values differ from anything the call writes, so a refused call must show n
        // set to 0 while dt and title keep theirs.
        int n = -1, status = -1;
        float dt = -1.0f;
        std::string title = "unchanged";
        READ_WAVE_HEADER(c, cs.direction, n, dt, cs.flags, status, title);
        EXPECT_EQ(status, cs.status) << cs.direction;
        EXPECT_EQ(n, cs.n) << cs.direction;
        if (cs.status != 0) {
            EXPECT_EQ(title, "unchanged");
            EXPECT_EQ(dt, -1.0f);
        }
    }
    int n = 0, status = 0;
    float dt = 0;
    std::string title;
    READ_WAVE_HEADER(c, 3, n, dt, {0, 0, 1}, status, title);
    EXPECT_EQ(title, std::string(76, 'T'));   // cut to 76
    READ_WAVE_HEADER(c, 1, n, dt, {1, 0, 0}, status, title);
    EXPECT_EQ(title, text::fixed("short title", 76));
}

TEST(ReadWaveNormalised, LeadInPeakAndFailures)
{
    const auto dir = testkit::scratch();
    const DisplayCase c = wave_case(dir);
    int status = -1, open_error = -1;
    float dt = -1;
    std::vector<float> buf(5, 7.0f);
    // Lead-in 2 and room 5 leave three places for 4, -8 and 2, which divided by 8 give 0.5, -1 and
    // 0.25.
    READ_WAVE_NORMALISED(c, status, 1, Vec1<float>(buf.data(), buf.size()), 5, 2, dt, open_error);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(open_error, 0);
    EXPECT_FLOAT_EQ(dt, 0.02f);
    EXPECT_EQ(buf, (std::vector<float>{0, 0, 0.5f, -1.0f, 0.25f}));   // peak 8: exactly -1

    // Direction 5 reads the up-down file; zeros stay zeros.
    std::vector<float> zeros(4, 7.0f);
    READ_WAVE_NORMALISED(c, status, 5, Vec1<float>(zeros.data(), zeros.size()), 4, 0, dt, open_error);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(zeros, (std::vector<float>{0, 0, 0, 0}));

    // A capacity smaller than k + N: values beyond it are not stored.
    std::vector<float> small(3, 7.0f);
    // With one lead-in zero, two places remain: 4 and -8 are stored, and the 2 is dropped.
    READ_WAVE_NORMALISED(c, status, 1, Vec1<float>(small.data(), small.size()), 3, 1, dt, open_error);
    EXPECT_EQ(small, (std::vector<float>{0, 0.5f, -1.0f}));

    // A value that is no number: status 1.
    std::vector<float> broken(4, 7.0f);
    READ_WAVE_NORMALISED(c, status, 2, Vec1<float>(broken.data(), broken.size()), 4, 0, dt, open_error);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(open_error, 0);

    // An empty case lists no wave file, hence open_error 1. The previous call read a step from
    // y.dat, so dt = 0 here shows the reset before opening.
    DisplayCase none;
    READ_WAVE_NORMALISED(none, status, 1, Vec1<float>(buf.data(), buf.size()), 5, 0, dt, open_error);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(open_error, 1);
    EXPECT_EQ(dt, 0.0f);
}
