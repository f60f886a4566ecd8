// The earthquake wave file: the writer's layout byte for byte, the reader's
// two calls over the layouts other writers produce and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "waves/wave_file.h"

namespace {

namespace fs = std::filesystem;

// The reader takes a file name without its folder (the file dialog has made
// the folder current): the tests work in their own folder.
struct WaveFile : testing::Test {
    fs::path dir = testkit::scratch();
    fs::path before = fs::current_path();
    void SetUp() override { fs::current_path(dir); }
    void TearDown() override
    {
        recio::close_all();
        fs::current_path(before);
    }
    std::string path(const char* name) const { return name; }
};

// Both calls of a read; mode as the second call left it.
int read_wave(const std::string& p, int& N, float& dt, std::vector<float>& values, float& maximum)
{
    int mode = 0;
    qg::READ_WAVE_FILE(mode, p, int(p.size()), N, dt, Vec1<float>(values), maximum);
    if (mode != 0) return mode;
    if (values.size() < std::size_t(N)) values.resize(std::size_t(N), 0.0f);
    mode = 1;
    qg::READ_WAVE_FILE(mode, p, int(p.size()), N, dt, Vec1<float>(values), maximum);
    return mode;
}

}  // namespace

TEST_F(WaveFile, WriterLayoutByteForByte)
{
    const std::vector<float> v{123.456f, -0.05f, 0.0f, 1.0f, -2.5e-7f, 98765.4f, 3.0f};
    const std::string p = path("w.dat");
    const std::string title = "artificial wave for the test of the writer, longer than fifty";
    qg::WRITE_WAVE_FILE(p, int(p.size()), 7, 0.005f, Vec1<const float>(v), title);
    const std::string expected = title.substr(0, 50) + "\r\n" +
                                 "       7    0.0050\r\n"
                                 "  0.1234560E+03 -0.5000000E-01  0.0000000E+00  0.1000000E+01 -0.2500000E-06\r\n"
                                 "  0.9876540E+05  0.3000000E+01\r\n";
    EXPECT_EQ(testkit::read_file(p), expected);

    // A short title is padded to 50; N = 4096 takes four leading blanks.
    std::vector<float> many(4096, 0.0f);
    qg::WRITE_WAVE_FILE(p, int(p.size()), 4096, 0.01f, Vec1<const float>(many), "t");
    const std::string text = testkit::read_file(p);
    EXPECT_EQ(text.substr(0, 52 + 20), "t" + std::string(49, ' ') + "\r\n" + "    4096    0.0100\r\n");
}

TEST_F(WaveFile, WrittenWaveReadsBack)
{
    std::vector<float> v(13);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = float(std::sin(0.7 * double(i)) * 300.0);
    const std::string p = path("back.dat");
    qg::WRITE_WAVE_FILE(p, int(p.size()), 13, 0.02f, Vec1<const float>(v), "round trip");
    int N = -1;
    float dt = 0, maximum = -1;
    std::vector<float> got;
    ASSERT_EQ(read_wave(p, N, dt, got, maximum), 0);
    EXPECT_EQ(N, 13);
    EXPECT_FLOAT_EQ(dt, 0.02f);
    float peak = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(got[i], v[i], 1e-6 * 300.0) << i;
        peak = std::max(peak, std::fabs(got[i]));
    }
    EXPECT_EQ(maximum, peak);
}

TEST_F(WaveFile, OtherLayoutsReadAlike)
{
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        {"one to a line", "x\n3 0.01\n3.0\n-7.0\n5.0\n"},
        {"eight to a line", "title, with a comma\n3 0.01\n3.0 -7.0 5.0 1 2 3 4 5\n"},
        {"N and dt apart", "x\n3\n0.01\n3.0,-7.0\n5.0\n"},
        {"text after dt", "x\n3 0.01 written by another tool\n3.0 -7.0 5.0\n"},
        {"windows line ends", "x\r\n3 0.01\r\n3.0 -7.0 5.0\r\n"},
    };
    for (const Case& c : cases) {
        const std::string p = path("layout.dat");
        testkit::write_file(p, c.text);
        int N = 0;
        float dt = 0, maximum = 0;
        std::vector<float> got;
        ASSERT_EQ(read_wave(p, N, dt, got, maximum), 0) << c.name;
        EXPECT_EQ(N, 3) << c.name;
        EXPECT_FLOAT_EQ(dt, 0.01f) << c.name;
        EXPECT_EQ(got, (std::vector<float>{3.0f, -7.0f, 5.0f})) << c.name;
        EXPECT_EQ(maximum, 7.0f) << c.name;   // the largest magnitude
    }
}

// A read that fails changes nothing of the caller's: neither dt in the
// first call nor the values in the second; the file is closed.
TEST_F(WaveFile, FailedReadsChangeNothing)
{
    struct Case { const char* name; const char* text; int failing_mode; };
    const Case cases[] = {
        {"missing file", nullptr, 0},
        {"no count", "x\n", 0},
        {"malformed count", "x\nabc 0.01\n1 2\n", 0},
        {"zero time step", "x\n2 0\n1 2\n", 0},
        {"count beyond the largest array", "x\n131073 0.01\n1 2\n", 0},
        {"ends before N values", "x\n4 0.01\n1 2 3\n", 1},
        {"a value that is no number", "x\n4 0.01\n1 2 x 4\n", 1},
    };
    for (const Case& c : cases) {
        const std::string p = path("bad.dat");
        fs::remove(p);
        if (c.text) testkit::write_file(p, c.text);
        int mode = 0, N = -5;
        float dt = -1.0f, maximum = -2.0f;
        std::vector<float> values(8, 9.0f);
        qg::READ_WAVE_FILE(mode, p, int(p.size()), N, dt, Vec1<float>(values), maximum);
        if (c.failing_mode == 0) {
            EXPECT_EQ(mode, -1) << c.name;
            EXPECT_EQ(N, -5) << c.name;
        } else {
            ASSERT_EQ(mode, 0) << c.name;
            mode = 1;
            qg::READ_WAVE_FILE(mode, p, int(p.size()), N, dt, Vec1<float>(values), maximum);
            EXPECT_EQ(mode, -1) << c.name;
            EXPECT_EQ(values, std::vector<float>(8, 9.0f)) << c.name;
            EXPECT_EQ(maximum, -2.0f) << c.name;
        }
        if (c.failing_mode == 0) {
            EXPECT_EQ(dt, -1.0f) << c.name;
        }
        EXPECT_FALSE(recio::opened(qg::WAVE_FILE_UNIT)) << c.name;
    }
    // A name longer than the reader's 100 characters is refused.
    int mode = 0, N = 0;
    float dt = 0, maximum = 0;
    std::vector<float> values(1);
    const std::string longer(101, 'a');
    qg::READ_WAVE_FILE(mode, longer, 101, N, dt, Vec1<float>(values), maximum);
    EXPECT_EQ(mode, -1);
}

TEST_F(WaveFile, UnwritableFileLeavesTheEarlierOne)
{
    const std::string p = path("keep.dat");
    testkit::write_file(p, "earlier\n1 0.01\n5\n");
    std::vector<float> v{1.0f, 2.0f};
    // More values asked for than given: nothing written.
    qg::WRITE_WAVE_FILE(p, int(p.size()), 3, 0.01f, Vec1<const float>(v), "new");
    EXPECT_EQ(testkit::read_file(p), "earlier\n1 0.01\n5\n");
    const std::string nowhere = "no such folder/w.dat";
    qg::WRITE_WAVE_FILE(nowhere, int(nowhere.size()), 2, 0.01f, Vec1<const float>(v), "new");
    EXPECT_FALSE(fs::exists(nowhere));
    // A wave that is no record (a NaN or an infinity among its values, or
    // as its step) replaces nothing: the programs' wave of NaN never lands.
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        std::vector<float> w{1.0f, bad};
        qg::WRITE_WAVE_FILE(p, int(p.size()), 2, 0.01f, Vec1<const float>(w), "new");
        EXPECT_EQ(testkit::read_file(p), "earlier\n1 0.01\n5\n") << bad;
        qg::WRITE_WAVE_FILE(p, int(p.size()), 2, bad, Vec1<const float>(v), "new");
        EXPECT_EQ(testkit::read_file(p), "earlier\n1 0.01\n5\n") << bad;
    }
    // A step the file cannot hold would make the wave run at another one
    // (0.006076314 s written as 0.0061, 0.39 % slow): nothing is written.
    for (float step : {0.006076314f, 0.00004f, 123456.0f}) {
        qg::WRITE_WAVE_FILE(p, int(p.size()), 2, step, Vec1<const float>(v), "new");
        EXPECT_EQ(testkit::read_file(p), "earlier\n1 0.01\n5\n") << step;
    }
}

TEST(WaveFileStep, TheStepAsItsFieldHoldsIt)
{
    struct Case { float dt, held; };
    const Case cases[] = {
        {0.01f, 0.01f}, {0.005f, 0.005f}, {0.0001f, 0.0001f}, {1.5f, 1.5f}, {9999.5f, 9999.5f},
        {0.006076314f, 0.0061f},   // the Osaki wave of 4096 points
        {0.0146484375f, 0.0146f},  // 60 s over 4096 points
        {0.00004f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(qg::WAVE_FILE_STEP(c.dt), c.held) << c.dt;
    for (float none : {123456.0f, INFINITY, std::nanf("")}) EXPECT_TRUE(std::isnan(qg::WAVE_FILE_STEP(none))) << none;
}
