// Recconv's record readers and wave writer on records written by the test:
// a K-NET-like record of 17 header lines and the counts 1..N eight to a
// line, so every value that comes back names its own sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "wavetools/recconv/logic/record_files.h"

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p)
{
    // Binary mode keeps the carriage returns and the exact bytes the writer produced.
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Splits at line feeds and drops one carriage return from each line, so the expected texts can be
// written without line ends.
std::vector<std::string> lines_of(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// Each test gets its own scratch path and writes the record it needs. TearDown closes all units,
// so a unit left open by a failing test cannot disturb the next one.
struct Record : testing::Test {
    fs::path dir = testkit::scratch();
    std::string record = (dir / "record.knt").string();
    void write_record(int n, int header = 17, const std::string& tail = {})
    {
        std::ofstream f(record, std::ios::binary);
        for (int h = 1; h <= header; ++h) f << "Header line " << h << (h == 5 ? std::string(250, 'x') : "") << "\r\n";
        // A line ends after each eighth value and after the last one; n = 0 writes no value line
        // at all.
        for (int i = 1; i <= n; ++i) f << i << (i % 8 == 0 || i == n ? "\r\n" : " ");
        f << tail;
    }
    std::vector<float> read(int N, float scale, int H, float target, int zero_mean, int& result)
    {
        // The vector is ten longer than N and filled with -7, a value the records never hold, so a
        // write past N or a change made by a failed read shows up.
        std::vector<float> v(std::size_t(N) + 10, -7.0f);
        READ(result, v, N, scale, H, target, zero_mean);
        return v;
    }
    // Takes the caller's vector, so a test can also pass one shorter than N, which the read helper
    // cannot produce.
    void READ(int& result, std::vector<float>& v, int N, float scale, int H, float target, int zero_mean)
    {
        rc::READ_OTHER_RECORD_RC(result, text::fixed(record, 300), int(record.size()), Vec1<float>(v), N, scale, H,
                                 target, zero_mean);
    }
    void TearDown() override { recio::close_all(); }
};

}  // namespace

TEST_F(Record, HeaderLinesAreCutAndPadded)
{
    write_record(20);
    rc::HeaderLines lines;
    int result = -1;
    rc::FILIN_FN_KNET_RC(result, text::fixed(record, 300), int(record.size()), lines);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(lines[0], text::fixed("Header line 1", 200));
    EXPECT_EQ(lines[4].size(), 200u);
    EXPECT_EQ(lines[4].substr(0, 13), "Header line 5");
    EXPECT_EQ(lines[16], text::fixed("Header line 17", 200));
    // Passed without padding: a path is accepted as long as its length does not exceed the string.
    const std::string missing = (dir / "missing.knt").string();
    rc::FILIN_FN_KNET_RC(result, missing, int(missing.size()), lines);
    EXPECT_EQ(result, 1);
}

TEST_F(Record, ConditioningTable)
{
    write_record(6000);
    // (1 + 6000) / 2, which leaves 2999.5 as the largest distance from the mean.
    const double mean = 3000.5;   // of 1..6000
    struct Case {
        const char* name;
        float scale, target;
        int zero_mean;
        // For the last row, value 1 becomes (1 - 3000.5) * 250 / 2999.5 = -250, so the peak lies
        // at the ends of the record.
        double factor, shift, peak;   // value i = factor (i - shift); |peak|
    } cases[] = {
        {"counts", 1.0f, 0.0f, 0, 1.0, 0.0, 6000.0},
        {"scaled", 0.5f, 0.0f, 0, 0.5, 0.0, 3000.0},
        {"zero mean", 1.0f, 0.0f, 1, 1.0, mean, 2999.5},
        {"target", 1.0f, 300.0f, 0, 300.0 / 6000.0, 0.0, 300.0},
        {"inverted target", -2.0f, 100.0f, 0, -100.0 / 6000.0, 0.0, 100.0},
        {"zero mean and target", 1.0f, 250.0f, 1, 250.0 / 2999.5, mean, 250.0},
    };
    for (const Case& c : cases) {
        int result = -1;
        const std::vector<float> v = read(6000, c.scale, 17, c.target, c.zero_mean, result);
        ASSERT_EQ(result, 0) << c.name;
        double sum = 0.0, peak = 0.0;
        for (int i = 1; i <= 6000; ++i) {
            const float x = v[std::size_t(i - 1)];
            // The tolerance follows the peak, as float rounding does: 0.012 for a peak of 6000,
            // 0.0002 for one of 100.
            EXPECT_NEAR(x, c.factor * (i - c.shift), 2e-6 * c.peak) << c.name << " " << i;
            sum += x;
            peak = std::max(peak, double(std::fabs(x)));
        }
        EXPECT_NEAR(peak, c.peak, 2e-6 * c.peak) << c.name;
        if (c.zero_mean == 1) {
            EXPECT_NEAR(sum / 6000.0, 0.0, 1e-3) << c.name;
        }
        // Index 6000 is the first element after value N and must still hold the filler.
        EXPECT_EQ(v[6000], -7.0f) << c.name;   // nothing past N
    }
}

TEST_F(Record, ShortOrMalformedRecordsFailAndLeaveTheValues)
{
    // The cases fail at different places: the list runs out after 20 of 30 values, the word stands
    // where value 22 is expected, and the third record has 17 lines when 40 are to be skipped.
    struct Case {
        const char* name;
        int values, N, H;
        std::string tail;
    } cases[] = {
        {"ends early", 20, 30, 17, ""},
        {"a word among the values", 20, 30, 17, "12 abc 14\r\n"},
        {"shorter than its header", 0, 5, 40, ""},
    };
    for (const Case& c : cases) {
        write_record(c.values, 17, c.tail);
        int result = -1;
        const std::vector<float> v = read(c.N, 1.0f, c.H, 0.0f, 0, result);
        EXPECT_EQ(result, rc::RC_RECORD_SHORT) << c.name;
        // The reader works on a copy, so even the values it did read before the failure must not
        // appear here.
        EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return x == -7.0f; })) << c.name;
    }
    int result = -1;
    // One element short of N = 6, which is refused before the record is opened.
    std::vector<float> small(5);
    READ(result, small, 6, 1.0f, 0, 0.0f, 0);
    EXPECT_EQ(result, rc::RC_BAD_ARGUMENTS);
}

TEST_F(Record, HeaderlessRecordAndAllZeroTarget)
{
    {
        std::ofstream f(record, std::ios::binary);
        // Four zeros parted by a blank, a comma and a line end, all of which free-form reading
        // accepts as separators.
        f << "0 0, 0\r\n0\r\n";
    }
    int result = -1;
    const std::vector<float> v = read(4, 1.0f, 0, 300.0f, 1, result);
    ASSERT_EQ(result, 0);
    // With a maximum of 0 the target of 300 is left aside; a division by that maximum would give
    // values that are not finite.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[std::size_t(i)], 0.0f);
}

TEST_F(Record, WindowRule)
{
    struct Case {
        float start, end;
        // At 0.01 s, an end of 100 s asks for 10000 values and is cut to 6000. A start of 30 s
        // gives 3000, past the end at 2000, and falls back to 0, as does a start of 1e30 s.
        int S, E;
    } cases[] = {{0, 0, 0, 6000}, {10, 20, 1000, 2000}, {0, 100, 0, 6000}, {30, 20, 0, 2000}, {1e30f, 0, 0, 6000}};
    for (const Case& c : cases) {
        int S = -1, E = -1;
        rc::WAVE_WINDOW(c.start, c.end, 0.01f, 6000, S, E);
        EXPECT_EQ(S, c.S) << c.start << " " << c.end;
        EXPECT_EQ(E, c.E) << c.start << " " << c.end;
    }
}

TEST_F(Record, WindowTenToTwentySecondsWritesValues1001To2000)
{
    write_record(6000);
    int result = -1;
    const std::vector<float> v = read(6000, 1.0f, 17, 0.0f, 0, result);
    ASSERT_EQ(result, 0);
    int S = 0, E = 0;
    rc::WAVE_WINDOW(10.0f, 20.0f, 0.01f, 6000, S, E);
    const std::string out = (dir / "wave.dat").string();
    rc::WRITE_KNET_WAVE_FILE_RC(result, text::fixed(out, 300), int(out.size()), Vec1<const float>(v), 0.01f,
                                "Station A NS", S, E);
    ASSERT_EQ(result, 0);
    const std::vector<std::string> lines = lines_of(read_all(out));
    // The title, the count line and 1000 / 8 = 125 value lines.
    ASSERT_EQ(lines.size(), 2u + 125u);
    EXPECT_EQ(lines[0], text::fixed("Station A NS", 300));
    // The count fills eight columns and the step twelve, with no blank of its own between them.
    EXPECT_EQ(lines[1], "    1000      0.0100");
    std::vector<double> back;
    for (std::size_t l = 2; l < lines.size(); ++l) {
        // Eight fields of 18 columns; this holds for the last line too, since 1000 is a multiple
        // of 8.
        EXPECT_EQ(lines[l].size(), 8u * 18u) << l;
        std::istringstream in(lines[l]);
        for (double x; in >> x;) back.push_back(x);
    }
    ASSERT_EQ(back.size(), 1000u);
    // Each sample equals its own number, so the first one back, 1001, proves that S = 1000 skips
    // exactly 1000 values. Eight digits hold these counts exactly, hence the strict comparison.
    for (int k = 0; k < 1000; ++k) EXPECT_EQ(back[std::size_t(k)], 1001.0 + k) << k;
}

TEST_F(Record, WriterLayouts)
{
    const std::vector<float> v{123.4f, -123.4f, 0.0f, 1.0f, 2.0f};
    const std::string out = (dir / "few.dat").string();
    int result = -1;
    rc::WRITE_KNET_WAVE_FILE_RC(result, out, int(out.size()), Vec1<const float>(v), 0.005f, std::string(300, ' '), 0, 3);
    ASSERT_EQ(result, 0);
    std::vector<std::string> lines = lines_of(read_all(out));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(300, ' '));
    EXPECT_EQ(lines[1], "       3      0.0050");
    // Three values make one short line without filling. The mantissa starts with 0, so 123.4
    // appears as 0.1234 times ten to the third.
    EXPECT_EQ(lines[2], "    0.12340000E+03   -0.12340000E+03    0.00000000E+00");
    // An empty window is valid and replaces the earlier file with a title and a count of 0.
    rc::WRITE_KNET_WAVE_FILE_RC(result, out, int(out.size()), Vec1<const float>(v), 0.005f, "t", 2, 2);
    ASSERT_EQ(result, 0);
    lines = lines_of(read_all(out));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "       0      0.0050");
    // A window past the values and a path that does not fit are refused,
    // and the file stays as it was.
    rc::WRITE_KNET_WAVE_FILE_RC(result, out, int(out.size()), Vec1<const float>(v), 0.005f, "t", 0, 6);
    EXPECT_EQ(result, rc::RC_BAD_ARGUMENTS);
    // The 290 letters, the separator, the suffix and the scratch folder's own path together exceed
    // the 300 characters of a path field.
    const std::string long_path = (dir / std::string(290, 'a')).string() + ".dat";
    rc::WRITE_KNET_WAVE_FILE_RC(result, long_path, int(long_path.size()), Vec1<const float>(v), 0.005f, "t", 0, 3);
    EXPECT_EQ(result, rc::RC_OPEN_FAILED);
    // The two lines are those of the empty window written above, so neither refused call touched
    // the file.
    EXPECT_EQ(lines_of(read_all(out)).size(), 2u);
}

TEST(TitleField, CutsOnACharacter)
{
    // 299 ASCII bytes then a double-byte character: its lead byte would be
    // byte 300.
    const std::string memo = std::string(299, 'a') + "地震";
    const std::string t = rc::TITLE_FIELD(memo);
    EXPECT_EQ(t.size(), 300u);
    // The character that would straddle the border is left out whole, and a blank takes byte 300.
    EXPECT_EQ(t, std::string(299, 'a') + " ");
    // Here the first character fills bytes 299 and 300, so it stays and only the second is
    // dropped.
    const std::string fits = std::string(298, 'a') + "地震";
    EXPECT_EQ(rc::TITLE_FIELD(fits), std::string(298, 'a') + "地");
    EXPECT_EQ(rc::TITLE_FIELD("short"), text::fixed("short", 300));
}

// The output command's checks of the typed values in one place, for the
// dialog and for whatever else writes a wave from them: each refusal with
// the message of its field, the count past the wave readers' 131,072
// samples (waves/wave_file.h) included.
TEST(OutputCheck, RefusesWhatTheOutputCommandRefuses)
{
    // An empty message marks values that must pass. The row of 131072 samples sits exactly on the
    // limit and also shows that a scale of 0 is accepted beside a target.
    struct Row { const char* what; int N; float dt, scale, target, start, end; const char* message; };
    const Row rows[] = {
        {"no count", 0, 0.01f, 1.0f, 0.0f, 0.0f, 0.0f, "エラー：地震波形の個数が設定されていません。"},
        {"no step", 1000, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, "エラー：サンプリング間隔が設定されていません。"},
        {"negative step", 1000, -0.01f, 1.0f, 0.0f, 0.0f, 0.0f, "エラー：増分時間（-0.01 秒）が正ではありません。"},
        {"maximum beyond any record", 1000, 0.01f, 1.0f, 1.0e9f, 0.0f, 0.0f, "エラー：出力する波形の最大加速度（1e+09 gal）が 100000 gal を超えます。"},
        {"maximum of 100,000 gal", 1000, 0.01f, 1.0f, 1.0e5f, 0.0f, 0.0f, ""},
        {"neither scale nor maximum", 1000, 0.01f, 0.0f, 0.0f, 0.0f, 0.0f,
         "エラー：スケーリングファクターと最大加速度の両者が設定されていません。どちらかを設定してください"},
        {"140,000 samples", 140000, 0.01f, 1.0f, 0.0f, 0.0f, 0.0f, "エラー：出力する加速度の個数 140000 個は"},
        {"140,000 samples cut to 100,000 by the window", 140000, 0.01f, 1.0f, 0.0f, 0.0f, 1000.0f, ""},
        {"the longest wave", 131072, 0.01f, 0.0f, 300.0f, 0.0f, 0.0f, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string m = rc::OUTPUT_CHECK_RC(r.N, r.dt, r.scale, r.target, r.start, r.end);
        if (*r.message == '\0') {
            EXPECT_EQ(m, "");
        } else {
            // Compares only the beginning of the message, so a row may stop before the advice that
            // follows. A full comparison would tie the table to the whole wording.
            EXPECT_EQ(m.rfind(r.message, 0), 0u) << text::to_utf8(m);
        }
    }
}
