// The input waves of the wave and spectrum report read through the display
// model's reader, the axis routines against the worked table values, and
// the four wave and spectrum tables against golden CP932 files laid out by
// hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "reportgen/core/wave_tables.h"
#include "reportgen/core/waves.h"

namespace {

namespace fs = std::filesystem;
const fs::path GOLDEN = fs::path(VARDO_SOURCE_DIR) / "reportgen/tests/data/story";

struct WaveCase {
    testkit::TempDir dir;
    dyn::disp::DisplayCase c;
    WaveCase()
    {
        c.folder = dir.folder();
        // X: a count line with a comma and values over lines of any length;
        // Y: one value short of its count; Z: listed, no file.
        testkit::write_file(dir.file("x.wav"), "El Centro\n 4, 0.02\n 1.0 -4.0\n 2.0\n 0.5\n");
        testkit::write_file(dir.file("y.wav"), "short\n 5 0.02\n 1.0 -4.0 2.0 0.5\n");
        const char* names[3] = {"x.wav", "y.wav", "z.wav"};
        for (int k = 0; k < 3; ++k) {
            c.names[std::size_t(56 + k)] = text::fixed(names[k], 50);
            c.input_flags[std::size_t(56 + k)] = 1;
        }
    }
};

TEST(InputWaves, HeaderAndScaledValues)
{
    WaveCase w;
    int N = -1, status = -1;
    float dt = 0.0f;
    std::string name;
    rg::READ_INPUT_WAVE_HEADER_REPORT(w.c, 1, N, dt, {1, 1, 1}, status, name);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(N, 4);
    EXPECT_EQ(dt, 0.02f);
    EXPECT_EQ(name, "x.wav");
    std::vector<double> values(6, -9.0);
    int code = -1;
    rg::READ_INPUT_WAVE_REPORT(w.c, status, 1, values, 2, dt, code);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(code, 0);
    const std::vector<double> want{0, 0, 0.25, -1.0, 0.5, 0.125};
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(values[i], want[i], 1e-7) << i;

    struct Case { int direction; std::array<int32_t, 3> use; int status; };
    for (const Case& k : {Case{1, {0, 1, 1}, 1}, Case{3, {1, 1, 1}, 1}}) {
        rg::READ_INPUT_WAVE_HEADER_REPORT(w.c, k.direction, N, dt, k.use, status, name);
        EXPECT_EQ(status, k.status) << k.direction;
        EXPECT_EQ(N, 0);
    }
    // The value reader: short file (code 3), no file (2), kind not in the case (1).
    w.c.input_flags[57 + 1] = -1;
    struct Read { int direction, code; };
    for (const Read& k : {Read{2, 3}, Read{4, 1}}) {
        rg::READ_INPUT_WAVE_REPORT(w.c, status, k.direction, values, 0, dt, code);
        EXPECT_EQ(status, 1) << k.direction;
        EXPECT_EQ(code, k.code) << k.direction;
    }
    w.c.input_flags[57 + 1] = 1;
    rg::READ_INPUT_WAVE_REPORT(w.c, status, 3, values, 0, dt, code);
    EXPECT_EQ(code, 2);
    // A wave longer than any reader of the suite takes (131,072 points) is
    // refused at its header; the longest is taken.
    testkit::write_file(w.dir.file("x.wav"), "long\n 131073 0.01\n");
    rg::READ_INPUT_WAVE_HEADER_REPORT(w.c, 1, N, dt, {1, 1, 1}, status, name);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(N, 131073);
    testkit::write_file(w.dir.file("x.wav"), "longest\n 131072 0.01\n");
    rg::READ_INPUT_WAVE_HEADER_REPORT(w.c, 1, N, dt, {1, 1, 1}, status, name);
    EXPECT_EQ(status, 0);
}

// A constant ground acceleration a0 from rest: the undamped oscillator
// swings to x = 2·a0/ω² at half its period, where the absolute
// acceleration ω²x is 2·a0; at T 1 s and 2 s that half period falls on a
// sample of the 0.01 s wave. The report's axis runs linearly in 200 steps.
TEST(ReportResponseSpectrum, StepLoadAtTheEndsOfTheAxisAndRefusals)
{
    const double a0 = 100.0;
    const std::vector<double> wave(1000, a0);   // 10 s at 0.01 s
    std::vector<double> T, f, Sa, Sv, Sd;
    int status = -1;
    rg::REPORT_RESPONSE_SPECTRUM(0.0, wave, 0.01f, 1000, 1.0, 2.0, T, f, Sa, Sv, Sd, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(T.size(), std::size_t(rg::REPORT_SPECTRUM_POINTS));
    EXPECT_NEAR(T[100], 1.5, 1e-12);
    EXPECT_NEAR(f[100], 1.0 / 1.5, 1e-12);
    for (const std::size_t i : {std::size_t(0), std::size_t(200)}) {
        const double omega = 2.0 * std::acos(-1.0) / T[i];
        EXPECT_NEAR(Sd[i], 2.0 * a0 / (omega * omega), 1e-5 * Sd[i]) << T[i];
        EXPECT_NEAR(Sa[i], 2.0 * a0, 1e-5 * 2.0 * a0) << T[i];
    }

    struct Case { const char* name; double h; float dt; int N; double start, end; int status; };
    const Case cases[] = {
        {"critical damping", 1.0, 0.01f, 1000, 1.0, 2.0, 1},
        {"negative damping", -0.05, 0.01f, 1000, 1.0, 2.0, 1},
        {"interval 0", 0.05, 0.0f, 1000, 1.0, 2.0, 1},
        {"start period 0", 0.05, 0.01f, 1000, 0.0, 2.0, 2},
        {"end period negative", 0.05, 0.01f, 1000, 1.0, -2.0, 2},
        {"more points than the wave", 0.05, 0.01f, 1001, 1.0, 2.0, 3},
    };
    for (const Case& c : cases) {
        rg::REPORT_RESPONSE_SPECTRUM(c.h, wave, c.dt, c.N, c.start, c.end, T, f, Sa, Sv, Sd, status);
        EXPECT_EQ(status, c.status) << c.name;
    }
}

TEST(AxisRoutines, WorkedScales)
{
    struct Case { float value, axis, tick; };
    const Case cases[] = {{0.5f, 0.6f, 0.3f}, {0.61f, 1.0f, 0.5f}, {1.5f, 2.0f, 0.5f},
                          {11.0f, 12.0f, 4.0f}, {12.0f, 12.0f, 4.0f}, {-12000.0f, 12000.0f, 2400.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        float maximum = 0, axis = 0, tick = 0;
        rg::NICE_SCALE_REPORT(std::vector<float>{k.value}, 1, 1, 0, maximum, axis, tick);
        EXPECT_EQ(axis, k.axis);
        EXPECT_EQ(tick, k.tick);
    }
    // Every second value from index 1; entries past the array are not read.
    float maximum = 0, axis = 0, tick = 0;
    rg::NICE_SCALE_REPORT(std::vector<float>{9, 0.5f, 9, 1.5f}, 3, 2, 1, maximum, axis, tick);
    EXPECT_EQ(maximum, 1.5f);
}

TEST(WaveTables, MatchTheGoldenFiles)
{
    const std::vector<double> wave{100.0, -250.5, 30.0}, periods{0.1, 0.2, 0.3}, spectrum{500.0, 400.25, 300.0};
    // Two nodes listed as 2, 1 of two; two stored steps 0.5 s apart; four
    // lines 0.5 Hz apart, up to 1 Hz: rows of lines 1 and 2.
    const std::vector<float> histories{1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0};
    const std::vector<int32_t> nodes{2, 1};
    const std::vector<double> spectra{9, 0.25, 0.5, 0.75, 9, 1.25, 1.5, 1.75};
    testkit::TempDir out;
    using Writer = void (*)(const std::string&, const int&, std::span<const double>, const float&, const int&,
                            std::span<const double>, std::span<const double>, const int&, const int&, int&);
    for (const auto& [name, write] : {std::pair<const char*, Writer>{"wave.csv", rg::WRITE_WAVE_SPC_CSV},
                                      std::pair<const char*, Writer>{"wave.out", rg::WRITE_WAVE_SPC_OUT}}) {
        SCOPED_TRACE(name);
        const std::string path = out.file(name);
        int status = -1;
        write(path, int(path.size()), wave, 0.01f, 3, spectrum, periods, 3, 1, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
        write(path, int(path.size()), wave, 0.01f, 4, spectrum, periods, 3, 1, status);   // four of three values
        EXPECT_EQ(status, 1);
    }
    using Fft = void (*)(const std::string&, const int&, const float&, const int&, std::span<const float>, int&,
                         const int&, std::span<const int32_t>, const int&, const double&, std::span<const double>,
                         const int&, const int&, const double&, const int&);
    for (const auto& [name, write] : {std::pair<const char*, Fft>{"fft.csv", rg::WRITE_FFT_SPC_CSV},
                                      std::pair<const char*, Fft>{"fft.out", rg::WRITE_FFT_SPC_OUT}}) {
        SCOPED_TRACE(name);
        const std::string path = out.file(name);
        int status = -1;
        write(path, int(path.size()), 0.5f, 2, histories, status, 1, nodes, 2, 0.5, spectra, 4, 2, 1.0, 0);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
        // A node beyond the model, a response kind 4: refused.
        const std::vector<int32_t> beyond{3, 1};
        write(path, int(path.size()), 0.5f, 2, histories, status, 1, beyond, 2, 0.5, spectra, 4, 2, 1.0, 0);
        EXPECT_EQ(status, 1);
        write(path, int(path.size()), 0.5f, 2, histories, status, 1, nodes, 2, 0.5, spectra, 4, 2, 1.0, 4);
        EXPECT_EQ(status, 1);
    }
}

TEST(WaveTables, FourierRowsStopAtTheLastLine)
{
    // A maximum frequency beyond the lines: rows for lines 1 .. M − 1 only.
    const std::vector<float> histories(6, 0.0f);
    const std::vector<int32_t> nodes{1};
    const std::vector<double> spectra{0, 1, 2, 3};
    testkit::TempDir out;
    const std::string path = out.file("fft.out");
    int status = -1;
    rg::WRITE_FFT_SPC_OUT(path, int(path.size()), 0.5f, 1, histories, status, 1, nodes, 1, 0.5, spectra, 4, 2, 100.0, 3);
    ASSERT_EQ(status, 0);
    const auto lines = testkit::lines_of(testkit::read_file(path));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 1], "       1.50000       3.00000");
    EXPECT_EQ(lines[lines.size() - 4], "            Hz       gal\xA5sec");
}

}  // namespace
