// Recconv's dialog run headless over a record written by the test: the
// output command before a record is chosen, a file name with a blank, the
// header shown, a window written, and a record shorter than its count.
#include "wavetools/recconv/ui/recconv_dialog.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

std::vector<std::string> lines_of(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::vector<std::string> out;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

}  // namespace

TEST(RecconvDialog, ConvertRound)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string record = (dir / "record.knt").string();
    {
        std::ofstream f(record, std::ios::binary);
        for (int h = 1; h <= 17; ++h) f << "Line " << h << "\r\n";
        for (int i = 1; i <= 3000; ++i) f << i << (i % 8 == 0 ? "\r\n" : " ");
    }
    const std::string wave = (dir / "wave.dat").string();
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);                              // no record yet
    asker.answer_file((dir / "my record.knt").string());  // a blank in the name
    asker.answer(ui::IDOK);
    asker.answer_file(record);
    asker.answer_file(wave);
    asker.answer(ui::IDOK);   // written
    asker.answer(ui::IDOK);   // the record is shorter than 4000 values
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(rc::RC_HEADER_COUNT), "17");
        EXPECT_FALSE(d.enabled(rc::RC_HEADER_COUNT));
        d.set_text(rc::RC_COUNT, "3000");
        d.set_text(rc::RC_STEP, "0.01");
        d.press(rc::RC_OUTPUT);
        d.press(rc::RC_INPUT);
        d.press(rc::RC_INPUT);
        EXPECT_EQ(d.text(rc::RC_HEADER_FIRST), "Line 1");
        EXPECT_EQ(d.text(rc::RC_HEADER_17), "Line 17");
        // Other kind: scale 1, H typed; window 10 to 20 s; no conditioning.
        d.press(rc::RC_KIND_OTHER);
        EXPECT_TRUE(d.enabled(rc::RC_HEADER_COUNT));
        EXPECT_EQ(d.text(rc::RC_SCALE), "1");
        d.set_text(rc::RC_HEADER_COUNT, "17");
        d.set_check(rc::RC_ZERO_MEAN, 0);
        d.set_text(rc::RC_START, "10");
        d.set_text(rc::RC_END, "20");
        d.set_text(rc::RC_MEMO, "Station A NS");
        d.press(rc::RC_OUTPUT);
        d.set_text(rc::RC_COUNT, "4000");
        d.press(rc::RC_OUTPUT);
        // Back to K-NET: its scale and header count.
        d.press(rc::RC_KIND_KNET);
        EXPECT_EQ(d.text(rc::RC_HEADER_COUNT), "17");
        EXPECT_FALSE(d.enabled(rc::RC_HEADER_COUNT));
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    rc::RecconvDialog dialog;
    dialog.do_modal();
    const std::vector<std::string> m = asker.messages();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], "エラー：入力ファイルが選択されていません。先にK_net用ファイル入力で選択してください");
    EXPECT_EQ(m[1], "Error!! Fail to change CString-file-name to char-file-name.  ");
    // Values 1001 to 2000 (10 to 20 s), the largest 2000 gal as read.
    EXPECT_EQ(m[2], "正常に出力しました\n出力した加速度 1000 個（10〜20 秒）、最大加速度 2000 gal");
    EXPECT_EQ(m[3], "エラー：入力ファイルから加速度を読み込めません。ヘッダ行数と加速度個数を確認してください");
    EXPECT_EQ(dialog.record_path(), record);
    EXPECT_NEAR(dialog.scale(), rc::KNET_SCALE, 1e-15);
    const std::vector<std::string> lines = lines_of(wave);
    ASSERT_EQ(lines.size(), 2u + 125u);
    EXPECT_EQ(lines[0].substr(0, 13), "Station A NS ");
    EXPECT_EQ(lines[0].size(), 300u);
    EXPECT_EQ(lines[1], "    1000      0.0100");
    EXPECT_EQ(lines[2].substr(0, 36), "    0.10010000E+04    0.10020000E+04");
    EXPECT_EQ(lines.back().substr(7 * 18), "    0.20000000E+04");
}

// Values that cannot be meant are refused by the output command, naming the
// field and its range, before any file is asked for: nothing is written.
// The record holds 140000 values at 0.01 s (1400 s), beyond what the wave
// readers take until a window cuts it.
TEST(RecconvDialog, OutputThatCannotBeMeantIsRefused)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string record = (dir / "long.knt").string();
    {
        std::ofstream f(record, std::ios::binary);
        for (int h = 1; h <= 17; ++h) f << "Line " << h << "\r\n";
        for (int i = 1; i <= 140000; ++i) f << (i % 100) << (i % 8 == 0 ? "\r\n" : " ");
    }
    struct Case { const char* count; const char* target; const char* start; const char* end; std::string message; };
    const Case cases[] = {
        {"140000", "0", "0", "0",
         "エラー：出力する加速度の個数 140000 個は、地震波を読むプログラムが扱える 131072 個を超えます。"
         "波形出力時間の開始時刻と終了時刻で 131072 個以内に区切って下さい"},
        {"140000", "-100", "0", "0", rc::MSG_FIELD_TARGET},
        {"140000", "0", "20", "5",
         "エラー：波形出力時間の開始時刻（20 秒）が終了時刻（5 秒）以上です。開始時刻は終了時刻より前にして下さい"},
        {"140000", "0", "1500", "0",
         "エラー：波形出力時間の開始時刻（1500 秒）が記録の長さ（加速度個数×増分時間 1400 秒）以上です。"
         "開始時刻はそれより前にして下さい"},
        {"140000", "0", "-1", "0", rc::MSG_FIELD_START},
        {"140000", "0", "0", "-5", rc::MSG_FIELD_END},
        {"many", "0", "0", "0", rc::MSG_FIELD_COUNT},
        {"140000", "max", "0", "0", rc::MSG_FIELD_TARGET},
    };
    ui::ScriptedAsker asker;
    asker.answer_file(record);
    for (std::size_t i = 0; i < std::size(cases); ++i) asker.answer(ui::IDOK);
    asker.answer_file((dir / "cut.dat").string());
    asker.answer(ui::IDOK);   // written
    asker.answer_dialog([&](ui::Dialog& d) {
        d.press(rc::RC_INPUT);
        d.set_text(rc::RC_STEP, "0.01");
        for (const Case& c : cases) {
            d.set_text(rc::RC_COUNT, c.count);
            d.set_text(rc::RC_TARGET, c.target);
            d.set_text(rc::RC_START, c.start);
            d.set_text(rc::RC_END, c.end);
            d.press(rc::RC_OUTPUT);
        }
        // A window of 1000 s: 100000 values, taken.
        d.set_text(rc::RC_COUNT, "140000");
        d.set_text(rc::RC_TARGET, "0");
        d.set_text(rc::RC_START, "100");
        d.set_text(rc::RC_END, "1100");
        d.press(rc::RC_OUTPUT);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    rc::RecconvDialog dialog;
    dialog.do_modal();
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.message);
    // Values i mod 100 from 100 to 1100 s less their mean 49.5, the largest
    // 49.5 counts (at 0 and 99) times the K-NET scale factor in force.
    expected.push_back("正常に出力しました\n出力した加速度 100000 個（100〜1100 秒）、最大加速度 " +
                       text::c_format("%g", 49.5 * rc::KNET_SCALE) + " gal");
    EXPECT_EQ(asker.messages(), expected);
    const std::vector<std::string> lines = lines_of(dir / "cut.dat");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "  100000      0.0100");
    EXPECT_EQ(lines.size(), 2u + 12500u);
}

// A K-NET record of 100 Hz whose amplitude grows with time: the maximum
// acceleration asked for is that of the window written, read back from the
// file (100 gal over 2 to 5 s, where the whole record peaks at 10 s), and
// the message says so; a time step that is not one over the header's
// sampling frequency is refused before any file is asked for.
TEST(RecconvDialog, TheTargetPeakIsThatOfTheWindowWritten)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string record = (dir / "grows.knt").string();
    {
        std::ofstream f(record, std::ios::binary);
        for (int h = 1; h <= 17; ++h) {
            if (h == 11) f << "Sampling Freq(Hz) 100Hz\r\n";
            else f << "Line " << h << "\r\n";
        }
        // a(t) = t sin(2π t / 0.4) in counts, t = i / 100 s.
        for (int i = 1; i <= 1000; ++i)
            f << 0.01 * i * std::sin(2.0 * 3.14159265358979 * 0.01 * i / 0.4) << (i % 8 == 0 ? "\r\n" : " ");
    }
    const std::string wave = (dir / "window.dat").string();
    ui::ScriptedAsker asker;
    asker.answer_file(record);
    asker.answer(ui::IDOK);   // 0.02 s refused
    asker.answer_file(wave);
    asker.answer(ui::IDOK);   // written
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(rc::RC_INPUT);
        EXPECT_EQ(d.text(rc::RC_HEADER_FIRST + 10), "Sampling Freq(Hz) 100Hz");
        d.press(rc::RC_KIND_OTHER);
        d.set_text(rc::RC_HEADER_COUNT, "17");
        d.set_check(rc::RC_ZERO_MEAN, 0);
        d.set_text(rc::RC_COUNT, "1000");
        d.set_text(rc::RC_STEP, "0.02");
        d.set_text(rc::RC_TARGET, "100");
        d.set_text(rc::RC_START, "2");
        d.set_text(rc::RC_END, "5");
        d.press(rc::RC_OUTPUT);
        d.set_text(rc::RC_STEP, "0.01");
        d.press(rc::RC_OUTPUT);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    rc::RecconvDialog dialog;
    dialog.do_modal();
    const std::vector<std::string> m = asker.messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "エラー：増分時間（0.02 秒）が入力ファイルのヘッダ(11)のサンプリング周波数 100 Hz と合いません。"
                    "増分時間は 0.01 秒として下さい");
    EXPECT_EQ(m[1], "正常に出力しました\n出力した加速度 300 個（2〜5 秒）、最大加速度 100 gal");
    const std::vector<std::string> lines = lines_of(wave);
    ASSERT_EQ(lines.size(), 2u + 38u);   // 300 values, eight a line
    EXPECT_EQ(lines[1], "     300      0.0100");
    double peak = 0.0;
    int values = 0;
    for (std::size_t l = 2; l < lines.size(); ++l) {
        std::istringstream in(lines[l]);
        for (double v; in >> v; ++values) peak = std::max(peak, std::abs(v));
    }
    EXPECT_EQ(values, 300);
    EXPECT_NEAR(peak, 100.0, 1e-5);
}

// Values no earthquake record has are refused before any file is asked
// for, naming the bound in gal: a maximum acceleration of 1e9 gal typed,
// and a scale factor that makes a record of counts up to 5 peak at 5e9
// gal. A negative step is said to be one, not "not set". A negative scale
// factor with a maximum acceleration writes the record turned over, and
// the message says so; the file read back holds the record's values
// times -300 / 5 (the largest count is 5, and no mean is removed).
TEST(RecconvDialog, AbsurdPeaksAreRefusedAndASignChangeIsSaid)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string record = (dir / "small.txt").string();
    const double counts[] = {1, -2, 3, -5, 4, 0, 2, -1};
    {
        std::ofstream f(record, std::ios::binary);
        for (double c : counts) f << c << "\r\n";
    }
    const std::string wave = (dir / "turned.dat").string();
    struct Row { const char* step; const char* scale; const char* target; std::string message; };
    const Row refused[] = {
        {"-0.01", "1", "0", "エラー：増分時間（-0.01 秒）が正ではありません。増分時間は正の値にして下さい"},
        {"0", "1", "0", "エラー：サンプリング間隔が設定されていません。"},
        {"0.01", "1", "1e9",
         "エラー：出力する波形の最大加速度（1e+09 gal）が 100000 gal を超えます。地震の記録にこれを超えるものはありません。"
         "最大加速度かスケールファクタを確認してください"},
        {"0.01", "1e9", "0",
         "エラー：出力する波形の最大加速度（5e+09 gal）が 100000 gal を超えます。地震の記録にこれを超えるものはありません。"
         "最大加速度かスケールファクタを確認してください"},
    };
    ui::ScriptedAsker asker;
    asker.answer_file(record);
    for (std::size_t i = 0; i < std::size(refused); ++i) asker.answer(ui::IDOK);
    asker.answer_file(wave);
    asker.answer(ui::IDOK);   // written
    asker.answer_dialog([&](ui::Dialog& d) {
        d.press(rc::RC_INPUT);
        d.press(rc::RC_KIND_OTHER);
        d.set_text(rc::RC_HEADER_COUNT, "0");
        d.set_check(rc::RC_ZERO_MEAN, 0);
        d.set_text(rc::RC_COUNT, "8");
        for (const Row& r : refused) {
            d.set_text(rc::RC_STEP, r.step);
            d.set_text(rc::RC_SCALE, r.scale);
            d.set_text(rc::RC_TARGET, r.target);
            d.press(rc::RC_OUTPUT);
        }
        d.set_text(rc::RC_STEP, "0.01");
        d.set_text(rc::RC_SCALE, "-1");
        d.set_text(rc::RC_TARGET, "300");
        d.press(rc::RC_OUTPUT);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    rc::RecconvDialog dialog;
    dialog.do_modal();
    std::vector<std::string> expected;
    for (const Row& r : refused) expected.push_back(r.message);
    expected.push_back("正常に出力しました\n出力した加速度 8 個（0〜0.08 秒）、最大加速度 300 gal\n"
                       "スケールファクタ（-1）が負のため、加速度の符号を元の記録と逆にして出力しました");
    EXPECT_EQ(asker.messages(), expected);
    ASSERT_EQ(asker.file_requests().size(), 2u);   // the record, then the one wave written
    std::vector<double> written;
    const std::vector<std::string> lines = lines_of(wave);
    for (std::size_t l = 2; l < lines.size(); ++l) {
        std::istringstream in(lines[l]);
        for (double v; in >> v;) written.push_back(v);
    }
    ASSERT_EQ(written.size(), std::size(counts));
    for (std::size_t i = 0; i < written.size(); ++i) EXPECT_NEAR(written[i], counts[i] * -300.0 / 5.0, 1e-4) << i;
}
