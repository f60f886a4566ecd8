// A record into Specan: the wave file in its free layouts, and the start-up
// file "sysdat" with its target maximum.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "specan/core/wave_input.h"

namespace {

namespace fs = std::filesystem;

// Runs each test inside a scratch folder, since the tests name their files without a path and
// "sysdat" has a fixed name. The old working directory is captured when the fixture is built,
// before SetUp changes it.
struct Input : testing::Test {
    fs::path dir = testkit::scratch();
    fs::path before = fs::current_path();
    void SetUp() override { fs::current_path(dir); }
    void TearDown() override
    {
        // Several cases end after a refused or failed read, so any record file still open is
        // closed before the next test.
        recio::close_all();
        fs::current_path(before);
    }
    static void write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the line ends exactly as the case spells them, both "\r\n" and "\n".
        // The stream closes on return, so the text is on disk before a reader opens the file.
        std::ofstream f(name, std::ios::binary);
        f << text;
    }
};

}  // namespace

TEST_F(Input, WaveFileLayouts)
{
    // Count and time step may share a line or be split over two, values may be separated by blanks
    // or commas and run over several lines, and the title may be empty or longer than 100
    // characters.
    struct Case {
        const char* name;
        std::string text;
        int n;
        float dt;
        std::vector<float> values;
    } cases[] = {
        {"one line", "title\r\n4 0.02\r\n1 -2 3.5\r\n4\r\n", 4, 0.02f, {1, -2, 3.5f, 4}},
        {"comma, two lines", std::string(150, 't') + "\n3,\n0.005\n7,8,9\n", 3, 0.005f, {7, 8, 9}},
        {"empty title", "\n2 0.01\n-1 1\n", 2, 0.01f, {-1, 1}},
    };
    for (const Case& c : cases) {
        write("w.dat", c.text);
        int status = 0, n = 0;
        float dt = 0;
        std::vector<float> acc(8, 0.0f);
        // Reading takes two calls, chosen by status on entry: 0 opens the named file and returns
        // the count and time step, 1 reads the samples. On return status is 0 for success and -1
        // for failure. The number after the name is its length.
        sa::READ_WAVE_FILE_SA(status, "w.dat", 5, n, dt, Vec1<float>(acc));
        ASSERT_EQ(status, 0) << c.name;
        EXPECT_EQ(n, c.n) << c.name;
        EXPECT_FLOAT_EQ(dt, c.dt) << c.name;
        status = 1;
        // The second call gets no name; it goes on with the file the first one opened.
        sa::READ_WAVE_FILE_SA(status, "", 0, n, dt, Vec1<float>(acc));
        ASSERT_EQ(status, 0) << c.name;
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(acc[std::size_t(i)], c.values[std::size_t(i)]) << c.name;
    }
    // Short, missing, or a path beyond the 100-character field.
    write("short.dat", "t\n5 0.01\n1 2\n");
    int status = 0, n = 0;
    float dt = 0;
    std::vector<float> acc(8, 0.0f);
    sa::READ_WAVE_FILE_SA(status, "short.dat", 9, n, dt, Vec1<float>(acc));
    // The header announces 5 samples and is itself in order, so the shortage shows only in the
    // second call, after 2 values.
    ASSERT_EQ(status, 0);
    status = 1;
    sa::READ_WAVE_FILE_SA(status, "", 0, n, dt, Vec1<float>(acc));
    EXPECT_EQ(status, -1);
    status = 0;
    sa::READ_WAVE_FILE_SA(status, "none.dat", 8, n, dt, Vec1<float>(acc));
    EXPECT_EQ(status, -1);
    const std::string long_name = std::string(101, 'w');
    status = 0;
    sa::READ_WAVE_FILE_SA(status, long_name, 101, n, dt, Vec1<float>(acc));
    EXPECT_EQ(status, -1);
}

TEST_F(Input, SysdatScalesToItsTarget)
{
    write("w.dat", "t\n3 0.01\n50 -150 75\n");
    // The columns matter: the target stands in the first 12, with or without a decimal point, and
    // the label starts after 16. A blank target reads as 0 and means no scaling.
    struct Case {
        const char* first;
        float target, scale;
    } cases[] = {{"       300.0   7Station NS", 300, 2}, {"         300   7Station NS", 300, 2}, {"                Station NS", 0, 1}};
    for (const Case& c : cases) {
        write("sysdat", std::string(c.first) + "\nw.dat\n");
        int status = 0, n = 0, code = -1;
        float dt = 0, amax = -1;
        std::string path, label;
        std::vector<float> acc(3);
        sa::READ_SYSDAT(status, path, n, dt, Vec1<float>(acc), label, amax, code);
        ASSERT_EQ(status, 0) << c.first;
        EXPECT_EQ(amax, c.target);
        // The label comes back padded with blanks to 30 characters, and the path is blank-padded
        // too, hence the comparison of its first six characters.
        EXPECT_EQ(label, "Station NS" + std::string(20, ' '));
        EXPECT_EQ(path.substr(0, 6), "w.dat ");
        EXPECT_EQ(n, 3);
        float record_max = 0;
        status = 1;
        // Same two-call scheme. The target is not passed again, so the reader keeps it from the
        // first call; this argument now receives the record's largest absolute value before
        // scaling.
        sa::READ_SYSDAT(status, path, n, dt, Vec1<float>(acc), label, record_max, code);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(record_max, 150.0f);
        // The factor is target over maximum, 300 / 150 = 2, so 50, -150, 75 become 100, -300, 150.
        EXPECT_EQ(acc, (std::vector<float>{50 * c.scale, -150 * c.scale, 75 * c.scale})) << c.first;
    }
    // All zeros: no scaling, the maximum's destination keeps its value.
    write("w.dat", "t\n2 0.01\n0 0\n");
    write("sysdat", "       300.0\nw.dat\n");
    int status = 0, n = 0, code = 0;
    float dt = 0, amax = 0;
    std::string path, label;
    std::vector<float> acc(2);
    sa::READ_SYSDAT(status, path, n, dt, Vec1<float>(acc), label, amax, code);
    ASSERT_EQ(status, 0);
    // A zero maximum allows no factor to be formed; 42 is an arbitrary mark that shows whether the
    // argument was written.
    float kept = 42;
    status = 1;
    sa::READ_SYSDAT(status, path, n, dt, Vec1<float>(acc), label, kept, code);
    EXPECT_EQ(kept, 42.0f);
    // Numbers that do not read, and no file at all.
    write("sysdat", "       abc.0\nw.dat\n");
    status = 0;
    sa::READ_SYSDAT(status, path, n, dt, Vec1<float>(acc), label, amax, code);
    EXPECT_EQ(status, -1);
    fs::remove("sysdat");
    status = 0;
    sa::READ_SYSDAT(status, path, n, dt, Vec1<float>(acc), label, amax, code);
    EXPECT_EQ(status, -1);
}
