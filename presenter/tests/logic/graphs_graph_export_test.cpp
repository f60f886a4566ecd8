// The export writers against golden lines worked out by hand from the
// field layouts (E16.8 of 1.5 is two blanks and 0.15000000E+01).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "presenter/graphs/graph_export.h"

namespace {

namespace fs = std::filesystem;

// Every export test here writes through one of these and reads the result back. The members
// initialise in declaration order, so path needs dir first and length needs path. field() pads the
// path with blanks to EXPORT_PATH_WIDTH and length gives the characters that count. The path must
// not be longer than that width, because the number of blanks is an unsigned difference.
struct Out {
    testkit::TempDir dir;
    std::string path = dir.file("out.csv");
    int length = static_cast<int>(path.size());
    std::string field() const { return path + std::string(dynview::EXPORT_PATH_WIDTH - path.size(), ' '); }
    std::string text() const { return testkit::read_file(path); }
};

// The number before error is the last row's index, not a count: 1 writes rows 0 and 1, 0 writes
// one row, and -1 leaves only the two heading lines.
TEST(GraphExport, FrequencyResponseRowsAndNoRowsForMinusOne)
{
    Out o;
    const std::vector<double> amp{1.5, 2.0}, phase{-0.25, 1.0e5}, absc{0.0, 12.5};
    int error = -1;
    dynview::WRITE_HW_CSV(o.field(), o.length, amp, phase, absc, 1, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(o.text(), " 周波数応答関数\n"
                        " 時刻(T), |Hω(T)|, 位相\n"
                        "  0.00000000E+00,  0.15000000E+01, -0.25000000E+00\n"
                        "  0.12500000E+02,  0.20000000E+01,  0.10000000E+06\n");
    // Same path as before: the shorter text expected afterwards shows that a new export replaces
    // the file instead of appending to it.
    dynview::WRITE_HW_CSV(o.field(), o.length, amp, phase, absc, -1, error);
    EXPECT_EQ(o.text(), " 周波数応答関数\n 時刻(T), |Hω(T)|, 位相\n");
    dynview::WRITE_HW_OUT(o.field(), o.length, amp, phase, absc, 0, error);
    EXPECT_EQ(o.text(), "    0.000000E+00    0.150000E+01   -0.250000E+00\n");
}

// The last argument scales the values and not the times: 0.5 x 3 = 1.5, -1 x 3 = -3, 0.25 x 3 =
// 0.75. Row n stands at (n - 1) x 0.5 s.
TEST(GraphExport, DisplacementWaveScaledAndRowsFromTimeZero)
{
    Out o;
    const std::vector<float> wave{0.5f, -1.0f, 0.25f};
    int error = -1;
    dynview::WRITE_WAVE_CSV(0, o.field(), o.length, 0.5f, 3, wave, error, 3.0f);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(o.text(), "変位波形の出力\n"
                        "N.ステップ,T(sec),変位(cm)\n"
                        "     1,  0.00000000E+00,  0.15000000E+01\n"
                        "     2,  0.50000000E+00, -0.30000000E+01\n"
                        "     3,  0.10000000E+01,  0.75000000E+00\n");
    const std::vector<float> zeros(2, 0.0f);
    // The OUT form separates its rows with blanks, yet its column heading keeps the commas of the
    // CSV form.
    dynview::WRITE_WAVE_OUT(1, o.field(), o.length, 0.5f, 2, zeros, error, 3.0f);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(o.text(), "変位波形の出力\n"
                        "N.ステップ,T(sec),変位(cm)\n"
                        "     1  0.00000000E+00  0.00000000E+00\n"
                        "     2  0.50000000E+00  0.00000000E+00\n");
}

// The waves of codes 0 and 1 are headed by what their series holds, with
// its unit; displacements keep the displacement wave's heading.
TEST(GraphExport, WaveOfOneSeriesIsHeadedByItsQuantity)
{
    struct Case { int code, quantity; dynview::TableLanguage language; const char* title; const char* header; };
    using L = dynview::TableLanguage;
    // A quantity is read together with its code: 0 is the input acceleration under code 0 but the
    // displacement under code 1.
    const Case cases[] = {
        {0, 0, L::japanese, "入力地震波の出力", "N.ステップ,T(sec),加速度(gal)"},
        {0, 0, L::english, "Output of the input earthquake wave", "N.Step,T(sec),Acceleration(gal)"},
        {0, 5, L::japanese, "変位波形の出力", "N.ステップ,T(sec),変位(cm)"},
        {1, 0, L::english, "Output of the displacement wave", "N.Step,T(sec),Displacement(cm)"},
        {1, 1, L::japanese, "速度波形の出力", "N.ステップ,T(sec),速度(cm/sec)"},
        {1, 2, L::japanese, "相対加速度波形の出力", "N.ステップ,T(sec),相対加速度(gal)"},
        {1, 3, L::english, "Output of the absolute acceleration wave", "N.Step,T(sec),Absolute acceleration(gal)"},
        {1, 4, L::japanese, "モード波形の出力", "N.ステップ,T(sec),モード倍率"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.quantity);
        Out o;
        const std::vector<float> wave{0.5f, -1.0f};
        int error = -1;
        // The scale of 3 applies whatever the code and quantity, so the second data row is -1 x 3
        // at 0.5 s in each case; only the two heading lines differ.
        dynview::WRITE_WAVE_CSV(c.code, o.field(), o.length, 0.5f, 2, wave, error, 3.0f, 0, c.language, c.quantity);
        ASSERT_EQ(error, 0);
        const auto lines = testkit::lines_of(o.text());
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], c.title);
        EXPECT_EQ(lines[1], c.header);
        EXPECT_EQ(lines[3], "     2,  0.50000000E+00, -0.30000000E+01");   // the same numbers
    }
}

TEST(GraphExport, HistoriesTakeTheirSeriesInTheCodesOrder)
{
    Out o;
    // Three series of two rows: 1 = (1, 2), 2 = (3, 4), 3 = (5, 6).
    const std::vector<float> s{1, 2, 3, 4, 5, 6, 0, 0};
    int error = -1;
    // Code 6 puts series 3 before series 2, so the first row reads 5, then 3. The factor 0 would
    // turn both columns to zero if this code applied it.
    dynview::WRITE_WAVE_CSV(6, o.field(), o.length, 0.25f, 2, s, error, 0.0f);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(o.text(), "軸力時刻歴の出力\n"
                        "T(sec),変位(cm),軸力(kN)\n"
                        "  0.00000000E+00,  0.50000000E+01,  0.30000000E+01\n"
                        "  0.25000000E+00,  0.60000000E+01,  0.40000000E+01\n");
}

// The code has to be checked before the file is opened for writing, or the earlier text would be
// lost. error starts at 0, so the 1 must come from the call.
TEST(GraphExport, UnknownCodeLeavesAnEarlierFileAndReportsIt)
{
    Out o;
    testkit::write_file(o.path, "earlier\n");
    const std::vector<float> s{1};
    int error = 0;
    dynview::WRITE_WAVE_CSV(11, o.field(), o.length, 0.1f, 1, s, error, 1.0f);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(o.text(), "earlier\n");
}

TEST(GraphExport, EnergyFirstRowAtTheTimeStep)
{
    Out o;
    std::vector<float> s(12);
    // Curve k starts at s[2 * k], two steps to a curve. Only the first step is filled, giving 1 to
    // 6 across the first row.
    for (int k = 0; k < 6; ++k) s[2 * k] = static_cast<float>(k + 1);
    int error = -1;
    dynview::WRITE_ENERGY_CSV(o.field(), o.length, 0.5f, 2, s, error);
    ASSERT_EQ(error, 0);
    const auto lines = testkit::lines_of(o.text());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "エネルギーの時刻歴");
    EXPECT_EQ(lines[1], "T(sec),運動エネルギー,減衰力の成す仕事,ひずみエネルギー,地震力の成す仕事,"
                        "静的外力の成す仕事,エネルギー収支");
    EXPECT_EQ(lines[2], "    0.50000000E+00,    0.10000000E+01,    0.20000000E+01,    0.30000000E+01,"
                        "    0.40000000E+01,    0.50000000E+01,    0.60000000E+01");
    // The time column is 18 characters wide. Row n stands at n x dt, so the second is at 1.0 s,
    // unlike the wave rows, which start at zero.
    EXPECT_EQ(lines[3].substr(0, 18), "    0.10000000E+01");
}

TEST(GraphExport, SpectrumPeriodColumnStartsAtTwoOverDf)
{
    Out o;
    // N = 4 at dt = 0.25: df = 1 Hz.
    const std::vector<float> spectrum{1, 2, 3, 4, 10, 20, 30, 40};
    int error = -1;
    // The second spectrum starts at index N = 4, hence 10, 20, 30 in the last column. A period is
    // 1 / f, which has no value at f = 0, so that row takes 2 / df = 2 s.
    dynview::WRITE_POWER_SPECTRUM_CSV(o.field(), o.length, 0.25f, 3, 4, 0, spectrum, error);
    ASSERT_EQ(error, 0);
    const auto lines = testkit::lines_of(o.text());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "パワースペクトルの表示,     0.250,       3,       0,       4,     1.000");
    EXPECT_EQ(lines[1], "T(sec),パワースペクトル,ウインドウによるスペクトル");
    EXPECT_EQ(lines[2], "    0.20000000E+01,    0.10000000E+01,    0.10000000E+02");   // 2 / df at f = 0
    EXPECT_EQ(lines[3], "    0.10000000E+01,    0.20000000E+01,    0.20000000E+02");
    EXPECT_EQ(lines[4], "    0.50000000E+00,    0.30000000E+01,    0.30000000E+02");   // f = 2 df
    // Flag 1 puts the frequency in the first column, so the second data row shows f = df = 1 Hz.
    dynview::WRITE_POWER_SPECTRUM_CSV(o.field(), o.length, 0.25f, 2, 4, 1, spectrum, error);
    EXPECT_EQ(testkit::lines_of(o.text())[1], "振動数(Hz),パワースペクトル,ウインドウによるスペクトル");
    EXPECT_EQ(testkit::lines_of(o.text())[3].substr(0, 18), "    0.10000000E+01");
    // A step of a nanosecond: df does not fit F10.3.
    dynview::WRITE_POWER_SPECTRUM_CSV(o.field(), o.length, 1.0e-9f, 1, 4, 1, spectrum, error);
    EXPECT_EQ(testkit::lines_of(o.text())[0], "パワースペクトルの表示,     0.000,       1,       1,       4,**********");
}

TEST(GraphExport, StoryShearBlocksAndDriftAngleHeader)
{
    Out o;
    // Two stories of two steps: pairs (drift, shear).
    const std::vector<float> pairs{0, 0, 0.5f, 100, 0, 0, 1.5f, 200};
    const std::vector<int> stories{3, 5};
    int error = -1;
    // Each block opens with its running number, the story's own number and the step count, so two
    // headings and two blocks of 1 + 2 lines make 8. Shear is written before drift, the reverse of
    // the pairs. The final 1 changes the heading to drift angle, while the value 0.5 stays as
    // given.
    dynview::WRITE_STORY_SHEAR_CSV(o.field(), o.length, 0.5f, 2, 2, pairs, error, stories, 1);
    ASSERT_EQ(error, 0);
    const auto lines = testkit::lines_of(o.text());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "T(sec),層せん断力(kN),層間変形角");
    EXPECT_EQ(lines[2], "     1,     3,     2");
    EXPECT_EQ(lines[4], "  0.50000000E+00,  0.10000000E+03,  0.50000000E+00");
    EXPECT_EQ(lines[5], "     2,     5,     2");
    dynview::WRITE_STORY_SHEAR_OUT(o.field(), o.length, 0.5f, 2, 2, pairs, error, stories);
    const auto out = testkit::lines_of(o.text());
    EXPECT_EQ(out[1], "     1     3     2");
    EXPECT_EQ(out[3], "     2  0.50000000E+00  0.10000000E+03  0.50000000E+00");
}

TEST(GraphExport, SectionStressAndStrain)
{
    Out o;
    const std::vector<float> stress{1.5f, -2.0f}, strain{0.001f, 0.0f};
    int error = -1;
    // Stress is passed first but strain is written first.
    dynview::WRITE_STRESS_STRAIN_OUT(o.field(), o.length, 0.5f, 2, stress, strain, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(o.text(), "     1  0.00000000E+00  0.10000000E-02  0.15000000E+01\n"
                        "     2  0.50000000E+00  0.00000000E+00 -0.20000000E+01\n");
    dynview::WRITE_STRESS_STRAIN_CSV(o.field(), o.length, 0.5f, 1, stress, strain, error);
    EXPECT_EQ(o.text(), "応力とひずみの関係\nT(sec),ひずみ,応力\n"
                        "  0.00000000E+00,  0.10000000E-02,  0.15000000E+01\n");
}

TEST(GraphExport, PathsThatDoNotFitOrDoNotOpenAreRefused)
{
    Out o;
    const std::vector<float> s{1};
    int error = 0;
    // s holds one value although an energy row takes six, so these calls must be refused before a
    // row is read.
    dynview::WRITE_ENERGY_CSV(o.field(), 551, 0.1f, 1, s, error);   // beyond the field
    EXPECT_EQ(error, 1);
    // The string really has 600 characters here, so the limit is on the length itself and not on
    // what the string can supply.
    dynview::WRITE_ENERGY_CSV(std::string(600, 'a'), 600, 0.1f, 1, s, error);
    EXPECT_EQ(error, 1);
    dynview::WRITE_ENERGY_CSV(std::string(550, ' '), 0, 0.1f, 1, s, error);
    EXPECT_EQ(error, 1);
    // The writer reports the missing folder instead of creating it.
    const std::string missing = o.dir.file("no/such/folder/x.csv");
    dynview::WRITE_ENERGY_CSV(missing, static_cast<int>(missing.size()), 0.1f, 1, s, error);
    EXPECT_EQ(error, 1);
    EXPECT_FALSE(fs::exists(o.path));
}

}  // namespace
