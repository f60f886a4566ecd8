// The results and stop-motion files, line for line against texts written
// out here from the layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "specan/core/csv_output.h"

namespace {

// Binary mode keeps each "\r\n" as written, which the comparisons depend on. A file that cannot be
// opened gives an empty string.
std::string read_all(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(ResultsCsv, Golden)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string path = (dir / "results.csv").string();
    // Two periods, one damping, NFFT 1024 with two Fourier lines, a wave of
    // 3 values; the velocity kind writes the frequency-domain velocity.
    const int NFFT = 1024;
    // These values must not turn up in the expected text: the velocity kind lists vel in the wave
    // section, and acc is only the record handed in.
    const std::vector<float> acc{1.0f, -2.0f, 3.0f};
    // resp_vel is twice as long as the others: the velocities of both periods come first, then
    // their energies, so the row of period 0.5 shows 10 and 5.
    const std::vector<float> resp_acc{100.0f, 200.0f}, resp_vel{10.0f, 20.0f, 5.0f, 6.0f}, resp_disp{1.0f, 2.0f};
    // raw and smooth hold three blocks of NFFT entries, and the velocity block starts at index
    // 1024. Its entry 0, the zero frequency, is not listed, so the first row comes from index 1025
    // at 1 / (1024 · 0.01 s) = 0.09765625 Hz.
    std::vector<float> raw(3 * NFFT, 0.0f), smooth(3 * NFFT, 0.0f), vel(NFFT, 0.0f), disp(NFFT, 0.0f);
    raw[std::size_t(NFFT + 1)] = 12.345678f;   // velocity block, frequency 1·Δf
    raw[std::size_t(NFFT + 2)] = 0.5f;
    smooth[std::size_t(NFFT + 1)] = 12.0f;
    vel[0] = 0.25f;
    const std::vector<float> periods{0.5f, 1.0f}, dampings{0.05f};
    int status = -1;
    sa::WRITE_RESULTS_CSV(path, int(path.size()), 3, 0.01f, Vec1<const float>(acc), "memo", status,
                          Vec1<const float>(resp_acc), Vec1<const float>(resp_vel), Vec1<const float>(resp_disp),
                          Vec1<const float>(raw), Vec1<const float>(smooth), Vec1<const float>(periods),
                          Vec1<const float>(dampings), 0.01f, 2, 1, 2, NFFT, 1, 0, 1, Vec1<const float>(disp),
                          Vec1<const float>(vel));
    ASSERT_EQ(status, 0);
    // The memo is padded with blanks to 100 columns, 4 + 96, and appears twice: on the first line
    // and again above the wave rows.
    const std::string memo = "memo" + std::string(96, ' ');
    const std::string want =
        memo + "\r\n"
        "n1:,       2,n2:,       1,n3:,       2,n4:,    1024,dt:,    0.0100\r\n"
        " 加速度応答スペクトル\r\n"
        "時刻,h: 0.050\r\n"
        "    0.50000000E+00,    0.10000000E+03\r\n"
        "    0.10000000E+01,    0.20000000E+03\r\n"
        " 速度応答スペクトル\r\n"
        "時刻,h: 0.050,エネルギー\r\n"
        "    0.50000000E+00,    0.10000000E+02,    0.50000000E+01\r\n"
        "    0.10000000E+01,    0.20000000E+02,    0.60000000E+01\r\n"
        " 変位応答スペクトル\r\n"
        "時刻,h: 0.050\r\n"
        "    0.50000000E+00,    0.10000000E+01\r\n"
        "    0.10000000E+01,    0.20000000E+01\r\n"
        " 速度フーリエスペクトル（絶対値)\r\n"
        "Hz\r\n"
        "    0.97656250E-01,    0.12345678E+02,    0.12000000E+02\r\n"
        "    0.19531250E+00,    0.50000000E+00,    0.00000000E+00\r\n"
        " 速度\r\n" +
        memo + "\r\n"
        "       3    0.0100\r\n"
        "         1,  0.1000000E-01,  0.2500000E+00\r\n"
        "         2,  0.2000000E-01,  0.0000000E+00\r\n"
        "         3,  0.3000000E-01,  0.0000000E+00\r\n";
    EXPECT_EQ(read_all(path), want);
}

namespace {

// A results file of no spectra, only its wave section: n samples of 1.0
// at 0.01 s of the kind (0 acceleration, 1 velocity, 2 displacement; the
// frequency-domain ones NFFT = 1024 long); the writer's status.
int write_wave_section(const std::string& path, int n, int kind)
{
    const int NFFT = 1024;
    // The empty vector can stand for the spectra, periods and dampings because their counts are
    // passed as 0 below.
    const std::vector<float> acc(std::size_t(n), 1.0f), none;
    std::vector<float> raw(3 * NFFT), smooth(3 * NFFT), vel(NFFT), disp(NFFT);
    // Starts at the failure value, so a 0 that comes back was set by the writer.
    int status = -1;
    sa::WRITE_RESULTS_CSV(path, int(path.size()), n, 0.01f, Vec1<const float>(acc), "", status,
                          Vec1<const float>(none), Vec1<const float>(none), Vec1<const float>(none),
                          Vec1<const float>(raw), Vec1<const float>(smooth), Vec1<const float>(none),
                          Vec1<const float>(none), 0.01f, 0, 0, 0, NFFT, 0, 0, kind, Vec1<const float>(disp),
                          Vec1<const float>(vel));
    return status;
}

}  // namespace

// Sample i of the acceleration wave is listed at i dt, the one product:
// 500 samples of 0.01 s end at 5.0 s, which a single-precision running sum
// misses in the seventh digit.
TEST(ResultsCsv, WaveRowsStandAtTheirSamplesTimes)
{
    const std::string path = (testkit::scratch() / "times.csv").string();
    // 600 samples carry the list past row 500, where a running sum would show its drift.
    ASSERT_EQ(write_wave_section(path, 600, 0), 0);
    const std::string s = read_all(path);
    // head is a line break, the row number right-aligned in ten columns and a comma, so "1,"
    // cannot match inside 601 or another longer number.
    struct Row { const char* head; const char* time; };
    const Row rows[] = {{"\n         1,", "0.1000000E-01"},    // the first sample one step in
                        {"\n        30,", "0.3000000E+00"},
                        {"\n       500,", "0.5000000E+01"},    // 500 x 0.01 s
                        {"\n       600,", "0.6000000E+01"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.head + 1);
        // Searching from the end finds the wave rows, which are the last section of the file.
        const std::size_t at = s.rfind(r.head);
        ASSERT_NE(at, std::string::npos);
        // Cuts out one row: at is the line break before it, so the text runs from at + 1 up to the
        // carriage return.
        const std::string line = s.substr(at + 1, s.find('\r', at + 1) - at - 1);
        EXPECT_NE(line.find(r.time), std::string::npos) << line;
    }
}

TEST(ResultsCsv, WaveSectionWritesWhatExistsAndAFailedOpenWritesNothing)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string path = (dir / "r.csv").string();
    // The displacement has only NFFT = 1024 values, so of the 2000 samples asked for the header
    // must announce 1024 and the rows must stop there.
    ASSERT_EQ(write_wave_section(path, 2000, 2), 0);
    const std::string s = read_all(path);
    EXPECT_NE(s.find("\r\n    1024    0.0100\r\n"), std::string::npos);
    EXPECT_NE(s.find("      1024,"), std::string::npos);
    EXPECT_EQ(s.find("      1025,"), std::string::npos);
    // With no dampings the h columns drop out of the velocity heading, but the time and energy
    // titles are still written.
    EXPECT_NE(s.find("時刻,エネルギー\r\n"), std::string::npos);
    // The folder "no" is not created by this test, so the file cannot be opened and the status
    // must be -1.
    const std::string bad = (dir / "no" / "r.csv").string();
    EXPECT_EQ(write_wave_section(bad, 2000, 2), -1);
}

// A value that is not finite anywhere in the results writes nothing: the
// file that was there stays as it was.
TEST(ResultsCsv, AValueThatIsNotFiniteReplacesNoFile)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string path = (dir / "r.csv").string();
    const int NFFT = 1024;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { const char* where; int at; float value; };
    // at chooses which array gets the bad value: 0 the wave, 1 the acceleration spectrum, 2 the
    // Fourier spectrum.
    for (const Case& c : {Case{"the wave", 0, inf}, Case{"the acceleration spectrum", 1, nan},
                          Case{"the Fourier spectrum", 2, -inf}}) {
        SCOPED_TRACE(c.where);
        // Built anew for each case, so one bad value at a time is in the input and the refusal can
        // be traced to it.
        std::vector<float> acc(3, 1.0f), resp_acc{100.0f, 200.0f}, raw(3 * NFFT, 0.0f);
        const std::vector<float> resp_vel{10.0f, 20.0f, 5.0f, 6.0f}, resp_disp{1.0f, 2.0f}, smooth(3 * NFFT, 0.0f),
            vel(NFFT, 0.0f), disp(NFFT, 0.0f), periods{0.5f, 1.0f}, dampings{0.05f};
        (c.at == 0 ? acc[1] : c.at == 1 ? resp_acc[1] : raw[2]) = c.value;
        // Puts the old contents back before each case, so the comparison below does not lean on
        // the case before.
        testkit::write_file(path, "the results before\n");
        // Starts at the success value, so the -1 checked below must come from the writer.
        int status = 0;
        sa::WRITE_RESULTS_CSV(path, int(path.size()), 3, 0.01f, Vec1<const float>(acc), "memo", status,
                              Vec1<const float>(resp_acc), Vec1<const float>(resp_vel), Vec1<const float>(resp_disp),
                              Vec1<const float>(raw), Vec1<const float>(smooth), Vec1<const float>(periods),
                              Vec1<const float>(dampings), 0.01f, 2, 1, 2, NFFT, 1, 0, 0, Vec1<const float>(disp),
                              Vec1<const float>(vel));
        EXPECT_EQ(status, -1);
        EXPECT_EQ(read_all(path), "the results before\n");
        // One entry in the folder means that the refused write left no second file beside the old
        // results.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    }
}

TEST(StopMotionCsv, Golden)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string path = (dir / "stm.csv").string();
    const std::vector<float> times{1.5f}, periods{2.0f};
    // With one period each spectrum is three blocks of one entry, and the third goes under "max".
    // The zeros before it would show up if another block were taken.
    const std::vector<float> e{0, 0, 9}, a{0, 0, 8}, v{0, 0, 7}, d{0, 0, 6};
    // The spectra at the stop time, one value per period and time. The digits 1 to 4 here and 6 to
    // 9 above all differ, so swapped columns or sections cannot pass.
    const std::vector<float> se{1}, sac{2}, sv{3}, sd{4};
    int status = -1;
    sa::WRITE_STM_CSV(path, int(path.size()), status, 1, 1, Vec1<const float>(times), Vec1<const float>(periods),
                      Vec1<const float>(e), Vec1<const float>(a), Vec1<const float>(v), Vec1<const float>(d),
                      Vec1<const float>(se), Vec1<const float>(sac), Vec1<const float>(sv), Vec1<const float>(sd));
    ASSERT_EQ(status, 0);
    // Builds one section: title, heading with the stop time 1.5, then the row of period 2.0 with
    // its whole-record value before the value at that time.
    auto section = [](const char* title, const char* whole, const char* at) {
        return std::string(title) + "\r\n周期(秒),max,    0.15000000E+01\r\n    0.20000000E+01," + whole + "," + at + "\r\n";
    };
    // The order is energy, acceleration, velocity, displacement. Each section ends its own last
    // line, so the extra "\r\n" makes a blank line between sections, and none follows the last.
    const std::string want = section(" エネルギー応答スペクトル", "    0.90000000E+01", "    0.10000000E+01") + "\r\n" +
                             section(" 加速度応答スペクトル", "    0.80000000E+01", "    0.20000000E+01") + "\r\n" +
                             section(" 速度応答スペクトル", "    0.70000000E+01", "    0.30000000E+01") + "\r\n" +
                             section(" 変位応答スペクトル", "    0.60000000E+01", "    0.40000000E+01");
    EXPECT_EQ(read_all(path), want);
}
