// The variable-period sine wave against its closed form: a sine of period
// T0 under the ramp c·t, then whole cycles of periods T0 + k·dT, each
// segment starting from phase zero; and the file layout of the wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/testkit/address_limit.h"
#include "platform/testkit/testkit.h"
#include "wavetools/sinegen/logic/sine_wave.h"

namespace {

constexpr double PI = 3.14159265358979323846;

std::string read_all(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(SineWave, DefaultsInIntervalMode)
{
    const sg::SineParameters p;
    sg::SineWave w;
    ASSERT_EQ(sg::GenerateSineWave(p, w), 0);
    EXPECT_EQ(w.N, 4000);
    EXPECT_EQ(w.K, 41);
    EXPECT_EQ(w.M, 10);
    // Segment k holds 10 cycles of 0.1 (k + 1) s: 100 (k + 1) steps.
    for (int k = 0; k < w.K; ++k) EXPECT_EQ(w.table[std::size_t(k)], 50 * (k + 1) * (k + 2)) << k;
    EXPECT_EQ(w.values[0], 0.0);
    EXPECT_NEAR(w.values[1], std::sin(2 * PI * 0.01 / 0.1) * 3.0, 1e-12);
    // Under the ramp (values 0..399, t below 4 s): 300 t sin(2 pi t / 0.1).
    for (int i : {7, 123, 399}) {
        const double t = i * 0.01;
        EXPECT_NEAR(w.values[std::size_t(i)], 300.0 * t * std::sin(2 * PI * t / 0.1), 1e-6) << i;
    }
    // After it the amplitude stays at 300 t(399) = 1197: the sampled sine
    // of 0.1 s from phase zero at T1 = 4 s (value 400), each value once and
    // on its own time, then of 0.2 s from 5 s (value 500) after ten cycles.
    const double A = 300.0 * 3.99;
    for (int i = 400; i < 500; ++i)
        EXPECT_NEAR(w.values[std::size_t(i)], A * std::sin(2 * PI * (i * 0.01 - 4.0) / 0.1), 1e-6) << i;
    for (int i = 500; i < 700; ++i)
        EXPECT_NEAR(w.values[std::size_t(i)], A * std::sin(2 * PI * (i * 0.01 - 5.0) / 0.2), 1e-6) << i;
    EXPECT_NEAR(w.values[505], A, 1e-6);   // a quarter of 0.2 s after 5 s
    const double peak = std::abs(*std::max_element(w.values.begin(), w.values.end(),
                                                   [](double a, double b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(peak, A, 1e-6);
    EXPECT_EQ(w.period_log.rfind(" st(0)=0.100; ", 0), 0u);
    for (int k = 1; k <= 7; ++k) {
        char want[32];
        std::snprintf(want, sizeof want, " ss(%d)=%.3f; ", k, 0.1 * (k + 1));
        EXPECT_NE(w.period_log.find(want), std::string::npos) << want;
    }
    EXPECT_EQ(w.period_log.find("ss(8)"), std::string::npos);
    EXPECT_NE(w.time_log.find(" tt(1)=5.000; "), std::string::npos);
    EXPECT_NE(w.time_log.find(" tt(7)=32.000; "), std::string::npos);
    const std::string end = " st(7)=40.000; ";
    ASSERT_GE(w.time_log.size(), end.size());
    EXPECT_EQ(w.time_log.substr(w.time_log.size() - end.size()), end);
}

TEST(SineWave, CycleModeMatchesIntervalModeOnTheDefaults)
{
    sg::SineParameters p;
    sg::SineWave by_interval, by_cycles;
    ASSERT_EQ(sg::GenerateSineWave(p, by_interval), 0);
    p.mode = 1;
    ASSERT_EQ(sg::GenerateSineWave(p, by_cycles), 0);
    EXPECT_EQ(by_cycles.K, 9);   // 10 (0.1 + 0.2 + ... + 0.9) = 45 > 40 s
    EXPECT_TRUE(std::equal(by_cycles.table.begin(), by_cycles.table.end(), by_interval.table.begin()));
    EXPECT_EQ(by_cycles.values, by_interval.values);
    EXPECT_EQ(by_cycles.period_log, by_interval.period_log);
    EXPECT_EQ(by_cycles.time_log, by_interval.time_log);
}

// A sine whose period does not change (dT = 0) is one sine for the whole
// record, whatever the segments: each segment of whole cycles keeps its
// last sample, although its length in steps divides to a hair below a whole
// number (0.3 s · 3 / 0.01 s = 89.99999999999999, 0.2 s · 3 / 0.01 s =
// 59.99999999999999 after 0.6 s / 0.2 s = 2.9999999999999996 cycles), so
// every value is c sin(2π t / T0) at its own time t = i dt, under the
// ramp of the constant amplitude and after it.
TEST(SineWave, AConstantPeriodIsOneSineAcrossItsSegments)
{
    struct Case { double T0, interval; int cycles, mode, M, steps; };
    const Case cases[] = {
        {0.3, 0.9, 0, 0, 3, 90},   // interval mode: 3 cycles a segment
        {0.2, 0.6, 0, 0, 3, 60},
        {0.3, 0.0, 3, 1, 3, 90},   // cycle mode: the same segments by count
        {0.1, 1.0, 0, 0, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T0 " << c.T0 << ", interval " << c.interval << ", mode " << c.mode);
        sg::SineParameters p;
        p.type = 0;   // the constant amplitude c
        p.T0 = c.T0;
        p.dT = 0.0;
        p.T1 = 1.2;   // whole cycles of each period: the phase after the ramp starts at zero
        p.T2 = 20.0;
        p.interval = c.interval;
        p.cycles = c.cycles;
        p.mode = c.mode;
        sg::SineWave w;
        ASSERT_EQ(sg::GenerateSineWave(p, w), 0);
        EXPECT_EQ(w.M, c.M);
        ASSERT_GE(w.K, 1);
        for (int k = 0; k < w.K; ++k) ASSERT_EQ(w.table[std::size_t(k)], c.steps * (k + 1)) << "segment " << k;
        ASSERT_EQ(w.N, 2000);
        double worst = 0.0;
        for (int i = 0; i < w.N; ++i)
            worst = std::max(worst, std::abs(w.values[std::size_t(i)] - 300.0 * std::sin(2 * PI * i * 0.01 / c.T0)));
        EXPECT_LT(worst, 1e-6);   // a sample lost per segment would put the sine 12 degrees off
    }
}

TEST(SineWave, NoRampStartsAtFullAmplitude)
{
    sg::SineParameters p;
    p.T1 = 0.0;
    sg::SineWave w;
    ASSERT_EQ(sg::GenerateSineWave(p, w), 0);
    EXPECT_EQ(w.values[0], 0.0);
    EXPECT_NEAR(w.values[3], 300.0 * std::sin(2 * PI * 0.03 / 0.1), 1e-9);
    EXPECT_NE(w.time_log.find(" tt(1)=1.010; "), std::string::npos);
}

TEST(SineWave, ValidationCodesInOrder)
{
    struct Case {
        const char* name;
        double c, T0, dt, T1, T2, interval;
        int cycles, mode, type;
        const char* message;
    } cases[] = {
        {"amplitude 0", 0, 0.1, 0.01, 4, 40, 1, 10, 0, 2, "振幅が不正です。"},
        {"period 0", 300, 0, 0.01, 4, 40, 1, 10, 0, 2, "周期が不正です。"},
        {"amplitude first", -1, 0, 0.01, 4, 40, 1, 10, 0, 2, "振幅が不正です。"},
        {"type 5", 300, 0.1, 0.01, 4, 40, 1, 10, 0, 5, "振幅関数のタイプが不正です。"},
        {"no type", 300, 0.1, 0.01, 4, 40, 1, 10, 0, -1, "振幅関数のタイプが不正です。"},
        {"dt 0", 300, 0.1, 0, 4, 40, 1, 10, 0, 2, "増分時間(or秒数)が不正です。"},
        {"T2 0", 300, 0.1, 0.01, 4, 0, 1, 10, 0, 2, "増分時間(or秒数)が不正です。"},
        {"T1 beyond T2", 300, 0.1, 0.01, 50, 40, 1, 10, 0, 2, "T1とT2の関係が不正です。"},
        {"T1 = T2", 300, 0.1, 0.01, 40, 40, 1, 10, 0, 2, ""},
        // A negative step is the step's fault, not the T1-T2 relation's.
        {"negative dt", 300, 0.1, -0.01, 4, 40, 1, 10, 0, 2, "増分時間(or秒数)が不正です。"},
        // A negative dt with T2 <= T1 would give a negative count.
        {"negative count", 300, 0.1, -0.01, 50, 40, 1, 10, 0, 2, "増分時間(or秒数)が不正です。"},
        {"interval below T0", 300, 0.1, 0.01, 4, 40, 0.05, 10, 0, 2,
         "周期の増分（増分時間間隔またはサイクル回数）が不正です。"},
        {"interval 0", 300, 0.1, 0.01, 4, 40, 0, 10, 0, 2, "周期の増分（増分時間間隔またはサイクル回数）が不正です。"},
        {"0 cycles", 300, 0.1, 0.01, 4, 40, 1, 0, 1, 2, "周期の増分（増分時間間隔またはサイクル回数）が不正です。"},
        {"0 cycles, interval mode", 300, 0.1, 0.01, 4, 40, 1, 0, 0, 2, ""},
        // No reader of the suite takes more than 131072 values: dt 1e-6
        // would make 40 million; the longest record is taken.
        {"dt 1e-6", 300, 0.1, 1e-6, 4, 40, 1, 10, 0, 2,
         "値の個数（T2 ÷ 増分時間）が多すぎます。地震波を読むプログラムが扱えるのは 131072 個までです。"},
        {"131073 values", 300, 0.1, 0.01, 4, 1310.72 + 0.005, 1, 10, 0, 2,
         "値の個数（T2 ÷ 増分時間）が多すぎます。地震波を読むプログラムが扱えるのは 131072 個までです。"},
        {"131072 values", 300, 0.1, 0.01, 4, 1310.72, 1, 10, 0, 2, ""},
        // A period of less than two steps has no samples to hold it.
        {"T0 1e-9", 300, 1e-9, 0.01, 4, 40, 1, 10, 0, 2,
         "周期が増分時間の2倍より短く、波形を表せません。周期は増分時間の2倍以上にして下さい。"},
        {"T0 just below 2 dt", 300, 0.0199, 0.01, 4, 40, 1, 10, 0, 2,
         "周期が増分時間の2倍より短く、波形を表せません。周期は増分時間の2倍以上にして下さい。"},
        {"T0 of 2 dt", 300, 0.02, 0.01, 4, 40, 1, 10, 0, 2, ""},
        // Type 0, all ramp (T1 = T2: the period stays T0 = 10 dt): the
        // samples' largest sine is sin(0.4 pi) = 0.951057, so c = 105000
        // peaks at 99861 gal and c = 105300 at 100146 gal, beyond the
        // 100,000 gal no record reaches.
        {"peak 99861 gal", 105000, 0.1, 0.01, 40, 40, 1, 10, 0, 0, ""},
        {"peak 100146 gal", 105300, 0.1, 0.01, 40, 40, 1, 10, 0, 0,
         "振幅が大きすぎます。波形の最大値が 100,000 gal を超えます（地震の記録にこれを超えるものはありません）。振幅係数cを小さくして下さい。"},
        {"amplitude 1e30", 1e30, 0.1, 0.01, 4, 40, 1, 10, 0, 2,
         "振幅が大きすぎます。波形の最大値が 100,000 gal を超えます（地震の記録にこれを超えるものはありません）。振幅係数cを小さくして下さい。"},
    };
    for (const Case& c : cases) {
        sg::SineParameters p;
        p.c = c.c;
        p.T0 = c.T0;
        p.dt = c.dt;
        p.T1 = c.T1;
        p.T2 = c.T2;
        p.interval = c.interval;
        p.cycles = c.cycles;
        p.mode = c.mode;
        p.type = c.type;
        const int code = sg::ValidateInput(p);
        EXPECT_EQ(sg::ErrorMessage(code), c.message) << c.name;
        sg::SineWave w;
        EXPECT_EQ(sg::GenerateSineWave(p, w), code) << c.name;
        if (code != 0) {
            EXPECT_TRUE(w.values.empty()) << c.name;
        }
    }
}

TEST(SineWave, SegmentsThatEndBeforeTheRecordAreRefused)
{
    // A shrinking period reaches zero at the second change: the validation
    // finds it and names the period increment.
    sg::SineParameters p;
    p.dT = -0.05;
    sg::SineWave w;
    EXPECT_EQ(sg::ValidateInput(p), sg::SINE_PERIOD_VANISHES);
    EXPECT_EQ(sg::GenerateSineWave(p, w), sg::SINE_PERIOD_VANISHES);
    EXPECT_TRUE(w.values.empty());
    EXPECT_NE(sg::ErrorMessage(sg::SINE_PERIOD_VANISHES).find("増分周期ΔT"), std::string::npos);
    // Shrinking by 0.001 s from 0.1 s, segments of ten cycles: the first 47
    // last 10 (47 · 0.1 - 0.001 · 47 · 46 / 2) = 36.19 s, beyond the 36 s
    // after the ramp, with the period still 0.054 s.
    p.dT = -0.001;
    p.mode = 1;
    p.cycles = 10;
    EXPECT_EQ(sg::ValidateInput(p), 0);
    EXPECT_EQ(sg::GenerateSineWave(p, w), 0);
    // The same period throughout: 41 one-second segments outlast 36 s.
    p.dT = 0.0;
    EXPECT_EQ(sg::GenerateSineWave(p, w), 0);
}

// Parameter sets at the edges of the reals: a wave whose every value is
// finite, or a code, and never a count formed past the integers.
TEST(SineWave, ExtremeParametersGiveAFiniteWaveOrACode)
{
    struct Case {
        const char* name;
        double c, T0, dT, interval, T1, T2;
        int type;
        int code;
    } cases[] = {
        // 5e8 cycles of T0 an interval, then periods of a second: 1e9 steps
        // in the first segment and 5e10 to the next change.
        {"step counts past the integers", 300, 0.02, 1.0, 1e7, 4, 40, 2, 0},
        // A period of 1e-300 s, which no step of 0.01 s can sample.
        {"period of 1e-300 s", 300, 1e-300, 0.1, 1e-300, 4, 40, 2, sg::SINE_PERIOD_BELOW_STEPS},
        // c e^t at t = 1000 s is beyond the reals.
        {"amplitude beyond the reals", 300, 0.1, 0.1, 1.0, 1000, 1000, 1, sg::SINE_BAD_AMPLITUDE},
        {"amplitude 1e308 times t^3", 1e308, 0.1, 0.1, 1.0, 4, 40, 4, sg::SINE_BAD_AMPLITUDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sg::SineParameters p;
        p.c = c.c;
        p.T0 = c.T0;
        p.dT = c.dT;
        p.interval = c.interval;
        p.T1 = c.T1;
        p.T2 = c.T2;
        p.type = c.type;
        sg::SineWave w;
        ASSERT_EQ(sg::GenerateSineWave(p, w), c.code);
        if (c.code != 0) {
            EXPECT_TRUE(w.values.empty());
            continue;
        }
        EXPECT_EQ(w.N, 4000);   // 40 s at dt = 0.01
        for (double v : w.values) ASSERT_TRUE(std::isfinite(v));
        EXPECT_LE(w.K, w.N + 1);
    }
}

TEST(SineWave, GroupedGeneralNumbers)
{
    EXPECT_EQ(sg::general_grouped(300), "300");
    EXPECT_EQ(sg::general_grouped(0.1), "0.1");
    EXPECT_EQ(sg::general_grouped(1500), "1,500");
    EXPECT_EQ(sg::general_grouped(-123456), "-123,456");
    EXPECT_EQ(sg::general_grouped(1234.5), "1,234.5");
    EXPECT_EQ(sg::general_grouped(1e7), "1e+07");
}

struct SineFile : testing::Test {
    std::filesystem::path dir = testkit::scratch();
};

TEST_F(SineFile, DefaultsFile)
{
    sg::SineParameters p;
    p.title = "test wave";
    p.c = 1500;
    sg::SineWave w;
    const std::filesystem::path f = dir / "sine.dat";
    ASSERT_EQ(sg::WriteSineWaveFile(p, f.string(), w), 0);
    const std::string s = read_all(f);
    const std::string head = "test wave,振幅係数:1,500,振幅関数タイプ:2,周期: 0.1,T1:4,T2:40 st(0)=0.000; ";
    EXPECT_EQ(s.rfind(head, 0), 0u);
    const std::size_t l1 = s.find("\r\n");
    ASSERT_NE(l1, std::string::npos);
    EXPECT_EQ(s.substr(l1 - 14, 14), " ss(7)=0.800; ");
    const std::size_t l2 = s.find("\r\n", l1 + 2);
    EXPECT_EQ(s.substr(l1 + 2, l2 - l1 - 2), "4000   0.01");
    EXPECT_EQ(s.substr(l2 + 2, 28), "0.000000e+00 8.816779e+00 \r\n");
}

TEST_F(SineFile, LastLineLayouts)
{
    // dt 0.5 over 3.5 s: 7 values; over 4 s: 8. The whole record is ramp.
    for (const double T2 : {3.5, 4.0}) {
        sg::SineParameters p;
        p.dt = 0.5;
        p.T0 = 2.0;
        p.interval = 2.0;
        p.T1 = p.T2 = T2;
        p.type = 0;
        p.c = 2.0;
        sg::SineWave w;
        const std::filesystem::path f = dir / "layout.dat";
        ASSERT_EQ(sg::WriteSineWaveFile(p, f.string(), w), 0);
        const std::string s = read_all(f);
        const std::size_t body = s.find("\r\n", s.find("\r\n") + 2) + 2;
        std::vector<std::string> lines;
        std::size_t at = body;
        for (std::size_t e; (e = s.find("\r\n", at)) != std::string::npos; at = e + 2) lines.push_back(s.substr(at, e - at));
        const std::string rest = s.substr(at);
        auto count = [](const std::string& line) {
            std::istringstream in(line);
            int n = 0;
            for (double v; in >> v;) ++n;
            return n;
        };
        // 2 sin(pi t) at t = 0, 0.5, 1, ...
        ASSERT_EQ(lines.size(), 2u) << T2;
        EXPECT_EQ(lines[0], "0.000000e+00 2.000000e+00 ");
        EXPECT_EQ(count(lines[1]), 5);
        if (T2 == 3.5) {
            EXPECT_EQ(w.N, 7);
            EXPECT_TRUE(rest.empty());
        } else {
            EXPECT_EQ(w.N, 8);
            EXPECT_EQ(rest, "-2.000000e+00 ");
        }
    }
}

TEST_F(SineFile, RefusedParametersWriteNothing)
{
    sg::SineParameters p;
    p.cycles = 0;
    p.mode = 1;
    sg::SineWave w;
    const std::filesystem::path f = dir / "none.dat";
    EXPECT_EQ(sg::WriteSineWaveFile(p, f.string(), w), sg::SINE_BAD_STEPPING);
    EXPECT_FALSE(std::filesystem::exists(f));
    p.mode = 0;
    EXPECT_EQ(sg::WriteSineWaveFile(p, (dir / "no/such/folder.dat").string(), w), sg::SINE_FILE_OPEN);
}

// A record whose values fit in memory but whose text does not (the
// longest, 131072 values of 1 MB and a text of 2 MB, in 1.5 MB of room) is
// a failed generation with its message; the earlier file stays as it was.
// A step that would make more values than any reader takes is refused
// before anything is made, in any room.
TEST_F(SineFile, AWaveTooLargeForMemoryIsRefusedAndTheOldFileStays)
{
    if (!testkit::ADDRESS_LIMIT_WORKS) GTEST_SKIP() << "no address limit under the address sanitizer";
    const std::filesystem::path f = dir / "sine.dat";
    testkit::write_file(f, "earlier wave\n");
    const int code = testkit::with_address_room(std::size_t(3) << 19, [&] {
        sg::SineParameters p;
        p.T2 = 1310.72;
        sg::SineWave w;
        const int longest = sg::WriteSineWaveFile(p, f.string(), w);
        p.dt = 1e-7;
        const int beyond = sg::WriteSineWaveFile(p, f.string(), w);
        // The codes as an exit status: 1 for both refusals, 0 otherwise.
        return longest == sg::SINE_NO_STORAGE && beyond == sg::SINE_TOO_MANY_VALUES ? 1 : 0;
    });
    ASSERT_NE(code, 77) << "no address limit could be set";
    EXPECT_EQ(code, 1);
    EXPECT_EQ(read_all(f), "earlier wave\n");
    EXPECT_FALSE(sg::ErrorMessage(sg::SINE_NO_STORAGE).empty());
}
