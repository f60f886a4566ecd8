// CP932 text at the edges and the fixed-width fields. Literals in this file
// are compiled to CP932 like the rest of the suite; u8"" literals stay UTF-8
// and serve as the independent reference for the conversions.
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

#include <cmath>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using testkit::u8s;

namespace {

std::string hex(std::string_view s)
{
    std::string out;
    char buf[4];
    for (unsigned char b : s) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    return out;
}

}  // namespace

TEST(Text, LiteralsAreCompiledToCp932)
{
    EXPECT_EQ(hex("表示"), "95 5C 8E A6 ");
    EXPECT_EQ(hex("ｱ"), "B1 ");   // half-width katakana is one byte
    EXPECT_EQ(hex("A\\~"), "41 5C 7E ");
}

TEST(Text, ConvertsBothWays)
{
    struct Case { std::string cp932; std::string utf8; };
    const Case cases[] = {
        {"", ""},
        {"plain ASCII 0123 /\\~", "plain ASCII 0123 /\\~"},
        {"表示", u8s(u8"表示")},
        {"ｱｲｳ ﾃｽﾄ", u8s(u8"ｱｲｳ ﾃｽﾄ")},
        {"/home/user/構造 モデル/case1.ctl", u8s(u8"/home/user/構造 モデル/case1.ctl")},
        {"①Ⅱ㈱", u8s(u8"①Ⅱ㈱")},   // NEC and IBM extensions of CP932
        {"\x81\x60", u8s(u8"～")},   // the wave dash of CP932 is U+FF5E
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.cp932));
        bool ok = false;
        EXPECT_EQ(text::to_utf8(c.cp932, &ok), c.utf8);
        EXPECT_TRUE(ok);
        const auto back = text::from_utf8(c.utf8);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(hex(*back), hex(c.cp932));
    }
}

TEST(Text, JapaneseInputFormsOfTheSameCharacterMeetInCp932)
{
    // Input methods on Linux type U+301C and U+2212 where CP932 has U+FF5E
    // and U+FF0D; both must reach the same bytes.
    struct Case { const char8_t* utf8; const char* cp932; };
    const Case cases[] = {
        {u8"〜", "\x81\x60"}, {u8"～", "\x81\x60"},
        {u8"−", "\x81\x7C"}, {u8"－", "\x81\x7C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8s(c.utf8));
        const auto out = text::from_utf8(u8s(c.utf8));
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(hex(*out), hex(c.cp932));
    }
}

TEST(Text, InvalidCp932BytesAreCarriedThrough)
{
    struct Case { std::string cp932; std::string utf8; };
    const Case cases[] = {
        {"\x80", "\x80"},
        {"A\xA0" "B", "A\xA0" "B"},
        {"\xFD\xFE\xFF", "\xFD\xFE\xFF"},
        {"表\x95", u8s(u8"表") + "\x95"},        // lead byte cut off at the end
        {"\x95 x", "\x95 x"},                    // lead byte before a blank
        {"\x80表示", u8s(u8"\x80表示")},   // conversion resumes after the bad byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.cp932));
        bool ok = true;
        EXPECT_EQ(hex(text::to_utf8(c.cp932, &ok)), hex(c.utf8));
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(text::to_utf8("\x80"), "\x80");   // the flag is optional
}

TEST(Text, TextWithoutCp932FormIsRefused)
{
    const std::string cases[] = {
        u8s(u8"😀"), u8s(u8"한국어"), u8s(u8"x€"), "\xC3(", "abc\xE3\x81",
    };
    for (const std::string& c : cases) {
        SCOPED_TRACE(hex(c));
        EXPECT_FALSE(text::from_utf8(c).has_value());
    }
}

TEST(Text, ConversionIsSafeAcrossThreads)
{
    std::vector<std::thread> threads;
    std::vector<int> good(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&good, t] {
            for (int i = 0; i < 2000; ++i) {
                const bool round = text::from_utf8(text::to_utf8("表示ｱ")) == std::string("表示ｱ");
                good[t] += round ? 1 : 0;
            }
        });
    for (std::thread& th : threads) th.join();
    for (int g : good) EXPECT_EQ(g, 2000);
}

TEST(Text, LeadAndTrailBytes)
{
    struct Case { unsigned char b; bool lead; bool trail; };
    const Case cases[] = {
        {0x00, false, false}, {0x2F, false, false}, {0x3A, false, false}, {0x3F, false, false},
        {0x40, false, true}, {0x5C, false, true}, {0x7E, false, true}, {0x7F, false, false},
        {0x80, false, true}, {0x81, true, true}, {0x9F, true, true}, {0xA0, false, true},
        {0xA1, false, true}, {0xDF, false, true}, {0xE0, true, true}, {0xFC, true, true},
        {0xFD, false, false}, {0xFF, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.b));
        EXPECT_EQ(text::is_lead_byte(c.b), c.lead);
        EXPECT_EQ(text::is_trail_byte(c.b), c.trail);
    }
}

TEST(Text, FixedCutsAndPadsWithoutSplittingCharacters)
{
    struct Case { std::string s; std::size_t width; std::string fixed; std::size_t cut; };
    const Case cases[] = {
        {"ab", 4, "ab  ", 2},
        {"abcdef", 3, "abc", 3},
        {"", 2, "  ", 0},
        {"abc", 0, "", 0},
        {"表示", 4, "表示", 4},
        {"表示", 3, "表 ", 2},      // 95 5C | 8E would split 示
        {"表示", 1, " ", 0},
        {"a表", 2, "a ", 1},
        {"ｱｲｳ", 2, "ｱｲ", 2},       // single-byte katakana are whole
        {"表示x", 5, "表示x", 5},
        {"\x95 x", 1, "\x95", 1},   // a broken lead byte is a byte of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.s) + " width " + std::to_string(c.width));
        EXPECT_EQ(hex(text::fixed(c.s, c.width)), hex(c.fixed));
        EXPECT_EQ(text::cut_length(c.s, c.width), c.cut);
    }
}

TEST(Text, SearchesSkipTrailBytes)
{
    constexpr auto npos = std::string_view::npos;
    // 表 is 95 5C: its second byte is a backslash.
    EXPECT_EQ(text::last_separator("dir/表"), 3u);
    EXPECT_EQ(text::last_separator("表"), npos);
    EXPECT_EQ(text::last_separator("a\\表"), 1u);
    EXPECT_EQ(text::last_separator("a/b\\c"), 3u);
    EXPECT_EQ(text::last_separator(""), npos);
    EXPECT_EQ(text::find_byte("表\\", '\\'), 2u);
    EXPECT_EQ(text::find_byte("表", '\\'), npos);
    EXPECT_EQ(text::find_byte("a|b|c", '|', 2), 3u);
    EXPECT_EQ(text::rfind_byte("\\表", '\\'), 0u);
    EXPECT_EQ(text::rfind_byte("ソ", '\\'), npos);   // ソ is 83 5C
    EXPECT_EQ(text::char_size("表", 0), 2u);
    EXPECT_EQ(text::char_size("ab", 0), 1u);
}

TEST(Text, TrimsBlanksOnly)
{
    EXPECT_EQ(text::rtrim("  ab c  "), "  ab c");
    EXPECT_EQ(text::trim("  ab c  "), "ab c");
    EXPECT_EQ(text::rtrim("    "), "");
    EXPECT_EQ(text::trim(""), "");
    EXPECT_EQ(text::rtrim("a\t"), "a\t");
    EXPECT_EQ(text::os_path("dir/表示.ctl     "), u8s(u8"dir/表示.ctl"));
}

TEST(Text, PutFieldWritesColumnsByBytes)
{
    struct Split { std::string field; std::size_t pos, width; std::string value; std::string out; };
    const Split splits[] = {
        {"ab", 1, 2, "xy", "xy"},
        {"abcd", 2, 3, "表示", "a表 "},
        {"表示表示", 3, 2, "ab", "表ab表示"},
        // Columns 2-3 cut 表 (1-2) and 示 (3-4): the halves left outside become blanks.
        {"表示表示", 2, 2, "ab", " ab 表示"},
        // Column 4 holds the trail byte of 示 only.
        {"表示表示", 4, 1, "z", "表 z表示"},
        {"表示", 2, 4, "x", " x   "},
    };
    for (const Split& c : splits) {
        SCOPED_TRACE(hex(c.field) + " pos " + std::to_string(c.pos) + " width " + std::to_string(c.width));
        std::string field = c.field;
        text::put_field(field, c.pos, c.width, c.value);
        EXPECT_EQ(hex(field), hex(c.out));
    }
}

TEST(Text, GetFieldReadsColumnsByBytes)
{
    struct Case { std::string record; std::size_t pos, width; std::string out; };
    const Case cases[] = {
        {"abcdefgh", 3, 3, "cde"},
        {"abc", 2, 5, "bc   "},
        {"abc", 5, 2, "  "},
        {"abc", 1, 0, ""},
        {"表示表示", 3, 2, "示"},
        {"表示表示", 2, 2, "  "},     // the trail of 表 and the lead of 示
        {"表示表示", 2, 3, " 示"},     // 表's trail byte reads as a blank
        {"a表示", 2, 4, "表示"},
        {"ｱｲ表", 2, 3, "ｲ表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.record) + " pos " + std::to_string(c.pos) + " width " + std::to_string(c.width));
        EXPECT_EQ(hex(text::get_field(c.record, c.pos, c.width)), hex(c.out));
    }
}

TEST(Text, ConsoleOutputIsUtf8)
{
    testing::internal::CaptureStdout();
    text::print_out("表示 ok");
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), u8s(u8"表示 ok"));
    testing::internal::CaptureStderr();
    text::print_err("ｴﾗｰ\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), u8s(u8"ｴﾗｰ\n"));
}

TEST(CFormat, OneNumberInTheTablesFormats)
{
    struct Case {
        const char* format;
        double value;
        bool integer;
        const char* text;
    };
    const Case cases[] = {
        {"%5d", 42, true, "   42"},         {"%d", -7, true, "-7"},          {"%.2f", -90.0, false, "-90.00"},
        {"%.4f", 1.5, false, "1.5000"},     {"%8.5f", 0.125, false, " 0.12500"}, {"%5d:設定なし", 0, true, "    0:設定なし"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.integer ? text::c_format(c.format, int(c.value)) : text::c_format(c.format, c.value), c.text)
            << c.format;
}

// A number shown to the user never reads as a negative zero: what rounds to
// zero at the format's precision reads as 0 does, in its width; what does
// not keeps its sign, and so do the non-finite values.
TEST(ShownReal, ARoundedZeroHasNoSign)
{
    struct Case { const char* format; double value; const char* text; };
    const Case cases[] = {
        {"%7.3f", -0.0004, "  0.000"},  {"%7.3f", -0.0, "  0.000"},     {"%.4f", -0.00004, "0.0000"},
        {"%8.4f", -0.00005, " -0.0001"}, {"%7.3f", -0.0006, " -0.001"},  {"%7.3f", -12.5, "-12.500"},
        {"%.2e", -1e-300, "-1.00e-300"}, {"%g", -0.0, "0"},              {"%6.1f", -INFINITY, "  -inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::shown_real(c.format, c.value), c.text) << c.format << " " << c.value;
}
